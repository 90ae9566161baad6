#!/usr/bin/env bash
# End to end under Xvfb with openbox, on a 1024x768 screen with a panel along its bottom edge:
# detail windows end up wholly inside the work area, moved where the window manager put them
# partly outside it and shrunk where they are taller.
source "$(dirname "$0")/desktop_session.sh"
source "$(dirname "$0")/window_geometry.sh"

place_windows_by_rule "$WORK/openbox.xml" Og "900 600"
start_desktop 1024x768 "$WORK/openbox.xml"
# Started before the panel takes its room, the main window holds the table at 100 %, and the
# detail windows open at that zoom: Cu's is then taller than the work area.
start_program

# A panel 200 pixels high, as a desktop keeps along its bottom edge.
xmessage -name panel -geometry 1024x30+0+738 panel 2>/dev/null &
PANEL_PID=$!
trap 'kill "$PANEL_PID" 2>/dev/null || true; stop_desktop' EXIT
panel=$({ timeout 5 xdotool search --sync --onlyvisible --classname '^panel$' || true; } | head -n 1)
xprop -id "$panel" -f _NET_WM_STRUT 32c -set _NET_WM_STRUT "0, 0, 0, 200"
work_area_is() { [ "$(work_area)" = "$1" ]; }
check "the panel leaves a work area of 1024x568" wait_until work_area_is "0 0 1024 568"

inside_the_work_area() { lies_inside "$(frame_of "$1")" "$(work_area)"; }
# Whether the frame of window $1 ends at the right and bottom edges of the work area.
ends_at_the_far_edges() { [ "$(frame_of "$1" | awk '{ print $1 + $3, $2 + $4 }')" = "1024 568" ]; }
frame_height_is() { [ "$(frame_of "$1" | cut -d' ' -f4)" = "$2" ]; }

timeout 5 xdotool windowactivate --sync "$MAIN"
click_cell 3 17
chlorine=$(window_named Cl)
check "Cl's window lies wholly inside the work area" wait_until inside_the_work_area "$chlorine"
timeout 5 xdotool windowactivate --sync "$MAIN"
click_cell 4 11
copper=$(window_named Cu)
check "Cu's window, taller than the work area, lies wholly inside it" \
    wait_until inside_the_work_area "$copper"
check "...shrunk to its height" frame_height_is "$copper" 568
timeout 5 xdotool windowactivate --sync "$MAIN"
click_cell 7 18
oganesson=$(window_named Og)
check "Og's window, put partly below and right of the work area, lies inside it" \
    wait_until inside_the_work_area "$oganesson"
check "...moved no further than it must" ends_at_the_far_edges "$oganesson"
echo "frames: Cl $(frame_of "$chlorine"), Cu $(frame_of "$copper"), Og $(frame_of "$oganesson")"
check "nothing was printed to the error stream" test ! -s "$WORK/program.err"
cat "$WORK/program.err" >&2
end_program

finish
