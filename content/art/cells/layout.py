"""How the picture of a cell model is laid out.

A cell is a diamond of 60 x 30 pixels, which is 30 units a side. A painter models it about its centre, with the ground
at z = 0. A model takes the place of the terrain, so a building or tree includes its own ground, edge to edge. Nothing
may stick out at the sides. On screen north (row - 1) is the upper right, east the lower right, south the lower left and
west the upper left.

What the frames mean depends on the model's type; the schema of the chip_models table checks their number.

    sea, open water        2: the waves, which alternate every 30 frames. The sea also runs under every river.
    beach                  BEACH_FRAMES: dry sand, then two waves for each shape of coast. Only the sand and surf of a
                           flat beach are drawn, so a coast includes its sea.
    river, road            JOINS: by the neighbours that it joins. A river leaves its water clear, for the sea to show.
    fruit or timber tree,
    soil                   4: just harvested or sown, then three stages of growth, the last ripe.
    home, creature house,
    wharf                  1: these never move.
    lottery, item shop     2: the keeper is out, then in (shutters open, lit windows).
    pirate ship            2: it rocks with the waves.
    height                 6: the cliff under a cell at each height level; see `cliff`.
    lamps (ids 35, 95)     see `lamp`.
    anything else          any number: they run at 20 a second. `hold` slows them.
"""
from tools.content.art import *

WIDTH, DEPTH = 60, 30
#: How far a cell is raised at each height level.
HEIGHTS = [0, 4, 10, 22, 34, 46]

#: The sides on which a river or a road goes on.
JOINS = ["", "we", "ns", "nswe", "e", "s", "w", "n", "nse", "swe", "nwe", "nsw", "ne", "sw", "se", "nw"]

#: Where the water lies: along one side, only beyond one corner ("corner_"), or along two sides.
COASTS = ["s", "e", "n", "w", "corner_sw", "corner_ne", "corner_se", "corner_nw", "sw", "ne", "se", "nw"]
BEACH_FRAMES = ["dry", *((coast, wave) for coast in COASTS for wave in (0, 1))]


def _pictures(name, frames, rise, drop, draw):
    return Sprites(frames, (WIDTH, rise + DEPTH + drop), (WIDTH // 2, rise + DEPTH // 2), draw, name)


def _placed(sprites):
    """The game draws a cell from the top left corner of the diamond's box."""
    return [sprites[i].at(WIDTH // 2, DEPTH // 2) for i in range(len(sprites))]


def cell(name, frames=1, rise=30, drop=1, held=1, draw=None):
    """Declares a model's animation, and can decorate its painter. It may reach `rise` pixels above the diamond."""
    sprites = _pictures(name, frames, rise, drop, draw)
    CHIP.animation(AUTO, name, lines=[hold(_placed(sprites), held)])
    return sprites


def cliff(name, draw=None):
    """The two near faces under a raised cell. The painter gets the level, and fills z from -HEIGHTS[level] to 0."""
    return cell(name, len(HEIGHTS), rise=0, drop=HEIGHTS[-1] + 1, draw=draw)


def lamp(name, light, frames=1, rise=30, beacon=False, draw=None):
    """A model that glows after dark. `light` is the (x, y, width, height) of the glow, from the cell's centre.

    Model 35 sparkles. Model 95 is a `beacon`: its frame 0 shows by day, and the others run at night.
    """
    sprites = _pictures(name, frames, rise, 1, draw)
    glow = marker(light[0] + WIDTH // 2, light[1] + DEPTH // 2, light[2:])
    CHIP.animation(AUTO, name, lines=[_placed(sprites), *[None] * beacon, glow])
    return sprites
