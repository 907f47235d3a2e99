"""A map made in the editor plays: from the main menu into the editor, a 12 x 12 map named and
painted with a lake, saved; back in the main menu, the match configuration lists it after the
shipped maps with the player's mark, and a match starts on it with its cells and its water. A
user map too small for the players' pioneers gets a tip in the configuration."""
import json
import os

from tianxia_e2e import E2EFailure, main


def set_field(game, name, text):
    game.click_widget(name)
    game.key("End")
    game.key(*["BackSpace"] * 6)
    game.type(text)
    game.key("Return")


def config(game):
    return game.request("state")["config"]


def choose_map(game, text):
    maps = config(game)["maps"]
    if text not in maps:
        raise E2EFailure("the configuration does not list %r: %s" % (text, maps))
    game.click_widget("MapDropdown")
    game.click_widget("item%d" % maps.index(text))
    return maps.index(text)


def run(game):
    folder = os.path.join(game.data_dir, "StreamingAssets", "MapsJson")
    os.makedirs(folder)
    with open(os.path.join(folder, "Map43.json"), "w", encoding="utf-8") as f:
        json.dump({"mapId": 43, "mapName": "孤岩", "tiles": [
            {"position": {"x": x, "y": 0, "z": 0}, "tileID": k} for x, k in [(0, 0), (1, 0), (2, 2), (3, 1)]]}, f)

    game.start()
    game.wait_screen("MainMenu")
    game.click_widget("MapEditorButton")
    game.wait_screen("MapDraw")
    game.wait_log("已加载地图：1")

    set_field(game, "CreateMapIdInput", "12")
    set_field(game, "MapWidthInput", "12")
    set_field(game, "MapHeightInput", "12")
    mark = game.mark()
    game.key("c")
    game.wait_log("已创建地图 Map12，大小：(12, 12)", after=mark)
    game.click_widget("MapNameInput")
    game.key("End")
    game.key(*["BackSpace"] * 6)
    game.type("Lake Map")
    game.key("Return")
    game.key("b", "3")
    game.click_widget("Palette/1")
    c = game.request("cell", 0, 0)["screen"]
    game.click(c[0], c[1])
    s = game.request("state")
    if s["currentMap"]["mapName"] != "Lake Map" or s["currentMap"]["kinds"].get("1") != 9:
        raise E2EFailure("the map was not named and painted: %s" % s["currentMap"])
    mark = game.mark()
    game.key("z")
    game.wait_log("已保存地图：", after=mark)
    game.click_widget("BackButton")
    game.wait_screen("MainMenu")
    game.wait_log("已加载玩家地图：2")

    game.click_widget("LocalGameButton")
    game.click_widget("CustomGameButton")
    game.wait_screen("MatchConfigScene")
    game.sleep(0.7)  # the panel slides in
    maps = config(game)["maps"]
    if maps.index("Lake Map [自制]") < 4 or maps.index("孤岩 [自制]") < 4:
        raise E2EFailure("the player's maps do not follow the shipped ones: %s" % maps)

    # The crowded map gets the tip once a third player joins.
    choose_map(game, "孤岩 [自制]")
    game.click_widget("AddPlayerButton")
    tip = game.wait(lambda: (lambda t: t if "可出生" in t else None)(config(game)["tip"]["text"]), 5,
                    "the tip about the crowded map")
    if tip != "这张地图只有 2 格可出生，不够 3 名玩家":
        raise E2EFailure("the tip says %r" % tip)
    game.shot("config_crowded_map_1280x800")
    game.click_widget("PlayerRow/2/DeleteButton")

    choose_map(game, "Lake Map [自制]")
    c = config(game)
    if c["mapId"] != 12 or c["mapName"] != "Lake Map":
        raise E2EFailure("the chosen map is %s" % c)
    game.shot("config_user_map_1280x800")
    mark = game.mark()
    game.click_widget("StartGameButton")
    game.wait_screen("MatchScene")
    game.wait_log("出生在位置", after=mark)
    dump = game.wait(lambda: (game.request("state") or {}).get("dump"), 10, "the match state")
    cells = dump["cells"]
    water = sorted((c["position"][0], c["position"][1]) for c in cells if c["territoryType"] == "水")
    if len(cells) != 144 or water != sorted((x, y) for x in (-1, 0, 1) for y in (-1, 0, 1)):
        raise E2EFailure("the match is not on the user map: %d cells, water on %s" % (len(cells), water))
    game.shot("match_on_user_map_1280x800")
    if game.stop() != 0:
        raise E2EFailure("the game did not quit cleanly")


main(run)
