"""Decorations: 16 garden and farmyard pieces the player can place (deco/0 ... deco/15).

Small pieces take one cell, the fountain, windmill, pond and picnic table take 2x2. Same anchor
as the buildings: the bottom centre of the image is the bottom corner of the footprint.
"""
import math
import random
from olvart import *
from gen_tiles import rock_shape
from gen_buildings import pad

FLOWERS = ['#ff7aa8', '#ffe14d', '#b59cff', '#ffffff', '#e8493a', '#f29b38']


# ---- helpers -----------------------------------------------------------------------------------
def hull(points):
    """Convex hull (monotone chain), used to fill the silhouette of an extruded profile."""
    p = sorted(set((round(x, 2), round(y, 2)) for x, y in points))
    if len(p) < 3:
        return p

    def cross(o, a, b):
        return (a[0] - o[0]) * (b[1] - o[1]) - (a[1] - o[1]) * (b[0] - o[0])
    lo, hi = [], []
    for q in p:
        while len(lo) >= 2 and cross(lo[-2], lo[-1], q) <= 0:
            lo.pop()
        lo.append(q)
    for q in reversed(p):
        while len(hi) >= 2 and cross(hi[-2], hi[-1], q) <= 0:
            hi.pop()
        hi.append(q)
    return lo[:-1] + hi[:-1]


def pole(s, x, y0, y1, w, col, o=None):
    """Upright round post from y0 (foot) up to y1, lit on the left."""
    o = o or darker(col, 0.55)
    s.rect(x - w / 2, y1, w, y0 - y1, s.lin([(0, lighter(col, 0.25)), (0.4, col), (1, darker(col, 0.3))], 0, 0, 1, 0), o, 1.3, rx=min(w / 2, 2))


def soft_shadow(s, x, y, rx, ry=None, op=0.17):
    s.ellipse(x + 5, y + 2, rx, ry or rx * 0.45, P['shadow'], op=op)


def sparkle(s, x, y, r):
    s.poly(star_pts(x, y, r, r * 0.35, 4, -90), '#ffffff', None, op=0.9)


def leafy(s, x, y, rx, ry, seed, col=None):
    col = col or P['leaf']
    s.path(blob(x, y, rx, ry, 7, 0.15, seed), s.lin([(0, lighter(col, 0.2)), (1, darker(col, 0.2))]), P['leaf_o'], 1.4)
    s.path(blob(x - rx * 0.3, y - ry * 0.3, rx * 0.4, ry * 0.35, 5, 0.1, seed + 1), lighter(col, 0.3), op=0.5)


def rose(s, x, y, r, col):
    s.circle(x, y, r, s.rad([(0, lighter(col, 0.35)), (1, col)], 0.35, 0.35, 0.7), darker(col, 0.45), 1)
    s.path('M%s,%s q%s,%s %s,0' % (fmt(x - r * 0.5), fmt(y), fmt(r * 0.5), fmt(-r * 0.7), fmt(r)), None, darker(col, 0.35), 0.9)


def tulip(s, x, y, col, k=1.0):
    s.line([(x, y), (x, y - 9 * k)], P['leaf_d'], 1.4)
    s.path('M%s,%s q%s,%s %s,%s' % (fmt(x), fmt(y - 1), fmt(-5 * k), fmt(-3 * k), fmt(-6 * k), fmt(-8 * k)), P['leaf'], P['leaf_o'], 0.9)
    w, top, bot = 3.8 * k, y - 15 * k, y - 8.5 * k
    d = 'M%s,%s Q%s,%s %s,%s Q%s,%s %s,%s L%s,%s L%s,%s L%s,%s L%s,%s Z' % (
        fmt(x - w), fmt(top), fmt(x - w), fmt(bot), fmt(x), fmt(bot), fmt(x + w), fmt(bot), fmt(x + w), fmt(top),
        fmt(x + w * 0.5), fmt(top + 2 * k), fmt(x), fmt(top - 1 * k), fmt(x - w * 0.5), fmt(top + 2 * k), fmt(x - w), fmt(top))
    s.path(d, s.lin([(0, lighter(col, 0.3)), (1, darker(col, 0.1))]), darker(col, 0.45), 1)


def iso_arch(iso, b, a0, a1, z0, zs, n=14):
    """Points of an arched opening in a wall facing down-left: posts at a0 and a1 rising from z0
    to zs, then a half circle (in the wall's own plane) over the top."""
    r = (a1 - a0) / 2
    am = (a0 + a1) / 2
    rz = r * 72  # a cell edge is about 72 px long on screen
    out = [iso.p(a0, b, z0)]
    for k in range(n + 1):
        t = math.pi * k / n
        out.append(iso.p(am - r * math.cos(t), b, zs + rz * math.sin(t)))
    out.append(iso.p(a1, b, z0))
    return out


def bird_small(s, x, y, col, k=1.0, face=-1):
    """A little songbird sitting at (x, y) (its feet), looking down-left (face=-1)."""
    s.ellipse(x, y - 5 * k, 5.5 * k, 4.5 * k, s.lin([(0, lighter(col, 0.25)), (1, col)]), darker(col, 0.5), 1.1)
    s.path('M%s,%s l%s,%s l%s,%s Z' % (fmt(x - face * 4 * k), fmt(y - 6 * k), fmt(-face * 6 * k), fmt(-3 * k), fmt(face * 1 * k), fmt(5 * k)),
           darker(col, 0.15), darker(col, 0.5), 1)
    s.circle(x + face * 3.5 * k, y - 10 * k, 3.6 * k, lighter(col, 0.15), darker(col, 0.5), 1.1)
    s.path('M%s,%s l%s,%s l%s,%s Z' % (fmt(x + face * 6.6 * k), fmt(y - 11 * k), fmt(face * 3.2 * k), fmt(1.2 * k), fmt(-face * 3 * k), fmt(1.3 * k)),
           P['gold'], P['gold_d'], 0.8)
    s.circle(x + face * 4.6 * k, y - 10.8 * k, 0.9 * k, '#2a1a10')
    s.ellipse(x - face * 0.5 * k, y - 4.5 * k, 3 * k, 2 * k, lighter(col, 0.45), op=0.8)


# ---- 0 flower bed ------------------------------------------------------------------------------
def flower_bed():
    s, iso = canvas(1, 200)
    a0, a1, h = 0.12, 0.88, 9
    ground_shadow(s, iso, a0, a1, a0, a1, 0.14, 0.05)
    box(s, iso, a0, a1, a0, a1, 0, h, P['stone'], stroke=P['stone_o'], sw=1.5, top=False)
    s.poly(iso.quad(a0, a1, a0, a1, h), P['stone_l'], P['stone_o'], 1.5)
    s.poly(iso.quad(a0 + 0.06, a1 - 0.06, a0 + 0.06, a1 - 0.06, h), P['soil'], P['soil_o'], 1.2)
    # stone joints along the two front faces
    for t in (0.25, 0.5, 0.75):
        aa = a0 + (a1 - a0) * t
        s.line([iso.p(aa, a0, 1), iso.p(aa, a0, h - 1)], P['stone_d'], 1.2)
        s.line([iso.p(a0, aa, 1), iso.p(a0, aa, h - 1)], darker(P['stone_d'], 0.1), 1.2)
    spots = [(a, b) for a in (0.3, 0.5, 0.7) for b in (0.3, 0.5, 0.7)]
    spots.sort(key=lambda q: -(q[0] + q[1]))
    rnd = random.Random(4)
    for i, (a, b) in enumerate(spots):
        x, y = iso.p(a, b, h)
        col = FLOWERS[(int(a * 10) + int(b * 10) * 2) % len(FLOWERS)]
        if (int(a * 10) + int(b * 10)) % 4 == 0:
            for k, dx in enumerate((-6, 0, 6)):
                tulip(s, x + dx, y + 2 - abs(dx) * 0.2, ('#e8493a', '#ff7aa8', '#e8493a')[k], 1.05)
        else:
            leafy(s, x, y - 4, 13, 8, 10 + i, P['leaf'] if i % 2 else '#55ad44')
            for k in range(5):
                flower(s, x + rnd.uniform(-9, 9), y - 5 + rnd.uniform(-5, 3), col, 2.2,
                       '#ffcc33' if col != '#ffe14d' else '#ff9a2e')
    s.autocrop()
    s.save('deco/0')


# ---- 1 bench -----------------------------------------------------------------------------------
def bench():
    s, iso = canvas(1, 200)
    a0, a1 = 0.18, 0.82
    b0, b1 = 0.36, 0.58
    ground_shadow(s, iso, a0, a1, b0, b1 + 0.08, 0.16, 0.04)
    iron, iron_o = '#4b5560', '#2f363d'

    def leg(a, b, z1):
        s.line([iso.p(a, b, 0), iso.p(a, b, z1)], iron_o, 4)
        s.line([iso.p(a, b, 0), iso.p(a, b, z1)], '#6c7882', 2)
    # back legs and the backrest (behind the seat)
    for a in (a0 + 0.05, a1 - 0.05):
        leg(a, b1 + 0.04, 36)
    for k, z in enumerate((22, 29)):
        box(s, iso, a0, a1, b1, b1 + 0.04, z, z + 5.5, P['wood_l'] if k else P['wood'], stroke=P['wood_o'], sw=1.3)
    # seat slats
    for k, bb in enumerate((b1 - 0.07, b0 + 0.075, b0)):
        box(s, iso, a0, a1, bb, bb + 0.065, 13, 16, P['wood'], stroke=P['wood_o'], sw=1.3)
    # front legs and curly arm rests
    for a in (a0 + 0.05, a1 - 0.05):
        leg(a, b0 + 0.02, 13)
        up = [iso.p(a, b0 + 0.02, 13), iso.p(a, b0 + 0.02, 22)]
        rail = [iso.p(a, b0 - 0.03, 22), iso.p(a, b1 + 0.04, 24)]
        for pts_, w in ((up, 4), (rail, 4.5)):
            s.line(pts_, iron_o, w)
            s.line(pts_, '#6c7882', w - 2)
    s.autocrop()
    s.save('deco/1')


# ---- 2 lamp post -------------------------------------------------------------------------------
def lamp_post():
    s, iso = canvas(1, 300)
    x, y = iso.p(0.5, 0.5)
    iron, iron_o = '#3f4a55', '#262d34'
    soft_shadow(s, x, y, 16)
    # warm glow on the ground
    s.ellipse(x, y, 34, 15, s.rad([(0, '#fff2a8', 0.5), (1, '#fff2a8', 0)]))
    cylinder(s, x, y, 9, 4.5, 8, iron, iron_o, top_col='#55616b')
    cylinder(s, x, y - 8, 6, 3, 8, iron, iron_o, top_col='#55616b')
    pole(s, x, y - 16, y - 104, 5, iron, iron_o)
    s.ellipse(x, y - 40, 4.5, 2, '#55616b', iron_o, 1.2)
    s.ellipse(x, y - 98, 5.5, 2.5, '#55616b', iron_o, 1.2)
    # hanging flower basket on a bracket
    s.path('M%s,%s q14,-6 20,0' % (fmt(x + 2), fmt(y - 82)), None, iron_o, 2)
    s.line([(x + 20, y - 82), (x + 20, y - 72)], iron_o, 1)
    s.path('M%s,%s q7,8 14,0 Z' % (fmt(x + 13), fmt(y - 70)), '#9c6434', P['wood_o'], 1.2)
    leafy(s, x + 20, y - 72, 9, 5, 22)
    for dx, col in ((-4, '#ff7aa8'), (1, '#ffffff'), (5, '#ff7aa8')):
        flower(s, x + 20 + dx, y - 74 + abs(dx) * 0.3, col, 1.6)
    # lantern: glass cage, cap and finial
    gy = y - 104
    s.circle(x, gy - 16, 22, s.rad([(0, '#fff6c0', 0.55), (1, '#fff6c0', 0)]))
    s.path('M%s,%s L%s,%s L%s,%s L%s,%s Z' % (fmt(x - 6), fmt(gy), fmt(x + 6), fmt(gy), fmt(x + 9), fmt(gy - 4), fmt(x - 9), fmt(gy - 4)), iron, iron_o, 1.3)
    glass = s.lin([(0, '#fffbe0'), (0.5, '#ffe88a'), (1, '#f5c24a')])
    s.path('M%s,%s L%s,%s L%s,%s L%s,%s Z' % (fmt(x - 8), fmt(gy - 4), fmt(x + 8), fmt(gy - 4), fmt(x + 10), fmt(gy - 26), fmt(x - 10), fmt(gy - 26)), glass, iron_o, 1.5)
    s.line([(x, gy - 4), (x, gy - 26)], iron, 1.8)
    s.path('M%s,%s L%s,%s L%s,%s Z' % (fmt(x - 13), fmt(gy - 26), fmt(x + 13), fmt(gy - 26), fmt(x), fmt(gy - 38)), s.lin([(0, '#55616b'), (1, iron)], 0, 0, 1, 0), iron_o, 1.5)
    s.circle(x, gy - 40, 2.5, P['gold'], P['gold_d'], 1)
    s.line([(x - 6, gy - 8), (x - 7, gy - 20)], '#ffffff', 1.5, 0.8)
    s.autocrop()
    s.save('deco/2')


# ---- 3 fountain (2x2) --------------------------------------------------------------------------
def fountain():
    s, iso = canvas(2, 300)
    # round paving of cut stone
    cx, cy = iso.p(1, 1)
    s.ellipse(cx, cy, 118, 58, P['stone_d'], P['stone_o'], 1.5)
    s.ellipse(cx, cy - 1, 116, 56, s.lin([(0, P['stone_l']), (1, P['stone'])]))
    for k in range(16):
        t = 2 * math.pi * k / 16
        s.line([(cx + math.cos(t) * 92, cy + math.sin(t) * 45), (cx + math.cos(t) * 114, cy + math.sin(t) * 55)], P['stone_d'], 1.1, 0.8)
    s.ellipse(cx + 8, cy + 4, 94, 46, P['shadow'], op=0.15)
    # basin wall
    rx, ry, h = 90, 44, 20
    cylinder(s, cx, cy, rx, ry, h, '#d3cdc1', P['stone_o'], top_col=P['stone_l'])
    for k in range(1, 8):
        t = math.pi * k / 8
        x = cx - math.cos(t) * rx
        yb = cy + math.sin(t) * ry
        s.line([(x, yb - 1), (x, yb - h + 1)], P['stone_d'], 1.2, 0.8)
    s.path('M%s,%s A%s,%s 0 0 0 %s,%s' % (fmt(cx - rx), fmt(cy - h * 0.5), fmt(rx), fmt(ry), fmt(cx + rx), fmt(cy - h * 0.5)), None, P['stone_d'], 1, 0.6)
    # water in the basin
    wy = cy - h + 2
    s.ellipse(cx, wy, rx - 9, ry - 5, s.lin([(0, P['water_d']), (0.5, P['water']), (1, P['water_l'])]), darker(P['water_d'], 0.3), 1.3)
    for (dx, dy, w) in ((-46, 6, 14), (30, 16, 12), (44, -10, 10), (-20, 22, 12)):
        s.path('M%s,%s q%s,-3 %s,0 q%s,3 %s,0' % (fmt(cx + dx - w), fmt(wy + dy), fmt(w / 2), fmt(w), fmt(w / 2), fmt(w)), None, P['water_l'], 1.8, 0.9)
    # splash rings where the curtain lands
    s.ellipse(cx, wy + 2, 44, 16, None, P['foam'], 2, 0.7)
    # pedestal and upper bowl
    cylinder(s, cx, wy + 2, 16, 7, 10, '#d3cdc1', P['stone_o'], top=False)
    pole(s, cx, wy - 8, wy - 52, 14, '#d3cdc1', P['stone_o'])
    s.ellipse(cx, wy - 30, 9, 3, None, P['stone_d'], 1.2, 0.8)
    by = wy - 52
    d = 'M%s,%s Q%s,%s %s,%s Q%s,%s %s,%s Z' % (fmt(cx - 40), fmt(by - 6), fmt(cx - 30), fmt(by + 14), fmt(cx), fmt(by + 14),
                                               fmt(cx + 30), fmt(by + 14), fmt(cx + 40), fmt(by - 6))
    s.path(d, s.lin([(0, P['stone_l']), (0.45, '#d3cdc1'), (1, P['stone_d'])], 0, 0, 1, 0), P['stone_o'], 1.5)
    s.ellipse(cx, by - 6, 40, 12, P['stone_l'], P['stone_o'], 1.5)
    s.ellipse(cx, by - 5, 34, 9, s.lin([(0, P['water_d']), (1, P['water_l'])]))
    # water curtain falling from the bowl's rim
    for k in range(-4, 5):
        x0 = cx + k * 9
        y0 = by - 1 + abs(k) * 0.3
        x1 = cx + k * 11.5
        y1 = wy + 4 + (16 - abs(k) * 2.5) * 0.6
        s.path('M%s,%s Q%s,%s %s,%s' % (fmt(x0), fmt(y0), fmt(x0 + k * 1.8), fmt(y0 + 8), fmt(x1), fmt(y1)), None, P['water_l'], 2.4, 0.55)
    # top jet with a small finial
    pole(s, cx, by - 8, by - 24, 6, '#d3cdc1', P['stone_o'])
    s.circle(cx, by - 26, 4, P['stone_l'], P['stone_o'], 1.2)
    jet = 'M%s,%s Q%s,%s %s,%s' 
    for sgn in (-1, 1):
        s.path(jet % (fmt(cx), fmt(by - 30), fmt(cx + sgn * 8), fmt(by - 58), fmt(cx + sgn * 24), fmt(by - 10)), None, P['water_l'], 3, 0.8)
        s.path(jet % (fmt(cx), fmt(by - 30), fmt(cx + sgn * 8), fmt(by - 58), fmt(cx + sgn * 24), fmt(by - 10)), None, '#ffffff', 1.2, 0.8)
    s.line([(cx, by - 28), (cx, by - 46)], '#ffffff', 3, 0.85)
    for (dx, dy, r) in ((-30, -60, 4), (26, -48, 3), (-52, 14, 3.5), (58, 4, 3)):
        sparkle(s, cx + dx, by + dy if dy < 0 else wy + dy, r)
    s.autocrop()
    s.save('deco/3')


# ---- 4 scarecrow -------------------------------------------------------------------------------
def scarecrow():
    s, iso = canvas(1, 300)
    x, y = iso.p(0.5, 0.5)
    soft_shadow(s, x, y, 20)
    # pole and crossbar
    pole(s, x, y, y - 92, 5, P['wood'], P['wood_o'])
    s.rect(x - 38, y - 76, 76, 5, s.lin([(0, P['wood_l']), (1, P['wood_d'])]), P['wood_o'], 1.3, rx=2)
    # straw at the hands
    for sx in (-1, 1):
        hx = x + sx * 36
        for k in range(5):
            s.line([(hx, y - 73), (hx + sx * (5 + k), y - 80 + k * 3.5)], '#d8ad3a', 1.6)
        s.line([(hx, y - 73), (hx + sx * 7, y - 71)], '#f2cf5b', 1.4)
    # shirt: sleeves along the bar, body, patch
    shirt, shirt_d = '#e8493a', '#b5372b'
    s.path('M%s,%s L%s,%s L%s,%s L%s,%s Z' % (fmt(x - 32), fmt(y - 80), fmt(x + 32), fmt(y - 80), fmt(x + 32), fmt(y - 67), fmt(x - 32), fmt(y - 67)),
           s.lin([(0, lighter(shirt, 0.15)), (1, shirt_d)]), '#7f2a22', 1.5)
    body = 'M%s,%s L%s,%s L%s,%s Q%s,%s %s,%s Z' % (fmt(x - 13), fmt(y - 80), fmt(x + 13), fmt(y - 80), fmt(x + 16), fmt(y - 44),
                                                   fmt(x), fmt(y - 40), fmt(x - 16), fmt(y - 44))
    s.path(body, s.lin([(0, lighter(shirt, 0.15)), (0.6, shirt), (1, shirt_d)], 0, 0, 1, 0), '#7f2a22', 1.5)
    for dx in (-8, 0, 8):
        s.line([(x + dx, y - 79), (x + dx * 1.15, y - 43)], '#f4a08e', 1.2, 0.7)
    for dx in (-24, -14, 14, 24):
        s.line([(x + dx, y - 80), (x + dx, y - 67)], '#f4a08e', 1.2, 0.7)
    s.line([(x - 15, y - 58), (x + 15, y - 58)], '#f4a08e', 1.2, 0.7)
    s.rect(x + 3, y - 56, 8, 8, '#4f94dc', '#26507f', 1.1)
    s.line([(x + 4, y - 52), (x + 10, y - 52)], '#ffffff', 0.8, 0.8)
    # straw hem
    for k in range(-4, 5):
        s.line([(x + k * 3.4, y - 43), (x + k * 4, y - 34 - (k % 2) * 2)], '#d8ad3a', 1.6)
    # rope belt
    s.line([(x - 14, y - 60), (x + 14, y - 60)], '#a37a22', 2.4)
    # sack head with a stitched smile
    hx, hy = x, y - 92
    s.path(blob(hx, hy, 12, 12, 7, 0.05, 3, bumps=False), s.rad([(0, '#f6e4b8'), (1, '#d8be86')], 0.35, 0.35, 0.75), '#9a7a44', 1.5)
    s.path('M%s,%s q%s,%s %s,0' % (fmt(hx - 6), fmt(hy + 3), fmt(6), fmt(5), fmt(12)), None, '#6b4a2a', 1.3)
    for dx in (-4, 0, 4):
        s.line([(hx + dx, hy + 3.5), (hx + dx, hy + 7)], '#6b4a2a', 0.9)
    s.circle(hx - 4.5, hy - 2, 1.8, '#2a1a10')
    s.circle(hx + 4.5, hy - 2, 1.8, '#2a1a10')
    s.ellipse(hx - 7.5, hy + 2.5, 2.2, 1.3, '#ff8fa8', op=0.7)
    s.ellipse(hx + 7.5, hy + 2.5, 2.2, 1.3, '#ff8fa8', op=0.7)
    s.line([(hx - 5, hy + 10), (hx + 5, hy + 10)], '#a37a22', 2)
    # straw hat
    s.ellipse(hx, hy - 9, 21, 6, s.lin([(0, '#fbe38a'), (1, '#d8ad3a')]), '#a37a22', 1.5)
    s.path('M%s,%s Q%s,%s %s,%s Q%s,%s %s,%s Z' % (fmt(hx - 11), fmt(hy - 10), fmt(hx - 11), fmt(hy - 26), fmt(hx), fmt(hy - 26),
                                                  fmt(hx + 11), fmt(hy - 26), fmt(hx + 11), fmt(hy - 10)),
           s.lin([(0, '#fbe38a'), (1, '#d8ad3a')], 0, 0, 1, 0), '#a37a22', 1.5)
    s.path('M%s,%s Q%s,%s %s,%s' % (fmt(hx - 11), fmt(hy - 14), fmt(hx), fmt(hy - 11), fmt(hx + 11), fmt(hy - 14)), None, '#4f94dc', 3)
    # a cheeky bird on the bar
    bird_small(s, x + 26, y - 80, '#5f6b75', 0.9, face=1)
    for k in range(4):
        tuft(s, x - 10 + k * 7, y + 1, P['grass_d'], 1)
    s.autocrop()
    s.save('deco/4')


# ---- 5 windmill (2x2) --------------------------------------------------------------------------
def windmill():
    s, iso = canvas(2, 420)
    pad(s, iso, 2, P['path'])
    cx, cy = iso.p(1.05, 1.05)
    ground_shadow(s, iso, 0.5, 1.6, 0.5, 1.6, 0.16)
    r0, r1, h = 48, 31, 128
    wall = '#fdf0d5'
    # tapered round tower
    d = 'M%s,%s A%s,%s 0 0 0 %s,%s L%s,%s A%s,%s 0 0 1 %s,%s Z' % (
        fmt(cx - r0), fmt(cy), fmt(r0), fmt(r0 / 2), fmt(cx + r0), fmt(cy), fmt(cx + r1), fmt(cy - h),
        fmt(r1), fmt(r1 / 2), fmt(cx - r1), fmt(cy - h))
    s.path(d, s.lin([(0, '#ffffff'), (0.35, wall), (1, darker(P['wall_s'], 0.12))], 0, 0, 1, 0), P['wall_o'], 2)
    # stone plinth band
    d = 'M%s,%s A%s,%s 0 0 0 %s,%s L%s,%s A%s,%s 0 0 1 %s,%s Z' % (
        fmt(cx - r0), fmt(cy), fmt(r0), fmt(r0 / 2), fmt(cx + r0), fmt(cy), fmt(cx + r0 - 1.5), fmt(cy - 12),
        fmt(r0 - 1.5), fmt((r0 - 1.5) / 2), fmt(cx - r0 + 1.5), fmt(cy - 12))
    s.path(d, s.lin([(0, P['stone_l']), (0.4, P['stone']), (1, P['stone_d'])], 0, 0, 1, 0), P['stone_o'], 1.5)
    # timber rings
    for z in (52, 96):
        r = r0 + (r1 - r0) * z / h
        s.path('M%s,%s A%s,%s 0 0 0 %s,%s' % (fmt(cx - r), fmt(cy - z), fmt(r), fmt(r / 2), fmt(cx + r), fmt(cy - z)), None, P['wood'], 3)
    # door and windows on the lit side
    dx, dy = cx - 20, cy + 10
    s.path('M%s,%s L%s,%s Q%s,%s %s,%s L%s,%s Z' % (fmt(dx - 11), fmt(dy + 1), fmt(dx - 11), fmt(dy - 26), fmt(dx), fmt(dy - 40),
                                                   fmt(dx + 11), fmt(dy - 28), fmt(dx + 11), fmt(dy - 4)),
           s.lin([(0, P['wood']), (1, P['wood_d'])]), P['wood_o'], 1.5)
    s.line([(dx, dy - 1), (dx, dy - 32)], P['wood_o'], 1.1)
    s.circle(dx + 6, dy - 14, 1.6, P['gold'], P['gold_d'], 0.7)
    for (wx, wy, sz) in ((cx - 14, cy - 70, 8), (cx - 11, cy - 106, 6)):
        s.path('M%s,%s L%s,%s Q%s,%s %s,%s L%s,%s Z' % (fmt(wx - sz), fmt(wy + sz * 1.2), fmt(wx - sz), fmt(wy - sz * 0.4), fmt(wx), fmt(wy - sz * 1.6),
                                                       fmt(wx + sz), fmt(wy - sz * 0.9), fmt(wx + sz), fmt(wy + sz * 0.6)), P['frame'], P['wall_o'], 1.5)
        s.path('M%s,%s L%s,%s Q%s,%s %s,%s L%s,%s Z' % (fmt(wx - sz + 2.5), fmt(wy + sz * 1.0), fmt(wx - sz + 2.5), fmt(wy - sz * 0.3), fmt(wx), fmt(wy - sz * 1.25),
                                                       fmt(wx + sz - 2.5), fmt(wy - sz * 0.75), fmt(wx + sz - 2.5), fmt(wy + sz * 0.5)),
               s.lin([(0, P['glass']), (1, P['glass_d'])]))
    # flower boxes at the door
    for (fx, fy) in ((dx - 22, dy + 8), (dx + 22, dy - 4)):
        leafy(s, fx, fy - 4, 10, 6, int(fx))
        for k in (-4, 1, 5):
            flower(s, fx + k, fy - 6 + abs(k) * 0.3, '#ff7aa8' if k != 1 else '#ffe14d', 1.8)
    # cap roof
    top = cy - h
    d = 'M%s,%s A%s,%s 0 0 0 %s,%s Q%s,%s %s,%s Q%s,%s %s,%s Z' % (
        fmt(cx - r1 - 6), fmt(top), fmt(r1 + 6), fmt((r1 + 6) / 2), fmt(cx + r1 + 6), fmt(top),
        fmt(cx + r1 + 2), fmt(top - 34), fmt(cx), fmt(top - 52), fmt(cx - r1 - 2), fmt(top - 34), fmt(cx - r1 - 6), fmt(top))
    s.path(d, s.rad([(0, P['roof_r_l']), (0.55, P['roof_r']), (1, P['roof_r_d'])], 0.3, 0.3, 0.85), P['roof_r_o'], 2)
    for k in (-0.55, 0, 0.55):
        s.path('M%s,%s Q%s,%s %s,%s' % (fmt(cx + k * (r1 + 6)), fmt(top + (1 - k * k) ** 0.5 * (r1 + 6) / 2), fmt(cx + k * 22), fmt(top - 26),
                                       fmt(cx), fmt(top - 50)), None, P['roof_r_d'], 1.2, 0.8)
    s.circle(cx, top - 54, 4, P['gold'], P['gold_d'], 1.2)
    s.path('M%s,%s Q%s,%s %s,%s' % (fmt(cx - 24), fmt(top - 14), fmt(cx - 20), fmt(top - 32), fmt(cx - 6), fmt(top - 44)), None, '#ffffff', 2.5, 0.6)
    # sails turn in the plane facing down-left, hub on the front of the cap
    ha, hb, hz = 1.05, 0.72, 150
    hub = iso.p(ha, hb, hz)
    wood, wood_o = P['wood'], P['wood_o']

    def sp(u, v):
        # u along the sail's arm, v across it (px), in the wall plane (a, z)
        return iso.p(ha + u / 72, hb, hz + v)
    for k, ang in enumerate((48, 138, 228, 318)):
        t = math.radians(ang)
        c, sn = math.cos(t), math.sin(t)
        def at(r, w):
            return sp(r * c - w * sn, r * sn + w * c)
        tip = at(100, 0)
        # lattice sail on one side of the arm
        frame = [at(20, 0), at(100, 0), at(100, 22), at(20, 22)]
        s.poly(frame, '#fff8ea', wood_o, 1.4, 0.95)
        for r in (33, 46, 59, 72, 86):
            s.line([at(r, 0), at(r, 22)], P['wood_d'], 1.1)
        s.line([at(20, 11), at(100, 11)], P['wood_d'], 1.1)
        s.line([hub, tip], wood_o, 5)
        s.line([hub, tip], P['wood_l'], 2.6)
    s.circle(hub[0], hub[1], 8, s.rad([(0, P['wood_l']), (1, P['wood_d'])], 0.35, 0.35, 0.7), wood_o, 1.5)
    s.circle(hub[0], hub[1], 3, P['metal'], P['metal_o'], 1)
    s.autocrop()
    s.save('deco/5')


# ---- 6 well ------------------------------------------------------------------------------------
def well():
    s, iso = canvas(1, 300)
    x, y = iso.p(0.5, 0.5)
    soft_shadow(s, x, y - 2, 38, 17)
    rx, ry, h = 30, 15, 26
    # posts stand either side of the shaft along the a axis: back one first, then the shaft
    zt = 64
    bx, by = iso.p(0.9, 0.5)
    fx, fy = iso.p(0.1, 0.5)
    pole(s, bx, by, by - zt, 6, P['wood'], P['wood_o'])
    cylinder(s, x, y, rx, ry, h, P['stone'], P['stone_o'], top=False)
    s.ellipse(x, y - h, rx, ry, P['stone_l'], P['stone_o'], 1.8)
    s.ellipse(x, y - h + 1, rx - 6, ry - 3.5, s.lin([(0, '#1f3f52'), (1, P['water_d'])]), P['stone_o'], 1.2)
    for row in range(3):
        z = 7 + row * 8
        s.path('M%s,%s A%s,%s 0 0 0 %s,%s' % (fmt(x - rx), fmt(y - z), fmt(rx), fmt(ry), fmt(x + rx), fmt(y - z)), None, P['stone_d'], 1.1, 0.8)
        for k in range(5):
            t = math.pi * (k + 0.5 + (row % 2) * 0.5) / 5.5
            xx = x - math.cos(t) * rx
            yy = y - z + math.sin(t) * ry
            s.line([(xx, yy + 1), (xx, yy + 8)], P['stone_d'], 1.1, 0.8)
    # windlass with rope and bucket
    za = 50
    w0, w1 = (fx, fy - za), (bx, by - za)
    s.line([w0, w1], P['wood_o'], 6)
    s.line([w0, w1], P['wood_l'], 3.5)
    mx, my = (w0[0] + w1[0]) / 2, (w0[1] + w1[1]) / 2
    s.line([(mx - 7, my + 3.5), (mx + 7, my - 3.5)], '#d8be86', 5.5)
    s.line([(mx - 7, my + 3.5), (mx + 7, my - 3.5)], '#a37a22', 1, 0.8)
    s.line([(mx, my + 2), (mx, y - h - 12)], '#a37a22', 1.3)
    cylinder(s, mx, y - h - 1, 6, 2.5, 11, P['wood'], P['wood_o'], top_col=P['water'])
    s.line([(mx - 6, y - h - 10), (mx, y - h - 17), (mx + 6, y - h - 10)], P['metal_o'], 1)
    # crank on the near post
    s.line([w0, (w0[0] + 9, w0[1] + 4)], P['metal_o'], 2.2)
    s.line([(w0[0] + 9, w0[1] + 4), (w0[0] + 9, w0[1] + 12)], P['metal_o'], 2.2)
    pole(s, fx, fy, fy - zt, 6, P['wood'], P['wood_o'])
    # little shingle roof, ridge along the windlass
    gable_roof_a(s, iso, 0.1, 0.9, 0.34, 0.66, zt, 30, P['roof_r'], 0.1, gable_col=P['wood_d'], tiles=True)
    tuft(s, x - 34, y + 2, P['grass_d'], 1.1)
    tuft(s, x + 30, y + 6, P['grass_d'], 1)
    s.autocrop()
    s.save('deco/6')


# ---- 7 hay bales -------------------------------------------------------------------------------
def hay_box(s, iso, a0, a1, b0, b1, z0, z1):
    hay_c = '#f2cf5b'
    box(s, iso, a0, a1, b0, b1, z0, z1, hay_c, stroke='#a37a22', sw=1.5)
    rnd = random.Random(int((a0 + b0 + z0) * 100))
    # straw strokes on all three faces
    for _ in range(9):
        aa = rnd.uniform(a0 + 0.03, a1 - 0.03)
        zz = rnd.uniform(z0 + 3, z1 - 3)
        p = iso.p(aa, b0, zz)
        s.line([p, (p[0] - 4, p[1] - 2 + rnd.uniform(-1, 1))], '#d8ad3a', 1, 0.9)
    for _ in range(6):
        bb = rnd.uniform(b0 + 0.03, b1 - 0.03)
        zz = rnd.uniform(z0 + 3, z1 - 3)
        p = iso.p(a0, bb, zz)
        s.line([p, (p[0] + 4, p[1] - 2)], '#b58a2a', 1, 0.9)
    for _ in range(6):
        p = iso.p(rnd.uniform(a0 + 0.05, a1 - 0.05), rnd.uniform(b0 + 0.05, b1 - 0.05), z1)
        s.line([p, (p[0] + 4, p[1] + 1)], '#fff0a6', 1, 0.9)
    # two twine bands across the long way
    long_a = (a1 - a0) >= (b1 - b0)
    for t in (0.3, 0.7):
        if long_a:
            aa = a0 + (a1 - a0) * t
            s.line([iso.p(aa, b0, z0 + 1), iso.p(aa, b0, z1), iso.p(aa, b1, z1)], '#9c6434', 1.5)
        else:
            bb = b0 + (b1 - b0) * t
            s.line([iso.p(a0, bb, z0 + 1), iso.p(a0, bb, z1), iso.p(a1, bb, z1)], '#9c6434', 1.5)


def hay_bales():
    s, iso = canvas(1, 200)
    ground_shadow(s, iso, 0.12, 0.9, 0.12, 0.88, 0.16, 0.04)
    hay_box(s, iso, 0.5, 0.88, 0.14, 0.86, 0, 22)
    hay_box(s, iso, 0.12, 0.5, 0.14, 0.86, 0, 22)
    hay_box(s, iso, 0.22, 0.78, 0.3, 0.68, 22, 44)
    # loose straw and a pitchfork leaning on the stack
    for (a, b) in ((0.06, 0.4), (0.1, 0.85), (0.6, 0.06)):
        x, y = iso.p(a, b)
        for k in range(4):
            s.line([(x - 5 + k * 3, y), (x - 3 + k * 2.5, y - 3 - (k % 2) * 2)], '#e0b848', 1.2)
    x, y = iso.p(0.06, 0.22)
    s.line([(x, y), (x + 14, y - 62)], P['wood_o'], 3.6)
    s.line([(x, y), (x + 14, y - 62)], P['wood_l'], 1.8)
    s.line([(x + 9, y - 62), (x + 20, y - 60)], P['metal_o'], 1.6)
    for k in range(3):
        s.line([(x + 10 + k * 4.5, y - 61.5 + k * 0.6), (x + 12 + k * 4.8, y - 74 + k * 0.6)], P['metal_o'], 1.6)
    s.autocrop()
    s.save('deco/7')


# ---- 8 mailbox ---------------------------------------------------------------------------------
def mailbox():
    s, iso = canvas(1, 200)
    x, y = iso.p(0.5, 0.5)
    soft_shadow(s, x, y, 16)
    pole(s, x, y, y - 46, 7, P['wood'], P['wood_o'])
    # arched box, long side along b (door on the lit face)
    a0, a1 = 0.4, 0.6
    b0, b1 = 0.28, 0.72
    z0, zs = 46, 56
    col = '#4f94dc'
    front = iso_arch(iso, b0, a0, a1, z0, zs)
    back = iso_arch(iso, b1, a0, a1, z0, zs)
    s.poly(hull(front + back), s.lin([(0, darker(col, 0.12)), (1, darker(col, 0.3))]), '#26507f', 1.6)
    # lit top highlight along the rounded roof
    r = (a1 - a0) / 2
    tq = [iso.p(a0 + r * 0.55, b0, zs + r * 72 * 0.9), iso.p(a0 + r * 0.55, b1, zs + r * 72 * 0.9)]
    s.line(tq, lighter(col, 0.35), 3, 0.7)
    s.poly(front, s.lin([(0, lighter(col, 0.2)), (1, col)]), '#26507f', 1.6)
    inner = iso_arch(iso, b0 - 0.001, a0 + 0.025, a1 - 0.025, z0 + 2.5, zs)
    s.poly(inner, None, '#26507f', 1, 0.7)
    px, py = iso.p((a0 + a1) / 2, b0, zs + 2)
    s.rect(px - 2.5, py - 1.5, 5, 3, P['metal'], P['metal_o'], 0.8, rx=1)
    # red flag on the shaded side, raised
    fb = b0 + 0.3
    p0 = iso.p(a0 - 0.005, fb, z0 + 6)
    s.circle(p0[0], p0[1], 1.8, P['metal'], P['metal_o'], 0.8)
    s.line([p0, (p0[0] + 1, p0[1] - 22)], '#b5372b', 3)
    s.poly([(p0[0] + 1, p0[1] - 22), (p0[0] + 11, p0[1] - 21), (p0[0] + 11, p0[1] - 14), (p0[0] + 1, p0[1] - 15)], P['red'], '#8f2a20', 1.2)
    # a letter peeking out and flowers at the foot
    s.path('M%s,%s l9,-2 l0,5 l-9,2 Z' % (fmt(px - 4), fmt(py + 8)), '#ffffff', '#8aa0ad', 1)
    leafy(s, x - 10, y - 3, 9, 5, 31)
    leafy(s, x + 10, y - 1, 8, 5, 33, '#55ad44')
    for (dx, dy, c) in ((-13, -5, '#ffe14d'), (-7, -7, '#ffffff'), (8, -3, '#ff7aa8'), (13, -5, '#ffe14d')):
        flower(s, x + dx, y + dy, c, 1.8)
    s.autocrop()
    s.save('deco/8')


# ---- 9 bird house ------------------------------------------------------------------------------
def bird_house():
    s, iso = canvas(1, 300)
    x, y = iso.p(0.5, 0.5)
    soft_shadow(s, x, y, 14)
    pole(s, x, y, y - 78, 6, P['wood'], P['wood_o'])
    s.line([(x - 3, y - 62), (x - 12, y - 72)], P['wood_o'], 2.5)
    # the house sits on the pole: box walls, round door, perch and a steep roof
    c = (0.5, 0.5)
    a0, a1, b0, b1 = 0.38, 0.62, 0.38, 0.62
    zb = 78
    iso2 = Iso(iso.ox, iso.oy)
    box(s, iso2, a0, a1, b0, b1, zb, zb + 24, '#8fd3e8', stroke='#2f6f86', sw=1.5, top=False)
    hx, hy = iso.p(0.5, b0, zb + 13)
    s.ellipse(hx, hy, 4.6, 5.2, '#2a3a40', '#2f6f86', 1)
    p = iso.p(0.5, b0 - 0.05, zb + 5)
    s.line([iso.p(0.5, b0, zb + 5), p], P['wood_o'], 2.2)
    gable_roof_b(s, iso2, a0, a1, b0, b1, zb + 24, 16, P['roof_r'], 0.07, gable_col='#b9e8f5', tiles=False)
    # redo the hole on top of the gable so it reads
    bird_small(s, x + 5, y - 119, P['gold'], 1.0)
    # seed tray and two flowers at the foot
    s.ellipse(x - 8, y - 1, 5, 2, P['wood_d'], P['wood_o'], 1)
    for (dx, c2) in ((-12, '#ffffff'), (10, '#b59cff')):
        s.line([(x + dx, y), (x + dx, y - 10)], P['leaf_d'], 1.3)
        flower(s, x + dx, y - 11, c2, 2)
    tuft(s, x + 4, y + 2, P['grass_d'], 1)
    s.autocrop()
    s.save('deco/9')


# ---- 10 statue ---------------------------------------------------------------------------------
def statue():
    s, iso = canvas(1, 300)
    ground_shadow(s, iso, 0.22, 0.78, 0.22, 0.78, 0.16, 0.06)
    # stepped plinth
    box(s, iso, 0.2, 0.8, 0.2, 0.8, 0, 8, P['stone_d'], stroke=P['stone_o'], sw=1.5)
    box(s, iso, 0.28, 0.72, 0.28, 0.72, 8, 46, P['stone'], stroke=P['stone_o'], sw=1.5)
    box(s, iso, 0.24, 0.76, 0.24, 0.76, 46, 52, P['stone_l'], stroke=P['stone_o'], sw=1.5)
    # bronze plaque on the lit face
    q = face_left(iso, 0.279, 0.38, 0.62, 20, 34)
    s.poly(q, s.lin([(0, '#e7b35a'), (1, '#b5812f')]), '#7a5518', 1.2)
    s.line([iso.p(0.42, 0.278, 28), iso.p(0.58, 0.278, 28)], '#7a5518', 1, 0.8)
    # ivy around the foot
    for (a, b, r, sd) in ((0.22, 0.62, 8, 1), (0.62, 0.22, 7, 2), (0.21, 0.3, 6, 3)):
        xx, yy = iso.p(a, b, 3)
        leafy(s, xx, yy, r, r * 0.7, sd)
    # the statue: a stone rooster, crowing
    x, y = iso.p(0.5, 0.5, 52)
    st, st_l, st_d, st_o = '#d6d1c6', '#ece8df', '#a9a395', P['stone_o']
    g = s.lin([(0, st_l), (0.5, st), (1, st_d)], 0, 0, 1, 1)
    s.ellipse(x + 2, y - 1, 16, 4, st_d, st_o, 1.3)
    for dx in (-4, 4):
        s.line([(x + dx, y - 2), (x + dx + 1, y - 14)], st_o, 3.6)
        s.line([(x + dx, y - 2), (x + dx + 1, y - 14)], st, 2)
    # tail feathers (behind the body, to the right)
    for k, (dx, dy) in enumerate(((20, -52), (26, -42), (24, -30))):
        d = 'M%s,%s Q%s,%s %s,%s Q%s,%s %s,%s Z' % (fmt(x + 4), fmt(y - 22), fmt(x + dx - 4), fmt(y + dy - 6), fmt(x + dx), fmt(y + dy),
                                                   fmt(x + dx - 2), fmt(y + dy + 12), fmt(x + 6), fmt(y - 16))
        s.path(d, g, st_o, 1.4)
    body = 'M%s,%s Q%s,%s %s,%s Q%s,%s %s,%s Q%s,%s %s,%s Q%s,%s %s,%s Z' % (
        fmt(x - 12), fmt(y - 34), fmt(x - 18), fmt(y - 18), fmt(x - 6), fmt(y - 12), fmt(x + 10), fmt(y - 8),
        fmt(x + 14), fmt(y - 22), fmt(x + 12), fmt(y - 30), fmt(x + 2), fmt(y - 28), fmt(x - 4), fmt(y - 40), fmt(x - 12), fmt(y - 34))
    s.path(body, g, st_o, 1.5)
    s.path('M%s,%s Q%s,%s %s,%s' % (fmt(x - 4), fmt(y - 24), fmt(x + 2), fmt(y - 16), fmt(x + 10), fmt(y - 20)), None, st_d, 1.2)
    # head, comb, wattle, beak (open, crowing)
    hx, hy = x - 9, y - 42
    s.circle(hx, hy, 7, g, st_o, 1.5)
    for k in range(3):
        s.circle(hx - 3 + k * 3.5, hy - 7.5 + abs(k - 1) * 1.2, 2.8, st_l, st_o, 1.1)
    s.path('M%s,%s l-8,-4 l1,4 Z' % (fmt(hx - 5), fmt(hy - 1)), st, st_o, 1.1)
    s.path('M%s,%s l-7,3 l2,-5 Z' % (fmt(hx - 5), fmt(hy + 1)), st_d, st_o, 1.1)
    s.ellipse(hx - 4, hy + 5, 2, 3, st_d, st_o, 1)
    s.circle(hx - 2, hy - 1.5, 1.2, st_o)
    s.path('M%s,%s q3,-5 8,-6' % (fmt(x - 14), fmt(y - 30)), None, '#ffffff', 1.6, 0.55)
    s.autocrop()
    s.save('deco/10')


# ---- 11 flag pole ------------------------------------------------------------------------------
def flag_pole():
    s, iso = canvas(1, 300)
    ground_shadow(s, iso, 0.3, 0.7, 0.3, 0.7, 0.16, 0.05)
    box(s, iso, 0.32, 0.68, 0.32, 0.68, 0, 10, P['stone'], stroke=P['stone_o'], sw=1.5)
    x, y = iso.p(0.5, 0.5, 10)
    pole(s, x, y, y - 150, 4.5, P['white_s'], P['metal_o'])
    s.circle(x, y - 153, 4, s.rad([(0, '#fff3a8'), (1, P['gold_d'])], 0.35, 0.35, 0.7), '#a26f0c', 1.2)
    # halyard
    s.line([(x + 3, y - 148), (x + 3, y - 12)], '#9aa6ae', 0.9)
    # waving green banner with a golden wheat sheaf
    top, h = y - 146, 30
    L = 50

    def wy(t):
        return math.sin(t * math.pi * 1.6) * 4 + t * 4
    n = 12
    up = [(x + 2 + L * k / n, top + wy(k / n)) for k in range(n + 1)]
    lo = [(x + 2 + L * k / n - (k / n) * 2, top + h + wy(k / n) + (k / n) * 2) for k in range(n, -1, -1)]
    g = s.lin([(0, P['roof_g_l']), (0.5, P['roof_g']), (1, P['roof_g_d'])], 0, 0, 1, 0)
    s.poly(up + lo, g, P['roof_g_o'], 1.5)
    # shading on the fold
    fold = [(x + 2 + L * k / n, top + wy(k / n)) for k in range(4, 9)]
    fold += [(x + 2 + L * k / n - (k / n) * 2, top + h + wy(k / n) + (k / n) * 2) for k in range(8, 3, -1)]
    s.poly(fold, P['roof_g_d'], op=0.45)
    # white stripe at the hoist and the sheaf
    s.poly([(x + 2, top), (x + 8, top + wy(6 / 50)), (x + 8, top + h + 0.5), (x + 2, top + h)], '#ffffff', op=0.9)
    cx, cy = x + 28, top + h / 2 + 3
    for k in (-1, 0, 1):
        s.line([(cx + k * 1.5, cy + 9), (cx + k * 4, cy - 6)], P['gold_d'], 1.4)
        s.ellipse(cx + k * 4.3, cy - 8, 2.2, 4, P['gold'], P['gold_d'], 0.8)
    s.line([(cx - 3, cy + 3), (cx + 3, cy + 3)], P['gold_d'], 1.8)
    s.autocrop()
    s.save('deco/11')


# ---- 12 pond (2x2) -----------------------------------------------------------------------------
def pond():
    s, iso = canvas(2, 200)
    cx, cy = iso.p(1, 1)
    rnd = random.Random(12)
    # organic shore: points round the centre in iso space
    n = 12
    shore, water = [], []
    for k in range(n):
        t = 2 * math.pi * k / n
        f = 1 + rnd.uniform(-0.1, 0.1)
        shore.append((cx + math.cos(t) * 112 * f, cy + math.sin(t) * 54 * f))
        water.append((cx + math.cos(t) * 98 * f, cy + math.sin(t) * 46 * f + 1))
    s.path(smooth_closed(shore), s.lin([(0, P['sand_l']), (1, P['sand_d'])]), darker(P['sand_d'], 0.35), 1.5)
    # dark bank edge gives the water depth
    s.path(smooth_closed(water), darker(P['water_d'], 0.15), darker(P['water_d'], 0.45), 1.5)
    inner = [(x, y + 4) for x, y in water]
    inner = [(cx + (x - cx) * 0.97, cy + (y - cy) * 0.92 + 3) for x, y in water]
    s.path(smooth_closed(inner), s.rad([(0, P['water_l']), (0.55, P['water']), (1, P['water_d'])], 0.42, 0.4, 0.7))
    for (dx, dy, w) in ((-40, -8, 16), (22, 14, 14), (50, -18, 10), (-12, 26, 12)):
        s.path('M%s,%s q%s,-3 %s,0 q%s,3 %s,0' % (fmt(cx + dx - w), fmt(cy + dy), fmt(w / 2), fmt(w), fmt(w / 2), fmt(w)), None, P['foam'], 1.8, 0.8)
    # lily pads, one in flower
    for (dx, dy, r, fl) in ((-52, 10, 11, True), (-30, 24, 8, False), (36, -6, 10, False), (58, 12, 7, False)):
        px, py = cx + dx, cy + dy
        d = 'M%s,%s L%s,%s A%s,%s 0 1 1 %s,%s Z' % (fmt(px), fmt(py), fmt(px + r * 0.9), fmt(py - r * 0.15),
                                                   fmt(r), fmt(r * 0.5), fmt(px + r * 0.75), fmt(py + r * 0.3))
        s.path(d, s.lin([(0, P['leaf_l']), (1, P['leaf'])]), P['leaf_o'], 1.2)
        if fl:
            for k in range(6):
                t = 2 * math.pi * k / 6
                s.ellipse(px - 2 + math.cos(t) * 3.5, py - 5 + math.sin(t) * 1.6, 3.2, 2, '#ffd0e0', '#d9708f', 0.8)
            s.ellipse(px - 2, py - 6.5, 3, 2, '#ffffff', '#d9708f', 0.8)
            s.circle(px - 2, py - 7, 1.3, P['gold'])
    # stones on the shore
    for (t, w, h, sd) in ((3.5, 26, 16, 1), (3.9, 16, 10, 2), (0.35, 22, 13, 3), (1.9, 18, 11, 4), (5.4, 14, 9, 5)):
        x = cx + math.cos(t) * 106
        y = cy + math.sin(t) * 51 + 4
        rock_shape(s, x, y, w, h, sd)
    # reeds and cattails at the back-right bank
    for k, (t, hgt) in enumerate(((5.0, 40), (5.15, 52), (5.3, 44), (5.5, 36), (4.85, 30))):
        bx = cx + math.cos(t) * 100
        by = cy + math.sin(t) * 48 + 2
        s.path('M%s,%s q%s,%s %s,%s' % (fmt(bx), fmt(by), fmt(-2), fmt(-hgt * 0.5), fmt(1 + k % 2), fmt(-hgt)), None, P['leaf_o'], 3.4)
        s.path('M%s,%s q%s,%s %s,%s' % (fmt(bx), fmt(by), fmt(-2), fmt(-hgt * 0.5), fmt(1 + k % 2), fmt(-hgt)), None, P['leaf'], 1.8)
        if k % 2 == 1 or k == 0:
            tx, ty = bx + (1 + k % 2) * 0.9, by - hgt * 0.8
            s.rect(tx - 2.8, ty - 10, 5.6, 12, s.lin([(0, '#a0683a'), (1, '#6e4424')], 0, 0, 1, 0), '#4a2c16', 1, rx=2.8)
        s.path('M%s,%s q%s,%s %s,%s' % (fmt(bx - 2), fmt(by), fmt(-8), fmt(-10), fmt(-10), fmt(-24 + k * 2)), None, P['leaf_d'], 1.8)
    # a frog on a pad, a dragonfly above the water
    fx, fy = cx + 36, cy - 10
    s.ellipse(fx, fy, 5, 3.5, s.lin([(0, '#8fd14f'), (1, '#4f8f2e')]), '#2f6e2b', 1)
    for dx in (-2.5, 2):
        s.circle(fx + dx, fy - 3.5, 1.8, '#8fd14f', '#2f6e2b', 0.8)
        s.circle(fx + dx, fy - 3.8, 0.7, '#2a1a10')
    dx_, dy_ = cx + 10, cy - 40
    s.line([(dx_ - 5, dy_ + 1), (dx_ + 5, dy_ - 1)], '#3670b0', 1.8)
    for sg in (-1, 1):
        s.ellipse(dx_ - 1 + sg * 0.5, dy_ - 3 * sg, 3.5, 1.4, '#eaf9ff', '#78b4ee', 0.6, 0.9)
    for (dx, dy) in ((-14, 40), (40, 36), (-60, -30)):
        tuft(s, cx + dx * 1.5, cy + dy * 1.2, P['grass_d'], 1.1)
    s.autocrop()
    s.save('deco/12')


# ---- 13 picnic table (2x2) ---------------------------------------------------------------------
def picnic_table():
    s, iso = canvas(2, 300)
    # a mown patch marks the spot
    s.path(rounded_poly(diamond(iso, 2, 0.12), 0.3), P['grass_l'], P['grass_d'], 1.5, 0.8)
    a0, a1 = 0.5, 1.5   # table length along a
    tb0, tb1 = 0.78, 1.22
    ground_shadow(s, iso, a0 - 0.05, a1, 0.5, 1.55, 0.16, 0.05)
    wood = P['wood']

    def legs(b, z1, splay=0.12):
        for a in (a0 + 0.08, a1 - 0.08):
            s.line([iso.p(a, b - splay, 0), iso.p(a, b, z1)], P['wood_o'], 5.5)
            s.line([iso.p(a, b - splay, 0), iso.p(a, b, z1)], P['wood_d'], 3.5)
            s.line([iso.p(a, b + splay, 0), iso.p(a, b, z1)], P['wood_o'], 5.5)
            s.line([iso.p(a, b + splay, 0), iso.p(a, b, z1)], P['wood'], 3.5)
    # back bench
    legs(1.38, 14, 0.06)
    for bb in (1.3, 1.39):
        box(s, iso, a0, a1, bb, bb + 0.08, 14, 17, wood, stroke=P['wood_o'], sw=1.3)
    # table
    legs(1.0, 28, 0.18)
    box(s, iso, a0 - 0.04, a1 + 0.04, tb0, tb1, 28, 32, wood, stroke=P['wood_o'], sw=1.4)
    for k in range(1, 4):
        bb = tb0 + (tb1 - tb0) * k / 4
        s.line([iso.p(a0 - 0.04, bb, 32), iso.p(a1 + 0.04, bb, 32)], P['wood_d'], 1.1, 0.8)
    # checked cloth over the middle, hanging over the front edge
    c0, c1 = 0.66, 1.34
    s.poly(iso.quad(c0, c1, tb0 - 0.02, tb1 + 0.02, 32.5), '#ffffff', '#b93e2f', 1.3)
    n = 6
    for i in range(n):
        for j in range(4):
            if (i + j) % 2 == 0:
                aa, bb = c0 + (c1 - c0) * i / n, tb0 - 0.02 + (tb1 - tb0 + 0.04) * j / 4
                s.poly(iso.quad(aa, aa + (c1 - c0) / n, bb, bb + (tb1 - tb0 + 0.04) / 4, 32.5), P['roof_r'], op=0.85)
    drape = [iso.p(c0, tb0 - 0.02, 32.5), iso.p(c1, tb0 - 0.02, 32.5), iso.p(c1, tb0 - 0.02, 24), iso.p(c0, tb0 - 0.02, 24)]
    s.poly(drape, '#ffffff', '#b93e2f', 1.3)
    for i in range(n):
        if i % 2 == 0:
            aa = c0 + (c1 - c0) * i / n
            s.poly([iso.p(aa, tb0 - 0.021, 32.5), iso.p(aa + (c1 - c0) / n, tb0 - 0.021, 32.5),
                    iso.p(aa + (c1 - c0) / n, tb0 - 0.021, 28.5), iso.p(aa, tb0 - 0.021, 28.5)], P['roof_r'], op=0.85)
        else:
            aa = c0 + (c1 - c0) * i / n
            s.poly([iso.p(aa, tb0 - 0.021, 28.5), iso.p(aa + (c1 - c0) / n, tb0 - 0.021, 28.5),
                    iso.p(aa + (c1 - c0) / n, tb0 - 0.021, 24), iso.p(aa, tb0 - 0.021, 24)], P['roof_r'], op=0.85)
    # food: basket, plates, a pie and a jug
    x, y = iso.p(1.12, 1.02, 32.5)
    s.path('M%s,%s L%s,%s Q%s,%s %s,%s Q%s,%s %s,%s Z' % (fmt(x - 11), fmt(y - 9), fmt(x + 11), fmt(y - 9), fmt(x + 10), fmt(y + 3),
                                                         fmt(x), fmt(y + 4), fmt(x - 10), fmt(y + 3), fmt(x - 11), fmt(y - 9)),
           s.lin([(0, '#e2aa6a'), (1, '#9c6434')]), P['wood_o'], 1.3)
    for k in (-1, 1):
        s.line([(x - 10, y - 4 + k * 2.5), (x + 10, y - 4 + k * 2.5)], '#9c6434', 0.9)
    s.path('M%s,%s Q%s,%s %s,%s' % (fmt(x - 8), fmt(y - 9), fmt(x), fmt(y - 24), fmt(x + 8), fmt(y - 9)), None, P['wood_o'], 2)
    s.ellipse(x - 4, y - 10, 4, 2.5, P['red'], '#8f2a20', 0.9)
    s.ellipse(x + 4, y - 10, 3.5, 2.3, '#ffd23f', '#a26f0c', 0.9)
    x, y = iso.p(0.86, 1.0, 32.5)
    s.ellipse(x, y, 10, 5, '#ffffff', '#8aa0ad', 1)
    s.ellipse(x, y - 1.5, 7, 3.5, '#e0a04a', '#8a5518', 1)
    for k in (-3, 0, 3):
        s.line([(x + k - 1, y - 2.5), (x + k + 1, y - 0.5)], '#8a5518', 0.9)
    x, y = iso.p(0.98, 0.86, 32.5)
    cylinder(s, x, y, 3.5, 1.8, 12, '#ffffff', '#8aa0ad', top_col='#ffd23f')
    for (a, b) in ((0.75, 1.16), (1.28, 0.86)):
        x, y = iso.p(a, b, 32.5)
        s.ellipse(x, y, 6, 3, '#ffffff', '#8aa0ad', 1)
    # front bench
    legs(0.62, 14, 0.06)
    for bb in (0.53, 0.62):
        box(s, iso, a0, a1, bb, bb + 0.08, 14, 17, wood, stroke=P['wood_o'], sw=1.3)
    # a parasol through the middle
    x, y = iso.p(1.0, 1.0, 32)
    pole(s, x, y + 2, y - 70, 3.5, '#ffffff', '#8aa0ad')
    px, py = x, y - 70
    rr = 66
    for k in range(8):
        t0 = math.pi * k / 8
        t1 = math.pi * (k + 1) / 8
        p0 = (px - math.cos(t0) * rr, py + math.sin(t0) * rr * 0.42)
        p1 = (px - math.cos(t1) * rr, py + math.sin(t1) * rr * 0.42)
        col = P['roof_r'] if k % 2 == 0 else '#ffffff'
        sh = 1 - 0.25 * (k / 7)
        fill = mix(col, darker(col, 0.3), 1 - sh)
        d = 'M%s,%s L%s,%s Q%s,%s %s,%s Z' % (fmt(px), fmt(py - 24), fmt(p0[0]), fmt(p0[1]), fmt((p0[0] + p1[0]) / 2), fmt((p0[1] + p1[1]) / 2 - 3),
                                             fmt(p1[0]), fmt(p1[1]))
        s.path(d, fill, '#8f2a20', 1.3)
    s.circle(px, py - 25, 3, P['gold'], P['gold_d'], 1)
    s.path('M%s,%s Q%s,%s %s,%s' % (fmt(px - 50), fmt(py - 2), fmt(px - 36), fmt(py - 18), fmt(px - 14), fmt(py - 22)), None, '#ffffff', 2, 0.5)
    s.autocrop()
    s.save('deco/13')


# ---- 14 flower arch ----------------------------------------------------------------------------
def flower_arch():
    s, iso = canvas(1, 300)
    # stepping stones through the arch
    for k, b in enumerate((0.12, 0.42, 0.72)):
        x, y = iso.p(0.5, b + 0.12)
        s.ellipse(x + 1, y + 1, 10, 5, P['stone_d'])
        s.ellipse(x, y, 10, 5, P['stone_l'], P['stone_o'], 1.2)
    a0, a1 = 0.1, 0.9
    bb0, bb1 = 0.42, 0.58
    z0, zs = 0, 62
    ground_shadow(s, iso, a0, a1, bb0, bb1, 0.14, 0.06)
    white, white_o = '#ffffff', '#8d9aa6'
    back = iso_arch(iso, bb1, a0, a1, z0, zs, 18)
    front = iso_arch(iso, bb0, a0, a1, z0, zs, 18)

    def frame(pts_, w):
        s.line(pts_, white_o, w + 2.4)
        s.line(pts_, white, w)
    frame(back, 3.2)
    # cross slats between the two arches
    for k in range(1, len(front) - 1, 2):
        s.line([front[k], back[k]], white_o, 4)
        s.line([front[k], back[k]], '#e8eef2', 2.2)
    # greenery climbing the back arch
    rnd = random.Random(14)
    for k in range(1, len(back) - 1, 2):
        x, y = back[k]
        leafy(s, x, y, 8, 6, 100 + k, P['leaf_d'])
    frame(front, 3.6)
    # lattice on the posts
    for a in (a0, a1):
        for z in range(8, zs, 12):
            s.line([iso.p(a, bb0, z), iso.p(a, bb1, z + 8)], white_o, 1.2, 0.8)
    # greenery and roses on the front arch
    for k in range(0, len(front), 1):
        x, y = front[k]
        if k in (0, len(front) - 1):
            continue
        leafy(s, x + rnd.uniform(-2, 2), y + rnd.uniform(-2, 2), 8, 6, 200 + k, P['leaf'] if k % 2 else '#55ad44')
    for k in range(1, len(front) - 1, 2):
        x, y = front[k]
        rose(s, x + rnd.uniform(-3, 3), y + rnd.uniform(-3, 1), 3.3, '#f07aa6' if k % 4 == 1 else '#e8493a')
    # bushes at the post feet
    for a in (a0, a1):
        x, y = iso.p(a, (bb0 + bb1) / 2)
        leafy(s, x, y - 4, 12, 8, int(a * 50))
        rose(s, x - 4, y - 8, 3, '#f07aa6')
        rose(s, x + 5, y - 5, 2.8, '#ffffff')
    s.autocrop()
    s.save('deco/14')


# ---- 15 gnome ----------------------------------------------------------------------------------
def gnome():
    s, iso = canvas(1, 200)
    x0, y0 = iso.p(0.5, 0.5)
    # drawn at a comfortable working size, then scaled down to garden-gnome height (about half a
    # villager); line widths are kept at the world's weight
    K = 0.7
    soft_shadow(s, x0, y0, 13)
    for (dx, dy, c) in ((-20, 2, '#ffffff'), (-15, 5, '#ffe14d')):
        s.line([(x0 + dx, y0 + dy), (x0 + dx, y0 + dy - 7)], P['leaf_d'], 1.3)
        flower(s, x0 + dx, y0 + dy - 8, c, 1.9)
    s.group('translate(%s,%s) scale(%s)' % (fmt(x0), fmt(y0), fmt(K)))
    s._style = lambda fill, stroke, sw, op, extra='': SVG._style(fill, stroke, sw / K, op, extra)
    s.miny = 1e9
    x, y = 0, 0
    # a toadstool beside him
    mx, my = x + 24, y + 6
    s.rect(mx - 3, my - 12, 6, 12, s.lin([(0, '#ffffff'), (1, '#e9d2a9')], 0, 0, 1, 0), P['wall_o'], 1.1, rx=2)
    s.path('M%s,%s Q%s,%s %s,%s Q%s,%s %s,%s Z' % (fmt(mx - 11), fmt(my - 11), fmt(mx - 10), fmt(my - 24), fmt(mx), fmt(my - 24),
                                                  fmt(mx + 10), fmt(my - 24), fmt(mx + 11), fmt(my - 11)),
           s.rad([(0, '#ff8a70'), (1, '#c8392b')], 0.35, 0.3, 0.8), '#7f2a22', 1.3)
    for (dx, dy) in ((-5, -17), (3, -20), (6, -14)):
        s.circle(mx + dx, my + dy, 1.6, '#ffffff')
    # boots and body
    for dx in (-5, 5):
        s.ellipse(x + dx - 1, y - 2, 5.5, 3.2, s.lin([(0, '#9c6434'), (1, '#65401f')]), '#4a2c16', 1.2)
    body = 'M%s,%s Q%s,%s %s,%s Q%s,%s %s,%s Q%s,%s %s,%s Q%s,%s %s,%s Z' % (
        fmt(x - 12), fmt(y - 4), fmt(x - 15), fmt(y - 22), fmt(x - 6), fmt(y - 30), fmt(x), fmt(y - 33), fmt(x + 6), fmt(y - 30),
        fmt(x + 15), fmt(y - 22), fmt(x + 12), fmt(y - 4), fmt(x), fmt(y - 1), fmt(x - 12), fmt(y - 4))
    s.path(body, s.lin([(0, '#78b4ee'), (0.5, P['roof_b']), (1, P['roof_b_d'])], 0, 0, 1, 0), P['roof_b_o'], 1.5)
    s.rect(x - 13, y - 15, 26, 4, '#6e4424', '#4a2c16', 1, rx=1)
    s.rect(x - 3, y - 16, 6, 6, None, P['gold'], 1.5)
    # arms with a little shovel
    s.ellipse(x + 12, y - 19, 3.5, 6, P['roof_b_d'], P['roof_b_o'], 1.2)
    s.line([(x + 15, y - 14), (x + 15, y - 36)], '#8a5a30', 1.8)
    s.path('M%s,%s l4,0 l0,6 q-2,3 -4,0 Z' % (fmt(x + 13), fmt(y - 14)), s.lin([(0, '#dfe6ea'), (1, '#8c98a2')], 0, 0, 1, 0), P['metal_o'], 1)
    s.circle(x + 13.5, y - 20, 3, '#ffd6b8', '#b07a5a', 1)
    # beard, face, nose
    hx, hy = x - 1, y - 34
    s.path('M%s,%s Q%s,%s %s,%s Q%s,%s %s,%s Z' % (fmt(hx - 10), fmt(hy - 2), fmt(hx - 9), fmt(hy + 18), fmt(hx), fmt(hy + 20),
                                                  fmt(hx + 9), fmt(hy + 18), fmt(hx + 10), fmt(hy - 2)),
           s.lin([(0, '#ffffff'), (1, '#dde6ec')]), '#8aa0ad', 1.3)
    s.path('M%s,%s q4,4 8,0 M%s,%s q3,5 6,1' % (fmt(hx - 6), fmt(hy + 8), fmt(hx - 2), fmt(hy + 13)), None, '#c5d0d8', 1)
    s.ellipse(hx, hy - 4, 9, 6.5, '#ffd6b8', '#b07a5a', 1.2)
    s.circle(hx - 3.5, hy - 5, 1.3, '#2a1a10')
    s.circle(hx + 3.5, hy - 5, 1.3, '#2a1a10')
    s.ellipse(hx - 6.5, hy - 2, 2, 1.2, '#ff8fa8', op=0.8)
    s.ellipse(hx + 6.5, hy - 2, 2, 1.2, '#ff8fa8', op=0.8)
    s.circle(hx, hy - 2, 3, '#ffa58a', '#b0604a', 1)
    s.path('M%s,%s q-6,-5 -4,0 M%s,%s q6,-5 4,0' % (fmt(hx - 1), fmt(hy + 2), fmt(hx + 1), fmt(hy + 2)), '#ffffff', '#8aa0ad', 0.9)
    # pointed red hat, tip flopping to the right
    d = 'M%s,%s Q%s,%s %s,%s Q%s,%s %s,%s Q%s,%s %s,%s Q%s,%s %s,%s Z' % (
        fmt(hx - 11), fmt(hy - 6), fmt(hx - 10), fmt(hy - 22), fmt(hx - 2), fmt(hy - 32), fmt(hx + 4), fmt(hy - 40),
        fmt(hx + 12), fmt(hy - 36), fmt(hx + 7), fmt(hy - 30), fmt(hx + 9), fmt(hy - 18), fmt(hx + 11), fmt(hy - 10), fmt(hx + 11), fmt(hy - 6))
    s.path(d, s.lin([(0, P['roof_r_l']), (0.5, P['roof_r']), (1, P['roof_r_d'])], 0, 0, 1, 0), P['roof_r_o'], 1.5)
    s.path('M%s,%s Q%s,%s %s,%s' % (fmt(hx - 7), fmt(hy - 12), fmt(hx - 6), fmt(hy - 24), fmt(hx - 1), fmt(hy - 30)), None, '#ffffff', 1.6, 0.5)
    s.end()
    del s._style
    s.miny = y0 + s.miny * K
    tuft(s, x0 - 8, y0 + 5, P['grass_d'], 1)
    tuft(s, x0 + 20, y0 + 8, P['grass_d'], 0.9)
    s.autocrop()
    s.save('deco/15')


def main():
    flower_bed()
    bench()
    lamp_post()
    fountain()
    scarecrow()
    windmill()
    well()
    hay_bales()
    mailbox()
    bird_house()
    statue()
    flag_pole()
    pond()
    picnic_table()
    flower_arch()
    gnome()


if __name__ == '__main__':
    main()
