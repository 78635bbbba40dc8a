# The compiled battle HUDs of the side modes and their parts: the challenge
# HUD with its condition panel, the condition views and the overlay of a
# monster-hiding challenge; the match's battle panel with its revive
# countdown, its score panel with the tug-of-war bar and the opponent's info
# line, its result panel and its match-making panel. The HUDs take the
# chapter HUD's widgets as they are drawn in its own panel file.
import copy
import json
import os

from hub_panels import DIM, GOLD, TEXT, button, image, label, node, panel, rect

SHADE = [0, 0, 0, 0.72]
DARK = [0.08, 0.09, 0.12, 0.9]
ME = [0.3, 0.6, 0.95, 1]
OTHER = [0.9, 0.35, 0.3, 1]
LIGHT = [1, 0.95, 0.7, 1]
CHAPTER_HUD = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "content", "UIPanel", "BattleUI",
                           "BattleLevelPanel.json")


def hud_widgets():
    """The chapter HUD's widgets, the level bar lifted out of its slot so
    that the HUD controller finds it by name."""
    with open(CHAPTER_HUD, encoding="utf-8") as f:
        offset = json.load(f)["children"][0]
    out = []
    for child in offset["children"]:
        if child["name"] == "expslot":
            exp = copy.deepcopy(child["children"][0])
            exp["components"][0] = copy.deepcopy(child["components"][0])
            out.append(exp)
        elif child["name"] != "challenge_parent":
            out.append(copy.deepcopy(child))
    return out


def challenge_texts(name, pos):
    """A place for a challenge's own UI: its countdown line and two
    condition lines."""
    return node(name, (300, 100), pos, anchor=(0.5, 1), children=[
        label("Text_Value", (300, 50), (0, 0), 34, GOLD),
        node("Condition1", (300, 50), (0, 0), children=[label("Text_Value", (300, 50), (0, 0), 30)]),
        node("Condition2", (300, 50), (0, -44), children=[label("Text_Value", (300, 50), (0, 0), 30)])])


def achieve_panel():
    return node("achieve", (420, 60), (0, -200), [{"type": "BattleLevelAchieveCtrl"}], anchor=(0.5, 1), children=[
        node("child", (420, 60), (0, 0), [image(DARK)], active=False)])


def challenge_panel():
    children = hud_widgets() + [challenge_texts("challenge_parent", (0, -130)), challenge_texts("parent", (0, -130)),
                                achieve_panel()]
    return panel("BattleChallengePanel101", children, "BattleChallengeUICtrl101", size=(1334, 750), stretch=False)


def condition_view(cond_type):
    return {"name": "condition%d" % cond_type,
            "components": [rect((420, 60)), {"type": "BattleConditionUI%d" % cond_type}],
            "children": [label("Text_Content", (400, 50), (0, 0), 30)]}


def hide_overlay():
    """Four dark bands around a clear square that sits on the hero."""
    far = 3000
    clear = 360
    bands = [node("up", (far * 2, far), (0, (far + clear) / 2), [image(SHADE)]),
             node("down", (far * 2, far), (0, -(far + clear) / 2), [image(SHADE)]),
             node("left", (far, clear), (-(far + clear) / 2, 0), [image(SHADE)]),
             node("right", (far, clear), ((far + clear) / 2, 0), [image(SHADE)])]
    return {"name": "ChallengeHide", "components": [rect((clear, clear), anchor=(0, 0)), {"type": "ChallengeHideCtrl"}],
            "children": bands}


def dead_countdown():
    return node("mDeadCtrl", (1334, 750), (0, 0), [{"type": "BattleMatchDefenceTime_DeadCtrl"}], children=[
        node("child", (1334, 750), (0, 0), [image(SHADE)], active=False, children=[
            label("Text_DeadContent", (600, 60), (0, 60), 40, TEXT),
            label("Text_DeadTime", (300, 140), (0, -40), 110, GOLD)])])


def match_panel():
    children = hud_widgets() + [challenge_texts("challenge_parent", (0, -130)), dead_countdown()]
    return panel("BattleMatchDefenceTime", children, "BattleMatchDefenceTimeCtrl", size=(1334, 750), stretch=False)


def info_show():
    keys = [[0, 0], [0.25, 1]]
    return {"name": "Card_InfoShow", "length": 0.25, "wrapMode": 0,
            "channels": [{"property": "localScale.y", "keys": keys}]}


def bar_part(name, width, color, pivot_x):
    part = node(name, (width, 24), (0, 0), [image(color)], anchor=(pivot_x, 0.5))
    part["components"][0]["fields"]["pivot"] = [pivot_x, 0.5]
    return part


def match_condition_panel():
    """The score panel: the time, both names and scores, the bar split
    between the two scores with its marker, and the opponent's info line."""
    bar = node("Progress_BG", (600, 28), (0, -70), [image(DARK)], children=[
        bar_part("Progress_Me", 300, ME, 0), bar_part("Progress_Other", 300, OTHER, 1),
        node("Progress_Light", (10, 36), (0, 0), [image(LIGHT)])])
    info = node("mInfoCtrl", (400, 50), (0, -120), [
        {"type": "Animation", "fields": {"clips": [info_show()], "playAutomatically": False}},
        {"type": "BattleMatchDefenceTime_InfoCtrl"}], children=[
        label("Text_Content", (200, 44), (0, 0), 28), node("Image_Icon", (44, 44), (0, 0), [image(TEXT)])])
    children = [label("Text_Time", (200, 50), (0, -24), 36, GOLD),
                label("Text_Me_Name", (240, 40), (-200, -30), 28, ME, "Me"),
                label("Text_Me_Score", (160, 40), (-340, -70), 30, TEXT, "0"),
                label("Text_Other_Name", (240, 40), (200, -30), 28, OTHER, "Rival"),
                label("Text_Other_Score", (160, 40), (340, -70), 30, TEXT, "0"), bar, info]
    return {"name": "BattleMatchDefenceTime_Condition",
            "components": [rect((800, 160), anchor=(0.5, 1)), {"type": "BattleMatchDefenceTime_ConditionCtrl"}],
            "children": [node("shade", (800, 160), (0, -80), [image(SHADE)])] + children}


def layered_title(name, size, pos, font, value):
    """A title of three stacked texts: the gradient top layer over its
    outlined middle layer over its shadow."""
    def layer(layer_name, comps, y):
        return node(layer_name, size, (0, y), [{"type": "Text", "fields": {"text": value, "fontSize": font,
                                                                           "color": list(TEXT), "alignment": 4}}] +
                    comps)
    return node(name, size, pos, [{"type": "TextColorCtrl"}], children=[
        layer("Text_Shadow", [], -font / 5), layer("Text_Middle", [{"type": "OutLineZek"}], -font / 10),
        layer("Text_Top", [{"type": "TextColorZek"}, {"type": "OutLineZek"}], 0)])


def match_result_panel():
    hint = node("mCloseCtrl", (1334, 750), (0, 0), [{"type": "TapToCloseCtrl"}], children=[
        node("child", (1334, 750), (0, 0), children=[
            node("Button_Close", (1334, 750), (0, 0), [image([0, 0, 0, 0]), {"type": "Button"}]),
            label("Text_Content", (600, 50), (0, -180), 30, DIM, "Tap to close")])])
    children = [node("bg", (800, 500), (0, 0), [image([0.16, 0.18, 0.24, 1])]),
                layered_title("Title", (700, 80), (0, 170), 48, "Match over"),
                label("Text_Result", (700, 80), (0, 40), 56, GOLD), hint]
    return panel("GameOverMatchDefenceTime", children, "GameOverMatchDefenceTimeCtrl", size=(800, 500), stretch=False)


def match_making_panel():
    match = button("Button_Match", (300, 100), (0, 0), ME, children=[label("Text_Match", (280, 80), (0, 0), 36)])
    looking = node("match_obj", (500, 60), (0, 120), active=False, children=[
        label("Text", (500, 60), (0, 0), 32, DIM, "...")])
    buttons = node("buttons", (300, 100), (0, 0), anchor=(0.5, 0), children=[match])
    return panel("MatchDefenceTimeUIPanel", [node("Image_BG", stretch=True, comps=[image(SHADE)]), looking, buttons],
                 "MatchDefenceTimeUICtrl")


def battle_panels(out, dumps):
    out.put("UIPanel/BattleUI/BattleChallengePanel101.json", dumps(challenge_panel()))
    for cond_type in (1001, 1002):
        out.put("UIPanel/BattleUI/condition/condition%d.json" % cond_type, dumps(condition_view(cond_type)))
    out.put("UIPanel/BattleUI/ChallengeHide.json", dumps(hide_overlay()))
    out.put("UIPanel/BattleUI/BattleMatchDefenceTime.json", dumps(match_panel()))
    out.put("UIPanel/BattleUI/BattleMatchDefenceTime_Condition.json", dumps(match_condition_panel()))
    out.put("UIPanel/GameOverUI/GameOverMatchDefenceTime.json", dumps(match_result_panel()))
    out.put("UIPanel/MatchDefenceTimeUIPanel.json", dumps(match_making_panel()))
