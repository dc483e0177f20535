"""The icons of the later research projects: one small object for what each project is about."""
import numpy as np

from content.art.items.icons import RESEARCH, centred
from tools.content.art import *


def fish(material):
    return ball((0, 0, 0), (5, 2, 3), material, scales) + hull([(-4, 0, 0), (-7, 0, 3), (-7, 0, -3), (-4.5, .6, 0)],
                                                               material)


PAINTERS = {
    "fishing": lambda: centred(fish("sky").roll(-20) + limb((2, 0, 6), (6, 0, 12), .4, "wood"), FRONT),
    "masonry": lambda: centred(Model(box((x, 0, z), (x + 5.6, 4, z + 2.6), "stone", courses)
                                     for x, z in [(-6, 0), (0, 0), (-3, 2.8)])),
    "animal_care": lambda: centred(ball((0, 0, 0), (4, 3, 3.4), "plaster+1") + ball((3.4, 0, 2.4), 2, "plaster+1")
                                   + ball((5, 0, 2.4), .7, "gold") + ball((3.4, 0, 4.4), .8, "red+1")),
    "harvest_craft": lambda: centred(chain([(0, 0, 0), (4, 0, 3), (6, 0, 8), (4, 0, 11)], (.9, .5), "steel+1")
                                     + limb((0, 0, 0), (-4, 0, -5), .9, "wood"), FRONT),
    "hauling": lambda: centred(box((-5, -3, 2), (5, 3, 6), "wood", planks)
                               + cylinder((-3, 3.4, 2), (-3, 4.4, 2), 2.2, "bark")
                               + cylinder((3, 3.4, 2), (3, 4.4, 2), 2.2, "bark") + limb((5, 0, 5), (9, 0, 7), .5, "wood")),
    "trail_rations": lambda: centred(box((-5, -3, 0), (5, 3, 4), "red", stripes("x", 3, 1))
                                     + box((-5.4, -3.4, 4), (5.4, 3.4, 5.4), "red-1")),
    "rest": lambda: centred(chain([(-6, 0, 4), (-3, 0, 1), (3, 0, 1), (6, 0, 4)], 1.2, "sand+1", stripes("x", 2, 1))
                            + limb((-6, 0, 4), (-7, 0, 9), .5, "wood") + limb((6, 0, 4), (7, 0, 9), .5, "wood"), FRONT),
    "irrigation": lambda: centred(cylinder((0, 0, 0), (0, 0, 6), 3.4, "steel+1") + limb((3, 0, 4), (8, 0, 8), .7, "steel+1")
                                  + ball((9, 0, 6), .8, "sky+1") + ball((9.6, 0, 3.6), .7, "sky+1"), FRONT),
    "salvage": lambda: centred(cylinder((0, 0, 0), (0, 0, 8), 4, "wood", planks)
                               + ring((0, 0, 2), 4.1, .4, "steel") + ring((0, 0, 6), 4.1, .4, "steel")),
    "navigation": lambda: centred(ring((0, 0, 0), 5, .8, "gold").pitch(90) + limb((0, 0, -4), (0, 0, 4), .6, "red")
                                  + limb((-4, 0, 0), (4, 0, 0), .6, "steel+1"), FRONT),
    "hospitality": lambda: centred(cylinder((0, 0, 0), (0, 0, 5), (2.6, 3.4), "plaster+1") +
                                   ring((3.6, 0, 2.6), 1.4, .5, "plaster+1").pitch(90, (3.6, 0, 2.6))
                                   + ball((0, 0, 7), (1, 1, 1.4), "plaster+1"), FRONT),
    "windpower": lambda: centred(Model(box((-.6, -.4, 0), (.6, .4, 7), "sand+1").roll(90 * i + 45) for i in range(4))
                                 + ball((0, 0, 0), 1.2, "wood"), FRONT),
    "mining": lambda: centred(limb((-5, 0, -5), (3, 0, 3), .8, "wood")
                              + chain([(0, 0, 6), (3, 0, 3), (6, 0, 0)], (1, .4), "steel"), FRONT),
    "orchards": lambda: centred(ball((0, 0, 0), (3, 2.6, 3.8), "gold+1").stain(ball((1, 1, 2), 2.4, "red+1"))
                                + ball((1, 0, 4.6), (2.4, .8, 1.2), "leaf+1")),
    "herbal_lore": lambda: centred(Model(ball((0, 0, 3), (1.4, .6, 3), "leaf").roll(a, (0, 0, 0)) for a in (-40, 0, 40))
                                   + limb((0, 0, -4), (0, 0, 0), .5, "leaf-1"), FRONT),
    "stores": lambda: centred(cylinder((0, 0, 0), (0, 0, 8), (3.4, 4), "wood", planks)
                              + ring((0, 0, 1.4), 4, .4, "steel") + ring((0, 0, 6.6), 3.6, .4, "steel")),
    "architecture": lambda: centred(box((-5, -4, 0), (5, 4, 6), "plaster+1") + gable((-6, -5, 6), (6, 5, 11), "tile")),
    "landscaping": lambda: centred(Model(ball((2.4 * np.cos(a), 0, 2.4 * np.sin(a)),
                                              1.8, "rose+1") for a in (0, 1.3, 2.5, 3.8, 5)) + ball((0, 0, 0), 1.4,
                                                                                                    "gold+1"), FRONT),
    "training": lambda: centred(cylinder((0, 0, 0), (0, 0, 8), .8, "wood") + ball((0, 0, 9), (3, 3, 3.6), "straw", thatch)
                                + limb((-4, 0, 6), (4, 0, 6), .6, "wood")),
    "tonics": lambda: centred(ball((0, 0, 3), 3.4, "plum") + cylinder((0, 0, 5), (0, 0, 10), 1.3, "plum")
                              + cylinder((0, 0, 10), (0, 0, 11.4), 1, "wood")),
    "astronomy": lambda: centred(cylinder((-4, 0, -3), (4, 0, 3), (1.4, 2.2), "gold") + limb((0, 0, 0), (-1, 0, -7), .5,
                                                                                               "wood"), FRONT),
    "tourism": lambda: centred(hull([(0, 0, 6), (4, 0, 0), (0, 0, -6), (-4, 0, 0), (0, .6, 0)], "red+1")
                               + chain([(0, 0, -6), (1, 0, -8), (-1, 0, -10)], .3, "straw"), FRONT),
    "hot_springs": lambda: centred(cylinder((0, 0, 0), (0, 0, 3), 5, "wood", planks) + cylinder((0, 0, 0), (0, 0, 3.2),
                                                                                                4, "sky+1")
                                   + Model(ball((x, 0, 6 + x % 3), 1.2, "plaster+1") for x in (-2, 1, 3))),
    "beacon_craft": lambda: centred(cylinder((0, 0, 0), (0, 0, 9), (3, 2), "plaster+1", stripes("z", 4, 2))
                                    + cylinder((0, 0, 9), (0, 0, 12), 1.8, "gold4") + cone((0, 0, 12), (0, 0, 14), 2.2,
                                                                                           "red")),
}
for _cell, _painter in PAINTERS.items():
    RESEARCH.cell(_cell, draw=_painter)


# The projects of the last years.
LATE_PAINTERS = {
    "lamp_oil": lambda: centred(ball((0, 0, 2), (5, 3.4, 2.6), "gold", stripes("x", 3, 1)).above(0)
                                + limb((4, 0, 3), (7.6, 0, 5), .9, "gold") + cone((7.6, 0, 5), (8.6, 0, 10), 1.2,
                                                                                  "gold4")
                                + ring((-5, 0, 3), 1.6, .5, "gold").pitch(90, (-5, 0, 3)), FRONT),
    "ash_glaze": lambda: centred(ball((0, 0, 4), (4.4, 4.4, 4.6), "teal", spots).stain(
        ball((0, 0, 8.4), (4.6, 4.6, 2), "coal+1")) + cylinder((0, 0, 7), (0, 0, 11), 2, "teal")
                                 + cylinder((0, 0, 10.6), (0, 0, 11.6), 2.6, "coal+1")),
    "beekeeping": lambda: centred(ball((0, 0, 0), (5, 5, 8), "straw", stripes("z", 2, 1)).above(0)
                                  + ball((0, 4.6, 1.4), (1.4, .8, 1.2), "coal") + ball((5, 4, 8), (1.4, 1, 1), "gold4")
                                  + ball((5, 4, 8.8), (1, .4, .8), "glass+1")),
    "pageantry": lambda: centred(limb((0, 0, -8), (0, 0, 8), .6, "wood") + ball((0, 0, 8.6), .9, "gold+1")
                                 + hull([(0, 0, 7.6), (0, 0, 2), (8, 0, 4.8), (0, .5, 5)], "red+1")
                                 + Model(cone((-1 - 2.4 * k, 0, 6 - .8 * k), (-1 - 2.4 * k, 0, 3.6 - .8 * k), 1.1,
                                              ["gold+1", "sky+1", "leaf+1"][k]) for k in range(3)), FRONT),
    "preserving": lambda: centred(Model(ball((x, 0, 4), (1.3, .8, 4), "gold-1") + cone((x, 0, 0), (x, 0, -1.6), 1.2,
                                                                                      "gold-2") for x in (-3, 0, 3))
                                  + limb((-5, 0, 8.6), (5, 0, 8.6), .6, "wood"), FRONT),
}
for _cell, _painter in LATE_PAINTERS.items():
    RESEARCH.cell(_cell, draw=_painter)
