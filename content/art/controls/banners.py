"""The game's own banners, for the advert band of a device that has one."""
from content.art.controls.parts import CRAB, SHELL, STARFISH, beach, board, lashing
from tools.content.art import *

SIZE = (240, 38)


def banner(headline, line, ramp, trinket):
    scene = beach(*SIZE, surf=10, seed=len(headline)).paste(board(172, 32, ramp), 34, 3)
    scene.paste(lashing(34), 37, 2).paste(lashing(34), 199, 2)
    for y, letters in [(7, lettering(headline, "white", font="large", bold=True, outline=f"{ramp}0")),
                       (20, lettering(line, "sand4", outline=f"{ramp}0"))]:
        scene.paste(letters, (SIZE[0] - letters.width) // 2, y)
    return scene.paste(trinket.scaled(2), 7, 6).paste(trinket.scaled(2).flipped(), 212, 8)


def painter(*wording):
    return lambda: banner(*wording)


BANNER.file("friend_banner.txt", "I'm building an island in Orvanta. Come and be shipwrecked with me!")
for name, *wording in [
    ("friend_banner_00", "Room for one more", "Tell a friend about Orvanta", "teal", CRAB),
    ("ad_off_banner_00", "A quieter beach", "Play without adverts", "sea", SHELL),
    ("nalo_banner_00", "Message in a bottle", "News on our web site", "wood", STARFISH),
    ("nalo_banner_01", "Lost at sea?", "Find help on our web site", "tile", SHELL),
    ("nalo_banner_02", "Land ahoy!", "See what else we make", "leaf", CRAB),
    ("nalo_banner_03", "Washed ashore", "The latest from our web site", "plum", STARFISH),
    ("nalo_banner_04", "Drop anchor", "Visit our web site", "blue", SHELL),
]:
    BANNER.picture_file(f"{name}.png", SIZE, painter(*wording))
