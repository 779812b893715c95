// The lexical scanner: reads source lines, cuts them into tokens, follows %INCLUDE lines up
// to three levels below the main file, and reports lexical errors on the screen and in the
// caller's error record. Also the list builder that appends tokens to the token list.
#include "checker/scanner.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <string>

#include "platform/file_names.h"
#include "platform/files.h"
#include "platform/screen.h"
#include "runtime/aspace.h"
#include "runtime/object.h"
#include "runtime/sspace.h"

namespace krolt {

namespace {

constexpr int kLineMax = 145;  // characters kept of a source line; the rest is skipped
constexpr int kWindowSize = 10;
constexpr int kLevels = 4;  // the main file and three include levels below it
constexpr std::uint32_t kLineLimit = 800;
constexpr std::uint32_t kLargestNumber = 2147483645;
constexpr std::size_t kStoredNameMax = 80;  // the field that holds a file name

// Lexical errors, by their internal numbers.
enum LexErrorCode {
  kMainMissing = 1,
  kTooDeep = 2,
  kIncludeMissing = 3,
  kAfterNumber = 5,
  kTooBig = 6,
  kNoClosingQuote = 8,
  kBadCharacter = 11,
  kEmptyText = 13,
  kNoRuleName = 14,
  kOctalDigit = 18,
  kTooManyLines = 19,
};

std::string ErrorText(int n, std::string_view name) {
  switch (n) {
    case kMainMissing:
      return "MAIN PROGRAM FILE \"" + std::string(name) + "\" IS NOT FOUND ";
    case kTooDeep:
      return "MORE THAN 2 NESTED %INCLUDE FILES";
    case kIncludeMissing:
      return "THIS %INCLUDE FILE \"" + std::string(name) + "\" IS NOT FOUND ";
    case kAfterNumber:
      return "WRONG CHARACTER AFTER NUMBER";
    case kTooBig:
      return "TOO BIG NUMBER (> 2.**31) ";
    case kNoClosingQuote:
      return "ENDING APOSTROPHE NOT FOUND IN THIS LINE";
    case kBadCharacter:
      return "THIS CHARACTER NOT ALLOWED ";
    case kEmptyText:
      return "ZERO LENGTH STRING NOT ALLOWED";
    case kNoRuleName:
      return "RULE NAME AFTER \"#\" NOT FOUND ";
    case kOctalDigit:
      return "WRONG DIGIT (8 or 9) IN OCTAL NUMBER ";
    default:
      return "TOO BIG FILE (MORE THAN 800 LINES). SPLIT IT TO SMALLER PARTS";
  }
}

// Identifier-start characters: "A" to "Z", "_" to "~" and 128 to 255; identifier
// characters add the digits. No case folding anywhere.
struct CharClasses {
  bool ident_start[256];
  bool ident[256];
};

constexpr CharClasses MakeCharClasses() {
  CharClasses c{};
  for (int ch = 0; ch < 256; ++ch) {
    bool start = (ch >= 'A' && ch <= 'Z') || (ch >= '_' && ch <= '~') || ch >= 128;
    c.ident_start[ch] = start;
    c.ident[ch] = start || (ch >= '0' && ch <= '9');
  }
  return c;
}

constexpr CharClasses kClasses = MakeCharClasses();

inline bool IsIdent(char ch) {
  return kClasses.ident[static_cast<unsigned char>(ch)];
}
inline bool IsIdentStart(char ch) {
  return kClasses.ident_start[static_cast<unsigned char>(ch)];
}
inline bool IsDigit(char ch) {
  return ch >= '0' && ch <= '9';
}

// The 33 two-character symbols. The pair table takes those whose first character opens a
// symbol and whose second may close one; "##", "$$", "S'", "V'" and the keyword pairs are
// found on the paths of "#", "$" and identifiers.
constexpr std::string_view kSymbolPairs[33] = {":=", "::", ">=", "<>", "(.", ".)", "<=", "->", "(*",
                                               "*)", "(+", "+)", "##", ";;", "!!", "++", "!.", "<.",
                                               ".>", "<*", "*>", "<<", ">>", "IF", "FI", "IN", "DO",
                                               "OD", "OR", "$$", "<]", "S'", "V'"};

constexpr std::string_view kPairFirst = "!(*+-.:;<>";
constexpr std::string_view kPairSecond = "!)*+.:;<=>]";
constexpr std::string_view kSingleSymbols = "),/=@[]^";

// pair_symbol[first][second]: the two characters form one symbol token.
struct PairTable {
  bool pair_symbol[256][256];
};

constexpr PairTable MakePairTable() {
  PairTable t{};
  for (std::string_view pair : kSymbolPairs) {
    if (kPairFirst.find(pair[0]) != std::string_view::npos &&
        kPairSecond.find(pair[1]) != std::string_view::npos) {
      t.pair_symbol[static_cast<unsigned char>(pair[0])][static_cast<unsigned char>(pair[1])] =
          true;
    }
  }
  return t;
}

constexpr PairTable kPairs = MakePairTable();

// What a token's first character opens.
enum Lead : std::uint8_t {
  kLeadNotAllowed,
  kLeadBlank,
  kLeadQuote,
  kLeadPercent,
  kLeadDigit,
  kLeadHash,
  kLeadDollar,
  kLeadPairStart,  // a symbol of one character or of two
  kLeadSingle,     // a symbol of one character
  kLeadIdentifier,
};

struct LeadTable {
  Lead lead[256];
};

constexpr LeadTable MakeLeadTable() {
  LeadTable t{};
  for (int ch = 0; ch < 256; ++ch) {
    if (kClasses.ident_start[ch]) t.lead[ch] = kLeadIdentifier;
    if (ch >= '0' && ch <= '9') t.lead[ch] = kLeadDigit;
  }
  auto lead = [&t](char ch) -> auto& {
    return t.lead[static_cast<unsigned char>(ch)];
  };
  for (char ch : kPairFirst) lead(ch) = kLeadPairStart;
  for (char ch : kSingleSymbols) lead(ch) = kLeadSingle;
  lead(' ') = kLeadBlank;
  lead('\t') = kLeadBlank;
  lead('\'') = kLeadQuote;
  lead('%') = kLeadPercent;
  lead('#') = kLeadHash;
  lead('$') = kLeadDollar;
  return t;
}

constexpr LeadTable kLeads = MakeLeadTable();

// Keywords by length (the index); "NULL" is handled before this table is consulted.
constexpr std::array<std::array<std::string_view, 7>, 10> kKeywords = {{
    {},
    {},
    {"OD", "IF", "FI", "IN", "DO", "OR"},
    {"AND", "MOD", "DIV", "END", "NOT"},
    {"LAST", "LOOP", "OPEN", "SAVE", "FAIL", "COPY", "LOAD"},
    {"ELSIF", "CLOSE", "BREAK", "PRINT"},
    {"ONFAIL", "RETURN", "FORALL"},
    {},
    {"BRANCHES"},
    {"SELECTORS"},
}};

bool IsKeyword(std::string_view word) {
  if (word.size() >= kKeywords.size() || word[0] < 'A' || word[0] > 'Z') return false;
  for (std::string_view keyword : kKeywords[word.size()]) {
    if (keyword == word) return true;
  }
  return false;
}

struct Level {
  platform::TextInput file;
  std::string name;  // the name as stored for this file: at most 80 characters
  std::uint32_t line_counter = 0;
};

struct Scanner {
  ErrorRecord& error;
  bool skip_include;
  std::array<Level, kLevels> levels{};
  int level = 0;  // index into levels: 0 is the main file
  // The current line from index 1, a blank after it and blanks up to the end of a window
  // that starts on its last character.
  char line[1 + kLineMax + kWindowSize + 1]{};
  int length = 0;
  int column = 1;  // index of the next character to look at
  bool error_flag = false;
  bool stopped = false;
  PTR builder{};
  std::string read_buffer{};
};

Level& Current(Scanner& s) {
  return s.levels[s.level];
}

// Line * 80 + column in the 16-bit word, wrapping as the word does.
std::uint16_t Position(const Scanner& s, int column) {
  return static_cast<std::uint16_t>(s.levels[s.level].line_counter * 80u +
                                    static_cast<std::uint32_t>(column));
}

void WriteScreenLine(std::string_view text) {
  platform::ScreenWrite(text);
  platform::ScreenWrite("\n");
}

// Shows which source file is being read: from the start of the cursor's row, without ending
// it, so that the next file's name takes the same row.
void ShowSourceFile(std::string_view name) {
  platform::GotoXY(1, platform::WhereY());
  platform::ScreenWrite("      SOURCE  FILE  =" + std::string(name));
  platform::ClrEol();
}

// The name to store for a file: the name itself when it fits its 80-character field, else
// the file's path relative to the current directory when that fits; empty when neither does.
std::string FittedName(std::string_view name) {
  return platform::FitName(name, kStoredNameMax).value_or(std::string());
}

// Opens a source file for reading and stores its fitted name. An empty name, a name that
// fits its field in neither form, and a name of no regular file open nothing.
bool OpenSource(platform::TextInput& file, std::string_view name, std::string& stored) {
  std::string fitted = FittedName(name);
  if (fitted.empty() || !platform::FileExists(fitted) || platform::TextOpen(file, fitted) != 0) {
    return false;
  }
  stored = fitted;
  return true;
}

// Reports lexical error n at the current file, line and the given column: two screen lines,
// and the error record when it holds no error of this scan yet. Every error but the one of
// a line past the 800th stops the scan.
void LexError(Scanner& s, int n, int column, std::string_view name = {}) {
  std::string message = ErrorText(n, name);
  WriteScreenLine(" LEXICAL ERROR : " + message);
  WriteScreenLine(" LINE=" + std::to_string(Current(s).line_counter) +
                  "  SYMBOL=" + std::to_string(column));
  if (!s.error_flag) {
    SetText(s.error.message, message);
    SetText(s.error.file, Current(s).name);
    Set(s.error.position, Position(s, column));
  }
  s.error_flag = true;
  if (n != kTooManyLines) s.stopped = true;
}

// A new 8-byte descriptor of the given kind and position; its value unit holds value.
A MakeShortToken(DESCRIPTORTYPE kind, std::uint16_t pos, std::uint32_t value) {
  A token;
  MPD address;
  GETS1(token, address);
  address.SAD->DTYPE = kind;
  address.SAD->POS = pos;
  address.SAD->SPEC = value;
  return token;
}

void Append(Scanner& s, A token) {
  Push(s.builder, token);
}

// Appends a token of the given kind whose value is the A-value of text.
void AppendAtom(Scanner& s, DESCRIPTORTYPE kind, std::string_view text, int column) {
  Append(s, MakeShortToken(kind, Position(s, column), PutAtom(text)));
}

std::string_view LineText(const Scanner& s, int start, int length) {
  return {s.line + start, static_cast<std::size_t>(length)};
}

// Takes the line just read from the current file: cut to 145 characters, blanks after it.
void TakeLine(Scanner& s) {
  Level& level = Current(s);
  s.length = static_cast<int>(std::min<std::size_t>(s.read_buffer.size(), kLineMax));
  std::memcpy(s.line + 1, s.read_buffer.data(), static_cast<std::size_t>(s.length));
  std::memset(s.line + 1 + s.length, ' ', kWindowSize + 1);
  s.column = 1;
  ++level.line_counter;
  if (level.line_counter > kLineLimit) LexError(s, kTooManyLines, 1);
}

// A quoted text: two quotes in a row stand for one; the text ends on its line.
void ScanQuotedText(Scanner& s) {
  int start = s.column;
  std::string text;
  int i = start + 1;
  for (;;) {
    if (i > s.length) {
      LexError(s, text.empty() ? kEmptyText : kNoClosingQuote, start);
      return;
    }
    if (s.line[i] == '\'') {
      if (s.line[i + 1] != '\'') break;
      ++i;
    }
    text += s.line[i];
    ++i;
  }
  if (text.empty()) {
    LexError(s, kEmptyText, start);
    return;
  }
  bool identifier_shaped = IsIdentStart(text[0]);
  for (std::size_t k = 1; identifier_shaped && k < text.size(); ++k) {
    identifier_shaped = IsIdent(text[k]);
  }
  AppendAtom(s, identifier_shaped ? IDATOM : ATOM, text, start);
  s.column = i + 1;
}

// A number: decimal, or octal with the suffix B or b.
void ScanNumber(Scanner& s) {
  int start = s.column;
  int i = start;
  while (IsDigit(s.line[i])) ++i;
  int digits_end = i;
  unsigned base = 10;
  if (IsIdent(s.line[i])) {
    if (s.line[i] != 'B' && s.line[i] != 'b') {
      LexError(s, kAfterNumber, start);
      return;
    }
    for (int k = start; k < digits_end; ++k) {
      if (s.line[k] >= '8') {
        LexError(s, kOctalDigit, start);
        return;
      }
    }
    base = 8;
    ++i;
  }
  // Accumulated in 64 bits and held just above the limit, so no number of digits wraps.
  std::uint64_t value = 0;
  for (int k = start; k < digits_end; ++k) {
    value = std::min<std::uint64_t>(value * base + static_cast<unsigned>(s.line[k] - '0'),
                                    std::uint64_t{kLargestNumber} + 1);
  }
  if (value > kLargestNumber) {
    LexError(s, kTooBig, start);
    return;
  }
  Append(s, MakeShortToken(NUMBER, Position(s, start), static_cast<std::uint32_t>(value)));
  s.column = i;
}

// The end of the run of identifier characters from column from on.
int NameEnd(const Scanner& s, int from) {
  while (IsIdent(s.line[from])) ++from;
  return from;
}

// When the current character is doubled ("##", "$$"), appends the pair as a symbol.
bool ScanDoubled(Scanner& s) {
  int start = s.column;
  if (s.line[start + 1] != s.line[start]) return false;
  AppendAtom(s, KEYWORD, LineText(s, start, 2), start);
  s.column = start + 2;
  return true;
}

void ScanRuleName(Scanner& s) {
  if (ScanDoubled(s)) return;
  int start = s.column;
  int end = NameEnd(s, start + 1);
  if (end == start + 1) {
    LexError(s, kNoRuleName, start);
    return;
  }
  A name = PutAtom(LineText(s, start + 1, end - start - 1));
  A token;
  MPD address;
  GETS2(token, address);
  auto* rule = reinterpret_cast<RuleDescriptor*>(address.SA);
  rule->DTYPE = RULEDESC;
  rule->POS = Position(s, start);
  rule->NAME = name;
  Append(s, token);
  s.column = end;
}

// A variable: its kind by the first character of its name; a lone "$" is "_".
void ScanVariable(Scanner& s) {
  if (ScanDoubled(s)) return;
  int start = s.column;
  int end = NameEnd(s, start + 1);
  std::string_view name =
      end == start + 1 ? std::string_view("_") : LineText(s, start + 1, end - start - 1);
  DESCRIPTORTYPE kind = s.line[start + 1] == 'N'   ? NUMVARDESC
                        : s.line[start + 1] == 'I' ? IDVARDESC
                                                   : VARDESC;
  Append(s, MakeShortToken(kind, 0, PutAtom(name)));
  s.column = end;
}

// An identifier, a keyword, NULL, or the symbol S' or V'.
void ScanWord(Scanner& s) {
  int start = s.column;
  int end = NameEnd(s, start);
  int length = end - start;
  std::string_view word = LineText(s, start, length);
  if (length == 1 && (word[0] == 'S' || word[0] == 'V') && s.line[start + 1] == '\'') {
    AppendAtom(s, KEYWORD, LineText(s, start, 2), start);
    s.column = start + 2;
    return;
  }
  if (word == "NULL") {
    Append(s, MakeShortToken(SPECDESC, 0, 0));
  } else {
    AppendAtom(s, IsKeyword(word) ? KEYWORD : IDATOM, word, start);
  }
  s.column = end;
}

// An include line: the file name is every non-blank character from the 9th character of the
// directive to the end of the line.
void ScanInclude(Scanner& s) {
  std::string name;
  for (int i = s.column + 8; i <= s.length; ++i) {
    if (s.line[i] != ' ') name += s.line[i];
  }
  s.column = s.length + 1;
  if (s.skip_include) return;
  if (s.level == kLevels - 1) {
    LexError(s, kTooDeep, s.column);
    return;
  }
  Level& next = s.levels[s.level + 1];
  if (!OpenSource(next.file, name, next.name)) {
    LexError(s, kIncludeMissing, s.column, name);
    return;
  }
  ++s.level;
  ShowSourceFile(name);
  next.line_counter = 0;
  AppendAtom(s, TATOM, next.name + "I", s.column);
  s.length = 0;
  s.column = 1;
}

void ScanToken(Scanner& s) {
  const char* window = s.line + s.column;
  if (window[0] == '-' && window[1] == '-') {
    s.column = s.length + 1;
    return;
  }
  switch (kLeads.lead[static_cast<unsigned char>(window[0])]) {
    case kLeadBlank:
      while (s.column <= s.length && (s.line[s.column] == ' ' || s.line[s.column] == '\t')) {
        ++s.column;
      }
      return;
    case kLeadQuote:
      return ScanQuotedText(s);
    case kLeadPercent:
      if (std::memcmp(window, "%INCLU", 6) == 0) return ScanInclude(s);
      return LexError(s, kBadCharacter, s.column);
    case kLeadDigit:
      return ScanNumber(s);
    case kLeadHash:
      return ScanRuleName(s);
    case kLeadDollar:
      return ScanVariable(s);
    case kLeadPairStart: {
      int width = kPairs.pair_symbol[static_cast<unsigned char>(window[0])]
                                    [static_cast<unsigned char>(window[1])]
                      ? 2
                      : 1;
      AppendAtom(s, KEYWORD, LineText(s, s.column, width), s.column);
      s.column += width;
      return;
    }
    case kLeadSingle:
      AppendAtom(s, KEYWORD, LineText(s, s.column, 1), s.column);
      ++s.column;
      return;
    case kLeadIdentifier:
      return ScanWord(s);
    default:
      return LexError(s, kBadCharacter, s.column);
  }
}

void ScanFiles(Scanner& s) {
  for (;;) {
    if (s.column > s.length) {
      if (platform::TextReadLine(Current(s).file, s.read_buffer)) {
        TakeLine(s);
        continue;
      }
      if (s.level == 0) return;
      platform::TextCloseInput(Current(s).file);
      --s.level;
      AppendAtom(s, TATOM, Current(s).name + "C", s.column);
      continue;
    }
    ScanToken(s);
    if (s.stopped) return;
  }
}

}  // namespace

void Scan(std::string_view file_name, A& tokens, bool skip_include, ErrorRecord& error) {
  Scanner s{error, skip_include};
  Level& main = s.levels[0];
  if (!OpenSource(main.file, file_name, main.name)) {
    main.name = FittedName(file_name);
    if (main.name.empty()) main.name = file_name.substr(0, kStoredNameMax);
    LexError(s, kMainMissing, 0, file_name);
    return;
  }
  NewList(s.builder);
  tokens = s.builder.PTRBASE;
  ScanFiles(s);
  if (!s.stopped && s.error_flag) WriteScreenLine("... KROLT  lexic errors found");
  for (Level& level : s.levels) platform::TextCloseInput(level.file);
}

void NewList(PTR& builder) {
  A head;
  MPD address;
  GETS5(head, address);
  address.SMLD->DTYPE = LISTMAIN;
  address.SMLD->LASTFRAGMENT = head;
  builder = {};
  builder.PTRTYPE = PTRLIST;
  builder.CURFRAGMENT = head;
  builder.PTRBASE = head;
}

void Push(PTR& builder, A element) {
  if (builder.PTRTYPE != PTRLIST) {
    WriteScreenLine("Krolt internal error Push-102");
    return;
  }
  MPD address;
  POINTS(builder.PTRBASE, address);
  if (address.SMLD->DTYPE == LISTMAIN) {
    ++address.SMLD->TOTALELNUM;
  } else {
    WriteScreenLine("Krolt internal error Push-101");
  }
  POINTS(builder.CURFRAGMENT, address);
  bool in_head = address.SA[0] == LISTMAIN;
  if (builder.NEL == (in_head ? kHeadElements : kFragmentElements)) {
    A fragment;
    GETS5(fragment, address);
    auto* fresh = reinterpret_cast<ListFragment*>(address.SA);
    fresh->DTYPE = LISTFRAGMENT;
    fresh->ELNUM = 1;
    fresh->ELT[0] = element;
    POINTS(builder.CURFRAGMENT, address);
    if (in_head) {
      address.SMLD->NEXT = fragment;
    } else {
      reinterpret_cast<ListFragment*>(address.SA)->NEXT = fragment;
    }
    POINTS(builder.PTRBASE, address);
    address.SMLD->LASTFRAGMENT = fragment;
    builder.NEL = 1;
    builder.CURFRAGMENT = fragment;
  } else if (in_head) {
    ++address.SMLD->ELNUM;
    address.SMLD->ELT[builder.NEL++] = element;
  } else {
    auto* block = reinterpret_cast<ListFragment*>(address.SA);
    ++block->ELNUM;
    block->ELT[builder.NEL++] = element;
  }
  builder.CEL = element;
}

}  // namespace krolt
