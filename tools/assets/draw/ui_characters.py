import os, sys; sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from common import *
UI=ROOT+'/assets/sprites/ui'
SKIN='#ffd3a8'; SKIN2='#f2b07a'
def hand(extra_before='', extra_after='', rot=-28):
    h=(f'<rect x="20" y="47" width="26" height="12" rx="3" fill="#3fa2f0" {S(1.5)}/>'
       f'<rect x="22.5" y="49" width="21" height="3" rx="1.5" fill="#8ad0ff"/>'
       f'<path d="M18 34 C18 28 21 25.6 25 25.6 L40 25.6 C45 25.6 47 29 47 34 L47 40 C47 46 43 49 37 49 L27 49 C21 49 18 45 18 39 Z" fill="{SKIN}" {S(1.5)}/>'
       f'<path d="M33 26 C33 21.5 41 21.5 41 26 L41 31" fill="{SKIN}" {S(1.3)}/>'
       f'<path d="M40.4 28 C40.4 24 47 24 47 28.6 L47 34" fill="{SKIN}" {S(1.3)}/>'
       f'<rect x="22" y="3" width="10.6" height="34" rx="5.3" fill="{SKIN}" {S(1.5)}/>'
       '<path d="M24.6 8 C24.6 6.4 25.6 5.6 27 5.6" fill="none" stroke="#ffffff" stroke-opacity="0.8" stroke-width="1.4" stroke-linecap="round"/>'
       f'<path d="M16 33.6 C14 37.6 16 41.6 20.6 42.6 L30 43.4 C32.6 43.6 33.6 41 31.6 39.6 L22 36 Z" fill="{SKIN}" {S(1.4)}/>'
       f'<path d="M37 33 C37 35 36 37 35 38" fill="none" stroke="{SKIN2}" stroke-width="1.2" stroke-linecap="round"/>'
       f'<path d="M42.6 34 C42.6 36 42 37.6 41 38.6" fill="none" stroke="{SKIN2}" stroke-width="1.2" stroke-linecap="round"/>'
       f'<path d="M23.4 30 L31 30" stroke="{SKIN2}" stroke-width="1" stroke-linecap="round"/>')
    return f'{extra_before}<g transform="rotate({rot} 32 32)">{h}</g>{extra_after}'
write(f'{UI}/hand.svg', svg([hand()],64,64))
ripple=('<circle cx="14.2" cy="9" r="8.6" fill="#8ad0ff" fill-opacity="0.35" stroke="#3fa2f0" stroke-width="1.6"/>'
        '<circle cx="14.2" cy="9" r="4.6" fill="#ffffff" fill-opacity="0.8" stroke="#3fa2f0" stroke-width="1"/>')
streaks=('<path d="M52 30 L61 26 M54 38 L62 36 M50 46 L58 46" stroke="#ffffff" stroke-width="3.8" stroke-linecap="round"/>'
         f'<path d="M52 30 L61 26 M54 38 L62 36 M50 46 L58 46" stroke="#3fa2f0" stroke-width="1.8" stroke-linecap="round"/>')
write(f'{UI}/hand_drag.svg', svg([hand(ripple, streaks)],64,64))

# ---------- mascot: 128x160 authored (256x320 px) ----------
b=[]
b.append('<ellipse cx="64" cy="157" rx="40" ry="3" fill="#000000" fill-opacity="0.12"/>')
# waving arm (behind body)
b.append(f'<path d="M92 122 C102 112 106 100 108 88" fill="none" {S(17)}/>')
b.append('<path d="M92 122 C102 112 106 100 108 88" fill="none" stroke="#e8483a" stroke-width="14" stroke-linecap="round"/>')
for (ang,ln) in [(-24,12),(-8,14),(8,13.4),(24,11)]:
    b.append(f'<rect x="109.2" y="{76-ln}" width="5.6" height="{ln+4}" rx="2.8" fill="{SKIN}" {S(1.3)} transform="rotate({ang} 112 80)"/>')
b.append(f'<path d="M104 84 C98 82 96 76 98.6 74.6 C100.6 73.6 103 76 105.6 78.4 Z" fill="{SKIN}" {S(1.3)}/>')
b.append(f'<ellipse cx="112" cy="83" rx="9" ry="8.4" fill="{SKIN}" {S(1.4)}/>')
b.append(f'<path d="M107.4 79.6 C109 78 112 77.6 114.6 78.4" fill="none" stroke="{SKIN2}" stroke-width="1.1" stroke-linecap="round"/>')
b.append('<path d="M120 56 C123 58 125 61 126 64 M123 50 C127 53 129 57 130 61" fill="none" stroke="#ffffff" stroke-width="2.6" stroke-linecap="round"/>')
b.append('<path d="M120 56 C123 58 125 61 126 64 M123 50 C127 53 129 57 130 61" fill="none" stroke="#3fa2f0" stroke-width="1.2" stroke-linecap="round"/>')
# torso: plaid shirt
b.append(f'<path d="M20 159 C20 126 36 106 64 106 C92 106 108 126 108 159 Z" fill="#e8483a" {S(1.5)}/>')
for x in (34,48,80,94):
    b.append(f'<path d="M{x} {112 if x in (48,80) else 120} L{x} 158" stroke="#b8302a" stroke-width="3" stroke-opacity="0.55"/>')
for y in (124,140):
    b.append(f'<path d="M{24 if y==140 else 30} {y} L{104 if y==140 else 98} {y}" stroke="#b8302a" stroke-width="3" stroke-opacity="0.55"/>')
b.append('<path d="M30 124 C32 116 38 111 44 109" fill="none" stroke="#ff8a7a" stroke-width="2.4" stroke-linecap="round"/>')
# overalls
b.append(f'<path d="M42 159 L42 128 C42 125 44 124 47 124 L81 124 C84 124 86 125 86 128 L86 159 Z" fill="#3f7fd0" {S(1.4)}/>')
b.append(f'<path d="M36 110 L46 126 M92 110 L82 126" {S(7.4)}/>')
b.append('<path d="M36 110 L46 126 M92 110 L82 126" stroke="#3f7fd0" stroke-width="5" stroke-linecap="round"/>')
b.append(f'<circle cx="47" cy="129" r="2.6" fill="#ffd23a" {S(1)}/><circle cx="81" cy="129" r="2.6" fill="#ffd23a" {S(1)}/>')
b.append(f'<rect x="55" y="134" width="18" height="12" rx="2" fill="#5b95dc" stroke="#2d5fa0" stroke-width="1.2"/>')
b.append('<path d="M57 137 H71" stroke="#2d5fa0" stroke-width="1" stroke-dasharray="2 1.4"/>')
# neck and head
b.append(f'<rect x="56" y="96" width="16" height="14" rx="5" fill="{SKIN2}" {S(1.3)}/>')
b.append(f'<circle cx="34.5" cy="74" r="6.6" fill="{SKIN}" {S(1.4)}/><circle cx="93.5" cy="74" r="6.6" fill="{SKIN}" {S(1.4)}/>')
b.append(f'<ellipse cx="64" cy="72" rx="29" ry="28" fill="{SKIN}" {S(1.5)}/>')
# hair tufts
b.append(f'<path d="M36 62 C34 54 38 48 44 47 L46 58 C42 58 39 60 36 62 Z M92 62 C94 54 90 48 84 47 L82 58 C86 58 89 60 92 62 Z" fill="#a0582a" {S(1.2)}/>')
# face
b.append('<ellipse cx="52" cy="74" rx="3.8" ry="4.8" fill="#3b2a20"/><ellipse cx="76" cy="74" rx="3.8" ry="4.8" fill="#3b2a20"/>')
b.append('<circle cx="53.3" cy="72.2" r="1.5" fill="#ffffff"/><circle cx="77.3" cy="72.2" r="1.5" fill="#ffffff"/>')
b.append('<path d="M46 65 C48.5 62.6 53 62.4 56 64.4 M72 64.4 C75 62.4 79.5 62.6 82 65" fill="none" stroke="#7a4420" stroke-width="2" stroke-linecap="round"/>')
b.append('<ellipse cx="44" cy="84" rx="5.4" ry="3.4" fill="#ff7a7a" fill-opacity="0.45"/><ellipse cx="84" cy="84" rx="5.4" ry="3.4" fill="#ff7a7a" fill-opacity="0.45"/>')
b.append(f'<ellipse cx="64" cy="81" rx="3.4" ry="2.6" fill="{SKIN2}"/>')
b.append(f'<path d="M53 87 C57 88.4 71 88.4 75 87 C74 95 69 98 64 98 C59 98 54 95 53 87 Z" fill="#a8382e" {S(1.3)}/>')
b.append('<path d="M58 94.6 C60 92 68 92 70 94.6 C68 96.8 60 96.8 58 94.6 Z" fill="#ff8a8a"/>')
b.append('<path d="M55 88 C59 89.2 69 89.2 73 88 L72.6 89.8 C68 90.8 60 90.8 55.4 89.8 Z" fill="#ffffff"/>')
# straw hat
b.append(f'<ellipse cx="64" cy="52" rx="50" ry="11.5" fill="#f2c45a" {S(1.5)}/>')
b.append('<ellipse cx="64" cy="50.6" rx="44" ry="7.6" fill="#f7d57a"/>')
b.append(f'<path d="M38 52 C38 34 48 20 64 20 C80 20 90 34 90 52 C80 56 48 56 38 52 Z" fill="#f5cc63" {S(1.5)}/>')
b.append(f'<path d="M38.6 46 C50 50.4 78 50.4 89.4 46 L90 52 C80 56 48 56 38 52 Z" fill="#e8483a" {S(1.2)}/>')
b.append('<path d="M46 40 C52 42 76 42 82 40 M50 30 C56 32 72 32 78 30 M20 54 C30 58 40 59 48 59.6 M80 59.6 C88 59 98 58 108 54" fill="none" stroke="#d9a23a" stroke-width="1.2" stroke-linecap="round"/>')
b.append('<path d="M46 30 C49 25 54 22.6 59 22" fill="none" stroke="#fff2b8" stroke-width="2" stroke-linecap="round"/>')
# wheat sprig in the band
b.append(f'<path d="M84 47 C88 40 92 34 97 30" fill="none" stroke="#a0702a" stroke-width="1.4" stroke-linecap="round"/>')
for (x,y,a) in [(90,38,-50),(93,34,-50),(96,30.4,-50),(87.6,41.6,-50)]:
    b.append(f'<ellipse cx="{x}" cy="{y}" rx="3.2" ry="1.7" transform="rotate({a} {x} {y})" fill="#ffd23a" {S(0.9)}/>')
write(f'{UI}/mascot.svg', svg(b,132,160))

# ---------- logo: 256x96 authored (512x192 px), letters as stroked shapes ----------
letters=['M30 23 C40 23 48 32.6 48 45 C48 57.4 40 67 30 67 C20 67 12 57.4 12 45 C12 32.6 20 23 30 23 Z',
         'M64 16 L64 60 C64 66 66.6 69 71.4 68.4',
         'M82 40 L94 68 L106 40',
         'M137 55.4 C137 62.4 132 68 126 68 C120 68 115 62.4 115 55.4 C115 48.4 120 42.8 126 42.8 C132 42.8 137 48.4 137 55.4 Z M138 42 L138 68',
         'M154 42 L154 68 M154 53 C155 45.6 160 42 168 42.6',
         'M181 45 L181 68',
         'M196 68 L196 42 M196 52 C197 45 202 42 208 42 C214 42 219 45 219 52 L219 68']
d=' '.join(letters)
defs=(lg('lf',[(0,'#fff27a'),(0.5,'#ffc21a'),(1,'#ff8a1a')]).replace('<linearGradient id="lf" x1="0%" y1="0%" x2="0%" y2="100%">','<linearGradient id="lf" gradientUnits="userSpaceOnUse" x1="0" y1="14" x2="0" y2="74">'))
b=[f'<path d="{d}" fill="none" stroke="#3b2414" stroke-opacity="0.35" stroke-width="21" stroke-linecap="round" stroke-linejoin="round" transform="translate(1.5 4)"/>',
   f'<path d="{d}" fill="none" stroke="{OL}" stroke-width="20" stroke-linecap="round" stroke-linejoin="round"/>',
   f'<path d="{d}" fill="none" stroke="#ffffff" stroke-width="15" stroke-linecap="round" stroke-linejoin="round"/>',
   f'<path d="{d}" fill="none" stroke="url(#lf)" stroke-width="11" stroke-linecap="round" stroke-linejoin="round"/>',
   '<path d="M18 36 C20 30 24 27 28 26.4 M62 22 L62 30 M85 45 L87.6 51 M120 47.6 C121.6 46.4 123 46 124.4 46 M152 47 L152 51 M194 48 L194 51" fill="none" stroke="#ffffff" stroke-opacity="0.85" stroke-width="2.6" stroke-linecap="round"/>',
   # leaf as the dot of the i
   f'<path d="M181 35 C172 35 168 28 169 20 C177 19.4 182 25 181 35 Z" fill="#7cc242" {S(1.8)}/>',
   f'<path d="M181.6 34 C182 24 188 18.6 196 19 C196 27.6 190 33 181.6 34 Z" fill="#5cb33b" {S(1.8)}/>',
   '<path d="M180 33 C177.6 29 175 26 172 23 M183 32.6 C186 28.4 189 25 193 22" fill="none" stroke="#3f8a2a" stroke-width="1.2" stroke-linecap="round"/>',
   # a sun-like sparkle by the O
   f'<path d="M232 22 L234.4 29 L241.4 31.4 L234.4 33.8 L232 40.8 L229.6 33.8 L222.6 31.4 L229.6 29 Z" fill="#ffffff" {S(1.4)}/>',
   f'<path d="M242 48 L243.2 51.6 L246.8 52.8 L243.2 54 L242 57.6 L240.8 54 L237.2 52.8 L240.8 51.6 Z" fill="#ffe066" {S(1)}/>']
write(f'{UI}/logo.svg', svg(['<g transform="translate(5 3)">']+b+['</g>'],264,90,defs))
print('ok')
