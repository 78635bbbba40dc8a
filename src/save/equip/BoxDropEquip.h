// The silver box's single equipment drop: a fixed plan of drop rows that
// restarts at the chapter's row when the chapter changes and at every start.
// Made once per process; belongs to no file.
#pragma once

#include <cstdint>
#include <optional>

#include "save/LocalSaveBase.h"
#include "save/LocalSaveParts.h"
#include "save/SaveJson.h"

class LocalSaveParts::BoxDropEquip : public SavePart<LocalSaveParts::BoxDropEquip> {
 public:
  static constexpr const char* kSaveName = "BoxDropEquip";
  int32_t stage = -1;
  int32_t count = 0;
  int32_t dropid = 0;

  template <class Self, class Visit>
  static void Fields(Self& s, Visit& v) {
    v("stage", s.stage);
    v("count", s.count);
    v("dropid", s.dropid);
  }

  // The next drop: the first entry of a roll of the plan row's drop; the
  // plan moves on to the row's next row after its number of draws. Nothing
  // when the row is missing or the roll yields nothing.
  std::optional<DropData> GetRandom();

 protected:
  void OnRefresh() override { ProgressLink::Get().markMain(); }

 private:
  // Restarts the plan at the chapter's first row when the chapter changed.
  void UpdateStage();
};
