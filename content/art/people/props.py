"""What people hold, sit on and stand in. Every origin is the spot between the person's feet, who faces the lower left.

Widths are even, because poses are mirrored. See layout.py for the figure's size and poses.
"""
from tools.content.art import *

#: How high a figure's neck is; figure.py models the rest about it.
NECK = 8.6

#: Where the hands hold a handle in the poses `raise`, `strike` and `hold` (see figure.py), and where the handle points.
GRIP = {"raise": ((1.8, 0, NECK + 4), (-4, -6, NECK + 10)), "strike": ((.2, 5.2, 3.9), (.6, 9.5, 2.6)),
        "hold": ((0, 4.8, NECK - 1.4), (5, 7, NECK + 6))}


def handle(pose, length=7):
    """The shaft of a tool from behind the hands, and the point where its head sits."""
    (hx, hy, hz), (tx, ty, tz) = GRIP[pose]
    direction = [tx - hx, ty - hy, tz - hz]
    size = sum(d * d for d in direction) ** .5
    unit = [d / size for d in direction]
    start = [h - 3 * d for h, d in zip((hx, hy, hz), unit)]
    end = [h + min(length, size) * d for h, d in zip((hx, hy, hz), unit)]
    return limb(start, end, .75, "wood"), end, unit


def tool(label, head, shown=1.7):
    """Raised over the shoulder (drawn behind the body), struck down in front (drawn over it), and held up in front of
    the chest to be shown, `shown` times as large, beside the face, so that it reads as what it is."""
    def paint(pose):
        shaft, end, unit = handle(pose)
        model = (shaft + head(end, unit, pose)).above(.3).turn(-20)
        if pose == "hold":
            model = model.scale(shown, about=GRIP["hold"][0])
        return render(model)
    return Sprites(["raise", "strike", "hold"], size=(44, 40), origin=(26, 32), draw=paint, label=label)


def blade(end, unit, pose):
    side = (-unit[1], unit[0], 0)
    depth = (0, 0, 1)
    if pose == "hold":  # Nearly upright, the blade turns to stand out from the handle towards the upper right.
        side = (-.7, -.7, 0)
        depth = (side[1] * unit[2], -side[0] * unit[2], side[0] * unit[1] - side[1] * unit[0])
    corners = [[e + s * k + u * j for e, s, u in zip(end, side, unit)] for k, j in [(0, -2), (0, .5), (4, -1), (4, 1.2)]]
    return hull(corners + [[c + .01 * n for c, n in zip(corners[0], depth)], [c + .7 * n for c, n in zip(corners[2], depth)]], "steel+1")


def hammer_head(end, unit, pose):
    return cylinder([e - 2.2 * s for e, s in zip(end, (-unit[1], unit[0], 0))],
                    [e + 2.2 * s for e, s in zip(end, (-unit[1], unit[0], 0))], 1.4, "steel")


def spade(end, unit, pose):
    return ball(end, (2, 2, 2), "steel+1").scale((1, 1, .5), about=end) + ball([e - u for e, u in zip(end, unit)], 1, "steel")


def hook(end, unit, pose):
    return chain([end, [e + 2 * u + c for e, u, c in zip(end, unit, (2, 0, 1))], [e + c for e, c in zip(end, (5, 0, 0))]],
                 (.8, .6, .3), "steel+1")


def line(end, unit, pose):
    bob = [end[0], end[1], 1] if pose == "strike" else [end[0] - 2, end[1] - 1, end[2] - 6]
    return limb(end, bob, .25, "plaster+1") + ball(bob, 1.1, "red+1")


def net_head(end, unit, pose):
    return ring(end, 3, .5, "straw").pitch(70, about=end) + ball(end, 2.6, "glass+1").scale((1, 1, .4), about=end)


def can(end, unit, pose):
    centre = [end[0], end[1] - 2, end[2] + 2.5] if pose == "strike" else list(end)
    body = cylinder([centre[0], centre[1], centre[2] - 2.5], [centre[0], centre[1], centre[2] + 2.5], 2.6, "steel+1")
    spout = limb(centre, [centre[0], centre[1] + 4, centre[2] + (-3 if pose == "strike" else 2)], .6, "steel+1")
    drops = Model(ball((centre[0] + dx, centre[1] + 4.5, centre[2] - 3.5 - dz), .6, "glass+1") for dx, dz in [(0, -1), (1, 0), (-1, .8)])
    return body + spout + (drops if pose == "strike" else None)


HATCHET = tool("hatchet", blade)
HAMMER = tool("hammer", hammer_head)
SHOVEL = tool("shovel", spade)
SICKLE = tool("sickle", hook)
ROD = tool("rod", line)
NET = tool("net", net_head)
WATERING_CAN = tool("can", can, shown=1)  # Carried, then pouring; large enough as it is.


def ripple(beat):
    picture = Picture((24, 10), origin=(12, 4))
    picture.ellipse(12 - 9 - beat, 4 - 3, 18 + 2 * beat, 6, "sea3").ellipse(12 - 7 - beat, 4 - 2, 14 + 2 * beat, 4, "clear")
    return picture.dot(3 - beat, 4, "sea4").dot(20 + beat, 4, "sea4")


#: Two beats of the ring of water about a swimmer's neck, which is at the origin.
RIPPLE = Sprites(2, size=(24, 10), origin=(12, 4), label="ripple", draw=ripple)


def raft(side):
    logs = Model(cylinder((-7.5, y, 0), (7.5, y, 0), 1.6, "wood", planks) for y in range(-6, 7, 3))
    ropes = Model(cylinder((x, -7.5, 0), (x, 7.5, 0), 1.8, "straw") for x in (-5, 5))
    return render((logs + ropes).turn(90 * side))


#: A raft whose deck is 2 pixels above the origin: heading up or down, then right or left.
RAFT = Sprites(2, size=(36, 20), origin=(18, 10), label="raft", draw=raft)


def camp_fire(flicker):
    logs = Model(limb((-3, 0, 0), (3, 0, 1), 1, "wood").turn(a) for a in (30, 100, 160))
    stones = Model(ball((4.2, 0, 0), 1.2, "stone").turn(a) for a in range(0, 360, 45))
    flame = ball((0, 0, 3 + flicker), (2 - flicker * .3, 2, 3.4 + flicker), "ember3") + ball((0, 0, 2.4), (1.2, 1.2, 1.8), "gold4")
    pot = cylinder((0, 0, 7), (0, 0, 10), 2.4, "coal").cut(cylinder((0, 0, 9), (0, 0, 11), 1.6))
    return render(Model(logs, stones, flame, pot, limb((-3, 0, 11), (3, 0, 11), .4, "steel")).scale(.8).move(x=-7, y=7))


#: Two flickers of a fire with a pot, 12 pixels left of the person.
CAMP_FIRE = Sprites(2, size=(16, 18), origin=(22, 14), label="fire", draw=camp_fire)


def snore(count):
    picture = Picture((14, 14), origin=(-6, 32))
    letters = [("z", 0, 9), ("z", 4, 5), ("Z", 8, 0)][:count + 1]
    for letter, x, y in letters:
        picture.text(x, y, letter, "plaster4", outline="night1")
    return picture


#: A "z", a "zZ" and a "zZZ", to the upper right of the head.
SNORE = Sprites(3, size=(14, 14), origin=(-6, 32), label="snore", draw=snore)


@Sprites(1, size=(36, 24), origin=(22, 17), label="bedroll")
def bedroll_():
    bag = ball((0, -5, 2), (5, 9.5, 3), "teal", stripes("y", 4, 1)) + ball((0, 4, 1.5), (4.4, 3.4, 1.6), "plaster+1")
    return render(bag.turn(-20))


#: A sleeping bag with someone in it. The head is drawn over it, its middle 10 pixels above the origin.
BEDROLL = bedroll_


@Sprites(2, size=(28, 34), origin=(14, 29), label="cage")
def cage_(shake):
    bars = Model(cylinder((0, 7, 0), (0, 7, 24), .5, "steel+1").turn(a) for a in range(0, 360, 40))
    frame = ring((0, 0, 0), 7, .8, "steel") + ring((0, 0, 24), 7, .8, "steel") + cone((0, 0, 24), (0, 0, 28), 7.5, "steel")
    return render((bars + frame).scale((.8, .8, .92)).roll(4 * shake - 2, about=(0, 0, 0)).move(x=shake, z=1 + shake))


#: Bars around a captive, who must show through: at rest, then shaken.
CAGE = cage_


@Sprites(1, size=(32, 18), origin=(16, 12), label="wreck")
def wreck():
    plank = box((-7, -1.6, 0), (7, 1.6, 1.5), "wood", planks)
    return render(Model(plank.turn(-20).move(x=-2, y=-4), plank.turn(60).move(x=2, y=-2),
                        cylinder((-4, -6, 2), (3, -6, 2), 1.8, "bark")))


#: Wreckage that a castaway sits against.
DRIFTWOOD = wreck
