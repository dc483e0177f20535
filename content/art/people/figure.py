"""One model of a person, posed for every cell of the head and body sheets (see layout.py).

A look names the ramps of the skin, hair, shirt and trousers, and what is worn on the head. The figure stands on the
origin facing +y; a head is about 12 units across, so that a face fills a badge.
"""
import numpy as np

from content.art.people.layout import SEAT
from content.art.people.props import NECK
from tools.content.art import *

#: Which way the model turns for each direction of the island.
TURNS = {"up": 180, "right": -90, "down": 0, "left": 90}


def _shadow(size, origin):
    picture = Picture(size, origin=origin)
    return picture.ellipse(origin[0] - 5, origin[1] - 2, 10, 4, "shadow")


def head_model(look, mood="down"):
    """The head, with its middle at the height of the neck plus 6."""
    skin, hair = look["skin"], look["hair"]
    centre = (0, 0, NECK + 6)
    head = ball(centre, (5.2, 4.9, 5.1), skin)
    back = ball((0, -1.2, NECK + 6.6), (5.5, 5, 5.3), hair, stripes("x", 2.5, 1)).clip(
        box((-9, -9, NECK + 3), (9, .5, NECK + 14)))
    fringe = ball((0, 1, NECK + 9.6), (4.9, 4.4, 2.3), hair)
    ears = ball((5, 0, NECK + 5.5), (1, 1.3, 1.6), skin).pair()
    eyes_ = {"asleep": eyes((2, 5, NECK + 6), "## .."), "happy": eyes((2, 5, NECK + 6.3), ".#. #.#")}
    face = eyes_.get(mood, eyes((2, 5, NECK + 6.2), "#\n#"))
    cheeks = mark((0, 5.2, NECK + 3.4), "#.#" if mood == "happy" else "##" if mood == "asleep" else ".#.")
    blush = eyes((3.6, 4.2, NECK + 4.4), "3", ramp="rose")
    top = NECK + 8.4
    brim = look.get("hat", "straw")
    worn = {"hat": ball((0, 0, NECK + 10.4), (7, 7, .9), brim, thatch) + ball((0, -.4, NECK + 11.4), (3.8, 3.8, 2.6),
                                                                            brim, thatch).stain(
                cylinder((0, 0, NECK + 10.8), (0, 0, NECK + 11.8), 4.1, "red")),
            "scarf": ball((0, -.8, NECK + 8), (5.6, 5.3, 4.4), "teal", spots).clip(box((-9, -9, NECK + 8.2), (9, 3, 99)))
            + ball((0, -5.6, NECK + 6.5), (1.8, 1.4, 1.8), "teal"),
            "band": cylinder((0, 0, NECK + 8.8), (0, 0, NECK + 10.2), 5.5, "red"),
            # A cook's tall white hat, puffed at the top.
            "toque": cylinder((0, -.4, NECK + 9), (0, -.4, NECK + 14), 4.3, "plaster+1", stripes("x", 2, 1))
            + ball((0, -.4, NECK + 14.6), (5.2, 5, 2.4), "plaster+1", clumps),
            # A knitted cap for the cold, with a bobble.
            "beanie": ball((0, -.4, NECK + 8.6), (5.7, 5.5, 5.2), "red", stripes("z", 2, 1)).above(top)
            + cylinder((0, -.4, top - .4), (0, -.4, top + .8), 5.8, "snow") + ball((0, -.4, NECK + 14.4), 1.8, "snow"),
            # A peaked cap, its visor out over the eyes.
            "cap": ball((0, -.4, NECK + 9), (5.6, 5.4, 3.6), "sea", stripes("x", 3, 1)).above(top)
            + ball((0, 4.4, top + .4), (4.2, 3.4, .7), "sea-1").above(top),
            # Hair gathered into a bun, tied with a ribbon.
            "bun": ball((0, -3.8, NECK + 12), 2.8, look["hair"], stripes("z", 2, 1))
            + ring((0, -3, NECK + 11), 1.6, .6, "gold").pitch(60, (0, -3, NECK + 11)),
            # A tall wrap of cloth.
            "wrap": ball((0, -.6, NECK + 10), (5.8, 5.6, 4.6), "plaster+1", stripes("z", 2, 1)).above(top)
            + ball((0, 4.6, NECK + 10), (1.4, .8, 1.4), "red+1"),
            None: None}[look.get("worn")]
    return Model(head, back, fringe, ears, face, cheeks, blush, worn)


def body_model(look, pose):
    shirt, legs, skin = look["shirt"], look["legs"], look["skin"]
    step = {"_step1": 1, "_step2": -1}.get(pose[pose.find("_"):] if "_" in pose else "", 0)
    swing = 32 * step
    sit = pose == "sit"
    lift = -SEAT if sit else 0
    torso = limb((0, 0, 5), (0, 0, NECK - .9), (2.7, 2.3), shirt).stain(box((-4, -4, 4), (4, 4, 5.4), legs))
    if look.get("apron"):
        torso = torso.stain(box((-2.4, 1, 3.6), (2.4, 4, NECK - 1.2), look["apron"]))
    hip = [(1.4, 0, 4.6), (-1.4, 0, 4.6)]
    if sit:
        leg_parts = Model(limb((x, 0, 1.6), (x, 5, 1.2), 1.3, legs) + ball((x, 5.6, 1.6), (1.2, 1.5, 1.4), "coal")
                          for x in (1.5, -1.5))
    else:
        leg_parts = Model(
            (limb(h, (h[0], 0, 1.1), 1.15, legs) + ball((h[0], .5, .9), (1.2, 1.6, .9), "coal"))
            .pitch(swing * (1 if i else -1), about=h) for i, h in enumerate(hip))
    shoulders = [(3.1, 0, NECK - 1.3), (-3.1, 0, NECK - 1.3)]
    hands = {"raise": [(2.2, -.5, NECK + 4.4), (1.4, .6, NECK + 3.6)],
             "strike": [(1, 5.2, 3.6), (-.6, 5.2, 4.2)],
             "cheer": [(4.6, 1, NECK + 5.6), (-4.6, 1, NECK + 5.6)],
             "hold": [(1.6, 4.6, NECK - 1.4), (-1.6, 4.6, NECK - 1.4)]}.get(pose)
    if hands is None:
        hands = [(4.2, -1.8 * step, 3.6), (-4.2, 1.8 * step, 3.6)]
        if sit:
            hands = [(3.6, 2.4, 2.4 - lift), (-3.6, 2.4, 2.4 - lift)]
    arms = Model(limb(s, h, (1, .85), shirt) + ball(h, 1.1, skin) for s, h in zip(shoulders, hands))
    upper = Model(torso, arms).move(z=lift)
    return Model(upper, leg_parts)


def pose_of(cell):
    direction = cell.split("_")[0]
    return TURNS.get(direction, 0), direction in TURNS


def head_painter(look):
    def paint(cell):
        turn = TURNS.get(cell, 0)
        return render(head_model(look, cell).turn(turn - 20 * (cell not in TURNS or cell == "down")))
    return paint


def body_painter(look):
    def paint(cell):
        turn, walking = pose_of(cell)
        model = body_model(look, cell).turn(turn - 20 * (not walking or cell.startswith("down")))
        picture = _shadow((24, 24), (12, 19))
        return picture.paste(render(model), 12, 19)
    return paint
