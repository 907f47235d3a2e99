"""A unit card aimed with the arrow at a cell of the person's land where a unit may stand: while
aimed, the arrow runs from the card to the pointer and the card's cells are marked on the board;
let go there, the city pays the production, the card leaves the hand and the unit stands on the
cell. A pointed card with no city cost, selected with a click and then played by a click on the
person's unit, strengthens it."""
from tianxia_e2e import E2EFailure, main
from card_support import (aim, city_of, found_city, free_territory, give, hand_card_center, hand_names,
                          hand_still, open_match, setup, unit_on, wait_cards)
from hud_support import cell_pixel
from match_support import look, screen


def run(game):
    open_match(game)
    capital = found_city(game)
    setup(game, "setCity", capital[0], capital[1], "productionNum", 9)
    give(game, "招募剑士", "磨砺兵刃")
    target = free_territory(game, capital)
    mark = game.mark()
    seen = aim(game, 0, target, shot="aim_arrow")
    if not seen["cards"]["arrowShown"] or not seen["cards"]["hand"]["cards"][0]["aiming"]:
        raise E2EFailure("no arrow while aiming: %s" % seen["cards"])
    if list(target) not in seen["views"]["targetEffects"]:
        raise E2EFailure("%s was not marked: %s" % (target, seen["views"]["targetEffects"]))
    if list(capital) in seen["views"]["targetEffects"]:
        raise E2EFailure("the capital's own cell was marked for a unit")
    unit = game.wait(lambda: unit_on(game, target), 5, "the swordsman on %s" % (target,))
    if unit["unitName"] != "剑士":
        raise E2EFailure("the unit on the cell: %s" % unit)
    if city_of(game, capital)["productionNum"] != 5:
        raise E2EFailure("the city's production: %s" % city_of(game, capital)["productionNum"])
    if hand_names(game) != ["磨砺兵刃"]:
        raise E2EFailure("the hand after playing: %s" % hand_names(game))
    if screen(game)["views"]["targetEffects"]:
        raise E2EFailure("markers left on the board: %s" % screen(game)["views"]["targetEffects"])
    game.shot("unit_summoned")

    # The whetstone, selected and then clicked onto the new swordsman: its attack grows by 3.
    # The selected card rises over the lower board: the camera is first brought over the swordsman,
    # as a person would pan the map to see what they aim at.
    before = unit_on(game, target)["unitAttr"]
    look(game, target)
    hand_still(game)
    game.click(*hand_card_center(game, 0))
    wait_cards(game, lambda c: c["hand"]["selected"] == 0 and c["arrowShown"], "the whetstone to aim")
    game.click(*cell_pixel(game, target))
    game.wait(lambda: not hand_names(game), 5, "the card to be played")
    after = unit_on(game, target)["unitAttr"]
    if after["maxAtk"] != before["maxAtk"] + 3 or after["minAtk"] != before["minAtk"] + 3:
        raise E2EFailure("attack %s -> %s" % (before, after))
    if game.stop() != 0:
        raise E2EFailure("the game did not exit cleanly")


main(run)
