#!/usr/bin/env bash
# On a machine with no Sheldara installation (no Sheldcfg.ini in the system settings folder): sets the
# maintenance access code when none is set, then runs the set-up wizard Primewell, and fails when the wizard was
# left without setting Sheldara up. Does nothing otherwise.
# Usage: scripts/first-run.sh [program folder, default build/bin]
set -euo pipefail
bin="${1:-$(cd "$(dirname "$0")/.." && pwd)/build/bin}"
settings="${SHELDARA_SYSTEM_DIR:-${XDG_CONFIG_HOME:-$HOME/.config}/Sheldara}"

[ -f "$settings/Sheldcfg.ini" ] && exit 0

if [ ! -f "$settings/Sheldmaint.code" ]; then
    echo "Sheldara is not set up yet. First choose its maintenance access code: the set-up wizard,"
    echo "Restore and Dbmend ask for it. Keep it safe; it is stored only as a hash."
    for try in 1 2 3; do
        "$bin/Primewell" --set-maintenance-code && break
        [ "$try" = 3 ] && { echo "No maintenance access code was set; Sheldara is not set up." >&2; exit 1; }
    done
fi

"$bin/Primewell"
# Quitting the wizard ends Primewell normally but leaves no installation: say so, and stop whoever runs this.
if [ ! -f "$settings/Sheldcfg.ini" ]; then
    echo "The set-up wizard was left before it finished: Sheldara is not set up. Run it again to finish." >&2
    exit 1
fi
