#!/usr/bin/python3
"""Writes the museum room's pictures: the room's two wall panels, its furniture, the things a
child carries about, the lights and their darkness veil, and the room's buttons.

Every shape follows the game's look: a flat bright fill with a soft darker outline, a darker
copy of it a few units lower as its shadow, and a thin white gloss stroke near its top.
Plain Python, no packages. Run from anywhere: ./make_museum.py (rewrites the SVG files beside it).
"""

import math
import os

HERE = os.path.dirname(os.path.abspath(__file__))
OUTLINE = 6
DROP = 8


def write(name, width, height, body, defs=""):
    head = f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" viewBox="0 0 {width} {height}">\n'
    if defs:
        head += f"  <defs>\n{defs}  </defs>\n"
    with open(os.path.join(HERE, name), "w") as out:
        out.write(head + body + "</svg>\n")


# ---- path helpers --------------------------------------------------------------------------


def rr(x, y, w, h, r):
    """A rounded rectangle as a path."""
    r = min(r, w / 2, h / 2)
    return (f"M{x + r} {y} H{x + w - r} Q{x + w} {y} {x + w} {y + r} V{y + h - r} "
            f"Q{x + w} {y + h} {x + w - r} {y + h} H{x + r} Q{x} {y + h} {x} {y + h - r} "
            f"V{y + r} Q{x} {y} {x + r} {y} Z")


def ell(cx, cy, rx, ry):
    return (f"M{cx - rx} {cy} A{rx} {ry} 0 1 0 {cx + rx} {cy} A{rx} {ry} 0 1 0 {cx - rx} {cy} Z")


def poly(points, closed=True):
    d = "M" + " L".join(f"{x:g} {y:g}" for x, y in points)
    return d + (" Z" if closed else "")


def shape(d, fill, dark, drop=DROP, width=OUTLINE, extra=""):
    """A filled shape with its soft outline and the darker copy below it as its shadow."""
    out = ""
    if drop:
        out += f'  <path d="{d}" fill="{dark}" transform="translate(0 {drop})"/>\n'
    out += (f'  <path d="{d}" fill="{fill}" stroke="{dark}" stroke-width="{width}" '
            f'stroke-linejoin="round"{extra}/>\n')
    return out


def flat(d, fill, extra=""):
    return f'  <path d="{d}" fill="{fill}"{extra}/>\n'


def stroke(d, colour, width, opacity=1.0, cap="round"):
    op = f' stroke-opacity="{opacity}"' if opacity < 1 else ""
    return (f'  <path d="{d}" fill="none" stroke="{colour}" stroke-width="{width}" '
            f'stroke-linecap="{cap}" stroke-linejoin="round"{op}/>\n')


def gloss(d, width=6, opacity=0.6):
    return stroke(d, "#FFFFFF", width, opacity)


def linear(ident, x1, y1, x2, y2, stops):
    s = "".join(f'      <stop offset="{o}" stop-color="{c}"{f" stop-opacity={chr(34)}{a}{chr(34)}" if a is not None else ""}/>\n'
                for o, c, a in stops)
    return (f'    <linearGradient id="{ident}" x1="{x1}" y1="{y1}" x2="{x2}" y2="{y2}" '
            f'gradientUnits="userSpaceOnUse">\n{s}    </linearGradient>\n')


def radial(ident, cx, cy, r, stops):
    s = "".join(f'      <stop offset="{o}" stop-color="{c}" stop-opacity="{a}"/>\n' for o, c, a in stops)
    return (f'    <radialGradient id="{ident}" cx="{cx}" cy="{cy}" r="{r}" '
            f'gradientUnits="userSpaceOnUse">\n{s}    </radialGradient>\n')


# ---- the room ------------------------------------------------------------------------------

FLOOR_Y = 820  # where the back wall meets the floor
WALL_RAIL_Y = 560  # the top of the wainscot


def room_panel(index):
    """One screen of the room; panel 2 continues panel 1 to its right (x offset 1920)."""
    off = (index - 1) * 1920
    defs = linear("wall", 0, 0, 0, WALL_RAIL_Y, [(0, "#FFF6DE", None), (1, "#FFEBC2", None)])
    defs += linear("floor", 0, FLOOR_Y, 0, 1080, [(0, "#F2C27A", None), (1, "#DFA45C", None)])
    b = '  <rect width="1920" height="1080" fill="url(#wall)"/>\n'
    # soft vertical wallpaper stripes, running on across the seam
    for x in range(-off % 160 - 160, 1920 + 160, 160):
        b += flat(rr(x + 40, 60, 48, WALL_RAIL_Y - 60, 24), "#FFE3AE", ' opacity="0.55"')
    # little stars between the stripes
    for x in range(-off % 160 - 160, 1920 + 160, 160):
        for y in (170, 380):
            cx, cy = x + 124, y + (80 if (x + off) // 160 % 2 else 0)
            b += flat(star(cx, cy, 14, 6), "#FFD58A", ' opacity="0.8"')
    # the ceiling's cornice
    b += shape(rr(-20, -20, 1960, 84, 12), "#FFB36B", "#E08A45", drop=6)
    b += gloss("M0 52 H1920", 4, 0.5)
    # the wainscot: mint panels under a wooden rail
    b += flat(f"M0 {WALL_RAIL_Y} H1920 V{FLOOR_Y} H0 Z", "#BFE8CF")
    for x in range(-off % 320 - 320, 1920 + 320, 320):
        b += shape(rr(x + 30, WALL_RAIL_Y + 44, 260, FLOOR_Y - WALL_RAIL_Y - 88, 22), "#D6F2E0",
                   "#9ED6B4", drop=0, width=5)
    b += shape(rr(-20, WALL_RAIL_Y - 14, 1960, 30, 10), "#E8A35E", "#B9733A", drop=5)
    b += gloss(f"M0 {WALL_RAIL_Y - 6} H1920", 4, 0.5)
    # the floor: warm planks with staggered joints
    b += flat(f"M0 {FLOOR_Y} H1920 V1080 H0 Z", "url(#floor)")
    for y in range(FLOOR_Y + 60, 1080, 64):
        b += stroke(f"M0 {y} H1920", "#C98D52", 4, 0.6)
    for row, y in enumerate(range(FLOOR_Y, 1080, 64)):
        shift = (row * 230) % 460
        for x in range(-((off + shift) % 460), 1920 + 460, 460):
            b += stroke(f"M{x} {y + 8} V{min(y + 56, 1080)}", "#C98D52", 4, 0.6)
    # the skirting board
    b += shape(rr(-20, FLOOR_Y - 26, 1960, 40, 8), "#FF8A5B", "#D0603A", drop=6)
    b += gloss(f"M0 {FLOOR_Y - 16} H1920", 4, 0.45)
    # a round rug on the floor of each panel
    rug_x = (900, 1080, 760, 1000)[index - 1]
    b += shape(ell(rug_x, 960, 420, 70), "#7FB7FF", "#4A86D8", drop=6)
    b += stroke(ell(rug_x, 960, 360, 50), "#FFFFFF", 6, 0.7)
    b += flat(ell(rug_x, 960, 300, 36), "#A8D0FF")
    for k in range(-3, 4):
        b += flat(ell(rug_x + k * 80, 960, 14, 8), "#FFD23F")
    write(f"room_panel_{index}.svg", 1920, 1080, b, defs)


def star(cx, cy, r, inner):
    pts = []
    for k in range(10):
        a = -math.pi / 2 + k * math.pi / 5
        rad = r if k % 2 == 0 else inner
        pts.append((round(cx + rad * math.cos(a), 1), round(cy + rad * math.sin(a), 1)))
    return poly(pts)


def darkness_veil():
    """A soft night-blue veil laid over a panel while the lights are off; darker at the edges."""
    defs = radial("veil", 960, 520, 1150, [(0, "#10163A", 0.66), (0.6, "#10163A", 0.75),
                                              (1, "#0A0E28", 0.9)])
    write("darkness_veil.svg", 1920, 1080, '  <rect width="1920" height="1080" fill="url(#veil)"/>\n', defs)


def light_pool():
    """The warm glow a lit lamp throws, laid over the veil (additively or plain)."""
    defs = radial("pool", 400, 400, 400, [(0, "#FFF2B0", 0.95), (0.45, "#FFE27A", 0.55),
                                            (1, "#FFE27A", 0)])
    write("light_pool.svg", 800, 800, '  <circle cx="400" cy="400" r="400" fill="url(#pool)"/>\n', defs)


def window():
    w, h = 560, 600
    defs = linear("sky", 0, 40, 0, 560, [(0, "#6EC3F5", None), (1, "#D9F3FF", None)])
    b = shape(rr(20, 20, 520, 540, 40), "#FFFFFF", "#B9733A", width=10)
    b += flat(rr(56, 56, 448, 468, 20), "url(#sky)")
    # a view of the yard: sun, a cloud, hills
    b += flat(ell(400, 150, 46, 46), "#FFD84D")
    b += flat("M110 180 C92 180 86 156 108 150 C112 124 152 122 160 146 C172 130 204 136 204 162 C222 164 222 180 204 180 Z", "#FFFFFF")
    b += flat("M56 400 C160 340 300 350 504 390 V524 H56 Z", "#A9DE7C")
    b += flat("M56 460 C200 420 360 430 504 450 V524 H56 Z", "#7ECB5E")
    # the glazing bars and the sill
    b += stroke("M280 56 V524 M56 290 H504", "#FFFFFF", 22, cap="butt")
    b += stroke("M280 56 V524 M56 290 H504", "#E3D2BC", 4, 0.7, cap="butt")
    b += stroke(rr(56, 56, 448, 468, 20), "#E3D2BC", 4, 0.8)
    b += gloss("M90 90 L150 90 M90 90 L90 150", 10, 0.55)
    b += shape(rr(0, 540, 560, 44, 14), "#E8A35E", "#B9733A", drop=6)
    b += gloss("M20 552 H540", 5, 0.5)
    write("window.svg", w, h, b, defs)


def curtains(open_):
    """Curtains on a rod: open (gathered at the sides, tied) or closed (drawn over the window)."""
    w, h = 760, 720
    b = ""
    rod = shape(rr(10, 24, 740, 24, 12), "#B9733A", "#8A5226", drop=4)
    rod += shape(ell(22, 36, 22, 22), "#FFD23F", "#D9962A", drop=3)
    rod += shape(ell(738, 36, 22, 22), "#FFD23F", "#D9962A", drop=3)
    red, dark = "#FF6B6B", "#D04545"
    if open_:
        for side in (-1, 1):
            x0 = 30 if side < 0 else 730
            inner = x0 - side * 150
            d = (f"M{x0} 40 L{inner} 40 C{inner + side * 20} 260 {x0 - side * 40} 340 {x0 - side * 40} 420 "
                 f"C{x0 - side * 40} 520 {inner + side * 10} 620 {inner + side * 30} 700 L{x0} 700 Z")
            b += shape(d, red, dark)
            for k in (1, 2):
                fx = x0 - side * 40 * k
                b += stroke(f"M{fx} 60 C{fx} 200 {fx + side * 10} 300 {x0 - side * 30} 400", dark, 5, 0.55)
            b += shape(rr(min(x0, x0 - side * 120) - 6, 404, 132, 34, 17), "#FFD23F", "#D9962A", drop=4)
    else:
        for side in (-1, 1):
            x0 = 30 if side < 0 else 730
            mid = 380
            d = (f"M{x0} 40 L{mid} 40 L{mid} 700 C{mid - side * 60} 690 {x0 - (x0 - mid) // 2} 710 {x0} 700 Z")
            b += shape(d, red, dark)
            for k in range(1, 5):
                fx = x0 + (mid - x0) * k / 5
                b += stroke(f"M{fx:g} 60 V680", dark, 5, 0.5)
        for x in range(70, 720, 90):
            b += flat(star(x, 560, 14, 6), "#FFD23F")
        b += gloss("M60 80 H700", 6, 0.35)
    b += rod
    for x in range(60, 720, 70):
        b += shape(ell(x, 40, 12, 12), "#FFF3D6", "#D9962A", drop=0, width=4)
    write(f"curtains_{'open' if open_ else 'closed'}.svg", w, h, b)


def door_parts(px, with_frame, with_panel):
    """The sliding door's frame, track and corridor, and the door panel hung at x = px."""
    b = ""
    if with_frame:
        # the corridor seen through the doorway
        b += shape(rr(20, 20, 460, 800, 24), "#C4552A", "#8A3A1E", drop=0, width=8)
        b += flat(rr(44, 44, 412, 776, 10), "#FFF1B8")
        b += flat("M44 640 H456 V820 H44 Z", "#F7D58C")
        b += flat(rr(170, 160, 160, 220, 70), "#9ED8FF")
        b += stroke("M250 160 V380 M170 270 H330", "#FFFFFF", 10)
        b += flat(ell(400, 600, 34, 34), "#7ECB5E")
        b += flat(rr(390, 600, 20, 60, 6), "#A86A3A")
        # the track the door hangs from, long enough for it to slide clear of the doorway
        b += shape(rr(10, 14, 880, 26, 12), "#8AA0B8", "#5E7690", drop=4)
    if with_panel:
        b += shape(rr(px, 44, 412, 776, 14), "#5BC0EB", "#2E86B8")
        b += shape(rr(px + 50, 90, 312, 250, 22), "#8FD8F7", "#2E86B8", drop=0, width=5)
        b += shape(rr(px + 50, 400, 312, 340, 22), "#8FD8F7", "#2E86B8", drop=0, width=5)
        b += flat(star(px + 206, 215, 50, 22), "#FFD23F")
        b += shape(rr(px + 30, 440, 26, 120, 13), "#FFD23F", "#D9962A", drop=4)
        b += gloss(f"M{px + 30} 70 H{px + 380}", 6, 0.55)
        for x in (px + 80, px + 330):
            b += shape(ell(x, 40, 18, 18), "#FFFFFF", "#5E7690", drop=0, width=4)
    if with_frame:
        b += shape(ell(880, 27, 14, 14), "#FF8A3D", "#C4552A", drop=0, width=4)
    return b


def door(open_):
    """The sliding door in its frame; it slides to the right along its track when open."""
    write(f"door_{'open' if open_ else 'closed'}.svg", 900, 840,
          door_parts(470 if open_ else 44, True, True))


def relic_water():
    """Water brimming in the mouth of a relic vessel, with a shine and two drops above it."""
    b = shape(ell(80, 40, 70, 22), "#5BC0EB", "#2E86B8", drop=0, width=5)
    b += flat(ell(80, 36, 52, 12), "#9EE0FF")
    b += gloss("M48 34 Q80 26 112 34", 4, 0.9)
    for x, y in ((40, 12), (122, 8)):
        b += shape(ell(x, y, 7, 9), "#8FD8F7", "#2E86B8", drop=0, width=3)
    write("relic_water.svg", 160, 70, b)


def door_frame_and_panel():
    """The same door in two pieces for the room, where the panel slides over the frame."""
    write("door_frame.svg", 900, 840, door_parts(44, True, False))
    # the panel's own picture: laid at the frame's (30, 0) it covers the doorway
    write("door_panel.svg", 440, 840, door_parts(14, False, True))


def aircon(on):
    w, h = 560, 420
    b = shape(rr(20, 20, 520, 170, 46), "#FFFFFF", "#A9BCD0")
    b += flat(rr(50, 132, 460, 36, 18), "#E6EEF6")
    for y in (142, 156):
        b += stroke(f"M70 {y} H490", "#A9BCD0", 4)
    b += gloss("M70 44 H420", 8, 0.9)
    light = "#4CD964" if on else "#C9D4DF"
    b += shape(ell(470, 80, 14, 14), light, "#7C94AC", drop=0, width=4)
    b += flat(rr(80, 70, 120, 24, 12), "#DCE6F0")
    if on:
        # a cool breeze: curling blue ribbons and snowflakes
        for k, x in enumerate((120, 230, 340, 450)):
            bend = 40 if k % 2 else -40
            b += stroke(f"M{x} 200 C{x + bend} 250 {x - bend} 300 {x + bend // 2} 370", "#7FD0FF", 14, 0.85)
            b += stroke(f"M{x} 200 C{x + bend} 250 {x - bend} 300 {x + bend // 2} 370", "#FFFFFF", 4, 0.8)
        for cx, cy in ((175, 300), (395, 250), (290, 390)):
            for a in (0, 60, 120):
                dx, dy = 16 * math.cos(math.radians(a)), 16 * math.sin(math.radians(a))
                b += stroke(f"M{cx - dx:.1f} {cy - dy:.1f} L{cx + dx:.1f} {cy + dy:.1f}", "#5BB8F0", 5)
    write(f"aircon_{'on' if on else 'off'}.svg", w, h, b)


def ceiling_lamp(on):
    w, h = 420, 460
    b = ""
    if on:
        defs = radial("glow", 210, 300, 210, [(0, "#FFF6B0", 0.9), (0.5, "#FFE27A", 0.45), (1, "#FFE27A", 0)])
        b += '  <circle cx="210" cy="300" r="210" fill="url(#glow)"/>\n'
    else:
        defs = ""
    b += stroke("M210 0 V150", "#8A5226", 8)
    b += shape(rr(180, 120, 60, 40, 12), "#FFD23F", "#D9962A", drop=4)
    bulb = "#FFF6B0" if on else "#E9E4D4"
    b += shape(ell(210, 300, 50, 50), bulb, "#D9962A" if on else "#B8B2A0", drop=0)
    shade = "M60 300 C70 210 130 160 210 160 C290 160 350 210 360 300 Z"
    b += shape(shade, "#FF8A3D", "#C4552A")
    b += stroke("M60 300 H360", "#FFD23F", 14)
    for x in range(90, 350, 45):
        b += flat(ell(x, 314, 10, 10), "#FFD23F")
    b += gloss("M110 240 C130 200 170 180 210 178", 7, 0.6)
    if on:
        for a in (-60, -30, 0, 30, 60):
            r0, r1 = 90, 130
            dx, dy = math.sin(math.radians(a)), math.cos(math.radians(a))
            b += stroke(f"M{210 + r0 * dx:.1f} {300 + r0 * dy:.1f} L{210 + r1 * dx:.1f} {300 + r1 * dy:.1f}", "#FFD23F", 10)
    write(f"ceiling_lamp_{'on' if on else 'off'}.svg", w, h, b, defs)


def desk_lamp(on):
    w, h = 320, 380
    b = ""
    defs = ""
    if on:
        defs = radial("beam", 200, 280, 160, [(0, "#FFF6B0", 0.85), (1, "#FFE27A", 0)])
        b += flat("M150 150 L60 360 H310 L250 150 Z", "url(#beam)")
    b += shape(rr(60, 330, 200, 36, 18), "#4A90E2", "#2A62B8")
    b += stroke("M160 334 L110 210 L190 110", "#2A62B8", 22)
    b += stroke("M160 334 L110 210 L190 110", "#4A90E2", 12)
    b += shape(ell(110, 210, 18, 18), "#FFD23F", "#D9962A", drop=0, width=4)
    b += shape(ell(190, 110, 16, 16), "#FFD23F", "#D9962A", drop=0, width=4)
    bulb = "#FFF6B0" if on else "#E9E4D4"
    b += shape(ell(214, 176, 30, 22), bulb, "#D9962A" if on else "#B8B2A0", drop=0, width=4)
    b += shape("M140 160 C150 90 230 60 290 110 L240 190 C210 160 170 160 140 160 Z", "#4A90E2", "#2A62B8")
    b += gloss("M168 122 C190 98 222 90 250 98", 6, 0.6)
    b += shape(ell(250, 348, 18, 10), "#FF6B6B", "#D04545", drop=0, width=4)
    write(f"desk_lamp_{'on' if on else 'off'}.svg", w, h, b, defs)


def ladder():
    w, h = 320, 960
    b = ""
    for x in (60, 250):
        b += shape(rr(x - 18, 10, 36, 930, 18), "#FFB36B", "#C4552A")
        b += gloss(f"M{x - 6} 40 V900", 5, 0.5)
    for y in range(110, 940, 120):
        b += shape(rr(54, y - 12, 212, 28, 14), "#FFD23F", "#D9962A", drop=5)
    b += shape(rr(30, 920, 60, 30, 12), "#7A4A2A", "#5A331C", drop=0)
    b += shape(rr(220, 920, 60, 30, 12), "#7A4A2A", "#5A331C", drop=0)
    write("ladder.svg", w, h, b)


def easel():
    w, h = 520, 820
    b = ""
    b += stroke("M260 100 L80 800 M260 100 L440 800 M260 100 L300 760", "#B9733A", 28)
    b += stroke("M260 100 L80 800 M260 100 L440 800 M260 100 L300 760", "#E8A35E", 16)
    b += shape(rr(80, 80, 360, 420, 16), "#FFFFFF", "#C4C0B4")
    b += flat(rr(104, 104, 312, 372, 8), "#FFFDF6")
    b += gloss("M110 96 H400", 4, 0.8)
    b += shape(rr(50, 500, 420, 36, 14), "#E8A35E", "#B9733A")
    # a palette and brushes on the ledge
    b += shape("M120 560 C60 560 50 640 110 650 C150 656 150 620 190 630 C240 640 250 580 200 560 Z", "#FFE0A8", "#D9962A", drop=5)
    for cx, cy, col in ((100, 600, "#FF5A5F"), (140, 584, "#FFD23F"), (180, 592, "#3A86FF"), (200, 614, "#7ECB5E")):
        b += flat(ell(cx, cy, 12, 12), col)
    b += stroke("M340 470 L400 380", "#8A5226", 12)
    b += flat(ell(404, 372, 12, 18), "#FF5A5F", ' transform="rotate(34 404 372)"')
    write("easel.svg", w, h, b)


def picture_frame(name, fw, fh, fill, dark):
    """An empty frame on the wall, where a kept painting hangs; its inside stays clear."""
    w, h = fw + 40, fh + 80
    b = stroke(f"M{w / 2} 4 L40 44 M{w / 2} 4 L{w - 40} 44", "#8A5226", 5)
    b += shape(ell(w / 2, 6, 8, 8), "#FFD23F", "#D9962A", drop=0, width=4)
    outer = rr(20, 40, fw, fh, 18)
    inner = rr(56, 76, fw - 72, fh - 72, 6)
    b += (f'  <path d="{outer} {inner}" fill="{dark}" fill-rule="evenodd" '
          f'transform="translate(0 {DROP})"/>\n')
    b += (f'  <path d="{outer} {inner}" fill="{fill}" fill-rule="evenodd" stroke="{dark}" '
          f'stroke-width="{OUTLINE}" stroke-linejoin="round"/>\n')
    b += stroke(inner, "#FFFFFF", 4, 0.8)
    b += gloss(f"M40 56 H{fw}", 5, 0.55)
    for cx, cy in ((38, 58), (fw + 2, 58), (38, fh + 22), (fw + 2, fh + 22)):
        b += flat(ell(cx, cy, 9, 9), "#FFF3D6")
    write(name, w, h, b)


# ---- furniture -----------------------------------------------------------------------------

CAB_W, CAB_H = 560, 780
SLOT = (70, 560, 420, 150)  # the drawer's slot in the cabinet: x, y, width, height


def cabinet(open_, doors=True):
    b = ""
    wood, dark = "#FF9E5E", "#C4552A"
    b += shape(rr(40, 40, 480, 700, 30), wood, dark)
    b += shape(rr(20, 20, 520, 50, 20), "#FFB36B", dark, drop=5)
    b += gloss("M50 34 H500", 5, 0.55)
    for x in (70, 450):
        b += shape(rr(x, 730, 40, 40, 10), "#8A3A1E", "#5E2410", drop=0)
    # the upper compartment
    b += flat(rr(70, 90, 420, 440, 16), "#8A4A28")
    b += flat(rr(84, 104, 392, 412, 12), "#B0663A")
    b += shape(rr(84, 300, 392, 24, 8), "#FFB36B", dark, drop=5, width=4)
    b += flat(rr(84, 494, 392, 22, 8), "#9A5530")
    # the drawer's slot
    x, y, sw, sh = SLOT
    b += flat(rr(x, y, sw, sh, 14), "#5E2E16")
    if open_ and doors:
        # both doors swung out to the sides, seen edge-on
        for side in (-1, 1):
            hx = 70 if side < 0 else 490
            d = (f"M{hx} 90 L{hx + side * 110} 60 L{hx + side * 110} 560 L{hx} 530 Z")
            b += shape(d, "#FFC48A", dark, drop=6)
            b += shape(ell(hx + side * 80, 320, 12, 16), "#FFD23F", "#D9962A", drop=0, width=4)
            b += stroke(f"M{hx + side * 20} 120 L{hx + side * 90} 104", "#FFFFFF", 5, 0.5)
    elif not open_:
        for dx in (70, 282):
            b += shape(rr(dx, 90, 208, 440, 18), "#FFC48A", dark, drop=6)
            b += shape(rr(dx + 28, 120, 152, 380, 14), "#FFD8AE", "#E08A45", drop=0, width=4)
            b += flat(star(dx + 104, 310, 34, 15), "#FFD23F")
            b += gloss(f"M{dx + 24} 106 H{dx + 180}", 5, 0.6)
        b += shape(ell(260, 320, 12, 18), "#FFD23F", "#D9962A", drop=3, width=4)
        b += shape(ell(300, 320, 12, 18), "#FFD23F", "#D9962A", drop=3, width=4)
    # room on both sides for the doors to swing open
    body = f'  <g transform="translate(110 0)">\n{b}  </g>\n'
    name = f"cabinet_{'open' if open_ else 'closed'}.svg" if doors else "cabinet_body.svg"
    write(name, CAB_W + 220, CAB_H, body)


def cabinet_doors():
    """The closed cabinet's two doors alone: the part that slides up when it opens."""
    b = ""
    dark = "#C4552A"
    for dx in (70, 282):
        b += shape(rr(dx, 90, 208, 440, 18), "#FFC48A", dark, drop=6)
        b += shape(rr(dx + 28, 120, 152, 380, 14), "#FFD8AE", "#E08A45", drop=0, width=4)
        b += flat(star(dx + 104, 310, 34, 15), "#FFD23F")
        b += gloss(f"M{dx + 24} 106 H{dx + 180}", 5, 0.6)
    b += shape(ell(260, 320, 12, 18), "#FFD23F", "#D9962A", drop=3, width=4)
    b += shape(ell(300, 320, 12, 18), "#FFD23F", "#D9962A", drop=3, width=4)
    body = f'  <g transform="translate(-60 -80)">\n{b}  </g>\n'
    write("cabinet_doors.svg", 440, 460, body)


def drawer_closed():
    x, y, w, h = SLOT
    b = shape(rr(4, 4, w - 8, h - 16, 14), "#FFC48A", "#C4552A", drop=8)
    b += shape(rr(w / 2 - 60, h / 2 - 26, 120, 28, 14), "#FFD23F", "#D9962A", drop=4, width=4)
    b += gloss(f"M24 18 H{w - 24}", 5, 0.6)
    write("drawer_closed.svg", w, h, b)


def drawer_open(part):
    """The drawer pulled out towards the child: its inside (drawn behind what lies in it) and
    its front lip (drawn in front of it)."""
    w, h = 480, 300
    b = ""
    if part == "inside":
        b += shape(poly([(40, 40), (440, 40), (470, 200), (10, 200)]), "#FFB36B", "#C4552A", drop=0)
        b += flat(poly([(62, 60), (418, 60), (440, 190), (40, 190)]), "#9A5530")
        b += flat(poly([(62, 60), (418, 60), (424, 92), (56, 92)]), "#7A4020")
        b += stroke("M120 140 H360", "#B0663A", 4, 0.7)
        write("drawer_open_inside.svg", w, h, b)
    else:
        b += shape(rr(10, 170, 460, 120, 16), "#FFC48A", "#C4552A", drop=8)
        b += shape(rr(180, 214, 120, 28, 14), "#FFD23F", "#D9962A", drop=4, width=4)
        b += gloss("M30 184 H450", 5, 0.6)
        write("drawer_open_front.svg", w, h, b)


def shelf():
    w, h = 760, 170
    b = ""
    for x in (110, 650):
        b += shape(poly([(x - 14, 50), (x + 14, 50), (x + 14, 150), (x - 14, 100)]), "#B9733A", "#8A5226", drop=0)
    b += shape(rr(10, 20, 740, 40, 14), "#FFB36B", "#C4552A")
    b += gloss("M30 30 H730", 5, 0.6)
    write("shelf.svg", w, h, b)


PLINTH_TOP = 60  # the height in every plinth where a relic stands (its top face)


def plinth(name, colour, dark, trim, height, motif):
    w = 340
    h = height
    b = ""
    b += shape(rr(40, 80, 260, h - 130, 10), colour, dark)
    b += shape(rr(14, h - 60, 312, 50, 14), trim, dark, drop=6)
    b += shape(rr(14, PLINTH_TOP - 10, 312, 40, 14), trim, dark, drop=6)
    b += gloss(f"M34 {PLINTH_TOP - 1} H306", 5, 0.6)
    b += gloss("M62 100 V" + str(h - 90), 5, 0.35)
    # a blank plaque for the relic's name (a Text label), and a motif below it
    b += shape(rr(90, 120, 160, 56, 12), "#FFF6DE", "#D9962A", drop=0, width=4)
    cy = 120 + (h - 190 - 120) / 2 + 60
    if motif == "star":
        b += flat(star(170, cy, 34, 15), trim)
    elif motif == "dots":
        for k in (-1, 0, 1):
            b += flat(ell(170 + 50 * k, cy, 14, 14), trim)
    elif motif == "waves":
        for dy in (-18, 18):
            b += stroke(f"M110 {cy + dy} C130 {cy + dy - 16} 150 {cy + dy - 16} 170 {cy + dy} "
                        f"C190 {cy + dy + 16} 210 {cy + dy + 16} 230 {cy + dy}", trim, 8)
    elif motif == "diamond":
        b += flat(poly([(170, cy - 36), (206, cy), (170, cy + 36), (134, cy)]), trim)
    if motif == "waves":
        # the water vessel's coaster: a blue mat with a drop on it
        b += shape(ell(170, PLINTH_TOP - 8, 120, 14), "#7FD0FF", "#3A9AD9", drop=0, width=4)
    write(name, w, h, b)


def glass_case(part):
    """A display case a relic goes into: its back (base and back glass) and its glass front."""
    w, h = 380, 560
    b = ""
    if part == "back":
        b += shape(rr(20, 440, 340, 110, 14), "#B28DFF", "#7A5CC8")
        b += gloss("M40 452 H340", 5, 0.6)
        b += shape(rr(90, 470, 200, 50, 12), "#FFF6DE", "#D9962A", drop=0, width=4)
        b += flat(rr(40, 60, 300, 384, 10), "#DDF3FF", ' opacity="0.55"')
        write("glass_case_back.svg", w, h, b)
    else:
        b += shape(rr(20, 20, 340, 50, 16), "#B28DFF", "#7A5CC8")
        b += flat(rr(36, 70, 308, 374, 6), "#CFEFFF", ' opacity="0.3"')
        b += stroke(rr(36, 70, 308, 374, 6), "#7A5CC8", 8)
        b += gloss("M70 120 L140 100 M70 180 L210 130", 10, 0.7)
        b += gloss("M250 400 L310 370", 8, 0.5)
        b += gloss("M40 32 H340", 5, 0.6)
        write("glass_case_front.svg", w, h, b)


def table():
    w, h = 940, 460
    b = ""
    for x in (110, 800):
        b += shape(rr(x, 110, 40, 340, 16), "#E8A35E", "#B9733A")
    b += shape(rr(220, 110, 30, 300, 14), "#C98D52", "#9A6630", drop=0)
    b += shape(rr(690, 110, 30, 300, 14), "#C98D52", "#9A6630", drop=0)
    b += shape(rr(20, 40, 900, 60, 24), "#FFB36B", "#C4552A")
    b += shape(rr(60, 96, 820, 40, 12), "#FF9E5E", "#C4552A", drop=0)
    b += gloss("M50 54 H890", 6, 0.6)
    write("table.svg", w, h, b)


def sink():
    w, h = 600, 560
    b = ""
    b += shape(rr(50, 150, 500, 400, 26), "#7FD8C8", "#3AA890")
    for dx in (80, 310):
        b += shape(rr(dx, 210, 210, 300, 18), "#A8E8DC", "#3AA890", drop=0, width=4)
        b += shape(ell(dx + 105 + (70 if dx == 80 else -70), 360, 10, 20), "#FFD23F", "#D9962A", drop=0, width=4)
    # the basin's rim with its hollow
    b += shape(rr(20, 100, 560, 70, 30), "#FFFFFF", "#A9BCD0")
    b += flat(ell(300, 130, 210, 20), "#CFE2F0")
    b += flat(ell(300, 136, 170, 12), "#A9C4DA")
    b += gloss("M50 112 H550", 5, 0.8)
    write("sink.svg", w, h, b)


def tap(running):
    """The tap above the sink; its water falls from the spout's mouth (100, 150)."""
    w, h = 240, 420
    b = ""
    if running:
        defs = linear("water", 0, 150, 0, 420, [(0, "#7FD0FF", 0.95), (1, "#BFE8FF", 0.8)])
        b += flat("M86 150 C84 250 80 330 74 410 H126 C120 330 116 250 114 150 Z", "url(#water)")
        b += stroke("M96 170 C94 250 92 320 88 400", "#FFFFFF", 5, 0.8)
        for cx, cy in ((56, 396), (150, 388), (36, 370), (172, 362)):
            b += flat(ell(cx, cy, 9, 12), "#7FD0FF")
    else:
        defs = ""
        b += flat(ell(100, 168, 7, 10), "#7FD0FF")
    b += shape(rr(150, 60, 60, 260, 24), "#C9D4DF", "#7C94AC")
    b += shape("M180 80 C180 30 80 30 80 90 V150 H120 V100 C120 80 150 80 150 96 Z", "#DCE6F0", "#7C94AC")
    b += shape(rr(72, 140, 56, 20, 8), "#A9BCD0", "#7C94AC", drop=0, width=4)
    b += shape(rr(150, 10, 60, 30, 14), "#FF6B6B" if running else "#4A90E2", "#7C94AC", drop=4, width=4)
    b += shape(rr(172, 30, 16, 40, 6), "#C9D4DF", "#7C94AC", drop=0, width=4)
    b += gloss("M100 66 C120 50 150 50 166 62", 5, 0.8)
    write(f"tap_{'running' if running else 'off'}.svg", w, h, b, defs)


# ---- things to carry -----------------------------------------------------------------------


def duck():
    w, h = 240, 220
    b = shape("M30 120 C30 200 190 210 210 150 C230 110 200 100 170 110 C150 80 120 90 110 110 C80 100 30 90 30 120 Z", "#FFD23F", "#D9962A")
    b += shape(ell(130, 70, 52, 50), "#FFD23F", "#D9962A")
    b += shape("M176 72 C210 66 226 80 222 90 C210 98 190 96 176 92 Z", "#FF8A3D", "#C4552A", drop=3, width=4)
    b += flat(ell(146, 60, 9, 11), "#3A2A1A")
    b += flat(ell(149, 56, 3, 3), "#FFFFFF")
    b += flat(ell(120, 84, 12, 7), "#FF9E9E", ' opacity="0.7"')
    b += stroke("M70 140 C90 160 120 160 140 140", "#D9962A", 6)
    b += gloss("M96 44 C108 30 126 26 140 28", 6, 0.8)
    b += gloss("M50 130 C60 118 80 114 96 118", 6, 0.6)
    write("toy_duck.svg", w, h, b)


def ball():
    w, h = 200, 200
    b = f'  <circle cx="100" cy="104" r="86" fill="#C4552A"/>\n'
    b += shape(ell(100, 96, 86, 86), "#FF6B6B", "#D04545", drop=0)
    b += flat("M30 60 C70 90 130 90 170 60 C178 72 182 82 184 96 C130 126 70 126 16 96 C18 82 22 72 30 60 Z", "#FFFFFF")
    b += flat("M16 110 C70 140 130 140 184 110 C182 124 178 136 170 148 C130 160 70 160 30 148 C22 136 18 124 16 110 Z", "#3A86FF")
    b += stroke(ell(100, 96, 86, 86), "#D04545", OUTLINE)
    b += gloss("M50 40 C66 26 86 20 104 20", 8, 0.8)
    write("toy_ball.svg", w, h, b)


def spinning_top():
    w, h = 200, 240
    b = shape("M100 226 L28 120 C28 80 172 80 172 120 Z", "#B28DFF", "#7A5CC8")
    b += flat("M100 226 L60 168 C80 176 120 176 140 168 Z", "#FFD23F")
    b += flat("M34 120 C50 136 150 136 166 120 C160 108 40 108 34 120 Z", "#FF6B6B")
    b += shape(rr(86, 20, 28, 80, 12), "#FF8A3D", "#C4552A", drop=4, width=5)
    b += gloss("M50 100 C70 90 100 88 124 90", 6, 0.7)
    write("toy_top.svg", w, h, b)


def cube():
    w, h = 200, 210
    outline = poly([(16, 56), (100, 16), (184, 56), (184, 156), (100, 196), (16, 156)])
    b = f'  <path d="{outline}" fill="#2A4A7A" transform="translate(0 {DROP})"/>\n'
    b += flat(outline, "#34466E")
    def lerp(p, q, t):
        return (p[0] + (q[0] - p[0]) * t, p[1] + (q[1] - p[1]) * t)
    corners = {"top": [(16, 56), (100, 16), (184, 56), (100, 96)],
               "left": [(16, 56), (100, 96), (100, 196), (16, 156)],
               "right": [(100, 96), (184, 56), (184, 156), (100, 196)]}
    palettes = {"top": ["#FFFFFF", "#FFD23F", "#FFFFFF", "#FF6B6B", "#FFFFFF", "#FFD23F", "#FFFFFF", "#3A86FF", "#FFFFFF"],
                "left": ["#3A86FF", "#7ECB5E", "#3A86FF", "#FF8A3D", "#3A86FF", "#3A86FF", "#7ECB5E", "#3A86FF", "#FF8A3D"],
                "right": ["#FF6B6B", "#FF6B6B", "#FFD23F", "#FF6B6B", "#7ECB5E", "#FF6B6B", "#FFD23F", "#FF6B6B", "#FF6B6B"]}
    for face, (a, bb, c, d) in corners.items():
        for i in range(3):
            for j in range(3):
                def at(u, v):
                    p = lerp(a, bb, u)
                    q = lerp(d, c, u)
                    return lerp(p, q, v)
                g = 0.035
                pts = [at(i / 3 + g, j / 3 + g), at((i + 1) / 3 - g, j / 3 + g),
                       at((i + 1) / 3 - g, (j + 1) / 3 - g), at(i / 3 + g, (j + 1) / 3 - g)]
                pts = [(round(x, 1), round(y, 1)) for x, y in pts]
                b += flat(poly(pts), palettes[face][i * 3 + j], ' stroke="#34466E" stroke-width="3" stroke-linejoin="round"')
    b += stroke(outline, "#34466E", OUTLINE)
    b += gloss("M40 52 L100 24", 5, 0.7)
    write("toy_cube.svg", w, h, b)


def skateboard():
    # A chunky toy board: deck and wheels fill the picture's height, so a small finger finds it.
    w, h = 360, 180
    b = shape("M34 62 C8 62 8 14 38 8 H322 C352 14 352 62 326 62 Z", "#3A86FF", "#2A62B8")
    b += flat(star(120, 36, 17, 7), "#FFD23F")
    b += flat(star(180, 36, 17, 7), "#FF6B6B")
    b += flat(star(240, 36, 17, 7), "#7ECB5E")
    b += gloss("M48 20 H312", 5, 0.7)
    for x in (84, 276):
        b += shape(rr(x - 36, 62, 72, 40, 9), "#A9BCD0", "#7C94AC", drop=0, width=4)
        for dx in (-32, 32):
            b += shape(ell(x + dx, 126, 30, 30), "#FF8A3D", "#C4552A", drop=4, width=5)
            b += flat(ell(x + dx, 126, 10, 10), "#FFF3D6")
    write("toy_skateboard.svg", w, h, b)


def cup(name, colour, dark, dots):
    # The cup is drawn at 1.12 times its sketch so that it stands taller than a fingertip.
    w, h = 224, 202
    b = shape("M30 30 H150 L140 150 C138 164 42 164 40 150 Z", colour, dark)
    b += stroke("M150 60 C196 60 196 124 144 124", dark, 26)
    b += stroke("M150 60 C184 60 184 124 144 124", colour, 12)
    b += flat(ell(90, 32, 58, 10), "#FFF3D6")
    for k in (-1, 0, 1):
        b += flat(ell(90 + 34 * k, 96, 10, 10), dots)
    b += gloss("M52 50 V120", 6, 0.6)
    write(name, w, h, f'  <g transform="scale(1.12)">\n{b}  </g>\n')


def candle(lit):
    """A candle on its own little dish; its flame's base is at (90, 92)."""
    w, h = 180, 320
    b = ""
    defs = ""
    if lit:
        defs = radial("halo", 90, 60, 80, [(0, "#FFF2B0", 0.8), (1, "#FFE27A", 0)])
        b += '  <circle cx="90" cy="60" r="80" fill="url(#halo)"/>\n'
    b += shape(ell(90, 286, 82, 22), "#FFD23F", "#D9962A")
    b += shape(rr(50, 100, 80, 196, 20), "#FFF6F0", "#E3A7A0")
    b += flat("M50 120 C50 100 130 100 130 120 V150 C120 140 112 170 100 150 C90 136 78 170 66 150 C60 140 54 150 50 146 Z", "#FFB8C6")
    b += gloss("M66 160 V270", 6, 0.8)
    b += stroke("M90 100 V84", "#3A2A1A", 5)
    if lit:
        b += flame_path()
    write(f"candle_{'lit' if lit else 'unlit'}.svg", w, h, b, defs)


def flame_path(cx=90, base=92):
    return (flat(f"M{cx} {base} C{cx - 30} {base - 4} {cx - 26} {base - 40} {cx} {base - 82} "
                 f"C{cx + 26} {base - 40} {cx + 30} {base - 4} {cx} {base} Z", "#FF8A3D")
            + flat(f"M{cx} {base - 4} C{cx - 16} {base - 6} {cx - 14} {base - 26} {cx} {base - 50} "
                   f"C{cx + 14} {base - 26} {cx + 16} {base - 6} {cx} {base - 4} Z", "#FFE27A"))


def candle_holder():
    """The holder a candle snaps onto; the candle's dish sits on its cup at (110, 40)."""
    w, h = 220, 200
    b = shape("M110 60 C90 90 96 140 60 170 H160 C124 140 130 90 110 60 Z", "#FFD23F", "#D9962A")
    b += shape(rr(30, 164, 160, 28, 14), "#FFB84D", "#D9962A", drop=5)
    b += shape(ell(110, 50, 90, 20), "#FFD23F", "#D9962A", drop=6)
    b += gloss("M40 44 C70 36 150 36 180 44", 4, 0.7)
    write("candle_holder.svg", w, h, b)


def flower(name, petal, dark, centre):
    """A flower on a long stem; the stem's foot (the end that goes into the vase) is at (90, 310)."""
    w, h = 180, 320
    b = stroke("M90 310 C86 240 96 180 90 110", "#4A9A3A", 16)
    b += stroke("M90 310 C86 240 96 180 90 110", "#7ECB5E", 8)
    b += shape("M90 230 C60 200 30 210 26 222 C50 240 74 240 90 230 Z", "#7ECB5E", "#4A9A3A", drop=0, width=4)
    b += shape("M92 190 C120 160 150 168 156 180 C134 200 110 200 92 190 Z", "#7ECB5E", "#4A9A3A", drop=0, width=4)
    for k in range(6):
        a = math.radians(k * 60)
        cx, cy = 90 + 40 * math.cos(a), 80 + 40 * math.sin(a)
        b += shape(ell(round(cx, 1), round(cy, 1), 30, 30), petal, dark, drop=4, width=5)
    b += shape(ell(90, 80, 28, 28), centre, "#D9962A", drop=0, width=4)
    b += flat(ell(80, 72, 6, 6), "#FFFFFF", ' opacity="0.7"')
    write(name, w, h, b)


def vase():
    """A vase for the flowers: its mouth (where a stem's foot goes) spans x 80–160 at y 40."""
    w, h = 240, 340
    body = "M84 40 C84 80 60 90 40 140 C10 220 40 320 120 320 C200 320 230 220 200 140 C180 90 156 80 156 40 Z"
    b = shape(body, "#5BC0EB", "#2E86B8")
    b += shape(ell(120, 40, 50, 14), "#8FD8F7", "#2E86B8", drop=0)
    b += flat(ell(120, 40, 36, 8), "#1F6A94")
    b += stroke("M44 200 C90 230 150 230 196 200", "#FFFFFF", 10, 0.9)
    for k in (-1, 0, 1):
        b += flat(ell(120 + 42 * k, 262, 12, 12), "#FFD23F")
    b += gloss("M62 150 C56 176 56 206 62 230", 8, 0.7)
    write("vase.svg", w, h, b)


def jug(full):
    """A glass jug; its spout (where water pours out) is at (40, 48)."""
    w, h = 240, 280
    body = "M60 40 H190 C200 40 200 60 190 70 C176 90 200 140 200 200 C200 250 170 264 130 264 C90 264 60 250 60 200 C60 140 78 90 70 70 C50 60 34 52 40 44 Z"
    b = f'  <path d="{body}" fill="#7C94AC" transform="translate(0 {DROP})"/>\n'
    b += flat(body, "#E8F6FF", ' opacity="0.95"')
    if full:
        b += flat("M64 120 C100 108 160 132 196 118 C200 150 200 175 200 200 C200 250 170 264 130 264 C90 264 60 250 60 200 C60 170 62 140 64 120 Z", "#5BB8F0")
        b += stroke("M64 120 C100 108 160 132 196 118", "#BFE8FF", 8)
        for cx, cy in ((110, 190), (150, 224), (96, 236)):
            b += stroke(ell(cx, cy, 7, 7), "#FFFFFF", 3, 0.8)
    b += stroke("M196 90 C250 90 250 200 196 200", "#A9BCD0", 18)
    b += stroke(body, "#7C94AC", OUTLINE)
    b += gloss("M84 110 C76 150 76 190 86 220", 8, 0.8)
    write(f"jug_{'full' if full else 'empty'}.svg", w, h, b)


def watering_can(full):
    """A watering can; its rose (where water pours out) is at (16, 62)."""
    w, h = 300, 240
    b = stroke("M110 150 L30 66", "#3A9A5A", 26)
    b += stroke("M110 150 L30 66", "#5FD07A", 14)
    b += shape(poly([(6, 40), (40, 36), (52, 84), (18, 92)]), "#5FD07A", "#3A9A5A", drop=0, width=5)
    b += shape(rr(90, 80, 170, 140, 36), "#5FD07A", "#3A9A5A")
    b += stroke("M150 86 C160 20 240 20 250 96", "#3A9A5A", 22)
    b += stroke("M150 86 C160 20 240 20 250 96", "#5FD07A", 10)
    b += gloss("M110 100 H220", 6, 0.7)
    if full:
        b += flat(ell(175, 84, 60, 10), "#5BB8F0")
        for cx, cy in ((8, 110), (26, 120), (0, 134)):
            b += flat(ell(cx + 10, cy, 6, 9), "#5BB8F0")
    else:
        b += flat(ell(175, 84, 60, 10), "#2F7A48")
    b += flat(star(175, 160, 26, 11), "#FFD23F")
    write(f"watering_can_{'full' if full else 'empty'}.svg", w, h, b)


# ---- the room's buttons --------------------------------------------------------------------


def back_button():
    w = h = 180
    b = f'  <circle cx="90" cy="96" r="78" fill="#2E86B8"/>\n'
    b += shape(ell(90, 90, 78, 78), "#5BC0EB", "#2E86B8", drop=0, width=8)
    b += stroke("M112 52 L62 90 L112 128", "#FFFFFF", 26)
    b += stroke("M112 52 L62 90 L112 128", "#FF8A3D", 14)
    b += gloss("M40 62 C50 42 66 32 86 28", 8, 0.7)
    write("back_button.svg", w, h, b)


def bubble():
    """A speech bubble; its plain inside (x 50–390, y 40–210) holds a picture or a Text label."""
    w, h = 440, 320
    d = ("M60 20 H380 C416 20 430 40 430 70 V190 C430 220 416 240 380 240 H190 L120 306 "
         "L130 240 H60 C24 240 10 220 10 190 V70 C10 40 24 20 60 20 Z")
    b = shape(d, "#FFFFFF", "#B8C6D6")
    b += gloss("M60 34 H300", 6, 0.9)
    write("bubble.svg", w, h, b)


def arrow():
    """A fat arrow pointing down; its tip is at (90, 206)."""
    w, h = 180, 220
    d = "M60 20 H120 C130 20 134 26 134 36 V100 H164 C176 100 178 110 170 118 L98 200 C94 206 86 206 82 200 L10 118 C2 110 4 100 16 100 H46 V36 C46 26 50 20 60 20 Z"
    b = shape(d, "#FF8A3D", "#C4552A")
    b += gloss("M62 40 V100", 7, 0.7)
    write("arrow.svg", w, h, b)


def main():
    room_panel(1)
    room_panel(2)
    room_panel(3)
    room_panel(4)
    darkness_veil()
    light_pool()
    window()
    curtains(True)
    curtains(False)
    door(False)
    door(True)
    aircon(False)
    aircon(True)
    ceiling_lamp(False)
    ceiling_lamp(True)
    desk_lamp(False)
    desk_lamp(True)
    ladder()
    easel()
    picture_frame("frame_wide.svg", 400, 300, "#FFD23F", "#D9962A")
    picture_frame("frame_tall.svg", 300, 400, "#FF8A9E", "#D0607A")
    picture_frame("frame_square.svg", 320, 320, "#7ECB5E", "#4A9A3A")
    cabinet(False)
    cabinet(True)
    cabinet(True, doors=False)
    cabinet_doors()
    door_frame_and_panel()
    relic_water()
    drawer_closed()
    drawer_open("inside")
    drawer_open("front")
    shelf()
    plinth("plinth_star.svg", "#FFF3D6", "#D9962A", "#FFB36B", 520, "star")
    plinth("plinth_dots.svg", "#E6F7EE", "#4A9A3A", "#7ECB5E", 440, "dots")
    plinth("plinth_diamond.svg", "#FFE8EE", "#D0607A", "#FF8A9E", 480, "diamond")
    plinth("plinth_plain.svg", "#EEF2F8", "#7C94AC", "#C9D4DF", 400, "none")
    plinth("plinth_water.svg", "#E6F4FF", "#2E86B8", "#5BC0EB", 460, "waves")
    glass_case("back")
    glass_case("front")
    table()
    sink()
    tap(False)
    tap(True)
    duck()
    ball()
    spinning_top()
    cube()
    skateboard()
    cup("cup_red.svg", "#FF6B6B", "#D04545", "#FFFFFF")
    cup("cup_blue.svg", "#4A90E2", "#2A62B8", "#FFD23F")
    candle(False)
    candle(True)
    write("flame.svg", 180, 100, flame_path(90, 92))
    candle_holder()
    flower("flower_pink.svg", "#FF8A9E", "#D0607A", "#FFD23F")
    flower("flower_yellow.svg", "#FFD23F", "#D9962A", "#FF8A3D")
    vase()
    jug(False)
    jug(True)
    watering_can(False)
    watering_can(True)
    back_button()
    bubble()
    arrow()


if __name__ == "__main__":
    main()
