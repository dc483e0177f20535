"""The species of Frostcap's snows and of Emberpeak's fires. species.py says how a species is built."""
import math

from content.art.creatures.shore import sheet
from content.art.creatures.species import legs, species
from tools.content.art import *


def shut(pose, rows="o# ##"):
    return "## .." if pose.hurt or pose.sleep else rows


# ---- Frostcap

def drift_hare(pose):  # small, wind: a snow hare whose long ears catch the wind like sails
    body = ball((0, -1, 6), (4, 5, 4.4), "snow", clumps) + ball((0, -6, 6), 2, "snow+1")
    head = ball((0, 3.6, 10), 3.6, "snow") + eyes((1.8, 6.4, 11), shut(pose)) + ball((0, 7, 9.4), .7, "rose")
    lift = 0 if pose.sleep else pose.stride
    ear = ball((2, 3, 17), (1.4, .8, 6), "snow").stain(ball((2, 3.6, 19), (1, .4, 3.6), "teal")).roll(
        -20 - lift / 2, about=(1.4, 3, 12))
    feet = legs(pose, [(2, 3), (-2, 3)], 3, 1, "snow") + ball((2.6, -3, 2), (1.6, 3, 1.6), "snow").pair()
    return body, head, ear.pair(), feet


def frost_owl(pose):  # medium, wind: a round owl with ear tufts and a frosted face, perched on its own block of ice
    perch = 7
    body = ball((0, 0, 13 + perch), (6.6, 5.6, 8.4), "teal", scales).stain(ball((0, 5, 11 + perch), (5, 2, 5.4), "snow"))
    disc = ball((0, 3, 21 + perch), (5.8, 3.8, 4.6), "snow") + eyes((2.6, 6.4, 21.6 + perch), shut(pose, "o## ###"),
                                                                   o="gold4")
    beak = cone((0, 6.6, 20.4 + perch), (0, 8 + pose.bite, 18.6 + perch), 1.1, "straw")
    tufts = cone((3.6, 1, 24 + perch), (5.6, 0, 29 + perch), 1.8, "teal").pair()
    wing = ball((6.2, -1, 14 + perch), (1.4, 4.6, 7), "teal", stripes("z", 3, 1)).stain(
        ball((7, -1, 9 + perch), (1.4, 4, 2.2), "snow")).roll(-20 - pose.stride / 2 - 35 * pose.bite,
                                                            about=(6, 0, 19 + perch)).pair()
    talons = Model(cone((2.2 + d, 4.4, perch + .6), (2.2 + 1.4 * d, 6.4, perch - .6), .6, "straw")
                   for d in (-.7, .7)).pair()
    block = hull([(-7, -6, 0), (7, -6, 0), (7, 6, 0), (-7, 6, 0), (-6, -5, perch), (6, -5.4, perch + .6),
                  (6.4, 5, perch), (-5.6, 5.4, perch - .4), (0, 7, 3)], "ice", stripes("z", 3, 1))
    icicles = Model(cone((x, 6.4, 2.6), (x, 7.2, -.0), 1, "ice+1") for x in (-3.4, 1.6, 4.8))
    owl = Model(body, disc, beak, tufts, wing, talons).pitch(-10 * pose.bite, about=(0, 0, perch))
    return owl, block, icicles


def walrus(pose):  # large, water: a great blue walrus propped up on its flippers, head high, its tusks hanging
    # Smooth hide with two heavy folds at the neck, rather than rings all down it, which read as a grub's from behind.
    body = chain([(0, -16, 5), (0, -8, 9), (0, 1, 16), (0, 5, 25)], (4, 10, 11, 8.4), "blue", spots).stain(
        ball((0, 6, 14), (7, 6, 8), "sky")).stain(Model(ring((0, 3, z), 8.6, .7, "blue-1") for z in (22, 25.6)))
    lift = -14 if pose.sleep else 0
    head = ball((0, 8, 33), (7, 6, 6), "blue") + eyes((3.8, 12.4, 35.6), shut(pose, "o#"))
    muzzle = ball((0, 13, 30.6 - pose.bite), (5.4, 2.8, 3), "sky").stain(mark((0, 15.6, 30.6), "#.#.# .#.#.", 2))
    tusks = chain([(2.2, 14, 28), (2.8, 15.6 + 2 * pose.bite, 21), (2.4, 15 + 3 * pose.bite, 14)], (1.6, 1.2, .5),
                  "plaster+1", stripes("z", 4, 1)).pair()
    flipper = sheet([(8, 6, 9), (20, 12, 0), (19, 2, 0), (12, 0, 3)], "sea", thickness=1.6).pitch(
        pose.stride / 3, (9, 6, 6))
    tail = sheet([(-7, -24, 1), (7, -24, 1), (0, -18, 5)], "sea", thickness=2, axis=1)
    return Model(body, Model(head, muzzle, tusks).pitch(lift, (0, 4, 24)), flipper.pair(), tail).scale(.8)


def yeti(pose):  # medium, water: a shaggy cub of the ice caves that roars with both mittens raised over its horns
    fur = blend([ball((0, 0, 11), (6.4, 5.4, 8)), ball((0, 1, 21), (5.6, 5, 5.4))], 2, "ice+1", clumps)
    face = ball((0, 4.8, 21), (3.8, 2, 3.2), "blue") + eyes((1.8, 6.6, 22), shut(pose))
    face += ball((0, 6.8, 19.4 - pose.bite), (1.6, .5, .5 + .9 * pose.bite), "night")
    horns = chain([(3.6, 1, 25), (6, 0, 28), (6.4, 1, 31)], (1.2, .9, .4), "plaster").pair()
    reach = -20 if pose.sleep else 10 * pose.bite
    arm = chain([(5.6, 0, 19), (10, 1, 25 + reach / 4), (11.4, 2 + reach / 5, 32 + reach / 3)], (2.4, 2, 2.2), "ice+1",
                clumps).stain(ball((11.4, 2 + reach / 5, 33 + reach / 3), 3.2, "blue"))
    belly = ball((0, 4, 10), (4, 2, 5), "ice+1").stain(ball((0, 5, 10), (3.6, 1.6, 4.6), "ice+2"))
    return fur, belly, face, horns, arm.roll(-pose.stride / 6, about=(5, 0, 19)).pair(), legs(
        pose, [(3, 1), (-3, 1)], 5, 2.6, "ice+1")


def shardling(pose):  # small, stone: a pebble that grew crystals out of its back
    # Its crystals are quartz, pale on a brown pebble, in the colours of stone and not of ice.
    body = ball((0, 0, 5), (5, 5, 4.4), "soil", spots)
    crystals = Model([cone((2.6 * math.cos(a), 2.6 * math.sin(a) - 1, 6), (5.6 * math.cos(a), 5.6 * math.sin(a) - 2,
                                                                            12 + 3 * (i % 2)), 1.8, "stone+1")
                      for i, a in enumerate((1.7, 2.6, 3.5, 4.4, 5.3, 6.2))])
    crystals += cone((0, -1, 7), (0, -1.6, 16 + 2 * pose.bite), 2.4, "plaster+1")
    face = eyes((1.8, 4.4, 6.4), shut(pose)) + ball((0, 4.8, 4.2), (1.2, .4, .3 + .6 * pose.bite), "coal")
    return body, crystals, face, legs(pose, [(2, 1), (-2, 1)], 2, 1.2, "stone")


def tusker(pose):  # large, stone: a woolly beast of the pine slopes, its trunk raised to call, long tusks out in front
    # A high dome of a head and shoulders, and a back that slopes away to the tail: the outline of a heavy beast that
    # leans forward, apart from the light storm ram on its stilts.
    wool = blend([ball((0, -9, 19), (7.4, 8, 7)), ball((0, 1, 27), (9, 8, 10)), ball((0, 5, 34), (6, 5.4, 6)),
                  ball((0, -15, 16), 4.6)], 3, "soil", clumps)
    head = ball((0, 11, 28), (6, 5, 6.4), "soil", clumps) + eyes((3.4, 14.6, 30), shut(pose, "o#"))
    if pose.sleep:
        trunk = chain([(0, 14, 26), (0, 19, 18), (0, 21, 9), (0, 24, 3), (0, 27, 4)], (2.6, 2.2, 1.8, 1.4, 1), "soil",
                      stripes("z", 2, 1))
    else:
        lift = 3 * pose.bite
        trunk = chain([(0, 14, 26), (0, 20, 22), (0, 24.6, 25 + lift), (0, 26.6, 31 + lift), (0, 25.6, 36 + lift),
                       (0, 23, 37.4 + lift)], (2.6, 2.3, 2, 1.7, 1.4, 1.2), "soil+1", stripes("z", 2, 1))
    tusks = chain([(3, 14, 22), (6.4, 20, 14), (8.4, 26, 14), (8, 30, 19)], (1.6, 1.4, 1.1, .5), "plaster+1").pair()
    ears = ball((6.4, 9, 29), (1.2, 3.4, 4), "soil").pair()
    feet = legs(pose, [(5, 6), (-5, 6), (5, -11), (-5, -11)], 15, 3.2, "soil").stain(box((-9, -14, -1), (9, 10, 3),
                                                                                         "stone"))
    tail = chain([(0, -19, 17), (0, -21, 12), (1, -21, 9)], (.8, .6, 1), "soil")
    return Model(wool, head, trunk, tusks, ears, feet, tail).scale(.82)


def roc(pose):  # large, thunder: a golden eagle of the summit, wings raised, its crest a fork of lightning
    body = ball((0, 0, 22), (7, 9, 10), "gold", scales).stain(ball((0, 5, 20), (5, 3, 7), "straw+1"))
    head = ball((0, 7, 33), 5, "gold").stain(ball((0, 9, 35), (4.6, 3, 1.4), "ember")) + eyes((2.4, 10.6, 34),
                                                                                               shut(pose, "o#"))
    beak = chain([(0, 10.6, 33), (0, 14, 32), (0, 15 + pose.bite, 29.6)], (2, 1.4, .6), "coal")
    crest = Model(hull([(0, 3, 38), (1, 0, 44), (0, -1, 42), (.8, -4, 48), (.4, 3, 38), (1.4, 0, 44)], "gold4"))
    lift = -10 if pose.sleep else 45 + pose.stride
    wing = sheet([(6, -3, 27), (6, 4, 27), (17, 3, 33), (27, -2, 34), (25, -5, 28), (15, -5, 24)], "gold",
                 stripes("x", 5, 2), 1).roll(-lift, about=(6, 0, 27))
    tail = sheet([(-4, -9, 18), (4, -9, 18), (0, -16, 13)], "ember", thickness=2)
    feet = legs(pose, [(3, 2), (-3, 2)], 13, 1.5, "straw") + cone((3, 4, 1), (3, 6.4, 0), 1.2, "coal").pair()
    return Model(body, head, beak, crest, wing.pair(), tail, feet).scale(.78)


# ---- Emberpeak

def cinderling(pose):  # small, flame: a salamander of the ash, its spots still glowing, a flame on its tail
    body = chain([(0, -6, 3), (0, 0, 4), (0, 4, 5)], (2, 3.2, 3), "red", stripes("y", 3, 1)).stain(
        Model([ball((2.4 * s, y, 6), 1.1, "gold4") for s in (-1, 1) for y in (-4, 0, 3)]))
    head = ball((0, 7, 6), (3.4, 3.4, 2.8), "red") + eyes((2, 9.4, 7.2), shut(pose))
    head += ball((0, 10, 5.2 - .6 * pose.bite), (2.2, .5, .3 + .6 * pose.bite), "coal")
    tail = chain([(0, -6, 3), (2, -11, 5), (1, -13, 9)], (2, 1.4, .6), "red") + cone((1, -13, 8), (1, -13, 14),
                                                                                     1.8, "gold4")
    return body, head, tail, legs(pose, [(2.8, 3), (-2.8, 3), (2.8, -4), (-2.8, -4)], 3, 1, "red", 3)


def voltling(pose):  # small, thunder: a spark that found a body, a forked bolt for a crest and a cord for a tail
    body = ball((0, 0, 7), (4.6, 4.4, 5), "gold").stain(ball((0, 3, 5.6), (3.4, 2.4, 2.6), "straw+1"))
    face = eyes((2, 4.2, 8), shut(pose)) + ball((0, 4.6, 5.8), (1.6, .4, .4 + .8 * pose.bite), "coal")
    crest = hull([(0, 0, 10), (-2.6, 0, 15), (-.4, 0, 15.4), (-3.4, 0, 22), (2.6, 0, 14.6), (.4, 0, 14.4), (2.4, 0, 10),
                  (0, 1.2, 10), (-2.6, 1.2, 15), (2.4, 1.2, 10)], "gold4").roll(pose.stride / 3, about=(0, 0, 10))
    collar = ring((0, 0, 10.4), 3, .8, "steel")
    cord = chain([(0, -4, 5), (0, -8, 4), (0, -10, 8), (0, -9, 12)], (.9, .7, .6, .5), "coal") + box(
        (-1.2, -10.4, 12), (1.2, -7.8, 14.4), "steel").stain(box((-.4, -9.6, 14), (.4, -8.6, 15), "gold4"))
    return body, face, crest.move(y=-.6), collar, cord, legs(pose, [(2, 1), (-2, 1)], 3, 1.2, "gold")


def slag_golem(pose):  # medium, stone: a hunched hulk of cooled lava, all shoulders and fists, molten in the seams
    glow = "ember3" if not (pose.hurt or pose.sleep) else "red1"
    core = ball((0, 0, 15), (7, 5, 7), glow)
    shoulders = Model(ball((7, -1, 22), (5, 4.4, 4.6), "coal", spots), ball((3, 0, 15), (5, 4.6, 6), "coal",
                                                                              spots)).pair()
    head = ball((0, 3, 22), (3, 3, 2.6), "coal", spots) + eyes((1.4, 5.6, 22.6), "oo", o=glow)
    vent = cylinder((0, -3, 25), (0, -3, 29), 1.6, "coal") + ball((0, -3, 29.4), 1.2, glow)
    fist = ball((12, 3, 5 + 6 * pose.bite), (3.8, 3.6, 3.8), "coal", spots)
    arm = chain([(9, 0, 21), (12, 2, 13 + 3 * pose.bite), (12, 3, 8 + 6 * pose.bite)], (2.6, 2.2, 2), "coal")
    seam = limb((10, 1, 19), (12, 3, 9 + 6 * pose.bite), .8, glow)
    return core, shoulders, head, vent, Model(fist, arm, seam).pair(), legs(pose, [(3.6, 0), (-3.6, 0)], 8, 2.6,
                                                                              "coal")


def lava_tortoise(pose):  # large, flame: a tortoise whose shell is a small volcano, smoking at the top
    shell = cone((0, 0, 9), (0, 0, 34), 18, "coal", clumps).below(27).stain(cone((0, 0, 19), (0, 0, 34), 13, "red"))
    # Its smoke leans away in a plume of growing puffs, and lava runs down the cone from the crater's lip.
    crater = cylinder((0, 0, 26), (0, 0, 27.2), 4.6, "gold4") + Model(
        [ball(centre, r, "stone+1", clumps) for centre, r in [((0, 0, 29.6), 2), ((2.4, -2.6, 34), 2.8),
                                                               ((3.4, -6.6, 38.6), 3.6), ((7, -7.4, 40), 2.6)]])
    shell = shell.stain(Model(limb((4.6 * math.cos(a), 4.6 * math.sin(a), 26.6), (13 * math.cos(a), 13 * math.sin(a), 15),
                                   .9, "ember4") for a in (.5, 1.9, 3.6)))
    rim = cylinder((0, 0, 8), (0, 0, 11), 16, "red", courses)
    head = ball((0, 22 + 2 * pose.bite, 15), (6.4, 7.4, 5.6), "red").stain(
        ball((0, 27 + 2 * pose.bite, 13), (4, 3, 2), "ember")) + eyes((3.8, 27 + 2 * pose.bite, 17), shut(pose, "o#"))
    neck = limb((0, 13, 11), (0, 19 + 2 * pose.bite, 14), 4.6, "red")
    feet = legs(pose, [(11, 9), (-11, 9), (11, -9), (-11, -9)], 10, 3.6, "red")
    if pose.sleep:
        head, neck = head.move(y=-7, z=-4), neck.move(y=-5, z=-3)
    return Model(shell, crater, rim, head, neck, feet).scale(.86)


def drake(pose):  # large, flame: the crater's drake, horned and winged, its belly banded with gold
    body = chain([(0, -10, 16), (0, -2, 18), (0, 6, 22)], (5, 8, 7), "red", scales).stain(
        ball((0, 4, 18), (5, 5, 7), "gold", stripes("z", 3, 1)))
    neck = chain([(0, 6, 24), (0, 10, 31), (0, 12, 37)], (5, 4, 3.6), "red", scales)
    head = ball((0, 15, 38), (4, 6, 4), "red") + eyes((2.6, 18, 39.6), shut(pose, "o#"), o="gold4")
    jaw = ball((0, 20, 36 - pose.bite), (3, 3, 1.4 + pose.bite), "ember")
    horns = chain([(2.4, 12, 41), (4, 8, 45), (4, 5, 46)], (1.2, .8, .3), "plaster").pair()
    lift = 5 if pose.sleep else 30 + pose.stride
    wing = sheet([(5, -2, 26), (12, -4, 40), (26, -8, 44), (24, -9, 32), (18, -8, 34), (14, -7, 25), (5, -4, 20)],
                 "ember", stripes("x", 5, 1), 1).roll(-lift + 30, about=(5, -2, 24))
    tail = chain([(0, -10, 14), (0, -18, 8), (3, -24, 4), (6, -26, 3)], (4, 3, 2, .6), "red", scales)
    spikes = Model([cone((0, y, z), (0, y - 1, z + 4), 1.4, "gold") for y, z in ((-8, 21), (-2, 24), (4, 28))])
    feet = legs(pose, [(4, 3), (-4, 3), (4, -8), (-4, -8)], 11, 2.4, "red")
    return Model(body, Model(neck, head, jaw, horns).pitch(-10 * pose.bite, about=(0, 6, 24)), wing.pair(), tail,
                 spikes, feet).scale(.7)


for _index, _name, _build in [(36, "drift_hare", drift_hare), (37, "frost_owl", frost_owl), (38, "walrus", walrus),
                              (39, "yeti", yeti), (40, "shardling", shardling), (41, "tusker", tusker),
                              (42, "roc", roc), (43, "cinderling", cinderling), (44, "voltling", voltling),
                              (45, "slag_golem", slag_golem), (46, "lava_tortoise", lava_tortoise),
                              (47, "drake", drake)]:
    species(_index, _name, _build)
