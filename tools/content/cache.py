"""The cache of rendered things, shared between checkouts, and the keys that name them by their source."""
import functools
import hashlib
import os
import types
from pathlib import Path


def write_if_changed(path, data):
    """Replaces the file in one step, and keeps its time when it already holds `data`."""
    data = data.encode() if isinstance(data, str) else data
    if path.is_file() and path.read_bytes() == data:
        return
    path.parent.mkdir(parents=True, exist_ok=True)
    draft = path.with_name(f".{path.name}.{os.getpid()}")
    draft.write_bytes(data)
    draft.replace(path)


def _path(key):
    return Path(os.environ.get("XDG_CACHE_HOME") or Path.home() / ".cache", "orvanta-content", key[:2], key[2:])


def has(key):
    return os.path.isfile(_path(key))


def get(key):
    try:
        return _path(key).read_bytes()
    except OSError:
        return None


def put(key, data):
    try:
        write_if_changed(_path(key), data)
    except OSError:
        pass  # Without a writable cache the build is slower, not wrong.


def remember(key, make):
    """The bytes stored under `key`; `make` is called only when there are none."""
    data = get(key)
    if not data:
        data = make()
        put(key, data)
    return data


def digest(*parts):
    return hashlib.blake2b(repr(parts).encode(), digest_size=16).hexdigest()


@functools.cache
def tool_version(*files):
    """A key for these files of the compiler, so that mending the renderer renders again."""
    return digest(*((Path(__file__).parent / file).read_bytes() for file in files))


def in_parallel(function, items):
    """[function(item) for item in items] on every core. Only the results need to be picklable."""
    workers = min(len(items), int(os.environ.get("ORVANTA_JOBS") or len(os.sched_getaffinity(0))))
    if workers < 2:
        return [function(item) for item in items]
    import multiprocessing
    from concurrent.futures import ProcessPoolExecutor
    global _work
    _work = function, items
    with ProcessPoolExecutor(workers, multiprocessing.get_context("fork")) as pool:
        return list(pool.map(_work_on, range(len(items)), chunksize=1 + len(items) // (workers * 16)))


def _work_on(index):
    function, items = _work
    return function(items[index])


class Fingerprints:
    """Keys for values and functions. A function's key covers its code and everything of content/ that it names, but
    not its place in the file: an edit repaints only the pictures that it can change."""

    def __init__(self):
        self._known = {}  # id -> (key, value); holding the value keeps its id from being used again
        self._open = []
        self._cycles = 0

    def of(self, value):
        if value is None or isinstance(value, (bool, int, float, str, bytes, range, slice)):
            return repr(value)
        if id(value) in self._known:
            return self._known[id(value)][0]
        if id(value) in self._open:
            self._cycles += 1
            return f"up {len(self._open) - self._open.index(id(value))}"
        cycles = self._cycles
        self._open.append(id(value))
        try:
            key = digest(type(value).__name__, *map(self.of, _ingredients(value)))
        finally:
            self._open.pop()
        if cycles == self._cycles:  # A key made inside a cycle lacks the rest of the cycle.
            self._known[id(value)] = key, value
        return key


def _is_content(module_name):
    return (module_name or "").startswith("content.")


def _names(code):
    yield from code.co_names
    for constant in code.co_consts:
        if isinstance(constant, types.CodeType):
            yield from _names(constant)


def _function_ingredients(function):
    parts = [function.__code__, function.__defaults__, function.__kwdefaults__]
    parts += [cell.cell_contents for cell in function.__closure__ or ()]
    if _is_content(function.__globals__.get("__name__")):
        names, scopes = sorted(set(_names(function.__code__))), [function.__globals__]
        for scope in scopes:  # Grows by the content modules that the function reaches into.
            for value in (scope[name] for name in names if name in scope):
                parts.append(value)
                if isinstance(value, types.ModuleType) and _is_content(value.__name__):
                    if not any(vars(value) is seen for seen in scopes):
                        scopes.append(vars(value))
    return parts


def _ingredients(value):
    if isinstance(value, type):
        members = {name: member for name, member in vars(value).items() if not name.startswith("__")
                   or isinstance(member, types.FunctionType)} if _is_content(value.__module__) else None
        return [value.__qualname__, members, value.__bases__]
    if isinstance(value, types.ModuleType):
        return [value.__name__]
    if hasattr(value, "cache_ingredients"):
        return value.cache_ingredients()
    if isinstance(value, (list, tuple)):
        return [*value, type(value)] if hasattr(value, "_fields") else value
    if isinstance(value, dict):
        return [part for item in value.items() for part in item]
    if isinstance(value, (set, frozenset)):
        return sorted(value, key=repr)
    if isinstance(value, types.CodeType):
        return [value.co_code, value.co_consts, value.co_names, value.co_varnames, value.co_argcount]
    if isinstance(value, types.FunctionType):
        return _function_ingredients(value)
    if isinstance(value, types.MethodType):
        return [value.__func__, value.__self__]
    if isinstance(value, functools.partial):
        return [value.func, value.args, value.keywords]
    if isinstance(value, property):
        return [value.fget]
    if hasattr(value, "__wrapped__"):
        return [value.__wrapped__]
    if hasattr(value, "tobytes"):
        return [value.shape, str(value.dtype), hashlib.blake2b(value.tobytes()).digest()]
    if hasattr(value, "__dict__"):
        return [type(value), vars(value)]
    return [getattr(value, "__name__", None) or repr(value)]
