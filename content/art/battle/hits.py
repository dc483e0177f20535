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


def element_hit(element, step):
    size = (32, 32)
    if element == "normal":
        picture = burst(size, 4, [8, 12, 14, 13][step], [3, 4, 4, 4][step], "snow", step * .2)
    elif element == "flame":
        picture = burst(size, 7, [7, 11, 13, 13][step], [4, 6, 6, 5][step], "ember", step * .4)
        picture.paste(spray(size, step, 6, "gold", 13, 3))
    elif element == "water":
        picture = Picture(size).paste(burst(size, 5, [6, 9, 9, 8][step], [3, 5, 5, 4][step], "sea"))
        picture.paste(spray(size, step, 8, "sea", 15, 4))
    elif element == "wind":
        picture = Picture(size)
        for number in range(3):
            radius = 4 + 3 * number + 2 * step
            picture.ellipse(16 - radius, 16 - radius / 2, 2 * radius, radius, "teal3")
            picture.ellipse(16 - radius + 2, 16 - radius / 2 + 1, 2 * radius - 2, radius - 1, "clear")
        picture = picture.outlined(grow=False)
    elif element == "stone":
        picture = burst(size, 6, [6, 9, 10, 9][step], [3, 4, 4, 3][step], "soil")
        picture.paste(spray(size, step, 7, "stone", 15, 5, "shard"))
    else:
        picture = Picture(size)
        for number in range(3):
            x = 8 + 8 * number
            points = [(x, 2 + step), (x - 4, 13), (x + 1, 14), (x - 3, 28 - step)]
            picture.line(points, "gold4", 2).line(points, "white")
        picture = picture.outlined("ember0", grow=False).paste(spray(size, step, 5, "gold", 14, 6, "spark"))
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


@NAIL
def nail(step):
    picture = Picture((32, 32))
    reach = [10, 20, 26, 26][step]
    for number in range(3):
        x = 9 + 7 * number
        picture.line([(x + 3, 3), (x, 3 + reach)], "red3", 3).line([(x + 3, 3), (x, 3 + reach)], "white")
    return picture.outlined(grow=False).dissolved(.3 * max(step - 2, 0))


@EDGE
def edge(step):
    picture = Picture((32, 32))
    sweep = [.35, .7, 1, 1][step]
    points = [(4 + 24 * t * sweep, 26 - 22 * math.sin(math.pi * t * sweep / 1.4)) for t in [i / 10 for i in range(11)]]
    picture.line(points, "sky3", 3).line(points, "white")
    return picture.outlined(grow=False).dissolved(.3 * max(step - 2, 0))


@ALL_SLASH
def all_slash(step):
    picture = Picture((96, 40))
    reach = [.3, .6, 1, 1, 1][step]
    for number in range(3):
        y = 8 + 11 * number
        picture.line([(4, y + 6), (4 + 88 * reach, y - 4)], "snow3", 3).line([(4, y + 6), (4 + 88 * reach, y - 4)],
                                                                              "white")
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
