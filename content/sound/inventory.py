"""The sounds that the code asks for. Other modules of this folder compose them; until then they are silent."""
from tools.content.sound import *

sound(0, "RESSND_BGM_BATTLE_BOSS", LOOP)
sound(1, "RESSND_BGM_BATTLE_NORMAL", LOOP)
sound(2, "RESSND_BGM_BATLLE_INTRO", INTRO)  # Leads into a battle's tune.
sound(3, "RESSND_BGM_MAIN", LOOP)
sound(4, "RESSND_BGM_MAIN_NIGHT", LOOP)
sound(5, "RESSND_BGM_TITLE_MAE", INTRO)  # Leads into the title's tune.
sound(6, "RESSND_BGM_TITLE_USHIRO", LOOP)  # The title's tune.
sound(7, "RESSND_BGM_UKIUKI", LOOP)  # A cheerful tune.
sound(8, "RESSND_SE_01", EFFECT)
sound(9, "RESSND_SE_ATTACK_ENEMY", EFFECT)
sound(10, "RESSND_SE_ATTACK_HERO", EFFECT)
sound(11, "RESSND_SE_CONSTRUCT_A", EFFECT)
sound(12, "RESSND_SE_CONSTRUCT_B", EFFECT)
sound(13, "RESSND_SE_DRUM_ROLL", EFFECT)
sound(14, "RESSND_SE_KANASHIMI", EFFECT)  # Sorrow.
sound(15, "RESSND_SE_KIRAN", EFFECT)  # A sparkle.
sound(16, "RESSND_SE_LVUP", EFFECT)
sound(17, "RESSND_SE_PINGPONG", EFFECT)  # A two-note chime.
sound(18, "RESSND_SE_RUNAWAY", EFFECT)
sound(19, "RESSND_SE_YOROKOBI", EFFECT)  # Joy.
sound(20, "RESSND_SE_WIN", EFFECT)
sound(21, "RESSND_SE_MORNING", EFFECT)
sound(22, "RESSND_SE_NIGHT", EFFECT)
sound(23, "RESSND_SE_DAMAGE", EFFECT)
sound(24, "RESSND_SE_DEATH", EFFECT)
sound(25, "RESSND_BGM_MAIN_INTORO", INTRO)  # Leads into the island's tune.
sound(26, "RESSND_SE_SECCHI", EFFECT)  # Something is put in place.
sound(27, "RESSND_SE_DESTRUCT", EFFECT)
sound(28, "RESSND_SE_AURA", EFFECT)
sound(29, "RESSND_SE_PERFECT", EFFECT)
sound(30, "RESSND_SE_MAGIC", EFFECT)
sound(31, "RESSND_SE_HEAL", EFFECT)
sound(32, "RESSND_SE_SLASH", EFFECT)
sound(33, "RESSND_SE_WAVE", EFFECT)
sound(34, "RESSND_SE_SMOKE", EFFECT)
