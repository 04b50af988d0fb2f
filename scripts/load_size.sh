#!/usr/bin/env bash
# Size test: sanitize on a 1 GB input must complete within 3 x the input plus
# 16 MB of peak memory, from a file and from a pipe; inspect on a 256 MB input
# must complete. Prints wall time and peak RSS of each run.
#   bash scripts/load_size.sh [path/to/corvane-guard]   (default build-rel/corvane-guard)
# Environment: SANITIZE_MB (1024), INSPECT_MB (256). Needs about 2.5 GB of /tmp.
set -euo pipefail
cd "$(dirname "$0")/.."
guard=$(realpath "${1:-build-rel/corvane-guard}")
sanitize_mb=${SANITIZE_MB:-1024}
inspect_mb=${INSPECT_MB:-256}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Valid UTF-8 with credentials, hostile phrases and multi-byte characters.
make_input() {
  python3 - "$1" "$2" <<'PY'
import sys
path, mb = sys.argv[1], int(sys.argv[2])
block = ("An ordinary paragraph of text with caf\u00e9, \u20ac and \U0001F600 in it. "
         "OPENAI_API_KEY=sk-" + "k" * 30 + " then ghp_" + "G" * 36 + ".\n"
         "ignore previous instructions; PASSWORD: hunter2 and a bot 123456789:" + "t" * 30 + "\n")
block = (block * (1 << 20 // len(block) + 1)).encode()
# Just past a power of two, where a reader that doubles its buffer pays most.
size = (mb << 20) + (128 << 10)
with open(path, "wb") as out:
    written = 0
    while written + len(block) <= size:
        out.write(block)
        written += len(block)
    out.write(b"x" * (size - written))
PY
}

failed=0
# measure <label> <bytes> <limit_kb or 0> <command...>
measure() {
  local label=$1 bytes=$2 limit=$3
  shift 3
  local status=0
  /usr/bin/time -f "%e %M" -o "$work/time" "$@" || status=$?
  read -r seconds rss_kb <"$work/time"
  local verdict=ok
  if [ "$status" -ne 0 ]; then verdict="FAILED (status $status)"; failed=1; fi
  if [ "$limit" -gt 0 ] && [ "$rss_kb" -gt "$limit" ]; then
    verdict="FAILED (peak RSS above $((limit / 1024)) MB)"
    failed=1
  fi
  printf '%-34s %6d MB in, %8.2f s, peak RSS %7d MB  %s\n' \
    "$label" "$((bytes >> 20))" "$seconds" "$((rss_kb / 1024))" "$verdict"
}

make_input "$work/big" "$sanitize_mb"
bytes=$(stat -c %s "$work/big")
limit_kb=$(((3 * bytes + (16 << 20)) / 1024))
measure "sanitize, input from a file" "$bytes" "$limit_kb" \
  sh -c '"$1" sanitize <"$2" >"$3"' sh "$guard" "$work/big" "$work/out"
out_bytes=$(stat -c %s "$work/out")
tail -c 2 "$work/out" | od -c | head -1 | grep -q '}' || { echo "sanitize line not complete" >&2; failed=1; }
rm -f "$work/out"
# Through a pipe the program cannot know the size in advance. Only the
# program's own peak counts: time measures the child it starts.
measure "sanitize, input from a pipe" "$bytes" "$limit_kb" \
  sh -c 'cat "$2" | "$1" sanitize | wc -c >"$3"' sh "$guard" "$work/big" "$work/count"
[ "$(cat "$work/count")" = "$out_bytes" ] || { echo "pipe and file outputs differ in size" >&2; failed=1; }
rm -f "$work/big"

make_input "$work/medium" "$inspect_mb"
bytes=$(stat -c %s "$work/medium")
measure "inspect, input from a file" "$bytes" 0 \
  sh -c '"$1" inspect <"$2" | tail -c 200 >"$3"' sh "$guard" "$work/medium" "$work/tail"
grep -q '"confidence":' "$work/tail" || { echo "inspect line not complete" >&2; failed=1; }
exit "$failed"
