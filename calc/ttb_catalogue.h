// The US gauging commands of the catalogue (Family::ttb): the tables of 27 CFR Part 30 by the
// rules of §§30.23 and 30.61-30.67 (ttb-proof, proof-gallons, wine-gallons, gallons-per-pound,
// pounds-per-gallon, alcohol-and-water, reduce-proof, volume-correction), then the rules of the
// regulation's other worked examples (correct-volume, proof-gallons-of-volume, weight-of-gallons,
// reduce-weight, gallons-by-gravity, specific-gravity, obscuration). Arguments are exact decimals
// of the places the regulation reads them to; a value with more is rejected, as is one outside its
// table.
#pragma once

#include <span>

#include "calc/catalogue.h"

namespace destimer {

// The entries, in the order above.
std::span<const CatalogueEntry> TtbEntries();

}  // namespace destimer
