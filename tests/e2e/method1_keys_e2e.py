#!/usr/bin/python3
"""Access method 1 (step scanning with two switches) by keys, in the real program.

A student with AccessMethod 1 logs on and starts "Washing hands"; Space moves the highlight from
picture to picture and Enter puts the highlighted one into the next box. The highlight is seen on
the screen (the marquee frames the highlighted picture just outside its edge). The after-task menu
is worked by keys too (Space until "Task Selection Menu" is framed, Enter). The report must hold the run as
finished with no wrong move.

    tests/e2e/method1_keys_e2e.py [--build build] [--shots DIR] [--keep]
"""

import pathlib
import sys
import time

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import stepwick_e2e as e2e  # noqa: E402
from stepwick_e2e import check, press, require, shot, within  # noqa: E402

STUDENT = "Ann"


def scenario(session):
    folder, program, board = e2e.start_task(session, STUDENT, {e2e.ACCESS_METHOD: 1})
    started = time.monotonic()
    n = len(board.descriptions)
    # The slots where the pictures were dealt, left to right.
    row = sorted(board.home.values(), key=lambda e: e[0])
    slot_of_step = {step: row.index(board.home[step]) + 1 for step in board.home}

    def highlighted():
        """The slot the marquee frames (it stands a few pixels outside its picture), or 0."""
        return e2e.marked(row, 6)

    presses = 0

    def space_until(condition, what, most, where=highlighted):
        """Presses Space (once the program is quiet) until condition holds."""
        nonlocal presses
        for _ in range(most):
            if condition():
                return True
            before = where()
            session.wait_quiet()
            press("space")
            presses += 1
            within(lambda: where() != before, 3.0)
        return check(condition(), what)

    require(space_until(lambda: highlighted() != 0, "Space shows the highlight", 20), "the highlight shows")
    shot("first_highlight.png")
    for box in range(1, n + 1):
        if box < n:  # the last picture is the only one left
            space_until(lambda: highlighted() == slot_of_step[box], "Space brings the highlight to step %d" % box,
                        3 * n)
        session.wait_quiet()
        press("Return")
        presses += 1
        check(board.settle_in(box, box), "Enter puts step %d in Box %d" % (box, box))
    board.after_task_menu()
    e2e.figure("method 1: %d key presses, %.1f s from the board to the after-task menu" %
               (presses, time.monotonic() - started))
    shot("after_task_menu.png")
    # The menu scans too: Space until "Task Selection Menu" is framed, Enter takes it.
    choices = [e2e.extents(program.find(name)) for name in ("Next Task", "Same Task Again", "Task Selection Menu")]

    def menu_choice():
        return e2e.marked(choices, 40)

    require(space_until(lambda: menu_choice() == 3, "Space brings the menu's frame to Task Selection Menu", 6,
                        menu_choice), "the menu's frame reaches Task Selection Menu")
    session.wait_quiet()
    press("Return")
    e2e.back_to_main_menu(program)
    e2e.check_one_finished_run(folder, STUDENT, "Washing hands", "Step Scanning with 2 switches", 0)
    check(program.quit() == 0, "Quit ends the program with 0")


if __name__ == "__main__":
    sys.exit(e2e.run(scenario))
