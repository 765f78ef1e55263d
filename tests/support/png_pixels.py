#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Mirthwerk
# SPDX-License-Identifier: MIT

"""What the preview's scripts ask of screenshots, with Python's standard library
alone: PNG files read back, pixels compared and counted inside a box, and a
one-colour BMP picture written.

  png_pixels.py changed A.png B.png X Y W H   -> 'inside N' and 'outside N': the
                                                pixels that differ inside the box
                                                and outside it
  png_pixels.py unlike FILE.png X Y W H RRGGBB -> 'unlike N': bright pixels in
                                                the box whose hue is not that
                                                colour's (cars' paint on the
                                                ground; not their dark marks
                                                and shadows)
  png_pixels.py like FILE.png X Y W H RRGGBB   -> 'like P': percent of the box's
                                                pixels of about that hue
  png_pixels.py bmp FILE.bmp W H RRGGBB        -> writes a picture of one colour
"""
import struct
import sys
import zlib


def read_png(path):
    with open(path, 'rb') as f:
        data = f.read()
    if data[:8] != b'\x89PNG\r\n\x1a\n':
        raise SystemExit(f'{path}: not a PNG file')
    at, idat, width, height, kind = 8, b'', 0, 0, 0
    while at < len(data):
        size, name = struct.unpack('>I4s', data[at:at + 8])
        body = data[at + 8:at + 8 + size]
        at += 12 + size
        if name == b'IHDR':
            width, height, depth, kind, _, _, interlace = struct.unpack('>IIBBBBB', body)
            if depth != 8 or kind not in (2, 6) or interlace:
                raise SystemExit(f'{path}: only 8-bit RGB or RGBA without interlace')
        elif name == b'IDAT':
            idat += body
    channels = 3 if kind == 2 else 4
    raw = zlib.decompress(idat)
    stride = width * channels
    rows, previous = [], bytearray(stride)
    for y in range(height):
        start = y * (stride + 1)
        kind_of_filter, line = raw[start], bytearray(raw[start + 1:start + 1 + stride])
        for x in range(stride):
            left = line[x - channels] if x >= channels else 0
            up = previous[x]
            corner = previous[x - channels] if x >= channels else 0
            if kind_of_filter == 1:
                line[x] = (line[x] + left) & 255
            elif kind_of_filter == 2:
                line[x] = (line[x] + up) & 255
            elif kind_of_filter == 3:
                line[x] = (line[x] + (left + up) // 2) & 255
            elif kind_of_filter == 4:
                p = left + up - corner
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - corner)
                near = left if pa <= pb and pa <= pc else up if pb <= pc else corner
                line[x] = (line[x] + near) & 255
        rows.append([tuple(line[x:x + 3]) for x in range(0, stride, channels)])
        previous = line
    return width, height, rows


def box_pixels(rows, x, y, w, h):
    for row in rows[y:y + h]:
        yield from row[x:x + w]


def same_hue(a, b):
    peak_a, peak_b = max(a), max(b)
    if peak_a < 24 or peak_b <= 0:
        return False
    return all(abs(p / peak_a - q / peak_b) < 0.2 for p, q in zip(a, b))


def colour(text):
    value = int(text, 16)
    return (value >> 16) & 255, (value >> 8) & 255, value & 255


def main(arguments):
    command = arguments[0]
    if command == 'changed':
        _, _, first = read_png(arguments[1])
        _, _, second = read_png(arguments[2])
        x, y, w, h = map(int, arguments[3:7])
        inside = outside = 0
        for row, (a_row, b_row) in enumerate(zip(first, second)):
            for column, (a, b) in enumerate(zip(a_row, b_row)):
                if a != b:
                    if x <= column < x + w and y <= row < y + h:
                        inside += 1
                    else:
                        outside += 1
        print(f'inside {inside}\noutside {outside}')
    elif command in ('unlike', 'like'):
        _, _, rows = read_png(arguments[1])
        x, y, w, h = map(int, arguments[2:6])
        marker = colour(arguments[6])
        pixels = list(box_pixels(rows, x, y, w, h))
        alike = sum(1 for p in pixels if same_hue(p, marker))
        if command == 'unlike':
            bright = sum(1 for p in pixels if max(p) >= 96 and not same_hue(p, marker))
            print(f'unlike {bright}')
        else:
            print(f'like {100.0 * alike / max(1, len(pixels)):.1f}')
    elif command == 'bmp':
        w, h = int(arguments[2]), int(arguments[3])
        r, g, b = colour(arguments[4])
        stride = (w * 3 + 3) & ~3
        image = (bytes([b, g, r]) * w + b'\0' * (stride - w * 3)) * h
        header = struct.pack('<2sIHHI', b'BM', 54 + len(image), 0, 0, 54)
        info = struct.pack('<IiiHHIIiiII', 40, w, h, 1, 24, 0, len(image), 2835, 2835, 0, 0)
        with open(arguments[1], 'wb') as f:
            f.write(header + info + image)
    else:
        raise SystemExit(__doc__)


if __name__ == '__main__':
    main(sys.argv[1:])
