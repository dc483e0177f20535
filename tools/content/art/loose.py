"""Pictures that live beside the archives as plain files, for the desktop rather than the game: the window's icon."""
FILES = {}


def loose_file(name):
    """Declares a function that paints the file `name` of the asset folder."""
    def declare(draw):
        FILES[name] = draw
        return draw
    return declare


def pictures():
    """{file name: PNG bytes}."""
    return {name: draw().png() for name, draw in FILES.items()}
