"""The leader's survival tools. Research finds them, and points raise their level."""
from tools.content.schemas.common import Bounds, Cost, frames_fault, given
from tools.content.tables import *

#: The game takes the first tool found of each ability.
ABILITIES = [
    "none",  # Only its bonuses count.
    "fell",  # Clears trees on expeditions.
    "break_rock",  # Clears rocks on expeditions, and gives builders a hammer.
    "dig",  # Digs for caskets.
    "sleep",  # `value` is the HP (and a quarter as much MP) that a rest gives the party, in place of 5.
    "grow",  # `value` is the experience that watering gives an area.
    "cook",  # `value` is the percentage of hunger that a meal fills, in place of 30.
    "harvest",  # Cuts grass on expeditions.
    "carry",  # The cart, which brings caskets home.
    "endure",  # `value` is added to the 300 for which a meal lasts on an expedition.
    "sail",  # Opens the world chart.
    "recycle",  # Demolition gives back half the wood.
    "balloon",  # The leader flies between islands.
    "relocate",  # Buildings can be moved.
    "level_limit",  # `value` is the highest level of companions, in place of 20.
    "fast_travel",  # Three levels, each sailing faster.
    "flier",  # The leader rides the winged mascot between islands.
]

LEVEL = Record(
    upgrade=Cost(),  # From this level to the next.
    durability=Int(-1, default=-1),  # Uses until it breaks and must be repaired at home; -1 never wears.
    # ["speed", n] adds to every resident's work strength; ["yield", least, most] to each harvest that uses this tool.
    bonuses=List(Command({"speed": (0, dict(amount=Int(0))), "yield": (1, dict(least=Int(0), most=Int(0)))}),
                 default=[]),
    value=Bounds(default=[0, 0]),  # See ABILITIES.
)

tools = Table("tools", ids=DENSE, columns=dict(
    name=Text(),
    order=Int(default=0),  # In lists, the lowest first.
    icon=CellRef(art.COM, "tool_icons"),
    # The leader's pose at work with it: hatchet, build, fishing, shovel, sickle, water or net; or sleep or eat.
    pose=AnimationRef(art.BODY, none=-1),
    ability=Enum(ABILITIES),
    unused=Int(0, 0, default=0),
    description=Text(),
    levels=List(LEVEL, size=(1, None)),
))

#: The frame at which the research report shows a pose.
REPORT_FRAMES = {26: 44, 38: 37, 14: 21, 12: 17, 13: 19, 25: 12, 9: 12}


@tools.row_rule
def levels_suit_the_ability(row, content):
    ability = row.ability.name
    if ability == "fast_travel" and len(row.levels) != 3:
        yield row.fault("levels", "fast_travel has three levels")
    if ability in ("sleep", "cook") and row.pose == -1:
        yield row.fault("pose", f"residents {ability} in this tool's pose, so it needs one")
    for level in row.levels:
        if level.durability == 0:
            yield row.fault("levels", "a durability of 0 would break at once: write -1 for a tool that never wears")
        if ability == "level_limit" and not 20 < level.value.least == level.value.most <= 99:
            yield row.fault("levels", "a level limit is one number from 21 to 99, written twice")
        if ability == "cook" and level.value.least < 1:
            yield row.fault("levels", "a meal must fill some hunger")
    yield from frames_fault(row, "pose", REPORT_FRAMES.get(row.pose, 0) + 1, "the research report shows its last")


@tools.row_rule
def values_rise_with_the_level(row, content):
    if row.ability.name in {"sleep", "grow", "endure", "level_limit", "fast_travel"}:
        values = [level.value.least for level in row.levels]
        if values[0] < 1:
            yield row.fault("levels", f"the value of a {row.ability.name} tool must be above 0")
        if any(later < earlier for earlier, later in zip(values, values[1:])):
            yield row.fault("levels", "a later level gives less than an earlier one")


@tools.rule
def every_tool_can_be_found(rows, content):
    found = given(content, "tool")
    for row in rows:
        if row.id not in found:
            yield row.fault(None, "no research finds it")
