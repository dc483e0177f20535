"""How people are laid out, and the poses that residents and guests share.

A person is a head sheet and a body sheet, which a row of the residents table combines freely. Every cell's origin is
the spot between the feet, so model the whole figure standing on the origin, and render its head into one sheet and the
rest into the other. A figure is about 24 pixels tall with a large head: badges and balloon baskets show only what lies
from 22 to 8 pixels above the feet, which must be the face. The body has its own small shadow.

The directions are those of the island: `up` faces the upper right, `right` the lower right, `down` the lower left
(+y) and `left` the upper left. The game cannot mirror a walk, so all four are drawn. Work and rest face `down`; the
poses named ..._RIGHT are their mirror images. Tools and other props are shared by everyone (props.py).
"""
from content.art.people import props
from tools.content.art import *

DIRECTIONS = ["up", "right", "down", "left"]

#: `happy` laughs and `asleep` has its eyes shut; both face down. `lying` is `asleep` on a pillow, as low for the tall
#: as for the short.
HEADS = [*DIRECTIONS, "happy", "asleep", "lying"]
HEAD_CELL, HEAD_ORIGIN, HEAD_SLOT = (24, 24), (12, 29), 0

#: Each direction stands, then steps with the left and with the right foot. The rest face down: `raise` has both hands
#: over the near shoulder and `strike` both forward and low, about a tool's handle; `cheer` has both arms up; `hold`
#: offers something at chest height; `sit` is on the ground, with the neck SEAT pixels lower. `cheer_hands` is only the
#: hands and forearms of `cheer`, which are drawn over the head, so that a hat's brim does not hide them.
BODIES = [f"{direction}{step}" for direction in DIRECTIONS for step in ("", "_step1", "_step2")]
BODIES += ["raise", "strike", "cheer", "hold", "sit", "cheer_hands"]
BODY_CELL, BODY_ORIGIN, BODY_SLOT = (24, 24), (12, 19), 1
SEAT = 3
COLUMNS = 6


def head(name, draw=None):
    """Declares a head sheet, and can decorate a painter of HEADS."""
    return HEAD.sheet(AUTO, name, cell=HEAD_CELL, origin=HEAD_ORIGIN, columns=COLUMNS, cells=HEADS, draw=draw)


def body(name, draw=None):
    """Declares a body sheet, and can decorate a painter of BODIES."""
    return BODY.sheet(AUTO, name, cell=BODY_CELL, origin=BODY_ORIGIN, columns=COLUMNS, cells=BODIES, draw=draw)


def _cell(slot, number, size, origin):
    return region(slot, number % COLUMNS * size[0], number // COLUMNS * size[1], size, origin)


def figure(body=None, head="down", y=0, nod=0, behind=None, before=None, mark=None, food=None):
    """One frame, as what its lines show: a marker, a prop, the body, the head, the hands of a cheer, a prop, and the
    food in the hand."""
    body_sprite = body and _cell(BODY_SLOT, BODIES.index(body), BODY_CELL, BODY_ORIGIN).at(0, y)
    head_sprite = _cell(HEAD_SLOT, HEADS.index(head), HEAD_CELL, HEAD_ORIGIN).at(0, y + nod + SEAT * (body == "sit"))
    hands = body == "cheer" and _cell(BODY_SLOT, BODIES.index("cheer_hands"), BODY_CELL, BODY_ORIGIN).at(0, y) or None
    return mark, behind, body_sprite, head_sprite, hands, before, food


def pose(index, name, frames, mirror=None):
    """`mirror` is the index of the pose's mirror image, which must be one that the game flips."""
    animation = BODY.animation(index, name, lines=[list(line) for line in zip(*frames)])
    if mirror:
        BODY.mirrored(mirror, f"{name}_RIGHT", of=animation)


def swimmer(direction, beat):
    return figure(head=direction, y=7 + beat, before=props.RIPPLE[beat])


for number, direction in enumerate(DIRECTIONS):
    name = direction.upper()
    glances = [DIRECTIONS[(number + turn) % 4] for turn in (0, -1, 0, 1, 0)]
    steps = [figure(direction + step, direction, nod=-bool(step)) for step in ("", "_step1", "", "_step2")]
    pose(number, f"WALK_{name}", hold(steps, 3))
    pose(4 + number, f"LOOK_{name}", hold([figure(direction, glance) for glance in glances], 5))
    pose(17 + number, f"SWIM_WALK_{name}", hold([swimmer(direction, beat) for beat in (0, 1)], 6))
    pose(21 + number, f"SWIM_LOOK_{name}", hold([swimmer(glance, i % 2) for i, glance in enumerate(glances)], 5))
    pose(27 + number, f"RAFT_{name}",
         hold([figure(direction, direction, y=bob - 2, behind=props.RAFT[number % 2].at(0, bob)) for bob in (0, 1)], 6))
pose(31, "RAFT_SIDE", hold([figure("right", "right", y=bob - 2, behind=props.RAFT[1].at(0, bob)) for bob in (0, 1)], 6))


def work(tool, swings, shown=0):
    """Swings of twelve frames. Work that lasts loops after the first; a finish plays them all.

    The research report pictures a new tool by frame `shown` of its pose, in a box that cuts off what is raised over
    the head or struck down to the feet: in that frame the tool is held up in front of the chest, larger, to be seen.
    Where that is the first frame, work that lasts loops back past it, so that it shows only as the work begins."""
    raised, struck, held = tool or (None, None, None)
    frames = ([figure("raise", behind=raised)] * 8 + [figure("strike", nod=1, before=struck)] * 4) * swings
    if tool:
        frames[shown] = figure("hold", before=held)
    frames[12] = (loop_to(1 if tool and shown == 0 else 0), *frames[12][1:])
    return frames


pose(9, "HATCHET", work(props.HATCHET, 2, shown=12), mirror=32)
pose(10, "BUILD", work(props.HAMMER, 3))
BODY.mirrored(34, "HAMMER_RIGHT", of=BODY.at(10))
pose(11, "HARVEST", work(None, 3) + [figure("hold")] * 4 + [figure("cheer", "happy")] * 8, mirror=33)
pose(12, "FISHING", work(props.ROD, 2, shown=17), mirror=35)
pose(13, "SHOVEL", work(props.SHOVEL, 3, shown=19), mirror=41)
pose(14, "SICKLE", work(props.SICKLE, 2, shown=21), mirror=44)
pose(16, "WATER", work(props.WATERING_CAN, 2), mirror=45)
pose(25, "NET", work(props.NET, 2, shown=12))

JUMP = [0, 0, -3, -6, -7, -7, -6, -3, 0, 0, 0, 0]
pose(15, "JOY_JUMP", [figure("cheer" if y else "down", "happy", y=y) for y in JUMP], mirror=42)
pose(43, "CASKET_OPEN", [figure("strike", nod=1), figure("cheer", "happy")], mirror=36)
pose(37, "TALK_WAIT", hold([figure("down"), figure("down", nod=1)], 10), mirror=50)
pose(52, "PASS", [figure("left_step1", "left", nod=1)])
# A passenger let down from a helicopter, holding on above.
pose(8, "HANG", hold([figure("cheer", "down"), figure("cheer", "down", nod=1)], 4))


def meal(fire):
    """The game draws the food icon at its marker, and by night a glow of strength u / 2 at the other."""
    glow = marker(-14, -4, u=400, kind=-100) if fire else None
    return [figure("sit", "happy" if i >= 32 else "down", nod=i // 4 % 2, mark=glow,
                   before=props.CAMP_FIRE[i // 4 % 2] if fire else None,
                   food=marker(-14, -15, (16, 16)) if i < 32 else None) for i in range(40)]


pose(38, "EAT", meal(fire=True), mirror=39)
pose(46, "PLANE_EAT", meal(fire=False), mirror=47)

pose(49, "NORMAL_SLEEP", hold([figure("sit", "asleep", nod=i % 2, before=props.SNORE[i]) for i in range(3)], 8))
# The game draws this one 7 pixels lower than it says.
pose(26, "SLEEP", hold([figure(None, "lying", y=-1, behind=props.BEDROLL[0].at(0, -7),
                               before=props.SNORE[i % 3].at(0, -7)) for i in range(6)], 8))

pose(40, "CAUGHT", hold([figure("cheer" if i else "down", before=props.CAGE[i]) for i in range(2)], 6))
pose(48, "ACCIDENT_BODY", [figure("sit", "asleep", behind=props.DRIFTWOOD[0])] * 4)
