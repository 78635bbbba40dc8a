// The start-up check of the data folder: it must exist or be creatable, and
// take a new file, before the game writes saves and preferences into it.
#pragma once

#include <filesystem>
#include <string>

namespace app {

class DataFolderCheck {
 public:
  // Creates the folder if need be, writes a small probe file into it and
  // removes it again. Answers one line naming why the folder cannot be
  // used, or nothing when it can.
  static std::string Problem(const std::filesystem::path& folder);
};

}  // namespace app
