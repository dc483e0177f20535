"""The terms-of-use page's figure: a castaway who holds up a scroll."""
from tools.content.art import *


# Drawn from its top left corner, below the right end of the page.
@FRIEND.animation(2, "RESFRIEND_SEB_OBJ01", size=(56, 48))
def reader(frame):
    figure = Picture((56, 48))
    figure.ellipse(8, 42, 40, 6, "sand1")
    figure.rect(21, 32, 5, 13, "tan2").rect(30, 32, 5, 13, "tan2")
    figure.rect(19, 20, 18, 15, "sea1", radius=2).rect(20, 21, 16, 13, "sea2", radius=1)
    figure.ellipse(21, 6, 15, 15, "skin1").ellipse(22, 7, 13, 13, "skin2")
    figure.dot(25, 13, "ink").dot(31, 13, "ink").rect(27, 17, 3, 1, "skin0")
    figure.ellipse(16, 4, 25, 6, "straw1").ellipse(21, 0, 15, 8, "straw2")
    # The scroll, held out to the right.
    figure.rect(36, 18, 16, 18, "plaster3").rect(35, 16, 18, 3, "wood2").rect(35, 35, 18, 3, "wood2")
    for y in (22, 25, 28, 31):
        figure.rect(38, y, 12, 1, "stone2")
    figure.rect(33, 24, 4, 3, "skin2")
    return figure.outlined("ink", grow=False)
