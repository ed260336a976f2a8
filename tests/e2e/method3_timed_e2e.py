#!/usr/bin/python3
"""Access method 3 (timed scanning with one switch) in the real program.

A student with AccessMethod 3 logs on and starts "Washing hands"; the highlight moves from picture
to picture by itself, and Enter, pressed when it frames the picture of the next step, puts that
picture into the next box. The after-task menu's highlight moves by itself too: Enter when it frames
"Task Selection Menu". The report must hold the run as finished with no wrong move.

    tests/e2e/method3_timed_e2e.py [--build build] [--shots DIR] [--keep]
"""

import pathlib
import sys
import time

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import stepwick_e2e as e2e  # noqa: E402
from stepwick_e2e import check, press, require, shot, within  # noqa: E402

STUDENT = "Ann"


def scenario(session):
    folder, program, board = e2e.start_task(session, STUDENT, {e2e.ACCESS_METHOD: 3})
    started = time.monotonic()
    n = len(board.descriptions)
    row = sorted(board.home.values(), key=lambda e: e[0])
    slot_of_step = {step: row.index(board.home[step]) + 1 for step in board.home}

    def highlighted():
        return e2e.marked(row, 6)

    presses = 0
    for box in range(1, n + 1):
        deadline = time.monotonic() + 90
        while time.monotonic() < deadline and not board.in_box(box, box):
            # Enter once the highlight, moving by itself, frames the picture of this step.
            if within(lambda: highlighted() == slot_of_step[box], 30.0):
                press("Return")
                presses += 1
                board.settle_in(box, box, 5.0)
        check(board.in_box(box, box), "Enter puts step %d in Box %d" % (box, box))
        if box == 2:
            shot("two_placed.png")
    board.after_task_menu()
    e2e.figure("method 3: %d presses, %.1f s from the board to the after-task menu" %
               (presses, time.monotonic() - started))
    shot("after_task_menu.png")
    choices = [e2e.extents(program.find(name)) for name in ("Next Task", "Same Task Again", "Task Selection Menu")]
    require(within(lambda: e2e.marked(choices, 40) == 3, 60.0), "the menu's frame moves to Task Selection Menu")
    press("Return")
    e2e.back_to_main_menu(program)
    runs = e2e.report_runs(folder, STUDENT)
    check(len(runs) == 1 and runs[0][0] == "Task: Washing hands" and
          "The student finished sequencing this task" in runs[0] and
          any(line.startswith("Access Method: Timed Scan: Scan set to ") for line in runs[0]) and
          "Number of Incorrect Picture Moves: 0" in runs[0], "the report holds one finished timed run (%s)" % runs)
    check(program.quit() == 0, "Quit ends the program with 0")


if __name__ == "__main__":
    sys.exit(e2e.run(scenario))
