"""The game's one palette: ramps of five steps. Shades lean to blue, lights to yellow."""
import functools
import re

import numpy as np

from ..errors import unknown

OUTLINE, SHADE, BODY, LIGHT, HIGHLIGHT = range(5)

RAMPS = {name: [(*bytes.fromhex(step), 255) for step in steps.split()] for name, steps in dict(
    grass="2c5a3c 4f9a45 6cbb4c 8ed35c bce878",
    leaf="173f38 26704a 3c9a4c 69c254 a9e06e",
    pine="10292f 1b4a47 286a55 42906a 7fc08c",
    moss="34381f 62692f 8a923c b3b955 dde08a",
    teal="14404f 1f8088 35b3a4 6fdcb9 c2f7dc",
    sea="17407e 2470b8 2f92d4 55b8e6 d8f4ff",
    sky="3a6cb4 62a8ea 8ccdf6 b8e6fc e4f8ff",
    glass="1d2b53 2e4f8a 4f8fc4 93d2ec e6fbff",
    ice="2f5586 6fa6cf a2d6ea cff1f6 f6ffff",
    snow="59638c aab6d6 d6e0f0 f0f5fc ffffff",
    blue="1a1f5c 2c3fa3 4168dc 6f9cf5 b4d2ff",
    night="0e1029 1a1f47 2a3368 424f8f 6c7bb8",
    plum="32204f 64459a 8d68c6 b998e4 e9d2fa",
    berry="45153f 85286a bb3f8a e56fa8 ffb0cf",
    rose="692a4c c95a80 f088a0 ffb5bb ffe2dc",
    red="4a1228 981f35 d8353c f76a55 ffab8f",
    tile="4d1f31 a13a3c d45a45 f08558 ffb87e",
    ember="5a2229 c4502f f07f35 ffac4d ffe08a",
    gold="6a3514 c9781a f5b120 ffdb45 fff8b8",
    straw="6b4424 b9812f e0ae42 f5d465 fff2a4",
    sand="8a6542 cfa765 ebcf8b f7e4a8 fff6d0",
    plaster="6b5560 c4ad9c ead9bd fbf0d8 fffdf2",
    skin="6e3a38 d4906c f4b98c ffd9ae fff0d4",
    tan="47252a 8f563f b97a52 d89d6b f0c493",
    wood="3b2326 744230 a3663b c98f4e e8bb76",
    soil="3f2a2a 6e4633 96633f b9854f d9ac6d",
    bark="22161f 402a2b 5e3f36 805a45 a67e5c",
    stone="33354d 666b85 9095a8 bcc0c8 e8e9e4",
    steel="232c44 4a5e7c 7590a8 abc4d2 eefaff",
    coal="15121f 2a273a 413e54 5f5d74 8c8ba0",
).items()}

COLOURS = {"clear": (0, 0, 0, 0), "ink": (34, 26, 44, 255), "white": (255, 255, 255, 255), "black": (0, 0, 0, 255),
           "shadow": (20, 40, 70, 70)}
COLOURS.update({f"{name}{step}": value for name, ramp in RAMPS.items() for step, value in enumerate(ramp)})

RAMP_NAMES = list(RAMPS)
RAMP_TABLE = np.array(list(RAMPS.values()), np.uint8)


def colour(name):
    """The RGBA of "leaf3", "ink" and the like. A ramp's bare name is its body colour."""
    if name in RAMPS:
        return RAMPS[name][BODY]
    if name not in COLOURS:
        raise ValueError(unknown("colour", name, COLOURS))
    return COLOURS[name]


@functools.cache
def material(name):
    """(ramp number, shift, fixed step or None) of "leaf" (lit), "leaf+1" (lit, lighter) or "leaf3" (unlit)."""
    found = re.fullmatch(r"([a-z]+)(?:([+-][1-3])|([0-4]))?", name)
    if not found or found[1] not in RAMPS:
        raise ValueError(unknown("material", name, RAMPS))
    return RAMP_NAMES.index(found[1]), int(found[2] or 0), int(found[3]) if found[3] else None


_PACKED = np.ascontiguousarray(RAMP_TABLE).view(np.uint32).ravel()
_ORDER = np.argsort(_PACKED, kind="stable")


def locate(pixels):
    """(on a ramp?, ramp number, step) for every pixel."""
    packed = np.ascontiguousarray(pixels).view(np.uint32)[..., 0]
    nearest = _ORDER[np.minimum(np.searchsorted(_PACKED[_ORDER], packed), len(_ORDER) - 1)]
    return _PACKED[nearest] == packed, nearest // 5, nearest % 5
