import os, sys; sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from common import *
UI=ROOT+'/assets/sprites/ui'
W=1.25
# ---------- panel: 64x64 authored (128 px), 9-slice border 40 px ----------
defs=lg('fr',[(0,'#f4bd72'),(1,'#d98c45')])+lg('in',[(0,'#fff3d9'),(1,'#fff9ec')])
b=[f'<rect x="0.75" y="0.75" width="62.5" height="62.5" rx="15" fill="url(#fr)" {S(1.5)}/>',
   '<path d="M6 9 C7 5 10 3.4 15 3.4 L49 3.4 C54 3.4 57 5 58 9" fill="none" stroke="#ffe0a8" stroke-width="1.6" stroke-linecap="round"/>',
   f'<rect x="6" y="6" width="52" height="52" rx="10" fill="url(#in)" stroke="#b8743a" stroke-width="1.2"/>',
   '<path d="M9 9.8 C10 8.2 12 7.4 15 7.4 L49 7.4 C52 7.4 54 8.2 55 9.8" fill="none" stroke="#ecd3a8" stroke-width="1.4" stroke-linecap="round"/>']
write(f'{UI}/panel.svg', svg(b,64,64,defs))
# ---------- panel_header: 96x28 authored (192x56 px), border 32 px left/right ----------
defs=lg('hd',[(0,'#ffb55a'),(0.55,'#f58a2e'),(1,'#e0701c')])
b=[f'<rect x="0.75" y="2.5" width="94.5" height="24.75" rx="11" fill="#c25d14" {S(W)}/>',
   f'<rect x="0.75" y="0.75" width="94.5" height="23.5" rx="11" fill="url(#hd)" {S(W)}/>',
   '<rect x="6" y="3.4" width="84" height="6.4" rx="3.2" fill="#ffffff" fill-opacity="0.32"/>']
write(f'{UI}/panel_header.svg', svg(b,96,28,defs))
# ---------- panel_inner: 48x48 authored (96 px), border 24 px ----------
b=['<rect x="0.6" y="0.6" width="46.8" height="46.8" rx="9" fill="#f3e0bb" stroke="#c99b62" stroke-width="1.2"/>',
   '<path d="M3 9.5 C3 5.5 5.5 3 9.5 3 L38.5 3 C42.5 3 45 5.5 45 9.5" fill="none" stroke="#dcc293" stroke-width="1.6" stroke-linecap="round"/>']
write(f'{UI}/panel_inner.svg', svg(b,48,48))
# ---------- tabs: 80x32 authored (160x64 px); border left/right 24, top 24, bottom 8 ----------
for name, top, bot, hl, edge in [('tab_on','#fff6e2','#fff3d9','#ffffff','#b8743a'),('tab_off','#e5ad63','#d08a43','#f6cd8c','#8f5426')]:
    defs=lg('t',[(0,top),(1,bot)])
    b=[f'<path d="M0.75 31.5 L0.75 11 C0.75 4.5 4.5 0.75 11 0.75 L69 0.75 C75.5 0.75 79.25 4.5 79.25 11 L79.25 31.5 Z" fill="url(#t)" {S(W)}/>',
       f'<path d="M5 10 C5.6 6.2 8 4.2 12 4.2 L68 4.2 C72 4.2 74.4 6.2 75 10" fill="none" stroke="{hl}" stroke-width="1.6" stroke-linecap="round" stroke-opacity="0.8"/>']
    if name=='tab_off':
        b.append('<rect x="2" y="28" width="76" height="3" fill="#000000" fill-opacity="0.12"/>')
    write(f'{UI}/{name}.svg', svg(b,80,32,defs))
# ---------- buttons: 80x36 authored (160x72 px); border left/right 28, top 28, bottom 32 ----------
BTN={'btn_green':('#8ee05a','#4fb52e','#2f8a1e'),
     'btn_blue':('#7cc8ff','#3393e8','#1f66b0'),
     'btn_orange':('#ffcf5a','#ff9a1f','#c9680c'),
     'btn_red':('#ff8a7a','#ec4438','#a82620'),
     'btn_disabled':('#d9d4cc','#aaa39a','#7d766e')}
for name,(hi,face,lip) in BTN.items():
    defs=lg('f',[(0,hi),(0.6,face),(1,face)])
    b=[f'<rect x="0.75" y="0.75" width="78.5" height="34.5" rx="12" fill="{lip}"/>',
       f'<rect x="0.75" y="0.75" width="78.5" height="30.5" rx="12" fill="url(#f)"/>',
       '<rect x="6" y="3.6" width="68" height="9" rx="4.5" fill="#ffffff" fill-opacity="0.35"/>',
       f'<rect x="0.75" y="0.75" width="78.5" height="34.5" rx="12" fill="none" {S(W)}/>']
    write(f'{UI}/{name}.svg', svg(b,80,36,defs))
# ---------- round bases (48 authored, 96 px) ----------
def round_base(face_hi, face, lip, rim=None):
    defs=lg('rf',[(0,face_hi),(1,face)])
    b=[f'<circle cx="24" cy="25.6" r="21.6" fill="{lip}" {S(W)}/>',
       f'<circle cx="24" cy="23.4" r="21.6" fill="url(#rf)" {S(W)}/>']
    if rim: b.append(f'<circle cx="24" cy="23.4" r="18.2" fill="none" stroke="{rim}" stroke-width="1.6"/>')
    b.append('<path d="M10.5 17 C12.5 9.8 18 6.4 24 6.4 C30 6.4 35.5 9.8 37.5 17 C31 14.2 17 14.2 10.5 17 Z" fill="#ffffff" fill-opacity="0.38"/>')
    return b, defs
b,defs=round_base('#fffaf0','#fbe7c2','#d9a45a','#f2b866')
write(f'{UI}/btn_round.svg', svg(b,48,48,defs))
# close: 36 authored (72 px), red round with white X
defs=lg('rf',[(0,'#ff8a7a'),(1,'#e23a30')])
b=[f'<circle cx="18" cy="19.4" r="16" fill="#a82620" {S(W)}/>',
   f'<circle cx="18" cy="17.6" r="16" fill="url(#rf)" {S(W)}/>',
   '<path d="M8 12.6 C10 7.6 14 5 18 5 C22 5 26 7.6 28 12.6 C23 10.6 13 10.6 8 12.6 Z" fill="#ffffff" fill-opacity="0.35"/>',
   f'<path d="M12 11.6 L24 23.6 M24 11.6 L12 23.6" {S(6.4)} fill="none"/>',
   '<path d="M12 11.6 L24 23.6 M24 11.6 L12 23.6" stroke="#ffffff" stroke-width="3.8" stroke-linecap="round" fill="none"/>']
write(f'{UI}/btn_close.svg', svg(b,36,36,defs))
# ---------- progress bars: 80x18 bg (160x36 px), fills 76x14 (152x28 px); border left/right 16 ----------
b=[f'<rect x="0.75" y="0.75" width="78.5" height="16.5" rx="8.25" fill="#6b4a33" {S(W)}/>',
   '<rect x="2.4" y="2.4" width="75.2" height="4.6" rx="2.3" fill="#000000" fill-opacity="0.25"/>',
   '<rect x="3" y="12.4" width="74" height="2.2" rx="1.1" fill="#ffffff" fill-opacity="0.12"/>']
write(f'{UI}/bar_bg.svg', svg(b,80,18))
for name,(hi,face,dark) in {'bar_fill':('#b6f07a','#5cc13b','#3f9a2a'),'bar_fill_exp':('#9fd8ff','#3a9cf0','#2270c4')}.items():
    defs=lg('bf',[(0,hi),(0.5,face),(1,dark)])
    b=['<rect x="0.5" y="0.5" width="75" height="13" rx="6.5" fill="url(#bf)" stroke="#000000" stroke-opacity="0.18" stroke-width="1"/>',
       '<rect x="4" y="2.2" width="68" height="3.4" rx="1.7" fill="#ffffff" fill-opacity="0.45"/>']
    write(f'{UI}/{name}.svg', svg(b,76,14,defs))
# ---------- badge: 20 authored (40 px) red dot with white rim ----------
b=[f'<circle cx="10" cy="10" r="9" fill="#ffffff" {S(1.1)}/>','<circle cx="10" cy="10" r="7.2" fill="#f23c3c"/>',
   '<ellipse cx="8.4" cy="6.8" rx="3.6" ry="2" fill="#ffffff" fill-opacity="0.4"/>']
write(f'{UI}/badge.svg', svg(b,20,20))
# ---------- tick: 48 authored (96 px) ----------
defs=lg('g',[(0,'#8ee05a'),(1,'#3fa52a')])
b=[f'<circle cx="24" cy="25.4" r="21" fill="#2f8a1e" {S(W)}/>',f'<circle cx="24" cy="23.4" r="21" fill="url(#g)" {S(W)}/>',
   '<path d="M11 17 C13 10 18 6.8 24 6.8 C30 6.8 35 10 37 17 C31 14.4 17 14.4 11 17 Z" fill="#ffffff" fill-opacity="0.35"/>',
   f'<path d="M13.5 24 L21 31.5 L35 16.5" fill="none" {S(8)}/>',
   '<path d="M13.5 24 L21 31.5 L35 16.5" fill="none" stroke="#ffffff" stroke-width="5" stroke-linecap="round" stroke-linejoin="round"/>']
write(f'{UI}/tick.svg', svg(b,48,48,defs))
# ---------- dim: 8x8 (16 px) translucent black, stretched over the screen ----------
write(f'{UI}/dim.svg', svg(['<rect x="0" y="0" width="8" height="8" fill="#1a0f08" fill-opacity="0.6"/>'],8,8))
# ---------- slot (48 authored, 96 px), border 24 px ----------
b=[f'<rect x="0.75" y="0.75" width="46.5" height="46.5" rx="10" fill="#fdf2da" stroke="#c99b62" stroke-width="1.5"/>',
   '<rect x="3.5" y="3.5" width="41" height="41" rx="8" fill="#f5e2bd"/>',
   '<rect x="3.5" y="26" width="41" height="18.5" rx="8" fill="#efd7aa"/>',
   '<path d="M5 10 C5 6.5 7 5 10.5 5 L37.5 5 C41 5 43 6.5 43 10" fill="none" stroke="#e3c898" stroke-width="1.4" stroke-linecap="round"/>']
write(f'{UI}/slot.svg', svg(b,48,48))
# ---------- notice plate: 96x32 authored (192x64 px), border 28 px ----------
b=['<rect x="0.75" y="0.75" width="94.5" height="30.5" rx="12" fill="#3b2719" fill-opacity="0.86" stroke="#f6d9a8" stroke-width="1.5"/>',
   '<rect x="5" y="3.6" width="86" height="5" rx="2.5" fill="#ffffff" fill-opacity="0.08"/>']
write(f'{UI}/notice.svg', svg(b,96,32))
# ---------- tip panel: 128x48 authored (256x96 px), border 32 px ----------
defs=lg('tp',[(0,'#fffaf0'),(1,'#fdeccb')])
b=[f'<rect x="0.75" y="2.2" width="126.5" height="45" rx="14" fill="#d08a43" {S(W)}/>',
   f'<rect x="0.75" y="0.75" width="126.5" height="44" rx="14" fill="url(#tp)" {S(W)}/>',
   '<rect x="3.6" y="3.6" width="120.8" height="38.3" rx="11" fill="none" stroke="#f2b866" stroke-width="1.2"/>']
write(f'{UI}/tip_panel.svg', svg(b,128,48,defs))
# ---------- talk bubble: 128x80 authored (256x160 px), tail bottom-left ----------
b=[f'<path d="M16 0.75 L112 0.75 C120.5 0.75 127.25 7.5 127.25 16 L127.25 48 C127.25 56.5 120.5 63.25 112 63.25 L40 63.25 L22 78.5 L25 63.25 L16 63.25 C7.5 63.25 0.75 56.5 0.75 48 L0.75 16 C0.75 7.5 7.5 0.75 16 0.75 Z" fill="#ffffff" {S(1.5)}/>',
   '<path d="M6 16 C6 9 10 6 17 6 L60 6" fill="none" stroke="#e8f4ff" stroke-width="2.2" stroke-linecap="round"/>',
   '<path d="M4 52 C6 58 10 60 16 60 L112 60 C118 60 122 58 124 52" fill="none" stroke="#e9e2d6" stroke-width="1.6" stroke-linecap="round"/>']
write(f'{UI}/talk_bubble.svg', svg(b,128,80))
print('ok')
