"""The unit and city lists of the top band: each opens under its count, lists the person's
units (with their arm) and cities, and a click on an entry glides the camera to the cell with
zoom 5 in half a second."""
import math
import time

from hud_support import found_city_with_pioneer, hud, player, start_match, state, wait_hud
from tianxia_e2e import E2EFailure, main


def camera(game):
    return state(game)["screen"]["camera"]


def glide_to(game, cell, what):
    # Once the camera stands over it, the cell's centre is the middle of the board the HUD leaves
    # free (the screen's "focus": between the top band with the card shop and the hand).
    def arrived():
        s = state(game)
        cam = s["screen"]["camera"]
        if abs(cam["zoom"] - 5) > 0.05:
            return None
        spot = game.request("cell", cell[0], cell[1])["screen"]
        fx, fy = cam["focus"]
        w, h = game.ui()["window"]
        if abs(fx - w / 2) > 0.5 or not 0 < fy < h:
            raise E2EFailure("the focus %s is not across the window's middle" % cam["focus"])
        return cam if math.hypot(spot[0] - fx, spot[1] - fy) < 3 else None
    return game.wait(arrived, 5, "the camera over " + what)


def run(game):
    start_match(game, "human:1,ai:0", "--seed", "5")
    s = state(game)
    unit_cell = player(s, 0)["units"][0]["currentGridPos"]
    # Push the camera away first, so that the glide has somewhere to go.
    game.drag((400, 400), (900, 600))
    game.wheel(640, 400, -3)
    time.sleep(0.3)
    before = camera(game)

    game.click_widget("UnitListButton")
    h = wait_hud(game, lambda h: "UnitList" in h["openPanels"], "the unit list")
    if h["unitList"] != [unit_cell]:
        raise E2EFailure("unit list %s, pioneer at %s" % (h["unitList"], unit_cell))
    arm = game.widget("UnitList/Item/0/Arm")
    if not arm or arm.get("tags") != ["步"]:
        raise E2EFailure("the pioneer's arm icon: %s" % arm)
    game.shot("unit_list_1280")
    game.click_widget("UnitList/Item/0")
    after = glide_to(game, unit_cell, "the pioneer")
    if after["position"] == before["position"]:
        raise E2EFailure("the camera did not move")

    # The unit list closes when pressed again; a city appears in the city list.
    game.click_widget("UnitListButton")
    wait_hud(game, lambda h: "UnitList" not in h["openPanels"], "the unit list to close")
    city_cell = found_city_with_pioneer(game)
    game.drag((300, 500), (800, 300))
    game.click_widget("CityListButton")
    h = wait_hud(game, lambda h: "CityList" in h["openPanels"], "the city list")
    if h["cityList"] != [city_cell]:
        raise E2EFailure("city list %s, city at %s" % (h["cityList"], city_cell))
    game.click_widget("CityList/Item/0")
    glide_to(game, city_cell, "the city")
    game.stop()


main(run)
