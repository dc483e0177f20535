"""The icons of the title's slot panel: a log book for a manual save, an hourglass for the autosave."""
from tools.content.art import *


def log_book():
    book = Picture((22, 22)).rect(2, 2, 17, 19, "wood0", radius=2).rect(3, 3, 15, 17, "wood2", radius=1)
    book.rect(4, 3, 2, 17, "wood1")
    book.rect(8, 6, 8, 9, "plaster3").rect(8, 6, 8, 1, "plaster4")
    for y in (8, 10, 12):
        book.rect(9, y, 6, 1, "stone2")
    return book.rect(19, 6, 2, 4, "red2")


def hourglass():
    glass = Picture((22, 22)).rect(4, 1, 14, 3, "wood1").rect(4, 18, 14, 3, "wood1")
    glass.polygon([(6, 4), (16, 4), (12, 11), (16, 18), (6, 18), (10, 11)], "glass3")
    glass.polygon([(8, 6), (14, 6), (11, 10)], "sand3").polygon([(8, 17), (14, 17), (11, 13)], "sand2")
    return glass.rect(11, 10, 1, 4, "sand2").outlined("ink", grow=False)


COM.animation(85, "RESCOM_SEB_SAVE_SLOT", size=(22, 22), frames=["manual", "auto"], draw=[log_book(), hourglass()])
