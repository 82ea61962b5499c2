#!/usr/bin/env python3
"""Writes the repair stage templates, one per relic (repair-01 ... repair-12.prefab.json).

Each relic's outline stands on the right with one drop zone per piece at the piece's place; the
pieces and the relic's decoys lie on the upright tray on the left, packed in rows; the cover, the
name labels, the introduction board, the two check buttons and the family's tool complete it.
The piece tables come from ../../art/relics/README.md. Run it from anywhere: ./make_repair_templates.py
"""
import json
import os
import random
import re

HERE = os.path.dirname(os.path.abspath(__file__))
RELICS = os.path.join(HERE, "..", "..", "art", "relics")

# Canvas units, origin at the centre, y up.
RELIC_AT = (380, 60)
TRAY_AT, TRAY_SIZE = (-460, -110), (960, 840)
TRAY_FIELD = (-915, -5, -515, 295)  # x0, x1, y0, y1 where the fragments lie
BOARD_AT, BOARD_SIZE = (-440, 40), (1035, 575)
BOARD_TEXT_MARGIN = (34, 14)
# A drop zone, and the core of a fragment that is tested against it, are this share of the
# piece's size (the fragment's picture is a child at full size, so the whole picture takes the
# finger): a piece lands when its middle is dropped near its place, and a piece dropped on a
# neighbour's place does not also reach its own.
ZONE_SHARE = 0.3

FAMILIES = {
    "BC": ("BCRepairGamePlayScene", "_sponges", "sponge.svg"),
    "CP": ("CPRepairGamePlayScene", "_chineseBrush", "writing_brush.svg"),
    "WL": ("WLRepairGamePlayScene", "_brush", "varnish_brush.svg"),
}

# folder, family, simplified, traditional, English, pinyin (the Chinese font draws the caron
# vowels ǎ ǐ ǒ ǔ blank, so the text layer draws such a line with its Latin font).
RELIC_NAMES = [
    ("relic_01_cauldron", "BC", "青铜鼎", "青銅鼎", "Bronze Cauldron", "qīng tóng dǐng"),
    ("relic_02_painted_jar", "CP", "彩陶罐", "彩陶罐", "Painted Pottery Jar", "cǎi táo guàn"),
    ("relic_03_ear_cup", "WL", "漆耳杯", "漆耳杯", "Lacquer Ear Cup", "qī ěr bēi"),
    ("relic_04_bell", "BC", "青铜钟", "青銅鐘", "Bronze Bell", "qīng tóng zhōng"),
    ("relic_05_vase", "CP", "青花瓷瓶", "青花瓷瓶", "Blue-and-White Vase", "qīng huā cí píng"),
    ("relic_06_jade_disc", "WL", "玉璧", "玉璧", "Jade Disc", "yù bì"),
    ("relic_07_wine_cup", "BC", "青铜爵", "青銅爵", "Bronze Wine Cup", "qīng tóng jué"),
    ("relic_08_celadon_bowl", "CP", "青瓷碗", "青瓷碗", "Celadon Bowl", "qīng cí wǎn"),
    ("relic_09_lacquer_box", "WL", "漆盒", "漆盒", "Lacquer Box", "qī hé"),
    ("relic_10_mirror", "BC", "铜镜", "銅鏡", "Bronze Mirror", "tóng jìng"),
    ("relic_11_glazed_horse", "CP", "唐三彩马", "唐三彩馬", "Tri-Colour Glazed Horse", "táng sān cǎi mǎ"),
    ("relic_12_jade_dragon", "WL", "玉龙", "玉龍", "Jade Dragon", "yù lóng"),
]


def svg_size(path):
    head = open(path).read(400)
    m = re.search(r'width="([0-9.]+)" height="([0-9.]+)"', head)
    return float(m.group(1)), float(m.group(2))


def piece_table(folder):
    """(size, slot) of each piece, in piece order, from the relics' README."""
    text = open(os.path.join(RELICS, "README.md")).read()
    section = text.split(f"### `{folder}`")[1].split("###")[0]
    rows = re.findall(r"\| `piece_\d\.svg` \| [^|]+ \| ([0-9.]+) × ([0-9.]+) \| [^|]+ \| "
                      r"(-?[0-9.]+), (-?[0-9.]+) \|", section)
    return [((float(w), float(h)), (float(x), float(y))) for w, h, x, y in rows]


def rect(name, at=(0, 0), size=(100, 100), components=(), children=(), active=True, anchors=None):
    obj = {"name": name, "rect": True,
           "transform": {"anchoredPosition": [round(at[0], 1), round(at[1], 1)],
                         "sizeDelta": [round(size[0], 1), round(size[1], 1)]},
           "components": list(components)}
    if anchors:
        obj["transform"].update({"anchorMin": anchors[0], "anchorMax": anchors[1]})
        obj["transform"]["anchoredPosition"] = [0, 0]
        obj["transform"]["sizeDelta"] = [0, 0]
    if not active:
        obj["active"] = False
    if children:
        obj["children"] = list(children)
    return obj


def image(path, size, raycast=True, color=None, preserve=False):
    c = {"type": "Image", "_sprite": {"path": path, "width": round(size[0]), "height": round(size[1])}}
    if not raycast:
        c["_raycastTarget"] = False
    if color:
        c["_color"] = color
    if preserve:
        c["_preserveAspect"] = True
    return c


def text(value, size, color="#6B3E16", wrap=False, alignment=4):
    return {"type": "Text", "_text": value, "_fontSize": size, "_color": color,
            "_alignment": alignment, "_wrap": wrap, "_raycastTarget": False}


def overlaps(a_at, a_size, b_at, b_size):
    return (abs(a_at[0] - b_at[0]) <= (a_size[0] + b_size[0]) / 2 and
            abs(a_at[1] - b_at[1]) <= (a_size[1] + b_size[1]) / 2)


def zone_size(size):
    return (max(50.0, size[0] * ZONE_SHARE), max(50.0, size[1] * ZONE_SHARE))


def check_zones(folder, pieces):
    """A piece dropped right on another piece's zone must not reach its own."""
    for i, (size_i, slot_i) in enumerate(pieces):
        for j, (_, slot_j) in enumerate(pieces):
            if i != j and overlaps(slot_j, zone_size(size_i), slot_i, zone_size(size_i)):
                raise SystemExit(f"{folder}: piece {i + 1} dropped on zone {j + 1} reaches its own")


def pack(items, rnd):
    """Places (name, size) items in rows inside the tray's field; returns name -> centre."""
    x0, x1, y0, y1 = TRAY_FIELD
    width = x1 - x0
    rows = []
    # tallest first, each into the first row with room for it and a gap beside every item
    for item in sorted(items, key=lambda item: -item[1][1]):
        for row in rows:
            if sum(size[0] for _, size in row) + item[1][0] + 20 * (len(row) + 2) <= width:
                row.append(item)
                break
        else:
            rows.append([item])
    heights = [max(size[1] for _, size in r) for r in rows]
    gap_y = (y1 - y0 - sum(heights)) / (len(rows) + 1)
    if gap_y < 0:
        raise SystemExit("the fragments do not fit on the tray")
    places, top = {}, y1
    for r, height in zip(rows, heights):
        rnd.shuffle(r)
        top -= gap_y
        gap_x = (width - sum(size[0] for _, size in r)) / (len(r) + 1)
        left = x0
        for name, size in r:
            left += gap_x
            places[name] = (left + size[0] / 2, top - height / 2)
            left += size[0]
        top -= height
    return places


def template(index, folder, family, simplified, traditional, english, pinyin):
    stage_type, tool_field, tool_svg = FAMILIES[family]
    root = f"Repair{index:02d}"
    art = f"art/relics/{folder}"
    relic_size = svg_size(os.path.join(RELICS, folder, "complete.svg"))
    pieces = piece_table(folder)
    check_zones(folder, pieces)
    decoys = sorted(f for f in os.listdir(os.path.join(RELICS, folder)) if f.startswith("decoy_"))
    items = [(f"Piece{i + 1}", size) for i, (size, _) in enumerate(pieces)]
    items += [(f"Decoy{i + 1}", svg_size(os.path.join(RELICS, folder, name)))
              for i, name in enumerate(decoys)]
    places = pack(items, random.Random(index))

    slots = [rect(f"Slot{i + 1}", slot, zone_size(size), [{"type": "DragableTarget"}])
             for i, (size, slot) in enumerate(pieces)]
    edge = rect("Edge", (0, 0), relic_size,
                [image(f"{art}/complete.svg", relic_size, raycast=False, color="#6B5A4A80")],
                slots)
    complete = rect("Complete", (0, 0), relic_size,
                    [image(f"{art}/complete.svg", relic_size, raycast=False)], active=False)
    cover = rect("Cover", (0, 0), relic_size,
                 [image("art/stages/repair/cover.svg", relic_size),
                  {"type": "MaskPicture", "_brushSize": 80, "_needCleanPercentage": 0.9}],
                 active=False)
    fragments = []
    for name, size in items:
        at = places[name]
        local = (at[0] - RELIC_AT[0], at[1] - RELIC_AT[1])
        if name.startswith("Piece"):
            n = int(name[5:])
            picture = f"{art}/piece_{n}.svg"
            fragment = {"type": "ImageFragment", "_target": f"{root}/Relic/Edge/Slot{n}"}
        else:
            picture = f"{art}/{decoys[int(name[5:]) - 1]}"
            fragment = {"type": "ImageFragment"}
        fragments.append(rect(name, local, zone_size(size), [fragment],
                              [rect("Picture", (0, 0), size, [image(picture, size)])]))
    relic = rect("Relic", RELIC_AT, relic_size,
                 [{"type": "CompleteItem", "_mask": f"{root}/Relic/Cover",
                   "_complete": f"{root}/Relic/Complete", "_edge": f"{root}/Relic/Edge"}],
                 [edge, complete, cover] + fragments)

    names_at = (RELIC_AT[0], RELIC_AT[1] + relic_size[1] / 2)
    labels = [
        rect("NameSimplified", (names_at[0], names_at[1] + 105), (760, 90), [text(simplified, 64)]),
        rect("Pinyin", (names_at[0], names_at[1] + 40), (760, 60), [text(pinyin, 40, "#8A5A2B")]),
        rect("NameTraditional", (names_at[0], names_at[1] + 80), (760, 90), [text(traditional, 64)]),
        rect("NameEnglish", (names_at[0], names_at[1] + 80), (760, 90), [text(english, 60)]),
    ]
    label = rect("Label", anchors=([0, 0], [1, 1]), components=[text("", 32, "#5A3412", wrap=True)])
    # An inner margin, so that the words never touch the paper's frame.
    label["transform"]["sizeDelta"] = [-2 * BOARD_TEXT_MARGIN[0], -2 * BOARD_TEXT_MARGIN[1]]
    field = rect("TextField", (0, BOARD_SIZE[1] * (0.5 - 200 / 500)),
                 (BOARD_SIZE[0] * 792 / 900, BOARD_SIZE[1] * 240 / 500), [], [label])
    board = rect("IntroBoard", BOARD_AT, BOARD_SIZE,
                 [image("art/stages/repair/intro_board.svg", BOARD_SIZE, raycast=False),
                  {"type": "Canvas"},
                  {"type": "IntroduceBoard", "_text": f"{root}/IntroBoard/TextField"}],
                 [field])
    buttons = [
        rect("CheckButton", (-650, -400), (260, 270),
             [image("art/stages/repair/check_button.svg", (260, 270)), {"type": "Button"}],
             active=False),
        rect("CheckButton2", (-250, -400), (280, 290),
             [image("art/stages/repair/check_button_star.svg", (280, 290)), {"type": "Button"}],
             active=False),
    ]
    tool = rect(tool_field.strip("_").capitalize(), (700, -200), (300, 300),
                [image(f"art/stages/repair/{tool_svg}", (300, 300), raycast=False)])
    follower = rect("ToolUnderFinger", (0, 0), (240, 240),
                    [{"type": "Image", "_raycastTarget": False, "_preserveAspect": True},
                     {"type": "ClickAnimation"}])

    stage = {"type": stage_type,
             "_completeItem": f"{root}/Relic",
             "_checkButton": f"{root}/CheckButton",
             "_checkButton2": f"{root}/CheckButton2",
             "_introduceBoard": f"{root}/IntroBoard",
             "_brushSize": 80,
             "_idleTime": 6,
             "_nameChineseSimplified": f"{root}/NameSimplified",
             "_nameEnglish": f"{root}/NameEnglish",
             "_nameTraditional": f"{root}/NameTraditional",
             "_namePinyin": f"{root}/Pinyin",
             "_tray": f"{root}/Tray",
             "_showRepairedTime": 1.0,
             tool_field: f"{root}/{tool['name']}"}
    # The workbench takes touches that land beside the pieces, so that they pick nothing up.
    background = rect("Background", components=[image("art/stages/workbench.svg", (1920, 1080))],
                      anchors=([0, 0], [1, 1]))
    tray = rect("Tray", TRAY_AT, TRAY_SIZE,
                [image("art/stages/repair/fragment_shelf.svg", TRAY_SIZE, raycast=False)])
    obj = rect(root, components=[stage], active=False, anchors=([0, 0], [1, 1]),
               children=[background, tray, relic] + labels + [board] + buttons + [tool, follower])
    return {"object": obj}


def main():
    for index, entry in enumerate(RELIC_NAMES, start=1):
        out = os.path.join(HERE, f"repair-{index:02d}.prefab.json")
        with open(out, "w", encoding="utf-8") as f:
            json.dump(template(index, *entry), f, ensure_ascii=False, indent=1)
            f.write("\n")


if __name__ == "__main__":
    main()
