// What the benchmark programs share: running a program as a child with its standard input
// and output taken from files, in a folder of its own, and the scratch folders they work in.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace bench {

// One run of a program: the program (looked up on PATH when its name has no '/'), its
// arguments after the program name, the files its standard input and output are opened on,
// and the folder it runs in (empty: the current folder).
struct ProgramRun {
  std::string program;
  std::vector<std::string> args;
  std::string input = "/dev/null";
  std::string output = "/dev/null";
  std::string folder;
};

// Runs the program to its end; its exit status, or -1 when it could not be started or was
// ended by a signal.
int RunProgram(const ProgramRun& run);

// The path of a program in the folder of the running benchmark program (the build's bin).
std::string BuiltProgram(const std::string& name);

// A fresh, empty folder in /tmp whose name starts with prefix.
std::filesystem::path ScratchFolder(const std::string& prefix);

// Writes into folder the program "prog" of the given number of rules in the given number of
// source files: prog.krl holds the main rule (it calls #r2), the first share of the other
// rules and an include line for each further file part1.krl ...; KRLCOMP.TMP lists the files
// as the checker writes it in batch mode. rule_text(i, others) gives the text of rule i of
// the others (numbered from 1; its name is #r followed by i + 1).
void WriteModularProgram(const std::filesystem::path& folder, int rules, int files,
                         const std::function<std::string(int, int)>& rule_text);

}  // namespace bench
