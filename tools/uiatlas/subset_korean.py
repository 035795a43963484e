"""Cuts the Korean face of the system CJK font down to what the game's texts use.

Keeps the 2,350 common Hangul syllables (the KS X 1001 set), the compatibility jamo, Latin,
digits and the usual punctuation, so the font ships at a fraction of its size.
usage: subset_korean.py <NotoSansCJK-*.ttc> <output.otf>
"""
import sys

from fontTools import subset
from fontTools.ttLib import TTCollection

EXTRA_RANGES = [(0x20, 0x7E), (0xA0, 0xFF), (0x2010, 0x2027), (0x2030, 0x205E), (0x3000, 0x303F),
                (0x3131, 0x318E), (0xFF01, 0xFF5E)]


def common_hangul():
    return [c for c in range(0xAC00, 0xD7A4) if len(chr(c).encode("euc_kr", "ignore")) == 2]


def korean_face_index(path):
    for index, font in enumerate(TTCollection(path, lazy=True).fonts):
        if font["name"].getDebugName(4).startswith("Noto Sans CJK KR"):
            return index
    sys.exit(f"{path} has no Noto Sans CJK KR face (package fonts-noto-cjk)")


def main(source, output):
    codes = common_hangul()
    for low, high in EXTRA_RANGES:
        codes.extend(range(low, high + 1))
    options = subset.Options()
    options.font_number = korean_face_index(source)
    options.layout_features = ["*"]
    options.name_IDs = ["*"]
    font = subset.load_font(source, options)
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=codes)
    subsetter.subset(font)
    subset.save_font(font, output, options)


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    main(sys.argv[1], sys.argv[2])
