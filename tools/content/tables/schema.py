"""A table's description, and its rows once they are read."""
from ..errors import ContentError, declared_here
from .columns import Grid, Record

#: Every row states its id; gaps are allowed, because the game indexes the table by id.
SPARSE = "sparse"
#: Every row states its id, and they run from 0 without a gap, because the game reads the table in line order.
DENSE = "dense"
#: As DENSE, but a row without an id takes a free one. Only for tables whose ids never reach a save.
AUTO = "auto"


class Row:
    """`key` is the row's name in its source. It has `id`, and an attribute for each column."""

    def __init__(self, source, key):
        self._source, self.key, self.id = source, key, None

    def where(self, column=None):
        return self._source.where(self.key, column) if column else self._source.where(self.key)

    def fault(self, column, text):
        """A broken rule, to yield or raise; `column` may be None."""
        return ContentError(self.where(column), text)

    def cells(self, grid, legend):
        """The Grid column `grid` as rows of the values that the dictionary `legend` gives its characters."""
        for y, row in enumerate(getattr(self, grid)):
            for x, character in enumerate(row):
                if character not in legend:
                    raise ContentError(Grid.place(self.where(grid), y),
                                       f"{character!r} (column {x}) is not in the legend")
        return [[legend[character] for character in row] for row in getattr(self, grid)]


class Table:
    """The rows in content/tables/<name>.toml and content/tables/<name>/, or in content/<folder>/.

    `columns` are the fields after the id, in the game's order. `fixed` is {constant: id} for the rows that code
    names: each must exist, and they make "generated/<name>.h". `write_id` is False for a table without an id field.
    """

    def __init__(self, name, columns, ids=DENSE, fixed=None, write_id=True, folder=None):
        self.name, self.record, self.ids, self.fixed = name, Record(columns), ids, fixed or {}
        self.write_id, self.folder = write_id, folder
        self.where = declared_here(name)
        self.row_rules, self.rules, self.outputs = [], [], []
        self._writer = None
        if reserved := {"id", "key", "where", "fault", "cells"} & set(columns):
            raise ContentError(self.where, f"a column cannot be called {min(reserved)}")

    def row_rule(self, function):
        """Decorates function(row, content), which yields a `row.fault(...)` for each broken rule."""
        self.row_rules.append(function)
        return function

    def rule(self, function):
        """Decorates function(rows, content), likewise. It runs once the table has a row."""
        self.rules.append(function)
        return function

    def writer(self, function):
        """Decorates function(rows) -> text, for an entry that is not a line of fields for each row."""
        self._writer = function
        return function

    def output(self, archive):
        """Decorates function(rows, content) -> {entry name: text}, for a table that fills another archive."""
        def register(function):
            self.outputs.append((archive, function))
            return function
        return register

    def fields(self, row):
        return [str(field) for field in [row.id] * self.write_id + self.record.fields(row)]

    def text(self, rows):
        return self._writer(rows) if self._writer else "\n".join("\t".join(self.fields(row)) for row in rows)
