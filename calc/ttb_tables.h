// The seven prescribed gauging tables of 27 CFR Part 30 (§§30.61-30.67), as the data set in
// data/ttb/ holds them (its README gives the provenance and every corrected cell). The generator
// make_ttb_tables reads the CSV files when the program is built and defines these arrays, so the
// program parses nothing when it starts. Every cell is its printed decimal as an integer scaled by
// the column's power of ten (Table 4's 0.12750 is 12750), so no cell and no sum of cells is
// rounded in binary; Blank marks a cell the table leaves empty.
#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <string_view>

namespace destimer::ttb {

inline constexpr std::int32_t Blank = std::numeric_limits<std::int32_t>::min();
inline constexpr int TableCount = 7;

// Table 1 (§30.61): true percent of proof in tenths, [reading 0..206][°F 1..100 at index t-1].
inline constexpr int Table1Readings = 207;
inline constexpr int Table1Temperatures = 100;
inline constexpr int Table1Decimals = 1;
extern const std::int32_t Table1[Table1Readings][Table1Temperatures];

// Table 2 (§30.62): wine gallons and proof gallons in tenths for each whole proof 90..200 and
// each net weight from 33 lb in half pounds. The rows of proof p are Table2FirstRow[p - 90] up to
// Table2FirstRow[p - 89], the weight of row i of them 33 + i/2 lb.
inline constexpr int Table2FirstProof = 90;
inline constexpr int Table2LastProof = 200;
inline constexpr int Table2FirstHalfPounds = 66;
inline constexpr int Table2Decimals = 1;
extern const std::int32_t Table2FirstRow[Table2LastProof - Table2FirstProof + 2];
extern const std::uint16_t Table2WineGallons[];
extern const std::uint16_t Table2ProofGallons[];

// Table 3 (§30.63): proof gallons in tenths, [whole proof 1..200 at index p-1][weight column].
inline constexpr int Table3Proofs = 200;
inline constexpr std::array<std::int32_t, 25> Table3Pounds{
    100,  200,  300,  400,  500,  600,   700,   800,   900,   1000,  2000,  3000, 4000,
    5000, 6000, 7000, 8000, 9000, 10000, 20000, 30000, 40000, 50000, 60000, 70000};
inline constexpr int Table3Decimals = 1;
extern const std::int32_t Table3[Table3Proofs][Table3Pounds.size()];

// Table 4 (§30.64): wine gallons and proof gallons per pound in units of 10^-5, [proof 1.0..200.0
// in tenths at index 10p-10][0: wine gallons, 1: proof gallons].
inline constexpr int Table4Proofs = 1991;
inline constexpr int Table4ProofDecimals = 1;
inline constexpr int Table4Decimals = 5;
extern const std::int32_t Table4[Table4Proofs][2];

// Table 5 (§30.65): pounds per wine gallon and per proof gallon in units of 10^-5, [whole proof
// 1..200 at index p-1]; the per-proof-gallon column is blank below 60 proof.
inline constexpr int Table5Proofs = 200;
inline constexpr int Table5Decimals = 5;
extern const std::int32_t Table5[Table5Proofs][2];

// Table 6 (§30.66): [whole proof 1..200 at index p-1][0: alcohol, 1: water, in 100 volumes, in
// hundredths; 2: specific gravity in air, 3: in vacuum, 60/60 °F, in units of 10^-5].
inline constexpr int Table6Proofs = 200;
inline constexpr std::array<int, 4> Table6Decimals{2, 2, 5, 5};
extern const std::int32_t Table6[Table6Proofs][4];

// Table 7 (§30.67): factors to 60 °F in thousandths, [proof 0, 5 .. 200 at index p/5][°F 18, 20
// .. 100 at index (t-18)/2]; blank below freezing.
inline constexpr int Table7Proofs = 41;
inline constexpr int Table7Temperatures = 42;
inline constexpr int Table7Decimals = 3;
extern const std::int32_t Table7[Table7Proofs][Table7Temperatures];

// The header line of each CSV file (Table N at index N-1), without its line end.
extern const std::array<std::string_view, TableCount> TableHeaders;

}  // namespace destimer::ttb
