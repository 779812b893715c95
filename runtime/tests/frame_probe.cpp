// A KROLT program on the program frame, run by the frame's tests: its main rule shows the
// state PROLOG left (memory size, print destination, additional disk) and the PARM list,
// reports one run-time error, and carries out the user parameters "fill" (enough objects
// and atoms to page both spaces) and "load <file>".
#include <string>

#include "platform/console_stream.h"
#include "runtime/aspace.h"
#include "runtime/builtins.h"
#include "runtime/errors.h"
#include "runtime/lists_trees.h"
#include "runtime/object_file.h"
#include "runtime/program_frame.h"
#include "runtime/sspace.h"
#include "runtime/text_output.h"

namespace {

using namespace krolt;

void ShowMemorySize(A, A a2, A a3, A&) {
  platform::StreamWrite("MSIZE=" + std::to_string(a3) + " TAG=" + std::to_string(a2) + "\n");
}

void Fill() {
  A list = 0;
  for (int i = 0; i < 200000; ++i) {
    A number;
    MKNUMB(i, number);
    LCONC(list, number);
  }
  for (int i = 0; i < 400; ++i) PutAtom(std::string(200, 'a') + std::to_string(i));
}

void MainRule() {
  platform::StreamWrite("SCREEN=" + std::to_string(out_screen) +
                        " DISK=" + std::to_string(g_sspace.disk_pages > 0) +
                        " DEPTH=" + std::to_string(print_depth_limit) + "\n");
  V parameters;
  bool success = false;
  BLTIN(parameters, success, 0, kRuleParm);
  A screen = PutAtom("SCREEN");
  A spec;
  MKATOM(PutAtom(" "), ATOM, spec);
  OPN(screen, spec);
  OUTATM(screen, "PARM:", true, true);
  OUTXT(screen, parameters.SA, false, true);
  CLSFIL(screen);
  ER(5);
  for (int n = 2; n <= ParameterCount(); ++n) {
    if (ProgramParameter(n) == "fill") Fill();
    if (ProgramParameter(n) == "load") {
      A loaded = 0;
      A name;
      MKATOM(PutAtom(ProgramParameter(n + 1)), ATOM, name);
      LOASAV(loaded, name, 0);
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  KroltProgram program;
  program.main_rule = MainRule;
  program.use_msize = ShowMemorySize;
  return RunKroltProgram(argc, argv, program);
}
