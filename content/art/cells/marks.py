"""What the island view lays under, over and around its cells; layout.py describes a cell.

Unless a note says otherwise, a picture is drawn from the top left corner of a cell's 60 x 30 box, raised with the cell.
"""
import numpy as np

from content.art.cells.ground import Ground
from content.art.cells.layout import DEPTH, HEIGHTS, WIDTH
from tools.content.art import *

CELL = (WIDTH, DEPTH)


def diamond(colour, rim=None):
    """A cell's top, or only the outermost `rim` pixels of it."""
    picture = Picture(CELL)
    x, y = picture.coordinates()
    inset = WIDTH / 2 - abs(x + .5 - WIDTH / 2) - 2 * abs(y + .5 - DEPTH / 2)
    return picture.fill(colour, (inset >= 0) & (inset < (rim or WIDTH)))


def faces(left, right, drop, size):
    """The two near faces that hang `drop` pixels under a cell's top."""
    picture = Picture(size)
    x, y = picture.coordinates()
    below = y + .5 - DEPTH + abs(x + .5 - WIDTH / 2) / 2
    face = (below >= 0) & (below < drop)
    return picture.fill(left, face & (x < WIDTH // 2)).fill(right, face & (x >= WIDTH // 2))


# ---- Cursors. Each is one sprite, which the game also stretches to make it pulse.

# The cell under the cursor. It moves on a frame every 8 updates.
GAME.animation(3, "RESGAME_SEB_FRM", size=CELL, frames=2, draw=lambda i: diamond(["white", "gold3"][i], 4))
# The same while demolishing.
GAME.animation(5, "RESGAME_SEB_FRM_DESTRUCT", size=CELL, draw=diamond("red2", 4))

# A highlight that lets the ground show: the area under the cursor, a road's course, the plots around a home.
HIGHLIGHT = Sprites(1, CELL, None, diamond("gold4"), "highlight")[0].faded(110)
GAME.animation(16, "RESGAME_SEB_AREA_CURSOR", lines=[HIGHLIGHT])

# The parent cell of that area. Line 1 is a pennant planted in its centre; the game also shows that line alone, 24
# pixels higher, over every explored area that can be entered again.
PENNANT = Sprites(1, (12, 16), (2, 15), grid("""
    .00.........
    0340000.....
    03333330....
    02333320....
    02222220....
    0222220.....
    0100000.....
    01..........
    01..........
    01..........
    01..........
    01..........
    01..........
    01..........
    01..........
    .0..........
""", {"1": "wood2", "0": "ink"}, ramp="red"), "pennant")
GAME.animation(18, "RESGAME_SEB_AREA_PARENT_CUR", lines=[HIGHLIGHT, PENNANT[0].at(WIDTH // 2, DEPTH // 2)])

# Centred on the point that is touched: a small ring, or a crossed one where selecting would do nothing.
@COM.animation(3, "RESCOM_SEB_TOUCH_MARK", size=(11, 11), origin="centre", frames=["plain", "refused"])
def touch_mark(kind):
    mark = Picture((11, 11))
    x, y = mark.coordinates()
    reach = np.hypot(x - 5, y - 5)
    ramp = "red" if kind == "refused" else "snow"
    mark.fill("ink", (reach >= 3) & (reach < 5.6)).fill(f"{ramp}4", (reach >= 3.6) & (reach < 4.8))
    if kind == "refused":
        cross = (np.abs(x - y) < .5) & (reach < 4.8)
        mark.fill("ink", (np.abs(x - y) < 1.5) & (reach < 5)).fill("red3", cross)
    return mark
# An arrow that points down at the chosen person. Its tip is drawn 30 pixels above the feet.
ARROW = grid("""
    000000000
    034444420
    .0344420.
    .0334420.
    ..03420..
    ..03320..
    ...020...
    ...020...
    ....0....
""", ramp="gold")
COM.animation(4, "RESCOM_SEB_FOCUS_MARK", size=(9, 10), origin="bottom", frames=2, hold=6,
              draw=lambda bob: Picture((9, 10)).paste(ARROW, 0, bob))
# Crossed arrows above the cursor while moving a building, drawn from 18, -20 of the box.
@COM.animation(76, "RESCOM_SEB_REPLACE_MARK", size=(24, 20))
def replace_mark():
    arrow = grid("""
        ....0....
        ...030...
        ..03430..
        .0344430.
        000343000
        ..03330..
        ..03230..
        ..03230..
        ..02220..
        ..00000..
    """, ramp="gold")
    return Picture((24, 20)).paste(arrow, 3, 0).paste(arrow.flipped(vertical=True), 12, 9)

# ---- Cells that the chip models do not draw.

# A building site, with its own ground: stakes, a frame, a nearly finished shell. They change at 40 and 75 percent.
@GAME.animation(6, "RESGAME_SEB_KOUJI", size=(WIDTH, 24 + DEPTH), origin=(0, 24), frames=3)
def building_site(stage):
    ground = Ground(rise=24, drop=0)
    ground.paint("soil3", ground.top).paint("soil2", ground.dashes(81, 14, 2)).paint("sand3", ground.dashes(82, 6, 1))
    stake = cylinder((0, 0, 0), (0, 0, 6), .7, "wood+1") + cone((0, 0, 6), (0, 0, 7), .7, "wood+1")
    corners = [(-10, -10), (10, -10), (10, 10), (-10, 10)]
    parts = [stake.move(x, y) for x, y in corners]
    parts += [limb((*a, 5), (*b, 5), .25, "plaster+1") for a, b in zip(corners, corners[1:] + corners[:1])]
    planks_ = Model(box((-5, -2, z), (5, 2, z + 1), "wood", boards).turn(15 * z) for z in range(3))
    parts.append(planks_.move(x=13, y=12).scale(.7, about=(13, 12, 0)))
    if stage >= 1:
        posts = Model(box((x - .8, y - .8, 0), (x + .8, y + .8, 15), "wood") for x, y in corners)
        beams = Model(box((-10.8, y - .7, 14), (10.8, y + .7, 15.4), "wood-1") for y in (-10, 10))
        beams += Model(box((x - .7, -10.8, 14), (x + .7, 10.8, 15.4), "wood-1") for x in (-10, 10))
        parts += [posts, beams, box((-10, 10, 7), (10, 10.8, 8), "wood")]
    if stage >= 2:
        parts += [box((-10, -10, 0), (10, 10, 11), "plaster", courses).cut(box((-3, 9, 0), (3, 12, 8))),
                  gable((-11, -11, 15), (11, 11, 22), "wood+1", planks).cut(box((0, -12, 15), (12, 0, 30)))]
        parts.append(limb((12, 12, 0), (13, 13, 14), .5, "wood") + limb((12, 8, 0), (13, 9, 14), .5, "wood"))
    return ground.on(Model(parts)).picture.anchored(0, 24)
# The site of something planted: dug earth and a seedling, with its own ground.
@GAME.animation(13, "RESGAME_SEB_BUILD_PLANT", size=(WIDTH, 6 + DEPTH), origin=(0, 6))
def planting():
    ground = Ground(rise=6, drop=0).grass()
    reach = np.hypot(ground.u - .5, ground.v - .5)
    ground.paint("soil1", reach < .3).paint("soil2", reach < .27).paint("soil3", (reach < .2) & ground.dashes(83, 9, 2))
    sprout = limb((0, 0, 0), (0, 0, 3), .5, "leaf+1") + ball((1.4, 0, 3.6), (1.6, .9, .8), "leaf+1").pair()
    return ground.on(sprout.turn(-20)).picture.anchored(0, 6)

# An unexplored cell, whatever is on it: mist or thicket that joins its like on all sides. Nothing is drawn beneath it.
@GAME.animation(14, "RESGAME_SEB_HIDE_CHIP", size=(WIDTH, 8 + DEPTH), origin=(0, 8))
def thicket():
    """Nine round crowns to a cell, as a height field seen from above, so that thicket joins thicket."""
    rise = 8
    ground = Ground(rise=rise, drop=0)
    u, v = ground.u * 3, ground.v * 3
    cu, cv = np.floor(u), np.floor(v)
    crown = (cu * 3 + cv).astype(int) % 9
    tall = np.array([7, 5, 8, 6, 8, 5, 6, 7, 5])[crown]
    d2 = ((u - cu - .5) ** 2 + (v - cv - .5) ** 2) / .5 ** 2
    height = np.where(ground.top & (d2 < 1), tall * np.sqrt(np.clip(1 - d2, 0, 1)), -1)
    slope_u, slope_v = np.gradient(height, axis=1), np.gradient(height, axis=0)
    picture = ground.picture
    seen = np.full(height.shape, -1)
    hit_y = np.zeros(height.shape, int)
    rows = np.arange(height.shape[0])[:, None].repeat(height.shape[1], 1)
    for z in range(rise, -1, -1):
        below = np.clip(rows + z, 0, height.shape[0] - 1)
        reaches = (rows + z < height.shape[0]) & (np.take_along_axis(height, below, 0) >= z) & (seen < 0)
        seen[reaches], hit_y[reaches] = z, below[reaches]
    columns = np.arange(height.shape[1])[None, :].repeat(height.shape[0], 0)
    which = np.where(seen >= 0, crown[hit_y, columns] + 10 * (cu[hit_y, columns] + 3 * cv[hit_y, columns]), -1)
    light = (.78 - .5 * np.take_along_axis(slope_v, hit_y, 0) + .2 * np.take_along_axis(slope_u, hit_y, 0))
    tone = np.digitize(light + .12 * (seen / 8), [.45, .8, 1.05])
    for step in range(4):
        picture.fill(["pine1", "pine2", "pine2", "pine3"][step], (seen >= 0) & (tone == step))
    picture.fill("pine4", (seen >= 0) & (tone == 3) & ground.dashes(71, 12, 1, where=np.ones(seen.shape, bool)))
    edge = (seen >= 0) & (np.roll(which, 1, 0) != which)
    edge[0] = seen[0] >= 0
    picture.fill("pine0", edge)
    floor = ground.top & (seen < 0)
    return picture.fill("pine0", floor).anchored(0, rise)
# Its two near faces, by height level. Level 0 is never drawn.
CLIFF = (WIDTH, DEPTH + HEIGHTS[-1])
@GAME.animation(15, "RESGAME_SEB_HIDE_HEIGHT", size=CLIFF, frames=len(HEIGHTS))
def hidden_faces(level):
    """Undergrowth down the faces: the lit face in leaves, the other in shade."""
    picture = faces("pine2", "pine1", max(HEIGHTS[level], 1), CLIFF)
    x, y = picture.coordinates()
    leaves = picture.mask & ((np.sin(x * 1.7) + np.sin(y * 1.3 + x * .5)) > 1.1)
    return picture.shade(-1, leaves).fill("pine0", picture.mask & ~np.roll(picture.mask, -1, 0))

# The cut face of the sea along the map's two near edges: the lower left of a cell in the last row, the lower right of
# one in the last column. Drawn from 0, 14 of the unraised box.
SEA_DEPTH = 12
GAME.animation(11, "RESGAME_SEB_SEA_SIDE", size=(WIDTH, DEPTH + SEA_DEPTH), origin=(0, 14), frames=["left", "right"],
               draw=[faces(*colours, SEA_DEPTH, (WIDTH, DEPTH + SEA_DEPTH))
                     for colours in [("sea1", "clear"), ("clear", "sea0")]])

# ---- Marks over buildings.

# With its foot on the cell's top corner: a renovation can be chosen; one has just been undone (it sinks 10 pixels).
@GAME.animation(46, "RESGAME_SEB_REBUILD_MARK", size=(15, 16), origin="bottom", frames=["up", "down"])
def rebuild_mark(way):
    arrow = grid("""
        ......0......
        .....030.....
        ....03430....
        ...0344430...
        ..034444430..
        .03333333330.
        0000333330000
        ...0333330...
        ...0222220...
        ...0222220...
        ...0111110...
        ...0000000...
    """, ramp="teal" if way == "up" else "stone")
    arrow = arrow if way == "up" else arrow.flipped(vertical=True)
    return Picture((15, 16)).paste(arrow, 1, 2)
# A sign over a dojo that has no master, drawn from 6, -12 of the box.
@GAME.animation(57, "RESGAME_SEB_NO_MASTER", size=(48, 13))
def no_master():
    sign = Picture((48, 13)).rect(0, 0, 48, 13, "red0", 3).rect(1, 1, 46, 11, "red2", 2).rect(2, 1, 44, 1, "red3")
    words = lettering("NO MASTER", "white", outline="red0")
    return sign.paste(words, 24 - words.width // 2, 6 - words.height // 2)


# ---- The sky, laid over the whole view at up to 38 percent, repeated sideways and stretched downwards.

# One opaque sprite each, whose sides join: the glow of dawn and dusk, and the night, which drifts to the right.
@GAME.animation(10, "RESGAME_SEB_SKY", size=(120, 240), frames=["twilight", "night"])
def sky(time):
    # The night is the palette's darkest blue: at 38 percent, nothing darker can be laid over the island.
    return Picture((120, 240)).bands(["ember3", "ember2", "rose2"] if time == "twilight" else ["night0", "night0"])
