#!/usr/bin/env python3
"""Writes the factory dialog (dialogs/nha_may): six product buttons, the queue and produce
panel, and the information panel with a product's recipe. Uses the building dialogs' helpers,
so it shares their look. Run again after changing the layout."""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
import gen_dialogs as g  # noqa: E402

node, image, label, panel, inner, header = g.node, g.image, g.label, g.panel, g.inner, g.header
text_button, round_button, close_button, dim = g.text_button, g.round_button, g.close_button, g.dim
DARK, WHITE, GREEN_TXT = g.DARK, g.WHITE, g.GREEN_TXT
SLOT = [24, 24, 24, 24]
PRODUCTS = 6


def product_button(k):
    """Product button k (named from 1, as the tutorial points at "vatpham1"): its icon (a
    padlock until the level is reached), the level that opens it, the amount held and the inner
    info button."""
    w, h = 140, 150
    return node("vatpham%d" % k, None, [w, h],
                [{"type": "Image", "texture": "ui/slot", "slice": SLOT}, {"type": "Button"}],
                [image("icon", "goods/nhamay_12", [88, 88], (0, 10)),
                 label("lv", "", [120, 30], (0, -50), font=20, color=WHITE, outline="#3a2a1e"),
                 image("count", "ui/panel_inner", [58, 34], (-w / 2 + 34, h / 2 - 22), SLOT, children=[
                     label("txtCount", "0", [52, 28], (0, 0), font=20)]),
                 g.button("btnInfo", "ui/btn_info", [44, 44], (w / 2 - 26, h / 2 - 26), sliced=False)])


def products():
    cols, cell = 3, (156, 166)
    buttons = []
    for i in range(PRODUCTS):
        r, c = divmod(i, cols)
        b = product_button(i + 1)
        b["position"] = [(c - 1) * cell[0], (0.5 - r) * cell[1]]
        buttons.append(b)
    return panel("products", [520, 470], (-320, -20), children=[
        header("txtTitle", [320, 56], (0, 210)),
        inner("well", [480, 370], (0, -22), children=[node("list", [0, 0], children=buttons)]),
    ])


def queue_slot(k):
    return image("sx%d" % k, "ui/slot", [104, 104], ((k - 2) * 116, 0), SLOT, children=[
        image("icon", "goods/nhamay_12", [76, 76], (0, 0), active=False)])


def slot_cover(name, k, coins):
    """The cover of a queue slot not yet bought: a locked slot with its coin price."""
    return node(name, [(k - 2) * 116, 0], [104, 104],
                [{"type": "Image", "texture": "ui/slot_locked", "slice": SLOT}, {"type": "Button"}],
                [image("lock", "ui/lock", [44, 44], (0, 16)),
                 image("coin", "ui/icon_coin", [30, 30], (-20, -28)),
                 label("txtPrice", str(coins), [50, 30], (14, -28), font=22, color=WHITE, outline="#3a2a1e")])


def stat(name, icon, value_name, pos, colour=DARK):
    return image(name, "ui/panel_inner", [150, 50], pos, SLOT, children=[
        image("icon", icon, [38, 38], (-48, 0)),
        label(value_name, "", [90, 38], (20, 0), font=26, color=colour, align="left")])


def recipe_row(k, y):
    return image("nl%d" % k, "ui/panel_inner", [200, 50], (0, y), SLOT, children=[
        image("icon", "goods/nongsan_0", [40, 40], (-70, 0)),
        label("txtAmount", "", [130, 38], (26, 0), font=24, align="left")])


def detail():
    produce = text_button("btnSanXuatVatPham", "green", [220, 68], (-80, -196), key="Produce", font=28)
    # The produce button greys out while nothing is chosen for the next slot; it still takes the
    # press, so the player learns why nothing starts.
    cover = image("btnTatSx", "ui/btn_disabled", [220, 68], (-80, -196), g.BTN_SLICE, children=[
        label("txt", "", [196, 44], (0, 4), font=28, color="#e8e2d6", key="Produce", outline="#5c5c5c")])
    return panel("detail", [640, 470], (270, -20), children=[
        header("txtTitle", [300, 56], (0, 210), key="Produce"),
        node("queue", [-110, 128], children=[queue_slot(1), queue_slot(2), queue_slot(3),
                                              slot_cover("btnMo2", 2, 10), slot_cover("btnMo3", 3, 20)]),
        node("timer", [200, 150], children=[
            image("icon", "ui/icon_time", [36, 36], (-62, 0)),
            label("txtTime", "", [120, 36], (14, 0), font=26, color="#b34a14", align="left")]),
        text_button("btndungVang", "orange", [120, 56], (200, 104), text="5", icon="ui/icon_coin",
                    label_name="txtCoin", font=24),
        g.ad_status(text_button("btnDungAd", "blue", [164, 56], (193, 44), key="Free", icon="ui/icon_ad", font=20)),
        # The name spans the panel: product names run long in some languages.
        inner("selected", [340, 210], (-130, -30), children=[
            label("txtName", "", [320, 36], (0, 78), font=24),
            image("imgSp", "goods/nhamay_12", [96, 96], (-90, -6)),
            stat("amount", "ui/icon_level", "txtSanLuong", (60, 20), GREEN_TXT),
            stat("exp", "ui/icon_exp", "txtExp", (60, -34), "#2467b3"),
        ]),
        node("ingredients", [200, -40], children=[
            label("caption", "", [220, 32], (0, 40), font=20, key="Ingredients", bold=False),
            recipe_row(0, 0), recipe_row(1, -56), recipe_row(2, -112)]),
        produce, cover,
        round_button("btnNangCap", "ui/btn_upgrade", (118, -196), 68),
        round_button("btnInfo", "ui/btn_info", (194, -196), 68),
        close_button((306, 220)),
    ])


def thong_tin():
    # Over the product list, covering it whole.
    return panel("thongtin", [520, 470], (-320, -20), active=False, children=[
        header("txtTitle", [300, 56], (0, 210), key="Info"),
        label("txtTen", "", [380, 40], (0, 112), font=28),
        image("time", "ui/panel_inner", [300, 48], (0, 62), SLOT, children=[
            image("icon", "ui/icon_time", [36, 36], (-118, 0)),
            label("txtTTTime", "", [220, 36], (20, 0), font=24, align="left")]),
        image("level", "ui/panel_inner", [300, 48], (0, 10), SLOT, children=[
            label("caption", "", [190, 32], (-40, 0), font=20, key="Unlock level", bold=False, align="left"),
            label("txtCapMo", "", [70, 36], (104, 0), font=26, color=GREEN_TXT)]),
        label("caption", "", [300, 32], (0, -38), font=20, key="Ingredients", bold=False),
        node("rows", [0, -80], children=[recipe_row(0, 0), recipe_row(1, -54), recipe_row(2, -108)]),
        g.button("btnCloseInfo", "ui/btn_close", [60, 60], (236, 214), sliced=False),
    ])


def nha_may():
    return node("DialogNhaMay", comps=[{"type": "DialogNhaMay"}],
                children=[dim(), products(), detail(), thong_tin()])


def main():
    g.write("dialogs/nha_may", nha_may())


if __name__ == "__main__":
    main()
