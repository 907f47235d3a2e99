"""The match screen at 1920×1080, at interface scales 1 and 2: the board, a selected unit with its
panels, the unit detail panel and the city detail, each with every panel inside the window and
its texts written (the pictures are kept in the test's folder to be looked at)."""
from tianxia_e2e import E2EFailure, main
from match_support import (check_board, click_cell, click_steady, free_neighbour, open_match,
                           operation_state, screen, summon, units, wait_camera_still, wait_steady)

PANELS = ("UnitOperationPanel", "TerritoryDetailPanel", "UnitDetailPanel")


def inside(game, tag):
    ui = game.fresh_ui()
    w, h = ui["window"]
    for item in ui["widgets"]:
        if item["name"] in PANELS:
            x, y, ww, hh = item["rect"]
            if x < -1 or y < -1 or x + ww > w + 1 or y + hh > h + 1:
                raise E2EFailure("%s: %s leaves the window: %s" % (tag, item["name"], item["rect"]))
    game.shot(tag)


def tour(game, tag):
    open_match(game, "--players", "human,human", "--seed", "4", "--map", "0")
    home = tuple(units(game, 0)[0]["currentGridPos"])
    guard = free_neighbour(game, home)
    summon(game, 0, "禁卫军", guard)
    inside(game, tag + "_board")
    click_cell(game, guard)
    wait_steady(game, "UnitOperationPanel")
    wait_steady(game, "TerritoryDetailPanel")
    inside(game, tag + "_unit")
    click_steady(game, "UnitOperationPanel/DetailButton")
    wait_steady(game, "UnitDetailPanel")
    click_steady(game, "UnitDetailPanel/BadgeTab")
    click_steady(game, "UnitDetailPanel/Badge/1")
    inside(game, tag + "_badges")
    click_steady(game, "UnitDetailPanel/CloseButton")
    game.wait(lambda: not screen(game)["panelViews"]["unitDetail"]["shown"], 3, "the detail to close")
    # Ends the unit's selection: a cell below, clear of the roll row across the top.
    click_cell(game, (home[0] - 4, home[1] - 4))
    click_cell(game, home)
    click_steady(game, "UnitOperationPanel/BuildCityButton")
    game.wait_log("上修建城市：")
    game.wait(lambda: operation_state(game) == "默认", 3, "the selection to end")
    inside(game, tag + "_city")
    click_cell(game, home)
    click_cell(game, home)
    game.wait(lambda: operation_state(game) == "城市细览", 3, "the city detail")
    wait_camera_still(game)
    inside(game, tag + "_city_detail")
    check_board(game)
    game.stop()


def run(game):
    game.size = (1920, 1080)
    tour(game, "hd")
    game.close()
    game.ui_scale = 2.0
    tour(game, "hd_scale2")


main(run, size=(1920, 1080))
