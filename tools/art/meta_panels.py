# The currency bar, the shop page with its sections and offers, the purchase
# windows, the settings window and the tuning panel. Every picture is made
# of flat shapes in the panel files themselves, as in the hub's panels.

from hub_panels import DIM, GOLD, TEXT, button, image, label, node, panel, rect, text

BAR = [0.07, 0.08, 0.12, 0.92]
WELL = [0.11, 0.13, 0.18, 1]
CARD = [0.16, 0.19, 0.28, 1]
GREEN = [0.3, 0.62, 0.32, 1]
RED = [0.55, 0.25, 0.22, 1]
BLUE = [0.25, 0.55, 0.85, 1]
KEY = [0.85, 0.69, 0.29, 1]
GEM = [0.25, 0.72, 0.91, 1]
SHADE = [0, 0, 0, 0.6]
PLUS = [0.3, 0.62, 0.32, 1]


def coin(name, size, pos, fill, mark=None):
    """A round currency mark: a disc with a small inner mark."""
    kids = [node("mark", (size[0] * 0.4, size[1] * 0.4), (0, 0), [image(mark or [1, 1, 1, 0.6])])]
    return node(name, size, pos, [image(fill)], kids)


def price(name, size, pos, font=28):
    """A currency label: the icon left of an amount."""
    return node(name, size, pos, [{"type": "GoldTextCtrl"}],
                [node("Image", (40, 40), (-size[0] / 2 + 24, 0), [image([1, 1, 1, 1])]),
                 label("Text", (size[0] - 50, size[1]), (22, 0), font)])


def bar_fill(name, size, pos, ctrl, with_text):
    kids = [node("Fill", (size[0], size[1]), (0, 0), [image(KEY)], anchor=(0, 0.5))]
    kids[0]["components"][0]["fields"]["pivot"] = [0, 0.5]
    kids[0]["components"][0]["fields"]["anchoredPosition"] = [0, 0]
    if with_text:
        kids.append(node("Text", (size[0], size[1]), (0, 0), [text("", 24)]))
    slider = node("Slider", size, (0, 0), [image(WELL)], kids)
    return node(name, size, pos, [{"type": ctrl}], [slider])


# ---- The currency bar ---------------------------------------------------------------------------

def key_widgets():
    """The spare key and experience counters of the equipment bar."""
    key = node("mKeyCtrl", (200, 40), (-220, -60), [{"type": "CurrencyKeyCtrl"}], [node("fg", (200, 40), (0, 0), children=[
        node("Image", (36, 36), (-120, 0), children=[node("Image", (36, 36), (0, 0), [image([1, 1, 1, 1])])]),
        bar_fill("ProgressBar", (150, 12), (0, -14), "ProgressCtrl", False),
        bar_fill("ProgressTextBar", (150, 24), (0, 6), "ProgressTextCtrl", True)])])
    exp = node("mExpCtrl", (200, 40), (-540, -60), [{"type": "CurrencyExpCtrl"}], [node("fg", (200, 40), (0, 0), children=[
        bar_fill("ProgressTextBar", (150, 24), (0, 0), "ProgressTextCtrl", True)])])
    return [key, exp]


def currency_panel(name, countdown=True):
    level = node("mLevelCtrl", (200, 64), (-540, 0), [{"type": "CurrencyLevelCtrl"}],
                 [node("ring", (50, 50), (-60, 0), [image(BLUE)]), label("Text_Level", (50, 50), (-60, 0), 28),
                  bar_fill("mProgressCtrl", (110, 16), (35, 0), "ProgressCtrl", False)])
    keys = [coin("Image_Key", (44, 44), (-330, 4), KEY),
            bar_fill("mProgressCtrl", (150, 30), (-220, 4), "ProgressTextCtrl", True),
            button("Button_Key", (44, 44), (-120, 4), PLUS, "+", 34)]
    if countdown:
        keys.append(label("Text_Time", (150, 24), (-220, -26), 20, DIM))
    use = node("mUseKey", (120, 40), (-220, -40), [{"type": "CanvasGroup"}],
               [label("Text_UseKey", (120, 40), (0, 0), 28, [0.95, 0.4, 0.35, 1])], active=False)
    gold = [coin("Image_Gold", (44, 44), (40, 0), GOLD, [0.75, 0.54, 0.07, 1]),
            node("goldwell", (170, 40), (150, 0), [image(WELL)]),
            label("Text_Gold", (160, 40), (150, 0), 28),
            button("Button_Gold", (44, 44), (260, 0), PLUS, "+", 34)]
    gems = [coin("Image_Diamond", (44, 44), (350, 0), GEM, [0.8, 0.95, 1, 1]),
            node("gemwell", (170, 40), (460, 0), [image(WELL)]),
            label("Text_Diamond", (160, 40), (460, 0), 28),
            button("Button_Diamond", (44, 44), (570, 0), PLUS, "+", 34)]
    offset = node("offset", (1334, 60), (0, 0), [{"type": "CurrencyUICtrl", "fields": {"bInitSize": False}}],
                  [node("bg", (1334, 60), (0, 0), [image(BAR)]), level] + keys + [use] + gold + gems +
                  (key_widgets() if name == "CurrencyEquipUIPanel" else []),
                  anchor=(0.5, 1))
    offset["components"][0]["fields"]["pivot"] = [0.5, 1]
    return {"name": name, "components": [rect(stretch=True)], "children": [offset]}


def fly_icon(name, fill, mark):
    return {"name": name, "components": [rect((44, 44)), {"type": "CanvasGroup"}, image(fill)],
            "children": [node("mark", (18, 18), (0, 0), [image(mark)])]}


# ---- Pop-up frames ------------------------------------------------------------------------------

def popup(name, ctrl, size, title, children, close=True):
    kids = [node("Button_Shadow", stretch=True, comps=[image(SHADE), {"type": "ButtonCtrl", "fields": {"mType": 100}}]),
            node("frame", size, (0, 0), [image(CARD)]),
            label("Text_Title", (size[0] - 120, 70), (0, size[1] / 2 - 50), 40, value=title)]
    if close:
        kids.append(button("Button_Close", (70, 70), (size[0] / 2 - 45, size[1] / 2 - 45), RED, "X", 36))
    return panel(name, kids + children, ctrl, (0, 0))


def key_buy_panel():
    free = node("freeparent", (700, 260), (0, -60), children=[
        node("adcard", (300, 220), (-170, 0), [image(WELL)]),
        coin("adkey", (70, 70), (-170, 50), KEY),
        label("Text_AdCount", (200, 40), (-170, 0), 30),
        button("Button_Ad", (240, 64), (-170, -70), BLUE, None, children=[
            node("Image_Ad", (40, 30), (-80, 0), [image([0.9, 0.9, 0.95, 1])],
                 [node("Image", (16, 16), (0, 0), [image([0.85, 0.2, 0.2, 1])])]),
            label("Text_AdGet", (160, 50), (20, 0), 28),
            price("mAdCtrl", (1, 1), (0, 0))]),
        node("gemcard", (300, 220), (170, 0), [image(WELL)]),
        coin("gemkey", (70, 70), (170, 50), KEY),
        label("Text_DiamondCount", (200, 40), (170, 0), 30),
        button("Button_Buy", (240, 64), (170, -70), GREEN, None, children=[price("mDiamondCtrl", (200, 50), (0, 0))])])
    notfree = node("notfreeparent", (700, 260), (0, -60), children=[
        node("gemcard", (320, 220), (0, 0), [image(WELL)]),
        coin("gemkey", (70, 70), (0, 50), KEY),
        label("Text_NotFreeCount", (200, 40), (0, 0), 30),
        button("Button_BuyNotFree", (240, 64), (0, -70), GREEN, None,
               children=[price("mNotFreeDiamondCtrl", (200, 50), (0, 0))])])
    return popup("KeyBuyUIPanel", "KeyBuyUICtrl", (760, 520), "", [
        label("Text_Content", (680, 50), (0, 130), 28, DIM), free, notfree,
        label("Text_AdLast", (300, 30), (0, -220), 22, DIM)])


def gold_buy_panel():
    return popup("GoldBuyUIPanel", "GoldBuyUICtrl", (640, 420), "", [
        label("Text_Content", (560, 120), (0, 40), 28, DIM),
        button("Button_Buy", (260, 70), (0, -120), GREEN, None, children=[price("mDiamondCtrl", (220, 50), (0, 0))])])


def buy_gold_sure_panel():
    return popup("BuyGoldSureUIPanel", "BuyGoldSureUICtrl", (600, 440), "", [
        node("Image_Icon", (110, 110), (0, 60), [image([1, 1, 1, 1])]),
        label("Text_Count", (300, 44), (0, -20), 32, GOLD),
        price("mGoldCtrl", (200, 50), (0, -70)),
        button("Button_Refuse", (200, 64), (-130, -160), RED, "No", 30),
        button("Button_Sure", (200, 64), (130, -160), GREEN, "Buy", 30)], close=False)


def plain_panel(name, title, body):
    return popup(name, None, (620, 380), title, [label("Text_Body", (540, 120), (0, -10), 30, DIM, body)])


def discount_entry(type_, count, x):
    """One reward of the single shop's discount offer."""
    return node("reward%d" % type_, (150, 150), (x, -40),
                [image(WELL), {"type": "ShopOneStageDiscountOneCtrl", "fields": {"type": type_, "count": count}}],
                [node("Image_Icon", (80, 80), (0, 20), [image([1, 1, 1, 1])]),
                 label("Text_Content", (140, 40), (0, 20), 24),
                 label("Text_Count", (140, 36), (0, -50), 26, GOLD)])


def star(name, pos, lo, hi):
    return node(name, (36, 36), pos, [image([1, 0.95, 0.6, 1]),
                                      {"type": "ShopUI_Discount_StarCtrl",
                                       "fields": {"delaytime_min": lo, "delaytime_max": hi}}])


def shop_single_panel():
    p = plain_panel("ShopSingleUIPanel", "Diamonds", "Diamonds are earned in the chapters.")
    offset = p["children"][0]
    offset["children"] += [discount_entry(2, 300, -170), discount_entry(4, 1, 0), discount_entry(1, 5000, 170),
                           star("star1", (-240, 40), 0, 0.5), star("star2", (240, 20), 0.3, 1.2)]
    for c in offset["children"]:
        if c["name"] == "Text_Body":
            c["components"][0]["fields"]["anchoredPosition"] = [0, 80]
    return p


def setting_row(name, ctrl, label_name, kids):
    return node(name, (560, 70), (0, 0), [{"type": ctrl}], [label(label_name, (260, 60), (-150, 0), 30)] + kids)


def switch(name, row):
    return node(name, (160, 56), (170, 0), [image([0.25, 0.27, 0.34, 1]),
                                            {"type": "ButtonSwitchCtrl",
                                             "fields": {"mType": 0, "LanguageTID_Open": "设置_开",
                                                        "LanguageTID_Close": "设置_关",
                                                        "Text_Value": "offset/%s/%s/Text_Value" % (row, name)}}],
                [label("Text_Value", (160, 56), (0, 0), 28)])


def setting_panel():
    rows = [setting_row("mMusicCtrl", "SettingMusicCtrl", "Text_Music", [switch("Button_Music", "mMusicCtrl")]),
            setting_row("mSoundCtrl", "SettingSoundCtrl", "Text_Sound", [switch("Button_Sound", "mSoundCtrl")]),
            setting_row("mDroneCtrl", "SettingDroneCtrl", "Text_Drone", [switch("Button_Drone", "mDroneCtrl")]),
            setting_row("mLanguageCtrl", "SettingLanguageCtrl", "Text_Language",
                        [button("Button_Language", (200, 56), (170, 0), [0.25, 0.27, 0.34, 1], None,
                                children=[label("Text_LanguageContent", (200, 56), (0, 0), 26)])]),
            setting_row("mQualityCtrl", "SettingQualityCtrl", "Text_Quality",
                        [button("Button_Quality", (200, 56), (170, 0), [0.25, 0.27, 0.34, 1], None,
                                children=[label("Text_QualityContent", (200, 56), (0, 0), 26)])]),
            setting_row("mProducterCtrl", "SettingProducterCtrl", "Text_Producter",
                        [button("Button_producter", (200, 56), (170, 0), [0.25, 0.27, 0.34, 1], None,
                                children=[label("Text_Value", (200, 56), (0, 0), 26)])])]
    for i, r in enumerate(rows):
        r["components"][0]["fields"]["anchoredPosition"] = [0, 150 - i * 72]
    account = [node("loginObj", (560, 70), (0, -230), children=[
                   button("Button_Login", (240, 56), (0, 0), BLUE, "")], active=False),
               node("logoutObj", (560, 70), (0, -230), children=[
                   label("Text_Login", (300, 56), (-120, 0), 24),
                   button("Button_Logout", (200, 56), (170, 0), RED, "")], active=False)]
    return popup("SettingUIPanel", "SettingUICtrl", (700, 620), "", rows + account + [
        label("Text_UserID", (600, 30), (0, -245), 22, DIM),
        label("Text_Version", (600, 30), (0, -275), 22, DIM)])


def language_panel():
    return popup("LanguageUIPanel", "LanguageUICtrl", (640, 560), "", [node("Content", (600, 420), (0, -30))])


def language_one():
    return button("LanguageOne", (260, 56), (0, 0), [0.25, 0.27, 0.34, 1], "", 28)


DEBUG_ROWS = "offset/Scroll View/Viewport/Content/"


def debug_row(key, y):
    handle = node("Handle", (40, 40), (0, 0), [image([0.9, 0.9, 0.95, 1])],
                  [label("Text", (120, 30), (0, 34), 22)])
    slider = node("Slider", (400, 20), (80, 0), [image(WELL), {"type": "Slider", "fields": {
        "fillRect": DEBUG_ROWS + key + "/Slider/Fill Area/Fill",
        "handleRect": DEBUG_ROWS + key + "/Slider/Handle Slide Area/Handle"}}],
                  [node("Fill Area", (400, 20), (0, 0), children=[node("Fill", (400, 20), (0, 0), [image(GREEN)])]),
                   node("Handle Slide Area", (400, 20), (0, 0), children=[handle])])
    return node(key, (620, 70), (0, y), children=[label("Name", (180, 40), (-220, 0), 24, value=key), slider])


def setting_debug_panel():
    keys = ["DoubleClick", "AbsorbDelay", "JoyScaleBG", "JoyScaleTouch", "JoyRadius"]
    content = node("Content", (660, 420), (0, 0), children=[debug_row(k, 160 - i * 80) for i, k in enumerate(keys)])
    scroll = node("Scroll View", (660, 420), (0, -30), children=[node("Viewport", (660, 420), (0, 0),
                                                                        children=[content])])
    return popup("SettingDebugUIPanel", None, (720, 560), "Tuning", [scroll])


# ---- The shop page ------------------------------------------------------------------------------

def offer_gold():
    return {"name": "ShopItemGoldOne", "components": [rect((220, 206)), image(WELL), {"type": "ShopItemGold"}],
            "children": [label("Text_Title", (210, 36), (0, 82), 24),
                         node("Image_Icon", (84, 84), (0, 22), [image([1, 1, 1, 1])]),
                         label("Text_Count", (200, 32), (0, -38), 28, GOLD),
                         button("Button_Get", (180, 50), (0, -76), GREEN, None,
                                children=[price("mGoldCtrl", (160, 46), (0, 0), 26)])]}


def offer_equip_exp():
    return {"name": "ShopItemEquipExpOne", "components": [rect((220, 206)), image(WELL), {"type": "ShopItemEquipExp"}],
            "children": [label("Text_Title", (210, 36), (0, 82), 22),
                         node("itemparent", (120, 120), (0, 10)),
                         button("Button_Get", (180, 50), (0, -76), GREEN, None,
                                children=[price("mGoldCtrl", (160, 46), (0, 0), 26)])]}


def offer_diamond():
    """A diamond pack sold by the store: its name, the diamonds and their
    bonus, and the buy button with the store's price."""
    return {"name": "ShopItemDiamondOne", "components": [rect((220, 206)), image(WELL), {"type": "ShopItemDiamond"}],
            "children": [label("Text_Title", (210, 36), (0, 82), 22),
                         coin("Image_Icon", (64, 64), (0, 30), GEM, [0.8, 0.95, 1, 1]),
                         label("Text_Count", (200, 30), (0, -14), 28, GEM),
                         label("Text_Bonus", (200, 24), (0, -40), 20, GOLD),
                         button("Button_Get", (180, 46), (0, -76), GREEN, None,
                                children=[label("Text_Price", (170, 44), (0, 0), 26)])]}


def section(name, y, extra=(), x=0, scale=1.0):
    n = node(name, (760, 256), (x, y), [image(CARD), {"type": name}],
             [label("Text_Title", (500, 40), (0, 106), 32), node("goldparent", (760, 210), (0, -20))] + list(extra))
    return scaled(n, scale)


def scaled(n, scale):
    if scale != 1.0:
        n["scale"] = [scale, scale, 1]
    return n


def diamond_boxes(x, y, scale):
    import chest_panels
    n = chest_panels.diamond_box_section()
    n["components"][0]["fields"]["anchoredPosition"] = [x, y]
    return scaled(n, scale)


# The shop's sections: the gold and material offers one above the other on
# the left, the diamond chests and the store's diamond packs on the right.
SHOP_SECTIONS = [
    lambda: section("ShopOneGold", 110, x=-330, scale=0.8),
    lambda: section("ShopOneEquipExp", -110, [label("Text_Content", (700, 30), (0, 76), 20, DIM)], x=-330, scale=0.8),
    lambda: diamond_boxes(320, 140, 0.5),
    lambda: section("ShopOneDiamond", -115, [button("Button_Restore", (150, 44), (290, 106), BLUE, None,
                                                    children=[label("Text_Restore", (140, 40), (0, 0), 22)])],
                    x=320, scale=0.75),
]


def shop_page():
    content = node("Content", (1334, 560), (0, 0), children=[make() for make in SHOP_SECTIONS])
    return {"name": "0Shop", "components": [rect((1334, 750))],
            "children": [node("page", (1334, 750), comps=[{"type": "ShopPageCtrl", "fields": {"bInitSize": False}}],
                              children=[content])]}


def meta_panels(out, dumps):
    out.put("UIPanel/CurrencyUIPanel.json", dumps(currency_panel("CurrencyUIPanel")))
    out.put("UIPanel/CurrencyEquipUIPanel.json", dumps(currency_panel("CurrencyEquipUIPanel")))
    out.put("UIPanel/CurrencyBattleKeyUIPanel.json", dumps(currency_panel("CurrencyBattleKeyUIPanel", False)))
    out.put("UIPanel/CurrencyUI/CurrencyFly_Gold.json", dumps(fly_icon("CurrencyFly_Gold", GOLD, [0.75, 0.54, 0.07, 1])))
    out.put("UIPanel/CurrencyUI/CurrencyFly_Diamond.json", dumps(fly_icon("CurrencyFly_Diamond", GEM, [0.8, 0.95, 1, 1])))
    out.put("UIPanel/CurrencyUI/CurrencyFly_Key.json", dumps(fly_icon("CurrencyFly_Key", KEY, [1, 0.95, 0.7, 1])))
    out.put("UIPanel/CurrencyUI/CurrencyFly_LevelExp.json", dumps(fly_icon("CurrencyFly_LevelExp", BLUE, [0.8, 0.9, 1, 1])))
    out.put("UIPanel/KeyBuyUIPanel.json", dumps(key_buy_panel()))
    out.put("UIPanel/GoldBuyUIPanel.json", dumps(gold_buy_panel()))
    out.put("UIPanel/BuyGoldSureUIPanel.json", dumps(buy_gold_sure_panel()))
    out.put("UIPanel/ShopSingleUIPanel.json", dumps(shop_single_panel()))
    out.put("UIPanel/ShopUIPanel.json", dumps(plain_panel("ShopUIPanel", "Shop", "")))
    out.put("UIPanel/GoldBuyActiveUIPanel.json", dumps(plain_panel("GoldBuyActiveUIPanel", "Gold", "")))
    out.put("UIPanel/SettingUIPanel.json", dumps(setting_panel()))
    out.put("UIPanel/LanguageUIPanel.json", dumps(language_panel()))
    out.put("UIPanel/SettingUI/LanguageOne.json", dumps(language_one()))
    out.put("UIPanel/SettingDebugUIPanel.json", dumps(setting_debug_panel()))
    out.put("UIPanel/ShopUI/ShopItemGoldOne.json", dumps(offer_gold()))
    out.put("UIPanel/ShopUI/ShopItemEquipExpOne.json", dumps(offer_equip_exp()))
    out.put("UIPanel/ShopUI/ShopItemDiamondOne.json", dumps(offer_diamond()))
