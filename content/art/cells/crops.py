"""Plants that research brings, each through four frames: just harvested or sown, two stages of growth, then ripe."""
import numpy as np

from content.art.cells.ground import Ground
from content.art.cells.layout import cell
from tools.content.art import *


def tilled(rise, seed):
    """Dark soil in ridges from west to east, inside a rim of grass."""
    ground = Ground(rise=rise)
    furrow = (ground.v * 30) % 6
    ground.paint("soil2", ground.top).paint("soil1", furrow < 1.6).paint("soil3", (furrow > 3) & (furrow < 3.8))
    return ground.paint("grass1", (ground.u < .06) | (ground.u > .94) | (ground.v < .06) | (ground.v > .94))


def rows(plant, step=6, reach=10):
    return Model(plant.move(x, y) for x in range(-reach, reach + 1, step) for y in range(-reach, reach + 1, step))


def leaf_fan(centre, count, length, droop, radius, material):
    x, y, z = centre
    return Model(limb(centre, (x + length * np.cos(a), y + length * np.sin(a), z - droop), (radius, .3), material)
                 for a in np.linspace(0, 2 * np.pi, count, endpoint=False) + .4)


@cell("melon_patch", 4, rise=8)
def melon_patch(stage):
    ground = tilled(8, 1)
    if stage == 0:
        return ground.on(rows(ball((0, 0, 0), (1, 1, .6), "soil1"), 10)).picture
    vine = chain([(-10, -4, .5), (-4, 0, .8), (3, -3, .6), (10, 2, .8)], .6, "leaf")
    vines = Model(vine.move(y=y) for y in (-8, 0, 8))
    leaves = Model(ball((x, y + (x % 3), 1), 1.8 * (.5 + stage / 4), "leaf+1", clumps) for x in range(-9, 10, 6)
                   for y in (-8, 0, 8))
    melons = Model(ball((x, y, 2.4), (3.2, 2.4, 2.4), "leaf-1", stripes("x", 2, 1)) for x, y in
                   [(-6, -5), (5, 3), (-2, 7), (7, -7)]) if stage == 3 else None
    buds = Model(ball((x, y, 1.6), 1, "gold+1") for x, y in [(-6, -5), (5, 3), (-2, 7)]) if stage == 2 else None
    return ground.on(Model(vines.scale((1, 1, 1)), leaves, melons, buds)).picture


@cell("pumpkin_patch", 4, rise=10)
def pumpkin_patch(stage):
    ground = tilled(10, 2)
    if stage == 0:
        return ground.on(rows(limb((0, 0, 0), (0, 0, 1.4), .5, "soil1"), 7)).picture
    size = [0, .5, .8, 1][stage]
    leaf = ball((0, 0, 1.6), (3, 3, 1.4), "leaf", clumps).scale(size)
    gourd = Model(ball((x, 0, 3), (1.6, 3.2, 3), "ember+1") for x in (-1.6, 0, 1.6)) + limb((0, 0, 5.6), (.6, .5, 7.2), .5, "wood")
    plant = leaf + (gourd.move(x=2.5, y=1.5) if stage == 3 else None)
    return ground.on(rows(plant, 9, 9)).picture


@cell("taro_patch", 4, rise=14)
def taro_patch(stage):
    """A wet bed of broad, heart-shaped leaves; at the end the corms are pulled."""
    ground = Ground(rise=14).grass()
    wet = (np.abs(ground.u - .5) < .42) & (np.abs(ground.v - .5) < .42)
    ground.paint("soil1", wet).sea(0, wet & (ground.noise(93) > .25)).paint("teal2", wet & (ground.noise(94) > .6))
    if stage == 0:
        return ground.picture
    size = [0, .5, .8, 1][stage]
    leaf = hull([(0, 0, 8), (4, -2, 10), (4, 2, 10), (6, 0, 9), (2, 0, 11)], "leaf").scale(size, about=(0, 0, 0))
    stem = limb((0, 0, 0), (3 * size, 0, 9 * size), .4, "leaf+1")
    plant = stem + leaf + (stem + leaf).turn(140) + (stem + leaf).turn(250)
    corms = Model(ball((x, 3, .6), (1.4, 1.2, 1), "plum+1") for x in (-1.5, 1.5)) if stage == 3 else None
    return ground.on(rows(Model(plant, corms), 9, 9)).picture


def palm(stage, fruit):
    if stage == 0:
        return cylinder((0, 0, 0), (0, 0, 4), 2.2, "bark", planks).stain(cylinder((0, 0, 3.9), (0, 0, 5), 1.6, "sand+1"))
    height = [0, 10, 18, 24][stage]
    trunk = chain([(0, 0, 0), (1.5, 0, height * .5), (4, 0, height)], (1.8, 1.1), "bark", stripes("z", 2, 1))
    fronds = leaf_fan((4, 0, height), 7, 4 + height / 3, 3 + height / 8, 1.8, "leaf")
    nuts = Model(ball((4 + dx, dy, height - 1.6), 1.5, fruit) for dx, dy in [(1.2, 0), (-.6, 1), (-.6, -1)])
    return Model(trunk, fronds, nuts if stage == 3 else None)


@cell("coconut_palm", 4, rise=32)
def coconut_palm(stage):
    return Ground(rise=32).sand().on(palm(stage, "soil+1")).picture


def conifer(stage):
    if stage == 0:
        stump = cylinder((0, 0, 0), (0, 0, 4), 2.8, "bark", planks).stain(cylinder((0, 0, 3.9), (0, 0, 5), 2.2, "sand"))
        return stump + Model(cone((x, y, 0), (x, y, 2), 1, "pine+1") for x, y in [(-5, 3), (4, 5)])
    size = [0, .45, .75, 1][stage]
    trunk = cylinder((0, 0, 0), (0, 0, 8), 1.6, "bark", planks)
    tiers = Model(cone((0, 0, z), (0, 0, z + 11), r, "pine", clumps) for z, r in [(5, 9), (12, 7.4), (19, 5.4)])
    return (trunk + tiers + (ball((3, 6, 14), .9, "bark") if stage == 3 else None)).scale(size)


@cell("sea_pine", 4, rise=30)
def sea_pine(stage):
    return Ground(rise=30).grass().on(conifer(stage)).picture


@cell("mango_tree", 4, rise=30)
def mango_tree(stage):
    ground = Ground(rise=30).grass()
    if stage == 0:
        return ground.on(Model(limb((0, 0, 0), (x, y, 6), .8, "wood") for x, y in [(1, 1), (-1.5, .5)])).picture
    size = [0, .5, .78, 1][stage]
    trunk = limb((0, 0, 0), (0, 0, 12), (2.4, 1.6), "wood", planks) + limb((0, 0, 9), (5, 2, 15), 1, "wood")
    crown = Model(ball(c, r, "leaf-1", clumps) for c, r in [((0, 0, 20), 9), ((-6, 2, 16), 6), ((6, -1, 16), 6.5),
                                                             ((2, 5, 15), 5)])
    fruit = Model(ball(c, (1.6, 1.6, 2.1), "gold+1").stain(ball((c[0], c[1] + 1, c[2] + 1), 1.1, "red+1")) for c in
                  [(5, 8, 16), (-5, 7, 14), (8, 4, 18), (-1, 10, 19), (2, 9, 12)]) if stage == 3 else None
    blossom = Model(ball(c, .9, "plaster+1") for c in [(4, 7, 15), (-5, 6, 14), (-2, 9, 19)]) if stage == 2 else None
    return ground.on(Model(trunk, crown, fruit, blossom).scale(size)).picture


@cell("bamboo", 4, rise=34)
def bamboo(stage):
    ground = Ground(rise=34).grass()
    spots = [(-6, -4), (-2, 3), (3, -6), (6, 2), (0, -1), (-7, 5), (5, 7)]
    if stage == 0:
        return ground.on(Model(cylinder((x, y, 0), (x, y, 2), 1.1, "leaf+1").stain(
            cylinder((x, y, 1.9), (x, y, 2.2), .8, "sand+1")) for x, y in spots)).picture
    height = [0, 12, 22, 32][stage]
    canes = Model(cylinder((x, y, 0), (x + .6, y, height - (i % 3) * 3), 1, "leaf+1", stripes("z", 6, 1))
                  for i, (x, y) in enumerate(spots))
    tufts = Model(leaf_fan((x + .6, y, height - (i % 3) * 3), 4, 4, 1.5, 1, "leaf") for i, (x, y) in enumerate(spots))
    return ground.on(Model(canes, tufts)).picture
