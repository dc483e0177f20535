"""The heads and bodies of residents and guests (see layout.py), and the figures of those who ask for help."""
from content.art.people.figure import body_painter, head_painter
from content.art.people.layout import body, head
from tools.content.art import *

LOOKS = {
    "leader": dict(skin="skin", hair="wood", shirt="sea", legs="soil", worn="hat"),
    "islander": dict(skin="tan", hair="coal", shirt="rose", legs="sand", worn="scarf"),
    "smith": dict(skin="skin", hair="ember", shirt="stone", legs="bark", worn="band", apron="wood"),
}
for name, look in LOOKS.items():
    head(name, draw=head_painter(look))
    body(name, draw=body_painter(look))

#: A whole figure facing the lower left, as large as a resident, standing on the origin. A clients row names its cell.
CLIENTS = GAME.sheet(AUTO, "clients", cell=(32, 32), origin=(16, 30), columns=8)
GAME.animation(32, "RESGAME_SEB_CLIENT_FACE", lines=[CLIENTS[0]])

CLIENTS.cell("villager")
CLIENTS.cell("clerk")  # Runs the lottery.
CLIENTS.cell("rower")  # Sits in the boat of the manual's last picture.
CLIENTS.cell("swimmer")  # Follows that boat, seen from the shoulders up.
