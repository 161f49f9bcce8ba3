#!/usr/bin/env bash
# Installs what is missing, then builds and runs every test (windows offscreen) twice: the normal build in build/
# (warnings are errors there),
# and a build with AddressSanitizer and UndefinedBehaviorSanitizer in build-sanitize/ (no benchmarks there).
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
export QT_QPA_PLATFORM=offscreen
./scripts/build.sh build -DSHELDARA_WARNINGS_AS_ERRORS=ON
ctest --test-dir build --output-on-failure -j "$(nproc)"
./scripts/build.sh build-sanitize -DSHELDARA_SANITIZE=ON -DSHELDARA_BUILD_BENCH=OFF
ctest --test-dir build-sanitize --output-on-failure -j "$(nproc)"
