// krl_che: the checker as the environment runs it.
#include "checker/checker_programs.h"

int main() {
  return krolt::RunKrlChe();
}
