// Build-time generator of the alcoholmeter table: writes a C++ source file defining AlcoholTable,
// every cell as the two-decimal text of the rule's value, so the program does no table work when
// it starts.
#include <cstdio>
#include <string>

#include "calc/alcohol_rule.h"
#include "calc/extended_precision.h"
#include "calc/vypocty.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s OUTPUT.cpp\n", argv[0]);
    return 2;
  }
  destimer::SetExtendedPrecision();
  std::string out =
      "// Generated when the program is built; do not edit.\n"
      "#include \"calc/on66u.h\"\n\n"
      "namespace destimer {\n\n"
      "AlcoholTableData AlcoholTable = {{\n";
  // Reading axis: 0.0, 0.1, ... 100.0 %.
  out += "  {{";
  for (int column = 0; column <= 1000; ++column) {
    out += destimer::FixedText(column / 10.0, 1);
    out += column < 1000 ? "," : "}},\n";
  }
  for (int temperature = 0; temperature <= 30; ++temperature) {
    out += "  {{";
    for (int column = 0; column <= 1000; ++column) {
      const long double strength = destimer::TrueStrengthByRule(temperature, column / 10.0);
      out += destimer::FixedText(static_cast<double>(strength), 2);
      out += column < 1000 ? "," : "}},\n";
    }
  }
  out += "}};\n\n}  // namespace destimer\n";

  std::FILE* file = std::fopen(argv[1], "wb");
  if (!file || std::fwrite(out.data(), 1, out.size(), file) != out.size() || std::fclose(file)) {
    std::perror(argv[1]);
    return 1;
  }
  return 0;
}
