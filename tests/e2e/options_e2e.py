#!/usr/bin/python3
"""The options window in the real program.

Options from the main menu; the student Ann picked in the list; timed scanning every 3 seconds
(the slider by keys: Home, Right, Right), the vertical layout and feedback once all the pictures
are placed, each with its panel's Done. Ann's option file must hold them (lines 1, 2, 14, 15) and
teacher.lgn must be untouched; every other panel opens and closes; both speech windows open
(the engine check names what is installed); the summary says the three choices in words; Main
Menu leads back.

    tests/e2e/options_e2e.py [--build build] [--shots DIR] [--keep]
"""

import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import stepwick_e2e as e2e  # noqa: E402
from stepwick_e2e import check, click, press, pyatspi, shot, within  # noqa: E402

STUDENT = "Ann"
PANELS = ("Auditory Options", "Video & Review Lesson Options", "Reward Screen Setting", "Jump Start Setting",
          "Picture Options")


def scenario(session):
    folder = session.data_folder(students={STUDENT: {}})
    teacher = (folder / "teacher.lgn").read_bytes()
    program = session.start("--app-folder", folder)
    click(program.find("Options", pyatspi.ROLE_PUSH_BUTTON, timeout=30))
    click(program.find(STUDENT, pyatspi.ROLE_LIST_ITEM))
    summary = program.button("Summary of options set for " + STUDENT)
    shot("main_panel.png")

    def done():
        click(program.button("Done"))
        program.wait_gone("Done", pyatspi.ROLE_PUSH_BUTTON)

    click(program.button("Switch / Mouse Setting"))
    click(program.find("Option 3: Timed Scanning with 1 switch.", pyatspi.ROLE_RADIO_BUTTON, prefix=True))
    slider = program.find("Seconds between two scan steps (Option 3):", pyatspi.ROLE_SLIDER)
    click(slider)
    press("Home", "Right", "Right")
    check(within(lambda: slider.queryValue().currentValue == 3, 5.0), "the slider stands at 3 seconds")
    shot("switch_mouse_panel.png")
    done()

    click(program.button("Task Layout Options"))
    click(program.find("Lay Out the Pictures Vertically", pyatspi.ROLE_RADIO_BUTTON))
    done()
    click(program.button("Response Setting"))
    click(program.find("Wait until all the pictures are placed", pyatspi.ROLE_RADIO_BUTTON, prefix=True))
    done()

    lines = e2e.read_lines(folder / (STUDENT + ".lgn"))
    got = [lines[i] for i in (0, 1, 13, 14)]
    check(got == [" 3 ", " 3 ", " 2 ", " 1 "], "Ann.lgn lines 1, 2, 14, 15 hold the choices (%r)" % got)
    check((folder / "teacher.lgn").read_bytes() == teacher, "teacher.lgn is untouched")

    for opener in PANELS:
        click(program.button(opener))
        shot(opener.split()[0].lower() + "_panel.png")
        done()
        check(program.shows(opener, pyatspi.ROLE_PUSH_BUTTON), "%s opens and Done closes it" % opener)

    click(program.button("Test if Synthesized Speech is Working on your Computer"))
    click(program.button("Test"))
    shot("test_speech_window.png")
    click(program.button("Close"))
    click(program.button("Install Speech Synthesis"))
    status = program.find("The speech engine", pyatspi.ROLE_LABEL, prefix=True)
    e2e.log("      speech check: " + status.name)
    shot("speech_window.png")
    click(program.button("Close"))

    click(summary)
    program.find("Summary of options set for " + STUDENT, pyatspi.ROLE_LABEL)
    for words in ("Switch / Mouse Setting:   Timed scanning with an interval of 3 seconds",
                  "Sequencing Direction:   Top to Bottom",
                  "Response Setting:   Wait until all the pictures are placed before revealing whether the "
                  "sequence is correct"):
        check(program.shows(words, pyatspi.ROLE_LABEL), "the summary says: " + words)
    shot("summary_panel.png")
    click(program.button("Back"))
    click(program.button("Main Menu"))
    check(program.quit() == 0, "Main Menu leads back and Quit ends the program with 0")


if __name__ == "__main__":
    sys.exit(e2e.run(scenario))
