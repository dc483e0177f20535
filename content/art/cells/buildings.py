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
    """A mound of turf with a round way in, and a bowl by it."""
    mound = ball((0, -1, 0), (11, 10, 13), "moss", clumps)
    mouth = ball((0, 8.5, 0), (4.2, 3.5, 6.5), "coal+1")
    rim = ring((0, 7, 0), 4.5, 1.3, "bark").pitch(90, (0, 7, 0))
    bowl = cylinder((8, 9, 0), (8, 9, 1.6), 2.6, "red").cut(cylinder((8, 9, .8), (8, 9, 3), 1.7))
    return Model(mound.cut(ball((0, 9, 0), (3.6, 3.5, 5.8))), rim.above(0), bowl, mouth.clip(mound).above(0),
                 ball((-1, 1, 12), (3.5, 3, 1.5), "leaf+1", clumps))


def inn():
    walls = box((-12, -8, 0), (12, 8, 18), "plaster")
    beams = Model(box((x - .7, 8, 0), (x + .7, 8.6, 18), "wood") for x in (-12, -4, 4, 11.3))
    beams += box((-12, 8, 8.5), (12, 8.6, 9.7), "wood") + box((12, -8, 8.5), (12.6, 8, 9.7), "wood")
    roof = gable((-13, -10.5, 17), (13, 10.5, 29), "sea", courses)
    sign = box((-11, 9, 12), (-6, 9.8, 16), "gold+1").stain(box((-10, 9.8, 13), (-7, 10.2, 14), "coal-1"))
    return Model(walls, beams, roof, door(0, 6, 8).move(y=8.6), window(-8, 3).move(y=8.6), window(8, 3).move(y=8.6),
                 window(-8, 11).move(y=8.6), window(8, 11).move(y=8.6), side_window(-4, 11).move(x=12.6),
                 side_window(4, 11).move(x=12.6), box((-6, -3, 24), (-3, 0, 32), "stone", courses), sign)


def fruit_stand():
    counter = box((-10, -3, 0), (10, 6, 7), "wood", planks)
    awning = hull([(-12, -6, 16), (12, -6, 16), (-12, 10, 11), (12, 10, 11), (-12, -6, 17), (12, 10, 12)], "red",
                  stripes("x", 6, 3, 2))
    posts = Model(cylinder((x, y, 0), (x, y, 16), .9, "wood") for x in (-10, 10) for y in (-5, 8))
    fruit = Model(ball((x, y, 8), 1.8, colour) for x, colour in zip(range(-8, 9, 4), ["red", "gold+1", "leaf+1",
                                                                                 "ember+1", "berry"]) for y in (0, 3))
    crates = box((-12, 7, 0), (-7, 11, 3), "wood+1", boards) + ball((-9.5, 9, 3.4), (2, 1.6, 1.2), "gold+1")
    return Model(counter, awning, posts, fruit, crates)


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
    shelter = box((-9, -5, 0), (9, -4, 14), "glass+1") + box((-10, -6, 14), (10, 5, 15.5), "red")
    posts = Model(cylinder((x, 4, 0), (x, 4, 14), .8, "steel") for x in (-9, 9))
    bench = box((-7, -4, 4), (7, -1, 5), "wood", planks) + box((-7, -4, 0), (-6, -1, 4), "steel")
    sign = cylinder((12, 9, 0), (12, 9, 16), .7, "steel+1") + ball((12, 9, 19), (3.4, .8, 3.4), "gold+1")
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
    lit = frame == 1
    walls = box((-12, -9, 0), (12, 9, 17), "wood", boards)
    roof = gable((-13, -11, 16), (13, 11, 27), "leaf", courses)
    awning = hull([(-11, 9, 11), (11, 9, 11), (-11, 13, 8), (11, 13, 8), (-11, 9, 12), (11, 13, 9)], "leaf",
                  stripes("x", 4, 2, 2))
    panes = "gold4" if lit else "glass"
    shutters = None if lit else Model(box((x - 2.6, 9, 1), (x + 2.6, 9.8, 7), "wood-1", boards) for x in (-7, 7))
    goods = Model(ball((x, 11, 1.6), 1.6, colour) for x, colour in [(-9, "red"), (-6, "gold+1"), (8, "teal+1")])
    return site(Model(walls, roof, awning, window(-7, 1, 5, 6, panes).move(y=9), window(7, 1, 5, 6, panes).move(y=9),
                      door(0, 5, 9, "gold4" if lit else "wood-1").move(y=9), shutters, goods,
                      side_window(0, 5, 6, 5, panes).move(x=12),
                      box((-5, 9, 18), (5, 9.8, 22), "plaster+1").stain(box((-4, 9.6, 19.5), (4, 10, 20.5), "leaf-1"))))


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

# Declared with the first hour's rows; painted later.
cell("bakery")
