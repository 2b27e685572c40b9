#!/usr/bin/python3
"""Writes the wave shapes into assets/data/waves and their icons into assets/ui/waves."""

import json
from pathlib import Path

import numpy as np

from poses import FLOOR, OUTER_LIP, TIP, TOP, WALL
from wave_profile import Profile, sample, smoothstep

ASSETS = Path(__file__).resolve().parents[2] / "assets"
POINT_SIZE = 0.3  # the generator scale at which a shape has the height given here
TOTAL_TIME = 10.0

SHAPES = [
    Profile("mellow", height=2.8, width=1.7, wall=1.2, plunges=False, spray=0.6),
    Profile("long_wall", height=4.2, width=1.25, wall=1.9, plunges=False, spray=0.85),
    Profile("beach_barrel", height=4.6),
    Profile("point_break", height=5.0, width=1.15, wall=1.7, curl=1.2, spray=0.9),
    Profile("heavy_barrel", height=7.2, width=0.95, lip=0.04, back=0.2, wall=1.3, curl=1.3, spray=1.4),
    Profile("slab", height=5.0, width=1.1, lip=0.13, back=0.85, wall=0.8, curl=0.9, spray=1.25),
    Profile("pool", height=3.9, width=1.1, lip=-0.015, wall=2.2, curl=1.1, spray=0.55),
]
# For a development scene: the beach barrel with groups of spray bound to its crest in place of its emitters.
CREST_STUDY = ("data/waves/dev/crest_study.json", SHAPES[2], "templates/fx/crest_groups")


def track(profile, value_at, unit=1.0):
    """Keyframed curves, one per component of value_at(t), keyed at every pose and between them."""
    moments = np.array([t for t, _ in profile.timeline()])
    times = np.sort(np.concatenate([moments, (moments[1:] + moments[:-1]) / 2]))
    step = 0.002
    values = np.array([np.ravel(value_at(t)) for t in times]) / unit
    slopes = np.array([np.ravel(value_at(t + step)) - np.ravel(value_at(t - step)) for t in times])
    slopes = slopes / (2 * step * TOTAL_TIME * unit)
    slopes[[0, -1]] = 0
    return [curve(times * TOTAL_TIME, v, s) for v, s in zip(values.T, slopes.T)]


def curve(times, values, slopes):
    if np.ptp(values) < 1e-6:
        return [[0, round(values[0], 3)]]
    return [[round(t, 4), round(v, 3), round(s, 2), round(s, 2)] for t, v, s in zip(times, values, slopes)]


def envelope(profile, *keys):
    """A curve that eases through (offset, value) pairs."""
    return [[round(profile.time(offset) * TOTAL_TIME, 3), round(value, 3), 0, 0] for offset, value in keys]


def path(profile, position_at):
    return dict(zip("xy", track(profile, position_at, POINT_SIZE)))


def impact(profile, t):
    """Where the whitewater meets the water ahead of it."""
    tip = profile.joint(TIP, t)
    if not profile.plunges:
        return tip + (profile.joint(FLOOR, t) - tip) * smoothstep(profile.time(.02), profile.time(.07), t)
    face = sample(profile.points(t)[3 * (FLOOR + 1):])
    x = max(tip[0], profile.joint(TIP, profile.time(.052))[0])
    return np.array([x, np.interp(x, face[:, 0], face[:, 1])])


def ride(profile):
    """Where the surfer belongs: the sweet spot ends where the lip has just closed over the tube's line."""
    start, end = 0.41, round(profile.time(.033), 4)
    fields = {"sweetSpotStart": start, "sweetSpotEnd": end, "enableLimitT": True,
              "limitsT": [0.385, round(profile.time(.065 if profile.plunges else .05), 4)]}
    if profile.plunges:
        across = round(0.39 * profile.height * profile.width / POINT_SIZE, 2)
        fields |= {"pipeRange": [end, round(profile.time(.093), 4)], "pipeEntryPoint": round(end + 0.004, 4),
                   "pipeDistance": [across, across]}
    return fields


def control_points(profile, sweet_spot):
    curves = track(profile, profile.points, POINT_SIZE)
    points = [{"x": x, "y": y} for x, y in zip(curves[0::2], curves[1::2])]
    for joint in (TOP, OUTER_LIP, TIP):
        points[3 * (joint + 1)]["r"] = envelope(profile, (0, 0), (.07, 1), (.16, 1), (.4, 0))
    start, end = (round(t * TOTAL_TIME, 3) for t in sweet_spot)
    points[3 * (WALL + 1)]["g"] = [[round(start - 0.01, 3), 0, 0, 0], [start, 1, 0, 0], [end, 1, 0, 0],
                                   [round(end + 0.01, 3), 0, 0, 0]]
    return points


def foam(profile):
    """Foam trails seaward from each source. The map leaves the second source out, so that one only marks the peak."""
    landing = .05 if profile.plunges else .025
    amount = profile.spray**0.3

    def source(name, position_at, *keys):
        return {"name": name, **path(profile, position_at),
                "foaminess": envelope(profile, *((offset, value * amount) for offset, value in keys))}

    def front(t):
        apron = 0.3 + 0.9 * smoothstep(profile.time(landing), profile.time(.15), t)
        return impact(profile, t) + [apron * profile.height, 0]

    return {"foamTimeAttenuation": 0.5, "foamFadePerScanline": 0.0036, "foamMinimumFoaminess": 0, "foamEmitters": [
        source("Lip", lambda t: profile.joint(TIP, t), (-.045, 0), (0, .05), (landing - .015, .09), (landing + .025, .16),
               (landing + .07, .27), (.22, .27), (.45, .16)),
        source("Peak", lambda t: profile.joint(TOP, t), (0, 0)),
        source("Impact", front, (landing - .012, 0), (landing + .012, .22), (landing + .045, .3), (landing + .08, .62),
               (.2, .66), (.33, .58), (.52, .3))]}


def emitters(profile):
    landing = .05 if profile.plunges else .03
    size = profile.height / 4.6

    def emitter(name, particles, position_at, width, keys):
        return {"name": name, "particleSystemPrefab": f"templates/fx/{particles}", **path(profile, position_at),
                "intensity": envelope(profile, *((offset, min(value * profile.spray, 1)) for offset, value in keys)),
                "scale": envelope(profile, *((offset, value * width * size) for offset, value in keys))}

    def peak(t):
        return profile.joint(OUTER_LIP, t) + (profile.joint(TOP, t) - profile.joint(OUTER_LIP, t)) * smoothstep(
            profile.time(.02), profile.time(.06), t)

    def landing_point(t):
        return impact(profile, t)

    broken = [(landing, 0), (landing + .025, 1), (landing + .08, 1), (.175 / profile.curl, 0)]
    return [emitter("Spray", "lip_spray", peak, 0.25, [(-.035, 0), (.01, 1), (.06, 1), (.11, 0)]),
            emitter("Impact", "whitewater", landing_point, 1.0, broken) | {"foamCylinderPrefab": "templates/fx/foam_tube"},
            emitter("Mist", "impact_mist", landing_point, 1.0, broken)]


def shape(profile):
    fields = {"waveIcon": f"ui/waves/{profile.name}.svg", "totalTime": TOTAL_TIME,
              "lookupMapResolution": 289, "bakeOnDemand": True, **ride(profile)}
    return fields | {"waveCrest": path(profile, profile.crest), **foam(profile), "emitters": emitters(profile),
                     "points": control_points(profile, (fields["sweetSpotStart"], fields["sweetSpotEnd"]))}


def to_json(fields):
    """One field, or one record of a list, to a line."""
    def compact(value):
        return json.dumps(value, separators=(",", ":"))

    def line(value):
        if isinstance(value, list) and isinstance(value[0], dict):
            return "[\n    " + ",\n    ".join(map(compact, value)) + "\n  ]"
        return compact(value)

    return "{\n" + ",\n".join(f'  "{key}": {line(value)}' for key, value in fields.items()) + "\n}\n"


def icon(profile):
    """The shape's own silhouette in white, for the interface to tint; bigger waves fill more of the badge."""
    t = profile.time(.04 if profile.plunges else .03)
    scale = 58 / profile.height * (profile.height / 7.2)**0.5
    outline = [(56 + x * scale, 92 - y * scale) for x, y in sample(profile.points(t), 40)]
    inside = [(x, y) for x, y in outline if np.hypot(x - 64, y - 64) < 57.5]
    points = " ".join(f"{x:.1f} {y:.1f}" for x, y in inside)
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="128" height="128" viewBox="0 0 128 128">\n'
            '<circle cx="64" cy="64" r="57" fill="none" stroke="#fff" stroke-width="6"/>\n'
            f'<path fill="#fff" d="M{points}A57 57 0 0 1 64 121A57 57 0 0 1 {inside[0][0]:.1f} {inside[0][1]:.1f}Z"/>\n</svg>\n')


if __name__ == "__main__":
    for wave in SHAPES:
        (ASSETS / f"data/waves/{wave.name}.json").write_text(to_json(shape(wave)))
        (ASSETS / f"ui/waves/{wave.name}.svg").write_text(icon(wave))
    study, wave, groups = CREST_STUDY
    (ASSETS / study).parent.mkdir(exist_ok=True)
    (ASSETS / study).write_text(to_json(shape(wave) | {"boundParticleSystems": groups}))
