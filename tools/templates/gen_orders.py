#!/usr/bin/env python3
"""Writes the order board (assets/templates/dialogs/don_hang.json): eight order cards, the
detail panel with six requirement rows, the waiting panel and the ship, skip and discard
buttons. gen_dialogs.py puts it on the farm's dialog canvas. Run again after changing it:
python3 tools/templates/gen_orders.py"""
import gen_dialogs as g
from gen_dialogs import node, image, label, button, round_button, panel, inner, header, dim, close_button

SLOT = [24, 24, 24, 24]


def reward(name, icon, pos, font=22, size=34, width=80):
    # The amount starts 12 units right of the icon, left-aligned.
    return node(name, list(pos), children=[
        image("icon", icon, [size, size], (-30, 0)),
        label("txt", "0", [width, 34], (size / 2 - 18 + width / 2, 0), font=font, align="left")])


# A card's text keeps clear of the selected card's frame (ui/panel: a 14-unit border) and of
# its neighbours; four cards fit between the board's frame and the detail panel.
CARD_W, CARD_H, CARD_STEP, CARD_TEXT_W = 160, 224, 168, 124


def card(k):
    w, h = CARD_W, CARD_H
    face = node("order", children=[
        label("txtName", "", [CARD_TEXT_W, 56], (0, 70), font=18, wrap=True),
        reward("usd", "ui/icon_usd", (-4, 14), width=64),
        reward("exp", "ui/icon_exp", (-4, -26), width=64),
        reward("coin", "ui/icon_coin", (-4, -66), width=64),
        image("tick", "ui/tick", [44, 44], (52, -86), active=False),
    ])
    waiting = node("waiting", active=False, children=[
        image("icon", "ui/icon_time", [64, 64], (0, 36)),
        label("txtTimeCho", "", [CARD_TEXT_W, 70], (0, -46), font=18, wrap=True, color="#b34a14"),
    ])
    return node("Oder%d" % (k + 1), [CARD_STEP * (k % 4 - 1.5), (118 if k < 4 else -122)], [w, h],
                [{"type": "Image", "texture": "ui/panel" if k == 0 else "ui/slot",
                  "slice": [40, 40, 40, 40] if k == 0 else SLOT},
                 {"type": "Button"}, {"type": "DonHang", "id": k}],
                [face, waiting])


def order_row(k):
    x, y = -145 + 145 * (k % 3), 82 - 142 * (k // 3)
    return node("UIOrderItem%d" % k, [x, y], [132, 128],
                [{"type": "Image", "texture": "ui/slot", "slice": SLOT, "raycast": False},
                 {"type": "UIOrderItem"}],
                [image("icon", "goods/nongsan_0", [72, 72], (0, 14)),
                 label("txtAmount", "0/0", [120, 30], (0, -44), font=22),
                 image("tick", "ui/tick", [38, 38], (46, 44), active=False),
                 round_button("btnInfo", "ui/btn_info", (46, 44), 44)])


def ship_button():
    ship = label("ship", "", [190, 44], (0, 4), font=28, color=g.WHITE, key="Ship", outline="#3a2a1e")
    skip = node("skip", active=False, children=[
        image("icon", "ui/icon_coin", [36, 36], (-72, 4)),
        label("txtCoin", "5", [40, 40], (-38, 4), font=26, color=g.WHITE, outline="#3a2a1e"),
        label("txt", "", [120, 40], (36, 4), font=24, color=g.WHITE, key="Skip", outline="#3a2a1e")])
    return button("btnShipping", "ui/btn_green", [230, 70], (440, -266), [ship, skip])


def don_hang():
    cards = node("cards", [-234, -22], children=[card(k) for k in range(8)])
    detail = inner("detail", [470, 440], (340, 8), children=[
        label("txtName", "", [430, 44], (0, 186), font=28, wrap=True),
    ] + [order_row(k) for k in range(6)] + [
        node("rewards", [0, -178], children=[
            reward("usd", "ui/icon_usd", (-150, 0), font=26, size=40),
            reward("exp", "ui/icon_exp", (-10, 0), font=26, size=40),
            reward("coin", "ui/icon_coin", (130, 0), font=26, size=40)]),
    ])
    wait = inner("wait", [470, 440], (340, 8), active=False, children=[
        image("icon", "ui/icon_time", [120, 120], (0, 70)),
        label("txtWait", "", [420, 90], (0, -60), font=30, wrap=True, color="#b34a14"),
    ])
    totals = node("totals", [-380, 246], children=[
        image("bgUsd", "ui/panel_inner", [170, 48], (-95, 0), SLOT, children=[
            image("icon", "ui/icon_usd", [40, 40], (-62, 0)),
            label("txtTotalUSD", "0", [110, 40], (18, 0), font=24)]),
        image("bgCoin", "ui/panel_inner", [170, 48], (95, 0), SLOT, children=[
            image("icon", "ui/icon_coin", [40, 40], (-62, 0)),
            label("txtTotalCoin", "0", [110, 40], (18, 0), font=24)]),
    ])
    delete = g.text_button("btnDelete", "red", [200, 70], (210, -266), key="Delete", font=26)
    board = panel("board", [1180, 630], (0, -20), children=[
        header("txtTitle", [360, 60], (0, 304), key="Orders"),
        totals, cards, detail, wait, delete, ship_button(),
        close_button((566, 290)),
    ])
    return node("DialogDonHang", comps=[{"type": "DialogDonHang"}], children=[dim(), board])


def main():
    g.write("dialogs/don_hang", don_hang())


if __name__ == "__main__":
    main()
