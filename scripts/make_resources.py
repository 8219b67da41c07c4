#!/usr/bin/env python3
"""Makes the program's pictures and sounds in resources/, named by resource ID.

    168.png  white piece (32 x 32, transparent outside the disc)
    169.png  black piece (32 x 32, transparent outside the disc)
    170.png  board background (500 x 400, opaque dark wood, with a pale
             plaque behind the blue message line)
    174.wav  game start      170.wav  flip
    172.wav  pass            168.wav  game end

Standard library only, and deterministic: the only "noise" comes from a fixed
integer hash and a fixed-seed generator, so running the script again gives
the same bytes.

Usage: python3 scripts/make_resources.py [output folder]
"""

import math
import os
import struct
import sys
import wave
import zlib

SAMPLE_RATE = 44100


# ---------------------------------------------------------------- pictures

def write_png(path, width, height, pixels):
    """Writes 8-bit RGBA; `pixels` is a bytes-like object of width*height*4."""
    stride = width * 4
    raw = bytearray()
    for y in range(height):
        raw.append(0)  # filter type None: zlib alone keeps these files small
        raw += pixels[y * stride:(y + 1) * stride]

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    png = (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header)
           + chunk(b"IDAT", zlib.compress(bytes(raw), 9)) + chunk(b"IEND", b""))
    with open(path, "wb") as out:
        out.write(png)


def clamp_byte(value):
    return max(0, min(255, int(round(value))))


def mix(a, b, t):
    return tuple(x + (y - x) * t for x, y in zip(a, b))


PIECE_SIZE = 32
PIECE_RADIUS = 14.0
SUPERSAMPLES = 4  # per axis; the edge alpha is the covered fraction of 16 samples


def piece_pixels(shade):
    """A centred disc; `shade(dx, dy)` gives the RGB colour at an offset from
    the centre in units of the radius (dx, dy in -1..1)."""
    centre = PIECE_SIZE / 2.0
    pixels = bytearray(PIECE_SIZE * PIECE_SIZE * 4)
    step = 1.0 / SUPERSAMPLES
    for y in range(PIECE_SIZE):
        for x in range(PIECE_SIZE):
            covered = 0
            colour = [0.0, 0.0, 0.0]
            for sy in range(SUPERSAMPLES):
                for sx in range(SUPERSAMPLES):
                    dx = (x + (sx + 0.5) * step - centre) / PIECE_RADIUS
                    dy = (y + (sy + 0.5) * step - centre) / PIECE_RADIUS
                    if dx * dx + dy * dy <= 1.0:
                        covered += 1
                        for i, c in enumerate(shade(dx, dy)):
                            colour[i] += c
            offset = (y * PIECE_SIZE + x) * 4
            if covered:
                pixels[offset:offset + 3] = bytes(clamp_byte(c / covered) for c in colour)
                pixels[offset + 3] = clamp_byte(255.0 * covered / SUPERSAMPLES ** 2)
    return pixels


def dome_light(dx, dy):
    """Diffuse light on a flattened dome lit from the upper left: 1 facing the
    light, lower towards the far rim. The flattening keeps the face of the
    piece nearly even, so the shading stays subtle."""
    r2 = dx * dx + dy * dy
    nx, ny = dx * 0.55, dy * 0.55
    nz = math.sqrt(max(0.0, 1.0 - r2 * 0.3025))
    lx, ly, lz = -0.40, -0.45, 0.80
    norm = math.sqrt(lx * lx + ly * ly + lz * lz)
    return max(0.0, (nx * lx + ny * ly + nz * lz) / norm)


def rim_weight(dx, dy, start=0.78):
    """0 inside `start` of the radius, rising smoothly to 1 at the edge."""
    r = math.sqrt(dx * dx + dy * dy)
    if r <= start:
        return 0.0
    t = min(1.0, (r - start) / (1.0 - start))
    return t * t * (3.0 - 2.0 * t)


def white_shade(dx, dy):
    light = dome_light(dx, dy)
    face = mix((200.0, 200.0, 204.0), (252.0, 252.0, 250.0), min(1.0, light / 0.95))
    return mix(face, (150.0, 150.0, 158.0), 0.75 * rim_weight(dx, dy))


def black_shade(dx, dy):
    light = dome_light(dx, dy)
    face = mix((10.0, 10.0, 12.0), (34.0, 34.0, 38.0), min(1.0, light / 0.95))
    # A small soft glint well away from the centre, so the piece reads as
    # black at a glance.
    gx, gy = dx + 0.42, dy + 0.42
    glint = math.exp(-(gx * gx + gy * gy) / (2.0 * 0.17 ** 2))
    face = mix(face, (120.0, 120.0, 128.0), 0.75 * glint)
    return mix(face, (58.0, 58.0, 64.0), 0.55 * rim_weight(dx, dy, 0.84))


def hash_noise(x, y, seed):
    """A fixed integer hash of (x, y) mapped to 0..1."""
    h = (x * 374761393 + y * 668265263 + seed * 2147483647) & 0xFFFFFFFF
    h = ((h ^ (h >> 13)) * 1274126177) & 0xFFFFFFFF
    return ((h ^ (h >> 16)) & 0xFFFF) / 65535.0


BACK_WIDTH, BACK_HEIGHT = 500, 400
PLANK_HEIGHT = 50


def background_pixels():
    """Dark walnut planks running across the board area, dark enough that
    the white panel text and the light blue square labels stay readable."""
    pixels = bytearray(BACK_WIDTH * BACK_HEIGHT * 4)
    dark = (38.0, 24.0, 15.0)
    span = (82.0 - 38.0, 54.0 - 24.0, 34.0 - 15.0)
    seam = (20.0, 12.0, 8.0)
    worn = (110.0, 76.0, 50.0)
    cx, cy = BACK_WIDTH / 2.0, BACK_HEIGHT / 2.0
    # A soft vignette frames the play area; it is separable, so its x part
    # is worked out once.
    vignette_x = [((x - cx) / cx) ** 2 for x in range(BACK_WIDTH)]
    # Fine flecks: a tile of hashed noise, too faint for its repeat to show.
    flecks = [0.07 * (hash_noise(i & 63, i >> 6, 3) - 0.5) for i in range(64 * 64)]
    # The grain is a function of the distance across the plank after the
    # bend; it is tabulated in eighths of a pixel, so each pixel costs a
    # look-up instead of a few sines.
    steps = 8
    lowest = -20.0
    table_size = int((PLANK_HEIGHT - 2 * lowest) * steps)
    wobble = grain = rings = []
    for y in range(BACK_HEIGHT):
        plank = y // PLANK_HEIGHT
        in_plank = y - plank * PLANK_HEIGHT
        if in_plank == 0:
            phase = plank * 1.7
            # The grain lines of one plank bend the same way all down it.
            wobble = [9.0 * math.sin(x * 0.0065 + phase)
                      + 1.6 * math.sin(x * 0.023 + phase * 2.3)
                      + 0.4 * math.sin(x * 0.071 + phase * 0.7) for x in range(BACK_WIDTH)]
            # Fibres: thin streaks that follow the bend of the grain.
            fibres = [hash_noise(plank, i, 7) - 0.5 for i in range(int(table_size / steps * 2) + 2)]
            grain = []
            rings = []
            for i in range(table_size):
                along = lowest + i / steps
                g = math.sin(along * 0.42 + 1.3 * math.sin(along * 0.11) + phase)
                grain.append(0.16 * g * abs(g) + 0.14 * fibres[int((along - lowest) * 2.0)])
                rings.append(0.33 + 0.125 + 0.125 * math.sin(along * 0.13 + phase * 3.1))
        # Planks are laid end to end; the joint between two lengths sits at
        # a different x on each row of planks.
        joint = (137 + plank * 211) % BACK_WIDTH
        edge = in_plank == 0 or in_plank == PLANK_HEIGHT - 1
        vignette_y = ((y - cy) / cy) ** 2
        fleck_row = (y & 63) << 6
        row = y * BACK_WIDTH * 4
        for x in range(BACK_WIDTH):
            w = wobble[x]
            t = (grain[int((in_plank + w - lowest) * steps)]
                 + rings[int((in_plank + w * 1.6 - lowest) * steps)]
                 + flecks[fleck_row | (x & 63)])
            t = 0.0 if t < 0.0 else 1.0 if t > 1.0 else t
            light = 1.0 - 0.11 * (vignette_x[x] + vignette_y)
            r = (dark[0] + span[0] * t) * light
            g = (dark[1] + span[1] * t) * light
            b = (dark[2] + span[2] * t) * light
            if edge or x == joint:
                r, g, b = 0.2 * r + 0.8 * seam[0], 0.2 * g + 0.8 * seam[1], 0.2 * b + 0.8 * seam[2]
            elif in_plank == 1:  # the top edge of each plank is worn lighter
                r, g, b = 0.75 * r + 0.25 * worn[0], 0.75 * g + 0.25 * worn[1], 0.75 * b + 0.25 * worn[2]
            offset = row + x * 4
            pixels[offset] = int(r + 0.5)
            pixels[offset + 1] = int(g + 0.5)
            pixels[offset + 2] = int(b + 0.5)
            pixels[offset + 3] = 255
    draw_plaque(pixels)
    draw_panel_inset(pixels)
    return pixels


def rounded_rect_coverage(px, py, left, top, right, bottom, radius):
    """How much of pixel (px, py) lies inside the rounded rectangle whose
    edges are at left..right, top..bottom; the corners are anti-aliased."""
    x, y = px + 0.5, py + 0.5
    if left + radius <= x <= right - radius:
        return 1.0 if top + 1 <= y <= bottom - 1 else min(1.0, max(0.0, min(y - top, bottom - y) + 0.5))
    cx = min(max(x, left + radius), right - radius)
    cy = min(max(y, top + radius), bottom - radius)
    distance = math.hypot(x - cx, y - cy)
    return min(1.0, max(0.0, radius - distance + 0.5))


def blend_pixel(pixels, x, y, colour, amount):
    offset = (y * BACK_WIDTH + x) * 4
    r, g, b = pixels[offset:offset + 3]
    pixels[offset] = int(r + (colour[0] - r) * amount + 0.5)
    pixels[offset + 1] = int(g + (colour[1] - g) * amount + 0.5)
    pixels[offset + 2] = int(b + (colour[2] - b) * amount + 0.5)


# The message line is drawn in pure blue, which is lost on dark wood: it
# sits on a pale parchment plaque instead. Its text area is x 15..352,
# y 13..34; the plaque is a few pixels larger all round.
PLAQUE = (10, 8, 358, 40)


def draw_plaque(pixels):
    left, top, right, bottom = PLAQUE
    height = bottom - top
    for y in range(top - 2, bottom + 3):
        for x in range(left - 2, right + 3):
            # A soft shadow below and to the right lifts the plaque off the wood.
            shadow = rounded_rect_coverage(x - 1, y - 2, left, top, right, bottom, 5.0)
            if shadow:
                blend_pixel(pixels, x, y, (8.0, 5.0, 3.0), 0.55 * shadow)
            outer = rounded_rect_coverage(x, y, left, top, right, bottom, 5.0)
            if not outer:
                continue
            inner = rounded_rect_coverage(x, y, left + 1, top + 1, right - 1, bottom - 1, 4.0)
            t = (y + 0.5 - top) / height
            paper = mix((236.0, 226.0, 198.0), (212.0, 198.0, 164.0), t)
            paper = mix(paper, (180.0, 164.0, 128.0), 0.18 * hash_noise(x, y, 11))
            if y == top + 1:
                paper = mix(paper, (250.0, 244.0, 226.0), 0.6)  # top bevel catches the light
            colour = mix((96.0, 70.0, 40.0), paper, inner)  # thin bronze frame
            blend_pixel(pixels, x, y, colour, outer)


# The information panel (white text, x 371..479, y 115..265) sits in a
# slightly darker recess so that its block of text reads as one panel.
PANEL = (364, 108, 487, 273)


def draw_panel_inset(pixels):
    left, top, right, bottom = PANEL
    for y in range(top, bottom):
        for x in range(left, right):
            cover = rounded_rect_coverage(x, y, left, top, right, bottom, 6.0)
            if not cover:
                continue
            inner = rounded_rect_coverage(x, y, left + 1, top + 1, right - 1, bottom - 1, 5.0)
            blend_pixel(pixels, x, y, (14.0, 9.0, 6.0), cover * (0.55 - 0.2 * inner))
            if y == bottom - 1 or x == right - 1:
                blend_pixel(pixels, x, y, (120.0, 86.0, 58.0), 0.35 * cover)  # lit lower lip


# ------------------------------------------------------------------ sounds

def frequency(note):
    """Equal-tempered frequency of a MIDI note number (69 = A4 = 440 Hz)."""
    return 440.0 * 2.0 ** ((note - 69) / 12.0)


def add_tone(buffer, start, length, freq, amplitude, decay, partials=((1, 1.0),),
             attack=0.004, release=0.012):
    """Adds a decaying tone into `buffer` (floats); times are in seconds.
    The tone swells in over `attack` and is tapered to silence over its last
    `release`, so a note cut short by the next one does not click."""
    first = int(start * SAMPLE_RATE)
    count = min(int(length * SAMPLE_RATE), len(buffer) - first)
    attack_samples = max(1, int(attack * SAMPLE_RATE))
    release_samples = max(1, min(int(release * SAMPLE_RATE), count))
    for i in range(count):
        n = first + i
        t = i / SAMPLE_RATE
        envelope = math.exp(-t / decay) * min(1.0, i / attack_samples)
        left = count - 1 - i
        if left < release_samples:
            envelope *= 0.5 - 0.5 * math.cos(math.pi * left / release_samples)
        value = 0.0
        for multiple, weight in partials:
            value += weight * math.sin(2.0 * math.pi * freq * multiple * t)
        buffer[n] += amplitude * envelope * value


def write_wav(path, buffer, fade=0.005):
    """Writes 16-bit mono PCM with a short raised-cosine fade at both ends
    so that playback starts and stops without a click."""
    count = len(buffer)
    fade_samples = max(1, min(int(fade * SAMPLE_RATE), count // 2))
    shaped = list(buffer)
    for n in range(fade_samples):
        gain = 0.5 - 0.5 * math.cos(math.pi * n / fade_samples)
        shaped[n] *= gain
        shaped[count - 1 - n] *= gain
    samples = [max(-32767, min(32767, round(value * 32767.0))) for value in shaped]
    with wave.open(path, "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(SAMPLE_RATE)
        out.writeframes(struct.pack("<%dh" % count, *samples))


def silence(seconds):
    return [0.0] * int(seconds * SAMPLE_RATE)


CHIME = ((1, 1.0), (2, 0.35), (3, 0.12), (4.2, 0.05))
SOFT = ((1, 1.0), (2, 0.18))


def game_start_sound():
    """A rising chime, G5 then C6."""
    buffer = silence(0.35)
    add_tone(buffer, 0.00, 0.35, frequency(79), 0.30, 0.10, CHIME)
    add_tone(buffer, 0.11, 0.24, frequency(84), 0.34, 0.11, CHIME)
    return buffer


def flip_sound():
    """A short wooden tock: two inharmonic modes that die away fast, with a
    tap of noise at the strike."""
    buffer = silence(0.08)
    add_tone(buffer, 0.0, 0.08, 820.0, 0.45, 0.014, ((1, 1.0), (2.31, 0.45), (3.9, 0.15)), attack=0.0008)
    add_tone(buffer, 0.0, 0.08, 240.0, 0.25, 0.020, ((1, 1.0),), attack=0.0008)
    state = 12345
    for n in range(int(0.004 * SAMPLE_RATE)):
        state = (state * 1103515245 + 12345) & 0x7FFFFFFF
        buffer[n] += 0.18 * (state / 0x3FFFFFFF - 1.0) * (1.0 - n / (0.004 * SAMPLE_RATE))
    return buffer


def pass_sound():
    """A soft falling fourth, A3 then E3."""
    buffer = silence(0.30)
    add_tone(buffer, 0.00, 0.16, frequency(57), 0.40, 0.09, SOFT, attack=0.012)
    add_tone(buffer, 0.14, 0.16, frequency(52), 0.42, 0.09, SOFT, attack=0.012)
    return buffer


def game_end_sound():
    """A closing cadence: E5, D5, then C5 held over a low C and G."""
    buffer = silence(0.60)
    add_tone(buffer, 0.00, 0.16, frequency(76), 0.28, 0.10, CHIME)
    add_tone(buffer, 0.15, 0.16, frequency(74), 0.28, 0.10, CHIME)
    add_tone(buffer, 0.30, 0.30, frequency(72), 0.30, 0.14, CHIME)
    add_tone(buffer, 0.30, 0.30, frequency(67), 0.14, 0.14, SOFT)
    add_tone(buffer, 0.30, 0.30, frequency(60), 0.14, 0.14, SOFT)
    return buffer


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    out_dir = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "resources")
    os.makedirs(out_dir, exist_ok=True)

    def out(name):
        return os.path.join(out_dir, name)

    write_png(out("168.png"), PIECE_SIZE, PIECE_SIZE, piece_pixels(white_shade))
    write_png(out("169.png"), PIECE_SIZE, PIECE_SIZE, piece_pixels(black_shade))
    write_png(out("170.png"), BACK_WIDTH, BACK_HEIGHT, background_pixels())
    write_wav(out("174.wav"), game_start_sound())
    write_wav(out("170.wav"), flip_sound(), fade=0.002)
    write_wav(out("172.wav"), pass_sound())
    write_wav(out("168.wav"), game_end_sound())


if __name__ == "__main__":
    main()
