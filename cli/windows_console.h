// Windows only: the text destimer-calc writes, as a console shows it. A console shows UTF-16
// (WriteConsoleW) whatever its code page, so the UTF-8 of the messages and results is converted
// there; files and pipes get the UTF-8 bytes as they are.
#pragma once

#include <windows.h>

#include <memory>
#include <ostream>
#include <streambuf>
#include <string>

namespace destimer::cli {

// A stream buffer that writes to the console `console` with WriteConsoleW. A UTF-8 character cut
// by a flush waits for its other bytes.
class ConsoleBuffer : public std::streambuf {
 public:
  explicit ConsoleBuffer(HANDLE console) : console_(console) {}

 protected:
  int_type overflow(int_type c) override;
  std::streamsize xsputn(const char* text, std::streamsize count) override;
  int sync() override;

 private:
  bool WriteComplete();

  HANDLE console_;
  std::string pending_;
  bool failed_ = false;
};

// The stream for the standard handle `which` (STD_OUTPUT_HANDLE, STD_ERROR_HANDLE): a console
// stream when the handle is a console, nothing otherwise (the caller keeps its byte stream).
std::unique_ptr<std::ostream> ConsoleStream(DWORD which);

}  // namespace destimer::cli
