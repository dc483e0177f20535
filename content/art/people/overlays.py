"""What shows above a person who is at work."""
import numpy as np

from tools.content.art import *

# Gauges under the feet, drawn from their top left corner: line 0 is the frame, and line 1 the bar, which the game cuts.
GAUGE = Sprites(1, (24, 5), None, Picture((24, 5)).fill("ink"), "gauge")[0]
for index, name, colour in [(47, "DEVELOP_GAUGE", "grass3"), (77, "DEVELOP_GAUGE_RED", "red3")]:
    bar = Sprites(1, (22, 3), None, Picture((22, 3)).fill(colour), f"{colour}_bar")[0]
    COM.animation(index, f"RESCOM_SEB_{name}", lines=[GAUGE, bar.at(1, 1)])

# Small bubbles with their tail on the point, in the order that the game's screens read them by number: a tear of
# sorrow, a heart, a question, an exclamation, a piece of meat being eaten, a cross of refusal, the glasses of a close
# look at something found, and the burst of an impact.
FEELINGS = {
    "tear": ("sea", """
        ..#..
        .#3#.
        #333#
        #323#
        .###."""),
    "heart": ("red", """
        .##.##.
        #22#22#
        #22222#
        .#222#.
        ..#2#..
        ...#..."""),
    "question": ("night", """
        .###.
        #...#
        ...#.
        ..#..
        .....
        ..#.."""),
    "exclamation": ("red", """
        .#.
        .#.
        .#.
        .#.
        ...
        .#."""),
    "meat": ("tile", """
        ..###..
        .#332#.
        #33322#
        #33222#
        .#222#.
        ..##o#.
        ....#o#
        .....#."""),
    "cross": ("red", """
        #...#
        .#.#.
        ..#..
        .#.#.
        #...#"""),
    "glasses": ("night", """
        .##..##.
        #33##33#
        #32..32#
        .##..##."""),
    "impact": ("ember", """
        ..#.#..
        #.#3#.#
        .#333#.
        ##343##
        .#333#.
        #.#3#.#
        ..#.#.."""),
}

@COM.animation(53, "RESCOM_SEB_FEEL_ICON", size=(15, 16), origin="bottom", frames=list(FEELINGS))
def feel_icon(feeling):
    """A white bubble with its tail at the bottom, and the feeling inside."""
    ramp, rows = FEELINGS[feeling]
    bubble = grid("""
        ...#########...
        ..#ooooooooo#..
        .#ooooooooooo#.
        #ooooooooooooo#
        #ooooooooooooo#
        #ooooooooooooo#
        #ooooooooooooo#
        #ooooooooooooo#
        #ooooooooooooo#
        #ooooooooooooo#
        .#ooooooooooo#.
        ..#ooooooooo#..
        ...####o####...
        ......#o#......
        .......#.......
    """)
    sign = grid(rows, ramp=ramp, **{"#": f"{ramp}1"})
    return Picture((15, 16)).paste(bubble, 0, 1).paste(sign, 7 - sign.width // 2, 7 - sign.height // 2)
# The word "GET", drawn from its top left corner.
COM.animation(12, "RESCOM_SEB_GET", size=(30, 11),
              draw=lettering("GET", ["gold4", "gold3", "ember3"], font="large", bold=True, outline="ember0"))
# The words "LEVEL UP", drawn from their top left corner, 24 pixels left of whoever has gained the level.
COM.animation(16, "RESCOM_SEB_LEVELUP", size=(48, 11),
              draw=lettering("LEVEL UP", ["teal4", "teal3", "grass3"], font="large", outline="teal0"))
# The icons of the picker of maps, from their top left corner. "home" also floats over a leader who can sail home.
@GAME.animation(21, "RESGAME_SEB_MAPCHANGE", size=(24, 24), frames=["home", "world", "visited"])
def map_change(kind):
    """A round badge: a hut for home, a globe for the chart, a flagged isle for an island visited before."""
    badge = Picture((24, 24))
    x, y = badge.coordinates()
    disc = (x - 11.5) ** 2 + (y - 11.5) ** 2
    badge.fill("wood0", disc < 132).fill("gold2", disc < 110).fill("sky3", disc < 80).fill("sky4", (disc < 80) & (y < 7))
    if kind == "world":
        globe = (x - 11.5) ** 2 + (y - 11.5) ** 2 < 42
        land = globe & ((np.sin(x * .7) + np.cos(y * .9 + x * .3)) > .6)
        badge.fill("sea2", globe).fill("grass2", land).fill("sea0", globe & ~np.roll(globe, 1, 1))
        return badge.fill("sea3", globe & (x + y < 18) & ~land)
    badge.fill("sea2", (disc < 80) & (y >= 15)).fill("sand3", (abs(x - 11.5) < 7 - (y - 15)) & (y >= 14) & (y < 17))
    if kind == "home":
        badge.polygon([(6, 11), (11, 5), (17, 11)], "straw2").polygon([(7, 10), (11, 6), (15, 10)], "straw3")
        return badge.rect(8, 11, 8, 4, "wood2").rect(11, 12, 2, 3, "wood0")
    badge.rect(11, 5, 1, 10, "wood1").polygon([(12, 5), (17, 7), (12, 9)], "red2")
    return badge.fill("grass2", (abs(x - 11.5) < 5 - (y - 13)) & (y >= 12) & (y < 15))

# A glint where something ripe is noticed, centred on the point.
def sparkle(size, arm):
    star = Picture((size, size))
    x, y = star.coordinates()
    c = (size - 1) / 2
    dx, dy = abs(x - c), abs(y - c)
    cross = ((dx < .6) & (dy <= arm)) | ((dy < .6) & (dx <= arm))
    return star.fill("gold3", cross).fill("white", cross & (dx + dy <= arm / 2)).fill("gold4", (dx < 1.2) & (dy < 1.2))


GLINT = Sprites(4, (16, 16), "centre", [sparkle(16, arm) for arm in (2, 5, 7, 3)], "glint")
EFFECT.animation(34, "RESEFFECT_SEB_KIRAMEKI", lines=[{0: CUE}, None, hold(GLINT, 2)])
# A burst of sparks around something gained, centred on the point.
@EFFECT.animation(19, "RESEFFECT_SEB_GET_EFFECT", size=(24, 24), origin="centre", frames=8)
def get_effect(step):
    burst = Picture((24, 24))
    for ray in range(8):
        angle = ray * np.pi / 4 + step * .12
        reach = 3 + step * 1.2
        x, y = 11.5 + reach * np.cos(angle), 11.5 + reach * np.sin(angle)
        colour = ["white", "gold4", "gold3", "ember3"][min(step // 2, 3)]
        burst.dot(round(x), round(y), colour)
        if step < 6:
            burst.dot(round(x + np.cos(angle)), round(y + np.sin(angle)), "gold3")
    return burst
# Drops that fly off a tired head, in a loop. It is drawn 16 pixels right of the head, so its origin is at its right.
DROP = grid(".0. 030 040 .0.", ramp="sea")
EFFECT.animation(55, "RESEFFECT_SEB_SWEAT", size=(14, 12), origin=(13, 6), frames=3, hold=3,
                 draw=[Picture((14, 12)).paste(DROP, 8 - 3 * step, 6 - 2 * step).paste(DROP, 10 - 2 * step, 7 + step)
                       for step in range(3)])
