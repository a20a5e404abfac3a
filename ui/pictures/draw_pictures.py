#!/usr/bin/env python3
"""Draws Tarvell's button pictures and program icon.

    python3 ui/pictures/draw_pictures.py           # rewrites ui/pictures/images/
    python3 ui/pictures/draw_pictures.py --check   # exit 1 if the committed images differ
    python3 ui/pictures/draw_pictures.py --out=DIR # draws into DIR instead

Only the Python standard library is used (zlib and struct write the PNG files),
so anyone can redraw the pictures. The build compiles the committed files in;
it never runs this script. After changing a drawing, run the script, look at the
pictures enlarged (convert -scale 800%) and commit the script and the images
together: the test suite runs --check.
"""

import math
import pathlib
import struct
import sys
import zlib

IMAGES = pathlib.Path(__file__).resolve().parent / "images"

# The classic 16-colour palette, in its usual order.
BLACK = (0, 0, 0)
MAROON = (128, 0, 0)
GREEN = (0, 128, 0)
OLIVE = (128, 128, 0)
NAVY = (0, 0, 128)
PURPLE = (128, 0, 128)
TEAL = (0, 128, 128)
SILVER = (192, 192, 192)
GREY = (128, 128, 128)
RED = (255, 0, 0)
LIME = (0, 255, 0)
YELLOW = (255, 255, 0)
BLUE = (0, 0, 255)
FUCHSIA = (255, 0, 255)
AQUA = (0, 255, 255)
WHITE = (255, 255, 255)
CLASSIC_16 = [BLACK, MAROON, GREEN, OLIVE, NAVY, PURPLE, TEAL, SILVER,
              GREY, RED, LIME, YELLOW, BLUE, FUCHSIA, AQUA, WHITE]


# ---------------------------------------------------------------- PNG files

def _chunk(kind, data):
    body = kind + data
    return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)


def _png(width, height, colour_type, depth, rows, extra_chunks=b""):
    header = struct.pack(">IIBBBBB", width, height, depth, colour_type, 0, 0, 0)
    raw = b"".join(b"\x00" + row for row in rows)
    return (b"\x89PNG\r\n\x1a\n" + _chunk(b"IHDR", header) + extra_chunks
            + _chunk(b"IDAT", zlib.compress(raw, 9)) + _chunk(b"IEND", b""))


def indexed_png(pixels, palette, transparent=None):
    """A 4-bit palette PNG; pixels are rows of palette colours (None = transparent)."""
    lookup = {colour: index for index, colour in enumerate(palette)}
    rows = []
    for row in pixels:
        indices = [lookup[transparent if c is None else c] for c in row]
        if len(indices) % 2:
            indices.append(0)
        rows.append(bytes((indices[i] << 4) | indices[i + 1] for i in range(0, len(indices), 2)))
    extra = _chunk(b"PLTE", b"".join(bytes(c) for c in palette))
    if transparent is not None:
        alphas = [0 if c == transparent else 255 for c in palette]
        extra += _chunk(b"tRNS", bytes(alphas[:lookup[transparent] + 1]))
    return _png(len(pixels[0]), len(pixels), 3, 4, rows, extra)


def rgba_png(pixels):
    """A 32-bit PNG; pixels are rows of (r, g, b, a)."""
    rows = [bytes(channel for pixel in row for channel in pixel) for row in pixels]
    return _png(len(pixels[0]), len(pixels), 6, 8, rows)


def decoded_png(data):
    """What a PNG holds, as comparable values: header, palette chunks, unfiltered rows."""
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError("not a PNG file")
    pos, chunks, idat = 8, {}, b""
    while pos < len(data):
        (length,) = struct.unpack(">I", data[pos:pos + 4])
        kind, body = data[pos + 4:pos + 8], data[pos + 8:pos + 8 + length]
        pos += 12 + length
        if kind == b"IDAT":
            idat += body
        elif kind != b"IEND":
            chunks[kind] = body
    width, height, depth, colour_type = struct.unpack(">IIBB", chunks[b"IHDR"][:10])
    channels = {0: 1, 2: 3, 3: 1, 4: 2, 6: 4}[colour_type]
    step = max(1, channels * depth // 8)
    stride = (width * channels * depth + 7) // 8
    raw, rows, previous = zlib.decompress(idat), [], bytearray(stride)
    for y in range(height):
        kind, line = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            left = line[i - step] if i >= step else 0
            up, up_left = previous[i], previous[i - step] if i >= step else 0
            if kind == 1:
                line[i] = (line[i] + left) & 0xFF
            elif kind == 2:
                line[i] = (line[i] + up) & 0xFF
            elif kind == 3:
                line[i] = (line[i] + (left + up) // 2) & 0xFF
            elif kind == 4:
                p = left + up - up_left
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - up_left)
                line[i] = (line[i] + (left if pa <= pb and pa <= pc else up if pb <= pc else up_left)) & 0xFF
        rows.append(bytes(line))
        previous = line
    return chunks[b"IHDR"], chunks.get(b"PLTE"), chunks.get(b"tRNS"), rows


# ------------------------------------------------------------- pixel grids

def grid(width, height, colour):
    return [[colour] * width for _ in range(height)]


def inside(width, height, x, y):
    return 0 <= x < width and 0 <= y < height


def from_art(art, colours):
    """A pixel grid from lines of characters, one character a pixel."""
    return [[colours[ch] for ch in line] for line in art]


def shape_mask(pixels, background):
    return [[c != background for c in row] for row in pixels]


def embossed(pixels, background):
    """The disabled look: the shape in grey, lit white from beneath at the lower right."""
    height, width = len(pixels), len(pixels[0])
    mask = shape_mask(pixels, background)
    out = grid(width, height, background)
    for y in range(height):
        for x in range(width):
            if mask[y][x]:
                out[y][x] = GREY
            elif inside(width, height, x - 1, y - 1) and mask[y - 1][x - 1]:
                out[y][x] = WHITE
    return out


def strip(*images):
    return [sum((image[y] for image in images), []) for y in range(len(images[0]))]


# --------------------------------------------------- the Add and Clear buttons

# Both glyphs are bands of 45-degree pixel diagonals, lit from the upper left:
# 'd' the body, 'l' its lit upper edge, 's' the shadow it casts toward the
# lower right, '.' the olive background.

def tick_shape(x, y):
    """A broad check mark: a short arm down to the point, a long arm up to the right."""
    outer = x - y >= -7 and x + y <= 22
    notch = x - y > -4 and x + y < 19
    ends = x + y >= 9 and x - y <= 12
    return outer and not notch and ends


def cross_shape(x, y):
    falling = -2 <= x - y <= 1 and 6 <= x + y <= 28
    rising = 16 <= x + y <= 19 and -12 <= x - y <= 10
    return falling or rising


def glyph_art(shape, size=18):
    def filled(x, y):
        return 0 <= x < size and 0 <= y < size and shape(x, y)

    rows = []
    for y in range(size):
        row = ""
        for x in range(size):
            if filled(x, y):
                row += "d" if filled(x, y - 1) else "l"
            elif filled(x - 1, y - 1) and (filled(x - 1, y) or filled(x, y - 1)):
                row += "s"
            else:
                row += "."
        rows.append(row)
    return rows


TICK = glyph_art(tick_shape)
CROSS = glyph_art(cross_shape)


def glyph_strip(art, body, lit, shadow):
    normal = from_art(art, {".": OLIVE, "d": body, "l": lit, "s": shadow})
    body_only = from_art(art, {".": OLIVE, "d": body, "l": lit, "s": OLIVE})
    return strip(normal, embossed(body_only, OLIVE))


def add_button():
    return glyph_strip(TICK, GREEN, LIME, NAVY)


def clear_button():
    return glyph_strip(CROSS, MAROON, RED, GREY)


# ------------------------------------------------------- the Close button

FACE = (192, 192, 192)
EDGE_DARK = (128, 128, 128)
SLATE = (47, 79, 79)
ARROW = (0, 255, 255)
ARROW_SHADE = (0, 100, 0)
DOOR = (198, 104, 36)
DOOR_DARK = (150, 72, 20)
DOOR_EDGE = (250, 222, 170)
HANDLE = (56, 32, 16)
FLOOR_LIGHT = (176, 176, 176)
FLOOR_DARK = (104, 104, 104)


def exit_sign_art():
    """The exit sign as one character a pixel, built from its parts back to front."""
    art = [["."] * 32 for _ in range(32)]

    def put(x, y, ch):
        art[y][x] = ch

    for y in range(27, 31):  # the floor, widening toward the viewer
        for x in range(9 - 2 * (y - 27), 31):
            put(x, y, "F" if (x // 2 + y) % 2 else "f")
    for y in range(5, 27):  # the door opening
        for x in range(10, 23):
            put(x, y, "k" if y in (5, 26) or x in (10, 22) else "s")
    for x in range(22, 30):  # the door, swung open toward the viewer
        top = round(5 - (x - 22) * 2 / 7)
        bottom = round(26 + (x - 22) * 3 / 7)
        for y in range(top, bottom + 1):
            edge = y in (top, bottom) or x in (22, 29)
            put(x, y, "k" if edge else "p" if x == 28 else "d" if x == 23 else "b")
    put(26, 15, "h")
    put(26, 16, "h")
    for x in range(2, 16):  # the arrow: shaft, then head
        half = 2 if x < 9 else 15 - x
        for y in range(15 - half, 15 + half + 1):
            outline = abs(y - 15) == half or x == 2 or (x == 9 and abs(y - 15) > 1)
            shaded = y == 15 + half - 1 and half > 1
            put(x, y, "k" if outline else "g" if shaded else "a")
    for i in range(32):  # the raised edge; the dark lines win at the corners
        put(i, 0, "w")
        put(0, i, "w")
    for i in range(32):
        put(i, 31, "e")
        put(31, i, "e")
    return ["".join(row) for row in art]


EXIT_SIGN = exit_sign_art()


def close_button():
    colours = {".": FACE, "w": WHITE, "e": EDGE_DARK, "k": BLACK, "s": SLATE,
               "a": ARROW, "g": ARROW_SHADE, "b": DOOR, "d": DOOR_DARK,
               "p": DOOR_EDGE, "h": HANDLE, "f": FLOOR_DARK, "F": FLOOR_LIGHT}
    return [[colour + (255,) for colour in row] for row in from_art(EXIT_SIGN, colours)]


# ----------------------------------------------------------- the program icon
#
# The icon is described once, in a 48-unit square, as filled circles,
# rectangles and round-ended strokes; each size samples it with 4x4 samples per
# pixel, and the scalable version writes the same shapes as SVG.

FACE_LIGHT = (246, 246, 246)
FACE_DARK = (166, 166, 174)
FACE_RIM = (96, 96, 104)
MARK = (40, 40, 48)
EMBLEM = (214, 24, 24)
EMBLEM_EDGE = (128, 8, 8)
DOT = (255, 224, 0)
INK = (16, 16, 16)
INK_SHADE = (200, 40, 40)

FACE_CENTRE = (24.0, 18.0)
FACE_RADIUS = 17.0
RIM_WIDTH = 1.5
MARK_LENGTH = 4.5
MARK_WIDTH = 2.0
MARK_INSET = 2.5
DOT_RADIUS = 2.0
ARM_BASE_WIDTH = 3.6
ARM_TIP_WIDTH = 1.8
ARM_EDGE = 0.6


def clock_marks():
    """The (left, top, right, bottom) of the 12, 3, 6 and 9 o'clock marks."""
    cx, cy = FACE_CENTRE
    outer = FACE_RADIUS - MARK_INSET
    inner = outer - MARK_LENGTH
    half = MARK_WIDTH / 2
    return [(cx - half, cy - outer, cx + half, cy - inner), (cx + inner, cy - half, cx + outer, cy + half),
            (cx - half, cy + inner, cx + half, cy + outer), (cx - outer, cy - half, cx - inner, cy + half)]


def emblem_arms():
    """Three strokes curling out of the centre, a third of a turn apart, each
    as points with the stroke's width there."""
    arms = []
    for k in range(3):
        start = -math.pi / 2 + k * 2 * math.pi / 3
        points = []
        for i in range(13):
            t = i / 12
            radius, angle = 1.0 + 8.0 * t, start + 2.0 * t * t
            width = ARM_BASE_WIDTH + (ARM_TIP_WIDTH - ARM_BASE_WIDTH) * t
            points.append((FACE_CENTRE[0] + radius * math.cos(angle),
                           FACE_CENTRE[1] + radius * math.sin(angle), width))
        arms.append(points)
    return arms


def _arm_depth(px, py, arm):
    """How far inside a tapering stroke a point lies (negative: outside)."""
    best = -1e9
    for (ax, ay, aw), (bx, by, bw) in zip(arm, arm[1:]):
        dx, dy = bx - ax, by - ay
        t = max(0.0, min(1.0, ((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy)))
        depth = (aw + (bw - aw) * t) / 2 - math.hypot(px - ax - t * dx, py - ay - t * dy)
        best = max(best, depth)
    return best


# Hand lettering: each letter is a list of strokes in an em of height 1
# (baseline 0, x-height 0.5, ascender 1), with its advance width. The SVG and
# the large sizes draw these strokes; the 32-pixel icon has its own pixels.
LETTERS = {
    "T": (0.58, [[(-0.02, 0.92), (0.2, 0.98), (0.45, 0.99), (0.66, 1.02)],
                 [(0.33, 0.99), (0.3, 0.5), (0.25, 0.1), (0.16, 0.0)]]),
    "a": (0.5, [[(0.38, 0.4), (0.22, 0.5), (0.06, 0.38), (0.03, 0.14), (0.15, 0.0),
                 (0.3, 0.1), (0.38, 0.4), (0.36, 0.1), (0.44, 0.0), (0.52, 0.08)]]),
    "r": (0.38, [[(0.02, 0.48), (0.04, 0.0)], [(0.03, 0.28), (0.12, 0.47), (0.3, 0.5), (0.38, 0.42)]]),
    "v": (0.44, [[(0.0, 0.5), (0.16, 0.0), (0.32, 0.48), (0.42, 0.54)]]),
    "e": (0.44, [[(0.03, 0.22), (0.3, 0.3), (0.28, 0.48), (0.12, 0.5), (0.02, 0.3),
                  (0.08, 0.04), (0.26, 0.0), (0.4, 0.08)]]),
    "l": (0.24, [[(0.04, 0.1), (0.06, 0.7), (0.14, 1.0), (0.2, 0.82), (0.06, 0.2), (0.1, 0.0), (0.24, 0.06)]]),
}
LETTERING = "Tarvell"
LETTER_SPACING = 0.06
LETTER_SLANT = 0.18
LETTER_EM = 10.5
LETTER_BASELINE = 46.5
INK_WIDTH = 2.0
SHADE_OFFSET = (1.0, 1.0)

# The lettering of the 32-pixel icon, one character a pixel ('#' ink), its
# top row on the icon's row 24.
LETTERING_32 = [
    ".#####....................#..#..",
    "...#......................#..#..",
    "...#......................#..#..",
    "..#...###.#.##.#...#.##..#..#...",
    "..#..#..#.##...#...#####.#..#...",
    "..#..#..#.#.....#.#.#....#..#...",
    ".#....###.#......#...###..#..#..",
]


def lettering_strokes():
    advance = sum(LETTERS[ch][0] for ch in LETTERING) + LETTER_SPACING * (len(LETTERING) - 1)
    x = 24.0 - (advance + LETTER_SLANT) * LETTER_EM / 2
    strokes = []
    for ch in LETTERING:
        width, letter = LETTERS[ch]
        for stroke in letter:
            strokes.append([(x + (px + LETTER_SLANT * py) * LETTER_EM, LETTER_BASELINE - py * LETTER_EM)
                            for px, py in stroke])
        x += (width + LETTER_SPACING) * LETTER_EM
    return strokes


def _segment_distance(px, py, a, b):
    ax, ay = a
    dx, dy = b[0] - ax, b[1] - ay
    length2 = dx * dx + dy * dy
    t = 0.0 if length2 == 0 else max(0.0, min(1.0, ((px - ax) * dx + (py - ay) * dy) / length2))
    return math.hypot(px - ax - t * dx, py - ay - t * dy)


def _stroke_distance(px, py, stroke):
    return min(_segment_distance(px, py, stroke[i], stroke[i + 1]) for i in range(len(stroke) - 1))


def _mix(a, b, t):
    return tuple(round(a[i] + (b[i] - a[i]) * t) for i in range(3))


class IconScene:
    """The icon at one size: colours at points of the 48-unit square."""

    def __init__(self, size, full_colour, with_lettering):
        unit = 48.0 / size
        # the marks sit on whole pixels, so that they stay crisp at every size
        self.marks = [tuple(round(v / unit) * unit for v in mark) for mark in clock_marks()]
        self.arms = emblem_arms()
        self.letters = lettering_strokes() if with_lettering else []
        # nothing is drawn beyond these, which spares most distance tests
        self.letters_top = min((y for s in self.letters for _, y in s), default=48.0) - INK_WIDTH
        self.arms_reach = max(math.hypot(x - FACE_CENTRE[0], y - FACE_CENTRE[1]) + w
                              for arm in self.arms for x, y, w in arm)
        self.full_colour = full_colour

    def colour_at(self, x, y):
        """The colour at a point, or None where the icon is transparent."""
        if self.letters and y >= self.letters_top:
            if min(_stroke_distance(x, y, s) for s in self.letters) <= INK_WIDTH / 2:
                return INK
            if self.full_colour:
                sx, sy = x - SHADE_OFFSET[0], y - SHADE_OFFSET[1]
                if min(_stroke_distance(sx, sy, s) for s in self.letters) <= INK_WIDTH / 2:
                    return INK_SHADE
        cx, cy = FACE_CENTRE
        distance = math.hypot(x - cx, y - cy)
        if distance > FACE_RADIUS:
            return None
        if distance <= DOT_RADIUS:
            return DOT
        depth = max(_arm_depth(x, y, arm) for arm in self.arms) if distance <= self.arms_reach else -1.0
        if depth >= 0:
            return EMBLEM if depth >= ARM_EDGE else EMBLEM_EDGE
        for left, top, right, bottom in self.marks:
            if left <= x <= right and top <= y <= bottom:
                return MARK
        if distance > FACE_RADIUS - RIM_WIDTH:
            return FACE_RIM
        # light falls from the upper left
        light = ((x - cx) + (y - cy)) / (2.4 * FACE_RADIUS) + 0.5
        if not self.full_colour:  # a lit crescent along the upper-left rim
            crescent = math.hypot(x - cx - 0.3 * FACE_RADIUS, y - cy - 0.3 * FACE_RADIUS) > 1.12 * FACE_RADIUS
            return WHITE if crescent else SILVER
        return _mix(FACE_LIGHT, FACE_DARK, max(0.0, min(1.0, light)))


def _pixel_lettering(rows, top, size, shaded):
    """The hand-set lettering as (x, y, colour) pixels, with its red shade when shaded."""
    ink = {(x, top + y) for y, row in enumerate(rows) for x, ch in enumerate(row) if ch == "#"}
    pixels = [(x, y, INK) for x, y in ink]
    if shaded:
        pixels += [(x + 1, y + 1, INK_SHADE) for x, y in ink
                   if (x + 1, y + 1) not in ink and x + 1 < size and y + 1 < size]
    return pixels


def _average(colours):
    """Antialiasing: the mean colour of the covered samples, the coverage as alpha."""
    covered = [c for c in colours if c is not None]
    if not covered:
        return (0, 0, 0, 0)
    mean = tuple(round(sum(c[i] for c in covered) / len(covered)) for i in range(3))
    return mean + (round(255 * len(covered) / len(colours)),)


def _majority(colours):
    """Hard edges: the colour most of the samples have (None for transparent)."""
    return max(set(colours), key=lambda c: (colours.count(c), c is not None, c or ()))


def _sampled(scene, size, combine, samples=4):
    unit = 48.0 / size
    return [[combine([scene.colour_at((px + (sx + 0.5) / samples) * unit, (py + (sy + 0.5) / samples) * unit)
                      for sy in range(samples) for sx in range(samples)])
             for px in range(size)]
            for py in range(size)]


def icon_pixels(size):
    """The full-colour look: antialiased, real alpha, lettering shaded red."""
    hand_set = size == 32
    rows = _sampled(IconScene(size, full_colour=True, with_lettering=not hand_set), size, _average)
    if hand_set:
        for x, y, colour in _pixel_lettering(LETTERING_32, 24, size, True):
            rows[y][x] = colour + (255,)
    return rows


def _nearest_classic(colour):
    # olive marks the transparent pixels of the 16-colour files
    return min((c for c in CLASSIC_16 if c != OLIVE), key=lambda c: sum((c[i] - colour[i]) ** 2 for i in range(3)))


def icon_pixels_16(size):
    """The 16-colour look: hard edges, classic colours, plain black lettering."""
    hand_set = size == 32
    rows = _sampled(IconScene(size, full_colour=False, with_lettering=not hand_set), size, _majority)
    rows = [[None if c is None else _nearest_classic(c) for c in row] for row in rows]
    if hand_set:
        for x, y, colour in _pixel_lettering(LETTERING_32, 24, size, False):
            rows[y][x] = _nearest_classic(colour)
    return rows


def _svg_colour(colour):
    return "#%02x%02x%02x" % colour


def _arm_outline(arm, inset):
    """The outline of a tapering stroke, its sides offset from the middle line."""
    left, right = [], []
    for i, (x, y, width) in enumerate(arm):
        (ax, ay, _), (bx, by, _) = arm[max(0, i - 1)], arm[min(len(arm) - 1, i + 1)]
        length = math.hypot(bx - ax, by - ay)
        nx, ny = -(by - ay) / length, (bx - ax) / length
        half = width / 2 - inset - 0.25
        left.append((x + nx * half, y + ny * half))
        right.append((x - nx * half, y - ny * half))
    return left + right[::-1]


def _svg_path(stroke):
    return "M" + " L".join("%.2f %.2f" % point for point in stroke)


def icon_svg():
    cx, cy = FACE_CENTRE
    lines = [
        '<?xml version="1.0" encoding="UTF-8"?>',
        '<svg xmlns="http://www.w3.org/2000/svg" width="48" height="48" viewBox="0 0 48 48">',
        '  <defs>',
        '    <linearGradient id="face" gradientUnits="userSpaceOnUse" x1="%.2f" y1="%.2f" x2="%.2f" y2="%.2f">' % (
            cx - 0.6 * FACE_RADIUS, cy - 0.6 * FACE_RADIUS, cx + 0.6 * FACE_RADIUS, cy + 0.6 * FACE_RADIUS),
        '      <stop offset="0" stop-color="%s"/>' % _svg_colour(FACE_LIGHT),
        '      <stop offset="1" stop-color="%s"/>' % _svg_colour(FACE_DARK),
        '    </linearGradient>',
        '  </defs>',
        '  <circle cx="%.2f" cy="%.2f" r="%.2f" fill="%s"/>' % (cx, cy, FACE_RADIUS - RIM_WIDTH / 2, _svg_colour(FACE_RIM)),
        '  <circle cx="%.2f" cy="%.2f" r="%.2f" fill="url(#face)"/>' % (cx, cy, FACE_RADIUS - RIM_WIDTH),
        '  <circle cx="%.2f" cy="%.2f" r="%.2f" fill="none" stroke="%s" stroke-width="%.2f"/>' % (
            cx, cy, FACE_RADIUS - RIM_WIDTH / 2, _svg_colour(FACE_RIM), RIM_WIDTH),
    ]
    for left, top, right, bottom in clock_marks():
        lines.append('  <rect x="%.2f" y="%.2f" width="%.2f" height="%.2f" fill="%s"/>' % (
            left, top, right - left, bottom - top, _svg_colour(MARK)))
    stroke_style = 'fill="none" stroke-linecap="round" stroke-linejoin="round"'
    for arm in emblem_arms():
        for colour, inset in ((EMBLEM_EDGE, 0.0), (EMBLEM, ARM_EDGE)):
            lines.append('  <path d="%s Z" fill="%s" stroke="%s" stroke-width="%.2f" stroke-linejoin="round"/>' % (
                _svg_path(_arm_outline(arm, inset)), _svg_colour(colour), _svg_colour(colour), 0.5))
    lines.append('  <circle cx="%.2f" cy="%.2f" r="%.2f" fill="%s"/>' % (cx, cy, DOT_RADIUS, _svg_colour(DOT)))
    for colour, offset in ((INK_SHADE, SHADE_OFFSET), (INK, (0.0, 0.0))):
        lines.append('  <g %s stroke="%s" stroke-width="%.2f" transform="translate(%.2f %.2f)">' % (
            stroke_style, _svg_colour(colour), INK_WIDTH, offset[0], offset[1]))
        for stroke in lettering_strokes():
            lines.append('    <path d="%s"/>' % _svg_path(stroke))
        lines.append('  </g>')
    lines.append('</svg>')
    return ("\n".join(lines) + "\n").encode("utf-8")


# ------------------------------------------------------------------ files

def _icon_16_png(size):
    return indexed_png(icon_pixels_16(size), CLASSIC_16, transparent=OLIVE)


def pictures():
    return {
        "btnAdicionar.png": lambda: indexed_png(add_button(), CLASSIC_16),
        "btnLimpar.png": lambda: indexed_png(clear_button(), CLASSIC_16),
        "BitBtn1.png": lambda: rgba_png(close_button()),
        "tarvell-32.png": lambda: rgba_png(icon_pixels(32)),
        "tarvell-48.png": lambda: rgba_png(icon_pixels(48)),
        "tarvell-32-16c.png": lambda: _icon_16_png(32),
        "tarvell-48-16c.png": lambda: _icon_16_png(48),
        "tarvell.svg": icon_svg,
    }


def _same(name, drawn, stored):
    if name.endswith(".png"):
        return decoded_png(drawn) == decoded_png(stored)
    return drawn == stored


def main(argv):
    check = "--check" in argv[1:]
    folder = IMAGES
    for arg in argv[1:]:
        if arg.startswith("--out="):
            folder = pathlib.Path(arg[len("--out="):])
    differing = []
    for name, draw in pictures().items():
        drawn, path = draw(), folder / name
        if check:
            if not path.exists() or not _same(name, drawn, path.read_bytes()):
                differing.append(name)
        else:
            folder.mkdir(parents=True, exist_ok=True)
            path.write_bytes(drawn)
    if differing:
        print("not as drawn by %s: %s" % (pathlib.Path(argv[0]).name, ", ".join(differing)))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
