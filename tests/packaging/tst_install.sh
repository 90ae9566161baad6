#!/usr/bin/env bash
# `cmake --install` puts the program, its desktop entry, icons, metainfo and manual page in the
# usual places, the desktop entry and the metainfo validate, man finds the manual page and
# formats it without a warning, and the installed program starts from the desktop entry's Exec
# line.
set -euo pipefail
build="${1:?usage: $0 BUILD-DIR}"
source "$(dirname "$0")/../e2e/desktop_session.sh" "$build/bin/periodic-table"
prefix="$WORK/prefix"
cmake --install "$build" --prefix "$prefix" >/dev/null

app=org.zelvo.PeriodicTable
check "the program is installed" test -x "$prefix/bin/periodic-table"
check "its chart module beside it, where it looks" test -f "$prefix/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/periodic-table/periodic-table-charts.so"
check "the desktop entry is installed" test -f "$prefix/share/applications/$app.desktop"
check "the metainfo is installed" test -f "$prefix/share/metainfo/$app.metainfo.xml"
check "the scalable icon is installed" test -f "$prefix/share/icons/hicolor/scalable/apps/$app.svg"
for size in 16 32 48 64 128 256; do
    icon="$prefix/share/icons/hicolor/${size}x${size}/apps/$app.png"
    check "the ${size}px icon is a ${size}x${size} PNG" grep -q "PNG image data, $size x $size" <(file "$icon")
done
check "desktop-file-validate has nothing to say" \
    equals "$(desktop-file-validate "$prefix/share/applications/$app.desktop" 2>&1)" ""
check "appstreamcli validate --pedantic passes" appstreamcli validate --pedantic --no-net "$prefix/share/metainfo/$app.metainfo.xml"
entry="$prefix/share/applications/$app.desktop"
check "the entry names the program in Chinese" grep -qx 'Name=元素周期表' "$entry"
check "the entry's categories" grep -qx 'Categories=Education;Chemistry;' "$entry"
check "the entry's icon is the installed one" grep -qx "Icon=$app" "$entry"

# The manual page: where man looks for it, formatted without a warning, in the usual sections.
page="$prefix/share/man/man1/periodic-table.1.gz"
check "man finds the installed manual page" equals "$(MANPATH="$prefix/share/man" man -w periodic-table)" "$page"
man_warnings() {
    LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$page" 2>&1 >/dev/null
    zcat "$page" | groff -ww -z -man 2>&1
}
check "man --warnings and groff -ww are silent on the manual page" equals "$(man_warnings)" ""
check "the manual page's sections" equals "$(zcat "$page" | sed -n 's/^\.SH //p' | paste -sd '|')" \
    'NAME|SYNOPSIS|DESCRIPTION|OPTIONS|FILES|EXIT STATUS|SEE ALSO'

# Start the program as a desktop does: the Exec line, with the installed programs on the PATH.
exec_line=$(sed -n 's/^Exec=//p' "$entry")
start_desktop
PATH="$prefix/bin:$PATH" $exec_line >"$WORK/program.out" 2>"$WORK/program.err" &
PROGRAM_PID=$!
main=$(timeout 20 xdotool search --sync --onlyvisible --name '^Zelvo2\.0喜迎Kestra版正式版$' | head -n 1 || true)
check "the installed program starts from the Exec line" test -n "$main"
[ -n "$main" ] || cat "$WORK/program.err"
check "it is the installed binary that runs" equals "$(readlink "/proc/$PROGRAM_PID/exe")" "$prefix/bin/periodic-table"
finish
