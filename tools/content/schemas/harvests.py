"""What a cell yields: a small loot table with an icon."""
from tools.content.tables import *

GOODS = ["food", "wood", "ore"]

harvests = Table("harvests", ids=DENSE, columns=dict(
    name=Text(),
    icon=CellRef(art.GAME, "harvest_icons"),
    loot=List(Counted(goods=Bits(GOODS), chance=Int(1, 100), least=Int(1), most=Int(1)), size=(1, None)),
    price=Int(0),
    category=Enum(GOODS),
))


@harvests.row_rule
def loot_yields_something(row, content):
    for loot in row.loot:
        if not loot.goods:
            yield row.fault("loot", "a loot row names at least one of the goods")
        if loot.least > loot.most:
            yield row.fault("loot", f"least ({loot.least}) is above most ({loot.most})")
