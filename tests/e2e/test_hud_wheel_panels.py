"""The wheel over a panel scrolls the panel and leaves the map alone: over the instructions the
text moves and the camera's zoom stays; over the unit list and the influence log the zoom stays
too. Over the open board the same wheel zooms, so the check is not an idle wheel. At interface
scale 2, where the panels hold the least."""
from hud_support import click_when_still, start_match, state, wait_hud
from tianxia_e2e import E2EFailure, main


def zoom(game):
    return state(game)["screen"]["camera"]["zoom"]


def wheel_leaves_zoom(game, panel, clicks):
    w = game.wait_still(panel)
    before = zoom(game)
    game.wheel(*w["center"], clicks=clicks)
    game.sync(2)
    after = zoom(game)
    if abs(after - before) > 1e-4:
        raise E2EFailure("the wheel over %s zoomed the map from %s to %s" % (panel, before, after))


def run(game):
    game.ui_scale = 2.0
    start_match(game, "human:1,ai:0")
    wait_hud(game, lambda h: h["turnBanner"] is None, "the banner to go", timeout=8)
    before = zoom(game)
    game.wheel(640, 470, clicks=-2)
    game.wait(lambda: abs(zoom(game) - before) > 1e-3, 5, "the wheel over the board to zoom")

    game.click_widget("HelpButton")
    click_when_still(game, "Instructions/Topic/3")  # the longest topic, taller than its view
    game.wait_still("InstructionsPanel")
    text = game.widget("Instructions/Text")
    top = text["rect"][1]
    wheel_leaves_zoom(game, "InstructionsPanel", -3)
    moved = game.widget("Instructions/Text")
    if not moved or moved["rect"][1] >= top - 1:
        raise E2EFailure("the instructions did not scroll: the text stands at %s, was %s"
                         % (moved and moved["rect"][1], top))
    wheel_leaves_zoom(game, "InstructionsPanel", 3)
    click_when_still(game, "Instructions/CloseButton")
    wait_hud(game, lambda h: "InstructionsPanel" not in h["openPanels"], "the instructions to close")

    game.click_widget("UnitListButton")
    wait_hud(game, lambda h: "UnitList" in h["openPanels"], "the unit list")
    wheel_leaves_zoom(game, "UnitList", -2)
    game.click_widget("UnitListButton")
    wait_hud(game, lambda h: "UnitList" not in h["openPanels"], "the unit list to close")

    game.click_widget("InfluenceLogButton")
    click_when_still(game, "InfluenceLog/LogButton")
    wheel_leaves_zoom(game, "InfluenceLogPanel", -2)
    wheel_leaves_zoom(game, "InfluenceLogPanel", 2)
    game.stop()


main(run)
