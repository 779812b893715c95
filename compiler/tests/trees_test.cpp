// The builders and readers of the intermediate trees: NULL arcs left out, arcs in order,
// kinds read from the name atom, appended arcs laid out block by block as ADDARC lays them.
#include "compiler/trees.h"

#include <gtest/gtest.h>

#include <vector>

#include "runtime/blocks.h"
#include "runtime/builtins.h"
#include "runtime/lists_trees.h"
#include "runtime/tests/object_memory_fixture.h"

namespace {

using namespace krolt;
using namespace krolt::trees;
using krolt_test::ObjectMemoryTest;

// Checks the tree and list builders against the readers, and AppendArc against ADDARC block by
// block. Blocks flattens a tree into one vector per block, so that two trees built in different
// ways can be compared in layout and not only in content. The word values must be set up before
// any test uses a kind or selector word.
class Trees : public ObjectMemoryTest {
 protected:
  // SetUpWords puts atoms into the object memory, so it has to follow the base SetUp.
  void SetUp() override {
    ObjectMemoryTest::SetUp();
    SetUpWords();
  }
  // Every block of a tree: its type, arc count and arcs.
  static std::vector<std::vector<std::uint32_t>> Blocks(A tree) {
    std::vector<std::vector<std::uint32_t>> blocks;
    for (A block = tree; block != A_NULL;) {
      TreeBlockCopy copy = CopyTreeBlock(block);
      // Each vector reads type, count, selector, value, selector, value and so on; the comparison
      // below therefore starts its arc loop at 2 and steps by 2.
      std::vector<std::uint32_t> shape = {Read(block).SA[0], std::uint32_t(copy.arcnum)};
      for (int i = 0; i < copy.arcnum; ++i) {
        shape.push_back(copy.arcs[i].SELECTOR);
        shape.push_back(copy.arcs[i].VALUE);
      }
      blocks.push_back(shape);
      block = copy.next;
    }
    return blocks;
  }
};
KROLT_OBJECT_SUITE(Trees);

TEST_P(Trees, NullArcsAreLeftOutAndTheOrderKept) {
  A name = MakeTextAtom("FORALL");
  A label = NewNumber(101);
  A in = NewNumber(7);
  // Two of the four arcs are NULL, so two remain and IN moves up to index 1.
  A tree = MakeTree(name, {{kLABEL, label}, {kPL, A_NULL}, {kVAR, A_NULL}, {kIN, in}});
  EXPECT_TRUE(IsKind(tree, kFORALL));
  EXPECT_EQ(KindOf(tree), PutAtom("FORALL"));
  std::vector<Arc> arcs = ArcsOf(tree);
  ASSERT_EQ(arcs.size(), 2u);
  EXPECT_EQ(arcs[0].SELECTOR, WordValue(kLABEL));
  EXPECT_EQ(arcs[1].SELECTOR, WordValue(kIN));
  EXPECT_EQ(NumberOf(Select(tree, kIN)), 7);
  EXPECT_EQ(Select(tree, kPL), A_NULL);
  // When every arc is NULL no tree is made at all, and the name is dropped with it.
  EXPECT_EQ(MakeTree(MakeTextAtom("VAR"), {{kNAME, A_NULL}}), A_NULL);
  EXPECT_EQ(KindOf(MakeTree(A_NULL, {{kLABEL, label}})), 0u);
}

TEST_P(Trees, AppendedArcsLieAsAddArcPutsThem) {
  for (int count : {1, 3, 4, 7, 8, 12}) {
    SCOPED_TRACE(count);
    A added = A_NULL;
    A appended = A_NULL;
    A last = A_NULL;
    for (int i = 1; i <= count; ++i) {
      A selector = PutAtom("s" + std::to_string(i));
      ADDARC(added, selector, NewNumber(i));
      // Every other append finds the last block itself.
      if (i % 2 == 0) last = A_NULL;
      AppendArc(appended, last, selector, NewNumber(i));
    }
    std::vector<std::vector<std::uint32_t>> a = Blocks(added), b = Blocks(appended);
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t k = 0; k < a.size(); ++k) {
      ASSERT_EQ(a[k].size(), b[k].size());
      EXPECT_EQ(a[k][0], b[k][0]);
      EXPECT_EQ(a[k][1], b[k][1]);
      for (std::size_t i = 2; i < a[k].size(); i += 2) {
        EXPECT_EQ(a[k][i], b[k][i]);
        // Each tree got its own NewNumber objects, so the values are compared by number; selectors
        // come from one PutAtom call and can be compared directly.
        EXPECT_EQ(NumberOf(a[k][i + 1]), NumberOf(b[k][i + 1]));
      }
    }
    // The total in the head counts the arcs of all blocks, unlike the count of each block checked
    // above.
    EXPECT_EQ(Read(appended).SMTD->TOTALARCNUM, count);
  }
}

TEST_P(Trees, PlacesListsAndNames) {
  A work = WorkPlace(3);
  EXPECT_EQ(TypeOf(work), IDATOM);
  EXPECT_EQ(TextOf(work), "wrk3");
  // The brackets keep this text from being identifier-shaped, hence ATOM where wrk3 is an IDATOM.
  A constant = ConstantPlace(12);
  EXPECT_EQ(TypeOf(constant), ATOM);
  EXPECT_EQ(TextOf(constant), "cnst[12]");

  A close = MakeList(MakeTextAtom("CLOSE"), {NewNumber(2)});
  EXPECT_TRUE(IsKind(close, kCLOSE));
  ASSERT_EQ(ElementsOf(close).size(), 1u);
  // No elements means NULL here; a list object without elements comes only from MakeEmptyList,
  // checked next.
  EXPECT_EQ(MakeList(A_NULL, {}), A_NULL);

  A empty = MakeEmptyList(A_NULL);
  EXPECT_EQ(TypeOf(empty), LISTMAIN);
  EXPECT_EQ(Read(empty).SMLD->TOTALELNUM, 0);
  EXPECT_TRUE(ElementsOf(empty).empty());
}

}  // namespace
