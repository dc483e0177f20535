"""Buildings, each on its own ground; layout.py says what the frames show."""
from content.art.cells.layout import cell, lamp

for building in "hut cottage den inn fruit_stand statue granary woodshed study dojo bus_stop station".split():
    cell(building)

cell("lottery_stall", 2)
cell("general_store", 2)
cell("wharf", rise=10)  # A jetty; ships lie to its south.
cell("heliport", rise=4)
lamp("torch", light=(-6, -26, 12, 12), frames=2)
lamp("lighthouse", light=(-10, -56, 20, 20), frames=3, rise=50, beacon=True)
