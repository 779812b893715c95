// krl_che: the checker as the environment runs it after the editor chose "check" (action
// letter c) or "compile" (b). It checks the work file named in KROLTCFG.CFG and answers in
// the same record: the first error's message, file and position; after a correct check the
// command "TOL" (batch mode), or name.KOD saved, the memory statistics and a wait for Enter.
// The source is not touched. Exit code 0.
#include <string>
#include <string_view>

#include "checker/check_run.h"
#include "checker/checker_programs.h"
#include "config/records.h"
#include "platform/console_stream.h"
#include "platform/screen.h"
#include "runtime/errors.h"
#include "runtime/program_frame.h"

namespace krolt {

int RunKrlChe() {
  MEMINIT();
  ConfigRecord record;
  CfgRead(record);
  SetText(record.error.message, "");
  // The work file carries its extension and dot in its last 4 characters.
  std::string_view work_file = Text(record.work_file);
  std::string name(work_file.substr(0, work_file.size() >= 4 ? work_file.size() - 4 : 0));

  OpenObjectMemory(record.disk);
  if (CheckProgram(name, record.action, record.error)) {
    if (record.action == Action::kCompileBatch) {
      SetText(record.command, kCompileCommand);
    } else {
      ShowMemoryStatistics();
      platform::ScreenWriteLine("No errors found, press ENTER");
      platform::WaitForEnter();
    }
  }
  CloseObjectMemory();
  CfgWrite(record);
  return 0;
}

}  // namespace krolt
