#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Mirthwerk
# SPDX-License-Identifier: MIT

"""Checks of the Windows saver at a screen's scale, on pictures it wrote or a
check read back from the screen (32-bit bottom-up BMPs).

  dpi_check.py grab GRAB.bmp W H
      the grabbed screen of W x H pixels showed a checker of one pixel: the grab
      holds only black and white, and every column and row of the screen
  dpi_check.py dialogs SMALL.bmp SMALL.log LARGE.bmp LARGE.log
      the settings dialog at 96 and at 192 DPI (the logs hold the check's
      "dialog W H" and "picture X Y W H"): twice the size, the product picture
      twice the size and the same picture
"""
import sys

from frame_check import read_frame


def changes(values):
    return sum(1 for a, b in zip(values, values[1:]) if a != b)


def check_grab(path, screen_width, screen_height):
    width, height, pixels = read_frame(path)
    pure = ["w" if min(p) > 239 else "b" if max(p) < 16 else "?" for p in pixels]
    grey = pure.count("?")
    row = pure[(height // 2) * width:(height // 2 + 1) * width]
    column = pure[width // 2::width]
    print(f"grab {width}x{height}: {grey} pixels neither black nor white, "
          f"{changes(row)} changes along a row, {changes(column)} down a column")
    ok = grey == 0 and changes(row) >= screen_width - 1 and changes(column) >= screen_height - 1
    print(("ok   " if ok else "FAIL ") + f"the grab keeps every pixel of the {screen_width}x{screen_height} screen")
    return ok


def read_log(path):
    figures = {}
    with open(path) as f:
        for line in f:
            words = line.split()
            if words and words[0] in ("dialog", "picture"):
                figures[words[0]] = [int(w) for w in words[1:]]
    return figures


def crop(picture, area, inset):
    width, _, pixels = picture
    x, y, w, h = area
    # The frame is bottom-up: screen row r is frame row height - 1 - r.
    height = picture[1]
    return [[pixels[(height - 1 - row) * width + column] for column in range(x + inset, x + w - inset)]
            for row in range(y + inset, y + h - inset)]


def halve(rows):
    return [[tuple(sum(rows[2 * r + dy][2 * c + dx][k] for dy in (0, 1) for dx in (0, 1)) // 4 for k in range(3))
             for c in range(len(rows[0]) // 2)] for r in range(len(rows) // 2)]


def check_dialogs(small_bmp, small_log, large_bmp, large_log):
    small, large = read_log(small_log), read_log(large_log)
    ok = True

    def check(condition, what):
        nonlocal ok
        print(("ok   " if condition else "FAIL ") + what)
        ok = ok and condition

    for name in ("dialog", "picture"):
        check(name in small and name in large, f"both checks report the {name}")
    if not ok:
        return False
    # Dialog units follow the font, whose hinted glyphs at 192 DPI are close to
    # but not exactly twice their size at 96 DPI.
    ratios = [large["dialog"][i] / small["dialog"][i] for i in (0, 1)]
    check(all(1.8 <= r <= 2.2 for r in ratios), f"the dialog is about twice the size: {small['dialog']} -> {large['dialog']}")
    sizes = [(small["picture"][i], large["picture"][i]) for i in (2, 3)]
    # The sunken edge around the picture keeps its width of a few pixels.
    check(all(abs(big - 2 * little) <= 4 for little, big in sizes),
          f"the picture is twice the size: {small['picture'][2:]} -> {large['picture'][2:]}")

    inset = 3
    little = crop(read_frame(small_bmp), small["picture"], inset)
    big = halve(crop(read_frame(large_bmp), large["picture"], 2 * inset))
    rows, columns = min(len(little), len(big)), min(len(little[0]), len(big[0]))
    difference = sum(abs(little[r][c][k] - big[r][c][k]) for r in range(rows) for c in range(columns)
                     for k in range(3)) / (rows * columns * 3)
    check(difference < 12, f"the large picture is the small one scaled (mean difference {difference:.1f})")
    return ok


def main():
    if sys.argv[1] == "grab" and len(sys.argv) == 5:
        return 0 if check_grab(sys.argv[2], int(sys.argv[3]), int(sys.argv[4])) else 1
    if sys.argv[1] == "dialogs" and len(sys.argv) == 6:
        return 0 if check_dialogs(*sys.argv[2:]) else 1
    print(__doc__)
    return 2


if __name__ == "__main__":
    sys.exit(main())
