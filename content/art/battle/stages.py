"""The scenery of battles. The stage is 240 x 112 pixels, under a sky that the game paints by the time of day.

A stage has up to four layers, which a row of the stages table names. Each function declares one, and can decorate its
painter. The far, ground and near layers scroll, so their left and right edges must join.
"""
import random

import numpy as np

from content.art.far_scenery import CACTUS, PALM, PINE, SAIL, SNOW_PINE, laps, sprite
from tools.content.art import *


def far(number, name, draw=None, height=43):
    """The skyline, standing on the horizon, 43 pixels from the top. The sky shows through it. A skyline that hides the
    sky is taller, so that it also covers the 30 rows of sky that a tall screen adds above the stage."""
    return BATTLE_FAR.set(number, name).animation(0, name, size=(240, height), origin=(0, height), draw=draw)


def ground(number, name, draw=None):
    """From the horizon to the bottom, opaque and calm: the wild creatures stand on it."""
    return BATTLE_GROUND.set(number, name).animation(0, name, size=(240, 70), draw=draw)


def left(number, name, draw=None):
    """What the companions stand on when that is not the ground, such as a deck or a bank: the bottom 31 pixels."""
    return BATTLE_LEFT.set(number, name).animation(0, name, size=(240, 32), draw=draw)


def near(number, name, draw=None):
    """A low fringe along the bottom, in front of everyone."""
    return BATTLE_NEAR.set(number, name).animation(0, name, size=(240, 16), origin=(0, 16), draw=draw)









#: Small trees for the distant slopes: a round crown and a pine, each standing on its bottom row.
GROVE = [grid("""
    ..000..
    .04330.
    0433320
    0332220
    .02220.
    ..010..
    ...0...
""", ramp="leaf"), grid("""
    ..0..
    .030.
    .030.
    03320
    03220
    ..1..
""", ramp="pine")]


@far(0, "hills")
def hills():
    skyline = Picture((240, 43)).ridge(30, 20, "pine3", bumps=3, seed=11, crest="pine4")
    skyline.speckle("pine2", .02, where=skyline.pixels[..., 1] == skyline.pixels[40, 0, 1], seed=1)
    skyline.ridge(36, 12, "leaf2", bumps=5, seed=3, crest="leaf3")
    skyline.scatter(GROVE, 9, top=29, bottom=31, seed=5)
    return skyline.ridge(41, 5, "grass2", bumps=7, seed=6, crest="grass3")


@ground(0, "meadow")
def meadow():
    field = Picture((240, 70)).bands(["grass3", "grass3", "grass2", "grass2", "grass2", "grass1"], dither=.9)
    ys = field.coordinates()[1]
    field.speckle("grass4", .012, where=ys < 30, length=2, seed=2).speckle("grass1", .02, where=ys >= 20, length=3)
    return field.speckle("gold4", .002, where=ys >= 24, seed=5).speckle("plaster4", .002, where=ys >= 30, seed=9)


@near(0, "tufts")
def tufts():
    fringe = Picture((240, 16))
    blade = grid("""
        ..3....3..
        ..23..32..
        .3.2332.3.
        .2322223..
        3222222223
        1222112221
    """, {"1": "grass1", "2": "grass2", "3": "grass3"})
    fringe.scatter([blade, blade.flipped()], 22, top=8, bottom=10, seed=4)
    return fringe.rect(0, 15, 240, 1, "grass1")


@ground(1, "water")
def water():
    sea = Picture((240, 70)).bands(["sea3", "sea2", "sea2", "sea1", "sea1", "sea0"], dither=.5)
    ys = sea.coordinates()[1]
    sea.speckle("sea4", .01, where=ys < 20, length=4, seed=3).speckle("sea3", .012, where=ys >= 20, length=6, seed=8)
    return sea.rect(0, 0, 240, 1, "sea4")


@left(0, "deck")
def deck():
    planks = Picture((240, 32))
    xs, ys = planks.coordinates()
    board = (ys >= 6) & (xs < 150 - (ys - 6) // 2)
    planks.fill("wood2", board).fill("wood3", board & (ys % 6 == 1)).fill("wood1", board & (ys % 6 == 0))
    planks.fill("wood1", board & ((xs + 37 * (ys // 6)) % 53 == 0))
    planks.speckle("wood1", .01, where=board, length=4, seed=6)
    # The planks' ends along the slanting edge, in shade, and a rim of light along the top.
    end = (ys >= 6) & (xs >= 150 - (ys - 6) // 2) & (xs < 153 - (ys - 6) // 2)
    planks.fill("wood1", end).fill("wood0", end & (ys % 6 == 0)).fill("wood3", board & (ys == 6))
    planks = planks.outlined(grow=False)
    # Foam where the edge meets the water (or the cloud).
    for y in range(8, 32, 3):
        x = 154 - (y - 6) // 2
        planks.rect(x, y, 2 + y % 2, 1, "snow4")
    return planks


# ---- The scenery of the islands beyond home: skylines, grounds and fringes in each island's own ramps.

def skyline(ridges, speck=None):
    """Ridges from the back to the front: (y, height, colour, bumps, seed, crest, jagged)."""
    picture = Picture((240, 43))
    for y, height, colour, bumps, seed, crest, jagged in ridges:
        picture.ridge(y, height, colour, bumps=bumps, seed=seed, crest=crest, jagged=jagged)
    return picture.speckle(speck, .015, seed=7) if speck else picture


def floor(colours, specks):
    """Bands from the horizon down, with dashes: (colour, density, length, upper row, seed)."""
    field = Picture((240, 70)).bands(colours, dither=.9)
    ys = field.coordinates()[1]
    for colour, density, length, upper, seed in specks:
        field.speckle(colour, density, where=ys >= upper, length=length, seed=seed)
    return field


@far(1, "dunes")
def dunes():
    """Mesas banded by the wind far off, the dunes before them, and a few cacti on the nearest crest."""
    picture = Picture((240, 43))
    for x, width, top in [(18, 40, 14), (104, 26, 20), (168, 50, 11)]:
        laps(lambda lap: picture.polygon([(lap + x - 5, 36), (lap + x, top), (lap + x + width, top),
                                          (lap + x + width + 6, 36)], "tan2")
             .polygon([(lap + x + width - 6, top), (lap + x + width, top), (lap + x + width + 6, 36),
                       (lap + x + width - 2, 36)], "tan1")
             .rect(lap + x, top, width, 1, "tan3").rect(lap + x - 2, top + 7, width + 4, 1, "tan1")
             .rect(lap + x - 4, top + 14, width + 8, 1, "tan1"))
    picture.ridge(36, 14, "sand2", bumps=2, seed=21, crest="sand3")
    picture.ridge(40, 9, "sand3", bumps=3, seed=22, crest="sand4")
    picture.scatter([sprite(CACTUS, "leaf"), sprite(CACTUS, "leaf").flipped()], 5, top=37, bottom=40, seed=4)
    return picture.ridge(42, 4, "sand2", bumps=5, seed=23)


@far(2, "peaks")
def peaks():
    """Snowy peaks with their shadowed faces, and pines in the snow below them."""
    picture = Picture((240, 43)).ridge(32, 30, "ice2", bumps=4, seed=31, crest="snow4", jagged=True)
    ys = picture.coordinates()[1]
    high = picture.mask.copy()
    tops = high.argmax(axis=0)
    falling = np.roll(tops, -3) > np.roll(tops, 3)  # The faces that turn from the sun, right of each crest.
    picture.fill("ice1", high & falling[None, :] & (ys > tops[None, :] + 1))
    picture.fill("snow3", high & (ys < 14)).fill("snow4", high & (ys < 9) & ~falling[None, :])
    picture.ridge(38, 14, "snow3", bumps=5, seed=32, crest="snow4", jagged=True)
    picture.scatter([sprite(SNOW_PINE, "pine", b="bark1", s="snow4"), sprite(PINE, "pine", b="bark1")], 14, top=37,
                    bottom=41, seed=6)
    return picture.ridge(42, 5, "snow2", bumps=7, seed=33)


@far(3, "canopy")
def canopy():
    """The wall of the rain forest: giants that heap their crowns over the canopy, farther off and paler, the canopy
    itself crown against crown, lianas hanging from it, and the broad leaves of the undergrowth before it."""
    picture = Picture((240, 43))
    dice = random.Random(43)
    for x, top in [(24, 3), (92, 6), (150, 1), (208, 5)]:
        laps(lambda lap: picture.rect(lap + x - 1, top + 8, 3, 22, "pine1").rect(lap + x - 1, top + 8, 1, 22, "pine2"))
        for dx, dy, width, height in [(-13, 6, 14, 9), (-1, 4, 15, 10), (-8, 0, 14, 9), (5, 7, 12, 8)]:
            laps(lambda lap: picture.ellipse(lap + x + dx, top + dy, width, height, "pine2")
                 .ellipse(lap + x + dx + 2, top + dy + 1, width - 6, height // 2 - 1, "pine3"))
    picture.rect(0, 24, 240, 19, "leaf0")  # The shade under the canopy, where no sky shows through.
    for x in range(-2, 240, 10):
        top, width = 13 + dice.randint(0, 6), dice.randint(13, 17)
        laps(lambda lap: picture.ellipse(lap + x, top, width, 13, "leaf1")
             .ellipse(lap + x + 2, top + 1, width - 6, 6, "leaf2").ellipse(lap + x + 3, top + 1, 4, 2, "leaf3"))
    picture.ridge(36, 8, "leaf1", bumps=9, seed=41)
    for x in range(5, 240, 13):
        bottom = 27 + dice.randint(0, 7)
        laps(lambda lap: picture.line([(lap + x, 19), (lap + x + 1, bottom)], "moss2")
             .dot(lap + x + 2, bottom - 3, "leaf3").dot(lap + x - 1, bottom - 6, "leaf3"))
    # Broad leaves of the undergrowth, each a blade with its midrib, leaning left and right.
    for x in range(4, 240, 15):
        lean = 1 if (x // 15) % 2 else -1
        laps(lambda lap: picture.polygon([(lap + x, 41), (lap + x + 5 * lean, 31), (lap + x + 9 * lean, 30),
                                          (lap + x + 6 * lean, 36)], "leaf2")
             .line([(lap + x, 41), (lap + x + 8 * lean, 31)], "leaf3"))
    picture.ridge(40, 5, "moss2", bumps=11, seed=42, crest="moss3")
    return picture.ridge(42, 3, "moss3", bumps=9, seed=43)


@far(4, "smoking_cone")
def smoking_cone():
    """The fire mountain, lit on one side, lava running from its crater under a drifting plume."""
    picture = Picture((240, 43))
    for dx, y, r in [(0, 8, 4), (6, 5, 5), (14, 3, 6), (24, 2, 7), (36, 3, 7), (48, 5, 6)]:
        laps(lambda lap: picture.ellipse(lap + 120 + dx - r, y - r, 2 * r, 2 * r, "coal2")
             .ellipse(lap + 121 + dx - r, y - r + 1, 2 * r - 3, 2 * r - 4, "stone1"))
    laps(lambda lap: picture.polygon([(lap + 50, 43), (lap + 112, 9), (lap + 128, 9), (lap + 196, 43)], "coal1")
         .polygon([(lap + 50, 43), (lap + 112, 9), (lap + 118, 9), (lap + 100, 43)], "coal2")
         .rect(lap + 113, 8, 14, 2, "ember3").rect(lap + 115, 8, 10, 1, "gold4")
         .line([(lap + 116, 10), (lap + 108, 24), (lap + 104, 43)], "ember3")
         .line([(lap + 124, 10), (lap + 134, 22), (lap + 131, 43)], "ember3").dot(lap + 108, 24, "gold4"))
    picture.ridge(40, 10, "coal2", bumps=4, seed=52, crest="coal3", jagged=True)
    picture.speckle("ember3", .01, picture.mask & (picture.coordinates()[1] > 34), seed=7)
    return picture.ridge(42, 4, "coal1", bumps=6, seed=53)


#: The rows of roof above the cave's horizon line: the most sky that a tall screen shows above the stage.
CAVE_ROOF = 30


@far(5, "cave_wall", height=CAVE_ROOF + 43)
def cave_wall():
    """Indoors: the roof fills the layer up to the top of the tallest sky, and stalactites hang from it over the far
    wall's columns."""
    wall = Picture((240, 43)).bands(["coal0", "coal0", "coal1"], dither=.6)
    wall.ridge(43, 30, "coal1", bumps=7, seed=61, crest="stone1", jagged=True)
    wall.ridge(43, 18, "stone1", bumps=9, seed=62, crest="stone2", jagged=True)
    for x, length in [(9, 12), (31, 7), (52, 16), (77, 9), (101, 13), (128, 6), (149, 15), (176, 8), (199, 12),
                      (222, 10)]:
        wall.polygon([(x - 4, 0), (x + 4, 0), (x, length)], "coal1").line([(x - 1, 1), (x - 1, length - 3)], "stone1")
    return Picture((240, CAVE_ROOF + 43), fill="coal0").paste(wall, 0, CAVE_ROOF)


@far(6, "crags")
def crags():
    """Crags in layers, a waterfall down the nearest, and pines on the ledges."""
    picture = Picture((240, 43)).ridge(30, 26, "stone2", bumps=3, seed=71, crest="stone3", jagged=True)
    picture.speckle("stone1", .03, picture.mask, length=5, seed=3)
    picture.ridge(38, 12, "stone1", bumps=5, seed=72, crest="stone3", jagged=True)
    laps(lambda lap: picture.rect(lap + 150, 14, 4, 26, "ice3").rect(lap + 151, 14, 1, 26, "snow4")
         .rect(lap + 153, 16, 1, 20, "snow4")
         .ellipse(lap + 146, 37, 12, 5, "snow3"))
    picture.scatter(sprite(PINE, "pine", b="bark1"), 9, top=35, bottom=39, seed=8)
    return picture.ridge(42, 5, "grass2", bumps=7, seed=73, crest="grass3")


#: A cattail of the marsh: a brown head on a stalk, and a blade of leaf.
CATTAIL = grid("""
    .0..
    010.
    010.
    010.
    .2.3
    .2.3
    .23.
    .23.
""", {"0": "bark0", "1": "bark2", "2": "moss2", "3": "leaf2"})


@far(7, "reeds")
def reeds():
    """Low wooded banks across the water, and cattails standing in the shallows."""
    picture = Picture((240, 43)).ridge(32, 10, "moss1", bumps=9, seed=81, crest="moss2")
    picture.scatter(sprite(PINE, "moss", b="bark1"), 10, top=28, bottom=31, seed=3)
    picture.ridge(38, 6, "teal2", bumps=11, seed=82, crest="teal3")
    picture.speckle("teal4", .03, picture.mask & (picture.coordinates()[1] > 35), length=3, seed=5)
    picture.scatter([CATTAIL.anchored(2, 8), CATTAIL.flipped().anchored(2, 8)], 24, top=39, bottom=42, seed=9)
    return picture.ridge(42, 3, "moss2", bumps=13, seed=83)


@far(8, "sea_horizon")
def sea_horizon():
    """The open sea, with an island and its palms, and a sail far out."""
    picture = Picture((240, 43))
    laps(lambda lap: picture.ellipse(lap + 40, 33, 70, 14, "teal1").ellipse(lap + 50, 34, 50, 8, "teal2"))
    for x in (58, 88):
        laps(lambda lap: picture.paste(sprite(PALM, "leaf", b="wood1"), lap + x, 37))
    laps(lambda lap: picture.paste(sprite(SAIL, "plaster", b="wood1"), lap + 170, 39))
    picture.ridge(40, 6, "sea2", bumps=6, seed=91, crest="sea3")
    return picture.ridge(42, 3, "sea1", bumps=9, seed=92, crest="sea4")


ground(2, "sand", draw=lambda: floor(["sand4", "sand3", "sand3", "sand3", "sand2", "sand2"],
                                     [("sand2", .02, 4, 10, 24), ("sand4", .01, 2, 0, 25), ("stone2", .002, 1, 30, 26)]))
ground(3, "snowfield", draw=lambda: floor(["ice3", "snow3", "snow3", "snow3", "ice3", "ice2"],
                                          [("ice2", .015, 3, 12, 34), ("snow4", .01, 2, 0, 35)]))
ground(4, "forest_floor", draw=lambda: floor(["moss3", "moss2", "moss2", "moss2", "moss1", "moss1"],
                                             [("moss3", .012, 3, 0, 44), ("soil2", .008, 3, 20, 45), ("berry3", .002, 1, 30, 46)]))
ground(5, "ash", draw=lambda: floor(["coal3", "coal2", "coal2", "coal2", "coal1", "coal1"],
                                    [("coal3", .02, 3, 10, 54), ("ember3", .003, 1, 20, 55), ("coal0", .01, 2, 30, 56)]))
ground(6, "cave_floor", draw=lambda: floor(["stone2", "stone1", "stone1", "coal2", "coal1", "coal1"],
                                           [("stone3", .01, 2, 0, 64), ("coal0", .015, 3, 20, 65), ("ice3", .002, 1, 30, 66)]))
ground(7, "rock", draw=lambda: floor(["stone3", "stone2", "stone2", "stone2", "stone1", "soil1"],
                                     [("stone4", .012, 2, 0, 74), ("stone1", .02, 3, 16, 75), ("grass2", .004, 2, 10, 76)]))
ground(8, "marsh", draw=lambda: floor(["moss3", "moss2", "moss2", "teal2", "moss1", "moss1"],
                                      [("teal3", .008, 5, 8, 84), ("moss3", .01, 2, 0, 85), ("straw3", .003, 1, 20, 86)]))
ground(9, "beach_sand", draw=lambda: floor(["sand3", "sand3", "sand4", "sand3", "sand2", "sand2"],
                                           [("sand2", .015, 3, 10, 94), ("plaster4", .003, 1, 20, 95), ("ember3", .001, 1, 30, 96)]))

BLADE = grid("""
    ..3....3..
    ..23..32..
    .3.2332.3.
    .2322223..
    3222222223
    1222112221
""", {"1": "grass1", "2": "grass2", "3": "grass3"})
PEBBLE = grid("""
    .2332.
    233332
    122221
""", {"1": "stone1", "2": "stone2", "3": "stone3"})


def fringe(pictures, line, count=22, seed=4):
    picture = Picture((240, 16))
    picture.scatter(pictures, count, top=8, bottom=10, seed=seed)
    return picture.rect(0, 15, 240, 1, line)


near(1, "drifts", draw=lambda: fringe([PEBBLE.recoloured(stone="snow"), PEBBLE.recoloured(stone="ice")], "snow2", 18, 5))
near(2, "ferns", draw=lambda: fringe([BLADE.recoloured(grass="leaf"), BLADE.recoloured(grass="moss").flipped()],
                                     "moss1", 26, 6))
near(3, "pebbles", draw=lambda: fringe([PEBBLE, PEBBLE.recoloured(stone="coal")], "coal1", 16, 7))
near(4, "cinders", draw=lambda: fringe([PEBBLE.recoloured(stone="coal"), PEBBLE.recoloured(stone="ember")], "coal0", 16, 8))
near(5, "dry_grass", draw=lambda: fringe([BLADE.recoloured(grass="straw"), BLADE.recoloured(grass="sand").flipped()],
                                         "sand1", 14, 9))


# ---- The stages of event battles, at sea, in the sky and in the arena.

@far(9, "pirate_sails")
def pirate_sails():
    """The open sea, and a pirates' ship lying in wait on it under dark sails and a red pennant."""
    picture = Picture((240, 43))
    hull_ = [(128, 33), (176, 33), (170, 40), (134, 40)]
    picture.polygon(hull_, "bark1").rect(128, 33, 48, 2, "bark2").rect(131, 36, 42, 1, "gold2")
    for x, top in [(140, 10), (156, 6), (170, 14)]:
        picture.rect(x, top, 2, 33 - top, "wood1")
        for low, high, half in [(top + 3, top + 15, 8), (top + 17, top + 25, 7)]:
            picture.polygon([(x - half, low), (x + half + 1, low), (x + half + 2, high), (x - half - 1, high)], "coal2")
            picture.polygon([(x + 2, low), (x + half + 1, low), (x + half + 2, high), (x + 2, high)], "coal1")
            picture.rect(x - half, low, 2 * half + 1, 1, "coal3")
    picture.polygon([(157, 6), (166, 3), (157, 1)], "red2").dot(152, 12, "plaster4").dot(153, 12, "plaster4")
    picture.line([(176, 33), (188, 24)], "wood1")
    picture.ridge(40, 5, "sea2", bumps=6, seed=93, crest="sea3")
    return picture.ridge(42, 3, "sea1", bumps=9, seed=94, crest="sea4")


def cloud(width, height):
    """A round cloud, standing on its flat foot, for the banks of the sky."""
    puff = Picture((width, height), origin=(width // 2, height))
    puff.ellipse(0, height // 3, width, height - height // 3, "snow3")
    puff.ellipse(width // 5, 0, width // 2, height, "snow3").ellipse(width // 2, height // 5, width // 3, height * 4 // 5,
                                                                     "snow3")
    puff.ellipse(width // 5 + 2, 1, width // 2 - 4, height // 2, "snow4")
    puff.ellipse(3, height // 3 + 1, width // 3, 3, "snow4")
    return puff.outlined("sky2", grow=False)


@far(10, "cloud_banks")
def cloud_banks():
    """Towers of cloud far off in the sky, above the level sea of cloud."""
    picture = Picture((240, 43)).scatter([cloud(40, 22), cloud(28, 16), cloud(52, 30)], 6, top=36, bottom=41, seed=3)
    return picture.ridge(42, 6, "snow3", bumps=8, seed=4, crest="snow4")


@ground(10, "cloud_sea")
def cloud_sea():
    """A sea of cloud to the horizon, in rolling rows that grow as they come near."""
    field = Picture((240, 70)).bands(["snow3", "snow4", "snow3", "sky4", "snow3", "sky3"], dither=.6)
    for row, (y, height, bumps) in enumerate([(10, 4, 14), (24, 6, 11), (42, 8, 8), (62, 10, 6)]):
        layer = Picture((240, 70)).ridge(y, height, "snow4", bumps=bumps, seed=60 + row, crest="snow4")
        shade = Picture((240, 70)).ridge(y + 3, height, "ink", bumps=bumps, seed=60 + row).mask
        field.fill("snow4", layer.mask & ~shade).fill("sky4", layer.mask & shade & ~moved(shade, 0, -2))
    return field


@far(11, "arena")
def arena():
    """The stands of the arena: a curved wall of arches, its banners, and the crowd above it."""
    picture = Picture((240, 43))
    picture.rect(0, 8, 240, 35, "stone2").rect(0, 8, 240, 2, "stone3").rect(0, 22, 240, 1, "stone1")
    dice = random.Random(5)
    crowd = ["red3", "gold3", "sea3", "leaf3", "plum3", "skin3", "tan3", "snow3"]
    for x in range(0, 240, 2):
        for y in (10, 13, 16, 19):
            picture.rect(x, y + dice.randint(0, 1), 2, 2, dice.choice(crowd))
    for x in range(4, 240, 20):
        picture.rect(x, 25, 12, 18, "stone1").ellipse(x, 23, 12, 8, "stone1").rect(x + 1, 27, 10, 16, "coal1")
        picture.ellipse(x + 1, 24, 10, 7, "coal1")
    for x, colour in [(14, "red"), (74, "gold"), (134, "sea"), (194, "leaf")]:
        picture.rect(x + 10, 0, 1, 10, "wood1").polygon([(x + 11, 0), (x + 18, 2), (x + 11, 5)], f"{colour}2")
        picture.rect(x + 4, 22, 12, 7, f"{colour}2").rect(x + 4, 22, 12, 1, f"{colour}3").dot(x + 9, 25, "gold4")
    return picture.rect(0, 41, 240, 2, "stone1")


@ground(11, "arena_sand")
def arena_sand():
    """Raked sand, a ring drawn in it."""
    field = floor(["sand3", "sand3", "sand2", "sand3", "sand2", "sand2"],
                  [("sand4", .015, 3, 0, 111), ("sand1", .02, 4, 12, 112), ("stone2", .002, 1, 30, 113)])
    xs, ys = field.coordinates()
    ring_ = np.abs(np.hypot((xs - 120) / 96, (ys - 40) / 22) - 1) < .03  # clear of the edges, which join
    return field.fill("plaster3", ring_)
