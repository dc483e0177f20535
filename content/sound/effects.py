"""The effects and jingles: short, bright and a little soft, so that they sit above the tunes without hurting."""
from tools.content.sound import *

# The interface.
compose("RESSND_SE_01", track("pulse", "e6/2 b6*2", gate=.8), tempo=240, reverb=.05)
compose("RESSND_SE_PINGPONG", track("bell", "e6*2 c6*4"), track("sine", "e5*2 c5*4", volume=.3), tempo=150)
compose("RESSND_SE_KIRAN", track("bell", "e7/2 g#7/2 b7/2 e8*4"), track("music_box", ". b6/2 e7*4", volume=.5),
        tempo=240)

# The island.
compose("RESSND_SE_SECCHI", track("drums", "t/2 w"), track("marimba", ". g5/2 c6*2", volume=.7), tempo=200)
compose("RESSND_SE_CONSTRUCT_A", track("drums", "w t/2 . w t/2 ."), tempo=180, reverb=.08)
compose("RESSND_SE_CONSTRUCT_B", track("marimba", "c5/2 e5/2 g5/2 c6*3"), track("drums", "w/2 w/2 w/2 p*2"),
        tempo=180)
compose("RESSND_SE_DESTRUCT", track("drums", "c t/2 t/2 t*2"),
        track(instrument("noise", decay=.4, sustain=.2), "c5>c3*4", volume=.8), tempo=160)
compose("RESSND_SE_SMOKE", track(instrument("noise", attack=.01, decay=.25, sustain=0, release=.3), "c6>c4*2"),
        tempo=160)
compose("RESSND_SE_WAVE", track(instrument("wind", attack=.4, release=.8), "c5>g5*4 g5>c5*4"), tempo=120)
compose("RESSND_SE_MORNING", track("whistle", "g6/2 b6/2 d7>g7*2 . g6/2 b6/2 d7*2"),
        track("harp", "c5/2 e5/2 g5/2 c6/2 e6*4", volume=.6, pan=-.3), tempo=160)
compose("RESSND_SE_NIGHT", track("music_box", "e6*2 c6*2 a5*2 e5*4"), track("pad", "a4+c5+e5*10", volume=.4),
        tempo=120, reverb=.3)

# Feelings, for the talks and the events.
compose("RESSND_SE_YOROKOBI", track("marimba", "c5/2 e5/2 g5/2 c6/2 e6*2 g6!*3"),
        track("ukulele", ". . c5+e5+g5*4", volume=.5, pan=-.3), tempo=180)
compose("RESSND_SE_KANASHIMI", track("piano", "e5 d5 c5 b4 a4*4"), track("strings", "a3+c4+e4*8", volume=.4),
        tempo=90, reverb=.3)
compose("RESSND_SE_DRUM_ROLL", track("drums", "s/4 " * 24 + "c*2 k*2"), tempo=120)
compose("RESSND_SE_LVUP", track("brass", "c5/2 e5/2 g5/2 c6*4"), track("bell", "c6/2 e6/2 g6/2 c7*4", volume=.5),
        tempo=180)
compose("RESSND_SE_PERFECT", track("bell", "c6/2 e6/2 g6/2 c7/2 e7/2 g7/2 c8*4"),
        track("drums", "k/2 . . . c*4"), tempo=160)

# Battle.
compose("RESSND_SE_ATTACK_HERO", track(instrument("noise", attack=.02), "c8>c6*2"), track("drums", "s/2 k"),
        tempo=200, reverb=.05)
compose("RESSND_SE_ATTACK_ENEMY", track(instrument("noise", attack=.01), "c6>c4*2"), track("drums", "k"),
        tempo=200, reverb=.05)
compose("RESSND_SE_SLASH", track(instrument("noise", attack=.03), "c8>c6"), tempo=200, reverb=0)
compose("RESSND_SE_DAMAGE", track("square", "c3>g2*2", volume=.8), track("drums", "k"), tempo=200, reverb=.05)
compose("RESSND_SE_DEATH", track("saw", "g4>c3*6", gate=1, volume=.7), track("drums", "t"), tempo=140)
compose("RESSND_SE_RUNAWAY", track("whistle", "c6>c5*2 . g5>g4*2"), track("drums", "b/2 " * 8, volume=.6),
        tempo=200)
compose("RESSND_SE_AURA", track(instrument("pad", attack=.05), "c4>c6*6"), track("bell", ". . . . g6*2 c7*4"),
        tempo=160)
compose("RESSND_SE_MAGIC", track("harp", "c5/4 e5/4 g5/4 b5/4 d6/4 f6/4 a6/4 c7*3"),
        track("sine", ". . c7>c8*2", volume=.3), tempo=140, reverb=.25)
compose("RESSND_SE_HEAL", track("music_box", "c6/2 e6/2 g6/2 c7*3"), track("pad", "c5+e5+g5*4", volume=.4),
        tempo=140, reverb=.25)
compose("RESSND_SE_WIN", track("brass", "g4/2 g4/2 g4/2 c5*3 . e5 g5*4"),
        track("timpani", "c3/2 c3/2 c3/2 c3*3 . g2 c3*4", volume=.7), track("drums", "s/2 s/2 s/2 c*3 . s c*4"),
        tempo=150)
