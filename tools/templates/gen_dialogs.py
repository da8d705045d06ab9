#!/usr/bin/env python3
"""Writes the building dialogs (assets/templates/dialogs/*.json): the move bar, the construction
bubble, the crop and pen timer dialogs, the coin confirmation, the detail bar, the info and
demolition dialogs and the shop window with its build, decoration and exchange panels, plus
dialogs/farm_dialogs.json, which groups them under one canvas for the farm scene. The offer rows
and tiles come from the content tables. Run again after changing the layout or the tables."""
import json
import os

HERE = os.path.dirname(__file__)
ROOT = os.path.join(HERE, "..", "..", "assets", "templates")
CONTENT = os.path.join(HERE, "..", "..", "assets", "content")

DARK = "#5a3d2b"
CREAM = "#fff6e2"
WHITE = "#ffffff"
GREEN_TXT = "#2f7d18"


def load(name):
    with open(os.path.join(CONTENT, name), encoding="utf-8") as f:
        return json.load(f)


def node(name, pos=None, size=None, comps=None, children=None, **extra):
    n = {"name": name}
    if pos is not None:
        n["position"] = pos
    if size is not None:
        n["size"] = size
    if comps:
        n["components"] = comps
    if children:
        n["children"] = children
    n.update(extra)
    return n


def image(name, texture, size, pos=(0, 0), slice_=None, raycast=False, children=None, **extra):
    c = {"type": "Image", "texture": texture}
    if slice_:
        c["slice"] = slice_
    if not raycast:
        c["raycast"] = False
    return node(name, list(pos), list(size), [c], children, **extra)


def min_font(font):
    """The smallest size a label of this size may shrink to and stay readable on a phone."""
    return min(font, max(14, round(font * 0.7)))


def label(name, text, size, pos=(0, 0), font=26, color=DARK, key=None, align="center", bold=True,
          outline=None, wrap=False, min_size=None):
    """A label with its box (size), how it fits (one line shrunk, or wrapped then shrunk) and the
    smallest size it may take; the layout check fails a text that needs less."""
    c = {"type": "Label", "text": text, "fontSize": font, "color": color, "bold": bold, "align": align,
         "fit": "wrap" if wrap else "shrink", "minFontSize": min_size or min_font(font)}
    if outline:
        c["outline"] = outline
        c["outlineWidth"] = 2
    comps = [c]
    if key:
        comps.append({"type": "QenUILanguage", "mKey": key})
    return node(name, list(pos), list(size), comps)


BTN_SLICE = [28, 28, 28, 32]


def button(name, texture, size, pos=(0, 0), children=None, sliced=True, **extra):
    c = {"type": "Image", "texture": texture}
    if sliced:
        c["slice"] = BTN_SLICE
    return node(name, list(pos), list(size), [c, {"type": "Button"}], children, **extra)


def round_button(name, texture, pos, size=96):
    return button(name, texture, [size, size], pos, sliced=False)


def text_button(name, colour, size, pos, key=None, text="", icon=None, label_name="txt", font=26,
                min_size=None):
    kids = []
    if icon:
        kids.append(image("icon", icon, [40, 40], (-size[0] / 2 + 36, 4)))
        kids.append(label(label_name, text, [size[0] - 70, 44], (22, 4), font=font, color=WHITE,
                          key=key, outline="#3a2a1e", min_size=min_size))
    else:
        kids.append(label(label_name, text, [size[0] - 24, 44], (0, 4), font=font, color=WHITE, key=key,
                          outline="#3a2a1e"))
    return button(name, "ui/btn_" + colour, size, pos, kids)


def panel(name, size, pos=(0, 0), children=None, **extra):
    return image(name, "ui/panel", size, pos, [40, 40, 40, 40], raycast=True, children=children, **extra)


def inner(name, size, pos=(0, 0), children=None, **extra):
    return image(name, "ui/panel_inner", size, pos, [24, 24, 24, 24], children=children, **extra)


def header(text_name, size, pos, key=None, text=""):
    return image("header", "ui/panel_header", size, pos, [32, 32, 24, 28], children=[
        label(text_name, text, [size[0] - 60, 44], (0, 2), font=30, color=WHITE, key=key, outline="#7a3b10")])


def dim(name="dim"):
    """A modal's backdrop: it covers the whole screen at every shape and takes every tap outside
    the panel above it."""
    return node(name, comps=[{"type": "Image", "texture": "ui/dim"}], coverScreen=True)


def ad_status(btn, count=False):
    """Adds the ad-status display (QenAdBtn) to an ad button: a countdown cover while the pacing
    holds, and optionally the day's count."""
    w, h = btn["size"]
    kids = [node("AdView", [0, 0])]
    if count:
        kids[0]["children"] = [image("countBg", "ui/badge", [70, 34], (w / 2 - 38, h / 2 - 18), children=[
            label("txtCount", "0/5", [66, 30], (0, 1), font=18, color=WHITE, outline="#7a3b10")])]
    kids.append(image("AdTime", "ui/btn_disabled", [w, h], (0, 0), [28, 28, 28, 32], active=False, children=[
        image("icon", "ui/icon_time", [36, 36], (-w / 2 + 30, 3)),
        label("txtTime", "03:00", [w - 60, 40], (18, 3), font=24, color=WHITE, outline="#3a2a1e")]))
    btn.setdefault("children", []).append(node("AdStatus", children=kids))
    args = {"type": "QenAdBtn", "regionTime": "AdStatus/AdTime", "textTime": "AdStatus/AdTime/txtTime",
            "regionAdView": "AdStatus/AdView"}
    if count:
        args["textCount"] = "AdStatus/AdView/countBg/txtCount"
    btn["components"].append(args)
    return btn


def close_button(pos):
    return button("btnClose", "ui/btn_close", [72, 72], pos, sliced=False)


def write(rel, data):
    path = os.path.join(ROOT, rel + ".json")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        json.dump(data, f, indent=1, ensure_ascii=False)
        f.write("\n")


# --- Move bar ---------------------------------------------------------------------------------

def move_bar():
    return node("DialogDiChuyen", [0, 80], [520, 130], [
        {"type": "Image", "texture": "ui/panel", "slice": [40, 40, 40, 40]}, {"type": "DialogMove"}],
        [round_button("btnDelete", "ui/btn_delete", [-186, 0]),
         round_button("btnRotate", "ui/btn_rotate", [-62, 0]),
         round_button("btnNo", "ui/btn_no", [62, 0]),
         round_button("btnYes", "ui/btn_yes", [186, 0]),
         # The one-line instruction shown while a new building is placed.
         image("hint", "ui/panel", [760, 66], (0, 109), [40, 40, 40, 40], children=[
             label("txtHint", "", [720, 44], font=26, color="#5a3a1e")])],
        anchor=[0.5, 0])


# --- Construction bubble ----------------------------------------------------------------------

def time_bubble():
    bg = panel("bg", [340, 176], (0, 250), children=[
        image("iconTime", "ui/icon_time", [44, 44], (-130, 48)),
        label("txtTime", "00:00", [230, 40], (24, 50), font=30),
        image("bar", "ui/bar_bg", [280, 32], (0, 6), [18, 18, 17, 17], children=[
            image("imgFill", "ui/bar_fill", [268, 24], (0, 0), [14, 14, 13, 13])]),
        text_button("btnXayNhanh", "green", [148, 60], (-76, -48), text="5", icon="ui/icon_coin",
                    label_name="txtCoin"),
        ad_status(text_button("btnXayNhanhAd", "blue", [148, 60], (76, -48), key="Free", icon="ui/icon_ad", font=20,
                    min_size=13)),
    ])
    # The fill bar shortens from the right.
    bg["children"][2]["children"][0]["components"][0].update({"fillMethod": "horizontal"})
    return node("DialogTimeXay", [0, 0], comps=[{"type": "DialogTimeXay"}], children=[bg])


# --- Growing-crop and pen timer dialogs -------------------------------------------------------

def timer_panel_body(time_name="txtTime", fill_name="imgFill"):
    return [
        image("iconTime", "ui/icon_time", [48, 48], (-150, 40)),
        label(time_name, "00:00", [260, 44], (20, 42), font=32),
        image("bar", "ui/bar_bg", [340, 34], (0, -8), [18, 18, 17, 17], children=[
            dict(image(fill_name, "ui/bar_fill", [328, 26], (0, 0), [14, 14, 13, 13]),
                 components=[{"type": "Image", "texture": "ui/bar_fill", "slice": [14, 14, 13, 13],
                              "fillMethod": "horizontal", "raycast": False}])]),
    ]


def xem_time():
    # The video button's text is the longest in some languages ("Miễn phí"): it gets the room.
    bgbg = inner("bg", [470, 200], (0, 10), children=timer_panel_body() + [
        image("imgIconCay", "goods/nongsan_0", [80, 80], (-180, -70)),
        text_button("btnDungVang", "green", [160, 64], (-40, -72), icon="ui/icon_coin", label_name="txtCoinSkip"),
        ad_status(text_button("btnSkipAd", "blue", [170, 64], (135, -72), key="Free", icon="ui/icon_ad", font=20,
                    min_size=13)),
    ])
    body = panel("bg", [520, 380], (0, 0), children=[
        header("txtTitle", [320, 56], (0, 172), key="Time"),
        bgbg,
        text_button("btnPhanBon", "orange", [200, 60], (-110, -140), key="Fertilise"),
        round_button("btnInfo", "ui/btn_info", (150, -140), 72),
        close_button((236, 166)),
    ])
    # The fertiliser: a bar under the dialog, inside the window (the name over the amount held and
    # the button that uses it).
    fert = panel("phanbon", [520, 150], (0, -272), children=[
        label("txtNamePhanBon", "", [460, 40], (0, 40), font=28),
        image("IconSanPham", "goods/nhamay_22", [76, 76], (-190, -25)),
        label("txtSlPhanBon", "0/1", [110, 40], (-90, -25), font=30),
        text_button("btnDungPhanBon", "green", [200, 60], (125, -25), key="Fertilise"),
    ])
    return node("DialogXemTime", comps=[{"type": "DialogXemTime"}],
                children=[dim(), body, fert])


def hien_time():
    body = panel("bg", [520, 360], (0, 0), children=[
        header("txtName", [320, 56], (0, 162)),
        inner("bg", [420, 150], (0, 30), children=timer_panel_body()),
        dict(text_button("btnSkip", "green", [200, 64], (-40, -110), icon="ui/icon_coin", label_name="txtCoin")),
        round_button("btnInfo", "ui/btn_info", (150, -110), 72),
        close_button((236, 156)),
    ])
    return node("DialogHienTime", comps=[{"type": "DialogHienTime"}], children=[dim(), body])


def dung_vang():
    body = panel("bg", [520, 300], (0, 0), children=[
        image("iconCoin", "ui/icon_coin", [72, 72], (0, 80)),
        label("txtThongBao", "", [440, 90], (0, 0), font=28, wrap=True),
        text_button("btnCo", "green", [180, 66], (-110, -96), key="Yes"),
        text_button("btnKhong", "red", [180, 66], (110, -96), key="No"),
    ])
    return node("DialogDungVang", comps=[{"type": "DialogDungVang"}], children=[dim(), body])


def confirm_spend():
    # The one question before a coin spend of the player's own choosing (any dialog asks it).
    body = panel("bg", [460, 300], (0, 0), children=[
        header("txtTitle", [340, 56], (0, 132), key="Spendcoins"),
        node("price", [0, 30], children=[
            image("iconCoin", "ui/icon_coin", [64, 64], (-44, 0)),
            label("txtPrice", "", [150, 56], (84, 0), font=40, align="left")]),
        text_button("btnYes", "green", [170, 66], (-100, -84), key="Yes"),
        text_button("btnNo", "red", [170, 66], (100, -84), key="No"),
    ])
    return node("DialogConfirmSpend", comps=[{"type": "DialogConfirmSpend"}], children=[dim(), body])


def undo_placement():
    """The undo button offered for a while after a building is placed or moved."""
    btn = text_button("btnUndo", "orange", [200, 64], (0, 0), key="Undo")
    return node("UndoPlacement", [0, 170], comps=[{"type": "UndoPlacement"}], anchor=[0.5, 0],
                children=[node("bar", [0, 0], children=[btn], active=False)])


# --- Detail bar, info and demolition ----------------------------------------------------------

def detail():
    bar = panel("bar", [560, 120], (0, 78), anchor=[0.5, 0], children=[
        label("txtName", "", [360, 44], (-70, 20), font=32, align="left"),
        label("txtLevel", "", [360, 36], (-70, -22), font=24, color=GREEN_TXT, align="left"),
    ])
    buttons = node("buttons", [0, 78], anchor=[0.5, 0], children=[
        round_button("btnInfo", "ui/btn_info", (150, 0), 84),
        round_button("btnUpgrade", "ui/btn_upgrade", (244, 0), 84),
        image("iconDetail", "ui/star", [40, 44], (280, 40)),
        round_button("btnClose", "ui/btn_close", (330, 40), 56),
        text_button("btnMove", "blue", [190, 60], (-100, 104), key="Move"),
        text_button("btnStore", "orange", [190, 60], (100, 104), key="Put away"),
    ])
    # At the bottom of the screen, clear of the building it describes.
    return node("Detail", [0, 0], comps=[{"type": "Detail"}], children=[bar, buttons], anchor=[0.5, 0])


COLS = {
    "infoField": ["ui/icon_usd", "ui/icon_time", "goods/nongsan_0", "ui/icon_exp"],
    "infoNhaDan": ["ui/icon_worker"],
    "infoNhaMay": ["ui/icon_time", "goods/nhamay_0", "ui/icon_exp"],
    "infochuong": ["goods/nhamay_12", "ui/icon_time", "goods/vatnuoi_0", "goods/nhamay_25", "ui/icon_exp"],
    "infoCayLauNam": ["ui/icon_time", "goods/qua_0", "goods/nhamay_26", "ui/icon_exp"],
}


def info_section(name, icons, named=None):
    width = 620
    n = len(icons)
    xs = [-170 + (i + 0.5) * (width - 130) / n for i in range(n)]
    head = [label("lv", "", [110, 40], (-250, 0), font=22, key="Level")]
    for i, ic in enumerate(icons):
        head.append(image((named or {}).get(i + 1, "col%d" % (i + 1)), ic, [48, 48], (xs[i], 0)))
    rows = []
    for k in range(1, 6):
        cells = [label("lv", str(k), [80, 40], (-250, 0), font=28)]
        for i in range(n):
            cells.append(label("c%d" % (i + 1), "", [120, 40], (xs[i], 0), font=24))
        rows.append(image("row%d" % k, "ui/panel_inner", [width, 52], (0, 0), [24, 24, 24, 24], children=cells))
    sec = node(name, [0, -30], children=[node("header", [0, 150], children=head)] + rows, active=False)
    for k, r in enumerate(rows, start=1):
        r["position"] = [0, 150 - 60 * k]
    return sec


def info():
    sections = [info_section(n, icons) for n, icons in COLS.items()]
    sections.insert(1, node("infoNhaKho", active=False))
    # The crop section names its icons: the yield column shows the crop.
    sections[0]["children"][0]["children"][3]["name"] = "icon1"
    deco = node("infotrangtri", [0, -30], active=False, children=[
        node("header", [0, 60], children=[image("iconEnergy", "ui/icon_energy", [72, 72])]),
        node("energy", [0, -20], children=[label("txtEnergy", "", [200, 60], (0, 0), font=40, color=GREEN_TXT)]),
    ])
    sections.append(deco)
    body = panel("bg", [760, 560], (0, 0), children=[
        header("txtName", [380, 60], (0, 240)),
        image("icon2", "goods/nongsan_0", [1, 1], (0, 0), active=False),
        round_button("btnPrev", "ui/btn_prev", (-330, -30), 72),
        round_button("btnNext", "ui/btn_next", (330, -30), 72),
        close_button((360, 240)),
        text_button("btnMove", "blue", [190, 52], (-110, -236), key="Move"),
        text_button("btnStore", "orange", [190, 52], (110, -236), key="Put away"),
    ] + sections)
    # Sections are children 5.. of the panel; the dialog finds them by name.
    return node("DialogInfo", comps=[{"type": "DialogInfo"}], children=[dim(), body])


def pha_huy():
    body = panel("bg", [520, 400], (0, 0), children=[
        header("txtTitle", [300, 56], (0, 182), key="Delete"),
        image("icon", "buildings/ct_0", [150, 110], (0, 80)),
        node("money", [0, -20], children=[
            image("iconUsd", "ui/icon_usd", [48, 48], (-60, 0)),
            label("txtmoney", "", [160, 44], (40, 0), font=32, color=GREEN_TXT)]),
        node("workers", [0, -74], children=[
            image("iconWorker", "ui/icon_worker", [48, 48], (-60, 0)),
            label("txtcongNhan", "", [160, 44], (40, 0), font=32)]),
        text_button("btnPhaHuy", "red", [190, 66], (-110, -150), key="Delete"),
        text_button("btnCancel", "blue", [190, 66], (110, -150), key="Close"),
    ])
    return node("DialogPhaHuy", comps=[{"type": "DialogPhaHuy"}], children=[dim(), body])


# --- Shop -------------------------------------------------------------------------------------

ROW_NAMES = {(0, 0): "odat", (0, 1): "house", (1, 0): "ChuongGa", (0, 2): "Nha an vat nuoi"}


def balances(pos):
    # Narrow enough to leave the tab row room for its five tabs.
    return node("balances", list(pos), children=[
        image("bgUsd", "ui/panel_inner", [150, 48], (-80, 0), [24, 24, 24, 24], children=[
            image("icon", "ui/icon_usd", [36, 36], (-52, 0)),
            label("txtTotalUsd", "0", [96, 40], (16, 0), font=24)]),
        image("bgCoin", "ui/panel_inner", [150, 48], (80, 0), [24, 24, 24, 24], children=[
            image("icon", "ui/icon_coin", [36, 36], (-52, 0)),
            label("txtTotalCoin", "0", [96, 40], (16, 0), font=24)]),
    ])


# A selected tile wears the panel's frame (a 14-unit border): its name keeps 4 units of air
# inside that frame, on at most two lines above the tile's bottom border, under the picture.
TILE_FRAME = 14 + 4


def tile_name(w, h, font, name="name"):
    return label(name, "", [w - 2 * TILE_FRAME, 46], (0, -h / 2 + 14 + 24), font=font, wrap=True)


def tile(name, icon, comps_extra, size=(146, 166)):
    w, h = size
    return node(name, None, list(size),
                [{"type": "Image", "texture": "ui/slot", "slice": [24, 24, 24, 24]}, {"type": "Button"}]
                + comps_extra,
                [tile_name(w, h, 17),
                 image("icon", icon, [w - 56, h - 80], (0, 22)),
                 image("lock", "ui/lock", [56, 56], (w / 2 - 30, h / 2 - 30))])


def scroll_grid(name, content_name, tiles, cols, cell, view):
    vw, vh = view
    rows = (len(tiles) + cols - 1) // cols
    ch = rows * cell[1] + 12
    for i, t in enumerate(tiles):
        r, c = divmod(i, cols)
        t["position"] = [(c - (cols - 1) / 2) * cell[0], ch / 2 - 6 - cell[1] / 2 - r * cell[1]]
    content = node(content_name, [0, 0], [vw, ch], children=tiles, anchor=[0.5, 1], pivot=[0.5, 1])
    return image(name, "ui/panel_inner", [vw, vh], (0, 0), [24, 24, 24, 24], raycast=True,
                 children=[content]) | {"components": [
                     {"type": "Image", "texture": "ui/panel_inner", "slice": [24, 24, 24, 24]},
                     {"type": "ScrollView", "content": content_name, "horizontal": False}]}


def shop_build(ct, vn, cln, offers):
    tiles = []
    for o in sorted(offers, key=lambda o: o["STT"]):
        loai, i = o["loai"], o["id"]
        icon = [ct, vn, cln][loai][i]["iconshop"]
        tiles.append(tile(ROW_NAMES.get((loai, i), "item%d" % o["STT"]), icon,
                          [{"type": "ItemBuild", "loai": loai, "id": i, "STT": o["STT"]}]))
    lst = scroll_grid("list", "Content", tiles, 4, (156, 176), (640, 500))
    lst["position"] = [-215, -20]
    detail_panel = inner("offer", [400, 500], (330, -20), children=[
        image("iconOffer", "buildings/ct_0", [170, 120], (0, 170)),
        label("txtName", "", [360, 40], (0, 88), font=30),
        node("level", [0, 44], children=[
            image("icon", "ui/icon_level", [40, 40], (-150, 0)),
            label("txtCapDo", "", [220, 36], (-10, 0), font=24, align="left"),
            image("tickLevel", "ui/tick", [36, 36], (150, 0))]),
        node("time", [0, 4], children=[
            image("icon", "ui/icon_time", [40, 40], (-150, 0)),
            label("txtTimeXay", "", [220, 36], (-10, 0), font=24, align="left")]),
        node("RequiredWorker", [0, -36], children=[
            image("icon", "ui/icon_worker", [40, 40], (-150, 0)),
            label("txtTruWorker", "", [220, 36], (-10, 0), font=24, align="left"),
            image("tickCongNhan", "ui/tick", [36, 36], (150, 0))]),
        node("PlusWorker", [0, -36], active=False, children=[
            image("icon", "ui/icon_worker", [40, 40], (-150, 0)),
            label("txtPlusWorker", "+8", [220, 36], (-10, 0), font=24, color=GREEN_TXT, align="left")]),
        node("mGO_Region_Product", [0, -100], children=[node("mRT_Product", [0, 0], [360, 90])]),
        node("mRegionCoinBuy", [0, -96], children=[
            text_button("btnBuyCoin", "orange", [200, 62], (0, 0), icon="ui/icon_coin", label_name="txtBuyCoin")]),
        text_button("btnBuyUsd", "green", [240, 70], (0, -180), icon="ui/icon_usd", label_name="txtBuyUsd",
                    font=30),
    ])
    return node("ShopBuild", [0, 0], comps=[{"type": "ShopBuild"}],
                children=[balances((380, 272)), lst, detail_panel])


def shop_deco(tt):
    tiles = [tile("deco%d" % k, r["iconshop"], []) for k, r in enumerate(tt)]
    lst = scroll_grid("decoList", "decoContent", tiles, 4, (156, 176), (640, 500))
    lst["position"] = [-215, -20]
    detail_panel = inner("offer", [400, 500], (330, -20), children=[
        image("iconOffer", "deco/0", [140, 140], (0, 160)),
        label("txtName", "", [360, 40], (0, 74), font=30),
        node("level", [0, 32], children=[
            image("icon", "ui/icon_level", [40, 40], (-150, 0)),
            label("txtLevel", "", [220, 36], (-10, 0), font=24, align="left"),
            image("tickLevel", "ui/tick", [36, 36], (150, 0))]),
        node("time", [0, -8], children=[
            image("icon", "ui/icon_time", [40, 40], (-150, 0)),
            label("txtTimeXay", "", [220, 36], (-10, 0), font=24, align="left")]),
        node("exp", [0, -48], children=[
            image("icon", "ui/icon_exp", [40, 40], (-150, 0)),
            label("txtExp", "", [220, 36], (-10, 0), font=24, color=GREEN_TXT, align="left")]),
        text_button("btnBuyCoin", "orange", [240, 62], (0, -110), icon="ui/icon_coin", label_name="txtCoin"),
        text_button("btnBuyUsd", "green", [240, 70], (0, -186), icon="ui/icon_usd", label_name="txtUsd"),
    ])
    return node("ShopDeco", [0, 0], comps=[{"type": "ShopDeco"}], active=False,
                children=[balances((380, 272)), lst, detail_panel])


def shop_bank(offers):
    tiles = []
    for i, o in enumerate(offers):
        r, c = divmod(i, 3)
        tiles.append(node("offer%d" % i, [-420 + c * 190 + 95, 110 - r * 230], [176, 210],
                          [{"type": "Image", "texture": "ui/slot", "slice": [24, 24, 24, 24]}, {"type": "Button"}],
                          [image("icon", "ui/icon_usd", [90, 90], (0, 36)),
                           label("usd", str(o["usd"]), [160, 40], (0, -30), font=30, color=GREEN_TXT),
                           node("price", [0, -74], children=[
                               image("icon", "ui/icon_coin", [34, 34], (-40, 0)),
                               label("coin", str(o["coin"]), [90, 34], (16, 0), font=24)])]))
    right = inner("exchange", [340, 470], (360, -20), children=[
        image("iconUsd", "ui/icon_usd", [110, 110], (0, 140)),
        label("txtUsd1", "", [300, 44], (0, 60), font=32, color=GREEN_TXT),
        label("txtUsd2", "", [300, 36], (0, 20), font=22),
        node("price", [0, -40], children=[
            image("icon", "ui/icon_coin", [44, 44], (-50, 0)),
            label("txtCoin", "", [120, 44], (20, 0), font=32)]),
        text_button("btnBuy", "green", [220, 70], (0, -150), key="Buy"),
    ])
    return node("ShopBank", [0, 0], comps=[{"type": "ShopBank"}], active=False,
                children=[balances((380, 272)), node("offers", [0, -20], children=tiles), right])


def storage_tile():
    """One building in the storage box's list: its picture, name and level (filled in by code)."""
    t = tile("stored", "buildings/ct_0", [])
    t["children"][2] = label("lv", "", [70, 30], (146 / 2 - 40, 166 / 2 - 24), font=20, color=GREEN_TXT)
    return t


def shop_storage():
    lst = scroll_grid("storageList", "storageContent", [], 4, (156, 176), (640, 500))
    lst["position"] = [-215, -20]
    lst["children"].append(label("txtEmpty", "", [560, 120], (0, 0), font=28, key="storageempty", wrap=True))
    detail_panel = inner("offer", [400, 500], (330, -20), children=[
        image("iconOffer", "buildings/ct_0", [170, 120], (0, 150)),
        label("txtName", "", [360, 40], (0, 60), font=30),
        node("level", [0, 14], children=[
            image("icon", "ui/icon_level", [40, 40], (-150, 0)),
            label("txtLevel", "", [220, 36], (-10, 0), font=24, align="left")]),
        text_button("btnPlace", "green", [240, 70], (0, -180), key="Place", font=30),
    ])
    return node("ShopStorage", [0, 0], comps=[{"type": "ShopStorage"}], active=False,
                children=[lst, detail_panel])


def shop():
    ct = load("congtrinh.json")["data"]
    vn = load("vatnuoi.json")["data"]
    cln = load("caylaunam.json")["data"]
    tt = load("trangtri.json")["data"]
    sh = load("shop.json")
    tabs = []
    # The catalog's four tabs, then the storage box's.
    for i, key in enumerate(sh["nameENG"] + ["Storage"]):
        # The five tabs end before the balances; a long title ("Prodotti della fattoria") takes
        # two lines between the tab's top highlight and its bottom shade.
        t = button("tab%d" % i, "ui/tab_on" if i == 0 else "ui/tab_off", [146, 66], (-500 + i * 150, 231),
                   [label("txt", "", [134, 46], (0, -1), font=22, key=key, wrap=True, min_size=14)],
                   sliced=False)
        t["components"][0]["slice"] = [24, 24, 24, 8]
        tabs.append(t)
    window = node("window", children=[
        dim(),
        panel("frame", [1160, 640], (0, -34)),
        header("titleShop", [360, 60], (0, 292)),
    ] + tabs + [
        node("panels", [0, -40], children=[
            shop_build(ct, vn, cln, sh["ItemBuild"]),
            {"template": "dialogs/shop_nong_san", "active": False},
            shop_deco(tt),
            shop_bank(sh["ShopBank"]),
            shop_storage(),
        ]),
        close_button((556, 266)),
    ])
    return node("DialogShop", comps=[{"type": "DialogShop"}], children=[window])


def main():
    parts = {
        "time_bubble": time_bubble(),
        "move_bar": move_bar(),
        "detail": detail(),
        "xem_time": xem_time(),
        "hien_time": hien_time(),
        "shop": shop(),
        "info": info(),
        "pha_huy": pha_huy(),
        "dung_vang": dung_vang(),
        "confirm_spend": confirm_spend(),
        "storage_tile": storage_tile(),
        "undo_placement": undo_placement(),
    }
    for rel, data in parts.items():
        write("dialogs/" + rel, data)
    # The crop and warehouse dialogs (tools/templates/gen_crops.py), the orchard and feeding
    # dialogs (tools/templates/gen_livestock.py), the order board (tools/templates/gen_orders.py),
    # the land and upgrade dialogs (tools/templates/gen_land_upgrades.py) and the mission list
    # (tools/templates/gen_missions.py) sit with them; the factory dialog
    # (tools/templates/gen_factory.py) under the coin confirmation it opens.
    names = [k for k in parts if k not in ("confirm_spend", "storage_tile")] + ["trong_nong_san", "kho", "trong_cay_lau_nam", "cho_vat_nuoi_an", "don_hang",
                           "mo_rong", "upgrade", "upgrade_hang_rao", "mission"]
    names.insert(names.index("dung_vang"), "nha_may")
    # The undo button stands under every dialog: their backdrops cover it.
    names.remove("undo_placement")
    names.insert(0, "undo_placement")
    # The info dialog opens over the dialogs whose info buttons open it (factory, planting,
    # orchard, feeding, timers), so it draws after all of them.
    names.remove("info")
    names.append("info")
    # Each dialog takes the player's interface size where the window holds it; the time bubble
    # follows its building over the map at the HUD's size.
    def fitted(template):
        return {"template": template} if template == "dialogs/time_bubble" else {"template": template, "fitWindow": True}
    write("dialogs/farm_dialogs", {"name": "FarmDialogs", "canvas": True, "size": [1280, 720],
                                   "children": [fitted("dialogs/" + k) for k in names]
                                   + [fitted("ads/offers")]
                                   # Over every dialog that spends coins.
                                   + [fitted("dialogs/confirm_spend")]})


if __name__ == "__main__":
    main()
