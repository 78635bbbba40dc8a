# The drawings of every sprite kind: the hero, each monster, the boss, the
# bullets, the pickups, the room tiles and the interface pictures. Bodies are
# seen from above with their front at the top of the image; each kind has its
# own outline shape and colour so it reads at a glance.
import math

from raster import Canvas, shade

INK = (24, 20, 28, 255)  # the dark outline every body shares
WHITE = (250, 250, 245, 255)


def rgb(hex_colour, alpha=255):
    v = int(hex_colour.lstrip("#"), 16)
    return ((v >> 16) & 255, (v >> 8) & 255, v & 255, alpha)


def eyes(c, cx, cy, gap, r, pupil=INK, white=WHITE):
    for dx in (-gap, gap):
        c.circle(cx + dx, cy, r, white)
        c.circle(cx + dx, cy - r * 0.3, r * 0.55, pupil)


def shadow(c, cx, cy, rx, ry):
    """A soft ground shadow: darkest in the middle, fading at its rim."""
    for k, a in ((1.08, 22), (0.92, 30), (0.72, 38)):
        c.ellipse(cx + 1.5, cy + 1.5, rx * k, ry * k, (0, 0, 0, a))


def lit(fn):
    """The drawing shaded as a body lit from the top left: the upper-left
    side lighter, the lower side darker."""
    def draw(c, s):
        fn(c, s)
        c.light(s / 2, s / 2, s * 0.36, 0.32)
    return draw


def star(cx, cy, outer, inner, points, turn=-math.pi / 2):
    pts = []
    for i in range(points * 2):
        r = outer if i % 2 == 0 else inner
        a = turn + math.pi * i / points
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def regular(cx, cy, r, sides, turn=-math.pi / 2):
    return [(cx + r * math.cos(turn + 2 * math.pi * i / sides), cy + r * math.sin(turn + 2 * math.pi * i / sides))
            for i in range(sides)]


# ---- the hero and the monsters (64 x 64) and the boss (128 x 128)


def hero(c, s):
    m = s / 2
    shadow(c, m, m + 6, 22, 20)
    c.outlined_ellipse(m, m + 6, 17, 17, rgb("#2f7de1"), INK, 2.5)  # cloak
    c.circle(m, m + 4, 10, rgb("#f2c79a"))  # face from above
    c.polygon([(m - 11, m + 1), (m, m - 10), (m + 11, m + 1), (m, m + 9)], rgb("#1c4f9c"))  # hood peak
    # the bow held out in front: a curved limb over the string, an arrow nocked
    limb = [(m + 21 * math.cos(a), m + 8 + 21 * math.sin(a))
            for a in [math.pi * (1.2 + 0.6 * i / 12) for i in range(13)]]
    for p, q in zip(limb, limb[1:]):
        c.line(p[0], p[1], q[0], q[1], 6, INK)
    for p, q in zip(limb, limb[1:]):
        c.line(p[0], p[1], q[0], q[1], 3.2, rgb("#a0642c"))
    c.line(limb[0][0], limb[0][1], limb[-1][0], limb[-1][1], 1.2, WHITE)
    c.line(m, limb[0][1] + 2, m, m - 22, 2.2, rgb("#e8d7a5"))
    c.outlined_polygon([(m - 4, m - 21), (m + 4, m - 21), (m, m - 29)], rgb("#ffe27a"), INK, 1.2)  # arrow head


def slime(c, s):
    m = s / 2
    shadow(c, m, m + 10, 22, 10)
    body = [(m - 22, m + 12), (m - 20, m - 4), (m - 10, m - 18), (m, m - 21), (m + 10, m - 18), (m + 20, m - 4),
            (m + 22, m + 12), (m + 12, m + 16), (m - 12, m + 16)]
    c.outlined_polygon(body, rgb("#5fcf4a"), INK, 2.5)
    c.ellipse(m - 9, m - 10, 5, 3, rgb("#c9f5b8"))
    eyes(c, m, m - 2, 7, 4.5)


def spitter(c, s):
    m = s / 2
    shadow(c, m, m + 6, 20, 16)
    c.outlined_polygon(star(m, m + 2, 24, 15, 6), rgb("#f08a24"), INK, 2.2)  # petals
    c.outlined_ellipse(m, m + 2, 11, 11, rgb("#ffd15c"), INK, 2)
    c.outlined_ellipse(m, m - 6, 5, 7, rgb("#5a1a08"), INK, 1.2)  # the spitting mouth


def sentry(c, s):
    m = s / 2
    shadow(c, m, m + 6, 22, 16)
    c.outlined_polygon([(m - 18, m - 12), (m + 18, m - 12), (m + 18, m + 18), (m - 18, m + 18)], rgb("#8c96a3"), INK,
                       2.5)
    c.rect(m - 5, m - 28, 10, 20, INK)  # barrel
    c.rect(m - 3, m - 27, 6, 18, rgb("#4b535d"))
    c.outlined_ellipse(m, m + 3, 9, 9, rgb("#d8412f"), INK, 1.5)  # the eye
    c.circle(m - 3, m, 2.5, WHITE)


def hexer(c, s):
    m = s / 2
    shadow(c, m, m + 8, 18, 14)
    c.outlined_polygon([(m, m - 26), (m + 22, m + 18), (m - 22, m + 18)], rgb("#8d4fd6"), INK, 2.5)  # robe and hat
    c.polygon([(m - 12, m + 4), (m + 12, m + 4), (m + 9, m + 10), (m - 9, m + 10)], rgb("#e6c84a"))  # belt of runes
    eyes(c, m, m - 2, 5, 3, pupil=rgb("#ffef7a"), white=INK)
    c.circle(m + 18, m - 10, 5, rgb("#f39bff"))  # the orb it casts from
    c.ring(m + 18, m - 10, 5, 1.2, INK)


def bat(c, s):
    m = s / 2
    shadow(c, m, m + 8, 24, 8)
    wing = [(m - 4, m - 4), (m - 28, m - 14), (m - 22, m - 2), (m - 28, m + 6), (m - 16, m + 2), (m - 14, m + 12),
            (m - 4, m + 6)]
    c.outlined_polygon(wing, rgb("#4a2b6b"), INK, 2)
    c.outlined_polygon([(2 * m - x, y) for x, y in wing], rgb("#4a2b6b"), INK, 2)
    c.outlined_ellipse(m, m, 9, 11, rgb("#6e3f9e"), INK, 2)
    c.polygon([(m - 7, m - 9), (m - 4, m - 17), (m - 1, m - 9)], rgb("#6e3f9e"))  # ears
    c.polygon([(m + 1, m - 9), (m + 4, m - 17), (m + 7, m - 9)], rgb("#6e3f9e"))
    eyes(c, m, m - 3, 4, 2.6, pupil=rgb("#ff3b3b"), white=rgb("#ffd0d0"))


def boar(c, s):
    m = s / 2
    shadow(c, m, m + 6, 20, 22)
    c.outlined_ellipse(m, m + 4, 17, 23, rgb("#8a5a33"), INK, 2.5)
    c.polygon([(m - 10, m + 2), (m, m - 6), (m + 10, m + 2), (m + 6, m + 26), (m - 6, m + 26)], rgb("#6b4224"))  # mane
    c.outlined_ellipse(m, m - 15, 8, 6, rgb("#d99a82"), INK, 1.5)  # snout
    for dx in (-1, 1):
        c.outlined_polygon([(m + dx * 7, m - 14), (m + dx * 12, m - 26), (m + dx * 10, m - 12)], WHITE, INK, 1.2)
    eyes(c, m, m - 8, 8, 2.4, pupil=INK, white=rgb("#ffef9a"))


def frost_wisp(c, s):
    m = s / 2
    shadow(c, m, m + 8, 16, 10)
    c.outlined_polygon(star(m, m, 26, 10, 6, turn=-math.pi / 2), rgb("#9fe8ff"), INK, 2)
    c.outlined_polygon(regular(m, m, 12, 6), rgb("#35b4e8"), INK, 1.5)
    c.polygon(regular(m, m, 6, 6), WHITE)


def brood_mother(c, s):
    m = s / 2
    shadow(c, m, m + 6, 24, 20)
    c.outlined_ellipse(m, m + 3, 22, 20, rgb("#c8323c"), INK, 2.5)
    for dx, dy in ((-12, 8), (0, 13), (12, 8), (-7, -2), (7, -2)):
        c.outlined_ellipse(m + dx, m + dy, 5, 4, rgb("#f7d9a8"), INK, 1.2)  # eggs on its back
    c.outlined_ellipse(m, m - 16, 10, 7, rgb("#8e1f28"), INK, 2)  # head
    eyes(c, m, m - 17, 4, 2.4, pupil=INK, white=rgb("#ffe066"))


def bouncer(c, s):
    m = s / 2
    shadow(c, m, m + 6, 20, 18)
    c.outlined_ellipse(m, m, 21, 21, rgb("#f2d43a"), INK, 2.5)
    for k in (-8, 2, 12):
        half = math.sqrt(max(0.0, 19 * 19 - k * k)) - 3
        c.line(m - half, m + k - 3, m + half, m + k + 3, 3.5, rgb("#c4821e"))  # bands
    eyes(c, m, m - 8, 7, 4)


def sniper(c, s):
    m = s / 2
    shadow(c, m, m + 6, 18, 20)
    c.outlined_polygon([(m, m - 22), (m + 18, m + 4), (m, m + 24), (m - 18, m + 4)], rgb("#3d7a45"), INK, 2.5)
    c.rect(m - 2.5, m - 31, 5, 24, INK)  # the long barrel
    c.rect(m - 1.2, m - 30, 2.4, 22, rgb("#9aa3a8"))
    c.outlined_ellipse(m + 8, m + 2, 5, 5, rgb("#ff5a36"), INK, 1.5)  # scope eye


def warden(c, s):
    """The boss: a crowned, horned giant in crimson armour (128 x 128)."""
    m = s / 2
    shadow(c, m, m + 10, 52, 44)
    c.outlined_polygon(regular(m, m + 6, 46, 8, turn=-math.pi / 8), rgb("#a42436"), INK, 4)  # armour plates
    c.outlined_polygon(regular(m, m + 6, 30, 8, turn=-math.pi / 8), rgb("#c2303f"), INK, 3)
    for dx in (-1, 1):  # horns
        c.outlined_polygon([(m + dx * 16, m - 24), (m + dx * 46, m - 52), (m + dx * 28, m - 18)], rgb("#efe3c2"), INK,
                           3)
    c.outlined_polygon([(m - 22, m - 20), (m - 22, m - 40), (m - 11, m - 28), (m, m - 44), (m + 11, m - 28),
                        (m + 22, m - 40), (m + 22, m - 20)], rgb("#f4c430"), INK, 3)  # crown
    eyes(c, m, m - 6, 12, 7, pupil=rgb("#ffdf3a"), white=INK)
    c.polygon([(m - 12, m + 14), (m + 12, m + 14), (m, m + 24)], INK)  # mouth


def crawler(body, accent, spikes, form=""):
    """A later soldier: a rounded shell with `spikes` points along its rim
    and a band of the accent colour, in its own colours, and by `form` the
    parts that give each kind its own outline: legs, wings, horns, tusks,
    claws, a shield, a flame crest, a robe and staff, a lance or a bomb."""

    def draw(c, s):
        m = s / 2
        dark = shade(body, 0.6)
        shadow(c, m, m + 6, 20, 18)
        if form == "legs":
            for side in (-1, 1):
                for dy in (-8, 0, 8):
                    c.line(m + side * 12, m + 2 + dy, m + side * 26, m + dy - 4 + abs(dy) * 0.5, 4.5, INK)
                    c.line(m + side * 12, m + 2 + dy, m + side * 26, m + dy - 4 + abs(dy) * 0.5, 2, dark)
        elif form == "wings":
            for side in (-1, 1):
                wing = [(m + side * 8, m - 4), (m + side * 30, m - 12), (m + side * 28, m + 2), (m + side * 20, m + 12),
                        (m + side * 8, m + 8)]
                c.outlined_polygon(wing, shade(accent, 0.85), INK, 1.8)
                c.line(m + side * 10, m, m + side * 27, m - 9, 1.2, shade(accent, 0.6))
        elif form == "robe":
            c.outlined_polygon([(m - 20, m + 24), (m, m - 14), (m + 20, m + 24)], dark, INK, 2)
        elif form == "bomb":
            c.outlined_ellipse(m, m + 16, 11, 10, rgb("#2a2a32"), INK, 2)
            c.line(m, m + 6, m + 6, m - 2, 2, rgb("#c8a060"))
        if spikes and form not in ("wings", "robe"):
            c.outlined_polygon(star(m, m + 2, 26, 18, spikes), accent, INK, 2)
        if form == "sleek":
            c.outlined_polygon([(m, m - 24), (m + 16, m + 2), (m + 10, m + 20), (m - 10, m + 20), (m - 16, m + 2)], body,
                               INK, 2.5)
        elif form == "robe":
            c.outlined_ellipse(m, m - 2, 13, 13, body, INK, 2.5)
        else:
            c.outlined_ellipse(m, m + 2, 19, 19, body, INK, 2.5)
        if form == "horns":
            for side in (-1, 1):
                c.outlined_polygon([(m + side * 6, m - 12), (m + side * 20, m - 28), (m + side * 14, m - 8)], accent, INK,
                                   1.6)
        elif form == "tusks":
            for side in (-1, 1):
                c.outlined_polygon([(m + side * 5, m - 14), (m + side * 9, m - 29), (m + side * 11, m - 12)], WHITE, INK,
                                   1.4)
        elif form == "claws":
            for side in (-1, 1):
                for k in (-4, 0, 4):
                    c.line(m + side * (14 + k), m - 12, m + side * (16 + k), m - 23, 4, INK)
                    c.line(m + side * (14 + k), m - 12, m + side * (16 + k), m - 23, 2, rgb("#f0e6d0"))
        elif form == "shield":
            c.outlined_polygon([(m - 14, m - 20), (m + 14, m - 20), (m + 14, m - 10), (m, m - 2), (m - 14, m - 10)],
                               accent, INK, 2)
            c.line(m, m - 19, m, m - 5, 2, shade(accent, 0.6))
        elif form == "flame":
            c.outlined_polygon([(m - 12, m - 12), (m - 8, m - 28), (m - 3, m - 17), (m, m - 31), (m + 3, m - 17),
                                (m + 8, m - 28), (m + 12, m - 12)], accent, INK, 1.6)
        elif form == "lance":
            c.line(m + 12, m + 10, m + 12, m - 30, 4.5, INK)
            c.line(m + 12, m + 10, m + 12, m - 30, 2.2, rgb("#d8dde4"))
            c.outlined_polygon([(m + 8, m - 22), (m + 12, m - 31), (m + 16, m - 22)], accent, INK, 1.2)
        elif form == "robe":
            c.line(m + 16, m + 18, m + 16, m - 20, 3.5, INK)
            c.line(m + 16, m + 18, m + 16, m - 20, 1.8, rgb("#a0703a"))
            c.outlined_ellipse(m + 16, m - 22, 4.5, 4.5, accent, INK, 1.2)
        if form != "robe":
            c.line(m - 15, m + 6, m + 15, m + 6, 4, accent)
        c.ellipse(m - 7, m - 8, 5, 3, shade(body, 1.45)[:3] + (150,))  # the shine on its back
        eyes(c, m, m - 7 if form != "robe" else m - 4, 6 if form != "robe" else 4.5, 3.6 if form != "robe" else 2.8)

    return draw


def overlord(armour, plate, crown, form=""):
    """A later boss (128 x 128): an armoured giant in its own colours; by
    `form` its own outline: horns, wings, tentacles, a ring of spikes, a
    serpent's coils, great fists or a shell of plates."""

    def draw(c, s):
        m = s / 2
        dark = shade(armour, 0.6)
        shadow(c, m, m + 10, 54, 46)
        if form == "wings":
            for side in (-1, 1):
                wing = [(m + side * 20, m - 8), (m + side * 62, m - 34), (m + side * 58, m - 4), (m + side * 62, m + 18),
                        (m + side * 40, m + 14), (m + side * 30, m + 30)]
                c.outlined_polygon(wing, dark, INK, 3)
                for k in (-20, -2, 14):
                    c.line(m + side * 24, m, m + side * 56, m + k, 2, shade(plate, 0.7))
        elif form == "tentacles":
            for i in range(6):
                a = math.pi * (0.15 + 0.7 * i / 5)
                pts = [(m + (30 + 6 * k) * math.cos(a + 0.25 * math.sin(k)), m + 10 + (30 + 6 * k) * math.sin(a))
                       for k in range(6)]
                for p, q in zip(pts, pts[1:]):
                    c.line(p[0], p[1], q[0], q[1], 11, INK)
                for p, q in zip(pts, pts[1:]):
                    c.line(p[0], p[1], q[0], q[1], 7, plate)
        elif form == "spikes":
            c.outlined_polygon(star(m, m + 6, 62, 44, 12), plate, INK, 3)
        elif form == "coils":
            for r, k in ((52, 0.7), (40, 0.85)):
                c.outlined_ellipse(m, m + 10, r, r * 0.8, shade(armour, k), INK, 3)
        elif form == "fists":
            for side in (-1, 1):
                c.outlined_ellipse(m + side * 48, m - 8, 15, 15, plate, INK, 3)
                for k in (-6, 0, 6):
                    c.line(m + side * 44 + k, m - 20, m + side * 44 + k, m - 14, 2, INK)
        if form == "shell":
            c.outlined_polygon(regular(m, m + 6, 50, 10), armour, INK, 4)
            for i in range(10):
                a = -math.pi / 2 + 2 * math.pi * i / 10
                c.line(m + 30 * math.cos(a), m + 6 + 30 * math.sin(a), m + 48 * math.cos(a), m + 6 + 48 * math.sin(a),
                       2.5, dark)
        else:
            c.outlined_polygon(regular(m, m + 6, 46, 6), armour, INK, 4)
        c.outlined_polygon(regular(m, m + 6, 28, 6), plate, INK, 3)
        if form == "horns":
            for side in (-1, 1):
                c.outlined_polygon([(m + side * 18, m - 26), (m + side * 50, m - 56), (m + side * 30, m - 18)],
                                   rgb("#efe3c2"), INK, 3)
        c.outlined_polygon([(m - 24, m - 22), (m - 18, m - 44), (m, m - 30), (m + 18, m - 44), (m + 24, m - 22)],
                           crown, INK, 3)
        c.ellipse(m - 14, m - 8, 12, 6, shade(armour, 1.6)[:3] + (110,))  # the shine on its plates
        eyes(c, m, m - 4, 12, 7, pupil=crown, white=INK)

    return draw


# ---- bullets (32 x 32, flying toward the top)


def trail(c, x, y0, y1, width, colour):
    """A short fading streak behind a fast shot, from y0 (at the shot) back
    to y1, narrowing as it fades."""
    steps = 6
    for i in range(steps):
        t0, t1 = i / steps, (i + 1) / steps
        a = int(colour[3] * (1 - t0) * 0.8)
        c.line(x, y0 + (y1 - y0) * t0, x, y0 + (y1 - y0) * t1, width * (1 - 0.6 * t0), colour[:3] + (a,))


def arrow(c, s):
    m = s / 2
    trail(c, m, m + 8, m + 16, 4, rgb("#bfe4ff", 150))
    c.line(m, m + 12, m, m - 6, 3.4, INK)
    c.line(m, m + 12, m, m - 6, 1.6, rgb("#f4e8c0"))
    c.outlined_polygon([(m - 5, m - 5), (m + 5, m - 5), (m, m - 15)], rgb("#fff6c8"), INK, 1.2)
    c.polygon([(m - 1.5, m - 6), (m + 1.5, m - 6), (m, m - 12)], WHITE)  # the bright tip
    c.polygon([(m - 4, m + 13), (m, m + 8), (m + 4, m + 13), (m, m + 15)], rgb("#4fb3ff"))


def poison_arrow(c, s):
    m = s / 2
    trail(c, m, m + 8, m + 16, 4, rgb("#b8f58a", 150))
    c.line(m, m + 12, m, m - 6, 3.4, INK)
    c.line(m, m + 12, m, m - 6, 1.6, rgb("#8fdc5a"))
    c.outlined_polygon([(m - 5, m - 5), (m + 5, m - 5), (m, m - 14)], rgb("#6fe03a"), INK, 1.2)
    c.circle(m, m - 8, 2, rgb("#e8ffc0"))


def orb(fill, core):
    """A glowing ball: a soft halo, a darker rim, the fill and a bright core
    with a white hot spot, so it reads against any floor."""
    def draw(c, s):
        m = s / 2
        c.circle(m, m, 14, fill[:3] + (45,))
        c.circle(m, m, 11.5, fill[:3] + (80,))
        c.outlined_ellipse(m, m, 8, 8, fill, shade(fill, 0.45), 1.6)
        c.circle(m - 1, m - 1, 5.2, core)
        c.circle(m - 2, m - 2, 2.4, WHITE)
    return draw


def claw(c, s):
    m = s / 2
    for dx in (-6, 0, 6):
        c.line(m + dx - 3, m + 9, m + dx + 3, m - 9, 4, INK)
        c.line(m + dx - 3, m + 9, m + dx + 3, m - 9, 2, rgb("#ffb0a0"))


def shard(c, s):
    m = s / 2
    trail(c, m, m + 10, m + 16, 5, rgb("#bff3ff", 140))
    c.outlined_polygon([(m, m - 13), (m + 5, m), (m, m + 13), (m - 5, m)], rgb("#bff3ff"), INK, 1.5)
    c.polygon([(m, m - 9), (m + 2, m), (m, m + 9), (m - 2, m)], WHITE)


def rock(c, s):
    m = s / 2
    c.outlined_polygon([(m - 9, m - 4), (m - 3, m - 10), (m + 7, m - 8), (m + 10, m + 1), (m + 4, m + 9), (m - 7, m + 8)],
                       rgb("#8a7f72"), INK, 1.5)
    c.circle(m - 2, m - 3, 2.2, rgb("#b5aa9c"))


def ring_shot(c, s):
    m = s / 2
    c.ring(m, m, 8, 5, INK)
    c.ring(m, m, 8, 3, rgb("#ffe14d"))


def dart(c, s):
    m = s / 2
    trail(c, m, m + 9, m + 16, 4, rgb("#ffb08a", 150))
    c.outlined_polygon([(m, m - 14), (m + 3, m + 6), (m, m + 12), (m - 3, m + 6)], rgb("#ff6b3d"), INK, 1.2)
    c.polygon([(m, m - 10), (m + 1.2, m), (m, m + 4), (m - 1.2, m)], rgb("#ffe0c0"))


def spiked_orb(fill):
    def draw(c, s):
        m = s / 2
        c.outlined_polygon(star(m, m, 14, 8, 8), fill, INK, 1.5)
        c.circle(m, m, 5, WHITE)
    return draw


# ---- pickups (32 x 32)


def coin(c, s):
    m = s / 2
    c.outlined_ellipse(m, m, 11, 11, rgb("#f4c430"), INK, 1.8)
    c.ring(m, m, 7.5, 1.5, rgb("#c08a12"))
    c.rect(m - 1.5, m - 5, 3, 10, rgb("#fff3b0"))


def heart(c, s):
    m = s / 2
    pts = []
    for i in range(40):
        t = 2 * math.pi * i / 40
        x = 16 * math.sin(t) ** 3
        y = -(13 * math.cos(t) - 5 * math.cos(2 * t) - 2 * math.cos(3 * t) - math.cos(4 * t))
        pts.append((m + x * 0.7, m + 1 + y * 0.7))
    c.outlined_polygon(pts, rgb("#ee2e4c"), INK, 1.8)
    c.circle(m - 5, m - 4, 2.5, rgb("#ffb3c0"))


def equipment(c, s):
    """A sword over a blue shield: a piece of equipment."""
    m = s / 2
    c.outlined_polygon([(m - 10, m - 9), (m + 10, m - 9), (m + 10, m + 1), (m, m + 12), (m - 10, m + 1)],
                       rgb("#3a6fd8"), INK, 1.8)
    c.line(m - 7, m + 8, m + 8, m - 10, 3.6, INK)
    c.line(m - 7, m + 8, m + 8, m - 10, 1.8, rgb("#e8eef5"))
    c.line(m - 9, m + 2, m - 2, m + 9, 2.6, rgb("#8a5a33"))


def crystal(c, s):
    m = s / 2
    c.outlined_polygon([(m, m - 12), (m + 6, m - 3), (m + 4, m + 11), (m - 4, m + 11), (m - 6, m - 3)], rgb("#7fd3ff"), INK, 1.6)
    c.polygon([(m, m - 8), (m + 2, m - 2), (m, m + 8), (m - 2, m - 2)], rgb("#e6f7ff"))


def exp_gem(c, s):
    m = s / 2
    c.outlined_polygon([(m, m - 11), (m + 8, m), (m, m + 11), (m - 8, m)], rgb("#56e07a"), INK, 1.6)
    c.polygon([(m, m - 7), (m + 3, m), (m, m - 1), (m - 3, m)], rgb("#d7ffd9"))


# ---- room tiles (32 x 32, seen from above)


FLOOR_TONES = ("#48444f", "#44404b", "#4c4853", "#46424d", "#4a4550", "#423f4a", "#4e4955", "#474350")


def floor(c, s, variant=0):
    """A flagstone seen from above, in one of several cuts and tones (the
    room floor mixes them): dark grout round the slabs, a lit upper-left lip
    and a shaded lower-right one on each slab, a fine grain and, now and
    then, a crack or a worn chip."""
    c.rect(0, 0, s, s, rgb("#28252d"))  # grout
    tone = rgb(FLOOR_TONES[variant % len(FLOOR_TONES)])
    h = s / 2
    cut = (0, 1, 0, 2, 1, 0, 2, 3)[variant % 8]
    slabs = ([(0, 0, s, s)] if cut == 0 else [(0, 0, h, s), (h, 0, h, s)] if cut == 1 else
             [(0, 0, s, h), (0, h, s, h)] if cut == 2 else [(0, 0, s * 0.6, h), (s * 0.6, 0, s * 0.4, h), (0, h, s, h)])
    for i, (x, y, w, hh) in enumerate(slabs):
        t = shade(tone, 1 + 0.05 * ((i + variant) % 3 - 1))
        c.rect(x + 1, y + 1, w - 2, hh - 2, shade(t, 0.84))  # the shaded lower-right lip
        c.rect(x + 1, y + 1, w - 2.6, hh - 2.6, shade(t, 1.12))  # the lit upper-left lip
        c.rect(x + 2, y + 2, w - 3.6, hh - 3.6, t)
    if variant % 5 == 1:  # a hairline crack across the slab
        pts = [(5, 20), (10, 17), (13, 19), (19, 13)]
        for a, b in zip(pts, pts[1:]):
            c.line(a[0], a[1], b[0], b[1], 0.9, shade(tone, 0.65))
    elif variant % 5 == 3:  # a worn chip in a corner
        c.polygon([(s - 9, s - 2), (s - 2, s - 2), (s - 2, s - 8)], shade(tone, 0.7))
    c.grain(0.06, 11 + variant)


def wall(c, s, front=True):
    """A stone wall block seen from above and a little from the front: the
    lit top face, the darker front face of brick courses below it, and the
    shadow line where it meets the floor. Without its front (the side and
    lower walls, whose fronts face away) it shows its cap stones only."""
    top = s * 0.42 if front else s
    c.rect(0, 0, s, s, rgb("#1b1920"))
    # The top face: cap stones, lit from the upper left.
    c.rect(0, 0, s, top, rgb("#5f5b6b"))
    for x0, w in ((0, s * 0.45), (s * 0.45, s * 0.55)) if front else ((0, s),):
        c.rect(x0 + 0.6, 0.6, w - 1.2, top - 1.2, rgb("#4f4b5a"))
        c.rect(x0 + 0.6, 0.6, w - 2, top - 2, rgb("#7a7589"))
        c.rect(x0 + 1.6, 1.6, w - 3.2, top - 3.2, rgb("#666174"))
    if front:
        # The front face: two courses of bricks in running bond.
        face = s - top - 3
        course = face / 2
        for row in range(2):
            y = top + row * course
            off = (row % 2) * s / 4
            for col in range(-1, 3):
                x = col * s / 2 + off
                c.rect(x + 1, y + 1, s / 2 - 2, course - 2, rgb("#524d5e") if row else rgb("#5b5668"))
                c.rect(x + 1, y + 1, s / 2 - 2, 1.2, rgb("#6c6779"))  # the lit upper edge of each brick
        c.rect(0, s - 3, s, 3, rgb("#0e0d12"))  # the shadow line at the floor
    c.grain(0.07, 23 if front else 29)


def wall_cap(c, s):
    wall(c, s, front=False)


def stone(c, s):
    """A boulder on the floor: rounded, lit from the upper left, darker on
    its lower right, casting a soft shadow down and to the right."""
    m = s / 2
    for k, a in ((1.0, 40), (0.8, 45), (0.6, 50)):
        c.ellipse(m + 3, m + 5, 13 * k + 1, 10 * k + 1, (0, 0, 0, a))
    body = [(m - 13, m + 4), (m - 12, m - 6), (m - 6, m - 12), (m + 3, m - 13), (m + 11, m - 8), (m + 13, m + 1),
            (m + 10, m + 10), (m + 1, m + 12), (m - 8, m + 11)]
    c.outlined_polygon(body, rgb("#85808c"), INK, 1.4)
    c.light(m, m, 13, 0.45)
    c.ellipse(m - 4, m - 6, 5, 3, rgb("#bcb6c2", 170))  # the shine on its crown
    c.line(m + 2, m - 2, m + 7, m + 5, 1.0, rgb("#4e4a56"))  # a crack
    c.grain(0.06, 31)


def water(c, s):
    """Water: a deeper blue toward the middle, rings of ripples and a lighter
    shore at its edge."""
    c.rect(0, 0, s, s, rgb("#3479dc"))
    c.rect(2, 2, s - 4, s - 4, rgb("#2f71d5"))
    c.rect(5, 5, s - 10, s - 10, rgb("#2c6bd0"))
    # Ripples: short wave crests in lighter blue, a glint on two of them.
    for x0, y0, length in ((4, 10, 11), (15, 19, 12), (6, 26, 8)):
        pts = [(x0 + length * i / 10, y0 - 1.3 * math.sin(math.pi * i / 10)) for i in range(11)]
        for a, b in zip(pts, pts[1:]):
            c.line(a[0], a[1], b[0], b[1], 1.3, rgb("#8cc4ff", 180))
    for x, y in ((19, 17.3), (7.5, 8.6)):
        c.line(x, y, x + 2.5, y, 1.1, rgb("#e4f2ff", 220))  # glints
    for x0, y0, x1, y1 in ((0, 0.6, s, 0.6), (0.6, 0, 0.6, s), (s - 0.6, 0, s - 0.6, s), (0, s - 0.6, s, s - 0.6)):
        c.line(x0, y0, x1, y1, 1.0, rgb("#9fd0ff", 150))  # the lighter edge


def door(c, s):
    c.rect(0, 0, s, s, rgb("#26232b"))
    c.outlined_polygon([(3, s), (3, 10), (s / 2, 3), (s - 3, 10), (s - 3, s)], rgb("#8a5a2b"), INK, 1.5)
    for x in (10, 16, 22):
        c.line(x, 9, x, s - 1, 1.6, rgb("#5a3a1b"))
    c.circle(s - 9, s * 0.62, 1.8, rgb("#f4c430"))


# The room's exit in its door wall, drawn as the player sees it: the wall
# runs down the right of the screen, the room lies to the left of the picture
# and the outside to its right. `w` is one cell across the wall, `h` the
# door's three cells along it.
def _door_frame(c, w, h):
    """The stone frame of the doorway: a jamb block at each end, lit on its
    upper left, and the pale threshold step on the room's side."""
    jamb = h * 0.11
    for y0 in (0, h - jamb):
        c.rect(0, y0, w, jamb, rgb("#4f4b5a"))
        c.rect(0.8, y0 + 0.8, w - 1.6, jamb - 1.6, rgb("#8a8599"))
        c.rect(1.8, y0 + 1.8, w - 3.6, jamb - 3.6, rgb("#6f6a7e"))
    c.rect(0, jamb, w * 0.16, h - 2 * jamb, rgb("#8d8798"))  # the threshold
    c.rect(w * 0.16, jamb, 1.2, h - 2 * jamb, rgb("#2a2731"))  # its edge
    return jamb


def door_closed(c, w, h):
    """The closed door: two wooden leaves meeting in the middle of the
    doorway, planks along the wall's depth, iron bands and ring handles."""
    c.rect(0, 0, w, h, rgb("#1b1920"))
    jamb = _door_frame(c, w, h)
    x0, x1 = w * 0.16 + 1.2, w - 1.5
    for top, bottom in ((jamb, h / 2 - 0.6), (h / 2 + 0.6, h - jamb)):
        c.outlined_polygon([(x0, top), (x1, top), (x1, bottom), (x0, bottom)], rgb("#8a5a2b"), INK, 1.0)
        plank = (bottom - top) / 4
        for k in range(1, 4):
            c.line(x0 + 1, top + k * plank, x1 - 1, top + k * plank, 0.8, rgb("#5a3a1b"))  # the seams
        for fx in (0.3, 0.75):
            c.rect(x0 + (x1 - x0) * fx - 1, top + 1, 2.2, bottom - top - 2, rgb("#3d3a44"))  # the bands
        c.line(x0 + 1.5, top + 1.2, x1 - 1.5, top + 1.2, 1.0, rgb("#b07a42"))  # the lit edge
    for y in (h / 2 - 3.5, h / 2 + 3.5):
        c.ring(w * 0.45, y, 1.8, 0.9, rgb("#f4c430"))  # the handles
    c.rect(x0, h / 2 - 0.6, x1 - x0, 1.2, INK)  # where the leaves meet
    c.grain(0.06, 47)


def door_open(c, w, h):
    """The open doorway: the same frame round a dark passage that fades
    toward the outside, the two leaves swung back against the jambs."""
    c.rect(0, 0, w, h, rgb("#1b1920"))
    jamb = _door_frame(c, w, h)
    x0 = w * 0.16 + 1.2
    steps = 8
    for i in range(steps):  # the passage, darker toward the outside
        t = i / (steps - 1)
        tone = (int(58 - 46 * t), int(54 - 43 * t), int(66 - 50 * t), 255)
        c.rect(x0 + (w - x0) * i / steps, jamb, (w - x0) / steps + 0.5, h - 2 * jamb, tone)
    for y in (jamb + 0.8, h - jamb - 3.6):  # the leaves, seen edge on
        c.outlined_polygon([(x0 + 1, y), (w - 1.5, y), (w - 1.5, y + 2.8), (x0 + 1, y + 2.8)], rgb("#8a5a2b"), INK,
                           0.8)
    c.grain(0.05, 53)


def crate(c, s):
    """A wooden crate from above: a soft shadow to the lower right, planks
    with dark seams inside a lighter frame, braces across and a lit upper
    left."""
    c.rect(4, 4, s - 4, s - 4, (0, 0, 0, 70))
    c.outlined_polygon([(2, 2), (s - 3, 2), (s - 3, s - 3), (2, s - 3)], rgb("#b07a42"), INK, 1.3)
    for y in (9.5, 15.5, 21.5):
        c.line(5, y, s - 6, y, 0.9, rgb("#6e4520"))  # the seams between the planks
    c.line(5, 5, s - 6, s - 6, 2.4, rgb("#7a4e26"))
    c.line(s - 6, 5, 5, s - 6, 2.4, rgb("#7a4e26"))
    for x0, y0, x1, y1 in ((3, 3.5, s - 4, 3.5), (3.5, 3, 3.5, s - 4)):
        c.line(x0, y0, x1, y1, 1.6, rgb("#d8a468"))  # the lit rim
    for x0, y0, x1, y1 in ((3, s - 4.5, s - 4, s - 4.5), (s - 4.5, 3, s - 4.5, s - 4)):
        c.line(x0, y0, x1, y1, 1.6, rgb("#7a4e26"))  # the shaded rim
    c.grain(0.08, 41)


def fence(c, s):
    c.rect(0, 0, s, s, rgb("#3b3a44"))
    for x in (6, 16, 26):
        c.outlined_polygon([(x - 3, s - 3), (x - 3, 7), (x, 3), (x + 3, 7), (x + 3, s - 3)], rgb("#8c6a44"), INK, 1)
    c.rect(2, 12, s - 4, 3, rgb("#5e4428"))


def spikes(c, s):
    c.rect(0, 0, s, s, rgb("#4a2a2a"))
    for x in (8, 16, 24):
        for y in (8, 16, 24):
            c.outlined_polygon(regular(x, y, 4, 3), rgb("#d8d8e0"), INK, 0.8)


def spike_marker(c, s):
    c.rect(0, 0, s, s, rgb("#4a2a2a"))
    c.outlined_polygon(regular(s / 2, s / 2 + 2, 11, 3), rgb("#ff5a36"), INK, 1.5)
    c.rect(s / 2 - 1.2, s / 2 - 4, 2.4, 7, INK)



def floor_button(c, s):
    """The floor button that sets off the arrow towers: a round plate in a
    square frame, flush with the floor."""
    c.rect(0, 0, s, s, rgb("#3a3a44"))
    c.rect(3, 3, s - 6, s - 6, rgb("#55535f"))
    c.outlined_ellipse(s / 2, s / 2, s * 0.3, s * 0.3, rgb("#c8a040"), INK, 1.5)
    c.ellipse(s / 2 - 3, s / 2 - 3, s * 0.1, s * 0.07, rgb("#fff0b0"))

def gate(c, s):
    m = s / 2
    c.rect(0, 0, s, s, rgb("#2a2236"))
    c.ring(m, m, 11, 3, rgb("#b07cff"))
    c.ring(m, m, 6, 2, rgb("#e0c8ff"))
    c.circle(m, m, 2.5, WHITE)



# The event rooms' figures, seen from above, front at the top.
def angel(c, s):
    m = s / 2
    for side in (-1, 1):
        c.outlined_polygon([(m, m), (m + side * 14, m - 6), (m + side * 13, m + 6)], WHITE, INK, 1)
    c.outlined_polygon(regular(m, m + 2, 7, 8), rgb("#f2e6b0"), INK, 1.2)
    c.circle(m, m - 5, 4, rgb("#ffe9c8"))
    c.ring(m, m - 5, 6, 1.2, rgb("#ffd84a"))


def demon(c, s):
    m = s / 2
    for side in (-1, 1):
        c.outlined_polygon([(m, m), (m + side * 14, m - 8), (m + side * 11, m + 8)], rgb("#3a1020"), INK, 1)
    c.outlined_polygon(regular(m, m + 2, 8, 6), rgb("#a02838"), INK, 1.2)
    for side in (-1, 1):
        c.polygon([(m + side * 3, m - 6), (m + side * 7, m - 13), (m + side * 5, m - 5)], rgb("#f0e0d0"))


def keeper(c, s):
    m = s / 2
    c.outlined_polygon([(4, 20), (s - 4, 20), (s - 4, s - 4), (4, s - 4)], rgb("#7a5a9a"), INK, 1.2)
    c.outlined_polygon(regular(m, 12, 7, 10), rgb("#d8b070"), INK, 1.2)
    c.circle(m, 12, 3, rgb("#3a2a4a"))
    for x in (9, 16, 23):
        c.circle(x, 25, 2, rgb("#ffd84a"))


def wheel(c, s):
    m = s / 2
    colours = ("#d85a4a", "#4a9ad8", "#6ac860", "#d8a040", "#9a66cc", "#50c0c0")
    for i, colour in enumerate(colours):
        a0, a1 = i * math.pi / 3, (i + 1) * math.pi / 3
        c.polygon([(m, m), (m + 13 * math.cos(a0), m + 13 * math.sin(a0)),
                   (m + 13 * math.cos((a0 + a1) / 2), m + 13 * math.sin((a0 + a1) / 2)),
                   (m + 13 * math.cos(a1), m + 13 * math.sin(a1))], rgb(colour))
    c.ring(m, m, 13, 2, INK)
    c.circle(m, m, 2.5, WHITE)
    c.polygon([(m - 3, 1), (m + 3, 1), (m, 6)], rgb("#ffd84a"))


def chest_wheel(c, s):
    """The chest vault's wheel: the wheel's six slots round a small chest."""
    m = s / 2
    colours = ("#b8402e", "#b8402e", "#b8402e", "#d8a040", "#e8c860", "#6a6a78")
    for i, colour in enumerate(colours):
        a0, a1 = i * math.pi / 3, (i + 1) * math.pi / 3
        c.polygon([(m, m), (m + 13 * math.cos(a0), m + 13 * math.sin(a0)),
                   (m + 13 * math.cos((a0 + a1) / 2), m + 13 * math.sin((a0 + a1) / 2)),
                   (m + 13 * math.cos(a1), m + 13 * math.sin(a1))], rgb(colour))
    c.ring(m, m, 13, 2, INK)
    c.outlined_polygon([(m - 5, m - 3), (m + 5, m - 3), (m + 5, m + 4), (m - 5, m + 4)], rgb("#8a5a2b"), INK, 1)
    c.polygon([(m - 1, m - 1), (m + 1, m - 1), (m + 1, m + 1), (m - 1, m + 1)], rgb("#ffd84a"))
    c.polygon([(m - 3, 1), (m + 3, 1), (m, 6)], rgb("#ffd84a"))


def cups(c, s):
    for x in (7, 16, 25):
        c.outlined_polygon([(x - 5, 22), (x + 5, 22), (x + 3, 9), (x - 3, 9)], rgb("#c8503a"), INK, 1.2)
    c.circle(16, 27, 2.5, rgb("#ffd84a"))


def editor_marker(colour):
    """The ground of a room editor tile that stands for an entity."""
    def draw(c, s):
        c.outlined_polygon([(2, 2), (s - 2, 2), (s - 2, s - 2), (2, s - 2)], colour, INK, 1.5)
    return draw


# ---- the hero's ground markers (64 x 64)


def facing_chevron(c, s):
    m = s / 2
    c.outlined_polygon([(m - 18, m + 8), (m, m - 14), (m + 18, m + 8), (m, m - 2)], rgb("#7fd8ff", 220), INK, 2)


def hero_ring(c, s):
    m = s / 2
    c.ring(m, m, s / 2 - 4, 4, rgb("#3fb0ff", 230))


def hero_disc(c, s):
    m = s / 2
    c.circle(m, m, s / 2 - 5, rgb("#3fb0ff", 60))


def target_ring(c, s):
    m = s / 2
    c.ring(m, m, s / 2 - 4, 5, rgb("#ff5a4a", 235))


# ---- the aim warnings (64 x 64): red, half see-through, one unit across
# before their holder scales them; the ones with a direction point to the
# top of the image, the attacker's front.
WARN_FILL, WARN_EDGE = rgb("#ff3a2a", 70), rgb("#ff5a4a", 220)


def warn_disc(c, s):
    m = s / 2
    c.circle(m, m, s / 2 - 2, WARN_FILL)
    c.ring(m, m, s / 2 - 3, 3, WARN_EDGE)


def warn_quad(c, s):
    c.rect(2, 2, s - 4, s - 4, WARN_FILL)
    for x0, y0, x1, y1 in ((2, 2, s - 2, 2), (s - 2, 2, s - 2, s - 2), (s - 2, s - 2, 2, s - 2), (2, s - 2, 2, 2)):
        c.line(x0, y0, x1, y1, 3, WARN_EDGE)


def warn_fan(c, s):
    m = s / 2
    r = s / 2 - 2
    pts = [(m, m)] + [(m + r * math.cos(a), m + r * math.sin(a))
                      for a in (-math.pi / 2 + math.pi / 4 * (i / 8 - 1) * 1 for i in range(17))]
    c.polygon(pts, WARN_FILL)
    for a, b in zip(pts, pts[1:] + pts[:1]):
        c.line(a[0], a[1], b[0], b[1], 3, WARN_EDGE)


def warn_line(c, s):
    m = s / 2
    c.rect(m - 4, 2, 8, m - 2, WARN_FILL)
    c.line(m, 2, m, m, 3, WARN_EDGE)


def warn_ring(c, s):
    m = s / 2
    c.ring(m, m, s / 2 - 8, 12, WARN_FILL)
    c.ring(m, m, s / 2 - 3, 3, WARN_EDGE)


# ---- the effects (64 x 64): a burst for the one-shot looks, a ring for the
# looks a buff keeps on its holder


def burst(colour):
    """A flash: a soft glow, eight rays in the colour and a white-hot core,
    so a hit or a shot's start reads at a glance."""
    def draw(c, s):
        m = s / 2
        c.circle(m, m, s / 2 - 4, rgb(colour, 60))
        c.polygon(star(m, m, s / 2 - 3, s / 6, 8), rgb(colour, 215))
        c.polygon(star(m, m, s / 3, s / 9, 8, turn=-math.pi / 2 + math.pi / 8), shade(rgb(colour), 1.3)[:3] + (230,))
        c.circle(m, m, s / 7, rgb("#fffbe8", 245))
        c.circle(m, m, s / 12, WHITE)
    return draw


def aura(colour):
    def draw(c, s):
        m = s / 2
        c.ring(m, m, s / 2 - 5, 4, rgb(colour, 220))
        for i in range(6):
            a = 2 * math.pi * i / 6
            c.circle(m + (s / 2 - 5) * math.cos(a), m + (s / 2 - 5) * math.sin(a), 4, rgb(colour, 250))
    return draw


def ground_break(c, s):
    """Broken ground round a burrow: a dark hole with cracks running out."""
    m = s / 2
    c.polygon(regular(m, m, s / 2 - 6, 9), rgb("#5b4a38", 200))
    for i in range(7):
        a = 2 * math.pi * i / 7 + 0.3
        r = s / 2 - 3
        c.polygon([(m + 4 * math.cos(a + 1.2), m + 4 * math.sin(a + 1.2)), (m + r * math.cos(a), m + r * math.sin(a)),
                   (m + 4 * math.cos(a - 1.2), m + 4 * math.sin(a - 1.2))], rgb("#2e241a", 230))
    c.circle(m, m, s / 6, rgb("#1c140d", 245))


# ---- the interface (64 x 64)


def button_bg(dark):
    def draw(c, s):
        fill = rgb("#2b2f3a") if dark else rgb("#3f7fe0")
        c.outlined_polygon(regular(s / 2, s / 2, s / 2 - 3, 8, turn=math.pi / 8), fill, INK, 2.5)
    return draw


def small_button(colour):
    """A small rounded button face of one colour."""
    def draw(c, s):
        c.outlined_polygon([(3, 8), (8, 3), (s - 8, 3), (s - 3, 8), (s - 3, s - 8), (s - 8, s - 3), (8, s - 3),
                            (3, s - 8)], rgb(colour), INK, 2)
    return draw


def speaker(dark):
    def draw(c, s):
        col = rgb("#7a7f8a") if dark else WHITE
        m = s / 2
        c.polygon([(m - 16, m - 6), (m - 8, m - 6), (m + 2, m - 15), (m + 2, m + 15), (m - 8, m + 6), (m - 16, m + 6)],
                  col)
        for r in (8, 14):
            for i in range(8):
                a0, a1 = -0.8 + 1.6 * i / 8, -0.8 + 1.6 * (i + 1) / 8
                c.line(m + 2 + r * math.cos(a0), m + r * math.sin(a0), m + 2 + r * math.cos(a1), m + r * math.sin(a1),
                       2.5, col)
        if dark:
            c.line(m - 18, m + 18, m + 18, m - 18, 4, rgb("#e04a4a"))
    return draw


def note(dark):
    def draw(c, s):
        col = rgb("#7a7f8a") if dark else WHITE
        m = s / 2
        c.ellipse(m - 10, m + 12, 7, 5, col)
        c.ellipse(m + 10, m + 8, 7, 5, col)
        c.line(m - 4, m + 12, m - 4, m - 14, 3, col)
        c.line(m + 16, m + 8, m + 16, m - 18, 3, col)
        c.polygon([(m - 5.5, m - 14), (m + 17.5, m - 18), (m + 17.5, m - 11), (m - 5.5, m - 7)], col)
        if dark:
            c.line(m - 18, m + 18, m + 18, m - 18, 4, rgb("#e04a4a"))
    return draw


def badge(fill):
    def draw(c, s):
        m = s / 2
        c.outlined_ellipse(m, m, 26, 26, fill, WHITE, 3)
    return draw


def badge_wear(c, s):
    m = s / 2
    c.polygon([(m - 14, m - 10), (m - 6, m - 16), (m + 6, m - 16), (m + 14, m - 10), (m + 10, m - 2), (m + 8, m + 16),
               (m - 8, m + 16), (m - 10, m - 2)], WHITE)


def badge_up(c, s):
    m = s / 2
    c.polygon([(m, m - 18), (m + 14, m), (m + 5, m), (m + 5, m + 16), (m - 5, m + 16), (m - 5, m), (m - 14, m)], WHITE)


def badge_combine(c, s):
    m = s / 2
    c.rect(m - 4, m - 16, 8, 32, WHITE)
    c.rect(m - 16, m - 4, 32, 8, WHITE)


def potion(fill):
    """A round flask of a colour, for the start-of-run shop's offers."""
    def draw(c, s):
        m = s / 2
        c.outlined_ellipse(m, m + 6, 20, 18, fill, INK, 3)
        c.outlined_polygon([(m - 7, m - 22), (m + 7, m - 22), (m + 7, m - 8), (m - 7, m - 8)], rgb("#d8dde6"), INK, 2.5)
        c.ellipse(m - 8, m + 2, 5, 4, WHITE)
    return draw


def currency(fill, mark):
    def draw(c, s):
        m = s / 2
        c.outlined_ellipse(m, m, 24, 24, fill, INK, 3)
        mark(c, m)
    return draw


def mark_coin(c, m):
    c.ring(m, m, 16, 3, rgb("#c08a12"))
    c.rect(m - 3, m - 10, 6, 20, rgb("#fff3b0"))


def mark_gem(c, m):
    c.outlined_polygon([(m - 12, m - 4), (m - 6, m - 12), (m + 6, m - 12), (m + 12, m - 4), (m, m + 14)], rgb("#9ff0ff"),
                       INK, 1.5)


def mark_key(c, m):
    c.ring(m - 6, m - 6, 6, 3, INK)
    c.line(m - 2, m - 2, m + 12, m + 12, 4, INK)
    c.line(m + 6, m + 6, m + 10, m + 2, 3, INK)


def mark_ad(c, m):
    c.ring(m, m, 14, 3, INK)
    c.line(m - 10, m + 10, m + 10, m - 10, 4, INK)


def mark_box(big):
    def draw(c, m):
        w = 14 if big else 10
        c.outlined_polygon([(m - w, m - 4), (m + w, m - 4), (m + w, m + w), (m - w, m + w)], rgb("#8a5a2b"), INK, 1.5)
        c.rect(m - w, m - 8, 2 * w, 5, rgb("#c2303f"))
    return draw


def mark_stars(n):
    def draw(c, m):
        for i in range(n):
            x = m + (i - (n - 1) / 2) * 8
            c.polygon(star(x, m, 5, 2.2, 5), WHITE)
    return draw


def mark_scroll(c, m):
    c.outlined_polygon([(m - 10, m - 12), (m + 10, m - 12), (m + 10, m + 12), (m - 10, m + 12)], rgb("#f2e2b8"), INK, 1.5)
    for y in (-5, 0, 5):
        c.line(m - 6, m + y, m + 6, m + y, 1.5, INK)


# Skill icons: one colour family per effect kind and a glyph of the attribute
# the skill raises (attack, speed, health, critical hits, moving, healing).
def glyph_attack(c, m, col):
    c.line(m - 12, m + 12, m + 12, m - 12, 6, col)
    c.polygon([(m + 6, m - 16), (m + 16, m - 16), (m + 16, m - 6)], col)
    c.line(m - 14, m + 6, m - 6, m + 14, 4, col)


def glyph_speed(c, m, col):
    for dy in (-10, 0, 10):
        c.polygon([(m - 14, m + dy - 5), (m - 2, m + dy), (m - 14, m + dy + 5)], col)
        c.polygon([(m, m + dy - 5), (m + 12, m + dy), (m, m + dy + 5)], col)


def glyph_health(c, m, col):
    c.rect(m - 5, m - 16, 10, 32, col)
    c.rect(m - 16, m - 5, 32, 10, col)


def glyph_critical(c, m, col):
    c.polygon(star(m, m, 18, 7, 4), col)


def glyph_move(c, m, col):
    c.ellipse(m - 7, m + 6, 6, 9, col)
    c.ellipse(m + 7, m - 6, 6, 9, col)


def glyph_heal(c, m, col):
    c.polygon([(m, m - 16), (m + 11, m + 2), (m + 6, m + 14), (m - 6, m + 14), (m - 11, m + 2)], col)
    c.rect(m - 1.5, m - 4, 3, 14, rgb("#2a6b3a"))
    c.rect(m - 7, m + 1.5, 14, 3, rgb("#2a6b3a"))


SKILL_FAMILIES = {
    "attack": (rgb("#c8323c"), glyph_attack),
    "speed": (rgb("#e0a020"), glyph_speed),
    "health": (rgb("#2f9e4f"), glyph_health),
    "critical": (rgb("#8d4fd6"), glyph_critical),
    "move": (rgb("#2f7de1"), glyph_move),
    "heal": (rgb("#3fb8a8"), glyph_heal),
}


def skill_icon(family, rank):
    fill, glyph = SKILL_FAMILIES[family]

    def draw(c, s):
        m = s / 2
        c.outlined_polygon([(4, 4), (s - 4, 4), (s - 4, s - 4), (4, s - 4)], fill, INK, 3)
        c.polygon([(7, 7), (s - 7, 7), (s - 7, s * 0.4), (7, s * 0.55)], shade(fill, 1.25))
        glyph(c, m, WHITE)
        for i in range(rank):  # pips: the stronger forms of one family
            c.circle(12 + i * 8, s - 11, 2.6, rgb("#ffe27a"))
    return draw


def thunder_line(c, w, h):
    """A jagged bolt across a w x h strip, from its left edge to its right."""
    m = h / 2
    bends = [0, -0.3, 0.25, -0.3, 0.3, -0.25, 0.28, 0]
    pts = [(w * i / (len(bends) - 1), m + h * k) for i, k in enumerate(bends)]
    for width, colour in ((h * 0.45, rgb("#7a6cff", 140)), (h * 0.16, rgb("#fffbd0"))):
        for a, b in zip(pts, pts[1:]):
            c.line(a[0], a[1], b[0], b[1], width, colour)


def draw_strip(fn, width, height):
    c = Canvas(width, height)
    fn(c, width, height)
    return c.pixels()


_drawn = {}


def draw(fn, size):
    """The pixels of a drawing at a size (each drawing is made once: the
    same body is asked for by its sprite, its texture and the map sheet)."""
    key = (fn, size)
    if key not in _drawn:
        c = Canvas(size, size)
        fn(c, size)
        _drawn[key] = bytes(c.pixels())
    return bytearray(_drawn[key])


def silhouette(rgba, solid=110):
    """The drawing's solid part in white: pixels at least `solid` opaque
    (the body, not its faint shadow), their edges kept soft."""
    out = bytearray(len(rgba))
    for i in range(0, len(rgba), 4):
        a = rgba[i + 3]
        if a >= solid:
            out[i:i + 4] = bytes((255, 255, 255, min(255, (a - solid) * 255 // max(1, 200 - solid)) if a < 200 else 255))
    return out


def pet_sprout(c, s):
    m = s / 2
    shadow(c, m, m + 8, 14, 8)
    c.outlined_ellipse(m, m + 2, 14, 13, rgb("#7fd67a"), INK, 2)  # a round leafy body
    c.outlined_polygon([(m, m - 10), (m - 10, m - 24), (m - 2, m - 22)], rgb("#4fae4a"), INK, 1.5)  # leaf
    c.outlined_polygon([(m, m - 10), (m + 10, m - 24), (m + 2, m - 22)], rgb("#4fae4a"), INK, 1.5)
    eyes(c, m, m, 5, 3)


def drone_hover(c, s):
    m = s / 2
    shadow(c, m, m + 10, 14, 6)
    c.outlined_ellipse(m, m, 16, 10, rgb("#9aa7b8"), INK, 2)  # the hull
    c.rect(m - 22, m - 4, 44, 4, INK)  # rotor arms
    for dx in (-20, 20):
        c.outlined_ellipse(m + dx, m - 6, 8, 3, rgb("#d8e4f0"), INK, 1.2)  # rotors
    c.outlined_ellipse(m, m + 1, 5, 5, rgb("#3fb8ff"), INK, 1.2)  # the lens



def pet(body, leaf, form="leaf"):
    """A pet of the level-up companions: a small round body in its own
    colours, with leaves, ears, a crest or a tail by `form`."""

    def draw(c, s):
        m = s / 2
        shadow(c, m, m + 8, 14, 8)
        if form == "tail":
            c.line(m + 8, m + 10, m + 22, m + 18, 5, INK)
            c.line(m + 8, m + 10, m + 22, m + 18, 3, leaf)
        c.outlined_ellipse(m, m + 2, 14, 13, body, INK, 2)
        if form == "leaf":
            for side in (-1, 1):
                c.outlined_polygon([(m, m - 10), (m + side * 10, m - 24), (m + side * 2, m - 22)], leaf, INK, 1.5)
        elif form == "ears":
            for side in (-1, 1):
                c.outlined_polygon([(m + side * 4, m - 9), (m + side * 13, m - 22), (m + side * 12, m - 6)], leaf, INK,
                                   1.5)
        elif form == "crest":
            c.outlined_polygon([(m - 6, m - 10), (m - 3, m - 22), (m, m - 13), (m + 3, m - 22), (m + 6, m - 10)], leaf,
                               INK, 1.5)
        c.ellipse(m - 5, m - 4, 4, 2.5, shade(body, 1.4)[:3] + (150,))
        eyes(c, m, m, 5, 3)

    return draw


def drone(hull, lens, arms=2):
    """A drone of the level-up companions: a hull with `arms` rotors and a
    lens in its own colours."""

    def draw(c, s):
        m = s / 2
        shadow(c, m, m + 10, 14, 6)
        c.outlined_ellipse(m, m, 16, 10, hull, INK, 2)
        c.rect(m - 22, m - 4, 44, 4, INK)
        spots = (-20, 20) if arms == 2 else (-20, 0, 20)
        for dx in spots:
            c.outlined_ellipse(m + dx, m - 6 - (4 if dx == 0 else 0), 8, 3, shade(hull, 1.4), INK, 1.2)
        c.outlined_ellipse(m, m + 1, 5, 5, lens, INK, 1.2)

    return draw


def tower(body, accent, kind="ring"):
    """A standing tower: a stone base and a top that shows what it does, a
    ring of ports, an arrow slit or a summoning eye."""

    def draw(c, s):
        m = s / 2
        shadow(c, m, m + 10, 22, 12)
        c.outlined_polygon(regular(m, m + 4, 24, 8), shade(body, 0.7), INK, 2.5)
        c.outlined_ellipse(m, m, 16, 16, body, INK, 2.5)
        if kind == "ring":
            for k in range(8):
                a = k * math.pi / 4
                c.outlined_ellipse(m + 11 * math.cos(a), m + 11 * math.sin(a), 3, 3, accent, INK, 1)
        elif kind == "arrow":
            c.outlined_polygon([(m - 3, m - 14), (m + 3, m - 14), (m + 3, m + 10), (m - 3, m + 10)], accent, INK, 1.5)
            c.outlined_polygon([(m - 8, m - 10), (m, m - 22), (m + 8, m - 10)], accent, INK, 1.5)
        else:
            c.outlined_ellipse(m, m, 9, 6, WHITE, INK, 1.5)
            c.outlined_ellipse(m, m, 4, 4, accent, INK, 1)

    return draw


def part_body(body, accent, turret=True):
    """A part body the hero's skills leave: a small turret on a plinth or a
    floating orb with a glowing core."""

    def draw(c, s):
        m = s / 2
        shadow(c, m, m + 8, 14, 7)
        if turret:
            c.outlined_polygon(regular(m, m + 4, 16, 6), shade(body, 0.7), INK, 2)
            c.outlined_ellipse(m, m, 10, 10, body, INK, 2)
            c.line(m, m, m, m - 20, 5, INK)
            c.line(m, m, m, m - 20, 3, accent)
        else:
            c.outlined_ellipse(m, m, 14, 14, body, INK, 2)
            c.outlined_ellipse(m, m, 6, 6, accent, INK, 1)
            c.ellipse(m - 4, m - 5, 3, 2, shade(body, 1.5)[:3] + (160,))

    return draw

# ---- Equipment screens ---------------------------------------------------------------------

def quality_frame(fill):
    """An item square: a dark well inside a frame of the quality colour."""
    def draw(c, s):
        c.rect(0, 0, s, s, fill)
        c.rect(5, 5, s - 10, s - 10, rgb("#1c2130"))
        c.rect(8, 8, s - 16, 6, rgb("#ffffff", 40))
    return draw


def slot_picture(kind):
    """The faint silhouette of an empty wear slot."""
    dim = rgb("#59607a")

    def draw(c, s):
        m = s / 2
        if kind == "weapon":
            c.line(m - 14, m - 18, m + 14, m + 18, 5, dim)
            c.line(m - 6, m + 16, m + 16, m - 6, 3, dim)
        elif kind == "cloth":
            c.polygon([(m - 18, m + 16), (m + 18, m + 16), (m + 12, m - 18), (m - 12, m - 18)], dim)
        elif kind == "ornament":
            c.ring(m, m - 2, 12, 4, dim)
            c.polygon(star(m, m + 14, 7, 3, 5), dim)
        else:
            c.outlined_ellipse(m, m, 16, 13, dim, dim, 1)
            c.ellipse(m - 10, m + 12, 5, 5, dim)
            c.ellipse(m + 10, m + 12, 5, 5, dim)
    return draw


def type_mark(colour):
    def draw(c, s):
        m = s / 2
        c.outlined_ellipse(m, m, s / 2 - 4, s / 2 - 4, colour, INK, 3)
    return draw


def bow_icon(string):
    def draw(c, s):
        m = s / 2
        for k in range(9):
            a = -1.1 + k * 0.275
            c.ellipse(m - 4 + 20 * math.cos(a), m + 20 * math.sin(a), 4, 4, rgb("#8a5a2b"))
        c.line(m - 4 + 20 * math.cos(-1.1), m + 20 * math.sin(-1.1), m - 4 + 20 * math.cos(1.1),
               m + 20 * math.sin(1.1), 2, string)
        c.line(m - 14, m, m + 18, m, 2.5, rgb("#d8dde6"))
    return draw


def vest_icon(c, s):
    m = s / 2
    c.outlined_polygon([(m - 18, m - 18), (m + 18, m - 18), (m + 20, m + 10), (m + 8, m + 18), (m - 8, m + 18),
                        (m - 20, m + 10)], rgb("#9a6b3e"), INK, 3)
    c.rect(m - 2, m - 16, 4, 30, rgb("#5e3d20"))


def pet_icon(body, flower):
    """A pet item: the sprout's head, with a flower on top for the better one."""
    def draw(c, s):
        m = s / 2
        c.outlined_ellipse(m, m + 6, 18, 16, body, INK, 2.5)
        c.outlined_polygon([(m, m - 8), (m - 14, m - 26), (m - 3, m - 24)], rgb("#4fae4a"), INK, 1.5)
        c.outlined_polygon([(m, m - 8), (m + 14, m - 26), (m + 3, m - 24)], rgb("#4fae4a"), INK, 1.5)
        if flower is not None:
            c.outlined_ellipse(m, m - 22, 6, 6, flower, INK, 1.5)
        eyes(c, m, m + 4, 6, 3)
    return draw


def scroll_icon(c, s):
    mark_scroll(c, s / 2)


def upgrade_arrow(c, s):
    m = s / 2
    c.outlined_polygon([(m, m + 20), (m + 16, m), (m + 7, m), (m + 7, m - 18), (m - 7, m - 18), (m - 7, m), (m - 16, m)],
                       rgb("#4ad66d"), INK, 2.5)


# The lower half of a chest: its body with a band and a lock plate.
def chest_down(fill):
    def draw(c, s):
        m = s / 2
        c.outlined_polygon([(m - 26, m - 6), (m + 26, m - 6), (m + 26, m + 22), (m - 26, m + 22)], fill, INK, 2.5)
        c.rect(m - 26, m + 2, 52, 5, rgb("#f2c64a"))
        c.rect(m - 5, m - 6, 10, 12, rgb("#f2c64a"))
    return draw


def coin_pile(n):
    """The shop's gold packs: a pile of one, three or six coins."""
    spots = {1: [(0, 0)], 2: [(-10, -6), (10, -6), (0, 8)], 3: [(-16, -10), (0, -10), (16, -10), (-8, 4), (8, 4), (0, 16)]}

    def draw(c, s):
        m = s / 2
        r = 16 if n == 1 else 12 if n == 2 else 10
        for dx, dy in spots[n]:
            c.outlined_ellipse(m + dx, m + dy, r, r, rgb("#f4c430"), INK, 2)
            c.ring(m + dx, m + dy, r * 0.6, 2, rgb("#c08a12"))
    return draw


# ---- Cards ("cardui" atlas) ---------------------------------------------------------------------

def card_picture(back, glyph):
    """A card's picture: a rounded plate of its colour and its mark in white."""
    def draw(c, s):
        m = s / 2
        c.outlined_ellipse(m, m, s * 0.36, s * 0.36, back, INK, 3)
        glyph(c, m, WHITE)
    return draw


def glyph_eye(c, m, col):
    c.outlined_ellipse(m, m, 18, 10, col, INK, 2)
    c.circle(m, m, 6, INK)


def glyph_horn(c, m, col):
    c.polygon([(m - 16, m + 12), (m + 14, m - 14), (m + 18, m - 6), (m - 8, m + 16)], col)
    for dx in (-6, 2, 10):
        c.circle(m + dx, m - 12 + (10 - dx) * 0.3, 4, rgb("#f5d34a"))


def card_locked(fill):
    """The locked card: a dim plate with a question mark."""
    def draw(c, s):
        m = s / 2
        c.rect(4, 4, s - 8, s - 8, rgb("#262b38"))
        c.ring(m, m, s * 0.34, 3, fill)
        c.ring(m, m - 6, 9, 4, WHITE)
        c.rect(m - 2, m + 2, 4, 8, WHITE)
        c.circle(m, m + 16, 3, WHITE)
    return draw


# ---- the battle tutorial's floor hints (64 x 64, seen from above): what the
# hint of each tutorial room teaches, drawn on a pale disc, and the arrow that
# bobs over them.
GUIDE_DISC, GUIDE_EDGE, GUIDE_MARK = rgb("#f4e6a0", 150), rgb("#f0c040", 230), rgb("#5a4010", 235)


def _guide_disc(c, s):
    m = s / 2
    c.circle(m, m, s / 2 - 3, GUIDE_DISC)
    c.ring(m, m, s / 2 - 4, 3, GUIDE_EDGE)


def guide_walk(c, s):
    """Room 1: the stick walks the hero; four arrows out from the middle."""
    _guide_disc(c, s)
    m = s / 2
    for dx, dy in ((0, -1), (1, 0), (0, 1), (-1, 0)):
        tip = (m + dx * 22, m + dy * 22)
        side = (dy * 7, dx * 7)
        base = (m + dx * 12, m + dy * 12)
        c.polygon([tip, (base[0] + side[0], base[1] + side[1]), (base[0] - side[0], base[1] - side[1])], GUIDE_MARK)
    c.circle(m, m, 6, GUIDE_MARK)


def guide_aim(c, s):
    """Room 2: standing still, the hero fires on its own; a sight."""
    _guide_disc(c, s)
    m = s / 2
    c.ring(m, m, 14, 3, GUIDE_MARK)
    for x0, y0, x1, y1 in ((m, m - 24, m, m - 8), (m, m + 8, m, m + 24), (m - 24, m, m - 8, m), (m + 8, m, m + 24, m)):
        c.line(x0, y0, x1, y1, 3, GUIDE_MARK)
    c.circle(m, m, 3, GUIDE_MARK)


def guide_door(c, s):
    """Room 3: a cleared room opens its door; an open doorway."""
    _guide_disc(c, s)
    m = s / 2
    c.rect(m - 14, m - 16, 28, 32, GUIDE_MARK)
    c.rect(m - 8, m - 10, 16, 26, GUIDE_DISC)
    c.polygon([(m, m - 26), (m - 8, m - 18), (m + 8, m - 18)], GUIDE_MARK)


def guide_arrow(c, s):
    """The arrow over a hint, pointing down at it."""
    m = s / 2
    c.outlined_polygon([(m - 10, 8), (m + 10, 8), (m + 10, 30), (m + 20, 30), (m, s - 8), (m - 20, 30), (m - 10, 30)],
                       rgb("#ffd040", 240), INK, 2)
