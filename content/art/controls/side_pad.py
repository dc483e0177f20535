"""The keys beside the game screen in a wide window. They are placed relative to the game screen's upper corners."""
from content.art.controls.parts import (CRAB, PEBBLES, SHELL, STARFISH, arrow, beach, board, rope, rope_ring,
                                        select_key)
from tools.content.art import *

# The code takes the image's height over the background's for the resolution of the art, so they must be equal.
SHEET = COM.image(AUTO, "side_pad", size=(640, 240))


def shore(seed):
    scene = beach(168, 240, surf=22, seed=seed).paste(STARFISH, 118, 22).paste(SHELL, 92, 46).paste(PEBBLES, 140, 206)
    return scene.paste(CRAB, 40, 150).paste(SHELL, 24, 90).paste(rope(240).rotated(), 163, 0)


def direction_key(direction, pressed):
    key = Picture((30, 40)).paste(board(30, 36, "ember" if pressed else "wood"), 0, 2)
    size = (18, 13) if direction in ("up", "down") else (13, 18)
    return key.paste(arrow(*size, direction, "snow" if pressed else "sand"), 15 - size[0] // 2, 19 - size[1] // 2)


def round_key(pressed):
    key = Picture((60, 60)).ellipse(2, 2, 56, 56, "bark2").paste(rope_ring(60))
    return key.paste(select_key(48, pressed), 6, 6)


def handle(is_open):
    """The tab that opens and closes the pad."""
    tab = Picture((28, 28)).paste(board(32, 28, "ember" if is_open else "teal"))
    cross = Picture((16, 16)).rect(5, 0, 6, 16, "white").rect(0, 5, 16, 6, "white").rect(7, 7, 2, 2, "stone2")
    return tab.paste(cross.outlined("ink"), 5, 4)


#: Each key's upper left corner, and the offset that the code adds to it.
DIRECTIONS = {"up": ((-60, 63), (-10, -115)), "down": ((-60, 147), (-10, -105)),
              "left": ((-90, 105), (-20, -110)), "right": ((-30, 105), (0, -110))}


@SHEET
def sheet():
    pieces = Picture((640, 240)).paste(shore(1)).paste(shore(7).flipped(), 170, 0)
    for pressed in range(2):
        for i, direction in enumerate(DIRECTIONS):
            pieces.paste(direction_key(direction, pressed), 340 + 32 * i, 42 * pressed)
        pieces.paste(round_key(pressed), 470 + 82 * pressed, 0).paste(handle(pressed), 340 + 30 * pressed, 90)
    return pieces


COM.animation(86, "RESCOM_SEB_SIDE_PAD_BACK",
              lines=[[SHEET.cut(0, 0, (168, 240), origin=(168, 0)), SHEET.cut(170, 0, (168, 240))]])
COM.animation(87, "RESCOM_SEB_SIDE_PAD_KEY", lines=[
    *([SHEET.cut(340 + 32 * i, 42 * pressed, (30, 40)).at(x - dx, y - dy) for pressed in range(2)]
      for i, ((x, y), (dx, dy)) in enumerate(DIRECTIONS.values())),
    # Low enough to stay clear of the tab when the keys shrink, towards the top, in a 4:3 window.
    [SHEET.cut(470 + 82 * pressed, 0, (60, 60)).at(16, 170) for pressed in range(2)]])
COM.animation(88, "RESCOM_SEB_SIDE_PAD_BUTTON",
              lines=[[SHEET.cut(340 + 30 * is_open, 90, (28, 28), origin=(28, 0)) for is_open in range(2)]])
