"""The end-of-game tally and the purchase screens."""
from content.art.interface.shop import MERCHANT
from content.art.people.figure import body_model, head_model
from tools.content.art import *


# The blinking mark of a new best score, over the tally's score box.
@COM.animation(79, "RESCOM_SEB_NEW_RECORD", size=(42, 11))
def new_record():
    tag = Picture((42, 11)).rect(0, 0, 42, 11, "red0", 2).rect(1, 1, 40, 9, "red3", 2)
    return tag.rect(2, 1, 38, 2, "red4").text(3, 2, "RECORD!", "white")


# The shop's merchant, who hands over what was bought, as a figure of his own for the purchase screens.
@GAME.animation(44, "RESGAME_SEB_FESKET_RIGHT", size=(32, 32), origin=(16, 30))
def merchant_right():
    return render((head_model(MERCHANT) + body_model(MERCHANT, "hold")).turn(-70))


GAME.mirrored(61, "RESGAME_SEB_FESKET_LEFT", of=GAME.at(44))


# The plate under the purchase screens that leads to the help on purchases; its text is drawn by the game. It holds
# the old purchases' note too: two lines of the small font, of which the longer is 194 pixels wide in English.
@WINDOW_ITEM.animation(24, "RESWINDOW_FAQ_FRAME", size=(204, 23), origin="top")
def faq_frame():
    plate = Picture((204, 23)).rect(0, 0, 204, 23, "night0", 5).rect(1, 1, 202, 21, "blue1", 4)
    return plate.rect(3, 2, 198, 2, "blue2")


# The install bonus screen: the badge of a bonus day, and the two who stand beside its headline and wave.
@INSTALL_BONUS.animation(1, "RESINSTALL_SEB_INSTALL_BONUS_CAMPAIGN", size=(40, 22))
def bonus_day():
    badge = Picture((40, 22)).rect(0, 0, 40, 22, "red0", 5).rect(1, 1, 38, 20, "red2", 4).rect(3, 2, 34, 2, "red3")
    return badge.text(5, 4, "BONUS", "gold4").text(13, 12, "x2", "white")


VOMEL = dict(skin="skin", hair="soil", shirt="sea", legs="night", worn="hat", tall=1.2, shoulders=1.2)
PEMULA = dict(skin="skin", hair="gold", shirt="berry", legs="plum", worn="scarf", tall=-.6, wear=("dress",),
              hairdo="plaits")


def waving(look, turn):
    """Laid on each other as the island draws a person, so that the hands of a cheer show over a hat's brim."""
    def paint(pose):
        layers = [body_model(look, pose), head_model(look, "happy")]
        if pose == "cheer":
            layers.append(body_model(look, "cheer_hands"))
        figure = Picture((32, 32), origin=(16, 30))
        for layer in layers:
            figure.paste(render(layer.turn(turn)), 16, 30)
        return figure
    return paint


INSTALL_BONUS.animation(2, "RESINSTALL_SEB_VOMEL_WAIT", size=(32, 32), origin=(16, 30), frames=["cheer", "hold"],
                        hold=8, draw=waving(VOMEL, 0))
INSTALL_BONUS.animation(3, "RESINSTALL_SEB_PEMULA_WAIT", size=(32, 32), origin=(16, 30), frames=["cheer", "hold"],
                        hold=8, draw=waving(PEMULA, -40))
