// waitbeep and getkey on the virtual clock: in-process on the test backend, and as programs
// with KROLT_VIRTUAL_TIME=1, KROLT_SOUND and KROLT_SCREEN_DUMP.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "env/console_utilities.h"
#include "platform/clock.h"
#include "platform/console_test.h"
#include "platform/screen.h"
#include "platform/speaker.h"
#include "platform/testing/test_support.h"

namespace {

using platform::ToneRecord;
namespace tc = platform::test_console;

const std::string kFirstMessage = "Press any key to suspend execution or ESC to exit";
// The trailing blank makes it 49 characters, as long as the first message, so that it covers that
// message completely when written over it.
const std::string kSecondMessage = "   Press  ENTER  to  continue  or  ESC  to  exit ";

// The three closing beeps starting at at_ms: the pitches the generator gives when seeded from
// a virtual clock at 0.
std::vector<ToneRecord> Beeps(uint64_t at_ms) {
  // The generator is shared, so it is seeded again on each call; otherwise the pitches would
  // depend on what ran before. They must be drawn in the order of the beeps, one draw for each.
  platform::SetRandomSeed(0);
  std::vector<ToneRecord> beeps;
  for (int i = 0; i < 3; ++i) beeps.push_back({at_ms + 100 * i, 400 + platform::Random(600), 100});
  return beeps;
}

std::vector<ToneRecord> AlertThenBeeps(uint64_t at_ms) {
  // The alert lasts 100 ms and a pause of 2000 ms follows, so the beeps start 2100 ms after it: an
  // alert at 19700 puts them at 21800.
  std::vector<ToneRecord> tones = {{at_ms, 500, 100}};
  for (const ToneRecord& beep : Beeps(at_ms + 2100)) tones.push_back(beep);
  return tones;
}

std::string Log(const std::vector<ToneRecord>& tones) {
  std::string log;
  for (const ToneRecord& tone : tones) log += platform::FormatToneRecord(tone);
  return log;
}

// Columns and rows count from 1, so row 25 is the last of the screen.
std::string BottomRow() {
  std::string row;
  for (int c = 1; c <= 80; ++c) row += static_cast<char>(platform::GetCell(c, 25).ch);
  return row;
}

std::string Padded(const std::string& message) {
  // The message begins in column 20. With its 49 characters the fill is 61 - 49 = 12 blanks, 80
  // columns in total. A message longer than 61 would make the unsigned difference wrap.
  return std::string(19, ' ') + message + std::string(61 - message.size(), ' ');
}

class WaitbeepTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The test console has to be in place before the full screen is started on it.
    tc::Start();
    platform::StartFullScreen();
  }
  void TearDown() override { tc::Stop(); }
};

TEST_F(WaitbeepTest, FiftyWaitsFortySevenStepsWithoutAlertThenBeeps) {
  EXPECT_EQ(env::Waitbeep({"50"}), 0);
  // The pause is 50 steps of 100 ms less the 300 ms that the three beeps take: 5000 - 300 = 4700.
  EXPECT_EQ(tc::Tones(), Beeps(4700));
  EXPECT_EQ(BottomRow(), Padded(kFirstMessage));
  // Columns 20 and 68 are the two ends of the message; 69 is the first one behind it, which keeps
  // the normal colour.
  EXPECT_EQ(platform::GetCell(20, 25).attribute, 0x4A);
  EXPECT_EQ(platform::GetCell(68, 25).attribute, 0x4A);
  EXPECT_EQ(platform::GetCell(69, 25).attribute, 0x07);
  EXPECT_EQ(platform::CursorColumn(), 1);  // cursor and attribute put back
  EXPECT_EQ(platform::CursorRow(), 1);
  EXPECT_EQ(platform::TextAttribute(), 0x07);
}

TEST_F(WaitbeepTest, TwoHundredSoundsTheAlertAndWaitsTwoSecondsMore) {
  EXPECT_EQ(env::Waitbeep({"200"}), 0);
  EXPECT_EQ(tc::Tones(), AlertThenBeeps(19700));
}

TEST_F(WaitbeepTest, TwoOnlyBeeps) {
  // 2 steps are 200 ms, less than the beeps take, so nothing is left to wait.
  EXPECT_EQ(env::Waitbeep({"2"}), 0);
  EXPECT_EQ(tc::Tones(), Beeps(0));
  EXPECT_EQ(BottomRow(), Padded(kFirstMessage));
}

TEST_F(WaitbeepTest, FourHundredPausesThirtyNineSecondsAndSevenTenths) {
  EXPECT_EQ(env::Waitbeep({"400"}), 0);
  EXPECT_EQ(tc::Tones(), AlertThenBeeps(39700));
}

TEST_F(WaitbeepTest, SecondParameterIsTheStepAndDefaultsToOneHundred) {
  // 5 steps of 1000 ms come to the same 5000 - 300 = 4700 as 50 steps of 100.
  EXPECT_EQ(env::Waitbeep({"5", "1000"}), 0);
  EXPECT_EQ(tc::Tones(), Beeps(4700));
  // Puts the clock and the list of tones back to the start, so the second run can be expected at
  // the same times.
  tc::Start();
  EXPECT_EQ(env::Waitbeep({"50", ""}), 0);
  EXPECT_EQ(tc::Tones(), Beeps(4700));
}

TEST_F(WaitbeepTest, AKeyThenEnterEndsThePauseWithoutAlert) {
  // The first key suspends the pause at its next step. ENTER at 3000 does not resume it: the rest
  // of the pause and the alert are dropped and the beeps follow at once.
  tc::QueueText("x", 1050);
  tc::QueueText("\r", 3000);
  EXPECT_EQ(env::Waitbeep({"200"}), 0);
  EXPECT_EQ(tc::Tones(), Beeps(3000));
  EXPECT_EQ(BottomRow(), Padded(kSecondMessage));
}

TEST_F(WaitbeepTest, AnExtendedKeyIsReadAsItsTwoCodes) {
  // The first extended key suspends. The second arrives while suspended and is neither ENTER nor
  // ESC, so the wait lasts until 400.
  tc::QueueExtended(59, 250);  // F1: its scan code 59 is not taken for a key of its own
  tc::QueueExtended(28, 250);
  tc::QueueText("\r", 400);
  EXPECT_EQ(env::Waitbeep({"50"}), 0);
  EXPECT_EQ(tc::Tones(), Beeps(400));
}

TEST_F(WaitbeepTest, AKeyThenEscapeAbortsWithExitCodeThreeAndNoTones) {
  tc::QueueText("x", 500);
  tc::QueueText("\x1b", 700);
  EXPECT_EQ(env::Waitbeep({"50"}), 3);
  EXPECT_TRUE(tc::Tones().empty());
  EXPECT_EQ(platform::NowMs(), 700u);
  // On this way out the message's colour is still set, unlike after a normal end.
  EXPECT_EQ(platform::TextAttribute(), 0x4A);
}

TEST_F(WaitbeepTest, EndOfInputWhileSuspendedContinues) {
  // No key follows, so the end of the input counts as ENTER; without that the wait could not end.
  tc::QueueText("x", 100);
  EXPECT_EQ(env::Waitbeep({"50"}), 0);
  EXPECT_EQ(tc::Tones(), Beeps(100));
}

TEST(WaitbeepParameter, FirstFiveCharactersAsASixteenBitNumber) {
  struct Case {
    const char* text;
    int value;
  };
  // The text is cut to five characters first and must then be a number as a whole, or the result
  // is 0: "12345x" loses its x, "1234x" does not. Values then wrap to sixteen bits: 40000 - 65536
  // = -25536 and 99999 - 131072 = -31073.
  for (const Case& c : std::vector<Case>{{"50", 50},
                                         {"123456", 12345},
                                         {"32767", 32767},
                                         {"40000", -25536},
                                         {"99999", -31073},
                                         {"-5", -5},
                                         {"+7", 7},
                                         {"", 0},
                                         {"-", 0},
                                         {"abc", 0},
                                         {"12x", 0},
                                         {"1234x", 0},
                                         {"12345x", 12345},
                                         {" 12", 0}}) {
    EXPECT_EQ(env::WaitbeepParameter(c.text), c.value) << c.text;
  }
}

TEST_F(WaitbeepTest, GetkeyTakesOneCodeAndLeavesTheScanCode) {
  tc::QueueExtended(72);
  // The 0 is the exit code, not the key. An extended key comes as a zero and a scan code, and only
  // the zero is consumed.
  EXPECT_EQ(env::Getkey(), 0);
  EXPECT_TRUE(platform::KeyPressed());
  EXPECT_EQ(platform::ReadKey(), 72);
}

// --- As programs ---

using testing_support::ProgramPath;
using testing_support::ReadFile;
using testing_support::RunOptions;
using testing_support::RunProgram;
using testing_support::ScratchDir;

// An empty list of tones means that no tone log may exist.
struct ProgramCase {
  std::vector<std::string> args;
  std::string input;
  int exit_code;
  std::vector<ToneRecord> tones;
};

TEST(WaitbeepProgram, OnTheVirtualClockWithTheToneLog) {
  // Keys from a pipe are there from the start but are noticed only after the first step, hence
  // Beeps(100). An input that is empty from the start suspends nothing, so the pause runs in full.
  // The F1 case gives its length because the string begins with a zero byte, where a plain literal
  // would end.
  const std::vector<ProgramCase> cases = {
      {{"50"}, "", 0, Beeps(4700)},   {{"200"}, "", 0, AlertThenBeeps(19700)},
      {{"2"}, "", 0, Beeps(0)},       {{"400"}, "", 0, AlertThenBeeps(39700)},
      {{"50"}, "x\r", 0, Beeps(100)}, {{"200"}, "x\n", 0, Beeps(100)},
      {{"50"}, "x\x1b", 3, {}},       {{"50"}, std::string("\0;\x1b", 3), 3, {}},
  };
  for (const ProgramCase& c : cases) {
    ScratchDir dir;
    RunOptions options;
    options.input = c.input;
    options.env["KROLT_VIRTUAL_TIME"] = "1";
    options.env["KROLT_SOUND"] = (dir / "tones.log").string();
    auto result = RunProgram(ProgramPath("waitbeep"), c.args, options);
    std::string label = c.args[0] + " " + testing::PrintToString(c.input);
    EXPECT_EQ(result.exit_code, c.exit_code) << label;
    EXPECT_EQ(result.out, "") << label;
    if (c.tones.empty()) {
      // The log is created by the first tone, so a run ended by ESC leaves no file.
      EXPECT_FALSE(std::filesystem::exists(dir / "tones.log")) << label;
    } else {
      EXPECT_EQ(ReadFile(dir / "tones.log"), Log(c.tones)) << label;
    }
  }
}

TEST(WaitbeepProgram, ScreenDumpShowsTheSecondMessageWhileSuspended) {
  ScratchDir dir;
  RunOptions options;
  options.input = "x\r";
  options.env["KROLT_VIRTUAL_TIME"] = "1";
  options.env["KROLT_SCREEN_DUMP"] = (dir / "screen.dump").string();
  auto result = RunProgram(ProgramPath("waitbeep"), {"50"}, options);
  EXPECT_EQ(result.exit_code, 0);
  std::string dump = ReadFile(dir / "screen.dump");
  // The cursor stands at 20 + 49 = 69, just behind the message.
  EXPECT_NE(dump.find("screen 1\ncursor 69 25\nwindow 1 1 80 25\nattribute 4A\n"),
            std::string::npos);
  EXPECT_NE(dump.find("screen 2\ncursor 69 25\n"), std::string::npos);
  // One screen for each of the two keys read, and none after them.
  EXPECT_EQ(dump.find("screen 3"), std::string::npos);
  EXPECT_NE(dump.find("\n25|" + Padded(kSecondMessage) + "|\n"), std::string::npos);
  // The colours of row 25 as runs: 19 + 49 + 12 = 80 columns.
  EXPECT_NE(dump.find("\n25 07*19 4A*49 07*12\n"), std::string::npos);
}

TEST(GetkeyProgram, ReadsOneKeyAndEndsWithZero) {
  // A plain key, an extended key (zero and 'H', code 72) and the end of the input; the last must
  // end the program too and not leave it waiting.
  for (std::string input : {std::string("a"), std::string("\0H", 2), std::string("")}) {
    ScratchDir dir;
    RunOptions options;
    options.input = input;
    options.env["KROLT_SCREEN_DUMP"] = (dir / "screen.dump").string();
    auto result = RunProgram(ProgramPath("getkey"), {}, options);
    EXPECT_EQ(result.exit_code, 0);
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(ReadFile(dir / "screen.dump").substr(0, 9), "screen 1\n");
  }
}

}  // namespace
