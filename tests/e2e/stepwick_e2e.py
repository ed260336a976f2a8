"""What the end-to-end tests share: the real program on a screen of its own, found and worked as a
user works it.

Each scenario runs in a session of its own: a D-Bus session bus (and with it the accessibility
bus), Xvfb at 1024 x 768 on a free display, a PulseAudio server with a null sink (its monitor,
remapped, is the default microphone), a temporary folder, and the program started with
--app-folder on a copy of the built default content. Controls are found by their accessible
names over AT-SPI and worked with xdotool: real mouse and key events through the X server.

Every wait waits for a condition (a control showing, a picture moved, a file written), with a
time limit far above what it takes; nothing sleeps for a fixed time to let the program catch up.
A control that never shows fails the scenario with a message naming it.

A scenario is a function of a `Session`; `run(scenario)` runs it and gives the exit code
(0 passed, 1 failed, 77 skipped). Arguments: --build DIR, --shots DIR (screenshots), --keep
(keep the temporary folder), --desktop-entry FILE (start the Exec line of a menu entry instead
of the build's program).

Needs (scripts/packages.txt): xvfb, xdotool, imagemagick, python3-pyatspi, at-spi2-core,
dbus-daemon, pulseaudio, pulseaudio-utils, and /usr/bin/python3.
"""

import argparse
import atexit
import math
import os
import pathlib
import shlex
import shutil
import signal
import struct
import subprocess
import sys
import tempfile
import time
import traceback

ROOT = pathlib.Path(__file__).resolve().parents[2]
SCREEN = (1024, 768)
RATE = 22050

# AT-SPI needs a session bus of its own; without one, run again inside a fresh one. The
# accessibility bus that bus starts puts its socket in the cache folder (~/.cache/at-spi/bus,
# one name for every session): another session started meanwhile (a second run on the same
# computer) would take that name over and this session's programs would register there. Each
# session therefore gets a cache folder of its own.
if "STEPWICK_E2E_BUS" not in os.environ:
    os.environ["STEPWICK_E2E_BUS"] = "1"
    os.environ["XDG_CACHE_HOME"] = tempfile.mkdtemp(prefix="stepwick-e2e-cache-")
    os.environ["STEPWICK_E2E_CACHE"] = os.environ["XDG_CACHE_HOME"]
    os.execvp("dbus-run-session", ["dbus-run-session", "--", "/usr/bin/python3"] + sys.argv)

import pyatspi  # noqa: E402  (only inside the session bus)


def remove_session_cache():
    # Only when the script ends: a script may run several sessions on the one accessibility bus,
    # whose socket lives in this folder.
    cache = os.environ.get("STEPWICK_E2E_CACHE", "")
    if pathlib.Path(cache).name.startswith("stepwick-e2e-cache-"):
        shutil.rmtree(cache, ignore_errors=True)


atexit.register(remove_session_cache)


def parse_args():
    parser = argparse.ArgumentParser()
    parser.add_argument("--build", default=str(ROOT / "build"), help="the build folder")
    parser.add_argument("--shots", default="", help="where to put screenshots (default: none; on failure "
                        "BUILD/e2e-failures)")
    parser.add_argument("--keep", action="store_true", help="keep the temporary folder")
    parser.add_argument("--desktop-entry", default="", help="start the Exec line of this menu entry instead")
    return parser.parse_args()


ARGS = parse_args()
NAME = pathlib.Path(sys.argv[0]).stem
FAILURES = []
FIGURES = []


class Failure(Exception):
    """A check the scenario cannot go on without."""


class Skip(Exception):
    """Something this computer lacks (named in the message)."""


STARTED = time.monotonic()


def log(text):
    print("%6.1f %s" % (time.monotonic() - STARTED, text), flush=True)


def check(condition, what):
    """Notes a check; the scenario goes on either way."""
    log(("ok    " if condition else "FAIL  ") + what)
    if not condition:
        FAILURES.append(what)
    return condition


def require(condition, what):
    """A check the rest depends on: a failure ends the scenario."""
    if not check(condition, what):
        raise Failure("could not go on")


def figure(text):
    FIGURES.append(text)


def wait_until(condition, what, timeout=20.0, interval=0.1):
    """Polls condition until it gives something true, which it returns; fails naming what."""
    deadline = time.monotonic() + timeout
    while True:
        value = condition()
        if value:
            return value
        if time.monotonic() > deadline:
            raise Failure("waited %g s in vain for %s" % (timeout, what))
        time.sleep(interval)


def within(condition, timeout, interval=0.1):
    """Like wait_until, but gives False instead of failing."""
    try:
        return wait_until(condition, "", timeout, interval)
    except Failure:
        return False


# --- the accessibility tree -------------------------------------------------------------------

def showing(node):
    """Shown on the screen: the node and every parent up to the application. (Qt keeps list
    entries marked as showing when their list is hidden.)"""
    try:
        while node is not None and node.getRole() != pyatspi.ROLE_APPLICATION:
            if not node.getState().contains(pyatspi.STATE_SHOWING):
                return False
            node = node.parent
        return True
    except Exception:
        return False


def ticked_entry(node, role):
    """An entry of a list that the user ticks is a tick box in its list: it answers for a list entry."""
    try:
        return (role == pyatspi.ROLE_LIST_ITEM and node.getRole() == pyatspi.ROLE_CHECK_BOX and
                node.parent.getRole() == pyatspi.ROLE_LIST)
    except Exception:
        return False


def descendants(node):
    stack = [node]
    while stack:
        current = stack.pop()
        yield current
        try:
            count = current.childCount
        except Exception:
            continue
        for i in range(count - 1, -1, -1):
            try:
                child = current.getChildAtIndex(i)
            except Exception:
                child = None
            if child is not None:
                stack.append(child)


def extents(node):
    box = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return box.x, box.y, box.width, box.height


def centre(node):
    x, y, w, h = extents(node)
    return x + w // 2, y + h // 2


def inside(point, node):
    x, y, w, h = extents(node)
    return x <= point[0] < x + w and y <= point[1] < y + h


def described(name, role):
    what = "a control named %r" % name
    if role is not None:
        what += " (%s)" % str(role).split("ROLE_")[-1].lower().replace("_", " ")
    return what


# --- input through the X server ---------------------------------------------------------------

def xdotool(*arguments):
    subprocess.run(["xdotool"] + [str(a) for a in arguments], check=True)


def move_pointer(x, y):
    # --sync waits for the pointer to move; where it already stands that wait lasts many seconds.
    where = subprocess.run(["xdotool", "getmouselocation", "--shell"], capture_output=True, text=True).stdout
    if "X=%d\nY=%d\n" % (x, y) not in where:
        xdotool("mousemove", "--sync", x, y)


def click_at(point, double=False):
    move_pointer(*point)
    if double:
        xdotool("click", "--repeat", 2, "--delay", 80, 1)
    else:
        xdotool("click", 1)


def click(node, double=False):
    click_at(centre(node), double)


def press(*keys):
    xdotool("key", "--delay", 60, *keys)


def type_text(text):
    xdotool("type", "--delay", 30, text)


def drag(start, end, steps=12):
    """Press, move in steps, release: a drag as a hand makes it."""
    move_pointer(*start)
    xdotool("mousedown", 1)
    for i in range(1, steps + 1):
        xdotool("mousemove", start[0] + (end[0] - start[0]) * i // steps, start[1] + (end[1] - start[1]) * i // steps)
    xdotool("mouseup", 1)


def screen_pixels():
    """The screen as RGB bytes, row by row."""
    return subprocess.run(["import", "-window", "root", "-depth", "8", "rgb:-"], capture_output=True,
                          check=True).stdout


def pixel(screen, x, y):
    i = (y * SCREEN[0] + x) * 3
    return screen[i], screen[i + 1], screen[i + 2]


def marked(rects, reach):
    """Which of the rectangles (x, y, w, h) a highlight frames, 1-based, or 0: the one whose strip
    of `reach` pixels left of it, at half its height, holds a colour none of the others' strips
    holds (the others show the background there)."""
    screen = screen_pixels()
    strips = [{pixel(screen, x - d, y + h // 2) for d in range(1, reach + 1) if x - d >= 0} for x, y, w, h in rects]
    odd = [k + 1 for k, strip in enumerate(strips)
           if strip - set().union(*(other for j, other in enumerate(strips) if j != k))]
    return odd[0] if len(odd) == 1 else 0


def shot(name, folder=None):
    folder = pathlib.Path(folder or ARGS.shots)
    if not str(folder) or str(folder) == ".":
        return
    folder.mkdir(parents=True, exist_ok=True)
    subprocess.run(["import", "-window", "root", str(folder / name)], check=False)
    log("      screenshot " + str(folder / name))


# --- the program ------------------------------------------------------------------------------

class Program:
    """One running program and its accessible objects."""

    def __init__(self, command, env):
        self.command = command
        # The program's output goes to a file: a pipe nobody reads until the end fills up with
        # Qt's warnings (64 KB) and then stops the program in the middle of a write.
        self.log = tempfile.TemporaryFile(mode="w+", encoding="utf-8", errors="replace")
        self.process = subprocess.Popen(command, env=env, stdout=self.log, stderr=subprocess.STDOUT)
        self.output = ""

    def application(self):
        """The program's node on the accessibility bus (found by its process id), or None."""
        for fresh in (False, True):
            desktop = pyatspi.Registry.getDesktop(0)
            if fresh:
                # This process keeps the bus's list of applications from the bus's signals, and a
                # signal it missed (one program gone and the next come soon after) leaves the list
                # without the new one for good: when the program is not in it, it is read afresh.
                desktop.clear_cache()
            for i in range(desktop.childCount):
                try:
                    app = desktop.getChildAtIndex(i)
                    if app is not None and app.get_process_id() == self.process.pid:
                        return app
                except Exception:
                    continue
        return None

    def bus_listing(self):
        """The applications on the accessibility bus with their process ids, for a message."""
        desktop = pyatspi.Registry.getDesktop(0)
        desktop.clear_cache()
        listed = []
        for i in range(desktop.childCount):
            try:
                app = desktop.getChildAtIndex(i)
                listed.append("%s (pid %s)" % (app.name, app.get_process_id()))
            except Exception as error:
                listed.append("? (%s)" % error)
        return ", ".join(listed) or "nothing"

    def nodes(self, name=None, role=None, description=None, prefix=False):
        """Every showing node with that name (or one starting with it), role and description."""
        app = self.application()
        if app is None:
            return []
        found = []
        for node in descendants(app):
            try:
                text = node.name or ""
                if name is not None and not (text.startswith(name) if prefix else text == name):
                    continue
                if role is not None and node.getRole() != role and not ticked_entry(node, role):
                    continue
                if description is not None and node.description != description:
                    continue
            except Exception:
                continue
            if showing(node):
                found.append(node)
        return found

    def scroll_to_entry(self, name, prefix=False):
        """Brings a list entry scrolled out of its showing list into view, as a user scrolls to it:
        the entry's SetFocus action makes it the list's current entry. True when there was one."""
        app = self.application()
        if app is None:
            return False
        for node in descendants(app):
            try:
                if node.getRole() != pyatspi.ROLE_LIST_ITEM and not ticked_entry(node, pyatspi.ROLE_LIST_ITEM):
                    continue
                text = node.name or ""
                if not (text.startswith(name) if prefix else text == name):
                    continue
                if showing(node) or not showing(node.parent):
                    continue
                action = node.queryAction()
                for i in range(action.nActions):
                    if action.getName(i) == "SetFocus":
                        action.doAction(i)
                        return True
            except Exception:
                continue
        return False

    def find(self, name, role=None, description=None, prefix=False, timeout=20.0):
        """The showing control of that accessible name; fails naming it (and what does show). A
        list entry scrolled out of its list's view is scrolled to."""
        deadline = time.monotonic() + timeout
        while True:
            nodes = self.nodes(name, role, description, prefix)
            if nodes:
                return nodes[0]
            if role == pyatspi.ROLE_LIST_ITEM:
                self.scroll_to_entry(name, prefix)
            self.must_run()
            if time.monotonic() > deadline:
                if self.application() is None:
                    raise Failure("%s did not show within %g s: the program (pid %d) is not on the accessibility "
                                  "bus, which lists %s" % (described(name, role), timeout, self.process.pid,
                                                           self.bus_listing()))
                raise Failure("%s did not show within %g s; showing: %s" %
                              (described(name, role), timeout, self.showing_names()))
            time.sleep(0.1)

    def showing_names(self, most=40):
        names = []
        for node in self.nodes():
            try:
                if node.name and node.name not in names:
                    names.append(node.name)
            except Exception:
                pass
        return ", ".join(repr(n) for n in names[:most]) + (" ..." if len(names) > most else "")

    def shows(self, name, role=None, prefix=False):
        return bool(self.nodes(name, role, prefix=prefix))

    def wait_gone(self, name, role=None, timeout=20.0):
        wait_until(lambda: not self.nodes(name, role), "%s to go" % described(name, role), timeout)

    def labels(self):
        return [n.name for n in self.nodes(role=pyatspi.ROLE_LABEL) if n.name]

    def message_box(self, timeout):
        """The text of a message box that shows within timeout (it is left open), or None."""
        if within(lambda: self.nodes("OK", pyatspi.ROLE_PUSH_BUTTON) or self.nodes("Yes", pyatspi.ROLE_PUSH_BUTTON),
                  timeout):
            return " | ".join(self.labels())
        return None

    def no_message(self, what, timeout=1.0):
        """Checks that no message box comes; closes one that does."""
        text = self.message_box(timeout)
        check(text is None, what + ("" if text is None else " (a message came: %s)" % text))
        if text is not None:
            self.answer()

    def answer(self, button="OK"):
        node = self.find(button, pyatspi.ROLE_PUSH_BUTTON, timeout=5)
        click(node)
        wait_until(lambda: not showing(node), "the message box's %r to close" % button, timeout=10)

    def button(self, name, description=None, timeout=20.0):
        return self.find(name, pyatspi.ROLE_PUSH_BUTTON, description, timeout=timeout)

    def focused_name(self):
        # Qt leaves the focused mark on list entries that once had it, so only controls count.
        for node in self.nodes():
            try:
                if (node.getRole() in (pyatspi.ROLE_LIST_ITEM, pyatspi.ROLE_TABLE_CELL) or
                        ticked_entry(node, pyatspi.ROLE_LIST_ITEM) or not node.name):
                    continue
                if node.getState().contains(pyatspi.STATE_FOCUSED):
                    return node.name
            except Exception:
                continue
        return None

    def tab_to(self, name, most=12):
        """Presses Tab until the named control has the keyboard focus; True when it got there."""
        for _ in range(most):
            current = self.focused_name()
            if current == name:
                return True
            press("Tab")
            within(lambda: self.focused_name() != current, 2.0)
        return self.focused_name() == name

    def raise_window(self):
        """Puts this program's window on top with the keyboard (there is no window manager)."""
        windows = subprocess.run(["xdotool", "search", "--all", "--onlyvisible", "--pid", str(self.process.pid)],
                                 capture_output=True, text=True).stdout.split()
        for window in windows:
            subprocess.run(["xdotool", "windowraise", window], check=False)
        if windows:
            subprocess.run(["xdotool", "windowfocus", "--sync", windows[-1]], check=False)

    def main_menu(self, timeout=30.0):
        return self.find("Start", pyatspi.ROLE_PUSH_BUTTON, timeout=timeout)

    def must_run(self):
        if self.process.poll() is not None:
            raise Failure("the program ended (exit code %d)" % self.process.returncode)

    def quit(self):
        """Quit on the main menu; the exit code."""
        self.main_menu()
        click(self.find("Quit", pyatspi.ROLE_PUSH_BUTTON))
        return self.wait_exit()

    def wait_exit(self, timeout=20.0):
        try:
            self.process.wait(timeout=timeout)
        except subprocess.TimeoutExpired:
            raise Failure("the program did not end within %g s" % timeout)
        return self.process.returncode

    def stop(self):
        if self.process.poll() is None:
            self.process.terminate()
        try:
            self.process.wait(timeout=10)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()
        if not self.log.closed:
            self.log.seek(0)
            self.output = self.log.read()
            self.log.close()
        return self.output


# --- the sound server -------------------------------------------------------------------------

class PulseAudio:
    """A server of the session's own: a null sink, its monitor remapped as the default source."""

    def __init__(self, folder):
        self.folder = folder
        self.socket = folder / "native"
        script = folder / "test.pa"
        script.write_text("load-module module-native-protocol-unix socket=%s auth-anonymous=1\n"
                          "load-module module-null-sink sink_name=stepwick_null rate=%d channels=1\n"
                          "load-module module-remap-source master=stepwick_null.monitor source_name=stepwick_mic "
                          "source_properties=device.description=StepwickMic\n"
                          "set-default-sink stepwick_null\n"
                          "set-default-source stepwick_mic\n" % (self.socket, RATE))
        for program in ("pulseaudio", "pactl", "pacat", "parec"):
            if shutil.which(program) is None:
                raise Skip("%s is not installed (Debian packages pulseaudio, pulseaudio-utils)" % program)
        env = dict(os.environ, XDG_RUNTIME_DIR=str(folder), HOME=str(folder))
        env.pop("PULSE_SERVER", None)
        self.log = open(folder / "server.log", "wb")
        self.server = subprocess.Popen(["pulseaudio", "-n", "-F", str(script), "--daemonize=no", "--exit-idle-time=-1",
                                        "--use-pid-file=no", "--log-target=stderr"], env=env, stdout=self.log,
                                       stderr=subprocess.STDOUT)
        self.env = dict(os.environ, PULSE_SERVER="unix:%s" % self.socket)
        within(lambda: self.server.poll() is not None or (self.socket.exists() and self.pactl("info")), 15)
        if self.server.poll() is not None or not self.pactl("info"):
            self.stop()
            raise Skip("PulseAudio did not start:\n" + (folder / "server.log").read_text(errors="replace"))

        self.heard = folder / "heard.raw"
        self.listener = self.capture(self.heard)

    def pactl(self, *arguments):
        return subprocess.run(["pactl"] + list(arguments), env=self.env, capture_output=True).returncode == 0

    def quiet_for(self, seconds):
        """True when the sink has carried nothing audible for the last `seconds`."""
        wanted = int(seconds * RATE) * 2
        size = self.heard.stat().st_size
        if size < wanted:
            return False
        with open(self.heard, "rb") as f:
            f.seek(size - wanted)
            tail = f.read(wanted)
        return max((abs(v) for v in struct.unpack("<%dh" % (len(tail) // 2), tail)), default=0) < 300

    def play(self, samples):
        """Plays 16-bit mono samples into the null sink; the player ends by itself."""
        player = subprocess.Popen(["pacat", "--playback", "--raw", "--device=stepwick_null", "--format=s16le",
                                   "--rate=%d" % RATE, "--channels=1"], env=self.env, stdin=subprocess.PIPE,
                                  stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        player.stdin.write(struct.pack("<%dh" % len(samples), *samples))
        player.stdin.close()
        return player

    def capture(self, path):
        """Records the sink's monitor (what the program plays) into path until stopped. It asks
        for 20 ms blocks: otherwise the null sink runs in blocks of about two seconds."""
        with open(path, "wb") as out:
            return subprocess.Popen(["parec", "--raw", "--latency-msec=20", "--device=stepwick_null.monitor",
                                     "--format=s16le", "--rate=%d" % RATE, "--channels=1"], env=self.env, stdout=out,
                                    stderr=subprocess.DEVNULL)

    def stop(self):
        if getattr(self, "listener", None) is not None and self.listener.poll() is None:
            self.listener.terminate()
            self.listener.wait()
        if self.server.poll() is None:
            self.server.terminate()
            try:
                self.server.wait(timeout=5)
            except subprocess.TimeoutExpired:
                self.server.kill()
                self.server.wait()
        self.log.close()


def tones(seconds, frequencies=(660.0, 990.0), each=0.6):
    """Samples of the frequencies in turn, each for `each` seconds."""
    n = int(seconds * RATE)
    return [int(12000 * math.sin(2 * math.pi * frequencies[int(i / (each * RATE)) % len(frequencies)] * i / RATE))
            for i in range(n)]


def share_at(window, frequency):
    """The part of the window's energy that lies at this frequency (Goertzel), 0..1."""
    k = 2 * math.cos(2 * math.pi * frequency / RATE)
    s1 = s2 = 0.0
    energy = 0.0
    for x in window:
        s1, s2 = x + k * s1 - s2, s1
        energy += x * x
    if energy < 1e6:  # silence
        return 0.0
    return 2 * (s1 * s1 + s2 * s2 - k * s1 * s2) / (len(window) * energy)


def alternation_at(samples, frequencies=(660.0, 990.0)):
    """The second where one of the two tones is followed by the other, each for most of its
    0.6 s, or None."""
    step = RATE // 20
    runs = []
    for start in range(0, len(samples) - step, step):
        window = samples[start:start + step]
        shares = [share_at(window, f) for f in frequencies]
        best = max(range(len(frequencies)), key=lambda t: shares[t])
        mark = best if shares[best] > 0.6 else None
        if runs and runs[-1][0] == mark:
            runs[-1][2] += 0.05
        else:
            runs.append([mark, start / RATE, 0.05])
    runs = [r for r in runs if r[0] is not None and r[2] >= 0.35]
    return next((a[1] for a, b in zip(runs, runs[1:]) if a[0] != b[0] and b[1] - (a[1] + a[2]) < 0.2), None)


def wav_samples(path):
    """(rate, channels, bits, samples) of a plain PCM WAV file."""
    data = path.read_bytes()
    if data[:4] != b"RIFF" or data[8:12] != b"WAVE":
        raise Failure("%s is not a WAV file" % path)
    at, fmt, samples = 12, None, []
    while at + 8 <= len(data):
        tag, size = data[at:at + 4], struct.unpack("<I", data[at + 4:at + 8])[0]
        body = data[at + 8:at + 8 + size]
        if tag == b"fmt ":
            fmt = struct.unpack("<HHIIHH", body[:16])
        elif tag == b"data":
            samples = list(struct.unpack("<%dh" % (len(body) // 2), body[:len(body) // 2 * 2]))
        at += 8 + size + (size & 1)
    if fmt is None:
        raise Failure("%s has no format chunk" % path)
    return fmt[2], fmt[1], fmt[5], samples


def raw_samples(path):
    data = path.read_bytes()
    return list(struct.unpack("<%dh" % (len(data) // 2), data[:len(data) // 2 * 2]))


# --- the data files ---------------------------------------------------------------------------

# Lines of an option file (.lgn), counted from 0.
ACCESS_METHOD, REWARD_MODE, NARRATION, VIDEO, REVIEW, ANIMATION_SPEED, FEEDBACK = 0, 4, 6, 7, 9, 12, 14


def read_lines(path):
    return path.read_bytes().decode("utf-8", "replace").split("\r\n")


def set_line(path, index, value):
    """Writes a number into one line of an option file, as the program writes it."""
    lines = read_lines(path)
    lines[index] = " %d " % value
    path.write_bytes("\r\n".join(lines).encode("utf-8"))


def task_entry(folder, name):
    """(task list entry, [step descriptions in step order]) of the task file of that name."""
    lines = read_lines(folder / name)
    steps = int(lines[0])
    descriptions = [read_lines(folder / lines[3 + s])[1] for s in range(1, steps + 1)]
    entry = "%s==> %s:  %d Steps" % (lines[2], lines[1], steps)
    if lines[3] not in ("None", ""):
        entry += " (with video)"
    return entry, descriptions


def demo_task(folder, steps):
    """(entry, descriptions) of the first demo task with this many steps."""
    for task in sorted(folder.glob("*.tsk")):
        if int(read_lines(task)[0]) == steps:
            return task_entry(folder, task.name)
    raise Failure("no demo task of %d steps in %s" % (steps, folder))


# --- the session ------------------------------------------------------------------------------

class Session:
    def __init__(self, needs_sound):
        self.work = pathlib.Path(tempfile.mkdtemp(prefix="stepwick-e2e-%s-" % NAME))
        self.programs = []
        self.pulse = None
        self.xvfb = self.start_display()
        # The accessibility bus must be up before a program starts, or the program does not register.
        pyatspi.Registry.getDesktop(0).childCount
        folder = self.work / "pulse"
        folder.mkdir()
        try:
            self.pulse = PulseAudio(folder)
        except Skip as reason:
            if needs_sound:
                raise
            log("      no sound server, so no waiting for quiet: " + str(reason).splitlines()[0])

    def wait_quiet(self, seconds=0.6, timeout=60.0):
        """Waits until the program has said nothing for `seconds` (what it plays goes to the null sink)."""
        if self.pulse is not None:
            wait_until(lambda: self.pulse.quiet_for(seconds), "the program to be quiet", timeout, 0.05)

    def start_display(self):
        """Xvfb on a free display (it says which once it is ready)."""
        read_end, write_end = os.pipe()
        command = ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "%dx%dx24" % SCREEN, "-nolisten", "tcp"]
        try:
            xvfb = subprocess.Popen(command, pass_fds=[write_end], stdout=subprocess.DEVNULL,
                                    stderr=subprocess.DEVNULL)
        except FileNotFoundError:
            raise Failure("Xvfb is not installed (Debian package xvfb)")
        os.close(write_end)
        with os.fdopen(read_end) as ready:
            number = ready.readline().strip()
        if not number:
            raise Failure("Xvfb could not start")
        os.environ["DISPLAY"] = ":" + number
        return xvfb

    def data_folder(self, name="data", speed=210000, students=None):
        """A copy of the built default content with a calibrated speed (no first-run
        measurement) and students whose option files are the teacher's with the given lines
        changed: {"Ann": {ACCESS_METHOD: 1}}."""
        content = pathlib.Path(ARGS.build) / "share/stepwick/content"
        if not (content / "aobj_prog_type.cfg").exists():
            raise Failure("no default content in %s: build the target default_content" % content)
        folder = self.work / name
        shutil.copytree(content, folder)
        teacher = folder / "teacher.lgn"
        set_line(teacher, ANIMATION_SPEED, speed)
        for student, changes in (students or {}).items():
            shutil.copyfile(teacher, folder / (student + ".lgn"))
            for index, value in changes.items():
                set_line(folder / (student + ".lgn"), index, value)
        return folder

    def command(self):
        if not ARGS.desktop_entry:
            return [str(pathlib.Path(ARGS.build) / "bin" / "stepwick")]
        for line in pathlib.Path(ARGS.desktop_entry).read_text(encoding="utf-8").splitlines():
            if line.startswith("Exec="):
                return [word for word in shlex.split(line[len("Exec="):]) if not word.startswith("%")]
        raise Failure("%s has no Exec line" % ARGS.desktop_entry)

    def start(self, *arguments, home=None, language="en_US.UTF-8"):
        """Starts the program with a HOME of the session's own."""
        home = pathlib.Path(home or self.work / "home")
        home.mkdir(parents=True, exist_ok=True)
        runtime = self.work / "runtime"
        runtime.mkdir(mode=0o700, exist_ok=True)
        env = dict(os.environ)
        for name in ("XDG_DATA_HOME", "LANGUAGE", "LC_ALL", "LC_MESSAGES"):
            env.pop(name, None)
        env.update({"HOME": str(home), "XDG_CONFIG_HOME": str(home / ".config"), "XDG_RUNTIME_DIR": str(runtime),
                    "QT_QPA_PLATFORM": "xcb", "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1", "QT_ACCESSIBILITY": "1",
                    "LANG": language})
        if self.pulse is not None:
            env["PULSE_SERVER"] = "unix:%s" % self.pulse.socket
        for attempt in (1, 2):
            program = Program(self.command() + [str(a) for a in arguments], env)
            self.programs.append(program)
            # Now and then (about one start in twenty here) a program started under load never
            # appears on the accessibility bus; nothing can be found in it then. That is the
            # session's fault, not the program's: it is started once more.
            if within(lambda: program.application() is not None or program.process.poll() is not None, 30.0):
                return program
            log("      the program (pid %d) is not on the accessibility bus after 30 s (the bus lists %s)%s" %
                (program.process.pid, program.bus_listing(), "; starting it again" if attempt == 1 else ""))
            program.stop()
        raise Failure("the program did not appear on the accessibility bus in two starts")

    def close(self, failed):
        for program in self.programs:
            if failed and program.process.poll() is None:
                shot("%s-failure.png" % NAME, ARGS.shots or pathlib.Path(ARGS.build) / "e2e-failures")
            output = program.stop()
            if output.strip() and (failed or program.process.returncode not in (0, -signal.SIGTERM)):
                log("program output:\n" + output)
        if self.pulse is not None:
            self.pulse.stop()
        self.xvfb.terminate()
        self.xvfb.wait()
        if ARGS.keep:
            log("kept " + str(self.work))
        else:
            shutil.rmtree(self.work, ignore_errors=True)


def run(scenario, needs_sound=False):
    """Runs scenario(session); the exit code: 0 when every check passed, 77 skipped, 1 failed."""
    started = time.monotonic()
    session = None
    skipped = False
    try:
        session = Session(needs_sound)
        scenario(session)
    except Skip as reason:
        log("SKIP  " + str(reason))
        skipped = True
    except Failure as failure:
        check(False, str(failure))
    except Exception:
        check(False, "the scenario broke:\n" + traceback.format_exc())
    finally:
        if session is not None:
            session.close(bool(FAILURES))
    for text in FIGURES:
        log("figure " + text)
    log("%s: %d failure(s), %.1f s" % (NAME, len(FAILURES), time.monotonic() - started))
    if FAILURES:
        return 1
    return 77 if skipped else 0


# --- the activity board -----------------------------------------------------------------------

class Board:
    """The activity's board as the accessibility bus shows it: pictures by step (their names are
    the step descriptions) and boxes by number ("Box N", followed by what the box holds)."""

    def __init__(self, program, descriptions, timeout=60.0, box_name="Box %d"):
        self.program = program
        self.descriptions = descriptions
        self.boxes = {n: self.find_box(box_name % n, timeout) for n in range(1, len(descriptions) + 1)}
        self.pictures = {s + 1: program.find(d, timeout=timeout) for s, d in enumerate(descriptions)}
        # Where the pictures were dealt, left to right, before anything moved.
        self.home = {step: extents(node) for step, node in self.pictures.items()}

    def find_box(self, label, timeout):
        """The box named `label` ("Box 3"), also while its name says what it holds ("Box 3, empty",
        "Box 3: Turning on the water")."""
        def found():
            return [node for node in self.program.nodes(label, prefix=True)
                    if node.name == label or node.name[len(label)] in ",:"]
        wait_until(lambda: found(), "%s to show" % label, timeout)
        return found()[0]

    def picture_centre(self, step):
        return centre(self.pictures[step])

    def in_box(self, step, box):
        return inside(self.picture_centre(step), self.boxes[box])

    def moved(self, step):
        x, y, w, h = self.home[step]
        return not (x <= self.picture_centre(step)[0] < x + w and y <= self.picture_centre(step)[1] < y + h)

    def place_by_click(self, step, box, session, timeout=60.0):
        """Clicks the step's picture once the program is quiet, until it moves (a click while the
        program speaks is not taken), then waits for it in the box."""
        start = self.picture_centre(step)
        deadline = time.monotonic() + timeout
        while True:
            session.wait_quiet()
            click(self.pictures[step])
            if within(lambda: self.picture_centre(step) != start, 10.0):
                break
            if time.monotonic() > deadline:
                raise Failure("the picture %r did not move when clicked" % self.descriptions[step - 1])
        return self.settle_in(step, box)

    def settle_in(self, step, box, timeout=30.0):
        """Waits until the step's picture has come to rest in the box (the same place on two
        looks a quarter of a second apart); True if it did."""
        last = [None]

        def resting():
            now = self.picture_centre(step)
            still, last[0] = now == last[0], now
            return still and inside(now, self.boxes[box])

        return within(resting, timeout, 0.25)

    def after_task_menu(self, timeout=90.0):
        return self.program.find("Next Task", timeout=timeout)


def log_on_and_start(program, student, entry):
    """From the main menu: Start, the student, Continue, the task ticked, Continue."""
    click(program.main_menu())
    click(program.find(student, pyatspi.ROLE_LIST_ITEM))
    click(program.button("Continue"))
    program.find("Logged on as Student:", pyatspi.ROLE_LABEL)
    click(program.find(entry, pyatspi.ROLE_LIST_ITEM))
    press("space")
    click(program.button("Continue"))


def back_to_main_menu(program):
    """From the after-task menu's task selection to the main menu."""
    click(program.button("Back to Main Menu"))
    program.main_menu()


def check_one_finished_run(folder, student, title, method, wrong):
    """Checks that the student's report holds one run of the task: finished, with this access
    method's words and this many wrong moves."""
    runs = report_runs(folder, student)
    wanted = ["Task: " + title, "The student finished sequencing this task", "Access Method: " + method,
              "Number of Incorrect Picture Moves: %d" % wrong]
    check(len(runs) == 1 and runs[0][0] == wanted[0] and all(line in runs[0] for line in wanted[1:]),
          "the report holds one run: %s (%s)" % (", ".join(wanted), runs))


def report_runs(folder, student):
    """The records of the student's report, each a list of its lines, newest first."""
    report = folder / (student + ".sta")
    lines = read_lines(report) if report.exists() else []
    starts = [i for i, line in enumerate(lines) if line.startswith("Task: ")]
    return [lines[a:b] for a, b in zip(starts, starts[1:] + [len(lines)])]


def pdf_text(path):
    """The text of a PDF as pdftotext lays it out."""
    return subprocess.run(["pdftotext", "-layout", str(path), "-"], capture_output=True, text=True).stdout


def progress_report(program, session, folder, student):
    """Presses "PDF Report" in the open progress window: checks that the report is saved and said so,
    and that it names the student; saves a picture of its first page; returns its text."""
    click(program.button("PDF Report"))
    saved = program.message_box(20) or ""
    check("Saved as" in saved, "the report is saved and said so (%s)" % saved)
    program.answer()
    reports = sorted((folder / "printed").glob(student + " progress *.pdf"))
    require(len(reports) == 1, "one report in %s" % (folder / "printed"))
    text = pdf_text(reports[0])
    check("Progress of " + student in text, "the report names the student")
    subprocess.run(["pdftoppm", "-png", "-r", "60", "-f", "1", "-l", "1", str(reports[0]),
                    str(pathlib.Path(ARGS.shots or session.work) / "report_page")], check=False)
    return text


WASHING_HANDS = "generated_task_310000003.tsk"  # a demo task of four steps


def start_task(session, student, options, task=WASHING_HANDS):
    """A data folder with the student (the teacher's options with these lines changed), the
    program on it, the student logged on and the task started: (folder, program, board)."""
    folder = session.data_folder(students={student: options})
    entry, descriptions = task_entry(folder, task)
    program = session.start("--app-folder", folder)
    program.main_menu()
    log_on_and_start(program, student, entry)
    board = Board(program, descriptions)
    shot("board.png")
    return folder, program, board
