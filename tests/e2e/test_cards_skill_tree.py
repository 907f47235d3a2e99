"""The HUD's skill-tree button opens the tree of the player whose turn it is (凯撒's): a node whose
condition is not unlocked, or that costs more than the person holds, is refused with the panel's
line and nothing is spent; a node that may be bought is unlocked by a click (its price paid, its
lasting effect in the HUD's row, its lines brightened); a second click says it is unlocked."""
from tianxia_e2e import E2EFailure, main
from card_support import cards, me, open_match, setup, wait_cards
from hud_support import state


def tree(game):
    return cards(game)["skillTree"]


def node(game, node_id):
    return next(n for n in tree(game)["nodes"] if n["nodeID"] == node_id)


def run(game):
    open_match(game)
    game.click_widget("SkillTreeButton")
    wait_cards(game, lambda c: c["skillTree"]["shown"], "the skill tree")
    game.sleep(0.6)
    game.shot("skill_tree_凯撒")
    if tree(game)["playerID"] != 0 or tree(game)["markerAnchor"] != 1 or len(tree(game)["nodes"]) != 10:
        raise E2EFailure("the tree shown: %s" % tree(game))

    # 军团 needs 罗马公民 first; 罗马公民 costs 4.
    money = me(game)["moneyNum"]
    mark = game.mark()
    game.click_widget("SkillNode/2")
    game.wait_log("技能节点：军团不可解锁", after=mark)
    setup(game, "setMoney", 3)
    game.wait(lambda: not node(game, 0)["canUnlock"], 3, "the node to be too dear")
    mark = game.mark()
    game.click_widget("SkillNode/0")
    game.wait_log("技能节点：罗马公民不可解锁", after=mark)
    if me(game)["moneyNum"] != 3 or me(game)["unlockedSkillIDs"]:
        raise E2EFailure("a refused node was paid for or unlocked")

    setup(game, "setMoney", money)
    game.wait(lambda: node(game, 0)["canUnlock"], 3, "the node to be buyable")
    mark = game.mark()
    game.click_widget("SkillNode/0")
    game.wait_log("解锁技能节点：罗马公民", after=mark)
    if me(game)["moneyNum"] != money - 4 or me(game)["unlockedSkillIDs"] != [0]:
        raise E2EFailure("after the purchase: money %d from %d, unlocked %s"
                         % (me(game)["moneyNum"], money, me(game)["unlockedSkillIDs"]))
    if not node(game, 0)["unlocked"]:
        raise E2EFailure("the panel does not show the node unlocked")
    buffs = [b["effectName"] for b in state(game)["screen"]["hud"]["buffs"]]
    if "罗马公民" not in buffs:
        raise E2EFailure("the node's lasting effect is not in the HUD's row: %s" % buffs)
    game.sleep(0.2)
    game.shot("skill_tree_unlocked")
    mark = game.mark()
    game.click_widget("SkillNode/0")
    game.wait_log("技能节点已解锁，不可重复解锁。", after=mark)
    if me(game)["moneyNum"] != money - 4:
        raise E2EFailure("the second click charged again")
    game.click_widget("SkillTreePanel/Close")
    wait_cards(game, lambda c: not c["skillTree"]["shown"], "the tree to close")
    if game.stop() != 0:
        raise E2EFailure("the game did not exit cleanly")


main(run)
