#!/usr/bin/env python3
"""Draws the program's icon and writes trelmane.ico beside this script.

Three claw marks in the accent colour on the app's dark surface, in a rounded square; six
sizes, each drawn at its own size (supersampled), stored as PNG images inside the .ico.
Run it again only to change the icon; the build uses the committed file.
"""
import math
import pathlib
import struct
import zlib

SIZES = (16, 24, 32, 48, 64, 256)
SURFACE = (0x14, 0x14, 0x16)
BORDER = (0x2A, 0x2A, 0x2E)
ACCENT = (0xEF, 0x53, 0x50)
SUPERSAMPLE = 4


def segment_distance(px, py, ax, ay, bx, by):
    dx, dy = bx - ax, by - ay
    t = max(0.0, min(1.0, ((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy)))
    return math.hypot(px - (ax + t * dx), py - (ay + t * dy))


def inside_rounded_square(x, y, radius):
    # Unit square [0, 1]^2 with rounded corners.
    cx = min(max(x, radius), 1 - radius)
    cy = min(max(y, radius), 1 - radius)
    return math.hypot(x - cx, y - cy) <= radius


def colour_at(x, y):
    """Colour and coverage (0 or 1) of one sample point in unit coordinates."""
    if not inside_rounded_square(x, y, 0.22):
        return None
    if not inside_rounded_square((x - 0.035) / 0.93, (y - 0.035) / 0.93, 0.2):
        return BORDER
    # Three slightly curved marks from upper right to lower left, thinning at their ends.
    for offset in (-0.2, 0.0, 0.2):
        ax, ay, bx, by = 0.70 + offset, 0.20, 0.30 + offset, 0.80
        for step in range(8):
            t0, t1 = step / 8, (step + 1) / 8
            bend = lambda t: 0.06 * math.sin(math.pi * t)
            x0, y0 = ax + (bx - ax) * t0 + bend(t0), ay + (by - ay) * t0
            x1, y1 = ax + (bx - ax) * t1 + bend(t1), ay + (by - ay) * t1
            width = 0.055 * (0.35 + 0.65 * math.sin(math.pi * (t0 + t1) / 2))
            if segment_distance(x, y, x0, y0, x1, y1) <= width:
                return ACCENT
    return SURFACE


def render(size):
    rows = []
    n = SUPERSAMPLE
    for py in range(size):
        row = bytearray([0])  # PNG filter type: none
        for px in range(size):
            r = g = b = a = 0
            for sy in range(n):
                for sx in range(n):
                    c = colour_at((px + (sx + 0.5) / n) / size, (py + (sy + 0.5) / n) / size)
                    if c is not None:
                        r, g, b, a = r + c[0], g + c[1], b + c[2], a + 1
            if a:
                row += bytes((r // a, g // a, b // a, 255 * a // (n * n)))
            else:
                row += bytes(4)
        rows.append(bytes(row))
    return png(size, b"".join(rows))


def png(size, raw):
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    header = struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)  # 8-bit RGBA
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header)
            + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def ico(images):
    out = struct.pack("<HHH", 0, 1, len(images))
    offset = 6 + 16 * len(images)
    for size, data in images:
        edge = 0 if size >= 256 else size
        out += struct.pack("<BBBBHHII", edge, edge, 0, 0, 1, 32, len(data), offset)
        offset += len(data)
    return out + b"".join(data for _, data in images)


if __name__ == "__main__":
    target = pathlib.Path(__file__).with_name("trelmane.ico")
    target.write_bytes(ico([(size, render(size)) for size in SIZES]))
    print(target)
