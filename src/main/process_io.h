// The process's own input and output: the whole of standard input read as
// UTF-8, the report line written whole, and the three standard descriptors
// kept occupied.
#ifndef MAIN_PROCESS_IO_H_
#define MAIN_PROCESS_IO_H_

#include <string>
#include <string_view>

struct InputText {
  bool ok = false;
  std::string text;   // the whole input when ok
  std::string error;  // the failure's description when not ok
};

// Reads `fd` to its end, retrying interrupted reads. A descriptor that is not
// open reads as empty. Fails with the system error of a failed read (which
// wins over anything read before it) or with "stream did not contain valid
// UTF-8".
InputText read_input_text(int fd);

// The system's text for `error_number`, then " (os error N)".
std::string os_error_description(int error_number);

// Writes all of `bytes` to `fd`, retrying interrupted and partial writes.
// Returns 0, or the errno of the write that failed.
int write_all(int fd, std::string_view bytes);

// Opens /dev/null read-only on each of descriptors 0, 1 and 2 that is not
// open, so that no file opened later lands there: a closed input then reads
// as empty and a closed output fails to be written.
void occupy_closed_standard_fds();

#endif  // MAIN_PROCESS_IO_H_
