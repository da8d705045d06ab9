#!/usr/bin/env python3
"""Writes assets/templates/scenes/farm.json: the farm map (ground, blocked zones, scenery,
fences, land parcels, fixed buildings, pier with its boats, truck depot with the truck and its
roads) and the HUD.

Grid: 60 x 60 cells, cellSize 100, W_H_RATE 0.5; node (X, Z) sits at map (X - Z, (X + Z) / 2).
Run again after changing the layout: python3 tools/templates/gen_farm.py
"""
import json
import os
import random

ROOT = os.path.join(os.path.dirname(__file__), "..", "..")
OUT = os.path.join(ROOT, "assets", "templates", "scenes", "farm.json")

SIZE = 60
OPEN = (24, 24, 36, 36)        # open land [x0, z0, x1, z1)
RING = (24, 24, 44, 44)        # open land plus the locked parcels
PARCEL = 4
GATE_X = OPEN[0] + 5            # the gate's cell in the front fence


def node_pos(x, z):
    return [float(x - z), (x + z) * 0.5]


def centre_pos(x, z):
    return [float(x - z), (x + z) * 0.5 + 0.5]


def sprite(texture, ppu=128, pivot=(0.5, 0.0), **extra):
    s = {"type": "Sprite", "texture": texture, "pixelsPerUnit": ppu, "pivot": list(pivot)}
    s.update(extra)
    return s


def zone(name, x, z, sx, sz):
    return {"name": name, "position": node_pos(x, z),
            "components": [{"type": "ProhibitedZone", "sizeX": sx, "sizeZ": sz}]}


def ground():
    areas = []
    def area(tile, x0, z0, x1, z1, flip=False):
        a = {"tile": tile, "cells": [x0, z0, x1, z1]}
        if flip:
            a["flip"] = True
        areas.append(a)
    # The road along the front, and the lane up to the main house.
    area("tiles/road", 0, 12, SIZE, 14)
    # The truck's way out towards the town, off the front road.
    area("tiles/road", 7, 0, 9, 12)
    area("tiles/path", 20, 14, 22, 19)
    area("tiles/path", 17, 17, 24, 19)
    area("tiles/path", 22, 19, 24, 24)
    # Farmyard soil by the barn and the market house.
    area("tiles/soil", 24, 20, 27, 23)
    area("tiles/soil", 20, 24, 23, 26)
    # The river behind the farm with its beach, and the far bank's shallows.
    area("tiles/sand", 0, 44, SIZE, 46)
    area("tiles/water", 0, 46, SIZE, 50)
    area("tiles/water_edge", 0, 49, SIZE, 50)
    # A pond in the east meadow.
    area("tiles/water", 48, 22, 52, 26)
    area("tiles/water_edge", 48, 25, 52, 26)
    area("tiles/water_edge", 51, 22, 52, 25, flip=True)
    area("tiles/sand", 47, 21, 53, 22)
    area("tiles/sand", 47, 22, 48, 26)
    return {"name": "Map", "components": [{
        "type": "FarmGround", "sizeX": SIZE, "sizeZ": SIZE, "cellSize": 100, "W_H_RATE": 0.5,
        "tiles": ["tiles/grass"] * 4 + ["tiles/grass_2"] * 2 + ["tiles/grass_flowers"],
        "areas": areas}]}


def zones():
    # Everything outside the town, the farm and its parcels is wild land.
    return {"name": "Zones", "children": [
        zone("zone front", 0, 0, SIZE, 14),
        zone("zone west", 0, 14, 14, SIZE - 14),
        zone("zone east", 44, 14, SIZE - 44, SIZE - 14),
        zone("zone river", 14, 44, 30, SIZE - 44),
    ]}


def tree(name, x, z, k):
    return {"name": name, "position": node_pos(x, z), "components": [
        {"type": "ProhibitedZone", "sizeX": 1, "sizeZ": 1}, {"type": "MapDepth"}],
        "children": [{"name": "tree", "components": [sprite("scenery/tree_%d" % k)]}]}


def prop(name, x, z, texture):
    return {"name": name, "position": centre_pos(x, z), "components": [{"type": "MapDepth"}],
            "children": [{"name": "prop", "components": [sprite(texture)]}]}


def scenery():
    rnd = random.Random(20261223)
    taken = set()
    def free(x, z):
        return (x, z) not in taken
    children = []
    # The tutorial's trees stand in corners of the open land, with free land beside them.
    fixed = {10: (34, 25), 12: (34, 34), 17: (25, 34)}
    n = 0
    spots = []
    # Groves on the wild land: the far bank, the east and west meadows, the front corner.
    def grove(x0, z0, x1, z1, count):
        for _ in range(count):
            for _ in range(50):
                x, z = rnd.randrange(x0, x1), rnd.randrange(z0, z1)
                if free(x, z) and free(x + 1, z) and free(x, z + 1) and free(x - 1, z) and free(x, z - 1):
                    taken.add((x, z))
                    spots.append((x, z))
                    break
    grove(14, 51, 44, 58, 16)   # far bank
    grove(44, 30, 58, 44, 10)   # east meadow, back
    grove(44, 14, 47, 30, 4)    # east edge of the farm
    grove(53, 16, 58, 30, 5)    # beyond the pond
    grove(8, 20, 14, 44, 10)    # west meadow
    grove(15, 38, 23, 44, 6)    # west of the parcels
    grove(14, 14, 17, 17, 2)    # front corner
    grove(36, 14, 44, 19, 4)    # by the depot
    ids = iter([i for i in range(40) if i not in fixed])
    for (x, z) in spots:
        i = next(ids, None)
        if i is None:
            break
        children.append(tree("OCayRung (%d)" % i, x, z, rnd.randrange(6)))
        n += 1
    for i, (x, z) in fixed.items():
        children.append(tree("OCayRung (%d)" % i, x, z, i % 6))
    # Bushes and rocks between the trees.
    props = []
    for (x0, z0, x1, z1, count) in [(14, 50, 44, 58, 10), (44, 28, 58, 44, 6), (8, 18, 14, 44, 6),
                                    (15, 14, 20, 17, 3), (44, 14, 47, 28, 3)]:
        for _ in range(count):
            for _ in range(50):
                x, z = rnd.randrange(x0, x1), rnd.randrange(z0, z1)
                if free(x, z):
                    taken.add((x, z))
                    kind = rnd.choice(["bush_0", "bush_1", "bush_2", "bush_0", "rock_0", "rock_1", "rock_2"])
                    props.append(prop("%s (%d)" % (kind.split("_")[0], len(props)), x, z, "scenery/" + kind))
                    break
    children.extend(props)
    return {"name": "Scenery", "children": children}


# A fence piece stands on the far edge of the cell it is placed on. Its picture is drawn from
# the middle of that edge, 0.75 above the cell's near corner, so it sorts behind whatever stands
# on the cell and in front of whatever stands beyond it (fence pictures are 1.75 high).
FENCE_RAISE = 0.75
FENCE_PIVOT = (0.5, FENCE_RAISE / 1.75)


def fence_piece(name, pos, tex):
    return {"name": name, "position": [pos[0], pos[1] + FENCE_RAISE],
            "components": [sprite(tex, pivot=FENCE_PIVOT)]}


def fences():
    # The farm's front fence along its two lower edges, with the gate by the lane.
    ch = []
    x0, z0, x1, z1 = OPEN
    for x in range(x0, x1):
        # Upper-left edge of cell (x, z0 - 1) is the open land's lower-right border.
        # The gate stands clear of the main house, whose tap area would cover it at the corner.
        tex = "fence/gate" if x == GATE_X else "fence/old_nw"
        # The fence's cell and the one behind it, where its posts stand in the picture, are
        # blocked: nothing is built on the fence.
        part = {"name": "fence %d" % len(ch), "position": node_pos(x, z0 - 1),
                "components": [{"type": "MapDepth"}, {"type": "ProhibitedZone", "sizeX": 1, "sizeZ": 2}],
                "children": [fence_piece("f", (0, 0), tex)]}
        if tex == "fence/gate":
            part["scale"] = [-1, 1]
            part["name"] = "NangCapHangRao"
            # The gate takes the fence upgrade from level 10.
            part["components"] += [{"type": "NangCapHangRao"}, {"type": "TapArea", "rect": [-1, 0, 2, 1.4]}]
        ch.append(part)
    for z in range(z0 + 1, z1):
        ch.append({"name": "fence %d" % len(ch), "position": node_pos(x0 - 1, z),
                   "components": [{"type": "MapDepth"}, {"type": "ProhibitedZone", "sizeX": 2, "sizeZ": 1}],
                   "children": [fence_piece("f", (0, 0), "fence/old_ne")]})
    # The opening in the corner, where the lane comes in, stays clear too.
    ch.append(zone("fence opening", x0 - 1, z0, 1, 1))
    return {"name": "Fences", "children": ch}


# The four sides of a parcel, in the order of its fence groups (tg's vitri): +x, +z, -z, -x.
# Groups 0 and 3 run along the cells' ne edges, 1 and 2 along their nw edges.
SIDES = [(PARCEL, 0), (0, PARCEL), (0, -PARCEL), (-PARCEL, 0)]


def fence_group(vitri, active):
    cells = {0: [(PARCEL - 1, j) for j in range(PARCEL)], 1: [(i, PARCEL - 1) for i in range(PARCEL)],
             2: [(i, -1) for i in range(PARCEL)], 3: [(-1, j) for j in range(PARCEL)]}[vitri]
    tex = "fence/old_ne" if vitri in (0, 3) else "fence/old_nw"
    return {"name": "fence %d" % vitri, "active": active, "children": [
        fence_piece("f", node_pos(i, j), tex) for i, j in cells]}


def parcels():
    ch = []
    x0, z0, x1, z1 = OPEN
    rx0, rz0, rx1, rz1 = RING
    grid = {}
    for px in range(rx0, rx1, PARCEL):
        for pz in range(rz0, rz1, PARCEL):
            if x0 <= px < x1 and z0 <= pz < z1:
                continue
            grid[(px, pz)] = "MoRong (%d)" % len(grid)
    def is_open(px, pz):
        return x0 <= px < x1 and z0 <= pz < z1
    for (px, pz), name in grid.items():
        tg = []
        groups = []
        for vitri, (dx, dz) in enumerate(SIDES):
            other = (px + dx, pz + dz)
            if other in grid:
                tg.append({"vitri": vitri, "ob": grid[other]})
            # No fence between the parcel and the farm's own land once it opens.
            groups.append(fence_group(vitri, not is_open(*other)))
        next_to_open = any(is_open(px + dx, pz + dz) for dx, dz in SIDES)
        cover = {"name": "locked", "children": [
            {"name": "c", "position": node_pos(i, j), "components": [sprite("land/locked")]}
            for i in range(PARCEL) for j in range(PARCEL)]}
        clearing = {"name": "clearing", "active": False, "children": [
            {"name": "c", "position": node_pos(i, j), "components": [sprite("land/clearing")]}
            for i in range(PARCEL) for j in range(PARCEL)]}
        opened = {"name": "open", "active": False, "children": groups}
        sale = {"name": "sale", "active": next_to_open, "position": node_pos(PARCEL // 2, PARCEL // 2),
                "components": [sprite("land/for_sale")]}
        ch.append({"name": name, "position": node_pos(px, pz), "components": [
            {"type": "MoThemODat", "sizeX": PARCEL, "sizeZ": PARCEL, "tg": tg, "unLock": 1 if next_to_open else 0},
            {"type": "TapArea", "rect": [-PARCEL, 0, 2 * PARCEL, PARCEL]},
            {"type": "MapDepth"}],
            "children": [cover, clearing, opened, sale]})
    return {"name": "Parcels", "children": ch}, grid


def building(name, x, z, size, texture, extra_children=(), extra_components=()):
    comps = [{"type": "ProhibitedZone", "sizeX": size, "sizeZ": size},
             {"type": "TapArea", "rect": [-size, 0, 2 * size, size * 1.6], "hit": "shape"},
             {"type": "MapDepth"}]
    comps.extend(extra_components)
    return {"name": name, "position": node_pos(x, z), "components": comps,
            "children": [{"name": "footprint", "active": False, "components": [
                sprite("tiles/footprint", ppu=100, size=[2 * size, size], order=1)]},
                {"name": "picture", "components": [sprite(texture)]}] + list(extra_children)}


def waypoints(cells):
    flat = []
    for (x, z) in cells:
        flat.extend(node_pos(x, z))
    return flat


# The truck's roads in grid cells (node coordinates, the lane centres of the front road). The
# driving direction of each leg is fixed by its index: outbound legs 1 and 3 run to the lower
# left, 2, 4 and 6 to the lower right, 5 to the upper right; return legs 1, 3 and 5 to the lower
# left, 2 to the lower right, 4 to the upper right. A leg of length 0 only turns the truck.
OUTBOUND = [(33.5, 13.5), (26.5, 13.5), (26.5, 12.5), (8, 12.5), (8, 6), (8, 6), (8, -1)]
RETURN = [(63, 13.5), (44.5, 13.5), (44.5, 12.5), (37.5, 12.5), (37.5, 12.5), (33.5, 12.5)]


def trucks():
    def truck(name, load, at, active=True):
        return {"name": name, "active": active, "position": node_pos(*at), "children": [
            {"name": "v%d" % d, "active": d == 0, "components": [
                sprite("truck/%s_%d" % (load, d), pivot=(0.5, 0.2)), {"type": "setOderXe", "id": 0}]}
            for d in range(3)]}
    parked = {"name": "xekhong", "position": node_pos(*OUTBOUND[0]), "components": [
        sprite("truck/empty_0", pivot=(0.5, 0.2)), {"type": "setOderXe", "id": 1}]}
    back = {"name": "XeVang", "active": False, "position": node_pos(*RETURN[-1]), "components": [
        sprite("truck/returned_0", pivot=(0.5, 0.2)), {"type": "setOderXe", "id": 1},
        {"type": "TapArea", "rect": [-1, -0.3, 2, 1.6], "hit": "shape"}, {"type": "XeVang"}],
        "children": [{"name": "fx", "active": False, "position": [0, 0.6], "components": [
            {"type": "Particles", "texture": "fx/coin_fly", "burst": 10, "rate": 0, "duration": 0.2,
             "loop": False, "playOnAwake": True, "lifetime": [0.5, 0.9], "speed": [1.0, 2.0],
             "angle": [40, 140], "size": [0.35, 0.15], "spin": [-90, 90], "gravity": [0, -2.5],
             "colorStart": "#ffffffff", "colorEnd": "#ffffff00", "maxParticles": 12}]}]}
    return {"name": "ControlXe", "components": [
        {"type": "ControlXe", "posChuyenHang": waypoints(OUTBOUND), "PosCHuyenTien": waypoints(RETURN)}],
        "children": [parked, truck("xechohang", "goods", OUTBOUND[0], False),
                     truck("xechotien", "money", RETURN[0], False), back]}


def boat_request():
    # What the boat asks for, on a small board over its deck: the good, its name, held/asked
    # on a plate that turns green when there is enough, and the crate it goes into.
    def lab(name, text, pos, size, box):
        return {"name": name, "position": list(pos), "components": [
            {"type": "Label", "text": text, "fontSize": size, "box": list(box), "color": "#5a3d2b",
             "bold": True, "layer": "canvas", "order": 42}]}
    return [{"name": "request", "position": [0, 1.45], "children": [
        {"name": "bg", "components": [{"type": "Sprite", "texture": "ui/panel", "size": [1.7, 0.95],
                                       "slice": [40, 40, 40, 40], "layer": "canvas", "order": 40,
                                       "raycast": False}]},
        {"name": "icon", "position": [-0.5, 0.08], "components": [
            {"type": "Sprite", "texture": "goods/nongsan_0", "size": [0.5, 0.5], "layer": "canvas",
             "order": 41, "raycast": False}]},
        lab("txtName", "", (0.22, 0.22), 0.16, (1.0, 0.24)),
        {"name": "btnok", "position": [0.22, -0.12], "components": [
            {"type": "Sprite", "texture": "ui/btn_disabled", "size": [0.9, 0.34], "slice": [28, 28, 28, 32],
             "layer": "canvas", "order": 41, "raycast": False}]},
        {"name": "txtSL", "position": [0.22, -0.12], "components": [
            {"type": "Label", "text": "0/0", "fontSize": 0.2, "box": [0.86, 0.3], "color": "#ffffff",
             "bold": True, "outline": "#3a2a1e", "outlineWidth": 0.02, "layer": "canvas", "order": 42}]},
        {"name": "thung", "position": [-0.62, -0.3], "components": [
            {"type": "Sprite", "texture": "boats/crate", "size": [0.34, 0.34], "layer": "canvas",
             "order": 43, "raycast": False}]}]}]


def fixed_buildings():
    ch = []
    # The main house and the barn are buildings of their own (they mark their cells, keep their
    # records and can be moved); the market house is scenery that opens the order board.
    ch.append({"template": "objects/main_house", "name": "MainHouse", "position": node_pos(19, 19)})
    ch.append({"template": "objects/barn", "name": "NhaKho", "position": node_pos(24, 16)})
    ch.append({"template": "objects/market_house", "name": "NhaCho", "position": node_pos(16, 24),
               "components": [{"type": "ProhibitedZone", "sizeX": 3, "sizeZ": 3},
                              {"type": "MapDepth"}]})
    # Over the market house: the badge shown while an order can be filled.
    ch.append({"name": "iconComplete", "position": [node_pos(16, 24)[0], node_pos(16, 24)[1] + 3.6],
               "components": [sprite("ui/badge", ppu=160, pivot=(0.5, 0.5), layer="canvas", order=50)]})
    # The truck depot by the road, with the truck waiting in front of it.
    depot = building("TruckDepot", 29, 14, 3, "buildings/truck_depot")
    ch.append(depot)
    ch.append(trucks())
    # The pier over the river: child 0 is the locked look, child 1 the open pier.
    ch.append({"name": "BenTau", "position": node_pos(31, 46), "components": [
        {"type": "TapArea", "rect": [-3, 0, 6, 3], "hit": "shape"}, {"type": "MapDepth"}, {"type": "BenTau"}],
        "children": [{"name": "locked", "components": [sprite("buildings/pier_locked")]},
                     {"name": "open", "active": False, "components": [sprite("buildings/pier")]}]})
    boats = []
    gx, gz = 39, 48
    for k in range(5):
        x, z = 35 + 2 * k, 48
        p, g = centre_pos(x, z), centre_pos(gx, gz)
        boats.append({"name": "Thuyen %d" % k, "position": [p[0] - g[0], p[1] - g[1]],
                      "components": [{"type": "MapDepth"}, {"type": "Thuyen", "id": k}],
                      "children": [{"name": "hull", "components": [
                          sprite("boats/boat_%d" % k, pivot=(0.5, 0.25)),
                          {"type": "TapArea", "rect": [-0.9, -0.4, 1.8, 1.6], "hit": "shape"}, {"type": "ThuyenCon"}]},
                          {"name": "posHieuUng", "position": [0, 0.6]}] + boat_request()})
    ch.append({"name": "ControlThuyen", "active": False, "position": centre_pos(gx, gz),
               "components": [{"type": "ControlTHuyen"}], "children": boats})
    return ch


def main():
    parcel_group, grid = parcels()
    # The tutorial's step 5: the hand on the parcel right of the open land, the camera between.
    t51 = (OPEN[2], OPEN[1])
    children = [
        ground(),
        {"name": "Manager", "components": [{"type": "Manager", "sizeX": SIZE, "sizeZ": SIZE, "cellSize": 100, "W_H_RATE": 0.5}]},
        {"name": "Luoi", "active": False, "components": [{"type": "test", "sizeX": SIZE, "sizeZ": SIZE}]},
        zones(),
        scenery(),
        fences(),
        parcel_group,
        {"name": "FixedBuildings", "children": fixed_buildings()},
        {"name": "mTutorial51", "position": centre_pos(t51[0] + 1, t51[1] + 1)},
        {"name": "mTutorial52", "position": centre_pos(t51[0] - 2, t51[1] + 1)},
        {"name": "Buildings"},
        {"template": "hud/hud"},
    ]
    farm = {"name": "Farm", "children": children}
    with open(OUT, "w") as f:
        json.dump(farm, f, indent=1)
        f.write("\n")


if __name__ == "__main__":
    main()
