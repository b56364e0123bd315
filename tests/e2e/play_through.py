#!/usr/bin/env python3
"""A first start played through in the real window, from outside, with the mouse, keys and wheel.

usage: play_through.py GAME_EXECUTABLE SOURCE_DIR WORK_DIR

Training on the first start, the menu with its balances, level 1 won with three stars (the wheel,
the camera keys, Escape and M tried on the way), "Menu" banking the coins, a gem purchase, quitting
and starting again, and the stored record at the end. Pictures of every step go to WORK_DIR/shots.
"""

import json
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from game_window import PlayRun, StepFailed, check, stored_record  # noqa: E402
from screens import (balances, level_button, level_stars, pause_and_resume, screen_span, shown_text,  # noqa: E402
                     start_level, wait_balances, wait_menu, wait_result, wait_shows)

# Level 1: from the bottom left, out of the guard's sight, one dash onto the guard.
LEVEL_ONE = [
    {"waitFor": "levelReady"},
    {"place": [-3, -3]},
    {"waitFor": "playerInstalled"},
    {"turnTo": [2, 3]},
    "act",
    {"waitFor": "gameOver"},
]
GUARD = [2, 3]
TRAINING_TASK = "Defeat all enemies on the level!"

# The keys of the actions a solution holds.
HELD_KEYS = {"TurnCameraLeft": "a", "TurnCameraRight": "d"}
FACING_DEGREES = 0.5


def turn_to(game, target):
    """Holds the right button over a field point until the ninja faces it."""
    game.wait_camera_steady()
    game.pointer(game.world_to_screen(target))
    def facing(report):
        off = game.degrees_off(target, report)
        return off is not None and abs(off) <= FACING_DEGREES
    game.hold_mouse_until(3, facing, f"the ninja facing {target}")


def play_steps(game, steps):
    """Plays a solution's steps with the real mouse and keys; its waits become watching the screen."""
    for step in steps:
        verb, value = (step, None) if isinstance(step, str) else next(
            (k, v) for k, v in step.items() if k not in ("note", "timeout", "payload", "seconds"))
        if verb == "waitFor" and value == "levelReady":
            game.wait_scene("GameScene")
            game.wait_camera_steady()
        elif verb == "waitFor" and value == "playerInstalled":
            game.wait_ninja_still()
        elif verb == "waitFor" and value != "gameOver":
            game.wait_ninja_still()  # a prompt, a guard down: after the dash that brought it
        elif verb in ("waitFor", "expect"):
            pass  # the game over is the result screen's to show; "expect" is the headless replay's
        elif verb == "waitForScene":
            game.wait_scene(value, timeout=60)
        elif verb == "hold" and value in HELD_KEYS:
            game.hold_key(HELD_KEYS[value], step.get("seconds", 0.5))
            game.wait_camera_steady()
        elif verb == "scroll":
            game.wheel(value)
            game.wait_camera_steady()
        elif verb == "place":
            game.wait_camera_steady()
            game.click(game.world_to_screen(value))
        elif verb == "turnTo":
            turn_to(game, value)
        elif verb == "pointerWorld":
            game.pointer(game.world_to_screen(value))
        elif verb == "act":
            game.click_here()
        elif verb == "select":
            game.click_button("Ability" + value)
        elif verb == "wait":
            game.wait_game(value)
        elif verb == "click":
            game.click_button(value)
        else:
            raise StepFailed(f"the solution step {json.dumps(step)} has no outside-the-window form yet")


def field_span(game):
    """The segment from the field's bottom left to the guard as the screen shows it now."""
    game.wait_camera_steady()
    return screen_span(game, game.report(), [-3, -3], GUARD)


def try_the_camera_and_pause(run, game):
    """The wheel zooms, the keys turn the camera, Escape stops and restarts time."""
    run.step("wheel-zooms")
    before = field_span(game)
    game.pointer(game.world_to_screen([0, 0]))
    game.wheel(3)
    zoomed = field_span(game)
    check(zoomed[0] > before[0] * 1.05,
          f"three wheel notches up did not zoom in: the field {before[0]:.0f} px on screen, then {zoomed[0]:.0f}")
    game.wheel(-3)
    back = field_span(game)
    check(abs(back[0] / before[0] - 1) < 0.02, f"the wheel back did not zoom back: {before[0]:.0f} px, then {back[0]:.0f}")
    run.done()

    run.step("keys-turn-the-camera")
    game.hold_key("d", 0.4)
    turned = field_span(game)
    check(abs(turned[1] - before[1]) > 5, f"holding D left the field's direction on screen at {before[1]:.0f} degrees")
    game.hold_key("a", 0.4)
    game.wait_camera_steady()
    run.done()

    run.step("escape-pauses")
    pause_and_resume(run, game, lambda: game.press_key("Escape"))

    run.step("m-mutes")
    game.press_key("m")  # seen in the stored settings at the end


def split_at(steps, last):
    """The steps before `last`, and `last` with those after it."""
    at = steps.index(last)
    return steps[:at], steps[at:]


def check_open_levels(game, opened):
    """Levels 1..opened can be started and the one after is locked."""
    for number in range(1, opened + 2):
        check(level_button(game, number)["interactable"] == (number <= opened),
              f"level {number} is {'locked' if number <= opened else 'open'}; {opened} should be open")


def play(run):
    source = Path(sys.argv[2])
    training = json.loads((source / "data/levels/solutions/training.play.json").read_text())
    to_result, after_result = split_at(training["steps"], {"click": "Menu"})

    run.step("first-start-training")
    game = run.start_game()
    game.wait_scene("GameScene", timeout=90)
    check("MenuScene" in game.scenes_seen, f"the first start went {game.scenes_seen}, not through the menu")
    wait_shows(game, "the training's task", lambda r: shown_text(r, "Combo"), TRAINING_TASK)
    run.done()

    run.step("training-won")
    play_steps(game, to_result)
    training_rewards = wait_result(game)
    print(f"training rewards: {training_rewards}")
    run.done()
    play_steps(game, after_result)

    run.step("menu-after-training")
    coins, gems = wait_menu(game)
    print(f"menu after training: {coins} coins, {gems} gems")
    check((coins, gems) == training_rewards,
          f"the menu shows {coins} coins, {gems} gems after the training awarded {training_rewards}")
    check_open_levels(game, 1)
    run.done()

    run.step("level-1-started")
    start_level(game, 1)
    try_the_camera_and_pause(run, game)
    run.step("level-1-three-stars")
    play_steps(game, LEVEL_ONE)
    coins_won, gems_won = wait_result(game, 3)
    check(coins_won > 0, "level 1 won with three stars awarded no coins")
    run.done()

    run.step("menu-coins-banked")
    game.click_button("Menu")
    banked = (coins + coins_won, gems + gems_won)
    check(wait_menu(game) == banked, f"the menu shows {balances(game.report())} after level 1, not {banked}")
    check(level_stars(game, 1) == (3, 3), f"level 1's button lights {level_stars(game, 1)} stars, not 3 of 3")
    run.done()

    run.step("gems-bought")
    game.click_button("MoreGems")
    game.click_button("Buy")
    bought = (banked[0] - 50, banked[1] + 15)
    wait_balances(game, bought, "buying 15 gems for 50 coins")
    run.done()

    run.step("quit")
    game.click_button("Quit")
    check(game.wait_exit() == 0, "the game did not quit cleanly")

    run.step("second-start-menu")
    game = run.start_game()
    check(wait_menu(game) == bought, f"the balances changed across a restart: {balances(game.report())}, not {bought}")
    check(level_stars(game, 1) == (3, 3), f"after a restart level 1 lights {level_stars(game, 1)} stars, not 3 of 3")
    check_open_levels(game, 2)
    run.done()
    game.click_button("Quit")
    check(game.wait_exit() == 0, "the game did not quit cleanly the second time")

    run.step("stored-record")
    settings, record = stored_record(run.data)
    print(f"stored record: {json.dumps(record)}")
    check((record["coins"], record["allGems"]) == bought,
          f"stored {record['coins']} coins, {record['allGems']} gems, not {bought}")
    check(record["tutorial"] is False, "the stored record still offers training")
    stars = [(info["level"], info["stars"]) for info in record["levelInfos"]]
    check(stars == [(0, 3), (1, 0)], f"stored levels and stars {stars}, not level 1 with 3 and level 2 open")
    check(record["currentLevel"] == 1, f"the stored record's current level is {record['currentLevel']}, not 1")
    check(str(settings.get("SoundMute")).lower() in ("true", "1"), f"M did not store the mute: {settings.get('SoundMute')}")


if __name__ == "__main__":
    sys.exit(PlayRun(Path(sys.argv[1]), Path(sys.argv[3])).run(play))
