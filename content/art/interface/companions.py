"""The companion screens: the party formation and the party bar."""
from tools.content.art import *


def plate(size, text, ramp):
    """A rounded plate with a word on it, outlined in the ramp's darkest step."""
    width, height = size
    picture = Picture(size).rect(0, 0, width, height, f"{ramp}0", radius=2).rect(1, 1, width - 2, height - 2,
                                                                                f"{ramp}2", radius=2)
    label = lettering(text, "white", outline=f"{ramp}0")
    return picture.paste(label, (width - label.width) // 2, (height - label.height) // 2)


# An arrow that bobs over the attribute of a front member who gets the bonus: dim, then lit.
@COM.animation(40, "RESCOM_SEB_UP_ARROW", size=(9, 9), frames=["dim", "lit"])
def up_arrow(frame):
    ramp = "gold" if frame == "lit" else "sand"
    return Picture((9, 9)).polygon([(4, 0), (8, 4), (6, 4), (6, 8), (2, 8), (2, 4), (0, 4)], f"{ramp}0").polygon(
        [(4, 1), (7, 4), (5, 4), (5, 7), (3, 7), (3, 4), (1, 4)], f"{ramp}3")


# The hint under the formation: how to take a member out, and how to drop a moving one into place.
@WINDOW_ITEM.animation(20, "RESWINDOW_REMOVE_ENEMY", size=(120, 12), origin=(60, 0), frames=["remove", "place"])
def remove_enemy(frame):
    return plate((120, 12), "Remove with the left key" if frame == "remove" else "Choose where it goes", "plum")


# The tag over the party bar's front row while the party is away on an expedition.
@WINDOW_ITEM.animation(21, "RESWINDOW_SEARCH_NOW", size=(48, 11))
def search_now(frame):
    return plate((48, 11), "Away", "sea")
