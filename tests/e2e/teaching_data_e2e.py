#!/usr/bin/python3
"""The teacher's data in the real program: the progress window, the printed report, the task sheet
and the cut-out cards.

A data folder with the student Ann whose step log holds two demo tasks (three clean sessions of
one; one session of the other with a wrong placement and a verbal prompt) and whose report holds a
task done before the step log. Python's csv module reads the step log. The student panel's
"Progress Charts" opens the progress window: the two tasks and the older one are listed with their
mastery ("Mastered" for the first); the second task's step table shows. "PDF Report" writes the
report (its text, read with pdftotext, names the student, the tasks and their percentages), "Task
Sheet" and "Cut-out Cards" theirs; each is said and named in a message.

    tests/e2e/teaching_data_e2e.py [--build build] [--shots DIR] [--keep]
"""

import csv
import pathlib
import re
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import stepwick_e2e as e2e  # noqa: E402
from stepwick_e2e import check, click, pyatspi, shot  # noqa: E402

STUDENT = "Ann"
HEADER = ["Date and time", "Task id", "Task title", "Task started", "Steps in task", "Step", "Box", "Correct",
          "Access method", "Seconds", "Jump-started", "Prompt"]
OLDER_REPORT = (b"=================================================\r\n2/20/26 10:15 AM\r\nTask: Old puzzle\r\n"
                b"The student finished sequencing this task\r\nAccess Method: Mouse / Touch Window\r\n"
                b"Steps in Task: 4\r\nNumber of Incorrect Picture Moves: 1\r\nNumber of jump started steps: 0\r\n"
                b"Percent Accuracy: 80%\r\nTask Time = 0 Hours, 0 Minutes, 50 Seconds \r\n")


def demo_task(folder, title):
    """(id, steps) of the demo task of that title."""
    for task in sorted(folder.glob("generated_task_*.tsk")):
        lines = e2e.read_lines(task)
        if lines[1] == title:
            steps = int(lines[0])
            return lines[steps + 4].strip(), steps
    raise e2e.Failure("no demo task titled %r" % title)


def session_rows(task_id, title, steps, day, wrong_step=None, prompt_step=None):
    """The rows of one session: each picture into its box in order; the picture of wrong_step first
    into the next box; a verbal prompt logged with the first placement of prompt_step."""
    rows, seconds = [], 0
    start = "2026-03-%02dT09:00:00" % day
    for step in range(1, steps + 1):
        for box in ([step + 1, step] if step == wrong_step else [step]):
            seconds += 4
            rows.append(["2026-03-%02dT09:00:%02d" % (day, seconds), task_id, title, start, str(steps), str(step),
                         str(box), "yes" if box == step else "no", "mouse or touch", "%d.0" % seconds, "no",
                         "V" if step == prompt_step and box == step else ""])
    return rows


def scenario(session):
    folder = session.data_folder(students={STUDENT: {}})
    tea, hands = "Brushing teeth", "Washing hands"
    rows = []
    tea_id, tea_steps = demo_task(folder, tea)
    for day in (2, 3, 4):
        rows += session_rows(tea_id, tea, tea_steps, day)
    hands_id, hands_steps = demo_task(folder, hands)
    rows += session_rows(hands_id, hands, hands_steps, 5, wrong_step=2, prompt_step=1)
    with open(folder / (STUDENT + "_steps.csv"), "w", newline="", encoding="utf-8") as f:
        csv.writer(f, lineterminator="\r\n").writerows([HEADER] + rows)
    (folder / (STUDENT + ".sta")).write_bytes(OLDER_REPORT)
    with open(folder / (STUDENT + "_steps.csv"), newline="", encoding="utf-8") as f:
        read = list(csv.reader(f))
    check(len(read) == len(rows) + 1 and all(len(r) == 12 for r in read),
          "Python's csv reads the step log as %d rows of 12 columns" % len(rows))

    program = session.start("--app-folder", folder)
    click(program.find("View Data / Delete / Add Student", timeout=30))
    click(program.find(STUDENT, pyatspi.ROLE_LIST_ITEM))
    click(program.button("Progress Charts"))
    program.find("Progress of " + STUDENT, pyatspi.ROLE_LABEL)
    for entry in (tea + " — Mastered", hands + " — Learning (0 of 3 in a row)",
                  "Old puzzle — Learning (1 of 3 in a row)"):
        check(program.shows(entry, pyatspi.ROLE_LIST_ITEM), "the progress window lists " + entry)
    shot("progress_mastered_task.png")
    click(program.find(hands, pyatspi.ROLE_LIST_ITEM, prefix=True))
    check(program.shows("%s: 1 session(s)" % hands, pyatspi.ROLE_LABEL, prefix=True),
          "choosing %s shows its session" % hands)
    shot("progress_task_with_a_wrong_placement.png")

    text = e2e.progress_report(program, session, folder, STUDENT)
    check(re.search(r"%s\s+3\s+100%%\s+100%%\s+Mastered" % tea, text) is not None,
          "the report's row of %s: 3 sessions, 100%% correct, 100%% independent, mastered" % tea)
    check(re.search(r"%s\s+1\s+\d+%%\s+\d+%%\s+Learning" % hands, text) is not None,
          "the report's row of %s: 1 session and its percentages" % hands)

    printed = folder / "printed"
    for button, name in (("Task Sheet", hands + " task sheet.pdf"), ("Cut-out Cards", hands + " cards.pdf")):
        click(program.button(button))
        said = program.message_box(20) or ""
        program.answer()
        check((printed / name).exists() and "Saved as" in said, "%s writes %s" % (button, name))
    check("Drying your hands" in e2e.pdf_text(printed / (hands + " cards.pdf")), "the cards carry the captions")
    click(program.button("Close"))
    click(program.button("Main Menu"))
    check(program.quit() == 0, "Quit ends the program with 0")


if __name__ == "__main__":
    sys.exit(e2e.run(scenario))
