// The Pascal run-time units end to end: programs in the shape the coding pass writes (the
// program MAIN, TOLP_C with the rule table, TOLP_N with ACON and ACOP, a module unit), written
// by hand, compiled with fpc and the installed options file, and run on real files. They
// build, walk, index and select lists and trees, call a rule through MR with a packed cursor,
// PRINT to the screen and the print file beside WRITELN, write a text file that breaks at 80
// columns, report a run-time error, take PARM, SAVE and LOAD, and page under a heap of three
// frames; a Pascal run-time error ends in the fatal stop; a USEPASU of the program's own
// folder is taken before the installed one.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/testing/test_support.h"
#include "runtime/pascal/tests/compiled_program_runs.h"

namespace {

namespace fs = std::filesystem;
using testing_support::ProgramPath;
using testing_support::ReadFile;
using testing_support::RunResult;
using testing_support::ScratchDir;
using testing_support::SourcePath;
using testing_support::WriteFile;

using compiled_programs::RunTolp;

// Compiles tolp.pas in dir; the compiler says nothing when the program is correct.
void Compile(const fs::path& dir) {
  std::string messages;
  ASSERT_TRUE(compiled_programs::CompileTolp(dir, messages)) << messages;
#ifndef KROLT_SANITIZER_PRELOAD  // the linker warns of the sanitizer run-time's functions
  EXPECT_EQ(messages, "");
#endif
  ASSERT_TRUE(fs::exists(dir / "tolp"));
}

// What the skeleton program writes, the same on the screen and in the print file but for
// the line breaks of the printer.
const char kSkeletonPrint[] =
    "\n"
    "(.'hello' 21 '''' .) \n"
    "42 NULL\n"
    "it's here\n"
    "\n"
    "<.name:'hello'.> \n"
    "'hello' *** ERROR 5 Index value exceeds list bounds\n"
    "\n"
    "(.'one' 2 .) T\n"
    "200010000\n"
    "\n"
    "20000 ";

const char kSkeletonScreen[] =
    "\n"
    "(.'hello' 21 '''' .) \n"
    "42 NULL\n"
    "it's here\n"
    "\n"
    "<.name:'hello'.> \n"
    "'hello' \n"
    "(.'one' 2 .) T\n"
    "200010000\n"
    "\n"
    "20000 ";

const char kSkeletonText[] =
    "\n"
    "x'y hello 21 ' 1111111 2222222 3333333 4444444 5555555 6666666 7777777 8888888 \n"
    "9999999 11111110 12222221 13333332 \n";

TEST(PascalUnits, TheSkeletonProgramWritesItsPrintFileAndTextFile) {
  ScratchDir dir;
  for (const char* name : {"TOLP_C.PAS", "TOLP_N.PAS", "tolp.pas", "tolp_0.pas"}) {
    fs::copy_file(SourcePath(std::string("runtime/pascal/tests/skeleton/") + name), dir / name);
  }
  Compile(dir.path());

  RunResult r = RunTolp(dir.path(), {"out.lst", "one", "2"});
  EXPECT_EQ(r.exit_code, 0);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(ReadFile(dir / "out.lst"), kSkeletonPrint);
  EXPECT_EQ(ReadFile(dir / "result.txt"), kSkeletonText);

  // Paging underneath the compiled code gives the same files.
  fs::remove(dir / "out.lst");
  fs::remove(dir / "result.txt");
  r = RunTolp(dir.path(), {"out.lst", "one", "2"}, compiled_programs::ThreeFrames());
  EXPECT_EQ(r.exit_code, 0);
  EXPECT_NE(r.out.find("S-Space:"), std::string::npos) << r.out;
  EXPECT_EQ(ReadFile(dir / "out.lst"), kSkeletonPrint);
  EXPECT_EQ(ReadFile(dir / "result.txt"), kSkeletonText);

  // On the screen WRITELN and PRINT come out in the order the program runs them.
  r = RunTolp(dir.path(), {"s", "one", "2"});
  EXPECT_EQ(r.exit_code, 0);
  EXPECT_EQ(r.out, kSkeletonScreen);
}

// A program with only the main rule: its TOLP_C, TOLP_N and the main program's text.
void WriteMainOnlyProgram(const fs::path& dir, const std::string& constants,
                          const std::string& declarations, const std::string& statements) {
  WriteFile(dir / "TOLP_C.PAS",
            " {F+} UNIT TOLP_C;\n  INTERFACE\n  USES DEFINE,C1;\n"
            "VAR CNST:ARRAY[1..3]OF V;ACNST:ARRAY[1..1]OF A;\n IMPLEMENTATION \nBEGIN\nEND. \n");
  WriteFile(dir / "TOLP_N.PAS",
            "{F+}  UNIT TOLP_N; \nINTERFACE USES DEFINE,DEFPAGE,C1,TOLP_C,DEF180; \n"
            " PROCEDURE ACON;PROCEDURE ACOP;IMPLEMENTATION \n PROCEDURE ACON ; \n"
            "VAR M:BL80;L:INTEGER;K:A;R:ALLPACKED;X:MPD; \n"
            "PROCEDURE UC(L:INTEGER;CN:INTEGER;DT:DESCRIPTORTYPE); \n   BEGIN ; \n"
            "     PUTATM(R.BL[1],L,K); \n     MKATOM(K,DT,CNST[CN].SA); \n   END; \n"
            "Procedure ACON0; BEGIN \n" +
                constants +
                "End; \nBEGIN \nACON0 ; \nGETS5(CNST[ 3 ].SA,X.SA); \n WITH X.SMLD^ DO BEGIN \n"
                "    DTYPE:=LISTMAIN;ELNUM:=1; \n    TOTALELNUM:=1;NAME:=NULL;NEXT:=NULL END; \n"
                "END; \nPROCEDURE  ACOP ; \nVAR M:BL80;L:INTEGER;K:A;R:ALLPACKED;X:MPD; \n"
                "PROCEDURE UC(L:INTEGER;CN:INTEGER;DT:DESCRIPTORTYPE); \n   BEGIN \n"
                "     PUTATM(R.BL[1],L,ACNST[CN]);END; \nProcedure ACOP0; BEGIN \n"
                "R.P1:='T';UC(1,1,IDATOM );\nEnd; \n BEGIN \nACOP0 ; \nEND; \nEND. \n");
  WriteFile(dir / "tolp.pas",
            "PROGRAM MAIN; \nUSES DEFINE,DEFPAGE,USEPASU,NEF,C1,C2,C3,C4,TOLP_C,TOLP_N; \n"
            "LABEL 98,99;VAR REZ1:A;SUCCESS1:BOOLEAN;K:INTEGER;X:MPD;      \n" +
                declarations + "BEGIN \n   PROLOG; \n   ACON; \n   ACOP; \n" + statements +
                "   98:; \n   99: EPILOG; \n END. \n");
}

TEST(PascalUnits, APascalRunTimeErrorEndsInTheFatalStopsFramedReport) {
  ScratchDir dir;
  WriteMainOnlyProgram(dir.path(), "R.P1:='T';UC(1,1,IDATOM );\nR.P4:='1 /0';UC(4,2,ATOM );\n",
                       "WRK1:V;\nWRK2:V;\n",
                       "if out_screen then PSCR( CNST[2] .SA) else POUT( CNST[2] .SA) ; \n"
                       "WRK1.NU:=0; WRK2.NU:=1 DIV WRK1.NU;\n"
                       "if out_screen then WRITELN('never') else WRITELN(OUT,'never');\n");
  Compile(dir.path());
  RunResult r = RunTolp(dir.path(), {"out.lst"});
  EXPECT_EQ(r.exit_code, 5);
  EXPECT_EQ(r.out,
            "\n--------------------------\nDivision by zero. Program aborted.\n"
            "------ PRESS ENTER ------ \n");
  EXPECT_EQ(ReadFile(dir / "out.lst"), "\n'1 /0' ");
}

TEST(PascalUnits, AUserProcedureUnitInTheProgramsFolderIsTakenFirst) {
  ScratchDir dir;
  WriteMainOnlyProgram(dir.path(), "R.P1:='T';UC(1,1,IDATOM );\nR.P6:='Hello!';UC(6,2,ATOM );\n",
                       "WRK1:V;\n",
                       "(* CALL_PAS *)\nUSE_1( CNST[2] .SA,NULL,NULL, WRK1 .SA);\n"
                       "if out_screen then PSCR( WRK1 .SA) else POUT( WRK1 .SA) ; \n");
  // The unit of the compiled program callpas: the common part, USE_MSIZE showing the memory
  // size, and USE_1.
  fs::copy_file(SourcePath("runtime/pascal/tests/programs/callpas.usepasu.pas"),
                dir / "usepasu.pas");
  Compile(dir.path());
  RunResult r = RunTolp(dir.path(), {"s/M3000"});
  EXPECT_EQ(r.exit_code, 0);
  EXPECT_EQ(r.out, "3000\nmemory size 3000\nUSE_1 got Hello! 6\n\n'Hello!' ");
}

}  // namespace
