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


# A companion's equipment slots: free, taken by an accessory, taken by a weapon.
@WINDOW_ITEM.animation(22, "RESWINDOW_EQUIP_SLOT", size=(18, 12), frames=["free", "accessory", "weapon"])
def equip_slot(frame):
    ramp = {"free": "stone", "accessory": "sky", "weapon": "ember"}[frame]
    pip = Picture((18, 12)).rect(1, 1, 16, 10, f"{ramp}0", radius=3).rect(2, 2, 14, 8, f"{ramp}2", radius=2)
    return pip if frame == "free" else pip.rect(5, 4, 8, 4, f"{ramp}4", radius=1)


# The pointer from the equipment panel to the row of the companion who wears it.
@WINDOW_ITEM.animation(23, "RESWINDOW_EQUIP_BALLOON", size=(7, 9))
def equip_balloon(frame):
    return Picture((7, 9)).polygon([(6, 0), (6, 8), (0, 4)], "sand0").polygon([(5, 2), (5, 6), (2, 4)], "sand3")


# The five pips of a value's rank in the monster book: empty, lit, and all five lit.
@WINDOW_ITEM.animation(17, "RESWINDOW_PARAM_LV", size=(12, 8), frames=["empty", "lit", "full"])
def param_lv(frame):
    ramp = {"empty": "stone", "lit": "gold", "full": "rose"}[frame]
    return Picture((12, 8)).rect(0, 0, 12, 8, f"{ramp}0", radius=2).rect(1, 1, 10, 6, f"{ramp}3", radius=2)


# A padlock beside the level of a companion who has reached its limit.
@COM.animation(36, "RESCOM_SEB_LOCK_MARK", size=(9, 11))
def lock_mark(frame):
    return Picture((9, 11)).rect(2, 0, 5, 6, "steel0", radius=2).rect(3, 1, 3, 5, "clear").rect(
        0, 4, 9, 7, "gold0", radius=1).rect(1, 5, 7, 5, "gold3").rect(4, 6, 1, 3, "gold0")


# Behind the head of the equipment list: a shelf for the companion's slots.
@WINDOW_ITEM.animation(7, "RESWINDOW_EQUIP_BACK", size=(204, 18))
def equip_back(frame):
    return Picture((204, 18)).rect(0, 0, 204, 18, "sand1", radius=3).rect(1, 1, 202, 16, "sand3", radius=3).rect(
        96, 2, 1, 14, "sand1")
