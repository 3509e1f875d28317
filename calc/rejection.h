// Why an input is rejected, for the calculations beyond the window's pages (the tables of
// OIML R 22, dilution and blending): the text that follows RejectionMessage and a colon, in the
// program's language, "q2 musí byť menšie ako q1 (96)". Each calculator that explains its
// rejections has a function beside it that returns such a text, or an empty one when it accepts
// its arguments; the catalogue (CatalogueEntry::reason) hands it to every front end. The pages
// say no more than RejectionMessage.
#pragma once

#include <string>
#include <string_view>

namespace destimer {

// "<what> musí byť <requirement> (<value>)": the name of what was rejected (an argument's name as
// the catalogue spells it, or a quantity in words), what it must be, and the value it had.
std::string Requirement(std::string_view what, std::string_view requirement, double value);
// The same with the value as a text of its own ("997.95").
std::string Requirement(std::string_view what, std::string_view requirement,
                        std::string_view value);

// The shortest text that reads back as `value`, with a decimal point: "96", "40.001", "1e-05".
std::string ShortestText(double value);

// The reason given for an argument that is not a number: "<name> musí byť číslo".
std::string NotANumber(std::string_view name);

}  // namespace destimer
