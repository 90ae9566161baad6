#!/usr/bin/env bash
# End to end under Xvfb with openbox: the table zoomed from the keyboard, full screen in and out,
# the window on small screens, and the text on a screen of 16 bits per pixel.
# Usage: tst_classroom.sh PATH-TO-periodic-table PATH-TO-plain-label
source "$(dirname "$0")/desktop_session.sh"
PLAIN_LABEL="${2:?usage: $0 PATH-TO-periodic-table PATH-TO-plain-label}"

client_size() { xdotool getwindowgeometry "$1" | awk '/Geometry/ {print $2}'; }
screen_size() { xdpyinfo | awk '/dimensions:/ {print $2}'; }

# Waits up to five seconds for command $1 (with its arguments) to print $2; true when it does.
becomes() {
    local expected="${*: -1}"
    for _ in $(seq 50); do
        [ "$("${@:1:$#-1}")" = "$expected" ] && return 0
        sleep 0.1
    done
    return 1
}

# Whether window $1 with its frame (_NET_FRAME_EXTENTS) lies wholly on the screen.
frame_on_screen() {
    local x y w h left right top bottom screen
    read -r x y < <(xwininfo -id "$1" | awk '/Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {print x, $4}')
    read -r w h < <(xwininfo -id "$1" | awk '/Width:/ {w=$2} /Height:/ {print w, $2}')
    read -r left right top bottom < <(xprop -id "$1" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
    screen=$(screen_size)
    [ $((x - left)) -ge 0 ] && [ $((y - top)) -ge 0 ] &&
        [ $((x + w + right)) -le "${screen%x*}" ] && [ $((y + h + bottom)) -le "${screen#*x}" ]
}

start_desktop
start_program
size=$(client_size "$MAIN")
controls=$((${size#*x} - 561))
check "the window opens with the table at 100 % ($size)" equals "${size%x*}" 895
# Each step: the table's own size times the zoom, rounded, and the menu bar and status line.
press ctrl+plus
check "Ctrl++ zooms to 125 %" becomes client_size "$MAIN" "1119x$((701 + controls))"
press ctrl+equal
check "Ctrl+= zooms to 150 %" becomes client_size "$MAIN" "1343x$((842 + controls))"
press ctrl+minus
check "Ctrl+- zooms back to 125 %" becomes client_size "$MAIN" "1119x$((701 + controls))"
press ctrl+0
check "Ctrl+0 goes back to 100 %" becomes client_size "$MAIN" "895x$((561 + controls))"
width_above() { local size; size=$(client_size "$MAIN"); [ "${size%x*}" -gt "$1" ]; }
for _ in 1 2 3 4 5 6; do press ctrl+plus; done
check "zoomed in as far as it goes, past 150 %" wait_until width_above 1343
check "and the window stays on the screen" frame_on_screen "$MAIN"
press ctrl+0
check "and Ctrl+0 brings it back" becomes client_size "$MAIN" "895x$((561 + controls))"

press F11
check "F11 shows the window full screen" becomes client_size "$MAIN" "$(screen_size)"
press Escape
check "Esc leaves full screen" becomes client_size "$MAIN" "895x$((561 + controls))"
press F11
check "F11 again shows it full screen" becomes client_size "$MAIN" "$(screen_size)"
press F11
check "F11 leaves full screen" becomes client_size "$MAIN" "895x$((561 + controls))"

# A search under way, shown on the status line: the window's look changes below the table.
xdotool type --delay 50 xi
import -window "$MAIN" "$WORK/search.png"
status=$(convert "$WORK/search.png" -crop "895x$((controls - TABLE_TOP))+0+$((TABLE_TOP + 561))" -format %k info:)
check "typing shows the search on the status line ($status colours)" test "$status" -gt 2
end_program
end_desktop

for SCREEN in 800x600 640x480; do
    start_desktop "$SCREEN"
    start_program
    check "[$SCREEN] the window fits the screen with its frame ($(client_size "$MAIN"))" \
        frame_on_screen "$MAIN"
    before=$(client_size "$MAIN")
    check "[$SCREEN] the table is zoomed out ($before)" test "${before%x*}" -lt 895
    press ctrl+minus
    # Narrower, or 67 % already, the last step: 597 pixels wide.
    narrower() { local size; size=$(client_size "$MAIN"); [ "${size%x*}" -lt "${before%x*}" ] || [ "${size%x*}" -eq 597 ]; }
    check "[$SCREEN] Ctrl+- zooms out further, down to 67 %" wait_until narrower
    check "[$SCREEN] and the window stays on the screen" frame_on_screen "$MAIN"
    end_program
    end_desktop
done

# On a screen of 16 bits per pixel the program draws its labels as Qt draws a plain label there:
# anti-aliased, since glyphs without anti-aliasing come out garbled at that depth.
SCREEN=1600x1000x16
start_desktop "$SCREEN"
start_program
import -window "$MAIN" "$WORK/main16.png"
end_program
"$PLAIN_LABEL" >"$WORK/plain.out" 2>&1 &
plain_pid=$!
plain=$({ timeout 20 xdotool search --sync --onlyvisible --name '^plain-label$' || true; } | head -n 1)
sleep 0.5
import -window "$plain" "$WORK/plain16.png"
kill "$plain_pid"
# The legend note "加粗的是放射性元素", Label5, at (352, 56) of the table.
convert "$WORK/main16.png" -crop "113x17+352+$((TABLE_TOP + 56))" +repage "$WORK/note16.png"
convert "$WORK/plain16.png" -crop 113x17+0+0 +repage "$WORK/plain-note16.png"
colours=$(convert "$WORK/note16.png" -format %k info:)
check "[16 bits] the legend note shows text ($colours colours)" test "$colours" -gt 2
differing=$(compare -metric AE "$WORK/note16.png" "$WORK/plain-note16.png" null: 2>&1 || true)
check "[16 bits] it is drawn as a plain label draws it ($differing pixels differ)" \
    equals "$differing" 0

finish
