// The hot object operations (building and walking a long list, building and selecting in a
// tree, interning atoms, deep equality, indexing), each beside a baseline of the same work
// on std::vector or std::unordered_map.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "runtime/aspace.h"
#include "runtime/builtins.h"
#include "runtime/compare.h"
#include "runtime/errors.h"
#include "runtime/lists_trees.h"
#include "runtime/operators.h"
#include "runtime/sspace.h"
#include "runtime/tool_kit.h"

namespace {

using krolt::A;
using krolt::A_NULL;

constexpr int kListLength = 100000;
constexpr int kTreeArcs = 1000;
constexpr int kShortAtoms = 100000;
constexpr int kLongAtoms = 2000;
constexpr int kIndexedLength = 10000;

// A fresh, empty object memory.
void FreshMemory() {
  static bool open = false;
  if (open) {
    krolt::ACLOSE();
    krolt::SCLOSE();
  }
  krolt::SINIT('@');
  krolt::AINIT();
  open = true;
}

// A list of n NUMBER objects 0..n-1.
A NumberList(int n) {
  A list = A_NULL;
  for (int i = 0; i < n; ++i) krolt::LCONC(list, krolt::NewNumber(i));
  return list;
}

// Distinct texts of up to 4 characters (held in the A-value) and of 8 characters (interned
// in atom space).
std::string ShortText(int i) {
  static const char digits[] = "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
  std::string text = "_";
  for (int k = 0; k < 3; ++k) {
    text += digits[i % 62];
    i /= 62;
  }
  return text;
}
std::string LongText(int i) {
  return "name" + std::to_string(10000 + i);
}

void BM_ListBuild(benchmark::State& state) {
  A element = A_NULL;
  for (auto _ : state) {
    state.PauseTiming();
    FreshMemory();
    element = krolt::NewNumber(1);
    state.ResumeTiming();
    A list = A_NULL;
    for (int i = 0; i < kListLength; ++i) krolt::LCONC(list, element);
    benchmark::DoNotOptimize(list);
  }
  state.SetItemsProcessed(state.iterations() * kListLength);
}
BENCHMARK(BM_ListBuild);

void BM_VectorBuild(benchmark::State& state) {
  for (auto _ : state) {
    std::vector<A> list;
    for (int i = 0; i < kListLength; ++i) list.push_back(static_cast<A>(i));
    benchmark::DoNotOptimize(list.data());
  }
  state.SetItemsProcessed(state.iterations() * kListLength);
}
BENCHMARK(BM_VectorBuild);

void BM_ListWalk(benchmark::State& state) {
  FreshMemory();
  A list = NumberList(kListLength);
  for (auto _ : state) {
    krolt::PTR cursor{};
    std::uint32_t sum = 0;
    for (krolt::FIRST(list, cursor); cursor.NEL != 0; krolt::NEXT(cursor)) sum += cursor.CEL;
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * kListLength);
}
BENCHMARK(BM_ListWalk);

void BM_VectorWalk(benchmark::State& state) {
  std::vector<A> list(kListLength);
  for (int i = 0; i < kListLength; ++i) list[i] = static_cast<A>(i);
  for (auto _ : state) {
    std::uint32_t sum = 0;
    for (A element : list) sum += element;
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * kListLength);
}
BENCHMARK(BM_VectorWalk);

void BM_ListIndex(benchmark::State& state) {
  FreshMemory();
  A list = NumberList(kIndexedLength);
  for (auto _ : state) {
    std::uint32_t sum = 0;
    for (int i = 1; i <= kIndexedLength; ++i) {
      A element;
      krolt::INDXOP(i, false, A_NULL, list, element);
      sum += element;
    }
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * kIndexedLength);
}
BENCHMARK(BM_ListIndex);

void BM_VectorIndex(benchmark::State& state) {
  std::vector<A> list(kIndexedLength);
  for (int i = 0; i < kIndexedLength; ++i) list[i] = static_cast<A>(i);
  for (auto _ : state) {
    std::uint32_t sum = 0;
    for (int i = 1; i <= kIndexedLength; ++i) sum += list.at(i - 1);
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * kIndexedLength);
}
BENCHMARK(BM_VectorIndex);

std::vector<A> TreeSelectors() {
  std::vector<A> selectors;
  for (int i = 0; i < kTreeArcs; ++i) selectors.push_back(krolt::PutAtom(ShortText(i)));
  return selectors;
}

void BM_TreeBuild(benchmark::State& state) {
  std::vector<A> selectors;
  A value = A_NULL;
  for (auto _ : state) {
    state.PauseTiming();
    FreshMemory();
    selectors = TreeSelectors();
    value = krolt::NewNumber(1);
    state.ResumeTiming();
    A tree = A_NULL;
    for (A selector : selectors) krolt::ADDARC(tree, selector, value);
    benchmark::DoNotOptimize(tree);
  }
  state.SetItemsProcessed(state.iterations() * kTreeArcs);
}
BENCHMARK(BM_TreeBuild);

void BM_MapBuild(benchmark::State& state) {
  for (auto _ : state) {
    std::unordered_map<A, A> tree;
    for (int i = 0; i < kTreeArcs; ++i) tree[static_cast<A>(i)] = 1;
    benchmark::DoNotOptimize(tree.size());
  }
  state.SetItemsProcessed(state.iterations() * kTreeArcs);
}
BENCHMARK(BM_MapBuild);

void BM_TreeSelect(benchmark::State& state) {
  FreshMemory();
  std::vector<A> selectors = TreeSelectors();
  A tree = A_NULL;
  for (A selector : selectors) krolt::ADDARC(tree, selector, krolt::NewNumber(1));
  for (auto _ : state) {
    std::uint32_t sum = 0;
    for (A selector : selectors) {
      A value;
      krolt::SELOP(selector, false, A_NULL, tree, value);
      sum += value;
    }
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * kTreeArcs);
}
BENCHMARK(BM_TreeSelect);

void BM_MapFind(benchmark::State& state) {
  std::unordered_map<A, A> tree;
  for (int i = 0; i < kTreeArcs; ++i) tree[static_cast<A>(i)] = static_cast<A>(i);
  for (auto _ : state) {
    std::uint32_t sum = 0;
    for (int i = 0; i < kTreeArcs; ++i) sum += tree.find(static_cast<A>(i))->second;
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * kTreeArcs);
}
BENCHMARK(BM_MapFind);

// Interning with a text table of the standard library: every new text gets the next number.
template <typename MakeText>
void InternInMap(benchmark::State& state, int count, MakeText make_text) {
  std::vector<std::string> texts;
  for (int i = 0; i < count; ++i) texts.push_back(make_text(i));
  for (auto _ : state) {
    std::unordered_map<std::string, std::uint32_t> table;
    for (const std::string& text : texts)
      table.emplace(text, static_cast<std::uint32_t>(table.size()));
    benchmark::DoNotOptimize(table.size());
  }
  state.SetItemsProcessed(state.iterations() * count);
}

template <typename MakeText>
void InternAtoms(benchmark::State& state, int count, MakeText make_text) {
  std::vector<std::string> texts;
  for (int i = 0; i < count; ++i) texts.push_back(make_text(i));
  for (auto _ : state) {
    state.PauseTiming();
    FreshMemory();
    state.ResumeTiming();
    for (const std::string& text : texts) benchmark::DoNotOptimize(krolt::MakeTextAtom(text));
  }
  state.SetItemsProcessed(state.iterations() * count);
}

void BM_InternShortAtoms(benchmark::State& state) {
  InternAtoms(state, kShortAtoms, ShortText);
}
BENCHMARK(BM_InternShortAtoms);
void BM_MapInternShort(benchmark::State& state) {
  InternInMap(state, kShortAtoms, ShortText);
}
BENCHMARK(BM_MapInternShort);
void BM_InternLongAtoms(benchmark::State& state) {
  InternAtoms(state, kLongAtoms, LongText);
}
BENCHMARK(BM_InternLongAtoms);
void BM_MapInternLong(benchmark::State& state) {
  InternInMap(state, kLongAtoms, LongText);
}
BENCHMARK(BM_MapInternLong);

void BM_DeepEqual(benchmark::State& state) {
  FreshMemory();
  A x = NumberList(kListLength);
  A y = NumberList(kListLength);
  for (auto _ : state) benchmark::DoNotOptimize(krolt::EQOP(0, x, y));
  state.SetItemsProcessed(state.iterations() * kListLength);
}
BENCHMARK(BM_DeepEqual);

void BM_VectorEqual(benchmark::State& state) {
  std::vector<std::int32_t> x(kListLength);
  for (int i = 0; i < kListLength; ++i) x[i] = i;
  std::vector<std::int32_t> y = x;
  for (auto _ : state) {
    benchmark::DoNotOptimize(x.data());
    benchmark::DoNotOptimize(x == y);
  }
  state.SetItemsProcessed(state.iterations() * kListLength);
}
BENCHMARK(BM_VectorEqual);

}  // namespace

BENCHMARK_MAIN();
