// The reader of the tree texts of the writer tests.
#include "compiler/coding/tests/tree_text.h"

#include <cctype>
#include <stdexcept>
#include <string>

#include "runtime/aspace.h"
#include "runtime/blocks.h"
#include "runtime/builtins.h"
#include "runtime/lists_trees.h"

namespace coding_test {

namespace {

using krolt::A;

// Recursive-descent reader that turns one text into objects in the object memory. Tree starts a
// Reader at offset 0, and Value takes an optional leading word, then lets the next character
// decide between tree, list, number and atom, calling itself for nested values. The methods share
// the offset at, which only moves forward, so nothing is read twice. Malformed text ends in a
// runtime_error.
struct Reader {
  std::string_view text;
  std::size_t at = 0;

  void SkipBlanks() {
    while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at]))) ++at;
  }
  // Blanks are consumed even when the answer is false. A name may thus stand apart from its
  // bracket: [a {X:1}] is a list of one tree named a, not of two elements.
  bool Peek(char c) {
    SkipBlanks();
    return at < text.size() && text[at] == c;
  }
  void Expect(char c) {
    if (!Peek(c)) throw std::runtime_error("tree text: expected " + std::string(1, c));
    ++at;
  }
  static bool Ends(char c) {
    return std::isspace(static_cast<unsigned char>(c)) || c == '{' || c == '}' || c == '[' ||
           c == ']' || c == ':' || c == '\'';
  }
  // A bare or quoted word; empty when none stands here.
  std::string Word(bool& quoted) {
    SkipBlanks();
    quoted = false;
    std::string word;
    if (at < text.size() && text[at] == '\'') {
      quoted = true;
      ++at;
      // Inside quotes a doubled quote stands for one.
      while (at < text.size()) {
        // The pair is tested before the single quote, otherwise 'it''s' would end after it.
        if (text[at] == '\'' && at + 1 < text.size() && text[at + 1] == '\'') {
          word += '\'';
          at += 2;
        } else if (text[at] == '\'') {
          break;
        } else {
          word += text[at++];
        }
      }
      // The loop also stops at the end of the text; an unclosed quote then throws here.
      Expect('\'');
      return word;
    }
    while (at < text.size() && !Ends(text[at])) word += text[at++];
    return word;
  }

  // VAR{} and VAR[] build no object, so node is NULL, the name is dropped and the value is NULL.
  static void Name(A node, const std::string& kind) {
    if (kind.empty() || node == krolt::A_NULL) return;
    A name = krolt::MakeTextAtom(kind);
    krolt::Write(node).SMLD->NAME = name;
  }

  A Value() {
    bool quoted = false;
    std::string word = Word(quoted);
    if (Peek('{')) {
      ++at;
      A tree = krolt::A_NULL;
      // At the end of the text Word gives nothing and Expect throws, so a missing closing brace
      // cannot loop forever.
      while (!Peek('}')) {
        bool sel_quoted = false;
        std::string selector = Word(sel_quoted);
        Expect(':');
        A value = Value();
        krolt::ADDARC(tree, krolt::PutAtom(selector), value);
      }
      Expect('}');
      Name(tree, word);
      return tree;
    }
    if (Peek('[')) {
      ++at;
      A list = krolt::A_NULL;
      while (!Peek(']')) krolt::LCONC(list, Value());
      Expect(']');
      Name(list, word);
      return list;
    }
    if (word.empty() && !quoted) throw std::runtime_error("tree text: no value");
    // -4 and 12 are numbers; 4-, a lone minus and the quoted '12' become atoms. A number outside
    // the int range makes stoi throw.
    bool number = !quoted && !word.empty();
    for (std::size_t i = 0; i < word.size() && number; ++i) {
      number = std::isdigit(static_cast<unsigned char>(word[i])) || (i == 0 && word[i] == '-');
    }
    if (number && word != "-") {
      A object = krolt::A_NULL;
      krolt::MKNUMB(std::stoi(word), object);
      return object;
    }
    return krolt::MakeTextAtom(word);
  }
};

}  // namespace

krolt::A Tree(std::string_view text) {
  Reader reader{text};
  A value = reader.Value();
  reader.SkipBlanks();
  if (reader.at != text.size()) throw std::runtime_error("tree text: trailing text");
  return value;
}

}  // namespace coding_test
