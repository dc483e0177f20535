"""Ground, water and what grows; layout.py says what the frames show, ground.py how cells join."""
import numpy as np

from content.art.cells.ground import Ground, coast_reach
from content.art.cells.layout import BEACH_FRAMES, HEIGHTS, JOINS, cell, cliff
from tools.content.art import *


@cell("sea", 2, rise=0)
def sea(wave):
    return Ground().sea(wave).picture


@cell("beach", BEACH_FRAMES, rise=0)
def beach(frame):
    ground = Ground()
    if frame == "dry":
        return ground.sand().picture
    coast, wave = frame
    return ground.shore(coast_reach(ground, coast), wave).picture


@cell("river", JOINS, rise=0)
def river(sides):
    ground = Ground().grass()
    far = ground.course(sides) + .02 * ground.noise(51, largest=2)
    ground.paint("grass1", far < .27).paint("sand2", far < .25).paint("soil2", far < .22)
    return ground.paint("clear", far < .2).picture


@cliff("cliff")
def cliff_faces(level):
    """Earth banded with rock, under a lip of turf."""
    drop = HEIGHTS[level]
    ground = Ground(rise=0, drop=HEIGHTS[-1] + 1)
    picture, x, y = ground.picture, ground.x, ground.y
    across = x + .5 - 30
    below = y + .5 - 30 + abs(across) / 2
    face = (below >= 0) & (below < drop)
    left = face & (across < 0)
    # Strata follow each face's slope, so they read as layers of rock.
    layer = below + 0.6 * np.sin(across * .35) + np.where(across < 0, 0, 1.5)
    picture.fill("soil2", left).fill("soil1", face & ~left)
    picture.fill("stone2", left & (layer % 7 > 4.2)).fill("stone1", face & ~left & (layer % 7 > 4.2))
    picture.fill("soil3", left & (layer % 7 > 3.4) & (layer % 7 < 4.2))
    cracks = (np.abs((across * 1.7 + layer * .4) % 9 - 4.5) < .5) & (layer % 7 < 3.4)
    picture.fill("soil1", left & cracks).fill("soil0", face & ~left & cracks)
    picture.fill("grass1", face & (below < 1.5)).fill("grass0", face & (below >= 1.5) & (below < 2.3) & (np.sin(across) > 0))
    return picture.fill("soil0", face & (below >= drop - 1))


@cell("grass", rise=2)
def grass():
    return Ground(rise=2).grass().picture


def _path(sides, edge, inner, speck):
    ground = Ground().grass()
    far = ground.course(sides) + .018 * ground.noise(61, largest=3)
    ground.paint("grass1", far < .2).paint(edge, far < .185).paint(inner, far < .16)
    return ground.paint(speck, (far < .15) & ground.dashes(62, 8, 1)).paint(edge, (far < .14) & ground.dashes(63, 5, 2))


@cell("road", JOINS, rise=0)
def road(sides):
    return _path(sides, "soil3", "sand2", "sand1").picture


@cell("paved_road", rise=0)
def paved_road():
    """Cobbles over the whole cell, laid along the cells' own axes, so that a highway joins up whichever way it runs."""
    ground = Ground()
    ground.paint("stone3", ground.top)
    joints = (ground.a % 10 < 1.5) | ((ground.b + 5 * (ground.a // 10 % 2)) % 10 < 1.5)
    return ground.paint("stone2", joints).paint("stone4", ground.dashes(64, 5, 1) & ~joints).picture


@cell("rail", rise=0)
def rail():
    ground = Ground().grass()
    far = np.abs(ground.u - .5)
    ground.paint("stone1", far < .23).paint("stone2", far < .21).paint("stone3", (far < .21) & ground.dashes(65, 9, 1))
    sleeper = (far < .19) & ((ground.v * 30) % 5 < 2)
    ground.paint("wood1", sleeper).paint("wood2", sleeper & ((ground.v * 30) % 5 < 1))
    rails = np.abs(far - .1) < .022
    return ground.paint("steel1", rails).paint("steel3", rails & (ground.u < .5)).picture


@cell("bridge", rise=8)
def bridge():
    """Planks across a river that runs from west to east, whose water stays clear."""
    ground = Ground(rise=8).grass()
    far = ground.course("we") + .02 * ground.noise(51, largest=2)
    ground.paint("grass1", far < .27).paint("sand2", far < .25).paint("soil2", far < .22).paint("clear", far < .2)
    deck = box((-7, -16, 0), (7, 16, 2.5), "wood", boards)
    rails = (box((-7.5, -15, 2.5), (-6, 15, 6), "wood-1") + limb((-7, -14, 6), (-7, 14, 6), .9, "wood")).pair()
    posts = Model(cylinder((x, y, -4), (x, y, 1), 1.3, "wood-1") for x in (-6, 6) for y in (-6, 6))
    return ground.on((deck + rails.mirror() + posts).move(z=1), shadow=False).picture


def bush(stage):
    leaves = Model(ball(c, r, "leaf", clumps) for c, r in [((0, 0, 6), 6), ((-4, 3, 4), 4.5), ((4, 2, 4), 4.5)])
    leaves = leaves.scale((.45 + .18 * stage,) * 3)
    berries = [(3, 5, 7), (-2, 5.5, 5), (5, 3, 4), (-5, 5, 3), (1, 3, 10), (-4, 1, 8)]
    outside = [(x * 1.2, y * 1.2, 6 + (z - 6) * 1.2) for x, y, z in berries]
    fruit = Model(ball(c, 1.6, "red+1") for c in outside) if stage == 3 else None
    flowers = Model(ball(c, 1.1, "plaster+1") for c in outside[::2]).scale(.81) if stage == 2 else None
    return Model(leaves, fruit, flowers)


@cell("berry_bush", 4, rise=10)
def berry_bush(stage):
    ground = Ground(rise=10).grass()
    if stage == 0:
        return ground.on(Model(limb((x, y, 0), (x * 1.6, y * 1.6, 4), .7, "wood") for x, y in
                               [(0, 1), (1.5, -1), (-1.5, -.5)])).picture
    return ground.on(bush(stage)).picture


def tree(stage):
    """A timber tree as it grows; stage 0 is a sapling, what a lot shows while planted or after a felling."""
    if stage == 0:
        stem = limb((0, 0, 0), (0, 0, 7), (.8, .5), "wood")
        tuft = [((0, 0, 8), 2), ((-2, 1, 5.5), 1.6), ((2, -1, 6), 1.6)]
        return stem + Model(ball(c, r, "leaf+1", clumps) for c, r in tuft)
    size = [0, .45, .72, 1][stage]
    trunk = limb((0, 0, 0), (0, 0, 18), (2.6, 1.6), "wood", planks)
    crown = [((0, 0, 27), 8), ((-6, 3, 20), 6.5), ((5, -5, 20), 6.5), ((4, 4, 19), 6), ((-4, -4, 24), 6)]
    crown = Model(ball(c, r, "leaf", clumps) for c, r in crown)
    return (trunk + crown).scale(size)


@cell("timber_tree", 4)
def timber_tree(stage):
    return Ground(rise=30).grass().on(tree(stage)).picture


@cell("field", 4, rise=6)
def field(stage):
    """Furrows that run from west to east, then shoots, leaves and ripe corn on them."""
    ground = Ground(rise=6)
    furrow = (ground.v * 30) % 5
    ground.paint("soil2", ground.top).paint("soil1", furrow < 1.4).paint("soil3", (furrow > 2.5) & (furrow < 3.3))
    ground.paint("grass1", (ground.u < .05) | (ground.u > .95) | (ground.v < .05) | (ground.v > .95))
    if stage == 0:
        return ground.picture
    plant = {1: limb((0, 0, 0), (0, 0, 2), .6, "leaf+1"),
             2: ball((0, 0, 2.5), (1.6, 1.6, 2.6), "leaf", clumps),
             3: ball((0, 0, 2.5), (1.8, 1.8, 3.2), "straw+1", thatch) + ball((.5, .5, 5.4), 1.1, "straw+1")}[stage]
    rows = Model(plant.move(x, y) for x in range(-11, 12, 5) for y in range(-10, 12, 5))
    return ground.on(rows).picture


@cell("boulder", rise=10)
def boulder():
    rock = blend([ball((0, 0, 3), (8, 7, 7)), ball((-3, 2, 7), 5), ball((3, -2, 6), 4.5)], 2, "stone", clumps)
    pebble = ball((8, 8, 0), (3, 2.5, 2.5), "stone+1") + ball((-8, 7, 0), 2, "stone")
    return Ground(rise=10).grass().on(rock + pebble).picture


@cell("removal", rise=0)
def removal():
    """Cleared ground, as the removal tool leaves it: raked soil inside a dashed red rim."""
    ground = Ground(rise=0).grass()
    inner = (abs(ground.u - .5) < .42) & (abs(ground.v - .5) < .42)
    rake = (ground.v * 30) % 4
    ground.paint("soil2", inner).paint("soil1", inner & (rake < 1)).paint("soil3", inner & (rake > 2.4) & (rake < 3))
    rim = inner & ((abs(ground.u - .5) > .36) | (abs(ground.v - .5) > .36))
    dash = ((ground.u + ground.v) * 12) % 2 < 1.2
    return ground.paint("red2", rim & dash).paint("red3", rim & dash & (ground.y < 13)).picture
