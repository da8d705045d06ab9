#!/usr/bin/env python3
"""Writes the crop and warehouse templates: the planting dialog (dialogs/trong_nong_san), the
produce shop panel of the shop window (dialogs/shop_nong_san), the warehouse dialog
(dialogs/kho) with its row (dialogs/kho_item), the warehouse-full notice
(effects/notice_warehouse_full) and the sowing puff (effects/sow). The seed
buttons and shop entries come from the content tables. Uses the building dialogs' helpers, so
both sets share one look. Run again after changing the layout or the tables."""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
import gen_dialogs as g  # noqa: E402

node, image, label, panel, inner, header = g.node, g.image, g.label, g.panel, g.inner, g.header
text_button, round_button, close_button, dim = g.text_button, g.round_button, g.close_button, g.dim
DARK, WHITE, GREEN_TXT = g.DARK, g.WHITE, g.GREEN_TXT
SLOT = [24, 24, 24, 24]


def stat_row(name, icon, value_name, y, colour=DARK, key=None):
    """An icon (or a translated caption) and a value on one line of a detail panel."""
    kids = []
    if icon:
        kids.append(image("icon", icon, [44, 44], (-120, 0)))
    if key:
        kids.append(label("caption", "", [150, 36], (-72, 0), font=22, key=key, align="left", bold=False))
    kids.append(label(value_name, "", [150, 40], (60, 0), font=28, color=colour, align="left"))
    return image(name, "ui/panel_inner", [300, 52], (0, y), SLOT, children=kids)


# --- Planting dialog --------------------------------------------------------------------------

def seed(k, crop):
    return node("seed%d" % k, None, [124, 124],
                [{"type": "Image", "texture": "ui/slot", "slice": SLOT}, {"type": "Button"}],
                [image("icon", crop["iconShop"], [84, 84], (0, 6)),
                 label("lv", "Lv %d" % crop["capmo"], [110, 30], (0, -44), font=20, color=WHITE,
                       outline="#3a2a1e")])


def trong_nong_san():
    crops = g.load("nongsan.json")["data"]
    cols, cell = 4, (136, 132)
    seeds = []
    rows = (len(crops) + cols - 1) // cols
    for k, c in enumerate(crops):
        r, col = divmod(k, cols)
        s = seed(k, c)
        s["position"] = [(col - (cols - 1) / 2) * cell[0], ((rows - 1) / 2 - r) * cell[1]]
        seeds.append(s)
    # The sickle: dragged over ripe plots it harvests each (seeds dragged over empty ones plant).
    sickle = node("btnSickle", [-236, 230], [92, 92],
                  [{"type": "Image", "texture": "ui/slot", "slice": SLOT}, {"type": "Button"}],
                  [image("icon", "ui/icon_sickle", [70, 70], (0, 0))])
    seeds_panel = panel("seedsPanel", [600, 500], (-200, -10), children=[
        header("txtTitle", [300, 56], (0, 236), key="Seeds"),
        inner("well", [560, 420], (0, -22), children=[node("seeds", [0, 0], children=seeds)]),
        sickle,
    ])
    detail = panel("Detail", [400, 500], (310, -10), children=[
        header("txtTitle", [260, 56], (0, 236), key="Plant"),
        image("icon", crops[0]["iconsanpham"], [112, 112], (0, 152)),
        label("txtNameandAmount", "", [360, 40], (0, 74), font=26),
        stat_row("price", "ui/icon_usd", "txtPrice", 24, GREEN_TXT),
        stat_row("time", "ui/icon_time", "txtTime", -32),
        stat_row("yield", crops[0]["iconsanpham"], "txtSanLuong", -88),
        stat_row("exp", "ui/icon_exp", "txtExp", -144, "#2467b3"),
        text_button("btnTrong", "green", [190, 68], (-60, -208), key="Plant", font=30),
        round_button("btnInfo", "ui/btn_info", (88, -208), 68),
        round_button("btnUpgrade", "ui/btn_upgrade", (160, -208), 68),
        close_button((190, 236)),
    ])
    # The yield row shows a generic sack rather than crop 0.
    detail["children"][5]["children"][0]["components"][0]["texture"] = "goods/nongsan_0"
    # Children 0, 1, 2 are shown and hidden together.
    return node("DialogTrongNongSan", comps=[{"type": "DialogTrongNongSan"}],
                children=[dim(), node("seedsGroup", children=[seeds_panel]), detail])


# --- Produce shop -----------------------------------------------------------------------------

def entry(k, icon):
    w, h = 146, 166
    return node("entry%d" % k, None, [w, h],
                [{"type": "Image", "texture": "ui/slot", "slice": SLOT}, {"type": "Button"}],
                [g.tile_name(w, h, 19),
                 image("icon", icon, [w - 56, h - 80], (0, 22)),
                 image("count", "ui/panel_inner", [58, 34], (w / 2 - 34, h / 2 - 22), SLOT, children=[
                     label("txtCount", "0", [52, 28], (0, 0), font=20)])])


def shop_nong_san():
    crops = g.load("nongsan.json")["data"]
    fruit = g.load("caylaunam.json")["data"]
    entries = g.load("shop.json")["ShopNongSan"]
    tiles = []
    for e in sorted(entries, key=lambda e: e["index"]):
        src = crops if e["nongSan"] else fruit
        tiles.append(entry(e["index"], src[e["id"]]["iconsanpham"]))
    lst = g.scroll_grid("produceList", "produceContent", tiles, 4, (156, 176), (640, 500))
    lst["position"] = [-215, -20]
    detail_panel = inner("offer", [400, 500], (330, -20), children=[
        image("iconItem", crops[0]["iconsanpham"], [130, 130], (0, 160)),
        label("txtName", "", [360, 40], (0, 74), font=30),
        node("kho", [0, 30], children=[
            image("icon", "ui/btn_warehouse", [44, 44], (-74, 0)),
            label("txtslKho", "", [120, 36], (10, 0), font=24, align="left")]),
        node("quantity", [0, -36], children=[
            text_button("btntru", "red", [72, 64], (-110, 0), text="-", font=34),
            image("bg", "ui/panel_inner", [120, 56], (0, 0), SLOT, children=[
                label("txtSlItem", "0", [110, 44], (0, 0), font=32)]),
            text_button("btnCong", "green", [72, 64], (110, 0), text="+", font=34)]),
        node("total", [0, -104], children=[
            image("icon", "ui/icon_usd", [44, 44], (-60, 0)),
            label("txtGia", "0", [140, 40], (46, 0), font=32, color=GREEN_TXT, align="left")]),
        text_button("btnBuy", "green", [240, 70], (0, -186), key="Buy", font=30),
    ])
    return node("ShopNongSan", [0, 0], comps=[{"type": "ShopNongSan"}], active=False,
                children=[g.balances((330, 262)), lst, detail_panel])


# --- Warehouse --------------------------------------------------------------------------------

def kho_item():
    # As wide as a shop tile: a two-line name ("Nourriture pour poules") stays readable.
    w, h = 146, 150
    return node("DialogKhoItem", None, [w, h],
                [{"type": "Image", "texture": "ui/slot", "slice": SLOT}, {"type": "Button"},
                 {"type": "DialogKhoItem"}],
                [image("icon", "goods/nongsan_0", [72, 72], (0, 24)),
                 g.tile_name(w, h, 18, "txtName"),
                 image("count", "ui/panel_inner", [58, 34], (w / 2 - 32, h / 2 - 20), SLOT, children=[
                     label("txtAmount", "0", [52, 28], (0, 0), font=20)])])


def kho():
    scroll = image("list", "ui/panel_inner", [640, 470], (-215, -34), SLOT, raycast=True, children=[
        node("Content", [0, 0], [640, 470], anchor=[0.5, 1], pivot=[0.5, 1])])
    scroll["components"] = [{"type": "Image", "texture": "ui/panel_inner", "slice": SLOT},
                            {"type": "ScrollView", "content": "Content", "horizontal": False}]
    empty = label("txtEmpty", "", [520, 120], (-215, -34), font=28, key="warehouseempty", wrap=True,
                  bold=False)
    empty["active"] = False
    sell = node("mGoSell", [0, -176], children=[
        text_button("btnBan", "green", [240, 70], (0, 0), key="Sell", font=30)])
    speed = node("mGoSpeepup", [0, -150], active=False, children=[
        label("caption", "", [330, 30], (0, 44), font=20, key="Sell again in", bold=False),
        node("timer", [0, 12], children=[
            image("icon", "ui/icon_time", [36, 36], (-70, 0)),
            label("mTextTime", "10:00", [140, 36], (20, 0), font=28, color="#b34a14", align="left")]),
        text_button("btnSpeedup", "orange", [140, 62], (-100, -40), text=str(5), icon="ui/icon_coin",
                    label_name="txtCoin"),
        g.ad_status(text_button("btnSpeedupAd", "blue", [190, 62], (76, -40), key="Free", icon="ui/icon_ad", font=22)),
    ])
    detail = inner("detail", [400, 470], (330, -34), children=[
        image("imgIcon", "goods/nongsan_0", [120, 120], (0, 150)),
        label("txtName", "", [360, 40], (0, 70), font=30),
        node("quantity", [0, 14], children=[
            text_button("btnTru", "red", [72, 64], (-110, 0), text="-", font=34),
            image("bg", "ui/panel_inner", [120, 56], (0, 0), SLOT, children=[
                label("txtSlItem", "0", [110, 44], (0, 0), font=32)]),
            text_button("btnCong", "green", [72, 64], (110, 0), text="+", font=34)]),
        node("total", [0, -52], children=[
            image("icon", "ui/icon_usd", [44, 44], (-60, 0)),
            label("txtGia", "0", [140, 40], (46, 0), font=32, color=GREEN_TXT, align="left")]),
        sell, speed,
    ])
    totals = node("totals", [-330, 230], children=[
        image("bgUsd", "ui/panel_inner", [170, 48], (-95, 0), SLOT, children=[
            image("icon", "ui/icon_usd", [40, 40], (-62, 0)),
            label("txtTotalUSD", "0", [110, 40], (18, 0), font=24)]),
        image("bgCoin", "ui/panel_inner", [170, 48], (95, 0), SLOT, children=[
            image("icon", "ui/icon_coin", [40, 40], (-62, 0)),
            label("txtTotalCoin", "0", [110, 40], (18, 0), font=24)]),
    ])
    capacity = node("capacity", [300, 230], children=[
        image("bg", "ui/panel_inner", [220, 52], (0, 0), SLOT, children=[
            label("caption", "", [100, 30], (-50, 0), font=18, key="Capacity", bold=False),
            label("txtSlKho", "", [96, 36], (50, 0), font=24)]),
    ])
    depot = panel("dialogDepot", [1120, 590], (0, -20), children=[
        header("txtTitle", [360, 60], (0, 290), key="Warehouse"),
        totals, capacity,
        round_button("btnKho", "ui/btn_upgrade", (450, 230), 64),
        scroll, empty, detail,
        text_button("btnMuaNongSan", "orange", [230, 58], (-420, -262), key="Buy produce",
                    icon="ui/btn_produce", font=22),
        close_button((540, 276)),
    ])
    return node("dialogKho", comps=[{"type": "DialogKho"}], children=[dim(), depot])


# --- Warehouse-full notice -------------------------------------------------------------------

def notice_warehouse_full():
    # The notice's look (its first child is the text, as every notice's), long enough to read and
    # with the way out: the warehouse opened on its upgrade.
    # One low band under the HUD's top bar, clear of the middle of the farm the player is tapping.
    return image("thongBao", "ui/notice", [780, 100], (0, 0), [28, 28, 28, 28], children=[
        label("txt", "", [500, 80], (-120, 0), font=26, color=WHITE, wrap=True, min_size=18),
        text_button("btnNangCapKho", "green", [230, 62], (255, 0), key="Upgrade", font=26)])


# --- Sowing puff ------------------------------------------------------------------------------

def sow():
    return {"name": "sow", "components": [
        {"type": "Particles", "texture": "fx/puff", "burst": 8, "rate": 0, "duration": 0.2,
         "loop": False, "playOnAwake": True, "lifetime": [0.4, 0.7], "speed": [0.6, 1.4],
         "angle": [20, 160], "size": [0.35, 0.1], "spin": [-90, 90], "gravity": [0, -1.5],
         "colorStart": "#c9a26bff", "colorEnd": "#8a643a00", "maxParticles": 12},
        {"type": "VpTha", "mTimeDestroy": 2}]}


def main():
    g.write("dialogs/trong_nong_san", trong_nong_san())
    g.write("dialogs/shop_nong_san", shop_nong_san())
    g.write("dialogs/kho", kho())
    g.write("dialogs/kho_item", kho_item())
    g.write("effects/notice_warehouse_full", notice_warehouse_full())
    g.write("effects/sow", sow())


if __name__ == "__main__":
    main()
