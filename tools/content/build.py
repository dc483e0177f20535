"""The steps of a build."""
from . import archive, headers, sources, text
from .art import compiler as art
from .art.catalogue import ARCHIVES
from .cache import write_if_changed
from .errors import BuildFailed, ContentError
from .sound import compiler as sound
from .tables import compiler as tables


class Project:
    """The declarations of a content folder. Loading them paints and synthesises nothing."""

    def __init__(self, root, report, schemas=None):
        self.root, self.report = root, report
        sources.forget_modules(root)
        art.load(root, report)
        sound.load(root, report)
        self.schemas = tables.load_schemas(root, report) if schemas is None else schemas
        report.stop_on_errors()

    def write_headers(self, folder):
        texts = {f"res_{name}": headers.header(each.namespace, art.constants(each)) for name, each in ARCHIVES.items()}
        texts["res_sound"] = headers.header("orvanta", sound.constants())
        texts.update((name, headers.header("orvanta::data", sorted(table.fixed.items(), key=lambda item: item[1])))
                     for name, table in self.schemas.items() if table.fixed)
        headers.write_headers(folder, texts)

    def content(self):
        return tables.Content(self.root, self.schemas, sound.find, self.report)

    def write_assets(self, folder):
        key = self._record_key()
        words = text.entries(text.load(self.root, self.report))
        rows = self.content().entries()
        self.report.stop_on_errors()
        entries = art.entries(self.report)
        entries["xls"].update(words)
        files = {f"sound/{name}": data for name, data in sound.files().items()}
        for name, each in ARCHIVES.items():
            packed = archive.pack({**entries[name], **rows.get(name, {})})
            files[f"{name}.dat"] = archive.code(packed, key) if each.coded else packed
        files["filelist"] = "\n".join(sorted(files))
        for name, data in files.items():
            write_if_changed(folder / "Data" / name, data)
        for name, data in art.loose_files().items():
            write_if_changed(folder / name, data)

    def _record_key(self):
        try:
            settings = sources.TomlFile(self.root, self.root / "content/settings.toml")
            try:
                key = bytes.fromhex(settings.data["keys"]["record"])
            except (KeyError, TypeError, ValueError):
                key = None
            if not key:
                raise ContentError(settings.where("keys", "record"), "expected a key in hexadecimal")
            return key
        except ContentError as error:
            raise BuildFailed(str(error)) from None
