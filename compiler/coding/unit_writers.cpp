// The rule-table unit and the constant unit.
#include "compiler/coding/unit_writers.h"

#include <string>
#include <vector>

#include "compiler/coding/emitter.h"
#include "compiler/coding/nodes.h"
#include "compiler/coding/writer_state.h"
#include "runtime/aspace.h"
#include "runtime/builtins.h"
#include "runtime/errors.h"
#include "runtime/text_output.h"
#include "runtime/tool_kit.h"

namespace krolt::coding {

namespace {

// Writes the Pascal source of two units from the tables in g_tables, which must be complete
// beforehand. Open ties a slot to a file and makes it the current output; the Lit, Num and Obj
// calls that follow go there until CLSFIL closes it. Both writers number constants by their
// position in CONST and ACONST, so the array bounds declared by the first fit the indexes filled
// by the second. Option S drops the unit framing from both files.
void Open(const char* slot, const char* name) {
  A file = PutAtom(slot);
  OPN(file, MakeTextAtom(name));
  SetOutput(file);
}

// The chunk procedures ACO<letter><j> of 50 entries each; returns their names in order.
std::vector<std::string> WriteChunks(char letter, A list) {
  std::vector<std::string> names;
  std::vector<A> entries = trees::ElementsOf(list);
  for (std::size_t i = 0; i < entries.size(); ++i) {
    std::int32_t k = static_cast<std::int32_t>(i + 1);
    // Entry 1 opens ACON0, entry 51 opens ACON1. With 120 entries there are three procedures of
    // 50, 50 and 20; an empty list gives none and no names.
    if (k % 50 == 1) {
      names.push_back(std::string("ACO") + letter + std::to_string(k / 50));
      Lit("Procedure ", kNewLine);
      Lit(names.back());
      Lit("; BEGIN ");
    }
    std::string text = trees::TextOf(entries[i]);
    A quoted = NewAtom(text, TATOM);
    // The length of the atom text itself, written both as the suffix of R.P and as the first
    // argument of UC. A five-letter IDATOM in position 1 gives R.P5 and UC(5,1,IDATOM).
    std::int32_t length = static_cast<std::int32_t>(text.size());
    Lit("R.P", kNewLine);
    Num(length);
    Lit(":=");
    Obj(quoted);
    Lit(";UC(");
    Num(length);
    Lit(",");
    Num(k);
    Lit(",");
    Lit(TypeOf(entries[i]) == IDATOM ? "IDATOM" : "ATOM", kBlank);
    Lit(");", kBlank);
    // The last entry closes its procedure even when the chunk is not full; at exactly 50 both
    // conditions hold, but one End is written.
    if (k % 50 == 0 || i + 1 == entries.size()) Lit("End;", kLineBlank);
  }
  return names;
}

void WriteChunkCalls(const std::vector<std::string>& names) {
  for (const std::string& name : names) {
    Lit(name, kLineBlank);
    Lit(";", kBlank);
  }
}

}  // namespace

void WriteRuleTableUnit() {
  bool include_form = g_tables.option_s;
  Open("DDD", include_form ? "tolp_c.inc" : "TOLP_C.PAS");
  if (!include_form) {
    Lit(" {F+} UNIT TOLP_C;", kLineBlank);
    Lit("  INTERFACE", kLineBlank);
    Lit("  USES DEFINE,C1;", kLineBlank);
  }
  Lit("VAR CNST:ARRAY[1..", kNewLine);
  // One place more than there are constants: ACON fills the extra last one with a list. Ten
  // constants give CNST[1..11].
  Num(Length(g_tables.CONST) + 1);
  Lit("]OF V;ACNST:ARRAY[1..");
  Num(Length(g_tables.ACONST));
  Lit("]OF A;");
  for (const Arc& rule : trees::ArcsOf(g_tables.LASTVAR)) {
    int type = TypeOf(rule.VALUE);
    if (type != TREEMAIN && type != LISTMAIN) {
      ER(24);
      continue;
    }
    // Reset for each rule so that the number of the previous one cannot carry over. Rule number 2
    // with a variable valued 1 declares GLOB2_1.
    std::int32_t n = 0;
    NumberValue(ArcValue(g_tables.RULENUM, rule.SELECTOR), n);
    for (const Arc& variable : trees::ArcsOf(rule.VALUE)) {
      Lit("GLOB", kNewLine);
      Num(n);
      Lit("_");
      Obj(variable.VALUE);
      Lit(":V;");
    }
  }
  std::int32_t rules = Length(g_tables.RULENUM);
  if (include_form) {
    // Rule 1 gets no declaration here and no place in MR; both forms count from 2.
    for (std::int32_t n = 2; n <= rules; ++n) {
      Lit("procedure R", kNewLine);
      Num(n);
      Lit(" (VAR REZ:A;VAR SUCCESS:BOOLEAN;VAR PL:PTR);extern;");
    }
  } else {
    // With a single rule the bounds would be 2..1, so MR is left out, and the filling loop below
    // then writes nothing.
    if (rules > 1) {
      Lit("VAR MR:ARRAY[2..", kLineBlank);
      Num(rules, kBlank);
      Lit("] OF PROCEDURE ", kBlank);
      Lit("   (VAR REZ:A;VAR SUCCESS:BOOLEAN;VAR PL:PTR);", kLineBlank);
    }
    Lit(" IMPLEMENTATION ", kLineBlank);
    if (rules != 1) {
      Lit(" USES ", kBlank);
      // With further_files 2 this lists TOLP_0,TOLP_1,TOLP_2; the comma precedes every name but
      // the first.
      for (std::int32_t m = 0; m <= g_tables.further_files; ++m) {
        Lit(m == 0 ? "" : ",", kNewLine);
        Lit("TOLP_");
        Num(m);
      }
      Lit(";", kLineBlank);
    }
    Lit("BEGIN", kLineBlank);
    // These assignments form the unit's initialization part, so MR is filled before the main
    // program body starts.
    for (std::int32_t n = 2; n <= rules; ++n) {
      Lit(" MR[", kNewLine);
      Num(n);
      Lit("]:=R");
      Num(n);
      Lit(";");
    }
    Lit("END. ", kLineBlank);
  }
  CLSFIL(Output());
}

void WriteConstantUnit() {
  bool include_form = g_tables.option_s;
  Open("FF", include_form ? "tolp_n.inc" : "TOLP_N.PAS");
  if (!include_form) {
    Lit("{F+}  UNIT TOLP_N; ", kLineBlank);
    Lit("INTERFACE USES DEFINE,DEFPAGE,C1,TOLP_C,DEF180;", kLineBlank);
    Lit(" PROCEDURE ACON;PROCEDURE ACOP;IMPLEMENTATION ", kLineBlank);
  }
  Lit(" PROCEDURE ACON ;", kLineBlank);
  Lit("VAR M:BL80;L:INTEGER;K:A;R:ALLPACKED;X:MPD;", kLineBlank);
  // UC is written inside ACON and ahead of the chunk procedures, because they call it and Pascal
  // wants it declared first. It also reads R, which the chunks fill just before each call.
  Lit("PROCEDURE UC(L:INTEGER;CN:INTEGER;DT:DESCRIPTORTYPE);", kLineBlank);
  Lit("   BEGIN ;", kLineBlank);
  Lit("     PUTATM(R.BL[1],L,K);", kLineBlank);
  Lit("     MKATOM(K,DT,CNST[CN].SA);", kLineBlank);
  Lit("   END;", kLineBlank);
  // Writes the chunk procedures into the declaration part of ACON at once; only their names are
  // kept, for the calls after BEGIN.
  std::vector<std::string> constants = WriteChunks('N', g_tables.CONST);
  Lit("BEGIN", kLineBlank);
  WriteChunkCalls(constants);
  // Must use the same length plus one as the bound of CNST in the rule-table unit.
  Lit("GETS5(CNST[", kLineBlank);
  Num(Length(g_tables.CONST) + 1, kBlank);
  Lit("].SA,X.SA);", kBlank);
  Lit(" WITH X.SMLD^ DO BEGIN", kLineBlank);
  Lit("    DTYPE:=LISTMAIN;ELNUM:=1;", kLineBlank);
  Lit("    TOTALELNUM:=1;NAME:=NULL;NEXT:=NULL END;", kLineBlank);
  Lit("END;", kLineBlank);
  Lit("PROCEDURE  ACOP ;", kLineBlank);
  Lit("VAR M:BL80;L:INTEGER;K:A;R:ALLPACKED;X:MPD;", kLineBlank);
  // This UC stores just the A-value in ACNST and makes no atom object. DT goes unused but stays in
  // the heading, since WriteChunks writes the same three-argument call for both procedures.
  Lit("PROCEDURE UC(L:INTEGER;CN:INTEGER;DT:DESCRIPTORTYPE);", kLineBlank);
  Lit("   BEGIN", kLineBlank);
  Lit("     PUTATM(R.BL[1],L,ACNST[CN]);END;", kLineBlank);
  std::vector<std::string> atoms = WriteChunks('P', g_tables.ACONST);
  Lit(" BEGIN", kLineBlank);
  WriteChunkCalls(atoms);
  Lit("END;", kLineBlank);
  if (!include_form) Lit("END.", kLineBlank);
  CLSFIL(Output());
}

}  // namespace krolt::coding
