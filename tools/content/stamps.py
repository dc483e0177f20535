"""Skipping a step whose inputs and outputs are as it left them, without even loading the compiler."""
import os

from . import cache


def _listing(folders):
    found = []
    for folder in folders:
        for parent, children, names in os.walk(folder):
            children[:] = [child for child in children if child != "__pycache__"]
            for name in names:
                try:
                    status = os.stat(os.path.join(parent, name))
                except FileNotFoundError:
                    continue
                found.append((parent, name, status.st_mtime_ns, status.st_size))
    return sorted(found)


class Stamp:
    def __init__(self, step, inputs, outputs, settings):
        self._key = cache.digest("stamp", step, list(map(str, inputs + outputs)))
        self._outputs = outputs
        self._inputs = settings, _listing(inputs)  # Taken first, so that an edit during the run is not missed.
        self.stale = cache.get(self._key) != self._state()

    def _state(self):
        return cache.digest(self._inputs, _listing(self._outputs)).encode()

    def renew(self):
        cache.put(self._key, self._state())
