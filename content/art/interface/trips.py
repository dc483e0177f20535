"""The screens of setting out and coming home: the area select, the departure and the expedition's result."""
from tools.content.art import *

# The mark that an area has never been visited, before its name.
@COM.animation(59, "RESCOM_SEB_HATU", size=(14, 9))
def first_visit():
    tag = Picture((14, 9)).rect(0, 0, 14, 9, "ember0", 2).rect(1, 1, 12, 7, "ember2", 1).rect(2, 1, 10, 1, "ember3")
    return tag.polygon([(7, 2), (8, 4), (10, 4), (8.5, 5.5), (9, 7), (7, 6), (5, 7), (5.5, 5.5), (4, 4), (6, 4)],
                       "gold4")
# The small pointer under the command that the party's state allows.
COM.animation(31, "RESCOM_SEB_COMMAND_MARK", size=(9, 6), draw=grid("""
    000000000
    034444430
    .0344430.
    ..03430..
    ...030...
    ....0....
""", ramp="gold"))
# The supply truck facing right, in the result.
GAME.animation(36, "RESGAME_SEB_TRUCK_RIGHT", size=(24, 16), origin="bottom", frames=2, hold=3)
# The result's gauges: the island's cleared fifths (frame 0 the rail, 1 a full fifth, 2 half of one), the bars under
# each row (frame 0 the two parts that grow open, frame 1 the whole bar), and the "expedition over" banner.
WINDOW_ITEM.animation(9, "RESWINDOW_CLEAR_RAIL", size=(52, 11), frames=["rail", "full", "half"])
@WINDOW_ITEM.animation(10, "RESWINDOW_RESULT_BAR", size=(206, 18), frames=["parts", "whole"])
def result_bar(frame):
    # A dark plate for the white label on the left, a light one for the value on the right.
    bar = Picture((206, 18)).rect(0, 0, 206, 18, "wood0", 4).rect(1, 1, 204, 16, "wood2", 3)
    bar.rect(2, 2, 88, 14, "wood1", 2).rect(3, 2, 86, 1, "wood2")
    return bar.rect(92, 2, 112, 14, "sand4", 2).rect(93, 13, 110, 2, "sand3")
WINDOW_ITEM.animation(11, "RESWINDOW_END_BANNER", size=(180, 32), origin="top")
# The coins that stand for money among the caskets won.
COIN = (Picture((16, 16)).ellipse(1, 1, 14, 14, "gold1").ellipse(2, 2, 12, 11, "gold2").ellipse(4, 3, 8, 8, "gold3")
        .rect(7, 5, 2, 6, "gold1").dot(5, 4, "gold4").outlined("gold0"))
COM.animation(69, "RESCOM_SEB_ROLL_MONEY", size=(16, 16), draw=COIN)
# The smoke out of which an area's figures and plates, and a risen island's plate, appear.
EFFECT.animation(35, "RESEFFECT_SEB_CHANGE_SMOKE_CENTER", size=(80, 60), origin="centre", frames=12, hold=2)
# The cash that the investment helicopter unloads beside itself, and the mark of an investment at its last level.
GAME.animation(41, "RESGAME_SEB_INVEST_CASH", size=(20, 12), origin="bottom")
COM.animation(17, "RESCOM_SEB_MAX_MARK", size=(24, 9),
              draw=lambda: Picture((24, 9)).rect(0, 0, 24, 9, "red0", 2).rect(1, 1, 22, 7, "red2", 1)
              .rect(2, 1, 20, 1, "red3").text(5, 2, "MAX", "gold4"))
# The island information: the mark of an inhabited island, and the crew that waves the helicopter off.
WINDOW_ITEM.animation(19, "RESWINDOW_INHABITED", size=(30, 16))
GAME.animation(40, "RESGAME_SEB_HELI_CREW", size=(12, 16), origin="bottom")
