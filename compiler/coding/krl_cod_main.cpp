// krl_cod: the coding pass of the KROLT compiler.
#include "compiler/coding/driver.h"

int main(int argc, char** argv) {
  return krolt::coding::RunCodingPass(argc, argv);
}
