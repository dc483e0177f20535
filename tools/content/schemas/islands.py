"""The islands of the sea chart, the areas into which an island is divided, and the courses of an area."""
from tools.content.schemas.common import ELEMENTS, POINTS, Bounds
from tools.content.schemas.events import FIXED, INVESTMENTS
from tools.content.tables import *

#: What an expedition does that earns an island's achievement points.
DEEDS = ["course_cleared", "creature_defeated", "casket_found", "rock_broken", "wood_broken", "grass_cut", "event"]
MILESTONES = List(Counted(percent=Int(0, 100), event=Ref("events")), default=[])
ENCOUNTERS = List(Counted(group=Ref("groups"), chance=Int(0, 100)), default=[])


class Ladders(Record):
    """The steps of each kind of investment: the count of kinds, then each kind's rows of cost and event."""

    def fields(self, value):
        return [len(self.columns), *super().fields(value)]


STEPS = List(Counted(cost=Int(0), event=Ref("events")), default=[])

islands = Table("islands", ids=DENSE, columns=dict(
    name=Text(),  # The home island goes by the name that the player gives it.
    hidden=Flag(default=False),  # Off the chart until an event shows it.
    hidden_at_sea=Flag(default=False),  # Until the discovery screen finds it.
    home=Flag(default=False),
    uninhabited=Flag(default=False),
    pirate_ship=Flag(default=False),
    colosseum=Flag(default=False),
    map=Ref("maps"),
    areas=List(Ref("areas"), default=[]),
    achievement_max=Int(100, default=100),  # The points that make 100 percent: at least one for each percent.
    achievements=List(Counted(deed=Enum(DEEDS), points=Int(0)), default=[]),
    achievement_events=MILESTONES,  # Start once the achievement reaches their percent.
    announcer=Ref("clients", none=-1),  # Who opens its roads and railways.
    guests=Bounds(0, default=[0, 0]),  # One more than these come on each vehicle.
    guest_moves=Bounds(0, default=[1, 1]),  # The places that a guest from here visits.
    investments=Ladders({kind: STEPS for kind in INVESTMENTS}, default={}),
    frontier_events=MILESTONES,  # Start once that percent of its areas are cleared.
    sea_level=Int(1, 99, default=1),  # Of the creatures met while sailing in its waters.
    sea_creatures=ENCOUNTERS,
    sky_level=Int(1, 99, default=1),
    sky_creatures=ENCOUNTERS,
))


@islands.rule
def there_is_one_home(rows, content):
    homes = [row for row in rows if row.home]
    if len(homes) != 1:
        yield rows[0].fault("home", f"exactly one island is the home island, not {len(homes)}")


#: Figures that stand on an area of the island map, from the centre of its parent cell.
PLACE = dict(x=Short(), y=Short())
OBJECTS = List(Command({
    "resident": (0, dict(**PLACE, who=Ref("residents"))),
    "captive": (0, dict(**PLACE, who=Ref("residents"), held=Int(0, 0, default=0))),  # With a call for help.
    "client": (1, dict(**PLACE, who=Ref("clients"))),
    "casket": (2, dict(**PLACE, unused=Int(0, 0, default=0))),
    "creature": (3, dict(**PLACE, who=Ref("species"))),
}), default=[])

areas = Table("areas", ids=SPARSE, columns=dict(
    name=Text(),
    hidden=Flag(default=False),  # Until an event opens it.
    removed_when_cleared=Flag(default=False),  # Its cells become plain land.
    cost=Int(0),  # The food that setting out takes, with one more for each member of the party and one.
    level=Int(1, 99, default=1),  # Its creatures' level at a new game. Expeditions raise it.
    courses=List(Ref("courses"), size=(1, None)),
    before=Text(default=""),  # Its information while it is not cleared, told by `before_client`.
    before_client=Ref("clients", none=-1),
    after=Text(default=""),
    after_client=Ref("clients", none=-1),
    clear_resident=Ref("residents", none=-1),  # Shown by the screen of its clearing.
    objects=OBJECTS,
))

#: A find: { chance = 50, kind = "item", what = "salve" }; points are { kind = "points", what = "wood", least = 1,
#: most = 3 }, and for money `what` is the amount. A chance passes when it is at least a draw of 0 to 100.
FIND = Counted(
    chance=Int(0, 100),
    kind=Enum({"points": 0, "item": 1, "equipment": 2, "building": 3, "money": 4, "group": 5, "research": 6}),
    what=Switch("kind", {"points": Enum(POINTS), "item": Ref("consumables"), "equipment": Ref("equipment"),
                         "building": Ref("chip_models"), "money": Int(1), "group": Ref("groups"),
                         "research": Ref("research")}),
    least=Int(0, default=1), most=Int(0, default=1))
FINDS = List(FIND, default=[])
TIME_ZONES = ["early_morning", "day", "evening", "night"]

courses = Table("courses", ids=SPARSE, columns=dict(
    name=Text(),
    hidden=Flag(default=False),  # Until an event opens it.
    element=Enum(ELEMENTS, default="none"),
    backdrop=SetRef(art.SEARCH_BACK),  # Its pictures,
    scenery=SetRef(art.SEARCH_BACK),  # and its animations; "water" makes things bob on the water.
    length=Int(1),
    ambushes=Int(0, default=0),  # About this many creatures rush at the party in 2000 steps.
    events=Bounds(0, default=[0, 0]),
    event_spacing=Bounds(0, default=[0, 0]),
    fixed_events=List(Counted(order=Int(0, 100), event=Ref("search_events"), least_level=Int(-1, 99, default=-1)),
                      default=[]),
    random_events=List(Counted(chance=Int(0, 100), event=Ref("search_events"),
                               least_level=Int(-1, 99, default=-1)), default=[]),
    stage=Ref("stages"),
    creatures=List(Counted(group=Ref("groups"), chance=Int(0, 100)), size=(1, None)),
    creatures_by_time=List(Counted(time=Enum(TIME_ZONES), group=Ref("groups"), chance=Int(0, 100)), default=[]),
    points=List(Counted(chance=Int(0, 100), point=Enum(POINTS), least=Int(0), most=Int(0)), default=[]),
    caskets=FINDS,
    rocks=FINDS,
    wood=FINDS,
    grass=FINDS,
))


@courses.row_rule
def rolls_can_end(row, content):
    for column in ["caskets", "rocks", "wood", "grass"]:
        for find in getattr(row, column):
            if find.kind.name == "points" and find.least > find.most:
                yield row.fault(column, "least is above most")
    # The expedition draws from these without looking whether they hold anything.
    for column in ["random_events", "points"]:
        if not getattr(row, column):
            yield row.fault(column, "a course needs at least one row here")
    for column in ["creatures", "creatures_by_time"]:
        if getattr(row, column) and not any(entry.chance for entry in getattr(row, column)):
            yield row.fault(column, "every chance is 0, so no encounter can be drawn")


#: A battle against creatures of a time of day starts its event the first time: the talk of that time.
TIME_EVENTS = {"early_morning": "EV_FIRST_BATTLE_EARLY_MORNING", "day": "EV_FIRST_BATTLE_DAY_TIME",
               "evening": "EV_FIRST_BATTLE_EVENING", "night": "EV_FIRST_BATTLE_NIGHT"}


@courses.rule
def every_time_of_day_has_its_creatures(rows, content):
    if "events" not in content.tables:
        return
    drawn = {entry.time.name for row in rows for entry in row.creatures_by_time if entry.chance}
    for time, name in TIME_EVENTS.items():
        event = content.by_id("events", FIXED[name])
        if event is not None and event.script and time not in drawn:
            yield event.fault("script", f"no course has creatures_by_time for {time}, so nobody sees this")


#: How far the party walks in one step of an expedition. Rushes stop once it has walked nine tenths of a course.
WALK = 1.625


@courses.row_rule
def ambushes_come_in_time(row, content):
    """The wait before a rush is drawn between 2000 / (ambushes + 1) and 2000 / ambushes steps."""
    if row.ambushes:
        walked = int(0.9 * row.length / WALK)
        if 2000 // row.ambushes >= walked:
            yield row.fault("ambushes", f"the first rush may wait {2000 // row.ambushes} steps, but rushes stop after "
                                        f"{walked} steps of this course: raise ambushes or the length")


@areas.rule
def courses_have_one_area(rows, content):
    owners = {}
    for row in rows:
        for course in row.courses:
            if owners.setdefault(int(course), row) is not row:
                yield row.fault("courses", f"{course.name} is already a course of {owners[int(course)].key}")


#: The deeds that each walk of a course can bring again, by what on the course brings them.
AGAIN = {"creature_defeated": "creatures", "casket_found": "caskets", "rock_broken": "rocks", "wood_broken": "wood",
         "grass_cut": "grass"}


@islands.row_rule
def achievement_can_be_full(row, content):
    """Expeditions add the points of each deed up to `achievement_max`. A course is cleared for points only the first
    time, so unless some deed can come again on its courses, those first times must make up the whole."""
    if "search_events" not in content.tables or not row.areas:
        return
    points = {deed.deed.name: deed.points for deed in row.achievements}
    courses = [content.by_id("courses", int(course)) for area in row.areas for course in area.target.courses]
    search_events = [content.by_id("search_events", int(entry.event)) for course in courses
                     for column in ("fixed_events", "random_events") for entry in getattr(course, column, [])]
    events = [event for event in search_events if any(line.do.name == "achievement" for column in
                                                     ("found", "passed", "failed") for line in getattr(event, column))]
    again = [deed for deed, column in AGAIN.items()
             if points.get(deed) and any(getattr(course, column, []) for course in courses)]
    if points.get("event") and any(not event.once for event in events):
        again.append("event")
    if again:
        return
    once = points.get("course_cleared", 0) * len(courses) + points.get("event", 0) * len(set(e.id for e in events))
    if once < row.achievement_max:
        yield row.fault("achievement_max", f"no deed on its courses comes again, and their first times bring {once} "
                                           f"points, short of {row.achievement_max}")
