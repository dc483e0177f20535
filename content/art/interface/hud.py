"""The main screen's top bar, gauges, banners and the guides of building."""
from tools.content.art import *

# The plate behind the food, wood and medal gauges, right-aligned under the top bar. Each kind's icon sits 41 pixels left
# of its gauge at x 147, 192 and 237.
@GAME.animation(1, "RESGAME_SEB_POINT_PANEL", size=(140, 13))
def point_panel():
    panel = Picture((140, 13)).rect(0, 0, 140, 13, "wood0", 3).rect(1, 0, 138, 12, "wood2", 2).rect(1, 0, 138, 1, "wood3")
    for left in (5, 50, 95):
        panel.rect(left, 1, 45, 10, "wood1", 2).rect(left + 1, 2, 43, 8, "plaster3", 2).rect(left + 1, 2, 43, 1, "plaster2")
    return panel
# The small marks after the year and after the month in the top bar.
@GAME.animation(2, "RESGAME_SEB_DAY", size=(9, 8), frames=["year", "month"])
def date_unit(unit):
    return lettering({"year": "Y", "month": "M"}[unit], "sand4", outline="sea0")
# The time of day at the left of the top bar: dawn, day, dusk, night.
@GAME.animation(12, "RESGAME_SEB_SEASON_ICON", size=(20, 20), frames=["morning", "day", "evening", "night"])
def time_icon(time):
    """A round window on the sky: the sun rising, high, setting, and the moon among stars."""
    sky = {"morning": ["sky4", "rose3", "ember3"], "day": ["sky3", "sky3", "sky4"], "evening": ["plum2", "rose2", "ember2"],
           "night": ["night1", "night1", "night2"]}[time]
    icon = Picture((20, 20))
    x, y = icon.coordinates()
    disc = (x - 9.5) ** 2 + (y - 9.5) ** 2
    icon.bands(sky, top=2, bottom=18, dither=.4, where=disc < 72)
    if time == "night":
        moon = ((x - 11) ** 2 + (y - 8) ** 2 < 17) & ((x - 13) ** 2 + (y - 6.5) ** 2 >= 14)
        icon.fill("gold4", moon).dot(5, 6, "white").dot(7, 12, "snow3").dot(14, 14, "white").dot(4, 10, "snow3")
    else:
        cx, cy = {"morning": (10, 14), "day": (9.5, 8.5), "evening": (10, 14)}[time]
        sun = (x - cx) ** 2 + (y - cy) ** 2
        icon.fill("gold2" if time == "evening" else "gold3", sun < 17).fill("gold4", sun < 6)
        if time == "day":
            for dx, dy in [(0, -7), (0, 7), (-7, 0), (7, 0), (-5, -5), (5, 5), (-5, 5), (5, -5)]:
                icon.dot(cx + dx, cy + dy, "gold4")
        icon.fill("sea2" if time == "morning" else "plum1", (y >= 15) & (disc < 72))
        icon.fill("sea3" if time == "morning" else "plum2", (y == 15) & (x % 3 == 0) & (disc < 72))
    icon.fill("gold2", (disc >= 72) & (disc < 96)).fill("gold3", (disc >= 72) & (disc < 96) & (y < 9))
    return icon.fill("wood0", (disc >= 96) & (disc < 110))


# The banner that carries an island's name: a pale scroll, 122 by 21, under dark text.
@GAME.animation(17, "RESGAME_SEB_AREA_INFO", size=(122, 21))
def name_banner():
    scroll = Picture((122, 21)).rect(6, 1, 110, 19, "sand0").rect(7, 2, 108, 17, "sand3").rect(7, 2, 108, 1, "sand4")
    scroll.rect(7, 17, 108, 1, "sand2")
    for x in (0, 114):
        scroll.rect(x, 0, 8, 21, "wood0", 3).rect(x + 1, 1, 6, 19, "wood2", 2).rect(x + 2, 2, 2, 17, "wood3")
    return scroll


# Under an area's banner while the expedition there keeps caskets: a small plate for the casket and its count.
@GAME.animation(34, "RESGAME_SEB_CASKET_PLATE", size=(52, 18))
def casket_plate():
    plate = Picture((52, 18)).rect(0, 0, 52, 18, "wood0", 3).rect(1, 1, 50, 16, "sand3", 2)
    return plate.rect(2, 1, 48, 1, "sand4").rect(2, 15, 48, 1, "sand2")


def cell_rim(colour, width):
    picture = Picture((60, 30))
    x, y = picture.coordinates()
    inset = 30 - abs(x + .5 - 30) - 2 * abs(y + .5 - 15)
    return picture.fill(colour, (inset >= 0) & (inset < width))


# The parent cell of an area on the island that the leader explores.
GAME.animation(20, "RESGAME_SEB_MAP_AREA_PAR_CUR", size=(60, 30), frames=2, hold=8,
               draw=[cell_rim("gold4", 3).paste(cell_rim("ember3", 1)), cell_rim("gold3", 4)])
# "Flying by helicopter", under the top bar.
@GAME.animation(39, "RESGAME_SEB_HELI_BANNER", size=(120, 14))
def heli_banner():
    """A sky-blue ribbon with a small rotor at its left."""
    ribbon = Picture((120, 14)).rect(0, 0, 120, 14, "sea0", 3).rect(1, 1, 118, 12, "sky1", 2)
    ribbon.rect(2, 1, 116, 2, "sky2").rect(2, 11, 116, 1, "sea1")
    ribbon.rect(4, 4, 11, 1, "snow4").rect(9, 5, 1, 2, "coal1").ellipse(6, 6, 8, 5, "red2").dot(12, 7, "snow4")
    ribbon.rect(7, 11, 6, 1, "coal1")
    return ribbon.text(20, 5, "FLYING BY HELICOPTER", "sea0").text(19, 4, "FLYING BY HELICOPTER", "white")


# The mark of an island with a colosseum, and of one with a pirate ship.
def colosseum():
    """A round arena of sandstone with two rows of arches and a pennant."""
    arena = Picture((14, 14)).rect(0, 5, 14, 8, "sand0", 2).rect(1, 5, 12, 7, "sand2")
    arena.ellipse(0, 3, 14, 5, "sand0").ellipse(1, 3, 12, 4, "sand3").ellipse(3, 4, 8, 2, "sand1")
    for x in (2, 5, 8, 11):
        arena.rect(x, 8, 1, 2, "sand0")
    arena.rect(1, 7, 12, 1, "sand4").rect(1, 11, 12, 1, "sand1")
    return arena.rect(7, 0, 1, 4, "wood0").rect(8, 0, 3, 2, "red2")


COLOSSEUM = colosseum
GAME.animation(52, "RESGAME_SEB_BOTTOM_COLISEUM", size=(14, 14), draw=COLOSSEUM)
PIRATE = grid("""
    ......0.......
    .....0o0......
    ....0oo0......
    ...0ooo00.....
    ..0o##oo0.....
    ..0oooooo0....
    ......0.......
    .00000000000..
    .0rrrrrrrrr0..
    ..0RRRRRRR0...
    ..0wwwwwww0...
    ...0000000....
""", ramp="coal", r="red2", R="red1", w="wood1")
GAME.animation(53, "RESGAME_SEB_BOTTOM_PIRATE_SHIP", size=(14, 14), draw=PIRATE)


# In an island's label on the chart: the explored share, and the investment.
@GAME.animation(60, "RESGAME_SEB_ISLAND_LABEL_ICON", size=(38, 11), frames=["explored", "invest"])
def island_label_icon(kind):
    ramp = "leaf" if kind == "explored" else "gold"
    tag = Picture((38, 11)).rect(0, 0, 38, 11, f"{ramp}0", 2).rect(1, 1, 36, 9, f"{ramp}2", 1)
    tag.rect(2, 1, 34, 1, f"{ramp}3")
    word = {"explored": "OPENED", "invest": "INVEST"}[kind]
    text = lettering(word, "white")
    return tag.paste(text, 19 - text.width // 2, 3)
ARROW_UP = grid("""
    ......00......
    .....0440.....
    ....043340....
    ...04333340...
    ..0433333340..
    .043333333340.
    00000333300000
    ....033330....
    ....032220....
    ....022220....
    ....011110....
    ....000000....
""", ramp="gold")


# Four arrows around a building held by a finger: up right, down right, down left, up left.
@GAME.animation(62, "RESGAME_SEB_BUILD_ARROW", size=(16, 16), origin="centre", frames=4)
def build_arrow(way):
    diagonal = grid("""
        ..00000000
        ..04444440
        ...0333340
        ....033340
        ...0333340
        ..03330340
        .0333.0340
        03330..030
        0330....00
        .00.......
    """, ramp="gold")
    return diagonal.rotated(way)


# The arrows on the edges towards which a held building scrolls: top, right, bottom, left, each centred on its edge.
GAME.animation(63, "RESGAME_SEB_EDGE_ARROW", size=(16, 16), origin="centre", frames=4,
               draw=lambda way: ARROW_UP.rotated(way))


# The bands along those edges, stretched to the view's width or height.
@GAME.animation(64, "RESGAME_SEB_EDGE_BAND", size=(22, 22), frames=4)
def edge_band(side):
    band = Picture((22, 22)).bands(["gold3", "gold2", "clear"], top=0, bottom=22, dither=.5)
    return band.rotated(side)

# A message that slides in at the right edge: a plate that reaches 194 pixels left of its origin, under dark text.
# Where it comes to rest, 214 pixels into the last 240 of the screen, its right end stands 4 pixels inside the
# screen's edge, closed, so that it does not read as cut off. While it slides in from beyond the edge and back out,
# only a box just right of the origin shows, as an open plate without its words would read as an empty message: the
# plate's closed end (frame 0) or the speaker's face (frame 2). The plate opens to its left while the words show
# (frames 1 and 3); line 0 of frame 2 is the face's window. Over the chart, frame 2 alone marks the leader's island.
FACE_BOX = Picture((22, 19)).rect(0, 0, 22, 19, "wood0", 2).rect(1, 1, 20, 17, "wood2", 2).rect(2, 2, 18, 15, "sea2")
PLATE_WIDTH = 216


def plate(width):
    """The message's plate, closed at both ends."""
    picture = Picture((width, 22)).rect(0, 0, width, 22, "wood0", 6).rect(1, 1, width - 2, 20, "wood2", 5)
    picture.rect(3, 3, width - 6, 16, "plaster3", 4).rect(3, 3, width - 6, 1, "plaster2")
    return picture.rect(1, 1, width - 2, 1, "wood3")


@Sprites(2, (220, 22), (194, 0), label="popup")
def POPUP_PLATE(face):
    picture = Picture((220, 22)).paste(plate(PLATE_WIDTH))
    return picture.paste(FACE_BOX, PLATE_WIDTH - 22, 0) if face else picture


POPUP_FACE = Sprites(1, (22, 19), (0, 0), draw=lambda: FACE_BOX.copy(), label="popup face")[0]
POPUP_END = Sprites(1, (22, 22), (0, 0), draw=lambda: plate(22), label="popup end")[0]
FACE_WINDOW = marker(2, 2, (18, 15))
# The words start just inside the plate's left end.
POPUP_TEXT = marker(-186, 5)
COM.animation(22, "RESCOM_SEB_POPUP", frames=4,
              lines=[{0: POPUP_END, 1: POPUP_PLATE[0], 2: FACE_WINDOW, 3: FACE_WINDOW},
                     {2: POPUP_FACE, 3: POPUP_PLATE[1]}, None, {1: POPUP_TEXT, 3: POPUP_TEXT}])

# The top bar's background: a left cap, a middle piece repeated across the screen, a right cap, each 25 high.
@GAME.animation(0, "RESGAME_SEB_TOP_BAR", size=(24, 25), frames=["left", "middle", "right"])
def top_bar(part):
    """A sea-blue band over a strip of driftwood; the left end carries the plate of the clock."""
    bar = Picture((24, 25)).rect(0, 0, 24, 21, "sea1").rect(0, 0, 24, 1, "sea3").rect(0, 1, 24, 1, "sea2")
    bar.bands(["sea1", "sea0"], top=15, bottom=20, dither=.9).rect(0, 20, 24, 1, "sea0")
    bar.rect(0, 21, 24, 3, "wood2").rect(0, 21, 24, 1, "wood3").rect(0, 24, 24, 1, "wood0")
    x, y = bar.coordinates()
    bar.fill("wood1", (y == 22) & (x % 12 == 5)).fill("wood1", (y == 23) & (x % 12 < 3))
    if part == "middle":
        return bar
    if part == "right":
        bar = bar.flipped()
        return bar.rect(18, 8, 1, 1, "gold4").paste(grid("..0.. .040. 04320 .020. ..0..", ramp="gold"), 19, 8)
    return bar.rect(0, 0, 23, 23, "wood0", 6).rect(1, 1, 21, 21, "gold2", 5).rect(2, 2, 19, 19, "wood1", 5)
# The bottom bar's background, stretched across the screen under white text.
@GAME.animation(4, "RESGAME_SEB_DOWN_BAR", size=(24, 22))
def down_bar():
    bar = Picture((24, 22)).bands(["sea1", "sea1", "sea0"], top=2, bottom=21, dither=.6)
    return bar.rect(0, 0, 24, 1, "wood0").rect(0, 1, 24, 1, "sea3").rect(0, 21, 24, 1, "sea0")
# The plate of the homeless count at a house's preview: the count ends at 37, a small figure of who it counts follows
# it. The plate starts 8 pixels right of where it is drawn, clear of the "NEW" badge that a new house has at its left
# in the build menu.
GAME.animation(55, "RESGAME_SEB_HOMELESS_PLATE", size=(40, 12), origin=(-8, 0),
               draw=Picture((40, 12)).rect(0, 0, 40, 12, "sea0", 3).rect(1, 1, 38, 10, "plaster3", 2))
# The pedestal on which a new trophy shows in its panel, from 3, 20 of the panel.
@GAME.animation(56, "RESGAME_SEB_TROPHY_STAND", size=(98, 48))
def trophy_stand():
    """Rays behind a velvet plinth; the white caption sits on the plinth's dark front."""
    stand = Picture((98, 48))
    x, y = stand.coordinates()
    import numpy as np
    angle = np.degrees(np.arctan2(y - 30, x - 48.5))
    stand.fill("sky3", ((angle // 15) % 2 == 0) & (y < 34))
    stand.ellipse(26, 24, 46, 10, "gold1").ellipse(27, 24, 44, 8, "gold3").ellipse(31, 25, 36, 5, "gold4")
    stand.rect(8, 31, 82, 17, "night0", 3).rect(9, 32, 80, 15, "blue1", 2).rect(10, 32, 78, 1, "blue2")
    stand.rect(9, 45, 80, 2, "night1")
    return stand


# The plate behind the title of the choice of maps, under white text. It hangs 3 pixels below where it is drawn, clear
# of the foot of the island's name banner above it, and so that the title's line stands on it whole.
@GAME.animation(49, "RESGAME_SEB_MAP_SELECT_TITLE", size=(198, 16), origin=(0, -3))
def map_select_title():
    plate = Picture((198, 16)).rect(0, 0, 198, 16, "sea0", 6).rect(1, 1, 196, 14, "sea1", 5)
    plate.rect(6, 1, 186, 1, "sea2").rect(4, 13, 190, 1, "sea0")
    return plate.dot(4, 7, "sky4").dot(193, 7, "sky4").dot(4, 8, "sky3").dot(193, 8, "sky3")

# In a person's bar: "Work" before the work power, and "Energy" before the stamina left (a resident's numbers, a
# guest's gauge).
COM.animation(81, "RESCOM_SEB_PERSON_LABEL", size=(28, 11), frames=["work", "stamina"],
              draw=[lettering(word, "gold4", outline="wood0") for word in ("Work", "Energy")])
# "Lv" before a creature's level.
COM.animation(15, "RESCOM_SEB_LEVEL", size=(14, 9), draw=lettering("Lv", ["gold4", "gold3"], outline="ember0"))
# The badge of a creature in a party: of the first three parties, and of the others.
@WINDOW_ITEM.animation(3, "RESWINDOW_FORCE_BADGE", size=(16, 9), frames=["first", "other"], also="RESWINDOW_MAIN_SUB")
def force_badge(kind):
    """A pennant with a star: red and gold for the first three parties, blue and white for the others."""
    ramp, star = ("red", "gold4") if kind == "first" else ("blue", "snow4")
    flag = Picture((16, 9)).polygon([(0, 0), (15, 0), (12, 4), (15, 8), (0, 8)], f"{ramp}0")
    flag.polygon([(1, 1), (13, 1), (10.5, 4), (13, 7), (1, 7)], f"{ramp}2").rect(1, 1, 11, 1, f"{ramp}3")
    return flag.paste(grid("..0.. .000. 00000 .000. .0.0.", legend={"0": star}), 3, 2)

# ---- The feedback of building.

# A glow that rises from a building whose neighbourhood changes it: dim, then lit.
@GAME.animation(45, "RESGAME_SEB_CHIP_SET_EFFECT", size=(20, 20), origin="centre", frames=["dim", "lit"])
def chip_set_effect(light):
    glow = Picture((20, 20))
    x, y = glow.coordinates()
    reach = abs(x - 9.5) + abs(y - 9.5) * 1.6
    big = 9 if light == "lit" else 6
    return glow.fill("gold3", reach < big).fill("gold4", reach < big - 3).fill("white", reach < 2)
# The labels of a building's values, from their top left corner: frames 0 to 3 the values by `ChipModel::Param`, which
# also rise over a building whose neighbourhood changes them; 4 what each guest pays (not what the building costs, which
# the build menu's strip shows beside it), 5 the upkeep, 6 the stock; and 7 the icon of a building among the prizes of a
# course, in its left 16 pixels.
PARAMS = [("CIVIC", "sea"), ("REST", "rose"), ("POWER", "gold"), ("SIGHT", "leaf"),
          ("GUEST", "wood"), ("UPKEEP", "wood"), ("STOCK", "wood")]


@COM.animation(71, "RESCOM_SEB_BUILD_PARAM", size=(30, 11), frames=8)
def build_param(kind):
    if kind == 7:
        icon = Picture((30, 11)).polygon([(1, 5), (7.5, 0), (14, 5)], "tile0").polygon([(2.5, 5), (7.5, 1.4), (12.5, 5)],
                                                                                           "tile2")
        icon.rect(3, 5, 9, 6, "plaster0").rect(4, 5, 7, 5, "plaster3").rect(6, 7, 3, 3, "wood1").rect(4, 5, 7, 1,
                                                                                                         "plaster2")
        return icon
    word, ramp = PARAMS[kind]
    tag = Picture((30, 11)).rect(0, 0, 30, 11, f"{ramp}0", 3).rect(1, 1, 28, 9, f"{ramp}2", 2)
    tag.rect(2, 1, 26, 1, f"{ramp}3")
    text = lettering(word, "white" if ramp != "gold" else "ember0")
    return tag.paste(text, 15 - text.width // 2, 3)
# An arrow up for a gain, down for a loss.
SMALL_UP = grid("""
    ....0....
    ...040...
    ..04430..
    .0444330.
    000443000
    ..04330..
    ..04330..
    ..03320..
    ..00000..
""", ramp="snow")
COM.animation(33, "RESCOM_SEB_UP_DOWN", size=(9, 9), frames=["up", "down"],
              draw=[SMALL_UP.recoloured(snow="grass"), SMALL_UP.recoloured(snow="red").flipped(vertical=True)])
# The smoke of a demolished building, centred on its cell.
@EFFECT.animation(0, "RESEFFECT_SEB_BIG_SMOKE", size=(48, 40), origin="centre", frames=6, hold=2)
def big_smoke(step):
    puffs = [((-8, 4, 2), 5), ((7, -3, 3), 5.5), ((0, 6, 8), 4.5), ((-4, -6, 9), 4), ((5, 5, 1), 4)]
    grow = 1 + step * .15
    cloud = Model(ball((x * grow, y * grow, z + step * 2), r * (1.05 - step * .1), "stone+1", clumps)
                  for (x, y, z), r in puffs)
    return render(cloud.move(z=-8).scale(.85)).dissolved(max(step - 2, 0) / 5)
# The gauge of an island's investment in its label on the chart: line 0 its slot, line 1 the bar that the game cuts.
INVEST_SLOT = Sprites(1, (44, 8), None, Picture((44, 8)).rect(0, 0, 44, 8, "wood0", 2).rect(1, 1, 42, 6, "wood1", 1),
                      "invest_slot")[0]
INVEST_BAR = Sprites(1, (42, 6), None, Picture((42, 6)).rect(0, 0, 42, 6, "gold2").rect(0, 0, 42, 2, "gold4")
                     .rect(0, 5, 42, 1, "gold1"), "invest_bar")[0]
COM.animation(58, "RESCOM_SEB_MATER", lines=[INVEST_SLOT, INVEST_BAR.at(1, 1)])
