"""The tabs and cells of the build menu. The item list and the shop use the tabs too."""
from tools.content.art import *


# Tabs stand 53 apart, drawn from their top left corner, with a centred label 3 or 4 pixels below their top.
# 0: another tab, dark under a pale yellow label. 1: the current tab, light under a dark brown label; a touch flashes it.
@Sprites(2, size=(53, 20), label="build tab")
def tabs(current):
    """A rounded wooden tab; the current one is a sunlit board that joins the panel below it."""
    body, light, shade = ("sand3", "sand4", "sand2") if current else ("wood1", "wood2", "wood0")
    tab = Picture((53, 20)).rect(1, 0, 51, 20 + 4, "wood0", 5).rect(2, 1, 49, 20 + 2, body, 4)
    tab.rect(4, 1, 45, 1, light).rect(2, 3, 1, 16, light)
    tab.rect(50, 3, 1, 16, shade)
    if not current:
        # Plain under its label; only the grain at the very foot, where no letter reaches.
        tab.rect(3, 16, 47, 1, "wood0").rect(6, 17, 9, 1, "wood2").rect(30, 17, 12, 1, "wood2")
        tab.rect(2, 18, 49, 1, "wood0").rect(1, 19, 51, 1, "wood0")
    else:
        tab.rect(2, 18, 49, 2, "sand3")
    return tab


# Cells stand 78 by 54 apart on a backing of (222, 167, 75), and hold a building's picture and price.
# 0 and 1: a cell of the upper two rows, plain and selected. 2 and 3: the same for the last row.
@Sprites(4, size=(78, 54), label="build cell")
def cells(kind):
    """A pale board with a bevel; the selected one glows gold."""
    selected, last = kind % 2 == 1, kind >= 2
    rim = "ember1" if selected else "wood1"
    cell = Picture((78, 54)).rect(1, 1, 76, 52, rim, 3)
    face = ("gold4", "gold3", "straw3") if selected else ("sand4", "sand3", "sand2")
    cell.rect(2, 2, 74, 50, face[1], 2).rect(3, 2, 72, 1, face[0]).rect(2, 3, 1, 47, face[0])
    cell.rect(75, 4, 1, 46, face[2]).rect(3, 51, 72, 1, face[2])
    # A faint patch of ground under the building.
    cell.ellipse(8, 24, 62, 22, face[2]).ellipse(12, 26, 54, 18, face[1])
    if selected:
        cell.border(0, 0, 78, 54, "gold2").dot(0, 0, "clear").dot(77, 0, "clear").dot(0, 53, "clear")
        cell.dot(77, 53, "clear")
    if last:
        cell.rect(3, 52, 72, 1, rim)
    return cell


COM.animation(2, "RESCOM_SEB_BUILD_UI", lines=[[*tabs, *cells]])


# The swap tool in its cell: two buildings with crossed arrows between them, drawn from 1, 5 of the cell.
@COM.animation(75, "RESCOM_SEB_MAPCHIP_CHANGE", size=(70, 42))
def mapchip_change():
    def hut(roof):
        walls = box((-5, -5, 0), (5, 5, 8), "plaster", planks)
        top = gable((-6.5, -6.5, 8), (6.5, 6.5, 15), roof, thatch if roof == "straw" else courses)
        door = box((-1.5, 5, 0), (1.5, 5.4, 5), "wood")
        return render(Model(walls, top, door).turn(-20), shadow=True)
    scene = Picture((70, 42))
    scene.ellipse(2, 26, 28, 12, "grass2").ellipse(40, 26, 28, 12, "grass2")
    for left, roof in ((16, "straw"), (54, "tile")):
        scene.paste(hut(roof), left, 32)
    arrow = grid("""
        ....0.......
        ...030......
        ..0440000000
        .04444444440
        ..0440000000
        ...030......
        ....0.......
    """, ramp="gold")
    scene.paste(arrow.flipped(), 29, 8).paste(arrow, 29, 16)
    return scene
