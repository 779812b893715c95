// Menus, the menu bar and the input box.
#include "editor/menus.h"

#include <algorithm>

#include "editor/colours_boxes.h"
#include "editor/console.h"
#include "editor/keys.h"
#include "platform/ascii.h"

namespace editor {
namespace {

// Writes an item from screen column `column` of `row`, not past column `right`: whole in the
// selected colour, or its first character marked and the rest in the frame colour.
void DrawItem(int column, int row, int right, const std::string& item, bool selected) {
  const Colours& colours = Palette();
  // Cells past `right` are dropped, not wrapped, so a long item cannot run over a menu's right
  // border.
  for (size_t i = 0; i < item.size() && column + static_cast<int>(i) <= right; ++i) {
    uint8_t attribute = selected ? colours.selected : i == 0 ? colours.marked : colours.frame;
    PutCell(column + static_cast<int>(i), row, Cell{static_cast<uint8_t>(item[i]), attribute});
  }
}

// Applies one key to a menu's selection. Returns true when the key ends the menu.
bool MenuKey(KeyPair key, uint8_t previous_scan, uint8_t next_scan, int count,
             const std::vector<std::string>& items, int& selected) {
  if (key.ch == kKeyEsc) {
    // Items count from 1, so 0 lets the caller tell ESC from a choice.
    selected = 0;
    return true;
  }
  if (key.ch != 0) {
    bool chosen = key.ch == kKeyEnter;
    // The typed letter is raised to upper case but the item's first character is not, so a letter
    // finds just items that start with a capital. The loop runs on after a match: of two items
    // with the same first letter, the later one is chosen.
    for (int i = 1; i <= count && i <= static_cast<int>(items.size()); ++i) {
      const std::string& item = items[i - 1];
      if (!item.empty() && platform::UpperAscii(static_cast<char>(key.ch)) == item[0]) {
        selected = i;
        chosen = true;
      }
    }
    // A key with a character never reaches the arrow tests below, so its scan code cannot be taken
    // for an arrow.
    return chosen;
  }
  if (count < 1) return false;
  // The selection wraps: with count 3, the previous key goes from 1 to 3 and the next key from 3
  // to 1.
  if (key.scan == previous_scan) selected = selected <= 1 ? count : selected - 1;
  if (key.scan == next_scan) selected = selected >= count ? 1 : selected + 1;
  return false;
}

int ClampSelection(int selected, int count) {
  // std::clamp is undefined when the upper bound lies below the lower one, so a count of 0 must
  // leave here.
  if (count < 1) return 0;
  return std::clamp(selected, 1, count);
}

const std::string& ItemOrEmpty(const std::vector<std::string>& items, int i) {
  // Static, so that the returned reference stays valid after the call.
  static const std::string empty;
  return i >= 1 && i <= static_cast<int>(items.size()) ? items[i - 1] : empty;
}

// Four blanks before every item and after the last; the cursor ends after them.
void DrawBar(int x, int y, int count, const std::vector<std::string>& items, int selected) {
  const uint8_t frame = Palette().frame;
  int column = x;
  for (int i = 1; i <= count; ++i) {
    PutText(column, y, "    ", frame);
    column += 4;
    const std::string& item = ItemOrEmpty(items, i);
    DrawItem(column, y, kScreenColumns, item, i == selected);
    // The column moves by the item's full length even where DrawItem cut it. With x = 1, "File"
    // stands at column 5 and the next item at 5 + 4 + 4 = 13.
    column += static_cast<int>(item.size());
  }
  PutText(column, y, "    ", frame);
  GotoXY(std::min(column + 4, kScreenColumns), y);
}

}  // namespace

void Menu(int x, int y, int count, int rows, const std::vector<std::string>& items, int& selected) {
  uint8_t saved_attribute = TextAttribute();
  const uint8_t frame = Palette().frame;
  SetTextAttribute(frame);
  int width = 0;
  for (int i = 1; i <= rows; ++i)
    width = std::max(width, static_cast<int>(ItemOrEmpty(items, i).size()));
  // Two borders and two spare columns around the widest item: x = 10 and width 6 give right = 19,
  // with columns 11 to 18 inside. Near the screen edge the box gets narrower instead of moving
  // left.
  int right = std::min(x + width + 3, kScreenColumns);
  DrawBox(x, y, right, y + rows + 1, "", frame);
  SetWindow(x + 1, y + 1, right - 1, y + rows);
  selected = ClampSelection(selected, count);
  for (;;) {
    for (int i = 1; i <= count; ++i) {
      const std::string& item = ItemOrEmpty(items, i);
      // DrawItem takes screen coordinates, while GotoXY counts from the corner of the window set
      // above; hence y + i here and i below.
      DrawItem(x + 1, y + i, right - 1, item, i == selected);
      GotoXY(static_cast<int>(item.size()) + 1, i);
    }
    if (MenuKey(InKey(), kScanUp, kScanDown, count, items, selected)) break;
  }
  // The colour is put back but the window stays on the inside of the box, so the caller must set
  // its own before it writes again.
  SetTextAttribute(saved_attribute);
}

void MenuBar(int x, int y, int count, const std::vector<std::string>& items,
             const std::string& mode, int& selected) {
  SetTextAttribute(Palette().frame);
  SetWindow(1, 1, kScreenColumns, kScreenRows);
  // This comes before the clamping, which would turn a selected 0 into 1 and highlight an item.
  if (mode == "u") {
    DrawBar(x, y, count, items, selected);
    selected = 0;
    return;
  }
  selected = ClampSelection(selected, count);
  DrawBar(x, y, count, items, selected);
  bool done;
  // The bar is drawn again even after the key that ends it: ESC leaves no item highlighted, Enter
  // leaves the chosen one.
  do {
    done = MenuKey(InKey(), kScanLeft, kScanRight, count, items, selected);
    DrawBar(x, y, count, items, selected);
  } while (!done);
}

// Edits in overwrite mode directly in the caller's string, so changes remain after ESC and the
// caller must look at the returned key. A text of blanks comes back empty: the first trimming loop
// stops at one character and the second removes it.
uint8_t InputBox(int x, int y, int width, const std::string& title, std::string& text) {
  uint8_t saved_attribute = TextAttribute();
  SetTextAttribute(Palette().frame);
  int right = std::min(x + width + 1, kScreenColumns);
  DrawBox(x, y, right, y + 2, title, Palette().frame);
  // The width is taken again from the clipped box: x = 70 and width 20 give right = 80 and width
  // 9.
  width = right - x - 1;
  SetWindow(x + 1, y + 1, x + width, y + 1);
  // The last column is kept for the cursor: with width 9, eight characters fit and the cursor
  // comes to rest in column 9.
  size_t shown = width > 1 ? width - 1 : 0;
  // The padding makes text[p - 1] valid for each position that can be typed at. A longer text is
  // not cut; its hidden tail is kept and moves into view on deletion.
  if (text.size() < shown) text.resize(shown, ' ');
  int p = 1;
  KeyPair key;
  do {
    GotoXY(1, 1);
    ScreenWrite(std::string_view(text).substr(0, shown));
    GotoXY(p, 1);
    key = InKey();
    if (key.ch >= 32 && key.ch <= 127) {
      if (p < width) text[p++ - 1] = static_cast<char>(key.ch);
    } else if (key.ch == kKeyBackspace) {
      if (p > 1) {
        text.erase(p - 2, 1);
        // The blank keeps the length unchanged, which the indexing above relies on.
        text += ' ';
        --p;
      }
    } else if (key.ch == 0 && key.scan == kScanLeft) {
      if (p > 1) --p;
    } else if (key.ch == 0 && key.scan == kScanRight) {
      if (p < width - 1) ++p;
    } else if (key.ch == 0 && key.scan == kScanDel) {
      // After typing up to the last column, p can be one past the padded text; there is nothing to
      // delete there.
      if (p <= static_cast<int>(text.size())) {
        text.erase(p - 1, 1);
        text += ' ';
      }
    }
  } while (key.ch != kKeyEnter && key.ch != kKeyEsc);
  while (text.size() > 1 && text.front() == ' ') text.erase(0, 1);
  while (!text.empty() && text.back() == ' ') text.pop_back();
  SetTextAttribute(saved_attribute);
  return key.ch;
}

}  // namespace editor
