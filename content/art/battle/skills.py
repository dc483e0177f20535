"""The sprites of the stronger skills, one look for each element, and of ailments and changes of strength.

Each is placed by a script of the skill_effects table at the target's feet. Like the hits, a cue on line 0 plays the
sound and one on line 1 lands the skill. Tall ones stand on the feet instead of being centred above them.
"""
import math
import random

from content.art.battle.hits import chunk, spray, strike, tongue
from content.art.battle.marks import burst
from tools.content.art import *


def standing(name, pictures, size, hit, draw=None):
    """Like a strike, but with the bottom of each picture a little below the target's feet."""
    sprites = Sprites(pictures, size, "bottom", draw)
    EFFECT.animation(AUTO, name, lines=[{0: CUE}, {hit: CUE}, hold([sprite.at(0, 4) for sprite in sprites], 2)])
    return sprites


def flame_tongue(picture, x, bottom, height, width):
    """A flame licking upwards: a dark flank, an ember body, a gold heart."""
    return tongue(picture, x, bottom, height, width)


@standing("PILLAR", 5, (32, 64), 2)
def pillar(step):
    """Flame: a column of fire that roars up from the ground."""
    picture = Picture((32, 64))
    height = [18, 40, 58, 56, 44][step]
    for number, (x, scale) in enumerate([(10, .7), (22, .7), (16, 1)]):
        flame_tongue(picture, x, 62, height * scale, 7 * scale + 2)
    return picture.outlined("ember0", grow=False).dissolved(.25 * max(step - 2, 0))


@standing("FLARE", 4, (48, 32), 1)
def flare(step):
    """Flame, for a whole side: a ring of small flames that springs up round the foe."""
    picture = Picture((48, 32))
    height = [8, 16, 20, 14][step]
    for number in range(6):
        angle = 2 * math.pi * number / 6
        x, y = 24 + 17 * math.cos(angle), 22 + 6 * math.sin(angle)
        flame_tongue(picture, x, y + 6, height * (.8 + .2 * (number % 2)), 4)
    return picture.outlined("ember0", grow=False).dissolved(.3 * max(step - 2, 0))


@standing("INFERNO", 5, (64, 64), 2)
def inferno(step):
    """Flame, at its fiercest: a wall of fire with a sun-bright core."""
    picture = Picture((64, 64))
    height = [20, 44, 60, 60, 48][step]
    for number, x in enumerate([8, 20, 32, 44, 56]):
        flame_tongue(picture, x, 62, height * (.7 + .3 * (number % 2 == 0)), 8)
    picture.paste(burst((64, 64), 8, [6, 14, 18, 16, 10][step], [4, 8, 10, 9, 6][step], "gold"), 0, 12)
    return picture.outlined("ember0", grow=False).dissolved(.25 * max(step - 2, 0))


@standing("WAVE", 5, (64, 40), 5)
def wave(step):
    """Water: a curling wave that breaks over the foe."""
    picture = Picture((64, 40))
    reach = [.3, .6, .9, 1, 1][step]
    crest = [(4 + 56 * t * reach, 38 - 30 * math.sin(math.pi * t) * (0.4 + .6 * t)) for t in
             [i / 12 for i in range(13)]]
    picture.polygon([(4, 38), *crest, (4 + 56 * reach, 38)], "sea1")
    picture.polygon([(4, 38), *((x, y + 3) for x, y in crest[1:]), (4 + 56 * reach, 38)], "sea2")
    picture.polygon([(4, 38), *((x, y + 8) for x, y in crest[2:]), (4 + 56 * reach, 38)], "sea3")
    for number, (x, y) in enumerate(crest[3:-1]):
        picture.line([(x, y + 11), (x + 3, y + 13)], "sea4")
    picture.line(crest[4:], "ice4", 2)
    for x, y in crest[5::2]:
        picture.ellipse(x - 1.5, y - 2.5, 3, 3, "white")
    if step >= 3:
        picture.paste(spray((64, 40), step - 2, 10, "sea", 26, 8))
    return picture.outlined("sea0", grow=False).dissolved(.3 * max(step - 3, 0))


@standing("BUBBLES", 4, (32, 48), 2)
def bubbles(step):
    """Water, for one foe: bubbles that rise round it and burst."""
    picture, dice = Picture((32, 48)), random.Random(21)
    for number in range(7):
        x, start, radius = 6 + 20 * dice.random(), 44 - 8 * dice.random(), 2 + 2.5 * dice.random()
        y = start - 9 * step - 3 * (number % 3)
        if radius < y < 47 - radius:
            picture.ellipse(x - radius, y - radius, 2 * radius, 2 * radius, "sea2")
            picture.ellipse(x - radius + 1, y - radius + .5, 2 * radius - 1.5, 2 * radius - 1.5, "sea3")
            picture.ellipse(x - radius * .2, y - radius * .1, radius, radius, "ice4" if radius > 3 else "sea3")
            picture.dot(x - radius / 2.5, y - radius / 2.5, "white")
    return picture.outlined("sea0", grow=False)


@standing("RAIN", 6, (48, 56), 4)
def rain(step):
    """Water that heals: a small cloud whose rain ends in green sparkles."""
    picture, dice = Picture((48, 56)), random.Random(5)
    for x, y, r in [(14, 10, 7), (24, 7, 9), (34, 10, 7)]:
        picture.ellipse(x - r, y - r * .7, 2 * r, 1.4 * r, "snow3")
    for number in range(9):
        x, y = 8 + 32 * dice.random(), 18 + (8 * step + 13 * number) % 34
        picture.line([(x, y), (x - 1, y + 4)], "sea3", 2)
    if step >= 3:
        for number in range(4):
            x, y = 10 + 9 * number, 48 - 3 * (step - 3) - 3 * (number % 2)
            picture.line([(x - 2, y), (x + 2, y)], "leaf4").line([(x, y - 2), (x, y + 2)], "leaf4")
    return picture.outlined("sky1", grow=False).dissolved(.2 * max(step - 4, 0))


@standing("WHIRLWIND", 5, (40, 56), 2)
def whirlwind(step):
    """Wind: a twister that spins up round the foe."""
    picture = Picture((40, 56))
    top = [40, 20, 4, 4, 10][step]
    for number in range(7):
        y = 52 - (52 - top) * number / 6
        radius = 4 + 12 * number / 6
        shift = 3 * math.sin(step * 1.7 + number)
        picture.ellipse(20 + shift - radius, y - radius / 3, 2 * radius, radius * .66, "teal2")
        picture.ellipse(20 + shift - radius + 1, y - radius / 3, 2 * radius - 2, radius * .66 - 1, "teal3")
        picture.ellipse(20 + shift - radius + 2, y - radius / 3 - 1, 2 * radius - 4, radius * .66 - 1, "clear")
        picture.dot(20 + shift - radius * .5, y + radius * .26, "teal4")
    for number in range(3):
        x = 20 + 14 * math.cos(step + 2 * number)
        picture.ellipse(x - 1.5, 30 - 8 * number, 3, 2, "leaf3")
    return picture.outlined("teal0", grow=False).dissolved(.3 * max(step - 3, 0))


@standing("ROCKFALL", 5, (40, 64), 6)
def rockfall(step):
    """Stone: boulders that drop out of the sky and break on the foe."""
    picture = Picture((40, 64))
    for number, (x, size, delay) in enumerate([(12, 6, 0), (26, 7, 1), (19, 5, 2)]):
        y = -10 + 22 * (step - delay)
        if step - delay < 3 and y > -size:
            chunk(picture, x, y, size, number * 1.7 + step * .5)
    if step >= 3:
        picture.paste(burst((40, 64), 6, 9 + 3 * (step - 3), 4, "soil"), 0, 22)
        picture.paste(spray((40, 64), step - 2, 7, "stone", 16, 2, "shard"), 0, 18)
    return picture.outlined("stone0", grow=False)


@standing("BOLT", 5, (32, 64), 2)
def bolt(step):
    """Thunder: a bolt straight down from the sky, and the crackle where it lands."""
    picture = Picture((32, 64))
    if step <= 3:
        points = [(18, 0), (12, 18), (19, 22), (10, 40), (17, 44), (14, 62)]
        picture.line(points, "gold4", 5 - step).line(points, "white", 2)
    if step >= 2:
        picture.paste(spray((32, 64), step - 1, 6, "gold", 12, 9, "spark"), 0, 22)
    return picture.outlined("ember0", grow=False).dissolved(.3 * max(step - 3, 0))


@standing("STORM", 6, (64, 64), 3)
def storm(step):
    """Thunder, for a whole side: a dark cloud that rains bolts."""
    picture = Picture((64, 64))
    puffs = [(16, 10, 9), (32, 7, 12), (48, 10, 9)]
    for x, y, r in puffs:
        picture.ellipse(x - r, y - r * .7, 2 * r, 1.4 * r, "night1")
    for x, y, r in puffs:
        picture.ellipse(x - r + 1, y - r * .7, 2 * r - 2, 1.4 * r - 3, "night2")
    for x, y, r in puffs:
        picture.ellipse(x - r * .6, y - r * .6, r, r * .6, "night3")
    for number, x in enumerate([14, 32, 50]):
        if (step + number) % 2 and step >= 1:
            points = [(x, 14), (x - 5, 30), (x + 2, 33), (x - 3, 50), (x + 1, 62)]
            picture.line(points, "gold4", 3).line(points, "white")
    return picture.outlined("night0", grow=False).dissolved(.25 * max(step - 4, 0))


def arrows(step, ramp, up):
    """Three arrows that drift up (stronger) or down (weaker) through the fighter."""
    picture = Picture((32, 40))
    for number, x in enumerate([8, 16, 24]):
        y = (30 - 5 * step - 4 * (number % 2)) if up else (6 + 5 * step + 4 * (number % 2))
        tip = -5 if up else 5
        picture.polygon([(x - 4, y), (x, y + tip), (x + 4, y)], f"{ramp}3")
        picture.rect(x - 1.5, y if up else y - 6, 3, 6, f"{ramp}2")
    return picture.outlined(f"{ramp}0", grow=False).dissolved(.25 * max(step - 3, 0))


RISE = strike(AUTO, "RISE", 5, (32, 40), 2, draw=lambda step: arrows(step, "gold", True))
FALL = strike(AUTO, "FALL", 5, (32, 40), 2, draw=lambda step: arrows(step, "plum", False))


@Sprites(5, (32, 32), "centre")
def _snooze(step):
    """Sleep: puffs of drowsy dust that settle on the foe."""
    picture, dice = Picture((32, 32)), random.Random(3)
    for number in range(8):
        x, y = 4 + 24 * dice.random(), 2 + 4 * step + 12 * dice.random()
        picture.ellipse(x - 2, y - 2, 4, 4, "plum3" if number % 2 else "snow3")
    return picture.outlined("plum0", grow=False).dissolved(.2 * max(step - 3, 0))


EFFECT.animation(AUTO, "SNOOZE", lines=[{0: CUE}, {3: CUE}, hold([sprite.at(0, -12) for sprite in _snooze], 2)])


@Sprites(4, (32, 32), "centre")
def _toxic(step):
    """Poison: a sting, then sickly bubbles."""
    picture, dice = Picture((32, 32)), random.Random(8)
    if step == 0:
        return picture.polygon([(14, 2), (18, 2), (16, 20)], "berry3").outlined("berry0", grow=False)
    for number in range(6):
        x, y, r = 6 + 20 * dice.random(), 26 - 5 * step - 8 * dice.random(), 1.5 + 2 * dice.random()
        picture.ellipse(x - r, y - r, 2 * r, 2 * r, "berry3" if number % 2 else "plum3")
    return picture.outlined("plum0", grow=False).dissolved(.25 * max(step - 2, 0))


EFFECT.animation(AUTO, "TOXIC", lines=[{0: CUE}, {2: CUE}, hold([sprite.at(0, -12) for sprite in _toxic], 2)])


@Sprites(5, (32, 24), "centre")
def _swirl(step):
    """Confusion: little stars that circle the foe's head."""
    picture = Picture((32, 24))
    for number in range(3):
        angle = step * 1.1 + 2 * math.pi * number / 3
        x, y = 16 + 11 * math.cos(angle), 12 + 5 * math.sin(angle)
        picture.paste(burst((9, 9), 5, 4, 2, "gold"), int(x - 4), int(y - 4))
    return picture.dissolved(.2 * max(step - 3, 0))


EFFECT.animation(AUTO, "SWIRL", lines=[{0: CUE}, {2: CUE}, hold([sprite.at(0, -26) for sprite in _swirl], 2)])
