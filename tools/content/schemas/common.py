"""Columns and rules that several tables share."""
from tools.content.tables import *

#: Water beats flame, flame beats wind, wind beats stone, stone beats thunder and thunder beats water.
ELEMENTS = ["none", "flame", "water", "wind", "stone", "thunder"]
POINTS = ["food", "wood", "medals"]


def Bounds(low=0, high=None, **options):
    """[least, most]: the game draws a number between them, both included."""
    return Counted(least=Int(low, high), most=Int(low, high), **options)


def Cost():
    """{ food = 5, wood = 2 }: points to pay."""
    return Counted({point: Int(0, default=0) for point in POINTS}, default={})


def ShopRank():
    """The shop sells it once its rank, which starts at 0 and which events raise, is this high. -1 is never."""
    return Int(-1, default=-1)


class Maybe(Column):
    """A Counted record or a Command that may be left out, which writes an empty array."""

    def __init__(self, column):
        super().__init__(None)
        self.column = column

    def parse(self, value, where, content):
        return None if value is None else self.column.parse(value, where, content)

    def fields(self, value):
        return [0] if value is None else self.column.fields(value)


def frames_fault(row, column, fewest, why):
    """The fault, in a list, of an animation with too few frames."""
    animation = getattr(row, column).target
    if animation and animation.frames < fewest:
        return [row.fault(column, f"{animation.name} needs {fewest} frames ({why}), and has {animation.frames}")]
    return []


#: The columns of a course whose finds can give a row of another table.
FIND_COLUMNS = ["caskets", "rocks", "wood", "grass"]


def given(content, kind):
    """The ids of the `kind` rows ("item", "equipment", "tool" or "group") that some research, event, course's find,
    expedition event or creature's drop gives."""
    ids = {int(find.what) for row in content["research"] for step in row.steps for find in step.finds
           if find.do.name == kind}
    ids |= {int(line.what) for row in content["events"] for line in row.script if line.do.name == f"get_{kind}"}
    for course in content["courses"]:
        ids |= {int(find.what) for column in FIND_COLUMNS for find in getattr(course, column) if find.kind.name == kind}
    ids |= {int(drop.what) for row in content["species"] for drop in row.drops if drop.kind.name == kind}
    ids |= {int(line.what) for row in content["search_events"] for column in ["found", "passed", "failed"]
            for line in getattr(row, column) if line.do.name in ("special_casket", "keep_reward") and
            line.kind.name == kind}
    return ids


def met_groups(content):
    """The ids of the groups that a course or an island's waters or sky can draw, or that a course's find holds."""
    ids = given(content, "group")
    for course in content["courses"]:
        ids |= {int(each.group) for column in ["creatures", "creatures_by_time"] for each in getattr(course, column)}
    for island in content["islands"]:
        ids |= {int(each.group) for column in ["sea_creatures", "sky_creatures"] for each in getattr(island, column)}
    return ids
