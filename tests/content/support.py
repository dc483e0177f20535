"""A content folder made for one test."""
import os
import sys
import tempfile
import textwrap
import unittest
from pathlib import Path
from unittest import mock

ROOT = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT))

from tools.content import archive, build, errors  # noqa: E402

KEY = bytes.fromhex("a1b2c3")
IMPORTS = {"art": "from tools.content.art import *\n", "sound": "from tools.content.sound import *\n"}


class ContentTest(unittest.TestCase):
    def setUp(self):
        self.root = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.enterContext(mock.patch.dict(os.environ, XDG_CACHE_HOME=str(self.root / "cache"), ORVANTA_JOBS="2"))
        self.enterContext(mock.patch.object(sys, "dont_write_bytecode", True))
        self.write("settings.toml", f'[keys]\nrecord = "{KEY.hex()}"')

    def write(self, name, text):
        """Writes a file under content/. A module gets its import as line 1."""
        path = self.root / "content" / name
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(IMPORTS.get(name.split("/")[0], "") + textwrap.dedent(text).lstrip("\n"), "utf-8")

    def build(self, *tables, lenient=False):
        self.report = errors.Report(lenient)
        project = build.Project(self.root, self.report, {table.name: table for table in tables})
        project.write_headers(self.root / "headers")
        project.write_assets(self.root / "assets")
        self.report.stop_on_errors()

    def failure(self, *tables):
        with self.assertRaises(errors.BuildFailed) as caught:
            self.build(*tables)
        return str(caught.exception)

    def entries(self, name):
        return archive.unpack(archive.code((self.root / f"assets/Data/{name}.dat").read_bytes(), KEY))

    def header(self, name):
        return (self.root / f"headers/{name}.h").read_text()
