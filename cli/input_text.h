// The bytes of a batch as text: what a spreadsheet or an editor saves, turned into UTF-8.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace destimer::cli {

// What a batch's bytes are taken for: as its mark and its bytes tell (a mark decides; without one
// UTF-8, or Windows-1250 when a line is not UTF-8: see LineReader), or what --encoding says.
enum class InputEncoding { automatic, utf8, utf16, windows1250 };

// --encoding's words: "utf-8", "utf-16", "windows-1250" (any letter case); nothing for another.
std::optional<InputEncoding> InputEncodingNamed(std::string_view name);

// "UTF-8", "UTF-16", "Windows-1250", as a note names what was assumed.
std::string_view EncodingTitle(InputEncoding encoding);

// Decodes the input part by part, as it arrives. A byte-order mark at the very start decides the
// encoding and is dropped: EF BB BF is UTF-8, FF FE UTF-16 little-endian, FE FF UTF-16 big-endian;
// without a mark the bytes are taken as they are (UTF-8, checked line by line later). UTF-16 is
// written out as UTF-8. A lone surrogate comes out as its three-byte form, and a final odd byte as
// 0xFF: neither is UTF-8, so the line that holds one is answered as such instead of being guessed.
//
// --encoding overrides the guess: utf-8 drops a UTF-8 mark and takes every other byte as it is;
// utf-16 takes a UTF-16 mark for its byte order and reads little-endian, as Windows writes, without
// one; windows-1250 passes every byte on as it is (LineReader converts the lines) and knows no
// mark.
class TextDecoder {
 public:
  explicit TextDecoder(InputEncoding encoding = InputEncoding::automatic);

  // Appends the text of `bytes`, the next part of the input, to `text`. A part may end anywhere,
  // even inside a mark, a UTF-16 unit or a surrogate pair; what cannot be decoded yet is held.
  void Decode(std::string_view bytes, std::string& text);

  // The input has ended: appends whatever was held back.
  void Finish(std::string& text);

  // Whether the input started with a byte-order mark (known once the first text came out).
  bool MarkFound() const { return markFound_; }
  bool MarkedUtf16() const { return markFound_ && encoding_ != Encoding::utf8; }

 private:
  enum class Encoding { undecided, utf8, utf16le, utf16be };

  void Decide(bool atEnd, std::string& text);
  void DecodeUtf16(std::string_view bytes, std::string& text);
  void DecodeUnit(char16_t unit, std::string& text);

  InputEncoding asked_;
  Encoding encoding_ = Encoding::undecided;
  bool markFound_ = false;
  std::string start_;  // the first bytes, while they may still be the start of a mark
  int oddByte_ = -1;   // the first byte of a UTF-16 unit whose second has not arrived
  char16_t highSurrogate_ = 0;
};

// `text` as a message may show it on a terminal: every character that is not printed but acts
// (C0 and C1 controls, DEL, and the marks that reorder text on screen: U+061C, U+200E, U+200F,
// U+202A..U+202E, U+2066..U+2069) and every byte that is not UTF-8 written as an escape, "\x1B",
// "\u202E"; everything else as it is.
std::string Shown(std::string_view text);

// Whether `text` holds a C1 control (U+0080..U+009F), which a terminal acts on like ESC.
bool HoldsC1Control(std::string_view text);

}  // namespace destimer::cli
