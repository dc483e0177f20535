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
def its_event_can_happen(row, content):
    from tools.content.schemas.events import startable_events
    if row.condition.kind.name == "event" and row.condition.value not in startable_events(content):
        yield row.fault("condition", f"nothing starts the event {row.condition.value}, so it can never be won")
