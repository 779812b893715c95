// Atom space: short and interned A-values, home pages, overflow pages through the cache,
// its counters and file, bounds of reads, overflow.
#include "runtime/aspace.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/heap.h"
#include "platform/testing/test_support.h"
#include "runtime/tests/test_helpers.h"

namespace {

namespace fs = std::filesystem;
using namespace krolt;
using krolt_test::Stats;
using krolt_test::StatsOf;

using krolt_test::OpenFileSize;

// True when the working folder holds no file: the page file has no name.
bool NoFilesLeft() {
  return fs::is_empty(".");
}

class ASpaceTest : public ::testing::Test {
 protected:
  void SetUp() override { AINIT(); }
  void TearDown() override { ACLOSE(); }
  testing_support::ScratchWorkDir dir_;
};

Stats AStats() {
  return StatsOf(ASTAT);
}

std::uint32_t FillOf(std::uint32_t slot) {
  const std::uint8_t* page = g_aspace.buffer + slot * kAPageBytes;
  return page[2] | (page[3] << 8);
}

// The n-th 9-character text beginning with "a": home page 1, 10 bytes an entry, so 102
// entries fill a page exactly.
std::string NineCharacterText(int n) {
  std::string digits = std::to_string(n);
  return "a" + std::string(8 - digits.size(), '0') + digits;
}

TEST_F(ASpaceTest, ShortTextsAreTheirOwnValue) {
  EXPECT_EQ(PutAtom("abcd"), 'a' | 'b' << 8 | 'c' << 16 | 'd' << 24);
  EXPECT_EQ(PutAtom("ab"), static_cast<A>('a' | 'b' << 8));
  EXPECT_EQ(PutAtom(""), A_NULL);
  EXPECT_EQ(PutAtom(std::string_view("\0", 1)), A_NULL);
  EXPECT_EQ(AtomText(PutAtom(std::string_view("\0", 1))), "");
  EXPECT_EQ(AtomText(PutAtom("abcd")), "abcd");
  EXPECT_EQ(AtomText(PutAtom(std::string_view("a\0b", 3))), "a");
  EXPECT_EQ(FillOf(1), 0u);
}

TEST_F(ASpaceTest, LongTextsAreInternedOnTheirHomePage) {
  A abcde = PutAtom("abcde");
  EXPECT_EQ(abcde, MakeInterned(1, 1));  // 'a' is 97, 97 and 7 is 1
  EXPECT_EQ(FillOf(1), 6u);
  EXPECT_EQ(PutAtom("abcde"), abcde);
  EXPECT_EQ(FillOf(1), 6u);
  EXPECT_EQ(PutAtom("abcdefghij"), MakeInterned(9, 1));  // longer than 9: plus 8
  EXPECT_EQ(PutAtom("abcdefghi"), MakeInterned(1, 7));
  EXPECT_EQ(AtomText(abcde), "abcde");
  EXPECT_EQ(AtomText(MakeInterned(1, 7)), "abcdefghi");
  std::string tagged = "\xFE";
  A value = PutAtom(tagged);
  EXPECT_TRUE(IsInterned(value));
  EXPECT_EQ(APage(value), 6u);  // 254 and 7
  EXPECT_EQ(AtomText(value), tagged);
  EXPECT_EQ(AtomText(PutAtom("\xFExyz")), "\xFExyz");
  EXPECT_EQ(AStats(), (Stats{0, 0, 0}));
  EXPECT_TRUE(NoFilesLeft());
}

TEST_F(ASpaceTest, AFullHomePageOverflowsToPage16) {
  for (int i = 0; i < 102; ++i) {
    EXPECT_EQ(PutAtom(NineCharacterText(i)), MakeInterned(1, 1 + 10 * i)) << i;
  }
  EXPECT_EQ(FillOf(1), 1020u);
  A overflow = PutAtom(NineCharacterText(102));
  EXPECT_EQ(overflow, MakeInterned(16, 1));
  EXPECT_EQ(PutAtom(NineCharacterText(102)), overflow);
  EXPECT_EQ(PutAtom(NineCharacterText(5)), MakeInterned(1, 51));
  EXPECT_EQ(AtomText(overflow), NineCharacterText(102));
  EXPECT_TRUE(NoFilesLeft());  // page 16 started in the cache
}

TEST_F(ASpaceTest, OverflowPagesPassThroughTheCacheAndItsFile) {
  // Page 1 and pages 16 to 31 full: 17 pages of 102 entries.
  int n = 0;
  for (; n < 17 * 102; ++n) PutAtom(NineCharacterText(n));
  EXPECT_EQ(AStats(), (Stats{0, 0, 0}));
  EXPECT_TRUE(NoFilesLeft());
  A first_on_32 = PutAtom(NineCharacterText(n));
  EXPECT_EQ(first_on_32, MakeInterned(32, 1));
  // Slot 16 was reused: page 16 written to record 0; page 32 is new.
  EXPECT_EQ(AStats(), (Stats{0, 1, 16}));
  EXPECT_EQ(OpenFileSize(g_aspace.file.fd), kAPageBytes);
  EXPECT_TRUE(NoFilesLeft());
  // A text of page 16: slot 17 is reused (page 17 written), record 0 read back.
  EXPECT_EQ(PutAtom(NineCharacterText(102)), MakeInterned(16, 1));
  EXPECT_EQ(AStats(), (Stats{1, 2, 16}));
  EXPECT_EQ(AtomText(first_on_32), NineCharacterText(n));
  EXPECT_EQ(AtomText(MakeInterned(17, 11)), NineCharacterText(205));
  // A text of page 31: the walk brings pages 17 to 31 in again, each reusing the slot of
  // the page after it (written back), and finds the text where it was first stored.
  EXPECT_EQ(PutAtom(NineCharacterText(16 * 102 + 7)), MakeInterned(31, 71));
  EXPECT_EQ(AStats(), (Stats{16, 17, 16}));
  ACLOSE();
  EXPECT_TRUE(NoFilesLeft());
  AINIT();
}

TEST_F(ASpaceTest, AReopenedAtomSpaceStoresEveryTextAnew) {
  for (int i = 0; i <= 102; ++i) PutAtom(NineCharacterText(i));
  ACLOSE();
  AINIT();
  EXPECT_EQ(PutAtom(NineCharacterText(102)), MakeInterned(1, 1));
  EXPECT_EQ(FillOf(1), 10u);
  EXPECT_EQ(PutAtom(NineCharacterText(0)), MakeInterned(1, 11));
}

TEST_F(ASpaceTest, ReadsOutsideTheStoredTextsGiveTheEmptyText) {
  PutAtom("abcde");
  EXPECT_EQ(AtomText(MakeInterned(1, 0)), "");
  EXPECT_EQ(AtomText(MakeInterned(1, 2)), "");    // inside the entry: length byte 'a' too long
  EXPECT_EQ(AtomText(MakeInterned(1, 7)), "");    // past the fill
  EXPECT_EQ(AtomText(MakeInterned(2, 1)), "");    // empty page
  EXPECT_EQ(AtomText(MakeInterned(200, 1)), "");  // a page never reached
  EXPECT_EQ(AtomText(MakeInterned(1, 0xFFFF)), "");
  EXPECT_EQ(AStats(), (Stats{0, 0, 0}));
  EXPECT_TRUE(NoFilesLeft());
}

TEST_F(ASpaceTest, AtmstrGivesTheFirst80Characters) {
  std::string text(100, 'x');
  text[79] = 'y';
  A value = PutAtom(text);
  EXPECT_EQ(ATMSTR(value), text.substr(0, 80));
  EXPECT_EQ(AtomText(value), text);
  char chars[255];
  int length = 0;
  GETATM(value, chars, length);
  EXPECT_EQ(length, 100);
  A cut;
  PUTATM(std::string(300, 'z').data(), 300, cut);
  EXPECT_EQ(AtomText(cut), std::string(255, 'z'));
}

TEST_F(ASpaceTest, FullAtomSpaceIsAFatalStop) {
  EXPECT_FATAL_STOP(
      for (int i = 0;; ++i) {
        std::string text(255, 'q');
        text.replace(1, std::to_string(i).size(), std::to_string(i));
        PutAtom(text);
      },
      "^\n--------------------------\n1008 - Atomic memory overflow\n------ PRESS ENTER "
      "------ \n$");
}

TEST_F(ASpaceTest, ANoBufferIsAFatalStop) {
  ACLOSE();
  platform::SetHeapBudget(kABufferBytes - 1);
  EXPECT_FATAL_STOP(AINIT(), "\n1013 - Unsufficient core memory\n");
  platform::SetHeapBudget(platform::kDefaultHeapBudget);
  AINIT();
}

TEST_F(ASpaceTest, AFileThatCannotBeCreatedIsAFatalStop) {
  int n = 0;
  for (; n < 17 * 102; ++n) PutAtom(NineCharacterText(n));
  // A folder removed while in use can hold no new file.
  fs::create_directory("gone");
  EXPECT_FATAL_STOP(if (chdir("gone") == 0) fs::remove("../gone");
                    PutAtom(NineCharacterText(n)), "\n1001 - Current disk rewrite error\n");
}

TEST_F(ASpaceTest, AFileOfThePageFileNameIsNeitherUsedNorTouched) {
  testing_support::WriteFile("$$$A_TMP.TMP", "other");
  int n = 0;
  for (; n < 18 * 102; ++n) PutAtom(NineCharacterText(n));
  EXPECT_GT(AStats().writes, 0u);
  EXPECT_EQ(AtomText(PutAtom(NineCharacterText(102))), NineCharacterText(102));
  EXPECT_EQ(testing_support::ReadFile("$$$A_TMP.TMP"), "other");
}

}  // namespace
