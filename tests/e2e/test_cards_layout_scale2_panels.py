"""At interface scale 2 on 1920×1080 the card panels keep inside the window: the resident pool,
曹操's skill tree and the folded roll row, each photographed."""
import os
import sys

from tianxia_e2e import E2EFailure, Game
from card_support import open_match, setup, wait_cards
from layout_support import inside_window


def run(game):
    open_match(game, players="human:3,ai:0")
    setup(game, "giveResidentCard", "招募剑士")
    setup(game, "giveResidentCard", "招募重骑兵")
    game.click_widget("ResidentCardsButton")
    wait_cards(game, lambda c: c["residentPool"]["shown"], "the resident pool")
    game.sleep(0.5)
    inside_window(game, "ResidentCardPoolPanel")
    game.shot("resident_pool_scale2")
    game.click_widget("ResidentCardPoolPanel/Close")
    wait_cards(game, lambda c: not c["residentPool"]["shown"], "the pool to close")

    game.click_widget("SkillTreeButton")
    wait_cards(game, lambda c: c["skillTree"]["shown"], "the skill tree")
    game.sleep(0.6)
    inside_window(game, "SkillTreePanel")
    game.shot("skill_tree_曹操_scale2")
    game.click_widget("SkillTreePanel/Close")
    wait_cards(game, lambda c: not c["skillTree"]["shown"], "the tree to close")

    game.click_widget("PackUpAndDownButton")
    game.sleep(0.7)
    inside_window(game, "PackUpAndDownButton")
    game.shot("roll_row_folded_scale2")
    if game.stop() != 0:
        raise E2EFailure("the game did not exit cleanly")


if __name__ == "__main__":
    import argparse
    import shutil
    p = argparse.ArgumentParser()
    p.add_argument("--binary", required=True)
    p.add_argument("--out", required=True)
    p.add_argument("--assets", default=None)
    a = p.parse_args()
    if os.path.isdir(a.out):
        shutil.rmtree(a.out)
    os.makedirs(a.out)
    game = Game(a.binary, a.out, size=(1920, 1080), ui_scale=2.0, assets_dir=a.assets,
                timeout_scale=float(os.environ.get("TIANXIA_E2E_TIMEOUT_SCALE", "1")))
    try:
        run(game)
    except Exception as e:  # noqa: BLE001 — reported with the log tail, as main() does
        print("E2E FAILED: %s: %s" % (type(e).__name__, e))
        print("\n".join(game.log()[-40:]))
        try:
            if game.alive():
                game.shot("failure")
        except Exception:  # noqa: BLE001
            pass
        game.close()
        sys.exit(1)
    game.close()
    print("E2E passed (folder %s)" % a.out)
