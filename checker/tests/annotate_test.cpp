// The rewrite of a checked source: the new text line by line, and the file replaced safely.
#include "checker/annotate.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "platform/testing/test_support.h"

namespace {

namespace fs = std::filesystem;
using krolt::AnnotatedSource;
using krolt::AnnotateSourceFile;
using krolt::SourceError;
using testing_support::ReadFile;
using testing_support::WriteFile;

// An annotation closes with this line twice. It begins with "--:" like the other annotation lines,
// so the next rewrite drops it too.
const std::string kStars = "--:** **************************************************";

// Lines "line 1" to "line n", each ending with line_end.
std::string Lines(int first, int last, const std::string& line_end = "\n") {
  std::string text;
  for (int i = first; i <= last; ++i) text += "line " + std::to_string(i) + line_end;
  return text;
}

// These cases compare strings only and touch no file. An error of nullopt stands for a correct
// source, where the only possible change is the loss of old annotations.
TEST(AnnotatedSourceTest, NewTextForEachCase) {
  struct Case {
    const char* what;
    std::string source;
    std::optional<SourceError> error;
    std::string expected;
  };
  const std::string long_line(300, 'x');
  const Case cases[] = {
      {"a correct source without annotations is unchanged", Lines(1, 3), std::nullopt, Lines(1, 3)},
      {"old annotations are dropped", "--:old\nline 1\n--:** x\n--:\nline 2\n", std::nullopt,
       "line 1\nline 2\n"},
      {"only a line that begins with the three characters is an annotation",
       "-- comment\n --:x\n-:-\n--:\n", std::nullopt, "-- comment\n --:x\n-:-\n"},
      {"error in line 12, column 7, with an old annotation in line 5",
       Lines(1, 4) + "--:** old\n" + Lines(6, 14), SourceError{12, 7, "THE MESSAGE"},
       "--:**  See error message in line 12\n" + Lines(1, 4) + Lines(6, 12) +
           "--:---^\n--:** THE MESSAGE\n" + kStars + "\n" + kStars + "\n" + Lines(13, 14)},
      {"an error at line 0 comes before the whole source", Lines(1, 2),
       SourceError{0, 0, "699 UNEXPECTED END OF PROGRAM"},
       "--:**  See error message in line 0\n--:^\n--:** 699 UNEXPECTED END OF PROGRAM\n" + kStars +
           "\n" + kStars + "\n" + Lines(1, 2)},
      {"columns below 5 put the caret right after the mark", Lines(1, 1), SourceError{1, 4, "M"},
       "--:**  See error message in line 1\nline 1\n--:^\n--:** M\n" + kStars + "\n" + kStars +
           "\n"},
      {"column 5 has one minus sign", Lines(1, 1), SourceError{1, 5, "M"},
       "--:**  See error message in line 1\nline 1\n--:-^\n--:** M\n" + kStars + "\n" + kStars +
           "\n"},
      {"CR LF lines keep their line ends and the new lines take the same", Lines(1, 3, "\r\n"),
       SourceError{2, 79, "M"},
       "--:**  See error message in line 2\r\n" + Lines(1, 2, "\r\n") +
           "--:" + std::string(75, '-') + "^\r\n--:** M\r\n" + kStars + "\r\n" + kStars + "\r\n" +
           Lines(3, 3, "\r\n")},
      {"a last line without a line end stays so", "line 1\nlast", std::nullopt, "line 1\nlast"},
      {"an error after a last line without a line end starts a new line", "line 1\nlast",
       SourceError{2, 1, "M"},
       "--:**  See error message in line 2\nline 1\nlast\n--:^\n--:** M\n" + kStars + "\n" +
           kStars + "\n"},
      {"an error past the last line goes to the end", Lines(1, 2), SourceError{7, 3, "M"},
       "--:**  See error message in line 7\n" + Lines(1, 2) + "--:^\n--:** M\n" + kStars + "\n" +
           kStars + "\n"},
      {"lines longer than 255 characters and other bytes come through whole",
       "--:x\n" + long_line + "\n\x1a\xff\r\n", std::nullopt, long_line + "\n\x1a\xff\r\n"},
      {"an empty source with an error", "", SourceError{0, 1, "M"},
       "--:**  See error message in line 0\n--:^\n--:** M\n" + kStars + "\n" + kStars + "\n"},
  };
  // EXPECT_EQ lets the loop go on after a mismatch, and c.what tells which case failed.
  for (const Case& c : cases) {
    EXPECT_EQ(AnnotatedSource(c.source, c.error), c.expected) << c.what;
  }
}

TEST(AnnotatedSourceTest, PositionWordIsDecodedUnsigned) {
  // The word holds line * 80 + column: 65535 = 819 * 80 + 15. Read as a signed 16-bit number it
  // would be -1 and give no usable line.
  SourceError error = krolt::ErrorAt(65535, "M");
  EXPECT_EQ(error.line, 819u);
  EXPECT_EQ(error.column, 15u);
  EXPECT_EQ(error.message, "M");
  error = krolt::ErrorAt(12 * 80 + 7, "");
  EXPECT_EQ(error.line, 12u);
  EXPECT_EQ(error.column, 7u);
}

// The tests below use bare file names and Entries lists ".", so they depend on the scratch
// directory being the current one while the fixture lives.
class AnnotateFileTest : public ::testing::Test {
 protected:
  testing_support::ScratchWorkDir dir_;
};

// The entries of the current directory, to see that no temporary file stays.
std::vector<std::string> Entries() {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(".")) names.push_back(entry.path().filename());
  // A directory iterator gives its entries in no fixed order, so the names are sorted before they
  // are compared.
  std::sort(names.begin(), names.end());
  return names;
}

TEST_F(AnnotateFileTest, RewritesTheFileKeepingItsPermissions) {
  // The old annotation makes the new text differ from the old one, which forces a real write.
  WriteFile("prog.krl", "--:old\r\n#M ##\r\n");
  fs::permissions("prog.krl", fs::perms(0640));
  ASSERT_EQ(AnnotateSourceFile("prog.krl", std::nullopt), 0);
  EXPECT_EQ(ReadFile("prog.krl"), "#M ##\r\n");
  EXPECT_EQ(fs::status("prog.krl").permissions(), fs::perms(0640));
  EXPECT_EQ(Entries(), std::vector<std::string>{"prog.krl"});
}

TEST_F(AnnotateFileTest, NameIsTakenWithoutRegardToCase) {
  // The file exists only in capitals while the call uses small letters. The result must land in
  // the existing file, and the entry list shows that no second one appears under the other
  // spelling.
  WriteFile("PROG.KRL", "#M\nx\n##\n");
  ASSERT_EQ(AnnotateSourceFile("prog.krl", SourceError{2, 1, "M"}), 0);
  EXPECT_EQ(ReadFile("PROG.KRL"), "--:**  See error message in line 2\n#M\nx\n--:^\n--:** M\n" +
                                      kStars + "\n" + kStars + "\n##\n");
  EXPECT_EQ(Entries(), std::vector<std::string>{"PROG.KRL"});
}

TEST_F(AnnotateFileTest, AnUnchangedSourceIsNotWritten) {
  WriteFile("prog.krl", "#M ##\n");
  // The state is taken before the permissions change, which is harmless: changing the mode alters
  // neither the inode number nor the modification time.
  struct stat before;
  ASSERT_EQ(stat("prog.krl", &before), 0);
  // Even a file without write permission passes when nothing is to change.
  fs::permissions("prog.krl", fs::perms(0444));
  ASSERT_EQ(AnnotateSourceFile("prog.krl", std::nullopt), 0);
  struct stat after;
  ASSERT_EQ(stat("prog.krl", &after), 0);
  // A replaced file would show a new inode number, and one written in place a new modification
  // time. The nanoseconds matter because the whole test can pass within one second.
  EXPECT_EQ(after.st_ino, before.st_ino);
  EXPECT_EQ(after.st_mtim.tv_sec, before.st_mtim.tv_sec);
  EXPECT_EQ(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec);
}

TEST_F(AnnotateFileTest, AReadOnlyFileIsRefusedAndLeftAsItWas) {
  WriteFile("prog.krl", "--:old\n#M ##\n");
  fs::permissions("prog.krl", fs::perms(0444));
  // Here the text has to change, unlike in the test before, so the missing write permission counts
  // and the call returns 5.
  EXPECT_EQ(AnnotateSourceFile("prog.krl", SourceError{1, 1, "M"}), 5);
  EXPECT_EQ(ReadFile("prog.krl"), "--:old\n#M ##\n");
  EXPECT_EQ(Entries(), std::vector<std::string>{"prog.krl"});
}

TEST_F(AnnotateFileTest, AMissingFileIsFileNotFound) {
  EXPECT_EQ(AnnotateSourceFile("none.krl", SourceError{1, 1, "M"}), 2);
  // A missing directory is told apart from a missing file: 3 instead of 2.
  EXPECT_EQ(AnnotateSourceFile("nodir/none.krl", SourceError{1, 1, "M"}), 3);
  // Neither failed call may leave anything behind, be it a new source, a temporary file or the
  // directory nodir.
  EXPECT_TRUE(Entries().empty());
}

}  // namespace
