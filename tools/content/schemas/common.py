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
