"""Two people alternate on one screen: each turn the HUD shows the person whose turn began —
their banner, their money and growth, their head drawn larger with the control mark — and the
other person's turn hands the screen back, with each person's own hand of cards."""
from card_support import cards, setup
from hud_support import end_turn, player, start_match, state, wait_hud
from tianxia_e2e import E2EFailure, main


def hand_shows(game, person, names):
    """The hand on screen holds exactly the person's cards (by name, in order)."""
    def shown():
        c = cards(game)["hand"]["cards"]
        return [x["cardName"] for x in c] == names
    game.wait(shown, 5, "player %d's hand %s" % (person, names))
    held = [c["cardName"] for c in player(state(game), person)["handCards"]]
    if held != names:
        raise E2EFailure("player %d holds %s, the screen shows %s" % (person, held, names))


def check_person_on_screen(game, person):
    h = wait_hud(game, lambda h: h["controlPlayerID"] == person and h["turnBanner"] is not None,
                 "player %d on screen" % person)
    s = state(game)
    me = player(s, person)
    if h["turnBanner"] != "玩家：%d 行动" % person:
        raise E2EFailure("banner %r" % h["turnBanner"])
    if h["money"] != str(me["moneyNum"]) or h["moneySpeed"] != "%+d /回合" % me["moneySpeed"]:
        raise E2EFailure("player %d's money shows %s %s, holds %s" % (person, h["money"], h["moneySpeed"], me["moneyNum"]))
    for head in h["leaderHeads"]:
        mine = head["playerID"] == person
        if head["control"] != mine or abs(head["scale"] - (1.2 if mine else 1.0)) > 1e-3 or head["acting"] != mine:
            raise E2EFailure("leader head %s for player %d on screen" % (head, person))
    if not h["endTurnEnabled"]:
        raise E2EFailure("the person cannot end the turn")
    return s


def run(game):
    start_match(game, "human:1,human:3", "--victory", "130")
    check_person_on_screen(game, 0)
    setup(game, "giveCard", "农场")
    setup(game, "giveCard", "募兵令")
    hand_shows(game, 0, ["农场", "募兵令"])
    game.shot("hotseat_player0")
    # Player 0 spends nothing; player 1's money differs by the leader's start and growth.
    end_turn(game)
    s = check_person_on_screen(game, 1)
    if s["dump"]["currentTurnPlayerID"] != 1:
        raise E2EFailure("the turn did not pass")
    hand_shows(game, 1, [])
    setup(game, "giveCard", "英雄来投")
    hand_shows(game, 1, ["英雄来投"])
    game.shot("hotseat_player1")
    end_turn(game)
    s = check_person_on_screen(game, 0)
    if s["dump"]["round"] != 2:
        raise E2EFailure("round %s after both turns" % s["dump"]["round"])
    hand_shows(game, 0, ["农场", "募兵令"])
    h = s["screen"]["hud"]
    if not h["round"].startswith("<size= 30><b>当前回合:2</b></size>"):
        raise E2EFailure("round line %r" % h["round"])
    game.stop()


main(run)
