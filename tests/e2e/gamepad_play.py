#!/usr/bin/env python3
"""Level 1 played with the gamepad's bindings in the real window, from outside.

usage: gamepad_play.py GAME_EXECUTABLE SOURCE_DIR WORK_DIR

No kernel input device can be made here (no uinput), so the pad is the game's test-only
--virtual-gamepad: an SDL virtual game controller fed from a FIFO, whose presses reach the game as SDL
controller events. The run starts from a record that has finished training. In the menu the triggers
scroll the level list (their only binding: the pad has no zoom); the menu has no pad path to its
buttons, so level 1 is clicked. In the level every action is the pad's: the shoulders turn the camera,
start pauses and resumes, the north button drops the ninja and dashes, the d-pad aims. The drop spot is pointed at with the
mouse (moved, never clicked), as no pad control moves the placement pointer. Skipped (exit code 77)
only when SDL cannot make a virtual controller at all.
"""

import math
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from game_window import PlayRun, Skipped, StepFailed, check, stored_record  # noqa: E402
from screens import (balances, level_button, pause_and_resume, screen_span, start_level, wait_menu,  # noqa: E402
                     wait_result)
from virtual_pad import VirtualPad  # noqa: E402

DROP_SPOT = [0, -3]
GUARD = [2, 3]
DEGREES_PER_FRAME = 2.0  # the d-pad turns the ninja a fixed step each frame
FACING_DEGREES = 1.1  # within reach on that grid of steps, whatever the start


def start_with_pad(run, pad, source):
    try:
        return run.start_game("--save-file", source / "tests/e2e/after_training.save.json",
                              "--virtual-gamepad", pad.path)
    except StepFailed:
        if run.game and "SDL cannot make a virtual game controller" in run.game.log():
            raise Skipped(run.game.log().strip().splitlines()[-1]) from None
        raise


def camera_after(game, action):
    """The segment from the drop spot to the guard on screen once action() has moved the camera."""
    action()
    game.wait_camera_steady()
    return screen_span(game, game.report(), DROP_SPOT, GUARD)


def aim_with_dpad(game, pad, target):
    for _ in range(60):
        game.wait_frames(3)
        off = game.degrees_off(target, game.next_report())
        if abs(off) <= FACING_DEGREES:
            return off
        pad.press("dpright" if off > 0 else "dpleft", max(1, round(abs(off) / DEGREES_PER_FRAME)))
    raise StepFailed(f"the d-pad did not bring the ninja to face {target}: {off:.1f} degrees off")


def play(run):
    source = Path(sys.argv[2])
    pad = VirtualPad(run.shots.parent / "gamepad.fifo")
    try:
        play_with(run, pad, source)
    finally:
        pad.close()


def play_with(run, pad, source):
    run.step("pad-connected")
    game = start_with_pad(run, pad, source)
    pad.game = game
    # The game's log names the pad once SDL has announced it and the game opened it as a controller.
    game.wait_until("the game opening the virtual gamepad",
                    lambda r: "gamepad connected: Ricochet Ninja virtual gamepad" in game.log())
    pad.send("jump now")  # not a command: the game names it and plays on
    game.wait_until("the bad line named", lambda r: "virtual gamepad: ignored 'jump now'" in game.log())

    run.step("menu-triggers-scroll")
    coins, gems = wait_menu(game)
    first = level_button(game, 1)["rect"]
    pad.pull("righttrigger", 20)
    raised = game.wait_steady("the level list", lambda r: level_button(game, 1)["rect"])
    check(raised[1] > first[1] + 5, f"the right trigger did not raise the level list: level 1 at {first}, then {raised}")
    run.done()
    pad.pull("lefttrigger", 20)
    lowered = game.wait_steady("the level list", lambda r: level_button(game, 1)["rect"])
    check(lowered[1] < raised[1] - 5, f"the left trigger did not lower the level list: level 1 at {raised}, then {lowered}")

    run.step("level-1-started")
    start_level(game, 1)  # clicked: the menu's buttons have no pad path
    run.done()

    run.step("shoulders-turn-the-camera")
    before = camera_after(game, lambda: None)
    turned = camera_after(game, lambda: pad.hold("rightshoulder", 0.4))
    check(abs(turned[1] - before[1]) > 5, f"the right shoulder left the field's direction on screen at {before[1]:.0f}")
    back = camera_after(game, lambda: pad.hold("leftshoulder", 0.4))
    check(abs(back[1] - before[1]) < abs(turned[1] - before[1]), "the left shoulder did not turn the camera back")
    run.done()

    run.step("start-pauses")
    pause_and_resume(run, game, lambda: pad.press("start"))

    run.step("north-button-drops-the-ninja")
    game.wait_camera_steady()
    game.pointer(game.world_to_screen(DROP_SPOT))
    pad.press("y")
    where = game.wait_ninja_still()
    check(math.dist((where[0], where[2]), DROP_SPOT) < 0.5, f"the ninja landed at {where}, not on {DROP_SPOT}")
    run.done()

    run.step("dpad-aims")
    off = aim_with_dpad(game, pad, GUARD)
    print(f"aimed {off:+.1f} degrees off the guard")
    run.done()

    run.step("north-button-dashes-three-stars")
    pad.press("y")
    rewards = wait_result(game, 3)
    run.done()

    run.step("menu-coins-banked")
    game.click_button("Menu")
    banked = (coins + rewards[0], gems + rewards[1])
    check(wait_menu(game) == banked, f"the menu shows {balances(game.report())} after level 1 with the pad, not {banked}")
    game.click_button("Quit")
    check(game.wait_exit() == 0, "the game did not quit cleanly")
    _, record = stored_record(run.data)
    check(record["levelInfos"][0]["stars"] == 3, f"stored level 1 stars: {record['levelInfos'][0]}")
    check((record["coins"], record["allGems"]) == banked,
          f"stored {record['coins']} coins, {record['allGems']} gems; the menu showed {banked}")


if __name__ == "__main__":
    sys.exit(PlayRun(Path(sys.argv[1]), Path(sys.argv[3])).run(play))
