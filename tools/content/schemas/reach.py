"""What a new game can reach, and how: the way from the start of the campaign to every area, course, creature, item,
project and trophy, found by following what each reached row opens, gives and starts until nothing more turns up.

The other rules ask whether something mentions a row; these ask whether that something can itself be reached. Events
count as started when code names them, when a reached row starts them, or when their conditions can hold: a condition
on an area, an island or another event holds once that is reached, and one on the date, money or points always can.
`python3 -m tools.content sources` prints the way to each row.
"""
from tools.content.schemas.chip_models import chip_models
from tools.content.schemas.common import FIND_COLUMNS
from tools.content.schemas.consumables import consumables
from tools.content.schemas.equipment import equipment
from tools.content.schemas.events import FIXED, events
from tools.content.schemas.groups import groups
from tools.content.schemas.islands import areas, courses, islands
from tools.content.schemas.rebuilds import rebuilds
from tools.content.schemas.research import research
from tools.content.schemas.search_events import search_events
from tools.content.schemas.species import species
from tools.content.schemas.tools import tools
from tools.content.schemas.trophies import trophies

#: The tables whose rows must be reachable, and what the way to each of them is called.
CHECKED = ["islands", "areas", "courses", "species", "consumables", "equipment", "tools", "research", "trophies",
           "chip_models"]
#: A find or a drop of these kinds gives a row of that table.
FIND_TABLES = {"item": "consumables", "equipment": "equipment", "building": "chip_models", "group": "groups",
               "research": "research"}
#: An event line that raises a shop's rank, by the table whose rows the shop sells.
SHOP_UP = {"consumables": "shop_items_up", "equipment": "shop_equipment_up", "chip_models": "shop_buildings_up"}
#: Trophy conditions on a row of another table.
TROPHY_TARGETS = {"species_defeated": "defeated", "island_explored": "islands", "island_achieved": "islands",
                  "event": "events"}


def _lines(script):
    return script if isinstance(script, list) else []


class Reach:
    """`ways[table][id]` is how a new game first comes to that row; a row without one is out of reach."""

    def __init__(self, content):
        self.content = content
        self.sources = {}  # (table, id): the (table, id) through which it was reached, or None.
        self.ways = {name: {} for name in [*CHECKED, "events", "groups", "defeated", "charted", "found_at_sea"]}
        self._grow()

    def has(self, table, row_id):
        return int(row_id) in self.ways[table]

    def _add(self, table, row_id, way, source=None):
        if row_id is None or int(row_id) < 0 or int(row_id) in self.ways[table]:
            return False
        self.ways[table][int(row_id)] = way
        self.sources[(table, int(row_id))] = source
        return True

    def _grow(self):
        self._start()
        while self._step():
            pass

    def _start(self):
        c = self.content
        for row in c["events"]:
            if row.id in FIXED.values():
                self._add("events", row.id, "code starts it")
        for island in c["islands"]:
            if island.home:
                self._add("islands", island.id, "the home island")
        for table in ("consumables", "chip_models"):
            for row in c[table]:
                if getattr(row, "at_start", 0) > 0:
                    self._add(table, row.id, "held at the start")

    def _condition_holds(self, line):
        kind = line.do.name
        if kind == "area_cleared":
            return self.has("areas", line.area)
        if kind == "landed_on":
            return self.has("islands", line.island)
        if kind == "event_started":
            return self.has("events", line.event)
        return True

    def _step(self):
        """One pass over every table; true when it reached something new."""
        c, grew = self.content, False
        add = self._add

        def reached_by(table, row_id, way, source=None):
            nonlocal grew
            grew |= add(table, row_id, way, source)

        for row in c["events"]:
            if row.conditions and not self.has("events", row.id):
                if all(self._condition_holds(line) for line in row.conditions):
                    reached_by("events", row.id, _condition_text(row), self._condition_source(row))
        shop_ranks = self.shop_ranks = {table: 0 for table in SHOP_UP}
        for row in c["events"]:
            if not self.has("events", row.id):
                continue
            way, source = f"event {row.key}", ("events", row.id)
            for line in row.script:
                name = line.do.name
                if name == "show_island":
                    reached_by("charted", line.island, way, source)
                elif name == "find_island":
                    reached_by("found_at_sea", line.island, way, source)
                elif name == "open_area":
                    reached_by("areas", line.area, way, source)
                elif name == "open_course":
                    reached_by("courses", line.course, way, source)
                elif name == "reveal_research":
                    reached_by("research", line.research, way, source)
                elif name == "get_item":
                    reached_by("consumables", line.what, way, source)
                elif name == "get_equipment":
                    reached_by("equipment", line.what, way, source)
                elif name == "get_building":
                    reached_by("chip_models", line.what, way, source)
                for table, raise_line in SHOP_UP.items():
                    if name == raise_line:
                        shop_ranks[table] += 1 if row.once else 99
        for table, rank in shop_ranks.items():
            for row in c[table]:
                if 0 <= row.shop_rank <= rank:
                    reached_by(table, row.id, "the shop" if row.shop_rank == 0 else f"the shop, at rank {row.shop_rank}")

        for island in c["islands"]:
            charted = not island.hidden or self.has("charted", island.id)
            found = not island.hidden_at_sea or self.has("found_at_sea", island.id)
            if charted and found and not island.home:
                ways = [self.ways[table].get(island.id) for table in ("charted", "found_at_sea")]
                reached_by("islands", island.id, " and ".join(dict.fromkeys(way for way in ways if way))
                           or "on the chart from the start", self.sources.get(("charted", island.id)))
        for island in c["islands"]:
            if not self.has("islands", island.id):
                continue
            way, source = f"island {island.key}", ("islands", island.id)
            for area in island.areas:
                if not area.target.hidden:
                    reached_by("areas", area, f"open from the start on {island.key}", source)
            for column, what in (("achievement_events", "achieved"), ("frontier_events", "explored")):
                for step in getattr(island, column):
                    reached_by("events", step.event, f"{way} {step.percent}% {what}", source)
            for kind, ladder in vars(island.investments).items():
                for step in ladder:
                    reached_by("events", step.event, f"investing {step.cost}G in the {kind} of {island.key}", source)
            for column in ("sea_creatures", "sky_creatures"):
                for entry in getattr(island, column):
                    if entry.chance:
                        reached_by("groups", entry.group, f"the {column.split('_')[0]} around {island.key}", source)

        owner = {int(area): island for island in c["islands"] for area in island.areas}
        for area in c["areas"]:
            if not self.has("areas", area.id):
                continue
            for course in area.courses:
                if not course.target.hidden:
                    reached_by("courses", course, f"open from the start in {area.key}", ("areas", area.id))
        course_area = {int(course): area for area in c["areas"] for course in area.courses}
        for course in c["courses"]:
            area = course_area.get(course.id)
            if not self.has("courses", course.id) or area is None or not self.has("areas", area.id):
                continue
            if int(area.id) not in owner or not self.has("islands", owner[int(area.id)].id):
                continue
            way, source = f"course {course.key}", ("courses", course.id)
            for column in ("creatures", "creatures_by_time"):
                for entry in getattr(course, column):
                    if entry.chance:
                        reached_by("groups", entry.group, way, source)
            for column in FIND_COLUMNS:
                for find in getattr(course, column):
                    table = FIND_TABLES.get(find.kind.name)
                    if table and find.chance:
                        reached_by(table, find.what, f"a find on {way}", source)
            for entry in [*course.fixed_events, *course.random_events]:
                for script in (entry.event.target.found, entry.event.target.passed, entry.event.target.failed):
                    for line in _lines(script):
                        name = line.do.name
                        if name in ("call_event", "rescue") and hasattr(line, "event"):
                            reached_by("events", line.event, f"{entry.event.name} on {way}", source)
                        elif name == "event_battle":
                            reached_by("groups", line.group, f"{entry.event.name} on {way}", source)
                        elif name in ("special_casket", "keep_reward") and line.kind.name in FIND_TABLES:
                            reached_by(FIND_TABLES[line.kind.name], line.what, f"{entry.event.name} on {way}", source)

        for group in c["groups"]:
            if not self.has("groups", group.id):
                continue
            source = ("groups", group.id)
            for member in group.members:
                reached_by("defeated", member.species, f"group {group.key}", source)
                if not group.event_battle:
                    reached_by("species", member.species, f"group {group.key}", source)
        for row in c["species"]:
            if self.has("defeated", row.id):
                for drop in row.drops:
                    table = FIND_TABLES.get(drop.kind.name)
                    if table and drop.chance:
                        reached_by(table, drop.what, f"a drop of {row.key}", ("defeated", row.id))

        for row in c["research"]:
            if not self.has("research", row.id):
                continue
            way, source = f"research {row.key}", ("research", row.id)
            for step in row.steps:
                if int(step.event) >= 0:
                    reached_by("events", step.event, way, source)
                for find in step.finds:
                    table = {"tool": "tools", "building": "chip_models", "item": "consumables",
                             "equipment": "equipment"}[find.do.name]
                    reached_by(table, find.what, way, source)
        for row in c["equipment"]:
            if self.has("equipment", row.id) and row.combines_into != -1:
                reached_by("equipment", row.combines_into, f"combining {row.key}", ("equipment", row.id))
        for row in c["rebuilds"]:
            if self.has("chip_models", row.before):
                reached_by("chip_models", row.after, f"renovating {row.before.name}", ("chip_models", int(row.before)))

        for row in c["trophies"]:
            target = TROPHY_TARGETS.get(row.condition.kind.name)
            if target is None or self.has(target, row.condition.value):
                source = (target, row.condition.value) if target else None
                reached_by("trophies", row.id, "its condition can hold", source)
            if self.has("trophies", row.id) and int(row.event) >= 0:
                reached_by("events", row.event, f"trophy {row.key}", ("trophies", row.id))
        return grew

    def _condition_source(self, row):
        for line in row.conditions:
            for name, table in (("area", "areas"), ("island", "islands"), ("event", "events")):
                if hasattr(line, name):
                    return table, int(getattr(line, name))
        return None

    def way(self, table, row_id):
        """The way to a row, from the start of the game: each step after the one that led to it."""
        steps, at, seen = [], (table, int(row_id)), set()
        while at and at not in seen and at[1] in self.ways[at[0]]:
            seen.add(at)
            steps.append(self.ways[at[0]][at[1]])
            at = self.sources.get(at)
        return " < ".join(steps)

    def describe(self, table):
        """A line for each row of the table: its key, and the way to it or that there is none."""
        for row in self.content[table]:
            if _needs_a_way(table, row):
                yield f"{table} {row.key}: {self.way(table, row.id) or 'OUT OF REACH'}"


def _condition_text(row):
    """When an event's conditions hold, in words."""
    words = {"year": lambda line: f"year {line.year}", "month": lambda line: f"month {line.month}",
             "hour": lambda line: f"{line.hour}:00", "area_cleared": lambda line: f"{line.area.name} is explored",
             "landed_on": lambda line: f"the party lands on {line.island.name}",
             "event_started": lambda line: f"{line.event.name} has started"}
    said = [words.get(line.do.name, lambda line: line.do.name.replace("_", " "))(line) for line in row.conditions]
    return "when " + ", ".join(said)


def _needs_a_way(table, row):
    if table == "chip_models":
        return bool(row.built_on) and not row.removal_tool
    return True


_REACH = {}
#: What the way from a new game passes through. A content without all of them, as a test makes, has no way to check.
CAMPAIGN = [islands, areas, courses, species, groups, events, search_events, research, trophies, consumables,
            equipment, tools, chip_models, rebuilds]


def reach(content):
    """The reach of this content, worked out once for all the rules that ask; None without the whole campaign."""
    if _REACH.get("content") is not content:
        whole = all(content.tables.get(table.name) is table for table in CAMPAIGN)
        _REACH.update(content=content, reach=Reach(content) if whole else None)
    return _REACH["reach"]


def _out_of_reach(table_name, what):
    def rule(rows, content):
        found = reach(content)
        for row in rows if found else []:
            if _needs_a_way(table_name, row) and not found.has(table_name, row.id):
                yield row.fault(None, f"a new game cannot reach {what}: whatever gives it is out of reach")
    rule.__name__ = "can_be_reached"
    return rule


def _shelves_open(table_name):
    def rule(rows, content):
        found = reach(content)
        for row in rows if found else []:
            rank = found.shop_ranks[table_name]
            if row.shop_rank > rank:
                yield row.fault("shop_rank", f"the shop never sells it: events that a new game reaches raise its rank "
                                             f"to {rank} at most (with {SHOP_UP[table_name]} lines)")
    rule.__name__ = "shelves_open"
    return rule


@events.rule
def something_starts_it(rows, content):
    found = reach(content)
    for row in rows if found else []:
        if row.script and not found.has("events", row.id):
            yield row.fault("script", "a new game never starts this event, so nobody sees what it shows or gets what "
                                      "it gives")


for _table in (consumables, equipment, chip_models):
    _table.rule(_shelves_open(_table.name))

for _table, _what in [(islands, "this island"), (areas, "this area"), (courses, "this course"),
                      (species, "a group with this creature"), (consumables, "this item"),
                      (equipment, "this piece"), (tools, "this tool"), (research, "this project"),
                      (trophies, "what this trophy asks for"), (chip_models, "this building")]:
    _table.rule(_out_of_reach(_table.name, _what))
