#!/usr/bin/env bash
# End to end under Xvfb with openbox, on a large screen: a detail window looks as recorded at
# rest, its text is selected and copied to the X clipboard (read from outside with xclip), the
# Menu key opens its context menu, Esc and Ctrl+W close the active detail window only, and a
# window that fits stays where the window manager put it. Where nothing must happen, a later
# step that the program handles after it shows that it has had its turn.
# Usage: tst_detail_windows.sh PATH-TO-periodic-table PATH-TO-catalogue-dump
source "$(dirname "$0")/desktop_session.sh"
source "$(dirname "$0")/window_geometry.sh"
DUMP="${2:?usage: $0 PATH-TO-periodic-table PATH-TO-catalogue-dump}"
FIXTURES="$(cd "$(dirname "$0")/../fixtures/detail_windows" && pwd)"

place_windows_by_rule "$WORK/openbox.xml" Fe "700 100"
start_desktop 1600x1000 "$WORK/openbox.xml"

# Whether the clipboard, as another program reads it, holds what the file $1 holds.
clipboard_holds() {
    timeout 5 xclip -selection clipboard -o -target UTF8_STRING >"$WORK/copied" 2>/dev/null &&
        cmp -s "$WORK/copied" "$1"
}
# Writes the text $2 to the file $1, as it is expected on the clipboard.
expect_text() { printf '%s' "$2" >"$1"; }
# Whether window $1 looks exactly as the picture $2.
looks_as() {
    import -window "$1" "$WORK/shot.png" &&
        [ "$(compare -metric AE "$WORK/shot.png" "$2" null: 2>&1)" = 0 ]
}
window_gone() { not viewable "$1"; }
windows_shown() { [ "$(program_windows)" = "$1" ]; }

# Copper's text as it is copied: lines joined by "\n", no break after the last.
"$DUMP" 29 | tr -d '\r' | head -c -1 >"$WORK/whole"
expect_text "$WORK/first-line" "原子序数：29"

start_program
click_cell 4 11
copper=$(window_named Cu)
check "clicking Cu opens its window" test -n "$copper"
check "Cu's window at rest, active, looks as recorded" \
    wait_until looks_as "$copper" "$FIXTURES/Cu.png"

press ctrl+c
check "Ctrl+C with nothing selected copies the whole text, lines joined by LF" \
    wait_until clipboard_holds "$WORK/whole"
press ctrl+Home shift+End ctrl+c
check "Shift+End selects the first line and Ctrl+C copies it" \
    wait_until clipboard_holds "$WORK/first-line"
press ctrl+a ctrl+c
check "Ctrl+A then Ctrl+C copies the whole text" wait_until clipboard_holds "$WORK/whole"
# A click clears the selection (a drag from inside it would carry the text away), then a drag
# along the first line, from its start to beyond its end.
xdotool mousemove --window "$copper" 150 400 click 1
xdotool mousemove --window "$copper" 1 6 mousedown 1 mousemove --window "$copper" 100 7 \
    mousemove --window "$copper" 200 6 mouseup 1
press ctrl+c
check "dragging the mouse along the first line selects it" \
    wait_until clipboard_holds "$WORK/first-line"

windows_before=$(program_windows)
press Menu
check "the Menu key opens the context menu" wait_until windows_shown $((windows_before + 1))
press Escape
check "Esc closes the menu" wait_until windows_shown "$windows_before"
check "...and not the window" viewable "$copper"

timeout 5 xdotool windowactivate --sync "$MAIN"
click_cell 1 18
helium=$(window_named He)
check "clicking He opens its window, active" becomes_active "He"
press Escape
check "Esc closes the active detail window" wait_until window_gone "$helium"
check "...and no other" viewable "$copper"
timeout 5 xdotool windowactivate --sync "$copper"
press ctrl+w
check "Ctrl+W closes the active detail window" wait_until window_gone "$copper"
check "...and not the main window" viewable "$MAIN"
timeout 5 xdotool windowactivate --sync "$MAIN"
press Escape ctrl+w
click_cell 4 8
iron=$(window_named Fe)
check "the click on Fe after them opens Fe's window" test -n "$iron"
check "Esc and Ctrl+W in the main window leave it open" viewable "$MAIN"

timeout 5 xdotool windowactivate --sync "$MAIN"
click_cell 1 1
check "the click on H after Fe opened opens H's window" test -n "$(window_named H)"
check "a window that fits stays where the window manager put it ($(frame_of "$iron"))" \
    equals "$(frame_of "$iron" | cut -d' ' -f1-2)" "700 100"
check "nothing was printed to the error stream" test ! -s "$WORK/program.err"
cat "$WORK/program.err" >&2
end_program

finish
