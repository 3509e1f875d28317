// The JSON writer of --json: strings escaped as RFC 8259 requires, whatever bytes come in, and
// numbers as JSON writes them. The expected texts are written out by hand from the RFC's grammar.
#include "cli/json_output.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace destimer::cli {
namespace {

struct StringCase {
  const char* name;
  std::string_view given;
  std::string_view json;
};

const StringCase StringCases[] = {
    {"plain", "935.14", "\"935.14\""},
    {"empty", "", "\"\""},
    {"quote and backslash", "4\"0\\", "\"4\\\"0\\\\\""},
    {"short escapes", "a\tb\nc\r", "\"a\\tb\\nc\\r\""},
    {"other C0 controls and DEL", std::string_view("\x00\x01\x1b\x1f\x7f", 5),
     "\"\\u0000\\u0001\\u001b\\u001f\\u007f\""},
    {"Slovak text stays UTF-8", "Chybne zadané vstupné údaje", "\"Chybne zadané vstupné údaje\""},
    {"four-byte character", "\xF0\x9D\x84\x9E", "\"\xF0\x9D\x84\x9E\""},
    {"C1 control", "\xC2\x85", "\"\\u0085\""},
    {"line separator", "\xE2\x80\xA8", "\"\\u2028\""},
    {"lone byte above ASCII",
     "\xFF"
     "20",
     "\"\\ufffd20\""},
    {"truncated sequence", "4\xC3", "\"4\\ufffd\""},
    {"overlong slash", "\xC0\xAF", "\"\\ufffd\\ufffd\""},
    {"surrogate's form", "\xED\xA0\x80", "\"\\ufffd\\ufffd\\ufffd\""},
    {"above U+10FFFF", "\xF4\x90\x80\x80", "\"\\ufffd\\ufffd\\ufffd\\ufffd\""},
    {"continuation alone, then ASCII", "\x80x", "\"\\ufffdx\""},
};

TEST(JsonString, EscapesWhatJsonOrATerminalCannotTakeRaw) {
  for (const StringCase& c : StringCases) {
    // Appended to what is there already, as a JSON object is written piece by piece.
    std::string json = "[";
    AppendJsonString(c.given, json);
    std::string expected = "[";
    expected += c.json;
    EXPECT_EQ(json, expected) << c.name;
  }
}

TEST(JsonNumber, AcceptsJsonsGrammarOnly) {
  for (std::string_view text : {"0", "-0", "935.14", "0.00100180", "-5.79", "1e3", "2.5E-07"}) {
    EXPECT_TRUE(IsJsonNumber(text)) << text;
  }
  for (std::string_view text :
       {"", "-", ".5", "5.", "+1", "01", "1e", "1.2.3", "nan", "inf", "1,5", " 1"}) {
    EXPECT_FALSE(IsJsonNumber(text)) << text;
  }
}

}  // namespace
}  // namespace destimer::cli
