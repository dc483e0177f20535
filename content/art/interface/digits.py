"""Digit sheets. A character's frame is its code less 48, so 0 to 9 are the digits; 11 is the comma and 45 the minus.

Every frame is drawn from its top left corner, and the width of frame 0 is the pitch.
"""
from tools.content.art import *

FRAMES = 46

for index, name, size in [
    (23, "NUM1", (7, 9)),
    (24, "NUM4", (7, 9)),
    (41, "NUM2", (7, 9)),
    (42, "NUM3", (7, 9)),
    (45, "NUM_RED", (7, 9)),
    (48, "NUM_YELLOW_2", (7, 9)),
    (49, "NUM_BLUE", (7, 9)),
    (52, "NUM5", (7, 9)),
    (54, "NUM_ORANGE", (7, 9)),
    (55, "NUM_CRITICAL", (10, 13)),
    (57, "NUM_MINI", (5, 7)),
    (60, "NUM_MINI_WHITE", (5, 7)),
]:
    COM.animation(index, f"RESCOM_SEB_{name}", size=size, frames=FRAMES)
