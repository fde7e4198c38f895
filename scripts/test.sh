#!/usr/bin/env bash
# Builds the dev preset (Debug, AddressSanitizer + UndefinedBehaviorSanitizer)
# and runs every test; the seed check, the centuries, the window check and
# the install check run on that same build, the only one.
# Exits non-zero on any failure.
set -euo pipefail
cd "$(dirname "$0")/.."
# Each stage's wall time and CPU time (user + system of all it ran) go to
# standard error as the next begins, and a total at the end.
stage_log=$(mktemp)
trap 'rm -f "$stage_log"' EXIT
stage() { # NAME (none: the end)
  local now cpu
  now=$(date +%s.%N)
  # The shell's own `times` (not in a subshell): its finished children.
  times >"$stage_log"
  cpu=$(awk 'NR == 2 { split($1, u, /[ms]/); split($2, s, /[ms]/); print u[1] * 60 + u[2] + s[1] * 60 + s[2] }' "$stage_log")
  if [ -n "${stage_name:-}" ]; then
    awk -v n="$stage_name" -v w="$now" -v w0="$stage_wall" -v c="$cpu" -v c0="$stage_cpu" \
      'BEGIN { printf "test.sh: %s: %.0f s wall, %.0f CPU-s\n", n, w - w0, c - c0 }' >&2
  else
    start_wall=$now
  fi
  if [ -z "${1:-}" ]; then
    awk -v w="$now" -v w0="$start_wall" -v c="$cpu" \
      'BEGIN { printf "test.sh: all: %.0f s wall, %.0f CPU-s\n", w - w0, c }' >&2
  fi
  stage_name=${1:-}
  stage_wall=$now
  stage_cpu=$cpu
}
stage deps
scripts/deps.sh
jobs=$(nproc)
stage build
cmake --preset dev
cmake --build --preset dev -j "$jobs"
stage ctest
# The tests' home folder stands before any test runs: test_tools' leak scan
# at exit has crashed when the folder was missing (not yet understood).
mkdir -p build/dev/test-home
ctest --preset dev -j "$jobs"
# The tests parsed by g++ as the release build would compile them, every
# warning an error (the dev build holds them to clang's): nothing compiled
# or linked (GCC_TEST_WARNINGS_FULL=1 compiles them at -O3 instead;
# TAVO_GCC_WARNINGS=0 skips it).
stage gcc-warnings
if [ "${TAVO_GCC_WARNINGS:-1}" != 0 ]; then
  GCC_TEST_WARNINGS_JOBS="$jobs" scripts/gcc_test_warnings.py
fi
# Every fuzz seed reaches the reader it is for: each seed alone covers more
# than its first two bytes (the dev build's fuzz targets, which count their
# edges; TAVO_FUZZ_SEEDS=0 skips it).
stage fuzz-seeds
if [ "${TAVO_FUZZ_SEEDS:-1}" != 0 ]; then
  scripts/fuzz.sh --check-seeds
fi
# The game in a real X window (an X server without a screen, Xvfb): the dev
# build under the sanitizers, checked from screenshots by
# scripts/window_check.py. Runs whenever the X tools are there or can be
# installed (scripts/deps.sh window); TAVO_WINDOW=0 skips it.
stage window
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
# A century without a player for three seeds, in the dev build under the
# sanitizers: every invariant of the world after every month, a yearly save
# loaded back to the same bytes, and active officers with two forces (or one
# that took the land) left in year 100; and seed 2's century to the game's
# ending. The four run side by side, each with its own summary
# (TAVO_SOAK=0 skips them).
stage centuries
if [ "${TAVO_SOAK:-1}" != 0 ]; then
  export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:malloc_context_size=10"
  export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
  tool=build/dev/tools/tavo-tool
  # The wars are fought on the data set's field maps, as in the game.
  simdata="$PWD/build/dev/sim-data"
  if [[ ! -e "$simdata/.complete" || "$tool" -nt "$simdata/.complete" ]]; then
    rm -rf "$simdata"
    "$tool" datakit "$simdata" >/dev/null
    touch "$simdata/.complete"
  fi
  export TAVO_DATA="$simdata"
  pids=()
  for seed in 1 2 3; do
    TAVO_HOME="$PWD/build/dev/sim-home$seed" "$tool" sim --years 100 --peopled --seed "$seed" \
      >"build/dev/sim-seed$seed.txt" 2>&1 &
    pids+=($!)
  done
  TAVO_HOME="$PWD/build/dev/sim-home-united" "$tool" sim --years 100 --no-save --seed 2 \
    >"build/dev/sim-united.txt" 2>&1 &
  united=$!
  failed=0
  for i in 0 1 2; do
    wait "${pids[$i]}" || {
      tail -n 20 "build/dev/sim-seed$((i + 1)).txt" >&2
      echo "the century of seed $((i + 1)) failed (its summary: build/dev/sim-seed$((i + 1)).txt)" >&2
      failed=1
    }
  done
  # Seed 2's century (on the sample set) ends with one force holding the land: the game's ending.
  if ! wait "$united" || ! grep -q "the game reaches its ending" build/dev/sim-united.txt; then
    tail -n 20 build/dev/sim-united.txt >&2
    echo "seed 2's century did not reach the ending (its summary: build/dev/sim-united.txt)" >&2
    failed=1
  fi
  [ "$failed" = 0 ] || exit 1
  unset ASAN_OPTIONS UBSAN_OPTIONS TAVO_DATA
fi
# Install, start headless and uninstall the dev build in a temporary prefix
# (the install is the same for every preset; the sanitizers watch it too).
stage install
scripts/install-check.sh dev
stage
