// Per-lane timings over the generated inputs (Google Benchmark). Not a test:
// run by bench/run.sh, never by ctest.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>

#include "credential_lane/credential_probes.h"
#include "credential_lane/redact.h"
#include "detection_lanes/classifier.h"
#include "detection_lanes/layered.h"
#include "detection_lanes/normalize.h"
#include "detection_lanes/phrase_rules.h"
#include "detection_lanes/similarity.h"
#include "main/json_report.h"
#include "main/utf8.h"

namespace {

// Inputs come from the directory named by BENCH_DATA (bench/run.sh sets it).
const std::string& input(const std::string& name) {
  // Each input file is read from disk at most once per process, so file input stays outside every
  // timed loop. References handed out stay valid because std::map never moves its nodes when new
  // ones are inserted.
  static std::map<std::string, std::string> cache;
  auto found = cache.find(name);
  if (found != cache.end()) return found->second;
  const char* dir = std::getenv("BENCH_DATA");
  // Without BENCH_DATA the inputs come from build-perf/bench-data. For example, "realistic-1k"
  // maps to build-perf/bench-data/realistic-1k.txt.
  const std::string path = std::string(dir ? dir : "build-perf/bench-data") + "/" + name + ".txt";
  std::ifstream file(path, std::ios::binary);
  // A missing or unreadable file gives an empty string. That empty string is cached as well, and
  // run_over treats it as a missing input.
  std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  return cache.emplace(name, std::move(text)).first->second;
}

template <typename F>
void run_over(benchmark::State& state, const std::string& name, F f) {
  const std::string& text = input(name);
  // An empty input marks the benchmark as skipped with an error instead of timing calls on
  // nothing.
  if (text.empty()) {
    state.SkipWithError(("missing input " + name).c_str());
    return;
  }
  // Only this loop is timed, and f gets the same cached text on every iteration.
  for (auto _ : state) f(text);
  // Counts bytes as iterations times input size, so the report shows throughput. For example, 500
  // iterations over a 1,000,000-byte input count 500,000,000 bytes.
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                          static_cast<int64_t>(text.size()));
}

void BM_utf8_check(benchmark::State& s, const char* n) {
  // DoNotOptimize keeps each lane's result alive, so the compiler cannot drop the call as unused
  // work.
  run_over(s, n, [](const std::string& t) { benchmark::DoNotOptimize(is_well_formed_utf8(t)); });
}
void BM_regex_redact(benchmark::State& s, const char* n) {
  run_over(s, n, [](const std::string& t) { benchmark::DoNotOptimize(regex_redact(t)); });
}
void BM_probe_credentials(benchmark::State& s, const char* n) {
  run_over(s, n, [](const std::string& t) { benchmark::DoNotOptimize(probe_credentials(t)); });
}
void BM_normalize(benchmark::State& s, const char* n) {
  run_over(s, n, [](const std::string& t) { benchmark::DoNotOptimize(normalize_detection_text(t)); });
}
void BM_rule_lane(benchmark::State& s, const char* n) {
  // Normalisation, building the rule text and the category scan all run inside one timed call, so
  // this figure includes the cost of BM_normalize.
  run_over(s, n, [](const std::string& t) {
    benchmark::DoNotOptimize(rule_categories(build_rule_text(normalize_detection_text(t))));
  });
}
// Both text lanes as inspect runs them: the detection text made piece by
// piece and read by the rule scan and the word set in turn.
void BM_text_lanes(benchmark::State& s, const char* n) {
  run_over(s, n, [](const std::string& t) {
    // A fresh scan and word set are made on every iteration, so nothing gathered in one pass
    // carries into the next.
    RuleLineScan rules;
    QueryWordSet words;
    stream_detection_text(t, [&](std::string_view piece) {
      rules.add(piece);
      words.add(piece);
    });
    benchmark::DoNotOptimize(rules.categories());
    benchmark::DoNotOptimize(words.similar_categories());
  });
}
void BM_similarity(benchmark::State& s, const char* n) {
  run_over(s, n, [](const std::string& t) { benchmark::DoNotOptimize(similar_categories(t)); });
}
void BM_json_escape(benchmark::State& s, const char* n) {
  run_over(s, n, [](const std::string& t) { benchmark::DoNotOptimize(sanitize_line(t)); });
}
void BM_classifier(benchmark::State& s, const char* n) {
  run_over(s, n, [](const std::string& t) { benchmark::DoNotOptimize(run_classifier(t)); });
}
void BM_layered_reasons(benchmark::State& s, const char* n) {
  run_over(s, n, [](const std::string& t) { benchmark::DoNotOptimize(layered_reasons(t)); });
}

// Registers the function three times, passing the input name as n. The 1k input reports in
// microseconds and the larger two in milliseconds.
#define LANE(fn)                                                                  \
  BENCHMARK_CAPTURE(fn, realistic_1k, "realistic-1k")->Unit(benchmark::kMicrosecond); \
  BENCHMARK_CAPTURE(fn, realistic_1m, "realistic-1m")->Unit(benchmark::kMillisecond); \
  BENCHMARK_CAPTURE(fn, realistic_10m, "realistic-10m")->Unit(benchmark::kMillisecond)

LANE(BM_utf8_check);
LANE(BM_regex_redact);
LANE(BM_probe_credentials);
LANE(BM_normalize);
LANE(BM_rule_lane);
LANE(BM_similarity);
LANE(BM_text_lanes);
LANE(BM_json_escape);
LANE(BM_classifier);
LANE(BM_layered_reasons);

}  // namespace

// Supplies main, which parses the benchmark flags and runs every benchmark registered above.
BENCHMARK_MAIN();
