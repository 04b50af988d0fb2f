#include "main/process_io.h"

#include <cerrno>
#include <cstdio>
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

TEST(ReadInputText, ReadsARegularFileFromItsOffset) {
  // Sizes around the small read that follows a file read to its size.
  for (const std::size_t size : {std::size_t{1}, std::size_t{4095}, std::size_t{4097},
                                 std::size_t{200000}}) {
    FILE* file = std::tmpfile();
    ASSERT_NE(file, nullptr);
    const int fd = fileno(file);
    std::string sent(size, 'a');
    for (std::size_t i = 0; i < size; i += 97) sent[i] = '\n';
    ASSERT_EQ(write(fd, sent.data(), sent.size()), static_cast<ssize_t>(sent.size()));
    ASSERT_EQ(lseek(fd, 0, SEEK_SET), 0);
    InputText input = read_input_text(fd);
    EXPECT_TRUE(input.ok);
    EXPECT_EQ(input.text, sent);
    // Standard input may be a file whose start was already read by another.
    ASSERT_EQ(lseek(fd, static_cast<off_t>(size / 2), SEEK_SET), static_cast<off_t>(size / 2));
    input = read_input_text(fd);
    EXPECT_TRUE(input.ok);
    EXPECT_EQ(input.text, sent.substr(size / 2));
    std::fclose(file);
  }
}

TEST(ReadInputText, ChecksAFileAcrossItsReadSteps) {
  // A file is read and checked a megabyte at a time: a character split by a
  // step is whole once the next step arrives, and a bad byte after the first
  // step still fails the whole text.
  const std::size_t step = std::size_t{1} << 20;
  for (const std::size_t split : {step - 1, step - 2, step - 3}) {
    std::string sent(step + 100, 'a');
    sent.replace(split, 4, "\xf0\x9f\x98\x80");
    for (const bool bad : {false, true}) {
      if (bad) sent[step + 50] = '\xff';
      FILE* file = std::tmpfile();
      ASSERT_NE(file, nullptr);
      const int fd = fileno(file);
      ASSERT_EQ(write(fd, sent.data(), sent.size()), static_cast<ssize_t>(sent.size()));
      ASSERT_EQ(lseek(fd, 0, SEEK_SET), 0);
      const InputText input = read_input_text(fd);
      std::fclose(file);
      EXPECT_EQ(input.ok, !bad) << split;
      if (bad) {
        EXPECT_EQ(input.error, "stream did not contain valid UTF-8");
      } else {
        EXPECT_EQ(input.text, sent);
      }
    }
  }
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
