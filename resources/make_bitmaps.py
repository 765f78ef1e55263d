#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Mirthwerk
# SPDX-License-Identifier: MIT

"""Draws the program's own bitmaps into resources/bitmaps/ (24-bit BMP files).

  109_product.bmp  270 x 300  the product picture of the settings dialog: cars
                              drifting on a road seen from above, with the title
  110_shadow.bmp   128 x 128  the car shadow: a grey square, (152, 152, 152) in the
                              middle, fading to black toward its rounded edges
and, into installer/:
  wizard.bmp       164 x 314  the side picture of the setup program's first and
                              last pages: the product picture's road, untitled

Everything is drawn from code; run it again after changing it and commit the files.
Only the standard library is needed.
"""
import math
import os
import struct

HERE = os.path.dirname(os.path.abspath(__file__))


def write_bmp(path, width, height, pixel):
    """pixel(x, y) -> (r, g, b) with y = 0 the top row; rows are stored bottom-up."""
    row_bytes = (width * 3 + 3) & ~3
    image = bytearray()
    for y in range(height - 1, -1, -1):
        row = bytearray()
        for x in range(width):
            r, g, b = pixel(x, y)
            row += bytes((b, g, r))
        row += bytes(row_bytes - len(row))
        image += row
    header = struct.pack("<2sIHHI", b"BM", 14 + 40 + len(image), 0, 0, 14 + 40)
    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 24, 0, len(image), 2835, 2835, 0, 0)
    with open(path, "wb") as f:
        f.write(header + info + image)


def smoothstep(edge0, edge1, x):
    t = min(1.0, max(0.0, (x - edge0) / (edge1 - edge0)))
    return t * t * (3 - 2 * t)


def rounded_box_distance(px, py, half, radius):
    """Signed distance from a point to a square of half size 'half' with rounded corners."""
    qx = abs(px) - half + radius
    qy = abs(py) - half + radius
    outside = math.hypot(max(qx, 0.0), max(qy, 0.0))
    return outside + min(max(qx, qy), 0.0) - radius


def shadow(x, y):
    d = rounded_box_distance(x - 63.5, y - 63.5, 58.0, 30.0)
    v = round(152 * smoothstep(0.0, 38.0, -d))
    return (v, v, v)


# --- the product picture -----------------------------------------------------

W, H = 270, 300

FONT = {  # 5 x 7 capitals, one string per row
    "3": ["11110", "00001", "00001", "01110", "00001", "00001", "11110"],
    "D": ["11110", "10001", "10001", "10001", "10001", "10001", "11110"],
    "S": ["01111", "10000", "10000", "01110", "00001", "00001", "11110"],
    "K": ["10001", "10010", "10100", "11000", "10100", "10010", "10001"],
    "I": ["11111", "00100", "00100", "00100", "00100", "00100", "11111"],
    "P": ["11110", "10001", "10001", "11110", "10000", "10000", "10000"],
    "L": ["10000", "10000", "10000", "10000", "10000", "10000", "11111"],
    "A": ["01110", "10001", "10001", "11111", "10001", "10001", "10001"],
    "N": ["10001", "11001", "10101", "10011", "10001", "10001", "10001"],
    "E": ["11111", "10000", "10000", "11110", "10000", "10000", "11111"],
    " ": ["00000"] * 7,
}


def text_mask(text, scale):
    width = len(text) * 6 * scale - scale
    cells = set()
    for i, ch in enumerate(text):
        for row, bits in enumerate(FONT[ch]):
            for col, bit in enumerate(bits):
                if bit == "1":
                    cells.add((i * 6 + col, row))
    return width, 7 * scale, lambda x, y: (x // scale, y // scale) in cells


def road_centre(y):
    return 135 + 48 * math.sin((y - 40) / 300 * 2 * math.pi * 0.9)


ROAD_HALF = 46

# (x, y, heading in radians from +y, body colour)
CARS = [
    (150, 250, 0.35, (214, 52, 40)),
    (108, 170, -0.55, (245, 190, 40)),
    (168, 118, 0.85, (40, 120, 220)),
]

# skid marks: sampled arcs (centre x, centre y, radius, start angle, end angle)
SKIDS = [
    (118, 262, 40, -0.6, 0.5),
    (130, 262, 40, -0.6, 0.5),
    (150, 178, 44, 2.5, 3.5),
    (160, 178, 44, 2.5, 3.5),
]

TITLE_W, TITLE_H, TITLE = text_mask("3D SKIDPLANE", 3)
TITLE_X = (W - TITLE_W) // 2
TITLE_Y = 14


def car_colour(px, py):
    """Colour of a car at (px, py), or None."""
    for cx, cy, heading, body in CARS:
        c, s = math.cos(heading), math.sin(heading)
        # into the car's frame: u across, v along (front at -v, the top of the picture)
        dx, dy = px - cx, py - cy
        u = dx * c + dy * s
        v = -dx * s + dy * c
        if rounded_box_distance(u / 1.0, v / 1.9, 9.0, 4.0) < 0:
            if -10 < v < -3 and abs(u) < 7:  # windscreen
                return (40, 50, 70)
            if 8 < v < 13 and abs(u) < 7:  # rear window
                return (30, 38, 55)
            if abs(u) < 2.2 and -17 < v < -11:  # bonnet stripe
                return tuple(min(255, ch + 60) for ch in body)
            return body
        # wheels stick out a little at the four corners
        for wu, wv in ((-9.5, -10), (9.5, -10), (-9.5, 11), (9.5, 11)):
            if abs(u - wu) < 2.3 and abs(v - wv) < 4.5:
                return (18, 18, 18)
    return None


def car_shadow(px, py):
    strength = 0.0
    for cx, cy, heading, _ in CARS:
        c, s = math.cos(heading), math.sin(heading)
        dx, dy = px - cx - 4, py - cy - 5
        u = dx * c + dy * s
        v = -dx * s + dy * c
        d = rounded_box_distance(u, v / 1.9, 11.0, 5.0)
        strength = max(strength, 0.55 * smoothstep(4.0, -3.0, d))
    return strength


def ground(px, py):
    # grass with soft stripes of mowing
    stripe = 0.5 + 0.5 * math.sin(px * 0.09 + py * 0.03)
    grass = (70 + 14 * stripe, 128 + 16 * stripe, 60 + 8 * stripe)
    off = abs(px - road_centre(py))
    if off < ROAD_HALF + 3:
        edge = ROAD_HALF - 3 < off < ROAD_HALF
        if edge:
            return (225, 225, 225)
        if off >= ROAD_HALF:
            return (95, 95, 90)
        tone = 88 + 6 * math.sin(px * 1.7) * math.sin(py * 1.3)
        colour = (tone, tone, tone + 4)
        if off < 1.6 and int(py) % 26 < 14:
            colour = (235, 220, 120)
        for sx, sy, r, a0, a1 in SKIDS:
            d = math.hypot(px - sx, py - sy)
            a = math.atan2(py - sy, px - sx)
            if abs(d - r) < 1.4 and a0 < a < a1:
                fade = 1 - (a - a0) / (a1 - a0)
                colour = tuple(ch * (1 - 0.6 * fade) for ch in colour)
        return colour
    return grass


def scene_sample(px, py):
    colour = ground(px, py)
    shade = car_shadow(px, py)
    colour = tuple(ch * (1 - shade) for ch in colour)
    car = car_colour(px, py)
    return colour if car is None else car


def product_sample(px, py):
    colour = scene_sample(px, py)
    # the title band: a dark strip fading downward
    if py < 52:
        k = 0.72 * (1 - smoothstep(38, 52, py))
        colour = tuple(ch * (1 - k) + 12 * k for ch in colour)
    tx, ty = int(px) - TITLE_X, int(py) - TITLE_Y
    if 0 <= tx < TITLE_W and 0 <= ty < TITLE_H and TITLE(tx, ty):
        return (250, 250, 245)
    sx, sy = tx - 2, ty - 2  # drop shadow
    if 0 <= sx < TITLE_W and 0 <= sy < TITLE_H and TITLE(sx, sy):
        return (200, 40, 30)
    return colour


def antialiased(sample, left=0, top=0):
    """pixel(x, y) averaging nine samples of sample(px, py) shifted by (left, top)."""
    def pixel(x, y):
        total = [0.0, 0.0, 0.0]
        for oy in (0.17, 0.5, 0.83):
            for ox in (0.17, 0.5, 0.83):
                for i, ch in enumerate(sample(x + left + ox, y + top + oy)):
                    total[i] += ch
        return tuple(max(0, min(255, round(ch / 9))) for ch in total)
    return pixel


# The setup program's picture is narrower and taller: the middle of the road.
WIZARD_W, WIZARD_H = 164, 314


if __name__ == "__main__":
    out = os.path.join(HERE, "bitmaps")
    os.makedirs(out, exist_ok=True)
    write_bmp(os.path.join(out, "110_shadow.bmp"), 128, 128, shadow)
    write_bmp(os.path.join(out, "109_product.bmp"), W, H, antialiased(product_sample))
    write_bmp(os.path.join(HERE, "..", "installer", "wizard.bmp"), WIZARD_W, WIZARD_H,
              antialiased(scene_sample, (W - WIZARD_W) // 2, (H - WIZARD_H) // 2))
