// Structure space: allocation, access checks, paging with few frames, the additional disk,
// the statistics and the temporary files.
#include "runtime/sspace.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <vector>

#include "platform/files.h"
#include "platform/heap.h"
#include "platform/testing/test_support.h"
#include "runtime/tests/test_helpers.h"

namespace {

namespace fs = std::filesystem;
using namespace krolt;
using krolt_test::Stats;
using krolt_test::StatsOf;

using krolt_test::OpenFileSize;

// True when the working folder holds nothing but the empty additional disk: the page files
// have no names.
bool NoFilesLeft() {
  std::vector<fs::path> entries(fs::directory_iterator("."), fs::directory_iterator());
  return entries.size() == 1 && entries[0].filename() == "disk_d" && fs::is_empty("disk_d");
}

class SSpaceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directory("disk_d");
    setenv("KROLT_DRIVE_D", (dir_.path() / "disk_d").c_str(), 1);
    unsetenv("KROLT_DRIVE_G");
  }
  void TearDown() override {
    SCLOSE();
    platform::SetHeapBudget(platform::kDefaultHeapBudget);
    platform::SetDriveFreeBytesForTesting('D', std::nullopt);
    unsetenv("KROLT_DRIVE_D");
  }

  // Room for exactly frames page frames.
  static void AllowFrames(std::size_t frames) { platform::SetHeapBudget(frames * kFrameHeapBytes); }

  testing_support::ScratchWorkDir dir_;
};

// A NUMBER descriptor with value at the allocation point.
A Number(std::int32_t value) {
  A s;
  MPD m;
  GETS1(s, m);
  m.SND->DTYPE = NUMBER;
  m.SND->VAL = value;
  return s;
}

std::int32_t ValueOf(A s) {
  MPD m;
  POINTR(s, m);
  return m.SND->VAL;
}

// Allocates list blocks until the allocation point is on page.
void AllocateUpTo(std::uint32_t page) {
  A s;
  MPD m;
  while (SPage(g_sspace.allocation) < page) GETS5(s, m);
}

Stats SStats() {
  return StatsOf(SSTAT);
}

// Pages 0 to 3 hold the numbers 1000 to 1003; returns their S-addresses.
std::array<A, 4> NumbersOnFourPages() {
  std::array<A, 4> numbers;
  for (std::uint32_t page = 0; page < 4; ++page) {
    AllocateUpTo(page);
    numbers[page] = Number(1000 + static_cast<std::int32_t>(page));
  }
  return numbers;
}

TEST_F(SSpaceTest, BlocksThatReachTheLimitMoveThePointToTheNextPage) {
  SINIT('@');
  EXPECT_EQ(g_sspace.allocation, MakeSAddress(0, 0));
  A s;
  MPD m;
  GETS2(s, m);
  EXPECT_EQ(s, MakeSAddress(0, 0));
  EXPECT_EQ(g_sspace.allocation, MakeSAddress(0, 4));
  g_sspace.allocation = MakeSAddress(0, 8306);
  GETS1(s, m);
  EXPECT_EQ(s, MakeSAddress(0, 8306));
  EXPECT_EQ(g_sspace.allocation, MakeSAddress(1, 0));
  g_sspace.allocation = MakeSAddress(1, 8298);
  GETS5(s, m);
  EXPECT_EQ(s, MakeSAddress(1, 8298));
  EXPECT_EQ(m.SA, g_sspace.page_table[1]->bytes + 4 * 8298);
  EXPECT_EQ(g_sspace.allocation, MakeSAddress(2, 0));
  g_sspace.allocation = MakeSAddress(254, 8306);
  GETS1(s, m);
  EXPECT_EQ(g_sspace.allocation, MakeSAddress(255, 0));
}

TEST_F(SSpaceTest, AllocatedBlocksAreZeroed) {
  SINIT('@');
  A s;
  MPD m;
  GETS5(s, m);
  std::memset(m.SA, 0xAB, 40);
  g_sspace.allocation = s;
  GETS5(s, m);
  for (int i = 0; i < 40; ++i) EXPECT_EQ(m.SA[i], 0) << i;
}

TEST_F(SSpaceTest, PassingPage255IsAFatalStopEvenWhenTheBlockFits) {
  SINIT('@');
  g_sspace.allocation = MakeSAddress(255, 8296);
  A s;
  MPD m;
  GETS5(s, m);
  EXPECT_EQ(g_sspace.allocation, MakeSAddress(255, 8306));
  EXPECT_FATAL_STOP(GETS1(s, m), "^\n-+\n1007 - Structured object memory overflow\n");
}

TEST_F(SSpaceTest, FillingAllOfStructureSpaceEndsInOverflow) {
  SINIT('@');
  EXPECT_FATAL_STOP(for (;;) Number(1),
                    "^\n--------------------------\n1007 - Structured object memory "
                    "overflow\n------ PRESS ENTER ------ \n$");
}

TEST_F(SSpaceTest, AccessChecksTheTagAndTheOffset) {
  SINIT('@');
  MPD m;
  POINTR(MakeSAddress(0, kMaxDescriptorOffset), m);
  EXPECT_EQ(m.SA, g_sspace.page_table[0]->bytes + 4 * 8310);
  const char* bad_code = "1014 - Internal error - wrong Spointer \\(bad S-code\\)";
  EXPECT_FATAL_STOP(POINTR(A_NULL, m), bad_code);
  EXPECT_FATAL_STOP(POINTS(512, m), bad_code);
  EXPECT_FATAL_STOP(POINTR(MakeInterned(1, 1), m), bad_code);
  EXPECT_FATAL_STOP(POINTR(MakeSAddress(0, kMaxDescriptorOffset + 1), m), bad_code);
  EXPECT_FATAL_STOP(POINTS(MakeSAddress(3, 0xFFFF), m), bad_code);
  EXPECT_FATAL_STOP(PointRead(MakeSAddress(3, kPageUnits)), bad_code);
}

// The frames of an earlier opening are granted again; a page they take for the first time
// reads as zeros, as a new frame's page does.
TEST_F(SSpaceTest, FramesOfAnEarlierOpeningComeBackCleared) {
  SINIT('@');
  NumbersOnFourPages();
  for (std::uint32_t page = 0; page < 4; ++page) {
    std::memset(PointWrite(MakeSAddress(page, 0)), 0x5A, kPageBytes);
  }
  SCLOSE();
  SINIT('@');
  for (std::uint32_t page = 0; page < 4; ++page) {
    const std::uint8_t* bytes = PointRead(MakeSAddress(page, 0));
    EXPECT_EQ(std::count(bytes, bytes + kPageBytes, 0), static_cast<long>(kPageBytes)) << page;
  }
  EXPECT_EQ(g_sspace.frames, 4u);
}

TEST_F(SSpaceTest, EveryPageGetsAFrameWithTheDefaultHeap) {
  SINIT('@');
  std::array<A, 4> numbers = NumbersOnFourPages();
  for (std::uint32_t page = 0; page < 4; ++page) {
    EXPECT_EQ(ValueOf(numbers[page]), 1000 + static_cast<std::int32_t>(page));
  }
  EXPECT_EQ(g_sspace.frames, 4u);
  EXPECT_EQ(SStats(), (Stats{0, 0, 0}));
  EXPECT_TRUE(NoFilesLeft());
}

TEST_F(SSpaceTest, ThreeFramesReuseTheFrameAfterTheHand) {
  AllowFrames(3);
  SINIT('@');
  std::array<A, 4> numbers;
  for (std::uint32_t page = 0; page < 3; ++page) {
    AllocateUpTo(page);
    numbers[page] = Number(1000 + static_cast<std::int32_t>(page));
  }
  EXPECT_EQ(g_sspace.frames, 3u);
  EXPECT_TRUE(NoFilesLeft());
  SFrame* frame_of_page_0 = g_sspace.page_table[0];
  AllocateUpTo(3);
  numbers[3] = Number(1003);
  EXPECT_EQ(g_sspace.page_table[3], frame_of_page_0);
  EXPECT_EQ(g_sspace.page_table[0], nullptr);
  EXPECT_TRUE(g_sspace.heap_exhausted);
  EXPECT_EQ(SStats(), (Stats{0, 1, 3}));
  EXPECT_EQ(OpenFileSize(g_sspace.s_file.fd), kPageBytes);
  EXPECT_EQ(ValueOf(numbers[0]), 1000);  // page 1 goes out, page 0 comes back
  EXPECT_EQ(SStats(), (Stats{1, 2, 3}));
  EXPECT_EQ(ValueOf(numbers[1]), 1001);  // page 2 goes out
  EXPECT_EQ(ValueOf(numbers[2]), 1002);  // page 3 goes out
  EXPECT_EQ(ValueOf(numbers[3]), 1003);  // page 0 goes out unwritten: only read since
  EXPECT_EQ(SStats(), (Stats{4, 4, 3}));
  EXPECT_EQ(ValueOf(numbers[0]), 1000);
  EXPECT_EQ(SStats(), (Stats{5, 4, 3}));
  EXPECT_EQ(OpenFileSize(g_sspace.s_file.fd), 4 * kPageBytes);
  SCLOSE();
  EXPECT_TRUE(NoFilesLeft());
}

TEST_F(SSpaceTest, ThePinnedFrameAndTheCurrentFrameAreNotReused) {
  AllowFrames(3);
  SINIT('@');
  NumbersOnFourPages();
  // Frames now hold pages 3, 1, 2 and the hand is at page 3's frame.
  MPD m;
  POINTR(MakeSAddress(2, 0), m);
  SPinCurrent();
  POINTR(MakeSAddress(3, 0), m);
  SFrame* frame_of_page_1 = g_sspace.page_table[1];
  POINTR(MakeSAddress(0, 0), m);  // next after the hand is page 1's frame
  EXPECT_EQ(g_sspace.page_table[0], frame_of_page_1);
  POINTR(MakeSAddress(1, 0), m);  // page 2 is pinned, page 0 current: page 3 goes
  EXPECT_NE(g_sspace.page_table[2], nullptr);
  EXPECT_NE(g_sspace.page_table[0], nullptr);
  EXPECT_EQ(g_sspace.page_table[3], nullptr);
  SUnpin();
  POINTR(MakeSAddress(3, 0), m);  // page 0 goes
  EXPECT_EQ(g_sspace.page_table[0], nullptr);
  POINTR(MakeSAddress(0, 0), m);  // page 2, no longer pinned, goes
  EXPECT_EQ(g_sspace.page_table[2], nullptr);
}

// The strict build poisons every frame but the current and the pinned one: an address kept
// across an access to another page reads the poison, and a write through it stops the run.
TEST_F(SSpaceTest, StrictFramesPoisonAnAddressKeptAcrossAnAccessToAnotherPage) {
#ifndef KROLT_STRICT_FRAMES
  GTEST_SKIP() << "frames are poisoned only in a build with KROLT_STRICT_FRAMES";
#else
  const auto poison = static_cast<std::int32_t>(0x01010101u * kPoisonByte);
  SINIT('@');
  std::array<A, 4> numbers = NumbersOnFourPages();
  MPD kept;
  POINTR(numbers[0], kept);
  EXPECT_EQ(kept.SND->VAL, 1000);
  EXPECT_EQ(ValueOf(numbers[1]), 1001);
  EXPECT_EQ(kept.SND->VAL, poison);
  EXPECT_EQ(ValueOf(numbers[0]), 1000);
  MPD pinned;
  POINTR(numbers[2], pinned);
  SPinCurrent();
  EXPECT_EQ(ValueOf(numbers[3]), 1003);
  EXPECT_EQ(pinned.SND->VAL, 1002);
  SUnpin();
  EXPECT_EQ(pinned.SND->VAL, poison);
  EXPECT_DEATH(
      {
        POINTS(numbers[1], kept);
        EXPECT_EQ(ValueOf(numbers[2]), 1002);
        kept.SND->VAL = 1;
        ValueOf(numbers[1]);
      },
      "strict frames: page 1 written through a stale address");
#endif
}

TEST_F(SSpaceTest, TheAdditionalDiskTakesTheLowPagesUncounted) {
  platform::SetDriveFreeBytesForTesting('D', 2 * kPageBytes + 100);
  AllowFrames(3);
  SINIT('d');
  EXPECT_EQ(g_sspace.disk_pages, 2u);
  ASSERT_GE(g_sspace.d_file.fd, 0);
  EXPECT_TRUE(NoFilesLeft());
  std::array<A, 4> numbers = NumbersOnFourPages();
  EXPECT_EQ(SStats(), (Stats{0, 0, 3}));  // page 0 went to the D file
  EXPECT_TRUE(NoFilesLeft());
  EXPECT_EQ(ValueOf(numbers[0]), 1000);  // page 1 out to D, page 0 in from D
  EXPECT_EQ(ValueOf(numbers[1]), 1001);  // page 2 out to S record 0, page 1 in from D
  EXPECT_EQ(SStats(), (Stats{0, 1, 3}));
  EXPECT_EQ(ValueOf(numbers[2]), 1002);  // page 3 out to S record 1, page 2 in from S
  EXPECT_EQ(ValueOf(numbers[3]), 1003);
  EXPECT_EQ(SStats(), (Stats{2, 2, 3}));
  EXPECT_EQ(OpenFileSize(g_sspace.d_file.fd), 2 * kPageBytes);
  EXPECT_EQ(OpenFileSize(g_sspace.s_file.fd), 2 * kPageBytes);
  SCLOSE();
  EXPECT_TRUE(NoFilesLeft());
}

TEST_F(SSpaceTest, AdditionalDiskSpaceIsCappedAt256Pages) {
  platform::SetDriveFreeBytesForTesting('D', std::uint64_t{1} << 40);
  SINIT('D');
  EXPECT_EQ(g_sspace.disk_pages, 256u);
}

TEST_F(SSpaceTest, NoDFileWithoutRoomOrWithoutTheDrive) {
  platform::SetDriveFreeBytesForTesting('D', kPageBytes - 1);
  SINIT('D');
  EXPECT_EQ(g_sspace.disk_pages, 0u);
  SCLOSE();
  SINIT('G');
  EXPECT_EQ(g_sspace.disk_pages, 0u);
  EXPECT_TRUE(fs::is_empty("disk_d"));
}

TEST_F(SSpaceTest, FewerThanThreeFramesIsAFatalStop) {
  AllowFrames(2);
  SINIT('@');
  AllocateUpTo(1);
  Number(1);
  EXPECT_FATAL_STOP(AllocateUpTo(2); Number(2), "\n1013 - Unsufficient core memory\n");
  AllowFrames(0);
  SCLOSE();
  EXPECT_FATAL_STOP(SINIT('@'), "\n1013 - Unsufficient core memory\n");
}

// A folder removed while in use can hold no new file.
void RemoveWorkingFolder() {
  fs::create_directory("gone");
  ASSERT_EQ(chdir("gone"), 0);
  fs::remove("../gone");
}

TEST_F(SSpaceTest, TemporaryFilesThatCannotBeCreatedAreFatalStops) {
  AllowFrames(3);
  SINIT('@');
  EXPECT_FATAL_STOP(RemoveWorkingFolder();
                    NumbersOnFourPages(), "\n1001 - Current disk rewrite error\n");
  SCLOSE();
  platform::SetDriveFreeBytesForTesting('D', 5 * kPageBytes);
  EXPECT_FATAL_STOP(fs::remove("disk_d"); SINIT('D'), "\n1002 - Virtual disk rewrite error\n");
}

TEST_F(SSpaceTest, TwoRunsInOneFolderKeepTheirOwnPageFiles) {
  // A file of the fixed name left by another program is neither used nor touched.
  testing_support::WriteFile("$$$S_TMP.TMP", "other");
  AllowFrames(3);
  SINIT('@');
  std::array<A, 4> numbers = NumbersOnFourPages();
  for (int i = 0; i < 4; ++i) EXPECT_EQ(ValueOf(numbers[i]), 1000 + i);
  EXPECT_EQ(testing_support::ReadFile("$$$S_TMP.TMP"), "other");
  SCLOSE();
  EXPECT_EQ(testing_support::ReadFile("$$$S_TMP.TMP"), "other");
}

TEST_F(SSpaceTest, ShortReadsOfThePageFilesAreFatalStops) {
  // Pages that were only read go out unwritten, so the file is not extended before the read.
  AllowFrames(3);
  SINIT('@');
  std::array<A, 4> numbers = NumbersOnFourPages();
  for (int i = 0; i < 3; ++i) ValueOf(numbers[i]);
  ASSERT_EQ(ftruncate(g_sspace.s_file.fd, 3 * kPageBytes + 100), 0);
  EXPECT_FATAL_STOP(ValueOf(numbers[3]), "\n1003 - Current disk read error\n");
  SCLOSE();
  platform::SetDriveFreeBytesForTesting('D', 2 * kPageBytes);
  SINIT('D');
  numbers = NumbersOnFourPages();
  for (int i = 0; i < 4; ++i) ValueOf(numbers[i]);
  ASSERT_EQ(ftruncate(g_sspace.d_file.fd, 100), 0);
  EXPECT_FATAL_STOP(ValueOf(numbers[0]), "\n1004 - Virtual disk read error\n");
}

TEST_F(SSpaceTest, ReadingAPageNeverWrittenWarnsThenFails) {
  AllowFrames(3);
  SINIT('@');
  // Pages only read stay unchanged, so nothing is ever written.
  for (std::uint32_t page = 1; page < 4; ++page) PointRead(MakeSAddress(page, 0));
  EXPECT_EQ(SStats(), (Stats{0, 0, 3}));
  EXPECT_FATAL_STOP(PointRead(MakeSAddress(0, 0)),
                    "^!!!! SOPEN if FALSE \n\n-+\n1003 - Current disk read error\n");
}

}  // namespace
