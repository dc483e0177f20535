"""Menus, talks, events and the newspaper."""
from tools.content.art import *

# The hand of FINGER_L turned to point right, its fingertip at the origin.
COM.animation(6, "RESCOM_SEB_FINGER_R", size=(16, 14), origin=(10, 7), frames=4, hold=3)

# The plate of one menu row, under dark text. Rows are 24 apart and show its top 24 lines; the last row shows all 27.
# Its width is the menu's width. The selected row gets a red bar over lines 4 to 19.
COM.animation(18, "RESCOM_SEB_MENU_PLATE", size=(85, 27))

# The strip behind a note beside the main menu, in the plate's colours, under dark text.
COM.animation(68, "RESCOM_SEB_MENU_NOTE", size=(141, 19))

# A small blinking "NEW" over the left end of a menu row or of a list entry.
COM.animation(20, "RESCOM_SEB_NEW", size=(18, 8), frames=2, hold=8)

# Small arrowheads, each centred on its origin.
COM.animation(27, "RESCOM_SEB_SCROLL_ARROW", size=(9, 9), origin="centre", frames=["left", "right", "up", "down"])

# A bobbing downward triangle in the corner of a text: "press to go on".
COM.animation(29, "RESCOM_SEB_PUSH_BLINK", size=(9, 9), origin="centre", frames=4, hold=3)

# The speaker's niche in the bottom right corner of a talk window. The portrait's feet stand at 16, 28 of it.
COM.animation(10, "RESCOM_SEB_TALK_PLATE", size=(32, 31))

# The newspaper's masthead: pale newsprint with a border. A dark headline is written across its middle, on lines 9 to 20.
COM.animation(21, "RESCOM_SEB_NEWS_MASTHEAD", size=(164, 27))

# The main menu's row icons: a hammer, a receipt, a paw, a flask, a bag, a book, a cog.
WINDOW_ITEM.animation(13, "RESWINDOW_MENU_ICON", size=(20, 20),
                      frames=["build", "history", "companions", "action", "items", "info", "system"])

# The words "In research", in small letters.
WINDOW_ITEM.animation(2, "RESWINDOW_RESEARCHING", size=(36, 12))

# A dark strip under the top bar with "MAX" three times. White limits of food, wood and medals end at x 49, 93 and 138.
WINDOW_ITEM.animation(4, "RESWINDOW_POINT_LIMITS", size=(140, 11))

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
