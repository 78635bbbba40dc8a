# Canvas: a small RGBA raster drawn at twice its size and averaged down, so
# edges come out smooth; filled circles, ellipses, polygons, thick lines and
# rings, and a PNG writer that needs nothing beyond the standard library.
import math
import struct
import zlib

SUPER = 2  # samples per output pixel along each axis


class Canvas:
    def __init__(self, width, height):
        self.width = width
        self.height = height
        self.sw = width * SUPER
        self.sh = height * SUPER
        self.rows = [bytearray(self.sw * 4) for _ in range(self.sh)]

    # ---- spans: every shape is filled row by row, sampling at pixel centres

    def _span(self, y, x0, x1, colour):
        """Fills samples x0..x1 (floats, in sample units) of sample row y."""
        a = max(0, int(math.ceil(x0 - 0.5)))
        b = min(self.sw - 1, int(math.floor(x1 - 0.5)))
        if b < a:
            return
        r, g, bl, al = colour
        row = self.rows[y]
        if al >= 255:
            row[a * 4:(b + 1) * 4] = bytes((r, g, bl, 255)) * (b - a + 1)
            return
        k = al / 255.0
        for x in range(a, b + 1):
            i = x * 4
            da = row[i + 3] / 255.0
            oa = k + da * (1 - k)
            if oa <= 0:
                continue
            for c, v in enumerate((r, g, bl)):
                row[i + c] = int(round((v * k + row[i + c] * da * (1 - k)) / oa))
            row[i + 3] = int(round(oa * 255))

    def _rows(self, top, bottom):
        a = max(0, int(math.floor(top * SUPER)))
        b = min(self.sh - 1, int(math.ceil(bottom * SUPER)))
        return range(a, b + 1)

    # ---- shapes, in output pixel units

    def ellipse(self, cx, cy, rx, ry, colour):
        if rx <= 0 or ry <= 0:
            return
        for y in self._rows(cy - ry, cy + ry):
            dy = (y + 0.5) / SUPER - cy
            t = 1 - (dy * dy) / (ry * ry)
            if t < 0:
                continue
            half = rx * math.sqrt(t)
            self._span(y, (cx - half) * SUPER, (cx + half) * SUPER, colour)

    def circle(self, cx, cy, r, colour):
        self.ellipse(cx, cy, r, r, colour)

    def polygon(self, points, colour):
        if len(points) < 3:
            return
        ys = [p[1] for p in points]
        n = len(points)
        for y in self._rows(min(ys), max(ys)):
            sy = (y + 0.5) / SUPER
            xs = []
            for i in range(n):
                x0, y0 = points[i]
                x1, y1 = points[(i + 1) % n]
                if (y0 <= sy < y1) or (y1 <= sy < y0):
                    xs.append(x0 + (sy - y0) * (x1 - x0) / (y1 - y0))
            xs.sort()
            for i in range(0, len(xs) - 1, 2):
                self._span(y, xs[i] * SUPER, xs[i + 1] * SUPER, colour)

    def rect(self, x, y, w, h, colour):
        self.polygon([(x, y), (x + w, y), (x + w, y + h), (x, y + h)], colour)

    def line(self, x0, y0, x1, y1, width, colour):
        """A thick line with round ends."""
        dx, dy = x1 - x0, y1 - y0
        length = math.hypot(dx, dy)
        r = width / 2.0
        if length > 0:
            nx, ny = -dy / length * r, dx / length * r
            self.polygon([(x0 + nx, y0 + ny), (x1 + nx, y1 + ny), (x1 - nx, y1 - ny), (x0 - nx, y0 - ny)], colour)
        self.circle(x0, y0, r, colour)
        self.circle(x1, y1, r, colour)

    def outlined_polygon(self, points, fill, outline, width):
        """The polygon with an outline of `width` pixels around it."""
        n = len(points)
        for i in range(n):
            a, b = points[i], points[(i + 1) % n]
            self.line(a[0], a[1], b[0], b[1], width * 2, outline)
        self.polygon(points, outline)
        self.polygon(points, fill)
        # The fill again, pulled in by the outline width, keeps the rim even.
        cx = sum(p[0] for p in points) / n
        cy = sum(p[1] for p in points) / n
        inner = []
        for x, y in points:
            d = math.hypot(x - cx, y - cy)
            k = max(0.0, (d - width * 0.5) / d) if d > 0 else 0.0
            inner.append((cx + (x - cx) * k, cy + (y - cy) * k))
        self.polygon(inner, fill)

    def outlined_ellipse(self, cx, cy, rx, ry, fill, outline, width):
        self.ellipse(cx, cy, rx + width, ry + width, outline)
        self.ellipse(cx, cy, rx, ry, fill)

    def ring(self, cx, cy, r, width, colour, steps=48):
        pts = [(cx + r * math.cos(2 * math.pi * i / steps), cy + r * math.sin(2 * math.pi * i / steps))
               for i in range(steps + 1)]
        for a, b in zip(pts, pts[1:]):
            self.line(a[0], a[1], b[0], b[1], width, colour)

    # ---- passes over what is drawn so far

    def light(self, cx, cy, r, strength=0.35):
        """Shades everything drawn so far as a body lit from the top left:
        lighter toward the upper left of (cx, cy), darker toward the lower
        right, by up to `strength` at distance r."""
        inv = 1.0 / (r * SUPER * 1.4142)
        scx, scy = cx * SUPER, cy * SUPER
        for y, row in enumerate(self.rows):
            dy = (y + 0.5 - scy) * inv
            for x in range(0, self.sw):
                i = x * 4
                if row[i + 3] == 0:
                    continue
                t = -((x + 0.5 - scx) * inv + dy)  # +1 at the lit side, -1 at the far side
                k = 1 + strength * max(-1.0, min(1.0, t))
                for ch in (i, i + 1, i + 2):
                    v = int(row[ch] * k)
                    row[ch] = 255 if v > 255 else v

    def grain(self, amount, seed, cell=1):
        """Adds a fixed speckle to what is drawn: each block of `cell` output
        pixels is scaled by up to +-amount, from a hash of its place and
        `seed` (no chance: the same seed draws the same grain)."""
        step = cell * SUPER
        for y, row in enumerate(self.rows):
            by = y // step
            for x in range(0, self.sw):
                i = x * 4
                if row[i + 3] == 0:
                    continue
                k = 1 + amount * (hash01(x // step, by, seed) * 2 - 1)
                for ch in (i, i + 1, i + 2):
                    v = int(row[ch] * k)
                    row[ch] = 255 if v > 255 else v

    # ---- output

    def pixels(self):
        """The averaged RGBA bytes of the output size, row by row."""
        out = bytearray(self.width * self.height * 4)
        n = SUPER * SUPER
        for y in range(self.height):
            src = self.rows[y * SUPER:(y + 1) * SUPER]
            for x in range(self.width):
                acc = [0, 0, 0, 0]
                for row in src:
                    for s in range(SUPER):
                        i = (x * SUPER + s) * 4
                        a = row[i + 3]
                        acc[0] += row[i] * a
                        acc[1] += row[i + 1] * a
                        acc[2] += row[i + 2] * a
                        acc[3] += a
                o = (y * self.width + x) * 4
                if acc[3]:
                    out[o] = acc[0] // acc[3]
                    out[o + 1] = acc[1] // acc[3]
                    out[o + 2] = acc[2] // acc[3]
                    out[o + 3] = acc[3] // n
        return out


def hash01(x, y, seed):
    """A fixed value in [0, 1) for a grid place and a seed."""
    h = (x * 374761393 + y * 668265263 + seed * 2147483647) & 0xFFFFFFFF
    h = ((h ^ (h >> 13)) * 1274126177) & 0xFFFFFFFF
    return ((h ^ (h >> 16)) & 0xFFFF) / 65536.0


def blit(dst, dst_w, src, src_w, src_h, x, y):
    """Copies an RGBA block into a sheet of width dst_w at (x, y)."""
    for row in range(src_h):
        d = ((y + row) * dst_w + x) * 4
        s = row * src_w * 4
        dst[d:d + src_w * 4] = src[s:s + src_w * 4]


def png_bytes(width, height, rgba):
    """An 8-bit RGBA PNG of the given pixels (no filter, zlib level 9)."""
    raw = bytearray()
    stride = width * 4
    for y in range(height):
        raw.append(0)
        raw += rgba[y * stride:(y + 1) * stride]

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(bytes(raw), 9)) +
            chunk(b"IEND", b""))


def shade(colour, k):
    """The colour with its red, green and blue scaled by k (alpha kept)."""
    r, g, b, a = colour
    return (min(255, int(r * k)), min(255, int(g * k)), min(255, int(b * k)), a)


def shrink(rgba, size, factor):
    """A square RGBA image of `size` pixels averaged down by `factor`."""
    small = size // factor
    out = bytearray(small * small * 4)
    for y in range(small):
        for x in range(small):
            acc = [0, 0, 0, 0]
            for dy in range(factor):
                for dx in range(factor):
                    i = ((y * factor + dy) * size + x * factor + dx) * 4
                    a = rgba[i + 3]
                    acc[0] += rgba[i] * a
                    acc[1] += rgba[i + 1] * a
                    acc[2] += rgba[i + 2] * a
                    acc[3] += a
            o = (y * small + x) * 4
            if acc[3]:
                out[o:o + 3] = bytes(v // acc[3] for v in acc[:3])
                out[o + 3] = acc[3] // (factor * factor)
    return out


def over(dst, src):
    """Lays src over dst (same size, RGBA) in place."""
    for i in range(0, len(dst), 4):
        a = src[i + 3] / 255.0
        if a <= 0:
            continue
        da = dst[i + 3] / 255.0
        oa = a + da * (1 - a)
        for c in range(3):
            dst[i + c] = int(round((src[i + c] * a + dst[i + c] * da * (1 - a)) / oa))
        dst[i + 3] = int(round(oa * 255))
    return dst
