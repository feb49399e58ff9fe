#!/usr/bin/env python3
"""Draws the cat's rig parts, glasses and outfits as SVG files.

Run from anywhere: writes into this folder (parts, glasses) and ../../Odela (outfits).
One unit of the game world is 100 SVG pixels. Every part is drawn in its own canvas;
cat_rig.cpp places the canvases, so sizes here and offsets there go together.
"""
import os

HERE = os.path.dirname(os.path.abspath(__file__))
ODELA = os.path.normpath(os.path.join(HERE, "..", "..", "Odela"))

OUT = "#4a2a1a"        # outline
FUR = "#f6a95e"        # ginger
FUR_LIGHT = "#fbc98c"
STRIPE = "#df7f38"
CREAM = "#fff0dc"
PINK = "#f59aae"
EAR_IN = "#f8b9c6"
MOUTH = "#7a2232"
TONGUE = "#f07c93"
IRIS = "#6cbf4e"
IRIS_DARK = "#3f8a34"
PUPIL = "#24160f"
SW = 4.5               # outline width

# The body outline, shared by the body and by every outfit so that clothes fit it.
BODY = ("M75,6 C44,6 30,34 24,70 C16,112 12,146 75,146 C138,146 134,112 126,70 "
        "C120,34 106,6 75,6 Z")
EYE_RX, EYE_RY = 22, 25


def svg(w, h, body, defs=""):
    d = f"<defs>{defs}</defs>" if defs else ""
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" '
            f'viewBox="0 0 {w} {h}">{d}{body}</svg>\n')


def write(path, text):
    with open(path, "w") as f:
        f.write(text)


def part(name, w, h, body, defs=""):
    write(os.path.join(HERE, name + ".svg"), svg(w, h, body, defs))


def stroke(color=OUT, width=SW):
    return (f'stroke="{color}" stroke-width="{width}" stroke-linecap="round" '
            f'stroke-linejoin="round"')


# ---------------------------------------------------------------- body, tail, limbs
def draw_body():
    defs = f'<clipPath id="b"><path d="{BODY}"/></clipPath>'
    body = (f'<path d="{BODY}" fill="{FUR}"/>'
            f'<g clip-path="url(#b)">'
            f'<ellipse cx="75" cy="100" rx="40" ry="52" fill="{CREAM}"/>'
            # the head's shade under the chin
            f'<ellipse cx="75" cy="12" rx="46" ry="16" fill="{STRIPE}" opacity="0.45"/>'
            # tabby stripes on the flanks
            f'<path d="M20,62 q14,4 22,14 M16,88 q14,3 22,12 M18,114 q12,2 18,10" '
            f'fill="none" {stroke(STRIPE, 7)}/>'
            f'<path d="M130,62 q-14,4 -22,14 M134,88 q-14,3 -22,12 M132,114 q-12,2 -18,10" '
            f'fill="none" {stroke(STRIPE, 7)}/>'
            f'</g>'
            # a little fluff of chest fur
            f'<path d="M60,30 q7,9 15,2 q8,7 15,-2" fill="none" {stroke(FUR_LIGHT, 4)}/>'
            f'<path d="{BODY}" fill="none" {stroke()}/>')
    part("body", 150, 150, body, defs)


def draw_shadow():
    part("shadow", 180, 40, '<ellipse cx="90" cy="20" rx="86" ry="17" fill="#000000" opacity="0.18"/>')


def draw_tail():
    path = "M10,122 C58,122 88,96 74,60 C64,34 70,14 90,10"
    body = (f'<path d="{path}" fill="none" {stroke(OUT, 25)}/>'
            f'<path d="{path}" fill="none" stroke="{FUR}" stroke-width="16" stroke-linecap="round"/>'
            f'<path d="{path}" fill="none" stroke="{STRIPE}" stroke-width="16" '
            f'stroke-dasharray="7 16" stroke-dashoffset="-12"/>'
            f'<circle cx="89" cy="11" r="8" fill="{CREAM}"/>')
    # The outline's round cap reaches 12.5 past the tip: drawn a little smaller, the
    # whole tail stays inside the drawing's box.
    part("tail", 100, 130, f'<g transform="translate(3,4) scale(0.94)">{body}</g>')


def draw_arm():
    shape = "M9,12 C9,2 33,2 33,12 L35,70 C37,88 5,88 7,70 Z"
    defs = f'<clipPath id="a"><path d="{shape}"/></clipPath>'
    body = (f'<path d="{shape}" fill="{FUR}"/>'
            f'<g clip-path="url(#a)">'
            f'<path d="M4,30 q17,6 36,0 M4,48 q17,6 36,0" fill="none" {stroke(STRIPE, 6)}/>'
            f'<ellipse cx="21" cy="78" rx="16" ry="11" fill="{CREAM}"/></g>'
            f'<path d="{shape}" fill="none" {stroke()}/>'
            f'<path d="M16,80 v5 M26,80 v5" fill="none" {stroke(OUT, 3)}/>')
    part("arm", 42, 90, body, defs)


def draw_leg():
    shape = "M11,0 L39,0 L41,36 C50,40 52,58 25,58 C-2,58 0,40 9,36 Z"
    body = (f'<path d="{shape}" fill="{FUR}"/>'
            f'<ellipse cx="25" cy="48" rx="19" ry="9" fill="{CREAM}"/>'
            f'<path d="{shape}" fill="none" {stroke()}/>'
            f'<path d="M19,50 v6 M31,50 v6" fill="none" {stroke(OUT, 3)}/>')
    part("leg", 50, 60, body)


# ---------------------------------------------------------------- head and face
HEAD = ("M85,8 C132,8 160,32 163,70 C165,92 160,106 152,116 L164,126 L140,128 "
        "C124,138 106,142 85,142 C64,142 46,138 30,128 L6,126 L18,116 "
        "C10,106 5,92 7,70 C10,32 38,8 85,8 Z")


def draw_head():
    defs = f'<clipPath id="h"><path d="{HEAD}"/></clipPath>'
    body = (f'<path d="{HEAD}" fill="{FUR}"/>'
            f'<g clip-path="url(#h)">'
            f'<ellipse cx="85" cy="112" rx="44" ry="30" fill="{CREAM}"/>'
            f'<path d="M85,10 v20 M68,12 q3,12 7,17 M102,12 q-3,12 -7,17" fill="none" {stroke(STRIPE, 6)}/>'
            f'<path d="M4,66 q12,2 18,8 M4,84 q10,1 16,6 M166,66 q-12,2 -18,8 M166,84 q-10,1 -16,6" '
            f'fill="none" {stroke(STRIPE, 6)}/>'
            f'</g>'
            f'<path d="{HEAD}" fill="none" {stroke()}/>')
    part("head", 170, 145, body, defs)


def draw_ear():
    body = (f'<path d="M6,54 C8,32 16,12 30,3 C44,12 52,32 54,54 Z" fill="{FUR}" {stroke()}/>'
            f'<path d="M17,50 C19,34 24,22 30,14 C36,22 41,34 43,50 Z" fill="{EAR_IN}"/>')
    part("ear", 60, 56, body)


def eye_canvas(body, defs=""):
    return svg(50, 56, body, defs)


def draw_eyes():
    ell = f'<ellipse cx="25" cy="28" rx="{EYE_RX}" ry="{EYE_RY}"'
    write(os.path.join(HERE, "eye_open.svg"),
          eye_canvas(f'{ell} fill="#ffffff" {stroke()}/>'))
    # Closed shapes: drawn where the open eye sits, on the same canvas.
    write(os.path.join(HERE, "eye_closed.svg"),
          eye_canvas(f'<path d="M5,28 Q25,44 45,28" fill="none" {stroke(OUT, 5.5)}/>'
                     f'<path d="M8,31 l-5,4 M42,31 l5,4" fill="none" {stroke(OUT, 3.5)}/>'))
    write(os.path.join(HERE, "eye_happy.svg"),
          eye_canvas(f'<path d="M5,34 Q25,12 45,34" fill="none" {stroke(OUT, 6)}/>'))
    write(os.path.join(HERE, "eye_squint_l.svg"),
          eye_canvas(f'<path d="M8,14 L42,28 L8,42" fill="none" {stroke(OUT, 6)}/>'))
    write(os.path.join(HERE, "eye_squint_r.svg"),
          eye_canvas(f'<path d="M42,14 L8,28 L42,42" fill="none" {stroke(OUT, 6)}/>'))
    # The pupil: a big green iris, a dark centre and two shines.
    part("pupil", 32, 38,
         f'<ellipse cx="16" cy="19" rx="14" ry="17" fill="{IRIS}" stroke="{IRIS_DARK}" stroke-width="2.5"/>'
         f'<ellipse cx="16" cy="20" rx="9" ry="12" fill="{PUPIL}"/>'
         f'<circle cx="21" cy="11" r="5.5" fill="#ffffff"/>'
         f'<circle cx="10" cy="27" r="2.6" fill="#ffffff"/>')
    # Lids: fur drawn over the top of the open eye, cut to the eye's shape.
    clip = f'<clipPath id="e"><ellipse cx="25" cy="28" rx="{EYE_RX + 0.5}" ry="{EYE_RY + 0.5}"/></clipPath>'

    def lid(name, path, line):
        write(os.path.join(HERE, name + ".svg"),
              eye_canvas(f'<g clip-path="url(#e)"><path d="{path}" fill="{FUR}"/></g>'
                         f'<path d="{line}" fill="none" {stroke(OUT, 5)}/>', clip))
    write(os.path.join(HERE, "lid_none.svg"), eye_canvas(""))
    lid("lid_half", "M0,0 H50 V27 Q25,31 0,27 Z", "M3,27 Q25,31 47,27")
    lid("lid_sleepy", "M0,0 H50 V34 Q25,38 0,34 Z", "M3,33 Q25,38 47,33")
    # Sad: the outer corner droops (left eye's outer side is its left).
    lid("lid_sad_l", "M0,0 H50 V10 L0,26 Z", "M4,25 L48,11")
    lid("lid_sad_r", "M0,0 H50 V26 L0,10 Z", "M2,11 L46,25")
    # Angry: the inner corner comes down.
    lid("lid_angry_l", "M0,0 H50 V28 L0,8 Z", "M3,9 L48,27")
    lid("lid_angry_r", "M0,0 H50 V8 L0,28 Z", "M2,27 L47,9")


def draw_face_bits():
    part("brow", 32, 12, f'<path d="M4,8 Q16,1 28,8" fill="none" {stroke(OUT, 5)}/>')
    part("nose", 22, 16, f'<path d="M3,3 Q11,0 19,3 Q17,11 11,14 Q5,11 3,3 Z" fill="{PINK}" {stroke(OUT, 3)}/>')
    part("cheeks", 130, 26,
         f'<ellipse cx="17" cy="13" rx="15" ry="9" fill="{PINK}" opacity="0.75"/>'
         f'<ellipse cx="113" cy="13" rx="15" ry="9" fill="{PINK}" opacity="0.75"/>')
    w = stroke(OUT, 2.2)
    part("whiskers", 200, 44,
         f'<path d="M58,18 Q30,10 4,8 M58,24 Q30,22 2,24 M58,30 Q32,34 6,42" fill="none" {w}/>'
         f'<path d="M142,18 Q170,10 196,8 M142,24 Q170,22 198,24 M142,30 Q168,34 194,42" fill="none" {w}/>')


def draw_mouths():
    # Every mouth shares one canvas; its top centre sits just under the nose.
    def m(name, body):
        part(name, 60, 40, body)
    ww = "M8,6 C11,18 26,18 30,7 C34,18 49,18 52,6"
    m("mouth_closed", f'<path d="{ww}" fill="none" {stroke(OUT, 4)}/>')
    m("mouth_smile", f'<path d="M4,3 C9,22 26,22 30,8 C34,22 51,22 56,3" fill="none" {stroke(OUT, 4)}/>')
    m("mouth_open",
      f'<path d="M17,10 C17,32 43,32 43,10 Q30,16 17,10 Z" fill="{MOUTH}" {stroke(OUT, 3.5)}/>'
      f'<ellipse cx="30" cy="25" rx="8" ry="4.5" fill="{TONGUE}"/>'
      f'<path d="{ww}" fill="none" {stroke(OUT, 4)}/>')
    m("mouth_o",
      f'<ellipse cx="30" cy="21" rx="11" ry="14" fill="{MOUTH}" {stroke(OUT, 3.5)}/>'
      f'<ellipse cx="30" cy="29" rx="7" ry="4" fill="{TONGUE}"/>')
    m("mouth_wide",
      f'<path d="M8,8 Q30,14 52,8 C50,40 10,40 8,8 Z" fill="{MOUTH}" {stroke(OUT, 3.5)}/>'
      f'<path d="M18,29 Q30,20 42,29 Q30,38 18,29 Z" fill="{TONGUE}"/>')
    m("mouth_frown", f'<path d="M12,26 C18,12 42,12 48,26" fill="none" {stroke(OUT, 4)}/>')
    m("mouth_tongue",
      f'<path d="M24,12 C22,28 38,28 36,12 Z" fill="{TONGUE}" {stroke(OUT, 3)}/>'
      f'<path d="{ww}" fill="none" {stroke(OUT, 4)}/>')
    m("mouth_grumpy", f'<path d="M10,16 Q20,10 30,16 Q40,22 50,14" fill="none" {stroke(OUT, 4)}/>')
    m("mouth_kiss",
      f'<path d="M26,6 Q36,10 28,16 Q38,20 27,28" fill="none" {stroke(OUT, 4)}/>'
      f'<circle cx="24" cy="17" r="3" fill="{PINK}"/>')
    m("mouth_hiss",
      f'<path d="M6,6 Q30,16 54,6 C52,38 8,38 6,6 Z" fill="{MOUTH}" {stroke(OUT, 3.5)}/>'
      f'<path d="M14,10 l4,8 l4,-6 M46,10 l-4,8 l-4,-6" fill="#ffffff" {stroke(OUT, 1.5)}/>')
    # The food and talking mouths open by scale, so they are drawn fully open.
    part("mouth_food", 56, 50,
         f'<ellipse cx="28" cy="25" rx="22" ry="21" fill="{MOUTH}" {stroke(OUT, 4)}/>'
         f'<ellipse cx="28" cy="36" rx="13" ry="7" fill="{TONGUE}"/>'
         f'<path d="M14,9 l4,8 l4,-8 M42,9 l-4,8 l-4,-8" fill="#ffffff"/>')
    part("mouth_talk", 50, 40,
         f'<path d="M5,8 Q25,2 45,8 C44,38 6,38 5,8 Z" fill="{MOUTH}" {stroke(OUT, 3.5)}/>'
         f'<ellipse cx="25" cy="28" rx="11" ry="6" fill="{TONGUE}"/>')


# ---------------------------------------------------------------- glasses
def draw_glasses():
    arm = f'<path d="M10,26 L0,22 M140,26 L150,22" fill="none" {stroke("#333333", 5)}/>'
    part("glasses_round", 150, 60,
         arm + f'<circle cx="42" cy="30" r="25" fill="#bfe6ff" fill-opacity="0.35" {stroke("#6b3d1f", 5)}/>'
         f'<circle cx="108" cy="30" r="25" fill="#bfe6ff" fill-opacity="0.35" {stroke("#6b3d1f", 5)}/>'
         f'<path d="M67,26 Q75,20 83,26" fill="none" {stroke("#6b3d1f", 5)}/>'
         f'<path d="M30,18 q6,-5 12,-4 M96,18 q6,-5 12,-4" fill="none" {stroke("#ffffff", 3)}/>')

    def star(cx, cy, r1, r2):
        import math
        pts = []
        for i in range(10):
            r = r1 if i % 2 == 0 else r2
            a = -math.pi / 2 + i * math.pi / 5
            pts.append(f"{cx + r * math.cos(a):.1f},{cy + r * math.sin(a):.1f}")
        return "M" + " L".join(pts) + " Z"
    part("glasses_star", 150, 64,
         arm + f'<path d="{star(40, 33, 31, 15)}" fill="#3a2050" fill-opacity="0.85" {stroke("#ff4fa3", 5)}/>'
         f'<path d="{star(110, 33, 31, 15)}" fill="#3a2050" fill-opacity="0.85" {stroke("#ff4fa3", 5)}/>'
         f'<path d="M66,30 Q75,24 84,30" fill="none" {stroke("#ff4fa3", 5)}/>'
         f'<circle cx="33" cy="26" r="4" fill="#ffffff"/><circle cx="103" cy="26" r="4" fill="#ffffff"/>')
    heart = "M0,-8 C-6,-22 -30,-18 -26,2 C-23,16 -8,24 0,32 C8,24 23,16 26,2 C30,-18 6,-22 0,-8 Z"
    part("glasses_heart", 150, 64,
         arm + f'<g transform="translate(42,24)"><path d="{heart}" fill="#ff3d6e" fill-opacity="0.55" {stroke("#d9163f", 5)}/></g>'
         f'<g transform="translate(108,24)"><path d="{heart}" fill="#ff3d6e" fill-opacity="0.55" {stroke("#d9163f", 5)}/></g>'
         f'<path d="M68,24 Q75,18 82,24" fill="none" {stroke("#d9163f", 5)}/>'
         f'<circle cx="32" cy="20" r="4" fill="#ffffff"/><circle cx="98" cy="20" r="4" fill="#ffffff"/>')
    part("glasses_shades", 150, 56,
         arm + f'<path d="M8,16 H142 V24 C140,46 88,48 84,26 H66 C62,48 10,46 8,24 Z" fill="#151515" {stroke("#000000", 4)}/>'
         f'<path d="M20,22 L34,22 L22,36 Z M92,22 L106,22 L94,36 Z" fill="#ffffff" fill-opacity="0.8"/>')


# ---------------------------------------------------------------- outfits
def garment(top, bottom, color, details="", neck="round", out=True):
    """A piece of clothing cut to the body from y=top to y=bottom on the 150x150 body canvas."""
    defs = f'<clipPath id="b"><path d="{BODY}"/></clipPath>'
    if neck == "round":
        cut = f'<path d="M52,{top - 2} Q75,{top + 22} 98,{top - 2} Z" fill="{FUR}"/>'
    elif neck == "v":
        cut = f'<path d="M55,{top - 2} L75,{top + 30} L95,{top - 2} Z" fill="{FUR}"/>'
    else:
        cut = ""
    inner = (f'<rect x="0" y="{top}" width="150" height="{bottom - top}" fill="{color}"/>'
             f'{details}{cut}')
    line = f'<path d="{BODY}" fill="none" {stroke()}/>' if out else ""
    hem = f'<path d="M0,{bottom} H150" {stroke(OUT, 4)}/>' if bottom < 146 else ""
    return svg(150, 150, f'<g clip-path="url(#b)">{inner}{hem}</g>{line}', defs)


def draw_outfits():
    os.makedirs(ODELA, exist_ok=True)
    outfits = []
    # 0 t-shirt with a fish on it
    outfits.append(garment(22, 112, "#4aa3df",
        '<path d="M58,70 q17,-16 34,0 q-17,16 -34,0 Z M92,70 l10,-8 v16 Z" fill="#ffffff"/>'
        '<circle cx="66" cy="68" r="2.5" fill="#333"/>'))
    # 1 striped sweater
    stripes = "".join(f'<rect x="0" y="{y}" width="150" height="9" fill="#ffffff"/>' for y in range(36, 120, 20))
    outfits.append(garment(20, 122, "#e2504a", stripes +
        '<rect x="0" y="112" width="150" height="10" fill="#b83a36"/>', neck="round"))
    # 2 dress: pink with a white collar and polka dots, flares to the floor
    dots = "".join(f'<circle cx="{x}" cy="{y}" r="4" fill="#ffffff" opacity="0.85"/>'
                   for x, y in [(45, 70), (75, 62), (105, 70), (60, 95), (90, 95), (40, 122), (75, 125), (110, 122)])
    outfits.append(svg(150, 150,
        f'<g clip-path="url(#b)"><rect x="0" y="22" width="150" height="128" fill="#ff8fc1"/>{dots}'
        f'<path d="M0,82 H150" {stroke("#e0609d", 6)}/></g>'
        f'<path d="M14,150 L28,90 H122 L136,150 Z" fill="#ff8fc1" {stroke()}/>'
        + "".join(f'<circle cx="{x}" cy="{y}" r="4" fill="#ffffff" opacity="0.85"/>' for x, y in [(40, 130), (75, 134), (110, 130), (58, 108), (92, 108)]) +
        f'<path d="M48,22 Q62,40 75,28 Q88,40 102,22" fill="#ffffff" {stroke(OUT, 3)}/>'
        f'<path d="{BODY}" fill="none" {stroke()}/>',
        f'<clipPath id="b"><path d="{BODY}"/></clipPath>'))
    # 3 tuxedo: black jacket, white shirt front, red bow tie
    outfits.append(garment(18, 134, "#23232b",
        '<path d="M58,18 L75,96 L92,18 Z" fill="#ffffff"/>'
        '<path d="M58,18 L75,96 L60,110 L46,24 Z M92,18 L75,96 L90,110 L104,24 Z" fill="#34343f"/>'
        '<circle cx="75" cy="62" r="3" fill="#222"/><circle cx="75" cy="78" r="3" fill="#222"/>'
        '<path d="M62,22 L75,30 L62,38 Z M88,22 L75,30 L88,38 Z" fill="#d62f3a"/><circle cx="75" cy="30" r="4" fill="#b51f2a"/>',
        neck="none"))
    # 4 hoodie: green with a pocket and strings
    outfits.append(garment(20, 124, "#5dbb63",
        '<path d="M40,20 Q75,44 110,20 L110,14 L40,14 Z" fill="#489a4d"/>'
        '<path d="M66,34 v22 M84,34 v22" stroke="#ffffff" stroke-width="3" stroke-linecap="round"/>'
        '<path d="M44,84 H106 L98,108 H52 Z" fill="#4fa755" stroke="#3b7f40" stroke-width="3"/>',
        neck="none"))
    # 5 raincoat: yellow with toggles
    outfits.append(garment(18, 138, "#ffd23f",
        '<path d="M75,22 V138" stroke="#d9a900" stroke-width="3"/>'
        + "".join(f'<rect x="68" y="{y}" width="14" height="5" rx="2" fill="#8a5a12"/>' for y in (46, 72, 98)) +
        '<path d="M40,96 h22 v14 h-22 Z M88,96 h22 v14 h-22 Z" fill="none" stroke="#d9a900" stroke-width="3"/>',
        neck="v"))
    # 6 sailor: white top, navy collar with stripes, red scarf
    outfits.append(garment(20, 118, "#ffffff",
        '<path d="M36,20 H114 L100,52 L75,70 L50,52 Z" fill="#1f3c88"/>'
        '<path d="M44,28 L75,62 L106,28" fill="none" stroke="#ffffff" stroke-width="3"/>'
        '<path d="M66,64 L75,76 L84,64 L90,84 L75,78 L60,84 Z" fill="#e03c3c"/>'
        '<rect x="0" y="106" width="150" height="12" fill="#1f3c88"/>', neck="none"))
    # 7 superhero: blue suit, red cape edges, emblem
    outfits.append(svg(150, 150,
        '<path d="M22,30 L2,146 H40 L50,40 Z M128,30 L148,146 H110 L100,40 Z" fill="#d8283a" '
        f'{stroke()}/>'
        f'<g clip-path="url(#b)"><rect x="0" y="22" width="150" height="104" fill="#2f6fd6"/>'
        '<rect x="0" y="104" width="150" height="10" fill="#ffcf33"/>'
        '<path d="M75,42 L96,56 L75,86 L54,56 Z" fill="#ffcf33" stroke="#d8283a" stroke-width="3"/>'
        '<path d="M68,56 L75,50 L82,56 L75,72 Z" fill="#d8283a"/></g>'
        '<path d="M40,24 Q75,38 110,24" fill="none" stroke="#d8283a" stroke-width="8" stroke-linecap="round"/>'
        f'<path d="{BODY}" fill="none" {stroke()}/>',
        f'<clipPath id="b"><path d="{BODY}"/></clipPath>'))
    # 8 pyjamas: pale blue with moons and stars, buttons
    deco = "".join(f'<circle cx="{x}" cy="{y}" r="5" fill="#fff4a8"/><circle cx="{x + 3}" cy="{y - 2}" r="4.5" fill="#9fc4f2"/>'
                   for x, y in [(40, 56), (104, 80), (50, 112)])
    deco += "".join(f'<path d="M{x},{y - 5} l1.6,3.4 3.6,.5 -2.6,2.5 .6,3.6 -3.2,-1.7 -3.2,1.7 .6,-3.6 -2.6,-2.5 3.6,-.5 Z" fill="#fff4a8"/>'
                    for x, y in [(100, 48), (60, 84), (110, 116), (38, 88)])
    outfits.append(garment(20, 140, "#9fc4f2", deco +
        '<path d="M75,30 V140" stroke="#7aa5dc" stroke-width="3"/>'
        + "".join(f'<circle cx="75" cy="{y}" r="3.5" fill="#ffffff"/>' for y in (50, 76, 102)), neck="v"))
    # 9 overalls: denim bib and straps over a fur chest
    outfits.append(svg(150, 150,
        f'<g clip-path="url(#b)"><rect x="0" y="86" width="150" height="64" fill="#3f6fb5"/>'
        '<path d="M48,60 H102 V90 H48 Z" fill="#3f6fb5" stroke="#2c528c" stroke-width="3"/>'
        '<path d="M40,14 L52,64 M110,14 L98,64" stroke="#3f6fb5" stroke-width="10"/>'
        '<circle cx="52" cy="64" r="4.5" fill="#ffcf33"/><circle cx="98" cy="64" r="4.5" fill="#ffcf33"/>'
        '<path d="M62,70 H88 V82 H62 Z" fill="none" stroke="#ffcf33" stroke-width="2.5" stroke-dasharray="3 3"/>'
        '<path d="M75,100 V150" stroke="#2c528c" stroke-width="3"/></g>'
        f'<path d="{BODY}" fill="none" {stroke()}/>',
        f'<clipPath id="b"><path d="{BODY}"/></clipPath>'))
    # 10 kimono: crossed red robe with a wide sash and flowers
    flowers = "".join(f'<g transform="translate({x},{y})"><circle r="6" fill="#ffd1dc"/><circle r="2.5" fill="#ffcf33"/></g>'
                      for x, y in [(42, 48), (108, 56), (46, 120), (104, 124)])
    outfits.append(garment(16, 146, "#c8283e", flowers +
        '<path d="M50,16 L96,92 M100,16 L75,58" stroke="#f6e1c0" stroke-width="8"/>'
        '<rect x="0" y="84" width="150" height="20" fill="#2d3a6b"/>'
        '<rect x="0" y="92" width="150" height="4" fill="#ffcf33"/>', neck="none"))
    for i, text in enumerate(outfits):
        write(os.path.join(ODELA, f"Textura{i}.svg"), text)


def draw_toys():
    """The toys of the play reactions, at the cat's scale: a yarn ball (0.5 units) and
    a toy mouse on a string (0.64 x 0.4, facing right)."""
    yarn = "#ff6fa5"
    part("toy_yarn", 50, 50,
         f'<circle cx="25" cy="25" r="21" fill="{yarn}" {stroke()}/>'
         '<path d="M8,17 Q25,25 42,13 M6,29 Q25,37 44,25 M12,41 Q26,45 40,40 M19,6 Q36,25 18,44 M31,6 Q44,25 31,44" '
         'fill="none" stroke="#ffd1e3" stroke-width="2.5" stroke-linecap="round"/>'
         f'<path d="M40,38 C48,44 46,49 38,49" fill="none" stroke="{yarn}" stroke-width="3" stroke-linecap="round"/>')
    grey, grey_dark = "#b0b6c3", "#8a91a1"
    part("toy_mouse", 64, 40,
         f'<path d="M14,30 C2,30 2,40 10,38" fill="none" stroke="{OUT}" stroke-width="2.5" stroke-linecap="round"/>'
         f'<path d="M14,32 C12,14 34,6 48,18 C54,22 60,27 58,31 C56,34 50,34 46,34 H18 C15,34 14,33 14,32 Z" '
         f'fill="{grey}" {stroke()}/>'
         f'<circle cx="40" cy="12" r="7" fill="{grey}" {stroke(width=3.5)}/><circle cx="40" cy="12" r="3.5" fill="{PINK}"/>'
         f'<circle cx="49" cy="22" r="2.2" fill="{PUPIL}"/><circle cx="58" cy="30" r="2.8" fill="{PINK}"/>'
         f'<path d="M24,24 Q30,20 36,24" fill="none" stroke="{grey_dark}" stroke-width="2.5" stroke-linecap="round"/>')


if __name__ == "__main__":
    draw_toys()
    draw_body()
    draw_shadow()
    draw_tail()
    draw_arm()
    draw_leg()
    draw_head()
    draw_ear()
    draw_eyes()
    draw_face_bits()
    draw_mouths()
    draw_glasses()
    draw_outfits()
