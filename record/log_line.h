// The lines of the log of calculations, and the rules that chain them. Both programs write these
// lines (destimer-calc --log, destimer --log) and destimer-calc verify-log reads them; none of it
// needs a toolkit.
//
// A line is one JSON object on one line (JSON Lines), its members always in this order:
//   {"time":"2026-12-16T18:57:17.123Z","program":"destimer-calc","version":"1.72",
//    "coefficients":"legacy","command":"density","inputs":["40","20"],"results":["935.14"],
//    "outcome":"ok","prev":"<64 hex>","hash":"<64 hex>"}
// "page" (the tab's alias, "1B-2") stands in place of "command" for a calculation of the window;
// "coefficients" is null for a calculation without the density formula (the US gauging tables);
// a calculation that failed has no results and a "message" (the text the user was shown) after
// "outcome". Texts are UTF-8 as typed; '"', '\' and the control characters are escaped, and bytes
// that are not UTF-8 are written as U+FFFD, so every line is valid JSON whatever was typed.
//
// The chain: "prev" is the previous line's "hash" (64 zeros on the first line), and
//   hash = SHA-256(prev + the line's text up to, not including, ',"hash":')
// in lowercase hexadecimal. Changing, removing, inserting or moving a line breaks the hash of
// that line or the "prev" of the line after it. A writer who rewrites every later hash is not
// caught: the chain shows accidents and edits, it is no signature.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace destimer::record {

// One calculation as its front end saw it.
struct Calculation {
  std::string_view program;       // "destimer-calc" or "destimer"
  std::string_view coefficients;  // the set's name; empty: null, no density formula
  bool page = false;              // the window's page (alias in `name`) rather than a command
  std::string name;               // the command word, or the page's alias
  std::vector<std::string> inputs;
  std::vector<std::string> results;
  std::string_view outcome;  // "ok", "rejected", "usage" or "float-error"
  std::string message;       // what the user was told when it failed
};

inline constexpr std::size_t HashDigits = 64;
inline constexpr std::string_view FirstPrev =
    "0000000000000000000000000000000000000000000000000000000000000000";
inline constexpr std::string_view HashMember = ",\"hash\":\"";
inline constexpr std::string_view PrevMember = ",\"prev\":\"";
// The bytes that end every line: the hash member, the digest, the closing quote and brace, the
// newline.
inline constexpr std::size_t LineTail = HashMember.size() + HashDigits + 3;

// `text` as a JSON string literal, quotes included (see above for what is escaped).
std::string JsonString(std::string_view text);

// The current time in UTC with milliseconds: "2026-12-16T18:57:17.123Z".
std::string UtcTimeNow();

// The line's members from "time" to "outcome" (and "message"), opening brace included, without
// "prev", "hash" and the closing brace: what the writer chains.
std::string LineBody(const Calculation& calculation, std::string_view time,
                     std::string_view version);

// The whole line, newline included, for a body chained after a line whose hash is `prev`.
std::string ChainedLine(std::string_view body, std::string_view prev);

// hash of a line whose text up to ',"hash":' is `chained` (the body and the prev member).
std::string LineHash(std::string_view prev, std::string_view chained);

// Whether `text` is HashDigits lowercase hexadecimal digits.
bool IsHashText(std::string_view text);

}  // namespace destimer::record
