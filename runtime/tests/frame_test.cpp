// The program frame end to end: the first parameter (screen, NUL, a file, a name that
// cannot be made, "/M" and its digits, "/" and a drive letter), the usage text, PARM, the
// closing statistics and the exit codes, on the frame's probe program.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "platform/testing/test_support.h"

namespace {

namespace fs = std::filesystem;
using testing_support::ProgramPath;
using testing_support::ReadFile;
using testing_support::RunOptions;
using testing_support::RunProgram;
using testing_support::ScratchDir;
using testing_support::WriteFile;

// The probe's main rule calls ER(5) once in each run, so this is the least that a print file
// holds. Where the screen is the print destination, the expected output has no such line.
const std::string kErrorLine = "*** ERROR 5 Index value exceeds list bounds\n";

// The first argument also labels the case in the trace, so args must not be empty.
struct FrameCase {
  std::vector<std::string> args;
  std::string screen;      // everything the program writes on the screen
  std::string print_file;  // the file that receives the print output, or empty
};

class FrameTest : public ::testing::Test {
 protected:
  RunOptions Options(const std::string& input = "") {
    RunOptions options;
    options.cwd = dir_.path();
    options.input = input;
    // create_directory accepts a directory that is already there, so Options can be called again
    // within one test, as the loop over the cases does.
    fs::create_directory(dir_ / "disk_c");
    options.env["KROLT_DRIVE_C"] = (dir_ / "disk_c").string();
    return options;
  }
  ScratchDir dir_;
};

// What the probe shows: the memory size its hook received, the messages of PROLOG after
// that, and the state PROLOG left.
std::string Status(int msize, bool screen, bool disk, const std::string& messages = "") {
  // to_string turns the two flags into 1 or 0: Status(999, true, false) gives "MSIZE=999
  // TAG=5959", then "SCREEN=1 DISK=0 DEPTH=15". The messages stand between the two lines because
  // the memory hook runs before they are written.
  return "MSIZE=" + std::to_string(msize) + " TAG=5959\n" + messages +
         "SCREEN=" + std::to_string(screen) + " DISK=" + std::to_string(disk) + " DEPTH=15\n";
}

TEST_F(FrameTest, TheFirstParameterChoosesThePrintDestination) {
  const std::string wrong_name = " Wrong PRINT file name changed to Screen \n";
  const std::string wrong_disk =
      "Wrong additional disk name changed to the current disk\nPress ENTER to continue\n";
  // Small s is the screen, but capital S is a file. A slash begins an option, so nodir/x.lst fails
  // on its disk name and gives both messages, while none\x.lst keeps its backslash as part of the
  // name and gives one. /M without digits yields 1000 and not the default 999, and ten digits are
  // cut to eight, 12345678. An option with no name before it leaves the screen chosen without a
  // message.
  std::vector<FrameCase> cases = {
      {{"s", "alpha", "12", "-3", "x1"},
       Status(999, true, false) + "\nPARM: alpha 12 -3 x1 \n",
       ""},
      {{"NUL"}, Status(999, false, false) + "\nPARM: \n", ""},
      {{"out.lst"}, Status(999, false, false) + "\nPARM: \n", "out.lst"},
      {{"S"}, Status(999, false, false) + "\nPARM: \n", "S"},
      {{"nodir/x.lst"}, Status(999, true, false, wrong_disk + wrong_name) + "\nPARM: \n", ""},
      {{"none\\x.lst"}, Status(999, true, false, wrong_name) + "\nPARM: \n", ""},
      {{"OUT.LST/M3000/C"}, "3000\n" + Status(3000, false, true) + "\nPARM: \n", "OUT.LST"},
      {{"out.lst/c+"}, Status(999, false, true) + "\nPARM: \n", "out.lst"},
      {{"x/M"},
       "\nBad common memory size (/M1000)\n" + Status(1000, false, false) + "\nPARM: \n",
       "x"},
      {{"/m1234567890"}, "12345678\n" + Status(12345678, true, false) + "\nPARM: \n", ""},
      {{"OUT.LST/Z"}, Status(999, true, false, wrong_disk + wrong_name) + "\nPARM: \n", ""},
      {{std::string(81, 'p')}, Status(999, true, false, wrong_name) + "\nPARM: \n", ""},
  };
  for (const FrameCase& c : cases) {
    SCOPED_TRACE(c.args[0]);
    ScratchDir dir;
    // The newline answers the "Press ENTER" of the cases with a wrong disk; the other cases leave
    // it unread.
    RunOptions options = Options("\n");
    // Each case runs in an empty directory of its own, away from disk_c, so the listing afterwards
    // holds just what the program made.
    options.cwd = dir.path();
    auto result = RunProgram(ProgramPath("frame_probe"), c.args, options);
    EXPECT_EQ(result.exit_code, 0);
    EXPECT_EQ(result.out, c.screen);
    std::vector<std::string> files;
    for (const auto& entry : fs::directory_iterator(dir.path())) {
      files.push_back(entry.path().filename().string());
    }
    if (c.print_file.empty()) {
      EXPECT_TRUE(files.empty()) << files.size();
    } else {
      // Comparing the whole list shows that there is one file, no more, and that its name kept the
      // case it was typed in.
      EXPECT_EQ(files, std::vector<std::string>{c.print_file});
      EXPECT_EQ(ReadFile(dir / c.print_file), kErrorLine);
    }
  }
}

TEST_F(FrameTest, WithoutParametersTheUsageTextWaitsForEnter) {
  // The run goes on after ENTER as if "s" had been given: the screen is the print destination and
  // PARM is empty.
  auto result = RunProgram(ProgramPath("frame_probe"), {}, Options("\n"));
  EXPECT_EQ(result.exit_code, 0);
  EXPECT_EQ(result.out,
            "KROLT Programming Environment, Linux edition, version 2.46, the KROLT developers\n"
            "Use parametres : <print-file-name>[/<Add_disk>] <parms>\n"
            " print-file-name may be s=screen, NUL=dummy, or any file\n"
            " parms    - user's parameters\n"
            " Press ENTER to continue \n" +
                Status(999, true, false) + "\nPARM: \n");
}

TEST_F(FrameTest, ARunThatPagedShowsTheStatisticsLines) {
  RunOptions options = Options();
  // 200000 bytes cannot hold the 200000 numbers and 400 atoms of over 200 characters that "fill"
  // makes, so both spaces have to write pages.
  options.env["KROLT_HEAP"] = "200000";
  auto result = RunProgram(ProgramPath("frame_probe"), {"s", "fill"}, options);
  EXPECT_EQ(result.exit_code, 0);
  // [^]* also crosses line ends, which a dot would not. Reads may be zero, but writes and pages
  // must begin with a digit from 1 to 9, and as regex_match takes the whole output, nothing may
  // follow the two lines.
  std::regex closing(
      "[^]*PARM: fill \n"
      "A-Space:[0-9]+ reads [1-9][0-9]* writes [1-9][0-9]* pages \n"
      "S-Space:[0-9]+ reads [1-9][0-9]* writes [1-9][0-9]* pages \n");
  EXPECT_TRUE(std::regex_match(result.out, closing)) << result.out;
  EXPECT_FALSE(fs::exists(dir_ / "$$$A_TMP.TMP"));
  EXPECT_FALSE(fs::exists(dir_ / "$$$S_TMP.TMP"));
}

TEST_F(FrameTest, AFatalStopEndsWithCode5AndClosesThePrintFile) {
  // The file exists and can be read, but holds nothing but zeros, so LOAD refuses its content; a
  // missing file is an ordinary error, as the next test shows.
  WriteFile(dir_ / "BAD.KOD", std::string(1024, '\0'));
  auto result = RunProgram(ProgramPath("frame_probe"), {"out.lst", "load", "BAD.KOD"}, Options());
  EXPECT_EQ(result.exit_code, 5);
  EXPECT_EQ(result.out, Status(999, false, false) +
                            "\nPARM: load BAD.KOD \n\n--------------------------\n"
                            "1009 - Disk error during LOAD (BAD.KOD )\n"
                            "------ PRESS ENTER ------ \n");
  // The line was reported before the load failed, so it reaches the file only if the stop still
  // closes the print file properly.
  EXPECT_EQ(ReadFile(dir_ / "out.lst"), kErrorLine);
}

TEST_F(FrameTest, AMissingFileInLoadIsARunTimeError) {
  auto result = RunProgram(ProgramPath("frame_probe"), {"out.lst", "load", "NONE.KOD"}, Options());
  EXPECT_EQ(result.exit_code, 0);
  // Error 18 lets the program run on to a normal end, and its line comes behind the earlier one.
  EXPECT_EQ(ReadFile(dir_ / "out.lst"),
            kErrorLine + "*** ERROR 18 Not exist file in LOAD statement NONE.KOD\n");
}

}  // namespace
