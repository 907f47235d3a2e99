"""Every HUD panel at one window size and interface scale: each state is opened, photographed
and checked for pieces that leave the window or overlap where they must not."""
from hud_support import click_when_still, end_turn, score_with_debug_key, start_match, wait_hud
from tianxia_e2e import E2EFailure

# Pieces that must lie wholly inside the window whenever they are shown.
INSIDE = ["TopBar", "RoundPlate", "PanelButtons", "EndTurnButton", "LeaderHeads", "BuffRow",
          "CityList", "UnitList", "InfluenceLogPanel", "InstructionsPanel", "Function/Frame",
          "TurnBanner", "MatchEndPanel", "MatchEnd/BackButton", "InfluenceLog/CloseButton",
          "Instructions/CloseButton"]
# Pieces of the HUD that must never cover one another.
APART = ["TopBar", "PanelButtons", "EndTurnButton", "LeaderHead/0", "LeaderHead/1", "LeaderHead/2"]
# The card shop across the top middle: the HUD's pieces beside it keep off its cards and buttons.
BESIDE_SHOP = ["LeaderHeads", "RoundPlate", "PanelButtons", "BuffRow"]


def rects(game):
    u = game.fresh_ui()
    return u, {w["name"]: w for w in u["widgets"]}


def check(game, state_name):
    u, by = rects(game)
    width, height = u["window"]
    for name in INSIDE:
        w = by.get(name)
        if not w or w.get("alpha", 1) < 0.99:
            continue
        x, y, ww, hh = w["rect"]
        if x < -1 or y < -1 or x + ww > width + 1 or y + hh > height + 1:
            raise E2EFailure("%s: %s leaves the %dx%d window: %s" % (state_name, name, width, height, w["rect"]))
    shown = [by[n] for n in APART if n in by]
    for i, a in enumerate(shown):
        for b in shown[i + 1:]:
            ax, ay, aw, ah = a["rect"]
            bx, by_, bw, bh = b["rect"]
            # The round plate hangs over the band on a wide screen: the band is the only one
            # others may touch at its edge.
            if ax + aw <= bx + 1 or bx + bw <= ax + 1 or ay + ah <= by_ + 1 or by_ + bh <= ay + 1:
                continue
            raise E2EFailure("%s: %s overlaps %s" % (state_name, a["name"], b["name"]))
    shop = by.get("CardHUDPanel")
    if shop and shop.get("alpha", 1) >= 0.99:
        sx, sy, sw, sh = shop["rect"]
        for name in BESIDE_SHOP:
            w = by.get(name)
            if not w:
                continue
            x, y, ww, hh = w["rect"]
            if x < sx + sw - 1 and sx < x + ww - 1 and y < sy + sh - 1 and sy < y + hh - 1:
                raise E2EFailure("%s: %s %s overlaps the card shop %s" % (state_name, name, w["rect"], shop["rect"]))


def shoot(game, tag, state_name):
    check(game, state_name)
    game.shot("%s_%s" % (state_name, tag))


def run_layout(game, tag, scale):
    game.ui_scale = scale
    start_match(game, "human:1,ai:0,ai:2", "--victory", "100")
    wait_hud(game, lambda h: h["turnBanner"] is None, "the banner to go", timeout=8)
    shoot(game, tag, "hud")
    game.click_widget("UnitListButton")
    wait_hud(game, lambda h: "UnitList" in h["openPanels"], "the unit list")
    shoot(game, tag, "unit_list")
    game.click_widget("UnitListButton")
    game.click_widget("InfluenceLogButton")
    click_when_still(game, "InfluenceLog/RankingButton")
    shoot(game, tag, "influence_ranking")
    click_when_still(game, "InfluenceLog/LogButton")
    shoot(game, tag, "influence_log")
    click_when_still(game, "InfluenceLog/CloseButton")
    game.click_widget("HelpButton")
    click_when_still(game, "Instructions/Topic/3")
    shoot(game, tag, "instructions")
    click_when_still(game, "Instructions/CloseButton")
    wait_hud(game, lambda h: "InstructionsPanel" not in h["openPanels"], "the instructions to close")
    game.click_widget("FunctionButton")
    click_when_still(game, "Function/BackMenuButton")
    shoot(game, tag, "function_confirm")
    click_when_still(game, "Function/CancelButton")
    click_when_still(game, "Function/CloseButton")
    end_turn(game)
    wait_hud(game, lambda h: h["turnBanner"] == "AI玩家：1 行动中......", "the computer's banner")
    shoot(game, tag, "banner_ai")
    # The person stays on screen during the computer's turn: the debug key scores for them.
    score_with_debug_key(game, 96)
    game.key("s")
    game.wait_log("生成结算")
    game.wait(lambda: (game.widget("MatchEndPanel") or {}).get("alpha", 0) > 0.99, 5, "the end panel")
    shoot(game, tag, "match_end")
    game.stop()
