#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Kolomir developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Turns the program's PNG pictures into what a Windows resource file takes: a BMP for each
picture and one ICO holding every icon size. Reads only 8-bit RGB and RGBA PNGs, unlaced, which
is what packaging/render-pictures.sh writes; needs nothing beyond Python itself. The other way,
it makes a PNG of a 24-bit BMP, as the Windows screenshot saves one.

Usage: make_pictures.py bmp IN.png OUT.bmp
       make_pictures.py ico OUT.ico IN.png...
       make_pictures.py png IN.bmp OUT.png
"""
import struct
import sys
import zlib


def read_png(path):
    """Gives (width, height, rows of RGBA tuples, top row first)."""
    with open(path, "rb") as f:
        data = f.read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        sys.exit(f"{path}: not a PNG")
    at, idat, header = 8, b"", None
    while at < len(data):
        (length,) = struct.unpack(">I", data[at : at + 4])
        kind = data[at + 4 : at + 8]
        body = data[at + 8 : at + 8 + length]
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            idat += body
        at += 12 + length
    width, height, depth, colour, _, _, interlace = header
    if depth != 8 or colour not in (2, 6) or interlace:
        sys.exit(f"{path}: only 8-bit RGB or RGBA PNGs without interlace")
    channels = 4 if colour == 6 else 3
    raw = zlib.decompress(idat)
    stride = width * channels
    rows, previous, at = [], bytearray(stride), 0
    for _ in range(height):
        kind, line = raw[at], bytearray(raw[at + 1 : at + 1 + stride])
        at += 1 + stride
        for i in range(stride):
            a = line[i - channels] if i >= channels else 0
            b = previous[i]
            c = previous[i - channels] if i >= channels else 0
            if kind == 1:
                line[i] = (line[i] + a) & 255
            elif kind == 2:
                line[i] = (line[i] + b) & 255
            elif kind == 3:
                line[i] = (line[i] + (a + b) // 2) & 255
            elif kind == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        previous = line
        pixels = [tuple(line[i : i + channels]) for i in range(0, stride, channels)]
        rows.append([p if channels == 4 else p + (255,) for p in pixels])
    return width, height, rows


def dib(width, height, rows, bits, for_icon=False):
    """A bottom-up DIB: header and pixels (and an icon's empty AND mask)."""
    pixels = bytearray()
    for row in reversed(rows):
        line = bytearray()
        for r, g, b, a in row:
            line += bytes((b, g, r, a)) if bits == 32 else bytes((b, g, r))
        line += b"\0" * (-len(line) % 4)
        pixels += line
    mask = b""
    if for_icon:
        mask = b"\0" * (((width + 31) // 32 * 4) * height)
    header = struct.pack(
        "<IiiHHIIiiII", 40, width, height * (2 if for_icon else 1), 1, bits, 0,
        len(pixels) + len(mask), 2835, 2835, 0, 0)
    return header + bytes(pixels) + mask


def write_png(bmp_path, png_path):
    with open(bmp_path, "rb") as f:
        data = f.read()
    (offset,) = struct.unpack("<I", data[10:14])
    _, width, height, _, bits = struct.unpack("<IiiHH", data[14:30])
    if bits != 24:
        sys.exit(f"{bmp_path}: only 24-bit BMPs")
    stride = (width * 3 + 3) & ~3
    rows = []
    for y in range(abs(height)):
        source = y if height < 0 else abs(height) - 1 - y
        line = data[offset + source * stride : offset + source * stride + width * 3]
        rgb = bytearray(width * 3)
        rgb[0::3], rgb[1::3], rgb[2::3] = line[2::3], line[1::3], line[0::3]
        rows.append(b"\0" + bytes(rgb))

    def chunk(kind, body):
        return (struct.pack(">I", len(body)) + kind + body +
                struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF))

    header = struct.pack(">IIBBBBB", width, abs(height), 8, 2, 0, 0, 0)
    with open(png_path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) +
                chunk(b"IDAT", zlib.compress(b"".join(rows), 9)) + chunk(b"IEND", b""))


def main():
    mode = sys.argv[1]
    if mode == "bmp":
        width, height, rows = read_png(sys.argv[2])
        body = dib(width, height, rows, 24)
        with open(sys.argv[3], "wb") as f:
            f.write(b"BM" + struct.pack("<IHHI", 14 + len(body), 0, 0, 54) + body)
    elif mode == "ico":
        images = []
        for path in sys.argv[3:]:
            width, height, rows = read_png(path)
            # Vista and later take a PNG as it is for the large sizes; the rest as DIBs.
            if width >= 256:
                with open(path, "rb") as f:
                    images.append((width, height, f.read()))
            else:
                images.append((width, height, dib(width, height, rows, 32, True)))
        out = struct.pack("<HHH", 0, 1, len(images))
        offset = 6 + 16 * len(images)
        for width, height, body in images:
            out += struct.pack("<BBBBHHII", width & 255, height & 255, 0, 0, 1, 32,
                               len(body), offset)
            offset += len(body)
        with open(sys.argv[2], "wb") as f:
            f.write(out + b"".join(body for _, _, body in images))
    elif mode == "png":
        write_png(sys.argv[2], sys.argv[3])
    else:
        sys.exit(__doc__)


if __name__ == "__main__":
    main()
