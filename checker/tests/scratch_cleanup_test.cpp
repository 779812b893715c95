// Tests clean up after themselves: the suites whose children end in a fatal stop or whose
// harness keeps files for a whole run are run with a temporary folder of their own, which must
// be empty again afterwards.
#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "platform/testing/test_support.h"

namespace {

namespace fs = std::filesystem;

struct SuiteCase {
  const char* name;
  const char* program;
  std::vector<std::string> args;
};

void PrintTo(const SuiteCase& c, std::ostream* os) {
  *os << c.name;
}

class ScratchCleanup : public ::testing::TestWithParam<SuiteCase> {};

TEST_P(ScratchCleanup, LeavesNothingInTheTemporaryFolder) {
  const SuiteCase& c = GetParam();
  testing_support::ScratchDir tmp;
  testing_support::RunOptions options;
  options.env["TMPDIR"] = tmp.path().string();
  testing_support::RunResult run =
      testing_support::RunProgram(testing_support::ProgramPath(c.program), c.args, options);
  ASSERT_EQ(run.exit_code, 0) << run.out << run.err;
  std::vector<std::string> left;
  for (const fs::directory_entry& entry : fs::directory_iterator(tmp.path())) {
    left.push_back(entry.path().filename().string());
  }
  EXPECT_EQ(left, std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(
    Suites, ScratchCleanup,
    ::testing::Values(
        SuiteCase{"NestingDeathTest", "parser_tests", {"--gtest_filter=NestingDeathTest.*"}},
        SuiteCase{"LoadFuzzCorpus",
                  "load_fuzz_replay",
                  {testing_support::SourcePath("runtime/fuzz/corpus").string()}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
