"""What the game relies on in the world: the islands' maps, their areas and courses, the chart, and a way to each.

The vehicles cross the maps by fixed rules: ships come in at the cell (columns - 2, rows - 2) of the home map and sail
to a wharf, where they moor across from its boardwalk; cars come in at (columns - 1, rows - 1) and drive along the
highway to a bus stop, and trains at the first rail of the top row and run along the railway to a station. Guests walk
on from there.
"""
from collections import deque

from tools.content.errors import ContentError
from tools.content.schemas.events import events
from tools.content.schemas.islands import areas, courses, islands
from tools.content.schemas.maps import cells, chart, maps
from tools.content.tables import Grid

#: Cells that feet cannot cross at the start of a game: water, and the highway and railway, which lie under the sea
#: until events open them.
NOT_ON_FOOT = {"sea", "open_water", "paved_road", "rail", "station"}
SEA = {"sea", "open_water"}
SIDES = [(0, -1), (1, 0), (0, 1), (-1, 0)]


class Grid2:
    """The kinds, areas and parent marks of a map's cells, addressed by column and row."""

    def __init__(self, row):
        self.row, self.lines = row, cells(row)
        self.rows, self.columns = len(self.lines), len(self.lines[0])

    def kind(self, x, y):
        model = self.lines[y][x][0].target
        return model.kind.name if model else None

    def area(self, x, y):
        region = self.lines[y][x][2]
        return region if hasattr(region, "name") else None

    def inside(self, x, y):
        return 0 <= x < self.columns and 0 <= y < self.rows

    def each(self):
        return ((x, y) for y in range(self.rows) for x in range(self.columns))

    def flood(self, starts, passes):
        """Every cell reached from `starts` through neighbours for which passes(x, y) holds."""
        seen, queue = set(starts), deque(starts)
        while queue:
            x, y = queue.popleft()
            for dx, dy in SIDES:
                step = (x + dx, y + dy)
                if step not in seen and self.inside(*step) and passes(*step):
                    seen.add(step)
                    queue.append(step)
        return seen

    def fault(self, y, text):
        return ContentError(Grid.place(self.row.where("terrain"), y), text)


def _wharf_faults(grid, home):
    wharves = [(x, y) for x, y in grid.each() if grid.kind(x, y) == "wharf"]
    if not wharves:
        yield grid.row.fault("terrain", "an island needs a wharf, where its visitors land")
        return
    border = [(x, y) for x, y in grid.each() if (x in (0, grid.columns - 1) or y in (0, grid.rows - 1))
              and grid.kind(x, y) in SEA]
    open_sea = grid.flood(border, lambda x, y: grid.kind(x, y) in SEA)
    on_foot = lambda x, y: grid.kind(x, y) not in NOT_ON_FOOT
    for x, y in wharves:
        if not any((x + dx, y + dy) in open_sea for dx, dy in SIDES):
            yield grid.fault(y, f"the wharf at column {x} is not joined by open sea to the edge of the map")
        land = grid.flood([(x, y)], on_foot)
        for px, py in grid.each():
            if grid.lines[py][px][3] == 0 and grid.area(px, py) and (px, py) not in land:
                yield grid.fault(py, f"the parent cell of {grid.area(px, py).name} at column {px} cannot be reached "
                                     f"on foot from the wharf at column {x}, row {y}")
        if home:
            yield from _pier_faults(grid, x, y)


def _pier_faults(grid, x, y):
    """Ships moor across the home wharf from its pier, and guests line up on the pier to board them."""
    sides = [(dx, dy) for dx, dy in SIDES if grid.inside(x + dx, y + dy)]
    piers = [(dx, dy) for dx, dy in sides if grid.kind(x + dx, y + dy) == "bridge"]
    if not piers:
        yield grid.fault(y, f"the home wharf at column {x} needs a boardwalk beside it, which ships tie up to")
        return
    dx, dy = piers[0]
    if not (grid.inside(x - dx, y - dy) and grid.kind(x - dx, y - dy) in SEA):
        yield grid.fault(y, f"the home wharf at column {x} needs sea across from its boardwalk, where ships moor")
    land = next(side for side in sides if grid.kind(x + side[0], y + side[1]) not in SEA)
    if land != piers[0]:
        yield grid.fault(y, f"guests line up from the home wharf at column {x} towards its first side that is not "
                            "sea (above, right, below, left), which must be its boardwalk")


def _line_faults(grid, entry, way, stop, what):
    """A vehicle that comes in at `entry` must find a `stop` along cells of the kinds in `way`."""
    x, y = entry
    if grid.kind(x, y) not in way:
        yield grid.fault(y, f"{what} come in at column {x}, row {y}, which must be {' or '.join(sorted(way))}")
        return
    reached = grid.flood([entry], lambda cx, cy: grid.kind(cx, cy) in way | {stop})
    if not any(grid.kind(cx, cy) == stop for cx, cy in reached):
        yield grid.fault(y, f"{what} coming in at column {x} find no {stop.replace('_', ' ')} along their way")


def _home_faults(grid):
    if not any(grid.kind(x, y) == "home" for x, y in grid.each()):
        yield grid.row.fault("terrain", "the home island needs a house for the leader")
    rails = [x for x in range(grid.columns) if grid.kind(x, 0) == "rail"]
    if not rails:
        yield grid.fault(0, "the home island needs a rail in its top row, where trains come in")
    else:
        yield from _line_faults(grid, (rails[0], 0), {"rail"}, "station", "trains")
    ship = (grid.columns - 2, grid.rows - 2)
    if grid.kind(*ship) not in SEA:
        yield grid.fault(ship[1], f"ships come in at column {ship[0]}, which must be sea")
    yield from _line_faults(grid, (grid.columns - 1, grid.rows - 1), {"paved_road"}, "bus_stop", "cars")


def _area_faults(grid, island):
    listed = {int(area) for area in island.areas}
    shown = {}
    for x, y in grid.each():
        area = grid.area(x, y)
        if area is None:
            continue
        if int(area) not in listed:
            yield grid.fault(y, f"{area.name} at column {x} is not an area of {island.key}")
        cell = shown.setdefault(int(area), {"parent": False, "border": False, "row": area})
        cell["parent"] |= grid.lines[y][x][3] == 0
        cell["border"] |= any(grid.inside(x + dx, y + dy) and grid.area(x + dx, y + dy) is None
                              and grid.kind(x + dx, y + dy) not in NOT_ON_FOOT for dx, dy in SIDES)
    for area in island.areas:
        found = shown.get(int(area))
        if not found:
            yield island.fault("areas", f"{area.name} has no cells on the map {island.map.name}")
        elif not found["border"]:
            yield island.fault("areas", f"{area.name} has no cell beside open land, where a party can set out")


@islands.rule
def islands_can_be_visited(rows, content):
    for island in rows:
        if not getattr(island.map.target, "terrain", None):
            continue
        grid = Grid2(island.map.target)
        yield from _wharf_faults(grid, island.home)
        if island.home:
            yield from _home_faults(grid)
        yield from _area_faults(grid, island)


@islands.rule
def areas_lie_in_one_island(rows, content):
    owners = {}
    for island in rows:
        for area in island.areas:
            if owners.setdefault(int(area), island) is not island:
                yield island.fault("areas", f"{area.name} is already an area of {owners[int(area)].key}")
    for area in content["areas"]:
        if hasattr(area, "courses") and area.id not in owners:
            yield area.fault(None, "no island lists this area")


@areas.row_rule
def an_area_has_a_way_in(row, content):
    if not any(not course.target.hidden for course in row.courses if course.target):
        if not any(_opens(content, "open_course", int(course)) for course in row.courses):
            yield row.fault("courses", "no course is open at the start, and no event opens one")


@chart.row_rule
def one_road_and_one_railway(row, content):
    grid = Grid2(row)
    if not all(hasattr(grid.lines[y][x][0].target, "road") for x, y in grid.each()):
        return
    for flag, what in [("road", "road"), ("rail", "railway")]:
        chips = [(x, y) for x, y in grid.each() if getattr(grid.lines[y][x][0].target, flag, False)]
        if len(chips) < 2:
            yield row.fault("terrain", f"the chart needs one {what} of two cells or more")
            continue
        joined = grid.flood(chips[:1], lambda x, y: getattr(grid.lines[y][x][0].target, flag, False))
        if len(joined) != len(chips):
            yield row.fault("terrain", f"the chart has more than one {what}: its cells do not all join")



@chart.row_rule
def every_island_is_charted(row, content):
    """The discovery screen shows an island at its parent cell of the chart, and vehicles set out from its port."""
    grid = Grid2(row)
    if not all(hasattr(grid.lines[y][x][0].target, "port") for x, y in grid.each()):
        return
    for island in content["islands"]:
        cells = [(x, y) for x, y in grid.each() if int(grid.lines[y][x][2]) == island.id]
        if not any(grid.lines[y][x][3] == 0 for x, y in cells):
            yield row.fault("regions", f"{island.key} has no parent cell on the chart: mark its cells with a letter of "
                                       "region_legend, and one of them with its capital")
        elif not any(grid.lines[y][x][0].target.port for x, y in cells):
            yield row.fault("terrain", f"{island.key} has no port on the chart, from which its vehicles set out")

# ---- A way to every area and course from a new game.

def _event_roots(content):
    """The events that can start in a game: by their conditions, by code, or from an island, area or course."""
    roots = {row.id for row in content["events"] if row.conditions or row.id in events.fixed.values()}
    for island in content["islands"]:
        for column in ("achievement_events", "frontier_events"):
            roots.update(int(step.event) for step in getattr(island, column))
        for ladder in vars(island.investments).values():
            roots.update(int(step.event) for step in ladder)
    for row in content["search_events"]:
        for column in ("found", "passed", "failed"):
            roots.update(int(line.event) for line in getattr(row, column) if line.do.name == "call_event")
    return roots


def _opens(content, command, target):
    """Whether an event that can start has a line `command` for the row `target`."""
    roots = _event_roots(content)
    for row in content["events"]:
        if row.id in roots:
            for line in row.script:
                operands = [value for name, value in vars(line).items() if name != "do"]
                if line.do.name == command and operands and int(operands[0]) == target:
                    return True
    return False



@areas.row_rule
def a_removed_area_takes_nothing_with_it(row, content):
    """Clearing an area by one course lets events open its next; an area removed on its clearing, or by an event,
    takes every course with it that was not walked by then."""
    removed = row.removed_when_cleared or any(line.do.name == "remove_area" and int(line.area) == row.id
                                              for event in content["events"] for line in event.script)
    if removed and len(row.courses) > 1:
        yield row.fault("courses", "the area is removed, and with it every course but the one that cleared it: "
                                   "give it one course, or let it stay")

@events.row_rule
def an_area_goes_once_it_is_cleared(row, content):
    """An island counts its areas cleared, removed or not; an area removed before it is cleared never is, so its
    island could never be explored whole."""
    cleared = {int(line.area) for line in row.conditions if line.do.name == "area_cleared"}
    for line in row.script:
        if line.do.name == "remove_area" and int(line.area) not in cleared:
            yield row.fault("script", f"removes {line.area.name} before it is cleared: give the event the condition "
                                      f'["area_cleared", "{line.area.name}"]')


@areas.row_rule
def a_first_run_comes_back_from_the_area_it_set_out_for(row, content):
    """The area box names the area and offers no course while only one is open; the result names the course walked.
    So the course that is open from the start bears the area's name, and the player hears of no place unseen."""
    opened = [content.by_id("courses", int(ref)) for ref in row.courses]
    first = next((course for course in opened if course is not None and not course.hidden), None)
    if first is not None and hasattr(first, "name") and str(first.name) != str(row.name):
        yield row.fault("courses", f'the first run walks {first.key}, whose result says "{first.name}": name it '
                                   f'"{row.name}", as the area box does')


@areas.row_rule
def an_area_can_be_found(row, content):
    if row.hidden and not _opens(content, "open_area", row.id):
        yield row.fault("hidden", "no event that can start opens this area")


@courses.row_rule
def a_course_can_be_opened(row, content):
    if row.hidden and not _opens(content, "open_course", row.id):
        yield row.fault("hidden", "no event that can start opens this course")


@islands.row_rule
def an_island_can_be_found(row, content):
    for column, command, what in [("hidden", "show_island", "shows it on the chart"),
                                  ("hidden_at_sea", "find_island", "finds it at sea")]:
        if getattr(row, column) and not _opens(content, command, row.id):
            yield row.fault(column, f"no event that can start {what}")
