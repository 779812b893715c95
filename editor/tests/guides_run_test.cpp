// The language description and the user's guide shipped beside the programs: text the editor
// loads (lines of at most 128 characters, no control characters but the line ends), shown
// from their first line, the work file kept.
#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>

#include "editor/tests/editor_run.h"

namespace editor::testing {
namespace {

class GuidesRunTest : public EditorRunTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(GuidesRunTest, TheGuideIsTextTheEditorLoads) {
  const std::string name = GetParam();
  const std::string text = testing_support::ReadFile(testing_support::ProgramPath(name));
  ASSERT_FALSE(text.empty());
  EXPECT_EQ(text, testing_support::ReadFile(testing_support::SourcePath("docs/" + name)));
  EXPECT_EQ(text.back(), '\n');
  std::istringstream lines(text);
  std::string line;
  int number = 0;
  while (std::getline(lines, line)) {
    ++number;
    EXPECT_LE(line.size(), 128u) << name << " line " << number;
    EXPECT_TRUE(std::none_of(line.begin(), line.end(),
                             [](char c) { return static_cast<unsigned char>(c) < 32; }))
        << name << " line " << number;
  }

  Write(name, text);
  WriteRecord(LauncherRecord(Full(name), kHome));
  EditorRunResult run = Run(Ext(kAltX));
  ASSERT_EQ(run.exit_code, 0) << run.err;
  DumpedScreen screen = run.Screen(1);
  std::istringstream shown(text);
  for (int row = 2; row <= 4 && std::getline(shown, line); ++row) {
    line.resize(std::min<size_t>(line.size(), 78));
    EXPECT_EQ(At(screen, row, 2, line.size()), line) << "row " << row;
  }
  EXPECT_EQ(krolt::Text(RecordOf(run.record).work_file), Full(name));
}

INSTANTIATE_TEST_SUITE_P(Guides, GuidesRunTest, ::testing::Values("LANGDESC.TXT", "USERGUID.TXT"),
                         [](const auto& info) {
                           std::string name = info.param;
                           return name.substr(0, name.find('.'));
                         });

}  // namespace
}  // namespace editor::testing
