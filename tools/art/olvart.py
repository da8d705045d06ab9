"""Small SVG toolkit for Olvarin's world sprites.

Everything here stays inside the SVG subset the game's loader understands: flat fills, strokes,
paths, basic shapes and linear/radial gradients (no clip-path, <use>, filters or text).

Isometric convention: a ground cell is a 128x64 diamond. A sprite standing on an N x N footprint
is N*128 wide and its ground diamond's bottom corner sits at the bottom centre of the image.
Iso(...).p(a, b, z): a = cells towards the upper-left edge, b = cells towards the upper-right
edge, z = pixels up.  Light comes from the top-left: faces looking down-left (the b = b0 side)
are lit, faces looking down-right (the a = a0 side) are in shade.
"""
import os
import math
import random

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), '..', '..', 'assets', 'sprites'))

# ---- palette -----------------------------------------------------------------------------------
P = dict(
    outline='#4a3226',
    grass='#8fd14f', grass_l='#a9e06a', grass_d='#6fb53c', grass_o='#4f8f2e', grass_dd='#5a9f34',
    leaf='#5fb847', leaf_l='#86d35e', leaf_d='#3f9338', leaf_o='#2f6e2b',
    soil='#a86a3d', soil_l='#c58855', soil_d='#80502c', soil_o='#5e3a20',
    water='#4db8ea', water_l='#8fdcf7', water_d='#3192cf', foam='#eaf9ff',
    sand='#f3d895', sand_l='#fbe8b6', sand_d='#ddb96c',
    stone='#c2bcb0', stone_l='#dcd7cc', stone_d='#9a9488', stone_o='#6b665e',
    road='#b4aea4', road_l='#cbc6bd', road_d='#938d83',
    path='#e0bf85', path_l='#ecd3a4', path_d='#c49e63',
    wood='#c98a4b', wood_l='#e2aa6a', wood_d='#9c6434', wood_o='#65401f',
    plank='#d9a064', plank_d='#b07a42',
    wall='#fdf0d5', wall_s='#e9d2a9', wall_o='#a8875a',
    brick='#d8734a', brick_d='#b2573a',
    roof_r='#e85a43', roof_r_l='#f58465', roof_r_d='#b93e2f', roof_r_o='#7f2a22',
    roof_b='#4f94dc', roof_b_l='#78b4ee', roof_b_d='#3670b0', roof_b_o='#26507f',
    roof_g='#62b34d', roof_g_l='#8bd06b', roof_g_d='#438a36', roof_g_o='#2e6127',
    roof_o='#f29b38', roof_o_l='#f8bd68', roof_o_d='#c97824', roof_o_o='#8a5018',
    roof_p='#b873d6', roof_p_l='#d29ce8', roof_p_d='#8d4fae', roof_p_o='#5f3378',
    glass='#a8e4fb', glass_d='#62b6e6', frame='#ffffff',
    white='#ffffff', white_s='#dde6ec', metal='#b9c4cc', metal_d='#8896a1', metal_o='#55616b',
    gold='#ffd23f', gold_d='#e0a614', red='#e8493a', shadow='#000000',
)


def fmt(v):
    s = ('%.1f' % v)
    if s.endswith('.0'):
        s = s[:-2]
    return '0' if s == '-0' else s


def pts(points):
    return ' '.join('%s,%s' % (fmt(x), fmt(y)) for x, y in points)


def mix(c1, c2, t):
    a = [int(c1[i:i + 2], 16) for i in (1, 3, 5)]
    b = [int(c2[i:i + 2], 16) for i in (1, 3, 5)]
    return '#%02x%02x%02x' % tuple(int(round(a[i] + (b[i] - a[i]) * t)) for i in range(3))


def darker(c, t=0.25):
    return mix(c, '#2a1a10', t)


def lighter(c, t=0.3):
    return mix(c, '#ffffff', t)


class SVG:
    def __init__(self, w, h):
        self.w, self.h = w, h
        self.defs = []
        self.body = []
        self.n = 0
        self.grad_cache = {}
        self.miny = 1e9
        self.vy = 0

    def _track(self, y):
        if y < self.miny:
            self.miny = y

    def autocrop(self, margin=3):
        """Drop the empty band above the drawing; the bottom (pivot) stays where it is."""
        top = int(math.floor(self.miny - margin))
        if top > 0:
            self.vy = top

    # -- gradients ---------------------------------------------------------------------------
    def lin(self, stops, x1=0, y1=0, x2=0, y2=1, user=None):
        """Linear gradient; stops = [(offset, colour[, opacity])]. user=(x1,y1,x2,y2) in px."""
        key = ('l', tuple(stops), x1, y1, x2, y2, user)
        if key in self.grad_cache:
            return self.grad_cache[key]
        self.n += 1
        gid = 'g%d' % self.n
        if user:
            attrs = 'gradientUnits="userSpaceOnUse" x1="%s" y1="%s" x2="%s" y2="%s"' % tuple(fmt(v) for v in user)
        else:
            attrs = 'x1="%s" y1="%s" x2="%s" y2="%s"' % (fmt(x1), fmt(y1), fmt(x2), fmt(y2))
        self.defs.append('<linearGradient id="%s" %s>%s</linearGradient>' % (gid, attrs, self._stops(stops)))
        self.grad_cache[key] = 'url(#%s)' % gid
        return 'url(#%s)' % gid

    def rad(self, stops, cx=0.5, cy=0.5, r=0.5, fx=None, fy=None):
        key = ('r', tuple(stops), cx, cy, r, fx, fy)
        if key in self.grad_cache:
            return self.grad_cache[key]
        self.n += 1
        gid = 'g%d' % self.n
        f = ''
        if fx is not None:
            f = ' fx="%s" fy="%s"' % (fmt(fx), fmt(fy))
        self.defs.append('<radialGradient id="%s" cx="%s" cy="%s" r="%s"%s>%s</radialGradient>' % (
            gid, fmt(cx), fmt(cy), fmt(r), f, self._stops(stops)))
        self.grad_cache[key] = 'url(#%s)' % gid
        return 'url(#%s)' % gid

    @staticmethod
    def _stops(stops):
        out = []
        for s in stops:
            o, c = s[0], s[1]
            op = '' if len(s) < 3 else ' stop-opacity="%s"' % s[2]
            out.append('<stop offset="%s" stop-color="%s"%s/>' % (fmt(o), c, op))
        return ''.join(out)

    # -- shapes ------------------------------------------------------------------------------
    @staticmethod
    def _style(fill, stroke, sw, op, extra=''):
        s = ' fill="%s"' % (fill if fill else 'none')
        if stroke:
            s += ' stroke="%s" stroke-width="%s" stroke-linejoin="round" stroke-linecap="round"' % (stroke, fmt(sw))
        if op is not None and op != 1:
            s += ' opacity="%s"' % fmt(op) if op >= 0.1 else ' opacity="%.2f"' % op
        return s + extra

    def poly(self, p, fill, stroke=None, sw=2, op=None):
        for _, y in p:
            self._track(y)
        self.body.append('<polygon points="%s"%s/>' % (pts(p), self._style(fill, stroke, sw, op)))

    def line(self, p, stroke, sw=2, op=None):
        for _, y in p:
            self._track(y - sw / 2)
        self.body.append('<polyline points="%s"%s/>' % (pts(p), self._style(None, stroke, sw, op)))

    def path(self, d, fill, stroke=None, sw=2, op=None):
        for y in path_ys(d):
            self._track(y)
        self.body.append('<path d="%s"%s/>' % (d, self._style(fill, stroke, sw, op)))

    def circle(self, cx, cy, r, fill, stroke=None, sw=2, op=None):
        self._track(cy - r - sw / 2)
        self.body.append('<circle cx="%s" cy="%s" r="%s"%s/>' % (fmt(cx), fmt(cy), fmt(r), self._style(fill, stroke, sw, op)))

    def ellipse(self, cx, cy, rx, ry, fill, stroke=None, sw=2, op=None, rot=None):
        self._track(cy - max(rx, ry) - sw / 2 if rot else cy - ry - sw / 2)
        t = '' if rot is None else ' transform="rotate(%s %s %s)"' % (fmt(rot), fmt(cx), fmt(cy))
        self.body.append('<ellipse cx="%s" cy="%s" rx="%s" ry="%s"%s%s/>' % (
            fmt(cx), fmt(cy), fmt(rx), fmt(ry), self._style(fill, stroke, sw, op), t))

    def rect(self, x, y, w, h, fill, stroke=None, sw=2, op=None, rx=0):
        self._track(y - sw / 2)
        r = '' if not rx else ' rx="%s"' % fmt(rx)
        self.body.append('<rect x="%s" y="%s" width="%s" height="%s"%s%s/>' % (
            fmt(x), fmt(y), fmt(w), fmt(h), r, self._style(fill, stroke, sw, op)))

    def raw(self, s):
        self.body.append(s)

    def group(self, transform):
        self.body.append('<g transform="%s">' % transform)

    def end(self):
        self.body.append('</g>')

    def text(self):
        h = self.h - self.vy
        hdr = '<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 %d %d %d">' % (
            self.w, h, self.vy, self.w, h)
        d = '<defs>%s</defs>' % ''.join(self.defs) if self.defs else ''
        return hdr + '\n' + d + '\n' + '\n'.join(self.body) + '\n</svg>\n'

    def save(self, sid):
        path = os.path.join(ROOT, sid + '.svg')
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, 'w') as f:
            f.write(self.text())


def path_ys(d):
    """Y coordinates a path passes through (control points included), for cropping."""
    import re
    toks = re.findall(r'[MLQCAZHVmlqcazhv]|-?[0-9]*\.?[0-9]+(?:e-?[0-9]+)?', d)
    ys = []
    cx = cy = 0.0
    i = 0
    cmd = 'M'
    sizes = dict(M=2, L=2, Q=4, C=6, A=7, H=1, V=1, Z=0)
    while i < len(toks):
        t = toks[i]
        if t.isalpha():
            cmd = t
            i += 1
            if cmd in 'Zz':
                continue
            continue
        n = sizes[cmd.upper()]
        vals = [float(v) for v in toks[i:i + n]]
        i += n
        rel = cmd.islower()
        U = cmd.upper()
        if U == 'H':
            cx = cx + vals[0] if rel else vals[0]
        elif U == 'V':
            cy = cy + vals[0] if rel else vals[0]
            ys.append(cy)
        elif U == 'A':
            ex, ey = vals[5], vals[6]
            if rel:
                ex, ey = cx + ex, cy + ey
            ys.append(min(cy, ey) - vals[1])
            cx, cy = ex, ey
        else:
            for k in range(0, n, 2):
                x, y = vals[k], vals[k + 1]
                if rel:
                    x, y = cx + x, cy + y
                ys.append(y)
            cx, cy = (cx + vals[-2], cy + vals[-1]) if rel else (vals[-2], vals[-1])
        if cmd == 'M':
            cmd = 'L'
        elif cmd == 'm':
            cmd = 'l'
    return ys


# ---- path helpers ------------------------------------------------------------------------------
def smooth_closed(points, k=0.5):
    """Closed path through points, rounded with quadratic curves through edge midpoints."""
    n = len(points)
    mids = [((points[i][0] + points[(i + 1) % n][0]) / 2, (points[i][1] + points[(i + 1) % n][1]) / 2) for i in range(n)]
    d = 'M%s,%s' % (fmt(mids[-1][0]), fmt(mids[-1][1]))
    for i in range(n):
        d += ' Q%s,%s %s,%s' % (fmt(points[i][0]), fmt(points[i][1]), fmt(mids[i][0]), fmt(mids[i][1]))
    return d + ' Z'


def blob(cx, cy, rx, ry, n=9, jitter=0.12, seed=1, bumps=True):
    """Rounded cloud-like outline (foliage, bushes)."""
    rnd = random.Random(seed)
    p = []
    for i in range(n):
        t = 2 * math.pi * i / n + rnd.uniform(-0.1, 0.1)
        f = 1 + rnd.uniform(-jitter, jitter)
        p.append((cx + math.cos(t) * rx * f, cy + math.sin(t) * ry * f))
    if not bumps:
        return smooth_closed(p)
    # scalloped edge: arcs bulging out between successive points
    d = 'M%s,%s' % (fmt(p[0][0]), fmt(p[0][1]))
    for i in range(n):
        a, b = p[i], p[(i + 1) % n]
        mx, my = (a[0] + b[0]) / 2, (a[1] + b[1]) / 2
        ox, oy = mx - cx, my - cy
        L = math.hypot(ox, oy) or 1
        seg = math.hypot(b[0] - a[0], b[1] - a[1])
        c = (mx + ox / L * seg * 0.45, my + oy / L * seg * 0.45)
        d += ' Q%s,%s %s,%s' % (fmt(c[0]), fmt(c[1]), fmt(b[0]), fmt(b[1]))
    return d + ' Z'


def rounded_poly(points, f=0.2):
    """Closed path with every corner rounded off (f = share of each edge used by the curve)."""
    n = len(points)
    d = ''
    for i in range(n):
        p0, p1, p2 = points[i - 1], points[i], points[(i + 1) % n]
        a = (p1[0] + (p0[0] - p1[0]) * f, p1[1] + (p0[1] - p1[1]) * f)
        b = (p1[0] + (p2[0] - p1[0]) * f, p1[1] + (p2[1] - p1[1]) * f)
        d += ('M' if i == 0 else ' L') + '%s,%s Q%s,%s %s,%s' % (fmt(a[0]), fmt(a[1]), fmt(p1[0]), fmt(p1[1]), fmt(b[0]), fmt(b[1]))
    return d + ' Z'


# ---- isometric ---------------------------------------------------------------------------------
class Iso:
    def __init__(self, ox, oy, cw=128):
        self.ox, self.oy = ox, oy
        self.hx, self.hy = cw / 2, cw / 4

    def p(self, a, b, z=0):
        return (self.ox - self.hx * a + self.hx * b, self.oy - self.hy * a - self.hy * b - z)

    def quad(self, a0, a1, b0, b1, z=0):
        return [self.p(a0, b0, z), self.p(a1, b0, z), self.p(a1, b1, z), self.p(a0, b1, z)]


def canvas(n, extra_h, cw=128):
    """Canvas for an n x n footprint with extra_h pixels above the diamond's top corner."""
    w = int(n * cw)
    h = int(n * cw / 2 + extra_h)
    s = SVG(w, h)
    return s, Iso(w / 2, h, cw)


def shade_set(base):
    return dict(top=lighter(base, 0.18), left=base, right=darker(base, 0.22), o=darker(base, 0.55))


def box(s, iso, a0, a1, b0, b1, z0, z1, col, stroke=None, sw=2, top=True, grad=True):
    """Axis-aligned box; col = base colour (lit face). Draws the two front faces and the top."""
    c = shade_set(col)
    o = stroke or c['o']
    L = [iso.p(a0, b0, z0), iso.p(a1, b0, z0), iso.p(a1, b0, z1), iso.p(a0, b0, z1)]
    R = [iso.p(a0, b0, z0), iso.p(a0, b1, z0), iso.p(a0, b1, z1), iso.p(a0, b0, z1)]
    if grad:
        fl = s.lin([(0, lighter(c['left'], 0.08)), (1, darker(c['left'], 0.06))])
        fr = s.lin([(0, c['right']), (1, darker(c['right'], 0.1))])
    else:
        fl, fr = c['left'], c['right']
    s.poly(L, fl, o, sw)
    s.poly(R, fr, o, sw)
    if top:
        s.poly(iso.quad(a0, a1, b0, b1, z1), c['top'], o, sw)
    return c


def cylinder(s, cx, cy, rx, ry, h, col, stroke=None, sw=2, top=True, top_col=None):
    """Upright cylinder whose bottom ellipse is centred on (cx, cy)."""
    o = stroke or darker(col, 0.55)
    g = s.lin([(0, lighter(col, 0.25)), (0.35, col), (1, darker(col, 0.3))], 0, 0, 1, 0)
    d = 'M%s,%s L%s,%s A%s,%s 0 0 0 %s,%s L%s,%s A%s,%s 0 0 1 %s,%s Z' % (
        fmt(cx - rx), fmt(cy - h), fmt(cx - rx), fmt(cy), fmt(rx), fmt(ry), fmt(cx + rx), fmt(cy),
        fmt(cx + rx), fmt(cy - h), fmt(rx), fmt(ry), fmt(cx - rx), fmt(cy - h))
    s.path(d, g, o, sw)
    if top:
        s.ellipse(cx, cy - h, rx, ry, top_col or lighter(col, 0.2), o, sw)


def ground_shadow(s, iso, a0, a1, b0, b1, op=0.16, grow=0.12):
    """Soft shadow on the ground, pushed towards the lower right (light from top-left)."""
    q = [iso.p(a0 - grow * 0.3, b0 - grow, 0), iso.p(a1 + grow * 0.2, b0 - grow, 0),
         iso.p(a1 + grow * 0.2, b1 + grow, 0), iso.p(a0 - grow * 0.3, b1 + grow, 0)]
    q = [(x + 6, y + 3) for x, y in q]
    s.path(smooth_closed(q), P['shadow'], op=op)


def diamond(iso, n=1, inset=0.0, z=0):
    return iso.quad(inset, n - inset, inset, n - inset, z)


def grass_base(s, iso, n, seed=1, tufts=True, col=None):
    """A grass diamond covering the footprint (base under buildings)."""
    col = col or P['grass']
    g = s.lin([(0, P['grass_l']), (1, P['grass_d'])], 0, 0, 1, 1)
    s.poly(diamond(iso, n), g, P['grass_o'], 1.5)
    if tufts:
        rnd = random.Random(seed)
        for _ in range(int(10 * n * n)):
            a, b = rnd.uniform(0.08, n - 0.08), rnd.uniform(0.08, n - 0.08)
            x, y = iso.p(a, b)
            tuft(s, x, y, rnd.choice([P['grass_d'], P['grass_dd'], P['grass_l']]), 0.8 + rnd.random() * 0.5)


def tuft(s, x, y, col, k=1.0):
    d = 'M%s,%s q%s,%s %s,%s M%s,%s q%s,%s %s,%s M%s,%s q%s,%s %s,%s' % (
        fmt(x - 3 * k), fmt(y), fmt(-1 * k), fmt(-3 * k), fmt(-2 * k), fmt(-5 * k),
        fmt(x), fmt(y), fmt(0), fmt(-4 * k), fmt(0.5 * k), fmt(-7 * k),
        fmt(x + 3 * k), fmt(y), fmt(1 * k), fmt(-3 * k), fmt(2.5 * k), fmt(-5 * k))
    s.path(d, None, col, 1.4 * k)


def face_left(iso, b, a0, a1, z0, z1):
    """Quad on a wall facing down-left (plane b = const)."""
    return [iso.p(a0, b, z0), iso.p(a1, b, z0), iso.p(a1, b, z1), iso.p(a0, b, z1)]


def face_right(iso, a, b0, b1, z0, z1):
    """Quad on a wall facing down-right (plane a = const)."""
    return [iso.p(a, b0, z0), iso.p(a, b1, z0), iso.p(a, b1, z1), iso.p(a, b0, z1)]


def window_left(s, iso, b, a0, a1, z0, z1, shade=False, frame=None, shutters=None):
    fr = frame or P['frame']
    o = P['wall_o']
    s.poly(face_left(iso, b - 0.001, a0 - 0.04, a1 + 0.04, z0 - 3, z1 + 3), fr, o, 1.5)
    gl = s.lin([(0, P['glass']), (1, P['glass_d'])])
    s.poly(face_left(iso, b - 0.002, a0, a1, z0, z1), gl if not shade else darker(P['glass_d'], 0.15), o, 1.2)
    am = (a0 + a1) / 2
    s.line([iso.p(am, b, z0), iso.p(am, b, z1)], fr, 2)
    s.line([iso.p(a0, b, (z0 + z1) / 2), iso.p(a1, b, (z0 + z1) / 2)], fr, 2)
    # glint
    s.line([iso.p(a0 + (a1 - a0) * 0.2, b, z1 - (z1 - z0) * 0.25), iso.p(a0 + (a1 - a0) * 0.35, b, z1 - (z1 - z0) * 0.1)], '#ffffff', 1.5, 0.8)
    if shutters:
        w = (a1 - a0) * 0.4
        s.poly(face_left(iso, b - 0.003, a0 - 0.04 - w, a0 - 0.04, z0 - 2, z1 + 2), shutters, darker(shutters, 0.5), 1.2)
        s.poly(face_left(iso, b - 0.003, a1 + 0.04, a1 + 0.04 + w, z0 - 2, z1 + 2), shutters, darker(shutters, 0.5), 1.2)


def window_right(s, iso, a, b0, b1, z0, z1, frame=None, shutters=None):
    fr = frame or mix(P['frame'], '#c9d3da', 0.5)
    o = P['wall_o']
    s.poly(face_right(iso, a - 0.001, b0 - 0.04, b1 + 0.04, z0 - 3, z1 + 3), fr, o, 1.5)
    s.poly(face_right(iso, a - 0.002, b0, b1, z0, z1), s.lin([(0, mix(P['glass'], P['glass_d'], 0.4)), (1, darker(P['glass_d'], 0.2))]), o, 1.2)
    bm = (b0 + b1) / 2
    s.line([iso.p(a, bm, z0), iso.p(a, bm, z1)], fr, 2)
    s.line([iso.p(a, b0, (z0 + z1) / 2), iso.p(a, b1, (z0 + z1) / 2)], fr, 2)
    if shutters:
        w = (b1 - b0) * 0.4
        sc = darker(shutters, 0.2)
        s.poly(face_right(iso, a - 0.003, b0 - 0.04 - w, b0 - 0.04, z0 - 2, z1 + 2), sc, darker(shutters, 0.5), 1.2)
        s.poly(face_right(iso, a - 0.003, b1 + 0.04, b1 + 0.04 + w, z0 - 2, z1 + 2), sc, darker(shutters, 0.5), 1.2)


def door_right(s, iso, a, b0, b1, h, col, arch=True, knob=True):
    o = darker(col, 0.55)
    bm = (b0 + b1) / 2
    fr = face_right(iso, a - 0.001, b0 - 0.05, b1 + 0.05, 0, h + 3)
    s.poly(fr, P['wall_s'], P['wall_o'], 1.5)
    q = face_right(iso, a - 0.002, b0, b1, 0, h)
    if arch:
        p0, p1 = iso.p(a, b0, h - 6), iso.p(a, b1, h - 6)
        top = iso.p(a, bm, h + 6)
        d = 'M%s,%s L%s,%s L%s,%s Q%s,%s %s,%s Z' % (
            fmt(q[0][0]), fmt(q[0][1]), fmt(q[1][0]), fmt(q[1][1]), fmt(p1[0]), fmt(p1[1]),
            fmt(top[0]), fmt(top[1] - 6), fmt(p0[0]), fmt(p0[1]))
        s.path(d, s.lin([(0, col), (1, darker(col, 0.2))]), o, 1.5)
    else:
        s.poly(q, s.lin([(0, col), (1, darker(col, 0.2))]), o, 1.5)
    # planks
    for t in (0.33, 0.66):
        bb = b0 + (b1 - b0) * t
        s.line([iso.p(a, bb, 2), iso.p(a, bb, h - 4)], darker(col, 0.3), 1.2)
    if knob:
        x, y = iso.p(a, b0 + (b1 - b0) * 0.8, h * 0.45)
        s.circle(x, y, 2, P['gold'], darker(P['gold'], 0.5), 0.8)


def door_left(s, iso, b, a0, a1, h, col, knob=True):
    o = darker(col, 0.55)
    s.poly(face_left(iso, b - 0.001, a0 - 0.05, a1 + 0.05, 0, h + 3), P['wall'], P['wall_o'], 1.5)
    s.poly(face_left(iso, b - 0.002, a0, a1, 0, h), s.lin([(0, lighter(col, 0.1)), (1, col)]), o, 1.5)
    for t in (0.33, 0.66):
        aa = a0 + (a1 - a0) * t
        s.line([iso.p(aa, b, 2), iso.p(aa, b, h - 3)], darker(col, 0.25), 1.2)
    if knob:
        x, y = iso.p(a0 + (a1 - a0) * 0.2, b, h * 0.45)
        s.circle(x, y, 2, P['gold'], darker(P['gold'], 0.5), 0.8)


def gable_roof_a(s, iso, a0, a1, b0, b1, zw, rh, col, over=0.12, ends=True, gable_col=None, tiles=True):
    """Gable roof with the ridge along the a axis (gable end faces down-right)."""
    c = dict(l=lighter(col, 0.1), d=darker(col, 0.25), o=darker(col, 0.55))
    bm = (b0 + b1) / 2
    A0, A1 = a0 - over, a1 + over * 0.6
    B0, B1 = b0 - over, b1 + over
    ze = zw - over * 12  # eaves dip a little below the wall top when overhanging
    # back plane
    s.poly([iso.p(A0, bm, zw + rh), iso.p(A1, bm, zw + rh), iso.p(A1, B1, ze), iso.p(A0, B1, ze)], c['d'], c['o'], 2)
    # gable wall triangle
    gc = gable_col or P['wall_s']
    s.poly([iso.p(a0, b0, zw), iso.p(a0, b1, zw), iso.p(a0, bm, zw + rh - 2)], gc, P['wall_o'], 1.5)
    # front plane (lit)
    fp = [iso.p(A0, B0, ze), iso.p(A1, B0, ze), iso.p(A1, bm, zw + rh), iso.p(A0, bm, zw + rh)]
    s.poly(fp, s.lin([(0, c['l']), (1, col)], user=(fp[3][0], fp[3][1], fp[0][0], fp[0][1])), c['o'], 2)
    if tiles:
        for k in range(1, 5):
            t = k / 5
            bb = B0 + (bm - B0) * t
            zz = ze + (zw + rh - ze) * t
            s.line([iso.p(A0 + 0.02, bb, zz), iso.p(A1 - 0.02, bb, zz)], darker(col, 0.18), 1.3, 0.8)
    # ridge cap
    s.line([iso.p(A0, bm, zw + rh + 1), iso.p(A1, bm, zw + rh + 1)], c['o'], 3.5)
    s.line([iso.p(A0, bm, zw + rh + 1), iso.p(A1, bm, zw + rh + 1)], lighter(col, 0.35), 1.5)
    # verge boards on the gable end
    s.line([iso.p(A0, B0, ze), iso.p(A0, bm, zw + rh), iso.p(A0, B1, ze)], c['o'], 3)
    s.line([iso.p(A0, B0, ze), iso.p(A0, bm, zw + rh), iso.p(A0, B1, ze)], lighter(col, 0.25), 1.2)


def gable_roof_b(s, iso, a0, a1, b0, b1, zw, rh, col, over=0.12, gable_col=None, tiles=True):
    """Gable roof with the ridge along the b axis (gable end faces down-left)."""
    c = dict(l=lighter(col, 0.1), d=darker(col, 0.28), o=darker(col, 0.55))
    am = (a0 + a1) / 2
    A0, A1 = a0 - over, a1 + over
    B0, B1 = b0 - over, b1 + over * 0.6
    ze = zw - over * 12
    s.poly([iso.p(am, B0, zw + rh), iso.p(am, B1, zw + rh), iso.p(A1, B1, ze), iso.p(A1, B0, ze)], c['l'], c['o'], 2)
    gc = gable_col or P['wall']
    s.poly([iso.p(a0, b0, zw), iso.p(a1, b0, zw), iso.p(am, b0, zw + rh - 2)], gc, P['wall_o'], 1.5)
    fp = [iso.p(A0, B0, ze), iso.p(A0, B1, ze), iso.p(am, B1, zw + rh), iso.p(am, B0, zw + rh)]
    s.poly(fp, s.lin([(0, col), (1, c['d'])], user=(fp[3][0], fp[3][1], fp[0][0], fp[0][1])), c['o'], 2)
    if tiles:
        for k in range(1, 5):
            t = k / 5
            aa = A0 + (am - A0) * t
            zz = ze + (zw + rh - ze) * t
            s.line([iso.p(aa, B0 + 0.02, zz), iso.p(aa, B1 - 0.02, zz)], darker(col, 0.35), 1.3, 0.7)
    s.line([iso.p(am, B0, zw + rh + 1), iso.p(am, B1, zw + rh + 1)], c['o'], 3.5)
    s.line([iso.p(am, B0, zw + rh + 1), iso.p(am, B1, zw + rh + 1)], lighter(col, 0.35), 1.5)
    s.line([iso.p(A0, B0, ze), iso.p(am, B0, zw + rh), iso.p(A1, B0, ze)], c['o'], 3)
    s.line([iso.p(A0, B0, ze), iso.p(am, B0, zw + rh), iso.p(A1, B0, ze)], lighter(col, 0.3), 1.2)


def hip_roof(s, iso, a0, a1, b0, b1, zw, rh, col, over=0.12):
    """Pyramid/hip roof; ridge along the longer axis."""
    c = dict(l=lighter(col, 0.12), d=darker(col, 0.25), o=darker(col, 0.55))
    A0, A1, B0, B1 = a0 - over, a1 + over, b0 - over, b1 + over
    ze = zw - over * 28
    la, lb = a1 - a0, b1 - b0
    if la >= lb:
        r0 = iso.p(a0 + lb / 2, (b0 + b1) / 2, zw + rh)
        r1 = iso.p(a1 - lb / 2, (b0 + b1) / 2, zw + rh)
    else:
        r0 = iso.p((a0 + a1) / 2, b0 + la / 2, zw + rh)
        r1 = iso.p((a0 + a1) / 2, b1 - la / 2, zw + rh)
    c00, c10, c11, c01 = iso.p(A0, B0, ze), iso.p(A1, B0, ze), iso.p(A1, B1, ze), iso.p(A0, B1, ze)
    if la >= lb:
        left = [c00, c10, r1, r0]
        right = [c00, c01, r0]
        back_r = [c01, c11, r1, r0]
    else:
        left = [c00, c10, r0]
        right = [c00, c01, r1, r0]
    s.poly(left, s.lin([(0, c['l']), (1, col)]), c['o'], 2)
    s.poly(right, s.lin([(0, c['d']), (1, darker(col, 0.35))]), c['o'], 2)
    s.line([r0, r1], lighter(col, 0.35), 1.5)


def chimney(s, iso, a, b, z0, z1, col=None):
    col = col or P['brick']
    box(s, iso, a, a + 0.18, b, b + 0.18, z0, z1, col, sw=1.5)
    box(s, iso, a - 0.03, a + 0.21, b - 0.03, b + 0.21, z1, z1 + 4, P['stone'], sw=1.5)


def brick_lines_left(s, iso, b, a0, a1, z0, z1, col, rows=6):
    for i in range(1, rows):
        z = z0 + (z1 - z0) * i / rows
        s.line([iso.p(a0, b, z), iso.p(a1, b, z)], col, 1, 0.5)


def plank_lines_left(s, iso, b, a0, a1, z0, z1, col, n=6, vertical=True):
    for i in range(1, n):
        if vertical:
            a = a0 + (a1 - a0) * i / n
            s.line([iso.p(a, b, z0 + 1), iso.p(a, b, z1 - 1)], col, 1.2, 0.7)
        else:
            z = z0 + (z1 - z0) * i / n
            s.line([iso.p(a0, b, z), iso.p(a1, b, z)], col, 1.2, 0.7)


def plank_lines_right(s, iso, a, b0, b1, z0, z1, col, n=6, vertical=True):
    for i in range(1, n):
        if vertical:
            b = b0 + (b1 - b0) * i / n
            s.line([iso.p(a, b, z0 + 1), iso.p(a, b, z1 - 1)], col, 1.2, 0.7)
        else:
            z = z0 + (z1 - z0) * i / n
            s.line([iso.p(a, b0, z), iso.p(a, b1, z)], col, 1.2, 0.7)


# ---- small props -------------------------------------------------------------------------------
def flower(s, x, y, col, r=2.6, centre='#ffe36b'):
    for k in range(5):
        t = 2 * math.pi * k / 5
        s.circle(x + math.cos(t) * r, y + math.sin(t) * r * 0.8, r * 0.8, col)
    s.circle(x, y, r * 0.6, centre)


def bush(s, x, y, rx, ry, col=None, seed=3, flowers=None):
    col = col or P['leaf']
    s.ellipse(x + 3, y + 1, rx * 1.05, ry * 0.35, P['shadow'], op=0.15)
    s.path(blob(x, y - ry * 0.8, rx, ry, 8, 0.12, seed), s.lin([(0, lighter(col, 0.2)), (1, darker(col, 0.2))]), darker(col, 0.5), 1.8)
    s.path(blob(x - rx * 0.3, y - ry * 1.1, rx * 0.45, ry * 0.4, 6, 0.1, seed + 1), lighter(col, 0.3), op=0.55)
    if flowers:
        rnd = random.Random(seed)
        for _ in range(4):
            flower(s, x + rnd.uniform(-rx * 0.6, rx * 0.6), y - ry * 0.8 + rnd.uniform(-ry * 0.5, ry * 0.4), flowers, 1.8)


def crate(s, iso, a, b, z, size=0.22, col=None, h=None):
    col = col or P['plank']
    h = h or size * 64
    box(s, iso, a, a + size, b, b + size, z, z + h, col, sw=1.5)
    # cross slats on lit face
    q = face_left(iso, b, a, a + size, z, z + h)
    s.line([q[0], q[2]], darker(col, 0.3), 1.2)
    q = face_right(iso, a, b, b + size, z, z + h)
    s.line([q[0], q[2]], darker(col, 0.4), 1.2)


def sack(s, x, y, w=12, h=14, col='#e8d3a2'):
    d = 'M%s,%s Q%s,%s %s,%s Q%s,%s %s,%s Q%s,%s %s,%s Z' % (
        fmt(x - w / 2), fmt(y), fmt(x - w / 2 - 2), fmt(y - h * 0.7), fmt(x - w * 0.25), fmt(y - h),
        fmt(x), fmt(y - h * 1.12), fmt(x + w * 0.25), fmt(y - h), fmt(x + w / 2 + 2), fmt(y - h * 0.7), fmt(x + w / 2), fmt(y))
    s.path(d, s.lin([(0, lighter(col, 0.2)), (1, darker(col, 0.15))], 0, 0, 1, 0), darker(col, 0.5), 1.3)
    s.line([(x - w * 0.25, y - h + 1), (x + w * 0.25, y - h + 1)], darker(col, 0.5), 1.5)


def hay(s, x, y, w=22, h=12):
    col = '#f2cf5b'
    s.ellipse(x + 3, y + 1, w * 0.55, h * 0.3, P['shadow'], op=0.15)
    d = 'M%s,%s Q%s,%s %s,%s Q%s,%s %s,%s Z' % (fmt(x - w / 2), fmt(y), fmt(x - w / 2), fmt(y - h * 1.4), fmt(x), fmt(y - h * 1.3),
                                               fmt(x + w / 2), fmt(y - h * 1.4), fmt(x + w / 2), fmt(y))
    s.path(d, s.lin([(0, '#fbe38a'), (1, '#d8ad3a')]), '#a37a22', 1.4)
    for k in range(-2, 3):
        s.line([(x + k * w / 6, y - 2), (x + k * w / 7, y - h * 0.95)], '#c99a2e', 1, 0.8)


def star_pts(cx, cy, r1, r2, n=5, rot=-90):
    out = []
    for i in range(2 * n):
        r = r1 if i % 2 == 0 else r2
        t = math.radians(rot + 180 * i / n)
        out.append((cx + math.cos(t) * r, cy + math.sin(t) * r))
    return out


def coin(s, x, y, r):
    s.circle(x, y, r, s.rad([(0, '#fff3a8'), (0.6, P['gold']), (1, P['gold_d'])], 0.4, 0.35, 0.7), '#a26f0c', max(1.2, r * 0.14))
    s.circle(x, y, r * 0.72, None, '#e9b21f', max(1, r * 0.1))
    s.poly(star_pts(x, y, r * 0.5, r * 0.22), '#f7b916', '#b9820f', max(0.8, r * 0.06))
