"""What stands along a course and on an area of the island view. Objects stand on their point, at the bottom centre."""
from tools.content.art import *

# The things that the party breaks, digs up or rests at; the expedition also sinks the buried one into the ground.
GAME.animation(28, "RESGAME_SEB_SEARCH_OBJ", size=(24, 24), origin="bottom",
               frames=["rock", "wood", "buried", "grow", "heal_spot", "grass", "cave"])
# A casket, and one of wood; they open over their frames.
GAME.animation(26, "RESGAME_SEB_CASKET", size=(16, 16), origin="bottom", frames=3)
GAME.animation(35, "RESGAME_SEB_WOOD_CASKET", size=(16, 16), origin="bottom", frames=3)
# A mystery mark: each event shows one of its frames, drawn at random.
GAME.animation(30, "RESGAME_SEB_NAZO_ICON", size=(12, 12), origin="bottom", frames=4)
# Over a resident held captive on an area of the island, and beside a creature that waits on one.
GAME.animation(50, "RESGAME_SEB_HELP_MARK", size=(12, 12), origin="bottom", frames=2, hold=4)
GAME.animation(51, "RESGAME_SEB_CREATURE_MARK", size=(12, 12), origin="bottom", frames=2, hold=4)

# The trophies, from their top left corner. Cell 0 is the lock that stands for every trophy not yet won.
TROPHIES = COM.sheet(AUTO, "trophy_icons", cell=(24, 24), columns=8)
COM.animation(65, "RESCOM_SEB_TROPHY_ICON", lines=[TROPHIES[0]])
for name in ["locked", "first_catch", "rich", "explorer"]:
    TROPHIES.cell(name)

# The gauge of an island's cleared areas: a full mark for each fifth, and a half for a tenth left over.
EFFECT.animation(18, "RESEFFECT_SEB_CLEAR_MARK", size=(10, 7), frames=["full", "half"])
# The mascot, met on a course before it is freed; once freed it stands as it does in the menus.
MOKIRAN.animation(2, "RESMOKIRAN_SEB_TRAPPED", size=(24, 28), origin="bottom", frames=2, hold=6)

# The scenery of courses: a set's images are a course's backdrop, and a set's animations its scenery, which on
# set 1 bobs on the water.
SEARCH_BACK.set(0, "meadow").image(0, "meadow_back", size=(240, 120))
SEARCH_BACK.set(1, "shore").image(0, "shore_back", size=(240, 120))

# The expedition's panel. The supply truck rolls behind the leader once the party carries one.
GAME.animation(33, "RESGAME_SEB_TRUCK", size=(24, 16), origin="bottom", frames=2, hold=3)
# The progress gauge along the panel's foot, and the hunger meter at its left: part 0 whole, the others cut from below.
GAME.animation(22, "RESGAME_SEB_CAPTURE_GAUGE", size=(240, 6))
GAME.animation(42, "RESGAME_SEB_HUNGRY_METER", size=(16, 16))
# The flag planted where a course is cleared.
GAME.animation(31, "RESGAME_SEB_FLAG", size=(16, 24), origin="bottom", frames=4, hold=2)
# The smoke in which creatures and caskets appear; the hits of breaking, the big one last; a rushing creature's dust.
EFFECT.animation(1, "RESEFFECT_SEB_CHANGE_SMOKE", size=(80, 60), origin="centre", frames=6, hold=2)
EFFECT.animation(2, "RESEFFECT_SEB_SEARCH_HIT", size=(16, 16), origin="centre", frames=4)
EFFECT.animation(4, "RESEFFECT_SEB_SEARCH_BIG_HIT", size=(32, 32), origin="centre", frames=6)
EFFECT.animation(5, "RESEFFECT_SEB_SEARCH_DASH_LEFT", size=(16, 12), origin="bottom", frames=4)
EFFECT.animation(6, "RESEFFECT_SEB_SEARCH_DASH_RIGHT", size=(16, 12), origin="bottom", frames=4)
