"""Animals (6 kinds x hungry / eating / ready), all facing down-left, feet at the bottom centre."""
import math
from olvart import *

POSES = ('hungry', 'eating', 'ready')


def eye(s, x, y, pose, r=2.2, flip=False):
    if pose == 'ready':
        s.path('M%s,%s q%s,%s %s,0' % (fmt(x - r), fmt(y + 0.5), fmt(r), fmt(-r * 1.6), fmt(2 * r)), None, '#2a1a10', 1.5)
    elif pose == 'eating':
        s.path('M%s,%s q%s,%s %s,0' % (fmt(x - r), fmt(y - 0.5), fmt(r), fmt(r * 1.2), fmt(2 * r)), None, '#2a1a10', 1.5)
    else:
        s.circle(x, y, r, '#2a1a10')
        s.circle(x - r * 0.35, y - r * 0.35, r * 0.35, '#ffffff')
        # worried brow
        s.line([(x - r * 1.3, y - r * 1.5), (x + r * 1.1, y - r * 2.3)], '#2a1a10', 1.2)


def blush(s, x, y, r=2.5):
    s.ellipse(x, y, r, r * 0.6, '#ff8fa8', op=0.7)


def shadow(s, x, y, rx, ry=None):
    s.ellipse(x, y, rx, ry or rx * 0.28, P['shadow'], op=0.18)


def leg(s, x, y0, y1, w, col, hoof=None):
    s.rect(x - w / 2, y0, w, y1 - y0, s.lin([(0, lighter(col, 0.1)), (1, darker(col, 0.15))], 0, 0, 1, 0), darker(col, 0.5), 1.2, rx=w * 0.35)
    if hoof:
        s.rect(x - w / 2 - 0.3, y1 - w * 0.55, w + 0.6, w * 0.55, hoof, darker(hoof, 0.5), 1, rx=1)


def sparkles(s, pts_):
    for (x, y, r) in pts_:
        s.poly(star_pts(x, y, r, r * 0.35, 4, -90), '#fff3a8', '#e0a614', 1)


def heart(s, x, y, r, col='#ff5a7a'):
    d = 'M%s,%s C%s,%s %s,%s %s,%s C%s,%s %s,%s %s,%s Z' % (
        fmt(x), fmt(y + r * 0.9), fmt(x - r * 1.6), fmt(y - r * 0.2), fmt(x - r * 0.6), fmt(y - r * 1.4), fmt(x), fmt(y - r * 0.5),
        fmt(x + r * 0.6), fmt(y - r * 1.4), fmt(x + r * 1.6), fmt(y - r * 0.2), fmt(x), fmt(y + r * 0.9))
    s.path(d, col, darker(col, 0.45), 1)


def grains(s, x, y, col='#f2cf5b', n=5):
    for k in range(n):
        s.ellipse(x - 6 + k * 3, y + (k % 2) * 1.5, 1.5, 1, col, darker(col, 0.4), 0.5)


def grass_bite(s, x, y):
    for k in range(4):
        s.path('M%s,%s q%s,-5 %s,-8' % (fmt(x - 4 + k * 2.5), fmt(y), fmt(-1 + k * 0.6), fmt(-1 + k)), None, '#5fae3a', 1.6)


# ---- chicken / duck ----------------------------------------------------------------------------
def bird(sid, pose, duck=False):
    s = SVG(64, 64)
    gy = 60
    shadow(s, 34, gy, 18)
    body = '#ffffff' if not duck else '#fdfdf8'
    o = '#8a7a6a'
    # legs
    for (lx, dx) in ((30, 0), (38, 1)):
        s.line([(lx, 46), (lx + dx, gy - 1)], '#f29b38', 2.2)
        s.path('M%s,%s l-5,1 M%s,%s l-3,2 M%s,%s l1,2' % (fmt(lx + dx), fmt(gy - 1), fmt(lx + dx), fmt(gy - 1), fmt(lx + dx), fmt(gy - 1)), None, '#e07a18', 1.6)
        if duck:
            s.path('M%s,%s l-7,1 l3,-3 Z' % (fmt(lx + dx + 1), fmt(gy)), '#f29b38', '#b0600c', 0.8)
    # tail
    if duck:
        s.path('M44,40 Q54,30 56,26 Q56,38 48,46 Z', body, o, 1.5)
    else:
        s.path('M44,38 Q48,22 56,20 Q58,30 54,36 Q60,34 60,40 Q54,46 46,46 Z', s.lin([(0, '#ffffff'), (1, '#e6dccf')]), o, 1.5)
    # body
    bx, by = 34, 40
    if pose == 'eating':
        bx, by = 36, 41
    s.ellipse(bx, by, 16 if not duck else 17, 12.5, s.lin([(0, '#ffffff'), (1, '#e7dfd4' if not duck else '#f3e2b0')]), o, 1.6)
    # wing
    s.path('M%s,%s Q%s,%s %s,%s Q%s,%s %s,%s Z' % (fmt(bx - 6), fmt(by - 3), fmt(bx + 6), fmt(by - 7), fmt(bx + 12), fmt(by + 1),
                                                  fmt(bx + 2), fmt(by + 8), fmt(bx - 6), fmt(by - 3)), '#efe7dc', o, 1.2)
    s.path('M%s,%s q4,2 8,1 M%s,%s q4,2 7,0' % (fmt(bx - 1), fmt(by + 1), fmt(bx + 1), fmt(by + 4)), None, '#c9bcae', 1)
    # head
    hx, hy = {'hungry': (21, 29), 'eating': (15, 47), 'ready': (21, 22)}[pose]
    # neck
    s.path('M%s,%s Q%s,%s %s,%s L%s,%s Z' % (fmt(hx + 4), fmt(hy - 4), fmt(hx + 10), fmt(by - 10), fmt(bx - 6), fmt(by - 8), fmt(hx - 3), fmt(hy + 6)), body, o, 1.4)
    s.path('M%s,%s Q%s,%s %s,%s' % (fmt(hx + 5), fmt(hy - 3), fmt(hx + 10), fmt(by - 9), fmt(bx - 5), fmt(by - 7)), None, body, 3)
    hr = 8.5
    s.circle(hx, hy, hr, s.lin([(0, '#ffffff'), (1, '#eee6dc' if not duck else '#f6ead0')]), o, 1.5)
    if duck:
        # flat orange bill
        s.path('M%s,%s Q%s,%s %s,%s Q%s,%s %s,%s Z' % (fmt(hx - 5), fmt(hy), fmt(hx - 15), fmt(hy - 1), fmt(hx - 15), fmt(hy + 3),
                                                      fmt(hx - 11), fmt(hy + 5), fmt(hx - 4), fmt(hy + 4)), '#ff9a1f', '#a8580c', 1.2)
        s.line([(hx - 14, hy + 2), (hx - 6, hy + 2)], '#c9700c', 0.9)
        # a little crest
        s.path('M%s,%s q2,-6 6,-5' % (fmt(hx - 1), fmt(hy - hr + 1)), None, o, 1.3)
    else:
        for k, (dx, dy, r) in enumerate(((-3, -8, 3), (0.5, -9.5, 3.4), (4, -8, 3))):
            s.circle(hx + dx, hy + dy, r, '#e8392b', '#8f1a10', 1)
        s.path('M%s,%s l-7,2.5 l7,2.5 Z' % (fmt(hx - 6), fmt(hy - 1)), '#ffb52a', '#a8580c', 1)
        s.path('M%s,%s q-1,5 2,6 q2,-2 0,-6 Z' % (fmt(hx - 5), fmt(hy + 4)), '#e8392b', '#8f1a10', 0.8)
    eye(s, hx - 2, hy - 2.5, pose, 1.8)
    if pose != 'hungry':
        blush(s, hx + 2, hy + 3, 2.2)
    if pose == 'eating':
        grains(s, hx - 10, gy - 1)
    if pose == 'ready':
        if duck:
            # a shed feather on the ground
            s.path('M6,58 Q10,46 22,42 Q18,54 6,58 Z', '#ffffff', o, 1.2)
            s.line([(6, 58), (19, 45)], '#c9bcae', 1)
        else:
            s.ellipse(52, 55, 6, 7.5, s.rad([(0, '#fffaf0'), (1, '#e8d3b0')], 0.35, 0.3, 0.8), '#a88a5a', 1.3)
            s.circle(50, 52, 1.6, '#ffffff', op=0.8)
        sparkles(s, [(8, 16, 4), (40, 10, 3)])
    if pose == 'hungry':
        # an empty thought: the feed it wants
        s.circle(40, 10, 7, '#ffffff', '#8aa0ad', 1.2)
        s.circle(33, 18, 2, '#ffffff', '#8aa0ad', 1)
        grains(s, 42, 10, '#f2cf5b', 4) if not duck else grass_bite(s, 40, 14)
    s.save(sid)


# ---- cow ---------------------------------------------------------------------------------------
def cow(sid, pose):
    s = SVG(128, 104)
    gy = 100
    shadow(s, 68, gy, 44, 8)
    white, o = '#ffffff', '#5a4a44'
    # far legs
    for x in (54, 98):
        leg(s, x, 68, gy - 3, 11, '#e3ddd6', '#5a4a44')
    # tail
    s.path('M110,54 Q122,66 118,84', None, o, 2.5)
    s.path('M110,54 Q122,66 118,84', None, white, 1.2)
    s.ellipse(118, 86, 3, 5, '#3a302a')
    # udder
    s.ellipse(88, 84, 10, 6, '#ffb0c0', '#b0607a', 1.2)
    # body
    s.path(smooth_closed([(38, 46), (70, 40), (108, 44), (118, 64), (106, 84), (60, 86), (36, 78)]), s.lin([(0, '#ffffff'), (1, '#e6e0da')]), o, 2)
    # patches
    s.path(blob(76, 56, 12, 9, 7, 0.2, 3, bumps=False), '#3a302a')
    s.path(blob(100, 68, 8, 7, 6, 0.2, 5, bumps=False), '#3a302a')
    s.path(blob(54, 70, 7, 5, 6, 0.2, 8, bumps=False), '#3a302a')
    # near legs
    for x in (46, 90):
        leg(s, x, 72, gy, 12, '#ffffff', '#4a3a34')
    # head
    hx, hy = {'hungry': (30, 52), 'eating': (24, 78), 'ready': (30, 42)}[pose]
    s.path('M%s,%s Q%s,%s %s,%s L%s,%s Z' % (fmt(hx + 4), fmt(hy - 10), fmt(hx + 16), fmt(hy - 10), fmt(44), fmt(48), fmt(hx + 2), fmt(hy + 10)), white, o, 1.6)
    s.path('M%s,%s L%s,%s' % (fmt(hx + 8), fmt(hy - 6), fmt(44), fmt(52)), None, white, 6)
    # horns and ears
    s.path('M%s,%s q-4,-8 0,-12 q1,6 4,9 Z' % (fmt(hx - 6), fmt(hy - 12)), '#fff3d6', '#8a7a5a', 1.2)
    s.path('M%s,%s q4,-8 0,-12 q-1,6 -4,9 Z' % (fmt(hx + 8), fmt(hy - 12)), '#fff3d6', '#8a7a5a', 1.2)
    s.ellipse(hx - 14, hy - 7, 7, 3.5, '#ffffff', o, 1.4, rot=20)
    s.ellipse(hx + 15, hy - 8, 7, 3.5, '#ffffff', o, 1.4, rot=-20)
    s.ellipse(hx - 13, hy - 7, 4, 1.6, '#ffb0c0', rot=20)
    s.path(smooth_closed([(hx - 11, hy - 12), (hx + 11, hy - 12), (hx + 12, hy + 4), (hx + 7, hy + 14), (hx - 7, hy + 14), (hx - 12, hy + 4)]), s.lin([(0, '#ffffff'), (1, '#eee8e2')]), o, 1.8)
    s.path(blob(hx + 5, hy - 8, 5, 4, 6, 0.2, 2, bumps=False), '#3a302a')
    # muzzle
    s.ellipse(hx, hy + 10, 10, 6.5, '#ffc2cc', '#b0607a', 1.4)
    s.ellipse(hx - 4, hy + 10, 1.6, 2.2, '#8a4a5a')
    s.ellipse(hx + 4, hy + 10, 1.6, 2.2, '#8a4a5a')
    eye(s, hx - 5, hy - 2, pose, 2.4)
    eye(s, hx + 5, hy - 2, pose, 2.4)
    if pose != 'hungry':
        blush(s, hx - 9, hy + 4)
        blush(s, hx + 9, hy + 4)
    if pose == 'eating':
        grass_bite(s, hx - 2, gy)
        grass_bite(s, hx + 12, gy - 1)
    if pose == 'ready':
        # a full pail of milk
        cylinder(s, 14, gy - 2, 9, 3.5, 16, '#c9d1d6', '#55616b', top_col='#ffffff')
        s.path('M5,%s Q14,%s 23,%s' % (fmt(gy - 18), fmt(gy - 32), fmt(gy - 18)), None, '#55616b', 1.5)
        sparkles(s, [(60, 14, 5), (100, 22, 4)])
    if pose == 'hungry':
        s.circle(66, 16, 10, '#ffffff', '#8aa0ad', 1.3)
        s.circle(54, 28, 3, '#ffffff', '#8aa0ad', 1.1)
        grass_bite(s, 66, 21)
    s.save(sid)


# ---- pig ---------------------------------------------------------------------------------------
def pig(sid, pose):
    s = SVG(96, 80)
    gy = 76
    shadow(s, 52, gy, 32, 6)
    pink, pd, o = '#ffb3c1', '#f08aa0', '#a8506a'
    for x in (44, 74):
        leg(s, x, 60, gy - 2, 9, pd, '#a8506a')
    s.path('M82,46 q10,-4 8,4 q-2,6 4,4', None, o, 2)
    s.ellipse(56, 52, 30, 20, s.lin([(0, '#ffc8d2'), (1, pd)]), o, 2)
    s.ellipse(50, 44, 14, 6, '#ffffff', op=0.35)
    for x in (38, 66):
        leg(s, x, 62, gy, 10, pink, '#a8506a')
    hx, hy = {'hungry': (26, 48), 'eating': (22, 60), 'ready': (26, 40)}[pose]
    s.path('M%s,%s q-8,-10 2,-14 q2,6 6,10 Z' % (fmt(hx - 8), fmt(hy - 8)), pd, o, 1.3)
    s.path('M%s,%s q8,-10 -2,-14 q-2,6 -6,10 Z' % (fmt(hx + 10), fmt(hy - 8)), pd, o, 1.3)
    s.circle(hx, hy, 14, s.lin([(0, '#ffc8d2'), (1, pink)]), o, 1.8)
    s.ellipse(hx - 2, hy + 6, 8, 5.5, '#ff9fb2', o, 1.4)
    s.ellipse(hx - 5, hy + 6, 1.5, 2, '#a8506a')
    s.ellipse(hx + 1, hy + 6, 1.5, 2, '#a8506a')
    eye(s, hx - 7, hy - 3, pose, 2)
    eye(s, hx + 5, hy - 3, pose, 2)
    if pose != 'hungry':
        blush(s, hx - 11, hy + 2)
        blush(s, hx + 10, hy + 2)
    if pose == 'eating':
        for k in range(5):
            s.circle(hx - 14 + k * 4, gy - 2 - (k % 2) * 1.5, 2, ['#c9d96a', '#e8a33b', '#f2cf5b'][k % 3], '#7a6a2a', 0.6)
    if pose == 'ready':
        heart(s, 56, 14, 6)
        sparkles(s, [(76, 12, 4), (40, 10, 3)])
    if pose == 'hungry':
        s.circle(56, 12, 9, '#ffffff', '#8aa0ad', 1.2)
        s.circle(46, 22, 2.5, '#ffffff', '#8aa0ad', 1)
        s.circle(53, 12, 3, '#c9d96a', '#7a6a2a', 0.8)
        s.circle(59, 13, 3, '#e8a33b', '#7a6a2a', 0.8)
    s.save(sid)


# ---- sheep -------------------------------------------------------------------------------------
def sheep(sid, pose):
    s = SVG(96, 80)
    gy = 76
    shadow(s, 52, gy, 32, 6)
    dark, o = '#4a3f3a', '#2a201c'
    for x in (46, 74):
        leg(s, x, 54, gy - 2, 6, '#5a4f4a', '#2a201c')
    fluff = 1.15 if pose == 'ready' else 1.0
    s.path(blob(58, 44, 28 * fluff, 19 * fluff, 11, 0.06, 4), s.rad([(0, '#ffffff'), (0.7, '#f4f1ea'), (1, '#d9d2c4')], 0.4, 0.3, 0.7), '#a89e8c', 1.8)
    for (x, y) in ((48, 36), (62, 34), (72, 44), (56, 48), (44, 48)):
        s.path('M%s,%s q3,-4 6,0' % (fmt(x), fmt(y)), None, '#d9d2c4', 1.3)
    for x in (38, 64):
        leg(s, x, 58, gy, 7, dark, '#2a201c')
    hx, hy = {'hungry': (28, 42), 'eating': (22, 60), 'ready': (28, 33)}[pose]
    s.ellipse(hx - 12, hy - 3, 7, 3.5, dark, o, 1.2, rot=25)
    s.ellipse(hx + 11, hy - 4, 7, 3.5, dark, o, 1.2, rot=-25)
    s.ellipse(hx, hy + 1, 10, 12.5, s.lin([(0, '#6a5f5a'), (1, dark)]), o, 1.5)
    s.path(blob(hx + 1, hy - 10, 9, 5, 7, 0.1, 2), '#ffffff', '#a89e8c', 1.3)
    s.ellipse(hx - 3, hy + 8, 1.3, 1, '#1a1410')
    s.ellipse(hx + 3, hy + 8, 1.3, 1, '#1a1410')
    if pose == 'hungry':
        for (x,) in ((hx - 4,), (hx + 4,)):
            s.circle(x, hy - 1, 2.6, '#ffffff')
            s.circle(x, hy - 0.5, 1.5, '#1a1410')
        s.line([(hx - 7, hy - 5), (hx - 2, hy - 6.5)], '#ffffff', 1.1)
        s.line([(hx + 2, hy - 6.5), (hx + 7, hy - 5)], '#ffffff', 1.1)
    else:
        for x in (hx - 4, hx + 4):
            if pose == 'ready':
                s.path('M%s,%s q2,-3 4,0' % (fmt(x - 2), fmt(hy)), None, '#ffffff', 1.5)
            else:
                s.path('M%s,%s q2,2 4,0' % (fmt(x - 2), fmt(hy - 1)), None, '#ffffff', 1.5)
        blush(s, hx - 7, hy + 4, 2)
        blush(s, hx + 7, hy + 4, 2)
    if pose == 'eating':
        grass_bite(s, hx - 2, gy)
        grass_bite(s, hx + 8, gy - 1)
    if pose == 'ready':
        sparkles(s, [(60, 8, 5), (84, 20, 4), (40, 12, 3)])
    if pose == 'hungry':
        s.circle(64, 10, 9, '#ffffff', '#8aa0ad', 1.2)
        s.circle(54, 20, 2.5, '#ffffff', '#8aa0ad', 1)
        grass_bite(s, 64, 15)
    s.save(sid)


# ---- goat --------------------------------------------------------------------------------------
def goat(sid, pose):
    s = SVG(96, 88)
    gy = 84
    shadow(s, 52, gy, 30, 6)
    body, bd, o = '#f4ead8', '#d9c8a8', '#7a6a4a'
    for x in (46, 74):
        leg(s, x, 56, gy - 2, 6, bd, '#4a3a2a')
    s.path('M80,40 q6,-8 10,-6 q-2,6 -8,9 Z', body, o, 1.2)
    s.path(smooth_closed([(36, 46), (58, 38), (82, 40), (86, 56), (74, 64), (44, 64), (34, 58)]), s.lin([(0, '#fffaf0'), (1, bd)]), o, 1.8)
    s.path(blob(62, 48, 8, 6, 6, 0.2, 7, bumps=False), '#c9a878', op=0.8)
    for x in (40, 64):
        leg(s, x, 58, gy, 7, body, '#4a3a2a')
    hx, hy = {'hungry': (28, 42), 'eating': (22, 64), 'ready': (28, 32)}[pose]
    s.path('M%s,%s L%s,%s L%s,%s Z' % (fmt(hx + 2), fmt(hy - 6), fmt(44), fmt(44), fmt(hx + 4), fmt(hy + 8)), body, o, 1.3)
    s.line([(hx + 5, hy - 1), (42, 46)], body, 5)
    # horns curving back, ears sideways
    s.path('M%s,%s q2,-12 12,-14 q-7,5 -8,14 Z' % (fmt(hx - 2), fmt(hy - 8)), '#b9a88a', '#6a5a3a', 1.2)
    s.path('M%s,%s q4,-11 13,-11 q-7,4 -9,12 Z' % (fmt(hx + 3), fmt(hy - 8)), '#a8977a', '#6a5a3a', 1.2)
    s.ellipse(hx - 11, hy - 3, 7, 3, body, o, 1.2, rot=15)
    s.ellipse(hx + 11, hy - 4, 6, 3, bd, o, 1.2, rot=-15)
    s.path(smooth_closed([(hx - 8, hy - 9), (hx + 8, hy - 9), (hx + 7, hy + 5), (hx + 3, hy + 12), (hx - 3, hy + 12), (hx - 7, hy + 5)]), s.lin([(0, '#fffaf0'), (1, body)]), o, 1.5)
    s.path('M%s,%s q3,9 6,0 Z' % (fmt(hx - 3), fmt(hy + 11)), '#e0d2b4', o, 1.1)  # beard
    s.ellipse(hx - 2, hy + 8, 1.2, 0.9, '#4a3a2a')
    s.ellipse(hx + 2, hy + 8, 1.2, 0.9, '#4a3a2a')
    eye(s, hx - 4, hy - 2, pose, 1.9)
    eye(s, hx + 4, hy - 2, pose, 1.9)
    if pose != 'hungry':
        blush(s, hx - 6, hy + 4, 2)
        blush(s, hx + 6, hy + 4, 2)
    # bell
    s.circle(hx + 6, hy + 16, 3, P['gold'], P['gold_d'], 1)
    if pose == 'eating':
        grass_bite(s, hx - 3, gy)
        grass_bite(s, hx + 8, gy - 1)
    if pose == 'ready':
        # a wedge of cheese
        s.poly([(6, gy - 2), (22, gy - 2), (22, gy - 12), (6, gy - 6)], '#ffd23f', '#b9820f', 1.2)
        s.poly([(6, gy - 6), (22, gy - 12), (14, gy - 15)], '#ffe47a', '#b9820f', 1.2)
        s.circle(12, gy - 5, 1.5, '#e8b11a')
        s.circle(18, gy - 8, 1.2, '#e8b11a')
        sparkles(s, [(60, 14, 5), (82, 24, 3.5)])
    if pose == 'hungry':
        s.circle(62, 14, 9, '#ffffff', '#8aa0ad', 1.2)
        s.circle(52, 24, 2.5, '#ffffff', '#8aa0ad', 1)
        grass_bite(s, 62, 19)
    s.save(sid)


def main():
    for pose in POSES:
        bird('animals/0_%s' % pose, pose)
        cow('animals/1_%s' % pose, pose)
        pig('animals/2_%s' % pose, pose)
        sheep('animals/3_%s' % pose, pose)
        goat('animals/4_%s' % pose, pose)
        bird('animals/5_%s' % pose, pose, duck=True)


if __name__ == '__main__':
    main()
