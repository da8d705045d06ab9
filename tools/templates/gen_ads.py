#!/usr/bin/env python3
"""Writes the ad templates (assets/templates/ads/*.json): the overlay of the desktop's house ad
network (consent form and full-screen ad card, above every scene), the status shown on every ad
button (pacing countdown, the day's count), the two free-currency panels and the video-offer
dialog. The building dialogs' generators call ad_status() on their ad buttons.
Run again after changing the layout: python3 tools/templates/gen_ads.py"""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from gen_dialogs import (DARK, GREEN_TXT, WHITE, ad_status, button, close_button, dim, header, image,  # noqa: E402
                         inner, label, node, panel, text_button, write)

# The overlay draws above the farm's dialogs.
OVERLAY_ORDER = 900

# Cards of the house network: a feature of the farm with its tip.
CARDS = [
    ("buildings/market_house", "tip2"),
    ("buildings/ct_1", "tip3"),
    ("buildings/ct_4", "tip4"),
    ("crops/3_2", "tip1"),
    ("buildings/plot_marker_fertilised", "tip5"),
    ("buildings/ct_3", "tip6"),
    ("buildings/barn", "tip7"),
    ("boats/boat_0", "tip8"),
]


def raise_order(n, order):
    for c in n.get("components", []):
        if c["type"] in ("Image", "Label", "Sprite"):
            c["order"] = order
    for ch in n.get("children", []):
        raise_order(ch, order)
    return n


def consent_form():
    body = panel("bg", [780, 500], (0, 0), children=[
        header("txtTitle", [420, 60], (0, 224), key="adconsenttitle"),
        image("imgMascot", "ui/mascot", [150, 150], (-270, 40)),
        label("txtText", "", [520, 250], (80, 50), font=24, key="adconsenttext", wrap=True),
        text_button("btnDecline", "orange", [260, 72], (-150, -170), key="adconsentdecline"),
        text_button("btnAccept", "green", [260, 72], (150, -170), key="adconsentaccept"),
    ])
    return node("ConsentForm", active=False, fitWindow=True, children=[dim(), body])


def house_ad():
    card = panel("card", [1000, 600], (0, 0), children=[
        image("tag", "ui/badge", [140, 40], (-410, 262), children=[
            label("txtTag", "", [130, 34], (0, 1), font=20, color=WHITE, key="adlabel", outline="#7a3b10")]),
        image("logo", "ui/logo", [300, 120], (-200, 200)),
        inner("frame", [380, 380], (-250, -40), children=[
            image("imgPicture", CARDS[0][0], [320, 320], (0, 0))]),
        inner("tipBox", [500, 300], (220, 60), children=[
            label("txtTip", "", [460, 270], (0, 0), font=28, wrap=True)]),
        node("countdown", [220, -200], children=[
            image("icon", "ui/icon_time", [54, 54], (-190, 0)),
            label("txtCountdown", "", [260, 50], (-30, 0), font=28, align="left"),
            label("txtSeconds", "15", [90, 56], (170, 0), font=40, color=GREEN_TXT)]),
        node("earned", [220, -200], active=False, children=[
            image("icon", "ui/tick", [60, 60], (-190, 0)),
            label("txtEarned", "", [360, 50], (30, 0), font=32, color=GREEN_TXT, key="adrewarded")]),
        button("btnClose", "ui/btn_close", [80, 80], (470, 270), sliced=False),
    ])
    return node("HouseAd", active=False, fitWindow=True, children=[dim(), image("bg", "ui/loading_bg", [1280, 720], raycast=True), card])


def overlay():
    root = node("AdsOverlay", comps=[{"type": "HouseAdOverlay", "pictures": [p for p, _ in CARDS],
                                      "tips": [t for _, t in CARDS]}],
                children=[house_ad(), consent_form()], canvas=True, size=[1280, 720])
    return raise_order(root, OVERLAY_ORDER)


def currency_panel(name, icon, amount, title, text):
    watch = ad_status(text_button("btnWatch", "blue", [300, 72], (0, -150), key="Watch video", icon="ui/icon_ad"),
                      count=True)
    body = panel("bg", [580, 440], (0, 0), children=[
        header("txtTitle", [340, 60], (0, 196), key=title),
        image("icon", icon, [120, 120], (0, 90)),
        label("txtAmount", str(amount), [240, 50], (0, 10), font=40, color=GREEN_TXT),
        label("txtText", "", [500, 70], (0, -58), font=24, key=text, wrap=True),
        watch,
        close_button((266, 196)),
    ])
    return node(name, comps=[{"type": name}], children=[node("panel", scale=0, children=[dim(), body])])


def video_dialog():
    rows = []
    offers = [("ui/icon_usd", "200"), ("ui/icon_coin", "10"), ("ui/icon_exp", "10"), ("ui/icon_energy", "10")]
    for i, (icon, amount) in enumerate(offers):
        rows.append(button("btnxem%d" % i, "ui/slot", [190, 230], (-300 + i * 200, -10), children=[
            image("icon", icon, [90, 90], (0, 50)),
            label("txtAmount", amount, [160, 44], (0, -14), font=32, color=GREEN_TXT),
            image("ad", "ui/icon_ad", [44, 44], (-40, -70)),
            label("txtLeft", "5/5", [90, 36], (26, -70), font=24)]))
    dialog = node("dialog", scale=0, children=[dim(), panel("bg", [900, 480], (0, 0), children=[
        header("txtTitle", [380, 60], (0, 216), key="advideos"),
        node("totals", [0, 150], children=[
            image("iconUsd", "ui/icon_usd", [44, 44], (-200, 0)),
            label("txtTotalUsd", "0", [150, 40], (-100, 0), font=28, align="left"),
            image("iconCoin", "ui/icon_coin", [44, 44], (80, 0)),
            label("txtTotalCoin", "0", [150, 40], (180, 0), font=28, align="left")]),
        node("offers", [0, -40], children=rows),
        close_button((426, 216)),
    ])])
    confirm = node("confirm", scale=0, children=[dim(), panel("bg", [560, 320], (0, 0), children=[
        image("iconAd", "ui/icon_ad", [72, 72], (0, 92)),
        label("tb", "", [480, 100], (0, 4), font=26, wrap=True),
        text_button("btnNhanqua", "green", [240, 70], (0, -104), key="Claim"),
        close_button((246, 126)),
    ])])
    return node("DialogXemVideo", comps=[{"type": "DialogXemVideo"}], children=[dialog, confirm])


def offers():
    return node("AdOffers", children=[
        currency_panel("UIShopMoney", "ui/icon_usd", 100, "adfreemoney", "adwatch100"),
        currency_panel("UIShopCoin", "ui/icon_coin", 5, "adfreecoin", "adwatch5"),
        video_dialog(),
    ])


def main():
    write("ads/overlay", overlay())
    write("ads/offers", offers())


if __name__ == "__main__":
    main()
