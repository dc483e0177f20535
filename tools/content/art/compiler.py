"""From declarations to archive entries. Indices, constants and layouts need no pixels; only `entries` paints."""
import struct

from .. import cache, sources
from ..archive import list_file
from ..errors import ContentError
from . import checks, loose, picture, seb, sprites
from .catalogue import ARCHIVES
from .packs import Image
from .sprites import Artwork

# The game stores a key in fewer bytes when its u and v fit in one. One less than that, so that four pages fit an atlas
# of 512 with the atlas's margin of a pixel between them; the island's cells are so packed.
PAGE = 255


def load(root, report):
    """Runs the art modules, numbers what they left open, and checks the result."""
    for archive in ARCHIVES.values():
        archive.clear()
    loose.FILES.clear()
    sprites.fingerprints = cache.Fingerprints()
    picture.declaring = True
    try:
        sources.run_modules(root, "content/art", report)
    finally:
        picture.declaring = False
    report.stop_on_errors()
    for archive in ARCHIVES.values():
        _number(archive.sets, "number")
        for pack in archive.packs:
            _number(pack.animations, "index")
            _number(pack.images, "index")
        for image in _declared_images(archive):
            image.finish()
        _report_boxes(archive, report)
        _check_constants(archive, report)
    checks.check(report)


def _number(things, field):
    """What has no number follows the highest, in order of name."""
    first = max((getattr(each, field) for each in things.values() if getattr(each, field) is not None), default=-1) + 1
    for number, name in enumerate(sorted(name for name in things if getattr(things[name], field) is None), first):
        setattr(things[name], field, number)


def _declared_images(archive):
    return [image for pack in archive.packs for image in pack.images.values()] + \
        [file for file in archive.files.values() if isinstance(file, Image)]


def _loose_artworks(pack):
    """The pictures that animations show, and that have no place in a declared image."""
    shown = (sprite.source for animation in sorted(pack.animations.values(), key=lambda each: each.index)
             for line in animation.lines for _, sprite in line)
    return list(dict.fromkeys(source for source in shown if isinstance(source, Artwork)))


def _report_boxes(archive, report):
    artworks = [artwork for image in _declared_images(archive) for artwork, _, _ in image.parts]
    artworks += [artwork for pack in archive.packs for artwork in _loose_artworks(pack)]
    boxes = (artwork for artwork in artworks if artwork.painter is None)
    for where, label, size in dict.fromkeys((box.where, box.label, box.size) for box in boxes):
        report.placeholder(where._replace(field=f"{archive.name}/{label}"), "a labelled box of {} x {}".format(*size))


def _constants(archive):
    """(name, value, where) for everything that code may name."""
    for pack in archive.packs:
        if pack is not archive:
            yield pack.prefix.rstrip("_"), pack.number, pack.where
        for animation in sorted(pack.animations.values(), key=lambda each: each.index):
            # Only tables name an automatic index; leaving it out spares the game a rebuild for each new picture.
            if not animation.automatic or animation.exported:
                yield from ((name, animation.index, animation.where) for name in animation.constants)
                stem = f"{pack.prefix.removesuffix('SEB_')}FRAME_{animation.name.upper()}_"
                yield from ((stem + name.upper(), frame, animation.where)
                            for name, frame in animation.frame_names.items())
        for image in sorted(pack.images.values(), key=lambda each: each.index):
            if not image.automatic:
                yield f"{pack.prefix.removesuffix('SEB_')}IMG_{image.name.upper()}", image.index, image.where


def _check_constants(archive, report):
    seen = {}
    for name, _, where in _constants(archive):
        if name in seen or not name.isidentifier():
            report.error(where, f"the constant {name} " + (f"is also made at {seen[name]}" if name in seen
                                                           else "is no C++ name"))
        seen[name] = where


def constants(archive):
    return [(name, value) for name, value, _ in _constants(archive)]


def _pack_pages(pack):
    """Lays the loose artworks out on shelves. Returns the pages, and {artwork key: (page, u, v)}."""
    taken = {image.index for image in pack.images.values()}
    indices = (index for index in range(pack.archive.first_page, 32768) if index not in taken)
    pages, places, shelves = [], {}, []  # A shelf is [page, top, height, used width].
    for artwork in sorted(_loose_artworks(pack), key=lambda each: -each.size[1]):
        if artwork.key in places:
            continue
        width, height = artwork.size[0] + 2, artwork.size[1] + 2
        shelf = next((each for each in shelves if each[3] + width <= PAGE), None)
        if not shelf:
            page = next((each for each in pages if each.size[1] + height <= PAGE and width <= PAGE), None)
            if not page:
                index = next(indices)
                page = Image(f"page-{index}", (0, 0), index, extruded=True)
                pages.append(page)
            shelf = [page, page.size[1], height, 0]
            shelves.append(shelf)
        page, top, _, left = shelf
        page.parts.append((artwork, left + 1, top + 1))
        page.size = max(page.size[0], left + width), max(page.size[1], top + height)
        places[artwork.key] = page, left + 1, top + 1
        shelf[3] += width
    # The software rasteriser compiles each kind of draw again for a texture whose side is a power of two, which
    # takes memory for every kind: a row or column of nothing keeps a page off those sizes.
    for page in pages:
        page.size = tuple(side + 1 if side & (side - 1) == 0 else side for side in page.size)
    return pages, places


def _animation_file(animation, places):
    def placed(sprite):
        if isinstance(sprite.source, Artwork):
            page, u, v = places[sprite.source.key]
            return sprite.key._replace(texture=page.index, u=u, v=v)
        return sprite.key if sprite.source is None else sprite.key._replace(texture=sprite.source.index)
    try:
        return seb.encode(animation.frames, [[(frame, placed(sprite)) for frame, sprite in line]
                                             for line in animation.lines])
    except (ValueError, struct.error) as error:
        raise ContentError(animation.where.at("lines"), str(error)) from None


def _pack_entries(pack):
    """{entry name: bytes, text or Image}"""
    archive = pack.archive
    number = "" if pack is archive else archive.set_format.format(pack.number)
    # The game keeps images of the same name out of its atlases, so names are unique across archives too.
    stem = f"{archive.name}{number}-"
    pages, places = _pack_pages(pack)
    entries, images, animations = {}, {}, {}
    for image in [*pack.images.values(), *pages]:
        entries[f"{stem}{image.name}.png"] = image
        images[image.index] = f"{stem}{image.name}.png{archive.options}"
    for animation in pack.animations.values():
        file = f"{stem}{(animation.mirror_of or animation).name}.seb"
        animations[animation.index] = file + (",u" if animation.mirror_of else "")
        if not animation.mirror_of:
            entries[file] = _animation_file(animation, places)
    entries.update((f"{kind}{number}.inf", list_file(bodies))
                   for kind, bodies in [("img", images), ("seb", animations)] if bodies)
    return entries


def paint(artworks, report):
    """Fills the cache with those of the artworks that it lacks."""
    def attempt(artwork):
        try:
            artwork.picture()
        except ContentError as error:
            return error
    missing = {artwork.key: artwork for artwork in artworks if not cache.has(artwork.key)}
    # One mistake in a painter fails all its frames: the first says enough.
    for error in {error.where[:2]: error for error in cache.in_parallel(attempt, list(missing.values()))[::-1]
                  if error}.values():
        report.add(error)
    report.stop_on_errors()


def entries(report):
    """{archive name: {entry name: bytes or text}} of every archive."""
    result = {name: dict(archive.files) for name, archive in ARCHIVES.items()}
    for name, archive in ARCHIVES.items():
        for pack in archive.packs:
            try:
                result[name].update(_pack_entries(pack))
            except ContentError as error:
                report.add(error)
    slots = [(files, name, entry, entry.key) for files in result.values() for name, entry in files.items()
             if isinstance(entry, Image)]
    stale = {key: image for _, _, image, key in slots if not cache.has(key)}
    paint([artwork for image in stale.values() for artwork, _, _ in image.parts], report)
    for key, data in zip(stale, cache.in_parallel(lambda image: image.picture().png(), list(stale.values()))):
        cache.put(key, data)
    for files, name, image, key in slots:
        files[name] = cache.remember(key, lambda: image.picture().png())
    return result


def loose_files():
    """{file name: PNG bytes} of the pictures that live outside the archives."""
    return loose.pictures()
