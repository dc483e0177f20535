"""The heads and bodies of residents and guests (see layout.py), and the figures of those who ask for help."""
from content.art.people.figure import body_model, body_painter, head_model, head_painter
from content.art.people.layout import body, head
from tools.content.art import *

LOOKS = {
    # Robin sets out on every expedition: long-legged, in shorts and boots, with a bundle on the back.
    "leader": dict(skin="skin", hair="wood", shirt="sea", legs="soil", worn="hat", tall=1, stride=42,
                   wear=("shorts", "boots", "pack")),
    # Tilly the farmer: short and sturdy, in a skirt over striped stockings.
    "islander": dict(skin="tan", hair="coal", shirt="rose", legs="sand", worn="scarf", tall=-1.1, wide=1.15,
                     stride=26, wear=("skirt",), shins="plaster", hairdo="plaits"),
    # Brann the smith: the broadest shoulders on the island, a beard and heavy boots.
    "smith": dict(skin="skin", hair="ember", shirt="stone", legs="bark", worn="band", apron="wood", beard="ember",
                  tall=.4, wide=1.25, shoulders=1.3, stride=24, arms=1.2, wear=("boots",)),
    # Wren keeps the lamps: tall and slight, in a long coat.
    "keeper": dict(skin="skin", hair="snow", shirt="night", legs="night", worn="scarf", tall=2, head=.92, wide=.85,
                   shoulders=.9, stride=28, lean=6, wear=("coat",)),
    # Juniper the botanist: small and quick, in a skirt, with a satchel.
    "botanist": dict(skin="tan", hair="soil", shirt="leaf", legs="moss", worn="hat", hat="moss", tall=-.8, wide=.9,
                     stride=38, arms=2.4, wear=("skirt", "sash"), sash="straw", hairdo="long"),
    # Sefa the trader: a robe to the ankles with a sash, and an easy bearing.
    "trader": dict(skin="soil", hair="coal", shirt="gold", legs="plaster", worn="wrap", tall=.6, wide=1.05,
                   stride=22, lean=-4, wear=("dress", "sash"), sash="red"),
    # Bjorna the mountain guide: tall and strong, in boots, with a long stride.
    "mountain_guide": dict(skin="skin", hair="straw", shirt="red", legs="steel", worn="beanie", tall=1.6, wide=1.1,
                           shoulders=1.2, stride=44, wear=("boots", "striped"), hairdo="plaits", sash="snow"),
    # Cael the lookout: the lankiest, thin as a mast.
    "lookout": dict(skin="tan", hair="ember", shirt="coal", legs="bark", worn="cap", tall=2.4, head=.9, wide=.8, shoulders=.9,
                    stride=36, arms=2.2),
    # Pim the cook: short and round, who waddles, leaning back behind a belly.
    "cook": dict(skin="skin", hair="wood", shirt="plaster", legs="sea", worn="toque", apron="plaster", tall=-1.5,
                 wide=1.35, shoulders=1.1, stride=18, arms=1, lean=-5, wear=("belly",)),
    # Dora the carpenter: square and solid, in dungarees.
    "carpenter": dict(skin="soil", hair="night", shirt="teal", legs="wood", worn=None, apron="bark", tall=.2,
                      wide=1.2, shoulders=1.2, stride=30, wear=("bib", "boots"), hairdo="curls"),
    # Lio the innkeeper: a long dress and a shawl, and small neat steps.
    "innkeeper": dict(skin="skin", hair="berry", shirt="plum", legs="coal", worn="bun", tall=.3, wide=.95,
                      stride=20, arms=1, wear=("dress", "shawl"), sash="berry"),
    # Nell the scholar: a little stooped, in a scholar's gown.
    "scholar": dict(skin="tan", hair="stone", shirt="blue", legs="soil", worn=None, tall=-.3, wide=.9,
                    shoulders=.85, stride=24, arms=1, lean=10, wear=("coat",), hairdo="bald", beard="stone"),
    # Osk the fisher: thick-set, in an oilskin and a rain hat.
    "fisher": dict(skin="tan", hair="straw", shirt="gold", legs="gold", worn="sou'wester", beard="straw", tall=-.4,
                   wide=1.25, shoulders=1.15, stride=26, wear=("coat", "boots"), boots="sea"),
    # The visitors from the other islands.
    "netmaker": dict(skin="soil", hair="coal", shirt="snow", legs="sea", worn="band", hat="sea", tall=1, wide=.9,
                     stride=40, arms=2.4, wear=("striped", "shorts"), boots="wood"),
    "diver": dict(skin="skin", hair="straw", shirt="teal", legs="teal", worn="goggles", tall=.8, head=.95, wide=.85,
                  stride=38, wear=("shorts",), hairdo="tail", sash="teal"),
    "herbalist": dict(skin="tan", hair="berry", shirt="moss", legs="leaf", worn="flower", tall=-.7, wide=.95,
                      stride=24, lean=4, wear=("dress", "shawl"), sash="straw", hairdo="long"),
    "woodcutter": dict(skin="skin", hair="bark", shirt="red", legs="night", worn="beanie", hat="moss", beard="bark",
                       tall=1.8, wide=1.3, shoulders=1.35, stride=34, arms=1.4, wear=("striped", "boots")),
    "merchant": dict(skin="soil", hair="coal", shirt="ember", legs="gold", worn="wrap", hat="sky+1", tall=1.7, head=.94,
                     wide=.9, stride=26, lean=-3, wear=("dress", "sash"), sash="sky"),
    "potter": dict(skin="tan", hair="stone", shirt="sand", legs="tan", worn="band", hat="ember", apron="soil", beard="stone",
                   tall=-1.2, wide=1.3, stride=20, arms=1, lean=-4, wear=("belly",), hairdo="bald"),
    "skier": dict(skin="skin", hair="straw", shirt="sky", legs="blue", worn="beanie", hat="blue", tall=2.2, head=.95, wide=1.15,
                  shoulders=1.2, stride=44, arms=2.6, lean=8, wear=("coat", "boots"), boots="snow"),
    "weaver": dict(skin="skin", hair="ember", shirt="berry", legs="plum", worn="scarf", hat="gold", tall=-.2, wide=1,
                   stride=24, wear=("skirt", "shawl"), sash="gold", shins="snow", hairdo="plaits"),
    "smelter": dict(skin="tan", hair="coal", shirt="steel", legs="bark", worn="goggles", apron="bark", beard="coal",
                    tall=.2, wide=1.3, shoulders=1.4, stride=28, arms=1.2, wear=("boots", "sash"), sash="ember"),
    # Ilse the trapper, found snowed in on Frostcap: wrapped up in a fur-trimmed coat, boots and a hood.
    "trapper": dict(skin="skin", hair="soil", shirt="bark", legs="wood", worn="beanie", hat="snow", tall=.5, wide=1.1,
                    stride=32, arms=1.6, wear=("coat", "boots"), boots="soil", hairdo="plaits"),
}
for name, look in LOOKS.items():
    head(name, draw=head_painter(look))
    body(name, draw=body_painter(look))

#: A whole figure facing the lower left, as large as a resident, standing on the origin. A clients row names its cell.
CLIENTS = GAME.sheet(AUTO, "clients", cell=(32, 32), origin=(16, 30), columns=8)
GAME.animation(32, "RESGAME_SEB_CLIENT_FACE", lines=[CLIENTS[0]])

CLIENT_LOOKS = {
    "villager": dict(skin="skin", hair="soil", shirt="leaf", legs="tan", worn=None, tall=-.8, wide=1.2,
                     wear=("skirt",), shins="plaster", hairdo="curls"),
    "clerk": dict(skin="tan", hair="night", shirt="gold", legs="plum", worn="band", tall=1.6, wide=.85,
                  shoulders=.9, wear=("coat",)),
    "rower": dict(skin="skin", hair="straw", shirt="sky", legs="wood", worn="hat", wide=1.2, shoulders=1.3,
                  beard="straw"),
    "swimmer": dict(skin="tan", hair="wood", shirt="skin", legs="sea", worn=None, hairdo="tail", sash="sea"),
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
