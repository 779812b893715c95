// Runs the test program print_fixture in a scratch directory and gives back what it wrote.
#pragma once

#include <string>

#include "platform/testing/test_support.h"

namespace printing_test {

struct FixtureRun {
  testing_support::RunResult result;
  std::string print_file;  // the bytes of the print file out.lst
};

// print_fixture out.lst <entry> <case>, or with the print destination given.
inline FixtureRun RunFixture(const std::string& entry, const std::string& name,
                             const std::string& input = "", const std::string& print = "out.lst") {
  testing_support::ScratchDir dir;
  testing_support::RunOptions options;
  options.cwd = dir.path();
  options.input = input;
  FixtureRun run;
  run.result = testing_support::RunProgram(testing_support::ProgramPath("print_fixture"),
                                           {print, entry, name}, options);
  if (print != "s") run.print_file = testing_support::ReadFile(dir / print);
  return run;
}

}  // namespace printing_test
