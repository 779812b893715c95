// The shared check: object memory, scan, compile, SAVE of the code list.
#include "checker/check_run.h"

#include <string>

#include "checker/compile.h"
#include "checker/scanner.h"
#include "platform/file_names.h"
#include "platform/files.h"
#include "runtime/aspace.h"
#include "runtime/object_file.h"
#include "runtime/sspace.h"

namespace krolt {
void OpenObjectMemory(char disk) {
  AINIT();
  SINIT(disk);
}

void CloseObjectMemory() {
  // Closing reverses the order of opening: structure space goes before atom space.
  SCLOSE();
  ACLOSE();
}

bool CheckProgram(std::string_view name, Action mode, ErrorRecord& error) {
  std::string program(name);
  A tokens = A_NULL;
  // The message text is the only sign of failure read here: one set by Scan skips Compile, and one
  // set by Compile skips the save.
  Scan(program + ".krl", tokens, false, error);
  if (Text(error.message).empty()) {
    A code = A_NULL;
    Compile(tokens, code, mode, program, error);
    if (Text(error.message).empty() && mode != Action::kCompileBatch)
      SAVFL2(program + ".KOD", code);
  }
  return Text(error.message).empty();
}

std::string FitProgramName(std::string_view name) {
  constexpr std::size_t kFieldLength = 80;
  constexpr std::string_view kExtension = ".krl";
  // The name is fitted with its extension and the four extension characters are cut off
  // afterwards, so a result has at most 76 characters.
  std::optional<std::string> fitted =
      platform::FitName(std::string(name) + std::string(kExtension), kFieldLength);
  if (!fitted) return {};
  fitted->resize(fitted->size() - kExtension.size());
  return *fitted;
}

}  // namespace krolt
