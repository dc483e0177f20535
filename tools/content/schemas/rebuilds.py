"""Renovations: a building turns into a better one when its surroundings are right. The first that fits is taken."""
from tools.content.schemas.chip_models import HOUSES
from tools.content.schemas.common import Maybe
from tools.content.tables import *

rebuilds = Table("rebuilds", ids=DENSE, columns=dict(
    before=Ref("chip_models"),
    after=Ref("chip_models"),
    # The least of its own values and those that it collects, together.
    values=Counted({name: Int(0, default=0) for name in ["culture", "comfort", "energy", "scenery"]}, default={}),
    neighbours=List(Ref("chip_models"), default=[]),  # Each must stand on one of the eight cells around it.
    # Who must live there: ["occupation", "farmer"], ["species", "kit"], ["any_resident"] or ["any_companion"].
    person=Maybe(Command({"occupation": (0, dict(which=Ref("occupations"))), "species": (1, dict(which=Ref("species"))),
                          "any_resident": (5, dict(which=Int(0, 0, default=0))),
                          "any_companion": (6, dict(which=Int(0, 0, default=0)))})),
))


@rebuilds.row_rule
def it_can_happen(row, content):
    before = row.before.target
    if row.before == row.after:
        yield row.fault("after", "is the model that it was before")
    if row.person and before.kind.name not in HOUSES:
        yield row.fault("person", f"nobody lives in {before.key}")
    if len(set(row.neighbours)) != len(row.neighbours):
        yield row.fault("neighbours", "one neighbour would meet both mentions of a model")
    if before.spreads and any(least > getattr(before.values, name) for name, least in vars(row.values).items()):
        yield row.fault("values", f"{before.key} spreads its values, and so never collects more")
