#!/usr/bin/env python3
"""Writes the room layouts of the parkour run.

A parkour room is a strip 11 cells across and 50 rows along the run (row 0 at
the door end, row 49 where the hero comes in). A cell holds a goods id + 1,
or a spawn-point code + 1 (9001 and up) for the monsters of the room's spawn
events. Every layout keeps row 2 free at column 7 for the door switch. Run
from the repository root:
    tools/art/parkour_maps.py content/Game/Map/Tiled/parkour
"""
import os
import sys

WIDTH = 11
HEIGHT = 50
WALL = 1001
CRATE = 1004
FENCE = 1500
SPAWN_1, SPAWN_2, SPAWN_3 = 9001, 9002, 9003


def blank():
    return [[0] * WIDTH for _ in range(HEIGHT)]


def put(grid, x, y, goods):
    grid[y][x] = goods + 1


def base():
    # The run's base room: open, nothing in it.
    return blank()


def gates():
    g = blank()
    for y in (36, 20):
        for x in (0, 1, 2, 8, 9, 10):
            put(g, x, y, WALL)
    for x in (3, 5, 7):
        put(g, x, 40, SPAWN_1)
        put(g, x, 24, SPAWN_2)
    return g


def crates():
    g = blank()
    for x, y in ((2, 38), (7, 34), (4, 28), (1, 22), (8, 16), (5, 10)):
        put(g, x, y, CRATE)
    for x in (2, 8):
        put(g, x, 38 - 8, SPAWN_1)
        put(g, x, 18, SPAWN_3)
    put(g, 5, 30, SPAWN_2)
    return g


def fences():
    g = blank()
    for y in range(14, 42, 9):
        for x in range(0, WIDTH, 2):
            if x != 4 and x != 6:
                put(g, x, y, FENCE)
    for x in (1, 5, 9):
        put(g, x, 37, SPAWN_1)
        put(g, x, 26, SPAWN_2)
        put(g, x, 19, SPAWN_3)
    return g


def street():
    # A plain street with a spawn cell in its middle (boss rooms use it).
    g = blank()
    put(g, 5, 25, SPAWN_1)
    for y in (40, 12):
        put(g, 0, y, WALL)
        put(g, 10, y, WALL)
    return g


def sprint(shift):
    # A sprint stretch: soldiers stand along both sides.
    g = blank()
    for y in range(44 - shift, 4, -8):
        put(g, 1, y, SPAWN_1)
        put(g, 9, y - 4, SPAWN_1)
    return g


def tmx(grid):
    rows = []
    for i, row in enumerate(grid):
        line = ",".join(str(v) for v in row)
        rows.append(line + ("," if i + 1 < len(grid) else ""))
    data = "\n".join(rows)
    return (
        '<?xml version="1.0" encoding="UTF-8"?>\n'
        f'<map version="1.4" tiledversion="1.4.3" orientation="orthogonal" renderorder="right-down" '
        f'width="{WIDTH}" height="{HEIGHT}" tilewidth="32" tileheight="32" infinite="0" nextlayerid="2" '
        'nextobjectid="1">\n'
        ' <tileset firstgid="1" source="../map_good.tsx"/>\n'
        f' <layer id="1" name="layer1" width="{WIDTH}" height="{HEIGHT}">\n'
        '  <data encoding="csv">\n'
        f"{data}\n"
        "</data>\n"
        " </layer>\n"
        "</map>\n"
    )


LAYOUTS = (
    ("parkourbase", base()),
    ("parkour01", gates()),
    ("parkour02", crates()),
    ("parkour03", fences()),
    ("parkour04", street()),
    ("parkour05", sprint(0)),
    ("parkour06", sprint(3)),
)


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else "content/Game/Map/Tiled/parkour"
    os.makedirs(out, exist_ok=True)
    for name, grid in LAYOUTS:
        assert grid[2][7] == 0, name + " covers the door switch cell"
        with open(os.path.join(out, name + ".tmx"), "w", encoding="utf-8") as f:
            f.write(tmx(grid))


if __name__ == "__main__":
    main()
