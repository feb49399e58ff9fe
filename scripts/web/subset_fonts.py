#!/usr/bin/env python3
"""subset_fonts.py SOURCE-ROOT FONT-DIR OUT-DIR FONT...: writes OUT-DIR/FONT.ttf, each font
cut down to the characters the game can draw (font_chars.py), with every layout
feature, script and hinting instruction kept, so Arabic and Thai shape and every
glyph rasterises as with the whole font."""
import pathlib
import sys

from fontTools import subset
from fontTools.ttLib import TTFont

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
from font_chars import game_chars  # noqa: E402


def main():
    root, font_dir, out_dir, *fonts = sys.argv[1:]
    chars = game_chars(root)
    out = pathlib.Path(out_dir)
    out.mkdir(parents=True, exist_ok=True)
    options = subset.Options()
    options.layout_features = ["*"]
    options.layout_scripts = ["*"]
    options.name_IDs = ["*"]
    options.name_languages = ["*"]
    options.name_legacy = True
    options.legacy_kern = True
    options.hinting = True
    options.hinting_tables = ["*"]
    options.notdef_outline = True
    options.recalc_bounds = False
    options.prune_unicode_ranges = False
    for name in fonts:
        font = TTFont(pathlib.Path(font_dir) / f"{name}.ttf")
        subsetter = subset.Subsetter(options)
        subsetter.populate(unicodes=chars)
        subsetter.subset(font)
        tmp = out / f"{name}.ttf.tmp"
        font.save(tmp)
        tmp.replace(out / f"{name}.ttf")


if __name__ == "__main__":
    main()
