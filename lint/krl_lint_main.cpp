// krl_lint print-destination name: the lint of the KROLT program name.krl; writes name.lnt.
#include "lint/driver.h"
#include "platform/console_stream.h"
#include "platform/screen.h"
#include "runtime/program_frame.h"

int main(int argc, char** argv) {
  std::string refused = lint::RefusedName(argc - 1, argc > 2 ? argv[2] : "");
  if (!refused.empty()) {
    platform::ScreenWriteLine(refused);
    platform::StreamFlush();
    return 0;
  }
  krolt::KroltProgram program;
  program.main_rule = lint::LintMain;
  return krolt::RunKroltProgram(argc, argv, program);
}
