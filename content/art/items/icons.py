"""The icons that the rows of tables name: 16 x 16 pixels, drawn from their top left corner on light and dark panels.

Each is a few small solids, rendered and centred in its cell; the outline keeps it readable on either panel.
"""
import numpy as np

from tools.content.art import *


def _opaque(picture):
    """The picture cut to its opaque pixels."""
    rows, columns = picture.mask.nonzero()
    if not len(rows):
        return picture
    return picture.cropped(int(columns.min()), int(rows.min()), int(np.ptp(columns)) + 1, int(np.ptp(rows)) + 1)


def centred(model, camera=ISO, room=16):
    """A model's picture without its origin, so that the cell centres it; grown or shrunk until it fills the cell
    with a pixel to spare, so that every icon reads at the size of the others."""
    model = Model(model)
    picture = _opaque(render(model, camera))
    for _ in range(3):
        if room - 2 <= max(picture.size) <= room - 1:
            break
        model = model.scale((room - 1.2) / max(picture.size))
        picture = _opaque(render(model, camera))
    while max(picture.size) > room - 1:
        model = model.scale(.95)
        picture = _opaque(render(model, camera))
    return Picture.of(picture.pixels)


def jar(body, lid):
    return centred(cylinder((0, 0, 0), (0, 0, 7), 4, body) + cylinder((0, 0, 7), (0, 0, 9), 4.4, lid)
                   + cylinder((0, 0, 9), (0, 0, 10), 2, lid))


def bottle(body, stopper):
    return centred(ball((0, 0, 4), 4, body) + cylinder((0, 0, 6), (0, 0, 11), 1.6, body)
                   + cylinder((0, 0, 11), (0, 0, 13), 1.3, stopper))


def claw(material, kind="one"):
    """A hooked claw on a wooden cap: alone, fanned three to a cap, burning at its tip, or branching like coral."""
    curve = chain([(0, 3, 0), (0, 1, 5), (0, -2, 9), (0, -5, 10)], (2.6, 2, 1.2, .3), material)
    cap = cylinder((0, 3, -1), (0, 3, 1), 3, "wood")
    if kind == "three":
        curve = Model(curve.scale(.8, about=(0, 3, 0)).roll(angle, about=(0, 3, 0)) for angle in (-34, 0, 34))
        cap = cylinder((0, 3, -1), (0, 3, 1), 4.4, "wood", stripes("x", 2, 1))
    elif kind == "burning":
        curve += ball((0, -5, 10), 1.4, "gold4") + cone((0, -5.4, 9.6), (0, -6, 15), 1.6, "ember3")
    elif kind == "branching":
        curve += chain([(0, 1.6, 4), (-2, 0, 6), (-3, -1, 8.4)], (1.1, .8, .3), material)
        curve += chain([(0, -.6, 7.6), (2, -1, 10), (2.6, -3, 11.4)], (.9, .7, .3), material)
    return centred(curve.turn(-40) + cap)


def tool(head, handle="wood"):
    return centred(Model(limb((0, 0, -6), (0, 0, 6), .9, handle), head).turn(-45).roll(20))


PAINTERS = {
    # Consumables
    "salve": lambda: jar("plaster+1", "red"),
    "tonic": lambda: bottle("teal", "wood"),
    "smelling_salts": lambda: bottle("plum", "gold"),
    "biscuit": lambda: centred(cylinder((0, 0, 0), (0, 0, 2), 6, "straw", spots)),
    "nut": lambda: centred(ball((0, 0, 3), (4, 4, 4.5), "tan") + ball((0, 0, 6), (4.4, 4.4, 2.2), "bark", clumps)
                           + limb((0, 0, 8), (0, 0, 10), .7, "bark")),
    "kelp_wrap": lambda: centred(cylinder((0, -5, 3), (0, 5, 3), 3.6, "pine", stripes("y", 3, 1))
                                 + cylinder((0, 5, 3), (0, 5.4, 3), 2.8, "plaster+1")),
    "fish_cake": lambda: centred(cylinder((0, 0, 0), (0, 0, 3), 5.5, "plaster+1")
                                 .stain(ring((0, 0, 3), 3, 1, "rose"))),
    "ginger_drop": lambda: centred(ball((0, 0, 3), 3.6, "ember") + cone((0, -3, 3), (0, -7, 3), 2.4, "plaster")
                                   + cone((0, 3, 3), (0, 7, 3), 2.4, "plaster")),
    # Equipment
    "claw": lambda: claw("plaster"),
    "fire_claw": lambda: claw("ember", "burning"),
    "scarf": lambda: centred(ring((0, 0, 8), 4, 1.6, "red", stripes("z", 2, 1)) + limb((2, 2, 7), (3, 3, 0), 1.4, "red")),
    "charm": lambda: centred(ring((0, 0, 9), 3, .6, "gold").pitch(90, (0, 0, 9)) + ball((0, 0, 3), 3, "teal+1")),
    "driftwood_club": lambda: centred(limb((0, 0, 0), (0, 0, 13), (1, 2.6), "wood", planks).turn(20).roll(25)),
    "gull_feather": lambda: centred(ball((0, 0, 6), (1, 2.6, 6.5), "snow").roll(-30, (0, 0, 6))
                                    + limb((0, 1, -1), (0, -1, 3), .4, "stone")),
    "shell_buckler": lambda: centred(ball((0, 0, 0), (6, 6, 2), "rose", stripes("x", 2, 1)).pitch(70)),
    # Tools
    "hatchet": lambda: tool(box((-1, -3.5, 3), (1, 1, 6.5), "steel")),
    "hammer": lambda: tool(box((-1.6, -4, 3.5), (1.6, 4, 6.5), "steel")),
    "shovel": lambda: tool(ball((0, 0, -7), (.7, 3.4, 4), "steel").below(-4) + box((-1, -3, -5), (1, 3, -4), "steel")),
    "pot": lambda: centred(ball((0, 0, 4), (5, 5, 4.2), "coal").below(6) + ring((0, 0, 6), 4.6, .9, "coal")
                           + limb((5, 0, 5), (7, 0, 6), .7, "coal")),
    "raft": lambda: centred(Model([cylinder((x, -5, 0), (x, 5, 0), 1.4, "wood") for x in (-4, -1.3, 1.3, 4)])
                            + limb((0, 0, 0), (0, 0, 9), .5, "wood") + box((.2, -3, 4), (.6, 3, 9), "plaster+1")),
    "balloon": lambda: centred(ball((0, 0, 9), 4.2, "red", stripes("x", 3, 1)) + box((-1.5, -1.5, 0), (1.5, 1.5, 2.5),
                                                                                     "wood")),
    "manual": lambda: centred(box((-4, -5, 0), (4, 5, 1), "blue") + box((-3.6, -4.7, 1), (3.6, 4.4, 2.6), "plaster+1")
                              + box((-4, -5, 2.6), (4, 5, 3.4), "blue")),
    # Research
    "tools": lambda: centred(Model(limb((0, 0, -6), (0, 0, 6), .8, "wood"), box((-1.3, -3.5, 3.5), (1.3, 3.5, 6),
                                                                                "steel")).turn(-45).roll(35)
                             + Model(limb((0, 0, -6), (0, 0, 6), .8, "wood"), box((-1, -3, 3), (1, .8, 6.5), "steel"))
                             .turn(-45).roll(-35)),
    "sailing": lambda: centred(hull([(-6, 0, 0), (6, 0, 0), (-4, 0, -2), (4, 0, -2), (-6, 1.5, 0), (6, 1.5, 0),
                                     (-4, 1.5, -2), (4, 1.5, -2)], "wood") + limb((0, .7, 0), (0, .7, 10), .5, "wood")
                               + hull([(.5, .7, 2), (.5, .7, 10), (5, .7, 2), (.5, 1.1, 2), (.5, 1.1, 10), (5, 1.1, 2)],
                                      "plaster+1"), FRONT),
    "flight": lambda: centred(ball((0, 0, 8), (4, 4, 4.6), "sky", stripes("x", 3, 1)) + box((-1.3, -1.3, 0),
                                                                                          (1.3, 1.3, 2), "wood")),
    "medicine": lambda: centred(box((-4, -4, 0), (4, 4, 5), "plaster+1").stain(
        box((-1, -5, 1), (1, 5, 4), "red") + box((-5, -1, 1), (5, 1, 4), "red") + box((-1, -1, 4), (1, 1, 6), "red")
        + box((-1, -3, 4), (1, 3, 6), "red") + box((-3, -1, 4), (3, 1, 6), "red"))),
}


def icons(index, constant, name, cells):
    """The game takes the image and the cell size from the animation, and the cell from the row."""
    sheet = COM.sheet(AUTO, name, cell=(16, 16), columns=8)
    COM.animation(index, constant, lines=[sheet[0]])
    for cell in cells:
        sheet.cell(cell, draw=PAINTERS.get(cell))
    return sheet


# Bait is also thrown in battle, at up to double size, and eaten away from the right.
ITEMS = icons(61, "RESCOM_SEB_CONSUMABLES_ICON", "item_icons", ["salve", "tonic", "smelling_salts", "biscuit", "nut"])
EQUIPMENT = icons(62, "RESCOM_SEB_EQUIP_ICON", "equipment_icons", ["claw", "fire_claw", "scarf", "charm"])
TOOLS = icons(63, "RESCOM_SEB_SURVIVAL_ICON", "tool_icons",
              ["hatchet", "hammer", "shovel", "pot", "raft", "balloon", "manual"])
RESEARCH = icons(67, "RESCOM_SEB_RESEARCH_ICON", "research_icons", ["tools", "sailing", "flight", "medicine"])

# Beside a name or a gauge; the element's name follows 11 pixels to the right.
ELEMENTS = {
    "none": ("stone", """
        ..0000..
        .033330.
        03444330
        03433320
        03333220
        03332220
        .022220.
        ..0000..
    """),
    "flame": ("ember", """
        ...0....
        ..040...
        ..0430..
        .043430.
        04344320
        03443320
        03332220
        .022220.
        ..0000..
    """),
    "water": ("sea", """
        ...00...
        ...00...
        ..0440..
        .043330.
        04433320
        04333220
        03332220
        .022220.
        ..0000..
    """),
    "wind": ("teal", """
        .00000..
        044443000
        .0000030.
        0000000..
        04444440.
        .00000030
        ..00.030.
        ..03000..
        ...00....
    """),
    "stone": ("soil", """
        ...000...
        ..03430..
        .0343330.
        043333220
        033332220
        032222110
        .0000000.
    """),
    "thunder": ("gold", """
        ...00000
        ..04440.
        ..0430..
        .043000.
        04444430
        .000430.
        ..0430..
        ..030...
        ..00....
    """),
}


@COM.animation(78, "RESCOM_SEB_ATTRIBUTE_ICON", size=(10, 10),
               frames=["none", "flame", "water", "wind", "stone", "thunder"])
def attribute_icon(element):
    ramp, rows = ELEMENTS[element]
    rows = [row.ljust(9, ".") for row in rows.split()]
    return grid("\n".join(rows), ramp=ramp)


def house(wall, roof, width=5, depth=4, height=4):
    return Model(box((-width, -depth, 0), (width, depth, height), wall),
                 gable((-width - .8, -depth - .8, height), (width + .8, depth + .8, height + 4), roof))


BUILD_ICONS = {
    "facility": lambda: centred(house("stone+1", "blue", 5, 4, 4) + box((-1, 4, 0), (1, 4.3, 3), "wood")),
    "building": lambda: centred(house("plaster", "tile") + box((-1, 4, 0), (1, 4.3, 3), "wood")),
    "nature": lambda: centred(ball((0, 0, 8), 4.6, "leaf", clumps) + limb((0, 0, 0), (0, 0, 5), 1.1, "bark")),
}

# A building found on an expedition, in the list of finds. A chip_models row names its frame.
COM.animation(66, "RESCOM_SEB_BUILD_ICON", size=(16, 16), frames=["facility", "building", "nature"],
              draw=lambda kind: BUILD_ICONS[kind]())

BUILD_TYPES = {
    "home": lambda: centred(house("wood+1", "straw", 4, 4, 4)),
    "hotel": lambda: centred(house("plaster", "blue", 5, 3, 7)),
    "farm": lambda: centred(Model([ball((x, y, 1.5), 1.8, "leaf") for x in (-4, 0, 4) for y in (-3, 3)])
                            + box((-6, -5, -1), (6, 5, 0), "soil")),
    "shop": lambda: centred(house("plaster", "red", 5, 4, 4).stain(box((-6, 4, 3), (6, 6, 4.5), "gold"))),
    "tour": lambda: centred(limb((0, 0, 0), (0, 0, 9), .6, "wood") + box((0, -.3, 6), (.6, 6, 9.5), "ember")),
}
# The kind of a facility, on its information panel.
WINDOW_ITEM.animation(12, "RESWINDOW_BUILD_TYPE", size=(16, 16), frames=["home", "hotel", "farm", "shop", "tour"],
                      draw=lambda kind: BUILD_TYPES[kind]())

POINT_ICONS = {
    "food": lambda: centred(ball((0, 0, 4), 4.6, "red") + limb((0, 0, 8), (.6, 0, 10.5), .6, "bark")
                            + ball((1.6, 0, 10), (2.2, .6, 1), "leaf")),
    "wood": lambda: centred(Model(cylinder((0, -5, 2), (0, 5, 2), 2.2, "wood", planks),
                                  cylinder((0, -5, 2), (0, 5, 2), 2.2, "wood").move(x=4.4),
                                  cylinder((0, -5, 2), (0, 5, 2), 2.2, "wood").move(x=2.2, z=3.8))
                            .stain(box((-3, 4.6, -1), (7, 6, 8), "tan"))),
    "medal": lambda: centred(cylinder((0, -.5, 4), (0, .5, 4), 4.4, "gold").stain(ball((0, 1, 4), 2.4, "gold+1"))
                             + box((-2, 0, 8), (2, .4, 12), "red"), FRONT),
}

#: Food must stay the first cell: those who eat hold the top left 16 x 16 pixels of this image.
POINTS = COM.sheet(AUTO, "point_icons", cell=(16, 16), columns=3, cells=["food", "wood", "medal"],
                   draw=lambda kind: POINT_ICONS[kind]())
COM.animation(44, "RESCOM_SEB_RESEARCH_POINT_ICON", frames=["food", "wood", "medal"],
              lines=[[POINTS[i] for i in range(3)]])

# Declared with the first hour's rows; painted later.
for _cell in ["kelp_wrap", "fish_cake", "ginger_drop"]:
    ITEMS.cell(_cell, draw=PAINTERS[_cell])
for _cell in ["driftwood_club", "gull_feather", "shell_buckler"]:
    EQUIPMENT.cell(_cell, draw=PAINTERS[_cell])
RESEARCH_MORE = {
    "gardening": lambda: centred(ball((0, 0, 7), (3, 3, 4), "leaf") + ball((3, 0, 9), (2.6, 1, 1.6), "leaf+1")
                                 + cylinder((0, 0, 0), (0, 0, 4), (3.6), "tile", courses)),
    "carpentry": lambda: centred(box((-6, -2, 0), (6, 2, 2), "wood", planks)
                                 + box((-1, -4.5, 2), (1, 4.5, 3), "steel").turn(30).move(z=0)),
}
for _cell in ["gardening", "carpentry"]:
    RESEARCH.cell(_cell, draw=RESEARCH_MORE[_cell])
