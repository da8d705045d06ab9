import os, sys; sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from common import *
FL=ROOT+'/assets/sprites/flags'
Wd,Ht,R=48,32,4.2
X0,Y0,X1,Y1=0.75,0.75,Wd-0.75,Ht-0.75
def rrpoly(x0,y0,x1,y1,r,n=8):
    pts=[]
    for (cx,cy,a0) in [(x1-r,y0+r,-90),(x1-r,y1-r,0),(x0+r,y1-r,90),(x0+r,y0+r,180)]:
        for k in range(n+1):
            a=math.radians(a0+90*k/n); pts.append((cx+r*math.cos(a), cy+r*math.sin(a)))
    return pts
CLIP=rrpoly(X0,Y0,X1,Y1,R)
def clip(poly, cp=CLIP):
    def inside(p,a,b): return (b[0]-a[0])*(p[1]-a[1])-(b[1]-a[1])*(p[0]-a[0])>=0
    def inter(p,q,a,b):
        x1,y1=p; x2,y2=q; x3,y3=a; x4,y4=b
        den=(x1-x2)*(y3-y4)-(y1-y2)*(x3-x4)
        t=((x1-x3)*(y3-y4)-(y1-y3)*(x3-x4))/den
        return (x1+t*(x2-x1), y1+t*(y2-y1))
    out=poly
    for i in range(len(cp)):
        a=cp[i]; b=cp[(i+1)%len(cp)]
        inp=out; out=[]
        if not inp: break
        s=inp[-1]
        for e in inp:
            if inside(e,a,b):
                if not inside(s,a,b): out.append(inter(s,e,a,b))
                out.append(e)
            elif inside(s,a,b): out.append(inter(s,e,a,b))
            s=e
    return out
def P(poly, fill, cp=CLIP, extra=''):
    c=clip(poly,cp)
    if len(c)<3: return ''
    return f'<polygon points="{" ".join(f"{x:.2f},{y:.2f}" for x,y in c)}" fill="{fill}"{extra}/>'
def rect(x,y,w,h,fill,cp=CLIP): return P([(x,y),(x+w,y),(x+w,y+h),(x,y+h)],fill,cp)
def band(x1,y1,x2,y2,w,fill,cp=CLIP):
    dx,dy=x2-x1,y2-y1; L=math.hypot(dx,dy); nx,ny=-dy/L*w/2,dx/L*w/2
    return P([(x1+nx,y1+ny),(x2+nx,y2+ny),(x2-nx,y2-ny),(x1-nx,y1-ny)],fill,cp)
def hstripes(cols, weights=None):
    weights=weights or [1]*len(cols); T=sum(weights); y=0; o=''
    for c,w in zip(cols,weights):
        h=Ht*w/T; o+=rect(-1,y-(0.01 if y else 1),Wd+2,h+(1 if y==0 else 0.02)+ (1 if c is cols[-1] else 0),c); y+=h
    return o
def vstripes(cols):
    o=''; n=len(cols)
    for i,c in enumerate(cols):
        o+=rect(-1+ (Wd/n*i+1 if i else 0), -1, Wd/n+(1 if i in (0,n-1) else 0.02)+(0 if i else 1), Ht+2, c)
    return o
def star(cx,cy,R,fill,rot=-90, sw=0):
    return f'<polygon points="{star_pts(cx,cy,R,R*0.4,5,rot)}" fill="{fill}"' + (f' stroke="{fill}" stroke-width="{sw}" stroke-linejoin="round"' if sw else '') + '/>'
def union_jack(cp=CLIP, x0=-1, y0=-1, x1=Wd+1, y1=Ht+1):
    w=x1-x0; h=y1-y0; o=rect(x0,y0,w,h,'#1f4aa8',cp)
    k=h/32
    o+=band(x0,y0,x1,y1,6.4*k,'#ffffff',cp)+band(x0,y1,x1,y0,6.4*k,'#ffffff',cp)
    o+=band(x0,y0,x1,y1,2.2*k,'#d8262e',cp)+band(x0,y1,x1,y0,2.2*k,'#d8262e',cp)
    cx,cy=(x0+x1)/2,(y0+y1)/2
    o+=rect(cx-5.4*k,y0,10.8*k,h,'#ffffff',cp)+rect(x0,cy-5.4*k,w,10.8*k,'#ffffff',cp)
    o+=rect(cx-3.2*k,y0,6.4*k,h,'#d8262e',cp)+rect(x0,cy-3.2*k,w,6.4*k,'#d8262e',cp)
    return o
F={}
F['gb']=union_jack()
F['us']=''.join(rect(-1,-1+i*Ht/13+(1 if i else 0),Wd+2,Ht/13+(1 if i==0 else 0.02)+(1 if i==12 else 0),'#d8262e' if i%2==0 else '#ffffff') for i in range(13))
F['us']+=rect(-1,-1,22.4,Ht*7/13+1,'#2a3a8c')
for r in range(5):
    for c in range(6 if r%2==0 else 5):
        F['us']+=star(3.2+c*3.2+(1.6 if r%2 else 0),3.0+r*3.2,1.25,'#ffffff')
F['vn']=rect(-1,-1,Wd+2,Ht+2,'#da251d')+star(24,16.8,9,'#ffde00')
F['id']=hstripes(['#e8212e','#ffffff'])
F['in']=hstripes(['#ff9933','#ffffff','#138808'])
spokes=''.join(f'<path d="M24 16 L{24+4.2*math.cos(math.radians(a)):.2f} {16+4.2*math.sin(math.radians(a)):.2f}" stroke="#1a2a8a" stroke-width="0.45"/>' for a in range(0,360,15))
F['in']+='<circle cx="24" cy="16" r="4.4" fill="none" stroke="#1a2a8a" stroke-width="0.9"/>'+spokes+'<circle cx="24" cy="16" r="0.9" fill="#1a2a8a"/>'
F['es']=hstripes(['#c8102e','#ffc400','#c8102e'],[1,2,1])
F['es']+=(f'<rect x="12" y="11.6" width="6" height="8.4" rx="2.4" fill="#c8102e" stroke="#9a6a1a" stroke-width="0.7"/><rect x="12" y="11.6" width="3" height="4.2" fill="#ffd34d"/>'
          f'<path d="M11.4 11.4 C12 9 18 9 18.6 11.4 Z" fill="#e8a617" stroke="#9a6a1a" stroke-width="0.6"/><rect x="9.6" y="12.4" width="1.4" height="8" fill="#d8d8d8" stroke="#9a6a1a" stroke-width="0.4"/><rect x="19" y="12.4" width="1.4" height="8" fill="#d8d8d8" stroke="#9a6a1a" stroke-width="0.4"/>')
F['it']=vstripes(['#009246','#ffffff','#ce2b37'])
F['fr']=vstripes(['#0055a4','#ffffff','#ef4135'])
F['ru']=hstripes(['#ffffff','#0039a6','#d52b1e'])
F['de']=hstripes(['#222222','#dd0000','#ffce00'])
F['tr']=(rect(-1,-1,Wd+2,Ht+2,'#e30a17')+'<circle cx="18" cy="16" r="8" fill="#ffffff"/><circle cx="20" cy="16" r="6.4" fill="#e30a17"/>'
         +star(28.2,16,4,'#ffffff',rot=180))
F['jp']=rect(-1,-1,Wd+2,Ht+2,'#ffffff')+'<circle cx="24" cy="16" r="8.6" fill="#d30f2d"/>'
F['cn']=rect(-1,-1,Wd+2,Ht+2,'#de2910')+star(10,10,5.2,'#ffde00')
for (x,y,a) in [(17.6,4.4,-40),(20.6,7.6,-15),(20.6,11.8,5),(17.6,15,30)]:
    F['cn']+=star(x,y,1.7,'#ffde00',rot=a+180)
F['br']=(rect(-1,-1,Wd+2,Ht+2,'#229e45')+'<polygon points="24,4 43,16 24,28 5,16" fill="#f8e509"/>'
         +'<circle cx="24" cy="16" r="7.4" fill="#2b49a3"/>')
arc=[(24+7.4*math.cos(math.radians(a)),16+7.4*math.sin(math.radians(a))) for a in range(180,361,10)]
F['br']+='<path d="M16.8 15.2 C20 12.8 27 12.8 31.2 16.6 L31 18.4 C27 14.8 20 14.8 16.8 17 Z" fill="#ffffff"/>'
for (x,y) in [(20,19),(23,21.6),(26.6,20),(28,22.8),(24.8,24.4),(21.4,23.4)]:
    F['br']+=f'<circle cx="{x}" cy="{y}" r="0.55" fill="#ffffff"/>'
def trigram(cx,cy,ang,pattern):
    o=f'<g transform="rotate({ang} {cx} {cy})">'
    for i,broken in enumerate(pattern):
        y=cy-2.4+i*2.4
        if broken: o+=f'<rect x="{cx-3.2}" y="{y-0.7}" width="2.8" height="1.4" fill="#111111"/><rect x="{cx+0.4}" y="{y-0.7}" width="2.8" height="1.4" fill="#111111"/>'
        else: o+=f'<rect x="{cx-3.2}" y="{y-0.7}" width="6.4" height="1.4" fill="#111111"/>'
    return o+'</g>'
F['kr']=(rect(-1,-1,Wd+2,Ht+2,'#ffffff')
         +'<path d="M16 16 A8 8 0 0 1 32 16 Z" fill="#cd2e3a"/><path d="M16 16 A8 8 0 0 0 32 16 Z" fill="#0047a0"/>'
         +'<circle cx="20" cy="16" r="4" fill="#cd2e3a"/><circle cx="28" cy="16" r="4" fill="#0047a0"/>'
         +trigram(9.4,7.6,-56,[0,0,0])+trigram(38.6,24.4,-56,[1,1,1])+trigram(38.6,7.6,56,[1,0,1])+trigram(9.4,24.4,56,[0,1,0]))
F['kr']=F['kr'].replace('<circle cx="20" cy="16" r="4" fill="#cd2e3a"/><circle cx="28" cy="16" r="4" fill="#0047a0"/>','<circle cx="20" cy="16" r="4" fill="#0047a0"/><circle cx="28" cy="16" r="4" fill="#cd2e3a"/>') if False else F['kr']
F['th']=hstripes(['#a51931','#f4f5f8','#2d2a4a','#f4f5f8','#a51931'],[1,1,2,1,1])
F['ph']=(rect(-1,-1,Wd+2,17,'#0038a8')+rect(-1,16,Wd+2,17,'#ce1126')+P([(-1,-1.6),(27.7,16),(-1,33.6)],'#ffffff'))
sun=''.join(f'<path d="M8.6 16 L{8.6+5*math.cos(math.radians(a)):.2f} {16+5*math.sin(math.radians(a)):.2f}" stroke="#fcd116" stroke-width="1.2" stroke-linecap="round"/>' for a in range(0,360,45))
F['ph']+=sun+'<circle cx="8.6" cy="16" r="3" fill="#fcd116"/>'+star(3,4.6,1.5,'#fcd116')+star(3,27.4,1.5,'#fcd116')+star(20.4,16,1.5,'#fcd116')
F['mx']=vstripes(['#006847','#ffffff','#ce1126'])
F['mx']+=('<path d="M19.6 18.4 C20.4 22.4 27.6 22.4 28.4 18.4" fill="none" stroke="#3f8a2a" stroke-width="1.2" stroke-linecap="round"/>'
          '<ellipse cx="24" cy="15.2" rx="3.6" ry="4" fill="#8a5a2a"/><path d="M20.4 13.4 C18 12 18.6 10.4 20.8 11 Z M27.6 13.4 C30 12 29.4 10.4 27.2 11 Z" fill="#8a5a2a"/>'
          '<circle cx="24.8" cy="11.6" r="1.6" fill="#8a5a2a"/><ellipse cx="24" cy="19.6" rx="3" ry="0.9" fill="#4fa3d0"/>')
leaf=[(0,-9),(1.4,-6.2),(3,-6.8),(2.4,-2.6),(5.6,-4.8),(5,-3),(7.8,-3.6),(7,-1.2),(8.2,-0.4),(4.2,2.8),(4.8,4.4),(0.6,3.8),(0.6,7.4),(-0.6,7.4),(-0.6,3.8),(-4.8,4.4),(-4.2,2.8),(-8.2,-0.4),(-7,-1.2),(-7.8,-3.6),(-5,-3),(-5.6,-4.8),(-2.4,-2.6),(-3,-6.8),(-1.4,-6.2)]
F['ca']=(rect(-1,-1,Wd+2,Ht+2,'#ffffff')+rect(-1,-1,13,Ht+2,'#d52b1e')+rect(36,-1,13,Ht+2,'#d52b1e')
         +f'<polygon points="{" ".join(f"{24+x*1.05:.2f},{16.2+y*1.05:.2f}" for x,y in leaf)}" fill="#d52b1e"/>')
canton=[(-1,-1),(24,-1),(24,16),(-1,16)]
F['au']=rect(-1,-1,Wd+2,Ht+2,'#1f2a78')
uj=union_jack(CLIP,-1,-1,24,16)
# union jack clipped also to its canton
uj_parts=[]
F['au']+=uj.replace('#1f4aa8','#1f2a78')
F['au']+=star(12,24.4,3.6,'#ffffff',rot=-90)
for (x,y,r) in [(36,26.4,1.9),(36,7.4,1.9),(30.4,15,1.9),(41.6,13.2,1.9),(38.6,18.8,1.1)]:
    F['au']+=f'<polygon points="{star_pts(x,y,r,r*0.45,7,-90)}" fill="#ffffff"/>'
def finish(inner):
    gloss=P([(-1,-1),(Wd+1,-1),(Wd+1,12),(-1,15)],'#ffffff',extra=' fill-opacity="0.16"')
    shade=P([(-1,Ht-5),(Wd+1,Ht-8),(Wd+1,Ht+1),(-1,Ht+1)],'#000000',extra=' fill-opacity="0.08"')
    b=[f'<rect x="{X0}" y="{Y0+1.2}" width="{X1-X0}" height="{Y1-Y0}" rx="{R}" fill="#000000" fill-opacity="0.18"/>', inner, gloss, shade,
       f'<rect x="{X0}" y="{Y0}" width="{X1-X0}" height="{Y1-Y0}" rx="{R}" fill="none" {S(1.3)}/>']
    return svg(b,Wd,Ht+2)
for cc,body in F.items():
    write(f'{FL}/{cc}.svg', finish(body))
LANG={'en':'gb','vn':'vn','id':'id','in':'in','es':'es','it':'it','tr':'tr','ru':'ru','fr':'fr','de':'de','jp':'jp','cn':'cn'}
for l,cc in LANG.items():
    write(f'{FL}/lang_{l}.svg', finish(F[cc]))
print(len(F))
