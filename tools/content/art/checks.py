"""Art drives logic: what the game's code expects of certain animations. Most of these hang it when broken.

Rules that also need a table (creature motions, skill effects) are in that table's schema.
"""
from .catalogue import ARCHIVES, BODY, EFFECT, ENEMY, SEARCH_BACK
from .packs import Image
from .sprites import Artwork

LOOP_LINE, HIT_LINE = 0, 1
LOOPING = (32, 33, 34, 44)

#: (archive, animation, frames): the code waits for a frame this late.
FEWEST_FRAMES = [(BODY, 33, 41), (BODY, 34, 34), (BODY, 41, 4), (EFFECT, 35, 17), (EFFECT, 1, 8), (ENEMY, 0, 4)]

#: (archive, animation, line, what the marker means): the code waits for this marker.
MARKERS = [*((BODY, index, LOOP_LINE, "loop marker") for index in LOOPING), (EFFECT, 17, HIT_LINE, "hit marker")]

BACKDROP_LINES = 3


def check(report):
    for archive, index, frames in FEWEST_FRAMES:
        if (animation := archive.at(index)) and animation.frames < frames:
            report.error(animation.where.at("frames"), f"the game needs at least {frames}, not {animation.frames}")
    for archive, index, line, meaning in MARKERS:
        if (animation := archive.at(index)) and not animation.cues(line):
            report.error(animation.where.at("lines"), f"the game waits for a {meaning} on line {line}")
    for animation in filter(None, map(BODY.at, LOOPING)):
        _check_loops(animation, report)
    for image in ENEMY.images.values():
        if image.automatic:
            report.error(image.where.at("index"), "saves hold a creature's image index, so it cannot be AUTO")
    for pack in SEARCH_BACK.sets.values():
        for animation in pack.animations.values():
            _check_backdrop(animation, report)
    for pack in (pack for archive in ARCHIVES.values() for pack in archive.packs):
        for animation in pack.animations.values():
            _check_sprites(pack, animation, report)


def _sprites(animation):
    return [sprite for line in animation.lines for _, sprite in line]


def _check_loops(animation, report):
    keys = animation.keys(LOOP_LINE)
    for frame in animation.cues(LOOP_LINE):
        if not 0 <= keys[frame].u < frame:
            report.error(animation.where.at("lines"), f"the loop marker at frame {frame} must lead to an earlier one")


def _check_backdrop(animation, report):
    if animation.index == 0 and len(animation.lines) < BACKDROP_LINES:
        report.error(animation.where.at("lines"), "a course backdrop has lines 0 to 2")
    if any(isinstance(sprite.source, Artwork) for sprite in _sprites(animation)):
        report.error(animation.where.at("lines"),
                     "the game pairs these animations with the images of any set: use region() and image()")


def _check_sprites(pack, animation, report):
    for sprite in _sprites(animation):
        if isinstance(sprite.source, Image):
            key, (width, height) = sprite.key, sprite.source.size
            if pack.images.get(sprite.source.name) is not sprite.source:
                report.error(animation.where.at("lines"), f"the image {sprite.source.name} belongs to another set")
            elif key.u + key.width > width or key.v + key.height > height:
                report.error(animation.where.at("lines"), f"a sprite lies outside the image {sprite.source.name}")
        if animation.mirror_of and sprite.key.texture >= 0 and sprite.key.width % 2:
            report.error(animation.where.at("of"), f"a sprite {sprite.key.width} wide would shift when mirrored: "
                         "make its width even")
