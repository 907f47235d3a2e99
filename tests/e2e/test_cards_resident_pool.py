"""The HUD's resident-cards button opens the person's resident pool: every card effects put
there; a tap buys a copy into the hand (the rules write the purchase) while the card stays in the
pool; a card the person cannot pay is refused ("没有足够金钱"); the close button shrinks the panel
away."""
from tianxia_e2e import E2EFailure, main
from card_support import cards, hand_names, me, open_match, setup, wait_cards


def run(game):
    open_match(game)
    setup(game, "giveResidentCard", "招募剑士")
    setup(game, "giveResidentCard", "招募轻骑兵")
    game.click_widget("ResidentCardsButton")
    c = wait_cards(game, lambda c: c["residentPool"]["shown"], "the resident pool")
    if c["residentPool"]["cards"] != ["招募剑士", "招募轻骑兵"]:
        raise E2EFailure("the pool shows %s" % c["residentPool"]["cards"])
    game.sleep(0.5)
    game.shot("resident_pool")
    money = me(game)["moneyNum"]
    mark = game.mark()
    game.click_widget("ResidentCard/0")
    game.click_widget("ResidentCard/0")
    game.wait(lambda: game.count_log("拿取卡牌ID:1,花费金币3", after=mark) == 2, 5, "two purchases")
    if hand_names(game) != ["招募剑士", "招募剑士"] or me(game)["moneyNum"] != money - 6:
        raise E2EFailure("after two purchases: hand %s, money %d from %d"
                         % (hand_names(game), me(game)["moneyNum"], money))
    if [x["cardName"] for x in me(game)["permanentCards"]] != ["招募剑士", "招募轻骑兵"]:
        raise E2EFailure("the resident pool lost a card: %s" % me(game)["permanentCards"])
    setup(game, "setMoney", 2)
    mark = game.mark()
    game.click_widget("ResidentCard/1")
    game.wait_log("没有足够金钱", after=mark)
    if len(hand_names(game)) != 2 or me(game)["moneyNum"] != 2:
        raise E2EFailure("a card was bought without the money")
    game.click_widget("ResidentCardPoolPanel/Close")
    wait_cards(game, lambda c: not c["residentPool"]["shown"], "the pool to close")
    if game.stop() != 0:
        raise E2EFailure("the game did not exit cleanly")


main(run)
