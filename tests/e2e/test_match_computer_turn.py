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
    # Frames keep coming while the computer player's turn goes on (a frozen window draws none;
    # a sanitizer build on a busy machine draws slowly, but draws).
    first = game.fresh_ui()["frame"]
    game.sleep(0.5)
    second = game.fresh_ui()["frame"]
    if second - first < 5:
        raise E2EFailure("only %d frames in half a second" % (second - first))
    game.shot("computer_turn")
    game.wait(lambda: dump(game)["currentTurnPlayerID"] == 0 and screen(game)["canEndTurn"], 6,
              "the person's turn")
    if dump(game)["round"] != 2:
        raise E2EFailure("the second round should have begun")
    check_board(game)
    game.stop()


main(run)
