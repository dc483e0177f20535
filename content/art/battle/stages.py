"""The scenery of battles. The stage is 240 x 112 pixels, under a sky that the game paints by the time of day.

A stage has up to four layers, which a row of the stages table names. Each function declares one, and can decorate its
painter. The far, ground and near layers scroll, so their left and right edges must join.
"""
from tools.content.art import *


def far(number, name, draw=None):
    """The skyline, standing on the horizon, 43 pixels from the top. The sky shows through it."""
    return BATTLE_FAR.set(number, name).animation(0, name, size=(240, 43), origin=(0, 43), draw=draw)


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
    return planks.outlined(grow=False)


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


far(1, "dunes", draw=lambda: skyline([(28, 16, "sand2", 2, 21, "sand3", False), (38, 10, "sand3", 3, 22, "sand4", False),
                                      (42, 4, "sand2", 5, 23, None, False)]))
far(2, "peaks", draw=lambda: skyline([(32, 30, "ice2", 4, 31, "snow4", True), (38, 14, "snow3", 5, 32, "snow4", True),
                                      (42, 5, "snow2", 7, 33, None, False)]))
far(3, "canopy", draw=lambda: skyline([(26, 22, "moss1", 6, 41, "moss2", False), (36, 16, "leaf1", 8, 42, "leaf2", False),
                                       (42, 6, "moss2", 9, 43, "leaf3", False)], "leaf3"))
far(4, "smoking_cone", draw=lambda: skyline([(34, 32, "coal1", 1, 51, "ember2", True),
                                             (40, 10, "coal2", 4, 52, "coal3", True),
                                             (42, 4, "coal1", 6, 53, None, False)], "ember3"))
@far(5, "cave_wall")
def cave_wall():
    """Indoors: the roof fills the layer, which the game carries on upwards in its darkest rock, and stalactites hang
    from it over the far wall's columns."""
    wall = Picture((240, 43)).bands(["coal0", "coal0", "coal1"], dither=.6)
    wall.ridge(43, 30, "coal1", bumps=7, seed=61, crest="stone1", jagged=True)
    wall.ridge(43, 18, "stone1", bumps=9, seed=62, crest="stone2", jagged=True)
    for x, length in [(9, 12), (31, 7), (52, 16), (77, 9), (101, 13), (128, 6), (149, 15), (176, 8), (199, 12),
                      (222, 10)]:
        wall.polygon([(x - 4, 0), (x + 4, 0), (x, length)], "coal1").line([(x - 1, 1), (x - 1, length - 3)], "stone1")
    return wall
far(6, "crags", draw=lambda: skyline([(30, 26, "stone2", 3, 71, "stone3", True), (38, 12, "stone1", 5, 72, "stone3", True),
                                      (42, 5, "grass2", 7, 73, "grass3", False)]))
far(7, "reeds", draw=lambda: skyline([(34, 14, "moss1", 9, 81, "straw2", False), (40, 8, "teal2", 11, 82, "teal3", False),
                                      (42, 3, "moss2", 13, 83, None, False)]))
far(8, "sea_horizon", draw=lambda: skyline([(40, 6, "sea2", 6, 91, "sea3", False), (42, 3, "sea1", 9, 92, "sea4", False)]))

ground(2, "sand", draw=lambda: floor(["sand4", "sand3", "sand3", "sand3", "sand2", "sand2"],
                                     [("sand2", .02, 4, 10, 24), ("sand4", .01, 2, 0, 25), ("stone2", .002, 1, 30, 26)]))
ground(3, "snowfield", draw=lambda: floor(["snow4", "snow4", "snow3", "snow3", "snow3", "ice2"],
                                          [("ice2", .015, 3, 12, 34), ("snow4", .01, 2, 0, 35)]))
ground(4, "forest_floor", draw=lambda: floor(["moss3", "moss2", "moss2", "leaf1", "moss1", "soil1"],
                                             [("leaf3", .02, 2, 0, 44), ("soil2", .015, 3, 20, 45), ("berry3", .002, 1, 30, 46)]))
ground(5, "ash", draw=lambda: floor(["coal3", "coal2", "coal2", "coal2", "coal1", "coal1"],
                                    [("coal3", .02, 3, 10, 54), ("ember3", .003, 1, 20, 55), ("coal0", .01, 2, 30, 56)]))
ground(6, "cave_floor", draw=lambda: floor(["stone2", "stone1", "stone1", "coal2", "coal1", "coal1"],
                                           [("stone3", .01, 2, 0, 64), ("coal0", .015, 3, 20, 65), ("ice3", .002, 1, 30, 66)]))
ground(7, "rock", draw=lambda: floor(["stone3", "stone2", "stone2", "stone2", "stone1", "soil1"],
                                     [("stone4", .012, 2, 0, 74), ("stone1", .02, 3, 16, 75), ("grass2", .004, 2, 10, 76)]))
ground(8, "marsh", draw=lambda: floor(["moss3", "moss2", "teal2", "moss2", "teal1", "moss1"],
                                      [("teal3", .02, 5, 8, 84), ("moss3", .015, 2, 0, 85), ("straw3", .004, 1, 20, 86)]))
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
