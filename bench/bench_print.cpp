// Speed of krl_pnt: the code file that KRLCHECK writes for a generated program of 1,000 rules
// (about 2 MB) drawn with each layout, p and g on the screen (standard output) and v into the
// print file, each to a file, beside `cat` of the same output to /dev/null in the same run.
// The object is made once; every krl_pnt run loads it, walks it and writes all of it.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/bench_support.h"

namespace {

namespace fs = std::filesystem;

constexpr int kRules = 1000;  // the most that KRLCHECK takes
constexpr int kModules = 16;  // so that every file stays under the scanner's 800 lines

// One rule of the generated program: list, iterative and tree patterns, calls, IFs, LAST
// references, list and tree constructors, in five branches.
std::string Rule(int n, int rules) {
  std::string next = "#r" + std::to_string(n % rules + 2);
  return "#r" + std::to_string(n + 1) + " (. $A (* $B *) .) / $C := " + next +
         "($A) !! (. $B 'text' .); IF $C = abc -> RETURN $C + 1 FI / ;;\n" +
         "  $X :: <. key : $Y .> / RETURN LAST " + next + " $C / ;;\n" +
         "  (. $P $Q .) / $Z := (. $P $Q 'more' 7 .); $W := <. a : $P, b : $Q .>; RETURN $Z / "
         ";;\n" +
         "  (. $P $Q $R .) / $Z := (. $R $Q $P 'other' 8 .); $W := <. c : $R, d : (. $P $Q .) .>; "
         "IF $W.c = $P -> RETURN $W FI / ;;\n" +
         "  (. $P (* $Q *) .) / $Z := " + next + "((. $P 9 .)); RETURN (. $Z $Q .) / ;;\n" +
         "  $X :: <. key : $Y .> / RETURN LAST " + next + " $C / ##\n";
}

// The folder that holds the generated program and the code file KRLCHECK wrote for it.
const fs::path& Folder() {
  static const fs::path dir = [] {
    fs::path made = bench::ScratchFolder("bench_print");
    bench::WriteModularProgram(made, kRules, kModules, Rule);
    bench::RunProgram(
        {bench::BuiltProgram("KRLCHECK"), {"prog"}, "/dev/null", "/dev/null", made.string()});
    return made;
  }();
  return dir;
}

const char* const kLayouts[] = {"p", "v", "g"};

// The file that a krl_pnt run with the layout writes: standard output for p and g, the
// print file for v. Cat writes it to /dev/null.
fs::path Output(const std::string& layout) {
  return Folder() / ("out_" + layout + ".txt");
}

// krl_pnt drawing the whole object with the layout into its file.
bench::ProgramRun PrintRun(const std::string& layout) {
  bench::ProgramRun run;
  run.program = bench::BuiltProgram("krl_pnt");
  run.folder = Folder().string();
  if (layout == "v") {
    run.args = {Output(layout).string(), "NUL", layout, "prog.KOD"};
  } else {
    run.args = {"s", "NUL", layout, "prog.KOD"};
    run.output = Output(layout).string();
  }
  return run;
}

// The time one run takes, on the clock and in CPU (user and system time of the child).
struct RunTimes {
  double wall_ms;
  double cpu_ms;
};

double CpuMillisecondsOfChildren() {
  rusage usage{};
  getrusage(RUSAGE_CHILDREN, &usage);
  auto ms = [](const timeval& t) { return t.tv_sec * 1e3 + t.tv_usec / 1e3; };
  return ms(usage.ru_utime) + ms(usage.ru_stime);
}

RunTimes TimesOf(const bench::ProgramRun& run, bool& failed) {
  double cpu = CpuMillisecondsOfChildren();
  auto start = std::chrono::steady_clock::now();
  failed = failed || bench::RunProgram(run) != 0;
  auto end = std::chrono::steady_clock::now();
  return {std::chrono::duration<double, std::milli>(end - start).count(),
          CpuMillisecondsOfChildren() - cpu};
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

// Each iteration runs krl_pnt and then cat of the file it wrote, so that both see the same
// load of the machine. The time of an iteration is the krl_pnt run's; the counters give the
// medians of both, on the clock and in CPU time, and their ratios.
void BM_KrlPntAgainstCat(benchmark::State& state) {
  std::string layout = kLayouts[state.range(0)];
  state.SetLabel(layout);
  bench::ProgramRun print = PrintRun(layout);
  bench::ProgramRun cat;
  cat.program = "cat";
  cat.args = {Output(layout).string()};
  std::vector<double> print_ms, cat_ms, print_cpu_ms, cat_cpu_ms;
  bool failed = false;
  for (auto _ : state) {
    RunTimes printed = TimesOf(print, failed);
    RunTimes catted = TimesOf(cat, failed);
    print_ms.push_back(printed.wall_ms);
    print_cpu_ms.push_back(printed.cpu_ms);
    cat_ms.push_back(catted.wall_ms);
    cat_cpu_ms.push_back(catted.cpu_ms);
    state.SetIterationTime(printed.wall_ms / 1000);
  }
  if (failed) {
    state.SkipWithError("krl_pnt or cat failed");
    return;
  }
  state.counters["krl_pnt_ms"] = Median(print_ms);
  state.counters["cat_ms"] = Median(cat_ms);
  state.counters["ratio"] = Median(print_ms) / Median(cat_ms);
  state.counters["krl_pnt_cpu_ms"] = Median(print_cpu_ms);
  state.counters["cat_cpu_ms"] = Median(cat_cpu_ms);
  state.counters["cpu_ratio"] = Median(print_cpu_ms) / Median(cat_cpu_ms);
  state.counters["object_bytes"] = static_cast<double>(fs::file_size(Folder() / "prog.KOD"));
  state.counters["output_bytes"] = static_cast<double>(fs::file_size(Output(layout)));
}

// What every layout pays before it writes: starting krl_pnt, loading the object and walking
// one step, with only the first element printed.
void BM_KrlPntLoadOnly(benchmark::State& state) {
  bench::ProgramRun print;
  print.program = bench::BuiltProgram("krl_pnt");
  print.folder = Folder().string();
  print.args = {"s", "NUL", "p", "prog.KOD", "1"};
  std::vector<double> print_ms, print_cpu_ms;
  bool failed = false;
  for (auto _ : state) {
    RunTimes printed = TimesOf(print, failed);
    print_ms.push_back(printed.wall_ms);
    print_cpu_ms.push_back(printed.cpu_ms);
    state.SetIterationTime(printed.wall_ms / 1000);
  }
  if (failed) {
    state.SkipWithError("krl_pnt failed");
    return;
  }
  state.counters["krl_pnt_ms"] = Median(print_ms);
  state.counters["krl_pnt_cpu_ms"] = Median(print_cpu_ms);
}

}  // namespace

BENCHMARK(BM_KrlPntLoadOnly)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(BM_KrlPntAgainstCat)->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->UseManualTime();

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (!fs::exists(Folder() / "prog.KOD")) {
    fs::remove_all(Folder());
    return 1;
  }
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  fs::remove_all(Folder());
  return 0;
}
