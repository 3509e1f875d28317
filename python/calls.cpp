/*
 * Runs one catalogue entry once for each set of arguments, the way the command line does. Each
 * call first gets its argument words from the columns, then goes through the ambiguous-material
 * check and, if that passes, through cli::AppendCalculation. The TAB-joined answer is split into
 * one text and one value for each result. All texts are stored end to end in one string, and
 * `ends` holds running offsets that Text uses to slice them back out. The run stops at the first
 * call whose status is not ok, keeping the outputs of the calls before it.
 */
#include "python/calls.h"

#include <array>
#include <charconv>
#include <limits>

#include "calc/extended_precision.h"
#include "cli/materials.h"

namespace destimer::python {
namespace {

// The value of a result text: the decimal it shows, NaN for "-" (no mixture matches, no cell).
double ValueOf(std::string_view text) {
  double value = 0;
  // from_chars must consume the whole text. So "-", an empty piece or a number followed by
  // anything else gives NaN rather than a partial value.
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) {
    return std::numeric_limits<double>::quiet_NaN();
  }
  return value;
}

// A number's text in a buffer of its own: the longest shortest form of a double is 24 bytes.
using NumberBuffer = std::array<char, 32>;

std::string_view WriteNumber(double value, NumberBuffer& buffer) {
  // With no format given, to_chars writes the shortest text that reads back to the same double,
  // and result.ptr marks where it ends in the buffer.
  const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
  return {buffer.data(), static_cast<std::size_t>(result.ptr - buffer.data())};
}

}  // namespace

std::string_view Outcomes::Text(std::size_t call, std::size_t result,
                                std::size_t resultCount) const {
  // The results sit call by call, so with resultCount 3, call 2 result 1 is at 7. Its text runs
  // from ends[6] up to ends[7].
  const std::size_t at = call * resultCount + result;
  const std::size_t begin = at == 0 ? 0 : ends[at - 1];
  return std::string_view(texts).substr(begin, ends[at] - begin);
}

std::string NumberText(double value) {
  NumberBuffer buffer;
  return std::string(WriteNumber(value, buffer));
}

Outcomes Calculate(const CatalogueEntry& entry, std::span<const Column> columns, std::size_t calls,
                   const Settings& settings) {
  SetExtendedPrecision();
  Outcomes outcomes;
  const std::size_t results = entry.resultCount;
  outcomes.ends.reserve(calls * results);
  outcomes.values.assign(results, {});
  for (std::vector<double>& values : outcomes.values) values.reserve(calls);
  // Each argument gets its own buffer, so the views in `arguments` stay valid together for the
  // whole call. columns.size() must not exceed MaxArguments.
  std::array<NumberBuffer, MaxArguments> buffers;
  std::array<std::string_view, MaxArguments> arguments{};
  std::string text;
  for (std::size_t call = 0; call < calls; ++call) {
    for (std::size_t i = 0; i < columns.size(); ++i) {
      const Column& column = columns[i];
      // A column's numbers win over its texts, and its texts win over its fixed text; the chosen
      // list is indexed by the call.
      arguments[i] = !column.numbers.empty() ? WriteNumber(column.numbers[call], buffers[i])
                     : !column.texts.empty() ? std::string_view(column.texts[call])
                                             : std::string_view(column.fixed);
    }
    const std::span<const std::string_view> words(arguments.data(), columns.size());
    text.clear();
    cli::Status status = cli::Status::ok;
    // An ambiguous material name decides the call without calculating: its status and message take
    // the place of the answer.
    if (const auto ambiguous = cli::AmbiguousMaterial(entry, words)) {
      status = ambiguous->status;
      text = ambiguous->text;
    } else {
      status = cli::AppendCalculation(entry, words, settings, text);
    }
    // On failure the texts and values of earlier calls stay in `outcomes`, and the failed call's
    // text becomes the message.
    if (status != cli::Status::ok) {
      outcomes.status = status;
      outcomes.failedCall = call;
      outcomes.message = text;
      return outcomes;
    }
    // The texts as destimer-calc joins them, by a TAB.
    std::string_view rest = text;
    for (std::size_t result = 0; result < results; ++result) {
      // When no TAB is left, the piece runs to the end. remove_prefix then empties `rest`, so
      // missing trailing results become empty texts with NaN values; "1.5\t-" gives 1.5 and NaN.
      const std::size_t tab = std::min(rest.find('\t'), rest.size());
      const std::string_view piece = rest.substr(0, tab);
      rest.remove_prefix(std::min(tab + 1, rest.size()));
      outcomes.texts += piece;
      outcomes.ends.push_back(outcomes.texts.size());
      outcomes.values[result].push_back(ValueOf(piece));
    }
  }
  return outcomes;
}

}  // namespace destimer::python
