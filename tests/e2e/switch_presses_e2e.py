#!/usr/bin/python3
"""The student's switch timing in the activity, with real key presses of chosen lengths.

Three students, each with a switch timing in their <name>.access and a magenta highlight 16 pixels
thick. The highlighted picture is read over the accessibility bus (the picture the highlight
surrounds is the selected one); the magenta frame is looked for on the screen beside it once.
- Ann, step scanning with acceptance 300 ms: taps of 100 ms neither start the scan nor move the
  highlight; presses of 400 ms do.
- Bob, step scanning with ignore repeats 200 ms (boxes judged when all are filled): two Enter
  presses 50 ms apart put the highlighted picture into Box 1 once (the second would take it out
  again).
- Cal, timed scanning at one second with 2 loops: the highlight goes round the pictures twice,
  stops on the first and stays; a press starts it again without choosing a picture.
- Dee, click to carry with acceptance 300 ms: a click of 100 ms on a picture does not pick it up,
  one of 400 ms does; the carried picture follows the pointer, a click of 100 ms does not put it
  down, one of 400 ms puts it into the box.

    tests/e2e/switch_presses_e2e.py [--build build] [--shots DIR] [--keep]
"""

import pathlib
import sys
import time

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import stepwick_e2e as e2e  # noqa: E402
from stepwick_e2e import check, pyatspi, require, shot, within  # noqa: E402

SCAN_INTERVAL = 1
AUDIO_INSTRUCTIONS = 3
# The introduction ends with a second of silence before the instructions: quiet for longer than
# that, the run waits for the student.
QUIET = 1.5
LOOK = """
[Highlight]
Thickness=16
Colour=#ff00ff
"""


def hold_button(seconds):
    """The mouse button held down for `seconds` where the pointer stands, in one run of xdotool."""
    e2e.xdotool("mousedown", 1, "sleep", "%.3f" % seconds, "mouseup", 1)


def hold(key, seconds):
    """The key held down for `seconds` (the press's length is the point of the test), in one run of
    xdotool so that starting a second one does not lengthen the press."""
    e2e.xdotool("keydown", key, "sleep", "%.3f" % seconds, "keyup", key)


STUDENTS = {
    "Ann": ({e2e.ACCESS_METHOD: 1}, "[Switch]\nAcceptanceMs=300\n"),
    "Bob": ({e2e.ACCESS_METHOD: 1, e2e.FEEDBACK: 1}, "[Switch]\nIgnoreRepeatsMs=200\n"),
    "Cal": ({e2e.ACCESS_METHOD: 3, 1: SCAN_INTERVAL}, "[Scanning]\nLoopsBeforePause=2\n"),
    "Dee": ({e2e.ACCESS_METHOD: 5}, "[Switch]\nAcceptanceMs=300\n"),
}


def start_program(session):
    """The data folder with the three students and their profiles; the program on it."""
    folder = session.data_folder(students={name: {**options, AUDIO_INSTRUCTIONS: 2}
                                           for name, (options, _) in STUDENTS.items()})
    for name, (_, profile) in STUDENTS.items():
        (folder / (name + ".access")).write_text(profile + LOOK)
    entry, descriptions = e2e.task_entry(folder, e2e.WASHING_HANDS)
    return session.start("--app-folder", folder), entry, descriptions


def start(program, student, entry, descriptions):
    """The student's task started from the main menu: (board, row, highlighted), row the picture
    rectangles left to right, highlighted() the slot (1-based, left to right) of the picture the
    highlight is on, 0 for none."""
    program.main_menu()
    e2e.log_on_and_start(program, student, entry)
    # The boxes are named by their number, or by it and what they hold.
    program.find(descriptions[0], timeout=60.0)
    board = e2e.Board(program, descriptions, box_name="Box %d" if program.nodes("Box 1") else "Box %d, empty")
    row = sorted(board.home.values(), key=lambda e: e[0])

    def highlighted():
        on = [step for step, node in board.pictures.items() if node.getState().contains(pyatspi.STATE_SELECTED)]
        return row.index(board.home[on[0]]) + 1 if len(on) == 1 else 0

    return board, row, highlighted


def magenta_beside(rect):
    """True when the highlight's magenta shows in the 16 pixels left of the picture."""
    screen = e2e.screen_pixels()
    x, y, w, h = rect
    return any(e2e.pixel(screen, x - d, y + h // 2) == (255, 0, 255) for d in range(1, 17) if x - d >= 0)


def stays(condition, seconds):
    """True when condition holds at every look for `seconds` (nothing is to happen meanwhile)."""
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        if not condition():
            return False
        time.sleep(0.1)
    return condition()


def leave(program):
    """Escape ends the task; back to the main menu."""
    e2e.press("Escape")
    e2e.back_to_main_menu(program)


def acceptance(session, program, *task):
    board, row, highlighted = start(program, "Ann", *task)
    session.wait_quiet(QUIET)
    for _ in range(3):
        hold("space", 0.1)
    check(stays(lambda: highlighted() == 0, 1.0), "taps of 100 ms do not start the scan (Ann, acceptance 300 ms)")
    hold("space", 0.4)
    require(within(lambda: highlighted() == 1, 3.0), "a press of 400 ms starts the scan on the first picture")
    check(magenta_beside(row[0]), "the highlight is a magenta frame 16 pixels wide round the first picture")
    shot("acceptance_first_highlight.png")
    for _ in range(3):
        hold("space", 0.1)
    check(stays(lambda: highlighted() == 1, 1.0), "taps of 100 ms do not move the highlight")
    for slot in (2, 3):
        hold("space", 0.4)
        check(within(lambda: highlighted() == slot, 3.0), "a press of 400 ms moves the highlight to picture %d" % slot)
    hold("Return", 0.1)
    check(stays(lambda: not any(board.moved(step) for step in board.home), 1.0),
          "a tap of Enter of 100 ms places nothing")
    leave(program)


def ignore_repeats(session, program, *task):
    board, row, highlighted = start(program, "Bob", *task)
    session.wait_quiet(QUIET)
    e2e.press("space")
    require(within(lambda: highlighted() == 1, 3.0), "Space starts the scan on the first picture")
    step = next(s for s, rect in board.home.items() if rect == row[0])
    session.wait_quiet(QUIET)
    e2e.xdotool("keydown", "Return", "sleep", "0.03", "keyup", "Return", "sleep", "0.05", "keydown", "Return", "sleep",
                "0.03", "keyup", "Return")
    check(board.settle_in(step, 1), "two Enter presses 50 ms apart put the highlighted picture into Box 1 (Bob)")
    check(stays(lambda: board.in_box(step, 1), 2.0), "the second press, a repeat, does not take it out again")
    shot("ignore_repeats_placed.png")
    leave(program)


def loops(session, program, *task):
    board, row, highlighted = start(program, "Cal", *task)
    n = len(row)
    visits = []
    last = [0]

    def follow():
        now = highlighted()
        if now != 0 and now != last[0]:
            visits.append(now)
            last[0] = now
        return False

    # Two rounds take 2 n steps of a second; the highlight is followed until it has stood still
    # for three seconds.
    deadline = time.monotonic() + 2 * n * SCAN_INTERVAL + 30
    still_since = time.monotonic()
    while time.monotonic() < deadline:
        before = len(visits)
        follow()
        if len(visits) != before:
            still_since = time.monotonic()
        elif visits and time.monotonic() - still_since > 3 * SCAN_INTERVAL:
            break
        time.sleep(0.05)
    # The scan may have begun before the board was found: what was seen is the end of two rounds.
    expected = list(range(1, n + 1)) * 2 + [1]
    check(len(visits) > n and expected[-len(visits):] == visits,
          "the highlight goes round twice and stops on the first picture (Cal: %s)" % visits)
    shot("loops_stopped.png")
    e2e.press("Return")
    check(within(lambda: highlighted() == 2, 3 * SCAN_INTERVAL), "a press starts the scan again")
    check(not any(board.moved(step) for step in board.home), "the press that starts it again chooses nothing")
    leave(program)


def carry(session, program, *task):
    board, row, highlighted = start(program, "Dee", *task)
    session.wait_quiet(QUIET)
    step = 1
    start_at = board.picture_centre(step)
    box = e2e.centre(board.boxes[1])
    e2e.move_pointer(*start_at)
    hold_button(0.1)
    e2e.move_pointer(*box)
    check(stays(lambda: not board.moved(step), 1.0), "a click of 100 ms does not pick the picture up (Dee)")
    e2e.move_pointer(*start_at)
    hold_button(0.4)
    e2e.move_pointer(box[0] + 10, box[1] + 10)
    e2e.move_pointer(*box)
    require(within(lambda: board.in_box(step, 1), 5.0), "after a click of 400 ms the picture follows the pointer")
    hold_button(0.1)
    e2e.move_pointer(box[0], box[1] + 40)
    check(within(lambda: board.picture_centre(step)[1] >= box[1] + 30, 5.0),
          "a click of 100 ms does not put the carried picture down: it goes on following the pointer")
    e2e.move_pointer(*box)
    hold_button(0.4)
    check(board.settle_in(step, 1), "a click of 400 ms puts it into Box 1")
    e2e.move_pointer(box[0], box[1] + 60)
    check(stays(lambda: board.in_box(step, 1), 1.0), "and there it stays when the pointer moves on")
    shot("carry_placed.png")
    leave(program)


def scenario(session):
    program, entry, descriptions = start_program(session)
    for part in (acceptance, ignore_repeats, loops, carry):
        part(session, program, entry, descriptions)
    check(program.quit() == 0, "Quit ends the program with 0")


if __name__ == "__main__":
    sys.exit(e2e.run(scenario))
