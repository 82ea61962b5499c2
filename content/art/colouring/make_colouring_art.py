#!/usr/bin/env python3
"""Writes the colouring screen's pictures: a colouring page for each relic (its finished picture
redrawn as white paper with soft brown outlines, so paint shows and the outlines stay on top),
the paint swatches, the round buttons and the background. Run ./make_colouring_art.py."""
import os
import re

HERE = os.path.dirname(os.path.abspath(__file__))
RELICS = os.path.join(HERE, "..", "relics")
INK = "#5B4636"

# The longest the page may be drawn on the screen, in canvas units.
PAGE_BOX = (1040, 860)

SWATCHES = [
    ("red", "#F2453D"), ("orange", "#FF9A2E"), ("yellow", "#FFD93B"), ("green", "#4CC36B"),
    ("teal", "#2EC4B6"), ("blue", "#3D8BF2"), ("purple", "#9B5DE5"), ("pink", "#FF7EB6"),
    ("brown", "#A0673A"), ("grey", "#6B6F80"),
]


def darker(colour, share=0.72):
    r, g, b = (int(colour[i:i + 2], 16) for i in (1, 3, 5))
    return "#%02X%02X%02X" % (int(r * share), int(g * share), int(b * share))


def page(folder):
    text = open(os.path.join(RELICS, folder, "complete.svg")).read()
    width, height = (float(v) for v in re.search(r'width="([\d.]+)" height="([\d.]+)"', text).groups())
    scale = min(PAGE_BOX[0] / width, PAGE_BOX[1] / height)
    paths = re.findall(r"<path [^>]*/>", text)
    out = []
    for index, path in enumerate(paths):
        if index == 0:
            continue  # the shadow under the relic
        if 'fill-opacity' in path:
            continue  # gloss highlights
        d = re.search(r'd="([^"]*)"', path).group(1)
        if 'fill="none"' in path:
            out.append('<path d="%s" fill="none" stroke="%s" stroke-width="7" stroke-linejoin="round"/>' % (d, INK))
        else:
            rule = ' fill-rule="evenodd"' if "evenodd" in path else ""
            out.append('<path d="%s" fill="#FFFFFF"%s stroke="%s" stroke-width="3" stroke-linejoin="round"/>' % (d, rule, INK))
    w, h = round(width * scale), round(height * scale)
    svg = ['<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %g %g">' % (w, h, width, height)]
    svg += ["  " + p for p in out]
    svg.append("</svg>")
    name = "page_" + folder.split("_", 2)[2] + ".svg"
    with open(os.path.join(HERE, name), "w") as f:
        f.write("\n".join(svg) + "\n")
    return name, w, h


def round_button(name, colour, icon):
    svg = """<svg xmlns="http://www.w3.org/2000/svg" width="180" height="180" viewBox="0 0 180 180">
  <circle cx="90" cy="96" r="82" fill="%s"/>
  <circle cx="90" cy="90" r="80" fill="%s"/>
  <path d="M40 58 C52 38 72 27 96 27" fill="none" stroke="#FFFFFF" stroke-width="9" stroke-linecap="round" stroke-opacity="0.5"/>
%s
</svg>
""" % (darker(colour), colour, icon)
    with open(os.path.join(HERE, name), "w") as f:
        f.write(svg)


def brush_icon(dot):
    return """  <path d="M118 40 L134 56 L86 110 L72 96 Z" fill="#FFFFFF"/>
  <path d="M70 98 C58 100 50 110 48 124 C46 134 40 140 34 142 C50 146 72 140 80 124 C84 116 84 108 84 110 Z" fill="#FFFFFF"/>
  <circle cx="132" cy="128" r="%d" fill="#FFFFFF"/>""" % dot


def buttons():
    round_button("button_back.svg", "#FF8A3D",
                 '  <path d="M104 50 L64 90 L104 130" fill="none" stroke="#FFFFFF" stroke-width="22" stroke-linecap="round" stroke-linejoin="round"/>')
    round_button("button_brush_small.svg", "#9B5DE5", brush_icon(9))
    round_button("button_brush_large.svg", "#9B5DE5", brush_icon(22))
    round_button("button_wipe.svg", "#3D8BF2",
                 '  <rect x="46" y="70" width="88" height="54" rx="16" fill="#FFFFFF"/>\n'
                 '  <rect x="46" y="104" width="88" height="20" rx="8" fill="#BFD9FF"/>\n'
                 '  <circle cx="58" cy="52" r="7" fill="#FFFFFF"/>\n  <circle cx="128" cy="46" r="5" fill="#FFFFFF"/>\n'
                 '  <circle cx="96" cy="44" r="9" fill="#FFFFFF"/>')
    round_button("button_undo.svg", "#FFB703",
                 '  <path d="M62 76 C80 52 122 54 130 86 C136 112 114 134 88 132" fill="none" stroke="#FFFFFF" stroke-width="18" stroke-linecap="round"/>\n'
                 '  <path d="M40 60 L78 58 L62 96 Z" fill="#FFFFFF" stroke="#FFFFFF" stroke-width="8" stroke-linejoin="round"/>')
    round_button("button_done.svg", "#4CC36B",
                 '  <rect x="44" y="44" width="92" height="92" rx="12" fill="none" stroke="#FFFFFF" stroke-width="10"/>\n'
                 '  <path d="M62 92 L82 112 L120 68" fill="none" stroke="#FFFFFF" stroke-width="16" stroke-linecap="round" stroke-linejoin="round"/>')
    round_button("button_board.svg", "#2EC4B6",
                 '  <path d="M42 58 C62 50 80 52 90 62 C100 52 118 50 138 58 L138 128 C118 120 100 122 90 132 C80 122 62 120 42 128 Z" fill="#FFFFFF"/>\n'
                 '  <path d="M90 64 L90 128" stroke="#2EC4B6" stroke-width="6"/>\n'
                 '  <path d="M54 74 L78 70 M54 90 L78 86 M102 70 L126 74 M102 86 L126 90" stroke="#9FE7DF" stroke-width="6" stroke-linecap="round"/>')


def swatches():
    for name, colour in SWATCHES:
        # The blob and its shadow (x 16-136, y 16-142) are stretched over the whole square, so
        # the swatch is seen as big as it is hit.
        svg = """<svg xmlns="http://www.w3.org/2000/svg" width="150" height="150" viewBox="0 0 150 150">
  <g transform="translate(-20 -19.05) scale(1.25 1.1905)">
  <path d="M75 18 C102 16 128 34 132 62 C136 88 122 96 128 112 C134 128 112 140 94 132 C80 126 70 138 54 136 C30 134 16 112 20 88 C24 66 12 56 22 40 C32 24 52 20 75 18 Z" transform="translate(0 6)" fill="%s"/>
  <path d="M75 18 C102 16 128 34 132 62 C136 88 122 96 128 112 C134 128 112 140 94 132 C80 126 70 138 54 136 C30 134 16 112 20 88 C24 66 12 56 22 40 C32 24 52 20 75 18 Z" fill="%s"/>
  <path d="M42 46 C50 36 62 32 74 32" fill="none" stroke="#FFFFFF" stroke-width="8" stroke-linecap="round" stroke-opacity="0.6"/>
  <circle cx="112" cy="40" r="6" fill="#FFFFFF" fill-opacity="0.6"/>
  </g>
</svg>
""" % (darker(colour), colour)
        with open(os.path.join(HERE, "swatch_%s.svg" % name), "w") as f:
            f.write(svg)


def background():
    dots = []
    for i, (x, y, r, c) in enumerate([(80, 990, 26, "#FF7EB6"), (1840, 960, 30, "#FFD93B"), (1860, 120, 22, "#4CC36B"),
                                      (60, 110, 18, "#3D8BF2"), (1700, 1010, 16, "#9B5DE5"), (260, 1030, 14, "#FF9A2E")]):
        dots.append('  <circle cx="%d" cy="%d" r="%d" fill="%s"/>' % (x, y, r, c))
    svg = """<svg xmlns="http://www.w3.org/2000/svg" width="1920" height="1080" viewBox="0 0 1920 1080">
  <defs>
    <linearGradient id="wall" x1="0" y1="0" x2="0" y2="1080" gradientUnits="userSpaceOnUse">
      <stop offset="0" stop-color="#FFF4DC"/>
      <stop offset="1" stop-color="#FFE3B8"/>
    </linearGradient>
  </defs>
  <rect x="0" y="0" width="1920" height="1080" fill="url(#wall)"/>
  <rect x="0" y="930" width="1920" height="150" fill="#E9B97A"/>
  <rect x="0" y="930" width="1920" height="14" fill="#D9A25F"/>
  <rect x="34" y="40" width="372" height="1020" rx="48" fill="#C98B4E"/>
  <rect x="34" y="30" width="372" height="1020" rx="48" fill="#E8A863"/>
  <path d="M72 78 C120 58 180 52 240 56" fill="none" stroke="#FFFFFF" stroke-width="10" stroke-linecap="round" stroke-opacity="0.45"/>
  <rect x="444" y="46" width="1152" height="960" rx="40" fill="#E6D3B6"/>
  <rect x="444" y="36" width="1152" height="960" rx="40" fill="#FFFFFF"/>
  <rect x="1634" y="92" width="252" height="912" rx="48" fill="#7FB8E8"/>
  <rect x="1634" y="82" width="252" height="912" rx="48" fill="#A7D3F5"/>
%s
</svg>
""" % "\n".join(dots)
    with open(os.path.join(HERE, "background.svg"), "w") as f:
        f.write(svg)


def main():
    for folder in sorted(os.listdir(RELICS)):
        if folder.startswith("relic_"):
            print(*page(folder))
    buttons()
    swatches()
    background()


if __name__ == "__main__":
    main()
