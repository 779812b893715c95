// The editor's files in-process: full names, loading and saving, the pick list and its menu,
// the directory list with its pages, and the hand-over's fields.
#include "editor/files_menu.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>

#include "editor/main_loop.h"
#include "editor/tests/editor_test_support.h"
#include "platform/files.h"

namespace editor::testing {
namespace {

using FilesTest = InScratchDirTest;

// The names need no files on disk: each expected value follows from the spelling and the current
// directory alone.
TEST_F(FilesTest, FullNamesAreAbsoluteWithTheDefaultExtension) {
  const std::string here = platform::CurrentDirectory();
  struct Case {
    const char* name;
    std::string full;
  };
  // A missing extension becomes .krl and a longer one is cut to three characters, so a.bcdef gives
  // a.bcd. Only a dot in the last part counts: ./v1.2/name still gets .krl. Backslashes become
  // slashes, empty and dot parts vanish, and a .. at the root stays at the root. A drive letter
  // keeps its case and counts as absolute, so c:x gets a slash and no current directory.
  const Case cases[] = {
      {"test", here + "/test.krl"},
      {"a.bcdef", here + "/a.bcd"},
      {"Prog.Krl", here + "/Prog.Krl"},
      {"sub\\..\\x.lst", here + "/x.lst"},
      {"./v1.2/name", here + "/v1.2/name.krl"},
      {"/p//q/./r.txt", "/p/q/r.txt"},
      {"/../top", "/top.krl"},
      {"C:\\P\\PROG.KRL", "C:/P/PROG.KRL"},
      {"c:x", "c:/x.krl"},
  };
  for (const Case& c : cases) EXPECT_EQ(FullName(c.name), c.full) << c.name;
  EXPECT_TRUE(HasKrlExtension("/p/PROG.KRL"));
  EXPECT_TRUE(HasKrlExtension("/p/prog.Krl"));
  EXPECT_FALSE(HasKrlExtension("/p/prog.krlx"));
  // The extension needs its dot: a bare krl is a name without one.
  EXPECT_FALSE(HasKrlExtension("krl"));
}

// Dropping link/.. as text would give other/x.krl, but the system follows the link to real/sub
// first and then goes up, which ends in real. Without a .. after it, the link stays in the name as
// written.
TEST_F(FilesTest, AFullNameAfterALinkNamesTheFileTheSystemOpens) {
  std::filesystem::create_directories("real/sub");
  std::filesystem::create_directories("other");
  // A relative link target counts from the directory that holds the link, here other, hence the
  // leading ../.
  std::filesystem::create_directory_symlink("../real/sub", "other/link");
  const std::string real = std::filesystem::canonical("real").string();
  EXPECT_EQ(FullName("other/link/../x.krl"), real + "/x.krl");
  EXPECT_EQ(FullName("other/link/./y"), platform::CurrentDirectory() + "/other/link/y.krl");
}

TEST_F(FilesTest, LoadingAFileReplacesTheTextAndSavingWritesItBack) {
  // Both CR LF and a bare LF end a line, and the byte 0x1A ends the text, so what follows it must
  // not be loaded. The literal is split there because the a and f of "after" would otherwise be
  // read as further hex digits of the escape.
  testing_support::WriteFile(scratch_ / "A.KRL",
                             "one\r\ntwo\n\x1a"
                             "after the end");
  testing_support::WriteFile(scratch_ / "EMPTY.KRL", "");
  Session session;
  session.current_name = "old";
  ASSERT_TRUE(LoadFile(session, "a.krl"));
  EXPECT_EQ(session.current_name, FullName("a.krl"));
  EXPECT_EQ(TextLines(session.text), (std::vector<std::string>{"one", "two"}));
  EXPECT_FALSE(session.text.modified);
  ASSERT_TRUE(LoadFile(session, "EMPTY.KRL"));
  // An empty file loads as one line holding a single blank, not as no lines; the save below
  // therefore writes a blank and a newline.
  EXPECT_EQ(TextLines(session.text), std::vector<std::string>{" "});
  EXPECT_EQ(session.current_name, FullName("EMPTY.KRL"));
  // Set by hand, since loading leaves the flag clear and the save could not be seen to reset it.
  session.text.modified = true;
  ASSERT_TRUE(SaveFile(session, "copy"));
  EXPECT_FALSE(session.text.modified);
  EXPECT_EQ(testing_support::ReadFile(scratch_ / "copy.krl"), " \n");
  // Loads and saves both append to the list, oldest first after the fixed load entry. The earlier
  // current name "old" was neither loaded nor saved, so it is absent.
  EXPECT_EQ(session.picks, (std::vector<std::string>{kLoadPick, FullName("a.krl"),
                                                     FullName("EMPTY.KRL"), FullName("copy")}));
}

TEST_F(FilesTest, SavingShowsTheWriteControlLineEveryThousandLines) {
  Session session;
  std::vector<std::string> lines;
  // 2500 lines pass a full thousand twice, at 1000 and 2000, so exactly two control lines are
  // expected and row 3 stays blank.
  for (int i = 1; i <= 2500; ++i) lines.push_back("line " + std::to_string(i));
  LoadLines(session.text, lines);
  SetWindow(1, 1, kScreenColumns, kScreenRows);
  ASSERT_TRUE(SaveFile(session, "LONG.KRL"));
  const std::string control = "Write operation control : Press Ctrl/Break if writes too much";
  EXPECT_EQ(ScreenText(1, 1, static_cast<int>(control.size())), control);
  EXPECT_EQ(ScreenText(2, 1, static_cast<int>(control.size())), control);
  EXPECT_EQ(ScreenText(3), std::string(80, ' '));
  std::string expected;
  for (const std::string& line : lines) expected += line + "\n";
  EXPECT_EQ(testing_support::ReadFile(scratch_ / "LONG.KRL"), expected);
}

TEST_F(FilesTest, ThePickListDropsTheOldestAndKeepsAKnownNameInItsPlace) {
  Session session;
  // The load entry at index 0 plus 15 names fill the list to its 16 entries; one more name pushes
  // out F1, the oldest, and never the load entry.
  for (int i = 1; i <= 15; ++i) AddPick(session, FullName("F" + std::to_string(i)));
  ASSERT_EQ(session.picks.size(), 16u);
  AddPick(session, "f3.krl");  // names keep their case: another name than F3.krl
  EXPECT_EQ(session.picks.size(), 16u);
  EXPECT_EQ(session.picks[1], FullName("F2"));
  AddPick(session, FullName("F7"));
  // After F1 is gone, F7 stands at index 6 and F8 at 7. Had the repeated F7 moved to the end,
  // index 7 would hold F9.
  EXPECT_EQ(session.picks[7], FullName("F8"));
  AddPick(session, std::string(300, 'x'));  // longer than an entry holds: not kept
  EXPECT_EQ(session.picks.back(), "f3.krl");
}

// Unlike the names in the test before, these lead to an existing file, so the second spelling is
// recognised as the same file. The first spelling stays, and the size of 2 is the load entry plus
// this one.
TEST_F(FilesTest, TwoSpellingsOfAFileOnDiskAreOnePickListEntry) {
  testing_support::WriteFile(scratch_ / "PROG.KRL", "#M ##\n");
  Session session;
  AddPick(session, FullName("PROG.KRL"));
  AddPick(session, FullName("PROG.krl"));
  ASSERT_EQ(session.picks.size(), 2u);
  EXPECT_EQ(session.picks[1], FullName("PROG.KRL"));
}

TEST_F(FilesTest, ThePickMenuShowsTheNewestFirstAndHighlightsTheOneBefore) {
  Session session;
  for (const char* name : {"A", "B", "C"}) AddPick(session, FullName(name));
  // Keys are queued before each call because the menu reads them while it runs. Enter alone takes
  // the initial highlight, which is on row 7: B, the entry before the newest.
  Key(kKeyEnter);
  EXPECT_EQ(PickMenu(session), FullName("B"));
  EXPECT_EQ(ScreenText(6, 6, 5 + static_cast<int>(FullName("C").size())), FullName("C"));
  EXPECT_EQ(AttributeAt(6, 7), 0x1F);
  EXPECT_EQ(ScreenText(9, 6, 19), " --- load --- ");
  // From B the first Up reaches C on row 6 and the second wraps round to the load entry at the
  // bottom. Choosing that asks for a name, which comes back as typed, not as a full name.
  Extended(kScanUp);
  Extended(kScanUp);
  Key(kKeyEnter);
  Type("typed.krl\r");
  EXPECT_EQ(PickMenu(session), "typed.krl");
  Key(kKeyEsc);
  EXPECT_EQ(PickMenu(session), "");
}

TEST_F(FilesTest, TheDirectoryListShowsPagesOf17WritableFiles) {
  // The list shows local times, so the zone is fixed for the expected 9:05 to hold on every
  // machine.
  setenv("TZ", "UTC", 1);
  tzset();
  for (int i = 1; i <= 20; ++i) {
    // The leading zero makes the order by name the same as the order by number, and each file's
    // size equals its number, so a row shows which file it belongs to.
    std::string name = "F" + std::string(i < 10 ? "0" : "") + std::to_string(i) + ".KRL";
    testing_support::WriteFile(scratch_ / name, std::string(static_cast<size_t>(i), 'x'));
    struct timespec times[2] = {{946684800 + 9 * 3600 + 5 * 60, 0},
                                {946684800 + 9 * 3600 + 5 * 60, 0}};
    ASSERT_EQ(utimensat(AT_FDCWD, (scratch_ / name).c_str(), times, 0), 0);
  }
  testing_support::WriteFile(scratch_ / "OTHER.TXT", "");
  std::filesystem::create_directory(scratch_ / "DIR.KRL");
  const std::string mask = FullName("f*.krl");
  // The first page: the more item and 17 lines; then the more item shows the other 3.
  Key(kKeyEnter);
  // The highlight starts on the top item of the new page, so three Downs pass F18 and F19 and stop
  // on F20.
  Extended(kScanDown);
  Extended(kScanDown);
  Extended(kScanDown);
  Key(kKeyEnter);
  std::string chosen = DirList(mask);
  EXPECT_EQ(chosen, platform::CurrentDirectory() + "/F20.KRL");
  // The pages are read from the dumps because the second page has replaced the first on the screen
  // by the time the call returns.
  DumpedScreen first = ScreenOfDump(platform::test_console::ScreenDumps(), 1);
  ASSERT_EQ(first.rows.size(), 25u);
  EXPECT_EQ(At(first, 3, 21, 13 + mask.size()), "--  more  -- " + mask);
  // The year is shown as years since 1900, so 2000 appears as 100.
  EXPECT_EQ(At(first, 4, 21, 37), "F01.KRL             1  1-01-100  9:05");
  EXPECT_EQ(At(first, 20, 21, 37), "F17.KRL            17  1-01-100  9:05");
  DumpedScreen second = ScreenOfDump(platform::test_console::ScreenDumps(), 2);
  EXPECT_EQ(At(second, 4, 21, 37), "F18.KRL            18  1-01-100  9:05");
  EXPECT_EQ(At(second, 6, 21, 37), "F20.KRL            20  1-01-100  9:05");
  // Row 7 held a file on the first page; it must be blanked when the shorter page is drawn.
  EXPECT_EQ(At(second, 7, 21, 37), std::string(37, ' '));
  // The box keeps its 18 rows.
  EXPECT_EQ(At(second, 21, 20, 1), "└");
  Key(kKeyEsc);
  EXPECT_EQ(DirList(mask), "");
  // No key is queued for this call: a mask without matches gives an empty name without a choice
  // being made.
  EXPECT_EQ(DirList(FullName("*.none")), "");
  unsetenv("TZ");
  tzset();
}

TEST_F(FilesTest, AMaskMatchesWithoutRegardToCaseAndStarDotStarMatchesEveryFile) {
  for (const char* name : {"Makefile", "notes.txt", "PROG.KRL", "prog2.krl"})
    testing_support::WriteFile(scratch_ / name, "");
  struct Case {
    const char* mask;
    std::vector<std::string> names;  // in the list's order
  };
  // The order is by character code, capitals before small letters, so PROG.KRL precedes notes.txt.
  // Star-dot-star also takes Makefile, which has no dot, while P* gets the default extension from
  // FullName and so lists only .krl files. The question mark needs a character, which leaves out
  // PROG.KRL.
  const Case cases[] = {
      {"*.*", {"Makefile", "PROG.KRL", "notes.txt", "prog2.krl"}},
      {"prog?.*", {"prog2.krl"}},
      {"P*", {"PROG.KRL", "prog2.krl"}},
      {"*.TXT", {"notes.txt"}},
  };
  for (const Case& c : cases) {
    for (size_t i = 0; i < c.names.size(); ++i) {
      // Entry i needs i + 1 Downs, because the highlight starts on the item above the first file.
      for (size_t down = 0; down <= i; ++down) Extended(kScanDown);
      Key(kKeyEnter);
      EXPECT_EQ(DirList(FullName(c.mask)), platform::CurrentDirectory() + "/" + c.names[i])
          << c.mask << " " << i;
    }
  }
}

TEST_F(FilesTest, TheHandOverFieldsOfEachAction) {
  Session session;
  session.record = LauncherRecord("X", "/k/");
  krolt::SetText(session.record.print_parameters, "OBJ.KOD 3");
  session.current_name = platform::CurrentDirectory() + "/PROG.KRL";
  const std::string stem = platform::CurrentDirectory() + "/PROG";
  struct Case {
    krolt::Action action;
    std::string command;
    std::string work_file;
  };
  // The work file follows the current name, not the X in the record. Cross-reference and lint pass
  // the name without its extension and hand over the .CRF or .LNT file instead; the two
  // file-printing actions hand over KRL_SHOW.LST. The record's print parameters end each krl_pnt
  // command.
  const Case cases[] = {
      {krolt::Action::kCheck, "/k/krl_che", stem + ".KRL"},
      {krolt::Action::kCompileBatch, "/k/krl_che", stem + ".KRL"},
      {krolt::Action::kRun, "/k/krl_int", stem + ".KRL"},
      {krolt::Action::kQuit, std::string(krolt::kQuitCommand), stem + ".KRL"},
      {krolt::Action::kOsShell, "", stem + ".KRL"},
      {krolt::Action::kCrossReference, "/k/krl_crf n " + stem, stem + ".CRF"},
      {krolt::Action::kLint, "/k/krl_lint n " + stem, stem + ".LNT"},
      {krolt::Action::kPrintScreen, "/k/krl_pnt s s p OBJ.KOD 3", stem + ".KRL"},
      {krolt::Action::kPrintFile, "/k/krl_pnt KRL_SHOW.LST KRL_SHOW.LST p OBJ.KOD 3",
       "KRL_SHOW.LST"},
      {krolt::Action::kGraphScreen, "/k/krl_pnt n s g OBJ.KOD 3", stem + ".KRL"},
      {krolt::Action::kGraphFile, "/k/krl_pnt KRL_SHOW.LST s v OBJ.KOD 3", "KRL_SHOW.LST"},
  };
  for (const Case& c : cases) {
    session.action = c.action;
    std::optional<HandOverFields> fields = HandOverFor(session);
    // This must be an ASSERT, since the lines below dereference the optional.
    ASSERT_TRUE(fields.has_value()) << static_cast<char>(c.action);
    EXPECT_EQ(fields->command, c.command) << static_cast<char>(c.action);
    EXPECT_EQ(fields->work_file, c.work_file) << static_cast<char>(c.action);
  }
  // A command too long for its field is refused (error box a).
  krolt::SetText(session.record.home, std::string(250, 'h'));
  session.action = krolt::Action::kCheck;
  // Queued before the call so that the error box finds a key to close it; its text is then read
  // from the dump.
  Key(kKeyEsc);
  EXPECT_FALSE(HandOverFor(session).has_value());
  DumpedScreen box = ScreenOfDump(platform::test_console::ScreenDumps(), 1);
  EXPECT_EQ(At(box, 19, 36, 33), "Unable to write - wrong file name");
}

}  // namespace
}  // namespace editor::testing
