"""What shows above a person who is at work."""
from tools.content.art import *

# Gauges under the feet, drawn from their top left corner: line 0 is the frame, and line 1 the bar, which the game cuts.
GAUGE = Sprites(1, (24, 5), None, Picture((24, 5)).fill("ink"), "gauge")[0]
for index, name, colour in [(47, "DEVELOP_GAUGE", "grass3"), (77, "DEVELOP_GAUGE_RED", "red3")]:
    bar = Sprites(1, (22, 3), None, Picture((22, 3)).fill(colour), f"{colour}_bar")[0]
    COM.animation(index, f"RESCOM_SEB_{name}", lines=[GAUGE, bar.at(1, 1)])

# Small bubbles with their tail on the point. "found" is the mark of a discovery or of a search under way.
COM.animation(53, "RESCOM_SEB_FEEL_ICON", size=(15, 16), origin="bottom",
              frames=["note", "heart", "idea", "anger", "sweat", "question", "found", "surprise", "sleep"])
# The word "GET", drawn from its top left corner.
COM.animation(12, "RESCOM_SEB_GET", size=(30, 11))
# The words "LEVEL UP", drawn from their top left corner, 24 pixels left of whoever has gained the level.
COM.animation(16, "RESCOM_SEB_LEVELUP", size=(48, 11))
# The icons of the picker of maps, from their top left corner. "home" also floats over a leader who can sail home.
GAME.animation(21, "RESGAME_SEB_MAPCHANGE", size=(24, 24), frames=["home", "world", "visited"])

# A glint where something ripe is noticed, centred on the point.
GLINT = Sprites(4, (16, 16), "centre", None, "glint")
EFFECT.animation(34, "RESEFFECT_SEB_KIRAMEKI", lines=[{0: CUE}, None, hold(GLINT, 2)])
# A burst of sparks around something gained, centred on the point.
EFFECT.animation(19, "RESEFFECT_SEB_GET_EFFECT", size=(24, 24), origin="centre", frames=8)
# Drops that fly off a tired head, in a loop. It is drawn 16 pixels right of the head, so its origin is at its right.
EFFECT.animation(55, "RESEFFECT_SEB_SWEAT", size=(14, 12), origin=(13, 6), frames=3, hold=3)
