"""The screens of setting out and coming home: the area select, the departure and the expedition's result."""
from content.art.creatures.layout import standing
from content.art.expedition import smoke, truck
from content.art.interface.menus import figure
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
GAME.animation(36, "RESGAME_SEB_TRUCK_RIGHT", size=(24, 16), origin="bottom", frames=2, hold=3, draw=truck)
# The result's gauges: the island's cleared fifths (frame 0 the rail, 1 a full fifth, 2 half of one), the bars under
# each row (frame 0 the two parts that grow open, frame 1 the whole bar), and the "expedition over" banner.
# The rail is drawn at x, the fifths from x + 1, 10 apart.
@WINDOW_ITEM.animation(9, "RESWINDOW_CLEAR_RAIL", size=(52, 11), frames=["rail", "full", "half"])
def clear_rail(part):
    if part == "rail":
        rail = Picture((52, 11)).rect(0, 0, 52, 11, "sea0", 2).rect(1, 1, 50, 9, "night1", 1)
        for x in range(10, 50, 10):
            rail.rect(x, 2, 1, 7, "night2")
        return rail
    width = 9 if part == "full" else 5
    return Picture((52, 11)).rect(1, 2, width, 7, "grass1").rect(1, 2, width, 2, "grass4").rect(1, 4, width, 3,
                                                                                                "grass3")


def result_bar(width):
    """A dark blue strip: the label at the left on a deeper plate, the value at the right on a pale one."""
    bar = Picture((206, 18)).rect(0, 0, 206, 18, "night0", 4).rect(1, 1, 204, 16, "sea1", 3)
    bar.rect(2, 1, 202, 1, "sea2").rect(94, 2, 109, 14, "sky4", 3).rect(95, 2, 107, 1, "snow4")
    bar.rect(94, 14, 109, 1, "sky3").rect(1, 15, 93, 1, "sea0")
    return bar.cropped(0, 0, width, 18) if width < 206 else bar


# The result's rows. "parts": line 0 the bar up to its right end, line 1 that end, which opens after it.
RESULT_PARTS = [Sprites(1, (200, 18), draw=lambda: result_bar(200), label="result_bar_body")[0],
                Sprites(1, (6, 18), draw=lambda: result_bar(206).cropped(200, 0, 6, 18), label="result_bar_end")[0]]
RESULT_WHOLE = Sprites(1, (206, 18), draw=lambda: result_bar(206), label="result_bar_whole")[0]
WINDOW_ITEM.animation(10, "RESWINDOW_SEARCH_END_BAR", frames=["parts", "whole"],
                      lines=[[RESULT_PARTS[0], RESULT_WHOLE], [RESULT_PARTS[1].at(200, 0), None]])


@WINDOW_ITEM.animation(11, "RESWINDOW_END_BANNER", size=(180, 32), origin="top")
def end_banner():
    """A ribbon with folded tails, under the title written in gold with a brown rim."""
    banner = Picture((180, 32))
    for x, flip in ((0, False), (150, True)):
        tail = Picture((30, 22)).polygon([(0, 0), (30, 0), (30, 22), (0, 22), (9, 11)], "red0")
        tail.polygon([(2, 1), (29, 1), (29, 21), (2, 21), (10, 11)], "red1")
        banner.paste(tail.flipped() if flip else tail, x, 8)
    banner.rect(18, 1, 144, 24, "red0", 2).rect(19, 2, 142, 22, "red2", 1).rect(20, 2, 140, 2, "red3")
    banner.rect(20, 21, 140, 2, "red1").polygon([(18, 25), (28, 25), (28, 30)], "red0")
    banner.polygon([(162, 25), (152, 25), (152, 30)], "red0")
    return banner.rect(24, 4, 132, 1, "red4").rect(24, 19, 132, 1, "red1")
# The coins that stand for money among the caskets won.
COIN = (Picture((16, 16)).ellipse(1, 1, 14, 14, "gold1").ellipse(2, 2, 12, 11, "gold2").ellipse(4, 3, 8, 8, "gold3")
        .rect(7, 5, 2, 6, "gold1").dot(5, 4, "gold4").outlined("gold0"))
COM.animation(69, "RESCOM_SEB_ROLL_MONEY", size=(16, 16), draw=COIN)
# The smoke out of which an area's figures and plates, and a risen island's plate, appear.
EFFECT.animation(35, "RESEFFECT_SEB_CHANGE_SMOKE_CENTER", size=(80, 60), origin="centre", frames=12, hold=2,
                 draw=lambda step: smoke(step, 12, (80, 60)))
# The cash that the investment helicopter unloads beside itself, and the mark of an investment at its last level.
@GAME.animation(41, "RESGAME_SEB_INVEST_CASH", size=(20, 12), origin="bottom")
def invest_cash():
    """Bundles of notes on a little pallet, with a stack of coins."""
    cash = Picture((20, 12)).rect(0, 10, 20, 2, "wood0").rect(1, 10, 18, 1, "wood2")
    for x, y in ((1, 6), (7, 6), (4, 2)):
        cash.rect(x, y, 8, 4, "grass0").rect(x + 1, y + 1, 6, 2, "grass3").rect(x + 3, y, 2, 4, "plaster3")
    for y in (8, 6, 4):
        cash.rect(14, y, 5, 2, "gold0").rect(15, y, 3, 1, "gold3")
    return cash
COM.animation(17, "RESCOM_SEB_MAX", size=(24, 9),
              draw=lambda: Picture((24, 9)).rect(0, 0, 24, 9, "red0", 2).rect(1, 1, 22, 7, "red2", 1)
              .rect(2, 1, 20, 1, "red3").text(5, 2, "MAX", "gold4"))
# The island information: the mark of an inhabited island, and the crew that waves the helicopter off.
@WINDOW_ITEM.animation(19, "RESWINDOW_INHABITED", size=(30, 16))
def inhabited():
    """Two roofs among palms on a green islet."""
    islet = Picture((30, 16)).ellipse(0, 9, 30, 7, "sea3").ellipse(2, 8, 26, 6, "sand3").ellipse(4, 7, 22, 5,
                                                                                                   "grass2")
    for x, roof in ((6, "tile"), (15, "straw")):
        islet.rect(x, 6, 7, 4, "plaster3").rect(x + 3, 8, 1, 2, "wood1").polygon(
            [(x - 1, 6), (x + 3.5, 1), (x + 8, 6)], f"{roof}1").polygon([(x + 1, 5), (x + 3.5, 2), (x + 6, 5)], f"{roof}3")
    islet.rect(25, 3, 1, 6, "bark2").polygon([(21, 4), (25.5, 1), (29, 4), (25.5, 3)], "leaf2")
    return islet.outlined("sea0", grow=False)


def heli_crew():
    """A ground hand in a cap and overalls, waving the helicopter off."""
    man = figure("skin", "ember", "sea", "soil", arms=(130, 0), hat="sea")
    return standing(man.turn(-30).scale(.45))


GAME.animation(40, "RESGAME_SEB_HELI_CREW", size=(12, 16), origin="bottom", draw=heli_crew)
