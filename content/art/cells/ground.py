"""Flat ground, painted pixel by pixel so that neighbouring cells join without a seam.

Every pattern here is a function of the lattice coordinates `a` and `b`, which repeat from cell to cell: whatever one
cell paints at its edge, its neighbour paints on the other side of it. `u` and `v` run from 0 to 1 across a cell, `u`
to the east (lower right) and `v` to the south (lower left).
"""
import numpy as np

from content.art.cells.layout import DEPTH, WIDTH
from tools.content.art import *

TAU = 2 * np.pi


class Ground:
    """The box of a cell that reaches `rise` pixels above its diamond and `drop` below it."""

    def __init__(self, rise=0, drop=1):
        self.rise = rise
        self.picture = Picture((WIDTH, rise + DEPTH + drop), origin=(WIDTH // 2, rise + DEPTH // 2))
        x, y = self.picture.coordinates()
        self.x, self.y = x, y - rise
        across, down = self.x + .5 - WIDTH / 2, self.y + .5 - DEPTH / 2
        self.u, self.v = (down + across / 2) / DEPTH + .5, (down - across / 2) / DEPTH + .5
        self.top = (abs(across) / 2 + abs(down)) <= DEPTH / 2
        self.a, self.b = (self.x + 2 * self.y) % (2 * WIDTH), (2 * self.y - self.x) % (2 * WIDTH)

    def noise(self, seed, waves=4, largest=3):
        """A smooth field from -1 to 1 that repeats with the cells."""
        rng, total = np.random.default_rng(seed), 0
        for _ in range(waves):
            ka, kb = rng.integers(-largest, largest + 1, 2)
            total = total + np.sin(TAU * (ka * self.a + kb * self.b) / (2 * WIDTH) + rng.uniform(0, TAU))
        return total / waves

    def dashes(self, seed, count, length=3, shift=0, where=None):
        """Short level strokes, `shift` pixels to the right, spread evenly over the cells."""
        rng, found = np.random.default_rng(seed), np.zeros(self.a.shape, bool)
        for _ in range(count):
            x0, y0 = rng.integers(0, WIDTH), rng.integers(0, DEPTH)
            a0, b0 = (x0 + shift + 2 * y0) % (2 * WIDTH), (2 * y0 - x0 - shift) % (2 * WIDTH)
            for k in range(length):
                found |= (self.a == (a0 + k) % (2 * WIDTH)) & (self.b == (b0 - k) % (2 * WIDTH))
        return found & (self.top if where is None else where)

    def paint(self, colour, where):
        self.picture.fill(colour, where & self.top)
        return self

    def grass(self):
        lush = self.noise(11) > .45
        self.paint("grass2", self.top).paint("grass3", lush & (self.noise(12, largest=5) > .1))
        self.paint("grass3", self.dashes(13, 9, 2))
        tufts = self.dashes(14, 7, 1)
        self.paint("grass1", tufts | np.roll(tufts, (1, 1), (0, 1)) | np.roll(tufts, (1, -1), (0, 1)))
        return self.paint("grass4", self.dashes(15, 4, 1))

    def sand(self):
        self.paint("sand3", self.top).paint("sand2", self.dashes(21, 10, 1)).paint("sand4", self.dashes(22, 6, 1))
        return self.paint("sand2", (self.noise(23) > .7) & (self.noise(24, largest=6) > .3))

    def sea(self, wave, where=None):
        where = self.top if where is None else where & self.top
        self.paint("sea2", where)
        self.paint("sea3", self.dashes(31, 7, 4, shift=2 * wave, where=where))
        return self.paint("sea1", self.dashes(32, 4, 3, shift=-wave, where=where))

    def shore(self, reach, wave):
        """Sea and surf up to a coast, sand beyond it. `reach` is each pixel's distance from the water, in cells."""
        reach = reach + .035 * self.noise(41, largest=2) + .02 * (wave - .5)
        self.sand()
        self.paint("sand1", reach < .36).paint("sand2", (reach >= .33) & (reach < .36))
        self.sea(wave, reach < .3)
        self.paint("sea3", (reach >= .14) & (reach < .3))
        foam = (reach >= .24 + .025 * wave) & (reach < .29)
        return self.paint("sea4", foam | ((reach >= .15) & (reach < .17) & (self.noise(42, largest=5) > .2)))

    def course(self, sides):
        """How far each pixel lies from the middle line of a road or river that leaves by `sides`, in cells."""
        ends = {"n": (.5, -.01), "s": (.5, 1.01), "e": (1.01, .5), "w": (-.01, .5)}
        far = np.hypot(self.u - .5, self.v - .5)
        for side in sides or "":
            eu, ev = ends[side]
            t = np.clip(((self.u - .5) * (eu - .5) + (self.v - .5) * (ev - .5)) / ((eu - .5) ** 2 + (ev - .5) ** 2), 0, 1)
            far = np.minimum(far, np.hypot(self.u - .5 - t * (eu - .5), self.v - .5 - t * (ev - .5)))
        return far

    def on(self, model, shadow=True):
        """A rendered model stood on the middle of the cell."""
        picture = render(model, shadow=shadow) if isinstance(model, Model) else model
        self.picture.paste(picture, WIDTH // 2, self.rise + DEPTH // 2)
        return self


def coast_reach(ground, coast):
    """The distance of each pixel from the water of a coast, in cells."""
    u, v = ground.u, ground.v
    sides = {"n": v, "s": 1 - v, "e": 1 - u, "w": u}
    if coast.startswith("corner_"):
        corner = coast[-2:]
        return np.hypot(np.maximum(sides[corner[0]], 0), np.maximum(sides[corner[1]], 0))
    near = [sides[side] for side in coast]
    return np.minimum.reduce(near)
