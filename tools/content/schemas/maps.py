"""Island maps and the world chart, drawn as grids of characters. Columns run to the lower right, rows to the left."""
from tools.content.tables import *

HEIGHTS = {".": 0, **{str(level): level for level in range(6)}}
NO_REGION = "."
IS_PARENT, IS_NOT_PARENT = 0, 1


def map_columns(models, regions, largest):
    """A region is an area of an island, or an island of the chart. Its letter's capital marks its parent cell."""
    return dict(legend=Legend(Ref(models)), terrain=Grid(largest), heights=Grid(largest, default=""),
                region_legend=Legend(Ref(regions), default={}), regions=Grid(largest, default=""))


maps = Table("maps", ids=DENSE, folder="maps/islands", columns=map_columns("chip_models", "areas", 128))
chart = Table("chart", ids=AUTO, folder="maps/chart", columns=map_columns("world_chips", "islands", 256))


def cells(row):
    """Rows of (model, height, region or -1, parent flag). Models and regions lead to their rows by `.target`."""
    if not row.terrain:
        raise row.fault("terrain", "cannot be empty")
    regions = {NO_REGION: (-1, IS_NOT_PARENT)}
    for letter, region in row.region_legend.items():
        if letter == letter.upper():
            raise row.fault("region_legend", f"{letter!r} must be a small letter: its capital marks the parent cell")
        regions.update({letter: (region, IS_NOT_PARENT), letter.upper(): (region, IS_PARENT)})
    layers, size = [row.cells("terrain", row.legend)], (len(row.terrain[0]), len(row.terrain))
    for column, legend in [("heights", HEIGHTS), ("regions", regions)]:
        layer = row.cells(column, legend) or [[legend["."]] * size[0]] * size[1]
        if (len(layer[0]), len(layer)) != size:
            raise row.fault(column, "must be as large as the terrain: {} x {}".format(*size))
        layers.append(layer)
    return [[(model, height, *region) for model, height, region in zip(*lines)] for lines in zip(*layers)]


def cell_lines(row):
    return [",".join(str(int(value)) for value in cell) for line in cells(row) for cell in line]


@maps.row_rule
@chart.row_rule
def regions_have_a_parent_cell(row, content):
    for letter, region in row.region_legend.items():
        if letter.upper() not in "".join(row.regions):
            yield row.fault("regions", f"{region.name} has no parent cell: write one of its cells as {letter.upper()}")


@chart.rule
def there_is_one_chart(rows, content):
    for row in rows[1:]:
        yield row.fault(None, "there is only one chart")


@maps.output(art.MAP)
def map_files(rows, content):
    texts = {f"map{row.id}.map": "\r\n".join([f"{len(row.terrain)},{len(row.terrain[0])}", *cell_lines(row)])
             for row in rows if cells(row)}
    return {"list.inf": "\r\n".join(texts), **texts}


@chart.output(art.WORLD_MAP)
def chart_file(rows, content):
    return {"map.map": "\n".join([f"0,{len(row.terrain)},{len(row.terrain[0])}", *cell_lines(row)])
            for row in rows if cells(row)} or {"map.map": "0,0,0"}
