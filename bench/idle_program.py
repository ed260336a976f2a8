#!/usr/bin/env python3
"""What the real program costs while it waits: CPU and wake-ups at the main menu, on the log-on
list and in a task waiting for the student's click, beside a bare Qt window.

Runs under its own Xvfb and accessibility bus. Each figure is taken over --seconds (20) after
the screen has settled: the share of one core from /proc/PID/stat (user + system time) and the
wake-ups a second from the context switches of all the process's threads (/proc/PID/task/*/status).
Targets: at most 0.2% of a core and 10 wake-ups a second in each place.

  bench/idle_program.py --build build [--seconds 20]
"""

import argparse
import os
import pathlib
import shutil
import subprocess
import sys
import tempfile
import time

ROOT = pathlib.Path(__file__).resolve().parent.parent

if "STEPWICK_E2E_BUS" not in os.environ:
    os.environ["STEPWICK_E2E_BUS"] = "1"
    os.execvp("dbus-run-session", ["dbus-run-session", "--", "/usr/bin/python3", __file__] + sys.argv[1:])

import pyatspi  # noqa: E402  (only inside the session bus)


def parse_args():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--build", default=str(ROOT / "build"), help="the build folder")
    parser.add_argument("--seconds", type=float, default=20.0, help="how long each figure is taken over")
    parser.add_argument("--bare", default="", help="the bare window program (default: the build's bench/idle_bare_window)")
    return parser.parse_known_args()[0]


ARGS = parse_args()
TICKS = os.sysconf("SC_CLK_TCK")


def start_display():
    read_end, write_end = os.pipe()
    xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1024x768x24", "-nolisten", "tcp"],
                            pass_fds=[write_end], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write_end)
    with os.fdopen(read_end) as ready:
        number = ready.readline().strip()
    if not number:
        sys.exit("Xvfb could not start")
    os.environ["DISPLAY"] = ":" + number
    return xvfb


def cpu_seconds(pid):
    fields = pathlib.Path("/proc/%d/stat" % pid).read_text().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / TICKS  # utime, stime


def switches(pid):
    total = 0
    for task in pathlib.Path("/proc/%d/task" % pid).iterdir():
        try:
            for line in (task / "status").read_text().splitlines():
                if line.startswith(("voluntary_ctxt_switches", "nonvoluntary_ctxt_switches")):
                    total += int(line.split()[1])
        except FileNotFoundError:
            pass  # a thread that ended meanwhile
    return total


def measure(pid, what):
    time.sleep(2.0)  # the screen settles, a sound ends
    cpu0, sw0, t0 = cpu_seconds(pid), switches(pid), time.monotonic()
    time.sleep(ARGS.seconds)
    cpu1, sw1, t1 = cpu_seconds(pid), switches(pid), time.monotonic()
    seconds = t1 - t0
    share = 100.0 * (cpu1 - cpu0) / seconds
    wakeups = (sw1 - sw0) / seconds
    verdict = "ok" if share <= 0.2 and wakeups <= 10 else "OVER"
    print("%-32s %6.2f %% of a core  %7.1f wake-ups/s  over %.0f s  %s" % (what, share, wakeups, seconds, verdict),
          flush=True)
    return share, wakeups


def application():
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is not None and app.name and "stepwick" in app.name.lower():
            return app
    return None


def find(name, role=None, timeout=20.0):
    deadline = time.time() + timeout
    while time.time() < deadline:
        app = application()
        if app is not None:
            found = pyatspi.findDescendant(
                app, lambda n: n is not None and n.name == name and (role is None or n.getRole() == role)
                and n.getState().contains(pyatspi.STATE_SHOWING))
            if found is not None:
                return found
        time.sleep(0.1)
    raise RuntimeError("no control named %r" % name)


def click(node):
    extents = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    x, y = extents.x + extents.width // 2, extents.y + extents.height // 2
    subprocess.run(["xdotool", "mousemove", "--sync", str(x), str(y), "click", "1"], check=True)


def data_folder(work):
    """The default content with a calibrated teacher and a student, Ann."""
    folder = work / "data"
    shutil.copytree(pathlib.Path(ARGS.build) / "share" / "stepwick" / "content", folder)
    lines = (folder / "teacher.lgn").read_bytes().split(b"\r\n")
    lines[12] = b"100000"  # AnimationSpeed: calibrated, no first-run calibration
    (folder / "teacher.lgn").write_bytes(b"\r\n".join(lines))
    shutil.copy(folder / "teacher.lgn", folder / "Ann.lgn")
    return folder


def main():
    xvfb = start_display()
    work = pathlib.Path(tempfile.mkdtemp(prefix="stepwick-idle-"))
    env = dict(os.environ, HOME=str(work), XDG_CONFIG_HOME=str(work / ".config"), QT_QPA_PLATFORM="xcb",
               QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1")
    results = {}
    try:
        bare = subprocess.Popen([ARGS.bare or str(pathlib.Path(ARGS.build) / "bench" / "idle_bare_window")], env=env)
        time.sleep(2.0)
        results["bare"] = measure(bare.pid, "bare Qt window")
        bare.terminate()
        bare.wait()

        folder = data_folder(work)
        program = subprocess.Popen([str(pathlib.Path(ARGS.build) / "bin" / "stepwick"), "--app-folder", str(folder)],
                                   env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        try:
            start = find("Start")
            results["menu"] = measure(program.pid, "main menu")
            click(start)
            ann = find("Ann", pyatspi.ROLE_LIST_ITEM)
            results["logon"] = measure(program.pid, "log-on list")
            click(ann)
            click(find("Continue", pyatspi.ROLE_PUSH_BUTTON))
            entries = []
            deadline = time.time() + 20
            while not entries and time.time() < deadline:
                app = application()
                entries = pyatspi.findAllDescendants(
                    app, lambda n: n is not None and n.getRole() == pyatspi.ROLE_LIST_ITEM and " Steps" in (n.name or "")
                    and n.getState().contains(pyatspi.STATE_SHOWING)) if app else []
                time.sleep(0.2)
            click(entries[0])
            subprocess.run(["xdotool", "key", "space"], check=True)
            click(find("Continue", pyatspi.ROLE_PUSH_BUTTON))
            find("Back to the Task Selection Menu", timeout=30)
            time.sleep(15.0)  # the spoken introduction and instructions end
            results["task"] = measure(program.pid, "task, waiting for a click")
        finally:
            program.terminate()
            program.wait(timeout=10)
    finally:
        xvfb.terminate()
        xvfb.wait()
        shutil.rmtree(work, ignore_errors=True)
    over = [k for k, (share, wakeups) in results.items() if k != "bare" and (share > 0.2 or wakeups > 10)]
    return 1 if over else 0


if __name__ == "__main__":
    sys.exit(main())
