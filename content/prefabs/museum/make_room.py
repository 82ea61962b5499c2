#!/usr/bin/env python3
"""Writes museum-room.prefab.json: the museum's work room with everything in it.

Plain Python, no packages: run it to rewrite the prefab. Places are given as in the art's
README: a picture's top-left corner in the 7680 x 1080 room, y down. Things that stand are
pivoted at their foot; the downward ray of a dropped item starts there.
"""
import json
import os

HERE = os.path.dirname(os.path.abspath(__file__))
ROOM_W, ROOM_H = 7680, 1080
# The room before its gallery was added on the right. The items' layer keeps that room's middle
# as its origin: museum places are saved in the layer's own space, so a save from the shorter
# room puts every relic back where the child left it.
ITEMS_W = 5760
ITEMS_SHIFT = ROOM_W / 2 - ITEMS_W / 2  # from the room's middle to the items' origin
TOP = "MuseumGamePlayScene"
ROOM = f"{TOP}/Scroller/WorkRoom"
ART = "art/museum/"

# Sorting orders of the room's layers that are not items: the veils darken everything that
# stands in the room, the light pools and the screen's own controls stay above them.
VEIL_ORDER, POOL_ORDER, MASCOT_ORDER, CONTROLS_ORDER, CASE_FRONT_ORDER = 3000, 3001, 3100, 3200, 1400

# Sounds, by their numbers in ESoundType.
SFX = {"AirCondition": 7, "ClickRelic": 9, "LightOff": 21, "LightOn": 22, "WindowClose": 24,
       "WindowOpen": 25, "DeskLamp": 18, "Sink": 72, "Drawer": 73, "Curtain": 74, "ACLoop": 78,
       "Book": 17}


def sprite(name, w, h):
    return {"path": name if name.startswith("art/") else ART + name, "width": w, "height": h}


def image(name, w, h, raycast=True, color=None):
    c = {"type": "Image", "_sprite": sprite(name, w, h)}
    if not raycast:
        c["_raycastTarget"] = False
    if color is not None:
        c["_color"] = color
    return c


def at(x, y, w, h, pivot=(0.5, 0.0)):
    """A rectangle of the room laid with its top-left at (x, y), y down, as a child of the room
    (anchored at the room's centre)."""
    px = x + w * pivot[0]
    py = y + h * (1 - pivot[1])
    return {"anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "pivot": list(pivot),
            "anchoredPosition": [px - ROOM_W / 2, ROOM_H / 2 - py], "sizeDelta": [w, h]}


def inside(x, y, w, h, parent_w, parent_h, pivot=(0.5, 0.5), parent_pivot=(0.5, 0.0)):
    """A rectangle laid at (x, y), y down, inside a parent picture of the given size."""
    px = x + w * pivot[0] - parent_w * parent_pivot[0]
    py = (parent_h - (y + h * (1 - pivot[1]))) - parent_h * parent_pivot[1]
    return {"anchorMin": list(parent_pivot), "anchorMax": list(parent_pivot), "pivot": list(pivot),
            "anchoredPosition": [px, py], "sizeDelta": [w, h]}


def obj(name, transform, components=None, children=None, active=True):
    o = {"name": name, "rect": True, "transform": transform}
    if not active:
        o["active"] = False
    if components:
        o["components"] = components
    if children:
        o["children"] = children
    return o


def canvas(order, layer="Default"):
    return {"type": "Canvas", "_overrideSorting": True, "_sortingLayerName": layer,
            "_sortingOrder": order}


def surface(name, x0, x1, y):
    """A shelf, a table top, a floor: a thin collider whose top lies 20 below the visible
    surface line, so an item let go above it lands with its foot on the line (a landing is
    raised by the item's release offset of 20)."""
    return obj(name, at(x0, y + 20, x1 - x0, 20, (0.5, 1.0)),
               [{"type": "BoxCollider2D", "size": [x1 - x0, 20], "offset": [0, -10]}])


def layered():
    return {"type": "RenderLayerController"}


items = []      # carried things and relic places, in the order the room lists them
furniture = []  # fixed things drawn behind the items
fronts = []     # drawn above the items (the glass case's front)
lights = []     # veils and light pools


def relic_path(folder):
    return f"art/relics/{folder}/complete.svg"


# ---- the room itself: panels, floor, surfaces ------------------------------------------------

panels = [obj(f"Panel{i + 1}", at(i * 1920, 0, 1920, 1080, (0.5, 0.5)),
              [image(f"room_panel_{i + 1}.svg", 1920, 1080)]) for i in range(4)]

# The floor from the wall's foot down: a ray that starts on it hits it at once, so a thing let
# go on the floor stays at the depth it was put; one let go on the wall falls to the floor's back.
floor = obj("Floor", at(0, 850, ROOM_W, 230, (0.5, 0.5)),
            [{"type": "BoxCollider2D", "size": [ROOM_W, 230], "offset": [0, 0]}])
surfaces = [
    surface("CabinetTop", 250, 770, 210),
    surface("WindowSill", 1240, 1800, 650),
    surface("TableTop", 1140, 2040, 600),
    surface("PlinthStarTop", 874, 1186, 500),
    surface("PlinthDotsTop", 1994, 2306, 570),
    surface("PlinthPlainTop", 2994, 3306, 610),
    surface("SinkRim", 4200, 4760, 520),
    surface("PlinthWaterTop", 4814, 5126, 550),
    surface("CaseFloor", 5120, 5460, 860),
    surface("PlinthDiamondTop", 5434, 5746, 530),
    surface("ShelfTop", 4970, 5710, 280),
    # The gallery at the far end: two long wall shelves side by side.
    surface("GalleryShelfLeftTop", 5830, 6570, 420),
    surface("GalleryShelfRightTop", 6650, 7390, 420),
]

# ---- fixed furniture ---------------------------------------------------------------------------

furniture += [
    obj("Window", at(1240, 110, 560, 600), [image("window.svg", 560, 600, raycast=False)]),
    obj("Shelf", at(4960, 260, 760, 170), [image("shelf.svg", 760, 170, raycast=False)]),
    obj("GalleryShelfLeft", at(5820, 400, 760, 170), [image("shelf.svg", 760, 170, raycast=False)]),
    obj("GalleryShelfRight", at(6640, 400, 760, 170), [image("shelf.svg", 760, 170, raycast=False)]),
    obj("Table", at(1120, 560, 940, 460), [image("table.svg", 940, 460, raycast=False)]),
    obj("Sink", at(4180, 420, 600, 560), [image("sink.svg", 600, 560, raycast=False)]),
    obj("GlassCaseBack", at(5100, 420, 380, 560), [image("glass_case_back.svg", 380, 560, raycast=False)]),
]
for name, art, x, y, h in (("PlinthStar", "plinth_star.svg", 860, 450, 520),
                           ("PlinthDots", "plinth_dots.svg", 1980, 520, 440),
                           ("PlinthPlain", "plinth_plain.svg", 2980, 560, 400),
                           ("PlinthWater", "plinth_water.svg", 4800, 500, 460),
                           ("PlinthDiamond", "plinth_diamond.svg", 5420, 480, 480)):
    furniture.append(obj(name, at(x, y, 340, h), [image(art, 340, h, raycast=False)]))

# The ladder: the room's own way back to the map.
furniture.append(obj("Ladder", at(20, 110, 320, 960),
                     [image("ladder.svg", 320, 960), {"type": "Button", "_transition": 0}]))

# The easel opens the colouring screen (the colouring screen's own component is added there);
# the painting wall shows the kept paintings in its empty frames.
furniture.append(obj("Easel", at(2440, 200, 520, 820), [
    image("easel.svg", 520, 820), {"type": "Button"},
    {"type": "ColouringEasel", "_paintingWall": f"{ROOM}/Furniture/PaintingWall"}]))
# Two frames high on the wall, at 0.7 of their size, clear of the relics below them. Each kept
# painting lies under its frame, in the frame's open middle (the art's README), so the frame
# rims it; an empty frame hides its painting.
WALL = f"{ROOM}/Furniture/PaintingWall"
painting = [{"type": "Image", "_preserveAspect": True, "_raycastTarget": False}]
furniture.append(obj("PaintingWall", at(1950, 40, 590, 290, (0.5, 0.5)),
                     [{"type": "PaintingWall",
                       "_frames": [f"{WALL}/PaintingWide", f"{WALL}/PaintingSquare"]}], [
    obj("PaintingWide", inside(39, 53, 230, 160, 590, 290, (0.5, 0.5), (0.5, 0.5)), painting,
        active=False),
    obj("FrameWide", inside(0, 0, 308, 266, 590, 290, (0.5, 0.5), (0.5, 0.5)),
        [image("frame_wide.svg", 440, 380, raycast=False)]),
    obj("PaintingSquare", inside(377, 63, 174, 174, 590, 290, (0.5, 0.5), (0.5, 0.5)), painting,
        active=False),
    obj("FrameSquare", inside(338, 10, 252, 280, 590, 290, (0.5, 0.5), (0.5, 0.5)),
        [image("frame_square.svg", 360, 400, raycast=False)]),
]))

# ---- switches: curtains, air conditioner, door, lamps -----------------------------------------


def pictures(on_art, off_art, w, h, name_on="On", name_off="Off"):
    full = {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}
    return [obj(name_on, full, [image(on_art, w, h)]), obj(name_off, full, [image(off_art, w, h)])]


def light_switch(kind, name, x, y, w, h, on_art, off_art, veil, on, sounds, pool=None):
    comp = {"type": kind, "_toggleState": 1 if on else 0, "_intensity": 30,
            "_environmentLight": f"{ROOM}/Lights/{veil}",
            "_powerOn": f"{ROOM}/Switches/{name}/On", "_powerOff": f"{ROOM}/Switches/{name}/Off"}
    comp.update(sounds)
    children = pictures(on_art, off_art, w, h)
    if pool:
        # The lamp's glow above the veil, shown with the lit picture.
        px, py = pool
        children[0]["children"] = [obj("Glow", inside(px - 400, py - 400, 800, 800, w, h, (0.5, 0.5), (0.0, 0.0)),
                                       [canvas(POOL_ORDER), image("light_pool.svg", 800, 800, raycast=False)])]
    return obj(name, at(x, y, w, h, (0.0, 0.0)), [{"type": "Toggle", "_transition": 0}, comp], children)


switches = [
    light_switch("InteractiveCurtain", "Curtains", 1140, 70, 760, 720, "curtains_open.svg",
                 "curtains_closed.svg", "Veil1", True,
                 {"_soundOnOpened": SFX["Curtain"], "_soundOnClosed": SFX["Curtain"]}),
    light_switch("InteractiveLamp", "CeilingLamp1", 560, 20, 420, 460, "ceiling_lamp_on.svg",
                 "ceiling_lamp_off.svg", "Veil1", True,
                 {"_soundOnOpened": SFX["LightOn"], "_soundOnClosed": SFX["LightOff"]}, pool=(210, 300)),
    light_switch("InteractiveLamp", "DeskLamp", 1640, 234, 320, 380, "desk_lamp_on.svg",
                 "desk_lamp_off.svg", "Veil1", True,
                 {"_soundOnOpened": SFX["DeskLamp"], "_soundOnClosed": SFX["DeskLamp"]}, pool=(214, 176)),
    light_switch("InteractiveLamp", "CeilingLamp2", 2960, 0, 420, 460, "ceiling_lamp_on.svg",
                 "ceiling_lamp_off.svg", "Veil2", True,
                 {"_soundOnOpened": SFX["LightOn"], "_soundOnClosed": SFX["LightOff"]}, pool=(210, 300)),
    light_switch("InteractiveLamp", "CeilingLamp3", 4500, 0, 420, 460, "ceiling_lamp_on.svg",
                 "ceiling_lamp_off.svg", "Veil3", True,
                 {"_soundOnOpened": SFX["LightOn"], "_soundOnClosed": SFX["LightOff"]}, pool=(210, 300)),
    light_switch("InteractiveLamp", "CeilingLamp4", 7250, 0, 420, 460, "ceiling_lamp_on.svg",
                 "ceiling_lamp_off.svg", "Veil4", True,
                 {"_soundOnOpened": SFX["LightOn"], "_soundOnClosed": SFX["LightOff"]}, pool=(210, 300)),
    obj("AirConditioner", at(2420, 0, 560, 420, (0.0, 0.0)),
        [{"type": "Toggle", "_transition": 0},
         {"type": "InteractiveAirConditioner", "_toggleState": 0,
          "_soundOnOpened": SFX["AirCondition"], "_soundDuringOpened": SFX["ACLoop"],
          "_powerOn": f"{ROOM}/Switches/AirConditioner/On",
          "_powerOff": f"{ROOM}/Switches/AirConditioner/Off"}],
        pictures("aircon_on.svg", "aircon_off.svg", 560, 420)),
]
# The sliding door: the frame stays, the panel slides right along the track, clear of the doorway.
furniture.append(obj("DoorFrame", at(3260, 150, 900, 840), [image("door_frame.svg", 900, 840, raycast=False)]))
switches.append(obj("DoorPanel", at(3290, 150, 440, 840),
                    [image("door_panel.svg", 440, 840), {"type": "Toggle", "_transition": 0},
                     {"type": "InteractiveDoor", "_toggleState": 0, "_moveDistance": [426, 0, 0],
                      "_soundOnOpened": SFX["WindowOpen"], "_soundOnClosed": SFX["WindowClose"]}]))

# ---- the veils: one per panel, faded by its lights --------------------------------------------

for i in range(4):
    lights.append(obj(f"Veil{i + 1}", at(i * 1920, 0, 1920, 1080, (0.5, 0.5)),
                      [canvas(VEIL_ORDER), image("darkness_veil.svg", 1920, 1080, raycast=False),
                       {"type": "EnvironmentLight"}]))

# ---- triggers: the tap and the candle holders -------------------------------------------------

TAP = f"{ROOM}/Triggers/Tap"
triggers = [
    obj("Tap", at(4380, 200, 240, 420, (0.0, 0.0)),
        [image("tap_off.svg", 240, 420), {"type": "Button", "_transition": 0},
         {"type": "InteractiveItemTriggerTap", "_triggerType": 1, "_triggerState": 0,
          "_soundDuringOpened": SFX["Sink"], "_particlePosition": f"{TAP}/Spout"}],
        [obj("Running", {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
             [image("tap_running.svg", 240, 420, raycast=False)], active=False),
         obj("Spout", inside(90, 140, 20, 20, 240, 420, (0.5, 0.5), (0.0, 0.0)))]),
]


def holder(name, x, y):
    # The anchor point: where the candle's foot goes, its cup's top centre.
    return obj(name, at(x, y, 220, 200), [image("candle_holder.svg", 220, 200, raycast=False)], [
        obj("Anchor", inside(80, 30, 60, 60, 220, 200, (0.5, 0.5), (0.5, 0.0)),
            [{"type": "Button"}, {"type": "InteractiveItemTriggerAnchor", "_triggerType": 1,
                                  "_triggerState": 1}])])


holders = [holder("CandleHolder1", 1260, 408), holder("CandleHolder2", 1520, 408)]

# ---- carried things ---------------------------------------------------------------------------


def item(name, kind, art, x, y, w, h, extra=None, children=None, scale=1.0):
    comp = {"type": kind}
    if extra:
        comp.update(extra)
    sw, sh = w * scale, h * scale
    return obj(name, at(x, y, sw, sh), [image(art, w, h), layered(), comp], children)


def shifted(o, dx):
    """A thing laid out in the room's space, for a layer whose origin lies dx to its right."""
    o["transform"]["anchoredPosition"][0] += dx
    return o


def full():
    return {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}


HOLDER_ANCHORS = [f"{ROOM}/Furniture/CandleHolder1/Anchor", f"{ROOM}/Furniture/CandleHolder2/Anchor"]
items += [
    item("Duck", "InteractiveItem", "toy_duck.svg", 720, 830, 240, 220),
    item("Cube", "InteractiveItem", "toy_cube.svg", 1000, 860, 200, 210),
    item("Skateboard", "InteractiveItem", "toy_skateboard.svg", 1990, 908, 360, 180),
    item("Top", "InteractiveItem", "toy_top.svg", 4700, 850, 200, 240),
    item("CupRed", "InteractiveItem", "cup_red.svg", 5048, 80, 224, 202),
    item("CupBlue", "InteractiveItem", "cup_blue.svg", 5288, 80, 224, 202),
    item("Ball", "InteractiveItem", "toy_ball.svg", 3000, 880, 200, 200),
]
# The first candle on its holder on the table, the second on the floor by the door.
for i, (x, y) in enumerate(((1280, 162), (3980, 1030 - 308))):
    name = f"Candle{i + 1}"
    items.append(item(name, "InteractiveItemCandle", "candle_unlit.svg", x, y, 180, 320,
                      {"_itemTriggerList": HOLDER_ANCHORS,
                       "_particlePosition": f"{ROOM}/Items/{name}/Wick"},
                      [obj("Wick", inside(80, 82, 20, 20, 180, 320))]))
for name, art, x, y in (("FlowerPink", "flower_pink.svg", 2560, 700), ("FlowerYellow", "flower_yellow.svg", 3150, 710)):
    items.append(item(name, "InteractiveItemFlower", art, x, y, 180, 320))
for name, empty, filled, x, y, w, h in (("WateringCan", "watering_can_empty.svg", "watering_can_full.svg", 1500, 850, 300, 240),
                                        ("Jug", "jug_empty.svg", "jug_full.svg", 4400, 760, 240, 280)):
    items.append(item(name, "InteractiveItemWaterContainer", empty, x, y, w, h,
                      {"_itemTriggerList": [f"{ROOM}/Triggers/Tap"],
                       "_waterImage": f"{ROOM}/Items/{name}/Water"},
                      [obj("Water", full(), [image(filled, w, h, raycast=False)])]))
# The vase the flowers go in: a container carried about; a flower fits by its height.
items.append(obj("Vase", at(2790, 620, 240, 340),
                 [image("vase.svg", 240, 340), layered(),
                  {"type": "BoxCollider2D", "size": [120, 40], "offset": [0, 280]},
                  {"type": "InteractiveItemContainer", "_checkMethods": 1,
                   "_touchedImage": f"{ROOM}/Items/Vase"}]))

# ---- the cabinet and its drawer ---------------------------------------------------------------

CAB = f"{ROOM}/Items/Cabinet"
cabinet = obj("Cabinet", at(120, 190, 780, 780, (0.5, 0.5)),
              [image("cabinet_body.svg", 780, 780, raycast=False),
               # The compartment's floor: what the downward ray of an item let go inside hits.
               {"type": "BoxCollider2D", "size": [392, 40], "offset": [0, -104]},
               {"type": "CabinetContainer", "_containerType": 1, "_containerState": 0,
                "_touchedImage": f"{CAB}/Doors", "_soundOnOpened": SFX["Book"],
                "_soundOnClosed": SFX["Book"]}],
              [obj("Doors", inside(170, 80, 440, 460, 780, 780, (0.5, 0.5), (0.5, 0.5)),
                   [image("cabinet_doors.svg", 440, 460)])])
DRAWER = f"{ROOM}/Items/Drawer"
drawer = obj("Drawer", at(260, 650, 480, 300, (0.5, 0.5)),
             [{"type": "BoxCollider2D", "size": [400, 40], "offset": [0, -20]},
              {"type": "DrawerContainer", "_containerType": 1, "_containerState": 0,
               "_touchedImage": f"{DRAWER}/Closed", "_drawerOpened": f"{DRAWER}/Opened",
               "_drawerClosed": f"{DRAWER}/Closed", "_soundOnOpened": SFX["Drawer"],
               "_soundOnClosed": SFX["Drawer"]}],
             # The pulled-out drawer is its inside with its front lip; what is put in comes
             # right after it (a container's second child).
             [obj("Opened", full(), [image("drawer_open_inside.svg", 480, 300)],
                  [obj("Front", full(), [image("drawer_open_front.svg", 480, 300, raycast=False)])]),
              obj("Closed", inside(40, 100, 420, 150, 480, 300, (0.5, 0.5), (0.5, 0.5)),
                  [image("drawer_closed.svg", 420, 150)])])
items = [cabinet, drawer] + items

# ---- the relic places -------------------------------------------------------------------------

RELICS = [  # catalogue id, folder, size, kind, where (top-left at 0.4 of the picture)
    (4, "relic_05_vase", (400, 600), "MuseumItemContainer", (950, 260)),
    (0, "relic_01_cauldron", (600, 560), "MuseumItem", (2030, 346)),
    (3, "relic_04_bell", (440, 600), "MuseumItem", (3062, 370)),
    (1, "relic_02_painted_jar", (560, 600), "MuseumItemWaterContainer", (4858, 310)),
    (5, "relic_06_jade_disc", (600, 600), "MuseumItem", (5170, 620)),
    (2, "relic_03_ear_cup", (600, 380), "MuseumItem", (5470, 382)),
    # The gallery's shelves, three relics each, standing on the shelf line at y 420.
    (6, "relic_07_wine_cup", (560, 540), "MuseumItem", (5850, 420 - 216)),
    (7, "relic_08_celadon_bowl", (600, 420), "MuseumItem", (6100, 420 - 168)),
    (8, "relic_09_lacquer_box", (560, 520), "MuseumItem", (6340, 420 - 208)),
    (9, "relic_10_mirror", (480, 620), "MuseumItem", (6670, 420 - 248)),
    (10, "relic_11_glazed_horse", (600, 560), "MuseumItem", (6880, 420 - 224)),
    (11, "relic_12_jade_dragon", (500, 510), "MuseumItem", (7140, 420 - 204)),
]
for rid, folder, (w, h), kind, (x, y) in RELICS:
    name = f"Relic{rid + 1}"
    sw, sh = round(w * 0.4), round(h * 0.4)
    # Which relic each place shows is set where the room meets the catalogue (the main scene).
    comp = {"type": kind}
    comps = [image(relic_path(folder), sw, sh), layered(), comp]
    children = None
    if kind == "MuseumItemContainer":
        comp.update({"_touchedImage": f"{ROOM}/Items/{name}", "_containerType": 0,
                     "_containerState": 1})
        comps.insert(2, {"type": "BoxCollider2D", "size": [sw * 0.5, 40], "offset": [0, sh * 0.72]})
    if kind == "MuseumItemWaterContainer":
        comp.update({"_itemTriggerList": [f"{ROOM}/Triggers/Tap"],
                     "_waterImage": f"{ROOM}/Items/{name}/Water"})
        children = [obj("Water", inside((sw - 160) / 2, sh * 0.02, 160, 70, sw, sh), [image("relic_water.svg", 160, 70, raycast=False)])]
    items.append(obj(name, at(x, y, sw, sh), comps, children))

fronts.append(obj("GlassCaseFront", at(5100, 420, 380, 560),
                  [canvas(CASE_FRONT_ORDER), image("glass_case_front.svg", 380, 560, raycast=False)]))

# ---- the exit zone and its return points -------------------------------------------------------

# Let go past the right end of the room (behind the door's far side), a thing comes back here.
exit_zone = obj("Exit", at(ROOM_W - 40, 0, 40, 1080, (0.5, 0.5)))
returns = [obj(f"Return{i + 1}", at(x, 900, 10, 10, (0.5, 0.0))) for i, x in enumerate((4300, 4650, 5000))]

# ---- the room and the screen ------------------------------------------------------------------

ROOM_X = ROOM_W / 2 - 960  # the room's left end at the screen's left edge
work_room = obj("WorkRoom", {"anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "pivot": [0.5, 0.5],
                             "anchoredPosition": [ROOM_X, 0], "sizeDelta": [ROOM_W, ROOM_H]},
                None,
                [obj("Background", full(), None, panels + [floor] + surfaces),
                 obj("Furniture", full(), None, furniture + holders),
                 obj("Switches", full(), None, switches),
                 obj("Triggers", full(), None, triggers),
                 obj("Items", {"anchorMin": [0, 0], "anchorMax": [0, 1], "pivot": [0.5, 0.5],
                               "anchoredPosition": [ITEMS_W / 2, 0], "sizeDelta": [ITEMS_W, 0]},
                     None, [shifted(item, ITEMS_SHIFT) for item in items]),
                 obj("Fronts", full(), None, fronts),
                 obj("Lights", full(), None, lights),
                 obj("Exit", full(), None, [exit_zone] + returns)])
EXIT = f"{ROOM}/Exit"

screen_full = {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}
scroller = obj("Scroller", screen_full,
               [{"type": "ScrollRect", "_content": ROOM, "_viewport": f"{TOP}/Scroller",
                 "_horizontal": True, "_vertical": False, "_movementType": 2}], [work_room])

TIBO = f"{TOP}/Mascot/Tibo"
mascot = obj("Mascot", screen_full, [canvas(MASCOT_ORDER)], [
    obj("Dray", {"anchorMin": [0.5, 0], "anchorMax": [0.5, 0], "pivot": [0.5, 0],
                 "anchoredPosition": [560, 30], "sizeDelta": [240, 110]},
        [image("art/mascot/tray.svg", 240, 110, raycast=False)]),
    obj("Tibo", {"anchorMin": [0.5, 0], "anchorMax": [0.5, 0], "pivot": [0.5, 0],
                 "anchoredPosition": [760, 20], "sizeDelta": [300, 360]},
        [{"type": "SkeletonAnimation", "_skeletonDataFile": "skeletons/tibo.json",
          "_initialAnimation": "idle", "_loop": True},
         {"type": "SkeletonGraphic", "_raycastTarget": True},
         {"type": "Button", "_transition": 0},
         {"type": "Tibo", "_dray": f"{TOP}/Mascot/Dray",
          "_culturalRelicImage": f"{TIBO}/CulturalRelicImage",
          "_tiboCheers": "cheer", "_tiboIdleStand": "idle", "_tiboIdleBoring": "bored",
          "_tiboCompliment": "compliment", "_tiboDrilling": "drill", "_tiboSleeping": "sleep",
          "_tiboLaughing": "laugh", "_tiboHoldTool": "hold-tool", "_tiboSpeak": "speak"}],
        [obj("CulturalRelicImage", {"anchorMin": [0.5, 0], "anchorMax": [0.5, 0],
                                    "anchoredPosition": [-150, 140], "sizeDelta": [200, 200]},
             [{"type": "Image", "_color": [1, 1, 1, 0], "_raycastTarget": False, "_preserveAspect": True},
              {"type": "ImageFragment"}])]),
    obj("Bubble", {"anchorMin": [0.5, 0], "anchorMax": [0.5, 0], "anchoredPosition": [560, 440],
                   "sizeDelta": [220, 160]}, [image("bubble.svg", 440, 320, raycast=False)], active=False),
])

controls = obj("Controls", screen_full, [canvas(CONTROLS_ORDER)], [
    obj("BackToLevel", {"anchorMin": [0, 1], "anchorMax": [0, 1], "anchoredPosition": [130, -130],
                        "sizeDelta": [180, 180]},
        [image("back_button.svg", 180, 180), {"type": "Button"}]),
    obj("Arrow", {"anchorMin": [0.5, 1], "anchorMax": [0.5, 1], "anchoredPosition": [0, -150],
                  "sizeDelta": [180, 220]}, [image("arrow.svg", 180, 220, raycast=False)], active=False),
])

room = obj(TOP, screen_full,
           [{"type": "EnvironmentLightManager"},
            {"type": "MuseumGamePlayScene", "_autoActive": False,
             "_tibo": TIBO, "_workRoom": ROOM, "_exit": f"{EXIT}/Exit",
             "_exitList": [f"{EXIT}/Return{i + 1}" for i in range(3)],
             "_backToLevelButton": f"{TOP}/Controls/BackToLevel",
             "_backToLevelLadder": f"{ROOM}/Furniture/Ladder",
             "_arrow": f"{TOP}/Controls/Arrow", "_bubble": f"{TOP}/Mascot/Bubble",
             "_idleTime": 15, "_tiboIdleTime": 15,
             "_environmentLightManager": TOP}],
           [scroller, mascot, controls])

with open(os.path.join(HERE, "museum-room.prefab.json"), "w") as out:
    json.dump({"object": room}, out, indent=1)
    out.write("\n")
