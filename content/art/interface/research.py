"""The research screen and its report."""
from tools.content.art import *

# The laboratory in the report and in the investment: a desk with flasks, and a shelf of books beneath it.
WINDOW_ITEM.animation(0, "RESWINDOW_LAB_DESK", size=(58, 32), also="RESWINDOW_FOUNDATION")
WINDOW_ITEM.animation(8, "RESWINDOW_LAB_SHELF", size=(46, 28))
# Small arrowheads that say "there is more": left, right, up, down.
SMALL_ARROW = grid("""
    .0.....
    .040...
    .04430.
    .0320..
    .00....
""", ramp="gold")


@COM.animation(19, "RESCOM_SEB_MINI_ARW", size=(7, 7), frames=["left", "right", "up", "down"])
def mini_arrow(way):
    right = Picture((7, 7)).paste(SMALL_ARROW, 0, 1)
    return right.rotated({"right": 0, "down": 1, "left": 2, "up": 3}[way])
