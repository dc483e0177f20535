"""The tunes. The island's day is warm and lazy, its night hushed; battles drive; the title is wide and hopeful."""
from tools.content.sound import *

# The island by day, and the two bars that lead into it.
MAIN_HARMONY = "C Am F G C Am Dm,G C | F G Em Am Dm G C G "
MAIN_TUNE = ("e5 - g5 e5 c5 - d5 e5 | a4 - c5 e5 a5 - g5 e5 | f5 - a5 f5 c5 - d5 f5 | g5*4 f5 e5 d5 b4 | "
             "c5 - e5 g5 c6 - b5 a5 | a5 - e5 c5 a4 - c5 e5 | f5 - e5 d5 g5 - a5 b5 | c6*6 . . | "
             "a5 - c6 a5 f5 - g5 a5 | b5 - d6 b5 g5*4 | g5 - b5 g5 e5 - f5 g5 | a5 - g5 e5 c5*4 | "
             "d5 - f5 a5 d6 - c6 a5 | b5 - a5 g5 f5 - e5 d5 | e5 - c5 e5 g5 - c6 - | d6*4 b5 - g5 . | ")
ISLAND_DRUMS = "k+h h s+h h k k+x s o |"

compose("RESSND_BGM_MAIN",
        track("steel_drum", MAIN_TUNE * 2),
        track("flute", transposed(MAIN_TUNE, -12), start=16, volume=.45, pan=.3),
        track("ukulele", chords(MAIN_HARMONY * 2, "x . x x? . x x? x"), volume=.35, pan=-.4),
        track("bass", chords(MAIN_HARMONY * 2, "b*3 3 b*2 3*2", octave=2), volume=.9),
        track("drums", ISLAND_DRUMS, repeat=True, volume=.55),
        tempo=112, swing=.2)

compose("RESSND_BGM_MAIN_INTORO",
        track("steel_drum", "g4 c5 e5 g5 c6*4 | b5 a5 g5 f5 e5 d5 c5 b4 | "),
        track("ukulele", chords("C G ", "x*4 x x? x x?"), volume=.35, pan=-.4),
        track("bass", chords("C G ", "b*4 b*2 3*2", octave=2), volume=.9),
        track("drums", "k . s . k s s s | k s m m t t c . |", volume=.55),
        tempo=112, swing=.2)

# The island by night.
NIGHT_HARMONY = "Am F C G Am F Dm E "
NIGHT_TUNE = ("e5*2 a5*2 c6*3 b5 | a5*4 f5*2 e5*2 | g5*2 e5*2 c5*3 d5 | d5*6 . . | "
              "c5*2 e5*2 a5*3 g5 | f5*2 a5*2 c6*4 | d6*2 c6*2 a5*2 f5*2 | g#5*4 e5*2 . . | ")

compose("RESSND_BGM_MAIN_NIGHT",
        track("music_box", NIGHT_TUNE * 2, volume=.8),
        track("flute", transposed(NIGHT_TUNE, -12), start=8, volume=.35, pan=-.3),
        track("harp", chords(NIGHT_HARMONY * 2, "b 1 2 3 4 3 2 1"), volume=.45, pan=.3),
        track("pad", chords(NIGHT_HARMONY * 2, "x*8", octave=3), volume=.3),
        tempo=76, reverb=.35)

# The title: a quiet lead-in, then the theme.
TITLE_HARMONY = "F C/E Dm Bb F C Bb,C F "
TITLE_TUNE = ("c5 - f5 g5 a5 - - c6 | g5*4 e5 - c5 . | d5 - f5 a5 d6 - c6 a5 | bb5*4 a5 g5 f5 d5 | "
              "c5 - f5 a5 c6 - d6 c6 | g5*4 a5 - g5 e5 | f5 - d5 f5 e5 - c5 e5 | f5*6 . . | ")

compose("RESSND_BGM_TITLE_MAE",
        track("flute", "a5*8 | bb5*8 | a5*8 | g5*8 | ", volume=.6),
        track("harp", chords("F Bb F C ", "b 1 2 3 4 3 2 1"), volume=.6, pan=.3),
        track("pad", chords("F Bb F C ", "x*8", octave=3), volume=.4),
        tempo=96, reverb=.3)

compose("RESSND_BGM_TITLE_USHIRO",
        track("flute", TITLE_TUNE * 2),
        track("bell", transposed(TITLE_TUNE, 12), start=8, volume=.25, pan=.4),
        track("strings", chords(TITLE_HARMONY * 2, "x*4 x*4", octave=3), volume=.35),
        track("harp", chords(TITLE_HARMONY * 2, "b 1 2 3 4 3 2 1"), volume=.5, pan=.3),
        track("bass", chords(TITLE_HARMONY * 2, "b*4 b*2 3*2", octave=2), volume=.7),
        track("drums", ". . . . . . . . | k . h . s . h h |", repeat=True, volume=.35),
        tempo=96, reverb=.25)

# Battles: the fanfare into them, the common fight and the boss.
compose("RESSND_BGM_BATLLE_INTRO",
        track("brass", "a4 a4 a4 . c5 . e5 . | a5*6 . . | "),
        track("timpani", "a2 . a2 . a2 . e2 e2 | a2*8 | ", volume=.7),
        track("drums", "s/2 s/2 s/2 s/2 s/2 s/2 s/2 s/2 s/2 s/2 s/2 s/2 s/2 s/2 s/2 s/2 | c*8 |"),
        tempo=144)

BATTLE_HARMONY = "Am F G Am Am F G E "
BATTLE_TUNE = ("a4 c5 e5 a5 g5 e5 c5 e5 | f5 - a5 f5 c5 - f5 a5 | g5 - b5 d6 b5 - g5 d5 | e5*4 a5*2 . . | "
               "a5 - g5 a5 c6 - b5 a5 | f5 - e5 f5 a5 - g5 f5 | g5 - f5 g5 b5 - a5 g5 | g#5*2 b5*2 e6*3 . | ")

compose("RESSND_BGM_BATTLE_NORMAL",
        track("pulse", BATTLE_TUNE * 2, volume=.8, gate=.8),
        track("square", transposed(BATTLE_TUNE, -12), start=8, volume=.3, pan=.3, gate=.6),
        track("strings", chords(BATTLE_HARMONY * 2, "x*8", octave=3), volume=.3, pan=-.3),
        track("bass", chords(BATTLE_HARMONY * 2, "b b 3 b b 3 b 3", octave=2), volume=.9, gate=.7),
        track("drums", "k h s h k k s h |", repeat=True, volume=.6),
        tempo=144)

BOSS_HARMONY = "Dm Bb C Dm Dm Bb Gm A "
BOSS_TUNE = ("d5 - - a4 d5 - f5 e5 | d5 - - bb4 f5 - d5 bb4 | c5 - e5 g5 c6 - bb5 g5 | a5*4 . d6 c6 a5 | "
             "d6 - c6 a5 f5 - a5 d6 | f6 - d6 bb5 f5 - bb5 d6 | g6 - f6 d6 bb5 - g5 bb5 | a5*2 c#6*2 e6*2 a6*2 | ")

compose("RESSND_BGM_BATTLE_BOSS",
        track("brass", BOSS_TUNE * 2, volume=.85),
        track("strings", chords(BOSS_HARMONY * 2, "x . x . x x . x", octave=4), volume=.35, pan=-.3),
        track("bass", chords(BOSS_HARMONY * 2, "b b 3 b b b 3 b", octave=2), volume=.9, gate=.7),
        track("timpani", chords(BOSS_HARMONY * 2, "b . . . b . b .", octave=2), volume=.6),
        track("drums", "k h s h k k s k+h |", repeat=True, volume=.65),
        tempo=156)

# A cheerful tune, for good news and busy days.
HAPPY_HARMONY = "G Em C D G Em Am,D G "
HAPPY_TUNE = ("d5 g5 b5 g5 d5 g5 b5 d6 | e6 - d6 b5 g5 - e5 g5 | e5 g5 c6 e6 d6 c6 b5 a5 | a5 - f#5 a5 d6*4 | "
              "b5 - d6 b5 g5 - b5 d6 | g6 - e6 d6 b5 - g5 b5 | c6 b5 a5 c6 d6 c6 a5 f#5 | g5*4 . . d5 . | ")

compose("RESSND_BGM_UKIUKI",
        track("marimba", HAPPY_TUNE * 2),
        track("clarinet", transposed(HAPPY_TUNE, -12), start=8, volume=.35, pan=.3),
        track("accordion", chords(HAPPY_HARMONY * 2, ". x . x . x . x"), volume=.3, pan=-.3),
        track("bass", chords(HAPPY_HARMONY * 2, "b . 3 . b . 3 .", octave=2), volume=.85),
        track("drums", "k x s x k k+x s x |", repeat=True, volume=.5),
        tempo=132, swing=.25)
