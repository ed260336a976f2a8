#!/usr/bin/python3
"""The "Switch Timing" panel end to end: the real program under Xvfb, driven with real input.

Opens Options, picks Ann, opens Switch Timing, runs the switch test with real key presses of chosen
lengths (xdotool keydown / keyup), reads the suggestion through AT-SPI, uses it, and checks that it
lands in Ann.access, that Ann.lgn is unchanged and that the summary says it; then picks Bob, whose
profile is damaged: the message names the file and the file stays as it was.

Run by hand (needs Xvfb, xdotool, imagemagick, python3-pyatspi, dbus):
    STEPWICK_E2E_SCRIPT=tests/e2e/switch_timing.py tests/e2e/options_window.sh [BUILD_DIR] [SHOTS_DIR]
"""

import os
import shutil
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import options_window as ow  # noqa: E402  the same program, folder and helpers

DAMAGED = b"[Switch]\nAcceptanceMs=quick\n"


def fail_with_picture(text, fail=ow.fail):
    ow.shot("failure.png")
    fail(text)


ow.fail = fail_with_picture


def press(key, seconds):
    subprocess.run(["xdotool", "keydown", key], check=True)
    time.sleep(seconds)
    subprocess.run(["xdotool", "keyup", key], check=True)


def read(path):
    with open(path, "rb") as f:
        return f.read()


def main():
    folder, data = ow.prepare_folder()
    shutil.copy(os.path.join(data, "Ann.lgn"), os.path.join(data, "Bob.lgn"))
    with open(os.path.join(data, "Bob.access"), "wb") as f:
        f.write(DAMAGED)
    ann_options = read(os.path.join(data, "Ann.lgn"))
    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    program = subprocess.Popen([os.path.join(ow.BUILD, "bin/stepwick"), "--app-folder", data], env=env,
                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        ow.click(ow.find("push button", "Options", timeout=20))
        ow.find("push button", "Summary of options set for teacher")
        # The student list has the keyboard when the window opens; Ann is its first entry.
        ow.keys("Home")
        ow.find("push button", "Summary of options set for Ann")
        ow.click(ow.find("push button", "Switch Timing"))
        ow.find("spin button", "Hold the switch this long before a press counts:")
        ow.shot("switch_timing_panel.png")

        ow.click(ow.find("push button", "Start Switch Test"))
        ow.find("push button", "Stop Switch Test")
        # Deliberate presses with a tremor's blips between them, each on the real keyboard.
        for seconds in (0.45, 0.06, 0.5, 0.09, 0.42, 0.04, 0.48):
            press("space", seconds)
            time.sleep(0.3)
        lengths = ow.find("label", "Press lengths (ms):", prefix=True).name
        suggestion = ow.find("label", "Suggested hold time:", prefix=True).name
        ow.log(lengths.replace("\n", " | "))
        ow.log(suggestion)
        ow.shot("switch_test_done.png")
        ow.keys("Escape")
        ow.find("push button", "Start Switch Test")
        ow.click(ow.find("push button", "Use Suggested Times"))
        if not suggestion.startswith("Suggested hold time: ") or "none" in suggestion.split(".")[0]:
            ow.fail("no hold time suggested for blips under 0.1 s among presses over 0.4 s: %r" % suggestion)
        acceptance = int(suggestion.split(": ")[1].split(" ms")[0])
        ow.click(ow.find("check box", "Act when the switch is let go, not when it is pressed"))
        ow.click(ow.find("push button", "Done"))
        ow.find("push button", "Switch Timing")

        profile = read(os.path.join(data, "Ann.access")).decode()
        if "AcceptanceMs=%d\n" % acceptance not in profile or "ActOnRelease=true\n" not in profile:
            ow.fail("Ann.access is %r" % profile)
        ow.log("Ann.access: " + " ".join(line for line in profile.splitlines() if line.startswith(("Acc", "Act"))))
        if read(os.path.join(data, "Ann.lgn")) != ann_options:
            ow.fail("Ann.lgn changed")
        ow.log("Ann.lgn unchanged")

        ow.click(ow.find("push button", "Summary of options set for Ann"))
        line = ow.find("label", "Switch Timing:   a press counts after %d ms" % acceptance, prefix=True)
        ow.log("summary: " + line.name)
        ow.shot("summary_with_switch_timing.png")
        ow.click(ow.find("push button", "Back"))

        ow.click(ow.find("list", "Students"))
        ow.keys("Home", "Down")  # Bob
        message = ow.find("label", "The switch timing of Bob could not be read", prefix=True)
        if "Bob.access, line 2" not in message.name:
            ow.fail("the message does not name the file and line: %r" % message.name)
        ow.log("message: " + message.name)
        ow.shot("damaged_profile_message.png")
        ow.keys("Return")
        ow.click(ow.find("push button", "Switch Timing"))
        ow.find("label", "The switch timing of Bob could not be read", prefix=True)
        ow.click(ow.find("push button", "Done"))
        if read(os.path.join(data, "Bob.access")) != DAMAGED:
            ow.fail("Bob.access was written")
        ow.log("Bob.access left as it was")

        ow.click(ow.find("push button", "Main Menu"))
        ow.find("push button", "Options")
        if program.poll() is not None:
            ow.fail("the program ended")
        ow.log("PASS")
    finally:
        program.terminate()
        try:
            program.wait(5)
        except subprocess.TimeoutExpired:
            program.kill()
        shutil.rmtree(folder, ignore_errors=True)


if __name__ == "__main__":
    main()
