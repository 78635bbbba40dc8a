// Raised by a model's GetBeanKey when a row holds no usable key (a key text
// that is not a number, for a table keyed by a number held as text).
#pragma once

#include <stdexcept>
#include <string>

namespace TableTool {

class TableKeyError : public std::runtime_error {
 public:
  explicit TableKeyError(const std::string& what) : std::runtime_error(what) {}
};

}  // namespace TableTool
