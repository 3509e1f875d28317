/*
 * Builds the program's help texts: the short synopsis, the full help, and the help of a single
 * command word. The fixed texts go through InChosenLanguage, and the catalogue entries supply each
 * command's synopsis, result line and list of materials. Help and CommandHelp join these pieces
 * and pass the result to Wrapped, which breaks lines wider than the width at blanks and indents
 * the continuations. CommandHelp first tries the words that are not calculations (WordHelp) and
 * then the catalogue through FindCommand. The options it lists are chosen by the word itself or by
 * the found entry's name.
 */
#include "cli/help.h"

#include <algorithm>
#include <vector>

#include "calc/catalogue.h"
#include "calc/text.h"
#include "cli/batch.h"
#include "cli/commands.h"
#include "cli/language.h"
#include "cli/message.h"
#include "cli/oiml_commands.h"
#include "cli/options.h"
#include "cli/program.h"
#include "cli/ttb_commands.h"
#include "form/Texts.h"

namespace destimer::cli {
namespace {

// The shared start of a usage line; each command's help appends its own synopsis to it.
constexpr std::string_view Usage = "usage: destimer-calc [OPTION]... ";

constexpr std::string_view SynopsisText = MessageText(
    "usage: destimer-calc [OPTION]... COMMAND ARG...      one calculation of a page\n"
    "       destimer-calc [OPTION]... batch [FILE|-]      one calculation a line\n"
    "       destimer-calc [OPTION]... table               the alcoholmeter table\n"
    "       destimer-calc [OPTION]... oiml TABLE ARG...   one value of OIML R 22\n"
    "       destimer-calc [OPTION]... oiml-table TABLE    a whole table of OIML R 22\n"
    "       destimer-calc [OPTION]... dilute|blend ARG... dilution and blending\n"
    "       destimer-calc help [COMMAND] | --help | --version\n");

constexpr std::string_view ArgumentsText = MessageText(
    "An argument is read like a field of the window: '.' or ',' as the decimal point,\n"
    "an exponent allowed (1,5e3); \"-5\" is a number, never an option. Success prints\n"
    "the result texts separated by a TAB; hydrometer answers \"-\" with status 0 when\n"
    "no mixture of 0 to 100 % matches the reading.\n");

// A function rather than a constant: Message builds the text and InChosenLanguage translates it at
// the moment of the call, with RejectionMessage inserted as it stands.
std::string ExitStatusText() {
  return InChosenLanguage(
      Message("Exit status: 0 success, 1 rejected input (\"{}\" on\n"
              "standard error; beyond the pages followed by \": \" and the reason), 2 usage\n"
              "error, unreadable batch file or output that cannot be written, 3 floating-point\n"
              "error (\"Floating point overflow.\" and the like on standard error).\n",
              {RejectionMessage}));
}

// The line limit is inserted with std::to_string, so the help always shows the current value of
// MaxLineLength.
std::string BatchText() {
  return InChosenLanguage(
      Message("In a batch each line holds COMMAND ARG... separated by blanks, tabs or ';'; ','\n"
              "is the decimal comma, never a separator. A cell in double quotes may hold\n"
              "separators, \"\" in it stands for a quote, and an empty cell is skipped. Blank\n"
              "lines and lines whose first cell starts with '#' are skipped, and so is a\n"
              "header: the first other line, when its first cell names no command and no other\n"
              "cell is a number (a note on standard error says so). The input is UTF-8, with\n"
              "or without a byte-order mark, or UTF-16 with one; without a mark, a file whose\n"
              "first line beyond ASCII is not UTF-8 is read as Windows-1250 (--encoding\n"
              "chooses). CR LF line ends are fine. Cells lose blanks and no-break spaces around\n"
              "them; a no-break or thin space between digit groups (1 250,5) goes. Each other\n"
              "line is answered by one line: the result texts, or \"error: \" and the\n"
              "message (--output csv: a row for every line, its cells and then the results).\n"
              "A line longer than {} bytes, or holding control\n"
              "characters (TAB apart) or text that is not UTF-8, is answered by an error. The\n"
              "status is 0 when every line succeeded, 1 otherwise, 2 when the input could not\n"
              "be read to its end. The options before batch hold for every line.\n",
              {std::to_string(MaxLineLength)}));
}

constexpr std::string_view TableText = MessageText(
    "The prepared alcoholmeter table of the pages, ';'-separated: the reading axis\n"
    "(t;0.0;0.1;...;100.0), then one line for each temperature from 0 to 30 °C.\n");

constexpr std::string_view LogText = MessageText(
    "--log FILE appends each calculation, of a command or of every answered batch\n"
    "line, to FILE as one JSON line: the time in UTC, the program and its version,\n"
    "the coefficient set, the command, the inputs as typed, the results as shown,\n"
    "the outcome, and \"prev\" and \"hash\": SHA-256 of the previous line's hash and\n"
    "this line's text. Several programs may log into one file at once: each line is\n"
    "written whole, under a lock, and chained to the line before it. A log that\n"
    "cannot be written ends the program with status 2, before any calculation when\n"
    "it cannot be opened. verify-log FILE checks the chain: status 0 and the count of\n"
    "lines, or 1 and the first line that was changed, removed, inserted or is not a\n"
    "line of the log.\n");

constexpr std::string_view HelpText = MessageText(
    "\"destimer-calc help COMMAND\" or \"destimer-calc COMMAND --help\" shows the help of\n"
    "one command; \"destimer-calc --help\" all of it.\n");

constexpr std::string_view LanguageOptionHelp = MessageText(
    "every command: the language of the messages on standard error and of this help; the "
    "answers on standard output stay as they are");

// "  --glass ALPHA  oiml oiml-table batch: the instrument's ...", for every option of `command`
// (every option when it is empty).
std::string OptionLines(std::string_view command) {
  // With an empty command every option is listed; otherwise only the options that AppliesTo
  // accepts for that word. Each option gives one line: name, value, the commands it serves, a
  // colon and the translated help.
  std::string lines;
  for (const Option& option : Options()) {
    if (!command.empty() && !AppliesTo(option, command)) continue;
    std::string word(option.name);
    // The value placeholder follows after a blank only when the option has one, as in "--glass
    // ALPHA"; a bare flag shows its name alone.
    if (!option.value.empty()) word += ' ' + std::string(option.value);
    lines += "  " + word + "  " + std::string(option.commands) + ": " +
             InChosenLanguage(option.help) + '\n';
  }
  // Read by every command before anything else (cli/language.h); listed only where it was given,
  // so that the help without it stays as it always was.
  if (LanguageChosen()) {
    lines += "  " + std::string(form::LanguageOption) + " sk|en|cs  " +
             InChosenLanguage(LanguageOptionHelp) + '\n';
  }
  return lines;
}

// Gives one line for each argument that accepts material names and nothing for the others.
// PageHelp relies on that empty result to leave out the whole materials paragraph.
std::string MaterialLines(const CatalogueEntry& entry) {
  std::string lines;
  for (const Argument& argument : entry.Arguments()) {
    if (argument.materialNames.empty()) continue;
    lines += "  " + std::string(entry.name) + ':';
    // Name i is paired with coefficient i, so an argument needs at least as many coefficients as
    // names.
    for (std::size_t i = 0; i < argument.materialNames.size(); ++i) {
      lines += (i == 0 ? " " : ", ") + std::string(argument.materialNames[i]) + ' ' +
               argument.materialCoefficients[i];
    }
    lines += '\n';
  }
  return lines;
}

constexpr std::string_view MaterialsText = MessageText(
    "pycnometer and measure take a material of the window's lists in place of the\n"
    "coefficient: its name in any case, with or without diacritics, or a start that\n"
    "names one material only (measure nerez 20, pycnometer sim 25).\n");

std::string PageHelp(const CatalogueEntry& entry) {
  std::string help =
      std::string(Usage) + CommandSynopsis(entry) + '\n' + ResultLine(entry) +
      InChosenLanguage(Message("The calculation of the window's page {}, which names it too.\n",
                               {entry.pageAlias}));
  if (const std::string materials = MaterialLines(entry); !materials.empty()) {
    help += '\n' + InChosenLanguage(MaterialsText) + materials;
  }
  return help + '\n' + InChosenLanguage(ArgumentsText);
}

std::string MixingHelp(const CatalogueEntry& entry) {
  return std::string(Usage) + CommandSynopsis(entry) + '\n' + ResultLine(entry) +
         InChosenLanguage(
             "Volumes in dm3 at 20 °C, strengths q in % vol at 20 °C (0 to 100); dilute\n"
             "brings q1 down to q2 (q2 below q1). Masses balance exactly, volumes do not.\n");
}

std::string TtbCommandHelp(const CatalogueEntry& entry) {
  // TTB commands share one general text; only the usage and result lines are their own.
  return std::string(Usage) + CommandSynopsis(entry) + '\n' + ResultLine(entry) + TtbHelp();
}

// The usage line and the text of a command word that is not in the catalogue; nothing for a word
// that is no such command.
std::optional<std::string> WordHelp(std::string_view word) {
  // CommandHelp checks these words before the catalogue. They match exactly, case included, while
  // FindCommand ignores ASCII case.
  if (word == "batch") return std::string(Usage) + "batch [FILE|-]\n" + BatchText();
  if (word == "table") return std::string(Usage) + "table\n" + InChosenLanguage(TableText);
  if (word == "oiml") return std::string(Usage) + "oiml TABLE ARG...\n" + OimlHelp();
  if (word == "oiml-table") return std::string(Usage) + "oiml-table TABLE\n" + OimlHelp();
  if (word == "ttb-table") return std::string(Usage) + "ttb-table N\n" + TtbHelp();
  if (word == "verify-log")
    return "usage: destimer-calc verify-log FILE\n" + InChosenLanguage(LogText);
  if (word == HelpCommand) {
    return "usage: destimer-calc help [COMMAND]\n" + InChosenLanguage(HelpText);
  }
  return std::nullopt;
}

// A line's width in columns: its UTF-8 characters.
std::size_t Columns(std::string_view line) {
  // Counts every byte that is not a UTF-8 continuation byte (10xxxxxx), which means one count per
  // character. Example: "°C" is 3 bytes (C2 B0 43), and only the two bytes C2 and 43 are counted,
  // so 2 columns.
  return static_cast<std::size_t>(std::ranges::count_if(
      line, [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

std::size_t ContinuationIndent(std::string_view line) {
  // The clamp turns npos, from an empty or all-blank line, into the line's length. An indented
  // line such as "  --jobs N" continues 2 + 6 = 8 columns in; a "usage: " line continues under the
  // text after the prefix, at 7.
  const std::size_t leading = std::min(line.find_first_not_of(' '), line.size());
  if (leading > 0) return leading + 6;
  return line.starts_with("usage: ") ? 7 : 0;
}

}  // namespace

std::string Synopsis() { return InChosenLanguage(SynopsisText); }

std::string Help() {
  std::string help = Synopsis() + InChosenLanguage(
                                      "\nCommands, by page alias and name, with their arguments "
                                      "[unit] and result texts:\n");
  // Each alias is padded to six characters, so the synopses start in one column after the
  // two-space indent.
  for (const CatalogueEntry& page : PageCalculators()) {
    help += "  " + std::string(page.pageAlias) + std::string(6 - page.pageAlias.size(), ' ') +
            CommandSynopsis(page) + '\n' + ResultLine(page);
  }
  help +=
      InChosenLanguage(
          "\nOptions, anywhere before a word \"--\" (after it every word is an argument):\n") +
      OptionLines({}) +
      InChosenLanguage(Message("  ({} is any page command, {} any command of dilution and "
                               "blending, {} any command of the US gauging tables, {} any "
                               "command that calculates.)\n",
                               {PageCommands, MixingCommands, TtbCommands, CalculatingCommands}));
  // The sections follow a fixed order: commands, options, OIML, TTB, materials, arguments, exit
  // status, batch, log and help. Wrapping is done once, at the end, over all of them.
  help += OimlHelp();
  help += TtbHelp();
  help += '\n' + InChosenLanguage(MaterialsText);
  for (const CatalogueEntry& entry : Catalogue()) help += MaterialLines(entry);
  help += '\n' + InChosenLanguage(ArgumentsText) + ExitStatusText() + '\n' + BatchText() + '\n' +
          InChosenLanguage(LogText) + '\n' + InChosenLanguage(HelpText);
  return Wrapped(help);
}

std::optional<std::string> CommandHelp(std::string_view command) {
  // A word found by WordHelp keeps itself as the key for its options. A catalogue command switches
  // to the entry's name, so asking by a page alias lists the same options as asking by the name.
  std::optional<std::string> help = WordHelp(command);
  std::string_view optionsOf = command;
  if (!help) {
    const CatalogueEntry* entry = FindCommand(command);
    if (entry == nullptr) return std::nullopt;
    // Any family other than page and ttb is given the help for dilution and blending.
    help = entry->family == Family::page  ? PageHelp(*entry)
           : entry->family == Family::ttb ? TtbCommandHelp(*entry)
                                          : MixingHelp(*entry);
    optionsOf = entry->name;
  }
  // The options heading appears only when at least one option applies to the command.
  if (const std::string options = OptionLines(optionsOf); !options.empty()) {
    *help += InChosenLanguage("\nOptions, anywhere before a word \"--\":\n") + options;
  }
  return Wrapped(*help);
}

// Works one '\n'-separated line at a time, and every output line ends with '\n', even when the
// text's last line had none. A line that fits is copied unchanged. A longer one is cut at its last
// fitting blank, and each continuation is prefixed by the indent, whose width counts toward the
// limit.
std::string Wrapped(std::string_view text, std::size_t width) {
  std::string wrapped;
  while (!text.empty()) {
    const std::size_t end = std::min(text.find('\n'), text.size());
    std::string_view line = text.substr(0, end);
    // The clamp covers a last line with no '\n', where end equals the text's size.
    text.remove_prefix(std::min(end + 1, text.size()));
    const std::string indent(ContinuationIndent(line), ' ');
    bool first = true;
    for (;;) {
      std::string_view head = line;
      if (Columns(line) + (first ? 0 : indent.size()) > width) {
        // The last blank after the indentation at which the line's head fits.
        const std::size_t start = std::min(line.find_first_not_of(' '), line.size());
        std::size_t cut = std::string_view::npos;
        // Worked example with width 20 and "usage: aaaa bbbb cccc dddd" (26 columns): the blanks
        // at 6, 11 and 16 fit and the one at 21 does not, so the head is "usage: aaaa bbbb". The
        // rest, "cccc dddd", is 9 + 7 = 16 columns, so it is written in one piece after a 7-column
        // indent.
        for (std::size_t blank = line.find(' ', start); blank != std::string_view::npos;
             blank = line.find(' ', blank + 1)) {
          if (Columns(line.substr(0, blank)) + (first ? 0 : indent.size()) > width) break;
          cut = blank;
        }
        // When no blank fits, for example one long word, the head is the whole line. It is written
        // over-wide rather than split inside a word.
        if (cut != std::string_view::npos) head = line.substr(0, cut);
      }
      wrapped += (first ? std::string() : indent) + std::string(head) + '\n';
      if (head.size() == line.size()) break;
      line.remove_prefix(head.size());
      // The blanks at the cut are dropped, so a continuation starts with a word; only trailing
      // blanks would leave the line empty and end the loop.
      line.remove_prefix(std::min(line.find_first_not_of(' '), line.size()));
      first = false;
      if (line.empty()) break;
    }
  }
  return wrapped;
}

}  // namespace destimer::cli
