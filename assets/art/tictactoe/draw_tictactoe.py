#!/usr/bin/env python3
"""Writes the Tic Tac Toe art: boards and marks of four themes, buttons, icons and
panels, in the pet home's look (cream panels, warm brown outlines, soft drop
shadows, rounded shapes). Run from this folder: python3 draw_tictactoe.py"""

BROWN = "#8a4a1c"
CREAM = "#fff5e2"
EDGE = "#c9824a"


def svg(name, w, h, body):
    with open(name + ".svg", "w") as f:
        f.write(f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n{body}</svg>\n')


def board(name, fill, inner, grid, deco):
    g = "".join(
        f'<path d="M{x} 70 L{x} 530" stroke="{grid}" stroke-width="16" stroke-linecap="round"/>'
        f'<path d="M70 {x} L530 {x}" stroke="{grid}" stroke-width="16" stroke-linecap="round"/>'
        for x in (206, 394))  # midway between the cells (2.1 of the 6.7-unit board apart)
    svg(name, 600, 600, f'''  <rect x="12" y="26" width="576" height="562" rx="64" fill="{BROWN}" opacity="0.35"/>
  <rect x="12" y="12" width="576" height="562" rx="64" fill="{fill}" stroke="{EDGE}" stroke-width="12"/>
  <rect x="40" y="40" width="520" height="506" rx="44" fill="{inner}"/>
  {deco}
  {g}
''')


def mark(name, body):
    svg(name, 200, 200, body)


def pill(name, top, bottom, edge):
    svg(name, 320, 156, f'''  <defs><linearGradient id="g" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="{top}"/><stop offset="1" stop-color="{bottom}"/></linearGradient></defs>
  <rect x="6" y="18" width="308" height="132" rx="66" fill="{edge}"/>
  <rect x="6" y="6" width="308" height="132" rx="66" fill="url(#g)" stroke="{edge}" stroke-width="8"/>
  <rect x="40" y="20" width="200" height="30" rx="15" fill="#fff" opacity="0.3"/>
''')


def paws(color, opacity):
    out = []
    for i, (x, y, r) in enumerate([(80, 470, -20), (490, 90, 25), (470, 480, 10), (110, 110, -35)]):
        out.append(f'<g transform="translate({x} {y}) rotate({r}) scale(0.55)" fill="{color}" opacity="{opacity}">'
                   '<ellipse cx="0" cy="18" rx="34" ry="28"/><circle cx="-34" cy="-22" r="13"/>'
                   '<circle cx="-12" cy="-38" r="13"/><circle cx="14" cy="-38" r="13"/><circle cx="36" cy="-22" r="13"/></g>')
    return "".join(out)


# --- boards -----------------------------------------------------------------
board("board_home", "#ffe2b8", CREAM, "#d89a62", paws("#f1c894", 0.6))
board("board_garden", "#b9e28f", "#e9f8d4", "#6aa84f",
      "".join(f'<circle cx="{x}" cy="{y}" r="9" fill="#ffd34d"/><circle cx="{x}" cy="{y}" r="20" fill="none" stroke="#ff9ec4" stroke-width="8" opacity="0.7"/>'
              for x, y in [(90, 100), (505, 120), (480, 490), (120, 470)]))
board("board_night", "#3b3f7a", "#24285a", "#8f97e8",
      "".join(f'<circle cx="{x}" cy="{y}" r="{r}" fill="#fff4c2" opacity="0.8"/>' for x, y, r in
              [(80, 90, 5), (300, 70, 4), (520, 140, 6), (90, 300, 3), (510, 320, 4), (140, 510, 5), (460, 500, 4), (300, 520, 3)]))
board("board_candy", "#ffc3dc", "#fff0f6", "#f07aa8",
      "".join(f'<rect x="{x}" y="{y}" width="26" height="12" rx="6" fill="{c}" transform="rotate({r} {x} {y})"/>'
              for x, y, c, r in [(90, 90, "#7fd3f5", 30), (500, 100, "#ffd34d", -20), (480, 500, "#9be08a", 40), (100, 490, "#c49bf0", -30), (300, 505, "#7fd3f5", 10)]))

# --- marks ------------------------------------------------------------------
SH = '<ellipse cx="100" cy="182" rx="62" ry="10" fill="#000" opacity="0.12"/>'
mark("x_yarn", SH + '''<g stroke-linecap="round"><path d="M44 44 L156 156 M156 44 L44 156" stroke="#a8321f" stroke-width="38"/>
<path d="M44 44 L156 156 M156 44 L44 156" stroke="#e8574a" stroke-width="28"/>
<path d="M52 52 L90 90 M148 52 L122 78" stroke="#ffb2a6" stroke-width="8"/></g>''')
mark("o_yarn", SH + '''<circle cx="100" cy="98" r="66" fill="#3a7ad6" stroke="#23509a" stroke-width="8"/>
<path d="M46 70 Q100 110 150 58 M40 104 Q104 146 164 92 M62 150 Q108 120 150 150" fill="none" stroke="#8fc0ff" stroke-width="8" stroke-linecap="round"/>
<path d="M150 140 Q180 160 172 186" fill="none" stroke="#3a7ad6" stroke-width="8" stroke-linecap="round"/>''')
mark("x_fish", SH + '''<g stroke-linecap="round"><path d="M40 40 L160 160 M160 40 L40 160" stroke="#2d6fa8" stroke-width="30"/>
<path d="M40 40 L160 160 M160 40 L40 160" stroke="#6fb6ea" stroke-width="20"/></g>
<g fill="#6fb6ea" stroke="#2d6fa8" stroke-width="6"><path d="M28 30 L58 36 L36 58 Z"/><path d="M172 30 L142 36 L164 58 Z"/></g>
<circle cx="146" cy="152" r="7" fill="#1d3550"/><circle cx="54" cy="152" r="7" fill="#1d3550"/>''')
mark("o_flower", SH + "".join(
    f'<ellipse cx="100" cy="52" rx="26" ry="36" fill="#ff8fb8" stroke="#d2547f" stroke-width="6" transform="rotate({a} 100 100)"/>'
    for a in range(0, 360, 60)) + '<circle cx="100" cy="100" r="30" fill="#ffd34d" stroke="#d89a1c" stroke-width="6"/>')
mark("x_star", SH + '''<path d="M100 16 L122 72 L182 76 L136 114 L152 174 L100 140 L48 174 L64 114 L18 76 L78 72 Z" fill="#ffd34d" stroke="#c98a12" stroke-width="8" stroke-linejoin="round"/>
<path d="M84 80 L100 40" stroke="#fff4c2" stroke-width="8" stroke-linecap="round"/>''')
mark("o_moon", SH + '''<path d="M130 28 A76 76 0 1 0 170 130 A60 60 0 1 1 130 28 Z" fill="#dfe6ff" stroke="#8f97e8" stroke-width="8" stroke-linejoin="round"/>
<circle cx="82" cy="120" r="10" fill="#b8c2f5"/><circle cx="66" cy="86" r="6" fill="#b8c2f5"/>''')
mark("x_cane", SH + '''<g stroke-linecap="round"><path d="M44 156 L140 60 Q160 36 176 56" fill="none" stroke="#d82e4e" stroke-width="30"/>
<path d="M156 156 L60 60 Q40 36 24 56" fill="none" stroke="#d82e4e" stroke-width="30"/>
<path d="M44 156 L140 60 Q160 36 176 56 M156 156 L60 60 Q40 36 24 56" fill="none" stroke="#fff" stroke-width="16" stroke-dasharray="12 16"/></g>''')
mark("o_donut", SH + '''<circle cx="100" cy="100" r="70" fill="#e6a35c" stroke="#9c5f26" stroke-width="8"/>
<path d="M38 96 Q50 40 100 36 Q156 38 164 92 Q150 84 140 100 Q120 80 100 96 Q80 78 62 100 Q50 86 38 96 Z" fill="#ff7fb4"/>
<circle cx="100" cy="100" r="24" fill="#fff0f6" stroke="#9c5f26" stroke-width="8"/>
<g stroke-width="6" stroke-linecap="round"><path d="M70 58 l10 -6" stroke="#7fd3f5"/><path d="M126 56 l10 6" stroke="#ffd34d"/><path d="M148 78 l4 10" stroke="#9be08a"/><path d="M56 78 l-4 10" stroke="#fff"/></g>''')
mark("draw", SH + '''<circle cx="100" cy="100" r="72" fill="#ffe2b8" stroke="#c9824a" stroke-width="8"/>
<g stroke="#8a4a1c" stroke-width="18" stroke-linecap="round"><path d="M62 82 L138 82"/><path d="M62 120 L138 120"/></g>''')

# --- bits of the screen -----------------------------------------------------
svg("line", 600, 40, '  <rect x="4" y="4" width="592" height="32" rx="16" fill="#fff"/>\n')
svg("marker", 100, 105, '  <rect x="4" y="6" width="92" height="94" rx="40" fill="#ffd34d" opacity="0.55"/>\n'
    '  <rect x="4" y="6" width="92" height="94" rx="40" fill="none" stroke="#ffb02e" stroke-width="6"/>\n')
pill("pill_easy", "#8ee08a", "#4fb24a", "#2f7a2c")
pill("pill_medium", "#ffd36b", "#f0a62a", "#a86a10")
pill("pill_hard", "#ff9a6b", "#e8612a", "#9a3a12")
pill("pill_expert", "#c49bf0", "#8a58d6", "#56308f")
pill("pill_mode", "#6fd6c8", "#36a898", "#1f6e63")
svg("button_round", 200, 200, '''  <defs><linearGradient id="g" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#ffa85e"/><stop offset="1" stop-color="#ea6a2a"/></linearGradient></defs>
  <circle cx="100" cy="108" r="88" fill="#a94a1a"/>
  <circle cx="100" cy="98" r="88" fill="url(#g)" stroke="#a94a1a" stroke-width="8"/>
  <ellipse cx="76" cy="48" rx="38" ry="16" fill="#fff" opacity="0.35"/>
''')
svg("turn", 260, 95, '''  <rect x="4" y="10" width="252" height="80" rx="40" fill="#8a4a1c" opacity="0.3"/>
  <rect x="4" y="4" width="252" height="80" rx="40" fill="#fff8ec" stroke="#ffb02e" stroke-width="6"/>
  <path d="M30 44 L56 28 L56 60 Z M230 44 L204 28 L204 60 Z" fill="#ffb02e"/>
''')
svg("message", 580, 135, '''  <rect x="6" y="16" width="568" height="114" rx="56" fill="#8a4a1c" opacity="0.35"/>
  <rect x="6" y="6" width="568" height="114" rx="56" fill="#fff5e2" stroke="#c9824a" stroke-width="8"/>
  <g fill="#ffd34d" stroke="#c98a12" stroke-width="3"><path d="M34 40 l6 14 14 2 -10 10 3 14 -13 -7 -13 7 3 -14 -10 -10 14 -2 z"/><path d="M528 40 l6 14 14 2 -10 10 3 14 -13 -7 -13 7 3 -14 -10 -10 14 -2 z"/></g>
''')
svg("score_badge", 210, 100, '''  <rect x="4" y="12" width="202" height="84" rx="42" fill="#8a4a1c" opacity="0.3"/>
  <rect x="4" y="4" width="202" height="84" rx="42" fill="#fff8ec" stroke="#c9824a" stroke-width="6"/>
''')
svg("stats_row", 620, 82, '''  <rect x="4" y="4" width="612" height="74" rx="37" fill="#ffe9c9" stroke="#f1d2a8" stroke-width="4"/>
''')
svg("panel", 560, 940, '''  <rect x="10" y="24" width="540" height="906" rx="52" fill="#8a4a1c" opacity="0.45"/>
  <rect x="10" y="10" width="540" height="906" rx="52" fill="#fff5e2" stroke="#c9824a" stroke-width="10"/>
  <rect x="34" y="34" width="492" height="858" rx="36" fill="none" stroke="#f1d2a8" stroke-width="5" stroke-dasharray="16 12"/>
''')
svg("theme_ring", 300, 300, '''  <rect x="8" y="8" width="284" height="284" rx="60" fill="#ffd34d" opacity="0.45"/>
  <rect x="8" y="8" width="284" height="284" rx="60" fill="none" stroke="#ffb02e" stroke-width="10"/>
''')
svg("background", 1300, 700, "".join(
    f'<g transform="translate({x} {y}) rotate({r}) scale(0.7)" fill="#e8b27a" opacity="0.35">'
    '<ellipse cx="0" cy="18" rx="34" ry="28"/><circle cx="-34" cy="-22" r="13"/>'
    '<circle cx="-12" cy="-38" r="13"/><circle cx="14" cy="-38" r="13"/><circle cx="36" cy="-22" r="13"/></g>'
    for x, y, r in [(80, 90, -20), (300, 220, 15), (520, 80, 30), (760, 200, -10), (980, 100, 20), (1210, 230, -30),
                    (150, 420, 25), (400, 560, -15), (640, 430, 10), (880, 600, -25), (1120, 470, 15), (60, 640, 5),
                    (1250, 650, -10)]) + "\n")

# --- icons (white on the round buttons) ---------------------------------------
W = 'fill="none" stroke="#fff" stroke-width="16" stroke-linecap="round" stroke-linejoin="round"'
svg("icon_home", 100, 100, f'  <path d="M14 50 L50 16 L86 50 M26 40 L26 86 L74 86 L74 40" {W}/>\n  <path d="M42 86 L42 64 L58 64 L58 86" {W}/>\n')
svg("icon_stats", 100, 100, '  <g fill="#fff"><rect x="10" y="52" width="20" height="38" rx="6"/><rect x="40" y="26" width="20" height="64" rx="6"/><rect x="70" y="40" width="20" height="50" rx="6"/></g>\n')
svg("icon_themes", 100, 100, '''  <path d="M50 8 C20 8 6 32 8 54 C10 76 28 92 48 92 C58 92 60 84 56 76 C52 68 58 62 66 62 L78 62 C90 62 94 52 92 42 C88 22 72 8 50 8 Z" fill="#fff"/>
  <circle cx="30" cy="40" r="8" fill="#e8574a"/><circle cx="48" cy="24" r="8" fill="#3a7ad6"/><circle cx="70" cy="32" r="8" fill="#4fb24a"/><circle cx="28" cy="64" r="8" fill="#ffb02e"/>
''')
svg("icon_close", 100, 100, f'  <path d="M24 24 L76 76 M76 24 L24 76" {W}/>\n')
svg("icon_reset", 100, 100, f'  <path d="M80 50 A30 30 0 1 1 66 24" {W}/>\n  <path d="M56 10 L70 24 L54 36" {W}/>\n')
svg("icon_total", 100, 100, '''  <path d="M24 14 L76 14 L72 46 C70 60 60 66 50 66 C40 66 30 60 28 46 Z" fill="#ffd34d" stroke="#c98a12" stroke-width="5"/>
  <path d="M26 22 C6 22 8 46 28 44 M74 22 C94 22 92 46 72 44" fill="none" stroke="#c98a12" stroke-width="5"/>
  <rect x="44" y="64" width="12" height="14" fill="#c98a12"/><rect x="30" y="78" width="40" height="10" rx="4" fill="#c98a12"/>
''')


def cat_head(x, y, s, fur, ear):
    return (f'<g transform="translate({x} {y}) scale({s})">'
            f'<path d="M-30 -14 L-26 -44 L-6 -26 Z M30 -14 L26 -44 L6 -26 Z" fill="{fur}" stroke="#8a4a1c" stroke-width="4" stroke-linejoin="round"/>'
            f'<path d="M-24 -22 L-22 -36 L-12 -27 Z M24 -22 L22 -36 L12 -27 Z" fill="{ear}"/>'
            f'<ellipse cx="0" cy="0" rx="34" ry="28" fill="{fur}" stroke="#8a4a1c" stroke-width="4"/>'
            '<circle cx="-12" cy="-4" r="4" fill="#3b2412"/><circle cx="12" cy="-4" r="4" fill="#3b2412"/>'
            '<path d="M-4 6 L4 6 L0 10 Z" fill="#e8574a"/></g>')


svg("icon_two", 120, 100, cat_head(34, 56, 0.95, "#ffd6a0", "#ffb2a6") + cat_head(86, 56, 0.95, "#ffffff", "#ffb2a6") + "\n")
svg("icon_one", 120, 100, cat_head(36, 56, 0.95, "#ffd6a0", "#ffb2a6") +
    '<g transform="translate(88 56)"><rect x="-26" y="-24" width="52" height="46" rx="12" fill="#cfe3ff" stroke="#23509a" stroke-width="4"/>'
    '<circle cx="-10" cy="-4" r="6" fill="#23509a"/><circle cx="10" cy="-4" r="6" fill="#23509a"/>'
    '<rect x="-12" y="10" width="24" height="5" rx="2" fill="#23509a"/><path d="M0 -24 L0 -36" stroke="#23509a" stroke-width="4"/>'
    '<circle cx="0" cy="-38" r="5" fill="#e8574a"/></g>\n')
