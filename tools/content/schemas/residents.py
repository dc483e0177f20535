"""People. Once found, a person visits as a guest from their island; one of no island can come to live on the player's."""
import re

from tools.content.tables import *

IMAGE_SLOTS = 17


class Looks(Record):
    """{ head = "smith", body = "smith" }. The poses use only these two of a person's image slots."""

    def __init__(self):
        super().__init__(head=ImageRef(art.HEAD), body=ImageRef(art.BODY))

    def fields(self, value):
        return [IMAGE_SLOTS, *super().fields(value), *[-1] * (IMAGE_SLOTS - len(self.columns))]


residents = Table("residents", ids=SPARSE, fixed={"RESIDENT_LEADER": 0, "RESIDENT_SMITH": 32}, columns=dict(
    name=Text(),
    island=Ref("islands", none=-1),  # Its vehicles bring this person.
    known_at_start=Flag(default=False),  # Otherwise an expedition must find them.
    occupation=Ref("occupations"),  # Some renovations ask for one.
    looks=Looks(),  # See content/art/people/layout.py.
    stamina=Int(1),  # A step costs about 2. It is how far a guest goes; every resident has the leader's.
    unused_stamina=Int(0, 0, default=0),
    work=Int(1),  # Added to a building or a harvest at every frame of work.
    unused_work=Int(0, 0, default=0),
))

occupations = Table("occupations", ids=AUTO, write_id=False, columns=dict(name=Text()))

#: Those who ask for an area to be explored, and who can speak in talks.
clients = Table("clients", ids=DENSE, fixed={"CLIENT_LOTTERY_CLERK": 4, "CLIENT_ROWER": 16, "CLIENT_SWIMMER": 17},
                columns=dict(name=Text(), figure=CellRef(art.GAME, "clients")))


@residents.rule
def residents_who_move_in_belong_to_no_island(rows, content):
    """A ship of a person's island brings them as a guest once they are found: not one who already lives here."""
    lines = [(row, line) for row in content["events"] for line in row.script]
    lines += [(row, line) for row in content["search_events"] for column in ["found", "passed", "failed"]
              for line in getattr(row, column)]
    for row, line in lines:
        if line.do.name == "rescue" and line.resident.target is not None and int(line.resident.target.island) >= 0:
            yield row.fault(None, f"brings {line.resident.target.key} to live here, who is a guest of "
                                  f"{line.resident.target.island.name}: give them no island")


@residents.rule
def every_visitor_is_met(rows, content):
    """Each line that brings one more of an island's people reveals the next of them, in the table's order: an island
    needs as many such lines as it has people, or the last of them never come. A step of an investment runs its
    event once more each time it is taken."""
    if "islands" not in content.tables or "events" not in content.tables:
        return
    runs = {}
    for island in content["islands"]:
        for ladder in vars(island.investments).values():
            for step in ladder:
                runs[int(step.event)] = runs.get(int(step.event), 0) + 1
    brought = {}
    for event in content["events"]:
        for line in event.script:
            if line.do.name == "invest_guest":
                brought[int(line.island)] = brought.get(int(line.island), 0) + runs.get(int(event.id), 1)
    for island in content["islands"]:
        people = [row for row in rows if int(row.island) == int(island.id)]
        if len(people) > brought.get(int(island.id), 0):
            met = people[brought.get(int(island.id), 0):]
            yield met[0].fault("island", f"{island.key} has {len(people)} visitors but brings only "
                                         f"{brought.get(int(island.id), 0)}: {', '.join(r.key for r in met)} never "
                                         f"{'comes' if len(met) == 1 else 'come'}; give its population another step")


def _date(event):
    """The (year, month) on which an event starts by itself when it asks only for a date; None otherwise."""
    asked = {line.do.name: line for line in event.conditions}
    if set(asked) != {"year", "month"}:
        return None
    return int(asked["year"].year), int(asked["month"].month)


@residents.rule
def the_news_names_only_those_who_live_here(rows, content):
    """A page of news speaks of the island's people as neighbours. One that names a person who comes to live here
    must be printed by the event that brings them, or on a date after one that does, or it may tell of someone whom
    the player has not yet met."""
    if "events" not in content.tables:
        return
    ours = {str(row.name): row for row in rows if int(row.island) < 0 and not row.known_at_start}
    brought_on = {}
    for event in content["events"]:
        when = _date(event)
        for line in event.script:
            if line.do.name == "rescue" and line.resident.target is not None and when is not None:
                key = line.resident.target.key
                brought_on[key] = min(brought_on.get(key, when), when)
    for event in content["events"]:
        here = {line.resident.target.key for line in event.script
                if line.do.name == "rescue" and line.resident.target is not None}
        when = _date(event)
        for line in event.script:
            page = line.news.target if line.do.name == "news" else None
            if page is None:
                continue
            for word in sorted(set(re.findall(r"[A-Z][a-z]+", f"{page.headline} {page.text}"))):
                person = ours.get(word)
                if person is None or person.key in here:
                    continue
                if when is not None and person.key in brought_on and brought_on[person.key] < when:
                    continue
                yield event.fault("script", f'prints the news {page.key}, which names {word}, who may not live here '
                                            f"yet: bring {person.key} in this event or an earlier one of a date, "
                                            f"or leave the name out")
