import os, sys; sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from common import ROOT
import os
OUT=ROOT+'/assets/sprites/goods'
os.makedirs(OUT,exist_ok=True)
OL='#5a3d2b'
def svg(body, w=48, h=48):
    return f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n{body}</svg>\n'
def S(w=1.25): return f'stroke="{OL}" stroke-width="{w}" stroke-linejoin="round" stroke-linecap="round"'

# ---- feed sack: burlap sack, open top with feed, coloured band, animal badge ----
def sack(band, band_dark, grain, grain_dark, mark):
    b = []
    # soft ground shadow
    b.append('<ellipse cx="24" cy="44" rx="15" ry="2.6" fill="#000000" fill-opacity="0.14"/>')
    # sack body
    body = 'M13 15 C10 22 7.5 31 8.5 38 C9 42 13 43.5 24 43.5 C35 43.5 39 42 39.5 38 C40.5 31 38 22 35 15 Z'
    b.append(f'<path d="{body}" fill="#e9c58c" {S()}/>')
    # right-side shade and left highlight
    b.append('<path d="M31 16 C34 23 36 31 35.5 38 C35.2 41 33 42.4 29 43 C33.5 43.2 38.6 42 39 38 C39.8 31 37.6 23 34.6 16 Z" fill="#d2a463"/>')
    b.append('<path d="M14.5 18 C12.5 24 11 30 11.5 35" fill="none" stroke="#f7e2b8" stroke-width="1.6" stroke-linecap="round"/>')
    # coloured band
    b.append(f'<path d="M9.2 27 C16 28.8 32 28.8 38.8 27 C39.3 29.6 39.6 32 39.6 34.4 C32 36.4 16 36.4 8.4 34.4 C8.4 32 8.7 29.6 9.2 27 Z" fill="{band}" {S(1)}/>')
    b.append(f'<path d="M33 28.4 C35 28.1 37 27.6 38.8 27 C39.3 29.6 39.6 32 39.6 34.4 C37.5 35 35.5 35.4 33.5 35.7 Z" fill="{band_dark}"/>')
    # neck rim and feed mound
    b.append(f'<path d="M11.5 15.5 C11.5 10.5 36.5 10.5 36.5 15.5 C36.5 19 11.5 19 11.5 15.5 Z" fill="#c9964f" {S()}/>')
    b.append(f'<path d="M13.5 15.2 C14 10 20 7 24 7 C28 7 34 10 34.5 15.2 C31 17.4 17 17.4 13.5 15.2 Z" fill="{grain}" {S(1)}/>')
    for (x,y) in [(18,12.5),(22,10),(26,12),(30,13.4),(21,14.6),(27,9.6),(16.6,14.8)]:
        b.append(f'<ellipse cx="{x}" cy="{y}" rx="1.1" ry="0.8" fill="{grain_dark}"/>')
    b.append('<path d="M19 9.4 C20.5 8.4 22 8 23.4 8" fill="none" stroke="#ffffff" stroke-opacity="0.6" stroke-width="1" stroke-linecap="round"/>')
    # badge with the animal mark
    b.append(f'<circle cx="24" cy="31.6" r="7.6" fill="#fff7e3" {S(1.1)}/>')
    b.append(f'<g transform="translate(16.6 24.2) scale(0.74)">{mark}</g>')
    return svg('\n'.join('  '+x for x in b)+'\n')

m=S(0.9)
MARKS = {
 'chicken': f'''<circle cx="7.6" cy="5.2" r="2.3" fill="#f8312f" {m}/><circle cx="10.4" cy="3.8" r="2.5" fill="#f8312f" {m}/><circle cx="13.2" cy="5.2" r="2.2" fill="#f8312f" {m}/>
 <path d="M15.3 10 L19.4 11.6 L15.3 13.4 Z" fill="#ffb02e" {m}/><ellipse cx="15.2" cy="15.4" rx="1.5" ry="2" fill="#f8312f" {m}/>
 <circle cx="10" cy="11.2" r="6" fill="#ffffff" {m}/><circle cx="12" cy="9.8" r="1.1" fill="#3b2a20"/>''',
 'cow': f'''<ellipse cx="3.6" cy="7.4" rx="2.6" ry="1.5" fill="#ffffff" {m}/><ellipse cx="16.4" cy="7.4" rx="2.6" ry="1.5" fill="#ffffff" {m}/>
 <path d="M6 4.5 C5.5 2.5 6.5 1.5 7.5 1.8 L8 4.5 Z M14 4.5 C14.5 2.5 13.5 1.5 12.5 1.8 L12 4.5 Z" fill="#f3d9a8" {m}/>
 <ellipse cx="10" cy="9.4" rx="6.2" ry="6.4" fill="#ffffff" {m}/><path d="M5.2 6 C6.5 4.2 9 4 9.6 5.6 C10 7.4 7.6 8.8 5.2 8.4 Z" fill="#3b3434"/>
 <ellipse cx="10" cy="14.4" rx="5.4" ry="3.4" fill="#ffb8c8" {m}/><ellipse cx="8.2" cy="14.3" rx="0.8" ry="1.1" fill="#9b4a5a"/><ellipse cx="11.8" cy="14.3" rx="0.8" ry="1.1" fill="#9b4a5a"/>
 <circle cx="7.4" cy="9.6" r="1" fill="#3b2a20"/><circle cx="12.6" cy="9.6" r="1" fill="#3b2a20"/>''',
 'pig': f'''<path d="M3.4 2.8 L8 5.4 L4.4 8.6 Z M16.6 2.8 L12 5.4 L15.6 8.6 Z" fill="#f38aa8" {m}/>
 <circle cx="10" cy="10.6" r="7" fill="#ffb0c4" {m}/><ellipse cx="10" cy="13" rx="3.8" ry="2.7" fill="#f38aa8" {m}/>
 <ellipse cx="8.6" cy="13" rx="0.8" ry="1.1" fill="#9b3a58"/><ellipse cx="11.4" cy="13" rx="0.8" ry="1.1" fill="#9b3a58"/>
 <circle cx="7.2" cy="8.4" r="1" fill="#3b2a20"/><circle cx="12.8" cy="8.4" r="1" fill="#3b2a20"/>''',
 'sheep': f'''<g fill="#ffffff" {m}><circle cx="5" cy="6" r="3.4"/><circle cx="10" cy="4" r="3.6"/><circle cx="15" cy="6" r="3.4"/><circle cx="4" cy="11" r="3.2"/><circle cx="16" cy="11" r="3.2"/></g>
 <path d="M4.2 9.6 L1.4 11 L4.6 12 Z M15.8 9.6 L18.6 11 L15.4 12 Z" fill="#5b5660" {m}/>
 <ellipse cx="10" cy="11.6" rx="4.6" ry="6" fill="#5b5660" {m}/><g fill="#ffffff" {m}><circle cx="7.6" cy="6.6" r="2.4"/><circle cx="12.4" cy="6.6" r="2.4"/><circle cx="10" cy="5.2" r="2.6"/></g>
 <circle cx="8.2" cy="11" r="0.9" fill="#ffffff"/><circle cx="11.8" cy="11" r="0.9" fill="#ffffff"/>''',
 'goat': f'''<path d="M7 5 C5 2 2.5 1.5 1.6 2.6 C3.6 2.8 5 4.4 5.6 6.4 Z M13 5 C15 2 17.5 1.5 18.4 2.6 C16.4 2.8 15 4.4 14.4 6.4 Z" fill="#a56953" {m}/>
 <ellipse cx="3.4" cy="8.2" rx="3" ry="1.3" fill="#e8d6bb" {m} transform="rotate(18 3.4 8.2)"/><ellipse cx="16.6" cy="8.2" rx="3" ry="1.3" fill="#e8d6bb" {m} transform="rotate(-18 16.6 8.2)"/>
 <path d="M8.6 15.6 L10 20 L11.4 15.6 Z" fill="#ffffff" {m}/>
 <path d="M5 8 C5 4.5 15 4.5 15 8 L13.6 15.4 C12.6 17.6 7.4 17.6 6.4 15.4 Z" fill="#e8d6bb" {m}/>
 <ellipse cx="10" cy="15.2" rx="2.2" ry="1.3" fill="#c9a98a"/>
 <circle cx="7.8" cy="9.4" r="0.95" fill="#3b2a20"/><circle cx="12.2" cy="9.4" r="0.95" fill="#3b2a20"/>''',
 'duck': f'''<path d="M10 2.6 C11 1 12.6 1.2 12.4 2.6 C13.6 2.2 14 3.6 12.8 4.2 Z" fill="#ffc83d" {m}/>
 <circle cx="10" cy="10" r="7" fill="#ffd83d" {m}/><ellipse cx="10" cy="13.6" rx="5" ry="2.4" fill="#ff8a2a" {m}/>
 <path d="M5.6 13.6 C8 14.6 12 14.6 14.4 13.6" fill="none" stroke="#c8561a" stroke-width="0.7"/>
 <circle cx="7.4" cy="9" r="1" fill="#3b2a20"/><circle cx="12.6" cy="9" r="1" fill="#3b2a20"/>''',
}
FEEDS = [ # id, animal, band, band shade, grain, grain dark
 (12,'chicken','#f28c28','#d46f12','#ffd34d','#e0a81f'),
 (13,'cow','#3f8fd8','#2d70b4','#a8d26a','#78a840'),
 (14,'pig','#ec6fa0','#cc4f82','#d9a05b','#a9733a'),
 (15,'sheep','#2fb5a5','#1f9486','#c9e07a','#98b84a'),
 (16,'goat','#8e6bd1','#6e4fb0','#e2c27a','#b8954a'),
 (17,'duck','#3fae49','#2d8a37','#f2dc8a','#c8ad55'),
]
for (i,a,band,bd,g,gd) in FEEDS:
    open(f'{OUT}/nhamay_{i}.svg','w').write(sack(band,bd,g,gd,MARKS[a]))

# ---- fertiliser-style pouch: crimped top, label with a mark ----
def pouch(col, dark, light, label, mark, top='#ffffff'):
    b=[]
    b.append('<ellipse cx="24" cy="44" rx="14" ry="2.4" fill="#000000" fill-opacity="0.14"/>')
    b.append(f'<path d="M11 10 L37 10 L38.6 16 C40 24 40 34 38.6 41 C38.2 42.6 37 43.2 35 43.2 L13 43.2 C11 43.2 9.8 42.6 9.4 41 C8 34 8 24 9.4 16 Z" fill="{col}" {S()}/>')
    b.append(f'<path d="M32 12 L36.6 12 L37.8 16.4 C39 24 39 34 37.8 40.6 C37.4 42 36.2 42.4 34.6 42.4 L31 42.4 C33.6 36 34 22 32 12 Z" fill="{dark}"/>')
    b.append(f'<path d="M12.4 18 C11.2 25 11.2 32 12.2 38" fill="none" stroke="{light}" stroke-width="1.8" stroke-linecap="round"/>')
    # crimped seal
    b.append(f'<path d="M10.2 5 L37.8 5 L37.8 11.2 L10.2 11.2 Z" fill="{top}" {S()}/>')
    b.append(f'<path d="M13 5.6 V10.6 M16 5.6 V10.6 M19 5.6 V10.6 M22 5.6 V10.6 M25 5.6 V10.6 M28 5.6 V10.6 M31 5.6 V10.6 M34 5.6 V10.6" stroke="{dark}" stroke-opacity="0.55" stroke-width="0.8"/>')
    # label
    b.append(f'<rect x="13.5" y="17" width="21" height="20" rx="4" fill="{label}" {S(1.1)}/>')
    b.append(f'<g transform="translate(14.5 18) scale(0.95)">{mark}</g>')
    return svg('\n'.join('  '+x for x in b)+'\n')

sprout = f'''<path d="M10 19 C10 14 10 11 10.4 8" fill="none" stroke="#3f8a2a" stroke-width="1.6" stroke-linecap="round"/>
 <path d="M10.2 10 C6 10.4 3 7.6 3 4 C7.2 3.8 10 6.4 10.2 10 Z" fill="#7cc242" {S(0.9)}/>
 <path d="M10.6 8.6 C11 4.4 14 2 18 2.2 C18 6.4 14.8 8.8 10.6 8.6 Z" fill="#9ad02b" {S(0.9)}/>
 <path d="M2 19.5 C4 16.6 16 16.6 18 19.5 Z" fill="#8d5a3b" {S(0.9)}/>'''
tree = f'''<rect x="8.8" y="12" width="2.6" height="7" rx="1" fill="#a56953" {S(0.9)}/>
 <path d="M2 19.5 C4 16.8 16 16.8 18 19.5 Z" fill="#8d5a3b" {S(0.9)}/>
 <g fill="#5cb33b" {S(0.9)}><circle cx="10" cy="7.4" r="5.8"/></g>
 <circle cx="6.8" cy="9.2" r="1.5" fill="#f8312f" {S(0.6)}/><circle cx="12.8" cy="5.4" r="1.5" fill="#f8312f" {S(0.6)}/><circle cx="12.4" cy="10.2" r="1.5" fill="#f8312f" {S(0.6)}/>
 <path d="M6.6 4.4 C7.4 3.2 8.6 2.6 9.8 2.5" fill="none" stroke="#b6e37a" stroke-width="1.1" stroke-linecap="round"/>'''
heap = f'''<path d="M1.8 18.8 C1.8 15.6 4.4 14.2 6.4 14 C5.6 11.4 7.6 9.4 10 9.6 C9.8 7 12.4 5.6 13.6 6.8 C13.2 8.4 14.6 9.6 14.4 11 C17 11.6 18.4 14.8 17.8 16.2 C19 17 18.6 18.8 18 19.2 L2.6 19.6 Z" fill="#8a5a36" {S(0.9)}/>
 <path d="M5 15.6 C7.6 16.4 11 16.2 13.8 15 M7.8 11.6 C9.6 12.2 11.6 12 13 11.2" fill="none" stroke="#6a4126" stroke-width="0.9" stroke-linecap="round"/>
 <path d="M7 8.6 C7.6 7 9 6.2 9.2 4.6 M15.2 8 C15.8 6.4 17 5.6 17.2 4" fill="none" stroke="#b8a48e" stroke-width="0.9" stroke-linecap="round"/>'''

open(f'{OUT}/nhamay_22.svg','w').write(pouch('#3fae49','#2d8a37','#7fd184','#fff7e3',sprout))
open(f'{OUT}/nhamay_18.svg','w').write(pouch('#f28c28','#d46f12','#ffc07a','#fff7e3',tree))
open(f'{OUT}/nhamay_25.svg','w').write(pouch('#a8744a','#87562f','#cfa27a','#fff7e3',heap,top='#e9c58c'))

# ---- 19: fertiliser on a plot: soil mound, granules, sprout and sparkle ----
b=[]
b.append('<ellipse cx="24" cy="41" rx="18" ry="4" fill="#000000" fill-opacity="0.14"/>')
b.append(f'<path d="M5 34 C5 27 14 23 24 23 C34 23 43 27 43 34 C43 39 35 41 24 41 C13 41 5 39 5 34 Z" fill="#9a6438" {S()}/>')
b.append('<path d="M8 33 C9 28 16 25.4 24 25.4 C32 25.4 39 28 40 33 C36 30 30 28.4 24 28.4 C18 28.4 12 30 8 33 Z" fill="#b97d4b"/>')
for (x,y,c) in [(12,34,'#ffffff'),(17,36.6,'#7fd3ff'),(22,34,'#ffffff'),(29,36.4,'#ffffff'),(34,33.6,'#7fd3ff'),(26,38.4,'#7fd3ff'),(15,31,'#7fd3ff'),(36,37,'#ffffff'),(20,38.6,'#ffffff')]:
    b.append(f'<circle cx="{x}" cy="{y}" r="1.3" fill="{c}" stroke="#3d6f8a" stroke-width="0.5"/>')
b.append('<path d="M24 30 C24 24 24 20 24.6 16" fill="none" stroke="#3f8a2a" stroke-width="2" stroke-linecap="round"/>')
b.append(f'<path d="M24.2 19 C19 19.4 15.4 16 15.4 11.6 C20.6 11.4 24 14.6 24.2 19 Z" fill="#7cc242" {S(1)}/>')
b.append(f'<path d="M24.8 17.4 C25.2 12.2 29 9.2 34 9.4 C34 14.6 30 17.6 24.8 17.4 Z" fill="#9ad02b" {S(1)}/>')
b.append(f'<path d="M38 4 L39.3 8.2 L43.5 9.5 L39.3 10.8 L38 15 L36.7 10.8 L32.5 9.5 L36.7 8.2 Z" fill="#ffd83d" {S(0.9)}/>')
b.append(f'<path d="M10 10 L10.8 12.4 L13.2 13.2 L10.8 14 L10 16.4 L9.2 14 L6.8 13.2 L9.2 12.4 Z" fill="#ffffff" {S(0.8)}/>')
open(f'{OUT}/nhamay_19.svg','w').write(svg('\n'.join('  '+x for x in b)+'\n'))

# ---- 26: orchard leaves: a bunch of leaves tied with twine ----
def leaf(cx,cy,ang,col,vein,ln=15,wd=6):
    d=f'M0 0 C{wd} {-ln*0.3} {wd*0.9} {-ln*0.8} 0 {-ln} C{-wd*0.9} {-ln*0.8} {-wd} {-ln*0.3} 0 0 Z'
    return (f'<g transform="translate({cx} {cy}) rotate({ang})"><path d="{d}" fill="{col}" {S(1.1)}/>'
            f'<path d="M0 -1 L0 {-ln+2}" stroke="{vein}" stroke-width="0.9" stroke-linecap="round"/>'
            f'<path d="M0 {-ln*0.4} L{wd*0.45} {-ln*0.58} M0 {-ln*0.62} L{-wd*0.42} {-ln*0.78} M0 {-ln*0.3} L{-wd*0.45} {-ln*0.45}" stroke="{vein}" stroke-width="0.7" stroke-linecap="round"/></g>')
b=[]
b.append('<ellipse cx="24" cy="44" rx="12" ry="2.2" fill="#000000" fill-opacity="0.14"/>')
b.append('<path d="M23 34 L20 43 M24.5 34 L25 43.4 M26 34 L29.5 42.6" stroke="#6f8f2a" stroke-width="2.2" stroke-linecap="round"/>')
b.append('<path d="M23 34 L20 43 M24.5 34 L25 43.4 M26 34 L29.5 42.6" stroke="#a7c94a" stroke-width="1" stroke-linecap="round"/>')
b.append(leaf(24,34,-62,'#f2a93b','#c97a1a',20,8.5))
b.append(leaf(24,34,60,'#7cc242','#4f9a26',20,8.5))
b.append(leaf(24,34,-26,'#5cb33b','#3a8a22',26,10))
b.append(leaf(24,34,24,'#9ad02b','#6aa01a',25,9.5))
b.append(leaf(24,34,0,'#4fa83a','#2f7a1e',27,9))
b.append(f'<path d="M20.4 33.4 C22.6 35 26 35 28 33.2 L28.6 35.6 C26.2 37.4 22.4 37.4 20 35.6 Z" fill="#d8a45a" {S(0.9)}/>')
b.append(f'<path d="M24 35.8 C22 38.4 19.6 39 18.4 38.2 M24.4 35.8 C26 38.6 28.6 39.4 29.8 38.4" fill="none" stroke="#d8a45a" stroke-width="1.4" stroke-linecap="round"/>')
open(f'{OUT}/nhamay_26.svg','w').write(svg('\n'.join('  '+x for x in b)+'\n'))
print('ok')
