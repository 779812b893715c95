// The graph printer: the exact print-file bytes of GOUT (code page 437 box characters) and
// the screen text of GSCR (their Unicode look-alikes) with its pauses.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "platform/cp437.h"
#include "printing/tests/fixture_run.h"

namespace {

using printing_test::RunFixture;

// The drawings below are written with the box characters as UTF-8 and compared as code page
// 437 bytes.
std::string Cp437(const std::u32string& text) {
  std::string bytes;
  for (char32_t c : text) bytes += static_cast<char>(platform::UnicodeToCp437(c));
  return bytes;
}

struct GraphCase {
  const char* name;
  std::u32string expected;
};

// Test names show the case name, not its bytes.
void PrintTo(const GraphCase& c, std::ostream* os) {
  *os << c.name;
}

// A chain of lists, each opening on the last row of the one around it: only the bound of
// 1000 levels ends the drawing.
std::u32string Staircase() {
  constexpr int kLevels = 1000;
  std::u32string out = U"╥─1";
  for (int level = 1; level < kLevels; ++level) {
    out += U"\n" + std::u32string(2 * (level - 1), U' ') + U"╙─╥─1";
  }
  return out + U"\n" + std::u32string(2 * (kLevels - 1), U' ') + U"╙─ .. ";
}

// 120 lists, each the first element of the one around it: each open list takes an entry of
// the column stack, so the 100th list, which finds the stack full, is a mark.
std::u32string StackFull() {
  std::u32string out;
  for (int level = 1; level < 100; ++level) out += U"╥─";
  out += U" .. ";
  for (int level = 99; level >= 1; --level) {
    out += U"\n";
    for (int bar = 1; bar < level; ++bar) out += U"║ ";
    out += U"╙─0";
  }
  return out;
}

class GoutTest : public ::testing::TestWithParam<GraphCase> {};

TEST_P(GoutTest, PrintFileBytes) {
  auto run = RunFixture("GOUT", GetParam().name);
  EXPECT_EQ(run.result.exit_code, 0) << run.result.err;
  EXPECT_EQ(run.print_file, Cp437(GetParam().expected));
  EXPECT_EQ(run.result.out, "");
}

INSTANTIATE_TEST_SUITE_P(
    EveryKind, GoutTest,
    ::testing::Values(
        GraphCase{"null", U" NULL "}, GraphCase{"raw", U" A' 1024 "}, GraphCase{"atom", U"'it''s'"},
        GraphCase{"idatom", U"'abc'"}, GraphCase{"keyword", U"k''w"}, GraphCase{"tatom", U"'text'"},
        GraphCase{"long_atom", U"'" + std::u32string(80, U'x') + U"'"},
        GraphCase{"number_big", U"100000"}, GraphCase{"number_neg", U"-7"},
        GraphCase{"real", U" 1.5000000000E+00"}, GraphCase{"variable", U"$v1"},
        GraphCase{"num_variable", U"$v3"}, GraphCase{"rule", U"  #main"},
        GraphCase{"special", U"ASPEC'    42"}, GraphCase{"reserved", U"--/ ?? /--"},
        GraphCase{"rows3", U"╥─1\n╟─2\n╙─3"}, GraphCase{"one", U"──7"},
        GraphCase{"tree_a_bb", U"┬A─1\n└BB─2"}, GraphCase{"nest", U"╥─1\n╟─╥─2\n║ ╙─3\n╙─4"},
        GraphCase{"named_list", U"╥'n'::\n╟─1\n╙─2"},
        GraphCase{"graph_example", U"╥─1\n╟─┬X─╥─5\n║ │  ╙─6\n║ └YY─┬Z─7\n║     └W─8\n╙─4"},
        GraphCase{"empty", U"╥"},
        // Unlike PRINT, every level is drawn: sixteen lists, one inside the other.
        GraphCase{"deep_list", std::u32string(32, U'─') + U"1"},
        GraphCase{"deep_first", StackFull()}, GraphCase{"last_chain", Staircase()},
        // A list drawn again inside itself is a mark, however often it holds itself.
        GraphCase{"cyclic", U"╥─1\n╙─ .. "}, GraphCase{"twice_itself", U"╥─ .. \n╙─ .. "},
        GraphCase{"short_value", U"──--/ ?? /--"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Gout, WritesNothingWhenThePrintDestinationIsTheScreen) {
  auto run = RunFixture("GOUT", "rows3", "", "s");
  EXPECT_EQ(run.result.exit_code, 0);
  EXPECT_EQ(run.result.out, "");
}

std::string Rows(int from, int to) {
  std::string out;
  for (int n = from; n <= to; ++n) {
    out += (n == 1 ? "╥─" : n == 30 ? "╙─" : "╟─") + std::to_string(n);
    if (n < 30) out += "\n";
  }
  return out;
}

TEST(Gout, ALargeDrawingReachesThePrintFileWhole) {
  auto run = RunFixture("GOUT", "rows20000");
  EXPECT_EQ(run.result.exit_code, 0) << run.result.err;
  std::u32string expected = U"╥─1";
  for (int n = 2; n <= 20000; ++n) {
    std::string digits = std::to_string(n);
    expected += (n < 20000 ? U"\n╟─" : U"\n╙─") + std::u32string(digits.begin(), digits.end());
  }
  EXPECT_EQ(run.print_file, Cp437(expected));
}

const std::string kPause = "-----   Press any key to continue   -----\n";

TEST(Gscr, ThirtyRowsPauseAfterTwentyOneRowBreaksAndAtTheEnd) {
  for (const std::string input : {"", "ab"}) {
    auto run = RunFixture("GSCR", "rows30", input, "s");
    EXPECT_EQ(run.result.exit_code, 0) << run.result.err;
    EXPECT_EQ(run.result.out, Rows(1, 21) + kPause + Rows(22, 30) + "\n" + kPause) << input;
  }
}

TEST(Gscr, TenRowsDoNotPause) {
  auto run = RunFixture("GSCR", "rows10", "", "s");
  std::string expected = "╥─1\n";
  for (int n = 2; n <= 9; ++n) expected += "╟─" + std::to_string(n) + "\n";
  EXPECT_EQ(run.result.out, expected + "╙─10");
}

TEST(Gscr, DrawsTheExampleTreeWithUnicodeBoxes) {
  auto run = RunFixture("GSCR", "graph_example", "", "s");
  EXPECT_EQ(run.result.out, "╥─1\n╟─┬X─╥─5\n║ │  ╙─6\n║ └YY─┬Z─7\n║     └W─8\n╙─4");
}

}  // namespace
