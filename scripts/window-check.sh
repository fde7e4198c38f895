#!/usr/bin/env bash
# Runs the release game in a real X window (Xvfb) and checks from
# screenshots what a player sees: the start-up notice in the game's own box,
# a centred window that repaints when uncovered, full screen scaled by a
# whole factor, an idle game that neither burns CPU nor wakes up, and the
# tactics campaign's first battle: its operations screen at 1024 x 768 and
# 800 x 600 (the panels' words, the system list), its first field day, the
# council ended at 結束 without a question, the days played on until the
# armies meet and a strike plays with no panel over the field, and the
# commander's 委任: the panel's words and each entrusted unit's tag on its
# own cell; a governor's July tournament: its invitation, its bracket, his
# bout's strategy palette and captioned war figures, and that bout played
# on guarded, whose draw, when it comes, shows its words and a rematch; and
# a seeded visit's tiger hunt: its Yes/No box taken by Return and the duel
# with the tiger that follows.
# Each step waits for its screen (WINDOW_CHECK_PATIENCE seconds at most); a
# failed check keeps the screen it judged there as FAIL-*.png.
# Screenshots go to build/window-check/. Pass --no-build to skip the build.
set -euo pipefail
cd "$(dirname "$0")/.."
if [[ "${1:-}" != "--no-build" ]]; then
  scripts/deps.sh window
  cmake --preset release
  cmake --build --preset release -j 4
fi
if [[ -z "${TAVO_DATA:-}" ]]; then
  sample="$PWD/build/sample-data"
  if [[ ! -e "$sample/.complete" || build/release/tools/tavo-tool -nt "$sample/.complete" ]]; then
    rm -rf "$sample"
    build/release/tools/tavo-tool datakit "$sample"
    touch "$sample/.complete"
  fi
  export TAVO_DATA="$sample"
fi
exec python3 scripts/window_check.py
