"""A low winning influence reached with the debug key (S: five points to the person on screen)
ends the match on the end panel: game time stands still, the players are ranked by influence,
and its button lets time run again and asks for the main menu."""
from hud_support import hud, score_with_debug_key, start_match, state, wait_hud
from tianxia_e2e import E2EFailure, main


def run(game):
    start_match(game, "human:1,ai:0,ai:3", "--victory", "100")
    mark = game.mark()
    score_with_debug_key(game, 96)  # 1 + 19 × 5: not yet
    wait_hud(game, lambda h: h["influence"] == "影响力:96", "96 influence")
    if "MatchEndPanel" in hud(game)["openPanels"]:
        raise E2EFailure("the match ended early")
    game.key("s")
    game.wait_log("生成结算", after=mark)
    game.assert_log("游戏结束", after=mark)
    s = wait_state_over(game)
    h = s["screen"]["hud"]
    if h["matchEnd"][0] != 0 or sorted(h["matchEnd"]) != [0, 1, 2]:
        raise E2EFailure("end ranking %s" % h["matchEnd"])
    if h["matchEndResult"] != "刘邦率领大汉帝国达到鼎盛，赢得天下！":
        raise E2EFailure("result %r" % h["matchEndResult"])
    if s["screen"]["timeScale"] != 0:
        raise E2EFailure("game time still runs: %s" % s["screen"]["timeScale"])
    # The panel fades in on real time while game time stands still.
    game.wait(lambda: (game.widget("MatchEndPanel") or {}).get("alpha", 0) > 0.99, 5, "the end panel to fade in")
    if not game.widget("MatchEnd/Item/2"):
        raise E2EFailure("the ranking entries are not on screen")
    if game.widget("TurnBanner"):
        raise E2EFailure("the turn banner stays over the end of the match")
    game.shot("match_end_1280")
    game.click_widget("MatchEnd/BackButton")
    # Back to the main menu, with game time running again.
    game.wait_screen("MainMenu")
    u = game.fresh_ui()
    if u["timeScale"] != 1:
        raise E2EFailure("time scale %s after leaving" % u["timeScale"])
    game.stop()


def wait_state_over(game):
    return game.wait(lambda: (lambda s: s if "MatchEndPanel" in s["screen"]["hud"]["openPanels"] else None)(state(game)),
                     10, "the end panel")


main(run)
