"""Models: things with volume, made of a few solids.

x runs to the lower right of the island, y to the lower left and z up. A cell is 30 units a side, and one unit of
height is one pixel. Model a figure standing on the origin and facing +y. Models never change: every method returns
a new one, so a pose is the same parts moved.
"""
import itertools
from typing import NamedTuple

import numpy as np

from . import palette, shapes
from .picture import Picture, grid


class Solid(NamedTuple):
    shape: object
    matrix: np.ndarray
    material: str
    pattern: object = None
    clips: tuple = ()  # Solids in this one's own coordinates, like the next two.
    holes: tuple = ()
    stains: tuple = ()


class Mark(NamedTuple):
    point: np.ndarray
    picture: Picture
    depth: float


def _matrix(linear=np.eye(3), about=(0, 0, 0), offset=(0, 0, 0)):
    matrix = np.eye(4)
    matrix[:3, :3], matrix[:3, 3] = linear, np.add(about, offset) - linear @ np.array(about, float)
    return matrix


class Model:
    """Solids and hand-placed marks. `a + b` joins models; so does Model(a, b, [c, d]), which skips None."""

    def __init__(self, *parts):
        self.solids, self.marks = [], []
        for part in parts:
            if isinstance(part, Solid):
                self.solids.append(part)
            elif isinstance(part, Mark):
                self.marks.append(part)
            elif part is not None:
                part = part if isinstance(part, Model) else Model(*part)
                self.solids += part.solids
                self.marks += part.marks

    def __add__(self, other):
        return Model(self, other)

    def _transformed(self, matrix):
        return Model([solid._replace(matrix=matrix @ solid.matrix) for solid in self.solids],
                     [mark._replace(point=matrix[:3, :3] @ mark.point + matrix[:3, 3]) for mark in self.marks])

    def _rotated(self, first, second, degrees, about):
        linear, angle = np.eye(3), np.radians(degrees)
        linear[first, first] = linear[second, second] = np.cos(angle)
        linear[second, first], linear[first, second] = np.sin(angle), -np.sin(angle)
        return self._transformed(_matrix(linear, about))

    def move(self, x=0, y=0, z=0):
        return self._transformed(_matrix(offset=(x, y, z)))

    def turn(self, degrees, about=(0, 0, 0)):
        """About the vertical. A figure then faces up left (90), up right (180), down right (-90) or us (-45)."""
        return self._rotated(0, 1, degrees, about)

    def pitch(self, degrees, about=(0, 0, 0)):
        """About x: a figure leans back, and a hanging leg swings forward."""
        return self._rotated(1, 2, degrees, about)

    def roll(self, degrees, about=(0, 0, 0)):
        """About y: the top leans towards +x."""
        return self._rotated(2, 0, degrees, about)

    def scale(self, factors, about=(0, 0, 0)):
        """By one factor, or by three to squash and stretch."""
        return self._transformed(_matrix(np.diag(np.broadcast_to(factors, 3).astype(float)), about))

    def mirror(self):
        return self.scale((-1, 1, 1))

    def pair(self):
        """The model and its mirror image: both ears from one."""
        return self + self.mirror()

    def around(self, count, about=(0, 0, 0)):
        """That many copies in a circle: petals, fronds, legs."""
        return Model(self.turn(360 * i / count, about) for i in range(count))

    def repeat(self, count, step):
        """That many copies in a row: a fence, a row of crops."""
        return Model(self.move(*np.multiply(step, i)) for i in range(count))

    def recolour(self, **swaps):
        """With ramps exchanged: recolour(leaf="ember")."""
        def swap(solid):
            ramp = solid.material.rstrip("+-01234")
            return solid._replace(material=swaps.get(ramp, ramp) + solid.material[len(ramp):],
                                  stains=tuple(map(swap, solid.stains)))
        return Model(map(swap, self.solids), self.marks)

    def _with(self, field, other):
        def extended(solid):
            inverse = np.linalg.inv(solid.matrix)
            added = tuple(each._replace(matrix=inverse @ each.matrix) for each in Model(other).solids)
            return solid._replace(**{field: getattr(solid, field) + added})
        return Model(map(extended, self.solids), self.marks)

    def cut(self, other):
        """With the plain solids of `other` carved out: a doorway, a bowl."""
        return self._with("holes", other)

    def clip(self, other):
        """Only what lies inside every plain solid of `other`."""
        return self._with("clips", other)

    def stain(self, other):
        """In the materials of `other` wherever that overlaps, with the shape unchanged: a belly, a window."""
        return self._with("stains", other)

    def above(self, z=0):
        return self.clip(box((-999, -999, z), (999, 999, 999)))

    def below(self, z):
        """Only what lies below a height: a building half built."""
        return self.clip(box((-999, -999, -999), (999, 999, z)))


def _solid(shape, material, pattern):
    palette.material(material)
    return Model(Solid(shape, np.eye(4), material, pattern))


def _two(radius):
    return radius if isinstance(radius, (tuple, list)) else (radius, radius)


def ball(centre, radius, material="stone", pattern=None):
    """`radius` is one number, or three for an egg or a disc."""
    return _solid(shapes.Ellipsoid(centre, radius), material, pattern)


def box(low, high, material="stone", pattern=None):
    low, high = np.minimum(low, high), np.maximum(low, high)
    return _solid(shapes.Polyhedron([*np.eye(3), *-np.eye(3)], [*high, *-low], low, high), material, pattern)


def limb(a, b, radius, material="stone", pattern=None):
    """A rod with round ends. `radius` is one number, or one for each end."""
    return _solid(shapes.Limb(a, b, *_two(radius)), material, pattern)


def cylinder(a, b, radius, material="stone", pattern=None):
    """A rod with flat ends. `radius` is one number, or one for each end."""
    return _solid(shapes.Frustum(a, b, *_two(radius)), material, pattern)


def cone(base, tip, radius, material="stone", pattern=None):
    return cylinder(base, tip, (radius, 0), material, pattern)


def chain(points, radius, material="stone", pattern=None):
    """Limbs through the points: a tail, a neck, a vine. `radius` is one number, or several spread along it."""
    radii = np.atleast_1d(radius)
    radii = np.interp(np.linspace(0, 1, len(points)), np.linspace(0, 1, len(radii)), radii)
    return Model(limb(points[i], points[i + 1], (radii[i], radii[i + 1]), material, pattern)
                 for i in range(len(points) - 1))


def ring(centre, radius, thickness, material="stone", pattern=None):
    """A ring that lies flat."""
    def distance(points):
        x, y, z = (points - centre).T
        return np.hypot(np.hypot(x, y) - radius, z) - thickness
    reach = np.array([radius, radius, 0]) + thickness
    return field(distance, centre - reach, centre + reach, material, pattern)


def hull(points, material="stone", pattern=None):
    """The convex solid around some corners, which must not lie in one plane: a crystal, a fin, a bow."""
    points = np.array(points, float)
    a, b, c = points[np.array(list(itertools.combinations(range(len(points)), 3))).T]
    normals = np.cross(b - a, c - a)
    sizes = shapes.length(normals)
    normals, a = normals[sizes > 1e-6] / sizes[sizes > 1e-6, None], a[sizes > 1e-6]
    planes = np.column_stack([normals, (normals * a).sum(1)])
    planes = np.vstack([planes, -planes])
    faces = np.unique(planes[(points @ planes[:, :3].T <= planes[:, 3] + 1e-6).all(0)].round(6), axis=0)
    if len(faces) < 4:
        raise ValueError("the corners of a hull lie in one plane: give it some thickness")
    return _solid(shapes.Polyhedron(faces[:, :3], faces[:, 3], points.min(0), points.max(0)), material, pattern)


def gable(low, high, material="tile", pattern=None, hip=0):
    """The roof that fills a box, with its ridge along x. `hip` shortens the ridge at both ends, up to a pyramid."""
    middle = (low[1] + high[1]) / 2
    eaves = [(x, y, low[2]) for x in (low[0], high[0]) for y in (low[1], high[1])]
    return hull(eaves + [(low[0] + hip, middle, high[2]), (high[0] - hip, middle, high[2])], material, pattern)


def field(distance, low, high, material="stone", pattern=None):
    """Any shape inside the bounds, from a function of an N x 3 array of points that is negative inside it."""
    return _solid(shapes.Field(distance, low, high), material, pattern)


def blend(parts, softness, material="stone", pattern=None):
    """Plain solids melted into one body, over about `softness` units."""
    solids = Model(parts).solids
    inverses = [np.linalg.inv(solid.matrix) for solid in solids]
    corners = np.vstack([corners_of(solid) for solid in solids])

    def distance(points):
        gaps = np.array([solid.shape.distance(points @ inverse[:3, :3].T + inverse[:3, 3])
                         for solid, inverse in zip(solids, inverses)])
        return -np.logaddexp.reduce(-gaps * 3 / softness) * softness / 3
    return field(distance, corners.min(0) - softness, corners.max(0) + softness, material, pattern)


def mark(point, rows, depth=3, **legend):
    """Pixels placed by hand, centred where a point shows. They hide when more than `depth` units cover the point."""
    return Model(Mark(np.array(point, float), rows if isinstance(rows, Picture) else grid(rows, **legend), depth))


def eyes(point, rows="o# ## ##", **legend):
    """A mark at the point, and one at its mirror image."""
    return mark(point, rows, **legend).pair()


_CORNERS = np.array(list(itertools.product((False, True), repeat=3)))


def corners_of(solid):
    """The eight corners of the solid's bounds, in the model's coordinates."""
    return np.where(_CORNERS, solid.shape.high, solid.shape.low) @ solid.matrix[:3, :3].T + solid.matrix[:3, 3]


# A pattern moves pixels up or down their ramp. It gets the arrays x, y, z in the coordinates in which the solid was
# written, so it stays on the solid in every pose.

def courses(x, y, z):
    return -1 * ((z % 3 < 1) | ((x + z // 3 * 2) % 5 < .9))


def bricks(x, y, z):
    return -1 * ((z % 4 < 1) | ((x - y + z // 4 * 4) % 8 < 1))


def planks(x, y, z):
    return -1 * (z % 4 < 1)


def boards(x, y, z):
    return -1 * ((x - y) % 4 < 1)


def thatch(x, y, z):
    return -1 * (np.sin(np.arctan2(y, x) * 17 + z // 5 * 2) > .45)


def clumps(x, y, z):
    return np.rint(.62 * np.sin(x * 1.3 + z) * np.sin(y * 1.2 - z * .9))


def scales(x, y, z):
    return -1 * ((z + abs((x - y) % 4 - 2)) % 3.5 < 1)


def spots(x, y, z):
    return 2 * (np.sin(x * .9) + np.sin(y * .9 + 1) + np.sin(z * .9 + 2) > 1.6)


def stripes(axis="z", period=4, width=2, step=-1):
    return lambda x, y, z: step * ({"x": x, "y": y, "z": z}[axis] % period < width)
