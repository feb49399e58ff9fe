"""The drawing helpers every draw script shares: the SVG wrapper, writing a file
next to its script, the house's dark-brown outline stroke and a star path.

Each script imports it from its parent folder:

    sys.path.insert(0, os.path.dirname(HERE))
    from svg_helpers import OUT, svg, saver, st, star
"""
import math
import os

OUT = "#4a2a1a"


def svg(w, h, body, defs=""):
    d = f"<defs>{defs}</defs>" if defs else ""
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" '
            f'viewBox="0 0 {w} {h}">{d}{body}</svg>\n')


def saver(here, ext=""):
    """A save(rel, text) writing `rel` + `ext` under `here`, making folders as needed."""
    def save(rel, text):
        path = os.path.join(here, rel + ext)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w") as f:
            f.write(text)
    return save


def st(color=OUT, w=5):
    return f'stroke="{color}" stroke-width="{w}" stroke-linecap="round" stroke-linejoin="round"'


def star(cx, cy, r1, r2, n=5, rot=-90):
    pts = []
    for i in range(2 * n):
        r = r1 if i % 2 == 0 else r2
        a = math.radians(rot + i * 180 / n)
        pts.append(f"{cx + r * math.cos(a):.1f},{cy + r * math.sin(a):.1f}")
    return "M" + " L".join(pts) + " Z"
