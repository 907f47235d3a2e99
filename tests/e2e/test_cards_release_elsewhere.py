"""Cards let go where they cannot be played stay in the hand and cost nothing: a pointed card
whose city cannot pay (the card warning names the city and what it lacks), off the board
("使用卡牌失败"), over a panel, on a cell outside its targets (no line at all), and a drag-mode
card dropped away from the drop area, which comes back to its place."""
from tianxia_e2e import E2EFailure, main
from card_support import (aim, cards, found_city, free_territory, give, hand_card_center, hand_names,
                          hand_still, me, open_match, setup, unit_on)
from hud_support import cell_pixel, state


def expect_hand(game, names, what):
    if hand_names(game) != names:
        raise E2EFailure("%s: the hand holds %s" % (what, hand_names(game)))


def drag_to(game, index, end):
    start = hand_card_center(game, index)
    game.drag(start, end, steps=8, seconds=0.2)


def run(game):
    open_match(game)
    capital = found_city(game)
    give(game, "招募剑士", "招财进宝", "招财进宝")
    target = free_territory(game, capital)
    money = me(game)["moneyNum"]
    w, h = game.ui()["window"]

    # The city has no production for the swordsman: the warning, and nothing played.
    mark = game.mark()
    aim(game, 0, target)
    game.wait_log("城市生产力不足", after=mark)
    game.wait_log("使用卡牌失败", after=mark)
    pop = game.wait(lambda: state(game)["screen"]["hud"]["useCardPop"], 3, "the card warning")
    if "</color>]城市生产力不足" not in pop or "罗马" not in pop:
        raise E2EFailure("the warning reads %r" % pop)
    game.shot("card_warning")
    expect_hand(game, ["招募剑士", "招财进宝", "招财进宝"], "a city that cannot pay")
    if unit_on(game, target):
        raise E2EFailure("a unit was summoned without the production")

    setup(game, "setCity", capital[0], capital[1], "productionNum", 9)
    hand_still(game)
    # Off the board: the dark corner of the window below the map.
    mark = game.mark()
    drag_to(game, 0, (w - 60, h - 200))
    game.wait_log("使用卡牌失败", after=mark)
    # Over a panel: the roll row covers the board there.
    mark = game.mark()
    drag_to(game, 0, game.widget("RollCard/0")["center"])
    game.wait_log("使用卡牌失败", after=mark)
    # On a cell of the board that is not the card's: nothing at all.
    far = next(tuple(c["position"]) for c in state(game)["dump"]["cells"]
               if c["playerID"] == -1 and c["territoryType"] not in ("山脉", "水")
               and abs(c["position"][0] - capital[0]) + abs(c["position"][1] - capital[1]) > 3)
    game.request("look", far[0], far[1])
    game.sleep(0.2)
    mark = game.mark()
    start = hand_card_center(game, 0)
    game.drag(start, cell_pixel(game, far), steps=8, seconds=0.2)
    game.sleep(0.3)
    game.assert_no_log("使用卡牌失败", after=mark)
    expect_hand(game, ["招募剑士", "招财进宝", "招财进宝"], "after the misses")
    if me(game)["moneyNum"] != money or unit_on(game, far):
        raise E2EFailure("a missed card was paid for or played")

    # A drag-mode card dropped on the hand comes back.
    hand_still(game)
    mark = game.mark()
    start = hand_card_center(game, 1)
    game.drag(start, (start[0] + 40, start[1] - 30), steps=6, seconds=0.2)
    game.wait_log("使用卡牌失败", after=mark)
    game.sleep(0.4)  # the way back takes a fifth of a second
    hand = hand_still(game)
    if abs(hand[1]["screen"][0] - start[0]) > 2 or abs(hand[1]["screen"][1] - start[1]) > 2:
        raise E2EFailure("the card did not come back to its place: %s, was %s" % (hand[1]["screen"], start))
    if me(game)["moneyNum"] != money:
        raise E2EFailure("a card dropped away was paid for")
    if game.stop() != 0:
        raise E2EFailure("the game did not exit cleanly")


main(run)
