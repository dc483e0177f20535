"""Small drawing helpers shared by the battle's hits, marks and ailments."""
import math

from tools.content.art import *


def star_points(cx, cy, points, outer, inner, turn=0.0):
    corners = []
    for k in range(2 * points):
        radius = outer if k % 2 == 0 else inner
        angle = math.pi * k / points + turn - math.pi / 2
        corners.append((cx + radius * math.cos(angle), cy + radius * math.sin(angle)))
    return corners


def burst(size, points, outer, inner, ramp, turn=0.0):
    """A flat star in a ramp: a light core inside a body, outlined in the ramp's darkest step."""
    cx, cy = size[0] / 2 - .5, size[1] / 2 - .5
    picture = Picture(size).polygon(star_points(cx, cy, points, outer, inner, turn), f"{ramp}2")
    picture.polygon(star_points(cx, cy, points, outer * .6, inner * .6, turn), f"{ramp}3")
    picture.ellipse(cx - inner * .5, cy - inner * .5, inner + 1, inner + 1, f"{ramp}4")
    return picture.outlined(grow=False)


HEART = grid("""
    .00.00.
    0430320
    0322210
    .02210.
    ..010..
    ...0...
""", ramp="rose")

ZED = grid("""
    00000
    04430
    .030.
    030..
    04440
    00000
""", ramp="snow")
