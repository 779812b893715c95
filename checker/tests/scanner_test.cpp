// End-to-end tests of the scanner: the token-dump program scans real files in a scratch
// directory, and its whole output (the scanner's screen lines, the token list one token a
// line, the error record) is compared byte for byte.
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "platform/cp437.h"
#include "platform/testing/test_support.h"

namespace {

using testing_support::ProgramPath;
using testing_support::RunOptions;
using testing_support::RunProgram;
using testing_support::ScratchDir;
using testing_support::WriteFile;

// A file to be laid out in the scratch directory before the scan. The name is relative to that
// directory and is also how the file appears in markers and error records.
struct SourceFile {
  std::string name;
  std::string contents;
};

// Scans the first file (with skip-include when asked) and returns what the dump printed.
std::string RunDump(const std::vector<SourceFile>& files, bool skip_include = false) {
  // The directory must outlive the program run; it goes out of scope only on return, when the
  // output has been collected.
  ScratchDir dir;
  for (const SourceFile& file : files) WriteFile(dir / file.name, file.contents);
  // Only the first file is named to the program. The others merely lie beside it for its include
  // directives, so the list must not be empty.
  std::vector<std::string> args = {files.front().name};
  if (skip_include) args.push_back("skip");
  RunOptions options;
  // Running inside the scratch directory lets files be named without a path, which keeps the
  // expected output free of the directory's changing name.
  options.cwd = dir.path();
  testing_support::RunResult result = RunProgram(ProgramPath("tokdump"), args, options);
  // A lexical error is part of the normal output, and the dump still exits with 0. Another code
  // means that the program itself failed, and its error stream is shown.
  EXPECT_EQ(result.exit_code, 0) << result.err;
  return result.out;
}

std::string Repeat(const std::string& text, int times) {
  std::string all;
  for (int i = 0; i < times; ++i) all += text;
  return all;
}

// The two screen lines of a lexical error.
std::string Shown(const std::string& message, int line, int symbol) {
  // Line and symbol are the two parts of the position that Recorded takes packed: LINE=1, SYMBOL=5
  // on the screen goes with position 85 in the record.
  return " LEXICAL ERROR : " + message + "\n LINE=" + std::to_string(line) +
         "  SYMBOL=" + std::to_string(symbol) + "\n";
}

// The dump's last line: the error record.
std::string Recorded(const std::string& message, const std::string& file, int position) {
  return "error \"" + message + "\" file \"" + file + "\" position " + std::to_string(position) +
         "\n";
}

const std::string kNoError = "no error\n";

struct ScanCase {
  // Also becomes the test name, with other characters than letters and digits turned into '_', so
  // titles must still differ after that change.
  const char* title;
  std::string source;    // the contents of x.krl
  // Tokens scanned before an error are still listed, so an error row expects the screen lines, the
  // tokens so far and the record. Characters above 0x7F appear as UTF-8, which is why the row for
  // identifier characters converts its text from code page 437.
  std::string expected;  // the dump's whole output
};

// Names a case by its title in test output.
void PrintTo(const ScanCase& c, std::ostream* os) {
  *os << c.title;
}

class SingleFile : public ::testing::TestWithParam<ScanCase> {};

TEST_P(SingleFile, DumpMatches) {
  EXPECT_EQ(RunDump({{"x.krl", GetParam().source}}), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Tokens, SingleFile,
    ::testing::Values(
        ScanCase{"quoted keyword is an identifier atom", "'IF' IF if\n",
                 "tokens 3\nIDATOM 81 IF\nKEYWORD 86 IF\nIDATOM 89 if\n" + kNoError},
        ScanCase{"two minus signs end the line", "a--b\n-c\n",
                 "tokens 3\nIDATOM 81 a\nKEYWORD 161 -\nIDATOM 162 c\n" + kNoError},
        ScanCase{"quoted texts", "'it''s' 'abc' 'a b' '#1'\n",
                 "tokens 4\nATOM 81 it's\nIDATOM 89 abc\nATOM 95 a b\nATOM 101 #1\n" + kNoError},
        ScanCase{"two quotes then a blank", "abc '' x\n",
                 Shown("ZERO LENGTH STRING NOT ALLOWED", 1, 5) + "tokens 1\nIDATOM 81 abc\n" +
                     Recorded("ZERO LENGTH STRING NOT ALLOWED", "x.krl", 85)},
        ScanCase{"a lone quote at the end of a line", "a '\n",
                 Shown("ZERO LENGTH STRING NOT ALLOWED", 1, 3) + "tokens 1\nIDATOM 81 a\n" +
                     Recorded("ZERO LENGTH STRING NOT ALLOWED", "x.krl", 83)},
        ScanCase{"no closing quote", "\n 'ab''\n",
                 Shown("ENDING APOSTROPHE NOT FOUND IN THIS LINE", 2, 2) + "tokens 0\n" +
                     Recorded("ENDING APOSTROPHE NOT FOUND IN THIS LINE", "x.krl", 162)},
        ScanCase{"numbers in their forms", "17 17B 17b 2147483645 17777777775B 0 17Bx\n",
                 "tokens 8\nNUMBER 81 17\nNUMBER 84 15\nNUMBER 88 15\nNUMBER 92 2147483645\n"
                 "NUMBER 103 2147483645\nNUMBER 116 0\nNUMBER 118 15\nIDATOM 121 x\n" +
                     kNoError},
        ScanCase{"octal digit 9", "1 19B\n",
                 Shown("WRONG DIGIT (8 or 9) IN OCTAL NUMBER ", 1, 3) + "tokens 1\nNUMBER 81 1\n" +
                     Recorded("WRONG DIGIT (8 or 9) IN OCTAL NUMBER ", "x.krl", 83)},
        ScanCase{"letter after a number", "17X\n",
                 Shown("WRONG CHARACTER AFTER NUMBER", 1, 1) + "tokens 0\n" +
                     Recorded("WRONG CHARACTER AFTER NUMBER", "x.krl", 81)},
        ScanCase{"2147483646 is too big", "2147483646\n",
                 Shown("TOO BIG NUMBER (> 2.**31) ", 1, 1) + "tokens 0\n" +
                     Recorded("TOO BIG NUMBER (> 2.**31) ", "x.krl", 81)},
        ScanCase{"eleven nines are too big", "  99999999999\n",
                 Shown("TOO BIG NUMBER (> 2.**31) ", 1, 3) + "tokens 0\n" +
                     Recorded("TOO BIG NUMBER (> 2.**31) ", "x.krl", 83)},
        ScanCase{"octal past the largest number", "17777777776B\n",
                 Shown("TOO BIG NUMBER (> 2.**31) ", 1, 1) + "tokens 0\n" +
                     Recorded("TOO BIG NUMBER (> 2.**31) ", "x.krl", 81)},
        ScanCase{"variables by their first character", "$NX $nx $Index $ $$ $1a\n",
                 "tokens 6\nNUMVARDESC 0 NX\nVARDESC 0 nx\nIDVARDESC 0 Index\nVARDESC 0 _\n"
                 "KEYWORD 98 $$\nVARDESC 0 1a\n" +
                     kNoError},
        ScanCase{"rule names", "#main #1a ##\n",
                 "tokens 3\nRULEDESC 81 main\nRULEDESC 87 1a\nKEYWORD 91 ##\n" + kNoError},
        ScanCase{"hash without a name", "# x\n",
                 Shown("RULE NAME AFTER \"#\" NOT FOUND ", 1, 1) + "tokens 0\n" +
                     Recorded("RULE NAME AFTER \"#\" NOT FOUND ", "x.krl", 81)},
        ScanCase{"S quote and V quote", "S'( S V'x\n",
                 "tokens 5\nKEYWORD 81 S'\nKEYWORD 83 (\nIDATOM 85 S\nKEYWORD 87 V'\n"
                 "IDATOM 89 x\n" +
                     kNoError},
        ScanCase{"symbols", "<] <- (*) := !.:= ++:= ^@,/=[]; <<>> .> \t+)\n",
                 "tokens 22\nKEYWORD 81 <]\nKEYWORD 84 <\nKEYWORD 85 -\nKEYWORD 87 (*\n"
                 "KEYWORD 89 )\nKEYWORD 91 :=\nKEYWORD 94 !.\nKEYWORD 96 :=\nKEYWORD 99 ++\n"
                 "KEYWORD 101 :=\nKEYWORD 104 ^\nKEYWORD 105 @\nKEYWORD 106 ,\nKEYWORD 107 /\n"
                 "KEYWORD 108 =\nKEYWORD 109 [\nKEYWORD 110 ]\nKEYWORD 111 ;\nKEYWORD 113 <<\n"
                 "KEYWORD 115 >>\nKEYWORD 118 .>\nKEYWORD 122 +)\n" +
                     kNoError},
        ScanCase{"keywords and NULL",
                 "NULL AND LOOP ELSIF ONFAIL BRANCHES SELECTORS NULLX Null FORALLS\n",
                 "tokens 10\nSPECDESC 0 0\nKEYWORD 86 AND\nKEYWORD 90 LOOP\nKEYWORD 95 ELSIF\n"
                 "KEYWORD 101 ONFAIL\nKEYWORD 108 BRANCHES\nKEYWORD 117 SELECTORS\n"
                 "IDATOM 127 NULLX\nIDATOM 133 Null\nIDATOM 138 FORALLS\n" +
                     kNoError},
        ScanCase{"a double quote is not allowed", "a \"b\n",
                 Shown("THIS CHARACTER NOT ALLOWED ", 1, 3) + "tokens 1\nIDATOM 81 a\n" +
                     Recorded("THIS CHARACTER NOT ALLOWED ", "x.krl", 83)},
        ScanCase{"a control character is not allowed", "\x01",
                 Shown("THIS CHARACTER NOT ALLOWED ", 1, 1) + "tokens 0\n" +
                     Recorded("THIS CHARACTER NOT ALLOWED ", "x.krl", 81)},
        ScanCase{"lower-case include", "%include y\n",
                 Shown("THIS CHARACTER NOT ALLOWED ", 1, 1) + "tokens 0\n" +
                     Recorded("THIS CHARACTER NOT ALLOWED ", "x.krl", 81)},
        ScanCase{"a token at column 85", "a\n\n" + std::string(84, ' ') + "x\n",
                 "tokens 2\nIDATOM 81 a\nIDATOM 325 x\n" + kNoError},
        ScanCase{"identifier characters", "a_b`{|}~\x80\xff 9\n",
                 "tokens 2\nIDATOM 81 " + platform::Cp437ToUtf8Stream("a_b`{|}~\x80\xff") +
                     "\nNUMBER 92 9\n" + kNoError},
        ScanCase{"an empty file", "", "tokens 0\n" + kNoError},
        ScanCase{
            "CR LF line ends", "#r\r\n  x 'a'\r\n##\r\n",
            "tokens 4\nRULEDESC 81 r\nIDATOM 163 x\nIDATOM 165 a\nKEYWORD 241 ##\n" + kNoError},
        ScanCase{"0x1A ends the file",
                 "a\r\nb\n\x1A"
                 "c\n",
                 "tokens 2\nIDATOM 81 a\nIDATOM 161 b\n" + kNoError},
        ScanCase{"a line longer than 145 characters is cut", std::string(144, ' ') + "ab\nc",
                 "tokens 2\nIDATOM 225 a\nIDATOM 161 c\n" + kNoError}),
    [](const ::testing::TestParamInfo<ScanCase>& info) {
      std::string name;
      for (const char* p = info.param.title; *p; ++p) {
        // gtest allows only letters, digits and underscores here. The cast is needed because
        // isalnum is undefined for negative values other than EOF, which a plain char can hold.
        name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
      }
      return name;
    });

// With no main file the dump prints "tokens NULL", unlike the "tokens 0" of a file that was opened
// but gave no token. No line has been read, so line, symbol and position are all 0.
TEST(Scan, MissingMainFileNamesItAtPositionZero) {
  ScratchDir dir;
  RunOptions options;
  options.cwd = dir.path();
  auto result = RunProgram(ProgramPath("tokdump"), {"nothere.krl"}, options);
  std::string message = "MAIN PROGRAM FILE \"nothere.krl\" IS NOT FOUND ";
  EXPECT_EQ(result.out,
            Shown(message, 0, 0) + "tokens NULL\n" + Recorded(message, "nothere.krl", 0));
}

TEST(Scan, LongMessageIsCutTo80InTheRecordButShownWhole) {
  ScratchDir dir;
  RunOptions options;
  options.cwd = dir.path();
  // The fixed text takes 34 characters and the name 66, which makes the 100.
  std::string name = std::string(62, 'n') + ".krl";  // the message is 100 characters
  auto result = RunProgram(ProgramPath("tokdump"), {name}, options);
  std::string message = "MAIN PROGRAM FILE \"" + name + "\" IS NOT FOUND ";
  // The cuts at 80 below rely on this length, so a changed message text stops the test here and
  // not in a confusing comparison.
  ASSERT_EQ(message.size(), 100u);
  // The screen wraps the line at its 80th column.
  std::string shown = " LEXICAL ERROR : " + message + "\n";
  // " LEXICAL ERROR : " takes 17 columns, so the first screen row holds 63 characters of the
  // message and the next one the other 37. The record counts from the start of the message itself
  // and keeps its first 80 characters.
  EXPECT_EQ(result.out, shown.substr(0, 80) + "\n" + shown.substr(80) + " LINE=0  SYMBOL=0\n" +
                            "tokens NULL\n" + Recorded(message.substr(0, 80), name, 0));
}

TEST(Scan, IncludeChainWithItsMarkers) {
  EXPECT_EQ(RunDump({{"main.krl", "#main\n%INCLUDE a.krl\nx ##\n"},
                     {"a.krl", "aa\n%INCLUDE b.krl\ncc dd\n"},
                     {"b.krl", "bb\n"}}),
            "      SOURCE  FILE  =a.krl\n      SOURCE  FILE  =b.krl\n"
            "tokens 11\nRULEDESC 81 main\nTATOM 15 a.krlI\nIDATOM 81 aa\nTATOM 15 b.krlI\n"
            "IDATOM 81 bb\nTATOM 163 a.krlC\nIDATOM 241 cc\nIDATOM 244 dd\n"
            "TATOM 166 main.krlC\nIDATOM 241 x\nKEYWORD 243 ##\n" +
                kNoError);
}

// The last line of b.krl, "b bb", leaves column 5. It serves twice: as 1 * 80 + 5 = 85 on the
// return to a.krl and, since a.krl has nothing after its include, as 2 * 80 + 5 = 165 on the
// return to main.krl.
TEST(Scan, ClosingMarkerOfAnEmptyFileAndOfAFileEndingInAnInclude) {
  // The closing marker takes the column left by the last line read: 1 after an empty file,
  // and after a file whose last line is an include, the column its own include left.
  EXPECT_EQ(RunDump({{"main.krl", "%INCLUDE e.krl\n%INCLUDE a.krl\n"},
                     {"e.krl", ""},
                     {"a.krl", "%INCLUDE b.krl\n"},
                     {"b.krl", "b bb\n"}}),
            "      SOURCE  FILE  =e.krl\n      SOURCE  FILE  =a.krl\n"
            "      SOURCE  FILE  =b.krl\n"
            "tokens 8\nTATOM 15 e.krlI\nTATOM 81 main.krlC\nTATOM 15 a.krlI\nTATOM 15 b.krlI\n"
            "IDATOM 81 b\nIDATOM 83 bb\nTATOM 85 a.krlC\nTATOM 165 main.krlC\n" +
                kNoError);
}

// The opening marker's column shows how much of the line was read. "%INCLUxxy" has 9 characters
// and gives 10; the third directive gives 16, as its leading and inner blanks count for the column
// though they are dropped from the name.
TEST(Scan, IncludeNames) {
  // No blank is needed after the directive, the 7th and 8th characters are not looked at,
  // and blanks inside the name are dropped.
  EXPECT_EQ(RunDump({{"main.krl", "%INCLUDEx.krl\n%INCLUxxy\n  %INCLUDE  a b\n"},
                     {"x.krl", "1\n"},
                     {"y", "2\n"},
                     {"ab", "3\n"}}),
            "      SOURCE  FILE  =x.krl\n      SOURCE  FILE  =y\n      SOURCE  FILE  =ab\n"
            "tokens 9\nTATOM 14 x.krlI\nNUMBER 81 1\nTATOM 82 main.krlC\nTATOM 10 yI\n"
            "NUMBER 81 2\nTATOM 162 main.krlC\nTATOM 16 abI\nNUMBER 81 3\nTATOM 242 main.krlC\n" +
                kNoError);
}

// The lookup must succeed on a file system that tells case apart, and the markers keep the
// spelling of the directive, not that of the file on disk.
TEST(Scan, IncludeFileNamesAreFoundWithoutRegardToCase) {
  EXPECT_EQ(RunDump({{"main.krl", "%INCLUDE A.KRL\n"}, {"a.krl", "z\n"}}),
            "      SOURCE  FILE  =A.KRL\n"
            "tokens 3\nTATOM 15 A.KRLI\nIDATOM 81 z\nTATOM 82 main.krlC\n" +
                kNoError);
}

TEST(Scan, ALongIncludeNameIsStoredRelativeToTheCurrentDirectory) {
  // The name as written is shown; the markers and the error record hold the short form.
  std::string name = Repeat("./", 40) + "b.krl";
  std::string message = "THIS CHARACTER NOT ALLOWED ";
  // The name has 85 characters, so the opening marker stands at 9 + 85 + 1 = 95. The screen label
  // takes 21 columns, which leaves 59 for the name before the row wraps; the error text then
  // follows the rest of the name on the same row.
  EXPECT_EQ(RunDump({{"main.krl", "%INCLUDE " + name + "\n"}, {"b.krl", "b ?\n"}}),
            "      SOURCE  FILE  =" + name.substr(0, 59) + "\n" + name.substr(59) +
                Shown(message, 1, 3) + "tokens 2\nTATOM 95 b.krlI\nIDATOM 81 b\n" +
                Recorded(message, "b.krl", 83));
}

TEST(Scan, SkipIncludeOpensNothing) {
  EXPECT_EQ(RunDump({{"main.krl", "a\n%INCLUDE missing.krl\nb\n"}}, true),
            "tokens 2\nIDATOM 81 a\nIDATOM 241 b\n" + kNoError);
}

// The error lines follow the source file's name on its screen row, which wraps at 80.
TEST(Scan, MissingIncludeIsReportedAtTheIncludingFile) {
  std::string message = "THIS %INCLUDE FILE \"missing.krl\" IS NOT FOUND ";
  EXPECT_EQ(RunDump({{"main.krl", "a\n%INCLUDE a.krl\n"}, {"a.krl", "x\n%INCLUDE missing.krl\n"}}),
            "      SOURCE  FILE  =a.krl LEXICAL ERROR : THIS %INCLUDE FILE \"missing.krl\" IS N\n"
            "OT FOUND \n LINE=2  SYMBOL=21\n"
            "tokens 3\nIDATOM 81 a\nTATOM 15 a.krlI\nIDATOM 81 x\n" +
                Recorded(message, "a.krl", 181));
}

// The blanks are dropped from the name but counted for the position: the directive line has 11
// characters, so the error stands at column 12.
TEST(Scan, EmptyIncludeNameIsAMissingFile) {
  std::string message = "THIS %INCLUDE FILE \"\" IS NOT FOUND ";
  EXPECT_EQ(RunDump({{"main.krl", "%INCLUDE   \n"}}),
            Shown(message, 1, 12) + "tokens 0\n" + Recorded(message, "main.krl", 92));
}

TEST(Scan, DirectoryIsNoIncludeFile) {
  ScratchDir dir;
  // Made by hand because RunDump creates only files. The name exists on disk, so this shows that
  // being found is not enough: it must also be a file.
  std::filesystem::create_directory(dir / "sub");
  WriteFile(dir / "main.krl", "%INCLUDE sub\n");
  RunOptions options;
  options.cwd = dir.path();
  auto result = RunProgram(ProgramPath("tokdump"), {"main.krl"}, options);
  std::string message = "THIS %INCLUDE FILE \"sub\" IS NOT FOUND ";
  EXPECT_EQ(result.out, Shown(message, 1, 13) + "tokens 0\n" + Recorded(message, "main.krl", 93));
}

TEST(Scan, ThreeIncludeLevelsPassAndAFourthFails) {
  std::vector<SourceFile> files = {
      {"main.krl", "%INCLUDE a\n"}, {"a", "%INCLUDE b\n"}, {"b", "%INCLUDE c\n"}, {"c", "c\n"}};
  EXPECT_EQ(RunDump(files),
            "      SOURCE  FILE  =a\n      SOURCE  FILE  =b\n      SOURCE  FILE  =c\n"
            "tokens 7\nTATOM 11 aI\nTATOM 11 bI\nTATOM 11 cI\nIDATOM 81 c\nTATOM 82 bC\n"
            "TATOM 82 aC\nTATOM 82 main.krlC\n" +
                kNoError);
  // The last entry must be changed before d is added, because back() would then mean d. The token
  // before the new directive shows that c is scanned up to the point of the error.
  files.back().contents = "c\n%INCLUDE d\n";
  files.push_back({"d", "d\n"});
  std::string message = "MORE THAN 2 NESTED %INCLUDE FILES";
  // File d exists, so the failure comes from the depth and not from a missing file. It is never
  // announced on the screen, and the error is recorded in c at 2 * 80 + 11 = 171.
  EXPECT_EQ(RunDump(files),
            "      SOURCE  FILE  =a\n      SOURCE  FILE  =b\n      SOURCE  FILE  =c" +
                Shown(message, 2, 11) +
                "tokens 4\nTATOM 11 aI\nTATOM 11 bI\nTATOM 11 cI\nIDATOM 81 c\n" +
                Recorded(message, "c", 171));
}

const std::string kTooBig = "TOO BIG FILE (MORE THAN 800 LINES). SPLIT IT TO SMALLER PARTS";

// The last line differs from the rest so that losing it, or reading another line in its place,
// shows. Its position is 800 * 80 + 1 = 64001.
TEST(Scan, EightHundredLinesPass) {
  std::string dump = RunDump({{"x.krl", Repeat("a\n", 799) + "b\n"}});
  std::string tokens;
  for (int line = 1; line < 800; ++line)
    tokens += "IDATOM " + std::to_string(line * 80 + 1) + " a\n";
  EXPECT_EQ(dump, "tokens 800\n" + tokens + "IDATOM 64001 b\n" + kNoError);
}

// The error is reported once for the line, not for each of its two tokens, and both are still
// listed. The summary line appears because the scan reached the end of the file with an error
// behind it.
TEST(Scan, TheEightHundredAndFirstLineIsAnErrorAndScanningGoesOn) {
  std::string dump = RunDump({{"x.krl", Repeat("a\n", 800) + "b c\n"}});
  std::string tokens;
  for (int line = 1; line <= 800; ++line)
    tokens += "IDATOM " + std::to_string(line * 80 + 1) + " a\n";
  EXPECT_EQ(dump, Shown(kTooBig, 801, 1) + "... KROLT  lexic errors found\ntokens 802\n" + tokens +
                      "IDATOM 64081 b\nIDATOM 64083 c\n" + Recorded(kTooBig, "x.krl", 64081));
}

TEST(Scan, AThousandLinesRecordTheFirstLinePastTheLimitAndWrapPositions) {
  std::string dump = RunDump({{"x.krl", Repeat("a\n", 1000)}});
  std::string shown;
  for (int line = 801; line <= 1000; ++line) shown += Shown(kTooBig, line, 1);
  std::string tokens;
  for (int line = 1; line <= 1000; ++line) {
    tokens += "IDATOM " + std::to_string((line * 80 + 1) % 65536) + " a\n";
  }
  EXPECT_EQ(dump, shown + "... KROLT  lexic errors found\ntokens 1000\n" + tokens +
                      Recorded(kTooBig, "x.krl", 64081));
}

TEST(Scan, AnErrorAfterTheLineLimitStopsTheScanAndTheFirstErrorStaysRecorded) {
  std::string dump = RunDump({{"x.krl", Repeat("\n", 800) + "a\n \"\nb\n"}});
  EXPECT_EQ(dump, Shown(kTooBig, 801, 1) + Shown(kTooBig, 802, 1) +
                      Shown("THIS CHARACTER NOT ALLOWED ", 802, 2) + "tokens 1\nIDATOM 64081 a\n" +
                      Recorded(kTooBig, "x.krl", 64081));
}

TEST(Scan, ListOfManyTokensKeepsTheirOrder) {
  // 5 in the head, then fragments of 8: 5 + 8 + 8 + 1 tokens reach a third fragment.
  std::string source;
  std::string tokens;
  // One number a line gives each token its own text and a rising position, so a token lost,
  // repeated or moved where one fragment meets the next changes the output.
  for (int i = 1; i <= 22; ++i) {
    source += std::to_string(i) + "\n";
    tokens += "NUMBER " + std::to_string(i * 80 + 1) + " " + std::to_string(i) + "\n";
  }
  EXPECT_EQ(RunDump({{"x.krl", source}}), "tokens 22\n" + tokens + kNoError);
}

}  // namespace
