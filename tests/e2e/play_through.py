#!/usr/bin/env python3
"""A first start played through in the real window, from outside, as a player would.

usage: play_through.py GAME_EXECUTABLE SOURCE_DIR WORK_DIR

Training on the first start, the menu with its balances, level 1 won with three stars, "Menu"
banking the coins, a gem purchase, quitting and starting again, and the stored record at the end.
Pictures of every step go to WORK_DIR/shots; they are kept after a failure, and after a clean run
too when RN_E2E_KEEP_SHOTS is set.
"""

import json
import os
import re
import shutil
import sys
import time
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from game_window import Game, StepFailed, XServer, fresh_folder  # noqa: E402

# Level 1: from the bottom left, out of the guard's sight, one dash onto the guard.
LEVEL_ONE = [
    {"waitFor": "levelReady"},
    {"place": [-3, -3]},
    {"waitFor": "playerInstalled"},
    {"turnTo": [2, 3]},
    "act",
    {"waitFor": "gameOver"},
]


# The keys of the actions a solution holds.
HELD_KEYS = {"TurnCameraLeft": "a", "TurnCameraRight": "d"}


def check(condition, what):
    if not condition:
        raise StepFailed(what)


def play_steps(game, steps):
    """Plays a solution's steps with the real mouse; waits become watching the screen."""
    for step in steps:
        verb, value = (step, None) if isinstance(step, str) else next(
            (k, v) for k, v in step.items() if k not in ("note", "timeout", "payload"))
        if verb == "waitFor" and value == "levelReady":
            game.wait_scene("GameScene")
            time.sleep(0.5)
        elif verb == "waitFor":
            time.sleep(0.6)
        elif verb == "waitForScene":
            game.wait_scene(value, timeout=step.get("timeout", 15))
        elif verb == "expect":
            pass  # what the game holds inside is checked by the headless replay of the same script
        elif verb == "hold" and value in HELD_KEYS:
            game.key(HELD_KEYS[value], step.get("seconds", 0.5))
        elif verb == "scroll":
            game.wheel(value)
        elif verb == "place":
            game.pointer(game.world_to_screen(value))
            time.sleep(0.15)
            game.click(game.world_to_screen(value))
        elif verb == "turnTo":
            # The ninja turns ever slower as it comes round: three seconds bring it within a degree.
            game.pointer(game.world_to_screen(value))
            game.hold(3, 3.0)
        elif verb == "act":
            game.click_here()
        elif verb == "select":
            game.click_button("Ability" + value)
        elif verb == "wait":
            time.sleep(value)
        elif verb == "click":
            game.click_button(value)
        else:
            raise StepFailed(f"the solution step {json.dumps(step)} has no outside-the-window form yet")


def balances(game):
    """Coins and gems as the menu's counters show them (coins' counter is the left one)."""
    shown = sorted((t for t in game.report()["texts"] if t["name"] == "Balance"), key=lambda t: t["rect"][0])
    check(len(shown) == 2, f"the menu shows {len(shown)} balance counters, not 2")
    return int(shown[0]["text"]), int(shown[1]["text"])


def wait_menu(game):
    game.wait_scene("MenuScene", timeout=20)
    game.wait_button("Quit", timeout=20)
    time.sleep(1.5)  # the counters count up to the balance
    return balances(game)


def lit_stars(game):
    stars = [i for i in game.report()["images"] if i["name"] in ("Star1", "Star2", "Star3")]
    return sum(1 for star in stars if min(star["color"][:3]) > 0.9), len(stars)


def level_button(game, number):
    # The label is rich text: the number drawn large, then "Level".
    plain = lambda text: re.sub(r"<[^>]*>", "", text).split()
    labels = [t for t in game.report()["texts"] if t["name"] == "Label" and plain(t["text"])[:1] == [str(number)]]
    for button in game.report()["buttons"]:
        x, y, w, h = button["rect"]
        if button["name"] == "LevelButton" and any(
                x <= t["rect"][0] + t["rect"][2] / 2 <= x + w and y <= t["rect"][1] + t["rect"][3] / 2 <= y + h
                for t in labels):
            return button
    raise StepFailed(f"no level button labelled {number}")


def main():
    executable, source, work = Path(sys.argv[1]), Path(sys.argv[2]), Path(sys.argv[3])
    data = fresh_folder(work / "data")
    shots = fresh_folder(work / "shots")
    training_solution = source / "data/levels/solutions/training.play.json"
    x_server = XServer()
    game = None
    try:
        game = Game(executable, x_server, data, shots)
        game.wait_scene("GameScene", timeout=30)
        game.screenshot("first-start-training")
        print(f"first start: {' -> '.join(game.scenes_seen)}")

        if training_solution.exists():
            play_steps(game, json.loads(training_solution.read_text())["steps"])
            game.screenshot("training-won")
        else:
            # Starting training already stores the record, so the next start opens the menu.
            print(f"training not played: no solution at {training_solution}; quitting it instead")
            check(game.quit() == 0, "the game did not quit cleanly from training")
            game = Game(executable, x_server, data, shots)

        coins, gems = wait_menu(game)
        game.screenshot("menu-after-training")
        print(f"menu after training: {coins} coins, {gems} gems")

        button = level_button(game, 1)
        x, y, w, h = button["rect"]
        game.click((x + w / 2, y + h / 2))
        play_steps(game, LEVEL_ONE)
        game.wait_button("Menu", timeout=15)
        game.wait_until("three stars", lambda r: lit_stars(game) == (3, 3) or None, timeout=8)
        game.screenshot("level-1-three-stars")

        game.click_button("Menu")
        coins_after, gems_after = wait_menu(game)
        game.screenshot("menu-coins-banked")
        print(f"menu after level 1: {coins_after} coins, {gems_after} gems")
        check(coins_after > coins, f"coins did not grow from {coins} after winning level 1: {coins_after}")

        game.click_button("MoreGems")
        game.click_button("Buy")
        time.sleep(1.5)
        game.screenshot("gems-bought")
        coins_bought, gems_bought = balances(game)
        check((coins_bought, gems_bought) == (coins_after - 50, gems_after + 15),
              f"buying gems turned {coins_after} coins, {gems_after} gems into {coins_bought}, {gems_bought}")

        game.click_button("Quit")
        check(game.quit(timeout=10) == 0, "the game did not quit cleanly")

        game = Game(executable, x_server, data, shots)
        check(wait_menu(game) == (coins_bought, gems_bought), "the balances changed across a restart")
        game.screenshot("second-start-menu")
        game.click_button("Quit")
        game.quit(timeout=10)
        game = None

        record = json.loads(json.loads((data / "settings.json").read_text())["QornSaveData"])
        check(record["coins"] == coins_bought and record["allGems"] == gems_bought,
              f"stored {record['coins']} coins, {record['allGems']} gems, not {coins_bought} and {gems_bought}")
        print(f"stored record: {json.dumps(record)}")
        check(record["tutorial"] is False, "the stored record still offers training")
        check(record["levelInfos"][0]["stars"] == 3, f"stored level 1 stars: {record['levelInfos'][0]}")
        print("play-through: 1 passed, 0 failed")
        if not os.environ.get("RN_E2E_KEEP_SHOTS"):
            shutil.rmtree(shots)
        return 0
    except StepFailed as failure:
        if game:
            game.screenshot("failure")
            (shots / "last-report.json").write_text(json.dumps(game.report(), indent=1))
        print(f"play-through failed: {failure}\npictures in {shots}", file=sys.stderr)
        return 1
    finally:
        if game:
            game.kill()
        x_server.stop()


if __name__ == "__main__":
    sys.exit(main())
