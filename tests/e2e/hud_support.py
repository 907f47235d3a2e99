"""What the HUD's end-to-end tests share: opening a match, reading the screen's state (the
headless dump plus the screen's own fields, the HUD's under "hud"), waiting on it, and the
person's first moves."""
import time

from tianxia_e2e import E2EFailure


def start_match(game, players, *extra, seed=7, map_id=0):
    game.start("--match", "--map", str(map_id), "--players", players, "--seed", str(seed), *extra)
    game.wait_screen("MatchScene")
    game.wait_log("对局界面已打开")
    # The set-up runs after the first frame; the HUD fills in then.
    wait_hud(game, lambda h: h["leaderHeads"], "the leader heads")
    return game


def state(game):
    reply = game.request("state")
    if not reply.get("ok"):
        raise E2EFailure("state request failed: %s" % reply)
    return reply


def hud(game):
    return state(game)["screen"]["hud"]


def wait_state(game, predicate, what, timeout=15):
    def ready():
        s = state(game)
        return s if predicate(s) else None
    return game.wait(ready, timeout, what)


def wait_hud(game, predicate, what, timeout=15):
    return wait_state(game, lambda s: predicate(s["screen"]["hud"]), what, timeout)["screen"]["hud"]


def player(s, player_id):
    return s["dump"]["players"][player_id]


def cell_pixel(game, cell):
    """The window pixel of the cell's centre once the camera has stopped gliding."""
    def still():
        reply = game.request("cell", cell[0], cell[1])
        prev, still.last = still.last, reply["screen"]
        if prev is None or abs(prev[0] - still.last[0]) > 0.5 or abs(prev[1] - still.last[1]) > 0.5:
            game.sleep(0.08)
            return None
        return reply
    still.last = None
    reply = game.wait(still, 5, "the camera to stop over %s" % (cell,))
    if not reply.get("onScreen", True):
        raise E2EFailure("cell %s is off screen" % (cell,))
    return reply["screen"]


def click_when_still(game, name, timeout=10):
    """Clicks a widget once it is on screen and has stopped moving (panels slide in)."""
    def settled():
        u = game.fresh_ui() or {}
        width, height = u.get("window", [0, 0])
        found = [w for w in u.get("widgets", []) if w["name"] == name]
        if not found:
            return None
        w = found[-1]
        x, y = w["center"]
        if not (0 <= x < width and 0 <= y < height) or w.get("alpha", 1) < 0.99:
            return None
        prev = settled.last
        settled.last = w["rect"]
        return w if prev == w["rect"] else None
    settled.last = None
    w = game.wait(settled, timeout, "the widget %s to settle" % name)
    game.click(*w["center"])
    return w


def found_city_with_pioneer(game, player_id=0):
    """Selects the person's pioneer on the board and founds a city with the panel's button."""
    s = state(game)
    pioneer = player(s, player_id)["units"][0]["currentGridPos"]
    x, y = cell_pixel(game, pioneer)
    game.click(x, y)
    click_when_still(game, "UnitOperationPanel/BuildCityButton")
    game.wait_log("上修建城市：")
    return pioneer


def end_turn(game):
    game.wait_widget("EndTurnButton", interactable=True)
    game.click_widget("EndTurnButton")


def score_with_debug_key(game, target, timeout=20):
    """Presses S (five points to the person on screen) until the HUD shows `target` influence or
    more. A loaded machine may fold two quick presses into one frame, so it counts what shows."""
    end = time.time() + game.timeout_scale * timeout
    while True:
        have = int(hud(game)["influence"].split(":")[1])
        if have >= target:
            return
        if time.time() > end:
            raise E2EFailure("the debug key did not bring the influence to %d" % target)
        for _ in range((target - have + 4) // 5):
            game.key("s")
            game.sleep(0.06)
