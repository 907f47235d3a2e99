"""A tap on a card of the roll row buys it: the rules write the purchase with the card's id and
price, the money goes down by the price, the card joins the hand and the rest of the row keep
their order. A long press shows the card's detail view instead and buys nothing; its close button
hides it."""
from tianxia_e2e import E2EFailure, main
from card_support import cards, hand_names, hand_still, long_press, me, open_match, wait_cards


def run(game):
    open_match(game)
    row = cards(game)["rollRow"]["cards"]
    board_row = me(game)["rollCards"]
    if row != [c["cardName"] for c in board_row]:
        raise E2EFailure("the row shows %s, the board holds %s" % (row, board_row))
    money = me(game)["moneyNum"]
    game.shot("roll_row_1280")

    # A long press: the detail view of that card, nothing bought.
    w = game.wait_widget("RollCard/0")
    long_press(game, *w["center"])
    c = wait_cards(game, lambda c: c["cardHoverFirst"] == row[0], "the detail view of " + row[0])
    game.sleep(0.5)
    game.shot("roll_card_detail")
    if me(game)["moneyNum"] != money or hand_names(game):
        raise E2EFailure("a long press bought the card")
    game.click_widget("CardHoverFirst/Close")
    wait_cards(game, lambda c: c["cardHoverFirst"] is None, "the detail view to close")

    # A tap buys the second card.
    bought = board_row[1]
    mark = game.mark()
    game.click_widget("RollCard/1")
    game.wait_log("拿取卡牌ID:%d,花费金币%d" % (bought["cardID"], bought["costMoney"]), after=mark)
    c = wait_cards(game, lambda c: len(c["rollRow"]["cards"]) == 3, "the row to close up")
    if c["rollRow"]["cards"] != [row[0], row[2], row[3]]:
        raise E2EFailure("the row after the purchase: %s" % c["rollRow"]["cards"])
    if me(game)["moneyNum"] != money - bought["costMoney"]:
        raise E2EFailure("money %d after buying a card of %d from %d"
                         % (me(game)["moneyNum"], bought["costMoney"], money))
    if hand_names(game) != [bought["cardName"]]:
        raise E2EFailure("the hand holds %s" % hand_names(game))
    hand = hand_still(game)
    if [h["cardName"] for h in hand] != [bought["cardName"]] or abs(hand[0]["layout"][1] - 0.5) > 1e-5:
        raise E2EFailure("the hand shows %s" % hand)
    game.shot("hand_one_card")
    if game.stop() != 0:
        raise E2EFailure("the game did not exit cleanly")


main(run)
