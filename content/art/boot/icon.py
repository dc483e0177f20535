"""The window's and the desktop's icon: the title's island, a palm on a green hill in the sea, on a rounded tile."""
from tools.content.art import *

SIZE = 64


def palm(height, lean):
    tree = Picture((22, height + 8))
    top = (11 + lean, 5)
    tree.line([(11, height + 7), (11 + lean // 2, height // 2), top], "bark3", width=2)
    for tip in [(0, 10), (3, 1), (19, 1), (21, 10), (11 + lean, 0)]:
        tree.line([top, ((top[0] + tip[0]) // 2, top[1] - 2), tip], "leaf2", width=2)
    return tree.outlined("leaf0", grow=False)


@loose_file("icon.png")
def icon():
    tile = Picture((SIZE, SIZE)).rect(0, 0, SIZE, SIZE, "blue1", radius=12)
    tile.rect(2, 2, SIZE - 4, SIZE - 4, "sky1", radius=10)
    sky = Picture((SIZE, SIZE))
    sky.bands(["sky0", "sky1", "sky2", "sky3"], 2, 36, dither=.5)
    sky.bands(["sea3", "sea2", "sea1"], 36, SIZE - 2, dither=.4)
    for y in (46, 53):
        for x in range(8, 56, 14):
            sky.rect(x + y % 5, y, 6, 1, "sea4")
    mask = Picture((SIZE, SIZE)).rect(2, 2, SIZE - 4, SIZE - 4, "white", radius=10).mask
    sky.pixels[~mask] = 0
    tile.paste(sky)
    hill = Picture((SIZE, SIZE)).ellipse(8, 28, 48, 20, "grass1").ellipse(10, 29, 44, 17, "grass2")
    hill.ellipse(16, 30, 26, 8, "grass3").rect(0, 39, SIZE, SIZE - 39, "clear")
    tile.paste(hill)
    tile.paste(Picture((SIZE, SIZE)).ellipse(28, 36, 30, 8, "sand2").ellipse(32, 37, 20, 4, "sand3"))
    tile.paste(palm(20, 2), 22, 6)
    tile.paste(palm(14, -3), 10, 16)
    tile.paste(Picture((SIZE, SIZE)).ellipse(44, 8, 12, 12, "gold3").ellipse(46, 10, 7, 7, "gold4"))
    return tile
