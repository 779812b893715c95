// The lint's parser: program, branches and statements; patterns; expressions and the table
// of built-in rules. Each parse function takes the cursor `at` on the token vector, returns
// true with its node and the cursor after what it consumed, or false with the cursor back
// where it was.
#include "lint/parser.h"

#include <string>
#include <vector>

#include "platform/halt.h"
#include "printing/object_text.h"
#include "runtime/aspace.h"
#include "runtime/blocks.h"
#include "runtime/lists_trees.h"
#include "runtime/text_output.h"

namespace lint {

namespace {

// The texts of the keywords and symbols the parser matches.
struct Keywords {
  // The members are the A-values of the texts, so a token matches by comparing two words and not
  // strings. The order here is tied to the initialiser list in MakeKeywords.
  A end_rule, semicolon, branch_end, slash, onfail, IF, arrow, ELSIF, FI, LOAD, SAVE, OPEN, put,
      put_on, at_sign, CLOSE, RETURN, PRINT, FORALL, IN, DO, OD, LOOP, END, BREAK, FAIL, open_paren,
      close_paren, assign, concat_one, concat, tree_add, plus, LAST, star_open, star_close, star,
      plus_open, plus_close, open_bracket, close_bracket, bang, naming, list_open, list_close,
      tree_open, tree_close, loop_open, loop_close, colon, comma, s_quote, v_quote, OR, AND, equal,
      unequal, greater, less, greater_equal, less_equal, minus, DIV, MOD, NOT, dot, COPY, dollars;
};

// Needs an open object memory, because the texts are put there.
Keywords MakeKeywords() {
  auto p = [](std::string_view text) { return krolt::PutAtom(text); };
  // Aggregate initialisation fills Keywords in declaration order, so this list and the member list
  // must change together. For example the 13th member, put, receives "<<" and the 14th, put_on,
  // receives "<]"; one entry inserted in only one of the lists shifts the later ones without a
  // type error.
  return {p("##"),    p(";"),     p(";;"),     p("/"),     p("ONFAIL"), p("IF"),   p("->"),
          p("ELSIF"), p("FI"),    p("LOAD"),   p("SAVE"),  p("OPEN"),   p("<<"),   p("<]"),
          p("@"),     p("CLOSE"), p("RETURN"), p("PRINT"), p("FORALL"), p("IN"),   p("DO"),
          p("OD"),    p("LOOP"),  p("END"),    p("BREAK"), p("FAIL"),   p("("),    p(")"),
          p(":="),    p("!."),    p("!!"),     p("++"),    p("+"),      p("LAST"), p("(*"),
          p("*)"),    p("*"),     p("(+"),     p("+)"),    p("["),      p("]"),    p("!"),
          p("::"),    p("(."),    p(".)"),     p("<."),    p(".>"),     p("<*"),   p("*>"),
          p(":"),     p(","),     p("S'"),     p("V'"),    p("OR"),     p("AND"),  p("="),
          p("<>"),    p(">"),     p("<"),      p(">="),    p("<="),     p("-"),    p("DIV"),
          p("MOD"),   p("NOT"),   p("."),      p("COPY"),  p("$$")};
}

// One entry of the built-in rule table: the name and the kinds of its result, in order.
struct BuiltinEntry {
  std::string_view name;
  // Unused places stay empty views and are skipped when the index is built, so an entry may name
  // one to three kinds. A fourth kind needs a longer array.
  std::string_view kinds[3];
};

// Calls test this table before they look at $Rules, so a name listed here is handled as built-in
// even when the program also defines a rule of that name.
constexpr BuiltinEntry kBuiltinRules[] = {
    {"ATOM", {"id", "num", "sym"}},
    {"NUMBER", {"num"}},
    {"IDENT", {"id"}},
    {"LIST", {"list"}},
    {"TREE", {"tree"}},
    {"TATOM", {"sym"}},
    {"FATOM", {"sym"}},
    {"IMPLODE", {"sym", "id"}},
    {"EXPLODE", {"list"}},
    {"_KEYWORD", {"sym"}},
    {"_SPECDESC", {"T"}},
    {"_VARNAME", {"id"}},
    {"_RULENAME", {"id"}},
    {"LEN", {"num"}},
    {"_RULETOATM", {"id"}},
    {"_VARNTOATM", {"id"}},
    {"DEBUG", {"T"}},
    {"_SPECTODSC", {"T"}},
    {"_CONTENT2", {"num"}},
    {"CHR", {"id", "sym"}},
    {"PARM", {"list"}},
    {"_TOTATOM", {"sym"}},
    {"ORD", {"num"}},
};

// Maps the A-value of a rule name's text to the A-values of its kinds. It holds plain kind lists
// and not finished sets, so that BuiltinRuleSet can make a new set for each use.
struct BuiltinIndex {
  std::unordered_map<A, std::vector<A>> sets;
};

// The names and kinds become A-values once, when the parser is constructed; afterwards a rule is
// looked up by the TextOf of its name atom without comparing characters.
BuiltinIndex MakeBuiltinIndex() {
  BuiltinIndex made;
  for (const BuiltinEntry& entry : kBuiltinRules) {
    std::vector<A>& kinds = made.sets[krolt::PutAtom(entry.name)];
    for (std::string_view kind : entry.kinds) {
      if (!kind.empty()) kinds.push_back(krolt::PutAtom(kind));
    }
  }
  return made;
}

// A token as the parser tests it: its object, descriptor type and text (A-value).
struct Token {
  // The object is kept because some nodes store the token itself, as operator, value or kind name,
  // while the tests look only at type and text.
  A object;
  int type;
  // For NUMBER and SPECDESC tokens this is the raw NAME word of the descriptor, so a comparison
  // with a keyword text has to check the type as well.
  A text;
};

// Relies on the descriptor constants from ATOM to FATOM forming one range. Callers that do not
// want keywords or numbers exclude them themselves, as PlainAtom and the general assignment in
// OtherStatement do.
bool IsAtomType(int type) {
  return type >= krolt::ATOM && type <= krolt::FATOM;
}

// Recursive descent with backtracking over a token vector that does not change during the parse. A
// failed trial puts back only the cursor: table entries made and kinds added while it ran stay in
// $Tab and $Rules. One Parser serves one call of Program, since tokens_ is appended to and at_
// starts at 0.
class Parser {
 public:
  // The tables are held by reference and filled during the parse, so they must outlive the parser.
  // The "$$" atom is made once and shared by the nodes of that symbol.
  Parser(Tables& tables, A display)
      : t_(tables), display_(display), kw_(MakeKeywords()), builtins_(MakeBuiltinIndex()) {
    dollars_atom_ = NewAtom("$$", krolt::ATOM);
  }

  bool Program(A tokens, A& program);

 private:
  // Token tests. Each consumes the token when it matches.
  const Token* Current() const { return at_ < tokens_.size() ? &tokens_[at_] : nullptr; }
  // Stricter than Text: the token must have the type KEYWORD, so an ordinary atom with the same
  // characters does not match.
  bool Keyword(A text) {
    const Token* token = Current();
    if (token == nullptr || token->type != krolt::KEYWORD || token->text != text) return false;
    ++at_;
    return true;
  }
  bool KeywordToken(A text, A& object) {
    // The token is fetched before Keyword moves the cursor. The pointer stays valid because
    // tokens_ does not grow while parsing, and `object` is left untouched when there is no match.
    const Token* token = Current();
    if (!Keyword(text)) return false;
    object = token->object;
    return true;
  }
  // Accepts the text also from ATOM, IDATOM and FATOM tokens, which Keyword refuses. NUMBER is
  // left out, so the raw NAME word of a number cannot pass for a keyword text.
  bool Text(A text) {
    const Token* token = Current();
    if (token == nullptr || token->text != text) return false;
    int type = token->type;
    if (type != krolt::ATOM && type != krolt::IDATOM && type != krolt::KEYWORD &&
        type != krolt::FATOM) {
      return false;
    }
    ++at_;
    return true;
  }
  bool TextToken(A text, A& object) {
    const Token* token = Current();
    if (!Text(text)) return false;
    object = token->object;
    return true;
  }
  // Returns an identifier atom made from the token's text and not the token's own descriptor, so
  // the name can serve as a node's kind or NAME value. It is set even if the caller later gives
  // the token back.
  bool RuleName(A& name) {
    const Token* token = Current();
    if (token == nullptr || token->type != krolt::RULEDESC) return false;
    krolt::MKATOM(token->text, krolt::IDATOM, name);
    ++at_;
    return true;
  }
  // The test takes the whole range of descriptor types from VARDESC to RESVARDESC. The tables are
  // not touched here; a caller that needs the variable's set calls Lookup.
  bool Variable(A& name) {
    const Token* token = Current();
    if (token == nullptr || token->type < krolt::VARDESC || token->type > krolt::RESVARDESC) {
      return false;
    }
    krolt::MKATOM(token->text, krolt::IDATOM, name);
    ++at_;
    return true;
  }
  bool Identifier(A& object) {
    const Token* token = Current();
    if (token == nullptr || token->type != krolt::IDATOM) return false;
    object = token->object;
    ++at_;
    return true;
  }
  // An atom token that is not a keyword.
  bool PlainAtom(A& object, A& kind) {
    const Token* token = Current();
    if (token == nullptr || !IsAtomType(token->type) || token->type == krolt::KEYWORD) {
      return false;
    }
    object = token->object;
    kind = token->type == krolt::NUMBER   ? W().num.a
           : token->type == krolt::IDATOM ? W().id.a
                                          : W().sym.a;
    ++at_;
    return true;
  }
  // NULL arrives as a SPECDESC token whose NAME word is 0; other SPECDESC tokens do not match.
  bool NullToken() {
    const Token* token = Current();
    if (token == nullptr || token->type != krolt::SPECDESC || token->text != 0) return false;
    ++at_;
    return true;
  }
  // Used between rules, where atoms of any type, keywords included, are passed over until the next
  // token of another type or the end.
  void SkipAtoms() {
    while (Current() != nullptr && IsAtomType(Current()->type)) ++at_;
  }

  // The built-in rules: a new set of the kinds of the rule's result.
  bool IsBuiltinRule(A name) const { return builtins_.sets.count(name) != 0; }
  // The name must be in the index, because `at` throws for an unknown key; callers test
  // IsBuiltinRule first. A new set for each call keeps kinds added to one node's set out of the
  // others.
  A BuiltinRuleSet(A name) const {
    A set = 0;
    for (A kind : builtins_.sets.at(name)) AddKind(set, kind);
    return set;
  }
  // The node gets the set handle it is given. For a variable of the program that is the handle
  // Lookup returned from $Tab, so node and table refer to the same set.
  A Var(A name, A set) {
    return Named(W().VAR.atom, MakeTree({{W().NAME.a, name}, {W().type.a, set}}));
  }
  // Takes name atoms, while the tables are keyed by the A-values of the texts, hence TextOf on
  // both. The entry is made when it does not exist yet.
  A Lookup(A rule, A variable) { return t_.Variable(TextOf(rule), TextOf(variable)); }
  // A rule may be called before its definition is parsed. It then gets a result set holding just
  // T, entered in $Rules so that later calls find the same set. AddResult requires that no arc
  // exists, which the failed FindResult has just shown.
  A ResultSetForCall(A rule) {
    A name = TextOf(rule);
    A set = t_.FindResult(name);
    if (set != 0) return set;
    set = NewSet({W().T.a});
    t_.AddResult(name, set);
    return set;
  }
  void Show(std::string_view text, A name) {
    krolt::OUTATM(display_, text, true, false);
    krolt::OUTXT(display_, name, false, false);
  }

  // Program level and statements.
  bool Statements(A& list);
  bool Element(A& list);
  bool ActionGroups(A& list);
  bool Statement(A& node);
  bool ControlStatement(A& node);
  bool OtherStatement(A& node);
  bool AssignmentOperator(A set, A& op);
  bool IfStatement(A& node);
  // Patterns.
  bool Elements(A& list);
  bool PatternElement(A& node);
  bool PatternWithPrefix(A& node);
  bool SimplePattern(A& node);
  bool ListPattern(A& node);
  bool TreePattern(A& node);
  bool NamePrefix(A& node);
  bool TreeBranch(A& list);
  bool Alternatives(A& alternatives);
  bool TypedAlternative(A& node);
  bool TypedAlternativeBranch(A& list, A& united);
  // Expressions.
  bool Expression(A& node) { return Binary(1, node); }
  bool Binary(int level, A& node);
  bool LevelOperator(int level, A& op, A& kind);
  bool Prefix(A& node);
  bool Postfix(A& node);
  bool Primary(A& node);
  bool CallExpression(A& node);

  Tables& t_;
  A display_;
  Keywords kw_;
  BuiltinIndex builtins_;
  A dollars_atom_ = 0;
  A rule_ = 0;  // the name atom of the rule being parsed
  std::vector<Token> tokens_;
  // Index of the next unread token; it equals tokens_.size() at the end. Saving and assigning it
  // is all that backtracking takes.
  std::size_t at_ = 0;
  // Shared by the Nesting guards of all parse functions, so it measures their combined depth and
  // not that of a single function.
  int depth_ = 0;
};

// Depth guard of one parse function: counts its nesting against the platform's limit.
struct Nesting {
  // The count goes up before the check, so the level being entered is included. The destructor
  // takes it down again on whichever return the function leaves by.
  explicit Nesting(int& depth) : depth_(depth) { platform::CheckRecursionDepth(++depth_); }
  ~Nesting() { --depth_; }
  int& depth_;
};

// Tries the first rule as a main rule made of statements, then reads the others as pattern rules.
// Success means that every token was consumed; otherwise program is NULL. A NULL token list is
// valid and gives true with a NULL program.
bool Parser::Program(A tokens, A& program) {
  program = 0;
  if (tokens != 0 && !IsList(tokens)) return false;
  for (A token : lint::Elements(tokens)) {
    Token entry{token, krolt::TypeOf(token), 0};
    // For these two types the NAME word is read directly. NullToken depends on it, since it
    // recognises NULL by a text of 0.
    if (entry.type == krolt::NUMBER || entry.type == krolt::SPECDESC) {
      entry.text = krolt::Read(token).SAD->NAME;
    } else {
      entry.text = TextOf(token);
    }
    tokens_.push_back(entry);
  }
  // The rule name is state that the statement and pattern functions read through rule_, so it is
  // saved here and put back before returning.
  A kept_rule = rule_;
  std::size_t start = at_;
  A name = 0;
  bool main_rule = false;
  if (RuleName(name)) {
    rule_ = name;
    // Starts the new $Rules table before the body is parsed, because a RETURN in the body looks up
    // the result set of rule_.
    t_.StartRules(TextOf(name));
    A statements = 0;
    Statements(statements);
    // Statements gives back a ";" that no statement follows, so an optional trailing one is taken
    // here. The other statement blocks in this parser do the same.
    Text(kw_.semicolon);
    if (Keyword(kw_.end_rule)) {
      krolt::LCONC(program, Named(name, statements));
      Show("Analyzing main rule #", name);
      main_rule = true;
    }
  }
  // If the first rule does not end in "##" right after its statements, it is read again from its
  // name as a pattern rule by the loop below.
  if (!main_rule) at_ = start;
  SkipAtoms();
  while (true) {
    std::size_t rule_start = at_;
    if (!RuleName(name)) break;
    rule_ = name;
    // The result set must exist before the body is parsed, for RETURN and for calls of the rule to
    // itself. For a first rule that failed as main rule, the arc made by StartRules gets a new
    // value.
    t_.NewResult(TextOf(name));
    Show("Analyzing rule #", name);
    A body = 0;
    // One turn takes one element, an optional ONFAIL part and an optional ";;". All of it is
    // joined into the single list `body`, so the finished rule does not show where a branch ended.
    while (true) {
      A elements = 0;
      if (!Element(elements)) break;
      for (A element : lint::Elements(elements)) krolt::LCONC(body, element);
      std::size_t before_onfail = at_;
      if (Keyword(kw_.onfail)) {
        A statements = 0;
        Statements(statements);
        Text(kw_.semicolon);
        for (A statement : lint::Elements(statements)) krolt::LCONC(body, statement);
      } else {
        at_ = before_onfail;
      }
      Keyword(kw_.branch_end);
    }
    // An unfinished rule puts the cursor back on its name. Tokens are then left over, and the
    // final test turns that into failure of the whole program.
    if (!Keyword(kw_.end_rule)) {
      at_ = rule_start;
      break;
    }
    SkipAtoms();
    krolt::LCONC(program, Named(name, body));
  }
  rule_ = kept_rule;
  if (at_ != tokens_.size()) {
    program = 0;
    return false;
  }
  return true;
}

// Statements separated by ";": a ";" not followed by a statement is given back.
bool Parser::Statements(A& list) {
  list = 0;
  A node = 0;
  if (!Statement(node)) return true;
  krolt::LCONC(list, node);
  while (true) {
    std::size_t before = at_;
    if (!Text(kw_.semicolon) || !Statement(node)) {
      at_ = before;
      return true;
    }
    krolt::LCONC(list, node);
  }
}

// Returns a list and not a node, because a run of action groups can yield several statements or
// none. A pattern element becomes a list of one.
bool Parser::Element(A& list) {
  Nesting guard(depth_);
  if (ActionGroups(list)) return true;
  A node = 0;
  if (!PatternElement(node)) return false;
  list = 0;
  krolt::LCONC(list, node);
  return true;
}

// Joins consecutive groups "/ statements /" into one list. The result tells whether a group was
// read and not whether the list has elements: "/ /" gives true with a NULL list.
bool Parser::ActionGroups(A& list) {
  list = 0;
  bool any = false;
  while (true) {
    std::size_t start = at_;
    A statements = 0;
    if (!Keyword(kw_.slash)) break;
    Statements(statements);
    Text(kw_.semicolon);
    if (!Keyword(kw_.slash)) {
      // A "/" with no closing partner is given back, while the groups completed before it are
      // kept.
      at_ = start;
      break;
    }
    for (A statement : lint::Elements(statements)) krolt::LCONC(list, statement);
    any = true;
  }
  return any;
}

bool Parser::Statement(A& node) {
  Nesting guard(depth_);
  return ControlStatement(node) || OtherStatement(node);
}

// Each branch becomes a tree of COND and BODY, in source order. MakeTree leaves out NULL values,
// so a branch without statements has only COND.
bool Parser::IfStatement(A& node) {
  std::size_t start = at_;
  A branches = 0;
  A condition = 0;
  A statements = 0;
  if (!Keyword(kw_.IF) || !Expression(condition) || !Keyword(kw_.arrow)) {
    at_ = start;
    return false;
  }
  Statements(statements);
  Text(kw_.semicolon);
  krolt::LCONC(branches, MakeTree({{W().COND.a, condition}, {W().BODY.a, statements}}));
  while (true) {
    std::size_t before = at_;
    if (!Keyword(kw_.ELSIF) || !Expression(condition) || !Keyword(kw_.arrow)) {
      // An incomplete ELSIF is given back. The cursor then stands on ELSIF and not on FI, so the
      // whole IF is rejected.
      at_ = before;
      break;
    }
    Statements(statements);
    Text(kw_.semicolon);
    krolt::LCONC(branches, MakeTree({{W().COND.a, condition}, {W().BODY.a, statements}}));
  }
  if (!Keyword(kw_.FI)) {
    at_ = start;
    return false;
  }
  node = Named(W().IF.atom, branches);
  return true;
}

bool Parser::ControlStatement(A& node) {
  std::size_t start = at_;
  if (IfStatement(node)) return true;
  A token = 0;
  A name = 0;
  A spec = 0;
  // The matched token itself names the node, which lets LOAD and SAVE share this code. The
  // variable is only named; no set is looked up for it.
  if ((KeywordToken(kw_.LOAD, token) || KeywordToken(kw_.SAVE, token)) && Variable(name) &&
      Expression(spec)) {
    node = Named(token, MakeTree({{W().VAR.a, name}, {W().FILE_SPEC.a, spec}}));
    return true;
  }
  at_ = start;
  A file = 0;
  if (Keyword(kw_.OPEN) && Identifier(file) && Expression(spec)) {
    node = Named(W().OPEN.atom, MakeTree({{W().NAME.a, file}, {W().FILE_SPEC.a, spec}}));
    return true;
  }
  at_ = start;
  // Items follow the operator without separators until no expression can be read, and "@" marks
  // between them are dropped. The operator token is kept under tip, which tells "<<" from "<]".
  if (Identifier(file) && (KeywordToken(kw_.put, token) || KeywordToken(kw_.put_on, token))) {
    A items = 0;
    while (true) {
      A item = 0;
      if (Keyword(kw_.at_sign)) continue;
      if (!Expression(item)) break;
      krolt::LCONC(items, item);
    }
    node =
        Named(W().PUT.atom, MakeTree({{W().NAME.a, file}, {W().tip.a, token}, {W().arg.a, items}}));
    return true;
  }
  at_ = start;
  if (Keyword(kw_.CLOSE) && Identifier(file)) {
    // The file name is checked but not kept; the node is the bare CLOSE atom.
    node = W().CLOSE.atom;
    return true;
  }
  at_ = start;
  return false;
}

// The operator of an assignment to a variable whose set is `set`: ":=", or "!." "!!" "++"
// "+" followed by ":=", the kind of the operator added to the set as soon as it is read.
bool Parser::AssignmentOperator(A set, A& op) {
  std::size_t start = at_;
  // `op` keeps the first token: for "!! :=" it is "!!". Callers compare it with ":=" to decide
  // whether the right side's kinds still have to be merged into the target.
  if (TextToken(kw_.assign, op)) return true;
  struct Form {
    A text;
    A kind;
  };
  const Form forms[] = {{kw_.concat_one, W().list.a},
                        {kw_.concat, W().list.a},
                        {kw_.tree_add, W().tree.a},
                        {kw_.plus, W().num.a}};
  for (const Form& form : forms) {
    if (!TextToken(form.text, op)) continue;
    // The operator fixes the kind by itself: "+" gives num, "++" gives tree and the two
    // concatenations give list. `set` is a copy of the handle, so the caller's variable is not
    // reassigned here.
    AddKind(set, form.kind);
    if (Text(kw_.assign)) return true;
    at_ = start;
  }
  return false;
}

// The forms are tried from the most specific to the most general. Assignments to a plain variable
// and to LAST come before the one to an arbitrary expression, because they also record kinds in
// the tables.
bool Parser::OtherStatement(A& node) {
  std::size_t start = at_;
  A token = 0;
  A e = 0;
  if ((KeywordToken(kw_.RETURN, token) || KeywordToken(kw_.PRINT, token)) && Expression(e)) {
    // Both keywords share this path, but only RETURN adds the expression's kinds to the result set
    // of the rule being parsed.
    if (token != 0 && TextOf(token) == kw_.RETURN) {
      A set = t_.FindResult(TextOf(rule_));
      if (set != 0) Merge(set, Branch(e, W().type.a));
    }
    A list = 0;
    krolt::LCONC(list, e);
    node = Named(token, list);
    return true;
  }
  at_ = start;
  A name = 0;
  if (Keyword(kw_.FORALL) && Variable(name)) {
    A set = Lookup(rule_, name);
    A statements = 0;
    // Statements succeeds even for an empty body, so the comma expression can drop an optional ";"
    // and let OD alone decide.
    if (Keyword(kw_.IN) && Expression(e) && Keyword(kw_.DO) && Statements(statements) &&
        (Text(kw_.semicolon), Keyword(kw_.OD))) {
      node =
          Named(W().FORALL.atom,
                MakeTree({{W().VAR.a, Var(name, set)}, {W().IN.a, e}, {W().BODY.a, statements}}));
      return true;
    }
  }
  at_ = start;
  if (Keyword(kw_.LOOP)) {
    // An empty body leaves `statements` NULL, and Named leaves NULL as it is. Success is therefore
    // told by the return value and not by the node.
    A statements = 0;
    Statements(statements);
    Text(kw_.semicolon);
    if (Keyword(kw_.END)) {
      node = Named(W().LOOP.atom, statements);
      return true;
    }
  }
  at_ = start;
  if (KeywordToken(kw_.BREAK, token) || KeywordToken(kw_.FAIL, token)) {
    node = token;
    return true;
  }
  if (RuleName(name) && Keyword(kw_.open_paren)) {
    // A call used as a statement gets no type arc and makes no entry in $Rules, unlike one read by
    // CallExpression.
    A kind = IsBuiltinRule(TextOf(name)) ? W().BLTIN.atom : W().CALL.atom;
    A arguments = 0;
    A argument = 0;
    while (Expression(argument)) krolt::LCONC(arguments, argument);
    if (Keyword(kw_.close_paren)) {
      node = Named(kind, MakeTree({{W().NAME.a, name}, {W().ARGS.a, arguments}}));
      return true;
    }
  }
  at_ = start;
  A op = 0;
  if (Variable(name)) {
    A set = Lookup(rule_, name);
    if (AssignmentOperator(set, op) && Expression(e)) {
      // Only plain ":=" takes over the kinds of the right side. In "X + := e" the kind num was
      // added by AssignmentOperator, and the kinds of e are left out.
      if (TextOf(op) == kw_.assign) Merge(set, Branch(e, W().type.a));
      node = Named(W().ASSGN.atom,
                   MakeTree({{W().op.a, op}, {W().praw.a, e}, {W().lew.a, Var(name, set)}}));
      return true;
    }
  }
  at_ = start;
  A rule = 0;
  if (Keyword(kw_.LAST) && RuleName(rule) && Variable(name)) {
    // The set belongs to the rule named after LAST and not to rule_, so the assignment is recorded
    // for that rule's variable.
    A set = Lookup(rule, name);
    if (AssignmentOperator(set, op) && Expression(e)) {
      if (TextOf(op) == kw_.assign) Merge(set, Branch(e, W().type.a));
      A last = Named(W().LAST.atom,
                     MakeTree({{W().RULE.a, rule}, {W().VAR.a, name}, {W().type.a, set}}));
      node = Named(W().ASSGN.atom, MakeTree({{W().op.a, op}, {W().praw.a, e}, {W().lew.a, last}}));
      return true;
    }
  }
  at_ = start;
  A target = 0;
  // For targets such as an indexed or selected value. With "X[1] + := 2", Expression first tries
  // "+" as a binary operator, finds no operand at ":=" and gives it back, so "+" is still there to
  // be read as the assignment operator.
  if (Expression(target)) {
    const Token* token_now = Current();
    if (token_now != nullptr && IsAtomType(token_now->type) && token_now->type != krolt::NUMBER &&
        (token_now->text == kw_.assign || token_now->text == kw_.concat_one ||
         token_now->text == kw_.concat || token_now->text == kw_.tree_add ||
         token_now->text == kw_.plus)) {
      op = token_now->object;
      ++at_;
      // Takes the ":=" that follows a compound operator. No kinds are recorded, since the target
      // has no single variable set.
      Text(kw_.assign);
      if (Expression(e)) {
        node =
            Named(W().ASSGN.atom, MakeTree({{W().op.a, op}, {W().praw.a, e}, {W().lew.a, target}}));
        return true;
      }
    }
  }
  at_ = start;
  return false;
}

// Zero or more branch elements, their lists joined.
bool Parser::Elements(A& list) {
  list = 0;
  A elements = 0;
  while (Element(elements)) {
    for (A element : lint::Elements(elements)) krolt::LCONC(list, element);
  }
  return true;
}

// Tries the bracketed forms before PatternWithPrefix. Their bodies are read by Elements, which may
// nest any branch element.
bool Parser::PatternElement(A& node) {
  Nesting guard(depth_);
  std::size_t start = at_;
  A body = 0;
  A delimiter = 0;
  // The three arrays run in parallel: index 0 is the "(*" form and index 1 the "(+" form. Both
  // make an ITERATIVE_LIST node, which does not record which form was read.
  const A openers[2] = {kw_.star_open, kw_.plus_open};
  const A closers[2] = {kw_.star_close, kw_.plus_close};
  const A separators[2] = {kw_.star, kw_.plus};
  for (int form = 0; form < 2; ++form) {
    if (!Keyword(openers[form])) continue;
    Elements(body);
    delimiter = 0;
    if (Keyword(closers[form])) {
      node = Named(W().ITERATIVE_LIST.atom, MakeTree({{W().BODY.a, body}}));
      return true;
    }
    // The form with a delimiter ends in ")" and not in the closer: "(* body *)" has none, while
    // "(* body * X )" has the delimiter X, which must be a simple pattern.
    if (Keyword(separators[form]) && SimplePattern(delimiter) && Keyword(kw_.close_paren)) {
      node = Named(W().ITERATIVE_LIST.atom,
                   MakeTree({{W().BODY.a, body}, {W().DELIMITER.a, delimiter}}));
      return true;
    }
    at_ = start;
  }
  if (Keyword(kw_.open_bracket)) {
    Elements(body);
    if (Keyword(kw_.close_bracket)) {
      node = Named(W().FACULT.atom, MakeTree({{W().BODY.a, body}}));
      return true;
    }
  }
  at_ = start;
  if (Keyword(kw_.open_paren)) {
    A alternatives = 0;
    // Elements also succeeds on nothing, so an alternative may be empty, as the second one in "( A
    // ! )".
    Elements(body);
    krolt::LCONC(alternatives, body);
    while (Keyword(kw_.bang)) {
      Elements(body);
      krolt::LCONC(alternatives, body);
    }
    if (Keyword(kw_.close_paren)) {
      node = Named(W().ALTERNATIVE.atom, MakeTree({{W().BODY.a, alternatives}}));
      return true;
    }
  }
  at_ = start;
  return PatternWithPrefix(node);
}

bool Parser::PatternWithPrefix(A& node) {
  Nesting guard(depth_);
  std::size_t start = at_;
  A name = 0;
  A set = 0;
  A op = 0;
  bool prefix = false;
  // A variable may be the target of an assignment or the pattern itself. Without an operator the
  // cursor goes back and SimplePattern reads the variable again.
  if (Variable(name)) {
    set = Lookup(rule_, name);
    struct Form {
      A text;
      A kind;
    };
    // Kind 0 marks plain ":=", which is complete by itself; the other operators must be followed
    // by ":=".
    const Form forms[] = {{kw_.assign, 0},
                          {kw_.concat_one, W().list.a},
                          {kw_.concat, W().list.a},
                          {kw_.plus, W().num.a},
                          {kw_.tree_add, W().tree.a}};
    std::size_t after_variable = at_;
    for (const Form& form : forms) {
      if (!KeywordToken(form.text, op)) continue;
      if (form.kind == 0) {
        prefix = true;
        break;
      }
      AddKind(set, form.kind);
      if (Keyword(kw_.assign)) {
        prefix = true;
        break;
      }
      at_ = after_variable;
    }
    if (!prefix) at_ = start;
  }
  A pattern = 0;
  if (!SimplePattern(pattern)) {
    at_ = start;
    return false;
  }
  if (!prefix) {
    node = pattern;
    return true;
  }
  // As in statements, the pattern's kinds reach the variable only through plain ":="; a compound
  // operator has already added its own kind.
  if (TextOf(op) == kw_.assign) Merge(set, Branch(pattern, W().type.a));
  node = Named(W().PATASSGN.atom,
               MakeTree({{W().VAR.a, Var(name, set)}, {W().op.a, op}, {W().PAT.a, pattern}}));
  return true;
}

bool Parser::SimplePattern(A& node) {
  Nesting guard(depth_);
  std::size_t start = at_;
  // List and tree patterns must come first because they may begin with a name prefix. In "A :: (.
  // .)" a test for a plain atom would take A and leave "::" unread.
  if (ListPattern(node) || TreePattern(node)) return true;
  if (NullToken()) {
    node = Named(W().NULL_.atom, MakeTree({{W().type.a, NewSet({W().T.a})}}));
    return true;
  }
  A object = 0;
  A kind = 0;
  if (PlainAtom(object, kind)) {
    node = Named(W().ATM.atom, MakeTree({{W().VAL.a, object}, {W().type.a, NewSet({kind})}}));
    return true;
  }
  A name = 0;
  if (Variable(name)) {
    A set = Lookup(rule_, name);
    std::string text = printing::AtomText(TextOf(name));
    // The first letter of the name gives a kind in a pattern: a variable named N1 gets num and one
    // named Id gets id. Other first letters add nothing.
    char first = text.empty() ? 0 : text[0];
    if (first == 'I' || first == 'i') AddKind(set, W().id.a);
    if (first == 'N' || first == 'n') AddKind(set, W().num.a);
    node = Var(name, set);
    return true;
  }
  if (RuleName(name)) {
    // A built-in rule gets a new set for this node, any other rule the set recorded in $Rules.
    A set = 0;
    A kind_atom = 0;
    if (IsBuiltinRule(TextOf(name))) {
      set = BuiltinRuleSet(TextOf(name));
      kind_atom = W().builtin.atom;
    } else {
      set = ResultSetForCall(name);
      kind_atom = W().call.atom;
    }
    node = Named(kind_atom, MakeTree({{W().NAME.a, name}, {W().type.a, set}}));
    return true;
  }
  const A quotes[2] = {kw_.s_quote, kw_.v_quote};
  const A kinds[2] = {W().SPAT.atom, W().VPAT.atom};
  for (int form = 0; form < 2; ++form) {
    A e = 0;
    if (Keyword(quotes[form]) && Keyword(kw_.open_paren) && Expression(e) &&
        Keyword(kw_.close_paren)) {
      // These nodes carry no type arc, so a caller reading their type gets NULL.
      node = Named(kinds[form], MakeTree({{W().pat.a, e}}));
      return true;
    }
    at_ = start;
  }
  return TypedAlternative(node);
}

// One alternative of a typed alternative: optional action groups, a simple pattern, optional
// action groups; the pattern's set is added to the union.
bool Parser::TypedAlternativeBranch(A& list, A& united) {
  std::size_t start = at_;
  ActionGroups(list);
  A pattern = 0;
  if (!SimplePattern(pattern)) {
    at_ = start;
    return false;
  }
  krolt::LCONC(list, pattern);
  Merge(united, Branch(pattern, W().type.a));
  A after = 0;
  ActionGroups(after);
  for (A statement : lint::Elements(after)) krolt::LCONC(list, statement);
  return true;
}

// The alternative for places that need a simple pattern, such as after an assignment prefix or as
// a delimiter. Each alternative has exactly one pattern, so the kinds can be united in one type
// arc; the ALTERNATIVE made by PatternElement has none.
bool Parser::TypedAlternative(A& node) {
  std::size_t start = at_;
  if (!Keyword(kw_.open_paren)) return false;
  A alternatives = 0;
  A united = 0;
  A list = 0;
  if (TypedAlternativeBranch(list, united)) {
    krolt::LCONC(alternatives, list);
    while (true) {
      std::size_t before = at_;
      if (!Keyword(kw_.bang) || !TypedAlternativeBranch(list, united)) {
        at_ = before;
        break;
      }
      krolt::LCONC(alternatives, list);
    }
  }
  if (!Keyword(kw_.close_paren)) {
    at_ = start;
    return false;
  }
  node = Named(W().ALTERNATIVE.atom, MakeTree({{W().type.a, united}, {W().BODY.a, alternatives}}));
  return true;
}

// Reads "name ::" before a list or tree pattern. With an atom as name it succeeds but leaves
// `node` NULL, so the result has no NAME arc; only a variable is kept.
bool Parser::NamePrefix(A& node) {
  std::size_t start = at_;
  node = 0;
  A object = 0;
  A kind = 0;
  if (PlainAtom(object, kind) && Keyword(kw_.naming)) return true;
  at_ = start;
  A name = 0;
  if (Variable(name) && Keyword(kw_.naming)) {
    A set = Lookup(rule_, name);
    // A name can be an identifier, a number or another atom, so the variable gets all three atom
    // kinds.
    AddKind(set, W().id.a);
    AddKind(set, W().num.a);
    AddKind(set, W().sym.a);
    node = Var(name, set);
    return true;
  }
  at_ = start;
  return false;
}

bool Parser::ListPattern(A& node) {
  std::size_t start = at_;
  A name = 0;
  // The prefix is optional. A NULL name is dropped by MakeTree, and NamePrefix has already put the
  // cursor back.
  if (!NamePrefix(name)) name = 0;
  A body = 0;
  if (Keyword(kw_.list_open) && Elements(body) && Keyword(kw_.list_close)) {
    node = Named(
        W().LIST.atom,
        MakeTree({{W().NAME.a, name}, {W().type.a, NewSet({W().list.a})}, {W().BODY.a, body}}));
    return true;
  }
  at_ = start;
  return false;
}

// The selector must be an identifier followed by ":", but it is only matched. The resulting list
// holds the actions and the pattern around them.
bool Parser::TreeBranch(A& list) {
  std::size_t start = at_;
  list = 0;
  Keyword(kw_.open_bracket);
  A selector = 0;
  if (!Identifier(selector) || !Keyword(kw_.colon)) {
    at_ = start;
    return false;
  }
  ActionGroups(list);
  A pattern = 0;
  if (!PatternWithPrefix(pattern)) {
    at_ = start;
    return false;
  }
  krolt::LCONC(list, pattern);
  A after = 0;
  ActionGroups(after);
  for (A statement : lint::Elements(after)) krolt::LCONC(list, statement);
  Keyword(kw_.close_bracket);
  return true;
}

bool Parser::TreePattern(A& node) {
  std::size_t start = at_;
  A name = 0;
  if (!NamePrefix(name)) name = 0;
  A body = 0;
  A branch = 0;
  // The "<." form allows no branches at all, and a comma without a following branch is given back,
  // after which ".>" is missing and the form fails.
  if (Keyword(kw_.tree_open)) {
    if (TreeBranch(branch)) {
      krolt::LCONC(body, branch);
      while (true) {
        std::size_t before = at_;
        if (!Keyword(kw_.comma) || !TreeBranch(branch)) {
          at_ = before;
          break;
        }
        krolt::LCONC(body, branch);
      }
    }
    if (Keyword(kw_.tree_close)) {
      node = Named(
          W().TREE.atom,
          MakeTree({{W().NAME.a, name}, {W().type.a, NewSet({W().tree.a})}, {W().BODY.a, body}}));
      return true;
    }
  }
  // Starts the "<*" form from the beginning, name prefix included, because the first form may have
  // read part of the input.
  at_ = start;
  if (!NamePrefix(name)) name = 0;
  body = 0;
  if (!Keyword(kw_.loop_open)) {
    at_ = start;
    return false;
  }
  while (true) {
    std::size_t before = at_;
    if (!TreeBranch(branch)) break;
    krolt::LCONC(body, branch);
    if (!Keyword(kw_.comma)) {
      // Here each fixed branch needs a comma after it, since the loop variable follows. Without
      // one the cursor returns to the branch's start, an identifier or "[", where Variable fails,
      // so the pattern is rejected together with the body collected so far.
      at_ = before;
      break;
    }
  }
  A variable = 0;
  if (!Variable(variable)) {
    at_ = start;
    return false;
  }
  A set = Lookup(rule_, variable);
  // The loop variable gets id, the kind of the identifiers that TreeBranch accepts as selectors.
  AddKind(set, W().id.a);
  A loop = 0;
  A pattern = 0;
  if (!Keyword(kw_.colon)) {
    at_ = start;
    return false;
  }
  ActionGroups(loop);
  if (!PatternWithPrefix(pattern)) {
    at_ = start;
    return false;
  }
  krolt::LCONC(loop, pattern);
  A after = 0;
  ActionGroups(after);
  for (A statement : lint::Elements(after)) krolt::LCONC(loop, statement);
  if (!Keyword(kw_.loop_close)) {
    at_ = start;
    return false;
  }
  node = Named(W().TREE.atom, MakeTree({{W().NAME.a, name},
                                        {W().BODY.a, body},
                                        {W().type.a, NewSet({W().tree.a})},
                                        {W().loopvar.a, Var(variable, set)},
                                        {W().LOOP.a, loop}}));
  return true;
}

// The operators of a binary level, with the kind of the node's set; OR and AND name their
// nodes by the kind atoms, the others by the token.
bool Parser::LevelOperator(int level, A& op, A& kind) {
  // Only KEYWORD tokens can be operators. The cursor moves after the switch, so a token that does
  // not belong to this level stays for a looser one.
  const Token* token = Current();
  if (token == nullptr || token->type != krolt::KEYWORD) return false;
  A text = token->text;
  switch (level) {
    case 1:
      if (text != kw_.OR) return false;
      op = W().OR.atom;
      kind = W().id.a;
      break;
    case 2:
      if (text != kw_.AND) return false;
      op = W().AND.atom;
      kind = W().id.a;
      break;
    case 3:
      if (text != kw_.equal && text != kw_.unequal && text != kw_.greater && text != kw_.less &&
          text != kw_.greater_equal && text != kw_.less_equal) {
        return false;
      }
      op = token->object;
      kind = W().id.a;
      break;
    case 4:
      if (text == kw_.concat_one || text == kw_.concat) {
        kind = W().list.a;
      } else if (text == kw_.tree_add) {
        kind = W().tree.a;
      } else if (text == kw_.plus || text == kw_.minus) {
        kind = W().num.a;
      } else {
        return false;
      }
      op = token->object;
      break;
    // Level 5, the tightest binary level; Binary passes no higher number.
    default:
      if (text != kw_.star && text != kw_.DIV && text != kw_.MOD) return false;
      op = token->object;
      kind = W().num.a;
      break;
  }
  ++at_;
  return true;
}

// Level 1 binds loosest and level 5 tightest. For 1 + 2 * 3, level 4 reads 1 through level 5,
// takes "+", and its right operand, again from level 5, is the whole of 2 * 3.
bool Parser::Binary(int level, A& node) {
  Nesting guard(depth_);
  auto tighter = [&](A& operand) {
    return level < 5 ? Binary(level + 1, operand) : Prefix(operand);
  };
  if (!tighter(node)) return false;
  while (true) {
    std::size_t before = at_;
    A op = 0;
    A kind = 0;
    A right = 0;
    if (!LevelOperator(level, op, kind)) return true;
    if (!tighter(right)) {
      // An operator without a right operand is given back and the expression ends before it.
      // Compound assignments to general targets depend on this.
      at_ = before;
      return true;
    }
    // The node built so far becomes ARG1 of the new one, so operators of one level group to the
    // left: A - B - C becomes (A - B) - C.
    node = Named(W().bin_op.atom, MakeTree({{W().op.a, op},
                                            {W().ARG1.a, node},
                                            {W().ARG2.a, right},
                                            {W().type.a, NewSet({kind})}}));
  }
}

bool Parser::Prefix(A& node) {
  Nesting guard(depth_);
  std::size_t start = at_;
  A token = 0;
  A kind = 0;
  if (KeywordToken(kw_.NOT, token)) {
    kind = W().id.a;
  } else if (KeywordToken(kw_.minus, token)) {
    kind = W().num.a;
  }
  if (token != 0) {
    A operand = 0;
    // The operand is read by Prefix again, so signs may repeat, as in NOT NOT A. They bind tighter
    // than the binary operators: in - A * B the minus applies to A alone.
    if (Prefix(operand)) {
      node =
          Named(W().un_op.atom,
                MakeTree({{W().op.a, token}, {W().ARG.a, operand}, {W().type.a, NewSet({kind})}}));
      return true;
    }
    at_ = start;
  }
  return Postfix(node);
}

bool Parser::Postfix(A& node) {
  Nesting guard(depth_);
  if (!Primary(node)) return false;
  // Each suffix wraps the node so far: X.A[1] is an INDEX of the SELECTOR node. After "::" and "."
  // only a primary is read, so A.B.C groups as (A.B).C.
  while (true) {
    std::size_t before = at_;
    A token = 0;
    A right = 0;
    if (KeywordToken(kw_.naming, token) && Primary(right)) {
      // The set found on the right operand is extended with T and becomes the set of the new node;
      // a new one is made only when the operand has none.
      A set = Branch(right, W().type.a);
      if (set != 0) {
        AddKind(set, W().T.a);
      } else {
        set = NewSet({W().T.a});
      }
      node = Named(
          W().bin_op.atom,
          MakeTree(
              {{W().op.a, token}, {W().ARG1.a, node}, {W().ARG2.a, right}, {W().type.a, set}}));
      continue;
    }
    at_ = before;
    if (Keyword(kw_.dot) && Primary(right)) {
      // The operator arc holds the SELECTOR atom and not the "." token; indexing does the same
      // with INDEX.
      node = Named(W().bin_op.atom, MakeTree({{W().op.a, W().SELECTOR.atom},
                                              {W().ARG1.a, node},
                                              {W().ARG2.a, right},
                                              {W().type.a, NewSet({W().T.a})}}));
      continue;
    }
    at_ = before;
    if (Keyword(kw_.open_bracket) && Expression(right) && Keyword(kw_.close_bracket)) {
      node = Named(W().bin_op.atom, MakeTree({{W().op.a, W().INDEX.atom},
                                              {W().ARG1.a, node},
                                              {W().ARG2.a, right},
                                              {W().type.a, NewSet({W().T.a})}}));
      continue;
    }
    at_ = before;
    return true;
  }
}

// A rule name counts as an expression only with "(" after it. Otherwise the name is given back and
// Primary goes on with its other forms.
bool Parser::CallExpression(A& node) {
  std::size_t start = at_;
  A name = 0;
  if (!RuleName(name) || !Keyword(kw_.open_paren)) {
    at_ = start;
    return false;
  }
  A kind = 0;
  A set = 0;
  if (IsBuiltinRule(TextOf(name))) {
    kind = W().BLTIN.atom;
    set = BuiltinRuleSet(TextOf(name));
  } else {
    kind = W().CALL.atom;
    set = ResultSetForCall(name);
  }
  // Arguments have no separators and each is read as far as it goes: the tokens 1 - 2 are one
  // argument, a subtraction, and not two.
  A arguments = 0;
  A argument = 0;
  while (Expression(argument)) krolt::LCONC(arguments, argument);
  if (!Keyword(kw_.close_paren)) {
    at_ = start;
    return false;
  }
  node = Named(kind, MakeTree({{W().NAME.a, name}, {W().ARGS.a, arguments}, {W().type.a, set}}));
  return true;
}

bool Parser::Primary(A& node) {
  Nesting guard(depth_);
  std::size_t start = at_;
  A e = 0;
  if (Keyword(kw_.list_open)) {
    A body = 0;
    while (Expression(e)) krolt::LCONC(body, e);
    if (Keyword(kw_.list_close)) {
      node = Named(W().CONLIST.atom,
                   MakeTree({{W().BODY.a, body}, {W().type.a, NewSet({W().list.a})}}));
      return true;
    }
  }
  at_ = start;
  if (Keyword(kw_.tree_open)) {
    A body = 0;
    A selector = 0;
    A value = 0;
    // Selectors and values go into one flat list in pairs, so its length is even: two branches
    // give selector, value, selector, value.
    if (Expression(selector) && Keyword(kw_.colon) && Expression(value)) {
      krolt::LCONC(body, selector);
      krolt::LCONC(body, value);
      while (true) {
        std::size_t before = at_;
        if (!Keyword(kw_.comma) || !Expression(selector) || !Keyword(kw_.colon) ||
            !Expression(value)) {
          at_ = before;
          break;
        }
        krolt::LCONC(body, selector);
        krolt::LCONC(body, value);
      }
    } else {
      // Steps back to just behind "<.", so that only an empty tree "<. .>" can still match here.
      at_ = start + 1;
    }
    if (Keyword(kw_.tree_close)) {
      node = Named(W().CONTREE.atom,
                   MakeTree({{W().BODY.a, body}, {W().type.a, NewSet({W().tree.a})}}));
      return true;
    }
  }
  at_ = start;
  A rule = 0;
  A name = 0;
  if (Keyword(kw_.LAST) && RuleName(rule) && Variable(name)) {
    // Looks in the rule named after LAST. Since the entry is made on first use, that rule may come
    // later in the program.
    A set = Lookup(rule, name);
    node =
        Named(W().LAST.atom, MakeTree({{W().RULE.a, rule}, {W().VAR.a, name}, {W().type.a, set}}));
    return true;
  }
  at_ = start;
  if (Keyword(kw_.COPY) && Keyword(kw_.open_paren) && Expression(e) && Keyword(kw_.close_paren)) {
    // The operand's kinds are merged into a new set, so adding T does not change the operand's own
    // set.
    A set = NewSet({W().T.a});
    Merge(set, Branch(e, W().type.a));
    node = Named(W().un_op.atom,
                 MakeTree({{W().op.a, W().COPY.atom}, {W().ARG.a, e}, {W().type.a, set}}));
    return true;
  }
  at_ = start;
  if (CallExpression(node)) return true;
  if (Keyword(kw_.dollars)) {
    // "$$" has no entry in $Tab; each use gets its own set holding T.
    node = Var(dollars_atom_, NewSet({W().T.a}));
    return true;
  }
  if (Variable(name)) {
    node = Var(name, Lookup(rule_, name));
    return true;
  }
  if (NullToken()) {
    node = Named(W().NULL_.atom, MakeTree({{W().type.a, NewSet({W().T.a})}}));
    return true;
  }
  A kind = 0;
  if (PlainAtom(e, kind)) {
    node = Named(W().CONSTANT.atom, MakeTree({{W().VAL.a, e}, {W().type.a, NewSet({kind})}}));
    return true;
  }
  // Parentheses only group: the inner node is returned as it is. They are tried last, after the
  // forms that begin with a token of their own.
  if (Keyword(kw_.open_paren) && Expression(node) && Keyword(kw_.close_paren)) return true;
  at_ = start;
  return false;
}

}  // namespace

// A new Parser for each call gives a fresh cursor and token vector. When the result is false,
// program is NULL, but what was entered in the tables up to that point remains.
bool ParseProgram(A tokens, Tables& tables, A display, A& program) {
  Parser parser(tables, display);
  return parser.Program(tokens, program);
}

}  // namespace lint
