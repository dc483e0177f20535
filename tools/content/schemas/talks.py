"""What one speaker says in the talk window. Events and battles name these."""
from tools.content.schemas.common import Maybe
from tools.content.tables import *

NOBODY_IN_PARTICULAR = dict(who=Int(0, 0, default=0))

talks = Table("talks", ids=AUTO, columns=dict(
    # ["guide"], ["leader"], ["mascot"], ["client", "clerk"], ["resident", "smith"] or ["creature", "kit"]. Without one,
    # the speaker is whoever the event is about.
    speaker=Maybe(Command({"guide": (0, NOBODY_IN_PARTICULAR), "leader": (1, NOBODY_IN_PARTICULAR),
                           "mascot": (2, NOBODY_IN_PARTICULAR), "client": (3, dict(who=Ref("clients"))),
                           "resident": (4, dict(who=Ref("residents"))), "creature": (5, dict(who=Ref("species")))})),
    pages=List(Text(), size=(1, None)),  # <0>, <1> and so on are filled in by the event.
))
