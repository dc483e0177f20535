"""The English of the game's own texts, and the search of src/ for Japanese literals that have none."""
import re

from . import sources
from .errors import Where

#: The sections of a source, and the entries of "xls.dat" that they fill.
SECTIONS = {"text": "text.txt", "softkey": "softkey.txt"}
#: The framework's own rows, which are compiled into it.
BUILT_IN = "src/framework/lang/builtin_*"

_JAPANESE = re.compile("[\u3041-\u30fa\u3400-\u9fff\uff66-\uff9d]")
_PLACEHOLDER = re.compile(r"<\d+>")


def load(root, report):
    """{section: {key: English}}"""
    tables, places = {section: {} for section in SECTIONS}, {}
    for source in sources.read_toml_files(root, (root / "content/text").rglob("[!.]*.toml"), report):
        for section, rows in source.data.items():
            if section not in SECTIONS or not isinstance(rows, dict):
                report.error(source.where(section), "a row belongs under [text] or [softkey]")
                continue
            for key, english in rows.items():
                where = source.where(section, key)._replace(field=_quoted(key))
                if fault := _fault(section, key, english):
                    report.error(where, fault)
                elif key in tables[section]:
                    report.incomplete(where, f"duplicate key: it is already at {places[section, key]}")
                else:
                    tables[section][key], places[section, key] = english, where
    return tables


def _fault(section, key, english):
    if not isinstance(english, str) or not key:
        return 'expected "key" = "English"'
    both = f"{key} {english}"
    if "\r" in both or "\\n" in both:
        return "cannot hold a carriage return, or a backslash before an n"
    if section == "softkey" and re.search("[\t\n]", both):
        return "a soft-key label cannot hold a tab or a line feed"
    wanted, found = (sorted(set(_PLACEHOLDER.findall(each))) for each in (key, english))
    if wanted != found:
        return f"the key has the placeholders {' '.join(wanted) or '(none)'}, the English {' '.join(found) or '(none)'}"
    if _JAPANESE.search(english):
        return "the English holds Japanese"


def _escaped(text):
    return text.replace("\n", "\\n").replace("\t", "\\t")


def _quoted(text):
    return f'"{_escaped(text)}"'


def entries(tables):
    """The game takes an empty line for a row, so there is none: no final line feed, and no file without rows."""
    return {SECTIONS[section]: "\n".join(f"{_escaped(key)}\t{_escaped(english)}" for key, english in rows.items())
            for section, rows in tables.items() if rows}


_STRING = r'(?:u8|u)?(?:R"(?P<fence>[^\s(]*)\((?P<raw>.*?)\)(?P=fence)"|"(?P<plain>(?:[^"\\\n]|\\.)*)")'
_TOKEN = re.compile(rf"(?P<comment>//[^\n]*|/\*.*?\*/)|{_STRING}|(?<!\w)u?'(?:[^'\\\n]|\\[^\n][^'\n]*)'"
                    r"|(?P<log>\bLog::)|(?P<end>;)", re.S)
_ESCAPE = re.compile(r"\\(u[0-9a-fA-F]{4}|.)", re.S)
_MARK = re.compile(r"/[/*]+\s*untranslated:", re.I)


def _unescape(match):
    code = match[1]
    return chr(int(code[1:], 16)) if len(code) == 5 else {"n": "\n", "t": "\t", "r": "\r", "b": "\b"}.get(code, code)


def literals(code):
    """(line, text) of the string literals of C++ code that are neither logged nor marked "// untranslated: why".

    A mark on a line of its own covers the statement below it. One at the end of a line covers that line, and the
    whole statement if the line ends one.
    """
    found = []  # [first line, last line, text, statement]
    statement, line, position, joinable, last = 0, 1, 0, False, None
    exempt_statements, exempt_lines = set(), set()
    for token in _TOKEN.finditer(code):
        gap = code[position:token.start()]
        line += gap.count("\n")
        end_line, position = line + token[0].count("\n"), token.end()
        joinable = joinable and not gap.strip()
        if token["comment"]:
            if _MARK.match(token[0]):
                if not code[code.rfind("\n", 0, token.start()) + 1:token.start()].strip():
                    exempt_statements.add(statement)
                elif last and last["end"] and not gap.strip():
                    exempt_statements.add(statement - 1)
                exempt_lines.add(line)
        elif token["raw"] is not None or token["plain"] is not None:
            text = token["raw"] if token["plain"] is None else _ESCAPE.sub(_unescape, token["plain"])
            if joinable:
                found[-1][1:3] = end_line, found[-1][2] + text
            else:
                found.append([line, end_line, text, statement])
            joinable = True
        else:
            if token["log"]:
                exempt_statements.add(statement)
            statement, joinable = statement + bool(token["end"]), False
        line, last = end_line, token
    return [(first, text) for first, final, text, number in found
            if number not in exempt_statements and not exempt_lines.intersection(range(first, final + 1))]


def _normalised(text):
    """Without the differences that the game's lookup overlooks."""
    text = re.sub(r"^<po=[^>]*>", "", text.replace("\\", "¥").replace("〜", "～"))
    text = re.sub(r"<co=([\d ]+),([\d ]+),([\d ]+)>",
                  lambda tag: "<co=%02x%02x%02x>" % tuple(map(int, tag.groups())), text)
    return re.sub(r"(</[a-z]+>)+$", "", re.sub(r"<co=\w+>", lambda tag: tag[0].lower(), text))


def _is_known(text, keys):
    if not _JAPANESE.search(text) or "\b" in text:
        return True
    if _normalised(text) in keys or _normalised(text.replace("\r\n", "\n").replace("\n", "<br>")) in keys:
        return True
    return "\t" in text and all(_is_known(cell.strip(" \n"), keys) for cell in text.split("\t"))


def check_literals(root, tables, report):
    built_in = set(root.glob(BUILT_IN))
    keys = {key for rows in tables.values() for key in rows}
    keys.update(text.replace("\n", "<br>") for path in built_in for _, text in literals(path.read_text("utf-8")))
    keys = set(map(_normalised, keys))
    for path in sorted((root / "src").rglob("*")):
        if path.suffix in (".h", ".cpp", ".inc") and path not in built_in:
            code = path.read_text("utf-8", "replace")
            for line, text in literals(code) if not code.isascii() and _JAPANESE.search(code) else ():
                if not _is_known(text, keys):
                    report.incomplete(Where(str(path.relative_to(root)), line, _quoted(text)),
                                      "no English in content/text")
