// The program's entry. Destimer takes no arguments: everything it does comes from the window.
#include "window/Startup.h"

int main(int, char** argv) { return destimer::RunDestimer(argv[0]); }
