"""A damaged GameData.json never stops the game: for each kind of damage the game starts on the
main menu, keeps the damaged file byte for byte beside the new one, writes whole fresh data and
shows a short message; a data folder that cannot be written is reported the same way."""
import glob
import json
import os
import shutil

from tianxia_e2e import E2EFailure, main

CASES = [
    ("empty", ""),
    ("truncated", '{"coinCount":120,"unlockLeaderID":[0,1'),
    ("not JSON", "金币 = 120"),
    ("wrong types", '{"coinCount":"120","unlockLeaderID":"0,1","BGMVolume":"响","SFXVolume":null}'),
    ("huge numbers", '{"coinCount":99999999999999999999,"unlockLeaderID":[1e300],"BGMVolume":0,"SFXVolume":0}'),
    ("deep nesting", "[" * 50000 + "]" * 50000),
]


def check_menu_message(game, expect):
    game.wait_screen("MainMenu")
    w = game.wait_widget("NoticePanel/Text")
    if expect not in w["text"]:
        raise E2EFailure("message %r lacks %r" % (w["text"], expect))
    return w["text"]


def run(game):
    data = game.data_dir
    for name, text in CASES + [("a directory", None)]:
        shutil.rmtree(data, ignore_errors=True)
        os.makedirs(data)
        path = os.path.join(data, "GameData.json")
        if text is None:
            os.makedirs(os.path.join(path, "inside"))
        else:
            with open(path, "w") as f:
                f.write(text)
        game.start()
        check_menu_message(game, "已另存为")
        game.assert_log("游戏数据文件已损坏")
        kept = glob.glob(path + ".damaged-*")
        if len(kept) != 1:
            raise E2EFailure("%s: kept files %s" % (name, kept))
        if text is None:
            if not os.path.isdir(os.path.join(kept[0], "inside")):
                raise E2EFailure("the directory was not kept")
        elif open(kept[0]).read() != text:
            raise E2EFailure("%s: the kept file differs" % name)
        fresh = json.load(open(path))
        if fresh["coinCount"] != 0 or fresh["unlockLeaderID"] != [0, 1, 2, 3]:
            raise E2EFailure("%s: new data %s" % (name, fresh))
        if name == "truncated":
            game.shot("damaged_file_message")
        game.click_widget("NoticePanel/OkButton")
        game.wait_no_widget("NoticePanel/Text")
        game.stop()

    # A data folder below a plain file can never be made: the game says so and plays on.
    blocker = os.path.join(game.out_dir, "plain-file")
    with open(blocker, "w") as f:
        f.write("x")
    game.data_dir = os.path.join(blocker, "data")
    game.start(settings=False)
    check_menu_message(game, "无法保存")
    game.assert_log("游戏数据无法保存")
    game.click_widget("ShopButton")
    game.wait_screen("StoreScene")
    game.stop()


main(run)
