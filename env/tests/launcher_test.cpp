// End-to-end tests of the launcher krl_env: a copy of it runs in a scratch installation whose
// editor, checker and tools are stubs that log their argument vectors and set the record's
// command from a script (see launcher_stub.cpp). Checked: the options, the record written at
// the start, the commands run, the batch, and every way the loop ends.
#include <gtest/gtest.h>

#include <cctype>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "config/records.h"
#include "platform/testing/test_support.h"
#include "platform/testing/tmux_session.h"

namespace {

namespace fs = std::filesystem;
using testing_support::ProgramPath;
using testing_support::ReadFile;
using testing_support::RunOptions;
using testing_support::RunResult;
using testing_support::ScratchDir;
using testing_support::WriteFile;

// Passed in place of the constructor's default list, so bin/ gets no krl_edit at all.
const std::vector<std::string> kNoStubs;
// The bell of the fatal stop goes to the speaker, not the stream.
const std::string kAbortedFrame = "\n--------------------------\n";
// The stream form of the prompt that closes an aborted run. It follows the reason text directly,
// so its leading newline is what ends that text's line.
const std::string kPressEnterFrame = "\n------ PRESS ENTER ------ \n";

// text as the 80-column screen shows it in the stream: a line longer than a row goes on in
// the next one.
std::string Screen(const std::string& text) {
  // The break comes before the 81st character, not after the 80th. A line of exactly 80 characters
  // followed by a newline therefore gives one line end, while 81 characters give a row of 80 and a
  // row of 1.
  std::string out;
  std::size_t column = 0;
  for (char c : text) {
    if (c == '\n') {
      out += c;
      column = 0;
      continue;
    }
    if (column == 80) {
      out += '\n';
      column = 0;
    }
    out += c;
    ++column;
  }
  return out;
}

// The configuration fatal error for file, with the exit handler's report of it.
std::string ConfigurationFatalError(const std::string& file) {
  // Only the first line goes through Screen(), because it holds a path whose length depends on the
  // scratch directory and may pass column 80. The "Exit code=1" is part of the report's text; the
  // process itself ends with 5, which the tests check separately.
  return Screen(" CONFIGURATION FATAL ERROR : file " + file + " NOT FOUND \n") +
         "       press ENTER      \n" + kAbortedFrame + "Exit code=1. Program aborted." +
         kPressEnterFrame;
}

// bin/ holds krl_env, tol0.bat and the stubs; work/ is the current directory. Other names
// under the scratch directory may be given for the two.
class Installation {
 public:
  // Either name may contain a slash, such as "my dir/bin": create_directories makes the levels in
  // between, and does not mind that the second call finds a shared parent already there.
  explicit Installation(const std::vector<std::string>& stubs = {"krl_edit"},
                        const std::string& bin_name = "bin", const std::string& work_name = "work")
      : bin_(dir_ / bin_name), work_(dir_ / work_name) {
    fs::create_directories(bin());
    fs::create_directories(work());
    // The launcher is copied while the stubs are linked, so that its own file really lies in
    // bin(), the directory the tests expect to find in the record as its home.
    fs::copy_file(ProgramPath("krl_env"), bin() / "krl_env");
    fs::copy_file(ProgramPath("tol0.bat"), bin() / "tol0.bat");
    for (const std::string& stub : stubs) AddStub(stub);
  }
  void AddStub(const std::string& name) const { AddProgram("launcher_stub", name); }
  // Installs the built program under name.
  void AddProgram(const std::string& program, const std::string& name) const {
    // The link's name is what the tests see: one stub program serves as editor, checker or
    // compiler, and each start is logged under the path it was called by.
    fs::create_symlink(ProgramPath(program), bin() / name);
  }
  fs::path root() const { return dir_.path(); }
  fs::path bin() const { return bin_; }
  fs::path work() const { return work_; }
  std::string Bin(const std::string& name) const { return (bin() / name).string(); }
  // The script lies in the current directory and is named after the program. Each start of that
  // program uses the next line: "cmd X" leaves X as the record's command and "exit N" ends with
  // that code. A leading "~" in X stands for the home directory.
  void Script(const std::string& program, const std::string& lines) const {
    WriteFile(work() / (program + ".script"), lines);
  }
  // A missing log means that no stub was started. It reads as an empty string, so tests can
  // compare it without a special case.
  std::string Log() const {
    return fs::exists(work() / "stub.log") ? ReadFile(work() / "stub.log") : "";
  }
  std::string Config() const { return ReadFile(work() / krolt::kConfigFileName); }
  // The configuration file as the run-th start of program saw it.
  std::string SeenConfig(const std::string& program, int run) const {
    // Runs count from 1. The copy shows what the launcher had written before the stub put its own
    // command in the record, which the final file no longer shows.
    return ReadFile(work() / (program + "." + std::to_string(run) + ".cfg"));
  }
  // The input is the whole of standard input, so each "\n" in it answers one "press ENTER" wait.
  // Without input those waits meet the end of the stream, and the tests that rely on this show
  // that the launcher still ends.
  RunResult Run(const std::vector<std::string>& args, const std::string& input = "",
                const std::map<std::string, std::string>& env = {}) const {
    RunOptions options;
    options.cwd = work();
    options.input = input;
    options.env = env;
    return testing_support::RunProgram(bin() / "krl_env", args, options);
  }

 private:
  // Must stay the first member: members are initialized in the order of declaration, and bin_ and
  // work_ are built from it.
  ScratchDir dir_;
  fs::path bin_;
  fs::path work_;
};

// A record of the wrong size fails the test without stopping it, so the copy is limited to the
// shorter of the two sizes and reads or writes past neither buffer.
krolt::ConfigRecord RecordOf(const std::string& bytes) {
  krolt::ConfigRecord record;
  EXPECT_EQ(bytes.size(), sizeof record);
  std::memcpy(&record, bytes.data(), std::min(bytes.size(), sizeof record));
  return record;
}

// The raw bytes let a comparison cover the reserved fields and the unused tails of text fields,
// which a comparison field by field would miss.
std::string BytesOf(const krolt::ConfigRecord& record) {
  return std::string(reinterpret_cast<const char*>(&record), sizeof record);
}

// One command line with the output and the record it must give. In the record '@' means that no
// usable disk was named, and 999 is the memory size when there is no /M option. The input holds an
// ENTER for the cases whose message waits for one.
struct OptionCase {
  std::vector<std::string> args;
  std::string input;
  std::string out;
  std::string work_file;
  char disk;
  std::int32_t memory_size;
};

const std::string kUsage =
    "KROLT Integrated Environment V.2.46 1991\n"
    "Use Parameters:   <file>[/<Add_disk>][/M3000/]\n"
    "  <file> - current work file ( default - WORK.KRL )\n"
    "  <Add_disk> - additional disk name A-H\n"
    "  /M3000 - common table memory\n"
    "\n"
    "Press ENTER to continue\n";
const std::string kWrongDisk =
    "Wrong additional disk name changed to the current disk\nPress ENTER to continue\n";

TEST(Launcher, OptionsGiveTheWorkFileDiskAndMemorySize) {
  // The memory option is cut out first, then the disk is looked for in what is left: "PROG/C/M50"
  // prints 50 before DISK=C. With two of them the last counts, so "A/M1/m2" gives 2 and leaves
  // "A/M1", whose "/M1" is no one-letter disk and stays in the name. At most eight digits count
  // (123456789 gives 12345678), and no digits give 1000, not 999. A second argument is read as a
  // continuation of the first; a third is ignored.
  const OptionCase cases[] = {
      {{}, "\n", kUsage, "work", '@', 999},
      {{"PROG/C"}, "", "DISK=C", "PROG", 'C', 999},
      {{"PROG", "/M3000"}, "", "3000\n", "PROG", '@', 3000},
      {{"PROG/C/M50"}, "", "50\nDISK=C", "PROG", 'C', 50},
      {{"PROG/Z"}, "\n", kWrongDisk, "PROG/Z", '@', 999},
      {{"/M12x"}, "", "12\n", "x", '@', 12},
      {{"prog.krl/h"}, "", "DISK=H", "prog.krl", 'H', 999},
      {{"PROG/"}, "\n", kWrongDisk, "PROG/", '@', 999},
      {{"PROG/CD"}, "\n", kWrongDisk, "PROG/CD", '@', 999},
      {{"PROG/M"}, "", "\nBad common memory size (/M1000)\n", "PROG", '@', 1000},
      {{"PROG/m123456789/d"}, "", "12345678\nDISK=D", "PROG", 'D', 12345678},
      {{"A/M1/m2"}, "\n", "2\n" + kWrongDisk, "A/M1", '@', 2},
      {{"PROG", "/B", "ignored"}, "", "DISK=B", "PROG", 'B', 999},
  };
  for (const OptionCase& c : cases) {
    // A new installation for each case: a record or script position left by the previous case
    // would change what this one sees.
    Installation inst;
    // QUIT at the first start ends the loop after one editor run, so the log must hold exactly one
    // line.
    inst.Script("krl_edit", "cmd QUIT\n");
    RunResult r = inst.Run(c.args, c.input);
    std::string label = c.args.empty() ? "(none)" : c.args[0];
    EXPECT_EQ(r.exit_code, 0) << label;
    EXPECT_EQ(r.out, c.out) << label;
    EXPECT_EQ(inst.Log(), "[" + inst.Bin("krl_edit") + "]\n") << label;
    // Read from the editor's copy, because that is the record the options were meant to reach.
    krolt::ConfigRecord record = RecordOf(inst.SeenConfig("krl_edit", 1));
    EXPECT_EQ(krolt::Text(record.work_file), c.work_file) << label;
    EXPECT_EQ(record.disk, c.disk) << label;
    EXPECT_EQ(krolt::Get(record.memory_size), c.memory_size) << label;
  }
}

TEST(Launcher, ANewRecordIsWrittenWholeAtTheStart) {
  Installation inst;
  inst.Script("krl_edit", "cmd QUIT\n");
  ASSERT_EQ(inst.Run({"PROG.KRL/C/M3000"}).exit_code, 0);
  std::string home = inst.bin().string() + "/";
  // The offsets are written out as numbers and not taken from ConfigRecord, so a change to the
  // layout of the structure fails here even if reader and writer still agree with each other.
  // Bytes not set below must be zero.
  std::string expected(1555, '\0');
  expected.replace(0, 20, "Krolt  Configuration");
  // Text fields are a length byte followed by the characters. The empty command takes bytes 20 to
  // 275 (a length of 0 and 255 characters), which puts the length of the home at 276 and its text
  // at 277.
  expected[276] = static_cast<char>(home.size());
  expected.replace(277, home.size(), home);
  expected[532] = 'C';
  expected[533] = 8;
  expected.replace(534, 8, "PROG.KRL");
  expected[1382] = 2;
  expected[1548] = 'f';
  // The size is stored low byte first: 3000 is 0x0BB8, so B8 comes before 0B. The two bytes after
  // them stay zero and end the record at 1555.
  expected[1551] = static_cast<char>(3000 & 0xFF);
  expected[1552] = static_cast<char>(3000 >> 8);
  EXPECT_EQ(inst.SeenConfig("krl_edit", 1), expected);
}

TEST(Launcher, AnExistingRecordKeepsItsRunAndPrintFields) {
  Installation inst;
  krolt::ConfigRecord old{};
  // The filler makes lost bytes visible: if the launcher built a new record, or cleared a field it
  // should keep, some '#' would be missing in the comparison.
  std::memset(&old, '#', sizeof old);
  // Twenty characters, the full width of the signature. A foreign signature does not make the
  // launcher drop the record; it is replaced and the fields below are still kept.
  std::memcpy(old.signature, "something else here!", 20);
  krolt::SetText(old.command, "old command");
  krolt::SetText(old.home, "/old/home/");
  old.disk = 'B';
  krolt::SetText(old.work_file, "OLD.KRL");
  krolt::SetText(old.run_parameters, "run these");
  krolt::SetText(old.print_parameters, "OBJ.KD2 3");
  krolt::SetText(old.print_file, "OUT.LST");
  krolt::Set(old.debug_level, 1);
  krolt::SetText(old.error.message, "old message");
  krolt::SetText(old.error.file, "OLD.KRL");
  // The position has to survive although the error's message and file are cleared.
  krolt::Set(old.error.position, 3 * 80 + 7);
  old.action = krolt::Action::kCheck;
  old.reserved[0] = 7;
  old.reserved[1] = 8;
  krolt::Set(old.memory_size, 5555);
  WriteFile(inst.work() / "kroltcfg.cfg", BytesOf(old));
  inst.Script("krl_edit", "cmd QUIT\n");
  ASSERT_EQ(inst.Run({"PROG/C/M50"}).exit_code, 0);

  // Starting from the old record means only the changes are listed; whatever is not named here,
  // such as the debug level, the print fields and the reserved bytes, must come through untouched.
  krolt::ConfigRecord expected = old;
  std::memcpy(expected.signature, "Krolt  Configuration", 20);
  krolt::SetText(expected.command, "");
  krolt::SetText(expected.home, inst.bin().string() + "/");
  expected.disk = 'C';
  krolt::SetText(expected.work_file, "PROG");
  krolt::SetText(expected.error.message, "");
  krolt::SetText(expected.error.file, "");
  expected.action = krolt::Action::kCrossReference;
  krolt::Set(expected.memory_size, 50);
  std::string seen = inst.SeenConfig("krl_edit", 1);
  EXPECT_EQ(seen, BytesOf(expected));
  // The byte comparison above already covers these fields. Reading them one by one tells which
  // field was lost when it fails.
  krolt::ConfigRecord record = RecordOf(seen);
  EXPECT_EQ(krolt::Text(record.run_parameters), "run these");
  EXPECT_EQ(krolt::Text(record.print_parameters), "OBJ.KD2 3");
  EXPECT_EQ(krolt::Text(record.print_file), "OUT.LST");
  EXPECT_EQ(krolt::Get(record.debug_level), 1);
  EXPECT_EQ(krolt::Get(record.error.position), 3 * 80 + 7);
  // The file was found without regard to case and is rewritten under its own name.
  std::vector<std::string> configs;
  // Collects each spelling of the name, so a second file written beside the old one would give two
  // entries and fail.
  for (const auto& entry : fs::directory_iterator(inst.work())) {
    std::string name = entry.path().filename().string();
    std::string lower = name;
    // tolower is undefined for negative values, which a plain char may hold, hence the cast.
    for (char& ch : lower) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    if (lower == "kroltcfg.cfg") configs.push_back(name);
  }
  EXPECT_EQ(configs, std::vector<std::string>{"kroltcfg.cfg"});
}

TEST(Launcher, RunsEachCommandWithItsExactArgumentsThenTheEditorAgain) {
  // The checker is installed only as krl_lint.exe while the command says krl_lint, so the launcher
  // has to find it by adding the extension.
  Installation inst({"krl_edit", "krl_crf", "krl_pnt", "krl_lint.exe"});
  // The second command has double blanks, a tab and a trailing blank: runs of them separate
  // arguments and none yields an empty one. Three commands and the QUIT make four editor starts.
  inst.Script("krl_edit",
              "cmd ~krl_crf n PROG\n"
              "cmd ~krl_pnt  s s p\tOBJ.KD2 3 \n"
              "cmd ~krl_lint n PROG\n"
              "cmd QUIT\n");
  RunResult r = inst.Run({"PROG.KRL"});
  EXPECT_EQ(r.exit_code, 0);
  EXPECT_EQ(r.out, "");
  std::string edit = "[" + inst.Bin("krl_edit") + "]\n";
  EXPECT_EQ(inst.Log(), edit + "[" + inst.Bin("krl_crf") + "][n][PROG]\n" + edit + "[" +
                            inst.Bin("krl_pnt") + "][s][s][p][OBJ.KD2][3]\n" + edit + "[" +
                            inst.Bin("krl_lint.exe") + "][n][PROG]\n" + edit);
}

TEST(Launcher, NamesWithShellCharactersAreJustNames) {
  Installation inst({"krl_edit", "krl_crf"});
  // The line is split at blanks and nothing else, so "$(touch x)" becomes the two arguments
  // "$(touch" and "x)", and quotes and ">" stay ordinary characters.
  inst.Script("krl_edit",
              "cmd ~krl_crf n a;touch${IFS}pwned $(touch x) `touch y` 'q\" >z\n"
              "cmd QUIT\n");
  RunResult r = inst.Run({"a;touch${IFS}pwned.krl"});
  EXPECT_EQ(r.exit_code, 0);
  std::string edit = "[" + inst.Bin("krl_edit") + "]\n";
  EXPECT_EQ(inst.Log(), edit + "[" + inst.Bin("krl_crf") +
                            "][n][a;touch${IFS}pwned][$(touch][x)][`touch][y`]['q\"][>z]\n" + edit);
  EXPECT_EQ(krolt::Text(RecordOf(inst.SeenConfig("krl_edit", 1)).work_file),
            "a;touch${IFS}pwned.krl");
  // Files that could appear if a shell had expanded, run or redirected parts of the command.
  for (const char* name : {"pwned", "x", "y", "z", "'q\""}) {
    EXPECT_FALSE(fs::exists(inst.work() / name)) << name;
  }
}

TEST(Launcher, AProgramWithShellCharactersInItsNameIsNotFound) {
  Installation inst({"krl_edit", "krl_crf"});
  // The program's name reaches to the first blank, so it is "krl_crf;touch" and "pwned" is its
  // argument. The real krl_crf is installed on purpose: a shell would run it and the log would
  // show that.
  inst.Script("krl_edit", "cmd ~krl_crf;touch pwned\n");
  RunResult r = inst.Run({"PROG"}, "\n\n");
  EXPECT_EQ(r.exit_code, 5);
  EXPECT_EQ(r.out, ConfigurationFatalError(inst.Bin("krl_crf;touch")));
  EXPECT_EQ(inst.Log(), "[" + inst.Bin("krl_edit") + "]\n");
  EXPECT_FALSE(fs::exists(inst.work() / "pwned"));
}

TEST(Launcher, AMissingProgramIsTheConfigurationFatalError) {
  Installation inst;
  // The program is looked for before it is started, and its absence is fatal: the editor does not
  // get another turn, as the single log line shows.
  inst.Script("krl_edit", "cmd ~krl_int\n");
  RunResult r = inst.Run({"PROG"});
  EXPECT_EQ(r.exit_code, 5);
  EXPECT_EQ(r.out, ConfigurationFatalError(inst.Bin("krl_int")));
  EXPECT_EQ(inst.Log(), "[" + inst.Bin("krl_edit") + "]\n");
}

TEST(Launcher, AMissingEditorIsTheConfigurationFatalError) {
  Installation inst(kNoStubs);
  // The same check applies to the editor itself, before the first turn of the loop.
  RunResult r = inst.Run({"PROG"});
  EXPECT_EQ(r.exit_code, 5);
  EXPECT_EQ(r.out, ConfigurationFatalError(inst.Bin("krl_edit")));
}

// The compile script runs both passes from the programs' folder and the Pascal compiler from
// PATH with the options file beside the units.
TEST(Launcher, TolRunsTheCompileBatchAndEnds) {
  Installation inst({"krl_edit", "krl_che", "krl_anl", "krl_cod", "fpc"});
  inst.Script("krl_edit", "cmd ~krl_che\n");
  inst.Script("krl_che", "cmd TOL\n");
  std::string bin = inst.bin().string() + "/";
  // The checker stub only leaves the TOL command, so the test writes the batch. The folder is
  // passed with its trailing slash because program names are appended to it, and the line ends in
  // CR LF as in a DOS batch file.
  WriteFile(inst.work() / "TOL.BAT", "@call " + bin + "tol0.bat PROG " + bin + "\r\n");
  // PATH holds nothing but bin, so the fpc that is found must be the stub and not a compiler
  // installed on the machine.
  RunResult r = inst.Run({"PROG.KRL"}, "", {{"PATH", inst.bin().string()}});
  EXPECT_EQ(r.exit_code, 0);
  EXPECT_EQ(r.out, "");
  // No editor line follows the compiler's: TOL ends the loop, unlike an ordinary command.
  EXPECT_EQ(inst.Log(), "[" + inst.Bin("krl_edit") + "]\n[" + inst.Bin("krl_che") + "]\n[" +
                            inst.Bin("krl_anl") + "][s]\n[" + inst.Bin("krl_cod") + "][s]\n[" +
                            inst.Bin("fpc") + "][@" + bin + "pascal/krolt.cfg][tolp.pas]\n");
}

// A pass that is not installed stops the compile batch with one message, not one for the
// script's line and another for the "@call" line of TOL.BAT, and no "Dos Error".
TEST(Launcher, AMissingPassStopsTheCompileBatchWithOneMessage) {
  // krl_anl is left out, but krl_cod and fpc are there, so their absence from the log proves that
  // the batch stopped and did not merely fail to find them.
  Installation inst({"krl_edit", "krl_che", "krl_cod", "fpc"});
  inst.Script("krl_edit", "cmd ~krl_che\n");
  inst.Script("krl_che", "cmd TOL\n");
  std::string bin = inst.bin().string() + "/";
  WriteFile(inst.work() / "TOL.BAT", "@call " + bin + "tol0.bat PROG " + bin + "\r\n");
  RunResult r = inst.Run({"PROG.KRL"}, "", {{"PATH", inst.bin().string()}});
  // A failed pass does not change the launcher's own exit code.
  EXPECT_EQ(r.exit_code, 0);
  EXPECT_EQ(r.out, "Bad command or file name\n");
  EXPECT_EQ(inst.Log(), "[" + inst.Bin("krl_edit") + "]\n[" + inst.Bin("krl_che") + "]\n");
}

TEST(Launcher, AMissingBatchIsAFailedStartAndStillEnds) {
  Installation inst({"krl_edit", "krl_che"});
  inst.Script("krl_edit", "cmd ~krl_che\n");
  inst.Script("krl_che", "cmd TOL\n");
  // No TOL.BAT was written. Error 2 is DOS's "file not found"; it is printed, and the run still
  // ends with 0 and without a return to the editor.
  RunResult r = inst.Run({"PROG.KRL"});
  EXPECT_EQ(r.exit_code, 0);
  EXPECT_EQ(r.out, "Dos Error=2\n");
  EXPECT_EQ(inst.Log(), "[" + inst.Bin("krl_edit") + "]\n[" + inst.Bin("krl_che") + "]\n");
}

TEST(Launcher, QuitLeftByACommandEndsTheLoop) {
  Installation inst({"krl_edit", "krl_che"});
  inst.Script("krl_edit", "cmd ~krl_che\n");
  // QUIT comes from the checker here, so the loop must look at the command after a program has run
  // and not only after the editor.
  inst.Script("krl_che", "cmd QUIT\n");
  EXPECT_EQ(inst.Run({"PROG.KRL"}).exit_code, 0);
  EXPECT_EQ(inst.Log(), "[" + inst.Bin("krl_edit") + "]\n[" + inst.Bin("krl_che") + "]\n");
}

TEST(Launcher, AnEmptyCommandStartsTheShellWithoutArguments) {
  Installation inst({"krl_edit", "shell"});
  // "cmd" alone leaves an empty command, which means the shell named by COMSPEC.
  inst.Script("krl_edit", "cmd\ncmd QUIT\n");
  RunResult r = inst.Run({"PROG"}, "", {{"COMSPEC", inst.Bin("shell")}});
  EXPECT_EQ(r.exit_code, 0);
  std::string edit = "[" + inst.Bin("krl_edit") + "]\n";
  EXPECT_EQ(inst.Log(), edit + "[" + inst.Bin("shell") + "]\n" + edit);
}

TEST(Launcher, AShellThatCannotStartIsReportedAndTheLoopGoesOn) {
  Installation inst;
  inst.Script("krl_edit", "cmd\ncmd QUIT\n");
  // COMSPEC names a file that does not exist. Unlike a missing program this is not fatal: the
  // error is shown, the one ENTER in the input answers its wait, and the editor's second start
  // supplies QUIT.
  RunResult r = inst.Run({"PROG"}, "\n", {{"COMSPEC", inst.Bin("none")}});
  EXPECT_EQ(r.exit_code, 0);
  EXPECT_EQ(r.out, "Dos Error=2\n");
  std::string edit = "[" + inst.Bin("krl_edit") + "]\n";
  EXPECT_EQ(inst.Log(), edit + edit);
}

TEST(Launcher, AnEditorThatFailsEndsTheLoop) {
  Installation inst({"krl_edit", "krl_che"});
  // The first start succeeds, so the failure is met on the way back from a command. The editor's 2
  // appears only in the message; the launcher ends with 5.
  inst.Script("krl_edit", "cmd ~krl_che\nexit 2\n");
  RunResult r = inst.Run({"PROG.KRL"});
  EXPECT_EQ(r.exit_code, 5);
  EXPECT_EQ(r.out,
            kAbortedFrame + "Editor ended with exit code 2. Program aborted." + kPressEnterFrame);
  EXPECT_EQ(inst.Log(), "[" + inst.Bin("krl_edit") + "]\n[" + inst.Bin("krl_che") + "]\n[" +
                            inst.Bin("krl_edit") + "]\n");
}

TEST(Launcher, AnEditorThatCannotStartEndsTheLoop) {
  Installation inst(kNoStubs);
  // The file exists, so the check for a missing program passes and only the start fails, with
  // error 5, DOS's "access denied". With no editor the loop cannot go on, so this ends the run
  // where the same error from a command would not.
  WriteFile(inst.bin() / "krl_edit", "not a program\n");
  RunResult r = inst.Run({"PROG.KRL"});
  EXPECT_EQ(r.exit_code, 5);
  EXPECT_EQ(r.out, "Dos Error=5\n");
}

TEST(Launcher, ADamagedRecordEndsThroughTheExitHandler) {
  Installation inst;
  // Five bytes where a whole record is expected. A file that is too short is a read error, not a
  // reason to begin a new record, and it stops the run before the editor starts.
  WriteFile(inst.work() / "KROLTCFG.CFG", "short");
  RunResult r = inst.Run({"PROG"});
  EXPECT_EQ(r.exit_code, 5);
  EXPECT_EQ(r.out, kAbortedFrame + "Disk read error. Program aborted." + kPressEnterFrame);
  EXPECT_EQ(inst.Log(), "");
}

TEST(Launcher, AWorkFileTooLongForItsFieldIsStoredRelativeOrRefused) {
  Installation inst;
  inst.Script("krl_edit", "cmd QUIT\n");
  // The relative form is 70 + 9 = 79 characters. The absolute one adds the path of the current
  // directory and a slash, which always takes it beyond 80, so only the relative form fits.
  fs::path deep = inst.work() / std::string(70, 'd');
  fs::create_directory(deep);
  std::string absolute = (deep / "PROG.KRL").string();
  ASSERT_EQ(inst.Run({absolute}).exit_code, 0);
  EXPECT_EQ(krolt::Text(RecordOf(inst.SeenConfig("krl_edit", 1)).work_file),
            std::string(70, 'd') + "/PROG.KRL");

  Installation refused;
  // This name is already relative, so there is no shorter form to fall back on. The error names
  // the work file here, not a program.
  std::string name(81, 'n');
  RunResult r = refused.Run({name}, "\n\n");
  EXPECT_EQ(r.exit_code, 5);
  EXPECT_EQ(r.out, ConfigurationFatalError(name));
  EXPECT_EQ(refused.Log(), "");
}

// The home directory starts every command the editor builds and the compile batch's lines, so
// a home that a blank or tab would split, or in which the batch runner would replace a "%"
// and a digit, is stored relative to the current directory when that form is safe, and is
// otherwise refused: a program named by a part of it (here "my") is never run.
TEST(Launcher, AHomeThatWouldNotStayOneWordIsStoredRelativeOrRefused) {
  struct Case {
    std::string bin;
    std::string work;
    std::string home;  // the home in the record; empty when the start is refused
  };
  // The relative form helps only when the bad part lies above both directories: from "my dir/work"
  // the home is "../bin/", but from "work" it would still be "../my bin/" or "../v%1/bin/". In
  // "100%/bin" the "%" is followed by a slash, not a digit, so the absolute home is kept.
  const Case cases[] = {
      {"my bin", "work", ""},
      {"my\tdir/bin", "my\tdir/work", "../bin/"},
      {"v%1/bin", "work", ""},
      {"my dir/bin", "my dir/work", "../bin/"},
      {"100%/bin", "work", "100%/bin/"},
  };
  for (const Case& c : cases) {
    Installation inst({"krl_edit"}, c.bin, c.work);
    // If the path were split at the blank, its first word would be this link. It is a working
    // stub, so such a start would show in the log.
    fs::create_symlink(ProgramPath("launcher_stub"), inst.root() / "my");
    inst.Script("krl_edit", "cmd QUIT\n");
    RunResult r = inst.Run({"PROG"});
    if (c.home.empty()) {
      EXPECT_EQ(r.exit_code, 5) << c.bin;
      // The editor is installed; the refusal uses the same message as a missing one.
      EXPECT_EQ(r.out, ConfigurationFatalError(inst.Bin("krl_edit"))) << c.bin;
      EXPECT_EQ(inst.Log(), "") << c.bin;
      continue;
    }
    // The table's "100%/bin/" only marks the case as accepted; the absolute path is known only at
    // run time.
    std::string home = c.home == "../bin/" ? c.home : inst.bin().string() + "/";
    EXPECT_EQ(r.exit_code, 0) << c.bin;
    // With a relative home the editor is still started by a full path: the current directory, a
    // slash and then "../bin/krl_edit".
    std::string editor = (home.front() == '/' ? "" : inst.work().string() + "/") + home;
    EXPECT_EQ(inst.Log(), "[" + editor + "krl_edit]\n") << c.bin;
    EXPECT_EQ(krolt::Text(RecordOf(inst.SeenConfig("krl_edit", 1)).home), home) << c.bin;
  }
}

// In a real terminal: the interactive shell gets the terminal as it was before the launcher
// started; a full-screen program run as a command takes the terminal, and Ctrl-C ends it but
// not the launcher, which goes on (its next wait would have ended it had it taken the
// interrupt); the terminal is the same at the end.
TEST(LauncherInATerminal, ChildrenGetTheTerminalAndItsInterruptsAndGiveThemBack) {
  if (!testing_support::TmuxAvailable()) GTEST_SKIP() << "no tmux";
  constexpr int kRows = 30;
  Installation inst;
  inst.AddProgram("waitbeep", "waitbeep");
  // It exists but cannot be started, which gives an error message with a wait. That wait is the
  // proof that the launcher outlived the Ctrl-C.
  WriteFile(inst.bin() / "plain", "not a program\n");
  // One line for each of the four editor starts: the shell, a full-screen program, the failing
  // start and the end.
  inst.Script("krl_edit", "cmd\ncmd ~waitbeep 300\ncmd ~plain\ncmd QUIT\n");
  // The terminal modes are saved before and after the launcher and compared at the end. MARKER
  // shows whether the main screen comes back intact, and the final sleep keeps the pane open so
  // that its last state can be read.
  WriteFile(inst.work() / "run.sh", "cd " + inst.work().string() +
                                        "\n"
                                        "s1=$(stty -g); echo \"$s1\" > before.txt; echo MARKER\n"
                                        "PS1=\"READY> \" COMSPEC=/bin/sh " +
                                        inst.Bin("krl_env") +
                                        " PROG\n"
                                        "rc=$?; s2=$(stty -g)\n"
                                        "[ \"$s1\" = \"$s2\" ] && same=yes || same=no\n"
                                        "echo \"rc=$rc same=$same\"\n"
                                        "exec sleep 60\n");
  testing_support::TmuxSession tmux("bash " + (inst.work() / "run.sh").string(), kRows);
  ASSERT_TRUE(tmux.WaitForAnyRow("READY>"));
  // Saves the modes as the inner shell's child sees them, for the comparison with before.txt
  // below.
  tmux.SendKeys("stty -g > inshell.txt; exit");
  tmux.SendKeys("Enter");
  ASSERT_TRUE(tmux.WaitForRow(
      kRows, std::string(19, ' ') + "Press any key to suspend execution or ESC to exit"));
  EXPECT_TRUE(tmux.AlternateScreen());
  // Sent only once the message is on the screen, so that the interrupt meets waitbeep and not the
  // launcher between two programs.
  tmux.SendKeys("C-c");
  ASSERT_TRUE(tmux.WaitForAnyRow("Dos Error=5"));
  EXPECT_FALSE(tmux.AlternateScreen());
  // Ends the wait after the error; the editor's last start then leaves QUIT.
  tmux.SendKeys("Enter");
  ASSERT_TRUE(tmux.WaitForAnyRow("rc=0 same=yes"));
  EXPECT_EQ(tmux.Screen()[0], "MARKER");
  EXPECT_EQ(ReadFile(inst.work() / "inshell.txt"), ReadFile(inst.work() / "before.txt"));
  std::string edit = "[" + inst.Bin("krl_edit") + "]\n";
  EXPECT_EQ(inst.Log(), edit + edit + edit + edit);
}

}  // namespace
