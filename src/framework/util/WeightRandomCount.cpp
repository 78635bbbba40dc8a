#include "framework/util/WeightRandomCount.h"

#include "framework/links/GameLogic.h"
#include "platform/core/Log.h"

namespace Zek::Util {

bool WeightRandomCountData::GetCanRandom(int32_t index, int32_t maxcount) {
  if (index != lastrandomindex) {
    randomcount = 0;
    return true;
  }
  return randomcount < maxcount;
}

void WeightRandomCountData::RandomSelf(int32_t index) {
  randomcount++;
  lastrandomindex = index;
}

WeightRandomCount::WeightRandomCount(int32_t maxcontinue) : maxcontinuecount(maxcontinue) {}

WeightRandomCount::WeightRandomCount(int32_t maxcontinue, int32_t maxcount) : maxcontinuecount(maxcontinue) {
  for (int32_t i = 0; i < maxcount; ++i) Add(i, 1);
}

void WeightRandomCount::Add(int32_t id, int32_t weight) {
  list.emplace_back(id, weight);
  allweight += weight;
}

bool WeightRandomCount::AnyAcceptable() const {
  for (const WeightRandomCountData& e : list) {
    if (e.weight <= 0) continue;
    if (e.lastrandomindex != randomindex || e.randomcount < maxcontinuecount) return true;
  }
  return false;
}

int32_t WeightRandomCount::GetRandom() {
  if (allweight <= 0) {
    engine::Log::Error(kError);
    return kNoId;
  }
  // When every entry of positive weight has used up its run (one entry
  // alone, or a run limit of 0) a redraw could never end: the draw is then
  // accepted although it repeats.
  const bool limit = AnyAcceptable();
  for (;;) {
    ran = Zek::link::GameLogic::Random(0, allweight);
    WeightRandomCountData* hit = nullptr;
    for (WeightRandomCountData& e : list) {
      if (ran < e.weight) {
        hit = &e;
        break;
      }
      ran -= e.weight;
    }
    if (!hit) {
      engine::Log::Error(kError);
      return kNoId;
    }
    if (!hit->GetCanRandom(randomindex, maxcontinuecount) && limit) continue;
    randomindex++;
    hit->RandomSelf(randomindex);
    return hit->id;
  }
}

}  // namespace Zek::Util
