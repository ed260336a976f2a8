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

By hand (not in ctest: it calibrates and solves a task twice); exits 77 where PulseAudio cannot start.
"""

import math
import pathlib
import re
import struct
import sys
import wave

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import stepwick_e2e as e2e  # noqa: E402
from stepwick_e2e import check, click, press, pyatspi, shot, type_text  # noqa: E402

TASK = "generated_task_310000001.tsk"  # Enviar una carta, two steps
STUDENT = "Ana"
CONTENT = pathlib.Path(e2e.ARGS.build) / "share/stepwick/content"
SPANISH = pathlib.Path(str(CONTENT) + "-es")


def message(program, button, timeout):
    """The text of a message box answered with this button that shows within timeout, or None."""
    if e2e.within(lambda: program.shows(button, pyatspi.ROLE_PUSH_BUTTON), timeout):
        return " | ".join(program.labels())
    return None


def shown_with(program, prefix):
    """The names of the controls on the screen (of any kind) that begin with prefix."""
    return [node.name for node in program.nodes(prefix, prefix=True)]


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


PROMPTS = ("aobj_arrange.wav", "aobj_access_2.wav")


def matches(captured):
    """{prompt: (match with the Spanish recording, with the English one)} of what was heard."""
    heard = envelope(struct.unpack("<%dh" % (len(captured) // 2), captured))
    return {name: (best_match(heard, envelope(samples_of(SPANISH / name))),
                   best_match(heard, envelope(samples_of(CONTENT / name)))) for name in PROMPTS}


def spanish_heard(found):
    return all(spanish > 0.8 and spanish > english + 0.15 for spanish, english in found.values())


def heard_prompts(capture_path):
    """Waits until both prompts were heard in Spanish (or a minute went by); checks them."""
    e2e.within(lambda: spanish_heard(matches(capture_path.read_bytes())), 60.0, 1.0)
    found = matches(capture_path.read_bytes())
    e2e.figure("captured %.1f s of the sink while the task started" % (capture_path.stat().st_size / 2 / e2e.RATE))
    for name, (spanish, english) in found.items():
        e2e.figure("%s: match with the Spanish recording %.2f, with the English one %.2f" % (name, spanish, english))
        check(spanish > 0.8 and spanish > english + 0.15, "the student hears the Spanish %s" % name)


# --- the two runs ---------------------------------------------------------------------------------

read_lines = e2e.read_lines


def solve(session, program, descriptions, next_button, box_name):
    board = e2e.Board(program, descriptions, box_name=box_name)
    for step in range(1, len(descriptions) + 1):
        board.place_by_click(step, step, session)
    return bool(program.find(next_button, timeout=90))


def spanish_run(session, home, folder):
    program = session.start("--app-folder", folder, home=home, language="es_ES.UTF-8")
    text = message(program, "Aceptar", 60)
    check(text is not None and "Stepwick calculará ahora una velocidad inicial" in text,
          "the first start explains the calibration in Spanish")
    shot("es_message_box.png")
    program.answer("Aceptar")
    text = message(program, "Aceptar", 300)
    check(text is not None and "Cálculo terminado" in text, "the calibration ends with Cálculo terminado")
    program.answer("Aceptar")
    program.find("Comenzar", timeout=30)
    shot("es_main_menu.png")
    for name in ("aobj_how_did.wav", "aobj_arrange.wav", "aobj_user_guide.htm", "aobj_menu_start.jpg", TASK):
        check((folder / name).read_bytes() == (SPANISH / name).read_bytes() and
              (folder / name).read_bytes() != (CONTENT / name).read_bytes(),
              "the new folder holds the Spanish %s" % name)
    task = read_lines(folder / TASK)
    entry = "%s==> %s:  %s pasos" % (task[2], task[1], task[0].strip())
    descriptions = [read_lines(folder / task[3 + s])[1] for s in (1, 2)]
    check(entry == "Mandados==> Enviar una carta:  2 pasos", "the demo task is Spanish: %s" % entry)

    click(program.find("Ver datos / Eliminar / Agregar estudiante"))
    click(program.find("Nombre del nuevo estudiante", pyatspi.ROLE_TEXT))
    type_text(STUDENT)
    click(program.button("Agregar un estudiante"))
    program.find(STUDENT, pyatspi.ROLE_LIST_ITEM)
    shot("es_student_panel.png")
    click(program.button("Menú principal"))

    click(program.find("Opciones"))
    program.button("Pulsador / mouse")
    shot("es_options.png")
    click(program.button("Presentación de la tarea"))
    click(program.button("Listo"))
    click(program.button("Resumen de las opciones de " + STUDENT))
    program.button("Volver")
    summary = [text for text in program.labels() if text.startswith("Pulsador / mouse:")]
    check(bool(summary), "the options summary is Spanish (%s)" % (summary[0] if summary else "none"))
    shot("es_options_summary.png")
    click(program.button("Volver"))
    click(program.button("Menú principal"))

    click(program.find("Comenzar"))
    program.find("Haz clic en tu nombre y después en \"Continuar\".", pyatspi.ROLE_LABEL)
    click(program.find(STUDENT, pyatspi.ROLE_LIST_ITEM))
    click(program.button("Continuar"))
    program.find("Estudiante:", pyatspi.ROLE_LABEL)
    click(program.find(entry, pyatspi.ROLE_LIST_ITEM))
    press("space")
    shot("es_task_selection.png")
    capture_path = session.work / "heard_start.raw"
    capture = session.pulse.capture(capture_path)
    click(program.button("Continuar"))
    program.find(descriptions[0], timeout=60)
    check(bool(shown_with(program, "Enviar una carta")), "the board's header is the Spanish title")
    status = shown_with(program, "Sesión de: ")
    check(bool(status) and "Controles: se elige tocando la pantalla o con un clic del mouse" in status[0],
          "the status line is Spanish (%s)" % (status[0] if status else "none"))
    shot("es_board.png")
    # The introduction and the access method are said before a click is taken.
    heard_prompts(capture_path)
    capture.terminate()
    capture.wait(timeout=5)
    check(solve(session, program, descriptions, "Siguiente tarea", "Casilla %d"), "the task is solved in Spanish")
    shot("es_after_task_menu.png")
    click(program.find("Menú de tareas"))
    click(program.button("Volver al menú principal"))

    click(program.find("Ver datos / Eliminar / Agregar estudiante"))
    click(program.find(STUDENT, pyatspi.ROLE_LIST_ITEM))
    click(program.button("Informe sencillo"))
    program.find(STUDENT + ".sta")
    shot("es_report_viewer.png")
    press("Escape")
    click(program.button("Menú principal"))
    click(program.find("Salir"))
    check(program.wait_exit() == 0, "Salir ends the program")
    return entry, descriptions


def english_run(session, home, folder, entry, descriptions):
    program = session.start("--app-folder", folder, "--language", "en", home=home, language="es_ES.UTF-8")
    program.main_menu()
    check(message(program, "OK", 2) is None and message(program, "Aceptar", 1) is None,
          "--language en shows the English main menu; the Spanish folder opens without a message")
    shot("en_main_menu.png")
    e2e.log_on_and_start(program, STUDENT, entry.replace(" pasos", " Steps"))
    check(solve(session, program, descriptions, "Next Task", "Box %d"), "the Spanish task is solved in the English program")
    shot("en_after_task_menu.png")
    click(program.find("Task Selection Menu"))
    e2e.back_to_main_menu(program)
    program.no_message("no results problem is told")
    check(program.quit() == 0, "Quit ends the program with 0")


def results(folder):
    report = read_lines(folder / (STUDENT + ".sta"))
    records = [i for i, line in enumerate(report) if line == "=" * 49]
    check(len(records) == 2, "the report holds both runs")
    if len(records) == 2:
        first = report[records[0]:records[1]]
        second = report[records[1]:records[1] + len(first)]
        # The texts around the values: numbers and the time taken left out.
        fixed = lambda lines: [re.sub(r"\d+", "#", line) for line in lines[2:]]  # noqa: E731
        check(fixed(first) == fixed(second), "both records have the same fixed texts")
        check("The student finished sequencing this task" in first and "Task: Enviar una carta" in first,
              "the report's fixed texts stay English with the Spanish title")
    sheet = read_lines(folder / (STUDENT + ".csv"))
    check(sheet[2].startswith('"Task Time","Task Title","Task Status"'), "the spreadsheet's titles stay English")
    rows = [line for line in sheet[4:] if line.strip()]
    check(len(rows) == 2 and all('"Enviar una carta"' in r for r in rows), "the spreadsheet holds both runs")


def scenario(session):
    home, folder = session.work / "home", session.work / "aula"
    entry, descriptions = spanish_run(session, home, folder)
    english_run(session, home, folder, entry, descriptions)
    results(folder)


if __name__ == "__main__":
    sys.exit(e2e.run(scenario, needs_sound=True))
