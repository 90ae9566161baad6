#!/usr/bin/env bash
# End to end under Xvfb with openbox: activation, stacking, focus and the end rule, driven from
# outside as a person would drive them.
source "$(dirname "$0")/desktop_session.sh"
start_desktop

start_program
press Return
check "Enter right after start opens hydrogen's window" equals "$(active_title)" "H"
end_program

start_program
click_cell 4 8
iron=$(window_named Fe)
check "clicking Fe opens a window titled Fe" test -n "$iron"
check "Fe's window is active" equals "$(active_title)" "Fe"
check "Fe's window is on top" equals "$(topmost_window)" "$iron"
click_cell 4 8
check "a second click opens no second Fe window" equals "$(xdotool search --onlyvisible --name '^Fe$' | wc -l)" 1
end_program

start_program
click_cell 4 11
copper=$(window_named Cu)
import -window "$copper" "$WORK/copper.png"
share=$(share_in_text_colour "$WORK/copper.png" "(212,208,200)" "(0,0,0)")
check "Cu's text is drawn in solid strokes of the text colour ($share of its pixels)" \
    at_least "$share" 0.9
end_program

start_program
press Tab Return
check "Tab then Enter opens krypton's window" equals "$(active_title)" "Kr"
end_program

start_program
press shift+Tab Return
check "Shift+Tab then Enter opens nothing" equals "$(active_title)" "Zelvo2.0喜迎Kestra版正式版"
end_program

start_program
press Right Return
check "Right then Enter opens helium's window" equals "$(active_title)" "He"
end_program

start_program
xdotool type --delay 50 fe
press Return
check "typing fe then Enter opens iron's window" equals "$(active_title)" "Fe"
# Tool tips show in the active window: back to the main one, then rest the pointer on Lu, the
# last tile of the lanthanide row.
timeout 5 xdotool windowactivate --sync "$MAIN"
windows_before=$(program_windows)
xdotool mousemove --window "$MAIN" $((96 + 48 * 14 + 24)) $((TABLE_TOP + 416 + 20))
sleep 0.2
xdotool mousemove_relative 1 1
sleep 1.5
check "resting the pointer on a tile shows its tool tip" equals "$(program_windows)" $((windows_before + 1))
end_program

start_program
click_cell 1 1
hydrogen=$(window_named H)
click_cell 1 18
helium=$(window_named He)
xdotool windowmove --sync "$helium" $(xdotool getwindowgeometry "$hydrogen" | awk '/Position/ {split($2, p, ","); print p[1], p[2]}')
sleep 0.3
check "helium's window covers hydrogen's" equals "$(topmost_window)" "$helium"
xdotool windowactivate --sync "$MAIN"
click_cell 1 1
check "clicking hydrogen brings its window to the front" equals "$(topmost_window)" "$hydrogen"
check "hydrogen's window is active" equals "$(active_title)" "H"
close_window "$MAIN"
check "closing the main window keeps the program running" program_running
check "the detail windows stay open" test -n "$(window_named He)"
close_window "$hydrogen"
check "closing one of two detail windows keeps the program running" program_running
close_window "$helium"
wait_for_exit
check "closing the last window ends the program with status 0" equals "$EXIT_STATUS" 0
check "nothing was printed to the error stream" test ! -s "$WORK/program.err"
cat "$WORK/program.err" >&2

finish
