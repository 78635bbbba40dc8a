# The chest panels: the shop page with its section of diamond chests and
# the single chest window. Flat shapes in the panel files themselves.

from hub_panels import DIM, GOLD, TEXT, badge, button, image, label, node, panel, rect, text

CHEST_COLOURS = {"normal": ([0.54, 0.35, 0.17, 1], [0.76, 0.19, 0.25, 1]),
                 "large": ([0.48, 0.31, 0.75, 1], [0.95, 0.78, 0.2, 1])}
GROUP = {"type": "CanvasGroup"}


def gold_text(name, pos, size=34):
    return node(name, (200, 50), pos, [{"type": "GoldTextCtrl"}],
                [node("Image", (40, 40), (-50, 0), [image([1, 1, 1, 1])]),
                 node("Text", (140, 50), (40, 0), [text("", size, TEXT, 3)])])


# A chest drawn from boxes: body, lid, band and lock.
def chest_picture(kind, size=1.0):
    body, band = CHEST_COLOURS[kind]
    w, h = 150 * size, 90 * size
    return [node("body", (w, h), (0, -h * 0.3), [image(body)]),
            node("lid", (w + 10, h * 0.5), (0, h * 0.35), [image([c * 0.8 for c in body[:3]] + [1])]),
            node("band", (w, 12 * size), (0, h * 0.05), [image(band)]),
            node("lock", (24 * size, 30 * size), (0, h * 0.05), [image([0.95, 0.78, 0.2, 1])])]


def countdown(pos):
    return node("CountDown", (300, 40), pos, [{"type": "CountDownCtrl"}],
                [node("child", (300, 40), (0, 0), children=[
                    node("Image_Fill", (36, 36), (-120, 0), [image([0.3, 0.7, 0.9, 1])]),
                    node("Image_Arrow", (8, 20), (-120, 0), [image([1, 1, 1, 1])]),
                    node("Text_Time", (260, 40), (20, 0), [text("", 24, DIM, 3)])])])


def chest_item(kind, x):
    ctrl = "ShopItemDiamondBoxNormal" if kind == "normal" else "ShopItemDiamondBoxLarge"
    free = [label("Text_Free", (200, 60), (20, 0), 32)]
    if kind == "normal":
        free.append(node("Image_Ad", (40, 30), (-100, 0), [image([0.2, 0.25, 0.3, 1])]))
    get = button("Button_Get", (320, 76), (0, -135), [0.3, 0.7, 0.35, 1], children=[
        node("FreeParent", (320, 84), (0, 0), children=free),
        node("NotFreeParent", (320, 84), (0, 0), children=[
            label("Text_Content", (160, 60), (-70, 0), 28),
            gold_text("Gold", (70, 0), 32),
            node("extraparent", (300, 70), (0, 0), children=[
                node("Image_Ticket", (44, 44), (-60, 0), [image([0.25, 0.72, 0.91, 1])]),
                label("Text_Extra", (160, 60), (30, 0), 34)], active=False)]),
        badge()])
    return node("chest_" + kind, (480, 380), (x, 0), [{"type": ctrl}], [
        node("Image_BG", stretch=True, comps=[image([0.16, 0.19, 0.28, 1])]),
        label("Text_Title", (440, 60), (0, 150), 36, GOLD),
        node("Image_Icon", (200, 140), (0, 50), children=chest_picture(kind, 0.9 if kind == "normal" else 1.1)),
        label("Text_BoxContent", (440, 40), (0, -35), 22, DIM),
        countdown((0, -75)),
        get])


# The chest button of the shop: a small chest with its red mark, shown
# while a chest picked in the chooser waits to be opened.
def chest_button(pos):
    fg = node("fg", (120, 110), (0, 0), children=[
        node("Image_Chest", (110, 100), (0, 0), children=chest_picture("normal", 0.6)),
        node("Image_RedNode", (30, 30), (48, 44), [image([0.9, 0.2, 0.2, 1])])])
    return node("BoxRed", (130, 120), pos, [{"type": "BoxRedAniCtrl"}], [
        node("Button_Box", (130, 120), (0, 0), [image([0.2, 0.24, 0.34, 1]), {"type": "ButtonCtrl", "fields": {"mType": 0}}],
             [fg])])


# The section of diamond chests, for a shop page to host: the two chests,
# the button of the chest chooser and the chest button.
def diamond_box_section():
    comps = [{"type": "ShopOneDiamondBox"}, image([0.13, 0.15, 0.22, 1])]
    return node("ShopOneDiamondBox", (1100, 500), (0, 10), comps, [
        label("Text_Title", (800, 60), (0, 215), 40),
        button("Button_Choose", (220, 70), (-420, 215), [0.3, 0.55, 0.8, 1], children=[
            label("Text_Choose", (210, 60), (0, 0), 22)]),
        chest_button((470, 215)),
        node("list", (1100, 400), (0, -30), children=[chest_item("normal", -270), chest_item("large", 270)])])


def shop_page():
    section = diamond_box_section()
    return {"name": "0Shop", "components": [rect((1334, 750))],
            "children": [node("page", (1334, 750), comps=[{"type": "MainUIPage3Ctrl"}],
                              children=[label("Title", (800, 80), (0, 310), 48, value="Shop"), section])]}


# The chest of the chest windows: its two bodies and its three effects.
def chest_box(pos):
    return node("box", (300, 220), pos, [{"type": "BoxOpenBoxAniCtrl"}], [
        node("effect_open", (340, 260), (0, 0), [image([1, 0.9, 0.5, 0.35])], active=False),
        node("boxshowing", (380, 300), (0, 0), [image([1, 1, 0.8, 0.25])], active=False),
        node("boxshowone", (420, 340), (0, 0), [image([1, 1, 1, 0.6])], active=False),
        node("child_box", (160, 60), (0, -20), [image([0.54, 0.35, 0.17, 1])],
             [node("Image_Down", (160, 60), (0, 0), [image([1, 1, 1, 1])])]),
        node("child_box2d", (170, 50), (0, 35), [image([0.43, 0.28, 0.14, 1])])])


# The camera of the chest scene; the chest itself is drawn with the
# interface, so the camera stays off.
def chest_camera():
    return node("BoxCamera", (0, 0), (0, 0), [{"type": "Camera", "enabled": False,
                                              "fields": {"orthographic": True, "orthographicSize": 3.75}},
                                             {"type": "BoxCameraCtrl"}])


def single_chest_panel():
    box = chest_box((0, -210))
    retry_button = button("Button_Retry", (340, 90), (0, 0), [0.3, 0.7, 0.35, 1], children=[
        node("RedNode", (40, 40), (160, 40), [{"type": "RedNodeCtrl"}], [node("child", (40, 40), (0, 0))])])
    retry = node("retry", (420, 120), (0, -210), [{"type": "BoxOpenSingleRetryCtrl"}], [
        node("child", (420, 120), (0, 0), children=[
            retry_button,
            node("freeparent", (340, 90), (0, 0), children=[label("Text_RetryFree", (320, 60), (0, 0), 34)]),
            node("extraparent", (340, 90), (0, 0), children=[
                label("Text_RetryExtra", (200, 50), (-50, 0), 30),
                node("Image_Extra", (44, 44), (70, 0), [image([1, 1, 1, 1])]),
                label("Text_Extra", (100, 50), (130, 0), 30)]),
            node("notfreeparent", (340, 90), (0, 0), children=[
                label("Text_RetryNotFree", (200, 40), (-70, 20), 28),
                gold_text("GoldNow", (70, 20), 30),
                gold_text("GoldOld", (70, -20), 24)])])])
    children = [node("bg", stretch=True, comps=[image([0.06, 0.07, 0.1, 0.94])]),
                node("effect_light", (420, 420), (0, 90), [image([1, 0.95, 0.7, 0.18])], active=False),
                node("titleparent", (600, 70), (0, 280), active=False,
                     children=[label("Text_Title", (600, 70), (0, 0), 44, GOLD, "New equipment!")]),
                node("equipparent", (180, 180), (0, 120), [GROUP], [
                    node("Image_BG", (180, 180), (0, 0), [image([1, 1, 1, 1])]),
                    node("Image_Icon", (140, 140), (0, 0), [image([1, 1, 1, 1])])]),
                node("nameparent", (600, 90), (0, -10), [GROUP], [
                    label("Text_Quality", (300, 40), (0, 25), 28),
                    label("Text_Name", (600, 50), (0, -20), 38)]),
                label("Text_Info", (800, 40), (0, -75), 24),
                box, retry, chest_camera(),
                button("Button_Close", (90, 90), (600, 310), [0.55, 0.25, 0.22, 1], "X", 40)]
    return panel("BoxOpenSingleUIPanel", children, "BoxOpenSingleUICtrl", (0, 0))


def choose_button(x):
    fg = node("fg", (300, 200), (0, 0), children=[
        label("Text_Get", (280, 50), (0, 60), 32, GOLD),
        label("Text_FreeGet", (280, 50), (0, -50), 32, value="Free"),
        gold_text("ResourceText", (0, -50), 32)])
    return node("BoxChooseButton%d" % x, (300, 260), (x, 0), [{"type": "BoxChooseButtonCtrl"}], [
        node("Button", (300, 200), (0, 0),
             [image([0.2, 0.24, 0.34, 1]), {"type": "ButtonCtrl", "fields": {"mType": 0}}],
             [fg, label("Text_FreeTime", (300, 40), (0, -125), 24, DIM)])])


def choose_panel():
    children = [node("Button_Shadow", stretch=True, comps=[image([0.06, 0.07, 0.1, 0.9]), {"type": "ButtonCtrl"}]),
                node("window", (760, 420), (0, 0), [image([0.16, 0.19, 0.28, 1])]),
                label("Text_Title", (600, 70), (0, 160), 40),
                node("list", (700, 260), (0, -30), children=[choose_button(-170), choose_button(170)]),
                button("Button_Close", (80, 80), (350, 180), [0.55, 0.25, 0.22, 1], "X", 36)]
    return panel("BoxChooseUIPanel", children, "BoxChooseUICtrl", (0, 0))


def chest_open_panel():
    get = node("get", (800, 400), (0, 40), [{"type": "BoxOpenGetCtrl"}], [
        node("child", (800, 400), (0, 0), children=[
            label("Text_Title", (600, 70), (0, 160), 44, GOLD),
            node("itemparent", (800, 300), (0, 20))])])
    retry = node("retryparent", (340, 90), (0, -250), children=[
        button("Button_Retry", (340, 90), (0, 0), [0.3, 0.7, 0.35, 1], children=[
            label("Text_Retry", (160, 60), (-70, 0), 30, value="Again"), gold_text("Gold", (70, 0), 30)])])
    close = node("closeparent", (90, 90), (600, 310),
                 children=[button("Button_Close", (90, 90), (0, 0), [0.55, 0.25, 0.22, 1], "X", 40)])
    cell_comps = [image([0.2, 0.23, 0.33, 1]), {"type": "BoxOpenOneCtrl"}]
    cells = [node("cell%d" % i, (110, 110), (110 * i, 0), cell_comps,
                  [node("Image_Icon", (90, 90), (0, 0), [image([1, 1, 1, 1])]),
                   label("Text_Value", (110, 24), (0, -45), 16, DIM)]) for i in range(25)]
    # The strip stays hidden unless the window runs it.
    strip = node("strip", (1334, 120), (0, 200), [{"type": "BoxOpenScrollCtrl"}],
                 [node("scrollparent", (1334, 120), (-600, 0), children=cells)], active=False)
    boxctrl = node("boxctrl", (1334, 750), (0, 0), [{"type": "BoxOpenBoxCtrl"}], [chest_box((0, -40)), strip])
    children = [node("bg", stretch=True, comps=[image([0.06, 0.07, 0.1, 0.94])]),
                boxctrl, get, retry, close, chest_camera()]
    return panel("BoxOpenUIPanel", children, "BoxOpenUICtrl", (0, 0))


def box_get_result():
    """One item of the result grid: a currency amount (its icon or the
    revive word, the count, a gift mark) or an equipment piece (its quality
    frame, icon and count)."""
    currency = node("currencyparent", (130, 130), (0, 0), [image([0.2, 0.23, 0.33, 1])], [
        node("Image_Icon", (80, 80), (0, 14), [image([1, 1, 1, 1])]),
        label("Text_Content", (130, 36), (0, 14), 22, TEXT),
        label("Text_Count", (130, 30), (0, -46), 24, TEXT),
        node("gift", (60, 26), (40, 52), [image([0.76, 0.19, 0.25, 1])], [label("Text_Gift", (60, 26), (0, 0), 16)],
             active=False)], active=False)
    equip = node("equipparent", (130, 130), (0, 0), [], [
        node("Image_BG", (130, 130), (0, 0), [image([1, 1, 1, 1])]),
        node("Image_Icon", (100, 100), (0, 6), [image([1, 1, 1, 1])]),
        label("Text_Count", (130, 30), (0, -50), 24, TEXT)], active=False)
    return {"name": "BoxGetResult", "components": [rect((140, 140)), GROUP, {"type": "BoxOpenGetOne"}],
            "children": [currency, equip]}


def box_open_one_panel():
    """The revealed item window: a tap anywhere, the currency part (its
    scaled child with icon, count, revive word and gift mark) and the
    equipment part (title, name, description, the quality frame with its
    icon, count and white flash)."""
    glow = [0.98, 0.9, 0.55, 0.35]
    currency = node("currency", (400, 400), (0, 0), [{"type": "BoxOpenOneCurrencyCtrl"}], [
        node("fx_open", (360, 360), (0, 0), [image(glow)], active=False),
        node("child", (300, 300), (0, 0), [], [
            node("Image_Icon", (200, 200), (0, 30), [image([1, 1, 1, 1])]),
            label("Text_Content", (300, 60), (0, 30), 40, TEXT),
            label("Text_Count", (300, 60), (0, -110), 44, TEXT),
            node("gift", (90, 36), (110, 120), [image([0.76, 0.19, 0.25, 1])],
                 [label("Text_Gift", (90, 36), (0, 0), 20)], active=False)])], active=False)
    equip = node("equip", (700, 620), (0, 0), [{"type": "BoxOpenOneEquipCtrl"}], [
        label("Text_Title", (700, 70), (0, 250), 50, GOLD),
        node("fx_open", (300, 300), (0, 40), [image(glow)], active=False),
        node("equipparent", (220, 220), (0, 40), [], [
            node("Image_BG", (220, 220), (0, 0), [image([1, 1, 1, 1])]),
            node("Image_Icon", (170, 170), (0, 8), [image([1, 1, 1, 1])]),
            node("Image_White", (220, 220), (0, 0), [image([1, 1, 1, 0.7])]),
            label("Text_Count", (200, 40), (0, -90), 30, TEXT),
            node("mAddParent", (60, 60), (90, 90), active=False)]),
        label("Text_Name", (700, 50), (0, -120), 36, TEXT),
        label("Text_Info", (700, 80), (0, -190), 26, DIM)], active=False)
    children = [node("bg", stretch=True, comps=[image([0.04, 0.05, 0.08, 0.9])]),
                node("Button_Close", stretch=True, comps=[image([0, 0, 0, 0]), {"type": "ButtonCtrl"}]),
                currency, equip]
    return panel("BoxOpenOneUIPanel", children, "BoxOpenOneUICtrl", (0, 0))


def chest_panels(out, dumps):
    out.put("UIPanel/BoxOpenOneUIPanel.json", dumps(box_open_one_panel()))
    out.put("UIPanel/BoxGetUI/BoxGetResult.json", dumps(box_get_result()))
    out.put("UIPanel/BoxOpenUIPanel.json", dumps(chest_open_panel()))
    out.put("UIPanel/BoxOpenSingleUIPanel.json", dumps(single_chest_panel()))
    out.put("UIPanel/BoxChooseUIPanel.json", dumps(choose_panel()))
