#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Mirthwerk
# SPDX-License-Identifier: MIT

"""Checks of the Windows saver at a screen's scale, on pictures it wrote or a
check read back from the screen (32-bit bottom-up BMPs).

  dpi_check.py grab GRAB.bmp W H
      the grabbed screen of W x H pixels showed a checker of one pixel: the grab
      holds only black and white, and every column and row of the screen
  dpi_check.py dialogs DPI SHOT.bmp SHOT.log [DPI SHOT.bmp SHOT.log ...]
      the settings dialog at several densities, 96 first (the logs hold the
      check's "dialog W H" and "picture X Y W H"): each as many times the size
      at 96 as its density is, the product picture grown by the dialog's factor,
      and at 192 the picture at 96 twice over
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


def check_dialogs(shots):
    figures = [(dpi, bmp, read_log(log)) for dpi, bmp, log in shots]
    ok = True

    def check(condition, what):
        nonlocal ok
        print(("ok   " if condition else "FAIL ") + what)
        ok = ok and condition

    for dpi, _, found in figures:
        check("dialog" in found and "picture" in found, f"the check at {dpi} DPI reports the dialog and its picture")
    if not ok:
        return False
    base_dpi, base_bmp, base = figures[0]
    for dpi, bmp, found in figures[1:]:
        scale = dpi / base_dpi
        # Dialog units follow the font, whose hinted glyphs are close to but not
        # exactly their size at 96 DPI times the density.
        ratios = [found["dialog"][i] / base["dialog"][i] for i in (0, 1)]
        check(all(0.88 * scale <= r <= 1.12 * scale for r in ratios),
              f"at {dpi} DPI the dialog is {scale:.2f} times the size: {base['dialog']} -> {found['dialog']}")
        grown = found["picture"][2] / base["picture"][2]
        check(abs(grown - ratios[0]) <= 0.08 * ratios[0],
              f"its picture grows as the dialog does: {grown:.2f} against {ratios[0]:.2f}")
        # Where the font grew to twice its size, the picture must be the one at
        # 96 DPI twice over.
        if dpi == 2 * base_dpi and abs(found["picture"][2] - 2 * base["picture"][2]) <= 4:
            inset = 3
            little = crop(read_frame(base_bmp), base["picture"], inset)
            big = halve(crop(read_frame(bmp), found["picture"], 2 * inset))
            rows, columns = min(len(little), len(big)), min(len(little[0]), len(big[0]))
            difference = sum(abs(little[r][c][k] - big[r][c][k]) for r in range(rows) for c in range(columns)
                             for k in range(3)) / (rows * columns * 3)
            check(difference < 12, f"the picture at {dpi} DPI is the one at {base_dpi} scaled "
                                   f"(mean difference {difference:.1f})")
    return ok


def main():
    if sys.argv[1] == "grab" and len(sys.argv) == 5:
        return 0 if check_grab(sys.argv[2], int(sys.argv[3]), int(sys.argv[4])) else 1
    if sys.argv[1] == "dialogs" and len(sys.argv) >= 5 and (len(sys.argv) - 2) % 3 == 0:
        words = sys.argv[2:]
        shots = [(int(words[i]), words[i + 1], words[i + 2]) for i in range(0, len(words), 3)]
        return 0 if check_dialogs(shots) else 1
    print(__doc__)
    return 2


if __name__ == "__main__":
    sys.exit(main())
