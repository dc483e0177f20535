"""The species of the home island's wilder corners and of Gull Rock. species.py says how a species is built."""
import math

from content.art.creatures.species import legs, species
from tools.content.art import *


def sheet(points, material, pattern=None, thickness=.4, axis=1):
    """A flat solid through the points of one outline, as thin as a wing, fin or leaf: its depth runs along y, or
    along x with `axis=0`."""
    step = [0, 0, 0]
    step[axis] = thickness
    return hull([*points, *((x + step[0], y + step[1], z) for x, y, z in points)], material, pattern)


def bulbkin(pose):  # small, no element: a white turnip that goes for walks, two broad leaves for hair
    body = ball((0, 0, 6), (4.8, 4.8, 5.2), "plaster+1").stain(ball((0, 0, 12), (5.4, 5.4, 3), "rose"))
    face = pose.eyes((2, 4.3, 7)) + ball((0, 4.9, 4.6), (1.3, .4, .4 + .7 * pose.bite), "berry")
    leaf = ball((3.6, 0, 16), (4.4, 1.4, 2), "leaf", stripes("x", 3, 1)).roll(-48 - pose.stride / 2, about=(0, 0, 11))
    stem = limb((0, 0, 10), (0, 0, 13), .7, "leaf")
    return body, face, leaf.pair(), stem, legs(pose, [(-2, 1), (2, 1)], 2.5, 1.3, "stone")


def mudskip(pose):  # small, water: a goggle-eyed fish that props itself up on two stout fins
    body = chain([(0, -9, 3), (0, -3, 4.5), (0, 3, 6)], (1, 3.2, 4), "blue", spots).stain(
        ball((0, 3, 3), (3.2, 4, 1.6), "ice+1"))
    goggles = ball((2, 4, 10), 1.9, "ice+1").pair() + eyes((2, 5.7, 10.4), "o# ##")
    if pose.hurt or pose.sleep:
        goggles = ball((2, 4, 10), 1.9, "blue").pair()
    mouth = ball((0, 6.9, 5.2 - .6 * pose.bite), (2.4, .8, .6 + .6 * pose.bite), "night")
    fins = sheet([(3, 3, 4), (6, 6, 0), (3.6, 6.6, 0)], "sea").pitch(pose.stride / 2, about=(3, 4, 3)).pair()
    crest = sheet([(-.2, -6, 6), (-.2, 1, 9), (-.2, -3, 11.5)], "teal", axis=0)
    tail = hull([(0, -8, 3), (-4, -14, 1.5), (4, -14, 1.5), (0, -8, 4), (-4, -14, 3), (4, -14, 3)], "teal",
                stripes("y", 2, 1)).pitch(-pose.stride / 2, about=(0, -8, 3))
    return body, goggles, mouth, fins, crest, tail


def bramblehog(pose):  # small, stone: a hedgehog whose spines are thorns and pebbles
    body = ball((0, -1, 5), (4.6, 5.6, 4.4), "tan").stain(ball((0, -3, 8), (5, 6, 4), "soil"))
    spines = []
    for row, pitch in enumerate([-70, -35, 0, 35, 70, 105]):
        for side in [-50, -15, 20, 55] if row % 2 else [-35, 0, 35]:
            p, s = math.radians(pitch), math.radians(side)
            tip = (8.6 * math.sin(s), -1 - 9 * math.sin(p) * math.cos(s), 5 + 8 * math.cos(p) * math.cos(s))
            spines.append(cone((0, -1, 5), tip, 1.5, "stone+1" if (row + side) % 3 else "soil"))
    snout = cone((0, 3, 4.6), (0, 8 + pose.bite, 3.6), 2, "tan") + ball((0, 8 + pose.bite, 3.6), .9, "coal")
    face = pose.eyes((1.8, 4.6, 6.2))
    feet = legs(pose, [(2.4, 2), (-2.4, 2), (2.4, -3), (-2.4, -3)], 2.5, 1, "soil")
    return body, Model(spines).above(2.5), snout, face, feet


def dusk_bat(pose):  # small, wind: a ball of fur with tall ears, wings wider than itself
    # The wings beat low, and no wider than the third foe's room at the battle stage's right edge.
    flap = 60 if pose.sleep else -10 + pose.stride * .85
    body = ball((0, 0, 10), (3.6, 3.4, 3.9), "teal", clumps) + pose.eyes((1.5, 3, 11.4))
    ears = cone((1.6, .4, 12.5), (3.4, 0, 18.5), 1.7, "teal").pair()
    fangs = cone((.8, 3.1, 8.6), (.8, 3.4, 7.4 - pose.bite), .5, "plaster+1").pair()
    wing = sheet([(3, 0, 12), (6.8, -.2, 17.4), (10, 0, 14.4), (8.8, 0, 9.6), (6.8, 0, 10.4), (5, 0, 7), (3, 0, 8)],
                 "pine", stripes("x", 3, 1)).roll(flap - 10, about=(3, 0, 10))
    return body, ears, fangs, wing.pair(), legs(pose, [(1.2, 0), (-1.2, 0)], 7, .5, "pine", 3)


def starlet(pose):  # small, water: a starfish that walks on two of its arms and waves the other three
    arms = Model([cone((0, 0, 9), (7.4 * math.cos(math.radians(a)), 0, 9 + 7.4 * math.sin(math.radians(a))), 2.7,
                       "sea+1", spots) for a in (90, 162, 234, 306, 18)])
    centre = ball((0, 0, 9), (3.6, 2.4, 3.6), "sea+1").stain(ball((0, 2, 9), 1.8, "ice+1"))
    face = pose.eyes((1.3, 2.1, 10)) + ball((0, 2.3, 7.8), (1.1, .4, .4 + .6 * pose.bite), "night")
    return Model(arms, centre, face).roll(pose.stride / 2 - 8 * pose.hurt, about=(0, 0, 9))


def zap_eel(pose):  # medium, thunder: a thin eel that rears tall out of a spring of coils, whiskers crackling
    rise = .35 if pose.sleep else 1
    coil = [(5.4 * math.cos(a), 5.4 * math.sin(a) - 2, 2.4 + .9 * a) for a in [i * .7 for i in range(13)]]
    spine = coil + [(1, 3, 12), (0, 4, 12 + 8 * rise), (0, 5, 14 + 14 * rise)]
    radii = [1.2 + 1.6 * min(i / 4, 1) for i in range(len(coil))] + [2.6, 2.4, 2.2]
    body = chain(spine, radii, "gold", stripes("z", 3, 1)).stain(
        chain(spine[-3:], (1.6, 1.6, 1.4), "straw+1").move(y=1.4))
    top = 14 + 14 * rise
    head = ball((0, 7, top + 1), (3, 4, 2.2), "gold") + pose.eyes((1.8, 9.4, top + 2))
    head += ball((0, 10.6, top - pose.bite), (1.8, .9, .4 + pose.bite), "coal")
    whiskers = chain([(1.4, 9.6, top + 1), (5, 11, top + 3), (8, 9, top + 6)], (.45, .35, .25), "gold4").pair()
    fin = sheet([(-.5, 2, top - 10), (-.5, 4, top + 3), (-.5, 1, top - 2)], "ember", thickness=1, axis=0)
    return body, Model(head, whiskers).pitch(-14 * pose.bite, about=(0, 5, top - 4)), fin


def swiftlet(pose):  # small, wind: a swift all scythe wings and forked tail
    body = ball((0, 0, 8), (2.8, 5, 3.2), "teal").stain(ball((0, 3, 7), (2.4, 2.4, 2), "plaster+1"))
    head = ball((0, 4, 11), 2.8, "teal") + pose.eyes((1.4, 6, 11.8))
    beak = cone((0, 6.4, 11), (0, 8 + pose.bite, 10.6), .9, "gold")
    # Short scythes, swept up more than back: turned to face the player, a wing swept back reaches far to the right.
    wing = sheet([(2, 1, 10), (7, -1, 14.6), (10.4, -3.4, 16.8), (7, -2.4, 11.4), (2, -2, 9)], "pine",
                 stripes("x", 4, 1))
    tail = cone((0, -4, 8), (1.8, -11, 7.5), 1, "teal").pair()
    return (Model(body, head, beak, tail), wing.roll(-pose.stride * 1.2 - 60 * pose.sleep, about=(2, 0, 10)).pair(),
            legs(pose, [(1, 0), (-1, 0)], 5, .5, "gold", 2))


def albatross(pose):  # large, wind: the storm's own bird, wings like sails and a beak like a hook
    body = ball((0, 0, 24), (9, 14, 10), "snow").stain(ball((0, -6, 30), (8, 11, 5), "teal")).pitch(10, (0, 0, 24))
    head = ball((0, 13, 34), 6.4, "snow").stain(ball((0, 14, 38), (6, 5, 1.6), "teal")) + pose.eyes((3.2, 17.6, 35.6))
    beak = chain([(0, 17, 33), (0, 24, 32), (0, 26 + pose.bite, 29)], (2.6, 1.6, .8), "straw")
    span = 14 if pose.sleep else 30 - pose.stride / 3
    wing = sheet([(7, -4, 30), (7, 6, 31), (span * .6, 4, 37), (span, -2, 41), (span * .9, -7, 36), (span * .5, -6, 30)],
                 "teal", stripes("x", 6, 2), 1.2).roll(-pose.stride, about=(7, 0, 30))
    tail = sheet([(-4, -13, 22), (4, -13, 22), (0, -20, 18)], "teal", thickness=2)
    feet = legs(pose, [(3.6, 2), (-3.6, 2)], 12, 1.6, "stone+1")
    return Model(Model(body, head, beak, wing.pair(), tail).move(z=-4), feet).scale(.86)


def hopper(pose):  # medium, no element: a cliff penguin mid-hop, flippers out for balance, a crown of gold spikes
    body = blend([ball((0, 0, 10), (7, 6, 8)), ball((0, .6, 18), (4.6, 4.4, 5))], 2, "coal", stripes("z", 4, 1)).stain(
        ball((0, 4.4, 10), (5.4, 3, 8), "snow"))
    head = ball((0, 1, 24), 4.4, "coal") + eyes((2, 4.4, 24.6), "## .." if pose.hurt or pose.sleep else "r# ##",
                                               r="red3")
    beak = cone((0, 4.2, 23.2), (0, 8 + pose.bite, 22.6), 1.5, "tile")
    crest = Model([cone((1.6 * math.sin(a), 1 - 2.6 * math.cos(a) * .4, 26.6), (3.4 * math.sin(a), 1 - 3 * math.cos(a),
                                                                             32 - abs(a) * 1.6), 1.1, "gold")
                   for a in (-1.2, -.6, 0, .6, 1.2)])
    spread = -80 - pose.stride / 2 if not pose.sleep else -20
    flippers = ball((6, 0, 15), (1.1, 2.6, 6), "coal").stain(ball((6.4, 0, 10), (1, 2.4, 1.6), "snow")).roll(
        spread, about=(5.6, 0, 16)).pair()
    tail = cone((0, -4.4, 5), (0, -8, 2), 2, "coal")
    feet = ball((2.4, 2, 1), (1.8, 3, 1), "tile").pair()
    return body, head, beak, crest, flippers, tail, feet


for _index, _name, _build in [(11, "bulbkin", bulbkin), (12, "mudskip", mudskip), (13, "bramblehog", bramblehog),
                              (14, "dusk_bat", dusk_bat), (15, "starlet", starlet), (16, "zap_eel", zap_eel),
                              (17, "swiftlet", swiftlet), (18, "albatross", albatross), (19, "hopper", hopper)]:
    species(_index, _name, _build)
