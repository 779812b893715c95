// End-to-end tests of the console layer: a program draws boxes and colours full-screen and is
// seen through its screen dump; a line-oriented one writes progress rows, colours and glyphs
// as a log; keys come from a pipe.
#include <gtest/gtest.h>

#include <string>

#include "platform/testing/test_support.h"

namespace {

using testing_support::ProgramPath;
using testing_support::ReadFile;
using testing_support::RunOptions;
using testing_support::RunProgram;
using testing_support::ScratchDir;
using testing_support::SourcePath;

TEST(ConsoleProgram, ScreenDumpOfAFrameOfBoxesAndColours) {
  ScratchDir dir;
  RunOptions options;
  options.input = "ab";
  options.env["KROLT_SCREEN_DUMP"] = (dir / "screen.dump").string();
  auto result = RunProgram(ProgramPath("console_demo"), {"boxes"}, options);
  EXPECT_EQ(result.exit_code, 0);
  EXPECT_EQ(result.out, "");  // not a terminal: a full-screen program draws nothing
  EXPECT_EQ(ReadFile(dir / "screen.dump"), ReadFile(SourcePath("platform/tests/data/boxes.dump")));
}

TEST(ConsoleProgram, StreamKeepsEveryStateOfAnOverwrittenRowAsALine) {
  auto result = RunProgram(ProgramPath("console_demo"), {"stream"});
  EXPECT_EQ(result.exit_code, 0);
  std::string pad(54 - 15, ' ');
  std::string beta_pad(54 - 14, ' ');
  EXPECT_EQ(result.out, "Analysing alpha" + pad + "#first\n" + "Analysing alpha" + pad +
                            "#second\n" + "Analysing beta" + beta_pad + "#first\n" +
                            "Analysing beta" + beta_pad + "#second\n" + "╥─1 ☺⌂\n" +
                            std::string(80, '=') + "\nlast\nL\n");
}

TEST(ConsoleProgram, PipedBytesAreTheKeys) {
  RunOptions options;
  options.input = std::string("a\0H\r\n\n\x1b\xc4\0", 9);
  auto result = RunProgram(ProgramPath("console_demo"), {"keys"}, options);
  EXPECT_EQ(result.exit_code, 0);
  EXPECT_EQ(result.out, "97\n0 72\n13\n13\n27\n196\n");
}

TEST(ConsoleProgram, NoInputMeansNoKey) {
  auto result = RunProgram(ProgramPath("console_demo"), {"keys"});
  EXPECT_EQ(result.exit_code, 0);
  EXPECT_EQ(result.out, "");
}

}  // namespace
