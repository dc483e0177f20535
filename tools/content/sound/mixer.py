"""From a score to samples at an even level, and to Ogg Vorbis."""
import functools
import subprocess
from typing import NamedTuple

import numpy as np

from .instruments import RATE, play
from .score import EFFECT, INTRO, LOOP

#: Loudness in decibels below full scale: over a whole tune, and over the loudest tenth of a second of an effect.
MUSIC_LEVEL, EFFECT_LEVEL = -20, -15
#: The highest peak before coding, which itself overshoots a little.
CEILING = -2.5
_ROOM_SECONDS = 1.1


def _decibels(amplitude):
    return 20 * np.log10(max(amplitude, 1e-6))


def loudness(samples, kind):
    power = (samples ** 2).mean(1)
    if kind != EFFECT:
        return _decibels(np.sqrt(power.mean()))
    window = RATE // 10
    sums = np.cumsum(np.pad(power, window))
    return _decibels(np.sqrt((sums[window:] - sums[:-window]).max() / window))


def _reverberated(dry, amount):
    time = np.arange(int(_ROOM_SECONDS * RATE)) / RATE
    size = 1 << (len(dry) + len(time)).bit_length()
    dull = 1 / (1 + (np.fft.rfftfreq(size, 1 / RATE) / 3500) ** 2)
    source = np.fft.rfft(dry.mean(1), size) * dull
    result = np.pad(dry, ((0, len(time)), (0, 0)))
    fading = np.exp(-7 * time / _ROOM_SECONDS) * (time > .015)
    for channel in range(2):
        room = np.random.RandomState(channel).standard_normal(len(time)) * fading
        echo = np.fft.irfft(source * np.fft.rfft(room / np.sqrt((room ** 2).sum()), size))
        result[:, channel] += 2.5 * amount * echo[:len(result)]
    return result


def _finished(samples, length, kind):
    if kind == LOOP:  # What rings past the end sounds at the beginning, so that the join cannot be heard.
        return np.pad(samples, ((0, -len(samples) % length), (0, 0))).reshape(-1, length, 2).sum(0)
    if kind == EFFECT:
        size = abs(samples).max(1)
        length = np.flatnonzero(size >= size.max() * .004)[-1] + 1
    # An intro ends on the beat, because its loop starts when it stops.
    fade = np.minimum(np.arange(length)[::-1] / (RATE * (.02 if kind == INTRO else .005)), 1)
    return samples[:length] * fade[:, None]


def mix(score, kind):
    """Stereo samples between -1 and 1."""
    note, length = functools.cache(play), round(score.seconds * RATE)
    placed = [(round(event.start * RATE), note(*event[:4]), event) for event in score.events]
    samples = np.zeros((2, max(length, *(start + len(wave) for start, wave, _ in placed))))
    for start, wave, event in placed:
        angle = (event.pan + 1) * np.pi / 4
        samples[:, start:start + len(wave)] += np.outer([np.cos(angle), np.sin(angle)], wave * event.strength)
    samples = _finished(_reverberated(samples.T, score.reverb) if score.reverb else samples.T, length, kind)
    wanted = (EFFECT_LEVEL if kind == EFFECT else MUSIC_LEVEL) + score.level - loudness(samples, kind)
    return samples * 10 ** (min(wanted, CEILING - _decibels(abs(samples).max())) / 20)


def silence(kind):
    return np.zeros((RATE // 20 if kind == EFFECT else RATE, 2))


def encode(samples):
    pcm = np.rint(samples * 32767).astype("<i2").tobytes()
    command = ["oggenc", "--quiet", "--raw", f"--raw-rate={RATE}", "--quality=5", "--serial=1", "-"]
    return subprocess.run(command, input=pcm, stdout=subprocess.PIPE, check=True).stdout


def decode(ogg):
    command = ["oggdec", "--quiet", "--raw", "--output=-", "-"]
    pcm = subprocess.run(command, input=ogg, stdout=subprocess.PIPE, check=True)
    return np.frombuffer(pcm.stdout, "<i2").reshape(-1, 2) / 32768


class Levels(NamedTuple):
    seconds: float
    loudness: float
    peak: float
    #: The step from the last sample to the first, over the largest step near them: above about 1, a loop clicks.
    join: float


def measure(ogg, kind):
    """The levels of a sound as the player hears it, after coding."""
    samples = decode(ogg)
    nearby = max(abs(np.diff(part, axis=0)).max() for part in (samples[:500], samples[-500:]))
    return Levels(len(samples) / RATE, loudness(samples, kind), _decibels(abs(samples).max()),
                  abs(samples[0] - samples[-1]).max() / max(nearby, .004))
