"""Menus, talks, events and the newspaper."""
from content.art.interface.windows import HAND, NUDGE
from content.art.creatures.layout import standing
from content.art.items.icons import centred
from tools.content.art import *

# The hand of FINGER_L turned to point right, its fingertip at the origin.
COM.animation(6, "RESCOM_SEB_FINGER_R", size=(16, 14), origin=(10, 7), frames=4, hold=3,
              draw=lambda step: Picture((16, 14)).paste(HAND.flipped(), 1 + NUDGE[step], 5))

# The plate of one menu row, under dark text. Rows are 24 apart and show its top 24 lines; the last row shows all 27.
# Its width is the menu's width. The selected row gets a red bar over lines 4 to 19.
@COM.animation(18, "RESCOM_SEB_MENU_PLATE", size=(85, 27))
def menu_plate():
    plate = Picture((85, 27), "wood0").rect(1, 0, 83, 23, "sand3").rect(1, 0, 83, 1, "sand4").rect(1, 22, 83, 1, "sand2")
    plate.speckle("sand2", .02, where=plate.coordinates()[1] < 21, length=5, seed=3)
    plate.rect(1, 1, 1, 21, "sand4").rect(83, 1, 1, 21, "sand2")
    # The seam under a row, and the board's thickness under the last.
    return plate.rect(0, 23, 85, 1, "wood1").rect(1, 24, 83, 1, "wood3").rect(1, 25, 83, 1, "wood2")

# The strip behind a note beside the main menu, in the plate's colours, under dark text.
@COM.animation(68, "RESCOM_SEB_MENU_NOTE", size=(141, 19))
def menu_note():
    strip = Picture((141, 19)).rect(0, 0, 141, 19, "wood0", 3).rect(1, 1, 139, 17, "sand3", 2)
    strip.rect(2, 1, 137, 1, "sand4").rect(2, 16, 137, 1, "sand2")
    return strip.speckle("sand2", .015, where=strip.pixels[..., 0] == strip.pixels[9, 9, 0], length=5, seed=5)

# A small blinking "NEW" over the left end of a menu row or of a list entry. The research list puts it 18 pixels left
# of its rows' names, so it is narrower than that and leaves a gap before them.
@COM.animation(20, "RESCOM_SEB_NEW", size=(16, 8), frames=2, hold=8)
def new_tag(lit):
    tag = Picture((16, 8)).rect(0, 0, 16, 8, "red0", 2).rect(1, 1, 14, 6, "red3" if lit else "red2", 1)
    return tag.rect(2, 1, 12, 1, "red4" if lit else "red3").text(1, 2, "NEW", "white")

# Small arrowheads, each centred on its origin.
ARROW = grid("""
    ..0......
    ..00.....
    ..040....
    ..0440...
    ..04430..
    ..0320...
    ..020....
    ..00.....
    ..0......
""", ramp="gold")
TURNS = {"right": 0, "down": 1, "left": 2, "up": 3}


@COM.animation(27, "RESCOM_SEB_SCROLL_ARROW", size=(9, 9), origin="centre", frames=["left", "right", "up", "down"])
def scroll_arrow(way):
    return ARROW.rotated(TURNS[way]).anchored(4, 4)

# A bobbing downward triangle in the corner of a text: "press to go on". It hangs from the point that it is drawn at,
# so that it bobs below the last line of a full page and never over its words.
@COM.animation(29, "RESCOM_SEB_PUSH_BLINK", size=(9, 6), origin="top", frames=4, hold=3)
def push_blink(step):
    return Picture((9, 6), origin=(4, 0)).paste(ARROW.rotated(1).cropped(0, 2, 9, 5), 0, [0, 0, 1, 1][step])

# The speaker's niche in the bottom right corner of a talk window. The portrait's feet stand at 16, 28 of it.
@COM.animation(10, "RESCOM_SEB_TALK_PLATE", size=(32, 31))
def talk_plate():
    niche = Picture((32, 31)).rect(0, 0, 32, 31, "wood0", 6)
    inner = Picture((32, 31)).rect(1, 1, 30, 29, "ink", 5).mask
    ys = niche.coordinates()[1]
    niche.bands(["sky4", "sky3", "sky2"], top=1, bottom=23, where=inner)
    niche.ridge(24, 3, "sea2", bumps=2, seed=2).fill("wood0", ~inner & niche.mask)
    niche.fill("sand3", inner & (ys >= 22)).fill("sand2", inner & (ys >= 27)).fill("sand4", inner & (ys == 22))
    return niche.rect(5, 5, 6, 2, "white", 1).rect(7, 4, 3, 1, "white").rect(20, 9, 5, 1, "snow4")


# The newspaper's masthead: pale newsprint with a border. A dark headline is written across its middle, on lines 9 to 20.
@COM.animation(21, "RESCOM_SEB_NEWS_MASTHEAD", size=(164, 27))
def masthead():
    paper = Picture((164, 27), "plaster4").border(0, 0, 164, 27, "stone1").border(2, 2, 160, 23, "stone2")
    paper.rect(4, 4, 156, 2, "ink").rect(4, 21, 156, 1, "ink").rect(4, 23, 156, 1, "stone2")
    for x in range(6, 158, 8):
        paper.dot(x, 7, "stone3")
    return paper


# The main menu's row icons: a hammer, a receipt, a paw, a flask, a bag, a book, a cog.
MENU_ICONS = {
    "build": lambda: Model(limb((0, 0, -7), (0, 0, 6), 1, "wood"), box((-2, -5, 4), (2, 4, 8), "steel"),
                           box((-1.6, 4, 4.6), (1.6, 6, 7.4), "steel-1")).turn(-45).roll(30),
    "history": lambda: box((-4.5, -6, 0), (4.5, 6, .8), "plaster+1").stain(
        Model([box((-3, y - .4, 0), (3 - (y % 3), y + .4, 2), "stone") for y in range(-4, 6, 2)])),
    "companions": lambda: Model(ball((0, 0, 5), (4.6, 1.4, 4), "tan"),
                                [ball((x, 0, z), 2, "tan") for x, z in [(-5, 10), (-1.8, 12.5), (1.8, 12.5), (5, 10)]]),
    "action": lambda: ball((0, 0, 4.5), 4.8, "glass", ).stain(ball((0, 0, 2.5), (5, 5, 3), "teal+1"))
    + cylinder((0, 0, 8), (0, 0, 13), 1.8, "glass") + cylinder((0, 0, 13), (0, 0, 15), 1.6, "wood"),
    "items": lambda: ball((0, 0, 5), (6, 5, 5.5), "tan", clumps).below(8.5) + cone((0, 0, 8), (0, 0, 12), 3, "tan")
    + ring((0, 0, 9), 1.6, .6, "red"),
    "info": lambda: box((-5, -6.5, 0), (5, 6.5, 1.2), "red") + box((-4.6, -6.2, 1.2), (4.6, 5.8, 3.4), "plaster+1")
    + box((-5, -6.5, 3.4), (5, 6.5, 4.6), "red").stain(box((-1, -7, 3), (1, 7, 5), "gold")),
    "system": lambda: Model(cylinder((0, -1.5, 0), (0, 1.5, 0), 5.4, "steel"),
                            [box((-1.3, -1.5, 4), (1.3, 1.5, 7.6), "steel").roll(45 * i) for i in range(8)])
    .cut(cylinder((0, -2, 0), (0, 2, 0), 2, "steel")),
}


@WINDOW_ITEM.animation(13, "RESWINDOW_MENU_ICON", size=(20, 20),
                       frames=["build", "history", "companions", "action", "items", "info", "system"])
def menu_icon(kind):
    return centred(MENU_ICONS[kind](), FRONT if kind in ("companions", "system") else ISO, room=19)

# The word "Studying" in small letters, on one line with room around it, where two lines filled the tag.
@WINDOW_ITEM.animation(2, "RESWINDOW_RESEARCHING", size=(36, 12))
def researching():
    tag = Picture((36, 12)).rect(0, 0, 36, 12, "teal0", 3).rect(1, 1, 34, 10, "teal2", 2).rect(2, 1, 32, 1, "teal3")
    word = lettering("STUDYING", "white")
    return tag.paste(word, 18 - word.width // 2, 6 - word.height // 2 + 1)

# A dark strip under the top bar with "MAX" three times. White limits of food, wood and medals end at x 49, 93 and 138.
@WINDOW_ITEM.animation(4, "RESWINDOW_POINT_LIMITS", size=(140, 11))
def point_limits():
    strip = Picture((140, 11)).rect(0, 0, 140, 11, "night0", 3).rect(1, 1, 138, 9, "night1", 2)
    strip.rect(2, 1, 136, 1, "night2")
    for left in (2, 52, 96):
        strip.text(left + 1, 3, "MAX", "gold3")
    return strip

def figure(skin, shirt, trousers, hair, arms=(0, 0), mouth=False, beard=None, hat=None, tall=0, wide=1, spread=0):
    """A person of about 26 pixels facing +y; `arms` raise the left and right arm forward by degrees, and `spread` lifts
    both out to the sides, so that arms raised in a cheer clear the head. `tall` lengthens the legs and trunk by that
    many units, and `wide` is the girth."""
    legs = limb((1.6 * wide, 0, 7 + tall / 2), (1.6 * wide, 0, 1), 1.5 * wide ** .5, trousers).pair()
    legs += ball((1.6 * wide, .8, .8), (1.4, 2, .9), "bark").pair()
    body = ball((0, 0, 10.5 + tall * .75), (3.8 * wide, 3 * wide, 4.6 + tall / 4), shirt)
    head = ball((0, .5, 19), 5, skin) + eyes((1.8, 5.1, 18.6), "# #") + ball((0, -1.2, 20.6), 5.2, hair).above(20.4)
    if mouth:
        head += mark((0, 5.4, 16.4), "##")
    if beard:
        head += ball((0, 3.4, 16), (3.6, 2.4, 2.6), beard)
    if hat:
        head += cylinder((0, .3, 22.5), (0, .3, 23.5), 7, hat) + ball((0, .3, 24), (4, 4, 2.6), hat)
    shoulder = (4 * wide, 0, 14 + tall)
    arm = [(limb(shoulder, (5 * wide, .6, 8 + tall), 1.2, shirt) + ball((5 * wide, .6, 8 + tall), 1.3, skin))
           .pitch(angle, about=shoulder).roll(-spread, about=shoulder) for angle in arms]
    return Model(legs, body, head.move(z=tall), arm[0], arm[1].mirror())


def zuvevi(talking):
    """An old islander with a white beard and a straw hat, who lifts a hand as he talks."""
    man = figure("tan", "teal", "sand-1", "snow", arms=(0, 70 * talking), mouth=talking, beard="snow", hat="straw")
    return standing(man.turn(-30).scale(.84))


# Zuvevi, the guide who explains the game, talking: a whole figure that stands on its origin.
GAME.animation(27, "RESGAME_SEB_OPERATOR", size=(24, 28), origin="bottom", frames=2, hold=5, draw=zuvevi)


def mokiran(explaining):
    """A boy in a red shirt with a shock of dark hair, who points aside as he explains."""
    boy = figure("skin", "red", "blue", "bark", arms=(100 * explaining, 0), mouth=explaining)
    boy += ball((0, -3, 25), (1, 1, 3), "bark").pitch(-30, (0, -3, 22))
    return standing(boy.turn(-45).scale(.84))


# Mokiran, the boy mascot, standing on his origin: facing us, and pointing to the left as he explains.
MOKIRAN.animation(0, "RESMOKIRAN_SEB_STAND", size=(24, 28), origin="bottom", draw=lambda: mokiran(False))
MOKIRAN.animation(1, "RESMOKIRAN_SEB_EXPLAIN", size=(24, 28), origin="bottom", draw=lambda: mokiran(True))


def beach(width, height, shore):
    scene = Picture((width, height)).bands(["sky2", "sky3", "sky3", "sky4"], bottom=shore - 12)
    scene.rect(0, shore - 12, width, 12, "sea2").ridge(shore - 6, 2, "sea3", bumps=9, seed=5)
    scene.rect(0, shore - 13, width, 1, "sea3").ridge(shore + 3, 4, "sand3", bumps=4, seed=8, crest="sand4")
    return scene.speckle("sand2", .02, where=scene.coordinates()[1] > shore + 3, seed=2)


@Sprites(1, size=(180, 78))
def happy_scene():
    scene = beach(180, 78, 50)
    for x in range(0, 180, 12):  # bunting across the sky
        sag = 8 + round(3 * ((x % 60) - 30) ** 2 / 900)
        scene.polygon([(x, sag), (x + 8, sag), (x + 4, sag + 6)], ["red2", "gold3", "sea3", "berry3", "leaf3"][x // 12 % 5])
    scene.line([(0, 8), (60, 8)], "wood1").line([(60, 8), (120, 8)], "wood1").line([(120, 8), (180, 8)], "wood1")
    for x, y, colour in [(20, 24, "gold4"), (150, 20, "white"), (96, 30, "rose3"), (60, 18, "sky4")]:
        scene.rect(x, y, 2, 2, colour).dot(x - 1, y + 1, colour).dot(x + 2, y, colour)
    return scene


HAPPY_FOLK = [("skin", "ember", "blue", "bark"), ("tan", "leaf", "sand-1", "coal"), ("skin", "berry", "wood", "gold")]
#: A lanky one, a stout one and a small one.
HAPPY_BUILDS = [dict(tall=2, wide=.9), dict(tall=-1, wide=1.3), dict(tall=-2.5, wide=.95)]

# Good news: a festive beach, and three cheering islanders who pop up from its lower edge, feet at their origin.
HAPPY = EVENT.set(0, "happy")
HAPPY.animation(0, "SCENE", lines=[happy_scene])
HAPPY.animation(1, "FIGURES", size=(32, 40), origin="bottom", frames=3,
                draw=lambda number: standing(figure(*HAPPY_FOLK[number], arms=(10, 10), spread=152, mouth=True,
                                                  **HAPPY_BUILDS[number])
                                           .turn(-45 + 20 * (number - 1)).scale(1.2)))


@Sprites(1, size=(180, 80))
def PLAIN_BACK():
    scene = Picture((180, 80)).bands(["sky1", "sky2", "sky3", "sky4"], bottom=50)
    scene.ridge(50, 12, "pine3", bumps=3, seed=4, crest="pine4").ridge(58, 8, "grass2", bumps=4, seed=9, crest="grass3")
    return scene.bands(["grass3", "grass2", "grass2", "grass1"], top=60, where=scene.coordinates()[1] >= 60)


@Sprites(1, size=(180, 80))
def PLAIN_FRONT():
    front = Picture((180, 80))
    tuft = grid("..3.3.. .323.3. 3223230 1222221", {"0": "grass0", "1": "grass1", "2": "grass2", "3": "grass3"})
    for number, x in enumerate(range(3, 180, 23)):
        front.paste(tuft, x, 72 + number % 3 * 2)
    return front


@Sprites(1, size=(180, 78))
def quiet_scene():
    """News that is neither a party nor a fright: the home shore on a calm day, a hut under two palms."""
    scene = beach(180, 78, 50)
    for x, y in [(30, 14), (38, 10), (128, 18)]:  # gulls far off
        scene.line([(x - 3, y - 1), (x, y + 1), (x + 3, y - 1)], "sky0")
    hut = Picture((34, 30)).rect(5, 14, 24, 14, "wood2").rect(5, 26, 24, 2, "wood1").rect(14, 19, 6, 9, "bark1")
    hut.polygon([(1, 15), (17, 2), (33, 15)], "straw3").polygon([(17, 2), (33, 15), (24, 15)], "straw2")
    scene.paste(hut.outlined("bark0", grow=False), 108, 34)
    for x, height, lean in [(140, 30, 3), (156, 24, -2)]:
        trunk_top = (x + lean, 62 - height)
        scene.line([(x, 62), (x + lean // 2, 62 - height // 2), trunk_top], "bark3", width=2)
        for dx, dy in [(-11, 6), (-8, -3), (8, -3), (11, 6), (lean, -6)]:
            tip = (trunk_top[0] + dx, trunk_top[1] + dy)
            scene.line([trunk_top, ((trunk_top[0] + tip[0]) // 2, trunk_top[1] - 3), tip], "leaf2", width=2)
    return scene


EVENT.set(1, "plain").animation(0, "SCENE", lines=[quiet_scene])


# A meadow for a creature or a party to stand in, feet about 71 down: sky and ground, then tufts of grass in front.
EVENT.set(2, "back_plain").animation(0, "SCENE", lines=[PLAIN_BACK, PLAIN_FRONT])


# A small palm island, its waterline at the origin: the mark of a plain island on its name's scroll and label, beside
# the marks of a colosseum and a pirate ship and no taller, and on the horizon of a voyage and the manual's last page.
@GAME.animation(24, "RESGAME_SEB_BOTTOM_ISLAND", size=(16, 14), origin="bottom")
def bottom_island():
    isle = Picture((16, 14)).ellipse(1, 9, 14, 8, "sand3").ellipse(3, 10, 10, 4, "sand4")
    isle.fill("clear", isle.coordinates()[1] >= 13).rect(1, 13, 14, 1, "sea4")
    isle.line([(7, 11), (8, 7), (9, 4)], "wood2", 1)
    for points in [[(9, 4), (5, 3), (3, 6)], [(9, 4), (13, 3), (14, 6)], [(9, 4), (7, 1), (5, 1)],
                   [(9, 4), (11, 1), (13, 1)]]:
        isle.line(points, "leaf2", 1)
    return isle.outlined(grow=False)
