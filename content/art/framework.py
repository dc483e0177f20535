"""The framework's own pictures: the waiting screen's spinner and the speech balloon."""
import math

from tools.content.art import *


# The host draws this at 13% of its size, turned by a twelfth every 100 ms.
@VOMELLIB.animation(2, "SPINNER", size=(112, 112), origin="centre")
def spinner():
    wheel = Picture((112, 112))
    trail = ["white", "sky4", "sky3", "sky2", "sky1", "sea2", "sea1", "sea1", "sea0", "sea0", "night2", "night2"]
    for age, colour in enumerate(trail):
        angle, radius = -age * math.tau / len(trail), 11 - age / 3
        x, y = 56 + 44 * math.sin(angle), 56 - 44 * math.cos(angle)
        wheel.ellipse(x - radius, y - radius, 2 * radius, 2 * radius, colour)
    return wheel


FRAME = grid("""
    ..########..
    .#oooooooo#.
    #oooooooooo#
    #oooooooooo#
    #oooooooooo#
    #oooooooooo#
    #oooooooooo#
    #oooooooooo#
    #oooooooooo#
    #oooooooooo#
    #oooooooooo#
    #oooooooooo#
    #oooooooooo#
    #oooooooooo#
    #oooooooooo#
    #oooooooooo#
    #oooooooooo#
    #oooooooooo#
    #2oooooooo2#
    .#22222222#.
    ..########..
""", {"#": "night2"}, ramp="snow")

# Its first two rows open the bottom edge of the frame, which ends two pixels above the speaker's point.
TAIL = grid("""
    ..2ooo2...
    ..#ooo#...
    ...#o2#...
    ....#2#...
    .....#....
""", {"#": "night2"}, ramp="snow")

balloon = VOMELLIB.image(AUTO, "balloon", (24, 21), draw=Picture((24, 21)).paste(FRAME).paste(TAIL, 14, 2))

# Nine parts in reading order, then the tail. The top and bottom rows alone make room for a line of text.
COLUMNS, ROWS = [(0, 4), (4, 4), (8, 4)], [(0, 9), (9, 4), (13, 8)]
VOMELLIB.animation(3, "BALLOON", lines=[
    [balloon.cut(u, v, (width, height)) for v, height in ROWS for u, width in COLUMNS] + [balloon.cut(14, 0, (10, 7))]])
