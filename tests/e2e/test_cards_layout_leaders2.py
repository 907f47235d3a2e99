"""At 1920×1080 the card elements stay inside the window and clear of the HUD, and the skill tree
panel shows the tree of the player whose turn it is: two people in turn (成吉思汗, 朱元璋), each
tree photographed (凯撒, 刘邦 and 曹操 in the other layout tests)."""
from tianxia_e2e import E2EFailure, main
from card_support import cards, open_match, wait_cards
from hud_support import state
from layout_support import clear_of_hud, inside_window

LEADERS = {0: "凯撒", 1: "刘邦", 2: "成吉思汗", 4: "朱元璋"}
ORDER = [2, 4]


def run(game):
    open_match(game, players="human:2,human:4")
    inside_window(game, "CardHUDPanel")
    clear_of_hud(game, "CardHUDPanel")
    for turn, leader in enumerate(ORDER):
        if turn:
            game.click_widget("EndTurnButton")
            game.wait(lambda: state(game)["dump"]["currentTurnPlayerID"] == turn, 5, "player %d's turn" % turn)
            game.wait(lambda: state(game)["screen"]["hud"]["turnBanner"] is None, 5, "the banner to go")
        game.click_widget("SkillTreeButton")
        c = wait_cards(game, lambda c: c["skillTree"]["shown"] and c["skillTree"]["playerID"] == turn,
                       "%s's tree" % LEADERS[leader])
        if state(game)["dump"]["players"][turn]["leaderID"] != leader:
            raise E2EFailure("player %d leads with %s" % (turn, state(game)["dump"]["players"][turn]["leaderID"]))
        game.sleep(0.6)
        inside_window(game, "SkillTreePanel")
        for n in c["skillTree"]["nodes"]:
            inside_window(game, "SkillNode/%d" % n["nodeID"])
        game.shot("skill_tree_%s_1920" % LEADERS[leader])
        game.click_widget("SkillTreePanel/Close2")
        wait_cards(game, lambda c: not c["skillTree"]["shown"], "the tree to close")
    if game.stop() != 0:
        raise E2EFailure("the game did not exit cleanly")


main(run, size=(1920, 1080))
