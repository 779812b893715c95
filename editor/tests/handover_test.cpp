// krl_edit as the launcher runs it: the work file and the error from the configuration
// record, the actions of the function keys and menus handed over in the record (action
// letter, command, work file), and the not-saved question before a quit.
#include <gtest/gtest.h>

#include <filesystem>

#include "editor/tests/editor_run.h"

namespace editor::testing {
namespace {

namespace fs = std::filesystem;

// Appends whole strings because a box glyph such as "─" takes three bytes in UTF-8, so the
// count-and-char constructor of std::string cannot build the line. 45 of them make 135 bytes but
// 45 screen cells.
std::string Repeated(const std::string& glyph, int times) {
  std::string text;
  for (int i = 0; i < times; ++i) text += glyph;
  return text;
}

const std::string kProgram = "# MAIN\n  $X := 1;\n  line three here\nfour\n##\n";

// Fixture in which record_ is both the record written before a run and the base of the expected
// one. A test that alters record_ must call WriteRecord again before Run, or the two no longer
// agree.
class HandOverTest : public EditorRunTest {
 protected:
  // PROG.KRL with its internal code PROG.KOD written after it.
  void SetUp() override {
    Write("PROG.KRL", kProgram);
    Write("PROG.KOD", "code");
    // F7 refuses code older than its source. Setting the time one second later keeps that order
    // certain even when both writes fall within one tick of the file system's clock.
    fs::last_write_time(Path("PROG.KOD"),
                        fs::last_write_time(Path("PROG.KRL")) + std::chrono::seconds(1));
    record_ = LauncherRecord("PROG.KRL", kHome);
    WriteRecord(record_);
  }
  // The record as the editor leaves it after handing over action with command.
  krolt::ConfigRecord Expected(krolt::Action action, const std::string& command,
                               const std::string& work_file) const {
    // Starts from a copy of the input record, so a byte comparison with the result also proves
    // that the fields not set here came through the run unchanged.
    krolt::ConfigRecord expected = record_;
    expected.action = action;
    krolt::SetText(expected.command, command);
    krolt::SetText(expected.work_file, work_file);
    return expected;
  }
  krolt::ConfigRecord record_;
};

TEST_F(HandOverTest, StartsOnTheErrorOfTheRecordWithItsMessage) {
  Write("A.KRL", kProgram);
  // OTHER.KRL is never created: the file named in the error has to win over the work file, and
  // A.KRL is what the status line must show.
  krolt::SetText(record_.work_file, "OTHER.KRL");
  krolt::SetText(record_.error.message, "Error 101 $X unknown thing");
  krolt::SetText(record_.error.file, "A.KRL");
  krolt::Set(record_.error.position, 3 * 80 + 7);
  WriteRecord(record_);
  EditorRunResult run = Run(Ext(kDown) + Ext(kAltX));
  ASSERT_EQ(run.exit_code, 0) << run.err;

  DumpedScreen first = run.Screen(1);
  ASSERT_EQ(first.rows.size(), 25u);
  EXPECT_EQ(first.cursor, "8 4");  // line 3, column 7
  EXPECT_EQ(first.rows[0],
            " ALT + eXit     Files    Edit    Run    Check/Compile    Special         2.46   ");
  // Runs of attribute*cells that add up to 80. The single 70 cells fall on the letters X, F, E, R,
  // C and S that pick a menu.
  EXPECT_EQ(first.attributes[0],
            "70*7 71*1 70*1 71*7 70*1 71*8 70*1 71*7 70*1 71*6 70*1 71*16 70*1 71*22");
  // rows counts from 0, so this is screen row 4. The first blank is the border cell and the next
  // two belong to the text.
  EXPECT_EQ(first.rows[3], "   line three here" + std::string(62, ' '));
  EXPECT_EQ(first.rows[22], " Error 101 $X unknown thing" + std::string(53, ' '));
  EXPECT_EQ(first.attributes[22], "71*1 4F*26 1E*52 71*1");
  std::string workfile = " Workfile= " + Full("A.KRL");
  EXPECT_EQ(first.rows[23].substr(0, workfile.size()), workfile);
  // Column 49 is where the 11 cells of " Workfile= " and the 38 of the name field end, so this
  // part does not move with the length of the scratch folder's name.
  EXPECT_EQ(first.rows[23].substr(49), " Line= 3 Col= 7      INS       ");
  EXPECT_EQ(first.attributes[23], "71*80");
  EXPECT_EQ(first.rows[24],
            "F1-Help F2-Save F3-Load F4-Pick F5-Dir F6-Check F7-Run F8-Comp F9-Parm F10-Menu ");
  EXPECT_EQ(first.attributes[24],
            "70*2 71*6 70*2 71*6 70*2 71*6 70*2 71*6 70*2 71*5 70*2 71*7 70*2 71*5 70*2 71*6 "
            "70*2 71*5 70*9 71*1");

  // The first key takes the message away.
  DumpedScreen second = run.Screen(2);
  EXPECT_EQ(second.cursor, "8 5");
  EXPECT_EQ(second.rows[22], std::string(80, ' '));
  EXPECT_EQ(second.attributes[22], "71*1 1E*78 71*1");

  krolt::ConfigRecord expected =
      Expected(krolt::Action::kQuit, std::string(krolt::kQuitCommand), Full("A.KRL"));
  // Only the message is cleared; the error's file and position must still be in the record after
  // quitting.
  krolt::SetText(expected.error.message, "");
  EXPECT_EQ(run.record, RecordBytes(expected));
}

struct HandOverCase {
  const char* what;
  std::string keys;
  krolt::Action action;
  std::string command;           // after the home directory (the quit word and "" as they are)
  std::string work_file;         // in the directory; empty: PROG.KRL
  std::string print_parameters;  // as left in the record
};

// Runs each way to an action, by function key, menu letter or arrows, and compares the whole
// record left behind.
TEST_F(HandOverTest, EachActionHandsOverItsLetterCommandAndWorkFile) {
  // Special 5 goes up from the first item, so it also checks that the menu wraps round to its end.
  const HandOverCase cases[] = {
      {"F6", Ext(kF6), krolt::Action::kCheck, "krl_che", "", ""},
      {"Check/Compile 1", Ext(kAltC) + kEnter, krolt::Action::kCheck, "krl_che", "", ""},
      {"F10 to Check/Compile 1", Ext(kF10) + Typed("C") + kEnter, krolt::Action::kCheck, "krl_che",
       "", ""},
      {"F8", Ext(kF8), krolt::Action::kCompileBatch, "krl_che", "", ""},
      {"Check/Compile 2", Ext(kAltC) + Typed("m"), krolt::Action::kCompileBatch, "krl_che", "", ""},
      {"F7", Ext(kF7), krolt::Action::kRun, "krl_int", "", ""},
      {"Run 1", Ext(kAltR) + kEnter, krolt::Action::kRun, "krl_int", "", ""},
      {"Special 1", Ext(kAltS) + kEnter, krolt::Action::kCrossReference,
       "krl_crf n " + Full("PROG"), "PROG.CRF", ""},
      {"Special 2", Ext(kAltS) + Ext(kDown) + kEnter, krolt::Action::kLint,
       "krl_lint n " + Full("PROG"), "PROG.LNT", ""},
      {"Special 3", Ext(kAltS) + Ext(kDown) + Ext(kDown) + kEnter + Typed("OBJ.KOD 2") + kEnter,
       krolt::Action::kPrintScreen, "krl_pnt s s p OBJ.KOD 2", "", "OBJ.KOD 2"},
      {"Special 4", Ext(kAltS) + Typed("p") + Typed("OBJ.KOD") + kEnter, krolt::Action::kPrintFile,
       "krl_pnt KRL_SHOW.LST KRL_SHOW.LST p OBJ.KOD", "KRL_SHOW.LST", "OBJ.KOD"},
      {"Special 5", Ext(kAltS) + Ext(kUp) + Ext(kUp) + Ext(kUp) + kEnter + Typed("O ?") + kEnter,
       krolt::Action::kGraphScreen, "krl_pnt n s g O ?", "", "O ?"},
      {"Special 6", Ext(kAltS) + Typed("g") + Typed("OBJ.KOD") + kEnter, krolt::Action::kGraphFile,
       "krl_pnt KRL_SHOW.LST s v OBJ.KOD", "KRL_SHOW.LST", "OBJ.KOD"},
      {"OS shell", Ext(kAltF) + Typed("o"), krolt::Action::kOsShell, "", "", ""},
      {"Files Quit", Ext(kAltF) + Typed("q"), krolt::Action::kQuit,
       std::string(krolt::kQuitCommand), "", ""},
      {"Alt-X", Ext(kAltX), krolt::Action::kQuit, std::string(krolt::kQuitCommand), "", ""},
  };
  for (const HandOverCase& c : cases) {
    // The run before has changed the record. Without this, the parameters typed for Special 3
    // would still be there when Special 4 types its own.
    WriteRecord(record_);
    EditorRunResult run = Run(c.keys);
    ASSERT_EQ(run.exit_code, 0) << c.what << run.err;
    // "krl_che" becomes kHome + "krl_che", while the quit word and the shell's empty command name
    // no program and get no folder.
    std::string command =
        c.command == krolt::kQuitCommand || c.command.empty() ? c.command : kHome + c.command;
    // KRL_SHOW.LST is handed over as a bare name, unlike PROG.CRF and PROG.LNT, which carry the
    // full path of the source.
    std::string work_file = c.work_file == "KRL_SHOW.LST"
                                ? c.work_file
                                : Full(c.work_file.empty() ? "PROG.KRL" : c.work_file);
    krolt::ConfigRecord expected = Expected(c.action, command, work_file);
    if (!c.print_parameters.empty()) krolt::SetText(expected.print_parameters, c.print_parameters);
    EXPECT_EQ(run.record, RecordBytes(expected)) << c.what;
    EXPECT_EQ(Read("PROG.KRL"), kProgram) << c.what;
  }
}

// Handing over to a tool or the shell saves without asking; only the quit puts the question, here
// answered with N.
TEST_F(HandOverTest, AToolTakesTheChangedTextSavedAndQuittingDoesNotSave) {
  struct Case {
    std::string keys;
    krolt::Action action;
    std::string saved;
  };
  const Case cases[] = {
      {Typed("x") + Ext(kF6), krolt::Action::kCheck, "x" + kProgram},
      {Typed("y") + Ext(kAltS) + kEnter, krolt::Action::kCrossReference, "y" + kProgram},
      {Typed("z") + Ext(kAltF) + Typed("o"), krolt::Action::kOsShell, "z" + kProgram},
      {Typed("w") + Ext(kAltX) + Typed("n"), krolt::Action::kQuit, kProgram},
  };
  for (const Case& c : cases) {
    // A case that saves leaves its letter in the file, so the source is restored before the next
    // one.
    Write("PROG.KRL", kProgram);
    WriteRecord(record_);
    EditorRunResult run = Run(c.keys);
    ASSERT_EQ(run.exit_code, 0) << c.keys << run.err;
    EXPECT_EQ(RecordOf(run.record).action, c.action);
    EXPECT_EQ(Read("PROG.KRL"), c.saved) << c.keys;
  }
}

// Two runs share one record: the first stores the output's name as work file, and the second must
// start on it. The record is therefore not rewritten between them.
TEST_F(HandOverTest, TheNextRunOpensTheOutputFileOfTheTool) {
  struct Case {
    std::string keys;
    std::string output;
  };
  // The record names PROG.LNT, yet the file is made as prog.lnt, so the second run must find it
  // whatever the case of its letters.
  const Case cases[] = {{Ext(kAltS) + kEnter, "PROG.CRF"},
                        {Ext(kAltS) + Ext(kDown) + kEnter, "prog.lnt"},
                        {Ext(kAltS) + Typed("p") + Typed("OBJ.KOD") + kEnter, "KRL_SHOW.LST"}};
  for (const Case& c : cases) {
    WriteRecord(record_);
    ASSERT_EQ(Run(c.keys).exit_code, 0);
    // No tool is started here; the test writes the output in its place.
    Write(c.output, "output of the tool\n");
    EditorRunResult next = Run(Ext(kAltX));
    ASSERT_EQ(next.exit_code, 0) << next.err;
    DumpedScreen screen = next.Screen(1);
    EXPECT_EQ(screen.rows[1].substr(0, 20), " output of the tool ") << c.output;
    EXPECT_NE(screen.rows[23].find(" Workfile= "), std::string::npos);
    fs::remove(Path(c.output));
  }
}

TEST_F(HandOverTest, AltXAnsweredEscNAndY) {
  struct Case {
    const char* what;
    std::string answers;
    std::string file_after;
  };
  // ESC drops the question and a new Alt-X brings it back. Keys other than the answers, here "a"
  // and Enter, leave it waiting, and both n and N are taken.
  const Case cases[] = {
      {"ESC, then N", kEsc + Ext(kAltX) + Typed("n"), kProgram},
      {"N", Typed("N"), kProgram},
      {"other keys, then Y", Typed("a") + kEnter + Typed("y"), "!" + kProgram},
  };
  for (const Case& c : cases) {
    Write("PROG.KRL", kProgram);
    WriteRecord(record_);
    EditorRunResult run = Run(Typed("!") + Ext(kAltX) + c.answers);
    ASSERT_EQ(run.exit_code, 0) << c.what << run.err;
    // Screen 1 precedes the first key, 2 follows "!" and 3 follows Alt-X, so the question is there
    // whatever answers come after.
    DumpedScreen question = run.Screen(3);
    // The 32 cells before the box are one byte each, so the byte offset equals the column; then 1
    // + 45 + 1 + 1 cells fill the row to 80.
    EXPECT_EQ(question.rows[17].substr(32), "┌" + Repeated("─", 45) + "┐ ") << c.what;
    // Compares only the start of the name, since a long one continues on the box's second row.
    EXPECT_NE(question.rows[18].find("│     File " + Full("PROG.KRL").substr(0, 30)),
              std::string::npos)
        << c.what;
    EXPECT_NE(question.rows[20].find("│                  not saved !   "), std::string::npos)
        << c.what;
    EXPECT_NE(question.rows[21].find("│                  Save ? (Y/N) "), std::string::npos)
        << c.what;
    EXPECT_EQ(Read("PROG.KRL"), c.file_after) << c.what;
    EXPECT_EQ(RecordOf(run.record).action, krolt::Action::kQuit);
  }
  // After ESC the editor goes on with the text as it was.
  Write("PROG.KRL", kProgram);
  WriteRecord(record_);
  // Screen 4 is the one after ESC: the "!" is still in the text, and the cursor stands behind it
  // at text column 2, which is screen column 3.
  EditorRunResult run = Run(Typed("!") + Ext(kAltX) + kEsc + Ext(kAltX) + Typed("n"));
  EXPECT_EQ(run.Screen(4).rows[1].substr(0, 9), " !# MAIN ");
  EXPECT_EQ(run.Screen(4).cursor, "3 2");
}

}  // namespace
}  // namespace editor::testing
