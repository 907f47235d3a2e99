"""The leader store spends the coins of GameData.json: with one coin too few the locked leader
stays locked and nothing is written; with exactly its price it is unlocked, the coins are spent
and saved, and the configuration screen then offers it without " [未解锁]". Runs at 1920×1080
with the interface at twice its size."""
import json
import os

from tianxia_e2e import E2EFailure, main


def data_file(game):
    return os.path.join(game.data_dir, "GameData.json")


def write_data(game, coins):
    with open(data_file(game), "w") as f:
        f.write('{"coinCount":%d,"unlockLeaderID":[0,1,2,3],"BGMVolume":0.2,"SFXVolume":0.2}' % coins)


def store(game):
    return game.request("state")["store"]


def open_store_on_locked_leader(game):
    game.wait_screen("MainMenu")
    game.click_widget("ShopButton")
    game.wait_screen("StoreScene")
    game.sleep(0.7)
    # 朱元璋 is the last leader: one step to the left of the first.
    game.click_widget("LeftButton")
    game.wait(lambda: (lambda s: s if not s["isAnimating"] and s["centreLeaderID"] == 4 else None)(store(game)),
              5, "朱元璋 in the centre")
    s = store(game)
    if s["unlockText"] != "金币解锁：300" or not s["unlockInteractable"]:
        raise E2EFailure("unlock button: %s" % s)
    return s


def run(game):
    game.size = (1920, 1080)
    game.ui_scale = 2.0
    write_data(game, 299)
    game.start()
    open_store_on_locked_leader(game)
    before = open(data_file(game)).read()
    mark = game.mark()
    game.click_widget("CoinUnlockButton")
    game.wait_log("金币不足", after=mark)
    s = store(game)
    if s["coinCount"] != 299 or 4 in s["unlockLeaderID"] or s["unlockText"] != "金币解锁：300":
        raise E2EFailure("too few coins changed something: %s" % s)
    if open(data_file(game)).read() != before:
        raise E2EFailure("too few coins rewrote the data file")
    game.shot("store_too_few_coins")
    game.stop()

    write_data(game, 300)
    game.start()
    open_store_on_locked_leader(game)
    game.click_widget("CoinUnlockButton")
    game.wait(lambda: store(game)["unlockText"] == "已解锁", 5, "the leader unlocked")
    s = store(game)
    if s["coinCount"] != 0 or s["coinCountText"] != "金币：0" or s["unlockInteractable"]:
        raise E2EFailure("after the purchase: %s" % s)
    saved = json.load(open(data_file(game)))
    if saved["coinCount"] != 0 or saved["unlockLeaderID"] != [0, 1, 2, 3, 4]:
        raise E2EFailure("not saved: %s" % saved)
    game.shot("store_unlocked")

    game.click_widget("ReturnButton")
    game.wait_screen("MainMenu")
    game.click_widget("LocalGameButton")
    game.click_widget("CustomGameButton")
    game.wait_screen("MatchConfigScene")
    game.sleep(0.7)
    c = game.request("state")["config"]
    if c["rows"][1]["options"][5] != "朱元璋":
        raise E2EFailure("the bought leader is not offered: %s" % c["rows"][1]["options"])
    game.click_widget("PlayerRow/1/Dropdown")
    game.click_widget("item5")
    game.wait_log("玩家 2 选择了领袖: 朱元璋")
    # Menu, store, menu and configuration share one playing of the menu music.
    if game.count_log("播放音乐：Audio/BGM/BGM_0") != 1:
        raise E2EFailure("the menu music restarted between the screens")
    game.shot("config_bought_leader")
    game.stop()


main(run)
