#!/usr/bin/env bash
# Builds the release preset and starts the game windowed ("/MW"). Without a
# data set of your own ($TAVO_DATA, or a folder $XDG_DATA_HOME/tavo/data
# holding M_Msg.gd in any letter case, as the game looks for it), it plays
# on the sample set in build/sample-data, written there on the first run
# and again whenever tavo-tool has been rebuilt since.
# Other arguments are passed to the game (e.g. scripts/run.sh /M800).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
cmake --preset release
cmake --build --preset release -j "$(nproc)"

user_data="${XDG_DATA_HOME:-$HOME/.local/share}/tavo/data"
has_data_set() { # FOLDER: a message file M_Msg.gd in any letter case
  [[ -d "$1" ]] && [[ -n "$(find "$1" -maxdepth 1 -xtype f -iname M_Msg.gd -print -quit)" ]]
}
if [[ -z "${TAVO_DATA:-}" ]] && ! has_data_set "$user_data"; then
  sample="$PWD/build/sample-data"
  # Written anew whenever tavo-tool (which holds the generators) is rebuilt.
  if [[ ! -e "$sample/.complete" || build/release/tools/tavo-tool -nt "$sample/.complete" ]]; then
    echo "Writing the sample data set to $sample"
    rm -rf "$sample"
    build/release/tools/tavo-tool datakit "$sample"
    touch "$sample/.complete"
  fi
  export TAVO_DATA="$sample"
fi
exec build/release/app/tavo /MW "$@"
