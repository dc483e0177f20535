"""Pixels: a canvas in the game's palette, text grids, lettering, backdrop layers and PNG files."""
import io
import random
import sys
from pathlib import Path

import numpy as np
from PIL import Image, ImageDraw

from . import font as fonts
from . import palette

#: True while the art modules are being imported, and False while painters run.
declaring = False

_SIDES = [(1, 0), (-1, 0), (0, 1), (0, -1)]
_CORNERS = [(1, 1), (-1, 1), (1, -1), (-1, -1)]
_DITHER = (np.array([[0, 8, 2, 10], [12, 4, 14, 6], [3, 11, 1, 9], [15, 7, 13, 5]]) + .5) / 16


def moved(array, dx, dy, fill=0):
    """The array moved right and down, with `fill` coming in."""
    height, width = array.shape[:2]
    result = np.full_like(array, fill)
    if abs(dx) < width and abs(dy) < height:
        result[max(dy, 0):height + min(dy, 0), max(dx, 0):width + min(dx, 0)] = \
            array[max(-dy, 0):height + min(-dy, 0), max(-dx, 0):width + min(-dx, 0)]
    return result


class Picture:
    """RGBA pixels with an optional origin, the point by which the picture is placed.

    Verbs (`rect`, `paste`) draw on the picture and return it; participles (`flipped`, `outlined`) return a new one.
    """

    def __init__(self, size, fill="clear", origin=None):
        self.pixels = np.empty((size[1], size[0], 4), np.uint8)
        self.pixels[:] = palette.colour(fill)
        self.origin = origin
        self._shared = declaring

    @staticmethod
    def of(pixels, origin=None):
        picture = Picture((0, 0), origin=origin)
        picture.pixels = np.array(pixels, np.uint8, order="C")
        return picture

    def cache_ingredients(self):
        return [self.pixels, self.origin]

    width = property(lambda self: self.pixels.shape[1])
    height = property(lambda self: self.pixels.shape[0])
    size = property(lambda self: (self.width, self.height))
    mask = property(lambda self: self.pixels[..., 3] == 255, doc="Which pixels are opaque.")

    def coordinates(self):
        """The arrays x, y of every pixel, for building masks."""
        return np.meshgrid(np.arange(self.width), np.arange(self.height))

    def png(self):
        stream = io.BytesIO()
        Image.fromarray(self.pixels).save(stream, "PNG")
        return stream.getvalue()

    # Drawing

    def _writable(self):
        if self._shared and not declaring:
            raise ValueError("this picture belongs to its module, and other painters see it: draw on a .copy()")
        return self.pixels

    def fill(self, colour, where=None):
        """Fills everything, or the pixels of a boolean array."""
        self._writable()[... if where is None else where] = palette.colour(colour)
        return self

    def _shape(self, colour, draw):
        stencil = Image.new("1", self.size)
        draw(ImageDraw.Draw(stencil))
        return self.fill(colour, np.array(stencil))

    def dot(self, x, y, colour):
        return self.rect(x, y, 1, 1, colour)

    def rect(self, x, y, width, height, colour, radius=0):
        """A filled rectangle; `radius` rounds its corners."""
        x, y, width, height = map(round, (x, y, width, height))
        if not radius:
            return self.fill(colour, np.s_[max(y, 0):max(y + height, 0), max(x, 0):max(x + width, 0)])
        xs, ys = self.coordinates()
        dx = np.maximum(abs(xs + .5 - x - width / 2) - width / 2 + radius + .5, 0)
        dy = np.maximum(abs(ys + .5 - y - height / 2) - height / 2 + radius + .5, 0)
        return self.fill(colour, np.hypot(dx, dy) <= radius + .35)

    def border(self, x, y, width, height, colour):
        return self._shape(colour, lambda pen: pen.rectangle((x, y, x + width - 1, y + height - 1), outline=1))

    def ellipse(self, x, y, width, height, colour):
        """The filled ellipse inside a rectangle."""
        xs, ys = self.coordinates()
        return self.fill(colour, np.hypot((xs + .5 - x) / width - .5, (ys + .5 - y) / height - .5) <= .49)

    def line(self, points, colour, width=1):
        return self._shape(colour, lambda pen: pen.line([tuple(map(round, p)) for p in points], 1, width))

    def polygon(self, points, colour):
        return self._shape(colour, lambda pen: pen.polygon([tuple(map(round, p)) for p in points], 1, 1))

    def paste(self, other, x=0, y=0):
        """Draws `other` with its origin (or else its top left corner) at x, y."""
        origin = other.origin or (0, 0)
        x, y = round(x) - origin[0], round(y) - origin[1]
        left, top = max(x, 0), max(y, 0)
        right, bottom = min(x + other.width, self.width), min(y + other.height, self.height)
        if left < right and top < bottom:
            source = other.pixels[top - y:bottom - y, left - x:right - x]
            target = self._writable()[top:bottom, left:right]
            alpha = source[..., 3]
            covers = (alpha == 255) | ((alpha > 0) & (target[..., 3] < 255))
            # A shadow on something opaque steps down that colour's ramp, so that it stays in the palette.
            shades = (alpha > 0) & ~covers
            if shades.any():
                target[shades] = Picture.of(target).shifted(-1).pixels[shades]
            target[covers] = source[covers]
        return self

    def text(self, x, y, text, colour="ink", **style):
        """Letters with their top left corner at x, y; `style` as for `lettering`."""
        return self.paste(lettering(text, colour, **style), x, y)

    def shade(self, steps, where=None):
        """Moves pixels up (lighter) or down (darker) their ramps."""
        where = ... if where is None else where
        self._writable()[where] = self.shifted(steps).pixels[where]
        return self

    # Backdrop layers

    def bands(self, colours, top=0, bottom=None, dither=.3, where=None):
        """A banded gradient from the top down; `dither` is the share of a band that mixes with the next."""
        xs, ys = self.coordinates()
        bottom = self.height if bottom is None else bottom
        level = (ys + .5 - top) / (bottom - top) * len(colours) + (_DITHER[ys % 4, xs % 4] - .5) * dither
        inside = (ys >= top) & (ys < bottom) & (True if where is None else where)
        table = np.array([palette.colour(name) for name in colours], np.uint8)
        self._writable()[inside] = table[np.clip(level.astype(int), 0, len(colours) - 1)][inside]
        return self

    def ridge(self, y, height, colour, bumps=3, seed=0, crest=None, jagged=False):
        """Hills, waves or peaks up to `height` above `y`, filled to the bottom. Left and right edges join."""
        dice, turn = random.Random(seed), np.arange(self.width) / self.width * 2 * np.pi
        wave = (lambda angle: np.arcsin(np.sin(angle))) if jagged else np.sin
        profile = sum(wave(turn * count + dice.uniform(0, 7)) * weight
                      for count, weight in [(bumps, 1), (max(bumps - 1, 1), .5), (2 * bumps + 1, .35)])
        below = self.coordinates()[1] >= np.rint(y - height * (profile - profile.min()) / np.ptp(profile))
        self.fill(colour, below)
        return self.fill(crest, below & ~moved(below, 0, 1)) if crest else self

    def scatter(self, pictures, count, top=0, bottom=None, seed=0):
        """Spreads pictures evenly but irregularly, the lower in front. Left and right edges join."""
        dice, pictures = random.Random(seed), [pictures] if isinstance(pictures, Picture) else pictures
        bottom = self.height if bottom is None else bottom
        spots = [(dice.uniform(top, bottom), (i + dice.random()) * self.width / count) for i in range(count)]
        for y, x in sorted(spots):
            picture = dice.choice(pictures)
            for lap in (-1, 0, 1):
                self.paste(picture, int(x) + lap * self.width, y)
        return self

    def speckle(self, colour, density, where=None, length=1, seed=0):
        """Random dots, or dashes of `length`, on the opaque pixels or those of `where`."""
        seeds = np.random.RandomState(seed).random_sample(self.mask.shape) < density
        dashes = np.any([np.roll(seeds, step, 1) for step in range(length)], 0)
        return self.fill(colour, dashes & (self.mask if where is None else where))

    # New pictures

    def copy(self):
        return Picture.of(self.pixels, self.origin)

    def anchored(self, x, y):
        return Picture.of(self.pixels, (x, y))

    def flipped(self, vertical=False):
        x, y = self.origin or (0, 0)
        origin = self.origin and ((x, self.height - y) if vertical else (self.width - x, y))
        return Picture.of(self.pixels[::-1] if vertical else self.pixels[:, ::-1], origin)

    def rotated(self, quarters=1):
        """Turned clockwise by quarter turns; the origin is dropped."""
        return Picture.of(np.rot90(self.pixels, -quarters))

    def scaled(self, factor):
        origin = self.origin and (self.origin[0] * factor, self.origin[1] * factor)
        return Picture.of(self.pixels.repeat(factor, 0).repeat(factor, 1), origin)

    def cropped(self, x, y, width, height):
        """A rectangle of the picture, which may reach beyond it."""
        result = Picture((width, height)).paste(Picture.of(self.pixels), -x, -y)
        result.origin = self.origin and (self.origin[0] - x, self.origin[1] - y)
        return result

    def trimmed(self):
        ys, xs = np.nonzero(self.pixels[..., 3])
        if not len(xs):
            return self.cropped(0, 0, 1, 1)
        return self.cropped(int(xs.min()), int(ys.min()), int(np.ptp(xs)) + 1, int(np.ptp(ys)) + 1)

    def tiled(self, size):
        repeats = (-(-size[1] // self.height), -(-size[0] // self.width), 1)
        return Picture.of(np.tile(self.pixels, repeats)[:size[1], :size[0]])

    def outlined(self, colour=None, corners=False, grow=True):
        """With a line around it, by default in each ramp's darkest step. `grow` adds a pixel on every side."""
        result = self.cropped(-1, -1, self.width + 2, self.height + 2) if grow else self.copy()
        solid = result.mask
        on_ramp, ramp, _ = palette.locate(result.pixels)
        darkest = np.where(on_ramp[..., None], palette.RAMP_TABLE[ramp, palette.OUTLINE], palette.colour("ink"))
        for dx, dy in _CORNERS * corners + _SIDES:
            edge = moved(solid, dx, dy) & ~solid
            result.pixels[edge] = palette.colour(colour) if colour else moved(darkest, dx, dy)[edge]
        return result

    def bevelled(self):
        """With lighter upper and darker lower edges, which gives a flat shape some body."""
        solid = self.mask
        return self.copy().shade(1, solid & ~moved(solid, 0, 1)).shade(-1, solid & ~moved(solid, 0, -1))

    def shifted(self, steps):
        on_ramp, ramp, step = palette.locate(self.pixels)
        result = self.copy()
        result.pixels[on_ramp] = palette.RAMP_TABLE[ramp, np.clip(step + steps, 0, 4)][on_ramp]
        return result

    def recoloured(self, **swaps):
        """With ramps or single colours exchanged: recoloured(leaf="ember", white="gold4")."""
        result = self.copy()
        for old, new in swaps.items():
            pairs = [(old, new)]
            if old in palette.RAMPS:
                pairs = [(f"{old}{step}", f"{new}{step}" if new in palette.RAMPS else new) for step in range(5)]
            for before, after in pairs:
                result.fill(after, (self.pixels == palette.colour(before)).all(-1))
        return result

    def silhouette(self, colour="ink"):
        return Picture(self.size, origin=self.origin).fill(colour, self.mask)

    def dissolved(self, share):
        """With that share of its pixels gone in an even pattern: fading without half-transparent pixels."""
        xs, ys = self.coordinates()
        return self.copy().fill("clear", _DITHER[ys % 4, xs % 4] < share)


def grid(rows, legend=None, ramp=None, origin=None, **letters):
    """A picture from text, its rows parted by white space.

    "." is clear, "#" ink and "o" white; the digits 0 to 4 are the steps of `ramp`; the legend names the rest.
    """
    colours = {".": "clear", "#": "ink", "o": "white"}
    colours.update({str(step): f"{ramp}{step}" for step in range(5) if ramp}, **(legend or {}), **letters)
    rows = rows.split()
    for number, row in enumerate(rows, 1):
        if len(row) != len(rows[0]):
            raise ValueError(f"row {number} of the grid is {len(row)} wide, and the first {len(rows[0])}")
        if missing := set(row) - set(colours):
            raise ValueError(f"row {number} of the grid holds {min(missing)!r}, which has no colour")
    values = {key: palette.colour(name) for key, name in colours.items()}
    return Picture.of([[values[key] for key in row] for row in rows], origin)


def lettering(text, colour="ink", font="small", bold=False, scale=1, outline=None):
    """Text in the "small" (5 high) or "large" (7 high) font. A list of colours shades it from the top down."""
    mask = fonts.text_mask(text, font, bold).repeat(scale, 0).repeat(scale, 1)
    picture = Picture(mask.shape[::-1]).bands([colour] if isinstance(colour, str) else colour, dither=0, where=mask)
    return picture.outlined(outline, corners=True) if outline else picture


def png(file, origin=None):
    """A PNG file beside the calling module."""
    if not declaring:
        raise ValueError("call png() at the top of the module, so that the cache notices when the file changes")
    with Image.open(Path(sys._getframe(1).f_globals["__file__"]).parent / file) as image:
        return Picture.of(image.convert("RGBA"), origin)


def labelled_box(size, label, number=""):
    """What stands in for a picture that nobody has drawn yet."""
    ramp = palette.RAMP_NAMES[sum(label.encode()) % len(palette.RAMP_NAMES)]
    box = Picture(size, f"{ramp}3").border(0, 0, *size, "berry2")
    columns = max((size[0] - 3) // 4, 1)
    label = "".join(letter if letter in fonts.FONTS["small"] else " " for letter in label.upper())
    lines = [label[start:start + columns] for start in range(0, len(label), columns)]
    room = max((size[1] - 3) // 6, 1)
    for row, line in enumerate(lines[:room - 1] + [number] if number else lines[:room]):
        box.text(2, 2 + 6 * row, line, f"{ramp}0")
    return box
