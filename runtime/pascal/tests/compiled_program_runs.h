// Running compiled KROLT programs in the tests: the Pascal compiler on tolp.pas with the
// installed options file, and the program tolp with standard input at its end (so a fatal
// stop's wait for Enter ends), optionally under a small heap.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/testing/test_support.h"

namespace compiled_programs {

// Empty when KROLT programs can be compiled and run here, otherwise why not (the coding pass
// is not built, fpc is not installed, or the sanitizer build's run-time cannot be loaded into a
// Pascal program).
std::string WhyProgramsCannotBeCompiled();

// Room for three page frames and the atom buffer: every further page is paged.
std::string ThreeFrames();

// Compiles tolp.pas in dir as the compile script does: true when fpc succeeds; its messages
// go to messages.
bool CompileTolp(const std::filesystem::path& dir, std::string& messages);

// Runs dir/tolp with args in dir; heap, when not empty, is the heap budget.
testing_support::RunResult RunTolp(const std::filesystem::path& dir,
                                   const std::vector<std::string>& args,
                                   const std::string& heap = "");

}  // namespace compiled_programs
