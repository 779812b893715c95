// A program on the run-time frame for the tests of the printers and the print tool:
//   print_fixture <print> <entry> <case> [<file>]
// builds the object named by case and hands it to the entry PSCR, POUT, GSCR or GOUT, or,
// for the entry SAVE, saves it to the object file.
#include <cstring>
#include <functional>
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "printing/graph_object.h"
#include "printing/print_object.h"
#include "runtime/aspace.h"
#include "runtime/builtins.h"
#include "runtime/lists_trees.h"
#include "runtime/object.h"
#include "runtime/object_file.h"
#include "runtime/program_frame.h"
#include "runtime/sspace.h"
#include "runtime/tool_kit.h"

namespace {

using krolt::A;

A Atom(std::string_view text, int type = krolt::IDATOM) {
  return krolt::NewAtom(text, type);
}

A Number(int32_t n) {
  return krolt::NewNumber(n);
}

A List(std::initializer_list<A> elements) {
  // A list of no elements is still a list head.
  if (elements.size() == 0) {
    A list = 0;
    krolt::MPD address;
    krolt::GETS5(list, address);
    address.SMLD->DTYPE = krolt::LISTMAIN;
    address.SMLD->LASTFRAGMENT = list;
    return list;
  }
  return krolt::ListOf(elements);
}

A Numbers(int from, int to) {
  A list = 0;
  for (int n = from; n <= to; ++n) krolt::LCONC(list, Number(n));
  return list;
}

A Tree(std::initializer_list<std::pair<std::string_view, A>> arcs) {
  return krolt::TreeOf(arcs);
}

// Gives a list or tree head a name.
A Named(A structure, A name) {
  krolt::MPD address;
  krolt::POINTS(structure, address);
  address.SMLD->NAME = name;
  return structure;
}

// An 8-byte descriptor of any type with its value unit.
A Descriptor(int type, uint32_t value) {
  A object = 0;
  krolt::MPD address;
  krolt::GETS1(object, address);
  address.SAD->DTYPE = static_cast<uint8_t>(type);
  address.SAD->SPEC = value;
  return object;
}

A RuleName(std::string_view name) {
  A object = 0;
  krolt::MPD address;
  krolt::GETS2(object, address);
  A value = krolt::PutAtom(name);
  krolt::POINTS(object, address);
  address.SAD->DTYPE = krolt::RULEDESC;
  address.SAD->NAME = value;
  return object;
}

// A FATOM holding 1.5 as a 6-byte real: exponent 129 + 0, mantissa .1 (the hidden 1 and .5).
A Real() {
  const char bytes[6] = {static_cast<char>(129), 0, 0, 0, 0, 0x40};
  return Atom(std::string_view(bytes, 6), krolt::FATOM);
}

A Nested(int depth, bool tree_inside) {
  A inner = tree_inside ? Tree({{"T", Number(1)}}) : List({Number(1)});
  for (int level = 1; level < depth; ++level) inner = List({inner});
  return inner;
}

A Cyclic() {
  A list = List({Number(1)});
  krolt::LCONC(list, list);
  return list;
}

// A list whose two elements are the list itself.
A TwiceItself() {
  A list = List({});
  krolt::LCONC(list, list);
  krolt::LCONC(list, list);
  return list;
}

// 1001 lists, each the last element of the one around it: (1, (1, (1, ... (1) ...))).
A LastChain() {
  A inner = List({Number(1)});
  for (int level = 1; level <= 1000; ++level) inner = List({Number(1), inner});
  return inner;
}

// A list of 800 lists of 12 elements, the same on every run: atoms of distinct texts (more
// text than atom space keeps in memory), numbers, raw values and, but in every tenth list,
// lists made before (every tenth), so that printing one list reaches back to several
// earlier pages; some lists are named.
A ReachingBack() {
  uint32_t state = 1;
  auto next = [&state] {
    state = state * 1103515245u + 12345u;
    return state >> 16;
  };
  std::vector<A> earlier;
  A all = 0;
  for (int i = 0; i < 800; ++i) {
    A list = 0;
    for (int k = 0; k < 12; ++k) {
      uint32_t kind = next() % 8;
      A element = 0;
      if (kind < 3) {
        element = Atom("text" + std::to_string(i * 12 + k) + std::string(next() % 20, 'q'));
      } else if (kind == 3) {
        element = Number(static_cast<int32_t>(next()) - 20000);
      } else if (kind == 4) {
        element = A{(next() % 127 + 1) * 512};
      } else if (i % 10 != 0 && !earlier.empty()) {
        element = earlier[next() % earlier.size()];
      }
      krolt::LCONC(list, element);
    }
    if (next() % 4 == 0) Named(list, Atom("name" + std::to_string(i)));
    if (i % 10 == 0) earlier.push_back(list);
    krolt::LCONC(all, list);
  }
  return all;
}

const std::map<std::string, std::function<A()>>& Cases() {
  static const std::map<std::string, std::function<A()>> cases = {
      {"null", [] { return A{0}; }},
      {"raw", [] { return A{1024}; }},
      {"atom", [] { return Atom("it's", krolt::ATOM); }},
      {"idatom", [] { return Atom("abc"); }},
      {"keyword", [] { return Atom("k'w", krolt::KEYWORD); }},
      {"tatom", [] { return Atom("text", krolt::TATOM); }},
      {"long_atom", [] { return Atom(std::string(90, 'x')); }},
      {"number_big", [] { return Number(100000); }},
      {"number_mid", [] { return Number(5000); }},
      {"number_neg", [] { return Number(-7); }},
      {"real", Real},
      {"variable", [] { return Atom("v1", krolt::VARDESC); }},
      {"id_variable", [] { return Atom("v2", krolt::IDVARDESC); }},
      {"num_variable", [] { return Atom("v3", krolt::NUMVARDESC); }},
      {"res_variable", [] { return Atom("v4", krolt::RESVARDESC); }},
      {"rule", [] { return RuleName("main"); }},
      {"special", [] { return Descriptor(krolt::SPECDESC, 42); }},
      {"reserved", [] { return Descriptor(17, 0x04030201); }},
      {"abc",
       [] {
         return List({Atom("a"), Atom("b"), Atom("c")});
       }},
      {"tree_xy",
       [] {
         return Tree({{"X", Number(1)}, {"Y", Atom("b")}});
       }},
      {"named_tree",
       [] {
         return Named(Tree({{"X", Number(1)}, {"Y", Atom("b")}}), Atom("n"));
       }},
      {"deep_list", [] { return Nested(16, false); }},
      {"deep_tree", [] { return Nested(16, true); }},
      // 120 lists, each the first of two elements of the one around it.
      {"deep_first",
       [] {
         A inner = List({Number(0), Number(0)});
         for (int level = 1; level < 120; ++level) inner = List({inner, Number(0)});
         return inner;
       }},
      {"nest",
       [] {
         return List({Number(1), List({Number(2), Number(3)}), Number(4)});
       }},
      {"twelve",
       [] {
         A list = 0;
         for (char c = 'a'; c < 'a' + 12; ++c) krolt::LCONC(list, Atom(std::string(1, c)));
         return list;
       }},
      {"long_list", [] { return Numbers(1000, 1030); }},
      {"wide",
       [] {
         return List({Atom(std::string(30, 'a')), Atom(std::string(30, 'b')),
                      Tree({{"SEL", Atom(std::string(30, 'c'))}}),
                      List({Number(1), Atom(std::string(70, 'd'))})});
       }},
      {"tree_broken",
       [] {
         return Tree({{"A", Atom(std::string(70, 'a'))}, {"B", Atom(std::string(70, 'b'))}});
       }},
      {"one", [] { return List({Number(7)}); }},
      {"rows3", [] { return Numbers(1, 3); }},
      {"tree_a_bb",
       [] {
         return Tree({{"A", Number(1)}, {"BB", Number(2)}});
       }},
      {"named_list",
       [] {
         return Named(List({Number(1), Number(2)}), Atom("n"));
       }},
      {"graph_example",
       [] {
         return List({Number(1),
                      Tree({{"X", List({Number(5), Number(6)})},
                            {"YY", Tree({{"Z", Number(7)}, {"W", Number(8)}})}}),
                      Number(4)});
       }},
      {"empty", [] { return List({}); }},
      {"rows10", [] { return Numbers(1, 10); }},
      {"rows30", [] { return Numbers(1, 30); }},
      // A drawing of some 180,000 bytes, which GOUT hands on in pieces.
      {"rows20000", [] { return Numbers(1, 20000); }},
      {"grows",
       [] {
         return List({List({Atom("a"), Atom("b")}), Atom(std::string(70, 'w'))});
       }},
      {"grown",
       [] {
         return List({List({Atom("a"), Atom("b"), Atom(std::string(80, 'g'))}),
                      Atom(std::string(70, 'w'))});
       }},
      {"cyclic", Cyclic},
      {"twice_itself", TwiceItself},
      {"last_chain", LastChain},
      {"reaching_back", ReachingBack},
      // Structures whose name is the structure itself.
      {"named_itself",
       [] {
         A list = List({Number(1)});
         return Named(list, list);
       }},
      {"tree_named_itself",
       [] {
         A tree = Tree({{"T", Number(1)}});
         return Named(tree, tree);
       }},
      // A value that is neither an object nor a raw value (a short atom's A-value).
      {"short_value", [] { return List({A{0x6261}}); }},
      {"walk",
       [] {
         return List({Atom("first"), Tree({{"A", List({Atom("a"), Number(5)})}, {"B", Number(2)}}),
                      Number(-3)});
       }},
  };
  return cases;
}

std::string Text(A x) {
  char chars[256];
  int length = 0;
  std::string text;
  krolt::OBJTXT(x, chars, length, true, text);
  return text;
}

void MainRule() {
  krolt::V params;
  bool success = false;
  krolt::BLTIN(params, success, 0, krolt::kRuleParm);
  krolt::PTR cursor;
  krolt::FIRST(params.SA, cursor);
  std::string entry = Text(cursor.CEL);
  krolt::NEXT(cursor);
  A x = Cases().at(Text(cursor.CEL))();
  krolt::NEXT(cursor);
  if (entry == "PSCR") printing::PSCR(x);
  // The object printed, its first element grown by an atom of 80 characters, printed again.
  if (entry == "PSCR_GROWN") {
    printing::PSCR(x);
    krolt::PTR first;
    krolt::FIRST(x, first);
    A element = first.CEL;
    krolt::LCONC(element, Atom(std::string(80, 'g')));
    printing::PSCR(x);
  }
  if (entry == "POUT") printing::POUT(x);
  if (entry == "GSCR") printing::GSCR(x);
  if (entry == "GOUT") printing::GOUT(x);
  if (entry == "SAVE") krolt::SAVFIL(Text(cursor.CEL), x);
}

}  // namespace

int main(int argc, char** argv) {
  krolt::KroltProgram program;
  program.main_rule = MainRule;
  return krolt::RunKroltProgram(argc, argv, program);
}
