// File names as the programs write them into records, messages and commands: absolute,
// normalised, relative to the current directory, and fitted into a field of N characters.
// One rule for "..": it is never applied to the text alone, because after a symbolic link it
// leads elsewhere than the text before it shows; either it stays in the name for the file
// system to follow, or it is followed on the file system here.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// True for a name that starts with a drive prefix "X:" (a letter A to H, either case).
bool HasDrivePrefix(std::string_view name);

// The name with the current directory and "/" in front, unless it is absolute already: it
// starts with a separator ("/" or "\") or a letter and ":"; nothing else changes.
std::string AbsoluteName(std::string_view name);

// What NormalisedName does with a "..".
enum class DotDot {
  kFollowed,  // followed on the file system: the name shows the directory it leads to
  kKept,      // kept in the text, for the file system to follow when the name is opened
};

// The name made absolute, without "." and empty components. A name whose ".." is followed
// is a DOS name: "\" is "/" and a drive prefix is kept; one whose ".." is kept is a host path,
// such as ResolveName gives, taken as it is written. A followed ".." drops the component before it
// when that component is a plain directory (or does not exist); after a symbolic link the part
// before it becomes the directory that the file system reaches. Case is kept as written.
std::string NormalisedName(std::string_view name, DotDot dot_dot = DotDot::kFollowed);

// The file name resolves to, written relative to the current directory, so that it still
// names the same file: its directory is taken as the file system finds it (symbolic links and
// ".." followed). Empty when that directory does not exist. A trailing "/" is kept.
std::string RelativeName(std::string_view name);

// The name as it fits a field of limit characters: as it is, else its RelativeName; each
// form only when accept (if given) takes it too. nullopt when neither form fits: a name is
// never cut.
std::optional<std::string> FitName(std::string_view name, std::size_t limit,
                                   bool (*accept)(std::string_view) = nullptr);

// The name as a screen field of width characters shows it: whole when it fits; else its
// RelativeName when that is shorter; a form still too long is cut at its start, so that the
// file's own name at its end stays in view. Never longer than width.
std::string ShownName(std::string_view name, std::size_t width);

// True for the DOS null device: a component whose part before its first "." is NUL in any
// case ("nul", "NUL.TXT").
bool IsNullDeviceName(std::string_view component);

}  // namespace platform
