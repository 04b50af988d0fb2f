// Runs any program as a child process with a time limit: feeds its standard
// input, collects standard output and standard error, and kills it when it
// overstays, so that a hang fails a test instead of stalling the suite.
#ifndef TESTS_CHILD_PROCESS_H_
#define TESTS_CHILD_PROCESS_H_

#include <cstddef>
#include <string>
#include <vector>

struct ChildRun {
  std::vector<std::string> argv;  // argv[0] is the program's path
  std::string input;
  bool close_stdin = false;  // start the child with descriptor 0 closed
  bool close_stderr = false;
  // Read this many bytes of standard output, then close the reading end.
  // Negative: read everything.
  long long read_then_close = -1;
  int limit_seconds = 120;  // a guard against hangs, not a speed target
};

struct ChildResult {
  std::string out;
  std::string err;
  int status = -1;  // exit status, or -1 when the child did not exit normally
  bool killed_for_time = false;
  long max_rss_kb = 0;  // the child's peak resident memory
};

ChildResult run_child(const ChildRun& run);

#endif  // TESTS_CHILD_PROCESS_H_
