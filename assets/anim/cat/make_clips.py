#!/usr/bin/env python3
"""Writes the cat's clips (one per animation number) and cat.controller.xml.

Every clip keys every animated property of the rig: what a clip does not move is
held at its rest value, so nothing a reaction bent stays bent in the next one.
Paths are from "MackaCela" (the object with the Animator); the rig is cat_rig.cpp.
"""
import os

HERE = os.path.dirname(os.path.abspath(__file__))
ART = "art/cat/"

REST = {}          # (path, property) -> value
BLEND_ONLY = set()  # driven by the controller's blend layers, never by a state clip


def rest(path, prop, v, blend=False):
    REST[(path, prop)] = v
    if blend:
        BLEND_ONLY.add((path, prop))


R, H = "Rig", "Rig/Glava"
rest(R, "position", (0, 0, 0))
rest(R, "rotation", (0, 0, 0))
rest(R, "scale", (1, 1, 1))
rest(R + "/Rep", "rotation", (0, 0, 0))
rest(R + "/Rep", "scale", (1, 1, 1))
for side, x in (("L", -0.3), ("R", 0.3)):
    rest(f"{R}/Noga{side}", "position", (x, 0.2, 0.02))
    rest(f"{R}/Noga{side}", "rotation", (0, 0, 0))
    rest(f"{R}/Noga{side}", "scale", (1, 1, 1))
rest(R + "/Telo", "scale", (1, 1, 1))
rest(R + "/Telo", "rotation", (0, 0, 0))
rest(R + "/RukaL", "position", (-0.5, 1.12, -0.03))
rest(R + "/RukaR", "position", (0.5, 1.12, -0.03))
rest(R + "/RukaL", "rotation", (0, 0, 8))
rest(R + "/RukaR", "rotation", (0, 0, -8))
rest(H, "position", (0, 1.3, -0.05))
rest(H, "rotation", (0, 0, 0))
rest(H, "scale", (1, 1, 1))
rest(H + "/UhoL", "rotation", (0, 0, 14))
rest(H + "/UhoR", "rotation", (0, 0, -14))
for side in "LR":
    rest(f"{H}/Oko{side}", "sprite", ART + "eye_open.svg")
    rest(f"{H}/Oko{side}", "scale", (1, 1, 1))
    rest(f"{H}/Oko{side}/Zenica", "position", (0.02, -0.02, -0.01))
    rest(f"{H}/Oko{side}/Zenica", "active", 1)
    rest(f"{H}/Oko{side}/Kapak", "sprite", ART + "lid_none.svg")
rest(H + "/ObrvaL", "position", (-0.36, 1.14, -0.01))
rest(H + "/ObrvaR", "position", (0.36, 1.14, -0.01))
rest(H + "/ObrvaL", "rotation", (0, 0, 8))
rest(H + "/ObrvaR", "rotation", (0, 0, -8))
rest(H + "/Usta", "sprite", ART + "mouth_closed.svg")
rest(H + "/Usta", "scale", (1, 1, 1))
rest(H + "/Obrazi", "color", (1, 1, 1, 0.5))
rest(H + "/Brkovi", "rotation", (0, 0, 0))
rest(H + "/UstaHrana", "active", 0)
rest(H + "/UstaPrica", "active", 0)
rest(H + "/UstaHrana/Otvor", "scale", (0, 0, 1), blend=True)
# The toys lie on the floor beside the rig, hidden outside their reactions.
for toy in ("Klupko", "Misic"):
    rest(toy, "active", 0)
    rest(toy, "position", (0, -0.15, -0.06))
    rest(toy, "rotation", (0, 0, 0))
    rest(toy, "scale", (1, 1, 1))
rest(H + "/UstaPrica/Otvor", "scale", (1, 0, 1), blend=True)


class Clip:
    def __init__(self, name, length, loop=False):
        self.name, self.length, self.loop = name, length, loop
        self.tracks = {}

    def keys(self, path, prop, pairs):
        self.tracks.setdefault((path, prop), []).extend(pairs)
        return self

    # --- helpers in the rig's own terms
    def rot(self, path, pairs):
        return self.keys(path, "rotation", [(t, (0, 0, a)) for t, a in pairs])

    def pos(self, path, pairs):
        return self.keys(path, "position", pairs)

    def offset(self, path, pairs):
        """Positions as offsets from the rest position."""
        bx, by, bz = REST[(path, "position")]
        return self.keys(path, "position", [(t, (bx + d[0], by + d[1], bz)) for t, d in pairs])

    def scale(self, path, pairs):
        return self.keys(path, "scale", [(t, (s[0], s[1], 1) if isinstance(s, tuple) else (s, s, 1))
                                          for t, s in pairs])

    def arms(self, pairs):
        """(t, left, right) rotations in degrees; + turns the left paw in, - the right paw in."""
        self.rot(R + "/RukaL", [(t, a) for t, a, _ in pairs])
        return self.rot(R + "/RukaR", [(t, b) for t, _, b in pairs])

    def ears(self, pairs):
        """(t, droop): 0 = up, + = folded out and down, - = pricked together."""
        self.rot(H + "/UhoL", [(t, 14 + d) for t, d in pairs])
        return self.rot(H + "/UhoR", [(t, -14 - d) for t, d in pairs])

    def brows(self, pairs):
        """(t, lift, innerUp): lift in units, innerUp degrees (sad +, angry -)."""
        self.offset(H + "/ObrvaL", [(t, (0, l)) for t, l, _ in pairs])
        self.offset(H + "/ObrvaR", [(t, (0, l)) for t, l, _ in pairs])
        self.rot(H + "/ObrvaL", [(t, 8 + a) for t, _, a in pairs])
        return self.rot(H + "/ObrvaR", [(t, -8 - a) for t, _, a in pairs])

    def eyes(self, pairs):
        """(t, expression) or (t, (left, right)) with expressions as in EYES."""
        for t, e in pairs:
            left, right = e if isinstance(e, tuple) else (e, e)
            for side, ex in (("L", left), ("R", right)):
                sprite, lid, pupil, s = EYES[ex]
                sprite = sprite.replace("%", side.lower())
                lid = lid.replace("%", side.lower())
                p = f"{H}/Oko{side}"
                self.keys(p, "sprite", [(t, ART + sprite + ".svg")])
                self.keys(p + "/Kapak", "sprite", [(t, ART + lid + ".svg")])
                self.keys(p + "/Zenica", "active", [(t, pupil)])
                self.keys(p, "scale", [(t, (s, s, 1))])
        return self

    def look(self, pairs):
        for side in "LR":
            self.offset(f"{H}/Oko{side}/Zenica", pairs)
        return self

    def mouth(self, pairs):
        return self.keys(H + "/Usta", "sprite", [(t, ART + m + ".svg") for t, m in pairs])

    def blush(self, pairs):
        return self.keys(H + "/Obrazi", "color", [(t, (1, 1, 1, a)) for t, a in pairs])

    def blink(self, t, base="open"):
        return self.eyes([(t, "closed"), (t + 0.12, base)])


# expression -> (eye sprite, lid sprite, pupil shown, eye scale); % = l or r
EYES = {
    "open": ("eye_open", "lid_none", 1, 1.0),
    "wide": ("eye_open", "lid_none", 1, 1.14),
    "half": ("eye_open", "lid_half", 1, 1.0),
    "sleepy": ("eye_open", "lid_sleepy", 1, 1.0),
    "sad": ("eye_open", "lid_sad_%", 1, 1.06),
    "angry": ("eye_open", "lid_angry_%", 1, 1.0),
    "closed": ("eye_closed", "lid_none", 0, 1.0),
    "happy": ("eye_happy", "lid_none", 0, 1.0),
    "squint": ("eye_squint_%", "lid_none", 0, 1.0),
}

CLIPS = {}  # animation number -> Clip


def clip(n, name, length, loop=False):
    c = Clip(name, length, loop)
    CLIPS[n] = c
    return c


def breathe(c, period, depth=0.025, start=0.0, torso=1.0):
    """Body rises and falls, the head riding on it."""
    t, keys, head = start, [], []
    while t < c.length - 1e-6:
        keys += [(t, (1, torso)), (t + period / 2, (1 + depth * 0.3, torso + depth))]
        head += [(t, (0, 0)), (t + period / 2, (0, depth * 1.4))]
        t += period
    keys.append((c.length, (1, torso)))
    head.append((c.length, (0, 0)))
    c.scale(R + "/Telo", keys)
    c.offset(H, head)


def wobble(length, step, a, b, end=0):
    """Alternating values a, b every `step` seconds, settling on `end`."""
    out, t, i = [], 0.0, 0
    while t < length - step:
        out.append((round(t, 3), a if i % 2 == 0 else b))
        t += step
        i += 1
    out.append((length, end))
    return out


# --------------------------------------------------------------------- 1 idle
c = clip(1, "cat_idle", 2.0, loop=True)
# Short: its length is also the wait before the cat listens again after a reaction.
breathe(c, 2.0)
c.eyes([(0, "open")]).blink(1.3)
c.look([(0, (0, 0)), (0.5, (0, 0)), (0.65, (0.03, 0)), (1.0, (0.03, 0)), (1.15, (0, 0)), (2.0, (0, 0))])
c.rot(R + "/Rep", [(0, 0), (0.5, 9), (1.0, 0), (1.5, -6), (2.0, 0)])
c.ears([(0, 0), (1.6, 0), (1.7, 10), (1.85, 0), (2.0, 0)])
c.rot(H, [(0, 0), (0.5, 2), (1.0, 0), (1.5, -2), (2.0, 0)])
c.rot(H + "/Brkovi", [(0, 0), (0.9, 0), (0.97, 3), (1.04, -2), (1.1, 0), (2.0, 0)])

# --------------------------------------------------------------------- 2 listening (one ear turned)
c = clip(2, "cat_listen", 2.0, loop=True)
breathe(c, 2.0, 0.015)
c.rot(H, [(0, 9), (1.0, 11), (2.0, 9)])
c.rot(H + "/UhoR", [(0, -40), (0.5, -48), (1.0, -40), (1.5, -48), (2.0, -40)])
c.ears([(0, -4)])
c.rot(H + "/UhoR", [])
c.eyes([(0, "wide")]).look([(0, (0.035, 0.02)), (2.0, (0.035, 0.02))])
c.brows([(0, 0.05, 8), (2.0, 0.05, 8)])
c.mouth([(0, "mouth_closed")])
# the turned ear overrides the general ear line for the right side
c.tracks[(H + "/UhoR", "rotation")] = [(0, (0, 0, -40)), (0.5, (0, 0, -50)), (1.0, (0, 0, -40)),
                                        (1.5, (0, 0, -50)), (2.0, (0, 0, -40))]

# --------------------------------------------------------------------- 3 listening to a recording (paw to ear)
c = clip(3, "cat_listen_record", 2.0, loop=True)
breathe(c, 2.0, 0.015)
c.rot(H, [(0, -8), (1.0, -10), (2.0, -8)])
c.arms([(0, 8, 160), (1.0, 8, 166), (2.0, 8, 160)])
c.offset(R + "/RukaR", [(0, (0, 0.05))])
c.ears([(0, -6)])
c.eyes([(0, "wide")]).blink(1.2, "wide").look([(0, (-0.03, 0.02))])
c.brows([(0, 0.06, 10)])
c.mouth([(0, "mouth_o")])
c.scale(H + "/Usta", [(0, 0.6)])

# --------------------------------------------------------------------- 5 bored
c = clip(5, "cat_bored", 3.0)
breathe(c, 1.5, 0.02)
c.eyes([(0, "half")]).look([(0, (0, 0)), (0.6, (0, 0.04)), (1.8, (-0.03, 0.04)), (3.0, (0, 0.04))])
c.rot(H, [(0, 0), (0.8, 14), (2.2, 14), (3.0, 10)])
c.arms([(0, 8, -8), (0.6, 20, -8), (1.2, -4, -8), (1.8, 20, -8), (3.0, 8, -8)])
c.brows([(0, 0, 0), (0.6, -0.02, 10), (3.0, -0.02, 10)])
c.mouth([(0, "mouth_closed"), (0.6, "mouth_grumpy"), (1.4, "mouth_o"), (1.9, "mouth_grumpy")])
c.rot(R + "/Rep", [(0, 0), (0.5, 25), (1.0, -10), (1.5, 25), (2.0, -10), (2.5, 25), (3.0, 0)])
c.ears([(0, 0), (0.8, 16), (3.0, 16)])

# --------------------------------------------------------------------- 6 stretch and yawn
c = clip(6, "cat_stretch", 2.6)
c.arms([(0, 8, -8), (0.5, -135, 135), (1.6, -142, 142), (2.1, 8, -8), (2.6, 8, -8)])
c.offset(R + "/RukaL", [(0, (0, 0)), (0.5, (0.02, 0.12)), (1.6, (0.02, 0.14)), (2.1, (0, 0))])
c.offset(R + "/RukaR", [(0, (0, 0)), (0.5, (-0.02, 0.12)), (1.6, (-0.02, 0.14)), (2.1, (0, 0))])
c.scale(R + "/Telo", [(0, 1), (0.5, (0.95, 1.1)), (1.6, (0.95, 1.12)), (2.1, 1), (2.6, 1)])
c.offset(H, [(0, (0, 0)), (0.5, (0, 0.14)), (1.6, (0, 0.16)), (2.1, (0, 0))])
c.rot(H, [(0, 0), (0.6, -6), (1.6, 6), (2.1, 0)])
c.eyes([(0, "sleepy"), (0.5, "closed"), (2.0, "happy"), (2.4, "open")])
c.mouth([(0, "mouth_closed"), (0.7, "mouth_o"), (1.8, "mouth_smile"), (2.4, "mouth_closed")])
c.scale(H + "/Usta", [(0, 1), (0.7, 1.0), (1.1, 1.6), (1.6, 1.5), (1.8, 1.0)])
c.ears([(0, 0), (0.6, -8), (1.6, -8), (2.1, 0)])
c.rot(R + "/Rep", [(0, 0), (0.6, 30), (1.6, 34), (2.2, 0)])

# --------------------------------------------------------------------- 7 lie down; 42 asleep
# Lying in the bed: the whole cat sinks into it (the bedroom's front rim hides the legs
# and the lower body), the paws crossed over the rim and the head laid on them, tilted.
LIE = {"sink": (0, -0.22), "torso": (1.04, 0.68), "head": (0, -0.6), "headRot": 16, "arms": (84, -84),
       "armL": (0.12, -0.66), "armR": (-0.12, -0.66), "legs": (1, 0.35), "tail": -72, "ears": 22}


def lying(c, t):
    c.offset(R, [(t, LIE["sink"])])
    c.scale(R + "/Telo", [(t, LIE["torso"])])
    c.offset(H, [(t, LIE["head"])])
    c.rot(H, [(t, LIE["headRot"])])
    c.arms([(t, *LIE["arms"])])
    c.offset(R + "/RukaL", [(t, LIE["armL"])])
    c.offset(R + "/RukaR", [(t, LIE["armR"])])
    c.scale(R + "/NogaL", [(t, LIE["legs"])])
    c.scale(R + "/NogaR", [(t, LIE["legs"])])
    c.rot(R + "/Rep", [(t, LIE["tail"])])
    c.ears([(t, LIE["ears"])])


c = clip(7, "cat_lie_down", 0.75)
c.offset(R, [(0, (0, 0))])
c.scale(R + "/Telo", [(0, 1)])
c.offset(H, [(0, (0, 0))])
c.rot(H, [(0, 0)])
c.arms([(0, 8, -8)])
c.offset(R + "/RukaL", [(0, (0, 0))])
c.offset(R + "/RukaR", [(0, (0, 0))])
c.scale(R + "/NogaL", [(0, 1)])
c.scale(R + "/NogaR", [(0, 1)])
c.rot(R + "/Rep", [(0, 0)])
c.ears([(0, 0)])
lying(c, 0.7)
c.eyes([(0, "sleepy"), (0.35, "closed")])
c.mouth([(0, "mouth_o"), (0.45, "mouth_closed")])

c = clip(42, "cat_asleep", 3.2, loop=True)
c.offset(R, [(0, LIE["sink"])])
c.scale(R + "/Telo", [(0, LIE["torso"]), (1.6, (1.05, 0.72)), (3.2, LIE["torso"])])
hx, hy = LIE["head"]
c.offset(H, [(0, (hx, hy)), (1.6, (hx, hy + 0.035)), (3.2, (hx, hy))])
c.rot(H, [(0, LIE["headRot"]), (1.6, LIE["headRot"] + 2), (3.2, LIE["headRot"])])
c.arms([(0, *LIE["arms"])])
c.offset(R + "/RukaL", [(0, LIE["armL"])])
c.offset(R + "/RukaR", [(0, LIE["armR"])])
c.scale(R + "/NogaL", [(0, LIE["legs"])])
c.scale(R + "/NogaR", [(0, LIE["legs"])])
c.rot(R + "/Rep", [(0, LIE["tail"]), (1.6, LIE["tail"] + 5), (3.2, LIE["tail"])])
c.ears([(0, LIE["ears"]), (2.0, LIE["ears"]), (2.1, LIE["ears"] + 8), (2.25, LIE["ears"]), (3.2, LIE["ears"])])
c.eyes([(0, "closed")]).mouth([(0, "mouth_smile")]).blush([(0, 0.6)])
c.rot(H + "/Brkovi", [(0, 0), (1.6, 3), (3.2, 0)])

# --------------------------------------------------------------------- 8 woken too early: grumpy eye rub
c = clip(8, "cat_woken_grumpy", 2.4)
c.eyes([(0, "closed"), (0.9, "half"), (1.4, "angry")])
c.arms([(0, 8, -8), (0.3, 172, -8), (0.45, 164, -8), (0.6, 174, -8), (0.75, 164, -8), (0.9, 8, -8), (2.4, 8, -8)])
c.offset(R + "/RukaL", [(0, (0, 0)), (0.3, (0.1, 0.1)), (0.9, (0, 0))])
c.brows([(0, 0, 0), (1.0, -0.03, -18), (2.4, -0.03, -18)])
c.mouth([(0, "mouth_o"), (0.9, "mouth_grumpy"), (1.6, "mouth_frown")])
c.rot(H, [(0, 6), (0.9, 0), (1.4, -8), (1.8, 8), (2.4, 0)])
c.ears([(0, 20), (1.0, 26), (2.4, 26)])
c.rot(R + "/Rep", [(0, -20), (0.6, 10), (1.2, -20), (1.8, 10), (2.4, 0)])
c.scale(R + "/Telo", [(0, (1, 0.95)), (0.9, 1), (2.4, 1)])

# --------------------------------------------------------------------- 12 turns away from food
c = clip(12, "cat_turn_away", 1.6)
c.rot(H, [(0, 0), (0.25, -16), (1.3, -16), (1.6, -12)])
c.offset(H, [(0, (0, 0)), (0.25, (0.16, 0.04)), (1.6, (0.14, 0.04))])
c.rot(R + "/Telo", [(0, 0), (0.25, -4), (1.6, -4)])
c.eyes([(0, "open"), (0.2, "closed")]).brows([(0, 0, 0), (0.25, 0.02, -15)])
c.mouth([(0, "mouth_closed"), (0.2, "mouth_tongue"), (0.9, "mouth_grumpy")])
c.arms([(0, 8, -8), (0.3, 8, -95), (1.2, 8, -95), (1.6, 8, -60)])
c.rot(R + "/Rep", [(0, 0), (0.4, 25), (0.8, -15), (1.2, 25), (1.6, 10)])

# --------------------------------------------------------------------- 13 declines with a head shake
c = clip(13, "cat_decline", 1.8)
c.rot(H, wobble(1.5, 0.18, -13, 13) + [(1.8, 0)])
c.keys(H + "/UstaPrica", "active", [(0, 1)])  # also the face that talks back a recording
c.eyes([(0, "closed"), (1.4, "half")]).brows([(0, 0, -12), (1.8, 0, -12)])
c.mouth([(0, "mouth_frown")])
c.arms([(0, 8, -8), (0.25, 8, 110), (0.5, 8, 130), (0.75, 8, 110), (1.0, 8, 130), (1.4, 8, 115), (1.8, 8, -8)])
c.rot(R + "/Rep", [(0, 0), (0.45, -20), (0.9, 20), (1.35, -20), (1.8, 0)])
c.ears([(0, 10), (1.8, 10)])

# --------------------------------------------------------------------- 14 hungry: paw on belly, sad eyes
c = clip(14, "cat_hungry", 2.6)
c.arms([(0, 8, -8), (0.4, 48, -8), (0.8, 42, -8), (1.2, 48, -8), (1.6, 42, -8), (2.0, 48, -8), (2.6, 46, -8)])
c.offset(R + "/RukaL", [(0, (0, 0)), (0.4, (0.12, -0.05)), (2.6, (0.12, -0.05))])
c.eyes([(0, "sad")]).blink(1.6, "sad").look([(0, (0, -0.03))])
c.brows([(0, 0.02, 20)])
c.mouth([(0, "mouth_frown"), (0.8, "mouth_o"), (1.3, "mouth_frown")])
c.rot(H, [(0, 0), (0.5, 8), (2.6, 8)])
c.offset(H, [(0, (0, 0)), (0.5, (0, -0.05)), (2.6, (0, -0.05))])
c.ears([(0, 0), (0.5, 24), (2.6, 24)])
c.scale(R + "/Telo", [(0, 1), (0.8, (1.04, 0.97)), (1.2, 1), (2.0, (1.04, 0.97)), (2.6, 1)])

# --------------------------------------------------------------------- 15 wants a bath: scratching
c = clip(15, "cat_bath_scratch", 2.4)
scratch = [(0, 8, -8), (0.2, 8, 170)]
t = 0.2
while t < 2.0:
    scratch += [(t + 0.1, 8, 160), (t + 0.2, 8, 176)]
    t += 0.2
scratch += [(2.4, 8, -8)]
c.arms(scratch)
c.offset(R + "/RukaR", [(0, (0, 0)), (0.2, (-0.05, 0.12)), (2.1, (-0.05, 0.12)), (2.4, (0, 0))])
c.rot(H, [(0, 0), (0.2, 10), (2.1, 10), (2.4, 0)])
c.eyes([(0, "squint")]).brows([(0, 0, -10)])
c.mouth([(0, "mouth_grumpy"), (1.0, "mouth_tongue"), (1.6, "mouth_grumpy")])
c.ears([(0, 0), (0.2, -8), (1.2, 12), (2.4, 0)])
c.rot(R + "/Rep", wobble(2.4, 0.3, 25, -25))

# --------------------------------------------------------------------- 16 being bathed (held)
c = clip(16, "cat_bathed", 1.6, loop=True)
c.rot(R, [(0, -3), (0.8, 3), (1.6, -3)])
c.eyes([(0, "happy")]).mouth([(0, "mouth_smile")]).blush([(0, 0.8)])
c.ears([(0, 26)])
c.rot(H, [(0, 4), (0.8, -4), (1.6, 4)])
c.arms([(0, 40, -40)])
c.rot(R + "/Rep", [(0, 0), (0.8, 12), (1.6, 0)])

# --------------------------------------------------------------------- 17 plays with a toy
c = clip(17, "cat_play_toy", 2.0)
c.offset(R, [(0, (0, 0)), (0.25, (0, 0.18)), (0.5, (0, 0)), (1.0, (0, 0)), (1.25, (0, 0.18)), (1.5, (0, 0)), (2.0, (0, 0))])
c.arms([(0, 8, -8), (0.25, 100, -20), (0.5, 30, -95), (0.75, 95, -20), (1.0, 20, -100),
        (1.25, 100, -20), (1.5, 20, -95), (2.0, 8, -8)])
c.eyes([(0, "wide"), (1.8, "open")]).look([(0, (0, -0.03)), (0.5, (0.03, -0.03)), (1.0, (-0.03, -0.03)), (1.5, (0, -0.03)), (2.0, (0, 0))])
c.mouth([(0, "mouth_wide"), (1.7, "mouth_smile")]).blush([(0, 0.5), (0.5, 0.8), (2.0, 0.5)])
c.rot(R + "/Rep", wobble(2.0, 0.25, 30, -10))
c.ears([(0, -8), (2.0, 0)])
# The toy mouse scoots along the floor; each pounce lands just where it was, and it
# turns to run off the other way.
c.keys("Misic", "active", [(0, 1)])
c.pos("Misic", [(0, (0.75, -0.26, -0.06)), (0.25, (0.05, -0.26, -0.06)), (0.5, (-0.7, -0.26, -0.06)),
                (1.0, (-0.55, -0.26, -0.06)), (1.25, (0.05, -0.26, -0.06)), (1.5, (0.72, -0.26, -0.06)), (2.0, (0.6, -0.26, -0.06))])
c.scale("Misic", [(0, (-1, 1)), (0.62, (-1, 1)), (0.7, (1, 1)), (1.55, (1, 1)), (1.63, (-1, 1)), (2.0, (-1, 1))])
c.rot("Misic", wobble(2.0, 0.08, 6, -6))

# --------------------------------------------------------------------- 18 dress-up pose
c = clip(18, "cat_pose", 2.0)
c.arms([(0, 8, -8), (0.3, 8, 128), (1.7, 8, 128), (2.0, 8, -8)])
c.rot(R + "/RukaL", [(0, 8), (0.3, -35), (1.7, -35), (2.0, 8)])
c.offset(R + "/RukaL", [(0, (0, 0)), (0.3, (0.05, -0.1)), (1.7, (0.05, -0.1)), (2.0, (0, 0))])
c.rot(R, [(0, 0), (0.3, 4), (1.7, 4), (2.0, 0)])
c.rot(H, [(0, 0), (0.3, -10), (1.7, -10), (2.0, 0)])
c.eyes([(0, "open"), (0.5, ("happy", "open")), (1.0, "open")])
c.brows([(0, 0.04, 6)]).mouth([(0, "mouth_smile")]).blush([(0, 0.5), (0.5, 0.9), (2.0, 0.5)])
c.rot(R + "/Rep", [(0, 0), (0.5, 20), (1.5, 20), (2.0, 0)])

# --------------------------------------------------------------------- 19 purring (held)
c = clip(19, "cat_purr", 1.2, loop=True)
c.eyes([(0, "happy")]).mouth([(0, "mouth_smile")]).blush([(0, 0.75), (0.6, 0.95), (1.2, 0.75)])
c.rot(H, [(0, 6), (0.6, 10), (1.2, 6)])
c.scale(R + "/Telo", wobble(1.2, 0.06, (1.0, 1.0), (1.01, 1.015), (1.0, 1.0)))
c.ears([(0, 10)])
c.rot(R + "/Rep", [(0, 0), (0.6, 15), (1.2, 0)])
c.arms([(0, 20, -20)])
c.rot(H + "/Brkovi", [(0, 0), (0.6, 2), (1.2, 0)])

# --------------------------------------------------------------------- 20 horizontal swipe: spun round
c = clip(20, "cat_swipe_h", 1.2)
c.rot(R, [(0, 0), (0.15, -16), (0.4, 12), (0.65, -7), (0.9, 3), (1.2, 0)])
c.rot(H, [(0, 0), (0.15, -10), (0.4, 10), (0.65, -5), (1.2, 0)])
c.eyes([(0, "squint"), (0.9, "happy"), (1.1, "open")]).mouth([(0, "mouth_wide"), (1.0, "mouth_smile")])
c.arms([(0, 8, -8), (0.15, -40, 40), (0.6, -20, 20), (1.2, 8, -8)])
c.rot(R + "/Rep", [(0, 0), (0.2, 40), (0.5, -30), (0.8, 15), (1.2, 0)])

# --------------------------------------------------------------------- 21, 22 tickles
c = clip(21, "cat_tickle_a", 1.5)
c.offset(R, wobble(1.4, 0.1, (0, 0.06), (0, 0), (0, 0)) + [(1.5, (0, 0))])
c.arms([(0, 8, -8), (0.15, 55, -55), (1.3, 55, -55), (1.5, 8, -8)])
c.eyes([(0, "happy")]).mouth([(0, "mouth_wide")]).blush([(0, 0.9), (1.5, 0.6)])
c.rot(H, wobble(1.5, 0.12, -5, 5))
c.ears([(0, 6)])

c = clip(22, "cat_tickle_b", 1.5)
c.rot(R, wobble(1.5, 0.12, -6, 6))
c.scale(R + "/Telo", wobble(1.5, 0.12, (1.04, 0.96), (0.97, 1.03), (1.0, 1.0)))
c.arms([(0, 8, -8), (0.1, 100, -100), (1.3, 100, -100), (1.5, 8, -8)])
c.offset(R + "/RukaL", [(0, (0, 0)), (0.1, (0.1, 0)), (1.3, (0.1, 0)), (1.5, (0, 0))])
c.offset(R + "/RukaR", [(0, (0, 0)), (0.1, (-0.1, 0)), (1.3, (-0.1, 0)), (1.5, (0, 0))])
c.eyes([(0, "squint")]).mouth([(0, "mouth_tongue"), (0.5, "mouth_wide"), (1.2, "mouth_tongue")])
c.blush([(0, 0.9)]).rot(R + "/Rep", wobble(1.5, 0.15, 30, -30))

# --------------------------------------------------------------------- 23 vertical swipe: squash and spring
c = clip(23, "cat_swipe_v", 1.2)
c.scale(R, [(0, 1), (0.15, (1.18, 0.78)), (0.4, (0.9, 1.14)), (0.6, (1.06, 0.94)), (0.8, (0.98, 1.02)), (1.2, 1)])
c.eyes([(0, "squint"), (0.35, "wide"), (1.0, "open")]).mouth([(0, "mouth_o"), (0.8, "mouth_smile")])
c.ears([(0, 25), (0.4, -10), (0.8, 0)])
c.arms([(0, 8, -8), (0.15, 60, -60), (0.4, -30, 30), (0.8, 8, -8)])

# --------------------------------------------------------------------- 24 angry, puffed up
c = clip(24, "cat_angry", 2.0)
c.scale(R + "/Telo", [(0, 1), (0.2, (1.16, 1.08)), (1.7, (1.16, 1.08)), (2.0, 1)])
c.scale(H, [(0, 1), (0.2, 1.06), (1.7, 1.06), (2.0, 1)])
c.rot(R + "/Rep", [(0, 0), (0.2, 32), (1.7, 32), (2.0, 0)])
c.scale(R + "/Rep", [(0, 1), (0.2, (1.35, 1.1)), (1.7, (1.35, 1.1)), (2.0, 1)])
c.ears([(0, 0), (0.15, 48), (1.7, 48), (2.0, 0)])
c.eyes([(0, "angry"), (1.8, "open")]).brows([(0, 0, 0), (0.15, -0.04, -25), (1.7, -0.04, -25), (2.0, 0, 0)])
c.mouth([(0, "mouth_hiss"), (1.4, "mouth_frown")]).look([(0, (0, 0))])
c.arms([(0, 8, -8), (0.2, -50, 50), (0.5, -40, 40), (0.8, -50, 50), (1.7, -50, 50), (2.0, 8, -8)])
c.offset(R, wobble(1.6, 0.05, (0.015, 0), (-0.015, 0), (0, 0)) + [(2.0, (0, 0))])
c.blush([(0, 0.5), (0.2, 0.0), (1.8, 0.0), (2.0, 0.5)])

# --------------------------------------------------------------------- 25, 26 head swiped
for n, name, d in ((25, "cat_head_left", 1), (26, "cat_head_right", -1)):
    c = clip(n, name, 1.0)
    c.rot(H, [(0, 0), (0.1, 26 * d), (0.35, -8 * d), (0.55, 4 * d), (0.8, 0), (1.0, 0)])
    c.offset(H, [(0, (0, 0)), (0.1, (-0.1 * d, 0)), (0.35, (0.03 * d, 0)), (0.8, (0, 0))])
    c.eyes([(0, "squint"), (0.6, "open")]).blink(0.8)
    c.mouth([(0, "mouth_o"), (0.6, "mouth_grumpy")])
    c.ears([(0, 20), (0.6, 0)])
    c.rot(R + "/Rep", [(0, 0), (0.2, 20 * d), (0.6, -10 * d), (1.0, 0)])

# --------------------------------------------------------------------- 27 head tapped
c = clip(27, "cat_head_tap", 1.0)
c.scale(H, [(0, 1), (0.08, (1.08, 0.86)), (0.3, (0.96, 1.05)), (0.5, 1), (1.0, 1)])
c.offset(H, [(0, (0, 0)), (0.08, (0, -0.08)), (0.3, (0, 0.02)), (0.5, (0, 0))])
c.eyes([(0, "squint"), (0.7, "open")]).ears([(0, 0), (0.06, 40), (0.6, 40), (0.9, 0)])
c.brows([(0, 0, 0), (0.06, -0.04, -12), (0.7, -0.04, -12), (0.9, 0, 0)])
c.mouth([(0, "mouth_grumpy")])

# --------------------------------------------------------------------- 28, 29 arm taps
c = clip(28, "cat_arm_left", 1.0)
c.arms([(0, 8, -8), (0.1, -80, -8), (0.35, -60, -8), (0.55, -75, -8), (1.0, 8, -8)])
c.look([(0, (-0.04, -0.02)), (1.0, (0, 0))]).eyes([(0, "wide"), (0.7, "open")])
c.mouth([(0, "mouth_o"), (0.5, "mouth_smile")]).rot(H, [(0, 0), (0.15, 8), (0.8, 0)])
c = clip(29, "cat_arm_right", 1.0)
c.arms([(0, 8, -8), (0.1, 8, 80), (0.35, 8, 60), (0.55, 8, 75), (1.0, 8, -8)])
c.look([(0, (0.04, -0.02)), (1.0, (0, 0))]).eyes([(0, "wide"), (0.7, "open")])
c.mouth([(0, "mouth_o"), (0.5, "mouth_smile")]).rot(H, [(0, 0), (0.15, -8), (0.8, 0)])

# --------------------------------------------------------------------- 30 foot tapped
c = clip(30, "cat_foot_tap", 1.2)
c.rot(R + "/NogaR", [(0, 0), (0.1, 35), (0.3, 25), (0.5, 35), (0.8, 0), (1.2, 0)])
c.offset(R + "/NogaR", [(0, (0, 0)), (0.1, (0.05, 0.15)), (0.8, (0, 0))])
c.rot(R, [(0, 0), (0.1, 5), (0.8, 0)])
c.eyes([(0, "squint"), (0.9, "open")]).mouth([(0, "mouth_wide"), (0.9, "mouth_smile")])
c.blush([(0, 0.9), (1.2, 0.5)]).arms([(0, 8, -8), (0.1, 30, -40), (0.9, 8, -8)])

# --------------------------------------------------------------------- 31 gift joy
c = clip(31, "cat_gift_joy", 2.2)
c.offset(R, [(0, (0, 0)), (0.2, (0, 0)), (0.45, (0, 0.35)), (0.7, (0, 0)), (0.95, (0, 0.3)), (1.2, (0, 0)), (2.2, (0, 0))])
c.scale(R, [(0, 1), (0.18, (1.08, 0.9)), (0.45, (0.95, 1.06)), (0.7, (1.06, 0.94)), (0.95, (0.96, 1.04)),
            (1.2, (1.05, 0.95)), (1.4, 1), (2.2, 1)])
c.arms([(0, 8, -8), (0.3, -140, 140), (0.8, -150, 150), (1.3, -140, 140), (1.7, 8, -8), (2.2, 8, -8)])
c.eyes([(0, "wide"), (0.3, "happy"), (1.9, "open")]).mouth([(0, "mouth_o"), (0.3, "mouth_wide"), (1.8, "mouth_smile")])
c.blush([(0, 0.5), (0.4, 1.0), (2.2, 0.7)]).ears([(0, -10), (2.2, 0)])
c.rot(R + "/Rep", wobble(2.2, 0.2, 30, -15))

# --------------------------------------------------------------------- 32 kiss
c = clip(32, "cat_kiss", 2.0)
c.scale(R, [(0, 1), (0.4, 1.05), (1.5, 1.05), (2.0, 1)])
c.rot(H, [(0, 0), (0.4, 10), (1.5, 10), (2.0, 0)])
c.eyes([(0, "open"), (0.3, "closed"), (1.6, "happy"), (1.9, "open")])
c.mouth([(0, "mouth_closed"), (0.3, "mouth_kiss"), (1.4, "mouth_smile")])
c.blush([(0, 0.5), (0.5, 1.0), (1.8, 1.0), (2.0, 0.6)])
c.arms([(0, 8, -8), (0.4, 70, -70), (1.5, 70, -70), (2.0, 8, -8)])
c.ears([(0, 0), (0.4, 14), (1.5, 14), (2.0, 0)])
c.rot(R + "/Rep", [(0, 0), (0.7, 20), (1.3, 0), (2.0, 0)])

# --------------------------------------------------------------------- 34 yarn ball: batting down
c = clip(34, "cat_yarn", 2.4)
c.arms([(0, 8, -8), (0.2, 60, -8), (0.4, 25, -8), (0.6, 8, -60), (0.8, 8, -25), (1.0, 65, -8),
        (1.2, 25, -8), (1.4, 8, -65), (1.6, 8, -25), (1.8, 60, -60), (2.1, 8, -8), (2.4, 8, -8)])
c.rot(H, [(0, 0), (0.3, 10), (0.9, -10), (1.5, 10), (2.1, 0)])
c.offset(H, [(0, (0, 0)), (0.2, (0, -0.06)), (2.1, (0, -0.06)), (2.4, (0, 0))])
c.eyes([(0, "wide"), (2.1, "open")]).look([(0, (0, -0.04)), (0.6, (0.03, -0.04)), (1.2, (-0.03, -0.04)), (2.4, (0, 0))])
c.mouth([(0, "mouth_open"), (2.0, "mouth_smile")]).rot(R + "/Rep", wobble(2.4, 0.3, 35, -20))
c.ears([(0, -10), (2.4, 0)])
# The yarn ball hops up under each paw and rolls across to the other one, spinning.
c.keys("Klupko", "active", [(0, 1)])
c.pos("Klupko", [(0, (0, -0.15, -0.06)), (0.2, (-0.18, 0.12, -0.06)), (0.4, (0.26, -0.15, -0.06)),
                 (0.6, (0.18, 0.12, -0.06)), (0.8, (-0.26, -0.15, -0.06)), (1.0, (-0.18, 0.14, -0.06)),
                 (1.2, (0.26, -0.15, -0.06)), (1.4, (0.18, 0.14, -0.06)), (1.6, (-0.1, -0.15, -0.06)),
                 (1.8, (0, 0.22, -0.06)), (2.1, (0, -0.15, -0.06)), (2.4, (0, -0.15, -0.06))])
c.rot("Klupko", [(0, 0), (0.4, -200), (0.8, 40), (1.2, -160), (1.6, 60), (2.1, -120), (2.4, -120)])

# --------------------------------------------------------------------- 35 talking back a phrase
c = clip(35, "cat_talk", 1.0, loop=True)
c.keys(H + "/UstaPrica", "active", [(0, 1)])
c.rot(H, [(0, -3), (0.5, 3), (1.0, -3)])
c.offset(H, [(0, (0, 0)), (0.25, (0, 0.02)), (0.5, (0, 0)), (0.75, (0, 0.02)), (1.0, (0, 0))])
c.brows([(0, 0.02, 5), (0.5, 0.05, 10), (1.0, 0.02, 5)]).eyes([(0, "open")])
c.arms([(0, 20, -8), (0.5, 35, -8), (1.0, 20, -8)])

# --------------------------------------------------------------------- 36 mouth open, waiting for food
c = clip(36, "cat_wait_food", 1.0, loop=True)
c.keys(H + "/UstaHrana", "active", [(0, 1)])
c.offset(H, [(0, (0, -0.03)), (0.5, (0, 0)), (1.0, (0, -0.03))])
c.eyes([(0, "wide")]).look([(0, (0, -0.03))]).brows([(0, 0.05, 6)])
c.arms([(0, 40, -40)]).ears([(0, -8)])
c.rot(R + "/Rep", [(0, 0), (0.5, 15), (1.0, 0)])

# --------------------------------------------------------------------- 40 chewing
c = clip(40, "cat_chew", 1.1)
c.mouth([(0, "mouth_open"), (0.18, "mouth_closed"), (0.36, "mouth_open"), (0.54, "mouth_closed"),
         (0.72, "mouth_open"), (0.9, "mouth_smile")])
c.scale(H + "/Usta", [(0, 1), (0.09, (1.1, 0.8)), (0.18, 1), (0.27, (1.1, 0.8)), (0.36, 1),
                      (0.45, (1.1, 0.8)), (0.54, 1), (0.63, (1.1, 0.8)), (0.72, 1), (1.1, 1)])
c.offset(H, [(0, (0, 0)), (0.09, (0, -0.03)), (0.18, (0, 0)), (0.27, (0, -0.03)), (0.36, (0, 0)),
             (0.45, (0, -0.03)), (0.54, (0, 0)), (0.63, (0, -0.03)), (0.72, (0, 0))])
c.eyes([(0, "happy"), (1.0, "open")]).blush([(0, 0.8), (1.1, 0.6)]).arms([(0, 30, -30)])
c.rot(R + "/Rep", [(0, 0), (0.55, 18), (1.1, 0)])

# --------------------------------------------------------------------- 100, 101 dances
c = clip(100, "cat_dance_a", 1.0, loop=True)
c.offset(R, [(0, (0, 0)), (0.25, (0, 0.16)), (0.5, (0, 0)), (0.75, (0, 0.16)), (1.0, (0, 0))])
c.scale(R, [(0, (1.05, 0.95)), (0.25, (0.97, 1.03)), (0.5, (1.05, 0.95)), (0.75, (0.97, 1.03)), (1.0, (1.05, 0.95))])
c.rot(R, [(0, 0), (0.25, 6), (0.5, 0), (0.75, -6), (1.0, 0)])
c.arms([(0, 8, -8), (0.25, -145, -25), (0.5, 8, -8), (0.75, 25, 145), (1.0, 8, -8)])
c.rot(H, [(0, 0), (0.25, -8), (0.5, 0), (0.75, 8), (1.0, 0)])
c.eyes([(0, "happy")]).mouth([(0, "mouth_wide")]).blush([(0, 0.8)])
c.rot(R + "/NogaL", [(0, 0), (0.25, -15), (0.5, 0), (1.0, 0)])
c.rot(R + "/NogaR", [(0, 0), (0.5, 0), (0.75, 15), (1.0, 0)])
c.rot(R + "/Rep", [(0, 0), (0.25, 25), (0.5, 0), (0.75, -15), (1.0, 0)])

c = clip(101, "cat_dance_b", 1.2, loop=True)
c.offset(R, [(0, (0, 0)), (0.3, (-0.25, 0.08)), (0.6, (0, 0)), (0.9, (0.25, 0.08)), (1.2, (0, 0))])
c.rot(R, [(0, 0), (0.3, 10), (0.6, 0), (0.9, -10), (1.2, 0)])
c.arms([(0, -135, 135), (0.3, -115, 148), (0.6, -135, 135), (0.9, -148, 115), (1.2, -135, 135)])
c.rot(H, [(0, 0), (0.3, -12), (0.6, 0), (0.9, 12), (1.2, 0)])
c.eyes([(0, "open"), (0.3, ("happy", "open")), (0.6, "open"), (0.9, ("open", "happy")), (1.2, "open")])
c.mouth([(0, "mouth_smile"), (0.3, "mouth_wide"), (0.6, "mouth_smile"), (0.9, "mouth_wide")])
c.ears([(0, 0), (0.3, -10), (0.6, 0), (0.9, -10), (1.2, 0)])
c.rot(R + "/Rep", wobble(1.2, 0.3, 28, -28))

LOOPING = {1, 2, 3, 16, 19, 35, 36, 42, 100, 101}

# --------------------------------------------------------------------- blends (mouths by parameter)
BLENDS = [
    ("JedeFloat", Clip("cat_mouth_food", 1.0).scale(H + "/UstaHrana/Otvor", [(0, 0), (1.0, 1.0)])),
    # PricanjeFloat runs 0..0.8; at 0.8 the mouth is fully open.
    ("PricanjeFloat", Clip("cat_mouth_talk", 1.0).scale(H + "/UstaPrica/Otvor", [(0, (1, 0)), (0.8, (1, 1)), (1.0, (1, 1))])),
]


# --------------------------------------------------------------------- writing
def fmt(v):
    if isinstance(v, str):
        return v
    if isinstance(v, (int, float)):
        return f"{v:g}"
    return " ".join(f"{round(x, 4):g}" for x in v)


def clip_xml(c, fill=True):
    tracks = dict(c.tracks)
    if fill:
        for key, v in REST.items():
            if key not in tracks and key not in BLEND_ONLY:
                tracks[key] = [(0, v)]
    lines = [f'<clip name="{c.name}" length="{c.length:g}" loop="{"true" if c.loop else "false"}">']
    for (path, prop), keys in tracks.items():
        if not keys:
            continue
        keys = sorted(keys, key=lambda k: k[0])
        lines.append(f'  <track path="{path}" property="{prop}">')
        for t, v in keys:
            if t < 0 or t > c.length + 1e-6:
                raise ValueError(f"{c.name}: key at {t} outside 0..{c.length}")
            lines.append(f'    <key t="{round(t, 4):g}" v="{fmt(v)}"/>')
        lines.append("  </track>")
    lines.append("</clip>")
    return "\n".join(lines) + "\n"


def main():
    for f in os.listdir(HERE):
        if f.endswith(".xml"):
            os.remove(os.path.join(HERE, f))
    for n, c in CLIPS.items():
        c.loop = n in LOOPING
        with open(os.path.join(HERE, c.name + ".xml"), "w") as f:
            f.write(clip_xml(c))
    restc = Clip("cat_rest", 1.0)
    restc.tracks = {k: [(0, v)] for k, v in REST.items()}
    with open(os.path.join(HERE, "cat_rest.xml"), "w") as f:
        f.write(clip_xml(restc, fill=False))
    for _, b in BLENDS:
        with open(os.path.join(HERE, b.name + ".xml"), "w") as f:
            f.write(clip_xml(b, fill=False))
    # Reactions fade into each other over 0.12 s rather than jumping to their first pose.
    ctrl = ['<controller crossfade="0.12">',
            '  <param name="MackaAnimacija" type="int" default="1"/>',
            '  <param name="JedeFloat" type="float" default="0"/>',
            '  <param name="PricanjeFloat" type="float" default="0"/>']
    for n, c in sorted(CLIPS.items()):
        default = ' default="true"' if n == 1 else ""
        ctrl.append(f'  <state name="a{n}" clip="{c.name}"{default}/>')
    for n in sorted(CLIPS):
        ctrl.append(f'  <transition from="any" to="a{n}"><when param="MackaAnimacija" op="eq" value="{n}"/></transition>')
    for param, b in BLENDS:
        ctrl.append(f'  <blend param="{param}" clip="{b.name}"/>')
    ctrl.append('</controller>')
    with open(os.path.join(HERE, "cat.controller.xml"), "w") as f:
        f.write("\n".join(ctrl) + "\n")


if __name__ == "__main__":
    main()
