"""A computer player's turn is watched: the person's end-turn control is not usable while it
acts, its banner shows, frames keep coming (the window never freezes), and after its pause the
turn comes back to the person."""
from tianxia_e2e import E2EFailure, main
from match_support import check_board, dump, open_match, screen


def run(game):
    open_match(game, "--players", "human,ai", "--seed", "7", "--map", "1")
    mark = game.mark()
    game.click_widget("EndTurnButton")
    game.wait(lambda: dump(game)["currentTurnPlayerID"] == 1, 5, "the computer player's turn")
    game.wait_log("AI行为树执行完毕", after=mark)
    s = screen(game)
    if s["canEndTurn"]:
        raise E2EFailure("the end-turn control is usable during a computer player's turn")
    if not s["banner"].startswith("AI玩家：1 行动中"):
        raise E2EFailure("the computer player's banner: %r" % s["banner"])
    button = game.widget("EndTurnButton")
    if button["interactable"]:
        raise E2EFailure("the end-turn button should be disabled")
    # Frames keep coming while the computer player's turn goes on: the window is never frozen
    # for the turn. Its pause lasts two seconds of game time, and a frame adds at most a tenth
    # of a second to it however slowly the machine runs, so the turn spans twenty frames or
    # more; each sample below is a frame of its own, taken while the computer player still acts.
    seen = []
    for _ in range(3):
        u = game.fresh_ui()
        if u.get("currentTurnPlayerID") != 1:
            raise E2EFailure("the computer player's turn ended after only %d frames were seen: %s"
                             % (len(seen), seen))
        seen.append(u["frame"])
    if seen != sorted(set(seen)):
        raise E2EFailure("the frames did not advance during the computer player's turn: %s" % seen)
    game.shot("computer_turn")
    game.wait(lambda: dump(game)["currentTurnPlayerID"] == 0 and screen(game)["canEndTurn"], 15,
              "the person's turn")
    if dump(game)["round"] != 2:
        raise E2EFailure("the second round should have begun")
    check_board(game)
    game.stop()


main(run)
