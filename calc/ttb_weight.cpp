// Tables 2 to 5: gallons by weight, gallons per pound, pounds per gallon (§§30.62-30.65).
#include <string>

#include "calc/fixed_decimal.h"
#include "calc/ttb.h"
#include "calc/ttb_tables.h"

namespace destimer::ttb {
namespace {

bool CheckProof(std::int64_t proofTenths, std::string& reason) {
  if (proofTenths >= 10 && proofTenths <= 2000) return true;
  reason = "proof musí byť od 1 do 200";
  return false;
}

bool CheckPounds(std::int64_t poundsHundredths, std::string& reason) {
  if (poundsHundredths > 0 && poundsHundredths <= MaxPounds * 100) return true;
  reason = "hmotnosť musí byť väčšia ako 0 a najviac " + std::to_string(MaxPounds) + " lb";
  return false;
}

// Table 2's row for the weight and proof, if it has one: its index into the value arrays.
bool Table2Row(std::int64_t poundsHundredths, std::int64_t proofTenths, std::int64_t& row) {
  if (proofTenths % 10 != 0 || poundsHundredths % 50 != 0) return false;
  const std::int64_t proof = proofTenths / 10;
  if (proof < Table2FirstProof || proof > Table2LastProof) return false;
  const std::int64_t i = poundsHundredths / 50 - Table2FirstHalfPounds;
  const std::int32_t first = Table2FirstRow[proof - Table2FirstProof];
  const std::int32_t end = Table2FirstRow[proof - Table2FirstProof + 1];
  if (i < 0 || i >= end - first) return false;
  row = first + i;
  return true;
}

// A Table 3 column's value with the decimal point moved `places` to the left, rounded half up to a
// tenth (§30.63): 70 lb is the 700-lb value / 10.
std::int64_t Part(int proof, std::size_t column, int places) {
  return RoundHalfUp(Table3[proof - 1][column], places);
}

// Table 4's factor (column 0: wine gallons, 1: proof gallons) times the weight, to a tenth.
std::int64_t ByFactor(std::int64_t poundsHundredths, std::int64_t proofTenths, int column) {
  const std::int64_t factor = Table4[proofTenths - 10][column];  // 10^-5 per pound
  return RoundHalfUp(poundsHundredths * factor, 6);              // 10^-7 -> tenths
}

}  // namespace

std::int64_t Table3ProofGallonsTenths(std::int64_t poundsHundredths, int proof) {
  // Columns 0..8 are 100..900 lb, 9..17 1,000..9,000 lb, 18..24 10,000..70,000 lb.
  std::int64_t tenThousands = poundsHundredths / 1'000'000;
  std::int64_t rest = poundsHundredths % 1'000'000;
  std::int64_t sum = 0;
  while (tenThousands > 0) {
    const std::int64_t part = tenThousands < 7 ? tenThousands : 7;
    sum += Part(proof, static_cast<std::size_t>(17 + part), 0);
    tenThousands -= part;
  }
  const std::int64_t thousands = rest / 100'000;
  if (thousands > 0) sum += Part(proof, static_cast<std::size_t>(8 + thousands), 0);
  rest %= 100'000;
  // Hundreds, tens, units, tenths and hundredths of a pound: the hundreds' column, the point moved
  // 0 to 4 places.
  std::int64_t unit = 10'000;  // a hundred pounds in hundredths
  for (int places = 0; places <= 4; ++places, unit /= 10) {
    const std::int64_t digit = rest / unit;
    rest %= unit;
    if (digit > 0) sum += Part(proof, static_cast<std::size_t>(digit - 1), places);
  }
  return sum;
}

bool ProofGallonsByWeight(std::int64_t poundsHundredths, std::int64_t proofTenths, Gallons& result,
                          std::string& reason) {
  if (!CheckPounds(poundsHundredths, reason) || !CheckProof(proofTenths, reason)) return false;
  std::int64_t row = 0;
  if (Table2Row(poundsHundredths, proofTenths, row)) {
    result = {Table2ProofGallons[row], WeightTable::table2};
  } else if (proofTenths % 10 == 0) {
    result = {Table3ProofGallonsTenths(poundsHundredths, static_cast<int>(proofTenths / 10)),
              WeightTable::table3};
  } else {
    result = {ByFactor(poundsHundredths, proofTenths, 1), WeightTable::table4};
  }
  return true;
}

bool WineGallonsByWeight(std::int64_t poundsHundredths, std::int64_t proofTenths, Gallons& result,
                         std::string& reason) {
  if (!CheckPounds(poundsHundredths, reason) || !CheckProof(proofTenths, reason)) return false;
  std::int64_t row = 0;
  if (Table2Row(poundsHundredths, proofTenths, row)) {
    result = {Table2WineGallons[row], WeightTable::table2};
  } else {
    result = {ByFactor(poundsHundredths, proofTenths, 0), WeightTable::table4};
  }
  return true;
}

bool GallonsPerPound(std::int64_t proofTenths, PerPound& result, std::string& reason) {
  if (!CheckProof(proofTenths, reason)) return false;
  result = {Table4[proofTenths - 10][0], Table4[proofTenths - 10][1]};
  return true;
}

bool PoundsPerGallon(std::int64_t proofTenths, PerGallon& result, std::string& reason) {
  if (!CheckProof(proofTenths, reason)) return false;
  if (proofTenths % 10 != 0) {
    reason = "proof musí byť celé číslo (tabuľka 5 je po 1 proof)";
    return false;
  }
  const std::int32_t* row = Table5[proofTenths / 10 - 1];
  result = {row[0], row[1] == Blank ? 0 : row[1], row[1] != Blank};
  return true;
}

}  // namespace destimer::ttb
