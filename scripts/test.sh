#!/usr/bin/env bash
# Builds the dev preset (Debug, AddressSanitizer + UndefinedBehaviorSanitizer)
# and runs every test. Exits non-zero on any failure.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
jobs=$(nproc)
cmake --preset dev
cmake --build --preset dev -j "$jobs"
ctest --preset dev -j "$jobs"
