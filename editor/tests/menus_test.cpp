// Menus, the menu bar and the input box: what they draw and what they answer.
#include "editor/menus.h"

#include <gtest/gtest.h>

#include "editor/tests/editor_test_support.h"

namespace editor::testing {
namespace {

using MenuTest = EditorTest;

// Queues keys, calls Menu, MenuBar or InputBox, and then looks at the answer and at what is left
// on the screen. The menus answer through their selected argument, with 0 for Esc; the input box
// returns the key that ended it and changes the text in place. The keys have to be queued first,
// as these calls read until an ending key comes.
const std::vector<std::string> kFiles{"Load      F3", "Pick      F4", "Directory F5"};

// The item count is also passed as the number of rows, so the box fits its items exactly. Menu
// changes the local copy of selected, which is then the answer.
int RunMenu(const std::vector<std::string>& items, int selected = 1) {
  Menu(4, 2, static_cast<int>(items.size()), static_cast<int>(items.size()), items, selected);
  return selected;
}

TEST_F(MenuTest, KeysChooseItems) {
  struct Case {
    std::vector<KeyPair> keys;
    int start;
    int chosen;
  };
  // A letter chooses at once in either case, without Enter. Up from item 1 goes to 3 and Down from
  // 3 to 1. Keys without a meaning, such as z or Left, leave the selection alone, and Esc gives 0.
  const Case cases[] = {
      {{{'p', 32}}, 1, 2},
      {{{'P', 32}}, 1, 2},
      {{{'d', 32}}, 1, 3},
      {{{13, 32}}, 1, 1},
      {{{13, 32}}, 2, 2},
      {{{0, 72}, {13, 32}}, 1, 3},
      {{{0, 80}, {13, 32}}, 3, 1},
      {{{0, 80}, {0, 80}, {13, 32}}, 1, 3},
      {{{0, 72}, {0, 72}, {13, 32}}, 3, 1},
      {{{'z', 32}, {0, 75}, {13, 32}}, 2, 2},
      {{{27, 32}}, 2, 0},
      {{{0, 80}, {27, 32}}, 1, 0},
  };
  for (const Case& c : cases) {
    for (KeyPair key : c.keys) backend::PushKey(key.ch, key.scan);
    EXPECT_EQ(RunMenu(kFiles, c.start), c.chosen);
    EXPECT_FALSE(KeyWaiting());
  }
}

TEST_F(MenuTest, TheLastItemWithTheLetterWins) {
  // Both Save and Shell begin with this letter; the answer is 3, not 1.
  Key('s');
  EXPECT_EQ(RunMenu({"Save", "Load", "Shell", "Quit"}), 3);
}

TEST_F(MenuTest, DrawsTheBoxAndTheItemsInTheirColours) {
  SetTextAttribute(0x1E);
  Extended(kScanDown);
  Key(kKeyEsc);
  RunMenu(kFiles);
  // Widest item 12: box from column 4 to 4 + 12 + 3, rows 2 to 2 + 3 + 1.
  EXPECT_EQ(CharAt(4, 2), 218);
  EXPECT_EQ(CharAt(19, 2), 191);
  EXPECT_EQ(CharAt(4, 6), 192);
  EXPECT_EQ(CharAt(19, 6), 217);
  EXPECT_EQ(ScreenText(3, 5, 18), "Load      F3  ");
  EXPECT_EQ(ScreenText(4, 5, 18), "Pick      F4  ");
  // The first letter of an item that is not selected has a colour of its own.
  EXPECT_EQ(AttributeAt(5, 3), 0x70);
  EXPECT_EQ(AttributeAt(6, 3), 0x71);
  // After Down the second item is the selected one.
  EXPECT_EQ(AttributeAt(5, 4), 0x1F);
  // The highlight covers the 12 columns of the widest item, 5 to 16; the two columns of padding
  // after it keep the normal colour.
  EXPECT_EQ(AttributeAt(16, 4), 0x1F);
  EXPECT_EQ(AttributeAt(17, 4), 0x71);
  EXPECT_EQ(TextAttribute(), 0x1E);
  // The text colour is put back, but the window stays on the inside of the box, so a caller that
  // needs its old window must restore it.
  EXPECT_EQ(CurrentWindow(), (TextWindow{5, 3, 18, 5}));

  backend::ResetConsole();
  UseMonochrome(true);
  Key(kKeyEsc);
  RunMenu(kFiles);
  EXPECT_EQ(AttributeAt(4, 2), 0x70);
  EXPECT_EQ(AttributeAt(5, 3), 0x0B);
  EXPECT_EQ(AttributeAt(5, 4), 0x7F);
  EXPECT_EQ(AttributeAt(6, 4), 0x70);
}

TEST_F(MenuTest, RowsBeyondTheItemsAreEmpty) {
  std::vector<std::string> items{"--  more  -- *.*", "A.KRL", "B.KRL"};
  Key(kKeyEsc);
  int selected = 1;
  // Three items in 18 rows: the bottom edge is at 2 + 18 + 1 = 21, and row 6 is the first one
  // without an item.
  Menu(20, 2, 3, 18, items, selected);
  EXPECT_EQ(CharAt(20, 21), 192);
  EXPECT_EQ(CharAt(20 + 16 + 3, 21), 217);
  EXPECT_EQ(ScreenText(6, 21, 38), std::string(18, ' '));
}

TEST_F(MenuTest, AMenuWiderThanTheScreenIsCutButAnswersWhole) {
  std::vector<std::string> items{"Short", "A very long item that runs past the screen edge"};
  Key('a');
  int selected = 1;
  Menu(60, 2, 2, 2, items, selected);
  EXPECT_EQ(selected, 2);
  EXPECT_EQ(CharAt(80, 2), 191);
  // The right edge is held at column 80, which leaves columns 61 to 79, or 19 characters, for the
  // item.
  EXPECT_EQ(ScreenText(4, 61, 79), "A very long item th");
  EXPECT_EQ(items[1], "A very long item that runs past the screen edge");
}

const std::vector<std::string> kBar{"Files", "Edit", "Run", "Check/Compile", "Special"};

TEST_F(MenuTest, MenuBarDrawnOnlyReadsNoKey) {
  Key('x');
  int selected = 0;
  // With the option u the bar is drawn without waiting for a key, so the x stays queued.
  MenuBar(13, 1, 5, kBar, "u", selected);
  EXPECT_EQ(selected, 0);
  EXPECT_TRUE(KeyWaiting());
  const std::string bar = "    Files    Edit    Run    Check/Compile    Special    ";
  EXPECT_EQ(ScreenText(1, 13, 12 + static_cast<int>(bar.size())), bar);
  // Four blanks stand before each item and after the last. Files therefore starts at 13 + 4 = 17
  // and Edit at 17 + 5 + 4 = 26, and the bar ends at column 68.
  for (int column : {17, 26, 34, 41, 58}) EXPECT_EQ(AttributeAt(column, 1), 0x70) << column;
  for (int column : {13, 18, 27, 59, 68}) EXPECT_EQ(AttributeAt(column, 1), 0x71) << column;
  EXPECT_EQ(AttributeAt(69, 1), 0x07);

  selected = 3;
  MenuBar(13, 1, 5, kBar, "u", selected);
  // The item passed in is highlighted, yet the answer is 0 because nothing was chosen.
  EXPECT_EQ(selected, 0);
  EXPECT_EQ(AttributeAt(34, 1), 0x1F);
  EXPECT_EQ(AttributeAt(36, 1), 0x1F);
}

TEST_F(MenuTest, MenuBarMovesWithLeftAndRight) {
  struct Case {
    std::vector<KeyPair> keys;
    int chosen;
  };
  // Left from the first item wraps to the fifth, Up is ignored, and a letter chooses without
  // Enter.
  const Case cases[] = {
      {{{0, 77}, {13, 32}}, 2},
      {{{0, 75}, {13, 32}}, 5},
      {{{0, 77}, {0, 77}, {0, 72}, {13, 32}}, 3},
      {{{'c', 32}}, 4},
      {{{0, 77}, {27, 32}}, 0},
  };
  for (const Case& c : cases) {
    for (KeyPair key : c.keys) backend::PushKey(key.ch, key.scan);
    int selected = 1;
    MenuBar(13, 1, 5, kBar, "", selected);
    EXPECT_EQ(selected, c.chosen);
  }
  // The bar stays drawn, with the chosen item highlighted.
  Extended(kScanRight);
  Key(kKeyEnter);
  int selected = 1;
  MenuBar(13, 1, 5, kBar, "", selected);
  EXPECT_EQ(AttributeAt(26, 1), 0x1F);
  EXPECT_EQ(AttributeAt(17, 1), 0x70);
}

// The ending key is queued behind the keys the caller has already pushed, so the box reads those
// first.
std::string Answer(int width, std::string text, uint8_t end = kKeyEnter, uint8_t* key = nullptr) {
  backend::PushKey(end, 32);
  uint8_t k = InputBox(5, 4, width, " Name ", text);
  if (key != nullptr) *key = k;
  return text;
}

TEST_F(MenuTest, InputBoxAnswers) {
  struct Case {
    std::vector<KeyPair> keys;
    int width;
    std::string start;
    std::string answer;
  };
  const KeyPair bs{8, 32}, left{0, 75}, right{0, 77}, del{0, 83};
  auto typed = [](const std::string& text) {
    std::vector<KeyPair> keys;
    // The cast keeps bytes above 127, such as E9, from becoming negative where char is signed.
    for (char c : text) keys.push_back({static_cast<uint8_t>(c), 32});
    return keys;
  };
  auto join = [](std::vector<KeyPair> a, const std::vector<KeyPair>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
  };
  // A width of 8 holds 7 characters. Typing replaces what is under the cursor, so abc, Left, Left,
  // X gives aXc. The cursor starts on the first character of a given text. Codes below 32 and from
  // 128 up are dropped, and blanks at both ends are trimmed. In the last case Right stops at the
  // seventh place: y fills it, z finds no room, and the blanks before y are trimmed.
  const Case cases[] = {
      {typed("abcdefghij"), 8, "", "abcdefg"},
      {typed("  abc  "), 8, "", "abc"},
      {typed("   "), 8, "", ""},
      {typed("ab\xE9\x80z"), 8, "", "abz"},
      {typed("a\tb\x01"), 8, "", "ab"},
      {join(typed("abc"), {bs}), 8, "", "ab"},
      {join(typed("abc"), {left, left, del}), 8, "", "ac"},
      {join(typed("abc"), {left, bs}), 8, "", "ac"},
      {join(typed("abc"), {left, left, typed("X")[0]}), 8, "", "aXc"},
      {{right, right, typed("Q")[0]}, 8, "*.*", "*.Q"},
      {{del}, 8, "*.*", ".*"},
      {{bs, left}, 8, "*.*", "*.*"},
      {join(typed("abcdefg"), {del}), 8, "", "abcdefg"},
      {join(typed("abcdefg"), {bs, typed("Z")[0]}), 8, "", "abcdefZ"},
      {join({right, right, right, right, right, right, right, right}, typed("yz")), 8, "", "y"},
  };
  for (const Case& c : cases) {
    for (KeyPair key : c.keys) backend::PushKey(key.ch, key.scan);
    EXPECT_EQ(Answer(c.width, c.start), c.answer) << c.answer;
    EXPECT_FALSE(KeyWaiting());
  }
}

TEST_F(MenuTest, InputBoxEscReturns27WithTheTrimmedText) {
  Type(" ab ");
  uint8_t key = 0;
  // The text changes on Esc as well, so a caller that wants to cancel must look at the returned
  // key.
  EXPECT_EQ(Answer(15, "", kKeyEsc, &key), "ab");
  EXPECT_EQ(key, 27);
}

TEST_F(MenuTest, InputBoxDrawsItsBoxTitleAndText) {
  SetTextAttribute(0x1E);
  Type("ab");
  Answer(15, "Q");
  EXPECT_EQ(CharAt(5, 4), 218);
  // A width of 15 gives an inside from column 6 to 20, with the right edge at 5 + 15 + 1 = 21.
  EXPECT_EQ(CharAt(21, 4), 191);
  EXPECT_EQ(CharAt(21, 6), 217);
  // Title " Name " centred: (5 + 21 - 6) div 2 = 10, so from column 11.
  EXPECT_EQ(ScreenText(4, 11, 16), " Name ");
  // The first typed character has replaced the Q that was passed in.
  EXPECT_EQ(ScreenText(5, 6, 20), "ab" + std::string(13, ' '));
  EXPECT_EQ(AttributeAt(6, 5), 0x71);
  EXPECT_EQ(TextAttribute(), 0x1E);
  EXPECT_EQ(CurrentWindow(), (TextWindow{6, 5, 20, 5}));
  EXPECT_EQ(backend::CursorColumn(), 8);
}

}  // namespace
}  // namespace editor::testing
