#!/usr/bin/python3
"""A teacher's first day, in the real program.

1. Two photos of the teacher's Pictures folder (one a portrait photo, 1200 x 1600) become the
   pictures of a new two-step task; the photos are copied into the data folder.
2. "José", "Mary-Jane" and "Ann" are added; the photos are moved away; José logs on and solves the
   task (the board is kept as a screenshot: the portrait photo keeps its shape).
3. Options: Ann's access method is changed, Done, then Cancel and Yes: Ann's option file is byte
   for byte what it was.
4. José, who has results, is removed: the question says how many, and his files are then in
   "removed students".
5. "User Guide" without a web browser shows the guide in the program's own viewer.
6. The data folder copied elsewhere (a memory stick): Mary-Jane runs the task from the copy.

    tests/e2e/firstday_e2e.py [--build build] [--shots DIR] [--keep]
"""

import pathlib
import shutil
import subprocess
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import stepwick_e2e as e2e  # noqa: E402
import workshop_e2e  # noqa: E402
from stepwick_e2e import check, click, press, pyatspi, shot, type_text  # noqa: E402

ENTRY = "Food==> Meals:  2 Steps"


def add_picture(program, pictures, file_name, category, description):
    click(program.button("Add a Picture"))
    entry = program.find(file_name, timeout=30)
    shot("picture_chooser.png")
    click(entry)
    click(program.button("Use This Picture"))
    program.find(str(pictures / file_name), pyatspi.ROLE_LABEL)
    click(program.button("Continue to Step 2"))
    click(program.find("Enter a category for the picture: ie. Cooking, Hygiene..."))
    type_text(category)
    click(program.find("Enter a Picture Description: ie. Zippering the coat", pyatspi.ROLE_TEXT))
    type_text(description)
    click(program.button("Continue to Step 3"))
    click(program.button("Save and Exit"))
    program.find("%s: %s" % (category, description))
    program.no_message("the picture %s is saved without a message" % description)


def make_task(program, pictures):
    click(program.button("Add a New Task"))
    click(program.find("Describe the activity:  ie. Making a scrambled egg", pyatspi.ROLE_TEXT))
    type_text("Meals")
    press("Tab")
    type_text("Food")
    click(program.button("Continue to Step 2"))
    library = program.find("Pictures in the library", pyatspi.ROLE_LIST)
    for step, picture in enumerate(pictures, start=1):
        click(library)
        type_text(picture)
        click(program.find(picture, pyatspi.ROLE_LIST_ITEM))
        click(program.button("Paste Picture, step %d" % step))
        program.no_message("step %d takes the picture" % step)
    click(program.button("Continue to Step 3"))
    click(program.button("Continue to Step 4"))
    program.find("Meals", pyatspi.ROLE_LABEL)
    click(program.button("Save Task & Exit"))
    program.find(ENTRY)
    program.no_message("the task is saved without a message")


def add_student(program, folder, name):
    click(program.find("Name of the new student", pyatspi.ROLE_TEXT))
    press("ctrl+a")
    type_text(name)
    click(program.button("Add a Student"))
    program.find(name, pyatspi.ROLE_LIST_ITEM)
    program.no_message("%s is added without a message" % name)
    check((folder / (name + ".lgn")).exists(), "%s.lgn is in the data folder" % name)


def run_task(session, program, student, shot_name):
    e2e.log_on_and_start(program, student, ENTRY)
    board = e2e.Board(program, ["Eating breakfast", "Eating lunch"])
    shot(shot_name)
    for step in (1, 2):
        check(board.place_by_click(step, step, session), "%s: a click puts step %d in Box %d" % (student, step, step))
    board.after_task_menu()
    click(program.find("Task Selection Menu"))
    e2e.back_to_main_menu(program)


def options_cancel(program, folder):
    before = (folder / "Ann.lgn").read_bytes()
    click(program.find("Options"))
    click(program.find("Ann", pyatspi.ROLE_LIST_ITEM))
    check(bool(program.find("Options of Ann", pyatspi.ROLE_LABEL)), "the options window says whose options it shows")
    click(program.button("Switch / Mouse Setting"))
    program.find("Switch / Mouse Settings for Ann")
    check(True, "the panel names Ann")
    click(program.find("Option 4", pyatspi.ROLE_RADIO_BUTTON, prefix=True))
    shot("options_panel_ann.png")
    click(program.button("Done"))
    e2e.wait_until(lambda: (folder / "Ann.lgn").read_bytes() != before, "Done to write Ann's file")
    click(program.button("Cancel"))
    text = program.message_box(10)
    check(text is not None and "exit without saving your changes" in text, "Cancel asks first")
    program.answer("Yes")
    program.main_menu()
    check((folder / "Ann.lgn").read_bytes() == before, "after Cancel, Ann.lgn is byte for byte as it was")


def remove_student(program, folder, name):
    click(program.find("View Data / Delete / Add Student"))
    click(program.find(name, pyatspi.ROLE_LIST_ITEM))
    click(program.button("Remove Student"))
    text = program.message_box(10)
    e2e.log("      question: %s" % text)
    check(text is not None and "Task results recorded for %s: 1." % name in text, "the question says how many")
    shot("remove_question.png")
    program.answer("OK")
    program.wait_gone(name, pyatspi.ROLE_LIST_ITEM)
    kept = list((folder / "removed students").glob(name + " *"))
    check(len(kept) == 1 and (kept[0] / (name + ".sta")).exists() and (kept[0] / (name + ".lgn")).exists(),
          "%s's files are in removed students/%s" % (name, kept[0].name if kept else "?"))
    check(not (folder / (name + ".lgn")).exists() and not (folder / (name + ".sta")).exists(),
          "and no longer in the data folder")
    click(program.button("Main Menu"))


def user_guide(program):
    click(program.find("User Guide"))
    program.find("User Guide", pyatspi.ROLE_LABEL)
    check(True, "User Guide without a web browser shows the guide in the program's viewer")
    note = [t for t in program.labels() if "aobj_user_guide.htm" in t]
    check(bool(note), "the viewer says which file and folder: %s" % (note[0] if note else "-"))
    shot("user_guide_viewer.png")
    press("Escape")
    program.wait_gone("User Guide", pyatspi.ROLE_LABEL)


def scenario(session):
    home = session.work / "home"
    pictures = home / "Pictures"
    pictures.mkdir(parents=True)
    subprocess.run(["convert", "-size", "1200x1600", "xc:#6a1b9a", "-fill", "#ffeb3b", "-draw",
                    "rectangle 0,0 1199,120", "-draw", "rectangle 0,1480 1199,1599", str(pictures / "Breakfast.JPG")],
                   check=True)
    workshop_e2e.make_picture(pictures / "lunch.png", "#2e7d32")
    folder = session.data_folder()
    program = session.start("--app-folder", folder, home=home)
    click(program.find("Task Maker", timeout=30))
    click(program.button("Add, Modify, or Delete a Picture"))
    add_picture(program, pictures, "Breakfast.JPG", "Food", "Eating breakfast")
    add_picture(program, pictures, "lunch.png", "Food", "Eating lunch")
    click(program.button("Back"))
    click(program.button("Add, Modify, Print, or Delete a Sequencing Task"))
    make_task(program, ["Food: Eating breakfast", "Food: Eating lunch"])
    click(program.button("Back"))
    click(program.button("Main Menu"))
    program.main_menu()
    check((folder / "Breakfast.JPG").exists() and (folder / "lunch.png").exists(),
          "both photos are copied into the data folder")
    # The teacher tidies her Pictures folder.
    (home / "Old photos").mkdir()
    for photo in list(pictures.iterdir()):
        photo.rename(home / "Old photos" / photo.name)

    click(program.find("View Data / Delete / Add Student"))
    for name in ("José", "Mary-Jane", "Ann"):
        add_student(program, folder, name)
    click(program.button("Main Menu"))
    run_task(session, program, "José", "board_portrait.png")
    check((folder / "José.sta").exists(), "José's results are recorded")
    options_cancel(program, folder)
    remove_student(program, folder, "José")
    user_guide(program)
    check(program.quit() == 0, "Quit ends the program with 0")

    # A copy of the data folder (a backup, a memory stick) keeps the task whole.
    copy = session.work / "memory stick" / "classroom"
    shutil.copytree(folder, copy)
    program = session.start("--app-folder", copy, home=home)
    run_task(session, program, "Mary-Jane", "board_copy.png")
    check((copy / "Mary-Jane.sta").exists() and not (folder / "Mary-Jane.sta").exists(),
          "the copy's results are in the copy")
    check(program.quit() == 0, "Quit ends the program from the copy with 0")


if __name__ == "__main__":
    sys.exit(e2e.run(scenario))
