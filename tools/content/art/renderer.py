"""Renders a model: one sun, tones snapped to the ramps, cast shadows, and outlines in each ramp's darkest step."""
import numpy as np

from . import palette, picture
from .picture import Picture, moved
from .shapes import FAR, length
from .solids import Model, corners_of

_TONES = [.3, .72, .965]  # How squarely the sun must fall for the body, light and highlight steps.
_CREASE = 6  # A surface this far behind its neighbour is drawn a step darker, which parts an arm from the body.
_DISTANCE = 500
_PROBES = np.array([[1, -1, -1], [-1, -1, 1], [-1, 1, -1], [1, 1, 1]]) * .02


class Camera:
    """A parallel view: `right` and `down` are the pixels that one unit of x, y and z moves a point."""

    def __init__(self, right, down, sun):
        self.projection = np.array([right, down], float)
        self.unprojection = np.linalg.pinv(self.projection)
        self.view = -np.cross(right, down) / length(np.cross(right, down))
        self.view *= -np.sign(self.view.sum())
        self.sun = np.array(sun) / length(np.array(sun, float))


#: The island's view.
ISO = Camera((1, -1, 0), (.5, .5, -1), sun=(.1, .62, .78))
#: Face to face and a little from above, a pixel to the unit: for icons, portraits and side-on scenery.
FRONT = Camera((1, 0, 0), (0, .26, -.97), sun=(-.45, .55, .7))


def _apply(matrix, points):
    return points @ matrix[:3, :3].T + matrix[:3, 3]


class _Body:
    """A solid, made ready for rays."""

    def __init__(self, solid):
        self.solid, self.inverse, self.corners = solid, np.linalg.inv(solid.matrix), corners_of(solid)
        self.clips, self.holes, self.stains = (list(map(_Body, each)) for each in solid[-3:])

    def span(self, starts, direction):
        starts, direction = _apply(self.inverse, starts), self.inverse[:3, :3] @ direction
        near, far = self.solid.shape.span(starts, direction)
        near = np.maximum(near, 0)
        for clip in self.clips:
            enters, leaves = clip.span(starts, direction)
            near, far = np.maximum(near, enters), np.minimum(far, leaves)
        holes = [hole.span(starts, direction) for hole in self.holes]
        for enters, leaves in holes * min(len(holes), 3):  # Leaving one hole may lead into another.
            near = np.where((enters <= near + 1e-6) & (near < leaves), leaves, near)
        return near, far

    def distance(self, points):
        points = _apply(self.inverse, points)
        return np.maximum.reduce([self.solid.shape.distance(points), *(clip.distance(points) for clip in self.clips),
                                  *(-hole.distance(points) for hole in self.holes)])

    def normals(self, points):
        gradient = self.distance((points[:, None] + _PROBES).reshape(-1, 3)).reshape(-1, 4) @ _PROBES
        return gradient / (length(gradient)[:, None] + 1e-12)

    def colour(self, points, tones):
        """The ramp and step of lit points on the surface."""
        points = _apply(self.inverse, points)
        ramps, steps = np.zeros_like(tones), np.zeros_like(tones)
        layers = [(self.solid, ...)] + [(stain.solid, stain.distance(points) < .01) for stain in self.stains]
        for solid, inside in layers:
            ramp, shift, fixed = palette.material(solid.material)
            # The nudge keeps a face that lies exactly on a pattern's line from flickering between both sides.
            pattern = np.asarray(solid.pattern(*(points + 1e-3).T)).astype(int) if solid.pattern else 0
            lit = np.clip(tones + shift + pattern, palette.SHADE if shift >= 0 else palette.OUTLINE, palette.HIGHLIGHT)
            ramps[inside] = ramp
            steps[inside] = (lit if fixed is None else np.clip(0 * tones + fixed + pattern, 0, 4))[inside]
        return ramps, steps


def _trace(bodies, starts, corner, camera):
    """The depth of the nearest surface at each pixel, and whose it is (-1 for none)."""
    depth, owner = np.full(starts.shape[:2], FAR), np.full(starts.shape[:2], -1)
    for index, body in enumerate(bodies):
        outline = body.corners @ camera.projection.T - corner
        (left, top), (right, bottom) = np.floor(outline.min(0)).astype(int), np.ceil(outline.max(0)).astype(int)
        window = np.s_[top:bottom, left:right]
        span = body.span(starts[window].reshape(-1, 3), camera.view)
        near, far = (each.reshape(depth[window].shape) for each in span)
        nearer = (near < far) & (near < depth[window] + 1e-6)  # Of two faces in one plane, the later shows.
        depth[window][nearer], owner[window][nearer] = near[nearer], index
    return depth, owner


def _in_shadow(bodies, points, sun):
    across = np.cross(sun, (0, 0, 1))
    plane = np.array([across, np.cross(sun, across)]).T
    seen_from_sun, dark = points @ plane, np.zeros(len(points), bool)
    for body in bodies:
        outline = body.corners @ plane
        rays = np.flatnonzero(~dark & ((seen_from_sun > outline.min(0)) & (seen_from_sun < outline.max(0))).all(1))
        if len(rays):
            near, far = body.span(points[rays], sun)
            dark[rays] = near < far
    return dark


def _shade(bodies, points, owners, camera):
    """The ramp and step of every visible point."""
    shown = [(body, mine) for index, body in enumerate(bodies) if len(mine := np.flatnonzero(owners == index))]
    normals = np.zeros_like(points)
    for body, mine in shown:
        normals[mine] = body.normals(points[mine])
    tones = np.digitize(normals @ camera.sun, _TONES) + palette.SHADE
    dark = _in_shadow(bodies, points + normals * .6, camera.sun)
    tones = np.where(dark, np.clip(tones - 1, palette.SHADE, palette.BODY), tones)
    ramps, steps = np.zeros_like(tones), np.zeros_like(tones)
    for body, mine in shown:
        ramps[mine], steps[mine] = body.colour(points[mine], tones[mine])
    return ramps, steps


def _place_marks(result, marks, depth, camera):
    for point, stamp, allowance in marks:
        x, y = camera.projection @ point
        column, row = int(np.floor(x + 1e-6)) + result.origin[0], int(np.floor(y + 1e-6)) + result.origin[1]
        if 0 <= column < result.width and 0 <= row < result.height:
            if depth[row, column] < FAR and point @ camera.view + _DISTANCE - depth[row, column] <= allowance:
                left, top = np.floor([x - stamp.width / 2 + .501, y - stamp.height / 2 + .501]) + result.origin
                result.paste(stamp.anchored(0, 0), int(left), int(top))


def render(model, camera=ISO, shadow=False, outline=True):
    """The picture of a model, with its origin where the model's is.

    `shadow` stands the model on the ground: what lies below z = 0 is hidden, and the rest casts a shadow.
    """
    if picture.declaring:
        raise ValueError("render() belongs inside a painter, where it is cached and runs only when needed")
    model = Model(model)
    bodies = [_Body(solid) for solid in (model.above(-.01) if shadow else model).solids]
    if not bodies:
        return Picture((1, 1), origin=(0, 0))
    corners = np.vstack([body.corners for body in bodies])
    if shadow:
        corners = np.vstack([corners, corners - corners[:, 2:] / camera.sun[2] * camera.sun])
    extent = corners @ camera.projection.T
    corner = np.floor(extent.min(0)).astype(int) - 3
    result = Picture(np.ceil(extent.max(0)).astype(int) + 3 - corner, origin=(-int(corner[0]), -int(corner[1])))
    starts = (np.stack(result.coordinates(), -1) + corner + .5) @ camera.unprojection.T - _DISTANCE * camera.view

    depth, owner = _trace(bodies, starts, corner, camera)
    solid = owner >= 0
    ramps, steps = _shade(bodies, starts[solid] + depth[solid][:, None] * camera.view, owner[solid], camera)
    behind = np.any([(depth - moved(depth, dx, dy, FAR) > _CREASE) & (owner != moved(owner, dx, dy))
                     for dx, dy in [(1, 0), (-1, 0), (0, 1), (0, -1)]], 0)
    result.pixels[solid] = palette.RAMP_TABLE[ramps, np.maximum(steps - behind[solid], palette.OUTLINE)]
    if outline:
        result = result.outlined(grow=False)
    if shadow:
        ground = starts - starts[..., 2:] / camera.view[2] * camera.view
        dark = _in_shadow(bodies, ground.reshape(-1, 3), camera.sun).reshape(solid.shape)
        result.fill("shadow", dark & ~result.mask)
    _place_marks(result, model.marks, depth, camera)
    return result.trimmed()
