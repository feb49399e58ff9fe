#!/usr/bin/env python3
"""Writes the six songs of the music room (1.xml .. 6.xml beside this file) from the
tunes below: a melody per section, one chord per bar, and an arrangement style that
turns the chords into bass, accompaniment and drums. Run it after changing a tune."""
import os

NOTE = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
NAMES = ["C", "C#", "D", "Eb", "E", "F", "F#", "G", "Ab", "A", "Bb", "B"]


def midi(name):
    semi = NOTE[name[0]]
    rest = name[1:]
    if rest.startswith("#"):
        semi, rest = semi + 1, rest[1:]
    elif rest.startswith("b"):
        semi, rest = semi - 1, rest[1:]
    return (int(rest) + 1) * 12 + semi


def name(m):
    return f"{NAMES[m % 12]}{m // 12 - 1}"


def chord(sym, octave):
    """'F#m' -> midi numbers of root, third, fifth (and seventh) from `octave`."""
    root = sym[0] + (sym[1] if len(sym) > 1 and sym[1] in "#b" else "")
    quality = sym[len(root):]
    r = midi(root + str(octave))
    third = 3 if quality.startswith("m") else 4
    tones = [r, r + third, r + 7]
    if quality.endswith("7"):
        tones.append(r + 10)
    return tones


def line(tokens, per_line=16):
    rows = [" ".join(tokens[i:i + per_line]) for i in range(0, len(tokens), per_line)]
    return "\n    ".join(rows)


def stack(notes):
    return "+".join(name(n) for n in notes)


# ---- accompaniment styles: bar of chord -> (bass tokens, accompaniment tokens, drums)

def waltz(sym, beats):
    b = chord(sym, 2)
    c = chord(sym, 4)
    return [f"{name(b[0])}:1", f"{name(b[2])}:1", f"{name(b[0] + 12)}:1"], \
           ["r:1", f"{stack(c[:3])}:1", f"{stack(c[:3])}:1"], "K.h.h."


def ballad(sym, beats):
    b = chord(sym, 2)
    c = chord(sym, 3)
    return [f"{name(b[0])}:2", f"{name(b[2])}:2"], [f"{stack([n + 12 for n in c[:3]])}:4"], "k.h.s.h.k.hks.h."


def pop(sym, beats):
    b = chord(sym, 2)
    c = chord(sym, 4)
    bass = [f"{name(b[0] + (12 if i % 2 else 0))}:0.5" for i in range(8)]
    stab = []
    for _ in range(4):
        stab += ["r:0.5", f"{stack(c[:3])}:0.5"]
    return bass, stab, "K.h.S.h.K.hkS.hh"


def bells(sym, beats):
    b = chord(sym, 2)
    c = chord(sym, 5)
    bass = [f"{name(b[0])}:1", f"{name(b[2])}:1", f"{name(b[0] + 12)}:1", f"{name(b[2])}:1"]
    order = [0, 1, 2, 1, 0, 2, 1, 2]
    arp = [f"{name(c[i])}:0.5" for i in order]
    return bass, arp, "k.h.c.h.k.hhc.ho"


def lullaby(sym, beats):
    b = chord(sym, 2)
    c = chord(sym, 4)
    bass = [f"{name(b[0])}:3", f"{name(b[2])}:3"]
    order = [0, 1, 2, 3, 2, 1]
    tones = c[:3] + [c[0] + 12]
    arp = [f"{name(tones[i])}:1" for i in order]
    return bass, arp, "......"


STYLE = {"waltz": waltz, "ballad": ballad, "pop": pop, "bells": bells, "lullaby": lullaby}

# ---- the instruments of each style (attributes of the <notes> elements)

LEAD = {
    "waltz": 'wave="triangle" attack="0.01" ring="0.5" release="0.12" vibrato="5:3" gain="1"',
    "ballad": 'wave="triangle" attack="0.04" release="0.2" vibrato="5:4" lowpass="3500" gain="1"',
    "pop": 'wave="square" duty="0.3" attack="0.005" ring="0.25" release="0.08" lowpass="3200" gain="0.8"',
    "meow": 'wave="glottal" attack="0.05" release="0.2" vibrato="5:6" vowels="0:420:1900:2900 0.4:800:1300:2700 1:500:900:2500" q="4" breath="0.08" gain="1.5"',
    "bells": 'wave="sine" attack="0.003" ring="0.45" release="0.2" gain="1"',
    "lullaby": 'wave="sine" attack="0.05" release="0.25" vibrato="4.5:2.5" gain="0.9"',
}
ACCOMP = {
    "waltz": 'wave="triangle" attack="0.01" ring="0.2" release="0.08" lowpass="2500" gain="0.28"',
    "ballad": 'wave="saw" attack="0.3" release="0.5" lowpass="1100" detune="8" legato="1" gain="0.22"',
    "pop": 'wave="triangle" attack="0.005" ring="0.12" release="0.05" lowpass="3000" gain="0.26"',
    "bells": 'wave="sine" attack="0.002" ring="0.3" release="0.15" gain="0.22"',
    "lullaby": 'wave="sine" attack="0.004" ring="0.5" release="0.2" legato="1" gain="0.25"',
}
BASS = {
    "waltz": 'wave="triangle" attack="0.01" ring="0.35" release="0.08" lowpass="900" gain="0.55"',
    "ballad": 'wave="glottal" attack="0.02" ring="0.8" release="0.15" lowpass="600" gain="0.6"',
    "pop": 'wave="saw" attack="0.005" ring="0.15" release="0.05" lowpass="700" gain="0.45"',
    "bells": 'wave="triangle" attack="0.01" ring="0.4" release="0.1" lowpass="800" gain="0.5"',
    "lullaby": 'wave="sine" attack="0.05" release="0.3" gain="0.5"',
}


def write(path, title, bpm, beats, style, lead, sections, form, drum_gain, lead_octave_up=False, loudness=0.16):
    beat = 60.0 / bpm
    melody, bass, accomp, drums = [], [], [], ""
    for s in form:
        tune, chords = sections[s]
        length = sum(float(t.split(":")[1]) for t in tune.split())
        assert abs(length - beats * len(chords)) < 1e-6, f"{title} {s}: {length} beats for {len(chords)} bars"
        melody += tune.split()
        for sym in chords:
            b, a, d = STYLE[style](sym, beats)
            bass += b
            accomp += a
            drums += d + "|"
    # A last bar: the tonic rung out.
    tonic = sections[form[-1]][1][-1]
    melody.append(f"{stack([chord(tonic, 4)[0] + 12])}:{beats}")
    bass.append(f"{name(chord(tonic, 2)[0])}:{beats}")
    accomp.append(f"{stack(chord(tonic, 4)[:3])}:{beats}")
    drums += "K"
    bars = sum(len(sections[s][1]) for s in form) + 1
    length = bars * beats * beat + 1.0
    step = beat * beats / (len(STYLE[style](tonic, beats)[2]) or 1)
    lead_line = line(melody)
    if lead_octave_up:  # bells: each note doubled an octave higher, quietly
        lead_line = line([f"{t.split(':')[0]}+{name(midi(t.split(':')[0]) + 12)}:{t.split(':')[1]}"
                         if not t.startswith("r:") else t for t in melody])
    accomp_attrs = ACCOMP[style] if "legato" in ACCOMP[style] else 'legato="0.9" ' + ACCOMP[style]
    out = [f'<sound family="song" name="{title}" length="{length:.2f}" gain="0.8" loudness="{loudness}">',
           f'  <!-- {bpm} beats a minute, {beats} to the bar, {bars} bars; written by compose.py -->',
           f'  <notes beat="{beat:.6f}" legato="0.92" {LEAD[lead]}>\n    {lead_line}\n  </notes>',
           f'  <notes beat="{beat:.6f}" legato="0.9" {BASS[style]}>\n    {line(bass)}\n  </notes>',
           f'  <notes beat="{beat:.6f}" {accomp_attrs}>\n    {line(accomp)}\n  </notes>']
    if drum_gain > 0 and drums.strip(".|K"):
        out.append(f'  <drums beat="{step:.6f}" gain="{drum_gain}">\n    {drums}\n  </drums>')
    out.append("</sound>\n")
    with open(path, "w") as f:
        f.write("\n".join(out))


HERE = os.path.dirname(os.path.abspath(__file__))

# 1 Kitty Waltz: C major, three beats to the bar.
write(os.path.join(HERE, "1.xml"), "song_kitty_waltz", 150, 3, "waltz", "waltz", {
    "A1": ("C5:1 E5:1 G5:1 C6:2 B5:1 A5:1 G5:1 F5:1 G5:3 F5:1 A5:1 G5:1 F5:1 E5:1 D5:1 E5:1 D5:1 C5:1 D5:3",
           ["C", "C", "F", "C", "F", "G", "C", "G"]),
    "A2": ("C5:1 E5:1 G5:1 C6:2 D6:1 E6:1 D6:1 C6:1 A5:3 F5:1 A5:1 C6:1 B5:1 G5:1 D5:1 E5:1 D5:1 E5:1 C5:3",
           ["C", "C", "C", "F", "F", "G", "G", "C"]),
    "B": ("A5:2 G5:1 F5:2 E5:1 D5:1 E5:1 F5:1 G5:3 A5:2 G5:1 F5:2 E5:1 D5:1 C5:1 D5:1 E5:3",
          ["F", "C", "G", "C", "F", "C", "G", "C"]),
}, ["A1", "A2", "B", "A2"], 0.35)

# 2 Purring Song: F major, easy-going, a purring bass.
write(os.path.join(HERE, "2.xml"), "song_purring_song", 100, 4, "ballad", "ballad", {
    "A": ("A4:1.5 C5:0.5 C5:1 A4:1 D5:2 C5:1 A4:1 Bb4:1 D5:1 F5:1.5 E5:0.5 E5:3 r:1",
          ["F", "Dm", "Bb", "C"]),
    "A2": ("A4:1.5 C5:0.5 C5:1 A4:1 D5:2 F5:1 D5:1 C5:1 Bb4:1 G4:1 E4:1 F4:3 r:1",
           ["F", "Dm", "C", "F"]),
    "B": ("D5:1.5 C5:0.5 Bb4:1 D5:1 E5:1.5 D5:0.5 C5:2 C5:1 A4:1 C5:1 E5:1 D5:3 r:1",
          ["Bb", "C", "Am", "Dm"]),
    "B2": ("Bb4:1 D5:1 G5:1 F5:1 E5:1 G5:1 C6:2 A5:1 F5:1 C5:1 A4:1 F5:3 r:1",
           ["Gm", "C", "F", "F"]),
}, ["A", "A2", "B", "B2", "A2"], 0.3)

# 3 Happy Paws: G major, bouncy.
write(os.path.join(HERE, "3.xml"), "song_happy_paws", 128, 4, "pop", "pop", {
    "A": ("G5:0.5 G5:0.5 B5:0.5 G5:0.5 D5:1 r:1 E5:0.5 E5:0.5 G5:0.5 E5:0.5 C5:1 r:1 "
          "D5:0.5 E5:0.5 F#5:0.5 G5:0.5 A5:1 F#5:1 G5:3 r:1", ["G", "C", "D", "G"]),
    "A2": ("G5:0.5 G5:0.5 B5:0.5 G5:0.5 D5:1 r:1 E5:0.5 E5:0.5 G5:0.5 E5:0.5 C5:1 r:1 "
           "D5:0.5 E5:0.5 F#5:0.5 A5:0.5 C6:1 A5:1 G5:2 B5:1 r:1", ["G", "C", "D", "G"]),
    "B": ("E5:1 G5:1 B5:1.5 A5:0.5 G5:1 E5:1 C5:2 B4:0.5 C5:0.5 D5:0.5 E5:0.5 G5:1 B5:1 A5:3 r:1",
          ["Em", "C", "G", "D"]),
    "B2": ("E5:1 G5:1 B5:1.5 C6:0.5 B5:1 A5:1 G5:1 E5:1 D5:1 F#5:1 A5:1 C6:1 A5:2 F#5:1 D5:1",
           ["Em", "C", "D", "D"]),
}, ["A", "A2", "B", "B2", "A", "A2"], 0.5)

# 4 Moonlight Meow: A minor, a cat singing under the moon.
write(os.path.join(HERE, "4.xml"), "song_moonlight_meow", 92, 4, "ballad", "meow", {
    "A": ("E5:1 A5:1 G5:1 E5:1 F5:2 C5:2 E5:1 G5:1 D5:1.5 C5:0.5 B4:3 r:1", ["Am", "F", "C", "G"]),
    "A2": ("E5:1 A5:1 G5:1 E5:1 F5:2 A5:2 G#5:1 B5:1 E5:1 D5:1 E5:3 r:1", ["Am", "F", "E", "E"]),
    "B": ("C5:1 F5:1 A5:1.5 G5:0.5 G5:1 D5:1 B4:2 E5:1 G5:1 B5:1 G5:1 A5:3 r:1", ["F", "G", "Em", "Am"]),
    "B2": ("D5:1 F5:1 A5:1 F5:1 G5:1 B5:1 D6:1 B5:1 C6:2 G5:1 E5:1 G#5:3 r:1", ["Dm", "G", "C", "E"]),
}, ["A", "A2", "B", "B2", "A"], 0.25)

# 5 Snowflake Dance: D major, bells.
write(os.path.join(HERE, "5.xml"), "song_snowflake_dance", 112, 4, "bells", "bells", {
    "A": ("F#5:1 A5:1 D6:1 A5:1 E5:1 A5:1 C#6:2 D6:1 C#6:1 B5:1 F#5:1 G5:1 B5:1 D6:2", ["D", "A", "Bm", "G"]),
    "A2": ("F#5:1 A5:1 D6:1 A5:1 E5:1 A5:1 C#6:1 E6:1 D6:1 B5:1 G5:1 B5:1 A5:3 r:1", ["D", "A", "G", "A"]),
    "B": ("B5:1.5 C#6:0.5 D6:1 B5:1 G5:1.5 A5:0.5 B5:2 A5:1 F#5:1 D5:1 F#5:1 E5:3 r:1", ["Bm", "G", "D", "A"]),
    "B2": ("B5:1.5 C#6:0.5 D6:1 F#6:1 E6:1 D6:1 B5:2 A5:1 G5:1 F#5:1 G5:1 A5:2 C#6:2", ["Bm", "G", "A", "A"]),
}, ["A", "A2", "B", "B2", "A2"], 0.35, lead_octave_up=True)

# 6 Sleepy Lullaby: F major, six quavers to the bar, a music box.
write(os.path.join(HERE, "6.xml"), "song_sleepy_lullaby", 168, 6, "lullaby", "lullaby", {
    "A": ("C5:3 A4:2 C5:1 E5:3 G4:3 A4:2 C5:1 F5:2 E5:1 D5:6", ["F", "C", "F", "Bb"]),
    "A2": ("C5:3 A4:2 C5:1 E5:3 G5:2 E5:1 F5:2 E5:1 C5:2 A4:1 F4:6", ["F", "C", "F", "F"]),
    "B": ("D5:2 F5:1 Bb5:3 A5:2 G5:1 F5:3 E5:2 F5:1 G5:2 A5:1 F5:6", ["Bb", "F", "C", "F"]),
    "B2": ("D5:2 C5:1 Bb4:3 A4:2 Bb4:1 C5:3 G4:2 A4:1 Bb4:2 E4:1 F4:6", ["Bb", "F", "C7", "F"]),
}, ["A", "A2", "B", "B2", "A2"], 0, loudness=0.13)
