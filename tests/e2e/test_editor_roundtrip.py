"""The map editor from start to saved file and back: a 12 x 12 map is made through the panel,
painted with the 3 x 3 brush in two strokes, the second stroke is undone, the map is saved;
space and a drag pan the board, the wheel zooms; after a restart the map is opened with V and
shows the kinds of the file, which holds exactly the painted kinds."""
import json
import os

from tianxia_e2e import E2EFailure, main


def set_field(game, name, text):
    game.click_widget(name)
    game.key("End")
    game.key(*["BackSpace"] * 4)
    game.type(text)
    game.key("Return")


def state(game):
    return game.request("state")


def kinds_of(tiles):
    out = {}
    for t in tiles:
        out[str(t["tileID"])] = out.get(str(t["tileID"]), 0) + 1
    return out


def run(game):
    game.start("--editor")
    game.wait_screen("MapDraw")
    game.wait_log("创建文件夹：")

    set_field(game, "CreateMapIdInput", "12")
    set_field(game, "MapWidthInput", "12")
    set_field(game, "MapHeightInput", "12")
    s = state(game)
    if s["createMapID"] != 12 or s["mapSize"] != [12, 12]:
        raise E2EFailure("the panel did not set the id and size: %s" % s)
    mark = game.mark()
    game.key("c")
    game.wait_log("已创建地图 Map12，大小：(12, 12)", after=mark)
    game.assert_log("已保存地图：", after=mark)
    game.shot("created_1280x800")

    # The brush: open it, 3 x 3, water; one stroke across the middle.
    mark = game.mark()
    game.key("b")
    game.wait_log("打开笔刷", after=mark)
    game.click_widget("BrushSize/3")
    game.click_widget("Palette/1")
    a = game.request("cell", -2, 0)["screen"]
    b = game.request("cell", 2, 0)["screen"]
    game.drag(a, b, steps=8, seconds=0.3)
    s = state(game)
    water = s["currentMap"]["kinds"].get("1", 0)
    # x from -3 to 3 and y from -1 to 1: 21 cells.
    if water != 21:
        raise E2EFailure("the first stroke painted %d water cells, not 21: %s" % (water, s))
    # A second stroke of mountains, then undo it.
    game.click_widget("Palette/2")
    c = game.request("cell", -3, -4)["screen"]
    game.click(c[0], c[1])
    s = state(game)
    if s["currentMap"]["kinds"].get("2", 0) != 9 or s["undo"] != 2:
        raise E2EFailure("the second stroke did not paint 9 mountains: %s" % s)
    game.key("ctrl+z")
    s = state(game)
    if s["currentMap"]["kinds"].get("2", 0) != 0 or s["undo"] != 1 or s["redo"] != 1:
        raise E2EFailure("undo did not take the second stroke back: %s" % s)
    if s["currentMap"]["kinds"].get("1", 0) != 21 or s["currentMap"]["tiles"] != 144:
        raise E2EFailure("undo changed more than the second stroke: %s" % s)
    if not s["unsaved"]:
        raise E2EFailure("the painted map does not say it has unsaved changes")

    # Space and a drag pan (without painting); without space the drag paints nothing new.
    before = game.request("cell", 0, 0)["screen"]
    game.key_down("space")
    game.drag((before[0], before[1]), (before[0] + 120, before[1] + 60), steps=8, seconds=0.3)
    game.key_up("space")
    after = game.request("cell", 0, 0)["screen"]
    if abs(after[0] - before[0] - 120) > 12 or abs(after[1] - before[1] - 60) > 12:
        raise E2EFailure("space + drag did not pan the board: %s -> %s" % (before, after))
    if state(game)["undo"] != 1:
        raise E2EFailure("the pan painted")
    zoom = state(game)["camera"]["zoom"]
    game.wheel(after[0], after[1], 3)
    game.sleep(0.2)
    if not state(game)["camera"]["zoom"] < zoom:
        raise E2EFailure("the wheel did not zoom in")
    game.shot("painted_1280x800")

    mark = game.mark()
    game.key("z")
    line = game.wait_log("已保存地图：", after=mark)
    path = line.split("已保存地图：", 1)[1].strip()
    if not path.endswith("StreamingAssets/MapsJson/Map12.json"):
        raise E2EFailure("saved to %s" % path)
    if state(game)["unsaved"]:
        raise E2EFailure("the saved map still says it has unsaved changes")
    if game.stop() != 0:
        raise E2EFailure("the editor did not quit cleanly")

    with open(os.path.join(game.data_dir, "StreamingAssets", "MapsJson", "Map12.json"),
              encoding="utf-8") as f:
        text = f.read()
    saved = json.loads(text)
    if list(saved.keys()) != ["mapId", "mapName", "tiles"] or "\n    " not in text:
        raise E2EFailure("the file is not the indented map format")
    kinds = kinds_of(saved["tiles"])
    if kinds != {"0": 123, "1": 21}:
        raise E2EFailure("the file holds the kinds %s" % kinds)
    water_cells = {(t["position"]["x"], t["position"]["y"]) for t in saved["tiles"] if t["tileID"] == 1}
    expected = {(x, y) for x in range(-3, 4) for y in range(-1, 2)}
    if water_cells != expected:
        raise E2EFailure("water on the wrong cells: %s" % sorted(water_cells ^ expected))

    # After a restart: V opens the map with the selected id as the file holds it.
    game.start("--editor")
    game.wait_screen("MapDraw")
    game.wait_log("已加载地图：1")
    set_field(game, "SelectMapIdInput", "12")
    mark = game.mark()
    game.key("v")
    game.wait_log("已打开地图：Map12", after=mark)
    s = state(game)
    if s["currentMap"]["kinds"] != kinds or s["unsaved"]:
        raise E2EFailure("the opened map is not the saved one: %s" % s)
    if not game.request("cell", 3, 1)["hasTile"] or game.request("tile", 3, 1)["tileID"] != 1:
        raise E2EFailure("the opened map does not show the water")
    game.shot("reopened_1280x800")
    if game.stop() != 0:
        raise E2EFailure("the editor did not quit cleanly")


main(run)
