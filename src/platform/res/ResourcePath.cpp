#include "platform/res/ResourcePath.h"

#include <algorithm>
#include <cctype>
#include <system_error>
#include <vector>

namespace engine {

namespace fs = std::filesystem;

namespace {

bool EqualsNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  }
  return true;
}

// The entry of `folder` named `name`, exactly or else ignoring case (the
// first match in name order, so the answer does not depend on the folder's
// listing order).
std::optional<fs::path> Child(const fs::path& folder, const std::string& name) {
  std::error_code ec;
  fs::path exact = folder / name;
  if (fs::exists(exact, ec)) return exact;
  std::vector<std::string> matches;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    std::string entry = it->path().filename().string();
    if (EqualsNoCase(entry, name)) matches.push_back(std::move(entry));
  }
  if (matches.empty()) return std::nullopt;
  std::sort(matches.begin(), matches.end());
  return folder / matches.front();
}

bool Inside(const fs::path& root, const fs::path& file) {
  auto r = root.begin();
  auto f = file.begin();
  for (; r != root.end(); ++r, ++f) {
    if (r->empty()) continue;  // trailing separator of the root
    if (f == file.end() || *r != *f) return false;
  }
  return true;
}

}  // namespace

bool ResourcePath::IsWellFormed(std::string_view path, std::string* error) {
  auto refuse = [&](const char* why) {
    if (error) *error = why;
    return false;
  };
  if (path.empty()) return refuse("empty path");
  if (path.find('\0') != std::string_view::npos) return refuse("path contains a NUL character");
  if (path.find('\\') != std::string_view::npos) return refuse("path contains a backslash");
  if (path.front() == '/') return refuse("absolute path");
  if (path.size() >= 2 && path[1] == ':') return refuse("absolute path");
  size_t start = 0;
  while (start <= path.size()) {
    size_t end = path.find('/', start);
    if (end == std::string_view::npos) end = path.size();
    std::string_view segment = path.substr(start, end - start);
    if (segment.empty()) return refuse("path has an empty segment");
    if (segment == "..") return refuse("path leaves its folder (\"..\")");
    if (segment == ".") return refuse("path has a \".\" segment");
    start = end + 1;
  }
  return true;
}

std::optional<fs::path> ResourcePath::Find(const fs::path& root, std::string_view path, std::string_view extension,
                                           std::string* error) {
  if (!IsWellFormed(path, error)) return std::nullopt;
  std::error_code ec;
  fs::path canonicalRoot = fs::canonical(root, ec);
  if (ec) return std::nullopt;  // no content root: nothing can be found

  fs::path at = canonicalRoot;
  size_t start = 0;
  while (true) {
    size_t end = path.find('/', start);
    bool last = end == std::string_view::npos;
    std::string segment(path.substr(start, last ? std::string_view::npos : end - start));
    if (last) segment += extension;
    auto next = Child(at, segment);
    if (!next) return std::nullopt;
    at = std::move(*next);
    if (last) break;
    start = end + 1;
  }
  fs::path real = fs::canonical(at, ec);
  if (ec || !fs::is_regular_file(real, ec)) return std::nullopt;
  if (!Inside(canonicalRoot, real)) {
    if (error) *error = "path leads outside the content root";
    return std::nullopt;
  }
  return real;
}

}  // namespace engine
