"""Which creature animation a fighter plays for each action, on either side of a battle."""
from tools.content.tables import *

NAMES = """WAIT ATTACK DAMAGE ESCAPE CRITICAL_DAMAGE CRITICAL_ATTACK DEFENCE EVADE EAT CHANGE_FORWARD SKILL
           REVERSE_WAIT TURN"""
IDS = {f"MOTION_{name}": number for number, name in enumerate(NAMES.split())}
SIDES = ["player", "enemy"]

motions = Table("motions", ids=DENSE, fixed=IDS, columns={side: AnimationRef(art.ENEMY) for side in SIDES})

#: An attack lands on its cue, and a fighter who leaves takes a step on each: without one the battle waits for ever.
CUED = [IDS[f"MOTION_{name}"] for name in ("ATTACK", "CRITICAL_ATTACK", "ESCAPE", "CHANGE_FORWARD")]


@motions.row_rule
def cues_are_there(row, content):
    for side in SIDES:
        animation = getattr(row, side).target
        if animation and row.id in CUED and not animation.cues(0):
            yield row.fault(side, f"{animation.name} ({animation.where}) needs a CUE on line 0")
        if animation and row.id == IDS["MOTION_ATTACK"] and len(animation.lines) < 2:
            yield row.fault(side, f"{animation.name} ({animation.where}) needs a line 1")
