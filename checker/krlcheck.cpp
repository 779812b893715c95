// KRLCHECK name [B]: checks the KROLT program name.krl from the command line. A correct
// program's internal code is saved as name.KOD (or, with any second parameter, the compile
// batch TOL.BAT and module list KRLCOMP.TMP are written); the first error is shown on the
// screen and written into the file that holds it as "--:" lines at its place, earlier such
// lines being dropped. Exit code 3 when the program is wrong or missing, else 0.
#include <optional>
#include <string>

#include "checker/annotate.h"
#include "checker/check_run.h"
#include "checker/checker_programs.h"
#include "checker/compile.h"
#include "config/records.h"
#include "platform/console_stream.h"
#include "platform/file_names.h"
#include "platform/files.h"
#include "platform/halt.h"
#include "platform/screen.h"
#include "runtime/errors.h"

namespace krolt {
namespace {

constexpr int kErrorExitCode = 3;
constexpr std::string_view kPressEnter = "        Press ENTER   ";

void ShowUsage() {
  platform::ScreenWriteLine(" Krolt Checker and Compiler v.2.46");
  platform::ScreenWriteLine(" KRLCHECK name [ B ]  [ > error-file ]");
  platform::ScreenWriteLine(" B means to make batch file ; <name> without extension");
  platform::ScreenWriteLine(kPressEnter);
  platform::WaitForEnter();
}

// A regular file that can be opened for reading (a directory is no source).
bool Readable(const std::string& file) {
  platform::TextInput input;
  if (!platform::FileExists(file) || platform::TextOpen(input, file) != 0) return false;
  platform::TextCloseInput(input);
  return true;
}

// The error's place and message on the screen: the file, line and message in 80 characters
// (a long file name shown in the room the message leaves), the column, and a caret under it.
void ShowError(std::string_view file, const SourceError& error) {
  constexpr std::size_t kWidth = 80;
  std::string rest = "(" + std::to_string(error.line) + "): Error " + error.message;
  std::size_t room = rest.size() < kWidth ? kWidth - rest.size() : 0;
  std::string place = platform::ShownName(platform::AbsoluteName(file), room) + rest;
  platform::ScreenWriteLine(std::string_view(place).substr(0, kWidth));
  platform::ScreenWriteLine(" column = " + std::to_string(error.column));
  platform::ScreenWriteLine(std::string(error.column >= 2 ? error.column - 1 : 0, ' ') + "^");
}

}  // namespace

int RunKrlcheck(int argc, char** argv) {
  MEMINIT();
  std::string given = argc > 1 ? argv[1] : "";
  if (given.empty()) {
    ShowUsage();
    return 0;
  }
  Action mode = argc > 2 && argv[2][0] != '\0' ? Action::kCompileBatch : Action::kCheck;
  platform::ScreenWrite("Krolt Checker/Compiler V.2.46 (1994)  ");
  std::string name = FitProgramName(given);
  std::string source = name + ".krl";
  if (name.empty() || !Readable(source)) {
    platform::ScreenWriteLine(" Bad source file name =" + given + ".krl");
    platform::ScreenWriteLine(kPressEnter);
    platform::WaitForEnter();
    ReportedExit(kErrorExitCode);
  }
  platform::ScreenWriteLine(source);

  ErrorRecord error{};
  OpenObjectMemory('@');
  bool correct = CheckProgram(name, mode, error);
  CloseObjectMemory();

  std::optional<SourceError> at;
  std::string file = source;
  if (!correct) {
    at = ErrorAt(Get(error.position), Text(error.message));
    file = Text(error.file);
  }
  int failure = AnnotateSourceFile(file, at);
  if (failure != 0) {
    // The error is shown before the failure to rewrite its file stops the run.
    if (!correct) ShowError(file, *at);
    platform::Halt(failure);
  }

  if (correct) {
    platform::ScreenWriteLine("No errors found");
    return 0;
  }
  ShowError(file, *at);
  ReportedExit(kErrorExitCode);
}

}  // namespace krolt
