"""The campaign's own tables and maps, broken in turn in each way that the game relies on them not to be. Every break
must fail the build with its rule's words: the rule is there, and it applies to the rows as the campaign writes them.
A break edits the rows as they are read, so the files stay as they are."""
import re
import unittest
from pathlib import Path
from unittest import mock

from support import ROOT

from tools.content import build, errors, sources
from tools.content.sound import compiler as sound
from tools.content.tables import compiler

#: An edit's value that takes the column out of the row, so that its default applies.
LEAVE_OUT = object()
#: An edit of a whole row: the row is gone.
GONE = object()


def table_of(file):
    """The table whose rows a source holds: content/tables/<table>[/...], content/maps/islands or content/maps/chart."""
    parts = Path(file).parts
    if parts[1] == "maps":
        return "maps" if parts[2] == "islands" else "chart"
    return Path(parts[2]).stem


def grid(text):
    return [line.strip() for line in text.strip().splitlines()]


def replaced(text, places, character):
    """A grid with `character` at each (column, row) of `places`."""
    lines = [list(line) for line in grid(text)]
    for x, y in places:
        lines[y][x] = character
    return "\n".join("".join(line) for line in lines)


class CampaignTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.project = build.Project(ROOT, errors.Report())
        cls.content = cls.project.content()

    def build_with(self, edits):
        """The errors of a build of the campaign whose rows are changed as `edits` says: {(table, key): change}, where
        a change is GONE or {column: value, LEAVE_OUT or function of the old value}."""
        read = sources.read_toml_files

        def read_edited(root, paths, report):
            files = read(root, paths, report)
            for file in files:
                for (table, key), change in edits.items():
                    if table != table_of(file.file) or key not in file.data:
                        continue
                    if change is GONE:
                        del file.data[key]
                        continue
                    row = file.data[key]
                    for column, value in change.items():
                        if value is LEAVE_OUT:
                            row.pop(column, None)
                        else:
                            row[column] = value(row.get(column)) if callable(value) else value
            return files

        report = errors.Report()
        with mock.patch.object(sources, "read_toml_files", read_edited):
            try:
                compiler.Content(ROOT, self.project.schemas, sound.find, report)
            except errors.BuildFailed:
                pass
        return "\n".join(report.errors)

    # What the breaks pick: rows of the campaign by what they are, not by their names.

    def row(self, table, test):
        return next(row for row in self.content[table] if test(row))

    def key(self, table, test):
        return self.row(table, test).key

    def by_id(self, table, number):
        return self.content.by_id(table, number).key

    def letters(self, map_row, kinds):
        """The characters of a map's legend that stand for models of those kinds."""
        return {letter for letter, model in map_row.legend.items() if model.target.kind.name in kinds}

    def places(self, text, letters):
        return [(x, y) for y, line in enumerate(grid(text)) for x, character in enumerate(line) if character in letters]

    def map_edit(self, island, column, change):
        """An edit of the map of an island: change(text of the column, map row)."""
        map_row = self.content.by_id("islands", island).map.target
        return {("maps", map_row.key): {column: lambda text: change(text, map_row)}}

    def breaks(self):
        """(what is broken, edits, words of the fault)."""
        c = self.content
        home, other = self.row("islands", lambda row: row.home), self.row("islands", lambda row: not row.home)
        fells = self.key("search_events", lambda row: any(line.do.name == "hatchet" for line in row.passed))
        home_map = home.map.target
        sea = self.letters(home_map, {"sea"})
        land = min(self.letters(home_map, {"nature"}))
        first_sea = min(sea)
        ground = self.key("chip_models", lambda row: row.kind.name == "nature" and row.id not in (35, 95))
        house = self.row("chip_models", lambda row: row.kind.name == "home")
        road = self.row("chip_models", lambda row: row.kind.name == "road")
        course = c["courses"][0]

        def wharf_side(text, map_row):
            """The cell across the home wharf from its boardwalk, where ships moor."""
            lines = grid(text)
            x, y = self.places(text, self.letters(map_row, {"wharf"}))[0]
            piers = self.letters(map_row, {"bridge"})
            for dx, dy in [(0, -1), (1, 0), (0, 1), (-1, 0)]:
                if 0 <= y + dy < len(lines) and 0 <= x + dx < len(lines[0]) and lines[y + dy][x + dx] in piers:
                    return x - dx, y - dy

        def border(text):
            lines = grid(text)
            return [(x, y) for x, y in self.places(text, set("".join(lines)))
                    if x in (0, len(lines[0]) - 1) or y in (0, len(lines) - 1)]

        def new_stat(stat):
            return lambda stats: {**stats, stat: [0, (stats[stat]["last"] if isinstance(stats[stat], dict)
                                                     else stats[stat][1])]}

        def members_unsure(members):
            return [{**member, "least": 0} if isinstance(member, dict) else [member[0], 0, *(member[2:] or [1])]
                    for member in members]

        def chances_zero(entries):
            return [{**entry, "chance": 0} if isinstance(entry, dict) else [entry[0], 0] for entry in entries]

        # The tool without which a course turns the party back, and the project that makes it.
        way_tool = next(check.tool.target.key for event in c["search_events"] for check in event.checks
                        if any(line.do.name == "end_expedition" for line in event.failed))
        way_project = self.key("research", lambda row: any(find.do.name == "tool" and find.what.target.key == way_tool
                                                           for step in row.steps for find in step.finds))

        def steps(change):
            return lambda old: [{**step, **change(step)} for step in old]

        def shut_in(text, map_row):
            """The terrain with sea on every cell beside the first area that lies in no area."""
            letter, regions = min(map_row.region_legend), map_row.regions
            inside = [(x, y) for y, line in enumerate(regions) for x, cell in enumerate(line) if cell.lower() == letter]
            return replaced(text, [(x + dx, y + dy) for x, y in inside for dx, dy in [(0, -1), (1, 0), (0, 1), (-1, 0)]
                                   if 0 <= y + dy < len(regions) and 0 <= x + dx < len(regions[0])
                                   and regions[y + dy][x + dx] == "."], first_sea)

        starters = [row.key for row in c["species"] if row.starter]
        yield from [
            # Events
            ("a fixed event is missing", {("events", self.by_id("events", 39)): GONE},
             "the code needs a row with the id 39"),
            ("a first time runs twice", {("events", self.by_id("events", 535)): {"once": False}},
             "EV_FIRST_SELECT_AREA is for the first time only, so it runs once"),
            ("an empty talk", {("talks", c["talks"][0].key): {"pages": [""]}}, "pages[0]: cannot be empty"),
            ("an empty news page", {("news", c["news"][0].key): {"text": ""}}, "text: cannot be empty"),
            # Cell models
            ("the torch gives no light", {("chip_models", self.by_id("chip_models", 35)): {"art": ground}},
             "model 35 glows at night"),
            ("the lighthouse gives no light", {("chip_models", self.by_id("chip_models", 95)): {"art": ground}},
             "model 95 glows at night"),
            ("two seas", {("chip_models", ground): {"kind": "sea"}}, "exactly one model is the sea, not 2"),
            ("two removal tools", {("chip_models", ground): {"removal_tool": True}},
             "exactly one model is the removal tool, not 2"),
            ("a house that never heals", {("chip_models", house.key): {"healing": 2}},
             "below 3, a rest in this house would never end"),
            ("an odd road cost", {("chip_models", road.key): {"cost": road.cost + 1}}, "a road's cost is even"),
            # Rows that code names
            ("no smith", {("residents", self.by_id("residents", 32)): GONE}, "the code needs a row with the id 32"),
            ("the balloon is a ship", {("vehicles", self.by_id("vehicles", 5)): {"kind": "ship"}},
             "vehicle 5 is the leader's balloon, and 7 the flier"),
            ("no first ship", {("vehicles", row.key): {"level": 1} for row in c["vehicles"]
                               if row.route.name == "sea" and row.level == 0},
             "the route sea needs a vehicle of level 0"),
            ("no swimmer", {("clients", self.by_id("clients", 17)): GONE}, "the code needs a row with the id 17"),
            ("no sky to fight in", {("stages", self.by_id("stages", 13)): GONE}, "the code needs a row with the id 13"),
            ("no turning motion", {("motions", self.by_id("motions", 12)): GONE},
             "the code needs a row with the id 12"),
            ("no critical hit", {("skill_effects", self.by_id("skill_effects", 11)): GONE},
             "the code needs a row with the id 11"),
            ("the filler runs once", {("search_events", self.by_id("search_events", 0)): {"once": True}},
             "search event 0 fills the gaps on every expedition"),
            ("a log cleared without a hatchet", {("search_events", fells): {"checks": LEAVE_OUT}},
             "hatchet swings a tool: check first for one that can fell"),
            ("a log cleared before the check", {("search_events", fells): {"found": lambda lines: lines + [["hatchet"]]}},
             "hatchet swings a tool: put it in `passed`"),
            ("research 2 brings no balloon",
             {("research", self.by_id("research", 2)):
              {"steps": steps(lambda step: {"finds": [["item", c["consumables"][0].key]]})}},
             "this is the project that brings the balloon"),
            ("the lottery's piece has no price", {("equipment", self.by_id("equipment", 0)): {"price": LEAVE_OUT}},
             "the lottery falls back on this piece"),
            ("the lottery's item has no price", {("consumables", self.by_id("consumables", 0)): {"price": 0}},
             "the lottery falls back on this item"),
            # Species and skills
            ("a creature without HP", {("species", c["species"][0].key): {"stats": new_stat("hp")}},
             "hp must begin above 0"),
            ("a creature without MP", {("species", c["species"][0].key): {"stats": new_stat("mp")}},
             "mp must begin above 0"),
            ("two starters", {("species", key): {"starter": False} for key in starters[2:]},
             "at least three species can be the first companion"),
            ("the last creature first", {("species", c["species"][0].key): {"id": c["species"][-1].id},
                                         ("species", c["species"][-1].key): {"id": c["species"][0].id}},
             "order species by the level at which they are first met"),
            ("an area removed before it is cleared",
             {("events", self.key("events", lambda row: any(line.do.name == "remove_area" for line in row.script))):
              {"conditions": [["year", 2]]}}, "before it is cleared: give the event the condition"),
            ("an island that can never be full", {("islands", other.key): {"achievements": [["course_cleared", 1]]}},
             "no deed on its courses comes again"),
            ("a skill that says nothing", {("skills", c["skills"][0].key): {"description": " "}},
             "write what the skill does"),
            # Progress
            ("no study", {("chip_models", row.key): {"kind": "hotel"} for row in c["chip_models"]
                          if row.kind.name == "research"}, 'research needs a cell model of the kind "research"'),
            ("the balloon before the raft",
             {("research", self.key("research", lambda row: any(find.do.name == "tool" and find.what.target.ability
                                                                 .name == "sail" for step in row.steps
                                                                 for find in step.finds))):
              {"steps": steps(lambda step: {"finds": [["tool", c.by_id("research", 2).steps[0].finds[0].what.name],
                                                      *step["finds"]]})}},
             "the sail tool comes before those that fly"),
            ("the way's tool dearer than the raft",
             {("research", way_project): {"steps": steps(lambda step: {"cost": 500})}},
             "so it comes in a first step that costs no more than the raft's"),
            ("the level cap stays at 20",
             {("tools", self.key("tools", lambda row: row.ability.name == "level_limit")):
              {"levels": lambda levels: [{**level, "value": [20, 20]} for level in levels]}},
             "a level limit is one number from 21 to 99"),
            ("fast travel has two levels",
             {("tools", self.key("tools", lambda row: row.ability.name == "fast_travel")):
              {"levels": lambda levels: levels[:2]}}, "fast_travel has three levels"),
            ("research for nothing", {("research", c["research"][0].key): {"steps": steps(lambda step: {"cost": 0})}},
             "cost: 0 is outside 1"),
            ("a cure outside battle",
             {("consumables", self.key("consumables", lambda row: row.kind.name == "cure_poison")):
              {"use": "anywhere"}},
             "cure_poison works only in battle"),
            # Maps
            ("no house at home", self.map_edit(home.id, "terrain", lambda text, m: replaced(
                text, self.places(text, self.letters(m, {"home"})), land)), "the home island needs a house"),
            ("no rail at the top of home", self.map_edit(home.id, "terrain", lambda text, m: replaced(
                text, [(x, 0) for x, y in self.places(text, self.letters(m, {"rail"})) if y == 0], first_sea)),
             "the home island needs a rail in its top row"),
            ("an island without a wharf", self.map_edit(other.id, "terrain", lambda text, m: replaced(
                text, self.places(text, self.letters(m, {"wharf"})), min(self.letters(m, {"nature", "beach"})))),
             "an island needs a wharf"),
            ("an island cut off from the sea", self.map_edit(other.id, "terrain", lambda text, m: replaced(
                text, [place for place in border(text) if place in self.places(text, self.letters(m, {"sea"}))],
                min(self.letters(m, {"nature", "beach"})))), "is not joined by open sea to the edge of the map"),
            ("no sea for ships at the home wharf", self.map_edit(home.id, "terrain", lambda text, m: replaced(
                text, [wharf_side(text, m)], land)), "needs sea across from its boardwalk"),
            ("ships come in over land", self.map_edit(home.id, "terrain", lambda text, m: replaced(
                text, [(len(grid(text)[0]) - 2, len(grid(text)) - 2)], land)), "ships come in at column"),
            ("cars come in over the sea", self.map_edit(home.id, "terrain", lambda text, m: replaced(
                text, [(len(grid(text)[0]) - 1, len(grid(text)) - 1)], first_sea)), "cars come in at column"),
            ("an area without a parent cell", self.map_edit(home.id, "regions", lambda text, m: text.replace(
                min(m.region_legend).upper(), min(m.region_legend))), "has no parent cell"),
            ("an area shut in by the sea", self.map_edit(home.id, "terrain", shut_in),
             "has no cell beside open land, where a party can set out"),
            ("a wharf cut off from the land", self.map_edit(other.id, "terrain", lambda text, m: replaced(
                text, [(x + dx, y + dy) for x, y in self.places(text, self.letters(m, {"wharf"}))
                       for dx, dy in [(0, -1), (1, 0), (0, 1), (-1, 0)]], min(self.letters(m, {"sea"})))),
             "cannot be reached on foot from the wharf"),
            ("an area without an open course", {("courses", home.areas[0].target.courses[0].name): {"hidden": True}},
             "a new game cannot reach"),
            ("an area of two islands", {("islands", other.key): {"areas": lambda areas: [*areas, home.areas[0].name]}},
             "is already an area of"),
            ("no railway on the chart", {("chart", c["chart"][0].key): {"terrain": lambda text: replaced(
                text, [(x, y) for x, y in self.places(text, {letter for letter, chip in c["chart"][0].legend.items()
                                                             if chip.target.rail})],
                min(letter for letter, chip in c["chart"][0].legend.items() if chip.target.sea))}},
             "the chart needs one railway of two cells or more"),
            ("less than a point a percent", {("islands", home.key): {"achievement_max": 99}}, "99 is outside 100"),
            # Courses
            ("a course of no length", {("courses", course.key): {"length": 0}}, "length: 0 is outside 1"),
            ("a course without random events", {("courses", course.key): {"random_events": []}},
             "random_events: a course needs at least one row here"),
            ("a course without points", {("courses", course.key): {"points": []}},
             "points: a course needs at least one row here"),
            ("an encounter that cannot be drawn", {("courses", course.key): {"creatures": chances_zero}},
             "every chance is 0, so no encounter can be drawn"),
            ("a group that may be nobody", {("groups", c["groups"][0].key): {"members": members_unsure}},
             "some member needs a `least` of 1"),
            # Texts and products
            ("a note with a comma", {("notes", c["notes"][0].key): {"text": lambda text: text + ", and more"}},
             "cannot hold ','"),
            ("a real product in the lineup", {("lineup", c["lineup"][0].key): {"link": "https://games.invalid/a"}},
             "points at a real site"),
        ]
        for table in ["species", "tools", "trophies", "consumables", "equipment", "rebuilds", "install", "research"]:
            last = c[table][-1]
            yield (f"a gap in {table}", {(table, last.key): {"id": last.id + 1}},
                   f"no row has the id {last.id}, and this table can have no gaps")

    def test_the_campaign_keeps_the_rules_that_the_game_relies_on(self):
        self.assertEqual(self.build_with({}), "")
        for what, edits, fault in self.breaks():
            with self.subTest(what):
                self.assertTrue(edits, "the break finds nothing to change")
                self.assertRegex(self.build_with(edits), re.escape(fault))


if __name__ == "__main__":
    unittest.main()
