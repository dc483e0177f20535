"""The far band of each course's backdrop: 240 x 30 pixels of distant scenery, in the ramps of the course's near
layers. The band scrolls, so whatever it draws joins its left edge to its right. On a path the near ground covers its
rows from 21 down, so what matters stands above that."""
import random

from tools.content.art import *

WIDTH, HEIGHT = 240, 30


def laps(draw):
    """Draws a shape at its place and a band's width to either side, so that it joins across the edges."""
    for lap in (-WIDTH, 0, WIDTH):
        draw(lap)


def sprite(rows, ramp, **legend):
    """A small grid that stands on its bottom middle."""
    picture = grid(rows, ramp=ramp, **legend)
    return picture.anchored(picture.width // 2, picture.height)


ROUND_TREE = """
    ..000..
    .02320.
    0233320
    0222220
    .01110.
    ..0b0..
    ...b...
"""
PINE = """
    ...0...
    ..030..
    ..020..
    .03220.
    .02210.
    0322220
    0222110
    ...b...
"""
SNOW_PINE = """
    ...s...
    ..0s0..
    ..020..
    .0ss20.
    .02210.
    0sss220
    0222110
    ...b...
"""
PALM = """
    .000..000.
    0330.0220.
    ...0020...
    ..0.b.00..
    ....b.....
    ....b.....
    ...b......
    ...b......
"""
CACTUS = """
    ..0..
    0.0.0
    02020
    .030.
    ..0..
    ..0..
"""
COLUMN = """
    00000
    03330
    .020.
    .030.
    .020.
    .030.
    .020.
    .030.
    03330
    00000
"""
BROKEN = """
    .0...
    .030.
    .020.
    .030.
    .020.
    03330
    00000
"""
SAIL = """
    ..0..
    ..00.
    ..030
    ..000
    00000
    .000.
"""


def meadow():
    band = Picture((WIDTH, HEIGHT)).bands(["sky3", "sky4", "sky4"], 0, 16, dither=.6)
    band.ridge(13, 9, "sky2", bumps=2, seed=4, crest="sky3")
    band.ridge(18, 7, "pine2", bumps=4, seed=9, crest="pine3")
    band.scatter(sprite(ROUND_TREE, "pine", b="bark1"), 16, top=15, bottom=19, seed=2)
    band.ridge(23, 6, "grass1", bumps=5, seed=1, crest="grass2")
    band.scatter([sprite(ROUND_TREE, "leaf", b="bark1"), sprite(ROUND_TREE, "grass", b="bark1")], 9, top=19,
                 bottom=23, seed=5)
    return band.speckle("grass2", .04, band.coordinates()[1] > 21, length=2, seed=3)


def shore():
    band = Picture((WIDTH, HEIGHT)).bands(["sky3", "sky4"], 0, 15, dither=.6)
    band.rect(0, 15, WIDTH, 15, "sea2").bands(["sea2", "sea3"], 15, 30, dither=.6)
    band.rect(0, 15, WIDTH, 1, "sky4")
    # A far island on the horizon, with its palms.
    laps(lambda lap: band.ellipse(lap + 150, 11, 60, 10, "teal1").rect(lap + 148, 16, 64, 1, "sea1"))
    laps(lambda lap: band.ellipse(lap + 158, 12, 44, 6, "teal2"))
    for x in (166, 192):
        laps(lambda lap: band.paste(sprite(PALM, "leaf", b="wood1"), lap + x, 13))
    laps(lambda lap: band.paste(sprite(SAIL, "plaster", b="wood1"), lap + 60, 18))
    band.speckle("sea4", .015, band.coordinates()[1] > 16, length=3, seed=8)
    band.ridge(30, 8, "sand2", bumps=3, seed=6, crest="sand3")
    return band.speckle("grass2", .06, band.mask & (band.coordinates()[1] > 22) & (band.coordinates()[1] < 26), seed=5)


def cliffs():
    band = Picture((WIDTH, HEIGHT)).bands(["sky3", "sky4"], 0, 13, dither=.6)
    band.rect(0, 13, WIDTH, 17, "sea2").bands(["sea2", "sea3"], 13, 22, dither=.6).rect(0, 13, WIDTH, 1, "sky4")
    dice = random.Random(7)
    # Sea stacks out in the bay, banded rock under caps of turf, narrowing as they rise.
    for x in range(8, WIDTH, 34):
        x += dice.randint(-4, 4)
        width, top = dice.randint(7, 12), dice.randint(3, 9)
        laps(lambda lap: band.polygon([(lap + x - 2, 22), (lap + x + 1, top), (lap + x + width - 1, top),
                                       (lap + x + width + 2, 22)], "stone1")
             .polygon([(lap + x - 2, 22), (lap + x + 1, top), (lap + x + 3, top), (lap + x + 1, 22)], "stone2")
             .rect(lap + x, top - 1, width, 2, "grass2").rect(lap + x + 1, top - 1, width - 2, 1, "grass3"))
        for y in range(top + 3, 21, 4):
            laps(lambda lap: band.rect(lap + x + 3, y, width - 4, 1, "stone0"))
        laps(lambda lap: band.rect(lap + x - 3, 21, width + 6, 1, "sea4"))
    # The lighthouse on a far headland.
    laps(lambda lap: band.ellipse(lap + 196, 9, 40, 12, "stone1").rect(lap + 196, 15, 40, 6, "sea2"))
    laps(lambda lap: band.rect(lap + 212, 2, 4, 9, "plaster3").rect(lap + 212, 4, 4, 2, "red2")
         .rect(lap + 212, 8, 4, 2, "red2").rect(lap + 211, 1, 6, 1, "coal1").dot(lap + 213, 0, "gold4")
         .dot(lap + 214, 0, "gold4"))
    band.ridge(24, 7, "stone2", bumps=5, seed=3, jagged=True, crest="grass2")
    return band.speckle("stone1", .03, band.mask & (band.coordinates()[1] > 21), length=4, seed=1)


def jungle():
    """A misty forest: pale crowns of great trees far off, the canopy nearer, and the undergrowth at the path's edge.
    It keeps to the light steps, so that the course's creatures read against it."""
    band = Picture((WIDTH, HEIGHT)).bands(["teal4", "pine4", "pine4"], 0, 18, dither=0)
    # Giant trees in the mist, their trunks standing clear of the canopy.
    for x, top, width in [(14, 2, 26), (70, 4, 20), (118, 1, 30), (178, 3, 22), (214, 5, 18)]:
        laps(lambda lap: band.rect(lap + x + width // 2 - 1, top + 5, 3, 14, "pine3")
             .ellipse(lap + x, top, width, 9, "pine3").ellipse(lap + x + 3, top, width - 8, 4, "pine4"))
    band.ridge(16, 5, "pine3", bumps=9, seed=2, crest="pine4")
    band.ridge(20, 5, "leaf3", bumps=12, seed=5, crest="leaf4")
    band.speckle("leaf4", .04, band.mask & (band.coordinates()[1] > 17) & (band.coordinates()[1] < 21), seed=3)
    return band.ridge(24, 4, "leaf2", bumps=8, seed=8, crest="leaf3")


def cave():
    band = Picture((WIDTH, HEIGHT)).bands(["coal0", "coal1", "coal1"], 0, 30, dither=.6)
    dice = random.Random(4)
    # Rock overhead and its icicles of stone.
    laps(lambda lap: [band.ellipse(lap + x, -5, 26, 10, "stone0") for x in range(-4, WIDTH, 20)])
    for x in range(3, WIDTH, 9):
        length = dice.randint(3, 11)
        laps(lambda lap: band.polygon([(lap + x - 2, 2), (lap + x + 2, 2), (lap + x, 2 + length)], "stone1")
             .line([(lap + x - 1, 3), (lap + x, 1 + length)], "stone2"))
    # Pillars of rock rising from the floor, and crystals that glow between them.
    for x in range(10, WIDTH, 27):
        height = dice.randint(8, 14)
        laps(lambda lap: band.polygon([(lap + x - 5, 24), (lap + x + 5, 24), (lap + x, 24 - height)], "coal2")
             .line([(lap + x - 2, 23), (lap + x, 25 - height)], "stone1"))
    for x in range(22, WIDTH, 40):
        laps(lambda lap: band.polygon([(lap + x - 2, 22), (lap + x, 15), (lap + x + 2, 22)], "teal3")
             .polygon([(lap + x + 2, 22), (lap + x + 4, 17), (lap + x + 5, 22)], "teal2")
             .line([(lap + x, 16), (lap + x, 21)], "teal4"))
    band.ridge(24, 4, "coal2", bumps=6, seed=2, crest="stone1")
    return band.speckle("glass3", .004, band.coordinates()[1] < 18, seed=9)


def desert():
    band = Picture((WIDTH, HEIGHT), "sand3").bands(["sky3", "sky4", "sand4"], 0, 20, dither=.6)
    # Flat-topped mesas in the heat haze, their layers banded.
    for x, width, top in [(10, 36, 7), (70, 22, 10), (120, 46, 5), (196, 28, 9)]:
        laps(lambda lap: band.polygon([(lap + x - 4, 20), (lap + x, top), (lap + x + width, top),
                                       (lap + x + width + 5, 20)], "tan2")
             .rect(lap + x, top, width, 1, "tan3").rect(lap + x - 2, top + 5, width + 4, 1, "tan1")
             .rect(lap + x - 3, top + 9, width + 6, 1, "tan1"))
    band.bands(["sand4", "sand3"], 17, 21, dither=.9, where=band.coordinates()[1] >= 17)
    band.ridge(23, 6, "sand3", bumps=3, seed=4, crest="sand4")
    band.scatter(sprite(CACTUS, "leaf"), 7, top=19, bottom=23, seed=2)
    return band.ridge(27, 4, "sand2", bumps=4, seed=9, crest="sand3")


def ruins():
    """A broken aqueduct of grey stone strides across a clear sky, over a plain of sand and fallen columns. Its stone
    is a step darker than the sky, with shade inside each arch, so that it stands clear of the sky behind it and the
    sandy creatures of the ruins stand clear of it."""
    band = Picture((WIDTH, HEIGHT), "sand3").bands(["sky2", "sky3", "sky4"], 0, 19, dither=0)
    band.ridge(19, 4, "sky3", bumps=3, seed=4, crest="sky4")
    gaps = {3, 4, 9}
    for number, x in enumerate(range(0, WIDTH, 16)):
        if number in gaps:  # A pier still standing where the arches have fallen.
            laps(lambda lap: band.rect(lap + x + 1, 12, 4, 8, "stone2").rect(lap + x + 4, 12, 1, 8, "stone1")
                 .rect(lap + x + 1, 11, 3, 1, "stone3").rect(lap + x, 10, 5, 1, "stone0"))
            continue
        laps(lambda lap: band.rect(lap + x, 5, 16, 15, "stone2").ellipse(lap + x + 4, 9, 12, 16, "sky4")
             .rect(lap + x + 4, 17, 12, 3, "sky4").rect(lap + x + 4, 9, 1, 11, "stone1")
             .rect(lap + x + 1, 9, 3, 11, "stone3").rect(lap + x, 4, 16, 1, "stone0").rect(lap + x, 5, 16, 1, "stone4")
             .rect(lap + x, 7, 16, 1, "stone1"))
    band.ridge(23, 5, "sand3", bumps=4, seed=7, crest="sand4")
    band.scatter([sprite(COLUMN, "stone"), sprite(BROKEN, "stone"), sprite(BROKEN, "stone")], 7, top=20,
                 bottom=23, seed=5)
    return band.speckle("sand2", .05, band.mask & (band.coordinates()[1] > 22), length=2, seed=2)


def snow():
    """Slate-blue peaks with snow on their tops under a deep winter sky, and a dark belt of pines at their feet, so that
    the pale creatures of the snow stand out against it."""
    band = Picture((WIDTH, HEIGHT)).bands(["sky1", "sky2", "sky3"], 0, 18, dither=.6)
    band.ridge(17, 15, "snow1", bumps=4, seed=3, jagged=True, crest="snow2")
    ys = band.coordinates()[1]
    peaks = Picture((WIDTH, HEIGHT)).ridge(17, 15, "ink", bumps=4, seed=3, jagged=True).mask
    band.fill("snow3", peaks & (ys < 8)).fill("snow4", peaks & (ys < 5))
    band.ridge(20, 7, "blue1", bumps=6, seed=8, jagged=True, crest="snow2")
    band.scatter(sprite(SNOW_PINE, "pine", b="bark1", s="snow3"), 26, top=18, bottom=22, seed=4)
    band.ridge(22, 4, "pine1", bumps=9, seed=6, crest="pine2")
    return band.ridge(25, 3, "snow2", bumps=5, seed=2, crest="snow3")


def volcano():
    # The glow at the horizon comes up through a step between the sky and the red, which dither into each other softly.
    band = Picture((WIDTH, HEIGHT), "coal1").bands(["coal1", "coal1", "bark1", "ember0"], 0, 24, dither=.35)
    # The mountain, lit on its left, its crater glowing and lava running down it, under a plume of smoke.
    for i, (dx, y, r) in enumerate([(0, 4, 3), (4, 2, 4), (9, 1, 5), (16, 0, 6), (25, 0, 7), (35, 1, 6)]):
        laps(lambda lap: band.ellipse(lap + 114 + dx - r, y - r, 2 * r, 2 * r, "coal2")
             .ellipse(lap + 115 + dx - r, y - r + 1, 2 * r - 3, 2 * r - 4, "stone1"))
    laps(lambda lap: band.polygon([(lap + 70, 26), (lap + 108, 6), (lap + 122, 6), (lap + 160, 26)], "coal0")
         .polygon([(lap + 70, 26), (lap + 108, 6), (lap + 114, 6), (lap + 104, 26)], "coal2")
         .rect(lap + 109, 5, 12, 2, "ember3").rect(lap + 111, 5, 8, 1, "gold4")
         .line([(lap + 112, 7), (lap + 106, 15), (lap + 103, 26)], "ember3")
         .line([(lap + 118, 7), (lap + 125, 14), (lap + 123, 26)], "ember3").dot(lap + 106, 15, "gold4"))
    band.ridge(25, 8, "coal0", bumps=7, seed=6, jagged=True, crest="coal2")
    return band.speckle("ember4", .01, band.coordinates()[1] < 14, seed=3)


def sea_voyage():
    band = shore()
    return band.rect(0, 22, WIDTH, 8, "sea3").speckle("sea4", .05, band.coordinates()[1] > 21, length=3, seed=2)


def sky_voyage():
    band = Picture((WIDTH, HEIGHT)).bands(["sky1", "sky2", "sky3"], 0, 30, dither=.6)
    band.scatter([Picture((30, 10), origin=(15, 10)).ellipse(0, 2, 30, 8, "snow3").ellipse(4, 0, 16, 8, "snow4"),
                  Picture((20, 8), origin=(10, 8)).ellipse(0, 1, 20, 7, "snow3").ellipse(3, 0, 10, 6, "snow4")],
                 7, top=6, bottom=18, seed=3)
    return band.ridge(30, 9, "snow3", bumps=6, seed=4, crest="snow4")


FAR = {"meadow": meadow, "shore": shore, "cliffs": cliffs, "jungle": jungle, "cave": cave, "desert": desert,
       "ruins": ruins, "snow": snow, "volcano": volcano, "sea_voyage": sea_voyage, "sky_voyage": sky_voyage}
