/*
 * Turns a GuardRun into a ChildRun for the built program, copying its input and stream kinds, then
 * runs it.
 */
#include "run_guard.h"

GuardResult run_guard(const GuardRun& run) {
  ChildRun child;
  // The program's path goes first, as argv[0], ahead of the caller's arguments.
  child.argv = {CORVANE_GUARD_PATH};
  child.argv.insert(child.argv.end(), run.args.begin(), run.args.end());
  child.input = run.input;
  child.input_kind = run.input_kind;
  child.output_kind = run.output_kind;
  return run_child(child);
}
