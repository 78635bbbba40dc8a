# The intro cut-scene's five scenes: a canvas each, with a painted backdrop
# of flat shapes, a caption, the continue tap, the screen tap that reveals
# the skip button, and the scene animation that pauses for a tap halfway
# and ends the scene. Flat shapes in the scene files, as the hub's panels.

from hub_panels import GOLD, TEXT, image, label, node, text

SKIES = [[0.16, 0.2, 0.34, 1], [0.22, 0.14, 0.26, 1], [0.1, 0.22, 0.2, 1], [0.3, 0.16, 0.12, 1],
         [0.12, 0.12, 0.18, 1]]
CAPTIONS = [
    ("Beneath the old keep lie halls no one has walked for an age.",
     "Tonight a light burns in them again."),
    ("Something has woken in the lower rooms.", "The villagers hear it scratch at the stones."),
    ("One hero takes up the bow the elders kept.", "Every room cleared brings the light closer."),
    ("The walls shift. The doors seal behind.", "Only forward, room by room."),
    ("Walk in. Fire true. Come back stronger.", "The halls are waiting."),
]
# Seconds into the scene animation: the pause for a tap, then the end.
WAIT_AT, END_AT = 1.2, 2.4


def stretch(name, comps, children=(), active=True):
    return node(name, comps=comps, children=children, stretch=True, active=active)


def backdrop(n):
    """Hills, a keep and a moon in the scene's colours."""
    sky = SKIES[n - 1]
    ground = [sky[0] * 0.6, sky[1] * 0.6, sky[2] * 0.6, 1]
    return [stretch("sky", [image(sky)]),
            node("moon", (120, 120), (420, 210), [image([0.95, 0.9, 0.7, 1])]),
            node("keep", (260, 300), (-60 * (n - 3), 30), [image([0.08, 0.08, 0.12, 1])],
                 [node("door", (70, 110), (0, -95), [image([0.95, 0.7, 0.3, 0.9 if n > 1 else 0.4])])]),
            node("ground", (1600, 220), (0, -290), [image(ground)])]


def scene(n):
    first, second = CAPTIONS[n - 1]
    kids = backdrop(n) + [
        label("caption1", (1100, 50), (0, -190), 32, TEXT, first),
        label("caption2", (1100, 50), (0, -240), 32, GOLD, second),
        stretch("maskButton", [image([0, 0, 0, 0]), {"type": "ButtonCtrl", "fields": {"mType": 0}}]),
        node("Button", (1334, 560), (0, -40), [image([0, 0, 0, 0]), {"type": "ButtonCtrl", "fields": {"mType": 0}}]),
        node("skipButton", (160, 64), (560, 320), [image([0.2, 0.22, 0.3, 0.9]),
                                                   {"type": "ButtonCtrl", "fields": {"mType": 0}}],
             [node("Text", stretch=True, comps=[text("Skip", 30)])]),
    ]
    return {"name": "scene%d" % n,
            "components": [{"type": "Canvas", "fields": {"sortingOrder": 50, "scaleMode": 0}},
                           {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1],
                                                                "sizeDelta": [0, 0]}},
                           {"type": "Animator", "fields": {"controller": "Game/cutscene/CutScene", "updateMode": 2}},
                           {"type": "CutSceneCtrl"}],
            "children": kids}


def controller():
    return {"name": "CutScene",
            "clips": [{"name": "Scene", "length": END_AT,
                       "events": [{"time": WAIT_AT, "functionName": "waitClick"},
                                  {"time": END_AT, "functionName": "cutSceneEnd"}]}],
            "parameters": [],
            "layers": [{"name": "Base Layer", "defaultState": "Scene",
                        "states": [{"name": "Scene", "clip": "Scene"}]}]}


def cutscene_panels(out, dumps):
    out.put("Game/cutscene/CutScene.json", dumps(controller()))
    for n in range(1, 6):
        out.put("Game/cutscene/scene%d.json" % n, dumps(scene(n)))
