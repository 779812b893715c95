// Running child programs for the benchmarks, through posix_spawn so that a run costs no more
// than the program itself, and making their scratch folders.
#include "bench/bench_support.h"

#include <fcntl.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <cerrno>
#include <fstream>
#include <system_error>

extern char** environ;

namespace bench {

int RunProgram(const ProgramRun& run) {
  // The strings are copied because argv needs writable char pointers. The program name goes in
  // first, as argv[0], before any pointer is taken, since an insert can move the strings. args
  // must outlive the spawn call.
  std::vector<std::string> args = run.args;
  args.insert(args.begin(), run.program);
  std::vector<char*> argv;
  for (std::string& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // File actions run in the order they are added, so relative input and output names are opened
  // from the caller's folder, before the change to run.folder.
  posix_spawn_file_actions_addopen(&actions, 0, run.input.c_str(), O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, run.output.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                   0644);
  if (!run.folder.empty()) posix_spawn_file_actions_addchdir_np(&actions, run.folder.c_str());
  pid_t pid;
  int started = posix_spawnp(&pid, run.program.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (started != 0) return -1;
  int status = 0;
  if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status);
}

std::string BuiltProgram(const std::string& name) {
  // The link gives the running executable's real path, so the result depends neither on the
  // current folder nor on argv[0].
  return (std::filesystem::read_symlink("/proc/self/exe").parent_path() / name).string();
}

std::filesystem::path ScratchFolder(const std::string& prefix) {
  std::string pattern = "/tmp/" + prefix + "_XXXXXX";
  // mkdtemp replaces the six X characters in place, so pattern holds the real folder name
  // afterwards.
  if (mkdtemp(pattern.data()) == nullptr)
    throw std::filesystem::filesystem_error("cannot make a scratch folder", pattern,
                                            std::error_code(errno, std::generic_category()));
  return pattern;
}

void WriteModularProgram(const std::filesystem::path& folder, int rules, int files,
                         const std::function<std::string(int, int)>& rule_text) {
  std::ofstream main(folder / "prog.krl");
  std::ofstream list(folder / "KRLCOMP.TMP");
  main << "#prog\n  $X := #r2(1);\n  PRINT $X\n##\n";
  list << "prog\n";
  int others = rules - 1;
  for (int f = 0; f < files; ++f) {
    std::ofstream part;
    // File 0 is prog.krl itself and is already listed; only later files need an include line, a
    // list line without extension, and a stream of their own.
    if (f > 0) {
      std::string name = "part" + std::to_string(f);
      main << "%INCLUDE " << name << ".krl\n";
      list << (folder / name).string() << "\n";
      part.open(folder / (name + ".krl"));
    }
    std::ostream& out = f == 0 ? static_cast<std::ostream&>(main) : part;
    // Integer division gives consecutive shares without gaps or overlaps: 11 rules in 3 files
    // leave 10 others, split 1 to 3, 4 to 6 and 7 to 10. With fewer others than files, some shares
    // are empty.
    for (int i = f * others / files + 1; i <= (f + 1) * others / files; ++i) {
      out << rule_text(i, others);
    }
  }
}

}  // namespace bench
