// A line-oriented program's screen text as a stream off a terminal: lines of every length up
// to two screen rows, of printable ASCII, code page 437 letters and box characters and the
// glyphs of the control codes that are no cursor controls, written at once, in pieces and
// byte by byte, with and without an attribute for every byte. Each row of the screen is one
// line of UTF-8 glyphs: a line longer than the row goes on in a line of its own.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "platform/cp437.h"
#include "platform/screen.h"
#include "platform/testing/test_support.h"

namespace {

using namespace platform;
using testing_support::ProgramPath;
using testing_support::RunOptions;
using testing_support::RunProgram;

// Bytes that are all cells: runs of each kind, from 1 to 12 bytes long as seed says.
std::string CellBytes(std::size_t length, std::size_t seed) {
  static const std::string kinds[] = {"abcXYZ 019~!", "\x80\x82\x84\xC4\xB3\xDA\xBA\xC7\xDB\xFF",
                                      std::string("\x01\x02\x0E\x1F\x7F\x00\x0B\x0C", 8)};
  std::string bytes;
  for (std::size_t i = 0; i < length; ++i) {
    const std::string& kind = kinds[(i / (1 + seed % 12) + seed) % 3];
    bytes += kind[(i * 7 + seed) % kind.size()];
  }
  return bytes;
}

std::string Glyphs(const std::string& bytes) {
  std::string utf8;
  for (char b : bytes) AppendUtf8(utf8, Cp437Glyph(static_cast<uint8_t>(b)));
  return utf8;
}

struct WriteCase {
  const char* name;
  const char* piece;  // bytes a write, 0 for all at once
  bool with_attributes;
};

void PrintTo(const WriteCase& write, std::ostream* out) {
  *out << write.name;
}

class StreamLines : public ::testing::TestWithParam<WriteCase> {};

TEST_P(StreamLines, EveryRowIsALineOfItsGlyphs) {
  std::string text, expected;
  for (std::size_t length = 1; length <= 2 * kScreenColumns + 3; ++length) {
    std::string line = CellBytes(length, length);
    text += line + "\n";
    for (std::size_t at = 0; at < line.size(); at += kScreenColumns) {
      expected += Glyphs(line.substr(at, kScreenColumns)) + "\n";
    }
  }
  RunOptions options;
  options.input = text;
  std::vector<std::string> args = {"write", GetParam().piece};
  if (GetParam().with_attributes) args.push_back("attributes");
  auto result = RunProgram(ProgramPath("console_demo"), args, options);
  EXPECT_EQ(result.exit_code, 0);
  EXPECT_EQ(result.out, expected);
}

INSTANTIATE_TEST_SUITE_P(Writes, StreamLines,
                         ::testing::Values(WriteCase{"AtOnce", "0", false},
                                           WriteCase{"InPiecesOfSeven", "7", false},
                                           WriteCase{"ByteByByte", "1", false},
                                           WriteCase{"AtOnceInAttributes", "0", true},
                                           WriteCase{"InPiecesOfSevenInAttributes", "7", true}),
                         [](const ::testing::TestParamInfo<WriteCase>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
