"""The icons of the later islands' items, equipment and tools, in the sheets and manner of icons.py."""
import numpy as np

from content.art.items.icons import EQUIPMENT, ITEMS, TOOLS, bottle, centred, claw, jar, tool
from tools.content.art import *

#: Steeper than the island's view, for what is looked into.
ABOVE = Camera((1, -1, 0), (.3, .3, -1), sun=(.1, .62, .78))


def bowl(soup, rim="wood", bits=()):
    """A bowl seen from above, so that what is in it shows."""
    food = Model([ball((x, y, 4), 1.3, material) for x, y, material in bits])
    return centred(ball((0, 0, 4), (5.6, 5.6, 4.4), rim).below(4.2).cut(ball((0, 0, 4.6), (4.8, 4.8, 3.8)))
                   + cylinder((0, 0, 3), (0, 0, 3.4), 4.8, soup) + food, ABOVE)


def leaf(material, length=6):
    return ball((0, 0, 0), (length, 2.4, .8), material, stripes("x", 2, 1))


def blade(material, length=10, width=2.2):
    return hull([(0, -width, 0), (0, width, 0), (0, 0, length), (.6, -width, 0), (.6, width, 0), (.6, 0, length)],
                material)


def pendant(gem, cord="tan"):
    return centred(ring((0, 0, 8), 4, .5, cord).pitch(90, (0, 0, 8)) + ball((0, 0, 3), 2.6, gem)
                   + cylinder((0, 0, 5), (0, 0, 6), 1, "gold"), FRONT)


ITEM_PAINTERS = {
    "bitter_root": lambda: centred(chain([(0, 0, 10), (1, 0, 6), (0, 0, 2), (1.5, 0, -1)], (2.2, 2.4, 1.6, .4), "tan",
                                         stripes("z", 2, 1)) + leaf("leaf", 4).roll(60).move(x=2, z=11)),
    "mint_leaf": lambda: centred(leaf("leaf+1", 7).turn(35) + leaf("leaf", 5).turn(-50).move(y=-2, z=1)),
    "picnic_basket": lambda: centred(box((-6, -4, 0), (6, 4, 5), "straw", thatch)
                                     + ring((0, 0, 5), 5, .7, "wood").pitch(90, (0, 0, 5)).turn(90)
                                     + box((-5.6, -3.6, 5), (0, 3.6, 6), "red", stripes("y", 2, 1))),
    "star_jelly": lambda: centred(ball((0, 0, 3), (5, 5, 3.6), "plum+1").stain(ball((1, 1, 5), 1.4, "gold4"))
                                  + ball((-2, -1, 5), .8, "gold4")),
    "coconut_milk": lambda: centred(ball((0, 0, 5), 5.4, "bark", clumps) + cylinder((0, 0, 9.4), (0, 0, 10.4), 2.2,
                                                                                    "plaster+1")
                                    + limb((1, 0, 10), (4, 0, 14), .5, "rose")),
    "spring_water": lambda: bottle("sky", "bark"),
    "honey_cake": lambda: centred(cylinder((0, 0, 0), (0, 0, 4), 5.6, "straw", spots)
                                  + cylinder((0, 0, 4), (0, 0, 5), 5.6, "gold+1")),
    "rock_candy": lambda: centred(Model([cone((0, 0, 0), (x, y, 9), 2, "glass+1") for x, y in
                                         [(0, 0), (3, 1), (-3, 1), (1, -3)]]) + limb((0, 0, -4), (0, 0, 1), .6, "wood")),
    "hearty_stew": lambda: bowl("ember", bits=[(-2, 1, "straw+1"), (2, -1, "leaf"), (1, 2, "tan")]),
    "sage_tea": lambda: centred(cylinder((0, 0, 0), (0, 0, 6), 4, "plaster+1") + cylinder((0, 0, 5.6), (0, 0, 6),
                                                                                        3.5, "moss")
                                + ring((4.6, 0, 3.4), 1.8, .6, "plaster+1").pitch(90, (4.6, 0, 3.4))),
    "iron_bread": lambda: centred(ball((0, 0, 3), (6, 3.4, 3.4), "tan", stripes("x", 3, 1)).stain(
        ball((0, 0, 6), (6, 3, 1.4), "steel+1"))),
    "shell_soup": lambda: bowl("plaster+1", "rose", bits=[(-1.6, 0, "rose+1"), (1.8, 1, "rose+1")]),
    "zip_berry": lambda: centred(Model([ball((x, y, 3), 2.6, "berry") for x, y in [(-2, 0), (2, 0), (0, 2.6)]])
                                 + limb((0, 1, 5), (1, 1, 10), .5, "leaf") + leaf("leaf", 3).move(x=3, y=1, z=10)),
    "wisdom_walnut": lambda: centred(ball((0, 0, 4), (5, 4.6, 4.6), "bark", clumps).stain(
        box((-.4, -6, 0), (.4, 6, 10), "soil"))),
    "strap_kit": lambda: centred(ring((0, 0, 2), 5, 1.2, "wood", stripes("x", 3, 1)) + box((-1.6, 4, 0), (1.6, 6.6, 3.4),
                                                                                           "gold")),
    "warm_ember": lambda: centred(ball((0, 0, 4), 4.6, "ember", clumps).stain(ball((1, 1, 6), 2, "gold4"))
                                  + cone((0, 0, 6), (0, 0, 13), 2.2, "gold4")),
}

EQUIPMENT_PAINTERS = {
    "coral_fang": lambda: claw("rose", "branching"),
    "flint_knuckle": lambda: centred(ball((0, 0, 5), (5, 3, 4), "stone", spots)
                                     + ring((0, 0, 2), 3.4, 1, "bark").pitch(90, (0, 0, 2))),
    "thorn_whip": lambda: centred(chain([(-6, 0, 0), (-2, 0, 6), (3, 0, 4), (6, 0, 9)], (1.2, .9, .7, .4), "leaf")
                                  + Model([cone((x, 0, z), (x + 1, 1.6, z + 2), .6, "plaster")
                                           for x, z in [(-4, 3), (0, 5.4), (4, 6)]]), FRONT),
    "spark_prong": lambda: centred(Model(limb((0, 0, -6), (0, 0, 3), .8, "wood"),
                                         chain([(0, 0, 3), (2.4, 0, 7), (1.4, 0, 11)], (1, .8, .4), "gold4"),
                                         chain([(0, 0, 3), (-2.4, 0, 7), (-1.4, 0, 11)], (1, .8, .4), "gold4")), FRONT),
    "ironwood_club": lambda: centred(limb((0, 0, 0), (0, 0, 13), (1.2, 3), "bark", clumps).turn(20).roll(25)),
    "gale_fan": lambda: centred(Model([blade("teal+1" if i % 2 else "teal", 10, 1.6).roll(-50 + 25 * i)
                                       for i in range(5)]) + ball((0, 0, 0), 1.4, "wood"), FRONT),
    "sun_claw": lambda: claw("gold", "three"),
    "dune_hook": lambda: centred(chain([(0, 0, -5), (0, 0, 5), (0, 3, 8), (0, 5, 6)], (.9, .9, .8, .4), "sand")
                                 .turn(-30)),
    "frost_tusk": lambda: centred(chain([(0, 0, 0), (1, 1, 6), (3, 1, 11), (6, 0, 13)], (2.4, 2, 1.4, .3), "ice+1")
                                  + cylinder((0, 0, -2), (0, 0, 1), 2.6, "blue")),
    "storm_horn": lambda: centred(chain([(0, 0, 0), (2, 0, 5), (1, 0, 10), (-2, 0, 12)], (2.8, 2.2, 1.4, .3), "gold",
                                        stripes("z", 2, 1)), FRONT),
    "obsidian_edge": lambda: centred(Model(blade("coal+1", 11, 2.4), limb((0, 0, -5), (0, 0, 0), .8, "red"))
                                     .turn(-30).roll(30)),
    "drake_fang": lambda: centred(chain([(0, 0, 0), (1, 0, 6), (0, 0, 11), (-2, 0, 13)], (2.6, 2.2, 1.2, .2),
                                        "plaster+1").stain(ball((0, 0, 0), 3, "red")), FRONT),
    "tempest_quill": lambda: centred(ball((0, 0, 6), (1.4, 2.6, 7), "snow").stain(
        ball((0, 0, 11), (1.6, 3, 2.6), "teal")).roll(-35, (0, 0, 6)) + limb((0, 1, -2), (0, -1, 2), .4, "stone")),
    "root_staff": lambda: centred(chain([(0, 0, -7), (0, 0, 4), (1, 0, 7)], (.8, .8, .8), "bark")
                                  + ball((1, 0, 8), 2.4, "leaf", clumps) + ball((0, 0, 5), 1, "sky4"), FRONT),
    "lucky_shell": lambda: centred(ball((0, 0, 0), (5, 5, 2), "plaster+1", stripes("x", 2, 1)).pitch(70)
                                   .stain(ball((0, -4, 0), 2, "rose"))),
    "reed_sandals": lambda: centred(Model([box((-2, -5, 0), (2, 5, 1), "straw", thatch).move(x=x) for x in (-3, 3)])
                                    + ring((0, 0, 1), 3, .5, "leaf")),
    "bark_vest": lambda: centred(box((-5, -2, 0), (5, 2, 9), "bark", planks).cut(box((-2, -3, 6), (2, 3, 10))),
                                 FRONT),
    "work_gloves": lambda: centred(ball((0, 0, 4), (3.6, 1.6, 4.6), "tan") + limb((3, 0, 2), (5, 0, 5), 1.2, "tan")
                                   + cylinder((0, 0, -2), (0, 0, 0), 3.6, "red"), FRONT),
    "ember_charm": lambda: pendant("ember+1"),
    "dew_pendant": lambda: pendant("sky+1", "gold"),
    "storm_bell": lambda: centred(cone((0, 0, 0), (0, 0, 9), 5, "gold").cut(cone((0, 0, -1), (0, 0, 6), 3.6))
                                  + ball((0, 0, 9), 1.2, "gold") + ball((0, 0, 1), 1, "coal"), FRONT),
    "sand_veil": lambda: centred(box((-6, -.4, 0), (6, .4, 10), "sand", stripes("z", 3, 1)).cut(
        box((-4, -1, 6), (4, 1, 7.4))), FRONT),
    "frost_cloak": lambda: centred(cone((0, 0, 0), (0, 0, 13), 6.4, "sky", stripes("z", 4, 1)).below(9)
                                   + ball((0, 0, 10), (2.8, 2.8, 3), "sky").stain(ball((0, 2.4, 9.6), 1.8, "snow"))
                                   + ring((0, 0, 8.6), 2.8, .7, "snow")),
    "owl_monocle": lambda: centred(ring((0, 0, 6), 4, 1, "gold").pitch(90, (0, 0, 6))
                                   + cylinder((0, -.2, 6), (0, .2, 6), 3.2, "glass+1").pitch(90, (0, 0, 6))
                                   + limb((3, 0, 3), (5, 0, -2), .3, "gold"), FRONT),
    "magma_belt": lambda: centred(ring((0, 0, 3), 5, 1.4, "coal", spots) + box((-2, 4, 1.6), (2, 6.6, 4.6), "ember3")),
    "hero_sash": lambda: centred(limb((-5, 0, 10), (5, 0, 0), 1.8, "blue", stripes("x", 3, 1))
                                 + ball((1, .6, 5), 1.6, "gold"), FRONT),
    "sun_amulet": lambda: centred(cylinder((0, -.5, 5), (0, .5, 5), 4, "gold").stain(ball((0, 1, 5), 2, "ember+1"))
                                  + Model([cone((0, 0, 5), (7 * c, 0, 5 + 7 * s), 1.3, "gold4") for c, s in
                                           [(1, 0), (-1, 0), (0, 1), (0, -1), (.7, .7), (-.7, .7), (.7, -.7),
                                            (-.7, -.7)]]), FRONT),
    "roc_plume": lambda: centred(ball((0, 0, 6), (1.6, 2.6, 7), "gold").stain(ball((0, 0, 11), (1.8, 3, 2.4), "ember"))
                                 .roll(30, (0, 0, 6)) + limb((0, 1, -2), (0, -1, 2), .4, "coal")),
    "drake_heart": lambda: centred(ball((0, 0, 5), (4.6, 3, 5), "red").stain(ball((1, 2, 7), 1.6, "gold4"))
                                   + cone((0, 0, 9), (0, 0, 12), 1.4, "red"), FRONT),
    # What the study makes in the last years.
    "star_compass": lambda: centred(cylinder((0, 0, 0), (0, 0, 1.6), 5.4, "gold") + cylinder((0, 0, 1.6), (0, 0, 1.9), 4.6,
                                                                                       "plaster+1")
                                    + limb((-3, 3, 2.2), (3, -3, 2.2), .55, "red") + ball((0, 0, 2.3), .8, "sky4")
                                    + ring((0, 0, 1), 5.4, .5, "gold+1"), ABOVE),
    "storm_lantern": lambda: centred(cylinder((0, 0, 0), (0, 0, 1.4), 3.6, "steel") + cylinder((0, 0, 1.4), (0, 0, 7),
                                                                                        2.8, "glass+1")
                                     + ball((0, 0, 4), (1, 1, 1.8), "gold4") + cone((0, 0, 7), (0, 0, 9), 3.4, "steel")
                                     + ring((0, 0, 10.4), 1.6, .4, "steel").pitch(90, (0, 0, 10.4))
                                     + Model([limb((2.8 * c, 2.8 * s, 1.4), (2.8 * c, 2.8 * s, 7), .35, "steel")
                                              for c, s in [(1, 0), (-1, 0), (0, 1), (0, -1)]])),
    "glazed_shield": lambda: centred(cylinder((0, -.6, 5), (0, .6, 5), 5.4, "teal", spots).pitch(0)
                                     .stain(ball((0, 1, 5), 2, "coal+1")) + ring((0, 0, 5), 5.4, .6, "coal")
                                     .pitch(90, (0, 0, 5)), FRONT),
    "tally_rosette": lambda: centred(Model([ball((3.4 * np.cos(a), 0, 7 + 3.4 * np.sin(a)), 1.8, "blue+1")
                                            for a in np.linspace(0, 2 * np.pi, 8, endpoint=False)])
                                     + ball((0, .6, 7), 2.4, "gold+1") + limb((-1, 0, 4), (-3, 0, -3), (1.2, .9), "blue")
                                     + limb((1, 0, 4), (3, 0, -3), (1.2, .9), "blue"), FRONT),
    "council_badge": lambda: centred(cylinder((0, -.5, 5), (0, .5, 5), 4.4, "steel+1").stain(ball((0, 1, 5), 2.2, "blue"))
                                     + Model([cone((0, 0, 5), (6 * c, 0, 5 + 6 * s), 1, "steel+1")
                                              for c, s in [(1, 0), (-1, 0), (0, 1), (0, -1)]]), FRONT),
    "friendship_knot": lambda: centred(ring((0, 0, 6), 3, 1.2, "rose+1").pitch(90, (0, 0, 6))
                                       + Model([limb((0, 0, 4), (x, 0, -4), .7, colour) for x, colour in
                                                [(-4, "gold+1"), (-1.4, "sky+1"), (1.4, "leaf+1"), (4, "plum+1")]]),
                                       FRONT),
}

TOOL_PAINTERS = {
    "sickle": lambda: tool(chain([(0, 0, 6), (0, -3, 8), (0, -5, 6), (0, -5, 3)], (.9, .9, .7, .3), "steel")),
    "cart": lambda: centred(box((-5, -3, 3), (5, 3, 7), "wood", planks)
                            + Model([cylinder((x, -3.6, 2.6), (x, -3, 2.6), 2.6, "bark") for x in (-3, 3)]).pair()),
    "lunch_box": lambda: centred(box((-5, -3.4, 0), (5, 3.4, 5), "red").stain(box((-6, -.6, -1), (6, .6, 6), "snow"))
                                 + ring((0, 0, 6), 2.4, .5, "coal").pitch(90, (0, 0, 6)).turn(90)),
    "hammock": lambda: centred(limb((-6, 0, 6), (6, 0, 6), (1, 1), "straw") + ball((0, 0, 4), (6, 2.6, 1.6), "straw",
                                                                                    stripes("x", 2, 1))
                               + limb((-6, 0, 0), (-6, 0, 9), .5, "wood") + limb((6, 0, 0), (6, 0, 9), .5, "wood"),
                               FRONT),
    "watering_can": lambda: centred(cylinder((0, 0, 0), (0, 0, 7), 4, "sky", stripes("z", 3, 1))
                                    + limb((3, 0, 2), (8, 0, 8), .8, "sky") + ring((-4, 0, 5), 2, .5, "sky")
                                    .pitch(90, (-4, 0, 5)), FRONT),
    "salvage_kit": lambda: centred(box((-5, -3, 0), (5, 3, 5), "steel", courses)
                                   + limb((-2, 0, 5), (2, 0, 5), .6, "coal") + ball((0, 0, 2.5), 1, "gold"), FRONT),
    "wheelbarrow": lambda: centred(hull([(-5, -3, 3), (5, -3, 3), (-5, 3, 3), (5, 3, 3), (-6, -4, 7), (6, -4, 7),
                                         (-6, 4, 7), (6, 4, 7)], "red") + cylinder((6, -.6, 2), (6, .6, 2), 2.4, "bark")
                                   + limb((-5, 2, 4), (-9, 3, 3), .5, "wood").pair()),
    "sea_chart": lambda: centred(box((-6, -4, 0), (6, 4, .6), "sand").stain(
        ball((-1, 0, 1), (3, 2, 1), "sea") + ball((3, 2, 1), 1, "red")) + cylinder((-6, -4, .3), (-6, 4, .3), 1, "wood")
                                 + cylinder((6, -4, .3), (6, 4, .3), 1, "wood")),
    "whistle": lambda: centred(cylinder((-5, 0, 2), (3, 0, 2), 2, "gold").stain(box((-2, -3, 3), (0, 3, 5), "coal"))
                               + ball((4, 0, 2), 2.6, "gold") + ring((-6, 0, 2), 1.4, .4, "tan")
                               .roll(90, (-6, 0, 2)), FRONT),
    "sun_hat": lambda: centred(cylinder((0, 0, 0), (0, 0, 1), 7, "straw", thatch) + ball((0, 0, 1), (3.6, 3.6, 4),
                                                                                         "straw", thatch).above(1)
                               + cylinder((0, 0, 1), (0, 0, 2), 3.8, "red")),
}

for _sheet, _painters in [(ITEMS, ITEM_PAINTERS), (EQUIPMENT, EQUIPMENT_PAINTERS), (TOOLS, TOOL_PAINTERS)]:
    for _cell, _painter in _painters.items():
        _sheet.cell(_cell, draw=_painter)
