"""Truck (4 loads x 3 driving directions), boats and walking villagers.

Vehicles are small 3D models of boxes projected with the map's isometric projection, so every
direction is the same truck seen from another side. Driving directions on screen:
0 = towards the lower left, 1 = towards the lower right, 2 = towards the upper right.
"""
import math
import random
from olvart import *

HEAD = {0: (0, -1), 1: (-1, 0), 2: (0, 1)}  # forward vector in (a, b) cells


class Model:
    def __init__(self, iso, centre, fwd):
        self.iso = iso
        self.c = centre
        self.f = fwd
        self.sd = (fwd[1], -fwd[0])  # right-hand side
        self.items = []

    def w(self, f, s, z):
        a = self.c[0] + self.f[0] * f + self.sd[0] * s
        b = self.c[1] + self.f[1] * f + self.sd[1] * s
        return (a, b, z)

    def P(self, f, s, z):
        a, b, z = self.w(f, s, z)
        return self.iso.p(a, b, z)

    def depth(self, f, s, z=0):
        a, b, _ = self.w(f, s, z)
        return a + b

    def box(self, f0, f1, s0, s1, z0, z1, col, decals=(), o=None, order=0.0):
        """Adds a box; decals: list of (face, u0, u1, v0, v1, colour) with face in
        'front','back','left','right','top' and u along the face, v up (0..1)."""
        self.items.append((self.depth((f0 + f1) / 2, (s0 + s1) / 2) + order, (z0 + z1) / 2, ('box', f0, f1, s0, s1, z0, z1, col, decals, o)))

    def custom(self, depth, z, fn):
        self.items.append((depth, z, ('fn', fn)))

    def draw(self, s):
        for _, _, it in sorted(self.items, key=lambda q: (-q[0], q[1])):
            if it[0] == 'fn':
                it[1](s)
                continue
            _, f0, f1, s0, s1, z0, z1, col, decals, o = it
            o = o or darker(col, 0.55)
            faces = {
                'front': ([(f1, s0), (f1, s1)], (1, 0)),
                'back': ([(f0, s1), (f0, s0)], (-1, 0)),
                'right': ([(f1, s1), (f0, s1)], (0, 1)),
                'left': ([(f0, s0), (f1, s0)], (0, -1)),
            }
            for name, (edge, n) in faces.items():
                # outward normal in world (a, b)
                na = self.f[0] * n[0] + self.sd[0] * n[1]
                nb = self.f[1] * n[0] + self.sd[1] * n[1]
                if na >= 0 and nb >= 0:
                    continue
                shade = col if nb < 0 else darker(col, 0.2)
                (fa, sa), (fb, sb) = edge
                q = [self.P(fa, sa, z0), self.P(fb, sb, z0), self.P(fb, sb, z1), self.P(fa, sa, z1)]
                s.poly(q, shade, o, 1.3)
                for d in decals:
                    if d[0] != name:
                        continue
                    _, u0, u1, v0, v1, dc = d
                    def at(u, v):
                        return self.P(fa + (fb - fa) * u, sa + (sb - sa) * u, z0 + (z1 - z0) * v)
                    s.poly([at(u0, v0), at(u1, v0), at(u1, v1), at(u0, v1)], dc if nb < 0 else darker(dc, 0.15), darker(dc, 0.5), 1)
            q = [self.P(f0, s0, z1), self.P(f1, s0, z1), self.P(f1, s1, z1), self.P(f0, s1, z1)]
            s.poly(q, lighter(col, 0.18), o, 1.3)
            for d in decals:
                if d[0] == 'top':
                    _, u0, u1, v0, v1, dc = d
                    def at2(u, v):
                        return self.P(f0 + (f1 - f0) * u, s0 + (s1 - s0) * v, z1)
                    s.poly([at2(u0, v0), at2(u1, v0), at2(u1, v1), at2(u0, v1)], dc, darker(dc, 0.5), 1)

    def wheel(self, f, side, r, w=0.05):
        """Wheel on the side at s = side (its outer face is drawn when it faces the viewer)."""
        def fn(s):
            n = 16
            sd = side + (w if side > 0 else -w)
            outer = [self.P(f + math.cos(2 * math.pi * k / n) * r / 64 * 1.0, sd, r + math.sin(2 * math.pi * k / n) * r) for k in range(n)]
            inner = [self.P(f + math.cos(2 * math.pi * k / n) * r / 64 * 0.5, sd, r + math.sin(2 * math.pi * k / n) * r * 0.5) for k in range(n)]
            s.poly(outer, '#2f3336', '#15181a', 1.4)
            s.poly(inner, '#c9d1d6', '#55616b', 1)
            cx = sum(p[0] for p in inner) / n
            cy = sum(p[1] for p in inner) / n
            s.circle(cx, cy, 1.5, '#55616b')
        self.custom(self.depth(f, side * 1.2), r, fn)


# ---- truck -------------------------------------------------------------------------------------
def truck(load, d):
    # fixed canvas for every truck sprite so one anchor fits all: the truck's centre on the road
    # is 30 px above the bottom centre
    W, H = 200, 128
    s = SVG(W, H)
    iso = Iso(W / 2, H - 30, 128)
    fwd = HEAD[d]
    m = Model(iso, (0, 0), fwd)
    L, Wd = 0.55, 0.26
    # ground shadow
    sh = [m.P(-L - 0.05, -Wd - 0.05, 0), m.P(L + 0.05, -Wd - 0.05, 0), m.P(L + 0.05, Wd + 0.05, 0), m.P(-L - 0.05, Wd + 0.05, 0)]
    s.path(rounded_poly([(x + 4, y + 2) for x, y in sh], 0.2), P['shadow'], op=0.2)
    body = '#e8493a' if load != 'returned' else '#e8493a'
    # wheels on the far side first, then body, then near side
    for f in (-0.32, 0.36):
        m.wheel(f, Wd * 0.9, 9)
        m.wheel(f, -Wd * 0.9, 9)
    m.box(-L, L, -Wd * 0.85, Wd * 0.85, 6, 12, '#4b5560', order=2)
    glass = '#a8e4fb'
    m.box(0.18, L, -Wd, Wd, 12, 42, body, decals=[
        ('front', 0.12, 0.88, 0.5, 0.9, glass), ('front', 0.1, 0.3, 0.12, 0.26, '#fff3a8'), ('front', 0.7, 0.9, 0.12, 0.26, '#fff3a8'),
        ('left', 0.45, 0.85, 0.5, 0.88, glass), ('right', 0.15, 0.55, 0.5, 0.88, glass),
        ('left', 0.05, 0.4, 0.15, 0.45, lighter(body, 0.15)), ('right', 0.6, 0.95, 0.15, 0.45, lighter(body, 0.15))], order=-0.02)
    m.box(0.22, L - 0.04, -Wd + 0.03, Wd - 0.03, 42, 45, '#f4f4f4', order=-0.02)
    # cargo bed with low side boards
    bed = '#c98a4b'
    m.box(-L, 0.16, -Wd, Wd, 12, 16, bed)
    for (s0, s1) in ((-Wd, -Wd + 0.04), (Wd - 0.04, Wd)):
        m.box(-L, 0.16, s0, s1, 16, 26, bed, decals=[('left', 0.0, 1.0, 0.45, 0.55, darker(bed, 0.15)), ('right', 0.0, 1.0, 0.45, 0.55, darker(bed, 0.15))])
    m.box(-L, -L + 0.04, -Wd + 0.04, Wd - 0.04, 16, 26, bed)
    m.box(0.12, 0.16, -Wd + 0.04, Wd - 0.04, 16, 30, bed)
    rnd = random.Random(d)
    if load == 'goods':
        m.box(-0.45, -0.2, -0.2, 0.02, 16, 34, '#e2aa6a', decals=[('left', 0.1, 0.9, 0.45, 0.55, '#b07a42'), ('back', 0.1, 0.9, 0.45, 0.55, '#b07a42')])
        m.box(-0.15, 0.08, -0.2, 0.0, 16, 30, '#d9a064', decals=[('left', 0.1, 0.9, 0.45, 0.55, '#b07a42')])
        m.box(-0.45, -0.2, 0.05, 0.22, 16, 28, '#8fc14a')
        m.box(-0.15, 0.08, 0.03, 0.22, 16, 36, '#ffd23f', decals=[('top', 0.2, 0.8, 0.2, 0.8, '#ffe47a')])
        m.box(-0.4, -0.22, -0.15, 0.0, 34, 46, '#e8493a')
    elif load in ('money', 'returned'):
        def bags(s_):
            for (f, sd, r) in ((-0.3, -0.08, 11), (-0.05, 0.1, 10), (-0.32, 0.14, 9), (-0.1, -0.12, 9)):
                x, y = m.P(f, sd, 18)
                s_.path('M%s,%s Q%s,%s %s,%s L%s,%s Q%s,%s %s,%s Z' % (
                    fmt(x - r), fmt(y), fmt(x - r - 2), fmt(y - r * 1.6), fmt(x - 3), fmt(y - r * 1.7), fmt(x + 3), fmt(y - r * 1.7),
                    fmt(x + r + 2), fmt(y - r * 1.6), fmt(x + r), fmt(y)), s_.lin([(0, '#f2e0b0'), (1, '#c9a868')], 0, 0, 1, 0), '#7a5a2a', 1.3)
                s_.line([(x - 4, y - r * 1.7), (x + 4, y - r * 1.7)], '#7a5a2a', 2)
                coin(s_, x, y - r * 0.7, r * 0.45)
        m.custom(m.depth(-0.2, 0) - 0.05, 20, bags)
    m.draw(s)
    if load == 'returned':
        x, y = iso.p(0, 0, 60)
        for (dx, dy, r) in ((-30, -4, 6), (28, -12, 5), (0, -22, 7)):
            s.poly(star_pts(x + dx, y + dy, r, r * 0.35, 4, -90), '#fff3a8', '#e0a614', 1.2)
    s.save('truck/%s_%d' % (load, d))


# ---- boats -------------------------------------------------------------------------------------
def hull(s, m, L, Wd, h, col, trim='#ffffff', deck='#e2aa6a'):
    """A boat hull: pointed bow at +f, flat stern at -f; sides drawn where they face the viewer."""
    top = [(L, 0), (L * 0.55, Wd), (-L * 0.8, Wd), (-L, Wd * 0.8), (-L, -Wd * 0.8), (-L * 0.8, -Wd), (L * 0.55, -Wd)]
    bot = [(L * 0.8, 0), (L * 0.45, Wd * 0.7), (-L * 0.7, Wd * 0.7), (-L * 0.85, Wd * 0.55), (-L * 0.85, -Wd * 0.55), (-L * 0.7, -Wd * 0.7), (L * 0.45, -Wd * 0.7)]
    n = len(top)
    # deck first (seen from above), then the visible sides over it
    s.poly([m.P(f, sd, h) for f, sd in top], deck, darker(deck, 0.5), 1.4)
    for k in range(n):
        t0, t1 = top[k], top[(k + 1) % n]
        b0, b1 = bot[k], bot[(k + 1) % n]
        # outward normal (clockwise check in f,s plane)
        ef, es = t1[0] - t0[0], t1[1] - t0[1]
        nf, ns = es, -ef
        na = m.f[0] * nf + m.sd[0] * ns
        nb = m.f[1] * nf + m.sd[1] * ns
        if na + nb >= 0:
            continue
        shade = col if nb < na else darker(col, 0.2)
        q = [m.P(b0[0], b0[1], -4), m.P(b1[0], b1[1], -4), m.P(t1[0], t1[1], h), m.P(t0[0], t0[1], h)]
        s.poly(q, shade, darker(col, 0.55), 1.4)
        q2 = [m.P(t0[0], t0[1], h - 4), m.P(t1[0], t1[1], h - 4), m.P(t1[0], t1[1], h), m.P(t0[0], t0[1], h)]
        s.poly(q2, trim, darker(col, 0.55), 1)
    return top


def boat(k):
    # fixed canvas for every boat: the hull's centre on the water is 50 px above the bottom centre
    W, H = 260, 200
    s = SVG(W, H)
    iso = Iso(W / 2, H - 50, 128)
    m = Model(iso, (0, 0), (-1, 0))  # bow towards the lower right
    L = [0.55, 0.7, 0.8, 0.95, 1.1][k]
    Wd = [0.2, 0.24, 0.27, 0.32, 0.36][k]
    # water ring
    x, y = iso.p(0, 0)
    s.ellipse(x, y + 2, 64 * L * 1.2 + 10, 32 * L * 1.2 + 4, '#bfeefc', op=0.55)
    s.path('M%s,%s q8,-4 16,0 q8,4 16,0' % (fmt(x - 70 * L), fmt(y + 14)), None, '#ffffff', 2, 0.8)
    cols = [('#c98a4b', '#f4f4f4', '#e2aa6a'), ('#ffffff', '#4f94dc', '#e2aa6a'), ('#4f94dc', '#ffffff', '#eef2f4'),
            ('#e8493a', '#ffffff', '#c9d1d6'), ('#2f6f9f', '#ffd23f', '#c9d1d6')][k]
    h = [10, 12, 14, 16, 18][k]
    hull(s, m, L, Wd, h, cols[0], cols[1], cols[2])
    if k == 0:
        # rowing boat: thwarts, oars, a basket of fish
        for f in (-0.2, 0.15):
            m2 = Model(iso, (0, 0), (-1, 0))
            s.poly([m.P(f - 0.04, -Wd * 0.9, h - 2), m.P(f + 0.04, -Wd * 0.9, h - 2), m.P(f + 0.04, Wd * 0.9, h - 2), m.P(f - 0.04, Wd * 0.9, h - 2)], '#9c6434', '#65401f', 1)
        for side in (-1, 1):
            p0, p1 = m.P(-0.05, side * Wd * 0.8, h + 2), m.P(-0.1, side * (Wd + 0.35), -2)
            s.line([p0, p1], '#65401f', 3.5)
            s.line([p0, p1], '#c98a4b', 2)
        x, y = m.P(-0.35, 0, h)
        cylinder(s, x, y, 9, 4, 9, '#d9b27a', '#7a5a2a', top_col='#8fc6e8')
    elif k == 1:
        # sailboat: mast, main sail and jib
        mx, my = m.P(0.05, 0, h)
        s.line([(mx, my), (mx, my - 120)], '#65401f', 3.5)
        s.line([(mx, my), (mx, my - 120)], '#c98a4b', 1.8)
        boom = m.P(-0.55, 0, h + 10)
        s.poly([(mx + 2, my - 116), (mx + 2, my - 12), (boom[0], boom[1])], s.lin([(0, '#ffffff'), (1, '#e6eef2')], 0, 0, 1, 0), '#8aa0ad', 1.5)
        bow = m.P(L, 0, h)
        s.poly([(mx - 2, my - 110), (bow[0], bow[1] - 2), (mx - 2, my - 14)], '#e8493a', '#8f1a10', 1.5)
        s.line([(mx, my - 120), (mx + 12, my - 116), (mx, my - 112)], '#ffd23f', 2)
    elif k == 2:
        # motor launch with a cabin and windows
        m.box(-0.45, 0.2, -Wd * 0.7, Wd * 0.7, h, h + 26, '#ffffff', decals=[
            ('left', 0.1, 0.35, 0.4, 0.8, '#a8e4fb'), ('left', 0.45, 0.7, 0.4, 0.8, '#a8e4fb'),
            ('front', 0.15, 0.85, 0.4, 0.85, '#a8e4fb')], o='#55616b')
        m.box(-0.5, 0.25, -Wd * 0.78, Wd * 0.78, h + 26, h + 30, '#4f94dc')
        m.draw(s)
        m.items = []
        x, y = m.P(-0.2, 0, h + 30)
        s.line([(x, y), (x, y - 20)], '#55616b', 2)
        s.poly([(x, y - 20), (x + 12, y - 16), (x, y - 12)], '#ffd23f', '#b9820f', 1)
    elif k == 3:
        # cargo boat: wheelhouse at the stern and crates in the hold
        m.box(-0.85, -0.45, -Wd * 0.7, Wd * 0.7, h, h + 34, '#ffffff', decals=[
            ('front', 0.15, 0.85, 0.5, 0.85, '#a8e4fb'), ('left', 0.2, 0.8, 0.5, 0.85, '#a8e4fb')], o='#55616b')
        m.box(-0.9, -0.4, -Wd * 0.78, Wd * 0.78, h + 34, h + 38, '#e8493a')
        for (f, sd, c) in ((-0.25, -0.12, '#e2aa6a'), (-0.25, 0.12, '#8fc14a'), (0.05, -0.12, '#4f94dc'), (0.05, 0.12, '#e2aa6a'), (-0.1, 0.0, '#ffd23f')):
            z0 = h if c != '#ffd23f' else h + 16
            m.box(f - 0.12, f + 0.12, sd - 0.11, sd + 0.11, z0, z0 + 16, c, decals=[('left', 0.1, 0.9, 0.45, 0.55, darker(c, 0.2))])
        m.draw(s)
        m.items = []
        x, y = m.P(-0.65, 0, h + 38)
        s.line([(x, y), (x, y - 22)], '#55616b', 2.5)
    else:
        # small steamer: two-deck superstructure and a funnel
        m.box(-0.9, 0.3, -Wd * 0.75, Wd * 0.75, h, h + 22, '#ffffff', decals=[
            ('left', 0.05 + j * 0.12, 0.12 + j * 0.12, 0.35, 0.75, '#a8e4fb') for j in range(8)] + [('front', 0.2, 0.8, 0.35, 0.75, '#a8e4fb')], o='#55616b')
        m.box(-0.7, 0.1, -Wd * 0.55, Wd * 0.55, h + 22, h + 40, '#f4f4f4', decals=[
            ('left', 0.1 + j * 0.2, 0.2 + j * 0.2, 0.35, 0.75, '#a8e4fb') for j in range(4)] + [('front', 0.2, 0.8, 0.35, 0.75, '#a8e4fb')], o='#55616b')
        m.draw(s)
        m.items = []
        x, y = m.P(-0.35, 0, h + 40)
        cylinder(s, x, y, 11, 5, 30, '#e8493a', top_col='#3a3f44')
        s.path('M%s,%s A11,5 0 0 0 %s,%s L%s,%s A11,5 0 0 1 %s,%s Z' % (fmt(x - 11), fmt(y - 22), fmt(x + 11), fmt(y - 22), fmt(x + 11), fmt(y - 30), fmt(x - 11), fmt(y - 30)), '#3a3f44')
        for j, (dx, dy, r) in enumerate(((4, -40, 6), (10, -50, 8), (20, -58, 10))):
            s.circle(x + dx, y + dy, r, '#ffffff', '#c9d1d6', 1.2, 0.85 - j * 0.15)
        # life rings on the rail
        for f in (0.45, -0.1):
            x, y = m.P(f, -Wd * 0.95, h - 4)
            s.ellipse(x, y, 5, 5, None, '#ff8a2a', 3)
    if m.items:
        m.draw(s)
    s.save('boats/boat_%d' % k)


# ---- walking villagers -------------------------------------------------------------------------
PEOPLE = [
    dict(skin='#ffd2ad', hair='#6b4226', shirt='#e8493a', legs='#3f6fb5', shoes='#5e3a20', hat='straw'),
    dict(skin='#f1c09a', hair='#a0522d', shirt='#5fb847', legs='#f3e3c0', shoes='#8a4a2a', hat='bun'),
    dict(skin='#c98a5e', hair='#2a1a10', shirt='#ffa629', legs='#6b4a2a', shoes='#3a2a20', hat='cap'),
]


def walker(i, facing):
    """facing: s (front, to the lower left), e (front, to the lower right), n (back, to the upper
    right), w (back, to the upper left). Feet at the bottom centre."""
    c = PEOPLE[i]
    W, H = 48, 80
    s = SVG(W, H)
    back = facing in ('n', 'w')
    mirror = facing in ('e', 'n')
    if mirror:
        s.group('translate(%d,0) scale(-1,1)' % W)
    o = '#4a3226'
    s.ellipse(24, 77, 11, 3, P['shadow'], op=0.18)
    # legs mid-stride: near leg forward (to the left), far leg back
    s.path('M22,56 L17,74', None, darker(c['legs'], 0.15), 6)
    s.path('M26,56 L30,73', None, darker(c['legs'], 0.3), 6)
    s.ellipse(16, 75, 4.5, 2.4, c['shoes'], o, 1)
    s.ellipse(31, 74, 4.5, 2.4, darker(c['shoes'], 0.2), o, 1)
    # far arm (behind body)
    s.path('M28,40 Q33,48 32,54', None, darker(c['shirt'], 0.3), 5)
    # body
    if c['hat'] == 'bun':
        s.path('M15,38 Q24,33 33,38 L36,60 Q24,64 12,60 Z', c['shirt'], darker(c['shirt'], 0.5), 1.4)
        if not back:
            s.path('M18,44 L30,44 L31,58 Q24,60 17,58 Z', '#ffffff', '#b9b2a6', 1)
    else:
        s.path('M15,38 Q24,33 33,38 L33,58 L15,58 Z', c['shirt'], darker(c['shirt'], 0.5), 1.4)
        if i == 0:
            # overall bib and straps
            s.path('M17,46 L31,46 L33,58 L15,58 Z', c['legs'], darker(c['legs'], 0.5), 1.2)
            if not back:
                s.line([(18, 46), (19, 38)], c['legs'], 2.5)
                s.line([(30, 46), (29, 38)], c['legs'], 2.5)
                s.circle(19, 47, 1.2, P['gold'])
                s.circle(29, 47, 1.2, P['gold'])
            else:
                s.line([(18, 46), (29, 38)], c['legs'], 2.5)
                s.line([(30, 46), (19, 38)], c['legs'], 2.5)
        else:
            s.rect(15, 54, 18, 4, darker(c['legs'], 0.1), darker(c['legs'], 0.5), 1)
    # near arm swinging forward
    s.path('M17,40 Q11,46 12,52', None, c['shirt'], 5.5)
    s.circle(12, 53, 2.8, c['skin'], darker(c['skin'], 0.45), 1)
    # head
    hx, hy = 24, 24
    s.circle(hx, hy, 11, c['skin'], darker(c['skin'], 0.45), 1.5)
    if back:
        s.path('M13,24 Q13,12 24,12 Q35,12 35,24 Q35,32 24,33 Q13,32 13,24 Z', c['hair'], darker(c['hair'], 0.4), 1.3)
    else:
        s.path('M13,23 Q13,12 24,12 Q35,12 35,22 Q30,17 24,18 Q18,19 14,26 Z', c['hair'], darker(c['hair'], 0.4), 1.3)
        # face turned towards the lower left
        s.circle(18, 24, 1.6, '#2a1a10')
        s.circle(25, 24, 1.6, '#2a1a10')
        s.path('M18,29 q3,2.5 6,0', None, '#8a4a3a', 1.3)
        s.ellipse(15.5, 27.5, 2.2, 1.3, '#ff8fa8', op=0.6)
        s.ellipse(28, 27.5, 2.2, 1.3, '#ff8fa8', op=0.6)
        s.circle(34, 24, 2.4, c['skin'], darker(c['skin'], 0.45), 1)
    if c['hat'] == 'straw':
        s.ellipse(24, 15, 17, 5, '#f2cf5b', '#a37a22', 1.4)
        s.path('M16,15 Q16,5 24,5 Q32,5 32,15 Z', '#f6da74', '#a37a22', 1.4)
        s.path('M16,13 Q24,15 32,13 L32,15 Q24,17 16,15 Z', '#e8493a')
    elif c['hat'] == 'bun':
        s.circle(30 if not back else 24, 11, 5, c['hair'], darker(c['hair'], 0.4), 1.3)
        s.path('M26,11 q3,-3 6,0', None, '#ff8fb1', 2)
    else:
        s.path('M13,19 Q13,9 24,9 Q35,9 35,19 Z', '#4f94dc', '#26507f', 1.4)
        if not back:
            s.path('M13,19 Q6,19 4,22 Q12,23 18,20 Z', '#3670b0', '#26507f', 1.2)
        s.circle(24, 9, 1.8, '#ffffff')
    if mirror:
        s.end()
    s.save('people/walker_%d_%s' % (i, facing))


def main():
    for load in ('empty', 'goods', 'money', 'returned'):
        for d in range(3):
            truck(load, d)
    for k in range(5):
        boat(k)
    for i in range(3):
        for f in 'nesw':
            walker(i, f)


if __name__ == '__main__':
    main()
