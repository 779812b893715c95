// The terminal key decoder: escape sequences (CSI, SS3, the Linux console's F1 to F5, ESC
// with a character for Alt) and UTF-8 turned into PC keys.
#include "platform/key_decoder.h"

#include <cstdint>
#include <string>
#include <utility>

#include "platform/cp437.h"

namespace platform {
namespace {

constexpr uint8_t kEsc = 0x1B;

// The PC scan codes of a key alone and with Shift, Ctrl and Alt (0: no code).
struct ExtendedKey {
  uint8_t plain, shift, ctrl, alt;
};

constexpr ExtendedKey kUp{72, 72, 141, 152};
constexpr ExtendedKey kDown{80, 80, 145, 160};
constexpr ExtendedKey kRight{77, 77, 116, 157};
constexpr ExtendedKey kLeft{75, 75, 115, 155};
constexpr ExtendedKey kHome{71, 71, 119, 151};
constexpr ExtendedKey kEnd{79, 79, 117, 159};
constexpr ExtendedKey kPgUp{73, 73, 132, 153};
constexpr ExtendedKey kPgDn{81, 81, 118, 161};
constexpr ExtendedKey kIns{82, 82, 146, 162};
constexpr ExtendedKey kDel{83, 83, 147, 163};
constexpr ExtendedKey kCenter{76, 76, 143, 0};
constexpr ExtendedKey kNone{0, 0, 0, 0};

ExtendedKey FunctionKey(int n) {  // F1..F12
  if (n == 11) return {133, 135, 137, 139};
  if (n == 12) return {134, 136, 138, 140};
  auto i = static_cast<uint8_t>(n - 1);
  return {static_cast<uint8_t>(59 + i), static_cast<uint8_t>(84 + i), static_cast<uint8_t>(94 + i),
          static_cast<uint8_t>(104 + i)};
}

// The key of a CSI or SS3 final character, as xterm sends them ('G' is the Linux console's
// keypad 5).
ExtendedKey FinalKey(char final) {
  static constexpr std::pair<char, ExtendedKey> kFinals[] = {
      {'A', kUp},   {'B', kDown}, {'C', kRight},  {'D', kLeft},
      {'H', kHome}, {'F', kEnd},  {'E', kCenter}, {'G', kCenter},
  };
  for (const auto& [c, key] : kFinals) {
    if (c == final) return key;
  }
  if (final >= 'P' && final <= 'S') return FunctionKey(final - 'P' + 1);
  return kNone;
}

// The key of "CSI n ~": Home, Ins, Del, End, PgUp, PgDn (7 and 8 are Home and End too), and
// the function keys from 11 on, with gaps at 16 and 22.
ExtendedKey TildeKey(int n) {
  static constexpr ExtendedKey kEditing[] = {kNone, kHome, kIns,  kDel, kEnd,
                                             kPgUp, kPgDn, kHome, kEnd};
  if (n >= 1 && n <= 8) return kEditing[n];
  if (n >= 11 && n <= 15) return FunctionKey(n - 10);
  if (n >= 17 && n <= 21) return FunctionKey(n - 11);
  if (n == 23 || n == 24) return FunctionKey(n - 12);
  return kNone;
}

// Adds the key with the modifier parameter of xterm (1 + Shift 1, Alt 2, Ctrl 4).
void AddExtended(ExtendedKey key, int modifier, std::vector<Key>& keys) {
  int bits = modifier > 1 ? modifier - 1 : 0;
  uint8_t code = key.plain;
  if (bits & 4) {
    code = key.ctrl;
  } else if (bits & 2) {
    code = key.alt;
  } else if (bits & 1) {
    code = key.shift;
  }
  if (code != 0) keys.push_back(Key{0, code});
}

// The scan code of Alt with character c, 0 when the PC had none.
uint8_t AltScan(char c) {
  static constexpr std::string_view kRows[] = {"qwertyuiop", "asdfghjkl", "zxcvbnm"};
  static constexpr uint8_t kFirst[] = {16, 30, 44};
  char lower = (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
  for (int r = 0; r < 3; ++r) {
    size_t i = kRows[r].find(lower);
    if (i != std::string_view::npos) return static_cast<uint8_t>(kFirst[r] + i);
  }
  if (c >= '1' && c <= '9') return static_cast<uint8_t>(120 + (c - '1'));
  if (c == '0') return 129;
  if (c == '-') return 130;
  if (c == '=') return 131;
  return 0;
}

// ESC [ ...: parameters 0x30-0x3F, intermediates 0x20-0x2F, a final 0x40-0x7E.
size_t DecodeCsi(std::string_view in, bool timed_out, std::vector<Key>& keys) {
  if (in.size() >= 3 && in[2] == '[') {  // the Linux console's F1..F5: ESC [ [ A..E
    if (in.size() < 4) return timed_out ? in.size() : 0;
    if (in[3] >= 'A' && in[3] <= 'E') AddExtended(FunctionKey(in[3] - 'A' + 1), 1, keys);
    return 4;
  }
  size_t i = 2;
  std::vector<int> params{0};
  bool private_marker = false;
  while (i < in.size() && in[i] >= 0x30 && in[i] <= 0x3F) {
    char c = in[i++];
    if (c >= '0' && c <= '9') {
      params.back() = params.back() * 10 + (c - '0');
      if (params.back() > 9999) params.back() = 9999;
    } else if (c == ';') {
      params.push_back(0);
    } else {
      private_marker = true;
    }
  }
  size_t intermediates_start = i;
  while (i < in.size() && in[i] >= 0x20 && in[i] <= 0x2F) ++i;
  if (i >= in.size()) return timed_out ? in.size() : 0;
  char final = in[i];
  if (final < 0x40 || final > 0x7E) return i;                   // broken off: drop what came before
  if (private_marker || i > intermediates_start) return i + 1;  // no key sends these
  int modifier = params.size() > 1 ? params[1] : 1;
  if (final == '~') {
    AddExtended(TildeKey(params[0]), modifier, keys);
  } else if (final == 'Z') {
    keys.push_back(Key{0, 15});  // Shift-Tab
  } else {
    AddExtended(FinalKey(final), modifier, keys);
  }
  return i + 1;
}

// A UTF-8 character: its code page 437 byte, or nothing.
size_t DecodeUtf8(std::string_view in, bool timed_out, std::vector<Key>& keys) {
  auto lead = static_cast<uint8_t>(in[0]);
  size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
  if (length == 1 || lead > 0xF4) return 1;  // a stray continuation byte or a bad lead byte
  char32_t c = lead & (0x3F >> (length - 1));
  for (size_t i = 1; i < length; ++i) {
    if (i >= in.size()) return timed_out ? in.size() : 0;
    auto b = static_cast<uint8_t>(in[i]);
    if ((b & 0xC0) != 0x80) return i;
    c = (c << 6) | (b & 0x3F);
  }
  int byte = UnicodeToCp437(c);
  if (byte >= 0) keys.push_back(Key{static_cast<uint8_t>(byte), 0});
  return length;
}

}  // namespace

size_t DecodeTerminalKey(std::string_view in, bool timed_out, std::vector<Key>& keys) {
  if (in.empty()) return 0;
  auto b = static_cast<uint8_t>(in[0]);
  if (b == kEsc) {
    if (in.size() == 1) {
      if (!timed_out) return 0;
      keys.push_back(Key{kEsc, 0});
      return 1;
    }
    char next = in[1];
    if (next == '[') return DecodeCsi(in, timed_out, keys);
    if (next == 'O') {
      if (in.size() < 3) {
        if (!timed_out) return 0;
        // Nothing followed: the terminal's Alt with a capital O.
        keys.push_back(Key{0, AltScan('O')});
        return 2;
      }
      AddExtended(FinalKey(in[2]), 1, keys);
      return 3;
    }
    if (next >= 0x20 && next <= 0x7E) {  // Alt with a character
      uint8_t code = AltScan(next);
      if (code != 0) keys.push_back(Key{0, code});
      return 2;
    }
    keys.push_back(Key{kEsc, 0});
    return 1;
  }
  if (b == 0x7F) {
    keys.push_back(Key{8, 0});  // Backspace
    return 1;
  }
  if (b == 0) {
    keys.push_back(Key{0, 3});  // Ctrl-@
    return 1;
  }
  if (b < 0x80) {
    keys.push_back(Key{b, 0});
    return 1;
  }
  return DecodeUtf8(in, timed_out, keys);
}

std::vector<Key> DecodeTerminalKeys(std::string_view input) {
  std::vector<Key> keys;
  while (!input.empty()) input.remove_prefix(DecodeTerminalKey(input, true, keys));
  return keys;
}

}  // namespace platform
