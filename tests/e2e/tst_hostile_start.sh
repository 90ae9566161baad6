#!/usr/bin/env bash
# Starting in a hostile environment: no display to reach, closed standard streams, a scale
# factor that is no number. Each case ends cleanly, with one line on the error stream where
# there is something to say, and never hangs (every start has a time limit).
source "$(dirname "$0")/desktop_session.sh"
mkdir -p "$WORK/cwd"
PROGRAM="$(realpath "$PROGRAM")"

# Starts the program with the given env(1) arguments and no display server of its own, in a
# folder where a core dump would land; sets STATUS.
start_without_display() {
    STATUS=0
    (cd "$WORK/cwd" && ulimit -c unlimited && exec env "$@" timeout 20 "$PROGRAM") \
        >"$WORK/program.out" 2>"$WORK/program.err" || STATUS=$?
}

not() { ! "$@"; }
lines_of() { wc -l <"$1" | tr -d ' '; }
no_core_file() { [ -z "$(find "$WORK/cwd" -name 'core*' -print -quit)" ]; }

for case in "-u DISPLAY|未设置 DISPLAY" "DISPLAY=:99|“:99”" "DISPLAY=garbage|“garbage”" \
    "-u WAYLAND_DISPLAY QT_QPA_PLATFORM=wayland XDG_RUNTIME_DIR=$WORK/cwd|“wayland-0”"; do
    environment="${case%%|*}"
    display="${case#*|}"
    # shellcheck disable=SC2086 # the environment is a list of env(1) arguments
    start_without_display $environment
    check "[$environment] ends with status 1" equals "$STATUS" 1
    check "[$environment] leaves no core file" no_core_file
    check "[$environment] says one line" equals "$(lines_of "$WORK/program.err")" 1
    check "[$environment] names the display $display" grep -qF "$display" "$WORK/program.err"
    check "[$environment] suggests no reinstalling" not grep -qi reinstall "$WORK/program.err"
    cat "$WORK/program.err"
done

start_desktop

# Starts the program on the desktop with the given env(1) arguments and the redirections in
# STREAMS (e.g. "2>&-"), and waits for the main window: MAIN is its id, or empty.
start_with() {
    eval "env \"\$@\" timeout 60 \"\$PROGRAM\" >\"\$WORK/program.out\" 2>\"\$WORK/program.err\" ${STREAMS:-} &"
    PROGRAM_PID=$!
    MAIN=$({ timeout 20 xdotool search --sync --onlyvisible --name '^Zelvo2\.0喜迎Kestra版正式版$' ||
        true; } | head -n 1)
}

# Closes the main window as a person would and waits for the program to end.
close_main_and_wait() {
    [ -n "$MAIN" ] && close_window "$MAIN"
    wait_for_exit
}

for STREAMS in "2>&-" ">&-" "<&-" "<&- >&- 2>&-"; do
    start_with -u XDG_RUNTIME_DIR
    check "[$STREAMS] the main window appears" test -n "$MAIN"
    close_main_and_wait
    check "[$STREAMS] closing it ends the program with status 0" equals "$EXIT_STATUS" 0
done
STREAMS=

client_size() { xdotool getwindowgeometry "$1" | awk '/Geometry/ {print $2}'; }

for factor in -1 0 nan 1e9 inf abc; do
    start_with QT_SCALE_FACTOR="$factor"
    check "[QT_SCALE_FACTOR=$factor] the main window appears" test -n "$MAIN"
    check "[QT_SCALE_FACTOR=$factor] at scale 1" equals "$([ -n "$MAIN" ] && client_size "$MAIN")" 895x594
    check "[QT_SCALE_FACTOR=$factor] one line says it is ignored" \
        equals "$(grep -c QT_SCALE_FACTOR "$WORK/program.err")/$(lines_of "$WORK/program.err")" 1/1
    close_main_and_wait
    check "[QT_SCALE_FACTOR=$factor] ends with status 0" equals "$EXIT_STATUS" 0
done
cat "$WORK/program.err"

for case in "1.25 1119x743" "2 1194x814"; do
    factor="${case% *}"
    start_with QT_SCALE_FACTOR="$factor"
    check "[QT_SCALE_FACTOR=$factor] is taken: $([ -n "$MAIN" ] && client_size "$MAIN")" \
        equals "$([ -n "$MAIN" ] && client_size "$MAIN")" "${case#* }"
    check "[QT_SCALE_FACTOR=$factor] nothing on the error stream" test ! -s "$WORK/program.err"
    close_main_and_wait
done

finish
