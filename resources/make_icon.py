#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Mirthwerk
# SPDX-License-Identifier: MIT

"""Draws the program's icon, resources/skidplane.ico: a red car drifting across
a green field, two skid marks curving behind it, on a rounded square.

Windows picks the size it shows from the icon: 16 and 20 px in lists and the
title bar at 100 % and 125 %, 24, 32, 40 and 48 px at those scales and up to
300 %, 64 px, and 256 px for large views. Each size is drawn from the shapes,
eight samples across and down per pixel, so none is a scaled copy of another.
The 256 px picture is stored as PNG, as Windows expects it; the others as 32-bit
bitmaps with their mask. Only the standard library is needed: run it again
after changing it and commit the file.
"""
import math
import os
import struct
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
SIZES = (16, 20, 24, 32, 40, 48, 64, 256)
SAMPLES = 8

FIELD = (70, 120, 60)
RUBBER = (30, 30, 30)
BODY = (200, 30, 30)
GLASS = (150, 200, 230)


def inside_rounded_square(u, v):
    """u, v from 0 to 1 across the icon."""
    radius = 0.16
    du = max(radius - u, 0, u - (1 - radius))
    dv = max(radius - v, 0, v - (1 - radius))
    return du * du + dv * dv <= radius * radius


def on_skid_mark(u, v):
    # Two arcs about a centre below the icon, as the rear wheels drew them.
    centre = (0.05, 1.25)
    distance = math.hypot(u - centre[0], v - centre[1])
    if u > 0.5:
        return False
    return any(abs(distance - r) < 0.035 for r in (0.92, 0.74))


def in_car(u, v):
    """0 outside, 1 body, 2 windscreen."""
    angle = math.radians(-28)
    du, dv = u - 0.6, v - 0.45
    # Into the car's own frame: x across, y along.
    x = du * math.cos(angle) - dv * math.sin(angle)
    y = du * math.sin(angle) + dv * math.cos(angle)
    if abs(x) > 0.18 or abs(y) > 0.27:
        return 0
    if abs(x) < 0.125 and -0.2 < y < -0.06:
        return 2
    return 1


def colour_at(u, v):
    """(r, g, b, a) of one sample."""
    if not inside_rounded_square(u, v):
        return (0, 0, 0, 0)
    part = in_car(u, v)
    if part == 1:
        return BODY + (255,)
    if part == 2:
        return GLASS + (255,)
    if on_skid_mark(u, v):
        return RUBBER + (255,)
    return FIELD + (255,)


def draw(size):
    """Rows from the top, each pixel (r, g, b, a) with colours weighted by alpha."""
    rows = []
    for y in range(size):
        row = []
        for x in range(size):
            total = [0, 0, 0, 0]
            for sy in range(SAMPLES):
                for sx in range(SAMPLES):
                    r, g, b, a = colour_at((x + (sx + 0.5) / SAMPLES) / size, (y + (sy + 0.5) / SAMPLES) / size)
                    total[0] += r * a
                    total[1] += g * a
                    total[2] += b * a
                    total[3] += a
            alpha = total[3] / (SAMPLES * SAMPLES)
            if total[3] == 0:
                row.append((0, 0, 0, 0))
            else:
                row.append(tuple(round(total[k] / total[3]) for k in range(3)) + (round(alpha),))
        rows.append(row)
    return rows


def as_png(rows):
    size = len(rows)
    raw = b"".join(b"\0" + b"".join(bytes(p) for p in row) for row in rows)

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")


def as_bitmap(rows):
    """A 32-bit DIB, bottom row first, twice the height for the mask that follows."""
    size = len(rows)
    pixels = b"".join(bytes((p[2], p[1], p[0], p[3])) for row in reversed(rows) for p in row)
    mask_row = ((size + 31) // 32) * 4
    mask = b""
    for row in reversed(rows):
        bits = bytearray(mask_row)
        for x, p in enumerate(row):
            if p[3] == 0:
                bits[x // 8] |= 0x80 >> (x % 8)
        mask += bytes(bits)
    info = struct.pack("<IiiHHIIiiII", 40, size, 2 * size, 1, 32, 0, len(pixels) + len(mask), 0, 0, 0, 0)
    return info + pixels + mask


def main():
    images = [(size, as_png(draw(size)) if size == 256 else as_bitmap(draw(size))) for size in SIZES]
    header = struct.pack("<HHH", 0, 1, len(images))
    offset = 6 + 16 * len(images)
    entries = b""
    for size, data in images:
        entries += struct.pack("<BBBBHHII", size % 256, size % 256, 0, 0, 1, 32, len(data), offset)
        offset += len(data)
    with open(os.path.join(HERE, "skidplane.ico"), "wb") as f:
        f.write(header + entries + b"".join(data for _, data in images))


if __name__ == "__main__":
    main()
