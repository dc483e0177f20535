"""The item shop: its merchant, and the balloon in which he speaks."""
from content.art.people.figure import body_model, head_model
from tools.content.art import *

MERCHANT = dict(skin="tan", hair="coal", shirt="plum", legs="bark", worn="band", apron="straw", beard="coal",
                tall=-.4, shoulders=1.2, wear=("belly",))
BALLOON = (150, 17)


# The merchant behind his counter, a whole figure standing on the origin, turned to either side.
@GAME.animation(43, "RESGAME_SEB_MERCHANT", size=(32, 32), origin=(16, 30), frames=["left", "right"])
def merchant(facing):
    model = head_model(MERCHANT) + body_model(MERCHANT, "hold")
    return render(model.turn(-70 if facing == "right" else 10))


# A wide balloon whose tail points left, to whoever speaks beside it; the text is centred over its body.
@COM.animation(70, "RESCOM_SEB_SIDE_BALLOON", size=BALLOON)
def side_balloon():
    width, height = BALLOON
    picture = Picture(BALLOON).rect(5, 0, width - 5, height, "ink", radius=4)
    picture.rect(6, 1, width - 7, height - 2, "white", radius=3).rect(8, height - 3, width - 11, 1, "snow2")
    picture.polygon([(0, 10), (6, 6), (6, 13)], "ink").polygon([(2, 10), (7, 7), (7, 12)], "white")
    return picture
