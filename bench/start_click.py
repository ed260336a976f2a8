#!/usr/bin/env python3
"""How soon the real program answers a click on Start while the start-up gong sounds.

Under its own Xvfb: the program starts on a calibrated copy of the default content; as soon as its
main menu is there (the Start button found over AT-SPI) Start is clicked with XTest, and the
screen is watched through the X DAMAGE extension (the shared clickwait tool) until the log-on
list has been drawn. Prints the milliseconds from the click to the first and last drawing, and
the time from the launch to the click beside the gong's length (the gong was still sounding when
the click came if the click came sooner). Target: the log-on list drawn within 300 ms.

  bench/start_click.py --build build [--runs 5] [--tools ../shared/tools]
"""

import argparse
import os
import pathlib
import shutil
import subprocess
import sys
import tempfile
import time
import wave

ROOT = pathlib.Path(__file__).resolve().parent.parent

if "STEPWICK_E2E_BUS" not in os.environ:
    os.environ["STEPWICK_E2E_BUS"] = "1"
    os.execvp("dbus-run-session", ["dbus-run-session", "--", "/usr/bin/python3", __file__] + sys.argv[1:])

import pyatspi  # noqa: E402  (only inside the session bus)

sys.path.insert(0, str(ROOT / "bench"))
from idle_program import application, data_folder, start_display  # noqa: E402


def parse_args():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--build", default=str(ROOT / "build"), help="the build folder")
    parser.add_argument("--runs", type=int, default=5)
    parser.add_argument("--tools", default=str(ROOT.parent / "shared" / "tools"), help="where clickwait.c is")
    return parser.parse_known_args()[0]


ARGS = parse_args()


def clickwait(work):
    binary = work / "clickwait"
    subprocess.run(["cc", "-O2", "-o", str(binary), str(pathlib.Path(ARGS.tools) / "clickwait.c"), "-lX11",
                    "-lXdamage", "-lXtst"], check=True)
    return binary


def start_button(timeout=30.0):
    deadline = time.time() + timeout
    while time.time() < deadline:
        app = application()
        if app is not None:
            found = pyatspi.findDescendant(
                app, lambda n: n is not None and n.name == "Start" and n.getState().contains(pyatspi.STATE_SHOWING))
            if found is not None:
                return found
        time.sleep(0.02)
    raise RuntimeError("no Start button")


def main():
    xvfb = start_display()
    work = pathlib.Path(tempfile.mkdtemp(prefix="stepwick-start-"))
    try:
        tool = clickwait(work)
        folder = data_folder(work)
        with wave.open(str(folder / "aobj_gong.wav")) as gong:
            gong_seconds = gong.getnframes() / gong.getframerate()
        env = dict(os.environ, HOME=str(work), XDG_CONFIG_HOME=str(work / ".config"), QT_QPA_PLATFORM="xcb",
                   QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1")
        failures = 0
        for run in range(1, ARGS.runs + 1):
            launched = time.monotonic()
            program = subprocess.Popen([str(pathlib.Path(ARGS.build) / "bin" / "stepwick"), "--app-folder", str(folder)],
                                       env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            try:
                start = start_button()
                extents = start.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
                x, y = extents.x + extents.width // 2, extents.y + extents.height // 2
                menu_at = time.monotonic() - launched
                out = subprocess.run([str(tool), str(x), str(y), "300", "5000", str(program.pid)], capture_output=True,
                                     text=True, env=env).stdout
                figures = dict(part.split("=") for part in out.split())
                # clickwait moves the pointer and waits 0.4 s before its click.
                click_at = menu_at + 0.4
                first, last = float(figures["first_ms"]), float(figures["last_ms"])
                ok = 0 <= last <= 300
                failures += 0 if ok else 1
                print("run %d: menu found %.2f s after launch, click at %.2f s (gong %.2f s long): log-on list drawn "
                      "%.0f-%.0f ms after the click %s" % (run, menu_at, click_at, gong_seconds, first, last,
                                                          "ok" if ok else "OVER"), flush=True)
            finally:
                program.terminate()
                program.wait(timeout=10)
        return 1 if failures else 0
    finally:
        xvfb.terminate()
        xvfb.wait()
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
