#!/usr/bin/env bash
# Builds the release preset and starts the game windowed ("/MW") on the
# sample data set. Without a data set of your own ($TAVO_DATA, or
# $XDG_DATA_HOME/tavo/data), the sample set is written once into
# build/sample-data beside the build and used from there.
# Other arguments are passed to the game (e.g. scripts/run.sh /M800).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
cmake --preset release
cmake --build --preset release -j "$(nproc)"

user_data="${XDG_DATA_HOME:-$HOME/.local/share}/tavo/data"
if [[ -z "${TAVO_DATA:-}" && ! -e "$user_data/M_Msg.gd" ]]; then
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
