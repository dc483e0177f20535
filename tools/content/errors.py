"""Messages that name the file, line and field at fault."""
import difflib
import sys
from typing import NamedTuple


class Where(NamedTuple):
    file: str
    line: int = 1
    field: str = ""

    def at(self, field):
        """The same line, one field further in."""
        return self._replace(field=f"{self.field}.{field}" if self.field else field)

    def __str__(self):
        return f"{self.file}:{self.line}"


def describe(where, text, level="error"):
    return f"{where}: {level}: {where.field + ': ' if where.field else ''}{text}"


class ContentError(Exception):
    """One fault in a source."""

    def __init__(self, where, text):
        super().__init__(where, text)
        self.where, self.text = where, text

    def __str__(self):
        return describe(self.where, self.text)


class BuildFailed(Exception):
    """Every fault of a run, one a line."""


class Report:
    """Gathers faults, so that one run shows them all."""

    def __init__(self, lenient=False):
        self.lenient = lenient
        self.errors, self.warnings, self.placeholders = [], [], []

    def error(self, where, text):
        self.errors.append(describe(where, text))

    def add(self, error):
        self.error(error.where, error.text)

    def incomplete(self, where, text):
        """A fault that comes of work in progress: only a warning in a lenient build."""
        if self.lenient:
            self.warnings.append(describe(where, text, "warning"))
        else:
            self.error(where, text)

    def placeholder(self, where, text):
        """Something that is declared, but not yet drawn, composed or written."""
        self.placeholders.append((where, text))

    def stop_on_errors(self):
        if self.errors:
            raise BuildFailed("\n".join(dict.fromkeys(self.errors)))


def unknown(what, name, known):
    """The text for a name that is none of `known`, with the nearest ones."""
    known = [str(each) for each in known]
    close = known if len(known) <= 8 else difflib.get_close_matches(str(name), known, 3)
    return f"unknown {what} {name!r}" + (f" (try {', '.join(close)})" if close else "")


def _source_file(frame):
    """The frame's file from the repository root, or None when it is neither a content module nor a schema."""
    module = frame.f_globals.get("__name__", "")
    return module.replace(".", "/") + ".py" if module.startswith(("content.", "tools.content.schemas.")) else None


def declared_here(field=""):
    """The top-level statement of the source module that is running."""
    frame = sys._getframe(1)
    while frame:
        if frame.f_code.co_name == "<module>" and _source_file(frame):
            return Where(_source_file(frame), frame.f_lineno, field)
        frame = frame.f_back
    return Where("<unknown>", 1, field)


def blame(exception, fallback):
    """Turns what a source module raised into a ContentError at the deepest line of source involved."""
    if isinstance(exception, ContentError):
        return exception
    where, trace = fallback, exception.__traceback__
    while trace:
        if _source_file(trace.tb_frame):
            where = Where(_source_file(trace.tb_frame), trace.tb_lineno, fallback.field)
        trace = trace.tb_next
    if isinstance(exception, SyntaxError):
        file = exception.filename or where.file
        return ContentError(Where(file[max(file.rfind("content/"), 0):], exception.lineno or 1), exception.msg)
    kind = "" if type(exception) is ValueError else f"{type(exception).__name__}: "
    return ContentError(where, f"{kind}{exception}")
