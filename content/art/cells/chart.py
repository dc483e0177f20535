"""The cells of the world chart: diamonds of 20 x 10 pixels that tile without gaps, drawn from the top left
corner of their box.

A raised cell is drawn at the frame of its height level (modulo its frames) over the cliff, so one frame is enough.
"""
from tools.content.art import *


def chart_cell(name, rise=0, frames=1, draw=None):
    """Can decorate a painter, whose picture is 20 wide and reaches `rise` pixels above the diamond."""
    return WORLD_CHIP.animation(AUTO, name, size=(20, 10 + rise), origin=(0, rise), frames=frames, draw=draw)


# By height level: the two near faces, which reach 0, 2, 4, 6, 8 and 9 pixels below the diamond.
def height_block(level):
    drop = [0, 2, 4, 6, 8, 9][level]
    picture = Picture((20, 19))
    x, y = picture.coordinates()
    edge = 9 - abs(x + .5 - 10) * .45
    face = (y + .5 >= edge) & (y + .5 < edge + drop)
    return picture.fill("soil2", face & (x < 10)).fill("soil1", face & (x >= 10))


WORLD_CHIP.animation(0, "RESWORLDCHIP_SEB_HEIGHT", size=(20, 19), frames=6, draw=height_block)

def chart_top(colour, rise=0, edge=None):
    """The diamond of a cell, `rise` pixels below the picture's top, with an optional darker edge."""
    picture = Picture((20, 10 + rise))
    x, y = picture.coordinates()
    inset = 10 - abs(x + .5 - 10) - 2 * abs(y - rise - 4.5)
    picture = picture.fill(colour, inset >= 0)
    return picture.fill(edge, (inset >= 0) & (inset < 1.5)) if edge else picture


@chart_cell("sea")
def chart_sea():
    """Open water, with a ripple and a glint that repeat from cell to cell."""
    picture = chart_top("sea2")
    return picture.rect(5, 3, 3, 1, "sea3").rect(12, 6, 4, 1, "sea3").dot(13, 5, "sea4")


for flat, colour, edge in [("beach", "sand3", "sand1"), ("grass", "grass2", "grass1"),
                           ("road", "stone3", "stone1"), ("rail", "wood2", "wood0")]:
    chart_cell(flat, draw=chart_top(colour, 0, edge))
chart_cell("port", rise=4, draw=chart_top("wood3", 4, "wood1"))

#: Little trees for the wooded cells, standing on their bottom middle: a round crown, and a taller jungle giant.
CHART_TREES = {"forest": grid("""
    .000.
    03340
    03320
    02210
    .000.
    ..b..
""", ramp="leaf", b="bark1"), "jungle": grid("""
    ..000..
    .03330.
    0333220
    0322210
    .02110.
    ..0b0..
    ...b...
""", ramp="pine", b="bark1")}


def grove(ground, rise, edge, tree, spots):
    """A raised diamond of undergrowth with trees standing on it, the nearer over the farther."""
    picture = chart_top(ground, rise, edge)
    tree = tree.anchored(tree.width // 2, tree.height)
    for x, y in sorted(spots, key=lambda spot: spot[1]):
        picture.paste(tree, x, rise + y)
    return picture


chart_cell("forest", rise=6, draw=grove("leaf1", 6, "leaf0", CHART_TREES["forest"], [(6, 5), (14, 5), (10, 8), (10, 3)]))


def ridged(colour, rise, edge, crest, speck=None):
    """A raised diamond with a lighter crest along its back edges, and a few specks."""
    picture = chart_top(colour, rise, edge)
    x, y = picture.coordinates()
    inset = 10 - abs(x + .5 - 10) - 2 * abs(y - rise - 4.5)
    picture.fill(crest, (inset >= 1.5) & (inset < 3) & (y < rise + 4))
    if speck:
        picture.fill(speck, (inset >= 2) & ((x * 7 + y * 3) % 11 == 0))
    return picture


@chart_cell("dune", rise=2)
def dune():
    """A diamond of sand crossed by the crest of a dune, lit on its windward side and shaded behind it."""
    picture = chart_top("sand3", 2, "sand1")
    crest = [(3, 7), (7, 4), (11, 5), (16, 6)]
    return picture.line([(x, y + 1) for x, y in crest], "sand2").line(crest, "sand4")
chart_cell("snowfield", rise=3, draw=ridged("snow3", 3, "ice1", "snow4", "ice2"))
chart_cell("ash", rise=3, draw=ridged("coal2", 3, "coal0", "coal3", "ember2"))
chart_cell("cliffs", rise=5, draw=ridged("stone2", 5, "stone0", "stone4", "stone1"))
chart_cell("jungle", rise=7, draw=grove("moss1", 7, "moss0", CHART_TREES["jungle"], [(6, 6), (14, 5), (10, 9), (10, 3)]))


@chart_cell("peak", rise=10)
def peak():
    """A snowy summit that rises from its cell."""
    picture = chart_top("stone2", 10, "stone0")
    x, y = picture.coordinates()
    slope = (y + .5) - (10 - 9) - abs(x + .5 - 10) * 1.1
    body = (slope >= 0) & (y < 14)
    picture.fill("stone1", body & (x >= 10)).fill("stone3", body & (x < 10))
    return picture.fill("snow4", body & (y < 5)).fill("ice2", body & (y < 5) & (x >= 10))


@chart_cell("crater", rise=8)
def crater():
    """A cone of ash with a glowing mouth."""
    picture = chart_top("coal2", 8, "coal0")
    x, y = picture.coordinates()
    slope = (y + .5) - 3 - abs(x + .5 - 10) * .9
    body = (slope >= 0) & (y < 12)
    picture.fill("coal1", body & (x >= 10)).fill("coal3", body & (x < 10))
    mouth = (abs(x + .5 - 10) < 3.5) & (y >= 3) & (y < 5)
    return picture.fill("ember4", mouth).fill("gold4", mouth & (abs(x + .5 - 10) < 1.5))

# On the chart, the cells of the island under the cursor; its parent cell has the larger mark of the interface. Each
# cell draws only its two back edges, which its neighbours in front share, so that the grid's lines are one pixel wide
# and leave the dunes' crests and the woods' trees in sight.
def cursor_rim(frame):
    picture = Picture((20, 10))
    x, y = picture.coordinates()
    inset = 10 - abs(x + .5 - 10) - 2 * abs(y - 4.5)
    return picture.fill(["gold3", "gold4"][frame], (inset >= 0) & (inset < 1.5) & (y < 5))


GAME.animation(19, "RESGAME_SEB_MAP_AREA_CURSOR", size=(20, 10), frames=2, hold=8, draw=cursor_rim)
