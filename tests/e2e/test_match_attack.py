"""A person's unit attacks an enemy unit next to it: the target is marked, the attack line is
drawn, and after the strike plays out the blow lands: the rules write the attack and the health
lost, the struck unit flashes and shows "HP-{damage}", its health is down by the damage, and it
strikes back. Afterwards the unit's panel offers no occupation or destruction this turn."""
import re

from tianxia_e2e import E2EFailure, main
from match_support import (check_board, click_cell, end_turn, free_neighbour, open_match, screen,
                           summon, unit_at, units)


def view_at(game, cell):
    for v in screen(game)["views"]["units"]:
        if v.get("cell") == list(cell) and not v["dying"]:
            return v
    return None


def run(game):
    open_match(game, "--players", "human,human", "--seed", "4", "--map", "0")
    home = tuple(units(game, 0)[0]["currentGridPos"])
    mine = free_neighbour(game, home)
    summon(game, 0, "重甲步兵", mine)
    foe = free_neighbour(game, mine, exclude=(home,))
    summon(game, 1, "长枪兵", foe)
    # New units wait for their owner's next turn.
    end_turn(game, expect_player=1)
    end_turn(game, expect_player=0)

    click_cell(game, mine)
    game.wait(lambda: [list(foe)] == [c for c in screen(game)["selection"]["attackTargets"]], 3,
              "the enemy to be a target")
    if not view_at(game, foe)["attackMarker"]:
        raise E2EFailure("the target has no attack marker")
    game.shot("attack_target")
    _, before = unit_at(game, foe)
    mark = game.mark()
    click_cell(game, foe)
    game.wait(lambda: (view_at(game, mine) or {}).get("attackLine"), 2, "the attack line")
    game.shot("attack_line")
    line = game.wait_log("玩家0的重甲步兵 攻击了 玩家1的 长枪兵", after=mark)
    lost = game.wait_log(r"玩家1的长枪兵 损失了(\d+)点生命值", after=mark, regex=True)
    damage = int(re.search(r"损失了(\d+)点", lost).group(1))
    game.wait(lambda: "HP-%d" % damage in screen(game)["views"]["popups"], 2, "the damage popup")
    game.shot("damage")
    _, after = unit_at(game, foe)
    if after["currentHP"] != before["currentHP"] - damage:
        raise E2EFailure("health %d -> %d does not match the damage %d"
                         % (before["currentHP"], after["currentHP"], damage))
    if abs(view_at(game, foe)["health"] - after["currentHP"] / after["unitAttr"]["maxHP"]) > 0.01:
        raise E2EFailure("the health bar does not follow")
    if view_at(game, foe)["engagement"] != "战2":
        raise E2EFailure("the struck unit is engaged: %s" % view_at(game, foe)["engagement"])
    game.wait_log("玩家1的长枪兵 反击了 玩家0的重甲步兵", after=mark, timeout=3)

    # The attacker has acted: a quarter brightness, and no occupation or destruction this turn.
    _, attacker = unit_at(game, mine)
    if not attacker["isAttacked"]:
        raise E2EFailure("the attacker should have attacked")
    click_cell(game, mine)
    panel = screen(game)["panelViews"]["unitOperation"]
    if panel.get("occupy") != "unusable" or panel.get("destroy") != "unusable":
        raise E2EFailure("occupy and destroy after an attack: %s" % panel)
    check_board(game)
    game.stop()


main(run)
