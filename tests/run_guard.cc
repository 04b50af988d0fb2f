#include "run_guard.h"

#include <cerrno>
#include <csignal>
#include <cstddef>
#include <stdexcept>
#include <string_view>

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

void check(bool ok, const char* what) {
  if (!ok) throw std::runtime_error(std::string(what) + ": " + std::to_string(errno));
}

struct Pipe {
  int read_end = -1;
  int write_end = -1;
  Pipe() {
    int fds[2];
    check(pipe2(fds, O_CLOEXEC) == 0, "pipe2");
    read_end = fds[0];
    write_end = fds[1];
  }
  ~Pipe() {
    close_read();
    close_write();
  }
  void close_read() {
    if (read_end >= 0) close(read_end);
    read_end = -1;
  }
  void close_write() {
    if (write_end >= 0) close(write_end);
    write_end = -1;
  }
};

// Appends what `fd` has; false once it reached its end.
bool drain(int fd, std::string& into) {
  char buffer[65536];
  const ssize_t n = read(fd, buffer, sizeof buffer);
  if (n > 0) {
    into.append(buffer, static_cast<std::size_t>(n));
    return true;
  }
  return n < 0 && (errno == EINTR || errno == EAGAIN);
}

}  // namespace

GuardResult run_guard(const GuardRun& run) {
  // The child may close its input early; that must not kill the test.
  std::signal(SIGPIPE, SIG_IGN);
  Pipe in, out, err;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  switch (run.input_kind) {
    case InputKind::pipe: posix_spawn_file_actions_adddup2(&actions, in.read_end, 0); break;
    case InputKind::closed: posix_spawn_file_actions_addclose(&actions, 0); break;
    case InputKind::directory:
      posix_spawn_file_actions_addopen(&actions, 0, "/", O_RDONLY | O_DIRECTORY, 0);
      break;
  }
  switch (run.output_kind) {
    case OutputKind::pipe:
    case OutputKind::reader_gone:
      posix_spawn_file_actions_adddup2(&actions, out.write_end, 1);
      break;
    case OutputKind::closed: posix_spawn_file_actions_addclose(&actions, 1); break;
    case OutputKind::full_device:
      posix_spawn_file_actions_addopen(&actions, 1, "/dev/full", O_WRONLY, 0);
      break;
  }
  posix_spawn_file_actions_adddup2(&actions, err.write_end, 2);

  std::vector<std::string> args = run.args;
  args.insert(args.begin(), CORVANE_GUARD_PATH);
  std::vector<char*> argv;
  for (std::string& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);

  pid_t pid = -1;
  const int spawned = posix_spawn(&pid, CORVANE_GUARD_PATH, &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) throw std::runtime_error("posix_spawn failed");
  // The child writes only after its input has ended, and the input ends only
  // after this, so no reader is left when it writes.
  if (run.output_kind == OutputKind::reader_gone) out.close_read();
  in.close_read();
  out.close_write();
  err.close_write();
  if (run.input_kind != InputKind::pipe) in.close_write();
  fcntl(in.write_end, F_SETFL, O_NONBLOCK);

  GuardResult result;
  std::string_view pending = run.input;
  if (pending.empty()) in.close_write();
  bool out_open = out.read_end >= 0;
  bool err_open = true;
  while (out_open || err_open || in.write_end >= 0) {
    pollfd fds[3] = {{in.write_end, POLLOUT, 0}, {out.read_end, POLLIN, 0}, {err.read_end, POLLIN, 0}};
    if (!out_open) fds[1].fd = -1;
    if (!err_open) fds[2].fd = -1;
    if (poll(fds, 3, -1) < 0) {
      check(errno == EINTR, "poll");
      continue;
    }
    if (in.write_end >= 0 && fds[0].revents != 0) {
      const ssize_t n = write(in.write_end, pending.data(), pending.size());
      if (n > 0) pending.remove_prefix(static_cast<std::size_t>(n));
      if ((n < 0 && errno != EAGAIN && errno != EINTR) || pending.empty()) in.close_write();
    }
    if (out_open && fds[1].revents != 0) out_open = drain(out.read_end, result.out);
    if (err_open && fds[2].revents != 0) err_open = drain(err.read_end, result.err);
  }
  int status = 0;
  while (waitpid(pid, &status, 0) < 0) check(errno == EINTR, "waitpid");
  result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return result;
}
