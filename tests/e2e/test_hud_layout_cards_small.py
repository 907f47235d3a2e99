"""On the tightest screen (1280×800 at interface scale 2) with four players, the card shop and a
hand of five share the screen with the HUD: the shop's cards and roll button lie clear of the
leader heads, the round plate and the panel buttons, the lasting effects' row keeps above the
hand, the end-turn drum clear of the hand's last card, and every piece stays inside the window."""
from card_support import found_city, give, open_match
from layout_support import clear_of_hud, inside_window, overlaps, rect_of
from tianxia_e2e import E2EFailure, main


def run(game):
    game.ui_scale = 2.0
    open_match(game, players="human:0,ai:1,ai:2,ai:3")
    for name in ("CardHUDPanel", "RollButton", "RollCard/0", "RollCard/3"):
        inside_window(game, name)
        clear_of_hud(game, name)
    for name in ("LeaderHeads", "RoundPlate", "PanelButtons", "BuffRow", "EndTurn"):
        inside_window(game, name)
    game.shot("shop_four_players_scale2")
    found_city(game)
    give(game, "招募剑士", "农场", "募兵令", "英雄来投", "开疆拓土")
    effects = rect_of(game, "BuffRow")
    for i in range(5):
        card = rect_of(game, "HandCard/%d" % i)
        if overlaps(effects, card):
            raise E2EFailure("the lasting effects' row %s reaches over hand card %d %s" % (effects, i, card))
    drum = rect_of(game, "EndTurn")
    if overlaps(drum, rect_of(game, "HandCard/4")):
        raise E2EFailure("the end-turn drum %s lies under the hand's last card %s" % (drum, rect_of(game, "HandCard/4")))
    game.shot("hand_four_players_scale2")
    if game.stop() != 0:
        raise E2EFailure("the game did not exit cleanly")


main(run, size=(1280, 800))
