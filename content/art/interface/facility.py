"""The facility information window."""
from tools.content.art import *

# The grade of a civilisation or sightseeing value, from F to S, after its label.
GRADES = "FDCBAS"
GRADE_RAMPS = ["stone", "sky", "teal", "leaf", "ember", "gold"]


@COM.animation(72, "RESCOM_SEB_GRADE", size=(14, 9), frames=list(GRADES))
def grade(letter):
    ramp = GRADE_RAMPS[GRADES.index(letter)]
    badge = Picture((14, 9)).rect(0, 0, 14, 9, f"{ramp}0", 2).rect(1, 1, 12, 7, f"{ramp}2", 1)
    return badge.rect(2, 1, 10, 1, f"{ramp}3").text(5, 2, letter, "white")
# A bolt for each step of energy.
COM.animation(73, "RESCOM_SEB_ELECTRIC", size=(8, 12), draw=grid("""
    ...0000.
    ..04440.
    ..0430..
    .0440...
    .0440000
    04444440
    00003340
    ...0330.
    ..0330..
    ..030...
    .030....
    .00.....
""", ramp="gold"))
# The word "Grade" before a building's stars.
COM.animation(74, "RESCOM_SEB_GURE_DO", size=(28, 9),
              draw=lambda: Picture((28, 9)).paste(lettering("GRADE", ["gold4", "gold3"], outline="ember0"), 1, 1))
