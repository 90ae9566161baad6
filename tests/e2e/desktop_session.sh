# Shared by the end-to-end tests: a session of the test's own (its runtime folder and session
# bus, started when this file is sourced), an X server with a real window manager, the program,
# and helpers that act as a person would, through xdotool, and wait for what must follow.
# Nothing of the calling shell's session is used: its display, bus and runtime folder are set
# aside.
# shellcheck shell=bash
set -euo pipefail

PROGRAM="${1:?usage: $0 PATH-TO-periodic-table}"
WORK="$(mktemp -d)"
source "$(dirname "${BASH_SOURCE[0]}")/../support/checks.sh"

# Runs the command until it succeeds, for twenty seconds at the most.
wait_until() {
    local deadline=$((SECONDS + 20))
    until "$@"; do
        [ "$SECONDS" -lt "$deadline" ] || return 1
        sleep 0.05
    done
}

# The session bus, as a desktop session has one; the program's accessibility bridge connects to
# it. It offers no services to start, so that it is the only process of the bus.
start_session_bus() {
    BUS_SOCKET="$WORK/session-bus"
    cat >"$WORK/session-bus.conf" <<XML
<busconfig>
  <type>session</type>
  <listen>unix:path=$BUS_SOCKET</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
XML
    local started
    started=$(dbus-daemon --config-file="$WORK/session-bus.conf" --fork --nopidfile \
        --print-address=1 --print-pid=1)
    DBUS_SESSION_BUS_ADDRESS=$(sed -n 1p <<<"$started")
    BUS_PID=$(sed -n 2p <<<"$started")
    export DBUS_SESSION_BUS_ADDRESS
}

unset DISPLAY WAYLAND_DISPLAY DBUS_SESSION_BUS_ADDRESS
export XDG_RUNTIME_DIR="$WORK/runtime"
mkdir -p -m 0700 "$XDG_RUNTIME_DIR"
start_session_bus

window_manager_running() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }

display_chosen() { [ -s "$WORK/display" ]; }

# Starts the display with a screen of $1 pixels (1600x1000 where none is given; with a depth,
# as 1600x1000x16, where it is not 24 bits) and openbox, configured by the file $2 where one is
# given.
start_desktop() {
    local size="${1:-1600x1000}" config="${2:-}"
    # The X server takes a free display number of its own and writes it down when it is ready.
    [[ $size == *x*x* ]] || size="${size}x24"
    : >"$WORK/display"
    Xvfb -displayfd 3 -screen 0 "$size" -nolisten tcp 3>"$WORK/display" >"$WORK/xvfb.log" 2>&1 &
    XVFB_PID=$!
    if ! wait_until display_chosen; then
        echo "FAIL: the X server did not start"
        cat "$WORK/xvfb.log"
        exit 1
    fi
    DISPLAY=":$(cat "$WORK/display")"
    export DISPLAY
    openbox ${config:+--config-file "$config"} >"$WORK/openbox.log" 2>&1 &
    OPENBOX_PID=$!
    if ! wait_until window_manager_running; then
        echo "FAIL: the window manager did not start"
        cat "$WORK/openbox.log"
        exit 1
    fi
}

# Ends the program, the window manager and the X server, for another desktop to start.
end_desktop() {
    kill "${PROGRAM_PID:-}" "${OPENBOX_PID:-}" "${XVFB_PID:-}" 2>/dev/null || true
    wait "${PROGRAM_PID:-}" "${OPENBOX_PID:-}" "${XVFB_PID:-}" 2>/dev/null || true
}

stop_desktop() {
    kill "${PROGRAM_PID:-}" "${OPENBOX_PID:-}" "${XVFB_PID:-}" "${BUS_PID:-}" 2>/dev/null || true
    wait 2>/dev/null || true
    rm -rf "$WORK"
}
trap stop_desktop EXIT

# Starts the program and waits for its main window; MAIN holds the window's id.
start_program() {
    "$PROGRAM" >"$WORK/program.out" 2>"$WORK/program.err" &
    PROGRAM_PID=$!
    MAIN=$({ timeout 20 xdotool search --sync --onlyvisible --name '^Zelvo2\.0喜迎Kestra版正式版$' ||
        true; } | head -n 1)
    if [ -z "$MAIN" ]; then
        echo "FAIL: the main window did not appear; the program said:"
        cat "$WORK/program.err"
        exit 1
    fi
    timeout 5 xdotool windowactivate --sync "$MAIN"
}

# The id of the visible window titled exactly $1, waiting up to two seconds for it.
window_named() {
    { timeout 2 xdotool search --sync --onlyvisible --name "^$1\$" 2>/dev/null || true; } | head -n 1
}

# How many windows of the program are on screen, tool tips included.
program_windows() {
    xdotool search --onlyvisible --pid "$PROGRAM_PID" 2>/dev/null | wc -l
}

active_title() {
    xdotool getwindowname "$(xdotool getactivewindow)"
}

# The window on top of the stacking order, of those the window manager manages.
topmost_window() {
    xprop -root _NET_CLIENT_LIST_STACKING | sed 's/.*# //; s/.*, //' | xargs printf '%d\n'
}

# Where the table starts in the main window at 100 %: below the menu bar. Below the table lies
# the status line.
TABLE_TOP=17
STATUS_HEIGHT=16

# Clicks the tile of the main-grid cell (period, column), as a person would, at whatever zoom
# the table is shown: as large as the window holds, keeping its proportions (895 x 561 at
# 100 %), centred between the menu bar and the status line.
click_cell() {
    local period="$1" column="$2" size x y
    size=$(xdotool getwindowgeometry "$MAIN" | awk '/Geometry/ {print $2}')
    read -r x y < <(awk -v w="${size%x*}" -v h="$((${size#*x} - TABLE_TOP - STATUS_HEIGHT))" \
        -v top="$TABLE_TOP" -v px=$((32 + 48 * (column - 1) + 24)) \
        -v py=$((80 + 40 * (period - 1) + 20)) 'BEGIN {
            z = w / 895 < h / 561 ? w / 895 : h / 561
            x0 = int((w - int(895 * z + 0.5)) / 2); y0 = top + int((h - int(561 * z + 0.5)) / 2)
            printf "%d %d\n", x0 + px * z, y0 + py * z }')
    xdotool mousemove --window "$MAIN" "$x" "$y" click 1
}

viewable() { xwininfo -id "$1" 2>/dev/null | grep -q 'Map State: IsViewable'; }
not() { ! "$@"; }

# Closes a window as a person would: activates it and presses Alt+F4, so that the window
# manager asks the program to close it; waits until it is gone from the screen.
close_window() {
    timeout 5 xdotool windowactivate --sync "$1"
    xdotool key alt+F4
    wait_until not viewable "$1"
}

press() {
    xdotool key "$@"
}

title_is_active() { [ "$(active_title 2>/dev/null)" = "$1" ]; }
is_on_top() { [ "$(topmost_window)" = "$1" ]; }
# Wait until the active window has the title $1; until the window $1 is on top.
becomes_active() { wait_until title_is_active "$1"; }
comes_to_the_top() { wait_until is_on_top "$1"; }


at_least() { awk -v value="$1" -v least="$2" 'BEGIN { exit !(value >= least) }'; }

# Of the pixels of image $1 that are not the face colour $2, the share that are exactly the text
# colour $3 (colours as ImageMagick writes them, e.g. "(0,0,0)").
share_in_text_colour() {
    convert "$1" -format %c histogram:info:- | awk -v face="$2" -v text="$3" '
        $2 == face { next }
        { all += $1 }
        $2 == text { hits += $1 }
        END { printf "%.3f\n", all ? hits / all : 0 }'
}

program_running() { kill -0 "$PROGRAM_PID" 2>/dev/null; }

# Waits up to twenty seconds for the program to end; sets EXIT_STATUS.
wait_for_exit() {
    for _ in $(seq 200); do
        program_running || break
        sleep 0.1
    done
    if program_running; then
        EXIT_STATUS=running
    else
        EXIT_STATUS=0
        wait "$PROGRAM_PID" || EXIT_STATUS=$?
    fi
}

end_program() {
    kill "$PROGRAM_PID" 2>/dev/null || true
    wait "$PROGRAM_PID" 2>/dev/null || true
}

