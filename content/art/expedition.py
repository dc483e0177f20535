"""What stands along a course and on an area of the island view. Objects stand on their point, at the bottom centre."""
from tools.content.art import *

# The things that the party breaks, digs up or rests at; the expedition also sinks the buried one into the ground.
GAME.animation(28, "RESGAME_SEB_SEARCH_OBJ", size=(24, 24), origin="bottom",
               frames=["rock", "wood", "buried", "grow", "heal_spot", "grass", "cave"])
# A casket, and one of wood; they open over their frames.
GAME.animation(26, "RESGAME_SEB_CASKET", size=(16, 16), origin="bottom", frames=3)
GAME.animation(35, "RESGAME_SEB_WOOD_CASKET", size=(16, 16), origin="bottom", frames=3)
# A mystery mark: each event shows one of its frames, drawn at random.
GAME.animation(30, "RESGAME_SEB_NAZO_ICON", size=(12, 12), origin="bottom", frames=4)
# Over a resident held captive on an area of the island, and beside a creature that waits on one.
GAME.animation(50, "RESGAME_SEB_HELP_MARK", size=(12, 12), origin="bottom", frames=2, hold=4)
GAME.animation(51, "RESGAME_SEB_CREATURE_MARK", size=(12, 12), origin="bottom", frames=2, hold=4)

# The trophies, from their top left corner. Cell 0 is the lock that stands for every trophy not yet won.
TROPHIES = COM.sheet(AUTO, "trophy_icons", cell=(24, 24), columns=8)
COM.animation(65, "RESCOM_SEB_TROPHY_ICON", lines=[TROPHIES[0]])  # The cells are painted in trophies.py.

# The gauge of an island's cleared areas: a full mark for each fifth, and a half for a tenth left over.
EFFECT.animation(18, "RESEFFECT_SEB_CLEAR_MARK", size=(10, 7), frames=["full", "half"])
# The mascot, met on a course before it is freed; once freed it stands as it does in the menus.
MOKIRAN.animation(2, "RESMOKIRAN_SEB_TRAPPED", size=(24, 28), origin="bottom", frames=2, hold=6)

# The scenery of courses: a set's images are a course's backdrop, and a set's animations its scenery, which on
# set 1 bobs on the water. An image has three bands: the far scenery at the top, a thing that stands along the way at
# the left of the middle, and the foreground below; animation 0 of a set shows them as its lines 0, 1 and 2.
def backdrop(far, ground, near, thing):
    """Over the far band the game draws the sky; the foreground is only the strip of ground in front of the party."""
    picture = Picture((240, 120))
    picture.bands(far, 0, 30, dither=.5)
    for x, width in [(0, 70), (60, 90), (140, 60), (190, 70)]:
        picture.ellipse(x, 14 + x % 7, width, 30, ground[0]).ellipse(x + 4, 17 + x % 7, width - 8, 26, ground[1])
    picture.rect(0, 30, 240, 60, "clear")
    picture.paste(thing, 0, 30)
    picture.rect(0, 84, 240, 4, near[0]).rect(0, 85, 240, 3, near[1])
    for x in range(3, 240, 11):
        picture.rect(x, 82 + x % 3, 2, 3, near[0])
    return picture


def bush():
    thing = Picture((24, 28)).ellipse(2, 10, 20, 16, "leaf1").ellipse(5, 12, 14, 10, "leaf2")
    return thing.rect(11, 24, 2, 4, "bark3").outlined("leaf0", grow=False)


def rock():
    return Picture((24, 28)).ellipse(2, 14, 20, 14, "stone1").ellipse(5, 16, 12, 8, "stone2").outlined("stone0")


MEADOW = SEARCH_BACK.set(0, "meadow")
MEADOW_BACK = MEADOW.image(0, "meadow_back", size=(240, 120),
                           draw=backdrop(["sky2", "sky3", "sky3"], ["grass1", "grass2"], ["grass3", "grass2"], bush()))
SHORE = SEARCH_BACK.set(1, "shore")
SHORE_BACK = SHORE.image(0, "shore_back", size=(240, 120),
                         draw=backdrop(["sky2", "sky3", "sea3"], ["sand2", "sand3"], ["sea2", "sea3"], rock()))


def thing(draw):
    """Something that stands along the way, 24 x 28, on its foot at the bottom."""
    return draw(Picture((24, 28)))


STANDING = {
    "cliffs": thing(lambda p: p.polygon([(3, 28), (6, 8), (12, 2), (19, 9), (21, 28)], "stone2")
                    .polygon([(12, 2), (19, 9), (21, 28), (13, 28)], "stone1").outlined("stone0")),
    "jungle": thing(lambda p: p.rect(10, 12, 4, 16, "bark2").ellipse(0, 0, 24, 16, "moss1").ellipse(3, 2, 16, 10, "moss2")
                    .ellipse(2, 20, 9, 8, "leaf2").ellipse(13, 21, 9, 7, "leaf1").outlined("moss0", grow=False)),
    "cave": thing(lambda p: p.polygon([(4, 28), (9, 6), (12, 0), (15, 6), (20, 28)], "stone1")
                  .polygon([(12, 0), (15, 6), (20, 28), (13, 28)], "coal2").outlined("coal0")),
    "desert": thing(lambda p: p.rect(10, 4, 5, 24, "leaf2").rect(4, 10, 3, 8, "leaf2").rect(4, 16, 6, 3, "leaf2")
                    .rect(17, 8, 3, 7, "leaf1").rect(14, 13, 6, 3, "leaf1").rect(11, 1, 3, 3, "rose3").outlined("leaf0")),
    "ruins": thing(lambda p: p.rect(7, 6, 10, 20, "plaster2").rect(5, 24, 14, 4, "plaster1").rect(6, 3, 12, 4, "plaster3")
                   .rect(9, 8, 2, 16, "plaster1").rect(13, 8, 2, 16, "plaster1").outlined("plaster0")),
    "snow": thing(lambda p: p.polygon([(12, 0), (22, 24), (2, 24)], "pine2").polygon([(12, 0), (17, 10), (7, 10)], "snow4")
                  .rect(10, 24, 4, 4, "bark2").outlined("pine0")),
    "volcano": thing(lambda p: p.ellipse(1, 12, 22, 16, "coal2").ellipse(5, 14, 12, 8, "coal3").rect(8, 18, 2, 2, "ember4")
                     .rect(15, 21, 2, 2, "ember3").outlined("coal0")),
}
#: Set number, name, far bands, ground pair, near pair.
SCENES = [
    (2, "cliffs", ["sky2", "sky3", "sea3"], ["stone2", "stone3"], ["grass3", "grass2"]),
    (3, "jungle", ["moss1", "moss2", "leaf2"], ["moss2", "leaf1"], ["leaf2", "moss2"]),
    (4, "cave", ["coal0", "coal1", "stone1"], ["coal1", "coal2"], ["stone2", "coal2"]),
    (5, "desert", ["sky3", "sky4", "sand4"], ["sand3", "sand2"], ["sand2", "sand3"]),
    (6, "ruins", ["sky3", "sand4", "sand3"], ["plaster2", "sand2"], ["sand2", "plaster2"]),
    (7, "snow", ["sky2", "ice3", "snow4"], ["snow3", "snow4"], ["snow3", "ice2"]),
    (8, "volcano", ["ember1", "ember2", "coal2"], ["coal1", "coal2"], ["coal2", "ember1"]),
]
for number, name, far, ground, near in SCENES:
    SEARCH_BACK.set(number, name).image(0, f"{name}_back", size=(240, 120), draw=backdrop(far, ground, near, STANDING[name]))

# The voyage's strip pairs the scenery of set 1 with the sea, and that of set 0 with the sky.
SEARCH_BACK.set(12, "sea_voyage").image(0, "sea_voyage_back", size=(240, 120),
                                      draw=backdrop(["sky2", "sky3", "sea3"], ["sea2", "sea3"], ["sea1", "sea2"],
                                                    Picture((24, 28)).ellipse(0, 18, 24, 10, "sky4")))
SEARCH_BACK.set(13, "sky_voyage").image(0, "sky_voyage_back", size=(240, 120),
                                      draw=backdrop(["sky1", "sky2", "sky3"], ["sky4", "snow4"], ["sky4", "snow4"],
                                                    Picture((24, 28)).ellipse(0, 8, 24, 12, "snow4")))
for scenery in (MEADOW, SHORE):
    scenery.animation(0, "scenery", lines=[[region(0, 0, 0, (240, 30))], [region(0, 0, 30, (24, 28))],
                                           [region(0, 0, 60, (240, 28))]])

# The expedition's panel. The supply truck rolls behind the leader once the party carries one.
GAME.animation(33, "RESGAME_SEB_TRUCK", size=(24, 16), origin="bottom", frames=2, hold=3)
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
GAME.animation(31, "RESGAME_SEB_FLAG", size=(16, 24), origin="bottom", frames=4, hold=2)
# The smoke in which creatures and caskets appear; the hits of breaking, the big one last; a rushing creature's dust.
EFFECT.animation(1, "RESEFFECT_SEB_CHANGE_SMOKE", size=(80, 60), origin="centre", frames=6, hold=2)
EFFECT.animation(2, "RESEFFECT_SEB_SEARCH_HIT", size=(16, 16), origin="centre", frames=4)
EFFECT.animation(4, "RESEFFECT_SEB_HIT_L", size=(32, 32), origin="centre", frames=6)
EFFECT.animation(5, "RESEFFECT_SEB_SEARCH_DASH_LEFT", size=(16, 12), origin="bottom", frames=4)
EFFECT.animation(6, "RESEFFECT_SEB_SEARCH_DASH_RIGHT", size=(16, 12), origin="bottom", frames=4)
