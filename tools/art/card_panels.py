# The cards window with its tiles, information bubble and draw box, the
# card level-up window with its attribute lines, and the idle harvest
# window with its grid. Flat shapes in the panel files, as the hub's own
# panels; the tile's pictures come from the "cardui" atlas.

from battle_panels import info_show
from hub_panels import CLOSE_Y, DIM, GOLD, TEXT, TITLE_Y, button, image, label, node, panel, text

PANEL = [0.16, 0.18, 0.24, 1]
WELL = [0.11, 0.13, 0.18, 1]
GREEN = [0.3, 0.62, 0.32, 1]
RED = [0.55, 0.25, 0.22, 1]
SHADE = [0, 0, 0, 0.6]


def card_one():
    """A card tile: quality frame, picture or locked picture, level line and name."""
    return node("CardOne", (160, 220), (0, 0), [{"type": "CanvasGroup"}, {"type": "CardOneCtrl"}],
                [node("Image_Quality", (150, 150), (0, 25), [image([1, 1, 1, 1])]),
                 node("Image_Icon", (120, 120), (0, 25), [image([1, 1, 1, 1])]),
                 node("Image_Unknow", (140, 140), (0, 25), [image([1, 1, 1, 1])]),
                 label("Text_LevelContent", (60, 30), (-30, -70), 22, DIM, "Level"),
                 label("Text_Level", (80, 30), (30, -70), 24, TEXT),
                 label("Text_Name", (200, 30), (0, -100), 22, TEXT),
                 node("button", (160, 220), (0, 0), [image([0, 0, 0, 0]), {"type": "ButtonCtrl", "fields": {"mType": 0}}])])


def card_info():
    """The bubble over a tapped tile: its box with the name and what the card gives."""
    box = node("bgparent", (420, 150), (0, 0), [image([0.1, 0.11, 0.15, 0.96])],
               [label("Text_Name", (400, 40), (0, 45), 28, GOLD),
                label("Text_Info", (400, 80), (0, -20), 22, TEXT),
                node("left", (2, 2), (-210, 0)), node("right", (2, 2), (210, 0)),
                node("arrowparent", (30, 16), (0, -83), [image([0.1, 0.11, 0.15, 0.96])])])
    # The bubble opens with the same unfolding as the match panel's
    # condition box ("Card_InfoShow"), which its controller plays.
    opening = {"type": "Animation", "fields": {"clips": [info_show()], "playAutomatically": False}}
    return node("mInfoCtrl", (0, 0), (0, 0), [opening, {"type": "CardInfoCtrl"}],
                [node("child", (0, 0), (0, 0), children=[box], active=False)])


def card_upgrade():
    """The draw box: the draw count, the draw button with its price, or the level notice."""
    price = node("mGoldCtrl", (160, 40), (0, -18), [{"type": "GoldTextCtrl"}],
                 [node("Image", (34, 34), (-50, 0), [image(GOLD)]),
                  label("Text", (110, 40), (20, 0), 26)])
    draw = node("Button_Upgrade", (260, 100), (0, -20),
                [image([0.85, 0.45, 0.25, 1]), {"type": "ButtonCtrl", "fields": {"mType": 0}}],
                [label("Text_UpgradeContent", (240, 40), (0, 22), 30, TEXT), price])
    notice = node("mLevelLimitCtrl", (600, 50), (0, -20), [{"type": "CardUILevelLimitCtrl"}],
                  [node("child", (600, 50), (0, 0), children=[
                      label("Text_Info1", (200, 40), (-130, 0), 26, DIM),
                      node("levelrect", (60, 44), (0, 0), [image([0.3, 0.55, 0.8, 1])],
                           [label("Text_Level", (60, 44), (0, 0), 28, TEXT)]),
                      label("Text_Info2", (200, 40), (130, 0), 26, DIM)])])
    return node("mUpgradeCtrl", (700, 180), (0, -230), [image(WELL), {"type": "CardUpgradeCtrl"}],
                [label("Text_UpgradeCount", (600, 40), (0, 55), 26, DIM), draw, notice])


def card_pager():
    """The carousel of card tiles: the tiles side by side from the left of
    its content, the centred one grown."""
    tiles = node("mScrollChild", (0, 0), (0, 0), anchor=(0, 0.5))
    tiles["components"][0]["fields"]["pivot"] = [0, 0.5]
    content = node("Content", (1200, 340), (0, 0), anchor=(0, 0.5), children=[tiles])
    content["components"][0]["fields"]["pivot"] = [0, 0.5]
    return node("mScrollInt", (1200, 340), (0, 80), [image([0, 0, 0, 0]), {"type": "ScrollIntCardCtrl"}], [content])


# How many kinds of battle card the strip can show: one button each.
BATTLE_CARDS = 7


def card_wear():
    """The battle cards the player owns, one toggle each: a worn card comes
    into every run (three at most), the others wait in the bag."""
    buttons = [button("Card%d" % i, (150, 46), (-480 + 160 * i, 0), PANEL, "", 20) for i in range(BATTLE_CARDS)]
    return node("mWearCtrl", (1160, 56), (0, -112), [image(WELL), {"type": "CardWearCtrl"}],
                [label("Text_Hint", (1100, 20), (0, 40), 18, DIM)] + buttons)


def card_panel():
    children = [node("bg", comps=[image([0.06, 0.07, 0.1, 0.94])], stretch=True),
                label("Title", (600, 60), (0, TITLE_Y), 44, GOLD, "Cards"),
                card_pager(),
                card_wear(),
                card_upgrade(),
                card_info(),
                button("Button_Close", (90, 90), (600, CLOSE_Y), RED, "X", 40)]
    return panel("CardUIPanel", children, "CardUICtrl", (0, 0))


def attribute_one():
    """A before-and-after line: the attribute, its old value, the arrow, the new value."""
    return node("AttributeOne", (700, 60), (0, 0), [image(PANEL), {"type": "CardLevelUpAttCtrl"}],
                [label("Text_Name", (260, 50), (-210, 0), 28, TEXT),
                 label("Text_Before", (160, 50), (30, 0), 28, DIM),
                 node("Image_Arrow", (50, 24), (140, 0), [image(GREEN)]),
                 label("Text_After", (160, 50), (250, 0), 28, GOLD)])


def attribute_unlock():
    """An unlock line: what the new card gives."""
    return node("AttributeUnLock", (700, 60), (0, 0), [image(PANEL), {"type": "CardLevelUpAtt2Ctrl"}],
                [label("Text_Value", (680, 50), (0, 0), 30, GOLD)])


def card_level_up_panel():
    children = [node("bg", comps=[image([0.04, 0.05, 0.07, 0.92])], stretch=True),
                node("title", (0, 0), (0, 170), children=[label("Text_CardName", (600, 60), (0, 0), 44, GOLD)]),
                node("CardParent", (0, 0), (0, 0)),
                node("AttributeParent", (0, 0), (0, -90)),
                node("TapToClose", stretch=True, comps=[{"type": "TapToCloseCtrl"}],
                     children=[node("child", stretch=True, children=[
                         node("Button_Close", stretch=True, comps=[image([0, 0, 0, 0]), {"type": "Button"}]),
                         label("Text_Content", (600, 50), (0, -330), 26)])])]
    return panel("CardLevelUpUIPanel", children, "CardLevelUpUICtrl", (0, 0))


def card_panels(out, dumps):
    out.put("UIPanel/CardUI/CardOne.json", dumps(card_one()))
    out.put("UIPanel/CardUIPanel.json", dumps(card_panel()))
    out.put("UIPanel/CardLevelUpUI/AttributeOne.json", dumps(attribute_one()))
    out.put("UIPanel/CardLevelUpUI/AttributeUnLock.json", dumps(attribute_unlock()))
    out.put("UIPanel/CardLevelUpUIPanel.json", dumps(card_level_up_panel()))


def harvest_panel():
    """The idle harvest window: title, gold rate, material line, time line,
    the grid of gathered items and the collect button."""
    content = node("Content", (860, 280), (0, 0), anchor=(0.5, 1))
    content["components"][0]["fields"]["pivot"] = [0.5, 1]
    scroll = node("mScrollRect", (860, 290), (0, 10), [image(WELL), {"type": "ScrollRect", "fields": {
        "content": "offset/mScrollRect/Viewport/Content", "viewport": "offset/mScrollRect/Viewport",
        "horizontal": False, "vertical": True}}],
                  [node("Viewport", (860, 290), (0, 0), [{"type": "RectMask2D"}], [content])])
    harvest = node("Button_Harvest", (320, 110), (0, -250),
                   [image(GREEN), {"type": "ButtonCtrl", "fields": {"mType": 0}}],
                   [label("Text_reward1", (300, 50), (0, 24), 35, TEXT), label("Text_reward2", (300, 36), (0, -16), 26, TEXT)])
    children = [node("Button_Shadow", stretch=True, comps=[image(SHADE), {"type": "ButtonCtrl", "fields": {"mType": 0}}]),
                node("box", (940, 640), (0, 0), [image(PANEL)]),
                label("mTitleCtrl", (600, 60), (0, 280), 44, GOLD),
                label("Text_Gold", (400, 40), (-200, 220), 30, GOLD),
                label("Text_EquipExp", (440, 40), (200, 220), 24, DIM),
                label("mUILineCtrl", (600, 36), (0, 175), 26, TEXT),
                scroll,
                harvest,
                button("Button_Close", (80, 80), (430, 280), RED, "X", 36)]
    return panel("AdHarvestUIPanel", children, "AdHarvestUICtrl", (0, 0))


def harvest_panels(out, dumps):
    out.put("UIPanel/AdHarvestUIPanel.json", dumps(harvest_panel()))
