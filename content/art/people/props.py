"""What people hold, sit on and stand in. Every origin is the spot between the person's feet, who faces the lower left.

Widths are even, because poses are mirrored. See layout.py for the figure's size and poses.
"""
from tools.content.art import *


def tool(label):
    """Raised over the shoulder (drawn behind the body), then struck down in front (drawn over it)."""
    return Sprites(["raise", "strike"], size=(44, 40), origin=(26, 32), label=label)


HATCHET = tool("hatchet")
HAMMER = tool("hammer")
SHOVEL = tool("shovel")
SICKLE = tool("sickle")
ROD = tool("rod")
NET = tool("net")
WATERING_CAN = tool("can")  # Carried, then pouring.

#: Two beats of the ring of water about a swimmer's neck, which is at the origin.
RIPPLE = Sprites(2, size=(24, 10), origin=(12, 4), label="ripple")
#: A raft whose deck is 2 pixels above the origin: heading up or down, then right or left.
RAFT = Sprites(2, size=(36, 20), origin=(18, 10), label="raft")
#: Two flickers of a fire with a pot, 12 pixels left of the person.
CAMP_FIRE = Sprites(2, size=(16, 18), origin=(22, 14), label="fire")
#: A "z", a "zZ" and a "zZZ", to the upper right of the head.
SNORE = Sprites(3, size=(14, 14), origin=(-6, 32), label="snore")
#: A sleeping bag with someone in it. The head is drawn over it, its middle 10 pixels above the origin.
BEDROLL = Sprites(1, size=(36, 24), origin=(22, 17), label="bedroll")
#: Bars around a captive, who must show through: at rest, then shaken.
CAGE = Sprites(2, size=(28, 34), origin=(14, 29), label="cage")
#: Wreckage that a castaway sits against.
DRIFTWOOD = Sprites(1, size=(32, 18), origin=(16, 12), label="wreck")
