#!/usr/bin/python3
"""The teacher's data end to end: the real program under Xvfb, driven with real input.

A data folder with the student Ann whose step log holds two tasks (several sessions each, one
wrong placement, a verbal prompt) and whose report holds a task done before the step log. The
student panel's "Progress Charts" opens the progress window: both logged tasks and the older one
are listed with their mastery; the chart and the step table show. "PDF Report" writes the report:
its text (pdftotext) names the student, the tasks and their percentages; "Task Sheet" and
"Cut-out Cards" write theirs. Python's csv module reads the step log. Screenshots are taken.

Run by hand (needs Xvfb, xdotool, imagemagick, python3-pyatspi, dbus, poppler-utils):
    tests/e2e/teaching_data.sh [BUILD_DIR] [SHOTS_DIR]
"""

import csv
import glob
import os
import shutil
import subprocess
import sys
import tempfile
import time

import pyatspi

BUILD = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else "build")
SHOTS = os.path.abspath(sys.argv[2] if len(sys.argv) > 2 else "/tmp/stepwick-shots/teaching")
DISPLAY = os.environ["DISPLAY"]
HEADER = ("Date and time,Task id,Task title,Task started,Steps in task,Step,Box,Correct,Access method,"
          "Seconds,Jump-started,Prompt")


def log(text):
    print(text, flush=True)


def fail(text):
    log("FAIL: " + text)
    try:
        shot("failure.png")
    except Exception:
        pass
    raise SystemExit(1)


def demo_task(data, title_part):
    """The file name, id, title and step count of the demo task whose title holds title_part."""
    for path in sorted(glob.glob(os.path.join(data, "generated_task_*.tsk"))):
        with open(path, "rb") as f:
            lines = f.read().decode("utf-8", "replace").split("\r\n")
        steps = int(lines[0])
        if title_part.lower() in lines[1].lower():
            return os.path.basename(path), lines[steps + 4].strip(), lines[1], steps
    fail("no demo task titled like %r" % title_part)


def step_rows(task_id, title, steps, day, wrong_step=None, prompt_step=None):
    rows = []
    start = "2026-03-%02dT09:00:00" % day
    seconds = 0
    for step in range(1, steps + 1):
        boxes = [step + 1, step] if step == wrong_step and step < steps else [step]
        for box in boxes:
            seconds += 4
            rows.append(["2026-03-%02dT09:00:%02d" % (day, seconds), task_id, title, start, str(steps), str(step),
                         str(box), "yes" if box == step else "no", "mouse or touch", "%d.0" % seconds, "no",
                         "V" if step == prompt_step else ""])
    return rows


def prepare_folder():
    folder = tempfile.mkdtemp(prefix="stepwick-e2e-teaching-")
    data = os.path.join(folder, "data")
    shutil.copytree(os.path.join(BUILD, "share/stepwick/content"), data)
    path = os.path.join(data, "teacher.lgn")
    with open(path, "rb") as f:
        lines = f.read().split(b"\r\n")
    lines[12] = b" 200000 "  # calibrated: no first-run calibration
    with open(path, "wb") as f:
        f.write(b"\r\n".join(lines))
    shutil.copy(path, os.path.join(data, "Ann.lgn"))
    tasks = []
    for part in ("teeth", "hands"):
        tasks.append(demo_task(data, part))
    rows = []
    (_, first_id, first_title, first_steps), (_, second_id, second_title, second_steps) = tasks
    for day in (2, 3, 4):
        rows += step_rows(first_id, first_title, first_steps, day)
    rows += step_rows(second_id, second_title, second_steps, 5, wrong_step=2, prompt_step=1)
    with open(os.path.join(data, "Ann_steps.csv"), "w", newline="", encoding="utf-8") as f:
        f.write(HEADER + "\r\n")
        csv.writer(f, lineterminator="\r\n").writerows(rows)
    with open(os.path.join(data, "Ann.sta"), "wb") as f:
        f.write(b"=================================================\r\n2/20/26 10:15 AM\r\nTask: Old puzzle\r\n"
                b"The student finished sequencing this task\r\nAccess Method: Mouse / Touch Window\r\n"
                b"Steps in Task: 4\r\nNumber of Incorrect Picture Moves: 1\r\nNumber of jump started steps: 0\r\n"
                b"Percent Accuracy: 80%\r\nTask Time = 0 Hours, 0 Minutes, 50 Seconds \r\n")
    return folder, data, tasks


def app_root():
    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        if app is not None and app.name == "stepwick":
            return app
    return None


def walk(node):
    yield node
    for child in node:
        if child is not None:
            yield from walk(child)


def showing(node):
    """The node and every one of its ancestors are on the screen (a hidden panel's list keeps its
    items' own state)."""
    try:
        while node is not None and node.getRole() != pyatspi.ROLE_APPLICATION:
            if not node.getState().contains(pyatspi.STATE_SHOWING):
                return False
            node = node.parent
        return True
    except Exception:
        return False


def find(role, name, timeout=10.0, prefix=False):
    deadline = time.time() + timeout
    while time.time() < deadline:
        root = app_root()
        if root is not None:
            for node in walk(root):
                try:
                    if node.getRoleName() != role:
                        continue
                    text = node.name or ""
                    if (text.startswith(name) if prefix else text == name) and showing(node):
                        return node
                except Exception:
                    continue
        time.sleep(0.2)
    fail("no showing %s named %r" % (role, name))


def click(node):
    e = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    subprocess.run(["xdotool", "mousemove", str(e.x + e.width // 2), str(e.y + e.height // 2), "click", "1"],
                   check=True)
    time.sleep(0.5)


def shot(name):
    os.makedirs(SHOTS, exist_ok=True)
    path = os.path.join(SHOTS, name)
    time.sleep(0.5)
    subprocess.run(["import", "-display", DISPLAY, "-window", "root", path], check=True)
    log("screenshot " + path)


def wait_for(path, timeout=20.0):
    deadline = time.time() + timeout
    while time.time() < deadline:
        if os.path.exists(path):
            return
        time.sleep(0.2)
    fail("%s was not written" % path)


def main():
    folder, data, tasks = prepare_folder()
    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    program = subprocess.Popen([os.path.join(BUILD, "bin/stepwick"), "--app-folder", data], env=env,
                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        with open(os.path.join(data, "Ann_steps.csv"), newline="", encoding="utf-8") as f:
            read = list(csv.reader(f))
        if any(len(r) != 12 for r in read):
            fail("the step log does not read as 12 columns a row")
        log("csv: %d rows of 12 columns" % (len(read) - 1))

        click(find("push button", "View Data / Delete / Add Student", timeout=30))
        click(find("list item", "Ann"))
        click(find("push button", "Progress Charts"))
        find("label", "Progress of Ann")
        for _, _, title, _ in tasks:
            find("list item", title, prefix=True)
            log("listed: " + title)
        find("list item", "Old puzzle", prefix=True)
        shot("progress_first_task.png")
        click(find("list item", tasks[1][2], prefix=True))
        shot("progress_second_task.png")

        click(find("push button", "PDF Report"))
        find("push button", "OK", timeout=20)
        shot("report_saved.png")
        click(find("push button", "OK"))
        reports = glob.glob(os.path.join(data, "printed", "Ann progress *.pdf"))
        if len(reports) != 1:
            fail("no report in %s" % os.path.join(data, "printed"))
        text = subprocess.run(["pdftotext", "-layout", reports[0], "-"], capture_output=True, text=True).stdout
        for words in ["Progress of Ann", tasks[0][2], tasks[1][2], "100%", "Mastered"]:
            if words not in text:
                fail("the report does not say %r:\n%s" % (words, text))
            log("report says: " + words)
        subprocess.run(["pdftoppm", "-png", "-r", "50", "-f", "1", "-l", "2", reports[0],
                        os.path.join(SHOTS, "report_page")], check=True)

        click(find("push button", "Task Sheet"))
        click(find("push button", "OK", timeout=20))
        click(find("push button", "Cut-out Cards"))
        click(find("push button", "OK", timeout=20))
        for name in glob.glob(os.path.join(data, "printed", "*.pdf")):
            stem = os.path.join(SHOTS, os.path.basename(name)[:-4].replace(" ", "_"))
            subprocess.run(["pdftoppm", "-png", "-r", "40", "-f", "1", "-l", "2", name, stem], check=True)
        log("printed: " + ", ".join(sorted(os.listdir(os.path.join(data, "printed")))))

        click(find("push button", "Close"))
        if program.poll() is not None:
            fail("the program ended")
        log("PASS")
    finally:
        program.terminate()
        try:
            program.wait(5)
        except subprocess.TimeoutExpired:
            program.kill()
        if "--keep" not in sys.argv:
            shutil.rmtree(folder, ignore_errors=True)


if __name__ == "__main__":
    main()
