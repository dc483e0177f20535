"""The icons of what cells yield. A row of content/tables/harvests.toml names its icon."""
from tools.content.art import *

ICONS = GAME.sheet(AUTO, "harvest_icons", cell=(16, 16), columns=8)
# The game takes the image and the cell size from this sprite, and the cell from the harvest's row.
GAME.animation(29, "RESGAME_SEB_HARVEST_ICON", lines=[ICONS[0]])


@ICONS.cell("berries")
def berries():
    bunch = Model(ball(centre, 3.1, "berry") for centre in [(-3, 0, 0), (3, 0, 0), (0, 2, -3)])
    leaf = ball((3, 0, 0), (3, 1, 1.6), "leaf+1").roll(-30).move(z=3.5)
    return render(bunch + leaf.pair(), FRONT)


@ICONS.cell("logs")
def logs():
    log = cylinder((0, -4, 0), (0, 4, 0), 2.9, "wood").stain(cylinder((0, 3.8, 0), (0, 5, 0), 2, "sand+1"))
    return render((log.move(x=3).pair() + log.move(z=5)).turn(-12), FRONT)


@ICONS.cell("ore")
def ore():
    rock = hull([(-7, 0, -4), (-3, 5, -4), (5, 4, -4), (7, -2, -4), (0, -5, -4), (-4, 1, 3), (1, 3, 2), (4, -1, 4),
                 (-1, -2, 6)])
    return render(rock.stain(ball(centre, 1.7, "gold+1") for centre in [(-3, 3, 0), (3, 3, -1), (0, 0, 4)]), FRONT)

# Declared with the first hour's rows; painted later.
for _cell in ["melons", "coconuts", "pine_logs"]:
    ICONS.cell(_cell)
