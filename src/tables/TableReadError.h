// The failure of one table row: reading past the end of the file's bytes, or a
// negative length or count. Raised by the column readers of LocalBean and
// caught by the table load, which keeps the rows read before it.
#pragma once

#include <stdexcept>
#include <string>

namespace TableTool {

class TableReadError : public std::runtime_error {
 public:
  explicit TableReadError(const std::string& what) : std::runtime_error(what) {}
};

}  // namespace TableTool
