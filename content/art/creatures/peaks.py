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


def frost_owl(pose):  # medium, wind: a round owl with ear tufts and a face like a frosted dish
    body = ball((0, 0, 13), (7, 6, 10), "teal", scales).stain(ball((0, 5, 11), (5, 2, 6), "snow"))
    disc = ball((0, 3, 22), (6, 4, 5), "snow") + eyes((2.6, 6.6, 22.6), shut(pose, "o## ###"), o="gold4")
    beak = cone((0, 7, 21.4), (0, 8.4 + pose.bite, 19.4), 1.1, "straw")
    tufts = cone((3.6, 1, 25), (6, 0, 31), 1.8, "teal").pair()
    wing = ball((6.6, -1, 14), (1.4, 5, 8), "teal", stripes("z", 3, 1)).roll(-pose.stride / 2 - 25 * pose.bite,
                                                                          about=(6.6, 0, 20)).pair()
    return body, disc, beak, tufts, wing, legs(pose, [(2.4, 2), (-2.4, 2)], 4, 1.4, "straw")


def walrus(pose):  # large, water: a great blue walrus with ivory tusks and a moustache of whiskers
    body = chain([(0, -14, 8), (0, -4, 13), (0, 6, 17)], (6, 12, 11), "blue", stripes("z", 6, 1))
    head = ball((0, 12, 22), (7, 6, 6), "blue") + eyes((3.6, 16.4, 24.6), shut(pose, "o#"))
    muzzle = ball((0, 17, 19.6 - pose.bite), (5, 2.6, 3), "sky").stain(mark((0, 19.6, 19.6), "#.#.# .#.#.", 2))
    tusks = cone((2.2, 18, 17), (2.6, 20 + 2 * pose.bite, 8), 1.3, "plaster+1").pair()
    flipper = sheet([(9, 6, 8), (15, 12, 0), (11, 13, 0)], "sea", thickness=1.4).pitch(pose.stride / 3, (9, 6, 6))
    tail = sheet([(-6, -24, 3), (6, -24, 3), (0, -19, 6)], "sea", thickness=2, axis=1)
    return Model(body, head.pitch(-12 * pose.sleep, (0, 6, 18)), muzzle, tusks, flipper.pair(), tail).scale(.72)


def yeti(pose):  # medium, water: a shaggy cub of the ice caves, blue-faced, with mittens for hands
    fur = blend([ball((0, 0, 14), (7, 6, 9)), ball((0, 1, 24), 6)], 2, "ice+1", clumps)
    face = ball((0, 5, 23), (4, 2, 3.4), "blue") + eyes((1.8, 6.8, 24), shut(pose))
    face += ball((0, 7, 21.4 - pose.bite), (1.6, .5, .4 + .8 * pose.bite), "night")
    horns = cone((4.2, 1, 28), (6, 0, 32), 1.2, "plaster").pair()
    arms = chain([(6.6, 0, 20), (9, 2, 14 + 5 * pose.bite), (9, 3, 11 + 6 * pose.bite)], (2.4, 2.2, 2.6), "ice+1",
                 clumps).stain(ball((9, 3, 10 + 6 * pose.bite), 2.8, "blue")).pair()
    return fur, face, horns, arms, legs(pose, [(3, 1), (-3, 1)], 7, 2.4, "ice+1")


def shardling(pose):  # small, stone: a pebble that grew crystals out of its back
    body = ball((0, 0, 5), (5, 5, 4.4), "stone", spots)
    crystals = Model([cone((2.6 * math.cos(a), 2.6 * math.sin(a) - 1, 6), (5.6 * math.cos(a), 5.6 * math.sin(a) - 2,
                                                                            12 + 3 * (i % 2)), 1.8, "glass+1")
                      for i, a in enumerate((1.7, 2.6, 3.5, 4.4, 5.3, 6.2))])
    crystals += cone((0, -1, 7), (0, -1.6, 16 + 2 * pose.bite), 2.4, "glass")
    face = eyes((1.8, 4.4, 6.4), shut(pose)) + ball((0, 4.8, 4.2), (1.2, .4, .3 + .6 * pose.bite), "coal")
    return body, crystals, face, legs(pose, [(2, 1), (-2, 1)], 2, 1.2, "stone")


def tusker(pose):  # large, stone: a woolly beast of the pine slopes, tusks curled like sledge runners
    wool = blend([ball((0, -3, 23), (9, 11, 9)), ball((0, 6, 27), 8), ball((0, -10, 20), 6)], 3, "soil", clumps)
    head = ball((0, 11, 24), (6, 5, 6), "soil", clumps) + eyes((3.4, 14.6, 26), shut(pose, "o#"))
    trunk = chain([(0, 14, 22), (0, 17, 16), (0, 18 + 3 * pose.bite, 9 + 4 * pose.bite),
                   (0, 19.6 + 4 * pose.bite, 8 + 6 * pose.bite)], (2.4, 2, 1.6, 1.2), "soil")
    tusks = chain([(3, 14, 19), (5, 19, 15), (5, 23, 19), (3.6, 22, 23)], (1.4, 1.2, 1, .5), "plaster+1").pair()
    ears = ball((6, 9, 26), (1.2, 3, 3.4), "soil").pair()
    feet = legs(pose, [(5, 6), (-5, 6), (5, -8), (-5, -8)], 16, 2.8, "soil").stain(box((-9, -12, -1), (9, 10, 3),
                                                                                       "stone"))
    return Model(wool, head, trunk, tusks, ears, feet).scale(.82)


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


def voltling(pose):  # small, thunder: a spark that found a body, hair in zigzags and a plug for a tail
    body = ball((0, 0, 8), 5, "gold").stain(ball((0, 3, 6), (3.4, 2.4, 2.6), "straw+1"))
    face = eyes((2, 4.4, 9), shut(pose)) + ball((0, 4.9, 6.6), (1.6, .4, .4 + .8 * pose.bite), "coal")
    bolts = Model([hull([(0, 0, 12), (1.2 * s, 0, 16), (0, 0, 16), (1.6 * s, 0, 20), (.5, .8, 12), (1.2 * s, .8, 16)],
                        "gold4").roll(-22 * s + pose.stride / 3, about=(0, 0, 11)) for s in (-1, 1)])
    cheeks = ball((3.4, 3.2, 7), 1, "ember").pair()
    plug = chain([(0, -4, 6), (0, -8, 5), (0, -10, 8)], (.9, .7, .6), "coal") + box((-1, -11.4, 8), (1, -9.6, 10),
                                                                                   "steel")
    return body, face, bolts, cheeks, plug, legs(pose, [(2, 1), (-2, 1)], 3.4, 1.2, "gold")


def slag_golem(pose):  # medium, stone: lumps of cooled lava held together by what is still molten inside
    glow = "ember3" if not (pose.hurt or pose.sleep) else "red1"
    core = ball((0, 0, 15), (7, 6, 7), glow)
    lumps = Model([ball((6 * math.cos(a), 5 * math.sin(a), 15 + 4 * math.sin(2 * a)), 4, "coal", spots)
                   for a in (0, 1.2, 2.4, 3.6, 4.8)]) + ball((0, 0, 22), (5, 5, 4), "coal", spots)
    head = ball((0, 2, 27), 4, "coal", spots) + eyes((1.8, 5.4, 27.6), "oo", o=glow)
    fists = Model(ball((10, 3, 11 + 4 * pose.bite), 3.4, "coal", spots),
                  limb((7, 0, 18), (10, 3, 12 + 4 * pose.bite), 1.8, glow)).pair()
    return core, lumps, head, fists, legs(pose, [(3.4, 0), (-3.4, 0)], 9, 2.8, "coal")


def lava_tortoise(pose):  # large, flame: a tortoise whose shell is a small volcano, smoking at the top
    shell = cone((0, 0, 9), (0, 0, 34), 18, "coal", clumps).below(27).stain(cone((0, 0, 19), (0, 0, 34), 13, "red"))
    crater = cylinder((0, 0, 26), (0, 0, 27.2), 4.6, "gold4") + Model(
        [ball((x, 0, 31 + 3 * i), 2.6 + i, "stone+1") for i, x in enumerate((0, 1.6, .6))])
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
