"""A person's unit on a neutral cell next to their city starts an occupation from its panel: the
unit shows "占领中..." with the turns left, the countdown runs at the owner's turn starts, and
the cell joins the city: the rules write it, the cell is the player's and the border grows."""
from tianxia_e2e import E2EFailure, main
from match_support import (cell_info, check_board, click_cell, click_steady, dump, end_turn,
                           open_match, operation_state, screen, summon, units)


def unit_view(game, cell):
    for v in screen(game)["views"]["units"]:
        if v.get("cell") == list(cell) and not v["dying"]:
            return v
    return None


def run(game):
    open_match(game, "--players", "human,human", "--seed", "4", "--map", "0")
    city = tuple(units(game, 0)[0]["currentGridPos"])
    click_cell(game, city)
    click_steady(game, "UnitOperationPanel/BuildCityButton")
    game.wait_log("上修建城市：")
    game.wait(lambda: operation_state(game) == "默认", 3, "the selection to end")
    territory = {tuple(c) for c in dump(game)["players"][0]["cities"][0]["territorys"]}
    # A neutral, passable cell touching the territory on one of its sides.
    target = None
    for t in sorted(territory):
        for d in ((1, 0), (0, -1), (-1, 0), (0, 1)):
            c = (t[0] + d[0], t[1] + d[1])
            info = cell_info(game, c)
            if (c not in territory and info and info["playerID"] == -1 and not info["unit"]
                    and info["territoryType"] not in ("山脉", "水")):
                target = c
                break
        if target:
            break
    if not target:
        raise E2EFailure("no neutral cell next to the territory")
    summon(game, 0, "剑士", target)
    borders = [v for v in screen(game)["views"]["cities"] if tuple(v["cell"]) == city][0]["borderLines"]
    end_turn(game, expect_player=1)
    end_turn(game, expect_player=0)

    click_cell(game, target)
    game.wait(lambda: screen(game)["panelViews"]["unitOperation"].get("occupy") == "usable", 3,
              "the occupy button")
    click_steady(game, "UnitOperationPanel/OccupyButton")
    game.wait(lambda: (unit_view(game, target) or {}).get("countdown") == "占领中...4", 3,
              "the occupation countdown")
    game.shot("occupying")
    for left in (3, 2, 1):
        end_turn(game, expect_player=1)
        end_turn(game, expect_player=0)
        countdown = (unit_view(game, target) or {}).get("countdown")
        if countdown != "占领中...%d" % left:
            raise E2EFailure("after a turn the countdown should read %d: %s" % (left, countdown))
    mark = game.mark()
    end_turn(game, expect_player=1)
    end_turn(game, expect_player=0)
    game.wait_log("开拓中立领地", after=mark)
    if cell_info(game, target)["playerID"] != 0:
        raise E2EFailure("the cell did not join the city")
    if (unit_view(game, target) or {}).get("countdown") is not None:
        raise E2EFailure("the countdown should be gone")
    now = [v for v in screen(game)["views"]["cities"] if tuple(v["cell"]) == city][0]["borderLines"]
    if now <= borders:
        raise E2EFailure("the border did not grow: %d -> %d" % (borders, now))
    game.shot("occupied")
    check_board(game)
    game.stop()


main(run)
