"""Buildings, each on its own ground; layout.py says what the frames show.

A building faces the lower left (+y), where its door is. Each stands on grass, inside 12 units of the cell's middle.
"""
import numpy as np

from content.art.cells.ground import Ground, coast_reach
from content.art.cells.layout import cell, lamp
from tools.content.art import *


def site(model, rise=30, ground=None):
    return (ground or Ground(rise=rise).grass()).on(model).picture


def door(x, width=5, height=9, material="wood-1"):
    """On the front wall at y = the wall's depth, which the caller moves it to."""
    return box((x - width / 2, 0, 0), (x + width / 2, .8, height), material, boards)


def window(x, z, width=4, height=4, material="glass"):
    return box((x - width / 2, 0, z), (x + width / 2, .6, z + height), material)


def side_window(y, z, width=4, height=4, material="glass"):
    return box((0, y - width / 2, z), (.6, y + width / 2, z + height), material)


def hut():
    wall = cylinder((0, 0, 0), (0, 0, 13), 9.5, "wood", planks)
    roof = cone((0, 0, 11), (0, 0, 29), 12.5, "straw", thatch) + limb((0, 0, 28), (0, 0, 32), (1.4, .8), "wood")
    entrance = box((-2.6, 8.6, 0), (2.6, 10, 8), "soil-1").cut(box((-1.8, 9.6, 0), (1.8, 11, 7)))
    return Model(wall, roof, entrance, cylinder((12, 4, 0), (12, 4, 3), 2.6, "wood+1", planks),
                 ball((-11, 6, 1), (3, 2.5, 2.5), "leaf", clumps))


def cottage():
    return Model(
        box((-11, -9, 0), (11, 9, 3), "stone", courses), box((-10, -8, 0), (10, 8, 16), "plaster"),
        gable((-12, -11, 14), (12, 11, 27), "tile", courses), box((-7, -2, 20), (-3, 2, 31), "stone", courses),
        door(4).move(y=8), window(-5, 6).move(y=8), side_window(0, 7, 6).move(x=10),
        box((-9, 8, 3), (-1, 10.5, 5.5), "leaf", clumps), box((1, 9, 0), (7, 13, 1.2), "stone"))


def den():
    """A heap of boulders about a dark way in, straw spilling from it and a bowl by it: a wild companion's lair."""
    stones = [((-7, -3, 4), (7, 6.6, 6)), ((6, -4, 5), (6.6, 6, 6.6)), ((0, -6, 11), (7, 5.6, 5.6)),
              ((-9, 4, 2.4), (4, 4, 3.6)), ((9, 4, 2.6), (4.4, 4, 4)), ((-2, -1, 15), (4, 3.6, 3))]
    heap = Model(ball(centre, radius, "stone" if i % 2 else "stone-1", clumps) for i, (centre, radius) in enumerate(stones))
    heap = heap.stain(ball((-4, -4, 16), (5, 4, 2.4), "leaf-1") + ball((8, 1, 7), (2, 3, 2), "leaf-1"))
    mouth = ball((0, 6.4, 0), (4.6, 3, 6.8), "coal")
    lintel = limb((-5, 6, 7), (5, 6, 7.4), 1.6, "stone+1")
    straw = Model(limb((x, 7.6, .4), (x + 1.4, 10.6, .3), .5, "straw+1") for x in (-3, -1.2, .6, 2.2))
    bowl = cylinder((8, 9, 0), (8, 9, 1.6), 2.6, "red").cut(cylinder((8, 9, .8), (8, 9, 3), 1.7))
    return Model(heap, mouth.above(0), lintel, straw, bowl)


def inn():
    """Two storeys of beams and plaster, a balcony over the door and a sign that hangs from a bracket."""
    walls = box((-12, -8, 0), (12, 8, 18), "plaster")
    beams = Model(box((x - .7, 8, 0), (x + .7, 8.6, 18), "wood") for x in (-12, -4, 4, 11.3))
    beams += box((-12, 8, 8.5), (12, 8.6, 9.7), "wood") + box((12, -8, 8.5), (12.6, 8, 9.7), "wood")
    roof = gable((-13, -10.5, 17), (13, 10.5, 29), "sea", courses)
    balcony = box((-7, 8.6, 9.7), (7, 12, 10.6), "wood", planks) + Model(
        cylinder((x, 11.6, 10.6), (x, 11.6, 13.6), .35, "wood") for x in range(-6, 7, 2))
    balcony += box((-7, 11.2, 13.4), (7, 12, 14), "wood+1")
    bracket = limb((-12, 9, 16), (-12, 14, 16), .5, "coal") + limb((-12, 9, 13), (-12, 12, 16), .35, "coal")
    sign = box((-12.4, 11, 10), (-11.6, 14.6, 14.6), "gold+1").stain(box((-12.8, 11.8, 11), (-11.2, 13.8, 13.4),
                                                                          "coal-1"))
    lantern = ball((11, 10, 7), (1, 1, 1.4), "gold4") + limb((11, 8.6, 8.6), (11, 10, 8.6), .3, "coal")
    return Model(walls, beams, roof, balcony, bracket, sign, lantern, door(0, 6, 8).move(y=8.6),
                 window(-8, 3).move(y=8.6), window(8, 3).move(y=8.6), window(-4, 11, 3).move(y=8.6),
                 window(4, 11, 3).move(y=8.6), side_window(-4, 11).move(x=12.6), side_window(4, 11).move(x=12.6),
                 box((-6, -3, 24), (-3, 0, 32), "stone", courses))


def fruit_stand():
    """A barrow on two big wheels, heaped with fruit under a striped parasol."""
    bed = box((-9, -4, 5), (7, 5, 9), "wood", planks)
    wheels = Model(cylinder((1, y, 5), (1, y + 1, 5), 5, "wood-1", lambda x, y, z: 2 * ((np.arctan2(z - 5, x - 1) % 1.05)
                                                                                         < .3) - 1)
                   for y in (-5.4, 5.4))
    handles = limb((-9, -3, 8), (-15, -3, 6), .6, "wood") + limb((-9, 4, 8), (-15, 4, 6), .6, "wood")
    prop = limb((-8, 0, 5), (-8, 0, 0), .7, "wood-1")
    heap = Model(ball((x, y, 9.6 + z), 1.9, colour) for x, y, z, colour in
                 [(-6, -2, 0, "red"), (-6, 2, 0, "gold+1"), (-2, -2, 0, "leaf+1"), (-2, 2, 0, "ember+1"),
                  (2, -2, 0, "berry"), (2, 2, 0, "red"), (5, 0, 0, "gold+1"), (-4, 0, 2.4, "ember+1"),
                  (0, 0, 2.4, "red"), (3.6, 0, 2.2, "leaf+1"), (-2, 0, 4.4, "gold+1")])
    pole = cylinder((6, 0, 9), (6, 0, 24), .6, "wood")
    panels = lambda x, y, z: 2 * (np.arctan2(y, x - 6) % 1.05 < .52) - 1
    shade = cone((6, 0, 20), (6, 0, 27), 11, "red", panels).above(20.5) + ball((6, 0, 27), 1, "gold")
    crates = box((8, 6, 0), (13, 10, 3.4), "wood+1", boards) + ball((10.5, 8, 3.8), (2, 1.6, 1.2), "gold+1")
    return Model(bed, wheels, handles, prop, heap, pole, shade, crates)


def statue():
    plinth = box((-7, -7, 0), (7, 7, 3), "stone", courses) + box((-5, -5, 3), (5, 5, 12), "stone+1")
    figure = Model(limb((-1.4, 0, 12), (-1.4, 0, 18), 1.5, "gold"), limb((1.4, 0, 12), (1.4, 0, 18), 1.5, "gold"),
                   ball((0, 0, 22), (3.4, 2.6, 5), "gold"), ball((0, 0, 29), 2.8, "gold"),
                   limb((3, 0, 25), (6, 1, 33), 1, "gold"), ball((6, 1, 34), 1.6, "gold+1"),
                   limb((-3, 0, 25), (-4, 1, 19), 1, "gold"))
    return plinth + figure.turn(-20) + box((-4, 5, 5), (4, 5.6, 9), "plaster", stripes("z", 2, 1))


def granary():
    silo = cylinder((4, -4, 0), (4, -4, 22), 7, "plaster", courses) + cone((4, -4, 21), (4, -4, 32), 8.5, "tile")
    barn = box((-12, -2, 0), (2, 11, 12), "wood", boards) + gable((-13, -3, 11), (3, 12, 19), "straw", thatch)
    sacks = Model(ball((x, 13, 2), (2.6, 2, 2.8), "sand", stripes("z", 6, 1)) for x in (-9, -4))
    return Model(silo, barn, door(-5, 6, 8, "wood-1").move(y=11), sacks, ball((-1, 14, 2), (2.4, 2, 2.4), "sand"))


def woodshed():
    posts = Model(cylinder((x, y, 0), (x, y, 15 - y / 3), 1, "wood-1") for x in (-11, 11) for y in (-7, 8))
    roof = hull([(-13, -9, 18), (13, -9, 18), (-13, 10, 12), (13, 10, 12), (-13, -9, 19.5), (13, 10, 13.5)], "bark",
                planks)
    log = cylinder((-9, 0, 0), (9, 0, 0), 2.2, "wood").stain(cylinder((8.6, 0, 0), (10, 0, 0), 1.6, "sand+1"))
    pile = Model(log.move(y=y, z=z) for y, z in [(-4, 2.2), (0, 2.2), (4, 2.2), (-2, 6), (2, 6), (0, 9.6)])
    block = cylinder((10, 12, 0), (10, 12, 3), 2.4, "wood+1") + limb((9, 11.5, 3), (12, 13, 7), .6, "steel")
    return Model(posts, roof, pile, box((-12, -8, 0), (12, -7, 10), "wood-1", boards), block)


def study():
    walls = box((-10, -8, 0), (8, 8, 14), "plaster", courses)
    dome = ball((-1, 0, 14), (9, 9, 10), "blue", stripes("x", 5, 1)).above(14)
    scope = cylinder((-1, 0, 19), (5, 6, 27), 1.8, "steel+1") + cylinder((4.6, 5.6, 26.5), (5.6, 6.6, 27.6), 2.2, "gold")
    books = box((-9, 8, 0), (-5, 11, 3), "berry", stripes("x", 2, 1)) + box((-9, 8, 3), (-6, 11, 5), "teal")
    return Model(walls, dome, scope, door(2, 5, 9).move(y=8), window(-5, 6, 3, 5).move(y=8),
                 side_window(0, 5, 5, 5).move(x=8), books)


def dojo():
    walls = box((-12, -9, 0), (12, 9, 12), "plaster")
    beams = Model(box((x - .6, 9, 0), (x + .6, 9.6, 12), "bark") for x in (-12, -6, 6, 11.4))
    roof = gable((-14, -11, 11), (14, 11, 20), "night", stripes("y", 3, 1), hip=5)
    top = gable((-9, -6, 19), (9, 6, 26), "night", stripes("y", 3, 1), hip=4)
    dummy = cylinder((-13.5, 12, 0), (-13.5, 12, 9), .8, "wood") + ball((-13.5, 12, 9), (2, 2, 2.6), "straw", thatch)
    dummy += limb((-16, 12, 7), (-11, 12, 7), .7, "wood")
    return Model(walls, beams, roof, top, box((-4, 9, 0), (4, 9.7, 9), "wood", boards),
                 box((-3, 9.7, 9.5), (3, 10.2, 11.5), "ember").stain(box((-1, 10, 10), (1, 11, 11), "plaster")), dummy)


def bus_stop():
    """A shelter along the cell's far side: the bus stops in the middle of the cell, in front of it."""
    shelter = box((-9, -14, 0), (9, -13, 14), "glass+1") + box((-10, -15, 14), (10, -6, 15.5), "red")
    posts = Model(cylinder((x, -7, 0), (x, -7, 14), .8, "steel") for x in (-9, 9))
    bench = box((-7, -13, 4), (7, -10, 5), "wood", planks) + box((-7, -13, 0), (-6, -10, 4), "steel")
    sign = cylinder((12, -6, 0), (12, -6, 16), .7, "steel+1") + ball((12, -6, 19), (3.4, .8, 3.4), "gold+1")
    return Model(shelter, posts, bench, bench.mirror().move(x=0), sign)


def station():
    platform = box((-13, -12, 0), (13, 12, 4), "stone", courses)
    posts = Model(cylinder((x, y, 4), (x, y, 17), .8, "steel") for x in (-10, 10) for y in (-7, 7))
    roof = gable((-13, -10, 17), (13, 10, 22), "teal", planks)
    clock = cylinder((0, 9.8, 13), (0, 10.6, 13), 2.8, "plaster+1").stain(box((-.3, 10, 13), (.3, 11, 15.3), "coal-1"))
    hut_ = box((-8, -9, 4), (4, -2, 14), "wood", boards)
    bench = box((4, 4, 4), (10, 6, 6), "wood+1", planks)
    return Model(platform, posts, roof, clock, hut_, window(-4, 8).move(y=-2), bench)


for name, model in [("hut", hut), ("cottage", cottage), ("den", den), ("inn", inn), ("fruit_stand", fruit_stand),
                    ("statue", statue), ("granary", granary), ("woodshed", woodshed), ("study", study),
                    ("dojo", dojo), ("bus_stop", bus_stop), ("station", station)]:
    cell(name, draw=lambda model=model: site(model()))


def booth(open_):
    """The lottery: a tent with a prize wheel, shut or with its keeper in and its lamps lit."""
    base = box((-10, -8, 0), (10, 8, 11), "rose", stripes("x", 4, 2, 1))
    tent = cone((0, 0, 11), (0, 0, 26), 12.5, "gold", stripes("z", 5, 2, -1)) + ball((0, 0, 26), 1.6, "red+1")
    spokes = lambda x, y, z: 2 * (np.arctan2(z - 9, y - 2) % 1.05 < .52) - 1
    wheel = cylinder((12, 2, 9), (13.2, 2, 9), 5.5, "plaster+1", spokes) + cylinder((12, 2, 0), (12, 2, 9), .8, "wood")
    wheel += cone((13.4, 2, 15.2), (13.4, 2, 13.6), 1.4, "red")
    counter = box((-9, 8, 0), (5, 11, 5), "wood", planks)
    hatch = box((-8, 8, 5), (4, 8.6, 10.5), "gold4" if open_ else "wood-1", None if open_ else boards)
    keeper = (ball((-2, 8.8, 7.5), 2.2, "skin") + ball((-2, 8.8, 9.4), (2.4, 2.4, 1.2), "red")) if open_ else None
    lamps = Model(ball((x, 9.6, 11.6), .9, "gold4" if open_ else "glass") for x in (-8, -4, 0, 4))
    return Model(base, tent, wheel, counter, hatch, keeper, lamps)


@cell("lottery_stall", 2)
def lottery_stall(frame):
    return site(booth(frame == 1))


@cell("general_store", 2)
def general_store(frame):
    """A store with a tall false front over its door, barrels and crates stacked outside."""
    lit = frame == 1
    walls = box((-12, -9, 0), (12, 7, 15), "wood", boards)
    roof = gable((-12.6, -10.5, 14), (12.6, 7.5, 23), "leaf", courses)
    front = box((-12.5, 7, 0), (12.5, 9, 27), "wood+1", boards).stain(box((-13, 8.6, 25), (13, 9.4, 27), "leaf-1"))
    front = front.cut(box((-8, 8, 27), (8, 10, 30)))
    board = box((-9, 9, 18), (9, 9.8, 24), "plaster+1").stain(box((-7, 9.6, 20.2), (7, 10, 21.8), "leaf-1"))
    awning = hull([(-11, 9, 12), (11, 9, 12), (-11, 13, 9), (11, 13, 9), (-11, 9, 13), (11, 13, 10)], "leaf",
                  stripes("x", 4, 2, 2))
    panes = "gold4" if lit else "glass"
    shutters = None if lit else Model(box((x - 2.6, 9, 1), (x + 2.6, 9.8, 7), "wood-1", boards) for x in (-7, 7))
    barrels = Model(cylinder((x, 12, 0), (x, 12, 4.6), 2, "wood", stripes("z", 2, 1)) for x in (-10, -6.4))
    crates = box((8, 10.5, 0), (12, 14, 3.6), "wood+1", boards) + box((8.6, 11, 3.6), (11.4, 13.6, 6.4), "wood",
                                                                         boards)
    goods = Model(ball((x, 12, 5.4), 1.5, colour) for x, colour in [(-10, "red"), (-6.4, "gold+1")])
    return site(Model(walls, roof, front, board, awning, window(-7, 1, 5, 6, panes).move(y=9),
                      window(7, 1, 5, 6, panes).move(y=9), door(0, 5, 9, "gold4" if lit else "wood-1").move(y=9),
                      shutters, barrels, crates, goods, side_window(-1, 5, 6, 5, panes).move(x=12)))


@cell("wharf", rise=10)
def wharf():
    """A jetty out from the sand into the sea to the south."""
    ground = Ground(rise=10)
    ground.shore(coast_reach(ground, "s"), 0)
    deck = box((-6, -15, 2), (6, 15, 4), "wood", boards)
    posts = Model(cylinder((x, y, -6), (x, y, 6), 1.2, "wood-1") for x in (-6, 6) for y in (-10, 0, 10))
    rope = ring((6, 10, 6.5), 1.4, .6, "straw+1")
    return site(Model(deck, posts, rope, box((-3, -11, 4), (1, -7, 7), "wood+1", boards)), ground=ground)


@cell("heliport", rise=4)
def heliport():
    ground = Ground(rise=4).grass()
    reach = np.hypot(ground.u - .5, ground.v - .5)
    ground.paint("stone1", reach < .42).paint("stone3", reach < .4).paint("gold3", (reach < .33) & (reach > .29))
    u, v = ground.u - .5, ground.v - .5
    letter = ((np.abs(v) < .15) & ((np.abs(u + .09) < .03) | (np.abs(u - .09) < .03))) | \
             ((np.abs(u) < .09) & (np.abs(v) < .025))
    return ground.paint("plaster4", letter).picture


@lamp("torch", light=(-6, -26, 12, 12), frames=2)
def torch(flicker):
    post = cylinder((0, 0, 0), (0, 0, 20), .9, "wood") + cylinder((0, 0, 19), (0, 0, 22), (1.6, 2.2), "steel")
    flame = ball((0, 0, 24.5 + flicker), (2.2 - .4 * flicker, 2.2, 3.6 + flicker), "ember3")
    flame += ball((.5, .5, 23.8), (1.3, 1.3, 2), "gold4")
    return site(post + flame + ball((2, 3, 0), 1.8, "stone"))


@lamp("lighthouse", light=(-10, -56, 20, 20), frames=3, rise=50, beacon=True)
def lighthouse(frame):
    tower = cylinder((0, 0, 0), (0, 0, 34), (7, 4.5), "plaster+1", stripes("z", 10, 5, -2))
    tower = tower.stain(cylinder((0, 0, 0), (0, 0, 4), 7.4, "red")) + cylinder((0, 0, -1), (0, 0, 2), 8.5, "stone")
    lamp_room = cylinder((0, 0, 34), (0, 0, 40), 3.6, ["glass+1", "gold4", "gold4"][frame])
    cap = cone((0, 0, 40), (0, 0, 46), 5, "red") + cylinder((0, 0, 33), (0, 0, 35), 5.6, "steel")
    return site(Model(tower, lamp_room, cap, door(0, 3, 6).move(y=6.5)), rise=50)


@cell("bakery", 2)
def bakery(frame):
    """A house built round a great brick oven, its chimney puffing, a golden loaf over the door for a sign."""
    walls = box((-11, -8, 0), (5, 8, 15), "plaster", courses).stain(box((-11.4, -8.4, 0), (5.4, 8.4, 3), "red-1"))
    roof = gable((-12.5, -10.5, 14), (6.5, 10.5, 24), "ember", courses)
    oven = ball((8, 1, 0), (8, 8.6, 13), "red", bricks).above(0)
    mouth = ball((8, 9.6, 0), (3, 2, 4.6), "coal+1").clip(oven).above(0) + ball((8, 9.4, 1), (2, 1, 1.6), "gold4")
    chimney = cylinder((8, 1, 11), (8, 1, 34), (2.6, 2), "red", bricks) + cylinder((8, 1, 33), (8, 1, 35), 2.8,
                                                                                   "stone")
    smoke = Model(ball((8 + frame + i, 1, 37 + 3 * i + 2 * frame), 1.6 + .5 * i, "stone+1") for i in range(2))
    loaf = ball((-3, 10.6, 19), (4.6, 2, 2.6), "gold-1", stripes("x", 3, 1)) + limb((-3, 8, 18), (-3, 10, 18), .5,
                                                                                     "wood-1")
    loaves = Model(ball((x, 9.2, 6.4), (1.6, 1, .9), "gold-1") for x in (-8, -5.5))
    return site(Model(walls, roof, oven.cut(ball((8, 10.6, 0), (2.6, 2, 4))), mouth, chimney, smoke, loaf, loaves,
                      door(-1, 5, 9).move(y=8), box((-10, 8, 5.2), (-3.5, 9.6, 6), "wood"),
                      window(-7, 7, 5, 5).move(y=8), side_window(-4, 7, 5).move(x=5)), rise=40)


def house_front(walls, depth, *parts):
    """Parts of a front wall placed at the wall's depth."""
    return Model(walls, *(part.move(y=depth) for part in parts))


@cell("stone_house", rise=34)
def stone_house():
    walls = box((-12, -9, 0), (12, 9, 17), "stone", courses)
    roof = gable((-13.5, -11, 16), (13.5, 11, 30), "blue", courses)
    return site(Model(house_front(walls, 9, door(-4, 5, 10), window(5, 8, 5, 5), window(-10, 8, 3, 5)), roof,
                      box((5, -4, 22), (9, 0, 34), "stone", courses), side_window(-3, 8, 5, 5).move(x=12),
                      side_window(4, 8, 5, 5).move(x=12), ball((10, 12, 1), (3, 2, 2.4), "berry", clumps),
                      box((-6, 9, 0), (-2, 13, .8), "stone+1")), rise=34)


@cell("manor", rise=40)
def manor():
    walls = box((-13, -10, 0), (13, 10, 22), "plaster+1")
    roof = gable((-14.5, -12, 21), (14.5, 12, 33), "tile", courses, hip=6)
    porch = box((-5, 10, 0), (5, 14, 1.5), "stone+1") + Model(cylinder((x, 13, 1.5), (x, 13, 11), .9, "plaster+1")
                                                               for x in (-4, 4))
    porch += box((-5.5, 10, 11), (5.5, 14, 12.5), "tile")
    windows = Model(window(x, z, 3.4, 5).move(y=10) for x in (-9, 9) for z in (4, 13)) + window(0, 14, 4, 5).move(y=10)
    return site(Model(walls, roof, porch, windows, door(0, 5, 9, "berry-1").move(y=10),
                      side_window(-5, 13, 4, 5).move(x=13), side_window(5, 13, 4, 5).move(x=13),
                      side_window(-5, 4, 4, 5).move(x=13), side_window(5, 4, 4, 5).move(x=13),
                      box((-10, -6, 27), (-7, -3, 37), "plaster", courses)), rise=40)


@cell("villa", 2, rise=46)
def villa(frame):
    """The finest home on the island: two storeys, a tower with a flag and a garden terrace."""
    walls = box((-13, -10, 0), (7, 10, 20), "sand+1", courses)
    tower = box((7, -9, 0), (14, -2, 32), "sand+1", courses) + gable((6, -10, 32), (15, -1, 40), "sea", courses, hip=4.5)
    roof = gable((-14, -11.5, 19), (8, 11.5, 29), "sea", courses, hip=4)
    balcony = box((-10, 10, 10), (2, 13, 11), "stone+1") + Model(cylinder((x, 12.5, 11), (x, 12.5, 14), .4, "plaster+1")
                                                                 for x in range(-10, 3, 2))
    flag = cylinder((10.5, -5.5, 40), (10.5, -5.5, 46), .4, "steel") + box((10.5, -5.5, 43), (10.9, -2 + frame, 46), "red")
    hedge = Model(ball((x, 14, 1.4), (2.2, 1.6, 2), "leaf", clumps) for x in (8, 12))
    return site(Model(walls, tower, roof, balcony, flag, hedge, door(-4, 5, 9, "teal-1").move(y=10),
                      Model(window(x, z, 3, 5).move(y=10) for x in (-10, 2) for z in (3, 13)),
                      window(-4, 14, 3, 4).move(y=10), window(10.5, 20, 3, 5).move(y=-2),
                      side_window(-5, 13, 4, 5).move(x=7), side_window(4, 13, 4, 5).move(x=7),
                      side_window(-5.5, 24, 3, 5).move(x=14)), rise=46)


@cell("burrow", rise=20)
def burrow():
    """A companion's home under a grassy knoll, with a round door and a flower box."""
    knoll = ball((0, -2, 0), (13, 12, 11), "grass", clumps).above(0)
    knoll = knoll.cut(ball((0, 10, 0), (4.6, 4, 6)))
    door_ = cylinder((0, 8, 3.5), (0, 9, 3.5), 3.6, "leaf-1", planks) + ball((1.8, 9.2, 3.4), .5, "gold+1")
    frame = ring((0, 8.6, 3.5), 4.2, .8, "stone").pitch(90, (0, 8.6, 3.5))
    window_ = cylinder((-7, 6.5, 6), (-7, 7.6, 6), 1.8, "glass")
    flowers = Model(ball((x, 11.5, 1.2), 1, colour) for x, colour in [(-8, "rose+1"), (-6, "gold+1"), (7, "plum+1")])
    return site(Model(knoll, frame.above(0), door_, window_, flowers, cylinder((6, -5, 9), (6, -5, 14), 1.2, "stone")))


@cell("nest_tower", rise=48)
def nest_tower():
    """Perches and nests on a tall post, for companions that fly."""
    post = cylinder((0, 0, 0), (0, 0, 36), 2.2, "wood", planks)
    ledges = Model(cylinder((0, 0, z), (0, 0, z + 1.5), r, "wood-1") for z, r in [(12, 7), (24, 6), (36, 5)])
    nests = Model(ring((0, 0, z + 2), r - 1.2, 1.3, "straw", thatch) for z, r in [(12, 7), (24, 6), (36, 5)])
    eggs = ball((2, 1, 39), (1.2, 1.2, 1.5), "sky+1") + ball((-1, 2, 39), (1.2, 1.2, 1.5), "sky+1")
    ladder = Model(limb((x, 7, 0), (x, 5, 12), .4, "wood+1") for x in (-1.5, 1.5))
    ladder += Model(limb((-1.5, 7 - z / 6, z), (1.5, 7 - z / 6, z), .3, "wood+1") for z in range(2, 12, 3))
    return site(Model(post, ledges, nests, eggs, ladder, cylinder((0, 0, 0), (0, 0, 1.5), 8, "stone", courses)), rise=48)


@cell("seaside_hotel", rise=46)
def seaside_hotel(frame):
    """Three floors with balconies."""
    lit = "glass"
    walls = box((-12, -9, 0), (12, 9, 31), "plaster+1", stripes("z", 10, 1))
    roof = box((-13, -10, 31), (13, 10, 33), "teal") + box((-4, -3, 33), (4, 3, 37), "teal-1")
    sign = box((-8, 9, 33), (8, 9.6, 37), "teal+1").stain(box((-7, 9.6, 34.4), (7, 10, 35.6), "plaster+1"))
    windows = Model(window(x, z, 4, 5, lit).move(y=9) for x in (-7, 0, 7) for z in (12, 22))
    balconies = Model(box((x - 3, 9, z), (x + 3, 11, z + .8), "teal") for x in (-7, 0, 7) for z in (12, 22))
    awning = hull([(-6, 9, 10), (6, 9, 10), (-6, 13, 8), (6, 13, 8), (-6, 9, 11), (6, 13, 9)], "teal", stripes("x", 3, 1))
    side = Model(side_window(y, z, 4, 5, lit).move(x=12) for y in (-4, 4) for z in (3, 12, 22))
    return site(Model(walls, roof, sign, windows, balconies, awning, door(0, 6, 8, lit).move(y=9), side,
                      cylinder((-10, 12, 0), (-10, 12, 12), .5, "wood") + cone((-10, 12, 10), (-10, 12, 13), 4, "rose")),
                rise=46)


@cell("resort", rise=36)
def resort(frame):
    """Cabins around a blue pool under palms."""
    ground = Ground(rise=36).grass()
    cabin = box((-4, -4, 0), (4, 4, 8), "wood+1", planks) + cone((0, 0, 7), (0, 0, 15), 6.2, "straw", thatch)
    lit = "glass"
    pool = box((-5, -2, 0), (7, 9, .6), "stone+1").cut(box((-4, -1, .2), (6, 8, 1))) + box((-4, -1, 0), (6, 8, .2), "sky+1")
    palm = chain([(0, 0, 0), (1, 0, 8), (3, 0, 16)], (1.2, .8), "bark") + Model(
        limb((3, 0, 16), (3 + 7 * np.cos(a), 7 * np.sin(a), 12), (1.6, .4), "leaf") for a in np.linspace(0, 6, 6))
    return ground.on(Model(cabin.move(-9, -8), cabin.move(8, -10), window(0, 2, 3, 3, lit).move(-9, -4),
                           window(0, 2, 3, 3, lit).move(8, -6), pool, palm.move(-10, 8), palm.turn(90).move(12, 4),
                           box((-9, 3, 0), (-6, 5, 1.4), "rose+1"))).picture


@cell("bathhouse", 4, rise=40)
def bathhouse(frame):
    """Warm baths under a curved roof, and the tall brick chimney of their boiler, which steams."""
    walls = box((-12, -9, 0), (12, 9, 13), "wood", boards)
    roof = gable((-14, -11.5, 12), (14, 11.5, 22), "night+1", stripes("y", 2, 1), hip=2)
    curtain = box((-4, 9, 6), (4, 9.8, 11), "sky", stripes("x", 2, 1)) + door(0, 8, 6, "wood-1").move(y=9)
    tub = cylinder((9, 12, 0), (9, 12, 3), 3, "wood", planks).cut(cylinder((9, 12, 1), (9, 12, 4), 2.4))
    tub += cylinder((9, 12, 0), (9, 12, 2.4), 2.4, "sky+1")
    chimney = cylinder((-9, -6, 0), (-9, -6, 36), (2.8, 2.2), "red", bricks).stain(
        cylinder((-9, -6, 30), (-9, -6, 32), 3, "plaster+1"))
    steam = Model(ball((-9 + (frame + i) % 2, -6, 38 + 3 * ((frame + i) % 4)), 1.4 + ((frame + i) % 4) * .5,
                       "plaster+1") for i in range(2))
    return site(Model(walls, roof, curtain, tub, chimney, steam, window(-8, 6, 4, 3).move(y=9)), rise=40)


@cell("cafe", 2, rise=34)
def cafe(frame):
    """A little pink café with a terrace on its flat roof, under a great striped parasol, and tables in front."""
    walls = box((-11, -9, 0), (11, 5, 14), "rose+1", courses)
    parapet = box((-11.6, -9.6, 14), (11.6, 5.6, 16), "plum", courses).cut(box((-10.6, -8.6, 15), (10.6, 4.6, 17)))
    panels = lambda x, y, z: 2 * (np.arctan2(y + 2, x) % 1.05 < .52) - 1
    shade = cone((0, -2, 22), (0, -2, 31), 11, "rose", panels).above(22.5).stain(
        cone((0, -2, 22), (0, -2, 31), 11.5, "plaster+1").below(23.6))
    shade += cylinder((0, -2, 15), (0, -2, 25), .6, "steel") + ball((0, -2, 31), 1, "plaster+1")
    awning = hull([(-11, 5, 11), (11, 5, 11), (-11, 10, 8), (11, 10, 8), (-11, 5, 12), (11, 10, 9)], "plaster+1",
                  stripes("x", 4, 2, 2))
    table = cylinder((0, 0, 0), (0, 0, 4), .5, "steel") + cylinder((0, 0, 4), (0, 0, 4.6), 2.6, "plaster+1")
    cup = cylinder((.8, 0, 4.6), (.8, 0, 6), .7, "teal+1")
    chairs = Model(box((x - 1, -1, 0), (x + 1, 1, 2.6), "wood") for x in (-3.6, 3.6))
    steam = ball((.8, 0, 7.6 + frame), (.6, .6, .9 + frame * .4), "plaster+1")
    board = hull([(-1.6, 0, 0), (1.6, 0, 0), (-1.6, 1.8, 0), (1.6, 1.8, 0), (-1.6, .9, 7), (1.6, .9, 7)], "coal+1")
    return site(Model(walls, parapet, shade, awning, door(-5, 4, 9, "wood+1").move(y=5), window(4, 4, 7, 6).move(y=5),
                      (table + cup + chairs + steam).move(-3, 10), (table + chairs).move(7, 11), board.move(11, 8)),
                rise=34)


@cell("souvenir_shop", 2, rise=34)
def souvenir_shop(frame):
    hut_ = box((-10, -9, 0), (8, 6, 12), "sky+1", planks) + gable((-11, -10.5, 11), (9, 7.5, 21), "gold", thatch)
    shells = Model(ball((x, 6.6, z), .9, colour) for x, z, colour in
                   [(-7, 8, "rose+1"), (-5, 8, "plaster+1"), (-3, 8, "sky+1"), (3, 8, "gold+1"), (5, 8, "rose+1")])
    rack = box((-9, 6, 0), (7, 9, 5), "wood", planks) + Model(ball((x, 7.5, 5.8), (1.2, 1, .8), colour) for x, colour in
                                                             [(-7, "teal+1"), (-4, "ember+1"), (-1, "berry+1"), (2, "leaf+1")])
    windmill_toy = cylinder((10, 9, 0), (10, 9, 10), .3, "steel") + Model(
        box((10, 9, 10), (10.3, 12, 10.8), ["red+1", "gold+1", "sky+1"][i]).roll(120 * i + 60 * frame, (10, 9, 10.4))
        for i in range(3))
    kite = hull([(0, 0, 4), (2, 0, 0), (0, 0, -4), (-2, 0, 0), (0, .3, 0)], "red+1").move(0, 6.8, 16)
    return site(Model(hut_, shells, rack, windmill_toy, kite, door(-1, 4, 8).move(y=6)), rise=34)


@cell("fish_market", rise=34)
def fish_market():
    roof = hull([(-13, -9, 18), (13, -9, 18), (-13, 10, 13), (13, 10, 13), (-13, -9, 19.5), (13, 10, 14.5)], "sea",
                stripes("x", 5, 2, 1))
    posts = Model(cylinder((x, y, 0), (x, y, 18 - (y + 9) / 4), .9, "wood-1") for x in (-12, 12) for y in (-8, 9))
    slab = box((-10, -4, 0), (10, 4, 6), "stone+1") + box((-10, -4, 6), (10, 4, 6.6), "ice+1")
    fish = ball((0, 0, 0), (2.6, 1.1, .8), "sky") + cone((-2.4, 0, 0), (-4.4, 0, 0), 1.2, "sky-1")
    catch = Model(fish.turn(a).move(x, y, 7.2) for x, y, a in [(-6, -1, 10), (-1, 1, -15), (4, -1, 20), (7, 2, 160)])
    crab = ball((0, 0, 0), (1.6, 1.2, .8), "red+1").move(-7, 2.2, 7.2)
    basket = cylinder((9, 11, 0), (9, 11, 4), (2.4, 3), "straw", thatch)
    sign = box((-4, 9.4, 10), (4, 10, 13), "plaster+1").stain(ball((0, 10.1, 11.5), (2, .4, .8), "sea"))
    return site(Model(roof, posts, slab, catch, crab, basket, sign, cylinder((-9, 11, 0), (-9, 11, 5), 2, "wood", planks)),
                rise=34)


@cell("flower_garden", rise=16)
def flower_garden():
    ground = Ground(rise=16).grass()
    far = np.minimum(np.abs(ground.u - .5), np.abs(ground.v - .5))
    ground.paint("sand2", far < .06).paint("sand3", (far < .04) & ground.dashes(91, 9, 1))
    colours = ["rose+1", "gold+1", "plum+1", "sky+1", "plaster+1", "red+1"]
    beds = Model(ball((x + dx, y + dy, 1.3), .9, colours[(i + j) % 6]) for i, (x, y) in
                 enumerate([(-8, -8), (8, -8), (-8, 8), (8, 8)]) for j, (dx, dy) in
                 enumerate([(-3, -3), (0, -3), (3, -3), (-3, 0), (0, 0), (3, 0), (-3, 3), (0, 3), (3, 3)]))
    leaves = Model(ball((x, y, .5), (5, 5, 1.4), "leaf", clumps) for x, y in [(-8, -8), (8, -8), (-8, 8), (8, 8)])
    arch = Model(limb((x, 0, 0), (x, 0, 12), .6, "wood+1") for x in (-4, 4)) + ring((0, 0, 12), 4, .7, "leaf+1").pitch(90, (0, 0, 12)).above(12)
    arch += Model(ball((x, 0, z), .8, "rose+1") for x, z in [(-4, 9), (4, 7), (-2.5, 15), (2.8, 15)])
    return ground.on(Model(leaves, beds, arch.turn(45))).picture


@cell("fountain", 4, rise=26)
def fountain(frame):
    basin = cylinder((0, 0, 0), (0, 0, 3.5), 11, "stone+1", courses).cut(cylinder((0, 0, 1.5), (0, 0, 5), 9.6))
    water = cylinder((0, 0, 0), (0, 0, 2.6), 9.6, "sky+1")
    column = cylinder((0, 0, 2), (0, 0, 12), 1.6, "stone+1") + cylinder((0, 0, 12), (0, 0, 13.4), 4.6, "stone+1")
    spout = Model(ball((0, 0, 15 + frame % 2), (1, 1, 2.2), "sky+2"),
                  Model(ball((5 * np.cos(a), 5 * np.sin(a), 12 - 3 * ((frame + k) % 4)), .7, "sky+2")
                        for k, a in enumerate(np.linspace(0, 5.5, 6))))
    return site(Model(basin, water, column, spout, ball((0, 0, 17.6), 1.2, "gold+1")), rise=26)


@cell("clock_tower", 2, rise=56, held=20)
def clock_tower(frame):
    tower = box((-6, -6, 0), (6, 6, 40), "stone", courses) + box((-7, -7, 0), (7, 7, 4), "stone-1", courses)
    top = gable((-7.5, -7.5, 40), (7.5, 7.5, 52), "leaf-1", courses, hip=7.5)
    face = cylinder((0, 6, 32), (0, 6.8, 32), 4.2, "plaster+1")
    hands = limb((0, 7, 32), (0, 7, 35.2), .35, "coal-1") + limb((0, 7, 32), (2.4 if frame else -2.4, 7, 31), .35, "coal-1")
    side_face = cylinder((6, 0, 32), (6.8, 0, 32), 4.2, "plaster+1")
    bell = ball((0, 0, 44), (2, 2, 2.4), "gold").above(42)
    return site(Model(tower, top, face, hands, side_face, bell, door(0, 4, 7).move(y=6), window(0, 18, 2, 5).move(y=6),
                      side_window(0, 18, 2, 5).move(x=6)), rise=56)


@cell("observatory", 2, rise=40, held=60)
def observatory(frame):
    """A white drum whose dome turns slowly, and a lamp by the door."""
    drum = cylinder((0, 0, 0), (0, 0, 16), 11, "plaster+1", courses)
    dome = ball((0, 0, 16), 11, "steel+1", stripes("y", 4, 1)).above(16)
    slit = box((-1.5, 0, 16), (1.5, 12, 27), "night").clip(ball((0, 0, 16), 11.6)).above(16)
    scope = cylinder((0, 3, 22), (0, 13, 30), 1.6, "gold")
    lamp_ = ball((5, 11.5, 8), .9, "glass")
    slit_scope = Model(slit, scope).turn(30 * frame - 15)
    return site(Model(drum, dome, slit_scope, door(0, 4.6, 8).move(y=10.6), lamp_, box((-4, 11, 0), (4, 14, .8), "stone")),
                rise=40)


@cell("arena", 2, rise=26)
def arena(frame):
    """A sandy ring behind a low wall, with banners, where companions spar before a crowd."""
    ground = Ground(rise=26).grass()
    reach = np.hypot(ground.u - .5, ground.v - .5)
    ground.paint("sand2", reach < .42).paint("sand3", reach < .34).paint("plaster4", np.abs(reach - .2) < .012)
    wall = ring((0, 0, 0), 12, 1.6, "stone", courses).above(0).cut(box((-3, 8, -2), (3, 16, 6)))
    banners = Model(cylinder((x, y, 0), (x, y, 18), .5, "wood") + box((x, y - .3, 11 + frame), (x + 4, y + .3, 17), colour)
                    for x, y, colour in [(-10, -6, "red"), (6, -10, "sky"), (-6, 10, "gold")])
    bench = box((-12, -4, 0), (-9, 4, 4), "wood", planks)
    return ground.on(Model(wall, banners, bench, Model(ball((x, y, 1.6), 1.6, "coal+1") for x, y in [(-2, 0), (3, 1)]))
                     ).picture
