import os, sys; sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from common import *
UI=ROOT+'/assets/sprites/ui'
W=1.25
i=S(1.1)
def base(kind):
    c={'cream':('#fffaf0','#fbe7c2','#d9a45a','#f2b866'),
       'green':('#9be86a','#4fb52e','#2f8a1e',None),'red':('#ff8a7a','#e23a30','#a82620',None),
       'blue':('#8ad0ff','#3393e8','#1f66b0',None),'orange':('#ffd36a','#ff9a1f','#c9680c',None)}[kind]
    defs=lg('rf',[(0,c[0]),(1,c[1])])
    b=[f'<circle cx="24" cy="25.6" r="21.6" fill="{c[2]}" {S(W)}/>', f'<circle cx="24" cy="23.4" r="21.6" fill="url(#rf)" {S(W)}/>']
    if c[3]: b.append(f'<circle cx="24" cy="23.4" r="18.2" fill="none" stroke="{c[3]}" stroke-width="1.6"/>')
    b.append('<path d="M10.5 17 C12.5 9.8 18 6.4 24 6.4 C30 6.4 35.5 9.8 37.5 17 C31 14.2 17 14.2 10.5 17 Z" fill="#ffffff" fill-opacity="0.38"/>')
    return b, defs
def button(name, kind, icon, extra_defs=''):
    b,defs=base(kind)
    b.append(f'<g transform="translate(9.6 9) scale(0.9)">{icon}</g>')
    write(f'{UI}/{name}.svg', svg(b,48,48,defs+extra_defs))
def white_stroke(d, w=4.2):
    return f'<path d="{d}" fill="none" {S(w+2.6)}/><path d="{d}" fill="none" stroke="#ffffff" stroke-width="{w}" stroke-linecap="round" stroke-linejoin="round"/>'

# shop: market stall with striped awning
scal=''.join(f'<path d="M{3+5.2*k:.1f} 13 C{3+5.2*k:.1f} 16.2 {8.2+5.2*k:.1f} 16.2 {8.2+5.2*k:.1f} 13 Z" fill="{"#f8312f" if k%2==0 else "#ffffff"}" {S(0.9)}/>' for k in range(5))
shop=(f'<rect x="5" y="13" width="22" height="15" fill="#fff1d6" {i}/><rect x="9" y="18" width="6" height="10" fill="#c77a3a" {i}/>'
      f'<rect x="17.4" y="18" width="6.6" height="5.4" rx="0.8" fill="#a8dcff" {i}/>'
      f'<path d="M3 13 L6.4 5 L25.6 5 L29 13 Z" fill="#ffffff" {i}/>'
      f'<path d="M9.8 5 L8.4 13 L13.6 13 L14.2 5 Z M18 5 L18.6 13 L23.8 13 L22.2 5 Z M25.6 5 L29 13 L29 13 L26.8 5 Z" fill="#f8312f"/>'
      f'<path d="M3 13 L6.4 5 L25.6 5 L29 13 Z" fill="none" {i}/>'+scal+
      f'<rect x="3.4" y="27.4" width="25.2" height="2.6" rx="1.2" fill="#a56953" {i}/>')
button('btn_shop','cream',shop)
# mission: clipboard with ticks
mission=(f'<rect x="6" y="4.6" width="20" height="25" rx="3" fill="#c77a3a" {i}/>'
         f'<rect x="8.6" y="7.8" width="14.8" height="19.6" rx="1.4" fill="#ffffff" {i}/>'
         f'<rect x="11.4" y="2.6" width="9.2" height="5" rx="1.6" fill="#9aa4b0" {i}/>'
         '<path d="M10.6 12.4 L11.9 13.8 L14.2 11.2 M10.6 17.8 L11.9 19.2 L14.2 16.6" fill="none" stroke="#3fae49" stroke-width="1.4" stroke-linecap="round" stroke-linejoin="round"/>'
         '<path d="M16 12.6 H21.4 M16 18 H21.4 M11 23.4 H21.4" stroke="#b5a595" stroke-width="1.4" stroke-linecap="round"/>')
button('btn_mission','cream',mission)
# warehouse: red barn
barn=(f'<path d="M3.4 14 L16 4 L28.6 14 L27 15.4 L27 29 L5 29 L5 15.4 Z" fill="#e8483a" {i}/>'
      '<path d="M3.4 14 L16 4 L28.6 14" fill="none" stroke="#ffffff" stroke-width="1.6" stroke-linecap="round" stroke-linejoin="round"/>'
      f'<path d="M3.4 14 L16 4 L28.6 14" fill="none" stroke="{OL}" stroke-width="0.6"/>'
      f'<rect x="10" y="17" width="12" height="12" fill="#ffffff" {i}/>'
      '<path d="M10.8 17.8 L21.2 28.2 M21.2 17.8 L10.8 28.2" stroke="#e8483a" stroke-width="1.6"/>'
      f'<rect x="13.4" y="9.6" width="5.2" height="4" rx="0.6" fill="#ffe08a" {S(0.9)}/>')
button('btn_warehouse','cream',barn)
# daily: calendar with a star
daily=(f'<rect x="4.4" y="6" width="23.2" height="22.6" rx="3" fill="#ffffff" {i}/>'
       f'<path d="M4.4 13 L4.4 9 C4.4 7.2 5.6 6 7.4 6 L24.6 6 C26.4 6 27.6 7.2 27.6 9 L27.6 13 Z" fill="#f8312f" {i}/>'
       f'<rect x="9" y="3" width="3" height="6" rx="1.5" fill="#9aa4b0" {S(0.9)}/><rect x="20" y="3" width="3" height="6" rx="1.5" fill="#9aa4b0" {S(0.9)}/>'
       f'<path d="{rounded_star_path(16,20.6,6.2,2.8,5,-90,0.15)}" fill="#ffc21a" {S(0.9)}/>')
button('btn_daily','cream',daily)
# gift: box with ribbon
gift=(f'<rect x="5.4" y="15" width="21.2" height="14" rx="1.6" fill="#3fa2f0" {i}/>'
      f'<rect x="4" y="10.4" width="24" height="5.6" rx="1.4" fill="#66b8ff" {i}/>'
      f'<rect x="13.6" y="10.4" width="4.8" height="18.6" fill="#ffd23a" {i}/>'
      f'<path d="M16 10.4 C12 4 6.4 5 7.6 8.2 C8.4 10 12 10.4 16 10.4 Z M16 10.4 C20 4 25.6 5 24.4 8.2 C23.6 10 20 10.4 16 10.4 Z" fill="#ffd23a" {i}/>')
button('btn_gift','cream',gift)
# settings: gear
pts=[]
N=8
for k in range(N*4):
    a=math.radians(k*360/(N*4)-90+360/(N*8)); r=13 if (k%4) in (0,1) else 10.2
    pts.append(f'{16+r*math.cos(a):.2f},{16+r*math.sin(a):.2f}')
gear=(f'<polygon points="{" ".join(pts)}" fill="#9aa8b8" {S(1.1)}/>'
      f'<circle cx="16" cy="16" r="8" fill="#c3ccd6" stroke="#7d8a98" stroke-width="1"/>'
      f'<circle cx="16" cy="16" r="3.8" fill="#fbe7c2" {S(1.1)}/>')
button('btn_settings','cream',gear)
# home: house
home=(f'<rect x="7" y="14" width="18" height="15" fill="#fff1d6" {i}/>'
      f'<path d="M3.4 16 L16 4.4 L28.6 16 L25.6 16 L16 7.8 L6.4 16 Z" fill="#f26b3a" {i}/>'
      f'<path d="M6.4 16 L16 7.8 L25.6 16 L25 14.8 L16 6.8 L7 14.8 Z" fill="#f26b3a"/>'
      f'<rect x="13" y="19.4" width="6" height="9.6" rx="1" fill="#c77a3a" {i}/>'
      f'<rect x="21.2" y="6" width="3" height="5.8" fill="#a56953" {S(0.9)}/>')
button('btn_home','cream',home)
# orders: notice board on legs with papers
orders=(f'<path d="M8 22 L6.6 30 M24 22 L25.4 30" {S(3.4)}/><path d="M8 22 L6.6 30 M24 22 L25.4 30" stroke="#a56953" stroke-width="1.6" stroke-linecap="round"/>'
        f'<rect x="3.4" y="4" width="25.2" height="19" rx="2.4" fill="#c77a3a" {i}/>'
        '<rect x="5.6" y="6.2" width="20.8" height="14.6" rx="1.2" fill="#e39d5a"/>'
        f'<rect x="7" y="7.4" width="7.6" height="9" fill="#ffffff" {S(0.8)} transform="rotate(-5 10.8 11.9)"/>'
        f'<rect x="16.8" y="8" width="7.6" height="10" fill="#fff6a8" {S(0.8)} transform="rotate(6 20.6 13)"/>'
        '<circle cx="10.8" cy="8.4" r="1" fill="#f8312f"/><circle cx="20.6" cy="9" r="1" fill="#3fa2f0"/>'
        '<path d="M8.6 11.6 H13 M8.6 13.8 H12 M18.4 12.6 H22.8 M18.4 14.8 H21.6" stroke="#b5a595" stroke-width="0.9" stroke-linecap="round"/>')
button('btn_orders','cream',orders)
# truck: the red delivery truck back with a money bag and coins on its bed (the returned truck)
truck=(f'<rect x="2.4" y="14.6" width="17.6" height="8.4" rx="1" fill="#c98a4b" {i}/>'
       '<path d="M3.6 18.8 H19" stroke="#a56953" stroke-width="1"/>'
       f'<path d="M9.4 14.6 C6.8 12.8 7.6 8.6 10.6 7.8 L9.8 5.6 L15.4 5.6 L14.6 7.8 C17.6 8.6 18.4 12.8 15.8 14.6 Z" fill="#f2e0b0" {i}/>'
       '<path d="M10 7.8 H15.2" stroke="#b5893a" stroke-width="1.2" stroke-linecap="round"/>'
       '<path d="M12.6 9.6 V13.2 M11.4 10.4 C11.4 9.6 13.8 9.6 13.8 10.6 C13.8 11.6 11.4 11.2 11.4 12.2 C11.4 13.2 13.8 13.2 13.8 12.4" fill="none" stroke="#b5893a" stroke-width="0.9" stroke-linecap="round"/>'
       f'<circle cx="5.6" cy="12.6" r="2.6" fill="#ffc21a" {S(1)}/><circle cx="5.6" cy="12.6" r="1.3" fill="none" stroke="#e0a614" stroke-width="0.8"/>'
       f'<path d="M20 23 L20 10.4 L25.4 10.4 L29.6 16.6 L29.6 23 Z" fill="#e8493a" {i}/>'
       f'<path d="M21.8 12.2 L24.6 12.2 L27.4 16.4 L21.8 16.4 Z" fill="#a8e4fb" {S(0.9)}/>'
       f'<rect x="1.6" y="21.6" width="28.8" height="3.6" rx="1.4" fill="#4b5560" {i}/>'
       '<rect x="28" y="18" width="1.8" height="2.2" rx="0.6" fill="#fff3a8"/>'
       f'<circle cx="8.2" cy="25.6" r="3.8" fill="#3a3f47" {i}/><circle cx="8.2" cy="25.6" r="1.5" fill="#c3ccd6"/>'
       f'<circle cx="24.2" cy="25.6" r="3.8" fill="#3a3f47" {i}/><circle cx="24.2" cy="25.6" r="1.5" fill="#c3ccd6"/>')
button('btn_truck','cream',truck)
# produce: basket of vegetables
produce=(f'<path d="M9 13 C9 6 23 6 23 13" fill="none" {S(3.6)}/><path d="M9 13 C9 6 23 6 23 13" fill="none" stroke="#d9a45a" stroke-width="1.8" stroke-linecap="round"/>'
         f'<path d="M15 15 L8.6 6.6 C8 5.6 9.4 4.6 10.2 5.6 L17.4 13.6 Z" fill="#ff8a2a" {i}/>'
         f'<path d="M8.8 6.4 C7 5.6 6.4 3.8 7 3 C8 3.6 9.2 4.4 9.6 5.4 C9.6 3.6 10.6 2.6 11.4 2.6 C11.6 3.8 11 5.4 10.4 6 Z" fill="#5cb33b" {S(0.8)}/>'
         f'<circle cx="20.6" cy="12.4" r="4.4" fill="#f8312f" {i}/><path d="M19 8.6 L20.6 9.4 L22.2 8.4" stroke="#3f8a2a" stroke-width="1.2" fill="none" stroke-linecap="round"/>'
         f'<ellipse cx="11.4" cy="13.4" rx="4.2" ry="3" fill="#9ad02b" {i}/>'
         f'<path d="M3.4 14 L28.6 14 L26 28 C25.8 29 25 29.6 24 29.6 L8 29.6 C7 29.6 6.2 29 6 28 Z" fill="#e0a35a" {i}/>'
         '<path d="M5 18.6 H27 M5.8 23.4 H26.2 M11 14.4 L11.6 29.2 M16 14.4 V29.2 M21 14.4 L20.4 29.2" stroke="#b8743a" stroke-width="1"/>')
button('btn_produce','cream',produce)
# rotate: two curved arrows
rot=(white_stroke('M7 14.6 C8.2 9.2 12 6.2 16 6.2 C19.4 6.2 22.4 8 24 10.8',3.6)+white_stroke('M25 17.4 C23.8 22.8 20 25.8 16 25.8 C12.6 25.8 9.6 24 8 21.2',3.6)+
     f'<path d="M20.4 12.2 L27.4 13.6 L26.6 6.4 Z" fill="#ffffff" {S(1.2)}/><path d="M11.6 19.8 L4.6 18.4 L5.4 25.6 Z" fill="#ffffff" {S(1.2)}/>')
button('btn_rotate','blue',rot)
# delete: trash can
trash=(f'<path d="M7.6 10.6 L24.4 10.6 L22.8 28 C22.7 29.2 21.8 30 20.6 30 L11.4 30 C10.2 30 9.3 29.2 9.2 28 Z" fill="#ffffff" {S(1.3)}/>'
       f'<rect x="5.4" y="6.6" width="21.2" height="4.4" rx="1.6" fill="#ffffff" {S(1.3)}/>'
       f'<path d="M12.6 6.6 L13.2 3.6 L18.8 3.6 L19.4 6.6" fill="none" {S(1.3)}/>'
       '<path d="M12.6 14.4 L13 26.4 M16 14.4 V26.4 M19.4 14.4 L19 26.4" stroke="#e23a30" stroke-width="1.6" stroke-linecap="round"/>')
button('btn_delete','red',trash)
button('btn_yes','green',white_stroke('M7 16.6 L13.4 23 L25.4 9.6',5))
button('btn_no','red',white_stroke('M9 9 L23 23 M23 9 L9 23',5))
info=(f'<circle cx="16" cy="7.4" r="3.2" fill="#ffffff" {S(1.2)}/>'
      f'<path d="M12.2 13 L18.4 13 L18.4 25 L20.4 25 C21.2 25 21.6 25.4 21.6 26.2 L21.6 27.6 C21.6 28.4 21.2 28.8 20.4 28.8 L11.6 28.8 C10.8 28.8 10.4 28.4 10.4 27.6 L10.4 26.2 C10.4 25.4 10.8 25 11.6 25 L13.6 25 L13.6 16.8 L12.2 16.8 C11.4 16.8 11 16.4 11 15.6 L11 14.2 C11 13.4 11.4 13 12.2 13 Z" fill="#ffffff" {S(1.2)}/>')
button('btn_info','blue',info)
defs_up=lg('up',[(0,'#fff27a'),(1,'#ffb21a')])
up=(f'<path d="M16 3 L28 15.4 C28.8 16.2 28.2 17.6 27 17.6 L21.4 17.6 L21.4 27.4 C21.4 28.6 20.6 29.4 19.4 29.4 L12.6 29.4 C11.4 29.4 10.6 28.6 10.6 27.4 L10.6 17.6 L5 17.6 C3.8 17.6 3.2 16.2 4 15.4 Z" fill="url(#up)" {S(1.3)}/>'
    '<path d="M13.4 26.4 L13.4 15 L9 15" fill="none" stroke="#ffffff" stroke-opacity="0.7" stroke-width="1.4" stroke-linecap="round" stroke-linejoin="round"/>')
button('btn_upgrade','green',up,defs_up)
button('btn_next','orange',white_stroke('M12 6.6 L21.4 16 L12 25.4',5.4))
button('btn_prev','orange',white_stroke('M20 6.6 L10.6 16 L20 25.4',5.4))
print('ok')
