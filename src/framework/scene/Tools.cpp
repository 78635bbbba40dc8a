/*
 * Finds transforms by name, reads numbers and flags from text with 0 or false for what does not
 * parse, and launches the desktop opener.
 */
#include "framework/scene/Tools.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cctype>
#include <charconv>
#include <climits>

extern char** environ;

engine::Transform* Tools::FindRecursively(engine::Transform* root, std::string_view name) {
  if (root == nullptr) return nullptr;
  if (root->gameObject()->name() == name) return root;
  for (std::size_t i = 0; i < root->childCount(); ++i)
    if (engine::Transform* t = FindRecursively(root->GetChild(i), name)) return t;
  return nullptr;
}

int Tools::Str2Int(std::string_view text) {
  if (text.empty()) return 0;
  // from_chars alone would accept a minus sign and would read "12a" as 12.
  for (char c : text)
    if (c < '0' || c > '9') return 0;
  long long v = 0;
  auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  // Text such as "2147483648" fits the long long but exceeds INT_MAX, so it gives 0.
  if (ec != std::errc() || v > INT_MAX) return 0;
  return static_cast<int>(v);
}

float Tools::Str2Float(std::string_view text) {
  if (text.empty()) return 0;
  float v = 0;
  // from_chars takes no leading plus, so it is skipped: "+1.5" gives 1.5, while "1.5x" gives 0
  // because parsing stops before the end.
  std::size_t start = text.front() == '+' ? 1 : 0;
  auto [p, ec] = std::from_chars(text.data() + start, text.data() + text.size(), v);
  if (ec != std::errc() || p != text.data() + text.size()) return 0;
  return v;
}

bool Tools::Str2Boolean(std::string_view text) {
  std::string lower;
  for (char c : text) lower.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
  return lower == "1" || lower == "true" || lower == "yes";
}

bool Tools::OpenFolderAndSelectFile(const std::string& fullFileName) {
  // The file name is one argument of the opener, never part of a command
  // line, so no character in it can run anything.
  char opener[] = "xdg-open";
  // argv needs writable characters, hence the copy. A true result says the opener was launched,
  // not that the file opened.
  std::string arg = fullFileName;
  char* argv[] = {opener, arg.data(), nullptr};
  pid_t pid = 0;
  return posix_spawnp(&pid, opener, nullptr, nullptr, argv, environ) == 0;
}
