#!/usr/bin/python3
"""A prompt re-recorded in the workshop is what the student hears; Revert brings the supplied
one back. The real program with the session's PulseAudio: what is played into the null sink is
what the microphone hears, and what the program plays is captured from the sink's monitor.

1. Task Maker, "Language Customization", "Keep trying, you can do it": while two tones alternate
   in the sink, Start Recording, about 2.5 s, Stop Recording. The level meter moves; the prompt
   file is now a 16-bit 22050 Hz mono WAV holding the alternation.
2. Student "Ann" (click, feedback when all are placed, no reward, no narration) solves "Washing
   hands" with steps 3 and 4 swapped: the check sends both back and the program says the new
   recording; then she solves it.
3. "Revert to the Original Recording", Yes: the prompt holds the supplied bytes again.

    tests/e2e/prompt_recording_e2e.py [--build build] [--shots DIR] [--keep]

Exits 77 where PulseAudio cannot start.
"""

import math
import os
import pathlib
import sys
import time

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import stepwick_e2e as e2e  # noqa: E402
from stepwick_e2e import RATE, check, click, pyatspi, shot, within  # noqa: E402

TASK = "generated_task_310000003.tsk"  # Washing hands, four steps
PROMPT = "aobj_keep_trying.wav"
PROMPT_CAPTION = "Keep trying, you can do it"
STUDENT = "Ann"


def open_prompts(program):
    click(program.find("Task Maker", timeout=30))
    program.find("Task Maker Main Menu", pyatspi.ROLE_LABEL)
    click(program.button("Language Customization"))
    click(program.find(PROMPT_CAPTION, pyatspi.ROLE_RADIO_BUTTON))


def leave_prompts(program):
    click(program.button("Finished"))
    click(program.button("Main Menu"))
    program.main_menu()


def cpu_seconds(pid):
    fields = pathlib.Path("/proc/%d/stat" % pid).read_text().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")


def record_prompt(session, program, folder):
    open_prompts(program)
    pulse = session.pulse
    player = pulse.play(e2e.tones(4.0))
    click(program.button("Start Recording"))
    meter = program.find("Microphone level", pyatspi.ROLE_PROGRESS_BAR)
    highest, started, cpu = 0.0, time.monotonic(), cpu_seconds(program.process.pid)
    # The meter is read while the recording runs: 2.5 s of it.
    while time.monotonic() - started < 2.5:
        highest = max(highest, meter.queryValue().currentValue)
    cpu, wall = cpu_seconds(program.process.pid) - cpu, time.monotonic() - started
    shot("recording.png")
    click(program.button("Stop Recording"))
    player.wait(timeout=10)
    e2e.figure("the program while recording with the meter: %.1f%% of a core (%.2f s CPU in %.2f s, AT-SPI "
               "polling the meter included)" % (100 * cpu / wall, cpu, wall))
    check(highest > 30, "the level meter moves with the tones (up to %d of 100)" % highest)
    program.no_message("no message after the recording", timeout=2.0)
    program.button("Start Recording")
    check(not program.shows("Stop Recording"), "after Stop the recorder offers Start Recording again")
    check(program.button("Finished").getState().contains(pyatspi.STATE_ENABLED), "Finished can be clicked again")
    rate, channels, bits, samples = e2e.wav_samples(folder / PROMPT)
    check((rate, channels, bits) == (RATE, 1, 16),
          "the prompt is a 16-bit 22050 Hz mono WAV (%d Hz, %d channel(s), %d bits)" % (rate, channels, bits))
    peak = max((abs(s) for s in samples), default=0) / 32768
    e2e.figure("recorded prompt: %.2f s, peak %.1f dBFS" %
               (len(samples) / RATE, 20 * math.log10(peak) if peak > 0 else -math.inf))
    check(len(samples) > RATE, "the recording lasts over a second (%.2f s)" % (len(samples) / RATE))
    check(e2e.alternation_at(samples) is not None, "the recording holds the tones played into the sink")
    leave_prompts(program)


def student_run(session, program, folder):
    entry, descriptions = e2e.task_entry(folder, TASK)
    e2e.log_on_and_start(program, STUDENT, entry)
    board = e2e.Board(program, descriptions)
    for step, box in ((1, 1), (2, 2), (4, 3)):
        check(board.place_by_click(step, box, session), "step %d goes into Box %d" % (step, box))
    # The last picture fills the last box and the check begins: from here the sink's monitor is
    # what the student hears.
    heard = session.work / "heard_check.raw"
    capture = session.pulse.capture(heard)
    check(board.place_by_click(3, 4, session), "step 3 goes into Box 4")
    check(within(lambda: not board.in_box(4, 3) and not board.in_box(3, 4), 60.0),
          "the check sends the two wrong pictures back")
    said = within(lambda: e2e.alternation_at(e2e.raw_samples(heard)) is not None, 30.0, 0.5)
    capture.terminate()
    capture.wait(timeout=5)
    check(bool(said), "the student hears the new recording")
    if said:
        e2e.figure("the new prompt was heard %.1f s after the last picture was clicked" %
                   e2e.alternation_at(e2e.raw_samples(heard)))
    for step, box in ((3, 3), (4, 4)):
        check(board.place_by_click(step, box, session), "then step %d goes into Box %d" % (step, box))
    click(program.find("Task Selection Menu", timeout=90))
    e2e.back_to_main_menu(program)


def revert_prompt(program, folder, supplied):
    open_prompts(program)
    click(program.button("Revert to the Original Recording"))
    text = program.message_box(10)
    check(text is not None and "Are you sure you want to revert to the recording supplied by the program" in text,
          "Revert asks first")
    program.answer("Yes")
    check(within(lambda: (folder / PROMPT).read_bytes() == supplied, 10.0),
          "the prompt holds the supplied bytes again")
    leave_prompts(program)


def scenario(session):
    # Click, no reward, no narration, no video, no review, judged once all are placed.
    folder = session.data_folder(students={STUDENT: {
        e2e.ACCESS_METHOD: 2, e2e.REWARD_MODE: 2, e2e.NARRATION: 2, e2e.VIDEO: 2, e2e.REVIEW: 2, e2e.FEEDBACK: 1}})
    supplied = (folder / PROMPT).read_bytes()
    program = session.start("--app-folder", folder)
    program.main_menu()
    program.no_message("the main menu shows without a message")
    record_prompt(session, program, folder)
    student_run(session, program, folder)
    revert_prompt(program, folder, supplied)
    check(program.quit() == 0, "Quit ends the program with 0")


if __name__ == "__main__":
    sys.exit(e2e.run(scenario, needs_sound=True))
