"""People. Once found, a person visits as a guest from their island; one of no island can come to live on the player's."""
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
