#!/usr/bin/python3
"""Writes the pictures of the restoration stages into discovery/, dig/, clean/ and repair/.

Every picture is flat shapes in the start screen's look: bright fills, a soft darker outline, a
darker copy of each shape a few units down as its shadow and a thin white gloss near the top.
Only plain paths, shapes, gradients and opacity are used, as the rasteriser needs.

Run from anywhere: ./make_stage_art.py (plain Python 3, no packages). The READMEs beside the
pictures give the sizes and the points a developer places them by; keep them in step.
"""

import math
import os
import random

HERE = os.path.dirname(os.path.abspath(__file__))


# ---- writing -------------------------------------------------------------------------------


def write(folder, name, width, height, body, defs=""):
    os.makedirs(os.path.join(HERE, folder), exist_ok=True)
    head = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
            f'viewBox="0 0 {width} {height}">\n')
    if defs:
        head += f"  <defs>\n{defs}  </defs>\n"
    with open(os.path.join(HERE, folder, name), "w") as out:
        out.write(head + body + "</svg>\n")


def f(v):
    return f"{v:.1f}".rstrip("0").rstrip(".")


def poly(points):
    return "M" + " L".join(f"{f(x)} {f(y)}" for x, y in points) + " Z"


def smooth(points):
    """A closed Catmull-Rom curve through the points, as cubic Béziers: friendly round blobs."""
    n = len(points)
    d = f"M{f(points[0][0])} {f(points[0][1])}"
    for i in range(n):
        p0, p1, p2, p3 = points[i - 1], points[i], points[(i + 1) % n], points[(i + 2) % n]
        c1 = (p1[0] + (p2[0] - p0[0]) / 6, p1[1] + (p2[1] - p0[1]) / 6)
        c2 = (p2[0] - (p3[0] - p1[0]) / 6, p2[1] - (p3[1] - p1[1]) / 6)
        d += f" C{f(c1[0])} {f(c1[1])} {f(c2[0])} {f(c2[1])} {f(p2[0])} {f(p2[1])}"
    return d + " Z"


def blob_points(cx, cy, rx, ry, seed, wobble=0.08, n=9):
    rnd = random.Random(seed)
    out = []
    for i in range(n):
        a = 2 * math.pi * i / n
        k = 1 + rnd.uniform(-wobble, wobble)
        out.append((cx + rx * k * math.cos(a), cy + ry * k * math.sin(a)))
    return out


def blob(cx, cy, rx, ry, seed, wobble=0.08, n=9):
    return smooth(blob_points(cx, cy, rx, ry, seed, wobble, n))


def shaded(d, fill, stroke, width=6, drop=8, shadow=None, opacity=None):
    """A shape over its darker copy dropped a few units: the house look."""
    op = f' opacity="{opacity}"' if opacity is not None else ""
    out = ""
    if drop:
        out += f'  <path d="{d}" fill="{shadow or stroke}" transform="translate(0 {drop})"{op}/>\n'
    out += (f'  <path d="{d}" fill="{fill}" stroke="{stroke}" stroke-width="{width}" '
            f'stroke-linejoin="round"{op}/>\n')
    return out


def line(d, color="#FFFFFF", width=6, opacity=0.6):
    return (f'  <path d="{d}" fill="none" stroke="{color}" stroke-width="{width}" '
            f'stroke-linecap="round" stroke-linejoin="round" stroke-opacity="{opacity}"/>\n')


def gloss(d, width=6, opacity=0.6):
    return line(d, "#FFFFFF", width, opacity)


def ellipse(cx, cy, rx, ry, fill, extra=""):
    return f'  <ellipse cx="{f(cx)}" cy="{f(cy)}" rx="{f(rx)}" ry="{f(ry)}" fill="{fill}"{extra}/>\n'


def circle(cx, cy, r, fill, extra=""):
    return f'  <circle cx="{f(cx)}" cy="{f(cy)}" r="{f(r)}" fill="{fill}"{extra}/>\n'


def radial(name, cx, cy, r, stops):
    s = "".join(f'      <stop offset="{o}" stop-color="{c}" stop-opacity="{a}"/>\n'
                for o, c, a in stops)
    return (f'    <radialGradient id="{name}" cx="{f(cx)}" cy="{f(cy)}" r="{f(r)}" '
            f'gradientUnits="userSpaceOnUse">\n{s}    </radialGradient>\n')


def linear(name, x1, y1, x2, y2, stops):
    s = "".join(f'      <stop offset="{o}" stop-color="{c}"/>\n' for o, c in stops)
    return (f'    <linearGradient id="{name}" x1="{f(x1)}" y1="{f(y1)}" x2="{f(x2)}" y2="{f(y2)}" '
            f'gradientUnits="userSpaceOnUse">\n{s}    </linearGradient>\n')


def rotate(points, angle, cx, cy):
    c, s = math.cos(math.radians(angle)), math.sin(math.radians(angle))
    return [(cx + (x - cx) * c - (y - cy) * s, cy + (x - cx) * s + (y - cy) * c) for x, y in points]


def clip(points, a, b, c):
    """The part of a polygon where a·x + b·y <= c (one half-plane, Sutherland–Hodgman)."""
    out = []
    for i in range(len(points)):
        p, q = points[i - 1], points[i]
        fp, fq = a * p[0] + b * p[1] - c, a * q[0] + b * q[1] - c
        if fq <= 0:
            if fp > 0:
                t = fp / (fp - fq)
                out.append((p[0] + t * (q[0] - p[0]), p[1] + t * (q[1] - p[1])))
            out.append(q)
        elif fp <= 0:
            t = fp / (fp - fq)
            out.append((p[0] + t * (q[0] - p[0]), p[1] + t * (q[1] - p[1])))
    return out


def sampled_blob(cx, cy, rx, ry, seed, n=40):
    """A blob as many points, so that it can be cut and still look round."""
    rnd = random.Random(seed)
    bumps = [rnd.uniform(-0.06, 0.06) for _ in range(5)]
    out = []
    for i in range(n):
        a = 2 * math.pi * i / n
        k = 1 + sum(b * math.cos((j + 2) * a + j) for j, b in enumerate(bumps))
        out.append((cx + rx * k * math.cos(a), cy + ry * k * math.sin(a)))
    return out


def shift(points, dx, dy):
    return [(x + dx, y + dy) for x, y in points]


# ---- discovery: barriers, pits and entrances ------------------------------------------------

HEALTH = ["whole", "cracked", "broken", "nearly_gone"]


def leaf_points(bx, by, length, width, angle, cut=1.0):
    """A leaf from its stem at (bx, by) pointing at `angle` (0 = up); `cut` < 1 chops it short
    with a zigzag edge, as a cut leaf."""
    side_a, side_b = [], []
    steps = 14
    top = length * cut
    for i in range(steps + 1):
        u = top * i / steps
        w = width * math.sin(math.pi * min(u / length, 1)) ** 0.7 / 2
        side_a.append((bx - w, by - u))
        side_b.append((bx + w, by - u))
    pts = side_a
    if cut < 1:
        wl, wr = side_a[-1][0], side_b[-1][0]
        teeth = 4
        for i in range(1, teeth * 2):
            x = wl + (wr - wl) * i / (teeth * 2)
            pts = pts + [(x, by - top + (10 if i % 2 else -4))]
    pts = pts + side_b[::-1]
    return rotate(pts, angle, bx, by)


def leaf(bx, by, length, width, angle, cut=1.0, fill="#58C06A", stroke="#2F7D40"):
    pts = leaf_points(bx, by, length, width, angle, cut)
    out = shaded(poly(pts), fill, stroke, 7, 9, "#2A6B38")
    vein_end = rotate([(bx, by - length * cut * 0.9)], angle, bx, by)[0]
    out += line(f"M{f(bx)} {f(by)} L{f(vein_end[0])} {f(vein_end[1])}", "#2F7D40", 5, 0.7)
    g0 = rotate([(bx - width * 0.18, by - length * cut * 0.3),
                 (bx - width * 0.2, by - length * cut * 0.7)], angle, bx, by)
    out += gloss(f"M{f(g0[0][0])} {f(g0[0][1])} L{f(g0[1][0])} {f(g0[1][1])}", 5, 0.5)
    return out


def slash(x, y, length, angle):
    p = rotate([(x - length / 2, y), (x + length / 2, y)], angle, x, y)
    return line(f"M{f(p[0][0])} {f(p[0][1])} L{f(p[1][0])} {f(p[1][1])}", "#E8FFD8", 7, 0.9)


def jungle_barrier(stage):
    # leaves fan out of a clump at the bottom middle of a 340 × 320 picture
    bx, by = 170, 300
    fills = ["#58C06A", "#6FD17B", "#4DB05F", "#7FD38A"]
    layout = [(-46, 175, 96), (-24, 250, 116), (0, 280, 128), (24, 245, 116), (46, 172, 96),
              (-12, 195, 100), (14, 200, 100)]
    cuts = {
        "whole": [1, 1, 1, 1, 1, 1, 1],
        "cracked": [1, 0.62, 1, 1, 0.7, 1, 1],
        "broken": [0.45, None, 0.55, None, 0.4, 0.5, None],
        "nearly_gone": [None, 0.22, None, 0.25, None, 0.2, None],
    }[stage]
    body = ""
    for i, ((angle, length, width), cut) in enumerate(zip(layout, cuts)):
        if cut is None:
            continue
        body += leaf(bx + angle * 0.5, by, length, width, angle, cut, fills[i % len(fills)])
    if stage == "cracked":
        body += slash(120, 150, 70, -35) + slash(215, 120, 60, 30)
    if stage in ("broken", "nearly_gone"):
        # cut-off leaf tips lying on the ground
        for x, a, s in ((84, -80, 1), (256, 75, 0.9)) if stage == "broken" else ((90, -85, 1),
                                                                                 (250, 80, 1),
                                                                                 (170, -95, .8)):
            pts = rotate(leaf_points(x, 292, 90 * s, 50 * s, 0, 1), a, x, 292)
            body += shaded(poly(pts), "#7FD38A", "#2F7D40", 6, 5, "#2A6B38")
    body += ellipse(170, 304, 60, 12, "#2A6B38", ' opacity="0.35"')
    write("discovery", f"jungle_barrier_{stage}.svg", 340, 320, body)


ICE = [(44, 292), (28, 200), (40, 118), (92, 50), (170, 28), (246, 48), (298, 112), (312, 200),
       (298, 292)]


def ice_chunk(points, dy=0, shine=True):
    pts = shift(points, 0, dy)
    out = shaded(poly(pts), "url(#ice)", "#4A9CC9", 7, 9, "#3B7FA8")
    if not shine:
        return out
    # a gloss just under its top edge, between its two highest corners
    p, q = sorted(pts, key=lambda v: v[1])[:2]
    a = (p[0] + 0.2 * (q[0] - p[0]), p[1] + 0.2 * (q[1] - p[1]) + 14)
    b = (p[0] + 0.8 * (q[0] - p[0]), p[1] + 0.8 * (q[1] - p[1]) + 14)
    out += gloss(f"M{f(a[0])} {f(a[1])} L{f(b[0])} {f(b[1])}", 6, 0.8)
    return out


def ice_barrier(stage):
    defs = linear("ice", 0, 20, 0, 300, [(0, "#E9FBFF"), (0.6, "#A9E4FA"), (1, "#7CCBEF")])
    body = ""
    cracks = ("M170 130 L140 100 L120 60 M170 130 L214 110 L250 84 M170 130 L160 180 L176 230 "
              "M170 130 L108 160 L62 170")
    more = "M60 200 L90 220 L100 260 M250 200 L270 230 L262 270"
    if stage in ("whole", "cracked"):
        block = ICE if stage == "whole" else clip(clip(ICE, 1, -1, 100), -1, -1, -175)
        body += shaded(poly(block), "url(#ice)", "#4A9CC9", 7, 9, "#3B7FA8")
        # facets that catch the light
        if stage == "whole":
            body += f'  <path d="{poly([(60, 130), (100, 64), (150, 48), (120, 120)])}" fill="#FFFFFF" opacity="0.45"/>\n'
        body += f'  <path d="{poly([(230, 200), (290, 150), (298, 270), (250, 280)])}" fill="#5FB6E0" opacity="0.3"/>\n'
        body += gloss("M70 110 C90 76 120 58 160 48" if stage == "whole" else "M60 160 C70 130 90 110 110 100", 8, 0.85)
        body += gloss("M270 230 L280 170", 6, 0.5)
        if stage == "cracked":
            short = ("M170 130 L140 104 L128 84 M170 130 L206 114 L226 104 M170 130 L160 180 "
                     "L176 230 M170 130 L108 160 L62 170")
            body += line(short, "#2F7DB0", 6, 0.9) + line(short, "#FFFFFF", 2, 0.7)
            # the chips knocked off its corners lie at its foot
            body += ice_chunk([(284, 302), (292, 276), (312, 270), (318, 300)], 0, False)
            body += ice_chunk([(22, 300), (26, 276), (44, 270), (48, 302)], 0, False)
    elif stage == "broken":
        # the top has broken away; what is left splits in two and leans apart
        left = clip(ICE, 1, 0.35, 160 + 0.35 * 200)
        left = clip(left, -0.3, -1, -150)
        right = clip(ICE, -1, -0.3, -(196 + 0.3 * 200))
        right = clip(right, 0.5, -1, -(170 - 0.5 * 250))
        body += ice_chunk(shift(left, -8, 0), 0)
        body += ice_chunk(shift(right, 10, 0), 0)
        for sx, sy, r in ((175, 76, 26), (120, 48, 20), (240, 84, 20)):
            body += ice_chunk(rotate([(sx - r, sy + r), (sx - r * 0.3, sy - r), (sx + r, sy - r * 0.4),
                                      (sx + r * 0.8, sy + r * 0.8)], 15, sx, sy), 0, False)
        body += line(more, "#2F7DB0", 6, 0.85)
    else:
        low = clip(ICE, 0, -1, -230)
        a = clip(low, 1, 0, 140)
        b = clip(low, -1, 0, -190)
        body += ice_chunk(shift(a, -6, 0)) + ice_chunk(shift(b, 8, 0))
        for sx, sy, r in ((170, 270, 20), (90, 200, 14), (250, 205, 16), (210, 150, 12),
                          (130, 140, 11)):
            body += ice_chunk([(sx - r, sy + r * 0.7), (sx - r * 0.6, sy - r * 0.6), (sx + r * 0.4, sy - r),
                               (sx + r, sy + r * 0.5)], 0, False)
        body += line("M60 260 L100 280 M260 258 L290 276", "#2F7DB0", 5, 0.7)
    body += ellipse(170, 304, 140, 12, "#3B7FA8", ' opacity="0.25"')
    write("discovery", f"snowfield_barrier_{stage}.svg", 340, 320, body, defs)


STONES = [(110, 220, 88, 74, 3), (238, 226, 84, 70, 5), (172, 120, 80, 68, 8)]


def stone(points, speckles_seed):
    d = poly(points)
    out = shaded(d, "#C9BBA6", "#7C6A55", 7, 9, "#6B5A47")
    xs, ys = [p[0] for p in points], [p[1] for p in points]
    cx, cy = sum(xs) / len(xs), sum(ys) / len(ys)
    rnd = random.Random(speckles_seed)
    w, h = (max(xs) - min(xs)) / 2, (max(ys) - min(ys)) / 2
    for _ in range(5):
        out += circle(cx + rnd.uniform(-0.5, 0.5) * w, cy + rnd.uniform(-0.2, 0.5) * h,
                      rnd.uniform(4, 8), "#9E8D77")
    out += gloss(f"M{f(cx - w * 0.55)} {f(cy - h * 0.35)} Q{f(cx - w * 0.3)} {f(cy - h * 0.75)} "
                 f"{f(cx + w * 0.1)} {f(cy - h * 0.72)}", 7, 0.7)
    return out


def field_barrier(stage):
    body = ""
    crack = "M{0} {1} L{2} {3} L{4} {5} L{6} {7}"
    if stage in ("whole", "cracked"):
        for x, y, rx, ry, s in STONES:
            pts = sampled_blob(x, y, rx, ry, s)
            if stage == "cracked":
                # each stone has lost a chip off its top
                pts = clip(pts, -0.6, -1, -(0.6 * x + y - ry * 0.45))
            body += stone(pts, s)
        if stage == "cracked":
            for x, y in ((24, 286), (318, 290)):
                body += stone(sampled_blob(x, y, 16, 12, x), x)
            for x, y, rx, ry, _ in STONES:
                body += line(crack.format(x - 10, y - ry * 0.8, x + 8, y - 20, x - 6, y + 10,
                                          x + 12, y + ry * 0.6), "#5A4936", 6, 0.9)
    elif stage == "broken":
        # the top stone is gone; of the two below only their outer halves still stand, the
        # inner halves have crumbled into a heap between them
        (x0, y0, rx0, ry0, s0), (x1, y1, rx1, ry1, s1) = STONES[:2]
        left = clip(sampled_blob(x0, y0, rx0, ry0, s0), 1, 0.25, x0 + 10 + 0.25 * y0)
        right = clip(sampled_blob(x1, y1, rx1, ry1, s1), -1, -0.25, -(x1 - 10 + 0.25 * y1))
        body += stone(rotate(left, -6, x0, y0 + ry0), s0)
        body += stone(rotate(right, 6, x1, y1 + ry1), s1)
        for x, y, r in ((150, 272, 26), (196, 270, 24), (172, 236, 22)):
            body += stone(sampled_blob(x, y, r * 1.2, r, x), x)
    else:
        for x, y, r in ((90, 270, 34), (170, 280, 28), (250, 270, 36), (130, 240, 18),
                        (215, 236, 20), (60, 220, 14), (290, 222, 15)):
            body += stone(sampled_blob(x, y, r * 1.2, r, x + y), x)
    body += ellipse(170, 304, 150, 12, "#6B5A47", ' opacity="0.25"')
    write("discovery", f"field_barrier_{stage}.svg", 340, 320, body)


GROUND = {
    # rim fill, rim outline, inner dark, bits on the rim
    "jungle": ("#B9824C", "#7A4A2A", "#3E2414", "#58C06A"),
    "snowfield": ("#FFFFFF", "#8FC3DD", "#2E5573", "#BFEFFF"),
    "field": ("#C99A62", "#7C5632", "#3E2A18", "#C9BBA6"),
}


def pit(loc):
    rim, outline, dark, bits = GROUND[loc]
    defs = radial("hole", 180, 90, 140, [(0, dark, 1), (0.7, dark, 1), (1, outline, 1)])
    body = shaded(blob(180, 110, 168, 82, 11, 0.05, 12), rim, outline, 7, 8)
    body += f'  <path d="{blob(180, 104, 128, 56, 12, 0.05, 10)}" fill="url(#hole)"/>\n'
    body += gloss("M70 78 C110 50 170 42 230 46", 7, 0.6)
    rnd = random.Random(loc)
    for a in (200, 230, 320, 345, 20):
        x = 180 + 150 * math.cos(math.radians(a))
        y = 110 + 70 * math.sin(math.radians(a))
        body += shaded(blob(x, y, 16, 11, rnd.randint(0, 99), 0.1, 6), bits, outline, 4, 4)
    write("discovery", f"{loc}_pit.svg", 360, 220, body, defs)


def entrance(loc):
    rim, outline, dark, bits = GROUND[loc]
    # the dark hole: a round opening with a lip of earth or snow
    defs = radial("deep", 140, 120, 110, [(0, "#000000", 1), (0.55, dark, 1), (1, outline, 1)])
    body = shaded(blob(140, 130, 126, 86, 21, 0.05, 12), rim, outline, 7, 8)
    body += f'  <path d="{blob(140, 126, 92, 58, 22, 0.04, 10)}" fill="url(#deep)"/>\n'
    body += gloss("M40 104 C70 64 150 48 210 62", 7, 0.6)
    write("discovery", f"{loc}_entrance_hole.svg", 280, 240, body, defs)
    # the glowing spot: a warm light out of the ground and twinkles round it
    defs = radial("glow", 140, 140, 138, [(0, "#FFF7C2", 1), (0.45, "#FFE27A", 0.85),
                                           (1, "#FFE27A", 0)])
    body = f'  <circle cx="140" cy="140" r="138" fill="url(#glow)"/>\n'
    body += shaded(blob(140, 178, 96, 36, 31, 0.05, 10), rim, outline, 6, 6)
    body += ellipse(140, 174, 58, 18, "#FFF7C2")
    for x, y, s in ((60, 70, 1), (222, 86, 0.8), (150, 34, 0.7), (214, 200, 0.6), (54, 196, 0.6)):
        star = [(x, y - 20 * s), (x + 6 * s, y - 6 * s), (x + 20 * s, y), (x + 6 * s, y + 6 * s),
                (x, y + 20 * s), (x - 6 * s, y + 6 * s), (x - 20 * s, y), (x - 6 * s, y - 6 * s)]
        body += f'  <path d="{poly(star)}" fill="#FFFFFF" stroke="#FFB84D" stroke-width="3" stroke-linejoin="round"/>\n'
    body += line("M100 120 L90 80 M140 112 L140 64 M180 120 L192 80", "#FFFFFF", 8, 0.7)
    write("discovery", f"{loc}_entrance_glow.svg", 280, 280, body, defs)


# ---- dig: ground, clods, slots, tray, held tools -------------------------------------------

SOIL = {
    "jungle": ("#A86B3C", "#6E4324", "#C98D52", "#58C06A"),
    "snowfield": ("#F4FBFF", "#8FC3DD", "#FFFFFF", "#BFEFFF"),
    "field": ("#B98552", "#6E4324", "#D9A86E", "#8EC65A"),
}
# the patch the clods lie on is paler than the clods, so that they stand out from it
PATCH = {"jungle": ("#D9AE78", "#C4935E"), "snowfield": ("#E3F3FB", "#CFE8F5"),
         "field": ("#F0D6A8", "#E0BC85")}


GROUND_SIZE = (1400, 740)  # tall enough for two rows of clods


def dig_ground(loc):
    fill, outline, light, bits = SOIL[loc]
    top, bottom = PATCH[loc]
    w, h = GROUND_SIZE
    cx, cy, rx, ry = w / 2, h / 2, w / 2 - 20, h / 2 - 30
    defs = linear("soil", 0, 0, 0, h, [(0, top), (1, bottom)])
    body = shaded(blob(cx, cy, rx, ry, 41, 0.04, 16), "url(#soil)", outline, 9, 12)
    rnd = random.Random(loc + "g")
    for _ in range(26):
        a, r = rnd.uniform(0, 2 * math.pi), rnd.uniform(0.15, 0.9)
        x, y = cx + (rx - 40) * r * math.cos(a), cy + (ry - 30) * r * math.sin(a)
        body += ellipse(x, y, rnd.uniform(10, 22), rnd.uniform(5, 10), outline, ' opacity="0.25"')
    for a in (190, 215, 330, 350, 150, 30):
        x, y = cx + (rx - 30) * math.cos(math.radians(a)), cy + (ry - 14) * math.sin(math.radians(a))
        body += shaded(blob(x, y, 30, 16, a, 0.15, 7), bits, outline, 5, 5)
    body += gloss("M160 150 C360 56 900 34 1200 118", 10, 0.45)
    write("dig", f"{loc}_ground.svg", w, h, body, defs)


# A clod and its hollow hold the tallest piece a relic has (a dig slot is 280 × 300), so both are
# drawn on tall canvases; their shapes are laid out on a 260 × 220 (clod) and 300 × 200 (hollow)
# grid and stretched onto them, with outlines and small crumbs kept at their own size.
CLOD_SIZE = (300, 330)
HOLLOW_SIZE = (340, 320)


def stretched(sx, sy, dy=0.0):
    """Maps grid points onto a tall canvas: x scaled by sx, y by sy and moved down by dy."""

    def at(x, y):
        return x * sx, y * sy + dy

    return at, sx, sy


def mound(at, sx, sy, cx, cy, rx, ry, seed, wobble, n):
    x, y = at(cx, cy)
    return blob(x, y, rx * sx, ry * sy, seed, wobble, n)


def crumb(at, sx, cx, cy, rx, ry, seed, wobble, n):
    x, y = at(cx, cy)
    return blob(x, y, rx * sx, ry * sx, seed, wobble, n)


def clod(loc, stage):
    fill, outline, light, bits = SOIL[loc]
    w, h = CLOD_SIZE
    at, sx, sy = stretched(w / 260, 1.5)
    defs = linear("clod", 0, 20 * sy, 0, h, [(0, light), (1, fill)])
    fx, fy = at(130, 196)
    body = ellipse(fx, fy, 110 * sx, 22, outline, ' opacity="0.3"')
    if stage == 1:
        body += shaded(mound(at, sx, sy, 84, 70, 46, 34, 52, 0.1, 7), "url(#clod)", outline, 6, 6)
        body += shaded(mound(at, sx, sy, 180, 80, 42, 32, 53, 0.1, 7), "url(#clod)", outline, 6, 6)
        body += shaded(mound(at, sx, sy, 130, 126, 112, 72, 51, 0.1, 9), "url(#clod)", outline, 7, 10)
        gx, gy = at(60, 78)
        body += gloss(f"M{f(gx)} {f(gy)} C{f(at(76, 54)[0])} {f(at(76, 54)[1])} "
                      f"{f(at(104, 48)[0])} {f(at(104, 48)[1])} {f(at(124, 52)[0])} {f(at(124, 52)[1])}",
                      7, 0.7)
    elif stage == 2:
        body += shaded(mound(at, sx, sy, 130, 140, 108, 56, 54, 0.12, 9), "url(#clod)", outline, 7, 10)
        body += f'  <path d="{mound(at, sx, sy, 126, 132, 50, 22, 55, 0.1, 8)}" fill="{outline}" opacity="0.55"/>\n'
        for x, y in ((40, 170), (222, 168), (200, 80)):
            body += shaded(crumb(at, sx, x, y, 20, 14, x, 0.15, 6), "url(#clod)", outline, 5, 5)
        gx, gy = at(56, 112)
        body += gloss(f"M{f(gx)} {f(gy)} C{f(at(80, 94)[0])} {f(at(80, 94)[1])} "
                      f"{f(at(112, 90)[0])} {f(at(112, 90)[1])} {f(at(140, 94)[0])} {f(at(140, 94)[1])}",
                      7, 0.6)
    else:
        body += shaded(mound(at, sx, sy, 130, 168, 112, 30, 56, 0.1, 10), "url(#clod)", outline, 7, 6)
        body += f'  <path d="{mound(at, sx, sy, 130, 164, 72, 16, 57, 0.1, 8)}" fill="{outline}" opacity="0.6"/>\n'
        for x, y in ((30, 178), (232, 176), (60, 150), (204, 148)):
            body += shaded(crumb(at, sx, x, y, 14, 10, x, 0.15, 6), "url(#clod)", outline, 4, 4)
    if loc == "jungle" and stage == 1:
        lx, ly = at(170, 66)
        body += leaf(lx, ly, 56, 30, 30, 1, bits)
    if loc == "field" and stage == 1:
        sprouts = " ".join(f"M{f(at(x0, y0)[0])} {f(at(x0, y0)[1])} L{f(at(x0, y0)[0] + dx)} {f(at(x0, y0)[1] - dy)}"
                           for x0, y0, dx, dy in ((84, 52, -6, 24), (92, 50, 6, 24), (100, 54, 10, 20)))
        body += line(sprouts, bits, 6, 1)
    if loc == "snowfield":
        for x, y, r in ((70, 90 + 40 * (stage - 1), 7), (190, 100 + 40 * (stage - 1), 6)):
            body += circle(*at(x, y), r, "#BFEFFF")
    write("dig", f"{loc}_clod_{stage}.svg", w, h, body, defs)


def piece_slot(loc):
    fill, outline, light, bits = SOIL[loc]
    w, h = HOLLOW_SIZE
    # the rim's middle (150, 110) comes to (170, 200): the dip stays round the slot's lower half
    at, sx, sy = stretched(w / 300, 1.5, 200 - 110 * 1.5)

    def path(d_points):
        return " ".join(f"{f(at(x, y)[0])} {f(at(x, y)[1])}" if isinstance(x, (int, float)) else x
                        for x, y in d_points)

    cx, cy = at(150, 80)
    defs = radial("hollow", cx, cy, 150 * sx, [(0, outline, 1), (0.8, fill, 1), (1, fill, 1)])
    body = shaded(mound(at, sx, sy, 150, 110, 140, 72, 61, 0.04, 12), light, outline, 7, 8)
    body += f'  <path d="{mound(at, sx, sy, 150, 104, 112, 50, 62, 0.04, 10)}" fill="url(#hollow)"/>\n'
    body += gloss("M" + path([(50, 84), ("C", None), (90, 50), (190, 44), (240, 60)]), 7, 0.55)
    write("dig", f"{loc}_piece_slot.svg", w, h, body, defs)
    # the front lip, laid over a piece in the slot so that it looks half buried
    lip = ("M" + path([(12, 110), ("C", None), (40, 128), (60, 132), (80, 120), ("C", None), (100, 140),
                       (130, 146), (150, 132), ("C", None), (170, 148), (200, 144), (220, 124),
                       ("C", None), (240, 136), (268, 130), (288, 110), ("C", None), (286, 160),
                       (230, 184), (150, 184), ("C", None), (70, 184), (14, 160), (12, 110)]) + " Z")
    body = shaded(lip, light, outline, 7, 8)
    rnd = random.Random(loc + "lip")
    for x in (60, 120, 180, 240):
        body += circle(*at(x + rnd.uniform(-10, 10), 160 + rnd.uniform(-6, 6)), 7, outline,
                       ' opacity="0.35"')
    body += gloss("M" + path([(40, 130), ("C", None), (60, 140), (70, 140), (80, 134), ("M", None),
                              (120, 146), ("C", None), (136, 150), (150, 148), (160, 142)]), 5, 0.6)
    write("dig", f"{loc}_piece_slot_front.svg", w, h, body)


def tray():
    defs = linear("wood", 0, 40, 0, 300, [(0, "#E9B77A"), (1, "#C7864A")])
    body = shaded("M30 80 H610 C626 80 636 92 632 108 L594 270 C590 286 578 296 562 296 H78 "
                  "C62 296 50 286 46 270 L8 108 C4 92 14 80 30 80 Z", "url(#wood)", "#8A5A33", 8, 12)
    body += (f'  <path d="M60 110 H580 L556 256 H84 Z" fill="#FFE9C7" stroke="#B47B45" '
             f'stroke-width="6" stroke-linejoin="round"/>\n')
    body += line("M100 150 H540 M110 200 H530", "#E3C79F", 6, 0.8)
    body += gloss("M40 96 H600", 7, 0.6)
    for x in (40, 600):
        body += circle(x, 180, 10, "#8A5A33")
    # a little star handle that says "pieces go here"
    body += shaded("M320 14 L334 44 L366 48 L342 68 L348 100 L320 84 L292 100 L298 68 L274 48 "
                   "L306 44 Z", "#FFE27A", "#E0A030", 5, 5)
    write("dig", "tray.svg", 640, 320, body, defs)


def pickaxe_body():
    defs = linear("iron", 0, 20, 0, 160, [(0, "#E7EEF3"), (1, "#9AA8B5")])
    handle = "M196 120 L362 350 C372 364 366 380 352 386 C338 392 326 386 318 372 L158 140 Z"
    body = shaded(handle, "#C98D52", "#6E4324", 7, 8)
    body += gloss("M200 150 L334 346", 5, 0.5)
    body += shaded("M300 318 L370 366 C380 378 374 394 358 396 C346 398 336 390 330 380 L290 340 Z",
                   "#FF8A5B", "#B5452A", 6, 5)
    head = "M20 120 C70 40 230 0 330 50 C260 48 170 70 100 120 C70 140 40 150 20 120 Z"
    body += shaded(head, "url(#iron)", "#55606C", 7, 9)
    body += shaded(blob(176, 106, 34, 30, 71, 0.02, 8), "#8A93A0", "#55606C", 6, 5)
    body += gloss("M70 90 C120 50 200 34 280 38", 6, 0.8)
    return defs, body


def pickaxe():
    defs, body = pickaxe_body()
    write("dig", "pickaxe.svg", 400, 400, body, defs)


def pickaxe_held():
    """The pickaxe as the discovery stage swings it: turned to face right, so that the grip sits
    at the bottom left, where the chop turns about, and the pick comes down to the right."""
    defs, body = pickaxe_body()
    body = f'  <g transform="translate(400 0) scale(-1 1)">\n{body}  </g>\n'
    write("dig", "pickaxe_held.svg", 400, 400, body, defs)


def progress_bar():
    """The dig stage's bar: a wooden track and the golden fill that grows along it."""
    defs = linear("track", 0, 10, 0, 86, [(0, "#E9B77A"), (1, "#C7864A")])
    track = "M48 8 H592 C618 8 636 26 636 48 C636 70 618 88 592 88 H48 C22 88 4 70 4 48 C4 26 22 8 48 8 Z"
    body = shaded(track, "url(#track)", "#8A5A33", 7, 6)
    body += (f'  <path d="M48 24 H592 C606 24 616 34 616 48 C616 62 606 72 592 72 H48 '
             f'C34 72 24 62 24 48 C24 34 34 24 48 24 Z" fill="#FFE9C7" stroke="#B47B45" '
             f'stroke-width="5" stroke-linejoin="round"/>\n')
    write("dig", "progress_track.svg", 640, 96, body, defs)
    defs = linear("gold", 0, 0, 0, 48, [(0, "#FFE27A"), (1, "#F2A93B")])
    fill = "M24 2 H568 C580 2 590 12 590 24 C590 36 580 46 568 46 H24 C12 46 2 36 2 24 C2 12 12 2 24 2 Z"
    body = (f'  <path d="{fill}" fill="url(#gold)" stroke="#E0A030" stroke-width="4" '
            f'stroke-linejoin="round"/>\n')
    body += gloss("M24 14 H566", 6, 0.7)
    write("dig", "progress_fill.svg", 592, 48, body, defs)


def shovel():
    defs = linear("blade", 0, 200, 0, 400, [(0, "#E7EEF3"), (1, "#9AA8B5")])
    body = shaded("M248 30 C280 22 300 44 296 70 C292 90 278 100 262 100 L248 100 L226 100 "
                  "C210 100 196 90 192 70 C188 44 208 22 240 30 Z", "#FF8A5B", "#B5452A", 7, 6)
    body += f'  <path d="M214 46 H278 C284 46 286 70 278 76 H214 C206 70 208 46 214 46 Z" fill="#FFFFFF" opacity="0.35"/>\n'
    body += shaded("M230 96 H258 L256 230 H232 Z", "#C98D52", "#6E4324", 7, 6)
    body += gloss("M240 110 V218", 5, 0.5)
    blade = ("M160 220 H328 C338 220 344 228 342 238 L328 330 C316 380 280 396 244 396 "
             "C208 396 172 380 160 330 L146 238 C144 228 150 220 160 220 Z")
    body += shaded(blade, "url(#blade)", "#55606C", 7, 4)
    body += gloss("M172 246 C176 300 190 350 220 372", 6, 0.7)
    body = f'  <g transform="rotate(-30 244 210)">\n{body}  </g>\n'
    write("dig", "shovel.svg", 400, 420, body, defs)


# ---- clean: dirt layers, tools and the washing machine --------------------------------------

TILE = 512


def wrapped(x, y, r):
    """The offsets at which a blotch near a tile edge is drawn again, so the tile repeats."""
    def shifts(v):
        return [d for d in (0, -TILE, TILE) if v + d + r > 0 and v + d - r < TILE]
    ys = shifts(y)
    return [(dx, dy) for dx in shifts(x) for dy in ys]


def dirt_dust():
    rnd = random.Random(81)
    body = f'  <rect width="{TILE}" height="{TILE}" fill="#E8D9BF" opacity="0.55"/>\n'
    for _ in range(40):
        x, y, r = rnd.uniform(0, TILE), rnd.uniform(0, TILE), rnd.uniform(30, 70)
        c = rnd.choice(["#F3E8D2", "#D9C6A4", "#FFF6E6"])
        for dx, dy in wrapped(x, y, r):
            body += circle(x + dx, y + dy, r, c, f' opacity="{rnd.uniform(0.25, 0.45):.2f}"')
    for _ in range(140):
        x, y, r = rnd.uniform(0, TILE), rnd.uniform(0, TILE), rnd.uniform(2, 5)
        body += circle(x, y, r, rnd.choice(["#FFFFFF", "#C9B28F"]), ' opacity="0.7"')
    write("clean", "dirt_dust.svg", TILE, TILE, body)


def dirt_crust():
    rnd = random.Random(82)
    body = f'  <rect width="{TILE}" height="{TILE}" fill="#9C8A74" opacity="0.9"/>\n'
    for _ in range(26):
        x, y, r = rnd.uniform(0, TILE), rnd.uniform(0, TILE), rnd.uniform(40, 80)
        seed = rnd.randint(0, 999)
        c = rnd.choice(["#B5A58E", "#8A7863", "#A8977F"])
        for dx, dy in wrapped(x, y, r * 1.2):
            body += f'  <path d="{blob(x + dx, y + dy, r * 1.1, r, seed, 0.2, 7)}" fill="{c}" stroke="#76644F" stroke-width="4" stroke-linejoin="round"/>\n'
    for _ in range(220):
        x, y, r = rnd.uniform(0, TILE), rnd.uniform(0, TILE), rnd.uniform(2.5, 6)
        body += circle(x, y, r, rnd.choice(["#5E4E3C", "#D8CBB6", "#6E6052"]))
    write("clean", "dirt_crust.svg", TILE, TILE, body)


def dirt_mud():
    rnd = random.Random(83)
    body = f'  <rect width="{TILE}" height="{TILE}" fill="#7A5230" opacity="0.8"/>\n'
    for _ in range(22):
        x, y, r = rnd.uniform(0, TILE), rnd.uniform(0, TILE), rnd.uniform(36, 76)
        seed = rnd.randint(0, 999)
        c = rnd.choice(["#6B4527", "#8A5E38", "#5C3B20"])
        for dx, dy in wrapped(x, y, r * 1.3):
            body += f'  <path d="{blob(x + dx, y + dy, r * 1.2, r, seed, 0.25, 8)}" fill="{c}"/>\n'
            body += (f'  <path d="M{f(x + dx - r * 0.5)} {f(y + dy - r * 0.4)} Q{f(x + dx)} '
                     f'{f(y + dy - r * 0.8)} {f(x + dx + r * 0.4)} {f(y + dy - r * 0.5)}" fill="none" '
                     f'stroke="#FFFFFF" stroke-width="6" stroke-linecap="round" stroke-opacity="0.35"/>\n')
    for _ in range(40):
        x, y, r = rnd.uniform(0, TILE), rnd.uniform(0, TILE), rnd.uniform(5, 12)
        body += circle(x, y, r, "#4A2F18", ' opacity="0.8"')
    write("clean", "dirt_mud.svg", TILE, TILE, body)


def held(folder, name, body, defs="", size=(300, 300)):
    write(folder, name, size[0], size[1], body, defs)


def clean_tools():
    # brush: a round wooden handle, a brass collar and a fan of soft bristles at the top left
    bristle = "M40 40 C30 70 40 110 70 130 L130 70 C110 40 70 30 40 40 Z"
    body = shaded("M110 120 L250 260 C262 272 262 286 250 292 C240 298 228 294 218 282 L90 140 Z",
                  "#FF8A5B", "#B5452A", 7, 7)
    body += gloss("M118 142 L232 266", 5, 0.55)
    body += shaded("M66 120 L120 66 L146 92 L92 146 Z", "#F2C14B", "#B5852A", 6, 5)
    body += shaded(bristle, "#FFE9A8", "#C99A3A", 6, 6)
    body += line("M52 60 L94 100 M48 84 L84 118 M70 48 L110 84", "#C99A3A", 4, 0.8)
    held("clean", "brush.svg", body)
    # small brush: the same, slimmer and shorter
    body = shaded("M120 130 L240 250 C250 260 250 272 240 278 C230 284 222 280 212 270 L104 148 Z",
                  "#3A86FF", "#2A5EB8", 6, 6)
    body += gloss("M126 148 L226 254", 4, 0.55)
    body += shaded("M92 128 L128 92 L144 108 L108 144 Z", "#C9D4DD", "#55606C", 5, 4)
    body += shaded("M62 72 C56 92 66 118 88 124 L124 88 C118 66 92 56 62 72 Z", "#FFE9A8",
                   "#C99A3A", 5, 5)
    body += line("M72 84 L104 114 M82 76 L112 104", "#C99A3A", 3, 0.8)
    held("clean", "small_brush.svg", body)
    # awl: a pear-shaped handle and a steel point at the top left
    body = shaded("M150 150 C180 120 240 150 262 190 C280 226 262 262 226 268 C190 272 150 230 "
                  "140 200 C132 180 138 162 150 150 Z", "#9B6BF0", "#6A3FC0", 7, 8)
    body += gloss("M170 160 C196 150 226 166 240 186", 6, 0.6)
    body += shaded("M128 140 L146 122 L170 146 L152 164 Z", "#F2C14B", "#B5852A", 6, 4)
    body += shaded("M30 30 L142 128 L132 138 Z", "#C9D4DD", "#55606C", 6, 4)
    held("clean", "awl.svg", body)
    # air gun: a blower with a pistol grip and a nozzle at the left
    body = shaded("M150 150 L132 250 C130 266 140 276 156 276 H186 C200 276 208 266 204 252 L186 158 Z",
                  "#3A86FF", "#2A5EB8", 7, 7)
    body += shaded("M70 96 H220 C250 96 270 116 270 140 C270 164 250 180 220 180 H70 Z",
                   "#FF5A5F", "#B5303A", 7, 8)
    body += shaded("M20 118 H76 V158 H20 C12 158 8 150 8 138 C8 126 12 118 20 118 Z", "#C9D4DD",
                   "#55606C", 6, 5)
    body += gloss("M90 112 H236", 6, 0.6)
    body += line("M150 196 C166 198 172 212 168 226", "#2A5EB8", 6, 1)
    body += circle(228, 138, 14, "#FFE27A", ' stroke="#B5852A" stroke-width="5"')
    held("clean", "air_gun.svg", body)
    # water cup: a blue cup with a handle and water at its lip
    body = shaded("M60 90 H220 L200 260 C198 274 188 282 174 282 H106 C92 282 82 274 80 260 Z",
                  "#7FC8F8", "#2A7FC0", 7, 8)
    body += shaded("M218 120 C270 120 276 200 208 206 L212 180 C244 176 244 144 214 146 Z",
                   "#7FC8F8", "#2A7FC0", 6, 5)
    body += ellipse(140, 92, 78, 16, "#2A7FC0")
    body += ellipse(140, 94, 70, 11, "#BDF0FF")
    body += gloss("M84 120 L98 250", 7, 0.6)
    body += shaded("M140 20 C150 36 160 48 160 60 C160 72 151 80 140 80 C129 80 120 72 120 60 "
                   "C120 48 130 36 140 20 Z", "#9FE2FF", "#2A7FC0", 4, 0)
    held("clean", "water_cup.svg", body)
    # tweezers: two steel arms meeting at the top right, tips at the bottom left
    body = ""
    for tip in ((52, 238), (80, 266)):
        # an arm tapering from the hinge to its tip, bent in a little at the tip
        (x0, y0), (x1, y1) = (262, 46), tip
        length = math.hypot(x1 - x0, y1 - y0)
        nx, ny = -(y1 - y0) / length, (x1 - x0) / length
        arm = [(x0 + nx * 12, y0 + ny * 12), (x1 + nx * 5, y1 + ny * 5),
               (x1 - nx * 5, y1 - ny * 5), (x0 - nx * 12, y0 - ny * 12)]
        body += shaded(poly(arm), "#E3EAF0", "#55606C", 6, 6)
        body += line(f"M{f(x0 + (x1 - x0) * 0.45)} {f(y0 + (y1 - y0) * 0.45)} "
                     f"L{f(x0 + (x1 - x0) * 0.6)} {f(y0 + (y1 - y0) * 0.6)}", "#9AA8B5", 8, 1)
    body += shaded(blob(264, 42, 24, 20, 91, 0.02, 8), "#FF7BAC", "#C0407A", 6, 5)
    body += gloss("M236 56 L120 162", 4, 0.6)
    held("clean", "tweezers.svg", body)
    # water gun: a toy squirter, the nozzle at the left, a tank on top
    body = shaded("M150 150 L134 250 C132 266 142 276 158 276 H186 C200 276 208 266 204 252 L186 158 Z",
                  "#FFB84D", "#C4802A", 7, 7)
    body += shaded("M60 100 H220 C250 100 268 118 268 140 C268 162 250 178 220 178 H60 Z",
                   "#39C28A", "#23805A", 7, 8)
    body += shaded("M16 124 H64 V154 H16 C10 154 6 148 6 139 C6 130 10 124 16 124 Z", "#FFB84D",
                   "#C4802A", 6, 4)
    body += shaded("M120 50 H210 C220 50 226 56 226 66 V100 H104 V66 C104 56 110 50 120 50 Z",
                   "#9FE2FF", "#2A7FC0", 6, 5)
    body += line("M116 80 H214", "#2A7FC0", 4, 0.6)
    body += gloss("M80 116 H236", 6, 0.6)
    body += line("M150 196 C166 198 172 212 168 226", "#C4802A", 6, 1)
    held("clean", "water_gun.svg", body)
    # potion bottle: a round flask of pink cleaning liquid with a cork, the mouth at the top
    defs = radial("potion", 130, 170, 120, [(0, "#FFC2E0", 1), (1, "#FF6FB0", 1)])
    body = shaded("M124 40 H176 V104 C230 120 262 160 262 206 C262 256 214 290 150 290 "
                  "C86 290 38 256 38 206 C38 160 70 120 124 104 Z", "url(#potion)", "#B83C7E", 7, 8)
    body += shaded("M116 18 H184 C190 18 194 24 194 30 V48 H106 V30 C106 24 110 18 116 18 Z",
                   "#C98D52", "#6E4324", 6, 4)
    body += f'  <path d="M52 210 C90 190 210 230 248 210 C248 250 210 280 150 280 C90 280 52 250 52 210 Z" fill="#E0449A" opacity="0.5"/>\n'
    body += gloss("M70 176 C80 150 100 134 120 128", 8, 0.75)
    for x, y, r in ((120, 220, 10), (170, 240, 7), (190, 200, 8)):
        body += circle(x, y, r, "#FFFFFF", ' opacity="0.6"')
    held("clean", "potion_bottle.svg", body, defs)


def washer():
    # the machine: a round white tub in a blue cabinet, the tub left open (a light basin) so the
    # water and paddles lie inside it; buttons go on the panel at the top
    defs = radial("tub", 400, 420, 250, [(0, "#F4FBFF", 1), (1, "#C8E4F2", 1)])
    body = shaded("M60 140 H740 C770 140 790 160 790 190 V640 C790 670 770 690 740 690 H60 "
                  "C30 690 10 670 10 640 V190 C10 160 30 140 60 140 Z", "#5AA9F0", "#2A62B8", 9, 12)
    body += shaded("M40 150 H760 V240 H40 Z", "#8FCBFF", "#2A62B8", 6, 0)
    body += gloss("M40 168 H760", 7, 0.6)
    body += circle(400, 450, 226, "#2A62B8")
    body += circle(400, 450, 210, "url(#tub)", ' stroke="#FFFFFF" stroke-width="10"')
    body += gloss("M250 330 C290 280 350 256 410 256", 9, 0.8)
    for x in (40, 760):
        body += shaded(f"M{x - 20} 680 H{x + 20} V716 C{x + 20} 724 {x + 14} 730 {x + 6} 730 H{x - 6} "
                       f"C{x - 14} 730 {x - 20} 724 {x - 20} 716 Z", "#55606C", "#3B434C", 4, 0)
    write("clean", "washer_body.svg", 800, 740, body, defs)
    # the tap: a chrome spout pointing down from the top left, its mouth at (178, 196)
    body = shaded("M20 40 H120 C170 40 200 72 200 120 V180 H156 V124 C156 100 140 86 118 86 H20 Z",
                  "#D6DFE6", "#55606C", 7, 7)
    body += shaded("M150 176 H206 V204 H150 Z", "#B7C4CF", "#55606C", 6, 4)
    body += shaded(blob(70, 30, 50, 22, 101, 0.02, 10), "#FF5A5F", "#B5303A", 6, 5)
    body += gloss("M30 54 H118 C150 54 176 76 180 112", 6, 0.8)
    write("clean", "washer_tap.svg", 240, 220, body)
    # a paddle: a rounded orange blade that turns about its hub at (120, 120)
    body = ""
    for a in (0, 120, 240):
        blade = rotate([(104, 118), (104, 30), (112, 14), (128, 14), (136, 30), (136, 118)], a, 120, 120)
        body += shaded(smooth(blade), "#FFB84D", "#C4802A", 6, 5)
    body += shaded(blob(120, 120, 30, 30, 102, 0.0, 12), "#FFE27A", "#C4802A", 6, 4)
    body += circle(112, 110, 8, "#FFFFFF", ' opacity="0.7"')
    write("clean", "washer_paddle.svg", 240, 240, body)
    # the water: a round pool with waves on top and bubbles, fits inside the tub
    defs = linear("water", 0, 0, 0, 420, [(0, "#9FE2FF"), (1, "#3A9BE0")])
    wave = "M10 150 C60 120 100 180 150 150 C200 120 240 180 290 150 C340 120 370 170 410 150"
    body = (f'  <path d="{wave} C420 300 330 410 210 410 C90 410 0 300 10 150 Z" fill="url(#water)" '
            f'opacity="0.85"/>\n')
    body += line(wave, "#FFFFFF", 8, 0.8)
    for x, y, r in ((120, 230, 18), (260, 260, 24), (200, 340, 14), (320, 200, 12), (90, 320, 10)):
        body += circle(x, y, r, "#FFFFFF", ' opacity="0.45" stroke="#FFFFFF" stroke-width="3"')
    write("clean", "washer_water.svg", 420, 420, body, defs)
    # the buttons: green starts, red stops, yellow drains; each a round, friendly knob
    for name, fill, dark, mark in (
            ("green", "#3DB249", "#23803A", "M52 38 L96 64 L52 90 Z"),
            ("red", "#FF5A5F", "#B5303A", "M44 44 H84 V84 H44 Z"),
            ("yellow", "#FFD23F", "#C49A1A", "M64 36 V80 M46 64 L64 86 L82 64")):
        body = circle(64, 70, 58, dark)
        body += circle(64, 62, 56, fill, f' stroke="{dark}" stroke-width="6"')
        body += gloss("M30 40 C40 22 60 16 80 18", 7, 0.7)
        if name == "yellow":
            body += line(mark, "#FFFFFF", 12, 1)
        else:
            body += f'  <path d="{mark}" fill="#FFFFFF" stroke="#FFFFFF" stroke-width="6" stroke-linejoin="round"/>\n'
        # drawn on a 128-unit grid and enlarged, so the button is a full fingertip target
        body = f'  <g transform="scale(1.25)">\n{body}  </g>\n'
        write("clean", f"washer_button_{name}.svg", 160, 165, body)


# ---- repair: tray, cover, board, buttons, tools, burst --------------------------------------


def fragment_shelf(width=960, height=840):
    """The fragment tray stood upright beside the relic: the same cream board with its orange rim
    and pink knobs, its dashed field split into shelves the fragments lie on."""
    w, h = width, height
    defs = linear("panel", 0, 0, 0, h, [(0, "#FFF6E6"), (1, "#FFE2B8")])
    d = (f"M40 20 H{w - 40} C{w - 18} 20 {w} 38 {w} 60 V{h - 60} C{w} {h - 38} {w - 18} {h - 20} "
         f"{w - 40} {h - 20} H40 C18 {h - 20} 0 {h - 38} 0 {h - 60} V60 C0 38 18 20 40 20 Z")
    body = shaded(d, "url(#panel)", "#E08A3C", 10, 14, "#C4702A")
    body += (f'  <path d="M40 52 H{w - 40} C{w - 30} 52 {w - 28} 58 {w - 28} 66 V{h - 66} '
             f'C{w - 28} {h - 58} {w - 34} {h - 52} {w - 42} {h - 52} H42 C34 {h - 52} 28 {h - 58} '
             f'28 {h - 66} V66 C28 58 32 52 40 52 Z" fill="none" stroke="#FFFFFF" '
             f'stroke-width="6" stroke-dasharray="20 16" stroke-opacity="0.8"/>\n')
    body += gloss(f"M50 36 H{w - 50}", 7, 0.7)
    # soft shelf lines a third and two thirds of the way down
    for y in (round(h / 3), round(2 * h / 3)):
        body += line(f"M60 {y} H{w - 60}", "#F2C98E", 8, 0.8)
    for x in (30, w - 30):
        body += circle(x, 40, 12, "#FF7BAC", ' stroke="#C0407A" stroke-width="4"')
        body += circle(x, h - 40, 12, "#FF7BAC", ' stroke="#C0407A" stroke-width="4"')
    write("repair", "fragment_shelf.svg", w, h, body, defs)


def repair_art():
    defs = linear("panel", 0, 0, 0, 320, [(0, "#FFF6E6"), (1, "#FFE2B8")])
    d = "M40 20 H1560 C1582 20 1600 38 1600 60 V260 C1600 282 1582 300 1560 300 H40 C18 300 0 282 0 260 V60 C0 38 18 20 40 20 Z"
    body = shaded(d, "url(#panel)", "#E08A3C", 10, 14, "#C4702A")
    body += (f'  <path d="M40 52 H1560 C1570 52 1572 58 1572 66 V254 C1572 262 1566 268 1558 268 '
             f'H42 C34 268 28 262 28 254 V66 C28 58 32 52 40 52 Z" fill="none" stroke="#FFFFFF" '
             f'stroke-width="6" stroke-dasharray="20 16" stroke-opacity="0.8"/>\n')
    body += gloss("M50 36 H1550", 7, 0.7)
    for x in (30, 1570):
        body += circle(x, 40, 12, "#FF7BAC", ' stroke="#C0407A" stroke-width="4"')
    write("repair", "fragment_tray.svg", 1600, 320, body, defs)

    # the cover: a dusty cloth over the finished relic, wiped off to show it
    defs = radial("veil", 300, 260, 340, [(0, "#F3E8D2", 0.97), (0.8, "#E1D0B2", 0.95),
                                           (1, "#D4BF9B", 0.9)])
    cloth = ("M80 110 C160 40 440 40 520 110 C560 200 580 380 570 500 C520 540 480 510 440 550 "
             "C400 520 360 560 300 540 C240 560 200 520 160 550 C120 510 80 540 30 500 "
             "C20 380 40 200 80 110 Z")
    body = shaded(cloth, "url(#veil)", "#B59C74", 8, 10, "#A58C66")
    body += line("M170 120 C190 260 170 400 160 530 M300 90 C310 240 300 400 300 530 "
                 "M430 120 C420 260 440 400 440 540", "#C9B28F", 10, 0.6)
    rnd = random.Random(111)
    for _ in range(50):
        body += circle(rnd.uniform(80, 520), rnd.uniform(100, 520), rnd.uniform(3, 9),
                       rnd.choice(["#C9B28F", "#FFFFFF", "#B59C74"]), ' opacity="0.6"')
    body += gloss("M120 110 C200 66 400 66 480 110", 9, 0.7)
    body += shaded("M300 60 C260 20 220 30 236 62 C250 86 280 76 300 66 C320 76 350 86 364 62 "
                   "C380 30 340 20 300 60 Z", "#FF7BAC", "#C0407A", 6, 5)
    body += shaded(blob(300, 62, 16, 14, 112, 0.02, 8), "#FF9EC4", "#C0407A", 5, 3)
    write("repair", "cover.svg", 600, 580, body, defs)

    # the introduction board: a wooden sign on two posts, a plain cream field for the text
    defs = linear("plank", 0, 40, 0, 400, [(0, "#E9B77A"), (1, "#C7864A")])
    body = ""
    for x in (150, 730):
        body += shaded(f"M{x - 18} 300 H{x + 18} V500 H{x - 18} Z", "#A86B3C", "#6E4324", 7, 0)
    body += shaded("M40 30 H860 C882 30 900 48 900 70 V330 C900 352 882 370 860 370 H40 "
                   "C18 370 0 352 0 330 V70 C0 48 18 30 40 30 Z", "url(#plank)", "#8A5A33", 9, 12)
    body += (f'  <path d="M70 80 H830 C840 80 846 86 846 96 V304 C846 314 840 320 830 320 H70 '
             f'C60 320 54 314 54 304 V96 C54 86 60 80 70 80 Z" fill="#FFF6E6" stroke="#B47B45" '
             f'stroke-width="6"/>\n')
    for x, y in ((26, 54), (874, 54), (26, 346), (874, 346)):
        body += circle(x, y, 9, "#8A5A33")
    body += gloss("M40 46 H860", 7, 0.55)
    body += shaded(blob(80, 30, 40, 22, 121, 0.1, 8), "#58C06A", "#2F7D40", 5, 4)
    body += shaded(blob(120, 22, 26, 16, 122, 0.1, 8), "#7FD38A", "#2F7D40", 5, 4)
    body += circle(830, 26, 18, "#FF7BAC", ' stroke="#C0407A" stroke-width="4"')
    body += circle(830, 26, 7, "#FFE27A")
    write("repair", "intro_board.svg", 900, 500, body, defs)

    # the check buttons: a big round green tick, and a star-shaped orange one
    body = circle(130, 140, 120, "#23803A")
    body += f'  <circle cx="130" cy="130" r="118" fill="#3DB249" stroke="#23803A" stroke-width="6"/>\n'
    body += f'  <circle cx="130" cy="130" r="96" fill="none" stroke="#FFFFFF" stroke-width="7" stroke-opacity="0.5"/>\n'
    body += gloss("M60 70 C80 40 120 26 156 30", 10, 0.6)
    body += line("M72 134 L112 174 L190 92", "#1E6B31", 30, 1).replace("<path", "<path transform=\"translate(0 7)\"", 1)
    body += line("M72 134 L112 174 L190 92", "#FFFFFF", 30, 1)
    write("repair", "check_button.svg", 260, 270, body)
    star = []
    for i in range(10):
        r = 128 if i % 2 == 0 else 70
        a = math.radians(-90 + 36 * i)
        star.append((140 + r * math.cos(a), 146 + r * math.sin(a)))
    body = shaded(poly(star), "#FFB84D", "#C4702A", 10, 10)
    body += line("M96 150 L128 182 L188 118", "#C4702A", 26, 1).replace("<path", "<path transform=\"translate(0 6)\"", 1)
    body += line("M96 150 L128 182 L188 118", "#FFFFFF", 26, 1)
    body += gloss("M110 60 L132 28", 8, 0.7)
    write("repair", "check_button_star.svg", 280, 290, body)

    # the held finishing tools: sponge (a yellow block), writing brush, varnish brush
    body = shaded("M60 90 C60 70 76 60 96 60 H236 C256 60 270 72 270 92 V210 C270 232 256 244 "
                  "236 244 H96 C76 244 60 232 60 210 Z", "#FFE27A", "#D4A21A", 8, 10)
    body += shaded("M60 180 H270 V210 C270 232 256 244 236 244 H96 C76 244 60 232 60 210 Z",
                   "#5FB24A", "#3E8A34", 6, 0)
    for x, y, r in ((100, 100, 10), (150, 130, 13), (210, 96, 9), (230, 150, 11), (120, 156, 8),
                    (180, 162, 7)):
        body += circle(x, y, r, "#E8B92A")
    body += gloss("M84 76 H200", 7, 0.7)
    held("repair", "sponge.svg", body)
    # writing brush: a long bamboo handle with a soft black tip at the bottom left
    body = shaded("M120 140 L276 20 L292 40 L140 164 Z", "#D9C27A", "#8A7A3A", 6, 6)
    for t in (0.3, 0.6):
        x, y = 130 + 150 * t, 152 - 122 * t
        body += line(f"M{f(x - 8)} {f(y - 10)} L{f(x + 8)} {f(y + 10)}", "#8A7A3A", 5, 1)
    body += shaded("M108 124 L146 170 L132 184 L96 140 Z", "#FF5A5F", "#B5303A", 5, 4)
    body += shaded("M100 136 C70 160 40 220 14 286 C70 250 120 210 140 176 Z", "#3A3A46",
                   "#1E1E28", 6, 4)
    body += gloss("M94 168 C80 190 62 220 48 248", 4, 0.5)
    body += gloss("M150 140 L270 40", 4, 0.6)
    held("repair", "writing_brush.svg", body)
    # varnish brush: a flat wide brush with amber varnish on the bristles, working edge at the bottom
    body = shaded("M130 20 H170 C180 20 186 28 186 38 V150 H114 V38 C114 28 120 20 130 20 Z",
                  "#9B6BF0", "#6A3FC0", 7, 6)
    body += gloss("M134 40 V138", 5, 0.6)
    body += shaded("M90 150 H210 V186 H90 Z", "#D6DFE6", "#55606C", 6, 4)
    body += shaded("M84 186 H216 L222 262 C222 274 214 282 204 282 H96 C86 282 78 274 78 262 Z",
                   "#FFE9A8", "#C99A3A", 6, 6)
    body += f'  <path d="M80 236 H220 L222 262 C222 274 214 282 204 282 H96 C86 282 78 274 78 262 Z" fill="#E8A33A"/>\n'
    body += line("M110 196 V236 M140 196 V236 M170 196 V236 M196 196 V236", "#C99A3A", 4, 0.8)
    body += circle(150, 80, 10, "#FFFFFF", ' opacity="0.6"')
    held("repair", "varnish_brush.svg", body)

    # the "well done" burst: rays, a ring of confetti and streamers round an empty middle
    rnd = random.Random(131)
    body = ""
    colours = ["#FF5A5F", "#FFB84D", "#FFE27A", "#3DB249", "#3A86FF", "#9B6BF0", "#FF7BAC"]
    for i in range(16):
        a = math.radians(i * 22.5)
        p = [(400 + 150 * math.cos(a - 0.06), 300 + 150 * math.sin(a - 0.06)),
             (400 + 290 * math.cos(a - 0.1), 300 + 290 * math.sin(a - 0.1)),
             (400 + 290 * math.cos(a + 0.1), 300 + 290 * math.sin(a + 0.1)),
             (400 + 150 * math.cos(a + 0.06), 300 + 150 * math.sin(a + 0.06))]
        body += f'  <path d="{poly(p)}" fill="#FFE27A" opacity="{0.75 if i % 2 else 0.55}"/>\n'
    for i in range(70):
        a = rnd.uniform(0, 2 * math.pi)
        r = rnd.uniform(170, 290)
        x, y = 400 + r * math.cos(a), 300 + r * math.sin(a) * 0.95
        c = colours[i % len(colours)]
        kind = i % 3
        if kind == 0:
            body += circle(x, y, rnd.uniform(11, 17), c, ' stroke="#FFFFFF" stroke-width="3"')
        elif kind == 1:
            rect = rotate([(x - 20, y - 10), (x + 20, y - 10), (x + 20, y + 10), (x - 20, y + 10)],
                          rnd.uniform(0, 180), x, y)
            body += f'  <path d="{poly(rect)}" fill="{c}" stroke="#FFFFFF" stroke-width="3" stroke-linejoin="round"/>\n'
        else:
            s = rnd.uniform(16, 24)
            st = [(x, y - s), (x + s * 0.3, y - s * 0.3), (x + s, y), (x + s * 0.3, y + s * 0.3),
                  (x, y + s), (x - s * 0.3, y + s * 0.3), (x - s, y), (x - s * 0.3, y - s * 0.3)]
            body += f'  <path d="{poly(st)}" fill="{c}"/>\n'
    for i, c in enumerate(colours[:6]):
        a = math.radians(30 + i * 60)
        x0, y0 = 400 + 180 * math.cos(a), 300 + 170 * math.sin(a)
        x1, y1 = 400 + 280 * math.cos(a + 0.2), 300 + 270 * math.sin(a + 0.2)
        body += line(f"M{f(x0)} {f(y0)} Q{f((x0 + x1) / 2 + 30)} {f((y0 + y1) / 2 - 30)} {f(x1)} {f(y1)}",
                     c, 12, 1)
    write("repair", "well_done.svg", 800, 600, body)


def main():
    for stage in HEALTH:
        jungle_barrier(stage)
        ice_barrier(stage)
        field_barrier(stage)
    for loc in GROUND:
        pit(loc)
        entrance(loc)
        dig_ground(loc)
        for stage in (1, 2, 3):
            clod(loc, stage)
        piece_slot(loc)
    tray()
    pickaxe()
    pickaxe_held()
    shovel()
    progress_bar()
    dirt_dust()
    dirt_crust()
    dirt_mud()
    clean_tools()
    washer()
    repair_art()
    fragment_shelf()


if __name__ == "__main__":
    main()
