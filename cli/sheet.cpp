/*
 * Turns a spreadsheet row into the words a calculation reads. SheetCells cuts the line into cells,
 * and CleanCell strips their padding and the spaces that group thousands. PickWords then puts
 * --command's words before the cells --fields names, or before the row's SplitFields fields.
 * SetSheetCommand and SetSheetFields fill SheetChoices from the options, so PickWords and
 * LooksLikeHeader see the command and field list they set. LooksLikeHeader reuses PickWords and
 * IsNumberCell to tell a title row from data.
 */
#include "cli/sheet.h"

#include <algorithm>
#include <charconv>

#include "calc/float_errors.h"
#include "calc/text.h"
#include "calc/vypocty.h"
#include "cli/batch.h"
#include "cli/commands.h"
#include "cli/message.h"

namespace destimer::cli {
namespace {

constexpr std::string_view NoBreakSpace = "\xC2\xA0";            // U+00A0, Excel's grouping
constexpr std::string_view NarrowNoBreakSpace = "\xE2\x80\xAF";  // U+202F
constexpr std::string_view ThinSpace = "\xE2\x80\x89";           // U+2009

// The length of the padding at the start of `text`: a blank, a tab or a no-break space; 0 if none.
std::size_t PaddingAtStart(std::string_view text) {
  if (text.starts_with(' ') || text.starts_with('\t')) return 1;
  if (text.starts_with(NoBreakSpace)) return NoBreakSpace.size();
  if (text.starts_with(NarrowNoBreakSpace)) return NarrowNoBreakSpace.size();
  return 0;
}

// Mirrors PaddingAtStart at the end of `text`: the thin space is never padding here, only a
// grouping space inside a number.
std::size_t PaddingAtEnd(std::string_view text) {
  if (text.ends_with(' ') || text.ends_with('\t')) return 1;
  if (text.ends_with(NoBreakSpace)) return NoBreakSpace.size();
  if (text.ends_with(NarrowNoBreakSpace)) return NarrowNoBreakSpace.size();
  return 0;
}

constexpr bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The length of a space grouping digits at `at` of `cell`: one of the spaces above, after a digit
// and before exactly three; 0 if there is none.
std::size_t GroupingSpaceAt(std::string_view cell, std::size_t at) {
  // A grouping space must follow a digit; at 0 there is nothing to look back at, which also keeps
  // cell[at - 1] in range.
  if (at == 0 || !IsDigit(cell[at - 1])) return 0;
  const std::string_view rest = cell.substr(at);
  std::size_t length = 0;
  // None of the three spaces is a prefix of another, so at most one matches and `length` is that
  // one's size.
  for (std::string_view space : {NoBreakSpace, NarrowNoBreakSpace, ThinSpace}) {
    if (rest.starts_with(space)) length = space.size();
  }
  if (length == 0) return 0;
  const std::string_view group = rest.substr(length);
  const bool threeDigits =
      group.size() >= 3 && std::all_of(group.begin(), group.begin() + 3, IsDigit);
  // The group after the space must be exactly three digits. With a no-break space, "12 345" at 2
  // sees group "345" and returns 2. "1 2500" keeps its space, since its fourth character is a
  // digit.
  return threeDigits && (group.size() == 3 || !IsDigit(group[3])) ? length : 0;
}

}  // namespace

// The value is split as a batch line's fields are, so quotes work as in a row. One word must name
// a command; two must be "oiml" (in any case) and a table of that family. `sheet` is left as it
// was when the value names none.
std::optional<std::string> SetSheetCommand(SheetChoices& sheet, std::string_view value) {
  std::vector<std::string> words;
  std::string unquoted;
  for (std::string_view word : SplitFields(value, unquoted)) words.emplace_back(word);
  const CatalogueEntry* entry = nullptr;
  if (words.size() == 1) {
    entry = FindCommand(words[0]);
  } else if (words.size() == 2 && EqualIgnoringAsciiCase(words[0], "oiml")) {
    entry = FindEntry(Family::oimlTable, words[1]);
  }
  if (entry == nullptr) {
    return Message("{} takes a command's name or page alias, or oiml and a table ('{}' is none)",
                   {"--command", Shown(value)});
  }
  sheet.command = std::move(words);
  sheet.entry = entry;
  return std::nullopt;
}

std::optional<std::string> SetSheetFields(SheetChoices& sheet, std::string_view value) {
  // A row holds a command and its arguments, and --command may stand for the command.
  constexpr std::size_t MostFields = MaxWords - 1;
  constexpr std::size_t HighestCell = 999;
  std::vector<std::size_t> fields;
  for (;;) {
    // Each pass reads the number before the next ',' or the end, then drops it and its comma, so
    // "2,3" gives {2, 3}. "2,,3", a trailing ',' or an empty value fail, since from_chars finds no
    // digits in an empty span.
    const std::size_t end = std::min(value.find(','), value.size());
    std::size_t cell = 0;
    const char* last = value.data() + end;
    const auto [stop, error] = std::from_chars(value.data(), last, cell);
    // stop != last refuses "2a". A sign or an overflow gives from_chars an error. The count check
    // runs before the push, so the number past MostFields is refused.
    if (error != std::errc() || stop != last || cell < 1 || cell > HighestCell ||
        fields.size() == MostFields) {
      return Message("{} takes up to {} cell numbers from {} to {}, separated by ',' (2,3)",
                     {"--fields", std::to_string(MostFields), "1", std::to_string(HighestCell)});
    }
    fields.push_back(cell);
    if (end == value.size()) break;
    value.remove_prefix(end + 1);
  }
  // `sheet.fields` is replaced only once the whole list has read well.
  sheet.fields = std::move(fields);
  return std::nullopt;
}

std::string_view CleanCell(std::string_view cell, std::string& store) {
  // The usual cell is ASCII: only blanks and tabs pad it, and nothing groups its digits. Every byte
  // is looked at without an early exit, so that the loop runs on vectors: a batch cleans every
  // cell.
  unsigned char any = 0;
  for (const char c : cell) any |= static_cast<unsigned char>(c);
  if ((any & 0x80) == 0) {
    while (!cell.empty() && (cell.front() == ' ' || cell.front() == '\t')) cell.remove_prefix(1);
    while (!cell.empty() && (cell.back() == ' ' || cell.back() == '\t')) cell.remove_suffix(1);
    return cell;
  }
  while (const std::size_t padding = PaddingAtStart(cell)) cell.remove_prefix(padding);
  while (const std::size_t padding = PaddingAtEnd(cell)) cell.remove_suffix(padding);
  // First look for any grouping space; with none, the trimmed view of `cell` is returned and
  // `store` stays untouched.
  std::size_t at = 0;
  while (at < cell.size() && GroupingSpaceAt(cell, at) == 0) ++at;
  if (at == cell.size()) return cell;
  // The cleaned text goes after whatever `store` already holds, so earlier views into it stay
  // valid while its reserved room lasts.
  const std::size_t start = store.size();
  std::size_t copied = 0;  // cell[copied, at) is still to be copied
  // Copies the digits between grouping spaces and skips each space. For "1 250,5" with a 2-byte
  // space at 1, "1" is appended and `at` jumps to 3. The rest, "250,5", is appended after the
  // loop, giving "1250,5".
  while (at < cell.size()) {
    if (const std::size_t space = GroupingSpaceAt(cell, at)) {
      store.append(cell.substr(copied, at - copied));
      at += space;
      copied = at;
    } else {
      ++at;
    }
  }
  store.append(cell.substr(copied));
  return std::string_view(store).substr(start);
}

std::vector<std::string> SheetCells(std::string_view line) {
  // A single ';' or TAB anywhere makes the whole line a spreadsheet row, and then blanks no longer
  // separate: "1 250;20" gives the cells "1 250" and "20".
  const bool spreadsheet = line.find_first_of(";\t") != std::string_view::npos;
  auto isSeparator = [&](char c) { return spreadsheet ? c == ';' || c == '\t' : c == ' '; };
  std::vector<std::string> cells;
  std::string cell;
  std::string store;
  std::size_t i = 0;
  for (;;) {
    // Without separators, runs of blanks count as one, and blanks at either end make no empty
    // cell.
    if (!spreadsheet) {
      while (i < line.size() && line[i] == ' ') ++i;
      if (i == line.size()) break;
    }
    cell.clear();
    std::size_t first = i;
    while (first < line.size() && line[first] == ' ') ++first;
    if (first < line.size() && line[first] == '"') {
      bool quoted = true;
      // Inside quotes a separator is text. After the closing quote, text up to the next separator
      // is kept as well, so `"a"b` reads as ab.
      for (i = first + 1; i < line.size() && (quoted || !isSeparator(line[i])); ++i) {
        if (quoted && line[i] == '"') {
          if (i + 1 < line.size() && line[i + 1] == '"') {
            ++i;  // a doubled quote stands for one
          } else {
            quoted = false;
            continue;
          }
        }
        cell += line[i];
      }
    } else {
      while (i < line.size() && !isSeparator(line[i])) cell += line[i++];
    }
    // `store` is reserved to the cell's length, as CleanCell needs, and the view it returns is
    // copied into `cells` before `store` is cleared again.
    store.clear();
    store.reserve(cell.size());
    cells.emplace_back(CleanCell(cell, store));
    // A separator at the end of the line still gets one more pass, which adds an empty cell; the
    // loop below drops it with any other trailing empties.
    if (i >= line.size()) break;
    ++i;  // the separator
  }
  while (!cells.empty() && cells.back().empty()) cells.pop_back();
  return cells;
}

bool IsNumberCell(std::string_view cell) {
  bool number = false;
  // The cell is read as an argument would be, with a ',' decimal turned to '.', inside
  // RunCheckingFloatErrors; only whether it parsed is kept.
  RunCheckingFloatErrors([&] {
    double value = 0;
    number = ParseNumber(CommaToPoint(cell), value);
  });
  return number;
}

PickedWords PickWords(std::string_view line, const SheetChoices& sheet,
                      std::vector<std::string>& cells) {
  PickedWords picked;
  cells.clear();
  // Cells are picked by 1-based number in --fields' order, so "3,1" puts cell 3 first. A number
  // past the row's end gives no word, and the first such number is kept for the error message.
  if (!sheet.fields.empty()) {
    std::vector<std::string> row = SheetCells(line);
    for (const std::size_t field : sheet.fields) {
      if (field <= row.size()) {
        cells.push_back(row[field - 1]);
      } else if (picked.missingCell == 0) {
        picked.missingCell = field;
      }
    }
  } else {
    std::string unquoted;
    std::string store;
    for (std::string_view field : SplitFields(line, unquoted)) {
      store.clear();
      store.reserve(field.size());
      cells.emplace_back(CleanCell(field, store));
    }
  }
  // The views are taken once `cells` no longer grows.
  for (const std::string& word : sheet.command) picked.words.emplace_back(word);
  for (const std::string& cell : cells) {
    if (!cell.empty()) picked.words.emplace_back(cell);
  }
  return picked;
}

std::string MissingCellMessage(std::size_t cell) {
  return Message("line has no cell {} (--fields)", {std::to_string(cell)});
}

bool LooksLikeHeader(std::string_view line, const SheetChoices& sheet) {
  std::vector<std::string> cells;
  const PickedWords picked = PickWords(line, sheet, cells);
  std::span<const std::string_view> words = picked.words;
  // --command's words head the list and are skipped, so only the row's own words are judged.
  words = words.subspan(sheet.command.size());
  if (words.empty()) return false;
  if (sheet.command.empty()) {
    // A row whose first word is a command or "oiml" is data, whatever follows.
    if (FindCommand(words[0]) != nullptr || EqualIgnoringAsciiCase(words[0], "oiml")) return false;
    words = words.subspan(1);
  }
  // With --command set, "reading;temperature" is a header, while "40;20" is not, since its words
  // read as numbers.
  return std::ranges::none_of(words, IsNumberCell);
}

void UseDecimalComma(std::string& text, std::size_t from) {
  std::replace(text.begin() + static_cast<std::ptrdiff_t>(from), text.end(), '.', ',');
}

}  // namespace destimer::cli
