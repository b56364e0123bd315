"""A game controller for the game's --virtual-gamepad switch: lines written into a FIFO it reads.

The game attaches it as an SDL virtual game controller, so its presses arrive as SDL controller events
and go through the same bindings as a real pad's. Names are SDL's: "y" is the north button,
"leftshoulder", "dpleft", "start"; axes "lefttrigger" 0..1, sticks -1..1.
"""

import os
from pathlib import Path


class VirtualPad:
    def __init__(self, fifo):
        self.path = Path(fifo)
        if self.path.exists():
            self.path.unlink()
        os.mkfifo(self.path)
        # Read and write, so opening never waits for the game and the game never reads an end of file.
        self._fd = os.open(self.path, os.O_RDWR)
        self.game = None  # set once the game runs: holds are timed in its frames and game time

    def send(self, line):
        os.write(self._fd, (line + "\n").encode())

    def press(self, button, frames=3):
        """Down for about `frames` frames, then up: long enough for the game to read it held."""
        self.send(f"button {button} down")
        self.game.wait_frames(frames)
        self.send(f"button {button} up")
        self.game.wait_frames(2)

    def hold(self, button, game_seconds):
        self.send(f"button {button} down")
        try:
            self.game.wait_game(game_seconds, f"holding the pad's {button}")
        finally:
            self.send(f"button {button} up")

    def pull(self, trigger, frames):
        """A trigger pulled fully for about `frames` frames (what it drives moves a step a frame)."""
        self.send(f"axis {trigger} 1")
        try:
            self.game.wait_frames(frames)
        finally:
            self.send(f"axis {trigger} 0")

    def close(self):
        os.close(self._fd)
        self.path.unlink(missing_ok=True)
