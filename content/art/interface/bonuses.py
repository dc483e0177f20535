"""The icons of the maker's other games, which the install bonus screen shows: "gm<game>.png", and optionally
"gm<game>_en.png" for the languages other than Japanese."""
from tools.content.art import *

INSTALL_BONUS.picture_file("gm1.png", size=(48, 48))
