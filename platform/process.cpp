// Starting programs directly (posix_spawn, no shell), the batch runner and the interactive
// shell, with the terminal and the interrupt signals handed over around each child.
#include "platform/process.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/ascii.h"
#include "platform/console_stream.h"
#include "platform/file_names.h"
#include "platform/files.h"
#include "platform/halt.h"
#include "platform/screen.h"

extern char** environ;

namespace platform {
namespace {

bool IsBlank(char c) {
  return c == ' ' || c == '\t';
}

int StartErrorFromErrno(int error) {
  switch (error) {
    case ENOMEM:
    case E2BIG:
    case EAGAIN:
      return kStartNotEnoughMemory;
    case ENOEXEC:
      return kStartBadFormat;
    default:
      return DosErrorFromErrno(error);
  }
}

// True when word names a folder or a drive, so that it is not looked up on PATH.
bool NamesAFolder(std::string_view word) {
  return word.find_first_of("/\\:") != std::string_view::npos;
}

// word, or word + ".exe", as a file of the current directory (or of the folder it names).
bool FindFile(std::string_view word, ProgramLookup& lookup) {
  std::string with_exe = std::string(word) + ".exe";
  for (std::string_view candidate : {word, std::string_view(with_exe)}) {
    if (FileExists(candidate)) {
      lookup.path = NormalisedName(ResolveName(candidate).path, DotDot::kKept);
      lookup.found = true;
      return true;
    }
  }
  return false;
}

// Looks word up in the folders of PATH in order, as the DOS command interpreter did: the
// first that holds it (or word + ".exe") as a program, or as a batch file, is taken. An
// empty entry stands for the current directory, which was searched already.
void FindOnPath(std::string_view word, ProgramLookup& lookup) {
  const char* path = std::getenv("PATH");
  if (path == nullptr) return;
  std::string_view folders = path;
  while (!folders.empty()) {
    std::size_t colon = folders.find(':');
    std::string_view folder = folders.substr(0, colon);
    folders = colon == std::string_view::npos ? std::string_view() : folders.substr(colon + 1);
    if (folder.empty()) continue;
    ProgramLookup candidate;
    if (FindFile(std::string(folder) + "/" + std::string(word), candidate) &&
        (EndsWithIgnoringCase(candidate.path, ".bat") ||
         access(candidate.path.c_str(), X_OK) == 0)) {
      lookup = candidate;
      return;
    }
  }
}

// What the program had for SIGINT and SIGQUIT before a child was started.
struct HeldSignals {
  struct sigaction interrupt {};
  struct sigaction quit {};
};

HeldSignals IgnoreInterrupts() {
  HeldSignals held;
  struct sigaction ignore {};
  ignore.sa_handler = SIG_IGN;
  sigemptyset(&ignore.sa_mask);
  sigaction(SIGINT, &ignore, &held.interrupt);
  sigaction(SIGQUIT, &ignore, &held.quit);
  return held;
}

void RestoreInterrupts(const HeldSignals& held) {
  sigaction(SIGINT, &held.interrupt, nullptr);
  sigaction(SIGQUIT, &held.quit, nullptr);
}

// Starts path with argv and waits for it. The child gets SIGINT and SIGQUIT as the program
// had them before it ignored them (a handler becomes the default action) and an empty
// signal mask.
ChildResult StartChild(const std::string& path, const std::vector<std::string>& argv) {
  std::vector<char*> pointers;
  for (const std::string& word : argv) pointers.push_back(const_cast<char*>(word.c_str()));
  pointers.push_back(nullptr);

  ConsoleSuspend();
  StreamFlush();
  HeldSignals held = IgnoreInterrupts();

  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  sigset_t defaults;
  sigemptyset(&defaults);
  if (held.interrupt.sa_handler != SIG_IGN) sigaddset(&defaults, SIGINT);
  if (held.quit.sa_handler != SIG_IGN) sigaddset(&defaults, SIGQUIT);
  sigset_t empty_mask;
  sigemptyset(&empty_mask);
  posix_spawnattr_setsigdefault(&attributes, &defaults);
  posix_spawnattr_setsigmask(&attributes, &empty_mask);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);

  ChildResult result;
  pid_t pid = 0;
  int error = posix_spawn(&pid, path.c_str(), nullptr, &attributes, pointers.data(), environ);
  posix_spawnattr_destroy(&attributes);
  if (error != 0) {
    result.start_error = StartErrorFromErrno(error);
  } else {
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    if (WIFEXITED(status)) {
      result.exit_code = WEXITSTATUS(status);
    } else if (WIFSIGNALED(status)) {
      result.exit_code = 128 + WTERMSIG(status);
    }
  }

  RestoreInterrupts(held);
  ConsoleResume();
  return result;
}

// Replaces "%0" to "%9" in line by the batch's name and arguments (an argument not given is
// empty).
std::string SubstituteArguments(std::string_view line, std::string_view name,
                                const std::vector<std::string>& args) {
  std::string out;
  for (std::size_t i = 0; i < line.size(); ++i) {
    if (line[i] == '%' && i + 1 < line.size() && line[i + 1] >= '0' && line[i + 1] <= '9') {
      std::size_t n = static_cast<std::size_t>(line[i + 1] - '0');
      if (n == 0) {
        out += name;
      } else if (n <= args.size()) {
        out += args[n - 1];
      }
      ++i;
    } else {
      out += line[i];
    }
  }
  return out;
}

std::string JoinWords(const std::vector<std::string>& words) {
  std::string text;
  for (const std::string& word : words) text += (text.empty() ? "" : " ") + word;
  return text;
}

// The message of a batch that stops at a failed step. Kept out of the batch runner's own
// frame, which every nested batch repeats.
void ShowStop(const ChildResult& result, const std::vector<std::string>& words) {
  if (result.start_error != 0) {
    StreamWrite("Bad command or file name\n");
  } else {
    StreamWrite("Compile step failed: " + JoinWords(words) + ", exit code " +
                std::to_string(result.exit_code) + "\n");
  }
}

std::string_view TrimLeadingBlanks(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  return text;
}

ChildResult RunBatchAtDepth(const std::string& path, std::string_view name,
                            const std::vector<std::string>& args, int depth);

// Runs the program file at path; name is how the command named it (a batch's %0).
ChildResult RunFileAtDepth(const std::string& path, std::string_view name,
                           const std::vector<std::string>& args, int depth) {
  if (EndsWithIgnoringCase(path, ".bat")) return RunBatchAtDepth(path, name, args, depth);
  std::vector<std::string> argv{path};
  argv.insert(argv.end(), args.begin(), args.end());
  return StartChild(path, argv);
}

ChildResult RunWords(const std::vector<std::string>& words, int depth) {
  if (words.empty()) return {};
  ProgramLookup program = FindProgram(words[0]);
  if (!program.found) return {kStartFileNotFound, 0};
  return RunFileAtDepth(program.path, words[0], {words.begin() + 1, words.end()}, depth);
}

ChildResult RunBatchAtDepth(const std::string& path, std::string_view name,
                            const std::vector<std::string>& args, int depth) {
  CheckRecursionDepth(depth);
  TextInput file;
  if (int code = TextOpen(file, path); code != 0) return {code, 0};
  std::vector<std::string> lines;
  std::string line;
  while (TextReadLine(file, line)) lines.push_back(line);
  TextCloseInput(file);

  ChildResult result;
  for (const std::string& raw : lines) {
    std::string_view text = raw;
    if (!text.empty() && text.back() == '\r') text.remove_suffix(1);
    text = TrimLeadingBlanks(text);
    if (!text.empty() && text.front() == '@') text = TrimLeadingBlanks(text.substr(1));
    std::vector<std::string> words = SplitCommand(SubstituteArguments(text, name, args));
    if (!words.empty() && SameIgnoringCase(words[0], "rem")) continue;
    if (!words.empty() && SameIgnoringCase(words[0], "call")) words.erase(words.begin());
    if (words.empty()) continue;
    result = RunWords(words, depth + 1);
    if (result.stopped_batch) return result;
    if (result.start_error == 0 && result.exit_code == 0) continue;
    ShowStop(result, words);
    result.stopped_batch = true;
    return result;
  }
  return result;
}

}  // namespace

std::vector<std::string> SplitCommand(std::string_view command) {
  std::vector<std::string> words;
  std::size_t i = 0;
  while (i < command.size()) {
    while (i < command.size() && IsBlank(command[i])) ++i;
    std::size_t start = i;
    while (i < command.size() && !IsBlank(command[i])) ++i;
    if (i > start) words.emplace_back(command.substr(start, i - start));
  }
  return words;
}

ProgramLookup FindProgram(std::string_view word) {
  ProgramLookup lookup;
  if (FindFile(word, lookup)) return lookup;
  lookup.path = NormalisedName(ResolveName(word).path, DotDot::kKept);
  if (!NamesAFolder(word)) FindOnPath(word, lookup);
  return lookup;
}

ChildResult RunFile(const std::string& path, const std::vector<std::string>& args) {
  return RunFileAtDepth(path, path, args, 0);
}

ChildResult RunCommand(std::string_view command) {
  return RunWords(SplitCommand(command), 0);
}

ChildResult RunBatch(std::string_view name, const std::vector<std::string>& args) {
  return RunBatchAtDepth(std::string(name), name, args, 0);
}

std::string ShellProgram() {
  for (const char* variable : {"COMSPEC", "SHELL"}) {
    const char* value = std::getenv(variable);
    if (value != nullptr && *value != '\0') return value;
  }
  return "/bin/sh";
}

ChildResult RunShell() {
  std::string shell = ShellProgram();
  return StartChild(shell, {shell});
}

}  // namespace platform
