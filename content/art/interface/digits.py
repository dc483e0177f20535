"""Digit sheets. A character's frame is its code less 48, so 0 to 9 are the digits; 11 is the comma and 45 the minus.

Every frame is drawn from its top left corner, and the width of frame 0 is the pitch. Besides the digits a sheet holds
the few signs that its screens write after or before a number; the rest of its frames are empty. A sign that is drawn
on its own, such as "Lv", may be wider than a digit: its frame is as wide as the sign needs.
"""
import functools

import numpy as np

from tools.content.art import *
from tools.content.art.font import FONTS

FRAMES = 46

# Signs by frame, for sheets whose screens put them there: a dash, a comma, a per cent, "Lv", a coin, a times, a plus,
# a slash and the money sign.
SIGNS = {
    "NUM_MINI": {10: "-", 11: ",", 12: "Lv", 13: "-", 45: "-"},
    "NUM_MINI_WHITE": {10: "-", 11: ",", 45: "-"},
    "NUM2": {10: ":", 11: "%", 45: "-"},  # The clock writes its colon as frame 10.
    "NUM4": {10: "+", 11: ",", 45: "-"},
    "NUM5": {10: "%", 11: ",", 45: "-"},
    "NUM_YELLOW_2": {10: "-", 11: ",", 12: "coin", 13: "x", 14: "+", 16: "/", 45: "-"},
    # The win window writes the plus before the experience gained as frame 14, the battle's lists the slash of a page
    # as 16 (and a resident's bar the one between its stamina and the most it holds); the shop and the facility
    # information write the money sign after a price, and a dash for none.
    # The homeless count at a house's preview ends with who it counts: a creature's paw, or a resident.
    "NUM_BLUE": {10: "-", 11: ",", 14: "+", 15: "-", 16: "/", 17: "G", 20: "paw", 21: "person", 45: "-"},
    "NUM_RED": {10: "-", 11: ",", 17: "G", 45: "-"},
}
DEFAULT_SIGNS = {10: "-", 11: ",", 45: "-"}

# Small marks by hand, as masks.
MARKS = {
    # An L and a v, a column apart, so that the two read as letters and not as one "w".
    "Lv": "#...... #...#.# #...#.# #...#.# ###..#.",
    "x": "#.# .#. #.#",
    "coin": ".###. ##.## #.#.# ##.## .###.",
    "/": "..# ..# .#. .#. #.. #..",
    "paw": "#.#.# ..... .###. ##### .###.",
    "person": ".###. .###. ..#.. ##### .###. .#.#. .#.#.",
}

# Fill from the top down, then the outline.
LOOKS = {
    "NUM1": (["snow4", "snow3", "snow2"], "ink"),
    "NUM2": (["gold4", "gold3", "gold2"], "ember0"),
    "NUM3": (["grass4", "grass3", "grass2"], "grass0"),
    "NUM4": (["teal4", "teal3", "teal2"], "teal0"),
    "NUM5": (["snow4", "snow4", "snow3"], "sea0"),
    "NUM_RED": (["red4", "red3", "red2"], "red0"),
    "NUM_YELLOW_2": (["gold4", "gold3", "gold3"], "ember0"),
    "NUM_BLUE": (["ice4", "sky3", "sea3"], "blue0"),
    "NUM_ORANGE": (["gold4", "ember3", "ember2"], "ember0"),
    "NUM_CRITICAL": (["gold4", "gold3", "ember3", "ember2", "red2"], "red0"),
    "NUM_MINI": (["coal0"], "plaster4"),
    "NUM_MINI_WHITE": (["white"], "night0"),
}


def mark_mask(text):
    rows = MARKS[text].split()
    return np.array([[dot == "#" for dot in row] for row in rows])


def glyph_mask(sign, size):
    """The mask of a sign, fitted to the cell less its outline."""
    width, height = size[0] - 2, size[1] - 2
    if sign in MARKS:
        return mark_mask(sign)
    if width <= 3:
        return FONTS["small"][sign]
    mask = FONTS["large"].get(sign, None)
    if mask is None:  # a sign that only the small font has: doubled upright, kept to the cell
        mask = FONTS["small"][sign].repeat(2, 0)[:height]
    if height > mask.shape[0] + 1:  # the large cell: stretched upright, rows chosen evenly
        rows = (np.arange(height) * mask.shape[0]) // height
        mask = mask[rows]
        columns = (np.arange(width) * mask.shape[1]) // width
        mask = mask[:, columns]
    return mask


def sign_of(sheet, frame):
    return str(frame) if frame < 10 else SIGNS.get(sheet, DEFAULT_SIGNS).get(frame)


def frame_size(sheet, size, frame):
    """A digit's cell, or a cell wide enough for a mark with its outline."""
    sign = sign_of(sheet, frame)
    if sign not in MARKS:
        return size
    return max(size[0], mark_mask(sign).shape[1] + 2), size[1]


def sign_picture(sheet, size, frame):
    sign = sign_of(sheet, frame)
    if sign is None:
        return Picture(size)
    mask = glyph_mask(sign, size)
    fill, outline = LOOKS[sheet]
    glyph = Picture(mask.shape[::-1]).bands(fill, dither=0, where=mask).outlined(outline, corners=True)
    if glyph.width > size[0] or glyph.height > size[1]:
        raise ValueError(f"the sign {sign!r} of {sheet} is {glyph.width} x {glyph.height} with its outline, and its "
                         f"frame {size[0]} x {size[1]}")
    cell = Picture(size)
    # Digits stand on the cell's floor; a comma hangs low; narrow signs are centred.
    top = size[1] - glyph.height if sign != "-" else (size[1] - glyph.height) // 2
    return cell.paste(glyph, (size[0] - glyph.width + 1) // 2, max(top, 0))


def frames_of(name, size):
    """One sprite a frame, each of its own size."""
    line = []
    for frame in range(FRAMES):
        own = frame_size(name, size, frame)
        line.append(Sprites(1, own, draw=functools.partial(sign_picture, name, own, frame), label=name)[0])
    return line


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
    if all(frame_size(name, size, frame) == size for frame in range(FRAMES)):
        COM.animation(index, f"RESCOM_SEB_{name}", size=size, frames=FRAMES,
                      draw=functools.partial(sign_picture, name, size))
    else:
        COM.animation(index, f"RESCOM_SEB_{name}", lines=[frames_of(name, size)])
