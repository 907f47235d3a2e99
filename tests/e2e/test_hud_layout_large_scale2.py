"""The HUD's panels at 1920×1080 and interface scale 2 (960×540 units)."""
from hud_layout import run_layout
from tianxia_e2e import main


def run(game):
    run_layout(game, "1920x1080_scale2", 2.0)


main(run, size=(1920, 1080))
