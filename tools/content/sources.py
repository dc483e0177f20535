"""Finding and reading sources. There is no list of them: every file of a folder counts."""
import importlib
import json
import re
import sys
import tomllib
import traceback
import types

from .errors import ContentError, Where, blame


def forget_modules(root):
    """Makes `content` the package in `root`, with none of its modules run yet."""
    for name in [name for name in sys.modules if name.split(".")[0] == "content"]:
        del sys.modules[name]
    sys.modules["content"] = types.ModuleType("content")
    sys.modules["content"].__path__ = [str(root / "content")]
    importlib.invalidate_caches()


def run_modules(root, folder, report):
    """Imports every Python module under `folder` and returns those that ran."""
    modules, failed = [], set()
    for path in sorted((root / folder).rglob("[!.]*.py")):
        file = path.relative_to(root)
        try:
            if path.name != "__init__.py":
                modules.append(importlib.import_module(".".join(file.with_suffix("").parts)))
        except Exception as exception:
            if not (isinstance(exception, ImportError) and exception.name in failed):
                report.add(blame(exception, Where(str(file))))
            # A module that ran halfway must not run again for its next importer, and declare everything twice.
            failed.update(frame.f_globals["__name__"] for frame, _ in traceback.walk_tb(exception.__traceback__)
                          if frame.f_code.co_name == "<module>" and frame.f_globals["__name__"].startswith("content."))
            sys.modules.update(dict.fromkeys(failed))
    return modules


_KEY = r'''"(?:[^"\\]|\\.)*"|'[^']*'|[\w-]+'''
_HEADER = re.compile(rf"\[\[?\s*({_KEY})(?:\s*\.\s*({_KEY}))?[^=,]*\]\s*(#.*)?$")
_ASSIGNMENT = re.compile(rf"\s*({_KEY})\s*(?:\.[^=]*)?=")


def _unquote(key):
    if key[0] == '"' and "\\" in key:
        try:
            return json.loads(key)
        except ValueError:
            return key
    return key[1:-1] if key[0] in "\"'" else key


class TomlFile:
    """A TOML source that knows the line of each section, and of each key in a section."""

    def __init__(self, root, path):
        self.file = str(path.relative_to(root))
        try:
            text = path.read_text(encoding="utf-8")
            self.data = tomllib.loads(text)
        except UnicodeDecodeError:
            raise ContentError(Where(self.file), "the file is not UTF-8") from None
        except tomllib.TOMLDecodeError as error:
            found = re.search(r"at line (\d+)", str(error))
            line = int(found[1]) if found else text.count("\n") + 1
            key = _ASSIGNMENT.match(text.split("\n")[line - 1])
            message = str(error).replace("Cannot overwrite a value", "duplicate key")
            raise ContentError(Where(self.file, line, _unquote(key[1]) if key else ""), message) from None
        self._lines = {}
        section, in_text = (), False
        for number, line in enumerate(text.split("\n"), 1):
            if not in_text and (header := _HEADER.match(line)):
                section = tuple(_unquote(key) for key in header.group(1, 2) if key)
                self._lines.setdefault(section, number)
            elif not in_text and (key := _ASSIGNMENT.match(line)):
                self._lines.setdefault((*section, _unquote(key[1])), number)
            in_text ^= (line.count('"""') + line.count("'''")) % 2

    def where(self, *keys):
        """The place of a key, or of the nearest section around it."""
        lines = (self._lines.get(keys[:depth]) for depth in range(len(keys), 0, -1))
        return Where(self.file, next(filter(None, lines), 1), ".".join(keys))


def read_toml_files(root, paths, report):
    files = []
    for path in sorted(paths):
        try:
            files.append(TomlFile(root, path))
        except ContentError as error:
            report.add(error)
    return files
