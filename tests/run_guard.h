// Runs the built corvane-guard executable as a child process through
// run_child: feeds its standard input, collects standard output and standard
// error, and waits for its exit status, within run_child's time limit.
#ifndef TESTS_RUN_GUARD_H_
#define TESTS_RUN_GUARD_H_

#include <string>
#include <vector>

#include "child_process.h"

struct GuardRun {
  std::vector<std::string> args;  // after the program's name
  std::string input;              // fed through the pipe when input is a pipe
  InputKind input_kind = InputKind::pipe;
  OutputKind output_kind = OutputKind::pipe;
};

// out, err and status as the child left them; killed_for_time when it hung.
using GuardResult = ChildResult;

GuardResult run_guard(const GuardRun& run);

#endif  // TESTS_RUN_GUARD_H_
