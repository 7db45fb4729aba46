#!/usr/bin/env python3
"""Renders a pixel-art icon from its text pixel map into PNG files at several pixel densities.

A map file holds optional settings, an optional palette and the pixel grid:

    # comment
    scale 2            every map character becomes 2 x 2 pixels of the 1x image (default 1)
    palette
    x #rrggbb          one character and its colour (#rrggbbaa, or "transparent")
    pixels
    ..xx..
    .xxxx.

The shared palette file uses the same "x #colour" lines; a map's own palette adds to it or
overrides it. The 1x image is written as <name>.png and each further density n as <name>@nx.png,
scaled with nearest neighbour so that the pixels stay crisp.
"""

import argparse
import pathlib
import sys

from PIL import Image


class MapError(Exception):
    pass


def parse_colour(text, where):
    if text == "transparent":
        return (0, 0, 0, 0)
    digits = text[1:]
    if not text.startswith("#") or len(digits) not in (6, 8):
        raise MapError(f"{where}: expected #rrggbb, #rrggbbaa or transparent, got {text!r}")
    try:
        values = [int(digits[i:i + 2], 16) for i in range(0, len(digits), 2)]
    except ValueError:
        raise MapError(f"{where}: {text!r} is not a hexadecimal colour") from None
    return tuple(values) if len(values) == 4 else (*values, 255)


def parse_palette_line(line, where, palette):
    parts = line.split()
    if len(parts) != 2 or len(parts[0]) != 1:
        raise MapError(f"{where}: expected one character and a colour, got {line!r}")
    palette[parts[0]] = parse_colour(parts[1], where)


def read_palette(path):
    palette = {}
    for number, line in enumerate(path.read_text().splitlines(), 1):
        line = line.strip()
        if line and not line.startswith("#"):
            parse_palette_line(line, f"{path}:{number}", palette)
    return palette


def read_map(path, shared_palette):
    palette = dict(shared_palette)
    scale = 1
    rows = []
    section = None
    for number, line in enumerate(path.read_text().splitlines(), 1):
        where = f"{path}:{number}"
        if section == "pixels":
            if line.strip():
                rows.append(line.rstrip())
            continue
        stripped = line.strip()
        if not stripped or stripped.startswith("#"):
            continue
        if stripped in ("palette", "pixels"):
            section = stripped
        elif section == "palette":
            parse_palette_line(stripped, where, palette)
        elif stripped.startswith("scale "):
            scale = int(stripped.split()[1])
        else:
            raise MapError(f"{where}: unexpected line {line!r}")

    if not rows:
        raise MapError(f"{path}: no pixels")
    width = len(rows[0])
    for index, row in enumerate(rows):
        if len(row) != width:
            raise MapError(f"{path}: pixel row {index + 1} is {len(row)} wide, the first is {width}")
        unknown = set(row) - palette.keys()
        if unknown:
            raise MapError(f"{path}: pixel row {index + 1} uses characters without colour: {''.join(sorted(unknown))}")

    image = Image.new("RGBA", (width, len(rows)))
    image.putdata([palette[character] for row in rows for character in row])
    if scale != 1:
        image = image.resize((width * scale, len(rows) * scale), Image.NEAREST)
    return image


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--palette", type=pathlib.Path, required=True)
    parser.add_argument("--output-dir", type=pathlib.Path, required=True)
    parser.add_argument("--densities", type=int, nargs="+", default=[1])
    parser.add_argument("map", type=pathlib.Path)
    arguments = parser.parse_args()

    try:
        image = read_map(arguments.map, read_palette(arguments.palette))
    except (MapError, OSError, ValueError) as error:
        sys.exit(f"pixelmap: {error}")

    name = arguments.map.stem
    arguments.output_dir.mkdir(parents=True, exist_ok=True)
    for density in arguments.densities:
        suffix = "" if density == 1 else f"@{density}x"
        scaled = image.resize((image.width * density, image.height * density), Image.NEAREST)
        scaled.save(arguments.output_dir / f"{name}{suffix}.png", optimize=True)


if __name__ == "__main__":
    main()
