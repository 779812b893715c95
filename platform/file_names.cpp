// File names made absolute, normalised, relative and fitted into fields, with one rule for "..".
#include "platform/file_names.h"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <vector>

#include "platform/ascii.h"
#include "platform/files.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

// A name split into its drive prefix (or nothing) and the components after it.
struct SplitName {
  std::string prefix;
  std::vector<std::string> components;
};

std::string Joined(const SplitName& name) {
  if (name.components.empty()) return name.prefix + "/";
  std::string text = name.prefix;
  for (const std::string& component : name.components) text += "/" + component;
  return text;
}

// The directory the file system finds for a name, or nothing when it is no directory.
std::optional<fs::path> RealDirectory(const std::string& name) {
  std::error_code error;
  fs::path real = fs::canonical(ResolveName(name).path, error);
  if (error || !fs::is_directory(real, error)) return std::nullopt;
  return real;
}

// Follows a ".." after the components so far: the last one goes when the directory the
// shorter name shows is the one the file system reaches; otherwise the name becomes that
// directory, as the file system finds it.
void FollowDotDot(SplitName& name) {
  if (name.components.empty()) return;
  std::optional<fs::path> real = RealDirectory(Joined(name));
  SplitName shorter = name;
  shorter.components.pop_back();
  if (real && RealDirectory(Joined(shorter)) != real->parent_path()) {
    name.prefix.clear();
    name.components.clear();
    for (const fs::path& part : real->parent_path().relative_path()) {
      name.components.push_back(part.string());
    }
    return;
  }
  name = shorter;
}

}  // namespace

bool HasDrivePrefix(std::string_view name) {
  return name.size() >= 2 && name[1] == ':' && UpperAscii(name[0]) >= 'A' &&
         UpperAscii(name[0]) <= 'H';
}

std::string AbsoluteName(std::string_view name) {
  bool drive = name.size() >= 2 && name[1] == ':';
  if (drive || (!name.empty() && (name[0] == '/' || name[0] == '\\'))) {
    return std::string(name);
  }
  std::string directory = CurrentDirectory();
  if (directory.empty() || directory.back() != '/') directory += '/';
  return directory + std::string(name);
}

std::string NormalisedName(std::string_view name, DotDot dot_dot) {
  std::string path(name);
  bool dos_name = dot_dot == DotDot::kFollowed;
  if (dos_name) std::replace(path.begin(), path.end(), '\\', '/');
  SplitName split;
  if (dos_name && HasDrivePrefix(path)) {
    split.prefix = path.substr(0, 2);
    path.erase(0, 2);
  } else if (path.empty() || path[0] != '/') {
    path = CurrentDirectory() + "/" + path;
  }
  for (std::size_t start = 0; start <= path.size();) {
    std::size_t slash = std::min(path.find('/', start), path.size());
    std::string component = path.substr(start, slash - start);
    start = slash + 1;
    if (component.empty() || component == ".") continue;
    if (component == ".." && dot_dot == DotDot::kFollowed) {
      FollowDotDot(split);
    } else {
      split.components.push_back(component);
    }
  }
  return Joined(split);
}

std::string RelativeName(std::string_view name) {
  bool directory = name.size() > 1 && name.back() == '/';
  if (directory) name.remove_suffix(1);
  std::error_code error;
  fs::path path = fs::absolute(ResolveName(name).path, error);
  if (error) return {};
  fs::path parent = fs::canonical(path.parent_path(), error);
  if (error) return {};
  fs::path current = fs::canonical(CurrentDirectory(), error);
  if (error) return {};
  std::string relative = (parent / path.filename()).lexically_proximate(current).string();
  if (directory && !relative.empty() && relative.back() != '/') relative += '/';
  return relative;
}

std::optional<std::string> FitName(std::string_view name, std::size_t limit,
                                   bool (*accept)(std::string_view)) {
  auto fits = [&](std::string_view text) {
    return text.size() <= limit && (accept == nullptr || accept(text));
  };
  if (fits(name)) return std::string(name);
  std::string relative = RelativeName(name);
  if (!relative.empty() && fits(relative)) return relative;
  return std::nullopt;
}

std::string ShownName(std::string_view name, std::size_t width) {
  std::string shown(name);
  if (shown.size() <= width) return shown;
  std::string relative = RelativeName(name);
  if (!relative.empty() && relative.size() < shown.size()) shown = relative;
  if (shown.size() <= width) return shown;
  return shown.substr(shown.size() - width);
}

bool IsNullDeviceName(std::string_view component) {
  return SameIgnoringCase(component.substr(0, component.find('.')), "NUL");
}

}  // namespace platform
