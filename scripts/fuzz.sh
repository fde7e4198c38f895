#!/bin/sh
# scripts/fuzz.sh TARGET SECONDS
# Builds the fuzz preset (clang, libFuzzer), seeds TARGET's corpus from a
# fresh sample data set when the corpus is empty, and runs TARGET for SECONDS
# on one core. Corpus, data set and any crash file stay under build/fuzz/,
# which is never committed.
set -eu

if [ $# -ne 2 ]; then
  echo "usage: scripts/fuzz.sh TARGET SECONDS" >&2
  echo "targets: $(cd "$(dirname "$0")/../fuzz" && ls *.cpp | sed 's/\.cpp$//' | tr '\n' ' ')" >&2
  exit 2
fi
target=$1
seconds=$2
root=$(cd "$(dirname "$0")/.." && pwd)
build=$root/build/fuzz
if [ ! -f "$root/fuzz/$target.cpp" ]; then
  echo "scripts/fuzz.sh: no target $target in fuzz/" >&2
  exit 2
fi

cd "$root"
[ -f "$build/build.ninja" ] || cmake --preset fuzz >/dev/null
cmake --build --preset fuzz --target "fuzz_$target" tavo-tool >/dev/null

corpus=$build/corpus/$target
crashes=$build/crashes/$target
kit=$build/seed-data
mkdir -p "$corpus" "$crashes"

# One seed file: a prefix of raw bytes (printf escapes) and a file.
seed() { # NAME PREFIX FILE
  { printf "$2"; cat "$3"; } >"$corpus/$1"
}

[ -f "$kit/M_Msg.gd" ] || "$build/tools/tavo-tool" datakit "$kit" >/dev/null
if [ -z "$(ls -A "$corpus")" ]; then
  case $target in
    packedfile)
      seed msg '' "$kit/M_Msg.gd"
      seed lines '' "$kit/M_BFile.gd" ;;
    message)
      "$build/tools/tavo-tool" unpack "$kit/M_Msg.gd" "$build/seed-blocks" >/dev/null
      { printf '\000'; cat "$build/seed-blocks/0000.bin" "$build/seed-blocks/0001.bin"; } >"$corpus/two"
      { printf '\004'; cat "$build/seed-blocks"/*.bin; } >"$corpus/all" ;;
    image_files)
      seed palette '\000' "$kit/P_M1Def.gd"
      seed image '\001' "$kit/G_Btn01.gd"
      # Small BMP pictures (8 and 24 bits) for the plain, buffered and map readers.
      python3 - "$build/seed-bmp" <<'PY'
import os, struct, sys
os.makedirs(sys.argv[1], exist_ok=True)
def bmp(bits, w, h):
    stride = (w * bits // 8 + 3) & ~3
    colours = 256 if bits == 8 else 0
    offset = 54 + 4 * colours
    pixels = bytes((x * 7 + y * 13) & 0xFF for y in range(h) for x in range(stride))
    table = b"".join(bytes((i, 255 - i, i // 2, 0)) for i in range(colours))
    head = struct.pack("<2sIHHI", b"BM", offset + len(pixels), 0, 0, offset)
    info = struct.pack("<IiiHHIIiiII", 40, w, h, 1, bits, 0, len(pixels), 0, 0, colours, 0)
    return head + info + table + pixels
for name, data in (("bmp8", bmp(8, 48, 40)), ("bmp24", bmp(24, 48, 40))):
    open(os.path.join(sys.argv[1], name), "wb").write(data)
PY
      for kind in 2 3 4; do
        seed "bmp8-$kind" "\00$kind" "$build/seed-bmp/bmp8"
        seed "bmp24-$kind" "\00$kind" "$build/seed-bmp/bmp24"
      done ;;
    graphic_manager)
      seed palette '\000\000' "$kit/P_M1Def.gd"
      seed buttons '\000\330' "$kit/G_Btn01.gd"
      seed portraits '\000\344' "$kit/Kaodata.gd" ;;
    savefile)
      { printf '\302'; tail -c +79 "$kit/D_Sn001.gd"; } >"$corpus/scenario" ;;
    save_disk)
      seed scenario '\001' "$kit/D_Sn001.gd"
      seed fitted '\007' "$kit/D_Sn002.gd"
      seed as-save '\004' "$kit/D_Sn003.gd" ;;
    exchange_files)
      seed officers '\000' "$kit/NBData.gd"
      seed biographies '\001' "$kit/NBText.gd"
      seed treasures '\002' "$kit/NIData.gd"
      seed descriptions '\003' "$kit/NIText.gd" ;;
    scenario_info)
      seed first '' "$kit/D_Sn001.gd"
      seed extra '' "$kit/D_Sn101.gd" ;;
    message_source)
      for f in "$root"/data/messages/*/*.txt; do
        cp "$f" "$corpus/$(basename "$(dirname "$f")")-$(basename "$f")"
      done ;;
    wave_reader)
      seed effect '' "$kit/se00.wav"
      seed track '' "$kit/Music/Track02.wav" ;;
    extra_font)
      # The data kit has no extra-character font: any small TrueType file
      # of the system starts the corpus.
      font=$(find /usr/share/fonts -name '*.ttf' -size -400k 2>/dev/null | head -1)
      [ -n "$font" ] && seed font '' "$font" ;;
    registry_store)
      printf '[HKEY_CURRENT_USER\\Software\\Lurn\\Tavo\\Data]\n"Rand"=dword:00000001\n"Name"="text"\n"Bits"=hex:01,ff\n@="default"\n' >"$corpus/store" ;;
  esac
fi

# Archives and waves may be larger than a megabyte.
case $target in
  packedfile | wave_reader) maxlen=-max_len=2097152 ;;
  *) maxlen= ;;
esac

exec "$build/fuzz/fuzz_$target" -max_total_time="$seconds" -rss_limit_mb=4096 -timeout=30 -print_final_stats=1 \
  -artifact_prefix="$crashes/" $maxlen "$corpus"
