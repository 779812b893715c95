// krl_che end to end: KROLTCFG.CFG fixtures in a scratch directory, the record and the
// files compared byte for byte after the run.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <regex>
#include <string>

#include "checker/tests/check_fixtures.h"
#include "config/records.h"
#include "platform/testing/test_support.h"
#include "runtime/aspace.h"
#include "runtime/sspace.h"

namespace {

namespace fs = std::filesystem;
using check_fixtures::Entries;
using check_fixtures::KodOfEmptyMainRule;
using krolt::ConfigRecord;
using testing_support::ReadFile;
using testing_support::RunResult;
using testing_support::WriteFile;

// The progress row of a check that saves a .KOD file, with its 33 trailing blanks. The batch run
// below saves none, so its expected text lacks this row.
const std::string kSaving = "... saving code ..." + std::string(33, ' ') + "\n";

// A record whose every byte is set, so that a byte changed by mistake shows: a pattern under
// the fields, the old error of an earlier check, and the work file and action given.
ConfigRecord Fixture(const std::string& work_file, krolt::Action action) {
  // The order matters here: the pattern goes over the whole record first and the fields are set on
  // top, so the bytes that no field text covers keep a known value.
  ConfigRecord record;
  auto* bytes = reinterpret_cast<unsigned char*>(&record);
  // The values run 0, 7, 14 and so on and repeat only after 251 bytes, so neighbouring bytes
  // differ and a cleared or shifted stretch is noticed.
  for (std::size_t i = 0; i < sizeof record; ++i)
    bytes[i] = static_cast<unsigned char>(i * 7 % 251);
  // The signature is exactly 20 characters, counting both blanks, so the literal's closing null is
  // not copied.
  std::memcpy(record.signature, "Krolt  Configuration", 20);
  krolt::SetText(record.command, "C:\\KROLT\\krl_che");
  krolt::SetText(record.home, "C:\\KROLT\\");
  // The setting without an additional disk; the paging test puts 'C' here to get one.
  record.disk = '@';
  krolt::SetText(record.work_file, work_file);
  // Leftovers of an earlier check. A correct check must empty the message but leave the file and
  // the position as they are, which shows only if they hold something beforehand.
  krolt::SetText(record.error.message, "old message");
  krolt::SetText(record.error.file, "old.krl");
  krolt::Set(record.error.position, 1234);
  record.action = action;
  return record;
}

// Takes the record as raw memory, so comparing two results covers the filler pattern between and
// behind the field texts too.
std::string Bytes(const ConfigRecord& record) {
  return std::string(reinterpret_cast<const char*>(&record), sizeof record);
}

// A file of the wrong size fails the test but does not end it, so the copy is limited to the
// shorter of the two sizes and never reads past the end of the bytes.
ConfigRecord Record(const std::string& bytes) {
  ConfigRecord record;
  EXPECT_EQ(bytes.size(), sizeof record);
  std::memcpy(&record, bytes.data(), std::min(bytes.size(), sizeof record));
  return record;
}

// GoogleTest makes a new fixture, and so a new scratch directory, for each test. Within one test
// the files stay from run to run, except that RunChecker writes the record anew each time; call
// Result before the next run.
class KrlCheTest : public ::testing::Test {
 protected:
  // The program gets no arguments: the record in its current directory tells it what to check, and
  // its answer comes back in the same file.
  RunResult RunChecker(const ConfigRecord& record,
                       const std::map<std::string, std::string>& env = {}) {
    WriteFile(dir_ / "KROLTCFG.CFG", Bytes(record));
    testing_support::RunOptions options;
    options.cwd = dir_.path();
    options.env = env;
    return testing_support::RunProgram(testing_support::ProgramPath("krl_che"), {}, options);
  }
  ConfigRecord Result() { return Record(ReadFile(dir_ / "KROLTCFG.CFG")); }
  testing_support::ScratchDir dir_;
};

// The error stands in an include file, so the record must name inc.krl and count lines from that
// file's own start.
TEST_F(KrlCheTest, AnErrorFillsMessageFileAndPosition) {
  WriteFile(dir_ / "main.krl", "#M ##\n%INCLUDE inc.krl\n");
  WriteFile(dir_ / "inc.krl", "#R\n  $X ) ##\n");
  // The record says .KRL while the file on disk ends in .krl; the checker has to find it all the
  // same.
  ConfigRecord fixture = Fixture("main.KRL", krolt::Action::kCheck);
  RunResult run = RunChecker(fixture);
  // An error in the source still ends with 0, because the result travels in the record; the
  // missing record below gives 5.
  EXPECT_EQ(run.exit_code, 0);
  EXPECT_EQ(run.out, "      SOURCE  FILE  =inc.krlRule 1:  #M\nRule 2:  #R");
  ConfigRecord result = Result();
  EXPECT_EQ(krolt::Text(result.error.message), "61 SYMBOL ';;' OR '##' EXPECTED");
  EXPECT_EQ(krolt::Text(result.error.file), "inc.krl");
  EXPECT_EQ(krolt::Get(result.error.position), 2 * 80 + 6);
  // Outside the error part every byte is as it was.
  std::string before = Bytes(fixture), after = Bytes(result);
  // Cuts both images at the bounds of the error part, so the bytes before and after it can be
  // compared without listing the fields.
  const std::size_t error_at = offsetof(ConfigRecord, error);
  const std::size_t error_end = error_at + sizeof(krolt::ErrorRecord);
  EXPECT_EQ(after.substr(0, error_at), before.substr(0, error_at));
  EXPECT_EQ(after.substr(error_end), before.substr(error_end));
  // The sources are never touched, and nothing else is written.
  EXPECT_EQ(ReadFile(dir_ / "main.krl"), "#M ##\n%INCLUDE inc.krl\n");
  EXPECT_EQ(ReadFile(dir_ / "inc.krl"), "#R\n  $X ) ##\n");
  // No .KOD file may appear after an error.
  EXPECT_EQ(Entries(dir_.path()),
            (std::vector<std::string>{"KROLTCFG.CFG", "inc.krl", "main.krl"}));
}

TEST_F(KrlCheTest, ACorrectCheckInBatchModeSetsTolWithoutAWait) {
  WriteFile(dir_ / "prog.krl", "--:old\n#M ##\n");
  ConfigRecord fixture = Fixture("prog.KRL", krolt::Action::kCompileBatch);
  RunResult run = RunChecker(fixture);
  EXPECT_EQ(run.exit_code, 0);
  EXPECT_EQ(run.out, "Makes batch file TOL.BAT\nRule 1:  #M");
  // Starting from the fixture and changing just the two expected fields makes the comparison cover
  // the rest of the record, the old error file and position included.
  ConfigRecord expected = fixture;
  krolt::SetText(expected.error.message, "");
  krolt::SetText(expected.command, krolt::kCompileCommand);
  EXPECT_EQ(Bytes(Result()), Bytes(expected));
  EXPECT_EQ(ReadFile(dir_ / "KRLCOMP.TMP"), "prog\n");
  // The old "--:" line stays: krl_che leaves the source as it is, where KRLCHECK would remove the
  // annotation.
  EXPECT_EQ(ReadFile(dir_ / "prog.krl"), "--:old\n#M ##\n");
  EXPECT_EQ(Entries(dir_.path()),
            (std::vector<std::string>{"KRLCOMP.TMP", "KROLTCFG.CFG", "TOL.BAT", "prog.krl"}));
}

TEST_F(KrlCheTest, ACorrectCheckSavesTheCodeAndWaitsForEnter) {
  WriteFile(dir_ / "prog.krl", "#M ##\n");
  ConfigRecord fixture = Fixture("prog.KRL", krolt::Action::kCheck);
  RunResult run = RunChecker(fixture);  // the wait ends at the end of input
  EXPECT_EQ(run.exit_code, 0);
  EXPECT_EQ(run.out, "Rule 1:  #M\n" + kSaving + "No errors found, press ENTER\n");
  // Only the message changes; the command stays, since nothing is to be compiled after a plain
  // check.
  ConfigRecord expected = fixture;
  krolt::SetText(expected.error.message, "");
  EXPECT_EQ(Bytes(Result()), Bytes(expected));
  EXPECT_EQ(ReadFile(dir_ / "prog.KOD"), KodOfEmptyMainRule("M", 81));
  EXPECT_EQ(Entries(dir_.path()),
            (std::vector<std::string>{"KROLTCFG.CFG", "prog.KOD", "prog.krl"}));
}

// A program big enough that structure space pages with three frames.
std::string BigProgram() {
  // The 790 equal statements make a long code list from very few different texts, so it is
  // structure space that fills up. They form a single rule and give one progress row.
  std::string text = "#BIG\n";
  for (int i = 0; i < 790; ++i) text += "  $A := 1 + 2 + 3 + 4 + 5 + 6 + 7 + 8 + $B;\n";
  return text + "##\n";
}

// Checks the same program with little memory, with little memory and an additional disk, and with
// the default heap. The saved code must be the same each time; only the statistics row may differ.
TEST_F(KrlCheTest, StatisticsAppearWhenTheMemoryPaged) {
  WriteFile(dir_ / "big.krl", BigProgram());
  // The atom buffer and three page frames.
  const std::string three_frames =
      std::to_string(krolt::kABufferBytes + krolt::kMinFrames * krolt::kFrameHeapBytes);
  RunResult run =
      RunChecker(Fixture("big.KRL", krolt::Action::kCheck), {{"KROLT_HEAP", three_frames}});
  EXPECT_EQ(run.exit_code, 0);
  // The counts depend on the paging, so the pattern asks only that each is above zero. It must
  // match the whole output, which also rules out a row for another space.
  EXPECT_TRUE(std::regex_match(run.out, std::regex("Rule 1:  #BIG\n" + kSaving +
                                                   "S-Space:[1-9][0-9]* reads [1-9][0-9]* writes "
                                                   "[1-9][0-9]* pages \n"
                                                   "No errors found, press ENTER\n")))
      << run.out;
  // Kept as the reference for the two later runs, which write big.KOD again.
  std::string paged_kod = ReadFile(dir_ / "big.KOD");
  EXPECT_EQ(Entries(dir_.path()), (std::vector<std::string>{"KROLTCFG.CFG", "big.KOD", "big.krl"}));

  // With the additional disk the same code is saved and its temporary file goes too.
  fs::create_directory(dir_ / "drive_c");
  ConfigRecord on_disk = Fixture("big.KRL", krolt::Action::kCheck);
  // The drive letter in the record and the KROLT_DRIVE_C variable belong together: the variable
  // says which folder stands for drive C.
  on_disk.disk = 'C';
  run = RunChecker(on_disk,
                   {{"KROLT_HEAP", three_frames}, {"KROLT_DRIVE_C", (dir_ / "drive_c").string()}});
  EXPECT_EQ(run.exit_code, 0);
  EXPECT_EQ(ReadFile(dir_ / "big.KOD"), paged_kod);
  EXPECT_TRUE(Entries(dir_ / "drive_c").empty());

  // With memory enough nothing pages and no statistics are shown.
  run = RunChecker(Fixture("big.KRL", krolt::Action::kCheck));
  EXPECT_EQ(run.out, "Rule 1:  #BIG\n" + kSaving + "No errors found, press ENTER\n");
  EXPECT_EQ(ReadFile(dir_ / "big.KOD"), paged_kod);
}

// Starts the program directly, because RunChecker would write the very record that has to be
// missing.
TEST_F(KrlCheTest, AMissingRecordIsAFatalStop) {
  testing_support::RunOptions options;
  options.cwd = dir_.path();
  RunResult run = testing_support::RunProgram(testing_support::ProgramPath("krl_che"), {}, options);
  EXPECT_EQ(run.exit_code, 5);
  EXPECT_EQ(run.out,
            "\n--------------------------\nFile not found. Program aborted.\n------ PRESS ENTER "
            "------ \n");
  // The failed run must not leave a new record behind.
  EXPECT_TRUE(Entries(dir_.path()).empty());
}

}  // namespace
