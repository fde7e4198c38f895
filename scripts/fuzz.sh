#!/bin/sh
# scripts/fuzz.sh TARGET SECONDS
#   Builds the fuzz targets (clang, libFuzzer), seeds TARGET's corpus when it
#   is empty and runs TARGET for SECONDS on one core.
# scripts/fuzz.sh --check-seeds [TARGET...]
#   Runs every seed of each target (all by default) once, beside its first
#   two bytes alone, and fails when the seed reaches no edge that those two
#   bytes do not: a seed the target refuses at once fuzzes nothing. The
#   targets are the dev build's (its readers' libraries count edges for this
#   and are built already); TAVO_FUZZ_PRESET=fuzz checks the fuzz build's.
#
# Corpus, seeds, data set and any crash file stay under build/fuzz/, which is
# never committed. The sample data set comes from tavo-tool: $TAVO_TOOL, else
# the dev build's, else the fuzz build's (built on demand); TAVO_FUZZ_DATA
# names a set drawn already.
set -eu

root=$(cd "$(dirname "$0")/.." && pwd)
# Corpora, seeds and the sample data set live here; the targets in the
# chosen preset's build.
build=$root/build/fuzz
targets_all=$(cd "$root/fuzz" && ls *.cpp | sed 's/\.cpp$//' | tr '\n' ' ')

usage() {
  echo "usage: scripts/fuzz.sh TARGET SECONDS | --check-seeds [TARGET...]" >&2
  echo "targets: $targets_all" >&2
  exit 2
}

check=0
if [ "${1:-}" = --check-seeds ]; then
  check=1
  shift
  targets=${*:-$targets_all}
  preset=${TAVO_FUZZ_PRESET:-dev}
else
  [ $# -eq 2 ] || usage
  targets=$1
  seconds=$2
  preset=fuzz
fi
bin=$root/build/$preset
for t in $targets; do
  [ -f "$root/fuzz/$t.cpp" ] || { echo "scripts/fuzz.sh: no target $t in fuzz/" >&2; exit 2; }
done

cd "$root"
mkdir -p "$build"
# Runs started side by side build and make the data set one at a time.
exec 9>"$build/.fuzz-lock"
flock 9
# A dev build configured before it built the fuzz targets is configured again.
if [ ! -f "$bin/build.ninja" ] ||
  { [ "$preset" = dev ] && ! grep -q '^TAVO_FUZZ_CHECK:BOOL=ON$' "$bin/CMakeCache.txt"; }; then
  cmake --preset "$preset" >/dev/null
fi
# Only the targets (and the readers they link), not the whole game.
# shellcheck disable=SC2086
# One build at a time in a build folder (the install check may build beside).
flock "$bin/.build-lock" cmake --build --preset "$preset" --target $(for t in $targets; do printf 'fuzz_%s ' "$t"; done) >/dev/null

tool=${TAVO_TOOL:-}
if [ -z "$tool" ]; then
  if [ -x "$root/build/dev/tools/tavo-tool" ]; then
    tool=$root/build/dev/tools/tavo-tool
  else
    flock "$bin/.build-lock" cmake --build --preset "$preset" --target tavo-tool >/dev/null
    tool=$bin/tools/tavo-tool
  fi
fi
# A sample set the caller has drawn already with the same tool
# (TAVO_FUZZ_DATA, as the test command does) is taken as it is.
kit=${TAVO_FUZZ_DATA:-$build/seed-data}
# Drawn again whenever the tool changed since: new readers bring new seeds.
if [ -z "${TAVO_FUZZ_DATA:-}" ] && { [ ! -f "$kit/.complete" ] || [ "$tool" -nt "$kit/.complete" ]; }; then
  rm -rf "$kit"
  "$tool" datakit "$kit" >/dev/null
  touch "$kit/.complete"
fi
# The graphics target copies its sample image set from here rather than
# drawing it anew in every process.
export TAVO_FUZZ_KIT="$kit"

# The seeds of one target into a folder. One seed file is a prefix of raw
# bytes (printf escapes) and a file.
make_seeds() { # TARGET DIR
  out=$2
  mkdir -p "$out"
  seed() { # NAME PREFIX FILE
    { printf "$2"; cat "$3"; } >"$out/$1"
  }
  case $1 in
    packedfile)
      seed msg '' "$kit/M_Msg.gd"
      seed lines '' "$kit/M_BFile.gd" ;;
    message)
      # Block count - 2, the sizes of all but the last block (16 bits,
      # little-endian), then the blocks of the real message file.
      rm -rf "$build/seed-blocks"
      "$tool" unpack "$kit/M_Msg.gd" "$build/seed-blocks" >/dev/null
      python3 - "$build/seed-blocks" "$out" <<'PY'
import os, struct, sys
src, out = sys.argv[1], sys.argv[2]
blocks = [open(os.path.join(src, n), "rb").read() for n in sorted(os.listdir(src))]
def put(name, chosen):
    head = bytes([len(chosen) - 2]) + b"".join(struct.pack("<H", len(b)) for b in chosen[:-1])
    open(os.path.join(out, name), "wb").write(head + b"".join(chosen))
put("two", blocks[:2])
put("all", blocks[:9])
PY
      ;;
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
      # The first two bytes pick the file (0-215 the palettes, 216 on the
      # image table's rows). A palette that pictures use (69, the buttons'),
      # so that drawing them reads it; the portraits cut to their first eight
      # pictures, so that the seed stays small enough to fuzz whole.
      seed palette '\000\105' "$kit/$(sed -n 's/^ *"\(P_[^"]*\.gd\)",$/\1/p' engine/GraphicManager.cpp | sed -n 70p)"
      seed buttons '\000\330' "$kit/G_Btn01.gd"
      python3 - "$kit/Kaodata.gd" "$build/seed-portraits" <<'PY'
import struct, sys
data = open(sys.argv[1], "rb").read()
count = min(8, struct.unpack_from("<I", data, 0)[0])
entries = [struct.unpack_from("<4I", data, 4 + 16 * i) for i in range(count)]
base = 4 + 16 * struct.unpack_from("<I", data, 0)[0]
end = max(off + size for off, size, _, _ in entries)
out = struct.pack("<I", count) + b"".join(struct.pack("<4I", *e) for e in entries) + data[base:base + end]
open(sys.argv[2], "wb").write(out)
PY
      seed portraits '\000\344' "$build/seed-portraits" ;;
    savefile)
      { printf '\302'; tail -c +79 "$kit/D_Sn001.gd"; } >"$out/scenario" ;;
    save_disk)
      # A real save: a year of the sample world, written as the game writes one.
      [ -f "$build/seed-save.gd" ] ||
        TAVO_HOME="$build/seed-home" TAVO_DATA="$kit" "$tool" sim --years 1 --seed 1 --no-save --save-file "$build/seed-save.gd" >/dev/null
      seed scenario '\001' "$kit/D_Sn001.gd"
      seed fitted '\007' "$kit/D_Sn002.gd"
      seed as-save '\000' "$build/seed-save.gd" ;;
    edited_officers)
      # Three files the editor could have written: nobody edited, a few
      # officers edited (one with another flag bit), and one byte past the end.
      python3 - "$out" <<'PY'
import os, sys
out = sys.argv[1]
plain = bytearray(10400)
for i in range(520):
    plain[20 * i + 7:20 * i + 20] = bytes((40 + i % 60, 50, 60, 70, 75, 8, 7, 3, 4, 5, i % 8, i % 7, i % 4))
edited = bytearray(plain)
for i, flag in ((0, 1), (5, 1), (519, 2)):
    edited[20 * i:20 * i + 7] = bytes((0x05, 0x40, 0, 0x80, 0x03, 0x20, flag))
open(os.path.join(out, "plain"), "wb").write(plain)
open(os.path.join(out, "edited"), "wb").write(edited)
open(os.path.join(out, "long"), "wb").write(edited + b"\x01")
PY
      ;;
    exchange_files)
      seed officers '\000' "$kit/NBData.gd"
      seed biographies '\001' "$kit/NBText.gd"
      seed treasures '\002' "$kit/NIData.gd"
      seed descriptions '\003' "$kit/NIText.gd" ;;
    senjutsu_script)
      seed text '\001' "$kit/D_Camp00.txt"
      seed text-file '\000' "$kit/D_Camp06.txt"
      seed compiled '\000' "$kit/D_Camp05.gd" ;;
    scenario_info)
      seed first '' "$kit/D_Sn001.gd"
      seed extra '' "$kit/D_Sn101.gd" ;;
    message_source)
      for f in "$root"/data/messages/*/*.txt; do
        cp "$f" "$out/$(basename "$(dirname "$f")")-$(basename "$f")"
      done ;;
    wave_reader)
      seed effect '' "$kit/se00.wav"
      seed track '' "$kit/Music/Track02.wav" ;;
    extra_font)
      # The data kit has no extra-character font: a small TrueType font made
      # here, whose glyphs sit at the user-defined code points the game draws.
      python3 - "$out/font" <<'PY'
import struct, sys
def glyph(points):
    xs, ys = [p[0] for p in points], [p[1] for p in points]
    g = struct.pack(">hhhhhH", 1, min(xs), min(ys), max(xs), max(ys), len(points) - 1) + struct.pack(">H", 0)
    g += bytes([0x01] * len(points))
    px = py = 0
    for x, _ in points: g += struct.pack(">h", x - px); px = x
    for _, y in points: g += struct.pack(">h", y - py); py = y
    return g + b"\0" * (len(g) % 2)
glyphs = [b"", glyph([(100, 0), (100, 800), (900, 800), (900, 0)]), glyph([(100, 0), (500, 800), (900, 0)]),
          glyph([(0, -100), (0, 850), (1000, 850), (1000, -100), (500, 400)])]
codes = {0xE000: 1, 0xE001: 2, 0xE0FF: 3, 0xF8FF: 1}
loca, glyf = [], b""
for g in glyphs: loca.append(len(glyf) // 2); glyf += g
loca.append(len(glyf) // 2)
n = len(glyphs)
keys = sorted(codes)
starts, ends, deltas = keys + [0xFFFF], keys + [0xFFFF], [(codes[k] - k) % 65536 for k in keys] + [1]
seg = len(starts)
power = 1 << (seg.bit_length() - 1)
cmap4 = struct.pack(">7H", 4, 0, 0, seg * 2, power * 2, power.bit_length() - 1, seg * 2 - power * 2)
cmap4 += b"".join(struct.pack(">H", e) for e in ends) + b"\0\0"
cmap4 += b"".join(struct.pack(">H", v) for v in starts) + b"".join(struct.pack(">H", d) for d in deltas)
cmap4 += b"\0\0" * seg
cmap4 = cmap4[:2] + struct.pack(">H", len(cmap4)) + cmap4[4:]
cmap = struct.pack(">HHHHI", 0, 1, 3, 1, 12) + cmap4
tables = {
    b"cmap": cmap,
    b"glyf": glyf,
    b"head": struct.pack(">IIIIHHqqhhhhHHhhh", 0x10000, 0x10000, 0, 0x5F0F3CF5, 11, 1024, 0, 0,
                         0, -100, 1000, 850, 0, 8, 2, 0, 0),
    b"hhea": struct.pack(">IhhhHhhhhhh5hH", 0x10000, 880, -144, 0, 1024, 0, 0, 1000, 1, 0, 0, 0, 0, 0, 0, 0, n),
    b"hmtx": b"".join(struct.pack(">Hh", 1024, 0) for _ in range(n)),
    b"loca": b"".join(struct.pack(">H", o) for o in loca),
    b"maxp": struct.pack(">IHHHHHHHHHHHHHH", 0x10000, n, 5, 1, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0),
    b"name": struct.pack(">HHH6H", 0, 1, 18, 3, 1, 0x409, 1, 10, 0) + "Gaiji".encode("utf-16-be"),
    b"post": struct.pack(">IIhhIIIII", 0x30000, 0, -100, 50, 0, 0, 0, 0, 0),
}
tags = sorted(tables)
power = 1 << (len(tags).bit_length() - 1)
out = struct.pack(">IHHHH", 0x10000, len(tags), power * 16, power.bit_length() - 1, len(tags) * 16 - power * 16)
offset = 12 + 16 * len(tags)
body = b""
for t in tags:
    data = tables[t]
    s = sum(struct.unpack(">%dI" % ((len(data) + 3) // 4), data + b"\0" * (-len(data) % 4))) & 0xFFFFFFFF
    out += t + struct.pack(">III", s, offset + len(body), len(data))
    body += data + b"\0" * (-len(data) % 4)
open(sys.argv[1], "wb").write(out + body)
PY
      ;;
    ymap_entry)
      seed archive '\000\000' "$kit/D_YMap.gd"
      "$tool" unpack "$kit/D_YMap.gd" "$build/seed-ymap" >/dev/null
      seed entry '\001' "$build/seed-ymap/0000.bin" ;;
    registry_store)
      printf '[HKEY_CURRENT_USER\\Software\\Lurn\\Tavo\\Data]\n"Rand"=dword:00000001\n"Name"="text"\n"Bits"=hex:01,ff\n@="default"\n' >"$out/store" ;;
  esac
}

# Archives and waves may be larger than a megabyte.
maxlen_of() {
  case $1 in
    packedfile | wave_reader) echo 2097152 ;;
    save_disk) echo 262144 ;;
    *) echo 0 ;;
  esac
}

# Edges covered by the inputs in a folder, run once each. No leak scan at
# the exit: the count is printed before it, and it was a third of each run.
coverage() { # TARGET FOLDER MAXLEN
  ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" \
    "$bin/fuzz/fuzz_$1" -runs=0 -max_len="$3" -rss_limit_mb=4096 "$2" 2>&1 |
    sed -n 's/.*INITED cov: \([0-9]*\).*/\1/p' | tail -1
}

if [ $check = 1 ]; then
  failed=0
  for t in $targets; do
    seeds=$build/seeds/$t
    rm -rf "$seeds"
    make_seeds "$t" "$seeds"
    [ -n "$(ls -A "$seeds")" ] || continue  # a target that needs no seed
    known=' '  # the coverage of each two-byte start met so far: " HEX=N ..."
    for s in "$seeds"/*; do
      name=$(basename "$s")
      one=$build/seed-check/one
      two=$build/seed-check/two
      rm -rf "$one" "$two"
      mkdir -p "$one" "$two"
      head -c 2 "$s" >"$two/trivial"
      # The seed beside its two bytes: what the seed reaches past them (an
      # unoptimised build counts the helpers of a refusal too, so the seed
      # alone may count fewer edges than a refused start and still go on).
      cp "$s" "$two/trivial" "$one/"
      size=$(wc -c <"$s")
      full=$(coverage "$t" "$one" "$size")
      start=$(od -An -tx1 "$two/trivial" | tr -d ' \n')
      trivial=$(echo "$known" | sed -n "s/.* $start=\([0-9]*\) .*/\1/p")
      if [ -z "$trivial" ]; then
        trivial=$(coverage "$t" "$two" 2)
        known="$known$start=$trivial "
      fi
      if [ -n "$full" ] && [ -n "$trivial" ] && [ "$full" -gt "$trivial" ]; then
        echo "$t/$name: $full edges with its first two bytes (they alone: $trivial)"
      else
        echo "$t/$name: ${full:-no} edges with its first two bytes, none past them alone (${trivial:-no})" >&2
        failed=1
      fi
    done
  done
  exit $failed
fi

target=$targets
corpus=$build/corpus/$target
crashes=$build/crashes/$target
mkdir -p "$corpus" "$crashes"
[ -n "$(ls -A "$corpus")" ] || make_seeds "$target" "$corpus"
flock -u 9
maxlen=$(maxlen_of "$target")
[ "$maxlen" = 0 ] && maxlen= || maxlen=-max_len=$maxlen

exec "$bin/fuzz/fuzz_$target" -max_total_time="$seconds" -rss_limit_mb=4096 -timeout=30 -print_final_stats=1 \
  -artifact_prefix="$crashes/" $maxlen "$corpus"
