"""The influence log: it opens on the ranking (players by influence, the person marked), its log
tab lists the person's awards in order, and opened again it is back on the ranking."""
from hud_support import click_when_still, found_city_with_pioneer, hud, start_match, state, wait_hud
from tianxia_e2e import E2EFailure, main


def run(game):
    start_match(game, "human:1,ai:0,ai:2")
    found_city_with_pioneer(game)  # 1 + 5: the person leads
    game.click_widget("InfluenceLogButton")
    h = wait_hud(game, lambda h: "InfluenceLogPanel" in h["openPanels"], "the influence log")
    log = h["influenceLog"]
    if log["tab"] != "ranking":
        raise E2EFailure("opened on the %s tab" % log["tab"])
    s = state(game)
    influence = {p["playerID"]: p["influence"] for p in s["dump"]["players"]}
    ranked = sorted(influence, key=lambda i: (-influence[i], i))
    if log["ranking"] != ranked or log["ranking"][0] != 0:
        raise E2EFailure("ranking %s, influence %s" % (log["ranking"], influence))
    if not game.widget("Ranking/Item/0"):
        raise E2EFailure("no ranking entries on screen")
    game.shot("influence_ranking_1280")

    click_when_still(game, "InfluenceLog/LogButton")
    h = wait_hud(game, lambda h: h["influenceLog"]["tab"] == "log", "the log tab")
    lines = h["influenceLog"]["text"].splitlines()
    want = ["第1轮 玩家-1的回合 通过召唤单位获得影响力：1分", "第1轮 玩家0的回合 通过建造城市获得影响力：5分"]
    if lines != want:
        raise E2EFailure("log lines %s" % lines)
    game.shot("influence_log_1280")
    game.click_widget("InfluenceLog/CloseButton")
    wait_hud(game, lambda h: "InfluenceLogPanel" not in h["openPanels"], "the log to close")
    game.click_widget("InfluenceLogButton")
    wait_hud(game, lambda h: "InfluenceLogPanel" in h["openPanels"] and h["influenceLog"]["tab"] == "ranking",
             "the log back on the ranking")
    game.stop()


main(run)
