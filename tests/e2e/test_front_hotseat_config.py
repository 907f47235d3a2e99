"""A hot-seat match set up by hand: main menu → local game → hot seat → configuration. Two rows
are added and one computer player becomes a person; a taken leader and a locked one are refused
with their tips and the row is put back; a victory influence of 99 and an empty one are refused
and 150 is taken (typed with the keyboard); the match screen then holds exactly those players,
leaders and victory influence."""
from hud_support import wait_hud
from tianxia_e2e import E2EFailure, main


def config(game):
    return game.request("state")["config"]


def wait_tip(game, text):
    w = game.wait(lambda: (lambda t: t if t and t.get("text") == text else None)(
        game.widget("TextTip/Text")), 5, "the tip " + text)
    return w


def choose(game, row, entry):
    game.click_widget("PlayerRow/%d/Dropdown" % row)
    game.click_widget("item%d" % entry)


def run(game):
    game.start()
    game.wait_screen("MainMenu")
    if game.widget("HotSeatGameButton") is not None:
        raise E2EFailure("the hot-seat button shows before the local game is opened")
    game.click_widget("LocalGameButton")
    game.click_widget("HotSeatGameButton")
    game.wait_screen("MatchConfigScene")
    game.wait_log("已创建并初始化玩家 1 的下拉列表")
    game.sleep(0.7)  # the panel slides in

    c = config(game)
    if c["gameModeText"] != "当前模式：热座游戏" or len(c["rows"]) != 2:
        raise E2EFailure("unexpected start: %s" % c)
    if not c["rows"][0]["aiLocked"] or c["rows"][0]["aiToggle"] or not c["rows"][1]["aiToggle"]:
        raise E2EFailure("row 0 must be a fixed person, row 1 a computer: %s" % c["rows"])

    # Two more rows, and the second player becomes a person.
    game.click_widget("AddPlayerButton")
    game.click_widget("AddPlayerButton")
    game.wait_log("已创建并初始化玩家 3 的下拉列表")
    mark = game.mark()
    game.click_widget("PlayerRow/1/AIToggle")
    game.wait_log("AI切换:False", after=mark)
    game.shot("config_four_rows")

    # 凯撒 for player 0; then the same for player 1 is refused and the row keeps the lot.
    choose(game, 0, 1)
    game.wait_log("玩家 1 选择了领袖: 凯撒")
    choose(game, 1, 1)
    wait_tip(game, "!!! 领袖 [凯撒] 已被选择 !!!")
    game.shot("config_taken_tip")
    # 朱元璋 is locked: refused, the row is back on the lot.
    choose(game, 2, 5)
    wait_tip(game, "!!! 未解锁的领袖 [朱元璋] !!!")
    choose(game, 2, 2)
    game.wait_log("玩家 3 选择了领袖: 刘邦")
    c = config(game)
    if [r["dropdownValue"] for r in c["rows"]] != [1, 0, 2, 0]:
        raise E2EFailure("rows not put back: %s" % [r["dropdownValue"] for r in c["rows"]])
    if c["rows"][1]["options"][1] != "凯撒 [已选择]" or c["rows"][1]["options"][5] != "朱元璋 [未解锁]":
        raise E2EFailure("marks missing: %s" % c["rows"][1]["options"])

    # The victory influence, typed.
    game.click_widget("VictoryInfluenceInput")
    game.type("99")
    game.click_widget("VictoryInfluenceButton")
    wait_tip(game, "!!! 胜利所需影响力不能小于100 !!!")
    game.click_widget("VictoryInfluenceInput")
    game.key("BackSpace", "BackSpace")
    game.click_widget("VictoryInfluenceButton")
    wait_tip(game, "!!! 请输入有效的整数 !!!")
    if config(game)["victoryInfluence"] != 130:
        raise E2EFailure("a refused influence was stored")
    game.click_widget("VictoryInfluenceInput")
    game.type("150")
    game.wait(lambda: config(game)["victoryInfluenceInput"] == "150", 5, "150 in the field")
    game.key("Return")
    game.wait(lambda: (game.widget("CurrentVictoryInfluence") or {}).get("text") == "当前胜利所需影响力为：150",
              5, "the influence of 150")
    game.shot("config_ready")

    # The menu music went on from the menu into the configuration without starting again.
    if game.count_log("播放音乐：Audio/BGM/BGM_0") != 1:
        raise E2EFailure("the menu music started %d times" % game.count_log("播放音乐：Audio/BGM/BGM_0"))
    mark = game.mark()
    game.click_widget("StartGameButton")
    game.wait_log("开始游戏！", after=mark)
    game.wait_screen("MatchScene", timeout=20)
    game.wait_log("出生在位置", after=mark, timeout=20)
    # The HUD shows one leader head per configured player.
    wait_hud(game, lambda h: [x["playerID"] for x in h["leaderHeads"]] == [0, 1, 2, 3], "four leader heads")
    state = game.request("state")
    players = state["dump"]["players"]
    if [p["isAI"] for p in players] != [False, False, True, True]:
        raise E2EFailure("players: %s" % [p["isAI"] for p in players])
    leaders = [p["leaderID"] for p in players]
    if leaders[0] != 0 or leaders[2] != 1 or len(set(leaders)) != 4:
        raise E2EFailure("leaders: %s" % leaders)
    game.assert_log("玩家0使用配置领袖", after=mark)
    game.assert_log("玩家1随机分配领袖", after=mark)
    game.assert_log("播放音乐：Audio/BGM/BGM_1", after=mark)
    if state["screen"]["victoryInfluence"] != 150:
        raise E2EFailure("victory influence on the match screen: %s" % state["screen"]["victoryInfluence"])
    game.shot("match_started")
    code = game.stop()
    if code != 0:
        raise E2EFailure("exit code %s" % code)


main(run)
