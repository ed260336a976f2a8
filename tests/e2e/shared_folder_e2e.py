#!/usr/bin/python3
"""Two real program instances on one data folder under Xvfb, as two computers sharing a drive.

1. The first program logs Ann on; the second's log-on of Ann is refused with a message naming the
   first (computer, user, since when) and what to do.
2. The second opens the Task Maker; the first (back at its main menu, which gives Ann up) is
   refused a second Task Maker, with a message naming the second.
3. The first logs Ann on again; the second leaves the Task Maker and is refused Ann again.
4. The first is killed with SIGKILL (its lock file stays); the second logs Ann on: the lock left
   behind is taken over and the message says so. The second quits; no lock file is left.

Controls are found by their accessible names over AT-SPI (per program, by its process id) and
worked with xdotool; the window in use is raised first (there is no window manager).

    tests/e2e/shared_folder_e2e.py [--build build] [--shots DIR] [--display :30] [--keep]

Needs Xvfb, xdotool, ImageMagick (import), dbus-run-session and python3-pyatspi for
/usr/bin/python3. Exits 0 when every check passed.
"""

import argparse
import os
import pathlib
import shutil
import signal
import socket
import subprocess
import sys
import tempfile
import time

ROOT = pathlib.Path(__file__).resolve().parents[2]


def parse_args():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--build", default=str(ROOT / "build"), help="the build folder")
    parser.add_argument("--shots", default="", help="where to put the screenshots (default: none)")
    parser.add_argument("--display", default="", help="the X display to start (default: the first free one)")
    parser.add_argument("--keep", action="store_true", help="keep the temporary folders")
    return parser.parse_args()


if "STEPWICK_E2E_BUS" not in os.environ:
    os.environ["STEPWICK_E2E_BUS"] = "1"
    os.execvp("dbus-run-session", ["dbus-run-session", "--", "/usr/bin/python3", __file__] + sys.argv[1:])

import pyatspi  # noqa: E402  (only inside the session bus)

ARGS = parse_args()
FAILURES = []
FIGURES = []


def log(text):
    print(text, flush=True)


def check(condition, what):
    log(("ok    " if condition else "FAIL  ") + what)
    if not condition:
        FAILURES.append(what)
    return condition


def start_display():
    read_end, write_end = os.pipe()
    command = ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1024x768x24", "-nolisten", "tcp"]
    if ARGS.display:
        command.insert(1, ARGS.display)
    xvfb = subprocess.Popen(command, pass_fds=[write_end], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write_end)
    with os.fdopen(read_end) as ready:
        number = ready.readline().strip()
    if not number:
        sys.exit("Xvfb could not start")
    os.environ["DISPLAY"] = ":" + number
    return xvfb


class Program:
    """One running instance of the program, with its own HOME, on the shared folder."""

    def __init__(self, name, home, folder):
        self.name = name
        env = dict(os.environ)
        env.pop("XDG_DATA_HOME", None)
        env.update({"HOME": str(home), "XDG_CONFIG_HOME": str(home / ".config"), "QT_QPA_PLATFORM": "xcb",
                    "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1", "QT_ACCESSIBILITY": "1"})
        home.mkdir(parents=True, exist_ok=True)
        self.process = subprocess.Popen([str(pathlib.Path(ARGS.build) / "bin" / "stepwick"), "--app-folder",
                                         str(folder)], env=env, stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                                        text=True)
        self.pid = self.process.pid

    def application(self):
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            try:
                if app is not None and app.get_process_id() == self.pid:
                    return app
            except Exception:
                continue
        return None

    def find_all(self, name, role=None):
        app = self.application()
        if app is None:
            return []
        found = []
        for node in descendants(app):
            try:
                if node.name != name or (role is not None and node.getRole() != role):
                    continue
            except Exception:
                continue
            if showing(node):
                found.append(node)
        return found

    def find(self, name, role=None, timeout=20.0):
        deadline = time.time() + timeout
        while time.time() < deadline:
            nodes = self.find_all(name, role)
            if nodes:
                return nodes[0]
            time.sleep(0.2)
        raise RuntimeError("%s: not on the screen: %r" % (self.name, name))

    def labels(self):
        app = self.application()
        if app is None:
            return []
        texts = []
        for n in descendants(app):
            try:
                if n.getRole() == pyatspi.ROLE_LABEL and n.name and showing(n):
                    texts.append(n.name)
            except Exception:
                pass
        return texts

    def message_box(self, timeout):
        """Waits for a message box of this program; returns its text (leaving it open) or None."""
        deadline = time.time() + timeout
        while time.time() < deadline:
            if self.find_all("OK", pyatspi.ROLE_PUSH_BUTTON):
                return " | ".join(self.labels())
            time.sleep(0.3)
        return None

    def raise_window(self):
        """Puts this program's window on top and gives it the keyboard (there is no window manager)."""
        windows = subprocess.run(["xdotool", "search", "--all", "--onlyvisible", "--pid", str(self.pid)],
                                 capture_output=True, text=True).stdout.split()
        for window in windows:
            subprocess.run(["xdotool", "windowraise", window], check=False)
        if windows:
            subprocess.run(["xdotool", "windowfocus", windows[-1]], check=False)
        time.sleep(0.5)

    def click(self, name, role=None, timeout=20.0):
        click_node(self.find(name, role, timeout))

    def answer(self):
        self.click("OK", pyatspi.ROLE_PUSH_BUTTON, timeout=5)

    def stop(self):
        if self.process.poll() is None:
            self.process.terminate()
        try:
            output, _ = self.process.communicate(timeout=10)
        except subprocess.TimeoutExpired:
            self.process.kill()
            output, _ = self.process.communicate()
        if output and output.strip():
            log("%s output:\n%s" % (self.name, output))


def showing(node):
    try:
        while node is not None and node.getRole() != pyatspi.ROLE_APPLICATION:
            if not node.getState().contains(pyatspi.STATE_SHOWING):
                return False
            node = node.parent
        return True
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


def click_node(node):
    box = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    x, y = box.x + box.width // 2, box.y + box.height // 2
    where = subprocess.run(["xdotool", "getmouselocation", "--shell"], capture_output=True, text=True).stdout
    if "X=%d\nY=%d\n" % (x, y) not in where:
        subprocess.run(["xdotool", "mousemove", "--sync", str(x), str(y)], check=True)
    time.sleep(0.1)
    subprocess.run(["xdotool", "click", "1"], check=True)
    time.sleep(0.4)


def shot(name):
    if not ARGS.shots:
        return
    folder = pathlib.Path(ARGS.shots)
    folder.mkdir(parents=True, exist_ok=True)
    time.sleep(0.5)
    subprocess.run(["import", "-window", "root", str(folder / name)], check=True)
    log("      screenshot " + str(folder / name))


def wait_for(condition, timeout, what):
    deadline = time.time() + timeout
    while time.time() < deadline:
        if condition():
            return True
        time.sleep(0.2)
    raise RuntimeError("did not happen: " + what)


# --- the data folder ------------------------------------------------------------------------

def read_lines(path):
    return path.read_bytes().decode("utf-8", "replace").split("\r\n")


def prepare_folder(folder):
    """The default content, a calibrated teacher (no first-run calibration) and the student Ann."""
    shutil.copytree(pathlib.Path(ARGS.build) / "share" / "stepwick" / "content", folder)
    teacher = folder / "teacher.lgn"
    lines = read_lines(teacher)
    lines[12] = " 200000 "
    teacher.write_bytes("\r\n".join(lines).encode("utf-8"))
    shutil.copy(teacher, folder / "Ann.lgn")


def lock_of(path):
    """The fields of a lock file, or None when there is none."""
    if not path.exists():
        return None
    fields = {}
    for line in path.read_text(errors="replace").splitlines():
        key, _, value = line.partition("=")
        if value:
            fields[key] = value
    return fields


def log_on_ann(program):
    program.click("Start")
    program.click("Ann", pyatspi.ROLE_LIST_ITEM)
    program.click("Continue", pyatspi.ROLE_PUSH_BUTTON)


def at_task_list(program, timeout=20):
    try:
        program.find("Logged on as Student:", pyatspi.ROLE_LABEL, timeout=timeout)
        return True
    except RuntimeError:
        return False


def run(work):
    folder = work / "classroom"
    prepare_folder(folder)
    ann_lock = folder / "Ann.student.lock"
    workshop_lock = folder / "aobj_workshop.lock"
    computer = socket.gethostname()
    first = Program("first", work / "home1", folder)
    second = None
    try:
        first.find("Start", timeout=40)
        # 1. The first logs Ann on.
        started = time.time()
        log_on_ann(first)
        check(at_task_list(first), "the first program logs Ann on and shows the task list")
        lock = lock_of(ann_lock)
        check(lock is not None and lock.get("pid") == str(first.pid),
              "Ann.student.lock names the first program (pid %d): %s" % (first.pid, lock))
        FIGURES.append("first log-on, Continue to the task list found: %.2f s" % (time.time() - started - 1.5))

        second = Program("second", work / "home2", folder)
        second.find("Start", timeout=40)
        second.raise_window()
        log_on_ann(second)
        text = second.message_box(10)
        check(text is not None and "Ann is already logged on in another Stepwick window on this computer (%s, user "
              % computer in text and " since " in text and "go back to the main menu there" in text,
              "the second log-on of Ann is refused, naming the first: %s" % text)
        shot("1_second_logon_refused.png")
        second.answer()
        check(not at_task_list(second, timeout=2), "the second program does not log Ann on")
        check(lock_of(ann_lock).get("pid") == str(first.pid), "the lock is still the first program's")

        # 2. The second opens the Task Maker; the first is refused a second one.
        second.click("Back to the Main Menu", pyatspi.ROLE_PUSH_BUTTON)
        second.click("Task Maker")
        second.find("Task Maker Main Menu", timeout=20)
        lock = lock_of(workshop_lock)
        check(lock is not None and lock.get("pid") == str(second.pid), "aobj_workshop.lock names the second program")
        first.raise_window()
        first.click("Back to Main Menu", pyatspi.ROLE_PUSH_BUTTON)
        first.find("Start", timeout=20)
        wait_for(lambda: not ann_lock.exists(), 10, "Ann's lock goes when the first is back at its main menu")
        check(not ann_lock.exists(), "back at the main menu, the first program gives Ann up")
        first.click("Task Maker")
        text = first.message_box(10)
        check(text is not None and "The Task Maker is already open in another Stepwick window on this computer (%s"
              % computer in text and "Leave the Task Maker there" in text,
              "the second Task Maker is refused, naming the other: %s" % text)
        shot("2_second_task_maker_refused.png")
        first.answer()
        check(bool(first.find_all("Start")), "the first program stays at its main menu")

        # 3. The first logs Ann on again; the second leaves the Task Maker and is refused Ann.
        log_on_ann(first)
        check(at_task_list(first), "the first program logs Ann on again")
        second.raise_window()
        second.click("Main Menu", pyatspi.ROLE_PUSH_BUTTON)
        second.find("Start", timeout=20)
        wait_for(lambda: not workshop_lock.exists(), 10, "the workshop lock goes with the Task Maker")
        check(not workshop_lock.exists(), "leaving the Task Maker gives its lock up")
        log_on_ann(second)
        text = second.message_box(10)
        check(text is not None and "Ann is already logged on" in text, "Ann is refused again while the first runs")
        second.answer()

        # 4. The first dies; its lock stays and is taken over.
        os.kill(first.pid, signal.SIGKILL)
        first.process.wait(timeout=10)
        check(lock_of(ann_lock) is not None and lock_of(ann_lock).get("pid") == str(first.pid),
              "after kill -9 the first program's lock file is still there")
        second.raise_window()
        started = time.time()
        second.click("Ann", pyatspi.ROLE_LIST_ITEM)
        second.click("Continue", pyatspi.ROLE_PUSH_BUTTON)
        text = second.message_box(10)
        FIGURES.append("take-over, Continue to its message found: %.2f s" % (time.time() - started - 1.0))
        check(text is not None and "Ann was still marked as logged on in another Stepwick window on this computer "
              "(%s" % computer in text and "that window is no longer open" in text
              and "Ann is now logged on here" in text,
              "the second logs Ann on, taking the lock left behind over, and says so: %s" % text)
        shot("3_stale_lock_taken_over.png")
        second.answer()
        check(at_task_list(second), "the second program shows Ann's task list")
        check(bool(second.find_all("Ann", pyatspi.ROLE_LABEL)), "the task list names Ann")
        shot("4_second_task_list.png")
        lock = lock_of(ann_lock)
        check(lock is not None and lock.get("pid") == str(second.pid), "Ann.student.lock now names the second")

        second.click("Back to Main Menu", pyatspi.ROLE_PUSH_BUTTON)
        second.click("Quit")
        second.process.wait(timeout=15)
        check(second.process.returncode == 0, "Quit ends the second program")
        leftover = sorted(p.name for p in folder.iterdir() if ".lock" in p.name)
        check(leftover == [], "no lock file is left in the data folder: %s" % leftover)
    finally:
        if sys.exc_info()[0] is not None:
            shot("failure.png")
        first.stop()
        if second is not None:
            second.stop()


def main():
    work = pathlib.Path(tempfile.mkdtemp(prefix="stepwick-shared-"))
    xvfb = start_display()
    try:
        run(work)
    except Exception as error:
        check(False, str(error))
    finally:
        xvfb.terminate()
        xvfb.wait()
        if ARGS.keep:
            log("kept " + str(work))
        else:
            shutil.rmtree(work, ignore_errors=True)
    for figure in FIGURES:
        log("figure " + figure)
    log("%d failure(s)" % len(FAILURES))
    return 1 if FAILURES else 0


if __name__ == "__main__":
    sys.exit(main())
