"""The real game in a window on a private X display, driven from outside like a player would.

Xvfb is started on a free display, the game with --print-ui so the harness knows where its
buttons are and how the main camera sees the world, and xdotool moves, clicks and presses.
Every step can be photographed; the pictures go to the artefact folder.
"""

import json
import os
import shutil
import signal
import subprocess
import threading
import time
from pathlib import Path

WINDOW_TITLE = "Ricochet Ninja"


class StepFailed(AssertionError):
    pass


def _free_display():
    for number in range(90, 400):
        if not Path(f"/tmp/.X{number}-lock").exists() and not Path(f"/tmp/.X11-unix/X{number}").exists():
            return number
    raise StepFailed("no free X display number between 90 and 399")


class XServer:
    def __init__(self, width=1280, height=720):
        self.number = _free_display()
        self.display = f":{self.number}"
        self.process = subprocess.Popen(
            ["Xvfb", self.display, "-screen", "0", f"{width}x{height}x24", "-nolisten", "tcp"],
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        socket = Path(f"/tmp/.X11-unix/X{self.number}")
        deadline = time.monotonic() + 10
        while not socket.exists():
            if self.process.poll() is not None or time.monotonic() > deadline:
                self.stop()
                raise StepFailed(f"Xvfb did not start on {self.display}")
            time.sleep(0.05)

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

    shots = 0  # across runs, so the pictures of a test sort in the order they were taken

    def __init__(self, executable, x_server, data_dir, artefacts, extra_arguments=(), environment=None):
        self.x_server = x_server
        self.artefacts = Path(artefacts)
        self.env = dict(os.environ, DISPLAY=x_server.display, SDL_AUDIODRIVER="dummy")
        self.env.pop("WAYLAND_DISPLAY", None)
        self.env.update(environment or {})
        self.stderr_file = open(self.artefacts / f"game-{time.monotonic_ns()}.stderr.txt", "w")
        self.process = subprocess.Popen(
            [str(executable), "--data-dir", str(data_dir), "--print-ui", *extra_arguments],
            stdout=subprocess.PIPE, stderr=self.stderr_file, env=self.env, text=True)
        self._report = None
        self.scenes_seen = []
        self._lock = threading.Lock()
        self._reader = threading.Thread(target=self._read_reports, daemon=True)
        self._reader.start()
        self.window = self._find_window()

    def _read_reports(self):
        for line in self.process.stdout:
            line = line.strip()
            if not line.startswith("{"):
                continue
            try:
                report = json.loads(line)
            except json.JSONDecodeError:
                continue
            if "viewProjection" in report:
                with self._lock:
                    self._report = report
                    if not self.scenes_seen or self.scenes_seen[-1] != report["scene"]:
                        self.scenes_seen.append(report["scene"])

    def report(self):
        with self._lock:
            return self._report

    def xdotool(self, *arguments):
        result = subprocess.run(["xdotool", *map(str, arguments)], env=self.env, capture_output=True,
                                text=True, timeout=20)
        if result.returncode != 0:
            raise StepFailed(f"xdotool {' '.join(map(str, arguments))}: {result.stderr.strip()}")
        return result.stdout

    def _find_window(self):
        deadline = time.monotonic() + 20
        while time.monotonic() < deadline:
            if self.process.poll() is not None:
                raise StepFailed(f"the game exited with {self.process.returncode} before showing a window")
            result = subprocess.run(["xdotool", "search", "--name", WINDOW_TITLE], env=self.env,
                                    capture_output=True, text=True)
            if result.returncode == 0 and result.stdout.split():
                return result.stdout.split()[0]
            time.sleep(0.1)
        raise StepFailed("no window titled Ricochet Ninja appeared within 20 s")

    def geometry(self):
        values = dict(line.split("=", 1) for line in self.xdotool("getwindowgeometry", "--shell",
                                                                  self.window).split())
        return int(values["X"]), int(values["Y"]), int(values["WIDTH"]), int(values["HEIGHT"])

    # --- where things are ---------------------------------------------------------------

    def wait_until(self, what, predicate, timeout=15):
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
        self.screenshot(f"timeout-{what}")
        raise StepFailed(f"{what}: not seen within {timeout} s; last report: {json.dumps(self.report())[:2000]}")

    def wait_scene(self, name, timeout=15):
        return self.wait_until(f"scene {name}", lambda r: r["scene"] == name and r, timeout)

    def wait_button(self, name, timeout=15):
        def usable(report):
            for button in report["buttons"]:
                if button["name"] == name and button["interactable"] and not button["covered"]:
                    return button
            return None
        return self.wait_until(f"button {name}", usable, timeout)

    def texts(self):
        return [t["text"] for t in self.report()["texts"]]

    def to_window(self, point):
        """A game screen point (pixels, origin bottom left) as X root coordinates."""
        report = self.report()
        x, y, width, height = self.geometry()
        screen_width, screen_height = report["screen"]
        return (round(x + point[0] * width / screen_width),
                round(y + (screen_height - point[1]) * height / screen_height))

    def world_to_screen(self, world):
        matrix = self.wait_until("the main camera", lambda r: r["viewProjection"])
        x, y, z = world if len(world) == 3 else (world[0], 0.0, world[1])
        # Column-major, as the report writes it.
        clip = [matrix[row] * x + matrix[4 + row] * y + matrix[8 + row] * z + matrix[12 + row]
                for row in range(4)]
        if clip[3] <= 0:
            raise StepFailed(f"world point {world} is behind the main camera")
        width, height = self.report()["screen"]
        return ((clip[0] / clip[3] * 0.5 + 0.5) * width, (clip[1] / clip[3] * 0.5 + 0.5) * height)

    # --- the player's hands ------------------------------------------------------------

    def pointer(self, point):
        self.xdotool("mousemove", *self.to_window(point))
        time.sleep(0.1)

    def click(self, point, button=1):
        self.pointer(point)
        self.click_here(button)

    def click_button(self, name, timeout=15):
        button = self.wait_button(name, timeout)
        x, y, width, height = button["rect"]
        self.click((x + width / 2, y + height / 2))

    def click_here(self, button=1):
        self.xdotool("mousedown", button)
        time.sleep(0.08)
        self.xdotool("mouseup", button)
        time.sleep(0.1)

    def hold(self, button, seconds):
        self.xdotool("mousedown", button)
        time.sleep(seconds)
        self.xdotool("mouseup", button)

    def key(self, name, seconds=0.08):
        self.xdotool("keydown", name)
        time.sleep(seconds)
        self.xdotool("keyup", name)

    def wheel(self, notches):
        self.xdotool("click", "--repeat", abs(notches), "--delay", 50, 4 if notches > 0 else 5)

    # --- evidence ------------------------------------------------------------------------

    def screenshot(self, label):
        Game.shots += 1
        target = self.artefacts / f"{Game.shots:02d}-{label}.png"
        subprocess.run(["import", "-display", self.x_server.display, "-window", "root", str(target)],
                       env=self.env, capture_output=True, timeout=20)
        return target

    def quit(self, timeout=10):
        """Asks the game to stop (SIGTERM, which it takes like a closed window) and waits for it."""
        if self.process.poll() is None:
            self.process.send_signal(signal.SIGTERM)
            try:
                self.process.wait(timeout)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()
                raise StepFailed(f"the game did not end within {timeout} s of being asked to")
        self._reader.join(5)
        self.stderr_file.close()
        return self.process.returncode

    def kill(self):
        if self.process.poll() is None:
            self.process.kill()
            self.process.wait()
        self.stderr_file.close()


def fresh_folder(path):
    shutil.rmtree(path, ignore_errors=True)
    Path(path).mkdir(parents=True)
    return Path(path)
