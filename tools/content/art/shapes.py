"""The geometry under the solids. Rays meet the convex shapes in closed form, which is what makes rendering fast.

Every shape has `low` and `high` (its bounds), `span(starts, direction)` (where each ray enters and leaves it; a miss
enters after it leaves) and `distance(points)` (negative inside; its gradient is the normal).
"""
import numpy as np

FAR = 1e9


def length(vectors):
    return np.sqrt(np.einsum("...i,...i", vectors, vectors))


def _roots(a, b, c):
    """Both roots of a t^2 + 2 b t + c in rising order, and whether they are real."""
    a = a if abs(a) > 1e-9 else 1e-9
    square = b * b - a * c
    root = np.sqrt(np.maximum(square, 0)) / abs(a)
    return -b / a - root, -b / a + root, square > 0


def _sphere_span(starts, direction):
    near, far, real = _roots(direction @ direction, starts @ direction, np.einsum("ij,ij->i", starts, starts) - 1)
    return np.where(real, near, FAR), np.where(real, far, -FAR)


class Ellipsoid:
    def __init__(self, centre, radii):
        self.centre, self.radii = np.array(centre, float), np.maximum(np.broadcast_to(radii, 3), 1e-3)
        self.low, self.high = self.centre - self.radii, self.centre + self.radii

    def span(self, starts, direction):
        return _sphere_span((starts - self.centre) / self.radii, direction / self.radii)

    def distance(self, points):
        return (length((points - self.centre) / self.radii) - 1) * self.radii.min()


class Polyhedron:
    """The points p with normal . p <= offset for every face."""

    def __init__(self, normals, offsets, low, high):
        scale = length(np.array(normals, float))
        self.normals, self.offsets = np.array(normals) / scale[:, None], np.array(offsets) / scale
        self.low, self.high = np.array(low, float), np.array(high, float)

    def span(self, starts, direction):
        rates = self.normals @ direction
        rates = np.where(abs(rates) < 1e-9, 1e-9, rates)
        crossings = (self.offsets - starts @ self.normals.T) / rates
        return np.where(rates < 0, crossings, -FAR).max(1), np.where(rates > 0, crossings, FAR).min(1)

    def distance(self, points):
        return (points @ self.normals.T - self.offsets).max(-1)


class Frustum:
    """A cone or cylinder with flat ends."""

    def __init__(self, a, b, radius_a, radius_b):
        self.a, b = np.array(a, float), np.array(b, float)
        self.height = max(length(b - self.a), 1e-6)
        self.axis, self.radius, self.slope = (b - self.a) / self.height, radius_a, (radius_b - radius_a) / self.height
        self.low, self.high = np.minimum(self.a - radius_a, b - radius_b), np.maximum(self.a + radius_a, b + radius_b)

    def span(self, starts, direction):
        starts = starts - self.a
        along, rate = starts @ self.axis, direction @ self.axis
        rate = rate if abs(rate) > 1e-9 else 1e-9
        ends = -along / rate, (self.height - along) / rate
        first, last = np.minimum(*ends), np.maximum(*ends)
        radius, growth = self.radius + self.slope * along, self.slope * rate
        a = direction @ direction - rate * rate - growth * growth
        near, far, real = _roots(a, starts @ direction - along * rate - radius * growth,
                                 np.einsum("ij,ij->i", starts, starts) - along * along - radius * radius)
        if a < -1e-9:  # Steeper than the wall: the ray crosses it once, and is inside on the wide side.
            near, far, real = (far, FAR, True) if growth > 0 else (-FAR, near, True)
        near, far = np.maximum(near, first), np.minimum(far, last)
        hit = real & (near < far)
        return np.where(hit, near, FAR), np.where(hit, far, -FAR)

    def distance(self, points):
        along = (points - self.a) @ self.axis
        wall = length(points - self.a - along[..., None] * self.axis) - self.radius - self.slope * along
        return np.maximum(wall / np.hypot(1, self.slope), abs(along - self.height / 2) - self.height / 2)


class Limb:
    """Two balls and the cone between them."""

    def __init__(self, a, b, radius_a, radius_b):
        self.shaft = Frustum(a, b, radius_a, radius_b)
        self.ends = Ellipsoid(a, radius_a), Ellipsoid(b, radius_b)
        self.low, self.high = self.shaft.low, self.shaft.high

    def span(self, starts, direction):
        nears, fars = zip(*(part.span(starts, direction) for part in (self.shaft, *self.ends)))
        return np.minimum.reduce(nears), np.maximum.reduce(fars)

    def distance(self, points):
        shaft = self.shaft
        along = np.clip((points - shaft.a) @ shaft.axis, 0, shaft.height)
        return length(points - shaft.a - along[..., None] * shaft.axis) - shaft.radius - shaft.slope * along


class Field:
    """Any shape, given by its distance function and marched inside its bounds. Ten times slower than the others."""

    def __init__(self, distance, low, high):
        self.distance, self.low, self.high = distance, np.array(low, float), np.array(high, float)
        self.bounds = Polyhedron([*np.eye(3), *-np.eye(3)], [*self.high, *-self.low], low, high)

    def span(self, starts, direction):
        near, far = self.bounds.span(starts, direction)
        near = np.maximum(near, 0)
        entry, rays, pace = np.full(len(starts), FAR), np.flatnonzero(near < far), .9 / length(direction)
        while len(rays):
            gap = self.distance(starts[rays] + near[rays, None] * direction)
            entry[rays[gap < .05]] = near[rays[gap < .05]]
            near[rays] += np.maximum(gap, .15) * pace
            rays = rays[(gap >= .05) & (near[rays] < far[rays])]
        return entry, far
