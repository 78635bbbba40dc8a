# The event rooms' windows: the angel's and the demon's offers and the three
# wheels of fortune (first gold, reward, ad); and the battle achievements
# window with its row. Flat shapes over a dark shade.
from hub_panels import DIM, GOLD, TEXT, button, image, label, node, panel, text
from service_panels import GREEN, PANEL, RED, SHADE, wheel

ANGEL = [0.92, 0.88, 0.62, 1]
DEMON = [0.5, 0.16, 0.2, 1]
SKY = [0.3, 0.55, 0.85, 1]


def shade():
    return node("Image_BG", stretch=True, comps=[image(SHADE)])


def offer(name, pos, colour):
    """One option of the angel: a big button with the skill's icon and name."""
    return button(name, (300, 340), pos, colour, children=[
        node("image", (150, 150), (0, 50), [image([1, 1, 1, 1])]),
        label("text_content", (280, 80), (0, -100), 30)])


def angel_panel():
    children = [shade(),
                node("bg", (820, 560), (0, 0), [image(PANEL)]),
                label("texttitle", (760, 70), (0, 230), 46, GOLD),
                label("texttitle2", (760, 50), (0, 170), 28, DIM),
                offer("buttonok1", (-180, -60), SKY),
                offer("buttonok2", (180, -60), GREEN)]
    return panel("EventAngelUIPanel", children, "EventAngelUICtrl")


def demon_panel():
    children = [shade(),
                node("bg", (820, 600), (0, 0), [image(DEMON)]),
                label("texttitle", (760, 70), (0, 250), 46, GOLD),
                label("texttitle2", (760, 50), (0, 190), 28, DIM),
                node("image_1", (120, 120), (-200, 60), [image(RED)]),
                label("text_content1", (420, 60), (100, 60), 30),
                node("image_2", (120, 120), (-200, -90), [image([1, 1, 1, 1])]),
                label("text_content2", (420, 60), (100, -90), 30),
                button("buttonok", (240, 80), (-150, -230), GREEN, children=[label("textok", (220, 60), (0, 0), 30)]),
                button("buttoncancel", (240, 80), (150, -230), RED,
                       children=[label("textcancel", (220, 60), (0, 0), 30)])]
    return panel("EventDemonUIPanel", children, "EventDemonUICtrl")


def first_gold_panel():
    children = [shade(),
                label("Text_Title", (700, 60), (0, 300), 44, GOLD),
                wheel("mTurnCtrl", (0, 20)),
                button("Button_Start", (260, 90), (0, -270), GREEN,
                       children=[label("Text_Start", (240, 60), (0, 0), 34)])]
    return panel("EventFirstGoldUIPanel", children, "EventFirstGoldUICtrl")


def price():
    return node("mGoldCtrl", (160, 40), (0, -22), [{"type": "GoldTextCtrl"}],
                [node("Image", (36, 36), (-40, 0), [image([1, 1, 1, 1])]),
                 node("Text", (110, 40), (20, 0), [text("", 26, TEXT)])])


def reward_turn_panel():
    children = [shade(),
                label("Text_Title", (700, 60), (0, 300), 44, GOLD),
                wheel("mTurnCtrl", (0, 20)),
                button("Button_Start", (260, 90), (0, -270), GREEN,
                       children=[label("Text_Start", (240, 40), (0, 18), 30, value="GO"), price()]),
                button("Button_Close", (80, 80), (450, 300), RED, "X", 34)]
    return panel("EventRewardTurnUIPanel", children, "EventRewardTurnUICtrl")


def ad_turn_panel():
    children = [shade(),
                label("Text_Title", (700, 60), (0, 300), 44, GOLD),
                wheel("mTurnCtrl", (0, 20)),
                button("Button_Ad", (300, 90), (-80, -270), GREEN, children=[
                    node("Image_Ad", (50, 50), (-110, 0), [image([0.95, 0.95, 0.95, 1])]),
                    label("Text_Turn", (200, 60), (30, 0), 30)]),
                button("Button_Cancel", (160, 80), (200, -270), RED, "X", 30)]
    return panel("EventAdTurnTableUIPanel", children, "EventAdTurnTableUICtrl")


def achieve_row():
    """One challenge of the battle achievements list."""
    return {"name": "BattleAchieveOne",
            "components": [{"type": "RectTransform", "fields": {"anchorMin": [0.5, 1], "anchorMax": [0.5, 1],
                                                                 "sizeDelta": [640, 80], "anchoredPosition": [0, 0]}},
                           image([1, 1, 1, 1]), {"type": "ButtonCtrl", "fields": {"mType": 0}},
                           {"type": "BattleAchieveOneCtrl"}],
            "children": [label("Text_Content", (520, 60), (-40, 0), 28),
                         node("Image_Finish", (50, 50), (280, 0), [image(GREEN)])]}


def achieve_panel():
    content = node("Content", (660, 480), (0, 0), anchor=(0.5, 1),
                   comps=[{"type": "VerticalLayoutGroup", "fields": {"spacing": 10}}])
    content["components"][0]["fields"]["pivot"] = [0.5, 1]
    scroll = node("Scroll View", (680, 480), (0, -20), [image([0.11, 0.13, 0.18, 1]), {"type": "ScrollRect", "fields": {
        "content": "offset/Scroll View/Viewport/Content", "viewport": "offset/Scroll View/Viewport",
        "horizontal": False, "vertical": True}}],
                  [node("Viewport", (680, 480), (0, 0), [{"type": "RectMask2D"}], [content])])
    children = [shade(),
                node("bg", (760, 640), (0, 0), [image(PANEL)]),
                label("Text_Title", (600, 60), (0, 270), 40, GOLD, "Challenges"),
                scroll,
                node("copyitems", (0, 0), (0, 0), children=[achieve_row()]),
                button("Button_Close", (70, 70), (340, 280), RED, "X", 32)]
    return panel("BattleAchieveUIPanel", children, "BattleAchieveUICtrl")


def black_shop_panel():
    children = [shade(),
                node("bg", (820, 560), (0, 0), [image(PANEL)]),
                label("Text_Title", (760, 70), (0, 230), 46, GOLD),
                label("Text_Content", (760, 120), (0, 120), 28, DIM),
                node("offers", (760, 240), (0, -40)),
                button("Button_Close", (240, 80), (0, -220), RED, children=[label("Text_Close", (220, 60), (0, 0), 30)])]
    return panel("EventBlackShopUIPanel", children, "EventBlackShopUICtrl")


def event_panels(out, dumps):
    out.put("UIPanel/EventBlackShopUIPanel.json", dumps(black_shop_panel()))
    out.put("UIPanel/BattleAchieveUIPanel.json", dumps(achieve_panel()))
    out.put("UIPanel/BattleAchieveUI/BattleAchieveOne.json", dumps(achieve_row()))
    out.put("UIPanel/EventAngelUIPanel.json", dumps(angel_panel()))
    out.put("UIPanel/EventDemonUIPanel.json", dumps(demon_panel()))
    out.put("UIPanel/EventFirstGoldUIPanel.json", dumps(first_gold_panel()))
    out.put("UIPanel/EventRewardTurnUIPanel.json", dumps(reward_turn_panel()))
    out.put("UIPanel/EventAdTurnTableUIPanel.json", dumps(ad_turn_panel()))
