"""The lottery: a little stage with three covered boxes behind a curtain."""
from tools.content.art import *

STAGE = (178, 78)
CURTAIN_FRAMES = 8


# The gold bar under a window's title, on which the lottery writes its sign.
@WINDOW_ITEM.animation(14, "RESWINDOW_INFO_BAR", size=(209, 14))
def info_bar(frame):
    bar = Picture((209, 14)).rect(0, 0, 209, 14, "gold3", radius=3).rect(2, 2, 205, 10, "gold4", radius=2)
    return bar.rect(4, 11, 201, 1, "gold2")


# The cover of one box: a wooden crate, drawn standing on the point it is placed at.
@WINDOW_ITEM.animation(15, "RESWINDOW_GACHA_CURTAIN", size=(32, 34), origin=(16, 34))
def cover(frame):
    crate = Picture((32, 34), origin=(16, 34)).rect(1, 2, 30, 32, "wood2", radius=2).rect(3, 4, 26, 28, "wood4")
    for y in (11, 21):
        crate.rect(3, y, 26, 2, "wood2")
    return crate.rect(13, 0, 6, 4, "gold3", radius=1)


# The stage behind the boxes: a wall, a floor, and footlights.
@WINDOW_ITEM.animation(16, "RESWINDOW_GACHA_STAGE", size=STAGE)
def stage(frame):
    back = Picture(STAGE).bands(["plum2", "plum3", "plum4"], top=0, bottom=56)
    back.rect(0, 56, STAGE[0], 22, "wood3").rect(0, 56, STAGE[0], 2, "wood4")
    for x in range(8, STAGE[0], 24):
        back.ellipse(x, 70, 8, 5, "gold4")
    return back


# The red curtain that opens over the stage: frame 0 closed, the last open, with only its pelmet left.
@WINDOW_ITEM.animation(18, "RESWINDOW_GACHA_STAGE_CURTAIN", size=STAGE, frames=CURTAIN_FRAMES, hold=2)
def stage_curtain(frame):
    sheet = Picture(STAGE)
    half = round(STAGE[0] / 2 * (1 - frame / (CURTAIN_FRAMES - 1)))
    for left in (True, False):
        x = 0 if left else STAGE[0] - max(half, 10)
        width = max(half, 10)
        sheet.rect(x, 0, width, STAGE[1], "red3")
        for fold in range(x + 3, x + width, 7):
            sheet.rect(fold, 0, 2, STAGE[1], "red2")
    return sheet.rect(0, 0, STAGE[0], 8, "red2").rect(0, 7, STAGE[0], 1, "gold4")
