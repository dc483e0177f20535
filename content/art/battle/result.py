"""The marks of the win window: the experience gauge, the season of growth and the level held at its limit."""
from tools.content.art import *

# The experience gauge under a panel's amount, from its top left corner: line 0 the frame, line 1 the bar.
_FRAME = Sprites(1, (48, 4), None, Picture((48, 4)).rect(0, 0, 48, 4, "night0").rect(1, 1, 46, 2, "stone1"),
                 "exp_gauge")[0]
_BAR = Sprites(1, (46, 2), None, Picture((46, 2)).bands(["grass4", "grass3"], dither=0), "exp_bar")[0]
WINDOW_ITEM.animation(6, "RESWINDOW_EXP_GAUGE", lines=[_FRAME, _BAR.at(1, 1)])


# Beside the title of a level-up window while the creature is in its season of growth: a sprout.
@COM.animation(83, "RESCOM_SEB_GROW_MARK", size=(12, 14))
def grow_mark(frame):
    sprout = grid("""
        .00..00.
        0430340.
        03430430
        .034430.
        ...030..
        ...030..
        ..0330..
        ..0330..
    """, ramp="grass")
    return Picture((12, 14)).paste(sprout, 2, 3)


# After the level of a creature that cannot rise further until it is trained: a small bar with a stop.
@COM.animation(84, "RESCOM_SEB_LIMIT_MARK", size=(13, 11))
def limit_mark(frame):
    return Picture((13, 11)).rect(0, 1, 13, 9, "red0", radius=2).rect(1, 2, 11, 7, "red3", radius=2).rect(
        3, 5, 7, 1, "white")
