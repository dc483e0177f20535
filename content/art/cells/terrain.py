"""Ground, water and what grows; layout.py says what the frames show."""
from content.art.cells.layout import BEACH_FRAMES, JOINS, cell, cliff

cell("sea", 2, rise=0)
cell("beach", BEACH_FRAMES, rise=0)
cell("river", JOINS, rise=0)
cliff("cliff")
cell("grass", rise=2)
cell("road", JOINS, rise=0)
cell("paved_road", rise=0)  # Runs from north to south.
cell("rail", rise=0)  # Likewise.
cell("bridge", rise=8)
cell("berry_bush", 4, rise=10)
cell("timber_tree", 4)
cell("field", 4, rise=6)
cell("boulder", rise=10)
cell("removal", rise=0)  # Never drawn: the build menu has a picture of its own for the removal tool.
