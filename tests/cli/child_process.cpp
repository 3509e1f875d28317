#include "child_process.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <stdexcept>

extern char** environ;

namespace destimer::cli::test {
namespace {

// A file that lives as long as the object; the child reads or writes it through a duplicate.
class TemporaryFile {
 public:
  TemporaryFile() {
    path_ = ::testing::TempDir() + "destimer-calc-XXXXXX";
    fd_ = ::mkstemp(path_.data());
    if (fd_ < 0) throw std::runtime_error("cannot create a temporary file");
  }
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;
  ~TemporaryFile() {
    ::close(fd_);
    ::unlink(path_.c_str());
  }

  int fd() const { return fd_; }

  void Write(std::string_view text) {
    while (!text.empty()) {
      const ssize_t written = ::write(fd_, text.data(), text.size());
      if (written < 0 && errno == EINTR) continue;
      if (written <= 0) throw std::runtime_error("cannot write a temporary file");
      text.remove_prefix(static_cast<std::size_t>(written));
    }
    ::lseek(fd_, 0, SEEK_SET);
  }

  std::string ReadAll() {
    std::string text;
    ::lseek(fd_, 0, SEEK_SET);
    char chunk[4096];
    ssize_t got = 0;
    while ((got = ::read(fd_, chunk, sizeof chunk)) > 0 || (got < 0 && errno == EINTR)) {
      if (got > 0) text.append(chunk, static_cast<std::size_t>(got));
    }
    return text;
  }

 private:
  std::string path_;
  int fd_ = -1;
};

}  // namespace

ProgramRun RunCalc(const std::vector<std::string>& arguments, std::string_view input) {
  TemporaryFile in;
  TemporaryFile out;
  TemporaryFile err;
  in.Write(input);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, in.fd(), STDIN_FILENO);
  posix_spawn_file_actions_adddup2(&actions, out.fd(), STDOUT_FILENO);
  posix_spawn_file_actions_adddup2(&actions, err.fd(), STDERR_FILENO);
  for (int fd : {in.fd(), out.fd(), err.fd()}) posix_spawn_file_actions_addclose(&actions, fd);

  std::string program = DESTIMER_CALC_PROGRAM;
  std::vector<char*> argv{program.data()};
  std::vector<std::string> copies(arguments);
  for (std::string& argument : copies) argv.push_back(argument.data());
  argv.push_back(nullptr);

  pid_t pid = 0;
  const int spawned = ::posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) throw std::runtime_error("cannot start " + program);

  int waitStatus = 0;
  while (::waitpid(pid, &waitStatus, 0) < 0) {
    if (errno != EINTR) throw std::runtime_error("cannot wait for " + program);
  }
  ProgramRun run;
  if (WIFEXITED(waitStatus)) run.status = WEXITSTATUS(waitStatus);
  if (WIFSIGNALED(waitStatus)) run.status = 128 + WTERMSIG(waitStatus);
  run.out = out.ReadAll();
  run.err = err.ReadAll();
  return run;
}

}  // namespace destimer::cli::test
