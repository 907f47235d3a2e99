"""A drag-mode card dropped twice quickly on the drop area is played once per card; during the
computer player's turn no card of the person can be played."""
from tianxia_e2e import E2EFailure, main
from card_support import give, hand_card_center, hand_names, me, open_match
from hud_support import state


def expect_hand(game, names, what):
    if hand_names(game) != names:
        raise E2EFailure("%s: the hand holds %s" % (what, hand_names(game)))


def drag_to(game, index, end):
    start = hand_card_center(game, index)
    game.drag(start, end, steps=8, seconds=0.2)


def run(game):
    open_match(game)
    give(game, "招财进宝", "招财进宝", "招财进宝")
    money = me(game)["moneyNum"]
    w, h = game.ui()["window"]
    drop = (w / 2, h * 0.4)
    mark = game.mark()
    drag_to(game, 0, drop)
    drag_to(game, 0, drop)
    game.wait(lambda: game.count_log("USECARD", after=mark) == 2, 5, "two cards played")
    if me(game)["moneyNum"] != money + 8:
        raise E2EFailure("money %d after two 招财进宝 from %d" % (me(game)["moneyNum"], money))
    expect_hand(game, ["招财进宝"], "after the drops")

    # The computer player's turn: the person's card does nothing.
    game.click_widget("EndTurnButton")
    game.wait(lambda: state(game)["dump"]["currentTurnPlayerID"] == 1, 5, "the computer's turn")
    mark = game.mark()
    drag_to(game, 0, drop)
    game.wait_log("现在不是你的回合，不能使用卡牌", after=mark)
    game.sleep(0.2)
    game.assert_no_log("USECARD", after=mark)
    expect_hand(game, ["招财进宝"], "in the computer's turn")
    if game.stop() != 0:
        raise E2EFailure("the game did not exit cleanly")


main(run)
