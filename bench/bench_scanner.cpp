// Speed of the scanner: a source of 50,000 tokens (a main file and the seven files it
// includes) scanned into a token list, against two baselines in the same run: a plain
// tokenizer of the same token rules in this process (token kinds and texts into a vector of
// strings, include files followed), and `wc -w` counting the words of the same files.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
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

// The plain tokenizer: what the scanner finds, in host containers and without the object
// memory. Token kinds as the scanner tells them apart.
enum class Kind { kName, kKeyword, kSymbol, kNumber, kText, kRule, kVariable, kNull, kFile };

struct Token {
  Kind kind;
  std::string text;
};

struct CharTable {
  bool ident_start[256];
  bool ident[256];
  bool pair[256][256];
};

constexpr CharTable MakeCharTable() {
  CharTable t{};
  for (int ch = 0; ch < 256; ++ch) {
    t.ident_start[ch] = (ch >= 'A' && ch <= 'Z') || (ch >= '_' && ch <= '~') || ch >= 128;
    t.ident[ch] = t.ident_start[ch] || (ch >= '0' && ch <= '9');
  }
  for (const char* p : {":=", "::", ">=", "<>", "(.", ".)", "<=", "->", "(*", "*)", "(+", "+)",
                        ";;", "!!", "++", "!.", "<.", ".>", "<*", "*>", "<<", ">>", "<]"}) {
    t.pair[static_cast<unsigned char>(p[0])][static_cast<unsigned char>(p[1])] = true;
  }
  return t;
}

constexpr CharTable kChars = MakeCharTable();

bool IsIdent(char ch) {
  return kChars.ident[static_cast<unsigned char>(ch)];
}

// The keywords by length, as the scanner keeps them.
bool IsKeyword(std::string_view word) {
  static constexpr std::array<std::array<std::string_view, 7>, 10> kKeywords = {{
      {},
      {},
      {"OD", "IF", "FI", "IN", "DO", "OR"},
      {"AND", "MOD", "DIV", "END", "NOT"},
      {"LAST", "LOOP", "OPEN", "SAVE", "FAIL", "COPY", "LOAD"},
      {"ELSIF", "CLOSE", "BREAK", "PRINT"},
      {"ONFAIL", "RETURN", "FORALL"},
      {},
      {"BRANCHES"},
      {"SELECTORS"},
  }};
  if (word.size() >= kKeywords.size() || word[0] < 'A' || word[0] > 'Z') return false;
  for (std::string_view keyword : kKeywords[word.size()]) {
    if (keyword == word) return true;
  }
  return false;
}

// The bytes of a file, read at once.
std::string FileBytes(const std::string& file) {
  std::ifstream input(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(input), std::istreambuf_iterator<char>());
}

// Tokenizes file and the files it includes into tokens, with a mark where each include file
// begins and ends; lines are cut to 145 characters, as the scanner reads them.
void Tokenize(const std::string& file, std::vector<Token>& tokens) {
  std::string bytes = FileBytes(file);
  std::string line;
  for (std::size_t from = 0; from < bytes.size();) {
    std::size_t to = std::min(bytes.find('\n', from), bytes.size());
    line.assign(bytes, from, to - from);
    from = to + 1;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.size() > 145) line.resize(145);
    line.append(2, ' ');
    std::size_t end = line.size() - 2;
    std::size_t i = 0;
    while (i < end) {
      char ch = line[i];
      std::size_t start = i;
      if (ch == ' ' || ch == '\t') {
        ++i;
      } else if (ch == '-' && line[i + 1] == '-') {
        break;
      } else if (ch == '%' && line.compare(i, 6, "%INCLU") == 0) {
        std::string name;
        for (std::size_t k = i + 8; k < end; ++k) {
          if (line[k] != ' ') name += line[k];
        }
        tokens.push_back({Kind::kFile, name + "I"});
        Tokenize(name, tokens);
        tokens.push_back({Kind::kFile, file + "C"});
        break;
      } else if (ch == '\'') {
        std::string text;
        for (++i; i < end && !(line[i] == '\'' && line[i + 1] != '\''); ++i) {
          if (line[i] == '\'') ++i;
          text += line[i];
        }
        tokens.push_back({Kind::kText, text});
        ++i;
      } else if (ch >= '0' && ch <= '9') {
        while (line[i] >= '0' && line[i] <= '9') ++i;
        if (line[i] == 'B' || line[i] == 'b') ++i;
        tokens.push_back({Kind::kNumber, line.substr(start, i - start)});
      } else if ((ch == '#' || ch == '$') && line[i + 1] == ch) {
        tokens.push_back({Kind::kSymbol, line.substr(i, 2)});
        i += 2;
      } else if (ch == '#' || ch == '$') {
        for (++i; IsIdent(line[i]); ++i) {
        }
        std::string name = i == start + 1 ? "_" : line.substr(start + 1, i - start - 1);
        tokens.push_back({ch == '#' ? Kind::kRule : Kind::kVariable, name});
      } else if (kChars.ident_start[static_cast<unsigned char>(ch)]) {
        if ((ch == 'S' || ch == 'V') && line[i + 1] == '\'') {
          tokens.push_back({Kind::kSymbol, line.substr(i, 2)});
          i += 2;
          continue;
        }
        while (IsIdent(line[i])) ++i;
        std::string word = line.substr(start, i - start);
        Kind kind = word == "NULL" ? Kind::kNull : IsKeyword(word) ? Kind::kKeyword : Kind::kName;
        tokens.push_back({kind, word});
      } else {
        i += kChars.pair[static_cast<unsigned char>(ch)][static_cast<unsigned char>(line[i + 1])]
                 ? 2
                 : 1;
        tokens.push_back({Kind::kSymbol, line.substr(start, i - start)});
      }
    }
  }
}

void BM_PlainTokenizer(benchmark::State& state) {
  const Source& source = TheSource();
  std::filesystem::path saved = std::filesystem::current_path();
  std::filesystem::current_path(source.dir);
  // The list keeps its memory from one run to the next, as the object memory keeps its frames.
  std::vector<Token> list;
  for (auto _ : state) {
    list.clear();
    Tokenize("main.krl", list);
    benchmark::DoNotOptimize(list.data());
  }
  state.counters["tokens"] = static_cast<double>(list.size());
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
BENCHMARK(BM_PlainTokenizer)->Unit(benchmark::kMillisecond)->UseRealTime();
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
