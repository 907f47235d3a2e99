"""Two people share the device: each turn the screen hands over to the person whose turn began
and the camera goes to that person's land; only that person's units take orders, and the other
person's units can only be looked at."""
from tianxia_e2e import E2EFailure, main
from match_support import (check_board, click_cell, end_turn, open_match, screen, state, units,
                           wait_camera_still)


def near(a, b, tolerance=0.6):
    return abs(a[0] - b[0]) < tolerance and abs(a[1] - b[1]) < tolerance


def run(game):
    open_match(game, "--players", "human,human", "--seed", "4", "--map", "0")
    first = tuple(units(game, 0)[0]["currentGridPos"])
    second = tuple(units(game, 1)[0]["currentGridPos"])
    s = state(game)
    if s["screen"]["personOnScreen"] != 0 or s["dump"]["currentTurnPlayerID"] != 0:
        raise E2EFailure("the first turn is player 0's")
    if not near(game.request("cell", *first)["screen"], s["screen"]["camera"]["focus"], 8):
        raise E2EFailure("the camera should start on player 0's pioneer")

    # Player 1's pioneer, looked at during player 0's turn: no orders, no movable cells.
    click_cell(game, second)
    panel = screen(game)["panelViews"]["unitOperation"]
    if not panel["shown"] or panel["buildCity"] != "hidden" or panel["occupy"] != "hidden":
        raise E2EFailure("another person's unit offers commands: %s" % panel)
    if screen(game)["selection"]["movableRange"]:
        raise E2EFailure("another person's unit shows where it could move")
    game.shot("other_players_unit")

    end_turn(game, expect_player=1)
    s = state(game)
    if s["screen"]["personOnScreen"] != 1:
        raise E2EFailure("the screen should show player 1 now")
    if not near(game.request("cell", *second)["screen"], s["screen"]["camera"]["focus"], 8):
        raise E2EFailure("the camera should go to player 1's pioneer")
    if s["screen"]["OperationState"] != "默认" or s["screen"]["panels"]["UnitOperationPanel"]:
        raise E2EFailure("the turn change should drop the selection and its panel")
    click_cell(game, second)
    if not screen(game)["selection"]["movableRange"]:
        raise E2EFailure("player 1 commands their own pioneer now")
    if screen(game)["panelViews"]["unitOperation"]["occupy"] == "hidden":
        raise E2EFailure("player 1's own unit shows its commands")
    game.shot("second_person")

    end_turn(game, expect_player=0)
    if state(game)["screen"]["personOnScreen"] != 0:
        raise E2EFailure("back to player 0")
    wait_camera_still(game)
    check_board(game)
    game.stop()


main(run)
