// krl_che: the checker as the environment runs it after the editor chose "check" (action
// letter c) or "compile" (b). It checks the work file named in KROLTCFG.CFG and answers in
// the same record: the first error's message, file and position; after a correct check the
// command "TOL" (batch mode), or name.KOD saved, the memory statistics and a wait for Enter.
// The source is not touched. Exit code 0.
#include <string>
#include <string_view>

#include "checker/check_run.h"
#include "config/records.h"
#include "platform/console_stream.h"
#include "platform/screen.h"
#include "runtime/errors.h"
#include "runtime/program_frame.h"

int main() {
  krolt::MEMINIT();
  krolt::ConfigRecord record;
  krolt::CfgRead(record);
  krolt::SetText(record.error.message, "");
  // The work file carries its extension and dot in its last 4 characters.
  std::string_view work_file = krolt::Text(record.work_file);
  std::string name(work_file.substr(0, work_file.size() >= 4 ? work_file.size() - 4 : 0));

  krolt::OpenObjectMemory(record.disk);
  if (krolt::CheckProgram(name, record.action, record.error)) {
    if (record.action == krolt::Action::kCompileBatch) {
      krolt::SetText(record.command, krolt::kCompileCommand);
    } else {
      krolt::ShowMemoryStatistics();
      platform::ScreenWriteLine("No errors found, press ENTER");
      platform::WaitForEnter();
    }
  }
  krolt::CloseObjectMemory();
  krolt::CfgWrite(record);
  return 0;
}
