import io
import struct
import unittest

import numpy as np
import PIL.Image
from support import ContentTest

from tools.content import archive
from tools.content.art import COM, palette, seb


def pixels(png):
    image = PIL.Image.open(io.BytesIO(png))
    assert image.mode == "RGBA"
    return np.array(image)


class ArchiveTest(ContentTest):
    def test_layout_and_coding(self):
        expected = bytes.fromhex("00000000 0000000b 00000002  00000001 61 00000001 62  00000000 00000006"
                                 "00000002 00000001 0000  00000002 7879 00000001 7a")
        self.assertEqual(archive.pack({"a": "xy", "b": b"z"}), expected)
        self.assertEqual(archive.code(b"\1\2\3", b"\x10\x20"), b"\x11\x22\x13")

    def test_lists_and_file_names(self):
        self.write("art/a.py", """
            VOMELLIB.animation(2, "SPINNER", size=(4, 4))
            walk = COM.animation(7, "WALK", size=(4, 4))
            COM.mirrored(3, "BACK", of=walk)
            EVENT.set(2, "party").animation(0, "dance", size=(4, 4))
            BATTLE_FAR.set(2, "sea").animation(0, "sky", size=(4, 4))
            ENEMY.animation(5, "SWEAT", size=(4, 4))
            SYSTEM.picture_file("battery.png", (8, 6))
        """)
        self.build()
        self.assertEqual(self.entries("com")["seb.inf"], b"3\tcom-walk.seb,u\n7\tcom-walk.seb")
        self.assertIn("seb2.inf", self.entries("event"))
        self.assertIn("img02.inf", self.entries("battle_far"))
        self.assertEqual(self.entries("enemy")["img.inf"], b"300\tenemy-page-300.png,bin")
        self.assertEqual(pixels(self.entries("system")["battery.png"]).shape, (6, 8, 4))
        plain = archive.unpack((self.root / "assets/Data/vomellib.dat").read_bytes())
        self.assertTrue(plain["img.inf"].endswith(b".png,bin"))
        self.assertIn("sound/snd.txt", (self.root / "assets/Data/filelist").read_text().split("\n"))


class AnimationTest(ContentTest):
    def test_keys_point_at_their_pixels_on_every_page(self):
        self.write("art/a.py", """
            @COM.animation(0, "BIG", size=(100, 90), origin="bottom", frames=7)
            def big(frame):
                return Picture((100, 90), list(RAMPS)[frame])
        """)
        self.build()
        entries = self.entries("com")
        data = entries["com-big.seb"]
        self.assertEqual(struct.unpack_from(">b3h", data), (-1, 1, 7, 7))
        keys = list(struct.iter_unpack(">4hB4hB", data[7:]))
        self.assertEqual({key[1] for key in keys}, {0, 1})
        for frame, page, x, y, _, u, v, width, height, _ in keys:
            self.assertEqual((x, y, width, height), (-50, -90, 100, 90))
            shown = pixels(entries[f"com-page-{page}.png"])[v:v + height, u:u + width]
            self.assertTrue((shown == palette.colour(palette.RAMP_NAMES[frame])).all())

    def test_pages_fit_four_to_an_atlas_and_keep_off_powers_of_two(self):
        # Each frame takes two pixels more on its page, for the edge that is drawn around it.
        for size, frames, page_sizes in [((126, 62), 1, [(129, 65)]), ((125, 125), 4, [(254, 254)]),
                                         ((126, 126), 4, [(129, 129)] * 4), ((30, 62), 8, [(224, 129)])]:
            with self.subTest(size=size, frames=frames):
                self.write("art/a.py", f"""
                    @COM.animation(0, "A", size={size}, frames={frames})
                    def a(frame):
                        return Picture({size}, list(RAMPS)[frame])
                """)
                self.build()
                pages = [png for name, png in self.entries("com").items() if name.startswith("com-page-")]
                self.assertEqual(sorted(pixels(png).shape[1::-1] for png in pages), page_sizes)

    def test_held_frames_stand_still_and_keyed_ones_glide(self):
        self.write("art/a.py", """
            dot = Sprites(1, (2, 2))[0]
            COM.animation(0, "A", lines=[hold([dot, dot.at(9, 0)], 3), {1: dot.at(2, 0), 4: dot.at(12, 0)},
                                         {1: CUE, 4: CUE}])
        """)
        self.build()
        animation = COM.at(0)
        self.assertEqual([key.x for key in animation.keys(0)], [0, 0, 0, 9, 9, 9])
        self.assertEqual([key.x if key.texture >= 0 else None for key in animation.keys(1)], [None, 2, 5, 8, 12, None])
        self.assertEqual(animation.cues(2), [1, 4])

    def test_a_loop_target_needs_the_old_format(self):
        self.assertEqual(seb.encode(2, [[(1, seb.Key(seb.MARKER))]]),
                         struct.pack(">b7hB2h", -1, 1, 2, 1, 1, -99, 0, 0, 0, 0, 0))
        self.assertEqual(seb.encode(9, [[(8, seb.Key(seb.MARKER, u=5))]]),
                         struct.pack(">14h", 1, 9, 1, 0, 8, -99, 5, *[0] * 7))

    def test_constants(self):
        self.write("art/a.py", """
            COM.animation(4, "RESCOM_SEB_NEW", size=(4, 4), frames=["dim", "lit"], hold=2, also="FRESH")
            COM.animation(AUTO, "oak", size=(4, 4))
        """)
        self.build()
        for text in ["RESCOM_SEB_NEW = 4;", "RESCOM_SEB_FRESH = 4;", "RESCOM_FRAME_NEW_LIT = 2;"]:
            self.assertIn(text, self.header("res_com"))
        self.assertEqual(COM.find("animation", "oak").index, 5)
        self.assertEqual([where.field for where, _ in self.report.placeholders], ["com/new", "com/oak"])
        written = (self.root / "headers/res_com.h").stat().st_mtime_ns
        self.write("art/b.py", 'COM.animation(AUTO, "elm", size=(4, 4))')
        self.build()
        self.assertEqual((self.root / "headers/res_com.h").stat().st_mtime_ns, written)

    def test_faults_name_their_place(self):
        box = "Sprites(1, (4, 4))[0]"
        for source, message in [
            ('COM.animation(1, "A", size=(4, 4))\nCOM.animation(1, "B", size=(4, 4))',
             "a.py:3: error: RESCOM_SEB_B.index: 1 is already RESCOM_SEB_A, declared at content/art/a.py:2"),
            ('COM.animation(1, "A", size=(4, 0))', "a.py:2: error: a.size"),
            ('COM.animation(1, "A", size=(4, 4), frames=0)', "a.py:2: error: RESCOM_SEB_A.frames"),
            ("x = 1\nx = (", "a.py:3: error"),
            ('grid("ab abc", a="ink", b="ink")', "a.py:2: error: row 2"),
            ('@COM.animation(1, "A", size=(9, 9))\ndef a():\n  return ball((0, 0, 0), 2, "laef")',
             "a.py:4: error: a: unknown material 'laef' (try leaf"),
            ('COM.animation(1, "A", size=(9, 9), draw=ball((0, 0, 0), 9))', "a.py:2: error: a: the picture sticks out"),
            ('P = grid("#")\nCOM.animation(1, "A", size=(1, 1), draw=lambda: P.fill("white"))', "draw on a .copy()"),
            ('COM.mirrored(2, "B", of=COM.animation(1, "A", size=(5, 4)))', "make its width even"),
            (f'BODY.animation(32, "A", lines=[[{box}]])', "waits for a loop marker on line 0"),
            (f'BODY.animation(32, "A", lines=[[{box}, loop_to(1)]])', "must lead to an earlier one"),
            (f'BODY.animation(33, "A", lines=[[{box}] * 39 + [loop_to(0)]])', "needs at least 41, not 40"),
            (f'EFFECT.animation(17, "A", lines=[[CUE], [{box}]])', "waits for a hit marker on line 1"),
            ('SEARCH_BACK.set(0, "a").animation(0, "b", lines=[region(0, 0, 0, (4, 4))])', "has lines 0 to 2"),
            ('ENEMY.image(AUTO, "kit", (4, 4))', "cannot be AUTO"),
        ]:
            with self.subTest(message):
                self.write("art/a.py", source)
                self.assertIn(message, self.failure())

    def test_a_broken_helper_is_reported_once(self):
        self.write("art/a.py", "from . import b")
        self.write("art/b.py", 'COM.animation(1, "A", size=(4, 4))\n1 / 0')
        self.write("art/c.py", "from .b import *")
        self.assertEqual(self.failure(), "content/art/b.py:3: error: ZeroDivisionError: division by zero")


class CacheTest(ContentTest):
    def test_an_edit_repaints_only_what_it_can_change(self):
        log = self.root / "painted"
        source = """
            from . import shared
            def painted(name, colour):
                with open(%r, "a") as log:
                    log.write(name)
                return Picture((2, 2), colour)
            COM.animation(0, "A", size=(2, 2), draw=lambda: painted("a", shared.colour()))
            COM.animation(1, "B", size=(2, 2), draw=lambda: painted("b", "red"))
        """ % str(log)

        def repainted(colour, comment=""):
            log.write_text("")
            self.write("art/shared.py", f"{comment}COLOUR = {colour!r}\ndef colour(): return COLOUR")
            self.write("art/a.py", source)
            self.build()
            return sorted(log.read_text())

        self.assertEqual(repainted("leaf"), ["a", "b"])
        self.assertEqual(repainted("leaf", "# This moves every line.\n"), [])
        self.assertEqual(repainted("gold"), ["a"])
        self.assertTrue((pixels(self.entries("com")["com-page-0.png"])[1, 1] == palette.colour("gold")).all())


class DigitSheetTest(ContentTest):
    def test_every_sign_of_the_game_stands_whole_in_its_frame(self):
        from support import ROOT
        source = (ROOT / "content/art/interface/digits.py").read_text("utf-8")
        self.write("art/digits.py", source.replace("from tools.content.art import *\n", ""))
        self.build()
        for name in ["NUM_MINI", "NUM_MINI_WHITE", "NUM_BLUE", "NUM_YELLOW_2", "NUM_CRITICAL"]:
            frames = [sprite.source.picture().pixels for _, sprite in COM.find("animation", f"RESCOM_SEB_{name}").lines[0]]
            # The outline is the first thing inked, in reading order, on the zero.
            outline = frames[0][frames[0][..., 3] > 0][0]
            for frame, shown in enumerate(frames):
                with self.subTest(sheet=name, frame=frame):
                    # A sign drawn whole has only its outline at the frame's edges; one cut off shows its fill there.
                    edges = np.concatenate([shown[0], shown[-1], shown[:, 0], shown[:, -1]])
                    self.assertFalse(((edges[:, 3] > 0) & (edges != outline).any(axis=1)).any())


class BuildingValueLabelTest(ContentTest):
    def test_the_first_value_of_a_facility_is_labelled_as_what_its_guests_pay(self):
        # Beside the build menu's cost strip, a label that read as a price was taken for the building's cost.
        from support import ROOT

        from tools.content.art import font
        source = (ROOT / "content/art/interface/hud.py").read_text("utf-8")
        self.write("art/hud.py", source.replace("from tools.content.art import *\n", ""))
        self.build()
        frames = [sprite.source.picture().pixels for _, sprite in COM.find("animation", "RESCOM_SEB_BUILD_PARAM").lines[0]]
        for frame, word in [(4, "GUEST"), (5, "UPKEEP")]:
            with self.subTest(word=word):
                shown = frames[frame]
                inked = (shown[..., :3] == palette.colour("white")[:3]).all(axis=-1) & (shown[..., 3] > 0)
                rows, columns = np.nonzero(inked)
                drawn = inked[rows.min():rows.max() + 1, columns.min():columns.max() + 1]
                self.assertTrue(np.array_equal(drawn, font.text_mask(word, "small", False)))


class BalloonWordTest(ContentTest):
    def test_the_companion_lists_word_for_a_knocked_out_one_is_what_the_texts_call_it_within_its_column(self):
        # The list draws the first balloon word in place of the hit points of a companion that is down; the island's
        # balloons, the party bar and the battle say it in words, and the list said something else. It stands at the
        # left of the hit points' column, whose numbers end 29 pixels further right, and the magic points follow.
        import tomllib

        from support import ROOT

        from tools.content.art import font
        source = (ROOT / "content/art/interface/windows.py").read_text("utf-8")
        self.write("art/windows.py", source.replace("from tools.content.art import *\n", ""))
        self.build()
        texts = tomllib.loads((ROOT / "content/text/common.toml").read_text("utf-8"))
        shown = COM.find("animation", "RESCOM_SEB_FUKIDASHI").lines[0][0][1].source.picture().pixels
        inked = shown[..., 3] > 0
        rows, columns = np.nonzero(inked)
        drawn = inked[rows.min():rows.max() + 1, columns.min():columns.max() + 1]
        initials = "".join(word[0] + "." for word in texts["text"]["大ケガ"].upper().split())
        self.assertTrue(np.array_equal(drawn, font.text_mask(initials, "small", False)))
        self.assertLessEqual(columns.max() + 1, 29)


class TimberTreeTest(unittest.TestCase):
    def test_a_timber_tree_lot_shows_a_growing_tree_at_every_stage(self):
        # A lot shows its first frame while it is planted, while it grows and again after each felling, and the build
        # menu offers the tree with it. That frame was a stump: players took the lots on the cleared grove for dead
        # trees and planted more beside dozens of them. Painted in a process of its own, since painting the island's
        # cells fills the shared archives.
        import subprocess
        import sys

        from support import ROOT
        script = (
            "import numpy as np\n"
            "from content.art.cells import terrain\n"
            "from tools.content.art import palette\n"
            "leaves = np.array([palette.colour(f'leaf{i}') for i in range(1, 5)])\n"
            "for sprite in terrain.timber_tree:\n"
            "    shown = sprite.picture().pixels\n"
            "    print(int((shown[:, :, None, :] == leaves[None, None]).all(axis=-1).any(axis=-1).sum()))\n")
        painted = subprocess.run([sys.executable, "-c", script], cwd=ROOT, capture_output=True, text=True, check=True)
        leafy = [int(count) for count in painted.stdout.split()]
        self.assertEqual(len(leafy), 4)
        for stage, count in enumerate(leafy):
            with self.subTest(stage=stage):
                self.assertGreater(count, 12)
        # Still the smallest: it grows from there.
        self.assertEqual(leafy, sorted(leafy))
