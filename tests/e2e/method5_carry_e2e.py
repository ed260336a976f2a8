#!/usr/bin/python3
"""Access method 5 (click to pick up, click to put down) in the real program.

A student with AccessMethod 5 logs on and starts "Washing hands"; a click on a picture picks it
up, the picture follows the pointer to the box of its step, and a click there puts it down. The
report must hold the run as finished with no wrong move.

    tests/e2e/method5_carry_e2e.py [--build build] [--shots DIR] [--keep]
"""

import pathlib
import sys
import time

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import stepwick_e2e as e2e  # noqa: E402
from stepwick_e2e import check, require, shot  # noqa: E402

STUDENT = "Ann"


def scenario(session):
    folder, program, board = e2e.start_task(session, STUDENT, {e2e.ACCESS_METHOD: 5})
    started = time.monotonic()

    def carry_into(step, box):
        """Clicks the step's picture, moves the pointer to the box in steps and clicks there, once
        the program is quiet, again if it was not taken; True once it is in the box."""
        deadline = time.monotonic() + 60
        while time.monotonic() < deadline:
            session.wait_quiet()
            start = board.picture_centre(step)
            end = e2e.centre(board.boxes[box])
            e2e.click_at(start)
            for i in range(1, 9):
                e2e.move_pointer(start[0] + (end[0] - start[0]) * i // 8, start[1] + (end[1] - start[1]) * i // 8)
                time.sleep(0.03)
            if step == 2:
                shot("carrying.png")
            e2e.click_at(end)
            if board.settle_in(step, box, 5.0):
                return True
        return False

    for step in range(1, len(board.descriptions) + 1):
        require(carry_into(step, step), "click, carry and click put step %d in Box %d" % (step, step))
    board.after_task_menu()
    e2e.figure("method 5: %.1f s from the board to the after-task menu" % (time.monotonic() - started))
    shot("after_task_menu.png")
    e2e.click(program.find("Task Selection Menu"))
    e2e.back_to_main_menu(program)
    e2e.check_one_finished_run(folder, STUDENT, "Washing hands", "Mouse click to pick up the picture, second mouse click to place the picture", 0)
    check(program.quit() == 0, "Quit ends the program with 0")


if __name__ == "__main__":
    sys.exit(e2e.run(scenario))
