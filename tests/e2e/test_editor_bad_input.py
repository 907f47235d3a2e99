"""The map editor with bad input: a map folder holding a broken, a binary and a huge (200 x 200)
file besides a good one; non-numeric, negative and out-of-range numbers in the panel's fields;
the create rules (an id taken, 4 x 12); a folder the map cannot be written to; and leaving with
unsaved changes. Each gets a clear message and nothing is lost."""
import json
import os
import random
import shutil

from tianxia_e2e import E2EFailure, main


def write_map(folder, name, map_id, side, kind=lambda x, y: 0):
    tiles = [{"position": {"x": x, "y": y, "z": 0}, "tileID": kind(x, y)}
             for x in range(-(side // 2), side - side // 2) for y in range(-(side // 2), side - side // 2)]
    with open(os.path.join(folder, name), "w", encoding="utf-8") as f:
        json.dump({"mapId": map_id, "mapName": "地图%d" % map_id, "tiles": tiles}, f, indent=4)


def set_field(game, name, text):
    game.click_widget(name)
    game.key("End")
    game.key(*["BackSpace"] * 4)
    if text.startswith("-"):
        # (xdotool would read "-4" as one of its own options)
        game.key("minus")
        text = text[1:]
    game.type(text)


def field_text(game, name):
    w = game.widget(name)
    return w.get("text", "") if w else None


def expect_tip(game, words):
    def tip():
        t = game.request("state").get("tip") or ""
        return t if words in t else None
    try:
        game.wait(tip, 5, "the tip " + words)
    except E2EFailure:
        raise E2EFailure("the tip says %r, not %r" % (game.request("state").get("tip"), words))


def run(game):
    folder = os.path.join(game.data_dir, "StreamingAssets", "MapsJson")
    os.makedirs(folder, exist_ok=True)
    write_map(folder, "Map3.json", 3, 10)
    write_map(folder, "Map200.json", 200, 200, lambda x, y: 1 if (x * y) % 7 == 0 else 0)
    with open(os.path.join(folder, "broken.json"), "w") as f:
        f.write('{"mapId": 5, "mapName": "半截", "tiles": [{"position": ')
    rng = random.Random(7)
    with open(os.path.join(folder, "binary.json"), "wb") as f:
        f.write(bytes(rng.randrange(256) for _ in range(20000)))
    broken_before = open(os.path.join(folder, "broken.json"), "rb").read()

    game.start("--editor")
    game.wait_screen("MapDraw")
    game.wait_log("已加载地图：2")
    game.assert_log("地图文件 %s 解析失败：" % os.path.join(folder, "broken.json"))
    game.assert_log("地图文件 %s 解析失败：" % os.path.join(folder, "binary.json"))
    game.wait_widget("MapList/Item/1")

    # Bad numbers: a tip says why, the field goes back to the value in use, nothing changes.
    cases = [
        ("CreateMapIdInput", "abc", "新地图的编号必须是整数", "createMapID", 0),
        ("CreateMapIdInput", "-4", "新地图的编号不能为负数", "createMapID", 0),
        ("MapWidthInput", "-3", "地图宽度不能为负数", "mapSize", [10, 10]),
        ("MapWidthInput", "0", "地图宽度至少为 1", "mapSize", [10, 10]),
        ("MapHeightInput", "999", "地图高度最大为 256", "mapSize", [10, 10]),
        ("MapHeightInput", "1.5", "地图高度必须是整数", "mapSize", [10, 10]),
        ("SelectMapIdInput", "x9", "要读取的编号必须是整数", "selectMapID", 0),
    ]
    for name, text, words, key, value in cases:
        set_field(game, name, text)
        expect_tip(game, words)
        if not game.widget(name + "/Invalid"):
            raise E2EFailure("%s with %r is not marked as bad" % (name, text))
        game.key("Return")
        s = game.request("state")
        if s[key] != value:
            raise E2EFailure("%s = %r changed %s to %s" % (name, text, key, s[key]))
        shown = field_text(game, name)
        expected = str(value if not isinstance(value, list) else value[0])
        if shown != expected:
            raise E2EFailure("%s shows %r after a bad value, not %r" % (name, shown, expected))
    game.shot("bad_input_1280x800")

    # The create rules: 4 x 12 is refused, an id already in the folder is refused.
    set_field(game, "MapWidthInput", "4")
    set_field(game, "MapHeightInput", "12")
    game.key("Return")
    mark = game.mark()
    game.key("c")
    game.wait_log("地图大小至少5*5", after=mark)
    set_field(game, "MapWidthInput", "12")
    set_field(game, "CreateMapIdInput", "3")
    game.key("Return")
    mark = game.mark()
    game.click_widget("CreateMapButton")
    game.wait_log("地图已存在", after=mark)
    if game.request("state")["currentMap"] is not None:
        raise E2EFailure("a refused map was made")

    # The huge map opens and can be painted.
    set_field(game, "SelectMapIdInput", "200")
    game.key("Return")
    mark = game.mark()
    game.click_widget("LoadMapButton")
    game.wait_log("已打开地图：地图200", after=mark)
    s = game.request("state")
    if s["currentMap"]["tiles"] != 40000:
        raise E2EFailure("the huge map has %s tiles" % s["currentMap"]["tiles"])
    game.shot("huge_map_1280x800")

    # Open map 3, paint it, and make its folder refuse the write.
    set_field(game, "SelectMapIdInput", "3")
    game.key("Return")
    game.key("v")
    game.wait_log("已打开地图：地图3")
    game.key("b", "5")
    game.click_widget("Palette/2")
    c = game.request("cell", 0, 0)["screen"]
    game.click(c[0], c[1])
    if game.request("state")["currentMap"]["kinds"].get("2") != 25:
        raise E2EFailure("the 5 x 5 brush did not paint 25 mountains")
    map3 = os.path.join(folder, "Map3.json")
    original = open(map3, "rb").read()
    if os.geteuid() != 0:
        os.chmod(folder, 0o555)
    else:
        # Permissions do not stop root: the file's place is taken by a folder instead.
        os.rename(map3, map3 + ".kept")
        os.makedirs(os.path.join(map3, "in-the-way"))
    mark = game.mark()
    game.key("z")
    game.wait_log("地图保存失败：无法写入 " + map3, after=mark)
    expect_tip(game, "地图保存失败")
    s = game.request("state")
    if not s["unsaved"] or s["currentMap"]["kinds"].get("2") != 25:
        raise E2EFailure("a failed save lost the painting or said it was saved: %s" % s)
    if os.geteuid() != 0:
        os.chmod(folder, 0o755)
        if open(map3, "rb").read() != original:
            raise E2EFailure("the old file changed")
    else:
        if open(map3 + ".kept", "rb").read() != original:
            raise E2EFailure("the old file changed")
        shutil.rmtree(map3)
        os.rename(map3 + ".kept", map3)
    game.shot("save_failed_1280x800")

    # Leaving with unsaved changes asks first; cancel stays, "不保存" leaves for the main menu.
    game.key("Escape")
    game.wait_widget("UnsavedDialog")
    game.shot("unsaved_dialog_1280x800")
    game.click_widget("UnsavedDialog/Cancel")
    game.wait_no_widget("UnsavedDialog")
    if not game.alive():
        raise E2EFailure("cancel left the editor")
    game.click_widget("BackButton")
    game.wait_widget("UnsavedDialog")
    game.click_widget("UnsavedDialog/Discard")
    game.wait_screen("MainMenu")
    code = game.stop()
    if code != 0:
        raise E2EFailure("exit code %s" % code)
    if open(map3, "rb").read() != original:
        raise E2EFailure("the discarded painting reached the file")
    if open(os.path.join(folder, "broken.json"), "rb").read() != broken_before:
        raise E2EFailure("the broken file was touched")


main(run)
