#!/usr/bin/env bash
# scripts/first-run.sh with a stand-in for the wizard: a wizard quit before it finished fails with a clear line
# (so that scripts/run.sh never starts Sheld on no installation); a finished one succeeds.
# Usage: first_run_test.sh <path of first-run.sh>
set -uo pipefail
first_run="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/bin" "$work/settings"
touch "$work/settings/Sheldmaint.code"
export SHELDARA_SYSTEM_DIR="$work/settings"
failures=0

# wizard_script, expected exit code, expected text on the error output (empty: none)
check() {
    printf '#!/usr/bin/env bash\n%s\n' "$1" > "$work/bin/Primewell"
    chmod +x "$work/bin/Primewell"
    rm -f "$work/settings/Sheldcfg.ini"
    errors="$(bash "$first_run" "$work/bin" 2>&1 >/dev/null)"
    code=$?
    if [ "$code" != "$2" ] || { [ -n "$3" ] && [[ "$errors" != *"$3"* ]]; } || { [ -z "$3" ] && [ -n "$errors" ]; }; then
        echo "FAIL: wizard '$1': exit $code (expected $2), error output: '$errors'"
        failures=$((failures + 1))
    fi
}

check 'exit 0' 1 "The set-up wizard was left before it finished: Sheldara is not set up."
check 'touch "$SHELDARA_SYSTEM_DIR/Sheldcfg.ini"' 0 ""
check 'exit 3' 3 ""

[ "$failures" = 0 ] && echo "PASS"
exit "$failures"
