import os, sys; sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from common import *
import random
UI=ROOT+'/assets/sprites/ui'
random.seed(4)
defs=(lg('sky',[(0,'#5cc0f5'),(0.7,'#b8e6ff'),(1,'#e6f7ff')])+
      rg('sun',[(0,'#fff8c0'),(0.6,'#ffe066'),(1,'#ffe066',0)])+
      lg('h1',[(0,'#b6e07a'),(1,'#8cc95a')])+lg('h2',[(0,'#8fd05a'),(1,'#5fae3a')])+
      lg('h3',[(0,'#74c447'),(1,'#4c9a2e')]))
b=['<rect x="0" y="0" width="640" height="360" fill="url(#sky)"/>',
   '<circle cx="92" cy="70" r="70" fill="url(#sun)"/>',
   f'<circle cx="92" cy="70" r="30" fill="#ffe066" {S(1.5,"#f5a623")}/>',
   '<circle cx="84" cy="62" r="12" fill="#fff6b0" fill-opacity="0.7"/>']
def cloud(x,y,s):
    parts=[(0,0,14),(16,-8,18),(34,-2,15),(48,4,11),(-12,6,10)]
    o=''.join(f'<circle cx="{x+dx*s:.1f}" cy="{y+dy*s:.1f}" r="{r*s+1.5:.1f}" fill="#d8eefc"/>' for dx,dy,r in parts)
    o+=f'<rect x="{x-14*s:.1f}" y="{y+2*s:.1f}" width="{66*s:.1f}" height="{12*s:.1f}" rx="{6*s:.1f}" fill="#d8eefc"/>'
    o+=''.join(f'<circle cx="{x+dx*s:.1f}" cy="{y+dy*s-1.2:.1f}" r="{r*s:.1f}" fill="#ffffff"/>' for dx,dy,r in parts)
    o+=f'<rect x="{x-12.6*s:.1f}" y="{y+1.6*s:.1f}" width="{63*s:.1f}" height="{10.4*s:.1f}" rx="{5.2*s:.1f}" fill="#ffffff"/>'
    return o
b+= [cloud(230,58,1.0), cloud(470,40,1.3), cloud(590,110,0.8), cloud(330,128,0.7)]
# hills
b.append('<path d="M0 214 C80 170 160 168 250 196 C330 220 400 170 480 160 C560 150 610 176 640 190 L640 360 L0 360 Z" fill="url(#h1)"/>')
b.append('<path d="M0 240 C90 216 170 220 260 238 C350 256 440 214 530 208 C580 204 620 214 640 222 L640 360 L0 360 Z" fill="url(#h2)"/>')
# fields on the middle hill: striped patches
def field(x,y,w,h,c1,c2,n=6,skew=18):
    o=f'<path d="M{x} {y} L{x+w} {y} L{x+w+skew} {y+h} L{x+skew} {y+h} Z" fill="{c1}" stroke="#6a8a2a" stroke-width="1"/>'
    for k in range(1,n):
        t=k/n
        o+=f'<path d="M{x+w*t:.1f} {y} L{x+w*t+skew:.1f} {y+h}" stroke="{c2}" stroke-width="3"/>'
    return o
b.append(field(70,232,90,24,'#f2d35a','#d9a93a',7,-14))
b.append(field(176,236,80,22,'#9bd45a','#6aa83a',6,-10))
b.append(field(420,222,86,22,'#e8a85a','#c98040',6,12))
b.append(field(516,218,70,20,'#f2d35a','#d9a93a',5,14))
# barn on the right hill
bx,by=330,196
b.append(f'<rect x="{bx}" y="{by}" width="56" height="40" fill="#e8483a" {S(1.5)}/>')
b.append(f'<path d="M{bx-6} {by+2} L{bx+28} {by-22} L{bx+62} {by+2} Z" fill="#b8302a" {S(1.5)}/>')
b.append(f'<path d="M{bx-6} {by+2} L{bx+28} {by-22} L{bx+62} {by+2}" fill="none" stroke="#ffffff" stroke-width="2.4" stroke-linejoin="round"/>')
b.append(f'<rect x="{bx+17}" y="{by+14}" width="22" height="26" fill="#ffffff" {S(1.2)}/>')
b.append(f'<path d="M{bx+18} {by+15} L{bx+38} {by+39} M{bx+38} {by+15} L{bx+18} {by+39}" stroke="#e8483a" stroke-width="2"/>')
b.append(f'<rect x="{bx+22}" y="{by-10}" width="12" height="9" fill="#ffe08a" {S(1.2)}/>')
# silo
b.append(f'<rect x="{bx+62}" y="{by-14}" width="18" height="54" fill="#d9dde3" {S(1.5)}/>')
b.append(f'<path d="M{bx+62} {by-14} C{bx+62} {by-28} {bx+80} {by-28} {bx+80} {by-14} Z" fill="#9aa8b8" {S(1.5)}/>')
b.append(f'<path d="M{bx+62} {by} H{bx+80} M{bx+62} {by+14} H{bx+80} M{bx+62} {by+28} H{bx+80}" stroke="#aab2bc" stroke-width="1.4"/>')
# windmill on the left hill
wx,wy=160,170
b.append(f'<path d="M{wx-9} {wy+50} L{wx-5} {wy} L{wx+5} {wy} L{wx+9} {wy+50} Z" fill="#fff1d6" {S(1.4)}/>')
for ang in (20,110,200,290):
    b.append(f'<g transform="rotate({ang} {wx} {wy})"><path d="M{wx} {wy} L{wx+4} {wy-34} L{wx+12} {wy-32} L{wx+6} {wy-2} Z" fill="#ffffff" {S(1.2)}/></g>')
b.append(f'<circle cx="{wx}" cy="{wy}" r="4" fill="#f26b3a" {S(1.2)}/>')
# near hill
b.append('<path d="M0 290 C120 262 250 268 360 284 C460 298 560 270 640 262 L640 360 L0 360 Z" fill="url(#h3)"/>')
# trees
def tree(x,y,s,c='#4fa83a'):
    return (f'<rect x="{x-3*s:.1f}" y="{y-4*s:.1f}" width="{6*s:.1f}" height="{16*s:.1f}" rx="{2*s:.1f}" fill="#a56953" {S(1.2)}/>'
            f'<circle cx="{x:.1f}" cy="{y-16*s:.1f}" r="{15*s:.1f}" fill="{c}" {S(1.4)}/>'
            f'<circle cx="{x-5*s:.1f}" cy="{y-21*s:.1f}" r="{6*s:.1f}" fill="#8fd05a" fill-opacity="0.6"/>')
for (x,y,s) in [(28,226,1.0),(52,232,0.8),(262,238,0.9),(600,220,1.1),(620,232,0.8),(292,246,0.7)]:
    b.append(tree(x,y,s))
# flowers and grass tufts in the foreground
for k in range(46):
    x=random.uniform(6,634); y=random.uniform(300,354)
    if 150<x<490 and y>316: continue   # keep the bar and tip area calm
    col=random.choice(['#ffffff','#ffe066','#ff8aa8','#ffb44a'])
    b.append(f'<circle cx="{x:.1f}" cy="{y:.1f}" r="2.6" fill="{col}" stroke="#5a7a2a" stroke-width="0.6"/><circle cx="{x:.1f}" cy="{y:.1f}" r="0.9" fill="#f5a623"/>')
for k in range(30):
    x=random.uniform(6,634); y=random.uniform(290,356)
    b.append(f'<path d="M{x-3:.1f} {y:.1f} L{x-1:.1f} {y-5:.1f} M{x:.1f} {y:.1f} L{x+0.5:.1f} {y-7:.1f} M{x+3:.1f} {y:.1f} L{x+2:.1f} {y-5:.1f}" stroke="#3f8a2a" stroke-width="1.2" stroke-linecap="round"/>')
# fence along the near hill
fx=[]
for k in range(0,23):
    x=8+k*28; y=300-8*math.sin(k/3.6)+ (k>12)*(-6)
    fx.append((x,y))
pts=' '.join(f'{x},{y-12}' for x,y in fx); pts2=' '.join(f'{x},{y-4}' for x,y in fx)
b.append(f'<polyline points="{pts}" fill="none" {S(5)}/><polyline points="{pts}" fill="none" stroke="#fff1d6" stroke-width="2.6"/>')
b.append(f'<polyline points="{pts2}" fill="none" {S(5)}/><polyline points="{pts2}" fill="none" stroke="#fff1d6" stroke-width="2.6"/>')
for x,y in fx:
    b.append(f'<rect x="{x-3}" y="{y-20}" width="6" height="22" rx="2" fill="#fff1d6" {S(1.2)}/>')
write(f'{UI}/loading_bg.svg', svg(b,640,360,defs))
print('ok')
