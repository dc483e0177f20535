"""Research projects. Events and finds reveal them. The wood invested in one is added to its progress every hour."""
from tools.content.tables import *

STEP = Record(
    cost=Int(1),  # The progress that it takes.
    # A building that is not `limited` needs to be found only once.
    finds=List(Command({"tool": (0, dict(what=Ref("tools"))),
                        "building": (1, dict(what=Ref("chip_models"), count=Int(1, default=1))),
                        "item": (2, dict(what=Ref("consumables"), count=Int(1, 99, default=1))),
                        "equipment": (3, dict(what=Ref("equipment")))}), size=(1, None)),
    event=Ref("events", none=-1),  # Starts when the step is done. For a level_limit tool, <0> is the new limit.
    description=Text(),
)

research = Table("research", ids=DENSE, fixed={"RESEARCH_BALLOON": 2}, columns=dict(
    name=Text(),
    icon=CellRef(art.COM, "research_icons"),
    hide_when_done=Flag(default=False),
    repeats=Flag(default=False),  # Its first step is researched again and again.
    added_cost=Int(0, default=0),  # To every later step or repeat, each time that one is done.
    steps=List(STEP, size=(1, None)),
))


def finds(row, kind):
    return [find.what.target for step in row.steps for find in step.finds if find.do.name == kind]


@research.row_rule
def steps_can_be_shown(row, content):
    if row.repeats and len(row.steps) > 1:
        yield row.fault("steps", "a project that repeats never leaves its first step")
    for model in finds(row, "building"):
        if model.at_start < 1 and model.found_message == -1:
            yield row.fault("steps", f"{model.key} needs a found_message, which is shown when research finds it")


@research.rule
def travel_comes_in_order(rows, content):
    abilities = {row.id: [tool.ability.name for tool in finds(row, "tool")] for row in rows}
    balloon = content.by_id("research", research.fixed["RESEARCH_BALLOON"])
    if balloon and "balloon" not in abilities[balloon.id]:
        yield balloon.fault("steps", "this is the project that brings the balloon")
    if not any("sail" in found for found in abilities.values()):
        yield rows[0].fault(None, "some project must find the sail tool, which opens the world chart")
    for row in rows:
        found = abilities[row.id]
        if "sail" in found and {"balloon", "flier"} & set(found[:found.index("sail")]):
            yield row.fault("steps", "the sail tool comes before those that fly")
    if not any(model.kind.name == "research" for model in content["chip_models"]):
        yield rows[0].fault(None, 'research needs a cell model of the kind "research"')


@research.rule
def the_way_s_tools_come_with_the_raft(rows, content):
    """A tool without which a course turns the party back is a tool of the way, like the raft: the first step of a
    project that costs no more than the raft's, so that a party has it before it can sail to that course. Dearer, it
    waits behind the cheaper projects while the party sails there and back again."""
    if "search_events" not in content.tables:
        return
    raft = min((step.cost for row in rows for step in row.steps
                for find in step.finds if find.do.name == "tool" and find.what.target.ability.name == "sail"),
               default=None)
    if raft is None:
        return
    needed = {int(check.tool) for event in content["search_events"] for check in event.checks
              if any(line.do.name == "end_expedition" for line in event.failed)}
    for row in rows:
        for number, step in enumerate(row.steps):
            for find in step.finds:
                if find.do.name == "tool" and int(find.what) in needed and (number > 0 or step.cost > raft):
                    yield row.fault("steps", f"{find.what.target.key} turns a party back where it is missing, so it "
                                             f"comes in a first step that costs no more than the raft's {raft}")


@research.rule
def every_project_can_be_found(rows, content):
    """A project is found by an event that can start, or on an expedition."""
    from tools.content.schemas.events import startable_events
    startable, found = startable_events(content), set()
    for event in content["events"]:
        if event.id in startable:
            found |= {int(line.research) for line in event.script if line.do.name == "reveal_research"}
    for course in content["courses"]:
        for column in ["caskets", "rocks", "wood", "grass"]:
            found |= {int(find.what) for find in getattr(course, column) if find.kind.name == "research"}
    for row in rows:
        if row.id not in found:
            yield row.fault(None, "no event that can start reveals it, and no course finds it")
