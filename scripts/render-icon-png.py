#!/usr/bin/env python3
"""Draws packaging/desktop/vexel-utility.png from vexel-utility.svg, for the window icon and
the desktop's bitmap icon (Qt reads PNG without its SVG module). Handles what the icon uses:
rect (rx), circle, axis-aligned paths (M/H/V/Z), fill, stroke, stroke-width, and group fills.

    scripts/render-icon-png.py [SIZE]      (default 256)
"""
import os
import struct
import sys
import xml.etree.ElementTree as ET
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
SVG = os.path.join(HERE, "..", "packaging", "desktop", "vexel-utility.svg")
PNG = os.path.join(HERE, "..", "packaging", "desktop", "vexel-utility.png")
SUB = 4  # samples per pixel side


def colour(text):
    if not text or text == "none":
        return None
    text = text.lstrip("#")
    return tuple(int(text[i:i + 2], 16) for i in (0, 2, 4))


def in_round_rect(x, y, r):
    x0, y0, w, h, rx = r
    if not (x0 <= x <= x0 + w and y0 <= y <= y0 + h):
        return False
    cx = min(max(x, x0 + rx), x0 + w - rx)
    cy = min(max(y, y0 + rx), y0 + h - rx)
    return (x - cx) ** 2 + (y - cy) ** 2 <= rx * rx


def path_box(d):
    tokens = d.replace("M", " M ").replace("H", " H ").replace("V", " V ").replace("Z", " Z ").split()
    x = y = 0.0
    xs, ys = [], []
    i = 0
    while i < len(tokens):
        t = tokens[i]
        if t == "M":
            x, y = float(tokens[i + 1]), float(tokens[i + 2])
            i += 3
        elif t == "H":
            x = float(tokens[i + 1])
            i += 2
        elif t == "V":
            y = float(tokens[i + 1])
            i += 2
        else:
            i += 1
        xs.append(x)
        ys.append(y)
    return min(xs), min(ys), max(xs) - min(xs), max(ys) - min(ys)


def shapes(node, inherited_fill=None):
    """(inside(x, y), rgb) in painting order: fill, then stroke."""
    ns = "{http://www.w3.org/2000/svg}"
    for child in node:
        tag = child.tag.replace(ns, "")
        fill = colour(child.get("fill")) if child.get("fill") else inherited_fill
        if tag == "g":
            yield from shapes(child, fill)
            continue
        stroke = colour(child.get("stroke"))
        sw = float(child.get("stroke-width", "1"))
        if tag == "circle":
            cx, cy, r = (float(child.get(k)) for k in ("cx", "cy", "r"))
            box = (cx - r, cy - r, 2 * r, 2 * r, r)
        elif tag in ("rect", "path"):
            if tag == "rect":
                x, y, w, h = (float(child.get(k)) for k in ("x", "y", "width", "height"))
            else:
                x, y, w, h = path_box(child.get("d"))
            box = (x, y, w, h, min(float(child.get("rx", "0")), w / 2, h / 2))
        else:
            continue
        if stroke:
            x, y, w, h, r = box
            outer = (x - sw / 2, y - sw / 2, w + sw, h + sw, r + sw / 2 if r else 0)
            inner = (x + sw / 2, y + sw / 2, w - sw, h - sw, max(r - sw / 2, 0))
            if fill:
                yield (lambda px, py, b=inner: in_round_rect(px, py, b)), fill
            yield (lambda px, py, o=outer, i=inner: in_round_rect(px, py, o) and not in_round_rect(px, py, i)), stroke
        elif fill:
            yield (lambda px, py, b=box: in_round_rect(px, py, b)), fill


def render(size):
    root = ET.parse(SVG).getroot()
    view = [float(v) for v in root.get("viewBox").split()]
    scale = view[2] / size
    drawn = list(shapes(root))
    rows = []
    for py in range(size):
        row = bytearray([0])
        for px in range(size):
            r = g = b = a = 0.0
            for sy in range(SUB):
                for sx in range(SUB):
                    x = view[0] + (px + (sx + 0.5) / SUB) * scale
                    y = view[1] + (py + (sy + 0.5) / SUB) * scale
                    top = None
                    for inside, rgb in drawn:
                        if inside(x, y):
                            top = rgb
                    if top:
                        r, g, b, a = r + top[0], g + top[1], b + top[2], a + 1
            n = SUB * SUB
            row += bytes([round(r / a) if a else 0, round(g / a) if a else 0, round(b / a) if a else 0,
                          round(255 * a / n)])
        rows.append(bytes(row))
    return rows


def png(size, rows):
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))
    header = struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(b"".join(rows), 9)) +
            chunk(b"IEND", b""))


if __name__ == "__main__":
    size = int(sys.argv[1]) if len(sys.argv) > 1 else 256
    with open(PNG, "wb") as out:
        out.write(png(size, render(size)))
