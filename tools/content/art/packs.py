"""Declarations: the animations, images and files of each archive."""
import re

import numpy as np

from .. import cache
from ..errors import ContentError, declared_here, unknown
from . import seb
from .picture import Picture
from .sprites import BLANK, Artwork, Sprite, Sprites, cut, hold as held, names_of, origin_in, whole_pair


class Image:
    """A PNG of an archive, made of artworks at fixed places. It can decorate a painter of the whole."""

    def __init__(self, name, size, index=None, extruded=False):
        self.name, self.size, self.index, self.extruded = name, size, index, extruded
        self.automatic = index is None
        self.where = declared_here(name)
        self.parts = []  # (artwork, x, y)

    def __call__(self, painter):
        self.parts.insert(0, (Artwork(self.size, None, painter, None, self.name), 0, 0))
        return self

    def part(self, x, y, size, origin=None, draw=None, label=None):
        """Declares the picture at a fixed place of the image; like `Sprites`, it can decorate its painter."""
        sprites = Sprites(1, size, origin, draw, label or self.name)
        if min(x, y) < 0 or x + size[0] > self.size[0] or y + size[1] > self.size[1]:
            raise ContentError(declared_here(self.name), f"the part at {x}, {y} lies outside the image")
        self.parts.append((sprites.artworks[0], x, y))
        return sprites

    def cut(self, u, v, size, origin=(0, 0)):
        """A rectangle of the image, for a line of an animation."""
        return cut(self, u, v, size, origin_in(size, origin, f"{self.name}.origin"))

    def finish(self):
        if not self.parts:
            self(None).parts[0][0].where = self.where

    def cache_ingredients(self):
        return [self.size, self.parts]

    @property
    def key(self):
        parts = [(artwork.key, x, y) for artwork, x, y in self.parts]
        return cache.digest(cache.tool_version("art/packs.py"), self.size, self.extruded, parts)

    def picture(self):
        result = Picture(self.size)
        for artwork, x, y in self.parts:
            pixels = artwork.picture().pixels
            if self.extruded:  # Scaled drawing may sample just outside a sprite, and must find its edge there.
                pixels, x, y = np.pad(pixels, ((1, 1), (1, 1), (0, 0)), "edge"), x - 1, y - 1
            result.paste(Picture.of(pixels), x, y)
        return result


class Sheet(Image):
    """An image of equal cells, which the game addresses by column and row. Any module can add cells."""

    def __init__(self, name, cell, columns, origin, index, spare):
        super().__init__(name, None, index)
        self.cell_size, self.columns, self.spare = whole_pair(cell, f"{name}.cell", 1), columns, spare
        self.origin = origin and origin_in(cell, origin, f"{name}.origin")
        self.cells = {}  # name -> artwork
        self.numbers = {}  # name -> place in reading order
        self._ordered = None

    def __call__(self, painter):
        """Paints the cells that were named when the sheet was declared."""
        self._ordered(painter)
        return self

    def _add(self, name, artwork, number):
        where = declared_here(f"{self.name}.{name}")
        if name in self.cells:
            raise ContentError(where, f"this cell is already declared at {self.cells[name].where}")
        if number is not None:
            if number in self.numbers.values():
                raise ContentError(where, f"cell {number} is already taken")
            self.numbers[name] = number
        self.cells[name] = artwork

    def add_in_order(self, cells, draw):
        self._ordered = Sprites(cells, self.cell_size, self.origin, draw, self.name)
        for number, (name, artwork) in enumerate(zip(self._ordered.names, self._ordered.artworks)):
            self._add(name, artwork, number)

    def cell(self, name, draw=None, at=None):
        """Adds a cell, at (column, row) if the code fixes its place; it can decorate its painter."""
        sprites = Sprites(1, self.cell_size, self.origin, draw, name)
        self._add(name, sprites.artworks[0], at and at[1] * self.columns + at[0])
        return sprites

    def place(self, name):
        """(column, row)"""
        return self.numbers[name] % self.columns, self.numbers[name] // self.columns

    def __getitem__(self, cell):
        """The sprite of a cell whose place is fixed, by name or number."""
        row, column = divmod(self.numbers[cell] if isinstance(cell, str) else cell, self.columns)
        return cut(self, column * self.cell_size[0], row * self.cell_size[1], self.cell_size, self.origin)

    def finish(self):
        if not self.cells:
            self.cell(self.name).artworks[0].where = self.where
        first = max(self.numbers.values(), default=-1) + 1
        unplaced = sorted(self.cells.keys() - self.numbers)
        self.numbers.update((name, number) for number, name in enumerate(unplaced, first))
        width, height = self.cell_size
        rows = max(self.numbers.values(), default=0) // self.columns + 1
        self.size = self.columns * width + self.spare, rows * height + self.spare
        self.parts = [(artwork, self.place(name)[0] * width, self.place(name)[1] * height)
                      for name, artwork in self.cells.items()]


def _keys(line, frames):
    """The (frame, Sprite) keys of a line, which cover every frame, so that the game never finds the line absent."""
    if isinstance(line, dict):
        keys = dict(line)
        for frame, sprite in line.items():
            if frame == max(line) or sprite and sprite.key.texture == seb.MARKER:
                keys.setdefault(frame + 1, None)
        keys, previous = {0: None, frames - 1: None, **keys}, BLANK
        for frame in sorted(keys):
            # The game glides towards the next key even if that shows nothing, so such a key stays where it is.
            if keys[frame] is None or keys[frame].key == seb.Key(seb.MARKER):
                keys[frame] = Sprite(None, previous.key._replace(texture=(keys[frame] or BLANK).key.texture, u=0, v=0,
                                                                 blend=seb.OPAQUE))
            previous = keys[frame]
        return [(frame, keys[frame]) for frame in sorted(keys) if frame < frames]
    shown = [line] * frames if isinstance(line, Sprite) else [sprite or BLANK for sprite in line]
    shown += [BLANK] * (frames - len(shown))
    return [(frame, sprite) for frame, sprite in enumerate(shown)
            if frame in (0, frames - 1) or not shown[frame - 1] == sprite == shown[frame + 1]]


def _length(line):
    return max(line, default=-1) + 1 if isinstance(line, dict) else 1 if isinstance(line, Sprite) else len(line)


class Animation:
    """Frames of stacked lines. One that was declared by its size can decorate its painter."""

    def __init__(self, name, index, constants):
        self.name, self.index, self.constants = name, index, constants
        self.automatic = index is None
        self.exported = False  # Whether it was named as a constant, in capitals.
        self.where = declared_here(constants[0])
        self.frames, self.lines = 0, []
        self.frame_names = {}
        self.sprites = None
        self.mirror_of = None

    def set_lines(self, lines, frames):
        lines = [line[0] if isinstance(line, Sprites) and len(line) == 1 else line or [] for line in lines]
        for number, line in enumerate(lines):
            items = line.values() if isinstance(line, dict) else [line] if isinstance(line, Sprite) else line
            if not all(item is None or isinstance(item, Sprite) for item in items):
                raise ContentError(self.where.at(f"lines[{number}]"), "a line holds sprites (such as smoke[0]) or None")
        longest = max(map(_length, lines), default=0)
        self.frames = longest if frames is None else frames
        if self.frames < max(longest, 1):
            raise ContentError(self.where.at("frames"), f"needs at least {max(longest, 1)}, and has {self.frames}")
        self.lines = [_keys(line, self.frames) for line in lines]

    def __call__(self, painter):
        if self.sprites is None:
            raise ContentError(self.where, "an animation made of lines has no painter: decorate its sprites")
        self.sprites(painter)
        return self

    def __getitem__(self, name):
        return self.sprites[name]

    def cache_ingredients(self):
        return [self.lines]

    def keys(self, line):
        """What a line shows at every frame; nothing when there is no such line."""
        keys = [(frame, sprite.key) for frame, sprite in self.lines[line]] if line < len(self.lines) else []
        return [seb.key_at(keys, frame) for frame in range(self.frames)]

    def cues(self, line):
        """The frames at which a line holds a marker."""
        return [frame for frame, key in enumerate(self.keys(line)) if key.texture == seb.MARKER]


class Pack:
    """The animations and images that the game loads as one resource set."""

    def __init__(self, archive, prefix, name="", number=None):
        self.archive, self.prefix, self.name, self.number = archive, prefix, name, number
        self.where = declared_here(name)
        self.animations, self.images = {}, {}

    def cache_ingredients(self):
        return [self.prefix]

    def short_name(self, name):
        """ "NEW_RECORD", "new_record" and "RESCOM_SEB_NEW_RECORD" all name one thing."""
        return name.upper().removeprefix(self.prefix).lower()

    def _claim(self, things, thing):
        if not re.fullmatch(r"[a-z0-9_]+", thing.name):
            raise ContentError(thing.where.at("name"), "a name holds only letters, digits and underscores")
        if thing.index is not None and not (isinstance(thing.index, int) and 0 <= thing.index < 32768):
            raise ContentError(thing.where.at("index"), f"expected a number from 0, or AUTO, not {thing.index!r}")
        for other in things.values():
            if other.name == thing.name:
                raise ContentError(thing.where.at("name"), f"already declared at {other.where}")
            if thing.index is not None and other.index == thing.index:
                raise ContentError(thing.where.at("index"),
                                   f"{thing.index} is already {other.where.field}, declared at {other.where}")
        things[thing.name] = thing
        return thing

    def _animation(self, index, name, also):
        names = [name, also] if isinstance(also, str) else [name, *also]
        constants = [each if re.match(r"RES[A-Z]+_", each) and each.startswith(self.prefix.split("_")[0] + "_")
                     else self.prefix + each.upper() for each in names]
        animation = Animation(self.short_name(name), index, constants)
        animation.exported = name.isupper()
        return self._claim(self.animations, animation)

    def animation(self, index, name, size=None, origin=None, frames=None, hold=1, draw=None, lines=None, also=()):
        """Declares an animation: either `frames` pictures of one `size`, each shown for `hold` frames, or `lines`.

        `frames` is a count or a list of names. `also` gives further constants for the same index.
        """
        animation = self._animation(index, name, also)
        if (size is None) == (lines is None):
            raise ContentError(animation.where, "give either size= or lines=")
        if frames is not None and not isinstance(frames, int):
            animation.frame_names = {frame: number * hold for number, frame in enumerate(frames)}
        if lines is None:
            animation.sprites = Sprites(1 if frames is None else frames, size, origin, draw, animation.name)
            animation.set_lines([held(animation.sprites, hold)], None)
        else:
            animation.set_lines(lines, None if frames is None else len(names_of(frames)))
        for artwork in (sprite.source for line in animation.lines for _, sprite in line):
            if isinstance(artwork, Artwork) and not artwork.label:
                artwork.label = animation.name
        return animation

    def mirrored(self, index, name, of, also=()):
        """Declares the mirror image of another animation of this set."""
        animation = self._animation(index, name, also)
        animation.mirror_of, animation.frames, animation.lines = of, of.frames, of.lines
        if of.mirror_of or self.animations.get(of.name) is not of:
            raise ContentError(animation.where.at("of"), "expected a plain animation of the same archive")
        return animation

    def image(self, index, name, size, draw=None):
        """Declares an image whose layout the code or a table relies on."""
        image = self._claim(self.images, Image(name.lower(), whole_pair(size, f"{name}.size", 1), index))
        return image if draw is None else image(draw)

    def sheet(self, index, name, cell, columns, origin=None, cells=0, draw=None, spare=1):
        """Declares an image of equal cells. `cells`, a count or a list of names, are the first, in reading order.

        `spare` pixels at the right and bottom let the game's cell shifts reach the last column and row.
        """
        sheet = self._claim(self.images, Sheet(name.lower(), cell, columns, origin, index, spare))
        sheet.add_in_order(cells, draw)
        return sheet

    def find(self, kind, name):
        """An "animation" or "image" by name; raises LookupError."""
        things = self.animations if kind == "animation" else self.images
        if self.short_name(name) not in things:
            raise LookupError(unknown(f"{kind} of {self.archive.name}", name, things))
        return things[self.short_name(name)]

    def at(self, index):
        """The animation that was declared with that index, or None."""
        return next((each for each in self.animations.values() if each.index == index and not each.automatic), None)


class Archive(Pack):
    """A ".dat" file. It is one resource set, or holds numbered ones, and may hold plain files."""

    def __init__(self, name, prefix, set_format=None, first_page=0, coded=True, options="", namespace="orvanta"):
        super().__init__(self, prefix, name)
        self.set_format = set_format  # How the list files of a numbered set write its number.
        self.first_page = first_page  # The game gives lower image numbers a meaning of their own.
        self.coded, self.options, self.namespace = coded, options, namespace
        self.sets, self.files = {}, {}

    def clear(self):
        self.animations, self.images, self.sets, self.files = {}, {}, {}, {}

    @property
    def packs(self):
        return [self, *self.sets.values()]

    def _claim(self, things, thing):
        if self.set_format:
            raise ContentError(thing.where, f"{self.name} holds numbered sets: declare this in a .set(number, name)")
        return super()._claim(things, thing)

    def set(self, number, name):
        """Declares a numbered set, which takes animations and images as an archive does."""
        where = declared_here(name)
        if not self.set_format:
            raise ContentError(where, f"{self.name} has no numbered sets")
        for other in self.sets.values():
            if other.name == name or number is not None and other.number == number:
                raise ContentError(where, f"set {other.number} ({other.name}) is already declared at {other.where}")
        self.sets[name] = Pack(self, f"{self.prefix}{name.upper()}_", name, number)
        return self.sets[name]

    def file(self, name, content):
        """Declares an entry of text or bytes that the game asks for by name."""
        if name in self.files:
            raise ContentError(declared_here(name), "this file is already declared")
        self.files[name] = content
        return content

    def picture_file(self, name, size, draw=None):
        """Declares a PNG that the game asks for by name, such as "battery.png"."""
        image = self.file(name, Image(name, whole_pair(size, f"{name}.size", 1)))
        return image if draw is None else image(draw)
