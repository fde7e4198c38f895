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
# Every fuzz seed reaches the reader it is for: each seed alone covers more
# than its first two bytes (builds the fuzz targets alone with clang, then
# seconds; TAVO_FUZZ_SEEDS=0 skips it).
if [ "${TAVO_FUZZ_SEEDS:-1}" != 0 ]; then
  scripts/fuzz.sh --check-seeds
fi
# The game in a real X window (an X server without a screen, Xvfb): the dev
# build under the sanitizers, checked from screenshots by
# scripts/window_check.py. Runs whenever the X tools are there or can be
# installed (scripts/deps.sh window); TAVO_WINDOW=0 skips it.
if [ "${TAVO_WINDOW:-1}" != 0 ]; then
  scripts/deps.sh window || echo "the X tools could not be installed" >&2
  if command -v Xvfb >/dev/null && command -v xdotool >/dev/null && command -v xwd >/dev/null; then
    data="$PWD/build/dev/window-data"
    if [[ ! -e "$data/.complete" || build/dev/tools/tavo-tool -nt "$data/.complete" ]]; then
      rm -rf "$data"
      build/dev/tools/tavo-tool datakit "$data"
      touch "$data/.complete"
    fi
    TAVO_DATA="$data" WINDOW_CHECK_GAME="$PWD/build/dev/app/tavo" \
      WINDOW_CHECK_OUT="$PWD/build/dev/window-check" \
      LSAN_OPTIONS="suppressions=$PWD/scripts/lsan-window.supp" python3 scripts/window_check.py
  else
    echo "no X server to start: the window check is skipped" >&2
  fi
fi
# A century without a player for three seeds in the release build: every
# invariant of the world after every month, a yearly save loaded back to the
# same bytes, and active officers with two forces (or one that took the
# land) left in year 100 (a few seconds once tavo-tool is built; TAVO_SOAK=0
# skips it).
if [ "${TAVO_SOAK:-1}" != 0 ]; then
  cmake --preset release
  cmake --build --preset release -j "$jobs" --target tavo-tool
  for seed in 1 2 3; do
    out="build/release/sim-seed$seed.txt"
    build/release/tools/tavo-tool sim --years 100 --peopled --seed "$seed" >"$out" || {
      echo "the century of seed $seed failed (its summary: $out)" >&2
      exit 1
    }
  done
  # Seed 1's century ends with one force holding the land: the game's ending.
  out="build/release/sim-united.txt"
  build/release/tools/tavo-tool sim --years 100 --no-save --seed 1 >"$out" &&
    grep -q "the game reaches its ending" "$out" || {
    echo "seed 1's century did not reach the ending (its summary: $out)" >&2
    exit 1
  }
fi
scripts/install-check.sh  # install, start headless and uninstall the release build in a temporary prefix
