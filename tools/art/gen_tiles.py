"""Map tiles (128x64 diamonds), fences, scenery and land-parcel covers."""
import math
import random
from olvart import *

TW, TH = 128, 64


def tile_canvas(extra=0):
    s = SVG(TW, TH + extra)
    return s, Iso(TW / 2, TH + extra)


def in_diamond(x, y, margin=4, ox=64, oy=32):
    return abs(x - ox) / (64 - margin * 2) + abs(y - oy) / (32 - margin) <= 1


def rand_pts(rnd, n, margin=6, oy=32):
    out = []
    while len(out) < n:
        x, y = rnd.uniform(0, 128), rnd.uniform(0, 64)
        if in_diamond(x, y, margin, 64, 32):
            out.append((x, y + oy - 32))
    return out


# the base is grown by under a pixel so neighbouring tiles meet without a hairline seam
DIA = [(64, -0.7), (129.4, 32), (64, 64.7), (-1.4, 32)]


def grass_tile(sid, seed, variant=0):
    s, iso = tile_canvas()
    base = P['grass'] if variant != 1 else '#86ca49'
    s.poly(DIA, base)
    rnd = random.Random(seed)
    # soft lighter and darker patches keep it from looking flat but stay seamless (no edge gradient)
    for (x, y) in rand_pts(rnd, 5, 14):
        s.ellipse(x, y, rnd.uniform(10, 18), rnd.uniform(4, 7), P['grass_l'] if rnd.random() < .6 else P['grass_dd'], op=0.35)
    for (x, y) in rand_pts(rnd, 16 if variant == 1 else 11, 8):
        tuft(s, x, y, rnd.choice([P['grass_d'], P['grass_dd'], P['grass_l']]), rnd.uniform(0.8, 1.2))
    if variant == 1:
        for (x, y) in rand_pts(rnd, 4, 12):
            s.ellipse(x, y, 2.2, 1.4, '#d9d2c0', '#9d978a', 0.8)
    if variant == 2:
        cols = ['#ffffff', '#ffe14d', '#ff8fb1', '#b59cff', '#ffffff']
        for i, (x, y) in enumerate(rand_pts(rnd, 9, 10)):
            s.line([(x, y + 3), (x, y)], P['grass_o'], 1)
            flower(s, x, y - 1, cols[i % len(cols)], 1.9, '#ffcc33' if cols[i % len(cols)] != '#ffe14d' else '#ff9a2e')
    s.save(sid)


def soil_tile():
    s, iso = tile_canvas()
    s.poly(DIA, P['soil'])
    # furrows along the b axis
    for k in range(1, 6):
        a = k / 6
        p0, p1 = iso.p(a, 0.06), iso.p(a, 0.94)
        s.line([p0, p1], P['soil_d'], 3, 0.55)
        s.line([(p0[0] + 0.5, p0[1] - 2), (p1[0] + 0.5, p1[1] - 2)], P['soil_l'], 1.5, 0.6)
    rnd = random.Random(5)
    for (x, y) in rand_pts(rnd, 8, 8):
        s.ellipse(x, y, 1.6, 1.1, P['soil_d'], op=0.8)
    s.save('tiles/soil')


def water_tile(sid, edge=False):
    s, iso = tile_canvas()
    s.poly(DIA, P['water'])
    rnd = random.Random(11)
    if edge:
        # shallow band and foam along the upper-left (nw) edge, where the shore is
        band = [iso.p(0, 0), iso.p(0, 1), iso.p(1, 1), iso.p(1, 0)]
        sh = [iso.p(1, 0), iso.p(1, 1), iso.p(0.62, 1), iso.p(0.62, 0)]
        s.poly(sh, P['water_l'], op=0.75)
        sh2 = [iso.p(1, 0), iso.p(1, 1), iso.p(0.82, 1), iso.p(0.82, 0)]
        s.poly(sh2, '#bfeefc', op=0.8)
        # wavy foam line
        d = 'M%s,%s' % (fmt(iso.p(0.8, 0)[0]), fmt(iso.p(0.8, 0)[1]))
        n = 8
        for i in range(1, n + 1):
            b = i / n
            aa = 0.8 + (0.04 if i % 2 else -0.03)
            x, y = iso.p(aa, b)
            px, py = iso.p(0.8, b - 0.5 / n)
            d += ' Q%s,%s %s,%s' % (fmt(px), fmt(py - 2), fmt(iso.p(0.8, b)[0]), fmt(iso.p(0.8, b)[1]))
        s.path(d, None, P['foam'], 2.5, 0.95)
        for (bb, aa) in ((0.2, 0.7), (0.55, 0.68), (0.85, 0.72)):
            x, y = iso.p(aa, bb)
            s.ellipse(x, y, 5, 1.6, P['foam'], op=0.8)
    # ripples
    spots = [(0.3, 0.3), (0.62, 0.55), (0.25, 0.75), (0.55, 0.18), (0.78, 0.8)]
    for (a, b) in spots:
        if edge and a > 0.6:
            continue
        x, y = iso.p(a, b)
        s.path('M%s,%s q5,-3 10,0 q5,3 10,0' % (fmt(x - 10), fmt(y)), None, P['water_l'], 2, 0.9)
    for (a, b) in [(0.45, 0.4), (0.2, 0.55)]:
        x, y = iso.p(a, b)
        s.path('M%s,%s l1.5,-3 l1.5,3 l-1.5,3 Z' % (fmt(x - 1.5), fmt(y)), '#ffffff', op=0.9)
    s.save(sid)


def sand_tile():
    s, iso = tile_canvas()
    s.poly(DIA, P['sand'])
    rnd = random.Random(21)
    for (x, y) in rand_pts(rnd, 4, 14):
        s.ellipse(x, y, rnd.uniform(10, 16), rnd.uniform(3, 5), P['sand_l'], op=0.6)
    for (x, y) in rand_pts(rnd, 26, 6):
        s.circle(x, y, rnd.uniform(0.6, 1.2), P['sand_d'], op=0.9)
    # ripple lines and a small shell
    for (a, b) in [(0.3, 0.35), (0.65, 0.6)]:
        x, y = iso.p(a, b)
        s.path('M%s,%s q6,-3 12,0' % (fmt(x - 6), fmt(y)), None, P['sand_d'], 1.3, 0.8)
    x, y = iso.p(0.45, 0.75)
    s.path('M%s,%s q3,-6 6,0 Z' % (fmt(x - 3), fmt(y)), '#ffd9cf', '#d99a8a', 0.8)
    s.save('tiles/sand')


def road_tile():
    s, iso = tile_canvas()
    s.poly(DIA, P['road_d'])
    # cobbles on an iso grid, each a rounded lit stone
    n = 5
    rnd = random.Random(7)
    for i in range(n):
        for j in range(n):
            off = 0.5 if j % 2 else 0
            a0 = (i + off) / n
            a1 = a0 + 1 / n
            b0, b1 = j / n, (j + 1) / n
            if a1 > 1.001:
                a1 = 1
            q = [iso.p(a0 + 0.025, b0 + 0.025), iso.p(a1 - 0.025, b0 + 0.025), iso.p(a1 - 0.025, b1 - 0.025), iso.p(a0 + 0.025, b1 - 0.025)]
            c = mix(P['road'], P['road_l'], rnd.uniform(0, 0.6))
            s.path(smooth_closed(q), c)
            s.path(smooth_closed([(x - 0.8, y - 0.8) for x, y in q[1:3]] + [(q[3][0], q[3][1] - 0.8)]), lighter(c, 0.2), op=0.5)
        if True:
            pass
    # the half-stones left at a0 = 0 for odd rows
    for j in range(1, n, 2):
        b0, b1 = j / n, (j + 1) / n
        q = [iso.p(0.025, b0 + 0.025), iso.p(0.5 / n - 0.025, b0 + 0.025), iso.p(0.5 / n - 0.025, b1 - 0.025), iso.p(0.025, b1 - 0.025)]
        s.path(smooth_closed(q), P['road'])
    s.save('tiles/road')


def path_tile():
    s, iso = tile_canvas()
    s.poly(DIA, P['path'])
    rnd = random.Random(31)
    for (x, y) in rand_pts(rnd, 4, 14):
        s.ellipse(x, y, rnd.uniform(9, 15), rnd.uniform(3, 5), P['path_l'], op=0.7)
    for (x, y) in rand_pts(rnd, 7, 10):
        r = rnd.uniform(2, 3.6)
        s.ellipse(x + 0.6, y + 0.8, r, r * 0.6, P['path_d'])
        s.ellipse(x, y, r, r * 0.6, P['stone_l'], P['stone_d'], 0.8)
    for (x, y) in rand_pts(rnd, 14, 6):
        s.circle(x, y, 0.8, P['path_d'])
    s.save('tiles/path')


def footprint_tile():
    s, iso = tile_canvas()
    s.poly([(64, 0), (128, 32), (64, 64), (0, 32)], '#ffffff', op=0.45)
    inner = [(64, 5), (118, 32), (64, 59), (10, 32)]
    s.poly(inner, None, '#ffffff', 3, 0.95)
    s.poly([(64, 0.5), (127, 32), (64, 63.5), (1, 32)], None, '#ffffff', 1.5, 0.8)
    s.save('tiles/footprint')


# ---- fences ------------------------------------------------------------------------------------
FH = 48  # fence image is the tile (128x64) plus this much room above the top corner


def fence_post(s, x, y, look, h=None):
    if look == 'old':
        h = h or 26
        col, o = '#a98a66', '#5c4632'
        s.poly([(x - 3.5, y), (x - 3.5, y - h), (x, y - h - 3), (x + 3.5, y - h), (x + 3.5, y)], s.lin([(0, lighter(col, .15)), (1, darker(col, .2))], 0, 0, 1, 0), o, 1.5)
        s.line([(x - 1.5, y - h + 6), (x - 1.5, y - h + 14)], darker(col, .35), 1)
    else:
        h = h or 28
        o = '#8d9aa6'
        s.poly([(x - 3.5, y), (x - 3.5, y - h), (x, y - h - 4), (x + 3.5, y - h), (x + 3.5, y)], s.lin([(0, '#ffffff'), (0.6, '#f1f4f6'), (1, '#cdd6dd')], 0, 0, 1, 0), o, 1.5)
        s.rect(x - 3.5, y - 6, 7, 3, '#c5ced6')


def fence_segment(sid, look, edge):
    s = SVG(TW, TH + FH)
    iso = Iso(64, TH + FH)
    # ne runs from the top corner to the right corner, nw from the left corner to the top
    top, right, left = (64, FH), (128, FH + 32), (0, FH + 32)
    A, B = (top, right) if edge == 'ne' else (left, top)

    def at(t, z):
        return (A[0] + (B[0] - A[0]) * t, A[1] + (B[1] - A[1]) * t - z)

    if look == 'old':
        col, o = '#b5966f', '#5c4632'
        rails = [(8, 4), (18, 4)]
        # a shadow strip on the ground
        s.poly([at(0, 0), at(1, 0), (at(1, 0)[0] + 4, at(1, 0)[1] + 3), (at(0, 0)[0] + 4, at(0, 0)[1] + 3)], P['shadow'], op=0.12)
        for (z, th) in rails:
            sag = 2.0
            q0, q1 = at(0.02, z), at(0.98, z - 1.5)
            m = ((q0[0] + q1[0]) / 2, (q0[1] + q1[1]) / 2 + sag)
            d = 'M%s,%s Q%s,%s %s,%s L%s,%s Q%s,%s %s,%s Z' % (
                fmt(q0[0]), fmt(q0[1] - th), fmt(m[0]), fmt(m[1] - th), fmt(q1[0]), fmt(q1[1] - th),
                fmt(q1[0]), fmt(q1[1]), fmt(m[0]), fmt(m[1]), fmt(q0[0]), fmt(q0[1]))
            s.path(d, s.lin([(0, lighter(col, .12)), (1, darker(col, .18))]), o, 1.4)
            s.line([at(0.3, z - th / 2), at(0.42, z - th / 2 + .3)], darker(col, .35), 0.9)
        fence_post(s, *at(0.5, 0), 'old', 22)
        fence_post(s, *at(0, 0), 'old')
        fence_post(s, *at(1, 0), 'old')
    else:
        o = '#8d9aa6'
        s.poly([at(0, 0), at(1, 0), (at(1, 0)[0] + 4, at(1, 0)[1] + 3), (at(0, 0)[0] + 4, at(0, 0)[1] + 3)], P['shadow'], op=0.12)
        # back rail behind pickets
        for z in (7, 18):
            q = [at(0, z), at(1, z), at(1, z + 3.5), at(0, z + 3.5)]
            s.poly(q, '#e3e9ee', o, 1.2)
        n = 7
        for i in range(1, n):
            t = i / n
            x, y = at(t, 0)
            ph = 24
            s.poly([(x - 3, y), (x - 3, y - ph), (x, y - ph - 4), (x + 3, y - ph), (x + 3, y)], s.lin([(0, '#ffffff'), (1, '#d9e1e7')], 0, 0, 1, 0), o, 1.2)
        fence_post(s, *at(0, 0), 'new')
        fence_post(s, *at(1, 0), 'new')
    s.save(sid)


def post_sprite(sid, look):
    s = SVG(16, 40)
    fence_post(s, 8, 38, look, 28 if look == 'new' else 26)
    s.ellipse(11, 38, 5, 1.8, P['shadow'], op=0.15)
    s.body.insert(0, s.body.pop())
    s.save(sid)


def gate(look='old'):
    """Gate along the ne edge (top corner to right corner); mirror for nw. The new look is the
    painted gate of the upgraded fence."""
    s = SVG(TW, TH + FH)
    top, right = (64, FH), (128, FH + 32)
    A, B = top, right

    def at(t, z):
        return (A[0] + (B[0] - A[0]) * t, A[1] + (B[1] - A[1]) * t - z)
    if look == 'old':
        o, col, col_l, col_d = '#65401f', P['wood'], P['wood_l'], P['wood_d']
        cap, cap_o = P['roof_r'], P['roof_r_o']
    else:
        o, col, col_l, col_d = '#8d9aa6', '#eef2f5', '#ffffff', '#cdd6dd'
        cap, cap_o = '#3f7fbf', '#2a5a8a'
    s.poly([at(0, 0), at(1, 0), (at(1, 0)[0] + 4, at(1, 0)[1] + 3), (at(0, 0)[0] + 4, at(0, 0)[1] + 3)], P['shadow'], op=0.12)
    # two leaves with an X brace, slightly ajar look kept closed for tiling
    for (t0, t1) in ((0.08, 0.49), (0.51, 0.92)):
        for z in (6, 20):
            q = [at(t0, z), at(t1, z), at(t1, z + 4), at(t0, z + 4)]
            s.poly(q, s.lin([(0, col_l), (1, col)]), o, 1.3)
        s.poly([at(t0, 6), at(t0 + 0.04, 6), at(t1, 20), at(t1 - 0.04, 20)], col_d, o, 1.1)
        for t in (t0, t1):
            x, y = at(t, 0)
            s.rect(x - 2, y - 26, 4, 24, col_l, o, 1.1)
    # tall posts with caps
    for t in (0, 1):
        x, y = at(t, 0)
        s.poly([(x - 4.5, y), (x - 4.5, y - 34), (x + 4.5, y - 34), (x + 4.5, y)], s.lin([(0, col_l), (1, col_d)], 0, 0, 1, 0), o, 1.5)
        s.ellipse(x, y - 36, 6, 3, cap, cap_o, 1.3)
    s.save('fence/gate' if look == 'old' else 'fence/gate_new')


# ---- scenery ------------------------------------------------------------------------------------
def trunk(s, x, y, w, h, col='#9a6236'):
    d = 'M%s,%s Q%s,%s %s,%s L%s,%s Q%s,%s %s,%s Z' % (
        fmt(x - w / 2 - 2), fmt(y), fmt(x - w / 2), fmt(y - h * 0.5), fmt(x - w / 2 + 1), fmt(y - h),
        fmt(x + w / 2 - 1), fmt(y - h), fmt(x + w / 2), fmt(y - h * 0.5), fmt(x + w / 2 + 2), fmt(y))
    s.path(d, s.lin([(0, lighter(col, .2)), (0.5, col), (1, darker(col, .3))], 0, 0, 1, 0), darker(col, .5), 1.6)


def canopy(s, x, y, rx, ry, col, seed, n=9, hi=True):
    s.path(blob(x, y, rx, ry, n, 0.1, seed), s.rad([(0, lighter(col, .25)), (0.7, col), (1, darker(col, .2))], 0.35, 0.3, 0.8), darker(col, .5), 2)
    if hi:
        s.path(blob(x - rx * .25, y - ry * .3, rx * .45, ry * .35, 6, 0.1, seed + 5), lighter(col, .3), op=0.55)


def tree_round(sid, col, seed, tall=1.0, fruit=None):
    W, H = 128, 170
    s = SVG(W, H)
    x, y = 64, H - 32
    s.ellipse(x + 10, y + 2, 40, 14, P['shadow'], op=0.16)
    trunk(s, x, y, 14, 56 * tall)
    cy = y - 60 * tall - 20
    canopy(s, x - 14, cy + 12, 30, 26, darker(col, .08), seed + 1, hi=False)
    canopy(s, x + 16, cy + 10, 30, 26, darker(col, .12), seed + 2, hi=False)
    canopy(s, x, cy - 8, 38, 32, col, seed)
    if fruit:
        rnd = random.Random(seed)
        for _ in range(7):
            fx, fy = x + rnd.uniform(-30, 30), cy + rnd.uniform(-22, 22)
            s.circle(fx, fy, 3.5, fruit, darker(fruit, .45), 1)
    s.save(sid)


def tree_pine(sid, col, seed):
    W, H = 128, 190
    s = SVG(W, H)
    x, y = 64, H - 32
    s.ellipse(x + 10, y + 2, 34, 12, P['shadow'], op=0.16)
    trunk(s, x, y, 12, 34, '#8a5630')
    tiers = [(y - 26, 42, 34), (y - 56, 34, 32), (y - 84, 26, 30), (y - 108, 17, 26)]
    for i, (ty, w, h) in enumerate(tiers):
        d = 'M%s,%s Q%s,%s %s,%s Q%s,%s %s,%s Q%s,%s %s,%s Z' % (
            fmt(x - w), fmt(ty), fmt(x - w * .3), fmt(ty - h * .5), fmt(x), fmt(ty - h - 8),
            fmt(x + w * .3), fmt(ty - h * .5), fmt(x + w), fmt(ty),
            fmt(x), fmt(ty + 9), fmt(x - w), fmt(ty))
        s.path(d, s.lin([(0, lighter(col, .2)), (0.55, col), (1, darker(col, .25))], 0, 0, 1, 0), darker(col, .5), 2)
        s.path('M%s,%s Q%s,%s %s,%s' % (fmt(x - w * .7), fmt(ty - 2), fmt(x - w * .35), fmt(ty - h * .4), fmt(x - 3), fmt(ty - h)), None, lighter(col, .35), 2, 0.6)
    s.save(sid)


def tree_birch(sid, seed):
    W, H = 128, 176
    s = SVG(W, H)
    x, y = 64, H - 32
    s.ellipse(x + 8, y + 2, 32, 11, P['shadow'], op=0.16)
    trunk(s, x, y, 10, 80, '#efeae0')
    for k in range(5):
        yy = y - 10 - k * 14
        s.line([(x - 4, yy), (x - 0.5, yy - 1)], '#4a4540', 1.5)
    col = '#9ccf4a'
    canopy(s, x - 10, y - 96, 26, 30, darker(col, .1), seed + 1, hi=False)
    canopy(s, x + 6, y - 110, 28, 34, col, seed)
    s.save(sid)


def scenery():
    tree_round('scenery/tree_0', P['leaf'], 3)
    tree_round('scenery/tree_1', '#4fa845', 9, 1.15)
    tree_pine('scenery/tree_2', '#3f9a52', 5)
    tree_birch('scenery/tree_3', 7)
    tree_round('scenery/tree_4', '#e9a23b', 13, 1.0)  # autumn tree
    tree_round('scenery/tree_5', '#f3a9c6', 17, 0.95)  # blossom tree
    for i, (col, fl) in enumerate([(P['leaf'], None), ('#4ea34a', '#ff8fb1'), ('#7cc24f', '#ffffff')]):
        s = SVG(96, 72)
        if i == 2:
            bush(s, 36, 66, 22, 18, col, 40 + i, fl)
            bush(s, 60, 68, 24, 20, darker(col, .05), 50 + i, fl)
        else:
            bush(s, 48, 66, 34, 26, col, 40 + i, fl)
        s.save('scenery/bush_%d' % i)
    rock('scenery/rock_0', 1, 0)
    rock('scenery/rock_1', 2, 1)
    rock('scenery/rock_2', 3, 2)


def rock_shape(s, x, y, w, h, seed, col=None):
    col = col or P['stone']
    rnd = random.Random(seed)
    p = [(x - w / 2, y), (x - w / 2 + rnd.uniform(-2, 3), y - h * .6), (x - w * .15, y - h), (x + w * .25, y - h * .95),
         (x + w / 2, y - h * .45), (x + w / 2 - 2, y)]
    s.path(smooth_closed(p), s.lin([(0, P['stone_l']), (0.5, col), (1, P['stone_d'])], 0, 0, 1, 1), P['stone_o'], 1.8)
    # facet line and highlight
    s.path('M%s,%s Q%s,%s %s,%s' % (fmt(x - w * .15), fmt(y - h * .95), fmt(x + w * .05), fmt(y - h * .5), fmt(x + w * .1), fmt(y - 2)), None, P['stone_d'], 1.3, 0.7)
    s.path(smooth_closed([(x - w * .35, y - h * .55), (x - w * .2, y - h * .85), (x - w * .05, y - h * .8), (x - w * .2, y - h * .5)]), '#ffffff', op=0.45)


def rock(sid, kind, seed):
    s = SVG(96, 64)
    if kind == 1:
        s.ellipse(52, 60, 26, 6, P['shadow'], op=0.16)
        rock_shape(s, 46, 60, 44, 30, seed)
        tuft(s, 22, 60, P['grass_d'], 1.2)
    elif kind == 2:
        s.ellipse(50, 60, 36, 7, P['shadow'], op=0.16)
        rock_shape(s, 36, 60, 40, 34, seed + 1)
        rock_shape(s, 64, 61, 28, 20, seed + 2, '#b7b1a4')
        tuft(s, 80, 61, P['grass_d'], 1.1)
    else:
        s.ellipse(50, 60, 30, 6, P['shadow'], op=0.16)
        rock_shape(s, 44, 60, 36, 22, seed + 3, '#bdb6a8')
        # moss cap
        s.path('M28,46 Q36,36 48,37 Q58,38 60,46 Q50,42 42,44 Q34,46 28,46 Z', '#7dbd4a', '#4f8a2c', 1.2)
        rock_shape(s, 68, 61, 16, 10, seed + 4)
    s.save(sid)


# ---- land parcels -------------------------------------------------------------------------------
def land_locked():
    """One cell of locked, overgrown land; the engine repeats it over every cell of a parcel."""
    s = SVG(128, 64 + 28)
    iso = Iso(64, 92)
    s.poly(diamond(iso), '#5f9e3a')
    rnd = random.Random(61)
    for (x, y) in rand_pts(rnd, 6, 12, 28 + 32):
        s.ellipse(x, y, rnd.uniform(10, 16), rnd.uniform(4, 6), '#4e8a30', op=0.6)
    for (x, y) in rand_pts(rnd, 14, 6, 28 + 32):
        tuft(s, x, y, rnd.choice(['#3f7a27', '#73b044']), rnd.uniform(1.1, 1.6))
    # a few weeds, a stone and brambles
    for (a, b, r) in ((0.35, 0.3, 12), (0.7, 0.62, 10)):
        x, y = iso.p(a, b)
        s.path(blob(x, y - r * 0.7, r, r * 0.7, 7, 0.15, int(a * 100)), s.lin([(0, '#6fae42'), (1, '#3f7a27')]), '#2f5e20', 1.5)
    x, y = iso.p(0.3, 0.75)
    rock_shape(s, x, y, 16, 10, 3)
    x, y = iso.p(0.72, 0.22)
    s.line([(x - 6, y), (x - 2, y - 14), (x + 2, y - 20)], '#6b4a2a', 2)
    s.line([(x - 2, y - 14), (x + 5, y - 12)], '#6b4a2a', 1.5)
    s.save('land/locked')


def land_clearing():
    """One cell of land being cleared: turned earth, a stump, pulled weeds and a shovel."""
    s = SVG(128, 64 + 40)
    iso = Iso(64, 104)
    s.poly(diamond(iso), '#8fc453')
    s.poly(diamond(iso, 1, 0.12), P['soil_l'])
    rnd = random.Random(71)
    for (x, y) in rand_pts(rnd, 9, 14, 40 + 32):
        s.ellipse(x, y, rnd.uniform(4, 7), rnd.uniform(2, 3), P['soil_d'], op=0.7)
        s.ellipse(x - 1, y - 1, rnd.uniform(3, 5), rnd.uniform(1.5, 2.2), P['soil_l'])
    # stump
    x, y = iso.p(0.62, 0.34)
    cylinder(s, x, y, 9, 4.5, 9, '#a8703f', top_col='#e7c08a')
    s.ellipse(x, y - 9, 5, 2.4, None, '#b98a55', 1)
    # weed pile
    x, y = iso.p(0.32, 0.62)
    s.path(blob(x, y - 5, 11, 6, 7, 0.2, 9), '#7aa847', '#4c7a2a', 1.3)
    for k in range(3):
        tuft(s, x - 6 + k * 6, y - 8, '#5d8f34', 1)
    # shovel stuck in the ground
    x, y = iso.p(0.45, 0.2)
    s.line([(x, y - 2), (x + 8, y - 34)], '#8a5a30', 3)
    s.path('M%s,%s l7,2 l-2,10 q-4,2 -7,-2 Z' % (fmt(x - 3), fmt(y - 4)), s.lin([(0, '#dfe6ea'), (1, '#8c98a2')], 0, 0, 1, 0), '#55616b', 1.2)
    s.rect(x + 5, y - 38, 7, 3, '#8a5a30', '#5e3a20', 1)
    # little warning cones at the corners
    for (a, b) in ((0.1, 0.1), (0.9, 0.9)):
        x, y = iso.p(a, b)
        s.path('M%s,%s l5,-13 l5,13 Z' % (fmt(x - 5), fmt(y)), '#ff8a2a', '#a64d12', 1.2)
        s.line([(x - 2.6, y - 6), (x + 2.6, y - 6)], '#ffffff', 2)
    s.save('land/clearing')


def land_for_sale():
    """For-sale marker: a wooden sign with a coin, planted at the parcel's centre."""
    s = SVG(72, 96)
    x, y = 36, 92
    s.ellipse(x + 6, y, 18, 4, P['shadow'], op=0.18)
    s.rect(x - 3, y - 52, 6, 52, s.lin([(0, P['wood_l']), (1, P['wood_d'])], 0, 0, 1, 0), P['wood_o'], 1.5)
    # board
    s.path('M%s,%s L%s,%s L%s,%s L%s,%s Z' % (fmt(x - 30), fmt(y - 80), fmt(x + 30), fmt(y - 86), fmt(x + 30), fmt(y - 48), fmt(x - 30), fmt(y - 42)),
           s.lin([(0, P['wood_l']), (1, P['wood'])]), P['wood_o'], 2)
    for k in (1, 2):
        s.line([(x - 29, y - 80 + k * 12.6), (x + 29, y - 86 + k * 12.6)], P['wood_d'], 1, 0.7)
    s.circle(x - 25, y - 76, 1.5, '#6b4a2a')
    s.circle(x + 25, y - 81, 1.5, '#6b4a2a')
    coin(s, x, y - 64, 13)
    # little flag
    s.line([(x + 30, y - 86), (x + 30, y - 94)], P['wood_o'], 1.5)
    s.poly([(x + 30, y - 94), (x + 40, y - 91), (x + 30, y - 88)], P['red'], '#8f2a20', 1)
    s.save('land/for_sale')


def main():
    grass_tile('tiles/grass', 1, 0)
    grass_tile('tiles/grass_2', 2, 1)
    grass_tile('tiles/grass_flowers', 3, 2)
    soil_tile()
    water_tile('tiles/water')
    water_tile('tiles/water_edge', True)
    sand_tile()
    road_tile()
    path_tile()
    footprint_tile()
    for look in ('old', 'new'):
        fence_segment('fence/%s_ne' % look, look, 'ne')
        fence_segment('fence/%s_nw' % look, look, 'nw')
        post_sprite('fence/%s_post' % look, look)
    gate()
    gate('new')
    scenery()
    land_locked()
    land_clearing()
    land_for_sale()


if __name__ == '__main__':
    main()
