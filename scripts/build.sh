#!/usr/bin/env bash
# Configures and builds everything into a build folder (build/ by default).
# Usage: scripts/build.sh [build folder] [cmake options...]
set -euo pipefail
cd "$(dirname "$0")/.."
dir="${1:-build}"
shift || true
cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
cmake --build "$dir"
