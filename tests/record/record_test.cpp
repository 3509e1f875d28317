// The log's parts without a process: the hashing against the published test vectors, the JSON
// texts against hand-written ones, the check of a log on texts that are no log, and the file's
// appends where the disk runs out. The chain from outside, and two writers at once, are checked by
// log_chain_test.py.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "record/log_file.h"
#include "record/log_line.h"
#include "record/sha256.h"
#include "record/verify_log.h"

#ifndef _WIN32
#include <sys/resource.h>

#include <csignal>
#endif

namespace destimer::record {
namespace {

struct TextCase {
  const char* name;
  std::string input;
  std::string expected;
};

// FIPS 180-2, appendix B (one and two blocks), and the empty message.
TEST(Sha256, GivesThePublishedDigests) {
  const TextCase cases[] = {
      {"Empty", "", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
      {"OneBlock", "abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
      {"TwoBlocks", "abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
       "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
  };
  // HexText must give the lowercase hex of the 32-byte digest.
  for (const TextCase& c : cases) EXPECT_EQ(HexText(Sha256(c.input)), c.expected) << c.name;
}

TEST(JsonString, EscapesWhatJsonNeedsAndReplacesWhatIsNotUtf8) {
  const TextCase cases[] = {
      {"Plain", "45,5", R"("45,5")"},
      {"QuoteAndBackslash", R"(a"b\c)", R"("a\"b\\c")"},
      {"LineEndsAndTab", "a\nb\rc\td", R"("a\nb\rc\td")"},
      {"OtherControls", std::string("\x01\x1f\x7f", 3), R"("\u0001\u001f\u007f")"},
      {"NulByte", std::string("a\0b", 3), R"("a\u0000b")"},
      {"SlovakLetters", "Oceľ žltá", "\"Oceľ žltá\""},
      {"FourByteCharacter", "\xF0\x9F\x8D\xB7", "\"\xF0\x9F\x8D\xB7\""},
      {"StrayByte", "a\xFF", R"("a\ufffd")"},
      {"OverlongSlash", "\xC0\xAF", R"("\ufffd\ufffd")"},
      {"Surrogate", "\xED\xA0\x80", R"("\ufffd\ufffd\ufffd")"},
      {"CutSequence", "\xC5", R"("\ufffd")"},
  };
  for (const TextCase& c : cases) EXPECT_EQ(JsonString(c.input), c.expected) << c.name;
}

TEST(LogLine, HoldsItsMembersInTheirOrder) {
  // With the bool true the name is written as "page", with it false as "command". Empty
  // coefficients become null, and an empty message leaves the key out. LineBody leaves the object
  // open so that ChainedLine can append to it.
  Calculation ok{"destimer", "official", true, "1B-2", {"45,5", "17,5"}, {"46.46"}, "ok", ""};
  EXPECT_EQ(LineBody(ok, "2026-01-02T03:04:05.678Z", "1.72"),
            R"({"time":"2026-01-02T03:04:05.678Z","program":"destimer","version":"1.72",)"
            R"("coefficients":"official","page":"1B-2","inputs":["45,5","17,5"],)"
            R"("results":["46.46"],"outcome":"ok")");
  Calculation failed{"destimer-calc", "", false, "ttb-proof", {"x"}, {}, "usage", "takes 2"};
  EXPECT_EQ(LineBody(failed, "t", "1"),
            R"({"time":"t","program":"destimer-calc","version":"1","coefficients":null,)"
            R"("command":"ttb-proof","inputs":["x"],"results":[],"outcome":"usage",)"
            R"("message":"takes 2")");
}

// The digest of FirstPrev followed by the chained text, computed by Python's hashlib.
TEST(LogLine, ChainsByTheHashOfPrevAndTheLine) {
  const std::string zeros(FirstPrev);
  // ChainedLine appends "prev" with the given value and "hash", then closes the object and ends
  // the line.
  EXPECT_EQ(ChainedLine(R"({"time":"t")", FirstPrev),
            R"({"time":"t","prev":")" + zeros +
                R"(","hash":"82a52281722a632aca4821c8423da3da76f8b36c7c7371285326246390e924fc"})"
                "\n");
}

// Wraps the text in a stream, since VerifyLog reads from one.
Verdict Verified(const std::string& text) {
  std::istringstream log(text);
  return VerifyLog(log);
}

// A line saved again by an editor that ends lines with CR LF.
std::string WithCarriageReturn(std::string line) {
  // Expects a line ending in '\n': it drops that and puts CR LF in its place.
  line.pop_back();
  return line + "\r\n";
}

TEST(VerifyLog, SaysWhereATextStopsBeingALog) {
  // Bytes count from 1 at the first bad one. In "[1,\n" it is the line end where a value should
  // be; in "[01]" it is the '1' after the leading zero; in the string cases it is the control byte
  // or the 'x' after the backslash. With CR LF, the '\r' after the closing brace means the line no
  // longer ends with "prev" and "hash".
  const TextCase cases[] = {
      {"BlankLine", "\n", "line 1 is not a line of the log: not JSON at byte 1"},
      {"TwoValues", "{} {}\n", "line 1 is not a line of the log: not JSON at byte 4"},
      {"OpenArray", "[1,\n", "line 1 is not a line of the log: not JSON at byte 4"},
      {"ControlInAString", "{\"a\":\"\x01\"}\n",
       "line 1 is not a line of the log: not JSON at byte 7"},
      {"BadEscape",
       R"({"a":"\x"})"
       "\n",
       "line 1 is not a line of the log: not JSON at byte 8"},
      {"BadNumber", "[01]\n", "line 1 is not a line of the log: not JSON at byte 3"},
      {"OtherObject", "{\"a\":[true,false,null,-1.5e3]}\n",
       "line 1 is not a line of the log: it does not begin with \"time\""},
      {"NoChain", "{\"time\":\"x\"}\n",
       "line 1 is not a line of the log: no \"prev\" and \"hash\" at its end"},
      {"LineEndOfWindows", WithCarriageReturn(ChainedLine(R"({"time":"t")", FirstPrev)),
       "line 1 is not a line of the log: no \"prev\" and \"hash\" at its end"},
      {"NoLineEnd", "{}", "line 1 is cut off: it has no line end"},
  };
  for (const TextCase& c : cases) {
    const Verdict verdict = Verified(c.input);
    EXPECT_EQ(verdict.problem, c.expected) << c.name;
    // Each text is a single line, so exactly one is broken.
    EXPECT_EQ(verdict.broken, 1U) << c.name;
  }
  // An empty text is a log of zero lines with nothing broken.
  EXPECT_EQ(Verified("").lines, 0U);
  EXPECT_EQ(Verified("").broken, 0U);
}

class LogFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The seed and test name make the path unique, and any leftover file of that name is removed
    // first.
    path_ = (std::filesystem::temp_directory_path() /
             ("record_test_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
              ::testing::UnitTest::GetInstance()->current_test_info()->name()))
                .string();
    std::filesystem::remove(path_);
  }
  void TearDown() override { std::filesystem::remove(path_); }
  // Reads the whole file in binary; a missing file gives an empty string.
  std::string Contents() const {
    std::ifstream file(path_, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
  }
  std::string path_;
};

TEST_F(LogFileTest, AppendsChainedLinesAcrossOpenings) {
  std::string error;
  // Each pass opens the file again. The second and third lines must chain from the last line
  // already there, or the check below would find a broken line.
  for (int i = 0; i < 3; ++i) {
    const std::unique_ptr<LogFile> log = LogFile::Open(path_, error);
    ASSERT_TRUE(log) << error;
    ASSERT_TRUE(log->Append(R"({"time":"t")", error)) << error;
  }
  const Verdict verdict = Verified(Contents());
  EXPECT_EQ(verdict.lines, 3U) << verdict.problem;
  EXPECT_EQ(verdict.broken, 0U);
}

TEST_F(LogFileTest, RefusesAFileThatIsNoLog) {
  std::ofstream(path_, std::ios::binary) << "notes\n";
  std::string error;
  EXPECT_FALSE(LogFile::Open(path_, error));
  // Open refuses the file and leaves it untouched.
  EXPECT_EQ(error, "the file does not end with a line of the log");
  EXPECT_EQ(Contents(), "notes\n");
}

#ifndef _WIN32
// A file size limit cuts a write short, as a disk that fills up in the middle of a line does: the
// line is taken back, and the lines before it stay whole.
TEST_F(LogFileTest, LeavesNoHalfLineWhenTheSpaceRunsOut) {
  std::string error;
  const std::unique_ptr<LogFile> log = LogFile::Open(path_, error);
  ASSERT_TRUE(log) << error;
  ASSERT_TRUE(log->Append(R"({"time":"t")", error)) << error;
  const std::string before = Contents();

  rlimit old{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
  // With SIGXFSZ ignored, going past the limit makes the write fail instead of ending the process.
  const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit small = old;
  // Forty bytes beyond the current size is less than a chained line, whose "prev" and 64-character
  // "hash" alone exceed it, so the write is cut short.
  small.rlim_cur = before.size() + 40;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  const bool appended = log->Append(R"({"time":"t")", error);
  // The limit and the handler are restored before any check, so the rest of the run writes
  // normally.
  setrlimit(RLIMIT_FSIZE, &old);
  std::signal(SIGXFSZ, oldHandler);

  EXPECT_FALSE(appended);
  // The part of the line that was written has been removed again.
  EXPECT_EQ(Contents(), before);
}

TEST(LogFile, ReportsAFullDisk) {
  std::string error;
  // Opening /dev/full succeeds, so the failure comes from the append, and the error is the
  // system's text for a device with no space left.
  const std::unique_ptr<LogFile> log = LogFile::Open("/dev/full", error);
  ASSERT_TRUE(log) << error;
  EXPECT_FALSE(log->Append(R"({"time":"t")", error));
  EXPECT_EQ(error, "No space left on device");
}
#endif

}  // namespace
}  // namespace destimer::record
