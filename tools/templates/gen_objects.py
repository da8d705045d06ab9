#!/usr/bin/env python3
"""Writes the map-object templates (assets/templates/objects/*.json) and the small effect
templates from one table, so every building shares the same view parts in the same order:
0 footprint marker, 1 main picture, 2 construction site, 3 finished sign, 4 completion icon.
Footprints follow docs/art-a.md. Run again after changing the table."""
import json
import os

ROOT = os.path.join(os.path.dirname(__file__), "..", "..", "assets", "templates")
PPU = 128  # sprites are rasterized at 2x: 256 px span one 2-unit cell

CONSTRUCTION_FOOTPRINT = {0: 1, 1: 2, 2: 3, 3: 2, 4: 2, 5: 2, 6: 2, 7: 2, 8: 3, 9: 3, 10: 3}
DECO_FOOTPRINT = {3: 2, 5: 2, 12: 2, 13: 2}


def sprite(texture, **extra):
    c = {"type": "Sprite", "texture": texture, "pixelsPerUnit": PPU, "pivot": [0.5, 0]}
    c.update(extra)
    return c


def building(name, picture, n, behaviour, extra=None, marker=None):
    """One building: the behaviour of its class with its footprint, and the shared view parts.
    The orchard passes `marker` (its fertiliser marker), which sits at child 2 and moves the
    construction parts one further."""
    centre = 0.5 * n  # the footprint's centre sits half its diagonal above its bottom corner
    b = {"type": behaviour, "sizeX": n, "sizeZ": n}
    b.update(extra or {})
    children = [
        {"name": "footprint", "active": False,
         "components": [{"type": "Sprite", "texture": "tiles/footprint", "size": [2 * n, n],
                         "pivot": [0.5, 0], "order": 1}]},
        {"name": "picture", "components": [sprite(picture)]},
    ]
    if marker:
        children.append(marker)
    children += [
        {"name": "site", "active": False, "components": [sprite("buildings/site_%d" % n)]},
        {"name": "sign", "active": False, "position": [0, centre],
         "components": [sprite("buildings/sign_done")]},
        {"name": "complete", "active": False, "position": [0, centre + 1.4],
         "components": [sprite("buildings/complete_icon", pivot=[0.5, 0.5]),
                        {"type": "Animator", "autoplay": "pulse"}]},
    ]
    return {
        "name": name,
        "components": [{"type": "TapArea", "rect": [-n, 0, 2 * n, n + 1.0 * n]}, b],
        "children": children,
    }


def plot_parts(b):
    """The crop plot's own parts: one crop sprite on the bed (child 1, hidden while nothing grows),
    then the fertiliser marker (5) and the empty-plot marker (6) floating over the bed."""
    b["children"][1]["children"] = [
        {"name": "crop0", "active": False, "components": [sprite("", order=1)]}]
    for name, texture in (("fertiliser", "buildings/plot_marker_fertilised"),
                          ("empty", "buildings/plot_marker_empty")):
        b["children"].append({"name": name, "active": False, "position": [0, 0.75],
                              "components": [sprite(texture, order=2),
                                             {"type": "Animator", "autoplay": "pulse"}]})
    b["components"][1]["hieuunggieo"] = "effects/sow"


def pen(k):
    """An animal pen: child 1 is a group whose first sub-part is the pen body; beyond the shared
    parts come 5 the animals (inside the enclosure), 6 the product icon (shown when ready),
    7 the hunger marker (the animal's feed, shown while nothing is fed)."""
    b = building("pen_%d" % k, "buildings/pen_%d" % k, 3, "ChuongVatNuoi")
    b["children"][1] = {"name": "picture", "children": [
        {"name": "body", "components": [sprite("buildings/pen_%d" % k)]}]}
    spots = [(-1.3, 1.0), (1.2, 0.9), (0.0, 1.7)]
    # Each figure is a spot holding the animal's sprite: the sprite plays the pen's looks, the
    # figure the idle flourishes of RandomAnim, so both can move at once.
    b["children"].append({"name": "animals", "components": [{"type": "RandomAnim"}], "children": [
        {"name": "animal%d" % i, "position": [x, y],
         "children": [{"name": "sprite", "components": [sprite("animals/%d_hungry" % k)]}]}
        for i, (x, y) in enumerate(spots)]})
    b["children"].append({"name": "product", "active": False, "position": [0, 3.4],
                          "components": [sprite("goods/vatnuoi_%d" % k, size=[1.2, 1.2], pivot=[0.5, 0.5]),
                                         {"type": "Animator", "autoplay": "pulse"},
                                         {"type": "TapArea"}, {"type": "IconSanPham"}]})
    b["children"].append({"name": "hungry", "active": False, "position": [0, 4.1],
                          "components": [sprite("goods/nhamay_%d" % (k + 12), size=[1.0, 1.0],
                                                pivot=[0.5, 0.5]),
                                         {"type": "Animator", "autoplay": "pulse"}]})
    return b


def factory(k, n):
    """A factory: beyond the shared parts come 5 the finished-goods slots (filled by
    production), 6 the idle marker (mGo_Sleep), 7 the working marker (mGo_Active)."""
    b = building("ct_%d" % k, "buildings/ct_%d" % k, n, "NhaMay", {"mGo_Sleep": "sleep", "mGo_Active": "active"})
    top = 0.5 * n + 1.6
    b["children"].append({"name": "slots", "children": [
        {"name": "slot%d" % i, "active": False, "position": [(i - 1) * 1.1, top],
         "components": [sprite("ui/slot", size=[1.0, 1.0], pivot=[0.5, 0.5])],
         "children": [{"name": "icon", "components": [sprite("goods/nhamay_12", size=[0.78, 0.78], pivot=[0.5, 0.5])]}]}
        for i in range(3)]})
    # Idle: a stopwatch beside the row of finished goods, clear of its last slot.
    b["children"].append({"name": "sleep", "active": False, "position": [2.05, top + 0.3],
                          "components": [sprite("ui/icon_time", size=[0.8, 0.8], pivot=[0.5, 0.5]),
                                         {"type": "Animator", "autoplay": "pulse"}]})
    # Working: a puff over the chimney side with smoke rising from it.
    smoke = {"name": "smoke", "position": [0, 0.3], "components": [
        {"type": "Particles", "texture": "fx/puff", "rate": 3, "loop": True, "playOnAwake": True,
         "lifetime": [1.4, 2.0], "speed": [0.5, 0.9], "angle": [75, 105], "size": [0.5, 1.3],
         "spin": [-40, 40], "gravity": [0.15, 0.1], "spawn": [0.2, 0.05],
         "colorStart": "#f4f1ecd0", "colorEnd": "#c9c4bc00", "maxParticles": 8, "layer": "Default"}]}
    b["children"].append({"name": "active", "active": False, "position": [-0.45 * n, top + 0.4],
                          "components": [sprite("fx/puff", size=[1.1, 1.1], pivot=[0.5, 0.5]),
                                         {"type": "Animator", "autoplay": "pulse"}],
                          "children": [smoke]})
    return b


def construction_behaviour(k):
    if k == 0:
        return "Odat", None
    if k == 1:
        return "SmallHouse", None
    if 2 <= k <= 7:
        return "NhaMay", None
    return "ManuFactory", {"idcongtrinh": k}


def write(rel, data):
    path = os.path.join(ROOT, rel + ".json")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        json.dump(data, f, indent=1, ensure_ascii=False)
        f.write("\n")


def main():
    for k, n in CONSTRUCTION_FOOTPRINT.items():
        kind, extra = construction_behaviour(k)
        if kind == "NhaMay":
            write("objects/ct_%d" % k, factory(k, n))
            continue
        b = building("ct_%d" % k, "buildings/ct_%d" % k, n, kind, extra)
        if k == 0:
            plot_parts(b)
        write("objects/ct_%d" % k, b)
    for k in range(6):
        write("objects/pen_%d" % k, pen(k))
    fertilised = {"name": "fertiliser", "active": False, "position": [0, 1.6],
                  "components": [sprite("buildings/plot_marker_fertilised")]}
    for k in range(7):
        orchard = building("orchard_%d" % k, "orchards/%d_0" % k, 1, "CayLauNam", marker=fertilised)
        # Child 6 (CayLauNam::kHarvestPart): the harvest icon, the tree's fruit, over a tree that
        # is not growing.
        orchard["children"].append({"name": "harvest", "active": False, "position": [0, 2.6],
                                    "components": [sprite("goods/qua_%d" % k, size=[0.9, 0.9], pivot=[0.5, 0.5]),
                                                   {"type": "Animator", "autoplay": "pulse"},
                                                   {"type": "TapArea"}, {"type": "IconThuHoach"}]})
        write("objects/orchard_%d" % k, orchard)
    for k in range(16):
        write("objects/deco_%d" % k, building("deco_%d" % k, "deco/%d" % k, DECO_FOOTPRINT.get(k, 1),
                                              "VatTrangTri"))
    # The buildings that stand on the farm from the start (the farm scene places them).
    write("objects/main_house", building("MainHouse", "buildings/main_house", 4, "MainHouse"))
    write("objects/barn", building("NhaKho", "buildings/barn", 3, "Barn"))
    market = building("NhaCho", "buildings/market_house", 3, "NhaCho")
    market["components"][1] = {"type": "NhaCho"}
    market["components"][0]["hit"] = "shape"  # scenery: tapped where it is drawn
    market["children"] = market["children"][:2]
    write("objects/market_house", market)
    # Completion fireworks: a burst of sparks that removes itself.
    write("effects/firework", {"name": "firework", "components": [
        {"type": "Particles", "texture": "fx/firework", "burst": 20, "rate": 0, "duration": 0.2,
         "loop": False, "playOnAwake": True, "lifetime": [0.6, 1.0], "speed": [2.0, 4.0],
         "angle": [30, 150], "size": [1.3, 0.4], "spin": [-180, 180], "gravity": [0, -4],
         "colorStart": "#ffffffff", "colorEnd": "#ffd23f00", "maxParticles": 24, "layer": "Default"},
        {"type": "VpTha", "mTimeDestroy": 2}]})
    # Pops shown where something was harvested or collected; they remove themselves.
    write("effects/harvest", {"name": "harvest", "components": [
        sprite("fx/harvest_pop", pivot=[0.5, 0.5]), {"type": "Animator", "autoplay": "pop"},
        {"type": "VpTha", "mTimeDestroy": 2}]})
    write("effects/collect", {"name": "collect", "components": [
        sprite("fx/put_pop", pivot=[0.5, 0.5]), {"type": "Animator", "autoplay": "pop"},
        {"type": "VpTha", "mTimeDestroy": 2}]})


if __name__ == "__main__":
    main()
