// A fresh object memory for each test of the object operations, run both with the default
// heap and with room for only 3 page frames, and small builders of objects. The builders
// start every block and element on a page of its own, so that with 3 frames nearly every
// access pages and an address kept across an access would read or write another page.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/heap.h"
#include "platform/testing/test_support.h"
#include "runtime/aspace.h"
#include "runtime/errors.h"
#include "runtime/lists_trees.h"
#include "runtime/sspace.h"
#include "runtime/tool_kit.h"

namespace krolt_test {

using krolt::A;

// Heap budgets the suites run with: every frame granted, or 3 frames.
enum class Budget { kDefault, kThreeFrames };

inline std::string BudgetName(const ::testing::TestParamInfo<Budget>& info) {
  return info.param == Budget::kDefault ? "DefaultHeap" : "ThreeFrames";
}

// How a budget shows in the test list.
inline void PrintTo(Budget budget, std::ostream* out) {
  *out << (budget == Budget::kDefault ? "default heap" : "three frames");
}

// Lines ER wrote to the print file.
inline std::vector<std::string>& PrintFile() {
  static std::vector<std::string> lines;
  return lines;
}
inline void CapturePrintLine(std::string_view line) {
  PrintFile().emplace_back(line);
}

class ObjectMemoryTest : public ::testing::TestWithParam<Budget> {
 protected:
  void SetUp() override {
    old_cwd_ = std::filesystem::current_path();
    std::filesystem::current_path(dir_.path());
    if (GetParam() == Budget::kThreeFrames) {
      platform::SetHeapBudget(krolt::kABufferBytes + 3 * krolt::kFrameHeapBytes);
    }
    krolt::SINIT('@');
    krolt::AINIT();
    PrintFile().clear();
    krolt::SetPrintFile(CapturePrintLine);
  }
  void TearDown() override {
    if (GetParam() == Budget::kThreeFrames) {
      EXPECT_LE(krolt::g_sspace.frames, krolt::kMinFrames);
    }
    krolt::SetPrintFile(nullptr);
    krolt::ACLOSE();
    krolt::SCLOSE();
    platform::SetHeapBudget(platform::kDefaultHeapBudget);
    std::filesystem::current_path(old_cwd_);
  }

  // The print file's lines since the last call.
  static std::vector<std::string> TakeErrors() { return std::exchange(PrintFile(), {}); }

  // The line ER writes for error n with text.
  static std::string ErrorLine(int n, const std::string& text) {
    return "*** ERROR " + std::to_string(n) + " " + text;
  }

  // Pages written to the S file so far.
  static std::uint32_t PageWrites() {
    std::uint32_t reads, writes, pages;
    krolt::SSTAT(reads, writes, pages);
    return writes;
  }

  // Moves the allocation point to the start of the next page.
  static void Scatter() { krolt::SNextAllocationPage(); }

  // Atoms and numbers, each on a page of its own.
  static A Atom(std::string_view text, int type = krolt::IDATOM) {
    Scatter();
    return krolt::NewAtom(text, type);
  }
  static A Number(std::int32_t n) {
    Scatter();
    return krolt::NewNumber(n);
  }

  // A list of the elements, each block on a page of its own.
  static A ListOf(std::initializer_list<A> elements) { return ListOf(std::vector<A>(elements)); }
  static A ListOf(const std::vector<A>& elements) {
    A list = krolt::A_NULL;
    for (std::size_t i = 0; i < elements.size(); ++i) {
      bool new_block = i == 0 || (i >= 5 && (i - 5) % 8 == 0);
      if (new_block) Scatter();
      krolt::LCONC(list, elements[i]);
    }
    return list;
  }
  // The numbers first..last as a list.
  static A NumberList(int first, int last) {
    std::vector<A> elements;
    for (int i = first; i <= last; ++i) elements.push_back(Number(i));
    return ListOf(elements);
  }

  // A tree of selector:value arcs in order.
  static A TreeOf(std::initializer_list<std::pair<std::string_view, A>> arcs) {
    A tree = krolt::A_NULL;
    for (const auto& [selector, value] : arcs) {
      Scatter();
      krolt::ADDARC(tree, krolt::PutAtom(selector), value);
    }
    return tree;
  }

  // Reads fields of descriptors.
  static int Type(A object) { return krolt::TypeOf(object); }
  static std::int32_t Value(A number) {
    krolt::MPD m;
    krolt::POINTR(number, m);
    return m.SND->VAL;
  }
  static std::string Text(A atom) {
    krolt::MPD m;
    krolt::POINTR(atom, m);
    return krolt::AtomText(m.SAD->NAME);
  }
  static krolt::ListHead ListHeadOf(A list) {
    krolt::MPD m;
    krolt::POINTR(list, m);
    return *m.SMLD;
  }
  static krolt::ListFragment ListFragmentOf(A block) {
    krolt::MPD m;
    krolt::POINTR(block, m);
    return *reinterpret_cast<krolt::ListFragment*>(m.SA);
  }
  static krolt::TreeHead TreeHeadOf(A tree) {
    krolt::MPD m;
    krolt::POINTR(tree, m);
    return *m.SMTD;
  }
  static krolt::TreeFragment TreeFragmentOf(A block) {
    krolt::MPD m;
    krolt::POINTR(block, m);
    return *reinterpret_cast<krolt::TreeFragment*>(m.SA);
  }

  // The elements of a list, or the values of a tree's arcs, by a cursor walk.
  static std::vector<A> Walk(A object) { return krolt::ValuesOf(object); }
  // The values of the NUMBER elements of a list in walk order.
  static std::vector<std::int32_t> Numbers(A object) {
    std::vector<std::int32_t> values;
    for (A element : Walk(object)) values.push_back(Value(element));
    return values;
  }
  // The selectors of a tree in walk order.
  static std::vector<std::string> Selectors(A tree) {
    std::vector<std::string> selectors;
    krolt::PTR cursor{};
    krolt::FIRST(tree, cursor);
    while (cursor.NEL != 0) {
      selectors.push_back(krolt::AtomText(cursor.ARC));
      krolt::NEXT(cursor);
    }
    return selectors;
  }

 private:
  testing_support::ScratchDir dir_;
  std::filesystem::path old_cwd_;
};

#define KROLT_OBJECT_SUITE(suite)                                                        \
  INSTANTIATE_TEST_SUITE_P(                                                              \
      Budgets, suite,                                                                    \
      ::testing::Values(krolt_test::Budget::kDefault, krolt_test::Budget::kThreeFrames), \
      krolt_test::BudgetName)

}  // namespace krolt_test
