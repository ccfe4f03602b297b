#!/usr/bin/env python3
"""Draws the game's pictures into resources/Kelvaran/Pictures, with pictures.json naming the picture
of every sprite. Standard-library Python: shapes are signed distance fields, smoothed at their
edges, written as PNG; the same files come out on every run.

Only what the game names is drawn: the icon folder, the frames of the heroes' and wings' sprite
sets, the animated bodies (enemies, bosses, projectiles, explosions, the touch effect) and the
screens' own sprites: those the game's code names as text (read from game/), each in the look
UI_SPRITES gives it or, for a name not listed there, the look its name suggests (a button, a
panel, a bar, an icon). Each family has
one look: heroes by element colour and class silhouette, enemies as small creatures and bosses
as crowned brutes in their element's colour, bullets as glowing shapes, explosions as bursts,
icons as emblems on a tile, panels and buttons as rounded frames drawn sliced.
"""
import functools
import hashlib
import json
import math
import os
import re
import struct
import sys
import zlib

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
CONTENT = os.path.join(ROOT, "resources", "Kelvaran")
OUT = os.path.join(CONTENT, "Pictures")
PIXELS_PER_UNIT = 40

ELEMENT_COLOURS = {
    "Earth": 0xA8743F, "Iron": 0x9AA3AE, "Fire": 0xE8452C, "Water": 0x2F7FE0, "Ice": 0x8FE3F5,
    "Poison": 0x7DC23A, "Wind": 0x66D9A0, "Electric": 0xF5D33B, "Light": 0xFFE9A0, "Darkness": 0x7A48B8,
}
ELEMENTS = list(ELEMENT_COLOURS)
CLASSES = ["Assassin", "Warrior", "Sage", "Sorcerer", "Hunter", "Warlock", "Witch", "Knight"]
SKIN = 0xF2C9A0
OUTLINE = (0.11, 0.09, 0.14, 1.0)
GOLD = 0xF2B632
STEEL = 0xC9D1DA


# ---- colours and numbers ---------------------------------------------------------------------

def rgba(value, alpha=1.0):
    if isinstance(value, tuple):
        return value
    return (((value >> 16) & 255) / 255.0, ((value >> 8) & 255) / 255.0, (value & 255) / 255.0, alpha)


def shade(colour, factor):
    r, g, b, a = rgba(colour)
    if factor >= 1:
        t = factor - 1
        return (r + (1 - r) * t, g + (1 - g) * t, b + (1 - b) * t, a)
    return (r * factor, g * factor, b * factor, a)


def with_alpha(colour, alpha):
    r, g, b, _ = rgba(colour)
    return (r, g, b, alpha)


def pick(name, count):
    """A stable choice among `count` from a name (the same on every machine)."""
    return int(hashlib.sha256(name.encode()).hexdigest()[:8], 16) % count


# ---- signed distances (negative inside) -------------------------------------------------------

def circle(cx, cy, r):
    return lambda x, y: math.hypot(x - cx, y - cy) - r


def ellipse(cx, cy, rx, ry):
    return lambda x, y: (math.hypot((x - cx) / rx, (y - cy) / ry) - 1.0) * min(rx, ry)


def box(cx, cy, hw, hh, radius=0.0):
    def d(x, y):
        qx = abs(x - cx) - (hw - radius)
        qy = abs(y - cy) - (hh - radius)
        return math.hypot(max(qx, 0.0), max(qy, 0.0)) + min(max(qx, qy), 0.0) - radius
    return d


def capsule(ax, ay, bx, by, r):
    def d(x, y):
        px, py, vx, vy = x - ax, y - ay, bx - ax, by - ay
        t = max(0.0, min(1.0, (px * vx + py * vy) / (vx * vx + vy * vy or 1.0)))
        return math.hypot(px - vx * t, py - vy * t) - r
    return d


def polygon(points):
    n = len(points)

    def d(x, y):
        best = float("inf")
        inside = False
        for i in range(n):
            ax, ay = points[i]
            bx, by = points[(i + 1) % n]
            vx, vy, px, py = bx - ax, by - ay, x - ax, y - ay
            t = max(0.0, min(1.0, (px * vx + py * vy) / (vx * vx + vy * vy or 1.0)))
            best = min(best, math.hypot(px - vx * t, py - vy * t))
            if (ay > y) != (by > y) and x < ax + (y - ay) * vx / (vy or 1e-9):
                inside = not inside
        return -best if inside else best
    return d


def ring(cx, cy, r, thickness):
    c = circle(cx, cy, r)
    return lambda x, y: abs(c(x, y)) - thickness


def cut(a, b):
    """a without b."""
    return lambda x, y: max(a(x, y), -b(x, y))


def union(*shapes):
    return lambda x, y: min(s(x, y) for s in shapes)


def star(cx, cy, outer, inner, points=5, turn=-90.0):
    pts = []
    for i in range(points * 2):
        r = outer if i % 2 == 0 else inner
        a = math.radians(turn + i * 180.0 / points)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return polygon(pts)


def regular(cx, cy, r, sides, turn=-90.0):
    return polygon([(cx + r * math.cos(math.radians(turn + i * 360.0 / sides)),
                     cy + r * math.sin(math.radians(turn + i * 360.0 / sides))) for i in range(sides)])


# ---- the canvas -------------------------------------------------------------------------------

class Canvas:
    def __init__(self, width, height):
        self.w, self.h = width, height
        self.px = [0.0] * (width * height * 4)

    def paint(self, sdf, colour, grow=0.0, reach=None):
        """Lays a shape over what is there; `colour` is a colour or a function of (x, y)."""
        fixed = None if callable(colour) else rgba(colour)
        x0, y0, x1, y1 = reach or (0, 0, self.w, self.h)
        x0, y0 = max(0, int(x0)), max(0, int(y0))
        x1, y1 = min(self.w, int(math.ceil(x1))), min(self.h, int(math.ceil(y1)))
        px, w = self.px, self.w
        for y in range(y0, y1):
            fy = y + 0.5
            for x in range(x0, x1):
                fx = x + 0.5
                cover = 0.5 - (sdf(fx, fy) - grow)
                if cover <= 0.0:
                    continue
                r, g, b, a = fixed or rgba(colour(fx, fy))
                sa = a * (1.0 if cover >= 1.0 else cover)
                i = (y * w + x) * 4
                da = px[i + 3]
                oa = sa + da * (1.0 - sa)
                if oa <= 0.0:
                    continue
                keep = da * (1.0 - sa)
                px[i] = (r * sa + px[i] * keep) / oa
                px[i + 1] = (g * sa + px[i + 1] * keep) / oa
                px[i + 2] = (b * sa + px[i + 2] * keep) / oa
                px[i + 3] = oa

    def figure(self, parts, outline=1.6):
        """Shapes drawn with one dark outline round all of them, then each in its colour."""
        if outline:
            for sdf, _ in parts:
                self.paint(sdf, OUTLINE, grow=outline)
        for sdf, colour in parts:
            self.paint(sdf, colour)

    def glow(self, cx, cy, radius, colour, strength=1.0):
        c = rgba(colour)
        def fall(x, y):
            t = max(0.0, 1.0 - math.hypot(x - cx, y - cy) / radius)
            return (c[0], c[1], c[2], c[3] * strength * t * t)
        self.paint(circle(cx, cy, radius), fall, reach=(cx - radius - 1, cy - radius - 1, cx + radius + 1, cy + radius + 1))

    def png(self):
        rows = []
        for y in range(self.h):
            row = bytearray()
            base = y * self.w * 4
            for i in range(base, base + self.w * 4):
                row.append(int(round(max(0.0, min(1.0, self.px[i])) * 255)))
            rows.append(bytes(row))
        raw = bytearray()
        previous = bytes(len(rows[0]))
        for row in rows:
            # The "up" filter suits these pictures: flat areas and vertical gradients.
            raw.append(2)
            raw.extend(bytes((row[i] - previous[i]) & 255 for i in range(len(row))))
            previous = row

        def chunk(kind, data):
            return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)
        header = struct.pack(">IIBBBBB", self.w, self.h, 8, 6, 0, 0, 0)
        return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(bytes(raw), 9)) +
                chunk(b"IEND", b""))


def vertical(top, bottom, y0, y1):
    a, b = rgba(top), rgba(bottom)
    def colour(x, y):
        t = max(0.0, min(1.0, (y - y0) / ((y1 - y0) or 1)))
        return tuple(a[i] + (b[i] - a[i]) * t for i in range(4))
    return colour


# ---- heroes and wings -------------------------------------------------------------------------

def hero_parts(element, cls, frame, s=1.0, ox=0.0, oy=0.0):
    """A small adventurer: the element's colour on the clothes, the class in hat and weapon.
    Frame "a" stands, "b" steps (legs apart, body down a pixel)."""
    def T(x, y):
        return ox + x * s, oy + y * s
    def C(x, y, r):
        cx, cy = T(x, y)
        return circle(cx, cy, r * s)
    def E(x, y, rx, ry):
        cx, cy = T(x, y)
        return ellipse(cx, cy, rx * s, ry * s)
    def B(x, y, hw, hh, r=0.0):
        cx, cy = T(x, y)
        return box(cx, cy, hw * s, hh * s, r * s)
    def K(ax, ay, bx, by, r):
        (a1, a2), (b1, b2) = T(ax, ay), T(bx, by)
        return capsule(a1, a2, b1, b2, r * s)
    def P(points):
        return polygon([T(x, y) for x, y in points])

    cloth = rgba(ELEMENT_COLOURS[element])
    dark = shade(cloth, 0.55)
    light = shade(cloth, 1.35)
    step = 1.0 if frame == "b" else 0.0
    robe = cls in ("Sage", "Sorcerer", "Witch", "Warlock")
    parts = []
    # Legs, then the body.
    spread = 4.0 if frame == "b" else 2.5
    parts.append((K(32 - spread, 47, 32 - spread, 56, 3.2), shade(dark, 0.8)))
    parts.append((K(32 + spread, 47, 32 + spread, 56, 3.2), shade(dark, 0.8)))
    if robe:
        parts.append((P([(24, 34 + step), (40, 34 + step), (45, 54), (19, 54)]), cloth))
        parts.append((B(32, 51, 12, 3, 1.5), dark))
    else:
        parts.append((B(32, 42 + step, 9, 9, 3), cloth))
        parts.append((B(32, 47 + step, 9.5, 2, 1), dark))
    parts.append((K(22, 37 + step, 20, 45 + step, 2.6), cloth))
    parts.append((K(42, 37 + step, 44, 45 + step, 2.6), cloth))
    # The class's weapon.
    if cls == "Warrior":
        parts.append((K(47, 20 + step, 47, 46 + step, 2.2), STEEL))
        parts.append((K(42, 44 + step, 52, 44 + step, 1.8), GOLD))
    elif cls == "Knight":
        parts.append((B(17, 41 + step, 7, 9, 3), light))
        parts.append((K(17, 35 + step, 17, 47 + step, 1.2), GOLD))
        parts.append((K(13, 41 + step, 21, 41 + step, 1.2), GOLD))
    elif cls == "Assassin":
        parts.append((K(45, 40 + step, 51, 34 + step, 1.5), STEEL))
        parts.append((K(19, 40 + step, 13, 34 + step, 1.5), STEEL))
    elif cls == "Hunter":
        bow = cut(ring(T(44, 38 + step)[0], T(44, 38 + step)[1], 12 * s, 1.5 * s),
                  box(T(38, 38 + step)[0], T(38, 38 + step)[1], 8 * s, 16 * s))
        parts.append((bow, 0x8B5A2B))
        parts.append((K(50, 26 + step, 50, 50 + step, 0.6), 0xEEEEEE))
    elif cls in ("Sorcerer", "Sage"):
        parts.append((K(48, 22 + step, 48, 54, 1.6), 0x8B5A2B))
        parts.append((C(48, 20 + step, 4), light))
    elif cls == "Warlock":
        parts.append((C(49, 33 + step, 5), shade(cloth, 0.4)))
        parts.append((C(49, 33 + step, 2.5), light))
    elif cls == "Witch":
        parts.append((K(44, 52, 52, 30 + step, 1.4), 0x8B5A2B))
        parts.append((P([(42, 50), (48, 57), (40, 58)]), 0xD9B66A))
    # Head and face.
    parts.append((C(32, 25 + step, 10), SKIN))
    parts.append((C(28.5, 26 + step, 1.4), OUTLINE))
    parts.append((C(35.5, 26 + step, 1.4), OUTLINE))
    # The class's hat.
    if cls == "Sorcerer":
        parts.append((P([(20, 19 + step), (44, 19 + step), (34, 1 + step)]), dark))
        parts.append((B(32, 19 + step, 14, 2.2, 1), cloth))
    elif cls == "Witch":
        parts.append((E(32, 18 + step, 16, 3.5), dark))
        parts.append((P([(24, 18 + step), (40, 18 + step), (38, 2 + step), (44, 0 + step)]), dark))
    elif cls == "Sage":
        parts.append((B(32, 13 + step, 9, 6, 4), light))
        parts.append((B(32, 17 + step, 11, 2, 1), GOLD))
    elif cls == "Knight":
        parts.append((cut(B(32, 22 + step, 11, 11, 5), B(32, 25 + step, 7, 1.6)), STEEL))
        parts.append((K(32, 8 + step, 32, 12 + step, 1.8), cloth))
    elif cls == "Assassin":
        parts.append((cut(C(32, 23 + step, 12), E(32, 27 + step, 8, 7)), dark))
    elif cls == "Warlock":
        parts.append((cut(C(32, 23 + step, 12), E(32, 27 + step, 8, 7)), shade(cloth, 0.4)))
        parts.append((P([(23, 16 + step), (19, 5 + step), (27, 13 + step)]), 0xE8E0D0))
        parts.append((P([(41, 16 + step), (45, 5 + step), (37, 13 + step)]), 0xE8E0D0))
    elif cls == "Hunter":
        parts.append((E(32, 17 + step, 11, 5), shade(0x4C7A34, 1.0)))
        parts.append((K(40, 15 + step, 48, 8 + step, 1.3), 0xE84A3C))
    elif cls == "Warrior":
        parts.append((cut(C(32, 22 + step, 10.5), box(T(32, 31 + step)[0], T(32, 31 + step)[1], 12 * s, 9 * s)), 0x6B4226))
        parts.append((B(32, 17 + step, 10.5, 1.6, 0.8), cloth))
    return parts


def hero_picture(element, cls, frame):
    c = Canvas(64, 64)
    if frame == "down":
        # Fallen: the figure greyed and laid on its side.
        upright = Canvas(64, 64)
        upright.figure(hero_parts(element, cls, "a"))
        for y in range(64):
            for x in range(64):
                sx, sy = y, 63 - x
                i, j = (y * 64 + x) * 4, (sy * 64 + sx) * 4
                grey = (upright.px[j] + upright.px[j + 1] + upright.px[j + 2]) / 3 * 0.7
                c.px[i:i + 4] = [grey, grey, grey * 1.05, upright.px[j + 3] * 0.85]
        return c
    c.figure(hero_parts(element, cls, frame))
    return c


# The speaker stands on the dialogue box as tall as the box, drawn at that size (canvas units) so
# that he shows sharp: the standing figure's part of the 64-point grid, from x 13 and y 1.
SPEAKER_DIALOGUE_HEIGHT = 360
SPEAKER_GRID = (13, 1, 44, 61)


def speaker_dialogue_picture(element, cls):
    left, top, width, height = SPEAKER_GRID
    s = SPEAKER_DIALOGUE_HEIGHT / height
    c = Canvas(round(width * s), SPEAKER_DIALOGUE_HEIGHT)
    # The outline as thick as on the stage figure, seen at this size.
    c.figure(hero_parts(element, cls, "a", s=s, ox=-left * s, oy=-top * s), outline=1.2 * s)
    return c


def wing_picture(index, frame):
    c = Canvas(80, 48)
    colour = rgba(ELEMENT_COLOURS[ELEMENTS[(index - 1) % 10]])
    lift = -5 if frame == "b" else 0
    for side in (-1, 1):
        pts = [(40 + side * 4, 26), (40 + side * 36, 6 + lift), (40 + side * 30, 22 + lift),
               (40 + side * 34, 30 + lift), (40 + side * 24, 34), (40 + side * 26, 42), (40 + side * 10, 36)]
        c.figure([(polygon(pts), with_alpha(shade(colour, 1.25), 0.95))], outline=1.2)
        c.paint(capsule(40 + side * 8, 30, 40 + side * 28, 14 + lift, 1.2), with_alpha(shade(colour, 0.7), 0.8))
    return c


# ---- enemies and bosses -----------------------------------------------------------------------

def enemy_picture(index, element):
    c = Canvas(56, 56)
    body = rgba(ELEMENT_COLOURS.get(element, 0x8E5A9E))
    dark, light = shade(body, 0.55), shade(body, 1.3)
    eye = [(circle(22, 30, 3.2), 0xFFFFFF), (circle(34, 30, 3.2), 0xFFFFFF),
           (circle(22.5, 31, 1.6), OUTLINE), (circle(34.5, 31, 1.6), OUTLINE)]
    kind = index % 5
    if kind == 0:  # a slime
        parts = [(union(ellipse(28, 38, 20, 14), circle(28, 28, 12)), body), (ellipse(21, 27, 4, 3), light)]
    elif kind == 1:  # a bat
        parts = [(polygon([(26, 28), (4, 14), (10, 28), (4, 38), (22, 36)]), dark),
                 (polygon([(30, 28), (52, 14), (46, 28), (52, 38), (34, 36)]), dark),
                 (circle(28, 31, 12), body), (polygon([(19, 22), (21, 12), (25, 21)]), body),
                 (polygon([(37, 22), (35, 12), (31, 21)]), body)]
    elif kind == 2:  # a ghost
        parts = [(union(circle(28, 24, 15), box(28, 38, 15, 12)), with_alpha(light, 0.92)),
                 (circle(17, 51, 4.5), with_alpha(light, 0.92)), (circle(28, 51, 4.5), with_alpha(light, 0.92)),
                 (circle(39, 51, 4.5), with_alpha(light, 0.92))]
    elif kind == 3:  # a goblin
        parts = [(box(28, 45, 11, 8, 4), dark), (polygon([(14, 26), (2, 18), (16, 34)]), body),
                 (polygon([(42, 26), (54, 18), (40, 34)]), body), (circle(28, 29, 13), body),
                 (polygon([(23, 38), (33, 38), (28, 42)]), 0xFFFFFF)]
    else:  # a mushroom
        parts = [(box(28, 42, 9, 11, 4), 0xEFE3C8), (cut(ellipse(28, 24, 22, 15), box(28, 40, 24, 6)), body),
                 (circle(19, 18, 3.5), light), (circle(33, 14, 3), light), (circle(40, 24, 2.5), light)]
        eye = [(circle(24, 40, 2.2), OUTLINE), (circle(32, 40, 2.2), OUTLINE)]
    c.figure(parts + eye)
    return c


def boss_picture(index, element):
    c = Canvas(112, 112)
    body = rgba(ELEMENT_COLOURS.get(element, 0xB03A48))
    dark, light = shade(body, 0.5), shade(body, 1.35)
    kind = index % 4
    parts = []
    if kind == 0:  # a horned demon
        parts += [(polygon([(30, 40), (14, 6), (40, 30)]), 0xE8E0D0), (polygon([(82, 40), (98, 6), (72, 30)]), 0xE8E0D0),
                  (box(56, 80, 30, 24, 12), dark), (circle(56, 50, 28), body)]
    elif kind == 1:  # a stone golem
        parts += [(box(22, 72, 10, 20, 5), dark), (box(90, 72, 10, 20, 5), dark), (box(56, 74, 28, 26, 6), body),
                  (box(56, 44, 22, 18, 5), shade(body, 0.85)), (box(46, 78, 6, 6, 2), light), (box(68, 66, 5, 5, 2), light)]
    elif kind == 2:  # a wyrm's head
        parts += [(polygon([(12, 56), (56, 18), (100, 56), (84, 98), (28, 98)]), body),
                  (polygon([(30, 80), (56, 104), (82, 80), (56, 88)]), dark),
                  (polygon([(26, 36), (18, 8), (40, 28)]), dark), (polygon([(86, 36), (94, 8), (72, 28)]), dark)]
    else:  # a great eye with tentacles
        for i in range(5):
            x = 22 + i * 17
            parts.append((capsule(x, 70, x + (i - 2) * 5, 104, 5), dark))
        parts += [(circle(56, 52, 34), body), (circle(56, 52, 20), 0xFFFFFF)]
    eyes = ([(circle(56, 52, 10), 0xE82020), (circle(56, 52, 5), OUTLINE)] if kind == 3 else
            [(ellipse(44, 52, 7, 5), 0xFFE040), (ellipse(68, 52, 7, 5), 0xFFE040),
             (circle(44, 53, 2.5), OUTLINE), (circle(68, 53, 2.5), OUTLINE)])
    crown = [(polygon([(38, 26), (42, 10), (50, 20), (56, 6), (62, 20), (70, 10), (74, 26)]), GOLD)]
    if kind == 3:
        crown = [(polygon([(38, 20), (42, 4), (50, 14), (56, 0), (62, 14), (70, 4), (74, 20)]), GOLD)]
    c.figure(parts + eyes + crown, outline=2.2)
    return c


# ---- bullets and explosions -------------------------------------------------------------------

def element_of_explosion(explosion_id):
    if 1 <= explosion_id <= 10:
        return ELEMENTS[explosion_id - 1]
    if 11 <= explosion_id <= 20:
        return ELEMENTS[explosion_id - 11]
    return None


def projectile_picture(pid, element):
    c = Canvas(28, 28)
    colour = rgba(ELEMENT_COLOURS.get(element, 0xD8305A))
    c.glow(14, 14, 13.5, colour, 0.9)
    shape = pid % 4
    if shape == 0:
        core = circle(14, 14, 5.5)
    elif shape == 1:
        core = star(14, 14, 8, 3.5)
    elif shape == 2:
        core = polygon([(14, 3), (20, 14), (14, 25), (8, 14)])
    else:
        core = capsule(6, 14, 22, 14, 3.5)
    c.paint(core, shade(colour, 1.2), grow=1.2)
    c.paint(core, (1, 1, 1, 0.95))
    return c


def explosion_picture(xid, element):
    c = Canvas(64, 64)
    colour = rgba(ELEMENT_COLOURS.get(element, 0xFF7A30))
    heavy = 11 <= xid <= 20 or xid >= 25
    c.glow(32, 32, 31, colour, 0.85)
    c.paint(star(32, 32, 30 if heavy else 24, 12, 10 if heavy else 8, turn=pick("x%d" % xid, 36)),
            with_alpha(shade(colour, 1.15), 0.9))
    c.paint(ring(32, 32, 20, 2.0), with_alpha(shade(colour, 1.5), 0.8))
    c.glow(32, 32, 14, (1, 1, 1, 1), 1.0)
    return c


def touch_effect_picture():
    c = Canvas(64, 64)
    c.paint(ring(32, 32, 24, 2.5), (1, 1, 1, 0.85))
    c.paint(ring(32, 32, 14, 1.5), (1, 1, 1, 0.6))
    return c


# ---- icons ------------------------------------------------------------------------------------

def emblem(c, kind, colour, s=1.0):
    """A symbol drawn in the middle of a 64 x 64 icon."""
    col = rgba(colour)
    light, dark = shade(col, 1.4), shade(col, 0.55)
    def P(points):
        return polygon([(32 + (x - 32) * s, 32 + (y - 32) * s) for x, y in points])
    def C(x, y, r):
        return circle(32 + (x - 32) * s, 32 + (y - 32) * s, r * s)
    def K(ax, ay, bx, by, r):
        return capsule(32 + (ax - 32) * s, 32 + (ay - 32) * s, 32 + (bx - 32) * s, 32 + (by - 32) * s, r * s)
    def B(x, y, hw, hh, r=0):
        return box(32 + (x - 32) * s, 32 + (y - 32) * s, hw * s, hh * s, r * s)
    def R(x, y, r, t):
        return ring(32 + (x - 32) * s, 32 + (y - 32) * s, r * s, t * s)
    shapes = {
        "sword": [(K(20, 44, 44, 20, 3.5), STEEL), (K(18, 38, 26, 46, 2.2), col), (K(14, 50, 19, 45, 2.5), 0x8B5A2B)],
        "armour": [(P([(18, 18), (28, 14), (36, 14), (46, 18), (44, 48), (32, 52), (20, 48)]), col),
                   (K(32, 18, 32, 48, 1.5), light)],
        "amulet": [(ring(32, 26, 12 * s, 1.2 * s), GOLD), (regular(32, 40, 10 * s, 6), col), (C(32, 40, 4), light)],
        "wing": [(P([(30, 40), (12, 16), (16, 30), (10, 36), (20, 44)]), col), (P([(34, 40), (52, 16), (48, 30), (54, 36), (44, 44)]), col)],
        "rune": [(regular(32, 32, 20 * s, 6), dark), (K(26, 22, 38, 42, 1.8), light), (K(38, 22, 26, 32, 1.8), light)],
        "orb": [(C(32, 32, 16), col), (C(26, 26, 5), light)],
        "gem": [(P([(20, 24), (28, 16), (36, 16), (44, 24), (32, 50)]), col), (P([(26, 24), (32, 18), (38, 24), (32, 44)]), light)],
        "coin": [(C(32, 32, 17), GOLD), (C(32, 32, 11), shade(GOLD, 1.25)), (K(32, 25, 32, 39, 2.2), shade(GOLD, 0.7))],
        "coins": [(C(24, 38, 12), GOLD), (C(40, 38, 12), GOLD), (C(32, 26, 12), shade(GOLD, 1.15))],
        "key": [(ring(24, 24, 8 * s, 3 * s), col), (K(29, 29, 46, 46, 3), col), (K(40, 46, 44, 42, 2.5), col)],
        "potion": [(C(32, 38, 13), col), (B(32, 21, 4, 6, 1.5), 0xDDEEFF), (C(27, 34, 3.5), light)],
        "star": [(star(32, 32, 20 * s, 9 * s), col)],
        "cube": [(P([(32, 12), (50, 22), (32, 32), (14, 22)]), light), (P([(14, 22), (32, 32), (32, 52), (14, 42)]), col),
                 (P([(32, 32), (50, 22), (50, 42), (32, 52)]), dark)],
        "up": [(P([(32, 12), (50, 32), (38, 32), (38, 50), (26, 50), (26, 32), (14, 32)]), col)],
        "down": [(P([(32, 52), (50, 32), (38, 32), (38, 14), (26, 14), (26, 32), (14, 32)]), col)],
        "heart": [(union(C(25, 27, 9), C(39, 27, 9), P([(17, 31), (47, 31), (32, 48)])), col)],
        "bolt": [(P([(36, 10), (20, 34), (30, 34), (26, 54), (44, 28), (34, 28)]), col)],
        "drop": [(union(C(32, 38, 12), P([(21, 34), (43, 34), (32, 12)])), col)],
        "flame": [(union(C(32, 40, 12), P([(20, 38), (44, 38), (36, 10), (32, 22), (26, 16)])), col), (C(32, 42, 6), light)],
        "leaf": [(ellipse(32, 32, 18 * s, 10 * s), col), (K(18, 32, 46, 32, 1.2), dark)],
        "plus": [(K(32, 18, 32, 46, 4), col), (K(18, 32, 46, 32, 4), col)],
        "cross": [(K(20, 20, 44, 44, 4), col), (K(44, 20, 20, 44, 4), col)],
        "check": [(K(18, 34, 28, 44, 4), col), (K(28, 44, 46, 22, 4), col)],
        "refresh": [(cut(ring(32, 32, 14 * s, 3 * s), P([(32, 32), (52, 10), (52, 32)])), col), (P([(40, 12), (52, 22), (40, 28)]), col)],
        "gift": [(B(32, 38, 16, 12, 2), col), (B(32, 24, 18, 5, 2), light), (B(32, 36, 3, 15), GOLD)],
        "chest": [(B(32, 38, 18, 12, 3), 0x8B5A2B), (B(32, 26, 18, 6, 5), 0xA86B35), (B(32, 34, 4, 4, 1), GOLD)],
        "ticket": [(cut(B(32, 32, 20, 12, 3), union(C(12, 32, 5), C(52, 32, 5))), col), (K(26, 26, 26, 38, 1.2), light)],
        "book": [(B(32, 32, 16, 19, 3), col), (B(36, 32, 10, 16, 2), 0xF3EAD2)],
        "skull": [(C(32, 28, 15), 0xEDE6D8), (B(32, 42, 9, 6, 2), 0xEDE6D8), (C(26, 28, 4), OUTLINE), (C(38, 28, 4), OUTLINE)],
        "shield": [(P([(18, 16), (46, 16), (46, 32), (32, 50), (18, 32)]), col), (K(32, 20, 32, 42, 2), light)],
        "medal": [(P([(24, 10), (32, 24), (40, 10)]), 0xD03A3A), (C(32, 38, 13), col), (star(32, 38, 8 * s, 4 * s), light)],
        "clock": [(C(32, 32, 17), 0xF3EAD2), (K(32, 32, 32, 20, 1.8), OUTLINE), (K(32, 32, 41, 36, 1.8), OUTLINE)],
        "question": [(cut(ring(32, 24, 10 * s, 3 * s), P([(20, 24), (30, 34), (14, 40)])), col), (K(32, 34, 32, 40, 3), col), (C(32, 48, 3.2), col)],
        "bang": [(K(32, 16, 32, 38, 4), col), (C(32, 48, 4), col)],
        "play": [(B(32, 32, 18, 13, 4), col), (P([(28, 24), (28, 40), (40, 32)]), 0xFFFFFF)],
        # The video mark struck through: no more ads.
        "noad": [(B(32, 32, 15, 11, 3), col), (P([(29, 26), (29, 38), (38, 32)]), 0xFFFFFF),
                 (R(32, 32, 21, 3.2), 0xE8452C), (K(18, 18, 46, 46, 3.2), 0xE8452C)],
        "run": [(P([(16, 16), (34, 32), (16, 48)]), col), (P([(32, 16), (50, 32), (32, 48)]), light)],
        "lock": [(ring(32, 24, 9 * s, 3 * s), STEEL), (B(32, 38, 14, 11, 3), col), (C(32, 37, 3), OUTLINE)],
        "person": [(C(32, 24, 9), SKIN), (B(32, 44, 13, 9, 6), col)],
        "hex": [(regular(32, 32, 22 * s, 6), col)],
        "circle": [(C(32, 32, 22), col)],
        "square": [(B(32, 32, 22, 22, 6), col)],
        "spiral": [(ring(32, 32, 16 * s, 2.5 * s), col), (ring(32, 32, 8 * s, 2.5 * s), light)],
        "menu": [(K(18, 20, 46, 20, 3.5), col), (K(18, 32, 46, 32, 3.5), col), (K(18, 44, 46, 44, 3.5), col)],
        "list": [(C(17, 20, 3.5), col), (K(25, 20, 47, 20, 3), col), (C(17, 32, 3.5), col), (K(25, 32, 47, 32, 3), col),
                 (C(17, 44, 3.5), col), (K(25, 44, 47, 44, 3), col)],
        "chevron_down": [(K(18, 26, 32, 40, 4), col), (K(32, 40, 46, 26, 4), col)],
        "chevron_up": [(K(18, 38, 32, 24, 4), col), (K(32, 24, 46, 38, 4), col)],
        "chevron_left": [(K(38, 18, 24, 32, 4), col), (K(24, 32, 38, 46, 4), col)],
        "chevron_right": [(K(26, 18, 40, 32, 4), col), (K(40, 32, 26, 46, 4), col)],
        "exit": [(cut(B(26, 32, 12, 18, 2), B(26, 33, 8, 14)), col), (K(30, 32, 48, 32, 3), light),
                 (P([(50, 32), (42, 24), (42, 40)]), light)],
        "gear": [(cut(union(C(32, 32, 14), *[B(32 + 15 * math.cos(math.radians(a)), 32 + 15 * math.sin(math.radians(a)), 4, 4, 1)
                                             for a in range(0, 360, 45)]), C(32, 32, 6)), col)],
        "trophy": [(union(B(32, 24, 13, 10, 5), P([(22, 26), (42, 26), (32, 40)])), col), (B(32, 44, 3, 6), col),
                   (B(32, 50, 10, 3, 1), col), (cut(ring(18, 24, 6 * s, 2 * s), B(24, 24, 6, 10)), col),
                   (cut(ring(46, 24, 6 * s, 2 * s), B(40, 24, 6, 10)), col)],
        "gate": [(union(B(32, 38, 16, 14), C(32, 28, 16)), dark), (union(B(32, 42, 9, 10), C(32, 34, 9)), (0.05, 0.05, 0.08, 1)),
                 (B(32, 52, 18, 3, 1), col)],
        "mountain": [(P([(8, 50), (26, 18), (34, 30), (40, 22), (56, 50)]), col), (P([(21, 27), (26, 18), (31, 27), (26, 30)]), light)],
        "snow": [(K(32, 12, 32, 52, 2.6), col), (K(15, 22, 49, 42, 2.6), col), (K(15, 42, 49, 22, 2.6), col), (C(32, 32, 5), light)],
        "moon": [(cut(C(32, 32, 18), C(41, 26, 15)), col)],
        "sun": [(C(32, 32, 11), col)] + [(K(32 + 15 * math.cos(math.radians(a)), 32 + 15 * math.sin(math.radians(a)),
                                            32 + 21 * math.cos(math.radians(a)), 32 + 21 * math.sin(math.radians(a)), 2.2), light)
                                          for a in range(0, 360, 45)],
        "wind": [(cut(R(26, 26, 9, 2.6), P([(26, 26), (10, 40), (26, 40)])), col), (K(12, 35, 28, 35, 2.6), col),
                 (cut(R(38, 40, 8, 2.6), P([(38, 40), (54, 26), (38, 26)])), light), (K(14, 48, 38, 48, 2.6), light)],
        "daggers": [(K(18, 46, 40, 18, 2.6), STEEL), (K(46, 46, 24, 18, 2.6), STEEL), (K(15, 41, 23, 49, 1.8), col), (K(49, 41, 41, 49, 1.8), col)],
        "bow": [(cut(R(22, 32, 20, 2.6), B(4, 32, 18, 26)), col), (K(22, 12, 22, 52, 0.9), 0xEEEEEE),
                (K(20, 32, 52, 32, 1.6), light), (P([(54, 32), (46, 27), (46, 37)]), light)],
        "staff": [(K(22, 52, 40, 20, 2.4), 0x8B5A2B), (C(42, 18, 8), col), (C(40, 16, 3), light)],
        "hat": [(ellipse(32, 46, 22 * s, 5 * s), col), (P([(20, 46), (44, 46), (38, 24), (46, 10), (30, 20)]), col), (B(32, 42, 11, 2.2), light)],
        "vial": [(C(32, 40, 12), col), (B(32, 23, 4, 7, 1.5), 0xDDEEFF), (C(27, 37, 3), light), (C(36, 43, 2), light)],
        "smile": [(C(32, 32, 18), col), (C(25, 27, 2.6), OUTLINE), (C(39, 27, 2.6), OUTLINE),
                  (cut(R(32, 33, 10, 2.2), B(32, 27, 14, 8)), OUTLINE)],
        "funnel": [(P([(14, 16), (50, 16), (36, 34), (36, 50), (28, 46), (28, 34)]), col)],
        "flag": [(K(20, 12, 20, 52, 2.2), STEEL), (P([(22, 14), (48, 20), (22, 34)]), col)],
        "calendar": [(B(32, 35, 17, 15, 3), 0xF3EAD2), (B(32, 23, 17, 5, 2), col), (K(24, 16, 24, 22, 2), col),
                     (K(40, 16, 40, 22, 2), col), (B(27, 36, 3, 3), col), (B(37, 36, 3, 3), col), (B(27, 44, 3, 3), col)],
    }
    c.figure(shapes[kind], outline=1.4 * s)


def icon_tile(c, colour, shape="square"):
    col = rgba(colour)
    if shape == "circle":
        outer, inner = circle(32, 32, 30), circle(32, 32, 27)
    elif shape == "hex":
        outer, inner = regular(32, 32, 31, 6), regular(32, 32, 27.5, 6)
    else:
        outer, inner = box(32, 32, 30, 30, 8), box(32, 32, 27, 27, 6)
    c.paint(outer, shade(col, 0.45))
    c.paint(inner, vertical(shade(col, 0.95), shade(col, 0.6), 4, 60))


CLASS_COLOURS = {"Assassin": 0x6A4A9A, "Warrior": 0xC0392B, "Sage": 0x2E86C1, "Sorcerer": 0x8E44AD,
                 "Hunter": 0x27AE60, "Warlock": 0x5B2C6F, "Witch": 0xD35400, "Knight": 0x7F8C8D}
# The synergy attributes in their numbers (0 stands for all of them): the emblem of each.
SYNERGY_EMBLEMS = {"All": "star", "Earth": "mountain", "Iron": "gear", "Fire": "flame", "Water": "drop", "Ice": "snow",
                   "Poison": "vial", "Wind": "wind", "Electric": "bolt", "Light": "sun", "Darkness": "moon",
                   "Assassin": "daggers", "Warrior": "sword", "Sage": "book", "Sorcerer": "staff", "Hunter": "bow",
                   "Warlock": "skull", "Witch": "hat", "Knight": "shield"}
SYNERGIES = list(SYNERGY_EMBLEMS)


def synergy_colour(attribute):
    return ELEMENT_COLOURS.get(attribute) or CLASS_COLOURS.get(attribute) or GOLD


def synergy_icon(attribute, highest=False):
    """The attribute's emblem on a hex of its colour; its frame, a hex ring, is tinted by the screen.
    The badge of a synergy at its last step shines gold round the hex."""
    c = Canvas(64, 64)
    colour = synergy_colour(attribute)
    if highest:
        c.glow(32, 32, 32, GOLD, 0.9)
    c.paint(regular(32, 32, 29, 6), shade(colour, 0.45))
    c.paint(regular(32, 32, 26, 6), vertical(shade(colour, 1.1), shade(colour, 0.7), 6, 58))
    emblem(c, SYNERGY_EMBLEMS[attribute], 0xFFFFFF if attribute != "Light" else 0xFFF6D0, 0.72)
    if highest:
        c.paint(cut(regular(32, 32, 31, 6), regular(32, 32, 28, 6)), GOLD)
    return c


TIER_COLOURS = [0x9AA3AE, 0x5FB35F, 0x3F8FE0, 0xA35FE0, 0xF2B632, 0xE8452C]
# The nine currencies in their order (the number of their "MON_" icon): name, emblem, colour.
CURRENCIES = [("Gold", "coin", GOLD), ("Diamond", "gem", 0x4FD8F0), ("DarkStone", "hex", 0x5A3A8A),
              ("HeroCrystal", "orb", 0x9F6BFF), ("RelicFragment", "amulet", 0xC08040), ("Feather", "wing", 0xF4F6FA),
              ("RuneSummonStone", "rune", 0x3F8FE0), ("RunePowder", "drop", 0x8FA0C0), ("DarkCube", "cube", 0x7048C0)]


# The dialogue speakers' portraits: the look their stage figure is drawn in.
SPEAKER_LOOK = ("Darkness", "Warlock")
SPEAKER_PORTRAITS = {"NPC_MysteriousMan": SPEAKER_LOOK}


def offer_scene_picture(number, stranger=True):
    """An offer scenario's scene: the stranger of its dialogue where he makes his offer. Scenario 1
    shows the crate he found on the battlefield at dusk, scenario 2 the three lights he reads under
    the stars; any later one the dusk again. Without the stranger it is the stage he plays on: sky
    and hills, no props, as it is drawn far larger than he is."""
    c = Canvas(160, 160)
    night = number == 2
    if night:
        c.paint(box(80, 80, 80, 80), vertical(0x080C26, 0x33306E, 0, 150))
        for i in range(26):
            x, y = pick("star%d" % i, 150) + 5, pick("sky%d" % i, 96) + 4
            c.paint(star(x, y, 2.6 if i % 5 else 4.2, 1.0 if i % 5 else 1.6, 4), 0xFFF3C4 if i % 3 else 0xCFE2FF,
                    reach=(x - 5, y - 5, x + 5, y + 5))
        c.glow(124, 34, 30, 0xBFD4FF, 0.45)
        c.figure([(cut(circle(124, 34, 16), circle(132, 28, 14)), 0xFFF0B8)], outline=1.4)
        c.paint(polygon([(0, 112), (36, 98), (80, 108), (124, 94), (160, 104), (160, 160), (0, 160)]), 0x1C2444)
        c.paint(polygon([(0, 126), (50, 118), (110, 124), (160, 116), (160, 160), (0, 160)]), 0x121A30)
        if not stranger:
            return c
        # The cloth he lays his three lights on: a dim, a modest and the brightest one.
        c.figure([(box(108, 128, 34, 8, 3), 0x5A3A8A), (box(108, 136, 30, 6, 2), 0x47306E)], outline=1.6)
        for x, r, colour, strength in ((84, 6, 0x8FA8C8, 0.3), (106, 8, 0x6FB8FF, 0.5), (130, 10, 0xFFE27A, 0.9)):
            c.glow(x, 118 - r, r * 3.2, colour, strength)
            c.figure([(circle(x, 118 - r, r), colour), (circle(x - r * 0.35, 118 - r * 1.35, r * 0.3), 0xFFFFFF)], outline=1.4)
    else:
        c.paint(box(80, 80, 80, 80), vertical(0x2A1E4A, 0xF09A50, 0, 112))
        c.glow(118, 102, 44, 0xFFD27A, 0.8)
        c.paint(polygon([(0, 104), (30, 86), (62, 100), (96, 82), (132, 98), (160, 88), (160, 160), (0, 160)]), 0x4A2E4A)
        c.paint(polygon([(0, 120), (44, 112), (96, 118), (160, 110), (160, 160), (0, 160)]), 0x4A3B2A)
        if not stranger:
            return c
        # What the battle left: a sword in the ground and a torn banner.
        c.figure([(capsule(140, 124, 146, 96, 2.2), STEEL), (capsule(136, 102, 150, 104, 1.8), 0x8B5A2B)], outline=1.4)
        c.figure([(capsule(12, 122, 12, 70, 1.6), 0x6B4226), (polygon([(13, 72), (38, 78), (28, 84), (36, 92), (13, 90)]), 0xB03A3A)], outline=1.4)
        # The crate he found, its lid ajar and something golden inside.
        c.glow(100, 106, 30, 0xFFE27A, 0.9)
        c.figure([(box(100, 128, 24, 16, 2), 0x8B5A2B), (box(100, 128, 20, 12, 1), 0xA86B35),
                  (capsule(82, 118, 118, 138, 2), 0x6B4226), (polygon([(74, 108), (124, 100), (126, 108), (76, 114)]), 0xA86B35)],
                 outline=1.6)
        c.paint(polygon([(80, 112), (122, 106), (122, 110), (82, 115)]), (1.0, 0.9, 0.5, 0.9))
    c.figure(hero_parts(*SPEAKER_LOOK, "a", s=1.5, ox=-4, oy=57), outline=2.2)
    return c


def icon_picture(name, heroes):
    """The emblem and tile an icon's name calls for."""
    c = Canvas(64, 64)
    number = int("".join(ch for ch in name if ch.isdigit()) or 0)
    if name.startswith("CP_Scene_"):
        return offer_scene_picture(number)
    tier = TIER_COLOURS[(number - 1) % len(TIER_COLOURS)] if number else TIER_COLOURS[0]
    if name.startswith("HR_") or name.startswith("CHAMP_") or name in SPEAKER_PORTRAITS:
        element, cls = heroes.get(name) or SPEAKER_PORTRAITS[name]
        icon_tile(c, shade(ELEMENT_COLOURS[element], 0.9))
        inner = Canvas(64, 64)
        inner.figure(hero_parts(element, cls, "a", s=1.55, ox=-17.6, oy=-10))
        clip = box(32, 32, 27, 27, 6)
        for y in range(64):
            for x in range(64):
                i = (y * 64 + x) * 4
                a = inner.px[i + 3] * max(0.0, min(1.0, 0.5 - clip(x + 0.5, y + 0.5)))
                if a > 0:
                    keep = c.px[i + 3] * (1 - a)
                    oa = a + keep
                    for k in range(3):
                        c.px[i + k] = (inner.px[i + k] * a + c.px[i + k] * keep) / oa
                    c.px[i + 3] = oa
        return c
    if name.startswith("SynergyIcons_") and number < len(SYNERGIES):
        return synergy_icon(SYNERGIES[number])
    if name.startswith("max_synergy_icon_") and name[len("max_synergy_icon_"):] in SYNERGY_EMBLEMS:
        return synergy_icon(name[len("max_synergy_icon_"):], highest=True)
    stat, tile = None, None
    if name.startswith("TR_"):
        # A trait node: the symbol and colour of the stat it raises, on a hex.
        stat, tile = name[3:], "hex"
    elif name.startswith("GR_") and 1 <= number <= len(growth_stats()):
        # A growth stat: the same symbol and colour as the trait of its stat, on a circle.
        stat, tile = growth_stats()[number - 1], "circle"
    if stat:
        for word, kind, colour in (("Cooldown", "clock", 0x3FA3B0), ("Critical", "star", 0xD08A20), ("Defend", "shield", 0x7F8C8D),
                                   ("Gold", "coin", GOLD), ("HealthCharging", "potion", 0x4CB35A), ("Health", "heart", 0xE84A6A),
                                   ("Skill", "bolt", 0x8A4FD0), ("Special", "flame", 0xE8452C), ("Power", "sword", 0x3F6FB0)):
            if word in stat:
                icon_tile(c, colour, tile)
                emblem(c, kind, 0xFFFFFF if kind not in ("coin", "clock") else colour, 0.72)
                if "Multiplier" in stat:
                    c.paint(circle(50, 50, 9), shade(colour, 0.5))
                    c.paint(capsule(45, 50, 55, 50, 1.8), (1, 1, 1, 1))
                    c.paint(capsule(50, 45, 50, 55, 1.8), (1, 1, 1, 1))
                return c
    if name == "kelvaran_square" or name.startswith(("circle_", "hex_")):
        # A collectible's frame and grounds, tinted by the screen: each fills its picture, so the
        # frame laid under a smaller ground shows as the tier's rim round the item.
        shape = circle(32, 32, 32) if name.startswith("circle_") else regular(32, 32, 32, 6) if name.startswith("hex_") else box(32, 32, 32, 32, 8)
        c.paint(shape, (1, 1, 1, 1))
        return c
    if name.startswith("MON_") and number < len(CURRENCIES):
        # A currency: its own emblem, the same wherever it shows (rewards, prices, counters).
        kind, colour = CURRENCIES[number][1:]
        emblem(c, kind, colour)
        return c
    if name.startswith("kelvaran.pack."):
        # A pack of the store: a gift on a tile of its colour, marked with what it brings.
        colour, mark = {"booster": (0xF2A03A, "bolt"), "adfree": (0x3F8FE0, "noad")}[name[len("kelvaran.pack."):]]
        icon_tile(c, colour)
        emblem(c, "gift", shade(colour, 1.3), 0.9)
        emblem(c, mark, 0xFFFFFF if mark == "bolt" else 0x3FA34F, 0.5)
        return c
    rules = [
        ("EW_", "sword", tier, "square"), ("SW_", "sword", 0xB05FF0, "hex"), ("EA_", "armour", tier, "square"),
        ("RL_", "amulet", tier, "square"), ("WG_", "wing", tier, "square"), ("Runes_", "rune", tier, "hex"),
        ("RN_", "rune", tier, "hex"), ("skill_icons", "star", None, "circle"), ("SA_", "bolt", None, "circle"),
        ("SB_", "star", None, "circle"), ("GR_", "up", 0x5FB35F, "circle"), ("TR_", "up", 0x3F8FE0, "hex"),
        ("GEM", "gem", 0xE85FC8, None), ("LOOT_Gold", "coin", GOLD, None), ("GoldPack", "coins", GOLD, "square"),
        ("DungeonKey", "key", tier, "circle"), ("Item_HonorMedal", "medal", GOLD, None), ("Item_TraitPoint", "star", 0x3F8FE0, None),
        ("Item_MemoryOfHero", "book", 0x8E6BD8, None), ("Item_FarmingChest", "chest", GOLD, None),
        ("LOOT_FarmingChest", "chest", GOLD, None), ("Item_SoulFire", "flame", 0x9F6BFF, None),
        ("Item_SoulPowder", "drop", 0xB98CFF, None), ("Item_DarkMemory", "book", 0x3A2A55, None),
        ("MON_", "ticket", tier, "square"), ("MonthlyPassTicket", "ticket", GOLD, None), ("BuffItem", "potion", tier, "circle"),
        ("Buff_Power", "up", 0xE8452C, "circle"), ("Buff_Health", "heart", 0xE84A6A, "circle"),
        ("Buff_Gold", "coin", GOLD, "circle"), ("Debuff_Slow", "down", 0x5F7FE0, "circle"),
        ("Booster_On", "bolt", 0xF5D33B, "circle"), ("Booster_Off", "bolt", 0x6A6A6A, "circle"),
        # The shop's goods that are no item: the booster and the end of ads.
        ("Booster", "bolt", 0xF2A03A, "square"), ("RemoveAd", "noad", 0x3FA34F, None),
        ("PKG_", "gift", tier, "square"), ("PRD", "gift", 0xE8452C, "square"),
        ("HonorBox", "chest", tier, "square"), ("RankerMedal", "medal", [GOLD, STEEL, 0xC07A3A][(number - 1) % 3], None),
        ("AdCount", "play", 0x3FA34F, None), ("Notification", "bang", 0xE8452C, "circle"),
        ("x-close-red", "cross", 0xFFFFFF, "circle"), ("icon_add", "plus", 0xFFFFFF, None), ("icon_refresh", "refresh", 0xFFFFFF, None),
        ("Icon_QuestionMark", "question", 0xFFFFFF, "circle"), ("NPC_", "person", tier, "circle"),
        ("SynergyIcons", "hex", None, None), ("max_synergy_icon", "star", None, "hex"),
        ("blessing_", "spiral", 0xF2E07A, "circle"),
    ]
    for prefix, kind, colour, tile in rules:
        if not name.startswith(prefix):
            continue
        if colour is None:
            # Skills, synergies: the colour of the element or class they stand for.
            attr = next((e for e in ELEMENTS + CLASSES if e in name), None)
            index = number % 18 if attr is None else (ELEMENTS + CLASSES).index(attr)
            colour = ELEMENT_COLOURS[ELEMENTS[index]] if index < 10 else TIER_COLOURS[index % len(TIER_COLOURS)]
        if tile:
            icon_tile(c, colour, tile)
            # A notification badge is the red dot the game tells the player to look for, its mark white on it.
            light = colour == 0xFFFFFF or prefix == "Notification"
            emblem(c, kind, 0xFFFFFF if light else shade(colour, 1.3), 0.8)
        else:
            emblem(c, kind, colour)
        return c
    if name.startswith("CharacterBottom"):
        c.paint(ellipse(32, 32, 30, 14), (0, 0, 0, 0.45))
        return c
    if name.startswith("SkillDockFoldedObjMask"):
        c.paint(regular(32, 32, 30, 6) if "Hex" in name else circle(32, 32, 30), (1, 1, 1, 1))
        return c
    if name.startswith("SkillDockEntryFrame"):
        shape = regular(32, 32, 30, 6) if "Hex" in name else circle(32, 32, 30)
        c.paint(cut(shape, lambda x, y: shape(x, y) + 5), GOLD if "Main" in name else STEEL)
        if "Half_Left" in name or "Half_Right" in name:
            right = "Right" in name
            half = box(48 if not right else 16, 32, 16, 32)
            keep = Canvas(64, 64)
            keep.px = list(c.px)
            c.px = [0.0] * len(c.px)
            for y in range(64):
                for x in range(64):
                    if half(x + 0.5, y + 0.5) > 0:
                        i = (y * 64 + x) * 4
                        c.px[i:i + 4] = keep.px[i:i + 4]
        return c
    icon_tile(c, 0x5F6B7A)
    emblem(c, "star", 0xFFFFFF, 0.7)
    return c


def gap_info_icon_picture(kind, frame):
    """The gap-info row's icon: the stat's symbol (battle power, health) on its tile and an arrow the
    way it went, one step further on the second frame, so the looping icon nods up or down."""
    c = Canvas(64, 64)
    power, up = kind.startswith("Power"), kind.endswith("Up")
    colour = 0xE8452C if power else 0xE84A6A
    icon_tile(c, colour, "circle")
    emblem(c, "sword" if power else "heart", shade(colour, 1.3), 0.75)
    step = (-3 if up else 3) * frame
    y = 44 + step
    tip, tail = (y - 9, y + 7) if up else (y + 9, y - 7)
    c.figure([(polygon([(50, tip), (59, y), (54, y), (54, tail), (46, tail), (46, y), (41, y)]),
               0x5FD35F if up else 0xE8452C)], outline=1.2)
    return c


# ---- screens ----------------------------------------------------------------------------------

# The screens' own sprites, by name: the look and, for the sliced ones, their border (pixels).
UI_SPRITES = {
    # Frames and panels, drawn sliced: light tones, so a colour set by the screen tints them.
    # A popup's panel hides what lies under it: an opaque ground inside its rim.
    "PopupPanel": ("panel", 0x33415F), "PopupFrame": ("popup", GOLD), "DrawerBackground": ("panel", 0x2C3A55),
    "IconsDrawerBackground": ("panel", 0x2C3A55), "SectionBody": ("panel", 0xFFFFFF), "SectionHeader": ("panel", 0xFFFFFF),
    "QuestRowBackground": ("panel", 0x3A4A6A), "HeroCellBackground": ("panel", 0x46557A), "EventIndexBackground": ("panel", 0x3A4A6A),
    "GapInfoBackground": ("panel", 0x2C3A55), "GoalBackground": ("panel", 0x2C3A55), "ToastFrame": ("panel", 0x1E2638),
    "InputFrame": ("panel", 0xFFFFFF), "InputField": ("panel", 0xF4F6FA), "SliderBackground": ("bar", 0x1E2638),
    "HealthBarFrame": ("bar", 0x1E2638), "BatteryFrame": ("frame", 0xFFFFFF), "UpgradeFrame": ("frame", GOLD),
    "focus_frame": ("frame", 0xFFE27A), "soul_weapon_frame": ("frame", 0xB98CFF), "DailyRewardFocused": ("frame", 0xFFE27A),
    "TabFocused": ("button", 0xF2B632), "Toggle": ("button", 0x5F7FA0), "On": ("button", 0x4CB35A), "Off": ("button", 0x6A7280),
    # A deep amber: the white of a caption and the pastel red of a price out of reach both read on it.
    "Button": ("button", 0x8E4612), "Button_Upgrade": ("button", 0x4CB35A), "FooterButton": ("button", 0x34507A),
    "FooterLocked": ("lockcover", 0xFFFFFF), "QuestCleared": ("stamp", 0xFFFFFF), "SoldOut": ("stamp", 0xE8452C),
    # Bars and gauges, sliced along their length.
    "bar_fill": ("bar", GOLD), "SliderFill": ("bar", 0x3F8FE0), "SliderBar": ("bar", 0xFFFFFF), "HealthBarFill": ("bar", 0xE8452C),
    "BatteryFill": ("bar", 0x5FD35F), "Gauge": ("bar", 0x4FB8F0), "gauge": ("bar", 0x4FB8F0),
    # The gear screens' gauges: a dark track, and a white fill the screen tints by what it counts.
    "GaugeFrame": ("bar", 0x1E2638), "GaugeFill": ("bar", 0xFFFFFF),
    # Whole screens, small and smooth, scaled up when drawn.
    "TitleBackground": ("title", 0), "Splash": ("splash", 0), "CharacterLoadingBackground": ("splash", 0),
    "PowerSaveBackground": ("dark", 0), "Dimming": ("white", 0), "HitVignette": ("vignette", 0xE82020),
    "Cooldown": ("cooldown", 0), "BattleBanner": ("banner", 0xB03A3A), "TitleLogo": ("logo", 0),
    # The guided tutorial's overlay and the guide-quest banner.
    "DialogueBox": ("panel", 0x1E2638), "RewardsArea": ("panel", 0x1E2638), "HighlightCircle": ("frame", 0xFFFFFF),
    "TutorialHand": ("emblem:up", 0xFFFFFF), "JoystickGuide": ("joystick", 0xFFFFFF), "GuideQuestFocus": ("frame", 0xFFE27A),
    # Symbols.
    "JoystickBase": ("joystick_base", 0xFFFFFF), "JoystickKnob": ("joystick_knob", 0xFFFFFF), "LoadingSpinner": ("spinner", 0xFFFFFF), "RotatingLines": ("spinner", GOLD),
    "CheckMark": ("emblem:check", 0x4CB35A), "Icon_Check": ("emblem:check", 0x4CB35A), "icon_equipped": ("emblem:check", GOLD),
    "lock": ("emblem:lock", 0x6A7280), "MilestoneDot": ("emblem:circle", GOLD), "GapInfoArrow": ("emblem:up", 0x5FD35F),
    "GapInfoIcon": ("emblem:bang", 0xF2B632), "NetworkCheckIcon": ("network", 0xFFFFFF), "AdIcon": ("emblem:play", 0x3FA34F),
    "AdMark": ("emblem:play", 0x3FA34F), "icon_ad": ("emblem:play", 0x3FA34F),
    "PassBonusChest": ("emblem:chest", GOLD),
    "OnePlusOne": ("emblem:gift", 0xE8452C), "BatteryCharging": ("emblem:bolt", 0xF5D33B),
    "synergy_step_activated": ("emblem:hex", 0xFFE27A), "SynergyFrame": ("hexring", 0xFFFFFF),
    # The footer: its strip and the five buttons' symbols (named "Footer_" + the popup kind).
    "FooterBackground": ("panel", 0x1E2638), "Footer_Growth": ("emblem:up", 0x5FB35F),
    "Footer_Property": ("emblem:sword", 0xE8452C), "Footer_Character": ("emblem:person", 0x3F8FE0),
    "Footer_Mission": ("emblem:check", GOLD), "Footer_Shop": ("emblem:gift", 0xF2A03A),
    # Buttons that say what they do by their picture.
    "Icon_Close": ("icon:circle:cross", 0xC8463C), "Icon_Quit": ("icon:square:exit", 0x6A7280),
    "Icon_Stages": ("icon:square:list", 0x3F6FB0), "Icon_BestStage": ("icon:square:up", 0xD08A20),
    "Icon_BossRetry": ("icon:circle:refresh", 0xC8463C), "Icon_Repeat": ("icon:circle:refresh", 0x3F6FB0),
    "Icon_Fever": ("icon:circle:flame", 0xE8452C), "Icon_Dungeon": ("icon:square:gate", 0x6A48A8),
    "Icon_Settings": ("icon:circle:gear", 0x5F6B7A), "Icon_Menu": ("icon:square:menu", 0x34507A),
    "Icon_MenuClose": ("icon:square:chevron_up", 0x34507A), "Icon_DrawerOpen": ("icon:square:chevron_down", 0x34507A),
    "Icon_DrawerClose": ("icon:square:chevron_up", 0x34507A), "Icon_Reset": ("icon:square:refresh", 0x34507A),
    "Icon_ArrowLeft": ("icon:square:chevron_left", 0x8E4612), "Icon_ArrowRight": ("icon:square:chevron_right", 0x8E4612),
    "SideIcon_Event": ("icon:square:star", 0xD0602A), "SideIcon_Ranking": ("icon:square:trophy", 0xC89A20),
    "SideIcon_Rune": ("icon:hex:rune", 0x3F6FB0), "SideIcon_SoulWeaponInventory": ("icon:hex:sword", 0x8A4FD0),
    "SideIcon_Collection": ("icon:square:book", 0x3A8A5A), "SideIcon_Preset": ("icon:square:list", 0x5F6B7A),
    "SideIcon_PurchaseEvent": ("icon:square:calendar", 0xC8463C), "SideIcon_ConditionalProduct": ("icon:square:gift", 0xC04A8A),
    "SideIcon_FarmingChest": ("icon:square:chest", 0x2F8A8A),
    # The battle's auto toggles show their state by colour and their kind by their symbol.
    "AutoMoveButtonOn": ("icon:square:run", 0x4CB35A), "AutoMoveButtonOff": ("icon:square:run", 0x6A7280),
    "AutoSkillButtonOn": ("icon:square:bolt", 0x4CB35A), "AutoSkillButtonOff": ("icon:square:bolt", 0x6A7280),
    # A slider's handle; the roster's marks (a level-up ready, in the party, a filter on) and the
    # shadow hero's mark; the collection's seal of a finished row; the new hero's stage.
    "SliderHandle": ("knob", 0xF4F6FA), "LevelUpMark": ("badge:up", 0x4CB35A), "PartyMark": ("badge:flag", 0x3F6FB0),
    "FilteredMark": ("badge:funnel", 0xD08A20), "ShadowHeroMark": ("badge:moon", 0x5A3A8A),
    "AchievedAllMark": ("seal", GOLD), "NewHeroStage": ("stage", 0x26304A),
    # The battle's own buttons and marks: the boss challenge, the element synergy's skill, a level-up's burst.
    "TryBoss": ("icon:circle:skull", 0xB03A3A), "MaxElemSkill": ("icon:hex:flame", 0xE8452C),
    "LevelUpEffect": ("burst", GOLD), "Badge": ("badge:bang", 0xE8452C), "PointingHand": ("emblem:down", 0xFFFFFF),
    "Stem": ("bar", STEEL), "QuestCanClearFocus": ("frame", 0xFFE27A),
    "LevelCircle": ("badge:circle", 0x3F6FB0),
    # Buttons that show what they do: an empty slot to fill, a slot still locked (the reward under
    # it shows dimmed), a reward to claim, rows whose background takes the tap.
    "Icon_Add": ("icon:circle:plus", 0x4CB35A), "SlotLocked": ("lockshade", 0), "CanRewardFrame": ("frame", 0xFFE27A),
    "MailReceiveMark": ("emblem:gift", 0xF2A03A),
    "MailRowBackground": ("panel", 0x3A4A6A), "RankingRowBackground": ("panel", 0x3A4A6A),
    "PresetRowBackground": ("panel", 0x3A4A6A), "PresetDetailBackground": ("panel", 0x2C3A55),
    "DungeonRowBackground": ("panel", 0xFFFFFF),
    "ShopRowBackground": ("panel", 0x3A4A6A),
    "HeroPortraitBackground": ("panel", 0x46557A),
    "AutoGrowthIncluded": ("icon:square:check", 0x4CB35A), "AutoGrowthExcluded": ("icon:square:cross", 0x6A7280),
    # The trait tree: a node's frame and the lines to its prerequisites, both tinted by their state.
    "TraitNodeFrame": ("panel", 0x9AA3AE), "TraitLine": ("white", 0),
    # The ways to get stronger, each in the look of what it leads to: growth's arrow, a dungeon key, the missions'
    # check, a diamond, the heroes' figure and a notification badge.
    "clear_guide_0": ("emblem:up", 0x5FB35F), "clear_guide_1": ("emblem:key", GOLD), "clear_guide_2": ("emblem:check", GOLD),
    "clear_guide_3": ("emblem:gem", 0x4FD8F0), "clear_guide_4": ("emblem:person", 0x3F8FE0), "clear_guide_5": ("badge:bang", 0xE8452C),
}
DUNGEONS = {"Mine": 0x8B6B4A, "Vault": GOLD, "Obelisk": 0x7A48B8, "AncientRoom": 0xA89A7A, "Temple": 0xE8E0D0,
            "Tomb": 0x5A6A5A, "Sanctuary": 0x8FE3F5}
for _kind, _colour in DUNGEONS.items():
    UI_SPRITES["dungeon_" + _kind] = ("dungeon", _colour)
# The stone room the party waits in on the dungeon list.
UI_SPRITES["DungeonRoom"] = ("panel", 0x4A3F36)
# The battlefield's floor tiles: grass for stages, the kind's colour for training and each dungeon.
GROUNDS = dict({"Default": 0x5E7A4A, "Training": 0x8A7A5A}, **DUNGEONS)
for _kind, _colour in GROUNDS.items():
    UI_SPRITES["Ground" + _kind] = ("ground", _colour)


def ui_picture(look, colour):
    """The picture and, when it is drawn sliced, its border."""
    col = rgba(colour) if colour else (1, 1, 1, 1)
    if look in ("panel", "button", "frame", "popup"):
        c = Canvas(48, 48)
        if look == "popup":
            c.paint(box(24, 24, 23.5, 23.5, 10), col)
            c.paint(box(24, 24, 21, 21, 8), vertical(0x26304A, 0x1A2236, 3, 45))
        elif look == "panel":
            c.paint(box(24, 24, 23.5, 23.5, 10), shade(col, 0.55))
            c.paint(box(24, 24, 21.5, 21.5, 9), vertical(shade(col, 1.1), shade(col, 0.9), 2, 46))
        elif look == "button":
            c.paint(box(24, 25, 23.5, 22.5, 11), shade(col, 0.45))
            c.paint(box(24, 23, 22, 21, 10), vertical(shade(col, 1.3), shade(col, 0.85), 2, 44))
            c.paint(box(24, 12, 17, 6, 5), (1, 1, 1, 0.18))
        else:
            c.paint(cut(box(24, 24, 23.5, 23.5, 10), box(24, 24, 19, 19, 7)), col)
        return c, [16, 16, 16, 16]
    if look == "ground":
        # Repeated over the floor: one even colour and spots clear of the edges, so copies meet
        # without a seam.
        c = Canvas(64, 64)
        c.paint(box(32, 32, 32, 32), shade(col, 0.95))
        for x, y, r in ((12, 14, 5), (44, 10, 4), (30, 36, 6), (54, 46, 5), (14, 52, 4)):
            c.paint(ellipse(x, y, r, r * 0.7), shade(col, 0.85))
        return c, None
    if look == "bar":
        c = Canvas(32, 16)
        c.paint(box(16, 8, 15.5, 7.5, 7), vertical(shade(col, 1.35), shade(col, 0.8), 1, 15))
        return c, [8, 7, 8, 7]
    if look == "lockcover":
        c = Canvas(64, 64)
        c.paint(box(32, 32, 32, 32), (1, 1, 1, 1))
        emblem(c, "lock", 0x9AA3AE, 0.7)
        return c, None
    if look == "lockshade":
        c = Canvas(64, 64)
        c.paint(box(32, 32, 32, 32, 8), (0.05, 0.06, 0.1, 0.6))
        emblem(c, "lock", 0x9AA3AE, 0.6)
        return c, None
    if look == "stamp":
        c = Canvas(128, 64)
        c.paint(cut(box(64, 32, 60, 26, 8), box(64, 32, 54, 20, 5)), with_alpha(col, 0.9))
        c.paint(capsule(24, 32, 104, 32, 5), with_alpha(col, 0.9))
        return c, None
    if look == "title":
        c = Canvas(90, 160)
        c.paint(box(45, 80, 45, 80), vertical(0x1B2F6B, 0xF0A860, 0, 120))
        c.glow(62, 88, 30, 0xFFE9A0, 0.8)
        c.paint(polygon([(0, 120), (22, 92), (40, 112), (62, 84), (90, 116), (90, 160), (0, 160)]), 0x3A2E5A)
        c.paint(union(box(48, 112, 10, 16), box(40, 108, 3, 8), box(56, 108, 3, 8), polygon([(44, 96), (48, 88), (52, 96)])), 0x241C3A)
        c.paint(polygon([(0, 136), (30, 124), (60, 134), (90, 126), (90, 160), (0, 160)]), 0x1E3A2A)
        return c, None
    if look == "splash":
        c = Canvas(90, 160)
        c.paint(box(45, 80, 45, 80), vertical(0x0E1424, 0x26345A, 0, 160))
        c.glow(45, 70, 34, 0x6FA0FF, 0.5)
        c.figure([(star(45, 70, 18, 8, 4, turn=-90), GOLD)], outline=1.2)
        return c, None
    if look == "dark":
        c = Canvas(16, 16)
        c.paint(box(8, 8, 8, 8), vertical(0x080A12, 0x141A2A, 0, 16))
        return c, None
    if look == "white":
        c = Canvas(4, 4)
        c.paint(box(2, 2, 2, 2), (1, 1, 1, 1))
        return c, None
    if look == "vignette":
        c = Canvas(64, 64)
        c.paint(box(32, 32, 32, 32), lambda x, y: with_alpha(col, min(1.0, max(0.0, (math.hypot(x - 32, y - 32) - 18) / 28)) ** 2))
        return c, None
    if look == "cooldown":
        c = Canvas(64, 64)
        c.paint(circle(32, 32, 30), (0, 0, 0, 0.6))
        return c, None
    if look == "banner":
        c = Canvas(256, 48)
        c.figure([(polygon([(0, 8), (24, 24), (0, 40), (40, 40), (40, 8)]), shade(col, 0.7)),
                  (polygon([(256, 8), (232, 24), (256, 40), (216, 40), (216, 8)]), shade(col, 0.7)),
                  (box(128, 24, 100, 18, 3), vertical(shade(col, 1.2), shade(col, 0.8), 6, 42))], outline=1.5)
        return c, None
    if look == "logo":
        c = Canvas(256, 128)
        c.figure([(polygon([(128, 56), (40, 16), (60, 56), (30, 70), (80, 80)]), 0xE9EEF5),
                  (polygon([(128, 56), (216, 16), (196, 56), (226, 70), (176, 80)]), 0xE9EEF5),
                  (polygon([(100, 24), (156, 24), (156, 70), (128, 110), (100, 70)]), 0x2F5FB0),
                  (star(128, 60, 18, 8), GOLD)], outline=2.5)
        return c, None
    if look in ("joystick", "joystick_base", "joystick_knob"):
        # The guide shows the whole stick; the battle's joystick moves its knob over its base.
        c = Canvas(128, 128)
        if look != "joystick_knob":
            c.paint(ring(64, 64, 58, 3), (1, 1, 1, 0.7))
            c.paint(circle(64, 64, 56), (1, 1, 1, 0.12))
        if look != "joystick_base":
            c.paint(circle(64, 64, 60 if look == "joystick_knob" else 24), (1, 1, 1, 0.55))
        return c, None
    if look == "spinner":
        c = Canvas(64, 64)
        for i in range(8):
            a = math.radians(i * 45)
            c.paint(capsule(32 + 14 * math.cos(a), 32 + 14 * math.sin(a), 32 + 26 * math.cos(a), 32 + 26 * math.sin(a), 3.5),
                    with_alpha(col, 0.25 + 0.75 * i / 7))
        return c, None
    if look == "network":
        c = Canvas(64, 64)
        for r in (26, 17, 8):
            c.paint(cut(ring(32, 50, r, 2.8), polygon([(32, 50), (-10, 10), (-10, 70), (74, 70), (74, 10)])), col)
        c.paint(circle(32, 50, 4), col)
        return c, None
    if look == "dungeon":
        c = Canvas(128, 96)
        c.paint(box(64, 48, 64, 48, 6), vertical(0x16203A, 0x3A4A6A, 0, 96))
        c.paint(polygon([(0, 96), (0, 60), (30, 40), (64, 58), (98, 36), (128, 56), (128, 96)]), shade(col, 0.5))
        c.figure([(union(box(64, 62, 22, 26, 4), circle(64, 40, 22)), shade(col, 0.9)),
                  (union(box(64, 70, 10, 18), circle(64, 52, 10)), (0.05, 0.05, 0.08, 1))], outline=1.5)
        c.glow(64, 60, 16, col, 0.6)
        return c, None
    if look.startswith("emblem:"):
        c = Canvas(64, 64)
        emblem(c, look.split(":", 1)[1], colour)
        return c, None
    if look == "knob":
        c = Canvas(48, 48)
        c.paint(circle(24, 25, 21), (0, 0, 0, 0.35))
        c.paint(circle(24, 24, 20), shade(col, 0.6))
        c.paint(circle(24, 24, 17), vertical(shade(col, 1.05), shade(col, 0.85), 7, 41))
        c.paint(circle(24, 24, 6), GOLD)
        return c, None
    if look.startswith("badge:"):
        # A round badge: the emblem in white on a disc of the colour.
        c = Canvas(48, 48)
        c.paint(circle(24, 24, 23), shade(col, 0.5))
        c.paint(circle(24, 24, 20.5), vertical(shade(col, 1.15), shade(col, 0.85), 4, 44))
        inner = Canvas(64, 64)
        emblem(inner, look.split(":", 1)[1], 0xFFFFFF, 0.7)
        for y in range(48):
            for x in range(48):
                j = (int(y * 64 / 48) * 64 + int(x * 64 / 48)) * 4
                a = inner.px[j + 3]
                if a > 0:
                    i = (y * 48 + x) * 4
                    keep = c.px[i + 3] * (1 - a)
                    oa = a + keep
                    for k in range(3):
                        c.px[i + k] = (inner.px[j + k] * a + c.px[i + k] * keep) / oa
                    c.px[i + 3] = oa
        return c, None
    if look == "burst":
        c = Canvas(96, 96)
        c.glow(48, 48, 47, col, 0.8)
        c.paint(star(48, 48, 44, 16, 12), with_alpha(shade(col, 1.3), 0.55))
        c.glow(48, 48, 20, (1, 1, 1, 1), 0.8)
        return c, None
    if look == "seal":
        c = Canvas(96, 96)
        c.paint(star(48, 48, 46, 40, 16), shade(col, 0.7))
        c.paint(circle(48, 48, 37), vertical(shade(col, 1.2), shade(col, 0.85), 11, 85))
        c.paint(ring(48, 48, 31, 1.6), shade(col, 0.6))
        c.paint(capsule(32, 50, 43, 61, 5), (1, 1, 1, 1))
        c.paint(capsule(43, 61, 65, 36, 5), (1, 1, 1, 1))
        return c, None
    if look == "stage":
        c = Canvas(96, 96)
        c.paint(ellipse(48, 80, 40, 10), with_alpha(col, 0.9))
        c.paint(ellipse(48, 78, 34, 7), with_alpha(shade(col, 1.6), 0.9))
        c.glow(48, 56, 44, 0xFFE9A0, 0.35)
        return c, None
    if look == "hexring":
        c = Canvas(64, 64)
        c.paint(cut(regular(32, 32, 31, 6), regular(32, 32, 26.5, 6)), col)
        return c, None
    if look.startswith("icon:"):
        # "icon:<tile>:<emblem>": the emblem in white on a tile of the colour.
        _, tile, kind = look.split(":")
        c = Canvas(64, 64)
        icon_tile(c, colour, tile)
        emblem(c, kind, 0xFFFFFF, 0.8)
        return c, None
    raise ValueError("unknown look " + look)


def look_by_name(name):
    """The look a screen sprite's name suggests, for names UI_SPRITES does not list."""
    lower = name.lower()
    for words, look in ((("fill", "gauge", "bar"), ("bar", 0x4FB8F0)), (("button", "tab", "toggle"), ("button", 0x5F7FA0)),
                        (("frame", "border", "outline"), ("frame", 0xE9EEF5)),
                        (("background", "panel", "body", "header", "row", "cell", "window", "bg"), ("panel", 0x3A4A6A)),
                        (("lock",), ("emblem:lock", 0x6A7280)), (("check",), ("emblem:check", 0x4CB35A))):
        if any(w in lower for w in words):
            return look
    return ("emblem:star", 0xF2B632)


def code_sprite_names():
    """Sprite names the game's code writes as text: the sprite of UIFactory::AddImage (its second
    argument), the picture of an IconButton (its sixth) and texts given to a `spriteName` or `sprite`."""
    names = set()
    for folder, _, files in os.walk(os.path.join(ROOT, "game")):
        for file in sorted(files):
            if not file.endswith(".cpp"):
                continue
            with open(os.path.join(folder, file), encoding="utf-8") as f:
                code = f.read()
            for match in re.finditer(r"(?:spriteName|->sprite|\.sprite)\s*=\s*\"([\w\-]+)\"(?!\s*\+)", code):
                names.add(match.group(1))
            for args in calls(code, "IconButton::Build("):
                if len(args) >= 6 and re.fullmatch(r'\s*"[\w\-]+"\s*', args[5]):
                    names.update(re.findall(r'"([\w\-]+)"', args[5]))
            for args in calls(code, "AddImage("):
                # A plain name, or a choice of two (`premium ? "A" : "B"`).
                if len(args) >= 2 and re.fullmatch(r'(?:[^"?]+\?\s*)?"[\w\-]+"(?:\s*:\s*"[\w\-]+")?', args[1].strip()):
                    names.update(re.findall(r'"([\w\-]+)"', args[1]))
    return names


def call_arguments(code, i):
    """The top-level arguments of the call whose "(" ends just before i."""
    args, depth, current, quote = [], 0, "", False
    while i < len(code):
        ch = code[i]
        if quote:
            current += ch
            if ch == "\\":
                current += code[i + 1]
                i += 1
            elif ch == '"':
                quote = False
        elif ch == '"':
            quote = True
            current += ch
        elif ch in "([{":
            depth += 1
            current += ch
        elif ch in ")]}":
            if depth == 0:
                args.append(current)
                return args
            depth -= 1
            current += ch
        elif ch == "," and depth == 0:
            args.append(current)
            current = ""
        else:
            current += ch
        i += 1
    return args


# ---- what the game names ----------------------------------------------------------------------


def calls(code, opening):
    """The arguments of every call in `code` that starts with `opening`."""
    start = 0
    while True:
        at = code.find(opening, start)
        if at < 0:
            return
        yield call_arguments(code, at + len(opening))
        start = at + 1


def load(path):
    with open(os.path.join(CONTENT, path), encoding="utf-8") as f:
        return json.load(f)


@functools.cache
def growth_stats():
    # The stat each growth row raises, in the table's order ("PlayerOnlyBuff/Power/0/300/Add").
    return [row["SPEC"].split("/")[1] for row in load("Databases/KelvaranGrowthSpec_DB.json")]


def hero_facts():
    rows = load("Databases/KelvaranCharacterStat_DB.json")
    names = load("Assets/HeroNames.json")
    heroes, enemies = {}, {}
    for row in rows:
        rid = row["ID"]
        parts = row["ATTRIBUTES"].split("/")
        if rid.startswith("CHAMP_") and rid != "CHAMP_000":
            heroes[int(rid[6:])] = (parts[0], parts[1] if len(parts) > 1 else CLASSES[0])
        elif rid.startswith("ENORM_") or rid.startswith("EBOSS_"):
            enemies[rid] = parts[0]
    return heroes, names, enemies


def build():
    heroes, hero_names, enemies = hero_facts()
    pictures, borders, files = {}, {}, {}

    def put(file, canvas, names, border=None):
        files[file] = canvas
        for name in names:
            pictures[name] = file
        if border:
            borders[file] = border

    # Heroes: standing, stepping and fallen; every frame of their sprite sets names one of them.
    for library in sorted(os.listdir(os.path.join(CONTENT, "Assets", "SpriteLibraries"))):
        asset = load("Assets/SpriteLibraries/" + library)
        name = asset["name"]
        if name == "GapInfoIcon":
            for kind, cuts in asset["categories"].items():
                for i, sprite in enumerate(cuts):
                    put("icons/GapInfoIcon_%s_%d.png" % (kind, i), gap_info_icon_picture(kind, i), [sprite])
            continue
        if name.startswith("CHAMP_"):
            element, cls = heroes[int(name[6:])]
            frames = {"a": hero_picture(element, cls, "a"), "b": hero_picture(element, cls, "b"),
                      "down": hero_picture(element, cls, "down")}
        elif name.startswith("WING_"):
            frames = {"a": wing_picture(int(name[5:]), "a"), "b": wing_picture(int(name[5:]), "b")}
        else:
            look = ["bang", "question", "smile"][int(name[-3:]) % 3]
            frames = {}
            for f in ("a", "b"):
                c = Canvas(64, 64)
                c.figure([(union(box(32, 29, 28, 23, 10), polygon([(20, 48), (25, 61), (34, 48)])), 0xFFFFFF)])
                emblem(c, look, {"bang": 0xE8452C, "question": 0x3F6FB0, "smile": 0xF2B632}[look], 0.55 if f == "a" else 0.62)
                frames[f] = c
        used = {}
        for category, cuts in asset["categories"].items():
            for i, sprite in enumerate(cuts):
                frame = "down" if category == "Death" and "down" in frames else ("a" if i % 2 == 0 else "b")
                used.setdefault(frame, []).append(sprite)
        folder = "heroes" if name.startswith("CHAMP_") else "wings" if name.startswith("WING_") else "bubbles"
        for frame, sprites in used.items():
            put("%s/%s_%s.png" % (folder, name, frame), frames[frame], sprites)

    # Portraits: the hero's upper body on a tile of its element, under every name the game uses.
    icons = load("Assets/Sprites/Icons.json")["sprites"]
    portrait_names = {}
    for index, (element, cls) in heroes.items():
        portrait_names["HR_%03d" % index] = (element, cls)
        portrait_names["CHAMP_" + hero_names[index]] = (element, cls)
        portrait_names["CHAMP_%d" % index] = (element, cls)
    for index in sorted(heroes):
        names = ["HR_%03d" % index, "CHAMP_" + hero_names[index], "CHAMP_%d" % index]
        put("icons/HR_%03d.png" % index, icon_picture(names[0], portrait_names), names)
    for name in icons:
        if name not in pictures:
            put("icons/%s.png" % name, icon_picture(name, portrait_names), [name])
    # A screen that names a currency by its own name shows its reward icon.
    for number, (currency, _, _) in enumerate(CURRENCIES):
        pictures[currency] = pictures["MON_%03d" % number]

    # Animated bodies: the picture of their controller.
    skills = load("Databases/KelvaranSkill_DB.json")
    for animator in sorted(os.listdir(os.path.join(CONTENT, "Assets", "Animators"))):
        name = animator[:-5]
        if name.startswith("ENORM_"):
            put("enemies/%s.png" % name, enemy_picture(int(name[6:]), enemies.get(name)), [name])
        elif name.startswith("EBOSS_"):
            put("enemies/%s.png" % name, boss_picture(int(name[6:]), enemies.get(name)), [name])
        elif name.startswith("PROJE_"):
            pid = int(name[6:])
            explosion = int(skills[pid]["EXPLOSION_ID"]) if pid < len(skills) else 0
            put("bullets/%s.png" % name, projectile_picture(pid, element_of_explosion(explosion)), [name])
        elif name.startswith("EXPLO_"):
            xid = int(name[6:])
            put("explosions/%s.png" % name, explosion_picture(xid, element_of_explosion(xid)), [name])
        elif name == "TouchEffect":
            put("effects/TouchEffect.png", touch_effect_picture(), [name])
        elif name.startswith("SPEAKER_"):
            # A speaker of the dialogues: a hooded stranger in the colours of darkness, on the stage,
            # and beside his lines at the size the dialogue shows him.
            put("heroes/%s.png" % name, hero_picture(*SPEAKER_LOOK, "a"), [name])
            put("heroes/%s_Dialogue.png" % name, speaker_dialogue_picture(*SPEAKER_LOOK), [name + "_Dialogue"])
        elif name == "CHAMP_Main":
            # Every hero shares this controller; a body shows its own sprite set once it has one.
            element, cls = heroes[1]
            put("heroes/CHAMP_Main.png", hero_picture(element, cls, "a"), [name])

    # The offer scenarios' stages, one for each scenario's timeline.
    for scenario in sorted(os.listdir(os.path.join(CONTENT, "Assets", "Scenarios"))):
        number = int(scenario[len("Scenario_"):-len(".json")])
        put("effects/CP_Stage_%02d.png" % number, offer_scene_picture(number, stranger=False), ["CP_Stage_%02d" % number])

    for name in sorted(set(UI_SPRITES) | code_sprite_names()):
        if name in pictures:
            continue
        look, colour = UI_SPRITES.get(name) or look_by_name(name)
        canvas, border = ui_picture(look, colour)
        put("ui/%s.png" % name, canvas, [name], border)
    return pictures, borders, files


def main():
    pictures, borders, files = build()
    written = 0
    keep = set(files)
    for folder, _, names in os.walk(OUT):
        for n in names:
            rel = os.path.relpath(os.path.join(folder, n), OUT).replace(os.sep, "/")
            if n.endswith(".png") and rel not in keep:
                os.remove(os.path.join(folder, n))
    for file, canvas in sorted(files.items()):
        path = os.path.join(OUT, file)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        data = canvas.png()
        if not os.path.exists(path) or open(path, "rb").read() != data:
            with open(path, "wb") as f:
                f.write(data)
            written += 1
    manifest = {"pixelsPerUnit": PIXELS_PER_UNIT, "pictures": dict(sorted(pictures.items())),
                "borders": dict(sorted(borders.items()))}
    with open(os.path.join(OUT, "pictures.json"), "w", encoding="utf-8") as f:
        json.dump(manifest, f, indent=0, sort_keys=False)
        f.write("\n")
    size = sum(os.path.getsize(os.path.join(OUT, p)) for p in files)
    print("%d pictures for %d sprite names (%d written), %.0f KB, in %s" %
          (len(files), len(pictures), written, size / 1024.0, OUT))
    return 0


if __name__ == "__main__":
    sys.exit(main())
