#!/usr/bin/python3
"""The front door, and a task solved by clicks, in the real program.

1. A new HOME: the first start fills the per-user data folder, explains the speed calibration,
   measures ("Calculation Complete") and stores the speed in teacher.lgn; the main menu shows.
2. A student is added (her option file is the teacher's), logs on, ticks a demo task (a click
   makes it current, Space ticks it) and Continue starts it; she clicks the pictures in step
   order (access method 2) and the after-task menu comes; back to the main menu, her report names
   the task as finished and opens in the program's viewer; Quit ends the program with 0.
3. The second start shows the main menu without calibrating.
4. --app-folder naming a folder that holds other files is refused (exit code 2) and the folder is
   left byte for byte.

    tests/e2e/frontdoor_e2e.py [--build build] [--shots DIR] [--keep] [--desktop-entry FILE]
"""

import pathlib
import sys
import time

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import stepwick_e2e as e2e  # noqa: E402
from stepwick_e2e import check, click, press, pyatspi, require, shot, type_text  # noqa: E402

STUDENT = "Ann Lee"


def first_start(session, home):
    folder = home / ".local/share/stepwick"
    program = session.start(home=home)
    text = program.message_box(60)
    require(text is not None and "calculate an initial animation speed" in text,
            "the first start explains the calibration")
    shot("calibration_message.png")
    program.answer()
    started = time.monotonic()
    text = program.message_box(300)
    e2e.figure("first-run calibration: %.1f s" % (time.monotonic() - started))
    require(text is not None and "Calculation Complete" in text, "the calibration ends with Calculation Complete")
    program.answer()
    program.main_menu()
    shot("main_menu.png")
    speed = int(e2e.read_lines(folder / "teacher.lgn")[e2e.ANIMATION_SPEED])
    e2e.figure("AnimationSpeed found: %d" % speed)
    check(speed >= 0, "the calibrated speed is stored in teacher.lgn (%d)" % speed)

    click(program.find("View Data / Delete / Add Student"))
    click(program.find("Name of the new student", pyatspi.ROLE_TEXT))
    type_text(STUDENT)
    click(program.button("Add a Student"))
    program.find(STUDENT, pyatspi.ROLE_LIST_ITEM)
    program.no_message("adding a student shows no message")
    check((folder / (STUDENT + ".lgn")).read_bytes() == (folder / "teacher.lgn").read_bytes(),
          "the new student's option file is a copy of teacher.lgn")
    click(program.button("Main Menu"))

    click(program.main_menu())
    click(program.find(STUDENT, pyatspi.ROLE_LIST_ITEM))
    click(program.button("Continue"))
    program.find("Logged on as Student:", pyatspi.ROLE_LABEL)
    check(program.shows(STUDENT, pyatspi.ROLE_LABEL), "the task selection names the student")
    entry, descriptions = e2e.demo_task(folder, 3)
    click(program.find(entry, pyatspi.ROLE_LIST_ITEM))
    press("space")
    shot("task_selection.png")
    click(program.button("Continue"))

    board = e2e.Board(program, descriptions)
    shot("board.png")
    for step in range(1, len(descriptions) + 1):
        check(board.place_by_click(step, step, session), "a click puts step %d in Box %d" % (step, step))
    board.after_task_menu()
    shot("after_task_menu.png")
    click(program.find("Task Selection Menu"))
    click(program.button("Back to Main Menu"))
    program.main_menu()
    program.no_message("no results problem is told")

    report = folder / (STUDENT + ".sta")
    lines = e2e.read_lines(report) if report.exists() else []
    title = "Task: " + entry.split("==> ")[1].split(":  ")[0]
    at = lines.index(title) if title in lines else -1
    check(at >= 0 and lines[at + 1] == "The student finished sequencing this task",
          "the report names the task as finished (%s)" % title)

    click(program.find("View Data / Delete / Add Student"))
    click(program.find(STUDENT, pyatspi.ROLE_LIST_ITEM))
    click(program.button("Simple Format"))
    program.find(STUDENT + ".sta")
    check(True, "Simple Format opens the report in the program's viewer")
    shot("report_viewer.png")
    press("Escape")
    program.wait_gone(STUDENT + ".sta")
    click(program.button("Main Menu"))
    check(program.quit() == 0, "Quit ends the program with 0")


def second_start(session, home):
    launched = time.monotonic()
    program = session.start(home=home)
    program.main_menu()
    e2e.figure("second start, launch to the menu found over AT-SPI: %.2f s" % (time.monotonic() - launched))
    program.no_message("the second start shows the main menu without calibrating")
    check(program.quit() == 0, "Quit ends the second start with 0")


def foreign_folder(session, home):
    folder = session.work / "papers"
    folder.mkdir()
    notes = folder / "notes.txt"
    notes.write_bytes(b"Lesson plans\r\nMonday: hands\r\n")
    program = session.start("--app-folder", folder, home=home)
    text = program.message_box(30)
    check(text is not None and "is not a Stepwick data folder" in text,
          "a folder of notes is refused: " + (text or "no message"))
    shot("foreign_folder.png")
    program.answer()
    check(program.wait_exit() == 2, "the program ends with 2")
    check(sorted(p.name for p in folder.iterdir()) == ["notes.txt"] and
          notes.read_bytes() == b"Lesson plans\r\nMonday: hands\r\n", "the folder holds only its notes, unchanged")


def scenario(session):
    home = session.work / "home"
    first_start(session, home)
    second_start(session, home)
    foreign_folder(session, home)


if __name__ == "__main__":
    sys.exit(e2e.run(scenario))
