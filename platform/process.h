// Starting other programs. A command is never handed to a shell: it is split on blanks and
// tabs, its first word is resolved like any file name (".exe" optional) and the program is
// started directly with the other words as its arguments, then waited for. A ".bat" file is
// run by the layer's own small batch runner; the interactive shell is COMSPEC, else SHELL,
// else /bin/sh. Around every child the terminal leaves raw mode and the alternate screen,
// and SIGINT and SIGQUIT are ignored; both are put back when it ends.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform {

// DOS error codes of a failed start.
enum StartError : int {
  kStartFileNotFound = 2,
  kStartAccessDenied = 5,
  kStartNotEnoughMemory = 8,
  kStartBadFormat = 11,
};

// The outcome of running a program and waiting for it.
struct ChildResult {
  int start_error = 0;  // the DOS error code of a failed start; 0 when the program ran
  int exit_code = 0;    // its exit code; 128 + the signal's number when a signal ended it
  // A batch stopped at this failure and has shown why; the batches that called it stop too,
  // without a further message.
  bool stopped_batch = false;
};

// The words of command: the runs of characters between blanks and tabs.
std::vector<std::string> SplitCommand(std::string_view command);

// Where the program named by a command's first word is looked for.
struct ProgramLookup {
  std::string path;    // the file found, or (when none is) the word resolved; always absolute
  bool found = false;  // a regular file is there
};

// Resolves word like any file name against the current directory; when no file of that name
// exists, word + ".exe" is tried as well. A word without a folder (no "/", "\\" or drive) that
// names no file of the current directory is then looked up in the folders of PATH, in
// order: the first program (an executable file) or batch file of that name, ".exe" optional.
ProgramLookup FindProgram(std::string_view word);

// Runs the program file at path with args (argv[0] is path): a name ending in ".bat" (any
// case) through the batch runner, anything else started directly.
ChildResult RunFile(const std::string& path, const std::vector<std::string>& args);

// Runs command: its first word is found with FindProgram (start error 2 when there is no such
// file), the other words are its arguments. A command without words runs nothing.
ChildResult RunCommand(std::string_view command);

// Runs the batch file name with args as %1 to %9 (%0 is name). Each line loses a trailing CR
// and a leading "@"; empty lines and REM lines are skipped; "%0" to "%9" are replaced; then
// "call X args" or "X args" runs X as RunCommand does (a ".bat" again through this runner).
// A command that cannot be started shows "Bad command or file name", one that ends with a
// non-zero code "Compile step failed: <command>, exit code N"; either stops the batch and
// every batch that called it (the result, marked stopped_batch, is that command's), so that
// a failed compile step never lets a later one use stale files. Otherwise the result is the
// batch's last command's; start error 2 when name cannot be read.
ChildResult RunBatch(std::string_view name, const std::vector<std::string>& args);

// The interactive shell's program: COMSPEC when set, else SHELL, else /bin/sh.
std::string ShellProgram();

// Starts the interactive shell without arguments and waits until the user leaves it.
ChildResult RunShell();

}  // namespace platform
