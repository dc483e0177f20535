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


far(0, "hills")
ground(0, "meadow")
near(0, "tufts")
ground(1, "water")
left(0, "deck")
