#!/usr/bin/env python3
"""Checks a frame the Windows saver wrote (a 32-bit bottom-up BMP): it must show a
drawn scene, not the black of an empty window."""
import struct
import sys


def read_bmp(path):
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


def main():
    width, height, pixels = read_bmp(sys.argv[1])
    total = width * height
    dark = sum(1 for p in pixels if max(p) < 16)
    colours = len(set(pixels))
    print(f"frame {width}x{height}: {colours} colours, {100.0 * dark / total:.1f}% black")
    return 0 if dark < total * 0.9 else 1


if __name__ == "__main__":
    sys.exit(main())
