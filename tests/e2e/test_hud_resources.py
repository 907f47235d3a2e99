"""The HUD shows the person on screen's money, growth, cities, units, influence and stage as the
rules hold them, and follows a city founded through the unit panel."""
from hud_support import cell_pixel, found_city_with_pioneer, hud, player, start_match, state
from tianxia_e2e import E2EFailure, main


def expect(what, got, want):
    if got != want:
        raise E2EFailure("%s: %r, expected %r" % (what, got, want))


def run(game):
    start_match(game, "human:1,ai:0")
    s = state(game)
    me, h = player(s, 0), s["screen"]["hud"]
    expect("money", h["money"], str(me["moneyNum"]))
    expect("cities", h["cities"], "0")
    expect("units", h["units"], "1")
    expect("influence", h["influence"], "影响力:1")
    expect("stage", h["stage"], "当前阶段:\"发展\"\n下一阶段\"崛起\":20")
    game.shot("hud_start_1280")

    found_city_with_pioneer(game)
    h = game.wait(lambda: (lambda x: x if x["cities"] == "1" else None)(hud(game)), 5, "the city count")
    s = state(game)
    me = player(s, 0)
    expect("cities", h["cities"], "1")
    expect("units", h["units"], "0")  # the pioneer became the city
    expect("influence", h["influence"], "影响力:6")
    expect("money per turn", h["moneySpeed"], "%+d /回合" % me["moneySpeed"])
    expect("money", h["money"], str(me["moneyNum"]))
    expect("influence held by the rules", me["influence"], 6)
    game.shot("hud_city_1280")
    if game.stop() != 0:
        raise E2EFailure("the game did not exit cleanly")


main(run)
