#!/usr/bin/python3
"""Writes the three clean stage templates into content/prefabs/stages/ (clean-normal: the bronzes'
brush, awl and air gun; clean-tweezers: the pottery's cup and tweezers; clean-sink: the lacquer's
water gun, small brush, washer and potion) and the tweezers template's demo scene
content/scenes/clean-tweezers-demo.scene.json (opened with --scene).

The piece slots keep clear of the back button at the top left and of the mascot's hand at the
right; every piece takes its dirt material (the layers it has) and the level tints.
Run from anywhere: ./make_clean_stages.py (plain Python 3).
"""

import json
import os

HERE = os.path.dirname(os.path.abspath(__file__))
CONTENT = os.path.join(HERE, "..", "..", "content")
ROOT = os.path.join(CONTENT, "prefabs", "stages") + "/"
ART='art/stages/clean/'
def pic(name, w, h, pivot=None):
    d={"path": ART+name, "width": w, "height": h}
    if pivot: d["pivot"]=pivot
    return d
def rect(pos, size, **kw):
    t={"anchoredPosition": pos, "sizeDelta": size}
    t.update(kw)
    return t
STRETCH={"anchorMin":[0,0],"anchorMax":[1,1],"sizeDelta":[0,0]}
def material(layers):
    names={"dust":("_DustFactor","_DustTex","dirt_dust.svg"),"rock":("_RockFactor","_RockTex","dirt_crust.svg"),"dirt":("_DirtyFactor","_DirtyTex","dirt_mud.svg")}
    floats={}; tex={}
    for k,(f,t,svg) in names.items():
        floats[f]=1 if k in layers else 0
        if k in layers: tex[t]=pic(svg,512,512)
    return {"shader":"UI/DirtLayers","floats":floats,"textures":tex}
COLOURS={"_colorLV1":[0.9,0.88,0.85,1],"_colorLV2":[0.96,0.95,0.94,1],"_colorLV3":[1,1,1,1]}
def slots(root, centres, size, layers, fly=False):
    out=[]
    for i,c in enumerate(centres):
        comps=[{"type":"Image"},
               {"type":"MaskPicture","_material":material(layers),"_brushSize":50,"_needCleanPercentage":0.97},
               dict({"type":"DirtyItemPiece","_index":i+1}, **COLOURS)]
        if fly:
            comps.append({"type":"Fly","_target":f"{root}/Washer/Target_{i+1}","_flyDuration":0.6})
        out.append({"name":f"DirtyItemPiece_{i+1}","rect":True,"transform":rect(c,size),"components":comps})
    return out
def background(svg):
    return {"name":"Background","rect":True,"transform":STRETCH,
            "components":[{"type":"Image","_sprite":{"path":"art/stages/"+svg,"width":1920,"height":1080},"_raycastTarget":False}]}
def tool_object(water=None):
    click={"type":"ClickAnimation","_duration":0.1}
    if water:
        click["_water"]=water
        click["_targetColor"]=[1.0,0.62,0.86,1]  # the potion's pink
    return {"name":"Tool","rect":True,"transform":rect([0,0],[240,240]),
            "components":[{"type":"Image","_color":[1,1,1,0],"_raycastTarget":False,"_preserveAspect":True},click]}
NORMAL_CENTRES=[[-540,150],[-150,150],[240,150],[-345,-230],[45,-230]]
def write(file, obj):
    open(ROOT+file,'w').write(json.dumps({"object":obj},indent=1)+'\n')

# Bronzes: brush, awl, air gun over dust, rock crust and dirt.
bc={"name":"CleanNormal","rect":True,"active":False,"transform":STRETCH,
    "components":[{"type":"BCCleanGamePlayScene","_imageLV1":pic("brush.svg",300,300),
                   "_imageLV2":pic("awl.svg",300,300),"_imageLV3":pic("air_gun.svg",300,300)}],
    "children":[background("workbench.svg")]+slots("CleanNormal",NORMAL_CENTRES,[330,300],["dust","rock","dirt"])+[tool_object()]}
write("clean-normal.prefab.json", bc)

# Pottery: the cup washes the dust off, the tweezers pick the rock crust.
cp={"name":"CleanTweezers","rect":True,"active":False,"transform":STRETCH,
    "components":[{"type":"CPCleanGamePlayScene","_cup":pic("water_cup.svg",300,300),"_tweezers":pic("tweezers.svg",300,300)}],
    "children":[background("workbench.svg")]+slots("CleanTweezers",NORMAL_CENTRES,[330,300],["dust","rock"])+[tool_object()]}
write("clean-tweezers.prefab.json", cp)

# Lacquer and jade: water gun, small brush, then the washer and the potion.
S=0.6
def w(x,y):  # a point of the body picture (from its top-left, y down) in the washer's space
    return [round((x-400)*S,1), round((370-y)*S,1)]
tub=w(400,450)
targets=[[-55,0],[55,0],[0,50],[-35,-55],[35,-55]]  # about the porthole's middle
# A flying piece stops as soon as its rectangle holds its target's, so a wide target lets it
# stop near the middle of its place instead of at the porthole's rim it came in by. The pieces
# are 290 * 0.4 = 116 wide in the tub: the target stays smaller, or it could never be held.
TARGET=90
# The washer's buttons: their round picture is seen at 150 or more.
BUTTON=[176,182]
washer={"name":"Washer","rect":True,"transform":rect([600,80],[800*S,740*S]),"children":[
  {"name":"Body","rect":True,"transform":STRETCH,"components":[{"type":"Image","_sprite":pic("washer_body.svg",800,740),"_raycastTarget":False}]},
  {"name":"Water","rect":True,"transform":rect(tub,[420*S,420*S]),"components":[{"type":"Image","_sprite":pic("washer_water.svg",420,420),"_material":{"shader":"UI/Default","colors":{"_Color":[1,1,1,1]}}}]},
  {"name":"PaddlesOff","rect":True,"transform":rect(tub,[240*S,240*S]),"components":[{"type":"Image","_sprite":pic("washer_paddle.svg",240,240),"_raycastTarget":False}]},
  {"name":"PaddlesOn","rect":True,"transform":dict(rect(tub,[240*S,240*S]),rotation=40),"components":[{"type":"Image","_sprite":pic("washer_paddle.svg",240,240),"_raycastTarget":False},
     {"type":"TweenAnimation","animationType":4,"endValueV3":[0,0,-360],"duration":1.5,"ease":0,"loops":-1,"loopType":0,
      "isRelative":True,"autoPlay":True,"autoKill":False,"rotateMode":1}]},
  {"name":"Tap","rect":True,"transform":rect(w(400,250),[240*S,220*S],pivot=[round(178/240,3),round(1-204/220,3)]),
   "components":[{"type":"Image","_sprite":pic("washer_tap.svg",240,220),"_raycastTarget":False}]},
  {"name":"ButtonRed","rect":True,"transform":rect([-170,175],BUTTON),"components":[{"type":"Image","_sprite":pic("washer_button_red.svg",*BUTTON)}]},
  {"name":"ButtonGreen","rect":True,"transform":rect([-170,175],BUTTON),"components":[{"type":"Image","_sprite":pic("washer_button_green.svg",*BUTTON)}]},
]+[{"name":f"Target_{i+1}","rect":True,"transform":rect([tub[0]+t[0],tub[1]+t[1]],[TARGET,TARGET]),"components":[{"type":"FlyTarget"}]} for i,t in enumerate(targets)]}
SINK_CENTRES=[[-580,170],[-270,170],[40,170],[-425,-200],[-115,-200]]
wl={"name":"CleanSink","rect":True,"active":False,"transform":STRETCH,
    "components":[{"type":"WLCleanGamePlayScene","_cup":pic("water_gun.svg",300,300),"_brush":pic("small_brush.svg",300,300),
                   "_potion":pic("potion_bottle.svg",300,300),"_tap":"CleanSink/Washer/Tap","_buttonRed":"CleanSink/Washer/ButtonRed",
                   "_buttonGreen":"CleanSink/Washer/ButtonGreen","_water":"CleanSink/Washer/Water",
                   "_paddlesOn":"CleanSink/Washer/PaddlesOn","_paddlesOff":"CleanSink/Washer/PaddlesOff"}],
    "children":[background("sink.svg"),washer]+slots("CleanSink",SINK_CENTRES,[290,290],["dust","rock","dirt"],fly=True)+[tool_object("CleanSink/Washer/Water")]}
write("clean-sink.prefab.json", wl)

# The tweezers template's demo: the clean host, the transition, the mascot overlay and a relic.
main=json.load(open(os.path.join(CONTENT, 'scenes', 'main.scene.json')))
canvas=[o for o in main['objects'] if o.get('name')=='Canvas'][0]
particles=[c for c in canvas['children'] if c.get('name')=='ParticleManager'][0]
keep={'FX_BlowAir','FX_CleanBubble','FX_WateDrop','FX_ShineStar','FX_DiggClean','FX_BlowWater','FX_TapWater'}
particles=dict(particles); particles['children']=[c for c in particles['children'] if c.get('name') in keep]
sounds=[o for o in main['objects'] if o.get('name')=='Managers'][0]['children'][0]
scene={"objects":[
 {"prefab":"prefabs/modes/catalogue.prefab.json","name":"Catalogue"},
 {"name":"Managers","children":[sounds]},
 {"name":"Templates","children":[{"prefab":"prefabs/stages/clean-tweezers.prefab.json","name":"CleanTweezers","active":False}]},
 {"name":"Canvas","rect":True,"components":[{"type":"Canvas"},{"type":"CanvasScaler","_referenceResolution":[1920,1080]},{"type":"UIManager"}],
  "children":[{"prefab":"prefabs/modes/stages.prefab.json","name":"Stages"},particles]},
 {"name":"EventSystem","components":[{"type":"EventSystem"}]},
 {"name":"Demo","components":[{"type":"CleanStageDemo","_template":"Templates/CleanTweezers","_relic":"Catalogue/Relics/Relic02"}]},
]}
open(os.path.join(CONTENT, 'scenes', 'clean-tweezers-demo.scene.json'),'w').write(json.dumps(scene,indent=1)+'\n')
