"""Every archive that the game opens. "language.dat" is not among them: the game ships without language packs."""
from .packs import Archive

TWO_DIGITS, PLAIN = "{:02}", "{}"
# Decoded when first drawn: much of these archives is drawn only in some menus, battles or stretches of the game, and
# their pictures would otherwise lie decoded in memory from the start. The island's cells stay as they are, since they
# are packed into atlases at loading.
ON_DEMAND = ",bin"

# The read-only records, in the order of their ids.
XLS = Archive("xls", "RESXLS_")
COM = Archive("com", "RESCOM_SEB_", options=ON_DEMAND)
CHIP = Archive("chip", "RESCHIP_SEB_")
MAP = Archive("map", "RESMAP_")
TITLE = Archive("title", "RESTITLE_SEB_")
SOUND = Archive("sound", "RESSND_")
GAME = Archive("game", "RESGAME_SEB_", options=ON_DEMAND)
EVENT = Archive("event", "RESEVENT_", PLAIN)
VEHICLE = Archive("vehicle", "RESVEHICLE_SEB_")
BODY = Archive("body", "RESBODY_SEB_", first_page=110)
EFFECT = Archive("effect", "RESEFFECT_SEB_", options=ON_DEMAND)
HEAD = Archive("head", "RESHEAD_SEB_")
ENEMY = Archive("enemy", "RESENEMY_SEB_", first_page=300, options=ON_DEMAND)
BATTLE_FAR = Archive("battle_far", "RESFAR_", TWO_DIGITS)
BATTLE_GROUND = Archive("battle_ground", "RESGROUND_", TWO_DIGITS)
BATTLE_LEFT = Archive("battle_left", "RESLEFT_", TWO_DIGITS)
BATTLE_NEAR = Archive("battle_near", "RESNEAR_", TWO_DIGITS)
BATTLE = Archive("battle", "RESBATTLE_")
WORLD_CHIP = Archive("worldchip", "RESWORLDCHIP_SEB_", options=ON_DEMAND)
WORLD_MAP = Archive("worldmap", "RESWORLDMAP_")
SEARCH_BACK = Archive("search_back", "RESSEARCHBACK_", TWO_DIGITS)
SKILL = Archive("skill", "RESSKILL_")
WINDOW_ITEM = Archive("windowitem", "RESWINDOW_", options=ON_DEMAND)
MOKIRAN = Archive("mokiran", "RESMOKIRAN_SEB_", options=ON_DEMAND)
BANNER = Archive("banner", "RESBANNER_")
LINEUP = Archive("lineup", "RESLINEUP_SEB_")
INSTALL_BONUS = Archive("install_bonus", "RESINSTALL_SEB_", options=ON_DEMAND)

# Files that are read by name.
SYSTEM = Archive("system", "RESSYSTEM_")
LOAD = Archive("load", "RESLOAD_SEB_")
FRIEND = Archive("friend", "RESFRIEND_SEB_")
# The host reads this one before the key is set, and lets its images expire: "bin" lets them come back.
VOMELLIB = Archive("vomellib", "RESLIB_SEB_", coded=False, options=",bin", namespace="vomel")

ARCHIVES = {archive.name: archive for archive in list(globals().values()) if isinstance(archive, Archive)}
