"""All that an art module needs: `from tools.content.art import *`. See docs/content.md."""
from .catalogue import (BANNER, BATTLE, BATTLE_FAR, BATTLE_GROUND, BATTLE_LEFT, BATTLE_NEAR, BODY, CHIP, COM, EFFECT,
                        ENEMY, EVENT, FRIEND, GAME, HEAD, INSTALL_BONUS, LINEUP, LOAD, MOKIRAN, SEARCH_BACK, SYSTEM,
                        TITLE, VEHICLE, VOMELLIB, WINDOW_ITEM, WORLD_CHIP)
from .loose import loose_file
from .palette import RAMPS
from .picture import Picture, grid, lettering, moved, png
from .renderer import FRONT, ISO, Camera, render
from .solids import (Model, ball, blend, boards, box, bricks, chain, clumps, cone, courses, cylinder, eyes, field,
                     gable, hull, limb, mark, planks, ring, scales, spots, stripes, thatch)
from .sprites import CUE, Sprites, hold, loop_to, marker, rectangle, region

#: In place of an index that no code fixes.
AUTO = None

__all__ = [name for name, value in list(globals().items())
           if not name.startswith("_") and type(value).__name__ != "module"]
