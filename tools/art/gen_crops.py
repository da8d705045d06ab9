"""Crops on a plot (12 crops x 3 stages) and orchard trees (7 fruits x 3 stages)."""
import math
import random
from olvart import *
from gen_buildings import crop_plot_base
from gen_tiles import trunk, canopy


def leaf(s, x, y, ang, ln, w, col, o=None, vein=True):
    """Pointed leaf from (x, y) in direction ang (degrees, 0 = up, positive = right)."""
    t = math.radians(ang)
    dx, dy = math.sin(t), -math.cos(t)
    nx, ny = -dy, dx
    tip = (x + dx * ln, y + dy * ln)
    c1 = (x + dx * ln * 0.5 + nx * w, y + dy * ln * 0.5 + ny * w)
    c2 = (x + dx * ln * 0.5 - nx * w, y + dy * ln * 0.5 - ny * w)
    d = 'M%s,%s Q%s,%s %s,%s Q%s,%s %s,%s Z' % (fmt(x), fmt(y), fmt(c1[0]), fmt(c1[1]), fmt(tip[0]), fmt(tip[1]),
                                               fmt(c2[0]), fmt(c2[1]), fmt(x), fmt(y))
    s.path(d, col, o or darker(col, 0.5), 1.1)
    if vein and ln > 8:
        s.line([(x + dx * 2, y + dy * 2), (x + dx * ln * 0.75, y + dy * ln * 0.75)], lighter(col, 0.3), 0.9, 0.8)


def stem(s, pts_, col='#5a9a32', w=1.8):
    s.line(pts_, col, w)


def mound(s, x, y, r=5):
    s.ellipse(x, y, r, r * 0.45, P['soil_d'], op=0.7)


def sprout(s, x, y, col, k=1.0):
    mound(s, x, y, 5 * k)
    stem(s, [(x, y), (x, y - 6 * k)], darker(col, 0.2), 1.5)
    leaf(s, x, y - 5 * k, -55, 7 * k, 3 * k, col, vein=False)
    leaf(s, x, y - 5 * k, 55, 7 * k, 3 * k, lighter(col, 0.1), vein=False)


G = P['leaf']
GL = P['leaf_l']
GD = P['leaf_d']


# ---- the twelve crops: each draws one plant at a ground point for a stage ----------------------
def wheat(s, x, y, st, rnd):
    if st == 0:
        sprout(s, x, y, GL, 0.9)
        return
    gold = st == 2
    col = '#e8c04a' if gold else '#8fcf4a'
    for k in range(5):
        ang = -16 + k * 8 + rnd.uniform(-3, 3)
        h = (30 if gold else 22) + rnd.uniform(-3, 3)
        t = math.radians(ang)
        tx, ty = x + math.sin(t) * h, y - math.cos(t) * h
        s.line([(x + (k - 2) * 1.2, y), (tx, ty)], darker(col, 0.25), 1.4)
        if gold:
            for j in range(4):
                ex, ey = tx - math.sin(t) * j * 3, ty + math.cos(t) * j * 3
                s.ellipse(ex - 1.4, ey, 1.6, 2.6, '#f6d768', '#a37a22', 0.7, rot=ang - 25)
                s.ellipse(ex + 1.4, ey, 1.6, 2.6, '#f6d768', '#a37a22', 0.7, rot=ang + 25)
            s.line([(tx, ty), (tx + math.sin(t) * 6, ty - math.cos(t) * 6)], '#d9b24a', 0.8)
        else:
            leaf(s, x, y - 4, ang * 2.2, 12, 2.2, GL, vein=False)


def corn(s, x, y, st, rnd):
    if st == 0:
        sprout(s, x, y, G, 1.0)
        return
    h = 28 if st == 1 else 46
    s.line([(x, y), (x, y - h)], '#6fae3a', 3.2)
    s.line([(x, y), (x, y - h)], '#8fcf4a', 1.5)
    for k in range(3 if st == 1 else 4):
        zz = y - 6 - k * (h / 4.2)
        leaf(s, x, zz, (-1) ** k * (60 + rnd.uniform(-8, 8)), 16 + (st * 2), 4, GD if k % 2 else G)
    if st == 2:
        for side in (-1, 1):
            cx, cy = x + side * 5, y - h * 0.5
            s.ellipse(cx, cy, 3.8, 8, '#ffd23f', '#b9820f', 1, rot=side * 18)
            for j in range(3):
                s.circle(cx + side * 0.5, cy - 4 + j * 3.5, 1, '#f5b316')
            leaf(s, cx - side * 1, cy + 7, side * 18, 14, 3.5, '#7cc24f', vein=False)
        # tassel
        for k in (-2, 0, 2):
            s.line([(x, y - h), (x + k * 2, y - h - 7)], '#d9b24a', 1.3)
    else:
        leaf(s, x, y - h + 2, 0, 8, 2.5, GL, vein=False)


def carrot(s, x, y, st, rnd):
    if st == 0:
        sprout(s, x, y, GL, 0.8)
        return
    n = 5 if st == 1 else 7
    hh = 12 if st == 1 else 17
    if st == 2:
        s.path('M%s,%s Q%s,%s %s,%s Q%s,%s %s,%s Z' % (fmt(x - 5), fmt(y - 1), fmt(x - 3), fmt(y + 9), fmt(x), fmt(y + 11),
                                                      fmt(x + 3), fmt(y + 9), fmt(x + 5), fmt(y - 1)), '#ff8a2a', '#a64d12', 1.2)
        s.ellipse(x, y - 1, 5.2, 2.2, '#ffa24a', '#a64d12', 1.2)
        s.line([(x - 2, y + 3), (x + 1, y + 2.5)], '#c9601a', 0.9)
    for k in range(n):
        ang = -50 + k * 100 / (n - 1) + rnd.uniform(-5, 5)
        t = math.radians(ang)
        tx, ty = x + math.sin(t) * hh, y - 1 - math.cos(t) * hh
        s.line([(x, y - 1), (tx, ty)], '#4f9a32', 1.3)
        for j in (0.5, 0.75, 1.0):
            px, py = x + math.sin(t) * hh * j, y - 1 - math.cos(t) * hh * j
            s.circle(px, py, 2.4 if st == 2 else 2, GL if k % 2 else G)


def tomato(s, x, y, st, rnd):
    if st == 0:
        sprout(s, x, y, G, 1.0)
        return
    h = 26 if st == 1 else 36
    s.line([(x + 3, y + 1), (x + 3, y - h - 2)], '#b07a42', 2.2)
    s.path(blob(x, y - h * 0.55, 11 + st * 2, h * 0.45, 8, 0.15, int(x * 7 + y)), s.lin([(0, GL), (1, GD)]), P['leaf_o'], 1.4)
    for k in range(4):
        leaf(s, x + rnd.uniform(-6, 6), y - h * rnd.uniform(0.3, 0.8), rnd.uniform(-70, 70), 8, 3, G, vein=False)
    if st == 2:
        for (dx, dy) in ((-6, -0.3), (5, -0.45), (-2, -0.7), (7, -0.75), (-7, -0.6)):
            cx, cy = x + dx, y + dy * h
            s.circle(cx, cy, 4.3, s.rad([(0, '#ff8a70'), (0.6, '#ee3b2b'), (1, '#b52218')], 0.35, 0.3, 0.7), '#861a12', 1)
            s.path('M%s,%s l2,-1.5 l2,1.5' % (fmt(cx - 2), fmt(cy - 3.6)), None, '#2f7a2a', 1.2)
    else:
        for (dx, dy) in ((-5, -0.4), (5, -0.6)):
            s.circle(x + dx, y + dy * h, 1.8, '#ffe14d')


def potato(s, x, y, st, rnd):
    if st == 0:
        sprout(s, x, y, GD, 1.0)
        return
    if st == 2:
        for (dx, dy) in ((-7, 2), (6, 3), (0, 4)):
            s.ellipse(x + dx, y + dy, 5, 3.5, s.rad([(0, '#f2d29a'), (1, '#c29a5a')], 0.35, 0.3, 0.7), '#7a5a2a', 1)
            s.circle(x + dx - 1, y + dy - 1, 0.7, '#8a6a3a')
    r = 10 if st == 1 else 13
    for k in range(7):
        ang = -80 + k * 160 / 6
        leaf(s, x, y - 3, ang, r, 5, GD if k % 2 else G)
    if st == 2:
        for (dx, dy) in ((-5, -10), (4, -12), (0, -7)):
            flower(s, x + dx, y + dy, '#ffffff', 1.6)
    else:
        s.circle(x, y - 8, 3, GL)


def cucumber(s, x, y, st, rnd):
    if st == 0:
        sprout(s, x, y, G, 1.0)
        return
    h = 24 if st == 1 else 34
    # stake with a vine wound around it
    s.line([(x, y + 1), (x, y - h)], '#b07a42', 2.2)
    for k in range(5 if st == 2 else 3):
        yy = y - 4 - k * h / 5.5
        leaf(s, x, yy, (-1) ** k * 70, 11, 6, GL if k % 2 else G, vein=False)
        s.circle(x + (-1) ** k * 9, yy - 2, 4.5, GL if k % 2 else G, P['leaf_o'], 1)
    s.path('M%s,%s q6,-6 0,-12 q-6,-6 0,-12' % (fmt(x), fmt(y)), None, '#4f9a32', 1.3)
    if st == 2:
        for (dx, dy, r) in ((-6, -0.45, 15), (6, -0.6, -15), (-3, -0.85, 10)):
            cx, cy = x + dx, y + dy * h
            s.ellipse(cx, cy, 3.4, 9, s.lin([(0, '#5fae3a'), (1, '#1f5e1a')], 0, 0, 1, 0), '#163f12', 1.1, rot=r)
            for j in (-4, 0, 4):
                s.circle(cx - 1 + j * math.sin(math.radians(r)) * 0.3, cy + j, 0.7, '#d8f5c0')
        flower(s, x + 4, y - h + 2, '#ffd23f', 1.8, '#f29b38')
    else:
        flower(s, x - 4, y - h * 0.6, '#ffd23f', 1.6, '#f29b38')


def eggplant(s, x, y, st, rnd):
    if st == 0:
        sprout(s, x, y, GD, 1.0)
        return
    h = 22 if st == 1 else 30
    for k in range(6):
        ang = -70 + k * 28
        leaf(s, x, y - 2, ang, h * 0.6, 6, GD if k % 2 else '#5a9f3a')
    if st == 2:
        for (dx, r) in ((-7, 12), (6, -10), (0, 2)):
            cx, cy = x + dx, y - 6
            s.ellipse(cx, cy, 4.5, 8, s.rad([(0, '#b48ae0'), (0.5, '#6b3fa0'), (1, '#40205f')], 0.35, 0.3, 0.8), '#2e1546', 1.1, rot=r)
            s.path('M%s,%s l3,-2 l3,2 l-3,2 Z' % (fmt(cx - 3 - r * 0.15), fmt(cy - 7)), '#4f8a2c', '#2f5e20', 0.8)
    else:
        flower(s, x, y - 12, '#c9a8ff', 1.7)


def chili(s, x, y, st, rnd):
    if st == 0:
        sprout(s, x, y, G, 0.9)
        return
    h = 18 if st == 1 else 24
    s.line([(x, y), (x, y - h)], '#4f8a2c', 1.8)
    s.path(blob(x, y - h * 0.65, 10, 8, 7, 0.2, int(x + y)), s.lin([(0, GL), (1, GD)]), P['leaf_o'], 1.2)
    for k in range(4):
        leaf(s, x, y - h * (0.2 + k * 0.18), (-1) ** k * 65, 8, 3, G, vein=False)
    if st == 2:
        for (dx, dy, r) in ((-7, -0.5, 20), (6, -0.4, -25), (-2, -0.25, 5), (8, -0.75, -10), (-8, -0.8, 25)):
            cx, cy = x + dx, y + dy * h
            c, sn = math.cos(math.radians(r)), math.sin(math.radians(r))
            def rp(px, py):
                return (cx + px * c - py * sn, cy + px * sn + py * c)
            q = [rp(-2.8, -4), rp(-3.2, 3), rp(1.5, 9), rp(2.2, 2), rp(2.8, -4)]
            d = 'M%s,%s Q%s,%s %s,%s Q%s,%s %s,%s Z' % (fmt(q[0][0]), fmt(q[0][1]), fmt(q[1][0]), fmt(q[1][1]), fmt(q[2][0]), fmt(q[2][1]),
                                                   fmt(q[3][0]), fmt(q[3][1]), fmt(q[4][0]), fmt(q[4][1]))
            s.path(d, s.lin([(0, '#ff6a4a'), (1, '#c81f12')], 0, 0, 1, 0), '#7f140c', 0.9)
            s.line([rp(-1, -2.5), rp(-1.2, 2)], '#ffb0a0', 0.9, 0.8)
            s.line([(cx - 1.5, cy - 4), (cx - 0.5, cy - 6.5)], '#3f8a2a', 1.3)
    else:
        flower(s, x + 3, y - h * 0.9, '#ffffff', 1.4)


def broccoli(s, x, y, st, rnd):
    if st == 0:
        sprout(s, x, y, '#6fae6a', 1.0)
        return
    col = '#5e9f6a'
    for k in range(6):
        ang = -75 + k * 30
        leaf(s, x, y - 2, ang, 14 if st == 1 else 17, 6.5, col if k % 2 else darker(col, 0.15))
    if st == 2:
        s.line([(x, y - 2), (x, y - 10)], '#8fc46a', 4)
        for (dx, dy, r) in ((-5, -13, 5), (5, -13, 5), (0, -17, 5.5), (-2, -11, 4.5), (3, -10, 4)):
            s.circle(x + dx, y + dy, r, s.rad([(0, '#7fd05a'), (1, '#2f7a2a')], 0.35, 0.3, 0.8), '#235e20', 1)
        for (dx, dy) in ((-5, -15), (4, -16), (0, -19), (-1, -12)):
            s.circle(x + dx, y + dy, 1, '#a8e07a')
    else:
        s.circle(x, y - 8, 3.5, '#7fbf6a', '#3f7a3a', 1)


def lettuce(s, x, y, st, rnd):
    if st == 0:
        sprout(s, x, y, '#a6d95a', 0.9)
        return
    r = 9 if st == 1 else 13
    # rosette of round ruffled leaves, outer dark to inner light
    for ring, (rr, col) in enumerate(((r, '#6fbf3a'), (r * 0.72, '#8fd34a'), (r * 0.45, '#b8e86a'))):
        n = 7 - ring
        for k in range(n):
            t = 2 * math.pi * k / n + ring * 0.4
            cx, cy = x + math.cos(t) * rr * 0.55, y - rr * 0.45 - ring * 2.5 + math.sin(t) * rr * 0.25
            s.ellipse(cx, cy, rr * 0.55, rr * 0.4, col, darker(col, 0.45), 1)
    if st == 2:
        s.ellipse(x, y - r * 0.9, r * 0.35, r * 0.25, '#d8f5a0', '#6f9f3a', 0.8)


def onion(s, x, y, st, rnd):
    if st == 0:
        sprout(s, x, y, GL, 0.8)
        return
    if st == 2:
        s.path('M%s,%s Q%s,%s %s,%s Q%s,%s %s,%s Q%s,%s %s,%s Z' % (
            fmt(x), fmt(y - 12), fmt(x - 9), fmt(y - 6), fmt(x - 6), fmt(y + 1), fmt(x), fmt(y + 4), fmt(x + 6), fmt(y + 1), fmt(x + 9), fmt(y - 6), fmt(x), fmt(y - 12)),
            s.rad([(0, '#e7a0d0'), (0.6, '#b2468f'), (1, '#7a2a62')], 0.35, 0.35, 0.8), '#5a1f48', 1.1)
        s.path('M%s,%s q2,-5 5,-8' % (fmt(x - 3), fmt(y)), None, '#e7a0d0', 0.9, 0.8)
    n = 3 if st == 1 else 4
    h = 16 if st == 1 else 20
    for k in range(n):
        ang = -25 + k * 50 / (n - 1) + rnd.uniform(-4, 4)
        t = math.radians(ang)
        base = (x, y - (11 if st == 2 else 0))
        tip = (base[0] + math.sin(t) * h, base[1] - math.cos(t) * h)
        s.line([base, tip], '#3f8a2a', 3.6)
        s.line([base, tip], '#7cc24f', 2)


def garlic(s, x, y, st, rnd):
    if st == 0:
        sprout(s, x, y, '#9bd06a', 0.8)
        return
    if st == 2:
        s.path('M%s,%s Q%s,%s %s,%s Q%s,%s %s,%s Q%s,%s %s,%s Z' % (
            fmt(x), fmt(y - 13), fmt(x - 9), fmt(y - 6), fmt(x - 6), fmt(y + 2), fmt(x), fmt(y + 4), fmt(x + 6), fmt(y + 2), fmt(x + 9), fmt(y - 6), fmt(x), fmt(y - 13)),
            s.rad([(0, '#ffffff'), (0.7, '#f1ebe0'), (1, '#cfc3ad')], 0.35, 0.35, 0.8), '#8a7a5a', 1.1)
        for dx in (-3, 0, 3):
            s.path('M%s,%s q%s,-6 %s,-12' % (fmt(x + dx), fmt(y + 3), fmt(dx * 0.4), fmt(-dx * 0.2)), None, '#d9ccb4', 0.9)
        s.ellipse(x, y + 3, 3, 1, '#e8dcc6')
    h = 15 if st == 1 else 18
    base = (x, y - (12 if st == 2 else 0))
    for k in range(4):
        ang = -40 + k * 27
        leaf(s, base[0], base[1], ang, h, 2.6, '#6fae4a' if k % 2 else '#8fcf5a', vein=False)


CROPS = [wheat, corn, carrot, tomato, potato, cucumber, eggplant, chili, broccoli, lettuce, onion, garlic]
# planting grid per crop: tall plants get fewer, larger spots
LAYOUT = {1: 2, 3: 2, 5: 2}


def crop(i, st):
    s, iso = canvas(1, 200)
    h = crop_plot_base(s, iso)
    g = LAYOUT.get(i, 3)
    spots = []
    for u in range(g):
        for v in range(g):
            a = 0.06 + 0.88 * (u + 0.5) / g
            b = 0.06 + 0.88 * (v + 0.5) / g
            spots.append((a, b))
    spots.sort(key=lambda q: -(q[0] + q[1]))
    rnd = random.Random(i * 10 + st)
    for (a, b) in spots:
        x, y = iso.p(a, b, h)
        CROPS[i](s, x, y + 1, st, rnd)
    s.autocrop()
    s.save('crops/%d_%d' % (i, st))


# ---- orchards ----------------------------------------------------------------------------------
FRUIT = [
    ('apple', '#e8392b', '#ff8a70', '#8f1a10', 5.0),
    ('pear', '#c9d84a', '#eef59a', '#6f7a1a', 5.0),
    ('peach', '#ffa27a', '#ffd2b8', '#b8553a', 5.0),
    ('orange', '#ff9a1f', '#ffd07a', '#a8580c', 5.0),
    ('lemon', '#ffe03a', '#fff5a8', '#a89010', 4.6),
    ('cherry', '#d81f3a', '#ff7a8a', '#7a0c1f', 3.0),
    ('mango', '#ffb52a', '#ffe07a', '#a86a10', 5.4),
]
LEAF = ['#5fb847', '#6fbf4f', '#58b04a', '#3f9a45', '#7cc24f', '#5aa84a', '#3f9338']


def fruit(s, x, y, kind, r):
    name, c, cl, co, _ = FRUIT[kind]
    g = s.rad([(0, cl), (0.55, c), (1, darker(c, 0.2))], 0.35, 0.3, 0.75)
    if name == 'pear':
        s.path('M%s,%s Q%s,%s %s,%s Q%s,%s %s,%s Q%s,%s %s,%s Z' % (
            fmt(x), fmt(y - r * 1.3), fmt(x - r * 1.1), fmt(y - r * 0.2), fmt(x - r * 0.9), fmt(y + r * 0.6),
            fmt(x), fmt(y + r * 1.2), fmt(x + r * 0.9), fmt(y + r * 0.6), fmt(x + r * 1.1), fmt(y - r * 0.2), fmt(x), fmt(y - r * 1.3)), g, co, 1)
    elif name == 'lemon':
        s.ellipse(x, y, r * 1.15, r * 0.85, g, co, 1, rot=-20)
    elif name == 'mango':
        s.ellipse(x, y, r * 0.8, r * 1.25, s.rad([(0, '#fff07a'), (0.45, '#ffc22a'), (0.8, '#f07a2a'), (1, '#d8402a')], 0.3, 0.25, 0.9), co, 1, rot=25)
    elif name == 'cherry':
        s.path('M%s,%s q3,-7 6,-9 q1,6 4,8' % (fmt(x - 3), fmt(y - 1)), None, '#5e3a20', 1)
        s.circle(x - 3, y, r, g, co, 1)
        s.circle(x + 4, y + 1, r, g, co, 1)
        return
    else:
        s.circle(x, y, r, g, co, 1)
    if name in ('apple', 'pear', 'peach'):
        s.line([(x, y - r * (1.25 if name == 'pear' else 0.8)), (x + 1, y - r * 1.4)], '#5e3a20', 1.2)
    if name in ('apple', 'peach', 'orange', 'mango'):
        s.ellipse(x + r * 0.5, y - r * 0.95, r * 0.5, r * 0.25, P['leaf'], P['leaf_o'], 0.8, rot=-25)
    s.circle(x - r * 0.35, y - r * 0.35, r * 0.25, '#ffffff', op=0.6)


def orchard(k, st):
    W, H = 128, 220
    s = SVG(W, H)
    iso = Iso(64, H)
    # grass patch with a ring of earth around the trunk
    s.path(rounded_poly(diamond(iso, 1, 0.06), 0.25), '#9ad45a', P['grass_o'], 1.2)
    x, y = iso.p(0.5, 0.5)
    s.ellipse(x, y, 22, 10, P['soil'], P['soil_o'], 1.2)
    s.ellipse(x, y - 1, 17, 7, P['soil_l'], op=0.6)
    col = LEAF[k]
    rnd = random.Random(k * 3 + st)
    if st == 0:
        # sapling tied to a stake
        s.line([(x + 6, y + 1), (x + 6, y - 40)], '#c98a4b', 2.5)
        trunk(s, x, y, 5, 30, '#9a6236')
        for j, (dx, dy, r) in enumerate(((-7, -34, 9), (7, -37, 9), (0, -44, 10))):
            s.path(blob(x + dx, y + dy, r, r * 0.85, 7, 0.12, k * 7 + j), s.lin([(0, lighter(col, .2)), (1, darker(col, .15))]), darker(col, .5), 1.4)
        s.line([(x, y - 22), (x + 6, y - 24)], '#e8d3a2', 1.5)
    else:
        th = 40 if st == 1 else 52
        tw = 9 if st == 1 else 13
        s.ellipse(x + 12, y + 2, 36 if st == 1 else 46, 12, P['shadow'], op=0.16)
        trunk(s, x, y, tw, th, '#9a6236')
        s.line([(x, y - th + 4), (x - 14, y - th - 8)], '#8a5630', 4)
        s.line([(x + 1, y - th + 2), (x + 14, y - th - 10)], '#8a5630', 4)
        rx = 30 if st == 1 else 44
        ry = 24 if st == 1 else 34
        cy = y - th - ry + 8
        canopy(s, x - rx * 0.45, cy + 8, rx * 0.7, ry * 0.7, darker(col, .1), k + 20, hi=False)
        canopy(s, x + rx * 0.45, cy + 6, rx * 0.7, ry * 0.7, darker(col, .14), k + 30, hi=False)
        canopy(s, x, cy - 4, rx * 0.85, ry * 0.8, col, k + 40)
        if st == 1:
            # blossom
            for _ in range(9):
                fx, fy = x + rnd.uniform(-rx * 0.8, rx * 0.8), cy + rnd.uniform(-ry * 0.6, ry * 0.6)
                flower(s, fx, fy, '#ffffff' if k not in (2, 5) else '#ffc2d6', 1.8, '#ffd23f')
        else:
            r = FRUIT[k][4]
            placed = []
            tries = 0
            while len(placed) < 12 and tries < 400:
                tries += 1
                fx, fy = x + rnd.uniform(-rx * 0.85, rx * 0.85), cy + rnd.uniform(-ry * 0.7, ry * 0.75)
                if ((fx - x) / (rx * 0.95)) ** 2 + ((fy - cy) / (ry * 0.85)) ** 2 > 1:
                    continue
                if any((fx - px) ** 2 + (fy - py) ** 2 < (r * 2.6) ** 2 for px, py in placed):
                    continue
                placed.append((fx, fy))
            for (fx, fy) in sorted(placed, key=lambda q: q[1]):
                fruit(s, fx, fy, k, r)
            # two fallen fruit on the ground
            fruit(s, x - 24, y + 4, k, r * 0.9)
            fruit(s, x + 20, y + 6, k, r * 0.9)
    s.autocrop()
    s.save('orchards/%d_%d' % (k, st))


def main():
    for i in range(12):
        for st in range(3):
            crop(i, st)
    for k in range(7):
        for st in range(3):
            orchard(k, st)


if __name__ == '__main__':
    main()
