"""Items that are used up. The player holds at most 99 of each."""
from tools.content.schemas.common import ELEMENTS, Bounds, Cost, ShopRank, given
from tools.content.tables import *

#: The ..._up kinds raise a companion for good, and `slot_up` gives it another slot for equipment.
KINDS = """heal_hp heal_mp revive cure_poison cure_confusion cure_paralysis bait heal_all_hp heal_all_mp hp_up mp_up
           attack_up defence_up speed_up wits_up level_up slot_up""".split()
BATTLE_ONLY = KINDS[KINDS.index("cure_poison"):KINDS.index("hp_up")]
NEVER_IN_BATTLE = KINDS[KINDS.index("hp_up"):]

consumables = Table("consumables", ids=DENSE, fixed={"ITEM_LOTTERY_FALLBACK": 0}, columns=dict(
    name=Text(),
    use=Enum(["anywhere", "battle", "outside_battle"], default="anywhere"),
    icon=CellRef(art.COM, "item_icons"),
    at_start=Int(0, 99, default=0),  # Held in a new game.
    shop_rank=ShopRank(),
    effect=Ref("skill_effects", none=-1),  # Shown in battle. Bait is thrown instead.
    kind=Enum(KINDS),
    # What it heals or adds. Bait adds this to the percent chance of a capture, and five times this for its element.
    amount=Bounds(default=[0, 0]),
    bait_element=Enum(ELEMENTS, default="none"),  # Creatures of this element also eat it more readily.
    unused=List(List(Int()), size=0, default=[]),
    recipe=Cost(),  # The points for which the leader makes one. Without any it cannot be made.
    price=Int(0, default=0),  # In money; the shop buys it back at a fifth. The lottery only gives what has a price.
    description=Text(),
))


@consumables.row_rule
def it_is_used_where_it_works(row, content):
    if row.kind.name in BATTLE_ONLY and row.use.name != "battle":
        yield row.fault("use", f'{row.kind.name} works only in battle: write use = "battle"')
    if row.kind.name in NEVER_IN_BATTLE and row.use.name != "outside_battle":
        yield row.fault("use", f'{row.kind.name} does not work in battle: write use = "outside_battle"')
    if row.use.name != "outside_battle" and row.kind.name != "bait" and row.effect == -1:
        yield row.fault("effect", "an item for battle needs an effect")
    if row.shop_rank >= 0 and row.price < 1:
        yield row.fault("price", "what the shop sells needs a price")


#: The kinds whose `amount` is what they heal, add or restore.
AMOUNTED = {"heal_hp", "heal_mp", "revive", "bait", "heal_all_hp", "heal_all_mp", *NEVER_IN_BATTLE}


@consumables.row_rule
def it_has_an_effect(row, content):
    if row.kind.name in AMOUNTED and max(row.amount.least, row.amount.most) < 1:
        yield row.fault("amount", f"an item of the kind {row.kind.name} needs an amount above 0")
    if row.id == consumables.fixed["ITEM_LOTTERY_FALLBACK"] and row.price < 1:
        yield row.fault("price", "the lottery falls back on this item, and gives only what has a price")


@consumables.rule
def every_item_can_be_had(rows, content):
    had = given(content, "item")
    for row in rows:
        if row.at_start < 1 and row.shop_rank < 0 and row.id not in had:
            yield row.fault(None, "nothing gives it: no research, event, course, creature's drop or shop")
