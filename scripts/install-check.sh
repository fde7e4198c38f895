#!/usr/bin/env bash
# scripts/install-check.sh [PRESET]
# Installs a build (the release preset's unless another is named; the test
# command checks the dev build it already has) as a player would, into a temporary prefix with
# its own user folders, and takes it away again with the installed
# uninstaller:
#   1. the generated sample set, menu entries in the user's folders (a prefix
#      with a blank in its name, as folders of players often have);
#   2. the first round's data set as the player's own, menu entries under the
#      prefix's share/ (TAVO_INSTALL_DESKTOP=prefix).
# Each time, installed under a strict umask: the list is readable by all;
# the entries pass desktop-file-validate; the installed game,
# started from another folder with no TAVO_* variable and no display, runs
# headless to the title and waits there for the player, and so it does under
# a file-size limit (ulimit -f), telling the folder it cannot write; unlurn
# with no display asks, takes its unanswered question as No and removes
# nothing; unlurn answering yes (TAVO_BACKEND=null, a script's first button)
# removes every file the install placed and the prefix, and a canary beside
# the prefix and one in the user folder stay. Before that, the same install
# command run again over the prefix while the installed game runs (in a
# session and home of its own, so that only the install shows it) leaves
# the uninstaller refusing, naming the game, with nothing removed.
set -euo pipefail
cd "$(dirname "$0")/.."
preset=${1:-release}
build=build/$preset
[ -f "$build/build.ninja" ] || cmake --preset "$preset" >/dev/null
# One build at a time in a build folder: the test command runs this beside
# the fuzz seeds' check, which builds its targets too.
flock "$build/.build-lock" cmake --build --preset "$preset" -j "$(nproc)" --target tavo tavo-tool unlurn rmlurn lurnsnd

tmp=$(mktemp -d)
game=""
# A game this script started ends with it, by its own id.
trap '[ -z "$game" ] || kill "$game" 2>/dev/null; rm -rf "$tmp"' EXIT
fail() {
  echo "install check: $*" >&2
  exit 1
}

# Runs a command as the player would: only these variables, none of the
# game's own, and no display.
player() {
  env -i PATH="$PATH" HOME="$tmp/home" XDG_DATA_HOME="$tmp/home/data" \
    XDG_CONFIG_HOME="$tmp/home/config" XDG_RUNTIME_DIR="$tmp/run" TMPDIR="$tmp/tmpdir" "$@"
}

round() {
  local prefix=$1 share=$2
  shift 2
  rm -rf "$tmp/home" "$tmp/run" "$tmp/tmpdir" "$(dirname "$prefix")"
  mkdir -p "$tmp/home/data/tavo" "$tmp/home/config" "$tmp/run" "$tmp/tmpdir" "$(dirname "$prefix")" "$tmp/elsewhere"
  chmod 700 "$tmp/run"
  echo "beside" >"$(dirname "$prefix")/canary.txt"
  echo "a saved game" >"$tmp/home/data/tavo/canary.sav"

  (umask 077 && player "$@" cmake --install "$build" --prefix "$prefix") >"$tmp/install.log" || {
    cat "$tmp/install.log" >&2
    fail "the install failed"
  }
  cp "$build/install_manifest.txt" "$tmp/placed.txt"
  # Every player's game holds the list while it runs: readable by all,
  # whatever the umask.
  [ "$(stat -c %a "$prefix/unlurn.inf")" = 644 ] || fail "unlurn.inf is mode $(stat -c %a "$prefix/unlurn.inf"), not 644"
  for f in tavo unlurn rmLurn.bin lib/liblurnsnd.so M_Msg.gd unlurn.inf; do
    [ -f "$prefix/$f" ] || fail "$prefix/$f was not installed"
  done
  for f in applications/tavo.desktop applications/tavo-unlurn.desktop \
    icons/hicolor/48x48/apps/tavo.png icons/hicolor/256x256/apps/tavo.png; do
    [ -f "$share/$f" ] || fail "$share/$f was not installed"
    grep -qxF "$share/$f" "$tmp/placed.txt" || fail "$share/$f is missing from the install manifest"
  done
  # The icons are the sizes their folders promise (PNG width and height).
  for size in 48 256; do
    local wh expect=" 0 0 0 48 0 0 0 48"
    [ "$size" = 256 ] && expect=" 0 0 1 0 0 0 1 0"
    wh=$(od -An -tu1 -j16 -N8 "$share/icons/hicolor/${size}x${size}/apps/tavo.png" | tr -s ' ')
    [ "$wh" = "$expect" ] || fail "the ${size}x${size} icon is not that size ($wh)"
  done
  desktop-file-validate "$share/applications/tavo.desktop" "$share/applications/tavo-unlurn.desktop" ||
    fail "the menu entries do not validate"
  grep -qxF "Exec=\"$prefix/tavo\"" "$share/applications/tavo.desktop" ||
    grep -qxF "Exec=$prefix/tavo" "$share/applications/tavo.desktop" ||
    fail "the menu entry does not start $prefix/tavo"

  # Headless, the game ends with status 3 when it waits for input no one
  # will give; it ends with 1 when it cannot start (no data set, say).
  local status=0
  (cd "$tmp/elsewhere" && player "$prefix/tavo" /MW) >"$tmp/game.log" 2>&1 || status=$?
  if [ "$status" != 3 ] || ! grep -q 'waiting in LURN_TAVOEXWINDOW' "$tmp/game.log"; then
    cat "$tmp/game.log" >&2
    fail "the installed game did not reach its title (status $status)"
  fi

  # A file-size limit fails the start's write check as a full disk: the game
  # says so and goes on to its title, rather than ending by the signal.
  status=0
  (ulimit -f 1 && cd "$tmp/elsewhere" && player "$prefix/tavo" /MW) >"$tmp/game.log" 2>&1 || status=$?
  if [ "$status" != 3 ] || ! grep -q 'waiting in LURN_TAVOEXWINDOW' "$tmp/game.log" ||
    ! grep -q "the user folder cannot be written: .*File too large" "$tmp/game.log"; then
    cat "$tmp/game.log" >&2
    fail "the installed game under a file-size limit did not say so and reach its title (status $status)"
  fi
  [ -z "$(find "$tmp/home" -name '*.tmp-*')" ] || fail "the game left $(find "$tmp/home" -name '*.tmp-*')"

  # The same install again (an upgrade, a repair) while the game runs: it
  # writes a new list over the one the game holds, and the uninstaller
  # still finds the game.
  local said list
  rm -rf "$tmp/run2" "$tmp/home2"
  mkdir -p "$tmp/run2" "$tmp/home2"
  chmod 700 "$tmp/run2"
  (cd "$tmp/elsewhere" && exec env -i PATH="$PATH" HOME="$tmp/home" XDG_DATA_HOME="$tmp/home/data" \
    XDG_CONFIG_HOME="$tmp/home/config" XDG_RUNTIME_DIR="$tmp/run2" TMPDIR="$tmp/tmpdir" TAVO_HOME="$tmp/home2" \
    SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy "$prefix/tavo" /MW) >"$tmp/game.log" 2>&1 &
  game=$!
  # It holds the list (as the system shows it) before the install runs again.
  list=$(stat -c '%d %i' "$prefix/unlurn.inf")
  list=$(printf ' %02x:%02x:%s ' $((${list% *} >> 8)) $((${list% *} & 255)) "${list#* }")
  until grep -q "$list" /proc/locks; do
    kill -0 "$game" 2>/dev/null || fail "the installed game ended before it held the install: $(cat "$tmp/game.log")"
    sleep 0.1
  done
  (umask 077 && player "$@" cmake --install "$build" --prefix "$prefix") >"$tmp/install.log" || {
    cat "$tmp/install.log" >&2
    fail "the install run again failed"
  }
  said=$(player env TAVO_BACKEND=null "$prefix/unlurn" "$prefix/unlurn.inf" 2>&1 </dev/null)
  grep -q "請結束應用程式後執行。" <<<"$said" && grep -q "遊戲（行程 $game，" <<<"$said" ||
    fail "unlurn did not name the game running under a reinstall: $said"
  while IFS= read -r f; do
    [ -e "$f" ] || fail "$f went while the game ran ($said)"
  done <"$tmp/placed.txt"
  kill "$game"
  wait "$game" || true
  game=""

  # Without a display nobody can answer the uninstaller's question: it is
  # said, taken as No, and nothing goes.
  said=$(player "$prefix/unlurn" "$prefix/unlurn.inf" 2>&1 </dev/null)
  grep -q "要刪除天樞記擴充強化版嗎？" <<<"$said" || fail "unlurn did not ask: $said"
  grep -q "answered No" <<<"$said" || fail "unlurn did not take its unanswered question as No: $said"
  while IFS= read -r f; do
    [ -e "$f" ] || fail "$f went though nobody answered yes ($said)"
  done <"$tmp/placed.txt"

  # A script's headless run answers with the first button, yes. Its output is
  # read to the end, which comes when the second stage it started has ended
  # too.
  said=$(player env TAVO_BACKEND=null "$prefix/unlurn" "$prefix/unlurn.inf" 2>&1 </dev/null)
  grep -q "要刪除天樞記擴充強化版嗎？" <<<"$said" || fail "unlurn did not ask: $said"
  [ ! -e "$prefix" ] || fail "the prefix is still there: $(find "$prefix" | head -5) ($said)"
  while IFS= read -r f; do
    [ ! -e "$f" ] && [ ! -L "$f" ] || fail "$f is still there ($said)"
  done <"$tmp/placed.txt"
  [ "$(cat "$(dirname "$prefix")/canary.txt")" = "beside" ] || fail "the canary beside the prefix is gone"
  [ "$(cat "$tmp/home/data/tavo/canary.sav")" = "a saved game" ] || fail "the saved game is gone"
  [ -z "$(ls -A "$tmp/tmpdir")" ] || fail "the second stage left $(ls -A "$tmp/tmpdir")"
}

# A prefix the uninstaller could not read back, or one holding the player's
# own folders, is refused before anything is placed.
mkdir -p "$tmp/home/data/tavo"
for bad in "$tmp/a=b/tavo" "$tmp/a,b/tavo" "$tmp/home"; do
  if player cmake --install "$build" --prefix "$bad" >"$tmp/install.log" 2>&1; then
    fail "the install into $bad was not refused"
  fi
  grep -q "tavo install:" "$tmp/install.log" || fail "the refusal of $bad gives no reason: $(cat "$tmp/install.log")"
  [ ! -e "$bad/tavo" ] || fail "the refused install into $bad placed the game"
done
[ ! -e "$tmp/a=b" ] || fail "the refused install made its prefix"

round "$tmp/my games/tavo" "$tmp/home/data"
# The sample set the first round generated stands in for a player's own.
cp -r "$build/install-stage/data" "$tmp/own-data"
round "$tmp/opt/tavo" "$tmp/opt/tavo/share" TAVO_INSTALL_DESKTOP=prefix TAVO_INSTALL_DATA="$tmp/own-data"
echo "install check: installed, started and uninstalled cleanly"
