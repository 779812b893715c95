// Speed of compiled programs. The compile chain on a generated program of 1,000 rules in
// eight source files, one benchmark per step (KRLCHECK prog B, krl_anl, krl_cod, fpc), so each
// step's share of the whole shows; and a compiled KROLT program doing list work (a list of
// 100,000 numbers built, copied element by element, compared and summed) against the same
// algorithm on std::vector in this process. The steps run as the compile script runs them,
// their screen output dropped; the programs are taken from this program's folder.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <numeric>
#include <string>
#include <vector>

#include "bench/bench_support.h"

namespace {

namespace fs = std::filesystem;

constexpr int kRules = 1000;  // the most the checker takes
constexpr int kRulesPerFile = 143;
constexpr int kListLength = 100000;

// Rule i of the chain: a list pattern with a repetition, a call of the next rule, a tree
// constructor and selection, and a second branch with arithmetic.
std::string ChainRule(int i) {
  std::string n = std::to_string(i);
  std::string next = i + 1 < kRules ? "#C" + std::to_string(i + 1) + "($T.v)" : "$T.v";
  return "#C" + n + "\n  (. $H (* $E / $S +:= 1 / *) .) / $T := <. v : (. $H $S .), w : " + n +
         " .>;\n    RETURN " + next + " / ;;\n  $X / RETURN $X /\n##\n";
}

// A scratch folder that holds the chain program "chain" (its main file and the included
// files), removed at the end.
struct ChainProgram {
  fs::path dir;
  ChainProgram() {
    dir = bench::ScratchFolder("bench_compiled");
    std::ofstream main(dir / "chain.krl");
    main << "#CHAIN\n  $R := #C1((. 1 2 3 .));\n  PRINT $R\n##\n";
    for (int first = 1; first < kRules; first += kRulesPerFile) {
      std::string name = "part" + std::to_string(first / kRulesPerFile) + ".krl";
      main << "%INCLUDE " << name << "\n";
      std::ofstream part(dir / name);
      for (int i = first; i < first + kRulesPerFile && i < kRules; ++i) part << ChainRule(i);
    }
  }
  ~ChainProgram() { fs::remove_all(dir); }
};

// Runs program with args in dir, its output dropped; false when it fails.
bool RunStep(const fs::path& dir, const std::string& program,
             const std::vector<std::string>& args) {
  return bench::RunProgram({program, args, "/dev/null", "/dev/null", dir.string()}) == 0;
}

// The steps of the compile script in order.
struct Step {
  std::string program;
  std::vector<std::string> args;
};
std::vector<Step> CompileSteps(const std::string& name) {
  return {{bench::BuiltProgram("KRLCHECK"), {name, "B"}},
          {bench::BuiltProgram("krl_anl"), {"NUL"}},
          {bench::BuiltProgram("krl_cod"), {"NUL"}},
          {"fpc", {"@" + bench::BuiltProgram("pascal/krolt.cfg"), "tolp.pas"}}};
}

// Step number step of the chain program's compilation, the steps before it run once first.
void BM_CompileChainStep(benchmark::State& state) {
  if (!fs::exists(bench::BuiltProgram("krl_cod"))) {
    state.SkipWithError("the coding pass is not built");
    return;
  }
  ChainProgram program;
  std::vector<Step> steps = CompileSteps("chain");
  std::size_t measured = static_cast<std::size_t>(state.range(0));
  for (std::size_t i = 0; i < measured; ++i) {
    if (!RunStep(program.dir, steps[i].program, steps[i].args)) {
      state.SkipWithError(("step failed: " + steps[i].program).c_str());
      return;
    }
  }
  for (auto _ : state) {
    if (!RunStep(program.dir, steps[measured].program, steps[measured].args)) {
      state.SkipWithError(("step failed: " + steps[measured].program).c_str());
      return;
    }
  }
}
BENCHMARK(BM_CompileChainStep)
    ->ArgName("step")
    ->DenseRange(0, 3)
    ->Iterations(3)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

const char kListWork[] =
    "#LISTWORK\n"
    "  $I := 0;\n"
    "  LOOP $I := $I + 1; $L !.:= $I; IF $I >= 100000 -> BREAK FI END;\n"
    "  FORALL $E IN $L DO $M !.:= $E OD;\n"
    "  $S := 0;\n"
    "  IF $L = $M -> FORALL $E IN $M DO $S +:= $E OD FI;\n"
    "  PRINT $S\n"
    "##\n";

// The compiled list program, run as a program (its start and closing included).
void BM_CompiledListWork(benchmark::State& state) {
  if (!fs::exists(bench::BuiltProgram("krl_cod"))) {
    state.SkipWithError("the coding pass is not built");
    return;
  }
  fs::path dir = bench::ScratchFolder("bench_compiled");
  std::ofstream(dir / "listwork.krl") << kListWork;
  for (const Step& step : CompileSteps("listwork")) {
    if (!RunStep(dir, step.program, step.args)) {
      state.SkipWithError(("step failed: " + step.program).c_str());
      fs::remove_all(dir);
      return;
    }
  }
  std::string tolp = (dir / "tolp").string();
  for (auto _ : state) {
    if (!RunStep(dir, tolp, {"NUL"})) state.SkipWithError("tolp failed");
  }
  fs::remove_all(dir);
}
BENCHMARK(BM_CompiledListWork)->UseRealTime()->Unit(benchmark::kMillisecond);

// The same algorithm on std::vector.
void BM_VectorListWork(benchmark::State& state) {
  for (auto _ : state) {
    std::vector<int> l;
    for (int i = 1; i <= kListLength; ++i) l.push_back(i);
    std::vector<int> m;
    for (int e : l) m.push_back(e);
    long long s = 0;
    if (l == m) s = std::accumulate(m.begin(), m.end(), 0LL);
    benchmark::DoNotOptimize(s);
  }
}
BENCHMARK(BM_VectorListWork)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
