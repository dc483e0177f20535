"""Whatever can stand on a cell of an island: terrain, plants and buildings."""
from tools.content.schemas.common import ShopRank, frames_fault
from tools.content.tables import *

KINDS = [
    "nature",  # Ground, rocks and plants; it is watered rather than hammered when built.
    "home",  # A resident lives and rests here.
    "hotel",  # Tired guests stay the night.
    "farm",
    "shop",  # Residents stock it with harvests.
    "sight",
    "road",  # Joins its neighbours.
    "bridge",
    "creature_house",  # A companion lives and heals here.
    "dynamo",
    "food_store",  # Residents bring food here,
    "wood_store",  # and wood here.
    "mine",
    "research",  # Research needs one.
    "wharf", "heliport", "bus_stop", "station",  # Where each kind of vehicle brings guests.
    "cliff",  # Only draws the sides of raised cells.
    "beach", "sea", "river",
    "dojo",  # Companions train here under a master.
    "facility",
    "fruit_tree", "timber_tree", "soil",  # These grow through four frames as they are worked.
    "rail", "paved_road",  # Like a station, these show as sea until events open them.
    "lottery", "medal_exchange", "item_shop",  # Shops that open a menu; the keeper lives there.
    "built_bridge",  # Stands at height level 2, over water.
    "pirate_ship",
    "open_water",  # Drawn as the sea: the water away from the shore.
    "wood_store_2", "food_store_2",  # As the stores above.
]

#: Somebody lives in these.
HOUSES = ["home", "creature_house", "lottery", "medal_exchange", "item_shop"]

#: The frames that the game addresses; content/art/cells/layout.py says what they show.
FRAMES = {"sea": 2, "beach": 25, "river": 16, "road": 16, "cliff": 6, "fruit_tree": 4, "timber_tree": 4, "soil": 4}
#: The models that glow at night, and the line of their animation that places the light.
LIGHT_LINES = {35: 1, 95: 2}

chip_models = Table("chip_models", ids=SPARSE, fixed={"CHIP_TORCH": 35, "CHIP_BONFIRE": 95}, columns=dict(
    name=Text(),
    tab=Enum(["facilities", "buildings", "nature"], default="nature"),  # Of the build menu.
    order=Int(default=0),  # Within its tab, the lowest first.
    kind=Enum(KINDS),
    cliff=Ref("chip_models", default="cliff", high=127),  # The model that draws its sides when it is raised.
    art=AnimationRef(art.CHIP),
    walk_cost=Int(0, default=2),  # Stamina for each step through it; routes prefer cheap cells. 0 counts as 2.
    icon=FrameRef(art.COM, "build_icon", default="building"),  # Among an expedition's finds.
    removal_tool=Flag(default=False),  # The one entry of the build menu that demolishes.
    allows=Bits(["building", "removal"], default=[]),  # What may be done to a cell of this model.
    built_on=Bits(["beach", "sea", "river", "land"], default=[]),  # Land is any cell that allows building.
    at_start=Int(0, default=0),  # Held in a new game; above 0 it is in the build menu from the start.
    limited=Flag(default=False, yes=1),  # Building one uses up one of those held.
    cost=Int(0, default=0),  # In wood.
    build_work=Int(0, default=0),  # A builder adds their work strength to it at every frame.
    harvest_work=Int(0, default=0),  # Likewise, for one harvest.
    tool=Ref("tools", none=-1),  # Gives its pose and its yield bonus to those who harvest here.
    harvests=List(Counted(chance=Int(1, 100), harvest=Ref("harvests")), size=(0, 127), default=[]),  # One each time.
    # Culture and scenery add a twentieth of themselves to what guests pay. In a house, a fifth of the culture adds to
    # the work strength, and a fifth of the comfort to stamina and healing. Renovations ask for any of the four.
    values=Counted({name: Short(default=0) for name in ["culture", "comfort", "energy", "scenery"]}, default={}),
    hides_people=Flag(default=False),  # Those who rest, train or visit here are indoors.
    # It gives its values to the cells around it: all at one step, half at two, a quarter at three. Otherwise it
    # collects those of others.
    spreads=Flag(default=False, yes=1),
    unused=Int(0, 0, default=0),
    guest_price=Int(0, default=0),  # What a visit pays; above 0, guests come.
    upkeep=Int(0, default=0),  # In money, each month.
    shop_rank=ShopRank(),
    price=Int(0, default=0),  # In the shop,
    resale=Int(0, default=0),  # and what the shop pays for one.
    description=Text(default=""),
    healing=Int(0, default=0),  # Of a house: how fast resting restores, counted twice. Without a house it is 10.
    work_bonus=Int(0, default=0),  # Of a house: added to the work strength of who lives there.
    stars=Int(0, 5, default=0),  # Of a house: its grade, which is only shown.
    found_message=Ref("event_messages", none=-1),  # Shown when research first finds it.
))


@chip_models.row_rule
def columns_suit_the_kind(row, content):
    kind = row.kind.name
    yield from frames_fault(row, "art", FRAMES.get(kind, 1), f"as every {kind}")
    if row.cliff.target.kind.name != "cliff":
        yield row.fault("cliff", f'{row.cliff.name} is not of the kind "cliff"')
    if kind in HOUSES and row.healing < 3:
        yield row.fault("healing", "below 3, a rest in this house would never end")
    if kind == "road" and row.cost % 2:
        yield row.fault("cost", "a road's cost is even")
    if row.harvests and row.harvest_work < 1:
        yield row.fault("harvests", "a harvest needs harvest_work")
    if row.shop_rank >= 0 and not 0 < row.price >= row.resale:
        yield row.fault("price", "what the shop sells needs a price, and no less than its resale")


@chip_models.row_rule
def lamps_place_their_light(row, content):
    animation, line = row.art.target, LIGHT_LINES.get(row.id)
    if animation and line and not animation.cues(line):
        yield row.fault("art", f"model {row.id} glows at night: declare {animation.name} with lamp()")
    if row.id == chip_models.fixed["CHIP_BONFIRE"]:
        yield from frames_fault(row, "art", 2, "one for the day, the rest for the night")


@chip_models.rule
def one_sea_and_one_removal_tool(rows, content):
    for column, what, found in [("kind", "the sea", [row for row in rows if row.kind.name == "sea"]),
                                ("removal_tool", "the removal tool", [row for row in rows if row.removal_tool])]:
        if len(found) != 1:
            yield (found or rows)[-1].fault(column, f"exactly one model is {what}, not {len(found)}")


@chip_models.rule
def what_is_built_can_be_had(rows, content):
    """Whatever can be built is held from the start, found, sold, or made by a renovation."""
    had = {int(row.after) for row in content["rebuilds"]}
    had |= {int(find.what) for row in content["research"] for step in row.steps for find in step.finds
            if find.do.name == "building"}
    had |= {int(line.what) for row in content["events"] for line in row.script if line.do.name == "get_building"}
    for course in content["courses"]:
        for column in ["caskets", "rocks", "wood", "grass"]:
            had |= {int(find.what) for find in getattr(course, column) if find.kind.name == "building"}
    for row in rows:
        if row.built_on and not row.removal_tool and row.at_start < 1 and row.shop_rank < 0 and row.id not in had:
            yield row.fault(None, "can be built, but nothing gives it: no research, event, course, shop or renovation")


@chip_models.rule
def every_kind_is_used(rows, content):
    """The campaign uses every kind of cell but the medal exchange, which only leads to a store that is absent."""
    used = {row.kind.name for row in rows}
    for kind in KINDS:
        if kind not in used and kind != "medal_exchange":
            yield rows[-1].fault("kind", f'no model is of the kind "{kind}"')


@chip_models.rule
def food_and_wood_from_nothing(rows, content):
    """However poor the island, it can grow its food and its wood: some plant of each is in the build menu from the start
    and costs nothing to plant."""
    from tools.content.schemas.harvests import GOODS
    for goods in ["food", "wood"]:
        bit = 1 << GOODS.index(goods)
        free = [row for row in rows if row.at_start > 0 and not row.limited and row.cost == 0 and row.built_on
                and any(loot.goods & bit for entry in row.harvests for loot in entry.harvest.target.loot)]
        if not free:
            yield rows[-1].fault("harvests", f"no plant held from the start yields {goods} for no wood")
