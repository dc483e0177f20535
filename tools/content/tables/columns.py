"""The kinds of column. Each reads a TOML value (`parse`) and gives the fields of the game's row (`fields`)."""
import types

from ..errors import ContentError, unknown

REQUIRED = object()


class Named(int):
    """A number that was written as a name. `target` is the row, animation or image that it stands for, if any."""

    def __new__(cls, number, name=None, target=None):
        self = super().__new__(cls, number)
        self.name, self.target = name, target
        return self


def expect(value, kind, description, where):
    if not isinstance(value, kind) or isinstance(value, bool) and kind is not bool:
        raise ContentError(where, f"expected {description}, not {value!r}")
    return value


class Column:
    """`default` is written as a source would write it; a column without one is required."""

    def __init__(self, default=REQUIRED):
        self.default = default

    def parse(self, value, where, content):
        raise NotImplementedError

    def fields(self, value):
        return [int(value)]

    def within(self, earlier):
        """The column that applies, given the earlier values of its row or record."""
        return self

    def read(self, source, name, where, content):
        """The value of the key `name` of a TOML table."""
        value = source.get(name, self.default)
        if value is REQUIRED:
            raise ContentError(where, "is missing")
        return self.parse(value, where, content)


class Int(Column):
    BITS = 32

    def __init__(self, low=None, high=None, default=REQUIRED):
        super().__init__(default)
        self.low = -2 ** (self.BITS - 1) if low is None else low
        self.high = 2 ** (self.BITS - 1) - 1 if high is None else high

    def parse(self, value, where, content):
        if not self.low <= expect(value, int, "a whole number", where) <= self.high:
            raise ContentError(where, f"{value} is outside {self.low} to {self.high}")
        return value


class Byte(Int):
    BITS = 8


class Short(Int):
    BITS = 16


class Long(Int):
    BITS = 64


class Text(Column):
    """A field cannot hold a tab or a line feed: `newline` is what a line feed of the source becomes, if it may."""

    def __init__(self, default=REQUIRED, longest=None, forbid="", newline="<br>", empty=False):
        super().__init__(default)
        self.longest, self.forbid, self.newline, self.empty = longest, forbid, newline, empty or default == ""

    def parse(self, value, where, content):
        text = expect(value, str, "a text", where).rstrip("\n")
        for character in "\t\r" + self.forbid + ("\n" if self.newline is None else ""):
            if character in text:
                raise ContentError(where, f"cannot hold {character!r}")
        if not text and not self.empty:
            raise ContentError(where, "cannot be empty")
        if self.longest and len(text) > self.longest:
            raise ContentError(where, f"is {len(text)} characters long, and {self.longest} fit")
        return text

    def fields(self, value):
        return [value.replace("\n", self.newline or "")]


class Flag(Column):
    """true or false. The game's flags mostly use 0 for yes; give yes=1 for the others."""

    def __init__(self, default=REQUIRED, yes=0):
        super().__init__(default)
        self.yes = yes

    def parse(self, value, where, content):
        return expect(value, bool, "true or false", where)

    def fields(self, value):
        return [self.yes if value else 1 - self.yes]


class Enum(Column):
    """One of some names: a list counts from 0, and a dictionary gives the numbers."""

    def __init__(self, names, default=REQUIRED):
        super().__init__(default)
        self.numbers = names if isinstance(names, dict) else {name: number for number, name in enumerate(names)}

    def parse(self, value, where, content):
        if expect(value, str, "a name", where) not in self.numbers:
            raise ContentError(where, unknown("value", value, self.numbers))
        return Named(self.numbers[value], value)


class Bits(Enum):
    """A list of names, written as one number: a list of names counts 1, 2, 4 and so on."""

    def __init__(self, names, default=REQUIRED):
        super().__init__(names if isinstance(names, dict) else {name: 1 << i for i, name in enumerate(names)}, default)

    def parse(self, value, where, content):
        bits = 0
        for name in expect(value, list, "a list of names", where):
            bits |= super().parse(name, where, content)
        return bits


class Reference(Column):
    """Something of the content, by name. With `none=-1`, the name "none" or no key at all gives that number.

    `high` is the largest number that the field can hold, such as 127 for a byte.
    """
    IS_ART = True

    def __init__(self, none=None, default=REQUIRED, high=None):
        super().__init__("none" if none is not None and default is REQUIRED else default)
        self.none, self.high = none, high

    def find(self, name, content):
        """(number, target); raises LookupError."""
        raise NotImplementedError

    def parse(self, value, where, content):
        if expect(value, str, "a name", where) == "none" and self.none is not None:
            return Named(self.none)
        try:
            number, target = self.find(value, content)
        except LookupError as error:
            if not self.IS_ART:
                raise ContentError(where, error.args[0]) from None
            content.report.incomplete(where, error.args[0])  # Rows and their pictures are often made side by side.
            return Named(0, value)
        if self.high is not None and number > self.high:
            raise ContentError(where, f"{value} has the number {number}, and the field holds at most {self.high}")
        return Named(number, value, target)


class Ref(Reference):
    """The id of a row of a table."""
    IS_ART = False

    def __init__(self, table, **options):
        super().__init__(**options)
        self.table = table

    def find(self, name, content):
        rows = content.names.get(self.table, {})
        if name not in rows:
            raise LookupError(unknown(f"row of {self.table}", name, rows))
        return rows[name].id, rows[name]


class SoundRef(Reference):
    IS_ART = False

    def find(self, name, content):
        sound = content.find_sound(name)
        return sound.index, sound


class AnimationRef(Reference):
    KIND = "animation"

    def __init__(self, archive, **options):
        super().__init__(**options)
        self.archive = archive

    def find(self, name, content):
        thing = self.archive.find(self.KIND, name)
        return thing.index, thing


class ImageRef(AnimationRef):
    KIND = "image"


class SetRef(AnimationRef):
    """The number of a numbered set."""

    def find(self, name, content):
        if name not in self.archive.sets:
            raise LookupError(unknown(f"set of {self.archive.name}", name, self.archive.sets))
        return self.archive.sets[name].number, self.archive.sets[name]


class FrameRef(Reference):
    """A named frame of one animation."""

    def __init__(self, archive, animation, **options):
        super().__init__(**options)
        self.archive, self.animation = archive, animation

    def find(self, name, content):
        frames = self.archive.find("animation", self.animation).frame_names
        if name not in frames:
            raise LookupError(unknown(f"frame of {self.animation}", name, frames))
        return frames[name], None


class CellRef(Reference):
    """A named cell of a sheet: two fields, its column and row, or one, its place in reading order, if `single`."""

    def __init__(self, archive, sheet, single=False, **options):
        super().__init__(**options)
        self.archive, self.sheet, self.single = archive, sheet, single

    def find(self, name, content):
        sheet = self.archive.find("image", self.sheet)
        if name not in sheet.numbers:
            raise LookupError(unknown(f"cell of {self.sheet}", name, sheet.numbers))
        return sheet.numbers[name], sheet

    def fields(self, value):
        if self.single:
            return [int(value)]
        return list(value.target.place(value.name)) if value.target else [int(value)] * 2


def _items(value, column, where, content):
    return [column.parse(item, where._replace(field=f"{where.field}[{index}]"), content)
            for index, item in enumerate(expect(value, list, "a list", where))]


class List(Column):
    """A count and then the items. A list of lists, or of Counted records or Commands, is a nested array.

    `size` is a length or (fewest, most). With default=None a missing key writes the count -1, the game's "no array".
    """

    def __init__(self, item, size=(0, None), default=REQUIRED, counted=True):
        super().__init__(default)
        self.item, self.size, self.counted = item, (size, size) if isinstance(size, int) else size, counted

    def parse(self, value, where, content):
        if value is None:
            return None
        items, (fewest, most) = _items(value, self.item, where, content), self.size
        if len(items) < fewest or most is not None and len(items) > most:
            wanted = fewest if fewest == most else f"at least {fewest}" if most is None else f"{fewest} to {most}"
            raise ContentError(where, f"needs {wanted} items, and has {len(items)}")
        return items

    def fields(self, value):
        if value is None:
            return [-1]
        return [len(value)] * self.counted + [field for item in value for field in self.item.fields(item)]


class PipeList(List):
    """Texts in one field, as "2|a|b"."""

    def __init__(self, **options):
        super().__init__(Text(forbid="|", empty=True), **options)

    def fields(self, value):
        return ["|".join(map(str, super().fields(value)))]


class Record(Column):
    """Named values side by side. A source writes { a = 1, b = 2 }, or [1, 2] in the same order."""

    def __init__(self, columns=None, default=REQUIRED, **named):
        super().__init__(default)
        self.columns = {**(columns or {}), **named}

    def parse(self, value, where, content):
        if isinstance(value, list):
            if len(value) > len(self.columns):
                raise ContentError(where, f"has {len(value)} values for {', '.join(self.columns) or 'none'}")
            value = dict(zip(self.columns, value))
        for name in expect(value, dict, "{ name = value }", where):
            if name not in self.columns:
                raise ContentError(where.at(name), unknown("field", name, self.columns))
        record = types.SimpleNamespace()
        for name, column in self.columns.items():
            setattr(record, name, column.within(record).read(value, name, where.at(name), content))
        return record

    def fields(self, value):
        return [field for name, column in self.columns.items()
                for field in column.within(value).fields(getattr(value, name))]


class Counted(Record):
    """A record after the number of its fields: one row of a nested array."""

    def fields(self, value):
        fields = super().fields(value)
        return [len(fields), *fields]


class Command(Column):
    """One row of a script: its length, its code and its operands. `commands` is {name: (code, {operand: column})}.

    A source writes ["wait", 5], or { do = "wait", frames = 5 }. The value has `do` and the operands as attributes.
    """

    def __init__(self, commands, default=REQUIRED):
        super().__init__(default)
        self.names = Enum({name: code for name, (code, _) in commands.items()})
        self.records = {name: Counted({"do": self.names, **operands}) for name, (_, operands) in commands.items()}

    def parse(self, value, where, content):
        name = value.get("do") if isinstance(value, dict) else value[0] if isinstance(value, list) and value else None
        return self.records[self.names.parse(name, where.at("do"), content).name].parse(value, where, content)

    def fields(self, value):
        return self.records[value.do.name].fields(value)


class Switch(Column):
    """A column whose kind depends on an earlier Enum of its row or record: `cases` is {that name: column}."""

    def __init__(self, on, cases, otherwise=Int(default=0)):
        super().__init__()
        self.on, self.cases, self.otherwise = on, cases, otherwise

    def within(self, earlier):
        return self.cases.get(getattr(earlier, self.on).name, self.otherwise).within(earlier)


class Unwritten(Column):
    """A column for rules and outputs only, which adds no field to the game's row."""

    def __init__(self, column):
        super().__init__(column.default)
        self.parse = column.parse

    def fields(self, value):
        return []


class Grid(Column):
    """Rows of characters in a multi-line text, as a list of equally long strings. An empty text is an empty list."""

    def __init__(self, largest=128, default=REQUIRED):
        super().__init__(default)
        self.largest = largest

    def parse(self, value, where, content):
        rows = [row.strip() for row in expect(value, str, "rows of characters", where).strip().splitlines()]
        for number, row in enumerate(rows):
            if len(row) != len(rows[0]):
                raise ContentError(self.place(where, number),
                                   f"this row is {len(row)} wide, and the first {len(rows[0])}")
        if rows and max(len(rows), len(rows[0])) > self.largest:
            raise ContentError(where, f"is larger than {self.largest} cells a side")
        return rows

    @staticmethod
    def place(where, row):
        """Where a row stands, given that the text begins on the line after its key."""
        return where._replace(line=where.line + 1 + row)


class Legend(Column):
    """{ character = value } for a Grid."""

    def __init__(self, column, default=REQUIRED):
        super().__init__(default)
        self.column = column

    def parse(self, value, where, content):
        for character in expect(value, dict, "{ character = value }", where):
            if len(character) != 1:
                raise ContentError(where.at(character), "expected a single character")
        return {character: self.column.parse(item, where.at(character), content) for character, item in value.items()}
