"""What the match screen's end-to-end tests share: the screen's state, cells on screen, clicks on
cells as a person makes them, waiting for the board, and the board's invariants."""

from tianxia_e2e import E2EFailure


def state(game):
    return game.request("state")


def dump(game):
    return state(game)["dump"]


def screen(game):
    return state(game)["screen"]


def player(game, pid):
    return dump(game)["players"][pid]


def units(game, pid):
    return player(game, pid)["units"]


def unit_at(game, cell):
    for p in dump(game)["players"]:
        for u in p["units"]:
            if u["currentGridPos"] == list(cell):
                return p["playerID"], u
    return None, None


def cell_info(game, cell):
    for c in dump(game)["cells"]:
        if c["position"] == list(cell):
            return c
    return None


def open_match(game, *args):
    """Starts the match screen and waits until the first person's turn can be played."""
    game.start("--match", *args)
    game.wait_screen("MatchScene")
    game.wait_widget("EndTurnButton", timeout=20, interactable=True)
    wait_camera_still(game)


def wait_camera_still(game, timeout=5):
    """Waits for the camera's glide to end (the same position twice, a frame apart)."""
    last = [None]

    def still():
        cam = screen(game).get("camera", {})
        now = (round(cam.get("position", [0, 0])[0], 3), round(cam.get("position", [0, 0])[1], 3),
               round(cam.get("zoom", 0), 3))
        same = now == last[0]
        last[0] = now
        return same
    game.sleep(0.05)
    game.wait(still, timeout, "the camera to rest")


def look(game, cell, zoom=None):
    """Puts the camera over the cell (test set-up, not a person's gesture)."""
    args = [cell[0], cell[1]] + ([zoom] if zoom is not None else [])
    game.request("look", *args)
    game.sleep(0.1)
    wait_camera_still(game)


def cell_pixel(game, cell):
    # A click aimed while the camera glides lands on another cell by the time it arrives.
    wait_camera_still(game)
    reply = game.request("cell", cell[0], cell[1])
    if not reply.get("onScreen"):
        look(game, cell)
        reply = game.request("cell", cell[0], cell[1])
    if not reply.get("onScreen"):
        raise E2EFailure("cell %s is not on screen" % (cell,))
    return reply["screen"]


def hover_cell(game, cell):
    x, y = cell_pixel(game, cell)
    game.move(x, y)
    game.sleep(0.1)


def click_cell(game, cell, hold=0.05):
    x, y = cell_pixel(game, cell)
    game.click(x, y, hold=hold)
    game.sleep(0.08)


def operation_state(game):
    return screen(game)["OperationState"]


def end_turn(game, expect_player=None, timeout=15):
    """Presses the end-turn button and waits until a person's turn (that player's, if given)
    can be played again."""
    before = dump(game)
    serial = (before["round"], before["currentTurnPlayerID"])
    game.click_widget("EndTurnButton")

    def next_turn():
        s = state(game)
        d, sc = s["dump"], s["screen"]
        if (d["round"], d["currentTurnPlayerID"]) == serial or not sc["canEndTurn"]:
            return False
        return expect_player is None or d["currentTurnPlayerID"] == expect_player
    game.wait(next_turn, timeout, "the next person's turn")
    wait_camera_still(game)


def check_board(game):
    """The board's invariants hold (every end-to-end test ends with this)."""
    reply = game.request("check")
    if reply.get("problems"):
        raise E2EFailure("the board is broken: %s" % reply["problems"])


def summon(game, pid, unit, cell):
    reply = game.request("summon", pid, unit, cell[0], cell[1])
    if not reply.get("ok"):
        raise E2EFailure("could not summon %s on %s: %s" % (unit, cell, reply.get("error")))


def free_neighbour(game, cell, exclude=()):
    """A passable, empty, neutral cell next to the given one."""
    d = dump(game)
    cells = {tuple(c["position"]): c for c in d["cells"]}
    for dx, dy in ((1, 0), (0, -1), (-1, 0), (0, 1), (1, 1), (-1, -1), (1, -1), (-1, 1)):
        c = (cell[0] + dx, cell[1] + dy)
        info = cells.get(c)
        if not info or c in exclude:
            continue
        if info["unit"] or info["city"] or info["building"] or info["territoryType"] in ("山脉", "水"):
            continue
        return c
    return None


def wait_steady(game, name, timeout=10):
    """The widget once it has stopped moving (panels slide and pop in)."""
    last = [None]

    def steady():
        w = game.wait_widget(name, timeout)
        same = last[0] is not None and w["rect"] == last[0]
        last[0] = w["rect"]
        if not same:
            game.sleep(0.08)
        return w if same else None
    return game.wait(steady, timeout, "the widget %s to stand still" % name)


def click_steady(game, name, timeout=10):
    """Clicks a widget once it has stopped moving (panels slide and pop in)."""
    last = [None]

    def steady():
        w = game.wait_widget(name, timeout)
        same = last[0] is not None and w["rect"] == last[0] and w.get("interactable", True)
        last[0] = w["rect"]
        if not same:
            game.sleep(0.08)
        return w if same else None
    w = game.wait(steady, timeout, "the widget %s to stand still" % name)
    x, y = w["center"]
    game.click(x, y)
    return w


def window_id(game):
    import subprocess
    out = subprocess.run(["xdotool", "search", "--pid", str(game.proc.pid)], env=game.env(),
                         capture_output=True, text=True).stdout.split()
    if not out:
        raise E2EFailure("the game window is not found")
    return out[-1]
