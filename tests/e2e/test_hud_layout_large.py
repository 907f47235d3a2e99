"""The HUD's panels at 1920×1080 and interface scale 1."""
from hud_layout import run_layout
from tianxia_e2e import main


def run(game):
    run_layout(game, "1920x1080_scale1", 1.0)


main(run, size=(1920, 1080))
