# The meta screens' panels beside the hub: the activities window with its
# type pages and difficulty buttons. Flat shapes in the panel files, as the
# hub's own panels.

from hub_panels import CLOSE_Y, DIM, GOLD, TEXT, TITLE_Y, button, image, label, node, panel, rect, text

PANEL = [0.16, 0.18, 0.24, 1]
WELL = [0.11, 0.13, 0.18, 1]
GREEN = [0.3, 0.7, 0.35, 1]
RED = [0.55, 0.25, 0.22, 1]
ACTIVE_COLORS = [[0.45, 0.35, 0.7, 1], [0.3, 0.55, 0.8, 1], [0.8, 0.55, 0.25, 1], [0.35, 0.65, 0.5, 1]]


def active_page():
    """One activity type: a framed card with a mark, its name and the count."""
    return node("ActiveOne", (320, 260), (0, 0),
                [image(PANEL), {"type": "ButtonCtrl", "fields": {"mType": 100}}, {"type": "ActiveOneCtrl"}],
                [node("Frame", (300, 150), (0, 40), [image(WELL)],
                      [node("Image_Icon", (110, 110), (0, 0), [image(ACTIVE_COLORS[1])],
                            [node("m0", (60, 16), (0, 20), [image([0.95, 0.9, 0.7, 1])]),
                             node("m1", (16, 50), (0, -10), [image([0.95, 0.9, 0.7, 1])])])]),
                 label("Text_Name", (300, 40), (0, -62), 30, TEXT),
                 label("Text_Count", (300, 32), (0, -100), 24, DIM)])


def active_diff():
    """One difficulty: the level it opens at, its number, and the locked cover."""
    return node("ActiveDiff", (150, 170), (0, 0),
                [image([0.85, 0.45, 0.25, 1]), {"type": "ButtonCtrl", "fields": {"mType": 0}},
                 {"type": "ActiveDiffCtrl"}],
                [label("Text_Diff", (150, 40), (0, 40), 28, TEXT),
                 label("Text_Attack", (150, 30), (0, 0), 22, DIM),
                 label("Text_Unlock", (150, 30), (0, -40), 22, TEXT),
                 node("unlockobj", (120, 8), (0, -72), [image(GREEN)]),
                 node("lockobj", (150, 170), (0, 0), [image([0.1, 0.1, 0.12, 0.6])],
                      [node("Lock", (40, 44), (0, 10), [image([0.6, 0.6, 0.66, 1]), {
                          "type": "GrayColor", "fields": {"hueMaterial": "Materials/UIMaterial/GrayMaterial1"}}])])])


def active_pager():
    """The carousel of type pages: the pages side by side from the left of
    its content, the centred one grown."""
    pages = node("mScrollChild", (0, 0), (0, 0), anchor=(0, 0.5))
    pages["components"][0]["fields"]["pivot"] = [0, 0.5]
    content = node("Content", (1334, 300), (0, 0), anchor=(0, 0.5), children=[pages])
    content["components"][0]["fields"]["pivot"] = [0, 0.5]
    return node("mScrollInt", (1334, 300), (0, 110), [image([0, 0, 0, 0]), {"type": "ScrollIntActiveCtrl"}],
                [content])


def active_panel():
    # The floor pattern repeats over the backdrop at its own pixel size.
    pattern = node("Image_Pattern", stretch=True, comps=[{"type": "TiledImage", "fields": {
        "texture": "Game/Sprites/Map/floor", "color": [1, 1, 1, 0.06]}}])
    children = [node("bg", comps=[image([0.06, 0.07, 0.1, 0.94])], stretch=True, children=[pattern]),
                label("Title", (600, 60), (0, TITLE_Y), 44, GOLD, "Activities"),
                active_pager(),
                node("mInfoCtrl", (900, 200), (0, -200),
                     [image(WELL), {"type": "CanvasGroup"}, {"type": "ActiveInfoCtrl"}],
                     [node("diffparent", (900, 200), (0, 0))]),
                node("copyitems", (0, 0), (0, 0)),
                button("Button_Close", (90, 90), (600, CLOSE_Y), RED, "X", 40)]
    return panel("ActiveUIPanel", children, "ActiveUICtrl", (0, 0))


def achieve_reward():
    """A reward: the currency's mark and its amount, read from the left."""
    amount = node("Text", (110, 40), (30, 0), [text("", 26, GOLD, 3)])
    amount["components"][0]["fields"]["pivot"] = [0, 0.5]
    return {"name": "AchieveReward", "components": [rect((150, 40)), {"type": "GoldTextCtrl"}],
            "children": [node("Image", (30, 30), (0, 0), [image(GOLD)]), amount]}


def achieve_one():
    """One achievement: name and description on the left, rewards, then the
    progress bar, the collect button or the collected mark on the right."""
    fill = node("Fill", (196, 22), (0, 0), [image(GREEN)])
    fill["components"][0]["fields"]["pivot"] = [0, 0.5]
    fill["components"][0]["fields"]["anchoredPosition"] = [-98, 0]
    return node("AchieveOne", (820, 86), (0, 0), [image(PANEL), {"type": "CanvasGroup"}, {"type": "AchieveOneCtrl"}],
                [label("Text_Name", (300, 36), (-250, 20), 28, GOLD),
                 label("Text_Info", (460, 36), (-170, -20), 24, TEXT),
                 node("rewardparent", (0, 0), (160, 20)),
                 node("mProgressCtrl", (200, 26), (290, -20), [image(WELL), {"type": "ProgressCtrl"}],
                      [node("Slider", (200, 26), (0, 0), children=[fill]),
                       label("Text_Progress", (200, 26), (0, 0), 20, TEXT)]),
                 button("Button_Get", (180, 60), (300, -20), GREEN,
                        children=[label("Text_Get", (180, 60), (0, 0), 28, TEXT)]),
                 node("gotparent", (180, 60), (300, -20), [image([0.25, 0.27, 0.33, 1])],
                      [label("Mark", (180, 60), (0, 0), 26, DIM, "Done")])])


ACHIEVE_ROW = 92  # a row's height in a chapter page's list


def achieve_item():
    """A chapter's page: its list of achievements from the top."""
    content = node("Content", (820, 0), (0, 0), [
        {"type": "InfinityScrollGroup", "fields": {"scrollRect": "mInfinity", "cellSize": [820, ACHIEVE_ROW]}},
        {"type": "InfinityScrollContent"}], anchor=(0.5, 1))
    content["components"][0]["fields"]["pivot"] = [0.5, 1]
    scroll = node("mInfinity", (860, 540), (0, 0), [image([0, 0, 0, 0]), {"type": "ScrollRect", "fields": {
        "content": "mInfinity/Viewport/Content", "viewport": "mInfinity/Viewport", "horizontal": False,
        "vertical": True}}, {"type": "AchieveInfinity", "fields": {"infinity": "mInfinity/Viewport/Content"}}],
                  [node("Viewport", (860, 540), (0, 0), [{"type": "RectMask2D"}], [content])])
    return node("AchieveItem", (860, 560), (0, 0), [image(WELL), {"type": "AchieveItemCtrl"}], [scroll])


def achieve_pager():
    """The chapter pager: its pages side by side from the left of its
    content."""
    pages = node("mScrollChild", (0, 0), (0, 0), anchor=(0, 0.5))
    pages["components"][0]["fields"]["pivot"] = [0, 0.5]
    content = node("Content", (1100, 560), (0, 0), anchor=(0, 0.5), children=[pages])
    content["components"][0]["fields"]["pivot"] = [0, 0.5]
    return node("mScrollInt", (1100, 580), (0, -40), [image([0, 0, 0, 0]), {"type": "ScrollIntAchieveCtrl"}],
                [content])


def achieve_panel():
    children = [node("bg", comps=[image([0.06, 0.07, 0.1, 0.94])], stretch=True),
                label("Title", (600, 60), (0, TITLE_Y), 44, GOLD, "Achievements"),
                achieve_pager(),
                button("Button_Left", (70, 110), (-520, -20), [0.25, 0.28, 0.38, 1], "<", 44),
                button("Button_Right", (70, 110), (520, -20), [0.25, 0.28, 0.38, 1], ">", 44),
                node("copyitems", (0, 0), (0, 0)),
                button("Button_Close", (90, 90), (600, CLOSE_Y), RED, "X", 40)]
    return panel("AchieveUIPanel", children, "AchieveUICtrl", (0, 0))


def producter_panel():
    """The credits: three name rows on a card and the close button."""
    rows = [node("Row%d" % i, (560, 70), (0, 60 - 90 * i), [image(WELL), {"type": "ProducterOneCtrl"}],
                 [label("Text_Name", (540, 60), (0, 0), 34, TEXT)]) for i in range(3)]
    children = [node("bg", comps=[image([0.06, 0.07, 0.1, 0.8])], stretch=True),
                node("card", (640, 460), (0, 0), [image(PANEL)]),
                label("Title", (600, 60), (0, 170), 40, GOLD, "Credits"),
                node("mList", (560, 300), (0, 0), children=rows),
                button("Button_Close", (80, 80), (290, 200), RED, "X", 36)]
    return panel("ProducterUIPanel", children, "ProducterUICtrl", (0, 0))


def challenge_one():
    """One stop of the ladder: its number on a round mark and the connector
    to the next stop."""
    return node("ChallengeOne", (220, 120), (0, 0), [{"type": "ChallengeOneCtrl"}],
                [node("dots", (140, 10), (110, 0), [image(DIM)]),
                 node("mark", (90, 90), (0, 0), [image(ACTIVE_COLORS[2])]),
                 label("Text_ID", (90, 90), (0, 0), 40, TEXT)])


def challenge_condition_one():
    return node("ChallengeConditionOne", (480, 36), (0, 0), [{"type": "ChallengeConditionOneCtrl"}],
                [label("Text_Condition", (480, 36), (0, 0), 24, TEXT)])


def challenge_panel():
    conditions = node("mConditionUICtrl", (480, 120), (0, 20), [{"type": "ChallengeConditionUICtrl"}],
                      [node("child", (480, 80), (0, 0), children=[
                          label("Text_ConditionContent", (480, 36), (0, 40), 26, GOLD)])])
    info = node("mInfoCtrl", (620, 440), (0, 10), [image(PANEL), {"type": "ChallengeInfoCtrl"}],
                [label("Text_Title", (600, 56), (0, 180), 40, GOLD),
                 label("Text_SuccessContent", (240, 36), (-170, 120), 26, DIM),
                 label("Text_Success", (340, 36), (120, 120), 26, TEXT),
                 conditions,
                 label("Text_RewardContent", (240, 36), (-170, -95), 26, DIM),
                 node("Image_RewardIcon", (56, 56), (60, -95), [image(GOLD)]),
                 label("Text_RewardCount", (140, 36), (160, -95), 28, GOLD),
                 button("Button_Challenge", (260, 76), (0, -172), GREEN,
                        children=[label("Text_ChallengeButton", (260, 76), (0, 0), 32, TEXT)])])
    shadow = button("Button_Shadow", (0, 0), (0, 0), [0.06, 0.07, 0.1, 0.9])
    # The backdrop blurs what lies behind it, growing sharp-to-soft as it shows.
    shadow["components"][1]["fields"]["material"] = "Materials/UIMaterial/UIBlurMaterial"
    shadow["components"].append({"type": "UIBlur"})
    children = [shadow,
                label("Text_Title", (600, 56), (0, 265), 40, GOLD, "Challenges"),
                node("mScrollRect", (220, 140), (0, -285), [{"type": "ScrollRectBase"}],
                     [node("Content", (0, 0), (0, 0))]),
                info,
                node("copyitems", (0, 0), (0, 0)),
                button("Button_Close", (80, 80), (560, 255), RED, "X", 36)]
    children[0]["components"][0] = rect(stretch=True)
    return panel("ChallengeUIPanel", children, "ChallengeUICtrl", (0, 0))


def edge(name, anchor_min, anchor_max, size):
    """A bar along one edge of its parent, stretched along it."""
    r = rect(size)
    r["fields"]["anchorMin"] = list(anchor_min)
    r["fields"]["anchorMax"] = list(anchor_max)
    return {"name": name, "components": [r, image(GOLD)], "children": []}


def guide_pointer():
    """The tutorial pointer: a full-screen dimming mask with a hole, and over
    the target a frame (the container, sized like the target), the arrow on
    its upper edge and the ring effect."""
    arrow = node("arrow", (40, 70), (0, 0), [image(GOLD)],
                 [node("head", (70, 24), (0, 6), [image(GOLD)])])
    arrow["components"][0]["fields"]["pivot"] = [0.5, 0]
    frame = [edge("top", (0, 1), (1, 1), (0, 6)), edge("bottom", (0, 0), (1, 0), (0, 6)),
             edge("left", (0, 0), (0, 1), (6, 0)), edge("right", (1, 0), (1, 1), (6, 0))]
    ring = {"name": "Ring", "components": [rect((0, 0)), {"type": "ParticleSystem", "fields": {
        "main.startSize": 1.0, "main.playOnAwake": False, "emission.enabled": False}}], "children": []}
    effect = node("effect", (0, 0), (0, 0), children=[
        node("container", (200, 200), (0, 0), children=frame + [arrow]),
        node("particle", (0, 0), (0, 0), children=[ring])])
    mask = node("mask", stretch=True, comps=[{"type": "HighLightMask", "fields": {"color": [0, 0, 0, 0.62]}}])
    return {"name": "guide", "components": [rect(stretch=True), {"type": "GuideOneCtrl"}],
            "children": [mask, effect]}


def guide_nomask():
    """The guide's pointer without a mask: a frame sized like its target and
    the arrow on its upper edge; touches go through to the target."""
    arrow = node("arrow", (40, 70), (0, 0), [image(GOLD)], [node("head", (70, 24), (0, 6), [image(GOLD)])])
    arrow["components"][0]["fields"]["pivot"] = [0.5, 0]
    arrow["components"][0]["fields"]["anchorMin"] = [0.5, 1]
    arrow["components"][0]["fields"]["anchorMax"] = [0.5, 1]
    frame = [edge("top", (0, 1), (1, 1), (0, 6)), edge("bottom", (0, 0), (1, 0), (0, 6)),
             edge("left", (0, 0), (0, 1), (6, 0)), edge("right", (1, 0), (1, 1), (6, 0))]
    for part in frame + [arrow]:
        for c in part["components"]:
            if c["type"] == "Image":
                c.setdefault("fields", {})["raycastTarget"] = False
    return {"name": "guide_nomask", "components": [rect((200, 200)), {"type": "GuideNoMaskCtrl"}],
            "children": frame + [arrow]}


def guide_panel():
    return panel("GuideUIPanel", [], "GuideUICtrl", (0, 0))


def activity_panels(out, dumps):
    out.put("UIPanel/ProducterUIPanel.json", dumps(producter_panel()))
    out.put("UIPanel/AchieveUIPanel.json", dumps(achieve_panel()))
    out.put("UIPanel/AchieveUI/AchieveItem.json", dumps(achieve_item()))
    out.put("UIPanel/AchieveUI/AchieveOne.json", dumps(achieve_one()))
    out.put("UIPanel/AchieveUI/AchieveReward.json", dumps(achieve_reward()))
    out.put("UIPanel/ActiveUIPanel.json", dumps(active_panel()))
    out.put("UIPanel/ActiveUI/ActiveOne.json", dumps(active_page()))
    out.put("UIPanel/ActiveUI/ActiveDiff.json", dumps(active_diff()))
    out.put("UIPanel/ChallengeUIPanel.json", dumps(challenge_panel()))
    out.put("UIPanel/GuideUI/guide.json", dumps(guide_pointer()))
    out.put("UIPanel/GuideUI/guide_nomask.json", dumps(guide_nomask()))
    out.put("UIPanel/GuideUIPanel.json", dumps(guide_panel()))
    out.put("UIPanel/ChallengeUI/ChallengeOne.json", dumps(challenge_one()))
    out.put("UIPanel/ChallengeUI/ChallengeConditionOne.json", dumps(challenge_condition_one()))
