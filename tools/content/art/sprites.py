"""Sprites, and the other things that a line of an animation can show."""
import inspect
import zlib
from typing import NamedTuple

import numpy as np

from .. import cache
from ..errors import ContentError, blame, declared_here
from . import palette, seb
from .picture import Picture, labelled_box
from .renderer import render
from .solids import Model

DRAWING_CODE = [f"art/{name}.py" for name in "palette font picture shapes solids renderer sprites".split()]

fingerprints = cache.Fingerprints()


def whole_pair(value, field, least=None):
    valid = isinstance(value, (tuple, list)) and len(value) == 2 and all(isinstance(each, int) for each in value)
    if not valid or least is not None and not least <= min(value) <= max(value) <= 2048:
        limits = "" if least is None else f" from {least} to 2048"
        raise ContentError(declared_here(field), f"expected two whole numbers{limits}, not {value!r}")
    return tuple(value)


def origin_in(size, origin, field):
    """Pixels from the top left corner, given as such or as "top", "centre" or "bottom" (of the middle)."""
    named = {"top": (size[0] // 2, 0), "centre": (size[0] // 2, size[1] // 2), "bottom": (size[0] // 2, size[1])}
    return named[origin] if isinstance(origin, str) and origin in named else whole_pair(origin, field)


class Artwork:
    """One picture of a known size. It is painted only when it is needed, and is a labelled box without a painter.

    A painter is a Picture, a Model, or a function that returns one; a function may take `argument`.
    """

    def __init__(self, size, origin, painter=None, argument=0, label=""):
        self.size, self.origin, self.painter, self.argument, self.label = size, origin, painter, argument, label
        self.where = declared_here(label)

    def cache_ingredients(self):
        return [self.size, self.origin, self.argument, self.label if self.painter is None else self.painter]

    @property
    def key(self):
        return cache.digest(cache.tool_version(*DRAWING_CODE), fingerprints.of(self))

    def picture(self):
        data = cache.remember(self.key, lambda: zlib.compress(self._paint().pixels.tobytes(), 1))
        return Picture.of(np.frombuffer(zlib.decompress(data), np.uint8).reshape(*self.size[::-1], 4), self.origin)

    def _paint(self):
        if self.painter is None:
            return labelled_box(self.size, self.label, "" if self.argument is None else str(self.argument))
        try:
            result = self.painter
            if callable(result):
                parameters = inspect.signature(result).parameters.values()
                wanted = any(parameter.default is parameter.empty for parameter in parameters)
                result = result(self.argument or 0) if wanted else result()
            if isinstance(result, (Model, list, tuple)):
                result = render(result)
            if not isinstance(result, Picture):
                raise ValueError(f"the painter must return a Picture or a Model, not {type(result).__name__}")
            return self._fitted(result)
        except Exception as exception:
            field = self.label if self.argument is None else f"{self.label}[{self.argument}]"
            raise blame(exception, self.where._replace(field=field)) from exception

    def _fitted(self, picture):
        """Origin on origin when both have one, and else centred. Only a shadow may be cut off."""
        width, height = self.size
        left, top = (width - picture.width) // 2, (height - picture.height) // 2
        if picture.origin and self.origin:
            left, top = self.origin[0] - picture.origin[0], self.origin[1] - picture.origin[1]
        ys, xs = np.nonzero(picture.mask)
        if len(xs):
            excess = {"left": -left - xs.min(), "top": -top - ys.min(),
                      "right": left + xs.max() + 1 - width, "bottom": top + ys.max() + 1 - height}
            if sides := [f"{pixels} at the {side}" for side, pixels in excess.items() if pixels > 0]:
                raise ValueError(f"the picture sticks out of its {width} x {height} pixels by {', '.join(sides)}")
        return picture.cropped(-left, -top, width, height)


class Sprite(NamedTuple):
    """What a line shows at one frame. `source` is an Artwork, an Image, or None when the key says it all."""
    source: object
    key: seb.Key

    def _with(self, **fields):
        return Sprite(self.source, self.key._replace(**fields))

    def at(self, x, y):
        """Moved by x, y."""
        return self._with(x=self.key.x + round(x), y=self.key.y + round(y))

    def flipped(self, vertical=False):
        """Mirrored about the animation's origin."""
        key = self.key
        if vertical:
            return self._with(flip_y=not key.flip_y, y=-key.y - key.height)
        return self._with(flip_x=not key.flip_x, x=-key.x - key.width)

    def faded(self, alpha):
        return self._blended(seb.FADE, alpha)

    def glowing(self, alpha=255):
        return self._blended(seb.ADD, alpha)

    def darkening(self, alpha=255):
        return self._blended(seb.SUBTRACT, alpha)

    def _blended(self, blend, alpha):
        return self._with(blend=blend, colour=(*self.key.colour[:3], round(alpha)))

    def picture(self):
        """The pixels, for use inside another painter."""
        key = self.key
        return self.source.picture().cropped(key.u, key.v, key.width, key.height).anchored(-key.x, -key.y)


def cut(source, u, v, size, origin=None, texture=0):
    x, y = origin or (0, 0)
    return Sprite(source, seb.Key(texture, u, v, *size, -x, -y))


def names_of(count):
    """range(count) for a number, and else the names themselves."""
    return list(range(count) if isinstance(count, int) else count)


class Sprites:
    """Pictures of one size, for the lines of animations. Decorating a function makes it their painter."""

    def __init__(self, count, size, origin=None, draw=None, label=""):
        size = whole_pair(size, f"{label}.size".lstrip("."), 1)
        origin = origin and origin_in(size, origin, f"{label}.origin".lstrip("."))
        self.names = names_of(count)
        self.artworks = [Artwork(size, origin, None, None if self.names == [0] else name, label) for name in self.names]
        if draw is not None:
            self(draw)

    def __call__(self, painter):
        painters = painter if isinstance(painter, (list, tuple)) else [painter] * len(self)
        if len(painters) != len(self):
            raise ValueError(f"draw: {len(painters)} pictures for {len(self)} frames")
        for artwork, each in zip(self.artworks, painters):
            artwork.painter = each
        return self

    def __len__(self):
        return len(self.artworks)

    def __getitem__(self, name):
        artwork = self.artworks[self.names.index(name) if isinstance(name, str) else name]
        return cut(artwork, 0, 0, artwork.size, artwork.origin)


def region(texture, u, v, size, origin=(0, 0)):
    """A rectangle of whatever image the game puts in that place: a species' sheet, a body part, a backdrop layer."""
    return cut(None, u, v, size, origin_in(size, origin, "origin"), texture)


def marker(x=0, y=0, size=(0, 0), u=0, v=0, kind=seb.MARKER):
    """Something that is not drawn, but read by the game: a light, or the place of a hand."""
    return Sprite(None, seb.Key(kind, u, v, *size, x, y))


def loop_to(frame):
    """On line 0 of a body animation: play goes back to `frame` instead of showing this one."""
    return marker(u=frame)


def rectangle(x, y, width, height, colour, filled=True):
    kind = seb.FILLED_RECTANGLE if filled else seb.RECTANGLE
    return Sprite(None, seb.Key(kind, 0, 0, width, height, x, y, colour=palette.colour(colour)))


def hold(sprites, frames):
    """A line that shows each sprite for that many frames."""
    return [sprite for sprite in sprites for _ in range(frames)]


#: The moment at which the game acts. In an effect it is the sound on line 0, and the hit on line 1.
CUE = marker()
BLANK = Sprite(None, seb.Key())
