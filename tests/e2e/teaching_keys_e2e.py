#!/usr/bin/python3
"""The step log as the real program writes it while a student works, and the teacher's keys.

Ann (clicking, each picture judged at once) does "Going to bed" and then "Washing hands". In the
second she first puts step 2's picture into Box 1 (it is sent back); before she places step 2 the
teacher presses F2 (a verbal prompt); Space is pressed on the way, as a student resting on the
switch would. The step log then holds the rows the program wrote, read with Python's csv module:
one per placement, the wrong one marked, "V" on step 2's row and on no other. The progress window
lists both tasks (screenshot); the PDF report's text names the student, the tasks and their
percentages.

    tests/e2e/teaching_keys_e2e.py [--build build] [--shots DIR] [--keep]
"""

import csv
import pathlib
import re
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import stepwick_e2e as e2e  # noqa: E402
from stepwick_e2e import check, click, press, pyatspi, require, shot  # noqa: E402

STUDENT = "Ann"
HANDS, BED = "generated_task_310000003.tsk", "generated_task_310000002.tsk"
HEADER = ["Date and time", "Task id", "Task title", "Task started", "Steps in task", "Step", "Box", "Correct",
          "Access method", "Seconds", "Jump-started", "Prompt"]


def solve(session, program, descriptions, wrong=None, prompt_before=None):
    """Places the pictures in order by clicks; `wrong` is put in Box 1 first, F2 is pressed before
    step `prompt_before`, Space now and then."""
    board = e2e.Board(program, descriptions)
    if wrong is not None:
        board.place_by_click(wrong, 1, session)
        check(e2e.within(lambda: not board.moved(wrong), 30.0), "the wrong picture (step %d) is sent back" % wrong)
    for step in range(1, len(descriptions) + 1):
        session.wait_quiet()
        press("space")
        if step == prompt_before:
            press("F2")
            check(program.shows("Prompt for the next placement: Verbal", pyatspi.ROLE_LABEL, prefix=True)
                  or program.shows("Prompt for the next placement: Verbal", prefix=True),
                  "F2 is noted in the status line")
            shot("prompt_noted.png")
        check(board.place_by_click(step, step, session), "step %d goes into Box %d" % (step, step))
    return board


def scenario(session):
    folder = session.data_folder(students={STUDENT: {e2e.ACCESS_METHOD: 2, e2e.FEEDBACK: 2, e2e.REWARD_MODE: 2}})
    hands_entry, hands = e2e.task_entry(folder, HANDS)
    bed_entry, bed = e2e.task_entry(folder, BED)
    program = session.start("--app-folder", folder)
    click(program.main_menu())
    click(program.find(STUDENT, pyatspi.ROLE_LIST_ITEM))
    click(program.button("Continue"))
    program.find("Logged on as Student:", pyatspi.ROLE_LABEL)
    for entry in (hands_entry, bed_entry):
        click(program.find(entry, pyatspi.ROLE_LIST_ITEM))
        press("space")
    click(program.button("Continue"))

    # The tasks come in the list's order.
    solve(session, program, bed)
    click(program.find("Next Task", timeout=90))
    solve(session, program, hands, wrong=2, prompt_before=2)
    shot("second_task_solved.png")
    click(program.find("Task Selection Menu", timeout=90))
    e2e.back_to_main_menu(program)

    log = folder / (STUDENT + "_steps.csv")
    require(log.exists(), "the program wrote %s" % log.name)
    with open(log, newline="", encoding="utf-8") as f:
        table = list(csv.reader(f))
    check(table[0] == HEADER, "the step log starts with its header")
    rows = [dict(zip(HEADER, r)) for r in table[1:]]
    check(all(len(r) == 12 for r in table), "every row of the step log has 12 columns")
    hands_rows = [r for r in rows if r["Task title"] == "Washing hands"]
    bed_rows = [r for r in rows if r["Task title"] == "Going to bed"]
    check([(r["Step"], r["Box"], r["Correct"]) for r in hands_rows] ==
          [("2", "1", "no"), ("1", "1", "yes"), ("2", "2", "yes"), ("3", "3", "yes"), ("4", "4", "yes")],
          "Washing hands: the wrong placement, then each step in its box (%s)" %
          [(r["Step"], r["Box"], r["Correct"], r["Prompt"]) for r in hands_rows])
    check([(r["Step"], r["Box"], r["Correct"]) for r in bed_rows] == [("1", "1", "yes"), ("2", "2", "yes"),
                                                                      ("3", "3", "yes")],
          "Going to bed: each step in its box (%s)" % [(r["Step"], r["Box"], r["Correct"]) for r in bed_rows])
    check([(r["Task title"], r["Step"]) for r in rows if r["Prompt"]] == [("Washing hands", "2")] and
          all(r["Prompt"] in ("", "V") for r in rows),
          "one prompt, Verbal, on step 2 of Washing hands; Space logged none")
    check(all(r["Task id"] == "310000003" for r in hands_rows) and all(r["Task id"] == "310000002" for r in bed_rows),
          "the rows carry the tasks' ids")
    check(all(r["Access method"] == "mouse or touch" and r["Jump-started"] == "no" for r in rows),
          "the rows name the access method")
    seconds = [float(r["Seconds"]) for r in hands_rows]
    check(seconds == sorted(seconds) and seconds[0] > 0, "the seconds count up from the board (%s)" % seconds)

    click(program.find("View Data / Delete / Add Student", timeout=30))
    click(program.find(STUDENT, pyatspi.ROLE_LIST_ITEM))
    click(program.button("Progress Charts"))
    program.find("Progress of " + STUDENT, pyatspi.ROLE_LABEL)
    for title in ("Washing hands", "Going to bed"):
        check(program.shows(title + " — Learning (", pyatspi.ROLE_LIST_ITEM, prefix=True),
              "the progress window lists " + title)
    click(program.find("Washing hands", pyatspi.ROLE_LIST_ITEM, prefix=True))
    check(program.shows("Washing hands: 1 session(s)", pyatspi.ROLE_LABEL, prefix=True),
          "choosing Washing hands shows its session")
    shot("progress_two_tasks.png")

    text = e2e.progress_report(program, session, folder, STUDENT)
    # Four of five placements right; steps 3 and 4 done alone (Box 1 had a wrong picture first,
    # step 2 had a prompt).
    check(re.search(r"Washing hands\s+1\s+80%\s+50%\s+Learning", text) is not None,
          "the report's row of Washing hands: 1 session, 80% correct, 50% independent")
    check(re.search(r"Going to bed\s+1\s+100%\s+100%\s+Learning", text) is not None,
          "the report's row of Going to bed: 1 session, 100% correct, 100% independent")
    click(program.button("Close"))
    click(program.button("Main Menu"))
    check(program.quit() == 0, "Quit ends the program with 0")


if __name__ == "__main__":
    sys.exit(e2e.run(scenario))
