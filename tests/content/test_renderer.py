import unittest

import numpy as np
import support  # noqa: F401

from tools.content.art import *
from tools.content.art import palette, shapes


def holds(picture, colour):
    return (picture.pixels == palette.colour(colour)).all(-1).any()


class RendererTest(unittest.TestCase):
    def test_rays_enter_each_shape_where_its_distance_turns_negative(self):
        dice, steps = np.random.RandomState(1), np.arange(0, 60, .05)
        for shape in [shapes.Ellipsoid((1, 0, 2), (3, 6, 4)), shapes.Frustum((0, 0, -4), (1, 0, 5), 6, 0),
                      shapes.Frustum((-5, 0, 0), (5, 2, 0), 3, 3), shapes.Limb((0, 0, -4), (2, 0, 4), 3, 3),
                      gable((-5, -4, -3), (5, 4, 4), hip=2).solids[0].shape]:
            for direction in [ISO.view, ISO.sun, np.array([0, 0, 1.]), np.array([0, 0, -1.])]:
                with self.subTest(shape=type(shape).__name__, direction=direction):
                    starts = dice.uniform(-6, 6, (200, 3)) - 30 * direction
                    near, far = shape.span(starts, direction)
                    inside = shape.distance(starts[:, None] + steps[:, None] * direction) < 0
                    clear = far - near > .1
                    self.assertTrue(clear.any())
                    self.assertFalse(inside[near >= far].any())
                    np.testing.assert_allclose(steps[inside.argmax(1)][clear], near[clear], atol=.06)

    def test_a_cell_is_sixty_pixels_by_thirty(self):
        tile = render(box((-15, -15, -.01), (15, 15, 0)), outline=False)
        self.assertLessEqual(abs(np.subtract(tile.size, (60, 30))).max(), 2)
        self.assertEqual(tile.mask.sum(), 900)

    def test_pixels_are_opaque_and_in_the_palette(self):
        picture = render(ball((0, 0, 6), 6, "leaf", clumps) + ring((0, 0, 2), 8, 1.5, "gold"))
        self.assertTrue((palette.locate(picture.pixels)[0] == (picture.pixels[..., 3] > 0)).all())
        self.assertTrue(all(holds(picture, f"leaf{step}") for step in range(5)))

    def test_eyes_and_stains_turn_with_the_model(self):
        head = ball((0, 0, 0), 6, "skin").stain(ball((0, 6, -3), 2, "red2")) + eyes((2, 5.5, 1))
        for colour in ["white", "red2"]:
            self.assertTrue(holds(render(head), colour))
            self.assertFalse(holds(render(head.turn(150)), colour))

    def test_a_hole_shows_what_is_inside(self):
        block, coin = box((-8, -8, 0), (8, 8, 4)), ball((0, 0, 2), 1.5, "gold2")
        self.assertFalse(holds(render(block + coin), "gold2"))
        self.assertTrue(holds(render((block.cut(box((-6, -6, 1), (6, 6, 9))) + coin).move(5, 3).turn(90)), "gold2"))

    def test_a_backdrop_joins_itself(self):
        heights = Picture((240, 60)).ridge(50, 30, "leaf", seed=4).mask.sum(0)
        self.assertLessEqual(abs(heights[0] - heights[-1]), abs(np.diff(heights)).max())
