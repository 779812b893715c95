// Speed of the scanner: a source of 50,000 tokens (a main file and the seven files it
// includes) scanned into a token list, against `wc -w` counting the words of the same files
// in the same run.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "bench/bench_support.h"
#include "checker/scanner.h"
#include "runtime/aspace.h"
#include "runtime/sspace.h"

namespace {

constexpr int kIncludeFiles = 7;
constexpr int kLinesPerFile = 460;
constexpr int kMainLines = 60;

// One source line of rule text, varied by n: names, variables, rule calls, keywords,
// numbers, quoted texts, symbols and now and then a comment.
std::string SourceLine(int n) {
  std::string k = std::to_string(n % 97);
  switch (n % 5) {
    case 0:
      return "#rule_" + k + " (* $X ! $Y_" + k + " *) / $Z -> $Z := #call_" + k + "($X) ;\n";
    case 1:
      return "  IF $N" + k + " > 17B OR $Y = 'quoted text " + k + "' -> RETURN $Y FI ;\n";
    case 2:
      return "  FORALL $E IN $L DO $S +:= 1 ; OUT << $E ' ' 2147 OD ; -- loop\n";
    case 3:
      return "  $T := <. name : ident_" + k + " , value : $V .> ; $L !.:= $T ;\n";
    default:
      return "  (. ident_" + k + " [ 12 ] .) := NULL ; LAST $W ELSIF ##\n";
  }
}

struct Source {
  std::filesystem::path dir;
  std::vector<std::string> files;  // main.krl first
  long tokens = 0;
};

Source MakeSource() {
  Source source;
  source.dir = bench::ScratchFolder("bench_scanner");
  std::ofstream main(source.dir / "main.krl");
  source.files.push_back("main.krl");
  int line = 0;
  for (int f = 1; f <= kIncludeFiles; ++f) {
    std::string name = "part" + std::to_string(f) + ".krl";
    main << "%INCLUDE " << name << "\n";
    source.files.push_back(name);
    std::ofstream part(source.dir / name);
    for (int i = 0; i < kLinesPerFile; ++i) part << SourceLine(line++);
  }
  for (int i = 0; i < kMainLines; ++i) main << SourceLine(line++);
  return source;
}

const Source& TheSource() {
  static const Source source = MakeSource();
  return source;
}

void BM_Scan(benchmark::State& state) {
  const Source& source = TheSource();
  std::filesystem::path saved = std::filesystem::current_path();
  std::filesystem::current_path(source.dir);
  long tokens = 0;
  for (auto _ : state) {
    state.PauseTiming();
    krolt::AINIT();
    krolt::SINIT('@');
    state.ResumeTiming();
    krolt::ErrorRecord error{};
    krolt::A list = krolt::A_NULL;
    krolt::Scan("main.krl", list, false, error);
    krolt::MPD address;
    krolt::POINTR(list, address);
    tokens = address.SMLD->TOTALELNUM;
    state.PauseTiming();
    if (error.message.length != 0) state.SkipWithError("lexical error");
    krolt::SCLOSE();
    krolt::ACLOSE();
    state.ResumeTiming();
  }
  state.counters["tokens"] = static_cast<double>(tokens);
  std::filesystem::current_path(saved);
}

void BM_WcWords(benchmark::State& state) {
  const Source& source = TheSource();
  bench::ProgramRun wc;
  wc.program = "wc";
  wc.args = {"-w"};
  for (const std::string& file : source.files) wc.args.push_back((source.dir / file).string());
  for (auto _ : state) {
    if (bench::RunProgram(wc) != 0) {
      state.SkipWithError("wc could not be run");
      break;
    }
  }
}

}  // namespace

BENCHMARK(BM_Scan)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_WcWords)->Unit(benchmark::kMillisecond)->UseRealTime();

// The scanner's "SOURCE  FILE" lines go to standard output with the report; the source's
// folder is removed at the end.
int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::filesystem::remove_all(TheSource().dir);
  return 0;
}
