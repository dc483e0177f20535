"""How a creature's image is laid out, and the animations that every species shares.

A species has one sheet of eight 80 x 60 cells, declared with `creature`. The animations below only name a cell, and
the game puts the species' own sheet in their place. It also mirrors cells for the other two directions, and draws the
shadow, so a painter draws neither.

    front   step        attack        hurt      all facing the lower left (+y): wild creatures fight facing this way
    back    back_step   back_attack   sleep     facing the upper right, as companions fight; `sleep` faces the front

`step` is the other half of a walk, which also serves as the idle bounce. In `attack` the creature lunges on the spot:
the animation moves it. Companions in battle are seen from behind at double size, so the back view needs care.

A creature stands with its lowest pixel on the cell's bottom row, about the middle column (`standing` does that). The
marks over its head assume a height of 20 pixels for a small one, 32 for a medium one and 54 for a large one. Portraits
show only 30 x 30 pixels: the middle of the bottom of the cell, or 20 pixels higher for a large creature.
"""
from tools.content.art import *

CELL = (80, 60)
POSES = ["front", "step", "attack", "hurt", "back", "back_step", "back_attack", "sleep"]
COLUMNS = 4


def creature(index, name, draw=None):
    """Declares a species' sheet, and can decorate a painter of its poses. Saves hold `index`, from 0 to 299."""
    return ENEMY.sheet(index, name, cell=CELL, origin="bottom", columns=COLUMNS, cells=POSES, draw=draw)


def standing(model):
    """Renders a model that stands on the origin, with its lowest pixel on the bottom row of the cell."""
    picture = render(model)
    return picture.anchored(picture.origin[0], int(picture.mask.any(axis=1).nonzero()[0].max()) + 1)


def pose(name):
    row, column = divmod(POSES.index(name), COLUMNS)
    return region(0, column * CELL[0], row * CELL[1], CELL, "bottom")


# The shadow hangs from the creature's position, and the feet overlap its top. Frame 0 is never shown.
SHADOWS = [Sprites(1, size, draw=Picture(size).ellipse(0, 0, *size, "shadow"))[0]
           for size in [(14, 5), (22, 6), (36, 8)]]
ENEMY.animation(0, "RESENEMY_SEB_SHADOW", lines=[[SHADOWS[0], *SHADOWS]])

# ---- On the island, on expeditions and in windows. Here the feet sink a little into the shadow.


def afoot(name, mirrored=False):
    return (pose(name).flipped() if mirrored else pose(name)).at(0, 2)


#: The two steps of each direction: up is the upper right, and right the lower right.
FACING = {"UP": [afoot("back"), afoot("back_step")], "RIGHT": [afoot("front", True), afoot("step", True)],
          "DOWN": [afoot("front"), afoot("step")], "LEFT": [afoot("back", True), afoot("back_step", True)]}
DIRECTIONS = list(FACING)

for number, direction in enumerate(DIRECTIONS):
    ahead, left, right = (FACING[DIRECTIONS[(number + turn) % 4]][0] for turn in (0, -1, 1))
    ENEMY.animation(1 + number, f"WALK_{direction}", lines=[hold(FACING[direction], 4)])
    ENEMY.animation(5 + number, f"LOOK_{direction}", lines=[hold([ahead, left, ahead, right, ahead], 5)])

# Working a field or a tree on the island: it faces the viewer and paws at the ground three times.
ENEMY.animation(9, "HARVEST", lines=[hold([afoot("front"), afoot("attack")] * 3, 4)])

ENEMY.animation(18, "SEARCH_DASH_LEFT", lines=[hold(FACING["DOWN"], 2)])
ENEMY.animation(19, "SEARCH_DASH_RIGHT", lines=[hold(FACING["RIGHT"], 2)])

HOP = [0, 0, -3, -6, -8, -9, -8, -6, -3, 0, 0, 0]
for index, name, direction in [(32, "LVUP", "RIGHT"), (39, "LVUP_LEFT", "DOWN")]:
    ENEMY.animation(index, name, lines=[[FACING[direction][y < 0].at(0, y) for y in HOP]])
# The companion's joy beside the leader in the announcements of the island's events: hops towards the viewer.
ENEMY.animation(34, "JOY", lines=[[FACING["DOWN"][y < 0].at(0, y) for y in HOP + HOP]])

# The marker is the food icon, which the game draws and moves out of a larger creature's way.
ENEMY.animation(37, "MAP_EAT", lines=[hold([afoot("front"), afoot("attack")] * 3, 4),
                                      [marker(-20, -11, (16, 16))] * 20])

#: A "z", a "zZ" and a "zZZ" that rise to the upper right of a sleeper. They also show over the roof of its house.
SNORE_Z = grid("0000 0440 .00. 0440 0000", ramp="snow")


@Sprites(3, size=(14, 14), label="snore")
def SNORE(count):
    zeds = Picture((14, 14))
    for number in range(count + 1):
        zeds.paste(SNORE_Z if number == 0 else SNORE_Z.scaled(1), 1 + 4 * number, 9 - 4 * number)
    return zeds
ENEMY.animation(38, "MAP_SLEEP", lines=[afoot("sleep"), hold([sprite.at(4, -30) for sprite in SNORE], 8)])

# ---- In battle. Line 0 holds the cues and line 1 the body, whose foot is also where thrown bait starts.

# A hit throws a companion back along the diagonal, but a foe only up: the last of three foes stands with no more
# room at the stage's right edge than its standing pose takes.
SIDES = {
    "player": dict(stand=pose("back"), step=pose("back_step"), attack=pose("back_attack"), hurt=pose("back_step"),
                   away=[pose("front"), pose("step")], forward=1, thrown_sideways=True),
    "enemy": dict(stand=pose("front"), step=pose("step"), attack=pose("attack"), hurt=pose("hurt"),
                  away=[pose("back"), pose("back_step")], forward=-1, thrown_sideways=False),
}


def battle_motions(side, stand, step, attack, hurt, away, forward, thrown_sideways):
    def moved(sprite, distances):
        """A frame for each distance towards the opponent."""
        return [sprite.at(2 * forward * distance, -forward * distance) for distance in distances]

    def thrown(sprite, distances):
        """A frame for each distance that a hit throws it back, a negative distance towards the opponent."""
        return moved(sprite, distances) if thrown_sideways else [sprite.at(0, d) for d in distances]

    def motion(name, body, cues=()):
        ENEMY.animation(AUTO, f"{side}_{name}", lines=[[CUE if i in cues else None for i in range(len(body))], body])

    motion("wait", hold([stand, step], 8))
    motion("attack", moved(step, [-1, -2, -2, -2]) + moved(attack, [2, 5, 6, 6, 6]) + moved(stand, [3, 1, 0]), [6])
    motion("critical_attack", moved(step, [-1, -2, -3, -4, -3, -4, -3, -4]) + moved(attack, [2, 7, 9, 9, 9, 9])
           + moved(stand, [5, 2, 0]), [10])
    motion("damage", thrown(hurt, [-2, -3, -3, -2, -2, -1]) + thrown(stand, [-1, 0]))
    motion("critical_damage", thrown(hurt, [-3, -6, -5, -6, -5, -6, -4, -3, -2]) + thrown(stand, [-1, 0]))
    motion("defence", moved(step, [-1] * 8))
    motion("evade", [stand.at(-forward * x, 0) for x in [4, 8, 10, 10, 10, 8, 4, 0]])
    motion("eat", hold([stand, attack, stand, attack, stand, attack, stand], 3), [3])
    motion("skill", hold([step, stand, step], 2) + moved(attack, [1] * 8) + [stand], [6])
    motion("escape", hold(away * 5, 2), range(20))
    motion("change_forward", hold([stand, step] * 2, 2), range(8))
    motion("reverse_wait", hold(away, 4), range(8))
    motion("turn", hold([stand, stand.flipped(), away[0], away[0].flipped()], 2))


for side, sprites in SIDES.items():
    battle_motions(side, **sprites)
