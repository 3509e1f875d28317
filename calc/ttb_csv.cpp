// The tables written back as the CSV files of data/ttb/, cell for cell: each column with its
// decimals, an empty cell for a blank, Table 2's weights as "33" and "33.5".
#include <string>

#include "calc/fixed_decimal.h"
#include "calc/ttb.h"
#include "calc/ttb_tables.h"

namespace destimer::ttb {
namespace {

// A blank cell still gets its comma, so every row has as many fields as the header.
void Append(std::string& out, std::int64_t value, int decimals) {
  out += ',';
  if (value != Blank) out += DecimalText(value, decimals);
}

// Writes `count` rows of a fixed-width table. Each row is the key firstKey + i printed with
// keyDecimals, then each cell with the decimals the callback gives for its column. With one key
// decimal, the key 10 prints as 1.0.
template <std::size_t columns>
void Rows(std::string& out, const std::int32_t (*rows)[columns], int count, int firstKey,
          int keyDecimals, auto decimals) {
  for (int i = 0; i < count; ++i) {
    out += DecimalText(firstKey + i, keyDecimals);
    for (std::size_t c = 0; c < columns; ++c) Append(out, rows[i][c], decimals(c));
    out += '\n';
  }
}

// Table 2 is stored flat: Table2FirstRow at proof k and k + 1 bound that proof's rows, so the
// array holds one entry more than there are proofs. Each row's weight counts half pounds up from
// Table2FirstHalfPounds: 67 half pounds prints as "33.5" and 66 as "33".
void Table2Rows(std::string& out) {
  for (int proof = Table2FirstProof; proof <= Table2LastProof; ++proof) {
    const std::int32_t first = Table2FirstRow[proof - Table2FirstProof];
    const std::int32_t end = Table2FirstRow[proof - Table2FirstProof + 1];
    for (std::int32_t row = first; row < end; ++row) {
      const std::int64_t halfPounds = Table2FirstHalfPounds + (row - first);
      out += std::to_string(proof) + ',' + std::to_string(halfPounds / 2);
      if (halfPounds % 2 != 0) out += ".5";
      Append(out, Table2WineGallons[row], Table2Decimals);
      Append(out, Table2ProofGallons[row], Table2Decimals);
      out += '\n';
    }
  }
}

}  // namespace

std::string TableCsv(int table) {
  std::string out;
  // An unknown table number gives an empty string, without even a header line.
  if (table < 1 || table > TableCount) return out;
  out += TableHeaders[static_cast<std::size_t>(table - 1)];
  out += '\n';
  // fixed makes a column-decimals callback that ignores the column, for tables whose cells share
  // one precision; Table 6 passes its per-column array instead.
  auto fixed = [](int decimals) { return [decimals](std::size_t) { return decimals; }; };
  switch (table) {
    case 1:
      Rows(out, Table1, Table1Readings, 0, 0, fixed(Table1Decimals));
      break;
    case 2:
      out.reserve(1'600'000);
      Table2Rows(out);
      break;
    case 3:
      Rows(out, Table3, Table3Proofs, 1, 0, fixed(Table3Decimals));
      break;
    case 4:
      Rows(out, Table4, Table4Proofs, 10, Table4ProofDecimals, fixed(Table4Decimals));
      break;
    case 5:
      Rows(out, Table5, Table5Proofs, 1, 0, fixed(Table5Decimals));
      break;
    case 6:
      Rows(out, Table6, Table6Proofs, 1, 0, [](std::size_t c) { return Table6Decimals[c]; });
      break;
    case 7:
      // Table 7's rows go up by five degrees of proof, so the key is computed as 5 × i rather than
      // stored.
      for (int i = 0; i < Table7Proofs; ++i) {
        out += std::to_string(5 * i);
        for (std::int32_t value : Table7[i]) Append(out, value, Table7Decimals);
        out += '\n';
      }
      break;
  }
  return out;
}

}  // namespace destimer::ttb
