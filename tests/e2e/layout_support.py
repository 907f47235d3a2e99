"""Checks of the card elements' layout on screen: inside the window and clear of the HUD."""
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
