"""The icons that the rows of tables name: 16 x 16 pixels, drawn from their top left corner on light and dark panels."""
from tools.content.art import *


def icons(index, constant, name, cells):
    """The game takes the image and the cell size from the animation, and the cell from the row."""
    sheet = COM.sheet(AUTO, name, cell=(16, 16), columns=8)
    COM.animation(index, constant, lines=[sheet[0]])
    for cell in cells:
        sheet.cell(cell)
    return sheet


# Bait is also thrown in battle, at up to double size, and eaten away from the right.
ITEMS = icons(61, "RESCOM_SEB_CONSUMABLES_ICON", "item_icons", ["salve", "tonic", "smelling_salts", "biscuit", "nut"])
EQUIPMENT = icons(62, "RESCOM_SEB_EQUIP_ICON", "equipment_icons", ["claw", "fire_claw", "scarf", "charm"])
TOOLS = icons(63, "RESCOM_SEB_SURVIVAL_ICON", "tool_icons",
              ["hatchet", "hammer", "shovel", "pot", "raft", "balloon", "manual"])
RESEARCH = icons(67, "RESCOM_SEB_RESEARCH_ICON", "research_icons", ["tools", "sailing", "flight", "medicine"])

# Beside a name or a gauge; the element's name follows 11 pixels to the right.
COM.animation(78, "RESCOM_SEB_ATTRIBUTE_ICON", size=(10, 10),
              frames=["none", "flame", "water", "wind", "stone", "thunder"])

# A building found on an expedition, in the list of finds. A chip_models row names its frame.
COM.animation(66, "RESCOM_SEB_BUILD_ICON", size=(16, 16), frames=["facility", "building", "nature"])
# The kind of a facility, on its information panel.
WINDOW_ITEM.animation(12, "RESWINDOW_BUILD_TYPE", size=(16, 16), frames=["home", "hotel", "farm", "shop", "tour"])

#: Food must stay the first cell: those who eat hold the top left 16 x 16 pixels of this image.
POINTS = COM.sheet(AUTO, "point_icons", cell=(16, 16), columns=3, cells=["food", "wood", "medal"])
COM.animation(44, "RESCOM_SEB_RESEARCH_POINT_ICON", frames=["food", "wood", "medal"],
              lines=[[POINTS[i] for i in range(3)]])

# Declared with the first hour's rows; painted later.
for _cell in ["kelp_wrap", "fish_cake", "ginger_drop"]:
    ITEMS.cell(_cell)
for _cell in ["driftwood_club", "gull_feather", "shell_buckler"]:
    EQUIPMENT.cell(_cell)
