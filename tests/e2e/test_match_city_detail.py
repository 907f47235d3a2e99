"""A person's own city: a first click selects its cell, a second opens its detail (the camera
closes in), the worker buttons bring a worker back and send it to another territory, and a
third click closes the detail and the camera backs out."""
from tianxia_e2e import E2EFailure, main
from match_support import (cell_info, check_board, click_cell, click_steady, dump, open_match,
                           operation_state, screen, units, wait_camera_still)


def city_view(game, cell):
    for v in screen(game)["views"]["cities"]:
        if tuple(v["cell"]) == cell:
            return v
    raise E2EFailure("no view of the city on %s" % (cell,))


def run(game):
    open_match(game, "--players", "human,human", "--seed", "4", "--map", "0")
    cell = tuple(units(game, 0)[0]["currentGridPos"])
    click_cell(game, cell)
    click_steady(game, "UnitOperationPanel/BuildCityButton")
    game.wait_log("上修建城市：")
    game.wait(lambda: operation_state(game) == "默认", 3, "the selection to end")

    click_cell(game, cell)
    if operation_state(game) != "初步选择":
        raise E2EFailure("the first click should select the city's cell: " + operation_state(game))
    click_cell(game, cell)
    game.wait(lambda: operation_state(game) == "城市细览", 3, "the city detail")
    wait_camera_still(game)
    zoom = screen(game)["camera"]["zoom"]
    if abs(zoom - 3) > 0.05:
        raise E2EFailure("the city detail should close in to zoom 3, not %s" % zoom)
    view = city_view(game, cell)
    flags = {tuple(f["cell"]): f for f in view["territoryFlags"]}
    city = dump(game)["players"][0]["cities"][0]
    if len(flags) != len(city["territorys"]):
        raise E2EFailure("one flag per territory: %d flags, %d territories"
                         % (len(flags), len(city["territorys"])))
    if view["freeWorkers"] != "当前空闲人力：%d" % city["freePeopleNum"]:
        raise E2EFailure("free workers: %s" % view["freeWorkers"])
    game.shot("city_detail")

    # The city's own cell is full: its button brings a worker back.
    own = flags[cell]
    people, room = map(int, own["people"].split("/"))
    free = city["freePeopleNum"]
    name = "TerritoryFlag/%d_%d/PeopleButton" % cell
    click_steady(game, name)
    game.wait(lambda: cell_info(game, cell)["people"] == people - 1, 3, "a worker to come back")
    if dump(game)["players"][0]["cities"][0]["freePeopleNum"] != free + 1:
        raise E2EFailure("the worker did not become free")
    if city_view(game, cell)["freeWorkers"] != "当前空闲人力：%d" % (free + 1):
        raise E2EFailure("the free-worker text did not follow")

    # An empty territory takes the free worker.
    empty = next(c for c, f in flags.items() if f["people"].startswith("0/"))
    click_steady(game, "TerritoryFlag/%d_%d/PeopleButton" % empty)
    game.wait(lambda: cell_info(game, empty)["people"] == 1, 3, "the worker to go to %s" % (empty,))
    if dump(game)["players"][0]["cities"][0]["freePeopleNum"] != free:
        raise E2EFailure("the free worker was not used")
    flags = {tuple(f["cell"]): f for f in city_view(game, cell)["territoryFlags"]}
    if flags[empty]["people"] != "1/1":
        raise E2EFailure("the flag did not follow: %s" % flags[empty])
    game.shot("worker_moved")

    # A third click anywhere on the map closes the detail and backs out to zoom 5.
    far = (cell[0] - 3, cell[1] + 3)  # to the left, clear of the territory panel
    click_cell(game, far)
    game.wait(lambda: operation_state(game) == "默认", 3, "the detail to close")
    wait_camera_still(game)
    if abs(screen(game)["camera"]["zoom"] - 5) > 0.05 or city_view(game, cell)["detail"]:
        raise E2EFailure("the detail did not close and back out")
    check_board(game)
    game.stop()


main(run)
