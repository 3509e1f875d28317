// Build-time generator of the alcoholmeter tables: writes a C++ source file defining the table of
// one coefficient set (AlcoholTable for "legacy", OfficialAlcoholTable for "official"), every cell
// as the two-decimal text of the rule's value, so the program does no table work when it starts.
#include <cstdio>
#include <string>
#include <string_view>

#include "calc/alcohol_rule.h"
#include "calc/coefficients.h"
#include "calc/extended_precision.h"
#include "calc/vypocty.h"

int main(int argc, char** argv) {
  const std::string_view setName = argc == 3 ? argv[1] : "";
  if (setName != "legacy" && setName != "official") {
    std::fprintf(stderr, "usage: %s legacy|official OUTPUT.cpp\n", argv[0]);
    return 2;
  }
  destimer::SetExtendedPrecision();
  const bool official = setName == "official";
  const destimer::DensityCoefficients& set =
      official ? destimer::OfficialCoefficients : destimer::LegacyCoefficients;
  const char* outputPath = argv[2];
  std::string out =
      "// Generated when the program is built; do not edit.\n"
      "#include \"calc/on66u.h\"\n\n"
      "namespace destimer {\n\n";
  out += official ? "const AlcoholTableData OfficialAlcoholTable = {{\n"
                  : "AlcoholTableData AlcoholTable = {{\n";
  // Reading axis: 0.0, 0.1, ... 100.0 %.
  out += "  {{";
  for (int column = 0; column <= 1000; ++column) {
    out += destimer::FixedText(column / 10.0, 1);
    out += column < 1000 ? "," : "}},\n";
  }
  for (int temperature = 0; temperature <= 30; ++temperature) {
    out += "  {{";
    for (int column = 0; column <= 1000; ++column) {
      const long double strength = destimer::TrueStrengthByRule(set, temperature, column / 10.0);
      out += destimer::FixedText(static_cast<double>(strength), 2);
      out += column < 1000 ? "," : "}},\n";
    }
  }
  out += "}};\n\n}  // namespace destimer\n";

  std::FILE* file = std::fopen(outputPath, "wb");
  if (!file || std::fwrite(out.data(), 1, out.size(), file) != out.size() || std::fclose(file)) {
    std::perror(outputPath);
    return 1;
  }
  return 0;
}
