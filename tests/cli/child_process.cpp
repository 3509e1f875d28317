/*
 * Runs the calculator program as a child process through posix_spawn, with its standard input,
 * output and error redirected to temporary files or pipes, then waits for it and gathers what it
 * wrote into ProgramRun or OpenPipeRun. RunCalc and RunCalcOnFiles write any input to a file
 * first, rewind it, start the child, wait, and only then read the captured files back.
 * RunBatchThroughOpenPipe holds a line-by-line conversation over two pipes instead. Every path
 * reports the exit code, or 128 plus the signal number when a signal ended the child.
 */
#include "child_process.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <initializer_list>
#include <stdexcept>

// Passed to posix_spawn so the child gets this test program's environment.
extern char** environ;

namespace destimer::cli::test {
namespace {

// A file that lives as long as the object; the child reads or writes it through a duplicate.
class TemporaryFile {
 public:
  TemporaryFile() {
    // mkstemp needs the trailing six X characters and overwrites them with a unique name inside
    // path_'s own buffer.
    path_ = ::testing::TempDir() + "destimer-calc-XXXXXX";
    fd_ = ::mkstemp(path_.data());
    // A throwing constructor runs no destructor, so nothing is closed or unlinked here.
    if (fd_ < 0) throw std::runtime_error("cannot create a temporary file");
  }
  // Copies would close and unlink the same file twice.
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;
  ~TemporaryFile() {
    ::close(fd_);
    ::unlink(path_.c_str());
  }

  int fd() const { return fd_; }

  // The loop covers short writes; EINTR is retried, and a zero-byte write throws so the loop
  // cannot spin forever.
  void Write(std::string_view text) {
    while (!text.empty()) {
      const ssize_t written = ::write(fd_, text.data(), text.size());
      if (written < 0 && errno == EINTR) continue;
      if (written <= 0) throw std::runtime_error("cannot write a temporary file");
      text.remove_prefix(static_cast<std::size_t>(written));
    }
    ::lseek(fd_, 0, SEEK_SET);
  }

  // The child's duplicate shares this descriptor's file offset, so its writes leave the offset at
  // the end; hence the rewind below.
  std::string ReadAll() {
    std::string text;
    ::lseek(fd_, 0, SEEK_SET);
    char chunk[4096];
    ssize_t got = 0;
    // The loop ends on end of file, or on an error other than EINTR, returning what was read so
    // far.
    while ((got = ::read(fd_, chunk, sizeof chunk)) > 0 || (got < 0 && errno == EINTR)) {
      if (got > 0) text.append(chunk, static_cast<std::size_t>(got));
    }
    return text;
  }

 private:
  std::string path_;
  // Stays -1 only when mkstemp failed, and then the constructor has already thrown.
  int fd_ = -1;
};

}  // namespace

// The input is written and rewound before the spawn, and the output files are read only after
// waitpid, so they hold everything the child wrote. Empty input gives the child end of file at
// once.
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
  // After the dup2 steps the child closes the originals, leaving only descriptors 0, 1 and 2 on
  // these files.
  for (int fd : {in.fd(), out.fd(), err.fd()}) posix_spawn_file_actions_addclose(&actions, fd);

  std::string program = DESTIMER_CALC_PROGRAM;
  // posix_spawn takes non-const char*, so argv points into mutable copies that live until the
  // spawn. argv[0] is the program path, and the array ends with nullptr.
  std::vector<char*> argv{program.data()};
  std::vector<std::string> copies(arguments);
  for (std::string& argument : copies) argv.push_back(argument.data());
  argv.push_back(nullptr);

  pid_t pid = 0;
  const int spawned = ::posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
  // Destroyed on success and on failure alike, before the possible throw.
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) throw std::runtime_error("cannot start " + program);

  int waitStatus = 0;
  while (::waitpid(pid, &waitStatus, 0) < 0) {
    if (errno != EINTR) throw std::runtime_error("cannot wait for " + program);
  }
  ProgramRun run;
  // Examples: exit(1) gives 1, and a child killed by SIGKILL (9) gives 137.
  if (WIFEXITED(waitStatus)) run.status = WEXITSTATUS(waitStatus);
  if (WIFSIGNALED(waitStatus)) run.status = 128 + WTERMSIG(waitStatus);
  run.out = out.ReadAll();
  run.err = err.ReadAll();
  return run;
}

#ifndef _WIN32
namespace {

// Starts destimer-calc with its three standard descriptors taken from these; the child closes the
// descriptors in `alsoClose` once it has its own.
pid_t Spawn(const std::vector<std::string>& arguments, int in, int out, int err,
            std::initializer_list<int> alsoClose = {}) {
  // Only the descriptors listed in alsoClose are closed in the child; the caller decides which
  // ones.
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, in, STDIN_FILENO);
  posix_spawn_file_actions_adddup2(&actions, out, STDOUT_FILENO);
  posix_spawn_file_actions_adddup2(&actions, err, STDERR_FILENO);
  for (int fd : alsoClose) posix_spawn_file_actions_addclose(&actions, fd);
  std::string program = DESTIMER_CALC_PROGRAM;
  std::vector<char*> argv{program.data()};
  std::vector<std::string> copies(arguments);
  for (std::string& argument : copies) argv.push_back(argument.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  const int spawned = ::posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) throw std::runtime_error("cannot start " + program);
  return pid;
}

int WaitForExit(pid_t pid) {
  int waitStatus = 0;
  while (::waitpid(pid, &waitStatus, 0) < 0) {
    if (errno != EINTR) throw std::runtime_error("cannot wait for destimer-calc");
  }
  // This uses the same encoding as RunCalc, so both kinds of run compare alike.
  return WIFSIGNALED(waitStatus) ? 128 + WTERMSIG(waitStatus) : WEXITSTATUS(waitStatus);
}

}  // namespace

ProgramRun RunCalcOnFiles(const std::vector<std::string>& arguments, const char* inputPath,
                          const char* outputPath) {
  TemporaryFile empty;
  TemporaryFile out;
  TemporaryFile err;
  // A null inputPath uses an empty temporary file, so the child reads end of file at once.
  const int in = inputPath ? ::open(inputPath, O_RDONLY) : empty.fd();
  const int target = outputPath ? ::open(outputPath, O_WRONLY) : out.fd();
  if (in < 0 || target < 0) throw std::runtime_error("cannot open the files for destimer-calc");
  // All three passed descriptors are closed in the child once duplicated.
  const pid_t pid = Spawn(arguments, in, target, err.fd(), {in, target, err.fd()});
  // The parent closes only what it opened itself; the temporary files close in their destructors.
  if (inputPath) ::close(in);
  if (outputPath) ::close(target);
  ProgramRun run;
  run.status = WaitForExit(pid);
  run.out = out.ReadAll();
  run.err = err.ReadAll();
  return run;
}

OpenPipeRun RunBatchThroughOpenPipe(const std::vector<std::string>& lines,
                                    const std::vector<std::string>& options) {
  int input[2];
  int output[2];
  // The input pipe carries parent to child standard input; the output pipe carries child standard
  // output back to the parent.
  if (::pipe(input) != 0 || ::pipe(output) != 0) throw std::runtime_error("cannot make a pipe");
  TemporaryFile err;
  std::vector<std::string> arguments = options;
  arguments.emplace_back("batch");
  // The child closes all four pipe ends. Otherwise its own copy of input[1] would keep its
  // standard input from ever reaching end of file.
  const pid_t pid =
      Spawn(arguments, input[0], output[1], err.fd(), {input[0], input[1], output[0], output[1]});
  ::close(input[0]);
  ::close(output[1]);
  // A child that died early must fail the test, not end the test program by SIGPIPE.
  const auto previous = std::signal(SIGPIPE, SIG_IGN);

  OpenPipeRun run;
  std::string received;
  for (const std::string& line : lines) {
    const std::string text = line + '\n';
    // A short or failed write (EPIPE, now that SIGPIPE is ignored) stops sending.
    if (::write(input[1], text.data(), text.size()) != static_cast<ssize_t>(text.size())) break;
    // Reads until at least one whole line is buffered. Bytes past the newline stay in received for
    // the next line.
    while (received.find('\n') == std::string::npos) {
      pollfd ready{output[0], POLLIN, 0};
      if (::poll(&ready, 1, 10'000) <= 0) break;  // nothing came while the input stayed open
      char chunk[256];
      const ssize_t got = ::read(output[0], chunk, sizeof chunk);
      if (got <= 0) break;
      received.append(chunk, static_cast<std::size_t>(got));
    }
    const std::size_t end = received.find('\n');
    // With no line, answers keeps only the lines that did come.
    if (end == std::string::npos) break;
    run.answers.push_back(received.substr(0, end));
    received.erase(0, end + 1);
  }
  ::close(input[1]);
  char chunk[256];
  // Drains the remaining output, discarding it, so the child cannot block on a full pipe before it
  // exits.
  while (::read(output[0], chunk, sizeof chunk) > 0) {
  }
  ::close(output[0]);
  // The previous SIGPIPE disposition is restored before waiting.
  std::signal(SIGPIPE, previous);
  run.status = WaitForExit(pid);
  return run;
}
#endif

}  // namespace destimer::cli::test
