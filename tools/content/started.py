"""The fixed events that the game's code starts. One that no code names and no row starts can show nothing: its
script stays empty, or it would be written for nobody. One that the game starts shows or gives something, or the
player meets an event that says nothing; the store's screens, which nothing opens, do not count, nor the events that
code starts only when content asks for them (a course's call, a project or a study's plans found on an expedition),
which the rules of the expedition events check."""
import re

_NAME = re.compile(r"\bEV_[A-Z0-9_]+\b")


def check_started(root, content, report):
    from .schemas.events import FIXED
    from .schemas.mentions import mentioned
    from .schemas.search_events import CALLED
    asked_by_content = {*CALLED, *CALLED.values(), "EV_GET_BALLOON_RESEARCH", "EV_RESEARCH_HOUSE_OK"}
    named, started_by_game = set(), set()
    for path in sorted((root / "src").rglob("*")):
        if path.suffix in (".h", ".cpp", ".inc"):
            names = _NAME.findall(path.read_text("utf-8", "replace"))
            named.update(names)
            if "store" not in path.relative_to(root / "src").parts:
                started_by_game.update(names)
    started = mentioned(content)
    for name, number in FIXED.items():
        row = content.by_id("events", number)
        if row is not None and row.script and name not in named and id(row) not in started:
            report.error(row.where("script"), f"no code starts {name} and no row names it, so nobody sees its "
                                              f"script: leave it empty")
        if row is not None and not row.script and name in started_by_game and name not in asked_by_content:
            report.error(row.where("script"), f"the game starts {name}: give it something to show or give")
