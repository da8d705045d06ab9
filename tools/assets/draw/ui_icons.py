import os, sys; sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from common import *
UI=ROOT+'/assets/sprites/ui'
W=1.25
# ---------- counter icons: 32 authored (64 px) ----------
# usd: green banknote
b=[f'<rect x="2" y="8.6" width="28" height="16.4" rx="2.6" fill="#4d9e3a" {S(1.1)} transform="rotate(-8 16 16)"/>',
   f'<rect x="2" y="8" width="28" height="16.4" rx="2.6" fill="#8fd46a" {S(1.1)}/>',
   '<rect x="4.4" y="10.4" width="23.2" height="11.6" rx="1.6" fill="none" stroke="#4f9a32" stroke-width="0.9"/>',
   '<circle cx="16" cy="16.2" r="4.6" fill="#c6ee9e" stroke="#4f9a32" stroke-width="0.9"/>',
   '<path d="M18 13.8 C17.2 13 14.2 12.9 14.2 14.7 C14.2 16.5 17.9 15.7 17.9 17.6 C17.9 19.4 14.8 19.4 13.9 18.5 M16 12.2 V20.2" fill="none" stroke="#2f6e1e" stroke-width="1.2" stroke-linecap="round"/>',
   '<circle cx="7.6" cy="16.2" r="1.3" fill="#4f9a32"/><circle cx="24.4" cy="16.2" r="1.3" fill="#4f9a32"/>']
write(f'{UI}/icon_usd.svg', svg(b,32,32))
# coin: gold coin
defs=lg('c',[(0,'#ffe066'),(1,'#f5a623')])
b=[f'<circle cx="16" cy="17.2" r="13" fill="#c9780c" {S(1.1)}/>', f'<circle cx="16" cy="15.8" r="13" fill="url(#c)" {S(1.1)}/>',
   '<circle cx="16" cy="15.8" r="9.4" fill="none" stroke="#d98e14" stroke-width="1.3"/>',
   f'<path d="{rounded_star_path(16,16.2,6.2,2.8,5,-90,0.15)}" fill="#fff2a8" stroke="#d98e14" stroke-width="0.9"/>',
   '<path d="M7.4 11 C9 7.6 12 5.8 15.4 5.6" fill="none" stroke="#ffffff" stroke-opacity="0.75" stroke-width="1.6" stroke-linecap="round"/>']
write(f'{UI}/icon_coin.svg', svg(b,32,32,defs))
# exp: blue-violet star
defs=lg('e',[(0,'#8fd0ff'),(1,'#4a6cf0')])
b=[f'<path d="{rounded_star_path(16,17,14.6,6.6,5,-90,0.16)}" fill="url(#e)" {S(1.2)}/>',
   f'<path d="{rounded_star_path(16,17,8.4,3.8,5,-90,0.2)}" fill="#ffffff" fill-opacity="0.35"/>',
   '<path d="M10.6 12.4 L13.6 11.8" stroke="#ffffff" stroke-width="1.4" stroke-linecap="round"/>']
write(f'{UI}/icon_exp.svg', svg(b,32,32,defs))
# worker: yellow hard hat
defs=lg('h',[(0,'#ffe066'),(1,'#f7b500')])
b=[f'<path d="M2.6 23.4 C2.6 21.4 4.4 20.4 6 20.4 L26 20.4 C27.6 20.4 29.4 21.4 29.4 23.4 C29.4 25.2 28 26 26 26 L6 26 C4 26 2.6 25.2 2.6 23.4 Z" fill="#f0a800" {S(1.1)}/>',
   f'<path d="M5.6 21.4 C5.6 13 10 7.4 16 7.4 C22 7.4 26.4 13 26.4 21.4 Z" fill="url(#h)" {S(1.1)}/>',
   f'<path d="M13.2 8 L13.2 4.8 C13.2 4 13.8 3.6 14.6 3.6 L17.4 3.6 C18.2 3.6 18.8 4 18.8 4.8 L18.8 8 C18.8 8 16 8.6 13.2 8 Z" fill="#ffd23a" {S(1.1)}/>',
   '<path d="M16 8.6 V20.4" stroke="#e09a00" stroke-width="1.2"/>',
   '<path d="M8.6 17 C9 13.4 10.6 11 12.6 9.8" fill="none" stroke="#fff6c8" stroke-width="1.5" stroke-linecap="round"/>']
write(f'{UI}/icon_worker.svg', svg(b,32,32,defs))
# energy: lightning bolt
defs=lg('z',[(0,'#fff27a'),(1,'#ffb21a')])
b=[f'<path d="M18.6 2 L6.4 18 L14.6 18 L12 30 L25.6 12.6 L17.2 12.6 Z" fill="url(#z)" {S(1.2)}/>',
   '<path d="M17 5.4 L10 15" stroke="#ffffff" stroke-opacity="0.7" stroke-width="1.3" stroke-linecap="round"/>']
write(f'{UI}/icon_energy.svg', svg(b,32,32,defs))
# level: blue rosette badge (the game writes the number over it)
defs=lg('l',[(0,'#6ad0ff'),(1,'#2a7ee0')])
pts=[]
for i in range(24):
    a=math.radians(i*15); r=14.6 if i%2==0 else 12.8
    pts.append(f'{16+r*math.cos(a):.2f},{16+r*math.sin(a):.2f}')
b=[f'<polygon points="{" ".join(pts)}" fill="#ffc83d" {S(1.1)}/>',
   f'<circle cx="16" cy="16" r="10.6" fill="url(#l)" {S(1.1)}/>',
   '<path d="M8.4 13 C9.6 9.2 12.6 7 16 7" fill="none" stroke="#ffffff" stroke-opacity="0.6" stroke-width="1.5" stroke-linecap="round"/>']
write(f'{UI}/icon_level.svg', svg(b,32,32,defs))
# time: stopwatch
b=[f'<rect x="13.4" y="2" width="5.2" height="3.6" rx="1.2" fill="#f26b3a" {S(1)}/>',
   f'<path d="M24.4 7.2 L26.6 5 L28.4 6.8 L26.2 9" fill="#bfc4cc" {S(1)}/>',
   f'<circle cx="16" cy="18" r="12" fill="#ffffff" {S(1.2)}/>',
   '<circle cx="16" cy="18" r="9.6" fill="#eaf6ff" stroke="#9cc8ea" stroke-width="0.9"/>',
   '<path d="M16 10 V11.6 M24 18 H22.4 M16 26 V24.4 M8 18 H9.6" stroke="#6b7d90" stroke-width="1.2" stroke-linecap="round"/>',
   f'<path d="M16 18 L16 12.4 M16 18 L20.2 20.4" fill="none" stroke="#f23c3c" stroke-width="1.8" stroke-linecap="round"/>',
   '<circle cx="16" cy="18" r="1.5" fill="#5a3d2b"/>']
write(f'{UI}/icon_time.svg', svg(b,32,32))
# ad: video screen with play triangle
defs=lg('a',[(0,'#c48bff'),(1,'#7c4ae0')])
b=[f'<rect x="2.4" y="5.6" width="27.2" height="20" rx="4" fill="url(#a)" {S(1.2)}/>',
   '<rect x="5" y="8.2" width="22" height="14.8" rx="2.4" fill="#ffffff" fill-opacity="0.2"/>',
   f'<path d="M13 10.8 L21.6 15.6 L13 20.4 Z" fill="#ffffff" {S(1)}/>',
   f'<path d="M10 28.8 L22 28.8" {S(1.8)}/>',
   '<path d="M5.6 9.6 C6 8.4 7 7.8 8.4 7.8" fill="none" stroke="#ffffff" stroke-opacity="0.7" stroke-width="1.3" stroke-linecap="round"/>']
write(f'{UI}/icon_ad.svg', svg(b,32,32,defs))
# ---------- lock: 48 authored (96 px) ----------
def lock_parts(ox=0, oy=0, s=1.0):
    defs=lg('lk',[(0,'#ffe066'),(1,'#f0a000')])
    g=[f'<path d="M14 22 L14 15 C14 9.2 18.4 5.4 24 5.4 C29.6 5.4 34 9.2 34 15 L34 22" fill="none" {S(7.4)}/>',
       '<path d="M14 22 L14 15 C14 9.2 18.4 5.4 24 5.4 C29.6 5.4 34 9.2 34 15 L34 22" fill="none" stroke="#c3c9d2" stroke-width="4.6" stroke-linecap="round"/>',
       '<path d="M16.6 13.4 C17.4 10.4 19.6 8.6 22 8.2" fill="none" stroke="#ffffff" stroke-width="1.2" stroke-linecap="round"/>',
       f'<rect x="8.6" y="20" width="30.8" height="23.4" rx="5" fill="url(#lk)" {S(1.3)}/>',
       '<rect x="11.2" y="22.4" width="25.6" height="4.2" rx="2.1" fill="#ffffff" fill-opacity="0.45"/>',
       f'<path d="M24 28.4 C26 28.4 27 29.6 27 31 C27 32 26.4 32.8 25.6 33.2 L26.4 37.6 L21.6 37.6 L22.4 33.2 C21.6 32.8 21 32 21 31 C21 29.6 22 28.4 24 28.4 Z" fill="#7a4f1f"/>']
    return f'<g transform="translate({ox} {oy}) scale({s})">'+''.join(g)+'</g>', defs
g,defs=lock_parts()
write(f'{UI}/lock.svg', svg([g],48,48,defs))
# slot_locked: darker slot with a lock
g,defs=lock_parts(10.8,9.6,0.55)
b=[f'<rect x="0.75" y="0.75" width="46.5" height="46.5" rx="10" fill="#d9c4a0" stroke="#a88157" stroke-width="1.5"/>',
   '<rect x="3.5" y="3.5" width="41" height="41" rx="8" fill="#cdb58d"/>',
   '<rect x="3.5" y="26" width="41" height="18.5" rx="8" fill="#c4aa80"/>', g]
write(f'{UI}/slot_locked.svg', svg(b,48,48,defs))
# ---------- star: 48 authored (96 px) gold reward star ----------
defs=lg('s',[(0,'#fff27a'),(0.55,'#ffc21a'),(1,'#f59a0a')])
b=[f'<path d="{rounded_star_path(24,26,22,10.4,5,-90,0.14)}" fill="#c9700c" {S(1.4)} transform="translate(0 1.6)"/>',
   f'<path d="{rounded_star_path(24,26,22,10.4,5,-90,0.14)}" fill="url(#s)" {S(1.4)}/>',
   f'<path d="{rounded_star_path(24,26,12,5.6,5,-90,0.2)}" fill="#ffffff" fill-opacity="0.3"/>',
   '<path d="M15.4 19.2 L20.6 18.2 M22 11.6 L23.2 8.8" stroke="#ffffff" stroke-width="2" stroke-linecap="round"/>']
write(f'{UI}/star.svg', svg(b,48,52,defs))
# ---------- arrow: 48x64 authored (96x128 px), points down ----------
defs=lg('ar',[(0,'#ffe066'),(1,'#ff8a1a')])
b=[f'<path d="M15 3 L33 3 C34.6 3 35.6 4 35.6 5.6 L35.6 30 L45 30 C46.8 30 47.4 31.8 46.2 33 L25.6 60 C24.8 61 23.2 61 22.4 60 L1.8 33 C0.6 31.8 1.2 30 3 30 L12.4 30 L12.4 5.6 C12.4 4 13.4 3 15 3 Z" fill="url(#ar)" {S(1.5)}/>',
   '<path d="M16.4 7 L16.4 32.8 L8.4 32.8" fill="none" stroke="#ffffff" stroke-opacity="0.6" stroke-width="2" stroke-linecap="round" stroke-linejoin="round"/>']
write(f'{UI}/arrow.svg', svg(b,48,64,defs))
# ---------- sickle: 48 authored (96 px), the harvest tool dragged over ripe plots ----------
defs=lg('sk',[(0,'#f4f7fb'),(1,'#a9b4c2')])+lg('sh',[(0,'#d99a52'),(1,'#9a5a22')])
b=[f'<path d="M21 30.6 L8.6 43 C7.4 44.2 5.6 44.2 4.6 43.2 C3.6 42.2 3.6 40.4 4.8 39.2 L17.2 26.8 Z" fill="url(#sh)" {S(1.4)}/>',
   '<path d="M7 40.4 L18.2 29.2" stroke="#f2c48a" stroke-width="1.2" stroke-linecap="round"/>',
   f'<path d="M16.4 28.2 L20.2 32 L22.6 29.6 L18.8 25.8 Z" fill="#6b7d90" {S(1.2)}/>',
   f'<path d="M19.6 26.6 C16 19 18.6 9.6 26.4 5.8 C34 2.2 42.8 5.2 45.2 12 C40.6 8.6 33.6 8.4 28.8 12 C24.2 15.4 22.6 21.4 24.2 27.4 Z" fill="url(#sk)" {S(1.4)}/>',
   '<path d="M22.4 22.6 C21.6 16.8 24.2 11.2 29.4 8.6" fill="none" stroke="#ffffff" stroke-width="1.4" stroke-linecap="round"/>']
write(f'{UI}/icon_sickle.svg', svg(b,48,48,defs))
# ---------- basket: 48 authored (96 px), picks ripe orchards ----------
defs=lg('bk',[(0,'#f2c078'),(1,'#c27a2c')])
b=[f'<path d="M12 22 C12 10 36 10 36 22" fill="none" {S(4.6)}/>',
   '<path d="M12 22 C12 10 36 10 36 22" fill="none" stroke="#d99a52" stroke-width="2.4" stroke-linecap="round"/>',
   f'<circle cx="17" cy="20" r="5" fill="#e8412c" {S(1.1)}/>', f'<circle cx="31" cy="20" r="5" fill="#f0a81a" {S(1.1)}/>',
   f'<circle cx="24" cy="18" r="5.4" fill="#7cc242" {S(1.1)}/>',
   f'<path d="M5 22 L43 22 L38.4 42 C38 43.4 37 44 35.6 44 L12.4 44 C11 44 10 43.4 9.6 42 Z" fill="url(#bk)" {S(1.4)}/>',
   '<path d="M8 28.6 L40 28.6 M9.4 35.4 L38.6 35.4" stroke="#9a5a22" stroke-width="1.2"/>',
   '<path d="M16 22 L17.6 44 M24 22 L24 44 M32 22 L30.4 44" stroke="#9a5a22" stroke-width="1.2"/>']
write(f'{UI}/icon_basket.svg', svg(b,48,48,defs))
print('ok')
