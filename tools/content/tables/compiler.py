"""Reads the tables' sources by their schemas, applies the rules, and writes the game's rows."""
import itertools

from .. import sources
from ..errors import ContentError, Where, blame, unknown
from .columns import Int
from .schema import AUTO, SPARSE, Row, Table

#: The tables of "xls.dat", in the order in which the game reads them from "scr.inf".
LISTED = """chip_models vehicles residents tools species stages groups courses motions islands world_chips talks events
            event_messages news search_events skills research consumables areas clients equipment skill_groups help
            occupations rebuilds harvests trophies lineup notes""".split()
#: Read by its own name.
INSTALL = "install"


def load_schemas(root, report):
    """{name: Table} of every module in tools/content/schemas."""
    tables = {}
    for module in sources.run_modules(root, "tools/content/schemas", report):
        for table in vars(module).values():
            if isinstance(table, Table) and tables.setdefault(table.name, table) is not table:
                report.error(table.where, f"already declared at {tables[table.name].where}")
    return tables


class Content:
    """Every table's rows: content["species"] is a list in order of id, and content.by_id("species", 3) one or None."""

    def __init__(self, root, tables, find_sound, report):
        self.tables, self.find_sound, self.report = tables, find_sound, report
        self.names = {name: self._find_rows(root, table) for name, table in tables.items()}
        self._report_strays(root)
        for table in tables.values():
            self._number(table)
        report.stop_on_errors()
        self._ids = {name: {row.id: row for row in sorted(rows.values(), key=lambda row: row.id)}
                     for name, rows in self.names.items()}
        for table in tables.values():
            self._check_ids(table)
            for row in self[table.name]:
                self._parse(table, row)
        report.stop_on_errors()
        for table in tables.values():
            self._apply_rules(table)

    def __getitem__(self, table):
        return list(self._ids.get(table, {}).values())

    def by_id(self, table, number):
        return self._ids.get(table, {}).get(number)

    def _find_rows(self, root, table):
        folder = root / "content" / (table.folder or f"tables/{table.name}")
        paths = [*folder.parent.glob(f"{folder.name}.toml"), *folder.rglob("[!.]*.toml")]
        rows = {}
        for source in sources.read_toml_files(root, paths, self.report):
            for key, values in source.data.items():
                if not isinstance(values, dict):
                    self.report.error(source.where(key), "a value belongs under a [row_name]")
                elif key in rows:
                    self.report.error(source.where(key), f"this name is already used at {rows[key].where()}")
                else:
                    rows[key] = Row(source, key)
        return rows

    def _report_strays(self, root):
        for path in sorted((root / "content/tables").glob("[!.]*")):
            if path.stem not in self.tables:
                self.report.error(Where(str(path.relative_to(root))), unknown("table", path.stem, self.tables))

    def _number(self, table):
        rows, taken = self.names[table.name].values(), {}
        for row in rows:
            try:
                row.id = self._stated_id(table, row)
            except ContentError as error:
                self.report.add(error)
            if row.id is not None and taken.setdefault(row.id, row) is not row:
                self.report.error(row.where("id"), f"{row.id} is already used at {taken[row.id].where('id')}")
        free = (number for number in itertools.count() if number not in taken and number not in table.fixed.values())
        for row in rows:
            row.id = next(free) if row.id is None else row.id

    def _stated_id(self, table, row):
        value = row._source.data[row.key].get("id")
        if value is None and table.ids != AUTO:
            raise row.fault("id", "is missing; saves depend on it, so it is never given automatically")
        if isinstance(value, str):
            if value not in table.fixed:
                raise row.fault("id", unknown("constant", value, table.fixed))
            return table.fixed[value]
        return None if value is None else Int(0, 32767).parse(value, row.where("id"), self)

    def _check_ids(self, table):
        rows = self[table.name]
        if not rows:
            if table.fixed or table.name in LISTED:
                self.report.placeholder(table.where, "a table without rows")
            return
        for constant, number in table.fixed.items():
            if not self.by_id(table.name, number):
                self.report.incomplete(table.where.at(constant), f"the code needs a row with the id {number}")
        gap = next((number for number, row in enumerate(rows) if row.id != number), None)
        if table.ids != SPARSE and gap is not None:
            self.report.error(rows[gap].where("id"), f"no row has the id {gap}, and this table can have no gaps")

    def _parse(self, table, row):
        values, columns = row._source.data[row.key], table.record.columns
        for name in sorted(values.keys() - columns.keys() - {"id"}):
            self.report.error(row.where(name), unknown("column", name, columns))
        for name, column in columns.items():
            try:
                setattr(row, name, column.within(row).read(values, name, row.where(name), self))
            except ContentError as error:
                self.report.add(error)
                return  # A later column may depend on this one.

    def _apply_rules(self, table):
        rows = self[table.name]
        calls = [(rule, row) for rule in table.row_rules for row in rows]
        calls += [(rule, rows) for rule in table.rules if rows]
        for rule, subject in calls:
            try:
                for fault in rule(subject, self) or ():
                    self.report.add(fault)
            except Exception as exception:
                self.report.add(blame(exception, table.where))

    def entries(self):
        """{archive name: {entry name: text}}. A table that has no schema is written empty."""
        packed = {"scr.inf": "\n".join(f"{name}.txt" for name in LISTED)}
        packed.update((f"{name}.txt", "") for name in [*LISTED, INSTALL])
        result = {"xls": packed}
        for name, table in self.tables.items():
            try:
                if f"{name}.txt" in packed:
                    packed[f"{name}.txt"] = table.text(self[name])
                for archive, output in table.outputs:
                    result.setdefault(archive.name, {}).update(output(self[name], self))
            except Exception as exception:
                self.report.add(blame(exception, table.where))
        return result
