"""The HUD's panels on the tightest screen: 1280×800 at interface scale 2 (640×400 units)."""
from hud_layout import run_layout
from tianxia_e2e import main


def run(game):
    run_layout(game, "1280x800_scale2", 2.0)


main(run, size=(1280, 800))
