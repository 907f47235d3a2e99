"""The function panel: back to the main menu asks first, with the exact warning; cancel keeps
the match as it was; confirmed, the main menu opens with game time running; the quit button asks
the same way and, confirmed, closes the game."""
from hud_support import click_when_still, hud, start_match, state, wait_hud
from tianxia_e2e import E2EFailure, main

BACK_TIP = "确定要返回主菜单？这样做你会丢失本对局所有数据。"
QUIT_TIP = "确定要退出游戏？这样做你会丢失本对局所有数据。"


def run(game):
    start_match(game, "human:1,ai:0")
    before = state(game)["dump"]
    game.click_widget("FunctionButton")
    wait_hud(game, lambda h: "MatchSceneFunctionPanel" in h["openPanels"], "the function panel")
    game.shot("function_panel_1280")
    # Its settings open the game's settings panel over the match.
    click_when_still(game, "Function/SettingsButton")
    game.wait_widget("SettingPanel/BGMSlider")
    game.shot("function_settings_1280")
    click_when_still(game, "SettingPanel/CloseCross")
    game.wait_no_widget("SettingPanel/BGMSlider")
    click_when_still(game, "Function/BackMenuButton")
    h = wait_hud(game, lambda h: h["functionPanel"]["page"] == "confirm", "the confirmation page")
    if h["functionPanel"]["tip"] != BACK_TIP:
        raise E2EFailure("tip %r" % h["functionPanel"]["tip"])
    tip = game.widget("Function/Tip")
    if not tip or tip.get("text") != BACK_TIP:
        raise E2EFailure("tip on screen: %s" % tip)
    game.shot("function_confirm_1280")
    click_when_still(game, "Function/CancelButton")
    wait_hud(game, lambda h: h["functionPanel"]["page"] == "first", "the first page again")
    click_when_still(game, "Function/QuitButton")
    h = wait_hud(game, lambda h: h["functionPanel"]["page"] == "confirm", "the quit confirmation")
    if h["functionPanel"]["tip"] != QUIT_TIP:
        raise E2EFailure("quit tip %r" % h["functionPanel"]["tip"])
    click_when_still(game, "Function/CancelButton")
    click_when_still(game, "Function/CloseButton")
    wait_hud(game, lambda h: "MatchSceneFunctionPanel" not in h["openPanels"], "the panel to close")
    s = state(game)
    if game.screen() != "MatchScene" or s["dump"]["round"] != before["round"] or s["screen"]["timeScale"] != 1:
        raise E2EFailure("the match did not go on as it was")
    if s["dump"]["players"] != before["players"]:
        raise E2EFailure("the players changed")
    # Confirmed, the main menu opens.
    game.click_widget("FunctionButton")
    click_when_still(game, "Function/BackMenuButton")
    click_when_still(game, "Function/ConfirmButton")
    u = game.wait_screen("MainMenu")
    if u["timeScale"] != 1:
        raise E2EFailure("time scale %s in the main menu" % u["timeScale"])
    game.stop()

    # Quit for real: the game closes.
    start_match(game, "human:1,ai:0")
    game.click_widget("FunctionButton")
    click_when_still(game, "Function/QuitButton")
    click_when_still(game, "Function/ConfirmButton")
    if game.wait_exit() != 0:
        raise E2EFailure("the game did not quit cleanly")


main(run)
