#!/usr/bin/python3
"""Writes the six templates of the discovery and dig stages, one of each per location, into
content/prefabs/stages/ (discovery-<location>.prefab.json, dig-<location>.prefab.json).

The layouts keep clear of the mascot and its tray at the bottom right and of the back button at
the top left. Every barrier, clod, piece and entrance is at least 200 canvas units across.
Run from anywhere: ./make_discovery_dig_stages.py (plain Python 3).
"""

import json
import os

HERE = os.path.dirname(os.path.abspath(__file__))
STAGES = os.path.join(HERE, "..", "..", "content", "prefabs", "stages")

# location: (the templates' name suffix, the relic family of their stage types)
LOCATIONS = {
    "jungle": ("Jungle", "BC"),
    "snowfield": ("Snowfield", "CP"),
    "field": ("Field", "WL"),
}

DISCOVERY_ART = "art/stages/discovery/"
DIG_ART = "art/stages/dig/"

BARRIER_SIZE = (340, 320)
ENTRANCE_SIZE = (280, 240)
# Where the barriers stand (the middle of their foot): a back row on the horizon that covers no
# entrance (it may be left standing), then the front row that covers the three possible entrances.
# A loosened piece or an entered entrance keeps its colours (no tint for a disabled button), as it
# flies or while the mascot cheers.
BACK_ROW = [(-660, -80), (-220, -80), (220, -80)]
FRONT_ROW = [(-770, -360), (-550, -360), (-330, -360), (-110, -360), (110, -360), (330, -360)]
ENTRANCES = [(-550, -230), (-110, -230), (330, -230)]

# A slot holds the tallest and the widest piece of any relic at least 150 across both ways (a
# piece larger than the slot is fitted into it); its clod covers it and its hollow lies round it.
SLOT_SIZE = (280, 300)
CLOD_SIZE = (300, 330)
HOLLOW_SIZE = (340, 320)
GROUND_AT, GROUND_SIZE = (-200, -100), (1400, 740)
SLOTS = [(-670, 70), (-220, 70), (230, 70), (-670, -260), (-220, -260), (230, -260)]


def picture(path, width, height):
    return {"path": path, "width": width, "height": height}


def rect(anchored=(0, 0), size=(100, 100), pivot=None, stretch=False):
    transform = {}
    if stretch:
        transform.update({"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]})
    else:
        transform.update({"anchoredPosition": list(anchored), "sizeDelta": list(size)})
    if pivot:
        transform["pivot"] = list(pivot)
    return transform


def image(sprite=None, raycast=True, **extra):
    component = {"type": "Image", "_preserveAspect": True}
    if sprite:
        component["_sprite"] = sprite
    if not raycast:
        component["_raycastTarget"] = False
    component.update(extra)
    return component


def obj(name, transform, components=(), children=(), active=True):
    out = {"name": name, "rect": True, "transform": transform, "components": list(components)}
    if children:
        out["children"] = list(children)
    if not active:
        out["active"] = False
    return out


def background(location):
    return obj("Background", rect(stretch=True),
               [image(picture(f"art/stages/{location}.svg", 1920, 1080), raycast=False,
                      _preserveAspect=False)])


def tool(sprite_size):
    return obj("Tool", rect(size=sprite_size), [image(raycast=False), {"type": "ClickAnimation"}])


def write(name, root):
    with open(os.path.join(STAGES, name), "w") as out:
        json.dump({"object": root}, out, indent=1, ensure_ascii=False)
        out.write("\n")


def discovery(location):
    suffix, family = LOCATIONS[location]
    name = "Discovery" + suffix
    w, h = BARRIER_SIZE
    looks = {
        "_healthLevel4": picture(f"{DISCOVERY_ART}{location}_barrier_whole.svg", w, h),
        "_healthLevel3": picture(f"{DISCOVERY_ART}{location}_barrier_cracked.svg", w, h),
        "_healthLevel2": picture(f"{DISCOVERY_ART}{location}_barrier_broken.svg", w, h),
        "_healthLevel1": picture(f"{DISCOVERY_ART}{location}_barrier_nearly_gone.svg", w, h),
    }
    pit = picture(f"{DISCOVERY_ART}{location}_pit.svg", 360, 220)

    def barrier(index, foot):
        fields = {"type": "DestroyableBarrier", "_health": 4, "_havePit": True,
                  "_pitPicture": pit, "_parent": f"{name}/Pits"}
        fields.update(looks)
        return obj(f"Barrier{index}", rect(foot, BARRIER_SIZE, pivot=(0.5, 0.06)),
                   [image(looks["_healthLevel4"]), {"type": "Button"}, fields])

    children = [background(location), obj("Pits", rect(stretch=True))]
    for index, at in enumerate(ENTRANCES, 1):
        children.append(obj(f"Entrance{index}", rect(at, ENTRANCE_SIZE),
                            [image(picture(f"{DISCOVERY_ART}{location}_entrance_hole.svg",
                                           *ENTRANCE_SIZE)),
                             {"type": "Button", "_transition": 0},
                             {"type": "Entrance", "_foundPicture": picture(
                                 f"{DISCOVERY_ART}{location}_entrance_glow.svg", *ENTRANCE_SIZE)}]))
    for index, foot in enumerate(BACK_ROW + FRONT_ROW, 1):
        children.append(barrier(index, foot))
    children.append(tool((300, 300)))
    root = obj(name, rect(stretch=True),
               [{"type": f"{family}DiscoveryGamePlayScene",
                 "_pickaxe": picture(f"{DIG_ART}pickaxe_held.svg", 300, 300)}],
               children, active=False)
    write(f"discovery-{location}.prefab.json", root)


def dig(location):
    suffix, family = LOCATIONS[location]
    name = "Dig" + suffix
    cw, ch = CLOD_SIZE
    children = [background(location),
                obj("Ground", rect(GROUND_AT, GROUND_SIZE),
                    [image(picture(f"{DIG_ART}{location}_ground.svg", *GROUND_SIZE), raycast=False)])]
    hollow = picture(f"{DIG_ART}{location}_piece_slot.svg", *HOLLOW_SIZE)
    lip = picture(f"{DIG_ART}{location}_piece_slot_front.svg", *HOLLOW_SIZE)
    # Hollows under the pieces, then the pieces, then the lips over them, then the clods.
    for index, at in enumerate(SLOTS, 1):
        children.append(obj(f"Hollow{index}", rect((at[0], at[1] - 10), HOLLOW_SIZE),
                            [image(hollow, raycast=False)]))
    for index, at in enumerate(SLOTS, 1):
        children.append(obj(f"Piece{index}", rect(at, SLOT_SIZE),
                            [image(), {"type": "Button", "_transition": 0},
                             {"type": "DiggableItemPiece", "_health": 2, "_flyDuration": 0.6,
                              "_target": f"{name}/FlyTarget", "_cover": f"{name}/Lip{index}"}]))
    for index, at in enumerate(SLOTS, 1):
        children.append(obj(f"Lip{index}", rect((at[0], at[1] - 10), HOLLOW_SIZE),
                            [image(lip, raycast=False)]))
    for index, at in enumerate(SLOTS, 1):
        looks = {f"_healthLevel{level}": picture(f"{DIG_ART}{location}_clod_{4 - level}.svg", cw, ch)
                 for level in (3, 2, 1)}
        fields = {"type": "DestroyableBarrier", "_health": 3}
        fields.update(looks)
        children.append(obj(f"Clod{index}", rect((at[0], at[1] + 6), CLOD_SIZE),
                            [image(looks["_healthLevel3"]), {"type": "Button"}, fields]))
    children.append(obj("FlyTarget", rect(size=(200, 80)), [{"type": "FlyTarget"}]))
    children.append(obj("Progress", rect((0, 440), (640, 96)),
                        [image(picture(f"{DIG_ART}progress_track.svg", 640, 96), raycast=False),
                         {"type": "Slider", "_fillRect": f"{name}/Progress/Fill"}],
                        [obj("Fill", rect((0, 0), (592, 48)),
                             [image(picture(f"{DIG_ART}progress_fill.svg", 592, 48),
                                    raycast=False, _preserveAspect=False, _type=1,
                                    _fillMethod=0, _fillOrigin=0, _fillAmount=0)])]))
    children.append(tool((300, 315)))
    root = obj(name, rect(stretch=True),
               [{"type": f"{family}DigGamePlayScene",
                 "_pickaxe": picture(f"{DIG_ART}shovel.svg", 300, 315),
                 "_slider": f"{name}/Progress"}],
               children, active=False)
    write(f"dig-{location}.prefab.json", root)


def main():
    for location in LOCATIONS:
        discovery(location)
        dig(location)


if __name__ == "__main__":
    main()
