"""All that a sound module needs: `from tools.content.sound import *`. See docs/content.md."""
from .instruments import Instrument, instrument
from .notation import chords, transposed
from .score import EFFECT, INTRO, LOOP, compose, sound, track

__all__ = ["EFFECT", "INTRO", "LOOP", "Instrument", "chords", "compose", "instrument", "sound", "track", "transposed"]
