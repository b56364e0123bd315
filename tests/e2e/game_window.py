"""The real game in a window on a private X display, driven from outside like a player would.

Xvfb is started on a display it picks itself, the game with --print-ui so the harness knows where its
buttons are, how the main camera sees the world, where the ninja stands and how far game time has run,
and xdotool moves, clicks and presses. Waits watch those reports rather than the clock, and held
buttons are held for game time, so a loaded machine (slow frames) plays the same game. Every step is
photographed; the pictures go to the artefact folder.
"""

import json
import math
import os
import shutil
import signal
import subprocess
import sys
import threading
import time
from pathlib import Path

WINDOW_TITLE = "Ricochet Ninja"
# Start-up on a loaded machine with software OpenGL can take many seconds.
WINDOW_TIMEOUT = 90


class StepFailed(AssertionError):
    pass


class Skipped(Exception):
    """What the test needs cannot exist on this machine; CTest counts exit code 77 as skipped."""

    exit_code = 77


def check(condition, what):
    if not condition:
        raise StepFailed(what)


class XServer:
    def __init__(self, width=1280, height=720):
        # Xvfb picks a free display and writes its number once it accepts clients: no race with the
        # other tests starting servers at the same time. Without -noreset the server resets whenever its
        # last client leaves, and a client connecting meanwhile (the game while xdotool looks for its
        # window) is refused.
        read_end, write_end = os.pipe()
        self.process = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0", f"{width}x{height}x24", "-nolisten", "tcp",
             "-noreset"],
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, pass_fds=(write_end,))
        os.close(write_end)
        with os.fdopen(read_end) as announced:
            number = announced.readline().strip()
        if not number.isdigit():
            self.stop()
            raise StepFailed("Xvfb did not start (is it installed?)")
        self.display = f":{number}"

    def stop(self):
        if self.process.poll() is None:
            self.process.terminate()
            try:
                self.process.wait(5)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()


class Game:
    """One run of the game executable, with the latest interface report it printed."""

    def __init__(self, executable, x_server, data_dir, artefacts, extra_arguments=()):
        self.x_server = x_server
        # X11 only: where SDL cannot reach the display it would otherwise draw offscreen, unseen.
        self.env = dict(os.environ, DISPLAY=x_server.display, SDL_VIDEODRIVER="x11", SDL_AUDIODRIVER="dummy",
                        ALSOFT_DRIVERS="null")
        self.env.pop("WAYLAND_DISPLAY", None)
        self.stderr_path = Path(artefacts) / f"game-{time.monotonic_ns()}.stderr.txt"
        self.stderr_file = open(self.stderr_path, "w")
        self.process = subprocess.Popen(
            [str(executable), "--data-dir", str(data_dir), "--print-ui", *map(str, extra_arguments)],
            stdout=subprocess.PIPE, stderr=self.stderr_file, env=self.env, text=True)
        self._report = None
        self._reports = 0
        self._arrived = 0.0  # monotonic time the latest report came
        self._speed = 1.0  # game seconds per wall second, as the last reports show
        self._frame_rate = 30.0
        self.scenes_seen = []
        self._lock = threading.Lock()
        self._reader = threading.Thread(target=self._read_reports, daemon=True)
        self._reader.start()
        self.window = None

    def log(self):
        """What the game wrote to stderr so far: its log lines."""
        self.stderr_file.flush()
        return self.stderr_path.read_text(errors="replace")

    def _read_reports(self):
        for line in self.process.stdout:
            line = line.strip()
            if not line.startswith("{"):
                continue
            try:
                report = json.loads(line)
            except json.JSONDecodeError:
                continue
            if "viewProjection" not in report:
                continue
            now = time.monotonic()
            with self._lock:
                previous, since = self._report, now - self._arrived
                if previous is not None and since > 0:
                    self._speed = min(max((report["time"] - previous["time"]) / since, 0.0), 1.0)
                    frames = report["frame"] - previous["frame"]
                    if frames > 0:
                        self._frame_rate = frames / since
                self._report, self._arrived = report, now
                self._reports += 1
                if not self.scenes_seen or self.scenes_seen[-1] != report["scene"]:
                    self.scenes_seen.append(report["scene"])

    def report(self):
        with self._lock:
            return self._report

    def game_time(self):
        """The game's scaled time now, estimated from the latest report and how fast time has run since."""
        with self._lock:
            if self._report is None:
                return 0.0
            return self._report["time"] + (time.monotonic() - self._arrived) * self._speed

    def frame_now(self):
        with self._lock:
            if self._report is None:
                return 0
            return self._report["frame"] + (time.monotonic() - self._arrived) * self._frame_rate

    def xdotool(self, *arguments):
        result = subprocess.run(["xdotool", *map(str, arguments)], env=self.env, capture_output=True,
                                text=True, timeout=30)
        if result.returncode != 0:
            raise StepFailed(f"xdotool {' '.join(map(str, arguments))}: {result.stderr.strip()}")
        return result.stdout

    def wait_window(self):
        deadline = time.monotonic() + WINDOW_TIMEOUT
        while time.monotonic() < deadline:
            if self.process.poll() is not None:
                last_lines = " | ".join(self.log().strip().splitlines()[-3:])
                raise StepFailed(f"the game exited with {self.process.returncode} before showing a window: {last_lines}")
            result = subprocess.run(["xdotool", "search", "--name", WINDOW_TITLE], env=self.env,
                                    capture_output=True, text=True)
            if result.returncode == 0 and result.stdout.split():
                self.window = result.stdout.split()[0]
                return self.window
            time.sleep(0.1)
        raise StepFailed(f"no window titled {WINDOW_TITLE} appeared within {WINDOW_TIMEOUT} s")

    def geometry(self):
        values = dict(line.split("=", 1) for line in self.xdotool("getwindowgeometry", "--shell",
                                                                  self.window).split())
        return int(values["X"]), int(values["Y"]), int(values["WIDTH"]), int(values["HEIGHT"])

    # --- waiting on what the screen shows ------------------------------------------------

    def wait_until(self, what, predicate, timeout=30):
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            if self.process.poll() is not None:
                raise StepFailed(f"the game exited with {self.process.returncode} while waiting for {what}")
            report = self.report()
            if report is not None:
                found = predicate(report)
                if found:
                    return found
            time.sleep(0.05)
        raise StepFailed(f"{what}: not seen within {timeout} s; last report: {json.dumps(self.report())[:2000]}")

    def next_report(self, timeout=30):
        """The first report printed after this call."""
        with self._lock:
            seen = self._reports
        self.wait_until("a new interface report", lambda r: self._reports > seen, timeout)
        return self.report()

    def wait_game(self, seconds, what="game time to pass"):
        """Waits until the game's own clock has run `seconds` (it stands still while paused)."""
        until = self.game_time() + seconds
        deadline = time.monotonic() + 20 + 30 * seconds
        while self.game_time() < until:
            if time.monotonic() > deadline or self.process.poll() is not None:
                raise StepFailed(f"{what}: {seconds} s of game time did not pass")
            time.sleep(0.01)

    def wait_frames(self, frames):
        until = self.frame_now() + frames
        deadline = time.monotonic() + 20 + frames
        while self.frame_now() < until and time.monotonic() < deadline:
            time.sleep(0.005)

    def wait_scene(self, name, timeout=30):
        return self.wait_until(f"scene {name}", lambda r: r["scene"] == name and r, timeout)

    def wait_button(self, name, timeout=30):
        def usable(report):
            for button in report["buttons"]:
                if button["name"] == name and button["interactable"] and not button["covered"]:
                    return button
            return None
        return self.wait_until(f"button {name}", usable, timeout)

    def has_button(self, name):
        return any(b["name"] == name and b["interactable"] and not b["covered"] for b in self.report()["buttons"])

    def wait_steady(self, what, value_of, settle=0.4, timeout=30):
        """Waits until value_of(report) stays the same over `settle` seconds of game time."""
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            first = self.next_report()
            value = value_of(first)
            if value is None:
                continue
            while self.report()["time"] - first["time"] < settle:
                if value_of(self.next_report()) != value:
                    break
            else:
                return value
        raise StepFailed(f"{what} did not settle within {timeout} s")

    def wait_camera_steady(self):
        return self.wait_steady("the camera", lambda r: r["viewProjection"] and [round(v, 4) for v in r["viewProjection"]])

    def wait_ninja_still(self, timeout=30):
        """Waits until the ninja is placed and stands still (landed, or at the end of a dash)."""
        def where(report):
            ninja = report["ninja"]
            return ninja and [round(v, 2) for v in ninja["position"]]
        return self.wait_steady("the ninja", where, settle=0.3, timeout=timeout)

    # --- where things are ----------------------------------------------------------------

    def to_window(self, point):
        """A game screen point (pixels, origin bottom left) as X root coordinates."""
        report = self.report()
        x, y, width, height = self.geometry()
        screen_width, screen_height = report["screen"]
        return (round(x + point[0] * width / screen_width),
                round(y + (screen_height - point[1]) * height / screen_height))

    def world_to_screen(self, world, report=None):
        report = report or self.wait_until("the main camera", lambda r: r["viewProjection"] and r)
        matrix = report["viewProjection"]
        x, y, z = world if len(world) == 3 else (world[0], 0.0, world[1])
        # Column-major, as the report writes it.
        clip = [matrix[row] * x + matrix[4 + row] * y + matrix[8 + row] * z + matrix[12 + row]
                for row in range(4)]
        if clip[3] <= 0:
            raise StepFailed(f"world point {world} is behind the main camera")
        width, height = report["screen"]
        return ((clip[0] / clip[3] * 0.5 + 0.5) * width, (clip[1] / clip[3] * 0.5 + 0.5) * height)

    def degrees_off(self, target, report=None):
        """Signed degrees the ninja must turn (about the vertical) to face a field point; None unplaced."""
        ninja = (report or self.report())["ninja"]
        if not ninja:
            return None
        position, forward = ninja["position"], ninja["forward"]
        to_x, to_z = target[0] - position[0], target[-1] - position[2]
        # Left-handed, y up: turning right (positive yaw) takes +z towards +x.
        facing = math.atan2(forward[0], forward[2])
        wanted = math.atan2(to_x, to_z)
        return (math.degrees(wanted - facing) + 180.0) % 360.0 - 180.0

    # --- the player's hands --------------------------------------------------------------

    def pointer(self, point):
        self.xdotool("mousemove", *self.to_window(point))
        self.wait_frames(2)

    def click(self, point, button=1):
        self.pointer(point)
        self.click_here(button)

    def click_button(self, name, timeout=30):
        button = self.wait_button(name, timeout)
        x, y, width, height = button["rect"]
        self.click((x + width / 2, y + height / 2))

    def click_here(self, button=1):
        self.xdotool("mousedown", button)
        self.wait_frames(2)  # seen held by a frame, however slow the frames run
        self.xdotool("mouseup", button)
        self.wait_frames(2)

    def hold_mouse_until(self, button, done, what, timeout=30):
        """Holds a mouse button until done(report) is true."""
        self.xdotool("mousedown", button)
        try:
            self.wait_until(what, done, timeout)
        finally:
            self.xdotool("mouseup", button)

    def hold_key(self, name, game_seconds):
        self.xdotool("keydown", name)
        try:
            self.wait_game(game_seconds, f"holding {name}")
        finally:
            self.xdotool("keyup", name)

    def press_key(self, name):
        """Down for a few frames: the pause key is read as held, not as gone down."""
        self.xdotool("keydown", name)
        self.wait_frames(3)
        self.xdotool("keyup", name)
        self.wait_frames(2)

    def wheel(self, notches):
        self.xdotool("click", "--repeat", abs(notches), "--delay", 50, 4 if notches > 0 else 5)

    # --- evidence and the end ----------------------------------------------------------------

    def screenshot(self, target):
        """Photographs the display into target; returns what went wrong, or None."""
        result = subprocess.run(["import", "-display", self.x_server.display, "-window", "root", str(target)],
                                env=self.env, capture_output=True, text=True, timeout=30)
        if result.returncode != 0 or not Path(target).is_file():
            return f"import could not photograph the display: {result.stderr.strip()}"
        return None

    def quit(self, timeout=30):
        """Asks the game to stop (SIGTERM, which it takes like a closed window); returns its exit code."""
        if self.process.poll() is None:
            self.process.send_signal(signal.SIGTERM)
            try:
                self.process.wait(timeout)
            except subprocess.TimeoutExpired:
                self.kill()
                raise StepFailed(f"the game did not end within {timeout} s of being asked to")
        return self.wait_exit(timeout)

    def wait_exit(self, timeout=30):
        try:
            code = self.process.wait(timeout)
        except subprocess.TimeoutExpired:
            self.kill()
            raise StepFailed(f"the game did not end within {timeout} s")
        self._reader.join(5)
        self.stderr_file.close()
        return code

    def kill(self):
        if self.process.poll() is None:
            self.process.kill()
            self.process.wait()
        self.stderr_file.close()


class PlayRun:
    """One test's X server, game runs and pictures: a picture after each named step, and on a failure
    the picture, the last interface report and the games' logs, kept in WORK_DIR/shots. A clean run
    removes them unless RN_E2E_KEEP_SHOTS is set."""

    def __init__(self, executable, work):
        self.executable = executable
        self.data = fresh_folder(Path(work) / "data")
        self.shots = fresh_folder(Path(work) / "shots")
        self.game = None
        self.x_server = None
        self._pictures = 0
        self._step = "start"

    def start_game(self, *extra_arguments):
        self.game = Game(self.executable, self.x_server, self.data, self.shots, extra_arguments)
        self.game.wait_window()
        return self.game

    def step(self, name):
        """Names what the next actions do, for the picture of a failure among them."""
        self._step = name

    def picture(self, label):
        self._pictures += 1
        return self.game.screenshot(self.shots / f"{self._pictures:02d}-{label}.png")

    def done(self, label=None):
        """A step finished: its picture, which must be taken."""
        problem = self.picture(label or self._step)
        check(problem is None, problem)

    def run(self, play):
        """Runs play(self) and returns the test's exit code (0 passed, 1 failed)."""
        signal.signal(signal.SIGTERM, _stop_on_signal)  # a CTest timeout still cleans up
        try:
            missing = [tool for tool in ("Xvfb", "xdotool", "import") if not shutil.which(tool)]
            check(not missing, f"{', '.join(missing)} not found: scripts/setup installs what the run needs")
            self.x_server = XServer()
            play(self)
            print(f"{Path(self.shots).parent.name}: passed")
            if not os.environ.get("RN_E2E_KEEP_SHOTS"):
                shutil.rmtree(self.shots)
            return 0
        except Skipped as reason:
            print(f"skipped: {reason}")
            return Skipped.exit_code
        except Exception as failure:  # any failure keeps its evidence
            if self.game:
                if self.game.process.poll() is None:
                    self.picture(f"{self._step}-FAILED")
                (self.shots / "last-report.json").write_text(json.dumps(self.game.report(), indent=1))
            kind = "" if isinstance(failure, StepFailed) else f"{type(failure).__name__}: "
            print(f"failed at step '{self._step}': {kind}{failure}\npictures and logs in {self.shots}",
                  file=sys.stderr)
            return 1
        finally:
            if self.game:
                self.game.kill()
            if self.x_server:
                self.x_server.stop()


def _stop_on_signal(number, frame):
    raise StepFailed(f"stopped by signal {number}")


def fresh_folder(path):
    shutil.rmtree(path, ignore_errors=True)
    Path(path).mkdir(parents=True)
    return Path(path)


def stored_record(data):
    """The save record the game stored in its data folder."""
    settings = json.loads((Path(data) / "settings.json").read_text())
    return settings, json.loads(settings["QornSaveData"])
