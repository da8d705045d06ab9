"""The placement footprints: free (a solid outline over a light fill) and blocked (diagonal
hatching inside a dashed outline), white so the game's tint colours them. The two differ in
pattern as well as in the tint, so a taken place reads without telling red from green.

    python3 tools/assets/draw/footprint.py
"""
import os
from common import ROOT, svg, write

W, H = 128, 64
DIAMOND = [(64, 0), (128, 32), (64, 64), (0, 32)]


def clip(poly, a, b, c):
    """Keeps the part of poly where a*x + b*y <= c (one Sutherland-Hodgman step)."""
    out = []
    for i, p in enumerate(poly):
        q = poly[(i + 1) % len(poly)]
        fp, fq = a * p[0] + b * p[1] - c, a * q[0] + b * q[1] - c
        if fp <= 0:
            out.append(p)
        if (fp < 0) != (fq < 0) and fp != fq:
            t = fp / (fp - fq)
            out.append((p[0] + t * (q[0] - p[0]), p[1] + t * (q[1] - p[1])))
    return out


def pts(poly):
    return ' '.join(f'{x:.2f},{y:.2f}' for x, y in poly)


def free():
    return svg([
        f'<polygon points="{pts(DIAMOND)}" fill="#ffffff" opacity="0.5"/>',
        '<polygon points="64,5 118,32 64,59 10,32" fill="none" stroke="#ffffff" stroke-width="3" '
        'stroke-linejoin="round" stroke-linecap="round" opacity="0.9"/>',
        '<polygon points="64,0.5 127,32 64,63.5 1,32" fill="none" stroke="#ffffff" stroke-width="1.5" '
        'stroke-linejoin="round" stroke-linecap="round" opacity="0.8"/>',
    ], W, H)


def blocked():
    body = [f'<polygon points="{pts(DIAMOND)}" fill="#ffffff" opacity="0.25"/>']
    # Bands across the diamond at 45 degrees on screen: a dark edge under each light stripe keeps
    # the pattern visible whatever the tint and the ground below.
    step, light, dark = 16, 4, 1.5
    for c in range(-64, 192, step):
        for lo, hi, colour, alpha in ((c - dark, c, '#000000', 0.45), (c, c + light, "#ffffff", 0.85)):
            band = clip(clip(DIAMOND, 1, 1, hi), -1, -1, -lo)
            if len(band) >= 3:
                body.append(f'<polygon points="{pts(band)}" fill="{colour}" opacity="{alpha}"/>')
    # A dashed outline: short strokes along each edge.
    dashes = []
    for i, p in enumerate(DIAMOND):
        q = DIAMOND[(i + 1) % 4]
        n = 6
        for k in range(n):
            t0, t1 = k / n + 0.02, (k + 0.6) / n
            a = (p[0] + (q[0] - p[0]) * t0, p[1] + (q[1] - p[1]) * t0)
            b = (p[0] + (q[0] - p[0]) * t1, p[1] + (q[1] - p[1]) * t1)
            # Drawn just inside the edge so the stroke is not cut by the texture's border.
            a = (64 + (a[0] - 64) * 0.94, 32 + (a[1] - 32) * 0.9)
            b = (64 + (b[0] - 64) * 0.94, 32 + (b[1] - 32) * 0.9)
            dashes.append(f'<line x1="{a[0]:.2f}" y1="{a[1]:.2f}" x2="{b[0]:.2f}" y2="{b[1]:.2f}" '
                          'stroke="#ffffff" stroke-width="3.5" stroke-linecap="round"/>')
    return svg(body + dashes, W, H)


if __name__ == '__main__':
    tiles = os.path.join(ROOT, 'assets', 'sprites', 'tiles')
    write(os.path.join(tiles, 'footprint.svg'), free())
    write(os.path.join(tiles, 'footprint_blocked.svg'), blocked())
