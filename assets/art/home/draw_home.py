#!/usr/bin/env python3
"""Draws the house: room backgrounds, button icons, need icons and small props.

Backgrounds are laid out on 1920x1080 (16:9); the centre column x 656..1264 (9:16
of the height) holds everything that matters, so a portrait screen loses only walls.
The floor line (where the cat stands) is at y = 700 in every room. Walls and floors
run on PAD_X beyond each side and PAD_Y above and below (the drawings are
2640x1600, viewBox from -PAD_X, -PAD_Y), so that screens from 22:9 (landscape) to
9:22 (a tall phone, which keeps the 9:16 width) never see past a room's edge.
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.dirname(HERE))
from svg_helpers import OUT, svg, saver, st, star  # noqa: E402

W, HGT, FLOOR = 1920, 1080, 700
PAD_X, PAD_Y = 360, 260
X0, X1, Y0, Y1 = -PAD_X, W + PAD_X, -PAD_Y, HGT + PAD_Y
save = saver(HERE)


def span(start, stop, step, lo=X0, hi=None):
    """range(start, stop, step) run on in steps of `step` down to `lo` and, when `stop`
    is an edge of the 16:9 area, up to the padded edge `hi` (the pattern keeps its phase)."""
    k = -(-(start - lo) // step)
    end = hi if hi is not None else stop
    return range(start - k * step, end, step)


def padded_svg(body, defs):
    d = f"<defs>{defs}</defs>" if defs else ""
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{X1 - X0}" height="{Y1 - Y0}" '
            f'viewBox="{X0} {Y0} {X1 - X0} {Y1 - Y0}">{d}{body}</svg>\n')


# Letters and digits as strokes, so that no drawing depends on the fonts installed.
GLYPHS = {
    "1": "M-4,-8 L2,-12 V12", "2": "M-7,-6 C-7,-14 7,-14 7,-6 C7,0 -7,6 -7,12 H7",
    "3": "M-7,-11 H6 L-1,-1 C9,-1 9,12 -1,12 C-5,12 -7,10 -7,8",
    "4": "M4,12 V-12 L-8,5 H8", "5": "M6,-12 H-6 L-7,-1 C2,-4 8,0 7,6 C6,13 -4,14 -7,9",
    "6": "M5,-12 C-6,-8 -8,2 -7,6 C-6,14 7,14 7,5 C7,-2 -4,-3 -7,3",
    "A": "M-8,12 L0,-12 L8,12 M-5,4 H5", "Z": "M-8,-11 H8 L-8,11 H8",
}


def glyph(ch, x, y, size, color="#ffffff", width=None):
    k = size / 24
    w = width or 3.2 / k
    return (f'<path d="{GLYPHS[ch]}" transform="translate({x},{y}) scale({k})" fill="none" '
            f'stroke="{color}" stroke-width="{w}" stroke-linecap="round" stroke-linejoin="round"/>')


def heart(cx, cy, s):
    return (f"M{cx},{cy + 0.35 * s} C{cx - 0.1 * s},{cy - 0.1 * s} {cx - 0.55 * s},{cy - 0.05 * s} "
            f"{cx - 0.5 * s},{cy + 0.3 * s} C{cx - 0.45 * s},{cy + 0.6 * s} {cx - 0.1 * s},{cy + 0.8 * s} "
            f"{cx},{cy + s} C{cx + 0.1 * s},{cy + 0.8 * s} {cx + 0.45 * s},{cy + 0.6 * s} "
            f"{cx + 0.5 * s},{cy + 0.3 * s} C{cx + 0.55 * s},{cy - 0.05 * s} {cx + 0.1 * s},{cy - 0.1 * s} "
            f"{cx},{cy + 0.35 * s} Z")


# ============================================================== rooms
def room(wall, wall2, floor, floor2, pattern, items, skirting="#ffffff"):
    defs = (f'<linearGradient id="wall" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="{wall}"/>'
            f'<stop offset="1" stop-color="{wall2}"/></linearGradient>'
            f'<linearGradient id="floor" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="{floor}"/>'
            f'<stop offset="1" stop-color="{floor2}"/></linearGradient>'
            f'<radialGradient id="vig" cx="0.5" cy="0.55" r="0.75"><stop offset="0.6" stop-color="#000" stop-opacity="0"/>'
            f'<stop offset="1" stop-color="#000" stop-opacity="0.22"/></radialGradient>')
    body = (f'<rect x="{X0}" y="{Y0}" width="{X1 - X0}" height="{FLOOR - Y0}" fill="url(#wall)"/>{pattern}'
            f'<rect x="{X0}" y="{FLOOR}" width="{X1 - X0}" height="{Y1 - FLOOR}" fill="url(#floor)"/>'
            f'<rect x="{X0}" y="{FLOOR - 22}" width="{X1 - X0}" height="26" fill="{skirting}"/>'
            f'<path d="M{X0},{FLOOR + 4} H{X1}" {st(OUT, 4)} opacity="0.35"/>'
            f'{items}<rect x="{X0}" y="{Y0}" width="{X1 - X0}" height="{Y1 - Y0}" fill="url(#vig)"/>')
    return padded_svg(body, defs)


def planks(color, y0=FLOOR + 4, step=70):
    out = ""
    for y in range(y0 + step, Y1, step):
        out += f'<path d="M{X0},{y} H{X1}" stroke="{color}" stroke-width="3" opacity="0.5"/>'
        off = (y // step) % 2 * 120
        for x in span(off, W, 240, hi=X1):
            out += f'<path d="M{x},{y - step} V{y}" stroke="{color}" stroke-width="3" opacity="0.4"/>'
    return out


def tiles(color, x0, y0, x1, y1, size, line="#ffffff"):
    out = f'<rect x="{x0}" y="{y0}" width="{x1 - x0}" height="{y1 - y0}" fill="{color}"/>'
    for x in range(x0, x1 + 1, size):
        out += f'<path d="M{x},{y0} V{y1}" stroke="{line}" stroke-width="4"/>'
    for y in range(y0, y1 + 1, size):
        out += f'<path d="M{x0},{y} H{x1}" stroke="{line}" stroke-width="4"/>'
    return out


def window(x, y, w, h, sky, sky2, extra="", frame="#ffffff"):
    return (f'<linearGradient id="sky{x}" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="{sky}"/>'
            f'<stop offset="1" stop-color="{sky2}"/></linearGradient>'
            f'<rect x="{x - 14}" y="{y - 14}" width="{w + 28}" height="{h + 28}" rx="18" fill="{frame}" {st()}/>'
            f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="8" fill="url(#sky{x})"/>{extra}'
            f'<path d="M{x + w / 2},{y} V{y + h} M{x},{y + h / 2} H{x + w}" stroke="{frame}" stroke-width="14"/>'
            f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="8" fill="none" {st(OUT, 4)}/>'
            f'<rect x="{x - 30}" y="{y + h + 12}" width="{w + 60}" height="22" rx="8" fill="{frame}" {st()}/>')


def cloud_shape(x, y, s, fill="#ffffff", extra=""):
    return (f'<g transform="translate({x},{y}) scale({s})" {extra}><path d="M20,60 C0,60 0,30 24,30 C26,8 60,4 70,24 '
            f'C80,10 110,14 110,38 C134,38 134,60 112,60 Z" fill="{fill}"/></g>')


def ball(x, y, r, c1, c2):
    return (f'<circle cx="{x}" cy="{y}" r="{r}" fill="{c1}" {st()}/>'
            f'<path d="M{x - r},{y} Q{x},{y - r * 0.5} {x + r},{y}" fill="none" stroke="{c2}" stroke-width="{r * 0.3}"/>'
            f'<circle cx="{x - r * 0.35}" cy="{y - r * 0.4}" r="{r * 0.18}" fill="#fff" opacity="0.7"/>')


def moved(part, dx, dy=0):
    """A piece of furniture and where it moves in the portrait drawing."""
    return (part, dx, dy)


def save_room(n, wall, wall2, floor, floor2, pattern, base, pieces, skirting="#ffffff"):
    """Saves bg_room<n>.svg and bg_room<n>_portrait.svg. A portrait screen sees only the
    middle 576 px of the width (x 672..1248 at the cat's scale): there the furniture
    moves in toward the cat (its `moved` offsets) so that each room still shows it."""
    wide = "".join(p for p, _, _ in pieces)
    tall = "".join(p if (dx, dy) == (0, 0) else f'<g transform="translate({dx},{dy})">{p}</g>' for p, dx, dy in pieces)
    save(f"bg_room{n}.svg", room(wall, wall2, floor, floor2, pattern, base + wide, skirting))
    save(f"bg_room{n}_portrait.svg", room(wall, wall2, floor, floor2, pattern, base + tall, skirting))


def shadow(x, y, rx, ry=None):
    return f'<ellipse cx="{x}" cy="{y}" rx="{rx}" ry="{ry or rx * 0.18}" fill="#000" opacity="0.15"/>'


def play_room():
    dots = "".join(f'<circle cx="{x + (y // 90 % 2) * 45}" cy="{y}" r="7" fill="#fff" opacity="0.35"/>'
                   for y in span(40, FLOOR - 40, 90, Y0) for x in span(20, W, 90, hi=X1))
    sun = '<circle cx="1010" cy="270" r="46" fill="#ffe26b"/>'
    clouds = cloud_shape(800, 225, 0.9) + cloud_shape(1060, 300, 0.7)
    rug = (shadow(960, 880, 470, 95) + '<ellipse cx="960" cy="868" rx="450" ry="100" fill="#e76f6f" stroke="#4a2a1a" stroke-width="5"/>'
           '<ellipse cx="960" cy="868" rx="360" ry="76" fill="#f7b267"/>'
           '<ellipse cx="960" cy="868" rx="250" ry="52" fill="#7ec8a9"/>')
    shelf = ('<rect x="380" y="330" width="260" height="24" rx="6" fill="#c98b5a" stroke="#4a2a1a" stroke-width="4"/>'
             '<rect x="400" y="270" width="56" height="60" rx="6" fill="#5aa9e6" stroke="#4a2a1a" stroke-width="4"/>'
             '<rect x="466" y="286" width="44" height="44" rx="6" fill="#ffd23f" stroke="#4a2a1a" stroke-width="4"/>'
             + glyph("A", 488, 308, 28, "#4a2a1a", 4 * 24 / 28) +
             '<rect x="520" y="262" width="50" height="68" rx="6" fill="#ef476f" stroke="#4a2a1a" stroke-width="4"/>'
             '<circle cx="606" cy="306" r="24" fill="#b388eb" stroke="#4a2a1a" stroke-width="4"/>')
    shelf2 = shelf.replace('x="380"', 'x="1280"').replace('x="400"', 'x="1300"').replace('x="466"', 'x="1366"') \
        .replace('translate(488,', 'translate(1388,').replace('x="520"', 'x="1420"').replace('cx="606"', 'cx="1506"')
    tree = ('<rect x="240" y="380" width="46" height="330" fill="#d9b48f" stroke="#4a2a1a" stroke-width="5"/>'
            '<rect x="180" y="360" width="170" height="36" rx="14" fill="#8d6e63" stroke="#4a2a1a" stroke-width="5"/>'
            '<rect x="160" y="520" width="200" height="36" rx="14" fill="#8d6e63" stroke="#4a2a1a" stroke-width="5"/>'
            '<rect x="150" y="690" width="230" height="30" rx="12" fill="#8d6e63" stroke="#4a2a1a" stroke-width="5"/>')
    blocks = ('<rect x="700" y="740" width="60" height="60" rx="8" fill="#ffd23f" stroke="#4a2a1a" stroke-width="5"/>'
              '<rect x="740" y="700" width="50" height="50" rx="8" fill="#5aa9e6" stroke="#4a2a1a" stroke-width="5"/>')
    pieces = [moved(window(760, 214, 400, 176, "#8fd3ff", "#d8f1ff", sun + clouds) +
                    f'<rect x="700" y="184" width="520" height="30" rx="10" fill="#ef476f" {st()}/>', 0),
              # The shelves keep clear of the button columns a wide screen puts beside the cat.
              moved(f'<g transform="translate(-230,-100)">{shelf}</g>', 0),
              moved(f'<g transform="translate(200,0)">{shelf2}</g>', 0), moved(tree, 450), moved(rug, 0), moved(blocks, 0),
              # On a portrait screen the ball lies on the rug, clear of the right column.
              moved(shadow(1210, 800, 60) + ball(1210, 760, 46, "#ef476f", "#ffd23f"), -170, 110),
              moved('<path d="M1500,700 q40,-60 80,0 Z" fill="#7ec8a9" stroke="#4a2a1a" stroke-width="5"/>', -300),
              moved('<rect x="1620" y="430" width="150" height="190" rx="10" fill="#fff" stroke="#4a2a1a" stroke-width="5"/>'
                    '<path d="M1650,580 l30,-60 30,40 20,-25 25,45 Z" fill="#7ec8a9"/><circle cx="1730" cy="480" r="16" fill="#ffd23f"/>', -420)]
    save_room(0, "#ffe9a8", "#ffd98a", "#e2a56b", "#c98b5a", dots, planks("#a86c3f"), pieces)


def bedroom():
    stripes = "".join(f'<rect x="{x}" y="{Y0}" width="40" height="{FLOOR - Y0}" fill="#fff" opacity="0.06"/>' for x in span(0, W, 80, hi=X1))
    stars = "".join(f'<path d="{star(x, y, 9, 4)}" fill="#fff6b0"/>' for x, y in [(800, 245), (880, 310), (1120, 240), (1060, 360), (960, 265), (820, 365)])
    moon = '<path d="M1090,228 A50,50 0 1 0 1130,310 A40,40 0 1 1 1090,228 Z" fill="#fff6b0"/>'
    lamp = ('<rect x="1400" y="560" width="160" height="160" rx="12" fill="#c98b5a" stroke="#4a2a1a" stroke-width="5"/>'
            '<path d="M1470,560 V470" stroke="#4a2a1a" stroke-width="10"/>'
            '<path d="M1420,470 L1450,390 H1490 L1520,470 Z" fill="#ffd98a" stroke="#4a2a1a" stroke-width="5"/>'
            '<ellipse cx="1470" cy="640" rx="30" ry="8" fill="#4a2a1a" opacity="0.3"/>')
    rug = '<ellipse cx="960" cy="900" rx="380" ry="80" fill="#b388eb" stroke="#4a2a1a" stroke-width="5" opacity="0.9"/>'
    # The cat's own bed (cat_bed_*.svg) is placed under the cat by the room, not drawn here.
    pieces = [moved(window(760, 214, 400, 176, "#1d1f4f", "#3b3f8f", stars + moon, frame="#e8e4ff"), 0),
              moved(lamp, -260), moved(rug, 0),
              moved('<rect x="300" y="300" width="160" height="200" rx="10" fill="#fff" stroke="#4a2a1a" stroke-width="5"/>'
                    '<path d="M330,460 Q380,360 430,460 Z" fill="#9fa8ff"/><circle cx="380" cy="370" r="22" fill="#fff6b0"/>', 0)]
    save_room(1, "#5a5fb0", "#3f438a", "#8d6e9e", "#6e5380", stripes, planks("#5d4470"), pieces, "#d6d3ff")


def dressup():
    pattern = "".join(f'<path d="{heart(x + (y // 100 % 2) * 50, y, 22)}" fill="#fff" opacity="0.25"/>'
                      for y in span(30, FLOOR - 60, 100, Y0) for x in span(20, W, 100, hi=X1))
    wardrobe = ('<rect x="300" y="170" width="420" height="540" rx="16" fill="#c98b5a" stroke="#4a2a1a" stroke-width="6"/>'
                '<rect x="325" y="195" width="180" height="490" rx="10" fill="#e2a56b" stroke="#4a2a1a" stroke-width="4"/>'
                '<rect x="515" y="195" width="180" height="490" rx="10" fill="#e2a56b" stroke="#4a2a1a" stroke-width="4"/>'
                '<circle cx="490" cy="440" r="10" fill="#ffd23f" stroke="#4a2a1a" stroke-width="3"/>'
                '<circle cx="530" cy="440" r="10" fill="#ffd23f" stroke="#4a2a1a" stroke-width="3"/>'
                '<path d="M300,170 Q510,110 720,170 Z" fill="#a86c3f" stroke="#4a2a1a" stroke-width="6"/>')
    mirror = ('<ellipse cx="1420" cy="420" rx="150" ry="230" fill="#ffd23f" stroke="#4a2a1a" stroke-width="6"/>'
              '<ellipse cx="1420" cy="420" rx="125" ry="205" fill="#cfefff"/>'
              '<path d="M1350,300 L1410,240 M1350,360 L1450,260" stroke="#fff" stroke-width="14" stroke-linecap="round" opacity="0.8"/>'
              '<rect x="1395" y="645" width="50" height="60" fill="#a86c3f" stroke="#4a2a1a" stroke-width="5"/>')
    rack = ('<path d="M780,150 H1140" stroke="#4a2a1a" stroke-width="10" stroke-linecap="round"/>'
            + "".join(f'<path d="M{x},150 v20 l-50,40 h100 Z" fill="{c}" stroke="#4a2a1a" stroke-width="4"/>'
                      f'<rect x="{x - 45}" y="208" width="90" height="110" rx="14" fill="{c}" stroke="#4a2a1a" stroke-width="4"/>'
                      for x, c in [(840, "#ef476f"), (960, "#5aa9e6"), (1080, "#7ec8a9")]))
    stage = (shadow(960, 800, 300, 40) + '<ellipse cx="960" cy="790" rx="300" ry="60" fill="#ff8fc1" stroke="#4a2a1a" stroke-width="6"/>'
             '<ellipse cx="960" cy="780" rx="270" ry="48" fill="#ffc2dd"/>')
    pieces = [moved(wardrobe, 200), moved(mirror, -220), moved(f'<g transform="translate(0,50)">{rack}</g>', 0), moved(stage, 0),
              moved('<rect x="1650" y="560" width="120" height="150" rx="12" fill="#b388eb" stroke="#4a2a1a" stroke-width="5"/>', 0),
              moved('<rect x="120" y="520" width="130" height="190" rx="12" fill="#ffd23f" stroke="#4a2a1a" stroke-width="5"/>', 0)]
    save_room(2, "#ffd1e6", "#ffb8d9", "#f3d7c0", "#e2bfa4", pattern, planks("#c89c7d"), pieces)


def kitchen():
    wall_tiles = tiles("#cdeede", X0, 320, X1, FLOOR - 22, 60, "#eafff5")
    floor = "".join(f'<rect x="{x}" y="{y}" width="80" height="80" fill="{"#f7f4ee" if (x // 80 + y // 80) % 2 else "#c9b8a6"}"/>'
                    for y in range(FLOOR, Y1, 80) for x in span(0, W, 80, hi=X1))
    counter = ('<rect x="180" y="470" width="560" height="240" fill="#f7f3ea" stroke="#4a2a1a" stroke-width="6"/>'
               '<rect x="160" y="450" width="600" height="30" rx="8" fill="#c98b5a" stroke="#4a2a1a" stroke-width="6"/>'
               '<rect x="210" y="510" width="230" height="170" rx="8" fill="#e9e3d6" stroke="#4a2a1a" stroke-width="4"/>'
               '<rect x="470" y="510" width="230" height="170" rx="8" fill="#e9e3d6" stroke="#4a2a1a" stroke-width="4"/>'
               '<path d="M400,590 h20 M500,590 h20" stroke="#4a2a1a" stroke-width="8" stroke-linecap="round"/>'
               '<path d="M560,450 v-50 a26,26 0 0 1 52,0" fill="none" stroke="#9aa" stroke-width="10"/>'
               '<ellipse cx="300" cy="440" rx="60" ry="16" fill="#ef476f" stroke="#4a2a1a" stroke-width="4"/>'
               '<path d="M250,440 a50,40 0 0 0 100,0" fill="#ef476f" stroke="#4a2a1a" stroke-width="4"/>')
    fridge = ('<rect x="1250" y="160" width="300" height="550" rx="30" fill="#e6f3ff" stroke="#4a2a1a" stroke-width="6"/>'
              '<path d="M1250,370 H1550" stroke="#4a2a1a" stroke-width="5"/>'
              '<rect x="1500" y="240" width="16" height="90" rx="8" fill="#9aa"/><rect x="1500" y="410" width="16" height="120" rx="8" fill="#9aa"/>'
              '<circle cx="1320" cy="240" r="18" fill="#ef476f"/><path d="' + star(1380, 280, 20, 9) + '" fill="#ffd23f"/>'
              '<rect x="1300" y="430" width="90" height="110" fill="#fff" stroke="#4a2a1a" stroke-width="3" transform="rotate(-6 1345 485)"/>'
              '<path d="M1320,510 l20,-40 20,30 15,-15 15,25 Z" fill="#7ec8a9" transform="rotate(-6 1345 485)"/>')
    shelf = ('<rect x="760" y="220" width="400" height="20" rx="6" fill="#c98b5a" stroke="#4a2a1a" stroke-width="4"/>'
             + "".join(f'<rect x="{x}" y="{240 - h}" width="56" height="{h}" rx="10" fill="{c}" stroke="#4a2a1a" stroke-width="4"/>'
                       f'<rect x="{x - 4}" y="{232 - h}" width="64" height="14" rx="5" fill="#a86c3f" stroke="#4a2a1a" stroke-width="3"/>'
                       for x, h, c in [(790, 80, "#ffd23f"), (880, 100, "#f7b267"), (970, 70, "#7ec8a9"), (1060, 90, "#ef476f")]))
    table = ('<rect x="600" y="640" width="720" height="40" rx="12" fill="#e76f6f" stroke="#4a2a1a" stroke-width="6"/>'
             '<path d="M600,660 q30,20 60,0 q30,20 60,0 q30,20 60,0 q30,20 60,0 q30,20 60,0 q30,20 60,0 q30,20 60,0 '
             'q30,20 60,0 q30,20 60,0 q30,20 60,0 q30,20 60,0 q30,20 60,0" fill="none" stroke="#fff" stroke-width="5"/>'
             '<rect x="640" y="680" width="26" height="120" fill="#c98b5a" stroke="#4a2a1a" stroke-width="5"/>'
             '<rect x="1254" y="680" width="26" height="120" fill="#c98b5a" stroke="#4a2a1a" stroke-width="5"/>')
    # The jar shelf hangs over the counter, leaving the middle of the wall to the room's title.
    shelf = f'<g transform="translate(-560,130) scale(1)">{shelf}</g>'
    pieces = [moved(window(780, 200, 360, 130, "#8fd3ff", "#d8f1ff", cloud_shape(860, 215, 0.7)), 0),
              moved(counter + shelf, 220),
              moved('<rect x="1620" y="380" width="160" height="330" rx="14" fill="#f7b267" stroke="#4a2a1a" stroke-width="5"/>', 0),
              moved(fridge, -200), moved(table, 0)]
    save_room(3, "#fff4d6", "#ffe9b8", "#f2f2f2", "#dcdcdc", wall_tiles, floor, pieces)


def bathroom():
    wall_tiles = tiles("#bfe6ff", X0 - 60, Y0 - 20, X1, FLOOR - 22, 70, "#e8f7ff")
    floor = tiles("#9fd6f2", X0 - 90, FLOOR, X1, Y1, 90, "#d8f1ff")
    tub = (shadow(960, 830, 520, 40) +
           '<path d="M400,520 H1520 V600 C1520,760 1400,800 1260,800 H660 C520,800 400,760 400,600 Z" fill="#ffffff" stroke="#4a2a1a" stroke-width="7"/>'
           '<rect x="380" y="500" width="1160" height="40" rx="20" fill="#f2f8ff" stroke="#4a2a1a" stroke-width="7"/>'
           '<rect x="520" y="790" width="40" height="50" rx="10" fill="#ffd23f" stroke="#4a2a1a" stroke-width="5"/>'
           '<rect x="1360" y="790" width="40" height="50" rx="10" fill="#ffd23f" stroke="#4a2a1a" stroke-width="5"/>'
           + "".join(f'<circle cx="{x}" cy="{y}" r="{r}" fill="#ffffff" stroke="#9fd6f2" stroke-width="3"/>'
                     for x, y, r in [(470, 500, 30), (520, 480, 40), (590, 495, 26), (1350, 490, 34), (1420, 478, 42), (1480, 496, 26)]))
    tap = ('<path d="M1500,500 V400 Q1500,360 1460,360 H1420" fill="none" stroke="#9aa" stroke-width="18" stroke-linecap="round"/>'
           '<circle cx="1500" cy="430" r="18" fill="#ef476f" stroke="#4a2a1a" stroke-width="4"/>')
    duck = ('<ellipse cx="610" cy="470" rx="44" ry="28" fill="#ffd23f" stroke="#4a2a1a" stroke-width="4"/>'
            '<circle cx="640" cy="432" r="22" fill="#ffd23f" stroke="#4a2a1a" stroke-width="4"/>'
            '<path d="M660,430 l18,6 -18,6 Z" fill="#f7931e"/><circle cx="646" cy="426" r="4" fill="#4a2a1a"/>')
    towel = ('<rect x="180" y="200" width="200" height="16" rx="8" fill="#9aa"/>'
             '<rect x="200" y="210" width="160" height="260" rx="12" fill="#ef8fb1" stroke="#4a2a1a" stroke-width="5"/>'
             '<path d="M200,420 H360 M200,440 H360" stroke="#fff" stroke-width="8"/>')
    mirror = ('<rect x="1580" y="160" width="200" height="260" rx="100" fill="#d8f1ff" stroke="#4a2a1a" stroke-width="6"/>'
              '<path d="M1630,240 l40,-40 M1630,290 l70,-70" stroke="#fff" stroke-width="12" stroke-linecap="round"/>')
    pieces = [moved(window(810, 200, 300, 150, "#8fd3ff", "#d8f1ff", cloud_shape(850, 225, 0.6), frame="#ffffff"), 0),
              moved(towel, 0), moved(mirror, 0), moved(tub, 0), moved(tap, 0), moved(duck, 170),
              moved('<ellipse cx="1200" cy="930" rx="200" ry="50" fill="#7ec8a9" stroke="#4a2a1a" stroke-width="5"/>', -150)]
    save_room(4, "#dff3ff", "#c9eaff", "#9fd6f2", "#86c3e2", wall_tiles, floor, pieces)


def music_room():
    defs_light = ('<linearGradient id="beam" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#fff6b0" stop-opacity="0.55"/>'
                  '<stop offset="1" stop-color="#fff6b0" stop-opacity="0"/></linearGradient>')
    curtains = (f'<path d="M{X0},{Y0} H520 V0 C480,200 440,500 380,700 H{X0} Z" fill="#c8283e" stroke="#4a2a1a" stroke-width="6"/>'
                f'<path d="M{X1},{Y0} H1400 V0 C1440,200 1480,500 1540,700 H{X1} Z" fill="#c8283e" stroke="#4a2a1a" stroke-width="6"/>'
                + "".join(f'<path d="M{x},0 C{x - 30},250 {x - 60},500 {x - 100},700" fill="none" stroke="#8f1b2c" stroke-width="8"/>' for x in (120, 260, 400))
                + "".join(f'<path d="M{x},0 C{x + 30},250 {x + 60},500 {x + 100},700" fill="none" stroke="#8f1b2c" stroke-width="8"/>' for x in (1800, 1660, 1520))
                + f'<path d="M{X0},{Y0} H{X1} V90 Q2160,150 1920,90 Q1680,150 1440,90 Q1200,150 960,90 Q720,150 480,90 Q240,150 0,90 Q-240,150 {X0},90 Z" fill="#e0384f" stroke="#4a2a1a" stroke-width="6"/>')
    beams = ('<path d="M760,90 L560,700 H900 Z" fill="url(#beam)"/><path d="M1160,90 L1020,700 H1360 Z" fill="url(#beam)"/>')
    stage = (f'<rect x="{X0}" y="680" width="{X1 - X0}" height="60" fill="#a86c3f" stroke="#4a2a1a" stroke-width="6"/>'
             '<ellipse cx="960" cy="760" rx="380" ry="70" fill="#fff6b0" opacity="0.35"/>')
    notes = "".join(f'<g transform="translate({x},{y}) rotate({r})"><ellipse cx="0" cy="40" rx="20" ry="15" fill="{c}"/>'
                    f'<path d="M18,40 V-10 q16,10 22,26" fill="none" stroke="{c}" stroke-width="7" stroke-linecap="round"/></g>'
                    for x, y, r, c in [(720, 220, -10, "#ffd23f"), (1180, 260, 12, "#7ec8a9"), (680, 440, 8, "#5aa9e6"),
                                       (1230, 470, -14, "#ff8fc1"), (300, 760, 0, "#ffd23f"), (1600, 760, 0, "#7ec8a9")])
    speakers = ('<rect x="560" y="500" width="120" height="180" rx="10" fill="#333" stroke="#111" stroke-width="5"/>'
                '<circle cx="620" cy="560" r="30" fill="#555"/><circle cx="620" cy="640" r="20" fill="#555"/>'
                '<rect x="1240" y="500" width="120" height="180" rx="10" fill="#333" stroke="#111" stroke-width="5"/>'
                '<circle cx="1300" cy="560" r="30" fill="#555"/><circle cx="1300" cy="640" r="20" fill="#555"/>')
    pattern = "".join(f'<path d="{star(x, y, 10, 4)}" fill="#fff" opacity="0.3"/>' for x in span(60, W, 160, hi=X1) for y in span(150, 650, 150, Y0))
    body = room("#3a2463", "#2a1848", "#8d5a3a", "#6e4429", pattern, planks("#5a3a26", FLOOR + 40) + stage + speakers + beams + notes + curtains)
    body = body.replace("<defs>", "<defs>" + defs_light, 1)
    save("bg_room6.svg", body)


def piano_room():
    panels = "".join(f'<rect x="{x}" y="420" width="150" height="230" rx="8" fill="none" stroke="#8a5a3a" stroke-width="5" opacity="0.6"/>'
                     for x in span(40, W, 190, hi=X1))
    piano = (shadow(960, 760, 480, 40) +
             '<path d="M500,360 H1420 V700 H500 Z" fill="#222" stroke="#000" stroke-width="6"/>'
             '<path d="M520,380 H1400 V520 H520 Z" fill="#333"/>'
             '<rect x="480" y="520" width="960" height="40" fill="#111"/>'
             + "".join(f'<rect x="{500 + i * 40}" y="560" width="40" height="90" fill="#fff" stroke="#222" stroke-width="3"/>' for i in range(23))
             + "".join(f'<rect x="{528 + i * 40}" y="560" width="24" height="55" fill="#111"/>' for i in range(22) if i % 7 not in (2, 6))
             + '<rect x="800" y="400" width="320" height="110" rx="6" fill="#f7f3ea" stroke="#4a2a1a" stroke-width="4"/>'
             + "".join(f'<path d="M820,{420 + k * 20} H1100" stroke="#999" stroke-width="2"/>' for k in range(5))
             + '<ellipse cx="880" cy="460" rx="9" ry="7" fill="#333"/><ellipse cx="960" cy="440" rx="9" ry="7" fill="#333"/><ellipse cx="1040" cy="470" rx="9" ry="7" fill="#333"/>')
    lamp = (f'<path d="M300,{Y0} V170" stroke="#4a2a1a" stroke-width="6"/>'
            '<path d="M240,230 L270,170 H330 L360,230 Z" fill="#ffd23f" stroke="#4a2a1a" stroke-width="5"/>'
            f'<path d="M1620,{Y0} V170" stroke="#4a2a1a" stroke-width="6"/>'
            '<path d="M1560,230 L1590,170 H1650 L1680,230 Z" fill="#ffd23f" stroke="#4a2a1a" stroke-width="5"/>')
    plant = ('<rect x="1560" y="600" width="100" height="110" rx="10" fill="#e76f6f" stroke="#4a2a1a" stroke-width="5"/>'
             '<path d="M1610,600 C1560,520 1540,470 1570,430 M1610,600 C1640,520 1680,480 1660,430 M1610,600 V440" fill="none" stroke="#3f8a34" stroke-width="14" stroke-linecap="round"/>')
    items = (window(780, 60, 360, 240, "#ffb38a", "#ffe2b8", '<circle cx="960" cy="270" r="60" fill="#ff8a5b"/>', frame="#f7f3ea")
             + piano + lamp + plant + '<rect x="180" y="560" width="160" height="150" rx="14" fill="#5aa9e6" stroke="#4a2a1a" stroke-width="5"/>')
    save("bg_room7.svg", room("#f3d2a2", "#e7bd85", "#a86c3f", "#8a5532", panels, planks("#6e4429") + items, "#8a5a3a"))


# ============================================================== icons
ROUND = 128


def button(glyph, color, on=False):
    """A round, glossy button with a glyph; the highlighted one glows."""
    ring = '<circle cx="64" cy="64" r="62" fill="#fff6b0" opacity="0.9"/>' if on else ""
    top = "#ffffff" if on else "#ffffff"
    return svg(ROUND, ROUND,
               f'{ring}<circle cx="64" cy="66" r="54" fill="#000" opacity="0.18"/>'
               f'<circle cx="64" cy="62" r="54" fill="{color}" stroke="{"#ffffff" if on else OUT}" stroke-width="{7 if on else 5}"/>'
               f'<path d="M22,52 A44,44 0 0 1 106,52 Q64,38 22,52 Z" fill="{top}" opacity="0.25"/>'
               f'<g transform="translate(64,64)">{glyph}</g>')


G = {}  # glyphs centred on 0,0 within about +-34
W_ = 'fill="#ffffff"'
G["DugmeSobaIgra"] = ('<circle r="30" fill="#ffffff" stroke="#4a2a1a" stroke-width="4"/>'
                      '<path d="M-30,0 Q0,-16 30,0" fill="none" stroke="#ef476f" stroke-width="9"/>'
                      '<path d="M-22,18 Q0,6 22,18" fill="none" stroke="#5aa9e6" stroke-width="7"/>')
G["DugmeDressUp"] = ('<path d="M0,-30 a8,8 0 1 1 8,8 v6 L34,2 a4,4 0 0 1 -2,8 H-32 a4,4 0 0 1 -2,-8 L-4,-16" fill="none" stroke="#ffffff" stroke-width="6" stroke-linecap="round" stroke-linejoin="round"/>'
                     '<path d="M-26,14 L-20,34 H20 L26,14 Z" fill="#ffffff"/>')
G["DugmeKuhinja"] = ('<ellipse cx="-2" cy="4" rx="26" ry="16" fill="#ffffff"/><path d="M22,4 L36,-10 V18 Z" fill="#ffffff"/>'
                     '<circle cx="-14" cy="0" r="4" fill="#4a2a1a"/><path d="M-4,-6 q6,10 0,20" fill="none" stroke="#4a2a1a" stroke-width="3"/>')
G["DugmeKupatilo"] = ('<path d="M-34,0 H34 V6 C34,24 22,30 10,30 H-10 C-22,30 -34,24 -34,6 Z" fill="#ffffff"/>'
                      '<path d="M-26,0 V-22 a10,10 0 0 1 20,0" fill="none" stroke="#ffffff" stroke-width="6" stroke-linecap="round"/>'
                      '<circle cx="8" cy="-10" r="6" fill="#ffffff" opacity="0.8"/><circle cx="22" cy="-18" r="8" fill="#ffffff" opacity="0.8"/>')
G["DugmeSpavacaSoba"] = ('<circle cx="-2" cy="2" r="28" fill="#fff6b0"/><circle cx="12" cy="-8" r="24" fill="#6c78e6"/>'
                         + glyph("Z", 24, 18, 18, "#ffffff", 5))
BOTTOM = {"DugmeSobaIgra": "#f7b267", "DugmeDressUp": "#ff8fc1", "DugmeKuhinja": "#7ec8a9",
          "DugmeKupatilo": "#5aa9e6", "DugmeSpavacaSoba": "#6c78e6"}


def bulb(on):
    glow = '<circle r="34" fill="#fff6b0" opacity="0.6"/>' if on else ""
    fill = "#ffe26b" if on else "#b9b9c9"
    return (glow + f'<path d="M-18,4 A22,22 0 1 1 18,4 C12,12 10,16 10,22 H-10 C-10,16 -12,12 -18,4 Z" fill="{fill}" stroke="#4a2a1a" stroke-width="4"/>'
            '<rect x="-11" y="22" width="22" height="12" rx="4" fill="#9aa" stroke="#4a2a1a" stroke-width="3"/>')


def gear():
    teeth = "".join(f'<rect x="-7" y="-36" width="14" height="16" rx="3" fill="#ffffff" transform="rotate({a})"/>' for a in range(0, 360, 45))
    return teeth + '<circle r="24" fill="#ffffff"/><circle r="10" fill="#8d99ae"/>'


def piano_keys():
    return ('<rect x="-32" y="-22" width="64" height="44" rx="4" fill="#ffffff" stroke="#4a2a1a" stroke-width="3"/>'
            + "".join(f'<path d="M{x},-22 V22" stroke="#4a2a1a" stroke-width="2.5"/>' for x in (-16, 0, 16))
            + "".join(f'<rect x="{x}" y="-22" width="9" height="26" fill="#222"/>' for x in (-21, -5, 11)))


SIDE = {
    "DugmeSpavanje": (bulb(True), "#6c78e6"),
    "DugmePotion": ('<path d="M-8,-30 H8 V-14 C22,-8 26,4 26,12 A26,22 0 0 1 -26,12 C-26,4 -22,-8 -8,-14 Z" fill="#b388eb" stroke="#ffffff" stroke-width="4"/>'
                    '<rect x="-10" y="-36" width="20" height="10" rx="3" fill="#c98b5a"/>'
                    f'<path d="{star(0, 10, 9, 4)}" fill="#fff6b0"/>', "#7e57c2"),
    "PoljubacDugme": (f'<path d="{heart(0, -26, 56)}" fill="#ffffff"/>', "#ef476f"),
    "PoklonDugme": ('<rect x="-28" y="-8" width="56" height="38" rx="4" fill="#ffffff"/><rect x="-32" y="-20" width="64" height="14" rx="4" fill="#ffffff"/>'
                    '<rect x="-5" y="-20" width="10" height="50" fill="#ef476f"/>'
                    '<path d="M0,-20 C-20,-40 -30,-22 0,-20 C30,-22 20,-40 0,-20 Z" fill="none" stroke="#ffffff" stroke-width="5"/>', "#ffb703"),
    "IgraDugme": ('<ellipse cx="-4" cy="8" rx="26" ry="18" fill="#cfd3dc"/><circle cx="-20" cy="-10" r="10" fill="#cfd3dc"/><circle cx="6" cy="-12" r="10" fill="#cfd3dc"/>'
                  '<circle cx="-20" cy="-10" r="5" fill="#f59aae"/><circle cx="6" cy="-12" r="5" fill="#f59aae"/>'
                  '<path d="M22,12 q16,0 12,-16" fill="none" stroke="#cfd3dc" stroke-width="5" stroke-linecap="round"/>'
                  '<circle cx="-14" cy="4" r="3" fill="#333"/>', "#7ec8a9"),
    "KlupkoDugme": ('<circle r="28" fill="#ff6fa5" stroke="#ffffff" stroke-width="3"/>'
                    '<path d="M-24,-12 Q0,-2 22,-18 M-28,4 Q0,14 26,0 M-18,20 Q2,24 18,18 M-6,-28 Q10,0 -4,28" fill="none" stroke="#ffffff" stroke-width="3"/>', "#b388eb"),
    "DugmeSettings": (gear(), "#8d99ae"),
    "DuugmmeClose": ('<path d="M-20,-20 L20,20 M20,-20 L-20,20" stroke="#ffffff" stroke-width="12" stroke-linecap="round"/>', "#ef476f"),
    "MoreGamesDugme": ('<rect x="-34" y="-16" width="68" height="36" rx="18" fill="#ffffff"/>'
                       '<path d="M-20,2 h14 M-13,-5 v14" stroke="#4a2a1a" stroke-width="5" stroke-linecap="round"/>'
                       '<circle cx="12" cy="-2" r="5" fill="#ef476f"/><circle cx="22" cy="8" r="5" fill="#5aa9e6"/>', "#06d6a0"),
    "PlayMusicDugme": ('<ellipse cx="-12" cy="20" rx="12" ry="9" fill="#ffffff"/><ellipse cx="16" cy="14" rx="12" ry="9" fill="#ffffff"/>'
                       '<path d="M-1,20 V-22 L27,-28 V14" fill="none" stroke="#ffffff" stroke-width="6" stroke-linejoin="round"/>', "#ff8fc1"),
    "DugmeKlavirSoba": (piano_keys(), "#f7b267"),
    "DugmeBackSviranje": ('<path d="M14,-24 L-14,0 L14,24" fill="none" stroke="#ffffff" stroke-width="12" stroke-linecap="round" stroke-linejoin="round"/>', "#5aa9e6"),
    "DugmeBackCarols": ('<path d="M14,-24 L-14,0 L14,24" fill="none" stroke="#ffffff" stroke-width="12" stroke-linecap="round" stroke-linejoin="round"/>', "#ff8fc1"),
    "DugmmeSnimanje": ('<rect x="-30" y="-18" width="44" height="36" rx="6" fill="#ffffff"/><path d="M16,-4 L32,-14 V14 L16,4 Z" fill="#ffffff"/>'
                       '<circle cx="-8" cy="0" r="8" fill="#ef476f"/>', "#444466"),
    "DugmmePlay": ('<path d="M-14,-24 L24,0 L-14,24 Z" fill="#ffffff" stroke="#ffffff" stroke-width="4" stroke-linejoin="round"/>', "#444466"),
    "DugmmeSkip": ('<path d="M-28,-20 L-2,0 L-28,20 Z M0,-20 L26,0 L0,20 Z" fill="#ffffff"/>', "#8d99ae"),
    "DugggmePesmaAktivna": ('<path d="M-24,-16 H24 M-24,0 H24 M-24,16 H10" stroke="#ffffff" stroke-width="8" stroke-linecap="round"/>', "#ff8fc1"),
    "mic": ('<rect x="-12" y="-32" width="24" height="40" rx="12" fill="#ffffff"/>'
            '<path d="M-22,-2 A22,22 0 0 0 22,-2 M0,20 V32 M-12,32 H12" fill="none" stroke="#ffffff" stroke-width="6" stroke-linecap="round"/>', "#ef476f"),
    "mic_stop": ('<rect x="-20" y="-20" width="40" height="40" rx="6" fill="#ffffff"/>', "#ef476f"),
}
for i in range(1, 7):
    SIDE[f"DugmePesma{i}"] = (f'<ellipse cx="-10" cy="16" rx="12" ry="9" fill="#ffffff"/><path d="M1,16 V-24 q14,8 18,20" fill="none" stroke="#ffffff" stroke-width="6" stroke-linecap="round"/>'
                              + glyph(str(i), 22, 18, 22, "#ffffff", 5),
                              ["#ef476f", "#f7b267", "#ffd23f", "#7ec8a9", "#5aa9e6", "#b388eb"][i - 1])


def draw_buttons():
    for name, color in BOTTOM.items():
        save(f"buttons/{name}.svg", button(G[name], color))
        save(f"buttons/{name}_on.svg", button(G[name], color, on=True))
    for name, (glyph, color) in SIDE.items():
        save(f"buttons/{name}.svg", button(glyph, color))


# ============================================================== needs
NEED = {
    "sleep": '<circle cx="-2" cy="2" r="26" fill="#fff6b0"/><circle cx="12" cy="-8" r="22" fill="COL"/>',
    "play": '<circle r="26" fill="#ffffff" stroke="#4a2a1a" stroke-width="3"/><path d="M-26,0 Q0,-14 26,0" fill="none" stroke="#ef476f" stroke-width="8"/>',
    "dress": '<path d="M-14,-26 L-34,-12 L-24,4 L-16,0 V28 H16 V0 L24,4 L34,-12 L14,-26 Q0,-14 -14,-26 Z" fill="#ffffff"/>',
    "food": '<ellipse cx="-2" cy="2" rx="24" ry="15" fill="#ffffff"/><path d="M20,2 L34,-12 V16 Z" fill="#ffffff"/><circle cx="-12" cy="-2" r="4" fill="#4a2a1a"/>',
    "clean": '<circle cx="-8" cy="6" r="16" fill="#ffffff" opacity="0.9"/><circle cx="12" cy="-6" r="12" fill="#ffffff" opacity="0.9"/><circle cx="14" cy="18" r="8" fill="#ffffff" opacity="0.9"/>',
}


def draw_needs():
    for name, glyph in NEED.items():
        for state, color, ring in (("ok", "#06d6a0", OUT), ("low", "#ef476f", "#ffd23f")):
            g = glyph.replace("COL", color)
            warn = ('<g transform="translate(44,-44)"><circle r="16" fill="#ffd23f" stroke="#4a2a1a" stroke-width="3"/>'
                    '<path d="M0,-9 V3" stroke="#4a2a1a" stroke-width="5" stroke-linecap="round"/><circle cy="9" r="3" fill="#4a2a1a"/></g>') if state == "low" else ""
            save(f"needs/{name}_{state}.svg",
                 svg(128, 128, f'<circle cx="64" cy="64" r="52" fill="{color}" stroke="{ring}" stroke-width="6"/>'
                               f'<g transform="translate(64,64)">{g}{warn}</g>'))
    save("needs/bar_frame.svg", svg(300, 44, f'<rect x="3" y="3" width="294" height="38" rx="19" fill="#ffffff" fill-opacity="0.6" {st(OUT, 5)}/>'))
    save("needs/bar_fill.svg", svg(300, 44,
         '<linearGradient id="f" x1="0" y1="0" x2="1" y2="0"><stop offset="0" stop-color="#ef476f"/><stop offset="0.5" stop-color="#ffd23f"/>'
         '<stop offset="1" stop-color="#06d6a0"/></linearGradient>'
         '<rect x="8" y="8" width="284" height="28" rx="14" fill="url(#f)"/>'
         '<rect x="16" y="11" width="268" height="8" rx="4" fill="#ffffff" opacity="0.45"/>'))


# ============================================================== props
def draw_props():
    save("lamp_on.svg", svg(128, 128, f'<g transform="translate(64,60)">{bulb(True)}</g>'))
    save("lamp_off.svg", svg(128, 128, f'<g transform="translate(64,60)">{bulb(False)}</g>'))
    save("cloud.svg", svg(360, 260,
         '<path d="M70,190 C20,190 10,130 60,118 C50,60 120,40 150,78 C170,30 250,30 262,84 C320,78 340,150 296,176 C300,200 260,214 230,200 '
         'C200,220 120,220 100,196 Z" fill="#ffffff" stroke="#4a2a1a" stroke-width="6"/>'
         '<circle cx="96" cy="226" r="16" fill="#ffffff" stroke="#4a2a1a" stroke-width="5"/>'
         '<circle cx="62" cy="248" r="9" fill="#ffffff" stroke="#4a2a1a" stroke-width="4"/>'))
    box = ('<rect x="24" y="70" width="152" height="110" rx="8" fill="#ef476f" stroke="#4a2a1a" stroke-width="6"/>'
           '<rect x="12" y="46" width="176" height="36" rx="8" fill="#ff6b8b" stroke="#4a2a1a" stroke-width="6"/>'
           '<rect x="88" y="46" width="24" height="134" fill="#ffd23f" stroke="#4a2a1a" stroke-width="4"/>'
           '<path d="M100,46 C60,0 40,30 100,46 C160,30 140,0 100,46 Z" fill="#ffd23f" stroke="#4a2a1a" stroke-width="5"/>'
           + "".join(f'<circle cx="{x}" cy="{y}" r="6" fill="#ffffff" opacity="0.7"/>' for x, y in [(50, 110), (140, 140), (60, 160), (150, 100)]))
    save("gift_box.svg", svg(200, 190, box))
    save("gift1.svg", svg(160, 160, '<g transform="translate(80,84)">'
         '<ellipse cx="0" cy="10" rx="46" ry="40" fill="#cfd3dc" stroke="#4a2a1a" stroke-width="5"/>'
         '<circle cx="-30" cy="-28" r="18" fill="#cfd3dc" stroke="#4a2a1a" stroke-width="5"/><circle cx="30" cy="-28" r="18" fill="#cfd3dc" stroke="#4a2a1a" stroke-width="5"/>'
         '<circle cx="-30" cy="-28" r="9" fill="#f59aae"/><circle cx="30" cy="-28" r="9" fill="#f59aae"/>'
         '<circle cx="-14" cy="0" r="5" fill="#333"/><circle cx="14" cy="0" r="5" fill="#333"/><circle cx="0" cy="14" r="5" fill="#f59aae"/></g>'))
    save("gift2.svg", svg(160, 160,
         '<path d="M40,70 H120 L112,140 H48 Z" fill="#5aa9e6" stroke="#4a2a1a" stroke-width="5"/>'
         '<path d="M80,70 C80,40 60,20 50,20 M80,70 C80,40 100,24 114,28" fill="none" stroke="#3f8a34" stroke-width="8" stroke-linecap="round"/>'
         '<ellipse cx="80" cy="70" rx="42" ry="10" fill="#3f8a34"/>'
         '<ellipse cx="48" cy="22" rx="14" ry="8" fill="#7ec8a9" transform="rotate(-30 48 22)"/><ellipse cx="114" cy="28" rx="14" ry="8" fill="#7ec8a9" transform="rotate(20 114 28)"/>'))
    save("gift3.svg", svg(160, 160,
         '<path d="M30,60 L80,20 L130,60 L80,140 Z" fill="#b388eb" stroke="#4a2a1a" stroke-width="5"/>'
         '<path d="M30,60 H130 M60,60 L80,140 L100,60 M55,60 L80,20 L105,60" fill="none" stroke="#4a2a1a" stroke-width="3"/>'
         '<path d="M50,52 L64,40" stroke="#ffffff" stroke-width="6" stroke-linecap="round"/>'))
    save("kiss.svg", svg(160, 150, f'<path d="{heart(80, 18, 120)}" fill="#ff3d6e" stroke="#4a2a1a" stroke-width="6"/>'
         '<path d="M44,52 Q52,38 66,38" fill="none" stroke="#ffffff" stroke-width="8" stroke-linecap="round"/>'))
    save("yarn_ball.svg", svg(120, 120,
         '<circle cx="60" cy="60" r="46" fill="#ff6fa5" stroke="#4a2a1a" stroke-width="5"/>'
         '<path d="M20,40 Q60,56 98,30 M14,66 Q60,80 104,58 M26,92 Q60,100 92,90 M46,16 Q80,60 44,104 M76,18 Q100,60 76,102" fill="none" stroke="#ffd1e3" stroke-width="5"/>'
         '<path d="M100,84 C116,96 110,114 92,114" fill="none" stroke="#ff6fa5" stroke-width="5" stroke-linecap="round"/>'))
    save("toy_mouse.svg", svg(150, 100,
         '<path d="M16,70 C16,30 70,18 104,46 C116,56 120,70 110,78 H24 C18,78 16,74 16,70 Z" fill="#b0b6c3" stroke="#4a2a1a" stroke-width="5"/>'
         '<circle cx="86" cy="34" r="14" fill="#b0b6c3" stroke="#4a2a1a" stroke-width="5"/><circle cx="86" cy="34" r="7" fill="#f59aae"/>'
         '<circle cx="104" cy="56" r="4" fill="#333"/><circle cx="118" cy="70" r="5" fill="#f59aae"/>'
         '<path d="M16,70 C0,70 -2,88 14,92 C30,96 40,86 60,92" fill="none" stroke="#4a2a1a" stroke-width="4" stroke-linecap="round"/>'
         '<path d="M40,78 L36,90 M90,78 L94,90" stroke="#4a2a1a" stroke-width="4" stroke-linecap="round"/>'))
    save("potion.svg", svg(110, 150,
         '<rect x="40" y="8" width="30" height="18" rx="4" fill="#c98b5a" stroke="#4a2a1a" stroke-width="4"/>'
         '<path d="M44,26 H66 V52 C92,62 100,80 100,96 A45,44 0 0 1 10,96 C10,80 18,62 44,52 Z" fill="#e3d7ff" stroke="#4a2a1a" stroke-width="5"/>'
         '<path d="M14,98 C30,88 80,108 96,96 A42,40 0 0 1 14,98 Z" fill="#b388eb"/>'
         f'<path d="{star(55, 112, 12, 5)}" fill="#fff6b0"/><circle cx="34" cy="78" r="6" fill="#ffffff" opacity="0.8"/>'))
    save("sparkle.svg", svg(80, 80, f'<path d="M40,2 C44,30 50,36 78,40 C50,44 44,50 40,78 C36,50 30,44 2,40 C30,36 36,30 40,2 Z" fill="#fff6b0" stroke="#ffd23f" stroke-width="3"/>'))
    save("fly.svg", svg(60, 50,
         '<ellipse cx="20" cy="16" rx="14" ry="10" fill="#dff3ff" opacity="0.8" stroke="#4a2a1a" stroke-width="2" transform="rotate(-25 20 16)"/>'
         '<ellipse cx="40" cy="16" rx="14" ry="10" fill="#dff3ff" opacity="0.8" stroke="#4a2a1a" stroke-width="2" transform="rotate(25 40 16)"/>'
         '<ellipse cx="30" cy="32" rx="13" ry="11" fill="#333344"/><circle cx="38" cy="28" r="3" fill="#ffffff"/>'))
    save("stink_line.svg", svg(60, 160,
         '<path d="M30,150 C0,120 60,100 30,70 C0,40 60,24 30,6" fill="none" stroke="#8bc34a" stroke-width="10" stroke-linecap="round" opacity="0.9"/>'))
    save("sleep_z.svg", svg(140, 140,
         glyph("Z", 34, 102, 50, "#3f438a", 9) + glyph("Z", 34, 102, 50, "#ffffff", 4.5)
         + glyph("Z", 82, 60, 34, "#3f438a", 12) + glyph("Z", 82, 60, 34, "#ffffff", 6)
         + glyph("Z", 116, 24, 22, "#3f438a", 16) + glyph("Z", 116, 24, 22, "#ffffff", 8)))
    save("listening.svg", svg(140, 120,
         '<path d="M40,90 C20,90 14,60 24,40 C34,16 70,12 82,36 C92,56 70,66 66,80 C62,96 52,100 40,90 Z" fill="#f6a95e" stroke="#4a2a1a" stroke-width="5"/>'
         '<path d="M44,48 C50,36 66,38 66,52" fill="none" stroke="#4a2a1a" stroke-width="4" stroke-linecap="round"/>'
         '<path d="M100,40 Q112,60 100,80 M116,26 Q136,60 116,94" fill="none" stroke="#5aa9e6" stroke-width="7" stroke-linecap="round"/>'))
    save("hand.svg", svg(110, 140,
         '<path d="M44,10 C56,10 58,20 58,30 V64 C70,58 90,62 92,76 C100,76 104,86 102,96 C100,124 84,134 60,134 C36,134 22,120 18,100 '
         'L10,78 C8,70 20,66 26,74 L30,82 V30 C30,20 34,10 44,10 Z" fill="#ffffff" stroke="#4a2a1a" stroke-width="6" stroke-linejoin="round"/>'))
    save("food_fish.svg", svg(120, 100,
         '<path d="M14,50 C30,18 76,16 92,50 C76,84 30,82 14,50 Z" fill="#5aa9e6" stroke="#4a2a1a" stroke-width="5"/>'
         '<path d="M90,50 L114,28 V72 Z" fill="#5aa9e6" stroke="#4a2a1a" stroke-width="5" stroke-linejoin="round"/>'
         '<circle cx="34" cy="44" r="6" fill="#ffffff"/><circle cx="34" cy="44" r="3" fill="#4a2a1a"/>'
         '<path d="M52,34 Q60,50 52,66 M64,34 Q72,50 64,66" fill="none" stroke="#3d86c4" stroke-width="4"/>'))
    save("food_milk.svg", svg(120, 100,
         '<path d="M10,44 H110 C108,80 86,92 60,92 C34,92 12,80 10,44 Z" fill="#ef476f" stroke="#4a2a1a" stroke-width="5"/>'
         '<ellipse cx="60" cy="44" rx="50" ry="14" fill="#ffffff" stroke="#4a2a1a" stroke-width="5"/>'
         '<ellipse cx="46" cy="40" rx="16" ry="4" fill="#eef6ff"/>'
         '<path d="M40,70 q20,10 40,0" fill="none" stroke="#ffffff" stroke-width="5" stroke-linecap="round"/>'))
    save("food_chili.svg", svg(120, 100,
         '<path d="M30,30 C60,26 100,40 108,70 C110,86 96,86 88,74 C74,56 50,48 26,46 C14,44 14,32 30,30 Z" fill="#e63946" stroke="#4a2a1a" stroke-width="5"/>'
         '<path d="M26,32 C20,24 20,16 28,10 M18,38 C10,34 8,28 12,24" fill="none" stroke="#3f8a34" stroke-width="7" stroke-linecap="round"/>'
         '<path d="M44,36 C62,36 80,44 92,58" fill="none" stroke="#ffffff" stroke-width="4" stroke-linecap="round" opacity="0.7"/>'))
    paws = "".join(f'<g transform="translate({x},{y}) rotate({r})" fill="#f6a95e" opacity="0.35"><ellipse cx="0" cy="8" rx="14" ry="11"/>'
                   f'<circle cx="-14" cy="-8" r="6"/><circle cx="-5" cy="-15" r="6"/><circle cx="6" cy="-15" r="6"/><circle cx="15" cy="-8" r="6"/></g>'
                   for x, y, r in [(60, 360, -20), (560, 70, 20), (540, 370, 10), (80, 70, -10)])
    save("try_these.svg", svg(620, 420,
         '<rect x="6" y="6" width="608" height="408" rx="40" fill="#fff8e8" stroke="#4a2a1a" stroke-width="8"/>'
         '<rect x="24" y="24" width="572" height="372" rx="28" fill="none" stroke="#f6a95e" stroke-width="5" stroke-dasharray="14 12"/>' + paws))
    save("bed.svg", svg(300, 180,
         '<ellipse cx="150" cy="150" rx="140" ry="24" fill="#000" opacity="0.15"/>'
         '<path d="M14,80 C14,30 286,30 286,80 V120 C286,160 14,160 14,120 Z" fill="#8e7cc3" stroke="#4a2a1a" stroke-width="6"/>'
         '<ellipse cx="150" cy="96" rx="112" ry="34" fill="#d5ccff" stroke="#4a2a1a" stroke-width="5"/>'
         '<path d="M60,90 Q150,70 240,90" fill="none" stroke="#ffffff" stroke-width="6" stroke-linecap="round" opacity="0.7"/>'))
    # The cat's bed: a round basket the cat stands and sleeps in. The back (rim and
    # cushion) is drawn behind the cat, the front rim over its legs and lower body.
    # Both canvases are 3 x 1.5 units, centred on the same point.
    basket, cushion = "#8e7cc3", "#d5ccff"
    save("cat_bed_back.svg", svg(300, 150,
         '<ellipse cx="150" cy="136" rx="148" ry="13" fill="#000" opacity="0.18"/>'
         f'<path d="M8,100 C8,24 292,24 292,100 C292,136 8,136 8,100 Z" fill="{basket}" stroke="#4a2a1a" stroke-width="6"/>'
         '<path d="M40,58 C90,36 210,36 260,58" fill="none" stroke="#ffffff" stroke-width="6" stroke-linecap="round" opacity="0.35"/>'
         f'<ellipse cx="150" cy="96" rx="126" ry="34" fill="{cushion}" stroke="#4a2a1a" stroke-width="5"/>'
         '<path d="M70,88 Q150,70 230,88" fill="none" stroke="#ffffff" stroke-width="6" stroke-linecap="round" opacity="0.7"/>'))
    save("cat_bed_front.svg", svg(300, 150,
         f'<path d="M14,52 C40,60 90,76 150,76 C210,76 260,60 286,52 C302,58 302,112 284,126 C232,150 68,150 16,126 C-2,112 -2,58 14,52 Z" '
         f'fill="{basket}" stroke="#4a2a1a" stroke-width="6" stroke-linejoin="round"/>'
         '<path d="M34,104 C90,128 210,128 266,104" fill="none" stroke="#ffffff" stroke-width="5" stroke-linecap="round" '
         'stroke-dasharray="14 12" opacity="0.55"/>'
         + "".join(f'<path d="{star(x, y, 10, 4)}" fill="#fff6b0" opacity="0.9"/>' for x, y in [(70, 100), (150, 114), (230, 100)])))
    save("splash.svg", svg(W, HGT, f'<rect width="{W}" height="{HGT}" fill="#2a1848"/>'
         + "".join(f'<path d="{star(x, y, 10, 4)}" fill="#fff6b0" opacity="0.8"/>' for x, y in [(760, 300), (1180, 260), (900, 820), (1100, 760), (700, 600), (1240, 560)])
         + '<circle cx="960" cy="480" r="90" fill="#fff6b0"/><circle cx="1000" cy="450" r="84" fill="#2a1848"/>'))


if __name__ == "__main__":
    play_room()
    bedroom()
    dressup()
    kitchen()
    bathroom()
    music_room()
    piano_room()
    draw_buttons()
    draw_needs()
    draw_props()
