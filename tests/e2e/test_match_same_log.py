"""The window changes nothing in the rules: two computer players' match played in the window
writes the same log as the headless runner with the same seed, line for line."""
import os
import subprocess

from tianxia_e2e import E2EFailure, main

ARGS = ["--players", "ai,ai", "--seed", "21", "--map", "0", "--max-rounds", "2"]


def run(game):
    env = dict(os.environ)
    env.update({"SDL_VIDEODRIVER": "dummy", "SDL_AUDIODRIVER": "dummy", "TIANXIA_DATA_DIR": game.data_dir})
    if game.assets_dir:
        env["TIANXIA_ASSETS_DIR"] = game.assets_dir
    headless = subprocess.run([game.binary, "--headless", *ARGS], env=env, capture_output=True,
                              text=True, timeout=60)
    if headless.returncode != 0:
        raise E2EFailure("the headless run failed: " + headless.stderr)
    expected = [l for l in headless.stdout.splitlines() if l[:4] in ("[I] ", "[W] ", "[E] ")]

    game.start("--match", *ARGS)
    game.wait_screen("MatchScene")
    game.wait(lambda: (game.ui() or {}).get("gameOver"), 30, "the match to end")
    game.sleep(0.3)
    seen = game.log()
    # The window's own lines (its music, the screen opening, the player's data file) aside, the match's lines are the
    # headless run's.
    first = expected[0]
    if first not in seen:
        raise E2EFailure("the window never wrote " + first)
    own = ("[I] 播放音乐", "[I] 对局界面已打开", "[I] 没有游戏数据", "[I] 加载游戏数据成功", "[I] 保存游戏数据成功")
    window = [l for l in seen[seen.index(first):] if not l.startswith(own)]
    expected = [l for l in expected if not l.startswith(own)]
    for i, (a, b) in enumerate(zip(window, expected)):
        if a != b:
            raise E2EFailure("line %d differs:\n window:   %s\n headless: %s" % (i, a, b))
    if len(window) < len(expected):
        raise E2EFailure("the window wrote %d lines, the headless run %d" % (len(window), len(expected)))
    game.shot("match_over")
    game.stop()


main(run)
