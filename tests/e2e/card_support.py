"""What the card tests share: a match with a person (凯撒) against a computer player, the card
elements' state (under "cards" in the screen's state), set-up requests that give the person
cards, money and city stock, and the gestures of a person's hand: a tap, a long press, a drag."""
from tianxia_e2e import E2EFailure
from hud_support import cell_pixel, click_when_still, found_city_with_pioneer, player, start_match, state


def open_match(game, players="human:0,ai:1", seed=7):
    start_match(game, players, seed=seed)
    # The turn banner goes after two seconds; the roll row is dealt by then.
    wait_cards(game, lambda c: len(c["rollRow"]["cards"]) == 4, "the roll row")
    game.wait(lambda: state(game)["screen"]["hud"]["turnBanner"] is None, 5, "the banner to go")


def cards(game):
    return state(game)["screen"]["cards"]


def wait_cards(game, predicate, what, timeout=10):
    def ready():
        c = cards(game)
        return c if predicate(c) else None
    return game.wait(ready, timeout, what)


def me(game):
    return player(state(game), 0)


def hand_names(game):
    return [c["cardName"] for c in me(game)["handCards"]]


def setup(game, *args):
    reply = game.request(*args)
    if not reply.get("ok"):
        raise E2EFailure("set-up request %s refused: %s" % (args, reply))


def give(game, *names):
    """Puts the cards into the person's hand and waits for the hand to fan out."""
    for n in names:
        setup(game, "giveCard", n)
    count = len(me(game)["handCards"])
    wait_cards(game, lambda c: len(c["hand"]["cards"]) == count, "the hand of %d" % count)
    hand_still(game)


def hand_still(game):
    """Waits until the hand's cards stand at their places in the fan."""
    def still():
        c = cards(game)["hand"]["cards"]
        if all(abs(x["layout"][0] - x["target"][0]) < 1e-5 and abs(x["layout"][1] - x["target"][1]) < 1e-5
               for x in c if x["target"]):
            return c
        return None
    return game.wait(still, 5, "the hand to settle")


def hand_card_center(game, index):
    return cards(game)["hand"]["cards"][index]["screen"]


def long_press(game, x, y, seconds=0.8):
    game.press(x, y)
    game.sleep(seconds)
    game.release()


def drag(game, start, end, steps=14, seconds=0.5):
    game.drag(start, end, steps=steps, seconds=seconds)


def found_city(game):
    """The person's pioneer founds the capital; returns its cell."""
    return tuple(found_city_with_pioneer(game))


def city_of(game, cell):
    for c in me(game)["cities"]:
        if c["currentV3Int"] == list(cell):
            return c
    return None


def neighbour_cells(cell):
    x, y = cell
    return [(x + dx, y + dy) for dx in (-1, 0, 1) for dy in (-1, 0, 1) if dx or dy]


def free_territory(game, city_cell, exclude=()):
    """A cell of the city's territory where a unit may be summoned: passable, no city, no unit."""
    s = state(game)
    city = next(c for c in player(s, 0)["cities"] if c["currentV3Int"] == list(city_cell))
    cells = {tuple(c["position"]): c for c in s["dump"]["cells"]}
    for t in city["territorys"]:
        c = cells.get(tuple(t))
        if (c and not c["city"] and not c["unit"] and c["territoryType"] not in ("山脉", "水")
                and tuple(t) not in exclude):
            return tuple(t)
    raise E2EFailure("no free cell around the city at %s" % (city_cell,))


def unit_on(game, cell):
    for p in state(game)["dump"]["players"]:
        for u in p["units"]:
            if u["currentGridPos"] == list(cell):
                return u
    return None


def aim(game, index, cell, shot=None):
    """Presses the hand card, aims the arrow at the cell (a photograph on the way when asked)
    and lets go there; returns the screen's state seen while aiming."""
    start = hand_card_center(game, index)
    end = cell_pixel(game, cell)
    game.press(*start)
    steps = 10
    for i in range(1, steps + 1):
        game.move(start[0] + (end[0] - start[0]) * i / steps, start[1] + (end[1] - start[1]) * i / steps)

    def aimed():
        s = state(game)["screen"]
        c = s["cards"]
        if not any(h["aiming"] for h in c["hand"]["cards"]) or not c.get("arrowNodes"):
            return None
        head = c["arrowNodes"][-1]
        return s if abs(head[0] - end[0]) < 3 and abs(head[1] - end[1]) < 3 else None
    # A loaded machine may take a few frames to catch up with the pointer; a card that cannot be
    # aimed now (a computer player's turn) is simply let go.
    try:
        seen = game.wait(aimed, 3, "the arrow to reach %s" % (cell,))
    except E2EFailure:
        seen = state(game)["screen"]
    if shot:
        game.shot(shot)
    game.release()
    return seen
