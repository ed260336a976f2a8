#!/usr/bin/python3
"""The task workshop makes a task, in the real program.

The teacher's Pictures folder (outside the data folder) holds a JPEG, a PNG and a text file. From
the main menu: Task Maker; two pictures added (the first by keyboard alone from step 2 on, Tab and
Enter); the text file is not offered; a two-step task "Clean hands" made by pasting both, saved.
The files written are checked (task: 8 lines, its id, no introduction; pictures: the photos copied
into the data folder, no narration, named after their ids; the category list), and the task selection lists the new task.

    tests/e2e/workshop_e2e.py [--build build] [--shots DIR] [--keep]
"""

import pathlib
import subprocess
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import stepwick_e2e as e2e  # noqa: E402
from stepwick_e2e import check, click, press, pyatspi, shot, type_text  # noqa: E402

ENTRY = "Hygiene==> Clean hands:  2 Steps"


def make_picture(path, colour):
    subprocess.run(["convert", "-size", "640x480", "xc:" + colour, str(path)], check=True)


def add_picture(program, pictures, file_name, description, keyboard):
    click(program.button("Add a Picture"))
    entry = program.find(file_name, timeout=30)
    check(True, "the browser lists %s from the Pictures folder" % file_name)
    click(entry)
    click(entry, double=True)
    click(program.button("Use This Picture"))
    program.find(str(pictures / file_name), pyatspi.ROLE_LABEL)
    click(program.button("Continue to Step 2"))
    category = "Enter a category for the picture: ie. Cooking, Hygiene..."
    if keyboard:
        check(e2e.within(lambda: program.focused_name() == category, 5.0),
              "step 2 starts with the keyboard in the category box")
        type_text("Hygiene")
        press("Tab")
        check(e2e.within(lambda: program.focused_name() == "Enter a Picture Description: ie. Zippering the coat",
                         5.0), "Tab goes from the category to the description")
        type_text(description)
        check(program.tab_to("Continue to Step 3"), "Tab reaches Continue to Step 3")
        press("Return")
        program.button("Save and Exit")
        check(program.tab_to("Save and Exit"), "Tab reaches Save and Exit")
        press("Return")
    else:
        click(program.find(category))
        type_text("Hygiene")
        click(program.find("Enter a Picture Description: ie. Zippering the coat", pyatspi.ROLE_TEXT))
        type_text(description)
        click(program.button("Continue to Step 3"))
        click(program.button("Save and Exit"))
    program.find("Hygiene: " + description)
    program.no_message("the picture %s is saved without a message" % description)


def make_task(program):
    click(program.button("Add a New Task"))
    click(program.find("Describe the activity:  ie. Making a scrambled egg", pyatspi.ROLE_TEXT))
    type_text("Clean hands")
    press("Tab")
    type_text("Hygiene")
    click(program.button("Continue to Step 2"))
    library = program.find("Pictures in the library", pyatspi.ROLE_LIST)
    for step, picture in enumerate(("Hygiene: Washing hands", "Hygiene: Drying hands"), start=1):
        # The new pictures lie further down the list: typing the start of an entry goes to it.
        click(library)
        type_text(picture)
        click(program.find(picture, pyatspi.ROLE_LIST_ITEM))
        paste = program.button("Paste Picture, step %d" % step)
        click(paste)
        program.no_message("step %d takes the picture" % step)
    shot("task_wizard_step2.png")
    click(program.button("Continue to Step 3"))
    click(program.button("Continue to Step 4"))
    program.find("Clean hands", pyatspi.ROLE_LABEL)
    click(program.button("Save Task & Exit"))
    program.find(ENTRY)
    program.no_message("the task is saved without a message")


def check_files(folder, pictures, tasks_before):
    tasks = sorted(set(folder.glob("*.tsk")) - tasks_before)
    if not check(len(tasks) == 1, "one task file was added (%d)" % len(tasks)):
        return
    lines = e2e.read_lines(tasks[0])
    e2e.log("      %s: %r" % (tasks[0].name, lines))
    check(lines[0] == " 2 " and lines[1:4] == ["Clean hands", "Hygiene", "None"],
          "two steps; title, category and no video as entered")
    task_id = tasks[0].name[len("generated_task_"):-len(".tsk")]
    check(tasks[0].name.startswith("generated_task_") and lines[6] == task_id and lines[7] == "None" and
          lines[8:] == [""], "named after its id, which it holds; no introduction; nothing after")
    described = []
    for step in lines[4:6]:
        picture = folder / step
        if not check(picture.exists(), "step %s exists" % step):
            continue
        record = e2e.read_lines(picture)
        e2e.log("      %s: %r" % (step, record))
        described.append(record[1])
        # The teacher's photo is copied into the data folder and named there by its file name.
        copied = "/" not in record[3] and (folder / record[3]).exists() and \
            (pictures / record[3]).read_bytes() == (folder / record[3]).read_bytes()
        check(copied and record[4] == "None" and step == "generated_pic_%s.stp" % record[5],
              "%s: the photo copied into the data folder (%s), no narration, named after its id" % (step, record[3]))
    check(described == ["Washing hands", "Drying hands"], "the steps in the order pasted")
    check("Hygiene" in e2e.read_lines(folder / "aobj_categories.txt"), "the category list holds Hygiene")
    check(not (folder / "temp.wav").exists() and not (folder / "temp_intro.wav").exists(),
          "no temporary recording left behind")


def scenario(session):
    home = session.work / "home"
    pictures = home / "Pictures"
    pictures.mkdir(parents=True)
    make_picture(pictures / "wash_hands.JPG", "#1565c0")
    make_picture(pictures / "dry_hands.png", "#2e7d32")
    (pictures / "notes.txt").write_text("not a picture\n")
    folder = session.data_folder()
    tasks_before = set(folder.glob("*.tsk"))
    program = session.start("--app-folder", folder, home=home)
    click(program.find("Task Maker", timeout=30))
    program.find("Task Maker Main Menu", pyatspi.ROLE_LABEL)
    shot("menu.png")
    check(not program.shows("Start"), "the Task Maker hides the main menu")
    click(program.button("Add, Modify, or Delete a Picture"))
    add_picture(program, pictures, "wash_hands.JPG", "Washing hands", keyboard=True)
    check(not program.shows("notes.txt"), "a file that is not a picture is not offered")
    add_picture(program, pictures, "dry_hands.png", "Drying hands", keyboard=False)
    click(program.button("Back"))
    click(program.button("Add, Modify, Print, or Delete a Sequencing Task"))
    make_task(program)
    shot("task_list.png")
    check_files(folder, pictures, tasks_before)
    click(program.button("Back"))
    click(program.button("Main Menu"))
    program.main_menu()
    check(not program.shows("Task Maker Main Menu"), "Main Menu brings the main menu back")
    click(program.main_menu())
    click(program.find("teacher", pyatspi.ROLE_LIST_ITEM))
    click(program.button("Continue"))
    check(bool(program.find(ENTRY, pyatspi.ROLE_LIST_ITEM)), "the task selection lists " + ENTRY)
    e2e.back_to_main_menu(program)
    check(program.quit() == 0, "Quit ends the program with 0")


if __name__ == "__main__":
    sys.exit(e2e.run(scenario))
