// The launcher: options, banner, the configuration record written once at the start, and the
// loop of editor and commands, every program started through the process layer.
#include "env/launcher.h"

#include <filesystem>
#include <optional>
#include <string_view>

#include "config/records.h"
#include "platform/console_stream.h"
#include "platform/files.h"
#include "platform/halt.h"
#include "platform/process.h"
#include "platform/screen.h"
#include "runtime/errors.h"

namespace env {
namespace {

constexpr int kConfigurationErrorExitCode = 1;
constexpr int kFailedEditorExitCode = 5;
constexpr std::size_t kMaxMemoryDigits = 8;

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

// name as it fits a field of limit characters (and, with one_word, stays one word): as it
// is, else relative to the current directory; nullopt when neither fits. A trailing "/" is
// kept.
std::optional<std::string> FitName(const std::string& name, std::size_t limit,
                                   bool one_word = false) {
  auto fits = [&](const std::string& text) {
    return text.size() <= limit && (!one_word || StaysOneWord(text));
  };
  if (fits(name)) return name;
  bool directory = !name.empty() && name.back() == '/';
  std::error_code error;
  std::filesystem::path relative = std::filesystem::relative(name, error);
  if (error || relative.empty()) return std::nullopt;
  std::string text = relative.string();
  if (directory && text.back() != '/') text += '/';
  if (!fits(text)) return std::nullopt;
  return text;
}

// The home directory for the record. It starts every command the editor builds and the
// lines of the compile batch, so it must stay one word there.
std::string HomeDir() {
  std::string home = platform::HomeDirectory();
  std::optional<std::string> fitted = FitName(home, krolt::kHomeLength, /*one_word=*/true);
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
  std::size_t start = text.find("/m");
  if (start == std::string::npos) start = text.find("/M");
  if (start == std::string::npos) {
    size = kDefaultMemorySize;
    return;
  }
  std::size_t end = start + 2;
  while (end < text.size() && text[end] >= '0' && text[end] <= '9') ++end;
  std::string digits = text.substr(start + 2, std::min(end - start - 2, kMaxMemoryDigits));
  text.erase(start, end - start);
  platform::ScreenWriteLine(digits);
  if (digits.empty()) {
    platform::ScreenWriteLine("Bad common memory size (/M1000)");
    size = kBadMemorySize;
  } else {
    size = std::stoi(digits);
  }
}

char DiskOpt(std::string& text) {
  std::size_t slash = text.find('/');
  if (slash == std::string::npos) return '@';
  if (slash + 2 == text.size()) {
    char letter = text[slash + 1];
    if (letter >= 'a' && letter <= 'z') letter = static_cast<char>(letter - 32);
    if (letter >= 'A' && letter <= 'H') {
      platform::ScreenWrite(std::string("DISK=") + letter);
      text.erase(slash, 2);
      return letter;
    }
  }
  platform::ScreenWriteLine("Wrong additional disk name changed to the current disk");
  platform::ScreenWriteLine("Press ENTER to continue");
  platform::WaitForEnter();
  return '@';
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
  std::int32_t memory_size = kDefaultMemorySize;
  MemOpt(text, memory_size);
  char disk = DiskOpt(text);
  std::optional<std::string> work_file = FitName(text, krolt::kWorkFileLength);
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
