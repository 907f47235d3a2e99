"""The settings panel from the main menu: both sliders moved with the pointer set the channels and
are saved at once; after a restart the panel shows the same volumes and the channels play at them."""
import json
import os

from tianxia_e2e import E2EFailure, main


def volumes(game):
    return game.request("state")["volumes"]


def at_fraction(widget, fraction):
    x, y, w, h = widget["rect"]
    # The track runs between half the slider's height from either end.
    margin = h / 2
    return x + margin + (w - 2 * margin) * fraction, y + h / 2


def run(game):
    game.start()
    game.wait_screen("MainMenu")
    first = volumes(game)
    if first["music"] != 0 or first["effects"] != 0 or first["bgm"] != "Audio/BGM/BGM_0":
        raise E2EFailure("a first start plays the menu music at the new file's volumes: %s" % first)
    game.click_widget("SettingButton")
    music = game.wait_widget("SettingPanel/BGMSlider")
    effects = game.wait_widget("SettingPanel/SFXSlider")
    game.sleep(0.5)  # the panel pops up
    music = game.widget("SettingPanel/BGMSlider")
    effects = game.widget("SettingPanel/SFXSlider")
    mark = game.mark()
    start = at_fraction(music, 0.1)
    game.drag(start, at_fraction(music, 0.7))
    game.click(*at_fraction(effects, 0.3))
    game.wait_log("保存游戏数据成功", after=mark)
    v = volumes(game)
    if abs(v["music"] - 0.7) > 0.03 or abs(v["effects"] - 0.3) > 0.03:
        raise E2EFailure("the channels did not follow the sliders: %s" % v)
    saved = json.load(open(os.path.join(game.data_dir, "GameData.json")))
    if abs(saved["BGMVolume"] - v["music"]) > 1e-6 or abs(saved["SFXVolume"] - v["effects"]) > 1e-6:
        raise E2EFailure("saved %s, playing %s" % (saved, v))
    shown = game.widget("SettingPanel/BGMValue")["text"]
    if shown != "%d%%" % round(v["music"] * 100):
        raise E2EFailure("the music slider shows %s" % shown)
    game.shot("settings_moved")
    game.click_widget("SettingPanel/CloseButton")
    game.wait_no_widget("SettingPanel/BGMSlider")
    game.stop()

    game.start()
    game.wait_screen("MainMenu")
    again = volumes(game)
    if abs(again["music"] - v["music"]) > 1e-6 or abs(again["effects"] - v["effects"]) > 1e-6:
        raise E2EFailure("after a restart the channels play at %s, not %s" % (again, v))
    game.click_widget("SettingButton")
    game.wait_widget("SettingPanel/BGMValue")
    if game.widget("SettingPanel/SFXValue")["text"] != "%d%%" % round(v["effects"] * 100):
        raise E2EFailure("the effects slider shows %s" % game.widget("SettingPanel/SFXValue")["text"])
    game.key("Escape")
    game.wait_no_widget("SettingPanel/BGMSlider")
    game.stop()


main(run)
