"""The maker's other games: the list of recommendations, and the bonuses for having one installed."""
from tools.content.tables import *

lineup = Table("lineup", ids=DENSE, columns=dict(
    game=Int(0),
    explanation=Text(),
    link=Text(),
))

#: Both lists give the Japanese first and then what every other language shows; an empty pair leaves it unlisted.
install = Table("install", ids=DENSE, columns=dict(
    medals=Int(1),  # Doubled on the day of the month after its id, for a free game.
    game=Int(0),  # Its icons are "gm<game>.png" and "gm<game>_en.png" of the install bonus archive.
    free=Flag(yes=1, default=False),
    names=PipeList(size=2),
    store_ids=PipeList(size=2),
))


@install.row_rule
def icon_is_there(row, content):
    if f"gm{row.game}.png" not in art.INSTALL_BONUS.files:
        yield row.fault("game", f'declare its icon with INSTALL_BONUS.picture_file("gm{row.game}.png", ...)')


#: Names that belong to nobody: the domains kept for examples, and store ids under them.
RESERVED_HOSTS = ("example.org", "example.com", "example.net")


def names_nobody(link):
    host = link.split("://", 1)[-1].split("/", 1)[0].lower()
    return any(host == reserved or host.endswith("." + reserved) for reserved in RESERVED_HOSTS)


@lineup.row_rule
def links_to_no_real_product(row, content):
    if not names_nobody(row.link):
        yield row.fault("link", "points at a real site: link only to the example domains")


@install.row_rule
def names_no_real_product(row, content):
    for store_id in row.store_ids:
        if store_id and not store_id.lower().startswith(("org.example.", "com.example.", "net.example.")):
            yield row.fault("store_ids", f"{store_id} could be a real product: use an id under org.example")
