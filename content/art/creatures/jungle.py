"""The species of Fernhollow's ferns, canopy, falls and root caves. species.py says how a species is built."""
import math

import numpy as np

from content.art.creatures.shore import sheet
from content.art.creatures.species import legs, species
from tools.content.art import *


def dewhopper(pose):  # small, water: a tree frog, all mouth and eyes, crouched to spring, a drop of dew on its crown
    body = ball((0, -1, 5), (4.6, 5, 4), "sea").stain(ball((0, 2, 3), (4, 3.6, 2.4), "ice+1"))
    body = body.stain(Model(ball((x, y, 8.4), .9, "blue") for x, y in [(2, -3), (-1.6, -4.4), (-.4, -1.4), (2.6, -5.6)]))
    lids = ball((3, 2, 9.4), 2.8, "sea").pair()
    face = eyes((3, 4.4, 10.2), "## .." if pose.hurt or pose.sleep else "o# ##")
    mouth = ball((0, 4.5, 5.4 - pose.bite), (3.4, .6, .4 + .8 * pose.bite), "berry")
    back = Model(ball((4, -3, 3), (1.8, 4, 2.4), "sea"), ball((4.4, 1, .8), (1.6, 2.4, .8), "sea")).pitch(
        pose.stride / 3, about=(4, -3, 3)).pair()
    front = limb((2.6, 3, 4), (3.6, 4.6, .6), .9, "sea").pair() + ball((3.6, 5, .6), 1.2, "teal+1").pair()
    drop = ball((0, 1, 10.4), 1.8, "sky+1") + cone((0, 1, 11.2), (0, .4, 15), 1.5, "sky+1")
    return body, lids, face, mouth, back, front, drop.stain(ball((-.6, 1.4, 10.4), .5, "glass4"))


def trunkle(pose):  # medium, stone: a stump that got up and walked, crowned with moss, a knot-hole for a mouth
    trunk = cylinder((0, 0, 5), (0, 0, 21), 6, "bark", planks).stain(ring((0, 0, 21), 5, 1.2, "tan"))
    crown = blend([ball((0, 0, 24), 6), ball((4, 1, 22), 4), ball((-4, -1, 22), 4), ball((0, -3, 26), 4)], 2, "moss",
                  clumps)
    sprig = limb((2, 0, 27), (4, 1, 33), .6, "bark") + ball((4, 1, 34), (2.6, 1, 1.6), "leaf")
    face = eyes((2.4, 5.4, 16), "## .." if pose.hurt or pose.sleep else "o# ##")
    mouth = ball((0, 5.8, 11.5), (2, .8, 1 + 1.2 * pose.bite), "coal")
    arms = chain([(5.6, 0, 16), (9, 2, 12), (10, 4, 9 + 2 * pose.bite)], (1.6, 1.2, .8), "bark").pair()
    roots = legs(pose, [(3.4, 2.6), (-3.4, 2.6), (0, -4)], 6, 1.8, "soil")
    return trunk, crown, sprig, face, mouth, arms, roots


def luna_moth(pose):  # medium, wind: pale green wings with eye spots and long ribbon tails
    flap = 70 if pose.sleep else 20 + pose.stride
    body = ball((0, 0, 16), (2.8, 2.8, 6), "plaster+1", clumps) + ball((0, 1, 23), 3, "plaster+1")
    body += eyes((1.6, 3.6, 23.6), "## .." if pose.hurt or pose.sleep else "o# ##")
    upper = sheet([(2, 0, 20), (9, -.5, 31), (16, -1, 28), (13, -1, 18), (3, 0, 16)], "leaf+1").stain(
        ball((10, -1, 24), 2.6, "teal"))
    lower = sheet([(2, 0, 16), (10, -.5, 13), (13, -1, 3), (11, -1, 1), (8, -.5, 9), (2, 0, 11)], "leaf")
    feelers = chain([(.8, 3, 25.5), (3, 5, 30), (5.4, 4, 31)], (.5, .3, .9), "straw").pair()
    return body, Model(upper, lower).roll(-flap + 20, about=(1, 0, 18)).pair(), feelers, legs(
        pose, [(1, 1), (-1, 1)], 11, .5, "plaster", 11)


def chatterling(pose):  # small, no element: a little monkey with saucer ears and a tail that curls twice
    body = ball((0, 0, 8), (3.4, 3, 4), "stone", clumps).stain(ball((0, 2, 7), (2.4, 2, 3), "snow"))
    head = ball((0, 1, 14.4), 4.4, "stone").stain(ball((0, 3.8, 13.6), (3.2, 1.8, 2.8), "tan+1"))
    head += eyes((1.7, 5, 14.6), "## .." if pose.hurt or pose.sleep else "o# ##")
    head += ball((0, 5.2, 12.2), (1.2, .3, .3 + .8 * pose.bite), "coal")
    ears = cylinder((4.2, 1, 15), (5, 1, 15), 3.2, "stone").stain(ball((5.2, 1, 15), 2.2, "rose+1")).pair()
    # The tail rises behind and rolls up into two turns, which show over the shoulders from behind.
    curl = [(0, -3, 6), (0, -8, 9), (0, -11, 15), (0, -10.4, 21.4), (0, -7, 24.4), (0, -3.4, 23), (0, -3, 19.4),
            (0, -5.6, 18.4), (0, -7, 20.6), (0, -5.6, 21.6)]
    tail = chain(curl, (.9, .85, .8, .8, .75, .7, .65, .6, .55, .5), "stone-1", stripes("z", 3, 1)).roll(
        pose.stride / 3, about=(0, -3, 6))
    arms = limb((3, 1, 10), (4, 4, 6 + 4 * pose.bite), .9, "stone").pair()
    return body, head, ears, tail, arms, legs(pose, [(1.6, 0), (-1.6, 0)], 5, 1.1, "stone")


def torrent_newt(pose):  # medium, water: a grown newt that stands tall, crowned with gill fronds, a sail of a tail
    body = chain([(0, -4, 6), (0, 0, 10), (0, 3, 15)], (4, 4.6, 4), "blue").stain(ball((0, 3, 11), (3.6, 3, 5), "ice+1"))
    head = ball((0, 6, 19), (5, 4.6, 3.6), "blue") + eyes((3, 9, 20.4), "## .." if pose.hurt or pose.sleep else "o#")
    head += ball((0, 10.3, 17.6 - pose.bite), (3, .6, .4 + .8 * pose.bite), "night")
    gills = Model([chain([(4, 5, 19 + 2 * i), (7, 3, 19 + 3.4 * i), (8.5, 4, 18 + 5 * i)], (.8, .7, .4), "rose")
                   for i in range(3)]).pair()
    tail = sheet([(0, -5, 6), (0, -16, 4), (0, -18, 12), (0, -9, 10)], "sea", stripes("y", 3, 1), 1.6, axis=0).move(
        x=-.8)
    arms = limb((4, 4, 12), (5, 8, 9 + 3 * pose.bite), 1.2, "blue").pair()
    return Model(body, head, gills).pitch(-10 * pose.bite, about=(0, 0, 6)), tail, arms, legs(
        pose, [(3.6, -2), (-3.6, -2)], 6, 1.7, "blue")


def volt_beetle(pose):  # medium, thunder: a flat stag beetle under a great lyre of mandibles that arc with sparks
    shell = ball((0, -4, 7), (7.6, 9, 4.4), "gold", stripes("y", 5, 1)).stain(box((-.5, -14, 3), (.5, 6, 14), "coal"))
    collar = ball((0, 4.6, 8), (5.6, 3.4, 3.4), "coal", stripes("x", 3, 1))
    head = ball((0, 8, 8), (4, 2.8, 2.8), "coal") + eyes((2.6, 10, 9), "oo" if not pose.sleep else "##")
    pinch = -10 * pose.bite
    jaw = chain([(2, 9.6, 9), (5.4, 11, 14), (7, 11, 20), (5.6, 11.4, 25), (3.2, 11.8, 26.6)],
                (1.6, 1.5, 1.2, .8, .3), "coal").roll(pinch, about=(2, 9.6, 9))
    tine = chain([(6.8, 11, 17.6), (4.2, 11.4, 18.6)], (.8, .3), "coal").roll(pinch, about=(2, 9.6, 9))
    arc = Model(ball((x, 12, 26 + (1.4 if i % 2 else -.6)), .7, "gold4") for i, x in enumerate((-2, -.7, .7, 2)))
    arc = arc if not pose.sleep else None
    return shell, collar, head, Model(jaw, tine).pair(), arc, legs(
        pose, [(7, 3), (-7, 3), (8, -3), (-8, -3), (7, -9), (-7, -9)], 6, 1.1, "coal")


def puffcap(pose):  # small, wind: a mushroom on stubby legs that sneezes spores
    cap = ball((0, 0, 13), (7.6, 7.6, 5), "teal", spots).above(11).stain(
        Model(ball((4.6 * np.cos(a), 4.6 * np.sin(a), 16), 1.8, "plaster+1") for a in (.4, 1.9, 3.3, 4.8))
        + ball((0, 0, 17.4), 1.8, "plaster+1"))
    gills = cylinder((0, 0, 10.6), (0, 0, 11.4), 7, "plaster", stripes("x", 1.5, .5))
    stem = cylinder((0, 0, 3), (0, 0, 11), 3.4, "plaster+1")
    face = eyes((1.5, 3.2, 8), "## .." if pose.hurt or pose.sleep else "o# ##")
    face += ball((0, 3.4, 6), (.9, .4, .4 + .8 * pose.bite), "coal")
    spores = Model([ball((4 * math.cos(a), 4 * math.sin(a), 19 + 2 * pose.bite), .8, "leaf+1")
                    for a in (.5, 2.3, 4.1)]) if pose.bite else Model()
    return cap, gills, stem, face, spores, legs(pose, [(1.8, 0), (-1.8, 0)], 3.5, 1.3, "plaster")


def rootwyrm(pose):  # large, stone: a serpent grown from the roots of the hollow, a mane of moss, lamps for eyes
    rise = .4 if pose.sleep else 1
    spine = [(-8, -12, 3), (6, -12, 3), (10, -2, 4), (4, 6, 6), (-4, 4, 12 * rise + 4), (-2, 6, 26 * rise + 4),
             (2, 10, 36 * rise + 4)]
    body = chain(spine, (2.4, 4.6, 5.6, 6, 5.4, 5, 4.6), "bark", stripes("z", 5, 2)).stain(
        chain(spine[3:], (3, 3, 3, 3), "soil+1").move(y=3))
    head = ball((2, 15, 38 * rise + 4), (7, 8, 6), "bark") + eyes((4, 21, 40 * rise + 5), "oo", o="gold4")
    jaw = ball((2, 20, 34 * rise + 3 - 2 * pose.bite), (5, 5, 2 + pose.bite), "soil").stain(
        ball((2, 24, 34 * rise + 4), (4, 2, 1.6), "plaster"))
    mane = Model([cone((2, 11, 40 * rise + 4), (2 + 11 * math.cos(a), 5, 40 * rise + 4 + 10 * math.sin(a)), 3.4,
                       "moss", clumps) for a in (-.3, .5, 1.3, 2.1, 2.9, 3.5)])
    horns = chain([(5, 13, 42 * rise + 4), (8, 10, 47 * rise + 4), (7, 7, 49 * rise + 4)], (1.4, 1, .4), "stone").pair()
    return Model(body, Model(head, jaw, mane, horns).pitch(-12 * pose.bite, about=(2, 10, 36 * rise))).scale(.8)


for _index, _name, _build in [(20, "dewhopper", dewhopper), (21, "trunkle", trunkle), (22, "luna_moth", luna_moth),
                              (23, "chatterling", chatterling), (24, "torrent_newt", torrent_newt),
                              (25, "volt_beetle", volt_beetle), (26, "puffcap", puffcap), (27, "rootwyrm", rootwyrm)]:
    species(_index, _name, _build)
