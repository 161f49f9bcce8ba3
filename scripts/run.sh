#!/usr/bin/env bash
# Installs what is missing, builds, sets up a new installation when there is none, and starts the circulation
# program.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
./scripts/build.sh
# A new machine has no installation yet: the first-run script sets one up through Primewell.
if [ -f ./scripts/first-run.sh ]; then
  bash ./scripts/first-run.sh
fi
exec ./build/bin/Sheld
