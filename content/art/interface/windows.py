"""Window trim, cursors, scroll bars and balloon pieces."""
from tools.content.art import *

# A hand that points left at a menu row, its fingertip at the origin; it nudges towards the row and back.
COM.animation(5, "RESCOM_SEB_FINGER_L", size=(16, 14), origin=(6, 7), frames=4, hold=3)

# A window's title bar, 18 high, under near-white text: the ends, and a middle that repeats between them.
COM.animation(32, "RESCOM_SEB_TITLEBAR", size=(8, 18), frames=["left", "middle", "right"])

# Ornaments on a box's corners, clockwise from the top left; each origin is the corner itself. A second set follows.
COM.animation(34, "RESCOM_SEB_WNDCORNER", size=(8, 8), origin="centre", frames=8)

# A window's body. The whole image is repeated sideways and cut to the window's height, so it is alone in its image.
WINDOW_BODY = COM.image(AUTO, "window_body", size=(32, 320))
COM.animation(35, "RESCOM_SEB_WNDBACK", lines=[WINDOW_BODY.cut(0, 0, (32, 320))])

# The track is 3 wide and the thumb 5, drawn one pixel further left. Caps are 2 high; track and body repeat downwards.
SCROLL_TRACK, SCROLL_THUMB = Sprites(3, size=(3, 2)), Sprites(6, size=(5, 2))
# Top cap, bottom cap, track; the thumb's top, bottom and body; the same three while it is held.
COM.animation(28, "RESCOM_SEB_SCROLL_UI", lines=[[*SCROLL_TRACK, *SCROLL_THUMB]])

# A balloon made of pictures: its ends, a middle that repeats, the tail; and one small picture of each balloon's text.
COM.animation(8, "RESCOM_SEB_FUKIDASHI_BASE", size=(4, 16), frames=["left", "right", "middle", "tail"])
COM.animation(9, "RESCOM_SEB_FUKIDASHI", size=(48, 8), frames=38)

# A rank star, empty and filled.
COM.animation(30, "RESCOM_SEB_STAR", size=(9, 9), frames=["empty", "filled"])

# The plate under a research's icon (drawn at 1, -1) and its count (at 11, 7).
WINDOW_ITEM.animation(1, "RESWINDOW_RESEARCH_BASE", size=(20, 15))
