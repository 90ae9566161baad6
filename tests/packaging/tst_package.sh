#!/usr/bin/env bash
# The Debian package: lintian finds no error and no warning in it, its dependencies name the Qt
# runtime (Qt Charts included) and the three CJK font packages, unpacked into a clean root it
# holds the program, its chart module, the desktop entry, the icons and the metainfo, and its
# version and release date are the same in the package, its changelog, the metainfo and the
# manual page.
set -euo pipefail
build="${1:?usage: $0 BUILD-DIR}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
source "$(dirname "$0")/../support/checks.sh"

(cd "$work" && cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work" >/dev/null)
package=$(ls "$work"/periodic-table_*.deb)

# Informational and pedantic tags are shown too, so that the log says all that lintian has to
# say; only errors and warnings fail.
lintian_status=0
lintian --fail-on error,warning --tag-display-limit 0 --display-info --pedantic "$package" \
    >"$work/lintian.txt" 2>&1 || lintian_status=$?
grep -v 'running with root privileges' "$work/lintian.txt" || true
check "lintian reports no error and no warning" equals "$lintian_status" 0

depends=$(dpkg-deb -f "$package" Depends)
echo "Depends: $depends"
for needed in libqt6widgets6 libqt6gui6 libqt6core6 libqt6charts6 fonts-arphic-uming fonts-arphic-ukai fonts-wqy-zenhei; do
    check "depends on $needed" grep -q "\b$needed\b" <<<"$depends"
done
check "the package is for this architecture" equals "$(dpkg-deb -f "$package" Architecture)" "$(dpkg --print-architecture)"

root="$work/root"
dpkg-deb -x "$package" "$root"
app=org.zelvo.PeriodicTable
metainfo="$root/usr/share/metainfo/$app.metainfo.xml"
check "the program is in /usr/bin" test -x "$root/usr/bin/periodic-table"
check "the desktop entry" desktop-file-validate "$root/usr/share/applications/$app.desktop"
check "the metainfo" appstreamcli validate --pedantic --no-net "$metainfo"
check "the icons" test -f "$root/usr/share/icons/hicolor/48x48/apps/$app.png" -a -f "$root/usr/share/icons/hicolor/scalable/apps/$app.svg"
check "the chart module, loaded on first use" test -f "$root/usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/periodic-table/periodic-table-charts.so"
check "nothing outside /usr" equals "$(ls "$root")" usr

# One release, one version and one date, wherever they are written.
version=$(dpkg-deb -f "$package" Version)
zcat "$root/usr/share/doc/periodic-table/changelog.gz" >"$work/changelog"
release=$(grep -o '<release [^>]*>' "$metainfo" | head -n 1)
page_version=$(zcat "$root/usr/share/man/man1/periodic-table.1.gz" |
    sed -n 's/^\.TH .*"periodic-table \([^"]*\)".*/\1/p')
check "the changelog's latest entry is the package's version" \
    equals "$(dpkg-parsechangelog -l "$work/changelog" -S Version)" "$version"
check "the metainfo's latest release is the package's version" \
    equals "$(sed -n 's/.*version="\([^"]*\)".*/\1/p' <<<"$release")" "$version"
check "the manual page is the package's version" equals "$page_version" "$version"
check "the metainfo's release date is the changelog's" \
    equals "$(sed -n 's/.*date="\([^"]*\)".*/\1/p' <<<"$release")" \
    "$(date -u -d "$(dpkg-parsechangelog -l "$work/changelog" -S Date)" +%F)"
finish
