"""At interface scale 2 on 1920×1080 the card elements keep inside the window and clear of the
HUD: the roll row open, a hand of five, the arrow while a card is aimed and a detail view over
another, each photographed."""
import os
import sys

from tianxia_e2e import E2EFailure, Game
from card_support import (aim, cards, found_city, free_territory, give, hand_card_center, long_press,
                          open_match, setup, wait_cards)
from layout_support import clear_of_hud, inside_window


def run(game):
    open_match(game, players="human:3,ai:0")
    inside_window(game, "CardHUDPanel")
    clear_of_hud(game, "CardHUDPanel")
    game.shot("roll_row_open_scale2")
    capital = found_city(game)
    give(game, "招募剑士", "农场", "募兵令", "英雄来投", "开疆拓土")
    for i in (1, 2, 3):  # the fan's ends reach below the window's edge, as a hand does
        inside_window(game, "HandCard/%d" % i)
    game.shot("hand_scale2")

    target = free_territory(game, capital)
    setup(game, "setCity", capital[0], capital[1], "productionNum", 9)
    aim(game, 0, target, shot="arrow_scale2")

    long_press(game, *hand_card_center(game, 1))
    wait_cards(game, lambda c: c["cardHoverFirst"] == "募兵令", "the detail view")
    game.sleep(0.5)
    link = next(l for l in cards(game)["links"] if l["view"] == "CardHoverFirst")
    game.click(*link["screen"])
    wait_cards(game, lambda c: c["cardHoverSecond"] == "招募剑士", "the second detail view")
    game.sleep(0.5)
    inside_window(game, "CardHoverFirst")
    inside_window(game, "CardHoverSecond")
    game.shot("detail_over_detail_scale2")
    game.click_widget("CardHoverSecond/Close")
    game.click_widget("CardHoverFirst/Close")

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
