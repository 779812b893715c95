// The PRINT pretty-printer: the exact print-file bytes of POUT and the screen text of PSCR
// for every object kind and for inline and broken layouts.
#include <gtest/gtest.h>

#include <ostream>
#include <regex>
#include <sstream>
#include <string>

#include "printing/tests/fixture_run.h"
#include "runtime/aspace.h"
#include "runtime/sspace.h"

namespace {

using printing_test::RunFixture;

struct PrintCase {
  const char* name;
  std::string expected;
};

// Test names show the case name, not its bytes.
void PrintTo(const PrintCase& c, std::ostream* os) {
  *os << c.name;
}

std::string Repeat(const std::string& text, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += text;
  return out;
}

const std::string kA30(30, 'a'), kB30(30, 'b'), kC30(30, 'c'), kD70(70, 'd');

// Fifteen levels of lists: the outer three one item per line, the rest inline; the 16th
// level is cut off. After the cut the column estimate breaks the line once.
std::string DeepExpected(const std::string& cut) {
  std::string inner =
      Repeat("(.", 12) + cut + "\n" + std::string(33, ' ') + ".)" + Repeat(" .)", 11);
  return "\n\n  (.\n    (.\n      (." + inner + " \n      .)\n       \n    .)\n     \n  .)\n   ";
}

class PoutTest : public ::testing::TestWithParam<PrintCase> {};

TEST_P(PoutTest, PrintFileBytes) {
  auto run = RunFixture("POUT", GetParam().name);
  EXPECT_EQ(run.result.exit_code, 0) << run.result.err;
  EXPECT_EQ(run.print_file, GetParam().expected);
  EXPECT_EQ(run.result.out, "");
}

INSTANTIATE_TEST_SUITE_P(
    EveryKind, PoutTest,
    ::testing::Values(
        PrintCase{"null", "\n NULL  "}, PrintCase{"raw", "\n a' 1024  "},
        PrintCase{"atom", "\n'it''s' "}, PrintCase{"idatom", "\n'abc' "},
        PrintCase{"keyword", "\nk''w "}, PrintCase{"tatom", "\n'text' "},
        PrintCase{"long_atom", "\n'" + std::string(80, 'x') + "' "},
        PrintCase{"number_big", "\n100000 "}, PrintCase{"number_mid", "\n5000 "},
        PrintCase{"number_neg", "\n-7 "}, PrintCase{"real", "\n 1.5000000000E+00 "},
        PrintCase{"variable", "\n$v1 "}, PrintCase{"id_variable", "\n$v2 "},
        PrintCase{"num_variable", "\n$v3 "}, PrintCase{"res_variable", "\n$v4 "},
        PrintCase{"rule", "\n  #main "}, PrintCase{"special", "\naspec'    42 "},
        PrintCase{"abc", "\n(.'a' 'b' 'c' .) "}, PrintCase{"tree_xy", "\n<.X:1,Y:'b'.> "},
        PrintCase{"named_tree", "\n'n'::<.X:1,Y:'b'.> "},
        PrintCase{"named_list", "\n'n'::(.1 2 .) "}, PrintCase{"nest", "\n(.1 (.2 3 .) 4 .) "},
        PrintCase{"twelve", "\n(.'a' 'b' 'c' 'd' 'e' 'f' 'g' 'h' 'i' 'j' 'k' 'l' .) "},
        PrintCase{"empty", "\n(..) "}, PrintCase{"deep_list", DeepExpected("(. .. .)")},
        PrintCase{"deep_tree", DeepExpected("<. .. .>\n")},
        PrintCase{"long_list",
                  "\n\n  (.1000 1001 1002 1003 1004 1005 1006 1007 1008 1009\n"
                  "     1010 1011 1012 1013 1014 1015 1016 1017 1018 1019\n"
                  "     1020 1021 1022 1023 1024 1025 1026 1027 1028 1029\n"
                  "     1030 \n  .)\n   "},
        PrintCase{"wide", "\n\n  (.'" + kA30 + "' '" + kB30 + "' <.SEL:'" + kC30 +
                              "'.>\n     \n    (.1 '" + kD70 +
                              "'\n       \n    .)\n     \n  .)\n   "},
        PrintCase{"tree_broken", "\n\n  <.A:'" + std::string(70, 'a') + "',\n    B:'" +
                                     std::string(70, 'b') + "'\n  .> "}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Pout, UnknownDescriptorShowsItsReferenceAndBytes) {
  auto run = RunFixture("POUT", "reserved");
  EXPECT_TRUE(std::regex_match(
      run.print_file, std::regex("\n--/ \\?\\? /-- \\[[0-9A-F]{6}FF:1100000001020304\\] \n ")))
      << run.print_file;
}

TEST(Pout, ValueWithoutDescriptorIsUnknownAndNeverDereferenced) {
  auto run = RunFixture("POUT", "short_value");
  EXPECT_EQ(run.result.exit_code, 0) << run.result.err;
  EXPECT_EQ(run.print_file, "\n\n  (.--/ ?? /-- [00006261:0000000000000000] \n \n  .)\n   ");
}

TEST(Pout, WritesNothingWhenThePrintDestinationIsTheScreen) {
  auto run = RunFixture("POUT", "abc", "", "s");
  EXPECT_EQ(run.result.exit_code, 0);
  EXPECT_EQ(run.result.out, "");
}

TEST(Pout, ListThatHoldsItselfEndsAtTheDepthLimit) {
  auto run = RunFixture("POUT", "cyclic");
  EXPECT_EQ(run.result.exit_code, 0) << run.result.err;
  EXPECT_NE(run.print_file.find("(. .. .)"), std::string::npos) << run.print_file;
}

// The name of a structure is written before its depth is tested, so a structure named by
// itself recurses past every limit: it ends in the stack-overflow report, never in a crash.
TEST(Print, StructureNamedByItselfEndsInTheStackOverflowReport) {
  const std::string report =
      "\n--------------------------\n"
      "Stack overflow; possible infinite recursion. Program aborted.\n"
      "------ PRESS ENTER ------ \n";
  for (const char* entry : {"POUT", "PSCR"}) {
    for (const char* name : {"named_itself", "tree_named_itself"}) {
      auto run = RunFixture(entry, name, "", entry == std::string("POUT") ? "out.lst" : "s");
      EXPECT_EQ(run.result.exit_code, 5) << entry << " " << name;
      EXPECT_EQ(run.result.out, report) << entry << " " << name;
      EXPECT_EQ(run.result.err, "") << entry << " " << name;
    }
  }
}

class PscrTest : public ::testing::TestWithParam<PrintCase> {};

TEST_P(PscrTest, ScreenText) {
  auto run = RunFixture("PSCR", GetParam().name, "", "s");
  EXPECT_EQ(run.result.exit_code, 0) << run.result.err;
  EXPECT_EQ(run.result.out, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, PscrTest,
    ::testing::Values(PrintCase{"null", "\n NULL  "}, PrintCase{"tree_xy", "\n<.X:1,Y:'b'.> "},
                      // Inline or not, the screen breaks before the elements 5 and 10, the line end
                      // before the blank.
                      PrintCase{"twelve",
                                "\n(.'a' 'b' 'c' 'd'\n 'e' 'f' 'g' 'h' 'i'\n 'j' 'k' 'l' .) "},
                      PrintCase{"long_list",
                                "\n\n  (.1000 1001 1002 1003\n     1004 1005 1006 1007 1008\n"
                                "     1009 1010 1011 1012 1013 1014 1015 1016\n"
                                "     1017 1018 1019 1020 1021 1022 1023 1024\n"
                                "     1025 1026 1027 1028 1029 1030 \n  .)\n   "},
                      PrintCase{"reserved", "\n--/ ?? /-- "}),
    [](const auto& info) { return std::string(info.param.name); });

// A print of some 140,000 bytes, kept in pieces, reaches the screen and the print file whole
// and in order.
TEST(Print, ALargePrintIsWrittenWhole) {
  std::string expected = "(.1";
  for (int n = 2; n <= 20000; ++n) expected += " " + std::to_string(n);
  expected += " .)";
  for (const char* entry : {"POUT", "PSCR"}) {
    auto run = RunFixture(entry, "rows20000", "", entry == std::string("POUT") ? "out.lst" : "s");
    EXPECT_EQ(run.result.exit_code, 0) << entry << run.result.err;
    std::string text = entry == std::string("POUT") ? run.print_file : run.result.out;
    EXPECT_GT(text.size(), 100000u) << entry;
    std::string words;
    std::istringstream in(text);
    for (std::string word; in >> word;) words += (words.empty() ? "" : " ") + word;
    EXPECT_EQ(words, expected) << entry;
  }
}

// A print estimates the widths of what it prints afresh: after a list inside the object has
// grown, the object is laid out as a new object of the same content would be.
TEST(Print, APrintAfterAChangeLaysOutWhatTheObjectHoldsNow) {
  auto twice = RunFixture("PSCR_GROWN", "grows", "", "s");
  auto before = RunFixture("PSCR", "grows", "", "s");
  auto after = RunFixture("PSCR", "grown", "", "s");
  EXPECT_EQ(twice.result.exit_code, 0) << twice.result.err;
  EXPECT_NE(before.result.out, after.result.out);
  EXPECT_EQ(twice.result.out, before.result.out + after.result.out);
}

// PRINT reaches the object memory in the order it always has, so a run that pages shows the
// statistics it always showed: 800 lists holding more atom text than atom space keeps in
// memory and lists on earlier pages, printed with every frame granted and with three frames,
// the same text each time.
TEST(Print, ReachesThePagesOfBothSpacesInTheOrderItAlwaysHas) {
  const std::string atoms = "A-Space:107091 reads 2650 writes 62 pages \n";
  const std::string structures = "S-Space:80 reads 5 writes 3 pages \n";
  const std::string three_frames =
      std::to_string(krolt::kABufferBytes + 3 * krolt::kFrameHeapBytes);
  for (const char* entry : {"PSCR", "POUT"}) {
    std::string texts[2];
    for (bool paging : {false, true}) {
      testing_support::ScratchDir dir;
      testing_support::RunOptions options;
      options.cwd = dir.path();
      if (paging) options.env["KROLT_HEAP"] = three_frames;
      auto run = testing_support::RunProgram(testing_support::ProgramPath("print_fixture"),
                                             {"out.lst", entry, "reaching_back"}, options);
      EXPECT_EQ(run.exit_code, 0) << entry << run.err;
      std::string statistics = atoms + (paging ? structures : "");
      ASSERT_GE(run.out.size(), statistics.size()) << entry;
      EXPECT_EQ(run.out.substr(run.out.size() - statistics.size()), statistics) << entry;
      texts[paging] = run.out.substr(0, run.out.size() - statistics.size()) +
                      testing_support::ReadFile(dir / "out.lst");
    }
    EXPECT_GT(texts[0].size(), 700000u) << entry;
    EXPECT_TRUE(texts[0] == texts[1]) << entry;
  }
}

}  // namespace
