"""The ground and growth of the islands beyond home: sand and ruins, snow and ice, ash and lava, ferns and tide pools.

They are terrain: they stand on the maps of the islands, and layout.py says what their frames show.
"""
import numpy as np

from content.art.cells.ground import Ground
from content.art.cells.layout import cell
from tools.content.art import *


def desert(rise=0):
    """Sand in wind ripples that run on from cell to cell."""
    ground = Ground(rise=rise).sand()
    ripple = (ground.a + .35 * ground.b + 6 * ground.noise(71, largest=2)) % 12
    return ground.paint("sand2", ripple < 1.2).paint("sand4", (ripple >= 1.2) & (ripple < 2))


def snowy(rise=0):
    ground = Ground(rise=rise)
    ground.paint("snow3", ground.top).paint("snow4", (ground.noise(81) > .35) & (ground.noise(82, largest=5) > 0))
    return ground.paint("ice2", ground.dashes(83, 6, 2)).paint("snow2", ground.dashes(84, 5, 1))


def ashen(rise=0):
    ground = Ground(rise=rise)
    ground.paint("coal2", ground.top).paint("coal3", (ground.noise(91) > .3) & (ground.noise(92, largest=5) > -.2))
    return ground.paint("coal1", ground.dashes(93, 8, 2)).paint("ember2", ground.dashes(94, 2, 1))


@cell("sand", rise=2)
def sand():
    return desert(2).picture


@cell("snow", rise=2)
def snow():
    return snowy(2).picture


@cell("ash", rise=2)
def ash():
    return ashen(2).picture


@cell("ice", rise=0)
def ice():
    """A frozen lake: pale blue, with long cracks and a few glints."""
    ground = Ground()
    ground.paint("ice2", ground.top).paint("ice3", ground.noise(101) > .2)
    crack = np.abs((ground.a - 2 * ground.b + 20 * ground.noise(102, largest=2)) % 40 - 20) < .8
    return ground.paint("ice1", crack).paint("snow4", ground.dashes(103, 4, 2)).picture


@cell("cactus", rise=30)
def cactus():
    trunk = limb((0, 0, 0), (0, 0, 20), (3.2, 2.6), "leaf", stripes("x", 3, 1))
    arms = Model(chain([(0, 0, 9), (5, 0, 9), (6, 0, 15)], (1.8, 1.8, 1.5), "leaf", stripes("y", 3, 1)),
                 chain([(0, 0, 12), (-4.5, 0, 12), (-5, 0, 17)], (1.6, 1.6, 1.3), "leaf", stripes("y", 3, 1)))
    flower = ball((0, 0, 21), 1.8, "rose+1") + ball((6, 0, 16), 1.2, "gold+1")
    pebbles = ball((7, 6, 0), (2.2, 1.8, 1.5), "sand-1") + ball((-6, 7, 0), 1.5, "stone+1")
    return desert(30).on(Model(trunk, arms.turn(30), flower, pebbles)).picture


@cell("ruin_pillar", rise=36)
def ruin_pillar():
    """A column of an old hall, broken off, with a fallen drum beside it."""
    column = cylinder((0, 0, 2), (0, 0, 26), 3.6, "plaster", stripes("x", 2.4, 1))
    top = ball((0, 0, 26), (3.8, 3.8, 1.6), "plaster+1").cut(box((-5, -5, 26.5), (0, 5, 30)))
    base = box((-5.5, -5.5, 0), (5.5, 5.5, 2.2), "plaster-1", courses)
    drum = cylinder((5, 6, 2.2), (11, 8, 2.2), 2.4, "plaster", stripes("y", 2.4, 1))
    return desert(36).on(Model(base, column, top, drum)).picture


@cell("snow_pine", rise=40)
def snow_pine():
    tiers = Model(cone((0, 0, z), (0, 0, z + h), r, "pine", clumps) for z, h, r in [(5, 14, 9), (11, 13, 7), (17, 13, 5)])
    caps = Model(cone((0, 0, z + h * .45), (0, 0, z + h + .3), r * .6, "snow+1") for z, h, r in
                 [(5, 14, 9), (11, 13, 7), (17, 13, 5)])
    trunk = cylinder((0, 0, 0), (0, 0, 6), 1.6, "bark")
    return snowy(40).on(Model(trunk, tiers, caps)).picture


@cell("ice_rock", rise=16)
def ice_rock():
    crystal = Model(cone((x, y, 0), (x * 1.4, y * 1.4, h), r, "ice") for x, y, h, r in
                    [(0, 0, 15, 4.5), (4, 2, 9, 3), (-3, 3, 10, 3), (2, -4, 8, 2.6)])
    return snowy(16).on(Model(crystal, ball((-7, -2, 0), (3, 2.5, 2), "snow+1"))).picture


@cell("lava_rock", rise=14)
def lava_rock():
    rock = blend([ball((0, 0, 3), (8, 7, 7)), ball((-3, 2, 8), 4.5), ball((3, -2, 7), 4)], 2, "coal", clumps)
    glow = Model(ball(c, .9, "ember4") for c in [(5.5, 5, 4), (-2, 6.5, 6), (6, -1, 8)])
    return ashen(14).on(Model(rock, glow, ball((8, 8, 0), (2.5, 2, 2), "coal+1"))).picture


@cell("hot_spring", frames=2, rise=14, held=10)
def hot_spring(puff):
    """A pool in a rim of stones, with steam that rises in two puffs."""
    ground = ashen(14)
    rim = Model(ball((9 * np.cos(a), 8 * np.sin(a), 0), 2.6, "stone+1") for a in np.linspace(0, 2 * np.pi, 11)[:-1])
    water = cylinder((0, 0, -1), (0, 0, .6), 8, "teal+1")
    steam = Model(ball((-2 + 3 * i, 1 - i, 5 + 4 * i + 2 * puff), 2.2 - .4 * i + .5 * puff, "snow+1") for i in range(3))
    return ground.on(Model(water, rim, steam)).picture


@cell("lava", frames=2, rise=0, held=15)
def lava(frame):
    """Molten rock under a crust that shifts; it runs on into the lava of the next cell."""
    ground = Ground()
    ground.paint("ember2", ground.top).paint("ember3", ground.noise(111, largest=3) > -.3)
    swirl = ground.noise(112 + frame, largest=4) > .3
    ground.paint("gold3", swirl).paint("gold4", swirl & (ground.noise(114, largest=6) > .4))
    crust = ground.noise(116 + frame, largest=2) < -.55
    return ground.paint("coal1", crust).paint("coal0", crust & ground.dashes(115 + frame, 6, 3)).picture


@cell("fern", rise=14)
def fern():
    fronds = Model(limb((0, 0, 1), (9 * np.cos(a), 9 * np.sin(a), 6 + 3 * np.sin(3 * a)), (1.8, .6), "leaf+1", clumps)
                   for a in np.linspace(0, 2 * np.pi, 8)[:-1])
    return Ground(rise=14).grass().on(Model(fronds, ball((0, 0, 2), 3, "leaf-1", clumps))).picture


@cell("jungle_tree", rise=56)
def jungle_tree():
    """A tall tree with buttress roots and a broad crown, hung with a vine."""
    trunk = limb((0, 0, 0), (0, 0, 34), (3.2, 2.2), "bark", planks)
    roots = Model(limb((0, 0, 6), (8 * np.cos(a), 8 * np.sin(a), 0), (1.6, .8), "bark") for a in (0.4, 2.2, 4.1, 5.4))
    crown = Model(ball(c, r, "moss", clumps) for c, r in
                  [((0, 0, 40), 10), ((-8, 3, 35), 7), ((7, -6, 36), 7), ((6, 6, 34), 6.5), ((-5, -6, 38), 6)])
    vine = chain([(4, 8, 34), (4.5, 8.5, 26), (4, 8, 18)], (.7, .6, .5), "leaf+1")
    flowers = Model(ball(c, 1.3, "berry+1") for c in [(9, 4, 38), (-6, 9, 34), (3, -9, 40)])
    return Ground(rise=56).grass().on(Model(roots, trunk, crown, vine, flowers)).picture


@cell("tide_pool", rise=6)
def tide_pool():
    """A pool left by the tide among rocks, with a starfish."""
    ground = Ground(rise=6).sand()
    far = np.hypot(ground.u - .52, ground.v - .48) + .05 * ground.noise(121, largest=2)
    ground.paint("stone1", far < .4).paint("sea3", far < .34).paint("sea4", (far < .34) & ground.dashes(122, 3, 2))
    rocks = Model(ball(c, r, "stone", clumps) for c, r in [((-10, -6, 0), (4, 3, 3)), ((9, -8, 0), (3, 2.5, 2.5)),
                                                           ((8, 9, 0), (3.5, 3, 2.6))])
    star = ball((-4, 5, 0), (1.6, 1.6, .4), "ember+1")
    return ground.on(Model(rocks, star)).picture


@cell("reeds", rise=14)
def reeds():
    ground = Ground(rise=14).grass()
    far = np.hypot(ground.u - .5, ground.v - .5)
    ground.paint("sea2", far < .3).paint("sea3", (far < .3) & ground.dashes(131, 3, 2))
    stems = Model(limb((x, y, 0), (x * 1.1, y * 1.1, 8 + (x * 7 + y * 3) % 5), .45, "straw")
                  for x, y in [(-6, -3), (-4, 2), (-2, -5), (3, -4), (5, 1), (6, 5), (-1, 6), (2, 3)])
    heads = Model(limb((x * 1.1, y * 1.1, 7 + (x * 7 + y * 3) % 5), (x * 1.1, y * 1.1, 9.5 + (x * 7 + y * 3) % 5),
                       .9, "wood-1") for x, y in [(-6, -3), (3, -4), (6, 5)])
    return ground.on(Model(stems, heads)).picture
