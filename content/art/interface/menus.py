"""Menus, talks, events and the newspaper."""
from content.art.interface.windows import HAND, NUDGE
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

# A small blinking "NEW" over the left end of a menu row or of a list entry.
@COM.animation(20, "RESCOM_SEB_NEW", size=(18, 8), frames=2, hold=8)
def new_tag(lit):
    tag = Picture((18, 8)).rect(0, 0, 18, 8, "red0", 2).rect(1, 1, 16, 6, "red3" if lit else "red2", 1)
    return tag.rect(2, 1, 14, 1, "red4" if lit else "red3").text(2, 2, "NEW", "white")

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

# A bobbing downward triangle in the corner of a text: "press to go on".
@COM.animation(29, "RESCOM_SEB_PUSH_BLINK", size=(9, 9), origin="centre", frames=4, hold=3)
def push_blink(step):
    return Picture((9, 9), origin=(4, 4)).paste(ARROW.rotated(1).cropped(0, 2, 9, 5), 0, [1, 2, 3, 2][step])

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
WINDOW_ITEM.animation(13, "RESWINDOW_MENU_ICON", size=(20, 20),
                      frames=["build", "history", "companions", "action", "items", "info", "system"])

# The words "In research", in small letters.
@WINDOW_ITEM.animation(2, "RESWINDOW_RESEARCHING", size=(36, 12))
def researching():
    tag = Picture((36, 12)).rect(0, 0, 36, 12, "teal0", 3).rect(1, 1, 34, 10, "teal2", 2).rect(2, 1, 32, 1, "teal3")
    words = [lettering("IN", "white"), lettering("RESEARCH", "white")]
    return tag.paste(words[0], 18 - words[0].width // 2, 1).paste(words[1], 18 - words[1].width // 2, 6)

# A dark strip under the top bar with "MAX" three times. White limits of food, wood and medals end at x 49, 93 and 138.
@WINDOW_ITEM.animation(4, "RESWINDOW_POINT_LIMITS", size=(140, 11))
def point_limits():
    strip = Picture((140, 11)).rect(0, 0, 140, 11, "night0", 3).rect(1, 1, 138, 9, "night1", 2)
    strip.rect(2, 1, 136, 1, "night2")
    for left in (2, 52, 96):
        strip.text(left + 1, 3, "MAX", "gold3")
    return strip

# Zuvevi, the guide who explains the game, talking: a whole figure that stands on its origin.
GAME.animation(27, "RESGAME_SEB_OPERATOR", size=(24, 28), origin="bottom", frames=2, hold=5)

# Mokiran, the boy mascot, standing on his origin: facing us, and pointing to the left as he explains.
MOKIRAN.animation(0, "RESMOKIRAN_SEB_STAND", size=(24, 28), origin="bottom")
MOKIRAN.animation(1, "RESMOKIRAN_SEB_EXPLAIN", size=(24, 28), origin="bottom")

# Good news: a festive beach, and three cheering islanders who pop up from its lower edge, feet at their origin.
HAPPY = EVENT.set(0, "happy")
HAPPY.animation(0, "SCENE", size=(180, 78))
HAPPY.animation(1, "FIGURES", size=(32, 40), origin="bottom", frames=3)

# A meadow for a creature or a party to stand in, feet about 71 down: sky and ground, then tufts of grass in front.
PLAIN_BACK, PLAIN_FRONT = Sprites(1, size=(180, 80)), Sprites(1, size=(180, 80))
EVENT.set(2, "back_plain").animation(0, "SCENE", lines=[PLAIN_BACK, PLAIN_FRONT])

# A small palm island on the horizon of a voyage and of the manual's last page, its waterline at the origin.
GAME.animation(24, "RESGAME_SEB_BOTTOM_ISLAND", size=(40, 24), origin="bottom")
