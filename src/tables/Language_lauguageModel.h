// Every text of the game under its text id, one column per language. The
// table can be read again once the assets come from another source.
#pragma once

#include "tables/generated/Language_lauguageModelBase.h"

namespace TableTool {

class Language_lauguageModel final : public Language_lauguageModelBase {
 public:
  Language_lauguageModel();

  // Forgets every row, releases the cached table asset and reads the file again
  // from wherever the table source finds it now.
  void reLoadFile();
};

}  // namespace TableTool
