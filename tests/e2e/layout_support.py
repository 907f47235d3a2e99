"""Checks of the card elements' layout on screen: inside the window and clear of the HUD."""
from card_support import open_match, wait_cards
from hud_support import state
from tianxia_e2e import E2EFailure


def rect_of(game, name):
    w = game.widget(name)
    return w["rect"] if w else None


def overlaps(a, b):
    return a[0] < b[0] + b[2] and b[0] < a[0] + a[2] and a[1] < b[1] + b[3] and b[1] < a[1] + a[3]


def inside_window(game, name):
    r = rect_of(game, name)
    if r is None:
        raise E2EFailure("%s is not on screen" % name)
    w, h = game.ui()["window"]
    if r[0] < -1 or r[1] < -1 or r[0] + r[2] > w + 1 or r[1] + r[3] > h + 1:
        raise E2EFailure("%s %s leaves the %dx%d window" % (name, r, w, h))


def clear_of_hud(game, name):
    r = rect_of(game, name)
    for hud in ("LeaderHeads", "BuffRow", "PanelButtons", "RoundPlate", "TopBar"):
        other = rect_of(game, hud)
        if other and overlaps(r, other):
            raise E2EFailure("%s %s overlaps the HUD's %s %s" % (name, r, hud, other))


LEADERS = {0: "凯撒", 1: "刘邦", 2: "成吉思汗", 3: "曹操", 4: "朱元璋"}


def photograph_trees(game, order):
    """Two or more people in turn, leading with the leaders of `order`: at 1920×1080 the card
    elements stay inside the window and clear of the HUD, and on each person's turn the skill tree
    panel shows that person's tree, every node inside the window, photographed."""
    open_match(game, players=",".join("human:%d" % leader for leader in order))
    inside_window(game, "CardHUDPanel")
    clear_of_hud(game, "CardHUDPanel")
    for turn, leader in enumerate(order):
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
