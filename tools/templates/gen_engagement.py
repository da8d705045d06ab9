#!/usr/bin/env python3
"""Writes the engagement dialogs (assets/templates/dialogs/engagement.json and its parts): the
daily calendar, the online gift, the reward popup, the request popup, the rating prompt, the
settings dialog, the item view and the farewell overlay of the exit panel. Run again after
changing the layout."""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
import gen_dialogs as g  # noqa: E402

WHITE = g.WHITE
DARK = g.DARK


def ui_item():
    # One counter kind and its amount: the icon over a cream slot, the amount below.
    return g.node("UIItem", size=[120, 120], comps=[{"type": "UIItem"}], children=[
        g.image("bg", "ui/slot", [110, 110]),
        g.image("mImg", "ui/icon_usd", [72, 72], (0, 10)),
        g.label("mText", "", [110, 36], (0, -36), font=26, color=WHITE, outline="#3a2a1e"),
    ])


def popup(name, behaviour, size, title_key, body, comps_extra=None):
    comps = [{"type": behaviour}] + (comps_extra or [])
    return g.node(name, size=[1280, 720], comps=comps, children=[
        g.dim(),
        g.panel("main", size, children=[g.header("txtTitle", [min(size[0] - 80, 460), 70], (0, size[1] / 2), key=title_key)]
                + body),
    ])


def day_tile(d):
    x = -372 + (d - 1) * 124
    return g.node("day%d" % d, [x, 34], [116, 240], comps=[{"type": "UIDailyItem"}], children=[
        g.image("bg", "ui/panel_inner", [116, 240], slice_=[24, 24, 24, 24]),
        g.label("txtDay", "", [92, 34], (0, 96), font=24),
        g.node("items", [0, -18], [110, 172]),
        g.image("mGoClaim", "ui/badge", [30, 30], (58, 122), active=False),
        g.image("mGOClaimed", "ui/tick", [72, 72], (0, -70), active=False),
    ])


def daily():
    body = [day_tile(d) for d in range(1, 8)] + [
        g.text_button("btnClaim", "green", [240, 76], (-140, -170), key="Claim", font=28),
        g.ad_status(g.text_button("btnClaimAd", "orange", [240, 76], (140, -170), key="Claim x2", icon="ui/icon_ad", font=28)),
        g.close_button((440, 236)),
    ]
    return popup("UIDaily", "UIDaily", [940, 520], "Daily reward", body)


def online():
    body = [
        g.node("items", [0, 30], [300, 130]),
        g.text_button("btnClaim", "green", [240, 76], (0, -110), key="Claim", font=28),
        g.close_button((250, 166)),
    ]
    return popup("UIOnline", "UIOnline", [560, 380], "Online gift", body,
                 [])


def reward():
    body = [
        g.image("star", "ui/star", [90, 96], (0, 100)),
        g.node("items", [0, -10], [500, 130]),
        g.text_button("btnOk", "green", [220, 76], (0, -130), key="OK", font=28),
    ]
    return popup("UIReward", "UIReward", [640, 420], "Your reward", body)


def request_row(name, key, y):
    return g.node(name, [0, y], [560, 96], children=[
        g.image("bg", "ui/panel_inner", [560, 96], slice_=[24, 24, 24, 24]),
        g.label("txt", "", [320, 60], (-100, 0), font=28, key=key, align="left"),
        g.image("tick", "ui/tick", [64, 64], (200, 0), active=False),
        g.text_button("btnAllow", "green", [170, 66], (180, 0), key="Allow", font=26),
    ])


def request():
    body = [
        request_row("mGoNotify", "Notifications", 50),
        request_row("mGoTracking", "Tracking", -60),
        g.close_button((290, 160)),
    ]
    return popup("UIRequest", "UIRequest", [640, 400], "Notifications", body)


def star_button(n, x):
    return g.button("btn%dStar" % n, "ui/btn_orange" if n >= 4 else "ui/btn_blue", [150, 130], (x, -10), children=[
        g.image("star", "ui/star", [56, 60], (0, 22)),
        g.label("mText%dStar" % n, "", [140, 40], (0, -36), font=22, color=WHITE, outline="#3a2a1e"),
    ])


def rate():
    body = [
        g.label("txtAsk", "", [640, 70], (0, 120), font=30, key="Rate the game", wrap=True),
        star_button(5, -320), star_button(4, -160), star_button(3, 0), star_button(2, 160), star_button(1, 320),
        g.text_button("btnLater", "red", [220, 72], (0, -160), key="Later", font=28),
    ]
    return popup("UIRate", "UIRate", [860, 460], "Rate", body)


def switch_row(button_name, key, y):
    return [
        g.label("lbl" + button_name, "", [260, 50], (-110, y), font=30, key=key, align="left"),
        g.button(button_name, "ui/btn_green", [170, 70], (160, y), children=[
            g.label("txt", "", [150, 44], (0, 4), font=28, color=WHITE, outline="#3a2a1e")]),
    ]


def settings():
    dialog = g.panel("DialogSetting", [620, 560], children=[
        g.header("txtTitle", [420, 70], (0, 280), key="Settings"),
        *switch_row("btnMusic", "Music", 160),
        *switch_row("btnSound", "Sound", 70),
        g.label("lblLanguage", "", [260, 50], (-110, -20), font=30, key="Language", align="left"),
        g.node("flag", [160, -20], [96, 64], comps=[{"type": "Image", "texture": "flags/lang_en", "raycast": False},
                                                     {"type": "UISetting"}]),
        g.text_button("btnNotify", "blue", [300, 72], (0, -120), key="Notifications", font=26),
        g.text_button("btnQuit", "red", [300, 72], (0, -210), key="Quit", font=26),
        g.close_button((280, 250)),
    ], active=False)
    dim = g.dim()
    dim["active"] = False
    return g.node("Settings", size=[1280, 720], comps=[{"type": "btnSetting"}], children=[dim, dialog])


def leaving():
    return g.node("Leaving", size=[1280, 720], children=[
        g.image("dim", "ui/dim", [2600, 1600], raycast=True),
        g.image("mascot", "ui/mascot", [220, 220], (0, 60)),
        g.label("txt", "", [700, 70], (0, -90), font=40, color=WHITE, key="See you soon!", outline="#3a2a1e"),
    ])


def main():
    g.write("dialogs/ui_item", ui_item())
    g.write("dialogs/leaving", leaving())
    parts = {"daily": daily(), "online": online(), "rate": rate(), "request": request(),
             "settings": settings(), "reward": reward()}
    for rel, data in parts.items():
        g.write("dialogs/eng_" + rel, data)
    # The reward popup comes last: it opens above the dialog that pays through it.
    g.write("dialogs/engagement", {"name": "Engagement", "canvas": True, "size": [1280, 720],
                                   "children": [{"template": "dialogs/eng_" + k} for k in parts]})


if __name__ == "__main__":
    main()
