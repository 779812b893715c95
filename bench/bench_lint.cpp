// Speed of the lint: a generated program of 500 to 2,000 rules (a main file and include
// files of 150 rules) scanned, parsed into the lint's trees, closed over its type sets and
// checked (no report slot is open here, so nothing is written), against the checker's scan
// and compile of the same program in the same run, as KRLCHECK does it (the checker takes at
// most 1,000 rules). The rules call each other in a ring, so the closure carries kinds
// around it. The screen lines go to the console's test backend.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "bench/bench_support.h"
#include "checker/compile.h"
#include "checker/scanner.h"
#include "lint/checks.h"
#include "lint/closure.h"
#include "lint/lint_trees.h"
#include "lint/parser.h"
#include "platform/console_test.h"
#include "runtime/aspace.h"
#include "runtime/sspace.h"

namespace {

constexpr int kRulesPerFile = 150;

// Rule i: a list pattern, a call of the next rule, a tree, a loop and two returns.
std::string RuleText(int i, int rules) {
  std::string n = std::to_string(i);
  std::string next = std::to_string((i + 1) % rules);
  return "#R" + n + "\n  (. $A (* $E *) .) / $X := #R" + next + "($A); $T := <. a: $X, b: " + n +
         " .>;\n" + "    FORALL $K IN $T DO $L !.:= $K OD; RETURN $L / ;;\n" +
         "  $O / $N := #LEN($O) + 1; RETURN $N /\n##\n";
}

// The program of the given number of rules (the main rule among them) in a new directory;
// returns the directory.
std::filesystem::path MakeProgram(int total) {
  int rules = total - 1;
  std::filesystem::path dir = bench::ScratchFolder("bench_lint");
  std::ofstream main(dir / "main.krl");
  main << "#MAIN\n  $R := #R0((. 1 2 .))\n##\n";
  for (int first = 0; first < rules; first += kRulesPerFile) {
    std::string name = "part" + std::to_string(first / kRulesPerFile) + ".krl";
    main << "%INCLUDE " << name << "\n";
    std::ofstream part(dir / name);
    for (int i = first; i < first + kRulesPerFile && i < rules; ++i) part << RuleText(i, rules);
  }
  return dir;
}

// Runs one measured step per iteration in the program's directory, each on a fresh object
// memory.
template <typename Step>
void RunOnProgram(benchmark::State& state, Step step) {
  std::filesystem::path dir = MakeProgram(static_cast<int>(state.range(0)));
  std::filesystem::path saved = std::filesystem::current_path();
  std::filesystem::current_path(dir);
  for (auto _ : state) {
    state.PauseTiming();
    krolt::AINIT();
    krolt::SINIT('@');
    state.ResumeTiming();
    bool accepted = step();
    state.PauseTiming();
    krolt::SCLOSE();
    krolt::ACLOSE();
    if (!accepted) {
      state.SkipWithError("the program was not accepted");
      break;
    }
    state.ResumeTiming();
  }
  std::filesystem::current_path(saved);
  std::filesystem::remove_all(dir);
  state.counters["rules"] = static_cast<double>(state.range(0));
}

void BM_Lint(benchmark::State& state) {
  int passes = 0;
  RunOnProgram(state, [&passes] {
    lint::MakeWords();
    krolt::ErrorRecord error{};
    krolt::A tokens = 0;
    krolt::Scan("main.krl", tokens, false, error);
    lint::Tables tables;
    krolt::A program = 0;
    bool parsed = lint::ParseProgram(tokens, tables, 0, program);
    passes = lint::CloseTypes(program, tables);
    lint::Report report;
    lint::CheckProgram(program, tables, report);
    return parsed;
  });
  state.counters["passes"] = passes;
}

void BM_Check(benchmark::State& state) {
  RunOnProgram(state, [] {
    krolt::ErrorRecord error{};
    krolt::A tokens = 0;
    krolt::Scan("main.krl", tokens, false, error);
    krolt::A code = 0;
    krolt::Compile(tokens, code, krolt::Action::kCheck, "main", error);
    return krolt::Text(error.message).empty();
  });
}

BENCHMARK(BM_Lint)->Arg(500)->Arg(1000)->Arg(2000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Check)->Arg(500)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  platform::test_console::Start();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
