"""The trophies' icons: a medal on a ribbon, its metal by how hard it is to win, and an emblem of what won it."""
import numpy as np

from content.art.expedition import TROPHIES
from tools.content.art import *

BRONZE, SILVER, GOLD = "ember", "steel", "gold"


def medal(metal, emblem, ribbon="red"):
    tails = Model(hull([(x, -1, 4), (x + 3 * np.sign(x), -1, 4), (x + 5 * np.sign(x), -1, 11), (x + 2 * np.sign(x), -1, 11),
                        (x + 2 * np.sign(x), -2, 8)], ribbon, stripes("x", 2, 1)) for x in (-1.4, 1.4))
    disc = cylinder((0, -1, 0), (0, 1, 0), 7, metal).stain(cylinder((0, -1.2, 0), (0, 1.2, 0), 5.6, f"{metal}+1"))
    rim = ring((0, 0, 0), 6.6, .6, f"{metal}-1").pitch(90)
    return render(Model(tails.move(z=1), disc, rim, emblem.scale(1.1).move(y=2.2) if emblem else None), FRONT)


EMBLEMS = {
    "first_catch": (BRONZE, ball((0, 0, 0), 2.4, "red+1") + ball((-1.6, 0, 1.6), 1.6, "red+1") + ball((1.6, 0, 1.6), 1.6, "red+1")),
    "rich": (SILVER, Model(cylinder((0, 0, z), (0, 0, z + 1.2), 3, "gold+1") for z in (-3, -1.6, -.2, 1.2))),
    "explorer": (SILVER, ring((0, 0, 0), 3.2, .5, "coal").pitch(90) + limb((0, 0, -3), (0, 0, 3), .6, "red+1")),
    "small_herd": (BRONZE, Model(ball((x, 0, z), 1.2, "coal+1") for x, z in [(-2.4, -1), (0, 1.6), (2.4, -1)])),
    "full_house": (SILVER, box((-3, -.5, -3), (3, .5, 1), "plaster+1") + hull([(-4, 0, 1), (4, 0, 1), (0, 0, 4.4),
                                                                              (0, -.6, 2)], "red")),
    "ram_tamer": (SILVER, ring((0, 0, 0), 2.4, .9, "sand+1").pitch(90) + limb((-2.4, 0, 0), (-3.6, 0, -3), .8, "sand+1")),
    "gull_rock_explored": (GOLD, hull([(-4, 0, -4), (4, 0, -4), (1, 0, 2), (-2, 0, 3), (0, -.6, 0)], "stone")
                           + limb((-2, 0, 3.6), (0, 0, 2.8), .4, "plaster+1") + limb((0, 0, 2.8), (2, 0, 3.6), .4,
                                                                                        "plaster+1")),
    "well_dressed": (BRONZE, chain([(-3, 0, 2), (0, 0, 1), (3, 0, 2), (2, 0, -3)], .9, "sky+1", stripes("x", 2, 1))),
    "sky_sailor": (GOLD, hull([(0, 0, 4), (1.6, 0, 0), (0, 0, -4), (-1.6, 0, 0), (0, -.6, 0)], "plaster+1").roll(30)),
    "root_and_branch": (GOLD, hull([(0, 0, 4), (2.6, 0, 0), (0, 0, -4), (-2.6, 0, 0), (0, -.8, 0)], "leaf+1").roll(-30)
                        + limb((0, 0, -4), (1, 0, -5), .4, "wood")),
    "fire_tamer": (GOLD, ball((0, 0, -1), (2.6, 1, 2.6), "ember+1") + cone((0, 0, 0), (0, 0, 4.6), 2, "ember+1")
                   + ball((0, -.4, -1), (1.2, 1, 1.4), "gold4"), "plum"),
    "sightseer": (BRONZE, ball((0, 0, 0), (3.4, .6, 2), "plaster+1") + ball((0, -.4, 0), 1.3, "sky-1")),
    "medal_keeper": (SILVER, hull([(0, 0, 4)] + [(3.8 * np.sin(a), 0, 3.8 * np.cos(a)) for a in np.linspace(1.26, 5.03, 4)]
                                  + [(0, -.8, 0)], "gold+1")),
    "collector": (BRONZE, cylinder((0, 0, -3), (0, 0, 1.6), 2.6, "teal+1") + cylinder((0, 0, 1.6), (0, 0, 2.8), 2.9, "wood")),
    "busy_harbour": (SILVER, limb((0, 0, -3), (0, 0, 3), .6, "coal+1") + ring((0, 0, 3.6), .9, .4, "coal+1").pitch(90)
                     + chain([(-3, 0, -1), (-2, 0, -3), (0, 0, -3.6), (2, 0, -3), (3, 0, -1)], .5, "coal+1")),
    "town_planner": (GOLD, Model(box((x - 1.2, -.5, -3), (x + 1.2, .5, -3 + h), "plaster+1") for x, h in
                                 [(-2.6, 3), (0, 6), (2.6, 4)]), "blue"),
    "perfect_trails": (GOLD, Model(ball((x, 0, z), (1, .6, 1.5), "soil+1") for x, z in [(-2, -2.6), (1, -.6), (-1, 1.6),
                                                                                      (2, 3.4)]), "leaf"),
    "veteran": (SILVER, limb((-3, 0, -3), (3, 0, 3), .7, "steel+1") + limb((3, 0, -3), (-3, 0, 3), .7, "steel+1")),
    "trophy_hunter": (GOLD, cylinder((0, 0, 0), (0, 0, 3.4), (1.4, 3), "gold+1") + limb((0, 0, -3), (0, 0, 0), .6, "gold+1")
                      + box((-2, -.5, -3.6), (2, .5, -2.6), "wood"), "blue"),
    "grand_view": (SILVER, hull([(-4, 0, -3), (4, 0, -3), (1, 0, 3), (0, -.6, 0)], "stone+1").stain(
        hull([(.2, 0, 2), (1.8, 0, 2), (1, 0, 3.4), (1, -.8, 2.6)], "snow+1")), "teal"),
    "model_island": (GOLD, ball((0, 0, -3), (4.6, 1, 1.6), "sand+1") + chain([(0, 0, -2), (.6, 0, 1), (1.6, 0, 3.4)], .5,
                                                                                "bark")
                     + Model(limb((1.6, 0, 3.4), (1.6 + 3 * np.cos(a), 0, 3.4 + 2 * np.sin(a)), .6, "leaf+1")
                             for a in (.3, 1.6, 2.9)), "teal"),
    "keeper_of_lamps": (GOLD, cylinder((0, 0, -4), (0, 0, 1), (1.8, 1.2), "plaster+1", stripes("z", 2, 1))
                        + ball((0, 0, 2.4), 1.5, "gold4") + cone((0, 0, 3.4), (0, 0, 5), 1.6, "red"), "plum"),
}


@TROPHIES.cell("locked", at=(0, 0))  # The game draws cell 0 for every trophy not yet won.
def locked():
    shackle = ring((0, 0, 3), 3.6, 1.1, "steel+1").pitch(90, (0, 0, 3)).above(3)
    body = box((-5.4, -1.6, -6), (5.4, 1.6, 3), "gold", courses) + ball((0, 1.8, -1.4), (1.1, .5, 1.8), "coal")
    return render(body + shackle, FRONT)


for _name, (_metal, _emblem, *_ribbon) in EMBLEMS.items():
    TROPHIES.cell(_name, draw=lambda metal=_metal, emblem=_emblem, ribbon=_ribbon: medal(metal, emblem, *ribbon))
