import numpy as np
from support import ContentTest

from tools.content.sound import EFFECT, LOOP, chords, instruments, mixer, notation, transposed


class SoundTest(ContentTest):
    def test_notation(self):
        notes, length = notation.parse("c4 - . e4+g4/2 -/2 | bb3*4 |", 4)
        self.assertEqual([note[:3] for note in notes], [(0, 2, "c4"), (3, 1, "e4"), (3, 1, "g4"), (4, 4, "bb3")])
        self.assertEqual(length, 8)
        self.assertEqual(chords("Am F,G/B", "b x*2 4!").strip(), "a3 a3+c4+e4*2 a4! | f4 f4+a4+c5*2 g4! |")
        self.assertEqual(transposed("b3*2 eb4>g4", 2), "c#4*2 f4>a4")

    def test_every_instrument_is_in_tune_and_ends_in_silence(self):
        for name, voice in instruments.INSTRUMENTS.items():
            with self.subTest(name):
                wave = instruments.play(voice, 69, 69, .6)
                self.assertLess(abs(wave[[0, -1]]).max(), 1e-6)
                if voice.partials:
                    strongest = abs(np.fft.rfft(wave)).argmax() * instruments.RATE / len(wave)
                    self.assertAlmostEqual(strongest, 440, delta=9)

    def test_coded_sounds_are_level_and_loop_without_a_click(self):
        self.write("sound/a.py", """
            sound(0, "RESSND_BGM_A", LOOP)
            sound(1, "RESSND_SE_B", EFFECT)
            sound(2, "RESSND_SE_C", EFFECT)
            compose("RESSND_BGM_A", track("pad", "c3*8 | g3*8 |", gate=1),
                    track("drums", ". k . h", repeat=True, volume=.1))
            compose("RESSND_SE_B", track("square", "c5>c6", volume=40))
        """)
        self.build()
        folder = self.root / "assets/Data/sound"
        self.assertEqual((folder / "snd.txt").read_text(), "0\tbgm_a.ogg\n1\tse_b.ogg\n2\tse_c.ogg")
        self.assertIn("RESSOUND_SND_END = 3;", self.header("res_sound"))
        self.assertEqual([where.field for where, _ in self.report.placeholders], ["RESSND_SE_C"])
        tune = mixer.measure((folder / "bgm_a.ogg").read_bytes(), LOOP)
        effect = mixer.measure((folder / "se_b.ogg").read_bytes(), EFFECT)
        self.assertEqual(tune.seconds, 4)
        self.assertLess(tune.join, 1.2)
        self.assertAlmostEqual(tune.loudness, mixer.MUSIC_LEVEL, delta=.5)
        self.assertAlmostEqual(effect.loudness, mixer.EFFECT_LEVEL, delta=.5)
        self.assertLess(max(tune.peak, effect.peak), -1)

    def test_faults(self):
        for source, message in [
            ('compose("A",\n track("flute", "c4*8 | c4*7 |"))', "a.py:4: error: A.tracks[0]: bar 2 has 7 steps, not 8"),
            ('compose("A", track("flute", "h4*8"))', "a.py:3: error: A.tracks[0]: 'h4' is no note"),
            ('compose("A", track("flute", "c4*6"))', "a.py:3: error: A: a loop fills whole bars"),
            ('compose("B", track("flute", "c4"))', "a.py:3: error: B: unknown sound"),
            ('sound(0, "B", EFFECT)', "a.py:3: error: B.index: 0 is already A"),
        ]:
            with self.subTest(message):
                self.write("sound/a.py", f'sound(0, "A", LOOP)\n{source}')
                self.assertIn(message, self.failure())
