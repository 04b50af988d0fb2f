#!/usr/bin/env bash
# Builds the fuzz targets with clang (AddressSanitizer, UndefinedBehaviorSanitizer,
# libFuzzer) and runs every target on its corpus, all at once.
#   bash fuzz/run.sh --ci           each target for 30 seconds (a few minutes in all)
#   bash fuzz/run.sh --seconds N    each target for N seconds
#   bash fuzz/run.sh --build-only
# Options: --build-dir DIR (default build-fuzz), --targets "a b" (default all).
# Exits non-zero when a target finds anything (crash, leak, undefined
# behaviour, broken property, timeout); the input is left in
# fuzz/corpus-work/artifacts/<target>/ and the log in fuzz/corpus-work/logs/.
# New inputs go to fuzz/corpus-work/<target>/ (not committed); the seeds in
# fuzz/corpus/<target>/ are only read.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=30
build_only=0
build_dir=build-fuzz
targets="build_rule_text inspect json_escape normalize_detection_text probe_credentials regex_redact similar_categories"
while [ $# -gt 0 ]; do
  case "$1" in
    --ci) seconds=30 ;;
    --seconds) seconds="$2"; shift ;;
    --build-only) build_only=1 ;;
    --build-dir) build_dir="$2"; shift ;;
    --targets) targets="$2"; shift ;;
    *) echo "unknown option: $1" >&2; exit 64 ;;
  esac
  shift
done

cmake -S fuzz -B "$build_dir" -DCMAKE_CXX_COMPILER=clang++ >/dev/null
cmake --build "$build_dir" -j"$(nproc)" >/dev/null
[ "$build_only" = 1 ] && exit 0

work=fuzz/corpus-work
mkdir -p "$work/logs"
export ASAN_OPTIONS="${ASAN_OPTIONS:-abort_on_error=1:detect_leaks=1:allocator_may_return_null=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"

pids=()
for target in $targets; do
  mkdir -p "$work/$target" "$work/artifacts/$target"
  # The classifier target runs ONNX Runtime once per input: give it room.
  timeout_s=10
  [ "$target" = inspect ] && timeout_s=30
  "$build_dir/${target}_fuzz" "$work/$target" "fuzz/corpus/$target" \
    -max_total_time="$seconds" -timeout="$timeout_s" -rss_limit_mb=4096 -max_len=16384 \
    -print_final_stats=1 -artifact_prefix="$work/artifacts/$target/" \
    >"$work/logs/$target.log" 2>&1 &
  pids+=("$!:$target")
done

failed=0
for entry in "${pids[@]}"; do
  pid=${entry%%:*}
  target=${entry#*:}
  if wait "$pid"; then status=0; else status=$?; fi
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$work/logs/$target.log" | tail -1)
  if [ "$status" -ne 0 ]; then
    failed=1
    echo "FAIL $target (status $status, ${runs:-?} runs): see $work/logs/$target.log" >&2
    grep -E "ERROR|property broken|runtime error|Test unit written" "$work/logs/$target.log" | head -5 >&2 || true
  else
    echo "ok   $target: ${runs:-?} runs in ${seconds}s"
  fi
done
exit "$failed"
