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

    tests/e2e/shared_folder_e2e.py [--build build] [--shots DIR] [--keep]

The temporary folder follows TMPDIR: TMPDIR on a network drive tries the locks on that drive.
"""

import os
import pathlib
import signal
import socket
import sys
import time

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import stepwick_e2e as e2e  # noqa: E402
from stepwick_e2e import check, click, pyatspi, shot, within  # noqa: E402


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
    click(program.main_menu())
    click(program.find("Ann", pyatspi.ROLE_LIST_ITEM))
    click(program.button("Continue"))


def at_task_list(program, timeout=20):
    return within(lambda: program.shows("Logged on as Student:", pyatspi.ROLE_LABEL), timeout)


def scenario(session):
    folder = session.data_folder("classroom", students={"Ann": {}})
    work = session.work
    ann_lock = folder / "Ann.student.lock"
    workshop_lock = folder / "aobj_workshop.lock"
    computer = socket.gethostname()
    first = session.start("--app-folder", folder, home=work / "home1")
    first.find("Start", timeout=40)
    # 1. The first logs Ann on.
    started = time.monotonic()
    log_on_ann(first)
    check(at_task_list(first), "the first program logs Ann on and shows the task list")
    lock = lock_of(ann_lock)
    check(lock is not None and lock.get("pid") == str(first.process.pid),
          "Ann.student.lock names the first program (pid %d): %s" % (first.process.pid, lock))
    e2e.figure("first log-on, Continue to the task list found: %.2f s" % (time.monotonic() - started))

    second = session.start("--app-folder", folder, home=work / "home2")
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
    check(lock_of(ann_lock).get("pid") == str(first.process.pid), "the lock is still the first program's")

    # 2. The second opens the Task Maker; the first is refused a second one.
    click(second.button("Back to the Main Menu"))
    click(second.find("Task Maker"))
    second.find("Task Maker Main Menu", timeout=20)
    lock = lock_of(workshop_lock)
    check(lock is not None and lock.get("pid") == str(second.process.pid), "aobj_workshop.lock names the second program")
    first.raise_window()
    click(first.button("Back to Main Menu"))
    first.find("Start", timeout=20)
    check(within(lambda: not ann_lock.exists(), 10), "back at the main menu, the first program gives Ann up")
    click(first.find("Task Maker"))
    text = first.message_box(10)
    check(text is not None and "The Task Maker is already open in another Stepwick window on this computer (%s"
          % computer in text and "Leave the Task Maker there" in text,
          "the second Task Maker is refused, naming the other: %s" % text)
    shot("2_second_task_maker_refused.png")
    first.answer()
    check(bool(first.nodes("Start")), "the first program stays at its main menu")

    # 3. The first logs Ann on again; the second leaves the Task Maker and is refused Ann.
    log_on_ann(first)
    check(at_task_list(first), "the first program logs Ann on again")
    second.raise_window()
    click(second.button("Main Menu"))
    second.find("Start", timeout=20)
    check(within(lambda: not workshop_lock.exists(), 10), "leaving the Task Maker gives its lock up")
    log_on_ann(second)
    text = second.message_box(10)
    check(text is not None and "Ann is already logged on" in text, "Ann is refused again while the first runs")
    second.answer()

    # 4. The first dies; its lock stays and is taken over.
    os.kill(first.process.pid, signal.SIGKILL)
    first.process.wait(timeout=10)
    check(lock_of(ann_lock) is not None and lock_of(ann_lock).get("pid") == str(first.process.pid),
          "after kill -9 the first program's lock file is still there")
    second.raise_window()
    started = time.monotonic()
    click(second.find("Ann", pyatspi.ROLE_LIST_ITEM))
    click(second.button("Continue"))
    text = second.message_box(10)
    e2e.figure("take-over, Continue to its message found: %.2f s" % (time.monotonic() - started))
    check(text is not None and "Ann was still marked as logged on in another Stepwick window on this computer "
          "(%s" % computer in text and "that window is no longer open" in text
          and "Ann is now logged on here" in text,
          "the second logs Ann on, taking the lock left behind over, and says so: %s" % text)
    shot("3_stale_lock_taken_over.png")
    second.answer()
    check(at_task_list(second), "the second program shows Ann's task list")
    check(bool(second.nodes("Ann", pyatspi.ROLE_LABEL)), "the task list names Ann")
    shot("4_second_task_list.png")
    lock = lock_of(ann_lock)
    check(lock is not None and lock.get("pid") == str(second.process.pid), "Ann.student.lock now names the second")

    click(second.button("Back to Main Menu"))
    click(second.find("Quit"))
    second.process.wait(timeout=15)
    check(second.process.returncode == 0, "Quit ends the second program")
    leftover = sorted(p.name for p in folder.iterdir() if ".lock" in p.name)
    check(leftover == [], "no lock file is left in the data folder: %s" % leftover)


if __name__ == "__main__":
    sys.exit(e2e.run(scenario))
