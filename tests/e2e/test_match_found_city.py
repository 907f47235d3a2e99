"""A person selects their pioneer, the unit panel offers to found a city there, and its button
founds it: the rules write the founding, the city stands on the pioneer's cell with its territory
and border, and the pioneer is used up."""
from tianxia_e2e import E2EFailure, main
from match_support import (check_board, click_cell, click_steady, dump, open_match,
                           operation_state, screen, units)


def run(game):
    open_match(game, "--players", "human,human", "--seed", "4", "--map", "0")
    pioneer = units(game, 0)[0]
    cell = tuple(pioneer["currentGridPos"])
    click_cell(game, cell)
    game.wait(lambda: screen(game)["panelViews"]["unitOperation"].get("buildCity") == "usable", 5,
              "the found-city button")
    if operation_state(game) != "单位操作":
        raise E2EFailure("the pioneer is not selected: %s" % operation_state(game))
    game.assert_log("选择了单位: 开拓者")
    territory = screen(game)["panelViews"]["territoryDetail"]
    if not territory["shown"] or territory["owner"] != "中立":
        raise E2EFailure("the territory panel should show the neutral cell: %s" % territory)
    game.shot("pioneer_selected")

    mark = game.mark()
    click_steady(game, "UnitOperationPanel/BuildCityButton")
    line = game.wait_log("上修建城市：", after=mark)
    if not line.startswith("[I] 玩家0在领地"):
        raise E2EFailure("unexpected founding line: " + line)
    d = dump(game)
    cities = d["players"][0]["cities"]
    if len(cities) != 1 or tuple(cities[0]["currentV3Int"]) != cell or not cities[0]["isCapital"]:
        raise E2EFailure("no capital on %s: %s" % (cell, cities))
    if any(u["unitName"] == "开拓者" for u in d["players"][0]["units"]):
        raise E2EFailure("the pioneer was not used up")
    name = cities[0]["cityName"]
    game.assert_log(line.split("：")[-1])
    game.wait(lambda: operation_state(game) == "默认", 3, "the selection to end")
    views = screen(game)["views"]["cities"]
    view = [v for v in views if tuple(v["cell"]) == cell]
    if not view or view[0]["name"] != name or view[0]["borderLines"] != 12:
        raise E2EFailure("the city's view is wrong: %s" % views)
    if view[0]["health"] != "血量：%d/%d" % (cities[0]["currentHP"], cities[0]["currentHP"]):
        raise E2EFailure("health text: %s" % view[0]["health"])
    game.shot("city_founded")
    check_board(game)
    game.stop()


main(run)
