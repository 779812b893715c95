// krl_crf: the cross-referencer of KROLT programs.
#include "xref/cross_reference.h"

int main(int argc, char** argv) {
  return xref::RunCrossReferencer(argc, argv);
}
