"""The species of the Sunscorch dunes, its oasis and its buried ruins. species.py says how a species is built."""
import math

from content.art.creatures.shore import sheet
from content.art.creatures.species import legs, species
from tools.content.art import *


def shut(pose, rows="o# ##"):
    return "## .." if pose.hurt or pose.sleep else rows


def sunskink(pose):  # small, flame: a lizard with a frill that flares like a sunrise
    body = chain([(0, -10, 2), (0, -4, 3.6), (0, 2, 4)], (.6, 2.6, 3), "ember", stripes("y", 3, 1)).stain(
        ball((0, 0, 2), (2.6, 5, 1.4), "gold+1"))
    head = ball((0, 5, 5), (2.8, 3.4, 2.4), "ember") + eyes((1.8, 7.2, 6), shut(pose))
    head += ball((0, 8.2, 4.4 - .5 * pose.bite), (1.6, .6, .3 + .6 * pose.bite), "red-1")
    frill = Model([sheet([(0, 3.4, 5), (5 * math.cos(a), 3, 5 + 5 * math.sin(a)),
                          (5 * math.cos(a + .55), 3, 5 + 5 * math.sin(a + .55))], "gold", thickness=.5)
                   for a in (-.2, .5, 1.2, 1.9, 2.6)])
    frill = frill.scale(1 + .25 * pose.bite, about=(0, 3, 5))
    return body, head, frill, legs(pose, [(2.6, 1), (-2.6, 1), (2.6, -5), (-2.6, -5)], 3, .8, "red", 3)


def dungroller(pose):  # small, stone: a beetle that stands on its head to push a ball of sand bigger than itself
    body = ball((0, 1, 8), (3.2, 3, 4.2), "soil", stripes("z", 3, 1)).pitch(-40, about=(0, 1, 8))
    head = ball((0, 4.4, 3), (2.4, 1.8, 1.8), "coal") + eyes((1.3, 5.8, 3.6), shut(pose, "oo"))
    horn = chain([(0, 5.4, 4), (0, 7.4, 6), (0, 7, 8.4)], (.8, .6, .3), "coal")
    push = 0 if pose.sleep else pose.stride / 6
    hind = Model(chain([(s * 2.4, -1, 10), (s * 3, -4, 13 + push * s), (s * 2.6, -6.6, 12 + push * s)], (.7, .6, .4),
                       "coal") for s in (-1, 1))
    roll = 40 * pose.stride / 24 + 30 * pose.bite
    ball_ = ball((0, -9, 7), 7, "sand", clumps).pitch(roll, about=(0, -9, 7)).stain(ball((3, -12, 10), 1.6, "straw+1"))
    return body, head, horn, hind, ball_, legs(pose, [(2.6, 3.4), (-2.6, 3.4)], 3, .7, "coal")


def blaze_fox(pose):  # medium, flame: the kit grown tall, with a ruff of fire and three torch tails
    head = ball((0, 7, 21), 5, "ember").stain(ball((0, 11, 18.6), 3, "plaster+1")) + eyes((2.8, 10.6, 22), shut(pose))
    head += limb((2.7, 6.5, 24), (5, 6.5, 31), (2, .3), "ember").pair() + ball((0, 12.4, 19.4), .9, "coal")
    head += cone((0, 11, 18.6), (0, 14.2 + pose.bite, 18), 2.2, "ember")
    ruff = Model([cone((0, 4, 17), (6 * math.cos(a), 3 - abs(math.cos(a)) * 2, 17 + 6 * math.sin(a)), 2.6, "gold+1")
                  for a in (-.4, .4, 1.2, 2, 2.8, 3.5)])
    body = ball((0, 0, 13), (4.4, 8, 4.6), "ember").stain(ball((0, 2, 10), (3.4, 5, 2), "plaster+1"))
    tails = Model([chain([(0, -7, 14), (2 * s, -12, 18), (3 * s, -13, 25)], (1.4, 3, .4), "ember").stain(
        ball((3 * s, -13, 25), 3.4, "gold4")) for s in (-1, 0, 1)])
    feet = legs(pose, [(2.4, 5), (-2.4, 5), (2.4, -5), (-2.4, -5)], 11, 1.5, "ember").stain(
        box((-5, -9, -1), (5, 9, 3.4), "coal"))
    return body, head, ruff, tails, feet


def mirage_carp(pose):  # small, water: a whiskered carp that stands on its tail, a veil of a tail fanned behind it
    # It rises in an S from the fan it stands on: belly forward, head up and leaning out, a sail of a fin behind.
    sway = 0 if pose.sleep else pose.stride / 4
    body = chain([(0, -1.8, 3), (0, -1, 8), (0, 1, 13), (0, 2.4, 18)], (1.2, 2.8, 3.5, 3.2), "sea", scales)
    body = body.stain(ball((0, 3.4, 11), (2.6, 2, 4.6), "gold+1") + ball((0, -1.4, 15), (2.4, 2, 2.4), "ice+1"))
    head = ball((0, 3.6, 20.4), (3.3, 3.6, 3.3), "sea") + eyes((2.3, 5.2, 21.6), shut(pose, "o# ##"))
    head = head.stain(ball((0, 1.6, 23.4), (2.8, 2.8, 1.2), "ice+1"))
    mouth = ring((0, 7.1, 20.4 - .6 * pose.bite), 1 + .4 * pose.bite, .5, "rose").pitch(90, about=(0, 7.1, 20.4))
    whiskers = chain([(1.2, 6.8, 19.8), (3.4, 8, 18), (4.6, 7, 14.6), (4.2, 5.6, 12.4)], (.45, .35, .3, .2),
                     "gold").pair()
    sail = sheet([(0, -1.6, 7), (0, -8, 9), (0, -8.6, 15.6), (0, -4.4, 21), (0, -.6, 20)], "teal+1", stripes("z", 2, 1),
                 .6, axis=0)
    fins = sheet([(2.6, 2, 12.6), (6.6, 0, 14.6), (6, -1.4, 10.6)], "teal", stripes("x", 2, 1)).pair()
    fan = sheet([(0, -1.6, 3.6), (5.8, -1, 0), (7.8, -5, 4), (2, -3.6, 5)], "teal", stripes("x", 2, 1), 1).pair()
    upper = Model(body, head, mouth, whiskers, sail, fins.roll(-2 * sway, about=(2.6, 1, 12)))
    return upper.roll(sway, about=(0, 0, 3)), fan.pitch(-sway, about=(0, 0, 3))


def whirlwisp(pose):  # medium, wind: a leaning dust devil under a flat cap of cloud, grinning from its middle
    spin = 30 * pose.stride / 24 + (45 if pose.bite else 0)
    lean = 10 + 8 * pose.bite
    rings = Model([ring((math.sin(i * .9) * 1.6 - .4 * i, 0, 2 + 3.2 * i), .8 + 1.05 * i, .8 + .15 * i,
                        "teal" if i % 2 else "straw", stripes("z", 2, 1)).turn(spin * (1 + i / 3)) for i in range(7)])
    core = cone((-2.4, 0, 22), (0, 0, 1), 5, "teal+1")
    cap = blend([ball((-3, 0, 26), (11, 8, 3.2)), ball((-8, 1, 27), (5, 5, 3.4)), ball((3, -1, 27.4), (5, 5, 3))], 1.6,
                "snow", clumps).stain(ball((-3, 0, 24), (11, 8, 1.6), "ice"))
    face = eyes((1.6, 4.6, 16), shut(pose)) + ball((-.2, 5, 13.4), (2, .6, .5 + .9 * pose.bite), "pine-1")
    grit = Model([ball((8 * math.cos(a), 8 * math.sin(a), 5 + 5 * a), .9, "sand") for a in (0.4, 1.6, 2.8)])
    tail = chain([(-10, 0, 26), (-14, 0, 24), (-15, 1, 20)], (2, 1.4, .5), "snow")
    return Model(rings, core, cap, face, tail, grit.turn(spin)).roll(-lean, about=(0, 0, 0))


def sentry(pose):  # medium, stone: a sandstone obelisk that keeps watch, its two blocks of hands floating beside it
    lit = "gold4" if not (pose.hurt or pose.sleep) else "coal"
    column = hull([(-4.6, -4, 2), (4.6, -4, 2), (4.6, 4, 2), (-4.6, 4, 2), (-3, -2.6, 27), (3, -2.6, 27), (3, 2.6, 27),
                   (-3, 2.6, 27)], "sand", courses).stain(box((-5, 2.4, 15), (5, 5, 16.4), "soil"))
    cap = cone((0, 0, 26.6), (0, 0, 34 + pose.bite), 4.4, "soil", stripes("z", 3, 1))
    eye = box((-1.8, 2.4, 20), (1.8, 3.6, 23), lit) + box((-2.6, 2.2, 19.4), (2.6, 2.8, 23.6), "soil")
    hover = 2 * pose.bite - (3 if pose.sleep else 0)
    hands = box((8, -2, 11 + hover), (12, 2.4, 16 + hover), "sand", courses).stain(
        box((7.8, 2, 13 + hover), (12.2, 2.6, 14 + hover), "soil")).roll(-pose.stride / 4, about=(0, 0, 14)).pair()
    base = box((-5.6, -5, 0), (5.6, 5, 2.4), "soil", courses)
    return column, cap, eye, hands, base


def dromble(pose):  # large, no element: a patient beast of the salt pans with two humps and a shaggy beard
    body = ball((0, -2, 24), (7, 12, 7), "plaster", clumps)
    humps = ball((0, -7, 31), (5, 5, 6), "plaster", clumps) + ball((0, 3, 31), (5, 4.6, 5.6), "plaster", clumps)
    neck = chain([(0, 9, 24), (0, 14, 30), (0, 15, 36)], (3.6, 3, 2.8), "plaster")
    head = ball((0, 18, 37), (3.4, 5, 3.4), "plaster+1") + eyes((2.4, 20, 38.6), shut(pose, "#"))
    head += ball((0, 22.6, 35.6 - pose.bite), (2.2, 1, .6 + pose.bite), "tan") + cone(
        (2, 16, 40), (3, 15, 42.6), 1, "tan").pair()
    beard = cone((0, 16, 31), (0, 18, 24), 2.4, "stone+1", clumps)
    tail = chain([(0, -13, 26), (0, -15, 21)], (.8, 1.4), "stone")
    feet = legs(pose, [(4, 6), (-4, 6), (4, -9), (-4, -9)], 19, 2.2, "plaster").stain(
        box((-9, -14, -1), (9, 10, 3), "stone"))
    return Model(body, humps, Model(neck, head, beard).pitch(-10 * pose.bite, about=(0, 9, 24)), tail, feet).scale(.84)


def sunstinger(pose):  # large, flame: a scorpion as broad as a cart, its sting a drop of molten gold
    shell = Model([ball((0, -4 + 4.6 * i, 9), (8 - abs(i - 1), 3, 4.6), "red", stripes("y", 2, 1)) for i in range(3)])
    head = ball((0, 10, 8), (6, 3.6, 3.6), "red").stain(box((-3, 12, 8), (3, 14, 10), "coal"))
    head += eyes((2, 12.6, 10.6), shut(pose, "oo"), o="gold4")
    curl = 14 * pose.bite
    tail = chain([(0, -8, 10), (0, -14, 15), (0, -15, 23), (0, -11, 30), (0, -5 + curl / 3, 32 - curl / 4)],
                 (3.6, 3.2, 2.8, 2.4, 2), "ember", stripes("z", 3, 1))
    sting = cone((0, -5 + curl / 3, 32 - curl / 4), (0, 0 + curl / 2, 30 - curl / 2), 2, "gold4")
    arm = chain([(5, 9, 8), (10, 13, 9), (11, 18, 10 + 3 * pose.bite)], (2, 1.8, 1.6), "ember")
    claw = ball((11, 21, 10 + 3 * pose.bite), (3.4, 4, 2.6), "red").cut(
        box((10.6, 22, 9 + 3 * pose.bite), (11.4, 26, 11 + 3 * pose.bite)))
    feet = Model([limb((6, 6 - 4.4 * i, 8), (12, 5 - 5 * i, 0.8), .9, "ember") for i in range(4)]).pair()
    return Model(shell, head, tail, sting, Model(arm, claw).pair(), feet.pitch(pose.stride / 5, (0, 0, 8))).scale(.82)


for _index, _name, _build in [(28, "sunskink", sunskink), (29, "dungroller", dungroller), (30, "blaze_fox", blaze_fox),
                              (31, "mirage_carp", mirage_carp), (32, "whirlwisp", whirlwisp), (33, "sentry", sentry),
                              (34, "dromble", dromble), (35, "sunstinger", sunstinger)]:
    species(_index, _name, _build)
