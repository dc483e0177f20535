"""Texts that nothing shows. A talk, a page of news or the text of a picture screen is shown only where a row names it:
an event's line, a course's event, a battle's speech or a building found by research. One that no row names is
written for nobody, and is most often left over from a row that was changed.
"""
from tools.content.schemas.events import event_messages, news
from tools.content.schemas.talks import talks
from tools.content.tables.columns import Named
from tools.content.tables.schema import Row

_MENTIONED = {}


def _walk(value, found):
    if isinstance(value, Named):
        if value.target is not None:
            found.add(id(value.target))
    elif isinstance(value, (list, tuple)):
        for each in value:
            _walk(each, found)
    elif isinstance(value, dict):
        for each in value.values():
            _walk(each, found)
    elif hasattr(value, "__dict__") and not isinstance(value, Row):
        for name, each in vars(value).items():
            if not name.startswith("_"):
                _walk(each, found)


def mentioned(content):
    """The rows that some other row names, as a set of `id()`s; worked out once for every rule that asks."""
    if _MENTIONED.get("content") is not content:
        found = set()
        for name in content.tables:
            for row in content[name]:
                for column, value in vars(row).items():
                    if column not in ("_source", "key", "id"):
                        _walk(value, found)
        _MENTIONED.update(content=content, found=found)
    return _MENTIONED["found"]


def _shown(what):
    def rule(rows, content):
        found = mentioned(content)
        for row in rows:
            if id(row) not in found:
                yield row.fault(None, f"no row names it, so nobody ever sees it: {what}")
    rule.__name__ = "somebody_sees_it"
    return rule


talks.rule(_shown("name it in an event, a course's event or a battle's speech, or remove it"))
news.rule(_shown("print it with a news line of an event, or remove it"))
event_messages.rule(_shown("show it with an event's line or a building's find, or remove it"))
