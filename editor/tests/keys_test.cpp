// Key input: script lines against the keys, delays, tones and message lines they give on
// the virtual clock, the wait and its interruption, recording, and a recorded editing
// session played back to the same text.
#include "editor/keys.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "editor/buffer.h"
#include "editor/editing.h"
#include "editor/tests/editor_test_support.h"
#include "platform/testing/test_support.h"

namespace editor::testing {
namespace {

// Drives InKey from script files in the scratch directory and checks the keys it returns, the
// virtual time that passes, the tones and the cells a message line changes. Queued keyboard keys
// work beside the script: they interrupt its waits and take over where it ends. The clock and the
// tone list run on from one script to the next, so a test that compares them over several scripts
// resets the console in between. Opening the name x records keys instead of playing them, and the
// last test joins both directions.
class KeyScriptTest : public InScratchDirTest {
 protected:
  // The script is opened by its bare name, so the scratch directory must be the current one.
  void Play(const std::string& script) {
    testing_support::WriteFile(scratch_ / "demo.ks", script);
    OpenKeyScript("demo.ks");
  }
};

// The pitch may be anything from 400 to 999, but the length must be 100 ms: two such tones stretch
// a wait of 4000 ms to 4200.
bool ScriptTone(const std::pair<int, int>& tone) {
  return tone.first >= 400 && tone.first < 1000 && tone.second == 100;
}

TEST_F(KeyScriptTest, ScriptLinesDeliverKeysAfterTheirDelays) {
  struct Case {
    std::string script;
    KeyPair key;
    uint64_t time;  // virtual milliseconds until the key is delivered
    size_t tones;
  };
  const Case cases[] = {
      {"0 72\n", {0, 72}, 100, 0},          {"65 32\n", {65, 32}, 100, 0},
      {"1 2500\n0 80\n", {0, 80}, 2500, 0}, {"1 4000\n0 80\n", {0, 80}, 4200, 2},
      {"1 3000\n0 80\n", {0, 80}, 3000, 0}, {"1 50\n66 32\n", {66, 32}, 0, 0},
      {"1 250\n67 32\n", {67, 32}, 200, 0}, {"3 0\n3 0\n68 32\n", {68, 32}, 300, 0},
      {"1 4000\n4 9\n", {4, 9}, 4200, 2},   {"264 32\n", {8, 32}, 100, 0},
      {"257 32\n", {1, 32}, 100, 0},        {"  65   32   trailing words\n", {65, 32}, 100, 0},
      {"66\r\n32\r\n", {66, 32}, 100, 0},
  };
  for (const Case& c : cases) {
    backend::ResetConsole();
    Play(c.script);
    KeyPair key = InKey();
    EXPECT_EQ(key.ch, c.key.ch) << c.script;
    EXPECT_EQ(key.scan, c.key.scan) << c.script;
    EXPECT_EQ(backend::VirtualTime(), c.time) << c.script;
    ASSERT_EQ(backend::Tones().size(), c.tones) << c.script;
    for (const auto& tone : backend::Tones()) EXPECT_TRUE(ScriptTone(tone)) << c.script;
  }
}

TEST_F(KeyScriptTest, SoundSwitchesSilenceAndRestoreTheTonesAfterLongWaits) {
  Play("4 0\n1 4000\n0 80\n5 0\n0 72\n");
  EXPECT_EQ(InKey().ch, 4);
  EXPECT_EQ(InKey().scan, 80);
  // The wait before the line 5 0 is still silent; the one after it has its tones.
  EXPECT_EQ(InKey().ch, 5);
  EXPECT_TRUE(backend::Tones().empty());
  EXPECT_EQ(InKey().scan, 72);
  EXPECT_EQ(backend::Tones().size(), 2u);
  // The key 4 takes the default 100 ms, the keys 80 and 5 a silent 4000 each, and the key 72 takes
  // 4000 plus two tones of 100: 12300 in all.
  EXPECT_EQ(backend::VirtualTime(), 100u + 4000 + 4000 + 4200);
}

TEST_F(KeyScriptTest, CentredMessageLine) {
  Play("7 3\n31 hello\n65 32\n");
  // The row is filled with a marker so that the result shows which cells the message line writes:
  // columns 2 to 79 change, 1 and 80 keep their #.
  for (int column = 1; column <= kScreenColumns; ++column) PutCell(column, 3, Cell{'#', 0x07});
  ScreenState before = SaveScreenState();
  EXPECT_EQ(InKey().ch, 'A');
  // The text is " hello" (6 characters): a blank, the text and a blank from column 30 - 3.
  EXPECT_EQ(ScreenText(3), "#" + std::string(25, ' ') + "  hello " + std::string(45, ' ') + "#");
  EXPECT_EQ(AttributeAt(2, 3), 0x1E);
  EXPECT_EQ(AttributeAt(27, 3), 31);
  EXPECT_EQ(AttributeAt(34, 3), 31);
  EXPECT_EQ(AttributeAt(35, 3), 0x1E);
  EXPECT_EQ(AttributeAt(80, 3), 0x07);
  // The key after the message has the default wait, which is silent, so these two tones belong to
  // the message itself.
  EXPECT_EQ(backend::Tones().size(), 2u);
  ScreenState after = SaveScreenState();
  EXPECT_EQ(after.column, before.column);
  EXPECT_EQ(after.row, before.row);
  EXPECT_EQ(after.window, before.window);
  EXPECT_EQ(after.attribute, before.attribute);
}

TEST_F(KeyScriptTest, MessageLinesAreClippedToTheScreen) {
  // The rows 26 and 0 are off the screen. Their text lines must still be read, or the next command
  // would be taken from the wrong line.
  Play("8 25\n79 " + std::string(60, 'm') + "\n7 26\n31 lost\n7 0\n31 lost\n7 1\n31 " +
       std::string(79, 'w') + "\n65 32\n");
  EXPECT_EQ(InKey().ch, 'A');
  // Form 8 from column 45: a blank, " mmm...", a blank, cut at column 80; row 25 not scrolled.
  EXPECT_EQ(ScreenText(25, 45, 80), "  " + std::string(34, 'm'));
  EXPECT_EQ(AttributeAt(80, 25), 79);
  EXPECT_EQ(ScreenText(24), std::string(80, ' '));
  // A text of 79 characters (the blank after the attribute and 78 w) starts at 30 - 39:
  // the blank before it, its blank and its first 8 w fall off the left edge.
  EXPECT_EQ(ScreenText(1), std::string(70, 'w') + std::string(10, ' '));
  EXPECT_EQ(AttributeAt(75, 1), 0x1E);
  EXPECT_EQ(AttributeAt(80, 1), 0x07);
  for (int row = 2; row <= 24; ++row) EXPECT_EQ(ScreenText(row), std::string(80, ' ')) << row;
  EXPECT_EQ(backend::CursorRow(), 1);
}

// The x is noticed after the first period of 100 ms and stops the clock there; the y is swallowed
// and the Enter lets the script go on. The rest of the 4000 ms and the tones are dropped.
TEST_F(KeyScriptTest, KeyDuringAWaitSuspendsItUntilEnter) {
  Play("1 4000\n0 80\n66 32\n");
  Key('x');
  Key('y');
  Key(kKeyEnter);
  KeyPair key = InKey();
  EXPECT_EQ(key.scan, 80);
  EXPECT_EQ(backend::VirtualTime(), 100u);
  EXPECT_TRUE(backend::Tones().empty());
  // The script still holds the key B here, so this asks about the keyboard alone.
  EXPECT_FALSE(KeyWaiting());
  EXPECT_EQ(InKey().ch, 'B');
}

TEST_F(KeyScriptTest, AKeyPressedLateInAWaitSuspendsItFromThatPeriodOn) {
  Play("1 2500\n0 80\n");
  // The second argument is the virtual time at which the key arrives; 1450 lies in the period from
  // 1400 to 1500.
  platform::test_console::QueueKey({'x', 0}, 1450);
  platform::test_console::QueueKey({kKeyEnter, 0}, 1900);
  EXPECT_EQ(InKey().scan, 80);
  // The key is seen at the end of the period it came in (1500 ms); the wait then lasts until
  // the Enter, which ends it.
  EXPECT_EQ(backend::VirtualTime(), 1900u);
  EXPECT_TRUE(backend::Tones().empty());
}

TEST_F(KeyScriptTest, TheEndOfInputDuringAWaitEndsItAsEnter) {
  Play("1 4000\n0 80\n");
  Key('x');
  EXPECT_EQ(InKey().scan, 80);
  EXPECT_EQ(backend::VirtualTime(), 100u);
  EXPECT_TRUE(backend::Tones().empty());
}

TEST_F(KeyScriptTest, EscDuringAWaitClearsTheScreenAndEndsWithCode5) {
  Play("1 1000\n0 80\n");
  // A cell with another character and colour, so that the clearing of the screen can be seen.
  PutCell(5, 5, Cell{'#', 0x71});
  Key('x');
  Key(kKeyEsc);
  try {
    InKey();
    FAIL() << "no end";
  } catch (const ProgramEnd& end) {
    EXPECT_EQ(end.code, 5);
  }
  EXPECT_EQ(GetCell(5, 5), (Cell{' ', 0x0E}));
  EXPECT_EQ(GetCell(80, 25), (Cell{' ', 0x0E}));
}

TEST_F(KeyScriptTest, AtTheScriptsEndTheKeyboardTakesOverAndNoKeyboardEndsTheEditor) {
  Play("65 32\n");
  EXPECT_EQ(InKey().ch, 'A');
  Extended(68);
  KeyPair key = InKey();
  EXPECT_EQ(key.ch, 0);
  EXPECT_EQ(key.scan, 68);
  // With the script used up and no key queued, InKey does not return but throws the end of the
  // program.
  try {
    InKey();
    FAIL() << "no end";
  } catch (const ProgramEnd& end) {
    EXPECT_EQ(end.code, 5);
  }
}

TEST_F(KeyScriptTest, ABadScriptLineIsAnInvalidNumericFormat) {
  // In turn: a bad second number, a bad first one, a missing second one, a message text without
  // its leading attribute, and a number that is refused although it would fit 32 bits.
  for (std::string script : {"65 x\n", "abc 32\n", "65\n", "7 3\nhello\n", "1234567890 1\n"}) {
    Play(script);
    try {
      InKey();
      FAIL() << script;
    } catch (const ProgramEnd& end) {
      EXPECT_EQ(end.code, 106) << script;
      EXPECT_NE(end.message.find("demo.ks"), std::string::npos);
    }
    CloseKeyScript();
  }
}

TEST_F(KeyScriptTest, AMissingScriptIsAnIoError) {
  try {
    OpenKeyScript("missing.ks");
    FAIL();
  } catch (const ProgramEnd& end) {
    EXPECT_EQ(end.code, 2);
  }
}

TEST_F(KeyScriptTest, RecordingWritesOneLinePerKey) {
  // Recording replaces a file that is already there, so none of this text may remain.
  testing_support::WriteFile(scratch_ / "x", "old contents\n");
  OpenKeyScript("x");
  Extended(68);
  Key('a');
  Key(kKeyBackspace);
  // The codes 1, 3, 4, 5, 7 and 8 would be read back as script commands, so they are written with
  // 256 added, such as 259 for 3. The codes 2, 6, 13 and 27 stay as they are.
  for (uint8_t ch : {1, 2, 3, 4, 5, 6, 7, 13, 27}) Key(ch);
  while (KeyWaiting()) InKey();
  CloseKeyScript();
  EXPECT_EQ(testing_support::ReadFile(scratch_ / "x"),
            "0 68\n97 32\n264 32\n257 32\n2 32\n259 32\n260 32\n261 32\n6 32\n263 32\n13 32\n"
            "27 32\n");
}

TEST_F(KeyScriptTest, ARecordedSessionPlaysBackToTheSameText) {
  const std::vector<std::string> start{"first line", "second line", "third line", "fourth"};
  // Runs until InKey throws, which is the only way out of the loop. In the recording run that
  // happens when the queued keys are used up, in the playback when the script is.
  auto edit = [&](Text& text) {
    LoadLines(text, start);
    Redraw(text);
    try {
      for (;;) {
        KeyPair key = InKey();
        EditKey(text, key.ch, key.scan);
      }
    } catch (const ProgramEnd& end) {
      EXPECT_EQ(end.code, 5);
    }
  };
  OpenKeyScript("x");
  Type("Hello");
  for (int i = 0; i < 3; ++i) Key(kKeyBackspace);
  Key(1);  // Ctrl-A, Ctrl-C, Ctrl-D, Ctrl-E and Ctrl-G only beep
  Key(3);
  Key(4);
  Key(5);
  Key(7);
  Extended(kScanDown);
  Key(kCtrlY);
  Extended(kScanEnd);
  Type("!");
  Key(kKeyEnter);
  Type("new");
  Extended(kScanHome);
  Key(kKeyBackspace);
  Key(kCtrlB);
  Type("2");
  Key(kKeyEnter);
  Extended(kScanDown);
  Key(kCtrlP);
  Key(kCtrlP);
  Key(kCtrlS);
  Type("li");
  Key(kKeyEnter);
  Type("LI");
  Key(kKeyEnter);
  Text recorded;
  edit(recorded);
  CloseKeyScript();
  std::vector<std::string> lines = TextLines(recorded);
  // Ctrl-Y removes the second line, and the Backspace at Home joins "new" to "third line!". Ctrl-B
  // with 2 takes that line and "fourth" out of the text, each Ctrl-P puts the pair back above the
  // first line, and Ctrl-S turns every li into LI.
  EXPECT_EQ(lines, (std::vector<std::string>{"third LIne!new", "fourth", "third LIne!new", "fourth",
                                             "Hefirst LIne"}))
      << ::testing::PrintToString(lines);

  backend::ResetConsole();
  // The recording needs another name to be played, because opening x again would start a new
  // recording.
  std::filesystem::copy_file("x", "session.ks");
  OpenKeyScript("session.ks");
  Text played;
  edit(played);
  EXPECT_EQ(TextLines(played), lines);
}

}  // namespace
}  // namespace editor::testing
