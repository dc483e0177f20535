"""The main screen's top bar, gauges, banners and the guides of building."""
from tools.content.art import *

# The plate behind the food, wood and medal gauges, right-aligned under the top bar. Each kind's icon sits 41 pixels left
# of its gauge at x 147, 192 and 237.
GAME.animation(1, "RESGAME_SEB_POINT_PANEL", size=(140, 13))
# The small marks after the year and after the month in the top bar.
GAME.animation(2, "RESGAME_SEB_DATE_UNIT", size=(9, 8), frames=["year", "month"])
# The time of day at the left of the top bar: dawn, day, dusk, night.
GAME.animation(12, "RESGAME_SEB_TIME_ICON", size=(20, 20), frames=["morning", "day", "evening", "night"])
# The banner that carries an island's name: a pale scroll, 122 by 21, under dark text.
GAME.animation(17, "RESGAME_SEB_NAME_BANNER", size=(122, 21))
# The parent cell of an area on the island that the leader explores.
GAME.animation(20, "RESGAME_SEB_MAP_AREA_PAR_CUR", size=(60, 30), frames=2, hold=8)
# "Flying by helicopter", under the top bar.
GAME.animation(39, "RESGAME_SEB_HELI_BANNER", size=(120, 14))
# The mark of an island with a colosseum, and of one with a pirate ship.
GAME.animation(52, "RESGAME_SEB_ISLAND_COLOSSEUM", size=(14, 14))
GAME.animation(53, "RESGAME_SEB_ISLAND_PIRATE", size=(14, 14))
# In an island's label on the chart: the explored share, and the investment.
GAME.animation(60, "RESGAME_SEB_ISLAND_LABEL_ICON", size=(38, 11), frames=["explored", "invest"])
# Four arrows around a building held by a finger: up right, down right, down left, up left.
GAME.animation(62, "RESGAME_SEB_BUILD_ARROW", size=(16, 16), origin="centre", frames=4)
# The arrows on the edges towards which a held building scrolls: top, right, bottom, left, each centred on its edge.
GAME.animation(63, "RESGAME_SEB_EDGE_ARROW", size=(16, 16), origin="centre", frames=4)
# The bands along those edges, stretched to the view's width or height.
GAME.animation(64, "RESGAME_SEB_EDGE_BAND", size=(22, 22), frames=4)

# A message that slides in at the right edge: a plate that reaches 194 pixels left of its origin, under dark text.
# Frames 0 and 1 are plain, 2 and 3 have a face in a window (line 0 of frame 2); line 3 of frame 1 places the text.
# Over the chart, frame 2 also marks the island where the leader is.
POPUP_PLATE = Sprites(2, (220, 22), (194, 0), None, "popup")
FACE_WINDOW = marker(-192, 3, (16, 16))
POPUP_TEXT = marker(-172, 5)
COM.animation(22, "RESCOM_SEB_POPUP", frames=4,
              lines=[{0: POPUP_PLATE[0], 1: POPUP_PLATE[0], 2: FACE_WINDOW, 3: FACE_WINDOW},
                     {2: POPUP_PLATE[1], 3: POPUP_PLATE[1]}, None, {1: POPUP_TEXT, 3: POPUP_TEXT}])

# The top bar's background: a left cap, a middle piece repeated across the screen, a right cap, each 25 high.
GAME.animation(0, "RESGAME_SEB_TOP_BAR", size=(24, 25), frames=["left", "middle", "right"])
# The bottom bar's background, stretched across the screen under white text.
GAME.animation(4, "RESGAME_SEB_DOWN_BAR", size=(24, 22))
# The plate of the homeless count at a house's preview: the count ends at 37, a small figure follows it.
GAME.animation(55, "RESGAME_SEB_HOMELESS_PLATE", size=(50, 12))
# The pedestal on which a new trophy shows in its panel, from 3, 20 of the panel.
GAME.animation(56, "RESGAME_SEB_TROPHY_STAND", size=(98, 48))
# The plate behind the title of the choice of maps.
GAME.animation(49, "RESGAME_SEB_MAP_SELECT_TITLE", size=(198, 16))

# In a person's bar: "Stamina" and "Work" labels before their numbers.
COM.animation(81, "RESCOM_SEB_PERSON_LABEL", size=(50, 11), frames=["stamina", "work"])
# "Lv" before a creature's level.
COM.animation(15, "RESCOM_SEB_LV_MARK", size=(14, 9))
# The badge of a creature in a party: of the first three parties, and of the others.
WINDOW_ITEM.animation(3, "RESWINDOW_FORCE_BADGE", size=(16, 9), frames=["first", "other"], also="RESWINDOW_MAIN_SUB")

# ---- The feedback of building.

# A glow that rises from a building whose neighbourhood changes it: dim, then lit.
GAME.animation(45, "RESGAME_SEB_CHIP_SET_EFFECT", size=(20, 20), origin="centre", frames=["dim", "lit"])
# Which of a building's values changed, by `ChipModel::Param`.
COM.animation(71, "RESCOM_SEB_BUILD_PARAM", size=(30, 11), frames=4)
# An arrow up for a gain, down for a loss.
COM.animation(33, "RESCOM_SEB_UP_DOWN", size=(9, 9), frames=["up", "down"])
# The smoke of a demolished building, centred on its cell.
EFFECT.animation(0, "RESEFFECT_SEB_BIG_SMOKE", size=(48, 40), origin="centre", frames=6, hold=2)
# The gauge of an island's investment in its label on the chart.
COM.animation(58, "RESCOM_SEB_INVEST_GAUGE", size=(44, 8))
