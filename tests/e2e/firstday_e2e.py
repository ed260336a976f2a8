#!/usr/bin/python3
"""A teacher's first day end to end, with the real program under Xvfb and real input.

1. Two photos from the teacher's Pictures folder (one of them a portrait photo) become pictures
   of a new two-step task; the photos are copied into the data folder.
2. "José", "Mary-Jane" and "Ann" are added; José logs on after the photos were moved away and
   solves the task (the board is kept as a screenshot: the portrait photo keeps its shape).
3. Options: Ann's access method is changed, Done, then Cancel and Yes: Ann's option file is
   byte for byte what it was.
4. José, who has results, is removed: the question says how many, and his files are then in
   "removed students".
5. "User Guide" on a computer without a web browser shows the guide in the program's viewer.
6. The data folder copied elsewhere: Mary-Jane runs the task from the copy.

Controls are found by their accessible names over AT-SPI and worked with xdotool. The helpers are
those of workshop_e2e.py.

    tests/e2e/firstday_e2e.py [--build build] [--shots DIR] [--keep]

Needs Xvfb, xdotool, ImageMagick (import, convert), dbus-run-session and python3-pyatspi for
/usr/bin/python3. Exits 0 when every check passed.
"""

import os
import pathlib
import shutil
import subprocess
import sys
import tempfile
import time

if "STEPWICK_E2E_BUS" not in os.environ:
    os.environ["STEPWICK_E2E_BUS"] = "1"
    os.execvp("dbus-run-session", ["dbus-run-session", "--", "/usr/bin/python3", __file__] + sys.argv[1:])

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import pyatspi  # noqa: E402
import workshop_e2e as w  # noqa: E402  (parses the same options)

check, find, find_all, click, click_button, press, type_text, shot, log = (
    w.check, w.find, w.find_all, w.click, w.click_button, w.press, w.type_text, w.shot, w.log)


def labels():
    app = w.application()
    return [n.name for n in w.descendants(app) if n.name and w.showing(n) and n.getRole() == pyatspi.ROLE_LABEL]


def message(timeout=5.0):
    """The text of the message box that shows (left open), or None."""
    deadline = time.time() + timeout
    while time.time() < deadline:
        for button in ("OK", "Yes"):
            if find_all(button, pyatspi.ROLE_PUSH_BUTTON):
                return " | ".join(labels())
        time.sleep(0.3)
    return None


def stop(program):
    program.terminate()
    try:
        output, _ = program.communicate(timeout=10)
    except subprocess.TimeoutExpired:
        program.kill()
        output, _ = program.communicate()
    if output.strip():
        log("program output:\n" + output)


def add_student(name, app_folder):
    click(find("Name of the new student", pyatspi.ROLE_TEXT))
    press("ctrl+a")
    type_text(name)
    click_button("Add a Student")
    text = message(1.5)
    check(text is None, "%s is added without a message%s" % (name, "" if text is None else " (saw: %s)" % text))
    if text is not None:
        click_button("OK")
    check((app_folder / (name + ".lgn")).exists(), "%s.lgn is in the data folder" % name)


def run_task(student, entry_text, descriptions, shot_name):
    click(find("Start"))
    click(find(student, pyatspi.ROLE_LIST_ITEM))
    click_button("Continue")
    find("Logged on as Student:", pyatspi.ROLE_LABEL)
    check(bool(find_all(student, pyatspi.ROLE_LABEL)), "%s is logged on" % student)
    click(find(entry_text, pyatspi.ROLE_LIST_ITEM, timeout=10))
    press("space")
    click_button("Continue")
    find(descriptions[0], timeout=30)
    text = message(1.0)
    check(text is None, "the task starts without a message" + ("" if text is None else " (saw: %s)" % text))
    shot(shot_name)
    solved = check(w.solve(descriptions), "%s solves the task by clicking its pictures" % student)
    click(find("Task Selection Menu" if solved else "Back to the Task Selection Menu"))
    click(find("Back to Main Menu", pyatspi.ROLE_PUSH_BUTTON, timeout=20))
    find("Start", timeout=20)


def options_cancel(app_folder):
    before = (app_folder / "Ann.lgn").read_bytes()
    click(find("Options"))
    click(find("Ann", pyatspi.ROLE_LIST_ITEM, timeout=10))
    check(bool(find_all("Options of Ann", pyatspi.ROLE_LABEL)), "the options window says whose options it shows")
    click_button("Switch / Mouse Setting")
    find("Switch / Mouse Settings for Ann", timeout=5)
    check(True, "the panel names Ann")
    drag = [n for n in w.descendants(w.application())
            if w.showing(n) and n.getRole() == pyatspi.ROLE_RADIO_BUTTON and n.name.startswith("Option 4")]
    check(len(drag) == 1, "the panel offers Option 4 (drag and drop)")
    click(drag[0])
    shot("options_panel_ann.png")
    click_button("Done")
    check((app_folder / "Ann.lgn").read_bytes() != before, "Done wrote Ann's file at once")
    click_button("Cancel")
    text = message()
    check(text is not None and "exit without saving your changes" in text, "Cancel asks first")
    click_button("Yes")
    find("Start", timeout=10)
    check((app_folder / "Ann.lgn").read_bytes() == before, "after Cancel, Ann.lgn is byte for byte as it was")


def remove_student(app_folder, name):
    click(find("View Data / Delete / Add Student"))
    click(find(name, pyatspi.ROLE_LIST_ITEM))
    click_button("Remove Student")
    text = message()
    log("      question: %s" % text)
    check(text is not None and "Task results recorded for %s: 1." % name in text, "the question says how many")
    shot("remove_question.png")
    click_button("OK")
    time.sleep(1)
    kept = list((app_folder / "removed students").glob(name + " *"))
    check(len(kept) == 1 and (kept[0] / (name + ".sta")).exists() and (kept[0] / (name + ".lgn")).exists(),
          "%s's files are in removed students/%s" % (name, kept[0].name if kept else "?"))
    check(not (app_folder / (name + ".lgn")).exists() and not (app_folder / (name + ".sta")).exists(),
          "and no longer in the data folder")
    check(not find_all(name, pyatspi.ROLE_LIST_ITEM), "%s has left the list" % name)
    click_button("Main Menu")


def user_guide():
    click(find("User Guide"))
    viewer = None
    deadline = time.time() + 15
    while time.time() < deadline and viewer is None:
        found = [n for n in find_all("User Guide", pyatspi.ROLE_LABEL)]
        viewer = found[0] if found else None
        time.sleep(0.3)
    check(viewer is not None, "User Guide without a web browser shows the guide in the program's viewer")
    note = [t for t in labels() if "aobj_user_guide.htm" in t]
    check(bool(note), "the viewer says which file and folder: %s" % (note[0] if note else "-"))
    shot("user_guide_viewer.png")
    press("Escape")


def main():
    work = pathlib.Path(tempfile.mkdtemp(prefix="stepwick-firstday-"))
    w.HOME = home = work / "home"
    pictures = home / "Pictures"
    pictures.mkdir(parents=True)
    subprocess.run(["/usr/bin/convert", "-size", "1200x1600", "xc:#6a1b9a", "-fill", "white", "-draw",
                    "rectangle 0,0 1199,120", "-fill", "#ffeb3b", "-draw", "rectangle 0,1480 1199,1599",
                    str(pictures / "Breakfast.JPG")], check=True)
    w.make_picture(pictures / "lunch.png", "#2e7d32", "Lunch")
    app_folder = work / "classroom"
    shutil.copytree(pathlib.Path(w.ARGS.build) / "share" / "stepwick" / "content", app_folder)
    xvfb = w.start_display()
    program = w.start_program(app_folder, home)
    try:
        w.calibrate_first_run()
        click(find("Task Maker", timeout=30))
        click_button("Add, Modify, or Delete a Picture")
        click_button("Add a Picture")
        find("Breakfast.JPG", timeout=20)
        shot("picture_chooser.png")
        click_button("Cancel")
        w.add_picture("Breakfast.JPG", "Food", "Eating breakfast", keyboard=False)
        w.add_picture("lunch.png", "Food", "Eating lunch", keyboard=False)
        click_button("Back")
        click_button("Add, Modify, Print, or Delete a Sequencing Task")
        w.make_task("Meals", "Food", ["Food: Eating breakfast", "Food: Eating lunch"])
        click_button("Back")
        click_button("Main Menu")
        find("Task Maker", timeout=10)
        check((app_folder / "Breakfast.JPG").exists() and (app_folder / "lunch.png").exists(),
              "both photos are copied into the data folder")
        # The photos go elsewhere, as a teacher tidies her Pictures folder.
        (home / "Old photos").mkdir()
        for photo in pictures.iterdir():
            photo.rename(home / "Old photos" / photo.name)

        click(find("View Data / Delete / Add Student"))
        for name in ("José", "Mary-Jane", "Ann"):
            add_student(name, app_folder)
        shot("students.png")
        click_button("Main Menu")
        run_task("José", "Food==> Meals:  2 Steps", ["Eating breakfast", "Eating lunch"], "board_portrait.png")
        check((app_folder / "José.sta").exists(), "José's results are recorded")

        options_cancel(app_folder)
        remove_student(app_folder, "José")
        user_guide()
        click(find("Quit"))
        program.wait(timeout=20)
        stop(program)

        # A copy of the data folder (a backup, a memory stick) keeps the task whole.
        copy = work / "memory stick" / "classroom"
        shutil.copytree(app_folder, copy)
        program = w.start_program(copy, home)
        find("Start", timeout=60)  # the new program's controls reach AT-SPI a moment after it shows
        run_task("Mary-Jane", "Food==> Meals:  2 Steps", ["Eating breakfast", "Eating lunch"], "board_copy.png")
        check((copy / "Mary-Jane.sta").exists() and not (app_folder / "Mary-Jane.sta").exists(),
              "the copy's results are in the copy")
    except Exception as error:
        check(False, str(error))
        shot("failure.png")
    finally:
        stop(program)
        xvfb.terminate()
        xvfb.wait()
        if w.ARGS.keep:
            log("kept " + str(work))
        else:
            shutil.rmtree(work, ignore_errors=True)
    log("%d failure(s)" % len(w.FAILURES))
    return 1 if w.FAILURES else 0


if __name__ == "__main__":
    sys.exit(main())
