"""Window trim, cursors, scroll bars and balloon pieces.

Windows are sun-bleached paper in a driftwood frame, under a sea-blue title bar; the trim is gold and shell.
"""
from tools.content.art import *

# The pointing hand, its fingertip at the left: a white glove with a dark outline, readable on paper and on the sea.
HAND = grid("""
    ....000000
    0000044430
    0444444430
    0333334330
    0000043330
    ....044320
    ....043320
    ....033220
    .....0000.
""", {"0": "ink"}, ramp="snow")
NUDGE = [0, 1, 2, 1]

# A hand that points left at a menu row, its fingertip at the origin; it nudges towards the row and back.
COM.animation(5, "RESCOM_SEB_FINGER_L", size=(16, 14), origin=(6, 7), frames=4, hold=3,
              draw=lambda step: Picture((16, 14)).paste(HAND, 6 - NUDGE[step], 5))


# A window's title bar, 18 high, under near-white text: the ends, and a middle that repeats between them.
def title_strip(width):
    bar = Picture((width, 18), "sea1").rect(0, 0, width, 1, "sea3").rect(0, 1, width, 1, "sea2")
    bar.bands(["sea1", "sea0"], top=13, bottom=16, dither=.9)
    return bar.rect(0, 16, width, 1, "sea0").rect(0, 17, width, 1, "wood0")


STUD = grid("""
    .000.
    03440
    02340
    01220
    .000.
""", ramp="gold")


@COM.animation(32, "RESCOM_SEB_TITLEBAR", size=(8, 18), frames=["left", "middle", "right"])
def title_bar(part):
    bar = title_strip(8)
    if part == "middle":
        return bar
    end = bar.rect(0, 0, 1, 17, "sea0").rect(1, 1, 1, 13, "sea3").paste(STUD, 2, 6)
    return end if part == "left" else end.flipped()


# Ornaments on a box's corners, clockwise from the top left; each origin is the corner itself. A second set follows.
# The top left corner of each set, turned for the others: a gold stud and a pink shell.
CORNERS = [grid("""
    .0000...
    0434410.
    04322100
    04220...
    0411....
    .10.....
    .00.....
    ..0.....
""", ramp="gold"), grid("""
    ..000...
    .04340..
    0443330.
    0433220.
    .03221..
    ..020...
    ...0....
    ........
""", ramp="rose")]


@COM.animation(34, "RESCOM_SEB_WNDCORNER", size=(8, 8), origin="centre", frames=8)
def window_corner(frame):
    return CORNERS[frame // 4].rotated(frame % 4).anchored(4, 4)


# A window's body. The whole image is repeated sideways and cut to the window's height, so it is alone in its image.
@COM.image(AUTO, "window_body", size=(32, 320))
def window_body():
    paper = Picture((32, 320), "plaster3").rect(0, 0, 32, 1, "plaster1").rect(0, 1, 32, 1, "plaster2")
    xs, ys = paper.coordinates()
    # A faint weave of lighter threads, every eighth row and column, that joins at the sides.
    paper.fill("plaster4", ((ys % 8 == 4) & (xs % 4 != 0)) | ((xs % 16 == 6) & (ys % 4 != 2) & (ys > 2)))
    return paper.speckle("sand3", .01, where=(ys > 3) & paper.mask, seed=7)


WINDOW_BODY = window_body
COM.animation(35, "RESCOM_SEB_WNDBACK", lines=[WINDOW_BODY.cut(0, 0, (32, 320))])


# The track is 3 wide and the thumb 5, drawn one pixel further left. Caps are 2 high; track and body repeat downwards.
@Sprites(3, size=(3, 2))
def SCROLL_TRACK(part):
    return grid([".0. 010", "010 .0.", "010 010"][part].replace(" ", "\n"), ramp="wood")


@Sprites(6, size=(5, 2))
def SCROLL_THUMB(part):
    ramp = "sea" if part < 3 else "gold"
    return grid([".000. 03430", "02210 .000.", "03320 03320"][part % 3].replace(" ", "\n"), ramp=ramp)


# Top cap, bottom cap, track; the thumb's top, bottom and body; the same three while it is held.
COM.animation(28, "RESCOM_SEB_SCROLL_UI", lines=[[*SCROLL_TRACK, *SCROLL_THUMB]])

# A balloon made of pictures: its ends, a middle that repeats, the tail; and one small picture of each balloon's text.
BALLOON_END = grid("""
    ..##
    .#oo
    #ooo
    #ooo
    #ooo
    #ooo
    #ooo
    #ooo
    #ooo
    #ooo
    #ooo
    #ooo
    #ooo
    #ooo
    .#oo
    ..##
""", s="snow2")


@COM.animation(8, "RESCOM_SEB_FUKIDASHI_BASE", size=(4, 16), frames=["left", "right", "middle", "tail"])
def balloon_part(part):
    if part == "left":
        return BALLOON_END.copy().rect(1, 13, 3, 1, "snow2")
    if part == "right":
        return BALLOON_END.flipped().rect(0, 13, 3, 1, "snow2")
    if part == "middle":
        return Picture((4, 16), "white").rect(0, 0, 4, 1, "ink").rect(0, 15, 4, 1, "ink").rect(0, 13, 4, 1, "snow2")
    # The tail hangs from the bottom edge, whose line its first row covers.
    return grid("#oo# #oo# .#o# .##. ..#.", s="snow2")


# The balloons' words, as the game's island says them, each on a small label of its own. The first stands in the
# companion list in place of a knocked-out one's hit points, within their column: so it is shortened.
BALLOON_WORDS = ["K.O.", "IN CARE", "NO HOME", "NOWHERE", "SHORT", "FREE", "FROM", "EASY", "FAIRLY EASY",
                 "BE BRAVE", "YOU CAN", "HARD", "GOOD LUCK", "SMART", "FRIENDS", "DONE", "NO LAB", "WELCOME", "START",
                 "FIRST PAL", "OFF WE GO", "HERE", "THANKS", "ARRIVED", "HUNGRY", "BUILT", "HEALED", "REPAIRED",
                 "REPAIRING", "RENOVATED", "NO RANCH", "WAITING", "EXP", "SHOP FAR", "FULL", "SPECIAL", "INN FAR",
                 "NO CROP"]
RED_WORDS = {0, 1, 2, 3, 4, 16, 30, 34, 37}


@COM.animation(9, "RESCOM_SEB_FUKIDASHI", size=(48, 8), frames=38)
def balloon_words(number):
    words = BALLOON_WORDS[number]
    colour = ["red1", "red2"] if number in RED_WORDS else ["night2", "night1"]
    return lettering(words, colour)


# A rank star, empty and filled. It is drawn from the middle of its left edge, so that a row of stars stands on the
# line of the word or the figures before it, and a slot count written 3 right of it and 1 above stands on its middle.
STAR = Sprites(["empty", "filled"], (9, 9), origin=(0, 4), label="star")


@STAR
def star(kind):
    return grid("""
        ....0....
        ...040...
        000043000
        034443320
        .0333220.
        ..03220..
        .0321120.
        .020.0010
        .00...00.
    """, ramp="gold" if kind == "filled" else "stone")


# Frames 2 to 5 stand, on an expedition, over a thing in an area of rank 1 to 4, which only a tool of that level or
# above breaks: the star again, empty and filled in turn, hanging from its top left corner.
COM.animation(30, "RESCOM_SEB_STAR", frames=["empty", "filled", "rank1", "rank2", "rank3", "rank4"],
              lines=[[STAR["empty"], STAR["filled"]] + [STAR[kind].at(0, 4) for kind in ["empty", "filled"] * 2]])


# A green tick, for a step already done.
TICK = grid("""
    .......00
    ......040
    .00..0430
    04300430.
    .043430..
    ..0440...
    ...00....
""", ramp="leaf")


# The plate under a research's icon (drawn at 1, -1) and its count (at 11, 7); a done step's plate has a tick instead.
@WINDOW_ITEM.animation(1, "RESWINDOW_RESEARCH_BASE", size=(20, 15), frames=["open", "done"])
def research_base(state):
    plate = Picture((20, 15)).rect(0, 2, 20, 13, "wood2", 3).rect(1, 3, 18, 11, "wood3", 2)
    plate.rect(1, 13, 18, 1, "wood1")
    if state == "done":
        return plate.outlined("wood0", grow=False).paste(TICK, 6, 4)
    plate.rect(10, 7, 9, 7, "plaster4", 2)
    return plate.outlined("wood0", grow=False)
