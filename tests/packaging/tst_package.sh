#!/usr/bin/env bash
# The Debian package: its dependencies name the Qt runtime and the three CJK font packages, and
# unpacked into a clean root it holds the program, the desktop entry, the icons and the metainfo.
set -euo pipefail
build="${1:?usage: $0 BUILD-DIR}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
FAILURES=0
checks=0
check() {
    local what="$1"
    shift
    checks=$((checks + 1))
    if "$@"; then echo "PASS: $what"; else echo "FAIL: $what"; FAILURES=$((FAILURES + 1)); fi
}

(cd "$work" && cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work" >/dev/null)
package=$(ls "$work"/periodic-table_*.deb)
depends=$(dpkg-deb -f "$package" Depends)
echo "Depends: $depends"
for needed in libqt6widgets6 libqt6gui6 libqt6core6 fonts-arphic-uming fonts-arphic-ukai fonts-wqy-zenhei; do
    check "depends on $needed" grep -q "\b$needed\b" <<<"$depends"
done
check "the package is for this architecture" test "$(dpkg-deb -f "$package" Architecture)" = "$(dpkg --print-architecture)"

root="$work/root"
dpkg-deb -x "$package" "$root"
app=org.zelvo.PeriodicTable
check "the program is in /usr/bin" test -x "$root/usr/bin/periodic-table"
check "the desktop entry" desktop-file-validate "$root/usr/share/applications/$app.desktop"
check "the metainfo" appstreamcli validate --no-net "$root/usr/share/metainfo/$app.metainfo.xml"
check "the icons" test -f "$root/usr/share/icons/hicolor/48x48/apps/$app.png" -a -f "$root/usr/share/icons/hicolor/scalable/apps/$app.svg"
check "nothing outside /usr" test "$(ls "$root")" = usr
echo "$((checks - FAILURES)) passed, $FAILURES failed"
[ "$FAILURES" -eq 0 ]
