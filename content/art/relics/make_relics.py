#!/usr/bin/python3
"""Writes the relic pictures: each relic's finished picture, its pieces and its decoys.

Each relic is drawn once as flat shapes (shapely polygons); a pattern of jagged cracks cuts its
silhouette into pieces, and every piece is the same drawing cut along its crack, so the pieces
fit back together exactly. Decoys are shards of the same drawing that match no crack.

Needs shapely (Debian: python3-shapely). Run from anywhere: ./make_relics.py
It rewrites the SVG files beside it and the piece tables at the end of README.md.
"""

import math
import os
import random

from shapely import affinity
from shapely.geometry import LineString, MultiPoint, Point, Polygon, box
from shapely.ops import unary_union, voronoi_diagram

HERE = os.path.dirname(os.path.abspath(__file__))
SHADOW_DROP = 10  # the darker copy below each shape, in units
OUTLINE = 7  # the soft outline's width
PAD = OUTLINE + SHADOW_DROP  # room round a picture for its outline and shadow

# ---- shape helpers -------------------------------------------------------------------------


def ellipse(cx, cy, rx, ry):
    return affinity.scale(Point(cx, cy).buffer(1, max(6, int(max(rx, ry) / 6))), rx, ry)


def circle(cx, cy, r):
    return Point(cx, cy).buffer(r, max(4, int(r / 5)))


def rrect(x, y, w, h, r):
    return box(x + r, y + r, x + w - r, y + h - r).buffer(r, 16)


def line(points, width):
    return LineString(points).buffer(width / 2, 4)


def bezier(p0, p1, p2, p3, n=20):
    out = []
    for i in range(n + 1):
        t = i / n
        a = (1 - t) ** 3
        b = 3 * (1 - t) ** 2 * t
        c = 3 * (1 - t) * t * t
        d = t ** 3
        out.append((a * p0[0] + b * p1[0] + c * p2[0] + d * p3[0],
                    a * p0[1] + b * p1[1] + c * p2[1] + d * p3[1]))
    return out


def curve(start, *segments):
    """A polyline from `start` through cubic segments ((c1, c2, end), ...) or points."""
    points = [start]
    for seg in segments:
        if len(seg) == 3 and isinstance(seg[0], tuple):
            points += bezier(points[-1], *seg)[1:]
        else:
            points.append(seg)
    return points


def mirror_x(points, axis):
    return [(2 * axis - x, y) for x, y in points]


def symmetric_body(axis, half):
    """A closed outline from a right-hand half profile (top to bottom) mirrored about `axis`."""
    return Polygon(half + mirror_x(half, axis)[::-1]).buffer(0)


def spiral(cx, cy, r, turns=1.6, width=8, n=60, flip=1):
    pts = []
    for i in range(n + 1):
        t = i / n
        a = flip * t * turns * 2 * math.pi
        rr = r * (1 - 0.8 * t)
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    return line(pts, width)


# ---- cutting into pieces -------------------------------------------------------------------


def jag_ring(coords, on_frame, rng_for_edge):
    """Adds small zigzags along every edge of a cell but those on the outer frame; two cells
    sharing an edge get the same zigzag (seeded by the edge's ends), so they still tile."""
    out = []
    for a, b in zip(coords[:-1], coords[1:]):
        out.append(a)
        if on_frame(a, b):
            continue
        key = tuple(sorted([(round(a[0], 3), round(a[1], 3)), (round(b[0], 3), round(b[1], 3))]))
        p0, p1 = key
        length = math.dist(p0, p1)
        steps = max(2, int(length // 34))
        rng = rng_for_edge(key)
        nx, ny = -(p1[1] - p0[1]) / length, (p1[0] - p0[0]) / length
        mids = []
        for i in range(1, steps):
            t = i / steps + rng.uniform(-0.12, 0.12) / steps
            o = rng.uniform(7, 13) * (1 if i % 2 else -1)
            mids.append((p0[0] + (p1[0] - p0[0]) * t + nx * o, p0[1] + (p1[1] - p0[1]) * t + ny * o))
        if (round(a[0], 3), round(a[1], 3)) != p0:
            mids.reverse()
        out += mids
    out.append(coords[-1])
    return out


def cut(silhouette, seeds, seed):
    """Cells of the seeds' Voronoi pattern, with jagged shared edges, clipped to the picture."""
    minx, miny, maxx, maxy = silhouette.bounds
    frame = box(minx - 60, miny - 60, maxx + 60, maxy + 60)
    cells = voronoi_diagram(MultiPoint(seeds), envelope=frame)

    def on_frame(a, b):
        fx0, fy0, fx1, fy1 = frame.bounds
        return any(abs(a[i] - v) < 0.01 and abs(b[i] - v) < 0.01 for i, v in ((0, fx0), (0, fx1), (1, fy0), (1, fy1)))

    def rng_for_edge(key):
        return random.Random(repr((seed,) + key))

    ordered = []
    for s in seeds:
        for cell in cells.geoms:
            if cell.contains(Point(s)):
                cell = cell.intersection(frame)
                ring = jag_ring(list(cell.exterior.coords), on_frame, rng_for_edge)
                ordered.append(Polygon(ring).buffer(0))
                break
    pieces = [c.intersection(silhouette) for c in ordered]
    # A crack that clips a corner leaves a crumb: it joins the neighbour it touches most.
    for i, piece in enumerate(pieces):
        if piece.geom_type != "Polygon":
            parts = sorted((g for g in piece.geoms if g.geom_type == "Polygon"), key=lambda g: -g.area)
            pieces[i] = parts[0]
            for crumb in parts[1:]:
                j = max((j for j in range(len(pieces)) if j != i),
                        key=lambda j: pieces[j].buffer(0.5).intersection(crumb).area)
                pieces[j] = unary_union([pieces[j], crumb.buffer(0.01)]).buffer(0)
    # Slivers where a crack grazes the outline would show as thin spikes of outline.
    return [p.buffer(-2.5, 4).buffer(2.5, 4).intersection(silhouette) for p in pieces]


# ---- SVG output ----------------------------------------------------------------------------


def fmt(v):
    s = f"{v:.1f}"
    return s[:-2] if s.endswith(".0") else s


def path_data(geom, dx=0.0, dy=0.0):
    if geom.is_empty:
        return ""
    polys = [geom] if geom.geom_type == "Polygon" else [g for g in getattr(geom, "geoms", []) if g.geom_type == "Polygon"]
    parts = []
    for poly in polys:
        for ring in [poly.exterior] + list(poly.interiors):
            pts = list(ring.coords)[:-1]
            if len(pts) < 3:
                continue
            parts.append("M" + " L".join(f"{fmt(x - dx)} {fmt(y - dy)}" for x, y in pts) + " Z")
    return " ".join(parts)


class Relic:
    def __init__(self, name, width, height, outline, shadow):
        self.name, self.width, self.height = name, width, height
        self.outline, self.shadow = outline, shadow
        self.layers = []  # (geometry, fill, opacity)
        self.gradients = []  # (id, kind, attributes, stops)
        self.silhouette = None

    def shift(self, dx, dy):
        """Moves the whole drawing (built on a narrower canvas) by (dx, dy)."""
        self.layers = [(affinity.translate(g, dx, dy), f, o) for g, f, o in self.layers]
        self.silhouette = affinity.translate(self.silhouette, dx, dy)
        for _, _, attrs, _ in self.gradients:
            for k in attrs:
                attrs[k] += dx if k in ("x1", "x2", "cx", "fx") else dy if k in ("y1", "y2", "cy", "fy") else 0

    def grow(self, factor):
        """Draws the whole drawing `factor` times as big, on a canvas as much bigger."""
        self.width, self.height = round(self.width * factor), round(self.height * factor)
        self.layers = [(affinity.scale(g, factor, factor, origin=(0, 0)), f, o) for g, f, o in self.layers]
        self.silhouette = affinity.scale(self.silhouette, factor, factor, origin=(0, 0))
        for _, _, attrs, _ in self.gradients:
            for k in attrs:
                attrs[k] *= factor

    def grad(self, gid, kind, attrs, stops):
        self.gradients.append((gid, kind, attrs, stops))
        return f"url(#{gid})"

    def add(self, geom, fill, opacity=1.0):
        self.layers.append((geom, fill, opacity))

    def body(self, geom, fill):
        self.silhouette = geom if self.silhouette is None else unary_union([self.silhouette, geom])
        self.add(geom, fill)

    def svg(self, region, dx, dy, w, h, transform=""):
        """The drawing inside `region`, shifted by (-dx, -dy), on a w × h picture."""
        out = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{fmt(w)}" height="{fmt(h)}" '
               f'viewBox="0 0 {fmt(w)} {fmt(h)}">']
        if self.gradients:
            out.append("  <defs>")
            for gid, kind, attrs, stops in self.gradients:
                shifted = {}
                for k, v in attrs.items():
                    shifted[k] = v - dx if k in ("x1", "x2", "cx", "fx") else v - dy if k in ("y1", "y2", "cy", "fy") else v
                a = " ".join(f'{k}="{fmt(v)}"' for k, v in shifted.items())
                out.append(f'    <{kind}Gradient id="{gid}" {a} gradientUnits="userSpaceOnUse">')
                for off, col in stops:
                    out.append(f'      <stop offset="{off}" stop-color="{col}"/>')
                out.append(f"    </{kind}Gradient>")
            out.append("  </defs>")
        group = f'  <g transform="{transform}">' if transform else "  <g>"
        out.append(group)
        shape = self.silhouette.intersection(region)
        shadow = affinity.translate(shape, 0, SHADOW_DROP)
        out.append(f'    <path d="{path_data(shadow, dx, dy)}" fill="{self.shadow}" fill-rule="evenodd"/>')
        for geom, fill, opacity in self.layers:
            piece = geom.intersection(self.silhouette).intersection(region)
            d = path_data(piece, dx, dy)
            if not d:
                continue
            op = f' fill-opacity="{opacity}"' if opacity < 1 else ""
            out.append(f'    <path d="{d}" fill="{fill}"{op} fill-rule="evenodd"/>')
        out.append(f'    <path d="{path_data(shape, dx, dy)}" fill="none" stroke="{self.outline}" '
                   f'stroke-width="{OUTLINE}" stroke-linejoin="round"/>')
        out.append("  </g>")
        out.append("</svg>")
        return "\n".join(out) + "\n"

    def write(self, seeds, decoys, seed):
        folder = os.path.join(HERE, self.name)
        os.makedirs(folder, exist_ok=True)
        for f in os.listdir(folder):
            if f.endswith(".svg"):
                os.remove(os.path.join(folder, f))
        everything = box(-1e4, -1e4, 1e4, 1e4)
        with open(os.path.join(folder, "complete.svg"), "w") as f:
            f.write(self.svg(everything, 0, 0, self.width, self.height))
        pieces = cut(self.silhouette, seeds, seed)
        covered = unary_union(pieces)
        assert abs(covered.area - self.silhouette.area) < self.silhouette.area / 200, self.name
        rows = []
        for i, piece in enumerate(pieces, 1):
            assert piece.geom_type == "Polygon", f"{self.name} piece {i} falls apart"
            minx, miny, maxx, maxy = piece.bounds
            x0, y0 = math.floor(minx - OUTLINE), math.floor(miny - OUTLINE)
            x1, y1 = math.ceil(maxx + OUTLINE), math.ceil(maxy + OUTLINE + SHADOW_DROP)
            with open(os.path.join(folder, f"piece_{i}.svg"), "w") as f:
                f.write(self.svg(piece.buffer(0.01), x0, y0, x1 - x0, y1 - y0))
            rows.append((f"piece_{i}.svg", x0, y0, x1 - x0, y1 - y0))
        for i, (shard, angle) in enumerate(decoys, 1):
            # A shard cut where no crack runs, turned, so it matches no place on the relic.
            region = shard.intersection(self.silhouette.buffer(-OUTLINE))
            minx, miny, maxx, maxy = region.bounds
            side = math.ceil(math.hypot(maxx - minx, maxy - miny)) + 2 * PAD
            cx, cy = (minx + maxx) / 2, (miny + maxy) / 2
            transform = f"rotate({angle} {fmt(side / 2)} {fmt(side / 2)})"
            with open(os.path.join(folder, f"decoy_{i}.svg"), "w") as f:
                f.write(self.svg(region, cx - side / 2, cy - side / 2, side, side, transform))
        return rows


def shard(cx, cy, r, n, seed):
    rng = random.Random(seed)
    pts = []
    for i in range(n):
        a = 2 * math.pi * i / n + rng.uniform(-0.25, 0.25)
        rr = r * rng.uniform(0.7, 1.1)
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    return Polygon(pts)


# ---- the relics, in level order ------------------------------------------------------------------------


def cauldron():
    """A bronze cauldron on three legs, patina teal, with two upright ear handles, a band of cloud scrolls under the rim and a friendly beast face on the belly."""
    r = Relic("relic_01_cauldron", 600, 560, "#1E5E54", "#174A42")
    body_fill = r.grad("bodyc", "linear", {"x1": 0, "y1": 170, "x2": 0, "y2": 470},
                       [(0, "#5CC4B0"), (1, "#2F9282")])
    # Two upright ear handles, the rim, a round belly on three legs.
    for x in (150, 390):
        ear = rrect(x, 40, 60, 130, 22).difference(rrect(x + 16, 60, 28, 110, 10))
        r.body(ear, "#3FA796")
    r.body(rrect(80, 150, 440, 44, 20), "#48B3A1")
    belly = Polygon(curve((104, 186), ((104, 360), (200, 420), (300, 420)), ((400, 420), (496, 360), (496, 186))))
    r.body(belly, body_fill)
    for x0, x1 in ((150, 130), (300, 300), (450, 470)):
        leg = Polygon([(x0 - 30, 380), (x0 + 30, 380), (x1 + 24, 520), (x1 - 24, 520)]).buffer(8, 8)
        r.body(leg, "#3FA796")
    # A patterned band under the rim: dashes of cloud scrolls between two ribs.
    r.add(line([(96, 214), (504, 214)], 10), "#23695E")
    r.add(line([(108, 300), (492, 300)], 10), "#23695E")
    for i, x in enumerate(range(140, 480, 68)):
        r.add(spiral(x, 257, 24, width=8, flip=1 if i % 2 else -1), "#8FE0C8")
    # A face of the mythical beast in the middle of the belly, in friendly round eyes.
    r.add(circle(250, 352, 18), "#23695E")
    r.add(circle(350, 352, 18), "#23695E")
    r.add(circle(256, 346, 7), "#DFF7EE")
    r.add(circle(356, 346, 7), "#DFF7EE")
    r.add(line(curve((270, 392), ((285, 404), (315, 404), (330, 392))), 9), "#23695E")
    for x in (150, 390):  # a gloss up each ear
        r.add(line([(x + 12, 52), (x + 12, 140)], 6), "#FFFFFF", 0.5)
    r.add(line(curve((130, 170), (250, 162), (360, 162)), 8), "#FFFFFF", 0.55)
    r.add(line(curve((140, 330), ((150, 372), (180, 394), (214, 404))), 10), "#FFFFFF", 0.35)
    seeds = [(150, 120), (440, 120), (300, 250), (170, 420), (430, 420)]
    decoys = [(shard(300, 290, 90, 6, 11), 150), (shard(380, 330, 70, 5, 12), -70)]
    return r, seeds, decoys


def painted_jar():
    """A painted pottery jar, orange clay with dark-brown swirls, hanging triangles and cream dots, a narrow neck and two loop handles."""
    r = Relic("relic_02_painted_jar", 560, 600, "#8C3B1E", "#6E2C15")
    body_fill = r.grad("bodyj", "linear", {"x1": 0, "y1": 60, "x2": 0, "y2": 580},
                       [(0, "#FFB27A"), (1, "#E07A40")])
    half = curve((292, 40), (300, 40), ((296, 80), (300, 110), (340, 130)),
                 ((440, 170), (500, 250), (486, 340)), ((470, 440), (380, 540), (330, 570)), (260, 572))
    r.body(symmetric_body(260, half), body_fill)
    for side in (1, -1):  # two little loop handles on the belly
        x = 260 + side * 236
        loop = ellipse(x, 330, 30, 40).difference(ellipse(x, 330, 14, 24))
        r.body(loop, "#E8894A")
    r.add(rrect(210, 36, 100, 22, 10), "#F7C79A")
    # Painted bands: a dark neck ring, a row of swirling waves, hanging triangles, dots.
    r.add(line([(222, 112), (298, 112)], 10), "#5A3222")
    r.add(line(curve((120, 182), ((200, 150), (320, 150), (400, 182))), 12), "#5A3222")
    for i, x in enumerate((140, 220, 300, 380)):
        r.add(spiral(x, 250, 34, turns=1.4, width=11, flip=1 if i % 2 else -1), "#5A3222")
    r.add(line(curve((50, 320), ((180, 300), (340, 300), (470, 320))), 12), "#5A3222")
    for x in range(80, 460, 54):
        r.add(Polygon([(x, 346), (x + 44, 346), (x + 22, 400)]), "#5A3222")
    for x in range(110, 420, 54):
        r.add(circle(x + 20, 440, 9), "#FFF1D6")
    r.add(line(curve((150, 180), ((110, 220), (96, 280), (104, 330))), 12), "#FFFFFF", 0.4)
    r.shift(20, 0)
    seeds = [(280, 100), (170, 260), (390, 260), (200, 470), (370, 470)]
    decoys = [(shard(280, 300, 80, 5, 21), 120), (shard(320, 460, 70, 6, 22), -100)]
    return r, seeds, decoys


def ear_cup():
    """A lacquered wooden ear cup seen from a little above: black outside with golden curls, red inside, a flat wing at each end."""
    r = Relic("relic_03_ear_cup", 600, 380, "#3A1E24", "#2A1418")
    outside = r.grad("cupo", "linear", {"x1": 0, "y1": 100, "x2": 0, "y2": 340},
                     [(0, "#4A3038"), (1, "#2E1C22")])
    inside = r.grad("cupi", "radial", {"cx": 300, "cy": 140, "r": 220},
                    [(0, "#FF7A6E"), (1, "#D9363A")])
    # An oval lacquered cup, seen from a little above, with a flat wing at each end.
    for side in (1, -1):
        wing = Polygon(curve((300 + side * 170, 80), ((300 + side * 250, 70), (300 + side * 290, 100), (300 + side * 270, 150)),
                             (300 + side * 200, 200)))
        r.body(wing.buffer(14, 8), outside)
    bowl = Polygon(curve((90, 130), ((110, 300), (220, 340), (300, 340)), ((380, 340), (490, 300), (510, 130))))
    r.body(bowl.union(ellipse(300, 130, 210, 76)), outside)
    r.add(ellipse(300, 130, 190, 60), inside)
    r.add(ellipse(300, 142, 150, 40), "#E8484A")
    # Golden painted curls on the outside, red on the wings.
    for i, x in enumerate(range(170, 460, 80)):
        r.add(spiral(x, 250, 26, turns=1.5, width=7, flip=1 if i % 2 else -1), "#FFD23F")
    r.add(line(curve((130, 210), ((220, 236), (380, 236), (470, 210))), 7), "#FFD23F")
    for side in (1, -1):
        r.add(line(curve((300 + side * 190, 100), ((300 + side * 240, 96), (300 + side * 262, 110), (300 + side * 252, 140))), 8), "#E8484A")
    r.add(line(curve((180, 104), ((240, 86), (340, 84), (400, 94))), 7), "#FFFFFF", 0.5)
    seeds = [(80, 120), (520, 120), (300, 110), (200, 280), (400, 280)]
    decoys = [(shard(300, 230, 80, 5, 31), 90), (shard(460, 150, 50, 5, 32), -60)]
    return r, seeds, decoys


def bell():
    """A golden bronze chime bell: a shank with a collar, three rows of round bosses on each side of a plain middle field, a curved lower lip."""
    r = Relic("relic_04_bell", 440, 600, "#8A5418", "#6B3F10")
    face = r.grad("bellf", "linear", {"x1": 60, "y1": 0, "x2": 380, "y2": 0},
                  [(0, "#FFD36E"), (0.55, "#F2B13E"), (1, "#D98E22")])
    # A chime bell: a shank with a ring on top, a flat bell with a curved lower lip.
    r.body(rrect(190, 30, 60, 140, 18), "#E9A437")
    r.body(rrect(172, 92, 96, 30, 14), "#D99A30")
    half = curve((220, 160), (300, 160), ((320, 260), (350, 420), (380, 540)), ((320, 510), (260, 500), (220, 530)))
    r.body(symmetric_body(220, half), face)
    # Three rows of round bosses on each side of a plain middle field, banded by ribs.
    for y in (250, 330, 410):
        for x in (146, 180, 260, 294):
            r.add(circle(x + (y - 330) * (-0.08 if x < 220 else 0.08), y, 14), "#B8731F")
            r.add(circle(x + (y - 330) * (-0.08 if x < 220 else 0.08) - 4, y - 4, 5), "#FFE9A8")
    for y in (212, 290, 370, 450):
        r.add(line([(150 - (y - 212) * 0.18, y), (290 + (y - 212) * 0.18, y)], 6), "#B8731F")
    r.add(line([(200, 212), (200, 450)], 6), "#B8731F")
    r.add(line([(240, 212), (240, 450)], 6), "#B8731F")
    r.add(line(curve((100, 480), ((160, 470), (260, 470), (340, 480))), 8), "#B8731F")
    r.add(line([(204, 44), (204, 150)], 8), "#FFFFFF", 0.45)
    r.add(line(curve((168, 180), ((150, 260), (130, 360), (110, 460))), 10), "#FFFFFF", 0.4)
    seeds = [(220, 130), (150, 320), (290, 415), (280, 375), (100, 465)]
    decoys = [(shard(220, 360, 80, 6, 41), 160), (shard(250, 270, 60, 5, 42), -40)]
    return r, seeds, decoys


def blue_white_vase():
    """A blue-and-white porcelain vase: hanging cloud collars on the shoulder, a belly of round flower scrolls, petals round the foot."""
    r = Relic("relic_05_vase", 400, 600, "#2E5EAA", "#244A88")
    glaze = r.grad("vaseg", "linear", {"x1": 40, "y1": 0, "x2": 360, "y2": 0},
                   [(0, "#FFFFFF"), (0.6, "#F3F7FF"), (1, "#D8E4F7")])
    half = curve((238, 30), (244, 34), ((238, 70), (236, 100), (270, 130)),
                 ((360, 190), (380, 300), (350, 400)), ((330, 470), (280, 520), (270, 560)), (276, 578), (200, 578))
    r.body(symmetric_body(200, half), glaze)
    blue = "#2E5EAA"
    r.add(line([(166, 50), (234, 50)], 8), blue)
    r.add(line(curve((130, 140), ((180, 120), (220, 120), (270, 140))), 8), blue)
    # Shoulder of hanging cloud collars, a belly of lotus scrolls, petals round the foot.
    for x in (120, 200, 280):
        r.add(Polygon(curve((x - 44, 150), ((x - 40, 200), (x - 10, 210), (x, 230)), ((x + 10, 210), (x + 40, 200), (x + 44, 150)))).buffer(-5), blue)
    r.add(line(curve((44, 250), ((150, 266), (250, 266), (356, 250))), 7), blue)
    for i, (x, y) in enumerate(((110, 320), (200, 300), (290, 320))):
        r.add(circle(x, y, 26), blue)
        r.add(circle(x, y, 11), "#FFFFFF")
        for a in range(0, 360, 60):
            rad = math.radians(a + 30 * i)
            r.add(ellipse(x + 40 * math.cos(rad), y + 40 * math.sin(rad), 10, 10), "#6F9BE0")
    r.add(line(curve((60, 370), ((110, 360), (150, 400), (200, 390)), ((250, 380), (290, 350), (340, 370))), 8), blue)
    r.add(line(curve((70, 430), ((150, 446), (250, 446), (330, 430))), 7), blue)
    for x in range(120, 300, 40):
        r.add(Polygon(curve((x - 16, 560), ((x - 16, 500), (x, 470), (x, 470)), ((x, 470), (x + 16, 500), (x + 16, 560)))).buffer(-3), "#6F9BE0")
    r.add(line([(128, 570), (272, 570)], 8), blue)
    r.add(line(curve((94, 220), ((70, 270), (66, 340), (84, 400))), 12), "#FFFFFF", 0.8)
    seeds = [(200, 90), (110, 250), (290, 250), (140, 460), (270, 460)]
    decoys = [(shard(200, 330, 80, 6, 51), 110), (shard(260, 200, 60, 5, 52), -130)]
    return r, seeds, decoys


def jade_disc():
    """A pale-green jade disc with a hole in the middle, two carved rings and rows of little raised grains."""
    r = Relic("relic_06_jade_disc", 600, 600, "#3E8F68", "#2F7052")
    jade = r.grad("jaded", "radial", {"cx": 250, "cy": 230, "r": 330},
                  [(0, "#D4F5DF"), (0.6, "#9EDDB5"), (1, "#6CC597")])
    r.body(circle(300, 300, 270).difference(circle(300, 300, 78)), jade)
    r.add(circle(300, 300, 232).difference(circle(300, 300, 222)), "#5DB086")
    r.add(circle(300, 300, 124).difference(circle(300, 300, 114)), "#5DB086")
    # Rows of little raised grains between the two rings, as carved on such discs.
    for ring, count in ((146, 14), (174, 18), (202, 22)):
        for k in range(count):
            a = 2 * math.pi * (k + (ring % 2) * 0.5) / count
            x, y = 300 + ring * math.cos(a), 300 + ring * math.sin(a)
            r.add(circle(x, y, 9), "#6CBF92")
            r.add(circle(x - 3, y - 3, 3.5), "#F2FFF6")
    r.add(line(curve((110, 220), ((140, 140), (210, 84), (290, 68))), 12), "#FFFFFF", 0.6)
    seeds = [(300, 120), (470, 260), (400, 470), (190, 470), (130, 260)]
    decoys = [(shard(300, 480, 70, 5, 61), 200), (shard(460, 300, 60, 6, 62), 60)]
    return r, seeds, decoys


def wine_cup():
    """A bronze wine cup (jue) in warm copper with green patina: a long spout at the front, a pointed tail at the back, two capped posts on the rim, a loop handle and three tall pointed legs."""
    r = Relic("relic_07_wine_cup", 560, 540, "#6B3A1C", "#522C14")
    metal = r.grad("cupb", "linear", {"x1": 200, "y1": 0, "x2": 400, "y2": 0},
                   [(0, "#E9A766"), (0.55, "#CC8344"), (1, "#A8632C")])
    # The spout reaches forward and up, the tail back; the cup between them stands on three legs.
    spout = Polygon(curve((52, 118), ((120, 126), (190, 142), (240, 154)), (240, 262),
                          ((180, 236), (110, 186), (60, 142)))).buffer(8, 8)
    r.body(spout, "#D99252")
    tail = Polygon(curve((552, 112), ((500, 130), (430, 146), (372, 156)), (372, 240),
                         ((430, 214), (500, 166), (548, 130)))).buffer(8, 8)
    r.body(tail, "#D99252")
    for x0, x1 in ((250, 170), (300, 306), (350, 440)):
        leg = Polygon([(x0 - 26, 360), (x0 + 26, 360), (x1 + 8, 548), (x1 - 8, 548)]).buffer(8, 8)
        r.body(leg, "#B8733A")
    handle = ellipse(420, 296, 44, 58).difference(ellipse(420, 296, 22, 36))
    r.body(handle, "#B8733A")
    cup = Polygon(curve((204, 156), ((198, 310), (230, 400), (306, 402)), ((382, 400), (412, 310), (406, 156))))
    r.body(cup, metal)
    for x in (262, 346):  # two posts on the rim with mushroom caps
        r.body(rrect(x - 10, 80, 20, 90, 8), "#CC8344")
        r.body(ellipse(x, 80, 26, 17), "#E9A766")
    r.add(ellipse(305, 158, 100, 18), "#6B3A1C")
    r.add(line(curve((70, 132), ((130, 142), (190, 156), (230, 164))), 12), "#6B3A1C")
    r.add(line(curve((536, 124), ((490, 140), (430, 154), (380, 162))), 10), "#6B3A1C")
    # A band of curls round the cup and a friendly beast face below it, in green patina.
    r.add(line([(216, 206), (392, 206)], 9), "#3F9A82")
    r.add(line([(220, 282), (388, 282)], 9), "#3F9A82")
    for i, x in enumerate((246, 304, 362)):
        r.add(spiral(x, 244, 22, width=7, flip=1 if i % 2 else -1), "#5CC4A8")
    r.add(circle(276, 326, 13), "#6B3A1C")
    r.add(circle(332, 326, 13), "#6B3A1C")
    r.add(circle(280, 322, 5), "#FFF1DC")
    r.add(circle(336, 322, 5), "#FFF1DC")
    r.add(line(curve((286, 356), ((298, 364), (310, 364), (322, 356))), 7), "#6B3A1C")
    for x, y, rr in ((150, 190, 12), (480, 178, 10), (246, 430, 9), (420, 470, 8)):
        r.add(circle(x, y, rr), "#5CC4A8", 0.85)  # spots of green patina
    r.add(line(curve((232, 190), ((226, 260), (232, 320), (250, 360))), 9), "#FFFFFF", 0.4)
    r.add(line([(256, 92), (256, 150)], 5), "#FFFFFF", 0.5)
    r.shift(-24, -40)
    seeds = [(81, 152), (407, 161), (279, 97), (229, 352), (389, 302)]
    decoys = [(shard(280, 250, 70, 6, 71), 140), (shard(336, 190, 50, 5, 72), -80)]
    return r, seeds, decoys


def celadon_bowl():
    """A celadon bowl in soft jade-green glaze seen from a little above: a ring of carved lotus petals outside, two little raised fish swimming inside, a round foot."""
    r = Relic("relic_08_celadon_bowl", 600, 420, "#3E7F6C", "#2F6454")
    glaze = r.grad("bowlg", "linear", {"x1": 0, "y1": 120, "x2": 0, "y2": 380},
                   [(0, "#B9E6D4"), (1, "#7DC0A8")])
    inside = r.grad("bowli", "radial", {"cx": 300, "cy": 150, "r": 240},
                    [(0, "#D8F3E8"), (1, "#93CFB8")])
    r.body(rrect(214, 330, 172, 60, 18), "#86C6AE")
    bowl = Polygon(curve((50, 130), ((66, 300), (196, 352), (300, 352)), ((404, 352), (534, 300), (550, 130))))
    r.body(bowl.union(ellipse(300, 130, 250, 74)), glaze)
    r.add(ellipse(300, 130, 228, 58), inside)
    r.add(ellipse(300, 146, 150, 34), "#A8DCC7")
    # Two little fish in the bottom of the bowl, nose to tail.
    for cx, flip in ((250, 1), (350, -1)):
        r.add(ellipse(cx, 146 + flip * 8, 30, 12), "#6FB59C")
        r.add(Polygon([(cx - flip * 28, 146 + flip * 8), (cx - flip * 50, 134 + flip * 8),
                       (cx - flip * 50, 158 + flip * 8)]), "#6FB59C")
        r.add(circle(cx + flip * 16, 142 + flip * 8, 3.5), "#2F6454")
    # A ring of lotus petals carved round the outside, a rib under the rim.
    r.add(line(curve((66, 196), ((180, 240), (420, 240), (534, 196))), 7), "#5FA88E")
    for x in range(110, 500, 56):
        sag = 36 * (1 - ((x - 300) / 260) ** 2)
        top = 214 + sag
        petal = Polygon(curve((x - 24, top + 6), ((x - 26, top + 60), (x - 6, top + 84), (x, top + 92)),
                              ((x + 6, top + 84), (x + 26, top + 60), (x + 24, top + 6))))
        r.add(petal.intersection(bowl).difference(ellipse(300, 130, 250, 74)).buffer(-4), "#6FB59C")
    r.add(line(curve((90, 180), ((104, 240), (140, 286), (190, 312))), 12), "#FFFFFF", 0.5)
    r.add(line(curve((150, 96), ((220, 80), (330, 78), (400, 86))), 7), "#FFFFFF", 0.6)
    seeds = [(120, 170), (480, 170), (300, 110), (220, 300), (380, 300)]
    decoys = [(shard(300, 250, 70, 6, 81), 120), (shard(420, 150, 50, 5, 82), -50)]
    return r, seeds, decoys


def lacquer_box():
    """A round lacquered box with its lid on, seen from a little above: red lacquer with black bands, golden cloud curls, a little knob of three gold leaves on the lid."""
    r = Relic("relic_09_lacquer_box", 560, 520, "#5A1A1E", "#441316")
    red = r.grad("boxr", "linear", {"x1": 60, "y1": 0, "x2": 500, "y2": 0},
                 [(0, "#F2605A"), (0.5, "#E0403C"), (1, "#B82A2C")])
    top = r.grad("boxt", "radial", {"cx": 250, "cy": 130, "r": 240},
                 [(0, "#FF7A70"), (1, "#D9363A")])
    body = box(70, 250, 490, 420).union(ellipse(280, 420, 210, 62))
    r.body(body, red)
    lid = box(60, 150, 500, 250).union(ellipse(280, 250, 220, 64))
    r.body(lid, red)
    r.body(ellipse(280, 150, 220, 64), top)
    for a in (-40, 0, 40):  # the knob: three gold leaves round a boss
        leaf = affinity.rotate(ellipse(280, 112, 14, 34), a, origin=(280, 146))
        r.body(leaf, "#FFC93C")
    r.add(circle(280, 146, 16), "#E8A92A")
    # Black bands with golden curls on the lid's side and the body; a gold ring on the top.
    r.add(box(60, 190, 500, 236).union(ellipse(280, 236, 220, 60)).difference(box(40, 130, 520, 190).union(ellipse(280, 190, 220, 60))), "#2E1518")
    r.add(box(70, 320, 490, 370).union(ellipse(280, 370, 210, 58)).difference(box(50, 260, 510, 320).union(ellipse(280, 320, 210, 58))), "#2E1518")
    for y in (250, 320):
        r.add(line(curve((60, y), ((140, y + 64), (420, y + 64), (500, y))), 5), "#6E1A1E")
    for i, x in enumerate(range(120, 460, 84)):
        r.add(spiral(x, 222 + 40 * (1 - ((x - 280) / 230) ** 2), 16, width=5, flip=1 if i % 2 else -1), "#FFD23F")
    for i, x in enumerate(range(162, 420, 84)):
        r.add(spiral(x, 354 + 40 * (1 - ((x - 280) / 220) ** 2), 16, width=5, flip=-1 if i % 2 else 1), "#FFD23F")
    r.add(ellipse(280, 150, 170, 46).difference(ellipse(280, 150, 160, 40)), "#FFD23F")
    r.add(line(curve((100, 128), ((150, 104), (220, 94), (270, 92))), 8), "#FFFFFF", 0.5)
    r.add(line(curve((94, 270), ((96, 330), (104, 380), (120, 420))), 10), "#FFFFFF", 0.35)
    seeds = [(140, 150), (420, 150), (280, 250), (150, 400), (410, 400)]
    decoys = [(shard(280, 330, 70, 6, 91), 100), (shard(200, 210, 50, 5, 92), -120)]
    return r, seeds, decoys


def bronze_mirror():
    """The back of a golden bronze hand mirror: a raised rim, a ring of little arcs, a four-petal flower in the middle among cloud curls, and a long handle."""
    r = Relic("relic_10_mirror", 480, 620, "#7A4A16", "#5E3910")
    metal = r.grad("mirb", "radial", {"cx": 200, "cy": 180, "r": 280},
                   [(0, "#FFE08A"), (0.6, "#EDB34E"), (1, "#C98A2E")])
    r.body(rrect(208, 400, 64, 200, 26), "#D99A3A")
    r.body(rrect(196, 400, 88, 30, 12), "#C98A2E")
    r.body(circle(240, 230, 210), metal)
    r.add(circle(240, 230, 186).difference(circle(240, 230, 176)), "#B8782A")
    # A ring of little arcs inside the rim, a flower of four petals, curls between.
    for k in range(12):
        a = 2 * math.pi * k / 12
        x, y = 240 + 150 * math.cos(a), 230 + 150 * math.sin(a)
        r.add(circle(x, y, 26).difference(circle(x, y, 18)).difference(circle(240, 230, 150)), "#B8782A")
    for k in range(4):
        a = math.pi / 4 + k * math.pi / 2
        petal = affinity.rotate(ellipse(240, 176, 26, 48), math.degrees(a), origin=(240, 230))
        r.add(petal, "#C98A2E")
    for k in range(4):
        a = k * math.pi / 2
        r.add(spiral(240 + 96 * math.cos(a), 230 + 96 * math.sin(a), 20, width=6, flip=1 if k % 2 else -1), "#B8782A")
    r.add(circle(240, 230, 22), "#E8A94A")
    r.add(circle(234, 224, 8), "#FFF4C8")
    r.add(line([(240, 440), (240, 580)], 8), "#B8782A")
    r.add(line(curve((76, 196), ((92, 118), (150, 60), (226, 44))), 12), "#FFFFFF", 0.55)
    r.add(line([(222, 446), (222, 570)], 6), "#FFFFFF", 0.4)
    seeds = [(125, 124), (407, 255), (259, 82), (126, 346), (272, 397)]
    decoys = [(shard(240, 240, 80, 6, 101), 70), (shard(340, 300, 60, 5, 102), -150)]
    return r, seeds, decoys


def glazed_horse():
    """A tri-colour glazed pottery horse standing on a flat base: amber body, a cream mane, a green-and-cream saddle cloth with drips of glaze, a friendly eye."""
    r = Relic("relic_11_glazed_horse", 600, 560, "#7A4316", "#5E3310")
    amber = r.grad("horsea", "linear", {"x1": 0, "y1": 150, "x2": 0, "y2": 360},
                   [(0, "#FFC46B"), (1, "#E08E32")])
    r.body(rrect(90, 476, 430, 50, 16), "#7FBF6A")
    for x0, x1 in ((168, 160), (214, 214), (360, 368), (406, 420)):  # four legs
        leg = Polygon([(x0 - 22, 320), (x0 + 22, 320), (x1 + 18, 480), (x1 - 18, 480)]).buffer(4, 6)
        r.body(leg, "#E6A04A")
    tail = line(curve((114, 240), ((76, 262), (66, 320), (84, 392))), 32)
    r.body(tail, "#FFF1D6")
    neck = Polygon([(352, 230), (418, 104), (490, 118), (466, 262)]).buffer(12, 8)
    r.body(neck, amber)
    head = affinity.rotate(ellipse(486, 150, 80, 44), 42, origin=(486, 150))
    r.body(head, amber)
    for dx in (-16, 10):  # two ears
        r.body(Polygon([(430 + dx, 98), (444 + dx, 52), (460 + dx, 100)]).buffer(6, 6), "#E6A04A")
    r.body(ellipse(290, 270, 196, 96), amber)
    # The mane along the neck, the saddle cloth with green and cream glaze running down.
    r.add(line(curve((420, 92), ((396, 140), (372, 190), (356, 240))), 28), "#FFF1D6")
    cloth = rrect(210, 184, 170, 124, 26)
    r.add(cloth, "#4CAF6A")
    for x in range(226, 372, 30):
        r.add(rrect(x, 276, 16, 56, 8).union(circle(x + 8, 332, 11)), "#4CAF6A")
    r.add(rrect(230, 200, 130, 44, 18), "#FFF1D6")
    r.add(rrect(252, 164, 86, 40, 16), "#A0673A")
    r.add(circle(486, 134, 11), "#5E3310")
    r.add(circle(490, 130, 4), "#FFFFFF")
    r.add(circle(526, 200, 6), "#A0673A")
    r.add(line(curve((500, 210), ((510, 220), (522, 222), (534, 216))), 6), "#A0673A")
    r.add(line(curve((130, 240), ((160, 204), (220, 186), (280, 182))), 10), "#FFFFFF", 0.5)
    r.add(line([(120, 498), (490, 498)], 6), "#FFFFFF", 0.35)
    seeds = [(460, 150), (140, 270), (300, 230), (190, 430), (400, 420)]
    decoys = [(shard(300, 270, 70, 6, 111), 160), (shard(200, 250, 50, 5, 112), -70)]
    return r, seeds, decoys


def jade_dragon():
    """A green jade dragon curled like a letter C: a long snout and a sweeping mane at the top, a small hole in its back for a cord, the tail curling in at the bottom."""
    r = Relic("relic_12_jade_dragon", 500, 510, "#2C6E50", "#215640")
    jade = r.grad("dragj", "radial", {"cx": 180, "cy": 260, "r": 330},
                  [(0, "#A8E6C0"), (0.6, "#6CC597"), (1, "#3F9E72")])
    cx, cy, rr = 250, 330, 170
    ring = circle(cx, cy, rr + 44).difference(circle(cx, cy, rr - 44))
    opening = Polygon([(cx, cy)] + [(cx + 400 * math.cos(math.radians(a)), cy - 400 * math.sin(math.radians(a)))
                                    for a in range(-48, 52, 4)])
    body = ring.difference(opening)
    end = math.radians(-48)
    tail = circle(cx + rr * math.cos(end), cy - rr * math.sin(end), 42)
    # The head: a long snout pointing forward and a mane sweeping back and up.
    top = math.radians(52)
    hx, hy = cx + rr * math.cos(top), cy - rr * math.sin(top)
    snout = affinity.rotate(ellipse(hx + 50, hy + 6, 80, 38), -12, origin=(hx + 50, hy + 6))
    mane = Polygon(curve((hx - 40, hy - 10), ((hx - 70, hy - 70), (hx - 120, hy - 110), (hx - 160, hy - 120)),
                         ((hx - 110, hy - 80), (hx - 60, hy - 30), (hx - 10, hy - 6)))).buffer(12, 8)
    r.body(unary_union([body, tail, snout, mane]).difference(circle(cx - rr * math.cos(math.radians(20)) + 6, cy - rr * math.sin(math.radians(20)), 14)), jade)
    r.add(line(curve((hx + 10, hy - 6), ((hx - 40, hy - 40), (hx - 90, hy - 80), (hx - 140, hy - 104))), 6), "#3F9E72")
    r.add(ellipse(hx + 22, hy - 6, 16, 8), "#215640")
    r.add(circle(hx + 26, hy - 8, 3), "#E8FFF0")
    r.add(line(curve((hx + 70, hy + 22), ((hx + 100, hy + 18), (hx + 118, hy + 8), (hx + 126, hy - 4))), 5), "#3F9E72")
    r.add(circle(hx + 118, hy - 8, 5), "#215640")
    # A carved groove along the body.
    groove = [(cx + rr * math.cos(math.radians(a)), cy - rr * math.sin(math.radians(a))) for a in range(40, 316, 6)]
    r.add(line(groove, 6), "#4FA87E")
    r.add(line([(cx + (rr + 20) * math.cos(math.radians(a)), cy - (rr + 20) * math.sin(math.radians(a))) for a in range(120, 220, 6)], 12), "#FFFFFF", 0.5)
    r.shift(-10, -50)
    # The ring is slim: drawn a tenth bigger, the snout's and the tail's pieces are 150 tall.
    grow = 1.1
    r.grow(grow)
    seeds = [(x * grow, y * grow) for x, y in [(395, 94), (119, 58), (102, 228), (133, 399), (351, 373)]]
    decoys = [(shard(90 * grow, 280 * grow, 40 * grow, 6, 121), 120),
              (shard(190 * grow, 430 * grow, 38 * grow, 5, 122), -40)]
    return r, seeds, decoys


MARKER = "<!-- The piece tables below are written by make_relics.py. -->"


def main():
    tables = []
    for make in (cauldron, painted_jar, ear_cup, bell, blue_white_vase, jade_disc,
                 wine_cup, celadon_bowl, lacquer_box, bronze_mirror, glazed_horse, jade_dragon):
        relic, seeds, decoys = make()
        rows = relic.write(seeds, decoys, relic.name)
        tables.append(f"### `{relic.name}`, {relic.width} × {relic.height}\n\n{make.__doc__}\n")
        tables.append("| Piece | Top-left | Size | Centre | Slot (from the centre, y up) |")
        tables.append("|---|---|---|---|---|")
        for name, x, y, w, h in rows:
            cx, cy = x + w / 2, y + h / 2
            slot = f"{fmt(cx - relic.width / 2)}, {fmt(relic.height / 2 - cy)}"
            tables.append(f"| `{name}` | {x}, {y} | {w} × {h} | {fmt(cx)}, {fmt(cy)} | {slot} |")
        tables.append("")
    readme = os.path.join(HERE, "README.md")
    with open(readme) as f:
        text = f.read()
    with open(readme, "w") as f:
        f.write(text[: text.index(MARKER) + len(MARKER)] + "\n\n" + "\n".join(tables))


if __name__ == "__main__":
    main()
