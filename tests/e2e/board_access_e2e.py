#!/usr/bin/python3
"""The board as the accessibility bus shows it, played by a switch user, in the real program.

Ann works with two switches (AccessMethod 1) and her switch profile puts the window's buttons into
the scan. She logs on and starts "Washing hands". Only what the bus says is used to play: Space
moves the highlight, and the step picture that reports itself selected changes with it; Enter is
pressed when the selected picture is the step the next box wants. The reward's verdict is read as
text. In the after-task menu the selected choice is read the same way ("Same Task Again"). In the
second run Space takes the highlight past the pictures to "Back to the Task Selection Menu" and
Enter leaves the task (after one picture was placed): the report then holds a finished run and an
unfinished one. Then Escape leaves a running task in each of the other methods (click, timed
scanning, drag, carry); nothing was moved there, so nothing is recorded.

    tests/e2e/board_access_e2e.py [--build build] [--shots DIR] [--keep]
"""

import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import pyatspi  # noqa: E402

import stepwick_e2e as e2e  # noqa: E402
from stepwick_e2e import check, press, require, shot, within  # noqa: E402

SWITCH_USER = "Ann"
OTHERS = {"Ben": 2, "Cal": 3, "Dee": 4, "Eve": 5}
EXIT = "Back to the Task Selection Menu"


def selected(node):
    try:
        return node.getState().contains(pyatspi.STATE_SELECTED)
    except Exception:
        return False


def scenario(session):
    students = {SWITCH_USER: {e2e.ACCESS_METHOD: 1}}
    students.update({name: {e2e.ACCESS_METHOD: method} for name, method in OTHERS.items()})
    folder = session.data_folder(students=students)
    (folder / (SWITCH_USER + ".access")).write_text("[Scanning]\nScanButtons=true\n", encoding="utf-8")
    entry, descriptions = e2e.task_entry(folder, e2e.WASHING_HANDS)
    program = session.start("--app-folder", folder)
    program.main_menu()
    e2e.log_on_and_start(program, SWITCH_USER, entry)
    board = e2e.Board(program, descriptions)
    n = len(descriptions)

    def selected_steps():
        return [step for step, node in board.pictures.items() if selected(node)]

    seen = []

    def space_until(condition, what, most, state=selected_steps):
        for _ in range(most):
            now = state()
            if now and (not seen or seen[-1] != now):
                seen.append(now)
            if condition():
                return True
            session.wait_quiet()
            press("space")
            within(lambda: state() != now, 3.0)
        return check(condition(), what)

    require(space_until(lambda: len(selected_steps()) == 1, "Space makes one picture selected", 20),
            "a picture reports itself selected")
    for box in range(1, n + 1):
        space_until(lambda: selected_steps() == [box], "the selected picture reaches step %d" % box, 3 * n + 3)
        session.wait_quiet()
        press("Return")
        check(board.settle_in(box, box), "Enter on the selected picture puts step %d in Box %d" % (box, box))
    check(len(seen) >= 3, "the selected state moved with the highlight (%s)" % seen)
    check(within(lambda: program.shows("Perfect, you get 5 stars"), 60.0), "the reward's verdict is read as text")
    shot("reward.png")

    board.after_task_menu()
    choices = {name: program.find(name) for name in ("Next Task", "Same Task Again", "Task Selection Menu")}

    def menu_selected():
        return [name for name, node in choices.items() if selected(node)]

    require(space_until(lambda: menu_selected() == ["Same Task Again"], "the menu's selected choice is read", 6,
                        menu_selected), "Space brings the menu's selection to Same Task Again")
    session.wait_quiet()
    press("Return")

    # The second run: one picture placed, then past the pictures to the way out.
    board = e2e.Board(program, descriptions)
    seen.clear()
    space_until(lambda: selected_steps() == [1], "the selected picture reaches step 1", 3 * n + 3)
    session.wait_quiet()
    press("Return")
    check(board.settle_in(1, 1), "Enter puts step 1 in Box 1 again")
    exit_button = program.find(EXIT, pyatspi.ROLE_PUSH_BUTTON, timeout=60)
    require(space_until(lambda: selected(exit_button), "Space brings the highlight to %r" % EXIT, 3 * n + 4,
                        lambda: [selected(exit_button)] + selected_steps()), "the scan reaches the way out")
    shot("exit_highlighted.png")
    session.wait_quiet()
    press("Return")
    program.find("Back to Main Menu", timeout=30)
    runs = e2e.report_runs(folder, SWITCH_USER)
    # Newest first.
    check(len(runs) == 2 and "The student did not finish sequencing this task" in runs[0] and
          "The student finished sequencing this task" in runs[1],
          "the report holds the finished run and the one left with the switches (%s)" % runs)

    for student, method in OTHERS.items():
        e2e.back_to_main_menu(program)
        e2e.log_on_and_start(program, student, entry)
        e2e.Board(program, descriptions)
        session.wait_quiet()
        press("Escape")
        left = within(lambda: program.shows("Back to Main Menu"), 30.0)
        runs = e2e.report_runs(folder, student)
        # Nothing was moved, so nothing is recorded.
        check(left and not runs, "method %d: Escape leaves the task" % method)
    e2e.back_to_main_menu(program)
    check(program.quit() == 0, "Quit ends the program with 0")


if __name__ == "__main__":
    sys.exit(e2e.run(scenario))
