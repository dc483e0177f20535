"""The packed archive (".dat") and its coding."""
import struct

import numpy as np


def pack(entries):
    """The archive of {name: bytes or text}. Nothing is deflated: the game refuses deflated entries."""
    names, offsets, sizes, data = bytearray(), [], [], bytearray()
    for name, content in entries.items():
        content = content.encode() if isinstance(content, str) else content
        names += struct.pack(">i", len(name.encode())) + name.encode()
        offsets.append(len(data))
        sizes.append(len(content))
        data += struct.pack(">I", len(content)) + content
    count = len(entries)
    index = struct.pack(f">{2 * count}i", *offsets, *sizes) + bytes(count)
    return struct.pack(">3i", 0, len(data), count) + names + index + data


def unpack(archive):
    """The inverse of `pack`."""
    _, size, count = struct.unpack_from(">3i", archive)
    position, names = 12, []
    for _ in range(count):
        length, = struct.unpack_from(">i", archive, position)
        names.append(archive[position + 4:position + 4 + length].decode())
        position += 4 + length
    index = struct.unpack_from(f">{2 * count}i", archive, position)
    data = archive[len(archive) - size:]
    return {name: data[start + 4:start + 4 + length] for name, start, length in zip(names, index, index[count:])}


def code(data, key):
    """Codes with the record key; coding twice gives the data back."""
    stream = (key * (len(data) // len(key) + 1))[:len(data)]
    return (np.frombuffer(data, np.uint8) ^ np.frombuffer(stream, np.uint8)).tobytes()


def list_file(bodies):
    """A list of {index: body}. A blank line or a final line feed would take an index of its own."""
    return "\n".join(f"{index}\t{body}" for index, body in sorted(bodies.items()))
