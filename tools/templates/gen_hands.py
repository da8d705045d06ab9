#!/usr/bin/env python3
"""Writes the desktop hands' overlay (assets/templates/hud/hands.json), above every scene: the
keys and controller dialog opened from the settings (each shortcut with the key it answers to,
a tap on the key waits for the new one), the tooltip that names a button without text under the
mouse, and the controller's pointer.
Run again after changing the layout: python3 tools/templates/gen_hands.py"""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from gen_dialogs import (DARK, WHITE, button, close_button, dim, header, image, label, node, panel,  # noqa: E402
                         text_button, write)
from gen_ads import raise_order  # noqa: E402

# Above the farm's dialogs and the settings; the tooltip and the pointer above everything, the
# house ad's overlay (900) included.
DIALOG_ORDER = 800
TOOLTIP_ORDER = 950
CURSOR_ORDER = 960

# The shortcuts in the order they are listed, with the key of their name (the meanings are the
# engine's key names).
SHORTCUTS = [
    ("shop", "Shop"), ("warehouse", "Warehouse"), ("orders", "Orders"), ("missions", "Missions"),
    ("home", "keyhome"), ("zoom-in", "keyzoomin"),
    ("zoom-out", "keyzoomout"), ("pan-left", "keyleft"), ("pan-right", "keyright"),
    ("pan-up", "keyup"), ("pan-down", "keydown"),
]


def shortcut_row(meaning, key, x, y):
    return node("row_" + meaning, [x, y], [420, 58], children=[
        label("txtName", "", [210, 44], (-105, 0), font=24, key=key, align="left"),
        button("btnKey", "ui/btn_blue", [190, 56], (115, 0), children=[
            label("txt", "", [176, 40], (0, 3), font=22, color=WHITE, outline="#3a2a1e", min_size=14)]),
    ])


def shortcuts_dialog():
    rows = []
    for i, (meaning, key) in enumerate(SHORTCUTS):
        col, r = divmod(i, 6)
        rows.append(shortcut_row(meaning, key, -215 + col * 440, 180 - r * 64))
    body = panel("dialog", [920, 600], (0, 0), active=False, children=[
        header("txtTitle", [460, 70], (0, 300), key="keystitle"),
        node("rows", [0, 0], children=rows),
        label("txtPad", "", [560, 96], (-150, -232), font=20, key="padhint", align="left", wrap=True,
              min_size=13),
        text_button("btnDefaults", "orange", [260, 66], (300, -232), key="keydefaults", font=24),
        close_button((430, 270)),
    ])
    shade = dim()
    shade["active"] = False
    return raise_order(node("DialogShortcuts", comps=[{"type": "DialogShortcuts"}], size=[1280, 720], fitWindow=True,
                            children=[shade, body]), DIALOG_ORDER)


def tooltip():
    tip = image("Tooltip", "ui/tip_panel", [160, 44], (0, 0), [18, 18, 18, 18], active=False, children=[
        label("txt", "", [0, 0], (0, 1), font=20, color=DARK, min_size=14)])
    return raise_order(tip, TOOLTIP_ORDER)


def cursor():
    return raise_order(image("PadCursor", "ui/pad_cursor", [56, 56], (0, 0), active=False), CURSOR_ORDER)


def hands():
    return node("Hands", comps=[{"type": "HandsOverlay"}], canvas=True, size=[1280, 720],
                children=[shortcuts_dialog(), tooltip(), cursor()])


def main():
    write("hud/hands", hands())


if __name__ == "__main__":
    main()
