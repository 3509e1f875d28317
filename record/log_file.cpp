#include "record/log_file.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <optional>

#include "record/log_line.h"

#ifdef _WIN32
#include <windows.h>

#include "calc/text.h"
#else
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace destimer::record {
namespace {

constexpr std::string_view NotALog = "the file does not end with a line of the log";

// The hash that ends a file of `size` bytes whose last LineTail bytes (or all, when fewer) are
// `tail`: FirstPrev for an empty file, nothing when the file does not end as a line of the log.
std::optional<std::string> LastHash(long long size, std::string_view tail) {
  if (size == 0) return std::string(FirstPrev);
  if (tail.size() != LineTail || !tail.starts_with(HashMember) || !tail.ends_with("\"}\n"))
    return std::nullopt;
  const std::string_view hash = tail.substr(HashMember.size(), HashDigits);
  if (!IsHashText(hash)) return std::nullopt;
  return std::string(hash);
}

}  // namespace

#ifdef _WIN32

struct LogFile::Handle {
  HANDLE file = INVALID_HANDLE_VALUE;
  std::wstring path;
};

namespace {

std::string SystemMessage(DWORD code) {
  wchar_t* text = nullptr;
  const DWORD length = FormatMessageW(
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
      nullptr, code, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
  std::string message =
      length == 0
          ? "error " + std::to_string(code)
          : Utf8FromUtf16(std::u16string_view(reinterpret_cast<const char16_t*>(text), length));
  LocalFree(text);
  while (!message.empty() && (message.back() == '\n' || message.back() == '\r' ||
                              message.back() == '.' || message.back() == ' '))
    message.pop_back();
  return message;
}

// The lock is one byte far beyond any data: Windows' byte-range locks are mandatory, and one on
// the data would keep readers (verify-log) out while a line is written.
constexpr DWORD LockOffsetHigh = 0x7FFFFFFF;

class Locked {
 public:
  explicit Locked(HANDLE file) : file_(file) {
    overlapped_.OffsetHigh = LockOffsetHigh;
    held_ = LockFileEx(file_, LOCKFILE_EXCLUSIVE_LOCK, 0, 1, 0, &overlapped_) != 0;
  }
  ~Locked() {
    if (held_) UnlockFileEx(file_, 0, 1, 0, &overlapped_);
  }
  bool Held() const { return held_; }

 private:
  HANDLE file_;
  OVERLAPPED overlapped_{};
  bool held_ = false;
};

// The hash at the end of the file; nothing, with the reason, when there is none.
std::optional<std::string> ReadLastHash(HANDLE file, long long& size, std::string& error) {
  LARGE_INTEGER length{};
  if (!GetFileSizeEx(file, &length)) {
    error = SystemMessage(GetLastError());
    return std::nullopt;
  }
  size = length.QuadPart;
  std::string tail(static_cast<std::size_t>(std::min<long long>(size, LineTail)), '\0');
  OVERLAPPED at{};
  const long long offset = size - static_cast<long long>(tail.size());
  at.Offset = static_cast<DWORD>(offset & 0xFFFFFFFF);
  at.OffsetHigh = static_cast<DWORD>(offset >> 32);
  DWORD read = 0;
  if (!tail.empty() && (!ReadFile(file, tail.data(), static_cast<DWORD>(tail.size()), &read, &at) ||
                        read != tail.size())) {
    error = SystemMessage(GetLastError());
    return std::nullopt;
  }
  std::optional<std::string> hash = LastHash(size, tail);
  if (!hash) error = NotALog;
  return hash;
}

}  // namespace

std::unique_ptr<LogFile> LogFile::Open(std::string_view path, std::string& error) {
  auto handle = std::make_unique<Handle>();
  const std::u16string wide = Utf16FromUtf8(path);
  handle->path.assign(wide.begin(), wide.end());
  handle->file = CreateFileW(handle->path.c_str(), GENERIC_READ | FILE_APPEND_DATA | SYNCHRONIZE,
                             FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                             OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (handle->file == INVALID_HANDLE_VALUE) {
    error = SystemMessage(GetLastError());
    return nullptr;
  }
  const Locked lock(handle->file);
  long long size = 0;
  if (!ReadLastHash(handle->file, size, error)) {
    CloseHandle(handle->file);
    return nullptr;
  }
  return std::unique_ptr<LogFile>(new LogFile(std::move(handle)));
}

LogFile::~LogFile() { CloseHandle(handle_->file); }

bool LogFile::Append(std::string_view body, std::string& error) {
  const Locked lock(handle_->file);
  if (!lock.Held()) {
    error = SystemMessage(GetLastError());
    return false;
  }
  long long size = 0;
  const std::optional<std::string> prev = ReadLastHash(handle_->file, size, error);
  if (!prev) return false;
  const std::string line = ChainedLine(body, *prev);
  DWORD written = 0;
  // A handle with FILE_APPEND_DATA and no FILE_WRITE_DATA writes at the end of the file.
  if (WriteFile(handle_->file, line.data(), static_cast<DWORD>(line.size()), &written, nullptr) &&
      written == line.size())
    return true;
  error = SystemMessage(GetLastError());
  if (written > 0) {
    // The append-only handle cannot cut the file; one that may write does, under the same lock.
    const HANDLE cutter = CreateFileW(handle_->path.c_str(), GENERIC_WRITE,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                      nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (cutter != INVALID_HANDLE_VALUE) {
      LARGE_INTEGER end{};
      end.QuadPart = size;
      if (SetFilePointerEx(cutter, end, nullptr, FILE_BEGIN)) SetEndOfFile(cutter);
      CloseHandle(cutter);
    }
  }
  return false;
}

#else

struct LogFile::Handle {
  int fd = -1;
};

namespace {

class Locked {
 public:
  explicit Locked(int fd) : fd_(fd) {
    while ((held_ = flock(fd_, LOCK_EX) == 0) == false && errno == EINTR) {
    }
  }
  ~Locked() {
    if (held_) flock(fd_, LOCK_UN);
  }
  bool Held() const { return held_; }

 private:
  int fd_;
  bool held_ = false;
};

std::optional<std::string> ReadLastHash(int fd, off_t& size, std::string& error) {
  struct stat status {};
  if (fstat(fd, &status) != 0) {
    error = std::strerror(errno);
    return std::nullopt;
  }
  // A device (/dev/full, /dev/null) has no size and no lines: it starts a chain.
  size = S_ISREG(status.st_mode) ? status.st_size : 0;
  std::string tail(static_cast<std::size_t>(std::min<off_t>(size, LineTail)), '\0');
  const off_t offset = size - static_cast<off_t>(tail.size());
  if (!tail.empty() &&
      pread(fd, tail.data(), tail.size(), offset) != static_cast<ssize_t>(tail.size())) {
    error = std::strerror(errno);
    return std::nullopt;
  }
  std::optional<std::string> hash = LastHash(size, tail);
  if (!hash) error = NotALog;
  return hash;
}

}  // namespace

std::unique_ptr<LogFile> LogFile::Open(std::string_view path, std::string& error) {
  auto handle = std::make_unique<Handle>();
  // Read as well as append: the last line's hash is read back before each line is written.
  handle->fd = open(std::string(path).c_str(), O_RDWR | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
  if (handle->fd < 0) {
    error = std::strerror(errno);
    return nullptr;
  }
  std::unique_ptr<LogFile> log(new LogFile(std::move(handle)));
  const Locked lock(log->handle_->fd);
  off_t size = 0;
  if (!ReadLastHash(log->handle_->fd, size, error)) return nullptr;
  return log;
}

LogFile::~LogFile() { close(handle_->fd); }

bool LogFile::Append(std::string_view body, std::string& error) {
  const int fd = handle_->fd;
  const Locked lock(fd);
  if (!lock.Held()) {
    error = std::strerror(errno);
    return false;
  }
  off_t size = 0;
  const std::optional<std::string> prev = ReadLastHash(fd, size, error);
  if (!prev) return false;
  const std::string line = ChainedLine(body, *prev);
  ssize_t written = 0;
  do {
    written = write(fd, line.data(), line.size());
  } while (written < 0 && errno == EINTR);
  if (written == static_cast<ssize_t>(line.size())) return true;
  // A short write sets no errno: the disk is full.
  error = std::strerror(written < 0 ? errno : ENOSPC);
  if (written > 0 && ftruncate(fd, size) != 0) error += "; a part of the line stays in the file";
  return false;
}

#endif

LogFile::LogFile(std::unique_ptr<Handle> handle) : handle_(std::move(handle)) {}

}  // namespace destimer::record
