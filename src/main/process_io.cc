#include "main/process_io.h"

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "main/utf8.h"

namespace {

constexpr std::size_t READ_CHUNK = 1 << 16;
// A file of known size is read this much at a time, each piece checked as
// UTF-8 while it is still in the cache.
constexpr std::size_t FILE_READ_STEP = 1 << 20;
// The longest character cut short by the end of what has arrived: one byte
// less than the longest character.
constexpr std::size_t LONGEST_CUT = 3;

// How many bytes a regular file has left to read from its current offset;
// 0 when `fd` is not a regular file or tells nothing.
std::size_t regular_file_remaining(int fd) {
  struct stat info;
  if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || info.st_size <= 0) return 0;
  const off_t offset = lseek(fd, 0, SEEK_CUR);
  if (offset < 0 || offset >= info.st_size) return 0;
  return static_cast<std::size_t>(info.st_size - offset);
}

// One read, retried while interrupted.
ssize_t read_some(int fd, char* into, std::size_t size) {
  for (;;) {
    const ssize_t n = read(fd, into, size);
    if (n >= 0 || errno != EINTR) return n;
  }
}

}  // namespace

InputText read_input_text(int fd) {
  InputText input;
  std::string& text = input.text;
  // A regular file tells its size: the text is read straight into one buffer
  // of exactly that size. Anything else grows one chunk at a time, within
  // the capacity while there is any: resize fills what it adds, and filling
  // a doubled capacity at once would touch memory that the text may never
  // need. The string still grows geometrically once it is full.
  std::size_t expected = regular_file_remaining(fd);
  text.resize(expected);
  std::size_t used = 0;
  std::size_t checked = 0;  // text[0, checked) is whole well-formed characters
  bool malformed = false;
  for (;;) {
    ssize_t n;
    if (used == text.size() && expected > 0) {
      // Read to the size the file had: one small read tells whether it has
      // grown since, before the buffer is made any larger.
      char probe[4096];
      n = read_some(fd, probe, sizeof probe);
      expected = 0;
      if (n > 0) {
        text.resize(used + static_cast<std::size_t>(n));
        std::memcpy(text.data() + used, probe, static_cast<std::size_t>(n));
      }
    } else {
      if (used == text.size()) {
        const std::size_t next = used + READ_CHUNK;
        text.resize(used < text.capacity() ? std::min(text.capacity(), next) : next);
      }
      n = read_some(fd, text.data() + used, std::min(text.size() - used, FILE_READ_STEP));
    }
    if (n > 0) {
      used += static_cast<std::size_t>(n);
      // Checked as it arrives; a malformed byte settles it, but the rest is
      // still read, since a failing read is the error that is reported.
      if (!malformed) {
        checked += well_formed_prefix_length(std::string_view(text).substr(checked, used - checked));
        malformed = used - checked > LONGEST_CUT;
      }
      continue;
    }
    if (n == 0) break;
    if (errno == EBADF && used == 0) break;  // no input at all is an empty text
    input.error = os_error_description(errno);
    input.text.clear();
    return input;
  }
  text.resize(used);
  if (checked != used) {
    input.error = "stream did not contain valid UTF-8";
    input.text.clear();
    return input;
  }
  input.ok = true;
  return input;
}

std::string os_error_description(int error_number) {
  std::string description = std::strerror(error_number);
  description += " (os error ";
  description += std::to_string(error_number);
  description += ')';
  return description;
}

int write_all(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = write(fd, bytes.data(), bytes.size());
    if (n > 0) {
      bytes.remove_prefix(static_cast<std::size_t>(n));
      continue;
    }
    if (n < 0 && errno == EINTR) continue;
    // A write that takes nothing would loop for ever; count it as failed.
    return n < 0 ? errno : EIO;
  }
  return 0;
}

void occupy_closed_standard_fds() {
  for (int fd = 0; fd <= 2; ++fd) {
    if (fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
    // The lowest free descriptor is `fd` itself, since lower ones are open.
    const int opened = open("/dev/null", O_RDONLY);
    if (opened < 0) return;
    if (opened != fd) {
      dup2(opened, fd);
      close(opened);
    }
  }
}
