"""What stands along a course and on an area of the island view. Objects stand on their point, at the bottom centre."""
import numpy as np

from content.art.interface.menus import figure
from content.art.creatures.layout import standing
from content.art.far_scenery import FAR
from tools.content.art import *

def side(model):
    """A model seen from the side of a course, standing on the bottom row."""
    picture = render(model, camera=FRONT)
    return picture.anchored(picture.origin[0], int(picture.mask.any(axis=1).nonzero()[0].max()) + 1)


def search_obj(kind):
    """Seen from the side, as the party passes them."""
    if kind == "rock":
        return side(blend([ball((0, 0, 7), (9, 6, 7)), ball((5, 1, 4), (5, 5, 4)), ball((-5, 0, 11), (4, 4, 4))], 2,
                          "stone", clumps) + ball((2, 3, 13), (2, 2, 1.2), "stone+1"))
    if kind == "wood":
        trunk = cylinder((-8, 0, 3), (8, 0, 3), 3.2, "bark", stripes("x", 3, 1)).roll(0) + cylinder(
            (8.2, 0, 3), (8.6, 0, 3), 2.8, "wood+1")
        logs = trunk + trunk.move(x=2, z=5.4).scale(.85, about=(0, 0, 8)) + limb((-3, 0, 11), (-2, 0, 16), .7, "leaf")
        return side(logs + ball((-2, 0, 16.5), 1.6, "leaf"))
    if kind == "buried":
        mound = ball((0, 0, 0), (10, 6, 6), "soil", clumps).above(0)
        return side(mound + limb((3, 0, 4), (5, 0, 13), .8, "wood") + box((3.4, -1.2, 12), (6.6, 1.2, 16), "steel"))
    if kind == "grow":
        stem = limb((0, 0, 0), (0, 0, 12), .9, "leaf-1")
        leaves = ball((-3.6, 0, 9), (3.8, 1.4, 1.8), "leaf").roll(0) + ball((3.6, 0, 13), (3.8, 1.4, 1.8), "leaf")
        return side(stem + leaves + ball((0, 0, 15.5), 3, "berry", spots) + ball((0, 0, 0), (7, 4, 2.4), "soil"))
    if kind == "heal_spot":
        spring = ball((0, 0, 0), (10, 5, 5), "stone", clumps).above(0).cut(ball((0, 0, 5), (8, 4, 2.5)))
        water = ball((0, 0, 4), (8, 4, 1.2), "teal3")
        spout = Model(ball((x, 0, 7 + 2.5 * i), 1.6 - .3 * i, "ice4") for i, x in enumerate((0, -1, 1, 0)))
        return side(spring + water + spout)
    if kind == "grass":
        blades = Model(limb((x, 0, 0), (x * 1.4, 0, 8 + (x * 7) % 5), .9, "grass", None) for x in range(-7, 8, 2))
        return side(blades + ball((0, 0, 0), (9, 4, 3), "grass-1", clumps).above(0))
    # A cave mouth in a mound of rock.
    hill = ball((0, 0, 0), (11, 6, 11), "stone", clumps).above(0)
    mouth = ball((0, 5, 0), (5, 4, 7), "coal1")
    return side(hill + mouth)


# The things that the party breaks, digs up or rests at; the expedition also sinks the buried one into the ground.
GAME.animation(28, "RESGAME_SEB_SEARCH_OBJ", size=(24, 24), origin="bottom",
               frames=["rock", "wood", "buried", "grow", "heal_spot", "grass", "cave"], draw=search_obj)


def casket(ramp, band, opened):
    """A chest that lifts its lid over three frames, and shows its gleam when open."""
    chest = Picture((16, 16)).rect(1, 7, 14, 9, f"{ramp}0", 1).rect(2, 8, 12, 7, f"{ramp}2")
    chest.rect(2, 8, 12, 1, f"{ramp}3").rect(2, 13, 12, 1, f"{ramp}1")
    chest.rect(4, 8, 2, 7, f"{band}2").rect(10, 8, 2, 7, f"{band}2").rect(4, 8, 2, 1, f"{band}3").rect(10, 8, 2, 1,
                                                                                                        f"{band}3")
    lift = [0, 2, 5][opened]
    if opened:
        chest.rect(2, 6, 12, 2, "coal0").rect(3, 7, 10, 1, "gold3" if opened == 2 else "coal1")
    top = 7 - 5 - lift
    chest.rect(1, top, 14, 6 - (opened == 2), f"{ramp}0", 2).rect(2, top + 1, 12, 4 - (opened == 2), f"{ramp}3", 1)
    chest.rect(3, top + 1, 10, 1, f"{ramp}4")
    chest.rect(7, top + 3, 2, 3, f"{band}0").dot(7, top + 4, f"{band}3").dot(8, top + 4, f"{band}3")
    if opened == 2:
        chest.dot(2, 0, "gold4").dot(13, 1, "white").dot(8, 0, "white")
    return chest


# A casket, and one of wood; they open over their frames.
GAME.animation(26, "RESGAME_SEB_CASKET", size=(16, 16), origin="bottom", frames=3,
               draw=lambda step: casket("red", "gold", step))
GAME.animation(35, "RESGAME_SEB_CASKET_WOOD", size=(16, 16), origin="bottom", frames=3,
               draw=lambda step: casket("wood", "steel", step))

QUESTION = """
    .0000.
    043340
    032.230
    ...0320
    ..0320.
    ..030..
    ..000..
    ..030..
    ..000..
"""


# A mystery mark: each event shows one of its frames, drawn at random.
@GAME.animation(30, "RESGAME_SEB_NAZO_ICON", size=(12, 12), origin="bottom", frames=4)
def nazo_icon(kind):
    ramp = ["gold", "berry", "sky", "grass"][kind]
    bubble = Picture((12, 12)).ellipse(0, 0, 12, 12, f"{ramp}0").ellipse(1, 1, 10, 10, f"{ramp}2")
    bubble.ellipse(2, 1, 7, 5, f"{ramp}3")
    mark = grid("""
        .000.
        00.00
        ...00
        ..00.
        .....
        ..00.
    """, legend={"0": "white"})
    return bubble.paste(mark, 3, 3)


def mark_bubble(ramp, symbol, bob):
    bubble = Picture((12, 12)).rect(0, 0 + bob, 12, 9, f"{ramp}0", 3).rect(1, 1 + bob, 10, 7, f"{ramp}2", 2)
    bubble.rect(2, 1 + bob, 8, 1, f"{ramp}3").polygon([(4, 8 + bob), (8, 8 + bob), (6, 11)], f"{ramp}0")
    bubble.rect(5, 8 + bob, 2, 1, f"{ramp}2")
    return bubble.paste(grid(symbol, legend={"0": "white"}), 3, 2 + bob)


HELP = """
    ..0..
    ..0..
    ..0..
    .....
    ..0..
"""
PAW = """
    0.0.0
    .....
    .000.
    00000
    .0.0.
"""
# Over a resident held captive on an area of the island, and beside a creature that waits on one.
GAME.animation(50, "RESGAME_SEB_HELP_MARK", size=(12, 12), origin="bottom", frames=2, hold=4,
               draw=lambda step: mark_bubble("red", HELP, step))
GAME.animation(51, "RESGAME_SEB_CREATURE_MARK", size=(12, 12), origin="bottom", frames=2, hold=4,
               draw=lambda step: mark_bubble("teal", PAW, step))

# The trophies, from their top left corner. Cell 0 is the lock that stands for every trophy not yet won.
TROPHIES = COM.sheet(AUTO, "trophy_icons", cell=(24, 24), columns=8)
COM.animation(65, "RESCOM_SEB_TROPHY", lines=[TROPHIES[0]])  # The cells are painted in trophies.py.

# The gauge of an island's cleared areas: a full mark for each fifth, and a half for a tenth left over.
CLEAR_FLAG = grid("""
    .00000000.
    0444444430
    0433333320
    0433333320
    0333333220
    0222222210
    .00000000.
""", ramp="grass")
EFFECT.animation(18, "RESEFFECT_SEB_WINDOW_ITEM_HEART", size=(10, 7), frames=["full", "half"],
                 draw=[CLEAR_FLAG, Picture((10, 7)).paste(CLEAR_FLAG.cropped(0, 0, 5, 7)).rect(4, 1, 1, 5, "grass0")])

def trapped(step):
    """The boy mascot behind the bars of a wooden cage, shaking them."""
    boy = figure("skin", "red", "blue", "bark", arms=(70 + 20 * step, 70 + 20 * (1 - step)), mouth=True)
    boy = standing(boy.turn(-25).scale(.72))
    cage = Picture((24, 28)).paste(boy, 12 + step - 1, 27)
    cage.rect(1, 3, 22, 3, "wood0").rect(2, 4, 20, 1, "wood3").rect(1, 25, 22, 3, "wood0").rect(2, 26, 20, 1, "wood2")
    for x in (3, 8, 13, 18):
        cage.rect(x + (step if x in (8, 13) else 0), 6, 2, 19, "wood0").rect(x + (step if x in (8, 13) else 0), 6, 1,
                                                                                  19, "wood2")
    return cage.rect(10, 0, 4, 3, "steel1").rect(11, 1, 2, 1, "steel3")


# The mascot, met on a course before it is freed; once freed it stands as it does in the menus.
MOKIRAN.animation(2, "RESMOKIRAN_SEB_TRAPPED", size=(24, 28), origin="bottom", frames=2, hold=6, draw=trapped)


# The scenery of courses: a set's images are a course's backdrop, and a set's animations its scenery, which on
# set 1 bobs on the water. An image has three bands: the far scenery at the top, a thing that stands along the way at
# the left of the middle, and the foreground below; animation 0 of a set shows them as its lines 0, 1 and 2.
# The game draws the far band 2 pixels below the panel's top and the foreground 3 below it, and the party, the
# course's objects and its creatures stand on the ground line 30 below it: far row 28, foreground row 87.
def backdrop(name, near, thing, path=True):
    """Over the far band the game draws the sky. On a path the party walks on the near ground at the far band's foot,
    and the foreground is only its front edge below their feet; at sea the foreground is the water they swim in."""
    picture = Picture((240, 120)).paste(FAR[name](), 0, 0)
    picture.paste(thing if isinstance(thing, Picture) else standing_thing(thing()), 0, 30)
    if path:
        picture.rect(0, 23, 240, 7, near[1]).rect(0, 23, 240, 1, near[0])
        for x in range(3, 240, 11):
            picture.rect(x, 21 + x % 3, 2, 3, near[0])
        picture.rect(0, 88, 240, 1, near[0])
        for x in range(8, 240, 23):
            picture.rect(x, 87, 2, 1, near[0])
        return picture
    picture.rect(0, 84, 240, 4, near[0]).rect(0, 85, 240, 3, near[1])
    for x in range(3, 240, 11):
        picture.rect(x, 82 + x % 3, 2, 3, near[0])
    return picture


def standing_thing(model):
    """Something that stands along the way, 24 x 28, modelled and lit, on its foot at the bottom."""
    return Picture((24, 28)).paste(side(model), 12, 28)


def bush():
    """A round bush with berries."""
    crown = blend([ball((0, 0, 13), (7, 5, 6)), ball((-4, 1, 10), 4.4), ball((4, 1, 10), 4.4)], 1.6, "leaf", clumps)
    crown = crown.stain(Model(ball((x, 4, z), .9, "red") for x, z in [(-3, 12), (2, 15), (4, 10)]))
    return crown + limb((0, 0, 0), (0, 0, 8), (1.4, 1), "bark")


def rock():
    return (blend([ball((0, 0, 4), (8, 5, 5)), ball((-3, 1, 8), (4, 4, 4))], 1.5, "stone", clumps)
            + ball((5, 2, 1), (2.4, 2, 1.6), "stone+1") + ball((-2, 3, 9), (1.6, 1, .8), "moss"))


MEADOW = SEARCH_BACK.set(0, "meadow")
MEADOW_BACK = MEADOW.image(0, "meadow_back", size=(240, 120),
                           draw=lambda: backdrop("meadow", ["grass3", "grass2"], bush))
SHORE = SEARCH_BACK.set(1, "shore")
SHORE_BACK = SHORE.image(0, "shore_back", size=(240, 120),
                         draw=lambda: backdrop("shore", ["sea2", "sea3"], rock, path=False))


def thing(draw):
    """Something that stands along the way, 24 x 28, on its foot at the bottom."""
    return draw(Picture((24, 28)))


STANDING = {
    # A cairn of flat stones that walkers have stacked on the cliff top, turf at its foot.
    "cliffs": lambda: (Model(ball((.4 * (-1) ** k, 0, 2 + 4.6 * k - .3 * k * k),
                                  (7.6 - 1.3 * k, 4.6 - .6 * k, 2.4 - .15 * k), "stone" if k % 2 else "stone+1",
                                  clumps).turn(25 * k) for k in range(5))
                       .stain(ball((-4, 3, 5), (2.6, 2, 2.4), "leaf-1"))
                       + ball((0, 1, 0), (10, 4, 2.4), "grass-1", clumps).above(0)),
    # A tree fern, its fronds arching out from the top of a shaggy trunk, a new one still curled.
    "jungle": lambda: (chain([(0, 0, 0), (.6, 0, 8), (0, 0, 15)], (2, 1.5, 1.3), "bark", clumps).above(0)
                       + Model(chain([(0, 0, 15), (6 * np.cos(a), 6 * np.sin(a) * .4, 18), (10.4 * np.cos(a),
                                                                                        10 * np.sin(a) * .4, 12)],
                                     (1.2, 1.8, .3), "leaf" if k % 2 else "leaf+1", stripes("x", 1.5, .6))
                               for k, a in enumerate((0, .9, 2.2, 3.14, 4.1, 5.4)))
                       + ring((0, 0, 18.6), 1.4, .6, "leaf+1").pitch(80, (0, 0, 18.6))
                       + ball((0, 1, 0), (5, 3, 1.6), "leaf-1", clumps).above(0)),
    "cave": lambda: (cone((0, 0, 0), (1, 0, 25), 6, "stone", stripes("z", 3, 1))
                           + cone((5, 1, 0), (6, 1, 11), 3, "coal+1") + cone((-5, 1, 0), (-5, 1, 8), 2.6, "stone")),
    "desert": lambda: (cylinder((0, 0, 0), (0, 0, 20), 2.6, "leaf", stripes("x", 1.5, .6))
                             + ball((0, 0, 20), 2.6, "leaf") + limb((2, 0, 9), (6, 0, 10), 1.5, "leaf")
                             + limb((6, 0, 10), (6, 0, 16), 1.4, "leaf") + limb((-2, 0, 12), (-5.5, 0, 13), 1.3, "leaf")
                             + limb((-5.5, 0, 13), (-5.5, 0, 18), 1.2, "leaf") + ball((0, 0, 23), 1.2, "rose+1")),
    "ruins": lambda: (cylinder((0, 0, 3), (0, 0, 18), 3.4, "plaster", stripes("x", 1.5, .5))
                            .cut(box((-5, -5, 15), (5, 5, 20)).roll(20, (0, 0, 17)))
                            + box((-5.5, -4, 0), (5.5, 4, 3), "plaster", courses)
                            + box((5, 2, 0), (9, 6, 3), "plaster-1", courses)),
    "snow": lambda: (Model(cone((0, 0, 4 + 6 * i), (0, 0, 14 + 6 * i), 8 - 2 * i, "pine", clumps)
                                 .stain(cone((0, 0, 11 + 6 * i), (0, 0, 14 + 6 * i), 3.6 - i, "snow"))
                                 for i in range(3)) + cylinder((0, 0, 0), (0, 0, 5), 1.4, "bark")),
    "volcano": lambda: (blend([ball((0, 0, 4), (8, 5, 6)), ball((3, 1, 9), 4)], 1.5, "coal", clumps)
                              .stain(Model(ball((x, 5, z), 1, "ember4") for x, z in [(-3, 5), (2, 8), (5, 3)]))
                              + Model(ball((3 + i, 0, 15 + 4 * i), 1.6 + .6 * i, "stone+1") for i in range(2))),
}
#: Set number, name, and the near ground's pair of colours.
SCENES = [(2, "cliffs", ["grass3", "grass2"]), (3, "jungle", ["leaf2", "moss2"]), (4, "cave", ["stone2", "coal2"]),
          (5, "desert", ["sand2", "sand3"]), (6, "ruins", ["sand2", "plaster2"]), (7, "snow", ["snow3", "ice2"]),
          (8, "volcano", ["coal2", "ember1"])]
for number, name, near in SCENES:
    SEARCH_BACK.set(number, name).image(0, f"{name}_back", size=(240, 120),
                                        draw=lambda near=near, name=name: backdrop(name, near, STANDING[name]))

# The voyage's strip pairs the scenery of set 1 with the sea, and that of set 0 with the sky.
SEARCH_BACK.set(12, "sea_voyage").image(0, "sea_voyage_back", size=(240, 120),
                                      draw=lambda: backdrop("sea_voyage", ["sea1", "sea2"],
                                                            Picture((24, 28)).ellipse(0, 18, 24, 10, "sky4"), path=False))
SEARCH_BACK.set(13, "sky_voyage").image(0, "sky_voyage_back", size=(240, 120),
                                      draw=lambda: backdrop("sky_voyage", ["sky4", "snow4"],
                                                            Picture((24, 28)).ellipse(0, 8, 24, 12, "snow4")))
for scenery in (MEADOW, SHORE):
    scenery.animation(0, "scenery", lines=[[region(0, 0, 0, (240, 30))], [region(0, 0, 30, (24, 28))],
                                           [region(0, 0, 60, (240, 29))]])

def truck(jolt):
    """A little green supply truck facing right, with sacks in its bed; it bounces on its second frame."""
    body = box((-2, -4, 3), (8, 4, 10), "leaf", None) + box((8, -4, 3), (11, 4, 7), "leaf")
    glass = box((5.5, -3.4, 7), (8.2, 3.4, 9.5), "glass3")
    bed = box((-11, -4.5, 3), (-2, 4.5, 7), "wood", planks)
    sacks = ball((-8, 0, 8), (2.6, 3.6, 2.2), "straw") + ball((-4.6, 0, 8.4), (2.2, 3.4, 2.4), "plaster")
    wheels = Model(cylinder((x, -4.8, 2.4), (x, 4.8, 2.4), 2.4, "coal") for x in (-7, 6))
    return side(Model(Model(body, glass, bed, sacks).move(z=-jolt * .8), wheels))


# The expedition's panel. The supply truck rolls behind the leader once the party carries one.
GAME.animation(33, "RESGAME_SEB_TRUCK", size=(24, 16), origin="bottom", frames=2, hold=3, draw=truck)
# The progress gauge along the panel's foot, and the hunger meter at its left: part 0 whole, the others cut from below.
GAUGE = GAME.image(AUTO, "capture_gauge", size=(240, 12),
                   draw=Picture((240, 12)).rect(0, 0, 240, 6, "stone0").rect(0, 1, 240, 4, "stone1")
                   .rect(0, 6, 240, 6, "gold1").rect(0, 7, 240, 3, "gold3"))
GAME.animation(22, "RESGAME_SEB_CAPTURE_GAUGE", lines=[[GAUGE.cut(0, 0, (240, 6))], [GAUGE.cut(0, 6, (240, 6))]])
METER = GAME.image(AUTO, "hungry_meter", size=(16, 28),
                   draw=Picture((16, 28)).ellipse(1, 1, 14, 14, "bark1").ellipse(2, 2, 12, 12, "plaster2")
                   .ellipse(3, 17, 10, 10, "red2").ellipse(5, 19, 5, 4, "red3"))
GAME.animation(42, "RESGAME_SEB_HUNGRY_METER", lines=[[METER.cut(0, 0, (16, 16))],
                                                      [METER.cut(0, 16, (16, 12)).at(2, 2)]])
# The flag planted where a course is cleared.
@GAME.animation(31, "RESGAME_SEB_FLAG", size=(16, 24), origin="bottom", frames=4, hold=2)
def flag(step):
    """A red pennant with a gold star that ripples on a pole."""
    import math
    picture = Picture((16, 24)).rect(2, 1, 2, 23, "wood0").rect(2, 2, 1, 21, "wood3").rect(1, 0, 4, 2, "gold2")
    picture.rect(0, 22, 6, 2, "soil1").rect(0, 22, 6, 1, "soil2")
    for x in range(4, 16):
        wave = round(1.2 * math.sin((x - 4) / 3 + step * math.pi / 2))
        depth = 9 - (x - 4) // 3
        picture.rect(x, 2 + wave, 1, depth, "red2").dot(x, 2 + wave, "red3").dot(x, 1 + wave + depth, "red0")
        picture.dot(x, 2 + wave - 1, "red0")
    return picture.dot(8, 5, "gold4").dot(7, 6, "gold4").dot(8, 6, "gold3").dot(9, 6, "gold4").dot(8, 7, "gold3")


def smoke(step, steps, size):
    """Round puffs that swell from the middle and thin away."""
    share = step / max(steps - 1, 1)
    puffs = [((-10, 0, 4), 7), ((10, 0, 3), 7.5), ((0, 4, 12), 7), ((-5, -4, 14), 6), ((6, 5, 0), 6), ((0, 0, -4), 6),
             ((-14, 3, -2), 5), ((14, -3, 10), 5)]
    grow = .45 + share * .8
    cloud = Model(ball((x * grow, y * grow, z * grow), r * (.7 + .4 * share), "snow", clumps) for (x, y, z), r in puffs)
    picture = render(cloud.move(z=-5))
    return picture.dissolved(max(share - .45, 0) * 1.6)


def burst(step, steps, reach, ramp):
    """A star of light that opens and breaks into sparks."""
    size = 2 * reach
    picture = Picture((size, size))
    x, y = picture.coordinates()
    centre = reach - .5
    import numpy as np
    angle = np.arctan2(y - centre, x - centre)
    distance = np.hypot(x - centre, y - centre)
    share = (step + 1) / steps
    spikes = (1 + .55 * np.cos(angle * 4)) * reach * .9 * min(share * 1.6, 1)
    inner = spikes * max(share * 1.6 - .9, 0)
    ring = (distance < spikes) & (distance >= inner)
    picture.fill(f"{ramp}1", ring).fill(f"{ramp}3", ring & (distance < spikes - 2)).fill(
        "white", ring & (distance < spikes * .5))
    return picture


# The smoke in which creatures and caskets appear; the hits of breaking, the big one last; a rushing creature's dust.
EFFECT.animation(1, "RESEFFECT_SEB_CHANGE_SMOKE", size=(80, 60), origin="centre", frames=6, hold=2,
                 draw=lambda step: smoke(step, 6, (80, 60)))
EFFECT.animation(2, "RESEFFECT_SEB_SEARCH_HIT", size=(16, 16), origin="centre", frames=4,
                 draw=lambda step: burst(step, 4, 8, "gold"))
EFFECT.animation(4, "RESEFFECT_SEB_HIT_L", size=(32, 32), origin="centre", frames=6,
                 draw=lambda step: burst(step, 6, 16, "ember"))


def dust(step, leftwards):
    """Puffs kicked up behind a creature that rushes; they trail away from its way."""
    picture = Picture((16, 12))
    for i in range(3):
        age = (step + i) % 4
        radius = 1.5 + age
        x = 3 + 4 * i + age
        picture.ellipse(x - radius, 11 - 2 * radius, 2 * radius, 2 * radius, "sand0")
        picture.ellipse(x - radius + 1, 12 - 2 * radius, 2 * radius - 2, 2 * radius - 2, "sand3")
    picture = picture.dissolved(.15 * step)
    return picture if not leftwards else picture.flipped()


EFFECT.animation(5, "RESEFFECT_SEB_SEARCH_DASH_LEFT", size=(16, 12), origin="bottom", frames=4,
                 draw=lambda step: dust(step, False))
EFFECT.animation(6, "RESEFFECT_SEB_SEARCH_DASH_RIGHT", size=(16, 12), origin="bottom", frames=4,
                 draw=lambda step: dust(step, True))
