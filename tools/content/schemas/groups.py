"""The creatures met together in one battle, and the scenery of battles."""
from tools.content.tables import *

#: Each is { talk = "boss_taunt", member = 0 }: `member` is the index of the row of `members` who speaks, or the leader.
SPEECHES = List(Counted(talk=Ref("talks"), member=Int(-1, default=-1)), default=[])

groups = Table("groups", ids=DENSE, columns=dict(
    # An event battle is always fought on the battle screen. Its creatures never run away, and cannot be captured.
    event_battle=Flag(default=False),
    boss_music=Flag(default=False),
    members=List(Counted(species=Ref("species"), least=Int(0, default=1), most=Int(1, default=1)), size=(1, None)),
    leader=Ref("species", none=-1),  # Seen on the course before the battle; otherwise the first member.
    opening=SPEECHES,  # Only at the first meeting.
    closing=SPEECHES,
))


@groups.row_rule
def somebody_turns_up(row, content):
    if not any(member.least for member in row.members):
        yield row.fault("members", "some member needs a `least` of 1, or the battle may have no enemy")
    if any(member.least > member.most for member in row.members):
        yield row.fault("members", "least is above most")
    for column in ("opening", "closing"):
        for speech in getattr(row, column):
            if speech.member >= len(row.members) or speech.member >= 0 and not row.members[speech.member].least:
                yield row.fault(column, f"member {speech.member} is not sure to be there")


#: The id is the kind of scenery. Creatures cast no shadow at the waterside, at sea or in the sky.
STAGES = "GRASSLAND WATER_SIDE BEACH SNOW MARSH MOUNTAIN JUNGLE DESERT VOLCANO CAVE PIRATE COLOSSEUM SEA SKY".split()

#: content/art/battle/stages.py says what the layers are.
stages = Table("stages", ids=DENSE, fixed={f"STAGE_{name}": number for number, name in enumerate(STAGES)}, columns=dict(
    far=SetRef(art.BATTLE_FAR, none=-1),
    ground=SetRef(art.BATTLE_GROUND),
    near=SetRef(art.BATTLE_NEAR, none=-1),
    left=SetRef(art.BATTLE_LEFT, none=-1),
))
