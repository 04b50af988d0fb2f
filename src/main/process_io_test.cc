#include "main/process_io.h"

#include <cerrno>
#include <string>

#include <fcntl.h>
#include <unistd.h>

#include <gtest/gtest.h>

namespace {

// A descriptor number that is certainly not open.
int closed_descriptor() {
  const int fd = open("/dev/null", O_RDONLY);
  close(fd);
  return fd;
}

TEST(ReadInputText, DescriptorThatIsNotOpenReadsAsEmpty) {
  const InputText input = read_input_text(closed_descriptor());
  EXPECT_TRUE(input.ok);
  EXPECT_EQ(input.text, "");
}

TEST(ReadInputText, SystemErrorCarriesItsNumber) {
  const int fd = open("/", O_RDONLY | O_DIRECTORY);
  ASSERT_GE(fd, 0);
  const InputText input = read_input_text(fd);
  close(fd);
  EXPECT_FALSE(input.ok);
  EXPECT_EQ(input.error, "Is a directory (os error 21)");
}

TEST(ReadInputText, ReadsAPipeToItsEnd) {
  int fds[2];
  ASSERT_EQ(pipe(fds), 0);
  const std::string sent = "caf\xc3\xa9\n";
  ASSERT_EQ(write(fds[1], sent.data(), sent.size()), static_cast<ssize_t>(sent.size()));
  close(fds[1]);
  const InputText input = read_input_text(fds[0]);
  close(fds[0]);
  EXPECT_TRUE(input.ok);
  EXPECT_EQ(input.text, sent);
}

TEST(WriteAll, ReportsTheFailingWritesErrno) {
  const int read_only = open("/dev/null", O_RDONLY);
  const int full = open("/dev/full", O_WRONLY);
  ASSERT_GE(read_only, 0);
  ASSERT_GE(full, 0);
  EXPECT_EQ(write_all(read_only, "x"), EBADF);
  EXPECT_EQ(write_all(full, "x"), ENOSPC);
  EXPECT_EQ(write_all(full, ""), 0);  // nothing to write is no failure
  close(read_only);
  close(full);
  EXPECT_EQ(os_error_description(ENOSPC), "No space left on device (os error 28)");
}

}  // namespace
