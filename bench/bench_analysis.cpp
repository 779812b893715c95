// Speed of the analysis pass: krl_anl on generated programs of 1,000, 2,000 and 4,000 rules
// in sixteen modules, against KRLCHECK checking the program of 1,000 rules (its limit) in
// batch mode, all run as programs in the same run. The time per rule shows how the pass
// grows with the program. A rule takes two lines, so that every module stays under the
// scanner's 800 lines a file; the module list is written as the checker writes it.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "bench/bench_support.h"

namespace {

namespace fs = std::filesystem;

constexpr int kModules = 16;
constexpr int kCheckedRules = 1000;
const int kSizes[] = {1000, 2000, 4000};

// One rule of the generated program: list and iterative patterns, a call of the next rule,
// an IF with an atom constant, a LAST reference and a second branch.
std::string Rule(int n, int rules) {
  std::string next = "r" + std::to_string(n % rules + 2);
  return "#r" + std::to_string(n + 1) + " (. $A (* $B *) .) / $C := #" + next +
         "($A) !! (. $B 'text' .); IF $C = abc -> RETURN $C + 1 FI / ;;\n" +
         "  $X :: <. key : $Y .> / RETURN LAST #" + next + " $C / ##\n";
}

// The folder of a generated program of the given number of rules (the main rule and rules
// r2 ...), with its module list; made once per size.
fs::path Program(int rules) {
  static std::map<int, fs::path> made;
  auto found = made.find(rules);
  if (found != made.end()) return found->second;
  fs::path dir = bench::ScratchFolder("bench_analysis");
  bench::WriteModularProgram(dir, rules, kModules, Rule);
  made[rules] = dir;
  return dir;
}

// Runs a program of the build in dir with its output thrown away; false when it does not end
// with 0.
bool Run(const fs::path& dir, const std::string& program, std::vector<std::string> args) {
  return bench::RunProgram({bench::BuiltProgram(program), std::move(args), "/dev/null", "/dev/null",
                            dir.string()}) == 0;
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
  for (auto _ : state) {
    if (!Run(dir, "krl_anl", {"NUL"})) state.SkipWithError("krl_anl failed");
  }
  state.counters["rules"] = static_cast<double>(state.range(0));
}

void Sizes(benchmark::internal::Benchmark* b) {
  for (int rules : kSizes) b->Arg(rules);
}

}  // namespace

BENCHMARK(BM_KrlCheckBatch)->Arg(kCheckedRules)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_KrlAnl)->Apply(Sizes)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  for (int rules : kSizes) fs::remove_all(Program(rules));
  return 0;
}
