"""The re-roll button pays the price the roll row shows and deals four new cards; the fold
button slides the row up by 5/6 of its height in half a second (with its sound), ignores presses
while it moves, and brings it back down."""
from tianxia_e2e import E2EFailure, main
from card_support import cards, me, open_match, setup, wait_cards


def run(game):
    open_match(game)
    c = cards(game)
    price = c["rollRow"]["costText"]
    if not price.endswith(">2"):
        raise E2EFailure("the price shown: %r" % price)
    money = me(game)["moneyNum"]
    mark = game.mark()
    game.click_widget("RollButton")
    game.wait_log("将玩家0的Roll卡牌归还到总卡池", after=mark)
    s = wait_cards(game, lambda c: c["rollRow"]["cards"] == [x["cardName"] for x in me(game)["rollCards"]]
                   and len(c["rollRow"]["cards"]) == 4, "the new row")
    bonus = 2 * sum(1 for x in me(game)["rollCards"] if x["cardID"] == 40)
    if me(game)["moneyNum"] != money - 2 + bonus:
        raise E2EFailure("money %d after a roll of 2 from %d (bonus %d)" % (me(game)["moneyNum"], money, bonus))

    # Not enough money for the price: the button cannot be pressed and nothing is spent.
    setup(game, "setMoney", 1)
    game.wait_widget("RollButton", interactable=False)
    game.click_widget("RollButton")
    game.sleep(0.3)
    if me(game)["moneyNum"] != 1:
        raise E2EFailure("a roll was bought without the money")

    # The fold: up by 5/6 of the height, in half a second; a press on the way is ignored.
    row = cards(game)["rollRow"]
    y0, height = row["y"], row["height"]
    game.shot("roll_row_unfolded")
    game.click_widget("PackUpAndDownButton")
    moving = wait_cards(game, lambda c: c["rollRow"]["isAnimating"], "the row to move")
    w = game.widget("PackUpAndDownButton")
    game.click(*w["center"])
    game.sleep(0.7)
    row = cards(game)["rollRow"]
    if not row["isPackUp"] or row["isAnimating"] or abs(row["y"] - (y0 - height * 5 / 6)) > 0.5:
        raise E2EFailure("the folded row: %s (from y %s, height %s)" % (row, y0, height))
    game.shot("roll_row_folded")
    game.click_widget("PackUpAndDownButton")
    game.sleep(0.7)
    row = cards(game)["rollRow"]
    if row["isPackUp"] or abs(row["y"] - y0) > 0.5:
        raise E2EFailure("the row did not come back: %s" % row)
    if game.stop() != 0:
        raise E2EFailure("the game did not exit cleanly")


main(run)
