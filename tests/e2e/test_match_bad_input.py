"""Input a person should never manage to break the match with: clicks off the map, clicks on a
unit while it walks and while its strike plays, double clicks, a drag that starts on a panel,
and the window resized and minimised in the middle of a walk and a camera glide."""
from tianxia_e2e import E2EFailure, main
from match_support import (check_board, click_cell, click_steady, end_turn, free_neighbour,
                           open_match, operation_state, screen, summon, unit_at, units,
                           wait_camera_still, wait_steady, window_id)


def run(game):
    open_match(game, "--players", "human,human", "--seed", "4", "--map", "0")
    home = tuple(units(game, 0)[0]["currentGridPos"])

    # Off the map: the black margin of the window selects nothing.
    game.click(20, 20)
    game.click(30, 300)
    if operation_state(game) != "默认" or screen(game)["selection"]["cell"] is not None:
        raise E2EFailure("a click off the map selected something")

    # A drag that starts on a panel neither clicks the map nor moves the camera.
    click_cell(game, home)
    game.wait(lambda: screen(game)["panels"]["TerritoryDetailPanel"], 3, "the territory panel")
    panel = wait_steady(game, "TerritoryDetailPanel")
    camera = screen(game)["camera"]["position"]
    x, y = panel["center"]
    game.drag((x, y), (x - 500, y + 100), seconds=0.3)
    after = screen(game)
    if after["camera"]["position"] != camera:
        raise E2EFailure("a drag from a panel moved the camera")
    if after["OperationState"] != "单位操作":
        raise E2EFailure("a drag from a panel reached the map: %s" % after["OperationState"])

    # Clicks on a walking unit: its cell is selected, not the unit; the walk carries on. Game
    # time runs slowly meanwhile, so the walk is surely still under way when the click lands.
    reach = [tuple(c) for c in after["selection"]["movableRange"]]
    target = max(reach, key=lambda c: abs(c[0] - home[0]) + abs(c[1] - home[1]))
    game.request("timescale", 0.1)
    click_cell(game, target)
    game.wait_log("单位移动到位置:")
    click_cell(game, target)
    if not any(v.get("moving") for v in screen(game)["views"]["units"]):
        raise E2EFailure("the walk ended before the click on the walking unit")
    if operation_state(game) != "初步选择":
        raise E2EFailure("a walking unit must not be selected: %s" % operation_state(game))
    # The window resized and minimised mid-walk and mid-glide.
    wid = window_id(game)
    game.xdotool("windowsize", wid, 1100, 700)
    game.sleep(0.3)
    game.xdotool("windowminimize", wid)
    game.sleep(0.6)
    game.xdotool("windowmap", wid)
    game.xdotool("windowsize", wid, 1280, 800)
    game.sleep(0.5)
    frame = game.fresh_ui()["frame"]
    game.sleep(0.3)
    if game.fresh_ui()["frame"] <= frame:
        raise E2EFailure("no frames after the window came back")
    if tuple(units(game, 0)[0]["currentGridPos"]) != target:
        raise E2EFailure("the unit lost its way")
    game.request("timescale", 1)

    # A double click on a unit is two clicks: the first ends the selection, the second selects
    # the unit again.
    game.wait(lambda: not any(v["walking"] for v in screen(game)["views"]["units"]), 5, "the walk")
    click_cell(game, (target[0] + 1, target[1] + 1))
    click_cell(game, target)
    if operation_state(game) != "单位操作":
        raise E2EFailure("the unit should be selected: %s" % operation_state(game))
    x, y = game.request("cell", *target)["screen"]
    game.double_click(x, y)
    if operation_state(game) != "单位操作":
        raise E2EFailure("after a double click the unit is selected again: %s" % operation_state(game))

    # Clicks while a strike plays: one blow only, and the striker takes no new order.
    mine = free_neighbour(game, target)
    summon(game, 0, "重甲步兵", mine)
    foe = free_neighbour(game, mine, exclude=(target,))
    summon(game, 1, "长枪兵", foe)
    end_turn(game, expect_player=1)
    end_turn(game, expect_player=0)
    click_cell(game, mine)
    mark = game.mark()
    click_cell(game, foe)
    click_cell(game, mine, hold=0.02)
    click_cell(game, foe, hold=0.02)
    click_cell(game, foe, hold=0.02)
    game.wait_log("攻击了 玩家1的", after=mark)
    # The blow, its line and its flash play out; a second order would have struck by then.
    game.wait(lambda: not any(v["attackLine"] or v["flashing"] for v in screen(game)["views"]["units"]),
              10, "the strike to play out")
    if game.count_log("玩家0的重甲步兵 攻击了", after=mark) != 1:
        raise E2EFailure("more than one blow from one attack order")
    # A camera glide cut short by a resize and a minimise.
    game.request("look", home[0], home[1], 8)
    game.xdotool("windowsize", wid, 1000, 640)
    game.xdotool("windowminimize", wid)
    game.sleep(0.4)
    game.xdotool("windowmap", wid)
    game.xdotool("windowsize", wid, 1280, 800)
    game.sleep(0.5)
    wait_camera_still(game)
    game.fresh_ui()  # the window may stand elsewhere now
    # Whatever the clicks above left selected, a click on the map ends a unit's selection and
    # the next one selects the cell.
    if operation_state(game) == "单位操作":
        click_cell(game, home)
        if operation_state(game) != "默认":
            raise E2EFailure("a click in unit operation ends the selection")
    click_cell(game, home)
    if screen(game)["selection"]["cell"] != list(home):
        raise E2EFailure("the map does not answer clicks after the window came back")
    check_board(game)
    code = game.stop()
    if code != 0:
        raise E2EFailure("exit code %s" % code)


main(run)
