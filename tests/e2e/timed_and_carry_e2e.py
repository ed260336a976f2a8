#!/usr/bin/python3
"""Access methods 3 (timed scanning with one switch) and 5 (click to carry) through the real
program's front door, under Xvfb with real input.

As access_program_e2e.py: a data folder with the default content, a calibrated AnimationSpeed and
a student "Ann". With AccessMethod 3 the highlight moves by itself; Enter is pressed when it stands
on the picture of the next step. With AccessMethod 5 a click picks a picture up, the pointer carries
it, a click on the box puts it down. Ann's report must hold both runs finished with no wrong move.

    tests/e2e/timed_and_carry_e2e.py [--build build] [--shots DIR] [--keep]
"""

import os
import pathlib
import shutil
import sys
import tempfile
import time

HERE = pathlib.Path(__file__).resolve().parent
if "STEPWICK_E2E_BUS" not in os.environ:
    os.environ["STEPWICK_E2E_BUS"] = "1"
    os.execvp("dbus-run-session", ["dbus-run-session", "--", "/usr/bin/python3", __file__] + sys.argv[1:])

sys.path.insert(0, str(HERE))
import frontdoor_e2e as fd  # noqa: E402  (parses the same arguments)
import access_program_e2e as access  # noqa: E402
from frontdoor_e2e import check, click, find, log, press, shot, pyatspi  # noqa: E402

STUDENT = access.STUDENT


def highlighted_slot(row):
    """The slot framed by the marquee (it stands a few pixels outside its picture), or 0."""
    screen = fd.subprocess.run(["import", "-window", "root", "-depth", "8", "rgb:-"], capture_output=True,
                               check=True).stdout
    for k, (x, y, _, h) in enumerate(row):
        i = ((y + h // 2) * 1024 + x - 3) * 3
        r, g, b = screen[i], screen[i + 1], screen[i + 2]
        if not (r < 40 and g < 40 and b > 150):  # not the blue background
            return k + 1
    return 0


def framed(node):
    """True when something other than the background is drawn just left of the control (the
    menu's highlight frames its choice with some room to spare)."""
    x, y, _, h = access.extents(node)
    screen = fd.subprocess.run(["import", "-window", "root", "-depth", "8", "rgb:-"], capture_output=True,
                               check=True).stdout

    def pixel(px, py):
        i = (py * 1024 + px) * 3
        return screen[i], screen[i + 1], screen[i + 2]

    background = pixel(3, 3)
    return any(pixel(x - dx, y + h // 2) != background for dx in range(2, 48) if x - dx >= 0)


def after_task(label):
    try:
        find("Next Task", timeout=45)
        menu = True
    except RuntimeError:
        menu = False
    check(menu, "%s: the after-task menu shows" % label)
    return menu


def timed_run(entry, descriptions):
    log("method 3: the highlight moves by itself, Enter chooses")
    access.log_on_and_start(None, entry)
    started = time.time()
    pictures, boxes, slot_of_step = access.board(descriptions)
    n = len(descriptions)
    row = sorted((access.extents(node) for node in pictures.values()), key=lambda e: e[0])
    presses = 0
    for box in range(1, n + 1):
        target = slot_of_step[box]
        deadline = time.time() + 60
        while time.time() < deadline:
            if highlighted_slot(row) == target:
                press("Return")
                presses += 1
                time.sleep(1.5)
                if access.in_box(pictures[box], boxes[box]):
                    break
            time.sleep(0.1)
        check(access.in_box(pictures[box], boxes[box]), "method 3: Enter puts step %d in Box %d" % (box, box))
        if box == 2:
            shot("m3_two_placed.png")
    if after_task("method 3"):
        fd.FIGURES.append("method 3: %d presses, %.1f s from Continue to the after-task menu" %
                          (presses, time.time() - started))
    shot("m3_after_task_menu.png")
    # The menu's highlight moves by itself too: Enter once it frames "Task Selection Menu".
    choice = find("Task Selection Menu")
    deadline = time.time() + 60
    while time.time() < deadline and not framed(choice):
        time.sleep(0.1)
    press("Return")
    find("Back to Main Menu", pyatspi.ROLE_PUSH_BUTTON, timeout=60)
    click(find("Back to Main Menu", pyatspi.ROLE_PUSH_BUTTON))
    find("Start", timeout=20)


def carry_run(entry, descriptions):
    log("method 5: click to pick up, click to put down")
    access.log_on_and_start(None, entry)
    started = time.time()
    pictures, boxes, _ = access.board(descriptions)
    n = len(descriptions)
    for box in range(1, n + 1):
        deadline = time.time() + 30
        while time.time() < deadline:
            x, y, w, h = access.extents(pictures[box])
            bx, by, bw, bh = access.extents(boxes[box])
            access.xdo("mousemove", "--sync", x + w // 2, y + h // 2)
            time.sleep(0.2)
            access.xdo("click", 1)
            # The picture follows the pointer on its way to the box.
            for i in range(1, 9):
                access.xdo("mousemove", x + w // 2 + (bx + bw // 2 - x - w // 2) * i // 8,
                           y + h // 2 + (by + bh // 2 - y - h // 2) * i // 8)
                time.sleep(0.05)
            if box == 2:
                shot("m5_carrying.png")
            time.sleep(0.2)
            access.xdo("click", 1)
            time.sleep(1.0)
            if access.in_box(pictures[box], boxes[box]):
                break
            log("      step %d not taken (a sentence was playing?); again" % box)
        check(access.in_box(pictures[box], boxes[box]), "method 5: step %d is in Box %d" % (box, box))
    if after_task("method 5"):
        fd.FIGURES.append("method 5: %.1f s from Continue to the after-task menu" % (time.time() - started))
    shot("m5_after_task_menu.png")
    click(find("Task Selection Menu"))
    find("Back to Main Menu", pyatspi.ROLE_PUSH_BUTTON, timeout=20)
    click(find("Back to Main Menu", pyatspi.ROLE_PUSH_BUTTON))
    find("Start", timeout=20)


def main():
    work = pathlib.Path(tempfile.mkdtemp(prefix="stepwick-methods-"))
    home, folder = work / "home", work / "data"
    home.mkdir()
    shutil.copytree(pathlib.Path(fd.ARGS.build) / "share/stepwick/content", folder)
    teacher = folder / "teacher.lgn"
    fd.set_line(teacher, 12, access.SPEED)
    student = folder / (STUDENT + ".lgn")
    shutil.copyfile(teacher, student)
    entry, descriptions = fd.task_entry(folder, access.TASK)
    xvfb = fd.start_display()
    program = None
    try:
        for method, run in ((3, timed_run), (5, carry_run)):
            fd.set_line(student, 0, method)
            program = fd.start_program(home, "--app-folder", str(folder))
            check(fd.main_menu_reached(30), "method %d: the main menu shows" % method)
            run(entry, descriptions)
            click(find("Quit"))
            program.wait(timeout=15)
            fd.stop_program(program)
        report = folder / (STUDENT + ".sta")
        text = fd.read_lines(report) if report.exists() else []
        runs = [i for i, l in enumerate(text) if l.startswith("Task: ")]
        check(len(runs) == 2, "Ann's report holds two runs")
        for i in runs:
            check("The student finished sequencing this task" in text[i:i + 8] and
                  "Number of Incorrect Picture Moves: 0" in text[i:i + 8], "the report: %s" % " / ".join(text[i:i + 3]))
    except Exception as error:
        check(False, str(error))
    finally:
        if program is None:
            program = fd.subprocess.Popen(["true"])
        fd.wind_up(program, xvfb, work)
    return fd.summary()


if __name__ == "__main__":
    sys.exit(main())
