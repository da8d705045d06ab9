#!/usr/bin/env python3
"""Writes the land expansion dialog (dialogs/mo_rong), the upgrade dialog of every upgradable
building (dialogs/upgrade) and the fence upgrade dialog (dialogs/upgrade_hang_rao). Uses the
building dialogs' helpers, so they share one look. Run again after changing the layout."""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
import gen_dialogs as g  # noqa: E402

node, image, label, panel, inner, header = g.node, g.image, g.label, g.panel, g.inner, g.header
text_button, round_button, close_button, dim = g.text_button, g.round_button, g.close_button, g.dim
DARK, WHITE, GREEN_TXT = g.DARK, g.WHITE, g.GREEN_TXT
SLOT = [24, 24, 24, 24]


def totals(pos, usd_name="txtTotalUsd", coin_name="txtTotalCoin"):
    return node("totals", list(pos), children=[
        image("bgUsd", "ui/panel_inner", [170, 48], (-95, 0), SLOT, children=[
            image("icon", "ui/icon_usd", [40, 40], (-62, 0)),
            label(usd_name, "0", [110, 40], (18, 0), font=24)]),
        image("bgCoin", "ui/panel_inner", [170, 48], (95, 0), SLOT, children=[
            image("icon", "ui/icon_coin", [40, 40], (-62, 0)),
            label(coin_name, "0", [110, 40], (18, 0), font=24)]),
    ])


def info_row(name, icon, value_name, pos, colour=DARK, width=300):
    return image(name, "ui/panel_inner", [width, 50], pos, SLOT, children=[
        image("icon", icon, [40, 40], (-width / 2 + 30, 0)),
        label(value_name, "", [width - 70, 38], (20, 0), font=22, color=colour, align="left")])


# --- Land expansion ---------------------------------------------------------------------------

def mo_rong():
    lock = inner("obLock", [520, 96], (0, -122), active=False, children=[
        image("lock", "ui/lock", [60, 60], (-200, 0)),
        label("txtUnLockLV", "", [400, 50], (30, 0), font=28, color="#b34a14"),
    ])
    # The cover lies over the pay buttons: it takes their taps and answers why they are locked.
    lock["components"][0]["raycast"] = True
    lock["components"].append({"type": "Button"})
    body = panel("dialog", [620, 440], (0, 0), children=[
        header("txtTitle", [380, 60], (0, 200), key="Expand your farm"),
        totals((0, 130), "txtTotalUSD", "txtTotalCoin"),
        inner("parcel", [520, 120], (0, 30), children=[
            image("imgIcon", "land/for_sale", [72, 96], (-200, 0)),
            label("caption", "", [380, 44], (40, 0), font=30, key="Land parcel"),
        ]),
        text_button("btnUSD", "green", [240, 76], (-130, -122), icon="ui/icon_usd", label_name="txtUSD", font=28),
        text_button("btnCoin", "orange", [240, 76], (130, -122), icon="ui/icon_coin", label_name="txtCoin", font=28),
        lock,
        close_button((296, 196)),
    ])
    return node("DialogMoROng", comps=[{"type": "DialogMoROng"}], children=[dim(), body])


# --- Upgrades ---------------------------------------------------------------------------------

def improvement(name, icon, key, value):
    return image(name, "ui/panel_inner", [420, 56], (0, 4), SLOT, active=False, children=[
        image("icon", icon, [44, 44], (-180, 0)),
        label("caption", "", [220, 40], (-40, 0), font=24, key=key, align="left"),
        label("value", value, [100, 40], (150, 0), font=28, color=GREEN_TXT)])


def upgrade():
    levels = node("levels", [0, 110], children=[
        image("icon1", "buildings/ct_0", [150, 100], (-190, 14)),
        label("txtLevel1", "", [200, 36], (-190, -60), font=24),
        image("arrow", "ui/arrow", [64, 64], (0, 14), rotation=90),
        image("icon2", "buildings/ct_0", [150, 100], (190, 14)),
        label("txtLevel2", "", [200, 36], (190, -60), font=24, color=GREEN_TXT),
        # The barn's own pictures take the place of the catalog icons.
        node("Kho", [0, 14], active=False, children=[
            image("now", "buildings/barn", [150, 120], (-190, 6)),
            image("next", "buildings/barn_lv2", [150, 120], (190, 6))]),
    ])
    rows = node("rows", [0, -94], children=[
        info_row("time", "ui/icon_time", "txtTime", (-214, 30), width=200),
        info_row("worker", "ui/icon_worker", "txtWorker", (0, 30), width=200),
        info_row("exp", "ui/icon_exp", "txtExp", (214, 30), "#2467b3", width=200),
        # The level needed is the longest text in most languages: it gets the whole width.
        info_row("levelNeed", "ui/icon_level", "txtLevelNeed", (0, -26), width=628),
    ])
    # The lock over the buttons is itself a button that says why.
    lock = image("available", "ui/panel_inner", [560, 90], (0, -200), SLOT, raycast=True, active=False,
                 children=[image("lock", "ui/lock", [56, 56], (-220, 0)),
                           label("caption", "", [420, 44], (20, 0), font=26, key="Locked", color="#b34a14"),
                           node("btnLocked", [0, 0], [560, 90], [{"type": "Button"}])])
    body = panel("dialog", [760, 560], (0, 0), children=[
        header("txtTitle", [340, 60], (0, 260), key="Upgrade"),
        totals((0, 200)),
        levels,
        improvement("tangsl", "ui/star", "Yield", "+1"),
        improvement("giamTime", "ui/icon_time", "Speed up", ""),
        improvement("tangkho", "ui/btn_warehouse", "Capacity", "+200"),
        improvement("tangcongnhan", "ui/icon_worker", "Workers", "+4"),
        rows,
        text_button("btnCoin", "orange", [240, 76], (-140, -200), icon="ui/icon_coin", label_name="txtCoin", font=30),
        text_button("btnUsd", "green", [240, 76], (140, -200), icon="ui/icon_usd", label_name="txtUsd", font=30),
        lock,
        close_button((366, 256)),
    ])
    return node("DialogUpgrade", comps=[{"type": "DialogUpgrade"}], children=[dim(), body])


def upgrade_hang_rao():
    fences = node("fences", [0, 60], children=[
        image("old", "fence/old_ne", [128, 112], (-200, 0)),
        image("arrow", "ui/arrow", [64, 64], (-70, 0)),
        image("new", "fence/new_ne", [128, 112], (60, 0)),
        image("gate", "fence/gate_new", [128, 112], (190, 0)),
    ])
    body = panel("dialog", [620, 460], (0, 0), children=[
        header("txtTitle", [340, 60], (0, 210), key="Upgrade"),
        totals((0, 146)),
        fences,
        label("txtInfo", "", [540, 70], (0, -40), font=24, key="newfence", wrap=True, bold=False),
        text_button("btnCoin", "orange", [240, 76], (-130, -150), text="300", icon="ui/icon_coin",
                    label_name="txtCoin", font=30),
        text_button("btnUsd", "green", [240, 76], (130, -150), text="5000", icon="ui/icon_usd",
                    label_name="txtUsd", font=30),
        close_button((296, 206)),
    ])
    return node("UpgradeHangRao", comps=[{"type": "UpgradeHangRao"}], children=[dim(), body])


def main():
    g.write("dialogs/mo_rong", mo_rong())
    g.write("dialogs/upgrade", upgrade())
    g.write("dialogs/upgrade_hang_rao", upgrade_hang_rao())


if __name__ == "__main__":
    main()
