// Walks over lists that contain themselves end in the exit handler's report of a stack
// overflow (exit code 5), never in a crash; deep but finite nesting is walked whole.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/testing/test_support.h"
#include "runtime/aspace.h"
#include "runtime/sspace.h"

namespace {

using testing_support::ProgramPath;
using testing_support::RunOptions;
using testing_support::RunProgram;
using testing_support::RunResult;
using testing_support::ScratchDir;

const char kStackOverflow[] =
    "\n--------------------------\n"
    "Stack overflow; possible infinite recursion. Program aborted.\n"
    "------ PRESS ENTER ------ \n";

RunResult RunProbe(const std::string& mode, bool three_frames) {
  ScratchDir dir;
  RunOptions options;
  options.cwd = dir.path();
  if (three_frames) {
    // Room for three page frames and the atom buffer; structure space stops with error 1013 if it
    // cannot get three frames.
    options.env["KROLT_HEAP"] = std::to_string(3 * krolt::kFrameHeapBytes + krolt::kABufferBytes);
  }
  return RunProgram(ProgramPath("objects_probe"), {mode}, options);
}

// The equal mode compares two separately built lists, because one list compared with itself is
// equal and ends normally, as the next test shows. With both budgets the report must be the entire
// output.
TEST(RecursionGuard, SelfContainingListEndsInTheStackOverflowReport) {
  for (bool three_frames : {false, true}) {
    for (const char* mode : {"equal", "implode"}) {
      RunResult r = RunProbe(mode, three_frames);
      EXPECT_EQ(r.exit_code, 5) << mode << three_frames;
      EXPECT_EQ(r.out, kStackOverflow) << mode << three_frames;
      EXPECT_EQ(r.err, "") << mode << three_frames;
    }
  }
}

TEST(RecursionGuard, AListEqualsItself) {
  RunResult r = RunProbe("equal-itself", false);
  EXPECT_EQ(r.exit_code, 0);
  EXPECT_EQ(r.out, "true\n");
}

// The probe nests lists 3000 deep, which must stay within the depth limit. It prints one line for
// the comparison and one for IMPLOD giving a result other than NULL.
TEST(RecursionGuard, DeepFiniteNestingIsWalkedWhole) {
  RunResult r = RunProbe("nested", false);
  EXPECT_EQ(r.exit_code, 0);
  EXPECT_EQ(r.out, "true\ntrue\n");
}

}  // namespace
