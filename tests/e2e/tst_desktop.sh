#!/usr/bin/env bash
# End to end under Xvfb with openbox: activation, stacking, focus and the end rule, driven from
# outside as a person would drive them. Where nothing must happen, a later step that the program
# handles after it shows that it has had its turn.
source "$(dirname "$0")/desktop_session.sh"
start_desktop

start_program
press Return
check "Enter right after start opens hydrogen's window" becomes_active "H"
end_program

start_program
click_cell 4 8
iron=$(window_named Fe)
check "clicking Fe opens a window titled Fe" test -n "$iron"
check "Fe's window is active" becomes_active "Fe"
check "Fe's window is on top" comes_to_the_top "$iron"
click_cell 4 8
timeout 5 xdotool windowactivate --sync "$MAIN"
click_cell 4 11
check "the click on Cu after it opens Cu's window" test -n "$(window_named Cu)"
check "a second click opens no second Fe window" equals "$(xdotool search --onlyvisible --name '^Fe$' | wc -l)" 1
end_program

start_program
click_cell 4 11
copper=$(window_named Cu)
copper_text_is_solid() {
    import -window "$copper" "$WORK/copper.png"
    share=$(share_in_text_colour "$WORK/copper.png" "(212,208,200)" "(0,0,0)")
    at_least "$share" 0.9
}
check "Cu's text is drawn in solid strokes of the text colour" wait_until copper_text_is_solid
echo "share of Cu's text pixels in the text colour: $share"
end_program

start_program
press Tab Return
check "Tab then Enter opens krypton's window" becomes_active "Kr"
end_program

start_program
press shift+Tab Return
click_cell 1 1
check "the click on H after it opens H's window" becomes_active "H"
check "Shift+Tab then Enter opened nothing" equals "$(program_windows)" 2
end_program

start_program
press Right Return
check "Right then Enter opens helium's window" becomes_active "He"
end_program

start_program
xdotool type --delay 50 fe
press Return
check "typing fe then Enter opens iron's window" becomes_active "Fe"
# Tool tips show in the active window: back to the main one, then rest the pointer on Lu, the
# last tile of the lanthanide row.
timeout 5 xdotool windowactivate --sync "$MAIN"
windows_before=$(program_windows)
xdotool mousemove --window "$MAIN" $((96 + 48 * 14 + 24)) $((416 + 20))
xdotool mousemove_relative 1 1
tool_tip_shown() { [ "$(program_windows)" -eq $((windows_before + 1)) ]; }
check "resting the pointer on a tile shows its tool tip" wait_until tool_tip_shown
end_program

start_program
click_cell 1 1
hydrogen=$(window_named H)
click_cell 1 18
helium=$(window_named He)
xdotool windowmove --sync "$helium" $(xdotool getwindowgeometry "$hydrogen" | awk '/Position/ {split($2, p, ","); print p[1], p[2]}')
check "helium's window covers hydrogen's" comes_to_the_top "$helium"
xdotool windowactivate --sync "$MAIN"
click_cell 1 1
check "clicking hydrogen brings its window to the front" comes_to_the_top "$hydrogen"
check "hydrogen's window is active" becomes_active "H"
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
