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

void TextDecoder::Decode(std::string_view bytes, std::string& text) {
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
  if (encoding_ == Encoding::undecided) Decide(true, text);
  if (highSurrogate_ != 0) AppendUtf8(highSurrogate_, text);
  if (oddByte_ >= 0) text += '\xFF';
  highSurrogate_ = 0;
  oddByte_ = -1;
}

void TextDecoder::Decide(bool atEnd, std::string& text) {
  if (start_ == Utf8Mark) {
    encoding_ = Encoding::utf8;
  } else if (start_ == Utf16LeMark) {
    encoding_ = Encoding::utf16le;
  } else if (start_ == Utf16BeMark) {
    encoding_ = Encoding::utf16be;
  } else if (atEnd || !(Utf8Mark.starts_with(start_) || Utf16LeMark.starts_with(start_) ||
                        Utf16BeMark.starts_with(start_))) {
    // No mark: the bytes read so far are text like the rest.
    encoding_ = Encoding::utf8;
    text += start_;
  }
  if (encoding_ != Encoding::undecided) start_.clear();
}

void TextDecoder::DecodeUtf16(std::string_view bytes, std::string& text) {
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
  if (highSurrogate_ != 0) {
    const char32_t high = highSurrogate_;
    highSurrogate_ = 0;
    if (IsLowSurrogate(unit)) {
      AppendUtf8(0x10000 + ((high - 0xD800) << 10) + (unit - 0xDC00), text);
      return;
    }
    AppendUtf8(high, text);  // a lone high surrogate
  }
  if (IsHighSurrogate(unit)) {
    highSurrogate_ = unit;
  } else {
    AppendUtf8(unit, text);
  }
}

}  // namespace destimer::cli
