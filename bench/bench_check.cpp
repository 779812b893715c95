// Speed of the checker on a program of 1,000 rules (the most it takes) and about 170,000
// tokens in ten include files: KRLCHECK in batch mode against `gcc -fsyntax-only` on a C file
// of the same number of tokens, both run as programs in the same run; KRLCHECK saving the
// program's code file; in this process, the share of that run which SAVE takes (the scan,
// the compile and the SAVE of the code list timed one by one, as KRLCHECK does them); and
// LOAD of the code file against reading its bytes into memory.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "bench/bench_support.h"
#include "checker/check_run.h"
#include "checker/compile.h"
#include "checker/scanner.h"
#include "platform/screen.h"
#include "runtime/object_file.h"

namespace {

namespace fs = std::filesystem;

constexpr int kRules = 1000;        // the main rule and r1 .. r999
constexpr int kRulesPerFile = 100;  // 700 lines: the scanner takes 800 a file
constexpr int kBranches = 5;

// Rule n of the KROLT program, 170 tokens: five branches of 31 tokens (list and iterative
// patterns, a call of the next rule, a list constructor, an IF with an atom constant) and a
// last one of 14 (a tree pattern and LAST).
std::string KroltRule(int n) {
  std::string next = "r" + std::to_string(n % (kRules - 1) + 1);
  std::string rule = "#r" + std::to_string(n) + "\n";
  for (int b = 0; b < kBranches; ++b) {
    std::string k = std::to_string(b);
    rule += "  (. $A" + k + " (* $B *) .) / $C := #" + next + "($A" + k + ") !! (. $B 'text " + k +
            "' .); IF $C = abc" + k + " -> RETURN $C + " + std::to_string(n) + " FI / ;;\n";
  }
  return rule + "  $X :: <. key : $Y .> / RETURN LAST #" + next + " $C /\n##\n";
}

// Function n of the C file, 170 tokens: five statements of 31 tokens calling the function
// before it, between a head of 11 tokens and a tail of 4.
std::string CFunction(int n) {
  std::string previous = "r" + std::to_string(n - 1);
  std::string function = "int r" + std::to_string(n) + "(int a, char *s) {\n";
  for (int b = 0; b < kBranches; ++b) {
    std::string k = std::to_string(b);
    function += "  if (a == " + k + " && s[" + k + "] != 'x') { c += " + previous + "(a + " + k +
                ", \"text " + k + "\"); } else c -= " + std::to_string(n) + ";\n";
  }
  return function + "  return c;\n}\n";
}

// The scratch folder with the KROLT program prog.krl and its include files, and the C file
// prog.c; removed at the end.
struct Programs {
  fs::path dir = bench::ScratchFolder("bench_check");
  Programs() {
    std::ofstream main(dir / "prog.krl");
    main << "#prog\n  $X := #r1(1);\n  PRINT $X\n##\n";
    for (int first = 1; first < kRules; first += kRulesPerFile) {
      std::string name = "part" + std::to_string(first / kRulesPerFile) + ".krl";
      main << "%INCLUDE " << name << "\n";
      std::ofstream part(dir / name);
      for (int n = first; n < first + kRulesPerFile && n < kRules; ++n) part << KroltRule(n);
    }
    std::ofstream c(dir / "prog.c");
    c << "static int c;\nint r0(int a, char *s) { return a + s[0]; }\n";
    for (int n = 1; n < kRules; ++n) c << CFunction(n);
  }
  ~Programs() { fs::remove_all(dir); }
};

const Programs& ThePrograms() {
  static const Programs programs;
  return programs;
}

void Run(benchmark::State& state, const std::string& program,
         const std::vector<std::string>& args) {
  bench::ProgramRun run;
  run.program = program;
  run.args = args;
  run.folder = ThePrograms().dir.string();
  for (auto _ : state) {
    if (bench::RunProgram(run) != 0) state.SkipWithError((program + " failed").c_str());
  }
}

void BM_KrlcheckBatch(benchmark::State& state) {
  Run(state, bench::BuiltProgram("KRLCHECK"), {"prog", "B"});
}

void BM_GccSyntaxOnly(benchmark::State& state) {
  Run(state, "gcc", {"-fsyntax-only", "prog.c"});
}

void BM_KrlcheckSave(benchmark::State& state) {
  Run(state, bench::BuiltProgram("KRLCHECK"), {"prog"});
}

double Milliseconds(std::chrono::steady_clock::time_point from,
                    std::chrono::steady_clock::time_point to) {
  return std::chrono::duration<double, std::milli>(to - from).count();
}

// The check as KRLCHECK runs it, in this process with its screen output dropped; the time
// reported is SAVE's, the counters give the scan and compile times and SAVE's share.
void BM_SaveShare(benchmark::State& state) {
  fs::path saved_folder = fs::current_path();
  fs::current_path(ThePrograms().dir);
  int screen = dup(STDOUT_FILENO);
  int null = open("/dev/null", O_WRONLY);
  double scan = 0, compile = 0, save = 0;
  for (auto _ : state) {
    dup2(null, STDOUT_FILENO);
    auto start = std::chrono::steady_clock::now();
    krolt::OpenObjectMemory('@');
    krolt::ErrorRecord error{};
    krolt::A tokens = krolt::A_NULL;
    krolt::Scan("prog.krl", tokens, false, error);
    auto scanned = std::chrono::steady_clock::now();
    krolt::MPD list;
    krolt::POINTR(tokens, list);
    state.counters["tokens"] = list.SMLD->TOTALELNUM;
    krolt::A code = krolt::A_NULL;
    krolt::Compile(tokens, code, krolt::Action::kCheck, "prog", error);
    auto compiled = std::chrono::steady_clock::now();
    krolt::SAVFL2("prog.KOD", code);
    auto done = std::chrono::steady_clock::now();
    krolt::CloseObjectMemory();
    // The progress row the check leaves open is ended and sent while output is dropped.
    platform::ScreenWrite("\n");
    platform::ScreenSync();
    dup2(screen, STDOUT_FILENO);
    if (error.message.length != 0) state.SkipWithError("the program holds an error");
    state.SetIterationTime(Milliseconds(compiled, done) / 1000);
    scan += Milliseconds(start, scanned);
    compile += Milliseconds(scanned, compiled);
    save += Milliseconds(compiled, done);
  }
  close(null);
  close(screen);
  fs::current_path(saved_folder);
  double runs = static_cast<double>(state.iterations());
  state.counters["scan_ms"] = scan / runs;
  state.counters["compile_ms"] = compile / runs;
  state.counters["save_share_%"] = 100 * save / (scan + compile + save);
}

// The code file prog.KOD, made by KRLCHECK the first time it is needed.
std::string CodeFile(benchmark::State& state) {
  fs::path file = ThePrograms().dir / "prog.KOD";
  if (!fs::exists(file)) {
    bench::ProgramRun run;
    run.program = bench::BuiltProgram("KRLCHECK");
    run.args = {"prog"};
    run.folder = ThePrograms().dir.string();
    if (bench::RunProgram(run) != 0) state.SkipWithError("KRLCHECK failed");
  }
  return file.string();
}

// The counter fastest_ms gives the fastest load of the run, which the other programs on a
// shared machine disturb the least.
void BM_LoadCodeFile(benchmark::State& state) {
  std::string file = CodeFile(state);
  double fastest = 0;
  for (auto _ : state) {
    krolt::OpenObjectMemory('@');
    auto start = std::chrono::steady_clock::now();
    krolt::A code = krolt::A_NULL;
    krolt::LOAFIL(file, code);
    auto done = std::chrono::steady_clock::now();
    krolt::CloseObjectMemory();
    double ms = Milliseconds(start, done);
    if (fastest == 0 || ms < fastest) fastest = ms;
    state.SetIterationTime(ms / 1000);
  }
  state.counters["bytes"] = static_cast<double>(fs::file_size(file));
  state.counters["fastest_ms"] = fastest;
}

void BM_ReadCodeFile(benchmark::State& state) {
  std::string file = CodeFile(state);
  for (auto _ : state) {
    std::ifstream input(file, std::ios::binary);
    std::vector<char> bytes(fs::file_size(file));
    input.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    benchmark::DoNotOptimize(bytes.data());
  }
}

}  // namespace

BENCHMARK(BM_KrlcheckBatch)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_GccSyntaxOnly)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_KrlcheckSave)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SaveShare)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(BM_LoadCodeFile)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(BM_ReadCodeFile)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
