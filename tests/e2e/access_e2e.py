#!/usr/bin/python3
"""Access outside the board, in the real program over the accessibility bus.

At 1024 x 768: the program's window is a frame; the log-on rows are at least 44 px high; task
entries are tick boxes in their list and are ticked through their Toggle action (as a screen reader or
switch program does); after leaving a task the keyboard is on Continue, not on the list, and a
Space changes no tick. At 1920 x 1080 the log-on rows and the task screen's controls have grown.
Screenshots of the main menu, log-on, task selection and options at both sizes with --shots DIR.

    tests/e2e/access_e2e.py [--build build] [--shots DIR] [--keep]
"""

import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import stepwick_e2e as e2e  # noqa: E402
import pyatspi  # noqa: E402
from stepwick_e2e import check, click, press, require, shot, within  # noqa: E402

STUDENT = "Ann"


def entries(program):
    """{name: ticked} of the task list's entries, showing or scrolled out of view."""
    app = program.application()
    ticks = {}
    for node in e2e.descendants(app):
        try:
            if node.getRole() != pyatspi.ROLE_CHECK_BOX or "==> " not in (node.name or ""):
                continue
            ticks[node.name] = node.getState().contains(pyatspi.STATE_CHECKED)
        except Exception:
            continue
    return ticks


def toggle(node):
    action = node.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    require("Toggle" in names, "a task entry offers the Toggle action (it offers %s)" % names)
    action.doAction(names.index("Toggle"))


def start_and_log_on(session, least):
    """The program on a data folder with the student, the main menu and the log-on panel shot,
    the log-on rows at least `least` px high; the student logged on. (folder, program)"""
    size = "%d" % e2e.SCREEN[0]
    folder = session.data_folder(students={STUDENT: {}})
    program = session.start("--app-folder", folder)
    program.main_menu()
    shot("main_menu_%s.png" % size)
    click(program.main_menu())
    height = e2e.extents(program.find(STUDENT, pyatspi.ROLE_LIST_ITEM))[3]
    check(height >= least, "at %d x %d a log-on row is %d px or more (%d)" % (e2e.SCREEN + (least, height)))
    e2e.figure("log-on row at %d x %d: %d px" % (e2e.SCREEN + (height,)))
    shot("logon_%s.png" % size)
    click(program.find(STUDENT, pyatspi.ROLE_LIST_ITEM))
    click(program.button("Continue"))
    program.find("Logged on as Student:", pyatspi.ROLE_LABEL)
    return folder, program


def scenario(session):
    folder, program = start_and_log_on(session, 44)
    entry, descriptions = e2e.task_entry(folder, e2e.WASHING_HANDS)
    frames = [n for n in program.nodes(role=pyatspi.ROLE_FRAME) if n.name == "Stepwick"]
    check(len(frames) == 1, "the task window is a frame named Stepwick (%d found)" % len(frames))
    check(within(lambda: program.focused_name() == "Continue", 5.0),
          "the task selection shows with the keyboard on Continue (%s)" % program.focused_name())
    node = program.find(entry, pyatspi.ROLE_LIST_ITEM)
    # This Qt passes no "checkable" state to the bus: a tick box is what a screen reader says
    # "checked" or "not checked" of.
    check(node.getRole() == pyatspi.ROLE_CHECK_BOX and node.parent.getRole() == pyatspi.ROLE_LIST,
          "a task entry is a tick box in the task list (%s)" % node.getRoleName())
    check(not node.getState().contains(pyatspi.STATE_CHECKED), "a task entry starts unticked")
    toggle(node)
    check(within(lambda: entries(program).get(entry) is True, 5.0), "the Toggle action ticks the entry")
    shot("task_selection_1024.png")
    click(program.button("Continue"))

    program.find(descriptions[0], timeout=60)
    click(program.button("Back to the Task Selection Menu"))
    program.find("Logged on as Student:", pyatspi.ROLE_LABEL)
    check(within(lambda: program.focused_name() == "Continue", 5.0),
          "after the task the keyboard is on Continue (%s)" % program.focused_name())
    before = entries(program)
    press("space")
    # A Space on Continue starts the ticked task again or says that none is ticked.
    within(lambda: not program.shows("Logged on as Student:", pyatspi.ROLE_LABEL) or program.message_box(0.1), 5.0)
    after = entries(program)
    check(after == before, "a Space after the task changes no tick (%s, then %s)" % (before, after))
    if program.message_box(0.5) is not None:
        program.answer()
    else:
        program.find(descriptions[0], timeout=60)
        click(program.button("Back to the Task Selection Menu"))
    click(program.button("Back to Main Menu"))
    click(program.find("Options", pyatspi.ROLE_PUSH_BUTTON, timeout=30))
    program.find("Cancel", pyatspi.ROLE_PUSH_BUTTON)
    shot("options_1024.png")


def big_screen(session):
    folder, program = start_and_log_on(session, 62)
    back = e2e.extents(program.button("Back to Main Menu"))
    check(back[3] >= 62, "at 1920 x 1080 the task screen's buttons have grown to 62 px or more (%d)" % back[3])
    shot("task_selection_1920.png")
    click(program.button("Back to Main Menu"))
    click(program.find("Options", pyatspi.ROLE_PUSH_BUTTON, timeout=30))
    program.find("Cancel", pyatspi.ROLE_PUSH_BUTTON)
    shot("options_1920.png")


if __name__ == "__main__":
    code = e2e.run(scenario)
    e2e.SCREEN = (1920, 1080)
    code = max(code if code != 77 else 0, e2e.run(big_screen))
    sys.exit(code)
