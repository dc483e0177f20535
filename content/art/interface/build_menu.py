"""The tabs and cells of the build menu. The item list and the shop use the tabs too."""
from tools.content.art import *

# Tabs stand 53 apart, drawn from their top left corner, with a centred label 3 or 4 pixels below their top.
# 0: another tab, dark under a pale yellow label. 1: the current tab, light under a dark brown label; a touch flashes it.
tabs = Sprites(2, size=(53, 20), label="build tab")
# Cells stand 78 by 54 apart on a backing of (222, 167, 75), and hold a building's picture and price.
# 0 and 1: a cell of the upper two rows, plain and selected. 2 and 3: the same for the last row.
cells = Sprites(4, size=(78, 54), label="build cell")
COM.animation(2, "RESCOM_SEB_BUILD_UI", lines=[[*tabs, *cells]])

# The swap tool in its cell: two buildings with crossed arrows between them, drawn from 1, 5 of the cell.
COM.animation(75, "RESCOM_SEB_MAPCHIP_CHANGE", size=(70, 42))
