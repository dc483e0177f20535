"""The sheets of the species; layout.py says what a sheet holds. A row of the species table names its sheet."""
from content.art.creatures.layout import creature

creature(0, "puffin")  # Small, no element: a round sea bird.
creature(1, "kit")  # Small, flame: a fox cub.
creature(2, "newt")  # Small, water.
creature(3, "moth")  # Small, wind.
creature(4, "boar")  # Medium, stone.
creature(5, "ram")  # Large, thunder.
creature(6, "pincher")  # Small, stone: a shore crab with one big claw.
creature(7, "skua")  # Medium, wind: a brown robber gull.
creature(8, "glowbug")  # Small, thunder: a beetle with a lit tail.
creature(9, "pup")  # Medium, water: a seal pup.
creature(10, "mossback")  # Large, stone: a tortoise with a mossy hill for a shell.
