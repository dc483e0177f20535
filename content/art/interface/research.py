"""The research screen and its report."""
from tools.content.art import *

def lab_desk():
    """A stout workbench with a flask, a burner, a jar and an open book."""
    top = box((-20, -7, 12), (20, 7, 14.5), "wood", planks)
    legs = Model(box((x - 1.6, y - 1.6, 0), (x + 1.6, y + 1.6, 12), "wood-1") for x in (-18, 18) for y in (-5, 5))
    rail = box((-18, -4, 3), (18, -3, 5), "wood-1")
    flask = ball((-10, 0, 18), 3.4, "glass") .stain(ball((-10, 0, 16.6), 3.3, "teal")) + cylinder(
        (-10, 0, 20), (-10, 0, 24), 1.1, "glass")
    jar = cylinder((2, -2, 14.5), (2, -2, 20), 2.4, "glass", None).stain(box((-1, -5, 14), (5, 1, 17.5), "berry"))
    jar += cylinder((2, -2, 20), (2, -2, 21), 2.7, "wood")
    burner = cylinder((-3, 3, 14.5), (-3, 3, 16.5), 1.7, "steel") + cone((-3, 3, 16.5), (-3, 3, 20), 1.2, "ember3")
    book = box((8, -3, 14.5), (16, 3, 15.5), "plaster").stain(box((7, -4, 14), (16.6, 4, 15), "red"))
    return render(Model(top, legs, rail, flask, jar, burner, book).turn(-20).scale(.78))


def lab_shelf():
    """A low shelf of books in many colours, with a globe on top."""
    frame = box((-15, -4, 0), (15, 4, 18), "wood", planks).cut(box((-13.5, -2.5, 1.5), (13.5, 9, 16.5)))
    frame += box((-13.5, -2.5, 8.4), (13.5, 3.6, 9.6), "wood")
    books = Model(box((x, -2, z), (x + 2.2, 2.8, z + h), ramp) for i, (x, ramp) in
                  enumerate(zip(range(-13, 12, 3), ["red", "sea", "gold", "leaf", "plum", "ember", "teal", "rose", "blue"]))
                  for z, h in [(1.5, 6 - i % 3), (9.6, 6 - (i + 1) % 3)])
    globe = ball((8, 0, 21.5), 3.2, "sea", spots) + cylinder((8, 0, 18), (8, 0, 18.6), 2, "wood")
    return render(Model(frame, books, globe).turn(-20).scale(.8))


# The laboratory in the report and in the investment: a desk with flasks, and a shelf of books beneath it. The desk
# is also the workbench into which materials fall as something is made.
WINDOW_ITEM.animation(0, "RESWINDOW_LAB_DESK", size=(58, 32), also="RESWINDOW_FOUNDATION", draw=lab_desk)
WINDOW_ITEM.animation(8, "RESWINDOW_LAB_SHELF", size=(46, 28), draw=lab_shelf)
# Small arrowheads that say "there is more": left, right, up, down.
SMALL_ARROW = grid("""
    .0.....
    .040...
    .04430.
    .0320..
    .00....
""", ramp="gold")


@COM.animation(19, "RESCOM_SEB_MINI_ARW", size=(7, 7), frames=["left", "right", "up", "down"])
def mini_arrow(way):
    right = Picture((7, 7)).paste(SMALL_ARROW, 0, 1)
    return right.rotated({"right": 0, "down": 1, "left": 2, "up": 3}[way])
