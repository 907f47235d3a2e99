"""The unit detail panel: opened from the unit panel's detail button, it shows the unit's
attributes, its badges in their tiers' colours with a tip a press opens and a second press
closes, and what its badges do; its close button takes it away."""
from tianxia_e2e import E2EFailure, main
from match_support import (check_board, click_cell, click_steady, free_neighbour, open_match,
                           screen, summon, units, wait_steady)


def detail(game):
    return screen(game)["panelViews"]["unitDetail"]


def run(game):
    open_match(game, "--players", "human,human", "--seed", "4", "--map", "0")
    home = tuple(units(game, 0)[0]["currentGridPos"])
    cell = free_neighbour(game, home)
    summon(game, 0, "禁卫军", cell)
    click_cell(game, cell)
    click_steady(game, "UnitOperationPanel/DetailButton")
    game.wait(lambda: detail(game)["shown"], 3, "the unit detail panel")
    d = detail(game)
    if (d["name"], d["health"], d["attack"], d["range"], d["move"], d["tab"]) != (
            "禁卫军", "65/65", "26~36", "1", "3", "detail"):
        raise E2EFailure("the detail tab: %s" % d)
    wait_steady(game, "UnitDetailPanel")
    game.shot("unit_detail")

    click_steady(game, "UnitDetailPanel/BadgeTab")
    game.wait(lambda: detail(game)["tab"] == "badge", 2, "the badge tab")
    if detail(game)["badges"] != 2:
        raise E2EFailure("the guards have two badges: %s" % detail(game))
    if game.widget("UnitDetailPanel/BadgeTab")["interactable"]:
        raise E2EFailure("the open tab's button should be unusable")
    click_steady(game, "UnitDetailPanel/Badge/0")
    game.wait(lambda: detail(game)["tip"] == "重甲-银", 2, "the badge tip")
    tip = game.widget("UnitDetailPanel/BadgeTip/Description")
    if not tip or "减少" not in tip.get("text", ""):
        raise E2EFailure("the tip should tell what the badge does: %s" % tip)
    game.shot("badge_tip")
    click_steady(game, "UnitDetailPanel/Badge/0")
    game.wait(lambda: detail(game)["tip"] is None, 2, "the tip to close")

    click_steady(game, "UnitDetailPanel/SkillTab")
    game.wait(lambda: detail(game)["tab"] == "skill", 2, "the skill tab")
    skill = game.widget("UnitDetailPanel/Skill")
    if "重甲" not in skill.get("text", "") or "军团" not in skill.get("text", ""):
        raise E2EFailure("the skill tab lists the badges' effects: %s" % skill)
    game.shot("unit_skills")

    click_steady(game, "UnitDetailPanel/CloseButton")
    game.wait(lambda: not detail(game)["shown"], 2, "the panel to close")
    check_board(game)
    game.stop()


main(run)
