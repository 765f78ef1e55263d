#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Mirthwerk
# SPDX-License-Identifier: MIT

"""The ground picture of the Windows saver's test and the check of a frame the
saver wrote (a 32-bit bottom-up BMP): the ground picture must fill much of it,
and cars (with their shadows and skid marks) stand out from it.

  frame_check.py --make-ground PATH   writes the ground picture (a 24-bit BMP)
  frame_check.py [--cars] FRAME.bmp  checks a frame; with --cars, something
                                      besides the ground must show too
"""
import struct
import sys

GROUND = (40, 120, 220)  # R, G, B


def make_ground(path, size=64):
    row = bytes((GROUND[2], GROUND[1], GROUND[0])) * size
    pixels = row * size
    header = struct.pack("<2sIHHI", b"BM", 54 + len(pixels), 0, 0, 54)
    info = struct.pack("<IiiHHIIiiII", 40, size, size, 1, 24, 0, len(pixels), 2835, 2835, 0, 0)
    with open(path, "wb") as f:
        f.write(header + info + pixels)


def read_frame(path):
    with open(path, "rb") as f:
        data = f.read()
    if data[:2] != b"BM":
        raise ValueError("not a BMP")
    offset = struct.unpack_from("<I", data, 10)[0]
    width, height, _, bits = struct.unpack_from("<iiHH", data, 18)
    if bits != 32 or width <= 0 or height <= 0:
        raise ValueError(f"unexpected BMP: {width}x{height}, {bits} bits")
    # Stored B, G, R, A; kept as (R, G, B).
    pixels = [(data[i + 2], data[i + 1], data[i]) for i in range(offset, offset + width * height * 4, 4)]
    return width, height, pixels


def is_ground(pixel):
    # Lit from the eye, the ground keeps its hue but not always its brightness.
    r, g, b = pixel
    return b > 60 and b > r + 40 and b > g + 20


def main():
    if len(sys.argv) == 3 and sys.argv[1] == "--make-ground":
        make_ground(sys.argv[2])
        return 0
    want_cars = sys.argv[1] == "--cars"
    width, height, pixels = read_frame(sys.argv[-1])
    total = width * height
    ground = sum(1 for p in pixels if is_ground(p))
    black = sum(1 for p in pixels if max(p) < 16)
    other = total - ground - black
    print(f"frame {width}x{height}: ground {100.0 * ground / total:.1f}%, black {100.0 * black / total:.1f}%, "
          f"other {100.0 * other / total:.2f}%")
    if ground < total * 0.2:
        return 1
    # A car a few pixels long is already some hundredths of a percent of a frame.
    return 1 if want_cars and other < total * 0.0005 else 0


if __name__ == "__main__":
    sys.exit(main())
