/*
 * Turns the bytes of a batch into UTF-8 text, and turns text into a form a terminal shows without
 * acting on it. A TextDecoder is fed part by part through Decode and ended with Finish. Decide
 * runs only while the first bytes could still be a byte-order mark. After that, DecodeUtf16 pairs
 * bytes into units and DecodeUnit pairs surrogates; the odd byte and the high surrogate are the
 * state carried from one part to the next. Shown and HoldsC1Control read UTF-8 on their own, with
 * a local decoder that refuses malformed sequences.
 */
#include "cli/input_text.h"

#include "calc/text.h"

namespace destimer::cli {
namespace {

constexpr std::string_view Utf8Mark = "\xEF\xBB\xBF";
constexpr std::string_view Utf16LeMark = "\xFF\xFE";
constexpr std::string_view Utf16BeMark = "\xFE\xFF";

constexpr bool IsHighSurrogate(char32_t c) { return c >= 0xD800 && c <= 0xDBFF; }
constexpr bool IsLowSurrogate(char32_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

}  // namespace

// Compares the name with the title of each nameable encoding, in any letter case, so "utf-16"
// finds utf16; automatic has no title of its own and cannot be named.
std::optional<InputEncoding> InputEncodingNamed(std::string_view name) {
  for (const InputEncoding encoding :
       {InputEncoding::utf8, InputEncoding::utf16, InputEncoding::windows1250}) {
    if (EqualIgnoringAsciiCase(name, EncodingTitle(encoding))) return encoding;
  }
  return std::nullopt;
}

// automatic falls through to the UTF-8 title, since text without a mark is taken for UTF-8.
std::string_view EncodingTitle(InputEncoding encoding) {
  switch (encoding) {
    case InputEncoding::utf16:
      return "UTF-16";
    case InputEncoding::windows1250:
      return "Windows-1250";
    case InputEncoding::automatic:
    case InputEncoding::utf8:
      break;
  }
  return "UTF-8";
}

TextDecoder::TextDecoder(InputEncoding encoding) : asked_(encoding) {
  // Every byte is a character of the code page; a mark would be three of them.
  if (asked_ == InputEncoding::windows1250) encoding_ = Encoding::utf8;
}

void TextDecoder::Decode(std::string_view bytes, std::string& text) {
  // While no encoding is decided, bytes move one at a time into start_ and Decide is asked after
  // each, so a mark split across parts is still recognised. Once decided, the rest of this part is
  // appended or decoded whole.
  while (encoding_ == Encoding::undecided && !bytes.empty()) {
    start_ += bytes.front();
    bytes.remove_prefix(1);
    Decide(false, text);
  }
  if (encoding_ == Encoding::utf8) {
    text.append(bytes);
  } else if (!bytes.empty()) {
    DecodeUtf16(bytes, text);
  }
}

void TextDecoder::Finish(std::string& text) {
  // At the end a partial mark can no longer grow, so Decide with atEnd set hands its bytes on as
  // text.
  if (encoding_ == Encoding::undecided) Decide(true, text);
  if (highSurrogate_ != 0) AppendUtf8(highSurrogate_, text);
  // The held state is reset after this, so a later Decode starts with no pending unit or byte.
  if (oddByte_ >= 0) text += '\xFF';
  highSurrogate_ = 0;
  oddByte_ = -1;
}

// Which marks count depends on what was asked: automatic takes all three, utf8 only the UTF-8 one,
// utf16 both UTF-16 ones, so with utf8 asked FF FE stays text. Example: automatic with first bytes
// EF, BB stays undecided because they begin the UTF-8 mark; a third byte BF decides UTF-8, while a
// third byte 41 sends all three bytes on as text.
void TextDecoder::Decide(bool atEnd, std::string& text) {
  const bool anyMark = asked_ == InputEncoding::automatic;
  const bool utf8Mark = anyMark || asked_ == InputEncoding::utf8;
  const bool utf16Mark = anyMark || asked_ == InputEncoding::utf16;
  if (utf8Mark && start_ == Utf8Mark) {
    encoding_ = Encoding::utf8;
  } else if (utf16Mark && start_ == Utf16LeMark) {
    encoding_ = Encoding::utf16le;
  } else if (utf16Mark && start_ == Utf16BeMark) {
    encoding_ = Encoding::utf16be;
  } else if (atEnd || !((utf8Mark && Utf8Mark.starts_with(start_)) ||
                        (utf16Mark &&
                         (Utf16LeMark.starts_with(start_) || Utf16BeMark.starts_with(start_))))) {
    // No mark: the bytes read so far are text like the rest.
    if (asked_ == InputEncoding::utf16) {
      // Without a mark, utf16 reads little-endian; the held bytes go through DecodeUtf16 so that a
      // single held byte waits for its partner in the next part.
      encoding_ = Encoding::utf16le;
      DecodeUtf16(start_, text);
    } else {
      encoding_ = Encoding::utf8;
      text += start_;
    }
    start_.clear();
    return;
  }
  // Reached only when one of the marks matched exactly, and the mark is dropped rather than
  // written. A start that is still a proper prefix of a mark leaves encoding_ undecided and start_
  // kept.
  if (encoding_ != Encoding::undecided) {
    markFound_ = true;
    start_.clear();
  }
}

void TextDecoder::DecodeUtf16(std::string_view bytes, std::string& text) {
  // Units are built from byte pairs, with the first byte held in oddByte_ until its partner
  // arrives, possibly in a later call. Little-endian puts the first byte low: 41 00 gives unit
  // 0x0041, while big-endian turns the same bytes into 0x4100.
  const bool littleEndian = encoding_ == Encoding::utf16le;
  for (char c : bytes) {
    const auto byte = static_cast<unsigned char>(c);
    if (oddByte_ < 0) {
      oddByte_ = byte;
      continue;
    }
    const auto first = static_cast<unsigned>(oddByte_);
    oddByte_ = -1;
    DecodeUnit(static_cast<char16_t>(littleEndian ? (byte << 8) | first : (first << 8) | byte),
               text);
  }
}

void TextDecoder::DecodeUnit(char16_t unit, std::string& text) {
  // A held high surrogate is settled first, either paired with this unit or written alone, after
  // which the current unit is handled afresh.
  if (highSurrogate_ != 0) {
    const char32_t high = highSurrogate_;
    highSurrogate_ = 0;
    if (IsLowSurrogate(unit)) {
      // Example: D83D followed by DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
      AppendUtf8(0x10000 + ((high - 0xD800) << 10) + (unit - 0xDC00), text);
      return;
    }
    AppendUtf8(high, text);  // a lone high surrogate
  }
  // A low surrogate with no high one before it is appended on its own, like any other unit.
  if (IsHighSurrogate(unit)) {
    highSurrogate_ = unit;
  } else {
    AppendUtf8(unit, text);
  }
}

namespace {

constexpr char Hex[] = "0123456789ABCDEF";

// Writes `digits` hex digits of `value`, most significant first and in upper case: 0x1B with 2
// digits gives "1B", 0x202E with 4 gives "202E".
void AppendEscape(std::string& text, std::string_view prefix, char32_t value, int digits) {
  text += prefix;
  for (int shift = 4 * (digits - 1); shift >= 0; shift -= 4) text += Hex[(value >> shift) & 0xF];
}

bool Reorders(char32_t c) {
  return c == 0x061C || c == 0x200E || c == 0x200F || (c >= 0x202A && c <= 0x202E) ||
         (c >= 0x2066 && c <= 0x2069);
}

// The length of the UTF-8 sequence at the start of `text` and its code point; 0 when the bytes
// there are not UTF-8 (overlong forms, surrogates and values beyond U+10FFFF included).
std::size_t DecodeUtf8(std::string_view text, char32_t& c) {
  const auto lead = static_cast<unsigned char>(text[0]);
  std::size_t length = 0;
  char32_t least = 0;
  if (lead < 0x80) {
    c = lead;
    return 1;
  } else if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
    least = 0x80;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    least = 0x800;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    least = 0x10000;
  } else {
    // Continuation bytes 80..BF, the leads C0 and C1 (which could only start overlong forms) and
    // leads above F4 start no sequence.
    return 0;
  }
  // A sequence cut off by the end of the text counts as not UTF-8.
  if (text.size() < length) return 0;
  // The lead's payload is the bits below its length marker: 0x7F >> 2 = 0x1F for two bytes, 0x0F
  // for three, 0x07 for four.
  c = lead & (0x7F >> length);
  for (std::size_t k = 1; k < length; ++k) {
    const auto next = static_cast<unsigned char>(text[k]);
    if ((next & 0xC0) != 0x80) return 0;
    c = (c << 6) | (next & 0x3F);
  }
  // The checks after assembly reject overlong forms (E0 80 80 assembles to 0, below 0x800), as
  // well as surrogates and values above 0x10FFFF.
  if (c < least || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return 0;
  return length;
}

}  // namespace

std::string Shown(std::string_view text) {
  std::string shown;
  shown.reserve(text.size());
  while (!text.empty()) {
    char32_t c = 0;
    const std::size_t length = DecodeUtf8(text, c);
    // An undecodable byte is escaped alone and decoding resumes at the next byte, so one bad byte
    // never hides the valid characters after it.
    if (length == 0) {
      AppendEscape(shown, "\\x", static_cast<unsigned char>(text[0]), 2);
      text.remove_prefix(1);
      continue;
    }
    if (c < 0x20 || c == 0x7F) {
      AppendEscape(shown, "\\x", c, 2);
    } else if ((c >= 0x80 && c <= 0x9F) || Reorders(c)) {
      AppendEscape(shown, "\\u", c, 4);
    } else {
      shown.append(text.substr(0, length));
    }
    text.remove_prefix(length);
  }
  return shown;
}

bool HoldsC1Control(std::string_view text) {
  // U+0080..U+009F are C2 80..C2 9F in UTF-8; no other sequence holds C2 followed by 80..9F.
  for (std::size_t at = text.find('\xC2'); at != std::string_view::npos && at + 1 < text.size();
       at = text.find('\xC2', at + 1)) {
    // A C2 in the last byte has no follower, and the loop condition ends the scan there.
    const auto next = static_cast<unsigned char>(text[at + 1]);
    if (next >= 0x80 && next <= 0x9F) return true;
  }
  return false;
}

}  // namespace destimer::cli
