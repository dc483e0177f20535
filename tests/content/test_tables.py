import re
from types import SimpleNamespace

from support import ROOT, ContentTest, errors

from tools.content.schemas import (bonuses, consumables, events, groups, harvests, islands, maps, mentions, motions,
                                   research, residents, search_events, skill_effects, species, talks, trophies, world)
from tools.content import build, started
from tools.content.tables import *

TALKS = Table("talks", ids=AUTO, fixed={"TALK_HELLO": 1}, columns=dict(pages=List(Text(), default=None)))
EVENTS = Table("events", ids=SPARSE, columns=dict(
    once=Flag(default=True),
    kind=Enum(["plain", "talk"], default="plain"),
    subject=Switch("kind", {"talk": Ref("talks")}, Byte(default=-1)),
    script=List(Command({"wait": (4, dict(frames=Int(1))), "say": (7, dict(talk=Ref("talks", none=-1)))}), default=[]),
    names=PipeList(default=[]),
))


class Tables(dict):
    """Rows by table, as a rule reads them."""

    @property
    def tables(self):
        return self


class TableTest(ContentTest):
    def test_rows_become_positional_fields(self):
        self.write("tables/talks/a.toml", '[bye]\npages = ["So\\nlong", "Bye"]\n[later]')
        self.write("tables/talks/b.toml", '[hello]\nid = "TALK_HELLO"\npages = []')
        self.write("tables/events.toml", """
            [last]
            id = 9
            once = false
            kind = "talk"
            subject = "later"
            script = [["wait", 5], { do = "say", talk = "hello" }, ["say"]]
            names = ["a", "b"]
            [first]
            id = 2
        """)
        self.build(TALKS, EVENTS)
        entries = self.entries("xls")
        listed = entries["scr.inf"].decode().split("\n")
        self.assertEqual(len(listed), 30)
        self.assertEqual(entries[listed[11]], b"0\t2\tSo<br>long\tBye\n1\t0\n2\t-1")
        self.assertEqual(entries[listed[12]].replace(b"\t", b" "), b"2 0 0 -1 0 0\n9 1 1 2 3 2 4 5 2 7 1 2 7 -1 2|a|b")
        self.assertIn("TALK_HELLO = 1;", self.header("talks"))

    def test_faults_name_file_line_and_field(self):
        for source, message in [
            ("[a]\nid = 1\nsubject = 200", "3: error: a.subject: 200 is outside -128 to 127"),
            ('[a]\nid = 1\n\nscript = [\n  ["wait", 1],\n  ["say", "nobody"]]',
             "4: error: a.script[1].talk: unknown row"),
            ("[a]\nid = 1\nonec = true", "3: error: a.onec: unknown column"),
            ("[a]\nid = 1\nonce = 0", "3: error: a.once: expected true or false"),
            ('[z]\nid = 0\n[a]\nid = 1\nkind = "talk"', "3: error: a.subject: is missing"),
            ("[a]\nonce = true", "1: error: a.id: is missing"),
            ("[a]\nid = 1\n[b]\nid = 1", "4: error: b.id: 1 is already used at content/tables/events.toml:2"),
            ('[a]\nid = 1\nnames = ["a|b"]', "3: error: a.names[0]: cannot hold '|'"),
            ("[a]\nid = 1\nonce = tru", "3: error: once:"),
        ]:
            with self.subTest(message):
                self.write("tables/events.toml", source)
                self.assertIn(f"content/tables/events.toml:{message}", self.failure(TALKS, EVENTS))

    def test_gaps_missing_fixed_rows_and_stray_files(self):
        self.write("tables/talks.toml", "[a]\nid = 2")
        self.write("tables/tlaks.toml", "")
        self.assertIn("unknown table 'tlaks'", self.failure(TALKS))
        (self.root / "content/tables/tlaks.toml").unlink()
        message = self.failure(TALKS)
        self.assertIn("no row has the id 0", message)
        self.assertIn("TALK_HELLO: the code needs a row with the id 1", message)

    def test_a_row_names_its_icon(self):
        row = '[fish]\nid = 0\nname = "Fish"\nicon = "fish"\ncategory = "food"\nprice = 5\n' \
              'loot = [[["food", "ore"], 90, 1, %d]]'
        self.write("tables/harvests.toml", row % 2)
        self.assertIn("harvests.toml:4: error: fish.icon: unknown image", self.failure(harvests.harvests))
        self.build(harvests.harvests, lenient=True)
        self.write("art/a.py", 'GAME.sheet(AUTO, "harvest_icons", (16, 16), columns=2, cells=3).cell("fish")')
        self.build(harvests.harvests)
        self.assertEqual(self.entries("xls")["harvests.txt"].replace(b"\t", b" "), b"0 Fish 1 1 1 4 5 90 1 2 5 0")

    def test_motions_and_hits_need_their_cues(self):
        art_source = """
            box = Sprites(1, (4, 4))[0]
            ENEMY.animation(1, "move", lines=[[%s], [box]])
            EFFECT.animation(3, "pop", lines=[[box], [%s]])
        """
        self.write("tables/motions.toml",
                   "".join(f'[m{i}]\nid = {i}\nplayer = "move"\nenemy = "move"\n' for i in range(13)))
        # The code names the plain hits and the critical one, and the table has no gaps: these only complete it.
        fixed = "".join(f'[hit{i}]\nid = {i}\nscript = [["flash"]]\nhits = false\n' for i in range(1, 12))
        self.write("tables/skill_effects.toml",
                   '[pop]\nid = 0\nscript = [["sprite", "pop", 10, -20], ["wait", 5], ["flash"]]\n' + fixed)
        self.write("art/a.py", art_source % ("box", "box"))
        message = self.failure(motions.motions, skill_effects.skill_effects)
        for field in ["m1.player", "m5.enemy", "m3.player", "m9.player", "pop.script"]:
            self.assertIn(field, message)
        self.assertNotIn("m0.", message)
        self.write("art/a.py", art_source % ("CUE", "CUE"))
        self.build(motions.motions, skill_effects.skill_effects)
        entries = self.entries("skill")
        self.assertEqual(entries[entries["list.inf"].decode().split("\n")[0]], b"3,4,0,3,10,-20,2,1,5,1,3")

    def test_maps(self):
        tables = [maps.maps, maps.chart,
                  *(Table(name, {}) for name in ["chip_models", "areas", "world_chips", "islands"])]
        for models, regions in [("chip_models", "areas"), ("world_chips", "islands")]:
            self.write(f"tables/{models}.toml", "[sea]\nid = 0\n[grass]\nid = 1")
            self.write(f"tables/{regions}.toml", "[cove]\nid = 0")
        source = '''
            [home]
            id = 0
            legend = { "~" = "sea", g = "grass" }
            region_legend = { a = "cove" }
            terrain = """
              ~g~
              %s
            """
            heights = "...\\n.2."
            regions = "...\\naA."
        '''
        self.write("maps/islands/home.toml", source % "gg~")
        self.write("maps/chart.toml", source % "gg~")
        self.build(*tables)
        cells = "0,0,-1,1 1,0,-1,1 0,0,-1,1 1,0,0,1 1,2,0,0 0,0,-1,1".split()
        self.assertEqual(self.entries("map")["map0.map"].decode(), "\r\n".join(["2,3", *cells]))
        self.assertEqual(self.entries("worldmap")["map.map"].decode(), "\n".join(["0,2,3", *cells]))
        self.write("maps/islands/home.toml", source % "g?~")
        self.assertIn("islands/home.toml:7: error: home.terrain: '?' (column 1)", self.failure(*tables))

    def test_event_lines_and_island_ladders(self):
        others = [Table(name, {}) for name in ["areas", "courses", "talks", "news", "maps", "clients", "groups"]]
        for name in ["areas", "maps"]:
            self.write(f"tables/{name}.toml", "[a]\nid = 0")
        self.write("tables/event_messages.toml", '[thanks]\nid = 0\npicture = "road"\ntext = "Thanks,\\n<0>"')
        self.write("tables/islands.toml", '[home]\nid = 0\nname = "Home"\nhome = true\nmap = "a"\n'
                                          'investments = { trade = [[100, "gift"], [200, "gift"]] }')
        self.write("tables/events.toml", """
            [gift]
            id = 47
            once = false
            conditions = [["money", 5000, ">="], ["hard_mode"]]
            script = [["get_money", 10], ["get_money_shown", 10, "thanks"], ["get_points", "wood", 3],
                      ["open_investment", "home", "traffic"], ["delay", 0]]
        """)
        self.build(events.events, events.event_messages, islands.islands, *others, lenient=True)
        entries = {name: text.decode().replace("\t", " ") for name, text in self.entries("xls").items()}
        self.assertEqual(entries["events.txt"],
                         "47 1 2 3 6 5000 1 1 10 5 2 29 10 3 29 10 0 4 28 1 3 -1 3 10 0 3 2 1 0")
        self.assertEqual(entries["event_messages.txt"], "0 3 Thanks,<br><0>")
        self.assertIn(" 4 0 2 2 100 47 2 200 47 0 0 ", entries["islands.txt"])
        self.write("tables/islands.toml", '[home]\nid = 0\nname = "Home"\nmap = "a"')
        with self.assertRaises(errors.BuildFailed) as caught:
            self.build(events.events, events.event_messages, islands.islands, *others, lenient=True)
        self.assertIn("exactly one island is the home island, not 0", str(caught.exception))

    def test_every_text_is_shown_and_every_visitor_comes(self):
        others = [Table(name, {}) for name in ["areas", "courses", "maps", "clients", "groups", "species",
                                               "occupations", "research", "chip_models", "search_events"]]
        for name in ["maps", "occupations"]:
            self.write(f"tables/{name}.toml", "[a]\nid = 0")
        self.write("tables/talks.toml", '[hello]\npages = ["Hello."]\n[unsaid]\npages = ["Nobody hears this."]')
        self.write("tables/news.toml", '[read]\nid = 0\nheadline = "A"\ntext = "B"\n'
                                       '[unread]\nid = 1\nheadline = "C"\ntext = "D"')
        self.write("tables/event_messages.toml", '[come]\nid = 0\npicture = "plain"\ntext = "<0> came."')
        self.write("tables/islands.toml", '[home]\nid = 0\nname = "Home"\nhome = true\nmap = "a"\n'
                                          '[rock]\nid = 1\nname = "Rock"\nmap = "a"\n'
                                          'investments = { population = [[100, "guests"], [200, "guests"]] }')
        person = ('[%s]\nid = %d\nname = "A"\nisland = "rock"\noccupation = "a"\n'
                  'looks = { head = "a", body = "a" }\nstamina = 1\nwork = 1\n')
        people = enumerate(["osk", "marlo", "tess"])
        self.write("tables/residents.toml", "".join(person % (key, n) for n, key in people))
        self.write("tables/events.toml", """
            [guests]
            id = 47
            once = false
            script = [["invest_guest", "rock", "come"], ["talk", "hello"], ["news", "read"]]
        """)
        tables = [talks.talks, events.news, events.event_messages, events.events, islands.islands,
                  residents.residents, *others]
        with self.assertRaises(errors.BuildFailed) as caught:  # Lenient: the art that people wear is left out.
            self.build(*tables, lenient=True)
        message = str(caught.exception)
        self.assertIn("talks.toml:3: error: unsaid: no row names it, so nobody ever sees it", message)
        self.assertIn("news.toml:5: error: unread: no row names it", message)
        self.assertNotIn("hello:", message)
        self.assertNotIn("come:", message)
        self.assertIn("residents.toml:20: error: tess.island: rock has 3 visitors but brings only 2: tess never comes",
                      message)

    def test_an_event_that_no_code_starts_shows_nothing(self):
        self.write("tables/talks.toml", '[hello]\npages = ["Hello."]')
        self.write("tables/events.toml", """
            [opening]
            id = "EV_FIRST_TALK"
            script = [["talk", "hello"]]
            [no_home]
            id = "EV_RESIDENT_NO_HOME"
            script = [["talk", "hello"]]
            [capture]
            id = "EV_CAPTURE_TALK"
            [not_friend]
            id = "EV_CAPTURE_NOT_FRIEND"
            [welcome_back]
            id = "EV_WELCOME_BACK"
        """)
        (self.root / "src/store").mkdir(parents=True)
        (self.root / "src/game.cpp").write_text("void Start() { Run(EV_FIRST_TALK); Run(EV_CAPTURE_NOT_FRIEND); }\n")
        (self.root / "src/store/shop.cpp").write_text("void Back() { Run(EV_WELCOME_BACK); }\n")
        report = errors.Report(lenient=True)
        content = build.Project(self.root, report, {t.name: t for t in [talks.talks, events.events]}).content()
        started.check_started(self.root, content, report)
        self.assertCountEqual(report.errors, ["content/tables/events.toml:6: error: no_home.script: no code starts "
                                              "EV_RESIDENT_NO_HOME and no row names it, so nobody sees its script: "
                                              "leave it empty",
                                              "content/tables/events.toml:9: error: not_friend.script: the game "
                                              "starts EV_CAPTURE_NOT_FRIEND: give it something to show or give"])

    def test_install_names_every_language(self):
        self.write("tables/install.toml", '[harbour]\nid = 0\nmedals = 5\ngame = 1\nfree = true\n'
                                          'names = ["港町", "Harbour"]\nstore_ids = ["org.example.a", "org.a"]')
        self.assertIn("harbour.store_ids: org.a could be a real product", self.failure(bonuses.install))
        self.write("tables/install.toml", '[harbour]\nid = 0\nmedals = 5\ngame = 1\nfree = true\n'
                                          'names = ["港町", "Harbour"]\nstore_ids = ["org.example.a", "org.example.a"]')
        self.assertIn('harbour.game: declare its icon with INSTALL_BONUS.picture_file("gm1.png"',
                      self.failure(bonuses.install))
        self.write("art/a.py", 'INSTALL_BONUS.picture_file("gm1.png", size=(4, 4))')
        self.build(bonuses.install)
        self.assertEqual(self.entries("xls")["install.txt"].decode(),
                         "0\t5\t1\t1\t2|港町|Harbour\t2|org.example.a|org.example.a")
        for link, real in [("https://example.org/games/a", False), ("https://shop.example.com", False),
                           ("https://example.org.evil.net/a", True), ("http://games.invalid/a", True)]:
            with self.subTest(link):
                self.write("tables/lineup.toml", f'[a]\nid = 0\ngame = 1\nexplanation = "A."\nlink = "{link}"')
                if real:
                    self.assertIn("a.link: points at a real site", self.failure(bonuses.lineup, bonuses.install))
                else:
                    self.build(bonuses.lineup, bonuses.install)

    def test_first_times_run_once_and_every_project_is_revealed(self):
        others = [Table(name, {}) for name in ["talks", "news", "areas", "courses", "islands", "groups", "chip_models",
                                               "residents", "consumables", "equipment", "tools", "trophies",
                                               "search_events"]]
        self.write("tables/events.toml", """
            [first_night]
            id = "EV_FITST_NIGHT"
            once = false
            [shop_greeting]
            id = "EV_SHOP_GREETING"
            once = false
            [letter]
            id = 200
            conditions = [["year", 2]]
            script = [["reveal_research", "sailing"]]
            [never]
            id = 201
            script = [["reveal_research", "flight"]]
        """)
        step = ('[%s]\nid = %d\nname = "A"\nicon = "a"\n'
                'steps = [{ cost = 1, finds = [["item", "salve", 1]], description = "A." }]\n')
        self.write("tables/research.toml", step % ("sailing", 0) + step % ("flight", 1))
        self.write("tables/consumables.toml", "[salve]\nid = 0")
        self.write("art/a.py", 'COM.sheet(AUTO, "research_icons", (4, 4), columns=2, cells=1).cell("a")')
        with self.assertRaises(errors.BuildFailed) as caught:  # Lenient: the rows that code names are left out.
            self.build(events.events, events.event_messages, research.research, *others, lenient=True)
        message = str(caught.exception)
        self.assertIn("first_night.once: EV_FITST_NIGHT is for the first time only", message)
        self.assertNotIn("shop_greeting.once", message)
        self.assertIn("research.toml:6: error: flight: no event that can start reveals it", message)
        self.assertNotIn("sailing: no event", message)

    def test_search_event_0_fills_every_gap(self):
        def faults(*rows):
            content = SimpleNamespace(by_id=lambda table, row_id: next((r for r in rows if r.id == row_id), None))
            return [text for _, text in search_events.the_filler_can_come_again(list(rows), content)]

        def row(row_id, once):
            return SimpleNamespace(id=row_id, once=once, fault=lambda column, text: (column, text))

        self.assertEqual(faults(row(0, False), row(1, True)), [])
        self.assertIn("write once = false", faults(row(0, True))[0])
        self.assertIn("so it must exist", faults(row(1, False))[0])

    def test_expedition_lines_find_what_they_act_on(self):
        def line(do, **operands):
            return SimpleNamespace(do=SimpleNamespace(name=do), **operands)

        def faults(shown, checks=(), found=(), failed=()):
            row = SimpleNamespace(shown=[line(kind) for kind in shown], checks=list(checks), found=list(found),
                                  passed=[], failed=list(failed), fault=lambda column, text: f"{column}: {text}")
            return list(search_events.lines_find_what_they_act_on(row, None))

        gate = [line("sleep")]
        self.assertEqual(faults(["casket"], found=[line("special_casket"), line("flying_object", object=0)]), [])
        self.assertEqual(faults(["nothing"], gate, failed=[line("end_expedition")]), [])
        for shown, checks, found, failed, fault in [
            (["rock"], (), [line("special_casket")], (), "found: special_casket opens the event's casket"),
            (["creature"], (), [line("flying_object", object=1)], (), "found: flying_object 1: the event shows only 1"),
            (["nothing"], (), [], [line("end_expedition")], "failed: end_expedition belongs in `failed`"),
            (["nothing"], gate, [line("end_expedition")], (), "found: end_expedition belongs in `failed`"),
        ]:
            with self.subTest(fault):
                found_faults = faults(shown, checks, found, failed)
                self.assertEqual(len(found_faults), 1, found_faults)
                self.assertIn(fault, found_faults[0])

    def test_every_expedition_line_is_used(self):
        def line(name, listed):
            return SimpleNamespace(do=Named(listed.item.names.numbers[name], name))

        every = SimpleNamespace(shown=[line(n, search_events.SHOWN) for n in search_events.SHOWN.item.names.numbers],
                                checks=[line(n, search_events.CHECKS) for n in search_events.CHECKS.item.names.numbers],
                                found=[line(n, search_events.SCRIPT) for n in search_events.SCRIPT.item.names.numbers],
                                passed=[], failed=[], fault=lambda column, text: text)
        self.assertEqual(list(search_events.every_line_is_used([every], None)), [])
        every.found = [each for each in every.found if each.do.name not in ("rescue", "keep_points")]
        every.checks = every.checks[:-1]
        self.assertEqual(list(search_events.every_line_is_used([every], None)),
                         ['no expedition event has the checks line "sleep"',
                          'no expedition event has the script line "rescue"'])

    def test_every_island_is_on_the_chart_with_a_port(self):
        tables = [maps.chart, Table("world_chips", dict(port=Flag(default=False)), ids=AUTO), Table("islands", {})]
        self.write("tables/world_chips.toml", "[sea]\n[land]\n[port]\nport = true")
        self.write("tables/islands.toml", "[home]\nid = 0\n[rock]\nid = 1")
        chart = '[chart]\nlegend = { "~" = "sea", g = "land", p = "port" }\nregion_legend = { h = "home", r = "rock" }\n' \
                'terrain = """\n  gp~%s\n"""\nregions = """\n  Hh.%s\n"""'
        self.write("maps/chart.toml", chart % ("gp", "Rr"))
        self.build(*tables, lenient=True)
        for terrain, regions, fault in [("gg", "Rr", "rock has no port on the chart"),
                                        ("gp", "..", "rock has no parent cell on the chart")]:
            with self.subTest(fault):
                self.write("maps/chart.toml", chart % (terrain, regions))
                message = self.failure(*tables)
                self.assertIn(fault, message)
                self.assertNotIn("home has", message)

    def test_a_removed_area_keeps_no_course_back(self):
        def faults(courses, removed=False, removing_event=False):
            area = SimpleNamespace(id=3, removed_when_cleared=removed, courses=courses, fault=lambda column, text: text)
            line = SimpleNamespace(do=SimpleNamespace(name="remove_area"), area=3)
            content = {"events": [SimpleNamespace(script=[line] if removing_event else [])]}
            return list(world.a_removed_area_takes_nothing_with_it(area, content))

        self.assertEqual(faults(["walk", "climb"]), [])
        self.assertEqual(faults(["walk"], removed=True), [])
        self.assertEqual(faults(["walk"], removing_event=True), [])
        for removed, removing_event in [(True, False), (False, True)]:
            self.assertIn("every course but the one that cleared it", faults(["walk", "climb"], removed, removing_event)[0])

    def test_a_first_run_comes_back_under_the_name_it_set_out_with(self):
        def faults(*courses):
            rows = {i: SimpleNamespace(key=f"c{i}", name=name, hidden=hide) for i, (name, hide) in enumerate(courses)}
            area = SimpleNamespace(name="Palm Grove", courses=list(rows), fault=lambda column, text: text)
            content = SimpleNamespace(by_id=lambda table, number: rows.get(number))
            return list(world.a_first_run_comes_back_from_the_area_it_set_out_for(area, content))

        self.assertEqual(faults(("Palm Grove", False), ("Hollow", True)), [])
        self.assertEqual(faults(("Hollow", True), ("Palm Grove", False)), [])
        self.assertIn('name it "Palm Grove"', faults(("Grove Path", False), ("Hollow", True))[0])
        self.assertEqual(len(faults(("Hollow", True), ("Grove Path", False))), 1)

    def test_the_news_names_only_those_who_live_here(self):
        n = SimpleNamespace
        cook = n(key="cook", name="Pim", island=-1, known_at_start=False)
        farmer = n(key="farmer", name="Tilly", island=-1, known_at_start=True)
        fisher = n(key="fisher", name="Osk", island=1, known_at_start=False)
        fair = n(key="fair", headline="A Fair", text="Pim, Tilly and Osk sold out by noon.")

        def faults(*events):
            def event(conditions, *script):
                lines = [n(do=n(name="news"), news=n(target=fair)) if what == "news" else
                         n(do=n(name="rescue"), resident=n(target=cook)) for what in script]
                dates = [n(do=n(name=name), **{name: value}) for name, value in conditions]
                return n(conditions=dates, script=lines, fault=lambda column, text: text)
            content = _Tables(events=[event(*e) for e in events])
            return list(residents.the_news_names_only_those_who_live_here([cook, farmer, fisher], content))

        fair_day = [("year", 1), ("month", 7)]
        self.assertEqual(faults((fair_day, "rescue", "news")), [])
        self.assertEqual(faults(([("year", 1), ("month", 6)], "rescue"), (fair_day, "news")), [])
        for earlier in [([], "rescue"), (fair_day, "rescue"), ([("year", 2), ("month", 1)], "rescue")]:
            found = faults(earlier, (fair_day, "news"))
            self.assertEqual(len(found), 1, earlier)
            self.assertIn("names Pim, who may not live here yet", found[0])
        self.assertEqual(len(faults(([], "news"))), 1, "no date: nobody comes before it")

    def test_an_event_removes_an_area_only_once_it_is_cleared(self):
        def faults(*conditions):
            n = SimpleNamespace
            line = lambda name, area: n(do=n(name=name), area=Named(area, f"area{area}"))
            event = n(conditions=[line(name, area) for name, area in conditions], script=[line("remove_area", 3)],
                      fault=lambda column, text: text)
            return list(world.an_area_goes_once_it_is_cleared(event, {}))

        self.assertEqual(faults(("area_cleared", 3)), [])
        for conditions in [(), (("area_cleared", 4),), (("landed_on", 3),)]:
            self.assertEqual(len(faults(*conditions)), 1, conditions)

    def test_a_trophy_for_defeating_a_species_names_it(self):
        n = SimpleNamespace
        rows = {5: n(name="Glowbug"), 12: n(name="Storm Ram")}
        content = n(by_id=lambda table, number: rows.get(number) if table == "species" else None)

        def faults(kind, value):
            row = n(condition=n(kind=n(name=kind), value=value), explanation="Defeat a Storm Ram.",
                    fault=lambda column, text: text)
            return list(trophies.a_defeat_names_its_species(row, content))

        self.assertEqual(faults("species_defeated", 12), [])
        self.assertEqual(faults("captured", 5), [])
        self.assertIn("species 5 is Glowbug", faults("species_defeated", 5)[0])

    def test_species_are_ordered_by_the_level_at_which_they_are_first_met(self):
        def faults(order, starter=None, sky=False):
            n = SimpleNamespace
            found = {key: n(id=i, key=key, starter=key == starter, fault=lambda column, text: text)
                     for i, key in enumerate(order)}
            group = lambda i, *keys: n(id=i, members=[n(species=found[key].id) for key in keys])
            guardian = n(id=0, key="ram_waits", found=[n(do=n(name="event_battle"), group=2)], passed=[], failed=[])
            def course(i, key, group_id, **more):
                columns = dict(creatures_by_time=[], fixed_events=[], random_events=[],
                               **{column: [] for column in ["caskets", "rocks", "wood", "grass"]})
                return n(id=i, key=key, creatures=[n(group=group_id)], **{**columns, **more})

            content = {
                "species": list(found.values()),
                "groups": [group(0, "kit", "newt"), group(1, "crab"), group(2, "ram"), group(3, "owl")],
                "courses": [course(0, "brook", 0), course(1, "quarry", 1, fixed_events=[n(event=0)])],
                "areas": [n(level=1, courses=[0]), n(level=5, courses=[1])],
                "search_events": [guardian],
                "islands": [n(key="peak", sea_level=3, sea_creatures=[], sky_level=2 if sky else 9,
                              sky_creatures=[n(group=3)])],
            }
            return list(species.species_come_in_order_of_progress(content["species"], Tables(content)))

        self.assertEqual(faults(["kit", "newt", "crab", "ram", "owl"]), [])
        self.assertIn("first met at level 1 (course brook), but comes after crab, first met at level 5 (course quarry)",
                      faults(["crab", "kit", "newt", "ram", "owl"])[0])
        self.assertIn("first met at level 5 (ram_waits on course quarry), but comes after owl",
                      faults(["kit", "newt", "owl", "ram", "crab"])[0])
        # A starter is met at the start; the sky of an island brings its creatures as soon as it is crossed.
        self.assertEqual(faults(["kit", "owl", "newt", "crab", "ram"], starter="owl"), [])
        self.assertEqual(faults(["kit", "newt", "owl", "crab", "ram"], sky=True), [])

    def test_an_islands_achievement_can_be_full(self):
        def faults(achievements, once=True, most=100):
            n = SimpleNamespace
            event = n(id=0, once=once, found=[n(do=n(name="achievement"))], passed=[], failed=[])
            course = n(creatures=[n(group=0)], caskets=[], rocks=[n()], wood=[], grass=[],
                       fixed_events=[n(event=0)], random_events=[])
            rows = Tables(courses=[course], search_events=[event])
            rows.by_id = lambda table, row_id: rows[table][row_id]
            island = n(areas=[n(target=n(courses=[0, 0, 0]))], achievement_max=most, fault=lambda column, text: text,
                       achievements=[n(deed=n(name=deed), points=points) for deed, points in achievements])
            return list(islands.achievement_can_be_full(island, rows))

        # Defeats, and what stands on the trail, come on every walk; a course's first clear and a one-time event once.
        for deeds in [[("creature_defeated", 1)], [("rock_broken", 2)], [("course_cleared", 30), ("event", 10)]]:
            self.assertEqual(faults(deeds), [], deeds)
        self.assertEqual(faults([("event", 1)], once=False), [])
        self.assertEqual(faults([("course_cleared", 8), ("event", 4), ("wood_broken", 5), ("grass_cut", 5)]),
                         ["no deed on its courses comes again, and their first times bring 28 points, short of 100"])

    def test_creatures_can_be_caught_and_the_lottery_has_a_fallback(self):
        others = [Table(name, {}) for name in ["skill_groups", "equipment", "chip_models", "research", "talks",
                                               "skill_effects", "islands"]]
        courses = Table("courses", ids=SPARSE, columns=dict(
            creatures=islands.ENCOUNTERS, creatures_by_time=List(Int(), default=[]),
            **{column: islands.FINDS for column in ["caskets", "rocks", "wood", "grass"]}))
        self.write("tables/courses.toml", '[path]\nid = 0\ncreatures = [["kits", 50]]')
        self.write("tables/skill_groups.toml", "[plain]\nid = 0")
        self.write("tables/skill_effects.toml", "[heal]\nid = 0")
        creature = ('[%s]\nid = %d\nname = "A"\nstarter = true\nimage = "a"\nsize = "small"\nelement = "none"\n'
                    'wariness = 5\nexp = 6\nwits = 10\ndescription = "A."\nskills = "plain"\n'
                    + "".join(f"stats.{stat} = [1, 2]\n" for stat in species.STATS))
        self.write("tables/species.toml",
                   "".join(creature % (name, i) for i, name in enumerate(["kit", "newt", "ram", "crab"])))
        self.write("tables/groups.toml", """
            [kits]
            id = 0
            members = [["kit", 1, 2], ["newt", 0, 1]]
            [boss]
            id = 1
            event_battle = true
            members = [["ram", 1, 1]]
            [crabs]
            id = 2
            members = [["crab", 1, 1]]
        """)
        self.write("tables/consumables.toml", '[salve]\nid = 0\nname = "Salve"\nicon = "salve"\neffect = "heal"\n'
                                              'kind = "heal_hp"\namount = [0, 0]\ndescription = "Heals."')
        self.write("art/a.py", 'ENEMY.sheet(0, "a", (4, 4), columns=1, cells=1)\n'
                               'COM.sheet(AUTO, "item_icons", (4, 4), columns=2, cells=1).cell("salve")')
        tables = [species.species, groups.groups, consumables.consumables, courses, *others]
        message = self.failure(*tables)
        self.assertIn("species.toml:39: error: ram: no group that is not an event battle", message)
        self.assertNotIn("kit:", message)
        self.assertNotIn("newt:", message)
        self.assertIn("species.toml:58: error: crab: no course or island draws a group that has it", message)
        self.assertIn("consumables.toml:7: error: salve.amount: an item of the kind heal_hp needs an amount", message)
        self.assertIn("consumables.toml:1: error: salve.price: the lottery falls back on this item", message)
        self.assertIn("consumables.toml:1: error: salve: nothing gives it", message)

    def test_the_world_can_be_visited(self):
        kinds = ["sea", "nature", "wharf", "home", "rail", "station", "paved_road", "bus_stop", "bridge"]
        others = [Table("chip_models", dict(kind=Enum(kinds))), Table("courses", dict(hidden=Flag(default=False))),
                  Table("world_chips", dict(road=Flag(default=False), rail=Flag(default=False)), ids=AUTO),
                  *(Table(name, {}) for name in ["clients", "groups", "residents", "species", "talks", "news",
                                                 "event_messages", "research", "consumables", "equipment", "tools",
                                                 "trophies", "search_events", "harvests"])]
        self.write("tables/chip_models.toml", "".join(f'[{kind}]\nid = {n}\nkind = "{kind}"\n'
                                                      for n, kind in enumerate(kinds)))
        self.write("tables/courses.toml", "[walk]\nid = 0\n[climb]\nid = 1\nhidden = true\n[top]\nid = 2")
        self.write("tables/areas.toml", '[cove]\nid = 0\nname = "Cove"\ncost = 1\ncourses = ["walk", "climb"]\n'
                                        '[peak]\nid = 1\nname = "Peak"\ncost = 1\nhidden = true\ncourses = ["top"]')
        self.write("tables/events.toml", '[cove_done]\nid = 300\nconditions = [["area_cleared", "cove"]]\n'
                                         'script = [["open_area", "peak"], ["open_course", "climb"], ["find_island", "home"]]')
        self.write("tables/islands.toml", '[home]\nid = 0\nname = "Home"\nhome = true\nmap = "home"\n'
                                          'achievement_max = 100\nareas = ["cove", "peak"]\nhidden_at_sea = true\n'
                                          'achievements = [["course_cleared", 40]]')
        self.write("tables/world_chips.toml", "[sea]\n[road]\nroad = true\n[rail]\nrail = true")
        self.write("maps/chart.toml", '[chart]\nlegend = { "~" = "sea", r = "road", l = "rail" }\n'
                                      'terrain = """\n  r~l\n  r~l\n"""')
        source = '''
            [home]
            id = 0
            legend = { "~" = "sea", g = "nature", w = "wharf", h = "home", l = "rail", s = "station", p = "paved_road", b = "bus_stop", j = "bridge" }
            region_legend = { a = "cove", b = "peak" }
            terrain = """
              ~~l~~~
              ~gsgh~
              ~g%sgg~
              ~gjgbp
              ~~w~~p
              ~~~~~p
            """
            regions = """
              ......
              .aA...
              ......
              ....Bb
              ......
              ......
            """
        '''
        tables = [maps.maps, maps.chart, islands.islands, islands.areas, events.events, *others]
        self.write("maps/islands/home.toml", source % "g")
        self.build(*tables, lenient=True)
        # No rail in the top row, no highway to the bus stop, water between the wharf and the peak, no boardwalk for
        # ships to tie up to, and no event that opens the peak or finds the island at sea.
        broken = source.replace("~~l~~~", "~~~~~~").replace("~gjgbp", "~gg~bp").replace("~~w~~p", "~~w~~~")
        self.write("maps/islands/home.toml", broken % "~")
        self.write("tables/events.toml", '[cove_done]\nid = 300\nscript = [["open_area", "peak"]]')
        with self.assertRaises(errors.BuildFailed) as caught:  # Lenient: the rows that code names are left out.
            self.build(*tables, lenient=True)
        message = str(caught.exception)
        self.assertIn("home.toml:6: error: home.terrain: the home island needs a rail in its top row", message)
        self.assertIn("home.toml:11: error: home.terrain: cars coming in at column 5 find no bus stop", message)
        self.assertIn("home.toml:9: error: home.terrain: the parent cell of peak at column 4 cannot be reached on foot",
                      message)
        self.assertIn("home.toml:10: error: home.terrain: the home wharf at column 2 needs a boardwalk beside it",
                      message)
        self.assertIn("areas.toml:10: error: peak.hidden: no event that can start opens this area", message)
        self.assertIn("islands.toml:8: error: home.hidden_at_sea: no event that can start finds it at sea", message)
        self.assertNotIn("cove", message)


class _Tables(dict):
    """Tables by name, as a rule reads them from the content."""

    @property
    def tables(self):
        return self

