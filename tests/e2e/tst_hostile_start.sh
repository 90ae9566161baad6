#!/usr/bin/env bash
# Starting in a hostile environment: no display to reach, a platform without a screen, limits
# that keep Qt from loading its platform, no font at all, closed standard streams, scale settings
# that are no number or would make the windows tiny or huge. Each case ends cleanly, with a true
# message on the error stream where there is something to say, and never hangs (every start has
# a time limit).
source "$(dirname "$0")/desktop_session.sh"
mkdir -p "$WORK/cwd"
PROGRAM="$(realpath "$PROGRAM")"

# Closes the descriptors above the standard three that the shell has, as a person's shell would
# not hand them on.
close_other_descriptors() {
    local descriptor
    for descriptor in "/proc/$BASHPID/fd/"*; do
        descriptor="${descriptor##*/}"
        [ "$descriptor" -gt 2 ] && eval "exec $descriptor>&-"
    done
    return 0
}

# Runs the program to its end with the given env(1) arguments, under the limit that the ulimit
# arguments in LIMIT set, in a folder where a core dump would land; sets STATUS.
run_to_end() {
    STATUS=0
    # shellcheck disable=SC2086 # LIMIT is a list of ulimit arguments
    (cd "$WORK/cwd" && ulimit -c unlimited && close_other_descriptors &&
        ulimit ${LIMIT:--c unlimited} && exec env "$@" timeout 20 "$PROGRAM") \
        >"$WORK/program.out" 2>"$WORK/program.err" || STATUS=$?
}

lines_of() { wc -l <"$1" | tr -d ' '; }
no_core_file() { [ -z "$(find "$WORK/cwd" -name 'core*' -print -quit)" ]; }

# What cannot be reached is named in one line: the display, or the platform without a screen.
for case in "-u DISPLAY|未设置 DISPLAY" "DISPLAY=|未设置 DISPLAY" "DISPLAY=:99|“:99”" \
    "DISPLAY=garbage|“garbage”" \
    "-u WAYLAND_DISPLAY QT_QPA_PLATFORM=wayland XDG_RUNTIME_DIR=$WORK/cwd|Wayland 显示服务器“wayland-0”" \
    "QT_QPA_PLATFORM=linuxfb:fb=$WORK/cwd/no-framebuffer|Qt 平台“linuxfb”没有屏幕"; do
    environment="${case%%|*}"
    display="${case#*|}"
    # shellcheck disable=SC2086 # the environment is a list of env(1) arguments
    run_to_end $environment
    check "[$environment] ends with status 1" equals "$STATUS" 1
    check "[$environment] leaves no core file" no_core_file
    check "[$environment] says one line" equals "$(lines_of "$WORK/program.err")" 1
    check "[$environment] names $display" grep -qF "$display" "$WORK/program.err"
    check "[$environment] suggests no reinstalling" not grep -qi reinstall "$WORK/program.err"
    cat "$WORK/program.err"
done

# Without any font, on a platform that shows nothing (minimal): the program runs and says so.
printf '<?xml version="1.0"?>\n<fontconfig><dir>%s</dir><cachedir>%s</cachedir></fontconfig>\n' \
    "$WORK/no-fonts" "$WORK/font-cache" >"$WORK/no-fonts.conf"
mkdir -p "$WORK/no-fonts"
(cd "$WORK/cwd" && ulimit -c unlimited &&
    exec env QT_QPA_PLATFORM=minimal FONTCONFIG_FILE="$WORK/no-fonts.conf" timeout 60 "$PROGRAM") \
    >"$WORK/program.out" 2>"$WORK/program.err" &
PROGRAM_PID=$!
said_no_chinese_font() { grep -qxF "periodic-table: 没有安装中文字体，中文将显示为空白方框" "$WORK/program.err"; }
check "[no font, minimal] says that no Chinese font is installed" wait_until said_no_chinese_font
check "[no font, minimal] runs on" program_running
end_program
check "[no font, minimal] leaves no core file" no_core_file
check "[no font, minimal] says nothing else" equals "$(lines_of "$WORK/program.err")" 1
cat "$WORK/program.err"

start_desktop

# With the display server up, what keeps Qt from loading its platform is said in Qt's own lines,
# and then the platform is named; never the display. The address sanitizer takes more memory than
# any limit that would let the program start.
last_line() { tail -n 1 "$WORK/program.err"; }
names_the_platform() { equals "$(last_line)" "periodic-table: 无法加载 Qt 平台插件“$1”，程序不能启动"; }
# A copy of the program whose Qt finds no plugins (qt.conf beside it says where they are).
mkdir -p "$WORK/no-plugins/bin" "$WORK/no-plugins/plugins"
cp "$PROGRAM" "$WORK/no-plugins/bin/"
printf '[Paths]\nPlugins = %s\n' "$WORK/no-plugins/plugins" >"$WORK/no-plugins/bin/qt.conf"
for case in "ulimit -v 80000|-v 80000|$PROGRAM|xcb|Could not load the Qt platform plugin \"xcb\"" \
    "ulimit -n 4|-n 4|$PROGRAM|xcb|Too many open files" \
    "no Wayland plugin||$WORK/no-plugins/bin/periodic-table|wayland|Could not find the Qt platform plugin \"wayland\""; do
    IFS='|' read -r what limit program platform reason <<<"$case"
    if [ "$what" = "ulimit -v 80000" ] && ldd "$PROGRAM" | grep -q libasan; then
        echo "SKIP: [$what] under the address sanitizer"
        continue
    fi
    LIMIT="$limit" PROGRAM="$program" run_to_end QT_QPA_PLATFORM="$platform"
    check "[$what] ends with status 1" equals "$STATUS" 1
    check "[$what] leaves no core file" no_core_file
    check "[$what] passes on Qt's reason: $reason" grep -qF "$reason" "$WORK/program.err"
    check "[$what] names the platform $platform last" names_the_platform "$platform"
    check "[$what] does not blame the display server" not grep -qF 显示服务器 "$WORK/program.err"
    cat "$WORK/program.err"
done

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

# A setting that would not show the windows at a quarter to eight times their size is ignored
# with one line that names it.
for setting in QT_SCALE_FACTOR=-1 QT_SCALE_FACTOR=0 QT_SCALE_FACTOR=nan QT_SCALE_FACTOR=1e9 \
    QT_SCALE_FACTOR=inf QT_SCALE_FACTOR=abc QT_SCALE_FACTOR=1e-5 QT_SCALE_FACTOR=1e-300 \
    QT_SCALE_FACTOR=0.01 QT_SCREEN_SCALE_FACTORS=1e-5 QT_SCREEN_SCALE_FACTORS=50 \
    "QT_SCREEN_SCALE_FACTORS=VGA-1=1;HDMI-1=50;" QT_FONT_DPI=10000 QT_FONT_DPI=1 QT_FONT_DPI=abc; do
    start_with "$setting"
    check "[$setting] the main window appears" test -n "$MAIN"
    check "[$setting] at scale 1" equals "$([ -n "$MAIN" ] && client_size "$MAIN")" 895x561
    check "[$setting] one line says it is ignored" \
        equals "$(grep -c "${setting%%=*}" "$WORK/program.err")/$(lines_of "$WORK/program.err")" 1/1
    close_main_and_wait
    check "[$setting] ends with status 0" equals "$EXIT_STATUS" 0
done
cat "$WORK/program.err"

# Qt multiplies QT_SCALE_FACTOR by the screen's factor: their product must be in range too.
start_with QT_SCALE_FACTOR=2 QT_FONT_DPI=768
check "[QT_SCALE_FACTOR=2 QT_FONT_DPI=768] at scale 2" \
    equals "$([ -n "$MAIN" ] && client_size "$MAIN")" 1790x1122
check "[QT_SCALE_FACTOR=2 QT_FONT_DPI=768] one line says QT_FONT_DPI is ignored" \
    equals "$(grep -c QT_FONT_DPI "$WORK/program.err")/$(lines_of "$WORK/program.err")" 1/1
close_main_and_wait

for case in "QT_SCALE_FACTOR=1.25 1119x701" "QT_SCALE_FACTOR=2 1790x1122" "QT_SCALE_FACTOR=0.25 224x140" \
    "QT_SCREEN_SCALE_FACTORS=2 1790x1122" "QT_FONT_DPI=192 1790x1122"; do
    setting="${case% *}"
    start_with "$setting"
    check "[$setting] is taken: $([ -n "$MAIN" ] && client_size "$MAIN")" \
        equals "$([ -n "$MAIN" ] && client_size "$MAIN")" "${case#* }"
    check "[$setting] nothing on the error stream" test ! -s "$WORK/program.err"
    close_main_and_wait
done

finish
