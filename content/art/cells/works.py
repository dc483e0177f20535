"""Farms, stores, power and work: they show what they are for by what stands around them."""
import numpy as np

from content.art.cells.buildings import door, site, window
from content.art.cells.ground import Ground
from content.art.cells.layout import cell
from tools.content.art import *


@cell("chicken_coop", 2)
def chicken_coop(frame):
    coop = box((-10, -9, 3), (2, 1, 13), "wood", boards) + gable((-11, -10.5, 12), (3, 2.5, 19), "red", planks)
    legs = Model(cylinder((x, y, 0), (x, y, 3), .7, "wood-1") for x in (-9, 1) for y in (-8, 0))
    ramp = hull([(-6, 1, 3), (-3, 1, 3), (-6, 7, 0), (-3, 7, 0), (-6, 1, 3.8), (-3, 7, .8)], "wood+1", planks)
    fence = Model(cylinder((x, 12, 0), (x, 12, 5), .6, "wood") for x in range(-12, 13, 4))
    fence += limb((-12, 12, 4), (12, 12, 4), .4, "wood") + limb((12, -8, 4), (12, 12, 4), .4, "wood")
    fence += Model(cylinder((12, y, 0), (12, y, 5), .6, "wood") for y in range(-8, 12, 4))
    def hen(x, y, peck):
        body = ball((x, y, 2.4), (2, 1.6, 1.6), "plaster+1") + ball((x + 1.6, y, 4 - 1.6 * peck), 1.1, "plaster+1")
        return body + ball((x + 2.6, y, 4 - 1.6 * peck), .5, "gold") + ball((x + 1.6, y, 5 - 1.6 * peck), .5, "red+1")
    return site(Model(coop, legs, ramp, fence, hen(3, 6, frame), hen(6, 0, 1 - frame), hen(-1, 9, 0),
                      box((-10, 1, 4), (-7, 1.6, 9), "coal+1")))


@cell("fish_pond", 2, rise=14)
def fish_pond(frame):
    ground = Ground(rise=14).grass()
    reach = np.hypot(ground.u - .5, ground.v - .5)
    ground.paint("stone1", reach < .4).paint("stone3", reach < .37).sea(frame, reach < .33)
    ground.paint("teal2", (reach < .33) & (ground.noise(71) > .5))
    fish = ball((0, 0, 0), (1.6, .8, .5), "ember+1") + cone((-1.4, 0, 0), (-2.8, 0, 0), .8, "ember")
    school = Model(fish.turn(40 + 90 * i + 30 * frame).move(*[(-4, 3), (4, -2), (2, 5)][i], z=.2) for i in range(3))
    reeds = Model(limb((x, y, 0), (x + .6, y, 7 + (x % 3)), .4, "leaf+1") for x, y in [(-11, -3), (-10.4, -1), (-11, 1)])
    net = cylinder((9, 10, 0), (9, 10, 8), .5, "wood") + ring((9, 10, 8.4), 2.2, .35, "straw")
    return ground.on(Model(school, reeds, net, box((10, -4, 0), (13, 4, 2), "wood", planks))).picture


@cell("boardwalk", rise=4)
def boardwalk():
    """Planks on stilts over the sand, from west to east."""
    ground = Ground(rise=4).sand()
    deck = box((-16, -7, 2), (16, 7, 3.6), "wood", boards)
    posts = Model(cylinder((x, y, -1), (x, y, 2), 1, "wood-1") for x in (-10, 0, 10) for y in (-6, 6))
    return ground.on(deck + posts + limb((-14, 7, 6), (14, 7, 6), .6, "straw+1"), shadow=False).picture


@cell("windmill", 4, rise=50)
def windmill(frame):
    tower = cylinder((0, 0, 0), (0, 0, 30), (9, 5.5), "plaster", courses)
    cap = cone((0, 0, 29), (0, 0, 38), 6.5, "straw", thatch)
    sail = box((-.6, 0, 0), (.6, 1, 16), "wood-1").stain(box((-.7, -.2, 4), (.7, 1.2, 16), "sand+1", stripes("z", 3, 1)))
    sails = Model(sail.roll(45 + 90 * i + 22.5 * frame) for i in range(4)).move(y=7.4, z=31)
    return site(Model(tower, cap, sails, cylinder((0, 5.5, 31), (0, 8, 31), 1.4, "wood"), door(0, 4, 7).move(y=7.4),
                      window(0, 17, 3, 4).move(y=6.4)), rise=50)


@cell("water_wheel", 4, rise=30)
def water_wheel(frame):
    """A mill on a river that runs from west to east; the river keeps its clear water, for the sea below to show."""
    ground = Ground(rise=30).grass()
    far = ground.course("we") + .02 * ground.noise(51, largest=2)
    ground.paint("grass1", far < .27).paint("sand2", far < .25).paint("soil2", far < .22).paint("clear", far < .2)
    hub = (-4, 2, 5)
    paddle = box((-.5, -1.8, 0), (.5, 1.8, 7), "wood", planks).move(*hub)
    wheel = ring(hub, 6.5, .8, "wood-1").pitch(90, hub).turn(90, hub)
    wheel += Model(paddle.roll(90 * i + 22.5 * frame, about=hub) for i in range(4)).move(y=0)
    house = box((-14, -14, 0), (2, -6, 17), "stone", courses) + gable((-15, -15.5, 16), (3, -4.5, 25), "tile", courses)
    return ground.on(Model(house, wheel.move(y=-1), cylinder((-4, -6, 5), (-4, 2, 5), 1, "steel"),
                           window(-6, 9, 4, 4).move(y=-6)), shadow=False).picture


@cell("galleon", 2, rise=50)
def galleon(rock):
    """An old ship at anchor, now a floating tavern. It rocks with the waves."""
    ground = Ground(rise=50).sea(rock)
    hull_ = hull([(-14, -5, 4), (14, -5, 4), (-14, 5, 4), (14, 5, 4), (-11, -3, -2), (11, -3, -2), (-11, 3, -2),
                  (11, 3, -2), (19, 0, 6)], "wood", planks).stain(box((-15, -6, 3), (20, 6, 4.5), "gold-1"))
    stern = box((-15, -5, 4), (-8, 5, 11), "wood-1", planks) + box((-14, 5, 6), (-9, 5.4, 9), "gold4")
    masts = Model(cylinder((x, 0, 4), (x, 0, 38 - abs(x)), .9, "bark") for x in (-3, 7))
    sails = Model(box((x - .4, -6, 16), (x + .4, 6, 30 - abs(x) / 2), "plaster+1", stripes("z", 6, 1)) for x in (-3, 7))
    flag = box((6.6, 0, 33), (7, 4, 36), "red")
    ship = Model(hull_, stern, masts, sails, flag, limb((12, 0, 8), (22, 0, 8), .5, "bark"))
    return ground.on(ship.roll(3 - 6 * rock).turn(-8), shadow=False).picture


@cell("timber_yard", rise=30)
def timber_yard():
    log = cylinder((0, -10, 0), (0, 10, 0), 2.1, "wood").stain(cylinder((0, 9.6, 0), (0, 11, 0), 1.6, "sand+1"))
    stack = Model(log.move(x, z=z) for x, z in [(-10, 2), (-6, 2), (-2, 2), (-8, 5.6), (-4, 5.6), (-6, 9.2)])
    crane = cylinder((8, -8, 0), (8, -8, 24), 1, "wood-1") + limb((8, -8, 23), (2, 4, 23), .7, "wood-1")
    crane += limb((2, 4, 23), (2, 4, 13), .2, "straw") + box((1, 3, 11), (3, 5, 13), "steel")
    saw = box((4, 6, 0), (12, 10, 4), "wood+1", planks) + cylinder((8, 7.6, 4), (8, 8.4, 4), 3, "steel+1")
    shed = box((4, -12, 0), (13, -2, 10), "bark", boards) + gable((3, -13, 9), (14, -1, 15), "wood", planks)
    return site(Model(stack, crane, saw, shed))


@cell("larder", rise=30)
def larder():
    """A cool stone store half sunk in a bank, with hams and strings of onions at the door."""
    mound = ball((0, -3, 0), (13, 11, 14), "grass", clumps).above(0)
    front = box((-9, 5, 0), (9, 8, 12), "stone", courses).cut(box((-3, 6, 0), (3, 9, 8)))
    arch = door(0, 6, 8, "wood-1").move(y=6) + box((-4, 8, 8), (4, 8.8, 9.4), "stone+1")
    onions = Model(ball((x, 8.6, z), 1, "gold+1") for x in (-6, 6) for z in (3, 5, 7, 9))
    barrels = Model(cylinder((x, 11, 0), (x, 11, 5), 2.2, "wood", planks) for x in (-10, 10))
    return site(Model(mound, front, arch, onions, barrels, cylinder((5, -4, 12), (5, -4, 17), 1.4, "stone")))


@cell("ore_pit", rise=12)
def ore_pit():
    ground = Ground(rise=12).grass()
    reach = np.hypot(ground.u - .5, ground.v - .5) + .03 * ground.noise(81)
    ground.paint("soil1", reach < .4).paint("stone1", reach < .33).paint("stone2", (reach < .33) & (ground.noise(82) > 0))
    ground.paint("coal2", reach < .15)
    ore = Model(hull([(x - 2, y - 2, 0), (x + 2, y - 1, 0), (x, y + 2, 0), (x, y, 3.4)], "stone+1") for x, y in
                [(-6, 4), (6, -4), (-2, -7)])
    ore = ore.stain(Model(ball((x, y, 1.6), 1, "gold+1") for x, y in [(-6, 4), (6, -4), (-2, -7)]))
    frame = Model(cylinder((x, 6, 0), (x, 6, 12), .8, "wood-1") for x in (-4, 4)) + limb((-5, 6, 12), (5, 6, 12), .8, "wood")
    bucket = limb((0, 6, 12), (0, 6, 6), .15, "straw") + cylinder((0, 6, 4), (0, 6, 6), 1.4, "steel")
    return ground.on(Model(ore, frame, bucket, box((8, 7, 0), (13, 11, 3), "wood", boards))).picture
