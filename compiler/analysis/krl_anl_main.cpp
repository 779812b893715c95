// krl_anl, the analysis pass of the compiler.
#include "compiler/analysis/analysis.h"

int main(int argc, char** argv) {
  return krolt::analysis::RunAnalysis(argc, argv);
}
