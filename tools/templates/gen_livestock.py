#!/usr/bin/env python3
"""Writes the orchard and animal pen dialogs: the orchard dialog (dialogs/trong_cay_lau_nam) and
the feeding dialog (dialogs/cho_vat_nuoi_an). The feed buttons come from the animal table. Uses
the building dialogs' helpers, so they share one look. Run again after changing the layout or
the tables; tools/templates/gen_dialogs.py places both in dialogs/farm_dialogs."""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
import gen_dialogs as g  # noqa: E402

node, image, label, panel, inner, header = g.node, g.image, g.label, g.panel, g.inner, g.header
text_button, round_button, close_button, dim = g.text_button, g.round_button, g.close_button, g.dim
DARK, WHITE, GREEN_TXT = g.DARK, g.WHITE, g.GREEN_TXT
SLOT = [24, 24, 24, 24]


def value_row(name, icon_name, icon, value_name, y, colour=DARK):
    """An icon and a value on one line of a detail panel."""
    return image(name, "ui/panel_inner", [320, 54], (0, y), SLOT, children=[
        image(icon_name, icon, [44, 44], (-118, 0)),
        label(value_name, "", [200, 40], (30, 0), font=28, color=colour, align="left")])


# --- Orchard dialog ---------------------------------------------------------------------------

def trong_cay_lau_nam():
    trees = g.load("caylaunam.json")["data"]
    # The name line holds the tree and its level ("Apple tree-Level 2"): the header is wide.
    timer = inner("bg", [500, 210], (0, 14), children=g.timer_panel_body() + [
        image("imgSp", trees[0]["iconsanpham"], [84, 84], (-190, -72)),
        text_button("btnDungVang", "green", [160, 64], (-40, -76), icon="ui/icon_coin", label_name="txtCoin"),
        g.ad_status(text_button("btnSkipAd", "blue", [180, 64], (140, -76), key="Free", icon="ui/icon_ad", font=22)),
    ])
    body = panel("bg", [560, 410], (0, 20), children=[
        header("txtName", [470, 58], (0, 186)),
        timer,
        text_button("btnPhanBon", "orange", [220, 62], (-120, -150), key="Fertilise",
                    icon=trees[0]["iconSilo"], font=24),
        round_button("btnInfo", "ui/btn_info", (90, -150), 72),
        round_button("btnUpgrade", "ui/btn_upgrade", (180, -150), 72),
        close_button((254, 180)),
        # The basket: dragged over ripe orchards it picks each.
        node("btnBasket", [-250, 176], [88, 88],
             [{"type": "Image", "texture": "ui/slot", "slice": [24, 24, 24, 24]}, {"type": "Button"}],
             [image("icon", "ui/icon_basket", [66, 66], (0, 0))]),
    ])
    # The fertiliser: a bar under the dialog, inside the window.
    fert = panel("phanbon", [560, 150], (0, -268), children=[
        label("txtNamePhanBon", "", [500, 40], (0, 40), font=28, key="Orchard fertiliser"),
        image("iconPhanBon", trees[0]["iconSilo"], [76, 76], (-205, -25)),
        label("txtSLPhanbon", "0/1", [110, 40], (-105, -25), font=30),
        text_button("btnDungPhanBon", "green", [220, 62], (135, -25), key="Fertilise"),
    ])
    # Children: 0 dim, 1 the dialog, 2 the fertiliser panel.
    return node("DialogTrongCayLauNam", comps=[{"type": "DialogTrongCayLauNam"}],
                children=[dim(), body, fert])


# --- Feeding dialog ---------------------------------------------------------------------------

def feed_button(k, animal, pos):
    return node("feed%d" % k, pos, [140, 140],
                [{"type": "Image", "texture": "ui/slot", "slice": SLOT}, {"type": "Button"}],
                [image("selected", "ui/tick", [40, 40], (50, 50), active=False),
                 image("icon", animal["iconThucAn"], [92, 92], (0, 8)),
                 label("lv", "Lv %d" % animal["capmo"], [120, 28], (0, -50), font=20, color=WHITE,
                       outline="#3a2a1e")])


def cho_vat_nuoi_an():
    animals = g.load("vatnuoi.json")["data"][:6]
    cols, cell = 3, (156, 156)
    buttons = []
    for k, a in enumerate(animals):
        r, c = divmod(k, cols)
        buttons.append(feed_button(k, a, [(c - 1) * cell[0], (0.5 - r) * cell[1]]))
    feeds = panel("feeds", [540, 440], (-250, -10), children=[
        header("txtTitle", [300, 56], (0, 206), key="Feed"),
        inner("well", [500, 350], (0, -20), children=[node("buttons", [0, 0], children=buttons)]),
    ])
    detail = panel("Detail", [440, 540], (270, -10), children=[
        # The feed's name and the barn's count of it: the title keeps left of the close button.
        image("title", "ui/panel_header", [420, 58], (0, 236), [32, 32, 24, 28], children=[
            label("txtName", "", [344, 44], (-18, 2), font=24, color=WHITE, outline="#7a3b10")]),
        value_row("need", "imgNL", animals[0]["iconThucAn"], "txtslNl", 150),
        value_row("time", "icon", "ui/icon_time", "txttime", 88),
        value_row("product", "imgSP1", animals[0]["iconsanpham"], "txtslSP1", 26, GREEN_TXT),
        value_row("manure", "icon", "goods/nhamay_25", "txtslSP2", -36, GREEN_TXT),
        value_row("exp", "icon", "ui/icon_exp", "txtExp", -98, "#2467b3"),
        close_button((210, 246)),
    ])
    detail["children"] += [
        text_button("btnChoAn", "green", [210, 70], (-70, -190), key="Feed", font=30),
        round_button("btnInfo", "ui/btn_info", (80, -190), 68),
        round_button("btnUpgrade", "ui/btn_upgrade", (160, -190), 68),
    ]
    # Children 0, 1, 2 are shown and hidden together.
    return node("DialogChoVatNuoiAn", comps=[{"type": "DialogChoVatNuoiAn"}],
                children=[dim(), feeds, detail])


def main():
    g.write("dialogs/trong_cay_lau_nam", trong_cay_lau_nam())
    g.write("dialogs/cho_vat_nuoi_an", cho_vat_nuoi_an())


if __name__ == "__main__":
    main()
