// LanguageManager::GetStageLayer: the words are the language table's, the
// chapter and layer of a level come from the save's stage part, so the text
// is put together here, above both.
#include <cstdint>
#include <string>

#include "framework/data/LanguageManager.h"
#include "save/LocalSaveParts.h"
#include "save/stages/Stage.h"

std::string LanguageManager::GetStageLayer(int32_t level) {
  // The chapters come from the chapter table's link; until it is filled
  // there is one chapter, so the level counts as a layer of chapter 1.
  int32_t chapter = 1;
  int32_t layer = level;
  LocalSaveParts::Stage::GetLayerBoxStageLayer(level, chapter, layer);
  return GetLanguageByTID("stagelist_stage_layer", {std::to_string(chapter), std::to_string(layer)});
}
