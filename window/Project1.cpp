// The program's entry. Destimer takes no arguments: everything it does comes from the window.
#include "calc/extended_precision.h"
#include "window/Startup.h"

int main(int, char** argv) {
  destimer::SetExtendedPrecision();
  return destimer::RunDestimer(argv[0]);
}
