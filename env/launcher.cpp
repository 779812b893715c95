// The launcher: options, banner, the configuration record written once at the start, and the
// loop of editor and commands, every program started through the process layer.
#include "env/launcher.h"

#include <filesystem>
#include <optional>
#include <string_view>

#include "config/records.h"
#include "platform/ascii.h"
#include "platform/command_options.h"
#include "platform/console_stream.h"
#include "platform/file_names.h"
#include "platform/files.h"
#include "platform/halt.h"
#include "platform/process.h"
#include "platform/screen.h"
#include "runtime/errors.h"

namespace env {
namespace {

constexpr int kConfigurationErrorExitCode = 1;
constexpr int kFailedEditorExitCode = 5;

void ShowUsage() {
  platform::ScreenWriteLine("KROLT Integrated Environment V.2.46 1991");
  platform::ScreenWriteLine("Use Parameters:   <file>[/<Add_disk>][/M3000/]");
  platform::ScreenWriteLine("  <file> - current work file ( default - WORK.KRL )");
  platform::ScreenWriteLine("  <Add_disk> - additional disk name A-H");
  platform::ScreenWriteLine("  /M3000 - common table memory");
  platform::ScreenWriteLine("");
  platform::ScreenWriteLine("Press ENTER to continue");
}

// A program the launcher was asked to run is not there: reported, a wait, and the end with
// exit code 1, which the exit handler reports in its frame.
[[noreturn]] void ConfigurationFatalError(std::string_view file) {
  platform::ScreenWriteLine(" CONFIGURATION FATAL ERROR : file " + std::string(file) +
                            " NOT FOUND ");
  platform::ScreenWriteLine("       press ENTER      ");
  platform::WaitForEnter();
  platform::Halt(kConfigurationErrorExitCode);
}

// Reports a failed program start.
void DosErrCheck(const platform::ChildResult& result) {
  // A batch that stopped at a failed start has shown its own message.
  if (result.start_error == 0 || result.stopped_batch) return;
  platform::ScreenWriteLine("Dos Error=" + std::to_string(result.start_error));
  platform::WaitForEnter();
}

// Runs command when its program exists (the configuration fatal error otherwise); a command
// without words runs nothing.
platform::ChildResult RunCmd(std::string_view command) {
  std::vector<std::string> words = platform::SplitCommand(command);
  if (words.empty()) return {};
  platform::ProgramLookup program = platform::FindProgram(words[0]);
  if (!program.found) ConfigurationFatalError(program.path);
  platform::ChildResult result = platform::RunFile(program.path, {words.begin() + 1, words.end()});
  DosErrCheck(result);
  return result;
}

// Runs the editor. An editor that could not be started or did not end with exit code 0 has
// not handed over (the record still holds the last command), so the launcher ends.
void RunEditor(const std::string& home) {
  platform::ChildResult result = RunCmd(home + "krl_edit");
  if (result.start_error != 0) krolt::ReportedExit(kFailedEditorExitCode);
  if (result.exit_code != 0) {
    krolt::FATAL("Editor ended with exit code " + std::to_string(result.exit_code) +
                 ". Program aborted.");
  }
}

// True when text stays one word, unchanged, inside a command or a batch line: commands are
// split on blanks and tabs, and the batch runner replaces a "%" followed by a digit.
bool StaysOneWord(std::string_view text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == ' ' || text[i] == '\t') return false;
    if (text[i] == '%' && i + 1 < text.size() && text[i + 1] >= '0' && text[i + 1] <= '9') {
      return false;
    }
  }
  return true;
}

// The home directory for the record. It starts every command the editor builds and the
// lines of the compile batch, so it must stay one word there.
std::string HomeDir() {
  std::string home = platform::HomeDirectory();
  std::optional<std::string> fitted = platform::FitName(home, krolt::kHomeLength, StaysOneWord);
  if (!fitted) ConfigurationFatalError(home + "krl_edit");
  return *fitted;
}

// The record of this start: the existing file's, or a new one, with this start's fields set.
krolt::ConfigRecord PrepareRecord(const std::string& work_file, char disk, const std::string& home,
                                  std::int32_t memory_size) {
  krolt::ConfigRecord record{};
  if (platform::FileExists(krolt::kConfigFileName)) {
    krolt::CfgRead(record);
  } else {
    krolt::Set(record.debug_level, krolt::kDebugPrintOnly);
  }
  record.disk = disk;
  krolt::SetText(record.command, "");
  krolt::SetText(record.home, home);
  krolt::SetSignature(record);
  krolt::SetText(record.work_file, work_file);
  krolt::Set(record.memory_size, memory_size);
  record.action = krolt::Action::kLauncherStart;
  krolt::SetText(record.error.message, "");
  krolt::SetText(record.error.file, "");
  return record;
}

// The command the record holds now.
std::string ReadCommand() {
  krolt::ConfigRecord record;
  krolt::CfgRead(record);
  return std::string(krolt::Text(record.command));
}

}  // namespace

void MemOpt(std::string& text, std::int32_t& size) {
  size = platform::TakeMemoryOption(text);
}

char DiskOpt(std::string& text) {
  char letter = platform::TakeDiskOption(text, platform::DiskLetterAt::kEnd);
  if (letter != '@') platform::ScreenWrite(std::string("DISK=") + letter);
  return letter;
}

int RunLauncher(const std::vector<std::string>& args) {
  krolt::MEMINIT();
  std::string text;
  for (std::size_t i = 0; i < args.size() && i < 2; ++i) text += args[i];
  if (text.empty()) {
    ShowUsage();
    platform::WaitForEnter();
    text = "work";
  }
  std::string home = HomeDir();
  std::int32_t memory_size = platform::kNoMemoryOption;
  MemOpt(text, memory_size);
  char disk = DiskOpt(text);
  std::optional<std::string> work_file = platform::FitName(text, krolt::kWorkFileLength);
  if (!work_file) ConfigurationFatalError(text);
  krolt::CfgWrite(PrepareRecord(*work_file, disk, home, memory_size));

  for (;;) {
    RunEditor(home);
    std::string command = ReadCommand();
    if (command == krolt::kQuitCommand) break;
    if (!command.empty()) {
      RunCmd(command);
    } else {
      DosErrCheck(platform::RunShell());
    }
    command = ReadCommand();
    if (command == krolt::kCompileCommand) {
      DosErrCheck(platform::RunBatch("tol.bat", {}));
      break;
    }
    if (command == krolt::kQuitCommand) break;
  }
  return 0;
}

}  // namespace env
