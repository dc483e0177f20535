"""Scripted events: story scenes, first-time explanations, rewards. The code starts most of them by their EV_ names.

An event starts by itself once all its `conditions` hold (an event without any never does), or when code or another
table starts it; `script` then runs line by line. Lines that show a screen wait for the player; a delay waits updates.
"""
from tools.content.schemas.common import POINTS
from tools.content.tables import *

#: How the game's value must stand to the condition's `value`.
COMPARE = Enum({">": 0, ">=": 1, "<=": 2, "<": 3, "==": 4, "!=": 5})
AGAINST = dict(value=Int(), compare=COMPARE)
INVESTMENTS = ["population", "trade", "wealth", "traffic"]
ISLAND = dict(island=Ref("islands"))
MESSAGE = Ref("event_messages", none=-1)

FIXED = dict(
    EV_SEARCH_FIRST_EAT=0,
    EV_SEARCH_NOT_FOOD=1,
    EV_BATTLE_DESTROY_TALK=2,
    EV_BATTLE_DESTROY_CASKET_THROW=3,
    EV_BATTLE_ESCAPE_TALK=4,
    EV_BATTLE_ESCAPE_CASKET_THROW=5,
    EV_SEARCH_ERR_TALK=6,
    EV_NOT_USE_ITEM=7,
    EV_USE_ITEM=8,
    EV_CAPTURE_TALK=9,
    EV_CAPTURE_NAME_CHANGE_TALK=10,
    EV_CAPTURE_LIMIT_OVER_TALK=11,
    EV_CAPTURE_NOT_FRIEND=12,
    EV_RESEARCH_RESULT=13,
    EV_RESEARCH_RESULT_TRUE=14,
    EV_RESEARCH_RESULT_FALSE=15,
    EV_BATTLE_EDIT_MEMBER_NOT_REMOVE=16,
    EV_BATTLE_EDIT_MEMBER_NOT_CHANGE=17,
    EV_BATTLE_EDIT_NO_SUB_MEMBER=18,
    EV_BATTLE_EDIT_NO_MAIN_MEMBER=19,
    EV_BATTLE_EDIT_ALL_DEAD=20,
    EV_BATTLE_EDIT_LAST_REMOVE=21,
    EV_AREA_SELECT_SUSPEND_THROW_CASKET=22,
    EV_AREA_SELECT_MAIN_ALL_DEAD=23,
    EV_AREA_SELECT_UNDER_COST=24,
    EV_FIRST_TALK=25,
    EV_BUILD_ENEMY_HOUSE=26,
    EV_REMOVE_HOUSE=27,
    EV_RESEARCH_HOUSE_OK=28,
    EV_BUILD_RESEARCH_HOUSE=29,
    EV_BREAK_RESEARCH_HOUSE=30,
    EV_FIND_PORT=31,
    EV_COMPLETE_SHIP=32,
    EV_REBUILD_OK=33,
    EV_SEA_ROAD_OPEN=34,
    EV_CAR_ROAD_OPEN_TALK=35,
    EV_CAR_ROAD_OPEN_OK=36,
    EV_TRAIN_ROAD_OPEN_TALK=37,
    EV_TRAIN_ROAD_OPEN_OK=38,
    EV_ENEMY_LIVE_HOUSE_1=39,
    EV_ENEMY_LIVE_HOUSE_2=40,
    EV_ENEMY_LIVE_HOUSE_3=41,
    EV_ENEMY_LIVE_HOUSE_4=42,
    EV_ENEMY_LIVE_HOUSE_5=43,
    EV_ENEMY_NO_HOUSE_1=44,
    EV_ENEMY_NO_HOUSE_2=45,
    EV_ENEMY_NO_HOUSE_3=46,
    EV_BUILD_GOLD_SHOP=100,
    EV_BUILD_ITEM_SHOP=101,
    EV_BUILD_GACHA_SHOP=102,
    EV_DESTRUCT_GACHA_SHOP=103,
    EV_DESTRUCT_GOLD_SHOP=104,
    EV_DESTRUCT_ITEM_SHOP=105,
    EV_RESIDENT_NO_HOME=106,
    EV_SHOP_GREETING=107,
    EV_SHOP_FIRST_GREETING=108,
    EV_SHOP_FIRST_END_TALK=109,
    EV_SHOP_END_TALK=110,
    EV_GOLD_SHOP_GREETING=111,
    EV_GOLD_SHOP_FIRST_GREETING=112,
    EV_GOLD_SHOP_FIRST_END_TALK=113,
    EV_GOLD_SHOP_END_TALK=114,
    EV_GACHA_SHOP_GREETING=115,
    EV_GACHA_SHOP_FIRST_GREETING=116,
    EV_GACHA_FIRST_END_TALK=117,
    EV_GACHA_END_TALK=118,
    EV_FIRST_BUILD_SELECT=119,
    EV_FIRST_BUILD_SELECT_HOUSE=120,
    EV_FIRST_BUILD_SELECT_ENEMY_HOUSE=121,
    EV_FIRST_BUILD_SELECT_SOIL=122,
    EV_FIRST_BUILD_SELECT_NATURE=123,
    EV_FIRST_BUILD_SELECT_WOOD_TREE=124,
    EV_FIRST_REBUILD_OK=125,
    EV_FIRST_DOWN_GRADE=126,
    EV_FITST_NIGHT=127,
    EV_FIRST_MONING=128,
    EV_FIRST_BUILD_SELECT_DYNAMO=129,
    EV_FIRST_MENU_SELECT_EQUIP=130,
    EV_FIRST_MENU_SELECT_BATTLE_MEMBAR=131,
    EV_FIRST_MENU_SELECT_FRIEND_LIST=132,
    EV_FIRST_MENU_SELECT_MASTER_LIST=133,
    EV_FIRST_MENU_SELECT_SURVIVAL=134,
    EV_FIRST_BREAK_SURVIVAL=135,
    EV_FIRST_MAIN_HEAL_DEAD=136,
    EV_FIRST_VISIT_GUEST=137,
    EV_FIRST_FRIEND_MOVE=138,
    EV_FIRST_TRUCK_BATTLE=139,
    EV_FIRST_MENU_SELECT_RESEARCH=140,
    EV_FIRST_SELECT_INVEST=141,
    EV_FIRST_DESTRUCT_CHIP=142,
    EV_ENDING_TALK_1=143,
    EV_ENDING_HIGH_SCORE=144,
    EV_ENDING_LOW_SCORE=145,
    EV_ENDING_TALK_2=146,
    EV_REBUILD_START=147,
    EV_FIRST_GOOD_BAY=148,
    EV_TO_MASTER=149,
    EV_MASTER_FULL=150,
    EV_IS_MASTER=151,
    EV_NATURE_REBUILD=152,
    EV_FIRST_PLAY_BONUS=153,
    EV_EQUAL_MASTER_PARAM=154,
    EV_WEPON_OVER=155,
    EV_GOOD_BAY_OK=156,
    EV_FIRST_BATTLE_EARLY_MORNING=157,
    EV_FIRST_BATTLE_EVENING=158,
    EV_FIRST_BATTLE_NIGHT=159,
    EV_FIRST_BATTLE_DAY_TIME=160,
    EV_FIRST_NOT_BREAK_STAR=161,
    EV_SET_DOJO=162,
    EV_HEAL_SPOT_ADD_TALK=163,
    EV_BREAK_STONE_ADD_TALK=164,
    EV_BREAK_WOOD_ADD_TALK=165,
    EV_BREAK_GLASS_ADD_TALK=166,
    EV_SHOVEL_ADD_TALK=167,
    EV_GROW_ADD_TALK=168,
    EV_HEAL_SPOT_MOKIRAN=169,
    EV_BREAK_STONE_MOKIRAN=170,
    EV_BREAK_WOOD_MOKIRAN=171,
    EV_BREAK_GLASS_MOKIRAN=172,
    EV_SHOVEL_MOKIRAN=173,
    EV_GROW_MOKIRAN=174,
    EV_GET_CARRY_OPEN_MENU=175,
    EV_GET_BALLOON_RESEARCH=177,
    EV_FIRST_AURA=178,
    EV_OTHER_ISLAND_TO_OTHER_ISLAND=179,
    EV_FIRST_SHOP_HARVEST=180,
    EV_FIRST_GET_TROPHY=181,
    EV_MAP_BATTLE_DESTROY_TALK=182,
    EV_MASTER_OK=183,
    EV_RETURN_ISLAND_CHECK=184,
    EV_FIRST_SELECT_SKILL=185,
    EV_TAKE_DATA_TALK=186,
    EV_SHOP_NEW_ITEM=187,
    EV_BUY_CAPTURE_EVENT_GROUP=188,
    EV_FIRST_GUEST_FAR=189,
    EV_FIRST_MARKET_SELECT=190,
    EV_FIRST_MARKET_HISTORY=191,
    EV_FIRST_SMITH_END=192,
    EV_BUY_AUTO_BATTLE=193,
    EV_FIRST_SELECT_AUTO_BATTLE=194,
    EV_FIRST_GROW_UP_SEASON=195,
    EV_OFF_ADVERT=196,
    EV_MEDAL_GET_OVER=197,
    EV_WELCOME_BACK=198,
    EV_MARKET_ITEM_SOLD_OUT=199,
    EV_NO_HARVEST=522,
    EV_CREATE_END_LV_LIMIT_BREAK_EVENT=526,
    EV_CREATE_END_MEETING_SKILL_EVENT=529,
    EV_CARRY_LVUP=532,
    EV_SHOP_HTTP_ERR=533,
    EV_FIRST_BUILD_ROAD=534,
    EV_FIRST_SELECT_AREA=535,
    EV_ORDER_NOW=536,
    EV_NO_RECIVE_ORDER_ITEM=537,
    EV_BUY_TAKE_DATA=538,
)

CONDITIONS = List(Command({
    "area_cleared": (0, dict(area=Ref("areas"))),
    "landed_on": (1, ISLAND),  # The leader explores that island.
    "viewing_an_island": (2, {}),  # The map in view is that of an island of the chart.
    "year": (3, dict(year=Int())),
    "month": (4, dict(month=Int(1, 12))),  # January is 1.
    "hour": (5, dict(hour=Int(0, 23))),
    "money": (6, AGAINST),
    "points": (7, dict(point=Enum(POINTS), **AGAINST)),
    "creatures_on_island": (8, AGAINST),
    "event_started": (9, dict(event=Ref("events"))),
    "hard_mode": (10, {}),
    "any_creature_level": (11, AGAINST),  # Of the creatures in the box.
}), default=[])

#: `message` is a row of event_messages, shown by the screen that the line opens; "none" grants at once, unseen.
GAIN = dict(count=Int(1, default=1), message=MESSAGE)

SCRIPT = List(Command({
    "talk": (0, dict(talk=Ref("talks"))),
    "delay": (1, dict(updates=Int(0))),
    "news": (2, dict(news=Ref("news"))),
    "open_area": (3, dict(area=Ref("areas"))),
    "message": (4, dict(message=Ref("event_messages"))),
    "open_course": (5, dict(course=Ref("courses"))),
    "reveal_research": (6, dict(research=Ref("research"))),
    "remove_area": (7, dict(area=Ref("areas"))),
    "show_island": (8, ISLAND),
    "find_island": (9, ISLAND),  # The discovery screen, which shows it at sea too.
    "open_investment": (10, dict(**ISLAND, kind=Enum(INVESTMENTS))),
    "invest_guest": (11, dict(**ISLAND, message=Ref("event_messages"))),  # May bring one more of its people.
    "invest_stay": (12, ISLAND),
    "open_sea_route": (13, ISLAND),
    "open_road": (14, ISLAND),
    "better_cars": (15, dict(**ISLAND, message=Ref("event_messages"))),
    "open_railway": (16, ISLAND),
    "better_trains": (17, dict(**ISLAND, message=Ref("event_messages"))),
    "open_air_route": (18, dict(**ISLAND, message=Ref("event_messages"))),
    "better_aircraft": (19, dict(**ISLAND, message=Ref("event_messages"))),
    "shop_equipment_up": (20, {}),
    "shop_items_up": (21, {}),
    "shop_buildings_up": (22, {}),
    "rescue": (23, dict(message=Ref("event_messages"), resident=Ref("residents"))),
    "raise_area": (24, dict(area=Ref("areas"), levels=Int(1, 98))),
    "get_building": (25, dict(what=Ref("chip_models"), **GAIN)),
    "get_item": (26, dict(what=Ref("consumables"), **GAIN)),
    "get_equipment": (27, dict(what=Ref("equipment"), **GAIN)),
    "get_points": (28, dict(point=Enum(POINTS), **GAIN)),
    "get_money": (29, dict(amount=Int(1))),  # At once, with a note.
    "get_money_shown": (29, dict(amount=Int(1), message=Ref("event_messages"))),
}), default=[])

events = Table("events", ids=SPARSE, fixed=FIXED, columns=dict(
    once=Flag(default=True),  # Otherwise it may start any number of times.
    conditions=CONDITIONS,
    script=SCRIPT,
))

#: The texts of the picture screens. `picture` decides the screen a "message" line opens; "text" is only for the
#: screens of other lines. <0> is filled in by the event.
event_messages = Table("event_messages", ids=DENSE, columns=dict(
    picture=Enum({"happy": 0, "plain": 1, "text": 2, "road": 3, "railway": 4}),
    text=Text(),
))


#: The pages of the newspaper that "news" lines show. <0> in the text is filled in by the event.
news = Table("news", ids=DENSE, columns=dict(headline=Text(), text=Text()))


#: Code counts on these to run at most once a game, as it does on every event named for a first time.
ONCE_ONLY = {"EV_FIRST_TALK", "EV_SHOP_FIRST_GREETING", "EV_SHOP_FIRST_END_TALK", "EV_GACHA_SHOP_FIRST_GREETING",
             "EV_GACHA_FIRST_END_TALK", "EV_FIRST_MENU_SELECT_BATTLE_MEMBAR", "EV_FIRST_TRUCK_BATTLE",
             "EV_FIRST_BATTLE_EARLY_MORNING", "EV_FIRST_BATTLE_EVENING", "EV_FIRST_BATTLE_NIGHT",
             "EV_FIRST_BATTLE_DAY_TIME", "EV_FIRST_GET_TROPHY", "EV_FIRST_SELECT_SKILL", "EV_FIRST_BUILD_ROAD",
             "EV_FIRST_SELECT_AREA"}


def once_only(name):
    return name in ONCE_ONLY or "_FIRST_" in name or "_FITST_" in name


@events.row_rule
def first_times_happen_once(row, content):
    names = [name for name, number in FIXED.items() if number == row.id]
    if names and once_only(names[0]) and not row.once:
        yield row.fault("once", f"{names[0]} is for the first time only, so it runs once")


def startable_events(content):
    """The ids of the events that can start: by their conditions, by code, or from a row of another table."""
    found = {row.id for row in content["events"] if row.conditions} | set(FIXED.values())
    found |= {int(step.event) for row in content["research"] for step in row.steps if int(step.event) >= 0}
    found |= {int(row.event) for row in content["trophies"] if int(row.event) >= 0}
    for row in content["search_events"]:
        for column in vars(row).values():
            for line in column if isinstance(column, list) else []:
                if getattr(getattr(line, "do", None), "name", None) == "call_event":
                    found.add(int(line.event))
    return found
