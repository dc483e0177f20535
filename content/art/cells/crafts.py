"""The crafts of the last years: the keepers' oil press, the ash-glaze kiln, the beehives and the Tally's bandstand."""
import numpy as np

from content.art.cells.buildings import door, site, window
from content.art.cells.ground import Ground
from content.art.cells.layout import cell
from tools.content.art import *


def barrel(x, y, height=6, material="wood"):
    return cylinder((x, y, 0), (x, y, height), 2.6, material, planks) + ring((x, y, height - 1.2), 2.7, .3, "steel")


@cell("oil_press", 2, rise=36, held=20)
def oil_press(frame):
    """A stone shed with a great screw press under an open roof, barrels of oil by it, and a lantern over the door."""
    shed = box((-11, -8, 0), (0, 8, 14), "stone", courses) + gable((-12, -9.5, 13), (1, 9.5, 22), "wood-1", planks)
    floor = box((1, -8, 0), (12, 6, 1.4), "stone+1")
    posts = Model(cylinder((x, y, 0), (x, y, 16), .9, "wood") for x in (2, 11) for y in (-7, 5))
    roof = hull([(1, -8.5, 16), (12, -8.5, 16), (1, 6.5, 16), (12, 6.5, 16), (1, -8.5, 17.4), (12, 6.5, 17.4)],
                "straw", thatch)
    beam = box((4, -2.2, 12), (9.6, 0, 13.6), "wood", planks)
    screw = cylinder((6.8, -1.1, 6), (6.8, -1.1, 12), .8, "steel+1", stripes("z", 1.2, .6))
    plate = cylinder((6.8, -1.1, 4.6), (6.8, -1.1, 6), 3.2, "wood-1")
    vat = cylinder((6.8, -1.1, 1.4), (6.8, -1.1, 4.6), 3.8, "wood", planks)
    oil = cylinder((6.8, -1.1, 4.4), (6.8, -1.1, 4.7), 3.2, "gold+1")
    bar = limb((3, -1.1, 10.6 - frame), (10.6, -1.1, 10.6 + frame), .5, "wood+1")
    lantern = ball((-5, 9.4, 11.6), (1.2, 1.2, 1.6), "glass") + limb((-5, 8, 13.4), (-5, 9.4, 13.4),
                                                                                         .3, "steel")
    return site(Model(shed, floor, posts, roof, beam, screw, plate, vat, oil, bar, lantern, barrel(10, 9.6),
                      barrel(6.4, 10.4, 5), door(-5.5, 4.6, 8.6).move(y=8), window(-9, 6, 2.6, 4).move(y=8)), rise=36)


@cell("kiln", 2, rise=40, held=4)
def kiln(frame):
    """A round brick kiln with a tall chimney, its mouth glowing by night, and glazed pots set out on a bench."""
    dome = ball((-2, -2, 0), (10, 10, 14), "tan", bricks).above(0).stain(ball((-2, -2, 0), (10.4, 10.4, 3), "stone"))
    mouth = ball((-2, 8, 0), (3.4, 2, 5.4), "coal").clip(ball((-2, -2, 0), (10.6, 10.6, 14.6))).above(0)
    fire = ball((-2, 8, 1), (2.4, 1.2, 2.4), "ember3" if frame else "ember-1")
    chimney = cylinder((-4, -6, 8), (-4, -6, 32), (2.4, 1.8), "tan-1", bricks) + cylinder((-4, -6, 31), (-4, -6, 33),
                                                                                         2.6, "stone")
    smoke = Model(ball((-3 + frame + i, -6, 35 + 3 * i + 2 * frame), 1.4 + .6 * i, "stone+1") for i in range(2))
    bench = box((5, 6, 0), (13, 10, 3.2), "wood", planks)
    pots = Model(ball((x, 8, 5), (1.6, 1.6, 2), colour) + cylinder((x, 8, 6.4), (x, 8, 7.6), .9, colour)
                 for x, colour in [(6.6, "teal"), (9.2, "coal+1"), (11.6, "sky-1")])
    logs = Model(cylinder((6, y, 1.1), (12, y, 1.1), 1.1, "bark") for y in (-11, -8.8))
    logs += cylinder((6, -9.9, 3), (12, -9.9, 3), 1.1, "bark")
    return site(Model(dome, mouth, fire, chimney, smoke, bench, pots, logs), rise=40)


@cell("beehive", 2, rise=18)
def beehive(frame):
    """Three straw hives on a plank stand among flowers, and a few bees about them."""
    ground = Ground(rise=18).grass()
    skep = ball((0, 0, 0), (3.6, 3.6, 8), "straw", stripes("z", 1.6, .8)).above(0)
    stool = box((-3.4, -3.4, 0), (3.4, 3.4, 3), "wood", planks)
    hives = Model(stool.move(x, y) + skep.move(x, y, 3) + ball((x, y + 3.2, 4.4), (1, .6, 1), "coal")
                  for x, y in [(-7, 1), (1, -3), (7, 4)])
    flowers = Model(ball((x, y, .8), .9, colour) + limb((x, y, 0), (x, y, .6), .3, "leaf")
                    for x, y, colour in [(-10, 8, "rose+1"), (-6, 10, "gold+1"), (-2, 9, "plum+1"), (3, 10, "sky+1"),
                                         (8, 8, "rose+1"), (11, 11, "gold+1"), (-9, -9, "plum+1"), (6, -10, "gold+1")])
    bushes = Model(ball((x, y, 1), (3, 3, 2), "leaf", clumps) for x, y in [(-8, -9), (6, -10), (10, 9)])
    bees = Model(ball((np.cos(a + frame) * r, 4 + np.sin(a + frame) * r, 11 + 2 * ((k + frame) % 2)), .55, "gold4")
                 for k, (a, r) in enumerate([(0, 5), (2, 7), (4, 4), (5.5, 8)]))
    return ground.on(Model(bushes, hives, flowers, bees)).picture


@cell("bandstand", 2, rise=40)
def bandstand(frame):
    """A round stage under a striped roof, hung with bunting, where a brass horn gleams."""
    stage = cylinder((0, 0, 0), (0, 0, 4), 11, "stone+1", courses) + cylinder((0, 0, 4), (0, 0, 4.6), 10.4, "wood+1",
                                                                               planks)
    posts = Model(cylinder((9 * np.cos(a), 9 * np.sin(a), 4), (9 * np.cos(a), 9 * np.sin(a), 19), .7, "plaster+1")
                  for a in np.linspace(0, 2 * np.pi, 6, endpoint=False))
    roof = cone((0, 0, 19), (0, 0, 30), 12, "red", stripes("x", 4, 2)).stain(cone((0, 0, 19), (0, 0, 30), 12.2,
                                                                                 "plaster+1").below(20))
    finial = ball((0, 0, 31), 1.2, "gold+1")
    flags = ["red+1", "gold+1", "sky+1", "leaf+1", "plum+1"]
    bunting = Model(cone((10 * np.cos(a), 10 * np.sin(a), 18.6), (10 * np.cos(a), 10 * np.sin(a), 16 - frame), .9,
                         flags[k % 5]) for k, a in enumerate(np.linspace(0, 2 * np.pi, 14, endpoint=False)))
    horn = chain([(-2, 2, 6), (0, 3, 8), (2, 2, 10)], (.5, .6, 1.6), "gold+1")
    stand = limb((3, -2, 4.6), (3, -2, 9), .3, "coal") + box((2, -3, 9), (4.4, -1, 10.4), "plaster+1")
    steps = box((-3, 10, 0), (3, 13, 2), "stone+1")
    return site(Model(stage, posts, roof, finial, bunting, horn, stand, steps), rise=40)


@cell("smokehouse", 2, rise=40)
def smokehouse(frame):
    """A tarred plank shed, smoke leaking from its vents, with fish hung to dry on a rack beside it."""
    shed = box((-11, -8, 0), (3, 7, 15), "coal+1", planks) + gable((-12, -9.5, 14), (4, 8.5, 23), "wood-1", planks)
    vent = box((-6, -3, 22), (-2, 3, 26), "wood-1", planks) + gable((-7, -4, 25.6), (-1, 4, 28.4), "wood-1")
    smoke = Model(ball((-4 + frame + i, 0, 30 + 3 * i + 2 * frame), 1.5 + .6 * i, "stone+1") for i in range(3))
    rack = Model(cylinder((x, 9, 0), (x, 9, 12), .6, "wood") for x in (5, 12)) + limb((5, 9, 11), (12, 9, 11), .4,
                                                                                     "wood")
    fish = ball((0, 0, 0), (.8, .5, 2.2), "gold-1") + cone((0, 0, -2), (0, 0, -3.4), .8, "gold-2")
    catch = Model(fish.move(x, 9, 8) for x in (6.6, 8.4, 10.2))
    logs = Model(cylinder((x, -11, 1), (x + 5, -11, 1), 1, "bark") for x in (-9, -3))
    return site(Model(shed, vent, smoke, rack, catch, logs, door(-4, 4.6, 8.4).move(y=7)), rise=40)
