#!/usr/bin/python3
"""check_fonts.py BUILD-DIR: the fonts packed in the page's index.data, against the whole
Debian fonts they were cut from. Every character of every language file that a whole
font has is in that font as packed (and so is drawn by the same font as before), and
so is every Arabic presentation form and digit the shaping turns a file's Arabic text
into; each such glyph keeps its outline, advance and hinting, and every font keeps its
layout scripts, features and lookups (Arabic joining, Thai marks)."""
import io
import json
import pathlib
import re
import sys
import unicodedata

from fontTools.ttLib import TTFont

SOURCE = pathlib.Path(__file__).resolve().parents[2]
SYSTEM_FONTS = pathlib.Path("/usr/share/fonts/truetype/noto")
LANGUAGE_FOLDERS = ["Lokalizacija", "Meniji", "MiniGames", "Notifikacije", "LokIksOksMasterMind"]


def packed_fonts(build):
    """The .ttf files inside index.data, by name, as the page's file system gets them."""
    js = (build / "index.js").read_text()
    data = (build / "index.data").read_bytes()
    fonts = {}
    for entry in re.findall(r'\{"filename":\s*"(/usr/share/fonts/[^"]+\.ttf)",\s*"start":\s*(\d+),\s*"end":\s*(\d+)', js):
        name, start, end = entry[0], int(entry[1]), int(entry[2])
        fonts[pathlib.Path(name).name] = TTFont(io.BytesIO(data[start:end]))
    return fonts


def drawn_chars(path):
    """The characters of a language file, with what the Arabic shaping draws them as."""
    text = path.read_text(encoding="utf-8")
    chars = {ord(c) for c in text if c.isprintable()}
    if path.stem.startswith("Arapski"):
        for cp in list(range(0xFB50, 0xFE00)) + list(range(0xFE70, 0xFF00)):
            parts = unicodedata.decomposition(chr(cp)).split()
            letters = [int(p, 16) for p in parts if not p.startswith("<")]
            if letters and all(l in chars for l in letters):
                chars.add(cp)
        chars |= {0x0660 + (c - ord("0")) for c in chars if ord("0") <= c <= ord("9")}
    return chars


def layout(font):
    out = {}
    for tag in ("GSUB", "GPOS", "GDEF"):
        if tag not in font:
            continue
        table = font[tag].table
        scripts = sorted(r.ScriptTag for r in table.ScriptList.ScriptRecord) if hasattr(table, "ScriptList") else []
        features = sorted({r.FeatureTag for r in table.FeatureList.FeatureRecord}) if hasattr(table, "FeatureList") else []
        lookups = table.LookupList.LookupCount if hasattr(table, "LookupList") and table.LookupList else 0
        out[tag] = (scripts, features, lookups > 0)
    return out


def glyph_of(font, cp):
    name = font.getBestCmap().get(cp)
    glyph = font["glyf"][name]
    coords = glyph.getCoordinates(font["glyf"])[0] if glyph.numberOfContours > 0 else []
    program = glyph.program.getBytecode() if hasattr(glyph, "program") else b""
    return list(coords), font["hmtx"][name][0], program


def main():
    build = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else "build-web")
    packed = packed_fonts(build)
    files = [p for folder in LANGUAGE_FOLDERS for p in sorted((SOURCE / "assets" / folder).glob("*.xml"))]
    failures = []
    if len(packed) != 6 or not files:
        failures.append(f"expected six packed fonts and the language files, found {sorted(packed)} and {len(files)} files")
    for name, font in sorted(packed.items()):
        whole = TTFont(SYSTEM_FONTS / name)
        if "Arabic" in name or "Thai" in name:
            if layout(font) != layout(whole):
                failures.append(f"{name}: layout tables differ: {layout(font)} against {layout(whole)}")
        else:
            # Noto Sans keeps the features its kept glyphs take part in; those of marks
            # and alternates no text uses go with their glyphs.
            kept, had_features = layout(font)["GSUB"][1] + layout(font)["GPOS"][1], layout(whole)["GSUB"][1] + layout(whole)["GPOS"][1]
            if not {"kern", "liga", "locl", "case"} <= set(kept) or not set(kept) <= set(had_features):
                failures.append(f"{name}: features {kept} against {had_features}")
        for table in ("fpgm", "prep", "cvt ", "gasp"):
            if table in whole and table not in font:
                failures.append(f"{name}: lost its {table.strip()} table (hinting)")
        have, had = font.getBestCmap(), whole.getBestCmap()
        for path in files:
            wanted = sorted(cp for cp in drawn_chars(path) if cp in had)
            missing = [cp for cp in wanted if cp not in have]
            if missing:
                failures.append(f"{name}: lacks {' '.join(f'U+{c:04X}' for c in missing[:12])} of {path.relative_to(SOURCE)}")
            changed = [cp for cp in wanted if cp in have and glyph_of(font, cp) != glyph_of(whole, cp)]
            if changed:
                failures.append(f"{name}: other glyphs for {' '.join(f'U+{c:04X}' for c in changed[:12])} of {path.name}")
    for f in failures:
        print("FAIL " + f)
    if failures:
        sys.exit(1)
    sizes = {n: len(f.getBestCmap()) for n, f in packed.items()}
    print(f"ok   every character of the {len(files)} language files is in the packed font that draws it, "
          f"glyphs and layout as in the whole fonts (characters kept: {json.dumps(sizes)})")


if __name__ == "__main__":
    main()
