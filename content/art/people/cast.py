"""The heads and bodies of residents and guests (see layout.py), and the figures of those who ask for help."""
from content.art.people.figure import body_model, body_painter, head_model, head_painter
from content.art.people.layout import body, head
from tools.content.art import *

LOOKS = {
    "leader": dict(skin="skin", hair="wood", shirt="sea", legs="soil", worn="hat"),
    "islander": dict(skin="tan", hair="coal", shirt="rose", legs="sand", worn="scarf"),
    "smith": dict(skin="skin", hair="ember", shirt="stone", legs="bark", worn="band", apron="wood"),
    "keeper": dict(skin="skin", hair="snow", shirt="night", legs="night", worn="scarf"),
    "botanist": dict(skin="tan", hair="soil", shirt="leaf", legs="moss", worn="hat", hat="moss"),
    "trader": dict(skin="soil", hair="coal", shirt="gold", legs="plaster", worn="wrap"),
    "mountain_guide": dict(skin="skin", hair="straw", shirt="red", legs="steel", worn="beanie"),
    "lookout": dict(skin="tan", hair="ember", shirt="coal", legs="bark", worn="cap"),
    "cook": dict(skin="skin", hair="wood", shirt="plaster", legs="sea", worn="toque", apron="plaster"),
    "carpenter": dict(skin="soil", hair="night", shirt="teal", legs="wood", worn=None, apron="bark"),
    "innkeeper": dict(skin="skin", hair="berry", shirt="plum", legs="coal", worn="bun"),
    "scholar": dict(skin="tan", hair="stone", shirt="blue", legs="soil", worn=None),
}
for name, look in LOOKS.items():
    head(name, draw=head_painter(look))
    body(name, draw=body_painter(look))

#: A whole figure facing the lower left, as large as a resident, standing on the origin. A clients row names its cell.
CLIENTS = GAME.sheet(AUTO, "clients", cell=(32, 32), origin=(16, 30), columns=8)
GAME.animation(32, "RESGAME_SEB_CLIENT_FACE", lines=[CLIENTS[0]])

CLIENT_LOOKS = {
    "villager": dict(skin="skin", hair="soil", shirt="leaf", legs="tan", worn=None),
    "clerk": dict(skin="tan", hair="night", shirt="gold", legs="plum", worn="band"),
    "rower": dict(skin="skin", hair="straw", shirt="sky", legs="wood", worn="hat"),
    "swimmer": dict(skin="tan", hair="wood", shirt="skin", legs="sea", worn=None),
}


def client(name):
    look = CLIENT_LOOKS[name]
    model = head_model(look) + body_model(look, "sit" if name == "rower" else "down")
    if name == "rower":
        model = model.move(y=-6)
    if name == "swimmer":
        model = model.above(6).move(z=-4)
    return render(model.turn(-20))


for _name in CLIENT_LOOKS:
    CLIENTS.cell(_name, draw=lambda name=_name: client(name))


# In the manual's last picture, rowing to the right. The game draws it by itself, so it names no one's sheets.
@BODY.animation(51, "BOAT", size=(48, 28), origin=(24, 24))
def boat():
    hull_ = blend([ball((0, 0, 3), (16, 6, 4)), ball((12, 0, 4), (6, 4, 4))], 2, "red", stripes("z", 9, 2, 2))
    hull_ = hull_.cut(ball((0, 0, 7), (14, 4.6, 4))).above(0)
    rower = head_model(CLIENT_LOOKS["rower"]) + body_model(CLIENT_LOOKS["rower"], "sit")
    oars = limb((-2, -9, 2), (2, 8, 8), .5, "wood") + ball((-2, -9.5, 1.6), (1.2, 2.4, .5), "wood+1")
    return render(Model(hull_, rower.move(z=2).turn(90), oars).scale(.85).turn(-70).move(z=1))
