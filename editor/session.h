// The state of one run of the editor beyond the text's own: the current file, the pick list,
// the action chosen for the hand-over and the configuration record it is handed over in.
#pragma once

#include <string>
#include <vector>

#include "config/records.h"
#include "editor/buffer.h"

namespace editor {

// The environment's version, shown on the screen.
inline constexpr const char* kVersion = "2.46";

// Entry 1 of the pick list, the item that asks for a name.
inline constexpr const char* kLoadPick = " --- load --- ";

struct Session {
  Text text;
  std::string current_name;                     // a full name, or "Noname.krl"
  std::vector<std::string> picks{kLoadPick};    // the load item, then names, the oldest first
  krolt::Action action = krolt::Action::kQuit;  // the action handed over
  krolt::ConfigRecord record{};
};

}  // namespace editor
