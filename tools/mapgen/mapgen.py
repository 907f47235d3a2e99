#!/usr/bin/env python3
"""Deterministic map generator for the shipped maps (assets/MapsJson/Map{id}.json).

Each map comes from a fixed recipe and seed: mountain ranges with passes, rivers with fords,
lakes and coasts are laid over an open field of random-terrain tiles. The generator then
joins every stretch of passable land to the largest one, checks that the map leaves room for
four players (spread-out start cells and city sites whose whole 3x3 block is passable land) and
writes the map in the editor's file format: mapId, mapName, tiles[{position{x,y,z}, tileID}],
pretty-printed with four spaces.

Tile kinds: 0 = random terrain (drawn from plain .. hills when a match starts), 1 = water,
2 = mountains.

Usage:
  python3 tools/mapgen/mapgen.py                  # writes assets/MapsJson/
  python3 tools/mapgen/mapgen.py --out DIR        # writes elsewhere
  python3 tools/mapgen/mapgen.py --check          # fails when the checked-in maps differ
  python3 tools/mapgen/mapgen.py --preview 2      # prints map 2 as text
Python 3 standard library only.
"""
import argparse
import json
import math
import os
import sys

RANDOM, WATER, MOUNTAIN = 0, 1, 2
NEIGHBOURS4 = ((1, 0), (0, -1), (-1, 0), (0, 1))


class Rng:
    """splitmix64: the same numbers on every machine and Python version."""

    def __init__(self, seed):
        self.state = seed & 0xFFFFFFFFFFFFFFFF

    def next(self):
        self.state = (self.state + 0x9E3779B97F4A7C15) & 0xFFFFFFFFFFFFFFFF
        z = self.state
        z = ((z ^ (z >> 30)) * 0xBF58476D1CE4E5B9) & 0xFFFFFFFFFFFFFFFF
        z = ((z ^ (z >> 27)) * 0x94D049BB133111EB) & 0xFFFFFFFFFFFFFFFF
        return z ^ (z >> 31)

    def range(self, lo, hi):
        """Integer in [lo, hi); lo when hi <= lo."""
        if hi <= lo:
            return lo
        return lo + self.next() % (hi - lo)

    def value(self):
        return (self.next() >> 11) / float(1 << 53)

    def chance(self, p):
        return self.value() < p


class Grid:
    def __init__(self, width, height):
        self.w, self.h = width, height
        # Same origin as the map editor: a 10 x 10 map covers -5 .. 4 on both axes.
        self.x0, self.y0 = -(width // 2), -(height // 2)
        self.cells = [[RANDOM] * height for _ in range(width)]

    def inside(self, i, j):
        return 0 <= i < self.w and 0 <= j < self.h

    def get(self, i, j):
        return self.cells[i][j]

    def set(self, i, j, kind):
        if self.inside(i, j):
            self.cells[i][j] = kind

    def passable(self, i, j):
        return self.inside(i, j) and self.cells[i][j] == RANDOM

    def all_cells(self):
        for i in range(self.w):
            for j in range(self.h):
                yield i, j


# ---------------------------------------------------------------- features

def stamp(grid, i, j, kind, radius):
    """A filled disc of `kind` (radius 0 is one cell)."""
    r = int(math.ceil(radius))
    for di in range(-r, r + 1):
        for dj in range(-r, r + 1):
            if di * di + dj * dj <= radius * radius + 0.01:
                grid.set(i + di, j + dj, kind)


def walk(rng, start, heading, length, wobble):
    """A meandering line of cells starting at `start`, roughly along `heading` (radians)."""
    x, y = float(start[0]), float(start[1])
    out = []
    for _ in range(length):
        cell = (int(round(x)), int(round(y)))
        if not out or out[-1] != cell:
            out.append(cell)
        heading += (rng.value() - 0.5) * wobble
        x += math.cos(heading)
        y += math.sin(heading)
    return out


def edge_point(rng, grid, side):
    """A cell on one side of the map: 0 west, 1 east, 2 south, 3 north (in i/j terms)."""
    if side == 0:
        return (0, rng.range(grid.h // 5, grid.h - grid.h // 5))
    if side == 1:
        return (grid.w - 1, rng.range(grid.h // 5, grid.h - grid.h // 5))
    if side == 2:
        return (rng.range(grid.w // 5, grid.w - grid.w // 5), 0)
    return (rng.range(grid.w // 5, grid.w - grid.w // 5), grid.h - 1)


def connect_4(cells):
    """Fills diagonal steps of a line so that water or rock forms an unbroken band."""
    out = []
    for c in cells:
        if out:
            px, py = out[-1]
            if abs(c[0] - px) == 1 and abs(c[1] - py) == 1:
                out.append((c[0], py))
        out.append(c)
    return out


def river(rng, grid, feature):
    a = edge_point(rng, grid, feature["from"])
    b = edge_point(rng, grid, feature["to"])
    heading = math.atan2(b[1] - a[1], b[0] - a[0])
    length = int(math.hypot(b[0] - a[0], b[1] - a[1]) * 1.6)
    cells = []
    x, y = float(a[0]), float(a[1])
    for _ in range(length):
        cell = (int(round(x)), int(round(y)))
        if not grid.inside(*cell):
            break
        if not cells or cells[-1] != cell:
            cells.append(cell)
        # Steer back towards the mouth so the river crosses the map.
        want = math.atan2(b[1] - y, b[0] - x)
        diff = (want - heading + math.pi) % (2 * math.pi) - math.pi
        heading += diff * 0.35 + (rng.value() - 0.5) * feature.get("wobble", 0.9)
        x += math.cos(heading)
        y += math.sin(heading)
        if abs(x - b[0]) < 0.6 and abs(y - b[1]) < 0.6:
            break
    cells = connect_4(cells)
    ford_every = feature.get("ford_every", 7)
    since = rng.range(2, ford_every)
    for k, (i, j) in enumerate(cells):
        since += 1
        if since >= ford_every and 2 < k < len(cells) - 2:
            # A ford: two cells of the river stay dry land.
            since = -1
            continue
        if since == 0:
            continue
        grid.set(i, j, WATER)
        if feature.get("wide", False) and k % 2 == 0:
            grid.set(i + 1, j, WATER)
    return cells


def ridge(rng, grid, feature):
    start = (rng.range(feature["box"][0], feature["box"][2]), rng.range(feature["box"][1], feature["box"][3]))
    cells = connect_4(walk(rng, start, feature["heading"] + (rng.value() - 0.5) * 0.6, feature["length"],
                           feature.get("wobble", 0.7)))
    pass_every = feature.get("pass_every", 6)
    since = rng.range(1, pass_every)
    for i, j in cells:
        since += 1
        if since >= pass_every:
            # A pass two cells wide.
            if since >= pass_every + 1:
                since = 0
            continue
        grid.set(i, j, MOUNTAIN)
        if feature.get("thick", 0) and rng.chance(feature["thick"]):
            di, dj = NEIGHBOURS4[rng.range(0, 4)]
            grid.set(i + di, j + dj, MOUNTAIN)


def lake(rng, grid, feature):
    ci = rng.range(feature["box"][0], feature["box"][2])
    cj = rng.range(feature["box"][1], feature["box"][3])
    r = feature["radius"]
    for _ in range(feature.get("blobs", 3)):
        stamp(grid, ci + rng.range(-1, 2), cj + rng.range(-1, 2), WATER, r + rng.value() * 0.8)


def peaks(rng, grid, feature):
    """Scattered single mountains and small clusters."""
    for _ in range(feature["count"]):
        i, j = rng.range(1, grid.w - 1), rng.range(1, grid.h - 1)
        grid.set(i, j, MOUNTAIN)
        if rng.chance(feature.get("cluster", 0.4)):
            di, dj = NEIGHBOURS4[rng.range(0, 4)]
            grid.set(i + di, j + dj, MOUNTAIN)


def coast(rng, grid, feature):
    """Sea along one side, with a ragged shore `depth` cells deep on average."""
    side, depth = feature["side"], feature["depth"]
    d = float(depth)
    span = grid.h if side in (0, 1) else grid.w
    for k in range(span):
        d = max(1.0, min(depth * 2.0, d + (rng.value() - 0.5) * 1.6))
        for t in range(int(round(d))):
            if side == 0:
                grid.set(t, k, WATER)
            elif side == 1:
                grid.set(grid.w - 1 - t, k, WATER)
            elif side == 2:
                grid.set(k, t, WATER)
            else:
                grid.set(k, grid.h - 1 - t, WATER)


FEATURES = {"river": river, "ridge": ridge, "lake": lake, "peaks": peaks, "coast": coast}


# ---------------------------------------------------------------- repair and checks

def components(grid):
    seen = [[False] * grid.h for _ in range(grid.w)]
    comps = []
    for i, j in grid.all_cells():
        if seen[i][j] or not grid.passable(i, j):
            continue
        comp, stack = [], [(i, j)]
        seen[i][j] = True
        while stack:
            a, b = stack.pop()
            comp.append((a, b))
            for di, dj in NEIGHBOURS4:
                n = (a + di, b + dj)
                if grid.passable(*n) and not seen[n[0]][n[1]]:
                    seen[n[0]][n[1]] = True
                    stack.append(n)
        comps.append(comp)
    comps.sort(key=len, reverse=True)
    return comps


def join_land(grid):
    """Cuts a two-cell-wide way from every cut-off stretch of land to the largest one."""
    while True:
        comps = components(grid)
        if len(comps) <= 1:
            return
        main = set(comps[0])
        small = comps[-1]
        best = None
        for a in small:
            for b in main:
                d = abs(a[0] - b[0]) + abs(a[1] - b[1])
                if best is None or d < best[0]:
                    best = (d, a, b)
        _, a, b = best
        i, j = a
        while (i, j) != b:
            if i != b[0]:
                i += 1 if b[0] > i else -1
            else:
                j += 1 if b[1] > j else -1
            for di, dj in ((0, 0), (1, 0), (0, 1)):
                if grid.inside(i + di, j + dj):
                    grid.cells[i + di][j + dj] = RANDOM


def city_sites(grid):
    """Cells whose whole 3x3 block lies on the map on passable land."""
    out = []
    for i, j in grid.all_cells():
        if all(grid.passable(i + di, j + dj) for di in (-1, 0, 1) for dj in (-1, 0, 1)):
            out.append((i, j))
    return out


def spread_sites(sites, min_chebyshev):
    """Greedy pick of sites at least `min_chebyshev` apart on both axes' larger distance: cities
    that far apart never stand in each other's 5x5 founding square."""
    chosen = []
    for s in sites:
        if all(max(abs(s[0] - c[0]), abs(s[1] - c[1])) >= min_chebyshev for c in chosen):
            chosen.append(s)
    return chosen


def check(grid, recipe):
    problems = []
    comps = components(grid)
    if len(comps) != 1:
        problems.append("passable land is split into %d parts" % len(comps))
    total = grid.w * grid.h
    land = sum(len(c) for c in comps)
    if land < recipe.get("min_land", 0.6) * total:
        problems.append("only %d of %d cells are passable" % (land, total))
    spread = spread_sites(city_sites(grid), 4)
    if len(spread) < recipe.get("min_sites", 4):
        problems.append("only %d city sites four apart" % len(spread))
    return problems


# ---------------------------------------------------------------- recipes

RECIPES = [
    {
        "mapId": 0, "mapName": "中原逐鹿", "size": (16, 16), "seed": 20260101, "min_sites": 6,
        "symmetric": True,
        "features": [
            {"kind": "lake", "box": (7, 7, 9, 9), "radius": 1.0, "blobs": 2},
            {"kind": "ridge", "box": (2, 4, 5, 6), "heading": 0.0, "length": 6, "pass_every": 4},
            {"kind": "peaks", "count": 4, "cluster": 0.5},
        ],
    },
    {
        "mapId": 1, "mapName": "江河纵横", "size": (24, 24), "seed": 20260202, "min_sites": 10,
        "features": [
            {"kind": "river", "from": 0, "to": 1, "ford_every": 9, "wobble": 0.7},
            {"kind": "river", "from": 2, "to": 3, "ford_every": 9, "wobble": 0.8},
            {"kind": "lake", "box": (3, 3, 8, 8), "radius": 1.6, "blobs": 3},
            {"kind": "ridge", "box": (13, 15, 16, 19), "heading": 0.3, "length": 11, "pass_every": 6, "thick": 0.3},
            {"kind": "peaks", "count": 5, "cluster": 0.3},
        ],
    },
    {
        "mapId": 2, "mapName": "群山之间", "size": (30, 30), "seed": 20260303, "min_sites": 14,
        "features": [
            {"kind": "ridge", "box": (3, 6, 8, 10), "heading": 0.2, "length": 22, "pass_every": 6, "thick": 0.4},
            {"kind": "ridge", "box": (4, 18, 9, 23), "heading": -0.1, "length": 22, "pass_every": 7, "thick": 0.4},
            {"kind": "ridge", "box": (20, 2, 24, 6), "heading": 1.6, "length": 14, "pass_every": 6, "thick": 0.3},
            {"kind": "lake", "box": (13, 12, 17, 17), "radius": 2.0, "blobs": 3},
            {"kind": "river", "from": 3, "to": 1, "ford_every": 9, "wobble": 0.7},
            {"kind": "peaks", "count": 8, "cluster": 0.5},
        ],
    },
    {
        "mapId": 3, "mapName": "天下大势", "size": (40, 40), "seed": 20260404, "min_sites": 24,
        "features": [
            {"kind": "coast", "side": 1, "depth": 3},
            {"kind": "river", "from": 0, "to": 1, "ford_every": 10, "wobble": 0.7, "wide": True},
            {"kind": "river", "from": 3, "to": 2, "ford_every": 10, "wobble": 0.8},
            {"kind": "ridge", "box": (4, 28, 10, 34), "heading": 0.1, "length": 26, "pass_every": 7, "thick": 0.5},
            {"kind": "ridge", "box": (5, 4, 10, 9), "heading": 1.4, "length": 16, "pass_every": 6, "thick": 0.4},
            {"kind": "ridge", "box": (24, 6, 28, 10), "heading": 0.9, "length": 12, "pass_every": 6},
            {"kind": "lake", "box": (14, 14, 20, 20), "radius": 2.2, "blobs": 4},
            {"kind": "lake", "box": (26, 24, 31, 30), "radius": 1.5, "blobs": 3},
            {"kind": "peaks", "count": 14, "cluster": 0.5},
        ],
    },
]


def mirror(grid):
    """Point symmetry about the map's centre: the lower half is copied onto the upper half, so
    two players starting on opposite sides see the same land."""
    for i, j in grid.all_cells():
        if (j, i) < (grid.h - 1 - j, grid.w - 1 - i):
            grid.cells[grid.w - 1 - i][grid.h - 1 - j] = grid.cells[i][j]


def build(recipe):
    w, h = recipe["size"]
    grid = Grid(w, h)
    rng = Rng(recipe["seed"])
    for feature in recipe["features"]:
        FEATURES[feature["kind"]](rng, grid, feature)
    if recipe.get("symmetric"):
        mirror(grid)
    join_land(grid)
    if recipe.get("symmetric"):
        mirror(grid)
    return grid


def to_map_json(recipe, grid):
    tiles = []
    # Tile order as the editor creates maps: x outer, y inner.
    for i in range(grid.w):
        for j in range(grid.h):
            tiles.append({"position": {"x": grid.x0 + i, "y": grid.y0 + j, "z": 0},
                          "tileID": grid.get(i, j)})
    doc = {"mapId": recipe["mapId"], "mapName": recipe["mapName"], "tiles": tiles}
    return json.dumps(doc, ensure_ascii=False, indent=4) + "\n"


def preview(grid):
    rows = []
    for j in reversed(range(grid.h)):
        rows.append("".join(".~^"[grid.get(i, j)] for i in range(grid.w)))
    return "\n".join(rows)


def main(argv):
    here = os.path.dirname(os.path.abspath(__file__))
    default_out = os.path.normpath(os.path.join(here, "..", "..", "assets", "MapsJson"))
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--out", default=default_out)
    ap.add_argument("--check", action="store_true", help="compare with the files in --out, write nothing")
    ap.add_argument("--preview", type=int, default=None, metavar="ID")
    args = ap.parse_args(argv)

    failed = False
    for recipe in RECIPES:
        grid = build(recipe)
        problems = check(grid, recipe)
        if args.preview is not None:
            if recipe["mapId"] == args.preview:
                print(preview(grid))
                sites = spread_sites(city_sites(grid), 4)
                land = sum(len(c) for c in components(grid))
                print("land %d/%d, spread city sites %d" % (land, grid.w * grid.h, len(sites)))
            continue
        name = "Map%d.json" % recipe["mapId"]
        if problems:
            print("%s: %s" % (name, "; ".join(problems)), file=sys.stderr)
            failed = True
            continue
        text = to_map_json(recipe, grid)
        path = os.path.join(args.out, name)
        if args.check:
            try:
                with open(path, encoding="utf-8") as f:
                    same = f.read() == text
            except OSError:
                same = False
            if not same:
                print("%s differs from the generator's output" % path, file=sys.stderr)
                failed = True
        else:
            os.makedirs(args.out, exist_ok=True)
            with open(path, "w", encoding="utf-8", newline="\n") as f:
                f.write(text)
            print("wrote %s (%s, %dx%d)" % (path, recipe["mapName"], grid.w, grid.h))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
