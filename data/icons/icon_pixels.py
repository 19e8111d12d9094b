#!/usr/bin/env python3
"""Writes the icon's PNG pictures into a C++ source as their pixels, 32-bit
ARGB (0xAARRGGBB, not premultiplied) row by row, which the source registers
as the icon resource NAME at start-up: the program shows them without
decoding a picture. It runs on the build machine, also in a cross build, and
reads the 8-bit RGBA and RGB pictures that rsvg-convert writes.
Usage: icon_pixels.py OUTPUT NAME PNG..."""
import struct
import sys
import zlib


def paeth(a, b, c):
    p = a + b - c
    pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
    return a if pa <= pb and pa <= pc else b if pb <= pc else c


def read_png(path):
    """The picture's width, height and rows of (a, r, g, b)."""
    with open(path, 'rb') as file:
        data = file.read()
    if data[:8] != b'\x89PNG\r\n\x1a\n':
        raise ValueError(f'{path} is no PNG file')
    at, header, compressed = 8, None, b''
    while at < len(data):
        length, kind = struct.unpack('>I4s', data[at:at + 8])
        body = data[at + 8:at + 8 + length]
        at += 12 + length
        if kind == b'IHDR':
            header = struct.unpack('>IIBBBBB', body)
        elif kind == b'IDAT':
            compressed += body
        elif kind == b'IEND':
            break
    width, height, depth, colour, _, _, interlace = header
    if depth != 8 or colour not in (2, 6) or interlace:
        raise ValueError(f'{path}: only 8-bit RGB or RGBA pictures without interlacing')
    channels = 4 if colour == 6 else 3
    stride = width * channels
    raw = zlib.decompress(compressed)
    rows, previous = [], bytearray(stride)
    for y in range(height):
        start = y * (stride + 1)
        kind, line = raw[start], bytearray(raw[start + 1:start + 1 + stride])
        for i in range(stride):
            left = line[i - channels] if i >= channels else 0
            up = previous[i]
            upper_left = previous[i - channels] if i >= channels else 0
            predictor = (0, left, up, (left + up) // 2, paeth(left, up, upper_left))[kind]
            line[i] = (line[i] + predictor) & 0xFF
        rows.append([(line[i + 3] if channels == 4 else 255, line[i], line[i + 1], line[i + 2])
                     for i in range(0, stride, channels)])
        previous = line
    return width, height, rows


def main(argv):
    if len(argv) < 4:
        print(f'usage: {argv[0]} OUTPUT NAME PNG...', file=sys.stderr)
        return 2
    output, name = argv[1], argv[2]
    text = ['// Made at build time by icon_pixels.py from the icon\'s PNG pictures.\n'
            '#include <cstdint>\n\n#include "resources/resources.h"\n\nnamespace {\n']
    registrations = []
    for path in argv[3:]:
        width, height, rows = read_png(path)
        if width != height:
            print(f'icon_pixels: {path} is no square picture', file=sys.stderr)
            return 1
        array = f'picture{width}'
        text.append(f'\nconst std::uint32_t {array}[] = {{')
        for row in rows:
            for x, (a, r, g, b) in enumerate(row):
                text.append(f'{" " if x % 8 else chr(10) + "    "}0x{a:02x}{r:02x}{g:02x}{b:02x},')
        text.append('\n};\n')
        registrations.append(f'    RegisterIconPicture("{name}", {width}, {array});\n')
    text.append('\n[[maybe_unused]] const bool registered = [] {\n' + ''.join(registrations) +
                '    return true;\n}();\n\n}  // namespace\n')
    with open(output, 'w', encoding='ascii', newline='\n') as file:
        file.write(''.join(text))
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))
