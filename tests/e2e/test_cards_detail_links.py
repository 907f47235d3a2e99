"""A long press on a hand card opens its detail view; a keyword link in its text opens the card it
names in the second detail view, over the first, and each close button hides its own view; a unit
link opens the unit's detail panel in place of the card views."""
from tianxia_e2e import E2EFailure, main
from card_support import cards, give, hand_card_center, long_press, open_match, wait_cards


def links_of(game, view):
    return [l for l in cards(game)["links"] if l["view"] == view]


def run(game):
    open_match(game)
    give(game, "招财进宝", "募兵令")
    mark = game.mark()
    long_press(game, *hand_card_center(game, 1))
    wait_cards(game, lambda c: c["cardHoverFirst"] == "募兵令", "the first detail view")
    if cards(game)["hand"]["selected"] != -1:
        raise E2EFailure("a long press selected the card")
    game.sleep(0.5)  # the pop-up is over
    first = links_of(game, "CardHoverFirst")
    if not first or any(l["id"] != "卡牌_招募剑士" for l in first):
        raise E2EFailure("the links of 募兵令: %s" % first)
    game.click(*first[0]["screen"])
    game.wait_log("类型：卡牌，名称：招募剑士", after=mark)
    c = wait_cards(game, lambda c: c["cardHoverSecond"] == "招募剑士", "the second detail view")
    if c["cardHoverFirst"] != "募兵令":
        raise E2EFailure("the first view closed: %s" % c)
    game.sleep(0.5)
    game.shot("detail_over_detail")

    game.click_widget("CardHoverSecond/Close")
    wait_cards(game, lambda c: c["cardHoverSecond"] is None and c["cardHoverFirst"] == "募兵令",
               "the second view to close alone")

    # A unit link: the unit's detail panel, the card views make way for it.
    game.click(*links_of(game, "CardHoverFirst")[0]["screen"])
    wait_cards(game, lambda c: c["cardHoverSecond"] == "招募剑士", "the second view again")
    game.sleep(0.5)
    second = links_of(game, "CardHoverSecond")
    if not second or second[0]["id"] != "单位_剑士":
        raise E2EFailure("the links of 招募剑士: %s" % second)
    game.click(*second[0]["screen"])
    game.wait_log("类型：单位，名称：剑士", after=mark)
    game.wait_widget("PreviewUnitDetailPanel", timeout=3)
    wait_cards(game, lambda c: c["cardHoverFirst"] is None and c["cardHoverSecond"] is None,
               "the card views to make way")
    game.sleep(0.5)
    game.shot("unit_detail_from_link")
    if game.stop() != 0:
        raise E2EFailure("the game did not exit cleanly")


main(run)
