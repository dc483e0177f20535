"""The models of the vehicles, each standing on its origin and facing +y: the island's "down"."""
from content.art.people.cast import LOOKS
from content.art.people.figure import TURNS, body_model, head_model
from tools.content.art import *


def sloop_model(heel=0):
    """A red-hulled sloop with a cream sail and a pennant; the waterline is z = 0."""
    hull = blend([ball((0, 0, 2), (6, 15, 5)), ball((0, 9, 3), (4, 7, 4.4))], 2, "red", stripes("z", 8, 2, 2))
    hull = hull.cut(box((-9, -20, -9), (9, 20, 0))).cut(ball((0, 0, 7.4), (5, 13.6, 2.6)))
    deck = box((-4.4, -11, 5.2), (4.4, 10, 6), "wood", planks).clip(ball((0, 0, 2), (5.6, 14.6, 5)))
    cabin = box((-3, -9, 5.5), (3, -3, 9), "plaster").stain(box((-4, -9.5, 8.2), (4, -2.5, 9.5), "wood"))
    mast = cylinder((0, 2, 5), (0, 2, 34), .9, "wood")
    boom = limb((0, 2, 9.5), (0, -11, 9.5), .6, "wood")
    sail = hull_([(0, 1.6, 10), (0, 1.6, 32), (0, -10.6, 10)], "plaster+1")
    jib = hull_([(0, 3, 28), (0, 3, 8), (0, 13, 7)], "plaster")
    pennant = hull_([(0, 2, 34), (0, 2, 31.6), (0, -4.6, 32.8)], "gold")
    ripple = ball((0, 0, 0), (7.6, 17, .6), "sea4").cut(ball((0, 0, 0), (6.4, 15.8, 2)))
    boat = Model(hull, deck, cabin, mast, boom, sail, jib, pennant).roll(heel, about=(0, 0, 0))
    return Model(boat, ripple)


def hull_(points, material):
    """A thin sheet through three points, as a sail."""
    thick = [(x + dx, y, z) for x, y, z in points for dx in (-.45, .45)]
    return hull(thick, material)


def bus_model(jolt=0):
    """A round-nosed island bus in sky blue with a cream roof and a band of windows."""
    body = blend([box((-5.5, -11, 2.4), (5.5, 10, 11)), ball((0, 9, 6.4), (5.5, 3, 4))], 1.4, "sky", None)
    body = body.stain(box((-6, -12, 6.6), (6, 13, 9.6), "glass")).stain(box((-6, -12, 2), (6, 13, 4.2), "sea"))
    body = body.stain(Model(box((-6, y, 6.4), (6, y + .9, 9.8), "sky") for y in (-8, -3, 2)))
    roof = box((-5, -10.4, 11), (5, 9.4, 12), "plaster") + box((-2.4, -6, 12), (2.4, 2, 12.8), "plaster-1")
    lamps = ball((3.4, 11.6, 4.6), .9, "gold4").pair()
    wheels = Model(cylinder((x, y, 2.2), (x + .6 * (1 if x > 0 else -1), y, 2.2), 2.3, "coal")
                   for x in (-5.4, 5.4) for y in (-7, 6))
    return Model(Model(body, roof, lamps).move(z=jolt * .8), wheels)


def train_model(jolt=0):
    """A little green engine with a red chimney, a brass dome and a cab behind."""
    boiler = cylinder((0, -2, 7), (0, 11, 7), 4, "leaf", None).stain(
        Model(cylinder((0, y, 7), (0, y + .8, 7), 4.2, "gold") for y in (1, 6)))
    cab = box((-5, -11, 2.4), (5, -2, 14), "leaf").stain(box((-5.5, -9, 8), (5.5, -4, 12), "glass+1"))
    cab_roof = box((-6, -12, 14), (6, -1, 15.2), "coal")
    chimney = cylinder((0, 8, 10), (0, 8, 15), 1.4, "red") + cylinder((0, 8, 15), (0, 8, 16.4), 2.2, "coal")
    dome = ball((0, 3.6, 10.6), 1.8, "gold")
    frame = box((-4.6, -12, 1.4), (4.6, 12.6, 3.2), "coal")
    wheels = Model(cylinder((x, y, 2.2), (x + .6 * (1 if x > 0 else -1), y, 2.2), 2.2, "red")
                   for x in (-4.6, 4.6) for y in (-7, 0, 7))
    lamp = ball((0, 11.4, 8), 1.1, "gold4")
    return Model(Model(boiler, cab, cab_roof, chimney, dome, lamp).move(z=jolt * .8), frame, wheels)


def coach_model(jolt=0):
    """The long-distance coach: longer and lower than the bus, a gold band along it, bags strapped on its roof rack."""
    body = blend([box((-5.6, -14, 2.4), (5.6, 12, 9.4)), ball((0, 11.4, 5.6), (5.6, 2.6, 3.4))], 1.2, "gold", None)
    body = body.stain(box((-9, -15, 5.6), (9, 14, 8.4), "glass")).stain(box((-9, -15, 2), (9, 14, 3.8), "ember"))
    body = body.stain(box((-9, -15, 4.4), (9, 14, 5), "plaster+1"))
    body = body.stain(Model(box((-9, y, 5.4), (9, y + .8, 8.6), "gold") for y in (-10, -5, 0, 5)))
    roof = box((-5.2, -13.4, 9.4), (5.2, 11.4, 10.2), "plaster")
    rack = Model(limb((x, -12, 11), (x, 4, 11), .35, "steel") for x in (-4.4, 4.4))
    bags = Model(box((-3.6, y, 10.2), (3.6, y + 6, height), colour, stripes("x", 2.5, 1))
                 for y, height, colour in [(-11.5, 13.2, "red"), (-4.5, 12.4, "wood")])
    lamps = ball((3.4, 13.6, 4.4), .9, "gold4").pair()
    wheels = Model(cylinder((x, y, 2.2), (x + .6 * (1 if x > 0 else -1), y, 2.2), 2.2, "coal")
                   for x in (-5.5, 5.5) for y in (-10, -5, 8))
    return Model(Model(body, roof, rack, bags, lamps).move(z=jolt * .8), wheels)


def express_model(jolt=0):
    """The express: a long streamlined engine with a sloping nose and a band of windows, and no chimney at all.

    Its sides are white under a grey roof, so that from above the island's angle it reads as a carriage with windows
    and not as a roof: a blue band holds a row of dark panes, a red line runs under them, and the nose is blue."""
    shell = blend([box((-4.2, -13, 2.6), (4.2, 6, 12.4)), ball((0, 7, 7), (4.2, 8, 5.4))], 1.4, "snow", None)
    shell = shell.cut(box((-9, 13.5, -9), (9, 30, 30)))
    shell = shell.stain(box((-9, -14, 11.4), (9, 6, 14), "stone"))
    shell = shell.stain(box((-9, -14, 6.6), (9, 14, 10.2), "sea")).stain(box((-9, 6, 2), (9, 14, 12), "sea"))
    shell = shell.stain(Model(box((-9, y, 7.2), (9, y + 2.2, 9.6), "night+1") for y in range(-12, 5, 3)))
    shell = shell.stain(box((-9, -14, 4), (9, 14, 5.8), "red"))
    shell = shell.stain(ball((0, 11.4, 9.6), (3.8, 2.6, 2.6), "night+1")).stain(ball((1.6, 12, 10.8), .9, "glass+1"))
    skirt = box((-4.4, -13, 1.4), (4.4, 12, 3.2), "coal")
    wheels = Model(cylinder((x, y, 2), (x + .6 * (1 if x > 0 else -1), y, 2), 1.8, "steel")
                   for x in (-4.2, 4.2) for y in (-9, -4, 3, 8))
    lamps = ball((2, 12.6, 5.2), .9, "gold4").pair()
    pantograph = limb((0, -6, 12.4), (0, -2, 15), .4, "steel") + limb((0, -2, 15), (0, -8, 15.4), .4, "steel")
    return Model(Model(shell, lamps, pantograph).move(z=jolt * .8), skirt, wheels)


def rotor(turn, radius):
    blades = Model(limb((0, 0, 0), (radius, 0, 0), (.9, .6), "coal").turn(angle + turn) for angle in (0, 90, 180, 270))
    return blades


def helicopter_model(turn=0):
    """A round red cabin with a bubble of glass, a tail boom with its little rotor, on two skids."""
    cabin = ball((0, 0, 10), (6.6, 8.6, 6.6), "red").stain(ball((0, 6, 11.6), (5.6, 4.4, 4.6), "glass+1"))
    cabin = cabin.stain(box((-8, -9, 6.6), (8, 9, 7.6), "snow"))
    boom = limb((0, -6, 11), (0, -21, 13.6), (2.2, 1), "red") + hull_([(0, -20, 13), (0, -22, 19), (0, -23, 13)],
                                                                        "snow")
    tail_rotor = Model(limb((1.2, -21.6, 14.5), (1.2, -21.6 + 3.6 * c, 14.5 + 3.6 * s), .5, "coal")
                       for c, s in [(1, 0), (-1, 0), (0, 1), (0, -1)]).roll(turn, about=(1.2, -21.6, 14.5))
    mast = cylinder((0, 0, 16), (0, 0, 18.4), 1, "steel")
    skids = Model(limb((x, -6, .6), (x, 7, .6), .7, "steel") + limb((x, -3, .6), (x * .7, -3, 5), .5, "steel") +
                  limb((x, 4, .6), (x * .7, 4, 5), .5, "steel") for x in (-5, 5))
    return Model(cabin, boom, tail_rotor, mast, skids, rotor(turn, 19).move(z=18.6))


def air_taxi_model(turn=0):
    """The air taxi: a long glass canopy, a ring round its tail rotor, and floats to set down on the water."""
    cabin = blend([ball((0, 1, 10), (5.6, 10, 5.6)), ball((0, -7, 11), (3.6, 5, 4))], 2, "gold").stain(
        ball((0, 5, 12), (5.2, 6.6, 4.2), "glass+1"))
    cabin = cabin.stain(box((-8, -16, 7), (8, 16, 8), "plaster"))
    boom = limb((0, -9, 12), (0, -21, 13.6), (1.8, 1), "gold")
    fin = ring((0, -22, 15.6), 2.4, .8, "gold").roll(90, about=(0, -22, 15.6))
    tail_rotor = Model(limb((0, -22, 15.6), (0, -22 + 1.8 * c, 15.6 + 1.8 * s), .4, "coal")
                       for c, s in [(1, 0), (-1, 0), (0, 1), (0, -1)]).roll(turn, about=(0, -22, 15.6))
    mast = cylinder((0, 0, 15.4), (0, 0, 17.6), .9, "steel")
    floats = Model(limb((x, -6, 1.6), (x, 8, 1.6), 1.5, "plaster+1") + limb((x, -2, 2), (x * .6, -2, 6), .5, "steel")
                   + limb((x, 4, 2), (x * .6, 4, 6), .5, "steel") for x in (-5.4, 5.4))
    blades = Model(limb((0, 0, 0), (17, 0, 0), (.9, .5), "coal").turn(angle + turn) for angle in (0, 120, 240))
    return Model(cabin, boom, fin, tail_rotor, mast, floats, blades.move(z=17.8))


def balloon_model():
    """A striped envelope over a wicker basket; the basket's rim is 8 units up, and the rider stands in it."""
    stripes_ = stripes("x", 4, 2, 2)
    envelope = ball((0, 0, 46), (13.5, 13.5, 14.5), "red", stripes_).stain(ball((0, 0, 58), (9, 9, 4), "gold"))
    neck = cone((0, 0, 34), (0, 0, 28), 5, "red")
    ropes = Model(limb((x, y, 8), (x * 2.2, y * 2.2, 33), .35, "wood") for x, y in [(3.5, 3.5), (-3.5, 3.5),
                                                                                       (3.5, -3.5), (-3.5, -3.5)])
    basket = box((-4, -4, 0), (4, 4, 8), "straw", thatch).stain(box((-4.6, -4.6, 6.8), (4.6, 4.6, 8), "wood"))
    return Model(envelope, neck, ropes, basket)


def mascot_bird(flap, rider=False):
    """The winged mascot: a round white sea-bird in a sailor's cap, wings spread; the leader may ride on its back."""
    body = ball((0, 0, 8), (6.6, 8.4, 6), "snow").stain(ball((0, 5, 6), (4.4, 4, 4), "snow+1"))
    head = ball((0, 8.6, 13), 4.8, "snow") + eyes((1.8, 12.8, 13.6), "# #")
    beak = cone((0, 12.4, 12), (0, 15.6, 11.6), 1.3, "gold")
    cap = cylinder((0, 8.6, 16), (0, 8.6, 17.4), 4.5, "snow+1") + ball((0, 8.6, 17.5), (3.6, 3.6, 1.8), "blue")
    wing = ball((10, 0, 9), (7, 4, 1.4), "snow-1").roll(flap, about=(4, 0, 9))
    wings = wing + wing.mirror()
    tail = ball((0, -8, 9), (3, 3, 1.2), "snow-1")
    feet = ball((2, 2, 2), (1.2, 2, .6), "gold").pair()
    bird = Model(body, head, beak, cap, wings, tail, feet)
    if rider:
        look = LOOKS["leader"]
        bird += (head_model(look) + body_model(look, "sit")).scale(.8).move(y=-2, z=12)
    return bird


def view(model, direction):
    """Turned to a direction of the island, with a face turned a little towards us."""
    return model.turn(TURNS[direction])


def lifted(picture, pixels=1):
    """A rendered picture raised so that its outline clears the ground line."""
    return picture.anchored(picture.origin[0], picture.origin[1] + pixels)
