// Two checks in one folder at the same moment: each run pages through temporary files of its
// own, so both give the object file and screen text of a run alone and no source changes.
#include <gtest/gtest.h>

#include <filesystem>
#include <latch>
#include <string>
#include <thread>
#include <vector>

#include "checker/tests/check_fixtures.h"
#include "platform/testing/test_support.h"
#include "runtime/aspace.h"
#include "runtime/sspace.h"

namespace {

namespace fs = std::filesystem;
using testing_support::ReadFile;
using testing_support::RunResult;
using testing_support::WriteFile;

// 2,800 distinct 8-character texts that all start with letter: they share one home page, so
// atom space pages at the default heap.
std::string ManyAtoms(char letter) {
  std::string text = "#ATOMS\n";
  for (int i = 0; i < 700; ++i) {
    std::string a = "'" + std::string(1, letter) + std::to_string(1000 + i).substr(1);
    text += "  $A := " + a + "0001' + " + a + "0002' + " + a + "0003' + " + a + "0004';\n";
  }
  return text + "##\n";
}

// A program whose code list pages structure space with three frames.
std::string ManyStatements(int number) {
  std::string text = "#BIG\n";
  std::string statement =
      "  $A := 1 + 2 + 3 + 4 + 5 + 6 + 7 + " + std::to_string(number) + " + $B;\n";
  for (int i = 0; i < 790; ++i) text += statement;
  return text + "##\n";
}

struct Check {
  std::string name;
  std::string source;
  testing_support::RunOptions options;
  RunResult alone;
  std::string kod;
};

Check Named(const std::string& name, const std::string& source) {
  Check check;
  check.name = name;
  check.source = source;
  return check;
}

RunResult RunCheck(const Check& check) {
  return testing_support::RunProgram(testing_support::ProgramPath("KRLCHECK"), {check.name},
                                     check.options);
}

class ConcurrentChecks : public ::testing::Test {
 protected:
  // Runs the two checks alone, then many times both at the same moment.
  void RunTogether(std::vector<Check> checks) {
    for (Check& check : checks) {
      WriteFile(dir_ / (check.name + ".krl"), check.source);
      check.options.cwd = dir_.path();
      check.alone = RunCheck(check);
      ASSERT_EQ(check.alone.exit_code, 0) << check.alone.out;
      check.kod = ReadFile(dir_ / (check.name + ".KOD"));
    }
    for (int trial = 0; trial < 30 && !HasFailure(); ++trial) {
      std::latch start(2);
      std::vector<RunResult> results(2);
      std::vector<std::thread> threads;
      for (int i = 0; i < 2; ++i) {
        threads.emplace_back([&, i] {
          start.arrive_and_wait();
          results[i] = RunCheck(checks[i]);
        });
      }
      for (std::thread& thread : threads) thread.join();
      for (int i = 0; i < 2; ++i) {
        const Check& check = checks[i];
        EXPECT_EQ(results[i].exit_code, 0) << check.name << " trial " << trial;
        EXPECT_EQ(results[i].out, check.alone.out) << check.name << " trial " << trial;
        EXPECT_EQ(ReadFile(dir_ / (check.name + ".KOD")), check.kod)
            << check.name << " trial " << trial;
        EXPECT_EQ(ReadFile(dir_ / (check.name + ".krl")), check.source)
            << check.name << " trial " << trial;
      }
      EXPECT_EQ(check_fixtures::Entries(dir_.path()).size(), 4u) << "trial " << trial;
    }
  }
  testing_support::ScratchDir dir_;
};

TEST_F(ConcurrentChecks, AtomSpacePagingAtTheDefaultHeap) {
  RunTogether({Named("first", ManyAtoms('a')), Named("second", ManyAtoms('i'))});
}

TEST_F(ConcurrentChecks, StructureSpacePagingWithThreeFrames) {
  std::vector<Check> checks{Named("first", ManyStatements(8)), Named("second", ManyStatements(9))};
  for (Check& check : checks) {
    check.options.env["KROLT_HEAP"] =
        std::to_string(krolt::kABufferBytes + krolt::kMinFrames * krolt::kFrameHeapBytes);
  }
  RunTogether(checks);
}

}  // namespace
