import os, sys; sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from common import *
FX=ROOT+'/assets/sprites/fx'
def ray(cx,cy,a,r0,r1,w,col,op=1):
    x0=cx+r0*math.cos(math.radians(a)); y0=cy+r0*math.sin(math.radians(a))
    x1=cx+r1*math.cos(math.radians(a)); y1=cy+r1*math.sin(math.radians(a))
    return f'<path d="M{x0:.2f} {y0:.2f} L{x1:.2f} {y1:.2f}" stroke="{col}" stroke-width="{w}" stroke-linecap="round"' + (f' stroke-opacity="{op}"' if op!=1 else '') + '/>'
def sparkle_path(cx,cy,R,r):
    return (f'M{cx} {cy-R} C{cx+r*0.3} {cy-r} {cx+r} {cy-r*0.3} {cx+R} {cy} C{cx+r} {cy+r*0.3} {cx+r*0.3} {cy+r} {cx} {cy+R} '
            f'C{cx-r*0.3} {cy+r} {cx-r} {cy+r*0.3} {cx-R} {cy} C{cx-r} {cy-r*0.3} {cx-r*0.3} {cy-r} {cx} {cy-R} Z')
# harvest_pop: golden burst
defs=rg('g',[(0,'#fff8c0',0.9),(0.55,'#ffe066',0.5),(1,'#ffe066',0)])
b=['<circle cx="24" cy="24" r="23" fill="url(#g)"/>']
for k in range(12):
    a=k*30-90; big=k%2==0
    b.append(ray(24,24,a,10 if big else 12,22 if big else 18,4.2 if big else 2.6,'#ffb21a'))
    b.append(ray(24,24,a,10 if big else 12,22 if big else 18,2 if big else 1.2,'#fff6b0'))
b.append('<circle cx="24" cy="24" r="7.4" fill="none" stroke="#ffffff" stroke-width="2.6"/>')
write(f'{FX}/harvest_pop.svg', svg(b,48,48,defs))
# put_pop: white ring with dots
b=['<circle cx="24" cy="24" r="15" fill="#ffffff" fill-opacity="0.25" stroke="#ffffff" stroke-width="3.4"/>',
   '<circle cx="24" cy="24" r="15" fill="none" stroke="#bfe6ff" stroke-width="1.2"/>']
for k in range(8):
    a=math.radians(k*45+22.5); r=21
    b.append(f'<circle cx="{24+r*math.cos(a):.2f}" cy="{24+r*math.sin(a):.2f}" r="{2.4 if k%2 else 1.6}" fill="#ffffff" stroke="#bfe6ff" stroke-width="0.8"/>')
write(f'{FX}/put_pop.svg', svg(b,48,48))
# sparkle: four-point twinkle
defs=rg('s',[(0,'#ffffff',0.95),(0.4,'#fff6b0',0.5),(1,'#fff6b0',0)])
b=['<circle cx="24" cy="24" r="16" fill="url(#s)"/>',
   f'<path d="{sparkle_path(24,24,22,3.4)}" fill="#ffe066" stroke="#ffb21a" stroke-width="1"/>',
   f'<path d="{sparkle_path(24,24,13,2)}" fill="#ffffff"/>',
   f'<path d="{sparkle_path(37,11,6,1.1)}" fill="#ffffff" stroke="#ffe066" stroke-width="0.6"/>']
write(f'{FX}/sparkle.svg', svg(b,48,48,defs))
# firework: colourful burst
cols=['#f8312f','#ffb21a','#3fae49','#3fa2f0','#c07cff','#ff6fb0']
b=[]
for k in range(16):
    a=k*22.5; c=cols[k%len(cols)]
    b.append(ray(32,32,a,7,27 if k%2==0 else 21,3,c))
    x=32+(30 if k%2==0 else 24)*math.cos(math.radians(a)); y=32+(30 if k%2==0 else 24)*math.sin(math.radians(a))
    b.append(f'<circle cx="{x:.2f}" cy="{y:.2f}" r="1.8" fill="{c}"/>')
for k in range(8):
    a=k*45+11
    b.append(ray(32,32,a,9,15,1.6,'#ffffff'))
b.append('<circle cx="32" cy="32" r="4.4" fill="#fff6b0"/><circle cx="32" cy="32" r="2.2" fill="#ffffff"/>')
write(f'{FX}/firework.svg', svg(b,64,64))
# puff: dust cloud
parts=[(24,28,11),(13,30,8),(35,30,8.4),(19,20,8.4),(30,19,9),(24,35,8)]
b=[f'<circle cx="{x}" cy="{y}" r="{r+1.2}" fill="#d9bf9a"/>' for x,y,r in parts]
b+=[f'<circle cx="{x}" cy="{y}" r="{r}" fill="#fbf1df"/>' for x,y,r in parts]
b+=[f'<circle cx="{x-r*0.2:.1f}" cy="{y-r*0.25:.1f}" r="{r*0.72:.1f}" fill="#fffaf0"/>' for x,y,r in parts[:5]]
b+=[f'<circle cx="{x-r*0.35:.1f}" cy="{y-r*0.45:.1f}" r="{r*0.25:.1f}" fill="#ffffff"/>' for x,y,r in parts[3:5]]
b+=['<circle cx="6" cy="20" r="2.6" fill="#fbf1df" stroke="#d9bf9a" stroke-width="1"/>','<circle cx="42" cy="16" r="2.2" fill="#fbf1df" stroke="#d9bf9a" stroke-width="1"/>',
    '<circle cx="41" cy="40" r="1.8" fill="#fbf1df" stroke="#d9bf9a" stroke-width="1"/>']
write(f'{FX}/puff.svg', svg(b,48,48))
# star: glowing gold star
defs=rg('gl',[(0,'#fff6b0',0.8),(0.5,'#ffe066',0.35),(1,'#ffe066',0)])+lg('st',[(0,'#fff27a'),(1,'#ffae1a')])
b=['<circle cx="24" cy="24" r="23" fill="url(#gl)"/>',
   f'<path d="{rounded_star_path(24,25,15,7.2,5,-90,0.16)}" fill="url(#st)" {S(1.2,"#c9700c")}/>',
   f'<path d="{rounded_star_path(24,25,8,3.8,5,-90,0.2)}" fill="#ffffff" fill-opacity="0.35"/>']
write(f'{FX}/star.svg', svg(b,48,48,defs))
# coin_fly: tilted gold coin with a shine
defs=lg('c',[(0,'#ffe066'),(1,'#f5a623')])
b=[f'<ellipse cx="24.6" cy="25" rx="15.4" ry="18" fill="#c9780c" {S(1.2)} transform="rotate(14 24 24)"/>',
   f'<ellipse cx="23" cy="24" rx="14.6" ry="18" fill="url(#c)" {S(1.2)} transform="rotate(14 24 24)"/>',
   '<ellipse cx="23" cy="24" rx="10.4" ry="13.4" fill="none" stroke="#d98e14" stroke-width="1.4" transform="rotate(14 24 24)"/>',
   f'<path d="{rounded_star_path(23,24.4,7,3.2,5,-76,0.15)}" fill="#fff2a8" stroke="#d98e14" stroke-width="1"/>',
   '<path d="M14 17 C15.6 12.4 18.6 9.4 22 8.4" fill="none" stroke="#ffffff" stroke-opacity="0.8" stroke-width="2" stroke-linecap="round"/>',
   f'<path d="{sparkle_path(38,10,7,1.2)}" fill="#ffffff" stroke="#ffe066" stroke-width="0.6"/>']
write(f'{FX}/coin_fly.svg', svg(b,48,48,defs))
print('ok')
