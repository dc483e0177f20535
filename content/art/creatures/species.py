"""The sheets of the species; layout.py says what a sheet holds. A row of the species table names its sheet.

Each species is built once from a few solids, facing +y and standing on the origin, from a `Pose` that says how far
its legs swing, whether it bites, flinches or sleeps. `species` turns that into the eight cells. Colours tell the
element: plain greys and white for none, ember for flame, sea for water, teal and leaf for wind, soil and stone for
stone, gold for thunder. Outlines tell the species apart.
"""
import math
import tomllib
from pathlib import Path
from typing import NamedTuple

import numpy as np

from content.art.creatures.layout import POSES, creature, standing
from tools.content.art import *

#: The size class of each sheet, as the species table gives it.
SIZES = {row["image"]: row["size"] for row in tomllib.loads(
    (Path(__file__).resolve().parents[2] / "tables/species.toml").read_text()).values()}
#: How tall a creature of each class stands, and the share of its width that counts towards that: a long, low one
#: fills its class by its length.
TALL = {"small": 20, "medium": 32, "large": 52}
LENGTH_SHARE = .6


class Pose(NamedTuple):
    stride: float = 0  # degrees that legs and wings swing
    bite: bool = False  # the lunge: mouth open, body forward
    hurt: bool = False
    sleep: bool = False

    def eyes(self, point, open_rows="o# ##"):
        """Open eyes, or shut ones when hurt or asleep."""
        return eyes(point, "## .." if self.hurt or self.sleep else open_rows)


def posed(build, cell):
    pose = Pose(stride=24 if "step" in cell else 0, bite="attack" in cell, hurt=cell == "hurt", sleep=cell == "sleep")
    model = Model(build(pose))
    if pose.bite:
        model = model.pitch(-12).move(y=2)
    if pose.hurt:
        model = model.pitch(10).move(y=-1)
    if "step" in cell:
        model = model.move(z=1)
    if pose.sleep:
        model = model.scale((1.05, 1.05, .82))
    return model.turn(160 if cell.startswith("back") else -20)


def fitted(build, size):
    """How much to grow a species so that its front view fills its size class, and still leaves the cell room for
    its lunge. A small one that is already larger keeps its size; a larger one may shrink a little towards its class."""
    rows, columns = render(posed(build, "front")).mask.nonzero()
    bulk = max(np.ptp(rows) + 1, LENGTH_SHARE * (np.ptp(columns) + 1))
    room = 2.2
    for cell in POSES:
        shown = standing(posed(build, cell))
        rows, columns = shown.mask.nonzero()
        left, right = shown.origin[0] - columns.min(), columns.max() + 1 - shown.origin[0]
        room = min(room, 38 / max(left, 1), 38 / max(right, 1), 57 / (shown.origin[1] - rows.min()))
    return min(max(1 if size == "small" else .9, TALL[size] / bulk), room)


def reach(picture):
    """How far the picture reaches right of its origin."""
    return int(picture.mask.any(axis=0).nonzero()[0].max()) + 1 - picture.origin[0]


def species(index, name, build):
    size = SIZES[name]

    def draw(cell):
        shown = standing(posed(build, cell).scale(fitted(build, size)))
        if cell == "hurt":
            # A flinch draws back, never out: the last of three foes has no more room at the stage's right edge than
            # its standing pose takes, and a spread wing thrown back would pass it.
            over = reach(shown) - reach(draw("front"))
            if over > 0:
                shown = shown.anchored(shown.origin[0] + over, shown.origin[1])
        return shown
    creature(index, name, draw=draw)


def legs(pose, spots, top, radius, material, length=None):
    """Legs that hang from `top` at each x, y of `spots`, swinging in opposite pairs."""
    parts = []
    for number, (x, y) in enumerate(spots):
        swing = pose.stride * (1 if (number + (x > 0)) % 2 else -1)
        bottom = top - (length or top)
        leg = limb((x, y, top), (x, y, bottom + radius * .6), radius, material)
        parts.append(leg.pitch(0 if pose.sleep else swing, about=(x, y, top)))
    return Model(*parts)


def puffin(pose):  # small, no element: a round sea bird with a big striped bill, white cheeks and orange feet
    body = ball((0, 0, 9), (5, 5.5, 7), "coal", stripes("z", 3, 1)).stain(ball((0, 4, 7), (4.6, 3.5, 6), "snow"))
    head = ball((0, 2, 17), 4.2, "coal").stain(ball((0, 3, 16.6), (4.8, 3.6, 3.2), "snow"))
    # From behind, the white of its cheeks shows on either side of the black crown.
    head = head.stain(ball((3.4, .6, 16.4), (1.8, 2.8, 2.4), "snow").pair()) + pose.eyes((1.8, 5.3, 18))
    # The bill is the puffin's own: tall, flat and triangular, grey at the root, then gold, then a red tip.
    gape = .8 * pose.bite
    bill = [(x, y, z) for x in (-1.8, 1.8) for y, z in [(4.4, 18.6), (4.4, 13.6)]] + [
        (x, y, z) for x in (-.9, .9) for y, z in [(7.4, 17.4), (10.4, 14.8 + gape), (8.2, 13.2)]]
    beak = hull(bill, "tile", stripes("y", 2.2, .8)).stain(box((-2, 4, 12), (2, 6, 20), "stone+1")).stain(
        box((-2, 6, 12), (2, 7, 20), "gold+1"))
    wings = ball((5, -1, 10), (1.4, 4, 5), "coal", stripes("z", 2, 1)).roll(-10 - pose.stride, about=(5, 0, 14)).pair()
    tail = cone((0, -4.5, 6), (0, -8.4, 4.6), 2.2, "coal").stain(ball((0, -8, 4.8), 1.2, "stone"))
    feet = legs(pose, [(-2, 1), (2, 1)], 3, 1.1, "ember") + ball((2, 2.4, .6), (1.4, 2, .6), "ember").pair()
    return body, head, beak, wings, tail, feet


def kit(pose):  # small, flame: a fox cub with big ears and a torch of a tail
    head = ball((0, 3, 10), 5, "ember").stain(ball((0, 7, 7.5), 3, "plaster+1")) + pose.eyes((2.8, 6.6, 11))
    head += limb((2.7, 2.5, 13), (4.6, 2.5, 20), (1.9, .3), "ember").pair() + ball((0, 8, 8.6), .9, "coal")
    tail = chain([(0, -6, 6), (1, -10, 11), (1, -10, 17)], (1.2, 3, .3), "ember").stain(ball((1, -10, 17), 4, "gold+1"))
    return ball((0, -2, 5), (3.6, 5, 3.8), "ember"), head, tail, legs(pose, [(2, 1), (-2, 1), (2, -5), (-2, -5)], 4,
                                                                       1.3, "red")


def newt(pose):  # small, water: long and low, a wide head, a finned tail that curls
    body = ball((0, -1, 4), (3.2, 7, 2.6), "sea", spots).stain(ball((0, 0, 2), (3, 6, 1.2), "ice+1"))
    head = ball((0, 7, 5), (4.6, 3.6, 2.8), "sea") + pose.eyes((2.6, 8.4, 7), "o# ##")
    head += ball((0, 9.5, 4 - pose.bite), (3, 1, .6), "blue")
    tail = chain([(0, -7, 4), (2, -12, 4), (5, -14, 5), (6, -12, 6)], (2, 1.4, .8, .3), "sea")
    fin = hull([(0, -4, 5), (0, -9, 5), (0, -6, 8), (.3, -4, 5), (.3, -9, 5), (.3, -6, 8)], "teal")
    return body, head, tail, fin, legs(pose, [(3.4, 4), (-3.4, 4), (3.4, -5), (-3.4, -5)], 3.5, 1, "sea", 3.5)


def moth(pose):  # small, wind: a furry body between four broad wings, feathered feelers
    flap = 35 + pose.stride * 1.5 if not pose.sleep else 80
    body = ball((0, 0, 12), (2.6, 2.6, 5), "plaster", clumps) + ball((0, 1, 18), 2.8, "plaster") + pose.eyes(
        (1.5, 3.4, 18.6))
    # Taller than wide, so that the third of three foes keeps within the battle stage.
    wing = ball((5.4, -1, 15.6), (4.9, .8, 5.6), "teal", stripes("x", 3, 1)).stain(
        ball((5.8, -1, 16.6), 1.8, "leaf+1"))
    low = ball((4.2, -1, 9), (3.3, .7, 3.4), "leaf")
    feelers = chain([(.8, 2, 20.5), (2.5, 4, 24), (4.5, 3, 25)], (.4, .3, .6), "plaster").pair()
    feet = legs(pose, [(1, 1), (-1, 1)], 8, .5, "plaster", 3)
    return body, Model(wing, low).roll(-flap + 35, about=(1, 0, 14)).pair(), feelers, feet


def boar(pose):  # medium, stone: a bristly wedge of a body, a flat snout and curved tusks
    body = ball((0, -2, 12), (7, 11, 8), "soil", clumps).stain(limb((0, -10, 21), (0, 6, 21), 3, "stone"))
    head = ball((0, 9, 11), (6, 5, 6), "soil") + cylinder((0, 12, 9), (0, 15.5, 9), 3, "soil+1")
    head += ball((0, 15.6, 9), (2.6, .6, 2.2), "tan") + pose.eyes((3.2, 12.6, 13.5))
    tusks = chain([(2.6, 14, 7), (3.6, 16, 8), (3.6, 16.6, 11)], (1, .7, .3), "plaster+1").pair()
    ears = cone((3.4, 7, 15), (5.4, 6, 19.5), 2, "soil").pair()
    tail = chain([(0, -12, 15), (0, -14, 13), (1, -14.5, 11)], .6, "soil")
    mane = Model(cone((0, y, 19 - abs(y + 2) / 5), (0, y - 2, 25 - abs(y + 2) / 4), 1.8, "stone+1") for y in
                 range(-10, 8, 3))
    return body, mane, head.pitch(-8 * pose.bite, (0, 8, 10)), tusks, ears, tail, legs(
        pose, [(4, 5), (-4, 5), (4, -8), (-4, -8)], 7, 2, "stone")


def ram(pose):  # large, thunder: a storm cloud of gold wool on thin legs, with horns that coil
    # A broad cloud, flat underneath and heaped in puffs along the top, carried high on thin legs like a table, so
    # that it reads wide and light beside the round, heavy beasts; its horns coil beside the head in front of it.
    puffs = [(x, y, 27, 5.6) for x in (-9, -3, 3, 9) for y in (-7, 2)] + [
        (-5, -3, 32, 5.4), (5, -3, 32, 5.4), (0, -5, 34, 5), (11, -3, 30, 4), (-11, -3, 30, 4)]
    wool = blend([ball((x, y, z), r) for x, y, z, r in puffs], 1, "gold", clumps).above(21).stain(
        box((-18, -24, 19), (18, 16, 23.4), "gold-1"))
    head = ball((0, 14, 28), (3.8, 5, 5.2), "coal") + cone((0, 17, 27), (0, 20.6, 23.4 - 2 * pose.bite), 2.8, "coal")
    head += pose.eyes((2.6, 17.6, 29.4))
    coil = [(2.6, 13, 32)] + [(7 + 5.4 * (1 - t / 9) * math.sin(t), 13 + 3 * t / 6.4, 28 + 5.4 * (1 - t / 9) * math.cos(t))
                              for t in np.linspace(-.6, 5.6, 10)]
    horn = chain(coil, (2.2, 2.2, 2, 1.9, 1.7, 1.5, 1.3, 1.1, .9, .7, .5), "straw", stripes("y", 2, 1))
    # A bolt zigzags up out of the top of the cloud, across the view from either side.
    bolt = chain([(0, -10, 36), (-2.6, -10.6, 41.6), (2.6, -11.4, 43), (-.6, -12, 50.4)], (1.2, 1.3, 1.1, .4), "gold4")
    feet = legs(pose, [(6, 4), (-6, 4), (6, -9), (-6, -9)], 22, 1.4, "coal")
    return Model(wool, Model(head, horn.pair()).pitch(-10 * pose.bite, (0, 12, 24)), bolt, feet).scale(.8)


def pincher(pose):  # small, stone: a rock crab, knobbly, high on bent legs, its claws up, one of them great
    shell = ball((0, 0, 11), (7.6, 5.6, 3.6), "soil+1", spots).stain(ball((0, 1.4, 13.4), (5, 2.6, 1.4), "soil+2"))
    shell += Model(ball((x, y, 13.6), 1, "stone+1") for x, y in [(-3.4, -1.4), (2.6, -2.2), (-.4, -3)])
    stalks = limb((2, 4, 13), (2.8, 4.6, 18.6), .5, "stone").pair() + ball((2.8, 4.8, 19), 1.2, "coal").pair()
    stalks += eyes((2.8, 5.9, 19.2), "o")
    lift = 3 * pose.bite
    big = limb((5.2, 4, 10.6), (8.4, 7, 12 + lift), 1.1, "stone") + ball((8.6, 8, 14.4 + lift), (3.4, 2.4, 3.4),
                                                                           "stone+1")
    big = big.stain(ball((8.6, 8.4, 17.2 + lift), (2.6, 2, 1.2), "coal")).cut(
        box((5.6, 7.6, 15 + lift), (12, 12, 16.2 + lift)))
    small = limb((-5, 4, 10.2), (-7.4, 6.6, 11 + lift / 2), .8, "stone") + ball((-7.6, 7.4, 12.4 + lift / 2), (1.8, 1.6, 2),
                                                                          "stone+1")
    feet = []
    for i in range(3):
        y = 2.4 - 2.8 * i
        knee, foot = (10.4, y - .8 * i, 12.6), (12.4, y - 1.4 * i, .6)
        feet.append(limb((6, y, 10.6), knee, .85, "stone") + limb(knee, foot, .7, "stone-1"))
    feet = Model(feet).pitch(0 if pose.sleep else pose.stride / 4, (0, 0, 10))
    return shell, stalks, big, small, feet, feet.mirror()


def skua(pose):  # medium, wind: a hunched robber gull, long hooked beak, wings held wide
    body = ball((0, 0, 16), (5, 9, 6), "moss").stain(ball((0, 4, 13), (4, 5, 4), "plaster")).pitch(20, (0, 0, 16))
    head = ball((0, 9, 23), 4.4, "moss") + pose.eyes((2.4, 12, 24.5))
    beak = chain([(0, 12, 22.5), (0, 16, 22), (0, 17, 20.6)], (1.3, .9, .4), "gold")
    wing = hull([(4, -3, 21), (4, 5, 21), (16, 2, 24), (18, -4, 21), (4, -4, 18), (14, -3, 20)], "teal",
                stripes("x", 4, 1)).roll(pose.stride, about=(4, 0, 20))
    tail = hull([(-2, -8, 14), (2, -8, 14), (0, -14, 12), (0, -8, 15)], "moss")
    return body, head, beak, wing.pair(), tail, legs(pose, [(2, 1), (-2, 1)], 11, 1, "gold")


def glowbug(pose):  # small, thunder: a firefly that hovers on raised wings, its lantern of a tail hanging lit below
    flap = 40 if pose.sleep else 84 + pose.stride
    thorax = ball((0, 1.4, 12), (2.2, 2.6, 2.2), "coal", stripes("y", 2, 1))
    head = ball((0, 4.4, 12), 2.3, "coal") + pose.eyes((1.2, 6.3, 12.6), "o#")
    lamp = ball((0, -1.6, 7), (3.4, 3.6, 3.6), "gold4" if not pose.sleep else "straw3").stain(
        box((-5, -9, 8.6), (5, 9, 9.2), "gold") + box((-5, -9, 6), (5, 9, 6.6), "gold"))
    feelers = chain([(.8, 5.6, 13.6), (2.6, 8, 16.6), (4.6, 7, 19)], (.45, .35, .25), "coal").pair() + ball(
        (4.6, 7, 19), .8, "gold4" if not pose.sleep else "straw").pair()
    wing = ball((2.2, -.4, 18), (1.8, .4, 6.4), "glass+1").stain(ball((2.2, -.4, 14.4), (.5, 1, 3.4), "glass"))
    hind = ball((2, -1.6, 16.6), (1.6, .4, 4.4), "glass").roll(-18, about=(.6, -1.6, 12))
    jaws = cone((.8, 6, 11), (1 - pose.bite, 7.6, 10), .6, "coal").pair()
    feet = legs(pose, [(1.6, 2.4), (-1.6, 2.4)], 10.4, .45, "coal", 3.6)
    return thorax, head, lamp, feelers, Model(wing, hind).roll(-flap + 30, about=(.6, 0, 12.6)).pair(), jaws, feet


def pup(pose):  # medium, water: a long spotted seal pup propped on its front flippers, head up, whiskered, tail raised
    body = chain([(0, -16, 4), (0, -8, 6), (0, 0, 9), (0, 5, 14)], (2.6, 5.6, 6.4, 5), "sea", spots).stain(
        ball((0, 4, 9), (5, 4, 6), "ice+1") + Model([ball((3 * s, y, z), 1.4, "blue") for s, y, z in
                                                     [(1, -9, 10), (-1, -5, 12), (1, -2, 13), (-1, -12, 8), (0, -7, 12)]]))
    head = ball((0, 8, 20), (4.6, 4.6, 4.4), "sea+1") + ball((0, 11.4, 18.6 - pose.bite), (2.4, 1.6, 1.6), "ice+1")
    head += pose.eyes((2.2, 11.4, 21.2), "o# ##") + ball((0, 12.8, 19.6), .8, "night")
    head += chain([(2, 12.2, 18.6), (5, 13, 19), (7, 12.6, 20)], (.3, .25, .2), "ice+1").pair()
    flipper = hull([(4.6, 5, 1), (9, 9, 0), (8, 4, 0), (4.6, 3, 6)], "sea").pitch(pose.stride / 3, (5, 4, 3))
    tail = hull([(0, -17, 4), (5, -22, 8), (-5, -22, 8), (0, -18, 6)], "teal")
    return body, head.pitch(-10 * pose.sleep, (0, 5, 15)), flipper.pair(), tail


def mossback(pose):  # large, stone: a low tortoise that carries a hill of moss and a whole young tree on its back
    shell = ball((0, 0, 14), (17, 19, 11), "moss", clumps).above(8).stain(ball((0, 0, 25), 7, "grass+1"))
    rim = cylinder((0, 0, 7), (0, 0, 10), 17.5, "stone", courses)
    neck = limb((0, 14, 11), (0, 22, 16), 4.2, "stone").pitch(-12 * pose.bite, (0, 14, 11))
    head = ball((0, 24 + 2 * pose.bite, 17), (5, 6, 4.4), "stone") + pose.eyes((3.4, 27 + 2 * pose.bite, 18.5))
    sway = pose.stride / 8
    trunk = chain([(1, 0, 23), (2, 0, 33), (1, 1, 42)], (2.2, 1.4, 1), "bark").roll(sway, about=(0, 0, 23))
    crown = blend([ball((1, 1, 47), (9, 8, 6)), ball((-4, 0, 44), 5), ball((6, 2, 44), 5)], 2, "leaf", clumps)
    crown = crown.stain(Model([ball((x, y, z), 1.2, "red") for x, y, z in [(4, 7, 46), (-3, 6, 44), (1, 7, 50)]]))
    feet = legs(pose, [(11, 10), (-11, 10), (11, -10), (-11, -10)], 9, 3.8, "stone")
    if pose.sleep:
        neck, head = neck.move(y=-6, z=-4), head.move(y=-8, z=-5)
    return Model(shell, rim, neck, head, trunk, crown.roll(sway, about=(0, 0, 23)), feet).scale(.85)


for _index, _name, _build in [(0, "puffin", puffin), (1, "kit", kit), (2, "newt", newt), (3, "moth", moth),
                              (4, "boar", boar), (5, "ram", ram), (6, "pincher", pincher), (7, "skua", skua),
                              (8, "glowbug", glowbug), (9, "pup", pup), (10, "mossback", mossback)]:
    species(_index, _name, _build)
