// The US gauging tables whole (`ttb-table N`) and the help on the US gauging commands.
#pragma once

#include <ostream>
#include <string>
#include <string_view>

#include "cli/commands.h"

namespace destimer::cli {

// Table N (1 to 7) of 27 CFR Part 30 as the CSV file of the data set, byte for byte; a usage
// message for any other word.
Answer WriteTtbTable(std::string_view number, std::ostream& out);

// The paragraphs of --help on the US gauging commands.
std::string TtbHelp();

}  // namespace destimer::cli
