#!/usr/bin/env python3
"""Plays a new game in the real program's window on a virtual X display, by real pointer and key events: the opening,
the character creator, the camera shot over the village and the battle against the rival at the gate, then walks by
keys and by a finger's drag. It takes the focus away and back, hides and shows the window, resizes it, closes it as a
window manager would, and starts the game again to see it carry on where it was closed; that second run ends by
SIGTERM. Pictures, logs and the data folder stay in the output folder.

Where to press comes from the driver, which lays out the same screens at the same size."""

import argparse
import json
import os
import shutil
import subprocess
import sys
import time
import zlib
from pathlib import Path

sys.dont_write_bytecode = True  # no cache folder beside the sources
from xdisplay import Display, Picture  # noqa: E402

ROOT = Path(__file__).resolve().parents[2]
SIZE = (540, 960)
# The sizes that a player may drag the window to, odd and tiny ones among them.
RESIZES = [(333, 777), (181, 321), (64, 64), (1080, 1200)]
# A landscape window, in which the settings are opened and closed by taps.
WIDE = (900, 600)
NAME = "Wren"


class Failure(Exception):
    pass


def expect(condition, message):
    if not condition:
        raise Failure(message)


class Layout:
    """Where the controls of the screens played are, as the driver finds them at the same window sizes."""

    def __init__(self, bin_folder, out):
        data = out / "driver-data"
        wide = f"{WIDE[0]}x{WIDE[1]}"
        runs = [
            (SIZE, data, ["until control=Turn 20", "ui", "play creation", "state", f"shot {out}/driver-home.png", "ui"]),
            # The creator's pages, each after the tap that shows it.
            (SIZE, None, ["until control=Turn 20"] + ["press Turn"] * 30 + ["until control=Next 20", "ui"] +
             ["press Next", "wait 1", "ui"] * 3),
            (WIDE, None, ["play creation", "ui", f"shot {out}/driver-home-{wide}.png", "press Settings", "wait 1", "ui",
                          f"shot {out}/driver-settings-{wide}.png"]),
        ]
        drivers = []
        for size, folder, commands in runs:
            options = ["--seed", "1", "--size", f"{size[0]}x{size[1]}"] + (["--data-dir", folder] if folder else [])
            driver = subprocess.Popen([bin_folder / "vornix-drive", *options], stdin=subprocess.PIPE,
                                      stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
            driver.stdin.write("\n".join(commands) + "\n")
            driver.stdin.close()
            drivers.append(driver)
        home, pages, wide_screens = [self._answers(driver) for driver in drivers]
        self.opening = self._rects(home[1])
        self.spawn = [home[3]["room"], *home[3]["position"]]
        self.home = self._rects(home[5])
        self.home_picture = out / "driver-home.png"
        self.default_choice = read_events(data, "Checkpoint_End_1")[-1]
        self.pages = [self._rects(answer) for answer in pages if "controls" in answer]
        self.wide_home = self._rects(wide_screens[1])
        self.wide_settings = self._rects(wide_screens[5])
        self.wide_pictures = out / f"driver-home-{wide}.png", out / f"driver-settings-{wide}.png"

    @staticmethod
    def _answers(driver):
        answers = [json.loads(line) for line in driver.stdout]
        # Taps on the opening's page go on blindly until it gives way to the creator.
        failed = [a for a in answers if not a["ok"] and "no control named Turn" not in a["error"]]
        expect(driver.wait(300) in (0, 1) and not failed, f"the driver failed: {failed}")
        return answers

    @staticmethod
    def _rects(answer):
        return {control["name"]: control["rect"] for control in answer["controls"]}


class Driver:
    """The driver, asked one command at a time: for screens that only show after the taps that an answer places."""

    def __init__(self, bin_folder, size):
        self._process = subprocess.Popen([bin_folder / "vornix-drive", "--seed", "1", "--size", f"{size[0]}x{size[1]}"],
                                         stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
                                         text=True)

    def ask(self, command):
        self._process.stdin.write(command + "\n")
        self._process.stdin.flush()
        return json.loads(self._process.stdout.readline())

    def must(self, command):
        answer = self.ask(command)
        expect(answer["ok"], f"the driver failed at {command}: {answer}")
        return answer

    def controls(self):
        """The visible controls by name; of several with one name, the first."""
        found = {}
        for control in self.must("ui")["controls"]:
            found.setdefault(control["name"], control["rect"])
        return found

    def close(self):
        self._process.stdin.close()
        self._process.wait(60)


def tap(rect):
    """The driver's tap on the middle of a control's [x, y, w, h]."""
    return f"tap {round(rect[0] + rect[2] / 2)} {round(rect[1] + rect[3] / 2)}"


class RivalLayout:
    """The meeting with the rival at the village gate and the battle that follows, played in the driver the way the
    window plays them: walked to by keys, the talk tapped through, the first creature picked and sent, the strike
    pressed until the battle is won, and the victory and the quest's reward closed. Each screen leaves its controls
    and a picture to wait for."""

    # From the house's door to the path, then up it until the rival steps in.
    TO_THE_PATH = 1.25

    def __init__(self, bin_folder, out):
        driver = Driver(bin_folder, SIZE)
        driver.must("play creation")
        driver.must(f"stick 1 0 {self.TO_THE_PATH}")
        # The stick is covered once the talk begins.
        for _ in range(20):
            if not driver.ask("stick 0 1 0.5")["ok"]:
                break
        driver.must("until control=Skip 10")
        self.talk = driver.controls()["Skip"]
        self._until(driver, lambda: "Skip" not in driver.controls(), ["press Skip", "wait 0.2"], 100)
        driver.must("until screen=ZKRGuiManager 10")
        self.versus = next(label["rect"] for label in driver.must("ui")["labels"] if label["text"] == "VS")
        self.versus_picture = self._shot(driver, out, "versus")
        driver.must("wait 4")
        pick = driver.controls()
        self.card, self.ready = pick["pick_card"], pick["Ready"]
        self.pick_picture = self._shot(driver, out, "pick")
        driver.must(tap(self.card))
        driver.must("wait 1")
        driver.must(tap(self.ready))
        driver.must("until control=selection_card 20")
        driver.must("wait 1")
        self.send = driver.controls()["selection_card"]
        # The card shows the creature, which the window's player chose differently: the prompt above it does not.
        self.prompt = max(driver.must("ui")["labels"], key=lambda label: len(label["text"]))["rect"]
        self.send_picture = self._shot(driver, out, "send")
        driver.must(tap(self.send))
        driver.must("until control=Strike 20")
        self.strike = driver.controls()["Strike"]
        self.strike_picture = self._shot(driver, out, "strike")
        self._until(driver, lambda: driver.ask("until control=Continue 0.5")["ok"], [tap(self.strike)], 120)
        driver.must("wait 1")
        self.victory = driver.controls()["Continue"]
        self.victory_picture = self._shot(driver, out, "victory")
        driver.must(tap(self.victory))
        self._until(driver, lambda: driver.ask("until control=Continue 0.5")["ok"], [tap(self.talk)], 40)
        driver.must("wait 1")
        self.reward = driver.controls()["Continue"]
        self.reward_picture = self._shot(driver, out, "reward")
        driver.close()

    @staticmethod
    def _until(driver, done, commands, tries):
        """Gives the commands, which may fail while the screen changes, until `done()` holds."""
        for _ in range(tries):
            if done():
                return
            for command in commands:
                driver.ask(command)
        raise Failure(f"the driver's {commands} led nowhere in {tries} tries")

    @staticmethod
    def _shot(driver, out, name):
        path = out / f"driver-rival-{name}.png"
        driver.must(f"shot {path}")
        return Picture.from_png(path)


def logged_events(data):
    path = data / "events.jsonl"
    if not path.exists():
        return []
    return [json.loads(line) for line in path.read_text().splitlines() if line.strip()]


def read_events(data, name):
    return [event["params"] for event in logged_events(data) if event["name"] == name]


def event_names(data):
    return [event["name"] for event in logged_events(data)]


def read_record(data, name):
    return json.loads(zlib.decompress((data / "DT" / f"{name}.vrx").read_bytes()))


def saved_position(data):
    """Outdoors, or in a room when the player was in one."""
    record = read_record(data, "TF_DT")
    position = record["indoorPos" if record["currentIndoorID"] >= 0 else "worldPos"]
    return [record["currentIndoorID"], position["x"], position["y"], position["z"]]


def distance(a, b):
    return sum((x - y) ** 2 for x, y in zip(a, b)) ** 0.5


class Game:
    """The program `./run` starts, in a window on `display`."""

    def __init__(self, display, bin_folder, data, log):
        self.display, self.data = display, data
        environment = {**os.environ, "DISPLAY": display.name, "SDL_AUDIODRIVER": "dummy",
                       "LIBGL_ALWAYS_SOFTWARE": "1"}
        environment.pop("SDL_VIDEODRIVER", None)
        self._log = open(log, "w")
        self.process = subprocess.Popen([bin_folder / "vornix", "--data-dir", data, "--size", f"{SIZE[0]}x{SIZE[1]}"],
                                        env=environment, stdout=self._log, stderr=subprocess.STDOUT)
        self.window = display.find_window(self.process.pid)
        self.focus()

    def expect_running(self):
        expect(self.process.poll() is None, f"the game stopped with status {self.process.returncode}")

    def focus(self):
        self.display.xdotool("windowfocus", "--sync", self.window)

    def picture(self, out, name):
        self.expect_running()
        picture = self.display.picture(self.window)
        picture.save_png(out / f"{name}.png")
        return picture

    def wait_for_event(self, name, seconds, count=1):
        deadline = time.monotonic() + seconds
        while len(read_events(self.data, name)) < count:
            self.expect_running()
            expect(time.monotonic() < deadline, f"no {name} within {seconds} s")
            time.sleep(0.1)
        return read_events(self.data, name)[count - 1]

    def move(self, x, y):
        self.display.xdotool("mousemove", "--window", self.window, round(x), round(y))

    def tap(self, x, y):
        self.move(x, y)
        self.display.xdotool("mousedown", 1)
        time.sleep(0.05)
        self.display.xdotool("mouseup", 1)

    def press(self, rect):
        """Taps the middle of a control's [x, y, w, h]."""
        self.tap(rect[0] + rect[2] / 2, rect[1] + rect[3] / 2)

    def drag(self, start, end, seconds):
        self.move(*start)
        self.display.xdotool("mousedown", 1)
        steps = max(int(seconds * 30), 1)
        for step in range(1, steps + 1):
            self.move(start[0] + (end[0] - start[0]) * step / steps, start[1] + (end[1] - start[1]) * step / steps)
            time.sleep(seconds / steps)
        self.display.xdotool("mouseup", 1)

    def hold_key(self, key, seconds):
        self.display.xdotool("keydown", key)
        time.sleep(seconds)
        self.display.xdotool("keyup", key)

    def press_until(self, rect, done, seconds, every):
        """Taps a control every so often until `done()` holds."""
        deadline = time.monotonic() + seconds
        while not done():
            self.expect_running()
            expect(time.monotonic() < deadline, f"tapping {rect} for {seconds} s led nowhere")
            self.press(rect)
            time.sleep(every)

    def looks_like(self, reference, rect):
        return self.display.picture(self.window).difference(reference, rect) < 0.1

    def wait_until_looks_like(self, reference, rect, seconds):
        """Waits until the window shows what `reference` shows inside `rect`: a control that the driver sees there."""
        deadline = time.monotonic() + seconds
        while True:
            picture = self.display.picture(self.window)
            if picture.difference(reference, rect) < 0.1:
                return
            self.expect_running()
            expect(time.monotonic() < deadline, f"the window never showed what the driver shows at {rect}")
            time.sleep(0.2)

    def cpu_seconds(self, seconds):
        """How much processor time the game takes in that much time."""
        def used():
            fields = Path(f"/proc/{self.process.pid}/stat").read_text().rsplit(")", 1)[1].split()
            return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")

        before = used()
        time.sleep(seconds)
        return used() - before

    def close(self, seconds=15):
        """Closes the window as its close button would, and answers the game's exit status."""
        self.display.ask_to_close(self.window)
        return self.wait_for_exit(seconds)

    def terminate(self, seconds=15):
        """Ends the game as a system shutting down would."""
        self.process.terminate()
        return self.wait_for_exit(seconds)

    def wait_for_exit(self, seconds):
        try:
            status = self.process.wait(seconds)
        except subprocess.TimeoutExpired:
            self.process.kill()
            raise Failure(f"the game was still running {seconds} s after it was asked to quit")
        self._log.close()
        return status

    def kill(self):
        if self.process.poll() is None:
            self.process.kill()
            self.process.wait()
        self._log.close()


def play_opening(game, layout, out):
    """From the splash to the village, by taps and typing."""
    game.wait_for_event("TVQ_CP01", 60)
    # While the scene loads, a spinner turns on a plain ground.
    deadline = time.monotonic() + 30
    while game.picture(out, "01-opening").colours() < 100:
        expect(time.monotonic() < deadline, "the opening draws nothing")
        time.sleep(0.3)
    # Each page of the opening takes two taps; the creator's first page ends them.
    for _ in range(60):
        if read_events(game.data, "Checkpoint_Start_1"):
            break
        game.press(layout.opening["Turn"])
        time.sleep(0.4)
    game.wait_for_event("Checkpoint_Start_1", 10)
    time.sleep(1)
    game.picture(out, "02-creator")
    girl, looks, starters, naming = layout.pages
    game.press(girl["Girl"])
    for page, choice, checkpoint in [(girl, None, "TVQ_CP03"), (looks, "Skin1", "TVQ_CP04"),
                                     (starters, "Grass", "TVQ_CP05")]:
        if choice:
            game.press(page[choice])
        time.sleep(0.3)
        game.press(page["Next"])
        game.wait_for_event(checkpoint, 10)
        time.sleep(1)
    game.picture(out, "03-name")
    game.press(naming["Name"])
    time.sleep(0.2)
    for _ in range(20):
        game.display.xdotool("key", "BackSpace")
    game.display.xdotool("type", "--delay", 60, NAME)
    game.display.xdotool("key", "Return")
    time.sleep(0.3)
    game.picture(out, "04-named")
    game.press(naming["Play"])
    chosen = game.wait_for_event("Checkpoint_End_1", 10)
    expect(chosen["Name"] == NAME, f"the name typed was {NAME}, the game took {chosen['Name']}")
    expect(chosen["Gender"] != layout.default_choice["Gender"], "the tap on the girl went nowhere")
    expect(chosen["Monster"] != layout.default_choice["Monster"], "the tap on the grass starter went nowhere")
    # The camera shot over the village hides the interface until it ends.
    settings = layout.home["Settings"]
    reference = Picture.from_png(layout.home_picture)
    game.wait_until_looks_like(reference, settings, 60)
    game.picture(out, "05-village")
    return reference


def play_rival(game, rival, out):
    """To the gate by keys, where the rival stops the player for a talk and a battle, which taps win."""
    game.hold_key("Right", RivalLayout.TO_THE_PATH)
    # The rival steps in on the way up the path; the talk holds the player still until it is tapped through.
    game.hold_key("Up", 4)
    game.picture(out, "05-rival-1-talk")
    # The talk gives way to the versus screen, and then to the battle's lessons, whose pointers would take a tap
    # anywhere for their control: the taps stop at the versus screen.
    game.press_until(rival.talk, lambda: game.looks_like(rival.versus_picture, rival.versus), 30, 0.7)
    game.wait_until_looks_like(rival.pick_picture, rival.ready, 20)
    game.picture(out, "05-rival-2-pick")
    game.press(rival.card)
    time.sleep(1)
    game.press(rival.ready)
    game.wait_until_looks_like(rival.send_picture, rival.prompt, 20)
    game.press(rival.send)
    game.wait_until_looks_like(rival.strike_picture, rival.strike, 20)
    game.picture(out, "05-rival-3-strike")
    game.press_until(rival.strike, lambda: game.looks_like(rival.victory_picture, rival.victory), 90, 1)
    # The event is named after the starter's element.
    expect(any(name.endswith("_Battle_Win_00_m_300") for name in event_names(game.data)),
           "the battle ended without a win over the rival")
    game.picture(out, "05-rival-4-victory")
    game.press(rival.victory)
    game.press_until(rival.talk, lambda: game.looks_like(rival.reward_picture, rival.reward), 30, 0.8)
    game.picture(out, "05-rival-5-reward")
    game.press(rival.reward)
    game.wait_for_event("Quest_Start_01_00", 10)
    time.sleep(1)
    game.picture(out, "05-rival-6-after")


def walk(game, out):
    """Away from the house's door behind the player, by the arrow and WASD keys and by a finger on the stick."""
    game.hold_key("s", 1.0)
    game.hold_key("Left", 0.6)
    game.drag((SIZE[0] / 2, SIZE[1] * 0.6), (SIZE[0] / 2 + 80, SIZE[1] * 0.6 + 60), 1.0)
    settle()
    game.picture(out, "06-walked")


def settle():
    """The game copies where the player stands into the saved record every 3 s."""
    time.sleep(3.5)


def saved_at(data):
    """When the position record was last written, or 0."""
    path = data / "DT" / "TF_DT.vrx"
    return path.stat().st_mtime_ns if path.exists() else 0


def lose_focus(game, other):
    """Gives the focus to another program's window; the game saves and answers where the player was saved."""
    written = saved_at(game.data)
    game.display.xdotool("windowfocus", "--sync", other)
    time.sleep(0.5)
    expect(saved_at(game.data) != written, "losing the focus saved nothing")
    return saved_position(game.data)


def play_focus(game, layout, other):
    """Focus lost and regained, and the window hidden and shown: each saves, and keys walk afterwards. Answers where
    the player was saved last."""
    walked = lose_focus(game, other)
    expect(distance(walked, layout.spawn) > 0.5, f"the player never left {layout.spawn}, saved at {walked}")
    game.focus()
    settle()
    stood = lose_focus(game, other)
    expect(distance(stood, walked) < 0.01, f"the player moved by itself from {walked} to {stood}")

    # Out of sight, as when minimised, the game saves and rests until it is shown again.
    written = saved_at(game.data)
    game.focus()
    game.display.xdotool("windowunmap", "--sync", game.window)
    resting = game.cpu_seconds(2)
    expect(resting < 0.2, f"out of sight, the game still took {resting:.2f} s of processor time in 2 s")
    expect(saved_at(game.data) != written, "going out of sight saved nothing")
    game.display.xdotool("windowmap", "--sync", game.window)
    game.focus()
    game.hold_key("d", 0.6)
    settle()
    stepped = lose_focus(game, other)
    expect(distance(stepped, walked) > 0.2, "keys did nothing once the focus was back")
    game.focus()
    return stepped


def play_sizes(game, layout, out, home):
    """Odd, tiny and large sizes draw; in a landscape one, taps open and close the settings."""
    # At the screen's corner, so that even the largest size fits on it.
    game.display.xdotool("windowmove", "--sync", game.window, 0, 0)
    for width, height in RESIZES:
        game.display.xdotool("windowsize", "--sync", game.window, width, height)
        time.sleep(1.0)
        picture = game.picture(out, f"07-size-{width}x{height}")
        expect((picture.width, picture.height) == (width, height), f"the window is {picture.width}x{picture.height}")
        expect(picture.colours() > 20, f"nothing drawn at {width}x{height}")

    wide = f"{WIDE[0]}x{WIDE[1]}"
    game.display.xdotool("windowsize", "--sync", game.window, *WIDE)
    wide_home, wide_settings = map(Picture.from_png, layout.wide_pictures)
    game.wait_until_looks_like(wide_home, layout.wide_home["Settings"], 10)
    game.picture(out, f"07-size-{wide}")
    game.press(layout.wide_home["Settings"])
    game.wait_until_looks_like(wide_settings, layout.wide_settings["Close"], 10)
    game.picture(out, f"07-size-{wide}-settings")
    game.press(layout.wide_settings["Close"])
    time.sleep(1)
    closed = game.picture(out, f"07-size-{wide}-closed")
    expect(closed.difference(wide_settings, layout.wide_settings["Close"]) > 0.3, "the settings' close button did nothing")

    game.display.xdotool("windowsize", "--sync", game.window, *SIZE)
    game.wait_until_looks_like(home, layout.home["Settings"], 10)


def play(args):
    out = args.out.resolve()
    out.mkdir(parents=True, exist_ok=True)
    data = out / "data"
    for old in (data, out / "driver-data"):
        shutil.rmtree(old, ignore_errors=True)
    layout = Layout(args.bin, out)
    rival = RivalLayout(args.bin, out)
    display = Display()
    other = display.open_window(1300, 900, 200, 200)
    game = None
    try:
        game = Game(display, args.bin, data, out / "game.log")
        home = play_opening(game, layout, out)
        play_rival(game, rival, out)
        walk(game, out)
        stepped = play_focus(game, layout, other)
        play_sizes(game, layout, out, home)
        game.hold_key("a", 0.6)
        settle()
        last = game.picture(out, "08-before-closing")
        status = game.close()
        expect(status == 0, f"closing the window ended the game with status {status}")
        closed_at = saved_position(data)
        expect(distance(closed_at, stepped) > 0.2, "the walk after resizing was not saved on closing")

        game = Game(display, args.bin, data, out / "game-again.log")
        game.wait_for_event("Session_Start", 60, count=2)
        game.wait_until_looks_like(home, layout.home["Settings"], 60)
        time.sleep(1)
        again = game.picture(out, "09-started-again")
        expect(len(read_events(data, "Checkpoint_Start_1")) == 1, "the second start began a new game")
        expect(again.difference(last) < 0.5, "the second start shows another place than the first left")
        status = game.terminate()
        expect(status == 0, f"SIGTERM ended the game with status {status}")
        expect(distance(saved_position(data), closed_at) < 0.01, "the second start did not carry on where it was")
        game = None
    finally:
        if game:
            game.kill()
        display.close()


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--bin", type=Path, default=ROOT / "build" / "bin", help="where vornix and vornix-drive are")
    parser.add_argument("--out", type=Path, default=ROOT / "build" / "window", help="for pictures, logs and data")
    args = parser.parse_args()
    started = time.monotonic()
    try:
        play(args)
    except Failure as failure:
        print(f"window: FAILED: {failure} (see {args.out})", file=sys.stderr)
        return 1
    print(f"window: passed in {time.monotonic() - started:.0f} s; pictures in {args.out}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
