"""A person selects a unit, the movable cells show, hovering a cell previews the breadth-first
path there, and a click moves the unit along that path step by step: the board has the unit on
the cell at once and its picture walks there."""
from tianxia_e2e import E2EFailure, main
from match_support import (check_board, click_cell, dump, hover_cell, open_match,
                           operation_state, screen, units)


def run(game):
    open_match(game, "--players", "human,human", "--seed", "4", "--map", "0")
    start = tuple(units(game, 0)[0]["currentGridPos"])
    click_cell(game, start)
    game.wait_log("请选择移动目的地")
    sel = screen(game)["selection"]
    reach = [tuple(c) for c in sel["movableRange"]]
    if not reach:
        raise E2EFailure("the pioneer has no movable cells")
    if sorted(tuple(c) for c in screen(game)["views"]["moveMarkers"]) != sorted(reach):
        raise E2EFailure("the move markers are not the movable range")
    target = max(reach, key=lambda c: abs(c[0] - start[0]) + abs(c[1] - start[1]))
    hover_cell(game, target)
    game.wait(lambda: screen(game)["selection"]["path"][-1:] == [list(target)], 3, "the path preview")
    path = [tuple(c) for c in screen(game)["selection"]["path"]]
    if len(path) < 2:
        raise E2EFailure("a far cell should take a path of steps: %s" % path)
    if len(screen(game)["views"]["path"]) != len(path) + 1:
        raise E2EFailure("the drawn path does not follow the preview")
    # Moving within the hovered cell keeps the same path.
    game.shot("path_preview")

    # Game time runs slowly until the walk has been seen under way: on a busy machine the few
    # frames the checks below take would otherwise carry a short walk to its end.
    game.request("timescale", 0.1)
    mark = game.mark()
    click_cell(game, target)
    game.wait_log("单位移动到位置: (%d, %d, 0)" % target, after=mark)
    moved = units(game, 0)[0]
    if tuple(moved["currentGridPos"]) != target or not moved["isMoved"]:
        raise E2EFailure("the unit is not on %s: %s" % (target, moved))
    if operation_state(game) != "默认":
        raise E2EFailure("a click in unit operation ends the selection")
    # The picture walks: it is not at its destination at once, and gets there step by step.
    goal = game.request("cell", *target)["world"]

    def picture():
        return [v for v in screen(game)["views"]["units"] if v["player"] == 0][0]["position"]
    def near(a, b):
        return abs(a[0] - b[0]) < 0.01 and abs(a[1] - b[1]) < 0.01
    if near(picture(), goal):
        raise E2EFailure("the picture jumped to its destination")
    game.shot("walking")
    game.request("timescale", 1)
    game.wait(lambda: near(picture(), goal), 0.4 * len(path) + 3, "the picture to arrive")
    # Selected again, the unit that moved offers no cells to move to.
    click_cell(game, target)
    if screen(game)["selection"]["movableRange"]:
        raise E2EFailure("a unit that moved this turn cannot move again")
    check_board(game)
    game.stop()


main(run)
