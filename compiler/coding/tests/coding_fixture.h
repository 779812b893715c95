// The fixture of the writer tests: a fresh object memory in a scratch directory, the
// writer state and tables cleared, and Written(), which runs writers with their items going
// to a text file and returns the file's bytes.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "compiler/coding/emitter.h"
#include "compiler/coding/tests/tree_text.h"
#include "compiler/coding/writer_state.h"
#include "compiler/trees.h"
#include "platform/testing/test_support.h"
#include "runtime/aspace.h"
#include "runtime/builtins.h"
#include "runtime/errors.h"
#include "runtime/sspace.h"
#include "runtime/text_output.h"

namespace coding_test {

class CodingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    krolt::SINIT('@');
    krolt::AINIT();
    krolt::trees::SetUpWords();
    krolt::ResetTextSlots();
    krolt::coding::g_tables = {};
    krolt::coding::g_state = {};
  }
  void TearDown() override {
    krolt::EndTextSlots();
    krolt::ACLOSE();
    krolt::SCLOSE();
  }

  // The bytes that write puts on the output slot, a file of record length 80.
  std::string Written(const std::function<void()>& write) {
    krolt::A file = krolt::PutAtom("GEN");
    krolt::OPN(file, krolt::MakeTextAtom("written.txt"));
    krolt::coding::SetOutput(file);
    write();
    krolt::CLSFIL(file);
    return testing_support::ReadFile(dir_ / "written.txt");
  }

  testing_support::ScratchWorkDir dir_;
};

}  // namespace coding_test
