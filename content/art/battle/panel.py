"""The marks of the battle screen: where a command aims, the back of a damage number, the aura, the menu icons, and
what the stage shows of ailments, a defeated creature and a dropped bag."""
from tools.content.art import *

# Over an enemy that a command aims at, drawn at its feet.
BATTLE.animation(0, "RESBATTLE_SEB_SELECT_POINT", size=(16, 8), origin="top", frames=4, hold=3)
# Over a companion that a command aims at, drawn over its head.
BATTLE.animation(1, "RESBATTLE_SEB_SELECT_PLAYER", size=(12, 10), origin="bottom", frames=4, hold=3)
# Behind a damage number: a burst, then its fading.
BATTLE.animation(2, "RESBATTLE_SEB_DAMAGE_BACK", size=(32, 16), origin="centre", frames=["burst", "fade"])
# A flickering glow under a creature whose aura is on; its origin is the creature's feet.
BATTLE.animation(3, "RESBATTLE_SEB_AURA", size=(40, 48), origin="bottom", frames=4, hold=2)
# The icons of the command rows: fight, change, items, (unused), attack, skill, guard.
BATTLE.animation(4, "RESBATTLE_SEB_MENU_ICON", size=(14, 14),
                 frames=["fight", "change", "items", "spare", "attack", "skill", "guard"])

# The blinking mark that asks for a key under the telops.
COM.animation(56, "RESCOM_SEB_PUSHBLINK_2", size=(10, 8), frames=2, hold=8)
# The bag that a defeated creature leaves behind.
GAME.animation(54, "RESGAME_SEB_CASKET_BAG", size=(16, 16), origin="bottom")

# The marks of the ailments over a creature: paralysis, confusion, sleep and poison.
EFFECT.animation(11, "RESEFFECT_SEB_PARALYSIS", size=(16, 16), origin="centre", frames=4, hold=2)
EFFECT.animation(12, "RESEFFECT_SEB_CONFUSION", size=(20, 12), origin="bottom", frames=4, hold=2)
EFFECT.animation(13, "RESEFFECT_SEB_SLEEP", size=(16, 16), origin="bottom", frames=4, hold=3)
EFFECT.animation(14, "RESEFFECT_SEB_POISON", size=(16, 16), origin="bottom", frames=4, hold=2)
# The smoke behind a defeated creature as it flies off the stage.
EFFECT.animation(16, "RESEFFECT_SEB_FLYING_SMOKE", size=(24, 16), origin="centre", frames=4, hold=2)
