# The chapter chest window: the chests in a row with their thresholds, the
# rewards of the next chest, its target and the take button. Flat shapes in
# the panel files, as the hub's own panels.

from hub_panels import CLOSE_Y, DIM, GOLD, GREEN, PANEL, RED, TEXT, TITLE_Y, WELL, button, image, label, node, panel

CHEST = [0.78, 0.52, 0.24, 1]
BAND = [0.95, 0.78, 0.2, 1]


def layer_box_one():
    """One chest of the row: its frame, a chest of two shapes and a band,
    the chapter and the level within it."""
    chest = node("Chest", (110, 80), (0, 20), [image(CHEST)],
                 [node("Lid", (120, 26), (0, 34), [image([0.66, 0.42, 0.18, 1])]),
                  node("Band", (18, 80), (0, 0), [image(BAND)])])
    return {"name": "LayerBoxOne",
            "components": [{"type": "RectTransform",
                            "fields": {"anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "sizeDelta": [200, 240],
                                       "anchoredPosition": [0, 0]}},
                           {"type": "LayerBoxOneCtrl"}],
            "children": [node("Image_BG", (200, 240), (0, 0), [image(WELL)]), chest,
                         label("Text_Stage", (190, 36), (0, -60), 26, GOLD),
                         label("Text_Count", (190, 32), (0, -96), 24, TEXT)]}


def layer_reward_one():
    """One reward: its currency icon, the count and, for revives, a word."""
    return {"name": "LayerRewardOne",
            "components": [{"type": "RectTransform",
                            "fields": {"anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "sizeDelta": [140, 150],
                                       "anchoredPosition": [0, 0]}},
                           {"type": "LayerRewardOneCtrl"}],
            "children": [node("Frame", (130, 130), (0, 10), [image(PANEL)]),
                         node("Image_Icon", (90, 90), (0, 20), [image([1, 1, 1, 1])]),
                         label("Text_Content", (130, 36), (0, 20), 24, TEXT),
                         label("Text_Count", (130, 32), (0, -45), 26, TEXT)]}


def layer_box_panel():
    items = node("Items", (0, 0), (0, 0), anchor=(0, 0.5))
    items["components"][0]["fields"]["pivot"] = [0, 0.5]
    content = node("Content", (1100, 260), (0, 0), anchor=(0, 0.5), children=[items])
    content["components"][0]["fields"]["pivot"] = [0, 0.5]
    row = node("Row", (1100, 260), (0, 130), [{"type": "ScrollIntLayerBoxCtrl"}], [content])
    window = node("window", (1200, 720), (0, 0), [image(PANEL)], [
        label("Text_Title", (800, 70), (0, TITLE_Y), 44, GOLD),
        button("Button_Close", (90, 90), (550, CLOSE_Y), RED, "X", 40),
        row,
        label("Text_Condition", (900, 40), (0, -20), 28, TEXT),
        label("Text_RewardsContent", (600, 36), (0, -70), 26, DIM),
        label("Text_Rewards", (600, 36), (0, -70), 26, DIM),
        node("GoodsParent", (900, 150), (0, -160)),
        label("Text_Target", (900, 40), (0, -290), 28, DIM),
        button("Button_Get", (300, 90), (0, -290), GREEN, None,
               children=[label("Text_Get", (280, 80), (0, 0), 36)]),
        label("Text_Got", (900, 40), (0, -290), 30, GOLD)])
    children = [node("bg", stretch=True, comps=[image([0.06, 0.07, 0.1, 0.92])]), window]
    return panel("LayerBoxUIPanel", children, "LayerBoxUICtrl", (0, 0))


def chapter_chest_panels(out, dumps):
    out.put("UIPanel/LayerBoxUIPanel.json", dumps(layer_box_panel()))
    out.put("UIPanel/LayerBox/LayerBoxOne.json", dumps(layer_box_one()))
    out.put("UIPanel/LayerBox/LayerRewardOne.json", dumps(layer_reward_one()))
