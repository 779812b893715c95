// krl_edit on files: the boxes that refuse an action, a file that cannot be written, lines
// too long, memory running short, a long file loaded and saved, the pick list, new files,
// the Run and Special menus' settings, the help screen and names too long for the record.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "editor/tests/editor_run.h"

namespace editor::testing {
namespace {

namespace fs = std::filesystem;

const std::string kProgram = "# MAIN\n##\n";

class FilesRunTest : public EditorRunTest {
 protected:
  void SetUp() override {
    Write("PROG.KRL", kProgram);
    record_ = LauncherRecord("PROG.KRL", kHome);
    WriteRecord(record_);
  }
  // Sets the modification time of name to seconds after 2000-01-01 00:00 UTC.
  void SetTime(const std::string& name, int seconds) const {
    struct timespec times[2] = {{946684800 + seconds, 0}, {946684800 + seconds, 0}};
    ASSERT_EQ(utimensat(AT_FDCWD, Full(name).c_str(), times, 0), 0);
  }
  krolt::ConfigRecord record_;
};

// The message line of the error box (row 19, columns 36 to 79, over the box's right edge).
std::string BoxMessage(const DumpedScreen& screen) {
  std::string message = At(screen, 19, 36, 44);
  if (message.size() >= 3 && message.substr(message.size() - 3) == "│")
    message.resize(message.size() - 3);
  while (!message.empty() && message.back() == ' ') message.pop_back();
  return message;
}

// The last screen of the run that shows the error box.
DumpedScreen LastErrorBox(const EditorRunResult& run) {
  for (int i = run.Screens(); i >= 1; --i)
    if (At(run.Screen(i), 18, 53, 7) == " Error ") return run.Screen(i);
  return {};
}

TEST_F(FilesRunTest, ActionsThatCannotGoOnShowTheirErrorBox) {
  struct Case {
    const char* what;
    std::string work_file;
    std::string keys;
    std::string message;
    std::string name;  // shown under the message
  };
  const Case cases[] = {
      {"run a changed text", "PROG.KRL", Typed("x") + Ext(kF7), "File was changed; execute Check",
       "PROG.KRL"},
      {"run without code", "PROG.KRL", Ext(kF7), "KOD file not found; execute Check", "PROG.KOD"},
      {"run old code", "OLD.KRL", Ext(kF7), "KOD file is old; execute Check once more", "OLD.KRL"},
      {"run a source never saved", "NEW.KRL", kEsc + Ext(kF7),
       "KOD file is old; execute Check once more", "NEW.KRL"},
      {"check a text file", "NOTES.TXT", Ext(kF6), "Unable to check - extension must be \".KRL\"",
       "NOTES.TXT"},
      {"compile a text file", "NOTES.TXT", Ext(kF8),
       "Unable to compile - extension must be \".KRL\"", "NOTES.TXT"},
      {"cross-reference a text file", "NOTES.TXT", Ext(kAltS) + kEnter,
       "Unable to analyse - extension must be \".KRL\"", "NOTES.TXT"},
      {"lint a text file", "NOTES.TXT", Ext(kAltS) + Ext(kDown) + kEnter,
       "Unable to analyse - extension must be \".KRL\"", "NOTES.TXT"},
      {"create a file that exists", "PROG.KRL",
       Ext(kAltF) + Typed("c") + Typed("prog.krl") + kEnter,
       "Unable to create new - such file exists yet", "prog.krl"},
      {"load a missing file", "PROG.KRL", Ext(kF3) + Typed("none") + kEnter,
       "        NO such file !", "none.krl"},
  };
  Write("OLD.KRL", kProgram);
  Write("OLD.KOD", "code");
  Write("NEW.KOD", "code");
  Write("NOTES.TXT", "notes\n");
  SetTime("OLD.KRL", 100);
  SetTime("OLD.KOD", 99);
  for (const Case& c : cases) {
    krolt::ConfigRecord record = record_;
    krolt::SetText(record.work_file, c.work_file);
    WriteRecord(record);
    EditorRunResult run = Run(c.keys + kEsc + Ext(kAltX) + Typed("n"));
    ASSERT_EQ(run.exit_code, 0) << c.what << run.err;
    // The box is on the screen while the editor waits for ESC.
    DumpedScreen box = LastErrorBox(run);
    EXPECT_EQ(BoxMessage(box), c.message) << c.what;
    EXPECT_EQ(At(box, 18, 33, 1), "┌") << c.what;
    EXPECT_EQ(At(box, 18, 53, 7), " Error ") << c.what;
    EXPECT_EQ(At(box, 20, 34, Full(c.name).size()), Full(c.name)) << c.what;
    EXPECT_EQ(At(box, 22, 51, 9), "press ESC") << c.what;
    EXPECT_EQ(box.attributes[18], "71*1 1E*31 4F*47 71*1") << c.what;
    EXPECT_EQ(RecordOf(run.record).action, krolt::Action::kQuit) << c.what;
  }
  EXPECT_EQ(Read("PROG.KRL"), kProgram);
}

// Makes a file one that the editor cannot write: without write permission, or for root
// (whom permissions do not stop) immutable. The file is made writable again at the end.
class UnwritableFile {
 public:
  explicit UnwritableFile(fs::path path) : path_(std::move(path)) {
    if (geteuid() != 0) {
      fs::permissions(path_, fs::perms::owner_read | fs::perms::group_read);
      made_ = true;
    } else {
      made_ = Chattr("+i");
    }
  }
  ~UnwritableFile() {
    if (geteuid() != 0)
      fs::permissions(path_, fs::perms::owner_read | fs::perms::owner_write);
    else if (made_)
      Chattr("-i");
  }
  bool made() const { return made_; }

 private:
  bool Chattr(const std::string& flag) const {
    for (const char* dir : {"/usr/bin/", "/bin/", "/usr/sbin/", "/sbin/"}) {
      fs::path program = fs::path(dir) / "chattr";
      if (fs::exists(program))
        return testing_support::RunProgram(program, {flag, path_.string()}).exit_code == 0;
    }
    return false;
  }
  fs::path path_;
  bool made_ = false;
};

TEST_F(FilesRunTest, AFileThatCannotBeWrittenKeepsTheEditorAndItsText) {
  UnwritableFile unwritable(Path("PROG.KRL"));
  if (!unwritable.made())
    GTEST_SKIP() << "running as root, and the file system takes no immutable attribute";
  // F2 refuses; Alt-X asks, Y fails and cancels the quit; F6 cannot save and stays; Alt-X N.
  EditorRunResult run = Run(Typed("x") + Ext(kF2) + kEsc + Ext(kAltX) + Typed("y") + kEsc +
                            Ext(kF6) + kEsc + Ext(kAltX) + Typed("n"));
  ASSERT_EQ(run.exit_code, 0) << run.err;
  EXPECT_EQ(BoxMessage(run.Screen(3)), "Unable to write - wrong file name");
  EXPECT_EQ(BoxMessage(run.Screen(6)), "Unable to write - wrong file name");
  EXPECT_EQ(At(run.Screen(7), 2, 1, 9), " x# MAIN ");
  EXPECT_EQ(BoxMessage(run.Screen(8)), "Unable to write - wrong file name");
  EXPECT_EQ(At(run.Screen(9), 2, 1, 9), " x# MAIN ");
  EXPECT_EQ(run.Screens(), 10);
  EXPECT_EQ(Read("PROG.KRL"), kProgram);
  krolt::ConfigRecord record = RecordOf(run.record);
  EXPECT_EQ(record.action, krolt::Action::kQuit);
  EXPECT_EQ(krolt::Text(record.command), krolt::kQuitCommand);
}

TEST_F(FilesRunTest, ALineOver128CharactersIsNotText) {
  struct Case {
    size_t length;
    std::string work_file;  // left in the record
  };
  const Case cases[] = {{128, "PROG.KRL"}, {129, "Noname.krl"}};
  for (const Case& c : cases) {
    Write("PROG.KRL", "first\n" + std::string(c.length, 'L') + "\nlast\n");
    WriteRecord(record_);
    bool refused = c.length > 128;
    EditorRunResult run = Run((refused ? kEsc : "") + Ext(kAltX));
    ASSERT_EQ(run.exit_code, 0) << run.err;
    DumpedScreen after = run.Screen(refused ? 2 : 1);
    if (refused) {
      DumpedScreen box = run.Screen(1);
      EXPECT_EQ(BoxMessage(box), "    Unable to read not text file");
      EXPECT_EQ(At(box, 20, 34, Full("PROG.KRL").size()), Full("PROG.KRL"));
      EXPECT_EQ(At(after, 24, 1, 22), " Workfile= Noname.krl ");
      EXPECT_EQ(At(after, 2, 1, 3), "   ");
    } else {
      EXPECT_EQ(At(after, 3, 2, 78), std::string(77, 'L') + "▐");
    }
    std::string work = c.length > 128 ? c.work_file : Full(c.work_file);
    EXPECT_EQ(krolt::Text(RecordOf(run.record).work_file), work);
  }
}

TEST_F(FilesRunTest, MemoryRunningShortStopsTheLoad) {
  std::string lines;
  for (int i = 1; i <= 40; ++i) lines += "line " + std::to_string(i) + "\n";
  Write("PROG.KRL", lines);
  // 6000 bytes: the 29th line leaves less than 2000 (lines count 138 bytes each).
  EditorRunResult run = Run(kEsc + Ext(kAltX), {{"KROLT_HEAP", "6000"}});
  ASSERT_EQ(run.exit_code, 0) << run.err;
  EXPECT_EQ(BoxMessage(run.Screen(1)), "Unable to read file - memory overflow");
  EXPECT_EQ(At(run.Screen(2), 24, 1, 22), " Workfile= Noname.krl ");
  EXPECT_EQ(Read("PROG.KRL"), lines);
}

TEST_F(FilesRunTest, ALongFileIsLoadedAndSavedUnchanged) {
  std::string lines;
  for (int i = 1; i <= 2500; ++i)
    lines += std::string(i % 7, ' ') + "line " + std::to_string(i) + std::string(i % 3, '.') + "\n";
  Write("PROG.KRL", lines);
  EditorRunResult run = Run(Ext(kF2) + Ext(kAltX));
  ASSERT_EQ(run.exit_code, 0) << run.err;
  EXPECT_EQ(Read("PROG.KRL"), lines);
  EXPECT_EQ(Read("KROLT.PCK"), Full("PROG.KRL") + "\n");
  for (const auto& entry : fs::directory_iterator(dir_.path()))
    EXPECT_EQ(entry.path().filename().string().find(".krolt-rewrite"), std::string::npos);
}

TEST_F(FilesRunTest, NewFilesWriteToAndLoadByName) {
  Write("OTHER.KRL", "other\n");
  EditorRunResult run = Run(
      // A new file: typed, written to a copy (the name stays), saved.
      Ext(kAltF) + Typed("c") + Typed("new") + kEnter + Typed("abc") + Ext(kAltF) + Typed("w") +
      Typed("copy.krl") + kEnter + Typed("d") + Ext(kF2) +
      // Loaded by name (F3), by pick (F4: the name before the newest), by directory (F5).
      Ext(kF3) + Typed("other") + kEnter + Ext(kF4) + kEnter + Ext(kF5) + Typed("*.krl") + kEnter +
      Typed("-") + Ext(kDown) + Ext(kDown) + kEnter + Ext(kAltX));
  ASSERT_EQ(run.exit_code, 0) << run.err;
  // A new text is one line holding a blank.
  EXPECT_EQ(Read("new.krl"), "abcd \n");
  EXPECT_EQ(Read("copy.krl"), "abc \n");
  int screens = run.Screens();
  // The pick list: newest first, the load item last, the name before the newest chosen.
  int picks = 1;
  // The names are kept as they were typed (other), made full.
  while (picks < screens &&
         At(run.Screen(picks), 6, 6, Full("other.krl").size()) != Full("other.krl"))
    ++picks;
  DumpedScreen pick_menu = run.Screen(picks);
  EXPECT_EQ(At(pick_menu, 7, 6, Full("copy.krl").size()), Full("copy.krl"));
  EXPECT_EQ(At(pick_menu, 8, 6, Full("new.krl").size()), Full("new.krl"));
  EXPECT_EQ(At(pick_menu, 9, 6, Full("PROG.KRL").size()), Full("PROG.KRL"));
  EXPECT_EQ(At(pick_menu, 10, 6, 14), " --- load --- ");
  EXPECT_EQ(pick_menu.attributes[6].substr(0, 20),
            "71*1 1E*3 71*1 1F*" + std::to_string(Full("copy.krl").size()));
  EXPECT_EQ(At(run.Screen(picks + 1), 2, 1, 6), " abc  ");
  // The directory list of *.krl, sorted by name: OTHER, PROG, copy, new; the second chosen.
  DumpedScreen list = run.Screen(screens - 1);
  EXPECT_EQ(At(list, 3, 21, 13 + Full("*.krl").size()), "--  more  -- " + Full("*.krl"));
  EXPECT_EQ(At(list, 4, 21, 14), "OTHER.KRL     ");
  EXPECT_EQ(At(list, 5, 21, 14), "PROG.KRL      ");
  EXPECT_EQ(At(list, 6, 21, 14), "copy.krl      ");
  EXPECT_EQ(At(list, 7, 21, 14), "new.krl       ");
  EXPECT_EQ(At(list, 8, 21, 1), " ");
  EXPECT_EQ(At(run.Screen(screens), 2, 1, 8), " # MAIN ");
  EXPECT_EQ(Read("KROLT.PCK"), Full("PROG.KRL") + "\n" + Full("new.krl") + "\n" + Full("copy.krl") +
                                   "\n" + Full("other.krl") + "\n");
}

TEST_F(FilesRunTest, ThePickListKeepsFifteenNamesAndDropsTheOldest) {
  std::string picks;
  for (int i = 1; i <= 15; ++i) picks += Full("F" + std::to_string(i) + ".KRL") + "\n";
  Write("KROLT.PCK", picks + Full("PROG.KRL") + "\n");  // a 16th line is not read
  EditorRunResult run = Run(Ext(kAltX));
  ASSERT_EQ(run.exit_code, 0) << run.err;
  EXPECT_EQ(Read("KROLT.PCK"), picks.substr(picks.find('\n') + 1) + Full("PROG.KRL") + "\n");
  Write("KROLT.PCK", Full("A.KRL") + "\n" + Full("PROG.KRL") + "\n" + Full("B.KRL") + "\n");
  run = Run(Ext(kAltX));
  EXPECT_EQ(Read("KROLT.PCK"),
            Full("A.KRL") + "\n" + Full("PROG.KRL") + "\n" + Full("B.KRL") + "\n");
}

TEST_F(FilesRunTest, TheRunMenuSetsParametersPrintFileAndDebugLevel) {
  EditorRunResult run =
      Run(Ext(kAltR) + Typed("d") + Typed("d") + Typed("d") + Typed("d") + Typed("p") +
          Typed("OUT.LST") + kEnter + Typed("c") + Typed("-a b") + kEnter + Ext(kF9) + Ext(kRight) +
          Ext(kRight) + Ext(kRight) + Ext(kRight) + Typed(" c") + kEnter + Ext(kAltX));
  ASSERT_EQ(run.exit_code, 0) << run.err;
  EXPECT_EQ(At(run.Screen(2), 5, 31, 28), "Debug/Print =PRINT only     ");
  EXPECT_EQ(At(run.Screen(3), 5, 31, 28), "Debug/Print =Not active     ");
  EXPECT_EQ(At(run.Screen(4), 5, 31, 28), "Debug/Print =RULES and PRINT");
  EXPECT_EQ(At(run.Screen(5), 5, 31, 28), "Debug/Print =PRINT only     ");
  EXPECT_EQ(At(run.Screen(6), 6, 31, 21), "Prints to   = SCREEN ");
  EXPECT_EQ(At(run.Screen(15), 6, 31, 20), "Prints to   =OUT.LST");
  krolt::ConfigRecord expected = record_;
  krolt::Set(expected.debug_level, 3);
  krolt::SetText(expected.print_file, "OUT.LST");
  krolt::SetText(expected.run_parameters, "-a b c");
  krolt::SetText(expected.command, krolt::kQuitCommand);
  krolt::SetText(expected.work_file, Full("PROG.KRL"));
  expected.action = krolt::Action::kQuit;
  EXPECT_EQ(run.record, RecordBytes(expected));
}

TEST_F(FilesRunTest, TheStateOfTheEditorAndTheHelpScreen) {
  krolt::SetText(record_.run_parameters, "-r");
  krolt::SetText(record_.print_file, "P.LST");
  krolt::SetText(record_.print_parameters, "OBJ.KOD 1");
  WriteRecord(record_);
  EditorRunResult run = Run(Ext(kAltS) + Typed("c") + Typed("z") + Ext(kF1) + kEsc + Ext(kAltX),
                            {{"KROLT_HEAP", "100000"}});
  ASSERT_EQ(run.exit_code, 0) << run.err;
  DumpedScreen state = run.Screen(3);
  EXPECT_EQ(At(state, 3, 7, 64),
            "┌────────────────────Current state of editor───────────────────┐");
  const std::string name = Full("PROG.KRL");
  EXPECT_EQ(At(state, 4, 8, 62), std::string(62, ' '));
  EXPECT_EQ(At(state, 5, 8, 36), " Version of editor  6-Dec-1989 ,2.46");
  EXPECT_EQ(At(state, 6, 8, 18 + name.size()), " Editor file name=" + name);
  EXPECT_EQ(At(state, 7, 8, 21), " Run parameters  =-r ");
  EXPECT_EQ(At(state, 8, 8, 24), " PRINT file name =P.LST ");
  EXPECT_EQ(At(state, 9, 8, 28), " PRINT parameters=OBJ.KOD 1 ");
  EXPECT_EQ(At(state, 10, 8, 34), " Debug level     =PRINT only      ");
  // 100000 bytes less the 31 lines of the text (the file's 2 and the 29 spare ones).
  EXPECT_EQ(At(state, 11, 8, 37), " Available memory=95722 bytes        ");
  EXPECT_EQ(At(state, 13, 8, 50), " ----------  Press  any  key  --------------------");
  DumpedScreen help = run.Screen(5);
  const char* const kHelp[] = {
      "            HELP  for KROLT Editor users   ",
      "            ----------------------------   ",
      "  Editor commands : ↑↓→← PgUp,PgDn,Home,End,Del,BackSp",
      "  Ctrl/Y delete one string    Ctrl/B take block  Ctrl/P paste ",
      "  Ctrl/F find   Ctrl/S substitute   Ins - on/off INSert Mode  ",
      "  F1   Help               Alt/X Exit ",
      "  F2   Save current file ",
      "  F3   Load another file  F4 Pick   F5 Directory ",
      "  F6   Check for run      F7 Run    F8 Compile ",
      "  F9   Parameters         F10 Go to main menu ",
      "  Short description of KROLT load file \\KROLT\\LANGDESC.TXT",
      "  For   MORE   help  -   load   file   \\KROLT\\USERGUID.TXT",
      "  Environment Version 2.46,        Date  24-OCT-1991 ",
      "  ----------------  Press  ESC    ----------------------",
  };
  EXPECT_EQ(At(help, 4, 8, 63), std::string(62, ' ') + "│");
  for (int i = 0; i < 14; ++i) {
    std::string line = kHelp[i];
    EXPECT_EQ(At(help, 5 + i, 8, Glyphs(line)), line) << i;
  }
  EXPECT_EQ(help.attributes[4], "71*1 1E*2 71*67 1E*9 71*1");
}

// A work file whose name does not fit the status line's field (38 characters before the
// line number) or the two rows of the "not saved" box (82 characters) is shown relative to
// the current folder when that is shorter, and otherwise cut at its start; the line number
// and the box stay whole.
TEST_F(FilesRunTest, ALongNameKeepsToTheStatusLineAndTheBox) {
  const std::string folder = "a_folder_with_a_long_name";
  const std::string deeper = folder + "/" + folder + "/PROG.KRL";
  struct Case {
    std::string relative;  // the work file, relative to the scratch folder
    std::string status;    // the name in the status line
    std::string box;       // the name in the box
  };
  const Case cases[] = {
      {folder + "/PROG.KRL", folder + "/PROG.KRL", Full(folder + "/PROG.KRL")},
      {deeper, deeper.substr(deeper.size() - 38), deeper},
  };
  for (const Case& c : cases) {
    fs::create_directories(Path(c.relative).parent_path());
    Write(c.relative, kProgram);
    WriteRecord(LauncherRecord(c.relative, kHome));
    EditorRunResult run = Run(Typed("!") + Ext(kAltX) + Typed("n"));
    ASSERT_EQ(run.exit_code, 0) << run.err;
    DumpedScreen screen = run.Screen(1);
    EXPECT_EQ(At(screen, 24, 1, 11 + 38 + 6),
              " Workfile= " + c.status + std::string(38 - c.status.size(), ' ') + " Line=")
        << c.relative;
    // The box's first row holds " File " and the first 35 characters of the name.
    DumpedScreen question = run.Screen(3);
    EXPECT_NE(question.rows[18].find("│     File " + c.box.substr(0, 35) + "│"), std::string::npos)
        << question.rows[18];
    EXPECT_NE(
        question.rows[19].find("│" + c.box.substr(35) + std::string(80 - c.box.size(), ' ') + "│"),
        std::string::npos)
        << question.rows[19];
    EXPECT_NE(question.rows[20].find("│                  not saved !   "), std::string::npos);
  }
}

TEST_F(FilesRunTest, ANameTooLongForTheRecordIsStoredRelativeOrRefused) {
  fs::path deep = dir_.path();
  while (deep.string().size() < 90) deep /= "subdirectory";
  fs::create_directories(deep);
  testing_support::WriteFile(deep / "PROG.KRL", kProgram);
  const std::string long_name(84, 'n');
  testing_support::WriteFile(deep / (long_name + ".krl"), kProgram);
  struct Case {
    std::string keys;
    std::string stored;  // empty: refused, and the editor went on to Alt-X
  };
  const Case cases[] = {
      {Ext(kF6), "PROG.KRL"},
      {Ext(kF5) + Typed("n*") + kEnter + Ext(kDown) + kEnter + Ext(kF6) + kEsc + Ext(kAltX), ""},
  };
  for (const Case& c : cases) {
    testing_support::WriteFile(deep / "KROLTCFG.CFG", RecordBytes(record_));
    testing_support::WriteFile(deep / "keys.ks", "1 0\n" + c.keys);
    testing_support::RunOptions options;
    options.cwd = deep;
    options.env = {{"KROLT_VIRTUAL_TIME", "1"}, {"KROLT_SCREEN_DUMP", (deep / "dump").string()}};
    fs::remove(deep / "dump");
    auto result = testing_support::RunProgram(testing_support::ProgramPath("krl_edit"),
                                              {"", "keys.ks"}, options);
    ASSERT_EQ(result.exit_code, 0) << result.err;
    krolt::ConfigRecord after = RecordOf(testing_support::ReadFile(deep / "KROLTCFG.CFG"));
    if (!c.stored.empty()) {
      EXPECT_EQ(after.action, krolt::Action::kCheck);
      EXPECT_EQ(krolt::Text(after.work_file), c.stored);
    } else {
      // Quitting keeps the work file the record had.
      EXPECT_EQ(after.action, krolt::Action::kQuit);
      EXPECT_EQ(krolt::Text(after.work_file), "PROG.KRL");
      EditorRunResult run;
      run.dump = testing_support::ReadFile(deep / "dump");
      DumpedScreen box = LastErrorBox(run);
      EXPECT_EQ(BoxMessage(box), "Unable to write - wrong file name");
      // The name too long for the box's two rows shows its end, inside the border.
      std::string full = (deep / (long_name + ".krl")).string();
      EXPECT_EQ(At(box, 20, 34, 46), full.substr(full.size() - 80, 45) + "│");
      EXPECT_EQ(At(box, 21, 34, 46), full.substr(full.size() - 35) + std::string(10, ' ') + "│");
    }
  }
}

TEST_F(FilesRunTest, WithoutTheRecordTheRunEndsWithTheIoError) {
  fs::remove(Path("KROLTCFG.CFG"));
  EditorRunResult run = Run(Ext(kAltX));
  EXPECT_EQ(run.exit_code, 2);
  EXPECT_EQ(run.dump, "");
  EXPECT_FALSE(fs::exists(Path("KROLTCFG.CFG")));
}

}  // namespace
}  // namespace editor::testing
