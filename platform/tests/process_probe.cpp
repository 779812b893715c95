// A program for the tests of the process layer, in two roles.
// As a child: appends one line to the file named by KROLT_PROBE_LOG, each element of its
// argument vector in brackets and then what SIGINT does in it ("int=default", "int=ignore"
// or "int=handled"); KROLT_PROBE_INTERRUPT_PARENT=1 sends SIGINT and SIGQUIT to its parent,
// KROLT_PROBE_SIGNAL=n ends it by signal n, KROLT_PROBE_EXIT=n gives its exit code.
// As a parent: "--run command", "--batch name args..." or "--shell" runs that through the
// process layer and prints "start_error=e exit_code=c".
#include <signal.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/console_stream.h"
#include "platform/process.h"

namespace {

int EnvNumber(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? std::atoi(value) : 0;
}

std::string InterruptDisposition() {
  struct sigaction current {};
  sigaction(SIGINT, nullptr, &current);
  if (current.sa_handler == SIG_DFL) return "default";
  if (current.sa_handler == SIG_IGN) return "ignore";
  return "handled";
}

int ActAsChild(int argc, char** argv) {
  std::string line;
  for (int i = 0; i < argc; ++i) line += "[" + std::string(argv[i]) + "]";
  line += " int=" + InterruptDisposition() + "\n";
  if (const char* log = std::getenv("KROLT_PROBE_LOG")) {
    if (FILE* file = std::fopen(log, "a")) {
      std::fputs(line.c_str(), file);
      std::fclose(file);
    }
  }
  if (EnvNumber("KROLT_PROBE_INTERRUPT_PARENT") == 1) {
    kill(getppid(), SIGINT);
    kill(getppid(), SIGQUIT);
  }
  if (int sig = EnvNumber("KROLT_PROBE_SIGNAL"); sig != 0) {
    signal(sig, SIG_DFL);
    raise(sig);
  }
  return EnvNumber("KROLT_PROBE_EXIT");
}

}  // namespace

int main(int argc, char** argv) {
  std::string mode = argc > 1 ? argv[1] : "";
  platform::ChildResult result;
  if (mode == "--run" && argc == 3) {
    result = platform::RunCommand(argv[2]);
  } else if (mode == "--batch" && argc >= 3) {
    result = platform::RunBatch(argv[2], std::vector<std::string>(argv + 3, argv + argc));
  } else if (mode == "--shell") {
    result = platform::RunShell();
  } else {
    return ActAsChild(argc, argv);
  }
  platform::StreamWrite("start_error=" + std::to_string(result.start_error) +
                        " exit_code=" + std::to_string(result.exit_code) + "\n");
  return 0;
}
