#include "calc/on66u.h"

namespace destimer {

void PrepareAlcoholTable(AlcoholTableData& table) {
  // A missing cell takes the value its side of the scale tends to: none below the middle, pure
  // ethanol above it. The turn is at the 500th column (reading 49.9), kept as the tables have it.
  constexpr int firstColumnOfUpperHalf = 500 - 1;  // 0-based index of the 500th column
  for (auto& row : table) {
    for (int column = 0; column < AlcoholTableColumns; ++column) {
      if (row[column] == MissingCell) row[column] = column < firstColumnOfUpperHalf ? 0.0 : 100.0;
    }
  }
  for (auto& row : table) {
    for (double& cell : row) {
      if (cell > 100) cell = 100.0;
    }
  }
}

void PrepareAlcoholTable() { PrepareAlcoholTable(AlcoholTable); }

}  // namespace destimer
