"""The characters the game can draw, for cutting the page's fonts down to them.

Every text of every language file, the texts written into the code (language names,
labels), what the game composes at run time (numbers, times, percentages, file names:
all of printable ASCII and Latin-1) and what the Arabic shaping turns letters into
(presentation forms, Eastern Arabic digits, mirrored brackets).
"""
import html
import pathlib
import re
import unicodedata

# Printable ASCII and Latin-1, the general punctuation, the euro sign, the
# replacement character (drawn for bad bytes), Arabic digits and marks, and the whole
# Arabic and Thai blocks: those two fonts keep every glyph their layout features reach.
BASE_RANGES = [(0x20, 0x7E), (0xA0, 0xFF), (0x2010, 0x2027), (0x2030, 0x205E), (0x20AC, 0x20AC),
               (0x2122, 0x2122), (0x2190, 0x2193), (0xFFFD, 0xFFFD), (0x060C, 0x060C), (0x061B, 0x061F),
               (0x0660, 0x066D), (0x0600, 0x06FF), (0x0E00, 0x0E7F), (0x200C, 0x200F), (0xFEFF, 0xFEFF)]
# The shaped Arabic texts are drawn as presentation forms; every one of Forms-B is kept
# (they share their glyphs with the letters' contextual forms).
ARABIC_FORMS_B = (0xFE70, 0xFEFC)
TEXT_SUFFIXES = {".xml", ".txt"}
CODE_SUFFIXES = {".cpp", ".h"}


def text_chars(path):
    text = path.read_text(encoding="utf-8", errors="replace")
    if path.suffix == ".xml":
        # Character references in the files stand for the characters they name.
        text += html.unescape("".join(re.findall(r"&#[xX]?[0-9a-fA-F]+;", text)))
    return {ord(c) for c in text if c.isprintable() or c in "\u200c\u200d"}


def language_files(assets):
    return [p for p in sorted(pathlib.Path(assets).rglob("*")) if p.suffix in TEXT_SUFFIXES and p.is_file()]


def presentation_forms(chars):
    """The Arabic presentation forms made only of letters in `chars` (Forms-A and -B)."""
    forms = set()
    for cp in list(range(0xFB50, 0xFE00)) + list(range(0xFE70, 0xFF00)):
        decomposition = unicodedata.decomposition(chr(cp)).split()
        letters = [int(d, 16) for d in decomposition if not d.startswith("<")]
        if letters and all(l in chars for l in letters):
            forms.add(cp)
    return forms


def mirrored(chars):
    """Brackets reversed for right-to-left lines."""
    pairs = {"(": ")", "[": "]", "{": "}", "<": ">", "\u00ab": "\u00bb", "\u2039": "\u203a"}
    out = set()
    for a, b in pairs.items():
        if ord(a) in chars or ord(b) in chars:
            out |= {ord(a), ord(b)}
    return out


def game_chars(root):
    root = pathlib.Path(root)
    chars = set()
    for lo, hi in BASE_RANGES + [ARABIC_FORMS_B]:
        chars |= set(range(lo, hi + 1))
    for p in language_files(root / "assets"):
        chars |= text_chars(p)
    for p in sorted((root / "src").rglob("*")):
        if p.suffix in CODE_SUFFIXES and p.is_file():
            chars |= text_chars(p)
    chars |= presentation_forms(chars)
    chars |= mirrored(chars)
    return chars
