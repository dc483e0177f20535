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


@ICONS.cell("melons")
def melons():
    melon = ball((0, 0, 0), (5, 4, 4), "leaf-1", stripes("x", 2, 1))
    return render(melon.turn(-20) + limb((4.4, 0, 1), (6, 0, 3.4), .6, "wood"), FRONT)


@ICONS.cell("coconuts")
def coconuts():
    nut = ball((0, 0, 0), 3.4, "soil+1", clumps).stain(ball((-1, 3, 1), 1, "coal"))
    return render(nut.move(x=-3) + nut.move(x=3) + ball((0, 1, 4), 3, "soil", clumps), FRONT)


@ICONS.cell("pine_logs")
def pine_logs():
    log = cylinder((0, -4, 0), (0, 4, 0), 2.7, "bark").stain(cylinder((0, 3.8, 0), (0, 5, 0), 2, "sand"))
    needles = ball((5, 2, 6), (2, 1, 1.6), "pine", clumps)
    return render((log.move(x=-3) + log.move(x=3) + log.move(z=4.6) + needles).turn(-12), FRONT)


@ICONS.cell("eggs")
def eggs():
    egg = ball((0, 0, 0), (2.6, 2.6, 3.4), "plaster+1")
    return render(egg.move(x=-3) + egg.move(x=2.6, y=1).recolour(plaster="sand") + ball((0, 0, -4), (6.6, 4, 1.6),
                                                                                           "straw", thatch), FRONT)


@ICONS.cell("fish")
def fish():
    body = ball((0, 0, 0), (5.4, 2, 2.8), "sky", scales) + hull([(-4.6, 0, 0), (-7.4, 0, 3), (-7.4, 0, -3), (-5, .6, 0)],
                                                                 "sky-1")
    return render((body + eyes((3.4, 1.8, 1))).roll(0).pitch(0).turn(0), FRONT)


@ICONS.cell("pumpkins")
def pumpkins():
    lobes = Model(ball((x, 0, 0), (2.4, 3, 4), "ember+1") for x in (-2.4, 0, 2.4))
    return render(lobes + limb((0, 0, 3.4), (1, 0, 6.4), .8, "wood"), FRONT)


@ICONS.cell("taro")
def taro():
    corm = ball((0, 0, -1), (3.6, 3, 4), "plum+1", stripes("z", 2, 1))
    leaf = hull([(0, 0, 3), (-5, 0, 7), (0, 0, 7.6), (5, 0, 7), (0, 1, 5)], "leaf")
    return render(corm + leaf + limb((0, 0, 2), (0, 0, 5), .6, "leaf+1"), FRONT)


@ICONS.cell("mangoes")
def mangoes():
    mango = ball((0, 0, 0), (3, 2.6, 3.8), "gold+1").stain(ball((1, 1, 2), 2.4, "red+1"))
    return render(mango.roll(-25).move(x=-2.6) + mango.roll(25).move(x=2.6, y=1) + ball((0, 0, 4.6), (2, .6, 1),
                                                                                           "leaf+1"), FRONT)


@ICONS.cell("bamboo_canes")
def bamboo_canes():
    cane = cylinder((0, 0, -6), (0, 0, 6), 1.4, "leaf+1", stripes("z", 4, 1))
    return render(Model(cane.roll(20 * i - 20).move(x=3 * i - 3) for i in range(3)), FRONT)


@ICONS.cell("ore_lumps")
def ore_lumps():
    lump = hull([(-4, 0, -3), (3, 3, -3), (4, -2, -2), (0, -3, -3), (-1, 1, 3), (2, 0, 2)], "steel")
    return render(lump.stain(Model(ball(c, 1.5, "gold+1") for c in [(-2, 2, 0), (2, 2, -1), (0, 1, 2)])).scale(1.5), FRONT)


@ICONS.cell("honey")
def honey():
    pot = ball((0, 0, 0), (4.6, 4.6, 4.4), "gold", stripes("z", 3, 1)) + cylinder((0, 0, 3), (0, 0, 5.4), 3, "gold")
    drip = ball((0, 0, 5.6), (3.2, 3.2, 1), "gold4") + ball((2.6, 0, 3.4), (.8, .8, 1.4), "gold4")
    return render(pot + drip + limb((1, 0, 4), (4, 0, 9), .5, "wood"), FRONT)
