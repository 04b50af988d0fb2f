/*
 * Starts the program with posix_spawn, with descriptors 0, 1 and 2 set up as `run` asks, then
 * serves the child from one poll loop: it writes the input as the pipe takes it and reads standard
 * output and standard error as they arrive. The loop ends when all three of the parent's ends are
 * closed, or on the deadline, when the child is killed. wait4 then reaps the child for its exit
 * status and peak memory. Each end is -1 once closed, which both stops the loop from using it and
 * makes Pipe's destructor skip it.
 */
#include "child_process.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <stdexcept>
#include <string_view>

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

// Reads errno, so it must run straight after the call that failed, before anything else can change
// errno.
void check(bool ok, const char* what) {
  if (!ok) throw std::runtime_error(std::string(what) + ": errno " + std::to_string(errno));
}

// Setting -1 makes a second close a no-op, and poll ignores a negative descriptor, so a closed
// slot can stay in the poll array.
void close_fd(int& fd) {
  if (fd >= 0) close(fd);
  fd = -1;
}

struct Pipe {
  int ends[2] = {-1, -1};
  // O_CLOEXEC keeps the child from inheriting the parent's ends; only the copies dup2'ed onto 0 to
  // 2 reach it. Without it, the child would hold its own input's write end and never see end of
  // input.
  Pipe() { check(pipe2(ends, O_CLOEXEC) == 0, "pipe2"); }
  ~Pipe() {
    close_fd(ends[0]);
    close_fd(ends[1]);
  }
};

}  // namespace

ChildResult run_child(const ChildRun& run) {
  // The child may close its input early; that must not kill the test.
  std::signal(SIGPIPE, SIG_IGN);
  Pipe in, out, err;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  switch (run.input_kind) {
    case InputKind::pipe: posix_spawn_file_actions_adddup2(&actions, in.ends[0], 0); break;
    case InputKind::closed: posix_spawn_file_actions_addclose(&actions, 0); break;
    case InputKind::directory:
      posix_spawn_file_actions_addopen(&actions, 0, "/", O_RDONLY | O_DIRECTORY, 0);
      break;
  }
  switch (run.output_kind) {
    case OutputKind::pipe:
    case OutputKind::reader_gone:
      posix_spawn_file_actions_adddup2(&actions, out.ends[1], 1);
      break;
    case OutputKind::closed: posix_spawn_file_actions_addclose(&actions, 1); break;
    case OutputKind::full_device:
      posix_spawn_file_actions_addopen(&actions, 1, "/dev/full", O_WRONLY, 0);
      break;
  }
  if (run.close_stderr) {
    posix_spawn_file_actions_addclose(&actions, 2);
  } else {
    posix_spawn_file_actions_adddup2(&actions, err.ends[1], 2);
  }
  // posix_spawn takes mutable char pointers, so the arguments are copied and the copies must
  // outlive the call.
  std::vector<std::string> args = run.argv;
  std::vector<char*> argv;
  for (std::string& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);
  pid_t pid = -1;
  const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) throw std::runtime_error("posix_spawn failed for " + run.argv[0]);

  // A child that writes only once its input has ended, which happens only
  // after this, finds no reader left.
  if (run.output_kind == OutputKind::reader_gone) close_fd(out.ends[0]);
  // The parent drops the child's ends, so end of file on output and error comes when the child
  // exits.
  close_fd(in.ends[0]);
  close_fd(out.ends[1]);
  close_fd(err.ends[1]);
  if (run.input_kind != InputKind::pipe) close_fd(in.ends[1]);
  // A non-blocking write keeps a large input from stalling the loop while the child's output pipe
  // fills up, where each side would wait on the other.
  if (in.ends[1] >= 0) fcntl(in.ends[1], F_SETFL, O_NONBLOCK);
  if (run.close_stderr) close_fd(err.ends[0]);

  ChildResult result;
  std::string_view pending = run.input;
  if (pending.empty()) close_fd(in.ends[1]);
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(run.limit_seconds);
  while (in.ends[1] >= 0 || out.ends[0] >= 0 || err.ends[0] >= 0) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) {
      kill(pid, SIGKILL);
      result.killed_for_time = true;
      break;
    }
    pollfd fds[3] = {{in.ends[1], POLLOUT, 0}, {out.ends[0], POLLIN, 0}, {err.ends[0], POLLIN, 0}};
    const int ready = poll(fds, 3, static_cast<int>(left.count()));
    if (ready < 0) {
      check(errno == EINTR, "poll");
      continue;
    }
    // When the reader is gone, write fails with EPIPE, because SIGPIPE is ignored, and the end is
    // closed.
    if (fds[0].revents != 0) {
      const ssize_t n = write(in.ends[1], pending.data(), pending.size());
      if (n > 0) pending.remove_prefix(static_cast<std::size_t>(n));
      if ((n < 0 && errno != EAGAIN && errno != EINTR) || pending.empty()) close_fd(in.ends[1]);
    }
    for (int i = 1; i <= 2; ++i) {
      if (fds[i].revents == 0) continue;
      std::string& into = i == 1 ? result.out : result.err;
      int& fd = i == 1 ? out.ends[0] : err.ends[0];
      std::size_t want = 65536;
      // With read_then_close at 10 and 4 bytes already read, want is 6. At 0, no read happens and
      // the end is closed.
      if (i == 1 && run.read_then_close >= 0) {
        want = static_cast<std::size_t>(run.read_then_close) - into.size();
      }
      char buffer[65536];
      const ssize_t n = want == 0 ? 0 : read(fd, buffer, want < sizeof buffer ? want : sizeof buffer);
      if (n > 0) into.append(buffer, static_cast<std::size_t>(n));
      const bool done = n == 0 || (n < 0 && errno != EINTR && errno != EAGAIN) ||
                        (i == 1 && run.read_then_close >= 0 &&
                         into.size() >= static_cast<std::size_t>(run.read_then_close));
      if (done) close_fd(fd);
    }
  }
  int status = 0;
  rusage usage{};
  while (wait4(pid, &status, 0, &usage) < 0) check(errno == EINTR, "wait4");
  result.max_rss_kb = usage.ru_maxrss;
  result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return result;
}
