"""The way from a new game to each row, on a few rows made by hand."""
import unittest
from types import SimpleNamespace as Row

import support  # noqa: F401  (puts the repository on the path)

from tools.content.schemas import islands, reach


class Ref(int):
    def __new__(cls, row):
        ref = super().__new__(cls, row.id if row else -1)
        ref.target, ref.name = row, row.key if row else "none"
        return ref


def line(do, **operands):
    return Row(do=Row(name=do), **operands)


def row(key, id, **columns):
    return Row(key=key, id=id, fault=lambda column, text: (key, column, text), **columns)


class Content(dict):
    tables = {table.name: table for table in reach.CAMPAIGN}

    def by_id(self, table, id):
        return next((each for each in self[table] if each.id == id), None)


def campaign():
    """Home has an open area and a hidden one that exploring the first opens. A third area is never opened, so what
    its course draws and what an event waiting on it gives are out of reach, though rows mention them."""
    kit, newt, crab = (row(name, i, drops=[]) for i, name in enumerate(["kit", "newt", "crab"]))
    kits, newts, crabs = (row(name, i, event_battle=False, members=[Row(species=Ref(s))])
                          for i, (name, s) in enumerate([("kits", kit), ("newts", newt), ("crabs", crab)]))
    none = dict(fixed_events=[], random_events=[], creatures_by_time=[], caskets=[], rocks=[], wood=[], grass=[])
    path, brook, cave = (row(name, i, hidden=False, creatures=[Row(group=Ref(g), chance=50)], **none)
                         for i, (name, g) in enumerate([("path", kits), ("brook", newts), ("cave", crabs)]))
    grove, meadow, depths = (row(name, i, hidden=hidden, courses=[Ref(c)])
                             for i, (name, hidden, c) in enumerate([("grove", False, path), ("meadow", True, brook),
                                                                    ("depths", True, cave)]))
    home = row("home", 0, home=True, hidden=False, hidden_at_sea=False, areas=[Ref(grove), Ref(meadow), Ref(depths)],
               achievement_events=[], frontier_events=[], investments=Row(), sea_creatures=[], sky_creatures=[])
    lore, deep_lore = (row(name, i, steps=[]) for i, name in enumerate(["lore", "deep_lore"]))
    salve, pearl = (row(name, i, at_start=0, shop_rank=rank) for i, (name, rank) in enumerate([("salve", 1),
                                                                                             ("pearl", 2)]))
    events = [
        row("grove_done", 300, once=True, conditions=[line("area_cleared", area=Ref(grove))],
            script=[line("open_area", area=Ref(meadow)), line("reveal_research", research=Ref(lore)),
                    line("shop_items_up")]),
        row("depths_done", 301, once=True, conditions=[line("area_cleared", area=Ref(depths))],
            script=[line("reveal_research", research=Ref(deep_lore)), line("shop_items_up")]),
    ]
    return Content(events=events, islands=[home], areas=[grove, meadow, depths], courses=[path, brook, cave],
                   species=[kit, newt, crab], groups=[kits, newts, crabs], research=[lore, deep_lore],
                   consumables=[salve, pearl], equipment=[], tools=[], trophies=[], chip_models=[], rebuilds=[],
                   search_events=[])


class ReachTest(unittest.TestCase):
    def test_a_row_is_reached_only_through_rows_that_are(self):
        content = campaign()
        found = reach.Reach(content)
        self.assertEqual(found.way("species", 1), "group newts < course brook < open from the start in meadow < "
                                                   "event grove_done < when grove is explored < "
                                                   "open from the start on home < the home island")
        self.assertTrue(found.has("research", 0))
        for table, row_id in [("areas", 2), ("courses", 2), ("species", 2), ("research", 1)]:
            self.assertFalse(found.has(table, row_id), (table, row_id))
        # One raise of the item shop is reached, so the pearl of rank 2 is never sold.
        self.assertTrue(found.has("consumables", 0))
        self.assertFalse(found.has("consumables", 1))
        faults = [fault for rule in reach.consumables.rules for fault in rule(content["consumables"], content)
                  if rule.__name__ in ("can_be_reached", "shelves_open")]
        self.assertEqual([(key, column) for key, column, _ in faults], [("pearl", "shop_rank"), ("pearl", None)])

    def test_rushes_come_before_they_stop(self):
        def faults(length, ambushes):
            course = Row(length=length, ambushes=ambushes, fault=lambda column, text: (column, text))
            return list(islands.ambushes_come_in_time(course, None))

        self.assertEqual(faults(900, 0), [])  # No rushes at all.
        self.assertEqual(faults(900, 5), [])  # 400 steps, of 498.
        self.assertEqual(faults(900, 4), [("ambushes", "the first rush may wait 500 steps, but rushes stop after 498 "
                                                       "steps of this course: raise ambushes or the length")])


if __name__ == "__main__":
    unittest.main()
