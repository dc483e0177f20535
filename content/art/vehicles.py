"""Vehicles. Every origin is the middle of the vehicle on the ground or the water; the game lifts what flies.

The directions are those of the island: up is the upper right, right the lower right, down the lower left and left the
upper left. A row of the vehicles table names its animation, whose frames depend on its kind.
"""
from content.art.vehicle_models import (air_taxi_model, balloon_model, bus_model, coach_model, express_model,
                                         helicopter_model, lifted, mascot_bird, sloop_model, train_model, view)
from tools.content.art import *

DIRECTIONS = ["up", "right", "down", "left"]


def ship(name, draw=None):
    return VEHICLE.animation(AUTO, name, size=(60, 56), origin=(30, 40), frames=DIRECTIONS, draw=draw)


def wheeled(name, draw=None):
    """A car or a train, shown at this size on the chart too: two jolts heading up, then two heading down."""
    return VEHICLE.animation(AUTO, name, size=(36, 32), origin=(18, 22), draw=draw,
                             frames=["up", "up_jolt", "down", "down_jolt"])


def helicopter(name, draw=None):
    """Two turns of the rotor, facing down. Its origin is under the skids."""
    return VEHICLE.animation(AUTO, name, size=(56, 44), origin=(28, 36), frames=2, draw=draw)


def flying(archive, index, name, sprites, shadow):
    """The game draws line 0, the shadow, on the ground and line 1 in the air."""
    picture = Picture(shadow).ellipse(0, 0, *shadow, "shadow")
    archive.animation(index, name, lines=[Sprites(1, shadow, "centre", picture), list(sprites)])
    return sprites


ship("sloop", draw=lambda way: render(view(sloop_model(), way)))
WHEELED = {"up": ("up", 0), "up_jolt": ("up", 1), "down": ("down", 0), "down_jolt": ("down", 1)}
wheeled("bus", draw=lambda frame: render(view(bus_model(WHEELED[frame][1]), WHEELED[frame][0]).scale(.8)))
wheeled("train", draw=lambda frame: render(view(train_model(WHEELED[frame][1]), WHEELED[frame][0]).scale(.8)))
helicopter("helicopter", draw=lambda turn: render(helicopter_model(45 * turn).turn(-20)))
# The better models that an island's service grows into: a coach, an express engine and an air taxi.
wheeled("coach", draw=lambda frame: render(view(coach_model(WHEELED[frame][1]), WHEELED[frame][0]).scale(.8)))
wheeled("express", draw=lambda frame: render(view(express_model(WHEELED[frame][1]), WHEELED[frame][0]).scale(.8)))
helicopter("air_taxi", draw=lambda turn: render(air_taxi_model(40 * turn).turn(-20)))
#: The rim of the basket is 8 pixels above the origin. The rider's head fills the 20 pixels above that, 24 wide.
BALLOON = flying(VEHICLE, AUTO, "balloon", Sprites(1, size=(44, 72), origin=(22, 68),
                                                   draw=lambda: lifted(render(balloon_model().turn(-20)))), shadow=(20, 8))
# The winged mascot in flight, with the leader on its back.
VEHICLE.animation(AUTO, "flier", size=(44, 40), origin=(22, 34), frames=DIRECTIONS,
                  draw=lambda way: render(view(mascot_bird(10, rider=True), way).scale(.9)))

# ---- The same kinds in small, for the chart, where a cell is 20 pixels wide.

GAME.animation(47, "RESGAME_SEB_MAP_SHIP", size=(20, 20), origin=(10, 16), frames=["leftwards", "rightwards"],
               draw=lambda way: lifted(render(view(sloop_model(), "left" if way == "leftwards" else "right").scale(.4))))
#: Two turns of the rotor.
MINI_HELI = flying(GAME, 37, "RESGAME_SEB_MINI_HELI_RIGHT",
                   Sprites(2, size=(20, 16), origin=(10, 14),
                           draw=lambda turn: lifted(render(helicopter_model(45 * turn).turn(-90).scale(.33)))), shadow=(10, 4))
GAME.mirrored(38, "RESGAME_SEB_MINI_HELI_LEFT", of=GAME.at(37))
MINI_BALLOON = flying(GAME, 48, "RESGAME_SEB_MINI_BALLOON",
                      Sprites(1, size=(16, 24), origin=(8, 23), draw=lambda: lifted(render(balloon_model().scale(.32)))),
                      shadow=(8, 4))
GAME.animation(59, "RESGAME_SEB_MINI_VOMEL", size=(20, 18), origin=(10, 16), frames=["away", "towards"],
               draw=lambda way: lifted(render(view(mascot_bird(15), "up" if way == "away" else "down").scale(.5))))
