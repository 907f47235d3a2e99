"""The turn banner: a person's shows for two seconds of game time; a computer player's stays for
its whole turn, while the end-turn drum cannot be pressed, and frames keep coming."""
import time

from hud_support import end_turn, hud, start_match, wait_hud
from tianxia_e2e import E2EFailure, main


def run(game):
    start_match(game, "human:1,ai:0")
    wait_hud(game, lambda h: h["turnBanner"] == "玩家：0 行动", "the person's banner")
    started = time.time()
    wait_hud(game, lambda h: h["turnBanner"] is None, "the person's banner to go", timeout=8)
    if time.time() - started < 1.0:
        raise E2EFailure("the person's banner went too soon")

    end_turn(game)
    h = wait_hud(game, lambda h: h["turnBanner"] == "AI玩家：1 行动中......", "the computer's banner")
    if h["endTurnEnabled"]:
        raise E2EFailure("the drum is usable during the computer's turn")
    frame = game.fresh_ui()["frame"]
    game.shot("banner_ai_1280")
    # Still there well after the start of the turn (its decisions are taken at once, then it
    # waits two seconds), frames drawn meanwhile.
    time.sleep(0.8)
    h = hud(game)
    if h["turnBanner"] != "AI玩家：1 行动中......":
        raise E2EFailure("the computer's banner went before its turn ended: %r" % h["turnBanner"])
    if game.fresh_ui()["frame"] <= frame:
        raise E2EFailure("no frames during the computer's turn")
    # Its turn over, the person's banner is back and the drum works again.
    wait_hud(game, lambda h: h["turnBanner"] == "玩家：0 行动" and h["endTurnEnabled"], "the person's next turn")
    game.stop()


main(run)
