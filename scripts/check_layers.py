#!/usr/bin/env python3
"""The folders of src/game form layers; an include never runs from a lower layer to a higher one.

  0  so, tool, the match headers   data, geometry, and the declarations of the match object
  1  manager/global                 the process-wide services: data, configuration, loading
  2  board, map, tool/辅助算法       the board's objects, the map and the searches over them
  3  manager, effect, card          the scene managers, effects and cards (the rules)
  4  ai                             the computer players
  5  match/*.cpp                    the match object: builds and wires everything above

Usage: check_layers.py SRC_DIR (the src folder). Prints every upward include and exits 1 if
there is one.
"""
import os
import re
import sys

# Longest prefix first; paths are relative to src/game.
LAYERS = [
    ("match/", {".h": 0, ".cpp": 5}),
    ("manager/global/", 1),
    ("tool/辅助算法/", 2),
    ("board/", 2),
    ("map/", 2),
    ("manager/", 3),
    ("effect/", 3),
    ("card/", 3),
    ("ai/", 4),
    ("so/", 0),
    ("tool/", 0),
]
NAMES = ["data and geometry", "global services", "board and map", "managers and effects",
         "computer players", "match object"]
INCLUDE = re.compile(r'^\s*#\s*include\s*"game/([^"]+)"')


def layer_of(rel):
    for prefix, layer in LAYERS:
        if rel.startswith(prefix):
            if isinstance(layer, dict):
                return layer[os.path.splitext(rel)[1]]
            return layer
    return None


def main():
    src = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "src")
    game = os.path.join(src, "game")
    problems = []
    for root, _, files in os.walk(game):
        for name in sorted(files):
            if not name.endswith((".h", ".cpp")):
                continue
            path = os.path.join(root, name)
            rel = os.path.relpath(path, game).replace(os.sep, "/")
            own = layer_of(rel)
            if own is None:
                problems.append("%s: the file lies in no layer" % rel)
                continue
            with open(path, encoding="utf-8") as f:
                for number, line in enumerate(f, 1):
                    m = INCLUDE.match(line)
                    if not m:
                        continue
                    target = layer_of(m.group(1))
                    if target is None:
                        problems.append("%s:%d: game/%s lies in no layer" % (rel, number, m.group(1)))
                    elif target > own:
                        problems.append("%s:%d: includes game/%s (%s above %s)" %
                                        (rel, number, m.group(1), NAMES[target], NAMES[own]))
    for p in problems:
        print(p)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
