// Alcoholmeter reading to true strength at 20 degrees C, by interpolation in the prepared table.
#include <cmath>
#include <string>

#include "calc/calculator.h"
#include "calc/on66u.h"
#include "calc/vypocty.h"

namespace destimer {
namespace {

// A table index from a whole floating value; anything outside int range (or NaN) becomes 0, which
// lies outside the table and reads as a missing cell.
int WholeIndex(long double whole) {
  return whole >= 0 && whole <= AlcoholTableColumns + 1 ? static_cast<int>(whole) : 0;
}

double TableCell(const AlcoholTableData& table, int row, int column) {
  if (row < 1 || row > AlcoholTableRows || column < 1 || column > AlcoholTableColumns) {
    return MissingCell;
  }
  return table[row - 1][column - 1];
}

double StrengthFromTable(const AlcoholTableData& table, double temperature, double reading) {
  const long double T = temperature;
  const long double x = reading;
  // The grid: whole degrees and tenths of the reading around the point, each held as a double.
  const double t0 = std::trunc(temperature);
  const double t1 = static_cast<double>(std::trunc(temperature) + 1.0L);
  const double r0 = static_cast<double>(std::trunc(10 * x) / 10);
  const double r1 = static_cast<double>(r0 + 0.1L);
  // The small offsets keep a grid value a hair below its whole number on the right row or column.
  const int i0 = WholeIndex(std::trunc(t0 + 2.00001L));
  const int i1 = WholeIndex(std::trunc(t1 + 2.00001L));
  const int j0 = WholeIndex(std::trunc(10 * static_cast<long double>(r0) + 1.00001L));
  const int j1 = WholeIndex(std::trunc(10 * static_cast<long double>(r1) + 1.00001L));

  const long double a = TableCell(table, i0, j0);
  const long double b = TableCell(table, i0, j1);
  const long double c = TableCell(table, i1, j0);
  const long double d = TableCell(table, i1, j1);

  if (a != MissingCell && b != MissingCell && c != MissingCell && d != MissingCell) {
    return static_cast<double>(d * (T - t0) * (x - r0) / ((t1 - t0) * (r1 - r0)) +
                               c * (T - t0) * (x - r1) / ((t1 - t0) * (r0 - r1)) +
                               b * (T - t1) * (x - r0) / ((t0 - t1) * (r1 - r0)) +
                               a * (T - t1) * (x - r1) / ((t0 - t1) * (r0 - r1)));
  }
  // On the table's last row (30 degrees C) or last column (reading 100), or at their corner.
  long double result = x > 50 ? 100 : 0;
  if (t1 > 30.00001L && r1 < 100.00001L && a != MissingCell && b != MissingCell) {
    result = b - (b - a) * (r1 - x) / (r1 - r0);
  }
  if (t1 < 30.00001L && r1 > 100.00001L && a != MissingCell && c != MissingCell) {
    result = c - (c - a) * (t1 - T) / (t1 - t0);
  }
  if (t1 > 30.00001L && r1 > 100.00001L && a != MissingCell) {
    result = a;
  }
  return static_cast<double>(result);
}

}  // namespace

const AlcoholTableData& AlcoholTableFor(const DensityCoefficients& set) {
  return &set == &OfficialCoefficients ? OfficialAlcoholTable : AlcoholTable;
}

double AlcoholTableCell(int row, int column) { return TableCell(AlcoholTable, row, column); }

double TrueStrengthFromReading(const DensityCoefficients& set, double temperature, double reading) {
  return StrengthFromTable(AlcoholTableFor(set), temperature, reading);
}

bool CalcAlcoholmeter(const DensityCoefficients& set, std::string& text, double reading,
                      double temperature) {
  if (!(reading >= 0 && reading <= 100 && temperature >= 0 && temperature <= 30)) {
    return detail::Reject(text);
  }
  text = FixedText(TrueStrengthFromReading(set, temperature, reading), 2);
  return true;
}

}  // namespace destimer
