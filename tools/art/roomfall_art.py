#!/usr/bin/env python3
# roomfall-art: draws the game's pictures and sounds into the content folder.
# What to draw comes from the content tables (the characters' and weapons'
# model names, the skills' icons, the sound rows); every name there must have
# a drawing here, or the tool stops with the name.
#
#   roomfall_art.py CONTENT_DIR            redraw everything below CONTENT_DIR
#   roomfall_art.py CONTENT_DIR --check    only tell whether the files differ
import csv
import json
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import hub_panels  # noqa: E402
import sounds  # noqa: E402
import sprites as sp  # noqa: E402
from raster import blit, hash01, over, png_bytes, shrink  # noqa: E402

BODY = 64  # pixels of a body sprite; the boss is drawn at twice that
# How much larger than its body a boss's picture shows, so that it reads as a
# boss beside the soldiers (its collider keeps the body's size).
BOSS_DRAWN_SCALE = 1.5
BULLET = 32
TILE = 32
ICON = 64

# Character model name -> drawing. The body sprite is laid flat under the
# entity, front toward +z, `size` x the row's BodyScale world units across.
BODIES = {
    "Hero_Ranger": (sp.hero, BODY, 1.3),
    "Monster_Slime": (sp.slime, BODY, 1.2),
    "Monster_Spitter": (sp.spitter, BODY, 1.2),
    "Monster_Sentry": (sp.sentry, BODY, 1.2),
    "Monster_Hexer": (sp.hexer, BODY, 1.2),
    "Monster_Bat": (sp.bat, BODY, 1.2),
    "Monster_Boar": (sp.boar, BODY, 1.3),
    "Monster_FrostWisp": (sp.frost_wisp, BODY, 1.2),
    "Monster_BroodMother": (sp.brood_mother, BODY, 1.4),
    "Monster_Bouncer": (sp.bouncer, BODY, 1.2),
    "Monster_Sniper": (sp.sniper, BODY, 1.2),
    "Boss_Warden": (sp.warden, BODY * 2, 1.6),
    "Monster_Tusker": (sp.crawler(sp.rgb("#9a6b3f"), sp.rgb("#f2e6c8"), 5, "tusks"), BODY, 1.3),
    "Monster_Burrower": (sp.crawler(sp.rgb("#7a5c3a"), sp.rgb("#3b2a1a"), 0, "claws"), BODY, 1.2),
    "Monster_Stalker": (sp.crawler(sp.rgb("#3f6f8f"), sp.rgb("#b8e0f0"), 4, "legs"), BODY, 1.2),
    "Monster_Rammer": (sp.crawler(sp.rgb("#a03a2a"), sp.rgb("#f0c040"), 3, "horns"), BODY, 1.3),
    "Monster_Glider": (sp.crawler(sp.rgb("#5aa06a"), sp.rgb("#e0f5c0"), 8, "wings"), BODY, 1.2),
    "Monster_Cinder": (sp.crawler(sp.rgb("#e05a1a"), sp.rgb("#ffd060"), 7, "flame"), BODY, 1.3),
    "Monster_Sprinter": (sp.crawler(sp.rgb("#c0c0d0"), sp.rgb("#404060"), 6, "sleek"), BODY, 1.2),
    "Monster_Guard": (sp.crawler(sp.rgb("#707a88"), sp.rgb("#e03a3a"), 4, "shield"), BODY, 1.2),
    "Monster_Runner": (sp.crawler(sp.rgb("#d0a030"), sp.rgb("#603010"), 0, "legs"), BODY, 1.2),
    "Monster_Caster": (sp.crawler(sp.rgb("#6a3fa0"), sp.rgb("#f39bff"), 9, "robe"), BODY, 1.2),
    # The dasher that sweeps a blade across its front.
    "Monster_Slasher": (sp.crawler(sp.rgb("#4a6a5a"), sp.rgb("#e8f0f8"), 6, "claws"), BODY, 1.2),
    "Boss_Colossus": (sp.overlord(sp.rgb("#4a5a6a"), sp.rgb("#8aa0b0"), sp.rgb("#e0e8f0"), "fists"), BODY * 2, 1.6),
    "Boss_Matriarch": (sp.overlord(sp.rgb("#5a2a6a"), sp.rgb("#a050c0"), sp.rgb("#ffd0ff"), "tentacles"), BODY * 2, 1.6),
    "Boss_Tyrant": (sp.overlord(sp.rgb("#2a5a2a"), sp.rgb("#50a050"), sp.rgb("#f4c430"), "horns"), BODY * 2, 1.6),
    "Boss_Seer": (sp.overlord(sp.rgb("#1a3a6a"), sp.rgb("#3070c0"), sp.rgb("#9fe8ff")), BODY * 2, 1.6),
    # The survivor arena's swarmers, lancer and bombardier, and its three late
# bosses.
    "Monster_Swarmer": (sp.crawler(sp.rgb("#4aa07a"), sp.rgb("#d0ff80"), 5, "wings"), BODY, 1.1),
    "Monster_Lancer": (sp.crawler(sp.rgb("#3a7ab0"), sp.rgb("#ffe070"), 2, "lance"), BODY, 1.3),
    "Monster_Bombardier": (sp.crawler(sp.rgb("#8a4a2a"), sp.rgb("#ffb060"), 7, "bomb"), BODY, 1.3),
    "Boss_Juggernaut": (sp.overlord(sp.rgb("#6a4a2a"), sp.rgb("#b08050"), sp.rgb("#ffe0a0"), "shell"), BODY * 2, 1.6),
    "Boss_Reaver": (sp.overlord(sp.rgb("#6a1a1a"), sp.rgb("#c04040"), sp.rgb("#ffd0a0"), "spikes"), BODY * 2, 1.6),
    "Boss_Broodqueen": (sp.overlord(sp.rgb("#2a4a4a"), sp.rgb("#50a0a0"), sp.rgb("#c0fff0"), "tentacles"), BODY * 2, 1.6),
    # The last bosses of the boss rooms' pool.
    "Boss_Gorgon": (sp.overlord(sp.rgb("#3a5a3a"), sp.rgb("#70b060"), sp.rgb("#e8ff90"), "coils"), BODY * 2, 1.6),
    "Boss_Wyrm": (sp.overlord(sp.rgb("#2a3a5a"), sp.rgb("#5070b0"), sp.rgb("#ffb0ff"), "wings"), BODY * 2, 1.6),
    "Boss_Stormcaller": (sp.overlord(sp.rgb("#1a2a4a"), sp.rgb("#4060a0"), sp.rgb("#ffff80"), "spikes"), BODY * 2, 1.6),
    "Boss_Golem": (sp.overlord(sp.rgb("#5a5a4a"), sp.rgb("#a0a080"), sp.rgb("#f0f0c0"), "fists"), BODY * 2, 1.6),
    "Boss_Hydra": (sp.overlord(sp.rgb("#1a5a4a"), sp.rgb("#30b090"), sp.rgb("#ff9070"), "coils"), BODY * 2, 1.6),
    "Boss_Charger": (sp.overlord(sp.rgb("#6a3a1a"), sp.rgb("#c07030"), sp.rgb("#fff0c0"), "horns"), BODY * 2, 1.6),
    "Boss_Rebounder": (sp.overlord(sp.rgb("#4a2a6a"), sp.rgb("#9060d0"), sp.rgb("#90ffd0"), "shell"), BODY * 2, 1.6),
    "Boss_Duelist": (sp.overlord(sp.rgb("#5a1a3a"), sp.rgb("#b03070"), sp.rgb("#ffe070"), "wings"), BODY * 2, 1.6),
    "Boss_Warlock": (sp.overlord(sp.rgb("#2a1a4a"), sp.rgb("#6030a0"), sp.rgb("#ff80ff"), "tentacles"), BODY * 2, 1.6),
    "Boss_Slug": (sp.overlord(sp.rgb("#3a5a1a"), sp.rgb("#80b030"), sp.rgb("#d0ff70"), "coils"), BODY * 2, 1.6),
    "Boss_Ironclad": (sp.overlord(sp.rgb("#3a3a3a"), sp.rgb("#808080"), sp.rgb("#ff5050"), "shell"), BODY * 2, 1.6),
    "Boss_Brute": (sp.overlord(sp.rgb("#5a2a1a"), sp.rgb("#a05030"), sp.rgb("#ffc080"), "fists"), BODY * 2, 1.6),
    "Boss_Digger": (sp.overlord(sp.rgb("#4a3a2a"), sp.rgb("#8a6a4a"), sp.rgb("#ffd070"), "spikes"), BODY * 2, 1.6),
    "Boss_Leaper": (sp.overlord(sp.rgb("#1a4a5a"), sp.rgb("#30a0c0"), sp.rgb("#ffffff"), "horns"), BODY * 2, 1.6),
    # The first bosses: the charger, the bat caller, the bomb thrower, the
    # volley boss and the ring caster.
    "Boss_Stampede": (sp.overlord(sp.rgb("#6a4a1a"), sp.rgb("#c09040"), sp.rgb("#ff6040"), "horns"), BODY * 2, 1.6),
    "Boss_Batlord": (sp.overlord(sp.rgb("#2a1a2a"), sp.rgb("#604060"), sp.rgb("#ff4060"), "wings"), BODY * 2, 1.6),
    "Boss_Bomber": (sp.overlord(sp.rgb("#4a3a1a"), sp.rgb("#907040"), sp.rgb("#ffa020"), "fists"), BODY * 2, 1.6),
    "Boss_Volleyer": (sp.overlord(sp.rgb("#1a4a2a"), sp.rgb("#40a060"), sp.rgb("#ffd0d0"), "spikes"), BODY * 2, 1.6),
    "Boss_Ringmaster": (sp.overlord(sp.rgb("#3a1a5a"), sp.rgb("#7040b0"), sp.rgb("#ffe0a0"), "tentacles"), BODY * 2, 1.6),
    "Pet_Sprout": (sp.pet_sprout, BODY, 0.8),
    "Drone_Hover": (sp.drone_hover, BODY, 0.8),
    # The soldiers of the later chapters that no earlier room holds: the
    # skulker, the hopper, the spinner, the emberling, the lasher, the flyer,
    # the bounder and the splitter.
    "Monster_Skulker": (sp.crawler(sp.rgb("#5a6a3a"), sp.rgb("#d8e070"), 4, "legs"), BODY, 1.2),
    "Monster_Hopper": (sp.crawler(sp.rgb("#3a8a6a"), sp.rgb("#f0f0a0"), 3, "legs"), BODY, 1.2),
    "Monster_Spinner": (sp.crawler(sp.rgb("#8a3a5a"), sp.rgb("#ffd0e0"), 8, "claws"), BODY, 1.2),
    "Monster_Emberling": (sp.crawler(sp.rgb("#c04a1a"), sp.rgb("#ffe080"), 6, "flame"), BODY, 1.1),
    "Monster_Lasher": (sp.crawler(sp.rgb("#2a5a7a"), sp.rgb("#a0e0ff"), 4, "lance"), BODY, 1.2),
    "Monster_Flyer": (sp.crawler(sp.rgb("#6a6ab0"), sp.rgb("#e0e0ff"), 5, "wings"), BODY, 1.2),
    "Monster_Bounder": (sp.crawler(sp.rgb("#b0a030"), sp.rgb("#503010"), 5, "sleek"), BODY, 1.2),
    "Monster_Splitter": (sp.crawler(sp.rgb("#7a3a9a"), sp.rgb("#f0c0ff"), 6), BODY, 1.3),
    # The towers: the summoning towers, the ring tower and the arrow towers
    # of the floor button.
    "Tower_Caller": (sp.tower(sp.rgb("#4a4a6a"), sp.rgb("#ff80c0"), "eye"), BODY, 1.4),
    "Tower_Ring": (sp.tower(sp.rgb("#5a4a3a"), sp.rgb("#ffb040"), "ring"), BODY, 1.4),
    "Tower_Arrow": (sp.tower(sp.rgb("#3a4a4a"), sp.rgb("#a0f0f0"), "arrow"), BODY, 1.4),
    # The part bodies the hero's skills leave behind: turrets and orbs.
    "Part_Turret": (sp.part_body(sp.rgb("#6a7a8a"), sp.rgb("#80e0ff")), BODY, 0.9),
    "Part_Orb": (sp.part_body(sp.rgb("#a0a0ff"), sp.rgb("#ffffff"), turret=False), BODY, 0.8),
    # The level-up companions: eleven pets and five drones.
    "Pet_Ember": (sp.pet(sp.rgb("#f08040"), sp.rgb("#ffd060"), "crest"), BODY, 0.8),
    "Pet_Frost": (sp.pet(sp.rgb("#9fe0ff"), sp.rgb("#ffffff"), "ears"), BODY, 0.8),
    "Pet_Thorn": (sp.pet(sp.rgb("#5a9a3a"), sp.rgb("#c0e070"), "leaf"), BODY, 0.8),
    "Pet_Spark": (sp.pet(sp.rgb("#f0e040"), sp.rgb("#ffffff"), "crest"), BODY, 0.8),
    "Pet_Pebble": (sp.pet(sp.rgb("#9a9080"), sp.rgb("#d0c8b0"), "ears"), BODY, 0.8),
    "Pet_Mole": (sp.pet(sp.rgb("#7a5a3a"), sp.rgb("#f0b0a0"), "tail"), BODY, 0.8),
    "Pet_Wisp": (sp.pet(sp.rgb("#c0a0ff"), sp.rgb("#ffe0ff"), "crest"), BODY, 0.8),
    "Pet_Fang": (sp.pet(sp.rgb("#a03030"), sp.rgb("#ffffff"), "ears"), BODY, 0.8),
    "Pet_Bloom": (sp.pet(sp.rgb("#f090c0"), sp.rgb("#70c050"), "leaf"), BODY, 0.8),
    "Pet_Shade": (sp.pet(sp.rgb("#404060"), sp.rgb("#a0a0ff"), "tail"), BODY, 0.8),
    "Pet_Gleam": (sp.pet(sp.rgb("#40c0a0"), sp.rgb("#e0fff0"), "crest"), BODY, 0.8),
    "Drone_Scout": (sp.drone(sp.rgb("#a0b0a0"), sp.rgb("#60ff60")), BODY, 0.8),
    "Drone_Lancer": (sp.drone(sp.rgb("#b0a090"), sp.rgb("#ff8040")), BODY, 0.8),
    "Drone_Warden": (sp.drone(sp.rgb("#8090b0"), sp.rgb("#ffff60"), 3), BODY, 0.8),
    "Drone_Striker": (sp.drone(sp.rgb("#b08080"), sp.rgb("#ff4060")), BODY, 0.8),
    "Drone_Ember": (sp.drone(sp.rgb("#c09070"), sp.rgb("#ffb020"), 3), BODY, 0.8),
}
# Every body is shaded as lit from the top left.
BODIES = {model: (sp.lit(fn), pixels, size) for model, (fn, pixels, size) in BODIES.items()}

# Weapon model name -> bullet drawing.
BULLETS = {
    "Bullet_Arrow": sp.arrow,
    "Bullet_SpitOrb": sp.orb(sp.rgb("#f08a24"), sp.rgb("#ffe0a0")),
    "Bullet_SentryOrb": sp.orb(sp.rgb("#e03a3a"), sp.rgb("#ffc0c0")),
    "Bullet_Claw": sp.claw,
    "Bullet_RingShot": sp.ring_shot,
    "Bullet_IceShard": sp.shard,
    "Bullet_HexOrb": sp.orb(sp.rgb("#b054f0"), sp.rgb("#f3d0ff")),
    "Bullet_Dart": sp.dart,
    "Bullet_WardenOrb": sp.orb(sp.rgb("#c2303f"), sp.rgb("#ffd0a0")),
    "Bullet_WardenBurst": sp.spiked_orb(sp.rgb("#f08a24")),
    "Bullet_WardenSpike": sp.spiked_orb(sp.rgb("#8e1d2c")),
    "Bullet_Shard": sp.shard,
    "Bullet_Rock": sp.rock,
    # The bomb boss's lobbed bombs.
    "Bullet_BossBomb": sp.spiked_orb(sp.rgb("#3a3a40")),
    # The poison rain's arrow and the ice ring's ball.
    "B_5476": sp.poison_arrow,
    "B_5483": sp.orb(sp.rgb("#7fd8ff"), sp.rgb("#f0fbff")),
    # The drones' laser beam: a glow at its root, the beam itself a line.
    "Bullet_DroneBeam": sp.orb(sp.rgb("#ff5a5a"), sp.rgb("#ffe0e0")),
    # The cloud's rotating fire beam.
    "Bullet_FireBeam": sp.orb(sp.rgb("#ff8a2a"), sp.rgb("#fff0c0")),
    # The challenge rooms' hazards: the tornado, the thunder cloud and the fireball.
    "Bullet_Tornado": sp.orb(sp.rgb("#9aa4b0"), sp.rgb("#e8eef4")),
    "Bullet_ThunderCloud": sp.orb(sp.rgb("#2c3a66"), sp.rgb("#ffe45c")),
    "Bullet_FireBall": sp.orb(sp.rgb("#d8401c"), sp.rgb("#ffd27a")),
    # The poison pool a kill leaves, and the poison burst.
    "Bullet_PoisonPool": sp.orb(sp.rgb("#4caa3a"), sp.rgb("#b8f59a")),
    "Bullet_EliteBeam": sp.orb(sp.rgb("#c03ae0"), sp.rgb("#f5c0ff")),
    # The later bosses' lasers: the cross beam and the reflected laser.
    "Bullet_WardenBeam": sp.orb(sp.rgb("#3a7ae0"), sp.rgb("#c8e0ff")),
    # The colossus's orbs, coloured by the texture their bullet lays on them,
    # its turret's beam and the bomb-dodging trial's beam.
    "Bullet_ColossusOrb": sp.orb(sp.rgb("#8aa0b0"), sp.rgb("#f0f4f8")),
    "Bullet_ColossusBeam": sp.orb(sp.rgb("#ffd040"), sp.rgb("#fff6c0")),
    "Bullet_DodgeBeam": sp.orb(sp.rgb("#ff7030"), sp.rgb("#ffe0a0")),
    # Boss 5027's wave shot, which swells before it bursts, and boss 5028's
    # slowing patch.
    "Bullet_SwellingWave": sp.orb(sp.rgb("#8a3ad0"), sp.rgb("#e8c8ff")),
    "Bullet_SlowPatch": sp.orb(sp.rgb("#3a8ad0"), sp.rgb("#c8e8ff")),
}
# The colours the colossus's bullets take: "Game/BulletModelTexture/" + name.
BULLET_TEXTURES = {"5015_blue": sp.orb(sp.rgb("#3a7ae0"), sp.rgb("#c8e0ff")),
                   "5015_yellow": sp.orb(sp.rgb("#e0b020"), sp.rgb("#fff0a0")),
                   "5015_red": sp.orb(sp.rgb("#d03030"), sp.rgb("#ffc0b0"))}
# Models whose picture stands under a "bullet" node with a material of its
# own, which the bullet recolours.
COLOURED_MODELS = {"Bullet_ColossusOrb": "Materials/Bullet/ColossusOrb"}
# Bullet models drawn as a beam: the picture at the root, the beam's two end
# nodes and a "Line" node with its line renderer.
BEAM_MODELS = {"Bullet_DroneBeam": ([1, 0.35, 0.35, 0.95], [1, 0.7, 0.5, 0.8], "Line"),
               "Bullet_FireBeam": ([1, 0.55, 0.2, 0.95], [1, 0.85, 0.4, 0.8], "Fire Beam"),
               "Bullet_EliteBeam": ([0.85, 0.3, 1, 0.95], [1, 0.7, 1, 0.8], "Line"),
               "Bullet_ColossusBeam": ([1, 0.85, 0.25, 0.95], [1, 0.95, 0.6, 0.8], "Line"),
               "Bullet_WardenBeam": ([0.3, 0.55, 1, 0.95], [0.75, 0.9, 1, 0.8], "Line")}
# Beams whose end nodes and line hang below a node of their own.
BEAM_GROUPS = {"Bullet_EliteBeam": "3055_attack", "Bullet_WardenBeam": "5024_attack03"}
# The beams' start node where it is not "FireBeamStart".
BEAM_START = {"Bullet_ColossusBeam": "Start"}
# The bomb-dodging beam's look: an "effect" node 13 units long along the
# beam, which the beam stretches on x to its length.
DODGE_BEAM_MODEL = "Bullet_DodgeBeam"

# Weapons whose bullet is a class of its own (the others fly as the plain
# bullet).
BULLET_CLASSES = {w: "Bullet" + w for w in ("1001", "1002", "1012", "1202", "1220")}
# Weapons whose bullet is one of the behaviour bases, with its tuning values:
# the sentry's orb bursts into four shards where it ends or meets a wall.
BULLET_CLASSES["1005"] = "BulletDivideBase"
# The slime's spit and the lobbing catalogue weapon fly the lobbed bullet.
BULLET_CLASSES["1009"] = "Bullet1003"
# The hero-skill shots that fly as bullet classes of their own (the turret's
# shot along its own tilted forward axis).
BULLET_CLASSES.update({w: "Bullet" + w for w in ("1119", "3004", "3013", "3014")})
BULLET_CLASSES["1057"] = "Bullet1003"
# The bullet of pet weapon 9002, the laser of 9003, the lob of 9004 and its
# explosion, in their pet's element looks.
BULLET_CLASSES["9002"] = "Bullet9002"
BULLET_CLASSES["9003"] = "Bullet9003"
BULLET_CLASSES["9004"] = "Bullet9004"
BULLET_CLASSES["900401"] = "Bullet900401"
# The dash bullets of the dash chains ride on the dashing body.
BULLET_CLASSES["5308"] = "Bullet5308"
BULLET_CLASSES["5312"] = "Bullet5308"
BULLET_FIELDS = {"1005": {"DivideID": 1015, "DivideCount": 4, "AngelOffset": 45}}
# The first drone's dart keeps the drone's direct hits at 0 while it flies
# and leaves, where it ends, an area that hits what it covers for 3 s.
BULLET_CLASSES["9030105"] = "Bullet9030105"
BULLET_CLASSES["151015"] = "Bullet151015"
# Bullets whose hit sphere is wider than a shot's.
BULLET_RADIUS = {"151015": 1.5}
# The meteor the hero's attacks may call down falls straight onto its point.
BULLET_CLASSES["3016"] = "BulletSlopeBase"
BULLET_RADIUS["3016"] = 1.0
# The dart splits into six fragments where it ends; a fragment and the dart
# blast where they end, the blast over the capsule its maker sizes.
BULLET_FIELDS["9030105"] = {"IsSplit": True}
BULLET_CLASSES["90300051"] = "Bullet90300051"
# The lightning link of the drone of the edge skill and the blade that the
# flame skill's drone sends round the hero.
BULLET_CLASSES["9030125"] = "Bullet9030125"
BULLET_CLASSES["9030175"] = "Bullet9030175"
# The drones' laser beam, from the drone's hand (9030023) or round the hero
# (9030025), its hit box 60 long ahead of it.
BULLET_CLASSES["9030023"] = "Bullet9030025"
BULLET_CLASSES["9030025"] = "Bullet9030025"
BULLET_RADIUS["9030175"] = 0.6
# Bullet models that play one clip from each shot's start and raise named
# events to their bullet: (length, [(time, event)]). The wave shot swells
# shortly before it reaches its range (14 at speed 9); the patch slows the
# hero a moment after it is laid.
BULLET_MODEL_CLIPS = {"Bullet_SwellingWave": (1.5, [(1.2, "ChangeScaleFade")]),
                      "Bullet_SlowPatch": (1.0, [(0.2, "ChangeMoveSpeed")])}
# Bullet models whose picture sits under named nodes the game reaches for:
# the poison arrow's rain node, which the volley stretches to its size.
BULLET_MODEL_NODES = {"B_5476": ["qiu_poison", "arrow_rain"]}
# Bullets that hit with a capsule (the poison arrow, whose radius the volley
# sets) rather than a sphere.
BULLET_CAPSULES = {"5476", "90300801", "90300802"}
# The delayed explosion of the skills' blasts.
BULLET_CLASSES["90300802"] = "Bullet90300802"
# The frost bouncer's shards hang where they were made before they fly.
BULLET_CLASSES["1016"] = "BulletWaitBase"
# The bomb that falls in the bomb-rain challenge, straight down onto its
# cell, where it bursts over a wide sphere.
BULLET_CLASSES["3034"] = "BulletSlopeBase"
BULLET_RADIUS["3034"] = 0.9
# It falls as the bomb-dodging challenge's bomb, faster every step, and
# bursts into four flames 3035 along the world axes a second after landing;
# the bomb-laying challenge's bomb 3033 marks its cell and explodes into a
# cross of two boxes.
BULLET_CLASSES["3034"] = "BulletBombDodge"
BULLET_CLASSES["3033"] = "BulletBomberman"
BULLET_CROSS = {"3033"}
# The ring shot of the first super skill flies as the hero's arrow.
BULLET_CLASSES["8901"] = "Bullet8901"
BULLET_FIELDS["1016"] = {"waitTime": 0.5}
# Flight and timing bullets of the monster moves and bosses: the plain orb,
# the falling fire that leaves a patch, the landing shot, the sideways wave,
# the head-start ring shot, the four-way split (its pieces are plain) and the
# sweeping fan, whose hit box reaches 6 ahead of it.
for w in ("5037", "5039", "5043", "5046", "5050", "5071", "1114"):
    BULLET_CLASSES[w] = "Bullet" + w
# Bullets whose hit box is a box: (size, centre).
BULLET_BOX = {"1114": ([0.6, 1, 6], [0, 0, 3])}
BULLET_CLASSES["1056"] = "Bullet1056"
# The weapons the weapon trades give the hero: the returning blade, the
# trailing shot, the saw that flies off walls and the bow's arrow.
BULLET_CLASSES.update({w: "Bullet" + w for w in ("8001", "8002", "8003", "8004")})
# The homing shell fired when its skill is learned.
BULLET_CLASSES["90300810"] = "Bullet90300810"

# Boss 5015's bombs falling from the sky and their curving shards, the mine
# that lands as a turret, the turret's four beams, the spinning blue shots,
# the short straight shot, the red bomb near the hero and the bomb-dodging
# trial's beam.
for w in ("1310", "1311", "1312", "1313", "1314", "1315", "1316", "1318", "3035", "3038"):
    BULLET_CLASSES[w] = "Bullet" + w
BULLET_BOX["1318"] = ([0.6, 1, 1], [0, 0, 0.5])
BULLET_BOX["3035"] = ([0.6, 1, 1], [0, 0, 0.5])
# The dasher's blade rides on its body and sweeps its front, its hit box
# reaching 1.4 ahead of the blade's root.
BULLET_CLASSES["1222"] = "Bullet1222"
BULLET_BOX["1222"] = ([0.3, 1, 1.4], [0, 0, 0.7])
# The poison pools, the ice splash and the poison burst cover an area.
BULLET_RADIUS.update({"1166": 0.9, "5490": 0.6, "5491": 0.6})
BULLET_BOX["1056"] = ([0.5, 1, 1], [0, 0, 0.5])
BULLET_BOX.update({"9030023": ([0.5, 1, 60], [0, 0, 30]), "9030025": ([0.5, 1, 60], [0, 0, 30])})
# The cards' spinning blade, bouncing shots (the big one explodes at its
# hits) and still beam.
BULLET_CLASSES["5534"] = "Bullet5472"
BULLET_CLASSES["5535"] = "Bullet5535"
BULLET_CLASSES["5536"] = "Bullet5535"
BULLET_FIELDS["5536"] = {"isBig": True}
BULLET_CLASSES["5538"] = "Bullet5538"
BULLET_RADIUS["5534"] = 0.6
# The falling fire ball, the magma and the poison area cover the ground they land on.
BULLET_RADIUS.update({"5473": 1.0, "5475": 1.2, "5477": 1.2})
# Boss 5014's circling stream ends with its shooter; the wall-bursting shot
# of the volley weapons splits into a fan where it meets a wall.
BULLET_CLASSES["1301"] = "Bullet1301"
BULLET_CLASSES["1211"] = "Bullet1211"
# The bomb boss's bomb leaves its burning area where it lands; the ring it
# fires when hurt is of shield shots that face their flight.
BULLET_CLASSES["1205"] = "Bullet1205"
BULLET_CLASSES["1208"] = "Bullet1208"
# Boss 5014's bomb lands behind the shooter's circle and leaves a growing
# burning patch.
BULLET_CLASSES["1302"] = "Bullet1302"
# The hero's fire stone and its two mines (the fire mine is the plain mine
# with another row); the skills that lay them size their capsules.
BULLET_CLASSES["1165"] = "Bullet1165"
BULLET_CLASSES["1167"] = "Bullet1167"
BULLET_CLASSES["1171"] = "Bullet1167"
BULLET_CAPSULES.update({"1165", "1167", "1171"})
# The grenades the hero's volleys swap to now and then: the fire one leaves
# a burning patch where it hits, the poison one bursts on those around.
for w in ("1160", "1161", "1170"):
    BULLET_CLASSES[w] = "Bullet" + w
BULLET_RADIUS["1161"] = 1.0
# The charged lasers reach 10 ahead of where they are fired.
for w in ("1164", "1172"):
    BULLET_CLASSES[w] = "Bullet" + w
    BULLET_BOX[w] = ([1, 1, 10], [0, 0, 5])
BULLET_CLASSES["1304"] = "Bullet1304"
# Boss 5007's aimed shot rebounds off two walls along its aim line.
BULLET_CLASSES["5210"] = "Bullet5210"
# Hit windows on the ground, and the aimed shot that splits on landing.
for w in ("1219", "1230", "1236", "5096"):
    BULLET_CLASSES[w] = "Bullet" + w
# Boss 5016's sweep rebounds ten walls more and splits into a ring of ten
# unless it hit someone; its quieter cousin rebounds one wall more.
BULLET_CLASSES["5438"] = "Bullet5438"
BULLET_CLASSES["5442"] = "Bullet5442"
# Boss 5013: the aimed shot, the eight-way shot that faces its flight, the
# rock-wave spawner (a capsule the weapon switches off) and its rocks.
for w in ("5301", "5302", "5303", "5306"):
    BULLET_CLASSES[w] = "Bullet" + w
BULLET_CAPSULES.add("5303")
# Monster 3033's ring marker (its capsule switched off too) and its strikes.
for w in ("5305", "5307"):
    BULLET_CLASSES[w] = "Bullet" + w
BULLET_CAPSULES.add("5305")
# Boss 5011's scatter-fan shot bounces off three walls.
BULLET_CLASSES["5341"] = "Bullet5341"
# Boss 5008's grid shot lays the warned grid; its strikes hurt in a short window.
BULLET_CLASSES["5333"] = "Bullet5333"
BULLET_CLASSES["5338"] = "Bullet5338"
# The summoner's elites: the delayed strike under the fan warning, the
# spinning blade (its hurt box is a bar through it) and the sweeping flame
# that rides on its shooter's fire node.
for w in ("5342", "5344", "5349"):
    BULLET_CLASSES[w] = "Bullet" + w
BULLET_BOX["5344"] = ([3, 1, 0.5], [0, 0, 0])
BULLET_BOX["5349"] = ([0.8, 1, 3], [0, 0, 1.5])
# Boss 5024's ring shot, lobbed bomb, its explosion (a wide hit window) and
# beam.
for w in ("5354", "5355", "5356", "5357"):
    BULLET_CLASSES[w] = "Bullet" + w
BULLET_RADIUS["5356"] = 1.75
# Boss 5025's falling rocks (the second kind rolls back to the boss) and its
# gears of two colours, which fly as one class.
for w in ("5383", "5384", "5385"):
    BULLET_CLASSES[w] = "Bullet" + w
BULLET_CLASSES["5386"] = "Bullet5385"
BULLET_RADIUS["5383"] = 0.5
BULLET_RADIUS["5384"] = 0.5
# Boss 5023's egg field: it stands where it was fired while it lays the eggs
# and hurts nobody itself.
BULLET_CLASSES["5378"] = "Bullet5378"
BULLET_RADIUS["5378"] = 0.05
# Boss 5023's lobbed bomb that bursts wherever it ends, and the drill's lob
# that fires a last shot where it lands.
BULLET_CLASSES["5376"] = "Bullet5376"
BULLET_CLASSES["5379"] = "Bullet5379"
BULLET_RADIUS["5377"] = 1.75
# Boss 5021's shot that bursts into shards unless it hit someone, and the
# lunges' strikes that ride on its body.
for w in ("5370", "5441"):
    BULLET_CLASSES[w] = "Bullet5370"
for w in ("5372", "53722"):
    BULLET_CLASSES[w] = "FollowingBullet"
# Boss 5010's shot that splits in four when its time is up.
BULLET_CLASSES["5527"] = "Bullet5527"
# Boss 5026's high lob, which leaves a burst wherever it ends.
BULLET_CLASSES["5412"] = "Bullet5412"
BULLET_RADIUS["5413"] = 1.25
# The two-skill monsters' strikes on a marked spot and slam ahead (hit
# windows the size of their warnings), the flash volley's standing shot and
# its after-shot.
for w in ("5316", "5317", "5331"):
    BULLET_CLASSES[w] = "Bullet" + w
BULLET_RADIUS["5316"] = 2.0
BULLET_BOX["5317"] = ([2, 1, 5], [0, 0, 2.5])
# The later elites: the lob at a remembered spot, the bouncing splitter, the
# stream shot that bursts, the spinning lob, the delayed blast, the warned
# beam and the shot that sends a pair back from a wall; the dash's bullet
# rides on the elite's body and the shockwave grows from a small start.
for w in ("5328", "5358", "5360", "5363", "5365", "5367", "5368", "5403"):
    BULLET_CLASSES[w] = "Bullet" + w
BULLET_CLASSES["5391"] = "FollowingBullet"
BULLET_RADIUS.update({"5362": 0.8, "5365": 1.5, "5403": 1.0, "5404": 1.2})
# Boss 5027's wave shot, its fan shot that speeds up and the shot that
# bounces back in three; boss 5028's orbiters, slowing patches, landing lobs
# and sleeping seeker. The patches cover the ground they lie on.
for w in ("5405", "5407", "5409", "5418", "5419", "5422", "5423", "5424"):
    BULLET_CLASSES[w] = "Bullet" + w
BULLET_RADIUS.update({"5406": 1.2, "5419": 1.2, "5421": 1.2, "5521": 1.2})
# Boss 5023's shot that rebounds off one wall and splits when its time is
# up, its plain rings, boss 5024's short lob that leaves an explosion where
# it lands and its reflected laser.
for w in ("6001", "6003", "5481", "5482"):
    BULLET_CLASSES[w] = "Bullet" + w
# Boss 5011's feather, which stands where it fell (its burst does the
# hurting), and its wandering bouncer.
for w in ("5469", "5471"):
    BULLET_CLASSES[w] = "Bullet" + w
BULLET_RADIUS["5469"] = 0.05
# Boss 5019's marked bombs and the fire pool its spread leaves.
for w in ("5314", "5315", "5322"):
    BULLET_CLASSES[w] = "Bullet" + w
BULLET_RADIUS["5322"] = 1.0
# The hero's skill projectiles: the landing marker and the field it calls
# (which takes a share of the maximum HP of whatever it touches), the
# stunning ring, the poison strike whose box stretches behind it and the two
# thunder balls.
for w in ("5425", "5426", "5492", "5485", "5486"):
    BULLET_CLASSES[w] = "Bullet" + w
BULLET_CLASSES["5472"] = "Bullet5472"
BULLET_RADIUS.update({"5425": 2.0, "5472": 1.5, "5492": 1.5})
BULLET_CLASSES["5477"] = "Bullet5477"
BULLET_BOX["5477"] = ([2.5, 2.5, 0.1], [0, 0, 0])
# The cards' wide-fan shard and their rain drop, whose capsule opens late.
BULLET_CLASSES["5533"] = "Bullet5533"
BULLET_CLASSES["5539"] = "Bullet5539"
BULLET_CAPSULES.add("5539")
# The survivor enemies: the sweeping beams (their boxes slide forward), the
# meteor, the out-and-back shots and the marker that bursts after a dash.
for w in ("5443", "5448", "5449", "5450", "5462"):
    BULLET_CLASSES[w] = "Bullet" + w
BULLET_CLASSES["5444"] = "Bullet5444"
BULLET_BOX["5443"] = ([1.5, 1, 1.5], [0, 0, 0])
BULLET_BOX["5444"] = ([1.5, 1, 1.5], [0, 0, 0])
BULLET_RADIUS["5463"] = 1.5
# The stalker's orb drops a fan orb behind it every 0.6 s of its flight; a
# fan orb bursts into three shards over 60 degrees where it ends, and each
# shard hangs for half a second before it leaves along one of the room's
# axes.
BULLET_CLASSES.update({"1401": "BulletFlyDivideBase", "1403": "BulletDivideRangeBase", "1404": "BulletWaitMove4"})
BULLET_FIELDS.update({
    "1401": {"DivideID": 1403, "DivideCount": 1, "AngelOffset": 180, "DependBulletAngle": True, "DivideTime": 0.6},
    "1403": {"DivideID": 1404, "DivideCount": 3, "angle_min": -30, "angle_max": 30, "angle_random": 10},
    "1404": {"waitTime": 0.5},
})
# The caster's plain attack is an orb that bursts into four shards where it
# ends or meets a wall; each shard hangs for half a second and then flies
# back to the caster, ending when it reaches it.
BULLET_CLASSES.update({"1405": "BulletDivideBase", "1406": "BulletWaitFly2Self"})
BULLET_FIELDS.update({"1405": {"DivideID": 1406, "DivideCount": 4, "AngelOffset": 45}, "1406": {"waitTime": 0.5}})
# The thunder split ball chains from enemy to enemy by the flight decoration
# beside its bullet.
BULLET_DECORATIONS = {"5486": "BulletDecorate5486"}
# The caster's summoning shot arcs to its call point, where its monster comes.
BULLET_CLASSES["1081"] = "BulletCallBase"
# The flying sword grows in and waits before it flies.
BULLET_CLASSES["3018"] = "Bullet3018"
# The curving pair a skill sends at each attack bends back toward its mark.
BULLET_CLASSES["3006"] = "Bullet3006"
# The room hazards; their creators size their capsules.
for w in ("1020005", "1020006", "1020007", "1020008", "1020009"):
    BULLET_CLASSES[w] = "Bullet" + w
    BULLET_CAPSULES.add(w)

# Pickups: template id below Game/Food -> (sprite name, drawing, world size,
# pickup component). The numbered components know their id; the plain one
# takes it from the template.
PICKUPS = {
    "1001": ("heart", sp.heart, 0.6, "Food1001"),
    "2101": ("coin", sp.coin, 0.5, "FoodBase"),
    "2102": ("coin", sp.coin, 0.55, "FoodBase"),
    "2103": ("coin", sp.coin, 0.6, "FoodBase"),
    "2104": ("coin", sp.coin, 0.65, "FoodBase"),
    "2105": ("coin", sp.coin, 0.7, "FoodBase"),
    "2106": ("coin", sp.coin, 0.75, "FoodBase"),
    "3001": ("exp", sp.exp_gem, 0.45, "Food3001"),
    "3002": ("exp", sp.exp_gem, 0.6, "Food3002"),
    "4001": ("heart", sp.heart, 0.6, "FoodBase"),
    # Survivor gold: 1, 5 and 10 pieces.
    "3003": ("exp", sp.exp_gem, 0.4, "FoodSurvivorProp"),
    "3004": ("exp", sp.exp_gem, 0.5, "Food3004"),
    "3005": ("exp", sp.exp_gem, 0.6, "Food3005"),
    "1010101": ("equipment", sp.equipment, 0.7, "FoodEquipBase"),
    # The survivor-style runs' healing prop.
    "3006": ("heart", sp.heart, 0.6, "FoodSurvivorProp"),
    # The crystal dungeon's elites drop crystals: one and a cluster of five.
    "3501": ("crystal", sp.crystal, 0.45, "FoodSurvivorCrystal"),
    "3502": ("crystal", sp.crystal, 0.6, "FoodSurvivorCrystal"),
}

# The reach of the hero's pickup magnet: wider than any room, so that every
# drop of a cleared room flies to the hero.
MAGNET_RADIUS = 20

# The ground markers: template path -> (drawing, world size, order, forward
# offset): the hero's facing chevron at its feet and the ring and disc that
# mark it among the monsters, and the red ring under the hero's target.
MARKERS = {
    "Game/Player/FootDirection": (sp.facing_chevron, 0.7, 4, 0.9),
    "Effect/Target_blue": (sp.hero_ring, 1.6, 3, 0),
    "Effect/Target_blue_base": (sp.hero_disc, 1.6, 1, 0),
    "Effect/Target": (sp.target_ring, 1.8, 3, 0),
}

# The effects the effect table (`Fx_fx`) and the entity preloads
# (`Preload_entity`) name: path -> (drawing, world size, seconds before the
# look returns itself to the effect pool, or None for a look its holder
# (a buff) hands back itself).
EFFECTS = {
    "Game/Effect/Hit1001": (sp.burst("#ff6a5a"), 0.9, 0.3),
    "Game/Effect/Hit1002": (sp.burst("#ffd25a"), 0.8, 0.3),
    "Game/Effect/Hit1003": (sp.burst("#ffa03a"), 1.2, 0.3),
    "Game/Effect/Learn": (sp.burst("#8ae0ff"), 1.6, 0.6),
    "Game/Effect/Burn": (sp.aura("#ff7a2a"), 1.1, None),
    "Game/Effect/AuraMarkFocus": (sp.aura("#ffe27a"), 0.9, None),
    "Game/Effect/AuraMarkHaste": (sp.aura("#7affc0"), 0.9, None),
    "Game/Effect/AuraMarkHero": (sp.aura("#c08aff"), 0.9, None),
    "Game/Effect/AuraMarkMight": (sp.aura("#ff5a8a"), 0.9, None),
    "Game/Effect/Stun": (sp.aura("#f4e04a"), 1.0, None),
    "Game/Effect/Coin": (sp.burst("#f4c430"), 0.6, 0.4),
    "Game/Effect/Heart": (sp.burst("#ff5a7a"), 0.6, 0.4),
    "Game/Effect/Exp": (sp.burst("#56e07a"), 0.6, 0.4),
    "Effect/hit_spark": (sp.burst("#fff0a0"), 0.7, 0.3),
    "Game/Effect/StandGuard": (sp.aura("#7ab8ff"), 1.2, None),
    "Game/Effect/WeaponAura": (sp.aura("#c07aff"), 1.3, None),
    "Game/Effect/WeaponAura2": (sp.aura("#ff7ad0"), 1.3, None),
    "Game/Effect/WeaponHandGlow": (sp.aura("#ffe07a"), 0.6, None),
}
ORDER_EFFECT = 12

# The looks the game's code asks for by name: the death burst, the hit on
# the head, the landing smoke and wave, the hero's running bubbles, the
# element looks a buff keeps on its holder, the effects a room preloads and
# the chapter's door glow (kept by the door, shown while it is open).
EFFECTS.update({
    "Effect/Battle/eff_die_flarered_exposion": (sp.burst("#ff5a2a"), 1.6, 0.5),
    "Effect/WeaponHit/Hitted_HitHead": (sp.burst("#fff6d0"), 0.7, 0.3),
    "Effect/Smoke/Smoke": (sp.burst("#b8b4ae"), 1.4, 0.6),
    "Game/Player/wave": (sp.aura("#e8f4ff"), 1.8, 0.5),
    "Game/Player/RunBubble": (sp.burst("#d8d0c0"), 0.35, 0.4),
    "Effect/GetSkill/GetSkill1000211": (sp.burst("#8ae0ff"), 1.6, 0.6),
    "Effect/BulletBreak/BulletBreak_10006030": (sp.burst("#ffd25a"), 0.6, 0.25),
    "Effect/BulletBreak/BulletBreak_141410": (sp.burst("#a0e8ff"), 0.6, 0.25),
    "Effect/BulletBreak/3017_attack02": (sp.burst("#e05a1a"), 1.2, 0.5),
    "Effect/BodyHitted/Blood_Smash_Medium_RedBright": (sp.burst("#c8283a"), 0.9, 0.3),
    "Effect/BodyHitted/Blood_Smash_Medium_RedBright_01": (sp.burst("#e0404a"), 0.9, 0.3),
    "Effect/Attributes/Fire1": (sp.aura("#ff7a2a"), 1.1, None),
    "Effect/Attributes/Ice_Snow": (sp.aura("#9ae8ff"), 1.1, None),
    "Effect/Attributes/Ice_Hitted": (sp.burst("#bff4ff"), 0.8, 0.3),
    "Effect/Attributes/IceTrail": (sp.aura("#6ad8ff"), 0.8, None),
    "Effect/Attributes/Thunder": (sp.aura("#f4e04a"), 1.1, None),
    # The heads and trails the element skills give the hero's shots.
    "Effect/Attributes/FireHead": (sp.aura("#ff6a1a"), 0.8, None),
    "Effect/Attributes/ThunderHead": (sp.aura("#fff04a"), 0.8, None),
    "Effect/Attributes/ThunderFireHead": (sp.aura("#ffb83a"), 0.8, None),
    "Effect/Attributes/PoisonTrail": (sp.aura("#b04ad8"), 0.8, None),
    "Game/Map/DoorEffect/dooreffect01": (sp.aura("#8affc8"), 2.2, None),
})
# The survivor arena's ground mark where a monster is about to come, and the
# hit and blast looks its waves make ready before the first batch.
EFFECTS.update({
    "Game/Effect/SpawnMark": (sp.aura("#ff4a4a"), 1.3, 0.6),
    # The looks of the arena's lancer, bombardier and juggernaut attacks.
    "Game/Effect/OrbBeam": (sp.burst("#ff6a4a"), 1.0, 0.4),
    "Game/Effect/OrbReturn": (sp.burst("#ffc08a"), 0.8, 0.3),
    "Game/Effect/BombardierCast": (sp.burst("#ffb060"), 1.2, 0.5),
    "Game/Effect/JuggernautCast": (sp.burst("#ffe0a0"), 1.8, 0.6),
    "Game/Effect/LancerFlash": (sp.burst("#ffe070"), 0.9, 0.3),
    "Effect/WeaponHit/Hitted_Normal": (sp.burst("#fff0c8"), 0.7, 0.3),
    "Effect/Bulletbreak/3028_attack02": (sp.burst("#ff8a3a"), 1.2, 0.5),
})
# The strike from above, the active skill's blast, the fury looks by HP band
# and the frost on the circling ice balls.
EFFECTS.update({
    "Game/Effect/ThunderStrike": (sp.burst("#f4e04a"), 1.4, 0.4),
    "Game/Effect/SkillBlast": (sp.burst("#ffb25a"), 5.0, 0.5),
    "Game/Effect/FuryLight": (sp.aura("#ffb0a0"), 1.2, None),
    "Game/Effect/FuryStrong": (sp.aura("#ff7050"), 1.3, None),
    "Game/Effect/FuryPeak": (sp.aura("#ff3020"), 1.4, None),
    "Effect/BulletBreak/BulletBreak_6310003": (sp.aura("#bff4ff"), 0.6, None),
    # The element guards and the poison burst of the front shot.
    "Effect/Attributes/Ice_Protected_hb": (sp.aura("#9ae8ff"), 1.6, None),
    "Effect/Attributes/Thunder_Protected": (sp.aura("#f4e04a"), 1.6, None),
    "Effect/Attributes/Fire_Protected": (sp.aura("#ff7a2a"), 1.6, None),
    "Game/Effect/ThunderGuard": (sp.aura("#fff07a"), 1.2, None),
    # The shield renewed by monster deaths.
    "Game/Effect/KillWard": (sp.aura("#ffc04a"), 1.8, None),
    # The aura that answers each blow taken, and its pulse.
    "Game/Effect/HitAura": (sp.aura("#c8a0ff"), 1.4, None),
    "Game/Effect/HitAuraPulse": (sp.burst("#c8a0ff"), 1.0, 0.4),
    "Game/Effect/PoisonBurst": (sp.burst("#7ae05a"), 6.0, 0.5),
    # The flash of a ring set spinning round the hero, plain and icy.
    "Game/Effect/WhirlLaunch": (sp.burst("#ffe07a"), 2.4, 0.4),
    "Game/Effect/FrostWhirlLaunch": (sp.burst("#9fe4ff"), 2.4, 0.4),
    # The drones' spark at the link's muzzle, the orbiting blade's glow and
    # the blasts of the dart and its fragments.
    "Game/Effect/LinkSpark": (sp.burst("#bfe8ff"), 0.5, None),
    "Game/Effect/OrbitBlade": (sp.aura("#ff9a4a"), 1.0, None),
    "Game/Effect/DartBlast": (sp.burst("#ffd25a"), 3.0, 0.4),
    "Game/Effect/FragmentBlast": (sp.burst("#ffb04a"), 2.0, 0.3),
    # The thrown and laid bombs' blast.
    "Game/Effect/BombBlast": (sp.burst("#ff8a2a"), 2.4, 0.5),
    # The fire at the root of the drones' beam round the hero.
    "Game/Effect/BeamFire": (sp.aura("#ff6a4a"), 0.8, None),
    # The looks of the drones' called-in weapons.
    "Game/Effect/RingStart": (sp.burst("#bfe8ff"), 1.2, None),
    "Game/Effect/AuraRing": (sp.aura("#c0a0ff"), 12.0, None),
    "Game/Effect/AuraPulse": (sp.burst("#d8c8ff"), 1.4, None),
    "Game/Effect/FusionBlast": (sp.burst("#ff9a3a"), 6.0, 0.5),
    "Game/Effect/FusionFizzle": (sp.burst("#ffd8a0"), 1.0, 0.3),
    "Game/Effect/FlameRing": (sp.aura("#ff6a2a"), 10.0, 30),
    "Game/Effect/ShockGather": (sp.aura("#a0e0ff"), 3.0, 0.5),
    "Game/Effect/ShockBurst": (sp.burst("#e0f4ff"), 3.0, 0.3),
    "Game/Effect/MuzzleFlame": (sp.aura("#ff8a3a"), 0.7, None),
})
# Boss 5021's lunge flashes at its throwing points, and boss 5011's feather
# falling on its point and the blast it leaves there (3 in radius).
EFFECTS.update({
    "Game/Effect/LungeFlash": (sp.burst("#ffe0a0"), 1.0, 0.3),
    "Game/Effect/LungeFlashRed": (sp.burst("#ff9a80"), 1.0, 0.3),
    "Game/Effect/FeatherFall": (sp.aura("#f0f4ff"), 1.0, 0.6),
    "Game/Effect/FeatherBlast": (sp.burst("#c8d8ff"), 6.0, 0.4),
})

# The muzzle flashes of boss 5013's volleys (weapons 5301 to 5303), where
# each shot leaves.
EFFECTS.update({
    "Game/BulletCreate/BulletCreate_5013_attack01_01": (sp.burst("#ffb060"), 0.8, 0.3),
    "Game/BulletCreate/BulletCreate_5013_attack01_02": (sp.burst("#ffb060"), 0.8, 0.3),
    "Game/BulletCreate/BulletCreate_5013_attack01_03": (sp.burst("#ffb060"), 0.8, 0.3),
    "Game/BulletCreate/BulletCreate_5302_fire": (sp.burst("#ff8040"), 0.9, 0.3),
    "Game/BulletCreate/BulletCreate_5303_fire01": (sp.burst("#ff6a40"), 0.9, 0.3),
    "Game/BulletCreate/BulletCreate_5303_fire02": (sp.burst("#ff6a40"), 0.9, 0.3),
    # The quick flash where the hero's arrow and the soldiers' orbs leave.
    "Game/BulletCreate/BulletCreate_arrow": (sp.burst("#fff2b0"), 0.55, 0.12),
    "Game/BulletCreate/BulletCreate_orb": (sp.burst("#ffb878"), 0.6, 0.15),
})

# The monsters' aim warnings: path -> (drawing, the fill component its
# sprite carries or None). Each is one unit across; the monster scales,
# places and turns it for the attack it warns of.
WARNINGS = {
    "Game/UI/Target_circle": (sp.warn_disc, None),
    "Game/UI/Target_quad": (sp.warn_quad, None),
    "Game/UI/Target_fan": (sp.warn_fan, None),
    "Game/UI/Target_distence": (sp.warn_line, None),
    "Game/UI/Target_AdjustableFan": (sp.warn_fan, "TargetTipRing"),
    "Game/UI/Target_AdjustableRing": (sp.warn_ring, "TargetAdjustableRing"),
}
ORDER_WARNING = 1

# The red ground decals the effect table names for the warnings of an
# attack: path -> (drawing, world size, seconds before the decal returns
# itself to the effect pool, how far ahead of its origin it lies). The
# circle is one unit in radius, the rectangle one unit square about its
# origin and the line one unit square ahead of it: the attack scales them to
# its radius, size or length, and may set a time of its own.
TIP_DECALS = {
    "Game/Effect/TipRedCircle": (sp.warn_disc, 2.0, 0.8, 0),
    "Game/Effect/TipRedQuad": (sp.warn_quad, 1.0, 1.0, 0),
    "Game/Effect/TipRedLine": (sp.warn_quad, 1.0, 0.5, 0.5),
}

# Room tiles, also single sprites for the goods and the room's walls.
TILES = {
    "floor": sp.floor,
    "wall": sp.wall,
    "stone": sp.stone,
    "water": sp.water,
    "door": sp.door,
    "crate": sp.crate,
    "fence": sp.fence,
    "spikes": sp.spikes,
    "spike_marker": sp.spike_marker,
    "gate": sp.gate,
    "angel": sp.angel,
    "demon": sp.demon,
    "keeper": sp.keeper,
    "wheel": sp.wheel,
    "chest_wheel": sp.chest_wheel,
    "cups": sp.cups,
    "floor_button": sp.floor_button,
}

# The map sheet: 8 columns and 23 rows of tiles of 32 pixels. Where each goods kind, soldier
# and boss lies on it is the room editor's tilesets' word (written by
# roomfall-maps generate); tiles 27 to 29 hold the floor, wall and door, and
# the map sprites name tiles by what they show. The sheet grows by whole rows
# at its foot, so a tile keeps its index (and every layout its meaning).
SHEET_COLUMNS = 8
SHEET_ROWS = 23
ENTITY_TILESETS = ("map_boss.tsx", "map_monster.tsx")
GOODS_TILESET = "map_good.tsx"
GOODS_TILES = {"1001": "stone", "1004": "crate", "1006": "water", "1500": "fence", "2001": "spikes",
               "2002": "spike_marker", "2016": "gate", "9001": "angel", "9002": "demon", "9003": "keeper",
               "9004": "wheel", "9005": "wheel", "9006": "cups", "9007": "wheel", "9008": "wheel",
               "9009": "chest_wheel", "1101": "floor_button"}
OWN_TILES = {27: "floor", 28: "wall", 29: "door"}
MAP_SPRITES = {"water1501": "1006", "water1601": "1006", "water1602": "1006", "floor": 27, "wall": 28, "door": 29}

# The hero screen's pictures ("charui" atlas): the item frames by quality
# (the colours of the save's quality table), the empty wear slots, the
# slot-kind marks and the upgrade arrow.
QUALITY_COLOURS = ["#e2e2e2", "#e2e2e2", "#69d963", "#3abfe3", "#d76cff", "#d76cff", "#fee411", "#ffeb0e"]
CHAR_UI = dict([("CharUI_Quality%d" % q, sp.quality_frame(sp.rgb(c))) for q, c in enumerate(QUALITY_COLOURS)] + [
    ("EquipUI_BG_Weapon", sp.slot_picture("weapon")), ("EquipUI_BG_Cloth", sp.slot_picture("cloth")),
    ("EquipUI_BG_Ornament", sp.slot_picture("ornament")), ("EquipUI_BG_Pet", sp.slot_picture("pet")),
    ("equip_type_1", sp.type_mark(sp.rgb("#e8773a"))), ("equip_type_2", sp.type_mark(sp.rgb("#5aa0e0"))),
    ("equip_type_5", sp.type_mark(sp.rgb("#d76cff"))), ("equip_type_6", sp.type_mark(sp.rgb("#69d963"))),
    ("Equip_Up", sp.upgrade_arrow)])
# Pictures of the "mainui" atlas: the shop's three gold packs.
MAIN_UI = {"ic_coin_%d" % n: sp.coin_pile(n) for n in (1, 2, 3)}
# Item pictures ("equips" atlas) by the EquipIcon of Equip_equip.
# Card pictures ("cardui" atlas) by the card's GroupID in Skill_slotout, with
# the tile's quality frames and locked pictures.
CARD_PICTURES = {"101": sp.card_picture(sp.rgb("#c9503c"), sp.glyph_attack),
                 "102": sp.card_picture(sp.rgb("#3d7fc4"), sp.glyph_eye),
                 "108": sp.card_picture(sp.rgb("#7a58b8"), sp.glyph_horn)}
CARD_COLOURS = {1: "#8a8a8a", 2: "#4ca9f0", 3: "#c86cff"}
CARD_UI = dict([("CardUI_Quality%d" % q, sp.quality_frame(sp.rgb(c))) for q, c in CARD_COLOURS.items()] +
               [("CardUI_Unknow%d" % q, sp.card_locked(sp.rgb(c))) for q, c in CARD_COLOURS.items()])
EQUIP_ICONS = {"1007": sp.bow_icon(sp.rgb("#f2e2b8")), "221010": sp.vest_icon, "30101": sp.scroll_icon,
               # The pet items: the sprout, and the sprout in flower.
               "191010": sp.pet_icon(sp.rgb("#7fd67a"), None), "191011": sp.pet_icon(sp.rgb("#8fe0c8"), sp.rgb("#ff9ad0"))}
# The near-shot and the homing bows: their pictures are their weapons' ids.
EQUIP_ICONS.update({"141410": sp.bow_icon(sp.rgb("#f0a070")), "141610": sp.bow_icon(sp.rgb("#90d0f0"))})
# The patient bow and the dart bow.
EQUIP_ICONS.update({"1010501": sp.bow_icon(sp.rgb("#c0a0f0")), "1010701": sp.bow_icon(sp.rgb("#a0e0a0"))})


# Interface pictures of the "uicommon" atlas, by the names the screens ask for.
UI_COMMON = {
    "ButtonSmall_Green": sp.small_button("#4caf50"),
    "ButtonSmall_Yellow": sp.small_button("#e0b030"),
    "PauseUIPanel_btnbg": sp.button_bg(False),
    "PauseUIPanel_btnbgdark": sp.button_bg(True),
    "PauseUIPanel_Sound": sp.speaker(False),
    "PauseUIPanel_SoundDark": sp.speaker(True),
    "PauseUIPanel_Music": sp.note(False),
    "PauseUIPanel_MusicDark": sp.note(True),
    "Currency_Gold": sp.currency(sp.rgb("#f4c430"), sp.mark_coin),
    "Currency_Diamond": sp.currency(sp.rgb("#3fb8e8"), sp.mark_gem),
    "Currency_Key": sp.currency(sp.rgb("#d8b04a"), sp.mark_key),
    "Currency_Key2": sp.currency(sp.rgb("#b0473a"), sp.mark_key),
    "Currency_AdRemove": sp.currency(sp.rgb("#9aa3a8"), sp.mark_ad),
    "Currency_DiamondBoxNormal": sp.currency(sp.rgb("#3fb8e8"), sp.mark_box(False)),
    "Currency_DiamondBoxLarge": sp.currency(sp.rgb("#3fb8e8"), sp.mark_box(True)),
    "Currency_Equip_Random_Quality_3": sp.currency(sp.rgb("#2f7de1"), sp.mark_stars(3)),
    "Currency_Equip_Random_Quality_4": sp.currency(sp.rgb("#8d4fd6"), sp.mark_stars(4)),
    "Currency_Equip_Random_Quality_5": sp.currency(sp.rgb("#e0a020"), sp.mark_stars(5)),
    "Currency_Equip_Random_Quality_6": sp.currency(sp.rgb("#e04a4a"), sp.mark_stars(6)),
    "Currency_Equip_Random_Quality_7": sp.currency(sp.rgb("#3fb8a8"), sp.mark_stars(7)),
    "Currency_EquipExp_Random": sp.currency(sp.rgb("#56e07a"), sp.mark_scroll),
    "UICommon_RedNode": sp.badge(sp.rgb("#e8332e")),
    "UICommon_GreenNode": sp.badge(sp.rgb("#3cc24a")),
    "UICommon_RedNode_Wear": sp.badge_wear,
    "UICommon_RedNode_Up": sp.badge_up,
    "UICommon_RedNode_Combine": sp.badge_combine,
    "UICommon_Box01_Down": sp.chest_down(sp.rgb("#7a4fc0")),
    "UICommon_Box02_Down": sp.chest_down(sp.rgb("#8a5a2b")),
}

# The attribute a skill raises -> its icon family.
SKILL_FAMILY_OF = {"Attack%": "attack", "AttackSpeed%": "speed", "HPMax%": "health", "CritRate%": "critical",
                   "MoveSpeed%": "move", "HPRecover": "heal"}
# The icon family of each offered skill that raises no attribute (its effect
# or buff does the work), by icon number.
EFFECT_ICON_FAMILY = {
    "101": "health", "102": "heal", "103": "move", "104": "move", "105": "heal", "106": "attack",
    "107": "critical", "108": "attack", "109": "attack", "110": "attack", "111": "attack", "112": "attack",
    "113": "attack", "114": "attack", "115": "attack", "116": "attack", "117": "attack", "118": "attack",
    "119": "critical", "120": "attack", "121": "attack", "122": "attack", "123": "attack", "124": "attack",
    "125": "attack", "126": "attack", "127": "critical", "128": "attack", "129": "heal", "130": "attack",
    "131": "attack", "132": "attack", "133": "attack", "134": "attack", "135": "attack", "136": "attack",
    "137": "critical", "138": "critical", "139": "attack", "140": "attack", "141": "speed", "142": "health",
    "143": "speed", "144": "attack", "145": "health", "146": "speed", "147": "attack", "148": "attack",
    "149": "heal", "150": "attack", "151": "heal", "152": "attack", "153": "speed", "154": "move",
    "155": "health", "156": "attack", "157": "attack", "158": "move", "159": "attack", "160": "critical",
    "161": "critical", "162": "attack", "163": "attack", "164": "health", "165": "critical", "166": "attack",
    "167": "health", "168": "attack", "169": "heal",
    # The ice ring.
    "194": "attack",
    # The card levels: the slash, the aura and the ring.
    "170": "attack", "171": "critical", "172": "attack"}
# The bullet cards' levels: the fan, the blades, the bounce and the beam.
EFFECT_ICON_FAMILY.update({"180": "attack", "181": "attack", "182": "health", "183": "critical"})
# The circling balls and the effects that strengthen them.
EFFECT_ICON_FAMILY.update({"184": "attack", "185": "attack", "186": "critical", "187": "critical"})
# The attribute effects: per level, standing still, the bow, the hide and the shared attack.
EFFECT_ICON_FAMILY.update({"188": "attack", "189": "speed", "190": "attack", "191": "health", "192": "attack",
                           "193": "speed"})
# The shot tricks, the body changes, the thunder calls, the fury and the
# companions.
EFFECT_ICON_FAMILY.update({"195": "attack", "196": "health", "197": "critical", "198": "attack", "199": "heal"})
# Fire balls, the low-health rally, the room-entry rush, the walking volley and the room ward.
EFFECT_ICON_FAMILY.update({"200": "critical", "201": "health", "202": "attack", "203": "move", "204": "health"})
# The slowing trail, the circling shield and the circling blade.
EFFECT_ICON_FAMILY.update({"260": "move", "261": "health", "262": "attack"})
# Hits from behind softened.
EFFECT_ICON_FAMILY.update({"263": "health"})
# The shield renewed by monster deaths.
EFFECT_ICON_FAMILY.update({"264": "health"})
# The auras that answer each blow taken: the slowing one and the scorching one.
EFFECT_ICON_FAMILY.update({"298": "move", "299": "attack"})
# The frost mark, the frostbite, the ember rocks, the circling stone, the
# sprout companion, the poison rain call, the frost halo and the charged shot.
EFFECT_ICON_FAMILY.update({"330": "move", "331": "attack", "332": "critical", "333": "attack", "334": "health",
                           "335": "attack", "336": "attack", "337": "critical"})
# The curving pair and the fire vortex.
EFFECT_ICON_FAMILY.update({"350": "attack", "351": "attack"})
# The skills that every effect and buff of the build brings to the level-up
# draw, the event rooms and the cards (icons 400 on).
EFFECT_ICON_FAMILY.update({
    "400": "critical", "401": "move", "402": "attack", "403": "move", "404": "move", "405": "critical", "406":
    "attack", "407": "attack", "408": "attack", "409": "critical", "410": "health", "411": "attack", "412":
    "attack", "413": "health", "414": "move", "415": "critical", "416": "attack", "417": "attack", "418":
    "heal", "419": "speed", "420": "attack", "421": "move", "422": "move", "423": "move", "424": "move", "425":
    "move", "426": "move", "427": "move", "428": "move", "429": "move", "430": "speed", "431": "attack", "432":
    "health", "433": "health", "434": "health", "435": "health", "436": "attack", "437": "health", "438":
    "move", "439": "attack", "440": "attack", "441": "attack", "442": "health", "443": "speed", "444": "attack",
    "445": "attack", "446": "move", "447": "speed", "448": "speed", "449": "critical", "450": "attack", "451":
    "attack", "452": "attack", "453": "critical", "454": "move", "455": "critical", "456": "attack", "457":
    "critical", "458": "attack", "459": "speed", "460": "attack", "461": "attack", "462": "move", "463":
    "attack", "464": "attack", "465": "attack", "466": "health", "467": "attack", "468": "move", "469":
    "critical", "470": "critical", "471": "critical", "472": "attack", "473": "attack", "474": "attack", "475":
    "attack", "476": "attack", "477": "speed", "478": "critical", "479": "attack", "480": "heal", "481":
    "attack", "482": "attack", "483": "attack", "484": "attack", "485": "attack", "486": "attack", "487":
    "critical", "488": "attack", "489": "attack", "490": "attack", "491": "attack", "492": "attack", "493":
    "attack", "494": "attack", "495": "attack", "496": "critical", "497": "speed", "498": "attack", "499":
    "critical", "500": "attack", "501": "critical", "502": "critical", "503": "attack", "504": "attack", "505":
    "attack", "506": "health", "507": "health", "508": "attack", "509": "attack", "510": "speed", "511":
    "critical", "512": "attack", "513": "health", "514": "health", "515": "heal", "516": "speed", "517": "heal",
    "518": "attack", "519": "attack", "520": "health", "521": "attack", "522": "move", "523": "critical", "524":
    "attack", "525": "move", "526": "attack", "527": "attack", "528": "critical", "529": "attack", "530":
    "critical", "531": "critical", "532": "critical", "533": "critical", "534": "attack", "535": "attack",
    "536": "speed", "537": "move", "538": "critical", "539": "attack", "540": "health", "541": "attack", "542":
    "attack", "543": "attack", "544": "attack", "545": "heal", "546": "heal", "547": "heal", "548": "heal",
    "549": "heal", "550": "heal", "551": "heal", "552": "heal", "553": "heal", "554": "heal", "555": "health",
    "556": "attack", "557": "health", "558": "heal", "559": "attack", "560": "attack", "561": "attack", "562":
    "attack", "563": "attack", "564": "attack", "565": "heal", "566": "attack"})
# The drone skills, the pets' healing and the poison rain.
EFFECT_ICON_FAMILY.update({"590": "attack", "591": "attack", "592": "attack", "593": "attack", "594": "attack",
                           "595": "heal", "596": "attack"})
# The health blessing of the angel and the lucky wheel.
EFFECT_ICON_FAMILY.update({"1100001": "heal"})
# The ice burst, the ice splashes, the ember shot, the whirling rings, the
# homing shell, the poison pools and cloud, the death burst, the four weapon
# trades, the pets' stronger shot and the hover drone.
EFFECT_ICON_FAMILY.update({"300": "attack", "301": "attack", "302": "critical", "303": "attack", "304": "attack",
                           "305": "critical", "306": "attack", "307": "attack", "308": "attack", "309": "critical",
                           "310": "attack", "311": "attack", "312": "attack", "313": "attack", "314": "attack",
                           "315": "attack", "316": "health"})
# The drone bolts, the elemental brands, the scholar's aura, the rallying
# banner, the bookends, the hunter's frost, the sharpshooter, the blood pact,
# the stunning venom and the war cry.
EFFECT_ICON_FAMILY.update({"320": "attack", "321": "critical", "322": "health", "323": "heal", "324": "critical",
                           "325": "move", "326": "critical", "327": "attack", "328": "move", "329": "attack"})

# The level-up companions of the later chapters: the pets and drones, and
# the part bodies a fallen foe may leave.
EFFECT_ICON_FAMILY.update({str(i): "health" for i in range(560, 577) if i != 575})
EFFECT_ICON_FAMILY.update({str(i): "attack" for i in range(580, 587)})

# Characters whose entity is a class of its own (the others take the base of
# their kind).
ENTITY_CLASSES = {"3005": "EntitySoldier3005", "2030": "EntityExtBabyBase", "3123": "EntityHeroAI"}
# The characters with an entity class of their own number; where a number has
# two, the monster class is the one the game makes.
ENTITY_CLASSES.update({i: "EntitySoldier" + i for i in ("3002", "3016", "3019", "3020", "3032", "3037", "3039", "3054",
                                                         "3058", "3072", "3079", "3082", "3086", "3089", "3113")})
ENTITY_CLASSES.update({i: "EntityMonster" + i for i in ("3041", "3042", "3055")})
# The drones of the level-up companions float and fire as the hover drone
# does; the part bodies of their own numbers have entity classes of their own.
ENTITY_CLASSES.update({i: "EntityExtBabyBase" for i in ("2031", "2032", "2033", "2034", "2036")})
ENTITY_CLASSES.update({i: "EntityPartBody" + i for i in ("1801", "1802", "1803", "1804")})
ENTITY_CLASSES.update({i: "EntityTower" + i for i in ("8001", "8002", "8003", "8004", "8005")})
ENTITY_CLASSES.update({i: "EntityBoss" + i for i in ("5004", "5008", "5014", "5018", "5021", "5023", "5027")})
# The characters whose AI reads its numbers from a tuning component of its own
# class ("AIProperty<id>"); their templates carry it with its own numbers.
TUNED = {"3064", "3065", "3066", "5008", "5009", "5011", "5014", "5016", "5020", "5021", "5023", "5024", "5025",
         "5026", "3048", "3049", "3050", "3051", "3043", "3047", "3052", "3053", "5027", "5028"}
# Tuning values that differ from the components' own: the caster 3064's
# plain attack is the bursting orb 1405; the twin-shot elite 3057 fires the
# caster 3056's shot as its pair either side of the hero.
TUNED_FIELDS = {"3064": {"skill_3": 1405}, "3057": {"skill_1": 5389}}
# Characters that share another's tuning component.
TUNED_AS = {"3051": "3050"}
# The later bosses that fight with an earlier boss's tuning, and the
# survivor arena's bosses, which read their plain boss's.
TUNED.update({"3056", "5037", "5038", "5039", "5040", "5041", "5043", "5509", "5511", "5514", "5521", "5523",
              "5524", "5528", "5539"})
TUNED_AS.update({"5037": "5011", "5038": "5024", "5039": "5023", "5040": "5023", "5041": "5020", "5043": "5009",
                 "5509": "5009", "5511": "5011", "5514": "5014", "5521": "5021", "5523": "5023", "5524": "5024",
                 "5528": "5028", "5539": "5023"})
# The counter-fan elite 3041 keeps its shield's shot count on its component;
# the twin-shot elite 3057 reads its shot from its own.
TUNED.update({"3041", "3057"})
# Hero characters that fight beside the hero rather than as it.
PARTNERS = {"1002"}

PLAYER_LAYER = 8
ABSORB_LAYER = 15
BULLET_LAYER = 13
GOODS_LAYER = 10


class ArtError(Exception):
    pass


def read_table(content, name):
    with open(os.path.join(content, "tables", name + ".csv"), encoding="utf-8-sig", newline="") as f:
        return list(csv.DictReader(f))


def dumps(doc):
    return json.dumps(doc, indent=1) + "\n"


# Draw order of the flat pictures: pickups over the ground, bodies over
# pickups, bullets over everything.
ORDER_PICKUP, ORDER_BODY, ORDER_BULLET = 2, 5, 10


def flat_sprite(path, scale, order, lift=0.02):
    """A child node: the sprite at `path` flat on the ground, at `scale` (the
    sprites load at 100 pixels a unit; sprite_scale gives a world size)."""
    return {"name": "sprite", "position": [0, lift, 0], "rotation": [90, 0, 0], "scale": [scale, scale, 1],
            "components": [{"type": "SpriteRenderer", "fields": {"sprite": path, "sortingOrder": order}}]}


def sprite_scale(pixels, size):
    return round(size * 100.0 / pixels, 4)


class Output:
    """Collects every file to write, so a check can compare without writing."""

    def __init__(self, root):
        self.root = root
        self.files = {}

    def put(self, rel, data):
        if rel in self.files:
            raise ArtError("two drawings for " + rel)
        self.files[rel] = data.encode("utf-8") if isinstance(data, str) else bytes(data)

    def png(self, rel, width, height, rgba):
        self.put(rel, png_bytes(width, height, rgba))

    def differing(self):
        out = []
        for rel, data in sorted(self.files.items()):
            path = os.path.join(self.root, rel)
            if not os.path.exists(path) or open(path, "rb").read() != data:
                out.append(rel)
        return out

    def write(self):
        for rel, data in sorted(self.files.items()):
            path = os.path.join(self.root, rel)
            os.makedirs(os.path.dirname(path), exist_ok=True)
            with open(path, "wb") as f:
                f.write(data)


def atlas(out, tag, cell, names_and_drawings, columns):
    """One sheet of equal cells and its atlas description below Atlas/
    (sprite rectangles count from the sheet's bottom left)."""
    rows = (len(names_and_drawings) + columns - 1) // columns
    width, height = columns * cell, max(1, rows) * cell
    sheet = bytearray(width * height * 4)
    sprites = []
    for i, (name, fn) in enumerate(names_and_drawings):
        x, y = (i % columns) * cell, (i // columns) * cell
        blit(sheet, width, sp.draw(fn, cell), cell, cell, x, y)
        sprites.append({"name": name, "rect": [x, height - y - cell, cell, cell], "pivot": [0.5, 0.5]})
    out.png("Atlas/%s.png" % tag, width, height, sheet)
    doc = {"tag": tag, "texture": {"file": tag + ".png", "width": width, "height": height},
           "pixelsPerUnit": cell, "sprites": sprites}
    out.put("Atlas/%s.json" % tag, dumps(doc))


def editor_tiles(content, name):
    """Goods or character id -> tile index, from one room editor tileset."""
    with open(os.path.join(content, "Game", "Map", "Tiled", name), encoding="utf-8") as f:
        return {goods: int(tile) for goods, tile in re.findall(r'<terrain name="([0-9]+)" tile="([0-9]+)"', f.read())}


def map_sheet(out, content, chars):
    """The map atlas of style 0101 and the room editor's tile sheet."""
    size = SHEET_COLUMNS * TILE
    height = SHEET_ROWS * TILE
    sheet = bytearray(size * height * 4)
    model_of = {r["CharID"]: r["ModelID"] for r in chars}
    kind_of = {r["CharID"]: r["TypeID"] for r in chars}
    entities = {}
    for name in ENTITY_TILESETS:
        entities.update(editor_tiles(content, name))
    goods_tiles = editor_tiles(content, GOODS_TILESET)

    def put(index, pixels):
        if not 0 <= index < SHEET_COLUMNS * SHEET_ROWS or index in OWN_TILES:
            raise ArtError("tile %d is not a free tile of the map sheet" % index)
        blit(sheet, size, pixels, TILE, TILE, (index % SHEET_COLUMNS) * TILE, (index // SHEET_COLUMNS) * TILE)

    for cid, index in sorted(entities.items()):
        if cid not in model_of:
            raise ArtError("the room editor's tile %d stands for character %s, which has no row" % (index, cid))
        fn, pixels, _ = BODIES[model_of[cid]]
        ground = sp.rgb("#5a2030") if kind_of[cid] == "21" else sp.rgb("#3b3a44")
        put(index, over(sp.draw(sp.editor_marker(ground), TILE), shrink(sp.draw(fn, pixels), pixels, pixels // TILE)))
    for goods, index in sorted(goods_tiles.items()):
        if goods not in GOODS_TILES:
            raise ArtError("the room editor's tile %d stands for goods %s, which has no picture" % (index, goods))
        put(index, sp.draw(TILES[GOODS_TILES[goods]], TILE))
    for index, name in OWN_TILES.items():
        blit(sheet, size, sp.draw(TILES[name], TILE), TILE, TILE, (index % SHEET_COLUMNS) * TILE,
             (index // SHEET_COLUMNS) * TILE)
    places = {n: goods_tiles[t] if isinstance(t, str) else t for n, t in MAP_SPRITES.items()}
    out.png("Atlas/map0101.png", size, height, sheet)
    sprites = [{"name": n, "rect": [(i % SHEET_COLUMNS) * TILE, height - (i // SHEET_COLUMNS + 1) * TILE, TILE, TILE],
                "pivot": [0.5, 0.5]} for n, i in places.items()]
    doc = {"tag": "map0101", "texture": {"file": "map0101.png", "width": size, "height": height},
           "pixelsPerUnit": TILE, "sprites": sprites}
    out.put("Atlas/map0101.json", dumps(doc))


# The body's clips: every state the entities' animation controllers enter,
# the hit clip they name and the attack clips the weapon rows name, each also
# in its "_d" form. A clip's length is the state's time (the wind-up before a
# shot); the body swells a little during it, so a wind-up can be seen.
STATE_CLIPS = {"Idle": (1.0, True), "Run": (0.5, True), "Roll": (0.4, False), "Reset": (1.0, True),
               "Hitted": (0.2, False), "Hitted01": (0.2, False), "AttackPrev": (0.3, False),
               "AttackEnd": (0.2, False), "Dead": (0.5, False), "Call": (0.5, False), "Skill": (0.5, False),
               "SkillEnd": (0.2, False), "Continuous": (1.0, True), "Dizzy": (1.0, True),
               # Boss 5023 waiting under the ground between its drill's two halves.
               "Drilling": (1.0, True),
               # The clips the AIs lay on their states for a skill's three
               # phases (wind-up, the held middle, the end), the second run,
               # the held aim and the leap of the soldiers that jump.
               "Skill01_01": (0.4, False), "Skill01_02": (1.0, True), "Skill01_03": (0.3, False),
               "Skill02_01": (0.4, False), "Skill02_02": (1.0, True), "Skill02_03": (0.3, False),
               "Run02": (0.5, True), "AttackPrevReady": (0.3, True), "Jump3011": (0.5, False),
               # The pets' attack, which their weapons play at each burst, and the
               # bounder's start before its bounce.
               "Attack": (0.3, False), "RunStart": (0.264, False)}
WEAPON_CLIP_TIME = {"AttackPrevString": 0.3, "AttackEndString": 0.2}
# The attack clips that raise named events to their weapons, with their
# lengths and (time, event) lists; the weapon rows name them as their
# wind-up. Events stay inside the clip, never on its last instant, where the
# next clip may already have taken over.
EVENT_CLIPS = {
    # Boss 5012's charged chain: the charge, three lock-and-dash pairs and
    # the end that lets the attack fire.
    "attack_dash": (2.4, [(0.05, "ChargingStart"), (0.35, "Atk01_Lock"), (0.45, "Atk01_Move"),
                          (0.95, "Atk01_Lock"), (1.05, "Atk01_Move"), (1.55, "Atk01_Lock"),
                          (1.65, "Atk01_Move"), (2.2, "AttackFinish")]),
    # Monster 3036's chain without charge, within its wind-up.
    "attack_dash_short": (1.2, [(0.1, "Atk01_Lock"), (0.2, "Atk01_Move"), (0.5, "Atk01_Lock"),
                                (0.6, "Atk01_Move"), (0.9, "Atk01_Lock"), (1.0, "Atk01_Move")]),
    # Boss 5011's warned fan: the warning's glow, the burst, the after-glow.
    "attack_fan": (0.3, [(0.05, "FX02"), (0.24, "FX01"), (0.27, "FX03")]),
    # Boss 5008's near and far drops.
    "attack_drop_near": (0.3, [(0.24, "Atk04_1")]),
    "attack_drop_far": (0.3, [(0.24, "Atk04_2")]),
    # Boss 5025's gear walls and its blink past the hero, hidden from the
    # blink's start to its end.
    "attack_gear": (1.5, [(0.1, "GearShow"), (0.6, "Fx_FlashStart"), (0.65, "Sk3_FlashStart"),
                          (1.1, "Fx_FlashEnd"), (1.2, "Sk3_FlashEnd")]),
    # Boss 5023's three lobbed bombs, its sinking into the ground and its
    # coming out under the hero.
    "attack_lob3": (0.9, [(0.1, "Sk1_Fire"), (0.4, "Sk1_Fire"), (0.7, "Sk1_Fire")]),
    "attack_drill_in": (0.5, [(0.3, "HideBody")]),
    "attack_drill_out": (0.8, [(0.2, "Sk3_DrillOut"), (0.25, "ShowBody"), (0.5, "Sk3_Fire")]),
    # Boss 5021's looped triple shot, its two lunges, its dash slam (out of
    # reach from the dash's start to its end) and its cannon's two shots.
    "attack_loop_shot": (2.7, [(0.2, "Sk1_Atk1_Start"), (0.8, "Sk1_Atk1_End"), (1.1, "Sk1_Atk1_Start"),
                               (1.7, "Sk1_Atk1_End"), (2.0, "Sk1_Atk1_Start"), (2.6, "Sk1_Atk1_End")]),
    "attack_lunge2": (0.9, [(0.2, "Sk2_Sprint01"), (0.6, "Sk2_Sprint02")]),
    "attack_slam": (1.3, [(0.05, "Sk3_FX01"), (0.1, "Sk3_SprintStart"), (0.5, "Sk3_FX02"), (0.9, "Sk3_SprintEnd"),
                          (1.0, "Sk3_FX03")]),
    "attack_cannon": (1.2, [(0.2, "Sk4_FX01"), (0.25, "Sk4_Atk01"), (0.7, "Sk4_FX02"), (0.75, "Sk4_Atk02")]),
    # Boss 5026's ring of lobs and its crossing line glow as they wind up.
    "attack_ring_lob": (0.5, [(0.2, "WeaponFx"), (0.3, "BodyFX")]),
    "attack_line": (0.3, [(0.15, "Sk3_BodyFx01")]),
    # Elites 3064's and 3065's teleport, hidden from its start to its end.
    "attack_teleport": (0.8, [(0.1, "HideBody"), (0.4, "Transfer"), (0.7, "ShowBody")]),
    # The aimed event shots: the shot leaves late in the wind-up.
    "attack_fire01": (0.5, [(0.35, "Attack01_Fire")]),
    "attack_fire02": (0.5, [(0.35, "Attack02_Fire")]),
    "attack_fire_ev": (0.5, [(0.35, "Fire01")]),
    # Elite 3047's ball: its flash, then the ball.
    "attack_create": (0.5, [(0.1, "FX_Create"), (0.35, "Bullet_Create")]),
    # Elite 3052's two streams, each after its flash.
    "attack_stream": (0.9, [(0.1, "FX01"), (0.2, "Fire01"), (0.5, "FX02"), (0.6, "Fire02")]),
    # Soldier 3044's aimed lob: the aim line, the point taken, the throw.
    "attack_aim_lob": (0.9, [(0.05, "Aim04"), (0.5, "AimTarget"), (0.7, "Atk04")]),
    # Soldiers 3038's and 3039's blink: gone at the start, back near the hero.
    "attack_blink": (0.8, [(0.05, "Fx_FlashStart"), (0.1, "FlashStart"), (0.6, "Fx_FlashEnd"), (0.65, "FlashEnd")]),
    # The riding blades: the lunge of weapon 5323 puts one blade on the body
    # while it runs, that of 5324 (and 5326) two, one after the other; the
    # sprint clips of boss 5010's and the sprinters' dashes (moves 1312 to
    # 1314) carry the same events.
    "attack_ride1": (0.9, [(0.45, "Attack01_1")]),
    "attack_ride2": (0.9, [(0.55, "Attack02_1"), (0.7, "Attack02_2")]),
    "Skill01_03": (0.3, [(0.1, "Attack01_1")]),
    "Skill02_03": (0.3, [(0.1, "Attack02_1"), (0.2, "Attack02_2")]),
}


def body_clips(weapons):
    times = dict(STATE_CLIPS)
    for row in weapons:
        for column, length in WEAPON_CLIP_TIME.items():
            if row[column]:
                times.setdefault(row[column], (EVENT_CLIPS.get(row[column], (length,))[0], False))
    clips = []
    for name, (length, loop) in sorted(times.items()):
        for clip in (name, name + "_d"):
            swell = [[0, 1], [length / 2, 1.08], [length, 1]]
            doc = {"name": clip, "length": length, "wrapMode": 2 if loop else 1,
                   "channels": [{"property": "localScale.x", "keys": swell},
                                {"property": "localScale.z", "keys": swell}]}
            if name in EVENT_CLIPS:
                doc["events"] = [{"time": t, "functionName": event} for t, event in EVENT_CLIPS[name][1]]
            clips.append(doc)
    return clips


HERO_WEAPON_SLOT = "weapon_slot"
# The body of character 1001, the default hero.
DEFAULT_HERO_MODEL = "Hero_Ranger"


# Each armour's look on the hero screen: the default hero's body in the
# armour's colour, named by the armour's icon id.
ARMOUR_TINTS = [[0.78, 0.58, 0.38, 1], [0.55, 0.7, 0.9, 1], [0.8, 0.5, 0.85, 1]]


def armour_bodies(out, hero_doc, equips):
    armours = sorted({r["EquipIcon"] for r in equips if r["PropType"] == "0" and r["Position"] == "2"}, key=int)
    for i, icon in enumerate(armours):
        doc = json.loads(json.dumps(hero_doc))
        doc["name"] = icon
        sprite = doc["children"][0]["children"][0]
        sprite["components"][0]["fields"]["color"] = ARMOUR_TINTS[i % len(ARMOUR_TINTS)]
        out.put("Game/Models/%s.json" % icon, dumps(doc))


def bodies(out, chars, weapons):
    clips = body_clips(weapons)
    scale_of = {}
    for row in chars:
        model = row["ModelID"]
        if model not in BODIES:
            raise ArtError("no drawing for the character model %s (character %s)" % (model, row["CharID"]))
        scale_of.setdefault(model, float(row["BodyScale"] or 1))
    hero_doc = None
    for model, (fn, pixels, size) in sorted(BODIES.items()):
        size *= scale_of.get(model, 1.0)
        group = "Boss" if model.startswith("Boss_") else "Hero" if model.startswith("Hero_") else "Monster"
        path = "Game/Sprites/%s/%s" % (group, model)
        picture = sp.draw(fn, pixels)
        out.png(path + ".png", pixels, pixels, picture)
        # The hit flash: the picture's body (not its soft shadow) in white.
        out.png(path + "_flash.png", pixels, pixels, sp.silhouette(picture))
        # A boss is drawn larger than its body: the picture only, so its
        # collider and the point its shots leave from stay where they were.
        drawn = size * (BOSS_DRAWN_SCALE if group == "Boss" else 1)
        flash = flat_sprite(path + "_flash", sprite_scale(pixels, drawn), ORDER_BODY + 1, lift=0.03)
        flash = {"name": "flash", "active": False, "children": [flash]}
        # The body: its mask points (the shots leave from the front, the bar
        # floats over the drawn head), the flat picture and its hidden flash.
        half = size / 2
        doc = {"name": model,
               "components": [{"type": "BodyMask", "fields": {
                   "Body": "body", "EffectMask": "effect", "HPMask": "hp", "HeadMask": "head",
                   "BulletHitMask": "hit", "FootMask": "foot", "LeftBullet": "bullet", "RightBullet": "bullet",
                   "AnimatorBodyObj": "body"}}],
               "children": [
                   {"name": "body", "components": [{"type": "Animation", "fields": {"clips": clips}}],
                    "children": [flat_sprite(path, sprite_scale(pixels, drawn), ORDER_BODY), flash]},
                   {"name": "effect", "position": [0, 0.5, 0]},
                   {"name": "hp", "position": [0, 0, drawn / 2 + 0.3]},
                   {"name": "head", "position": [0, 1, 0]},
                   {"name": "hit", "position": [0, 0.5, 0]},
                   {"name": "foot"},
                   {"name": "bullet", "position": [0, 0.5, half]}]}
        if group == "Hero":
            # The slot the hero's weapon rows name (their first argument),
            # where the weapon's hand goes.
            doc["children"].append({"name": HERO_WEAPON_SLOT, "position": [0, 0.5, half]})
            # The pickup magnet's trigger, shown while the magnet is on.
            doc["children"].append({"name": "Coin_Absorb", "layer": ABSORB_LAYER, "active": False, "components": [
                {"type": "CapsuleCollider", "fields": {"isTrigger": True, "radius": MAGNET_RADIUS, "height": 2}}]})
        out.put("Game/Models/%s.json" % model, dumps(doc))
        if model == DEFAULT_HERO_MODEL:
            hero_doc = doc
    # A character row's body texture (the hero screen lays it on its pets):
    # the body's own picture under the texture's name.
    for row in chars:
        if row["TextureID"]:
            fn, pixels, _ = BODIES[row["ModelID"]]
            out.png("Game/ModelsTexture/%s.png" % row["TextureID"], pixels, pixels, sp.draw(fn, pixels))
    return hero_doc


def entity_nodes(out, chars):
    """The entity objects the rooms and the battle make: the hero's, each
    soldier's and each boss's, with the body's size as their collider."""
    kinds = {"1": ("Game/Player/PlayerNode", "EntityHero"), "11": ("Game/Soldier/SoldierNode%s", "EntityMonsterBase"),
             "21": ("Game/Boss/BossNode%s", "EntityBossBase"), "31": ("Game/Baby/BabyNode%s", "EntityBabyBase"),
             "32": ("Game/PartBody/PartBodyNode%s", "EntityPartBodyBase"),
             "33": ("Game/Tower/TowerNode%s", "EntityTowerBase")}
    for row in chars:
        if row["TypeID"] not in kinds:
            continue
        path, component = kinds[row["TypeID"]]
        if row["CharID"] in PARTNERS:
            path, component = "Game/Player/PlayerPartnerNode", "EntityPartner"
        if "%s" in path:
            path = path % row["CharID"]
        component = ENTITY_CLASSES.get(row["CharID"], component)
        entity = {"type": component}
        if row["CharID"] in LOOP_ATTACK_CHARACTERS:
            entity["fields"] = {"isUseLoopAttackAnimation": True}
        _, _, size = BODIES[row["ModelID"]]
        radius = round(0.4 * size * float(row["BodyScale"] or 1), 3)
        if row["TypeID"] == HERO_TYPE:
            # The hero walks the room's one-cell gaps, between two stones
            # side by side or corner to corner: its body stays narrower
            # than a cell.
            radius = min(radius, HERO_MAX_RADIUS)
        # Every entity has a body, so that trigger contacts (doors, pickups)
        # reach it. Solid contacts are only reported when one side has a
        # moving body: the hero's is one, so a monster that walks into the hero
        # hears the contact and deals its body hit. The monsters' bodies stay
        # kinematic, as their touching each other means nothing. The hit flash
        # fades over half a second.
        doc = {"name": row["CharID"], "layer": PLAYER_LAYER,
               "components": [entity,
                              {"type": "HitEdit", "fields": {"HittedWhiteCurve": HIT_FLASH_CURVE}},
                              {"type": "CapsuleCollider",
                               "fields": {"radius": radius, "height": max(1.0, 2 * radius), "center": [0, 0.5, 0]}},
                              {"type": "Rigidbody", "fields": {"isKinematic": row["TypeID"] != HERO_TYPE}}]}
        if path.startswith("Game/Player/"):
            # The flat node the run hands the entity's portrait texture to;
            # its renderer draws no shape of its own.
            doc["children"] = [{"name": "Fake3DSprite", "components": [
                {"type": "MeshRenderer", "fields": {"materials": [PORTRAIT_MATERIAL]}}, {"type": "Fake3DSprite"}]}]
        if row["CharID"] in TUNED:
            tuning = {"type": "AIProperty" + TUNED_AS.get(row["CharID"], row["CharID"])}
            if row["CharID"] in TUNED_FIELDS:
                tuning["fields"] = TUNED_FIELDS[row["CharID"]]
            doc["components"].append(tuning)
        out.put(path + ".json", dumps(doc))


HIT_FLASH_CURVE = [0, 0, 0, 0, 0.5, 1, 0, 0, 1, 0, 0, 0]
# The material of the hero's and partner's portrait node.
PORTRAIT_MATERIAL = "Materials/Entity/Portrait"
# The characters whose attacks may hold the shot until the weapon says its
# clip is done (boss 5012's charged dash chain, boss 5028's spinning dash).
LOOP_ATTACK_CHARACTERS = {"5012", "5021", "5028"}
# The character type of the hero in the character table.
HERO_TYPE = "1"
# The widest the hero's body may be: a cell is one unit across.
HERO_MAX_RADIUS = 0.45


# The bullets of the drones' called-in weapons: the fusion shot, the ring
# and the aura round the hero, the tracking missile, the fire line, the
# flame ring, the lobbed blast shell, the plain shot and the piercing shot
# with its shock bursts; the fire line's last shot and the bursts hit over
# a capsule.
BULLET_CLASSES.update({w: "Bullet" + w for w in (
    "9030030", "9030040", "9030045", "9030050", "9030073", "9030075", "9030080", "9030090", "9030095",
    "90300951")})
# The equipment and equipment-skill bullets: the near-shot and homing bows,
# the hanging and the limited-turn skill bullets and the ice ring round the
# hero.
BULLET_CLASSES.update({w: "Bullet" + w for w in ("141410", "141610", "1010501", "1010701", "1000180", "1000247")})
BULLET_CAPSULES.add("1000180")
# The bullets of the later bosses and soldiers that fly as classes of their
# own: the two that shed shots as they fly and the shot they shed, the pair
# that rebounds without end, the aim-line shot, the plain 1003, the lobbed
# bombs and the ground areas they leave.
BULLET_CLASSES.update({w: "Bullet" + w for w in ("5062", "5063", "5064", "5082", "1048", "1003", "1225", "1204", "1330",
                                                  "1331")})
# The bullets of the later chapters' soldiers, towers and elites that fly
# as classes of their own: the lasher's aim-line darts, the widening bar,
# the emberling's fire patch and the towers' arrow.
BULLET_CLASSES.update({w: "Bullet" + w for w in ("1049", "1093", "1229", "4003")})
# The flyer's boomerang, which turns back at a wall.
BULLET_CLASSES["1043"] = "Bullet8001"
# The burning shell of the called-in weapon 9030081.
BULLET_CLASSES["9030081"] = "Bullet90300810"
BULLET_CAPSULES.update({"9030030", "9030040", "9030045", "90300731", "90300951"})
BULLET_RADIUS.update({"9030030": 1.0, "9030045": 6.0, "90300731": 1.5, "90300951": 1.5})
# The burst where boss 5036 lands from its jump at a far hero.
BULLET_RADIUS["5095"] = 0.6
BULLET_BOX["9030073"] = ([0.6, 1, 0], [0, 0, 0])


# The attack catalogue's bullets that the earlier content did not fly: the
# volleys, lobs, beams, strikes and areas of the soldiers, elites and bosses,
# the equipment bows' arrows and the drones' called-in weapons. A bullet with
# a class of its own flies as it; the others as the class their design gives
# them (a framework base, or another id's class), with its tuning and hit shape.
BULLET_CLASSES.update({w: "Bullet" + w for w in (
    "1006", "1008", "1018", "1021", "1022", "1024", "1025", "1026", "1027", "1028", "1029", "1030", "1031",
    "1032", "1034", "1036", "1042", "1046", "1047", "1049", "1053", "1063", "1064", "1065", "1069", "1076",
    "1083", "1093", "1111", "1115", "1117", "1118", "1203", "1206", "1209", "1212", "1226", "1227", "1228",
    "1229", "3004", "3007", "3011", "4003", "5005", "5006", "5007", "5016", "5017", "5025", "5026", "5027",
    "5034", "5035", "5036", "5040", "5047", "5049", "5056", "5057", "5060", "5091", "5102", "5106", "5208",
    "5323", "5324", "5326", "9030005")})
BULLET_CLASSES.update({
    "1020": "Bullet8001", "1043": "Bullet8001", "1060": "BulletFlyOffsetBase", "1086": "BulletFireLineBase",
    "1088": "BulletWaitMove4", "1089": "BulletTrackBase", "1090": "BulletTrackBase",
    "1098": "BulletFlySwordBase", "4004": "Bullet1024", "4501": "BulletCallBase", "5054": "BulletHitOnceBase",
    "5093": "BulletUpWaitBase", "5111": "BulletWaitFly2Self", "5113": "BulletWaitBase",
    "5118": "BulletFastSlowBase", "5115": "BulletDivideRangeBase", "5120": "BulletParabolaBase",
    "5126": "BulletWaitOverBase", "141010": "Bullet1001", "141011": "Bullet1001", "141110": "Bullet1001",
    "141111": "Bullet1001", "141210": "Bullet1001", "141211": "Bullet1001", "141310": "Bullet1001",
    "141311": "Bullet1001", "141411": "Bullet1001", "141611": "Bullet1001", "151310": "Bullet1001",
    "151410": "Bullet1001", "151610": "Bullet1001", "1010101": "Bullet1001", "1010102": "Bullet1001",
    "1010103": "Bullet1001", "1010104": "Bullet1001", "1010201": "Bullet1001", "1010202": "Bullet1001",
    "1010203": "Bullet1001", "1010204": "Bullet1001", "1010301": "Bullet1001", "1010302": "Bullet1001",
    "1010303": "Bullet1001", "1010304": "Bullet1001", "1010401": "Bullet1001", "1010402": "Bullet1001",
    "1010403": "Bullet1001", "1010404": "Bullet1001", "1010601": "Bullet1001", "9030020": "Bullet9030025",
    "9030021": "Bullet9030025", "9030022": "Bullet9030025", "9030024": "Bullet9030025",
    "9030031": "Bullet9030030", "9030032": "Bullet9030030", "9030033": "Bullet9030030",
    "9030034": "Bullet9030030", "9030035": "Bullet9030030", "9030041": "Bullet9030040",
    "9030042": "Bullet9030040", "9030043": "Bullet9030040", "9030044": "Bullet9030040",
    "9030051": "Bullet9030050", "9030052": "Bullet9030050", "9030053": "Bullet9030050",
    "9030054": "Bullet9030050", "9030055": "Bullet9030050", "9030070": "Bullet9030073",
    "9030071": "Bullet9030073", "9030072": "Bullet9030073", "9030074": "Bullet9030073",
    "9030082": "Bullet9030080", "9030083": "Bullet9030080", "9030084": "Bullet9030080",
    "9030085": "Bullet9030080", "9030091": "Bullet9030090", "9030092": "Bullet9030090",
    "9030093": "Bullet9030090", "9030094": "Bullet9030090", "9030185": "Bullet9030080"
})
BULLET_FIELDS.update({
    "1060": {"offsetposx": 1.5, "speed": 3},
    "1088": {"waitTime": 0.5},
    "1089": {"curangle": 1.5, "trackTime": 2},
    "1090": {"curangle": 1.5, "trackTime": 2},
    "1098": {"scaleTime": 0.4, "waitTime": 0.4},
    "5054": {"DelayTimeEnable": 800},
    "5093": {"upTime": 0.5, "upHeight": 1.5, "waitTime": 0.3},
    "5111": {"waitTime": 0.8},
    "5113": {"waitTime": 0.6},
    "5115": {"DivideID": 1015, "DivideCount": 3, "angle_min": -30, "angle_max": 30, "angle_random": 10},
    "5120": {"PosOffsetMin": -2, "PosOffsetMax": 2},
    "5126": {"waitTime": 0.5},
    "9030005": {"IsSplit": True},
})
BULLET_BOX.update({
    "1024": ([0.5, 1, 1], [0, 0, 0.5]),
    "1025": ([0.5, 1, 1], [0, 0, 0.5]),
    "1026": ([0.5, 1, 1], [0, 0, 0.5]),
    "1027": ([0.5, 1, 1], [0, 0, 0.5]),
    "1031": ([0.6, 1, 1], [0, 0, 0]),
    "1042": ([0.6, 1, 1], [0, 0, 0]),
    "1049": ([0.5, 1, 1], [0, 0, 0.5]),
    "1069": ([0.4, 1, 8], [0, 0, 4]),
    "1076": ([0.4, 1, 0.4], [0, 0, 0]),
    "1086": ([0.6, 1, 0.1], [0, 0, 0]),
    "1093": ([0.4, 1, 0.4], [0, 0, 0]),
    "1117": ([1, 1, 0.1], [0, 0, 0]),
    "3007": ([0.6, 1, 1], [0, 0, 0]),
    "4004": ([0.5, 1, 1], [0, 0, 0.5]),
    "5034": ([0.6, 1, 1], [0, 0, 0]),
    "5036": ([0.5, 1, 1], [0, 0, 0.5]),
    "5056": ([0.6, 1, 1], [0, 0, 0]),
    "5208": ([0.6, 1, 3], [0, 0, 1.5]),
    "9030020": ([0.5, 1, 60], [0, 0, 30]),
    "9030021": ([0.5, 1, 60], [0, 0, 30]),
    "9030022": ([0.5, 1, 60], [0, 0, 30]),
    "9030024": ([0.5, 1, 60], [0, 0, 30]),
    "9030070": ([0.6, 1, 0.1], [0, 0, 0]),
    "9030071": ([0.6, 1, 0.1], [0, 0, 0]),
    "9030072": ([0.6, 1, 0.1], [0, 0, 0]),
    "9030074": ([0.6, 1, 0.1], [0, 0, 0]),
})
BULLET_RADIUS.update({
    "1021": 0.7, "1064": 0.8, "1083": 0.7, "1111": 0.7, "1115": 0.5, "1206": 1.2, "1228": 1.0, "1229": 1.2,
    "5045": 1.0, "5072": 1.0, "5054": 0.9, "5106": 0.9, "5126": 1.0, "5323": 0.6, "5324": 0.6, "5326": 0.6,
    "9030031": 1.0,
    "9030032": 1.0, "9030033": 1.0, "9030034": 1.0, "9030035": 1.0, "9030041": 0.15, "9030042": 0.15,
    "9030043": 0.15, "9030044": 0.15
})
BULLET_CAPSULES.update({"1228", "9030031", "9030032", "9030033", "9030034", "9030035", "9030041", "9030042", "9030043", "9030044"})
BULLET_CROSS.update({"5060"})
# The fire patch the lob 1018 leaves, the standing children the carrier 5091
# takes along, and boss 5026's rising bullets, which fire a shot 5415 at the
# hero a while after they stand up.
BULLET_RADIUS.update({"1019": 0.8, "5092": 0.4})
BULLET_CLASSES["5414"] = "BulletTentacle5026"
# Bullets whose window opens boxes on children of their own: the summoner's
# strike 5342 hits along two bars to its sides. (size, position) per child.
BULLET_CHILD_BOXES = {"5342": [([0.6, 1, 3], [-1.2, 0, 1.5]), ([0.6, 1, 3], [1.2, 0, 1.5])]}
# Bullets whose class finds a node of their own: the shield 1208 points its
# plate along its flight.
BULLET_CHILD_NODES = {"1208": "B_1208/Particle System/dun"}
# The falling bomb of the bomb-dodging room bursts along two growing boxes
# and shows its "effect" node as it does.
BULLET_CROSS.update({"3034"})
BULLET_CHILD_NODES["3034"] = "effect"
# The pets' shots, lasers and bombs take a model per element of their pet:
# the row's model name, or that name followed by the element's.
PET_ELEMENTS = {"": ("#b48cff", "#efe4ff"), "_Thunder": ("#e0c020", "#fff6b0"), "_Fire": ("#ff6a2a", "#ffe0b0"),
                "_Ice": ("#5ac8ff", "#e8f8ff"), "_Poison": ("#5ab83a", "#d8f8c0")}
for _suffix, (_core, _glow) in PET_ELEMENTS.items():
    BULLETS["Bullet_PetShot" + _suffix] = sp.orb(sp.rgb(_core), sp.rgb(_glow))
    BULLETS["Bullet_PetBomb" + _suffix] = sp.spiked_orb(sp.rgb(_core))
    BULLETS["Bullet_PetLaser" + _suffix] = sp.orb(sp.rgb(_core), sp.rgb(_glow))
# The pet laser's nodes below its model: the glow at the pet, the hit at the
# far end and the beam's two lines.
PET_LASER_NODE = "wurenji_03_jiguang_jiguang_01"
PET_LASER_MODELS = {"Bullet_PetLaser" + suffix: colours for suffix, colours in PET_ELEMENTS.items()}
BULLET_BOX["9003"] = ([0.4, 1, 1], [0, 0, 0.5])


def line_colour(hex_colour, alpha):
    """A line colour [r, g, b, a] of a "#rrggbb" text."""
    return [int(hex_colour[i:i + 2], 16) / 255.0 for i in (1, 3, 5)] + [alpha]


def bullets(out, weapons):
    for row in weapons:
        model = row["ModelID"]
        if model not in BULLETS:
            raise ArtError("no drawing for the bullet model %s (weapon %s)" % (model, row["WeaponID"]))
        component = {"type": BULLET_CLASSES.get(row["WeaponID"], "BulletBase")}
        if row["WeaponID"] in BULLET_FIELDS:
            component["fields"] = BULLET_FIELDS[row["WeaponID"]]
        radius = BULLET_RADIUS.get(row["WeaponID"], 0.15)
        collider = ({"type": "CapsuleCollider", "fields": {"radius": radius, "height": 1, "isTrigger": True}}
                    if row["WeaponID"] in BULLET_CAPSULES else
                    {"type": "SphereCollider", "fields": {"radius": radius, "isTrigger": True}})
        if row["WeaponID"] in BULLET_BOX:
            size, centre = BULLET_BOX[row["WeaponID"]]
            collider = {"type": "BoxCollider", "fields": {"isTrigger": True, "size": size, "center": centre}}
        colliders = [collider]
        if row["WeaponID"] in BULLET_CROSS:
            colliders = [{"type": "BoxCollider", "fields": {"isTrigger": True, "size": [0, 1, 1]}},
                         {"type": "BoxCollider", "fields": {"isTrigger": True, "size": [1, 1, 0]}}]
        extra = [{"type": BULLET_DECORATIONS[row["WeaponID"]]}] if row["WeaponID"] in BULLET_DECORATIONS else []
        doc = {"name": "Bullet" + row["WeaponID"], "layer": BULLET_LAYER,
               "components": [component] + colliders + extra}
        if row["WeaponID"] in BULLET_CHILD_BOXES:
            doc["children"] = [{"name": "box%d" % i, "position": centre, "components": [
                {"type": "BoxCollider", "fields": {"isTrigger": True, "size": size}}]}
                for i, (size, centre) in enumerate(BULLET_CHILD_BOXES[row["WeaponID"]])]
        if row["WeaponID"] in BULLET_CHILD_NODES:
            node = {}
            for name in reversed(BULLET_CHILD_NODES[row["WeaponID"]].split("/")):
                node = {"name": name, "children": [node]} if node else {"name": name}
            doc.setdefault("children", []).append(node)
        out.put("Game/Bullet/Bullet%s.json" % row["WeaponID"], dumps(doc))
    for model, fn in sorted(BULLETS.items()):
        path = "Game/Sprites/Bullet/" + model
        out.png(path + ".png", BULLET, BULLET, sp.draw(fn, BULLET))
        node = flat_sprite(path, sprite_scale(BULLET, 0.6), ORDER_BULLET, lift=0.3)
        if model in COLOURED_MODELS:
            node["components"][0]["fields"]["materials"] = [COLOURED_MODELS[model]]
            node = {"name": "bullet", "children": [node]}
        for name in reversed(BULLET_MODEL_NODES.get(model, [])):
            node = {"name": name, "children": [node]}
        children = [node]
        if model == DODGE_BEAM_MODEL:
            flame = flat_sprite(path, sprite_scale(BULLET, 1), ORDER_BULLET, lift=0.3)
            flame["position"] = [6.5, 0.3, 0]
            flame["scale"] = [13 * 100.0 / BULLET, 0.6 * 100.0 / BULLET, 1]
            children = [{"name": "effect", "active": False, "children": [flame]},
                        {"name": "fx", "components": [{"type": "BulletBombDodge_effect"}]}]
        if model in BEAM_MODELS:
            start, end, holder = BEAM_MODELS[model]
            renderer = [{"type": "LineRenderer", "fields": {
                "startWidth": 0.3, "endWidth": 0.2, "startColor": start, "endColor": end,
                "useWorldSpace": True, "sortingLayerName": "Hit", "sortingOrder": 0}}]
            # The drones' beam holds its renderers below its "Line" node; the
            # cloud's beam is the renderer's own node.
            line = ({"name": holder, "children": [{"name": "beam", "components": renderer}]} if holder == "Line"
                    else {"name": holder, "components": renderer})
            beam = [{"name": BEAM_START.get(model, "FireBeamStart")}, {"name": "FireBeamEnd"}, line]
            children += [{"name": BEAM_GROUPS[model], "children": beam}] if model in BEAM_GROUPS else beam
        if model in PET_LASER_MODELS:
            core, glow = PET_LASER_MODELS[model]
            def line(name, width, colour):
                return {"name": name, "components": [{"type": "LineRenderer", "fields": {
                    "startWidth": width, "endWidth": width, "startColor": colour, "endColor": colour,
                    "useWorldSpace": True, "sortingLayerName": "Hit", "sortingOrder": 0}}]}
            children.append({"name": PET_LASER_NODE, "children": [
                {"name": "Glow"}, {"name": "wurenji_03_jiguang_shouji_02"},
                line("Trail_Line", 0.25, line_colour(glow, 0.95)), line("Trail_Line1", 0.45, line_colour(core, 0.6))]})
        doc = {"name": model, "children": children}
        if model in BULLET_MODEL_CLIPS:
            length, events = BULLET_MODEL_CLIPS[model]
            doc["components"] = [{"type": "Animation", "fields": {"clips": [
                {"name": "Shot", "length": length, "wrapMode": 1, "channels": [],
                 "events": [{"time": t, "functionName": e} for t, e in events]}]}}]
        out.put("Game/BulletModels/%s.json" % model, dumps(doc))
    for name, fn in sorted(BULLET_TEXTURES.items()):
        out.png("Game/BulletModelTexture/%s.png" % name, BULLET, BULLET, sp.draw(fn, BULLET))
    for material in sorted(list(COLOURED_MODELS.values()) + [PORTRAIT_MATERIAL]):
        out.put(material + ".json", dumps({"name": material.rsplit("/", 1)[1], "shader": "Sprites/Default"}))


def pickups(out):
    drawn = {}
    for tid, (name, fn, size, component) in sorted(PICKUPS.items()):
        path = "Game/Sprites/Pickup/" + name
        if name not in drawn:
            out.png(path + ".png", BULLET, BULLET, sp.draw(fn, BULLET))
            drawn[name] = True
        # The pickup and its landing collider, a trigger the hero's magnet
        # and collector touch.
        pickup = {"type": component}
        if component in ("FoodBase", "FoodSurvivorProp", "FoodSurvivorCrystal", "Food3004", "Food3005"):
            pickup["fields"] = {"FoodID": int(tid)}
        box = {"type": "BoxCollider", "fields": {"isTrigger": True, "size": [size, 0.5, size], "center": [0, 0.25, 0]}}
        out.put("Game/Food/%s.json" % tid,
                dumps({"name": tid, "layer": GOODS_LAYER, "components": [pickup, box],
                       "children": [{"name": "child", "children": [flat_sprite(path, sprite_scale(BULLET, size), ORDER_PICKUP)]}]}))


def markers(out):
    for path, (fn, size, order, ahead) in sorted(MARKERS.items()):
        picture = "Game/Sprites/Marker/" + path.rsplit("/", 1)[1]
        out.png(picture + ".png", BODY, BODY, sp.draw(fn, BODY))
        node = flat_sprite(picture, sprite_scale(BODY, size), order, lift=0.01)
        node["position"][2] = ahead
        out.put(path + ".json", dumps({"name": path.rsplit("/", 1)[1], "children": [node]}))


# The thunder chain's link: a bolt 100 x 20 pixels (1 unit long at 100
# pixels a unit) under the beam's "line" node, which the beam stretches to
# 0.6 x the distance on x; turned so that x runs along the beam's forward,
# and 1 / 0.6 units long from the beam's start, it spans the distance. It
# goes back to the pool a moment after it is drawn.
THUNDER_LINE = ("Effect/Attributes/ThunderLine", 100, 20, 0.25)


# The battle tutorial's hints ("Game/Map/Guide/Guide{n}"), laid on the floor
# of the tutorial's rooms 1 to 3: the room's picture under the guide arrow,
# which fades while the hero stands by (its two clips), 1.6 units across.
GUIDE_HINTS = {1: sp.guide_walk, 2: sp.guide_aim, 3: sp.guide_door}
GUIDE_SIZE, GUIDE_ARROW_SIZE = 1.6, 0.8


def guide_arrow_clip(name, start, end):
    return {"name": name, "length": 0.2, "wrapMode": 0,
            "channels": [{"property": "localScale." + axis, "keys": [[0, start], [0.2, end]]} for axis in ("x", "y", "z")]}


def guide_hints(out):
    arrow = "Game/Sprites/Map/guide_arrow"
    out.png(arrow + ".png", BODY, BODY, sp.draw(sp.guide_arrow, BODY))
    for n, fn in sorted(GUIDE_HINTS.items()):
        picture = "Game/Sprites/Map/guide_hint_%d" % n
        out.png(picture + ".png", BODY, BODY, sp.draw(fn, BODY))
        node = {"name": "arrow", "components": [{"type": "Animation", "fields": {
            "clips": [guide_arrow_clip("guidearrow_miss", 1, 0), guide_arrow_clip("guidearrow_show", 0, 1)],
            "playAutomatically": False}}],
            "children": [flat_sprite(arrow, sprite_scale(BODY, GUIDE_ARROW_SIZE), ORDER_PICKUP + 1, lift=0.03)]}
        out.put("Game/Map/Guide/Guide%d.json" % n, dumps({
            "name": "Guide%d" % n, "components": [{"type": "GuideArrowCtrl"}],
            "children": [flat_sprite(picture, sprite_scale(BODY, GUIDE_SIZE), ORDER_PICKUP - 1, lift=0.01),
                         {"name": "arrowparent", "position": [0, 0, 1.2], "children": [node]}]}))


def thunder_line(out):
    path, width, height, seconds = THUNDER_LINE
    picture = "Game/Sprites/Effect/ThunderLine"
    out.png(picture + ".png", width, height, sp.draw_strip(sp.thunder_line, width, height))
    length = round(1 / 0.6, 4)
    bolt = {"name": "sprite", "position": [round(length / 2, 4), 0, 0], "rotation": [90, 0, 0],
            "scale": [length, 1, 1],
            "components": [{"type": "SpriteRenderer",
                            "fields": {"sprite": picture, "sortingLayerName": "BulletEffect", "sortingOrder": 0}}]}
    out.put(path + ".json", dumps({
        "name": "ThunderLine",
        "components": [{"type": "ThunderLineCtrl"}, {"type": "AutoDespawn", "fields": {"DespawnTime": seconds}}],
        "children": [{"name": "line", "rotation": [0, -90, 0], "children": [bolt]}]}))


# The life line: a green line from the start node to the end node, which
# the beam's controller keeps on the two entities' effect nodes.
LIFE_LINE = "Effect/Attributes/LifeLine"


# The drones' lightning link: a pale blue line the link bullet draws from
# the drone's muzzle to its target.
LIGHTNING_LINK = "Game/Effect/LightningLink"


def lightning_link(out):
    bolt = {"name": "Link Line", "components": [{"type": "LineRenderer", "fields": {
        "startWidth": 0.14, "endWidth": 0.1, "startColor": [0.75, 0.9, 1, 0.95], "endColor": [0.45, 0.75, 1, 0.8],
        "useWorldSpace": True, "sortingLayerName": "Hit", "sortingOrder": 0}}]}
    out.put(LIGHTNING_LINK + ".json", dumps({"name": "LightningLink", "children": [bolt]}))


def life_line(out):
    beam = {"name": "Life Beam", "components": [{"type": "LineRenderer", "fields": {
        "startWidth": 0.12, "endWidth": 0.08, "startColor": [0.55, 1, 0.6, 0.9], "endColor": [0.2, 0.9, 0.45, 0.7],
        "useWorldSpace": True, "sortingLayerName": "Hit", "sortingOrder": 0}}]}
    out.put(LIFE_LINE + ".json", dumps({
        "name": "LifeLine",
        "components": [{"type": "LifeLineCtrl"}],
        "children": [{"name": "LifeBeamStart"}, {"name": "LifeBeamEnd"}, beam]}))


# The broken ground a burrowing soldier leaves where it goes down and comes
# up: its "scale/sprite" node plays the show and miss clips, which swell the
# crack in and shrink it away.
GROUND_BREAK = ("Game/Models/3016_GroundBreak", 1.6)
GROUND_BREAK_CLIPS = {"3028_GroundBreak_Show": [[0, 0.2], [0.25, 1.1], [0.4, 1]],
                      "3028_GroundBreak_Miss": [[0, 1], [0.3, 0.2], [0.4, 0]]}


def ground_break(out):
    path, size = GROUND_BREAK
    picture = "Game/Sprites/Effect/GroundBreak"
    out.png(picture + ".png", BODY, BODY, sp.draw(sp.ground_break, BODY))
    scale = sprite_scale(BODY, size)
    clips = []
    for name, keys in sorted(GROUND_BREAK_CLIPS.items()):
        swell = [[t, round(v * scale, 4)] for t, v in keys]
        clips.append({"name": name, "length": keys[-1][0], "wrapMode": 1,
                      "channels": [{"property": "localScale.x", "keys": swell},
                                   {"property": "localScale.y", "keys": swell}]})
    sprite = flat_sprite(picture, scale, ORDER_PICKUP, lift=0.005)
    sprite["components"].append({"type": "Animation", "fields": {"clips": clips}})
    out.put(path + ".json", dumps({"name": "GroundBreak", "children": [{"name": "scale", "children": [sprite]}]}))


def effects(out, fx_rows, preload_rows):
    named = {row["Path"] for row in fx_rows}
    for row in preload_rows:
        named.update(p for p in row["EffectPaths"].split(";") if p)
    for path in sorted(named):
        if path not in EFFECTS and path not in TIP_DECALS and path != LIGHTNING_LINK:
            raise ArtError("no effect drawn for %s (named by the effect tables)" % path)
    for path, (fn, size, seconds, ahead) in sorted(TIP_DECALS.items()):
        name = path.rsplit("/", 1)[1]
        picture = "Game/Sprites/Warning/" + name
        out.png(picture + ".png", BODY, BODY, sp.draw(fn, BODY))
        node = flat_sprite(picture, sprite_scale(BODY, size), ORDER_WARNING, lift=0.01)
        node["position"][2] = ahead
        doc = {"name": name, "children": [node],
               "components": [{"type": "AutoDespawn", "fields": {"DespawnTime": seconds}}]}
        out.put(path + ".json", dumps(doc))
    for path, (fn, size, seconds) in sorted(EFFECTS.items()):
        name = path.rsplit("/", 1)[1]
        picture = "Game/Sprites/Effect/" + name
        out.png(picture + ".png", BODY, BODY, sp.draw(fn, BODY))
        doc = {"name": name, "children": [flat_sprite(picture, sprite_scale(BODY, size), ORDER_EFFECT, lift=0.03)]}
        if seconds is not None:
            doc["components"] = [{"type": "AutoDespawn", "fields": {"DespawnTime": seconds}}]
        out.put(path + ".json", dumps(doc))


def warnings(out):
    for path, (fn, component) in sorted(WARNINGS.items()):
        name = path.rsplit("/", 1)[1]
        picture = "Game/Sprites/Warning/" + name
        out.png(picture + ".png", BODY, BODY, sp.draw(fn, BODY))
        node = flat_sprite(picture, sprite_scale(BODY, 1.0), ORDER_WARNING, lift=0.01)
        if component is not None:
            node["components"].append({"type": component})
        out.put(path + ".json", dumps({"name": name, "children": [node]}))


# The weapons in the hero's hand: the rows that name the hero's weapon slot.
# The bodies are drawn with what they hold, so a hand is an empty node where
# the game looks for it; a monster's weapon has no hand (the game asks and
# goes on without one).
def weapon_hands(out, weapons):
    for row in weapons:
        if row["Args"].split(";")[0] != HERO_WEAPON_SLOT:
            continue
        name = "WeaponHand" + row["WeaponID"]
        out.put("Game/WeaponHand/%s.json" % name, dumps({"name": name}))


# The skill objects the battle leaves in the world: template path ->
# (drawing, world size, trigger radius, contact component). The burst a
# dying monster leaves hurts the enemies of that monster that touch it.
SKILL_OBJECTS = {
    "Game/SkillPrefab/SkillAlone1023": (sp.burst("#ff4a2a"), 2.0, 1.0, "SkillAlone1023GoodCtrl"),
    # The trail's areas slow the enemies standing in them.
    "Game/SkillPrefab/SkillAlone1014": (sp.aura("#7fd0ff"), 1.6, 0.8, "SkillAlone1014GoodCtrl"),
    # The patch a kill leaves slows the enemies that step into it.
    "Game/SkillPrefab/SkillAlone1032": (sp.aura("#8a6cff"), 2.0, 1.0, "SkillAlone1032GoodCtrl"),
    # The circling blade cuts and burns what it touches.
    "Game/SkillPrefab/SkillAlone1073_01": (sp.shard, 0.8, 0.4, "SkillAlone1016GoodCtrl01"),
    # The burst left where a foe fell hurts those who step in it.
    "Game/SkillPrefab/SkillAlone1223": (sp.burst("#ff9a3a"), 2.0, 1.0, "SkillAlone1023GoodCtrl"),
    # The ground a leaping boss lands on hurts the hero standing there.
    "Effect/Boss/BossJumpHit5028": (sp.burst("#d05a2a"), 4.0, 2.0, "BossJumpHit5005"),
}

# The other trails: each lays its own marks on the enemies standing in it
# (the effect rows' debuffs), so each has its own colour: class id ->
# colour of the area and of the look that follows the walking hero.
TRAIL_COLOURS = {
    1013: "#b8f0ff", 1045: "#7dd860", 1047: "#a8d8ff", 1048: "#ff8a4a", 1055: "#5fc04a",
    1056: "#ffe45a", 1075: "#8fc8ff", 1077: "#ff6a3a", 1080: "#f0f070",
}
for _id, _colour in TRAIL_COLOURS.items():
    SKILL_OBJECTS["Game/SkillPrefab/SkillAlone%d" % _id] = (sp.aura(_colour), 1.6, 0.8, "SkillAlone1014GoodCtrl")

# Skill objects that nothing registers go back to their pool on their own
# after these seconds: the burst a kill's explosion leaves is a look only.
SKILL_OBJECT_SECONDS = {"Game/SkillPrefab/SkillAlone1023": 1.0}

# Pairs of skill objects on an entity's ring: template path -> (drawing, world
# size, trigger radius, contact component). The ring places the children "0"
# and "1" on opposite sides of its owner; each hurts what it touches. The
# stones circling the hero crush the enemies they meet.
SKILL_RING_PAIRS = {
    "Game/SkillPrefab/SkillAlone4001": (sp.burst("#b0a48a"), 1.0, 0.5, "SkillAlone4001GoodCtrl01"),
}

# Looks without contacts: template path -> (drawing, world size). The trail's
# look follows the walking hero; the hero's shield sits on its body.
SKILL_LOOKS = {
    "Game/SkillPrefab/SkillAlone1014Effect": (sp.aura("#bfe8ff"), 1.0),
    "Game/SkillPrefab/SkillAlone1038": (sp.aura("#ffe07a"), 1.8),
}
for _id, _colour in TRAIL_COLOURS.items():
    SKILL_LOOKS["Game/SkillPrefab/SkillAlone%dEffect" % _id] = (sp.aura(_colour), 1.0)

# Looks that go back to their pool on their own: template path -> (drawing,
# world size, seconds shown). The flash on an enemy a timed debuff picks, and
# the glow that marks the hero's longer guard after a blow.
SKILL_FLASHES = {
    "Game/SkillPrefab/SkillAlone1065_Effect": (sp.burst("#b070ff"), 1.4, 0.5),
    "Game/SkillPrefab/SkillAlone1053": (sp.aura("#fff0a0"), 1.6, 0.5),
}

# The lightning a cloud or a timed strike draws to the enemy it hits: a line
# from the start to the enemy (its "child"), the spark where it lands
# ("break") and a flash, back in the pool after a moment.
SKILL_LIGHTNING = ("Game/SkillPrefab/SkillAlone1042_One", sp.burst("#e8f4ff"), 1.2, 0.3)
# The fire line held on the nearest enemy: the beam ("child") and the glow
# where it burns ("FrostBeamImpact").
SKILL_FIRE_LINE = ("Game/SkillPrefab/SkillAlone1043_One", sp.burst("#ff7a2a"), 0.8)
# The turret on the hero's shoulder; its node "child" is the muzzle.
SKILL_TURRET = ("Game/SkillPrefab/SkillAlone1044", sp.sentry, 0.7)

# Objects that stop the bullets of everyone but their owner.
BULLET_RESIST_LAYER = 24
SKILL_WALLS = {
    "Game/SkillPrefab/SkillAlone1015": (sp.aura("#9fe0a0"), 0.9, 0.45),
}


# The clouds a skill leaves where a foe fell: template path -> (drawing,
# world size, cloud component). The cloud's node "child" holds the picture
# and marks where its bullet starts.
SKILL_CLOUDS = {
    # The vortex whose fire beam sweeps round it.
    "Game/SkillPrefab/SkillAlone1012": (sp.aura("#ff8a3a"), 1.4, "SkillCreate1012"),
}
# The clouds drawn as a cloud ("child/cloud", where their lightning starts):
# template path -> (drawing, world size, cloud component, trigger radius or
# None). The thunder cloud strikes on its own; the mist slows those it
# touches.
SKILL_SKY_CLOUDS = {
    "Game/SkillPrefab/SkillAlone1003": (sp.aura("#c8d0ff"), 1.6, "SkillCreate1003", None),
    "Game/SkillPrefab/SkillAlone1022": (sp.aura("#a0e0d0"), 2.0, "SkillCreate1022", 1.0),
}


def beam_line(name, width, start, end):
    """A child node holding a world-space line renderer on the hit layer."""
    return {"name": name, "components": [{"type": "LineRenderer", "fields": {
        "startWidth": width, "endWidth": round(width * 0.7, 4), "startColor": start, "endColor": end,
        "useWorldSpace": True, "sortingLayerName": "Hit", "sortingOrder": 0}}]}


def skill_objects(out):
    def picture_of(name, fn):
        picture = "Game/Sprites/Effect/" + name
        out.png(picture + ".png", BODY, BODY, sp.draw(fn, BODY))
        return picture

    for path, (fn, size, radius, component) in sorted(SKILL_OBJECTS.items()):
        name = path.rsplit("/", 1)[1]
        picture = picture_of(name, fn)
        doc = {"name": name, "layer": BULLET_LAYER,
               "components": [{"type": component},
                              {"type": "SphereCollider", "fields": {"radius": radius, "isTrigger": True}}],
               "children": [flat_sprite(picture, sprite_scale(BODY, size), ORDER_EFFECT, lift=0.03)]}
        if path in SKILL_OBJECT_SECONDS:
            doc["components"].append({"type": "AutoDespawn", "fields": {"DespawnTime": SKILL_OBJECT_SECONDS[path]}})
        out.put(path + ".json", dumps(doc))
    for path, (fn, size, radius, component) in sorted(SKILL_RING_PAIRS.items()):
        name = path.rsplit("/", 1)[1]
        picture = picture_of(name, fn)
        pair = [{"name": side, "layer": BULLET_LAYER,
                 "components": [{"type": component},
                                {"type": "SphereCollider", "fields": {"radius": radius, "isTrigger": True}}],
                 "children": [flat_sprite(picture, sprite_scale(BODY, size), ORDER_EFFECT, lift=0.6)]}
                for side in ("0", "1")]
        out.put(path + ".json", dumps({"name": name, "children": pair}))
    for path, (fn, size) in sorted(SKILL_LOOKS.items()):
        name = path.rsplit("/", 1)[1]
        picture = picture_of(name, fn)
        doc = {"name": name, "children": [flat_sprite(picture, sprite_scale(BODY, size), ORDER_EFFECT, lift=0.03)]}
        out.put(path + ".json", dumps(doc))
    for path, (fn, size, component) in sorted(SKILL_CLOUDS.items()):
        name = path.rsplit("/", 1)[1]
        picture = picture_of(name, fn)
        child = {"name": "child", "position": [0, 1, 0],
                 "children": [flat_sprite(picture, sprite_scale(BODY, size), ORDER_EFFECT, lift=0.03)]}
        out.put(path + ".json", dumps({"name": name, "components": [{"type": component}], "children": [child]}))
    for path, (fn, size, component, radius) in sorted(SKILL_SKY_CLOUDS.items()):
        name = path.rsplit("/", 1)[1]
        picture = picture_of(name, fn)
        cloud = flat_sprite(picture, sprite_scale(BODY, size), ORDER_EFFECT, lift=0.03)
        cloud["name"] = "cloud"
        components = [{"type": component}]
        doc = {"name": name, "components": components,
               "children": [{"name": "child", "position": [0, 1, 0], "children": [cloud]}]}
        if radius is not None:
            doc["layer"] = BULLET_LAYER
            components.append({"type": "SphereCollider", "fields": {"radius": radius, "isTrigger": True}})
        out.put(path + ".json", dumps(doc))
    for path, (fn, size, seconds) in sorted(SKILL_FLASHES.items()):
        name = path.rsplit("/", 1)[1]
        picture = picture_of(name, fn)
        doc = {"name": name, "components": [{"type": "AutoDespawn", "fields": {"DespawnTime": seconds}}],
               "children": [flat_sprite(picture, sprite_scale(BODY, size), ORDER_EFFECT, lift=0.03)]}
        out.put(path + ".json", dumps(doc))
    path, fn, size, seconds = SKILL_LIGHTNING
    name = path.rsplit("/", 1)[1]
    picture = picture_of(name, fn)
    doc = {"name": name,
           "components": [{"type": "LightingLineCtrl"}, {"type": "AutoDespawn", "fields": {"DespawnTime": seconds}}],
           "children": [beam_line("child", 0.12, [0.8, 0.9, 1, 0.95], [0.5, 0.7, 1, 0.8]),
                        {"name": "break", "children": [flat_sprite(picture, sprite_scale(BODY, size), ORDER_EFFECT,
                                                                   lift=0.03)]}]}
    out.put(path + ".json", dumps(doc))
    path, fn, size = SKILL_FIRE_LINE
    name = path.rsplit("/", 1)[1]
    picture = picture_of(name, fn)
    doc = {"name": name, "components": [{"type": "FireLineCtrl"}],
           "children": [beam_line("child", 0.25, [1, 0.5, 0.15, 0.95], [1, 0.8, 0.3, 0.8]),
                        {"name": "FrostBeamImpact",
                         "children": [flat_sprite(picture, sprite_scale(BODY, size), ORDER_EFFECT, lift=0.03)]}]}
    out.put(path + ".json", dumps(doc))
    path, fn, size = SKILL_TURRET
    name = path.rsplit("/", 1)[1]
    picture = picture_of(name, fn)
    doc = {"name": name, "children": [flat_sprite(picture, sprite_scale(BODY, size), ORDER_EFFECT, lift=1.2),
                                      {"name": "child", "position": [0, 1.2, 0.3]}]}
    out.put(path + ".json", dumps(doc))
    for path, (fn, size, radius) in sorted(SKILL_WALLS.items()):
        name = path.rsplit("/", 1)[1]
        picture = picture_of(name, fn)
        doc = {"name": name, "layer": BULLET_RESIST_LAYER,
               "components": [{"type": "EntityParentBase"},
                              {"type": "SphereCollider", "fields": {"radius": radius, "isTrigger": True}}],
               "children": [flat_sprite(picture, sprite_scale(BODY, size), ORDER_EFFECT, lift=0.6)]}
        out.put(path + ".json", dumps(doc))

# The goods pictures stored turned back a quarter like the room's ground, so
# they read upright on screen: the stones and crates lit from the top left,
# the fence's pickets standing up, the spikes pointing up and the event
# rooms' figures standing with their heads (the wheels their pointers) at
# the top (the map sheet keeps them upright, as the room editor shows a
# layout unturned).
TURNED_TILES = {"stone", "crate", "fence", "spikes", "spike_marker", "angel", "demon", "keeper", "wheel",
                "chest_wheel", "cups"}


def tiles(out):
    for name, fn in sorted(TILES.items()):
        pixels = sp.draw(fn, TILE)
        if name in TURNED_TILES:
            pixels = turned_back(pixels, TILE, TILE)
        out.png("Game/Sprites/Map/%s.png" % name, TILE, TILE, pixels)


# The rooms' ground, one picture per room template (the map tool lays it
# under the template's walls): name -> (columns, rows) of the template,
# outer walls included. The survivor arena and the dungeon scenes share one
# picture, as their walls ring the same 42 x 42 cells.
ROOM_GROUNDS = {"room_ground_0102": (13, 17), "room_ground_0103": (13, 13), "arena_ground": (42, 42)}
# The parkour run's street: a strip 16 cells wide (its side walls included)
# and 50 rows along the run, open at both ends.
PARKOUR_GROUND = ("parkour_ground", 16, 50)
FLOOR_VARIANTS = 8
DOOR_CELLS = 3  # the length of a room's door along its wall
WALL_SHADOW_ROWS = 1.2  # how far the upper wall's shadow reaches over the floor, in cells


def ground_tiles():
    """The tiles a ground is laid from: the floor variants, the wall's brick
    front and the wall's cap stones."""
    floors = [sp.draw(lambda c, s, v=v: sp.floor(c, s, v), TILE) for v in range(FLOOR_VARIANTS)]
    return floors, sp.draw(sp.wall, TILE), sp.draw(sp.wall_cap, TILE)


def walled_ground(across, down, tiles, walls=("up", "down", "left", "right"), door=None):
    """A ground as the player sees it, `across` x `down` cells: flagstones of
    mixed variants (picked by a fixed hash of the cell) inside the outer
    walls named in `walls`, the wall along the top of the screen showing its
    brick front, and the soft shadows the walls cast on the floor beside
    them. `door`, the first row of a closed door DOOR_CELLS long in the right
    wall, sets the door in that wall. Returns the pixels (across * TILE wide)."""
    floors, wall, cap = tiles
    width, height = across * TILE, down * TILE
    ground = bytearray(width * height * 4)
    up, low, left, right = ("up" in walls, "down" in walls, "left" in walls, "right" in walls)
    for y in range(down):
        for x in range(across):
            tile = (wall if up and y == 0 else
                    cap if (low and y == down - 1) or (left and x == 0) or (right and x == across - 1) else
                    floors[int(hash01(x, y, 7) * FLOOR_VARIANTS)])
            blit(ground, width, tile, TILE, TILE, x * TILE, y * TILE)
    if door is not None:
        blit(ground, width, sp.draw_strip(sp.door_closed, TILE, DOOR_CELLS * TILE), TILE, DOOR_CELLS * TILE,
             (across - 1) * TILE, door * TILE)
    # The walls' shadows on the floor beside them, the upper one longest.
    x0, y0 = (TILE if left else 0), (TILE if up else 0)
    x1, y1 = width - (TILE if right else 0), height - (TILE if low else 0)
    if up:
        shade_band(ground, width, x0, y0, x1, TILE + int(WALL_SHADOW_ROWS * TILE), 0.45, "down")
    if left:
        shade_band(ground, width, x0, y0, TILE + TILE // 3, y1, 0.3, "right")
    if right:
        shade_band(ground, width, width - TILE - TILE // 3, y0, x1, y1, 0.3, "left")
    # The inner edge of the side and lower walls: a dark line where the cap
    # stones drop to the floor.
    if left:
        shade_band(ground, width, TILE - 2, y0, TILE, y1, 0.6, "left")
    if right:
        shade_band(ground, width, width - TILE, y0, width - TILE + 2, y1, 0.6, "right")
    if low:
        shade_band(ground, width, x0, height - TILE, x1, height - TILE + 2, 0.6, "up")
    return ground


def room_grounds(out, tiles):
    """Each room template's ground. The game turns every room a quarter (its
    door wall to the right of the screen), so the picture is drawn as seen
    and stored turned back a quarter. A room template's door wall shows its
    closed door in the middle; the door's own node lays the open doorway
    over it while the door is open."""
    for name, (cols, rows) in sorted(ROOM_GROUNDS.items()):
        across, down = rows, cols  # seen on screen
        door = (down - DOOR_CELLS) // 2 if name.startswith("room_ground") else None
        ground = walled_ground(across, down, tiles, door=door)
        out.png("Game/Sprites/Map/%s.png" % name, down * TILE, across * TILE,
                turned_back(ground, across * TILE, down * TILE))
    out.png("Game/Sprites/Map/door_open.png", DOOR_CELLS * TILE, TILE,
            turned_back(sp.draw_strip(sp.door_open, TILE, DOOR_CELLS * TILE), TILE, DOOR_CELLS * TILE))
    # The parkour street runs across the screen between its side walls.
    name, cols, rows = PARKOUR_GROUND
    ground = walled_ground(rows, cols, tiles, walls=("up", "down"))
    out.png("Game/Sprites/Map/%s.png" % name, cols * TILE, rows * TILE, turned_back(ground, rows * TILE, cols * TILE))


def turned_back(rgba, width, height):
    """The picture turned a quarter counter-clockwise (height x width): what
    the room's quarter turn shows upright."""
    # Row y of the turned picture is column width - 1 - y of the source, read
    # from the top: a strided slice over the pixels as 32-bit words.
    pixels = memoryview(rgba).cast("I")
    out = bytearray()
    for y in range(width):
        out += pixels[width - 1 - y::width].tobytes()
    return out


def shade_band(rgba, width, x0, y0, x1, y1, depth, toward):
    """Darkens a box of the picture, by `depth` at the side opposite
    `toward`, fading to nothing at the side it names."""
    for y in range(y0, y1):
        for x in range(x0, x1):
            t = ((y - y0) / max(1, y1 - y0 - 1) if toward == "down" else
                 (y1 - 1 - y) / max(1, y1 - y0 - 1) if toward == "up" else
                 (x - x0) / max(1, x1 - x0 - 1) if toward == "right" else (x1 - 1 - x) / max(1, x1 - x0 - 1))
            k = 1 - depth * (1 - t) ** 2
            i = (y * width + x) * 4
            for ch in (i, i + 1, i + 2):
                rgba[ch] = int(rgba[ch] * k)


# The start-of-run shop's potion pictures, by quality.
POTION_COLOURS = {1: "#e04a4a", 2: "#8d4fd6", 3: "#3f7fe0"}


def wheel_icons():
    """The in-run wheels' slot icons: big and small experience, nothing, the
    tick of a slot won, and the chest wheel's boss and hit."""
    def orb(r):
        def draw(c, s):
            m = s / 2
            c.outlined_ellipse(m, m, r, r, sp.rgb("#5fe07a"), sp.INK, 3)
            c.ellipse(m - r / 3, m - r / 3, r / 4, r / 4, sp.WHITE)
        return draw

    def empty(c, s):
        c.ring(s / 2, s / 2, 18, 4, sp.rgb("#9aa3b5"))

    def tick(c, s):
        c.line(s * 0.25, s * 0.52, s * 0.42, s * 0.7, 7, sp.rgb("#5fe07a"))
        c.line(s * 0.42, s * 0.7, s * 0.76, s * 0.3, 7, sp.rgb("#5fe07a"))
    def monster(c, s):
        m = s / 2
        c.outlined_ellipse(m, m, 22, 20, sp.rgb("#b8434a"), sp.INK, 3)
        c.ellipse(m - 8, m - 4, 5, 6, sp.WHITE)
        c.ellipse(m + 8, m - 4, 5, 6, sp.WHITE)
        c.line(m - 10, m + 10, m + 10, m + 10, 3, sp.INK)

    def hitted(c, s):
        bolt = [(s * 0.55, s * 0.12), (s * 0.3, s * 0.55), (s * 0.5, s * 0.55), (s * 0.4, s * 0.88),
                (s * 0.72, s * 0.42), (s * 0.52, s * 0.42)]
        c.outlined_polygon(bolt, sp.rgb("#f0593e"), sp.INK, 2)
    return [("GameTurn_ExpBig", orb(24)), ("GameTurn_ExpSmall", orb(14)), ("GameTurn_Empty", empty),
            ("GameTurn_Tick", tick), ("GameTurn_Monster", monster), ("GameTurn_Hitted", hitted)]


def potions(out, items):
    """The "battleuis" atlas: "ShopStart_<ItemID>" for every Shop_item row."""
    drawings = [("ShopStart_" + row["ItemID"], sp.potion(sp.rgb(POTION_COLOURS.get(int(row["Quality"]), "#56e07a"))))
                for row in items] + wheel_icons()
    atlas(out, "battleuis", ICON, sorted(drawings), 4)


def skill_icons(out, skills):
    seen = {}
    cells = []
    for row in sorted(skills, key=lambda r: int(r["SkillIcon"])):
        # A skill that is never offered (an effect carrier) has no icon.
        if int(row["SkillIcon"]) == 0:
            continue
        attribute = row["Attributes"].split(";")[0].split(" ")[0]
        # An effect skill that also raises a skill tag takes its icon's family.
        family = SKILL_FAMILY_OF.get(attribute) if attribute and not attribute.startswith("SP:") else None
        family = family or EFFECT_ICON_FAMILY.get(row["SkillIcon"])
        if family is None:
            raise ArtError("no icon family for skill %s (raises %s)" % (row["SkillID"], attribute))
        if row["SkillIcon"] in dict(cells):
            continue
        seen[family] = seen.get(family, 0) + 1
        cells.append((row["SkillIcon"], sp.skill_icon(family, min(3, seen[family]))))
    atlas(out, "skillicon", ICON, cells, 8)


def sound_files(out, sound_rows):
    made = sounds.catalogue()
    for row in sound_rows:
        name = row["Path"] + row["ID"]
        if name not in made:
            raise ArtError("no sound drawn for the sound row %s (%s)" % (row["ID"], name))
    for name, samples in sorted(made.items()):
        out.put("Sound/%s.wav" % name, sounds.wav_bytes(samples))


# The hit reaction's squash and nudge controllers: a rest state and one short
# clip per reaction the entities name, each ending back at rest.
SQUASHES = ["jelly_likebat", "jelly_likeflower", "jelly_likestone", "jelly_likeghost",
            "jelly_likestonesmall1", "jelly_likestonesmall2"]


def animators(out):
    def controller(name, clips):
        doc = {"name": name,
               "clips": [{"name": c, "length": length} for c, length in clips],
               "layers": [{"name": "Base Layer", "defaultState": "Normal",
                           "states": [{"name": c, "clip": c} for c, _ in clips]}]}
        out.put("Ani/AnimatorControllers/%s.json" % name, dumps(doc))
    controller("Jelly", [("Normal", 1), ("Sprint", 1)] + [(c, 0.4) for c in SQUASHES])
    controller("PosAni", [("Normal", 1), ("pos_likestone", 0.3)])


def build(content):
    out = Output(content)
    chars = read_table(content, "Character_Char")
    weapons = read_table(content, "Weapon_weapon")
    hero_doc = bodies(out, chars, weapons)
    armour_bodies(out, hero_doc, read_table(content, "Equip_equip"))
    entity_nodes(out, chars)
    bullets(out, weapons)
    pickups(out)
    markers(out)
    guide_hints(out)
    thunder_line(out)
    life_line(out)
    lightning_link(out)
    ground_break(out)
    effects(out, read_table(content, "Fx_fx"), read_table(content, "Preload_entity"))
    skill_objects(out)
    warnings(out)
    weapon_hands(out, weapons)
    animators(out)
    tiles(out)
    room_grounds(out, ground_tiles())
    map_sheet(out, content, chars)
    atlas(out, "uicommon", ICON, sorted(UI_COMMON.items()), 6)
    atlas(out, "charui", ICON, sorted(CHAR_UI.items()), 6)
    atlas(out, "mainui", ICON, sorted(MAIN_UI.items()), 6)
    icons = sorted({r["EquipIcon"] for r in read_table(content, "Equip_equip")})
    missing = [i for i in icons if i not in EQUIP_ICONS]
    if missing:
        raise ArtError("no item picture for EquipIcon " + ", ".join(missing))
    atlas(out, "equips", ICON, [(i, EQUIP_ICONS[i]) for i in icons], 6)
    cards = sorted({r["GroupID"] for r in read_table(content, "Skill_slotout")})
    missing = [i for i in cards if i not in CARD_PICTURES]
    if missing:
        raise ArtError("no card picture for GroupID " + ", ".join(missing))
    atlas(out, "cardui", ICON, [(i, CARD_PICTURES[i]) for i in cards] + sorted(CARD_UI.items()), 6)
    potions(out, read_table(content, "Shop_item"))
    skill_icons(out, read_table(content, "Skill_skill"))
    sound_files(out, read_table(content, "Sound_sound"))
    chapters = [(int(r["ID"]) - 100, r["Notes"].split(":")[-1].strip()) for r in read_table(content, "Stage_Level_stagechapter")]
    hub_panels.hub_panels(out, dumps, chapters)
    return out


def main(argv):
    if len(argv) < 2 or argv[1].startswith("-"):
        sys.stderr.write("usage: roomfall_art.py CONTENT_DIR [--check]\n")
        return 2
    try:
        out = build(argv[1])
    except (ArtError, OSError, KeyError) as e:
        sys.stderr.write("roomfall-art: %s\n" % e)
        return 1
    if "--check" in argv[2:]:
        stale = out.differing()
        for rel in stale:
            print("differs: " + rel)
        return 1 if stale else 0
    out.write()
    print("roomfall-art: %d files below %s" % (len(out.files), argv[1]))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
