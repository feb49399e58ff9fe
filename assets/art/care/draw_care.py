#!/usr/bin/env python3
"""Draws the care rooms' props: seventeen foods (one a chili), plate,
sponge, foam, hand shower, water drop, bubbles, splash, tap and tub, the potion
bottle's label badge, and the dress-up room's mirror anchors.

Every drawing has the house's dark-brown outline and flat cartoon colours.
Run it from anywhere: it writes next to itself.
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.dirname(HERE))
from svg_helpers import OUT, svg, saver, st  # noqa: E402

save = saver(HERE, ".svg")


def shine(x, y, rx=8, ry=5):
    return f'<ellipse cx="{x}" cy="{y}" rx="{rx}" ry="{ry}" fill="#ffffff" opacity="0.7"/>'


FOODS = {
    "fish": svg(120, 100,
        f'<path d="M14,50 C30,18 76,16 92,50 C76,84 30,82 14,50 Z" fill="#5aa9e6" {st()}/>'
        f'<path d="M90,50 L114,28 V72 Z" fill="#4a93d0" {st()}/>'
        '<circle cx="34" cy="44" r="6" fill="#fff"/><circle cx="34" cy="44" r="3" fill="#4a2a1a"/>'
        f'<path d="M52,34 Q60,50 52,66 M64,34 Q72,50 64,66" fill="none" {st("#3d86c4", 4)}/>'),
    "milk": svg(120, 100,
        f'<path d="M30,40 H90 L84,92 H36 Z" fill="#ffffff" {st()}/>'
        f'<path d="M34,52 H86 L84,66 H36 Z" fill="#7ec8f0"/>'
        f'<ellipse cx="60" cy="40" rx="30" ry="9" fill="#fffdf5" {st()}/>'
        '<ellipse cx="60" cy="40" rx="24" ry="5" fill="#f4f0e6"/>' + shine(46, 76, 5, 10)),
    "cheese": svg(120, 100,
        f'<path d="M12,74 L100,28 L110,74 Z" fill="#ffd23f" {st()}/>'
        f'<path d="M12,74 H110 V88 H12 Z" fill="#f5b82e" {st()}/>'
        '<circle cx="70" cy="60" r="7" fill="#e9a620"/><circle cx="92" cy="50" r="5" fill="#e9a620"/>'
        '<circle cx="44" cy="81" r="4" fill="#d99518"/><circle cx="84" cy="82" r="3" fill="#d99518"/>'),
    "drumstick": svg(120, 100,
        f'<path d="M70,30 C98,14 114,46 96,64 C84,76 62,72 54,60 Z" fill="#c9742c" {st()}/>'
        f'<path d="M58,58 L30,78" fill="none" {st(w=12)}/><path d="M58,58 L30,78" fill="none" {st("#fff5e6", 7)}/>'
        f'<circle cx="24" cy="76" r="8" fill="#fff5e6" {st(w=4)}/><circle cx="30" cy="86" r="7" fill="#fff5e6" {st(w=4)}/>'
        + shine(84, 36, 9, 5)),
    "sausage": svg(120, 100,
        f'<path d="M16,60 C16,30 104,30 104,60 C104,76 16,76 16,60 Z" fill="#c8553d" {st()}/>'
        f'<path d="M34,46 L42,54 M56,44 L64,52 M78,46 L86,54" fill="none" {st("#8e3324", 3)}/>'
        + shine(60, 42, 22, 4)),
    "shrimp": svg(120, 100,
        f'<path d="M30,30 C70,10 104,40 92,70 C84,88 56,86 50,70 C64,70 74,60 70,48 C62,36 46,40 36,46 Z" fill="#ff9a76" {st()}/>'
        f'<path d="M60,28 Q64,40 58,48 M78,34 Q80,48 72,56 M88,50 Q86,62 76,68" fill="none" {st("#e0704c", 3)}/>'
        f'<path d="M50,70 L34,84 L52,86 Z" fill="#ff7a52" {st(w=4)}/>'
        '<circle cx="36" cy="36" r="3" fill="#4a2a1a"/>'),
    "chili": svg(120, 100,
        f'<path d="M26,36 C44,30 70,34 90,52 C104,66 108,84 100,90 C86,76 62,64 38,58 C22,54 16,40 26,36 Z" fill="#e8291c" {st()}/>'
        f'<path d="M24,38 C16,30 18,20 28,16" fill="none" {st("#3f8f2f", 6)}/>'
        f'<path d="M20,40 C22,30 34,28 38,36 C32,42 24,44 20,40 Z" fill="#57b846" {st(w=4)}/>'
        + shine(56, 44, 14, 4)),
    "tuna": svg(120, 100,
        f'<ellipse cx="60" cy="72" rx="44" ry="16" fill="#b8c4cc" {st()}/>'
        f'<path d="M16,50 V72 A44,16 0 0 0 104,72 V50" fill="#cfd8de" {st()}/>'
        '<path d="M16,58 H104 V66 H16 Z" fill="#3e7cc0"/>'
        f'<ellipse cx="60" cy="50" rx="44" ry="16" fill="#f0a07a" {st()}/>'
        '<path d="M36,48 Q50,40 62,50 Q74,58 86,46" fill="none" stroke="#d9835c" stroke-width="4"/>'),
    "cupcake": svg(120, 100,
        f'<path d="M30,56 H90 L82,94 H38 Z" fill="#5ab0e6" {st()}/>'
        '<path d="M44,58 L48,92 M60,58 V92 M76,58 L72,92" stroke="#3d86c4" stroke-width="4"/>'
        f'<path d="M24,58 C20,40 40,34 46,36 C50,20 72,18 78,34 C92,32 100,48 96,58 Z" fill="#ffb3cf" {st()}/>'
        f'<circle cx="62" cy="18" r="8" fill="#e8291c" {st(w=4)}/>'
        '<circle cx="44" cy="46" r="3" fill="#ffe066"/><circle cx="70" cy="42" r="3" fill="#7ee0a0"/><circle cx="82" cy="50" r="3" fill="#fff"/>'),
    "donut": svg(120, 100,
        f'<ellipse cx="60" cy="56" rx="46" ry="34" fill="#d9954a" {st()}/>'
        f'<path d="M18,52 C20,26 100,24 102,52 C98,64 88,58 80,66 C70,60 52,70 42,62 C32,66 22,62 18,52 Z" fill="#ff8fb8" {st(w=4)}/>'
        f'<ellipse cx="60" cy="52" rx="14" ry="9" fill="#f6e7d4" {st(w=4)}/>'
        '<path d="M36,38 l6,-3 M74,36 l6,3 M50,30 l4,4 M86,48 l5,-2 M32,50 l4,3" stroke="#fff" stroke-width="4" stroke-linecap="round"/>'),
    "egg": svg(120, 100,
        f'<path d="M14,56 C10,30 44,24 56,34 C70,18 110,26 106,56 C104,84 60,90 40,82 C20,78 16,68 14,56 Z" fill="#ffffff" {st()}/>'
        f'<circle cx="58" cy="54" r="18" fill="#ffc21f" {st(w=4)}/>' + shine(52, 48, 6, 4)),
    "cookie": svg(120, 100,
        f'<circle cx="60" cy="52" r="40" fill="#e0a458" {st()}/>'
        '<circle cx="44" cy="38" r="6" fill="#5a341e"/><circle cx="72" cy="34" r="5" fill="#5a341e"/>'
        '<circle cx="58" cy="56" r="6" fill="#5a341e"/><circle cx="80" cy="64" r="5" fill="#5a341e"/>'
        '<circle cx="40" cy="70" r="5" fill="#5a341e"/>'),
    "steak": svg(120, 100,
        f'<path d="M20,50 C20,24 60,18 86,26 C108,34 110,64 92,76 C70,90 26,84 20,50 Z" fill="#b5402d" {st()}/>'
        f'<path d="M32,52 C34,36 62,30 80,36" fill="none" {st("#fbe3d3", 5)}/>'
        '<path d="M40,66 L78,48 M50,74 L88,58" stroke="#7e2a1c" stroke-width="4" stroke-linecap="round"/>'),
    "icecream": svg(120, 100,
        f'<path d="M40,50 L60,96 L80,50 Z" fill="#e8b266" {st()}/>'
        '<path d="M48,60 L72,60 M52,72 L68,72" stroke="#c98f40" stroke-width="3"/>'
        f'<circle cx="48" cy="42" r="16" fill="#fff3c4" {st()}/><circle cx="72" cy="42" r="16" fill="#ffb3cf" {st()}/>'
        f'<circle cx="60" cy="24" r="16" fill="#8fd6a8" {st()}/>' + shine(54, 18, 5, 3)),
    "sushi": svg(120, 100,
        f'<path d="M18,60 C18,44 102,44 102,60 V74 C102,88 18,88 18,74 Z" fill="#ffffff" {st()}/>'
        f'<path d="M14,52 C20,30 100,30 106,52 C100,62 20,62 14,52 Z" fill="#ff8a5c" {st()}/>'
        '<path d="M36,44 L44,52 M56,40 L64,50 M78,42 L84,52" stroke="#fff2e8" stroke-width="4" stroke-linecap="round"/>'
        f'<path d="M52,58 H68 V86 H52 Z" fill="#2f4a3a" {st(w=3)}/>'),
    "croissant": svg(120, 100,
        f'<path d="M10,70 C14,40 40,26 60,26 C80,26 106,40 110,70 C96,64 86,62 80,68 C72,58 48,58 40,68 C34,62 24,64 10,70 Z" fill="#f0b457" {st()}/>'
        '<path d="M40,68 C42,46 50,34 60,28 M80,68 C78,46 70,34 60,28" fill="none" stroke="#c98a2e" stroke-width="4"/>'
        + shine(60, 38, 8, 3)),
}

for name, text in FOODS.items():
    save("food_" + name, text)

save("plate", svg(160, 70,
    f'<ellipse cx="80" cy="38" rx="74" ry="26" fill="#ffffff" {st()}/>'
    '<ellipse cx="80" cy="36" rx="50" ry="14" fill="#e9f3f8"/>'
    '<path d="M20,44 Q80,70 140,44" fill="none" stroke="#7ec8f0" stroke-width="5"/>'))

# The little serving tray the kitchen's plates stand on, in front of the cat.
save("tray", svg(600, 60,
    f'<rect x="6" y="14" width="588" height="34" rx="14" fill="#c98b5a" {st()}/>'
    '<rect x="24" y="20" width="552" height="8" rx="4" fill="#e2a56b"/>'
    f'<rect x="40" y="44" width="30" height="12" rx="4" fill="#a86c3f" {st(w=4)}/>'
    f'<rect x="530" y="44" width="30" height="12" rx="4" fill="#a86c3f" {st(w=4)}/>'))

# Bathroom
save("sponge", svg(140, 100,
    f'<path d="M14,30 C14,16 126,16 126,30 V76 C126,90 14,90 14,76 Z" fill="#ffd23f" {st()}/>'
    f'<path d="M14,30 C14,16 126,16 126,30 V44 C126,50 14,50 14,44 Z" fill="#5cc26b" {st(w=4)}/>'
    '<circle cx="40" cy="62" r="6" fill="#e9b820"/><circle cx="70" cy="70" r="5" fill="#e9b820"/>'
    '<circle cx="98" cy="60" r="7" fill="#e9b820"/><circle cx="84" cy="78" r="3" fill="#e9b820"/>'))
save("foam", svg(100, 100,
    f'<circle cx="50" cy="56" r="30" fill="#ffffff" {st("#b9d8ea", 3)}/>'
    f'<circle cx="30" cy="40" r="20" fill="#ffffff" {st("#b9d8ea", 3)}/>'
    f'<circle cx="70" cy="38" r="22" fill="#ffffff" {st("#b9d8ea", 3)}/>'
    '<circle cx="50" cy="50" r="26" fill="#ffffff"/>'
    '<circle cx="36" cy="34" r="5" fill="#e4f3fb"/><circle cx="64" cy="56" r="7" fill="#e4f3fb"/>'))
save("shower", svg(120, 220,
    f'<path d="M50,90 C50,150 52,180 60,214" fill="none" {st(w=20)}/>'
    f'<path d="M50,90 C50,150 52,180 60,214" fill="none" {st("#dfe7ee", 12)}/>'
    f'<path d="M20,12 C20,4 100,4 100,12 L86,90 H34 Z" fill="#cfd8de" {st()}/>'
    f'<ellipse cx="60" cy="12" rx="40" ry="9" fill="#9fb2bf" {st(w=4)}/>'
    '<circle cx="44" cy="12" r="2.5" fill="#4a6070"/><circle cx="60" cy="14" r="2.5" fill="#4a6070"/>'
    '<circle cx="76" cy="12" r="2.5" fill="#4a6070"/><circle cx="52" cy="9" r="2" fill="#4a6070"/>'
    '<circle cx="68" cy="9" r="2" fill="#4a6070"/>' + shine(42, 50, 5, 18)))
save("drop", svg(40, 40, '<path d="M20,3 C26,14 34,22 34,28 A14,12 0 0 1 6,28 C6,22 14,14 20,3 Z" fill="#6ec6ff" stroke="#3a9ad9" stroke-width="2"/>'
    '<ellipse cx="15" cy="26" rx="3" ry="5" fill="#ffffff" opacity="0.8"/>'))
save("bubble", svg(60, 60, '<circle cx="30" cy="30" r="26" fill="#d9f2ff" fill-opacity="0.45" stroke="#7ec8f0" stroke-width="3"/>'
    '<path d="M16,22 A16,16 0 0 1 28,12" fill="none" stroke="#ffffff" stroke-width="4" stroke-linecap="round"/>'))
save("splash", svg(120, 80,
    '<path d="M60,76 C40,76 20,70 12,60 C26,62 30,54 24,40 C38,50 44,46 44,24 C54,40 60,40 62,14 C68,40 74,42 80,24 C82,46 88,50 100,40 C94,56 98,62 110,60 C100,70 80,76 60,76 Z" '
    'fill="#8fd6ff" stroke="#3a9ad9" stroke-width="3" stroke-linejoin="round"/>'
    '<circle cx="30" cy="20" r="5" fill="#8fd6ff"/><circle cx="92" cy="14" r="4" fill="#8fd6ff"/>'))
save("tap", svg(160, 120,
    f'<path d="M10,40 H100 C130,40 140,60 140,90 H116 C116,72 110,64 98,64 H10 Z" fill="#cfd8de" {st()}/>'
    f'<path d="M46,40 V20" fill="none" {st(w=10)}/><path d="M46,40 V20" fill="none" {st("#cfd8de", 5)}/>'
    f'<path d="M22,14 H70" fill="none" {st(w=14)}/><path d="M22,14 H70" fill="none" {st("#e8291c", 8)}/>'
    '<ellipse cx="128" cy="92" rx="12" ry="4" fill="#9fb2bf"/>' + shine(60, 48, 22, 3)))
save("tub", svg(700, 300,
    f'<path d="M20,60 H680 C680,200 600,260 350,260 C100,260 20,200 20,60 Z" fill="#ffffff" {st(w=8)}/>'
    '<path d="M40,90 H660" stroke="#d4ecf7" stroke-width="10"/>'
    f'<path d="M10,46 H690 V66 H10 Z" fill="#f3f8fb" {st(w=8)}/>'
    f'<path d="M140,250 L120,292 M560,250 L580,292" fill="none" {st(w=14)}/>'
    f'<path d="M140,250 L120,292 M560,250 L580,292" fill="none" {st("#ffd23f", 7)}/>'))
save("tile_hint", svg(100, 100, f'<circle cx="50" cy="50" r="42" fill="#fff6b0" fill-opacity="0.6" {st("#ffb000", 5)}/>'))

# Dress-up
save("mirror", svg(300, 420,
    f'<ellipse cx="150" cy="200" rx="130" ry="180" fill="#f6d36b" {st(w=8)}/>'
    f'<ellipse cx="150" cy="200" rx="108" ry="158" fill="#cfeaf7" {st(w=5)}/>'
    '<path d="M90,110 L130,70 M100,150 L170,80" stroke="#ffffff" stroke-width="10" stroke-linecap="round" opacity="0.8"/>'
    f'<path d="M110,380 H190 L200,414 H100 Z" fill="#c98f5a" {st(w=6)}/>'))
save("star_bulb", svg(60, 60, '<circle cx="30" cy="30" r="16" fill="#fff6b0" stroke="#ffb000" stroke-width="4"/>'
    '<circle cx="24" cy="24" r="5" fill="#ffffff"/>'))
save("potion_badge", svg(60, 60, '<circle cx="30" cy="30" r="26" fill="#fff5e6" stroke="#8a3fb8" stroke-width="5"/>'))


def button(fill, icon):
    return svg(128, 128,
        '<circle cx="64" cy="66" r="54" fill="#000" opacity="0.18"/>'
        f'<circle cx="64" cy="62" r="54" fill="{fill}" stroke="#4a2a1a" stroke-width="5"/>'
        '<path d="M22,52 A44,44 0 0 1 106,52 Q64,38 22,52 Z" fill="#ffffff" opacity="0.25"/>'
        f'<g transform="translate(64,64)">{icon}</g>')


save("NaocareDuggme", button("#8ecae6",
    '<circle cx="-18" cy="2" r="15" fill="#ffffff" stroke="#4a2a1a" stroke-width="5"/>'
    '<circle cx="18" cy="2" r="15" fill="#ffffff" stroke="#4a2a1a" stroke-width="5"/>'
    '<path d="M-3,0 Q0,-5 3,0 M-33,-2 L-40,-10 M33,-2 L40,-10" fill="none" stroke="#4a2a1a" stroke-width="5" stroke-linecap="round"/>'
    '<path d="M-24,-4 L-16,-8 M12,-4 L20,-8" stroke="#8ecae6" stroke-width="4" stroke-linecap="round"/>'))
save("SkinDuggme", button("#f4a6c8",
    '<path d="M-16,-28 L-34,-16 L-26,0 L-18,-4 V28 H18 V-4 L26,0 L34,-16 L16,-28 Q0,-16 -16,-28 Z" '
    'fill="#ffffff" stroke="#4a2a1a" stroke-width="5" stroke-linejoin="round"/>'
    '<circle cx="0" cy="8" r="6" fill="#ef476f"/>'))
save("halo", svg(400, 400,
    '<circle cx="200" cy="200" r="190" fill="#ffffff" opacity="0.35"/>'
    '<circle cx="200" cy="200" r="150" fill="#ffffff" opacity="0.35"/>'
    '<circle cx="200" cy="200" r="110" fill="#ffffff" opacity="0.4"/>'))
