// Runs the built corvane-guard executable as a child process: feeds its
// standard input, collects standard output and standard error, and waits for
// its exit status.
#ifndef TESTS_RUN_GUARD_H_
#define TESTS_RUN_GUARD_H_

#include <string>
#include <vector>

enum class InputKind { pipe, closed, directory };
// reader_gone: a pipe whose reading end is closed before the child writes.
enum class OutputKind { pipe, closed, full_device, reader_gone };

struct GuardRun {
  std::vector<std::string> args;  // after the program's name
  std::string input;              // fed through the pipe when input is a pipe
  InputKind input_kind = InputKind::pipe;
  OutputKind output_kind = OutputKind::pipe;
};

struct GuardResult {
  std::string out;
  std::string err;
  int status = -1;  // exit status, or -1 when the child did not exit normally
};

GuardResult run_guard(const GuardRun& run);

#endif  // TESTS_RUN_GUARD_H_
