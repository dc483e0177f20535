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









@far(0, "hills")
def hills():
    skyline = Picture((240, 43)).ridge(30, 20, "pine3", bumps=3, seed=11, crest="pine4")
    skyline.ridge(36, 12, "leaf2", bumps=5, seed=3, crest="leaf3").ridge(41, 5, "grass2", bumps=7, seed=6, crest="grass3")
    return skyline.speckle("pine2", .02, where=skyline.pixels[..., 1] == skyline.pixels[40, 0, 1], seed=1)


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
