"""Trophies: each is won once, when its condition holds at the hourly check, and then starts its event."""
from tools.content.tables import *

#: The condition's kinds. For most the game's count must reach `value`; for "species_defeated", "island_explored",
#: "island_achieved" and "event" the value names what must have happened, and for "building_*" and
#: "defeated_at_level" it is the least that one building or one defeated creature must have.
KINDS = ["captured", "residents", "money", "medals", "sights", "trophies", "species_defeated", "island_explored",
         "island_achieved", "equipment_found", "items_found", "building_civilisation", "building_sights",
         "areas_perfect", "defeated_at_level", "event", "guests"]

trophies = Table("trophies", ids=DENSE, columns=dict(
    name=Text(forbid=";"),  # The game makes a comma of a semicolon.
    icon=CellRef(art.COM, "trophy_icons"),
    condition=Counted(kind=Enum(KINDS), value=Int(0)),
    explanation=Text(),  # <0> is the value: a number, a sum of money or an island's name.
    event=Ref("events", none=-1),  # Starts when it is won.
    points=Int(0, default=0),  # Its share of the final score.
    listed=Flag(default=False),  # Listed before it is won.
))


@trophies.row_rule
def condition_names_its_row(row, content):
    table = {"species_defeated": "species", "island_explored": "islands", "island_achieved": "islands",
             "event": "events"}.get(row.condition.kind.name)
    if table and not content.by_id(table, row.condition.value):
        yield row.fault("condition", f"{table} has no row with the id {row.condition.value}")


@trophies.row_rule
def a_defeat_names_its_species(row, content):
    # Species are renumbered as the order of progress changes: the explanation keeps the id honest.
    if row.condition.kind.name != "species_defeated":
        return
    target = content.by_id("species", row.condition.value)
    if target is not None and target.name not in row.explanation:
        yield row.fault("condition", f"species {row.condition.value} is {target.name}, which the explanation does not "
                                     "name: species ids follow the order of progress")


@trophies.row_rule
def its_event_can_happen(row, content):
    from tools.content.schemas.events import startable_events
    if row.condition.kind.name == "event" and row.condition.value not in startable_events(content):
        yield row.fault("condition", f"nothing starts the event {row.condition.value}, so it can never be won")


def groups_met(content):
    """The groups that a party can meet: on a course, at sea, in the sky or in a guardian's battle."""
    met = set()
    for course in content["courses"]:
        met |= {int(entry.group) for column in ["creatures", "creatures_by_time"] for entry in getattr(course, column)}
    for island in content["islands"]:
        met |= {int(entry.group) for column in ["sea_creatures", "sky_creatures"] for entry in getattr(island, column)}
    for event in content["search_events"]:
        for column in vars(event).values():
            for line in column if isinstance(column, list) else []:
                if getattr(getattr(line, "do", None), "name", None) == "event_battle":
                    met.add(int(line.group))
    return met


@trophies.row_rule
def its_creature_can_be_met(row, content):
    if row.condition.kind.name != "species_defeated":
        return
    met = groups_met(content)
    if not any(int(group.id) in met and any(int(member.species) == row.condition.value for member in group.members)
               for group in content["groups"]):
        yield row.fault("condition", f"no course, sea, sky or guardian brings species {row.condition.value}")


@trophies.rule
def every_condition_is_used(rows, content):
    used = {row.condition.kind.name for row in rows}
    for kind in KINDS:
        if kind not in used:
            yield rows[-1].fault("condition", f'no trophy asks for "{kind}"')
