"""The scripts that show a skill, a battle item or a weapon's hit. Each becomes a file of "skill.dat"."""
from tools.content.art.checks import HIT_LINE
from tools.content.schemas.common import ELEMENTS
from tools.content.tables import *

EFFECT = AnimationRef(art.EFFECT)
POINT = Record(x=Short(), y=Short())
MOVE = dict(frames=Int(1), start=POINT)

SCRIPT = List(Command({
    "sprite": (0, dict(effect=EFFECT, x=Short(default=0), y=Short(default=0))),
    "wait": (1, dict(frames=Int(1))),
    "slide": (2, dict(effect=EFFECT, frame=Int(0), **MOVE, end=POINT)),
    "flash": (3, {}),
    "move": (4, dict(effect=EFFECT, **MOVE, end=POINT)),
    "curve": (5, dict(effect=EFFECT, **MOVE, control=POINT, end=POINT)),
}), size=(1, None))

#: 0 plays over the leader of a group with boss music as it falls, 1 to 6 are the plain hits of the elements,
#: and 11 is a critical hit.
FIXED = {"EFFECT_LEADER_DOWN": 0, "EFFECT_CRITICAL": 11,
         **{f"EFFECT_HIT_{element.upper()}": 1 + number for number, element in enumerate(ELEMENTS)}}

skill_effects = Table("skill_effects", ids=DENSE, fixed=FIXED, columns=dict(
    script=SCRIPT,  # Places are in pixels from the target's feet. Everything up to a wait starts at once.
    hits=Unwritten(Flag(default=True)),
))


@skill_effects.row_rule
def a_hit_lands(row, content):
    """The target flashes when a plain sprite shows its hit marker, and at no other time."""
    sprites = [command.effect.target for command in row.script if command.do.name == "sprite"]
    if row.hits and all(sprite and not sprite.cues(HIT_LINE) for sprite in sprites):
        yield row.fault("script", 'needs a "sprite" whose effect has a CUE on line 1, or hits = false')


@skill_effects.output(art.SKILL)
def files(rows, content):
    scripts = {f"effect{row.id}.txt": ",".join(map(str, SCRIPT.fields(row.script))) for row in rows}
    return {"list.inf": "\n".join(scripts), **scripts}
