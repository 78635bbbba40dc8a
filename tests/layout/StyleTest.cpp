// The house rules a machine can see, checked over every C++ source of the
// tree: a numbered step comment says what the step does, a family file holds
// only the ids its name promises, and no source file is empty.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <regex>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The findings of one file: "path:line: what", in order.
std::vector<std::string> StyleFindings(const std::string& path, const std::string& text) {
  std::vector<std::string> out;
  if (text.find_first_not_of(" \t\r\n") == std::string::npos) {
    out.push_back(path + ":1: an empty source file");
    return out;
  }
  // A comment that is a step number and nothing else ("// 7.", "// 2.1").
  static const std::regex bareStep(R"(^\s*//\s*\d+(\.\d+)*\.?\s*$)");
  // A family file names the ids it holds: "Weapon1024_1086.h", "AIBosses5001To5006.cpp".
  static const std::regex family(R"(^[A-Za-z]+?(\d+)(?:_|To)(\d+)\.(h|cpp)$)");
  // A class or struct defined with a number at the end of its name, or
  // made by a family's macro ("SOLDIER_AI(AI3001, AIBase)").
  static const std::regex numbered(
      R"(\b(?:class|struct)\s+[A-Za-z_]*?(\d+)\b\s*(?:final\b\s*)?[:{]|^\s*[A-Z][A-Z0-9_]*\(\s*[A-Za-z_]*?(\d+)\s*[,)])");
  std::optional<std::pair<long, long>> range;
  std::size_t digits = 0;
  std::smatch m;
  const std::string name = fs::path(path).filename().string();
  if (std::regex_match(name, m, family)) {
    range = std::pair{std::stol(m[1]), std::stol(m[2])};
    digits = m[1].length();
  }
  std::size_t start = 0;
  for (int number = 1; start <= text.size(); ++number) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    const std::string line = text.substr(start, end - start);
    if (std::regex_match(line, bareStep)) out.push_back(path + ":" + std::to_string(number) + ": a bare step number");
    // Ids of another width are a family's parts ("53341", the first part of 5334).
    for (auto it = std::sregex_iterator(line.begin(), line.end(), numbered); range && it != std::sregex_iterator();
         ++it) {
      const std::string id = (*it)[1].matched ? (*it)[1].str() : (*it)[2].str();
      if (id.size() != digits) continue;
      if (const long n = std::stol(id); n < range->first || n > range->second)
        out.push_back(path + ":" + std::to_string(number) + ": id " + id + " is outside the file's range");
    }
    start = end + 1;
  }
  return out;
}

TEST(Style, EachRuleFindsWhatItNames) {
  struct Case {
    const char* path;
    const char* text;
    std::vector<std::string> findings;
  };
  const Case cases[] = {
      {"a/Thing.cpp", "void F() {\n  // 7.\n  G();\n}\n", {"a/Thing.cpp:2: a bare step number"}},
      {"a/Thing.cpp", "  // 2.1\n  //3\n", {"a/Thing.cpp:1: a bare step number", "a/Thing.cpp:2: a bare step number"}},
      {"a/Thing.cpp", "  // 7. Unhittable: contact event only\n  x = 7.;  // 7.\n", {}},
      {"a/Weapon1024_1086.h",
       "class Weapon1024 : public WeaponBase {};\nclass Weapon1090 final : public B {};\n",
       {"a/Weapon1024_1086.h:2: id 1090 is outside the file's range"}},
      {"a/AIBosses5001To5006.h", "struct AI5006 {\n};\nclass AI5007;\nclass Part53341 : X {};\n", {}},
      {"a/AISoldiers3001To3030.h",
       "SOLDIER_AI(AI3001, AIBase)\nSOLDIER_AI(AI3999, AIBase)\n",
       {"a/AISoldiers3001To3030.h:2: id 3999 is outside the file's range"}},
      {"a/Empty.h", " \n\n", {"a/Empty.h:1: an empty source file"}},
  };
  for (const Case& c : cases) EXPECT_EQ(StyleFindings(c.path, c.text), c.findings) << c.path << "\n" << c.text;
}

TEST(Style, TheTreeKeepsTheRules) {
  const fs::path root = ROOMFALL_SOURCE_DIR;
  std::vector<std::string> findings;
  for (const char* folder : {"src", "tests", "tools", "bench", "fuzz"}) {
    if (!fs::is_directory(root / folder)) continue;
    for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
      const std::string ext = entry.path().extension().string();
      if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
      std::ifstream in(entry.path(), std::ios::binary);
      const std::string text((std::istreambuf_iterator<char>(in)), {});
      for (std::string& f : StyleFindings(fs::relative(entry.path(), root).generic_string(), text))
        findings.push_back(std::move(f));
    }
  }
  std::sort(findings.begin(), findings.end());
  std::string list;
  for (const std::string& f : findings) list += "\n  " + f;
  EXPECT_TRUE(findings.empty()) << findings.size() << " places break the house rules:" << list;
}

}  // namespace
