"""The sprites of hits and skills, which the scripts of the skill_effects table place. Each origin is the target's feet.

They are drawn at double size over a companion. A cue on line 0 plays the effect's sound, if the game has one for its
index, and a cue on line 1 lands the hit.
"""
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
