"""Contact sheets, silhouettes and moving previews, for looking at art without starting the game."""
import fnmatch
import math

import PIL.Image

from . import compiler, seb
from .catalogue import ARCHIVES
from .packs import Image
from .picture import Picture, lettering
from .sprites import Artwork

FRAME_MILLISECONDS = 50
_MOST_FRAMES = 24


def _matches(path, patterns):
    return any(fnmatch.fnmatch(path, pattern) or fnmatch.fnmatch(path, f"{pattern}/*") for pattern in patterns)


def choose(patterns):
    """(path, pack, animation or image) for patterns such as "com", "chip/oak*" or "event/party/*"."""
    for archive in ARCHIVES.values():
        for pack in archive.packs:
            folder = archive.name if pack is archive else f"{archive.name}/{pack.name}"
            files = [file for file in archive.files.values() if isinstance(file, Image) and pack is archive]
            animations = sorted(pack.animations.values(), key=lambda each: each.index)
            for thing in [*animations, *pack.images.values(), *files]:
                if _matches(f"{folder}/{thing.name}", patterns):
                    yield f"{folder}/{thing.name}", pack, thing


def _artworks(thing):
    if isinstance(thing, Image):
        return [artwork for artwork, _, _ in thing.parts]
    shown = dict.fromkeys(sprite.source for line in thing.lines for _, sprite in line if sprite.source)
    return [artwork for source in shown for artwork in ([source] if isinstance(source, Artwork) else _artworks(source))]


class _Player:
    """Composes the frames of an animation as the game does, except that blends are shown opaque."""

    def __init__(self, pack, animation, textures):
        self.animation, self.pictures = animation, {}
        self.images = {image.index: image for image in pack.images.values()} | textures
        shown = [sprite.key for line in animation.lines for _, sprite in line if sprite.key.texture != seb.NOTHING]
        self.left, self.top = min([key.x for key in shown] + [0]) - 1, min([key.y for key in shown] + [0]) - 1
        self.size = (max([key.x + key.width for key in shown] + [1]) + 1 - self.left,
                     max([key.y + key.height for key in shown] + [1]) + 1 - self.top)

    def frames(self):
        keys = [self.animation.keys(line) for line in range(len(self.animation.lines))]
        for frame in range(self.animation.frames):
            canvas = Picture(self.size)
            for line, shown in zip(self.animation.lines, keys):
                source = [sprite.source for start, sprite in line if start <= frame][-1]
                self._draw(canvas, source or self.images.get(shown[frame].texture), shown[frame])
            yield canvas.flipped() if self.animation.mirror_of else canvas

    def _draw(self, canvas, source, key):
        x, y = key.x - self.left, key.y - self.top
        if key.texture >= 0 and source:
            if source not in self.pictures:
                self.pictures[source] = source.picture()
            part = Picture.of(self.pictures[source].cropped(key.u, key.v, key.width, key.height).pixels)
            part = part.flipped() if key.flip_x else part
            canvas.paste(part.flipped(vertical=True) if key.flip_y else part, x, y)
        elif key.texture == seb.FILLED_RECTANGLE:
            canvas.pixels[y:y + key.height, x:x + key.width] = key.colour
        elif key.texture == seb.MARKER:
            canvas.rect(x - 1, y - 1, 2, 2, "berry3")
        elif key.texture != seb.NOTHING:
            canvas.border(x, y, max(key.width, 1), max(key.height, 1), "stone1")


def _distinct(frames):
    """(label, picture) of the frames that differ from the one before."""
    shown = [(str(number), frame) for number, frame in enumerate(frames)
             if not number or frame.pixels.tobytes() != frames[number - 1].pixels.tobytes()]
    return shown[::math.ceil(len(shown) / _MOST_FRAMES)]


def _card(title, cells, background, width):
    """The cells in rows of at most `width`, under a title."""
    labels = [lettering(label.replace(".", " "), "stone4") for label, _ in cells]
    step = max(max(picture.width, label.width) for (_, picture), label in zip(cells, labels)) + 2
    rise = max(picture.height for _, picture in cells) + 9
    columns, heading = max(min(len(cells), width // step), 1), lettering(title, "gold3")
    card = Picture((max(columns * step, heading.width), 7 + rise * math.ceil(len(cells) / columns))).paste(heading)
    for number, ((_, picture), label) in enumerate(zip(cells, labels)):
        x, y = number % columns * step, 7 + number // columns * rise
        card.paste(_on(picture, background), x, y).paste(label, x, y + picture.height + 1)
    return card


def _on(picture, background):
    return Picture(picture.size, background).paste(picture.anchored(0, 0))


def _enlarged(picture, scale):
    return PIL.Image.fromarray(picture.scaled(scale).pixels).convert("RGB")


def _pages(cards, width, height):
    page, x, y, bottom = [], 2, 2, 0
    for card in cards:
        if x > 2 and x + card.width > width:
            x, y = 2, bottom + 3
        if y > 2 and x == 2 and y + card.height > height:
            yield page
            page, y, bottom = [], 2, 0
        page.append((card, x, y))
        x, bottom = x + card.width + 6, max(bottom, y + card.height)
    yield page


def write(patterns, folder, report, scale=3, background="grass2", silhouette=False, animate=False, wearing=None):
    """Writes sheet-N.png, and with `animate` a GIF of each animation. Returns the paths.

    `wearing` names the image to show in every region() of its archive, such as a species in the creature animations.
    """
    chosen = list(choose(patterns))
    worn = [thing for _, _, thing in choose([wearing] if wearing else []) if isinstance(thing, Image)][:1]
    compiler.paint([artwork for thing in [each[2] for each in chosen] + worn for artwork in _artworks(thing)], report)
    folder.mkdir(parents=True, exist_ok=True)
    cards, paths, width = [], [], 1500 // scale
    for path, pack, thing in chosen:
        if not isinstance(thing, Image):
            slots = {slot: image for image in worn for slot in range(pack.archive.first_page or 1)}
            frames = list(_Player(pack, thing, slots).frames())
            cells = _distinct(frames)
            if animate and len(cells) > 1:
                first, *rest = [_enlarged(_on(frame, background), scale) for frame in frames]
                paths.append(folder / f"{path.replace('/', '-')}.gif")
                first.save(paths[-1], save_all=True, append_images=rest, duration=FRAME_MILLISECONDS, loop=0)
        elif getattr(thing, "cells", None):
            cells = [(str(name), thing.cells[name].picture()) for name in sorted(thing.cells, key=thing.numbers.get)]
        else:
            cells = [(" ", thing.picture())]
        if silhouette:
            cells = [(" ", cells[0][1].trimmed().silhouette())]
        title = thing.name if silhouette else f"{path} {'' if thing.index is None else thing.index}"
        cards.append(_card(title, cells, "white" if silhouette else background, width))
    for number, page in enumerate(_pages(cards, width, 1300 // scale) if cards else (), 1):
        size = max(x + card.width for card, x, _ in page) + 2, max(y + card.height for card, _, y in page) + 2
        sheet = Picture(size, "coal1")
        for card, x, y in page:
            sheet.paste(card, x, y)
        paths.append(folder / f"sheet-{number}.png")
        _enlarged(sheet, scale).save(paths[-1])
    return paths
