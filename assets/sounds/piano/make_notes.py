#!/usr/bin/env python3
"""Writes the piano's notes (01.xml .. 13.xml beside this file, C4 up to C5 by
semitones) as struck strings: a few slightly stretched partials, each with a quick
first decay (the prompt sound) into a lower, slowly dying aftersound, both shorter the
higher the note and the partial; two strings a hair apart on the lowest partials, and a
soft felt thump at the start. The piano room damps a note when its key comes up."""
import os

HERE = os.path.dirname(os.path.abspath(__file__))
NAMES = ["C4", "C#4", "D4", "D#4", "E4", "F4", "F#4", "G4", "G#4", "A4", "A#4", "B4", "C5"]
B = 0.0004  # string stiffness: partial n sits at n * f * sqrt(1 + B n^2)
PROMPT = 0.7  # share of each partial in the quick first decay; the rest is the aftersound

for i, name in enumerate(NAMES):
    midi = 60 + i
    f = 440.0 * 2 ** ((midi - 69) / 12)
    higher = 261.63 / f  # 1 at C4, 0.5 at C5
    length = 1.6 + 1.0 * higher ** 0.9
    parts = []
    for n, amp in [(1, 1.0), (2, 0.55), (3, 0.32), (4, 0.2), (5, 0.12), (6, 0.07), (7, 0.04)]:
        fn = n * f * (1 + B * n * n) ** 0.5
        prompt = 0.4 * higher ** 0.5 / (1 + 0.35 * (n - 1))
        after = 2.2 * higher ** 0.9 / (1 + 0.5 * (n - 1))
        detune = ' detune="1.2"' if n <= 2 else ""
        # The partials start a fraction of a millisecond apart, so their first peaks
        # do not stack up into a spike louder than the note.
        parts.append(f'  <voice wave="sine" from="{fn:.2f}" at="{0.0013 * (n - 1):.4f}" dur="{length:.2f}" '
                     f'attack="0.003" ring="{prompt:.3f}" aftersound="{1 - PROMPT:.2f}:{after:.3f}" '
                     f'release="0.2" gain="{amp}"{detune}/>')
    parts.append('  <noise color="pink" dur="0.04" attack="0.001" ring="0.012" release="0.02" '
                 'lowpass="1800" highpass="120" gain="0.12"/>')
    body = "\n".join(parts)
    with open(os.path.join(HERE, f"{i + 1:02d}.xml"), "w") as out:
        out.write(f'<sound family="piano" name="piano_{name}" length="{length:.2f}" gain="0.8">\n'
                  f'  <!-- written by make_notes.py -->\n{body}\n</sound>\n')
