"""The meadow of event set 2, behind the new game's first companions and the event screens' creatures."""
from content.art.interface.menus import PLAIN_BACK, PLAIN_FRONT
from tools.content.art import *


@PLAIN_BACK
def meadow_back(frame):
    """Sky over a far shore, and the meadow from about 52 down."""
    picture = Picture((180, 80)).bands(["sky2", "sky3", "sky3", "sky4"], 0, 40, dither=.5)
    picture.ridge(40, 8, "pine2", bumps=2, seed=7, crest="pine3")
    picture.rect(0, 40, 180, 4, "sea3").rect(0, 43, 180, 1, "sea4")
    picture.rect(0, 44, 180, 36, "grass2")
    picture.bands(["grass3", "grass2", "grass2", "grass1"], 44, 80, dither=.4)
    return picture.speckle("grass3", .03, where=picture.coordinates()[1] > 50, length=2, seed=2)


@PLAIN_FRONT
def meadow_front(frame):
    """Tufts of grass along the lower edge, in front of whoever stands there."""
    tuft = grid("..#.#.. .#o#o#. #ooooo#", {"#": "grass0", "o": "grass3"})
    picture = Picture((180, 80))
    return picture.scatter(tuft, 9, top=72, bottom=78, seed=4)
