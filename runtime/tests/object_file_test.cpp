// Object files byte for byte: the layout of SAVE (breadth-first order, position codes, atom
// numbering, record filling), LOAD with its placement and checks, SAVE/LOAD/SAVE round trips
// and the graph copy COMPAC with few page frames.
#include "runtime/object_file.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/heap.h"
#include "platform/testing/test_support.h"
#include "runtime/aspace.h"
#include "runtime/compare.h"
#include "runtime/errors.h"
#include "runtime/lists_trees.h"
#include "runtime/sspace.h"
#include "runtime/tests/damaged_object_files.h"
#include "runtime/tests/test_helpers.h"
#include "runtime/tool_kit.h"

namespace {

namespace fs = std::filesystem;
using namespace krolt;
using testing_support::ReadFile;
using testing_support::WriteFile;

std::vector<std::string> g_print_lines;
void CaptureLine(std::string_view line) {
  g_print_lines.emplace_back(line);
}

class ObjectFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    old_cwd_ = fs::current_path();
    fs::current_path(dir_.path());
    g_print_lines.clear();
    SetPrintFile(CaptureLine);
  }
  void TearDown() override {
    SetPrintFile(nullptr);
    ACLOSE();
    SCLOSE();
    platform::SetHeapBudget(platform::kDefaultHeapBudget);
    fs::current_path(old_cwd_);
  }
  // Opens the object memory with room for frames page frames besides atom space.
  static void Open(std::size_t frames = 0) {
    if (frames > 0) platform::SetHeapBudget(frames * kFrameHeapBytes + kABufferBytes);
    SINIT('@');
    AINIT();
  }

  testing_support::ScratchDir dir_;
  fs::path old_cwd_;
};

A Atom(std::string_view text, int type = IDATOM) {
  return NewAtom(text, type);
}

A NumberList(int count, int first = 1) {
  A list = 0;
  for (int i = 0; i < count; ++i) LCONC(list, NewNumber(first + i));
  return list;
}

// The bytes of little-endian units.
std::string Units(const std::vector<std::uint32_t>& units) {
  std::string bytes(units.size() * 4, '\0');
  std::memcpy(bytes.data(), units.data(), bytes.size());
  return bytes;
}

// A record of 512 bytes: bytes followed by zero filler.
std::string Record(const std::string& bytes) {
  std::string record = bytes;
  record.resize(512, '\0');
  return record;
}

std::string AtomPart(const std::vector<std::string>& texts) {
  std::string bytes = Units({static_cast<std::uint32_t>(texts.size())});
  for (const auto& t : texts) bytes += static_cast<char>(t.size()) + t;
  return bytes;
}

std::string Saved(A root, const char* name = "OUT.KOD") {
  SAVFIL(name, root);
  return ReadFile(name);
}

std::string RawUnits(A s, std::uint32_t units) {
  std::string bytes(units * 4, '\0');
  std::memcpy(bytes.data(), PointRead(s), bytes.size());
  return bytes;
}

TEST_F(ObjectFileTest, ASingleNumberFillsTwoRecords) {
  Open();
  EXPECT_EQ(Saved(NewNumber(-5)), Record(Units({1, 8, 0xFFFFFFFB})) + Record(AtomPart({})));
}

TEST_F(ObjectFileTest, TheListOfAnAtomAndANumberIsLaidOutAsDocumented) {
  Open();
  A list = ListOf({Atom("abcdef"), NewNumber(7)});
  std::string objects = Units({3, 0x02000001, 2, 0, 0x00000AFF, 0x00000CFF, 0, 0, 0, 0x000000FF, 0,
                               0x00000006, 0x000000FE, 0x00000008, 7});
  EXPECT_EQ(Saved(list), Record(objects) + Record(AtomPart({"abcdef"})));
}

TEST_F(ObjectFileTest, ASharedAtomIsStoredOnceAndShortAtomsTravelInTheirValue) {
  Open();
  A shared = Atom("longer text", ATOM);
  A list = ListOf({shared, shared, Atom("ab"), shared});
  std::string objects = Units({3, 0x04000001, 4, 0, 0x00000AFF, 0x00000AFF, 0x00000CFF, 0x00000AFF,
                               0, 0x000000FF, 0, 0x00000005, 0x000000FE, 0x00000006, 0x00006261});
  EXPECT_EQ(Saved(list), Record(objects) + Record(AtomPart({"longer text"})));
}

// A list of three blocks: the head's LASTFRAGMENT comes before its NEXT, so the last block
// is stored before the first fragment.
TEST_F(ObjectFileTest, TheLastFragmentOfALongListIsStoredBeforeTheFirst) {
  Open();
  A list = NumberList(14);
  std::vector<std::uint32_t> units = {17, 0x05000001, 14, 0};
  for (std::uint32_t p : {10u, 12u, 14u, 16u, 18u}) units.push_back(p << 8 | 0xFF);
  units.push_back(20u << 8 | 0xFF);  // LASTFRAGMENT: the second fragment
  units.push_back(30u << 8 | 0xFF);  // NEXT: the first fragment
  for (std::uint32_t n = 1; n <= 5; ++n) units.insert(units.end(), {8, n});
  units.insert(units.end(), {0x00010002, 40u << 8 | 0xFF, 0, 0, 0, 0, 0, 0, 0, 0});
  units.push_back(0x00080002);
  for (std::uint32_t p = 42; p <= 56; p += 2) units.push_back(p << 8 | 0xFF);
  units.push_back(20u << 8 | 0xFF);
  units.insert(units.end(), {8, 14});
  for (std::uint32_t n = 6; n <= 13; ++n) units.insert(units.end(), {8, n});
  EXPECT_EQ(Saved(list), Record(Units(units)) + Record(AtomPart({})));
}

TEST_F(ObjectFileTest, AnAtomPartLongerThanARecordRunsIntoTheNext) {
  Open();
  std::vector<std::string> texts = {std::string(200, 'a'), std::string(200, 'b'),
                                    std::string(200, 'c')};
  A list = ListOf({Atom(texts[0]), Atom(texts[1]), Atom(texts[2])});
  std::string file = Saved(list);
  ASSERT_EQ(file.size(), 3u * 512);
  std::string atoms = AtomPart(texts);
  EXPECT_EQ(file.substr(512), atoms + std::string(1024 - atoms.size(), '\0'));

  A loaded = 0;
  LOAFIL("OUT.KOD", loaded);
  EXPECT_TRUE(EQOP(0, loaded, list));
}

// Descriptors of type 0 (one unit each, made by nothing but this test) are the only way to
// an object part of 128 units: its record is then repeated before the atom part. LOAD
// refuses such objects.
TEST_F(ObjectFileTest, AnObjectPartOfWholeRecordsRepeatsItsLastRecord) {
  Open();
  A list = 0;
  for (int i = 0; i < 49; ++i) {
    A s;
    MPD m;
    GETS1(s, m);  // DTYPE 0
    LCONC(list, s);
  }
  for (int i = 0; i < 4; ++i) LCONC(list, NewNumber(i));
  std::string file = Saved(list);
  ASSERT_EQ(file.size(), 3u * 512);
  EXPECT_EQ(file.substr(512, 512), file.substr(0, 512));
  EXPECT_EQ(file.substr(1024), Record(AtomPart({})));
  EXPECT_FATAL_STOP(
      {
        A loaded = 0;
        LOAFIL("OUT.KOD", loaded);
      },
      "1009 - Disk error during LOAD \\(OUT.KOD \\)");
}

TEST_F(ObjectFileTest, SavingLeavesTheGraphAsItWas) {
  Open();
  A tree = 0;
  A atom = Atom("selfish");
  ADDARC(tree, PutAtom("name"), atom);
  ADDARC(tree, PutAtom("self"), tree);
  std::string before = RawUnits(tree, 10) + RawUnits(atom, 2);
  A point = g_sspace.allocation;
  std::string first = Saved(tree);
  EXPECT_EQ(RawUnits(tree, 10) + RawUnits(atom, 2), before);
  EXPECT_EQ(g_sspace.allocation, point);
  EXPECT_EQ(Saved(tree, "AGAIN.KOD"), first);
}

TEST_F(ObjectFileTest, ACyclicGraphSavesLoadsAndSavesIdentically) {
  Open();
  A tree = 0;
  A list = ListOf({Atom("a cycle of objects"), NewNumber(3)});
  ADDARC(tree, PutAtom("items"), list);
  LCONC(list, tree);
  ADDARC(tree, PutAtom("self"), tree);
  std::string first = Saved(tree);

  A loaded = 0;
  LOAFIL("OUT.KOD", loaded);
  A self = 0, items = 0;
  PTR cursor;
  for (FIRST(loaded, cursor); cursor.NEL != 0; NEXT(cursor)) {
    if (cursor.ARC == PutAtom("self")) self = cursor.CEL;
    if (cursor.ARC == PutAtom("items")) items = cursor.CEL;
  }
  EXPECT_EQ(self, loaded);
  FIRST(items, cursor);
  NEXT(cursor);
  NEXT(cursor);
  EXPECT_EQ(cursor.CEL, loaded);
  EXPECT_EQ(Saved(loaded, "AGAIN.KOD"), first);
}

TEST_F(ObjectFileTest, TheFinalSaveWritesTheSameFileAndLeavesTheObjectsMarked) {
  Open();
  A list = ListOf({Atom("abcdef"), NewNumber(7)});
  std::string normal = Saved(list);
  SAVFL2("FINAL.KOD", list);
  EXPECT_EQ(ReadFile("FINAL.KOD"), normal);
  const std::uint8_t* head = PointRead(list);
  EXPECT_EQ(head[1] & kCopyMark, kCopyMark);
}

// The final save writes the pages of its copy at once; a copy of many pages, with list blocks,
// numbers and atoms spread over them, gives the bytes the save that walks it object by object
// gives.
TEST_F(ObjectFileTest, AFinalSaveOfManyPagesWritesWhatASaveWrites) {
  Open();
  A list = 0;
  for (int i = 0; i < 12000; ++i) {
    LCONC(list, i % 3 == 0 ? Atom("atom_" + std::to_string(i % 50)) : NewNumber(i));
  }
  std::string normal = Saved(list);
  ASSERT_GT(normal.size(), 4 * kPageBytes);
  SAVFL2("FINAL.KOD", list);
  EXPECT_EQ(ReadFile("FINAL.KOD"), normal);
}

TEST_F(ObjectFileTest, LoadNearThePageEndStartsOnTheNextPage) {
  Open();
  A list = ListOf({Atom("abcdef"), NewNumber(7)});
  Saved(list);
  g_sspace.allocation = MakeSAddress(3, 8200);
  A loaded = 0;
  LOAFIL("OUT.KOD", loaded);
  EXPECT_EQ(loaded, MakeSAddress(4, 0));
  EXPECT_EQ(g_sspace.allocation, MakeSAddress(4, 14));
  EXPECT_TRUE(EQOP(0, loaded, list));
}

TEST_F(ObjectFileTest, LoadFillsPagesTo8192UnitsAndRelocatesAcrossThem) {
  Open();
  A list = NumberList(3000);
  Saved(list);
  g_sspace.allocation = MakeSAddress(1, 8000);
  A loaded = 0;
  LOAFIL("OUT.KOD", loaded);
  // 376 blocks and 3000 numbers: 9760 units from offset 8000 of page 1.
  std::uint32_t end = 8000 + 9760;
  EXPECT_EQ(g_sspace.allocation, MakeSAddress(1 + end / 8192, end % 8192));
  EXPECT_TRUE(EQOP(0, loaded, list));
}

TEST_F(ObjectFileTest, CompacPacksTheRootsGraphFromPageZeroWithThreeFrames) {
  Open(3);
  A list = 0;
  for (int i = 0; i < 6150; ++i) {
    LCONC(list, NewNumber(i));
    NewNumber(-1);  // garbage between the live objects
  }
  A kept = list;
  A rez = 0;
  COMPAC(kept, rez);
  EXPECT_EQ(rez, MakeSAddress(0, 0));
  // 770 blocks and 6150 numbers: 20000 units, packed 8192 to a page.
  EXPECT_EQ(g_sspace.allocation, MakeSAddress(2, 20000 - 2 * 8192));
  std::int32_t expected = 0;
  PTR cursor;
  bool in_order = true;
  for (FIRST(rez, cursor); cursor.NEL != 0; NEXT(cursor)) {
    std::int32_t value = 0;
    in_order = in_order && ISNUMB(cursor.CEL, value) && value == expected++;
    in_order = in_order && SPage(cursor.CEL) <= 2;
  }
  EXPECT_TRUE(in_order);
  EXPECT_EQ(expected, 6150);
  std::uint32_t reads = 0, writes = 0, pages = 0;
  SSTAT(reads, writes, pages);
  EXPECT_GT(writes, 0u);
}

TEST_F(ObjectFileTest, CompacKeepsAtomsAndAllowsFurtherAllocation) {
  Open();
  A tree = 0;
  ADDARC(tree, PutAtom("key"), Atom("a long value"));
  NewNumber(1);
  A rez = 0;
  COMPAC(tree, rez);
  A more = NewNumber(5);
  EXPECT_EQ(more, MakeSAddress(0, 12));
  A expected = 0;
  ADDARC(expected, PutAtom("key"), Atom("a long value"));
  EXPECT_TRUE(EQOP(0, rez, expected));
}

// LOASAV: the statements with their run-time errors.
TEST_F(ObjectFileTest, LoasavSavesAndLoadsThroughAnAtomName) {
  Open();
  A list = ListOf({Atom("abcdef"), NewNumber(7)});
  LOASAV(list, Atom("GRAPH.KD2"), 1);
  A loaded = 0;
  LOASAV(loaded, Atom("graph.kd2"), 0);
  EXPECT_TRUE(EQOP(0, loaded, list));
  EXPECT_TRUE(g_print_lines.empty());
}

TEST_F(ObjectFileTest, LoasavReportsItsErrorsAndGoesOn) {
  Open();
  A list = NumberList(2);
  LOASAV(list, NewNumber(1), 1);
  LOASAV(list, 0, 0);
  LOASAV(list, Atom("nodir/x.kd2"), 1);
  LOASAV(list, Atom(std::string(81, 'x')), 1);
  A none = 0;
  LOASAV(none, Atom("WHATEVER.KD2"), 1);  // nothing to save: no file, no error
  A loaded = list;
  LOASAV(loaded, Atom("MISSING.KD2"), 0);
  EXPECT_EQ(loaded, 0u);
  EXPECT_FALSE(fs::exists("WHATEVER.KD2"));
  std::vector<std::string> expected = {
      "*** ERROR 11 File specification is not atom",
      "*** ERROR 11 File specification is not atom",
      "*** ERROR 15 Wrong file name in SAVE statement nodir/x.kd2",
      ("*** ERROR 15 Wrong file name in SAVE statement " + std::string(81, 'x')).substr(0, 80),
      "*** ERROR 18 Not exist file in LOAD statement MISSING.KD2",
  };
  EXPECT_EQ(g_print_lines, expected);
}

// Fatal stops of LOAD and SAVE.
struct BadFile {
  const char* what;
  std::string bytes;
  const char* message;
};

std::string TwoRecords(const std::vector<std::uint32_t>& objects, const std::string& atoms) {
  return Record(Units(objects)) + Record(atoms);
}

// Two records of NUMBER objects of a file that announces 200 of them.
std::string NumbersFillingTwoRecords() {
  std::vector<std::uint32_t> units = {200};
  while (units.size() < 256) units.insert(units.end(), {8, 1});
  units.resize(256);
  return Units(units);
}

TEST_F(ObjectFileTest, LoadStopsOnFilesThatDoNotHoldTogether) {
  std::vector<BadFile> cases = {
      {"one record only", Record(Units({1, 8, 7})), "1009 - Disk error during LOAD\\(1\\)"},
      {"no objects", TwoRecords({0}, AtomPart({})), "1009 - Disk error during LOAD \\(BAD.KOD \\)"},
      {"type above 26", TwoRecords({1, 27, 0}, AtomPart({})),
       "1009 - Disk error during LOAD \\(BAD.KOD \\)"},
      {"type 0", TwoRecords({1, 0, 0}, AtomPart({})),
       "1009 - Disk error during LOAD \\(BAD.KOD \\)"},
      {"reference past the objects",
       TwoRecords({2, 0x0101, 1, 0, 0x0CFF, 0, 0, 0, 0, 0xFF, 0, 8, 1}, AtomPart({})),
       "1009 - Disk error during LOAD \\(BAD.KOD \\)"},
      {"reference into an object",
       TwoRecords({2, 0x0101, 1, 0, 0x0BFF, 0, 0, 0, 0, 0xFF, 0, 8, 1}, AtomPart({})),
       "1009 - Disk error during LOAD \\(BAD.KOD \\)"},
      {"atom number past the table", TwoRecords({1, 6, 0x01FE}, AtomPart({"abcdef"})),
       "1009 - Disk error during LOAD \\(BAD.KOD \\)"},
      {"object part cut short", NumbersFillingTwoRecords(), "1009 - Disk error during LOAD\\(2\\)"},
      {"atom part cut short",
       TwoRecords({1, 6, 0xFE},
                  Units({2}) + "\xFF" + std::string(255, 'a') + "\xFF" + std::string(251, 'b')),
       "1009 - Disk error during LOAD 3"},
  };
  for (const BadFile& bad : cases) {
    SCOPED_TRACE(bad.what);
    WriteFile("BAD.KOD", bad.bytes);
    EXPECT_FATAL_STOP(
        {
          Open();
          A loaded = 0;
          LOAFIL("BAD.KOD", loaded);
        },
        bad.message);
  }
}

// Lists and trees whose links or counts no walk could trust are refused before any use.
TEST_F(ObjectFileTest, LoadRefusesListsAndTreesThatDoNotHoldTogether) {
  WriteFile("GOOD.KOD", damaged_files::SixElementList());
  Open();
  A loaded = 0;
  LOAFIL("GOOD.KOD", loaded);
  EXPECT_TRUE(EQOP(0, loaded, NumberList(6)));
  for (const auto& damaged : damaged_files::DamagedFiles()) {
    SCOPED_TRACE(damaged.name);
    WriteFile("BAD.KOD", damaged.bytes);
    EXPECT_FATAL_STOP(LOAFIL("BAD.KOD", loaded), "1009 - Disk error during LOAD \\(BAD.KOD \\)");
  }
}

TEST_F(ObjectFileTest, LoadOfAFileThatCannotBeOpenedNamesIt) {
  EXPECT_FATAL_STOP(
      {
        Open();
        A loaded = 0;
        LOAFIL("NOWHERE.KOD", loaded);
      },
      "1009 - Disk error during LOAD \\(NOWHERE.KOD \\)");
}

// The unit positions at which no object of an object file begins.
std::vector<std::uint32_t> PositionsInsideObjects(const std::string& file) {
  std::vector<std::uint32_t> units(file.size() / 4);
  std::memcpy(units.data(), file.data(), units.size() * 4);
  std::vector<std::uint32_t> inside;
  std::uint32_t position = 0;
  for (std::uint32_t k = 0; k < units[0]; ++k) {
    std::uint32_t size = kTypeTable[units[1 + position] & 0xFF].units;
    for (std::uint32_t j = 1; j < size; ++j) inside.push_back(position + j);
    position += size;
  }
  return inside;
}

// LOAD keeps its memory from one load to the next; what an earlier load of another size left
// there never passes for the start of an object in a later one.
TEST_F(ObjectFileTest, ALoadAfterLoadsOfOtherSizesRefusesAReferenceIntoAnObject) {
  Open();
  Saved(NumberList(8000), "BIG.KOD");
  Saved(NumberList(300, 0x01010101), "SMALL.KOD");
  std::string medium = Saved(NumberList(6000), "MEDIUM.KOD");
  A loaded = 0;
  LOAFIL("BIG.KOD", loaded);
  LOAFIL("SMALL.KOD", loaded);
  std::vector<std::uint32_t> inside = PositionsInsideObjects(medium);
  // The head's first element names a unit inside an object, one of many across the file.
  constexpr std::size_t kFirstElementByte = 4 * (1 + 3);
  for (std::size_t k = 0; k < inside.size(); k += inside.size() / 40) {
    SCOPED_TRACE(inside[k]);
    std::string damaged = medium;
    std::uint32_t code = inside[k] << 8 | kSTag;
    std::memcpy(damaged.data() + kFirstElementByte, &code, 4);
    WriteFile("BAD.KOD", damaged);
    EXPECT_FATAL_STOP(LOAFIL("BAD.KOD", loaded), "1009 - Disk error during LOAD \\(BAD.KOD \\)");
  }
}

TEST_F(ObjectFileTest, LoadPastPage255IsAMemoryOverflow) {
  Open();
  Saved(NumberList(10));
  EXPECT_FATAL_STOP(
      {
        g_sspace.allocation = MakeSAddress(255, 8190);
        A loaded = 0;
        LOAFIL("OUT.KOD", loaded);
      },
      "1007 - Structured object memory overflow");
}

TEST_F(ObjectFileTest, SaveThatCannotCreateItsFileStops) {
  EXPECT_FATAL_STOP(
      {
        Open();
        SAVFIL("nodir/x.kod", NumberList(2));
      },
      "1010 - Disk error during SAVE \\(nodir/x.kod \\)");
  EXPECT_FATAL_STOP(
      {
        Open();
        SAVFL2("nodir/x.kod", NumberList(2));
      },
      "1010 - Disk error during SAVE\n");
}

// A stop while the file is being written leaves no part of it behind: here the atom swap
// file has lost the page of a text that SAVE fetches.
void SaveWithALostAtomPage() {
  std::vector<A> atoms;
  for (int i = 0; i < 130; ++i) atoms.push_back(Atom(std::string(200, 'a') + std::to_string(i)));
  A list = ListOf({atoms[5]});  // the first text of page 16, swapped out since
  if (ftruncate(g_aspace.file.fd, 0) != 0) std::abort();
  SAVFIL("OUT.KOD", list);
}

TEST_F(ObjectFileTest, AStopWhileSavingLeavesNoPartOfTheFile) {
  EXPECT_FATAL_STOP(
      {
        Open();
        SaveWithALostAtomPage();
      },
      "1003 - Current disk read error");
  EXPECT_FALSE(fs::exists("OUT.KOD"));
}

// SAVE writes over an old file in place and cuts it to the new length: whatever the file held
// before, it ends up with the bytes a save to a new file writes.
TEST_F(ObjectFileTest, ASaveOverAnOldFileLeavesExactlyTheNewBytes) {
  struct Case {
    const char* name;
    std::string old_bytes;
  };
  const Case cases[] = {
      {"empty", ""},
      {"shorter", std::string(100, '\xEE')},
      {"longer", std::string(40 * 512 + 7, '\xEE')},
  };
  Open();
  A list = ListOf({Atom("abcdef"), NewNumber(7), Atom(std::string(300, 'x'))});
  std::string fresh = Saved(list, "FRESH.KOD");
  for (const Case& c : cases) {
    WriteFile("OLD.KOD", c.old_bytes);
    EXPECT_EQ(Saved(list, "OLD.KOD"), fresh) << c.name;
  }
  SAVFL2("OLD.KOD", list);
  EXPECT_EQ(ReadFile("OLD.KOD"), fresh);
}

// A list whose file takes several runs of 128 records.
A ManyRunsList() {
  A list = 0;
  for (int i = 0; i < 30000; ++i) {
    LCONC(list, i % 3 == 0 ? Atom("atom_" + std::to_string(i % 70)) : NewNumber(i));
  }
  return list;
}

TEST_F(ObjectFileTest, AFinalSaveOfManyRunsOverALongerOldFileWritesTheSameFile) {
  Open();
  A list = ManyRunsList();
  std::string normal = Saved(list);
  ASSERT_GT(normal.size(), 4u * 65536);
  WriteFile("FINAL.KOD", normal + std::string(70000, '\xEE'));
  SAVFL2("FINAL.KOD", list);
  EXPECT_EQ(ReadFile("FINAL.KOD"), normal);
}

// Writes past bytes of any file fail from now on (and raise SIGXFSZ unless it is ignored).
void LimitFileSize(rlim_t bytes) {
  rlimit limit{bytes, bytes};
  if (setrlimit(RLIMIT_FSIZE, &limit) != 0) std::abort();
}

// The file size limit makes a write fail: over an old file the partial file is erased before
// the stop, as it is over a new one.
TEST_F(ObjectFileTest, AFailedWriteOverAnOldFileErasesIt) {
  WriteFile("OUT.KOD", std::string(2 * 512, '\xEE'));
  EXPECT_FATAL_STOP(
      {
        Open();
        A list = ManyRunsList();
        signal(SIGXFSZ, SIG_IGN);
        LimitFileSize(65536);
        SAVFL2("OUT.KOD", list);
      },
      "1010 - Disk error during SAVE\n");
  EXPECT_FALSE(fs::exists("OUT.KOD"));
}

// A save over an old file that is killed half-way (here by the signal of the file size
// limit, so that no closer runs) leaves new records before old ones; record 0 gets its object
// count last, so LOAD refuses the file.
TEST_F(ObjectFileTest, ASaveKilledHalfWayOverAnOldFileLeavesAFileLoadRefuses) {
  Open();
  A list = ManyRunsList();
  std::string old = Saved(list);
  constexpr std::size_t kWritten = 3 * 65536;
  ASSERT_GT(old.size(), kWritten);
  EXPECT_EXIT(
      {
        LimitFileSize(kWritten);
        SAVFL2("OUT.KOD", ListOf({ManyRunsList(), list}));
      },
      ::testing::KilledBySignal(SIGXFSZ), "");
  std::string file = ReadFile("OUT.KOD");
  ASSERT_EQ(file.size(), old.size());
  EXPECT_EQ(file.substr(kWritten), old.substr(kWritten));
  EXPECT_NE(file.substr(4, kWritten - 4), old.substr(4, kWritten - 4));
  EXPECT_EQ(file.substr(0, 4), std::string(4, '\0'));
  EXPECT_FATAL_STOP(
      {
        A loaded = 0;
        LOAFIL("OUT.KOD", loaded);
      },
      "1009 - Disk error during LOAD \\(OUT.KOD \\)");
}

}  // namespace
