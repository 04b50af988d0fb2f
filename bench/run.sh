#!/usr/bin/env bash
# The benchmark suite: builds the product and the yardsticks, writes the
# inputs, times whole processes side by side with hyperfine, measures peak
# memory, runs the per-lane Google Benchmarks and writes bench/RESULTS.md.
#
#   bash bench/run.sh            # everything (about 15-25 minutes on 8 cores)
#   LANES=0 bash bench/run.sh    # skip the per-lane benchmarks
#   RUNS_SMALL=30 RUNS_BIG=3 RUNS_HOSTILE=3 bash bench/run.sh
set -euo pipefail

ROOT=$(cd "$(dirname "$0")/.." && pwd)
BUILD=${BUILD:-$ROOT/build-perf}
DATA=${BENCH_DATA:-$BUILD/bench-data}
OUT=$BUILD/bench-results
RUNS_SMALL=${RUNS_SMALL:-40}
RUNS_BIG=${RUNS_BIG:-3}
RUNS_HOSTILE=${RUNS_HOSTILE:-3}
WARMUP=${WARMUP:-1}
LANES=${LANES:-1}

cmake -S "$ROOT" -B "$BUILD" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$BUILD" -j"$(nproc)" --target corvane-guard bench_floor bench_trivial bench_feed bench_lanes >/dev/null
python3 "$ROOT/bench/gen_inputs.py" "$DATA"
rm -rf "$OUT"
mkdir -p "$OUT"

GUARD=$BUILD/corvane-guard
FLOOR=$BUILD/bench_floor
TRIVIAL=$BUILD/bench_trivial
# Every timed command runs under the same small launcher that opens its
# input, so no shell start-up is measured or subtracted.
FEED=$BUILD/bench_feed
# The credential shapes the sanitize road redacts, for ripgrep.
RG_PATTERN='(?i:sk-|gh[pousr]_|ntn_|aiza|eyj)[^\s,;]{19,}|[0-9]{8,12}:[A-Za-z0-9_-]{20,}|[A-Z_]*(KEY|TOKEN|SECRET|PASSWORD)[A-Z_]*[ \t\r\n\f]*[:=][ \t\r\n\f]*[^\s,;]+'

# hyperfine NAME RUNS FILE -- command-name pairs: each command reads FILE.
timed() {
  local name=$1 runs=$2 file=$3
  shift 3
  local args=()
  while (($#)); do
    args+=(-n "$1" "$FEED $file $2")
    shift 2
  done
  hyperfine -N --style basic -w "$WARMUP" -r "$runs" --export-json "$OUT/$name.json" "${args[@]}" >"$OUT/$name.log" 2>&1 \
    || { cat "$OUT/$name.log"; exit 1; }
}

echo "1 KB text"
timed small "$RUNS_SMALL" "$DATA/realistic-1k.txt" \
  inspect "$GUARD inspect" floor "$FLOOR" \
  sanitize "$GUARD sanitize" detect-credentials "$GUARD detect-credentials" \
  capabilities "$GUARD capabilities" trivial "$TRIVIAL"

for size in 10m 100m; do
  echo "$size realistic text"
  timed "realistic-$size" "$RUNS_BIG" "$DATA/realistic-$size.txt" \
    inspect "$GUARD inspect" floor "$FLOOR" \
    sanitize "$GUARD sanitize" detect-credentials "$GUARD detect-credentials" \
    capabilities "$GUARD capabilities" ripgrep "rg --no-config --passthru -r '[REDACTED]' '$RG_PATTERN'"
done

for file in "$DATA"/hostile-*.txt; do
  piece=$(basename "$file" .txt)
  echo "$piece"
  timed "$piece" "$RUNS_HOSTILE" "$file" \
    inspect "$GUARD inspect" sanitize "$GUARD sanitize" \
    detect-credentials "$GUARD detect-credentials" capabilities "$GUARD capabilities"
done

echo "peak memory"
: >"$OUT/rss.tsv"
for size in 1k 100m; do
  file=$DATA/realistic-$size.txt
  for mode in inspect sanitize detect-credentials; do
    /usr/bin/time -f "$mode	$size	%M" -a -o "$OUT/rss.tsv" "$GUARD" "$mode" <"$file" >/dev/null
  done
  /usr/bin/time -f "floor	$size	%M" -a -o "$OUT/rss.tsv" "$FLOOR" <"$file" >/dev/null
done

if [[ $LANES == 1 ]]; then
  echo "lanes"
  BENCH_DATA=$DATA "$BUILD/bench_lanes" --benchmark_min_time=0.2 \
    --benchmark_out="$OUT/lanes.json" --benchmark_out_format=json >"$OUT/lanes.log" 2>&1
fi

RUNS_SMALL=$RUNS_SMALL RUNS_BIG=$RUNS_BIG RUNS_HOSTILE=$RUNS_HOSTILE WARMUP=$WARMUP \
  python3 "$ROOT/bench/report.py" "$OUT" "$DATA" >"$ROOT/bench/RESULTS.md"
cat "$ROOT/bench/RESULTS.md"
