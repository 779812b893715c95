// Tests of starting programs: splitting a command, finding its program, the exact argument
// vector a child gets, names with shell characters, exit codes and failed starts, the
// interrupt signals around a child, the batch runner and the interactive shell.
#include "platform/process.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>

#include <filesystem>
#include <optional>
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
using testing_support::ScratchWorkDir;
using testing_support::WriteFile;

// Sets (or, with nullopt, removes) an environment variable for the life of the object.
class ScopedEnv {
 public:
  // The old value is copied before setenv or unsetenv runs, because the pointer from getenv may no
  // longer hold it afterwards. If the variable was not set, old_ stays without a value.
  ScopedEnv(const char* name, const std::optional<std::string>& value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    if (value) {
      setenv(name, value->c_str(), 1);
    } else {
      unsetenv(name);
    }
  }
  // A variable that was absent is removed again rather than set to an empty text, since the two
  // can mean different things to the code under test.
  ~ScopedEnv() {
    if (old_) {
      setenv(name_, old_->c_str(), 1);
    } else {
      unsetenv(name_);
    }
  }

 private:
  // Only the pointer is kept, and the destructor uses it again, so the name must outlive the
  // object; the callers pass string literals.
  const char* name_;
  std::optional<std::string> old_;
};

// A scratch work directory holding the probe under the given names, logging to probe.log.
class ProbeDir {
 public:
  // Each name is a symbolic link to the same probe program. The probe logs its argv[0], so the log
  // tells under which name and path it was started. The initializer of log_ reads dir_, which
  // works because dir_ is declared first.
  explicit ProbeDir(const std::vector<std::string>& names)
      : log_("KROLT_PROBE_LOG", (dir_ / "probe.log").string()) {
    for (const std::string& name : names)
      fs::create_symlink(ProgramPath("process_probe"), dir_ / name);
  }
  fs::path operator/(const std::string& name) const { return dir_ / name; }
  // The file comes into being with the first child that logs, so its existence is checked before
  // reading; a test can then also show that nothing ran.
  std::string Log() const {
    return fs::exists(dir_ / "probe.log") ? ReadFile(dir_ / "probe.log") : "";
  }
  // Only the folder is resolved. The name is appended as text, because resolving it as well would
  // follow the link to the probe itself, fail for a missing file and fold away a "..".
  std::string Abs(const std::string& name) const {
    return fs::canonical(dir_.path()).string() + "/" + name;
  }

 private:
  // Must stay before log_: members are built in this order and destroyed in reverse, so the
  // variable is put back before the directory goes.
  ScratchWorkDir dir_;
  ScopedEnv log_;
};

TEST(SplitCommand, WordsAreRunsBetweenBlanksAndTabs) {
  struct Case {
    std::string command;
    std::vector<std::string> words;
  };
  // Quotes, semicolons and "$(" are ordinary characters here: 'd e" is two words, each keeping its
  // lone quote. A command of blanks only has no words.
  const Case cases[] = {
      {"", {}},
      {" \t  ", {}},
      {"krl_che", {"krl_che"}},
      {"  /bin/krl_pnt s s p  obj 3\t4 ", {"/bin/krl_pnt", "s", "s", "p", "obj", "3", "4"}},
      {"a;b $(c) 'd e\"", {"a;b", "$(c)", "'d", "e\""}},
  };
  for (const Case& c : cases) EXPECT_EQ(platform::SplitCommand(c.command), c.words) << c.command;
}

TEST(FindProgram, ResolvesLikeAFileNameWithExeOptional) {
  ProbeDir dir({"tool", "prog.exe", "Mixed"});
  fs::create_directory(dir / "folder");
  // "link/.." is the folder above the link's target, not this directory: the path keeps the
  // "..", so that the program run (or named as missing) is the file tested.
  fs::create_directories(dir / "elsewhere/inner");
  // With this layout, link/.. is elsewhere, so link/../other exists and link/../tool does not.
  // Shortening the path as text would turn that round: other would be missing and tool would be
  // found.
  fs::create_symlink(ProgramPath("process_probe"), dir / "elsewhere/other");
  fs::create_directory_symlink("elsewhere/inner", dir / "link");
  struct Case {
    std::string word;
    std::string path;
    bool found;
  };
  // A failed lookup still gives a full path, the one a message can name. A directory counts as not
  // found even though the name exists.
  const Case cases[] = {
      {"tool", dir.Abs("tool"), true},
      {"./TOOL", dir.Abs("tool"), true},
      {"prog", dir.Abs("prog.exe"), true},
      {"PROG.EXE", dir.Abs("prog.exe"), true},
      {"mixed", dir.Abs("Mixed"), true},
      {"missing", dir.Abs("missing"), false},
      {"folder", dir.Abs("folder"), false},
      {"link/../other", dir.Abs("link/../other"), true},
      {"link/../tool", dir.Abs("link/../tool"), false},
  };
  for (const Case& c : cases) {
    platform::ProgramLookup lookup = platform::FindProgram(c.word);
    EXPECT_EQ(lookup.path, c.path) << c.word;
    EXPECT_EQ(lookup.found, c.found) << c.word;
  }
}

TEST(RunCommand, StartsTheProgramDirectlyWithExactlyItsWords) {
  ProbeDir dir({"tool", "prog.exe"});
  // A shell would run touch, strip the quotes and expand the star. Here the blanks alone divide
  // the text, so $(touch x) reaches the child as the two words $(touch and x).
  platform::ChildResult r = platform::RunCommand("tool  a\tb 'c;d' $(touch x) \"e f\" *");
  EXPECT_EQ(r.start_error, 0);
  EXPECT_EQ(r.exit_code, 0);
  r = platform::RunCommand("prog n WORK");
  EXPECT_EQ(r.start_error, 0);
  // Both runs append to one log, so this compares them together and in order. The first element is
  // the full path of the file found, prog.exe for the word prog, while the arguments keep their
  // case.
  EXPECT_EQ(dir.Log(), "[" + dir.Abs("tool") +
                           "][a][b]['c;d'][$(touch][x)][\"e][f\"][*] int=default\n[" +
                           dir.Abs("prog.exe") + "][n][WORK] int=default\n");
  EXPECT_FALSE(fs::exists(dir / "x"));
}

TEST(RunCommand, ANameWithShellCharactersRunsNothing) {
  ProbeDir dir({"tool"});
  // ${IFS} is a blank to a shell but not to the splitter, so each command remains a single word
  // and is looked up whole as a file name. That tool exists makes no difference.
  for (const char* command : {"tool;touch${IFS}pwned", "tool&&touch", "$(touch${IFS}pwned)",
                              "`touch${IFS}pwned`", "tool|touch"}) {
    platform::ChildResult r = platform::RunCommand(command);
    EXPECT_EQ(r.start_error, platform::kStartFileNotFound) << command;
  }
  EXPECT_EQ(dir.Log(), "");
  EXPECT_FALSE(fs::exists(dir / "pwned"));
}

TEST(RunCommand, ReportsExitCodesSignalsAndFailedStarts) {
  ProbeDir dir({"tool"});
  {
    // The child inherits this process's environment, so the variable has to be set around the
    // call.
    ScopedEnv exit_code("KROLT_PROBE_EXIT", "7");
    EXPECT_EQ(platform::RunCommand("tool").exit_code, 7);
  }
  {
    // A child ended by a signal has no exit code of its own; it is reported as 128 plus the signal
    // number, here 143.
    ScopedEnv sig("KROLT_PROBE_SIGNAL", "15");
    EXPECT_EQ(platform::RunCommand("tool").exit_code, 128 + 15);
  }
  WriteFile(dir / "plain", "not a program\n");
  WriteFile(dir / "garbage", "not a program either\n");
  // The execute bit separates the two failures: plain is refused for lack of it, while garbage
  // passes that check and fails because its content is no program format. It is not handed to a
  // shell as a script, as execvp would do.
  chmod((dir / "garbage").c_str(), 0755);
  EXPECT_EQ(platform::RunCommand("plain").start_error, platform::kStartAccessDenied);
  EXPECT_EQ(platform::RunCommand("garbage").start_error, platform::kStartBadFormat);
  EXPECT_EQ(platform::RunCommand("missing").start_error, platform::kStartFileNotFound);
  // A command without words starts nothing and counts as success.
  platform::ChildResult nothing = platform::RunCommand("   ");
  EXPECT_EQ(nothing.start_error, 0);
  EXPECT_EQ(nothing.exit_code, 0);
}

// Counts SIGINT and SIGQUIT together, as both get the same handler in the test below.
int g_interrupts = 0;
void CountInterrupt(int) {
  ++g_interrupts;
}

// The child signals its parent, this process, while RunCommand waits for it. A signal that arrives
// while ignored is discarded, not kept pending, so the count stays at zero even after the handlers
// return.
TEST(RunCommand, IgnoresInterruptsWhileTheChildRunsAndPutsTheHandlersBack) {
  ProbeDir dir({"tool"});
  struct sigaction count {};
  count.sa_handler = CountInterrupt;
  sigemptyset(&count.sa_mask);
  struct sigaction old_int {
  }, old_quit{};
  sigaction(SIGINT, &count, &old_int);
  sigaction(SIGQUIT, &count, &old_quit);
  g_interrupts = 0;
  {
    ScopedEnv interrupt("KROLT_PROBE_INTERRUPT_PARENT", "1");
    EXPECT_EQ(platform::RunCommand("tool").exit_code, 0);
  }
  EXPECT_EQ(g_interrupts, 0);
  struct sigaction now_int {
  }, now_quit{};
  // One call does two things: it puts back the action from before the test and hands out the one
  // RunCommand left installed, which is then compared with CountInterrupt.
  sigaction(SIGINT, &old_int, &now_int);
  sigaction(SIGQUIT, &old_quit, &now_quit);
  EXPECT_EQ(now_int.sa_handler, CountInterrupt);
  EXPECT_EQ(now_quit.sa_handler, CountInterrupt);
  // The child had the default action for SIGINT, not the parent's handler or "ignore".
  EXPECT_EQ(dir.Log(), "[" + dir.Abs("tool") + "] int=default\n");
}

// An ignored signal stays ignored across exec, whereas a handler falls back to the default. The
// child must therefore get the action from before the call, not the "ignore" that the parent uses
// while it waits.
TEST(RunCommand, AnInterruptIgnoredBeforeStaysIgnoredInTheChild) {
  ProbeDir dir({"tool"});
  struct sigaction ignore {
  }, old{};
  ignore.sa_handler = SIG_IGN;
  sigaction(SIGINT, &ignore, &old);
  platform::RunCommand("tool");
  sigaction(SIGINT, &old, nullptr);
  EXPECT_EQ(dir.Log(), "[" + dir.Abs("tool") + "] int=ignore\n");
}

// The batch runner, seen through a program that runs it and the log of its children.
struct BatchRun {
  // What the runner printed: messages of the batch, then the line with start_error and exit_code.
  std::string out;
  std::string log;
};

// The runner works in a process of its own, with its own directory and environment. In its parent
// role the probe returns 0 however the batch ended, so another code means that the runner itself
// broke off. The log is only appended to, so a test that calls this repeatedly must remove it in
// between.
BatchRun RunBatchProgram(const ScratchDir& dir, const std::vector<std::string>& args) {
  RunOptions options;
  options.cwd = dir.path();
  options.env["KROLT_PROBE_LOG"] = (dir / "probe.log").string();
  testing_support::RunResult r = RunProgram(ProgramPath("process_probe"), args, options);
  EXPECT_EQ(r.exit_code, 0);
  return {r.out, fs::exists(dir / "probe.log") ? ReadFile(dir / "probe.log") : ""};
}

TEST(RunBatch, RunsEachCommandLineWithItsArguments) {
  ScratchDir dir;
  fs::create_symlink(ProgramPath("process_probe"), dir / "tool");
  fs::create_directory(dir / "lib");
  // Both line ends are accepted, and REM and CALL in either case. A parameter that was not given
  // becomes nothing, so [%3] gives [] and x%9y gives xy. A percent sign without a digit after it
  // stays as written. The byte 1A ends the file, so the line behind it never runs.
  WriteFile(dir / "MAIN.BAT",
            "@REM the compile steps\r\n"
            "\r\n"
            "  @ tool %1 %2 [%3]\r\n"
            "rem tool never\n"
            "call tool %0 x%9y\n"
            "CALL lib/sub.bat %2 %1\n"
            "   \n"
            "tool 100% %x %\n"
            "\x1a"
            "tool after the end of file\n");
  WriteFile(dir / "lib/Sub.bat", "tool sub %0 %1 %2\n");
  std::string tool = fs::canonical(dir.path()).string() + "/tool";
  // The file is found in spite of its upper-case name, but %0 is the name as the caller wrote it,
  // main.bat. The called batch likewise sees lib/sub.bat, with the two arguments swapped by %2 %1.
  BatchRun run = RunBatchProgram(dir, {"--batch", "main.bat", "one", "two"});
  EXPECT_EQ(run.out, "start_error=0 exit_code=0\n");
  EXPECT_EQ(run.log, "[" + tool + "][one][two][[]] int=default\n" + "[" + tool +
                         "][main.bat][xy] int=default\n" + "[" + tool +
                         "][sub][lib/sub.bat][two][one] int=default\n" + "[" + tool +
                         "][100%][%x][%] int=default\n");
}

TEST(RunBatch, ABatchNamedOnAnotherBatchLineRunsThroughTheRunner) {
  ScratchDir dir;
  fs::create_symlink(ProgramPath("process_probe"), dir / "krl_anl");
  WriteFile(dir / "TOL.BAT",
            "@call " + dir.path().string() + "/tol0.bat PROG " + dir.path().string() + "/\n");
  // %2 is a folder with its slash, so %2krl_anl joins into the full path of the program, and %1
  // becomes PROG.
  WriteFile(dir / "tol0.bat", "%2krl_anl s %1\n");
  // The batch line spells the folder as dir.path() does, so the expected path is tidied as text
  // and not resolved through links.
  std::string anl = (dir.path() / "krl_anl").lexically_normal().string();
  BatchRun run = RunBatchProgram(dir, {"--run", "tol.bat"});
  EXPECT_EQ(run.out, "start_error=0 exit_code=0\n");
  EXPECT_EQ(run.log, "[" + anl + "][s][PROG] int=default\n");
}

// A step that cannot be started or fails stops its batch and every batch that called it,
// with one message, also through "@call" lines; the result is the failed step's.
TEST(RunBatch, AFailedStepStopsTheBatchAndItsCallersWithOneMessage) {
  struct Case {
    std::string name;
    std::string step;  // the line of the called batch that fails
    std::string out;
  };
  ScratchDir dir;
  std::string folder = fs::canonical(dir.path()).string();
  // A step that did not start shows its error and exit code 0; one that ran and failed shows
  // start_error 0 and its code, and its message names the command after the parameters were filled
  // in.
  const Case cases[] = {
      {"missing", "%2missing s", "Bad command or file name\nstart_error=2 exit_code=0\n"},
      {"not a program", "%2plain s", "Bad command or file name\nstart_error=5 exit_code=0\n"},
      {"exit code", "%2fail s %1",
       "Compile step failed: " + folder + "/fail s PROG, exit code 4\nstart_error=0 exit_code=4\n"},
  };
  fs::create_symlink(ProgramPath("process_probe"), dir / "tool");
  WriteFile(dir / "plain", "not a program\n");
  WriteFile(dir / "fail", "#!/bin/sh\nexit 4\n");
  fs::permissions(dir / "fail", fs::perms::owner_all);
  for (const Case& c : cases) {
    WriteFile(dir / "TOL.BAT",
              "@call " + folder + "/tol0.bat PROG " + folder + "/\r\n" + "tool after the call\n");
    WriteFile(dir / "tol0.bat", "%2tool first\n" + c.step + "\n%2tool never\n");
    // Without this the lines of the previous case would still be in the log. Removing a file that
    // does not exist is no error here.
    fs::remove(dir / "probe.log");
    BatchRun run = RunBatchProgram(dir, {"--batch", "tol.bat"});
    EXPECT_EQ(run.out, c.out) << c.name;
    // Only the step before the failing one ran: neither the rest of tol0.bat nor the line after
    // the call in TOL.BAT left a trace.
    EXPECT_EQ(run.log, "[" + folder + "/tool][first] int=default\n") << c.name;
  }
}

// A program named without a folder that is no file of the current directory is looked up
// in the folders of PATH, in order; a file there that is not executable is passed over.
TEST(FindProgram, AWordWithoutAFolderIsLookedUpOnPath) {
  ProbeDir dir({"here"});
  fs::create_directories(dir / "first");
  fs::create_directories(dir / "second");
  WriteFile(dir / "first/tool", "not executable\n");
  fs::create_symlink(ProgramPath("process_probe"), dir / "second/tool");
  fs::create_symlink(ProgramPath("process_probe"), dir / "second/prog.exe");
  fs::create_symlink(ProgramPath("process_probe"), dir / "second/here");
  // Written without an execute bit and still found below: a batch is read by the runner, so it
  // needs none, unlike first/tool.
  WriteFile(dir / "second/steps.bat", "here\n");
  // The empty element between the two colons must not stop the search before it reaches second.
  ScopedEnv path("PATH", dir.Abs("first") + "::" + dir.Abs("second"));
  struct Case {
    std::string word;
    std::string path;
    bool found;
  };
  // The current directory wins over PATH for here. ./tool names a folder, so PATH is not searched,
  // and what is found nowhere is reported with its path in the current directory.
  const Case cases[] = {
      {"tool", dir.Abs("second/tool"), true},
      {"prog", dir.Abs("second/prog.exe"), true},
      {"steps.bat", dir.Abs("second/steps.bat"), true},
      {"here", dir.Abs("here"), true},
      {"./tool", dir.Abs("tool"), false},
      {"missing", dir.Abs("missing"), false},
  };
  for (const Case& c : cases) {
    platform::ProgramLookup lookup = platform::FindProgram(c.word);
    EXPECT_EQ(lookup.path, c.path) << c.word;
    EXPECT_EQ(lookup.found, c.found) << c.word;
  }
  EXPECT_EQ(platform::RunCommand("tool x").exit_code, 0);
  EXPECT_EQ(dir.Log(), "[" + dir.Abs("second/tool") + "][x] int=default\n");
}

TEST(RunBatch, ResultIsTheFailedStepsAndAMissingBatchIsNotFound) {
  ScratchDir dir;
  fs::create_symlink(ProgramPath("process_probe"), dir / "tool");
  WriteFile(dir / "a.bat", "tool\n");
  RunOptions options;
  options.cwd = dir.path();
  // The variable passes through the runner to the tool it starts; the runner in its parent role
  // does not use it for its own exit code.
  options.env["KROLT_PROBE_EXIT"] = "4";
  EXPECT_EQ(RunProgram(ProgramPath("process_probe"), {"--batch", "A.BAT"}, options).out,
            "Compile step failed: tool, exit code 4\nstart_error=0 exit_code=4\n");
  // A batch that is missing itself gives only the error, without the message that a missing step
  // prints.
  EXPECT_EQ(RunProgram(ProgramPath("process_probe"), {"--batch", "none.bat"}, options).out,
            "start_error=2 exit_code=0\n");
}

TEST(RunBatch, ABatchThatCallsItselfEndsWithTheStackOverflowHalt) {
  ScratchDir dir;
  WriteFile(dir / "loop.bat", "call loop.bat\n");
  RunOptions options;
  options.cwd = dir.path();
  // Called directly because RunBatchProgram expects exit code 0; here the endless nesting ends the
  // whole process, so no result line is returned to check.
  testing_support::RunResult r =
      RunProgram(ProgramPath("process_probe"), {"--batch", "loop.bat"}, options);
  EXPECT_EQ(r.exit_code, 202);
}

TEST(RunShell, TakesComspecThenShellThenBinSh) {
  {
    // Only the choice of the name is tested, so these programs need not exist.
    ScopedEnv comspec("COMSPEC", "/my/comspec");
    ScopedEnv shell("SHELL", "/my/shell");
    EXPECT_EQ(platform::ShellProgram(), "/my/comspec");
  }
  {
    ScopedEnv comspec("COMSPEC", "");
    ScopedEnv shell("SHELL", "/my/shell");
    EXPECT_EQ(platform::ShellProgram(), "/my/shell");
  }
  ScopedEnv comspec("COMSPEC", std::nullopt);
  ScopedEnv shell("SHELL", std::nullopt);
  EXPECT_EQ(platform::ShellProgram(), "/bin/sh");
}

TEST(RunShell, StartsTheShellWithoutArguments) {
  ScratchDir dir;
  // The probe can play the shell because, started without arguments, it finds no mode and takes
  // its child role. Any argument added by RunShell would show in the log.
  fs::create_symlink(ProgramPath("process_probe"), dir / "shell");
  std::string shell = (dir / "shell").string();
  RunOptions options;
  options.cwd = dir.path();
  options.env["KROLT_PROBE_LOG"] = (dir / "probe.log").string();
  options.env["COMSPEC"] = shell;
  options.env["KROLT_PROBE_EXIT"] = "3";
  EXPECT_EQ(RunProgram(ProgramPath("process_probe"), {"--shell"}, options).out,
            "start_error=0 exit_code=3\n");
  EXPECT_EQ(ReadFile(dir / "probe.log"), "[" + shell + "] int=default\n");
  // KROLT_PROBE_EXIT is still 3, yet the exit code is 0, as no child ran.
  options.env["COMSPEC"] = (dir / "none").string();
  EXPECT_EQ(RunProgram(ProgramPath("process_probe"), {"--shell"}, options).out,
            "start_error=2 exit_code=0\n");
}

}  // namespace
