"""The map viewer answers the pointer and the keys: F reads out the cell under the pointer, a drag
pans the board so that the same cell follows the pointer, the wheel zooms about the pointer, and
Ctrl + plus / 0 set the interface scale."""
from tianxia_e2e import E2EFailure, main


def settled_cell(game, x, y):
    """The window pixel of the cell once the board stands still (the same place twice running)."""
    last = [None]

    def still():
        now = game.request("cell", x, y)["screen"]
        same = last[0] is not None and abs(now[0] - last[0][0]) < 0.5 and abs(now[1] - last[0][1]) < 0.5
        last[0] = now
        return now if same else None
    return game.wait(still, 5, "the board to stand still")


def run(game):
    game.start("--map", "1")
    game.wait_screen("BoardViewer")
    game.wait_log("已加载地图")

    cell = game.request("cell", 0, 0)
    x, y = cell["screen"]
    game.move(x, y)
    mark = game.mark()
    game.key("f")
    game.wait_log("坐标：(0, 0, 0)", after=mark)

    # A drag moves the board with the pointer: the cell ends under the pointer's new place. It
    # starts where the cell stands now (the window may still have been settling at the start).
    x, y = settled_cell(game, 0, 0)
    game.drag((x, y), (x + 200, y + 100))
    moved = settled_cell(game, 0, 0)
    if abs(moved[0] - (x + 200)) > 12 or abs(moved[1] - (y + 100)) > 12:
        raise E2EFailure("the board did not follow the drag: %s" % moved)

    # The wheel zooms about the pointer: the cell under it stays put, its neighbours move.
    before_far = game.request("cell", 5, 0)["screen"]
    game.wheel(moved[0], moved[1], 3)
    after = settled_cell(game, 0, 0)
    after_far = game.request("cell", 5, 0)["screen"]
    if abs(after[0] - moved[0]) > 12 or abs(after[1] - moved[1]) > 12:
        raise E2EFailure("the zoom did not keep the cell under the pointer: %s" % after)
    if abs(after_far[0] - before_far[0]) < 5:
        raise E2EFailure("the wheel did not zoom")
    # Ctrl + plus raises the interface scale, even pressed as quickly as a tool does it.
    game.key("ctrl+plus")
    game.wait(lambda: abs(game.fresh_ui()["uiScale"] - 1.1) < 1e-3, 5, "interface scale 1.1")
    game.key("ctrl+0")
    game.wait(lambda: abs(game.fresh_ui()["uiScale"] - 1.0) < 1e-3, 5, "interface scale 1")
    game.shot("viewer")
    code = game.stop()
    if code != 0:
        raise E2EFailure("exit code %s" % code)


main(run)
