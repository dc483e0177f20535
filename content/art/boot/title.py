"""The title: a tall sky that the intro scrolls down, drifting clouds, the island, the logo and the menu's plates.

The scenery of the intro's end fills the 240 by 240 area at the bottom of the view: clouds over the sea, the island
behind, and a beach on the right where the leader and two creatures come to stand, about 40 pixels above the bottom.
"""
from tools.content.art import *

SKY_HEIGHT = 1000  # Down to 520 below the horizon of a 240-high view, for tall windows.
ISLAND_TOP, ISLAND_HEIGHT = 104, 136
CLOUDS = [(150, 22), (112, 16), (80, 12)]  # Width and height of each layer; the code drifts the narrow ones faster.


def cloud(width, height, seed):
    layer = Picture((width, height))
    layer.ridge(height - 2, height - 4, "snow3", bumps=3, seed=seed, crest="white")
    layer.rect(0, height - 3, width, 3, "snow2")
    return layer.outlined("sky1", grow=False)


def sky():
    """From the deep blue of the heights to the pale haze over the sea, with clouds on the way down."""
    picture = Picture((240, SKY_HEIGHT))
    picture.bands(["blue1", "blue2", "blue3", "sky0", "sky1", "sky1", "sky2", "sky2", "sky3", "sky3", "sky4"],
                  0, SKY_HEIGHT, dither=.6)
    for seed, (x, y, width, height) in enumerate([(150, 70, 60, 14), (20, 190, 90, 18), (130, 330, 70, 14),
                                                  (10, 470, 110, 20), (160, 560, 64, 12)]):
        picture.paste(cloud(width, height, seed + 3), x, y)
    return picture


SKY = TITLE.image(AUTO, "title_sky", size=(240, SKY_HEIGHT), draw=sky())
TITLE.animation(4, "RESTITLE_SEB_SKY", lines=[SKY.cut(0, 0, (240, SKY_HEIGHT), origin=(0, 400))])


def palm(height, lean):
    tree = Picture((28, height + 10))
    top = (14 + lean, 6)
    tree.line([(14, height + 9), (14 + lean // 2, height // 2), top], "bark3", width=2)
    for tip in [(0, 12), (4, 2), (24, 2), (28, 12), (14 + lean, 0)]:
        tree.line([top, ((top[0] + tip[0]) // 2, top[1] - 2), tip], "leaf2", width=2)
    return tree.outlined("leaf0", grow=False)


def island():
    """The sea, a green hill with palms, and a beach that runs out to the right."""
    picture = Picture((240, ISLAND_HEIGHT))
    picture.bands(["sea4", "sea3", "sea2", "sea2", "sea1"], 44, ISLAND_HEIGHT, dither=.4)
    hill = Picture((240, ISLAND_HEIGHT)).ellipse(30, 16, 170, 90, "grass1").ellipse(34, 18, 162, 84, "grass2")
    hill.ellipse(52, 22, 110, 36, "grass3").rect(0, 64, 240, ISLAND_HEIGHT, "clear")
    picture.paste(hill)
    for x, height, lean in [(60, 34, -3), (96, 42, 2), (140, 30, 4)]:
        picture.paste(palm(height, lean), x, 58 - height)
    beach = Picture((240, ISLAND_HEIGHT)).ellipse(96, 74, 190, 70, "sand2").ellipse(112, 80, 150, 40, "sand3")
    picture.paste(beach)
    for y in (66, 96, 118):
        for x in range(6, 90, 26):
            picture.rect(x + y % 7, y, 9, 1, "sea4")
    picture.rect(0, ISLAND_HEIGHT - 1, 240, 1, "sea1")
    return picture.speckle("sand1", .02, where=picture.coordinates()[1] > 90, seed=3)


SCENERY_HEIGHT = sum(height for _, height in CLOUDS) + ISLAND_HEIGHT
SCENERY = TITLE.image(AUTO, "title_scenery", size=(240, SCENERY_HEIGHT))


@SCENERY
def scenery():
    sheet, v = Picture((240, SCENERY_HEIGHT)), 0
    for seed, (width, height) in enumerate(CLOUDS):
        sheet.paste(cloud(width, height, seed), 0, v)
        v += height
    return sheet.paste(island(), 0, v)


def scenery_rows():
    rows, v = [], 0
    for (width, height), (x, y) in zip(CLOUDS, [(20, 36), (130, 62), (60, 84)]):
        rows.append(SCENERY.cut(0, v, (width, height)).at(x, y))
        v += height
    return rows + [SCENERY.cut(0, v, (240, ISLAND_HEIGHT)).at(0, ISLAND_TOP)]


# Every row but the last is a cloud layer that drifts; the last is the island.
TITLE.animation(1, "RESTITLE_SEB_LAYOUT", lines=scenery_rows())


@TITLE.animation(2, "RESTITLE_SEB_LOGO", size=(240, 64))
def logo(frame):
    picture = Picture((240, 64))
    word = lettering("ORVANTA", ["gold4", "gold3", "gold2", "ember2"], font="large", bold=True, scale=4)
    word = word.outlined("ember0").outlined("white")
    picture.paste(word, (240 - word.width) // 2, 6)
    tag = lettering("ISLAND OF FRIENDS", "sea0", font="small", bold=True).outlined("white")
    return picture.paste(tag, (240 - tag.width) // 2, 6 + word.height + 2)


@TITLE.animation(3, "RESTITLE_SEB_SELECT", size=(90, 20), frames=["plain", "selected"])
def plate(state):
    ramp = "ember" if state == "selected" else "wood"
    board = Picture((90, 20)).rect(0, 1, 90, 18, f"{ramp}0", radius=4).rect(1, 2, 88, 16, f"{ramp}2", radius=3)
    return board.rect(3, 3, 84, 3, f"{ramp}3", radius=1)


@TITLE.animation(0, "RESTITLE_SEB_ICON", size=(12, 16))
def icon(frame):
    """A shell that points back at the selected row."""
    shell = Picture((12, 16)).polygon([(0, 8), (11, 1), (11, 15)], "rose2")
    for y in (5, 8, 11):
        shell.line([(3, 8), (11, y)], "rose0")
    return shell.outlined("ink", grow=False)
