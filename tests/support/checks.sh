# Shared by the shell tests (end to end and packaging): named checks, counted, and the closing
# line.
# shellcheck shell=bash

CHECKS=0
FAILURES=0

# Runs the command after the description; a failing command is a failed check.
check() {
    local what="$1"
    shift
    CHECKS=$((CHECKS + 1))
    if "$@"; then echo "PASS: $what"; else echo "FAIL: $what"; FAILURES=$((FAILURES + 1)); fi
}

equals() { [ "$1" = "$2" ]; }

# Prints the closing line; fails when a check failed.
finish() {
    echo "$((CHECKS - FAILURES)) passed, $FAILURES failed"
    [ "$FAILURES" -eq 0 ]
}
