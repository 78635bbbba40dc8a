// A technology tree's entries: named values and the collected entries.
#pragma once

#include <map>
#include <string>
#include <vector>

struct TechItems {
  std::map<std::string, std::string> transform;
  std::vector<std::string> collections;
};
