#!/usr/bin/python3
"""The program in Spanish end to end, under Xvfb with real input and its own sound server.

1. LANG=es_ES.UTF-8 and a new data folder (--app-folder): the folder is filled with the Spanish
   content; the first-run calibration's message boxes, the main menu, the student panel, the
   options (a panel and the summary), the log-on, the task selection, the board's header and
   status line, the after-task menu and the report viewer are Spanish. The task "Enviar una
   carta" is solved with clicks; what the sink plays while it starts is matched against the
   Spanish and the English recordings of the prompts.
2. The same folder with the English program (LANG=es_ES.UTF-8 and --language en): no message, the
   main menu is English, the same task is solved again; the report and the spreadsheet hold both
   runs with the same fixed texts.

    tests/e2e/spanish_e2e.py [--build build] [--shots DIR] [--keep]

Helpers come from frontdoor_e2e.py and prompt_recording_e2e.py (the sound server). Needs what
they need. Exits 0 when every check passed.
"""

import math
import os
import re
import pathlib
import shutil
import struct
import sys
import tempfile
import time
import wave

HERE = pathlib.Path(__file__).resolve().parent
if "STEPWICK_E2E_BUS" not in os.environ:
    os.environ["STEPWICK_E2E_BUS"] = "1"
    os.execvp("dbus-run-session", ["dbus-run-session", "--", "/usr/bin/python3", __file__] + sys.argv[1:])

sys.path.insert(0, str(HERE))
import frontdoor_e2e as fd  # noqa: E402  (parses the same arguments)
from frontdoor_e2e import check, click, find, find_all, log, press, shot, pyatspi  # noqa: E402
from prompt_recording_e2e import OwnPulseAudio, RATE  # noqa: E402

TASK = "generated_task_310000001.tsk"  # Enviar una carta, two steps
STUDENT = "Ana"
CONTENT = pathlib.Path(fd.ARGS.build) / "share/stepwick/content"
SPANISH = pathlib.Path(str(CONTENT) + "-es")


def newest_application():
    """The program started last: the one before it may still be listed on the bus a while."""
    desktop = pyatspi.Registry.getDesktop(0)
    newest = None
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is not None and app.name and "stepwick" in app.name.lower():
            newest = app
    return newest


fd.application = newest_application


def start(home, folder, language_env, *arguments):
    """The program on the folder with this language environment (LANG and the rest unset)."""
    for name in ("LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"):
        os.environ.pop(name, None)
    os.environ.update(language_env)
    return fd.start_program(home, "--app-folder", str(folder), *arguments)


def message(button, timeout):
    """Waits for a message box answered with this button; returns its text (left open) or None."""
    deadline = time.time() + timeout
    while time.time() < deadline:
        if find_all(button, pyatspi.ROLE_PUSH_BUTTON):
            return " | ".join(fd.labels())
        time.sleep(0.3)
    return None


def labels_with(prefix):
    return [text for text in fd.labels() if text.startswith(prefix)]


def shown_with(prefix):
    """The names of the controls on the screen (of any kind) that begin with prefix."""
    app = fd.application()
    names = []
    for node in fd.descendants(app) if app is not None else []:
        try:
            if node.name and node.name.startswith(prefix) and fd.showing(node):
                names.append(node.name)
        except Exception:
            pass
    return names


# --- what the student hears --------------------------------------------------------------------

def samples_of(path):
    with wave.open(str(path)) as w:
        frames = w.readframes(w.getnframes())
    return struct.unpack("<%dh" % (len(frames) // 2), frames)


def envelope(samples, frame=220):
    """Loudness every 10 ms."""
    out = []
    for i in range(0, len(samples) - frame, frame):
        window = samples[i:i + frame]
        out.append(math.sqrt(sum(x * x for x in window) / frame))
    return out


def best_match(heard, prompt):
    """The highest correlation of the prompt's loudness with the heard loudness at any offset."""
    n = len(prompt)
    if n == 0 or len(heard) < n:
        return 0.0
    mean_p = sum(prompt) / n
    dp = [p - mean_p for p in prompt]
    norm_p = math.sqrt(sum(d * d for d in dp)) or 1.0
    best = 0.0
    for lag in range(0, len(heard) - n + 1):
        window = heard[lag:lag + n]
        mean_w = sum(window) / n
        dw = [w - mean_w for w in window]
        norm_w = math.sqrt(sum(d * d for d in dw)) or 1.0
        best = max(best, sum(a * b for a, b in zip(dp, dw)) / (norm_p * norm_w))
    return best


def heard_prompts(captured):
    heard = envelope(struct.unpack("<%dh" % (len(captured) // 2), captured))
    fd.FIGURES.append("captured %.1f s of the sink while the task started" % (len(heard) / 100))
    for name in ("aobj_arrange.wav", "aobj_access_2.wav"):
        spanish = best_match(heard, envelope(samples_of(SPANISH / name)))
        english = best_match(heard, envelope(samples_of(CONTENT / name)))
        fd.FIGURES.append("%s: match with the Spanish recording %.2f, with the English one %.2f" %
                          (name, spanish, english))
        check(spanish > 0.8 and spanish > english + 0.15, "the student hears the Spanish %s" % name)


# --- the two runs ---------------------------------------------------------------------------------

def read_lines(path):
    return path.read_bytes().decode("utf-8").split("\r\n")


def solve(descriptions, next_button):
    for d in descriptions:
        deadline = time.time() + 40
        while time.time() < deadline:
            before = fd.centre(find(d, timeout=20))
            click(find(d, timeout=20))
            time.sleep(1.5)
            if fd.centre(find(d, timeout=20)) != before:
                break
    try:
        find(next_button, timeout=45)
        return True
    except RuntimeError:
        return False


def spanish_run(home, folder, pulse, work):
    program = start(home, folder, {"LANG": "es_ES.UTF-8"})
    try:
        text = message("Aceptar", 30)
        check(text is not None and "Stepwick calculará ahora una velocidad inicial" in text,
              "the first start explains the calibration in Spanish")
        shot("es_message_box.png")
        click(find("Aceptar", pyatspi.ROLE_PUSH_BUTTON))
        text = message("Aceptar", 240)
        check(text is not None and "Cálculo terminado" in text, "the calibration ends with Cálculo terminado")
        click(find("Aceptar", pyatspi.ROLE_PUSH_BUTTON))
        check(bool(find("Comenzar", timeout=30)), "the main menu is Spanish")
        shot("es_main_menu.png")
        for name in ("aobj_how_did.wav", "aobj_arrange.wav", "aobj_user_guide.htm", "aobj_menu_start.jpg", TASK):
            check((folder / name).read_bytes() == (SPANISH / name).read_bytes() and
                  (folder / name).read_bytes() != (CONTENT / name).read_bytes(),
                  "the new folder holds the Spanish %s" % name)
        entry = "%s==> %s:  %s pasos" % (read_lines(folder / TASK)[2], read_lines(folder / TASK)[1],
                                          read_lines(folder / TASK)[0].strip())
        descriptions = [read_lines(folder / read_lines(folder / TASK)[3 + s])[1] for s in (1, 2)]
        check(entry == "Mandados==> Enviar una carta:  2 pasos", "the demo task is Spanish: %s" % entry)

        click(find("Ver datos / Eliminar / Agregar estudiante"))
        click(find("Nombre del nuevo estudiante", pyatspi.ROLE_TEXT))
        fd.type_text(STUDENT)
        click(find("Agregar un estudiante", pyatspi.ROLE_PUSH_BUTTON))
        shot("es_student_panel.png")
        click(find("Menú principal", pyatspi.ROLE_PUSH_BUTTON))

        click(find("Opciones"))
        find("Pulsador / mouse", pyatspi.ROLE_PUSH_BUTTON, timeout=20)
        shot("es_options.png")
        click(find("Presentación de la tarea", pyatspi.ROLE_PUSH_BUTTON))
        find("Listo", pyatspi.ROLE_PUSH_BUTTON, timeout=10)
        shot("es_options_layout.png")
        click(find("Listo", pyatspi.ROLE_PUSH_BUTTON))
        click(find("Resumen de las opciones de " + STUDENT, pyatspi.ROLE_PUSH_BUTTON))
        find("Volver", pyatspi.ROLE_PUSH_BUTTON, timeout=10)
        summary = labels_with("Pulsador / mouse:")
        check(bool(summary), "the options summary is Spanish (%s)" % (summary[0] if summary else "none"))
        shot("es_options_summary.png")
        click(find("Volver", pyatspi.ROLE_PUSH_BUTTON))
        click(find("Menú principal", pyatspi.ROLE_PUSH_BUTTON))

        click(find("Comenzar"))
        find("Haz clic en tu nombre y después en \"Continuar\".", pyatspi.ROLE_LABEL)
        click(find(STUDENT, pyatspi.ROLE_LIST_ITEM))
        shot("es_log_on.png")
        click(find("Continuar", pyatspi.ROLE_PUSH_BUTTON))
        find("Estudiante:", pyatspi.ROLE_LABEL)
        click(find(entry, pyatspi.ROLE_LIST_ITEM, timeout=10))
        press("space")
        shot("es_task_selection.png")
        capture_path = work / "heard.raw"
        capture = pulse.capture(capture_path)
        click(find("Continuar", pyatspi.ROLE_PUSH_BUTTON))
        find(descriptions[0], timeout=30)
        check(bool(shown_with("Enviar una carta")), "the board's header is the Spanish title")
        status = shown_with("Sesión de: ")
        check(bool(status) and "Controles: se elige tocando la pantalla o con un clic del mouse" in status[0],
              "the status line is Spanish (%s)" % (status[0] if status else "none"))
        shot("es_board.png")
        time.sleep(14)  # the introduction and the access method are said before a click is taken
        capture.terminate()
        capture.wait(timeout=5)
        heard_prompts(capture_path.read_bytes())
        check(solve(descriptions, "Siguiente tarea"), "the task is solved in Spanish")
        shot("es_after_task_menu.png")
        click(find("Menú de tareas"))
        click(find("Volver al menú principal", pyatspi.ROLE_PUSH_BUTTON, timeout=20))

        click(find("Ver datos / Eliminar / Agregar estudiante"))
        click(find(STUDENT, pyatspi.ROLE_LIST_ITEM))
        click(find("Informe sencillo", pyatspi.ROLE_PUSH_BUTTON))
        check(find(STUDENT + ".sta", timeout=10) is not None, "the report opens in the viewer")
        shot("es_report_viewer.png")
        press("Escape")
        click(find("Menú principal", pyatspi.ROLE_PUSH_BUTTON))
        click(find("Salir"))
        program.wait(timeout=15)
        check(program.returncode == 0, "Salir ends the program")
        return entry, descriptions
    finally:
        output = fd.stop_program(program)
        if output.strip():
            log("program output:\n" + output)


def english_run(home, folder, entry, descriptions):
    program = start(home, folder, {"LANG": "es_ES.UTF-8"}, "--language", "en")
    try:
        check(bool(find("Start", timeout=30)), "--language en shows the English main menu")
        check(message("OK", 2) is None and message("Aceptar", 1) is None, "the Spanish folder opens without a message")
        shot("en_main_menu.png")
        click(find("Start"))
        click(find(STUDENT, pyatspi.ROLE_LIST_ITEM))
        click(find("Continue", pyatspi.ROLE_PUSH_BUTTON))
        find("Logged on as Student:", pyatspi.ROLE_LABEL)
        english_entry = entry.replace(" pasos", " Steps")
        click(find(english_entry, pyatspi.ROLE_LIST_ITEM, timeout=10))
        press("space")
        click(find("Continue", pyatspi.ROLE_PUSH_BUTTON))
        check(solve(descriptions, "Next Task"), "the Spanish task is solved in the English program")
        shot("en_after_task_menu.png")
        click(find("Task Selection Menu"))
        click(find("Back to Main Menu", pyatspi.ROLE_PUSH_BUTTON, timeout=20))
        check(message("OK", 1) is None, "no results problem is told")
        click(find("Quit"))
        program.wait(timeout=15)
    finally:
        output = fd.stop_program(program)
        if output.strip():
            log("program output:\n" + output)


def results(folder):
    report = read_lines(folder / (STUDENT + ".sta"))
    records = [i for i, line in enumerate(report) if line == "=" * 49]
    check(len(records) == 2, "the report holds both runs")
    if len(records) == 2:
        first = report[records[0]:records[1]]
        second = report[records[1]:records[1] + len(first)]
        # The texts around the values: numbers and the time taken left out.
        fixed = lambda lines: [re.sub(r"\d+", "#", l) for l in lines[2:]]  # noqa: E731
        check(fixed(first) == fixed(second), "both records have the same fixed texts")
        check("The student finished sequencing this task" in first and "Task: Enviar una carta" in first,
              "the report's fixed texts stay English with the Spanish title")
    sheet = read_lines(folder / (STUDENT + ".csv"))
    check(sheet[2].startswith('"Task Time","Task Title","Task Status"'), "the spreadsheet's titles stay English")
    rows = [l for l in sheet[4:] if l.strip()]
    check(len(rows) == 2 and all('"Enviar una carta"' in r for r in rows), "the spreadsheet holds both runs")


def main():
    for program in ("pulseaudio", "pactl", "parec"):
        if shutil.which(program) is None:
            log("SKIP  %s is not installed (Debian packages pulseaudio, pulseaudio-utils)" % program)
            return 77
    work = pathlib.Path(tempfile.mkdtemp(prefix="stepwick-es-e2e-"))
    home, folder, sound = work / "home", work / "aula", work / "pulse"
    home.mkdir()
    sound.mkdir()
    pulse = OwnPulseAudio(sound)
    os.environ["PULSE_SERVER"] = "unix:%s" % pulse.socket
    xvfb = fd.start_display()
    try:
        entry, descriptions = spanish_run(home, folder, pulse, work)
        english_run(home, folder, entry, descriptions)
        results(folder)
    finally:
        xvfb.terminate()
        xvfb.wait()
        pulse.stop()
        if fd.ARGS.keep:
            log("kept " + str(work))
        else:
            shutil.rmtree(work, ignore_errors=True)
    return fd.summary()


if __name__ == "__main__":
    sys.exit(main())
