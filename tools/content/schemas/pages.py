"""The pages of the manual and of the notes, in order of id. A page is 146 x 124 pixels: about 7 lines of 26 letters."""
from tools.content.tables import *

#: The game draws its own page about itself in place of the last, so the writer adds one.
help_pages = Table("help", ids=AUTO, columns=dict(text=Text(forbid=";")))
#: The game cuts its notes at commas and semicolons.
notes = Table("notes", ids=AUTO, columns=dict(text=Text(forbid=",;")))


def page(row):
    return row.text.replace("\n", "<br>")


@help_pages.writer
def help_line(rows):
    return "\t".join([*map(page, rows), "About"])


@notes.writer
def notes_line(rows):
    return ",".join(map(page, rows))
