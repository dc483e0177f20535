"""The boot scene: a beach at dusk, a signboard that shows the progress, a castaway and the maker's mascot.

The scene is 240 by 240. The backdrop is a strip 40 wide that the code repeats six times, so its edges join.
"""

from tools.content.art import *

HORIZON, SHORE = 128, 178


def backdrop(frame):
    """Sky, sea and sand; the crests move one step to the left in each frame."""
    strip = Picture((40, 240)).bands(["night0", "night1", "night2", "plum1", "plum2", "rose1"], 0, HORIZON, dither=.5)
    strip.bands(["sea0", "sea0", "sea1", "sea1", "sea2"], HORIZON, SHORE, dither=.4)
    for row, (y, length) in enumerate([(136, 6), (146, 9), (158, 12), (170, 14)]):
        for start in range(0, 40, 20):
            x = (start + 7 * row - 10 * frame) % 40
            strip.rect(x, y, length, 1, "sea3").rect((x + length // 2) % 40, y - 1, 2, 1, "sea4")
            if x + length > 40:
                strip.rect(0, y, x + length - 40, 1, "sea3")
    strip.rect(0, SHORE, 40, 62, "sand2")
    strip.bands(["sand3", "sand2", "sand2", "sand1"], SHORE, 240, dither=.5)
    foam = (8 * frame) % 40
    strip.rect(0, SHORE, 40, 1, "snow2").rect(foam, SHORE + 1, 12, 1, "snow1")
    return strip.speckle("sand1", .02, where=strip.coordinates()[1] > SHORE + 6, seed=frame)


LOAD.animation(0, "RESLOAD_SEB_WAVE", size=(40, 240), frames=4, hold=2, draw=backdrop)


def signboard():
    """The board that the step's text and the bar are drawn on, on two posts in the sand."""
    board = Picture((96, 78))
    for x in (10, 80):
        board.rect(x, 30, 6, 48, "wood1").rect(x + 1, 30, 3, 48, "wood2")
    board.rect(0, 4, 96, 34, "wood0", radius=3).rect(1, 5, 94, 32, "wood3", radius=2)
    for y in (12, 20, 28):
        board.rect(3, y, 90, 1, "wood2")
    board.rect(4, 7, 88, 4, "wood4")
    board.rect(16, 24, 68, 8, "wood1", radius=1).rect(17, 25, 66, 6, "coal1")
    for x in (6, 88):
        board.dot(x, 8, "steel2").dot(x, 33, "steel2")
    return board


def company():
    return Picture((96, 78)).text(0, 0, "ORVANTA", "wood0", font="small", bold=True)


def cloud(width, height):
    puff = Picture((96, 78))
    puff.ellipse(0, height // 3, width, height - height // 3, "plum2")
    puff.ellipse(width // 5, 0, width // 2, height * 3 // 4, "plum2")
    puff.ellipse(width // 2, height // 6, width // 3, height * 2 // 3, "plum2")
    puff.ellipse(width // 5 + 2, 1, width // 2 - 4, height // 3, "rose2")
    puff.rect(2, height - 2, width - 4, 1, "plum1")
    return puff


LOAD.animation(1, "RESLOAD_SEB_PARTS", size=(96, 78), frames=["signboard", "company", "big_cloud", "cloud"],
               draw=[signboard(), company(), cloud(42, 18), cloud(26, 11)])


BOWS = ["stand", "bow", "deep_bow"]


def mascot(pose):
    """A round sea-bird with a sailor's cap, which bows deeper and deeper."""
    frame = BOWS.index(pose)
    bird = Picture((32, 40))
    lean = [0, 4, 8][frame]
    bird.ellipse(6, 22, 20, 18, "snow0").ellipse(7, 23, 18, 16, "snow3")
    bird.ellipse(9, 27, 12, 11, "snow4")
    head_y = 8 + lean
    bird.ellipse(8 - lean // 2, head_y, 17, 16, "snow0").ellipse(9 - lean // 2, head_y + 1, 15, 14, "snow3")
    bird.rect(9 - lean // 2, head_y - 1, 15, 4, "blue1").rect(10 - lean // 2, head_y - 3, 13, 3, "snow4")
    if frame == 0:
        bird.dot(13, head_y + 7, "ink").dot(19, head_y + 7, "ink")
    else:
        bird.rect(12 - lean // 2, head_y + 8, 3, 1, "ink").rect(18 - lean // 2, head_y + 8, 3, 1, "ink")
    bird.polygon([(15 - lean // 2, head_y + 10), (19 - lean // 2, head_y + 10), (17 - lean // 2, head_y + 13)],
                 "gold3")
    bird.rect(10, 38, 5, 2, "gold2").rect(18, 38, 5, 2, "gold2")
    return bird


LOAD.animation(2, "RESLOAD_SEB_VOMEL", size=(32, 40), frames=BOWS, draw=mascot)


def castaway(frame):
    """A man in a straw hat, who waves now and then."""
    man = Picture((24, 42), origin=(20, 0))
    man.rect(7, 30, 4, 12, "tan2").rect(13, 30, 4, 12, "tan2")
    man.rect(6, 18, 12, 14, "sea1", radius=2).rect(7, 19, 10, 12, "sea2", radius=1)
    man.rect(6, 30, 12, 4, "wood2")
    man.ellipse(7, 7, 11, 12, "skin1").ellipse(8, 8, 9, 10, "skin2")
    man.dot(10, 12, "ink").dot(14, 12, "ink")
    man.ellipse(3, 5, 18, 5, "straw1").ellipse(7, 1, 10, 7, "straw2")
    arm_y = 8 if frame else 20
    man.rect(18, arm_y, 3, 12, "skin2").rect(3, 20, 3, 10, "skin2")
    return man.outlined("ink", grow=False)


LOAD.animation(3, "RESLOAD_SEB_MAN", size=(24, 42), origin=(20, 0), frames=2, hold=8, draw=castaway)
