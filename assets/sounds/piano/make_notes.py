#!/usr/bin/env python3
"""Writes the piano's notes (01.xml .. 13.xml beside this file, C4 up to C5 by
semitones): a few slightly stretched partials, each dying away faster the higher it
is, two strings a hair apart on the lowest ones, and a soft felt thump at the start."""
import os

HERE = os.path.dirname(os.path.abspath(__file__))
NAMES = ["C4", "C#4", "D4", "D#4", "E4", "F4", "F#4", "G4", "G#4", "A4", "A#4", "B4", "C5"]
B = 0.0004  # string stiffness: partial n sits at n * f * sqrt(1 + B n^2)

for i, name in enumerate(NAMES):
    midi = 60 + i
    f = 440.0 * 2 ** ((midi - 69) / 12)
    parts = []
    for n, amp in [(1, 1.0), (2, 0.55), (3, 0.32), (4, 0.2), (5, 0.12), (6, 0.07), (7, 0.04)]:
        fn = n * f * (1 + B * n * n) ** 0.5
        ring = 1.1 / (1 + 0.55 * (n - 1)) * (261.6 / f) ** 0.3
        detune = ' detune="1.2"' if n <= 2 else ""
        parts.append(f'  <voice wave="sine" from="{fn:.2f}" dur="1.8" attack="0.004" ring="{ring:.3f}" '
                     f'release="0.25" gain="{amp}"{detune}/>')
    parts.append('  <noise color="pink" dur="0.04" attack="0.001" ring="0.012" release="0.02" '
                 'lowpass="1800" highpass="120" gain="0.25"/>')
    body = "\n".join(parts)
    with open(os.path.join(HERE, f"{i + 1:02d}.xml"), "w") as out:
        out.write(f'<sound name="piano_{name}" length="1.8" gain="0.8">\n'
                  f'  <!-- written by make_notes.py -->\n{body}\n</sound>\n')
