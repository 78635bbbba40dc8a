#!/usr/bin/env python3
"""Writes the room layouts of the gold, material and crystal dungeons.

Each dungeon is one open 40 x 40 room (the size of the arena template) with a few obstacles (tile 21 of the
boss tileset), laid out so that monsters coming from anywhere in the room
have a way to the hero. Run from the repository root:
    tools/art/dungeon_maps.py content/Game/Map/Tiled/eLevel/Dungeon
"""
import os
import sys

SIZE = 40
OBSTACLE = 21


def layout(points):
    grid = [[0] * SIZE for _ in range(SIZE)]
    for x, y in points:
        grid[y][x] = OBSTACLE
    return grid


def corners():
    # Gold: a pillar near each corner.
    return [(8, 8), (31, 8), (8, 31), (31, 31)]


def ring():
    # Material: eight pillars on a ring around the centre.
    return [(20, 10), (27, 13), (30, 20), (27, 27), (20, 30), (13, 27), (10, 20), (13, 13)]


def cross():
    # Crystal: short walls in a broken cross, the centre left open.
    pts = []
    for d in range(6, 14):
        pts += [(20, d), (20, SIZE - 1 - d), (d, 20), (SIZE - 1 - d, 20)]
    return pts


def tmx(grid):
    rows = []
    for i, row in enumerate(grid):
        line = ",".join(str(v) for v in row)
        rows.append(line + ("," if i + 1 < len(grid) else ""))
    data = "\n".join(rows)
    return (
        '<?xml version="1.0" encoding="UTF-8"?>\n'
        f'<map version="1.4" tiledversion="1.4.3" orientation="orthogonal" renderorder="right-down" '
        f'width="{SIZE}" height="{SIZE}" tilewidth="32" tileheight="32" infinite="0" nextlayerid="2" '
        'nextobjectid="1">\n'
        ' <tileset firstgid="1" source="../../map_boss.tsx"/>\n'
        f' <layer id="1" name="layer1" width="{SIZE}" height="{SIZE}">\n'
        '  <data encoding="csv">\n'
        f"{data}\n"
        "</data>\n"
        " </layer>\n"
        "</map>\n"
    )


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else "content/Game/Map/Tiled/eLevel/Dungeon"
    os.makedirs(out, exist_ok=True)
    for name, points in (("gold01", corners()), ("material01", ring()), ("crystal01", cross())):
        with open(os.path.join(out, name + ".tmx"), "w", encoding="utf-8") as f:
            f.write(tmx(layout(points)))


if __name__ == "__main__":
    main()
