"""What the party meets along a course: what stands there, and what the expedition does when it arrives.

`found` runs on arrival; then, if the party's tools pass every `check`, `passed` runs, and otherwise `failed`.
"""
from tools.content.schemas.common import POINTS
from tools.content.tables import *

AT = dict(x=Short(default=0), y=Short(default=0))

SHOWN = List(Command({
    "mystery": (0, {}),
    "buried": (1, {}),
    "rock": (2, {}),
    "wood": (3, {}),
    "creature": (4, dict(species=Ref("species"), **AT)),
    "captive": (5, dict(resident=Ref("residents"), **AT)),
    "growth": (6, {}),  # Shows the area's level.
    "casket": (7, AT),
    "healing_spot": (8, {}),
    "nothing": (9, {}),
    "grass": (10, {}),
    "cave": (11, {}),
    "mascot": (12, AT),
    "resident": (13, dict(resident=Ref("residents"), **AT)),
    "wooden_casket": (14, AT),
}), default=[])

#: The tool must be found and unbroken; for digging and breaking its level must also reach the area's rank.
CHECKS = List(Command({kind: (code, dict(tool=Ref("tools"))) for code, kind in
                       enumerate(["dig", "break", "grow", "sleep"])}), default=[])

EMOTIONS = ["tear", "heart", "question", "surprise", "meat", "cross", "glasses", "impact"]
REWARD = Enum({"points": 0, "item": 1, "equipment": 2, "building": 3, "money": 4})
#: What a reward of each kind names: a row, or for money the amount.
REWARDED = {"item": Ref("consumables"), "equipment": Ref("equipment"), "building": Ref("chip_models"), "money": Int(1),
            "group": Ref("groups"), "research": Ref("research")}

SCRIPT = List(Command({
    "emotion": (0, dict(icon=Enum(EMOTIONS))),
    "wait": (1, dict(updates=Int(0))),
    "ambush": (2, {}),
    "search_ground": (3, {}),
    "dig_casket": (4, {}),
    "event_battle": (5, dict(group=Ref("groups"))),
    "free_captive": (6, {}),
    "resident_talks": (7, dict(resident=Ref("residents"), talk=Ref("talks"))),
    "rescue": (8, dict(message=Ref("event_messages"), resident=Ref("residents"))),  # Brings a resident home.
    "call_event": (9, dict(event=Ref("events"))),  # Starts a fixed event, and the guide's remark that goes with it.
    "end_expedition": (10, {}),
    "dig": (11, {}),
    "hammer": (12, {}),
    "hatchet": (13, {}),
    "use_growth_item": (14, {}),
    "skip_growth_item": (15, {}),
    "flying_object": (16, dict(object=Int(0))),
    # Opens the event's casket, which holds this: a creature of a group comes out to fight. Points are
    # ["special_casket", "points", "wood", 2, 5].
    "special_casket": (17, dict(kind=Enum({**REWARD.numbers, "group": 5, "research": 6}),
                                what=Switch("kind", {"points": Enum(POINTS), **REWARDED}),
                                least=Int(0, default=0), most=Int(0, default=0))),
    "creature_talks": (18, dict(talk=Ref("talks"), group=Ref("groups"))),
    "sleep": (19, {}),
    "use_item": (20, dict(tool=Ref("tools"), wear=Int(1, default=1))),  # Wears the tool, if it is not broken.
    "battle": (21, {}),
    "ignore": (22, {}),
    "detour": (23, {}),
    "cut_grass": (24, {}),
    "achievement": (25, {}),
    "talk": (26, dict(talk=Ref("talks"))),
    # A casket that the party takes home: ["keep_points", "points", "food", 3] or ["keep_reward", "item", "salve"].
    "keep_points": (27, dict(kind=Enum({"points": 0}), point=Enum(POINTS), amount=Int(1))),
    "keep_reward": (27, dict(kind=Enum({name: code for name, code in REWARD.numbers.items() if code}),
                             what=Switch("kind", REWARDED))),
}), default=[])

search_events = Table("search_events", ids=SPARSE, columns=dict(
    once=Flag(default=True),  # Otherwise it can happen on every expedition.
    shown=SHOWN,
    found=SCRIPT,
    checks=CHECKS,
    passed=SCRIPT,
    failed=SCRIPT,
))


#: Fixed events that only a course starts, by a `call_event` line: the mascot tells of what stands on the trail, and
#: once the study is open the remark that follows it comes too.
CALLED = {"EV_HEAL_SPOT_ADD_TALK": "EV_HEAL_SPOT_MOKIRAN", "EV_BREAK_STONE_ADD_TALK": "EV_BREAK_STONE_MOKIRAN",
          "EV_BREAK_WOOD_ADD_TALK": "EV_BREAK_WOOD_MOKIRAN", "EV_BREAK_GLASS_ADD_TALK": "EV_BREAK_GLASS_MOKIRAN",
          "EV_SHOVEL_ADD_TALK": "EV_SHOVEL_MOKIRAN", "EV_GROW_ADD_TALK": "EV_GROW_MOKIRAN"}


@search_events.rule
def what_the_trail_calls_is_called(rows, content):
    """A talk of those events is seen only where a course's event calls it; the balloon's and the study's only where
    an expedition finds the project or the building."""
    from tools.content.schemas.common import FIND_COLUMNS
    from tools.content.schemas.events import FIXED
    from tools.content.schemas.research import research
    if "events" not in content.tables:
        return
    lines = [line for row in rows for column in ("found", "passed", "failed") for line in getattr(row, column)]
    called = {int(line.event) for line in lines if line.do.name == "call_event"}
    for first, remark in CALLED.items():
        for name in (first, remark):
            event = content.by_id("events", FIXED[name])
            if event is not None and event.script and FIXED[first] not in called:
                yield event.fault("script", f"no course's event calls {first.lower()[3:]}, so nobody sees this")
    balloon = content.by_id("events", FIXED["EV_GET_BALLOON_RESEARCH"])
    if balloon is not None and balloon.script and "courses" in content.tables:
        found = [int(find.what) for course in content["courses"] for column in FIND_COLUMNS
                 for find in getattr(course, column) if find.kind.name == "research"]
        found += [int(line.what) for line in lines if line.do.name == "special_casket" and line.kind.name == "research"]
        if research.fixed["RESEARCH_BALLOON"] not in found:
            yield balloon.fault("script", "no expedition finds the balloon's project, so nobody sees this")
    # The plans of a study, found in a casket on the way.
    house = content.by_id("events", FIXED["EV_RESEARCH_HOUSE_OK"])
    if house is not None and house.script and "courses" in content.tables and "chip_models" in content.tables:
        studies = {int(row.id) for row in content["chip_models"] if row.kind.name == "research"}
        found = {int(find.what) for course in content["courses"] for column in FIND_COLUMNS
                 for find in getattr(course, column) if find.kind.name == "building"}
        found |= {int(line.what) for line in lines if line.do.name == "special_casket" and line.kind.name == "building"}
        found |= {int(drop.what) for row in (content["species"] if "species" in content.tables else [])
                  for drop in row.drops if drop.kind.name == "building"}
        if not studies & found:
            yield house.fault("script", "no expedition finds a study's plans, so nobody sees this")


@search_events.rule
def the_filler_can_come_again(rows, content):
    """Where a course has too few events of its own, the expedition fills the gaps with search event 0, however often
    it has run."""
    filler = content.by_id("search_events", 0)
    if filler is None:
        yield rows[0].fault("id", "search event 0 fills the gaps between a course's events, so it must exist")
    elif filler.once:
        yield filler.fault("once", "search event 0 fills the gaps on every expedition: write once = false")


@search_events.row_rule
def lines_find_what_they_act_on(row, content):
    kinds = [line.do.name for line in row.shown]
    for column in ["found", "passed", "failed"]:
        for line in getattr(row, column):
            name = line.do.name
            if name == "special_casket" and not {"casket", "wooden_casket"} & set(kinds):
                yield row.fault(column, "special_casket opens the event's casket: show a casket or a wooden_casket")
            if name == "flying_object" and line.object >= len(kinds):
                yield row.fault(column, f"flying_object {line.object}: the event shows only {len(kinds)} objects")
            # The run ends before the event does, so it is met again on the next expedition, for ever unless a check
            # lets the party pass.
            if name == "end_expedition" and (column != "failed" or not row.checks):
                yield row.fault(column, "end_expedition belongs in `failed`, after checks that a party can pass")


#: The lines that clear the way with a tool, and what a tool must be able to do for it.
TOOL_LINES = {"hatchet": "fell", "hammer": "break_rock", "dig": "dig"}


@search_events.row_rule
def tools_clear_the_way_only_where_checked(row, content):
    """The party swings a tool only where it has one: such a line runs in `passed`, after a check of a tool that can do
    the work, or the party clears with a tool that it may not hold, as its talk says it cannot."""
    abilities = set()
    if "tools" in content.tables:
        for check in row.checks:
            tool = content.by_id("tools", int(check.tool))
            if tool is not None:
                abilities.add(tool.ability.name)
    for column in ["found", "passed", "failed"]:
        for line in getattr(row, column):
            ability = TOOL_LINES.get(line.do.name)
            if ability is None:
                continue
            if column != "passed":
                yield row.fault(column, f"{line.do.name} swings a tool: put it in `passed`, after a check of the tool")
            elif "tools" in content.tables and ability not in abilities:
                yield row.fault(column, f"{line.do.name} swings a tool: check first for one that can {ability}")


@search_events.rule
def every_line_is_used(rows, content):
    """The campaign uses every kind of object, check and line that an expedition event can have."""
    lines = {(column, line.do) for row in rows for column in ["shown", "checks", "script"]
             for line in (getattr(row, column) if column != "script" else [*row.found, *row.passed, *row.failed])}
    for column, listed in [("shown", SHOWN), ("checks", CHECKS), ("script", SCRIPT)]:
        used = {int(do) for used_column, do in lines if used_column == column}
        for name, number in listed.item.names.numbers.items():
            if number not in used:
                yield rows[-1].fault(None, f'no expedition event has the {column} line "{name}"')
