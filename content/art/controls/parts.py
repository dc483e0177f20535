"""What the on-screen controls are made of: driftwood, rope and sand."""
import numpy as np

from tools.content.art import *

STARFISH = grid("""
    ....0....
    ...040...
    000343000
    034424320
    .0332320.
    ..03320..
    .0320220.
    .020.010.
    .00...00.
""", ramp="tile")

SHELL = grid("""
    ..000..
    .04340.
    0434340
    0343430
    .03230.
    ..010..
    .00000.
""", ramp="rose")

PEBBLES = grid("""
    .111....
    14331.1.
    13321141
    .111..1.
""", ramp="stone")

CRAB = grid("""
    .00.....00.
    03.0...0.30
    033#o.o#330
    .003444300.
    .033333320.
    0.0222220.0
    .0.00000.0.
""", ramp="red")

TWIST = grid("""
    0000
    3412
    4123
    1223
    0000
""", ramp="straw")


def rope(length):
    return TWIST.tiled((length, 5))


def lashing(height):
    """Rope wound around a board."""
    return grid("0430 0320 0110", ramp="straw").tiled((4, height)).rect(1, 0, 2, 1, "straw0").rect(
        1, height - 1, 2, 1, "straw0").dot(0, 0, "clear").dot(3, 0, "clear").dot(0, height - 1, "clear").dot(
        3, height - 1, "clear")


def board(width, height, ramp="wood", seed=0):
    """A board with a lit upper edge and a thick lower one. Its middle is calm, and suits black or white letters."""
    wood = Picture((width, height)).rect(0, 0, width, height, f"{ramp}0", 2)
    wood.rect(1, 1, width - 2, height - 2, f"{ramp}1", 1).rect(1, 1, width - 2, height - 4, f"{ramp}3", 1)
    wood.rect(2, 2, width - 3, height - 5, f"{ramp}2").rect(3, 1, width // 3, 1, f"{ramp}4")
    x, y = wood.coordinates()
    inner = (x > 2) & (x < width - 3) & (height > 16)
    wood.speckle(f"{ramp}3", .07, inner & (y == 3), length=6, seed=seed)
    return wood.speckle(f"{ramp}1", .06, inner & (y == height - 5), length=5, seed=seed + 1)


def planking(width, height, ramp="wood", plank=10, seed=0):
    """A deck of nailed planks."""
    deck = Picture((width, height), f"{ramp}2")
    deck.speckle(f"{ramp}1", .006, length=9, seed=seed).speckle(f"{ramp}3", .006, length=7, seed=seed + 1)
    for row, top in enumerate(range(0, height, plank)):
        deck.rect(0, top, width, 1, f"{ramp}3").rect(0, top + plank - 1, width, 1, f"{ramp}0")
        for x in range((row * 37 + seed * 11) % 80 - 80, width, 80):
            deck.rect(x, top, 1, plank, f"{ramp}0").dot(x - 3, top + plank // 2, f"{ramp}0")
            deck.dot(x + 3, top + plank // 2, f"{ramp}0")
    return deck


def beach(width, height, surf, seed=0):
    """Sand, with the sea lapping at its lowest `surf` rows."""
    scene = Picture((width, height), "sand3")
    scene.speckle("sand2", .012, length=3, seed=seed).speckle("sand4", .008, length=2, seed=seed + 1)
    shore = height - surf
    scene.ridge(shore, 3, "sand2", bumps=4, seed=2).ridge(shore + 2, 3, "white", bumps=4, seed=2)
    scene.ridge(shore + 4, 3, "sea3", bumps=4, seed=2, crest="sea4").ridge(height - 1, 2, "sea2", bumps=6, seed=5)
    return scene


def rail(width):
    """A driftwood beam that casts a shadow, with rope along it."""
    beam = Picture((width, 7)).rect(0, 5, width, 2, "shadow")
    return beam.paste(rope(width))


def gem(mask, ramp):
    """A flat shape with a lit upper left edge, a shaded lower right one and an outline, within the mask's size."""
    shape = Picture(mask.shape[::-1]).fill(f"{ramp}2", mask)
    shape.fill(f"{ramp}3", mask & ~(moved(mask, 0, 2) & moved(mask, 1, 0)))
    shape.fill(f"{ramp}4", mask & ~moved(mask, 0, 1)).fill(f"{ramp}1", mask & ~moved(mask, 0, -1))
    return shape.outlined(grow=False)


def arrow(width, height, direction, ramp="gold"):
    """An arrowhead that fills the size and points "up", "down", "left" or "right"."""
    x, y = Picture((width, height)).coordinates()
    along, across, length, breadth = (y, x, height, width) if direction in ("up", "down") else (x, y, width, height)
    if direction in ("down", "right"):
        along = length - 1 - along
    reach = along / (length - 2) * (breadth - 2) / 2 + .25
    return gem((along >= 1) & (along <= length - 2) & (abs(across - (breadth - 1) / 2) <= reach), ramp)


def polar(size, centre):
    """Each pixel's offset and distance from a point."""
    x, y = Picture(size).coordinates()
    dx, dy = x + .5 - centre[0], y + .5 - centre[1]
    return dx, dy, np.hypot(dx, dy)


def rope_ring(diameter):
    dx, dy, distance = polar((diameter, diameter), (diameter / 2, diameter / 2))
    radius = diameter / 2
    turns = round(radius * 1.4)
    twist = (np.arctan2(dy, dx) / (2 * np.pi) * turns + distance / 5) % 1
    coil = Picture((diameter, diameter)).fill("straw0", (distance <= radius) & (distance > radius - 5))
    strand = (distance <= radius - 1) & (distance > radius - 4)
    for start, colour in [(0, "straw1"), (.25, "straw2"), (.5, "straw3"), (.8, "straw4")]:
        coil.fill(colour, strand & (twist >= start))
    return coil


def select_key(diameter, pressed):
    """A round key of sea glass."""
    ramp, size = "gold" if pressed else "teal", diameter
    key = Picture((size, size)).ellipse(0, 0, size, size, f"{ramp}0").ellipse(1, 1, size - 2, size - 2, f"{ramp}1")
    key.ellipse(2, 1, size - 4, size - 5, f"{ramp}3").ellipse(3, 3, size - 6, size - 7, f"{ramp}2")
    key.ellipse(size // 4, size // 7, size // 5, size // 10, f"{ramp}4")
    label = lettering("OK", "white", font="large", bold=True, scale=2 if size > 40 else 1, outline=f"{ramp}0")
    return key.paste(label, (size - label.width) // 2, (size - label.height) // 2 - 1)
