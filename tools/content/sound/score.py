"""Declaring sounds, and composing them from tracks."""
from fractions import Fraction
from typing import NamedTuple

from ..errors import ContentError, declared_here, unknown
from . import instruments, notation

#: Music that repeats, music that plays once and leads into a loop, and an effect or jingle.
LOOP, INTRO, EFFECT = "loop", "intro", "effect"

declared = {}  # constant -> Sound
compositions = {}  # constant -> (Score, where, bars)


class Sound(NamedTuple):
    index: int
    constant: str
    kind: str
    where: object

    @property
    def name(self):
        return self.constant.removeprefix("RESSND_").lower()


class Track(NamedTuple):
    voice: object
    text: str
    step: int
    volume: float
    pan: float
    gate: float
    start: float
    repeat: bool
    where: object


class Event(NamedTuple):
    """One note, with its times in seconds."""
    voice: instruments.Instrument
    first: int
    last: int
    seconds: float
    start: float
    strength: float
    pan: float


class Score(NamedTuple):
    events: tuple
    seconds: float
    reverb: float
    level: float


def sound(index, constant, kind):
    """Declares a sound that the code asks for by number."""
    where = declared_here(constant)
    for other in declared.values():
        if index == other.index or constant == other.constant:
            raise ContentError(where.at("index"),
                               f"{other.index} is already {other.constant}, declared at {other.where}")
    declared[constant] = Sound(index, constant, kind, where)


def track(voice, text, step=2, volume=1, pan=0, gate=.92, start=0, repeat=False):
    """One part: an instrument (by name, "drums" or an Instrument) and its notes, `step` to the beat.

    `pan` runs from -1 (left) to 1, `gate` is the share of its length that a note is held, `start` the bars before
    the part comes in, and `repeat` plays it again and again to the end.
    """
    voice = instruments.instrument(voice) if isinstance(voice, str) and voice != "drums" else voice
    return Track(voice, text, step, volume, pan, gate, start, repeat, declared_here())


def _voiced(part, name):
    """(instrument, first pitch, last pitch, strength)"""
    if part.voice != "drums":
        first, _, last = name.partition(">")
        return part.voice, notation.pitch(first), notation.pitch(last or first), 1
    if name not in instruments.DRUMS:
        raise ValueError(unknown("drum", name, [" ".join(instruments.DRUMS)]))
    voice, pitch, strength = instruments.DRUMS[name]
    return voice, pitch, pitch, strength


def _events(part, notes, length, total, beats, clock):
    """The part's notes up to the beat `total`; `clock` gives the second at which a beat falls."""
    lap = Fraction(part.start) * beats
    while True:
        for note in notes:
            beat = lap + note.start / part.step
            if beat < total:
                voice, first, last, strength = _voiced(part, note.name)
                start, end = clock(beat), clock(beat + note.length / part.step)
                held = .005 if part.voice == "drums" else round((end - start) * part.gate, 4)
                yield Event(voice, first, last, held, start, strength * note.strength * part.volume, part.pan)
        lap += length / part.step
        if not part.repeat or not length or lap >= total:
            return


def compose(constant, *tracks, tempo=120, beats=4, swing=0, reverb=.15, level=0):
    """Gives a declared sound its notes. It lasts as long as its longest track; a loop must fill whole bars.

    `swing` (0 to about .33) delays the off-beats, and `level` moves the sound from the common loudness, in decibels.
    """
    where = declared_here(constant)
    if constant in compositions:
        raise ContentError(where, f"already composed at {compositions[constant][1]}")

    def clock(beat):
        return float(beat + swing * min(beat % 1, 1 - beat % 1)) * 60 / tempo

    def checked(number, action):
        try:
            return action()
        except ValueError as error:
            field = f"{constant}.tracks[{number}]"
            raise ContentError(tracks[number].where._replace(field=field), str(error)) from None

    parsed = [checked(i, lambda: notation.parse(part.text, beats * part.step)) for i, part in enumerate(tracks)]
    total = max((Fraction(part.start) * beats + length / part.step for part, (_, length) in zip(tracks, parsed)),
                default=0)
    events = [event for i, part in enumerate(tracks)
              for event in checked(i, lambda: list(_events(part, *parsed[i], total, beats, clock)))]
    if not events:
        raise ContentError(where, "there are no notes")
    compositions[constant] = Score(tuple(events), clock(total), reverb, level), where, total / beats
