"""Buildings, construction sites and construction markers."""
import math
import random
from olvart import *


def pad(s, iso, n, col=None, inset=0.04, rim=True):
    """Ground pad under a building: soft shadow ring plus a light dirt/stone base."""
    col = col or P['path']
    q = diamond(iso, n, inset)
    s.path(rounded_poly(q, 0.22), col, darker(col, 0.3), 1.5)
    s.path(rounded_poly(diamond(iso, n, inset + 0.1), 0.25), lighter(col, 0.15), op=0.6)
    if rim:
        rnd = random.Random(n)
        for _ in range(6 * n):
            t = rnd.random()
            side = rnd.randrange(4)
            e = [(t, 0.06), (t, n - 0.06), (0.06, t), (n - 0.06, t)][side]
            a, b = e[0] * (n if side < 2 else 1), e[1] if side < 2 else e[1] * n
            x, y = iso.p(a, b)
            tuft(s, x, y, P['grass_d'], 0.9)


def walls(s, iso, a0, a1, b0, b1, h, col, o=None, found=True, fcol=None):
    if found:
        box(s, iso, a0 - 0.03, a1 + 0.03, b0 - 0.03, b1 + 0.03, 0, 7, fcol or P['stone'], sw=1.5, top=False)
    return box(s, iso, a0, a1, b0, b1, 6 if found else 0, h, col, stroke=o or P['wall_o'], top=False)


def flower_box_left(s, iso, b, a0, a1, z, col='#ff7aa8'):
    q = face_left(iso, b - 0.03, a0, a1, z - 5, z)
    s.poly(q, P['wood'], P['wood_o'], 1.2)
    for k in range(4):
        t = (k + 0.5) / 4
        x, y = iso.p(a0 + (a1 - a0) * t, b - 0.03, z + 1)
        s.circle(x, y, 3, P['leaf'], P['leaf_o'], 1)
        s.circle(x, y - 1.5, 1.6, col if k % 2 == 0 else '#ffe14d')


def sign_left(s, iso, b, a0, a1, z0, z1, bg, emblem=None):
    """Hanging board on a lit wall with a picture instead of words."""
    q = face_left(iso, b - 0.02, a0, a1, z0, z1)
    s.poly(q, bg, darker(bg, 0.5), 1.5)
    cx = sum(p[0] for p in q) / 4
    cy = sum(p[1] for p in q) / 4
    if emblem:
        emblem(s, cx, cy)
    return cx, cy


def smoke(s, x, y, k=1.0):
    for i, (dx, dy, r) in enumerate(((0, 0, 5), (4, -9, 6.5), (1, -19, 8))):
        s.circle(x + dx * k, y + dy * k, r * k, '#ffffff', '#c9d1d6', 1.2, 0.85 - i * 0.15)


def lamp(s, x, y, h=30):
    s.rect(x - 1.5, y - h, 3, h, '#4b5560', '#2f363d', 1)
    s.circle(x, y - h - 3, 4.5, '#fff2a8', '#b08d2a', 1.2)


# ------------------------------------------------------------------------------------------------
def crop_plot_base(s, iso, soil_only=False):
    """Raised soil bed filling one cell; shared by the empty plot and every crop sprite."""
    h = 6
    box(s, iso, 0.06, 0.94, 0.06, 0.94, 0, h, P['soil_d'], stroke=P['soil_o'], sw=1.5, top=False)
    s.poly(iso.quad(0.06, 0.94, 0.06, 0.94, h), P['soil'], P['soil_o'], 1.5)
    for k in range(1, 5):
        a = 0.06 + 0.88 * k / 5
        s.line([iso.p(a, 0.12, h), iso.p(a, 0.88, h)], P['soil_d'], 3.2, 0.6)
        p0, p1 = iso.p(a + 0.045, 0.12, h), iso.p(a + 0.045, 0.88, h)
        s.line([p0, p1], P['soil_l'], 1.6, 0.55)
    return h


def ct_0():
    s, iso = canvas(1, 200)
    crop_plot_base(s, iso)
    s.autocrop()
    s.save('buildings/ct_0')


def marker(sid, kind):
    """Status bubble floating over a crop plot; its pointer tip is the bottom centre."""
    s = SVG(56, 64)
    x, y = 28, 27
    s.ellipse(x, 61, 8, 2.5, P['shadow'], op=0.15)
    d = 'M%s,%s L%s,%s L%s,%s Z' % (fmt(x - 7), fmt(y + 18), fmt(x), fmt(y + 32), fmt(x + 7), fmt(y + 18))
    s.path(d, '#ffffff', '#8aa0ad', 2)
    s.circle(x, y, 23, s.lin([(0, '#ffffff'), (1, '#e6eef2')]), '#8aa0ad', 2)
    s.path(d.replace('Z', ''), '#ffffff')
    if kind == 'empty':
        # a seed packet with a sprout: tap to plant
        s.rect(x - 11, y - 12, 17, 22, s.lin([(0, '#f7d979'), (1, '#e8b13d')]), '#9a6c16', 1.5, rx=2)
        s.rect(x - 8, y - 5, 11, 10, '#ffffff', '#c99a2e', 1)
        s.ellipse(x - 2.5, y + 1, 3, 2, P['soil'])
        s.path('M%s,%s q0,-4 -3,-6 M%s,%s q1,-4 4,-5' % (fmt(x - 2.5), fmt(y), fmt(x - 2.5), fmt(y - 1)), None, P['leaf_d'], 1.6)
        s.path('M%s,%s q8,-10 14,-6 q-3,8 -14,6 Z' % (fmt(x + 2), fmt(y + 10)), P['leaf_l'], P['leaf_o'], 1.3)
        s.path('M%s,%s q-9,-8 -12,-4 q3,7 12,4 Z' % (fmt(x + 4), fmt(y + 11)), P['leaf'], P['leaf_o'], 1.3)
    else:
        # fertilised: a brown compost sack with green sparkles
        sack(s, x - 2, y + 14, 22, 24, '#b98a55')
        s.path('M%s,%s q6,-8 12,-4 q-4,7 -12,4 Z' % (fmt(x - 8), fmt(y + 2)), P['leaf_l'], P['leaf_o'], 1.2)
        for (dx, dy, r) in ((12, -10, 5), (16, 4, 3.5), (-14, -12, 3)):
            s.poly(star_pts(x + dx, y + dy, r, r * 0.35, 4, -90), '#7be05a', '#3f9338', 1)
    s.save(sid)


# ---- small house -------------------------------------------------------------------------------
def small_house(sid, lv2=False):
    s, iso = canvas(2, 400)
    pad(s, iso, 2)
    a0, a1, b0, b1 = 0.3, 1.7, 0.3, 1.55
    h = 46 if not lv2 else 78
    ground_shadow(s, iso, a0, a1, b0, b1)
    wc = P['wall'] if not lv2 else '#fff6e2'
    walls(s, iso, a0, a1, b0, b1, h, wc)
    # walls: plank hint on the shaded face, windows, door
    plank_lines_right(s, iso, a0, b0, b1, 8, h, mix(P['wall_s'], P['wall_o'], 0.25), 9)
    door_right(s, iso, a0, b0 + 0.45, b0 + 0.8, 30, P['wood'])
    window_right(s, iso, a0, b0 + 0.95, b1 - 0.12, 17, 31, shutters='#5aa7d8')
    window_left(s, iso, b0, a0 + 0.2, a0 + 0.6, 18, 33, shutters='#5aa7d8')
    window_left(s, iso, b0, a1 - 0.6, a1 - 0.2, 18, 33, shutters='#5aa7d8')
    flower_box_left(s, iso, b0, a0 + 0.2, a0 + 0.6, 16)
    flower_box_left(s, iso, b0, a1 - 0.6, a1 - 0.2, 16, '#b28cff')
    if lv2:
        plank_lines_left(s, iso, b0, a0, a1, 44, h, P['wall_s'], 1, False)
        s.line([iso.p(a0, b0, 44), iso.p(a1, b0, 44), iso.p(a1, b0, 44)], P['wall_o'], 1.2)
        s.line([iso.p(a0, b0, 44), iso.p(a0, b1, 44)], P['wall_o'], 1.2)
        window_left(s, iso, b0, a0 + 0.3, a0 + 0.65, 52, 68, shutters='#62b34d')
        window_left(s, iso, b0, a1 - 0.65, a1 - 0.3, 52, 68, shutters='#62b34d')
        window_right(s, iso, a0, b0 + 0.45, b0 + 0.8, 52, 68, shutters='#62b34d')
        # porch roof over the door
        pa = [iso.p(a0 - 0.25, b0 + 0.35, 36), iso.p(a0 - 0.25, b0 + 0.9, 36), iso.p(a0, b0 + 0.9, 42), iso.p(a0, b0 + 0.35, 42)]
        for bb in (b0 + 0.38, b0 + 0.87):
            s.line([iso.p(a0 - 0.22, bb, 0), iso.p(a0 - 0.22, bb, 36)], P['wood_o'], 3.5)
            s.line([iso.p(a0 - 0.22, bb, 0), iso.p(a0 - 0.22, bb, 36)], '#ffffff', 2)
        s.poly(pa, P['roof_g'], P['roof_g_o'], 1.5)
        roof = P['roof_g']
    else:
        roof = P['roof_r']
    chimney(s, iso, a1 - 0.45, b1 - 0.5, h + 10, h + 48)
    gable_roof_a(s, iso, a0, a1, b0, b1, h, 40, roof, 0.14)
    if lv2:
        # dormer window on the lit roof plane
        am = a0 + 0.7
        zb = h + 10
        box(s, iso, am - 0.22, am + 0.22, b0 + 0.22, b0 + 0.5, zb, zb + 18, '#fff6e2', stroke=P['wall_o'], top=False)
        window_left(s, iso, b0 + 0.22, am - 0.13, am + 0.13, zb + 3, zb + 14)
        gable_roof_b(s, iso, am - 0.22, am + 0.22, b0 + 0.22, b0 + 0.55, zb + 18, 12, roof, 0.06, tiles=False)
    # front path and mailbox
    x, y = iso.p(0.12, 0.95)
    s.ellipse(x, y, 10, 4, P['path_l'], P['path_d'], 1)
    bush(s, *iso.p(0.2, 1.75), 14, 11, P['leaf'], 5, '#ff8fb1')
    bush(s, *iso.p(1.75, 0.2), 13, 10, P['leaf_d'], 6)
    s.autocrop()
    s.save(sid)


# ---- factories ---------------------------------------------------------------------------------
def wheat_emblem(s, cx, cy):
    s.line([(cx, cy + 7), (cx, cy - 6)], '#a37a22', 1.5)
    for k in range(3):
        for sgn in (-1, 1):
            s.ellipse(cx + sgn * 2.6, cy - 4 + k * 4, 2.2, 1.3, '#f2cf5b', '#a37a22', 0.8, rot=sgn * 35)
    s.ellipse(cx, cy - 8, 1.6, 2.4, '#f2cf5b', '#a37a22', 0.8)


def feed_mill():
    s, iso = canvas(3, 500)
    pad(s, iso, 3)
    a0, a1, b0, b1 = 0.35, 2.15, 0.35, 1.75
    h = 64
    ground_shadow(s, iso, a0, a1, b0, b2 := 2.7)
    # tall hopper tower at the back right
    ta0, ta1, tb0, tb1 = 1.55, 2.35, 1.85, 2.6
    box(s, iso, ta0, ta1, tb0, tb1, 0, 120, '#d7a468', stroke=P['wood_o'], top=False)
    plank_lines_left(s, iso, tb0, ta0, ta1, 2, 120, P['wood_d'], 8, False)
    window_left(s, iso, tb0, ta0 + 0.25, ta0 + 0.55, 92, 106)
    gable_roof_b(s, iso, ta0, ta1, tb0, tb1, 120, 28, P['roof_b'], 0.1)
    # main building
    walls(s, iso, a0, a1, b0, b1, h, '#e8b16e', P['wood_o'])
    plank_lines_left(s, iso, b0, a0, a1, 8, h, P['wood_d'], 14)
    plank_lines_right(s, iso, a0, b0, b1, 8, h, darker(P['wood_d'], 0.1), 11)
    # white trim corners
    for (a, b) in ((a0, b0), (a1, b0), (a0, b1)):
        s.line([iso.p(a, b, 7), iso.p(a, b, h)], '#ffffff', 4)
    # big barn door (shaded face) and windows
    q = face_right(iso, a0 - 0.003, b0 + 0.35, b0 + 1.05, 7, 46)
    s.poly(q, '#c0563f', '#7f2a22', 1.8)
    s.line([q[0], q[2]], '#ffffff', 2.5)
    s.line([q[1], q[3]], '#ffffff', 2.5)
    s.poly(q, None, '#ffffff', 2.5)
    window_left(s, iso, b0, a0 + 0.3, a0 + 0.65, 30, 46)
    window_left(s, iso, b0, a0 + 1.15, a0 + 1.5, 30, 46)
    sign_left(s, iso, b0, a0 + 0.75, a0 + 1.05, 48, 60, '#fbe9c2', wheat_emblem)
    # conveyor chute from the tower to the roof
    s.poly([iso.p(1.6, 1.85, 104), iso.p(1.6, 1.95, 108), iso.p(1.3, 1.55, 80), iso.p(1.3, 1.45, 76)], P['metal'], P['metal_o'], 1.5)
    gable_roof_a(s, iso, a0, a1, b0, b1, h, 44, P['roof_r'], 0.14)
    # sacks and a barrel out front
    for (a, b) in ((0.2, 1.95), (0.35, 2.2), (0.18, 2.35)):
        sack(s, *iso.p(a, b), 16, 18)
    x, y = iso.p(2.5, 0.25)
    cylinder(s, x, y, 9, 4, 18, '#b07a42')
    s.autocrop()
    s.save('buildings/ct_2')


def silo():
    s, iso = canvas(2, 500)
    pad(s, iso, 2, P['stone_l'])
    ground_shadow(s, iso, 0.4, 1.6, 0.4, 1.6)
    # little shed at the front-left
    box(s, iso, 0.2, 0.75, 0.2, 0.95, 0, 26, '#e9c089', stroke=P['wood_o'], top=False)
    door_right(s, iso, 0.2, 0.4, 0.75, 20, P['roof_r_d'], arch=False)
    # the silo: tall cylinder with bands and a dome
    cx, cy = iso.p(1.15, 1.15)
    cylinder(s, cx, cy, 46, 23, 130, '#d8dee3', '#6c7882', top=False)
    for k in range(1, 6):
        z = k * 22
        s.path('M%s,%s A46,23 0 0 0 %s,%s' % (fmt(cx - 46), fmt(cy - z), fmt(cx + 46), fmt(cy - z)), None, '#9aa6ae', 1.5)
    # ladder
    for k in range(10):
        s.line([(cx + 18, cy + 19 - k * 13), (cx + 27, cy + 17 - k * 13)], '#6c7882', 1.5)
    s.line([(cx + 18, cy + 22), (cx + 18, cy - 112)], '#6c7882', 2)
    s.line([(cx + 27, cy + 19), (cx + 27, cy - 114)], '#6c7882', 2)
    # red band and dome
    s.path('M%s,%s A46,23 0 0 0 %s,%s L%s,%s A46,23 0 0 1 %s,%s Z' % (
        fmt(cx - 46), fmt(cy - 118), fmt(cx + 46), fmt(cy - 118), fmt(cx + 46), fmt(cy - 130), fmt(cx - 46), fmt(cy - 130)),
        s.lin([(0, P['roof_r_l']), (0.4, P['roof_r']), (1, P['roof_r_d'])], 0, 0, 1, 0), P['roof_r_o'], 1.5)
    d = 'M%s,%s A46,23 0 0 0 %s,%s Q%s,%s %s,%s Q%s,%s %s,%s Z' % (
        fmt(cx - 48), fmt(cy - 130), fmt(cx + 48), fmt(cy - 130), fmt(cx + 46), fmt(cy - 170), fmt(cx), fmt(cy - 176),
        fmt(cx - 46), fmt(cy - 170), fmt(cx - 48), fmt(cy - 130))
    s.path(d, s.rad([(0, '#ffffff'), (0.5, '#dfe5ea'), (1, '#a9b4bc')], 0.35, 0.3, 0.8), '#6c7882', 2)
    s.ellipse(cx, cy - 176, 6, 3, '#c9d1d6', '#6c7882', 1.5)
    s.path('M%s,%s Q%s,%s %s,%s' % (fmt(cx - 30), fmt(cy - 140), fmt(cx - 24), fmt(cy - 162), fmt(cx - 8), fmt(cy - 170)), None, '#ffffff', 3, 0.8)
    # shed roof last (in front of the silo)
    gable_roof_a(s, iso, 0.2, 0.75, 0.2, 0.95, 26, 18, P['roof_r'], 0.08, tiles=False)
    s.autocrop()
    s.save('buildings/ct_3')


def composter():
    s, iso = canvas(2, 300)
    pad(s, iso, 2, '#cfa672')
    ground_shadow(s, iso, 0.25, 1.75, 0.25, 1.75)
    # three slatted bins, back to front
    bins = [(1.0, 1.7, 0.3, 1.0), (0.3, 1.0, 1.0, 1.7), (0.3, 1.0, 0.3, 1.0)]
    for k, (a0, a1, b0, b1) in enumerate(sorted(bins, key=lambda q: -(q[0] + q[2]))):
        hh = 30
        # back walls (inside) visible through the open top
        s.poly(face_left(iso, b1, a0, a1, 0, hh), P['wood_d'], P['wood_o'], 1.4)
        s.poly(face_right(iso, a1, b0, b1, 0, hh), darker(P['wood_d'], 0.1), P['wood_o'], 1.4)
        # compost heap
        top = iso.p((a0 + a1) / 2, (b0 + b1) / 2, hh - 4)
        s.path(blob(top[0], top[1], 32, 12, 9, 0.15, k + 3), s.lin([(0, '#7a5a3a'), (1, '#4e3622')]), '#3a2818', 1.5)
        rnd = random.Random(k)
        for _ in range(5):
            x, y = top[0] + rnd.uniform(-20, 20), top[1] + rnd.uniform(-6, 4)
            s.ellipse(x, y, 3, 1.6, rnd.choice(['#7ab648', '#e8a33b', '#a6c95a']), rot=rnd.uniform(-30, 30))
        # front slats
        for z in range(0, hh, 8):
            s.poly(face_left(iso, b0, a0, a1, z, z + 6), s.lin([(0, P['wood_l']), (1, P['wood'])]), P['wood_o'], 1.3)
            s.poly(face_right(iso, a0, b0, b1, z, z + 6), darker(P['wood'], 0.18), P['wood_o'], 1.3)
        for (a, b) in ((a0, b0), (a1, b0), (a0, b1)):
            s.line([iso.p(a, b, 0), iso.p(a, b, hh + 3)], P['wood_o'], 4.5)
            s.line([iso.p(a, b, 0), iso.p(a, b, hh + 3)], P['wood_l'], 2.5)
    # pitchfork and a bucket of peelings
    x, y = iso.p(1.5, 0.2)
    cylinder(s, x, y, 8, 3.5, 12, P['metal'], P['metal_o'], top_col='#e8a33b')
    x, y = iso.p(0.15, 1.6)
    s.line([(x, y), (x + 6, y - 40)], '#9c6434', 2.5)
    for k in (-3, 0, 3):
        s.line([(x + 6 + k, y - 40), (x + 7 + k * 1.1, y - 52)], P['metal_o'], 1.5)
    s.line([(x + 2, y - 40), (x + 10, y - 40)], P['metal_o'], 1.5)
    # a few flies' worth of charm: butterflies instead
    s.ellipse(*iso.p(1.3, 1.5, 60), 3, 2, '#ffd23f')
    s.autocrop()
    s.save('buildings/ct_4')


def bread_emblem(s, cx, cy):
    s.path('M%s,%s q6,-10 12,0 q-6,5 -12,0 Z' % (fmt(cx - 6), fmt(cy + 2)), '#e0a04a', '#8a5518', 1)
    for k in (-3, 0, 3):
        s.line([(cx + k - 1, cy - 1), (cx + k + 1, cy - 4)], '#8a5518', 0.9)


def bread_oven():
    s, iso = canvas(2, 400)
    pad(s, iso, 2)
    a0, a1, b0, b1 = 0.35, 1.65, 0.3, 1.5
    h = 44
    ground_shadow(s, iso, a0, a1, b0, b1)
    walls(s, iso, a0, a1, b0, b1, h, '#fbe3b8', P['wall_o'])
    brick_lines_left(s, iso, b0, a0, a1, 7, 16, P['brick_d'], 2)
    # brick dome oven built into the shaded face
    cx, cy = iso.p(a0 - 0.05, (b0 + b1) / 2)
    d = 'M%s,%s Q%s,%s %s,%s Q%s,%s %s,%s Z' % (fmt(cx - 30), fmt(cy + 12), fmt(cx - 30), fmt(cy - 36), fmt(cx), fmt(cy - 38),
                                               fmt(cx + 30), fmt(cy - 36), fmt(cx + 30), fmt(cy - 12))
    s.path(d, s.rad([(0, '#f08a5a'), (1, '#b2573a')], 0.35, 0.3, 0.8), '#7a3322', 2)
    for k in range(4):
        y = cy - 6 - k * 8
        s.line([(cx - 27 + k * 2, y + 8), (cx + 27 - k * 2, y - 5)], '#9e4a30', 1, 0.7)
    s.path('M%s,%s Q%s,%s %s,%s Z' % (fmt(cx - 14), fmt(cy + 4), fmt(cx), fmt(cy - 30), fmt(cx + 14), fmt(cy - 8)), '#3a1e14', '#7a3322', 1.5)
    s.path('M%s,%s Q%s,%s %s,%s Z' % (fmt(cx - 10), fmt(cy + 1), fmt(cx), fmt(cy - 14), fmt(cx + 10), fmt(cy - 6)), s.rad([(0, '#fff3a0'), (0.6, '#ffa629'), (1, '#e8493a')], 0.5, 0.8, 0.7))
    door_left(s, iso, b0, a0 + 0.75, a0 + 1.05, 30, P['wood'])
    window_left(s, iso, b0, a0 + 0.18, a0 + 0.58, 20, 34, shutters='#e85a43')
    sign_left(s, iso, b0, a0 + 0.7, a0 + 1.1, 35, 43, '#fff3d6', bread_emblem)
    chimney(s, iso, a0 + 0.1, b1 - 0.4, h, h + 62, P['brick'])
    gable_roof_b(s, iso, a0, a1, b0, b1, h, 34, P['roof_o'], 0.14)
    smoke(s, *iso.p(a0 + 0.19, b1 - 0.31, h + 74))
    # awning over the door
    aw = [iso.p(a0 + 0.65, b0 - 0.25, 36), iso.p(a0 + 1.15, b0 - 0.25, 36), iso.p(a0 + 1.15, b0, 44), iso.p(a0 + 0.65, b0, 44)]
    s.poly(aw, '#ffffff', '#b93e2f', 1.3)
    for k in range(3):
        t0, t1 = k / 3, (k + 0.5) / 3
        q = [iso.p(a0 + 0.65 + 0.5 * t0, b0 - 0.25, 36), iso.p(a0 + 0.65 + 0.5 * t1, b0 - 0.25, 36),
             iso.p(a0 + 0.65 + 0.5 * t1, b0, 44), iso.p(a0 + 0.65 + 0.5 * t0, b0, 44)]
        s.poly(q, P['roof_r'])
    # bread cart
    crate(s, iso, 0.12, 1.75, 0, 0.25, '#d9a064', 12)
    for k in range(3):
        x, y = iso.p(0.24 + k * 0.05, 1.87, 13)
        s.ellipse(x, y, 5, 3, '#e0a04a', '#8a5518', 1)
    s.autocrop()
    s.save('buildings/ct_5')


def grill():
    s, iso = canvas(2, 300)
    pad(s, iso, 2, P['stone_l'])
    ground_shadow(s, iso, 0.3, 1.75, 0.3, 1.7)
    # wooden cook hut at the back
    a0, a1, b0, b1 = 1.1, 1.75, 0.35, 1.65
    walls(s, iso, a0, a1, b0, b1, 44, P['wood_l'], P['wood_o'])
    plank_lines_left(s, iso, b0, a0, a1, 8, 44, P['wood_d'], 4, False)
    plank_lines_right(s, iso, a0, b0, b1, 8, 44, P['wood_d'], 4, False)
    window_left(s, iso, b0, a0 + 0.15, a0 + 0.5, 20, 34)
    hip_roof(s, iso, a0, a1, b0, b1, 44, 26, P['roof_r'], 0.1)
    # back awning pole, then the striped awning sloping towards the front
    s.line([iso.p(0.55, b1, 0), iso.p(0.55, b1, 34)], P['wood_o'], 4.5)
    s.line([iso.p(0.55, b1, 0), iso.p(0.55, b1, 34)], P['wood_l'], 2.5)
    n = 8
    for k in range(n):
        t0, t1 = k / n, (k + 1) / n
        bb0, bb1 = b0 + (b1 - b0) * t0, b0 + (b1 - b0) * t1
        col = '#e85a43' if k % 2 == 0 else '#ffffff'
        s.poly([iso.p(a0, bb0, 42), iso.p(a0, bb1, 42), iso.p(0.55, bb1, 32), iso.p(0.55, bb0, 32)], darker(col, 0.1))
        x, y = iso.p(0.55, (bb0 + bb1) / 2, 32)
        s.circle(x, y + 1, 5.5, darker(col, 0.1), '#7f2a22', 1)
    s.poly([iso.p(a0, b0, 42), iso.p(a0, b1, 42), iso.p(0.55, b1, 32), iso.p(0.55, b0, 32)], None, '#7f2a22', 1.6)
    # stone grill with glowing coals, skewers and a drumstick
    ga0, ga1, gb0, gb1 = 0.35, 0.9, 0.55, 1.35
    box(s, iso, ga0, ga1, gb0, gb1, 0, 22, '#b9b2a6', stroke=P['stone_o'])
    brick_lines_left(s, iso, gb0, ga0, ga1, 0, 22, P['stone_d'], 3)
    s.poly(iso.quad(ga0 + 0.06, ga1 - 0.06, gb0 + 0.06, gb1 - 0.06, 22), '#3a2a22')
    for k in range(7):
        x, y = iso.p(ga0 + 0.12 + (k % 3) * 0.14, gb0 + 0.12 + k * 0.09, 22)
        s.circle(x, y, 3, '#ff8a2a', op=0.9)
    for k in range(6):
        a = ga0 + 0.1 + k * (ga1 - ga0 - 0.2) / 5
        s.line([iso.p(a, gb0 + 0.08, 23), iso.p(a, gb1 - 0.08, 23)], '#9aa6ae', 1.2)
    for k, (a, b) in enumerate(((0.62, 0.72), (0.6, 0.98), (0.62, 1.22))):
        x, y = iso.p(a, b, 24)
        if k == 1:
            s.ellipse(x, y - 2, 9, 5.5, '#c4692e', '#5e2a16', 1.2, rot=-20)
            s.line([(x + 7, y - 5), (x + 13, y - 9)], '#fff3d6', 3)
            continue
        s.line([(x - 12, y + 6), (x + 12, y - 6)], '#d9c39a', 1.5)
        for j in range(3):
            s.circle(x - 7 + j * 7, y + 3.5 - j * 3.5, 3.4, ['#b5502c', '#8fc14a', '#e8493a'][j], '#5e2a16', 1)
    smoke(s, *iso.p(0.62, 0.95, 40), 0.9)
    s.line([iso.p(0.55, b0, 0), iso.p(0.55, b0, 34)], P['wood_o'], 4.5)
    s.line([iso.p(0.55, b0, 0), iso.p(0.55, b0, 34)], P['wood_l'], 2.5)
    # stools and a sauce barrel
    for (a, b) in ((0.2, 1.6), (0.55, 1.75)):
        x, y = iso.p(a, b)
        cylinder(s, x, y, 7, 3, 12, P['wood'])
    x, y = iso.p(1.85, 0.2)
    cylinder(s, x, y, 9, 4, 18, '#b07a42')
    s.autocrop()
    s.save('buildings/ct_6')


def cake_emblem(s, cx, cy):
    s.rect(cx - 6, cy - 2, 12, 7, '#ffd6e5', '#b0457a', 1)
    s.rect(cx - 6, cy - 3, 12, 3, '#ffffff')
    s.circle(cx, cy - 5, 2, '#e8493a')


def cake_oven():
    s, iso = canvas(2, 400)
    pad(s, iso, 2)
    a0, a1, b0, b1 = 0.3, 1.65, 0.3, 1.55
    h = 48
    ground_shadow(s, iso, a0, a1, b0, b1)
    walls(s, iso, a0, a1, b0, b1, h, '#ffe4ee', '#b27a90')
    # candy stripes on the foundation line
    for k in range(8):
        a = a0 + (a1 - a0) * k / 8
        s.poly(face_left(iso, b0, a, a + (a1 - a0) / 16, 7, 12), '#ff86b0')
    door_right(s, iso, a0, b0 + 0.4, b0 + 0.78, 32, '#ff86b0')
    window_right(s, iso, a0, b0 + 0.92, b1 - 0.12, 18, 32)
    # round bakery windows on the lit face
    for a in (a0 + 0.35, a1 - 0.35):
        x, y = iso.p(a, b0, 28)
        s.ellipse(x, y, 12, 12, '#ffffff', '#b27a90', 1.5)
        s.ellipse(x, y, 9, 9, s.lin([(0, P['glass']), (1, P['glass_d'])]), '#b27a90', 1)
        s.line([(x - 9, y), (x + 9, y)], '#ffffff', 1.5)
    sign_left(s, iso, b0, a0 + 0.55, a0 + 0.85, 36, 46, '#ffffff', cake_emblem)
    gable_roof_a(s, iso, a0, a1, b0, b1, h, 38, '#f07aa6', 0.14)
    # a giant cake on the ridge as the shop's landmark
    cx, cy = iso.p(a0 + 0.75, (b0 + b1) / 2, h + 40)
    cylinder(s, cx, cy + 6, 22, 9, 18, '#f6c58e', '#8a5518', top=False)
    s.path('M%s,%s A22,9 0 0 0 %s,%s' % (fmt(cx - 22), fmt(cy - 6), fmt(cx + 22), fmt(cy - 6)), None, '#ffffff', 5)
    cylinder(s, cx, cy - 8, 22, 9, 6, '#ffffff', '#b27a90', top_col='#ffd6e5')
    for k in range(5):
        t = math.pi * (0.1 + k * 0.2)
        s.path('M%s,%s q2,7 4,0' % (fmt(cx - 22 * math.cos(t) - 2), fmt(cy - 8 + 9 * math.sin(t) - 5)), '#ffffff', '#e0b8c6', 0.8)
    s.rect(cx - 1.5, cy - 32, 3, 14, '#7fc6f0', '#3670b0', 1)
    s.ellipse(cx, cy - 34, 2.5, 4, '#ffd23f', '#e8493a', 1)
    s.circle(cx - 10, cy - 16, 3.5, '#e8493a', '#8f2a20', 1)
    s.circle(cx + 11, cy - 15, 3.5, '#e8493a', '#8f2a20', 1)
    bush(s, *iso.p(1.8, 0.3), 12, 10, P['leaf'], 9, '#ff8fb1')
    s.autocrop()
    s.save('buildings/ct_7')


def yarn_emblem(s, cx, cy):
    s.circle(cx, cy, 6, '#b873d6', '#5f3378', 1.2)
    s.path('M%s,%s q4,3 10,-2 M%s,%s q4,4 9,2' % (fmt(cx - 5), fmt(cy - 2), fmt(cx - 4), fmt(cy + 2)), None, '#5f3378', 0.9)


def juice_emblem(s, cx, cy):
    s.circle(cx, cy + 1, 6, '#ffa629', '#b0600c', 1.2)
    s.path('M%s,%s q3,-5 6,-3 q-2,4 -6,3 Z' % (fmt(cx), fmt(cy - 5)), P['leaf'], P['leaf_o'], 0.8)


def candy_emblem(s, cx, cy):
    s.line([(cx, cy + 7), (cx, cy)], '#ffffff', 2)
    s.circle(cx, cy - 2, 6, '#ff86b0', '#b0457a', 1.2)
    s.path('M%s,%s q3,-4 6,0 q-2,3 -5,1' % (fmt(cx - 3), fmt(cy - 2)), None, '#ffffff', 1.4)


def manufactory(sid, roof, wall, emblem, extra):
    s, iso = canvas(3, 500)
    pad(s, iso, 3, P['stone_l'])
    a0, a1, b0, b1 = 0.35, 2.5, 0.35, 2.0
    h = 62
    ground_shadow(s, iso, a0, a1, b0, b1)
    # back annex with a tall brick chimney
    chimney(s, iso, 2.3, 2.2, 0, 150, P['brick'])
    walls(s, iso, a0, a1, b0, b1, h, wall)
    brick_lines_left(s, iso, b0, a0, a1, 7, 14, darker(wall, 0.2), 2)
    # tall factory windows on the lit face
    for k in range(3):
        aa = a0 + 0.3 + k * 0.62
        window_left(s, iso, b0, aa, aa + 0.36, 22, 50)
    # roller door on the shaded face
    q = face_right(iso, a0 - 0.003, b0 + 0.35, b0 + 1.15, 7, 44)
    s.poly(q, s.lin([(0, '#c9d1d6'), (1, '#9aa6ae')]), P['metal_o'], 1.5)
    for k in range(1, 8):
        z = 7 + 37 * k / 8
        s.line([iso.p(a0, b0 + 0.35, z), iso.p(a0, b0 + 1.15, z)], '#7c8891', 1)
    window_right(s, iso, a0, b0 + 1.3, b1 - 0.15, 26, 44)
    sign_left(s, iso, b0, a0 + 0.95, a0 + 1.2, 52, 60, '#ffffff', emblem)
    # sawtooth roof: three teeth along the b axis
    zt = h
    n = 3
    for k in range(n)[::-1]:
        ka0 = a0 + (a1 - a0) * k / n
        ka1 = a0 + (a1 - a0) * (k + 1) / n
        # glazed vertical face looks down-right (towards a0 side of the tooth) - draw slope then glass
        slope = [iso.p(ka0, b0 - 0.1, zt + 30), iso.p(ka0, b1 + 0.1, zt + 30), iso.p(ka1, b1 + 0.1, zt), iso.p(ka1, b0 - 0.1, zt)]
        s.poly(slope, s.lin([(0, lighter(roof, 0.25)), (1, roof)]), darker(roof, 0.55), 1.8)
        glass = [iso.p(ka0, b0 - 0.1, zt), iso.p(ka0, b1 + 0.1, zt), iso.p(ka0, b1 + 0.1, zt + 30), iso.p(ka0, b0 - 0.1, zt + 30)]
        s.poly(glass, s.lin([(0, P['glass']), (1, P['glass_d'])]), darker(roof, 0.55), 1.8)
        for j in range(1, 5):
            bb = b0 - 0.1 + (b1 - b0 + 0.2) * j / 5
            s.line([iso.p(ka0, bb, zt), iso.p(ka0, bb, zt + 30)], '#ffffff', 1.5)
        # end triangle on the lit side
        s.poly([iso.p(ka0, b0 - 0.1, zt), iso.p(ka1, b0 - 0.1, zt), iso.p(ka0, b0 - 0.1, zt + 30)], darker(wall, 0.08), P['wall_o'], 1.5)
    extra(s, iso)
    s.autocrop()
    s.save(sid)


def textile_extra(s, iso):
    for k, col in enumerate(('#b873d6', '#5aa7d8', '#ff86b0')):
        x, y = iso.p(0.2 + k * 0.05, 2.15 + k * 0.25)
        s.ellipse(x, y - 1, 8, 3, '#8a6a4a')
        s.rect(x - 7, y - 18, 14, 17, col, darker(col, 0.5), 1.2, rx=3)
        for j in range(3):
            s.line([(x - 7, y - 14 + j * 5), (x + 7, y - 12 + j * 5)], darker(col, 0.25), 1)
        s.ellipse(x, y - 19, 8, 3, '#c98a4b', '#65401f', 1)
    crate(s, iso, 2.55, 0.15, 0, 0.25)


def juice_extra(s, iso):
    # two juice tanks beside the shaded face
    for k, col in enumerate(('#ffa629', '#ffd23f')):
        x, y = iso.p(0.15 + k * 0.02, 2.2 + k * 0.45)
        cylinder(s, x, y, 15, 7, 44, '#d8dee3', '#6c7882', top_col='#eef2f4')
        s.path('M%s,%s A15,7 0 0 0 %s,%s L%s,%s A15,7 0 0 1 %s,%s Z' % (
            fmt(x - 15), fmt(y - 10), fmt(x + 15), fmt(y - 10), fmt(x + 15), fmt(y - 28), fmt(x - 15), fmt(y - 28)),
            s.lin([(0, lighter(col, .3)), (1, darker(col, .2))], 0, 0, 1, 0), darker(col, .5), 1.2)
        s.circle(x - 2, y - 19, 5, '#ffffff', op=0.5)
    x, y = iso.p(2.6, 0.2)
    for k in range(3):
        s.circle(x - 8 + k * 8, y - 5 - (k % 2) * 5, 6, '#ffa629', '#b0600c', 1.2)
    s.path('M%s,%s q4,-6 8,-3' % (fmt(x), fmt(y - 16)), None, P['leaf_o'], 2)


def sweets_extra(s, iso):
    for k, (col, a, b) in enumerate((('#ff86b0', 0.2, 2.2), ('#5aa7d8', 0.25, 2.6), ('#ffd23f', 2.6, 0.25))):
        x, y = iso.p(a, b)
        s.line([(x, y), (x, y - 34)], '#ffffff', 3.5)
        s.line([(x, y), (x, y - 34)], '#e6e6e6', 1)
        s.circle(x, y - 42, 10, col, darker(col, 0.5), 1.5)
        s.path('M%s,%s q5,-7 10,0 q-3,5 -8,2' % (fmt(x - 5), fmt(y - 42)), None, '#ffffff', 2)


# ---- main house --------------------------------------------------------------------------------
def main_house():
    s, iso = canvas(4, 600)
    pad(s, iso, 4)
    a0, a1, b0, b1 = 0.5, 3.2, 0.6, 2.4
    h = 92
    ground_shadow(s, iso, a0, a1, b0, b1 + 0.6)
    # side wing at the back right with its own roof
    wa0, wa1, wb0, wb1 = 1.4, 2.8, 2.4, 3.5
    walls(s, iso, wa0, wa1, wb0, wb1, 50, P['wall'])
    window_left(s, iso, wb0, wa0 + 0.3, wa0 + 0.65, 20, 36)
    window_right(s, iso, wa0, wb0 + 0.35, wb0 + 0.7, 20, 36, shutters='#62b34d')
    gable_roof_a(s, iso, wa0, wa1, wb0, wb1, 50, 34, P['roof_r'], 0.12)
    # main block, two storeys
    walls(s, iso, a0, a1, b0, b1, h, P['wall'])
    # storey band
    s.line([iso.p(a1, b0, 48), iso.p(a0, b0, 48), iso.p(a0, b1, 48)], P['wall_o'], 3)
    s.line([iso.p(a1, b0, 48), iso.p(a0, b0, 48), iso.p(a0, b1, 48)], '#ffffff', 1.5)
    # wood panelling on the ground floor
    plank_lines_left(s, iso, b0, a0, a1, 8, 48, P['wall_s'], 18)
    plank_lines_right(s, iso, a0, b0, b1, 8, 48, mix(P['wall_s'], P['wall_o'], .3), 12)
    for k in range(3):
        aa = a0 + 0.35 + k * 0.8
        window_left(s, iso, b0, aa, aa + 0.4, 58, 78, shutters='#4f94dc')
    for k in range(2):
        aa = a0 + 0.35 + k * 1.6
        window_left(s, iso, b0, aa, aa + 0.45, 16, 36, shutters='#4f94dc')
        flower_box_left(s, iso, b0, aa, aa + 0.45, 14)
    window_right(s, iso, a0, b0 + 0.3, b0 + 0.7, 58, 78, shutters='#4f94dc')
    window_right(s, iso, a0, b1 - 0.7, b1 - 0.3, 58, 78, shutters='#4f94dc')
    window_right(s, iso, a0, b1 - 0.7, b1 - 0.3, 16, 36, shutters='#4f94dc')
    # front door on the lit face with a porch
    door_left(s, iso, b0, a0 + 1.15, a0 + 1.55, 38, '#b05a36')
    porch_z = 44
    for aa in (a0 + 0.95, a0 + 1.75):
        s.line([iso.p(aa, b0 - 0.4, 0), iso.p(aa, b0 - 0.4, porch_z)], P['wall_o'], 5)
        s.line([iso.p(aa, b0 - 0.4, 0), iso.p(aa, b0 - 0.4, porch_z)], '#ffffff', 3)
    # porch steps
    box(s, iso, a0 + 1.05, a0 + 1.65, b0 - 0.35, b0, 0, 5, P['stone'], sw=1.2)
    pr = [iso.p(a0 + 0.85, b0 - 0.5, porch_z), iso.p(a0 + 1.85, b0 - 0.5, porch_z), iso.p(a0 + 1.85, b0, porch_z + 14), iso.p(a0 + 0.85, b0, porch_z + 14)]
    s.poly(pr, s.lin([(0, P['roof_r_l']), (1, P['roof_r'])]), P['roof_r_o'], 2)
    s.poly([pr[0], pr[1], (pr[1][0], pr[1][1] + 4), (pr[0][0], pr[0][1] + 4)], P['roof_r_d'], P['roof_r_o'], 1.5)
    chimney(s, iso, a1 - 0.7, b1 - 0.5, h + 20, h + 80, P['brick'])
    gable_roof_a(s, iso, a0, a1, b0, b1, h, 60, P['roof_r'], 0.16)
    # dormers on the lit roof plane
    for am in (a0 + 0.8, a0 + 1.9):
        zb = h + 18
        box(s, iso, am - 0.25, am + 0.25, b0 + 0.3, b0 + 0.6, zb, zb + 22, P['wall'], stroke=P['wall_o'], top=False)
        window_left(s, iso, b0 + 0.3, am - 0.14, am + 0.14, zb + 4, zb + 17)
        gable_roof_b(s, iso, am - 0.25, am + 0.25, b0 + 0.3, b0 + 0.7, zb + 22, 14, P['roof_r'], 0.07, tiles=False)
    # weathervane
    x, y = iso.p((a0 + a1) / 2 + 0.3, (b0 + b1) / 2, h + 60)
    s.line([(x, y), (x, y - 24)], '#4b5560', 2)
    s.poly([(x - 10, y - 20), (x + 8, y - 23), (x + 12, y - 20), (x + 8, y - 17)], '#4b5560')
    # garden: bushes, flowers, lamp, path
    for k in range(4):
        x, y = iso.p(0.22 + k * 0.05, 0.5 + k * 0.5)
        s.ellipse(x, y, 12, 5, P['path_l'], P['path_d'], 1)
    bush(s, *iso.p(0.3, 3.4), 18, 14, P['leaf'], 2, '#ff8fb1')
    bush(s, *iso.p(3.5, 0.3), 16, 13, P['leaf_d'], 3, '#ffe14d')
    bush(s, *iso.p(0.3, 2.7), 12, 10, '#6fbf4f', 4)
    lamp(s, *iso.p(0.3, 0.3), 40)
    s.autocrop()
    s.save('buildings/main_house')


# ---- barn --------------------------------------------------------------------------------------
def barn(sid, lv2):
    s, iso = canvas(3, 500)
    pad(s, iso, 3)
    a0, a1, b0, b1 = 0.35, 2.45, 0.45, 2.05
    h = 58
    ground_shadow(s, iso, a0, a1, b0, b1 + (0.6 if lv2 else 0))
    red, red_d, red_o = '#d84a3a', '#a8352a', '#6e2019'
    if lv2:
        # lean-to extension at the back right, and a small silo
        cx, cy = iso.p(2.1, 2.6)
        cylinder(s, cx, cy, 22, 11, 120, '#d8dee3', '#6c7882', top=False)
        for k in range(1, 5):
            s.path('M%s,%s A22,11 0 0 0 %s,%s' % (fmt(cx - 22), fmt(cy - k * 26), fmt(cx + 22), fmt(cy - k * 26)), None, '#9aa6ae', 1.2)
        s.path('M%s,%s A22,11 0 0 0 %s,%s Q%s,%s %s,%s Q%s,%s %s,%s Z' % (
            fmt(cx - 23), fmt(cy - 120), fmt(cx + 23), fmt(cy - 120), fmt(cx + 22), fmt(cy - 140), fmt(cx), fmt(cy - 144),
            fmt(cx - 22), fmt(cy - 140), fmt(cx - 23), fmt(cy - 120)), s.rad([(0, '#7fc0f0'), (1, '#3670b0')], 0.35, 0.3, 0.8), '#26507f', 1.5)
        box(s, iso, 0.6, 1.8, b1, 2.75, 0, 40, red, stroke=red_o, top=False)
        plank_lines_right(s, iso, 0.6, b1, 2.75, 2, 40, red_o, 8)
        q = face_right(iso, 0.6 - 0.003, b1 + 0.15, b1 + 0.55, 0, 30)
        s.poly(q, '#fbf3e4', red_o, 1.5)
        s.line([q[0], q[2]], red, 2)
        s.line([q[1], q[3]], red, 2)
        lean = [iso.p(0.5, b1 - 0.1, 60), iso.p(1.9, b1 - 0.1, 60), iso.p(1.9, 2.85, 36), iso.p(0.5, 2.85, 36)]
        s.poly(lean, s.lin([(0, '#9aa6ae'), (1, '#6c7882')]), '#3f4950', 1.8)
        for k in range(1, 8):
            a = 0.5 + 1.4 * k / 8
            s.line([iso.p(a, b1 - 0.1, 60), iso.p(a, 2.85, 36)], '#b9c4cc', 1.2)
    walls(s, iso, a0, a1, b0, b1, h, red, red_o, fcol=P['stone'])
    plank_lines_left(s, iso, b0, a0, a1, 8, h, red_d, 16)
    plank_lines_right(s, iso, a0, b0, b1, 8, h, red_o, 12)
    # white corner trim
    for (a, b) in ((a0, b0), (a1, b0), (a0, b1)):
        s.line([iso.p(a, b, 7), iso.p(a, b, h)], '#fbf3e4', 5)
    # gambrel gable end on the shaded face: big doors and hayloft
    bm = (b0 + b1) / 2
    gz = [iso.p(a0, b0, h), iso.p(a0, b0 + 0.25, h + 30), iso.p(a0, bm, h + 48), iso.p(a0, b1 - 0.25, h + 30), iso.p(a0, b1, h)]
    s.poly(gz, s.lin([(0, red_d), (1, darker(red_d, 0.1))]), red_o, 2)
    q = face_right(iso, a0 - 0.004, bm - 0.45, bm + 0.45, 7, 48)
    s.poly(q, '#a8352a', '#fbf3e4', 3)
    s.line([iso.p(a0, bm, 7), iso.p(a0, bm, 48)], '#fbf3e4', 3)
    for (p0, p1) in ((q[0], iso.p(a0, bm, 48)), (iso.p(a0, bm, 7), q[3]), (iso.p(a0, bm, 7), q[2]), (q[1], iso.p(a0, bm, 48))):
        s.line([p0, p1], '#fbf3e4', 2.5)
    hl = face_right(iso, a0 - 0.004, bm - 0.22, bm + 0.22, h + 8, h + 30)
    s.poly(hl, '#5a3a26', '#fbf3e4', 2.5)
    s.poly(face_right(iso, a0 - 0.005, bm - 0.18, bm + 0.1, h + 8, h + 20), '#f2cf5b')
    # windows on the lit face
    window_left(s, iso, b0, a0 + 0.4, a0 + 0.75, 28, 44, frame='#fbf3e4')
    window_left(s, iso, b0, a1 - 0.75, a1 - 0.4, 28, 44, frame='#fbf3e4')
    # gambrel roof: two pitches on the lit side
    A0, A1 = a0 - 0.12, a1 + 0.08
    ze = h - 3
    roof, roof_d, roof_o = ('#5f6b75', '#4a545c', '#2e353a') if not lv2 else ('#4f94dc', '#3670b0', '#26507f')
    # back side planes
    s.poly([iso.p(A0, bm, h + 48), iso.p(A1, bm, h + 48), iso.p(A1, b1 - 0.25, h + 30), iso.p(A0, b1 - 0.25, h + 30)], roof_d, roof_o, 2)
    low = [iso.p(A0, b0 - 0.12, ze), iso.p(A1, b0 - 0.12, ze), iso.p(A1, b0 + 0.25, h + 30), iso.p(A0, b0 + 0.25, h + 30)]
    up = [iso.p(A0, b0 + 0.25, h + 30), iso.p(A1, b0 + 0.25, h + 30), iso.p(A1, bm, h + 48), iso.p(A0, bm, h + 48)]
    s.poly(low, s.lin([(0, lighter(roof, 0.1)), (1, roof)]), roof_o, 2)
    s.poly(up, s.lin([(0, lighter(roof, 0.25)), (1, lighter(roof, 0.1))]), roof_o, 2)
    for k in range(1, 14):
        a = A0 + (A1 - A0) * k / 14
        s.line([iso.p(a, b0 - 0.12, ze), iso.p(a, b0 + 0.25, h + 30), iso.p(a, bm, h + 48)], darker(roof, 0.15), 1, 0.6)
    s.line([iso.p(A0, b0 - 0.12, ze), iso.p(A0, b0 + 0.25, h + 30), iso.p(A0, bm, h + 48), iso.p(A0, b1 - 0.25, h + 30), iso.p(A0, b1 + 0.12, ze)], '#fbf3e4', 3.5)
    s.line([iso.p(A0, bm, h + 49), iso.p(A1, bm, h + 49)], roof_o, 3)
    # cupola on the ridge
    cm = (A0 + A1) / 2
    box(s, iso, cm - 0.15, cm + 0.15, bm - 0.15, bm + 0.15, h + 40, h + 62, '#fbf3e4', stroke=red_o, top=False)
    s.poly(face_left(iso, bm - 0.15, cm - 0.09, cm + 0.09, h + 46, h + 58), '#5a3a26')
    hip_roof(s, iso, cm - 0.15, cm + 0.15, bm - 0.15, bm + 0.15, h + 62, 14, roof, 0.05)
    x, y = iso.p(cm, bm, h + 76)
    s.line([(x, y), (x, y - 12)], '#4b5560', 1.5)
    s.poly([(x - 8, y - 9), (x + 6, y - 11), (x + 9, y - 9), (x + 6, y - 7)], '#4b5560')
    # hay bales and a wheelbarrow of goods at the door
    hay(s, *iso.p(0.15, 1.4), 24, 12)
    hay(s, *iso.p(0.12, 1.85), 20, 10)
    if lv2:
        crate(s, iso, 0.1, 0.35, 0, 0.25)
        crate(s, iso, 0.1, 0.35, 16, 0.25)
        hay(s, *iso.p(2.8, 0.3), 22, 11)
    s.autocrop()
    s.save(sid)


# ---- market house ------------------------------------------------------------------------------
def market_house():
    s, iso = canvas(3, 500)
    pad(s, iso, 3, P['stone_l'])
    a0, a1, b0, b1 = 0.5, 2.5, 0.9, 2.4
    h = 54
    ground_shadow(s, iso, a0, a1, b0, b1)
    walls(s, iso, a0, a1, b0, b1, h, '#fff3d9')
    plank_lines_right(s, iso, a0, b0, b1, 8, h, P['wall_s'], 10)
    window_right(s, iso, a0, b0 + 0.9, b1 - 0.2, 22, 40, shutters='#f29b38')
    door_right(s, iso, a0, b0 + 0.25, b0 + 0.65, 34, '#4f94dc')
    # shop counter on the lit face with goods crates
    box(s, iso, a0 + 0.15, a1 - 0.15, b0 - 0.35, b0, 0, 20, P['wood'], stroke=P['wood_o'])
    plank_lines_left(s, iso, b0 - 0.35, a0 + 0.15, a1 - 0.15, 0, 20, P['wood_d'], 10)
    goods = [('#e8493a', 0.35), ('#ffa629', 0.85), ('#8fc14a', 1.35), ('#ffd23f', 1.75)]
    for col, off in goods:
        aa = a0 + off
        crate(s, iso, aa, b0 - 0.3, 20, 0.26, '#d9a064', 10)
        top = iso.p(aa + 0.13, b0 - 0.17, 31)
        for j in range(4):
            s.circle(top[0] - 6 + j * 4, top[1] - (j % 2) * 2, 3.5, col, darker(col, 0.45), 1)
    # order board on posts in front of the right face
    bx0, bx1 = 1.45, 2.4
    for bb in (bx0 + 0.05, bx1 - 0.05):
        s.line([iso.p(0.2, bb, 0), iso.p(0.2, bb, 62)], P['wood_o'], 5)
        s.line([iso.p(0.2, bb, 0), iso.p(0.2, bb, 62)], P['wood_l'], 3)
    q = face_right(iso, 0.18, bx0, bx1, 28, 60)
    s.poly(q, '#8a5a30', P['wood_o'], 2)
    s.poly(face_right(iso, 0.17, bx0 + 0.06, bx1 - 0.06, 31, 57), '#c98a4b', P['wood_o'], 1.2)
    for k, col in enumerate(('#ffffff', '#fff3a8', '#ffffff', '#d8f0ff')):
        bb = bx0 + 0.1 + k * 0.2
        zz = 35 + (k % 2) * 9
        s.poly(face_right(iso, 0.16, bb, bb + 0.15, zz, zz + 12), col, '#8a7a5a', 1)
        x, y = iso.p(0.16, bb + 0.075, zz + 12)
        s.circle(x, y - 1, 1.6, P['red'])
    # striped awning over the counter
    aw0 = [iso.p(a0 + 0.05, b0 - 0.55, 44), iso.p(a1 - 0.05, b0 - 0.55, 44), iso.p(a1 - 0.05, b0, h - 2), iso.p(a0 + 0.05, b0, h - 2)]
    n = 10
    for k in range(n):
        t0, t1 = k / n, (k + 1) / n
        aa0 = a0 + 0.05 + (a1 - a0 - 0.1) * t0
        aa1 = a0 + 0.05 + (a1 - a0 - 0.1) * t1
        s.poly([iso.p(aa0, b0 - 0.55, 44), iso.p(aa1, b0 - 0.55, 44), iso.p(aa1, b0, h - 2), iso.p(aa0, b0, h - 2)],
               '#43a04a' if k % 2 == 0 else '#ffffff')
        x, y = iso.p((aa0 + aa1) / 2, b0 - 0.55, 44)
        s.circle(x, y + 1, 5.5, '#43a04a' if k % 2 == 0 else '#ffffff', '#2e6127', 1)
    s.poly(aw0, None, '#2e6127', 1.8)
    gable_roof_a(s, iso, a0, a1, b0, b1, h, 40, P['roof_b'], 0.14)
    # flag on the ridge
    x, y = iso.p(a0 + 0.2, (b0 + b1) / 2, h + 40)
    s.line([(x, y), (x, y - 26)], '#4b5560', 2)
    s.path('M%s,%s q8,-4 16,2 l0,10 q-8,-6 -16,-2 Z' % (fmt(x), fmt(y - 26)), '#ffd23f', '#c99a2e', 1.2)
    s.autocrop()
    s.save('buildings/market_house')


# ---- pier --------------------------------------------------------------------------------------
def pier(sid, locked):
    s, iso = canvas(3, 300)
    # the pier stands over water tiles: draw only wood and posts, water ripples around the posts
    z = 10
    deck = (0.2, 2.8, 0.9, 2.1)
    a0, a1, b0, b1 = deck
    rnd = random.Random(4)
    posts = [(a, b) for a in (a0 + 0.1, 1.5, a1 - 0.1) for b in (b0 + 0.05, b1 - 0.05)]
    # posts behind first
    for (a, b) in sorted(posts, key=lambda q: -(q[0] + q[1])):
        x, y = iso.p(a, b, -6)
        s.ellipse(x, y + 2, 9, 3.5, '#bfeefc', op=0.8)
        cylinder(s, x, y, 4.5, 2, z + 16, '#8a5a30', top=False)
    # deck planks along a
    n = 12
    for k in range(n):
        bb0 = b0 + (b1 - b0) * k / n
        bb1 = b0 + (b1 - b0) * (k + 1) / n - 0.01
        if locked and k in (3, 4, 8):
            continue
        la1 = a1 if not (locked and k in (6, 7)) else a1 - 0.9
        col = mix(P['plank'], P['wood_l'], rnd.random() * 0.5)
        if locked:
            col = mix(col, '#9b958a', 0.45)
        s.poly(iso.quad(a0, la1, bb0, bb1, z), col, P['wood_o'], 1)
        if k == 0:
            s.poly(face_left(iso, bb0, a0, la1, z - 5, z), darker(col, 0.15), P['wood_o'], 1)
        s.poly(face_right(iso, a0, bb0, bb1, z - 5, z), darker(col, 0.3), P['wood_o'], 1)
    # railing posts with rope on the far side
    for k in range(5):
        a = a0 + 0.15 + (a1 - a0 - 0.3) * k / 4
        x, y = iso.p(a, b1 - 0.05, z)
        s.rect(x - 2.5, y - 24, 5, 24, P['wood'], P['wood_o'], 1.2)
    if not locked:
        s.line([iso.p(a0 + 0.15, b1 - 0.05, z + 20), iso.p(a1 - 0.15, b1 - 0.05, z + 20)], '#e8d3a2', 2)
        # crates, barrel, a lamp and a coil of rope
        crate(s, iso, a1 - 0.55, b0 + 0.5, z, 0.28)
        crate(s, iso, a1 - 0.5, b0 + 0.55, z + 18, 0.22, '#e2aa6a')
        x, y = iso.p(1.2, b0 + 0.7, z)
        cylinder(s, x, y, 9, 4, 18, '#b07a42')
        x, y = iso.p(0.6, b0 + 0.4, z)
        s.ellipse(x, y - 2, 9, 4, None, '#e8d3a2', 3)
        s.ellipse(x, y - 2, 4.5, 2, None, '#cdb27a', 2.5)
        lamp(s, *iso.p(a0 + 0.15, b0 + 0.1, z), 34)
        # life ring
        x, y = iso.p(1.7, b1 - 0.05, z + 12)
        s.ellipse(x, y, 8, 8, None, '#ffffff', 4.5)
        for t in (0, 90, 180, 270):
            r = math.radians(t + 45)
            s.line([(x + math.cos(r) * 6, y + math.sin(r) * 6), (x + math.cos(r) * 10, y + math.sin(r) * 10)], P['red'], 4.5)
    else:
        # closed off: a chain and a plank barrier with a sign board
        for bb in (b0 + 0.1, b1 - 0.1):
            x, y = iso.p(a0 + 0.3, bb, z)
            s.rect(x - 3, y - 26, 6, 26, '#8d8478', '#4a443c', 1.2)
        p0, p1 = iso.p(a0 + 0.3, b0 + 0.1, z + 20), iso.p(a0 + 0.3, b1 - 0.1, z + 20)
        m = ((p0[0] + p1[0]) / 2, (p0[1] + p1[1]) / 2 + 8)
        s.path('M%s,%s Q%s,%s %s,%s' % (fmt(p0[0]), fmt(p0[1]), fmt(m[0]), fmt(m[1]), fmt(p1[0]), fmt(p1[1])), None, '#6b665e', 3)
        s.path('M%s,%s Q%s,%s %s,%s' % (fmt(p0[0]), fmt(p0[1]), fmt(m[0]), fmt(m[1]), fmt(p1[0]), fmt(p1[1])), None, '#b9b2a6', 1.2)
        for (pp, qq) in ((iso.p(a0 + 0.32, b0 + 0.2, z + 6), iso.p(a0 + 0.32, b1 - 0.2, z + 14)),
                         (iso.p(a0 + 0.32, b0 + 0.2, z + 14), iso.p(a0 + 0.32, b1 - 0.2, z + 6))):
            s.line([pp, qq], '#a8865a', 6)
            s.line([pp, qq], '#c9a878', 3.5)
        # padlock
        x, y = m
        s.path('M%s,%s a4,4 0 0 1 8,0' % (fmt(x - 4), fmt(y - 2)), None, '#6b665e', 2)
        s.rect(x - 6, y - 2, 12, 10, P['gold'], '#8a6a14', 1.2, rx=2)
        s.circle(x, y + 3, 1.5, '#8a6a14')
    s.autocrop()
    s.save(sid)


# ---- truck depot -------------------------------------------------------------------------------
def truck_depot():
    s, iso = canvas(3, 400)
    pad(s, iso, 3, '#c9c2b6')
    # gravel parking bay in front
    s.poly(iso.quad(0.1, 1.3, 0.15, 2.9), '#b4aea4', '#8d877e', 1)
    for k in range(1, 3):
        b = 0.15 + 2.75 * k / 3
        s.line([iso.p(0.15, b), iso.p(1.25, b)], '#ffffff', 2, 0.8)
    a0, a1, b0, b1 = 1.35, 2.8, 0.4, 2.6
    h = 58
    ground_shadow(s, iso, a0, a1, b0, b1)
    walls(s, iso, a0, a1, b0, b1, h, '#f2e6cc')
    brick_lines_left(s, iso, b0, a0, a1, 7, h, P['wall_s'], 8)
    # two big roller doors on the shaded face, facing the bay
    for (d0, d1) in ((b0 + 0.2, b0 + 1.0), (b0 + 1.2, b0 + 2.0)):
        q = face_right(iso, a0 - 0.003, d0, d1, 7, 44)
        s.poly(face_right(iso, a0 - 0.002, d0 - 0.05, d1 + 0.05, 7, 47), '#f29b38', '#8a5018', 1.5)
        s.poly(q, s.lin([(0, '#c9d1d6'), (1, '#8896a1')]), P['metal_o'], 1.5)
        for k in range(1, 9):
            z = 7 + 37 * k / 9
            s.line([iso.p(a0, d0, z), iso.p(a0, d1, z)], '#6c7882', 1)
    window_left(s, iso, b0, a0 + 0.3, a0 + 0.7, 26, 42)
    window_left(s, iso, b0, a0 + 0.9, a0 + 1.25, 26, 42)
    # flat roof with parapet and a sign
    box(s, iso, a0 - 0.06, a1 + 0.06, b0 - 0.06, b1 + 0.06, h, h + 8, '#f29b38', stroke='#8a5018')
    s.poly(iso.quad(a0 + 0.05, a1 - 0.05, b0 + 0.05, b1 - 0.05, h + 8), '#9aa6ae', '#6c7882', 1.2)
    box(s, iso, a0 + 0.5, a0 + 1.0, b0 + 1.0, b0 + 1.5, h + 8, h + 20, '#c9d1d6', stroke=P['metal_o'], sw=1.2)
    # truck emblem board on the roof edge
    q = face_right(iso, a0 - 0.08, b0 + 0.5, b0 + 1.5, h + 8, h + 30)
    for bb in (b0 + 0.6, b0 + 1.4):
        s.line([iso.p(a0 - 0.08, bb, h + 6), iso.p(a0 - 0.08, bb, h + 20)], '#4b5560', 2.5)
    s.poly(q, '#ffffff', '#26507f', 2)
    cx = sum(p[0] for p in q) / 4
    cy = sum(p[1] for p in q) / 4
    s.rect(cx - 14, cy - 6, 18, 10, '#4f94dc', '#26507f', 1.2, rx=1.5)
    s.rect(cx + 4, cy - 3, 9, 7, '#e85a43', '#7f2a22', 1.2, rx=1.5)
    s.circle(cx - 8, cy + 5, 3, '#3a3f44')
    s.circle(cx + 8, cy + 5, 3, '#3a3f44')
    # fuel pump and tyres
    x, y = iso.p(0.35, 0.25)
    s.rect(x - 7, y - 30, 14, 30, '#e8493a', '#7f2a22', 1.5, rx=3)
    s.rect(x - 4, y - 26, 8, 7, '#d8f0ff', '#7f2a22', 1)
    s.path('M%s,%s q10,2 8,14' % (fmt(x + 7), fmt(y - 20)), None, '#2f363d', 2)
    for k in range(2):
        x, y = iso.p(2.9, 0.25 + k * 0.12)
        s.ellipse(x, y - 6 - k * 7, 10, 5, '#3a3f44', '#1f2326', 1.5)
        s.ellipse(x, y - 6 - k * 7, 4, 2, '#9aa6ae')
    s.autocrop()
    s.save('buildings/truck_depot')


# ---- pens --------------------------------------------------------------------------------------
def pen_fence(s, iso, n, sides, col='#c98a4b'):
    """Rail fence around the footprint; sides: 'back' (upper edges) or 'front' (lower edges)."""
    o = P['wood_o']
    e = 0.08
    if sides == 'back':
        runs = [((e, n - e), (n - e, n - e)), ((n - e, e), (n - e, n - e))]
    else:
        runs = [((e, e), (n - e, e)), ((e, e), (e, n - e))]
    for (p0, p1) in runs:
        for z in (8, 18):
            s.line([iso.p(p0[0], p0[1], z), iso.p(p1[0], p1[1], z)], o, 5)
            s.line([iso.p(p0[0], p0[1], z), iso.p(p1[0], p1[1], z)], lighter(col, 0.15), 3)
        steps = int(n * 2)
        for k in range(steps + 1):
            t = k / steps
            a = p0[0] + (p1[0] - p0[0]) * t
            b = p0[1] + (p1[1] - p0[1]) * t
            x, y = iso.p(a, b)
            s.poly([(x - 3, y), (x - 3, y - 24), (x, y - 27), (x + 3, y - 24), (x + 3, y)], s.lin([(0, lighter(col, .2)), (1, darker(col, .2))], 0, 0, 1, 0), o, 1.3)


def trough(s, iso, a, b, la=0.5, lb=0.18, fill='#f2cf5b'):
    box(s, iso, a, a + la, b, b + lb, 0, 12, P['wood'], stroke=P['wood_o'], sw=1.4, top=False)
    s.poly(iso.quad(a, a + la, b, b + lb, 12), P['wood_d'], P['wood_o'], 1.4)
    s.poly(iso.quad(a + 0.04, a + la - 0.04, b + 0.04, b + lb - 0.04, 11), fill)


def pen(sid, kind):
    n = 3
    s, iso = canvas(n, 300)
    ground = {'pig': '#b48a5a', 'duck': '#96cf58'}.get(kind, '#a9d864')
    s.poly(diamond(iso, n, 0.05), ground, P['grass_o'], 1.5)
    rnd = random.Random(len(kind))
    if kind != 'pig':
        for _ in range(40):
            x, y = iso.p(rnd.uniform(0.3, 2.7), rnd.uniform(0.3, 2.7))
            tuft(s, x, y, rnd.choice([P['grass_d'], P['grass_dd']]), 0.9)
    else:
        for _ in range(10):
            x, y = iso.p(rnd.uniform(0.3, 2.7), rnd.uniform(0.3, 2.7))
            s.ellipse(x, y, rnd.uniform(5, 12), rnd.uniform(2, 4), '#9b7246', op=0.7)
    pen_fence(s, iso, n, 'back')
    if kind == 'chicken':
        # henhouse on stilts with a ramp
        a0, a1, b0, b1 = 1.7, 2.7, 1.6, 2.6
        for (a, b) in ((a0 + 0.05, b0 + 0.05), (a1 - 0.05, b0 + 0.05), (a0 + 0.05, b1 - 0.05)):
            s.line([iso.p(a, b, 0), iso.p(a, b, 16)], P['wood_o'], 4)
        box(s, iso, a0, a1, b0, b1, 16, 52, '#f7d98c', stroke=P['wood_o'], top=False)
        plank_lines_left(s, iso, b0, a0, a1, 16, 52, P['wood_d'], 3, False)
        plank_lines_right(s, iso, a0, b0, b1, 16, 52, P['wood_d'], 3, False)
        q = face_right(iso, a0 - 0.003, b0 + 0.35, b0 + 0.65, 16, 36)
        s.poly(q, '#4a2e1e', P['wood_o'], 1.4)
        s.poly([iso.p(a0 - 0.5, b0 + 0.4, 0), iso.p(a0 - 0.5, b0 + 0.6, 0), iso.p(a0, b0 + 0.6, 16), iso.p(a0, b0 + 0.4, 16)], P['plank'], P['wood_o'], 1.3)
        x, y = iso.p(a0 + 0.5, b0, 36)
        s.circle(x, y, 6, '#4a2e1e', P['wood_o'], 1.5)
        gable_roof_a(s, iso, a0, a1, b0, b1, 52, 28, P['roof_r'], 0.1)
        # straw patches and feed scatter
        for (a, b) in ((0.8, 1.5), (1.4, 0.8)):
            x, y = iso.p(a, b)
            s.ellipse(x, y, 18, 7, '#f2cf5b', '#c99a2e', 1, 0.9)
        trough(s, iso, 1.7, 0.5, 0.6, 0.15)
    elif kind == 'cow':
        a0, a1, b0, b1 = 1.6, 2.8, 1.5, 2.8
        box(s, iso, a0, a1, b0, b1, 0, 50, '#d84a3a', stroke='#6e2019', top=False)
        plank_lines_left(s, iso, b0, a0, a1, 2, 50, '#a8352a', 8)
        plank_lines_right(s, iso, a0, b0, b1, 2, 50, '#6e2019', 8)
        q = face_right(iso, a0 - 0.003, b0 + 0.35, b0 + 0.95, 0, 36)
        s.poly(q, '#3a2416', '#fbf3e4', 2.5)
        gable_roof_a(s, iso, a0, a1, b0, b1, 50, 30, '#5f6b75', 0.1)
        hay(s, *iso.p(1.1, 2.3), 26, 13)
        trough(s, iso, 0.6, 1.5, 0.7, 0.2, '#a6c95a')
        x, y = iso.p(1.2, 0.6)
        cylinder(s, x, y, 12, 5, 20, '#8896a1', P['metal_o'], top_col='#62b6e6')
    elif kind == 'pig':
        # mud pond, a lean-to hut
        x, y = iso.p(1.0, 1.3)
        s.path(blob(x, y, 52, 20, 9, 0.12, 5, bumps=False), s.rad([(0, '#8a5a34'), (1, '#6b4226')]), '#4e2f18', 1.5)
        s.ellipse(x - 14, y - 4, 10, 3, '#a8774a', op=0.8)
        a0, a1, b0, b1 = 1.8, 2.75, 1.6, 2.75
        box(s, iso, a0, a1, b0, b1, 0, 34, P['wood'], stroke=P['wood_o'], top=False)
        plank_lines_left(s, iso, b0, a0, a1, 2, 34, P['wood_d'], 6)
        q = face_right(iso, a0 - 0.003, b0 + 0.3, b0 + 0.8, 0, 24)
        s.poly(q, '#3a2416', P['wood_o'], 1.4)
        gable_roof_a(s, iso, a0, a1, b0, b1, 34, 22, '#e8a33b', 0.1)
        trough(s, iso, 1.8, 0.45, 0.6, 0.18, '#c9d96a')
    elif kind == 'sheep':
        a0, a1, b0, b1 = 1.7, 2.75, 1.6, 2.75
        # open shelter on posts
        for (a, b) in ((a1 - 0.05, b1 - 0.05), (a1 - 0.05, b0), (a0, b1 - 0.05)):
            s.line([iso.p(a, b, 0), iso.p(a, b, 42)], P['wood_o'], 5)
            s.line([iso.p(a, b, 0), iso.p(a, b, 42)], P['wood_l'], 3)
        s.poly(face_left(iso, b1 - 0.05, a0, a1, 0, 42), P['wood_d'], P['wood_o'], 1.4)
        hay(s, *iso.p(2.2, 2.2), 30, 14)
        s.line([iso.p(a0, b0, 0), iso.p(a0, b0, 42)], P['wood_o'], 5)
        s.line([iso.p(a0, b0, 0), iso.p(a0, b0, 42)], P['wood_l'], 3)
        gable_roof_a(s, iso, a0, a1, b0, b1, 42, 22, P['roof_g'], 0.12)
        trough(s, iso, 0.7, 1.9, 0.6, 0.18)
        hay(s, *iso.p(1.5, 0.5), 22, 11)
    elif kind == 'goat':
        # rocky mound to climb, small hut
        x, y = iso.p(2.0, 1.9)
        from gen_tiles import rock_shape
        rock_shape(s, x - 10, y, 70, 48, 8, '#b9b2a6')
        rock_shape(s, x + 32, y + 10, 40, 28, 9)
        s.path('M%s,%s q20,-10 40,-4' % (fmt(x - 40), fmt(y - 30)), None, '#7dbd4a', 4)
        a0, a1, b0, b1 = 1.8, 2.7, 0.5, 1.3
        box(s, iso, a0, a1, b0, b1, 0, 30, '#e9c089', stroke=P['wood_o'], top=False)
        q = face_right(iso, a0 - 0.003, b0 + 0.25, b0 + 0.55, 0, 22)
        s.poly(q, '#3a2416', P['wood_o'], 1.4)
        gable_roof_b(s, iso, a0, a1, b0, b1, 30, 20, P['roof_b'], 0.1)
        trough(s, iso, 0.6, 1.7, 0.6, 0.18, '#a6c95a')
    elif kind == 'duck':
        x, y = iso.p(1.4, 1.7)
        s.path(blob(x, y, 74, 30, 10, 0.1, 3, bumps=False), '#e9d9a3', '#b99a5a', 1.5)
        s.path(blob(x, y, 66, 25, 10, 0.1, 3, bumps=False), s.rad([(0, P['water_l']), (1, P['water'])]), P['water_d'], 1.5)
        s.path('M%s,%s q6,-3 12,0 q6,3 12,0' % (fmt(x - 30), fmt(y - 4)), None, '#ffffff', 1.6, 0.8)
        s.path('M%s,%s q6,-3 12,0' % (fmt(x + 10), fmt(y + 8)), None, '#ffffff', 1.6, 0.8)
        for k in range(3):
            xx = x + 40 + k * 7
            s.line([(xx, y + 14), (xx + 1, y - 4 - k * 3)], '#6b8f3a', 2)
            s.ellipse(xx + 1, y - 6 - k * 3, 2, 5, '#8a5a30')
        a0, a1, b0, b1 = 2.1, 2.8, 2.1, 2.8
        box(s, iso, a0, a1, b0, b1, 0, 28, '#8fd0f0', stroke='#26507f', top=False)
        q = face_right(iso, a0 - 0.003, b0 + 0.2, b0 + 0.5, 0, 18)
        s.poly(q, '#1f3550', '#26507f', 1.4)
        gable_roof_a(s, iso, a0, a1, b0, b1, 28, 18, P['roof_o'], 0.1)
        trough(s, iso, 1.9, 0.4, 0.5, 0.15)
    pen_fence(s, iso, n, 'front')
    # gate gap marker: a small sign post at the front corner with the animal's colour
    s.autocrop()
    s.save(sid)


# ---- construction sites ------------------------------------------------------------------------
def site(n):
    s, iso = canvas(n, 400)
    s.path(rounded_poly(diamond(iso, n, 0.03), 0.15), P['soil_l'], P['soil_o'], 1.5)
    rnd = random.Random(n)
    for _ in range(12 * n):
        x, y = iso.p(rnd.uniform(0.15, n - 0.15), rnd.uniform(0.15, n - 0.15))
        s.ellipse(x, y, rnd.uniform(2, 5), rnd.uniform(1, 2), P['soil_d'], op=0.6)
    m = 0.22 + 0.05 * n
    i0, i1 = m, n - m
    box(s, iso, i0, i1, i0, i1, 0, 6, P['stone'], sw=1.5)
    H = 34 + 20 * n
    # half-built brick walls on the two back sides, stepped where the work stops
    wt = 0.14
    steps = 2 * n + 1
    for k in range(steps)[::-1]:
        t0, t1 = k / steps, (k + 1) / steps
        hh = 6 + (H * 0.7 - 6) * (0.45 + 0.55 * ((k + 1) / steps))
        box(s, iso, i1 - wt, i1, i0 + (i1 - i0) * t0, i0 + (i1 - i0) * t1, 6, hh, '#e9a27a', stroke='#8f4a30', sw=1.2)
    for k in range(steps)[::-1]:
        t0, t1 = k / steps, (k + 1) / steps
        hh = 6 + (H * 0.7 - 6) * (0.45 + 0.55 * ((k + 1) / steps))
        box(s, iso, i0 + (i1 - i0 - wt) * t0, i0 + (i1 - i0 - wt) * t1, i1 - wt, i1, 6, hh, '#f0b088', stroke='#8f4a30', sw=1.2)
    # timber frame: corner posts and a top beam at the back
    for (a, b) in ((i1, i1), (i1 - 0.02, i0), (i0, i1 - 0.02)):
        s.line([iso.p(a, b, 6), iso.p(a, b, H)], '#6b4226', 5)
        s.line([iso.p(a, b, 6), iso.p(a, b, H)], '#d9a064', 3)
    s.line([iso.p(i0, i1, H), iso.p(i1, i1, H), iso.p(i1, i0, H)], '#6b4226', 5)
    s.line([iso.p(i0, i1, H), iso.p(i1, i1, H), iso.p(i1, i0, H)], '#d9a064', 3)
    # a roof truss going up
    am = (i0 + i1) / 2
    s.line([iso.p(am, i0, H), iso.p(am, (i0 + i1) / 2, H + 18 + 6 * n), iso.p(am, i1, H)], '#6b4226', 4)
    s.line([iso.p(am, i0, H), iso.p(am, (i0 + i1) / 2, H + 18 + 6 * n), iso.p(am, i1, H)], '#e2aa6a', 2)
    s.line([iso.p(am, i0, H), iso.p(am, i1, H)], '#e2aa6a', 2)
    # crane for the big sites
    if n >= 3:
        cx, cy = iso.p(i1 - 0.35, i1 - 0.35)
        top = cy - H - 60 - 10 * n
        for dx in (-4, 4):
            s.line([(cx + dx, cy), (cx + dx, top)], '#b9820f', 2.5)
        for k in range(int((cy - top) / 10)):
            y = cy - k * 10
            s.line([(cx - 4, y), (cx + 4, y - 10)], '#e0a614', 1.3)
        s.line([(cx - 34, top + 4), (cx + 80 + 10 * n, top - 12)], '#f2b416', 6)
        s.line([(cx - 34, top + 4), (cx + 80 + 10 * n, top - 12)], '#8a6a14', 1.2)
        s.rect(cx - 38, top - 3, 13, 13, '#6b665e', '#3f3a34', 1.2)
        s.rect(cx - 7, top + 3, 14, 12, '#f29b38', '#8a5018', 1.2, rx=2)
        s.line([(cx, top), (cx, top - 18), (cx + 80, top - 10)], '#8a6a14', 1)
        hx = cx + 60 + 8 * n
        s.line([(hx, top - 8), (hx, top + 38)], '#3f3a34', 1.2)
        crate(s, Iso(hx, top + 58), 0, 0.24, 0, 0.24, P['plank'], 14)
    # materials on the ground
    x, y = iso.p(0.12, n * 0.5)
    for k in range(3):
        s.poly([(x - 18, y - k * 3), (x + 14, y - 16 - k * 3), (x + 18, y - 14 - k * 3), (x - 14, y + 2 - k * 3)], P['plank'], P['wood_o'], 1)
    box(s, iso, n * 0.55, n * 0.55 + 0.28, 0.06, 0.24, 0, 10, P['brick'], sw=1.2)
    box(s, iso, n * 0.55 + 0.04, n * 0.55 + 0.22, 0.08, 0.2, 10, 18, P['brick'], sw=1.2)
    sack(s, *iso.p(0.12, n * 0.82), 14, 14, '#dfe3e6')
    # scaffold along the two front sides with plank decks and a safety net
    so = i0 - 0.12
    levels = [H * 0.45, H * 0.9]
    pl = [i0 + (i1 - i0) * k / max(1, n) for k in range(max(1, n) + 1)]
    for z in levels:
        s.poly([iso.p(so, so, z), iso.p(i1, so, z), iso.p(i1, so + 0.18, z), iso.p(so + 0.18, so + 0.18, z), iso.p(so + 0.18, i1, z), iso.p(so, i1, z)],
               P['plank'], P['wood_o'], 1.2)
    net_l = [iso.p(so, so, levels[0]), iso.p(i1, so, levels[0]), iso.p(i1, so, H), iso.p(so, so, H)]
    net_r = [iso.p(so, so, levels[0]), iso.p(so, i1, levels[0]), iso.p(so, i1, H), iso.p(so, so, H)]
    s.poly(net_l, '#5ebd5a', op=0.35)
    s.poly(net_r, '#3f9a45', op=0.4)
    for z in levels + [H]:
        s.line([iso.p(i1, so, z), iso.p(so, so, z), iso.p(so, i1, z)], '#2d6f8a', 2.5)
        s.line([iso.p(i1, so, z), iso.p(so, so, z), iso.p(so, i1, z)], '#7cc6e8', 1.3)
    for t in pl:
        for (a, b) in ((t, so), (so, t)):
            s.line([iso.p(a, b, 0), iso.p(a, b, H + 4)], '#2d6f8a', 3.5)
            s.line([iso.p(a, b, 0), iso.p(a, b, H + 4)], '#7cc6e8', 1.8)
    s.line([iso.p(so, so, 0), iso.p(i1, so, levels[0])], '#2d6f8a', 1.8)
    s.line([iso.p(so, so, 0), iso.p(so, i1, levels[0])], '#2d6f8a', 1.8)
    # cones at the front
    for (a, b) in ((0.06, 0.25 * n + 0.3), (0.25 * n + 0.3, 0.06)):
        x, y = iso.p(a, b)
        s.path('M%s,%s l5,-13 l5,13 Z' % (fmt(x - 5), fmt(y)), '#ff8a2a', '#a64d12', 1.2)
        s.line([(x - 2.6, y - 6), (x + 2.6, y - 6)], '#ffffff', 2)
    s.autocrop()
    s.save('buildings/site_%d' % n)


def sign_done():
    """Finished-construction sign: a board on a post showing a big tick."""
    s = SVG(72, 96)
    x, y = 36, 92
    s.ellipse(x + 6, y, 18, 4, P['shadow'], op=0.18)
    s.rect(x - 3, y - 50, 6, 50, s.lin([(0, P['wood_l']), (1, P['wood_d'])], 0, 0, 1, 0), P['wood_o'], 1.5)
    s.rect(x - 28, y - 86, 56, 40, s.lin([(0, P['wood_l']), (1, P['wood'])]), P['wood_o'], 2, rx=5)
    s.rect(x - 23, y - 81, 46, 30, '#fff6e0', '#c9a878', 1.2, rx=3)
    s.path('M%s,%s l8,8 l15,-17' % (fmt(x - 12), fmt(y - 67)), None, '#2f8a3a', 7)
    s.path('M%s,%s l8,8 l15,-17' % (fmt(x - 12), fmt(y - 67)), None, '#5fd35a', 4)
    s.circle(x - 24, y - 82, 1.6, '#6b4a2a')
    s.circle(x + 24, y - 82, 1.6, '#6b4a2a')
    # hammer leaning on the post
    s.line([(x + 10, y), (x + 18, y - 26)], '#9c6434', 3)
    s.poly([(x + 12, y - 28), (x + 24, y - 24), (x + 25, y - 28), (x + 14, y - 32)], '#9aa6ae', P['metal_o'], 1.2)
    s.save('buildings/sign_done')


def complete_icon():
    """Round golden badge with a star; rises from a finished building."""
    s = SVG(64, 64)
    c = 32
    for k in range(12):
        t = math.radians(k * 30)
        s.poly([(c + math.cos(t - 0.12) * 20, c + math.sin(t - 0.12) * 20), (c + math.cos(t) * 31, c + math.sin(t) * 31),
                (c + math.cos(t + 0.12) * 20, c + math.sin(t + 0.12) * 20)], '#fff3a8', op=0.8)
    s.circle(c, c, 22, s.rad([(0, '#fff6b8'), (0.6, P['gold']), (1, '#e89a10')], 0.4, 0.35, 0.75), '#9a6310', 2.5)
    s.circle(c, c, 17, None, '#f7e28a', 1.5)
    s.poly(star_pts(c, c + 1, 13, 5.5), s.lin([(0, '#ffffff'), (1, '#ffe58a')]), '#b9820f', 1.5)
    s.path('M%s,%s q4,-6 12,-7' % (fmt(c - 15), fmt(c - 6)), None, '#ffffff', 2.5, 0.7)
    s.save('buildings/complete_icon')


def main():
    ct_0()
    marker('buildings/plot_marker_empty', 'empty')
    marker('buildings/plot_marker_fertilised', 'fert')
    small_house('buildings/ct_1')
    small_house('buildings/ct_1_lv2', True)
    feed_mill()
    silo()
    composter()
    bread_oven()
    grill()
    cake_oven()
    manufactory('buildings/ct_8', P['roof_p'], '#f3e3f7', yarn_emblem, textile_extra)
    manufactory('buildings/ct_9', P['roof_o'], '#fff0d6', juice_emblem, juice_extra)
    manufactory('buildings/ct_10', '#f07aa6', '#fff1f6', candy_emblem, sweets_extra)
    main_house()
    barn('buildings/barn', False)
    barn('buildings/barn_lv2', True)
    market_house()
    pier('buildings/pier', False)
    pier('buildings/pier_locked', True)
    truck_depot()
    for i, k in enumerate(('chicken', 'cow', 'pig', 'sheep', 'goat', 'duck')):
        pen('buildings/pen_%d' % i, k)
    for n in (1, 2, 3, 4):
        site(n)
    sign_done()
    complete_icon()


if __name__ == '__main__':
    main()
