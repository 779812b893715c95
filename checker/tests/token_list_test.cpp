// In-process tests of the token list as object memory: the raw bytes of the descriptors the
// scanner makes, the block shape of the list, and the list builder's own checks.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "checker/scanner.h"
#include "platform/screen.h"
#include "platform/testing/test_support.h"
#include "runtime/aspace.h"
#include "runtime/sspace.h"

namespace krolt {
namespace {

using testing_support::ScratchDir;
using testing_support::WriteFile;

// Runs the scanner and the list builder inside the test process and compares the memory they leave
// with exact values. Each test gets a fresh object memory and a scratch folder as the current
// directory, because sources are scanned by bare file name. A test scans a text or pushes
// elements, turns the resulting S-address into a pointer with POINTR and reads the block fields
// there. Teardown closes the memory in the reverse order of opening it and leaves the scratch
// folder before the folder's owner is destroyed.
class TokenList : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_ = std::filesystem::current_path();
    std::filesystem::current_path(dir_.path());
    AINIT();
    SINIT('@');
  }
  void TearDown() override {
    SCLOSE();
    ACLOSE();
    std::filesystem::current_path(saved_);
  }

  // Scans source as x.krl and returns the token list; the error record must stay empty.
  A ScanSource(const std::string& source) {
    WriteFile(dir_ / "x.krl", source);
    ErrorRecord error{};
    A tokens = A_NULL;
    Scan("x.krl", tokens, false, error);
    EXPECT_EQ(Text(error.message), "");
    return tokens;
  }

  // The bytes of the descriptor at S-address s.
  std::string Bytes(A s, int size) {
    MPD address;
    POINTR(s, address);
    return std::string(reinterpret_cast<const char*>(address.SA), static_cast<std::size_t>(size));
  }

  // Element i (from 1) of a list of up to 13 elements.
  A Element(A list, int i) {
    // The head holds the first five elements and the next block eight, so element 6 is ELT[0] of
    // the fragment and element 13 is ELT[7]. A 14th element would lie in a second fragment, which
    // this walk does not reach.
    MPD address;
    POINTR(list, address);
    if (i <= kHeadElements) return address.SMLD->ELT[i - 1];
    A fragment = address.SMLD->NEXT;
    POINTR(fragment, address);
    return reinterpret_cast<ListFragment*>(address.SA)->ELT[i - kHeadElements - 1];
  }

  ScratchDir dir_;
  std::filesystem::path saved_;
};

// The four bytes of v in the machine's own order, to be set beside descriptor bytes read straight
// from memory.
std::string Word(std::uint32_t v) {
  return std::string(reinterpret_cast<const char*>(&v), 4);
}

TEST_F(TokenList, DescriptorBytes) {
  A tokens = ScanSource("#rule $Nx abc 'abc' 'abcdef' abcdef 7 NULL\n");
  A abc = PutAtom("abc");
  A abcdef = PutAtom("abcdef");
  // The explicit length 4 is needed because the literal contains zero bytes, at which a plain C
  // string would end.
  EXPECT_EQ(Bytes(Element(tokens, 1), 16),
            std::string("\x0F\x00\x51\x00", 4) + Word(PutAtom("rule")) + std::string(8, '\0'));
  EXPECT_EQ(Bytes(Element(tokens, 2), 8), std::string("\x0D\x00\x00\x00", 4) + Word(PutAtom("Nx")));
  EXPECT_EQ(Bytes(Element(tokens, 3), 8), std::string("\x06\x00\x5B\x00", 4) + Word(abc));
  // A quoted text of identifier shape is the same atom as the identifier.
  EXPECT_EQ(Bytes(Element(tokens, 4), 8), std::string("\x06\x00\x5F\x00", 4) + Word(abc));
  EXPECT_EQ(Bytes(Element(tokens, 5), 8), std::string("\x06\x00\x65\x00", 4) + Word(abcdef));
  EXPECT_EQ(Bytes(Element(tokens, 6), 8), std::string("\x06\x00\x6E\x00", 4) + Word(abcdef));
  EXPECT_EQ(Bytes(Element(tokens, 7), 8), std::string("\x08\x00\x75\x00", 4) + Word(7));
  EXPECT_EQ(Bytes(Element(tokens, 8), 8), std::string("\x12\x00\x00\x00", 4) + Word(0));
}

TEST_F(TokenList, ThirteenTokensFillTheHeadAndOneFragment) {
  A tokens = ScanSource("a b c d e f g h i j k l m\n");
  MPD address;
  POINTR(tokens, address);
  // Copied by value, since address is pointed at the fragment further down while the head's fields
  // are still wanted.
  ListHead head = *address.SMLD;
  EXPECT_EQ(head.DTYPE, LISTMAIN);
  EXPECT_EQ(head.ELNUM, 5);
  EXPECT_EQ(head.TOTALELNUM, 13);
  EXPECT_EQ(head.NAME, A_NULL);
  ASSERT_NE(head.NEXT, A_NULL);
  EXPECT_EQ(head.LASTFRAGMENT, head.NEXT);
  POINTR(head.NEXT, address);
  ListFragment fragment = *reinterpret_cast<ListFragment*>(address.SA);
  EXPECT_EQ(fragment.DTYPE, LISTFRAGMENT);
  EXPECT_EQ(fragment.ELNUM, 8);
  EXPECT_EQ(fragment.NEXT, A_NULL);
}

TEST_F(TokenList, EmptyFileGivesAnEmptyList) {
  A tokens = ScanSource("-- nothing but a comment\n");
  MPD address;
  POINTR(tokens, address);
  EXPECT_EQ(address.SMLD->DTYPE, LISTMAIN);
  EXPECT_EQ(address.SMLD->TOTALELNUM, 0);
  // With no fragments, the head counts as its own last fragment.
  EXPECT_EQ(address.SMLD->LASTFRAGMENT, tokens);
}

TEST_F(TokenList, MissingMainFileLeavesTheTokenArgument) {
  ErrorRecord error{};
  // An arbitrary non-null value, so that a Scan which stored A_NULL on failure would be noticed.
  A tokens = 0x1234FF;
  Scan("missing.krl", tokens, false, error);
  EXPECT_EQ(tokens, A{0x1234FF});
  EXPECT_EQ(Text(error.file), "missing.krl");
  EXPECT_EQ(Get(error.position), 0);
}

TEST_F(TokenList, NewListAndPushBuildTheBuildersList) {
  PTR builder;
  NewList(builder);
  EXPECT_EQ(builder.PTRTYPE, PTRLIST);
  EXPECT_EQ(builder.NEL, 0);
  EXPECT_EQ(builder.CEL, A_NULL);
  EXPECT_EQ(builder.CURFRAGMENT, builder.PTRBASE);
  // Fourteen pushes fill the head (5) and one fragment (8) and put one element in a second
  // fragment, hence NEL 1 below. The multiples of 512 make every element distinct and non-null.
  for (std::uint32_t i = 1; i <= 14; ++i) Push(builder, i * 512);
  EXPECT_EQ(builder.NEL, 1);
  EXPECT_EQ(builder.CEL, A{14 * 512});
  MPD address;
  POINTR(builder.PTRBASE, address);
  EXPECT_EQ(address.SMLD->TOTALELNUM, 14);
  EXPECT_EQ(address.SMLD->LASTFRAGMENT, builder.CURFRAGMENT);
  EXPECT_EQ(Element(builder.PTRBASE, 13), A{13 * 512});
}

TEST_F(TokenList, PushOnABuilderThatIsNoListCursorAppendsNothing) {
  PTR builder;
  NewList(builder);
  builder.PTRTYPE = PTRTREE;
  ::testing::internal::CaptureStdout();
  Push(builder, 512);
  // Brings the screen output up to date before the captured text is taken.
  platform::ScreenSync();
  EXPECT_EQ(::testing::internal::GetCapturedStdout(), "Krolt internal error Push-102\n");
  MPD address;
  POINTR(builder.PTRBASE, address);
  EXPECT_EQ(address.SMLD->TOTALELNUM, 0);
}

}  // namespace
}  // namespace krolt
