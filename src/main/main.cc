// corvane-guard: reads one text from standard input, runs the mode named by
// the first argument and writes one JSON line.
#include <csignal>
#include <string>
#include <string_view>

#include <unistd.h>

#include "main/large_blocks.h"
#include "main/process_io.h"
#include "main/roads.h"

int main(int argc, char** argv) {
  occupy_closed_standard_fds();
  // A closed pipe then shows as a failed write instead of killing the process
  // with a status that callers might not check.
  std::signal(SIGPIPE, SIG_IGN);

  // The input is read to its end before the mode is even looked at.
  const InputText input = [] {
    const LargeBlockScope own_buffers;
    return read_input_text(STDIN_FILENO);
  }();
  if (!input.ok) {
    (void)write_all(STDERR_FILENO, "failed to read stdin: " + input.error + "\n");
    return 2;
  }

  const std::string_view mode = argc > 1 ? std::string_view(argv[1]) : std::string_view("inspect");
  const std::string line = report_line(road_for_mode(mode), input.text);
  if (const int error = write_all(STDOUT_FILENO, line); error != 0) {
    (void)write_all(STDERR_FILENO, "failed to write stdout: " + os_error_description(error) + "\n");
    return 1;
  }
  return 0;
}
