#!/usr/bin/env bash
# Builds the dev preset (Debug, AddressSanitizer + UndefinedBehaviorSanitizer)
# and runs every test; the seed check, the centuries, the window check and
# the install check run on that same build, the only one.
# Exits non-zero on any failure.
#
# Once the game and the tool are built, two lines of work run side by side:
# the window check, which mostly waits for the game's screens, and, niced so
# that the games it watches are never kept waiting, everything else (the
# rest of the build, ctest, then the fuzz seeds, the centuries, the install,
# the g++ release build and, when asked for, the g++ test warnings together).
# The window check's waits are thus filled with the other stages' work
# instead of idling the cores. Each stage's output is kept in
# build/dev/test-stages/NAME.log and printed whole when the stage ends,
# with its wall and CPU time.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc)
logs=build/dev/test-stages
# Seconds since the epoch, to the nanosecond.
now() { date +%s.%N; }
# The CPU (user + system) of what a shell has run and waited for: the second
# line of the shell's own `times`.
cpu_of_times() { # FILE
  awk 'NR == 2 { split($1, u, /[ms]/); split($2, s, /[ms]/); print u[1] * 60 + u[2] + s[1] * 60 + s[2] }' "$1"
}
# The CPU of what this shell has waited for so far (what runs in the
# background counts once waited for), read by `times` in this shell itself (a
# subshell's own count starts at nothing): a foreground step costs the
# difference of two readings, left in $waited.
read_waited() {
  times >"$logs.waited"
  waited=$(cpu_of_times "$logs.waited")
}
# Prints a foreground step's wall and CPU: NAME, its start (now) and the
# waited CPU at its start.
step_done() { # NAME T0 CPU0
  read_waited
  awk -v n="$1" -v w="$(now)" -v w0="$2" -v c="$waited" -v c0="$3" \
    'BEGIN { printf "test.sh: %s: %.0f s wall, %.0f CPU-s\n", n, w - w0, c - c0 }' >&2
}
start=$(now)

# Runs one stage in a subshell with its output in its log, then prints the
# log and the stage's wall and CPU time; answers the stage's status.
run_stage() { # NAME FUNCTION
  local name=$1 fn=$2 t0 rc=0
  t0=$(now)
  (
    set +e
    "$fn"
    rc=$?
    times >"$logs/$name.times"
    exit $rc
  ) >"$logs/$name.log" 2>&1 || rc=$?
  {
    echo "---- $name ----"
    cat "$logs/$name.log"
    awk -v n="$name" -v w="$(now)" -v w0="$t0" -v c="$(cpu_of_times "$logs/$name.times")" -v rc="$rc" \
      'BEGIN { printf "test.sh: %s: %.0f s wall, %.0f CPU-s%s\n", n, w - w0, c, rc == 0 ? "" : " (FAILED)" }'
  } >&2
  return $rc
}

# ------------------------------------------------------------------ stages

stage_build() {
  cmake --build --preset dev -j "$jobs"
}

stage_ctest() {
  # The tests' home folder stands before any test runs: test_tools' leak
  # scan at exit has crashed when the folder was missing (not yet understood).
  mkdir -p build/dev/test-home
  ctest --preset dev -j "$jobs"
}

# The tests parsed by g++ as the release build would compile them, every
# warning an error (the dev build holds them to clang's): nothing compiled
# or linked (GCC_TEST_WARNINGS_FULL=1 compiles them at -O3 instead). Run
# only when TAVO_GCC_WARNINGS=1: on two cores it cost a seventh of the
# whole command's CPU, for warnings the engineer who changes a test checks
# before landing it (docs/DEVELOPMENT.md).
stage_gcc_warnings() {
  GCC_TEST_WARNINGS_JOBS="$jobs" scripts/gcc_test_warnings.py
}

# The release build as a player's or a packager's machine makes it (g++,
# optimised, the benchmarks and tests in it) holds no warning: the optimiser
# finds string and bounds faults the dev build's clang never sees. Nothing
# here runs what it compiles, so the machine-code passes after g++'s last
# warning are left out (TAVO_WARNINGS_BUILD), and planted faults of each
# kind it has caught show that it still tells them all. ccache replays a
# cached object's warnings, so an unchanged tree costs little and still
# reports them (TAVO_RELEASE_WARNINGS=0 skips it).
stage_release_warnings() {
  local out=build/gcc-release/build-output.txt
  cmake -S . -B build/gcc-release -G Ninja -DCMAKE_BUILD_TYPE=Release -DTAVO_BENCH=ON \
    -DTAVO_WARNINGS_BUILD=ON -DCMAKE_C_COMPILER=gcc -DCMAKE_CXX_COMPILER=g++ >/dev/null || return 1
  # Every object again, so that the cached warnings of unchanged ones are told too.
  ninja -C build/gcc-release -t clean >/dev/null
  ninja -C build/gcc-release -j "$jobs" >"$out" 2>&1 || { tail -n 40 "$out"; return 1; }
  if grep -q "warning:" "$out"; then
    grep -B2 -A6 "warning:" "$out" | head -n 200
    echo "the g++ release build warns (all of its output: $out)"
    return 1
  fi
  echo "the g++ release build holds no warning"
  local planted=build/gcc-release/planted-warnings.txt
  python3 scripts/release_warnings_check.py build/gcc-release >"$planted" 2>&1 || { cat "$planted"; return 1; }
  tail -n 1 "$planted"
}

# Every fuzz seed reaches the reader it is for: each seed alone covers more
# than its first two bytes (the dev build's fuzz targets, which count their
# edges; TAVO_FUZZ_SEEDS=0 skips it).
stage_fuzz_seeds() {
  TAVO_FUZZ_DATA="$kit" scripts/fuzz.sh --check-seeds
}

# The game in a real X window (an X server without a screen, Xvfb): the dev
# build under the sanitizers, checked from screenshots by
# scripts/window_check.py (TAVO_WINDOW=0 skips it).
stage_window() {
  TAVO_DATA="$kit" WINDOW_CHECK_GAME="$PWD/build/dev/app/tavo" \
    WINDOW_CHECK_OUT="$PWD/build/dev/window-check" \
    LSAN_OPTIONS="suppressions=$PWD/scripts/lsan-window.supp" python3 scripts/window_check.py
}

# A century without a player for three seeds, in the dev build under the
# sanitizers: every invariant of the world after every month, a yearly save
# loaded back to the same bytes, and active officers with two forces (or one
# that took the land) left in year 100; and seed 2's century to the game's
# ending. The four run side by side, each with its own summary
# (TAVO_SOAK=0 skips them).
stage_centuries() {
  export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:malloc_context_size=10"
  export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
  local tool=build/dev/tools/tavo-tool pids=() seed united bad=0 i
  # The wars are fought on the data set's field maps, as in the game.
  export TAVO_DATA="$kit"
  for seed in 1 2 3; do
    TAVO_HOME="$PWD/build/dev/sim-home$seed" "$tool" sim --years 100 --peopled --seed "$seed" \
      >"build/dev/sim-seed$seed.txt" 2>&1 &
    pids+=($!)
  done
  TAVO_HOME="$PWD/build/dev/sim-home-united" "$tool" sim --years 100 --no-save --seed 2 \
    >"build/dev/sim-united.txt" 2>&1 &
  united=$!
  for i in 0 1 2; do
    wait "${pids[$i]}" || {
      tail -n 20 "build/dev/sim-seed$((i + 1)).txt"
      echo "the century of seed $((i + 1)) failed (its summary: build/dev/sim-seed$((i + 1)).txt)"
      bad=1
    }
  done
  # Seed 2's century (on the sample set) ends with one force holding the land: the game's ending.
  if ! wait "$united" || ! grep -q "the game reaches its ending" build/dev/sim-united.txt; then
    tail -n 20 build/dev/sim-united.txt
    echo "seed 2's century did not reach the ending (its summary: build/dev/sim-united.txt)"
    bad=1
  fi
  [ "$bad" = 0 ]
}

# Install, start headless and uninstall the dev build in a temporary prefix
# (the install is the same for every preset; the sanitizers watch it too).
stage_install() {
  scripts/install-check.sh dev
}

# What the window check does not run beside: the rest of the build, ctest,
# then the last stages together (none of the g++ warnings, the fuzz seeds,
# the centuries and the install keeps every core busy on its own: the fuzz
# seeds and the install are one program at a time).
rest() {
  local rc=0 pids=() p
  run_stage build stage_build || return 1
  run_stage ctest stage_ctest || rc=1
  # The data set is drawn beside the build; wait till it is.
  flock "$kit.lock" true
  if [ "${TAVO_GCC_WARNINGS:-0}" = 1 ]; then
    run_stage gcc-warnings stage_gcc_warnings &
    pids+=($!)
  fi
  if [ "${TAVO_RELEASE_WARNINGS:-1}" != 0 ]; then
    run_stage release-warnings stage_release_warnings &
    pids+=($!)
  fi
  if [ "${TAVO_FUZZ_SEEDS:-1}" != 0 ]; then
    run_stage fuzz-seeds stage_fuzz_seeds &
    pids+=($!)
  fi
  if [ "${TAVO_SOAK:-1}" != 0 ]; then
    run_stage centuries stage_centuries &
    pids+=($!)
  fi
  run_stage install stage_install &
  pids+=($!)
  for p in "${pids[@]}"; do
    wait "$p" || rc=1
  done
  return $rc
}

# ------------------------------------------------------------------ the run

mkdir -p build/dev
read_waited
t0=$(now) c0=$waited
scripts/deps.sh
window=${TAVO_WINDOW:-1}
if [ "$window" != 0 ]; then
  scripts/deps.sh window || echo "the X tools could not be installed" >&2
  if ! command -v Xvfb >/dev/null || ! command -v xdotool >/dev/null || ! command -v xwd >/dev/null; then
    echo "no X server to start: the window check is skipped" >&2
    window=0
  fi
fi
step_done deps "$t0" "$c0"

# A compiler cache that holds nothing yet only costs: on each miss ccache
# first preprocesses the source to look it up, then compiles it, and on a
# fresh machine every source misses (a sixth more CPU for the build). The
# build then goes without it; a cache with results in it is used as ever.
if [ -z "${CCACHE_DISABLE:-}" ] && command -v ccache >/dev/null; then
  cache_dir=$(ccache --get-config cache_dir 2>/dev/null || true)
  if [ -z "$cache_dir" ] || [ "$(find "$cache_dir" -type f -name '*R' 2>/dev/null | head -n 50 | wc -l)" -lt 50 ]; then
    echo "test.sh: the compiler cache is empty: building without it" >&2
    export CCACHE_DISABLE=1
  fi
fi

# First what the window check runs: the game and the tool, on every core.
read_waited
t0=$(now) c0=$waited
cmake --preset dev
cmake --build --preset dev -j "$jobs" --target tavo tavo-tool
step_done "the game and the tool" "$t0" "$c0"
rm -rf "$logs"
mkdir -p "$logs"
failed=0

# One sample data set for the window check, the centuries and the fuzz seeds
# (each only reads it), drawn again whenever the tool changed since. Its lock
# is held while it is drawn, and the rest waits on it before its last stages.
kit="$PWD/build/dev/kit-data"
exec 8>"$kit.lock"
flock 8
# The rest niced: the window check's games come first whenever they want a core.
(
  exec 8>&-
  renice -n 19 -p "$BASHPID" >/dev/null
  rest
) &
rest_pid=$!
read_waited
t0=$(now) c0=$waited
if [[ ! -e "$kit/.complete" || build/dev/tools/tavo-tool -nt "$kit/.complete" ]]; then
  rm -rf "$kit"
  if build/dev/tools/tavo-tool datakit "$kit" >/dev/null; then
    touch "$kit/.complete"
  else
    echo "test.sh: the data kit could not draw the sample set" >&2
    failed=1
    window=0
  fi
fi
flock -u 8
exec 8>&-
step_done "the data set" "$t0" "$c0"

window_pid=
if [ "$window" != 0 ]; then
  run_stage window stage_window &
  window_pid=$!
fi
wait "$rest_pid" || failed=1
if [ -n "$window_pid" ]; then
  wait "$window_pid" || failed=1
fi

times >"$logs/all.times"
awk -v w="$(now)" -v w0="$start" -v c="$(cpu_of_times "$logs/all.times")" \
  'BEGIN { printf "test.sh: all: %.0f s wall, %.0f CPU-s\n", w - w0, c }' >&2
if [ "$failed" != 0 ]; then
  echo "test.sh: a stage failed (its log: $logs/NAME.log)" >&2
  exit 1
fi
echo "test.sh: every stage passed" >&2
