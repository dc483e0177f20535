"""Notes as text. Each word lasts one step:

    c4 f#4 bb3    a note (c4 is middle C)         c4+e4+g4   several at once
    -             holds the note before           c4>g5      slides from one to the other
    .             a rest                          c4*3 c4/2  three steps, half a step (also for - and .)
    |             a bar line, which is checked    c4! c4?    louder, softer
"""
import re
from fractions import Fraction
from typing import NamedTuple

from ..errors import unknown

_LETTERS = dict(c=0, d=2, e=4, f=5, g=7, a=9, b=11)
_NAMES = "c c# d d# e f f# g g# a a# b".split()
_WORD = re.compile(r"(?P<body>[^*/!?]+)(?P<accent>[!?]*)"
                   r"(?:\*(?P<times>[1-9]\d*))?(?:/(?P<parts>[1-9]\d*))?(?P<late>[!?]*)")
_NOTE = re.compile(r"([a-g])([#b]?)(\d)")

CHORDS = {"": (0, 4, 7), "m": (0, 3, 7), "7": (0, 4, 7, 10), "m7": (0, 3, 7, 10), "maj7": (0, 4, 7, 11),
          "6": (0, 4, 7, 9), "m6": (0, 3, 7, 9), "dim": (0, 3, 6), "dim7": (0, 3, 6, 9), "m7b5": (0, 3, 6, 10),
          "aug": (0, 4, 8), "sus2": (0, 2, 7), "sus4": (0, 5, 7), "add9": (0, 4, 7, 14)}


class Note(NamedTuple):
    start: Fraction
    length: Fraction
    name: str
    strength: float


def _semitone(letter, accidental):
    return _LETTERS[letter.lower()] + {"#": 1, "b": -1, "": 0}[accidental]


def pitch(name):
    """The number of a note, in semitones with 60 for middle C."""
    found = _NOTE.fullmatch(name)
    if not found:
        raise ValueError(f"{name!r} is no note: write c4, f#4 or bb3")
    return _semitone(found[1], found[2]) + 12 * (int(found[3]) + 1)


def _name(number):
    return f"{_NAMES[number % 12]}{number // 12 - 1}"


def _split(word):
    """(what sounds, for how many steps, its accents)"""
    found = _WORD.fullmatch(word)
    if not found:
        raise ValueError(f"cannot read {word!r}")
    return found["body"], Fraction(int(found["times"] or 1), int(found["parts"] or 1)), found["accent"] + found["late"]


def parse(text, bar):
    """(notes, length), in steps. Every bar line must fall on a multiple of `bar` steps."""
    notes, now, sounding, bar_start = [], Fraction(0), 0, 0
    for word in text.replace("|", " | ").split():
        if word == "|":
            if now % bar:
                raise ValueError(f"bar {bar_start // bar + 1} has {float(now - bar_start):g} steps, not {bar:g}")
            bar_start = now
            continue
        body, length, accents = _split(word)
        if body == "-":
            for index in range(len(notes) - sounding, len(notes)):
                notes[index] = notes[index]._replace(length=notes[index].length + length)
        else:
            names = [] if body == "." else body.split("+")
            notes += [Note(now, length, name, 1.35 ** accents.count("!") * .6 ** accents.count("?")) for name in names]
            sounding = len(names)
        now += length
    return notes, now


def transposed(text, semitones):
    return _NOTE.sub(lambda note: _name(pitch(note[0]) + semitones), text)


def _chord(symbol, octave):
    """(bass note, tones) of "Am7" or "C/E". Roots from G up lie below the octave's C, which keeps the parts close."""
    found = re.fullmatch(r"([A-G])([#b]?)(\w*)(?:/([A-G])([#b]?))?", symbol)
    if not found or found[3] not in CHORDS:
        raise ValueError(unknown("chord", symbol, [symbol[0].upper() + kind for kind in CHORDS]))

    def placed(letter, accidental):
        return (_semitone(letter, accidental) + 5) % 12 - 5 + 12 * (octave + 1)
    root = placed(found[1], found[2])
    return placed(found[4], found[5]) if found[4] else root, [root + interval for interval in CHORDS[found[3]]]


def chords(progression, pattern, octave=4):
    """An accompaniment: one bar of `pattern` for each chord of "C Am F,G" (a comma shares a bar).

    In the pattern x is the whole chord, b its bass note, and 1, 2, 3, 4 and so on its tones from the root upwards.
    """
    words = pattern.split()
    total = sum(_split(word)[1] for word in words)
    result = []
    for bar in progression.replace("|", " ").split():
        shares, now = [_chord(symbol, octave) for symbol in bar.split(",")], 0
        for word in words:
            body, length, _ = _split(word)
            bass, tones = shares[int(now / total * len(shares))]
            choices = {"x": tones, "b": [bass]}
            choices.update({str(i + 1): [tones[i % len(tones)] + 12 * (i // len(tones))] for i in range(9)})
            if body not in "-.":
                if missing := set(body.split("+")) - set(choices):
                    raise ValueError(unknown("chord tone", min(missing), ["x", "b", "1 to 9"]))
                word = "+".join(_name(tone) for part in body.split("+") for tone in choices[part]) + word[len(body):]
            result.append(word)
            now += length
        result.append("|")
    return " ".join(result) + " "
