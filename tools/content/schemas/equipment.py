"""Weapons and accessories. A creature has 1 to 5 slots, and wears one weapon at most."""
from tools.content.schemas.common import ELEMENTS, Maybe, ShopRank, given
from tools.content.tables import *

BONUSES = ["hp", "mp", "attack", "defence", "speed", "work", "wits"]

equipment = Table("equipment", ids=DENSE, fixed={"EQUIP_LOTTERY_FALLBACK": 0}, columns=dict(
    name=Text(),
    icon=CellRef(art.COM, "equipment_icons"),
    kind=Enum(["weapon", "accessory"]),
    # The slots that it takes, and how often the smith can strengthen it. Each time frees a slot, down to one, and adds
    # 3 to each bonus (a tenth, from 40 up).
    slots=Int(0, 5, default=1),
    shop_rank=ShopRank(),
    bonus=Counted({bonus: Int(default=0) for bonus in BONUSES}, default={}),
    resists=Maybe(Counted(element=Enum(ELEMENTS), percent=Int(1, 100))),  # Lessens damage of that element.
    critical=Int(0, 100, default=0),  # Added to the chance of a critical hit.
    skill=Ref("skills", none=-1),  # Known while it is worn.
    element=Enum({"wearer": -1, **{name: i for i, name in enumerate(ELEMENTS)}}, default="wearer"),  # Of a weapon.
    hit_effect=Ref("skill_effects", none=-1),  # Of a weapon, in place of the element's.
    # What combining it uses up, such as [["equipment", "claw", 2], ["medals", 3]], and what that makes.
    ingredients=List(Command({"equipment": (0, dict(piece=Ref("equipment"), count=Int(1, 99))),
                              "medals": (1, dict(count=Int(1)))}), default=[]),
    combines_into=Ref("equipment", none=-1),
    price=Maybe(Counted(currency=Enum(["money", "medals"]), amount=Int(1))),  # The shop buys it back at a twentieth.
    description=Text(),  # <HP> <MP> <attack> <defence> <speed> <work> <wise> show the bonuses as strengthened.
    hits_all=Flag(default=False, yes=1),  # A weapon's plain attack hits the whole side.
))


@equipment.row_rule
def columns_agree(row, content):
    if row.shop_rank >= 0 and not row.price:
        yield row.fault("price", "what the shop sells needs a price")
    if bool(row.ingredients) != (row.combines_into != -1):
        yield row.fault("combines_into", "ingredients and combines_into go together")
    if row.kind.name != "weapon" and (row.element != -1 or row.hit_effect != -1 or row.hits_all):
        yield row.fault("kind", "only a weapon has an element, a hit_effect or hits_all")
    if row.hit_effect.target and not row.hit_effect.target.hits:
        yield row.fault("hit_effect", f"{row.hit_effect.name} never lands a hit")


@equipment.row_rule
def combining_makes_something_else(row, content):
    if row.combines_into == row.id:
        yield row.fault("combines_into", "combining a piece must make another piece")
    if row.ingredients and not any(part.do.name == "equipment" for part in row.ingredients):
        yield row.fault("ingredients", "combining uses up at least one piece of equipment")
    if row.id == equipment.fixed["EQUIP_LOTTERY_FALLBACK"] and not row.price:
        yield row.fault("price", "the lottery falls back on this piece, and gives only what has a price")


@equipment.rule
def every_piece_can_be_had(rows, content):
    had = given(content, "equipment") | {int(row.combines_into) for row in rows if row.combines_into != -1}
    for row in rows:
        if row.shop_rank < 0 and row.id not in had:
            yield row.fault(None, "nothing gives it: no research, event, course, creature's drop, shop or combination")
