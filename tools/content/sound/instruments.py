"""Instruments: sums of partials with an envelope, a little noise, and a drum kit."""
import zlib
from typing import NamedTuple

import numpy as np

from ..errors import unknown

RATE = 44100


class Instrument(NamedTuple):
    """Times are in seconds."""
    partials: tuple = ((1, 1),)  # (multiple of the pitch, strength)
    attack: float = .005
    decay: float = .2  # How fast the level falls towards `sustain`.
    sustain: float = .7
    release: float = .06
    damping: float = 0  # How much faster each higher partial dies, as in a plucked string.
    vibrato: float = 0  # Depth in semitones; it sets in gradually.
    vibrato_rate: float = 5.5
    chorus: float = 0  # Semitones by which a second voice is out of tune.
    bend: float = 0  # Semitones above its pitch at which a note starts: the thump of a drum.
    noise: float = 0  # Strength of a band of noise around the pitch times `noise_pitch`.
    noise_pitch: float = 1
    noise_width: float = 1  # In octaves.


def _harmonics(*strengths):
    return tuple((number, strength) for number, strength in enumerate(strengths, 1) if strength)


_SAW = _harmonics(*(1 / n for n in range(1, 17)))

INSTRUMENTS = dict(
    sine=Instrument(sustain=1),
    triangle=Instrument(_harmonics(1, 0, -1 / 9, 0, 1 / 25, 0, -1 / 49), sustain=.9),
    square=Instrument(_harmonics(*(n % 2 / n for n in range(1, 16)))),
    pulse=Instrument(_harmonics(*(float(np.sin(n * np.pi / 4)) / n for n in range(1, 16))), vibrato=.12),
    saw=Instrument(_SAW),
    flute=Instrument(_harmonics(1, .3, .12, .04), .035, .3, .85, .09, vibrato=.16, noise=.05, noise_pitch=2),
    whistle=Instrument(_harmonics(1, .04), .025, .3, .9, .07, vibrato=.28, bend=-.8, noise=.03),
    clarinet=Instrument(_harmonics(1, .04, .6, .05, .3, .03, .12), .025, .3, .85, vibrato=.06),
    accordion=Instrument(_harmonics(1, .7, .6, .3, .3, .15, .12, .06), .03, .3, .85, chorus=.12),
    brass=Instrument(_harmonics(1, .85, .65, .45, .3, .2, .12, .07, .04), .03, .15, .7, .08, .15, .1, bend=-.5),
    strings=Instrument(_SAW[:9], .12, .4, .9, .3, vibrato=.1, chorus=.09),
    pad=Instrument(_harmonics(1, .35, .15, .06), .35, .6, .9, .6, chorus=.07),
    organ=Instrument(_harmonics(1, .7, .4, .35, 0, .15, 0, .12), .008, .1, .9, .04, chorus=.03),
    piano=Instrument(_harmonics(1, .55, .3, .2, .12, .08, .05, .03), .003, .8, 0, .12, 1.2, chorus=.015),
    ukulele=Instrument(_harmonics(1, .7, .45, .2, .16, .1, .06), .002, .32, 0, .1, 3),
    harp=Instrument(_harmonics(1, .4, .2, .08, .04), .003, .6, 0, .6, 2.5),
    marimba=Instrument(((1, 1), (4, .4), (9.9, .1)), .002, .22, 0, .25, 5),
    steel_drum=Instrument(((1, 1), (2.005, .75), (3.01, .35), (4.03, .16), (5.4, .05)), .006, .35, 0, .3, 1.6, bend=.3),
    bell=Instrument(((1, 1), (2.76, .35), (5.4, .15), (8.9, .05)), .001, .7, 0, .9, .9),
    music_box=Instrument(((1, 1), (3, .12), (6.27, .18)), .001, .45, 0, .6, 2),
    bass=Instrument(_harmonics(1, .6, .3, .14, .06), .005, .35, .35, .05, 2),
    tuba=Instrument(_harmonics(1, .8, .45, .2, .08), .025, .15, .65, bend=-.6),
    timpani=Instrument(((1, 1), (1.5, .5), (1.98, .3), (2.44, .15)), .002, .35, 0, .5, 4, bend=1.5, noise=.15),
    noise=Instrument((), .002, .2, 1, .05, noise=1),
    wind=Instrument((), .3, .5, 1, .5, noise=1, noise_width=.6),
)


def _drum(partials, decay, **options):
    return Instrument(partials, .001, decay, 0, decay * 5, **options)


#: letter: (instrument, pitch, strength)
DRUMS = dict(
    k=(_drum(((1, 1),), .08, bend=20), 33, 1.7),  # kick
    s=(_drum(((1, .7), (1.6, .3)), .055, bend=5, noise=1, noise_pitch=16, noise_width=1.4), 54, 1),  # snare
    h=(_drum((), .016, noise=1, noise_width=.5), 121, .4),  # hi-hat
    o=(_drum((), .1, noise=1, noise_width=.5), 120, .35),  # open hi-hat
    c=(_drum((), .4, noise=1, noise_width=.9), 114, .55),  # crash
    t=(_drum(((1, 1), (1.5, .2)), .1, bend=7), 45, 1.1),  # low tom
    m=(_drum(((1, 1), (1.5, .2)), .08, bend=6), 52, 1),  # middle tom
    b=(_drum(((1, 1), (2.3, .25)), .04, bend=3, noise=.1), 65, .8),  # bongo
    w=(_drum(((1, 1), (2.6, .4)), .018), 82, .7),  # wood block
    x=(Instrument((), .014, .025, 0, .1, noise=1, noise_width=.6), 116, .35),  # shaker
    p=(_drum((), .04, noise=1, noise_width=.8), 87, .9),  # clap
)


def instrument(name, **changes):
    """One of the stock instruments, with some fields changed."""
    if name not in INSTRUMENTS:
        raise ValueError(unknown("instrument", name, [*INSTRUMENTS, "drums"]))
    return INSTRUMENTS[name]._replace(**changes)


def _noise(voice, hertz, seed):
    """Noise in a band that follows the pitch: made at the highest pitch, and read more slowly for lower ones."""
    white = np.random.RandomState(seed).standard_normal(1 << len(hertz).bit_length())
    octaves = np.log2(np.maximum(np.fft.rfftfreq(len(white), 1 / RATE), 1) / (hertz.max() * voice.noise_pitch))
    band = np.fft.irfft(np.fft.rfft(white) * np.exp(-(octaves / voice.noise_width) ** 2))
    return np.interp(np.cumsum(hertz / hertz.max()), np.arange(len(band)), band / (band.std() + 1e-12)) * .7


def play(voice, first, last, seconds):
    """One note, held for `seconds` and sliding from the pitch `first` to `last`, with its release."""
    time = np.arange(max(int((seconds + voice.release) * RATE), 2)) / RATE
    pitches = first + (last - first) * np.minimum(time / seconds, 1) + voice.bend * np.exp(-time / .025)
    pitches += voice.vibrato * np.clip(time * 4 - .4, 0, 1) * np.sin(2 * np.pi * voice.vibrato_rate * time)
    hertz = 440 * 2 ** ((pitches - 69) / 12)
    phase, highest, wave = 2 * np.pi * np.cumsum(hertz) / RATE, hertz.max(), np.zeros(len(time))
    tunings = [2 ** (side * voice.chorus / 24) for side in (-1, 1)] if voice.chorus else [1]
    for multiple, strength in voice.partials:
        if multiple * highest < RATE * .45:
            fading = np.exp(-time * voice.damping * max(multiple - 1, 0)) if voice.damping else 1
            # Unequal voices shimmer; equal ones would cancel each other at every beat.
            wave += strength * fading * sum(np.sin(phase * multiple * tuning) * weight
                                            for tuning, weight in zip(tunings, (1, .5)))
    if voice.noise:
        wave += voice.noise * _noise(voice, hertz, zlib.crc32(repr((first, last)).encode()))
    wave /= np.sqrt(sum(strength ** 2 for _, strength in voice.partials) + voice.noise ** 2)
    level = voice.sustain + (1 - voice.sustain) * np.exp(-np.maximum(time - voice.attack, 0) / max(voice.decay, 1e-4))
    level *= np.minimum(time / max(voice.attack, 1e-4), 1)
    return wave * level * np.clip((time[-1] - time) / max(voice.release, .002), 0, 1) ** 2
