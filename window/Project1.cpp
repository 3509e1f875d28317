// The program's entry. One argument counts, "--coefficients official", which makes the pages
// compute with the official coefficients of OIML R 22; everything else comes from the window.
#include <iostream>

#include "calc/extended_precision.h"
#include "window/Startup.h"

int main(int argc, char** argv) {
  destimer::SetExtendedPrecision();
  return destimer::RunDestimer(
      argv[0], destimer::CoefficientsFromArguments(std::span(argv + 1, argv + argc), std::cerr));
}
