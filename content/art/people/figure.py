"""One model of a person, posed for every cell of the head and body sheets (see layout.py).

A look names the ramps of the skin, hair, shirt and trousers, and what is worn on the head. The figure stands on the
origin facing +y; a head is about 12 units across, so that a face fills a badge.

A look also gives the person a build of their own, each part of it optional:
    tall     how much higher the neck is than the usual NECK, from -1.5 (short) to 2.4 (lanky); legs take half of it.
             Beyond that range the face would leave the part of the head that badges show.
    head     the head's size, about 1
    wide     the girth of the trunk and legs, about 1 (slight 0.8, stout 1.3)
    shoulders  how far apart the shoulders are, about 1
    stride   how far the legs swing in a step, in degrees (32; a waddle 18, a stride 44), and `arms` the arms' swing
    lean     the trunk's tilt forward, in degrees: a stoop, or leaning back (negative) behind a belly
    wear     shapes of clothing: `skirt`, `dress` (to the ankles), `coat` (tails to the knee), `shorts` (bare shins),
             `belly`, `bib` (dungarees), `pack` (a bundle on the back), `boots`, `sash`, `shawl`, `striped`
and more colours for these: `boots`, `pack`, `sash`, `shins` (what shows under a skirt), `beard`, `hat`.
The hands still meet the tools' handles, which are shared, and the feet stand on the origin.
"""
import numpy as np

from content.art.people.layout import SEAT
from content.art.people.props import NECK
from tools.content.art import *

#: Which way the model turns for each direction of the island.
TURNS = {"up": 180, "right": -90, "down": 0, "left": 90}


def neck_of(look):
    tall = look.get("tall", 0)
    if not -1.5 <= tall <= 2.4:
        raise ValueError(f"tall: {tall} would take the face out of the rows that badges show")
    return NECK + tall


def _shadow(size, origin, look=None):
    half = round(5 * min(max((look or {}).get("wide", 1), 1), 1.3))
    picture = Picture(size, origin=origin)
    return picture.ellipse(origin[0] - half, origin[1] - 2, 2 * half, 4, "shadow")


def _hair(look, neck):
    """The hair behind and above the face, in the look's `hairdo`."""
    hair, style = look["hair"], look.get("hairdo")
    if style == "bald":
        return Model(ball((4.4, -1.6, neck + 6), (1.3, 2.2, 2), hair).pair(),
                     ball((0, -3.6, neck + 5.4), (3.6, 1.8, 2), hair))
    back = ball((0, -1.2, neck + 6.6), (5.5, 5, 5.3), hair, stripes("x", 2.5, 1)).clip(
        box((-9, -9, neck + 3), (9, .5, neck + 14)))
    fringe = ball((0, 1, neck + 9.6), (4.9, 4.4, 2.3), hair)
    extra = None
    if style == "long":  # Down past the shoulders behind.
        extra = limb((0, -2.6, neck + 6), (0, -2.8, neck + 3.8), (5, 3.8), hair, stripes("x", 2.5, 1)).clip(
            box((-9, -9, neck - 2), (9, -.4, neck + 9)))
    elif style == "tail":  # A ponytail, tied high.
        extra = chain([(0, -5, neck + 9), (0, -7, neck + 7), (0, -6.6, neck + 3)], (1.8, 1.5, .9), hair) \
            + ball((0, -5.4, neck + 9), 1, look.get("sash", "red"))
    elif style == "plaits":  # One at each side, tied off.
        extra = Model(chain([(4.6, -1.6, neck + 5.4), (5.2, -1, neck + 3.8), (5, -.6, neck + 2.6)], (1.4, 1.2, .8), hair),
                      ball((5, -.6, neck + 2.4), .8, look.get("sash", "red"))).pair()
    elif style == "curls":  # A big round crop.
        extra = ball((0, -1, neck + 8.6), (6.2, 5.8, 4.8), hair, clumps).clip(box((-9, -9, neck + 5), (9, 2.4, 99)))
    return Model(back, fringe, extra)


def head_model(look, mood="down"):
    """The head, with its middle at the height of the neck plus 6."""
    skin = look["skin"]
    n = neck_of(look)
    centre = (0, 0, n + 6)
    head = ball(centre, (5.2, 4.9, 5.1), skin)
    ears = ball((5, 0, n + 5.5), (1, 1.3, 1.6), skin).pair()
    eyes_ = {"asleep": eyes((2, 5, n + 6), "## .."), "happy": eyes((2, 5, n + 6.3), ".#. #.#")}
    face = eyes_.get(mood, eyes((2, 5, n + 6.2), "#\n#"))
    cheeks = mark((0, 5.2, n + 3.4), "#.#" if mood == "happy" else "##" if mood == "asleep" else ".#.")
    blush = eyes((3.6, 4.2, n + 4.4), "3", ramp="rose")
    beard = look.get("beard") and ball((0, 2.2, n + 2.9), (4.6, 3.2, 2.3), look["beard"], stripes("z", 2, 1)).clip(
        box((-9, 0, n - 2), (9, 9, n + 3.6))).cut(ball((0, 5.6, n + 3.6), (1.6, 1, .8)))
    top = n + 8.4
    brim = look.get("hat", "straw")
    # Brims stay within the hands of a cheer, which the game draws over the head.
    worn = {"hat": lambda: ball((0, 0, n + 10.4), (6, 6, .9), brim, thatch) + ball((0, -.4, n + 11.4), (3.8, 3.8, 2.6),
                                                                        brim, thatch).stain(
                cylinder((0, 0, n + 10.8), (0, 0, n + 11.8), 4.1, "red")),
            "scarf": lambda: ball((0, -.8, n + 8), (5.6, 5.3, 4.4), look.get("hat", "teal"), spots).clip(
                box((-9, -9, n + 8.2), (9, 3, 99))) + ball((0, -5.6, n + 6.5), (1.8, 1.4, 1.8), look.get("hat", "teal")),
            "band": lambda: cylinder((0, 0, n + 8.8), (0, 0, n + 10.2), 5.5, look.get("hat", "red")) if look.get("hairdo") != "bald"
            else cylinder((0, 0, n + 8), (0, 0, n + 9.2), 5.3, look.get("hat", "red")),
            # A cook's tall white hat, puffed at the top.
            "toque": lambda: cylinder((0, -.4, n + 9), (0, -.4, n + 14), 4.3, "plaster+1", stripes("x", 2, 1))
            + ball((0, -.4, n + 14.6), (5.2, 5, 2.4), "plaster+1", clumps),
            # A knitted cap for the cold, with a bobble.
            "beanie": lambda: ball((0, -.4, n + 8.6), (5.7, 5.5, 5.2), look.get("hat", "red"), stripes("z", 2, 1)).above(top)
            + cylinder((0, -.4, top - .4), (0, -.4, top + .8), 5.8, "snow") + ball((0, -.4, n + 14.4), 1.8, "snow"),
            # A peaked cap, its visor out over the eyes.
            "cap": lambda: ball((0, -.4, n + 9), (5.6, 5.4, 3.6), look.get("hat", "sea"), stripes("x", 3, 1)).above(top)
            + ball((0, 4.4, top + .4), (4.2, 3.4, .7), look.get("hat", "sea") + "-1").above(top),
            # Hair gathered into a bun, tied with a ribbon.
            "bun": lambda: ball((0, -3.8, n + 12), 2.8, look["hair"], stripes("z", 2, 1))
            + ring((0, -3, n + 11), 1.6, .6, "gold").pitch(60, (0, -3, n + 11)),
            # A tall wrap of cloth.
            "wrap": lambda: ball((0, -.6, n + 10), (5.8, 5.6, 4.6), look.get("hat", "plaster+1"), stripes("z", 2, 1)).above(top)
            + ball((0, 4.6, n + 10), (1.4, .8, 1.4), "red+1"),
            # A sailor's rain hat, its brim long at the back to shed the spray.
            "sou'wester": lambda: ball((0, -.4, n + 9.4), (5.7, 5.5, 3.8), look.get("hat", "gold"), stripes("x", 3, 1)).above(top)
            + ball((0, -1.6, top + .2), (6, 6.8, .8), look.get("hat", "gold")).pitch(-14, (0, 0, top)).above(n + 6),
            # A flower tucked behind the ear.
            "flower": lambda: ball((5, 1, n + 9), 1.7, look.get("hat", "rose+1"), clumps) + ball((5.6, 1.2, n + 9.2), .7, "gold4"),
            # A band over the brow with goggles pushed up on it.
            "goggles": lambda: cylinder((0, 0, n + 8.4), (0, 0, n + 9.4), 5.5, "coal")
            + ball((1.8, 4.4, n + 9.4), (1.5, .8, 1.3), "glass+1").pair(),
            None: lambda: None}[look.get("worn")]()
    model = Model(head, _hair(look, n), ears, face, cheeks, blush, beard, worn)
    return model.scale(look.get("head", 1), about=(0, 0, n)) if look.get("head") else model


def _legs(look, pose, hips, swing, wide):
    legs, sit = look["legs"], pose == "sit"
    wear = look.get("wear", ())
    shins = look.get("shins", look["skin"] if "shorts" in wear else legs)
    boots = look.get("boots", "coal")
    radius = 1.15 * wide
    parts = []
    for i, h in enumerate(hips):
        x = h[0]
        if sit:
            thigh = limb((x, 0, 1.6), (x, 3.2, 1.4), radius, legs)
            leg = thigh + limb((x, 3.2, 1.4), (x, 5, 1.2), radius * .95, shins)
            foot = ball((x, 5.6, 1.6), (1.2, 1.5, 1.4), boots)
            if "boots" in wear:
                foot = limb((x, 5.1, 1.4), (x, 5.6, 1.6), 1.4, boots)
            parts.append(leg + foot)
            continue
        knee = (x, 0, 2.9 if "shorts" in wear else 2.2)
        leg = limb(h, knee, radius, legs) + limb(knee, (x, 0, 1.1), radius * .95, shins)
        foot = ball((x, .5, .9), (1.2, 1.6, .9), boots)
        if "boots" in wear:
            foot = limb((x, 0, 2.6), (x, .2, 1.1), radius * 1.18, boots) + ball((x, .7, .9), (1.35, 1.8, .9), boots)
        parts.append((leg + foot).pitch(swing * (1 if i else -1), about=h))
    return Model(parts)


def body_model(look, pose):
    shirt, legs, skin = look["shirt"], look["legs"], look["skin"]
    wear = look.get("wear", ())
    n = neck_of(look)
    tall, wide, broad = look.get("tall", 0), look.get("wide", 1), look.get("shoulders", 1)
    step = {"_step1": 1, "_step2": -1}.get(pose[pose.find("_"):] if "_" in pose else "", 0)
    swing = look.get("stride", 32) * step
    sit = pose == "sit"
    lift = -SEAT if sit else 0
    hz = 4.6 + .5 * tall
    belt = hz + .8
    trunk = limb((0, 0, hz + .4), (0, 0, n - .9), (2.7 * wide, 2.3 * (wide + broad) / 2), shirt,
                 stripes("z", 2, 1) if "striped" in wear else None)
    trunk = trunk.stain(box((-5, -5, hz - 1), (5, 5, belt), legs))
    if look.get("apron"):
        trunk = trunk.stain(box((-2.4 * wide, 1, hz - 1), (2.4 * wide, 5, n - 1.2), look["apron"]))
    if "bib" in wear:  # Dungarees: the bib and its straps over the shirt.
        trunk = trunk.stain(box((-1.7 * wide, .6, belt - .2), (1.7 * wide, 5, n - 2.6), legs))
        trunk = trunk.stain(Model(box((x - .5, -5, n - 3), (x + .5, 5, n), legs) for x in (1.5 * wide, -1.5 * wide)))
    if "sash" in wear:
        trunk = trunk.stain(box((-5, -5, belt), (5, 5, belt + 1.2), look.get("sash", "red")))
    pieces = [trunk]
    if "belly" in wear:
        pieces.append(ball((0, .9 * wide, hz + 2.2), (2.9 * wide, 2.6 * wide, 2.7), look.get("apron", shirt)))
    if "shawl" in wear:
        pieces.append(ball((0, -.4, n - 1.4), (3.6 * broad, 3 * wide, 1.8), look.get("sash", shirt), stripes("x", 2, 1)))
    if "pack" in wear:  # A bundle on the back, with a rolled blanket over it.
        pack = look.get("pack", "wood")
        pieces.append(box((-2.2, -2 - 2.4 * wide, belt), (2.2, -1.6 * wide, n - .4), pack, planks)
                      + cylinder((-2.6, -2.2 - 1.2 * wide, n + .2), (2.6, -2.2 - 1.2 * wide, n + .2), 1.3, "red", stripes("x", 2, 1)))
    # What hangs from the waist: a skirt, a long dress, or a coat's tails, which sway a little with the step.
    hem = {"skirt": 2.2, "dress": .9, "coat": 2.8}
    for kind, bottom in hem.items():
        if kind in wear:
            colour = shirt if kind == "coat" else legs
            flare = 3.4 * wide if kind != "coat" else 3.1 * wide
            if sit:
                skirt = cylinder((0, 0, belt), (0, 2, 1.4), (2.8 * wide, flare + .4), colour).above(.9)
            else:
                skirt = cylinder((0, 0, belt + .6), (0, 0, bottom), (2.7 * wide, flare), colour,
                                 stripes("z", 3, 1) if kind == "dress" else None).roll(4 * step, about=(0, 0, belt))
            pieces.append(skirt)
    shoulders = [(3.1 * broad, 0, n - 1.3), (-3.1 * broad, 0, n - 1.3)]
    arm_swing = look.get("arms", 1.8)
    hands = {"raise": [(2.2, -.5, NECK + 4.4), (1.4, .6, NECK + 3.6)],
             "strike": [(1, 5.2, 3.6), (-.6, 5.2, 4.2)],
             "cheer": [(5.4 * broad + 1.8, 1.4, min(n + 7.4, 17.4)), (-5.4 * broad - 1.8, 1.4, min(n + 7.4, 17.4))],
             "hold": [(1.6, 4.6, n - 1.4), (-1.6, 4.6, n - 1.4)]}.get(pose.removesuffix("_hands"))
    if hands is None:
        low = min(n - 5, 3.6 + .5 * tall)
        hands = [(3.2 * broad + 1, -arm_swing * step, low), (-3.2 * broad - 1, arm_swing * step, low)]
        if sit:
            hands = [(3.6, 2.4, 2.4 - lift), (-3.6, 2.4, 2.4 - lift)]
    arms = Model(limb(s, h, ((wide + 1) / 2, .85), shirt) + ball(h, 1.1, skin) for s, h in zip(shoulders, hands))
    if pose == "cheer_hands":  # Only the forearms and hands of a cheer, which are drawn over the head.
        pieces = []
        arms = Model(limb([(a + 2 * b) / 3 for a, b in zip(s, h)], h, .85, shirt) + ball(h, 1.1, skin)
                     for s, h in zip(shoulders, hands))
    upper = Model(pieces, arms)
    lean = look.get("lean", 0)
    if lean and not sit:
        upper = upper.pitch(lean, about=(0, 0, hz))
    upper = upper.move(z=lift)
    if pose == "cheer_hands":
        return upper
    return Model(upper, _legs(look, pose, [(1.4 * wide, 0, hz), (-1.4 * wide, 0, hz)], swing, wide))


def pose_of(cell):
    direction = cell.split("_")[0]
    return TURNS.get(direction, 0), direction in TURNS


def head_painter(look):
    def paint(cell):
        turn = TURNS.get(cell, 0)
        if cell == "lying":  # On the pillow, wherever the neck of the standing figure is.
            return render(head_model(look, "asleep").move(z=NECK - neck_of(look)).turn(-20))
        return render(head_model(look, cell).turn(turn - 20 * (cell not in TURNS or cell == "down")))
    return paint


def body_painter(look):
    def paint(cell):
        turn, walking = pose_of(cell)
        model = body_model(look, cell).turn(turn - 20 * (not walking or cell.startswith("down")))
        picture = Picture((24, 24), origin=(12, 19)) if cell == "cheer_hands" else _shadow((24, 24), (12, 19), look)
        return picture.paste(render(model), 12, 19)
    return paint
