"""Drives the real game window under Xvfb with xdotool, as a person would, and reads back what
happened: the log, the widgets on screen (ui.json) and answers to requests.

A test script:

    from tianxia_e2e import Game, main
    def run(game):
        game.start("--match", "--players", "human,ai")
        game.wait_screen("MatchScene")
        game.click_widget("EndTurnButton")
        game.wait_log("AI玩家：1 行动中......")
    main(run)

Each test runs in its own virtual display and its own data folder. Tests run in parallel on
busy machines: after input the harness waits for the game's frames (`sync`), and a test waits on
what it expects (a log line, a widget, a state), never on a fixed time. `main` reads the binary from
--binary (CTest passes it) and keeps the folder (log, ui.json, screenshots) under --out.
"""

import argparse
import json
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time


class E2EFailure(Exception):
    pass


class Game:
    def __init__(self, binary, out_dir, size=(1280, 800), ui_scale=1.0, data_dir=None,
                 assets_dir=None, timeout_scale=1.0):
        self.binary = binary
        self.out_dir = out_dir
        self.size = size
        self.ui_scale = ui_scale
        self.assets_dir = assets_dir
        self.timeout_scale = timeout_scale
        self.e2e_dir = os.path.join(out_dir, "e2e")
        self.data_dir = data_dir or os.path.join(out_dir, "data")
        self.xvfb = None
        self.proc = None
        self.display = None
        self.request_id = 0
        self.stdout_path = os.path.join(out_dir, "stdout.txt")
        os.makedirs(self.data_dir, exist_ok=True)

    # ---- the display and the game ----
    def _start_display(self):
        if self.xvfb is not None:
            return
        r, w = os.pipe()
        self.xvfb = subprocess.Popen(
            ["Xvfb", "-displayfd", str(w), "-screen", "0",
             "%dx%dx24" % self.size, "-nolisten", "tcp"],
            pass_fds=(w,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(w)
        number = b""
        deadline = time.time() + 20
        while time.time() < deadline:
            chunk = os.read(r, 16)
            if not chunk:
                break
            number += chunk
            if number.endswith(b"\n"):
                break
        os.close(r)
        if not number.strip():
            raise E2EFailure("Xvfb did not start")
        self.display = ":" + number.decode().strip()

    def write_window_settings(self, fullscreen=False):
        with open(os.path.join(self.data_dir, "window_settings.json"), "w") as f:
            json.dump({"fullscreen": fullscreen, "width": self.size[0], "height": self.size[1],
                       "uiScale": self.ui_scale}, f)

    def env(self):
        env = dict(os.environ)
        env["DISPLAY"] = self.display
        env["SDL_VIDEODRIVER"] = "x11"
        env["SDL_AUDIODRIVER"] = env.get("TIANXIA_E2E_AUDIO", "dummy")
        env["TIANXIA_DATA_DIR"] = self.data_dir
        if self.assets_dir:
            env["TIANXIA_ASSETS_DIR"] = self.assets_dir
        return env

    def start(self, *args, settings=True):
        """Starts the game with the arguments; returns once it has drawn its first screen."""
        self._start_display()
        if settings:
            self.write_window_settings()
        if os.path.isdir(self.e2e_dir):
            shutil.rmtree(self.e2e_dir)
        os.makedirs(self.e2e_dir)
        self.request_id = 0
        self.log_offset = 0
        self.stdout = open(self.stdout_path, "ab")
        self.proc = subprocess.Popen([self.binary, *args, "--e2e-dir", self.e2e_dir],
                                     env=self.env(), stdout=self.stdout,
                                     stderr=subprocess.STDOUT)
        self.wait(lambda: self.ui() is not None, 30, "the first ui.json")
        return self

    def stop(self, timeout=10):
        """Asks the game to quit through the window; returns its exit code."""
        if self.proc is None:
            return None
        if self.proc.poll() is None:
            try:
                self.request("quit", timeout=5)
            except E2EFailure:
                pass
            try:
                self.proc.wait(timeout)
            except subprocess.TimeoutExpired:
                self.proc.kill()
                self.proc.wait()
        code = self.proc.returncode
        self.proc = None
        self.stdout.close()
        return code

    def kill(self):
        if self.proc is not None and self.proc.poll() is None:
            self.proc.kill()
            self.proc.wait()
        self.proc = None

    def wait_exit(self, timeout=15):
        try:
            code = self.proc.wait(timeout * self.timeout_scale)
        except subprocess.TimeoutExpired:
            raise E2EFailure("the game did not exit")
        self.proc = None
        self.stdout.close()
        return code

    def close(self):
        self.kill()
        if self.xvfb is not None:
            self.xvfb.terminate()
            try:
                self.xvfb.wait(5)
            except subprocess.TimeoutExpired:
                self.xvfb.kill()
            self.xvfb = None

    def alive(self):
        return self.proc is not None and self.proc.poll() is None

    # ---- waiting ----
    def wait(self, predicate, timeout, what):
        deadline = time.time() + timeout * self.timeout_scale
        while time.time() < deadline:
            value = predicate()
            if value:
                return value
            if self.proc is not None and self.proc.poll() is not None:
                raise E2EFailure("the game ended (exit %s) while waiting for %s"
                                 % (self.proc.returncode, what))
            time.sleep(0.015)
        raise E2EFailure("timed out waiting for " + what)

    def sleep(self, seconds):
        time.sleep(seconds)

    def sync(self, frames=2):
        """Returns once the game has run `frames` more frames: input sent before the call has then
        been seen, however slowly the machine runs. Wait on this (or on a log line, a widget, a
        state) rather than on a fixed time."""
        for _ in range(frames):
            if not self.alive():
                return  # the input ended the game (quit, a fatal error): nothing to wait for
            try:
                self.request("ui")
            except E2EFailure:
                if self.alive():
                    raise
                return

    # ---- the log ----
    def log(self):
        try:
            with open(os.path.join(self.e2e_dir, "log.txt"), encoding="utf-8",
                      errors="replace") as f:
                return f.read().splitlines()
        except FileNotFoundError:
            return []

    def mark(self):
        """A position in the log; wait_log(after=mark) looks only at later lines."""
        return len(self.log())

    def find_log(self, pattern, after=0, regex=False):
        for line in self.log()[after:]:
            if (re.search(pattern, line) if regex else pattern in line):
                return line
        return None

    def count_log(self, pattern, after=0, regex=False):
        return sum(1 for line in self.log()[after:]
                   if (re.search(pattern, line) if regex else pattern in line))

    def wait_log(self, pattern, timeout=10, after=0, regex=False):
        return self.wait(lambda: self.find_log(pattern, after, regex), timeout,
                         "the log line " + repr(pattern))

    def assert_log(self, pattern, after=0, regex=False):
        line = self.find_log(pattern, after, regex)
        if line is None:
            raise E2EFailure("missing log line " + repr(pattern))
        return line

    def assert_no_log(self, pattern, after=0, regex=False):
        line = self.find_log(pattern, after, regex)
        if line is not None:
            raise E2EFailure("unexpected log line " + repr(line))

    # ---- what is on screen ----
    def ui(self):
        try:
            with open(os.path.join(self.e2e_dir, "ui.json"), encoding="utf-8") as f:
                return json.load(f)
        except (FileNotFoundError, json.JSONDecodeError):
            return None

    def fresh_ui(self):
        """ui.json written after this call."""
        self.request("ui")
        return self.ui()

    def screen(self):
        u = self.ui()
        return u["screen"] if u else None

    def wait_screen(self, name, timeout=15):
        self.wait(lambda: self.screen() == name, timeout, "the screen " + name)
        return self.fresh_ui()

    def widgets(self, name=None, prefix=None):
        u = self.fresh_ui() or {}
        out = []
        for w in u.get("widgets", []):
            if name is not None and w["name"] != name:
                continue
            if prefix is not None and not w["name"].startswith(prefix):
                continue
            out.append(w)
        return out

    def widget(self, name):
        found = self.widgets(name)
        return found[-1] if found else None

    def wait_widget(self, name, timeout=10, interactable=None):
        def ready():
            w = self.widget(name)
            if w is None or w.get("alpha", 1) < 0.5:
                return None
            if interactable is not None and w.get("interactable") != interactable:
                return None
            return w
        return self.wait(ready, timeout, "the widget " + name)

    def wait_no_widget(self, name, timeout=10):
        self.wait(lambda: self.widget(name) is None, timeout, "the widget %s to go" % name)

    # ---- requests ----
    def request(self, command, *args, timeout=10):
        self.request_id += 1
        rid = "r%d" % self.request_id
        reply_path = os.path.join(self.e2e_dir, "reply-%s.json" % rid)
        with open(os.path.join(self.e2e_dir, "request"), "a") as f:
            f.write(" ".join([rid, command] + [str(a) for a in args]) + "\n")

        def answered():
            try:
                with open(reply_path, encoding="utf-8") as f:
                    return json.load(f)
            except (FileNotFoundError, json.JSONDecodeError):
                return None
        reply = self.wait(answered, timeout, "the reply to " + command)
        return reply

    def shot(self, name):
        """Saves the window's picture as out_dir/NAME.png and returns the path."""
        path = os.path.join(self.out_dir, name if name.endswith(".png") else name + ".png")
        reply = self.request("shot", path)
        if not reply.get("ok"):
            raise E2EFailure("screenshot failed: " + path)
        return path

    # ---- the pointer and the keys (window pixels) ----
    def _to_display(self, x, y):
        u = self.ui() or {}
        wx, wy = u.get("windowPosition", [0, 0])
        sx, sy = u.get("pixelScale", [1, 1])
        return int(round(wx + x / (sx or 1))), int(round(wy + y / (sy or 1)))

    def xdotool(self, *args):
        subprocess.run(["xdotool", *[str(a) for a in args]], env=self.env(), check=True,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

    def move(self, x, y):
        dx, dy = self._to_display(x, y)
        # (--sync would wait for a motion event, which never comes while a button is held)
        self.xdotool("mousemove", dx, dy)
        time.sleep(0.04)

    def click(self, x, y, button=1, hold=0.05):
        """A short click: the button stays down for `hold` seconds, with no wait on frames in
        between, so that a slow machine cannot stretch it into a long press."""
        self.move(x, y)
        self.xdotool("mousedown", button)
        time.sleep(hold)
        self.xdotool("mouseup", button)
        self.sync()

    def press(self, x, y, button=1):
        self.move(x, y)
        self.xdotool("mousedown", button)
        self.sync()

    def release(self, button=1):
        self.xdotool("mouseup", button)
        self.sync()

    def drag(self, start, end, steps=12, seconds=0.4, button=1):
        """Press, move in steps (each seen by the game in a frame of its own), release."""
        self.move(*start)
        self.sync()
        self.xdotool("mousedown", button)
        self.sync()
        for i in range(1, steps + 1):
            t = i / steps
            self.move(start[0] + (end[0] - start[0]) * t, start[1] + (end[1] - start[1]) * t)
            time.sleep(seconds / steps)
            self.sync(1)
        self.sync()
        self.xdotool("mouseup", button)
        self.sync()

    def wheel(self, x, y, clicks=1):
        """Positive clicks scroll up (towards the player: zoom in), negative down."""
        self.move(x, y)
        button = 4 if clicks > 0 else 5
        for _ in range(abs(clicks)):
            self.xdotool("click", button)
            self.sync(1)
        self.sync()

    def key(self, *keys):
        for k in keys:
            self.xdotool("key", "--clearmodifiers", k)
            self.sync()

    def key_down(self, k):
        self.xdotool("keydown", k)
        self.sync()

    def key_up(self, k):
        self.xdotool("keyup", k)
        self.sync()

    def type(self, text):
        self.xdotool("type", "--delay", 30, text)
        self.sync()

    def click_widget(self, name, timeout=10, hold=0.05):
        w = self.wait_widget(name, timeout)
        x, y = w["center"]
        self.click(x, y, hold=hold)
        return w


def main(run, size=None):
    """Runs run(game) as one CTest test: exit 0 when it returns, 1 with the reason otherwise."""
    p = argparse.ArgumentParser()
    p.add_argument("--binary", required=True)
    p.add_argument("--out", default=None)
    p.add_argument("--assets", default=None)
    p.add_argument("--size", default=None, help="WxH")
    p.add_argument("--timeout-scale", type=float,
                   default=float(os.environ.get("TIANXIA_E2E_TIMEOUT_SCALE", "1")))
    a = p.parse_args()
    name = os.path.splitext(os.path.basename(sys.argv[0]))[0]
    out = a.out or tempfile.mkdtemp(prefix="tianxia-e2e-%s-" % name)
    if os.path.isdir(out):
        shutil.rmtree(out)
    os.makedirs(out)
    if a.size:
        w, h = a.size.lower().split("x")
        size = (int(w), int(h))
    game = Game(a.binary, out, size=size or (1280, 800), assets_dir=a.assets,
                timeout_scale=a.timeout_scale)
    try:
        run(game)
    except Exception as e:  # noqa: BLE001 — every failure is reported with the log tail
        print("E2E FAILED: %s: %s" % (type(e).__name__, e))
        tail = game.log()[-40:]
        if tail:
            print("---- last log lines ----")
            print("\n".join(tail))
        try:
            if game.alive():
                game.shot("failure")
                print("screenshot: " + os.path.join(out, "failure.png"))
        except Exception:  # noqa: BLE001
            pass
        print("folder: " + out)
        game.close()
        sys.exit(1)
    game.close()
    print("E2E passed (folder %s)" % out)
    sys.exit(0)
