#!/usr/bin/env bash
# Start-up figures under Xvfb: the time from launching to the first drawing of the window and to
# the last drawing before 700 ms of quiet (watched through X DAMAGE), and the peak memory then,
# for the program and for a bare Qt Widgets window (bench/bare/bare_window.cpp) launched
# alternately in the same run. Medians of the runs and the median of the runs' ratios; the
# processor time is the process's until that last drawing (counted in 10 ms ticks).
# Data folders: the default content (teacher calibrated) and one with 200 students, 1000 tasks
# and 2000 pictures.
#
# usage: bench/launch_figures.sh [BUILD_DIR] [RUNS]
# Needs Xvfb, the measuring tools' folder (STEPWICK_MEASURE_TOOLS, default ../shared/tools beside
# the source tree) and libx11-dev, libxdamage-dev to build launchwait.
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
BUILD="$(cd "${1:-$ROOT/build}" && pwd)"
RUNS="${2:-9}"
TOOLS="${STEPWICK_MEASURE_TOOLS:-$ROOT/../shared/tools}"
WORK="$(mktemp -d)"
trap 'kill "$XVFB" 2>/dev/null || true; rm -rf "$WORK"' EXIT

cc -O2 -o "$WORK/launchwait" "$TOOLS/launchwait.c" -lX11 -lXdamage
DISPLAY_NUMBER="${STEPWICK_MEASURE_DISPLAY:-77}"
Xvfb ":$DISPLAY_NUMBER" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
XVFB=$!
export DISPLAY=":$DISPLAY_NUMBER"
for _ in $(seq 150); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.2; done
xdpyinfo >/dev/null 2>&1 || { echo "Xvfb did not start on $DISPLAY" >&2; exit 1; }

CONTENT="$BUILD/share/stepwick/content/en"
[ -f "$CONTENT/aobj_prog_type.cfg" ] || CONTENT="$BUILD/share/stepwick/content"
python3 "$TOOLS/make_big_folder.py" "$CONTENT" "$WORK/default" 0 0 0 >/dev/null
python3 "$TOOLS/make_big_folder.py" "$CONTENT" "$WORK/big" 200 1000 2000 >/dev/null
export XDG_CACHE_HOME="$WORK/cache"

measure() {  # prints last_ms hwm_kb first_ms cpu_ms (a launch the X server refused is tried again)
    local out
    for _ in 1 2 3; do
        if out=$("$WORK/launchwait" 700 20000 -- "$@" 2>/dev/null); then
            echo "$out" | sed -E 's/first_ms=([0-9.]+) last_ms=([0-9.]+) cpu_ms_at_last=([0-9.]+) hwm_kb_at_last=([0-9]+).*/\2 \4 \1 \3/'
            return
        fi
        sleep 1
    done
    echo "launchwait failed: $*" >&2
    exit 1
}

median() { sort -n | awk '{v[NR]=$1} END {print v[int((NR+1)/2)]}'; }

for folder in default big; do
    : >"$WORK/bare.txt"
    : >"$WORK/program.txt"
    for _ in $(seq "$RUNS"); do
        measure "$BUILD/bench/bare_window" >>"$WORK/bare.txt"
        measure "$BUILD/bin/stepwick" --app-folder "$WORK/$folder" >>"$WORK/program.txt"
    done
    bare_ms=$(cut -d' ' -f1 "$WORK/bare.txt" | median)
    prog_ms=$(cut -d' ' -f1 "$WORK/program.txt" | median)
    bare_kb=$(cut -d' ' -f2 "$WORK/bare.txt" | median)
    prog_kb=$(cut -d' ' -f2 "$WORK/program.txt" | median)
    ratios=$(paste -d' ' "$WORK/program.txt" "$WORK/bare.txt" | awk '{printf "%.2f\n", $1 / $5}' | median)
    first=$(paste -d' ' "$WORK/program.txt" "$WORK/bare.txt" | awk '{printf "%.2f\n", $3 / $7}' | median)
    bare_cpu=$(cut -d' ' -f4 "$WORK/bare.txt" | median)
    prog_cpu=$(cut -d' ' -f4 "$WORK/program.txt" | median)
    echo "$folder: settled ${prog_ms} ms against ${bare_ms} ms (median ratio ${ratios}), first drawing" \
        "ratio ${first}; memory $((prog_kb / 1024)) MB against $((bare_kb / 1024)) MB" \
        "($(awk "BEGIN {printf \"%.2f\", $prog_kb / $bare_kb}")x); processor ${prog_cpu} ms against ${bare_cpu} ms"
done
