// Speed of the analysis pass: krl_anl on generated programs of 1,000 to 4,000 rules in four
// modules, against KRLCHECK checking the same program in batch mode, both run as programs
// in the same run. The time per rule shows how the pass grows with the program.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

constexpr int kModules = 4;

// One rule of the generated program: list and iterative patterns, a call of the next rule,
// an IF with an atom constant, a LAST reference and a second branch.
std::string Rule(int n, int rules) {
  std::string name = "r" + std::to_string(n);
  std::string next = "r" + std::to_string(n % rules + 1);
  return "#" + name + "\n  (. $A (* $B *) .) / $C := #" + next +
         "($A) !! (. $B 'text' .); IF $C = abc -> RETURN $C + 1 FI / ;;\n" +
         "  $X :: <. key : $Y .> / RETURN LAST #" + next + " $C /\n##\n";
}

// The folder of a generated program of the given number of rules, with the module list the
// checker writes; made once per size.
fs::path Program(int rules) {
  static std::map<int, fs::path> made;
  auto found = made.find(rules);
  if (found != made.end()) return found->second;
  char pattern[] = "/tmp/bench_analysis_XXXXXX";
  fs::path dir = mkdtemp(pattern);
  std::ofstream main(dir / "prog.krl");
  main << "#prog\n  $X := #r1(1);\n  PRINT $X\n##\n";
  int per_module = rules / kModules;
  for (int m = 0; m < kModules; ++m) {
    std::ofstream module;
    if (m > 0) {
      std::string file = "part" + std::to_string(m) + ".krl";
      main << "%INCLUDE " << file << "\n";
      module.open(dir / file);
    }
    std::ostream& out = m == 0 ? static_cast<std::ostream&>(main) : module;
    for (int i = m * per_module + 1; i <= (m + 1) * per_module; ++i) out << Rule(i, rules);
  }
  made[rules] = dir;
  return dir;
}

fs::path ProgramPath(const std::string& name) {
  return fs::read_symlink("/proc/self/exe").parent_path() / name;
}

// Runs a program in dir with its output thrown away; false when it does not end with 0.
bool Run(const fs::path& dir, const std::string& program, std::vector<std::string> args) {
  std::string path = ProgramPath(program).string();
  args.insert(args.begin(), path);
  std::vector<char*> argv;
  for (std::string& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  fs::path saved = fs::current_path();
  fs::current_path(dir);
  pid_t pid;
  int started = posix_spawn(&pid, path.c_str(), &actions, nullptr, argv.data(), environ);
  fs::current_path(saved);
  posix_spawn_file_actions_destroy(&actions);
  if (started != 0) return false;
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void BM_KrlCheckBatch(benchmark::State& state) {
  fs::path dir = Program(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    if (!Run(dir, "KRLCHECK", {"prog", "B"})) state.SkipWithError("KRLCHECK failed");
  }
  state.counters["rules"] = static_cast<double>(state.range(0));
}

void BM_KrlAnl(benchmark::State& state) {
  fs::path dir = Program(static_cast<int>(state.range(0)));
  if (!Run(dir, "KRLCHECK", {"prog", "B"})) state.SkipWithError("KRLCHECK failed");
  for (auto _ : state) {
    if (!Run(dir, "krl_anl", {"NUL"})) state.SkipWithError("krl_anl failed");
  }
  state.counters["rules"] = static_cast<double>(state.range(0));
}

}  // namespace

BENCHMARK(BM_KrlCheckBatch)
    ->Arg(1000)
    ->Arg(2000)
    ->Arg(4000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_KrlAnl)->Arg(1000)->Arg(2000)->Arg(4000)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  for (int rules : {1000, 2000, 4000}) fs::remove_all(Program(rules));
  return 0;
}
