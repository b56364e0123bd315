"""What the menu, the level and the result screen show, read from the game's interface reports."""

import math
import re

from game_window import StepFailed, check


def balances(report):
    """Coins and gems as the menu's counters show them (coins' counter is the left one); None if absent."""
    shown = sorted((t for t in report["texts"] if t["name"] == "Balance"), key=lambda t: t["rect"][0])
    if len(shown) != 2 or not all(t["text"].isdigit() for t in shown):
        return None
    return int(shown[0]["text"]), int(shown[1]["text"])


def wait_menu(game):
    """Waits for the menu to be usable and its counters to settle; returns (coins, gems)."""
    game.wait_scene("MenuScene", timeout=60)
    game.wait_button("Quit", timeout=60)
    return game.wait_steady("the menu's balance counters", balances)


def wait_shows(game, what, value_of, expected, timeout=15):
    """Waits until value_of(report) is `expected`; the failure names what the screen showed instead."""
    try:
        game.wait_until(what, lambda r: value_of(r) == expected, timeout)
    except StepFailed:
        raise StepFailed(f"{what}: the screen shows {value_of(game.report())!r}, not {expected!r}") from None


def wait_balances(game, expected, what):
    wait_shows(game, what, balances, expected)


def lit_stars(report, within=None):
    """Lit and all of the stars shown, or of those whose middle lies in the rectangle `within`."""
    stars = [i for i in report["images"] if i["name"] in ("Star1", "Star2", "Star3")]
    if within is not None:
        stars = [star for star in stars if inside(middle(star["rect"]), within)]
    return sum(1 for star in stars if min(star["color"][:3]) > 0.9), len(stars)


def middle(rect):
    x, y, w, h = rect
    return x + w / 2, y + h / 2


def inside(point, rect):
    x, y, w, h = rect
    return x <= point[0] <= x + w and y <= point[1] <= y + h


def shown_text(report, name):
    return next((t["text"] for t in report["texts"] if t["name"] == name), None)


def wait_result(game, stars=None, reason="Mission success!"):
    """Waits for the result screen with its "Menu" button, `reason` as its title and `stars` of its three
    stars lit (unless None); returns the (coins, gems) it awards."""
    game.wait_button("Menu", timeout=60)
    wait_shows(game, "the result screen's title", lambda r: shown_text(r, "Reason"), reason)
    if stars is not None:
        wait_shows(game, "the result screen's lit and shown stars", lit_stars, (stars, 3))

    def rewards(report):
        shown = shown_text(report, "CoinsForRound"), shown_text(report, "GemsForRound")
        return all(value and value.isdigit() for value in shown) and tuple(map(int, shown))
    # Read once settled: what the menu must bank.
    return game.wait_steady("the result screen's rewards", lambda r: rewards(r) or None)


def level_button(game, number):
    """The menu's button of a level: the label is rich text, the number drawn large, then "Level"."""
    report = game.report()
    plain = lambda text: re.sub(r"<[^>]*>", "", text).split()
    labels = [t for t in report["texts"] if t["name"] == "Label" and plain(t["text"])[:1] == [str(number)]]
    for button in report["buttons"]:
        if button["name"] == "LevelButton" and any(inside(middle(t["rect"]), button["rect"]) for t in labels):
            return button
    raise StepFailed(f"no level button labelled {number}")


def level_stars(game, number):
    """Lit stars on a level's button in the menu, and how many it shows."""
    return lit_stars(game.report(), within=level_button(game, number)["rect"])


def start_level(game, number):
    button = level_button(game, number)
    check(button["interactable"], f"level {number} is locked")
    x, y, w, h = button["rect"]
    game.click((x + w / 2, y + h / 2))
    game.wait_scene("GameScene", timeout=60)
    # The level's number and name, with its hint below, stay up until the ninja is placed.
    def number_shown(report):
        heading = shown_text(report, "Combo") or ""
        return heading.split("\n")[0].split(":")[0]
    wait_shows(game, "the level's number", number_shown, f"Level {number}")
    game.wait_camera_steady()


def screen_span(game, report, start, end):
    """Length (pixels) and direction (degrees) on screen of the segment between two field points."""
    (x0, y0), (x1, y1) = game.world_to_screen(start, report), game.world_to_screen(end, report)
    return math.hypot(x1 - x0, y1 - y0), math.degrees(math.atan2(y1 - y0, x1 - x0))


def pause_and_resume(run, game, toggle):
    """toggle() shows the pause screen and stops game time; toggle() again takes both back."""
    toggle()
    game.wait_button("Resume")
    paused_at = game.next_report()["time"]
    game.wait_frames(10)
    check(game.next_report()["time"] == paused_at, "game time ran on under the pause screen")
    run.done()
    toggle()
    game.wait_until("the pause screen gone", lambda r: not game.has_button("Resume"))
    game.wait_until("game time running again", lambda r: r["time"] > paused_at)
