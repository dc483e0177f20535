"""What a thrown food does on the stage: its landing, and how the creature that ate it took to it."""
from content.art.battle.marks import HEART
from tools.content.art import *


@EFFECT.animation(22, "RESEFFECT_SEB_LANDING", size=(24, 12), origin="bottom", frames=4, hold=2)
def landing(step):
    """A puff of dust where the food lands, at the creature's feet."""
    dust = Picture((24, 12))
    for x, lift in [(6, 1), (12, 0), (18, 1)]:
        radius = 2 + step
        dust.ellipse(x - radius - (12 - x) * step / 6, 11 - radius - lift - step, 2 * radius, 2 * radius, "sand3")
    return dust.fill("clear", dust.coordinates()[1] >= 12).outlined(grow=False).dissolved(.2 * max(step - 1, 0))


@EFFECT.animation(23, "RESEFFECT_SEB_CAPTURE_OK", size=(32, 32), origin="bottom", frames=6, hold=2)
def capture_ok(step):
    """Hearts that rise over a creature that liked the food and will join the party; drawn at the top of its head."""
    hearts = Picture((32, 32))
    for number, (x, start) in enumerate([(6, 24), (15, 28), (23, 22)]):
        y = start - 4 * step + 3 * number
        if 0 <= y <= 26:
            hearts.paste(HEART, x, y)
    return hearts


@EFFECT.animation(24, "RESEFFECT_SEB_CAPTURE_NO", size=(32, 24), origin="bottom", frames=4, hold=2)
def capture_no(step):
    """A grey cloud over a creature that was not won over; drawn at the top of its head."""
    cloud = Picture((32, 24))
    for x, y, radius in [(10, 10, 6), (17, 8, 7), (23, 11, 5), (16, 13, 6)]:
        cloud.ellipse(x - radius, y - radius, 2 * radius, 2 * radius, "stone2")
    cloud.ellipse(9, 5, 10, 5, "stone3")
    cloud = cloud.outlined(grow=False)
    for x in (11, 17, 23):
        y = 17 + (step * 2 + x) % 6
        cloud.rect(x, y, 1, 2, "sea3")
    return cloud
