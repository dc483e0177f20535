"""The icons of the maker's other games, which the install bonus screen shows: "gm<game>.png", and optionally
"gm<game>_en.png" for the languages other than Japanese."""
from tools.content.art import *

# "Harbour Tales": a boat at a quay under a sunny sky, in a rounded frame.
@INSTALL_BONUS.picture_file("gm1.png", size=(48, 48))
def harbour_icon():
    icon = Picture((48, 48)).rect(0, 0, 48, 48, "night0", 8).rect(2, 2, 44, 44, "sky3", 7)
    icon.rect(2, 28, 44, 18, "sea2", 7).rect(2, 28, 44, 3, "sea3").rect(2, 36, 44, 2, "sea1")
    icon.ellipse(32, 7, 9, 9, "gold3").ellipse(34, 9, 5, 5, "gold4")
    icon.rect(4, 22, 14, 8, "wood2").rect(4, 22, 14, 2, "wood3").rect(8, 14, 6, 8, "plaster3").rect(8, 13, 6, 2, "tile2")
    icon.polygon([(18, 29), (40, 29), (36, 35), (21, 35)], "red2").rect(21, 29, 15, 1, "red3")
    return icon.rect(28, 14, 1, 15, "wood1").polygon([(29, 15), (37, 26), (29, 26)], "snow4")
