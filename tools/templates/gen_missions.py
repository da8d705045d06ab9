#!/usr/bin/env python3
"""Writes the mission list (dialogs/mission) and its row (dialogs/mission_item). The rows are
made by the game from the mission table; this file only lays out one row and the window. Uses
the building dialogs' helpers, so every window shares one look. Run again after changing the
layout."""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
import gen_dialogs as g  # noqa: E402

node, image, label, panel, inner, header = g.node, g.image, g.label, g.panel, g.inner, g.header
text_button, close_button, dim = g.text_button, g.close_button, g.dim
DARK, WHITE, GREEN_TXT = g.DARK, g.WHITE, g.GREEN_TXT
SLOT = [24, 24, 24, 24]
ROW_W, ROW_H = 860, 116


def collect_button():
    # "Collect" is two words in several languages: it may take two lines.
    b = text_button("btnCollect", "green", [150, 66], (ROW_W / 2 - 92, 0), key="Collect", font=24)
    for kid in b["children"]:
        for c in kid.get("components", []):
            if c["type"] == "Label":
                c["fit"] = "wrap"
                kid["size"] = [b["size"][0] - 16, 56]
    return b


def mission_item():
    reward = node("reward", [170, 0], children=[
        image("bg", "ui/panel_inner", [200, 84], (0, 0), SLOT, children=[
            image("iconExp", "ui/icon_exp", [34, 34], (-66, 18)),
            label("txtExp", "+0", [110, 32], (10, 18), font=22, color="#2467b3", align="left"),
            image("iconUSDorCoin", "ui/icon_usd", [34, 34], (-66, -20)),
            label("txtCoinOrUsd", "+0", [110, 32], (10, -20), font=22, color=GREEN_TXT, align="left")]),
    ])
    return node("ItemNhiemVu", [0, 0], [ROW_W, ROW_H],
                [{"type": "Image", "texture": "ui/slot", "slice": SLOT, "raycast": False},
                 {"type": "ItemNhiemVu"}],
                [image("iconBg", "ui/panel_inner", [96, 96], (-ROW_W / 2 + 62, 0), SLOT, children=[
                    image("icon", "goods/nongsan_0", [80, 80], (0, 0))]),
                 label("txtName", "", [360, 40], (-126, 22), font=28, align="left"),
                 label("txtdetail", "", [360, 36], (-126, -22), font=22, align="left", bold=False),
                 reward,
                 text_button("btnShow", "blue", [150, 66], (ROW_W / 2 - 92, 0), key="Go", font=28),
                 collect_button()],
                anchor=[0.5, 1])


def mission():
    lst = image("list", "ui/panel_inner", [900, 470], (0, -40), SLOT, raycast=True, children=[
        node("content", [0, 0], [900, 470], anchor=[0.5, 1], pivot=[0.5, 1])])
    lst["components"] = [{"type": "Image", "texture": "ui/panel_inner", "slice": SLOT},
                         {"type": "ScrollView", "content": "content", "horizontal": False}]
    totals = node("totals", [-320, 228], children=[
        image("bgUsd", "ui/panel_inner", [190, 48], (-105, 0), SLOT, children=[
            image("icon", "ui/icon_usd", [40, 40], (-70, 0)),
            label("txtTotalUsd", "0", [130, 40], (20, 0), font=24)]),
        image("bgCoin", "ui/panel_inner", [190, 48], (105, 0), SLOT, children=[
            image("icon", "ui/icon_coin", [40, 40], (-70, 0)),
            label("txtTotalCoin", "0", [130, 40], (20, 0), font=24)]),
    ])
    window = panel("dialog", [960, 600], (0, -20), children=[
        header("txtTitle", [360, 60], (0, 300), key="Missions"),
        totals, lst,
        close_button((466, 286)),
    ])
    window["components"].append({"type": "Animator"})
    return node("DialogMission", comps=[{"type": "DialogMission", "rowHeight": ROW_H + 8}],
                children=[dim(), window])


def main():
    g.write("dialogs/mission", mission())
    g.write("dialogs/mission_item", mission_item())


if __name__ == "__main__":
    main()
