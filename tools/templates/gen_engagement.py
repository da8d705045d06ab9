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


LANGUAGES = ["en", "vn", "id", "in", "es", "it", "tr", "ru", "fr", "de", "jp", "cn"]


def flag_sprite(code):
    # As ItemAssets.mmmArrFlagGet answers: the flag named by the code, else the US one.
    flags = {f["name"].lower(): f["sprite"] for f in g.load("itemassets.json")["arrFlag"]}
    return flags.get(code, flags.get("us"))


def switch_row(button_name, key, y, label_y=None):
    return [
        g.label("lbl" + button_name, "", [270, 50], (-305, y if label_y is None else label_y), font=28,
                key=key, align="left"),
        g.button(button_name, "ui/btn_green", [150, 64], (-80, y), children=[
            g.label("txt", "", [130, 40], (0, 4), font=26, color=WHITE, outline="#3a2a1e")]),
    ]


def language_picker(cx, top):
    # Twelve flags, four to a row; the chosen one sits on the lit tab with a tick.
    buttons = []
    for i, code in enumerate(LANGUAGES):
        r, c = divmod(i, 4)
        buttons.append(g.button("lang_" + code, "ui/tab_off", [88, 66], (cx + (c - 1.5) * 98, top - r * 76),
                                sliced=False, children=[
                                    g.image("flag", flag_sprite(code), [64, 44], (0, 2)),
                                    g.image("tick", "ui/tick", [30, 30], (32, -22), active=False)]))
    return buttons


def volume_row(button_name, slider_name, key, y):
    """A sound's name, its volume slider (0..100 %) and the button that switches it off and back on,
    showing the volume."""
    return [
        g.label("lbl" + button_name, "", [180, 50], (-350, y), font=28, key=key, align="left"),
        g.node(slider_name, [-185, y], [140, 28], [
            {"type": "Image", "texture": "ui/bar_bg", "slice": [18, 18, 17, 17]}, {"type": "Slider"}], [
            dict(g.image("fill", "ui/bar_fill", [128, 18], (0, 0), [14, 14, 13, 13]),
                 components=[{"type": "Image", "texture": "ui/bar_fill", "slice": [14, 14, 13, 13],
                              "raycast": False, "fillMethod": "horizontal"}]),
            g.image("knob", "ui/btn_round", [36, 36], (70, 0))]),
        g.button(button_name, "ui/btn_green", [90, 56], (-35, y), children=[
            g.label("txt", "", [76, 36], (0, 3), font=24, color=WHITE, outline="#3a2a1e")]),
    ]


# The statistics panel's rows: the label's key and the name of the value beside it.
STAT_ROWS = [("Days played", "txtStatDays"), ("Time played", "txtStatTime"), ("Goods harvested", "txtStatHarvested"),
             ("Goods made", "txtStatMade"), ("Orders delivered", "txtStatOrders"), ("Boats delivered", "txtStatBoats"),
             ("Money earned", "txtStatUsdEarned"), ("Money spent", "txtStatUsdSpent"), ("Coins earned", "txtStatCoinEarned"),
             ("Coins spent", "txtStatCoinSpent"), ("Best day", "txtStatBestDay")]


def statistics():
    rows = []
    for i, (key, value) in enumerate(STAT_ROWS):
        y = 205 - i * 42
        rows.append(g.label("lbl" + value[3:], "", [390, 38], (-150, y), font=24, key=key, align="left"))
        rows.append(g.label(value, "", [300, 38], (195, y), font=24, color=g.GREEN_TXT, align="right"))
    # The best day is the one with the most money earned: its small print says so.
    rows.append(g.label("lblBestDayHint", "", [700, 26], (0, 205 - len(STAT_ROWS) * 42 + 8), font=17,
                        color="#7a5a44", key="BestDayHint", bold=False, min_size=12))
    panel = g.panel("panel", [800, 600], children=[
        g.header("txtTitle", [420, 70], (0, 300), key="Statistics"),
        *rows,
        g.close_button((370, 270)),
    ])
    return g.node("DialogStats", size=[1280, 720], active=False, children=[g.dim("dimStats"), panel])


def scale_row(y, x):
    """The interface size: its name, the smaller and larger buttons and the size between them."""
    return [
        g.label("lblScale", "", [180, 56], (x - 100, y), font=26, key="Interface size", align="left", wrap=True),
        g.button("btnScaleDown", "ui/btn_blue", [60, 56], (x + 25, y), children=[
            g.label("txt", "\u2212", [40, 40], (0, 4), font=30, color=WHITE, outline="#3a2a1e")]),
        g.label("txtScale", "100%", [80, 44], (x + 100, y), font=26),
        g.button("btnScaleUp", "ui/btn_blue", [60, 56], (x + 165, y), children=[
            g.label("txt", "+", [40, 40], (0, 4), font=30, color=WHITE, outline="#3a2a1e")]),
    ]


def settings():
    right = 225
    dialog = g.panel("DialogSetting", [920, 620], children=[
        g.header("txtTitle", [420, 70], (0, 310), key="Settings"),
        *volume_row("btnMusic", "sliderMusic", "Music", 200),
        *volume_row("btnSound", "sliderSound", "Sound", 120),
        *switch_row("btnReminders", "Reminders", 40, label_y=52),
        # What the reminders switch does on this platform, in small print under its name.
        g.label("lblRemindersHint", "", [270, 26], (-305, 18), font=17, color="#7a5a44",
                key="RemindersHint", align="left", bold=False, min_size=12),
        *switch_row("btnConfirmSpend", "Confirm spending", -40),
        g.label("lblLanguage", "", [300, 44], (right - 60, 222), font=28, key="Language", align="left"),
        g.node("flag", [right + 150, 222], [54, 36], comps=[{"type": "Image", "texture": "flags/us", "raycast": False},
                                                            {"type": "UISetting"}]),
        g.node("languages", [0, 0], [920, 620], children=language_picker(right, 150)),
        g.text_button("btnNotify", "blue", [330, 58], (-230, -120), key="Notifications", font=24),
        g.text_button("btnStats", "green", [330, 58], (-230, -188), key="Statistics", font=24),
        g.text_button("btnQuit", "red", [330, 58], (-230, -256), key="Quit", font=24),
        g.text_button("btnBackup", "orange", [380, 58], (right, -120), key="Back up my farm", font=24),
        g.text_button("btnRestore", "blue", [380, 58], (right, -188), key="Restore a backup", font=24),
        *scale_row(-256, right),
        g.close_button((430, 280)),
        # The keys and controller dialog (tools/templates/gen_hands.py): an icon, named by its
        # tooltip.
        g.button("btnShortcuts", "ui/btn_keys", [72, 72], (-420, 280), sliced=False),
    ], active=False)
    dim = g.dim()
    dim["active"] = False
    return g.node("Settings", size=[1280, 720], comps=[{"type": "btnSetting"}, {"type": "UIStatistics"}],
                  children=[dim, dialog, statistics()])


def hidden(n):
    n["active"] = False
    return n


def backup_row():
    # One copy of the farm: its date, level and money, and the button that restores it.
    return g.inner("BackupRow", [700, 84], children=[
        g.label("txtDate", "", [230, 36], (-220, 14), font=24, align="left"),
        g.label("txtKind", "", [230, 28], (-220, -20), font=18, align="left", color="#8a6a4e"),
        g.image("iconLevel", "ui/icon_level", [44, 44], (-75, 2)),
        g.label("txtLevel", "", [70, 40], (-15, 2), font=24),
        g.image("iconMoney", "ui/icon_usd", [44, 44], (45, 2)),
        g.label("txtMoney", "", [110, 40], (125, 2), font=24),
        hidden(g.label("txtDamaged", "", [300, 44], (80, 2), font=22, key="Damaged copy")),
        g.text_button("btnRestore", "green", [150, 60], (265, 0), key="Restore", font=24),
    ])


def backups():
    rows = g.node("rows", [0, 0], [720, 420], anchor=[0.5, 1], pivot=[0.5, 1])
    view = g.inner("list", [740, 420], (0, -20), children=[rows]) | {"components": [
        {"type": "Image", "texture": "ui/panel_inner", "slice": [24, 24, 24, 24]},
        {"type": "ScrollView", "content": "rows", "horizontal": False}]}
    main = g.panel("main", [820, 580], children=[
        g.header("txtTitle", [460, 70], (0, 290), key="Restore a backup"),
        view,
        hidden(g.label("txtEmpty", "", [600, 60], (0, -20), font=26, key="No copies yet", wrap=True)),
        g.close_button((380, 260)),
    ])
    confirm = g.node("confirm", [0, 0], [1280, 720], active=False, children=[
        g.dim("dimConfirm"),
        g.panel("box", [660, 380], children=[
            g.header("txtTitle", [460, 70], (0, 190), key="Restore a backup"),
            g.label("txtAsk", "", [580, 130], (0, 60), font=26, key="restoreask", wrap=True),
            g.label("txtWhich", "", [580, 44], (0, -30), font=26, color=g.GREEN_TXT),
            g.text_button("btnYes", "green", [220, 72], (-130, -120), key="Restore", font=26),
            g.text_button("btnNo", "red", [220, 72], (130, -120), key="Cancel", font=26),
        ]),
    ])
    # At start, when the farm was found damaged (or missing) and a copy exists: the newest copy,
    # offered right away (the text says which case it is).
    offer = g.node("offer", [0, 0], [1280, 720], active=False, children=[
        g.dim("dimOffer"),
        g.panel("box", [660, 380], children=[
            g.header("txtTitle", [460, 70], (0, 190), key="Restore a backup"),
            g.label("txtAsk", "", [580, 130], (0, 60), font=26, wrap=True),
            g.label("txtWhich", "", [580, 44], (0, -30), font=26, color=g.GREEN_TXT),
            g.text_button("btnYes", "green", [220, 72], (-130, -120), key="Restore", font=26),
            g.text_button("btnNo", "red", [220, 72], (130, -120), key="Not now", font=26),
        ]),
    ])
    saved = g.node("saved", [0, 0], [1280, 720], active=False, children=[
        g.dim("dimSaved"),
        g.panel("box", [720, 380], children=[
            g.header("txtTitle", [460, 70], (0, 190), key="Back up my farm"),
            g.label("txtSaved", "", [640, 80], (0, 80), font=26, key="backupsaved", wrap=True),
            g.label("txtPath", "", [640, 110], (0, -20), font=20, wrap=True, min_size=14),
            g.text_button("btnOk", "green", [220, 72], (0, -125), key="OK", font=26),
        ]),
    ])
    return g.node("UIBackups", size=[1280, 720], comps=[{"type": "UIBackups"}],
                  children=[hidden(g.dim()), hidden(main), confirm, saved, offer])


def leaving():
    return g.node("Leaving", size=[1280, 720], children=[
        g.dim(),
        g.image("mascot", "ui/mascot", [220, 220], (0, 60)),
        g.label("txt", "", [700, 70], (0, -90), font=40, color=WHITE, key="See you soon!", outline="#3a2a1e"),
    ])


def main():
    g.write("dialogs/ui_item", ui_item())
    g.write("dialogs/leaving", leaving())
    g.write("dialogs/backup_row", backup_row())
    parts = {"daily": daily(), "online": online(), "rate": rate(), "request": request(),
             "settings": settings(), "backups": backups(), "reward": reward()}
    for rel, data in parts.items():
        g.write("dialogs/eng_" + rel, data)
    # The reward popup comes last: it opens above the dialog that pays through it.
    g.write("dialogs/engagement", {"name": "Engagement", "canvas": True, "size": [1280, 720],
                                   "children": [{"template": "dialogs/eng_" + k, "fitWindow": True}
                                                for k in parts]})


if __name__ == "__main__":
    main()
