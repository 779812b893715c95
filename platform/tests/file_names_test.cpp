// Tests of the file-name module: absolute, normalised, relative and fitted names, with ".."
// after a symbolic link naming the file the system opens.
#include "platform/file_names.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/files.h"
#include "platform/testing/test_support.h"

namespace {

namespace fs = std::filesystem;
using testing_support::WriteFile;

// A scratch directory as the current directory holding real/sub, other/link -> ../real/sub
// and drive D mapped to drive_d.
class FileNamesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories("real/sub");
    fs::create_directories("other");
    fs::create_directories("drive_d/dir");
    // The system reads a link's target from the directory the link is in, so this one leads to
    // real/sub and other/link/.. is real, not other.
    fs::create_directory_symlink("../real/sub", "other/link");
    WriteFile("real/x.krl", "");
    WriteFile("other/x.krl", "");
    setenv("KROLT_DRIVE_D", (dir_.path() / "drive_d").c_str(), 1);
    here_ = platform::CurrentDirectory();
  }
  void TearDown() override { unsetenv("KROLT_DRIVE_D"); }
  testing_support::ScratchWorkDir dir_;
  std::string here_;
};

TEST_F(FileNamesTest, NamesInEachForm) {
  // The link case resolves through the file system, so its expected name starts from the canonical
  // directory, which can be spelled differently from here_.
  const std::string real = fs::canonical("real").string();
  struct Case {
    const char* what;
    std::string name;
    std::string normalised;
    std::string relative;
  };
  // In other/link/../x.krl the link leads to real/sub, whose parent is real, hence real/x.krl;
  // cancelling link against .. in the text would give other/x.krl, a different file that also
  // exists. A missing directory still normalises by its text but has no relative name, shown by
  // the empty string.
  const Case cases[] = {
      {"plain name", "x.krl", here_ + "/x.krl", "x.krl"},
      {"dot", "./real/./x.krl", here_ + "/real/x.krl", "real/x.krl"},
      {"dot dot", "real/sub/../x.krl", here_ + "/real/x.krl", "real/x.krl"},
      {"link then dot dot", "other/link/../x.krl", real + "/x.krl", "real/x.krl"},
      {"backslashes", "real\\sub\\..\\x.krl", here_ + "/real/x.krl", "real/x.krl"},
      {"drive prefix", "D:\\dir\\..\\y.krl", "D:/y.krl", "drive_d/y.krl"},
      {"missing directory", "none/../x.krl", here_ + "/x.krl", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(platform::NormalisedName(c.name), c.normalised) << c.what;
    EXPECT_EQ(platform::RelativeName(c.name), c.relative) << c.what;
  }
  EXPECT_EQ(platform::NormalisedName("/"), "/");
  EXPECT_EQ(platform::NormalisedName("D:"), "D:/");
}

TEST_F(FileNamesTest, AKeptDotDotStaysForTheFileSystem) {
  // With kKept the "." and doubled or trailing slashes still go, but ".." is left in place.
  EXPECT_EQ(platform::NormalisedName("other/./link/../x.krl", platform::DotDot::kKept),
            here_ + "/other/link/../x.krl");
  EXPECT_EQ(platform::NormalisedName("/a//b/", platform::DotDot::kKept), "/a/b");
}

TEST_F(FileNamesTest, AbsoluteNamesKeepRootedAndDriveNames) {
  EXPECT_EQ(platform::AbsoluteName("x.krl"), here_ + "/x.krl");
  // Making a name absolute only puts the current directory in front; the "./" is not tidied away.
  EXPECT_EQ(platform::AbsoluteName("./x.krl"), here_ + "/./x.krl");
  EXPECT_EQ(platform::AbsoluteName("/abs/x.krl"), "/abs/x.krl");
  EXPECT_EQ(platform::AbsoluteName("\\abs\\x.krl"), "\\abs\\x.krl");
  EXPECT_EQ(platform::AbsoluteName("c:x.krl"), "c:x.krl");
}

TEST_F(FileNamesTest, ANameFitsItsFieldWholeOrRelativeOrNotAtAll) {
  const std::string inside = here_ + "/real/x.krl";
  const std::string linked = here_ + "/other/link/../x.krl";
  EXPECT_EQ(platform::FitName("x.krl", 5), "x.krl");
  // "real/x.krl" has exactly 10 characters, so it fits a field of 10 and fails at 9 below.
  EXPECT_EQ(platform::FitName(inside, 10), "real/x.krl");
  EXPECT_EQ(platform::FitName(linked, 10), "real/x.krl");  // never other/x.krl
  EXPECT_EQ(platform::FitName(inside, 9), std::nullopt);   // too long in both forms
  EXPECT_EQ(platform::FitName(here_ + "/real/", 5), "real/");
  // "none/x.krl" would also fit in 10 characters, so it is the missing directory that refuses it,
  // not the length.
  EXPECT_EQ(platform::FitName(here_ + "/none/x.krl", 10), std::nullopt);
  auto no_blank = [](std::string_view text) { return text.find(' ') == std::string_view::npos; };
  // The name is short enough for the field; the predicate alone turns it down.
  EXPECT_EQ(platform::FitName("a b", 10, no_blank), std::nullopt);
}

TEST(NullDeviceName, AnyCaseAndAnyExtension) {
  EXPECT_TRUE(platform::IsNullDeviceName("NUL"));
  EXPECT_TRUE(platform::IsNullDeviceName("nul.txt"));
  EXPECT_FALSE(platform::IsNullDeviceName("NULL"));
  // Only the part before the extension counts, so nul as an extension is an ordinary file.
  EXPECT_FALSE(platform::IsNullDeviceName("a.nul"));
}

}  // namespace
