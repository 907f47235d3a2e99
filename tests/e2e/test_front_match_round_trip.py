"""From the main menu into a custom match and back: the match plays its own music; its function
panel opens the game's settings over the board, where a volume set is saved; leaving the match
for the main menu brings the menu music back, and the menu has emptied the event hub of the
match before the next one starts."""
import json
import os

from hud_support import click_when_still, wait_hud
from tianxia_e2e import E2EFailure, main


def run(game):
    game.start()
    game.wait_screen("MainMenu")
    game.click_widget("LocalGameButton")
    game.click_widget("CustomGameButton")
    game.wait_screen("MatchConfigScene")
    game.sleep(0.7)
    c = game.request("state")["config"]
    if c["gameModeText"] != "当前模式：自定义游戏" or not all(r["aiLocked"] for r in c["rows"]):
        raise E2EFailure("a custom game fixes every row: %s" % c["rows"])
    mark = game.mark()
    game.click_widget("StartGameButton")
    game.wait_screen("MatchScene")
    game.wait_log("播放音乐：Audio/BGM/BGM_1", after=mark)
    wait_hud(game, lambda h: h["leaderHeads"], "the leader heads")

    # The settings over the match.
    click_when_still(game, "FunctionButton")
    click_when_still(game, "Function/SettingsButton")
    slider = game.wait_widget("SettingPanel/SFXSlider")
    game.sleep(0.5)
    slider = game.widget("SettingPanel/SFXSlider")
    x, y, w, h = slider["rect"]
    saved_mark = game.mark()
    game.click(x + h / 2 + (w - h) * 0.5, y + h / 2)
    game.wait_log("保存游戏数据成功", after=saved_mark)
    saved = json.load(open(os.path.join(game.data_dir, "GameData.json")))
    if abs(saved["SFXVolume"] - 0.5) > 0.03:
        raise E2EFailure("the effects volume set over the match was not saved: %s" % saved)
    game.shot("settings_over_match")
    game.click_widget("SettingPanel/CloseButton")
    game.wait_no_widget("SettingPanel/SFXSlider")
    if game.screen() != "MatchScene":
        raise E2EFailure("closing the settings left the match")

    # Back to the main menu through the function panel.
    back = game.mark()
    click_when_still(game, "Function/BackMenuButton")
    click_when_still(game, "Function/ConfirmButton")
    game.wait_screen("MainMenu")
    game.wait_log("播放音乐：Audio/BGM/BGM_0", after=back)
    # And a second match starts cleanly from there.
    game.click_widget("LocalGameButton")
    game.click_widget("HotSeatGameButton")
    game.wait_screen("MatchConfigScene")
    game.sleep(0.7)
    again = game.mark()
    game.click_widget("StartGameButton")
    game.wait_screen("MatchScene")
    wait_hud(game, lambda h: h["leaderHeads"], "the leader heads of the second match")
    game.wait_log("出生在位置", after=again)
    game.assert_no_log("[E]", after=again)
    if game.stop() != 0:
        raise E2EFailure("the game did not quit cleanly")


main(run)
