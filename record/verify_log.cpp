/*
 * Checks a log line by line and stops at the first line that fails. NotALogLine first runs
 * JsonCheck, a recursive descent over one JSON value that reports the byte where the syntax fails.
 * It then checks the fixed opening and the fixed-width prev and hash members at the end. Split
 * depends on that acceptance, because it cuts the line by offsets from its end alone. VerifyLog
 * recomputes each line's hash with LineHash and compares the line's prev with the hash of the line
 * before.
 */
#include "record/verify_log.h"

#include <string_view>

#include "record/log_line.h"

namespace destimer::record {
namespace {

// A JSON syntax check (RFC 8259) of one value, enough to say where a text stops being JSON.
class JsonCheck {
 public:
  explicit JsonCheck(std::string_view text) : text_(text) {}

  // The byte (1-based) at which the text stops being one JSON value; 0 when it is one.
  std::size_t FirstBadByte() {
    // On failure at_ is where reading stopped, and it is returned 1-based.
    if (!Value()) return at_ + 1;
    Blanks();
    // Anything other than blanks after the value is reported, so "{} x" stops at byte 4.
    return at_ == text_.size() ? 0 : at_ + 1;
  }

 private:
  bool More() const { return at_ < text_.size(); }
  char Peek() const { return More() ? text_[at_] : '\0'; }
  bool Take(char c) {
    if (Peek() != c) return false;
    ++at_;
    return true;
  }
  void Blanks() {
    while (Peek() == ' ' || Peek() == '\t' || Peek() == '\r' || Peek() == '\n') ++at_;
  }
  bool Word(std::string_view word) {
    // substr stops at the end of the text, so a word cut short compares unequal.
    if (text_.substr(at_, word.size()) != word) return false;
    at_ += word.size();
    return true;
  }
  bool Digits() {
    const std::size_t start = at_;
    while (Peek() >= '0' && Peek() <= '9') ++at_;
    return at_ > start;
  }
  bool Number() {
    Take('-');
    // A leading 0 is taken alone, so "01" reads as 0 and leaves the 1 for the caller. The caller
    // then fails where it expects a comma, a close or the end.
    if (!Take('0') && !Digits()) return false;
    if (Take('.') && !Digits()) return false;
    if (Take('e') || Take('E')) {
      if (!Take('+')) Take('-');
      if (!Digits()) return false;
    }
    return true;
  }
  bool String() {
    if (!Take('"')) return false;
    while (More()) {
      const unsigned char c = static_cast<unsigned char>(text_[at_]);
      if (c == '"') {
        ++at_;
        return true;
      }
      // Raw control characters must be escaped inside a string.
      if (c < 0x20) return false;
      ++at_;
      if (c != '\\') continue;
      if (Take('u')) {
        for (int i = 0; i < 4; ++i, ++at_) {
          const char h = Peek();
          if (!((h >= '0' && h <= '9') || (h >= 'a' && h <= 'f') || (h >= 'A' && h <= 'F')))
            return false;
        }
      } else if (std::string_view("\"\\/bfnrt").find(Peek()) == std::string_view::npos || !More()) {
        return false;
      } else {
        ++at_;
      }
    }
    return false;
  }
  // Members or elements between `open` and `close`, each read by `item`.
  template <class Item>
  bool Sequence(char close, Item item) {
    Blanks();
    if (Take(close)) return true;
    for (;;) {
      if (!item()) return false;
      Blanks();
      if (Take(close)) return true;
      if (!Take(',')) return false;
    }
  }
  bool Value() {
    Blanks();
    switch (Peek()) {
      case '{':
        ++at_;
        return Sequence('}', [this] {
          Blanks();
          if (!String()) return false;
          Blanks();
          return Take(':') && Value();
        });
      case '[':
        ++at_;
        return Sequence(']', [this] { return Value(); });
      case '"':
        return String();
      case 't':
        return Word("true");
      case 'f':
        return Word("false");
      case 'n':
        return Word("null");
      default:
        // Anything else must be a number, and Number fails on a character that cannot start one.
        return Number();
    }
  }

  std::string_view text_;
  std::size_t at_ = 0;
};

constexpr std::string_view Start = "{\"time\":\"";

// The parts of a line that NotALogLine has accepted.
struct Parts {
  std::string_view chained;  // up to ',"hash":'
  std::string_view prev;
  std::string_view hash;
};

Parts Split(std::string_view line) {
  // hashAt is the comma of ',"hash":"', found by counting from the end: the closing '"}' (2
  // bytes), 64 digits and the 9 bytes of HashMember, 75 bytes in all. prevAt then skips back over
  // the quote that closes prev and its 64 digits, 140 bytes from the end.
  const std::size_t hashAt = line.size() - 2 - HashDigits - HashMember.size();
  const std::size_t prevAt = hashAt - 1 - HashDigits;
  return {line.substr(0, hashAt), line.substr(prevAt, HashDigits),
          line.substr(hashAt + HashMember.size(), HashDigits)};
}

}  // namespace

std::string NotALogLine(std::string_view line) {
  if (const std::size_t bad = JsonCheck(line).FirstBadByte(); bad != 0)
    return "not JSON at byte " + std::to_string(bad);
  if (!line.starts_with(Start)) return "it does not begin with \"time\"";
  // The tail is 149 bytes: ',"prev":"', 64 digits and a quote, then LineTail without its newline,
  // which getline has already removed.
  const std::size_t ending = PrevMember.size() + HashDigits + 1 + LineTail - 1;
  // A line shorter than Start plus that tail, 158 bytes, cannot hold both members.
  if (line.size() < Start.size() + ending) return "no \"prev\" and \"hash\" at its end";
  const std::string_view end = line.substr(line.size() - ending);
  const std::string_view prev = end.substr(PrevMember.size(), HashDigits);
  const std::string_view between =
      end.substr(PrevMember.size() + HashDigits, 1 + HashMember.size());
  const std::string_view hash =
      end.substr(PrevMember.size() + HashDigits + 1 + HashMember.size(), HashDigits);
  // Each fixed piece of the tail is tested at its own offset from the end of the line.
  if (!end.starts_with(PrevMember) || !IsHashText(prev) || !between.starts_with('"') ||
      between.substr(1) != HashMember || !IsHashText(hash) || !end.ends_with("\"}"))
    return "no \"prev\" and \"hash\" at its end";
  return {};
}

Verdict VerifyLog(std::istream& log) {
  Verdict verdict;
  std::string prev(FirstPrev);
  std::string line;
  // broken is one past the lines that held. The returned copy keeps lines at that count.
  const auto breaks = [&](std::string problem) {
    verdict.broken = verdict.lines + 1;
    verdict.problem = "line " + std::to_string(verdict.broken) + ' ' + problem;
    return verdict;
  };
  while (std::getline(log, line)) {
    // getline sets eof here only when the last line had no newline. A file that ends in a newline
    // leaves the loop by failing the next read instead.
    if (log.eof()) return breaks("is cut off: it has no line end");
    if (const std::string wrong = NotALogLine(line); !wrong.empty())
      return breaks("is not a line of the log: " + wrong);
    const Parts parts = Split(line);
    // The hash is checked before prev, so a line edited in place is reported as changed rather
    // than as out of place.
    if (LineHash(parts.prev, parts.chained) != parts.hash)
      return breaks("was changed: its hash does not match its text");
    // The first line's prev must equal FirstPrev.
    if (parts.prev != prev) {
      return breaks(verdict.lines == 0
                        ? "does not begin the chain: a line was removed or inserted before it"
                        : "does not follow line " + std::to_string(verdict.lines) +
                              ": a line was removed, inserted or moved there");
    }
    // This line's hash is the value the next line's prev must equal.
    prev = parts.hash;
    ++verdict.lines;
  }
  return verdict;
}

}  // namespace destimer::record
