"""Overview sheets of the creatures, for reviewing them side by side rather than one species a sheet.

    python3 -m tools.contact_sheets creatures --out DIR [--scale 2]

writes, into DIR:
    creatures-front.png    every species' front, step, attack and hurt cells, with the heights that the marks over a
                           creature's head assume for its size class (20, 32 and 54 pixels) drawn as lines
    creatures-back.png     the back, back_step, back_attack and sleep cells
    creatures-outline.png  the first cell of each species as a plain shape, grouped by size class
"""
import argparse
import sys
import tomllib
from pathlib import Path

import PIL.Image

ROOT = Path(__file__).resolve().parents[1]
HEIGHTS = {"small": 20, "medium": 32, "large": 54}
ELEMENT_COLOURS = {"none": "stone4", "flame": "ember3", "water": "sea3", "wind": "teal3", "stone": "soil4",
                   "thunder": "gold3"}


def _species():
    rows = tomllib.loads((ROOT / "content/tables/species.toml").read_text())
    return sorted(rows.values(), key=lambda row: row["id"])


def _sheets(report):
    from tools.content.art import compiler
    from tools.content.art.preview import choose
    from tools.content.art.packs import Image
    sheets = {thing.name: thing for _, _, thing in choose(["enemy"]) if isinstance(thing, Image)}
    compiler.paint([artwork for thing in sheets.values() for artwork, _, _ in thing.parts], report)
    return sheets


def _cell(sheet, name):
    return sheet.cells[name].picture()


def _card(row, pictures, outline, background):
    from tools.content.art.picture import Picture, lettering
    guide = HEIGHTS[row["size"]]
    width = sum(picture.width for picture in pictures) + 2 * (len(pictures) - 1)
    height = max(picture.height for picture in pictures)
    label = lettering(f"{row['id']} {row['name']}", ELEMENT_COLOURS.get(row["element"], "stone4"))
    card = Picture((max(width, label.width), height + 8), "coal1").paste(label, 0, 0)
    x = 0
    for picture in pictures:
        shown = (picture.silhouette() if outline else picture).anchored(0, 0)
        card.rect(x, 8, picture.width, height, "white" if outline else background)
        card.pixels[8 + height - guide, x:x + picture.width:4] = (200, 60, 60, 255)
        card.paste(shown, x, 8 + height - picture.height)
        card.pixels[8 + height - guide, x:x + 3] = (200, 60, 60, 255)
        x += picture.width + 2
    return card


def _page(cards, width):
    from tools.content.art.picture import Picture
    rows, row, used = [], [], 0
    for card in cards:
        if row and used + card.width > width:
            rows.append(row)
            row, used = [], 0
        row.append(card)
        used += card.width + 4
    rows.append(row)
    height = sum(max(card.height for card in each) + 4 for each in rows) + 4
    page = Picture((width + 8, height), "coal1")
    y = 4
    for each in rows:
        x = 4
        for card in each:
            page.paste(card, x, y)
            x += card.width + 4
        y += max(card.height for card in each) + 4
    return page


def creatures(out, scale, report, background):
    sheets = _sheets(report)
    rows = _species()
    pages = {
        "creatures-front": [(row, [_cell(sheets[row["image"]], c) for c in ("front", "step", "attack", "hurt")], False)
                            for row in rows],
        "creatures-back": [(row, [_cell(sheets[row["image"]], c) for c in ("back", "back_step", "back_attack",
                                                                           "sleep")], False) for row in rows],
        "creatures-outline": [(row, [_cell(sheets[row["image"]], "front"), _cell(sheets[row["image"]], "back")], True)
                              for size in HEIGHTS for row in rows if row["size"] == size],
    }
    for name, cards in pages.items():
        width = 80 * 4 * 3 + 40 if name != "creatures-outline" else 80 * 2 * 7 + 40
        page = _page([_card(row, pictures, outline, background) for row, pictures, outline in cards], width)
        path = out / f"{name}.png"
        PIL.Image.fromarray(page.scaled(scale).pixels).convert("RGB").save(path)
        print(path)


def main():
    parser = argparse.ArgumentParser(prog="python3 -m tools.contact_sheets")
    parser.add_argument("what", choices=["creatures"])
    parser.add_argument("--out", type=Path, default=ROOT / "build/preview")
    parser.add_argument("--scale", type=int, default=2)
    parser.add_argument("--background", default="grass2")
    options = parser.parse_args()
    sys.path.insert(0, str(ROOT))
    from tools.content.__main__ import load
    from tools.content.errors import Report
    report = Report()
    load(report)
    options.out.mkdir(parents=True, exist_ok=True)
    creatures(options.out, options.scale, report, options.background)


if __name__ == "__main__":
    main()
