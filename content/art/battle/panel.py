"""The marks of the battle screen: where a command aims, the back of a damage number, the aura, the menu icons, and
what the stage shows of ailments, a defeated creature and a dropped bag."""
import math

from content.art.battle.marks import HEART, ZED, burst, star_points
from content.art.creatures.layout import standing
from tools.content.art import *

PULSE = [0, 1, 2, 1]


@BATTLE.animation(0, "RESBATTLE_SELECT_POINT", size=(16, 8), origin="top", frames=4, hold=3)
def select_point(step):
    """Over an enemy that a command aims at, drawn at its feet: a ring on the ground that breathes."""
    grow = PULSE[step]
    ring = Picture((16, 8)).ellipse(2 - grow, 1 - grow / 2, 12 + 2 * grow, 6 + grow, "red3")
    ring.ellipse(4 - grow, 2 - grow / 2, 8 + 2 * grow, 4 + grow, "clear")
    return ring.outlined("red0", grow=False)


@BATTLE.animation(1, "RESBATTLE_SELECT_PLAYER", size=(12, 10), origin="bottom", frames=4, hold=3)
def select_player(step):
    """Over a companion that a command aims at, drawn over its head: a bobbing arrow."""
    arrow = grid("""
        .000000.
        03444430
        .034430.
        ..0330..
        ...00...
    """, ramp="gold")
    return Picture((12, 10)).paste(arrow, 2, 1 + PULSE[step])


@BATTLE.animation(2, "RESBATTLE_DAMAGE_BACK", size=(32, 16), origin="centre", frames=["burst", "fade"])
def damage_back(kind):
    """Behind a damage number: a burst, then its fading."""
    flash = burst((32, 16), 7, 15, 8, "ember", .2)
    xs, ys = flash.coordinates()
    flash.fill("clear", ((xs - 15.5) / 16) ** 2 + ((ys - 7.5) / 8) ** 2 > 1)
    return flash if kind == "burst" else flash.dissolved(.5)


@BATTLE.animation(3, "RESBATTLE_AURA", size=(40, 48), origin="bottom", frames=4, hold=2)
def aura(step):
    """A flickering glow under a creature whose aura is on; its origin is the creature's feet."""
    glow = Picture((40, 48))
    for number in range(7):
        x = 4 + 5 * number
        height = 18 + 10 * math.sin(number * 1.7 + step * 1.3)
        glow.polygon([(x - 3, 47), (x + 3, 47), (x + 1, 47 - height), (x, 47 - height - 4)], "gold3")
        glow.polygon([(x - 1, 47), (x + 1, 47), (x, 47 - height * .6)], "gold4")
    glow.ellipse(2, 40, 36, 8, "gold4")
    return glow.dissolved(.25 + .1 * (step % 2))


MENU_MARKS = {
    "fight": ("red", """
        0.......0.
        040....040
        .040..040.
        ..040040..
        ...0440...
        ...0440...
        ..040040..
        .030..030.
        0220..0220
        000....000
    """),
    "change": ("sea", """
        ...00.....
        ..0430000.
        .044444430
        ..0430000.
        ...00.00..
        .....0340.
        .033333340
        .....0340.
        ......00..
    """),
    "items": ("tan", """
        ...000...
        ...0330..
        ..00000..
        .0344330.
        034433320
        033333220
        032222210
        .0000000.
    """),
    "spare": ("stone", """
        .........
    """),
    "attack": ("snow", """
        .......00
        ......040
        .....040.
        ....040..
        0..040...
        0004.0...
        .0400....
        .030.....
        0200.....
        00.......
    """),
    "skill": ("plum", """
        ....0....
        ...040...
        ..04440..
        00444440.
        .0444440.
        ..04340..
        .043030..
        .030.030.
        .00...00.
    """),
    "guard": ("steel", """
        000000000
        044444430
        043333320
        043333320
        .0333320.
        .0332220.
        ..03220..
        ...020...
        ....0....
    """),
}


@BATTLE.animation(4, "RESBATTLE_MENU_ICON", size=(14, 14),
                  frames=["fight", "change", "items", "spare", "attack", "skill", "guard"])
def menu_icon(kind):
    """The icons of the command rows: fight, change, items, (unused), attack, skill, guard."""
    ramp, rows = MENU_MARKS[kind]
    rows = rows.split()
    width = max(len(row) for row in rows)
    return grid("\n".join(row.ljust(width, ".") for row in rows), ramp=ramp)


@COM.animation(56, "RESCOM_SEB_PUSHBLINK_2", size=(10, 8), frames=2, hold=8)
def push_blink_2(lit):
    """The blinking mark that asks for a key under the telops."""
    arrow = grid("""
        000000000
        034444430
        .0344430.
        ..03430..
        ...030...
        ....0....
    """, ramp="gold" if lit else "straw")
    return Picture((10, 8)).paste(arrow, 0, 1 - lit)


@GAME.animation(54, "RESGAME_SEB_CASKET_BAG", size=(16, 16), origin="bottom")
def casket_bag():
    """The bag that a defeated creature leaves behind."""
    sack = ball((0, 0, 4), (5, 5, 4.5), "tan", clumps).below(7) + cone((0, 0, 6.5), (0, 0, 10.5), 2.6, "tan")
    return standing(sack + ring((0, 0, 7.4), 1.8, .6, "red"))


@EFFECT.animation(11, "RESEFFECT_SEB_PARALYSIS", size=(16, 16), origin="centre", frames=4, hold=2)
def paralysis(step):
    """Sparks that crackle about a paralysed creature."""
    sparks = Picture((16, 16))
    for number in range(3):
        angle = 2.1 * number + step * 1.1
        x, y = 8 + 5 * math.cos(angle), 8 + 5 * math.sin(angle)
        sparks.line([(x - 3, y - 2), (x, y), (x - 1, y + 1), (x + 3, y + 3)], "gold4")
    return sparks.outlined("ember0", grow=False)


@EFFECT.animation(12, "RESEFFECT_SEB_CONFUSION", size=(20, 12), origin="bottom", frames=4, hold=2)
def confusion(step):
    """Little stars that circle over a confused head."""
    circle = Picture((20, 12))
    for number in range(3):
        angle = 2 * math.pi * (number / 3 + step / 12)
        x, y = 10 + 7 * math.cos(angle), 6 + 3 * math.sin(angle)
        circle.polygon(star_points(x, y, 4, 3, 1), "gold4")
    return circle.outlined("gold0", grow=False)


@EFFECT.animation(13, "RESEFFECT_SEB_SLEEP", size=(16, 16), origin="bottom", frames=4, hold=3)
def sleep(step):
    """A "z" that floats up and grows."""
    return Picture((16, 16)).paste(ZED, 2 + step, 9 - 2 * step).paste(ZED.cropped(1, 1, 3, 4), 11 - step, 11 - step)


@EFFECT.animation(14, "RESEFFECT_SEB_POISON", size=(16, 16), origin="bottom", frames=4, hold=2)
def poison(step):
    """Purple bubbles that rise and pop."""
    bubbles = Picture((16, 16))
    for number, (x, start) in enumerate([(4, 14), (9, 12), (12, 15)]):
        y = start - 3 * ((step + number) % 4)
        size = 2 + (step + number) % 3
        bubbles.ellipse(x - size / 2, y - size, size + 1, size + 1, "plum3").dot(x - size / 4, y - size + 1, "plum4")
    return bubbles.outlined(grow=False)


@EFFECT.animation(16, "RESEFFECT_SEB_FLYING_SMOKE", size=(24, 16), origin="centre", frames=4, hold=2)
def flying_smoke(step):
    """The smoke behind a defeated creature as it flies off the stage."""
    puffs = Picture((24, 16))
    for number in range(3):
        radius = 2 + step + number
        x = 18 - 6 * number - step
        puffs.ellipse(x - radius, 8 - radius, 2 * radius, 2 * radius, "snow2" if number else "snow3")
    return puffs.outlined(grow=False).dissolved(.2 * step)
