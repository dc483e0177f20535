"""The vehicles that bring guests, and the cells of the world chart that they cross."""
from tools.content.schemas.common import frames_fault
from tools.content.tables import *

ROUTES = ["sea", "road", "rail", "sky"]
#: The frames of each kind; content/art/vehicles.py says what they show.
KINDS = {"ship": 4, "car": 4, "train": 4, "helicopter": 2, "balloon": 1, "flier": 4}

vehicles = Table("vehicles", ids=SPARSE, fixed={"VEHICLE_BALLOON": 5, "VEHICLE_FLIER": 7}, columns=dict(
    name=Text(),
    route=Enum(ROUTES),  # They call at a wharf, a bus stop, a station and a heliport.
    level=Int(0),  # As an island's service improves, its vehicle becomes the first of its route one level higher.
    kind=Enum(list(KINDS)),
    art=AnimationRef(art.VEHICLE),
))


@vehicles.row_rule
def the_art_suits_the_kind(row, content):
    kind = row.kind.name
    yield from frames_fault(row, "art", KINDS[kind], f"as every {kind}")
    if kind == "balloon" and row.art.target and len(row.art.target.lines) < 2:
        yield row.fault("art", "a balloon has its shadow on line 0 and itself on line 1")
    if row.id in vehicles.fixed.values() and row.id != vehicles.fixed.get(f"VEHICLE_{kind.upper()}"):
        yield row.fault("kind", "vehicle 5 is the leader's balloon, and 7 the flier")


@vehicles.rule
def every_route_has_a_first_vehicle(rows, content):
    for route in ROUTES:
        if not any(row.route.name == route and row.level == 0 for row in rows):
            yield rows[0].fault(None, f"the route {route} needs a vehicle of level 0")


world_chips = Table("world_chips", ids=AUTO, columns=dict(
    name=Text(),
    art=AnimationRef(art.WORLD_CHIP),
    sea=Flag(default=False),  # Ships cross it. The first such row also stands in for roads and rails not yet opened.
    port=Flag(default=False),  # Where an island's vehicles set out and arrive.
    road=Flag(default=False),
    rail=Flag(default=False),
    beach=Flag(default=False),
))


@world_chips.rule
def there_is_a_sea(rows, content):
    if not any(row.sea for row in rows):
        yield rows[0].fault("sea", "the chart needs a sea")
