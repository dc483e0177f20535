"""The fixed events that the game's code starts. One that no code names and no row starts can show nothing: its
script stays empty, or it would be written for nobody."""
import re

_NAME = re.compile(r"\bEV_[A-Z0-9_]+\b")


def check_started(root, content, report):
    from .schemas.events import FIXED
    from .schemas.mentions import mentioned
    named = set()
    for path in sorted((root / "src").rglob("*")):
        if path.suffix in (".h", ".cpp", ".inc"):
            named.update(_NAME.findall(path.read_text("utf-8", "replace")))
    started = mentioned(content)
    for name, number in FIXED.items():
        row = content.by_id("events", number)
        if row is not None and row.script and name not in named and id(row) not in started:
            report.error(row.where("script"), f"no code starts {name} and no row names it, so nobody sees its "
                                              f"script: leave it empty")
