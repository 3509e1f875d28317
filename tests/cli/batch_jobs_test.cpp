// A whole batch against the line-by-line path: one large generated batch of every kind of line,
// answered by RunBatch on one thread and on several, must give byte for byte what RunBatchLine and
// BatchAnswer give for its lines one at a time.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

#include "calc/coefficients.h"
#include "cli/batch.h"

namespace destimer::cli {
namespace {

// Draws from a fixed sequence: std::mt19937's numbers are the same everywhere; the standard's
// distributions are not, so none is used.
class Draw {
 public:
  unsigned Below(unsigned n) { return static_cast<unsigned>(engine_() % n); }
  bool OneIn(unsigned n) { return Below(n) == 0; }
  template <typename T>
  const T& Pick(const std::vector<T>& items) {
    return items[Below(static_cast<unsigned>(items.size()))];
  }

  // A number text: mostly plain with up to four decimals, written with '.' or ','; now and then
  // an exponent, a sign, or a text that is no number.
  std::string Number() {
    switch (Below(20)) {
      case 0:
        return Pick<std::string>({"abc", "", "1e400", "-1e400", "1e-400", "0x10", "+", "1.2.3", "٣",
                                  "1e", "nan", "inf", "\"7\""});
      case 1:
        return std::to_string(Below(1000)) + "e" + std::to_string(static_cast<int>(Below(40)) - 20);
      default:
        break;
    }
    std::string text = OneIn(8) ? "-" : "";
    text += std::to_string(Below(1200));
    if (!OneIn(4)) {
      text += OneIn(3) ? ',' : '.';
      for (unsigned digits = 1 + Below(4); digits > 0; --digits) text += char('0' + Below(10));
    }
    return text;
  }

 private:
  std::mt19937 engine_{20261217};
};

std::string MixedCase(std::string_view word, Draw& draw) {
  std::string text(word);
  for (char& c : text) {
    if (c >= 'a' && c <= 'z' && draw.OneIn(5)) c = static_cast<char>(c - 'a' + 'A');
  }
  return text;
}

// One line without its end: every command by name and alias with a right or wrong count of
// arguments, the other commands, and every kind of line a batch skips or refuses.
std::string GeneratedLine(Draw& draw) {
  const auto commands = Catalogue();
  const std::string separators[] = {" ", "\t", ";", " ; ", "  "};
  const std::string& separator = separators[draw.Below(5)];
  switch (draw.Below(40)) {
    case 0:
      return "# " + draw.Number() + " a comment; with \"quotes\"";
    case 1:
      return draw.OneIn(2) ? "" : " ;\t; ";
    case 2:
      return "\"# quoted; comment\";" + draw.Number();
    case 3:  // longer than a line may be, or just as long
      return "density 0 " +
             std::string(MaxLineLength - 10 + draw.Below(3) * 500 - 1 + draw.Below(3), '0');
    case 4:
      return draw.Pick<std::string>({"density 0\x01 20", std::string("density 0 2\0", 12),
                                     "density \xff 20", "hustôta 0 20", "density 0 20\x7f",
                                     "dnesity 0 20", "table", "\x1b[2J", "density\v0\f20"});
    case 5:  // quoted cells, doubled quotes, empty cells
      return "\"density\";\"" + draw.Number() + "\";\"\";\"2\"\"0\"";
    case 6:
      return "\"\";\"\"";
    case 7:  // more fields than any command takes
      return "meter 1 2 3 4 5 6 7 8 9 10 11";
    case 8:
      return draw.Pick<std::string>({"pycnometer sim 25", "pycnometer s 25", "measure nerez 20",
                                     "measure Ocel " + draw.Number(), "pycnometer Kreme 20"});
    case 9:
      return draw.Pick<std::string>({"oiml I 30 -20", "OIML VIIIa 57,0 6", "oiml XX 1",
                                     "dilute 100 96 40", "blend 10 96 10 40", "oiml", "blend 1",
                                     "oiml IIIa " + draw.Number()});
    case 10:
      return draw.Pick<std::string>({"density 1e400 20", "meter 1e308 1e308 0 1 1 1",
                                     "water-volume 1.2 20 1.797e308", "density 0 99"});
    default:
      break;
  }
  const CatalogueEntry& command = commands[draw.Below(static_cast<unsigned>(commands.size()))];
  if (command.name == "hydrometer" && !draw.OneIn(8)) return "density 40 20";  // a slow one
  std::string line =
      command.family == Family::oimlTable
          ? MixedCase("oiml " + std::string(command.name), draw)
          : MixedCase(draw.OneIn(2) || command.pageAlias.empty() ? command.name : command.pageAlias,
                      draw);
  std::size_t count = command.argumentCount;
  if (draw.OneIn(30)) count = draw.OneIn(2) ? count + 1 : count - 1;
  for (std::size_t i = 0; i < count; ++i) {
    line += separator;
    line += draw.Number();
  }
  return line;
}

// The batch, with LF and CR LF line ends; the last line has none.
std::string GeneratedBatch(std::size_t lines) {
  Draw draw;
  std::string batch;
  for (std::size_t i = 0; i < lines; ++i) {
    batch += GeneratedLine(draw);
    if (i + 1 < lines) batch += draw.OneIn(3) ? "\r\n" : "\n";
  }
  return batch;
}

struct Answers {
  std::string text;
  bool allSucceeded = true;
};

Answers LineByLine(const std::string& batch, const Choices& choices) {
  std::istringstream in(batch);
  LineReader reader(in);
  Answers answers;
  while (const std::optional<LineReader::Line> line = reader.Next()) {
    if (const std::optional<Answer> outcome = RunBatchLine(*line, choices)) {
      answers.text += BatchAnswer(*outcome) + '\n';
      answers.allSucceeded = answers.allSucceeded && outcome->status == Status::ok;
    }
  }
  return answers;
}

Answers Whole(std::istream& in, const Choices& choices) {
  std::ostringstream out;
  const BatchSummary summary = RunBatch(in, out, choices);
  EXPECT_FALSE(summary.readFailed);
  return {out.str(), summary.allSucceeded};
}

// A source that hands out pieces of 1 to 600 bytes, each read as all there is at hand: the batch
// sees the input pause after every piece, in the middle of lines too.
class PiecewiseSource : public std::streambuf {
 public:
  explicit PiecewiseSource(std::string data) : data_(std::move(data)) {}

 protected:
  int_type underflow() override {
    if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
    if (next_ == data_.size()) return traits_type::eof();
    const std::size_t size = std::min<std::size_t>(1 + engine_() % 600, data_.size() - next_);
    setg(&data_[next_], &data_[next_], &data_[next_] + size);
    next_ += size;
    return traits_type::to_int_type(*gptr());
  }

 private:
  std::string data_;
  std::size_t next_ = 0;
  std::mt19937 engine_{7};
};

struct JobsCase {
  const char* name;
  unsigned jobs;
  bool officialSet;  // --coefficients official --decimals 3, to see the choices reach each thread
};

void PrintTo(const JobsCase& row, std::ostream* os) { *os << row.name; }

class WholeBatch : public ::testing::TestWithParam<JobsCase> {
 protected:
  Choices ChoicesOf(const JobsCase& row) {
    Choices choices;
    if (row.officialSet) {
      choices.coefficients = &OfficialCoefficients;
      choices.decimals = 3;
    }
    choices.jobs = row.jobs;
    return choices;
  }
};

TEST_P(WholeBatch, AnswersAsLineByLine) {
  static const std::string batch = GeneratedBatch(200'000);
  const Choices choices = ChoicesOf(GetParam());
  const Answers expected = LineByLine(batch, choices);
  std::istringstream in(batch);
  const Answers answers = Whole(in, choices);
  EXPECT_TRUE(answers.text == expected.text);  // not printed: megabytes
  EXPECT_EQ(answers.text.size(), expected.text.size());
  EXPECT_EQ(answers.allSucceeded, expected.allSucceeded);
  EXPECT_FALSE(expected.allSucceeded);
}

TEST_P(WholeBatch, AnswersAsLineByLineWhenTheInputPausesAnywhere) {
  const std::string batch = GeneratedBatch(20'000);
  const Choices choices = ChoicesOf(GetParam());
  PiecewiseSource source(batch);
  std::istream in(&source);
  EXPECT_TRUE(Whole(in, choices).text == LineByLine(batch, choices).text);
}

// A source of copies of one line, handed out a block of BlockLines at a time, that counts the
// lines it handed out.
class CountingSource : public std::streambuf {
 public:
  static constexpr std::size_t BlockLines = 64;
  CountingSource(const std::string& line, std::size_t blocks) : left_(blocks) {
    for (std::size_t i = 0; i < BlockLines; ++i) block_ += line;
  }
  std::size_t linesHandedOut() const { return blocksHandedOut_ * BlockLines; }

 protected:
  int_type underflow() override {
    if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
    if (left_ == 0) return traits_type::eof();
    --left_;
    ++blocksHandedOut_;
    setg(block_.data(), block_.data(), block_.data() + block_.size());
    return traits_type::to_int_type(*gptr());
  }

 private:
  std::string block_;
  std::size_t left_;
  std::size_t blocksHandedOut_ = 0;
};

// An output that fails every write, as a full disk or a closed pipe does.
class FailingSink : public std::streambuf {
 protected:
  int_type overflow(int_type) override { return traits_type::eof(); }
  std::streamsize xsputn(const char*, std::streamsize) override { return 0; }
};

TEST_P(WholeBatch, StopsReadingSoonAfterTheOutputFails) {
  constexpr std::size_t Lines = 320'000;
  CountingSource source("density 50 20\n", Lines / CountingSource::BlockLines);
  std::istream in(&source);
  FailingSink sink;
  std::ostream out(&sink);
  RunBatch(in, out, ChoicesOf(GetParam()));
  EXPECT_FALSE(out.good());
  // A few blocks of answers may be under way when the first write fails, no more.
  EXPECT_LT(source.linesHandedOut(), Lines / 10);
}

const JobsCase jobsCases[] = {
    {"OneThread", 1, false},
    {"FourThreads", 4, false},
    {"OneThreadOfficialSet", 1, true},
    {"FourThreadsOfficialSet", 4, true},
};
INSTANTIATE_TEST_SUITE_P(Jobs, WholeBatch, ::testing::ValuesIn(jobsCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace destimer::cli
