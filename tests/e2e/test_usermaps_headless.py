"""The player's own maps play headless: a map from the user map folder is chosen with --map, a
user map with a shipped map's id is skipped with a warning naming its file, and a map with too
few passable cells for every pioneer gets the set-up's refusal line and still runs its rounds.
(No window: only the binary and a data folder.)"""
import json
import os
import subprocess

from tianxia_e2e import E2EFailure, main


def write_map(folder, name, map_id, map_name, cells):
    tiles = [{"position": {"x": x, "y": y, "z": 0}, "tileID": k} for (x, y, k) in cells]
    with open(os.path.join(folder, name), "w", encoding="utf-8") as f:
        json.dump({"mapId": map_id, "mapName": map_name, "tiles": tiles}, f, indent=4)


def headless(game, *args, expect_code=0):
    env = dict(os.environ)
    env["TIANXIA_DATA_DIR"] = game.data_dir
    if game.assets_dir:
        env["TIANXIA_ASSETS_DIR"] = game.assets_dir
    env["SDL_VIDEODRIVER"] = "dummy"
    env["SDL_AUDIODRIVER"] = "dummy"
    r = subprocess.run([game.binary, "--headless", *args], env=env, capture_output=True,
                       text=True, timeout=60 * game.timeout_scale)
    lines = r.stdout.splitlines()
    result = [l for l in lines if l.startswith("RESULT ")]
    if r.returncode != expect_code or (expect_code == 0 and not result):
        raise E2EFailure("headless %s ended with %s:\n%s" % (args, r.returncode, r.stdout[-2000:] + r.stderr))
    return lines, json.loads(result[-1][len("RESULT "):]) if result else None


def run(game):
    folder = os.path.join(game.data_dir, "StreamingAssets", "MapsJson")
    os.makedirs(folder)
    write_map(folder, "Map42.json", 42, "我的小岛",
              [(x, y, 1 if abs(x) == 6 or abs(y) == 6 else 0) for x in range(-6, 7) for y in range(-6, 7)])
    write_map(folder, "Map43.json", 43, "孤岩", [(0, 0, 0), (1, 0, 0), (2, 0, 0), (3, 0, 1), (4, 0, 2)])
    write_map(folder, "Map0.json", 0, "冒名顶替", [(0, 0, 0)])

    lines, result = headless(game, "--map", "42", "--players", "ai,ai,ai", "--max-rounds", "4", "--seed", "5")
    shadow = os.path.join(folder, "Map0.json")
    if not any(l.startswith("[W] 玩家地图 %s 的编号 0 与游戏自带的地图「" % shadow) and l.endswith("」相同，已跳过")
               for l in lines):
        raise E2EFailure("no warning about the user map with a shipped id")
    if "[I] 已加载玩家地图：2" not in lines:
        raise E2EFailure("the user maps were not loaded")
    births = [l for l in lines if l.startswith("[I] 玩家 ") and "出生在位置" in l]
    if len(births) != 3:
        raise E2EFailure("%d pioneers placed on the user map" % len(births))
    for l in births:
        x, y, _ = [int(v) for v in l.split("(")[1].rstrip(")").split(",")]
        if abs(x) >= 6 or abs(y) >= 6:
            raise E2EFailure("a pioneer stands on the water ring: " + l)
    if result["rounds"] != 4 or len(result["players"]) != 3:
        raise E2EFailure("the match on the user map did not run: %s" % result)

    # The shipped map 0 is still the shipped one.
    lines, result = headless(game, "--map", "0", "--players", "ai,ai", "--max-rounds", "1", "--seed", "5")
    if not any("出生在位置" in l for l in lines):
        raise E2EFailure("the shipped map 0 was shadowed")

    # Too few passable cells: the refusal lines, no pioneers, and the headless run ends with an
    # error instead of playing empty rounds.
    lines, result = headless(game, "--map", "43", "--players", "ai,ai,ai,ai", "--max-rounds", "3", "--seed", "5",
                             expect_code=1)
    if "[W] 可用位置(3)不足以为所有玩家(4)生成起始位置" not in lines:
        raise E2EFailure("no refusal line for a map too small for four pioneers")
    if any("出生在位置" in l for l in lines):
        raise E2EFailure("a pioneer was placed anyway")
    if not any(l.startswith("[E] headless: 地图 43 ") for l in lines):
        raise E2EFailure("the crowded match was not refused")


main(run)
