// Runs any program as a child process with a time limit: feeds its standard
// input, collects standard output and standard error, and kills it when it
// overstays, so that a hang fails a test instead of stalling the suite.
// Standard input and output can also be set up the ways that make a program
// fail to read or write them.
#ifndef TESTS_CHILD_PROCESS_H_
#define TESTS_CHILD_PROCESS_H_

#include <cstddef>
#include <string>
#include <vector>

// directory: the root directory, which opens but cannot be read.
enum class InputKind { pipe, closed, directory };
// reader_gone: a pipe whose reading end is closed before the child writes.
enum class OutputKind { pipe, closed, full_device, reader_gone };

struct ChildRun {
  std::vector<std::string> argv;  // argv[0] is the program's path
  std::string input;              // fed through the pipe when input is a pipe
  InputKind input_kind = InputKind::pipe;
  OutputKind output_kind = OutputKind::pipe;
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
