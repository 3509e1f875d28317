#include "cli/windows_console.h"

#include <string_view>

#include "calc/text.h"

namespace destimer::cli {
namespace {

// The length of `text`'s start that holds whole UTF-8 characters: a lead byte at the end whose
// continuation bytes have not come yet is kept back (at most three bytes).
std::size_t CompleteLength(std::string_view text) {
  const std::size_t size = text.size();
  for (std::size_t back = 1; back <= 3 && back <= size; ++back) {
    const auto byte = static_cast<unsigned char>(text[size - back]);
    if ((byte & 0xC0) == 0x80) continue;  // a continuation byte: look further back
    const std::size_t length = byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : byte >= 0xC0 ? 2 : 1;
    return length > back ? size - back : size;
  }
  return size;
}

// A console stream that owns its buffer.
class ConsoleStreamWithBuffer : public std::ostream {
 public:
  explicit ConsoleStreamWithBuffer(HANDLE console) : std::ostream(nullptr), buffer_(console) {
    rdbuf(&buffer_);
  }

 private:
  ConsoleBuffer buffer_;
};

}  // namespace

ConsoleBuffer::int_type ConsoleBuffer::overflow(int_type c) {
  if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
  pending_ += traits_type::to_char_type(c);
  if (c == '\n' && !WriteComplete()) return traits_type::eof();
  return c;
}

std::streamsize ConsoleBuffer::xsputn(const char* text, std::streamsize count) {
  pending_.append(text, static_cast<std::size_t>(count));
  if (pending_.size() >= 4096 && !WriteComplete()) return 0;
  return count;
}

int ConsoleBuffer::sync() { return WriteComplete() ? 0 : -1; }

bool ConsoleBuffer::WriteComplete() {
  const std::size_t complete = CompleteLength(pending_);
  const std::u16string wide = Utf16FromUtf8(std::string_view(pending_).substr(0, complete));
  pending_.erase(0, complete);
  const auto* units = reinterpret_cast<const wchar_t*>(wide.data());
  std::size_t left = wide.size();
  while (left > 0 && !failed_) {
    DWORD written = 0;
    const auto chunk = static_cast<DWORD>(std::min<std::size_t>(left, 8192));
    if (!WriteConsoleW(console_, units, chunk, &written, nullptr) || written == 0) {
      failed_ = true;
    }
    units += written;
    left -= written;
  }
  return !failed_;
}

std::unique_ptr<std::ostream> ConsoleStream(DWORD which) {
  const HANDLE handle = GetStdHandle(which);
  DWORD mode = 0;
  if (handle == nullptr || handle == INVALID_HANDLE_VALUE || !GetConsoleMode(handle, &mode)) {
    return nullptr;
  }
  return std::make_unique<ConsoleStreamWithBuffer>(handle);
}

}  // namespace destimer::cli
