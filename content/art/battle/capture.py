"""What a thrown food does on the stage: its landing, and how the creature that ate it took to it."""
from tools.content.art import *

# A puff of dust where the food lands, at the creature's feet.
EFFECT.animation(22, "RESEFFECT_SEB_LANDING", size=(24, 12), origin="bottom", frames=4, hold=2)
# Hearts that rise over a creature that liked the food and will join the party; drawn at the top of its head.
EFFECT.animation(23, "RESEFFECT_SEB_CAPTURE_OK", size=(32, 32), origin="bottom", frames=6, hold=2)
# A grey cloud over a creature that was not won over; drawn at the top of its head.
EFFECT.animation(24, "RESEFFECT_SEB_CAPTURE_NO", size=(32, 24), origin="bottom", frames=4, hold=2)
