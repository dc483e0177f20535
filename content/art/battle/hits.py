"""The sprites of hits and skills, which the scripts of the skill_effects table place. Each origin is the target's feet.

They are drawn at double size over a companion. A cue on line 0 plays the effect's sound, if the game has one for its
index, and a cue on line 1 lands the hit.
"""
import functools
import math
import random

from content.art.battle.marks import burst
from tools.content.art import *


def strike(index, name, pictures=4, size=(32, 32), hit=1, draw=None):
    """Pictures of two frames each, centred 12 pixels above the feet. It can decorate their painter."""
    sprites = Sprites(pictures, size, "centre", draw)
    frames = hold([sprite.at(0, -12) for sprite in sprites], 2)
    EFFECT.animation(index, name, lines=[{0: CUE}, {hit: CUE}, frames])
    return sprites


#: A burst that flares and scatters: a white star, then flames, a splash, a gust, shards of rock and sparks.
HITS = {element: strike(25 + i, f"HIT_{element.upper()}")
        for i, element in enumerate(["normal", "flame", "water", "wind", "stone", "thunder"])}
#: A critical hit: a large star with speed lines.
BIG_HIT = strike(15, "BIG_HIT", 5, (48, 48))
#: Three claw marks, drawn downwards.
NAIL = strike(20, "NAIL", hit=3)
#: One curved cut.
EDGE = strike(21, "EDGE", hit=3)
#: A wide sweep across a whole side.
ALL_SLASH = strike(54, "ALL_SLASH", 5, (96, 40), hit=3)
#: A fireball that turns to smoke.
EXPLOSION = strike(47, "EXPLOSION", 6, (48, 48))
#: Green sparkles that rise. It also plays over a finished piece of work, which appears at the hit.
HEAL = strike(17, "HEAL", 7, (32, 40), hit=6)


def spray(size, step, pieces, ramp, spread, seed, shape="drop"):
    """Bits flung outwards from the middle: drops, shards or sparks."""
    dice, cx, cy = random.Random(seed), size[0] / 2, size[1] / 2
    picture = Picture(size)
    for number in range(pieces):
        angle = 2 * math.pi * (number + dice.random() * .5) / pieces
        distance = spread * (.35 + .2 * step) * (.8 + .4 * dice.random())
        x, y = cx + distance * math.cos(angle), cy + distance * math.sin(angle)
        radius = max(3 - step * .6, 1.2)
        if shape == "shard":
            picture.polygon([(x, y - radius - 1), (x + radius, y + 1), (x - radius + 1, y + radius)], f"{ramp}2")
        elif shape == "spark":
            picture.line([(x - radius, y), (x + radius, y)], f"{ramp}4").line([(x, y - radius), (x, y + radius)],
                                                                              f"{ramp}4")
        else:
            picture.ellipse(x - radius, y - radius, 2 * radius, 2 * radius + 1, f"{ramp}3")
    return picture.outlined(grow=False)


def tongue(picture, x, bottom, height, width, ramp="ember", core="gold"):
    """A flame licking upwards, shaded: a dark flank on the right, a lit body, a gold heart and a white-hot root."""
    def outline(w, h, lean=0):
        return [(x - w, bottom), (x - w * .9, bottom - h * .35), (x - w * .35 + lean, bottom - h * .75),
                (x + lean * 2, bottom - h), (x + w * .45 + lean, bottom - h * .6), (x + w, bottom - h * .3),
                (x + w * .8, bottom)]
    picture.polygon(outline(width, height, 1), f"{ramp}1")
    picture.polygon(outline(width * .85, height * .95, 0), f"{ramp}2")
    picture.polygon(outline(width * .55, height * .65, -.5), f"{core}3")
    picture.ellipse(x - width * .35, bottom - height * .28, width * .6, height * .24, f"{core}4")
    return picture


def chunk(picture, x, y, radius, turn, ramp="stone"):
    """A broken rock seen from above the sun's side: a lit top, a body and a dark flank."""
    corners = [(x + radius * math.cos(turn + k * 1.3) * (1 - .25 * (k % 2)),
                y + radius * .8 * math.sin(turn + k * 1.3) * (1 - .25 * (k % 2))) for k in range(5)]
    picture.polygon(corners, f"{ramp}2")
    picture.polygon([corners[2], corners[3], (x + 1, y + 1), corners[1]], f"{ramp}1")
    picture.polygon([corners[4], corners[0], (x, y - .5)], f"{ramp}3")
    picture.dot(corners[4][0] + .5, corners[4][1] + .5, f"{ramp}4")
    return picture


def gust(picture, cx, cy, radius, start, sweep, thickness, ramp="teal"):
    """A stroke of wind that curls inwards as it thins: a teardrop of a head and a tail that spirals."""
    steps = 14
    for i in range(steps + 1):
        t = i / steps
        angle, distance = start + sweep * t, radius * (1 - .45 * t)
        x, y = cx + distance * math.cos(angle), cy + distance * .65 * math.sin(angle)
        width = thickness * (1 - t) + .8
        picture.ellipse(x - width, y - width * .8, 2 * width, 1.6 * width, f"{ramp}2")
        if t < .7:
            picture.dot(x + .6 * width * math.cos(angle), y + .4 * width * math.sin(angle), f"{ramp}4")
    return picture


def element_hit(element, step):
    """Each element by its own shape as well as its colours: a white star, licking flames, a crown of splashes,
    blades of wind, flying rocks and a forked bolt."""
    size = (32, 32)
    picture = Picture(size)
    if element == "normal":
        picture = burst(size, 4, [8, 12, 14, 13][step], [3, 4, 4, 4][step], "snow", step * .2)
    elif element == "flame":
        height = [12, 22, 27, 24][step]
        for x, share, width in [(9, .65, 5), (23, .7, 5), (16, 1, 7)]:
            tongue(picture, x, 29 - 2 * (step == 3), height * share, width)
        picture = picture.outlined("ember0", grow=False)
        for number in range(step + 1):
            x, y = 6 + (number * 11) % 22, 12 - 4 * step + 3 * number
            if y > 1:
                picture.rect(x, y, 2, 2, "gold4").dot(x + 1, y + 1, "ember2")
    elif element == "water":
        rise = [.4, .8, 1, .9][step]
        picture.ellipse(4, 21, 24, 9, "sea2").ellipse(7, 22, 18, 6, "sea3").ellipse(11, 23, 10, 3, "ice4")
        if step < 3:
            picture.polygon([(12, 25), (14, 25 - 18 * rise), (16, 24 - 22 * rise), (18, 25 - 18 * rise), (20, 25)],
                            "sea3")
            picture.line([(15, 24), (15, 25 - 18 * rise)], "ice4")
        for number in range(7):
            angle = math.pi * (1.1 + .8 * number / 6)
            distance = 6 + 8 * rise
            x, y = 16 + distance * math.cos(angle), 24 + distance * 1.3 * math.sin(angle) + 3 * (step == 3)
            radius = 2.2 - .3 * step
            picture.polygon([(x, y - radius * 2.2), (x + radius, y), (x, y + radius), (x - radius, y)], "sea3")
            picture.dot(x - .5, y - .5, "ice4")
        picture = picture.outlined("sea0", grow=False)
    elif element == "wind":
        reach = [7, 11, 14, 15][step]
        for number in range(3):
            start = step * .8 + number * 2.09
            gust(picture, 16, 16, reach, start, 1.6, [1.3, 1.8, 2, 1.5][step])
        for number in range(2 + step):
            angle = step * .9 + number * 2.6 + 1
            x, y = 16 + (8 + 3 * step) * math.cos(angle), 16 + (6 + 2 * step) * math.sin(angle)
            picture.ellipse(x - 1.5, y - 1, 3, 2, "leaf3").dot(x - .5, y - .5, "leaf4")
        picture = picture.outlined("teal0", grow=False)
    elif element == "stone":
        if step < 2:
            picture.paste(burst(size, 6, [7, 10][step], [3, 5][step], "soil"))
        dice = random.Random(5)
        for number in range(6):
            angle = 2 * math.pi * (number + dice.random() * .4) / 6
            distance = [2, 6, 10, 13][step] * (.8 + .4 * dice.random())
            radius = [3.4, 3.8, 3.4, 2.6][step] - number % 2
            chunk(picture, 16 + distance * math.cos(angle), 17 + distance * .8 * math.sin(angle) - 2 * (step == 1),
                  radius, angle)
        picture = picture.outlined("stone0", grow=False)
    else:
        if step >= 1:
            picture.paste(burst(size, 8, [0, 8, 11, 9][step], [0, 3, 4, 3][step], "gold", step * .4), 0, 10)
            picture.paste(spray(size, step, 5, "gold", 12, 6, "spark"), 0, 10)
        reach = [16, 31, 31, 31][step]
        bolt = [(20, 0), (11, 12), (18, 13), (9, 24), (14, 24), (11, 31)]
        shown = [point for point in bolt if point[1] <= reach]
        if step < 3:
            picture.line(shown, "gold2", 5).line(shown, "gold4", 3).line(shown, "white")
        picture = picture.outlined("ember0", grow=False)
    return picture.dissolved(.2 * max(step - 1, 0))


for _element, _sprites in HITS.items():
    _sprites(functools.partial(element_hit, _element))


@BIG_HIT
def big_hit(step):
    picture = burst((48, 48), 8, [10, 16, 22, 22, 21][step], [5, 7, 8, 8, 7][step], "gold", step * .15)
    for number in range(8):
        angle = math.pi / 4 * number + .3
        inner, outer = 14 + 2 * step, 20 + 2 * step
        picture.line([(24 + inner * math.cos(angle), 24 + inner * math.sin(angle)),
                      (24 + outer * math.cos(angle), 24 + outer * math.sin(angle))], "white")
    return picture.dissolved(.2 * max(step - 2, 0))


def slash(picture, top, bottom, bow, width, share, ramp="red"):
    """A cut from `top` towards `bottom`, drawn up to `share` of its length: swelling in the middle, sharp at both
    ends, with a pale edge and a white-hot core."""
    length = math.hypot(bottom[0] - top[0], bottom[1] - top[1])
    normal = ((top[1] - bottom[1]) / length, (bottom[0] - top[0]) / length)

    def along(t, side):
        swell = bow * math.sin(math.pi * t) + side * width * math.sin(math.pi * min(t / max(share, .01), 1) ** .8)
        return (top[0] + (bottom[0] - top[0]) * t + normal[0] * swell,
                top[1] + (bottom[1] - top[1]) * t + normal[1] * swell)
    steps = [share * i / 16 for i in range(17)]
    for scale, colour in [(1, f"{ramp}2"), (.55, f"{ramp}4")]:
        picture.polygon([along(t, scale) for t in steps] + [along(t, -scale) for t in reversed(steps)], colour)
    picture.line([along(t, 0) for t in steps[4:-4]], "white")
    return picture


@NAIL
def nail(step):
    """Three claw marks raked downwards."""
    picture = Picture((32, 32))
    share = [.4, .8, 1, 1][step]
    for number in range(3):
        slash(picture, (12 + 7 * number, 2 + 2 * abs(number - 1)), (5 + 7 * number, 29 - 2 * abs(number - 1)), 2, 1.8,
              share)
    return picture.outlined("red0", grow=False).dissolved(.3 * max(step - 2, 0))


@EDGE
def edge(step):
    """One curved cut, up from the lower left."""
    picture = slash(Picture((32, 32)), (4, 28), (28, 4), -7, 2.2, [.35, .7, 1, 1][step], "sky")
    return picture.outlined("sky0", grow=False).dissolved(.3 * max(step - 2, 0))


@ALL_SLASH
def all_slash(step):
    """Three long cuts across a whole side."""
    picture = Picture((96, 40))
    share = [.3, .6, 1, 1, 1][step]
    for number in range(3):
        y = 8 + 11 * number
        slash(picture, (4, y + 6), (92, y - 4), -2, 3.2, share, "snow")
    return picture.outlined("sky1", grow=False).dissolved(.25 * max(step - 2, 0))


@EXPLOSION
def explosion(step):
    size = (48, 48)
    if step < 3:
        picture = burst(size, 9, [10, 17, 21][step], [7, 12, 15][step], "ember", step * .3)
        return picture.paste(burst(size, 6, [5, 9, 11][step], [3, 6, 7][step], "gold"))
    picture = Picture(size)
    for number, (x, y) in enumerate([(24, 22), (16, 28), (32, 28), (20, 16), (30, 16)]):
        radius = 6 + 2 * step - number % 2
        picture.ellipse(x - radius, y - radius - 2 * (step - 3), 2 * radius, 2 * radius, "stone3")
    return picture.outlined(grow=False).dissolved(.25 * (step - 3))


@HEAL
def heal(step):
    picture, dice = Picture((32, 40)), random.Random(12)
    for number in range(6):
        x, start = 5 + 22 * dice.random(), 34 - 10 * dice.random()
        y = start - 4 * step - 2 * (number % 3)
        if 2 <= y <= 37:
            picture.line([(x - 2, y), (x + 2, y)], "leaf4").line([(x, y - 2), (x, y + 2)], "leaf4").dot(x, y, "white")
    return picture.outlined("leaf1", grow=False).dissolved(.12 * max(step - 3, 0))
