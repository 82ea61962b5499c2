#!/usr/bin/env python3
"""Draws the road map's seven landscape panels and writes the car's path beside them.

The landscape is drawn once, in the map's own coordinates (13440 x 1080, seven screens wide), and
each panel is a window onto it, so the road, hills and lakes run on across the seams. The road's
centre line is also what the car follows: with --path the script prints the car's waypoints and
the level buttons' places in the map's local space (x from the left edge, y up from the middle),
as the level screen's prefab uses them.

Run from anywhere: python3 content/art/levelmap/make_map.py [--path]
"""
import json
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
WIDTH, HEIGHT, PANEL = 13440, 1080, 1920
LEVELS_X = [900, 2300, 3500, 4700, 5900, 7000, 8100, 9250, 10350, 11350, 12250, 13150]

# Country along the road: field, jungle, snowfield, field, jungle, snowfield, field, jungle,
# snowfield (each level's relic is found in the country its button stands in).
ZONES = [("field", 0, 1700), ("jungle", 1700, 3050), ("snow", 3050, 5350),
         ("field", 5350, 6500), ("jungle", 6500, 8650), ("snow", 8650, 9800),
         ("field", 9800, 11800), ("jungle", 11800, 12700), ("snow", 12700, WIDTH)]
LAKES = [4100, 9250]  # a frozen lake in the snowfields


def road_y(x):
    return 800 + 60 * math.sin(2 * math.pi * x / 1600 + 0.6)


def wave(x0, x1, base, amplitude, period, phase, step=40):
    pts = []
    x = x0
    while x <= x1:
        pts.append((x, base + amplitude * math.sin(2 * math.pi * x / period + phase)))
        x += step
    pts.append((x1, base + amplitude * math.sin(2 * math.pi * x1 / period + phase)))
    return pts


def smooth(points):
    """A path through the points with soft curves (quadratic midpoints)."""
    d = f"M{points[0][0]:.0f} {points[0][1]:.0f}"
    for i in range(1, len(points) - 1):
        (x, y), (nx, ny) = points[i], points[i + 1]
        d += f" Q{x:.0f} {y:.0f} {(x + nx) / 2:.0f} {(y + ny) / 2:.0f}"
    d += f" L{points[-1][0]:.0f} {points[-1][1]:.0f}"
    return d


def hill(x0, x1, base, amplitude, period, phase, fill, stroke=None, ramp=True):
    """A rolling hill over [x0, x1]; with ramp its ends slope down, so countries blend."""
    points = wave(x0, x1, base, amplitude, period, phase)
    if ramp:
        points = [(x0 - 220, base + 300)] + points + [(x1 + 220, base + 300)]
    top = smooth(points)
    outline = f' stroke="{stroke}" stroke-width="6" stroke-linejoin="round"' if stroke else ""
    return f'<path d="{top} V{HEIGHT + 10} H{points[0][0]} Z" fill="{fill}"{outline}/>'


def cloud(cx, cy, s, opacity=1.0):
    return (f'<g transform="translate({cx} {cy}) scale({s})" fill="#FFFFFF" opacity="{opacity}">'
            '<path d="M-80 30 C-110 30 -118 -6 -86 -14 C-80 -52 -24 -58 -10 -24 C8 -52 60 -44 60 -8 '
            'C90 -6 92 30 60 30 Z"/></g>')


def palm_bush(cx, cy, s, mirror=False):
    return (f'<g transform="translate({cx} {cy}) scale({-s if mirror else s} {s})" stroke-linejoin="round">'
            '<path d="M0 0 C-60 -10 -90 -50 -100 -80 C-60 -70 -30 -50 0 -20 C10 -70 40 -100 70 -110 '
            'C60 -70 40 -40 10 -10 C60 -30 100 -20 120 0 Z" fill="#3E9A44" stroke="#2B7432" stroke-width="6"/>'
            '<path d="M-40 -40 C-20 -30 -10 -20 0 -8 M40 -60 C30 -40 20 -25 8 -10" fill="none" '
            'stroke="#7FD06A" stroke-width="6" stroke-linecap="round"/></g>')


def jungle_tree(cx, cy, s):
    """A tall rain-forest tree with a round, bumpy crown and a hanging vine."""
    return (f'<g transform="translate({cx} {cy}) scale({s})" stroke-linejoin="round">'
            '<path d="M-14 0 C-10 -60 -12 -120 -6 -170 H10 C14 -120 12 -60 16 0 Z" fill="#9C6B43" stroke="#7A4A2A" stroke-width="6"/>'
            '<path d="M-110 -180 C-130 -230 -80 -270 -40 -250 C-30 -300 40 -310 60 -260 C110 -280 140 -220 110 -180 '
            'C120 -140 60 -120 20 -140 C-10 -120 -80 -130 -110 -180 Z" fill="#3E9A44" stroke="#2B7432" stroke-width="7"/>'
            '<path d="M-70 -210 C-50 -240 -20 -245 0 -235" fill="none" stroke="#7FD06A" stroke-width="7" stroke-linecap="round"/>'
            '<path d="M70 -160 C74 -120 64 -90 72 -60" fill="none" stroke="#4FAE4A" stroke-width="6" stroke-linecap="round"/>'
            '<circle cx="72" cy="-56" r="8" fill="#FF7F7F"/></g>')


def pine(cx, cy, s):
    return (f'<g transform="translate({cx} {cy}) scale({s})" stroke-linejoin="round">'
            '<path d="M0 -150 L60 -60 H30 L80 10 H-80 L-30 -60 H-60 Z" fill="#5FA88A" stroke="#3D7A63" stroke-width="6"/>'
            '<path d="M0 -150 L26 -110 C14 -104 -14 -104 -26 -110 Z M-30 -60 H30 L44 -40 C20 -32 -20 -32 -44 -40 Z" fill="#FFFFFF"/>'
            '<rect x="-12" y="10" width="24" height="34" rx="6" fill="#9C6B43" stroke="#7A4A2A" stroke-width="5"/></g>')


def wheat(cx, cy, s):
    return (f'<g transform="translate({cx} {cy}) scale({s})" stroke-linecap="round">'
            '<path d="M0 0 V-70 M-20 0 C-20 -30 -26 -50 -34 -62 M20 0 C20 -30 26 -50 34 -62" stroke="#D9A640" stroke-width="6" fill="none"/>'
            '<ellipse cx="0" cy="-80" rx="9" ry="18" fill="#F6C95B" stroke="#D9A640" stroke-width="4"/>'
            '<ellipse cx="-36" cy="-72" rx="8" ry="16" fill="#F6C95B" stroke="#D9A640" stroke-width="4" transform="rotate(-20 -36 -72)"/>'
            '<ellipse cx="36" cy="-72" rx="8" ry="16" fill="#F6C95B" stroke="#D9A640" stroke-width="4" transform="rotate(20 36 -72)"/></g>')


def flower(cx, cy, colour):
    petals = "".join(f'<circle cx="{12 * math.cos(a):.1f}" cy="{12 * math.sin(a):.1f}" r="9" fill="{colour}"/>'
                     for a in [i * math.pi * 2 / 5 for i in range(5)])
    return f'<g transform="translate({cx} {cy})">{petals}<circle r="7" fill="#FFD23F"/></g>'


def mountain(cx, base, w, h, fill, stroke, snow=True):
    d = f"M{cx - w / 2} {base} L{cx - w / 8} {base - h * 0.8} L{cx} {base - h} L{cx + w / 6} {base - h * 0.75} L{cx + w / 2} {base} Z"
    cap = ""
    if snow:
        cap = (f'<path d="M{cx - w / 8 - w * 0.06} {base - h * 0.72} L{cx - w / 8} {base - h * 0.8} L{cx} {base - h} '
               f'L{cx + w / 6} {base - h * 0.75} L{cx + w / 6 + w * 0.05} {base - h * 0.68} '
               f'C{cx + w * 0.1} {base - h * 0.62} {cx} {base - h * 0.74} {cx - w * 0.05} {base - h * 0.64} Z" fill="#FFFFFF"/>')
    return f'<path d="{d}" fill="{fill}" stroke="{stroke}" stroke-width="8" stroke-linejoin="round"/>{cap}'


def dig_mark(x):
    """A little flag and a dug patch beside the road where a level's relic lies."""
    y = road_y(x) - 70
    return (f'<g transform="translate({x} {y:.0f})" stroke-linejoin="round">'
            '<ellipse cx="0" cy="20" rx="70" ry="18" fill="#C98D52" stroke="#A86A3A" stroke-width="5"/>'
            '<path d="M40 18 V-70" stroke="#7A4A2A" stroke-width="7" stroke-linecap="round"/>'
            '<path d="M43 -68 L92 -54 L43 -40 Z" fill="#FF5A5F" stroke="#C4424A" stroke-width="4"/></g>')


def landscape():
    parts = ['<defs>'
             '<linearGradient id="sky" x1="0" y1="0" x2="0" y2="700" gradientUnits="userSpaceOnUse">'
             '<stop offset="0" stop-color="#6EC3F5"/><stop offset="1" stop-color="#D9F3FF"/></linearGradient>'
             + "".join(
                 f'<linearGradient id="frost{x0}" x1="{x0 - 50}" y1="0" x2="{x1 + 50}" y2="0" gradientUnits="userSpaceOnUse">'
                 '<stop offset="0" stop-color="#FFFFFF" stop-opacity="0"/><stop offset="0.15" stop-color="#FFFFFF" stop-opacity="0.4"/>'
                 '<stop offset="0.85" stop-color="#FFFFFF" stop-opacity="0.4"/><stop offset="1" stop-color="#FFFFFF" stop-opacity="0"/></linearGradient>'
                 for zone, x0, x1 in ZONES if zone == "snow") +
             '<linearGradient id="lake" x1="0" y1="600" x2="0" y2="760" gradientUnits="userSpaceOnUse">'
             '<stop offset="0" stop-color="#7FD3F7"/><stop offset="1" stop-color="#3FA9E0"/></linearGradient>'
             '</defs>']
    parts.append(f'<rect width="{WIDTH}" height="{HEIGHT}" fill="url(#sky)"/>')
    for zone, x0, x1 in ZONES:
        if zone == "snow":
            parts.append(f'<path d="M{x0 - 50} 0 H{x1 + 50} V{HEIGHT} H{x0 - 50} Z" fill="url(#frost{x0})"/>')
    # sun and clouds
    parts.append('<circle cx="520" cy="170" r="120" fill="#FFFFFF" opacity="0.35"/>'
                 '<circle cx="520" cy="170" r="84" fill="#FFD84D"/><circle cx="520" cy="170" r="64" fill="#FFE27A"/>')
    for i, x in enumerate(range(250, WIDTH, 520)):
        parts.append(cloud(x, 110 + (i % 3) * 55, 0.9 + (i % 2) * 0.3, 0.9))
    for zone, x0, x1 in ZONES:
        if zone == "field":
            parts.append(hill(x0 - 40, x1 + 40, 560, 40, 900, x0 / 300, "#B8E68A"))
            parts.append(hill(x0 - 40, x1 + 40, 660, 30, 700, x0 / 200, "#9BD870"))
            for x in range(x0 + 120, x1, 260):
                parts.append(wheat(x, 700 + (x % 3) * 8, 0.8))
        elif zone == "jungle":
            parts.append(hill(x0 - 40, x1 + 40, 520, 60, 600, 1.0, "#6FC25A"))
            for i, x in enumerate(range(x0 + 160, x1 - 100, 430)):
                parts.append(jungle_tree(x, 560 - (i % 2) * 30, 1.0 + (i % 3) * 0.12))
            for i, x in enumerate(range(x0 + 60, x1, 230)):
                parts.append(palm_bush(x, 580 + (i % 3) * 18, 0.8 + (i % 4) * 0.12, mirror=i % 2 == 1))
            parts.append(hill(x0 - 40, x1 + 40, 660, 36, 500, 2.0, "#4FAE4A"))
        else:
            for i, x in enumerate(range(x0 + 150, x1, 420)):
                parts.append(mountain(x, 620, 520, 330 + (i % 3) * 60, "#B9D7EE", "#8FB6D6"))
            parts.append(hill(x0 - 40, x1 + 40, 600, 30, 800, 0.5, "#EAF6FF", "#CFE6F5"))
            lakes = [lx for lx in LAKES if x0 <= lx < x1]
            for lx in lakes:
                parts.append(f'<ellipse cx="{lx}" cy="690" rx="300" ry="70" fill="url(#lake)" stroke="#2F8CC4" stroke-width="8"/>'
                             f'<path d="M{lx - 220} 680 C{lx - 140} 660 {lx - 80} 700 {lx} 676 M{lx + 50} 700 C{lx + 100} 686 {lx + 160} 704 {lx + 210} 690" '
                             'fill="none" stroke="#FFFFFF" stroke-width="6" stroke-linecap="round" opacity="0.8"/>')
            for x in range(x0 + 80, x1, 300):
                if all(abs(x - lx) > 380 for lx in lakes):
                    parts.append(pine(x, 680, 0.8 + (x % 2) * 0.2))
    # the ground under the road, in each country's colour
    ground = {"field": ("#8ED065", "#6DB64C"), "jungle": ("#5FB24A", "#3E9A44"), "snow": ("#F4FAFF", "#CFE6F5")}
    for zone, x0, x1 in ZONES:
        fill, stroke = ground[zone]
        parts.append(hill(x0 - 2, x1 + 2, 740, 20, 600, 0.3, fill))
    # the road with its soft edge and dashed middle line
    centre = smooth([(x, road_y(x)) for x in range(-40, WIDTH + 80, 40)])
    parts.append(f'<path d="{centre}" fill="none" stroke="#C9924A" stroke-width="118" stroke-linecap="round"/>')
    parts.append(f'<path d="{centre}" fill="none" stroke="#F2C46D" stroke-width="100" stroke-linecap="round"/>')
    parts.append(f'<path d="{centre}" fill="none" stroke="#FFFFFF" stroke-width="8" stroke-dasharray="34 30" stroke-linecap="round" opacity="0.9"/>')
    for x in LEVELS_X:
        parts.append(dig_mark(x))
    # flowers and snow lumps along the lower verge
    for x in range(60, WIDTH, 150):
        zone = next(z for z, a, b in ZONES if a <= x < b)
        y = road_y(x) + 110 + (x % 4) * 12
        if zone == "snow":
            parts.append(f'<ellipse cx="{x}" cy="{y:.0f}" rx="46" ry="18" fill="#FFFFFF" stroke="#CFE6F5" stroke-width="5"/>')
        else:
            parts.append(flower(x, y, ["#FF7F7F", "#FF9ED2", "#FFFFFF", "#9D8CFF"][x % 4]))
    return "\n  ".join(parts)


def main():
    body = landscape()
    for index in range(WIDTH // PANEL):
        x0 = index * PANEL
        svg = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{PANEL}" height="{HEIGHT}" '
               f'viewBox="{x0} 0 {PANEL} {HEIGHT}">\n  {body}\n</svg>\n')
        with open(os.path.join(HERE, f"map_panel_{index + 1}.svg"), "w") as out:
            out.write(svg)
    if "--path" in sys.argv:
        # The car's wheels run on the road: its centre rides 55 units above the road's middle.
        # Level buttons stand 270 units above it. Both in the map's local space, for the prefab.
        print(json.dumps({
            "waypoints": [[x, round(HEIGHT / 2 - (road_y(x) - 55), 1)] for x in range(150, WIDTH - 340, 80)],
            "levels": [[x, round(HEIGHT / 2 - (road_y(x) - 270), 1)] for x in LEVELS_X]}))


if __name__ == "__main__":
    main()
