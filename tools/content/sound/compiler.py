"""From the sound modules to the files of Data/sound."""
from .. import cache, sources
from ..archive import list_file
from ..errors import unknown
from . import mixer, score


def load(root, report):
    score.declared.clear()
    score.compositions.clear()
    sources.run_modules(root, "content/sound", report)
    for constant, (_, where, bars) in score.compositions.items():
        if constant not in score.declared:
            report.error(where, unknown("sound", constant, score.declared))
        elif score.declared[constant].kind == score.LOOP and bars % 1:
            report.error(where, f"a loop fills whole bars, and this has {float(bars):g}")
    for sound in sounds():
        if sound.constant not in score.compositions:
            report.placeholder(sound.where, "a silent sound")


def sounds():
    return sorted(score.declared.values())


def find(name):
    """A sound by its constant or its short name; raises LookupError."""
    for sound in sounds():
        if name in (sound.constant, sound.name):
            return sound
    raise LookupError(unknown("sound", name, [sound.name for sound in sounds()]))


def constants():
    return [(sound.constant, sound.index) for sound in sounds()] + \
        [("RESSOUND_SND_END", max((sound.index for sound in sounds()), default=-1) + 1)]


def coded(chosen):
    """The Ogg Vorbis file of each sound."""
    version = cache.tool_version("sound/instruments.py", "sound/mixer.py")
    jobs = [(score.compositions.get(sound.constant, [None])[0], sound.kind) for sound in chosen]
    keys = [cache.digest(version, job) for job in jobs]

    def make(item):
        key, (notes, kind) = item
        return cache.remember(key, lambda: mixer.encode(mixer.mix(notes, kind) if notes else mixer.silence(kind)))
    cache.in_parallel(make, [item for item in dict(zip(keys, jobs)).items() if not cache.has(item[0])])
    return list(map(make, zip(keys, jobs)))


def files():
    """{file name: content}. The game looks for the list "snd.inf" of a folder under the name "snd.txt"."""
    names = {sound.index: f"{sound.name}.ogg" for sound in sounds()}
    return {"snd.txt": list_file(names), **dict(zip(names.values(), coded(sounds())))}
