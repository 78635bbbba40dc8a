// Weighted draws over ids that also limit how many times in a row one entry
// may come up: an entry drawn again right after itself is accepted only while
// its run is shorter than maxcontinuecount, else the draw is made again.
#pragma once

#include <cstdint>
#include <vector>

#include "framework/util/WeightRandomDataBase.h"

namespace Zek::Util {

class WeightRandomCountData : public WeightRandomDataBase {
 public:
  using WeightRandomDataBase::WeightRandomDataBase;

  // True when the entry was not the previous result (its run restarts), else
  // while its run is shorter than maxcount.
  bool GetCanRandom(int32_t randomindex, int32_t maxcount);
  void RandomSelf(int32_t randomindex);

  int32_t randomcount = 0;
  int32_t lastrandomindex = 0;
};

class WeightRandomCount {
 public:
  static constexpr const char* kError = "WeightRandom.GetRandom Weight Random Error!!!";
  static constexpr int32_t kNoId = -1;

  explicit WeightRandomCount(int32_t maxcontinuecount);
  // Also adds ids 0 to maxcount - 1 with weight 1 each.
  WeightRandomCount(int32_t maxcontinuecount, int32_t maxcount);

  void Add(int32_t id, int32_t weight);
  // The drawn id. With nothing of positive weight it reports kError and gives
  // kNoId; when every entry of positive weight has used up its run (a single
  // one, say) the draw repeats rather than drawing for ever.
  int32_t GetRandom();

 private:
  bool AnyAcceptable() const;

  std::vector<WeightRandomCountData> list;
  int32_t allweight = 0;
  int32_t maxcontinuecount;
  int32_t ran = 0;
  int32_t randomindex = 0;
};

}  // namespace Zek::Util
