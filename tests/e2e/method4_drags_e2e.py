#!/usr/bin/python3
"""Access method 4 (drag and drop) by drags, in the real program.

A student with AccessMethod 4 logs on and starts "Washing hands"; each picture is dragged (press,
moves in steps, release) into the box of its step. A picture dropped on the wrong box is sent
back: step 2 is first dropped into Box 3, which must count one wrong move. The report must hold
the run as finished with that one wrong move.

    tests/e2e/method4_drags_e2e.py [--build build] [--shots DIR] [--keep]
"""

import pathlib
import sys
import time

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import stepwick_e2e as e2e  # noqa: E402
from stepwick_e2e import check, drag, require, shot, within  # noqa: E402

STUDENT = "Ann"


def scenario(session):
    folder, program, board = e2e.start_task(session, STUDENT, {e2e.ACCESS_METHOD: 4})
    started = time.monotonic()

    def drag_into(step, box):
        """Drags the step's picture onto the box once the program is quiet, again if the drag
        was not taken; True once it is in the box."""
        deadline = time.monotonic() + 60
        while time.monotonic() < deadline:
            session.wait_quiet()
            drag(board.picture_centre(step), e2e.centre(board.boxes[box]))
            if board.settle_in(step, box, 5.0):
                return True
        return False

    require(drag_into(1, 1), "a drag puts step 1 in Box 1")
    # A wrong box: the picture goes back to where it was dealt.
    session.wait_quiet()
    drag(board.picture_centre(2), e2e.centre(board.boxes[3]))
    check(within(lambda: not board.moved(2), 30.0) and not board.in_box(2, 3),
          "step 2 dropped on Box 3 goes back to its place")
    for step in range(2, len(board.descriptions) + 1):
        check(drag_into(step, step), "a drag puts step %d in Box %d" % (step, step))
    board.after_task_menu()
    e2e.figure("method 4: %.1f s from the board to the after-task menu" % (time.monotonic() - started))
    shot("after_task_menu.png")
    e2e.click(program.find("Task Selection Menu"))
    e2e.back_to_main_menu(program)
    e2e.check_one_finished_run(folder, STUDENT, "Washing hands", "Drag and Drop with a mouse", 1)
    check(program.quit() == 0, "Quit ends the program with 0")


if __name__ == "__main__":
    sys.exit(e2e.run(scenario))
