#!/usr/bin/env bash
# The program touches nothing outside its windows: traced through start-up, the activation of
# several tiles and closing, in a session with a bus of its own, it creates, writes, renames or
# deletes no file and connects to nothing but the display server and the session bus; to the bus
# it does connect, for its accessibility bridge, which screen readers use.
source "$(dirname "$0")/desktop_session.sh"
start_desktop
trace="$WORK/trace.log"

REAL_PROGRAM="$PROGRAM"
PROGRAM="$WORK/traced"
# LeakSanitizer cannot stop a traced process's threads; the other tests look for leaks.
cat >"$PROGRAM" <<SH
#!/bin/sh
ASAN_OPTIONS="\${ASAN_OPTIONS:+\$ASAN_OPTIONS:}detect_leaks=0" exec strace -f -qq -e trace=%file,%network -o "$trace" "$REAL_PROGRAM"
SH
chmod +x "$PROGRAM"

start_program
for cell in "4 8" "4 11" "1 1" "7 6" "2 17" "5 3"; do
    click_cell $cell
done
xdotool windowactivate --sync "$MAIN"
press Return # the focused tile, yttrium, once more
for title in Fe Cu H Sg F Y; do
    window=$(window_named "$title")
    [ -n "$window" ] && close_window "$window"
done
close_window "$MAIN"
wait_for_exit

check "the program ended by itself" equals "$EXIT_STATUS" 0
check "the trace was written" test -s "$trace"

# Opening for writing or creating, and every call that makes, moves or removes a file.
writes=$(grep -E 'open(at)?\(.*O_(WRONLY|RDWR|CREAT|TRUNC)|\b(mkdir|rename|unlink|rmdir|link|symlink|creat|truncate|chmod|chown)(at|at2)?\(' "$trace" |
    grep -vE '"/dev/(null|tty|shm/[^"]*)"|"/dev/dri/' |
    grep -v 'EEXIST (File exists)$' || true) # Qt makes sure the session's runtime folder exists
check "no file is created, written, renamed or removed" test -z "$writes"
[ -z "$writes" ] || echo "$writes" | head -20

display_socket="/tmp/.X11-unix/X${DISPLAY#:}"
connected_to_the_bus() { grep -F "sun_path=\"$BUS_SOCKET\"}" "$trace" | grep -q ' = 0$'; }
check "the program connects to the session's bus" connected_to_the_bus
connections=$(grep -E '(connect|bind)\(' "$trace" |
    grep -vF -e "sun_path=@\"$display_socket\"}" -e "sun_path=\"$display_socket\"}" \
        -e "sun_path=\"$BUS_SOCKET\"}" || true)
check "nothing is connected to but the display server and the session bus" test -z "$connections"
[ -z "$connections" ] || echo "$connections" | head -20

echo "trace: $(wc -l <"$trace") calls; $(grep -c 'connect(' "$trace") connect, $(grep -cE 'open(at)?\(' "$trace") open"
finish
