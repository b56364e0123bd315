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


def wait_balances(game, expected, what):
    try:
        game.wait_until(what, lambda r: balances(r) == expected, timeout=15)
    except StepFailed:
        raise StepFailed(f"{what}: the menu shows {balances(game.report())}, not {expected}") from None


def lit_stars(report):
    stars = [i for i in report["images"] if i["name"] in ("Star1", "Star2", "Star3")]
    return sum(1 for star in stars if min(star["color"][:3]) > 0.9), len(stars)


def wait_result(game, stars):
    """Waits for the result screen with its "Menu" button and `stars` of its three stars lit."""
    game.wait_button("Menu", timeout=60)
    try:
        game.wait_until(f"{stars} stars", lambda r: lit_stars(r) == (stars, 3), timeout=15)
    except StepFailed:
        raise StepFailed(f"the result screen lights {lit_stars(game.report())} stars, not {stars} of 3") from None


def level_button(game, number):
    """The menu's button of a level: the label is rich text, the number drawn large, then "Level"."""
    report = game.report()
    plain = lambda text: re.sub(r"<[^>]*>", "", text).split()
    labels = [t for t in report["texts"] if t["name"] == "Label" and plain(t["text"])[:1] == [str(number)]]
    for button in report["buttons"]:
        x, y, w, h = button["rect"]
        if button["name"] == "LevelButton" and any(
                x <= t["rect"][0] + t["rect"][2] / 2 <= x + w and y <= t["rect"][1] + t["rect"][3] / 2 <= y + h
                for t in labels):
            return button
    raise StepFailed(f"no level button labelled {number}")


def start_level(game, number):
    button = level_button(game, number)
    check(button["interactable"], f"level {number} is locked")
    x, y, w, h = button["rect"]
    game.click((x + w / 2, y + h / 2))
    game.wait_scene("GameScene", timeout=60)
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
