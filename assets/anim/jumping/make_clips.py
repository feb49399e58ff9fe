#!/usr/bin/env python3
"""Writes Jumping Kitty's clips and controllers (run after editing; rewrites every file here)."""
import os

HERE = os.path.dirname(os.path.abspath(__file__))
ART = "art/jumping/"


def key(t, v):
    return f'<key t="{t:g}" v="{v}"/>'


def track(path, prop, keys):
    ks = " ".join(key(t, v) for t, v in keys)
    return f'  <track path="{path}" property="{prop}">\n    {ks}\n  </track>\n'


def clip(name, length, loop, tracks, cut=False):
    body = "".join(tracks)
    cut = ' cut="true"' if cut else ""
    with open(os.path.join(HERE, name + ".xml"), "w") as f:
        f.write(f'<clip name="{name}" length="{length:g}" loop="{"true" if loop else "false"}"{cut}>\n{body}</clip>\n')


def controller(name, params, states, transitions, crossfade=0):
    lines = [f'<controller crossfade="{crossfade:g}">' if crossfade else "<controller>"]
    for p, typ, default in params:
        d = f' default="{default}"' if default is not None else ""
        lines.append(f'  <param name="{p}" type="{typ}"{d}/>')
    for i, (state, c) in enumerate(states):
        default = ' default="true"' if i == 0 else ""
        lines.append(f'  <state name="{state}" clip="{c}"{default}/>')
    for frm, to, cond in transitions:
        if cond == "exit":
            lines.append(f'  <transition from="{frm}" to="{to}" exit="true"/>')
        else:
            lines.append(f'  <transition from="{frm}" to="{to}">{cond}</transition>')
    lines.append("</controller>")
    with open(os.path.join(HERE, name + ".controller.xml"), "w") as f:
        f.write("\n".join(lines) + "\n")


def loop_controller(name, c):
    controller(name, [], [("loop", c)], [])


# The jumping cat: stretched going up (squashed for a moment after each bounce), legs out coming down.
# The bounce's squash is an impact and starts at once; the turn to falling fades in.
clip("cat_gore", 0.6, False, [
    track("", "sprite", [(0, ART + "cat_up")]),
    track("", "scale", [(0, "1.18 0.82"), (0.12, "0.92 1.08"), (0.25, "1 1")]),
], cut=True)
clip("cat_dole", 0.3, False, [
    track("", "sprite", [(0, ART + "cat_down")]),
    track("", "scale", [(0, "1 1")]),
])
controller("cat", [("Brzina", "float", 0)], [("gore", "cat_gore"), ("dole", "cat_dole")], [
    ("any", "dole", '<when param="Brzina" op="lt" value="0"/>'),
    ("any", "gore", '<when param="Brzina" op="gt" value="0"/>'),
], crossfade=0.12)

clip("spin_loop", 0.16, True, [track("", "scale", [(0, "1 1"), (0.08, "0.55 1"), (0.16, "1 1")])])
loop_controller("spin", "spin_loop")
clip("flame_loop", 0.12, True, [track("", "scale", [(0, "1 1"), (0.06, "0.96 1.07"), (0.12, "1 1")])])
loop_controller("flame", "flame_loop")
clip("pulse_loop", 0.8, True, [track("", "scale", [(0, "1 1"), (0.4, "1.08 1.08"), (0.8, "1 1")])])
loop_controller("pulse", "pulse_loop")
clip("bob_loop", 1.2, True, [track("Slika", "position", [(0, "0 0 0"), (0.6, "0 0.09 0"), (1.2, "0 0 0")])])
loop_controller("bob", "bob_loop")

# Springs and trampolines jump open when landed on ("Skocio").
for name, art, lo, hi in (("spring", "spring", "1 1", "1 1.6"), ("trampoline", "trampoline", "1 1", "1.08 0.7")):
    clip(name + "_idle", 0.1, False, [
        track("Slika", "sprite", [(0, ART + art)]),
        track("Slika", "scale", [(0, "1 1")]),
    ])
    clip(name + "_skok", 0.35, False, [
        track("Slika", "sprite", [(0, ART + art + "_open")]),
        track("Slika", "scale", [(0, lo), (0.08, hi), (0.35, "1 1")]),
    ])
    controller(name, [("Skocio", "trigger", None)], [("idle", name + "_idle"), ("skok", name + "_skok")], [
        ("any", "skok", '<when param="Skocio"/>'),
        ("skok", "idle", "exit"),
    ])

clip("monster_loop", 1.4, True, [
    track("Monster", "position", [(0, "0 0"), (0.7, "0 0.14"), (1.4, "0 0")]),
    track("Monster/Slika", "rotation", [(0, "0 0 -6"), (0.7, "0 0 6"), (1.4, "0 0 -6")]),
])
loop_controller("monster", "monster_loop")

# False platforms break ("Pukni"): the body goes at once, the pieces tip over and fade.
BREAK = [
    track("PlatformaLazna", "active", [(0, "0")]),
    track("Slika", "sprite", [(0, ART + "platform_false_broken")]),
    track("Slika", "rotation", [(0, "0 0 0"), (0.7, "0 0 -28")]),
    track("Slika", "scale", [(0, "1 1"), (0.7, "0.85 0.85")]),
    track("Slika", "color", [(0, "1 1 1 1"), (0.5, "1 1 1 0.8"), (0.7, "1 1 1 0")]),
]
WHOLE = [
    track("PlatformaLazna", "active", [(0, "1")]),
    track("Slika", "sprite", [(0, ART + "platform_false")]),
    track("Slika", "rotation", [(0, "0 0 0")]),
    track("Slika", "scale", [(0, "1 1")]),
    track("Slika", "color", [(0, "1 1 1 1")]),
]
clip("false_whole", 0.1, False, WHOLE)
clip("false_break", 0.7, False, BREAK)
controller("false", [("Pukni", "trigger", None)], [("whole", "false_whole"), ("break", "false_break")],
           [("any", "break", '<when param="Pukni"/>')])
SWAY = [(0, "0"), (1, "2"), (2, "0"), (3, "-2"), (4, "0")]
clip("false_moving_whole", 4, True, WHOLE + [track("PlatformaLazna", "position", SWAY), track("Slika", "position", SWAY)])
controller("false_moving", [("Pukni", "trigger", None)], [("whole", "false_moving_whole"), ("break", "false_break")],
           [("any", "break", '<when param="Pukni"/>')])

clip("sideways_loop", 3, True, [track("PlatformaDeteLevo", "position",
                                      [(0, "0"), (0.75, "1"), (1.5, "0"), (2.25, "-1"), (3, "0")])])
loop_controller("sideways", "sideways_loop")
clip("sideways_wide_loop", 4, True, [track("PlatformaDeteLevo", "position", SWAY)])
loop_controller("sideways_wide", "sideways_wide_loop")
clip("updown_loop", 2.4, True, [track("PlatformaDeteGore", "position",
                                      [(0, "0 0"), (0.6, "0 0.6"), (1.2, "0 0"), (1.8, "0 -0.6"), (2.4, "0 0")])])
loop_controller("updown", "updown_loop")

# Disappearing platforms ("UgasiSe"): a quick fade and squash; the script hides them at the end.
clip("fading_idle", 0.1, False, [
    track("PlatformaDeteNestaje/Slika", "color", [(0, "1 1 1 1")]),
    track("PlatformaDeteNestaje/Slika", "scale", [(0, "1 1")]),
])
clip("fading_vanish", 0.45, False, [
    track("PlatformaDeteNestaje/Slika", "color", [(0, "1 1 1 1"), (0.45, "1 1 1 0")]),
    track("PlatformaDeteNestaje/Slika", "scale", [(0, "1 1"), (0.45, "1.25 0.5")]),
])
controller("fading", [("UgasiSe", "trigger", None)], [("idle", "fading_idle"), ("vanish", "fading_vanish")],
           [("any", "vanish", '<when param="UgasiSe"/>')])
