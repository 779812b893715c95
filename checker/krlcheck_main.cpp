// KRLCHECK: the checker for the command line.
#include "checker/checker_programs.h"

int main(int argc, char** argv) {
  return krolt::RunKrlcheck(argc, argv);
}
