"""The cells of the world chart: diamonds of 20 x 9 pixels, drawn from the top left corner of their box.

A raised cell is drawn at the frame of its height level (modulo its frames) over the cliff, so one frame is enough.
"""
from tools.content.art import *


def chart_cell(name, rise=0, frames=1, draw=None):
    """Can decorate a painter, whose picture is 20 wide and reaches `rise` pixels above the diamond."""
    return WORLD_CHIP.animation(AUTO, name, size=(20, 10 + rise), origin=(0, rise), frames=frames, draw=draw)


# By height level: the two near faces, which reach 0, 2, 4, 6, 8 and 9 pixels below the diamond.
WORLD_CHIP.animation(0, "RESWORLDCHIP_SEB_HEIGHT", size=(20, 19), frames=6)

for flat in ["sea", "beach", "grass", "road", "rail"]:
    chart_cell(flat)
chart_cell("port", rise=4)
chart_cell("forest", rise=6)

# On the chart, the cells of the island under the cursor; its parent cell has the larger mark of the interface.
GAME.animation(19, "RESGAME_SEB_MAP_AREA_CURSOR", size=(20, 9), frames=2, hold=8)
