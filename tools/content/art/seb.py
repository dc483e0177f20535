"""The sprite-animation file (".seb")."""
import struct
from typing import NamedTuple

NOTHING, FILLED_RECTANGLE, RECTANGLE, LINE, HIDDEN_LINE, HIDDEN_RECTANGLE = -1, -2, -3, -4, -8, -9
MARKER = -99
OPAQUE, FADE, ADD, SUBTRACT = range(4)

_COLOURED = (FILLED_RECTANGLE, RECTANGLE, LINE, -5, -6)


class Key(NamedTuple):
    """What a line shows from one frame on. `texture` is an image's index, or one of the negative kinds."""
    texture: int = NOTHING
    u: int = 0
    v: int = 0
    width: int = 0
    height: int = 0
    x: int = 0
    y: int = 0
    flip_x: bool = False
    flip_y: bool = False
    blend: int = OPAQUE
    colour: tuple = (255, 255, 255, 255)


def _version_1(frame, key):
    data = struct.pack(">4hB", frame, key.texture, key.x, key.y, key.blend)
    if key.texture >= 0 and key.blend or key.texture in _COLOURED:
        data += bytes((key.colour[3], *key.colour[:3]))
    if key.texture >= 0 or key.texture == HIDDEN_LINE:
        data += struct.pack(">2h", key.u, key.v)
    data += struct.pack(">2h", key.width, key.height)
    return data + bytes([key.flip_x + 2 * key.flip_y]) if key.texture >= 0 else data


def _version_0(frame, key):
    if key.blend:
        raise ValueError("an animation whose markers carry values (such as a loop's target) cannot fade or glow")
    data = struct.pack(">8h", frame, *key[:7])
    if key.texture >= 0:
        return data + struct.pack(">2h", key.flip_x, key.flip_y)
    return data + bytes((0, *key.colour[:3]) if key.texture in _COLOURED else 4)


def encode(frames, lines):
    """The file for lines of (frame, Key). It is version 1, unless a marker has a u or v, which only 0 can hold."""
    old = any(key.texture < 0 and key.texture != HIDDEN_LINE and (key.u or key.v) for line in lines for _, key in line)
    data = (b"" if old else b"\xff") + struct.pack(">2h", len(lines), frames)
    for line in lines:
        data += struct.pack(">h", len(line)) + bytes(2 if old else 0)
        data += b"".join((_version_0 if old else _version_1)(frame, key) for frame, key in line)
    return data


def key_at(line, frame):
    """What the game shows of a line at a frame: offsets glide between keys, and so do the sizes of shapes."""
    for (start, key), (end, following) in zip(line, line[1:]):
        if start <= frame < end:
            fields = ("x", "y") if key.texture >= 0 else ("x", "y", "u", "v", "width", "height")
            rates = {field: int((getattr(following, field) - getattr(key, field)) * 4096 / (end - start))
                     for field in fields}
            return key._replace(**{field: getattr(key, field) + int(rate * (frame - start) / 4096)
                                   for field, rate in rates.items()})
    return line[-1][1] if line and line[-1][0] == frame else Key()
