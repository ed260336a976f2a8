#!/usr/bin/python3
"""The "Switch Timing" panel of the options window in the real program.

Options, the student Ann, Switch Timing; the switch test with real key presses of chosen lengths
(xdotool keydown / keyup on Space): deliberate presses of about half a second with blips of a
tremor between them. The panel lists the presses, suggests a hold time (read through AT-SPI), and
"Use Suggested Times" with "Act when the switch is let go" and Done land in Ann.access while
Ann.lgn stays byte for byte; the summary says it. Bob's profile is damaged: picking Bob gives a
message naming the file and the line, the panel says so, and Done leaves the file as it was.

    tests/e2e/switch_timing_e2e.py [--build build] [--shots DIR] [--keep]
"""

import pathlib
import sys
import time

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import stepwick_e2e as e2e  # noqa: E402
from stepwick_e2e import check, click, press, pyatspi, shot, within  # noqa: E402

DAMAGED = b"[Switch]\nAcceptanceMs=quick\n"
# Seconds each press is held: deliberate, a blip, deliberate, ...
PRESSES = (0.45, 0.06, 0.5, 0.09, 0.42, 0.04, 0.48)


def hold(key, seconds):
    e2e.xdotool("keydown", key)
    time.sleep(seconds)
    e2e.xdotool("keyup", key)


def scenario(session):
    folder = session.data_folder(students={"Ann": {}, "Bob": {}})
    (folder / "Bob.access").write_bytes(DAMAGED)
    ann_options = (folder / "Ann.lgn").read_bytes()
    program = session.start("--app-folder", folder)
    click(program.find("Options", pyatspi.ROLE_PUSH_BUTTON, timeout=30))
    click(program.find("Ann", pyatspi.ROLE_LIST_ITEM))
    program.button("Summary of options set for Ann")
    click(program.button("Switch Timing"))
    program.find("Hold the switch this long before a press counts:", pyatspi.ROLE_SPIN_BUTTON)
    shot("switch_timing_panel.png")

    click(program.button("Start Switch Test"))
    program.button("Stop Switch Test")
    for seconds in PRESSES:
        hold("space", seconds)
        time.sleep(0.3)
    lengths = program.find("Press lengths (ms):", pyatspi.ROLE_LABEL, prefix=True).name
    suggestion = program.find("Suggested hold time:", pyatspi.ROLE_LABEL, prefix=True).name
    e2e.log("      " + lengths.replace("\n", " | "))
    e2e.log("      " + suggestion)
    e2e.figure("switch test of presses held %s s: %s" % (", ".join(map(str, PRESSES)), suggestion))
    shot("switch_test.png")
    press("Escape")
    program.button("Start Switch Test")
    check(" none " not in suggestion.split(".")[0], "a hold time is suggested for blips among long presses")
    acceptance = int(suggestion.split(": ")[1].split(" ms")[0]) if " none " not in suggestion.split(".")[0] else 0
    click(program.button("Use Suggested Times"))
    click(program.find("Act when the switch is let go, not when it is pressed", pyatspi.ROLE_CHECK_BOX))
    click(program.button("Done"))
    program.wait_gone("Done", pyatspi.ROLE_PUSH_BUTTON)

    profile = (folder / "Ann.access").read_text()
    check("AcceptanceMs=%d\n" % acceptance in profile and "ActOnRelease=true\n" in profile,
          "Ann.access holds the suggested hold time and the release (%r)" % profile)
    check((folder / "Ann.lgn").read_bytes() == ann_options, "Ann.lgn is unchanged")

    click(program.button("Summary of options set for Ann"))
    words = "Switch Timing:   a press counts after %d ms, acts on release" % acceptance
    check(within(lambda: program.shows(words, pyatspi.ROLE_LABEL), 10.0), "the summary says: " + words)
    shot("summary_panel.png")
    click(program.button("Back"))

    click(program.find("Bob", pyatspi.ROLE_LIST_ITEM))
    message = program.message_box(10) or ""
    check("The switch timing of Bob could not be read (Bob.access, line 2" in message,
          "picking Bob names his damaged file and its line (%s)" % message)
    shot("damaged_profile_message.png")
    program.answer()
    click(program.button("Switch Timing"))
    check(program.shows("The switch timing of Bob could not be read", pyatspi.ROLE_LABEL, prefix=True),
          "the panel says that the file could not be read")
    click(program.button("Done"))
    program.wait_gone("Done", pyatspi.ROLE_PUSH_BUTTON)
    check((folder / "Bob.access").read_bytes() == DAMAGED, "Bob.access is left as it was")
    click(program.button("Main Menu"))
    check(program.quit() == 0, "Main Menu leads back and Quit ends the program with 0")


if __name__ == "__main__":
    sys.exit(e2e.run(scenario))
