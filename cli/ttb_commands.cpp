/*
 * Writes one of the seven US gauging tables as CSV and builds the help section on the US gauging
 * commands. WriteTtbTable checks its word before it hands a table number to ttb::TableCsv. TtbHelp
 * walks the catalogue for the entries of the ttb family and puts their synopses and result lines
 * between two fixed paragraphs, each passed through InChosenLanguage.
 */
#include "cli/ttb_commands.h"

#include "calc/catalogue.h"
#include "calc/ttb.h"
#include "cli/language.h"
#include "cli/message.h"

namespace destimer::cli {

Answer WriteTtbTable(std::string_view number, std::ostream& out) {
  // Only a single digit from 1 to 7 passes, so "07", "8" and an empty word are all usage errors.
  if (number.size() != 1 || number[0] < '1' || number[0] > '7') {
    return {Status::usage,
            Message("{} takes a table number from {} to {}", {"ttb-table", "1", "7"})};
  }
  // The digit minus '0' is the table number: '3' gives 3.
  out << ttb::TableCsv(number[0] - '0');
  return {Status::ok, ""};
}

std::string TtbHelp() {
  std::string help = InChosenLanguage(
      "\nUS gauging (27 CFR Part 30, Tables 1 to 7; proof is the true percent of proof,\n"
      "weights in pounds, gallons at 60 °F):\n");
  for (const CatalogueEntry& entry : Catalogue()) {
    if (entry.family == Family::ttb)
      help += "  " + CommandSynopsis(entry) + '\n' + ResultLine(entry);
  }
  help += InChosenLanguage(
      "  ttb-table N  Table N (1 to 7) as the CSV file of the data set\n"
      "ttb-proof interpolates Table 1 as §30.23 does (reading and temperature to 0.01,\n"
      "the corrections of --hydrometer-correction and --thermometer-correction added\n"
      "first) and rounds half up to a tenth; the second text is the unrounded value.\n"
      "proof-gallons and wine-gallons take Table 2 where it has the weight (half pounds\n"
      "from 33 lb) and the whole proof (90 to 200). Beyond it proof-gallons sums the\n"
      "columns of Table 3 for a whole proof (§30.63) and multiplies by Table 4 for a\n"
      "proof with tenths; wine-gallons multiplies by Table 4. reduce-proof follows\n"
      "§30.66, its two decimals cut off as the regulation's examples cut them;\n"
      "volume-correction follows §30.67 for odd temperatures and proofs between rows.\n"
      "A value outside a table is rejected with its range, never extrapolated.\n");
  return help;
}

}  // namespace destimer::cli
