# The in-run mini-game windows: the material mode's chest wheel and the cup
# game. Panels are flat shapes like the lucky wheel's.
from hub_panels import DIM, GOLD, button, image, label, node, panel, rect
import service_panels

SHADE = [0, 0, 0, 0.72]
GREEN = [0.3, 0.7, 0.35, 1]
CUP = [0.78, 0.32, 0.22, 1]
CUP_RIM = [0.93, 0.55, 0.3, 1]
BALL = [0.95, 0.92, 0.35, 1]
SHADOW = [0, 0, 0, 0.45]
TABLE = [0.2, 0.3, 0.25, 1]
CUP_X = (-260, 0, 260)  # cup 1 stands where the ball starts each try


def chest_wheel_panel():
    """The chest wheel: its wheel, title and start button; the wheel's slots
    carry the chest wheel's own slot controller."""
    wheel = service_panels.wheel("mTurnCtrl", (0, 20))
    wheel["components"][1] = {"type": "EventChest1TurnCtrl"}
    for slot in wheel["children"][0]["children"]:
        slot["components"][1] = {"type": "EventChest1OneCtrl"}
    start = button("Button_Start", (260, 90), (0, -270), GREEN, children=[label("Text_Start", (240, 60), (0, 0), 34,
                                                                                value="Spin")])
    children = [node("Image_BG", stretch=True, comps=[image(SHADE)]),
                label("Text_Title", (700, 60), (0, 300), 44, GOLD, "Chest Wheel"), wheel, start]
    return panel("EventChest1UIPanel", children, "EventChest1UICtrl")


def cup_wobble():
    keys = [[0, 0], [0.15, 7], [0.45, -7], [0.6, 0]]
    return {"name": "CupRotate", "length": 0.6, "wrapMode": 2,
            "channels": [{"property": "localEulerAngles.z", "keys": keys}]}


def cup(i):
    body = node("cup", (130, 150), (0, 0), [image(CUP), {"type": "ButtonCtrl", "fields": {"mType": 0}}],
                [node("rim", (150, 24), (0, -70), [image(CUP_RIM)]),
                 node("band", (130, 18), (0, 20), [image(CUP_RIM)])])
    anim = {"type": "Animation", "fields": {"clips": [cup_wobble()], "playAutomatically": False}}
    return node(str(i), (130, 150), (CUP_X[i], 0), [anim], [body])


def cup_game_panel():
    """Three cups on a table over their shadows, the ball between them, the
    title with the tries left above. The controller sits on the root."""
    shadows = [node("shadow%d" % i, (150, 36), (CUP_X[i], -92), [image(SHADOW)]) for i in range(3)]
    ball = node("sieve", (56, 56), (0, 0), [image(BALL)])
    three = node("three", (900, 400), (0, -90), children=shadows + [ball] + [cup(i) for i in range(3)])
    table = node("table", (1000, 140), (0, -200), [image(TABLE)])
    title = node("Title", (800, 140), (0, 290), children=[
        label("Text_Content", (800, 70), (0, 30), 48, GOLD),
        label("Text_Content_Count", (600, 50), (0, -40), 32, DIM)])
    body = node("child", (1334, 750), (0, 0), children=[table, three])
    return {"name": "GameThreeUIPanel",
            "components": [rect(stretch=True), {"type": "GameThreeUICtrl"}],
            "children": [node("Image_BG", stretch=True, comps=[image(SHADE)]), body, title]}


def wheel_panels(out, dumps):
    out.put("UIPanel/EventChest1UIPanel.json", dumps(chest_wheel_panel()))
    out.put("UIPanel/GameThreeUIPanel.json", dumps(cup_game_panel()))
