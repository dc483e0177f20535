"""The pictures of the game pad and of the game view's widgets, at the places that src/game/view cuts them from.

The code measures a sheet in units of 3/4 of a game pixel. These sheets have three pixels for two units, so a picture
painted in game pixels and doubled shows, in the default window, on the same grid as the game itself.
"""
from content.art.controls.parts import (CRAB, PEBBLES, SHELL, STARFISH, arrow, beach, board, gem, lashing, planking,
                                        polar, rail, rope, rope_ring, select_key)
from tools.content.art import *


def pixels(units):
    return int(units * 1.5 + .5)


def put(sheet, u, v, width, height, paint):
    """Paints the part that the code knows as u, v, width, height. `paint` gets its size in game pixels."""
    size = pixels(width), pixels(height)
    picture = paint(size[0] // 2, size[1] // 2).scaled(2)
    sheet.paste(picture, pixels(u) + (size[0] - picture.width) // 2, pixels(v) + (size[1] - picture.height) // 2)


def stretch(sheet, u, v, width, height, picture):
    """For a background that the layout stretches: `picture` has the shape that it shows at."""
    size = pixels(width), pixels(height)
    x, y = Picture(size).coordinates()
    rows, columns = (2 * y + 1) * picture.height // (2 * size[1]), (2 * x + 1) * picture.width // (2 * size[0])
    sheet.paste(Picture.of(picture.pixels[rows, columns]), pixels(u), pixels(v))


# The soft keys: signboards lashed at both ends.

def soft_key(width, height, ramp="wood"):
    key = Picture((width, height)).paste(board(width, height - 2, ramp), 0, 1)
    return key.paste(lashing(height), 2, 0).paste(lashing(height), width - 6, 0)


def glowing(picture, width, height, x, y):
    """The picture at x, y of a larger one, in a halo."""
    return Picture((width, height)).paste(picture, x, y).outlined("white", grow=False).outlined("gold3", grow=False)


def idle_soft_key(width, height):
    """Without a label, the board lies bleached and sunk into the sand."""
    return Picture((width, height)).rect(1, 1, width - 2, height - 2, "sand1", 3).rect(
        2, 3, width - 4, height - 5, "sand2", 2).speckle("sand1", .012, length=3, seed=4)


def key_frame(width, height):
    """A corner of beach for the left soft key to lie on."""
    patch = Picture((width, height)).rect(-8, 1, width + 7, height + 8, "sand3", 6).speckle("sand2", .03, length=2)
    return patch.outlined("sand0", grow=False)


def small_key(width, height, ramp):
    return Picture((width, height)).paste(board(width - 2, height - 2, ramp), 1, 2)


def pad_switch(direction):
    """The caption of the buttons that raise and lower the pad."""
    cross = grid("..###.. ..#o#.. ###o### #ooooo# ###o### ..#o#.. ..###..", {"#": "teal0"})
    chevron = grid("...#... ..#o#.. .#ooo#. #ooooo# #######", {"#": "teal0"})
    return Picture((15, 8)).paste(cross, 0, 1).paste(chevron.flipped(True) if direction == "down" else chevron, 8, 2)


def brand_mark(sway):
    """A palm on an islet, waving."""
    mark = Picture((13, 12)).ellipse(1, 9, 11, 5, "sand3").line([(6, 9), (6, 6), (6 + sway, 3)], "wood3")
    for tip in [(1, 5), (2, 1), (10, 1), (11, 5)]:
        mark.line([(6 + sway, 3), ((tip[0] + 6) // 2 + sway, 2), (tip[0] + sway, tip[1] + sway)], "leaf3")
    return mark.outlined()


def copyright_notice():
    """In the sheet's own pixels, which are fine enough for it."""
    sign = grid("..#####.. .#.....#. #..###..# #.#.....# #.#.....# #.#.....# #..###..# .#.....#. ..#####..",
                {"#": "night2"})
    return Picture((78, 18)).paste(sign, 4, 3).text(16, 4, "Orvanta", "night2", font="large", bold=True)


# The direction keys: a compass in a coil of rope, centred on the full pad.

PAD_SIZE, PAD_CENTRE = (240, 120), (120, 61)
#: Each key's way, and its pressed picture: where the pad draws it, and where it lies on the sheet.
COMPASS = {"up": ((0, -1), (104, 0), (322, 1, 109, 57)), "down": ((0, 1), (106, 107), (322, 59, 109, 57)),
           "left": ((-1, 0), (79, 27), (322, 117, 56, 109)), "right": ((1, 0), (186, 25), (379, 117, 56, 109)),
           "select": ((0, 0), (121, 41), (157, 161, 78, 78))}


def compass_key(name, pressed):
    """One key, in its place on an empty pad."""
    (x, y), (way_x, way_y) = PAD_CENTRE, COMPASS[name][0]
    if name == "select":
        return Picture(PAD_SIZE).paste(select_key(46, pressed), x - 23, y - 23)
    dx, dy, distance = polar(PAD_SIZE, PAD_CENTRE)
    along, across = dx * way_x + dy * way_y, abs(dx * way_y + dy * way_x)
    key = gem((distance > 28) & (distance < 49) & (along > across + 3), "gold" if pressed else "wood")
    size = (17, 11) if way_y else (11, 17)
    return key.paste(arrow(*size, name, "snow" if pressed else "sand"), x + 38 * way_x - size[0] // 2,
                     y + 38 * way_y - size[1] // 2)


def full_pad():
    x, y = PAD_CENTRE
    scene = beach(*PAD_SIZE, surf=19).paste(rail(240))
    scene.paste(STARFISH, 14, 62).paste(SHELL, 38, 78).paste(PEBBLES, 42, 50)
    scene.paste(CRAB, 204, 70).paste(SHELL, 222, 48).paste(PEBBLES, 190, 86)
    scene.paste(Picture((112, 112)).ellipse(0, 0, 112, 112, "shadow"), x - 55, y - 53)
    scene.ellipse(x - 53, y - 53, 106, 106, "bark2").paste(rope_ring(110), x - 55, y - 55)
    for name in COMPASS:
        scene.paste(compass_key(name, False))
    return scene


@SYSTEM.picture_file("keypad01.png", size=(768, 384))
def keys():
    sheet = Picture((768, 384)).paste(full_pad().scaled(2))
    put(sheet, 1, 161, 73, 37, soft_key)
    put(sheet, 75, 161, 81, 47, lambda w, h: glowing(soft_key(55, 28, "ember").shifted(-1), w, h, 3, 5))
    put(sheet, 237, 161, 73, 34, idle_soft_key)
    put(sheet, 0, 198, 75, 20, lambda w, h: small_key(w, h, "teal"))
    put(sheet, 320, 230, 78, 22, lambda w, h: Picture((w, h)).paste(small_key(54, 15, "gold"), 4, 1))
    put(sheet, 237, 196, 37, 17, lambda w, h: small_key(w, h, "stone"))
    for name, (_, (x, y), (u, v, width, height)) in COMPASS.items():
        key = compass_key(name, True).scaled(2).cropped(pixels(x), pixels(y), pixels(width), pixels(height))
        sheet.paste(key, pixels(u), pixels(v))
    put(sheet, 432, 13, 21, 19, lambda w, h: brand_mark(0))
    put(sheet, 454, 13, 20, 19, lambda w, h: brand_mark(1))
    put(sheet, 432, 65, 22, 12, lambda w, h: pad_switch("up"))
    put(sheet, 453, 65, 22, 12, lambda w, h: pad_switch("down"))
    for v in (0, 53):
        sheet.paste(copyright_notice(), pixels(432), pixels(v))
    return sheet


def strip():
    """The beach under the soft keys."""
    scene = beach(240, 49, surf=10, seed=3).paste(rail(240))
    return scene.paste(STARFISH, 66, 24).paste(SHELL, 167, 27).paste(PEBBLES, 156, 12)


@SYSTEM.picture_file("keypad02.png", size=(768, 384))
def backgrounds():
    sheet = Picture((768, 384))
    stretch(sheet, 0, 0, 320, 65, strip())
    stretch(sheet, 0, 67, 320, 50, planking(240, 25).paste(rope(240), 0, 20))
    stretch(sheet, 0, 118, 320, 90, strip())
    put(sheet, 320, 0, 85, 46, key_frame)
    put(sheet, 320, 46, 85, 46, lambda w, h: key_frame(w, h).flipped())
    return sheet


# The clock and the battery show over sand, sea and the game alike, so they are white in a dark outline.

def battery(level):
    """`level` is 0 to 13, or 14 while charging."""
    cell = Picture((30, 16)).rect(0, 0, 27, 16, "night1", 2).rect(26, 4, 4, 8, "night1").rect(26, 6, 2, 4, "white")
    cell.rect(2, 2, 23, 12, "white").rect(3, 3, 21, 10, "night2")
    ramp, width = "red" if level < 2 else "gold" if level < 5 else "grass", min(round(1 + level * 20 / 13), 21)
    cell.rect(3, 3, width, 10, f"{ramp}2").rect(3, 3, width, 3, f"{ramp}3")
    if level == 14:
        cell.paste(Picture((14, 10)).polygon([(1, 6), (7, 1), (7, 4), (12, 3), (6, 8), (6, 5)], "gold4").outlined(
            "night1", grow=False), 7, 3)
    return cell


@SYSTEM.picture_file("battery.png", size=(192, 96))
def gauges():
    sheet = Picture((192, 96))
    for digit in range(10):
        put(sheet, 2 + 10 * digit, 1, 8, 10, lambda w, h: lettering(str(digit), "white", outline="night1"))
    sheet.paste(grid("#### #oo# #oo# #### .... #### #oo# #oo# ####", {"#": "night1"}), pixels(102), 4)
    sheet.text(pixels(106), pixels(1), "AM", "white", outline="night1")
    sheet.text(pixels(106), pixels(7), "PM", "white", outline="night1")
    for level in range(15):
        sheet.paste(battery(level), pixels(21 * (level % 5)) + 1, pixels(15 + 12 * (level // 5)))
    return sheet


# The widgets that the screens share.

def step_key(width, height, plus, ramp):
    key = Picture((15, 15)).paste(board(15, 15, ramp))
    sign = Picture((7, 7)).rect(0, 2, 7, 3, "white").rect(2, 0, 3, 7 * plus, "white").outlined(f"{ramp}0")
    key.paste(sign, 3, 2)
    return key if width < 20 else glowing(key, width, height, 3, 3)


def marker_frame():
    """In the sheet's pixels: the code stretches its ends and its middle over any row."""
    return Picture((36, 39)).rect(0, 0, 36, 39, "ember1", 6).rect(1, 1, 34, 37, "gold3", 5).rect(
        4, 4, 28, 31, "white", 3).rect(5, 5, 26, 29, "clear", 2)


@SYSTEM.picture_file("buttoneffect.png", size=(192, 192))
def widgets():
    sheet = Picture((192, 192))
    for direction, resting, pressed in [("left", (0, 57, 15, 20), (31, 57, 20, 26)),
                                        ("right", (15, 57, 15, 20), (52, 57, 20, 26)),
                                        ("up", (0, 0, 20, 18), (21, 0, 26, 19)),
                                        ("down", (0, 19, 20, 18), (21, 20, 26, 19))]:
        put(sheet, *resting, lambda w, h: arrow(w - 2, h - 2, direction))
        put(sheet, *pressed, lambda w, h: arrow(w - 2, h - 2, direction, "ember").outlined("white"))
    for plus, ramp in enumerate(["sea", "leaf"]):
        put(sheet, 1 + 23 * plus, 85, 22, 21, lambda w, h: step_key(w, h, plus, ramp))
        put(sheet, 47 + 29 * plus, 85, 28, 28, lambda w, h: step_key(w, h, plus, "ember"))
    put(sheet, 73, 57, 9, 23, lambda w, h: board(w, h - 1, "gold"))
    for u, width, left in [(70, 7, 0), (78, 8, 12), (87, 7, 25)]:
        sheet.paste(marker_frame().cropped(left, 0, pixels(width), 39), pixels(u), pixels(1))
    return sheet
