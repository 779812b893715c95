// The order in which the list and tree operations reach their pages. With three frames a run
// of appends, a walk, a deep equality, indexing and selection pages exactly as it always has
// (the S-file statistics after each stage are those of the operations before they took their
// inline paths); with every frame granted it never pages. The results are checked after the
// last stage, since reading them reaches pages too.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "runtime/compare.h"
#include "runtime/lists_trees.h"
#include "runtime/operators.h"
#include "runtime/tests/object_memory_fixture.h"

namespace {

using krolt::A;
using krolt::A_NULL;
using krolt_test::Budget;

// The S-file statistics as "reads writes highest-page".
std::string Statistics() {
  std::uint32_t reads, writes, pages;
  krolt::SSTAT(reads, writes, pages);
  return std::to_string(reads) + " " + std::to_string(writes) + " " + std::to_string(pages);
}

class PagingOrder : public krolt_test::ObjectMemoryTest {};
KROLT_OBJECT_SUITE(PagingOrder);

TEST_P(PagingOrder, ListAndTreeWorkReachesItsPagesInTheSameOrder) {
  constexpr int kLength = 8000;
  std::vector<std::string> stages;
  auto end_stage = [&] { stages.push_back(Statistics()); };

  A x = A_NULL;
  A y = A_NULL;
  A tree = A_NULL;
  std::vector<A> numbers;
  std::vector<A> selectors;
  std::vector<A> values;
  for (int i = 0; i < kLength; ++i) {
    numbers.push_back(krolt::NewNumber(i));
    krolt::LCONC(x, numbers.back());
    krolt::LCONC(y, krolt::NewNumber(i));
    if (i % 40 == 0) {
      selectors.push_back(krolt::PutAtom("s" + std::to_string(100000 + i)));
      values.push_back(krolt::NewNumber(i));
      krolt::ADDARC(tree, selectors.back(), values.back());
    }
  }
  end_stage();

  std::vector<A> walked;
  krolt::PTR cursor{};
  for (krolt::FIRST(x, cursor); cursor.NEL != 0; krolt::NEXT(cursor)) walked.push_back(cursor.CEL);
  end_stage();

  bool equal = krolt::EQOP(0, x, y);
  end_stage();

  std::vector<A> indexed;
  for (int i = 1; i <= kLength; i += 331) {
    A element;
    krolt::INDXOP(i, false, A_NULL, x, element);
    indexed.push_back(element);
  }
  end_stage();

  std::vector<A> selected;
  for (A selector : selectors) {
    A value;
    krolt::SELOP(selector, false, A_NULL, tree, value);
    selected.push_back(value);
  }
  end_stage();

  std::vector<std::string> expected(5, "0 0 0");
  if (GetParam() == Budget::kThreeFrames) {
    expected = {"549 225 6", "555 227 6", "562 227 6", "631 227 6", "1174 227 6"};
  }
  EXPECT_EQ(stages, expected);
  EXPECT_EQ(walked, numbers);
  EXPECT_TRUE(equal);
  for (std::size_t k = 0; k < indexed.size(); ++k) EXPECT_EQ(indexed[k], numbers[k * 331]);
  EXPECT_EQ(selected, values);
}

}  // namespace
