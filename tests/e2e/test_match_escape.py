"""Escape closes the pop-up on top and only that one: the settings over the function panel, then
the confirmation page, then the function panel; the skill tree; a card's detail view. With
nothing open, Escape changes nothing, and closing spends nothing."""
from card_support import give, hand_card_center, hand_still, long_press, wait_cards
from hud_support import click_when_still, hud, start_match, state, wait_hud
from tianxia_e2e import E2EFailure, main


def open_panels(game):
    return hud(game)["openPanels"]


def run(game):
    start_match(game, "human:0,ai:1")
    before = state(game)["dump"]
    # Nothing open: the key does nothing.
    game.key("Escape")
    game.sync()
    if game.screen() != "MatchScene" or state(game)["dump"]["players"] != before["players"]:
        raise E2EFailure("Escape with nothing open changed the match")

    game.click_widget("FunctionButton")
    wait_hud(game, lambda h: "MatchSceneFunctionPanel" in h["openPanels"], "the function panel")
    click_when_still(game, "Function/SettingsButton")
    game.wait_widget("SettingPanel/BGMSlider")
    game.key("Escape")
    game.wait_no_widget("SettingPanel/BGMSlider")
    game.sync(4)
    if "MatchSceneFunctionPanel" not in open_panels(game):
        raise E2EFailure("Escape over the settings also closed the function panel")
    click_when_still(game, "Function/BackMenuButton")
    wait_hud(game, lambda h: h["functionPanel"]["page"] == "confirm", "the confirmation page")
    game.key("Escape")
    wait_hud(game, lambda h: h["functionPanel"]["page"] == "first", "the first page again")
    if "MatchSceneFunctionPanel" not in open_panels(game) or game.screen() != "MatchScene":
        raise E2EFailure("Escape on the confirmation page did more than cancel it")
    game.key("Escape")
    wait_hud(game, lambda h: "MatchSceneFunctionPanel" not in h["openPanels"], "the function panel to close")

    # The skill tree, then a card's detail view.
    give(game, "招募剑士")
    game.click_widget("SkillTreeButton")
    game.wait_widget("SkillTreePanel/Close", interactable=True)
    game.key("Escape")
    game.wait_no_widget("SkillTreePanel/Close")
    hand_still(game)
    long_press(game, *hand_card_center(game, 0))
    wait_cards(game, lambda c: c["cardHoverFirst"], "the card's detail view")
    game.key("Escape")
    wait_cards(game, lambda c: not c["cardHoverFirst"], "the detail view to close")
    s = state(game)
    if s["dump"]["players"][0]["moneyNum"] != before["players"][0]["moneyNum"]:
        raise E2EFailure("closing pop-ups spent money")
    if game.stop() != 0:
        raise E2EFailure("the game did not exit cleanly")


main(run)
