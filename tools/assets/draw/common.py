import os, math
ROOT = os.path.abspath(os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', '..'))
OL='#5a3d2b'
def S(w=1.25, c=OL): return f'stroke="{c}" stroke-width="{w}" stroke-linejoin="round" stroke-linecap="round"'
def svg(body, w, h, defs=''):
    d = f'<defs>{defs}</defs>\n' if defs else ''
    if isinstance(body, list): body='\n'.join('  '+x for x in body)+'\n'
    return f'<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n{d}{body}</svg>\n'
def lg(id, stops, x1=0, y1=0, x2=0, y2=1):
    s=''.join(f'<stop offset="{o}" stop-color="{c}"' + (f' stop-opacity="{a}"' if a!=1 else '') + '/>' for (o,c,*r) in stops for a in [r[0] if r else 1])
    # percentages: nanosvg scales only those to the shape's box
    return f'<linearGradient id="{id}" x1="{x1*100:g}%" y1="{y1*100:g}%" x2="{x2*100:g}%" y2="{y2*100:g}%">{s}</linearGradient>'
def rg(id, stops, cx=0.5, cy=0.5, r=0.5):
    s=''.join(f'<stop offset="{o}" stop-color="{c}"' + (f' stop-opacity="{a}"' if a!=1 else '') + '/>' for (o,c,*r_) in stops for a in [r_[0] if r_ else 1])
    return f'<radialGradient id="{id}" cx="{cx*100:g}%" cy="{cy*100:g}%" r="{r*100:g}%">{s}</radialGradient>'
def write(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    open(path,'w').write(text)
def star_pts(cx, cy, R, r, n=5, rot=-90):
    pts=[]
    for i in range(2*n):
        a=math.radians(rot+i*180/n); rr=R if i%2==0 else r
        pts.append(f'{cx+rr*math.cos(a):.2f},{cy+rr*math.sin(a):.2f}')
    return ' '.join(pts)
def rounded_star_path(cx,cy,R,r,n=5,rot=-90,k=0.18):
    # star with softened points (quadratic corners)
    P=[]
    for i in range(2*n):
        a=math.radians(rot+i*180/n); rr=R if i%2==0 else r
        P.append((cx+rr*math.cos(a), cy+rr*math.sin(a)))
    d=''
    N=len(P)
    for i in range(N):
        p0=P[i-1]; p1=P[i]; p2=P[(i+1)%N]
        a=(p1[0]+(p0[0]-p1[0])*k, p1[1]+(p0[1]-p1[1])*k)
        b=(p1[0]+(p2[0]-p1[0])*k, p1[1]+(p2[1]-p1[1])*k)
        d+=('M' if i==0 else 'L')+f'{a[0]:.2f} {a[1]:.2f} Q{p1[0]:.2f} {p1[1]:.2f} {b[0]:.2f} {b[1]:.2f} '
    return d+'Z'
