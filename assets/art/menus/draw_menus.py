#!/usr/bin/env python3
"""Draws the menus: the panels, buttons, check boxes, slider knob, rating faces,
how-to-play and share icons, and one small stylised flag per language.

Same hand as the house (art/home/draw_home.py): warm fills, a dark brown outline,
a soft shadow under round things. Run it again after changing a drawing.
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.dirname(HERE))
from svg_helpers import OUT, svg, saver, st, star  # noqa: E402

save = saver(HERE)


def paw(x, y, s, color, op=1.0):
    return (f'<g transform="translate({x} {y}) scale({s})" fill="{color}" opacity="{op}">'
            '<ellipse cx="0" cy="8" rx="13" ry="11"/><circle cx="-14" cy="-8" r="5.5"/>'
            '<circle cx="-5" cy="-15" r="5.5"/><circle cx="6" cy="-15" r="5.5"/><circle cx="15" cy="-8" r="5.5"/></g>')


# ---- panels: a cream card with a scalloped orange header strip and paw prints
def panel(w, h, header=True):
    body = f'<rect x="8" y="14" width="{w-16}" height="{h-20}" rx="46" fill="#000" opacity="0.18"/>'
    body += f'<rect x="8" y="6" width="{w-16}" height="{h-18}" rx="46" fill="#fff6e4" {st(OUT, 7)}/>'
    if header:
        body += (f'<path d="M12 52 Q12 12 54 12 L{w-54} 12 Q{w-12} 12 {w-12} 52 L{w-12} 120 '
                 + " ".join(f"Q{w-12-40*i-20} 140 {w-12-40*(i+1)} 120" for i in range(int((w - 24) / 40)))
                 + f' L12 120 Z" fill="#ffb36b"/>')
    # Paw prints only in the bottom corners, where no text goes.
    for x in (0.1, 0.9):
        body += paw(w * x, h - 60, 1.3, "#f1d9b5", 0.8)
    return svg(w, h, body)


save("panel.svg", panel(680, 1180))
save("panel_short.svg", panel(680, 640))
save("dialog.svg", panel(600, 460))


# ---- buttons
def pill(w, h, fill, light):
    r = h / 2
    return svg(w, h + 8, f'<rect x="4" y="10" width="{w-8}" height="{h-8}" rx="{r-4}" fill="#000" opacity="0.2"/>'
                         f'<rect x="4" y="4" width="{w-8}" height="{h-8}" rx="{r-4}" fill="{fill}" {st(OUT, 5)}/>'
                         f'<rect x="{r}" y="12" width="{w-2*r}" height="{h*0.22:.0f}" rx="8" fill="{light}" opacity="0.45"/>')


save("pill.svg", pill(300, 90, "#ffc75a", "#ffffff"))
save("pill_blue.svg", pill(300, 90, "#7ec8f0", "#ffffff"))
save("pill_wide.svg", pill(560, 110, "#ffe08a", "#ffffff"))
save("pill_green.svg", pill(300, 90, "#8fd16a", "#ffffff"))

save("close.svg", svg(128, 128,
     '<circle cx="64" cy="68" r="54" fill="#000" opacity="0.18"/>'
     f'<circle cx="64" cy="62" r="54" fill="#ef476f" {st(OUT, 5)}/>'
     '<path d="M42 40 L86 84 M86 40 L42 84" stroke="#fff" stroke-width="13" stroke-linecap="round"/>'))

save("check_off.svg", svg(100, 100, f'<rect x="10" y="12" width="80" height="80" rx="18" fill="#fff" {st(OUT, 6)}/>'))
save("check_on.svg", svg(100, 100,
     f'<rect x="10" y="12" width="80" height="80" rx="18" fill="#b8f08f" {st(OUT, 6)}/>'
     f'<path d="M26 52 L44 70 L76 30" fill="none" stroke="#2e7d32" stroke-width="12" stroke-linecap="round" stroke-linejoin="round"/>'))

save("knob.svg", svg(100, 100,
     '<circle cx="50" cy="54" r="40" fill="#000" opacity="0.2"/>'
     f'<circle cx="50" cy="50" r="40" fill="#ff9e57" {st(OUT, 6)}/>' + paw(50, 52, 1.2, "#fff6e4")))


# ---- rating faces: round cat faces, sad, so-so, happy
def face(mouth, fill):
    return svg(160, 160,
               '<circle cx="80" cy="88" r="62" fill="#000" opacity="0.18"/>'
               f'<path d="M28 60 L34 14 L66 40 Z M94 40 L126 14 L132 60 Z" fill="{fill}" {st(OUT, 5)}/>'
               f'<circle cx="80" cy="82" r="62" fill="{fill}" {st(OUT, 5)}/>'
               f'<circle cx="58" cy="72" r="8" fill="{OUT}"/><circle cx="102" cy="72" r="8" fill="{OUT}"/>'
               f'<path d="M76 90 L84 90 L80 96 Z" fill="#ef476f"/>'
               f'<path d="{mouth}" fill="none" {st(OUT, 6)}/>')


save("face_sad.svg", face("M58 122 Q80 104 102 122", "#9cc7e8"))
save("face_normal.svg", face("M60 114 L100 114", "#ffe08a"))
save("face_happy.svg", face("M56 106 Q80 134 104 106", "#ffb36b"))


# ---- icons of the share & contact buttons (white on the pill's colour)
ICON = {
    "like": f'<path d="M50 82 C20 62 10 44 22 30 C32 18 46 22 50 34 C54 22 68 18 78 30 C90 44 80 62 50 82 Z" fill="#ef476f" {st(OUT, 5)}/>',
    "follow": f'<path d="{star(50, 52, 38, 16)}" fill="#ffd23f" {st(OUT, 5)}/>',
    "share": (f'<circle cx="28" cy="52" r="12" fill="#7ec8f0" {st(OUT, 5)}/><circle cx="72" cy="28" r="12" fill="#7ec8f0" {st(OUT, 5)}/>'
              f'<circle cx="72" cy="76" r="12" fill="#7ec8f0" {st(OUT, 5)}/><path d="M38 46 L62 33 M38 58 L62 71" {st(OUT, 6)}/>'),
    "mail": (f'<rect x="14" y="26" width="72" height="50" rx="8" fill="#fff" {st(OUT, 5)}/>'
             f'<path d="M16 30 L50 56 L84 30" fill="none" {st(OUT, 5)}/>'),
    "rate": (f'<path d="{star(50, 52, 38, 16)}" fill="#ff9e57" {st(OUT, 5)}/>'
             f'<path d="{star(50, 52, 16, 7)}" fill="#fff6e4"/>'),
    "video": (f'<rect x="12" y="22" width="76" height="56" rx="12" fill="#7ec8f0" {st(OUT, 5)}/>'
              f'<path d="M42 36 L66 50 L42 64 Z" fill="#fff" {st(OUT, 4)}/>'),
    "bath": (f'<path d="M14 50 L86 50 L80 74 Q78 82 68 82 L32 82 Q22 82 20 74 Z" fill="#7ec8f0" {st(OUT, 5)}/>'
             '<circle cx="34" cy="36" r="8" fill="#fff" opacity="0.9"/><circle cx="52" cy="28" r="6" fill="#fff" opacity="0.9"/>'
             '<circle cx="64" cy="38" r="9" fill="#fff" opacity="0.9"/>'),
    "music": (f'<path d="M38 74 L38 24 L74 16 L74 66" fill="none" {st(OUT, 6)}/>'
              f'<ellipse cx="30" cy="74" rx="11" ry="9" fill="#b088e0" {st(OUT, 4)}/><ellipse cx="66" cy="66" rx="11" ry="9" fill="#b088e0" {st(OUT, 4)}/>'),
    "piano": (f'<rect x="12" y="24" width="76" height="54" rx="6" fill="#fff" {st(OUT, 5)}/>'
              + "".join(f'<rect x="{22 + 16 * i}" y="26" width="9" height="30" fill="{OUT}"/>' for i in range(4))),
    "games": (f'<rect x="10" y="32" width="80" height="42" rx="20" fill="#8fd16a" {st(OUT, 5)}/>'
              f'<path d="M28 44 L28 62 M19 53 L37 53" {st("#fff", 6)}/><circle cx="66" cy="48" r="5" fill="#fff"/><circle cx="76" cy="58" r="5" fill="#fff"/>'),
}
for name, body in ICON.items():
    save(f"icon_{name}.svg", svg(100, 100, body))


# ---- flags: simple stylised 3:2 flags in a rounded frame
W, H = 150, 100


def stripes(colors, weights=None, across=False):
    """Bands of colour, top to bottom (or left to right when `across`)."""
    weights = weights or [1] * len(colors)
    total, at, out = sum(weights), 0.0, ""
    for c, wgt in zip(colors, weights):
        size = (W if across else H) * wgt / total
        x, y, w, h = (at, 0, size + 0.5, H) if across else (0, at, W, size + 0.5)
        out += f'<rect x="{x:.2f}" y="{y:.2f}" width="{w:.2f}" height="{h:.2f}" fill="{c}"/>'
        at += size
    return out


def stripes_h(colors, weights=None):
    return stripes(colors, weights)


def stripes_v(colors, weights=None):
    return stripes(colors, weights, across=True)


def crescent(cx, cy, r, color, cut, bg):
    return f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="{color}"/><circle cx="{cx + r * 0.3}" cy="{cy}" r="{r * cut}" fill="{bg}"/>'


RED, WHITE, BLUE = "#d62b3a", "#ffffff", "#1f4fa0"
FLAGS = {
    "Engleski": (f'<rect width="{W}" height="{H}" fill="#23408e"/>'
                 f'<path d="M0 0 L{W} {H} M{W} 0 L0 {H}" stroke="#fff" stroke-width="20"/>'
                 f'<path d="M0 0 L{W} {H} M{W} 0 L0 {H}" stroke="{RED}" stroke-width="7"/>'
                 f'<path d="M{W/2} 0 L{W/2} {H} M0 {H/2} L{W} {H/2}" stroke="#fff" stroke-width="30"/>'
                 f'<path d="M{W/2} 0 L{W/2} {H} M0 {H/2} L{W} {H/2}" stroke="{RED}" stroke-width="17"/>'),
    "Francuski": stripes_v([BLUE, WHITE, RED]),
    "Spanski": stripes_h([RED, "#ffc400", RED], [1, 2, 1]) + '<rect x="36" y="38" width="18" height="24" rx="4" fill="#b5472b" opacity="0.7"/>',
    "Ruski": stripes_h([WHITE, "#1c57a5", RED]),
    "Nemacki": stripes_h(["#222222", "#dd1f26", "#ffcc00"]),
    "Portugalski": stripes_v(["#0b7a3b", RED], [2, 3]) + f'<circle cx="60" cy="50" r="20" fill="#ffd23f" stroke="{OUT}" stroke-width="2"/>'
                   + '<rect x="53" y="40" width="14" height="20" rx="4" fill="#fff" stroke="#d62b3a" stroke-width="3"/>',
    # Arabic is spoken in many countries: a green field with a crescent in a golden
    # ring, after the Arab League's flag rather than any one country's.
    "Arapski": f'<rect width="{W}" height="{H}" fill="#0f7a3d"/>'
               + f'<circle cx="75" cy="50" r="30" fill="none" stroke="#ffd23f" stroke-width="6"/>'
               + crescent(72, 50, 18, WHITE, 0.82, "#0f7a3d"),
    "Holandski": stripes_h(["#c8102e", WHITE, "#1d4f91"]),
    "Srpski": stripes_h(["#c6363c", "#0c4076", WHITE]),
    "Hrvatski": stripes_h(["#e2231a", WHITE, "#171796"])
                + '<rect x="60" y="28" width="30" height="38" rx="6" fill="#fff" stroke="#e2231a" stroke-width="2"/>'
                + "".join(f'<rect x="{60 + 7.5 * (i % 4)}" y="{28 + 7.6 * (i // 4)}" width="7.5" height="7.6" fill="#e2231a"/>'
                          for i in range(20) if (i % 4 + i // 4) % 2 == 0),
    "Malezijski": stripes_h(["#cc0001", WHITE] * 7) + '<rect width="75" height="57" fill="#010066"/>'
                  + crescent(30, 28, 18, "#ffcc00", 0.85, "#010066") + f'<path d="{star(56, 28, 11, 5, 7)}" fill="#ffcc00"/>',
    "Turski": f'<rect width="{W}" height="{H}" fill="#e30a17"/>' + crescent(58, 50, 26, WHITE, 0.8, "#e30a17")
              + f'<path d="{star(90, 50, 12, 5, 5, 180)}" fill="#fff"/>',
    "Italijanski": stripes_v(["#009246", WHITE, "#ce2b37"]),
    "Indonezanski": stripes_h(["#e70011", WHITE]),
    "Vietnamski": f'<rect width="{W}" height="{H}" fill="#da251d"/><path d="{star(75, 52, 30, 12)}" fill="#ffff00"/>',
    "Grcki": stripes_h(["#0d5eaf", WHITE] * 4 + ["#0d5eaf"]) + '<rect width="56" height="56" fill="#0d5eaf"/>'
             + '<path d="M28 0 L28 56 M0 28 L56 28" stroke="#fff" stroke-width="11"/>',
    "Danski": f'<rect width="{W}" height="{H}" fill="#c8102e"/><path d="M54 0 L54 {H} M0 50 L{W} 50" stroke="#fff" stroke-width="14"/>',
    "Tajlandski": stripes_h(["#a51931", WHITE, "#2d2a4a", WHITE, "#a51931"], [1, 1, 2, 1, 1]),
    "Poljski": stripes_h([WHITE, "#dc143c"]),
}
for name, body in FLAGS.items():
    clip = f'<clipPath id="c"><rect x="0" y="0" width="{W}" height="{H}" rx="14"/></clipPath>'
    save(f"flags/{name}.svg",
         f'<svg xmlns="http://www.w3.org/2000/svg" width="{W + 12}" height="{H + 16}" viewBox="-6 -6 {W + 12} {H + 16}">'
         f'<defs>{clip}</defs><rect x="2" y="6" width="{W}" height="{H}" rx="14" fill="#000" opacity="0.2"/>'
         f'<g clip-path="url(#c)">{body}</g>'
         f'<rect x="0" y="0" width="{W}" height="{H}" rx="14" fill="none" {st(OUT, 5)}/></svg>\n')
