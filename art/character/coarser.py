"""Lighter copies of finished surfaces, for where they are seen small.

A copy keeps a subset of the points with all their data, so that the same texture, shading and skin fit it. Points
split along seams are welded first, so that no seam can open; then points are merged one by one into a neighbour, the
one whose loss moves the surface least first. The head is judged magnified, as in the body's own reduction, so that
the face keeps its features. A merge must carry every corner of the lost point over to a corner on the same side of a
seam, which allows only merges along a seam or inside one side, and a point of the border only moves along it.
"""
import heapq

import numpy as np

from body import HEAD_EMPHASIS, magnify_head
from surface import Surface
from vectors import length, unit

HELD = 10  # How much more a border or a seam resists being moved than the surface across it.
LEAST_TURN = 0.3  # The cosine by which a merge may turn any remaining face at most.
SHORT_FIRST = 1e-3  # Breaks ties on flat parts in favour of short edges.
LONGEST = 0.25  # No merge makes a longer edge, as judged: the surface would sink across it into what lies under it.
SMALL_PART = 32  # Parts with fewer triangles, such as the brows, are kept whole: reduced, they would sink into the skin.


def _in_small_parts(faces, count):
    """Whether each place belongs to a small part, found by handing the lowest number on across faces."""
    part = np.arange(count)
    while True:
        joined = part.copy()
        np.minimum.at(joined, faces.ravel(), part[faces].min(1).repeat(3))
        if (joined == part).all():
            return np.bincount(part[faces[:, 0]], minlength=count)[part] < SMALL_PART
        part = joined


def _held_edges(faces, corners):
    """The edges on the border or along a seam, each with the face it belongs to."""
    sides = {(a, b): (corners[face][i], corners[face][(i + 1) % 3]) for face, points in enumerate(faces)
             for i, (a, b) in enumerate(zip(points, points[1:] + points[:1]))}
    held = [(a, b) for (a, b), (start, end) in sides.items() if sides.get((b, a)) != (end, start)]
    face_of = {(a, b): face for face, points in enumerate(faces) for a, b in zip(points, points[1:] + points[:1])}
    return np.array(held, int).reshape(-1, 2), np.array([face_of[edge] for edge in held], int)


def _quadrics(points, faces, corners):
    """Per point, the sum of squared distances to the planes of its faces and held edges, weighted by their size."""
    faces = np.array(faces)
    a, b, c = (points[faces[:, i]] for i in range(3))
    normals = unit(np.cross(b - a, c - a))
    planes = [(normals, a, length(np.cross(b - a, c - a)) / 2, faces)]
    edges, owner = _held_edges(faces.tolist(), corners)
    start, end = points[edges[:, 0]], points[edges[:, 1]]
    across = unit(np.cross(end - start, normals[owner]))
    planes.append((across, start, length(end - start) ** 2 * HELD, edges))
    quadrics = np.zeros((len(points), 4, 4))
    for normal, point, weight, owners in planes:
        plane = np.column_stack([normal, -(normal * point).sum(1)])
        products = np.einsum("ni,nj->nij", plane, plane) * weight[:, None, None]
        for column in owners.T:
            np.add.at(quadrics, column, products)
    return quadrics


class _Mesh:
    """Faces over the distinct places, whose corners name the surface's points: one per side of a seam."""

    def __init__(self, surface):
        weld = surface.welded()
        welded = weld[surface.faces]
        whole = (welded[:, 0] != welded[:, 1]) & (welded[:, 1] != welded[:, 2]) & (welded[:, 2] != welded[:, 0])
        _, first, alike = np.unique(np.column_stack([weld, *surface.data.values()]).round(6), axis=0, return_index=True,
                                    return_inverse=True)
        self.faces, self.corners = welded[whole].tolist(), first[alike][surface.faces[whole]].tolist()
        self.points, self.uv = surface.points, surface.data["uv"]
        self.places = np.zeros((weld.max() + 1, 3))
        self.places[weld] = surface.points
        self.judged, self.judged_points = magnify_head(self.places, HEAD_EMPHASIS), magnify_head(self.points, HEAD_EMPHASIS)
        self.quadrics = _quadrics(self.judged, self.faces, self.corners)
        self.fixed = _in_small_parts(welded[whole], len(self.places))
        self.around = [set() for _ in self.places]
        for number, face in enumerate(self.faces):
            for place in face:
                self.around[place].add(number)
        self.count, self.version = len(self.faces), [0] * len(self.places)

    def ring(self, place):
        return {other for face in self.around[place] for other in self.faces[face]} - {place}

    def cost(self, lost, kept):
        at = np.append(self.judged[kept], 1)
        return at @ (self.quadrics[lost] + self.quadrics[kept]) @ at + SHORT_FIRST * length(self.judged[lost] - at[:3]) ** 4

    def candidates(self, place):
        for other in self.ring(place):
            for lost, kept in ((place, other), (other, place)):
                if not self.fixed[lost]:
                    yield self.cost(lost, kept), lost, kept, self.version[lost], self.version[kept]

    def _corner(self, face, place):
        return self.corners[face][self.faces[face].index(place)]

    def _sides(self, lost, kept, shared):
        """What each corner of the lost point becomes, or None if some corner has no counterpart on its side."""
        sides = {}
        for face in shared:
            if sides.setdefault(self._corner(face, lost), self._corner(face, kept)) != self._corner(face, kept):
                return None
        return sides

    def _spoils(self, face, lost, kept, sides):
        """Whether moving the face's corner from the lost point to the kept one turns, folds or stretches it too far."""
        corners = self.corners[face]
        after = [sides[corner] if place == lost else corner for place, corner in zip(self.faces[face], corners)]
        normals = [np.cross(*np.diff(self.points[c], axis=0)) for c in (corners, after)]
        areas = [np.cross(*np.diff(self.uv[c], axis=0)) for c in (corners, after)]
        ends = self.judged_points[after]
        return normals[0] @ normals[1] <= LEAST_TURN * length(normals[0]) * length(normals[1]) or areas[0] * areas[1] < 0 \
            or max(length(ends - np.roll(ends, 1, 0))) > LONGEST

    def merge(self, lost, kept):
        """Merges one point into the other if that keeps the surface whole and every corner on its side of its seam."""
        shared = self.around[lost] & self.around[kept]
        on_border = any(len(self.around[lost] & self.around[other]) == 1 for other in self.ring(lost))
        if not 0 < len(shared) <= 2 or (on_border and len(shared) != 1):
            return False
        sides, moved = self._sides(lost, kept, shared), self.around[lost] - shared
        if sides is None or any(self._corner(face, lost) not in sides for face in moved):
            return False
        if self.ring(lost) & self.ring(kept) != {place for face in shared for place in self.faces[face]} - {lost, kept}:
            return False
        if any(self._spoils(face, lost, kept, sides) for face in moved):
            return False
        for face in moved:
            slot = self.faces[face].index(lost)
            self.faces[face][slot], self.corners[face][slot] = kept, sides[self.corners[face][slot]]
        for face in shared:
            for place in self.faces[face]:
                self.around[place].discard(face)
        self.around[kept] |= moved
        self.around[lost] = set()
        self.quadrics[kept] += self.quadrics[lost]
        self.version[kept] += 1
        self.count -= len(shared)
        return True

    def surface(self, fine):
        corners = [self.corners[face] for face in sorted(set().union(*self.around))]
        return Surface(fine.points, np.array(corners), fine.data).keep(slice(None))


def coarser(surface, share):
    """A copy with about that share of the triangles."""
    mesh = _Mesh(surface)
    target = share * len(surface.faces)
    heap = [entry for place in range(len(mesh.places)) for entry in mesh.candidates(place)]
    heapq.heapify(heap)
    while heap and mesh.count > target:
        _, lost, kept, lost_version, kept_version = heapq.heappop(heap)
        if mesh.around[lost] and (lost_version, kept_version) == (mesh.version[lost], mesh.version[kept]) \
                and mesh.merge(lost, kept):
            for entry in mesh.candidates(kept):
                heapq.heappush(heap, entry)
    return mesh.surface(surface)
