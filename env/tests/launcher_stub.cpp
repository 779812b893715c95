// A stand-in for the programs the launcher starts (the editor, the checker, the tools, the
// shell), for the launcher's tests. Installed under the name of the program it replaces, it
// appends its argument vector (each element in brackets) as a line to stub.log in the current
// directory, copies the configuration file it finds to <name>.<run>.cfg, and then does what
// line <run> of <name>.script says:
//   cmd TEXT   the record's command becomes TEXT, each "~" replaced by the record's home
//   exit N     ends with exit code N, the record untouched
// A missing line does nothing. A program run more than 20 times ends with exit code 99, so
// that a launcher that loops without end stops.
#include <filesystem>
#include <fstream>
#include <string>

#include "config/records.h"
#include "platform/files.h"

namespace {

namespace fs = std::filesystem;

constexpr int kMaxRuns = 20;
constexpr int kTooManyRunsExitCode = 99;

void AppendLine(const std::string& file, const std::string& line) {
  std::ofstream(file, std::ios::app) << line << "\n";
}

std::string ScriptLine(const std::string& name, int run) {
  std::ifstream script(name + ".script");
  std::string line;
  for (int i = 0; i < run; ++i) {
    if (!std::getline(script, line)) return "";
  }
  return line;
}

int CountRun(const std::string& name) {
  int run = 0;
  std::ifstream(name + ".runs") >> run;
  ++run;
  std::ofstream(name + ".runs", std::ios::trunc) << run;
  return run;
}

void SetCommand(std::string text) {
  krolt::ConfigRecord record;
  krolt::CfgRead(record);
  std::string home(krolt::Text(record.home));
  for (std::size_t at = text.find('~'); at != std::string::npos; at = text.find('~', at)) {
    text.replace(at, 1, home);
    at += home.size();
  }
  krolt::SetText(record.command, text);
  krolt::CfgWrite(record);
}

}  // namespace

int main(int argc, char** argv) {
  std::string name = fs::path(argv[0]).filename().string();
  std::string line;
  for (int i = 0; i < argc; ++i) line += "[" + std::string(argv[i]) + "]";
  AppendLine("stub.log", line);
  int run = CountRun(name);
  if (run > kMaxRuns) return kTooManyRunsExitCode;
  if (platform::FileExists(krolt::kConfigFileName)) {
    fs::copy_file(platform::ResolveName(krolt::kConfigFileName).path,
                  name + "." + std::to_string(run) + ".cfg", fs::copy_options::overwrite_existing);
  }
  std::string action = ScriptLine(name, run);
  if (action.rfind("cmd", 0) == 0) {
    SetCommand(action.size() > 4 ? action.substr(4) : "");
  } else if (action.rfind("exit ", 0) == 0) {
    return std::stoi(action.substr(5));
  }
  return 0;
}
