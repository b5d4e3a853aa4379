#!/usr/bin/env python3
"""Draw Torvane's pictures: the four status pictures, the splash picture
and the program icon.

Only the standard library is used: shapes are rasterised with 4x4
supersampling and written by small hand-made BMP and PNG encoders.

Usage: make_pictures.py [output directory]   (default: ../data)
"""

import math
import os
import struct
import sys
import zlib

SUB = 4  # supersamples per pixel along each axis


# ---------------------------------------------------------------- colours

def rgb(hexstr):
    hexstr = hexstr.lstrip("#")
    return tuple(int(hexstr[i:i + 2], 16) / 255.0 for i in (0, 2, 4))


def mix(c1, c2, t):
    return tuple(a + (b - a) * t for a, b in zip(c1, c2))


# ----------------------------------------------------------------- shapes
# A shape knows its bounding box and whether a point lies inside it.

class Shape:
    def bbox(self):
        raise NotImplementedError

    def inside(self, x, y):
        raise NotImplementedError

    def __sub__(self, other):
        return Difference(self, other)

    def __or__(self, other):
        return Union(self, other)

    def __and__(self, other):
        return Intersection(self, other)


class Circle(Shape):
    def __init__(self, cx, cy, r):
        self.cx, self.cy, self.r2, self.r = cx, cy, r * r, r

    def bbox(self):
        return (self.cx - self.r, self.cy - self.r,
                self.cx + self.r, self.cy + self.r)

    def inside(self, x, y):
        dx, dy = x - self.cx, y - self.cy
        return dx * dx + dy * dy <= self.r2


class Ellipse(Shape):
    def __init__(self, cx, cy, rx, ry, angle=0.0):
        self.cx, self.cy, self.rx, self.ry = cx, cy, rx, ry
        self.c, self.s = math.cos(angle), math.sin(angle)

    def bbox(self):
        r = max(self.rx, self.ry)
        return (self.cx - r, self.cy - r, self.cx + r, self.cy + r)

    def inside(self, x, y):
        dx, dy = x - self.cx, y - self.cy
        u = (dx * self.c + dy * self.s) / self.rx
        v = (-dx * self.s + dy * self.c) / self.ry
        return u * u + v * v <= 1.0


class Rect(Shape):
    def __init__(self, x0, y0, x1, y1, radius=0.0):
        self.x0, self.y0, self.x1, self.y1 = x0, y0, x1, y1
        self.rad = min(radius, (x1 - x0) / 2, (y1 - y0) / 2)

    def bbox(self):
        return (self.x0, self.y0, self.x1, self.y1)

    def inside(self, x, y):
        if not (self.x0 <= x <= self.x1 and self.y0 <= y <= self.y1):
            return False
        r = self.rad
        if r <= 0:
            return True
        # Only the four corner squares need the distance test.
        cx = min(max(x, self.x0 + r), self.x1 - r)
        cy = min(max(y, self.y0 + r), self.y1 - r)
        dx, dy = x - cx, y - cy
        return dx * dx + dy * dy <= r * r


class Polygon(Shape):
    def __init__(self, points):
        self.pts = list(points)

    def bbox(self):
        xs = [p[0] for p in self.pts]
        ys = [p[1] for p in self.pts]
        return (min(xs), min(ys), max(xs), max(ys))

    def inside(self, x, y):
        hit = False
        pts = self.pts
        j = len(pts) - 1
        for i in range(len(pts)):
            xi, yi = pts[i]
            xj, yj = pts[j]
            if (yi > y) != (yj > y):
                if x < (xj - xi) * (y - yi) / (yj - yi) + xi:
                    hit = not hit
            j = i
        return hit


class Stroke(Shape):
    """A polyline drawn with a round pen of the given width."""

    def __init__(self, points, width):
        self.pts = list(points)
        self.r = width / 2.0
        self.segs = list(zip(self.pts, self.pts[1:])) or [(self.pts[0],) * 2]

    def bbox(self):
        xs = [p[0] for p in self.pts]
        ys = [p[1] for p in self.pts]
        return (min(xs) - self.r, min(ys) - self.r,
                max(xs) + self.r, max(ys) + self.r)

    def inside(self, x, y):
        r2 = self.r * self.r
        for (ax, ay), (bx, by) in self.segs:
            dx, dy = bx - ax, by - ay
            ll = dx * dx + dy * dy
            t = 0.0 if ll == 0 else max(0.0, min(1.0, ((x - ax) * dx + (y - ay) * dy) / ll))
            px, py = ax + t * dx - x, ay + t * dy - y
            if px * px + py * py <= r2:
                return True
        return False


class Union(Shape):
    def __init__(self, *shapes):
        self.shapes = shapes

    def bbox(self):
        boxes = [s.bbox() for s in self.shapes]
        return (min(b[0] for b in boxes), min(b[1] for b in boxes),
                max(b[2] for b in boxes), max(b[3] for b in boxes))

    def inside(self, x, y):
        return any(s.inside(x, y) for s in self.shapes)


class Difference(Shape):
    def __init__(self, a, b):
        self.a, self.b = a, b

    def bbox(self):
        return self.a.bbox()

    def inside(self, x, y):
        return self.a.inside(x, y) and not self.b.inside(x, y)


class Intersection(Shape):
    def __init__(self, a, b):
        self.a, self.b = a, b

    def bbox(self):
        a, b = self.a.bbox(), self.b.bbox()
        return (max(a[0], b[0]), max(a[1], b[1]), min(a[2], b[2]), min(a[3], b[3]))

    def inside(self, x, y):
        return self.a.inside(x, y) and self.b.inside(x, y)


def regular_polygon(cx, cy, r, n, start=0.0):
    return Polygon([(cx + r * math.cos(start + 2 * math.pi * k / n),
                     cy + r * math.sin(start + 2 * math.pi * k / n)) for k in range(n)])


def rotated_rect(cx, cy, w, h, angle):
    c, s = math.cos(angle), math.sin(angle)
    pts = []
    for px, py in ((-w / 2, -h / 2), (w / 2, -h / 2), (w / 2, h / 2), (-w / 2, h / 2)):
        pts.append((cx + px * c - py * s, cy + px * s + py * c))
    return Polygon(pts)


def star(cx, cy, r_out, r_in, n, start=-math.pi / 2):
    pts = []
    for k in range(2 * n):
        r = r_out if k % 2 == 0 else r_in
        a = start + math.pi * k / n
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return Polygon(pts)


def arc_points(cx, cy, rx, ry, a0, a1, steps=24):
    """Points of an elliptic arc, angles in degrees, y pointing down."""
    return [(cx + rx * math.cos(math.radians(a0 + (a1 - a0) * i / steps)),
             cy + ry * math.sin(math.radians(a0 + (a1 - a0) * i / steps)))
            for i in range(steps + 1)]


# ----------------------------------------------------------------- canvas

class Canvas:
    def __init__(self, w, h, background=None):
        self.w, self.h = w, h
        if background is None:
            self.px = [[0.0, 0.0, 0.0, 0.0] for _ in range(w * h)]
        else:
            self.px = [list(background) + [1.0] for _ in range(w * h)]

    def fill(self, shape, color, alpha=1.0):
        """Paint shape with a colour, or with a function (x, y) -> colour."""
        x0, y0, x1, y1 = shape.bbox()
        ix0, iy0 = max(0, int(math.floor(x0))), max(0, int(math.floor(y0)))
        ix1, iy1 = min(self.w, int(math.ceil(x1)) + 1), min(self.h, int(math.ceil(y1)) + 1)
        offs = [(k + 0.5) / SUB for k in range(SUB)]
        full = SUB * SUB
        for j in range(iy0, iy1):
            for i in range(ix0, ix1):
                n = 0
                for oy in offs:
                    for ox in offs:
                        if shape.inside(i + ox, j + oy):
                            n += 1
                if n:
                    c = color(i + 0.5, j + 0.5) if callable(color) else color
                    self._blend(i, j, c, alpha * n / full)

    def _blend(self, i, j, c, a):
        p = self.px[j * self.w + i]
        da = p[3]
        oa = a + da * (1.0 - a)
        if oa <= 0:
            return
        for k in range(3):
            p[k] = (c[k] * a + p[k] * da * (1.0 - a)) / oa
        p[3] = oa

    def rows(self, background=(1.0, 1.0, 1.0), with_alpha=False):
        """Rows of 8-bit samples, top to bottom; flattened onto background
        unless the alpha channel is kept."""
        out = []
        for j in range(self.h):
            row = []
            for i in range(self.w):
                r, g, b, a = self.px[j * self.w + i]
                if with_alpha:
                    vals = (r, g, b, a)
                else:
                    vals = tuple(c * a + bg * (1.0 - a) for c, bg in zip((r, g, b), background))
                row.append(tuple(max(0, min(255, int(round(v * 255)))) for v in vals))
            out.append(row)
        return out


# --------------------------------------------------------------- encoders

def write_bmp(path, rows):
    """24-bit uncompressed BMP, bottom-up rows padded to four bytes."""
    h, w = len(rows), len(rows[0])
    pad = (4 - (w * 3) % 4) % 4
    data = bytearray()
    for row in reversed(rows):
        for r, g, b in (p[:3] for p in row):
            data += bytes((b, g, r))
        data += b"\0" * pad
    header = struct.pack("<2sIHHI", b"BM", 54 + len(data), 0, 0, 54)
    info = struct.pack("<IiiHHIIiiII", 40, w, h, 1, 24, 0, len(data), 2835, 2835, 0, 0)
    with open(path, "wb") as f:
        f.write(header + info + data)


def write_png(path, rows, with_alpha):
    h, w = len(rows), len(rows[0])
    raw = bytearray()
    for row in rows:
        raw.append(0)  # no filter
        for p in row:
            raw += bytes(p if with_alpha else p[:3])

    def chunk(kind, body):
        return (struct.pack(">I", len(body)) + kind + body
                + struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF))

    ihdr = struct.pack(">IIBBBBB", w, h, 8, 6 if with_alpha else 2, 0, 0, 0)
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", ihdr)
                + chunk(b"IDAT", zlib.compress(bytes(raw), 9)) + chunk(b"IEND", b""))


# ---------------------------------------------------------------- drawings

# Close to the usual window background, so the pictures sit quietly on it.
PANEL = rgb("F0F0F0")


def traffic_light(lit):
    """A three-lamp traffic light; lit is 0 (red), 1 (amber) or 2 (green)."""
    cv = Canvas(96, 96, PANEL)
    lamps_on = [rgb("E53935"), rgb("FFB300"), rgb("2ECC40")]
    lamps_off = [rgb("4A2323"), rgb("4A3F1F"), rgb("1F3D26")]
    # soft shadow, back plate, housing
    cv.fill(Rect(27, 5, 71, 95, 9), rgb("000000"), 0.18)
    cv.fill(Rect(25, 2, 69, 92, 9), rgb("FFC400"))
    cv.fill(Rect(29, 6, 65, 88, 7), rgb("2B2F33"))
    cv.fill(Rect(29, 6, 65, 88, 7) - Rect(31, 8, 67, 90, 7), rgb("4A5056"))
    for k in range(3):
        cy = 21 + 26 * k
        cv.fill(Circle(47, cy, 11.5), rgb("15181A"))
        if k == lit:
            cv.fill(Circle(47, cy, 10), lamps_on[k])
            cv.fill(Circle(47, cy, 6.5), mix(lamps_on[k], (1, 1, 1), 0.35))
            cv.fill(Ellipse(43.5, cy - 4, 3.5, 2.2, -0.5), (1, 1, 1), 0.75)
        else:
            cv.fill(Circle(47, cy, 10), lamps_off[k])
            cv.fill(Ellipse(43.5, cy - 4, 3.5, 2.2, -0.5), (1, 1, 1), 0.12)
        # visor over each lamp
        cv.fill(Polygon([(34, cy - 12), (60, cy - 12), (64, cy - 16), (30, cy - 16)]),
                rgb("1C1F22"))
    if lit is not None:
        # glow lines beside the lit lamp
        cy = 21 + 26 * lit
        glow = lamps_on[lit]
        for side in (-1, 1):
            x_in, x_out = 47 + side * 24, 47 + side * 31
            for dy in (-9, 0, 9):
                cv.fill(Stroke([(x_in, cy + dy * 0.6), (x_out, cy + dy)], 3), glow)
    return cv


def letter_strokes(ch, x, y, w, h):
    """Polylines of a block letter in the box (x, y, w, h)."""
    def P(u, v):
        return (x + u * w, y + v * h)

    if ch == "S":
        upper = arc_points(x + w / 2, y + h * 0.26, w / 2, h * 0.26, -25, -270)
        lower = arc_points(x + w / 2, y + h * 0.74, w / 2, h * 0.26, -90, 155)
        return [upper + lower]
    if ch == "T":
        return [[P(0, 0), P(1, 0)], [P(0.5, 0), P(0.5, 1)]]
    if ch == "O":
        return [arc_points(x + w / 2, y + h / 2, w / 2, h / 2, 0, 360, 48)]
    if ch == "P":
        bowl = arc_points(x + w * 0.52, y + h * 0.27, w * 0.48, h * 0.27, -90, 90)
        return [[P(0, 1), P(0, 0), P(0.52, 0)] + bowl + [P(0.52, 0.54), P(0, 0.54)]]
    raise ValueError(ch)


def stop_sign():
    cv = Canvas(96, 96, PANEL)
    start = math.pi / 8
    cv.fill(regular_polygon(49.5, 50.5, 46, 8, start), rgb("000000"), 0.18)
    cv.fill(regular_polygon(48, 48, 46, 8, start), rgb("8E1B1B"))
    cv.fill(regular_polygon(48, 48, 44.5, 8, start), (1, 1, 1))
    cv.fill(regular_polygon(48, 48, 40.5, 8, start), rgb("D32F2F"))
    # a lighter upper half gives the face a little depth
    cv.fill(regular_polygon(48, 48, 40.5, 8, start) & Rect(0, 0, 96, 40), (1, 1, 1), 0.08)
    pen = 4.6
    lw, lh, gap = 13.0, 22.0, 3.6
    total = 4 * lw + 3 * gap
    x = 48 - total / 2
    for ch in "STOP":
        inset = pen / 2
        for line in letter_strokes(ch, x + inset, 37 + inset, lw - 2 * inset, lh - 2 * inset):
            cv.fill(Stroke(line, pen), (1, 1, 1))
        x += lw + gap
    return cv


def bomb():
    cv = Canvas(96, 96, PANEL)
    cx, cy, r = 37, 60, 28
    cv.fill(Ellipse(39, 91, 27, 3.5), rgb("000000"), 0.2)
    cv.fill(Circle(cx, cy, r), rgb("1E2226"))
    # shading: lighter towards the upper left
    cv.fill(Circle(cx - 6, cy - 6, r - 6), rgb("2C3238"))
    cv.fill(Circle(cx - 10, cy - 10, r - 14), rgb("39414A"))
    cv.fill(Ellipse(cx - 13, cy - 14, 7, 4, -0.7), (1, 1, 1), 0.55)
    # neck cap, tilted towards the fuse
    ang = math.radians(-45)
    nx, ny = cx + (r - 1) * math.cos(ang), cy + (r - 1) * math.sin(ang)
    cv.fill(rotated_rect(nx, ny, 14, 15, ang + math.pi / 2), rgb("4B535C"))
    cv.fill(rotated_rect(nx + 4.2, ny - 4.2, 15, 4, ang + math.pi / 2), rgb("6B747E"))
    # the fuse: a curl up to the spark
    fx, fy = nx + 7, ny - 7
    fuse = [(fx, fy), (fx + 4, fy - 6), (fx + 10, fy - 9), (fx + 15, fy - 9),
            (fx + 19, fy - 12), (fx + 20, fy - 17)]
    cv.fill(Stroke(fuse, 3.4), rgb("8D6E4C"))
    sx, sy = fuse[-1]
    # the spark
    cv.fill(Circle(sx, sy, 10), rgb("FFD54F"), 0.35)
    cv.fill(star(sx, sy, 11, 4, 8, -math.pi / 2), rgb("FFB300"))
    cv.fill(star(sx, sy, 7, 2.8, 8, -math.pi / 2 + math.pi / 8), rgb("FFEB3B"))
    cv.fill(Circle(sx, sy, 2.3), (1, 1, 1))
    for a in (-150, -100, -30, 20, 70):
        ra = math.radians(a)
        cv.fill(Circle(sx + 13.5 * math.cos(ra), sy + 13.5 * math.sin(ra), 1.3), rgb("FF8F00"))
    return cv


def car(cv, ox, oy, s, body, accent=None):
    """A side view of a sedan facing right; (ox, oy) is the left end of the
    sill line and s the scale (s = 1 is 120 pixels long)."""
    def P(u, v):
        return (ox + u * s, oy + v * s)

    accent = accent or mix(body, (0, 0, 0), 0.35)
    # cabin with windows
    cabin = Polygon([P(22, -24), P(34, -42), P(74, -42), P(92, -24)])
    cv.fill(cabin, body)
    cv.fill(Polygon([P(30, -25), P(38, -38), P(55, -38), P(55, -25)]), rgb("BFE3F5"))
    cv.fill(Polygon([P(59, -25), P(59, -38), P(72, -38), P(84, -25)]), rgb("BFE3F5"))
    cv.fill(Polygon([P(40, -37), P(44, -37), P(37, -26), P(33, -26)]), (1, 1, 1), 0.5)
    # body
    hull = Union(Rect(ox, oy - 26 * s, ox + 120 * s, oy, 7 * s),
                 Rect(ox + 2 * s, oy - 26 * s, ox + 116 * s, oy - 8 * s, 4 * s))
    cv.fill(hull, body)
    cv.fill(Rect(ox + 4 * s, oy - 24 * s, ox + 116 * s, oy - 19 * s, 2 * s),
            mix(body, (1, 1, 1), 0.3))
    cv.fill(Stroke([P(8, -11), P(112, -11)], 1.2 * s), accent)
    # door line and handles
    cv.fill(Stroke([P(57, -24), P(57, -3)], 1.0 * s), accent)
    cv.fill(Rect(ox + 45 * s, oy - 18 * s, ox + 51 * s, oy - 16 * s, 1 * s), accent)
    cv.fill(Rect(ox + 63 * s, oy - 18 * s, ox + 69 * s, oy - 16 * s, 1 * s), accent)
    # lights and bumpers
    cv.fill(Rect(ox + 113 * s, oy - 21 * s, ox + 120 * s, oy - 15 * s, 2 * s), rgb("FFF59D"))
    cv.fill(Rect(ox, oy - 21 * s, ox + 5 * s, oy - 15 * s, 2 * s), rgb("B71C1C"))
    cv.fill(Rect(ox - 1 * s, oy - 7 * s, ox + 10 * s, oy - 1 * s, 2.5 * s), rgb("9EA4AA"))
    cv.fill(Rect(ox + 110 * s, oy - 7 * s, ox + 121 * s, oy - 1 * s, 2.5 * s), rgb("9EA4AA"))
    # wheels in their arches
    for wx in (27, 93):
        cx, cy = ox + wx * s, oy
        cv.fill(Circle(cx, cy, 15 * s), rgb("1B1E21"))
        cv.fill(Circle(cx, cy, 12 * s), rgb("2A2E33"))
        cv.fill(Circle(cx, cy, 7 * s), rgb("C9CED3"))
        cv.fill(Circle(cx, cy, 2.5 * s), rgb("6B737B"))


def splash():
    cv = Canvas(160, 120)
    top, bottom = rgb("5DADE2"), rgb("D6EEF8")
    cv.fill(Rect(0, 0, 160, 120), lambda x, y: mix(top, bottom, min(1.0, y / 80.0)))
    cv.fill(Circle(130, 24, 15), rgb("FFE082"), 0.45)
    cv.fill(Circle(130, 24, 11), rgb("FFD54F"))
    cv.fill(Ellipse(34, 30, 16, 6), (1, 1, 1), 0.85)
    cv.fill(Ellipse(46, 27, 12, 7), (1, 1, 1), 0.85)
    cv.fill(Ellipse(40, 82, 70, 24), rgb("7CB342"))
    cv.fill(Ellipse(128, 86, 60, 20), rgb("8BC34A"))
    cv.fill(Rect(0, 80, 160, 120), rgb("6FA03A"))
    # road
    cv.fill(Rect(0, 92, 160, 120), rgb("5F6368"))
    cv.fill(Rect(0, 92, 160, 94), rgb("9AA0A6"))
    for x in range(4, 160, 24):
        cv.fill(Rect(x, 110, x + 12, 112.5), (1, 1, 1), 0.9)
    cv.fill(Ellipse(80, 104.5, 58, 3), rgb("000000"), 0.3)
    car(cv, 22, 102, 1.0, rgb("D32F2F"))
    # a few speed lines behind the car
    for dy, ln in ((-30, 12), (-22, 16), (-14, 10)):
        cv.fill(Stroke([(4, 102 + dy), (4 + ln, 102 + dy)], 2), (1, 1, 1), 0.8)
    return cv


def icon():
    cv = Canvas(64, 64)  # transparent corners
    top, bottom = rgb("2E6FC0"), rgb("17427A")
    cv.fill(Rect(1, 1, 63, 63, 12), lambda x, y: mix(top, bottom, y / 64.0))
    cv.fill(Rect(1, 1, 63, 63, 12) - Rect(2.5, 2.5, 61.5, 61.5, 10.5), rgb("0E2C55"))
    # an open-end wrench behind the car
    x0, y0, x1, y1 = 15, 32, 45, 15
    a = math.atan2(y1 - y0, x1 - x0)
    c, s = math.cos(a), math.sin(a)
    handle = Stroke([(x0, y0), (x1, y1)], 6)
    head = Circle(x1 + 2 * c, y1 + 2 * s, 8.5)
    jaw = rotated_rect(x1 + 7.5 * c, y1 + 7.5 * s, 10, 6.5, a)
    ring = Circle(x0, y0, 7) - Circle(x0, y0, 3.2)
    cv.fill(Union(handle, head, ring) - jaw, rgb("FFC107"))
    cv.fill(Stroke([(x0 + 6 * c, y0 + 6 * s - 1.5), (x1 - 8 * c, y1 - 8 * s - 1.5)], 1.4),
            (1, 1, 1), 0.45)
    car(cv, 8.5, 53, 0.4, (1, 1, 1), rgb("90A4AE"))
    return cv


# ------------------------------------------------------------------- main

def main():
    here = os.path.dirname(os.path.abspath(__file__))
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "data")
    os.makedirs(out, exist_ok=True)

    pictures = {
        "go!.bmp": traffic_light(2),
        "slow.bmp": traffic_light(1),
        "stop.bmp": stop_sign(),
        "mybomb.bmp": bomb(),
        "splash.bmp": splash(),
    }
    for name, cv in pictures.items():
        write_bmp(os.path.join(out, name), cv.rows())

    ic = icon()
    write_png(os.path.join(out, "torvane.png"), ic.rows(with_alpha=True), True)
    write_bmp(os.path.join(out, "torvane.bmp"), ic.rows(background=PANEL))


if __name__ == "__main__":
    main()
