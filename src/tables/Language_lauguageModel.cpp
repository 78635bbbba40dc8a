/*
 * Loads the text table at construction; a reload empties the key map and lists first.
 */
#include "tables/Language_lauguageModel.h"

#include "tables/TableSource.h"

namespace TableTool {

Language_lauguageModel::Language_lauguageModel() { Initialise(); }

void Language_lauguageModel::reLoadFile() {
  CleanAllList();
  TableSource::ReleaseAsset(FullPath());
  Initialise();
}

}  // namespace TableTool
