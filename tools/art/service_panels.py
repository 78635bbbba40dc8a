# The platform services' windows: the in-house video ad with its clip, the
# lucky wheel window with the ad wheel panel, the rating window and the
# purchase receipt window. Panels are flat shapes; the clip is a short run of
# still frames drawn here.
import math

from hub_panels import DIM, GOLD, TEXT, button, image, label, node, panel, text
from raster import Canvas

SHADE = [0, 0, 0, 0.72]
CLEAR = [0, 0, 0, 0]
PANEL = [0.16, 0.18, 0.24, 1]
DISC = [0.22, 0.25, 0.33, 1]
GREEN = [0.3, 0.7, 0.35, 1]
RED = [0.55, 0.25, 0.22, 1]
RING = [0.95, 0.78, 0.2, 1]
SLOT_COLOURS = [[0.85, 0.35, 0.3, 1], [0.3, 0.6, 0.85, 1], [0.45, 0.8, 0.4, 1],
                [0.8, 0.6, 0.25, 1], [0.6, 0.4, 0.8, 1], [0.35, 0.75, 0.75, 1]]

CLIP = "Video/AdInside"
CLIP_W, CLIP_H = 320, 180
CLIP_FRAMES = 20
CLIP_RATE = 4  # frames a second: a five-second clip


def clip_frame(i):
    """Frame i of the promotional clip: a small fleet crossing a night sky."""
    c = Canvas(CLIP_W, CLIP_H)
    t = i / CLIP_FRAMES
    c.rect(0, 0, CLIP_W, CLIP_H, (18, 24, 52, 255))
    c.rect(0, CLIP_H * 2 // 3, CLIP_W, CLIP_H // 3, (26, 58, 92, 255))
    for k in range(14):
        x = (k * 53 + 17) % CLIP_W
        y = (k * 29 + 11) % (CLIP_H // 2)
        c.circle(x, y, 1.5 if (k + i) % 3 else 2.5, (250, 240, 200, 255))
    for n in range(3):
        x = -40 + (CLIP_W + 80) * ((t + n * 0.28) % 1.0)
        y = CLIP_H * 2 // 3 - 6 - n * 14 + 3 * math.sin(2 * math.pi * (t * 2 + n / 3))
        hull = [(x - 22, y), (x + 22, y), (x + 14, y + 10), (x - 16, y + 10)]
        c.outlined_polygon(hull, (220, 90, 60, 255), (20, 20, 30, 255), 2)
        c.polygon([(x - 2, y - 26), (x - 2, y - 2), (x + 16, y - 4)], (240, 236, 220, 255))
        c.rect(x - 3, y - 28, 2, 28, (90, 70, 50, 255))
    # The call to act grows in over the last second.
    if i >= CLIP_FRAMES - CLIP_RATE:
        w = 60 + 25 * (i - (CLIP_FRAMES - CLIP_RATE))
        c.rect(CLIP_W / 2 - w / 2, 20, w, 36, (80, 190, 90, 255))
    return c


def clip(out, dumps):
    frames = []
    for i in range(CLIP_FRAMES):
        name = "%s/frame%02d" % (CLIP, i)
        out.png(name + ".png", CLIP_W, CLIP_H, clip_frame(i).pixels())
        frames.append(name)
    out.put(CLIP + "/clip.json", dumps({"frameRate": CLIP_RATE, "frames": frames}))


def ad_inside_panel():
    video = node("image", (1334, 750), (0, 0), [image([1, 1, 1, 1]),
                                                 {"type": "VideoPlayer", "fields": {"clip": CLIP + "/clip"}},
                                                 {"type": "AudioSource"}])
    ring = node("mTimeCtrl", (90, 90), (560, 290), [{"type": "AdInsideTimeCtrl"}],
                [node("Image_Back", (90, 90), (0, 0), [image([0, 0, 0, 0.55])]),
                 node("Image_Circle", (80, 80), (0, 0),
                      [image(RING, type=3, fillMethod=4, fillOrigin=2, fillAmount=1)]),
                 label("Text_Time", (80, 60), (0, 0), 40, TEXT)])
    children = [node("Image_BG", stretch=True, comps=[image([0, 0, 0, 1])]), video,
                node("Button_shadow", stretch=True, comps=[image(CLEAR), {"type": "ButtonCtrl", "fields": {"mType": 0}}]),
                ring]
    return panel("AdInsideUIPanel", children, "AdInsideUICtrl")


def wheel(name, pos):
    """A wheel: the disc "child" with six slots turned 60 degrees apart, and
    the pointer "arrow" above it."""
    slots = []
    for i in range(6):
        one = node("child", (110, 110), (0, 120), [image(SLOT_COLOURS[i])],
                   [node("Image_Icon", (64, 64), (0, 12), [image([1, 1, 1, 1])]),
                    label("Text_Value", (110, 36), (0, -34), 26, TEXT)])
        slot = node("item%d" % i, (0, 0), (0, 0), [{"type": "GameTurnTableOneCtrl"}], [one])
        slot["rotation"] = [0, 0, 60 * i]
        slots.append(slot)
    disc = node("child", (380, 380), (0, 0), [image(DISC)], slots)
    arrow = node("arrow", (40, 50), (0, 215), [image(GOLD)])
    return node(name, (380, 380), pos, [{"type": "GameTurnTableCtrl"}], [disc, arrow])


def ad_turn_panel(x):
    ad = button("Button_Ad", (300, 90), (0, 0), GREEN, children=[
        node("Image_Ad", (50, 50), (-100, 0), [image([0.95, 0.95, 0.95, 1])], [node("Image", (30, 30), (0, 0), [image(RED)])]),
        label("Text_Turn", (200, 60), (30, 0), 30, TEXT)])
    cancel = button("Button_Cancel", (220, 70), (0, 0), RED, "X", 30)
    return node("mAdTurnCtrl", (1334, 750), (x, 0), [{"type": "AdTurnTableCtrl"}],
                [label("Text_Title", (700, 60), (0, 300), 44, GOLD),
                 wheel("mTurnCtrl", (0, 20)),
                 node("adparent", (300, 90), (0, -270), children=[ad]),
                 node("closeparent", (220, 70), (450, -270), children=[cancel]),
                 label("Text_Last", (400, 40), (0, -330), 24, DIM)])


def turn_table_panel():
    parent = node("gameturnparent", (1334, 750), (0, 0), children=[
        label("Text_Title", (700, 60), (0, 300), 44, GOLD),
        wheel("mTurnCtrl", (0, 20)),
        ad_turn_panel(1334)])
    start = button("Button_Start", (260, 90), (0, -270), GREEN, children=[label("Text_Start", (240, 60), (0, 0), 34)])
    children = [node("Image_BG", stretch=True, comps=[image(SHADE)]), parent, start]
    return panel("GameTurnTableUIPanel", children, "GameTurnTableUICtrl")


def rate_panel():
    def choice(name, btn, colour, pos):
        return node(name, (260, 90), pos, [{"type": "Animator"}],
                    [button(btn, (260, 90), (0, 0), colour, children=[
                        node("fg", stretch=True, children=[node("Text", stretch=True, comps=[text("", 30)])])])])
    middle = node("Middle", (700, 400), (0, 0), [image(PANEL)], [
        node("Text_Title", (640, 120), (0, 90), [text("", 38, GOLD), {"type": "Animator"}]),
        choice("ok", "Button_ok", GREEN, (150, -110)),
        choice("cancel", "Button_Cancel", RED, (-150, -110))])
    return {"name": "RateUIPanel", "components": [{"type": "RectTransform", "fields": {
        "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0], "anchoredPosition": [0, 0]}}],
            "children": [node("Image_BG", stretch=True, comps=[image(SHADE)]), middle]}


def receipt_line():
    line = node("ReceiptLine", (820, 40), (0, 0), [text("", 18, TEXT, 0)], anchor=(0, 1))
    line["components"][0]["fields"]["pivot"] = [0, 1]
    return line


def receipt_panel():
    content = node("Content", (820, 0), (0, 0), anchor=(0.5, 1))
    content["components"][0]["fields"]["pivot"] = [0.5, 1]
    scroll = node("mScrollRect", (840, 400), (0, -40), [image([0.11, 0.13, 0.18, 1]), {"type": "ScrollRect", "fields": {
        "content": "offset/mScrollRect/Viewport/Content", "viewport": "offset/mScrollRect/Viewport",
        "horizontal": False, "vertical": True}}],
                  [node("Viewport", (840, 400), (0, 0), [{"type": "RectMask2D"}], [content])])
    children = [node("Button_Shadow", stretch=True, comps=[image(SHADE), {"type": "ButtonCtrl", "fields": {"mType": 0}}]),
                node("box", (900, 600), (0, 0), [image(PANEL)]),
                label("Text_Title", (700, 60), (0, 250), 36, GOLD),
                label("Text_ID", (800, 40), (0, 200), 24, DIM),
                node("Text_Receipt", (820, 40), (0, 0), [text("", 18, TEXT, 0)]),
                scroll,
                button("Button_Close", (70, 70), (410, 260), RED, "X", 32)]
    return panel("PurChaseOKUIPanel", children, "PurChaseOKUICtrl", (0, 0))


def login_panel():
    """The start-up screen: a backdrop and the looping clip with the title
    mark; nothing on it takes the pointer, so the hub underneath is live."""
    still = {}
    video = node("video", (640, 360), (0, 40), [image([1, 1, 1, 1], **still),
                                                {"type": "VideoPlayer", "fields": {"clip": CLIP + "/clip", "isLooping": True,
                                                                                  "playOnAwake": True}},
                                                {"type": "LoginVideoCtrl"}])
    login = node("loginobj", stretch=True, children=[
        video, node("Image_Splash1", (420, 60), (0, -220), [image(GOLD, **still)])])
    children = [node("Image_BG", stretch=True, comps=[image([0.07, 0.08, 0.12, 1], **still)]), login]
    p = panel("LoginUIPanel", children, "LoginUICtrl")
    p["children"][0]["components"].append({"type": "CanvasGroup", "fields": {"blocksRaycasts": False}})
    return p


def change_account_panel():
    children = [node("box", (720, 420), (0, 0), [image(PANEL)]),
                label("Text_Title", (640, 60), (0, 150), 40, GOLD),
                label("Text_Content", (640, 160), (0, 30), 28, TEXT),
                button("Button_Sure", (240, 80), (150, -130), GREEN, children=[label("Text_Sure", (220, 60), (0, 0), 30)]),
                button("Button_Refuse", (240, 80), (-150, -130), RED,
                       children=[label("Text_Refuse", (220, 60), (0, 0), 30)])]
    return panel("ChangeAccountUIPanel", children, "ChangeAccountUICtrl", (0, 0))


def service_panels(out, dumps):
    out.put("UIPanel/LoginUIPanel.json", dumps(login_panel()))
    out.put("UIPanel/ChangeAccountUIPanel.json", dumps(change_account_panel()))
    clip(out, dumps)
    out.put("UIPanel/AdInsideUIPanel.json", dumps(ad_inside_panel()))
    out.put("UIPanel/GameTurnTableUIPanel.json", dumps(turn_table_panel()))
    out.put("UIPanel/RateUIPanel.json", dumps(rate_panel()))
    out.put("UIPanel/PurChaseOKUI/ReceiptLine.json", dumps(receipt_line()))
    out.put("UIPanel/PurChaseOKUIPanel.json", dumps(receipt_panel()))
