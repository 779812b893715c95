// The file-name resolver, text and record files, the safe rewrite and free space.
#include "platform/files.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <utility>

#include "platform/testing/test_support.h"

namespace {

namespace fs = std::filesystem;
using testing_support::ReadFile;
using testing_support::WriteFile;

// Runs each test inside its own scratch directory, with drive C mapped to a subfolder.
class FilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directory("drive_c");
    setenv("KROLT_DRIVE_C", (dir_.path() / "drive_c").c_str(), 1);
    // Drive E must be unmapped for the error cases, even when the environment of the test run
    // defines it.
    unsetenv("KROLT_DRIVE_E");
  }
  void TearDown() override { unsetenv("KROLT_DRIVE_C"); }
  testing_support::ScratchWorkDir dir_;
};

TEST_F(FilesTest, ComponentsMatchWithoutRegardToCase) {
  fs::create_directory("SUB");
  WriteFile("SUB/file.TXT", "x");
  WriteFile("SUB/abc", "lower");
  // The two names differ only in case, so the tests need a case-sensitive file system.
  WriteFile("SUB/ABC", "upper");
  struct Case {
    const char* name;
    const char* path;
  };
  // For sub/Abc neither file matches as written; 'A' (0x41) sorts before 'a' (0x61), so ABC is
  // taken.
  const Case cases[] = {
      {"sub\\File.txt", "SUB/file.TXT"},  // backslash, both components by case
      {"SUB/abc", "SUB/abc"},             // taken as written when it exists
      {"sub/Abc", "SUB/ABC"},             // several matches: first in byte order
      {"sub/new.txt", "SUB/new.txt"},     // a missing last component stays as written
      {"./sub//FILE.txt", "./SUB/file.TXT"},
  };
  for (const Case& c : cases) {
    platform::ResolvedName r = platform::ResolveName(c.name);
    EXPECT_EQ(r.path, c.path) << c.name;
    EXPECT_EQ(r.dos_error, 0) << c.name;
    EXPECT_FALSE(r.null_device) << c.name;
  }
  // Only the last component may be missing without this flag; here the directory before it is
  // missing.
  EXPECT_TRUE(platform::ResolveName("nodir/x").parent_missing);
}

TEST_F(FilesTest, DrivesMapThroughTheEnvironment) {
  WriteFile("drive_c/X.TXT", "on c");
  std::string drive = (dir_.path() / "drive_c").string();
  EXPECT_EQ(platform::ResolveName("c:\\x.txt").path, drive + "/X.TXT");
  EXPECT_EQ(platform::ResolveName("C:x.txt").path, drive + "/X.TXT");
  EXPECT_TRUE(platform::FileExists("C:\\X.TXT"));
  platform::ResolvedName unmapped = platform::ResolveName("E:\\x.txt");
  // 3 is the DOS code for a path not found; opening a file on the unmapped drive gives the same
  // code.
  EXPECT_EQ(unmapped.dos_error, 3);
  EXPECT_FALSE(platform::FileExists("e:\\x.txt"));
  platform::TextInput in;
  EXPECT_EQ(platform::TextOpen(in, "E:\\x.txt"), 3);
  EXPECT_EQ(platform::DriveFreeBytes('e'), 0u);
  EXPECT_GT(platform::DriveFreeBytes('c'), 0u);
  EXPECT_EQ(platform::DriveFreeBytes('Z'), 0u);
  // The free space is set under a lower-case letter and read under an upper-case one. Passing
  // nullopt later takes the set value away again, which would otherwise stay for other tests in
  // the process.
  platform::SetDriveFreeBytesForTesting('c', 70000);
  EXPECT_EQ(platform::DriveFreeBytes('C'), 70000u);
  platform::SetDriveFreeBytesForTesting('c', std::nullopt);
  EXPECT_NE(platform::DriveFreeBytes('C'), 70000u);
}

TEST_F(FilesTest, NulIsTheNullDeviceInAnyCase) {
  // No directory sub exists here, yet sub\nul.txt is the device: the last component decides,
  // whatever the directory before it.
  for (const char* name : {"NUL", "nul", "Nul.lst", "sub\\nul.txt", "c:\\NUL"}) {
    platform::ResolvedName r = platform::ResolveName(name);
    EXPECT_TRUE(r.null_device) << name;
    EXPECT_EQ(r.path, "/dev/null") << name;
  }
  EXPECT_FALSE(platform::ResolveName("NULL").null_device);
  platform::TextOutput out;
  ASSERT_EQ(platform::TextCreate(out, "nul.lst"), 0);
  platform::TextWrite(out, "gone\n");
  EXPECT_EQ(platform::TextClose(out), 0);
  // The create, write and close above all succeed, but no file of that name may appear in the
  // directory.
  EXPECT_FALSE(fs::exists("nul.lst"));
}

TEST_F(FilesTest, ExistsMeansARegularFile) {
  fs::create_directory("DIR.KRL");
  WriteFile("a.krl", "");
  EXPECT_FALSE(platform::FileExists("dir.krl"));
  EXPECT_TRUE(platform::FileExists("A.KRL"));
  EXPECT_FALSE(platform::FileExists("b.krl"));
  platform::TextInput in;
  // The three DOS codes tell the cases apart: 5 for a name that is there but is a directory, 2 for
  // a missing file, 3 for a missing directory on the way to it.
  EXPECT_EQ(platform::TextOpen(in, "dir.krl"), 5);
  EXPECT_EQ(platform::TextOpen(in, "b.krl"), 2);
  EXPECT_EQ(platform::TextOpen(in, "nodir\\b.krl"), 3);
}

TEST_F(FilesTest, CreatingReusesTheNameOfAnotherCase) {
  WriteFile("OUT.LST", "old");
  platform::TextOutput out;
  // Creating looks the name up first, so OUT.LST is emptied and written again and keeps its
  // spelling; no second file out.lst appears beside it.
  ASSERT_EQ(platform::TextCreate(out, "out.lst"), 0);
  platform::TextWrite(out, "new\n");
  ASSERT_EQ(platform::TextClose(out), 0);
  EXPECT_EQ(ReadFile("OUT.LST"), "new\n");
  EXPECT_FALSE(fs::exists("out.lst"));
  // The old name is found without regard to case, and the erase that follows finds the new one the
  // same way. The second erase gets 2, as the file is gone.
  EXPECT_EQ(platform::RenameFile("out.lst", "Renamed.LST"), 0);
  EXPECT_EQ(platform::EraseFile("RENAMED.lst"), 0);
  EXPECT_EQ(platform::EraseFile("RENAMED.lst"), 2);
  EXPECT_FALSE(fs::exists("Renamed.LST"));
}

TEST_F(FilesTest, TextLinesEndWithLfOrCrLfAndCtrlZEndsTheFile) {
  struct Case {
    std::string bytes;
    std::vector<std::string> lines;
  };
  // A line end closes a line rather than separating two, so "a\n\n" is two lines and not three. A
  // last line without an end still counts, as does text before Ctrl-Z: "p\x1A" gives p. A CR with
  // no LF after it stays in the line, and high bytes come through unconverted.
  const Case cases[] = {
      {"a\r\nb\nc", {"a", "b", "c"}},
      {"x\n\x1Ay\n", {"x"}},
      {"p\x1A", {"p"}},
      {"", {}},
      {"a\n\n", {"a", ""}},
      {"cr\ronly\n", {"cr\ronly"}},
      {"\x82\xC9\n", {"\x82\xC9"}},
  };
  for (const Case& c : cases) {
    WriteFile("t.txt", c.bytes);
    platform::TextInput in;
    ASSERT_EQ(platform::TextOpen(in, "T.TXT"), 0);
    std::vector<std::string> lines;
    std::string line;
    while (platform::TextReadLine(in, line)) lines.push_back(line);
    platform::TextCloseInput(in);
    EXPECT_EQ(lines, c.lines) << c.bytes;
  }
}

TEST_F(FilesTest, LongTextFilesReadAcrossBuffers) {
  std::string bytes;
  // The numbers take 88,890 digits and the line ends 40,000 bytes, 128,890 in all. Line lengths
  // vary from 3 to 7 bytes, so buffer edges can fall at different places in a line.
  for (int i = 0; i < 20000; ++i) bytes += std::to_string(i) + "\r\n";
  WriteFile("long.txt", bytes);
  platform::TextInput in;
  ASSERT_EQ(platform::TextOpen(in, "long.txt"), 0);
  std::string line;
  int count = 0;
  while (platform::TextReadLine(in, line)) {
    // Each line holds its own index, so a lost, split or doubled line shows at once, and the
    // assertion stops the loop there.
    ASSERT_EQ(line, std::to_string(count));
    ++count;
  }
  EXPECT_EQ(count, 20000);
  platform::TextCloseInput(in);
}

TEST_F(FilesTest, AFailedTextWriteIsReportedAtClosing) {
  platform::TextOutput out;
  // /dev/full can be opened, but writes to it fail for lack of space. The failure is kept until
  // closing, which gives 101; closing again gives 103 because the file is no longer open.
  ASSERT_EQ(platform::TextCreate(out, "/dev/full"), 0);
  platform::TextWrite(out, "line\n");
  EXPECT_EQ(platform::TextClose(out), 101);
  EXPECT_EQ(platform::TextClose(out), 103);
}

TEST_F(FilesTest, RecordsAreReadAndWrittenWhole) {
  platform::RecordFile f;
  ASSERT_EQ(platform::RecordCreate(f, "REC.TMP", 16), 0);
  char a[16], b[16], back[16];
  for (int i = 0; i < 16; ++i) {
    a[i] = static_cast<char>(i);
    b[i] = static_cast<char>(100 + i);
  }
  EXPECT_TRUE(platform::RecordWrite(f, 0, a));
  // Record 1 is skipped, which leaves a gap of 16 bytes. The file is then 3 * 16 = 48 bytes long,
  // and record 3 would start right at its end, so reading it fails.
  EXPECT_TRUE(platform::RecordWrite(f, 2, b));
  ASSERT_TRUE(platform::RecordRead(f, 2, back));
  EXPECT_EQ(std::string(back, 16), std::string(b, 16));
  ASSERT_TRUE(platform::RecordRead(f, 0, back));
  EXPECT_EQ(std::string(back, 16), std::string(a, 16));
  EXPECT_FALSE(platform::RecordRead(f, 3, back));
  platform::RecordClose(f);
  EXPECT_EQ(fs::file_size("REC.TMP"), 48u);
  // At 40 bytes record 2, which starts at 32, has only 8 of its 16 bytes left; a part of a record
  // must count as a failed read.
  truncate("REC.TMP", 40);
  ASSERT_EQ(platform::RecordOpen(f, "rec.tmp", 16), 0);
  EXPECT_FALSE(platform::RecordRead(f, 2, back));
  EXPECT_FALSE(platform::RecordWrite(f, 0, a));  // opened for reading only
  platform::RecordClose(f);
}

TEST_F(FilesTest, RecordFilesDoNotFollowSymbolicLinks) {
  WriteFile("victim", "keep");
  fs::create_symlink("victim", "LINK.TMP");
  platform::RecordFile f;
  // Following the link would empty victim, so the create has to fail and leave its contents alone.
  EXPECT_NE(platform::RecordCreate(f, "LINK.TMP", 16), 0);
  EXPECT_EQ(ReadFile("victim"), "keep");
}

// A file written over keeps the bytes not yet written until its length is set; a missing
// file is made; the null device holds nothing and keeps no length; a symbolic link is not
// followed.
TEST_F(FilesTest, ARecordFileWrittenOverKeepsItsBytesUntilItsLengthIsSet) {
  WriteFile("OLD.REC", "abcdefghijkl");
  platform::RecordFile f;
  bool held = false;
  ASSERT_EQ(platform::RecordOverwrite(f, "old.rec", 4, held), 0);
  EXPECT_TRUE(held);
  EXPECT_TRUE(platform::RecordWrite(f, 0, "ABCD"));
  // The file is read while f is still open: the record has reached it without waiting for the
  // close, and the two records after it are untouched.
  EXPECT_EQ(ReadFile("OLD.REC"), "ABCDefghijkl");
  // The length is counted in records, so 2 records of 4 bytes cut the 12 bytes to 8.
  EXPECT_TRUE(platform::RecordSetLength(f, 2));
  platform::RecordClose(f);
  EXPECT_EQ(ReadFile("OLD.REC"), "ABCDefgh");

  ASSERT_EQ(platform::RecordOverwrite(f, "NEW.REC", 4, held), 0);
  EXPECT_FALSE(held);
  // Nothing was written, so setting the length extends the empty file to one record of zero bytes.
  EXPECT_TRUE(platform::RecordSetLength(f, 1));
  platform::RecordClose(f);
  EXPECT_EQ(ReadFile("NEW.REC"), std::string(4, '\0'));

  ASSERT_EQ(platform::RecordOverwrite(f, "NUL", 4, held), 0);
  EXPECT_FALSE(held);
  EXPECT_TRUE(platform::RecordWrite(f, 0, "ABCD"));
  EXPECT_TRUE(platform::RecordSetLength(f, 1));
  platform::RecordClose(f);

  WriteFile("victim", "keep");
  fs::create_symlink("victim", "LINK.REC");
  EXPECT_NE(platform::RecordOverwrite(f, "LINK.REC", 4, held), 0);
  EXPECT_EQ(ReadFile("victim"), "keep");
}

// Files made only where nothing of the name exists: the create test of FWRTOK and a new file
// with its contents (the editor's recovery file) never touch an existing file or go through
// a symbolic link.
TEST_F(FilesTest, NewFilesAreMadeOnlyWhereNothingOfTheNameExists) {
  WriteFile("taken", "keep");
  // The link's target does not exist, so a check that follows links would take the name for free,
  // and a create through it would make missing_target.
  fs::create_symlink("missing_target", "dangling");
  EXPECT_TRUE(platform::CanCreateFile("free"));
  // The check must leave nothing behind, even where a file could be made.
  EXPECT_FALSE(fs::exists("free"));
  EXPECT_FALSE(platform::CanCreateFile("taken"));
  EXPECT_FALSE(platform::CanCreateFile("dangling"));
  EXPECT_EQ(platform::CreateNewFile("new", "text\n"), 0);
  EXPECT_EQ(ReadFile("new"), "text\n");
  EXPECT_EQ(platform::CreateNewFile("taken", "other"), platform::kDosFileExists);
  EXPECT_EQ(platform::CreateNewFile("dangling", "other"), platform::kDosFileExists);
  EXPECT_EQ(ReadFile("taken"), "keep");
  EXPECT_FALSE(fs::exists("missing_target"));
}

TEST_F(FilesTest, RewriteReplacesTheFileAndKeepsItsPermissions) {
  WriteFile("WORK.KRL", "old text\n");
  // A mode unlike the usual default shows that the rewrite carries over the old file's permissions
  // instead of giving it those of a new file.
  chmod("WORK.KRL", 0640);
  EXPECT_EQ(platform::RewriteFile("work.krl", "new text\n"), 0);
  EXPECT_EQ(ReadFile("WORK.KRL"), "new text\n");
  struct stat st;
  ASSERT_EQ(stat("WORK.KRL", &st), 0);
  // The mask drops the file type from st_mode and keeps the permission bits.
  EXPECT_EQ(st.st_mode & 07777, 0640u);
  int entries = 0;
  for ([[maybe_unused]] const auto& e : fs::directory_iterator(".")) ++entries;
  EXPECT_EQ(entries, 2);  // drive_c and WORK.KRL: no temporary file left
  EXPECT_EQ(platform::RewriteFile("fresh.krl", "x"), 0);
  EXPECT_EQ(ReadFile("fresh.krl"), "x");
  EXPECT_EQ(platform::RewriteFile("nodir\\x.krl", "x"), 3);
}

TEST_F(FilesTest, AFailedRewriteLeavesTheOriginal) {
  // Root may write in a directory whatever its mode, so the rewrite would succeed and the test
  // would prove nothing.
  if (geteuid() == 0) GTEST_SKIP() << "permissions do not hold for root";
  fs::create_directory("ro");
  WriteFile("ro/KEEP.KRL", "original\n");
  // The mode is set on the directory: without write permission there, no file can be made, renamed
  // or removed in it.
  chmod("ro", 0555);
  EXPECT_NE(platform::RewriteFile("ro/keep.krl", "replacement\n"), 0);
  EXPECT_EQ(ReadFile("ro/KEEP.KRL"), "original\n");
  // Write permission comes back so that the scratch directory can be emptied afterwards.
  chmod("ro", 0755);
}

TEST_F(FilesTest, StatusAndDirectoryEntriesGiveSizeDateAndKind) {
  fs::create_directory("Sub");
  WriteFile("Sub/A.KRL", "12345");
  fs::create_directory("Sub/inner");
  // The first entry is the access time, the second the modification time: 1000 s and 5 ns make
  // 1000 * 1,000,000,000 + 5 = 1000000000005 ns.
  struct timespec times[2] = {{1000, 5}, {1000, 5}};
  ASSERT_EQ(utimensat(AT_FDCWD, "Sub/A.KRL", times, 0), 0);
  auto status = platform::FileStatus("sub\\a.krl");
  ASSERT_TRUE(status.has_value());
  EXPECT_TRUE(status->regular);
  EXPECT_TRUE(status->writable);
  EXPECT_EQ(status->size, 5u);
  EXPECT_EQ(status->modified_ns, 1000000000005);
  EXPECT_FALSE(platform::FileStatus("sub/missing").has_value());
  // The null device has no status, just like a missing file.
  EXPECT_FALSE(platform::FileStatus("sub/nul").has_value());
  auto entries = platform::DirectoryEntries("SUB");
  // The entries "." and ".." are left out. The assertion must stop the test here on any other
  // count, because the lines below index both entries.
  ASSERT_EQ(entries.size(), 2u);
  // The order of the entries is not relied on, so the file is moved to the front before the
  // checks.
  if (entries[0].name != "A.KRL") std::swap(entries[0], entries[1]);
  EXPECT_EQ(entries[0].name, "A.KRL");
  EXPECT_TRUE(entries[0].regular);
  EXPECT_EQ(entries[1].name, "inner");
  EXPECT_FALSE(entries[1].regular);
  EXPECT_TRUE(platform::DirectoryEntries("nodir").empty());
  // A file in place of a directory gives an empty list, as a missing directory does.
  EXPECT_TRUE(platform::DirectoryEntries("sub/a.krl").empty());
}

TEST_F(FilesTest, AFileWithoutWritePermissionIsNotWritable) {
  if (geteuid() == 0) GTEST_SKIP() << "permissions do not hold for root";
  WriteFile("ro.krl", "x");
  chmod("ro.krl", 0444);
  EXPECT_FALSE(platform::FileStatus("ro.krl")->writable);
}

TEST_F(FilesTest, TheCurrentDirectoryIsAnAbsolutePath) {
  EXPECT_EQ(fs::path(platform::CurrentDirectory()), fs::current_path());
}

TEST(Home, IsTheDirectoryOfTheProgram) {
  std::string home = platform::HomeDirectory();
  ASSERT_FALSE(home.empty());
  EXPECT_EQ(home.back(), '/');
  // The test program lies in its own home directory, and the slash at the end lets a file name be
  // appended directly.
  EXPECT_TRUE(fs::exists(home + "platform_tests"));
}

}  // namespace
