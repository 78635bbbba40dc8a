# The game's sound effects and music loops, made from tones, sweeps and noise
# (16-bit mono WAV at 22050 Hz). Noise comes from a fixed-seed generator, so
# every run writes the same bytes.
import io
import math
import struct
import wave

RATE = 22050


class Noise:
    """A small linear congruential generator: the same sequence every run."""

    def __init__(self, seed):
        self.state = seed & 0xFFFFFFFF

    def next(self):
        self.state = (self.state * 1664525 + 1013904223) & 0xFFFFFFFF
        return self.state / 2147483648.0 - 1.0


def envelope(i, n, attack=0.01, release=0.3):
    t = i / RATE
    a = min(1.0, t / attack) if attack > 0 else 1.0
    left = (n - i) / RATE
    r = min(1.0, left / (release * n / RATE)) if release > 0 else 1.0
    return a * r


def sweep(seconds, f0, f1, wave_kind="sine", volume=0.5, noise=0.0, seed=1, release=0.5):
    """A tone gliding from f0 to f1 Hz, with an optional share of noise."""
    n = int(seconds * RATE)
    rng = Noise(seed)
    out = []
    phase = 0.0
    for i in range(n):
        f = f0 + (f1 - f0) * i / max(1, n - 1)
        phase += 2 * math.pi * f / RATE
        if wave_kind == "square":
            v = 1.0 if math.sin(phase) >= 0 else -1.0
        elif wave_kind == "triangle":
            v = 2 / math.pi * math.asin(math.sin(phase))
        else:
            v = math.sin(phase)
        v = v * (1 - noise) + rng.next() * noise
        out.append(v * volume * envelope(i, n, release=release))
    return out


def notes(freqs, each, wave_kind="triangle", volume=0.45):
    out = []
    for f in freqs:
        out += sweep(each, f, f, wave_kind, volume, release=0.6)
    return out


def mix(*tracks):
    n = max(len(t) for t in tracks)
    return [sum(t[i] for t in tracks if i < len(t)) for i in range(n)]


def wav_bytes(samples):
    buf = io.BytesIO()
    with wave.open(buf, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(b"".join(struct.pack("<h", int(max(-1.0, min(1.0, s)) * 32000)) for s in samples))
    return buf.getvalue()


def music(seed, root, seconds=0.72):
    """A short loop: a bass line under a four-note figure."""
    scale = [1, 9 / 8, 5 / 4, 3 / 2, 5 / 3, 2]
    rng = Noise(seed)
    melody = []
    for _ in range(8):
        f = root * 2 * scale[int((rng.next() + 1) * 3) % len(scale)]
        melody += sweep(seconds / 8, f, f, "triangle", 0.22, release=0.4)
    bass = sweep(seconds, root / 2, root / 2, "sine", 0.25, release=0.05)
    return mix(melody, bass)


# Rows the game also plays by their name alone, without the row's id (the
# hit reactions, the hero's landing, the skill reel's tick and stop, the
# wear sound of the hero page): their
# files under the bare name carry the same sound.
PLAYED_BY_NAME = {
    "body_hit": "body_hit2004",
    "hero_hit": "hero_hit2013",
    "hero_land": "hero_land5000005",
    "ui_tick": "ui_tick1000005",
    "ui_land": "ui_land1000006",
    "equip_wear": "equip_wear1000007",
}


# Sound name (the path below Sound/, without .wav) to its samples.
def catalogue():
    made = {
        "hero_dead2001": sweep(0.45, 520, 90, "square", 0.35, noise=0.15, seed=1),
        "monster_dead2002": sweep(0.22, 400, 120, "square", 0.3, noise=0.35, seed=2),
        "boss_dead2003": mix(sweep(0.9, 300, 40, "square", 0.35, noise=0.4, seed=3), sweep(0.9, 150, 30, "sine", 0.3)),
        "body_hit2004": sweep(0.09, 220, 90, "sine", 0.45, noise=0.6, seed=4),
        "arrow_shot2005": sweep(0.12, 1400, 500, "triangle", 0.35, noise=0.2, seed=5),
        "wall_hit2006": sweep(0.07, 300, 200, "sine", 0.3, noise=0.7, seed=6),
        "rock_throw2007": sweep(0.18, 180, 70, "sine", 0.45, noise=0.45, seed=7),
        "coin2008": notes([1320, 1760], 0.06, "square", 0.22),
        "heart2009": notes([660, 880, 1100], 0.06, "triangle", 0.4),
        "exp2010": sweep(0.08, 900, 1500, "sine", 0.3),
        "levelup2011": notes([523, 659, 784, 1046], 0.09, "square", 0.22),
        "enemy_shot2012": sweep(0.14, 700, 300, "square", 0.22, noise=0.1, seed=12),
        "hero_hit2013": sweep(0.14, 300, 120, "square", 0.35, noise=0.3, seed=13),
        "equip2014": notes([440, 660, 990], 0.07, "square", 0.25),
        "ui_tick1000005": sweep(0.03, 2000, 1800, "square", 0.15),
        "ui_land1000006": notes([784, 1046], 0.08, "triangle", 0.4),
        "equip_wear1000007": mix(notes([587, 880], 0.06, "square", 0.2), sweep(0.12, 180, 90, "sine", 0.3)),
        "hero_land5000005": sweep(0.16, 160, 60, "sine", 0.5, noise=0.3, seed=55),
        "weapon_aura2001007": mix(sweep(0.35, 330, 990, "sine", 0.3), notes([660, 880, 1320], 0.1, "triangle", 0.2)),
        "thunder5000010": mix(sweep(0.3, 2400, 180, "square", 0.25, noise=0.7, seed=60),
                              sweep(0.3, 90, 40, "sine", 0.35)),
        "hero_land5000014": sweep(0.2, 220, 70, "sine", 0.5, noise=0.25, seed=58),
        "charge_roar2001091": sweep(0.3, 140, 60, "square", 0.35, noise=0.4, seed=61),
        "fire_ram2001092": mix(sweep(0.6, 90, 110, "sine", 0.3, noise=0.5, seed=62, release=0.1),
                               sweep(0.6, 180, 160, "triangle", 0.15, release=0.1)),
        "spin_burst2001093": mix(sweep(0.25, 900, 1800, "triangle", 0.25, noise=0.2, seed=63),
                                 notes([1320, 990], 0.05, "square", 0.15)),
        "coin_drop": sweep(0.07, 1800, 1500, "square", 0.18),
        "heart_drop": sweep(0.07, 500, 700, "triangle", 0.3),
        **{"walk/footstep%02d" % i: sweep(0.04, 120 + 8 * i, 80, "sine", 0.25, noise=0.5, seed=100 + i)
           for i in range(1, 8)},
        "BG/Battle_Bg": music(21, 220),
        "BG/UI_Bg": music(22, 196),
    }
    for name, row_name in PLAYED_BY_NAME.items():
        made[name] = made[row_name]
    return made
