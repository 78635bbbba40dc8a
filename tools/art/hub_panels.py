# The hub's panels: the main menu with its pager and bottom bar, the five
# page panels, the chapter items and their art, the level-up window and the
# chapter list window. Every picture is made of flat shapes in the panel
# files themselves.

TEXT = [0.95, 0.93, 0.86, 1]
DIM = [0.62, 0.66, 0.74, 1]
GOLD = [0.95, 0.78, 0.2, 1]

# The currency bar stays over the hub's full-screen windows: its 60 units at
# the top of the 750-unit canvas take every click there, so a window's title
# and close button sit below it.
BAR_BOTTOM = 375 - 60
TITLE_Y = BAR_BOTTOM - 35
CLOSE_Y = BAR_BOTTOM - 50


def rect(size=(0, 0), pos=(0, 0), stretch=False, anchor=(0.5, 0.5)):
    a = [0, 0] if stretch else list(anchor)
    b = [1, 1] if stretch else list(anchor)
    return {"type": "RectTransform",
            "fields": {"anchorMin": a, "anchorMax": b, "sizeDelta": list(size), "anchoredPosition": list(pos)}}


def node(name, size=(0, 0), pos=(0, 0), comps=(), children=(), stretch=False, anchor=(0.5, 0.5), active=True):
    n = {"name": name, "components": [rect(size, pos, stretch, anchor)] + list(comps), "children": list(children)}
    if not active:
        n["active"] = False
    return n


def image(color, **fields):
    f = {"color": list(color)}
    f.update(fields)
    return {"type": "Image", "fields": f}


def text(value="", size=30, color=TEXT, alignment=4):
    return {"type": "Text", "fields": {"text": value, "fontSize": size, "color": list(color), "alignment": alignment}}


def label(name, size, pos, font=30, color=TEXT, value=""):
    return node(name, size, pos, [text(value, font, color)])


def button(name, size, pos, color, caption=None, font=32, children=()):
    kids = list(children)
    if caption is not None:
        kids.append(node("Text", stretch=True, comps=[text(caption, font)]))
    return node(name, size, pos, [image(color), {"type": "ButtonCtrl", "fields": {"mType": 0}}], kids)


def panel(name, children, ctrl=None, size=(0, 0), stretch=True):
    comps = [{"type": ctrl}] if ctrl else []
    return {"name": name, "components": [rect(stretch=True)],
            "children": [node("offset", size, comps=comps, children=children, stretch=stretch)]}


# A red-dot node: the badge is made from the shared badge template under its
# "child" when first shown.
def badge():
    return node("RedNode", (40, 40), (40, 45), [{"type": "RedNodeCtrl"}], [node("child", (40, 40), (0, 0))])


TAB_COLORS = [[0.55, 0.4, 0.75, 1], [0.3, 0.55, 0.8, 1], [0.85, 0.45, 0.25, 1], [0.35, 0.65, 0.45, 1],
              [0.5, 0.5, 0.58, 1]]
# Each tab's mark: a few flat shapes (size, position, colour).
TAB_MARKS = [
    [((44, 34), (0, -4), [0.95, 0.8, 0.35, 1]), ((50, 10), (0, 16), [0.98, 0.9, 0.55, 1])],
    [((16, 52), (0, 0), [0.9, 0.9, 0.95, 1]), ((40, 8), (0, -10), [0.95, 0.8, 0.35, 1])],
    [((12, 56), (-8, 0), [0.95, 0.93, 0.86, 1]), ((12, 56), (8, 0), [0.95, 0.93, 0.86, 1]),
     ((44, 8), (0, -12), [0.95, 0.78, 0.2, 1])],
    [((40, 40), (0, 0), [0.6, 0.9, 0.6, 1]), ((16, 16), (0, 0), [0.2, 0.45, 0.3, 1])],
    [((44, 44), (0, 0), [0.85, 0.86, 0.9, 1]), ((20, 20), (0, 0), [0.35, 0.35, 0.42, 1])],
]


def tab(i):
    marks = [node("m%d" % k, s, p, [image(c)]) for k, (s, p, c) in enumerate(TAB_MARKS[i])]
    fg = [node("Image", (60, 60), (0, 14), children=marks), label("Text", (220, 36), (0, -38), 24)]
    if i != 2:
        fg.append(node("Lock", (40, 40), (0, 14), [image([0.2, 0.2, 0.24, 1])], active=False))
    fg.append(badge())
    btn = node("Button", (120, 130), (0, 0), [image(TAB_COLORS[i]), {"type": "ButtonCtrl", "fields": {"mType": 100}}],
               [node("fg", (120, 130), children=fg)])
    return node("Button_%d" % i, (120, 130), (0, 0), children=[node("child", children=[node("child", children=[btn])])])


def main_panel():
    pager = node("Pager", stretch=True, comps=[image([0, 0, 0, 0]), {"type": "ScrollRectBase"}],
                 children=[node("Content", (1334, 750), (0, 0), anchor=(0.5, 0.5))])
    down = node("Down", (1334, 150), (0, 0), [{"type": "MainDownCtrl"}], anchor=(0.5, 0),
                children=[node("Bottom", (1334, 150), (0, 0), [image([0.08, 0.09, 0.13, 1])]),
                          node("Front", (240, 140), (0, 0), [image([0.98, 0.9, 0.55, 1])])] +
                [tab(i) for i in range(5)])
    # The bar's rect is anchored on the bottom edge with its centre 75 up.
    down["components"][0]["fields"]["pivot"] = [0.5, 0]
    return {"name": "MainUIPanel", "components": [rect(stretch=True)],
            "children": [node("bg", stretch=True, comps=[image([0.1, 0.12, 0.18, 1]), {"type": "UIWidthScaler"}]),
                         node("glow", (1100, 420), (0, 60), [image([0.14, 0.17, 0.26, 1]),
                                                             {"type": "AdeptContentForUIBg"}]),
                         pager, down]}


def soon_page(name, title):
    return {"name": name, "components": [rect((1334, 750))],
            "children": [node("page", (1334, 750), comps=[{"type": "MainUIPage3Ctrl"}],
                              children=[label("Title", (800, 80), (0, 230), 48, value=title),
                                        node("card", (520, 300), (0, 20), [image([0.16, 0.19, 0.28, 1])]),
                                        label("Text_Soon", (700, 60), (0, 20), 40, DIM)])]}


def settings_page():
    return {"name": "4", "components": [rect((1334, 750))],
            "children": [node("page", (1334, 750), comps=[{"type": "MainUIPage4Ctrl"}],
                              children=[node("titleparent", (800, 80), (0, 230),
                                             children=[label("Text_Setting", (800, 80), (0, 0), 48)]),
                                        node("window", (700, 260), (0, 20), [image([0.16, 0.19, 0.28, 1])],
                                             [label("Text_UserID", (640, 50), (0, 50), 30),
                                              label("Text_Version", (640, 50), (0, -30), 30, DIM),
                                              button("Button_Setting", (300, 70), (0, -100), [0.3, 0.55, 0.8, 1],
                                                     "Settings", 30),
                                              # The tuning window's button, shown under the developer
                                              # setting only.
                                              dict(button("Button_Tuning", (300, 60), (0, -180),
                                                          [0.35, 0.35, 0.42, 1], "Tuning", 28), active=False)])])]}


def battle_page():
    chapters = node("Chapters", (560, 330), (0, 90), [image([0, 0, 0, 0]), {"type": "ScrollRectBase"},
                                                      {"type": "MainChapterCtrl"}],
                    [node("Content", (560, 330), (0, 0)),
                     button("Button_Left", (70, 110), (-340, 0), [0.25, 0.28, 0.38, 1], "<", 44),
                     button("Button_Right", (70, 110), (340, 0), [0.25, 0.28, 0.38, 1], ">", 44)])
    level = node("Level", (360, 70), (-440, 300), [{"type": "MainUIBattleLevelCtrl"}],
                 [node("Badge", (70, 70), (-150, 0), [image([0.3, 0.55, 0.8, 1])],
                       [label("Text_Level", (70, 70), (0, 0), 36)]),
                  node("Progress", (250, 26), (20, 0), [image([0.12, 0.13, 0.18, 1])],
                       [node("Fill", (246, 22), (0, 0),
                             [image([0.35, 0.85, 0.35, 1], type=3, fillMethod=0, fillOrigin=0, fillAmount=0)])])])
    gold = node("Gold", (260, 60), (440, 300), [image([0.12, 0.13, 0.18, 1])],
                [node("Icon", (40, 40), (-95, 0), [image(GOLD)]),
                 node("Text_Gold", (180, 50), (20, 0), [text("0", 32, GOLD, 3)])])
    gold_add = node("GoldAdd", (300, 60), (440, 230), [{"type": "MainUIGoldAddCtrl"}],
                    [node("child", (300, 60), (0, 0), [{"type": "CanvasGroup", "fields": {"alpha": 0}}],
                          [node("Image", (36, 36), (0, 0), [image(GOLD)], anchor=(0.5, 0.5)),
                           node("Text", (160, 50), (0, 0), [text("", 34, GOLD, 3)])])])
    gold_add["children"][0]["children"][0]["components"][0]["fields"]["pivot"] = [0, 0.5]
    gold_add["children"][0]["children"][1]["components"][0]["fields"]["pivot"] = [0, 0.5]
    chest = node("Chest", (220, 200), (480, 60), [{"type": "MainUIBattleLayerCtrl"}],
                 [label("Text_Stage", (220, 36), (0, 80), 26),
                  node("Button_Layer", (120, 100), (0, 10), [image([0, 0, 0, 0]), {"type": "ButtonCtrl"}],
                       [node("Box", (90, 70), (0, 0), [image([0.7, 0.45, 0.2, 1])],
                             [node("lid", (96, 20), (0, 30), [image([0.85, 0.6, 0.25, 1])]),
                              node("lock", (18, 22), (0, 4), [image(GOLD)])]),
                        badge()]),
                  label("Text_StageCount", (220, 36), (0, -70), 24, DIM)])
    start = button("Button_Start", (360, 100), (0, -170), [0.85, 0.45, 0.25, 1], "", 44)
    active = button("Button_Active", (220, 80), (-480, 60), [0.3, 0.55, 0.8, 1], "Activities", 30)
    achieve = button("Button_Achieve", (220, 80), (-480, -50), [0.45, 0.35, 0.7, 1], "Achievements", 28)
    cards = button("Button_Card", (220, 80), (-480, -160), [0.55, 0.4, 0.75, 1], "Cards", 30)
    challenge = button("Button_Challenge", (220, 80), (480, -170), [0.8, 0.55, 0.25, 1], "Challenges", 28)
    mail = button("Button_Mail", (220, 80), (480, -80), [0.35, 0.5, 0.45, 1], "", 30, children=[badge()])
    mail["children"][0]["components"][0]["fields"]["anchoredPosition"] = [100, 35]
    offset = node("offset", (1334, 750), comps=[{"type": "MainUIBattlePageCtrl", "fields": {"bInitSize": False}}],
                  children=[chapters, label("Text_Chapter", (700, 50), (0, -60), 34), start,
                            label("Text_LastRun", (900, 32), (0, -101), 24, GOLD), level, gold, gold_add, chest,
                            active, achieve, cards, challenge, mail])
    return {"name": "2Battle", "components": [rect((1334, 750))], "children": [offset]}


def chapter_item():
    return {"name": "ChapterItem", "components": [rect((520, 310)), image([0.2, 0.23, 0.33, 1]),
                                                  {"type": "ButtonCtrl", "fields": {"mType": 100}},
                                                  {"type": "MainUILevelItem"}],
            "children": [node("stageparent", (500, 290), (0, 0))]}


CHAPTER_ART = {
    1: ([0.22, 0.3, 0.42, 1], [0.35, 0.5, 0.62, 1], [0.85, 0.6, 0.3, 1]),
    # The ember caves, the windswept keep, the deep forge, the proving
    # grounds and the guardians' hall.
    6: ([0.32, 0.16, 0.12, 1], [0.5, 0.28, 0.18, 1], [1.0, 0.55, 0.2, 1]),
    7: ([0.3, 0.36, 0.44, 1], [0.55, 0.6, 0.66, 1], [0.75, 0.85, 0.95, 1]),
    8: ([0.18, 0.14, 0.16, 1], [0.36, 0.22, 0.2, 1], [1.0, 0.35, 0.15, 1]),
    9: ([0.24, 0.3, 0.18, 1], [0.46, 0.5, 0.3, 1], [0.95, 0.85, 0.4, 1]),
    10: ([0.2, 0.18, 0.3, 1], [0.4, 0.36, 0.5, 1], [0.85, 0.7, 1.0, 1]),
}


def stage_art(chapter, name):
    sky, ground, accent = CHAPTER_ART.get(chapter, CHAPTER_ART[1])
    # An entrance hall: the wall, the floor, an arch with its doorway and two
    # torches beside it.
    parts = [node("wall", (500, 290), (0, 0), [image(sky)]),
             node("floor", (500, 90), (0, -100), [image(ground)]),
             node("arch", (170, 190), (0, -5), [image([0.13, 0.15, 0.2, 1])]),
             node("door", (120, 150), (0, -25), [image([0.05, 0.05, 0.08, 1])]),
             node("torchL", (16, 50), (-130, -10), [image([0.45, 0.3, 0.2, 1])]),
             node("flameL", (24, 24), (-130, 26), [image(accent)]),
             node("torchR", (16, 50), (130, -10), [image([0.45, 0.3, 0.2, 1])]),
             node("flameR", (24, 24), (130, 26), [image(accent)]),
             label("name", (480, 40), (0, 120), 28, TEXT, name)]
    return {"name": "Stage%02d" % chapter, "components": [rect((500, 290))], "children": parts}


def level_up_reward():
    return {"name": "LevelUpReward", "components": [rect((300, 50)), {"type": "GoldTextCtrl"}],
            "children": [node("Image", (40, 40), (-60, 0), [image(GOLD)]),
                         node("Text", (200, 50), (50, 0), [text("", 34, TEXT, 3)])]}


def level_up_panel():
    children = [node("bg", (640, 520), (0, 0), [image([0.16, 0.18, 0.24, 1])]),
                node("Text_LevelUp", (600, 70), (0, 200), [text("", 46, [1, 1, 1, 1]), {"type": "TextColorZek", "fields": {
                    "topColor": [1, 0.93, 0.6, 1], "bottomColor": [0.95, 0.62, 0.2, 1]}}]),
                node("LevelUpItem", (220, 60), (0, 130), [image([0.85, 0.45, 0.25, 1]), {"type": "IconFade", "fields": {
                    "tweenAnimation": {"endValue": 0.45, "duration": 0.7}}}]),
                node("LevelItem", (140, 140), (0, 30), [image([0.3, 0.55, 0.8, 1]), {"type": "UIEnterEffect", "fields": {
                    "Distance": 60, "Timer": 0.25, "_dir": 2}}],
                     [label("Text_Level", (140, 140), (0, 0), 64)]),
                label("Line", (600, 50), (0, -70), 40, DIM),
                node("rewardparent", (400, 200), (0, -120)),
                node("TapToClose", stretch=True, comps=[{"type": "TapToCloseCtrl"}],
                     children=[node("child", stretch=True, children=[
                         node("Button_Close", stretch=True, comps=[image([0, 0, 0, 0]), {"type": "Button"}]),
                         label("Text_Content", (600, 50), (0, -300), 26)])])]
    return panel("LevelUpUIPanel", children, "LevelUpUICtrl", (0, 0))


def stage_list_panel():
    items = node("Items", (0, 0), (0, 0), anchor=(0, 0.5))
    items["components"][0]["fields"]["pivot"] = [0, 0.5]
    content = node("Content", (1334, 420), (0, 0), anchor=(0, 0.5), children=[items])
    content["components"][0]["fields"]["pivot"] = [0, 0.5]
    row = node("Row", (1334, 420), (0, 40), [image([0, 0, 0, 0]), {"type": "ScrollIntStageListCtrl"}], [content])
    children = [node("bg", stretch=True, comps=[image([0.06, 0.07, 0.1, 0.92])]),
                node("title", (700, 80), (0, 300), [image([0.2, 0.23, 0.33, 1])],
                     [node("title_normal", (700, 80), (0, 0), [image([0.2, 0.23, 0.33, 1])]),
                      node("title_hero", (700, 80), (0, 0), [image([0.55, 0.2, 0.25, 1])], active=False),
                      label("Text_Title", (680, 70), (0, 0), 40)]),
                button("Button_Close", (90, 90), (600, 310), [0.55, 0.25, 0.22, 1], "X", 40),
                row,
                button("Button_Change", (320, 90), (0, -260), [0.3, 0.7, 0.35, 1], None,
                       children=[label("Text_Change", (300, 80), (0, 0), 36)]),
                node("lockparent", (600, 80), (0, -260), [image([0.2, 0.2, 0.24, 1])],
                     [label("Text_Lock", (580, 70), (0, 0), 30, DIM)], active=False)]
    return panel("StageListUIPanel", children, "StageListUICtrl", (0, 0))


def stage_card():
    common = node("commonparent", (420, 400), (0, 0), children=[
        node("stageparent", (500, 290), (0, 30), comps=[]),
        label("Text_Stage", (400, 30), (0, 191), 26, GOLD),
        label("Text_Info", (500, 40), (0, -135), 20, DIM),
        label("Text_Level", (420, 40), (0, -170), 26)])
    coming = node("commingparent", (420, 400), (0, 0), [image([0.12, 0.13, 0.18, 1])],
                  [label("Text_CommingSoon", (400, 60), (0, 0), 36)], active=False)
    return {"name": "StageListOne", "components": [rect((520, 420)), image([0.16, 0.19, 0.28, 1]),
                                                   {"type": "StageListOneCtrl"}],
            "children": [common, coming, label("Text_Content", (400, 30), (0, -200), 20)]}


def unlock_stage_panel():
    group = {"type": "CanvasGroup"}
    children = [node("bg", stretch=True, comps=[image([0.06, 0.07, 0.1, 0.92])]),
                node("title", (700, 90), (0, -600), [group, image([0.2, 0.23, 0.33, 1])],
                     [label("Text_Title", (680, 80), (0, 0), 44, GOLD)], anchor=(0.5, 1)),
                node("level", (500, 290), (0, 0), [group], [node("stageparent", (500, 290), (0, 0))]),
                node("info", (700, 50), (0, 0), [group], [label("Text_Info", (700, 50), (0, -100), 28, DIM)]),
                node("skill", (800, 300), (0, 0), [group, {"type": "UnlockStageSkillCtrl"}],
                     [label("Text_SkillContent", (700, 40), (0, -170), 28),
                      node("child", (800, 300), (0, -240))]),
                label("Text_Close", (600, 40), (0, -330), 26, DIM),
                button("Button_Close", (90, 90), (600, 310), [0.55, 0.25, 0.22, 1], "X", 40)]
    return panel("UnlockStageUIPanel", children, "UnlockStageUICtrl", (0, 0))


def unlock_skill_one():
    return {"name": "UnlockSkillOne", "components": [rect((120, 120)), {"type": "CanvasGroup"}],
            "children": [node("Image_Icon", (110, 110), (0, 0), [image([1, 1, 1, 1])])]}


def hub_panels(out, dumps, chapters):
    import activity_panels
    import chapter_chest_panels
    import chest_panels  # it builds on this file's helpers
    import meta_panels
    out.put("UIPanel/UnlockStageUIPanel.json", dumps(unlock_stage_panel()))
    out.put("UIPanel/MainUI/UnlockSkillOne.json", dumps(unlock_skill_one()))
    out.put("UIPanel/MainUIPanel.json", dumps(main_panel()))
    out.put("UIPanel/MainUI/0Shop.json", dumps(meta_panels.shop_page()))
    out.put("UIPanel/MainUI/2Battle.json", dumps(battle_page()))
    out.put("UIPanel/MainUI/3Card.json", dumps(soon_page("3Card", "Talent")))
    out.put("UIPanel/MainUI/4.json", dumps(settings_page()))
    out.put("UIPanel/MainUI/ChapterItem.json", dumps(chapter_item()))
    out.put("UIPanel/MainUI/LevelUpReward.json", dumps(level_up_reward()))
    out.put("UIPanel/MainUI/StageListOne.json", dumps(stage_card()))
    for chapter, name in chapters:
        out.put("UIPanel/MainUI/Stage/Stage%02d.json" % chapter, dumps(stage_art(chapter, name)))
    out.put("UIPanel/LevelUpUIPanel.json", dumps(level_up_panel()))
    out.put("UIPanel/StageListUIPanel.json", dumps(stage_list_panel()))
    out.put("UIPanel/MailUIPanel.json", dumps(mail_panel()))
    out.put("UIPanel/MailUI/MailOne.json", dumps(mail_one()))
    out.put("UIPanel/MailInfoUIPanel.json", dumps(mail_info_panel()))
    equip_panels(out, dumps)
    chest_panels.chest_panels(out, dumps)
    activity_panels.activity_panels(out, dumps)
    chapter_chest_panels.chapter_chest_panels(out, dumps)
    meta_panels.meta_panels(out, dumps)
    import card_panels
    card_panels.card_panels(out, dumps)
    card_panels.harvest_panels(out, dumps)
    import cutscene_panels
    cutscene_panels.cutscene_panels(out, dumps)
    import service_panels
    service_panels.service_panels(out, dumps)
    import event_panels
    event_panels.event_panels(out, dumps)
    import wheel_panels
    wheel_panels.wheel_panels(out, dumps)
    import battle_panels
    battle_panels.battle_panels(out, dumps)


# ---- Mail: the list, its row and the mail's own window ----------------------------------------

MAIL_ROW = 140


def mail_one():
    """A mail's row: its title and age on top, the start of its text below,
    the new mark at the right; the whole row opens the mail."""
    return {"name": "MailOne", "components": [rect((820, MAIL_ROW - 12), anchor=(0.5, 1)), image([0.16, 0.18, 0.24, 1]),
                                              {"type": "CanvasGroup"}, {"type": "MailOneCtrl"}],
            "children": [node("Button_Open", stretch=True, comps=[image([0, 0, 0, 0]), {"type": "ButtonCtrl"}]),
                         node("Text_Name", (520, 44), (-130, 28), [text("", 30, GOLD, 3)]),
                         node("Text_Time", (240, 40), (270, 28), [text("", 24, DIM, 5)]),
                         node("Text_Info", (740, 40), (0, -28), [text("", 26, TEXT, 3)]),
                         node("Text_New", (80, 40), (330, -28), [text("", 24, GOLD, 5)]),
                         node("RedNode", (40, 40), (395, 50), [{"type": "RedNodeCtrl"}], [node("child", (40, 40))])]}


def mail_panel():
    content = node("Content", (820, 0), (0, 0), [
        {"type": "InfinityScrollGroup", "fields": {"scrollRect": "offset/mInfinity", "cellSize": [820, MAIL_ROW]}},
        {"type": "InfinityScrollContent"}], anchor=(0.5, 1))
    content["components"][0]["fields"]["pivot"] = [0.5, 1]
    scroll = node("mInfinity", (840, 500), (0, -40), [image([0.11, 0.13, 0.18, 1]), {"type": "ScrollRect", "fields": {
        "content": "offset/mInfinity/Viewport/Content", "viewport": "offset/mInfinity/Viewport",
        "horizontal": False, "vertical": True}}, {"type": "MailInfinity", "fields": {
        "infinity": "offset/mInfinity/Viewport/Content"}}],
                  [node("Viewport", (840, 500), (0, 0), [{"type": "RectMask2D"}], [content])])
    children = [node("bg", comps=[image([0.06, 0.07, 0.1, 0.94])], stretch=True),
                node("card", (900, 640), (0, 0), [image([0.16, 0.18, 0.24, 1])]),
                label("Text_Title", (600, 60), (0, 270), 44, GOLD),
                scroll,
                label("Text_Empty", (700, 50), (0, -40), 32, DIM),
                button("Button_Close", (80, 80), (420, 290), [0.55, 0.25, 0.22, 1], "X", 36)]
    return panel("MailUIPanel", children, "MailUICtrl", (0, 0))


def mail_info_panel():
    get = button("Button_Get", (240, 70), (0, -200), [0.3, 0.7, 0.35, 1], None,
                 children=[label("Text_Get", (230, 60), (0, 0), 32)])
    children = [node("bg", comps=[image([0.06, 0.07, 0.1, 0.8])], stretch=True),
                node("card", (760, 560), (0, 0), [image([0.16, 0.18, 0.24, 1])]),
                label("Text_Title", (680, 56), (0, 220), 38, GOLD),
                label("Text_Time", (680, 36), (0, 175), 24, DIM),
                node("Text_Content", (680, 220), (0, 40), [text("", 28, TEXT, 0)]),
                label("Text_Rewards", (680, 44), (0, -110), 30, GOLD),
                get,
                label("Text_Got", (240, 60), (0, -200), 30, DIM),
                button("Button_Close", (80, 80), (350, 250), [0.55, 0.25, 0.22, 1], "X", 36)]
    return panel("MailInfoUIPanel", children, "MailInfoUICtrl", (0, 0))


# ---- Equipment: the hero page, the item widget and its windows ---------------------------------

PANEL = [0.16, 0.18, 0.24, 1]
WELL = [0.11, 0.13, 0.18, 1]
GREEN = [0.3, 0.7, 0.35, 1]
RED = [0.55, 0.25, 0.22, 1]
CLEAR = [0, 0, 0, 0]


def equip_one():
    """The item square: frame, picture, slot mark, level or count, badge,
    worn label holder and upgrade arrow holder."""
    return {"name": "EquipOne",
            "components": [rect((120, 120)), image(CLEAR), {"type": "ButtonCtrl", "fields": {"mType": 100}},
                           {"type": "CanvasGroup"}, {"type": "EquipOneCtrl"}],
            "children": [node("Image_BG", (116, 116), (0, 0), [image([1, 1, 1, 1])]),
                         node("Image_Icon", (84, 84), (0, 6), [image([1, 1, 1, 1])]),
                         node("Image_Type", (30, 30), (-40, 40), [image([1, 1, 1, 1])]),
                         node("typeparent", (120, 120), children=[node("type0", (0, 0)), node("type1", (0, 0))]),
                         node("levelparent", (110, 30), (0, -42), [image([0, 0, 0, 0.55])],
                              [label("Text_Level", (110, 30), (0, 0), 22)]),
                         label("Text_Count", (110, 30), (0, -42), 24),
                         node("wearparent", (110, 30), (0, 44)),
                         node("upparent", (40, 40), (42, -20)),
                         node("RedNode", (36, 36), (44, 44), [{"type": "RedNodeCtrl"}], [node("child", (36, 36))])]}


def equip_wear():
    return {"name": "equipwear", "components": [rect((110, 30)), image([0.85, 0.45, 0.25, 0.9]),
                                                {"type": "EquipWearCtrl"}],
            "children": [label("Text_Wear", (110, 30), (0, 0), 20)]}


def equip_up():
    return {"name": "Equip_Up", "components": [rect((40, 40)), image([0.29, 0.84, 0.43, 1])], "children": []}


def equip_bg():
    """A wear slot's click area with its empty picture and add marker."""
    add = node("Image_Add", (120, 120), (0, 0), children=[
        node("equipparent", (120, 120), (0, 0)),
        node("addparent", (120, 120), (0, 0), [image([0.3, 0.7, 0.35, 0.35])],
             [node("Image_Shadow", (120, 34), (0, -43), [image([0, 0, 0, 0.6])],
                   [label("Text_Add", (120, 34), (0, 0), 18)])], active=False)])
    return {"name": "EquipBG", "components": [rect((124, 124)), image(WELL), {"type": "ButtonCtrl", "fields": {"mType": 100}}],
            "children": [node("fg", (124, 124), children=[node("Image_BG", (100, 100), (0, 0), [image([1, 1, 1, 1])]),
                                                          add])]}


# A model shown on the page: the renderers under the node, seen from above,
# `size` world units high filling the node.
def model_view(size):
    return {"type": "RendererImage", "fields": {"viewSize": size, "raycastTarget": False}}


SLOTS = [(-560, 215), (-560, 85), (-240, 215), (-240, 85), (-560, -45), (-240, -45)]


def char_page():
    slots = [node("EquipBG%d" % i, (124, 124), p, [{"type": "EquipBGCtrl"}]) for i, p in enumerate(SLOTS)]
    hero = node("Hero", (160, 260), (-400, 85), [{"type": "CharUIHeroCtrl"}],
                [node("child", (160, 260), (0, 0), [model_view(2.6)]),
                 node("pets", (160, 80), (0, -150), children=[node("pet0", (70, 70), (-50, 0), [model_view(0.7)]),
                                                              node("pet1", (70, 70), (50, 0), [model_view(0.7)])])])
    content = node("Content", (700, 600), (0, 0), anchor=(0.5, 1),
                   children=[node("board", (700, 0), (0, 0), anchor=(0.5, 1)),
                             node("mLineCtrl", (600, 40), (0, -20), [text("", 28, GOLD)], anchor=(0.5, 1)),
                             node("bagParent", (700, 0), (0, 0), anchor=(0.5, 1),
                                  children=[label("mMaterialLineCtrl", (600, 40), (0, 0), 28, GOLD)])])
    content["components"][0]["fields"]["pivot"] = [0.5, 1]
    # The drag router comes before the scroll view, so that it decides first.
    scroll = node("Scroll", (720, 470), (290, 20), [image(WELL), {"type": "MainUIScrollRectInsideCtrl"},
                                                    {"type": "ScrollRect", "fields": {
        "content": "page/window/Scroll/Viewport/Content", "viewport": "page/window/Scroll/Viewport",
        "horizontal": False, "vertical": True}}],
                  [node("Viewport", (720, 470), (0, 0), [{"type": "RectMask2D"}], [content])])
    combine = button("Button_Combine", (220, 56), (-400, -185), GREEN, None,
                     children=[label("Text", (210, 60), (0, 0), 30),
                               node("RedNode", (36, 36), (100, 30), [{"type": "RedNodeCtrl"}], [node("child", (36, 36))])])
    # The partner choice: who fights beside the hero in the next runs.
    partner = node("Partner", (260, 60), (-400, -250), [{"type": "CharPartnerCtrl"}],
                   [button("Button_Partner", (260, 56), (0, 0), [0.25, 0.28, 0.38, 1], None,
                           children=[label("Text_Partner", (250, 50), (0, 0), 26)])])
    sort = node("Sort", (200, 60), (540, 290), [{"type": "CharSortCtrl"}],
                [button("Button_Sort", (200, 56), (0, 0), [0.25, 0.28, 0.38, 1], None,
                        children=[label("Text_Sort", (190, 50), (0, 0), 26)])])
    window = node("window", (1334, 750), children=[
        node("backdrop", (480, 540), (-400, 45), [image(PANEL)]),
        label("Text_MyCollections", (440, 40), (-400, 293), 28, GOLD),
        node("Collections", (360, 500), (0, 0), children=slots), hero,
        label("Text_Attribute", (440, 40), (-400, -125), 28),
        combine, partner, sort, scroll, node("wearctrlpos", (10, 10), (-400, 60))])
    page = node("page", (1334, 750), comps=[{"type": "CharUICtrl"}],
                children=[node("Button_Light", stretch=True, comps=[image(CLEAR), {"type": "ButtonCtrl", "fields": {"mType": 100}}]),
                          window, node("copyitems", (0, 0), active=False),
                          node("choose", (0, 0), (9999, 0), [{"type": "CharEquipChooseCtrl"}])])
    return {"name": "1Char", "components": [rect((1334, 750))], "children": [page]}


def equip_info_panel():
    need = node("Need", (560, 130), (0, -110), [{"type": "EquipInfoNeedCtrl"}],
                [label("Text_Title", (200, 36), (-170, 40), 24, DIM), node("itemparent", (120, 120), (-200, -20)),
                 node("Text_Info", (380, 40), (90, -20), [text("", 28, TEXT, 3)])])
    children = [node("shade", stretch=True, comps=[image([0, 0, 0, 0.6])]),
                node("bg", (640, 560), (0, 0), [image(PANEL)]),
                node("itemparent", (120, 120), (-200, 170)),
                node("Text_Name", (380, 50), (80, 200), [text("", 36, TEXT, 3), {"type": "OutLineZek", "fields": {
                    "effectColor": [0, 0, 0, 1], "effectDistance": [1.5, -1.5]}}]),
                node("Text_Level", (380, 40), (80, 150), [text("", 28, DIM, 3)]),
                node("Text_Attributes", (540, 100), (0, 40), [text("", 30, TEXT, 4)]), need,
                button("Button_Wear", (220, 80), (-130, -220), GREEN, "", 32),
                button("Button_Up", (220, 80), (130, -220), [0.3, 0.55, 0.8, 1], "", 32),
                button("Button_Close", (70, 70), (290, 250), RED, "X", 34)]
    return panel("EquipInfoUIPanel", children, "EquipInfoUICtrl", (0, 0))


def combine_one():
    return {"name": "EquipCombineOne", "components": [rect((130, 130), anchor=(0.5, 1)), image(CLEAR),
                                                      {"type": "ButtonCtrl", "fields": {"mType": 100}},
                                                      {"type": "EquipCombineOne"}],
            "children": [node("equiparent", (120, 120), (0, 0)),
                         node("Lock", (120, 120), (0, 0), [image([0.05, 0.05, 0.08, 0.65])], active=False),
                         node("Choose_First", (130, 12), (0, -62), [image(GOLD)], active=False),
                         node("Choose_Second", (130, 12), (0, -62), [image([0.3, 0.7, 0.35, 1])], active=False)]}


def combine_choose():
    return {"name": "EquipCombineChoose", "components": [rect((130, 130)), image(CLEAR),
                                                         {"type": "ButtonCtrl", "fields": {"mType": 100}},
                                                         {"type": "EquipCombineChooseOne"}],
            "children": [node("child", (120, 120), (0, 0)),
                         node("Mask", (120, 120), (0, 0), [image([0.1, 0.1, 0.14, 0.7])], active=False)]}


def merge_grid():
    """The merge list: a vertical scroll view whose recycling grid places the
    cells in rows of five from the content's top."""
    grid = node("Grid", (700, 300), (0, 0), [{"type": "InfinityScrollGroup", "fields": {
        "scrollRect": "offset/Scroll", "cellSize": [140, 140], "constraintCount": 5}}], anchor=(0.5, 1))
    grid["components"][0]["fields"]["pivot"] = [0.5, 1]
    content = node("Content", (700, 300), (0, 0), anchor=(0.5, 1), children=[grid])
    content["components"][0]["fields"]["pivot"] = [0.5, 1]
    return node("Scroll", (720, 300), (0, -50), [image(CLEAR), {"type": "ScrollRect", "fields": {
        "content": "offset/Scroll/Viewport/Content", "viewport": "offset/Scroll/Viewport",
        "horizontal": False, "vertical": True}}, {"type": "EquipCombineInfinity", "fields": {
        "infinity": "offset/Scroll/Viewport/Content/Grid"}}],
                [node("Viewport", (720, 300), (0, 0), [{"type": "RectMask2D"}], [content])])


def combine_panel():
    row = node("Row", (800, 150), (0, 200), comps=[{"type": "EquipCombineParent"}], children=[
        node("bg%d" % i, (130, 130), (-280 + 140 * i, 0), [image(WELL)], active=False) for i in range(5)])
    children = [node("shade", stretch=True, comps=[image([0.06, 0.07, 0.1, 0.95])]),
                label("Text_Title", (700, 60), (0, 320), 42, GOLD),
                label("Text_Guide", (800, 40), (0, 110), 28, DIM), row,
                merge_grid(),
                node("combine", (260, 90), (460, 200), children=[
                    button("Button_Combine", (240, 84), (0, 0), GREEN, None, children=[label("Text", (230, 70), (0, 0), 34)])]),
                button("Button_Close", (80, 80), (600, 320), RED, "X", 40),
                node("Mask", stretch=True, comps=[image(CLEAR)], active=False),
                node("copyitems", (0, 0), active=False)]
    return panel("EquipCombineUIPanel", children, "EquipCombineUICtrl", (0, 0))


def combine_att():
    return {"name": "EquipCombineAtt", "components": [rect((600, 90)), {"type": "EquipCombineAttCtrl"}],
            "children": [node("Text_Name", (240, 40), (-170, 0), [text("", 28, DIM, 3)]),
                         node("baseatt", (600, 90), children=[label("Text_Before", (160, 40), (70, 0), 28),
                                                              label("Arrow", (40, 40), (160, 0), 28, GOLD, ">"),
                                                              label("Text_After", (160, 40), (250, 0), 28, [0.41, 0.85, 0.39, 1])]),
                         node("skills", (600, 90), children=[label("Text_Down", (340, 40), (130, 0), 26)], active=False)]}


def icon_holder():
    """Where the copies shake and meet: the flash between them, the rays
    behind the merged item and its burst. The holder sits near the top, so
    the copies shake in the middle (y -380) and the merged item rises to
    the top (y -120)."""
    icons = node("iconparent", (400, 140), (0, -380), children=[
        node("effect_thunder", (400, 18), (0, 0), [image([0.85, 0.92, 1, 0.9])]),
        node("effect_rotate", (190, 190), (0, 0), [image([0.98, 0.84, 0.3, 0.35])], active=False),
        node("effect_bomb", (240, 240), (0, 0), [image([1, 1, 1, 0.25])], active=False)])
    return node("iconholder", (400, 140), (0, 360), children=[icons])


def combine_up_panel():
    success = node("successparent", (600, 160), (0, 90), children=[
        label("Text_Success", (500, 60), (0, 60), 44, GOLD), label("Text_Name", (500, 44), (0, 0), 34),
        label("Text_Quality", (500, 36), (0, -40), 26)], active=False)
    attributes = node("attributeparent", (700, 260), (0, -160), [image(PANEL)], [
        node("beforeparent", (120, 120), (-420, 60)), node("afterparent", (120, 120), (420, 60)),
        node("attparent", (600, 300), (0, 80))], active=False)
    children = [node("shade", stretch=True, comps=[image([0.05, 0.06, 0.09, 0.92])]),
                icon_holder(), success, attributes,
                node("copyitems", (0, 0), active=False),
                node("TapToClose", stretch=True, comps=[{"type": "TapToCloseCtrl"}],
                     children=[node("child", stretch=True, children=[
                         node("Button_Close", stretch=True, comps=[image(CLEAR), {"type": "Button"}]),
                         label("Text_Content", (600, 50), (0, -330), 26)])])]
    return panel("EquipCombineUpUIPanel", children, "EquipCombineUpUICtrl", (0, 0))


def power_update():
    """The combat-power banner: a bar with its plate, the value and the change."""
    bar = node("child", (300, 60), (0, 0), children=[
        node("image_bg", (600, 64), (0, 0), [image([0.08, 0.09, 0.14, 0.85])]),
        node("Text_Value", (300, 56), (0, 0), [text("", 34, GOLD)]),
        node("Text_Change", (160, 56), (160, 0), [text("", 32, GREEN, 3)], anchor=(0, 0.5))])
    bar["children"][2]["components"][0]["fields"]["pivot"] = [0, 0.5]
    return {"name": "PowerUpdate", "components": [rect((600, 64)), {"type": "PowerUpdateCtrl"}], "children": [bar]}


def equip_name():
    """The floating name tag over an equipment pickup in a battle room."""
    return {"name": "EquipName", "components": [rect((200, 36)), {"type": "EquipNameCtrl"}],
            "children": [node("Image_BG", (200, 36), (0, 0), [image([0.05, 0.06, 0.09, 0.7])]),
                         label("Text_Name", (400, 34), (0, 0), 22)]}


def equip_panels(out, dumps):
    out.put("UIPanel/MainUI/PowerUpdate.json", dumps(power_update()))
    out.put("Game/UI/EquipName.json", dumps(equip_name()))
    out.put("UIPanel/CharUI/EquipOne.json", dumps(equip_one()))
    out.put("UIPanel/CharUI/equipwear.json", dumps(equip_wear()))
    out.put("UIPanel/CharUI/Equip_Up.json", dumps(equip_up()))
    out.put("UIPanel/CharUI/EquipBG.json", dumps(equip_bg()))
    out.put("UIPanel/CharUI/EquipCombineOne.json", dumps(combine_one()))
    out.put("UIPanel/CharUI/EquipCombineChoose.json", dumps(combine_choose()))
    out.put("UIPanel/CharUI/EquipCombineAtt.json", dumps(combine_att()))
    out.put("UIPanel/MainUI/1Char.json", dumps(char_page()))
    out.put("UIPanel/EquipInfoUIPanel.json", dumps(equip_info_panel()))
    out.put("UIPanel/EquipCombineUIPanel.json", dumps(combine_panel()))
    out.put("UIPanel/EquipCombineUpUIPanel.json", dumps(combine_up_panel()))
