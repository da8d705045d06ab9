#!/usr/bin/env python3
"""Writes assets/templates/scenes/farm.json: the farm map (ground, blocked zones, scenery,
fences, land parcels, fixed buildings, pier and truck depot) and the HUD.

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


def fences():
    # The farm's front fence along its two lower edges, with the gate by the lane.
    ch = []
    x0, z0, x1, z1 = OPEN
    for x in range(x0, x1):
        # Upper-left edge of cell (x, z0 - 1) is the open land's lower-right border.
        # The gate stands clear of the main house, whose tap area would cover it at the corner.
        tex = "fence/gate" if x == GATE_X else "fence/old_nw"
        # Each fence cell is blocked so nothing can be built over the fence.
        part = {"name": "fence %d" % len(ch), "position": node_pos(x, z0 - 1),
                "components": [{"type": "MapDepth"}, {"type": "ProhibitedZone", "sizeX": 1, "sizeZ": 1}],
                "children": [{"name": "f", "components": [sprite(tex)]}]}
        if tex == "fence/gate":
            part["scale"] = [-1, 1]
            part["name"] = "NangCapHangRao"
            # The gate takes the fence upgrade from level 10.
            part["components"] += [{"type": "NangCapHangRao"}, {"type": "TapArea", "rect": [-1, 0, 2, 1.4]}]
        ch.append(part)
    for z in range(z0 + 1, z1):
        ch.append({"name": "fence %d" % len(ch), "position": node_pos(x0 - 1, z),
                   "components": [{"type": "MapDepth"}, {"type": "ProhibitedZone", "sizeX": 1, "sizeZ": 1}],
                   "children": [{"name": "f", "components": [sprite("fence/old_ne")]}]})
    return {"name": "Fences", "children": ch}


# The four sides of a parcel, in the order of its fence groups (tg's vitri): +x, +z, -z, -x.
# Groups 0 and 3 run along the cells' ne edges, 1 and 2 along their nw edges.
SIDES = [(PARCEL, 0), (0, PARCEL), (0, -PARCEL), (-PARCEL, 0)]


def fence_group(vitri, active):
    cells = {0: [(PARCEL - 1, j) for j in range(PARCEL)], 1: [(i, PARCEL - 1) for i in range(PARCEL)],
             2: [(i, -1) for i in range(PARCEL)], 3: [(-1, j) for j in range(PARCEL)]}[vitri]
    tex = "fence/old_ne" if vitri in (0, 3) else "fence/old_nw"
    return {"name": "fence %d" % vitri, "active": active, "children": [
        {"name": "f", "position": node_pos(i, j), "components": [sprite(tex)]} for i, j in cells]}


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
             {"type": "TapArea", "rect": [-size, 0, 2 * size, size * 1.6]},
             {"type": "MapDepth"}]
    comps.extend(extra_components)
    return {"name": name, "position": node_pos(x, z), "components": comps,
            "children": [{"name": "footprint", "active": False, "components": [
                sprite("tiles/footprint", ppu=100, size=[2 * size, size], order=1)]},
                {"name": "picture", "components": [sprite(texture)]}] + list(extra_children)}


def fixed_buildings():
    ch = []
    # The main house and the barn are buildings of their own (they mark their cells, keep their
    # records and can be moved); the market house is scenery that opens the order board.
    ch.append({"template": "objects/main_house", "name": "MainHouse", "position": node_pos(19, 19)})
    ch.append({"template": "objects/barn", "name": "NhaKho", "position": node_pos(24, 16)})
    ch.append({"template": "objects/market_house", "name": "NhaCho", "position": node_pos(16, 24),
               "components": [{"type": "ProhibitedZone", "sizeX": 3, "sizeZ": 3},
                              {"type": "MapDepth"}]})
    # The truck depot by the road, with the truck waiting in front of it.
    depot = building("TruckDepot", 29, 14, 3, "buildings/truck_depot")
    ch.append(depot)
    ch.append({"name": "XeVang", "position": centre_pos(33, 14), "components": [
        {"type": "TapArea", "rect": [-1, 0, 2, 1.6]}, {"type": "MapDepth"}],
        "children": [{"name": "truck", "components": [sprite("truck/empty_0")]}]})
    # The pier over the river: child 0 is the locked look, child 1 the open pier.
    ch.append({"name": "BenTau", "position": node_pos(31, 46), "components": [
        {"type": "TapArea", "rect": [-3, 0, 6, 3]}, {"type": "MapDepth"}],
        "children": [{"name": "locked", "components": [sprite("buildings/pier_locked")]},
                     {"name": "open", "active": False, "components": [sprite("buildings/pier")]}]})
    boats = []
    gx, gz = 39, 48
    for k in range(5):
        x, z = 35 + 2 * k, 48
        p, g = centre_pos(x, z), centre_pos(gx, gz)
        boats.append({"name": "Thuyen %d" % k, "position": [p[0] - g[0], p[1] - g[1]], "components": [{"type": "MapDepth"}],
                      "children": [{"name": "hull", "components": [sprite("boats/boat_%d" % k, pivot=(0.5, 0.25))]}]})
    ch.append({"name": "ControlThuyen", "active": False, "position": centre_pos(gx, gz), "children": boats})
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
