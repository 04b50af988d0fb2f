// feed FILE PROGRAM [ARGS...]: runs PROGRAM with FILE as its standard input,
// so hyperfine can time a command that reads a file without a shell around it.
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fputs("usage: feed FILE PROGRAM [ARGS...]\n", stderr);
    return 64;
  }
  const int fd = open(argv[1], O_RDONLY);
  if (fd < 0 || dup2(fd, STDIN_FILENO) < 0) {
    std::perror(argv[1]);
    return 66;
  }
  if (fd != STDIN_FILENO) close(fd);
  execvp(argv[2], argv + 2);
  std::perror(argv[2]);
  return 127;
}
