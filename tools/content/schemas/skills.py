"""What creatures can do in battle for MP, and when they learn it."""
from tools.content.schemas.common import ELEMENTS, Bounds
from tools.content.tables import *

#: Attacks, ailments and the ..._down kinds aim at the other side, and the rest at the user's own.
KINDS = """attack heal revive cure_poison cure_confusion cure_paralysis wake poison confuse paralyse sleep attack_up
           defence_up speed_up attack_down defence_down speed_down cure_all aura_up""".split()
RACIAL_LEVELS = 5

skills = Table("skills", ids=DENSE, columns=dict(
    name=Text(),
    kind=Enum(KINDS),
    targets=Enum(["one", "all"], default="one"),
    element=Enum(ELEMENTS, default="none"),  # Of an attack.
    # Of an attack or a heal, to which the user's wits add; the HP of a revival; the turns of an ailment; or the points
    # of a change.
    power=Bounds(default=[0, 0]),
    mp=Int(0),
    effect=Ref("skill_effects"),  # The skill works when this has ended.
    accuracy=Int(0, 100, default=100),  # In percent.
    description=Text(),
))


class Lessons(List):
    """One list for each racial level, written once: [level, skill], or [level, skill, lowest racial level]."""

    def __init__(self):
        racial_level = Int(0, RACIAL_LEVELS - 1, default=0)
        super().__init__(Record(level=Int(1, 99), skill=Ref("skills"), racial_level=racial_level))

    def fields(self, value):
        fields = [RACIAL_LEVELS]
        for racial_level in range(RACIAL_LEVELS):
            lessons = [lesson for lesson in value if lesson.racial_level <= racial_level]
            fields += [len(lessons), *(field for lesson in lessons for field in (2, lesson.level, int(lesson.skill)))]
        return fields


#: A creature's racial level, from 0 to 4, is drawn when it is met; areas of a higher level give higher ones.
skill_groups = Table("skill_groups", ids=AUTO, columns=dict(learns=Lessons()))


#: Of these the power is a number of turns, and a skill that lasts no turn does nothing.
AILMENTS = {"poison", "confuse", "paralyse", "sleep"}


@skills.row_rule
def a_skill_does_something(row, content):
    if not row.description.strip():
        yield row.fault("description", "the skill book and the battle show it: write what the skill does")
    kind = row.kind.name
    if kind in {"attack", "heal", "revive", "attack_up", "defence_up", "speed_up", "attack_down", "defence_down",
                "speed_down", "aura_up"} | AILMENTS and max(row.power.least, row.power.most) < 1:
        yield row.fault("power", f"a skill of the kind {kind} needs a power above 0")
