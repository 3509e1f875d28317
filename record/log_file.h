// A log file that any number of programs append to at once, one chain per file.
//
// Each append takes an exclusive advisory lock on the whole file (flock on Linux, LockFileEx on
// Windows), reads the hash at the end of the last line, writes the new line chained to it with
// one write (O_APPEND; on Windows a handle with FILE_APPEND_DATA only) and lets go. So lines of
// concurrent writers never interleave, and each line's "prev" is the hash of the line before it
// in the file, whoever wrote that. A write cut short (a full disk) is taken back to the old end
// of the file under the same lock, so no half line is left behind. Each line reaches the system
// by its own write, before the calculation's answer is reported; it is not forced to the disk.
// A program that appends without taking the lock is not kept out.
#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace destimer::record {

class LogFile {
 public:
  // Opens `path` (UTF-8) for appending, creating it when it does not exist. Fails, with the
  // reason in `error`, when the file cannot be opened for writing or holds something that does
  // not end as a line of the log ends.
  static std::unique_ptr<LogFile> Open(std::string_view path, std::string& error);
  ~LogFile();
  LogFile(const LogFile&) = delete;
  LogFile& operator=(const LogFile&) = delete;

  // Appends `body` (record::LineBody) chained after the file's last line; false, with the reason
  // in `error`, when the line could not be written whole (nothing of it stays then).
  bool Append(std::string_view body, std::string& error);

 private:
  struct Handle;
  explicit LogFile(std::unique_ptr<Handle> handle);
  std::unique_ptr<Handle> handle_;
};

}  // namespace destimer::record
