#!/usr/bin/env python3
"""Draws Jumping Kitty's art (run after editing; rewrites every SVG in this folder).

The pet home's look: thick warm-brown outlines, soft pastel fills, round shapes.
Sizes are in SVG pixels, drawn at twice the world size the scene shows them
(the scene sets each sprite's world size; the aspect ratio here matches it).
"""
import math
import os

HERE = os.path.dirname(os.path.abspath(__file__))
INK = "#4a2a1a"
CAT = "#f39a47"
CAT_DARK = "#c96a22"
CREAM = "#ffe3c2"
PINK = "#ff8c99"


def svg(name, w, h, body):
    with open(os.path.join(HERE, name + ".svg"), "w") as f:
        f.write(f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">{body}</svg>\n')


def rr(x, y, w, h, r, fill, stroke=INK, sw=5, extra=""):
    return f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="{r}" fill="{fill}" stroke="{stroke}" stroke-width="{sw}" {extra}/>'


# ---- platforms (190 x 68): a plump cushion with a lighter top and stitches ----
def cushion(name, top, side, deco=""):
    body = (rr(8, 14, 174, 44, 22, side) +
            f'<path d="M22 20 Q95 4 168 20 L168 30 Q95 18 22 30 Z" fill="{top}" opacity="0.9"/>' +
            '<path d="M30 44 h130" stroke="#ffffff" stroke-width="3" stroke-dasharray="8 7" opacity="0.6"/>' +
            deco)
    svg(name, 190, 68, body)


cushion("platform", "#c9f2a8", "#8fd36a")
cushion("platform_sideways", "#bfe3ff", "#7cc0f0",
        f'<path d="M34 36 l-14 0 M20 36 l8 -7 M20 36 l8 7 M156 36 l14 0 M170 36 l-8 -7 M170 36 l-8 7" stroke="{INK}" stroke-width="4" stroke-linecap="round"/>')
cushion("platform_sideways2", "#e2cbff", "#b48ae8",
        f'<path d="M34 36 l-14 0 M20 36 l8 -7 M20 36 l8 7 M156 36 l14 0 M170 36 l-8 -7 M170 36 l-8 7" stroke="{INK}" stroke-width="4" stroke-linecap="round"/>'
        '<circle cx="95" cy="36" r="6" fill="#fff7a8" stroke="#4a2a1a" stroke-width="3"/>')
cushion("platform_updown", "#ffe6a8", "#f5c451",
        f'<path d="M95 24 v22 M95 24 l-7 7 M95 24 l7 7 M95 46 l-7 -7 M95 46 l7 -7" stroke="{INK}" stroke-width="4" stroke-linecap="round"/>')
cushion("platform_switch", "#ffd0e0", "#f295b6",
        f'<circle cx="95" cy="34" r="11" fill="#ff5f7e" stroke="{INK}" stroke-width="4"/><circle cx="91" cy="30" r="3" fill="#fff"/>')
cushion("platform_fading", "#e8f7ff", "#b7def2",
        '<path d="M50 36 q10 -10 20 0 q10 10 20 0 q10 -10 20 0 q10 10 20 0" stroke="#ffffff" stroke-width="4" fill="none"/>')
cushion("platform_once", "#fff3c4", "#f2d27a",
        '<circle cx="60" cy="36" r="5" fill="#fff"/><circle cx="95" cy="36" r="5" fill="#fff"/><circle cx="130" cy="36" r="5" fill="#fff"/>')
cushion("platform_drag", "#ffd9b0", "#f5a65b",
        f'<path d="M84 26 q-2 14 6 18 l10 0 q8 -4 6 -18" fill="#fff" stroke="{INK}" stroke-width="3"/>')
cushion("platform_appear", "#c8fff0", "#6fdcc0",
        '<path d="M95 22 l4 9 l9 1 l-7 6 l2 9 l-8 -5 l-8 5 l2 -9 l-7 -6 l9 -1 z" fill="#fff7a8" stroke="#4a2a1a" stroke-width="3"/>')

# False platform: a biscuit with a crack line; broken: two halves apart.
BISCUIT = "#e0b07a"
svg("platform_false", 190, 68,
    rr(8, 14, 174, 44, 14, BISCUIT) +
    ''.join(f'<circle cx="{x}" cy="34" r="4" fill="#b98250"/>' for x in (36, 66, 124, 154)) +
    f'<path d="M95 16 l-8 12 l10 8 l-6 20" stroke="{INK}" stroke-width="3" fill="none"/>')
svg("platform_false_broken", 190, 68,
    f'<g transform="rotate(-10 50 36)"><path d="M8 20 Q8 14 22 14 L84 14 L76 28 L86 36 L80 58 L22 58 Q8 58 8 44 Z" fill="{BISCUIT}" stroke="{INK}" stroke-width="5"/></g>' +
    f'<g transform="rotate(12 140 36) translate(14 6)"><path d="M96 14 L168 14 Q182 14 182 28 L182 44 Q182 58 168 58 L90 58 L96 36 L86 28 Z" fill="{BISCUIT}" stroke="{INK}" stroke-width="5"/></g>' +
    '<circle cx="30" cy="60" r="4" fill="#b98250"/><circle cx="150" cy="64" r="3" fill="#b98250"/>')

svg("drag_arrows", 160, 40,
    f'<path d="M8 20 l22 -14 v8 h14 v12 h-14 v8 z M152 20 l-22 -14 v8 h-14 v12 h14 v8 z" fill="#fff7a8" stroke="{INK}" stroke-width="4" stroke-linejoin="round"/>')
svg("drag_hint", 120, 120,
    '<circle cx="60" cy="60" r="52" fill="#ffffff" opacity="0.55"/>' +
    f'<path d="M52 98 L40 64 Q36 54 46 54 L54 70 L54 26 Q54 18 61 18 Q68 18 68 26 L68 56 L86 60 Q96 62 94 74 L88 98 Z" fill="#ffe3c2" stroke="{INK}" stroke-width="5" stroke-linejoin="round"/>' +
    f'<path d="M12 30 l14 -10 M108 30 l-14 -10" stroke="{INK}" stroke-width="5" stroke-linecap="round"/>')

# ---- pick-ups ----
svg("spring", 100, 84,
    rr(14, 64, 72, 16, 6, "#9aa7b8") +
    ''.join(f'<path d="M22 {60 - i * 11} q28 -10 56 0" stroke="{INK}" stroke-width="9" fill="none" stroke-linecap="round"/><path d="M22 {60 - i * 11} q28 -10 56 0" stroke="#d7e0ea" stroke-width="4" fill="none" stroke-linecap="round"/>' for i in range(4)) +
    rr(10, 8, 80, 14, 7, "#ff6f6f"))
svg("spring_open", 100, 84,
    rr(14, 64, 72, 16, 6, "#9aa7b8") +
    ''.join(f'<path d="M26 {62 - i * 15} q24 -12 48 0" stroke="{INK}" stroke-width="8" fill="none" stroke-linecap="round"/><path d="M26 {62 - i * 15} q24 -12 48 0" stroke="#d7e0ea" stroke-width="3" fill="none" stroke-linecap="round"/>' for i in range(4)) +
    rr(10, 2, 80, 14, 7, "#ff6f6f"))
for name, sag in (("trampoline", 10), ("trampoline_open", -6)):
    svg(name, 160, 72,
        f'<path d="M22 28 L12 66 M138 28 L148 66 M60 36 L54 66 M100 36 L106 66" stroke="{INK}" stroke-width="7" stroke-linecap="round"/>' +
        f'<path d="M10 26 Q80 {26 + sag * 2} 150 26" stroke="{INK}" stroke-width="12" fill="none" stroke-linecap="round"/>' +
        f'<path d="M10 26 Q80 {26 + sag * 2} 150 26" stroke="#6ad0ff" stroke-width="6" fill="none" stroke-linecap="round"/>' +
        '<circle cx="10" cy="26" r="8" fill="#ff6f6f" stroke="#4a2a1a" stroke-width="4"/><circle cx="150" cy="26" r="8" fill="#ff6f6f" stroke="#4a2a1a" stroke-width="4"/>')


def beanie(cx, cy, s=1.0):
    return (f'<path d="M{cx - 34 * s} {cy + 16 * s} Q{cx} {cy - 44 * s} {cx + 34 * s} {cy + 16 * s} Z" fill="#5fb8ff" stroke="{INK}" stroke-width="{5 * s}"/>' +
            f'<path d="M{cx - 34 * s} {cy + 16 * s} Q{cx} {cy - 8 * s} {cx + 34 * s} {cy + 16 * s}" fill="none" stroke="#ffd34d" stroke-width="{6 * s}"/>' +
            f'<path d="M{cx} {cy - 14 * s} v-14" stroke="{INK}" stroke-width="{5 * s}"/>' +
            f'<ellipse cx="{cx - 22 * s}" cy="{cy - 30 * s}" rx="{22 * s}" ry="{7 * s}" fill="#ff6f6f" stroke="{INK}" stroke-width="{4 * s}"/>' +
            f'<ellipse cx="{cx + 22 * s}" cy="{cy - 30 * s}" rx="{22 * s}" ry="{7 * s}" fill="#ffd34d" stroke="{INK}" stroke-width="{4 * s}"/>' +
            f'<circle cx="{cx}" cy="{cy - 30 * s}" r="{5 * s}" fill="#fff" stroke="{INK}" stroke-width="{3 * s}"/>')


svg("propeller_item", 110, 100, '<circle cx="55" cy="55" r="44" fill="#ffffff" opacity="0.5"/>' + beanie(55, 62, 1.1))
svg("propeller_hat", 140, 84, beanie(70, 50, 1.3))


def rocket(cx, cy, s=1.0, flame=True):
    out = ""
    if flame:
        out += (f'<path d="M{cx - 14 * s} {cy + 40 * s} Q{cx} {cy + 100 * s} {cx + 14 * s} {cy + 40 * s} Z" fill="#ffb23e" stroke="#e0621e" stroke-width="{4 * s}"/>' +
                f'<path d="M{cx - 7 * s} {cy + 42 * s} Q{cx} {cy + 74 * s} {cx + 7 * s} {cy + 42 * s} Z" fill="#fff3a0"/>')
    out += (f'<path d="M{cx - 22 * s} {cy + 30 * s} L{cx - 40 * s} {cy + 50 * s} L{cx - 20 * s} {cy + 46 * s} Z M{cx + 22 * s} {cy + 30 * s} L{cx + 40 * s} {cy + 50 * s} L{cx + 20 * s} {cy + 46 * s} Z" fill="#ff6f6f" stroke="{INK}" stroke-width="{4 * s}" stroke-linejoin="round"/>' +
            f'<path d="M{cx} {cy - 60 * s} Q{cx + 30 * s} {cy - 30 * s} {cx + 22 * s} {cy + 44 * s} L{cx - 22 * s} {cy + 44 * s} Q{cx - 30 * s} {cy - 30 * s} {cx} {cy - 60 * s} Z" fill="#f4f4fa" stroke="{INK}" stroke-width="{5 * s}"/>' +
            f'<path d="M{cx - 12 * s} {cy - 44 * s} Q{cx} {cy - 62 * s} {cx + 12 * s} {cy - 44 * s} Z" fill="#ff6f6f"/>' +
            f'<circle cx="{cx}" cy="{cy - 8 * s}" r="{11 * s}" fill="#8fd8ff" stroke="{INK}" stroke-width="{4 * s}"/>')
    return out


svg("rocket_item", 90, 140, rocket(45, 70, 0.85, flame=False) + '<path d="M70 20 l6 -6 M76 34 l9 0 M16 24 l-7 -6" stroke="#ffd34d" stroke-width="4" stroke-linecap="round"/>')
svg("rocket_pack", 160, 250, rocket(80, 110, 1.35))


def badge(name, color, inner, w=100, h=100):
    svg(name, w, h, f'<circle cx="{w / 2}" cy="{h / 2}" r="{min(w, h) / 2 - 6}" fill="{color}" stroke="{INK}" stroke-width="5"/>' +
        f'<circle cx="{w / 2 - 14}" cy="{h / 2 - 16}" r="7" fill="#ffffff" opacity="0.7"/>' + inner)


badge("shield_item", "#9fe0ff",
      f'<path d="M50 24 L72 32 Q72 62 50 76 Q28 62 28 32 Z" fill="#5aa9ff" stroke="{INK}" stroke-width="4"/><path d="M50 32 v36" stroke="#ffffff" stroke-width="4"/>')
badge("magnet_item", "#ffe08a",
      f'<path d="M30 30 v22 a20 20 0 0 0 40 0 v-22 h-12 v22 a8 8 0 0 1 -16 0 v-22 z" fill="#ff5f5f" stroke="{INK}" stroke-width="4"/><rect x="30" y="26" width="12" height="10" fill="#e6e6ee" stroke="{INK}" stroke-width="3"/><rect x="58" y="26" width="12" height="10" fill="#e6e6ee" stroke="{INK}" stroke-width="3"/>')
badge("double_item", "#c6ff9e",
      f'<text x="50" y="63" font-family="sans-serif" font-weight="bold" font-size="38" text-anchor="middle" fill="#ffffff" stroke="{INK}" stroke-width="3">x2</text>')
star = lambda cx, cy, r1, r2: "M" + " L".join(f"{cx + (r1 if i % 2 == 0 else r2) * math.sin(i * math.pi / 5):.1f} {cy - (r1 if i % 2 == 0 else r2) * math.cos(i * math.pi / 5):.1f}" for i in range(10)) + " Z"
svg("mega_item", 110, 110, f'<path d="{star(55, 58, 50, 22)}" fill="#ffd34d" stroke="{INK}" stroke-width="5" stroke-linejoin="round"/>' +
    f'<circle cx="46" cy="56" r="4" fill="{INK}"/><circle cx="64" cy="56" r="4" fill="{INK}"/><path d="M48 66 q7 6 14 0" stroke="{INK}" stroke-width="3" fill="none"/>')
svg("bone", 84, 48, f'<path d="M18 14 a9 9 0 1 1 8 -2 L58 12 a9 9 0 1 1 8 2 a9 9 0 1 1 -8 22 L26 36 a9 9 0 1 1 -8 -22 Z" fill="#fffaf0" stroke="{INK}" stroke-width="4" stroke-linejoin="round"/>')

# ---- the monster: a grumpy purple furball with little horns ----
fur = " ".join(f"{80 + (48 if i % 2 == 0 else 40) * math.cos(i * math.pi / 12):.1f},{74 + (44 if i % 2 == 0 else 37) * math.sin(i * math.pi / 12):.1f}" for i in range(24))
svg("monster", 160, 140,
    f'<path d="M50 42 L40 12 L64 34 Z M110 42 L120 12 L96 34 Z" fill="#ffd34d" stroke="{INK}" stroke-width="5" stroke-linejoin="round"/>' +
    f'<polygon points="{fur}" fill="#9b6ad6" stroke="{INK}" stroke-width="5" stroke-linejoin="round"/>' +
    '<ellipse cx="62" cy="68" rx="14" ry="16" fill="#fff"/><ellipse cx="98" cy="68" rx="14" ry="16" fill="#fff"/>' +
    f'<circle cx="65" cy="72" r="7" fill="{INK}"/><circle cx="95" cy="72" r="7" fill="{INK}"/>' +
    f'<path d="M46 50 L74 58 M114 50 L86 58" stroke="{INK}" stroke-width="6" stroke-linecap="round"/>' +
    f'<path d="M58 98 Q80 86 102 98" stroke="{INK}" stroke-width="5" fill="none" stroke-linecap="round"/>' +
    '<path d="M66 94 l4 8 l4 -7 M86 92 l4 8 l4 -8" fill="#fff" stroke="#4a2a1a" stroke-width="2"/>' +
    f'<ellipse cx="52" cy="120" rx="14" ry="8" fill="#7c4fb8" stroke="{INK}" stroke-width="4"/><ellipse cx="108" cy="120" rx="14" ry="8" fill="#7c4fb8" stroke="{INK}" stroke-width="4"/>')


# ---- the jumping cat (200 x 200, faces right) ----
def cat(pose):
    up = pose == "up"
    tail = "M62 138 C20 140 14 96 40 88 C52 86 54 98 44 102 C30 110 44 126 66 124 Z"
    if up:
        arms = (f'<path d="M70 92 C54 72 52 52 60 44" stroke="{INK}" stroke-width="20" fill="none" stroke-linecap="round"/>'
                f'<path d="M70 92 C54 72 52 52 60 44" stroke="{CAT}" stroke-width="12" fill="none" stroke-linecap="round"/>'
                f'<path d="M132 92 C150 74 156 56 150 46" stroke="{INK}" stroke-width="20" fill="none" stroke-linecap="round"/>'
                f'<path d="M132 92 C150 74 156 56 150 46" stroke="{CAT}" stroke-width="12" fill="none" stroke-linecap="round"/>')
        legs = (f'<ellipse cx="82" cy="168" rx="16" ry="11" fill="{CAT}" stroke="{INK}" stroke-width="5"/>'
                f'<ellipse cx="122" cy="168" rx="16" ry="11" fill="{CAT}" stroke="{INK}" stroke-width="5"/>')
        mouth = f'<path d="M128 92 q8 9 14 0 q5 9 14 0" stroke="#5a2a10" stroke-width="4" fill="none" stroke-linecap="round"/>'
        eyes = (f'<path d="M114 70 q8 -10 16 0 M146 70 q8 -10 16 0" stroke="#2b1a10" stroke-width="5" fill="none" stroke-linecap="round"/>')
    else:
        arms = (f'<path d="M70 104 C50 98 36 100 28 110" stroke="{INK}" stroke-width="20" fill="none" stroke-linecap="round"/>'
                f'<path d="M70 104 C50 98 36 100 28 110" stroke="{CAT}" stroke-width="12" fill="none" stroke-linecap="round"/>'
                f'<path d="M134 104 C156 98 170 100 176 110" stroke="{INK}" stroke-width="20" fill="none" stroke-linecap="round"/>'
                f'<path d="M134 104 C156 98 170 100 176 110" stroke="{CAT}" stroke-width="12" fill="none" stroke-linecap="round"/>')
        legs = (f'<path d="M86 150 L80 186" stroke="{INK}" stroke-width="22" stroke-linecap="round"/><path d="M86 150 L80 186" stroke="{CAT}" stroke-width="14" stroke-linecap="round"/>'
                f'<path d="M118 150 L124 186" stroke="{INK}" stroke-width="22" stroke-linecap="round"/><path d="M118 150 L124 186" stroke="{CAT}" stroke-width="14" stroke-linecap="round"/>')
        mouth = f'<ellipse cx="142" cy="96" rx="7" ry="9" fill="#7a2a20" stroke="#5a2a10" stroke-width="3"/>'
        eyes = (f'<ellipse cx="122" cy="70" rx="9" ry="12" fill="#fff"/><ellipse cx="154" cy="70" rx="9" ry="12" fill="#fff"/>'
                f'<circle cx="125" cy="72" r="6" fill="#2b1a10"/><circle cx="157" cy="72" r="6" fill="#2b1a10"/>'
                f'<circle cx="127" cy="69" r="2" fill="#fff"/><circle cx="159" cy="69" r="2" fill="#fff"/>')
    body = (f'<path d="{tail}" fill="{CAT}" stroke="{INK}" stroke-width="5" stroke-linejoin="round"/>' + arms +
            f'<ellipse cx="102" cy="128" rx="38" ry="34" fill="{CAT}" stroke="{INK}" stroke-width="6"/>'
            f'<ellipse cx="106" cy="138" rx="22" ry="18" fill="{CREAM}"/>' + legs +
            f'<path d="M108 50 L112 14 L136 38 Z" fill="{CAT}" stroke="{INK}" stroke-width="6" stroke-linejoin="round"/>'
            f'<path d="M160 40 L178 8 L184 50 Z" fill="{CAT}" stroke="{INK}" stroke-width="6" stroke-linejoin="round"/>'
            f'<path d="M116 34 L118 22 L128 34 Z M166 38 L176 22 L178 42 Z" fill="#ffb3b8"/>'
            f'<circle cx="142" cy="76" r="44" fill="{CAT}" stroke="{INK}" stroke-width="6"/>'
            f'<path d="M124 40 q6 10 0 18 M142 36 q6 10 0 18" stroke="{CAT_DARK}" stroke-width="5" fill="none" stroke-linecap="round"/>'
            + eyes +
            f'<ellipse cx="114" cy="92" rx="8" ry="5" fill="{PINK}" opacity="0.7"/><ellipse cx="172" cy="90" rx="8" ry="5" fill="{PINK}" opacity="0.7"/>'
            f'<path d="M138 84 l8 0 l-4 6 z" fill="#e0506a"/>' + mouth +
            f'<path d="M176 84 l16 -4 M176 92 l16 2 M110 86 l-14 -4" stroke="#5a2a10" stroke-width="3" stroke-linecap="round"/>')
    svg("cat_" + pose, 200, 200, body)


cat("up")
cat("down")

# ---- effects on the cat ----
svg("shield_bubble", 150, 150,
    '<circle cx="75" cy="75" r="68" fill="#8fd8ff" fill-opacity="0.25" stroke="#5aa9ff" stroke-width="6"/>'
    '<path d="M34 50 Q46 24 74 18" stroke="#ffffff" stroke-width="8" fill="none" stroke-linecap="round" opacity="0.85"/>'
    '<circle cx="116" cy="108" r="6" fill="#ffffff" opacity="0.8"/>')
svg("magnet_aura", 190, 190, ''.join(
    f'<circle cx="95" cy="95" r="{r}" fill="none" stroke="#ff7a7a" stroke-width="5" stroke-dasharray="14 12" opacity="{o}"/>'
    for r, o in ((88, 0.5), (70, 0.7), (52, 0.9))))
svg("double_badge", 100, 80, rr(6, 6, 88, 68, 24, "#c6ff9e") +
    f'<text x="50" y="53" font-family="sans-serif" font-weight="bold" font-size="36" text-anchor="middle" fill="#ffffff" stroke="{INK}" stroke-width="3">x2</text>')
svg("revive_wings", 170, 100,
    f'<path d="M80 60 C50 10 10 20 6 40 C24 40 20 60 36 60 C30 74 54 80 80 68 Z" fill="#ffffff" stroke="{INK}" stroke-width="4"/>'
    f'<path d="M90 60 C120 10 160 20 164 40 C146 40 150 60 134 60 C140 74 116 80 90 68 Z" fill="#ffffff" stroke="{INK}" stroke-width="4"/>'
    '<ellipse cx="85" cy="14" rx="30" ry="8" fill="none" stroke="#ffd34d" stroke-width="6"/>')

# ---- HUD and hints ----
svg("hud_badge", 240, 130, rr(6, 6, 228, 118, 46, "#f39a47", sw=6) + '<path d="M30 26 Q120 8 210 26" stroke="#ffc98f" stroke-width="8" fill="none" stroke-linecap="round"/>')
svg("hud_badge_small", 180, 105, rr(6, 6, 168, 93, 36, "#7cc0f0", sw=6) + '<path d="M26 24 Q90 8 154 24" stroke="#bfe3ff" stroke-width="7" fill="none" stroke-linecap="round"/>')
svg("hint_panel", 660, 300, rr(6, 6, 648, 288, 60, "#fff6e6", sw=6) + rr(20, 20, 620, 260, 48, "none", stroke="#f5c78f", sw=3, extra='stroke-dasharray="12 10"'))
svg("hint_tilt", 120, 120,
    f'<g transform="rotate(-22 60 60)">{rr(38, 14, 44, 86, 10, "#7cc0f0", sw=5)}<rect x="45" y="24" width="30" height="60" rx="4" fill="#e8f7ff"/></g>'
    f'<path d="M14 92 Q60 120 106 92 M106 92 l-4 -12 M106 92 l-12 2" stroke="{INK}" stroke-width="5" fill="none" stroke-linecap="round"/>')
svg("hint_keys", 160, 100,
    rr(8, 40, 44, 44, 10, "#ffffff") + rr(58, 40, 44, 44, 10, "#ffffff", extra='opacity="0.5"') + rr(108, 40, 44, 44, 10, "#ffffff") +
    f'<path d="M38 62 h-16 M22 62 l8 -7 M22 62 l8 7 M122 62 h16 M138 62 l-8 -7 M138 62 l-8 7" stroke="{INK}" stroke-width="5" stroke-linecap="round"/>'
    f'<text x="30" y="30" font-family="sans-serif" font-weight="bold" font-size="24" text-anchor="middle" fill="{INK}">A</text>'
    f'<text x="130" y="30" font-family="sans-serif" font-weight="bold" font-size="24" text-anchor="middle" fill="{INK}">D</text>')
svg("hint_halves", 120, 120,
    rr(14, 8, 92, 104, 12, "#ffffff") + '<rect x="18" y="12" width="42" height="96" rx="8" fill="#ffd9b0"/>' +
    '<path d="M60 10 v100" stroke="#4a2a1a" stroke-width="3" stroke-dasharray="6 5"/>' +
    f'<path d="M30 96 L24 74 Q22 66 30 66 L34 76 L34 48 Q34 42 39 42 Q44 42 44 48 L44 70 L54 72 Q60 74 58 82 L54 96 Z" fill="#ffe3c2" stroke="{INK}" stroke-width="3"/>'
    f'<path d="M96 60 h-18 M78 60 l7 -6 M78 60 l7 6" stroke="{INK}" stroke-width="4" stroke-linecap="round" opacity="0.4"/>')
svg("icon_revive", 100, 100,
    f'<path d="M50 84 C20 64 10 46 18 30 C26 16 44 18 50 32 C56 18 74 16 82 30 C90 46 80 64 50 84 Z" fill="#ff6f8a" stroke="{INK}" stroke-width="5" stroke-linejoin="round"/>'
    f'<path d="M50 40 v26 M37 53 h26" stroke="#ffffff" stroke-width="7" stroke-linecap="round"/>')

rays = "".join(f'<path d="M110 110 L{110 + 104 * math.cos(a):.1f} {110 + 104 * math.sin(a):.1f} L{110 + 104 * math.cos(a + 0.22):.1f} {110 + 104 * math.sin(a + 0.22):.1f} Z" fill="#ffe27a" opacity="0.8"/>'
               for a in (i * math.pi / 6 for i in range(12)))
svg("new_best", 220, 220, rays + f'<path d="{star(110, 110, 50, 30)}" fill="#fff3b0" opacity="0.7"/>')

# ---- sky and scenery ----
svg("cloud", 360, 220,
    '<path d="M70 180 C20 180 10 126 58 114 C50 60 120 40 150 76 C170 30 250 30 262 82 C320 76 340 146 296 170 C296 196 250 204 226 190 C196 210 120 210 96 188 Z" fill="#ffffff" stroke="#d9ecf7" stroke-width="6" opacity="0.92"/>')
svg("cloud_small", 260, 150,
    '<path d="M50 124 C10 124 10 80 46 76 C44 40 96 30 114 58 C132 24 196 30 198 70 C240 68 248 118 214 126 C190 140 80 140 50 124 Z" fill="#ffffff" stroke="#d9ecf7" stroke-width="6" opacity="0.85"/>')
svg("bg_balloon", 90, 90,
    '<ellipse cx="45" cy="34" rx="26" ry="30" fill="#ffb3c7" stroke="#e88aa5" stroke-width="4"/>'
    '<path d="M40 30 q-6 -14 6 -18" stroke="#ffffff" stroke-width="4" fill="none" opacity="0.8"/>'
    '<path d="M45 64 q-8 10 2 16 q6 6 -2 10" stroke="#c9a08a" stroke-width="2" fill="none"/>')
svg("bg_bird", 90, 90, '<path d="M10 50 Q28 30 45 50 Q62 30 80 50" stroke="#7a8aa8" stroke-width="6" fill="none" stroke-linecap="round"/>')
svg("bg_kite", 90, 90,
    '<path d="M45 6 L74 38 L45 70 L16 38 Z" fill="#ffe08a" stroke="#e0b040" stroke-width="4"/><path d="M45 6 V70 M16 38 H74" stroke="#e0b040" stroke-width="3"/>'
    '<path d="M45 70 q8 6 0 10 q-8 4 0 10" stroke="#c9a08a" stroke-width="2" fill="none"/>')
svg("bg_star", 90, 90, f'<path d="{star(45, 46, 34, 15)}" fill="#fff7c2" stroke="#f0d070" stroke-width="4" stroke-linejoin="round" opacity="0.9"/>')
svg("garden", 1200, 240,
    '<path d="M0 90 Q150 40 300 80 Q450 30 600 76 Q750 34 900 78 Q1050 40 1200 84 L1200 240 L0 240 Z" fill="#8fd36a" stroke="#4a2a1a" stroke-width="6"/>'
    '<path d="M0 150 Q300 120 600 150 Q900 120 1200 150 L1200 240 L0 240 Z" fill="#74bf52"/>' +
    ''.join(f'<circle cx="{x}" cy="{y}" r="9" fill="{c}" stroke="#4a2a1a" stroke-width="3"/><circle cx="{x}" cy="{y}" r="3" fill="#ffd34d"/>'
            for x, y, c in ((120, 110, "#ffffff"), (260, 130, "#ffb3c7"), (420, 104, "#ffffff"), (560, 128, "#ffe08a"),
                            (700, 108, "#ffb3c7"), (860, 130, "#ffffff"), (1010, 110, "#ffe08a"), (1120, 134, "#ffb3c7"))))
svg("side_wall", 200, 600,
    '<rect width="200" height="600" fill="#fbe3c4"/>' +
    ''.join(f'<rect x="{x}" y="0" width="22" height="600" fill="#f6cfa3"/>' for x in (20, 90, 160)) +
    ''.join(f'<path d="M{55 + (i % 2) * 70} {40 + i * 75} l8 -10 l8 10 l-8 10 z" fill="#ffffff" opacity="0.8"/>' for i in range(8)) +
    '<rect x="186" width="14" height="600" fill="#c98a5a"/>')
