#!/usr/bin/env python3
"""Writes the MasterMind art in the pet home's look: a wooden peg board whose holes
sit exactly where the board places its pegs, six pegs that each carry a symbol as
well as a colour (so colour-blind players can tell them apart), answer pegs, panels,
buttons and the tutorial pictures. Run from this folder: python3 draw_mastermind.py"""

BROWN = "#8a4a1c"
EDGE = "#c9824a"
PX = 100  # SVG pixels per board unit

# Board geometry, in board units (the scene uses the same numbers).
ROW0, ROW_STEP = -7.0, 1.98
SLOTS = [-1.72, -0.14, 1.43, 3.0]
ANSWER_X = [-3.24, -2.47]
TOP, LEFT, W, H = 10.2, -4.1, 8.2, 18.4  # plate bounds (plate centred at y = 1.0)


def svg(name, w, h, body):
    with open(name + ".svg", "w") as f:
        f.write(f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n{body}</svg>\n')


def bx(x):
    return (x - LEFT) * PX


def by(y):
    return (TOP - y) * PX


# --- pegs: colour plus symbol -------------------------------------------------
HEART = "M0 22 C-30 0 -26 -22 -12 -24 C-4 -25 0 -18 0 -14 C0 -18 4 -25 12 -24 C26 -22 30 0 0 22 Z"
STAR = "M0 -26 L7 -9 L25 -8 L11 4 L16 22 L0 12 L-16 22 L-11 4 L-25 -8 L-7 -9 Z"
LEAF = "M0 -26 L24 18 L-24 18 Z"
DROP = "M0 -26 C10 -12 22 0 22 8 C22 20 12 26 0 26 C-12 26 -22 20 -22 8 C-22 0 -10 -12 0 -26 Z"
MOON = "M6 -24 A24 24 0 1 0 24 8 A18 18 0 1 1 6 -24 Z"
PAW = ('<ellipse cx="0" cy="8" rx="14" ry="12"/><circle cx="-15" cy="-9" r="6"/><circle cx="-5" cy="-18" r="6"/>'
       '<circle cx="6" cy="-18" r="6"/><circle cx="16" cy="-9" r="6"/>')
PEGS = [
    ("peg_heart", "#ef5350", "#a82a28", f'<path d="{HEART}"/>'),
    ("peg_star", "#ffca28", "#b7860b", f'<path d="{STAR}"/>'),
    ("peg_leaf", "#66bb6a", "#2e7d32", f'<path d="{LEAF}" stroke-linejoin="round"/>'),
    ("peg_drop", "#42a5f5", "#1565c0", f'<path d="{DROP}"/>'),
    ("peg_moon", "#ab47bc", "#6a1b9a", f'<path d="{MOON}"/>'),
    ("peg_paw", "#ff8a3d", "#b4541a", PAW),
]
for name, fill, dark, symbol in PEGS:
    svg(name, 130, 130, f'''  <ellipse cx="65" cy="118" rx="42" ry="8" fill="#000" opacity="0.18"/>
  <circle cx="65" cy="62" r="54" fill="{dark}"/>
  <circle cx="65" cy="58" r="52" fill="{fill}" stroke="{dark}" stroke-width="6"/>
  <ellipse cx="48" cy="32" rx="20" ry="10" fill="#fff" opacity="0.4"/>
  <g transform="translate(65 60) scale(1.25)" fill="#fff" stroke="{dark}" stroke-width="3">{symbol}</g>
''')
svg("peg_black", 62, 62, '  <circle cx="31" cy="31" r="25" fill="#2b2320" stroke="#fff" stroke-width="5"/>\n'
    '  <ellipse cx="24" cy="22" rx="9" ry="5" fill="#fff" opacity="0.35"/>\n')
svg("peg_white", 62, 62, '  <circle cx="31" cy="31" r="25" fill="#fffdf7" stroke="#2b2320" stroke-width="5"/>\n'
    '  <circle cx="31" cy="31" r="8" fill="none" stroke="#c9b9a6" stroke-width="3"/>\n')

# --- board ------------------------------------------------------------------
holes = []
for k in range(8):
    y = by(ROW0 + ROW_STEP * k)
    holes.append(f'<rect x="{bx(-3.95):.0f}" y="{y - 82:.0f}" width="{7.85 * PX:.0f}" height="164" rx="50" fill="#e9b77e" opacity="0.55"/>')
    holes.append(f'<text x="{bx(3.85):.0f}" y="{y + 12:.0f}" font-family="sans-serif" font-size="34" font-weight="bold" fill="#b7793f" text-anchor="middle">{k + 1}</text>')
    for sx in SLOTS:
        holes.append(f'<circle cx="{bx(sx):.0f}" cy="{y:.0f}" r="44" fill="#a86a35"/><circle cx="{bx(sx):.0f}" cy="{y + 5:.0f}" r="38" fill="#7a4720"/>')
    for ax in ANSWER_X:
        for dy in (-0.375, 0.375):
            holes.append(f'<circle cx="{bx(ax):.0f}" cy="{by(ROW0 + ROW_STEP * k + dy):.0f}" r="15" fill="#7a4720"/>')
code_y = by(9.0)
svg("board", int(W * PX), int(H * PX), f'''  <rect x="14" y="30" width="{W * PX - 28:.0f}" height="{H * PX - 44:.0f}" rx="80" fill="{BROWN}" opacity="0.4"/>
  <rect x="14" y="14" width="{W * PX - 28:.0f}" height="{H * PX - 44:.0f}" rx="80" fill="#f3c48d" stroke="{EDGE}" stroke-width="16"/>
  <rect x="50" y="50" width="{W * PX - 100:.0f}" height="{H * PX - 116:.0f}" rx="56" fill="#f8d7a8"/>
  <path d="M90 240 C300 200 520 280 730 230 M90 900 C300 860 520 940 730 890 M90 1500 C300 1460 520 1540 730 1490" fill="none" stroke="#eebc84" stroke-width="10" stroke-linecap="round"/>
  <rect x="{bx(-2.6):.0f}" y="{code_y - 90:.0f}" width="{6.5 * PX:.0f}" height="180" rx="60" fill="#7a4720"/>
  {"".join(holes)}
''')
svg("cover", 660, 175, '''  <rect x="6" y="14" width="648" height="156" rx="60" fill="#5a3416" opacity="0.5"/>
  <rect x="6" y="6" width="648" height="156" rx="60" fill="#b8763c" stroke="#7a4720" stroke-width="8"/>
  <g fill="#ffe3b8" font-family="sans-serif" font-weight="bold" font-size="96" text-anchor="middle">
    <text x="110" y="118">?</text><text x="260" y="118">?</text><text x="410" y="118">?</text><text x="560" y="118">?</text>
  </g>
''')
svg("row_glow", 760, 180, '  <rect x="6" y="6" width="748" height="168" rx="60" fill="#fff6c9" opacity="0.75" stroke="#ffb02e" stroke-width="8"/>\n')
svg("ok_button", 160, 160, '''  <circle cx="80" cy="86" r="68" fill="#2e7d32"/>
  <circle cx="80" cy="78" r="68" fill="#66bb6a" stroke="#2e7d32" stroke-width="8"/>
  <path d="M46 80 L70 104 L116 56" fill="none" stroke="#fff" stroke-width="18" stroke-linecap="round" stroke-linejoin="round"/>
''')

# --- panels, buttons and icons ------------------------------------------------
svg("panel", 560, 560, '''  <rect x="10" y="22" width="540" height="528" rx="48" fill="#8a4a1c" opacity="0.45"/>
  <rect x="10" y="10" width="540" height="528" rx="48" fill="#fff5e2" stroke="#c9824a" stroke-width="10"/>
  <rect x="34" y="34" width="492" height="480" rx="34" fill="none" stroke="#f1d2a8" stroke-width="5" stroke-dasharray="16 12"/>
''')
svg("pill", 380, 115, '''  <defs><linearGradient id="g" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#6fd6c8"/><stop offset="1" stop-color="#36a898"/></linearGradient></defs>
  <rect x="6" y="14" width="368" height="96" rx="48" fill="#1f6e63"/>
  <rect x="6" y="6" width="368" height="96" rx="48" fill="url(#g)" stroke="#1f6e63" stroke-width="7"/>
  <rect x="40" y="16" width="220" height="22" rx="11" fill="#fff" opacity="0.3"/>
''')
svg("button_round", 200, 200, '''  <defs><linearGradient id="g" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#ffa85e"/><stop offset="1" stop-color="#ea6a2a"/></linearGradient></defs>
  <circle cx="100" cy="108" r="88" fill="#a94a1a"/>
  <circle cx="100" cy="98" r="88" fill="url(#g)" stroke="#a94a1a" stroke-width="8"/>
  <ellipse cx="76" cy="48" rx="38" ry="16" fill="#fff" opacity="0.35"/>
''')
svg("score_badge", 190, 85, '  <rect x="4" y="10" width="182" height="72" rx="36" fill="#8a4a1c" opacity="0.3"/>\n'
    '  <rect x="4" y="4" width="182" height="72" rx="36" fill="#fff8ec" stroke="#c9824a" stroke-width="6"/>\n')
svg("hint_bubble", 620, 220, '''  <path d="M40 12 L580 12 Q608 12 608 40 L608 160 Q608 188 580 188 L180 188 L140 214 L146 188 L40 188 Q12 188 12 160 L12 40 Q12 12 40 12 Z" fill="#fff8ec" stroke="#c9824a" stroke-width="8"/>
''')
svg("ribbon_won", 540, 150, '''  <path d="M20 40 L80 40 L60 80 L80 120 L20 120 L40 80 Z M520 40 L460 40 L480 80 L460 120 L520 120 L500 80 Z" fill="#3f9a4a"/>
  <rect x="60" y="16" width="420" height="96" rx="24" fill="#66bb6a" stroke="#2e7d32" stroke-width="6"/>
''')
svg("ribbon_lost", 540, 150, '''  <path d="M20 40 L80 40 L60 80 L80 120 L20 120 L40 80 Z M520 40 L460 40 L480 80 L460 120 L520 120 L500 80 Z" fill="#8e5a8f"/>
  <rect x="60" y="16" width="420" height="96" rx="24" fill="#ab74ad" stroke="#6a3b6b" stroke-width="6"/>
''')
# The "code was" tag beside the revealed code, pointing right at it.
svg("code_badge", 220, 90, '  <g fill="#5a3416" opacity="0.85"><rect x="4" y="4" width="196" height="82" rx="26"/>\n'
    '  <path d="M198 30 L216 45 L198 60 Z"/></g>\n')
W_ = 'fill="none" stroke="#fff" stroke-width="16" stroke-linecap="round" stroke-linejoin="round"'
svg("icon_home", 100, 100, f'  <path d="M14 50 L50 16 L86 50 M26 40 L26 86 L74 86 L74 40" {W_}/>\n  <path d="M42 86 L42 64 L58 64 L58 86" {W_}/>\n')
svg("icon_close", 100, 100, f'  <path d="M24 24 L76 76 M76 24 L24 76" {W_}/>\n')
svg("icon_restart", 100, 100, f'  <path d="M80 50 A30 30 0 1 1 66 24" {W_}/>\n  <path d="M56 10 L70 24 L54 36" {W_}/>\n')
svg("icon_resume", 100, 100, '  <path d="M30 16 L84 50 L30 84 Z" fill="#fff" stroke="#fff" stroke-width="8" stroke-linejoin="round"/>\n')
svg("icon_pause", 100, 100, '  <rect x="22" y="16" width="20" height="68" rx="8" fill="#fff"/><rect x="58" y="16" width="20" height="68" rx="8" fill="#fff"/>\n')
svg("icon_trophy", 100, 100, '''  <path d="M24 14 L76 14 L72 46 C70 60 60 66 50 66 C40 66 30 60 28 46 Z" fill="#fff"/>
  <path d="M26 22 C6 22 8 46 28 44 M74 22 C94 22 92 46 72 44" fill="none" stroke="#fff" stroke-width="7"/>
  <rect x="44" y="64" width="12" height="14" fill="#fff"/><rect x="30" y="78" width="40" height="10" rx="4" fill="#fff"/>
''')
svg("trophy", 100, 100, '''  <path d="M24 14 L76 14 L72 46 C70 60 60 66 50 66 C40 66 30 60 28 46 Z" fill="#ffd34d" stroke="#c98a12" stroke-width="5"/>
  <path d="M26 22 C6 22 8 46 28 44 M74 22 C94 22 92 46 72 44" fill="none" stroke="#c98a12" stroke-width="5"/>
  <rect x="44" y="64" width="12" height="14" fill="#c98a12"/><rect x="30" y="78" width="40" height="10" rx="4" fill="#c98a12"/>
''')
svg("hand", 110, 110, '''  <path d="M40 100 C30 90 18 70 14 60 C10 50 22 44 30 54 L38 64 L38 18 C38 8 52 8 52 18 L52 48 L56 48 L56 40 C56 30 70 30 70 40 L70 50 L74 50 L74 44 C74 34 88 34 88 44 L88 70 C88 88 80 100 70 104 Z" fill="#fff8ec" stroke="#8a4a1c" stroke-width="6" stroke-linejoin="round"/>
''')


def peg_at(name, x, y, s):
    for n, fill, dark, symbol in PEGS:
        if n == name:
            return (f'<g transform="translate({x} {y}) scale({s})"><circle r="52" fill="{fill}" stroke="{dark}" stroke-width="6"/>'
                    f'<g transform="scale(1.25)" fill="#fff" stroke="{dark}" stroke-width="3">{symbol}</g></g>')
    return ""


names = [p[0] for p in PEGS]
svg("menu_art", 560, 360, f'''  <rect x="30" y="150" width="500" height="190" rx="60" fill="#f3c48d" stroke="{EDGE}" stroke-width="10"/>
  <rect x="70" y="190" width="420" height="110" rx="40" fill="#7a4720"/>
  {peg_at(names[0], 130, 245, 0.75)}{peg_at(names[3], 230, 245, 0.75)}{peg_at(names[1], 330, 245, 0.75)}{peg_at(names[5], 430, 245, 0.75)}
  <g transform="translate(280 80)"><path d="M-60 40 L-50 -20 L-20 0 Z M60 40 L50 -20 L20 0 Z" fill="#ffd6a0" stroke="#8a4a1c" stroke-width="6" stroke-linejoin="round"/>
  <ellipse cx="0" cy="40" rx="70" ry="52" fill="#ffd6a0" stroke="#8a4a1c" stroke-width="6"/>
  <circle cx="-24" cy="32" r="8" fill="#3b2412"/><circle cx="24" cy="32" r="8" fill="#3b2412"/><path d="M-8 52 L8 52 L0 60 Z" fill="#e8574a"/>
  <circle cx="-40" cy="52" r="10" fill="#ffb2a6" opacity="0.7"/><circle cx="40" cy="52" r="10" fill="#ffb2a6" opacity="0.7"/></g>
''')
svg("tutorial1", 520, 300, f'''  <rect x="20" y="30" width="480" height="110" rx="40" fill="#b8763c" stroke="#7a4720" stroke-width="6"/>
  <g fill="#ffe3b8" font-family="sans-serif" font-weight="bold" font-size="70" text-anchor="middle"><text x="110" y="110">?</text><text x="210" y="110">?</text><text x="310" y="110">?</text><text x="410" y="110">?</text></g>
  <rect x="20" y="170" width="480" height="110" rx="40" fill="#f3c48d" stroke="{EDGE}" stroke-width="6"/>
  {peg_at(names[2], 110, 225, 0.7)}{peg_at(names[4], 210, 225, 0.7)}{peg_at(names[0], 310, 225, 0.7)}{peg_at(names[1], 410, 225, 0.7)}
''')
svg("tutorial2", 520, 300, f'''  <rect x="20" y="40" width="480" height="220" rx="40" fill="#f3c48d" stroke="{EDGE}" stroke-width="6"/>
  {peg_at(names[0], 90, 150, 0.7)}{peg_at(names[3], 180, 150, 0.7)}{peg_at(names[1], 270, 150, 0.7)}{peg_at(names[5], 360, 150, 0.7)}
  <circle cx="430" cy="125" r="18" fill="#2b2320" stroke="#fff" stroke-width="4"/><circle cx="470" cy="125" r="18" fill="#fffdf7" stroke="#2b2320" stroke-width="4"/>
  <circle cx="430" cy="175" r="18" fill="#fffdf7" stroke="#2b2320" stroke-width="4"/><circle cx="470" cy="175" r="12" fill="#7a4720"/>
''')
svg("tutorial3", 520, 300, '''  <circle cx="150" cy="150" r="100" fill="#fff8ec" stroke="#c9824a" stroke-width="10"/>
  <path d="M150 150 L150 80 M150 150 L200 175" stroke="#8a4a1c" stroke-width="12" stroke-linecap="round"/>
  <g transform="translate(370 150)"><path d="M-60 -90 L60 -90 L54 -30 C50 0 30 14 0 14 C-30 14 -50 0 -54 -30 Z" fill="#ffd34d" stroke="#c98a12" stroke-width="8"/>
  <rect x="-14" y="12" width="28" height="36" fill="#c98a12"/><rect x="-46" y="48" width="92" height="22" rx="8" fill="#c98a12"/>
  <text x="0" y="-30" font-family="sans-serif" font-size="44" font-weight="bold" fill="#fff" text-anchor="middle">+</text></g>
''')
svg("background", 1300, 700, "".join(
    f'<circle cx="{x}" cy="{y}" r="{r}" fill="{c}" opacity="0.25"/>'
    for x, y, r, c in [(90, 80, 30, "#ef5350"), (320, 200, 22, "#ffca28"), (540, 90, 26, "#66bb6a"), (780, 210, 30, "#42a5f5"),
                       (1000, 90, 24, "#ab47bc"), (1220, 220, 30, "#ff8a3d"), (160, 430, 26, "#42a5f5"), (420, 580, 30, "#ab47bc"),
                       (660, 440, 22, "#ef5350"), (900, 600, 28, "#ffca28"), (1140, 470, 24, "#66bb6a"), (60, 650, 20, "#ff8a3d"),
                       (1260, 660, 22, "#ef5350")]) + "\n")
