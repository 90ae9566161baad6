#!/usr/bin/env bash
# Licensing of the source tree: every file states its copyright and licence (reuse lint), the
# top-level LICENSE is the full text of the project's licence, and the metainfo declares the
# licences that the tree gives to the program and to the metainfo itself.
set -euo pipefail
source_dir="${1:?usage: $0 SOURCE-DIR}"
source "$(dirname "$0")/../support/checks.sh"
cd "$source_dir"

# The whole report when it fails, to name the files; its summary otherwise.
lint_status=0
lint_report=$(reuse lint) || lint_status=$?
if [ "$lint_status" -eq 0 ]; then sed -n '/^# SUMMARY/,$p' <<<"$lint_report"; else echo "$lint_report"; fi
check "reuse lint passes" equals "$lint_status" 0

check "LICENSE is the full text of GPL-3.0-or-later" cmp -s LICENSE LICENSES/GPL-3.0-or-later.txt

# The licence that the tree gives a file, as its SPDX report states it.
spdx_report=$(reuse spdx)
licence_of() {
    sed -n "\|^FileName: ./$1\$|,/^\$/s/^LicenseInfoInFile: //p" <<<"$spdx_report"
}
metainfo=packaging/org.zelvo.PeriodicTable.metainfo.xml
tag() { sed -n "s|.*<$1>\(.*\)</$1>.*|\1|p" "$metainfo"; }
check "the metainfo's project_license is the program's" \
    equals "$(tag project_license)" "$(licence_of app/main.cpp)"
check "the metainfo's metadata_license is its own" \
    equals "$(tag metadata_license)" "$(licence_of "$metainfo")"
finish
