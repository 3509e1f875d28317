// The alcoholmeter table: true strength at 20 degrees Celsius by temperature and reading.
//
// 32 rows of 1001 doubles, rows contiguous. Row index 0 is the reading axis (0.0, 0.1, ... 100.0
// %); row index r = 1..31 belongs to r - 1 degrees Celsius (0..30). Cells hold two-decimal values
// from 0 to 100; -1.0 marks a missing cell. The built-in table is generated from the density
// formula when the program is built, so it is complete; PrepareAlcoholTable runs all the same at
// start-up.
#pragma once

#include <array>

namespace destimer {

inline constexpr int AlcoholTableRows = 32;
inline constexpr int AlcoholTableColumns = 1001;
inline constexpr double MissingCell = -1.0;

using AlcoholTableRow = std::array<double, AlcoholTableColumns>;
using AlcoholTableData = std::array<AlcoholTableRow, AlcoholTableRows>;

// The built-in table, mutable only so that PrepareAlcoholTable can repair it in place.
extern AlcoholTableData AlcoholTable;

// The same table made from the official coefficient set when the program is built. Complete, and
// no cell lies above 100, so it needs no repair.
extern const AlcoholTableData OfficialAlcoholTable;

// The table made from `set`: OfficialAlcoholTable for OfficialCoefficients, AlcoholTable for
// LegacyCoefficients (and any other set, since only these two have a table).
struct DensityCoefficients;
const AlcoholTableData& AlcoholTableFor(const DensityCoefficients& set);

// Repairs `table` in place: a missing cell becomes 0.0 below the 500th column (readings up to 49.8)
// and 100.0 from it on; then every cell above 100 becomes 100.0. All 32 rows, axis included.
void PrepareAlcoholTable(AlcoholTableData& table);

// The same on the built-in table; run once when the window is created.
void PrepareAlcoholTable();

}  // namespace destimer
