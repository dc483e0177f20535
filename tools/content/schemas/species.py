"""The creatures. Order them by progress: the lottery draws from the start of the table up to what has been met."""
from tools.content.schemas.common import ELEMENTS, FIND_COLUMNS, Bounds, met_groups
from tools.content.tables import *

#: What a wild one mostly does: attack, guard, use attack skills, use ailments and stat changes, heal, or run away.
TACTICS = ["attack", "defence", "skill", "technical", "heal", "escape"]

#: Each is [at level 0, at level 99]; between them it grows evenly. The book gives the value at 99 a second, third,
#: fourth and fifth star from: hp 350 620 820 1160; mp 50 90 120 170; attack 90 160 210 300; defence 30 50 70 100;
#: speed 60 110 140 200; work 50 90 120 170. `work` is how fast it builds and harvests, `stamina` how long.
STATS = ["hp", "mp", "attack", "defence", "speed", "work", "stamina"]

#: A casket that it may drop: { chance = 10, kind = "item", what = "salve" }. The chance is in percent. Points are
#: { kind = "points", what = "wood", least = 1, most = 3 }, and for money `what` is the amount.
DROP = Counted(
    chance=Int(0, 100),
    kind=Enum({"points": 0, "item": 1, "equipment": 2, "building": 3, "money": 4, "research": 6}),
    what=Switch("kind", {"points": Enum(["food", "wood", "medals"]), "item": Ref("consumables"),
                         "equipment": Ref("equipment"), "building": Ref("chip_models"), "money": Int(1),
                         "research": Ref("research")}),
    least=Int(1, default=1), most=Int(1, default=1))

species = Table("species", ids=DENSE, columns=dict(
    name=Text(),
    starter=Flag(default=False),  # A new game offers the first of these as the first companion.
    image=ImageRef(art.ENEMY),  # See content/art/creatures/layout.py.
    size=Enum(["small", "medium", "large"]),  # About 20, 32 and 54 pixels tall.
    element=Enum(ELEMENTS),  # Of its plain attack and its hide.
    # How hard it is to win over: it takes this from its appetite for bait (100), and again for each of its kind that
    # the player owns. It is also rarer in the lottery.
    wariness=Int(0, 100),
    exp=Int(1),  # For defeating one, before its level counts. The book's stars begin at 8, 15, 20 and 30.
    wits=Int(0, 99),  # Its wits do not grow with its level.
    stats=Counted({stat: Record(first=Int(0), last=Int(0)) for stat in STATS}),
    description=Text(),  # In the book.
    critical_line=Text(default=" strikes hard!"),  # Follows its name at a critical hit, so begin with a space.
    defeat_line=Text(default=" is down!"),  # Likewise, when it falls.
    drops=List(DROP, default=[]),
    skills=Ref("skill_groups"),
    tactic=Enum(TACTICS, default="attack"),
    aura=Bounds(0, 100, default=[0, 0]),  # The gauge with which a wild one enters a battle; 100 is full.
    # A growth spurt: each level in it adds 3% (and 3% for each racial level) to the values at 99, except work.
    growth_from=Int(0, 99, default=0),
    growth_to=Int(0, 99, default=0),
))


@species.row_rule
def stats_are_sound(row, content):
    for stat in STATS:
        value = getattr(row.stats, stat)
        if value.first > value.last:
            yield row.fault("stats", f"{stat} falls from {value.first} to {value.last}")
        if stat in ("hp", "mp") and value.first < 1:
            yield row.fault("stats", f"{stat} must begin above 0: the gauges divide by it")
    if row.growth_from > row.growth_to:
        yield row.fault("growth_to", "comes before growth_from")
    if row.image.target and row.image >= 300:
        yield row.fault("image", "a creature's image has an index below 300")


@species.rule
def there_are_starters(rows, content):
    if sum(row.starter for row in rows) < 3:
        yield rows[0].fault("starter", "at least three species can be the first companion")


@species.rule
def every_species_can_be_won(rows, content):
    """Event battles cannot be captured, so each species must be met in a group that a course or an island draws."""
    met = met_groups(content)
    wild, drawn = set(), set()
    for group in content["groups"]:
        if not group.event_battle:
            members = {int(member.species) for member in group.members}
            wild |= members
            drawn |= members if group.id in met else set()
    for row in rows:
        if row.id not in wild:
            yield row.fault(None, "no group that is not an event battle has it as a member, so it can never be caught")
        elif row.id not in drawn:
            yield row.fault(None, "no course or island draws a group that has it, so it can never be caught")


#: What a species' place in the campaign is read from.
PLACE_TABLES = ["areas", "courses", "islands", "groups", "search_events"]


def first_meetings(content):
    """{species id: (level, where)}: the lowest level at which a new game can meet it. That is the level of an area
    whose course draws it, finds it or sets its guardian's battle, or of the waters or sky of an island where it is met
    on the way; a starter is met as the first companion, at level 1."""
    groups = {row.id: row for row in content["groups"]}
    search_events = {row.id: row for row in content["search_events"]}
    areas = {int(course): area for area in content["areas"] for course in area.courses}
    firsts = {}

    def meet(group, level, where):
        for member in groups[int(group)].members:
            species = int(member.species)
            if species not in firsts or level < firsts[species][0]:
                firsts[species] = (level, where)

    for course in content["courses"]:
        if (area := areas.get(course.id)) is None:
            continue
        for column in ["creatures", "creatures_by_time"]:
            for entry in getattr(course, column):
                meet(entry.group, area.level, f"course {course.key}")
        for column in FIND_COLUMNS:
            for find in getattr(course, column):
                if find.kind.name == "group":
                    meet(find.what, area.level, f"a find on course {course.key}")
        for column in ["fixed_events", "random_events"]:
            for entry in getattr(course, column):
                event = search_events[int(entry.event)]
                for line in [*event.found, *event.passed, *event.failed]:
                    if line.do.name == "event_battle":
                        meet(line.group, area.level, f"{event.key} on course {course.key}")
                    elif line.do.name == "special_casket" and line.kind.name == "group":
                        meet(line.what, area.level, f"{event.key} on course {course.key}")
    for island in content["islands"]:
        for column, level in [("sea_creatures", island.sea_level), ("sky_creatures", island.sky_level)]:
            for entry in getattr(island, column):
                meet(entry.group, level, f"{island.key}'s {column}")
    for row in content["species"]:
        if row.starter and firsts.get(row.id, (2,))[0] > 1:
            firsts[row.id] = (1, "the first companion")
    return firsts


@species.rule
def species_come_in_order_of_progress(rows, content):
    """The dearer lottery draws any species from the first up to the last one met, so a species that comes before its
    time in the table is drawn before the player could meet it."""
    if any(table not in content.tables for table in PLACE_TABLES):
        return
    firsts = first_meetings(content)
    latest = None
    for row in rows:
        if row.id not in firsts:
            continue
        if latest is not None and firsts[row.id][0] < firsts[latest.id][0]:
            level, where = firsts[row.id]
            yield row.fault("id", f"first met at level {level} ({where}), but comes after {latest.key}, first met at "
                                  f"level {firsts[latest.id][0]} ({firsts[latest.id][1]}): order species by the level "
                                  "at which they are first met")
        else:
            latest = row
