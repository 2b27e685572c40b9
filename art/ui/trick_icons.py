#!/usr/bin/python3
"""Draws the trick wheel's icons into assets/ui/tricks: white pictograms that the HUD tints, 128 units square.
Each shows the board and the path that the trick takes it along."""
import math
from pathlib import Path

OUT = Path(__file__).resolve().parents[2] / "assets/ui/tricks"
STROKE = 'fill="none" stroke="#fff" stroke-width="9" stroke-linecap="round" stroke-linejoin="round"'


def board(cx, cy, degrees, length=70, width=15):
    """A shortboard seen side-on: a pointed nose to the right, a rounded tail."""
    a = math.radians(degrees)
    ux, uy = math.cos(a), math.sin(a)
    vx, vy = -uy, ux

    def at(u, v):
        return f"{cx + u * ux + v * vx:.1f} {cy + u * uy + v * vy:.1f}"

    h, w = length / 2, width / 2
    return (f'<path d="M{at(h, 0)} Q{at(h * 0.3, -w * 1.6)} {at(-h * 0.8, -w)} Q{at(-h * 1.05, 0)} {at(-h * 0.8, w)} '
            f'Q{at(h * 0.3, w * 1.2)} {at(h, 0)} Z" fill="#fff"/>')


def arrow(cx, cy, rx, ry, start, end, tilt=0):
    """An elliptic arc from `start` to `end` degrees (counter-clockwise on screen when end > start), with a head."""
    t = math.radians(tilt)

    def point(degrees):
        d = math.radians(degrees)
        x, y = rx * math.cos(d), -ry * math.sin(d)
        return cx + x * math.cos(t) - y * math.sin(t), cy + x * math.sin(t) + y * math.cos(t)

    steps = max(8, int(abs(end - start) / 6))
    points = [point(start + (end - start) * i / steps) for i in range(steps + 1)]
    path = "M" + " L".join(f"{x:.1f} {y:.1f}" for x, y in points)
    (x0, y0), (x1, y1) = points[-2], points[-1]
    heading = math.atan2(y1 - y0, x1 - x0)
    head = [(x1 + 14 * math.cos(heading), y1 + 14 * math.sin(heading))]
    for side in (-1, 1):
        a = heading + side * math.radians(90)
        head.append((x1 + 9 * math.cos(a), y1 + 9 * math.sin(a)))
    head = [head[1], head[0], head[2]]
    polygon = " ".join(f"{x:.1f},{y:.1f}" for x, y in head)
    return f'<path d="{path}" {STROKE}/><polygon points="{polygon}" fill="#fff"/>'


def rider(parts):
    """A pictogram of the surfer: a head and limbs as round strokes."""
    head, *lines = parts
    shapes = [f'<circle cx="{head[0]}" cy="{head[1]}" r="9" fill="#fff"/>']
    shapes += [f'<polyline points="{" ".join(f"{x},{y}" for x, y in line)}" {STROKE}/>' for line in lines]
    return "".join(shapes)


ICONS = {
    # Launched backwards over the lip: half a loop, landing the other way round.
    "AlleyOop": board(64, 96, 0) + arrow(64, 78, 38, 40, 10, 170),
    # A board spun flat, half a turn about the rider.
    "BacksideAirReverse": board(64, 66, -12) + arrow(64, 70, 48, 18, 200, 520),
    # The body flies out straight behind, hands on the rails.
    "Superman": board(58, 100, -6, 64) + rider([(24, 50), [(36, 55), (82, 62), (116, 50)], [(40, 60), (52, 94)]]),
    # A forward roll with the board held to the feet.
    "SushiRoll": board(64, 64, 45, 62) + arrow(64, 64, 48, 48, 120, 400),
    # Heels over head: a whole loop.
    "Backflip": board(64, 64, 0, 60) + arrow(64, 64, 46, 46, -60, 250),
    # An upside-down spin on a slanted axis.
    "RodeoFlip": board(64, 64, 30, 60) + arrow(64, 64, 50, 22, -40, 280, tilt=-35),
    # Tucked, the board grabbed behind and swung round under the rider.
    "BacksideKerup": board(64, 98, -18, 64) + rider([(74, 30), [(68, 42), (54, 62), (76, 72), (66, 90)],
                                                      [(62, 50), (44, 92)]]) + arrow(64, 92, 54, 20, 200, 340),
}


for name, shapes in ICONS.items():
    svg = f'<svg xmlns="http://www.w3.org/2000/svg" width="128" height="128" viewBox="0 0 128 128">{shapes}</svg>\n'
    (OUT / f"{name}.svg").write_text(svg)
