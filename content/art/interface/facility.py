"""The facility information window."""
from tools.content.art import *

# The grade of a civilisation or sightseeing value, from F to S, after its label.
COM.animation(72, "RESCOM_SEB_GRADE", size=(14, 9), frames=6)
# A bolt for each step of energy.
COM.animation(73, "RESCOM_SEB_ELECTRIC", size=(8, 12))
# The word "Grade" before a building's stars.
COM.animation(74, "RESCOM_SEB_GURE_DO", size=(28, 9))
